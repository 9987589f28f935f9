# Independent reference values for fits that need no rank line, and for likelihood-ratio intervals
# open on one side (analise_test.cpp, nucleo_verossimilhanca_test.cpp, detalhes_test.cpp).
# Run: Rscript sem_reta.R > sem_reta.saida.txt   (R 4.2.2, survival 3.5-3; r-base-core, r-cran-survival)
#
# Nothing here shares code with the program: fits are survival::survreg (Weibull) with
# weights = quantity on Surv(l, r, type = "interval2") (exact l = r, suspension r = NA,
# left-censored l = NA); likelihood-ratio bounds are uniroot on 2 (lmax - profile) = qchisq(c, 1),
# the beta profile from survreg with the scale held fixed.
suppressPackageStartupMessages(library(survival))
g12 <- function(x) formatC(x, digits = 12, format = "g")
ctl <- survreg.control(rel.tolerance = 1e-13, toler.chol = 1e-15, maxiter = 1000)
ajuste <- function(d) survreg(Surv(l, r, type = "interval2") ~ 1, weights = w, data = d, dist = "weibull", control = ctl)

# Data whose median-rank line cannot be drawn, but whose likelihood has an interior maximum:
# - one time: three failures at 100 h, suspensions at 50, 150, 200 and 250 h (on both sides);
# - one row: one row of 5 failures at 200 h, 2 units suspended at 100 h and 10 at 300 h;
# - 24 million: a complete sample of 24,000,000 units in four rows of 6,000,000 failures at 100,
#   200, 300 and 400 h (the last unit's median rank (N - 0.3) / (N + 0.4) is 1 in single precision).
sem_reta <- list(
  "one time" = data.frame(l = c(100, 50, 150, 200, 250), r = c(100, NA, NA, NA, NA), w = c(3, 1, 1, 1, 1)),
  "one row" = data.frame(l = c(200, 100, 300), r = c(200, NA, NA), w = c(5, 2, 10)),
  "24 million" = data.frame(l = c(100, 200, 300, 400), r = c(100, 200, 300, 400), w = rep(6e6, 4)))
for (nome in names(sem_reta)) {
  f <- ajuste(sem_reta[[nome]])
  cat(sprintf("%-10s beta %s eta %s loglik %s\n", nome, g12(1 / f$scale), g12(exp(unname(coef(f)))), g12(f$loglik[2])))
}
N <- 24e6
cat("last median rank of", N, "units in single precision:",
    readBin(writeBin((N - 0.3) / (N + 0.4), raw(), size = 4), "double", size = 4), "\n")

# Current-status data (each unit inspected once): 1 of 5 units found failed at 100 h, 3 of 5 at
# 200 h. At 99 % the profile over beta falls to the level above the estimate only: below it, the
# likelihood tends (beta -> 0 with beta ln eta held) to that of one failed fraction at every
# time, the binomial supremum with p = 4 / 10, which stays above the level. The profile over eta
# tends, for any eta, to the likelihood of F = 1 - exp(-1) at every time as beta -> 0, also above
# the level: no eta bound on either side.
cs <- data.frame(l = c(NA, 100, NA, 200), r = c(100, NA, 200, NA), w = c(1, 4, 3, 2))
f <- ajuste(cs)
beta <- 1 / f$scale; lmax <- f$loglik[2]
cat("current status beta", g12(beta), "eta", g12(exp(unname(coef(f)))), "loglik", g12(lmax), "\n")
perfilBeta <- function(lb) suppressWarnings(survreg(Surv(l, r, type = "interval2") ~ 1, weights = w, data = cs,
                                                    dist = "weibull", scale = exp(-lb), control = ctl))$loglik[2]
for (c in c(0.90, 0.99)) {
  alvo <- lmax - qchisq(c, 1) / 2
  superior <- exp(uniroot(function(x) perfilBeta(x) - alvo, log(beta) + c(0, 5), tol = 1e-13)$root)
  p <- 4 / 10
  limite0 <- 4 * log(p) + 6 * log(1 - p)
  limiteEta <- 4 * log(1 - exp(-1)) + 6 * log(exp(-1))
  cat("level", c, "target", g12(alvo), "lr beta upper", g12(superior), "beta -> 0 limit", g12(limite0),
      "(above:", limite0 > alvo, ") eta profile limit", g12(limiteEta), "(above:", limiteEta > alvo, ")\n")
}

# Failures that give no interior maximum or one beyond the run's range, for the messages:
# - three failures at 1000, 1001 and 1002 h: a shape far above 30 (survreg's estimate).
f <- ajuste(data.frame(l = c(1000, 1001, 1002), r = c(1000, 1001, 1002), w = 1))
cat("1000, 1001, 1002: beta", g12(1 / f$scale), "\n")
