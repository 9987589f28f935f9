# Independent reference values for the failure forecast of units still running, and for reading a
# Nevada table of warranty returns as rows.
# Run: Rscript previsao.R > previsao.saida.txt   (R 4.2.2, survival 3.5-3; Debian packages
# r-base-core, r-cran-survival)
#
# Nothing here shares code with the program:
# - fits: survival::survreg on Surv(l, r, type = "interval2") with weights = quantity (Weibull;
#   the fleet also lognormal), survreg's (mu, ln sigma) = ((Intercept), Log(scale)) and vcov();
# - a running unit of age a fails in (a + s, a + e] with probability
#   (S(a + s) - S(a + e)) / S(a), s and e the period's ends counted from now; over the horizon
#   H split into P periods of length L = H / P, period j runs from s = (j - 1) L to e = j L.
#   Expected failures per period = sum over running rows of quantity x that probability;
#   cumulative = the sum of the periods so far = sum quantity x (1 - S(a + e) / S(a));
# - new units (N per period, when asked): N units enter service at the start of each period k
#   (time (k - 1) L) at age 0; in period j >= k they fail with probability F((j - k + 1) L) -
#   F((j - k) L), by the end of period j with F((j - k + 1) L);
# - the count's distribution with the model taken as known: each row (and each new cohort) is a
#   binomial (its units independent, each with the row's probability), the total is their
#   convolution (dbinom and a convolution loop written below). Two counts per period: the
#   failures in that period alone, and the cumulative failures up to its end. The points at a
#   two-sided level C = 0.90: lower = the smallest k with P(N <= k) >= 0.05, upper = the smallest k
#   with P(N <= k) >= 0.95 (printed with P(N <= k) at k and k - 1, so the margin is visible);
# - bounds on the expected cumulative count from the parameters' uncertainty: delta method with
#   survreg's covariance, the gradient of the expected count in (mu, ln sigma) written out
#   analytically (checked against central differences); printed in two forms at 90 % two-sided
#   (z = qnorm(0.95)): on the log of the count, E exp(-+ z se / E) ("log"), and on the count
#   itself, E -+ z se ("linear");
# - Nevada table: units shipped in period i enter service at the start of period i; a return
#   counted in calendar period j failed at an age in (j - i, j - i + 1] periods (j = i: by the end
#   of its first period, a left-censored row at 1); units not returned are suspended at age
#   K - i + 1, K the last calendar period; period length 1 (ages in periods).
# Data:
# - fleet: made up: 5 cohorts of 1000 units aged 1 to 5 months, 2 to 6 exact failures each (times
#   in months listed below), the rest running at the cohort's age;
# - genfan: R survival's 70 diesel-engine fans (Nelson), 12 failures, 58 running at their hours;
# - nevada: a made-up table of 4 shipment periods (listed below).
suppressPackageStartupMessages(library(survival))
g12 <- function(x) formatC(x, digits = 12, format = "g")
zc <- qnorm(0.95)
ctl <- survreg.control(rel.tolerance = 1e-13, toler.chol = 1e-15, maxiter = 1000)

padroes <- list(weibull = list(lnS = function(z) -exp(z), dlnS = function(z) -exp(z)),
                lognormal = list(lnS = function(z) pnorm(z, lower.tail = FALSE, log.p = TRUE),
                                 dlnS = function(z) -exp(dnorm(z, log = TRUE) - pnorm(z, lower.tail = FALSE, log.p = TRUE))))

# ln S(t) and its gradient in (mu, ln sigma) for the ln t families; ln S(0) = 0.
lnS <- function(fam, t, mu, sigma) ifelse(t > 0, padroes[[fam]]$lnS((log(pmax(t, 1e-300)) - mu) / sigma), 0)
grad_lnS <- function(fam, t, mu, sigma) {
  if (t <= 0) return(c(0, 0))
  z <- (log(t) - mu) / sigma; d <- padroes[[fam]]$dlnS(z)  # d ln S / dz
  c(d * (-1 / sigma), d * (-z))
}

