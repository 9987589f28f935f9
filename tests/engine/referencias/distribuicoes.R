# Independent reference values for fitting twelve life distributions side by side: maximum
# likelihood over every kind of row, Fisher bounds, thresholds by the profile likelihood, AICc/BIC.
# Run: Rscript distribuicoes.R > distribuicoes.saida.txt   (in this folder: it also writes
# distribuicoes_dados.txt)   R 4.2.2, survival 3.5-3; Debian packages r-base-core, r-cran-survival.
#
# Nothing here shares code with the program:
# - the location-scale families are fitted by survival::survreg on Surv(l, r, type = "interval2")
#   with weights = quantity: weibull "weibull", exponential "exponential", lognormal "lognormal",
#   loglogistic "loglogistic", normal "gaussian", logistic "logistic", gumbel "extreme" (the
#   smallest extreme value on t, F = 1 - exp(-exp((t - mu) / sigma))). survreg works in
#   (mu, ln sigma) = ((Intercept), Log(scale)); vcov() is the inverse of the observed information
#   there. Weibull: beta = 1 / sigma, eta = exp(mu); exponential: sigma = 1, lambda = exp(-mu);
# - every log-likelihood is also written out below with d/p functions and printed beside survreg's
#   ("written out"). It is the likelihood of the times themselves: exact rows contribute the density
#   per unit of time (for ln t families f(z) / (sigma t), as survreg reports it; for families on t
#   f(z) / sigma), suspended rows S(t), left-censored rows F(t), interval rows F(r) - F(l). The
#   normal, logistic and gumbel put probability below t = 0 and are not truncated there: a
#   left-censored row counts F(r) including that mass;
# - gamma (shape a, scale s; mean a s, density t^(a-1) exp(-t/s) / (Gamma(a) s^a)): the
#   log-likelihood written with dgamma/pgamma (upper tails with lower.tail = FALSE), maximised by
#   optim (BFGS on (ln a, ln s), reltol 1e-15, gradient by central differences) and polished by
#   Newton steps; its Hessian by central second differences with one Richardson extrapolation
#   (written below, no package). For complete data the fit is checked against the closed
#   equations ln a - digamma(a) = ln(mean t) - mean(ln t), s = mean t / a, and the Hessian against
#   the closed observed information (-n trigamma(a), -n / s, -n a / s^2 at the maximum);
# - thresholds (weibull3, lognormal3, loglogistic3): the profile log-likelihood over gamma in
#   [0, T), T the smallest failure time (the smallest exact time or upper end r of a left- or
#   interval-censored row: at gamma >= r such a row has probability 0), each point a survreg fit on
#   t - gamma (suspensions at or below gamma drop out, S = 1; an interval row with l <= gamma
#   becomes left-censored at r - gamma); a grid over [0, T) plus points T - T 10^-j near T shows the
#   profile's shape; every grid-local maximum is refined by optimize(); the covariance of
#   (mu, ln sigma, gamma) at an interior maximum from the numerical Hessian of the written-out
#   log-likelihood. The likelihood-ratio statistic against the two-parameter family is
#   2 (l3 - l2), p = pchisq(stat, 1, lower.tail = FALSE);
#   A profile point where survreg stops without converging (warning or error) is printed NA (for
#   exponential2 such a point comes from optimize() over mu instead).
# - exponential2: with exact and suspended rows only, ln L(gamma, lambda) = r ln lambda -
#   lambda sum_i w_i (t_i - gamma)+ (r failed units), increasing in gamma, so gamma = T, the
#   smallest failure, and lambda = r / sum_i w_i (t_i - T)+. The smallest failure is counted as an
#   exact failure at age 0 with density lambda exp(0) = lambda (the density is taken on t >= gamma,
#   closed at gamma), so lnL = r ln lambda - r. Where the smallest failure is a left- or
#   interval-censored row the likelihood vanishes at gamma = T and the estimate comes from the
#   profile over [0, T) instead (printed as such). Its Fisher bounds treat gamma as known.
#
# Conventions of the printed values:
# - k counts every estimated parameter (gamma too, also when its estimate is 0); n = units (sum of
#   the quantities); AICc = -2 lnL + 2k + 2k(k+1)/(n-k-1), BIC = -2 lnL + k ln n;
# - Fisher bounds, two-sided 90 % (z = qnorm(0.95)): a positive parameter p (beta, eta, sigma,
#   lambda, shape, scale) by p exp(-+ z se(ln p)); mu and gamma by p -+ z se(p);
# - B10 (the 10 % quantile): for the two-parameter location-scale families the bounds on
#   y = mu + sigma w (w the standard 10 % quantile), var y = V11 + w^2 sigma^2 V22 + 2 w sigma V12
#   with V in (mu, ln sigma), then transformed (exp for the ln t families): survreg's
#   predict(type = "uquantile") gives the same, printed as a check. For the threshold families,
#   the gamma and exponential2, the bounds are on ln B10 (delta method, ln B10 -+ z se(B10) / B10);
#   "se" is the delta-method standard error of B10 itself, so any other form can be derived;
# - survival S(t): bounds on z = (g(t) - mu) / sigma (g = ln(t - gamma) or t), var z by the delta
#   method, then S = 1 - F(z) at z's upper and lower bound. The gamma has no z: its bounds are on
#   u = ln(-ln S(t)) (the Weibull paper's ordinate). "se" is the delta-method standard error of S.
#
# Data (interval2 form: exact l = r; suspension r = NA; left-censored l = NA; interval l < r), as
# written to distribuicoes_dados.txt (set name, l, r, quantity):
# - ballbearings: Lieblein & Zelen's (1956) 23 ball bearings, millions of revolutions, complete;
#   printed results (as known to the author of this script; Lawless, "Statistical Models and
#   Methods for Lifetime Data"; Meeker & Escobar, "Statistical Methods for Reliability Data"):
#   Weibull MLE u = ln alpha = 4.405, b = 1/beta = 0.476 (alpha 81.9, beta 2.10), lnL -113.69;
#   lognormal MLE mu 4.150, sigma 0.522, lnL -113.13; R agrees (below);
# - genfan: R survival's 70 diesel-engine fans (Nelson), right-censored, rows grouped by equal
#   time and state (as in campo.R);
# - shockabsorber: 38 shock absorbers, km to failure or suspension, 11 failures of one mode
#   (O'Connor, reprinted by Meeker & Escobar), typed from the published table; Meeker & Escobar
#   print the Weibull MLE mu 10.23, sigma 0.3164 (eta about 27,700 km, beta 3.16), which this
#   transcription reproduces;
# - cracks: R survival's 167 turbine parts inspected 8 times (Meeker & Escobar), the first
#   inspection's cracks left-censored, the others interval-censored, 73 survivors (as in campo.R);
# - fourkinds: the small hand-made sample of campo.R with every kind of row and quantities;
# - w3interior: 25 times 150 + Weibull(beta 3, eta 100), set.seed(2801), rounded to 0.01;
# - w3unbounded: 20 times 50 + Weibull(beta 0.7, eta 100), set.seed(2802), rounded to 0.01.
#
# What the output shows (for the tests to cite; "T" the smallest failure):
# - ballbearings: weibull3 has an interior local maximum (gamma 14.876, beta 1.594, eta 63.88,
#   lnL -112.850, LR 1.68, p 0.19), but its profile rises again right next to T and passes that
#   maximum within 1e-10 of T (lnL -112.19 at T - gamma = 1.8e-11): a local estimate, said so;
#   lognormal3 and loglogistic3 fall from gamma = 0 (threshold zero); exponential2 gamma = T.
#   Ranked by AICc and by BIC the gamma is first, then lognormal, loglogistic, weibull;
# - genfan: weibull3 and loglogistic3 profiles rise from gamma = 0 all the way to T (no fit);
#   lognormal3 has an interior local maximum at 386.6;
# - shockabsorber: weibull3 interior (local) at 1732; lognormal3, loglogistic3 zero;
# - cracks: all three threshold families zero; exponential2 from the profile, interior (115.7);
# - fourkinds (T = 80, a left-censored row): all three interior and bounded, exponential2 interior;
# - w3interior: weibull3 interior (157.6, the sample's gamma 150), the others zero;
# - w3unbounded: weibull3 and loglogistic3 no fit (shape 1/sigma below 1 next to T: 0.43, 0.52);
#   lognormal3 interior (local) at 48.75, and first in both rankings.
# Every threshold profile is in theory unbounded next to an exact smallest failure; within double
# precision (T - gamma down to 1e-12 T) some of them visibly turn up ("rising ... TRUE"), mostly far
# below their maximum. Accuracy: survreg fits to about 12 digits; the gamma's fits to about 10
# (Newton on numerical derivatives; compare the closed-equation and nested-optimize checks);
# covariances from numerical Hessians to about 1e-5 relative (threshold fits; each prints the
# change with steps three times larger) and 1e-8 (the others).
suppressPackageStartupMessages(library(survival))
g12 <- function(x) formatC(x, digits = 12, format = "g")
zc <- qnorm(0.95)

