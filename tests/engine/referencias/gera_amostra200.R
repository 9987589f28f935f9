# Writes amostra200.txt, the 200-unit sample of the analysis-details tests: Weibull lives
# (shape 1.7, scale 100000) under random censoring (uniform on 0..300000), rounded up to whole
# units so every time is exact in single precision. One line per unit: time, then F or S.
# Run once: Rscript gera_amostra200.R (the file is kept in the repository).
set.seed(20240611)
vida <- rweibull(200, shape = 1.7, scale = 100000)
censura <- runif(200, 0, 300000)
tempo <- ceiling(pmin(vida, censura))
estado <- ifelse(vida <= censura, "F", "S")
writeLines(sprintf("%d %s", tempo, estado), "amostra200.txt")
