# Independent reference values for median-rank regression on each family's probability paper:
# Y on X and X on Y, slope, intercept, mu, sigma, the natural parameters and Pearson's r; for the
# complete ball-bearing sample also r's percentile (pve) by simulation.
# Run: Rscript regressao_papel.R > regressao_papel.saida.txt   (R 4.2.2; Debian package r-base-core,
# survival 3.5-3 from r-cran-survival for the genfan data only)
#
# Nothing here shares code with the program:
# - ranks: Johnson's adjusted order numbers in the textbook reverse-rank form, one unit at a time
#   over the units listed one per row, failures before suspensions at equal times (as postos.R):
#   O_j = (rr O_(j-1) + N + 1) / (rr + 1), rr = N - j + 1 for the unit at position j; Benard's
#   median rank F = (O - 0.3) / (N + 0.4). One point per failed unit (tied failures each keep their
#   own rank). Everything in double precision (the program's single-precision times and ranks move
#   the results in about the seventh digit);
# - papers (X, Y), Y the standard distribution's quantile of F:
#     weibull      X = ln t, Y = ln(-ln(1 - F))      (smallest extreme value on ln t)
#     lognormal    X = ln t, Y = qnorm(F)
#     loglogistic  X = ln t, Y = qlogis(F) = ln(F / (1 - F))
#     normal       X = t,    Y = qnorm(F)
#     logistic     X = t,    Y = qlogis(F)
#     gumbel       X = t,    Y = ln(-ln(1 - F))      (smallest extreme value on t)
#   The model is the line Y = (X - mu) / sigma. Y on X (lm(Y ~ X), Y = a + b X): sigma = 1 / b,
#   mu = -a / b. X on Y (lm(X ~ Y), X = c + d Y): mu = c, sigma = d. r = cor(X, Y) (Pearson; the
#   same for both). Natural parameters: weibull beta = 1 / sigma, eta = exp(mu);
# - exponential, two readings (both printed): (a) the Weibull paper with the slope held at 1,
#   Y = X - mu: least squares in either direction gives mu = mean(X - Y), lambda = exp(-mu); r is
#   the Weibull paper's; (b) the exponential paper X = t, Y = -ln(1 - F) = lambda t, a line through
#   the origin: Y on X lambda = sum XY / sum X^2, X on Y 1 / lambda = sum XY / sum Y^2, r = cor(X, Y);
# - exponential2 on the exponential paper, a free line Y = lambda (t - gamma): Y on X lambda = b,
#   gamma = -a / b; X on Y lambda = 1 / d, gamma = c; printed as they come, unconstrained (gamma
#   may fall below 0 or above the smallest failure);
# - threshold families (weibull3, lognormal3, loglogistic3): X = ln(t - gamma) with gamma in
#   [0, T) (T the smallest failure) maximising r (as detalhes.R: a grid fine near T, then
#   optimize()); "none" where r is largest at gamma = 0 or still rising at the grid's last point
#   next to T; then both regressions at that gamma;
# - gamma: no straight paper (its quantile depends on the shape), not fitted here;
# - pve (complete data, two-parameter location-scale families only, where r's distribution does not
#   depend on the parameters: X is a location-scale transform of the standard variable): the
#   percentage of M = 200,000 samples of 23 standard variates (set.seed(2829) before each family,
#   the samples drawn as one M x 23 matrix, one sample a row, then sorted) whose r on the same
#   paper, with the same ranks, is at most the observed r (the sample's X is the standard variate
#   itself: mu 0, sigma 1 on X's scale, which leaves r unchanged); Monte Carlo standard error sqrt(p (1 - p) / M). The program's own seeded samples
#   differ; these are for a tolerance of a few standard errors.
# Data: ballbearings (Lieblein & Zelen, 23 complete), genfan (R survival, Nelson's 70 fans, 12
# failures), shockabsorber (O'Connor via Meeker & Escobar, 38 units, 11 failures), as in
# distribuicoes.R.
suppressPackageStartupMessages(library(survival))
g12 <- function(x) formatC(x, digits = 12, format = "g")

rolamentos <- c(17.88, 28.92, 33.00, 41.52, 42.12, 45.60, 48.48, 51.84, 51.96, 54.12, 55.56, 67.80, 68.64,
                68.64, 68.88, 84.12, 93.12, 98.64, 105.12, 105.84, 127.92, 128.04, 173.40)
amort_t <- c(6700, 6950, 7820, 8790, 9120, 9660, 9820, 11310, 11690, 11850, 11880, 12140, 12200, 12870, 13150,
             13330, 13470, 14040, 14300, 17520, 17540, 17890, 18450, 18960, 18980, 19410, 20100, 20100, 20150,
             20320, 20900, 22700, 23490, 26510, 27410, 27490, 27890, 28100)
amort_s <- c(1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1,
             0, 1, 0, 0)

postos <- function(t, falha) {
  N <- length(t)
  o <- order(t, !falha)
  t <- t[o]; falha <- falha[o]
  ant <- 0; O <- c()
  for (j in seq_len(N)) {
    if (!falha[j]) next
    rr <- N - j + 1
    ant <- (rr * ant + N + 1) / (rr + 1)
    O <- c(O, ant)
  }
  list(t = t[falha], O = O, F = (O - 0.3) / (N + 0.4), N = N)
}