agrupa <- function(t, st) {
  a <- aggregate(w ~ t + st, data.frame(t = t, st = st, w = 1), sum)
  a <- a[order(a$t, -a$st), ]
  data.frame(l = a$t, r = ifelse(a$st == 1, a$t, NA), w = a$w)
}

rolamentos <- c(17.88, 28.92, 33.00, 41.52, 42.12, 45.60, 48.48, 51.84, 51.96, 54.12, 55.56, 67.80, 68.64,
                68.64, 68.88, 84.12, 93.12, 98.64, 105.12, 105.84, 127.92, 128.04, 173.40)
amort_t <- c(6700, 6950, 7820, 8790, 9120, 9660, 9820, 11310, 11690, 11850, 11880, 12140, 12200, 12870, 13150,
             13330, 13470, 14040, 14300, 17520, 17540, 17890, 18450, 18960, 18980, 19410, 20100, 20100, 20150,
             20320, 20900, 22700, 23490, 26510, 27410, 27490, 27890, 28100)
amort_s <- c(1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1,
             0, 1, 0, 0)
cr <- cracks
set.seed(2801)
w3i <- round(150 + rweibull(25, 3, 100), 2)
set.seed(2802)
w3u <- round(50 + rweibull(20, 0.7, 100), 2)

conjuntos <- list(
  ballbearings = agrupa(rolamentos, rep(1, 23)),
  genfan = agrupa(genfan$hours, genfan$status),
  shockabsorber = agrupa(amort_t, amort_s),
  cracks = rbind(data.frame(l = c(NA, cr$days[-nrow(cr)]), r = cr$days, w = cr$fail),
                 data.frame(l = max(cr$days), r = NA, w = 167 - sum(cr$fail))),
  fourkinds = data.frame(l = c(120, 250, 300, NA, 150, 400, 90, 500),
                         r = c(120, 250, NA, 80, 220, 600, 90, NA),
                         w = c(1, 2, 5, 1, 3, 1, 2, 4)),
  w3interior = agrupa(w3i, rep(1, 25)),
  w3unbounded = agrupa(w3u, rep(1, 20)))
