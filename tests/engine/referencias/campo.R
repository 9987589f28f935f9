# Independent reference values for the field-data likelihood (verossimilhanca_test.cpp): fits,
# covariances, likelihood-ratio bounds and log-likelihoods of censored data with quantities.
# Run: Rscript campo.R > campo.saida.txt   (R 4.2.2, survival 3.5-3; r-base-core, r-cran-survival)
#
# Nothing here shares code with the program:
# - fits: survival::survreg (Weibull) on Surv(l, r, type = "interval2") with weights = quantity;
#   survreg works in (log eta, log(1/beta)), so var(ln beta) = var(Log(scale)) and
#   cov(ln eta, ln beta) = -cov((Intercept), Log(scale));
# - log-likelihoods at arbitrary points: written out with dweibull / pweibull;
# - likelihood-ratio bounds: uniroot on 2 (lmax - profile) = qchisq(c, 1), the beta profile from
#   survreg with the scale held fixed, the eta profile by optimize() over beta.
# Data (interval2 form: exact l = r; suspension r = NA; left-censored l = NA; interval l < r):
# - genfan: R survival's 70 diesel-engine fans (Nelson), rows grouped by equal time and state;
# - cracks: R survival's 167 turbine parts inspected 8 times (Meeker & Escobar), the first
#   inspection's cracks left-censored, the others interval-censored, 73 survivors;
# - turbine: R survival's 432 turbine wheels each inspected once (Nelson): current-status data,
#   left-censored cracked wheels and suspended sound ones;
# - four kinds: a small hand-made sample with every kind of row and quantities;
# - fleet: three monthly cohorts of 10,000 units, aged 1, 2 and 3 months (730 h), failures found
#   at the monthly readouts, counts round(10000 x expected fraction) under a Weibull of shape 0.15
#   that leaves 0.2 % failed at 2 months: 99.8 % of the units suspended.
suppressPackageStartupMessages(library(survival))
g17 <- function(x) formatC(x, digits = 12, format = "g")

agrupa <- function(t, st) {
  a <- aggregate(w ~ t + st, data.frame(t = t, st = st, w = 1), sum)
  a <- a[order(a$t, -a$st), ]
  data.frame(l = a$t, r = ifelse(a$st == 1, a$t, NA), w = a$w)
}

genfan_d <- agrupa(genfan$hours, genfan$status)

cr <- cracks
cracks_d <- rbind(data.frame(l = c(NA, cr$days[-nrow(cr)]), r = cr$days, w = cr$fail),
                  data.frame(l = max(cr$days), r = NA, w = 167 - sum(cr$fail)))

tb <- turbine
turbine_d <- rbind(data.frame(l = NA, r = tb$hours[tb$failed > 0], w = tb$failed[tb$failed > 0]),
                   data.frame(l = tb$hours, r = NA, w = tb$inspected - tb$failed))

quatro_d <- data.frame(l = c(120, 250, 300, NA, 150, 400, 90, 500),
                       r = c(120, 250, NA, 80, 220, 600, 90, NA),
                       w = c(1, 2, 5, 1, 3, 1, 2, 4))

frota <- function(meses, n, beta = 0.15, frac = 0.002) {
  idade <- seq(730, meses * 730, by = 730)
  eta <- median(idade) / (-log(1 - frac))^(1 / beta)
  linhas <- list()
  for (a in idade) {
    m <- seq_len(a / 730)
    k <- round(n * (pweibull(m * 730, beta, eta) - pweibull((m - 1) * 730, beta, eta)))
    linhas[[length(linhas) + 1]] <- data.frame(l = ifelse(m == 1, NA, (m - 1) * 730), r = m * 730, w = k)[k > 0, ]
    linhas[[length(linhas) + 1]] <- data.frame(l = a, r = NA, w = n - sum(k))
  }
  do.call(rbind, linhas)
}
frota_d <- frota(3, 10000)

# Log-likelihood of the times (densities per unit time for exact rows).
ll <- function(d, b, e) {
  ex <- !is.na(d$l) & !is.na(d$r) & d$l == d$r
  su <- is.na(d$r)
  le <- is.na(d$l)
  iv <- !ex & !su & !le
  sum(d$w[ex] * dweibull(d$l[ex], b, e, log = TRUE)) +
    sum(d$w[su] * pweibull(d$l[su], b, e, lower.tail = FALSE, log.p = TRUE)) +
    sum(d$w[le] * pweibull(d$r[le], b, e, log.p = TRUE)) +
    sum(d$w[iv] * log(pweibull(d$l[iv], b, e, lower.tail = FALSE) - pweibull(d$r[iv], b, e, lower.tail = FALSE)))
}

# The data sets as the tests read them: one row a line, set name, l, r, quantity (NA as above).
dados <- rbind(cbind(set = "genfan", genfan_d), cbind(set = "cracks", cracks_d), cbind(set = "turbine", turbine_d),
               cbind(set = "fourkinds", quatro_d), cbind(set = "fleet", frota_d))
write.table(dados, "campo_dados.txt", row.names = FALSE, col.names = FALSE, quote = FALSE)

ctl <- survreg.control(rel.tolerance = 1e-12, toler.chol = 1e-15, maxiter = 1000)

