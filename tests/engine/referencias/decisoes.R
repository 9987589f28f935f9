# Independent references for Weibayes and the demonstration test plans (decisoes_test.cpp).
# Run: Rscript decisoes.R > decisoes.saida.txt   (R 4.2.2)
# Weibayes: eta = (sum q t^beta / r)^(1/beta), r = 1 when no unit failed; the one-sided lower bound
# eta_L = (2 sum q t^beta / qchisq(C, 2r + 2))^(1/beta) with the r counted; B-lives
# eta (-log(1 - p))^(1/beta) and the same from eta_L. Plans: the smallest n with
# pbinom(K, n, p) <= 1 - C, p = 1 - R^((X/T)^beta), found by stepping n (not by the closed form);
# the test time for n units by uniroot on pbinom(K, n, p(X)) = 1 - C.
g <- function(x) formatC(x, digits = 15, format = "g")

weibayes <- function(nome, t, q, falha, beta, C, ps = c(1, 5, 10, 50)) {
  r <- sum(q[falha]); S <- sum(q * t^beta)
  eta <- (S / max(r, 1))^(1 / beta)
  etaL <- (2 * S / qchisq(C, 2 * r + 2))^(1 / beta)
  cat("== weibayes", nome, ": r", r, "beta", g(beta), "C", g(C), "qchisq", g(qchisq(C, 2 * r + 2)), "\n")
  cat("eta", g(eta), "eta_L", g(etaL), "\n")
  for (p in ps) cat("B", g(p), g(eta * (-log(1 - p / 100))^(1 / beta)), g(etaL * (-log(1 - p / 100))^(1 / beta)), "\n")
}
# A redesigned part: eight units, none failed, five of them at 40,000 h.
weibayes("no failure", c(40000, 35000, 30000, 20000), c(5, 1, 1, 1), rep(FALSE, 4), 2, 0.90)
# The same at C = 1 - exp(-1): eta_L is eta itself.
weibayes("no failure at 63.2 %", c(40000, 35000, 30000, 20000), c(5, 1, 1, 1), rep(FALSE, 4), 2, 1 - exp(-1))
# Two failures among a fleet with quantities.
weibayes("two failures", c(12000, 30000, 25000, 50000), c(1, 1, 30, 12), c(TRUE, TRUE, FALSE, FALSE), 1.5, 0.95, c(1, 10, 50))

plano_n <- function(beta, R, T, C, X, K) {
  p <- 1 - R^((X / T)^beta)
  n <- K + 1
  while (pbinom(K, n, p) > 1 - C) n <- n + 1
  cat("== units: beta", g(beta), "R", g(R), "T", g(T), "C", g(C), "X", g(X), "K", K, ": n", n,
      "(pbinom at n - 1:", g(pbinom(K, n - 1, p)), "at n:", g(pbinom(K, n, p)), ")\n")
}
plano_n(1.5, 0.90, 100, 0.95, 48, 0)     # the issue's first anchor: 86
plano_n(1.5, 0.999, 100, 0.95, 100, 0)   # the second: 2995
plano_n(1.5, 0.90, 100, 0.95, 48, 1)
plano_n(1.5, 0.90, 100, 0.95, 48, 3)
plano_n(2, 0.99, 1000, 0.90, 1500, 2)

plano_x <- function(beta, R, T, C, n, K) {
  f <- function(lx) pbinom(K, n, 1 - R^((exp(lx) / T)^beta)) - (1 - C)
  x <- exp(uniroot(f, c(log(T) - 20, log(T) + 20), tol = 1e-14)$root)
  cat("== test time: beta", g(beta), "R", g(R), "T", g(T), "C", g(C), "n", n, "K", K, ": X", g(x), "\n")
}
plano_x(1.5, 0.90, 100, 0.95, 86, 0)
plano_x(1.5, 0.90, 100, 0.95, 20, 0)
plano_x(1.5, 0.90, 100, 0.95, 20, 2)
plano_x(2, 0.99, 1000, 0.90, 50, 5)