tempos <- list(ballbearings = c(50, 100), genfan = c(5000, 20000), shockabsorber = c(10000, 20000),
               cracks = c(1000, 3000), fourkinds = c(100, 400), w3interior = c(200, 300),
               w3unbounded = c(60, 150))

dados <- do.call(rbind, lapply(names(conjuntos), function(n) cbind(set = n, conjuntos[[n]])))
write.table(dados, "distribuicoes_dados.txt", row.names = FALSE, col.names = FALSE, quote = FALSE)

ctl <- survreg.control(rel.tolerance = 1e-13, toler.chol = 1e-15, maxiter = 1000)

# Standard distributions of z, each with F, S, ln f and the quantile.
padroes <- list(
  sev = list(F = function(z) -expm1(-exp(z)), S = function(z) exp(-exp(z)), logf = function(z) z - exp(z),
             logF = function(z) log(-expm1(-exp(z))), logS = function(z) -exp(z), q = function(p) log(-log1p(-p))),
  normal = list(F = pnorm, S = function(z) pnorm(z, lower.tail = FALSE), logf = function(z) dnorm(z, log = TRUE),
                logF = function(z) pnorm(z, log.p = TRUE), logS = function(z) pnorm(z, lower.tail = FALSE, log.p = TRUE),
                q = qnorm),
  logistic = list(F = plogis, S = function(z) plogis(z, lower.tail = FALSE),
                  logf = function(z) dlogis(z, log = TRUE), logF = function(z) plogis(z, log.p = TRUE),
                  logS = function(z) plogis(z, lower.tail = FALSE, log.p = TRUE), q = qlogis))
familiasLS <- list(
  weibull = list(dist = "weibull", log = TRUE, p = "sev"),
  exponential = list(dist = "exponential", log = TRUE, p = "sev"),
  lognormal = list(dist = "lognormal", log = TRUE, p = "normal"),
  loglogistic = list(dist = "loglogistic", log = TRUE, p = "logistic"),
  normal = list(dist = "gaussian", log = FALSE, p = "normal"),
  logistic = list(dist = "logistic", log = FALSE, p = "logistic"),
  gumbel = list(dist = "extreme", log = FALSE, p = "sev"))
nomes <- c("weibull", "weibull3", "exponential", "exponential2", "lognormal", "lognormal3", "loglogistic",
           "loglogistic3", "normal", "logistic", "gumbel", "gamma")

tipos <- function(d) {
  ex <- !is.na(d$l) & !is.na(d$r) & d$l == d$r
  list(ex = ex, su = is.na(d$r), le = is.na(d$l), iv = !ex & !is.na(d$l) & !is.na(d$r))
}
menorFalha <- function(d) min(d$r, na.rm = TRUE)

# ln(F(b) - F(a)) for a < b from the logs of both tails, through whichever tail loses fewer digits.
lnDif <- function(lFa, lFb, lSa, lSb) {
  ifelse(lFb <= log(0.5), lFb + log1p(-exp(lFa - lFb)), lSa + log1p(-exp(lSb - lSa)))
}