convolve_binomiais <- function(m, p) {
  res <- 1
  for (i in seq_along(m)) {
    b <- dbinom(0:m[i], m[i], p[i])
    novo <- numeric(length(res) + m[i])
    for (k in 0:m[i]) novo[k + seq_along(res)] <- novo[k + seq_along(res)] + b[k + 1] * res
    res <- novo
  }
  res  # res[k + 1] = P(N = k)
}
pontos <- function(pmf, q) {
  F <- cumsum(pmf)
  k <- which(F >= q)[1] - 1
  c(k = k, Fk = F[k + 1], Fk1 = if (k > 0) F[k] else 0)
}

ajusta <- function(d, fam) {
  f <- survreg(Surv(l, r, type = "interval2") ~ 1, weights = w, data = d, dist = fam, control = ctl)
  list(mu = unname(coef(f)), sigma = f$scale, V = vcov(f), ll = f$loglik[2], fam = fam)
}

previsao <- function(titulo, d, fit, H, P, novos = 0) {
  fam <- fit$fam; mu <- fit$mu; sigma <- fit$sigma
  L <- H / P
  run <- d[is.na(d$r), ]
  cat(sprintf("-- forecast %s: family %s, horizon %s, periods %d, new units per period %s\n", titulo, fam, g12(H), P,
              g12(novos)))
  cat("running", g12(sum(run$w)), "in", nrow(run), "rows\n")
  # Expected count up to the end e of the horizon's elapsed time, as a function of (mu, ln sigma).
  esperado <- function(th, e) {
    m <- th[1]; s <- exp(th[2])
    x <- sum(run$w * -expm1(lnS(fam, run$l + e, m, s) - lnS(fam, run$l, m, s)))
    if (novos > 0) for (k in 1:P) {
      idade <- e - (k - 1) * L
      if (idade > 0) x <- x + novos * -expm1(lnS(fam, idade, m, s))
    }
    x
  }
  gradE <- function(e) {
    g <- c(0, 0)
    for (i in seq_len(nrow(run))) {
      R <- exp(lnS(fam, run$l[i] + e, mu, sigma) - lnS(fam, run$l[i], mu, sigma))
      g <- g - run$w[i] * R * (grad_lnS(fam, run$l[i] + e, mu, sigma) - grad_lnS(fam, run$l[i], mu, sigma))
    }
    if (novos > 0) for (k in 1:P) {
      idade <- e - (k - 1) * L
      if (idade > 0) g <- g - novos * exp(lnS(fam, idade, mu, sigma)) * grad_lnS(fam, idade, mu, sigma)
    }
    g
  }
  th <- c(mu, log(sigma))
  cat("period end expected cumulative | period count lower upper | cumulative count lower upper |",
      "cumulative delta-method se, log bounds, linear bounds\n")
  anterior <- 0
  for (j in 1:P) {
    s <- (j - 1) * L; e <- j * L
    pj <- -expm1(lnS(fam, run$l + e, mu, sigma) - lnS(fam, run$l + s, mu, sigma)) *
      exp(lnS(fam, run$l + s, mu, sigma) - lnS(fam, run$l, mu, sigma))
    qj <- -expm1(lnS(fam, run$l + e, mu, sigma) - lnS(fam, run$l, mu, sigma))
    mP <- run$w; pP <- pj; mC <- run$w; pC <- qj
    if (novos > 0) for (k in 1:j) {
      a0 <- (j - k) * L; a1 <- (j - k + 1) * L
      mP <- c(mP, novos); pP <- c(pP, exp(lnS(fam, a0, mu, sigma)) - exp(lnS(fam, a1, mu, sigma)))
      mC <- c(mC, novos); pC <- c(pC, -expm1(lnS(fam, a1, mu, sigma)))
    }
    Ej <- sum(mP * pP); Cj <- esperado(th, e)
    fP <- convolve_binomiais(mP, pP); fC <- convolve_binomiais(mC, pC)
    lp <- pontos(fP, 0.05); up <- pontos(fP, 0.95); lc <- pontos(fC, 0.05); uc <- pontos(fC, 0.95)
    g <- gradE(e); se <- sqrt(drop(t(g) %*% fit$V %*% g))
    cat(sprintf("period %d end %s expected %s cumulative %s | %s %s | %s %s | se %s log %s %s linear %s %s\n", j, g12(e),
                g12(Ej), g12(Cj), lp["k"], up["k"], lc["k"], uc["k"], g12(se), g12(Cj * exp(-zc * se / Cj)),
                g12(Cj * exp(zc * se / Cj)), g12(Cj - zc * se), g12(Cj + zc * se)))
    cat(sprintf("  checks: cumulative = previous + period %s; mean of the cumulative count %s; P(N<=k), P(N<=k-1) at lower %s %s at upper %s %s; gradient %s %s, by differences %s %s\n",
                g12(anterior + Ej), g12(sum((seq_along(fC) - 1) * fC)), g12(lc["Fk"]), g12(lc["Fk1"]), g12(uc["Fk"]),
                g12(uc["Fk1"]), g12(g[1]), g12(g[2]),
                g12((esperado(th + c(1e-6, 0), e) - esperado(th - c(1e-6, 0), e)) / 2e-6),
                g12((esperado(th + c(0, 1e-6), e) - esperado(th - c(0, 1e-6), e)) / 2e-6)))
    anterior <- anterior + Ej
  }
}