caso <- function(nome, d, pontos, niveis = 0.90) {
  cat(sprintf("== %s (rows %d, units %s, failed %s)\n", nome, nrow(d), g17(sum(d$w)),
              g17(sum(d$w[!is.na(d$r)]))))
  fit <- survreg(Surv(l, r, type = "interval2") ~ 1, weights = w, data = d, dist = "weibull", control = ctl)
  beta <- 1 / fit$scale; mu <- unname(coef(fit)); eta <- exp(mu)
  lmax <- fit$loglik[2]
  V <- vcov(fit)
  cat("mle beta", g17(beta), "eta", g17(eta), "loglik", g17(lmax), "(written out:", g17(ll(d, beta, eta)), ")\n")
  cat("cov ln eta", g17(V[1, 1]), "ln beta", g17(V[2, 2]), "cross", g17(-V[1, 2]), "\n")
  for (p in pontos) cat("loglik at eta", g17(p[1]), "beta", g17(p[2]), ":", g17(ll(d, p[2], p[1])), "\n")
  perfilBeta <- function(lb) {
    f <- suppressWarnings(survreg(Surv(l, r, type = "interval2") ~ 1, weights = w, data = d, dist = "weibull",
                                  scale = exp(-lb), control = ctl))
    f$loglik[2]
  }
  perfilEta <- function(m) optimize(function(lb) ll(d, exp(lb), exp(m)), log(beta) + c(-4, 4),
                                    maximum = TRUE, tol = 1e-12)$objective
  for (c in niveis) {
    q <- qchisq(c, 1)
    sb <- sqrt(V[2, 2]); se <- sqrt(V[1, 1])
    lb <- log(beta)
    fb <- function(x) 2 * (lmax - perfilBeta(x)) - q
    fe <- function(m) 2 * (lmax - perfilEta(m)) - q
    rb <- c(uniroot(fb, c(lb - 8 * sb - 1, lb), tol = 1e-13)$root, uniroot(fb, c(lb, lb + 8 * sb + 1), tol = 1e-13)$root)
    re <- c(uniroot(fe, c(mu - 8 * se - 1, mu), tol = 1e-13)$root, uniroot(fe, c(mu, mu + 8 * se + 3), tol = 1e-13)$root)
    cat("level", g17(c), "lr beta", g17(exp(rb[1])), g17(exp(rb[2])), "eta", g17(exp(re[1])), g17(exp(re[2])), "\n")
  }
  invisible(fit)
}

caso("genfan", genfan_d, list(c(20000, 1), c(40000, 0.7)))
caso("cracks", cracks_d, list(c(2000, 1.5), c(3000, 2.5)))
caso("turbine", turbine_d, list(c(40, 2), c(60, 1.2)))
caso("four kinds", quatro_d, list(c(400, 1.3), c(250, 3)))

cat("== fleet, survreg with its default control\n")
f0 <- tryCatch(survreg(Surv(l, r, type = "interval2") ~ 1, weights = w, data = frota_d, dist = "weibull"),
               warning = function(w) conditionMessage(w))
cat("survreg:", if (is.character(f0)) f0 else "converged", "\n")
f0 <- suppressWarnings(survreg(Surv(l, r, type = "interval2") ~ 1, weights = w, data = frota_d, dist = "weibull"))
cat("survreg stopped at iteration", f0$iter, "beta", g17(1 / f0$scale), "eta", g17(exp(coef(f0))), "\n")
print(frota_d, row.names = FALSE)
ff <- caso("fleet", frota_d, list(c(1e20, 0.2), c(1e22, 0.14)))
cat("survreg iterations with maxiter 1000:", ff$iter, "\n")
# The maximum is interior: the profile over beta (eta by optimize) peaks inside, and the
# log-likelihood's Hessian in (ln eta, ln beta), by central differences, is negative definite.
perfil <- function(lb) optimize(function(m) ll(frota_d, exp(lb), exp(m)), c(20, 120), maximum = TRUE, tol = 1e-12)
o <- optimize(function(lb) perfil(lb)$objective, log(c(0.02, 2)), maximum = TRUE, tol = 1e-12)
cat("profile maximum beta", g17(exp(o$maximum)), "eta", g17(exp(perfil(o$maximum)$maximum)), "loglik",
    g17(o$objective), "\n")
x0 <- c(log(1 / ff$scale), unname(coef(ff))); h <- 1e-4
f2 <- function(x) ll(frota_d, exp(x[1]), exp(x[2]))
H <- matrix(0, 2, 2)
for (i in 1:2) for (j in 1:2) {
  ei <- diag(2)[, i] * h; ej <- diag(2)[, j] * h
  H[i, j] <- (f2(x0 + ei + ej) - f2(x0 + ei - ej) - f2(x0 - ei + ej) + f2(x0 - ei - ej)) / (4 * h * h)
}
cat("Hessian eigenvalues", g17(eigen(H)$values), "\n")

# No interior maximum: the same fleet design with 1,000 units a cohort leaves every failure in the
# first month (left-censored at 730 h, suspensions from 730 h on). The likelihood rises towards
# that of "a unit fails at once with probability p" (F the same at every time) as beta -> 0 with
# beta ln eta fixed; its supremum is the binomial one. survreg still returns a number.
f1 <- frota(3, 1000)
print(f1, row.names = FALSE)
fs <- suppressWarnings(survreg(Surv(l, r, type = "interval2") ~ 1, weights = w, data = f1, dist = "weibull", control = ctl))
cat("survreg on it: beta", g17(1 / fs$scale), "after", fs$iter, "iterations, loglik", g17(fs$loglik[2]), "\n")
p <- sum(f1$w[!is.na(f1$r)]) / sum(f1$w)
cat("supremum (binomial)", g17(sum(f1$w[!is.na(f1$r)]) * log(p) + sum(f1$w[is.na(f1$r)]) * log1p(-p)), "\n")
