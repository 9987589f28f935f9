# Independent references for Calc on field data (campo_execucao_test.cpp): the published data sets
# of campo.R (campo_dados.txt) typed as grid rows with quantities and From times, fitted by Calc.
# Run: Rscript campo_execucao.R > campo_execucao.saida.txt   (R 4.2.2, survival 3.5-3)
#
# Nothing here shares code with the program:
# - the fit: survival::survreg (Weibull) on Surv(l, r, type = "interval2") with weights;
# - the survival limits: two-sided 90 % on S(t) = exp(-exp(u)), u = (ln t - mu) / sigma in
#   survreg's own parameters (mu the intercept, sigma = 1 / beta), the delta method with vcov()
#   of (Intercept, Log(scale)): du/dmu = -1 / sigma, du/d ln sigma = -u; u +- qnorm(0.95) se(u).
suppressPackageStartupMessages(library(survival))
g <- function(x) formatC(x, digits = 12, format = "g")
d <- read.table("campo_dados.txt", col.names = c("set", "l", "r", "w"))
for (s in c("cracks", "turbine", "genfan")) {
  x <- d[d$set == s, ]
  x$l <- suppressWarnings(as.numeric(x$l)); x$r <- suppressWarnings(as.numeric(x$r))
  f <- survreg(Surv(l, r, type = "interval2") ~ 1, data = x, weights = w, dist = "weibull",
               control = survreg.control(rel.tolerance = 1e-13, maxiter = 200))
  mu <- unname(coef(f)); sigma <- f$scale; V <- vcov(f)
  for (t in switch(s, cracks = c(1000, 3000), turbine = c(30, 60), genfan = c(5000, 20000))) {
    u <- (log(t) - mu) / sigma
    grad <- c(-1 / sigma, -u)
    se <- sqrt(drop(t(grad) %*% V %*% grad))
    z <- qnorm(0.95)
    cat(s, "beta", g(1 / sigma), "eta", g(exp(mu)), "t", t, "S", g(exp(-exp(u))),
        "upper", g(exp(-exp(u - z * se))), "lower", g(exp(-exp(u + z * se))), "\n")
  }
}