# Written-out log-likelihood of a location-scale family on g(t) = ln(t - gam) or t.
llLS <- function(d, fam, mu, sigma, gam = 0) {
  P <- padroes[[fam$p]]
  k <- tipos(d)
  g <- function(t) if (fam$log) ifelse(t > gam, log(pmax(t - gam, 0)), -Inf) else t
  z <- function(t) (g(t) - mu) / sigma
  jac <- function(t) if (fam$log) log(t - gam) else 0
  te <- d$l[k$ex]; ts <- d$l[k$su]; tl <- d$r[k$le]; a <- d$l[k$iv]; b <- d$r[k$iv]
  sum(d$w[k$ex] * (P$logf(z(te)) - log(sigma) - jac(te))) +
    sum(d$w[k$su] * P$logS(z(ts))) +
    sum(d$w[k$le] * P$logF(z(tl))) +
    sum(d$w[k$iv] * lnDif(P$logF(z(a)), P$logF(z(b)), P$logS(z(a)), P$logS(z(b))))
}

llGama <- function(d, a, s) {
  k <- tipos(d)
  b <- d$r[k$iv]; l <- d$l[k$iv]
  sum(d$w[k$ex] * dgamma(d$l[k$ex], a, scale = s, log = TRUE)) +
    sum(d$w[k$su] * pgamma(d$l[k$su], a, scale = s, lower.tail = FALSE, log.p = TRUE)) +
    sum(d$w[k$le] * pgamma(d$r[k$le], a, scale = s, log.p = TRUE)) +
    sum(d$w[k$iv] * lnDif(pgamma(l, a, scale = s, log.p = TRUE), pgamma(b, a, scale = s, log.p = TRUE),
                          pgamma(l, a, scale = s, lower.tail = FALSE, log.p = TRUE),
                          pgamma(b, a, scale = s, lower.tail = FALSE, log.p = TRUE)))
}

# Numerical derivatives: central differences with one Richardson extrapolation (error O(h^4)).
gradiente <- function(f, x, h = 1e-4) {
  sapply(seq_along(x), function(i) {
    e <- replace(numeric(length(x)), i, 1)
    D <- function(h) (f(x + h * e) - f(x - h * e)) / (2 * h)
    (4 * D(h / 2) - D(h)) / 3
  })
}
hessiana <- function(f, x, h = 1e-3) {
  n <- length(x); H <- matrix(0, n, n)
  for (i in 1:n) for (j in i:n) {
    ei <- replace(numeric(n), i, 1); ej <- replace(numeric(n), j, 1)
    D <- function(h) (f(x + h * ei + h * ej) - f(x + h * ei - h * ej) - f(x - h * ei + h * ej) +
                        f(x - h * ei - h * ej)) / (4 * h * h)
    H[i, j] <- H[j, i] <- (4 * D(h / 2) - D(h)) / 3
  }
  H
}

# The data seen from a threshold gam: suspensions at or below it drop out, intervals starting at or
# below it become left-censored.
desloca <- function(d, gam) {
  if (gam == 0) return(d)
  d <- d[!(is.na(d$r) & d$l <= gam), ]
  l <- d$l - gam; r <- d$r - gam
  l[!is.na(l) & !is.na(r) & l <= 0 & d$l != d$r] <- NA
  data.frame(l = l, r = r, w = d$w)
}
survregLS <- function(d, fam, gam = 0, init = NULL) {
  dd <- desloca(d, gam)
  survreg(Surv(l, r, type = "interval2") ~ 1, weights = w, data = dd, dist = fam$dist, control = ctl, init = init)
}

# ---- printing ---------------------------------------------------------------------------------
cabecalho <- function(set, fam, d) {
  cat(sprintf("-- set %s, family %s\n", set, fam))
}
linhaCriterios <- function(ll, k, n) {
  aicc <- if (n - k - 1 > 0) -2 * ll + 2 * k + 2 * k * (k + 1) / (n - k - 1) else NA
  bic <- -2 * ll + k * log(n)
  cat("loglik", g12(ll), "k", k, "n", g12(n), "aicc", g12(aicc), "bic", g12(bic), "\n")
  c(aicc = aicc, bic = bic)
}
limPos <- function(nome, p, seLn) cat("fisher90", nome, g12(p), g12(p * exp(-zc * seLn)), g12(p * exp(zc * seLn)), "\n")
limLin <- function(nome, p, se) cat("fisher90", nome, g12(p), g12(p - zc * se), g12(p + zc * se), "\n")
matriz <- function(titulo, V, nomes) {
  cat("cov", titulo, ":")
  for (i in seq_len(nrow(V))) for (j in i:nrow(V)) cat(" ", paste0(nomes[i], ",", nomes[j]), g12(V[i, j]))
  cat("\n")
}
survZ <- function(t, z, sez, S, P) {
  cat("survival at", g12(t), ":", g12(S), "bounds", g12(P$S(z + zc * sez)), g12(P$S(z - zc * sez)), "(z", g12(z),
      "se z", g12(sez), ")\n")
}

