# Independent references for ranks with quantities (postos_quantidades_test.cpp).
# Run: Rscript postos.R > postos.saida.txt   (R 4.2.2)
# Johnson's adjusted order numbers in the textbook reverse-rank form, one unit at a time over the
# units listed one per row, failures before suspensions at equal times (as in valores.R):
# O_j = (rr x O_(j-1) + N + 1) / (rr + 1), rr = N - j + 1 for the unit at position j; Benard's
# rank (O - 0.3) / (N + 0.4). The program instead walks the grouped rows.
suppressPackageStartupMessages(library(survival))
g <- function(x) formatC(x, digits = 15, format = "g")

ordens <- function(t, falha, N) {
  o <- order(t, !falha)
  falha <- falha[o]
  ant <- 0; res <- c()
  for (j in seq_along(falha)) {
    if (!falha[j]) next
    rr <- N - j + 1
    ant <- (rr * ant + N + 1) / (rr + 1)
    res <- c(res, ant)
  }
  res
}

cat("== genfan (70 fans, N 70): order numbers and Benard's ranks of the 12 failures in time order\n")
o <- ordens(genfan$hours, genfan$status == 1, 70)
cat("orders", g(o), "\n")
cat("Benard", g((o - 0.3) / 70.4), "\n")

cat("== pumps: grouped rows (time, state, quantity) below, N 6000 (units beyond the rows run on)\n")
linhas <- data.frame(t = c(100, 100, 250, 250, 400, 700, 700, 900, 1200, 1500),
                     f = c(TRUE, FALSE, TRUE, TRUE, FALSE, TRUE, FALSE, TRUE, FALSE, TRUE),
                     q = c(3, 500, 2, 4, 1200, 7, 800, 1, 2000, 5))
print(linhas, row.names = FALSE)
o <- ordens(rep(linhas$t, linhas$q), rep(linhas$f, linhas$q), 6000)
cat("orders", g(o), "\n")

cat("== 5 % and 95 % ranks: qbeta(c(0.05, 0.95), O, N - O + 1)\n")
for (on in list(c(1, 10), c(2.25, 5), c(7.5, 70), c(3, 1e9), c(5e8, 1e9), c(1e9, 1e9), c(1, 1))) {
  cat("O", g(on[1]), "N", g(on[2]), ":", g(qbeta(0.05, on[1], on[2] - on[1] + 1)), g(qbeta(0.95, on[1], on[2] - on[1] + 1)), "\n")
}
