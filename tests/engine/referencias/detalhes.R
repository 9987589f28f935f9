# Independent reference values for the analysis-details tests (detalhes_test.cpp).
# Run: Rscript detalhes.R   (R 4.2.2, survival 3.5-3; Debian packages r-base-core, r-cran-survival)
#
# Nothing here shares code with the program:
# - likelihood fit, its covariance and the B-lives: survival::survreg (Weibull), vcov() and
#   predict(type = "uquantile", se.fit = TRUE); survreg works in (log eta, log(1/beta));
# - likelihood-ratio bounds: uniroot on 2 (lmax - profile) = qchisq(c, 1), the beta profile from
#   survreg with the scale held fixed, the eta profile by optimize() over beta of the
#   log-likelihood written with dweibull/pweibull;
# - regressions: lm() by hand on Weibull-paper coordinates, with Johnson's adjusted order
#   numbers and Benard's median ranks computed below;
# - best minimum life: a fine grid and optimize() on cor(ln(t - gamma), Y).
# Times and median ranks are rounded to single precision first (f32), as the program stores them.
suppressPackageStartupMessages(library(survival))

f32 <- function(x) readBin(writeBin(as.double(x), raw(), size = 4), "double", size = 4, n = length(x))
g17 <- function(x) formatC(x, digits = 12, format = "g")

# Johnson's adjusted order numbers (in double, as the ranks of rows with quantities are) and
# Benard's ranks, each rounded to single as stored. The increment is recomputed at each
# suspension: (N + 1 - previous order number) / (1 + number of units beyond the suspended one).
postos <- function(t, falha, N) {
  o <- order(t)
  t <- t[o]; falha <- falha[o]
  ant <- 0; inc <- 1; F <- c()
  for (j in seq_along(t)) {
    if (!falha[j]) {
      inc <- (N + 1 - ant) / (1 + N - j)
      next
    }
    ant <- ant + inc
    F <- c(F, f32((ant - 0.3) / (N + 0.4)))
  }
  list(t = t[falha], F = F)
}

caso <- function(nome, t, falha, N, gama = 0, niveis = 0.90, extras = 20) {
  t <- f32(t); gama <- f32(gama)
  cat(sprintf("== %s (n listed %d, failures %d, N %d, minimum life %s)\n", nome, length(t), sum(falha), N,
              g17(gama)))
  # Unlisted units survive to the largest listed time.
  tt <- c(t, rep(max(t), N - length(t))); st <- c(as.numeric(falha), rep(0, N - length(t)))
  x <- tt - gama

  p <- postos(t, falha, N)
  X <- log(p$t - gama); Y <- log(log(1 / (1 - p$F)))
  yx <- lm(Y ~ X); b <- unname(coef(yx)[2])
  cat("rry", g17(b), g17(gama + exp(-coef(yx)[1] / b)), g17(100 * cor(X, Y)), "\n")
  xy <- lm(X ~ Y)
  cat("rrx", g17(1 / coef(xy)[2]), g17(gama + exp(coef(xy)[1])), g17(100 * cor(X, Y)), "\n")

  # Tighter than the default 1e-9; a run at 1e-13 agrees with this one to 1e-10.
  ctl <- survreg.control(rel.tolerance = 1e-10, toler.chol = 1e-15, maxiter = 200)
  fit <- survreg(Surv(x, st) ~ 1, dist = "weibull", control = ctl)
  beta <- 1 / fit$scale; mu <- unname(coef(fit)); eta <- exp(mu)
  lmax <- as.numeric(logLik(fit))
  V <- vcov(fit)  # rows/cols: (Intercept), Log(scale)
  cat("mle", g17(beta), g17(gama + eta), g17(lmax), "\n")
  cat("mean", g17(gama + eta * gamma(1 + 1 / beta)), "\n")

  ll <- function(b, e) sum(dweibull(x[st == 1], b, e, log = TRUE)) +
    sum(pweibull(x[st == 0], b, e, lower.tail = FALSE, log.p = TRUE))
  # Fixed-scale fits at uniroot's far bracket ends may stop at maxiter and warn; the roots lie
  # where they converge.
  perfilBeta <- function(lb) {
    f <- suppressWarnings(survreg(Surv(x, st) ~ 1, dist = "weibull", scale = exp(-lb), control = ctl))
    as.numeric(logLik(f))
  }
  perfilEta <- function(m) optimize(function(lb) ll(exp(lb), exp(m)), log(beta) + c(-8, 8),
                                    maximum = TRUE, tol = 1e-12)$objective
  for (c in niveis) {
    z <- qnorm((1 + c) / 2); q <- qchisq(c, 1)
    sb <- sqrt(V[2, 2]); se <- sqrt(V[1, 1])
    cat(sprintf("level %s\n", g17(c)))
    cat("fisher beta", g17(beta * exp(-z * sb)), g17(beta * exp(z * sb)),
        "eta", g17(gama + eta * exp(-z * se)), g17(gama + eta * exp(z * se)), "\n")
    fb <- function(lb) 2 * (lmax - perfilBeta(lb)) - q
    fe <- function(m) 2 * (lmax - perfilEta(m)) - q
    lb <- log(beta)
    rb <- c(uniroot(fb, c(lb - 6 * sb * z - 1, lb), tol = 1e-13)$root,
            uniroot(fb, c(lb, lb + 6 * sb * z + 1), tol = 1e-13)$root)
    re <- c(uniroot(fe, c(mu - 6 * se * z - 1, mu), tol = 1e-13)$root,
            uniroot(fe, c(mu, mu + 6 * se * z + 3), tol = 1e-13)$root)
    cat("lr beta", g17(exp(rb[1])), g17(exp(rb[2])), "eta", g17(gama + exp(re[1])), g17(gama + exp(re[2])), "\n")
    ps <- c(1, 5, 10, 50, extras)
    pr <- predict(fit, newdata = data.frame(um = 1), type = "uquantile", p = ps / 100, se.fit = TRUE)
    for (k in seq_along(ps))
      cat("B", g17(ps[k]), g17(gama + exp(pr$fit[k])), g17(gama + exp(pr$fit[k] - z * pr$se.fit[k])),
          g17(gama + exp(pr$fit[k] + z * pr$se.fit[k])), "\n")
  }
  melhorGama(p$t, Y, min(t))
}