# ---- two-parameter location-scale families ----------------------------------------------------
ajusteLS <- function(set, nome, d, ts) {
  fam <- familiasLS[[nome]]; P <- padroes[[fam$p]]
  cabecalho(set, nome, d)
  f <- survregLS(d, fam)
  mu <- unname(coef(f)); sigma <- f$scale; ll <- f$loglik[2]
  n <- sum(d$w)
  cat("status ok (survreg, iterations", f$iter, ")\n")
  if (nome == "weibull") cat("parameters beta", g12(1 / sigma), "eta", g12(exp(mu)), "\n")
  else if (nome == "exponential") cat("parameters lambda", g12(exp(-mu)), "\n")
  else cat("parameters mu", g12(mu), "sigma", g12(sigma), "\n")
  cat("mu", g12(mu), "sigma", g12(sigma), "\n")
  cat("loglik written out", g12(llLS(d, fam, mu, sigma)), "\n")
  k <- if (nome == "exponential") 1 else 2
  cr <- linhaCriterios(ll, k, n)
  V <- vcov(f)
  if (nome == "exponential") {
    V <- matrix(V[1, 1], 2, 2) * c(1, 0, 0, 0)
    cat("cov (Intercept):", g12(V[1, 1]), "\n")
    cat("cov natural lambda,lambda", g12(exp(-2 * mu) * V[1, 1]), "\n")
    limPos("lambda", exp(-mu), sqrt(V[1, 1]))
  } else {
    matriz("(Intercept),Log(scale)", V, c("(Intercept)", "Log(scale)"))
    # Steps in mu in units of sigma, so families on t (mu of 10^4) are differenced as finely.
    H <- hessiana(function(y) llLS(d, fam, mu + sigma * y[1], sigma * exp(y[2])), c(0, 0)) /
      outer(c(sigma, 1), c(sigma, 1))
    cat("check: survreg cov vs inverse numerical Hessian, largest relative difference",
        formatC(max(abs(solve(-H) - V) / max(abs(V))), digits = 2, format = "e"), "\n")
    if (nome == "weibull") {
      J <- matrix(c(0, exp(mu), -1 / sigma, 0), 2, 2)  # rows beta, eta; columns mu, ln sigma
      matriz("natural", J %*% V %*% t(J), c("beta", "eta"))
      limPos("beta", 1 / sigma, sqrt(V[2, 2])); limPos("eta", exp(mu), sqrt(V[1, 1]))
    } else {
      J <- matrix(c(1, 0, 0, sigma), 2, 2)
      matriz("natural", J %*% V %*% t(J), c("mu", "sigma"))
      limLin("mu", mu, sqrt(V[1, 1])); limPos("sigma", sigma, sqrt(V[2, 2]))
    }
  }
  w <- P$q(0.10)
  y <- mu + sigma * w
  vy <- V[1, 1] + (w * sigma)^2 * V[2, 2] + 2 * w * sigma * V[1, 2]
  tr <- if (fam$log) exp else identity
  pr <- predict(f, newdata = data.frame(um = 1), type = "uquantile", p = 0.10, se.fit = TRUE)
  cat("B10", g12(tr(y)), "bounds", g12(tr(y - zc * sqrt(vy))), g12(tr(y + zc * sqrt(vy))), "(y", g12(y), "se y",
      g12(sqrt(vy)), "; predict uquantile", g12(pr$fit), g12(pr$se.fit), ")\n")
  for (t in ts) {
    z <- ((if (fam$log) log(t) else t) - mu) / sigma
    vz <- (V[1, 1] + z^2 * sigma^2 * V[2, 2] + 2 * z * sigma * V[1, 2]) / sigma^2
    survZ(t, z, sqrt(vz), P$S(z), P)
  }
  list(ll = ll, k = k, cr = cr, fit = f)
}