mostraAjuste <- function(nome, fit) {
  cat(sprintf("fit %s: mu %s sigma %s loglik %s", nome, g12(fit$mu), g12(fit$sigma), g12(fit$ll)))
  if (fit$fam == "weibull") cat(" beta", g12(1 / fit$sigma), "eta", g12(exp(fit$mu)))
  cat("\ncov (Intercept),Log(scale):", g12(fit$V[1, 1]), g12(fit$V[1, 2]), g12(fit$V[2, 2]), "\n")
}

# ---- fleet ------------------------------------------------------------------------------------
falhas <- list(c(0.42, 0.87), c(0.31, 1.12, 1.76), c(0.65, 1.48, 2.20, 2.91), c(0.22, 1.05, 1.93, 2.57, 3.44),
               c(0.58, 1.31, 2.02, 2.66, 3.29, 4.15))
frota <- do.call(rbind, lapply(1:5, function(a) rbind(data.frame(l = falhas[[a]], r = falhas[[a]], w = 1),
                                                     data.frame(l = a, r = NA, w = 1000 - length(falhas[[a]])))))
cat("== set fleet (rows in interval2 form: l, r, quantity; r NA = running)\n")
print(frota, row.names = FALSE)
for (fam in c("weibull", "lognormal")) {
  f <- ajusta(frota, fam)
  mostraAjuste(fam, f)
  previsao("fleet", frota, f, H = 6, P = 6)
  if (fam == "weibull") {
    previsao("fleet", frota, f, H = 6, P = 3)
    previsao("fleet with new units", frota, f, H = 6, P = 6, novos = 1000)
  }
}

# ---- genfan -----------------------------------------------------------------------------------
a <- aggregate(w ~ t + st, data.frame(t = genfan$hours, st = genfan$status, w = 1), sum)
a <- a[order(a$t, -a$st), ]
fan <- data.frame(l = a$t, r = ifelse(a$st == 1, a$t, NA), w = a$w)
cat("\n== set genfan (R survival, grouped as in campo_dados.txt)\n")
f <- ajusta(fan, "weibull")
mostraAjuste("weibull", f)
previsao("genfan", fan, f, H = 3000, P = 3)

# ---- Nevada table -----------------------------------------------------------------------------
nevada <- read.csv(text = "period,shipped,1,2,3,4
1,500,2,3,4,5
2,600,,1,4,3
3,400,,,2,2
4,700,,,,1", check.names = FALSE)
cat("\n== set nevada: the table\n")
tab <- nevada; tab[is.na(tab)] <- ""
print(tab, row.names = FALSE)
K <- ncol(nevada) - 2
linhas <- list()
for (i in seq_len(nrow(nevada))) {
  ret <- unlist(nevada[i, 3:(K + 2)]); ret[is.na(ret)] <- 0
  for (j in i:K) if (ret[j] > 0)
    linhas[[length(linhas) + 1]] <- data.frame(l = if (j == i) NA else j - i, r = j - i + 1, w = ret[j])
  linhas[[length(linhas) + 1]] <- data.frame(l = K - i + 1, r = NA, w = nevada$shipped[i] - sum(ret))
}
nev <- do.call(rbind, linhas)
cat("rows (l, r, quantity; l NA = left-censored, r NA = suspended), units", g12(sum(nev$w)), "\n")
print(nev, row.names = FALSE)
f <- ajusta(nev, "weibull")
mostraAjuste("weibull", f)
previsao("nevada", nev, f, H = 3, P = 3)
