# Independent references for two studies compared (comparacao_test.cpp): survreg fits of each
# study, of both pooled, and with a group factor (one scale, so one shape, and an intercept each:
# the common-shape model); likelihood-ratio statistics with pchisq.
# Run: Rscript comparacao.R > comparacao.saida.txt   (R 4.2.2, survival 3.5-3)
# Data: R survival's imotor (motor insulation, Nelson) at 170, 190 and 220 degrees, ten motors
# each, censored; and cracks (campo.R) against a second, hypothetical batch inspected at the same
# times with fewer parts found cracked (2, 8, 7, 10, 9, 3, 4, 9 of 167).
suppressPackageStartupMessages(library(survival))
g <- function(x) formatC(x, digits = 12, format = "g")
ctl <- survreg.control(rel.tolerance = 1e-12, toler.chol = 1e-15, maxiter = 1000)
ajusta <- function(d) survreg(Surv(l, r, type = "interval2") ~ 1, weights = w, data = d, dist = "weibull", control = ctl)
compara <- function(nome, A, B) {
  cat("==", nome, "\n")
  fa <- ajusta(A); fb <- ajusta(B); fp <- ajusta(rbind(A, B))
  ab <- rbind(cbind(A, grupo = "A"), cbind(B, grupo = "B"))
  fc <- survreg(Surv(l, r, type = "interval2") ~ factor(grupo), weights = w, data = ab, dist = "weibull", control = ctl)
  for (p in list(list("A", fa), list("B", fb), list("pooled", fp)))
    cat(p[[1]], "beta", g(1 / p[[2]]$scale), "eta", g(exp(coef(p[[2]]))), "loglik", g(p[[2]]$loglik[2]), "\n")
  cat("common beta", g(1 / fc$scale), "eta A", g(exp(coef(fc)[1])), "eta B", g(exp(sum(coef(fc)))), "loglik", g(fc$loglik[2]), "\n")
  s1 <- 2 * (fa$loglik[2] + fb$loglik[2] - fp$loglik[2])
  s2 <- 2 * (fa$loglik[2] + fb$loglik[2] - fc$loglik[2])
  cat("one population statistic", g(s1), "p", g(pchisq(s1, 2, lower.tail = FALSE)), "\n")
  cat("common shape statistic", g(s2), "p", g(pchisq(s2, 1, lower.tail = FALSE)), "\n")
}
motor <- function(temp) { x <- imotor[imotor$temp == temp, ]; data.frame(l = x$time, r = ifelse(x$status == 1, x$time, NA), w = 1) }
compara("imotor 190 against 220", motor(190), motor(220))
compara("imotor 170 against 190", motor(170), motor(190))
print(rbind(cbind(temp = 170, motor(170)), cbind(temp = 190, motor(190)), cbind(temp = 220, motor(220))), row.names = FALSE)
cr <- cracks
lote <- function(fails) rbind(data.frame(l = c(NA, cr$days[-nrow(cr)]), r = cr$days, w = fails),
                              data.frame(l = max(cr$days), r = NA, w = 167 - sum(fails)))
novo <- c(2, 8, 7, 10, 9, 3, 4, 9)
compara("cracks against a second batch", lote(cr$fail), lote(novo))
