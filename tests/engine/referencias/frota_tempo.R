# R's survreg on the fleet of bench/frota_bench.cpp, timed, to set beside the benchmark's figures.
# Run: Rscript frota_tempo.R > frota_tempo.saida.txt   (R 4.2.2, survival 3.5-3), on the same
# machine and in the same session as build/bin/orvanta_bench --benchmark_filter=Frota.
# The rows are built exactly as the benchmark builds them: 120 monthly cohorts of 8,334 units aged
# 1 to 120 months (730 h), expected failures per cohort and readout month under a Weibull of
# shape 1.3 and scale 262,800 h rounded half up, found at the readout (interval-censored, the first
# month left-censored), survivors suspended at the cohort's age.
suppressPackageStartupMessages(library(survival))
g <- function(x) formatC(x, digits = 12, format = "g")
mes <- 730; beta <- 1.3; eta <- 262800; n <- 8334
linhas <- list()
for (idade in 1:120) {
  m <- 1:idade
  k <- floor(n * (pweibull(m * mes, beta, eta) - pweibull((m - 1) * mes, beta, eta)) + 0.5)
  linhas[[length(linhas) + 1]] <- data.frame(l = ifelse(m == 1, NA, (m - 1) * mes), r = m * mes, w = k)[k > 0, ]
  linhas[[length(linhas) + 1]] <- data.frame(l = idade * mes, r = NA, w = n - sum(k))
}
d <- do.call(rbind, linhas)
cat("rows", nrow(d), "units", sum(d$w), "failed", sum(d$w[!is.na(d$r)]), "\n")
fit <- survreg(Surv(l, r, type = "interval2") ~ 1, weights = w, data = d, dist = "weibull")
cat("survreg beta", g(1 / fit$scale), "eta", g(exp(coef(fit))), "loglik", g(fit$loglik[2]), "iterations", fit$iter, "\n")
vezes <- 50
t <- system.time(for (i in seq_len(vezes)) survreg(Surv(l, r, type = "interval2") ~ 1, weights = w, data = d, dist = "weibull"))
cat("survreg fit:", g(1000 * t[["elapsed"]] / vezes), "ms elapsed,", g(1000 * (t[["user.self"]] + t[["sys.self"]]) / vezes), "ms CPU per fit (mean of", vezes, ")\n")