# ---- gamma ------------------------------------------------------------------------------------
ajusteGama <- function(set, d, ts) {
  cabecalho(set, "gamma", d)
  n <- sum(d$w)
  f <- function(x) llGama(d, exp(x[1]), exp(x[2]))
  ln <- survregLS(d, familiasLS$lognormal)
  m <- exp(coef(ln) + ln$scale^2 / 2); a0 <- 1 / expm1(ln$scale^2)
  o <- optim(log(c(a0, m / a0)), function(x) -f(x), function(x) -gradiente(f, x, 1e-5), method = "BFGS",
             control = list(reltol = 1e-15, maxit = 10000))
  x <- o$par
  for (i in 1:5) x <- x - solve(hessiana(f, x), gradiente(f, x, 1e-5))
  a <- exp(x[1]); s <- exp(x[2]); ll <- f(x)
  cat("status ok (optim BFGS, convergence", o$convergence, "; then 5 Newton steps; gradient at the end",
      g12(max(abs(gradiente(f, x, 1e-4)))), ")\n")
  cat("parameters shape", g12(a), "scale", g12(s), "\n")
  cat("mu none sigma none (mean", g12(a * s), ")\n")
  k <- tipos(d)
  if (all(k$ex)) {
    t <- rep(d$l, d$w)
    ac <- uniroot(function(a) log(a) - digamma(a) - (log(mean(t)) - mean(log(t))), c(1e-3, 1e4), tol = 1e-15)$root
    cat("check: closed equations shape", g12(ac), "scale", g12(mean(t) / ac), "\n")
  } else {
    pa <- function(la) optimize(function(ls) f(c(la, ls)), x[2] + c(-3, 3), maximum = TRUE, tol = 1e-12)
    o2 <- optimize(function(la) pa(la)$objective, x[1] + c(-2, 2), maximum = TRUE, tol = 1e-12)
    cat("check: nested optimize() over ln shape and ln scale: shape", g12(exp(o2$maximum)), "scale",
        g12(exp(pa(o2$maximum)$maximum)), "loglik", g12(o2$objective), "\n")
  }
  cr <- linhaCriterios(ll, 2, n)
  Hl <- hessiana(f, x)
  V <- solve(-Hl)
  matriz("(ln shape),(ln scale)", V, c("ln shape", "ln scale"))
  J <- diag(c(a, s))
  matriz("natural", J %*% V %*% J, c("shape", "scale"))
  if (all(k$ex)) {
    Ha <- -sum(d$w) * matrix(c(trigamma(a), 1 / s, 1 / s, a / s^2), 2, 2)
    Va <- solve(-Ha)
    cat("check: closed observed information's inverse vs the numerical one, largest relative difference",
        formatC(max(abs(Va - J %*% V %*% J) / sqrt(outer(diag(Va), diag(Va)))), digits = 2, format = "e"), "\n")
  }
  limPos("shape", a, sqrt(V[1, 1])); limPos("scale", s, sqrt(V[2, 2]))
  q <- function(y) qgamma(0.10, exp(y[1]), scale = exp(y[2]))
  b10 <- q(x); gq <- gradiente(q, x); se <- sqrt(drop(t(gq) %*% V %*% gq))
  cat("B10", g12(b10), "bounds", g12(b10 * exp(-zc * se / b10)), g12(b10 * exp(zc * se / b10)), "(se", g12(se), ")\n")
  for (tt in ts) {
    u <- function(y) log(-pgamma(tt, exp(y[1]), scale = exp(y[2]), lower.tail = FALSE, log.p = TRUE))
    S <- pgamma(tt, a, scale = s, lower.tail = FALSE)
    gu <- gradiente(u, x); seu <- sqrt(drop(t(gu) %*% V %*% gu))
    gs <- gradiente(function(y) pgamma(tt, exp(y[1]), scale = exp(y[2]), lower.tail = FALSE), x)
    cat("survival at", g12(tt), ":", g12(S), "bounds", g12(exp(-exp(u(x) + zc * seu))), g12(exp(-exp(u(x) - zc * seu))),
        "(u = ln(-ln S)", g12(u(x)), "se u", g12(seu), "; se S", g12(sqrt(drop(t(gs) %*% V %*% gs))), ")\n")
  }
  list(ll = ll, k = 2, cr = cr)
}

# ---- thresholds -------------------------------------------------------------------------------
perfilLS <- function(d, fam, gam) {
  f <- tryCatch(survregLS(d, fam, gam), error = function(e) NULL, warning = function(w) NULL)
  if (is.null(f)) return(c(ll = NA, mu = NA, sigma = NA))
  c(ll = f$loglik[2], mu = unname(coef(f)), sigma = f$scale)
}
grade <- function(T) {
  sort(unique(c(seq(0, T, length.out = 401)[-401], T - T * 10^-(seq(2.5, 12, by = 0.5)))))
}
mostrados <- function(T) c(seq(0, T, length.out = 21)[-21], T - T * 10^-(3:12))