# The minimum life in [0, T) maximising the Pearson coefficient; T is the smallest listed time.
melhorGama <- function(tf, Y, T) {
  r <- function(g) cor(log(tf - g), Y)
  d <- T * 2^-(seq(0, 23, by = 1 / 64))  # distances T - gamma, fine near T
  grade <- sort(unique(c(seq(0, T, length.out = 4097)[-4097], T - d)))
  v <- sapply(grade, r)
  k <- which.max(v)
  if (k == 1 && v[1] >= max(v)) {
    cat("best none (Pearson at 0:", g17(100 * r(0)), ")\n")
    return(invisible())
  }
  o <- optimize(r, grade[c(max(k - 1, 1), min(k + 1, length(grade)))], maximum = TRUE, tol = 1e-12 * T)
  cat("best", g17(o$maximum), g17(100 * o$objective), "(Pearson at 0:", g17(100 * r(0)), ")\n")
}

caso("complete sample", c(100, 200, 400), c(TRUE, TRUE, TRUE), 3, niveis = c(0.80, 0.90, 0.95, 0.99))
caso("suspension and an unlisted unit", c(100, 200, 300, 400), c(TRUE, FALSE, TRUE, TRUE), 5)
caso("two unlisted units", c(100, 200, 400), c(TRUE, TRUE, TRUE), 5)
caso("minimum life 100", c(150, 190, 260, 330, 420, 600), rep(TRUE, 6), 6, gama = 100)
caso("two failures", c(100, 300), c(TRUE, TRUE), 2)
caso("large unit (x 1e30)", c(1e32, 2e32, 3e32, 4e32), c(TRUE, FALSE, TRUE, TRUE), 5)
caso("small unit (x 1e-30)", c(1e-28, 2e-28, 3e-28, 4e-28), c(TRUE, FALSE, TRUE, TRUE), 5)
a <- read.table("amostra200.txt", col.names = c("t", "e"))
caso("200 units", a$t, a$e == "F", 200)
caso("tied failures", c(100, 100, 250, 400, 400, 900), rep(TRUE, 6), 6)

cat("== 5 % ranks beyond the table (100 x qbeta(0.05, i, n - i + 1), single precision)\n")
for (ni in list(c(51, 1), c(51, 26), c(51, 51), c(120, 60), c(200, 1), c(200, 100), c(200, 200)))
  cat("rank", ni[1], ni[2], formatC(f32(100 * qbeta(0.05, ni[2], ni[1] - ni[2] + 1)), digits = 9, format = "g"), "\n")
