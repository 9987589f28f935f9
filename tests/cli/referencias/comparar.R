# Independent references for orvanta-cli compare on two stored example studies (cli/plano_comparar_test.cpp):
# each study's listed rows (failures, and suspensions marked SUSP) with the units of the sample size
# not listed suspended at the largest listed time, both minimum lives 0; survreg fits of each, of
# both pooled and with a group factor (one shape, a scale each), likelihood-ratio statistics with
# pchisq, and the verdict at 90 % as the tool words it.
# Run from this folder: Rscript comparar.R > comparar.saida.txt   (R 4.2.2, survival 3.5-3)
suppressPackageStartupMessages(library(survival))
g <- function(x) formatC(x, digits = 12, format = "g")
ctl <- survreg.control(rel.tolerance = 1e-12, toler.chol = 1e-15, maxiter = 1000)

# A study file: line 6 the sample size, then one grid row a line (time, blanks, optional SUSP) up
# to the first line that is not a positive time.
estudo <- function(arquivo) {
  l <- sub("\r$", "", readLines(arquivo, warn = FALSE))
  n <- as.numeric(l[6])
  linhas <- l[-(1:6)]
  fim <- which(!grepl("^[0-9.]+ *(SUSP)? *$", linhas))[1] - 1
  linhas <- linhas[seq_len(fim)]
  t <- as.numeric(sub(" .*", "", linhas))
  falha <- !grepl("SUSP", linhas)
  d <- data.frame(t = t, s = as.integer(falha), w = 1)
  if (n > nrow(d)) d <- rbind(d, data.frame(t = max(t), s = 0L, w = n - nrow(d)))
  d
}
ajusta <- function(d) survreg(Surv(t, s) ~ 1, weights = w, data = d, dist = "weibull", control = ctl)

A <- estudo("../../../examples/bearing_rig.orv")
B <- estudo("../../../examples/pump_fleet.orv")
cat("A rows", nrow(A), "units", sum(A$w), "failures", sum(A$w[A$s == 1]), "\n")
cat("B rows", nrow(B), "units", sum(B$w), "failures", sum(B$w[B$s == 1]), "\n")
fa <- ajusta(A); fb <- ajusta(B); fp <- ajusta(rbind(A, B))
ab <- rbind(cbind(A, grupo = "A"), cbind(B, grupo = "B"))
fc <- survreg(Surv(t, s) ~ factor(grupo), weights = w, data = ab, dist = "weibull", control = ctl)
for (p in list(list("A", fa), list("B", fb), list("pooled", fp)))
  cat(p[[1]], "beta", g(1 / p[[2]]$scale), "eta", g(exp(coef(p[[2]]))), "loglik", g(p[[2]]$loglik[2]), "\n")
cat("common beta", g(1 / fc$scale), "eta A", g(exp(coef(fc)[1])), "eta B", g(exp(sum(coef(fc)))), "loglik", g(fc$loglik[2]), "\n")
s2 <- 2 * (fa$loglik[2] + fb$loglik[2] - fp$loglik[2])
s1 <- 2 * (fa$loglik[2] + fb$loglik[2] - fc$loglik[2])
p2 <- pchisq(s2, 2, lower.tail = FALSE); p1 <- pchisq(s1, 1, lower.tail = FALSE)
cat("one population statistic", g(s2), "p", g(p2), "\n")
cat("common shape statistic", g(s1), "p", g(p1), "\n")
cat("verdict at 0.9:", if (p2 >= 0.1) "one population" else if (p1 >= 0.1) "characteristic lives differ" else "shapes differ", "\n")