ajusteLimiar <- function(set, nome, d, ts, l2) {
  base <- sub("3$", "", nome)
  fam <- familiasLS[[base]]; P <- padroes[[fam$p]]
  cabecalho(set, nome, d)
  n <- sum(d$w); T <- menorFalha(d)
  cat("smallest failure T", g12(T), "\n")
  g <- grade(T)
  pf <- t(sapply(g, function(x) perfilLS(d, fam, x)))
  mostra <- mostrados(T)
  for (x in mostra) {
    i <- which.min(abs(g - x))
    cat("profile gamma", g12(g[i]), "T - gamma", g12(T - g[i]), "loglik", g12(pf[i, "ll"]), "sigma", g12(pf[i, "sigma"]), "\n")
  }
  v <- pf[, "ll"]
  prof <- function(x) perfilLS(d, fam, x)["ll"]
  maxs <- c()
  for (i in 2:(length(g) - 1))
    if (isTRUE(v[i] >= v[i - 1] && v[i] >= v[i + 1] && v[i] > min(v[i - 1], v[i + 1]))) {
      o <- optimize(prof, g[c(i - 1, i + 1)], maximum = TRUE, tol = 1e-10 * T)
      maxs <- rbind(maxs, c(o$maximum, o$objective))
    }
  zero <- isTRUE(v[1] > v[2])
  sobe <- isTRUE(all(diff(tail(v, 8)) > 0))
  cat("grid-local interior maxima:", if (is.null(maxs)) "none" else paste(g12(maxs[, 1]), collapse = " "),
      "; decreasing from gamma = 0:", zero, "; rising over the last grid points towards T:", sobe, "\n")
  if (!is.null(maxs)) {
    j <- which.max(maxs[, 2]); gam <- maxs[j, 1]
    cat("status ok, threshold interior", if (sobe) "(a local maximum: the profile rises again towards T)" else "", "\n")
  } else if (zero) {
    gam <- 0
    cat("status ok, threshold zero (the fit equals the two-parameter one)\n")
  } else {
    cat("status no_fit, threshold smallest_failure: the profile rises without bound towards T, no interior maximum\n")
    i <- length(g)
    cat("at T - gamma =", g12(T - g[i]), ": loglik", g12(v[i]), "sigma", g12(pf[i, "sigma"]),
        if (fam$log && base != "lognormal") paste("(shape 1/sigma", g12(1 / pf[i, "sigma"]), ")") else "", "\n")
    return(NULL)
  }
  f <- survregLS(d, fam, gam)
  mu <- unname(coef(f)); sigma <- f$scale; ll <- f$loglik[2]
  if (base == "weibull") cat("parameters beta", g12(1 / sigma), "eta", g12(exp(mu)), "gamma", g12(gam), "\n")
  else cat("parameters mu", g12(mu), "sigma", g12(sigma), "gamma", g12(gam), "\n")
  cat("mu", g12(mu), "sigma", g12(sigma), "\n")
  cat("loglik written out", g12(llLS(d, fam, mu, sigma, gam)), "\n")
  cr <- linhaCriterios(ll, 3, n)
  st <- 2 * (ll - l2)
  cat("threshold test statistic", g12(st), "p_value", g12(pchisq(st, 1, lower.tail = FALSE)), "\n")
  if (gam == 0) {
    cat("(gamma at its bound 0: no covariance with gamma; the two-parameter fit's bounds apply)\n")
    return(list(ll = ll, k = 3, cr = cr))
  }
  th <- c(mu, log(sigma), gam)
  lf <- function(x) llLS(d, fam, x[1], exp(x[2]), x[3])
  esc <- c(1, 1, T)
  cat("check: gradient of the written-out log-likelihood there",
      g12(max(abs(gradiente(function(y) lf(th + y * esc), c(0, 0, 0), 1e-5) / esc))), "\n")
  H <- hessiana(function(y) lf(th + y * esc), c(0, 0, 0), h = 1e-4) / outer(esc, esc)
  V <- solve(-H)
  V3 <- solve(-hessiana(function(y) lf(th + y * esc), c(0, 0, 0), h = 3e-4) / outer(esc, esc))
  cat("check: covariance from steps three times larger, largest relative difference",
      formatC(max(abs(V3 - V) / sqrt(outer(diag(V), diag(V)))), digits = 2, format = "e"), "\n")
  matriz("(Intercept),Log(scale),gamma", V, c("(Intercept)", "Log(scale)", "gamma"))
  if (base == "weibull") {
    J <- rbind(c(0, -1 / sigma, 0), c(exp(mu), 0, 0), c(0, 0, 1))
    matriz("natural", J %*% V %*% t(J), c("beta", "eta", "gamma"))
    limPos("beta", 1 / sigma, sqrt(V[2, 2])); limPos("eta", exp(mu), sqrt(V[1, 1]))
  } else {
    J <- rbind(c(1, 0, 0), c(0, sigma, 0), c(0, 0, 1))
    matriz("natural", J %*% V %*% t(J), c("mu", "sigma", "gamma"))
    limLin("mu", mu, sqrt(V[1, 1])); limPos("sigma", sigma, sqrt(V[2, 2]))
  }
  limLin("gamma", gam, sqrt(V[3, 3]))
  w <- P$q(0.10)
  b10 <- gam + exp(mu + sigma * w)
  gb <- c(exp(mu + sigma * w), exp(mu + sigma * w) * sigma * w, 1)
  se <- sqrt(drop(t(gb) %*% V %*% gb))
  cat("B10", g12(b10), "bounds", g12(b10 * exp(-zc * se / b10)), g12(b10 * exp(zc * se / b10)), "(se", g12(se), ")\n")
  for (t in ts) {
    if (t <= gam) { cat("survival at", g12(t), ": 1 (below the threshold)\n"); next }
    z <- (log(t - gam) - mu) / sigma
    gz <- c(-1 / sigma, -z, -1 / (sigma * (t - gam)))
    survZ(t, z, sqrt(drop(t(gz) %*% V %*% gz)), P$S(z), P)
  }
  list(ll = ll, k = 3, cr = cr)
}

