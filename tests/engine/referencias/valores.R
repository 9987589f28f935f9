# Independent reference values for the engine tests other than the analysis details: ranks,
# the 5 % rank bounds and a steep likelihood fit. The regressions and likelihood fits of the
# three small studies are in detalhes.R (rry and mle lines of detalhes.saida.txt).
# Run: Rscript valores.R   (R 4.2.2, survival 3.5-3); its output is valores.saida.txt.
suppressPackageStartupMessages(library(survival))

f32 <- function(x) readBin(writeBin(as.double(x), raw(), size = 4), "double", size = 4, n = length(x))
g <- function(x) formatC(x, digits = 12, format = "g")

# Johnson's adjusted order numbers in the textbook "reverse rank" form, computed at each failure
# from its position j in the full sorted sample: (rr x previous + N + 1) / (rr + 1), rr = N - j + 1.
# (The program instead recomputes an increment at each suspension.) Unlisted units come last.
ordens <- function(falha, N) {
  ant <- 0; o <- c()
  for (j in seq_along(falha)) {
    if (!falha[j]) next
    rr <- N - j + 1
    ant <- (rr * ant + N + 1) / (rr + 1)
    o <- c(o, ant)
  }
  o
}
benard <- function(o, N) (o - 0.3) / (N + 0.4)

cat("== ranks\n")
for (caso in list(list("three failures, N 3", c(TRUE, TRUE, TRUE), 3),
                  list("F S F F, N 5", c(TRUE, FALSE, TRUE, TRUE), 5),
                  list("F S S F F, N 5", c(TRUE, FALSE, FALSE, TRUE, TRUE), 5),
                  list("three failures, N 10", c(TRUE, TRUE, TRUE), 10))) {
  o <- ordens(caso[[2]], caso[[3]])
  cat(caso[[1]], ": orders", g(o), " ranks", g(benard(o, caso[[3]])), " as floats", g(f32(benard(f32(o), caso[[3]]))), "\n")
}

cat("== 5 % rank bounds, 100 x qbeta(0.05, i, n - i + 1)\n")
cat("n 10 i 1:", g(100 * qbeta(0.05, 1, 10)), " closed form 100 (1 - 0.95^(1/10)):", g(100 * (1 - 0.95^(1 / 10))), "\n")
cat("n 5 i 3:", g(100 * qbeta(0.05, 3, 3)), " upper (n 5 i 3, by symmetry):", g(100 - 100 * qbeta(0.05, 3, 3)),
    " 95 % quantile:", g(100 * qbeta(0.95, 3, 3)), "\n")

cat("== steep likelihood fit: failures 900, 960, 1000, 1040, 1100\n")
x <- c(900, 960, 1000, 1040, 1100)
fit <- survreg(Surv(x, rep(1, 5)) ~ 1, dist = "weibull",
               control = survreg.control(rel.tolerance = 1e-10, maxiter = 200))
cat("beta", g(1 / fit$scale), "eta", g(exp(unname(coef(fit)))), "\n")
