# Maximum-likelihood fits of the example studies (examples/*.orv) and the report test's study
# (tests/print/dados/ventiladores.orv), all failures as one population, for exemplos_test.cpp.
# Run: Rscript exemplos.R > exemplos.saida.txt   (R 4.2.2, survival 3.5-3)
# Each study is read as the program reads it: the header's sample size and minimum life, then the
# grid rows up to the colour lines, a "SUSP" label marking a suspension; times and the minimum
# life in single precision and t - minimum life rounded to single, units of the sample size not
# listed suspended at the largest listed time. survreg with a tight tolerance gives the estimate.
suppressPackageStartupMessages(library(survival))
f32 <- function(x) readBin(writeBin(as.double(x), raw(), size = 4), "double", size = 4, n = length(x))
g <- function(x) formatC(x, digits = 12, format = "g")

for (arquivo in c(Sys.glob("../../../examples/*.orv"), "../../print/dados/ventiladores.orv")) {
  l <- sub("\r$", "", readLines(arquivo, warn = FALSE))
  gama <- f32(as.numeric(l[2])); N <- as.integer(l[6])
  linhas <- l[7:length(l)]
  linhas <- linhas[seq_len(which(!grepl("^[0-9.]", linhas))[1] - 1)]
  t <- f32(as.numeric(sub(" .*", "", linhas)))
  falha <- !grepl("SUSP", toupper(linhas))
  x <- f32(t - gama)
  x <- c(x, rep(max(x), max(N - length(x), 0))); st <- c(as.numeric(falha), rep(0, max(N - length(t), 0)))
  fit <- survreg(Surv(x, st) ~ 1, dist = "weibull", control = survreg.control(rel.tolerance = 1e-13, maxiter = 200))
  cat(basename(arquivo), "beta", g(1 / fit$scale), "eta", g(exp(coef(fit))), "as floats", formatC(f32(1 / fit$scale), digits = 9, format = "g"),
      formatC(f32(exp(coef(fit))), digits = 9, format = "g"), "\n")
}
