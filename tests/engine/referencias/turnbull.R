# Independent references for Turnbull's estimate (turnbull_test.cpp) on the data sets of campo.R
# (campo_dados.txt): R survival's survfit on Surv(l, r, type = "interval2") with weights, and the
# converged nonparametric estimate by means that share nothing with an EM over intervals:
# - genfan (exact and suspended only): the Kaplan-Meier estimate, survfit(Surv(hours, status));
# - cracks (every unit's window one readout interval, none overlapping): the fraction of units
#   found cracked at each readout;
# - turbine (current status: each wheel seen once): F at the inspection times is the isotonic
#   regression of the fraction found cracked, weighted by the wheels inspected (pool adjacent
#   violators, below);
# - fourkinds: a plain self-consistency iteration run to a change below 1e-15, with the
#   optimality condition (d_j / W <= 1, = 1 where the mass is positive) printed.
# survfit's Turnbull iteration (survfitTurnbull) stops once a step moves the estimate by less
# than the constant 5e-5 written in it, which leaves it up to 3e-4 off the converged estimate on
# the turbine wheels; the session below runs it also with that constant lowered to 1e-14 (the
# function's own text, edited), "survfit converged". On data with no left- or interval-censored
# row (genfan) survfitTurnbull spreads one phantom unit of weight over the failure times (its
# `lwt <- 1`), so there it is not the Kaplan-Meier estimate; both are printed.
# Run: Rscript turnbull.R > turnbull.saida.txt   (R 4.2.2, survival 3.5-3)
suppressPackageStartupMessages(library(survival))
g <- function(x) formatC(x, digits = 12, format = "g")
d <- read.table("campo_dados.txt", col.names = c("set", "l", "r", "w"))
conj <- function(s) { x <- d[d$set == s, ]; x$l <- suppressWarnings(as.numeric(x$l)); x$r <- suppressWarnings(as.numeric(x$r)); x }

original <- survival:::survfitTurnbull
texto <- deparse(original)
linha <- grep("while (eps > 5e-05)", texto, fixed = TRUE)
stopifnot(length(linha) == 1)
texto[linha] <- sub("5e-05", "1e-14", texto[linha], fixed = TRUE)
convergido <- eval(parse(text = texto))
environment(convergido) <- asNamespace("survival")
mostra_survfit <- function(x) {
  f <- survfit(Surv(l, r, type = "interval2") ~ 1, weights = w, data = x)
  cat("survfit time", g(f$time), "\n")
  cat("survfit surv", g(f$surv), "\n")
  assignInNamespace("survfitTurnbull", convergido, "survival")
  f <- survfit(Surv(l, r, type = "interval2") ~ 1, weights = w, data = x)
  assignInNamespace("survfitTurnbull", original, "survival")
  cat("survfit converged time", g(f$time), "\n")
  cat("survfit converged surv", g(f$surv), "\n")
}

cat("== genfan\n")
x <- conj("genfan"); mostra_survfit(x)
km <- survfit(Surv(hours, status) ~ 1, genfan)
cat("Kaplan-Meier at failure times", g(km$time[km$n.event > 0]), "\n")
cat("Kaplan-Meier S", g(km$surv[km$n.event > 0]), "\n")

cat("== cracks\n")
x <- conj("cracks"); mostra_survfit(x)
cat("readouts", g(cracks$days), "\n")
cat("S = 1 - cumulative cracked / 167", g(1 - cumsum(cracks$fail) / 167), "\n")

cat("== turbine\n")
x <- conj("turbine"); mostra_survfit(x)
pava <- function(y, w) {  # weighted isotonic (non-decreasing) regression
  blocos <- lapply(seq_along(y), function(i) list(v = y[i], w = w[i], n = 1))
  i <- 1
  while (i < length(blocos)) {
    if (blocos[[i]]$v > blocos[[i + 1]]$v) {
      a <- blocos[[i]]; b <- blocos[[i + 1]]
      blocos[[i]] <- list(v = (a$v * a$w + b$v * b$w) / (a$w + b$w), w = a$w + b$w, n = a$n + b$n)
      blocos[[i + 1]] <- NULL
      i <- max(i - 1, 1)
    } else i <- i + 1
  }
  unlist(lapply(blocos, function(b) rep(b$v, b$n)))
}
Fi <- pava(turbine$failed / turbine$inspected, turbine$inspected)
cat("inspections", g(turbine$hours), "\n")
cat("S = 1 - isotonic F", g(1 - Fi), "\n")

cat("== fourkinds\n")
x <- conj("fourkinds"); mostra_survfit(x)
L <- ifelse(is.na(x$l), 0, x$l); R <- ifelse(is.na(x$r), Inf, x$r)
ex <- !is.na(x$l) & !is.na(x$r) & x$l == x$r
# Ends at one value: an exact failure's left end (just below), then closed right ends, then open
# left ends; an innermost interval is a left end followed at once by a right end.
pts <- rbind(data.frame(v = L, k = ifelse(ex, 0, 2)), data.frame(v = R, k = 1))
pts <- pts[order(pts$v, pts$k), ]
n <- nrow(pts)
inner <- which(pts$k[-n] != 1 & pts$k[-1] == 1)
q <- pts$v[inner]; p <- pts$v[inner + 1]; ponto <- pts$k[inner] == 0
cobre <- function(i, j) if (ex[i]) ponto[j] && q[j] == L[i] else (if (ponto[j]) L[i] < q[j] else L[i] <= q[j]) && p[j] <= R[i]
A <- outer(seq_len(nrow(x)), seq_along(q), Vectorize(cobre)) * 1
s <- rep(1 / length(q), length(q)); W <- sum(x$w)
for (it in 1:100000) {
  s2 <- s * as.vector(t(A) %*% (x$w / as.vector(A %*% s))) / W
  if (max(abs(s2 - s)) < 1e-15) { s <- s2; break }
  s <- s2
}
dj <- as.vector(t(A) %*% (x$w / as.vector(A %*% s))) / W
cat("innermost", paste0("(", g(q), ", ", g(p), "]"), "\n")
cat("mass", g(s), "\n")
cat("S", g(1 - cumsum(s)), "\n")
cat("d_j / W", g(dj), "\n")
cat("loglik", g(sum(x$w * log(as.vector(A %*% s)))), "\n")

cat("== fleet\n")
mostra_survfit(conj("fleet"))