sev <- function(F) log(-log1p(-F))
papeis <- list(
  weibull = list(X = log, Y = sev, gera = function(n) log(rexp(n))),
  lognormal = list(X = log, Y = qnorm, gera = rnorm),
  loglogistic = list(X = log, Y = qlogis, gera = rlogis),
  normal = list(X = identity, Y = qnorm, gera = rnorm),
  logistic = list(X = identity, Y = qlogis, gera = rlogis),
  gumbel = list(X = identity, Y = sev, gera = function(n) log(rexp(n))))

naturais <- function(nome, mu, sigma) {
  if (nome %in% c("weibull", "weibull3")) paste("beta", g12(1 / sigma), "eta", g12(exp(mu)))
  else paste("mu", g12(mu), "sigma", g12(sigma))
}

duas <- function(nome, X, Y, gama = NULL) {
  yx <- unname(coef(lm(Y ~ X))); xy <- unname(coef(lm(X ~ Y)))
  g <- if (is.null(gama)) "" else paste(" gamma", g12(gama))
  cat("rry", nome, "slope", g12(yx[2]), "intercept", g12(yx[1]), "mu", g12(-yx[1] / yx[2]), "sigma", g12(1 / yx[2]), ":",
      naturais(nome, -yx[1] / yx[2], 1 / yx[2]), g, "r", g12(cor(X, Y)), "\n")
  cat("rrx", nome, "slope", g12(xy[2]), "intercept", g12(xy[1]), "mu", g12(xy[1]), "sigma", g12(xy[2]), ":",
      naturais(nome, xy[1], xy[2]), g, "r", g12(cor(X, Y)), "\n")
}

melhorGama <- function(tf, Y, T) {
  r <- function(g) cor(log(tf - g), Y)
  d <- T * 2^-(seq(0, 40, by = 1 / 16))
  grade <- sort(unique(c(seq(0, T, length.out = 4097)[-4097], T - d)))
  v <- sapply(grade, r)
  k <- which.max(v)
  if (k == 1 || k == length(grade)) return(list(gama = NA, r0 = r(0), k = k))
  o <- optimize(r, grade[c(k - 1, k + 1)], maximum = TRUE, tol = 1e-12 * T)
  list(gama = o$maximum, r = o$objective, r0 = r(0))
}

pve <- function(p, F, r, M = 200000) {
  n <- length(F); Yc <- p$Y(F) - mean(p$Y(F))
  Z <- matrix(p$gera(M * n), M, n)  # one sample a row
  Z <- t(apply(Z, 1, sort))
  Zc <- Z - rowMeans(Z)
  sims <- drop(Zc %*% Yc) / (sqrt(rowSums(Zc^2)) * sqrt(sum(Yc^2)))
  q <- mean(sims <= r)
  c(100 * q, 100 * sqrt(q * (1 - q) / M))
}

caso <- function(nome, t, falha, comPve = FALSE) {
  p <- postos(t, falha)
  cat(sprintf("\n== set %s (units %d, failures %d)\n", nome, p$N, sum(falha)))
  cat("order numbers", g12(p$O), "\n")
  cat("median ranks", g12(p$F), "\n")
  tf <- p$t; F <- p$F
  for (fam in names(papeis)) {
    pp <- papeis[[fam]]
    cat("-- set", nome, "family", fam, "\n")
    X <- pp$X(tf); Y <- pp$Y(F)
    duas(fam, X, Y)
    if (comPve) {
      set.seed(2829)
      v <- pve(pp, F, cor(X, Y))
      cat("pve", fam, g12(v[1]), "(Monte Carlo se", g12(v[2]), ")\n")
    }
  }
  cat("-- set", nome, "family exponential\n")
  X <- log(tf); Y <- sev(F)
  mu <- mean(X - Y)
  cat("weibull paper, slope 1: mu", g12(mu), "lambda", g12(exp(-mu)), "r", g12(cor(X, Y)), "\n")
  X <- tf; Y <- -log1p(-F)
  cat("exponential paper through the origin: rry lambda", g12(sum(X * Y) / sum(X^2)), "rrx lambda",
      g12(sum(Y^2) / sum(X * Y)), "r", g12(cor(X, Y)), "\n")
  cat("-- set", nome, "family exponential2\n")
  yx <- unname(coef(lm(Y ~ X))); xy <- unname(coef(lm(X ~ Y)))
  cat("rry exponential2 lambda", g12(yx[2]), "gamma", g12(-yx[1] / yx[2]), "r", g12(cor(X, Y)), "\n")
  cat("rrx exponential2 lambda", g12(1 / xy[2]), "gamma", g12(xy[1]), "r", g12(cor(X, Y)), "\n")
  for (fam in c("weibull", "lognormal", "loglogistic")) {
    nome3 <- paste0(fam, "3")
    cat("-- set", nome, "family", nome3, "\n")
    Y <- papeis[[fam]]$Y(F)
    m <- melhorGama(tf, Y, min(tf))
    if (is.na(m$gama)) {
      cat("best gamma none (r largest", if (m$k == 1) "at gamma = 0" else "next to T", "; r at 0", g12(m$r0), ")\n")
      next
    }
    cat("best gamma", g12(m$gama), "r", g12(m$r), "(r at 0", g12(m$r0), ")\n")
    duas(nome3, log(tf - m$gama), Y, m$gama)
  }
}

caso("ballbearings", rolamentos, rep(TRUE, 23), comPve = TRUE)
caso("genfan", genfan$hours, genfan$status == 1)
caso("shockabsorber", amort_t, amort_s == 1)
