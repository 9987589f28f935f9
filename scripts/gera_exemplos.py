#!/usr/bin/env python3
# Writes the example studies in examples/ from seeded Weibull draws, in the study-file format
# the program itself writes (CR LF lines, printed number form, 10-column time cells).
"""Usage: scripts/gera_exemplos.py [output folder, default examples/]

Every draw comes from random.Random(seed), so running this again gives the same files. The
seeds were picked among the first few so that each sample resembles the population it was
drawn from (a shape estimate near the one drawn) and the bathtub sample splits into its three
periods under the stored Pearson threshold.
"""
import os
import random
import sys

COR_FUNDO = "-2147483643 "  # the system window colour, as a new study has it
CORES = [COR_FUNDO, " 0 ", " 255 ", " 65535 "]


def numero(v):
    """A number in the printed form: sign position, the number, one trailing blank."""
    texto = f"{v:g}"
    return texto + " " if v < 0 else " " + texto + " "


def tempo(t):
    """A time as a user types it: whole hours from 100 on, one or two decimals below."""
    if t >= 100:
        return f"{t:.0f}"
    if t >= 10:
        return f"{t:.1f}"
    return f"{max(t, 0.01):.2f}"


def escreve_estudo(caminho, titulo, unidade, garantia, vida, amostra, linhas, metodo, limite):
    """A calculated study: reopening it recalculates silently with method and threshold."""
    assert len(linhas) <= amostra
    saida = [titulo, numero(0), unidade, numero(garantia), numero(vida), numero(amostra)]
    for t, rotulo in linhas:
        celula = tempo(t)
        assert len(celula) <= 10
        saida.append(celula.ljust(10) + rotulo)
    saida += [" " * 10] * (amostra - len(linhas))  # units counted but not listed
    saida += CORES
    saida += ["Y", metodo, numero(limite), "N"]
    with open(caminho, "w", encoding="utf-8", newline="") as f:
        f.write("\r\n".join(saida) + "\r\n")


def rolamentos(r):
    """20 bearings on a rig, shape 2 and scale 1500 h; the test stops at 2000 h and a few
    units are taken off early for reasons that are not bearing failures."""
    linhas = []
    for _ in range(20):
        vida = r.weibullvariate(1500, 2.0)
        retirada = r.uniform(300, 2000) if r.random() < 0.2 else 2000.0
        linhas.append((vida, "") if vida < retirada else (retirada, "SUSP"))
    return sorted(linhas)


def banheira(r):
    """48 power supplies, each failing at the first of three competing causes: weak parts
    (shape 0.5), random overstress (shape 1) and capacitor wear-out (shape 4)."""
    vidas = [min(r.weibullvariate(24000, 0.5), r.weibullvariate(12000, 1.0), r.weibullvariate(6000, 4.0))
             for _ in range(48)]
    return [(t, "") for t in sorted(vidas)]


def frota(r):
    """150 pumps installed together, shape 1.3 and scale 40000 h, seen after 8000 h: the
    failures so far and the few pumps taken out of service; the rest are still running."""
    linhas = []
    for _ in range(150):
        vida = r.weibullvariate(40000, 1.3)
        if r.random() < 0.015:
            retirada = r.uniform(1000, 8000)
            if retirada < vida:
                linhas.append((retirada, "SUSP"))
                continue
        if vida < 8000:
            linhas.append((vida, ""))
    return sorted(linhas)


def main():
    pasta = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "examples")
    escreve_estudo(os.path.join(pasta, "bearing_rig.orv"),
                   "Ball bearings 6205, rig test", "h", 500, 1000, 20,
                   rolamentos(random.Random(2)), "E", -1)
    escreve_estudo(os.path.join(pasta, "power_supplies.orv"),
                   "Power supplies PSU-48, life test", "h", 100, 4000, 48,
                   banheira(random.Random(14)), "G", 95)
    escreve_estudo(os.path.join(pasta, "pump_fleet.orv"),
                   "Cooling pumps in service, 8000 h", "h", 8760, 20000, 150,
                   frota(random.Random(4)), "G", -1)


if __name__ == "__main__":
    main()