# exponential2: gamma = the smallest failure where that failure is exact, lambda given it.
ajusteExp2 <- function(set, d, ts, l1) {
  cabecalho(set, "exponential2", d)
  n <- sum(d$w); T <- menorFalha(d); k <- tipos(d)
  cat("smallest failure T", g12(T), "\n")
  r <- sum(d$w[!k$su])
  if (all(k$ex | k$su)) {
    gam <- T
    soma <- sum(d$w * pmax(d$l - gam, 0))
    lam <- r / soma
    ll <- r * log(lam) - lam * soma
    cat("status ok, threshold smallest_failure: gamma = T, lambda = r / sum w (t - T)+ =", g12(r), "/", g12(soma), "\n")
    cat("loglik written out (closed form r ln lambda - r)", g12(r * log(lam) - r), "\n")
    prof <- function(x) { s <- sum(d$w * pmax(d$l - x, 0)); r * log(r / s) - r }
    cat("profile (closed form) at gamma = 0, T/2, T - T 1e-6, T:", g12(prof(0)), g12(prof(T / 2)), g12(prof(T - T * 1e-6)),
        g12(prof(T)), "\n")
    vl <- lam^2 / r  # observed information r / lambda^2 with gamma held at T
  } else {
    fam <- familiasLS$exponential
    # Where survreg does not converge (close to T), a one-dimensional optimize() over mu instead.
    prof <- function(x) {
      v <- tryCatch(survregLS(d, fam, x)$loglik[2], error = function(e) NA, warning = function(w) NA)
      if (!is.na(v)) return(v)
      optimize(function(m) llLS(d, familiasLS$weibull, m, 1, x), log(T) + c(-40, 40), maximum = TRUE, tol = 1e-12)$objective
    }
    g <- grade(T); v <- sapply(g, prof)
    for (x in mostrados(T)) { i <- which.min(abs(g - x)); cat("profile gamma", g12(g[i]), "loglik", g12(v[i]), "\n") }
    i <- which.max(v)
    if (i == 1) gam <- 0
    else gam <- optimize(prof, g[c(i - 1, min(i + 1, length(g)))], maximum = TRUE, tol = 1e-10 * T)$maximum
    f <- survregLS(d, fam, gam)
    lam <- exp(-coef(f)[[1]]); ll <- f$loglik[2]
    cat("status ok, the smallest failure is not exact (the likelihood vanishes at gamma = T): gamma from the profile,",
        if (gam == 0) "at 0" else "interior", "\n")
    cat("loglik written out", g12(llLS(d, familiasLS$weibull, -log(lam), 1, gam)), "\n")
    vl <- lam^2 * vcov(f)[1, 1]
  }
  cat("parameters lambda", g12(lam), "gamma", g12(gam), "\n")
  cat("mu", g12(-log(lam)), "sigma 1 (of ln(t - gamma))\n")
  cr <- linhaCriterios(ll, 2, n)
  st <- 2 * (ll - l1)
  cat("threshold test statistic", g12(st), "p_value", g12(pchisq(st, 1, lower.tail = FALSE)), "\n")
  cat("cov natural lambda,lambda", g12(vl), "(gamma held fixed)\n")
  limPos("lambda", lam, sqrt(vl) / lam)
  b10 <- gam - log(0.9) / lam; se <- -log(0.9) / lam * sqrt(vl) / lam
  cat("B10", g12(b10), "bounds", g12(b10 * exp(-zc * se / b10)), g12(b10 * exp(zc * se / b10)), "(se", g12(se), ")\n")
  for (t in ts) {
    if (t <= gam) { cat("survival at", g12(t), ": 1 (below the threshold)\n"); next }
    z <- log(lam * (t - gam))
    survZ(t, z, sqrt(vl) / lam, exp(-lam * (t - gam)), padroes$sev)
  }
  list(ll = ll, k = 2, cr = cr)
}

# ---- every set --------------------------------------------------------------------------------
for (set in names(conjuntos)) {
  d <- conjuntos[[set]]; ts <- tempos[[set]]
  cat(sprintf("\n== set %s (rows %d, units %s, failed %s)\n", set, nrow(d), g12(sum(d$w)),
              g12(sum(d$w[!is.na(d$r)]))))
  res <- list()
  for (nome in nomes) {
    res[[nome]] <- switch(nome,
      weibull3 = , lognormal3 = , loglogistic3 = ajusteLimiar(set, nome, d, ts, res[[sub("3$", "", nome)]]$ll),
      exponential2 = ajusteExp2(set, d, ts, res$exponential$ll),
      gamma = ajusteGama(set, d, ts),
      ajusteLS(set, nome, d, ts))
  }
  ok <- res[!sapply(res, is.null)]
  for (crit in c("aicc", "bic")) {
    v <- sapply(ok, function(x) x$cr[[crit]])
    o <- order(v)
    cat("ranking", crit, "of set", set, ":", paste(names(v)[o], g12(v[o]), collapse = ", "), "\n")
  }
  semAjuste <- setdiff(nomes, names(ok))
  if (length(semAjuste)) cat("no fit in set", set, ":", paste(semAjuste, collapse = " "), "\n")
}
