# Independent checks of the number texts and float roundings that the engine tests compare with
# exactly (numeros_test.cpp, analise_test.cpp, estudo_test.cpp, confiabilidade_test.cpp).
# Run: python3 numeros.py   (Python 3, standard library only); its output is numeros.saida.txt.
#
# Exact rationals (fractions) stand in for the decimal texts, so nothing here goes through the
# C library's or the program's conversions.
import math
import struct
from fractions import Fraction


def f32_bits(x):
    return struct.unpack('<I', struct.pack('<f', x))[0]


def f32_from_bits(b):
    return struct.unpack('<f', struct.pack('<I', b))[0]


def nearest_f32(texto):
    """The float nearest to the exact decimal, ties to an even significand."""
    q = Fraction(texto)
    # The double nearest q, rounded to float, lies within one float step of the answer.
    c = f32_bits(float(q)) if q >= 0 else f32_bits(-float(-q))
    candidatos = [f32_from_bits(b) for b in (c - 1, c, c + 1) if 0 <= b < 0xFFFFFFFF]
    candidatos = [v for v in candidatos if math.isfinite(v)]
    melhor = min(candidatos, key=lambda v: (abs(Fraction(v) - q), f32_bits(v) & 1))
    return melhor


def double_then_f32(texto):
    return struct.unpack('<f', struct.pack('<f', float(texto)))[0]


print("== decimal texts: nearest float, and the same through a double first")
for t in ["12.5", "1500", "3.2", "1.234", "0.5", "-7", "1000", "200", "1", "-4.5", "3", "0.1",
          "99.658", "278.29", "1.3887", "1234.5678"]:
    a, b = nearest_f32(t), double_then_f32(t)
    print(f"{t:>10} nearest {a!r:>22} via double {b!r:>22} {'same' if a == b else 'DIFFERENT'}")

print("== hexadecimal and octal texts")
print("&HFF", 0xFF, " &O17", 0o17, " &H80000005 as signed 32 bits", 0x80000005 - 2**32,
      " &HFFFF as signed 16 bits", 0xFFFF - 2**16)

print("== general form, 7 significant digits (%.7G) of the float values")
for t in ["1.3887", "278.29", "100", "0.5", "12345678", "99.658", "1234.5678"]:
    v = nearest_f32(t)
    print(f"{t:>10} float {v!r:>22} %.7G -> {'%.7G' % v}")

print("== percentages with two decimals")
for x in [0.9876, 0.0, 1.0, 0.7788, math.exp(-0.25)]:
    print(f"{x!r:>22} -> {'%.2f%%' % (100 * x)}")

print("== survival probabilities of the hand-made periods")
print("exp(-(500/1000)^2)     ", repr(math.exp(-0.25)))
print("exp(-(200/2000)^0.5)   ", repr(math.exp(-math.sqrt(0.1))))
print("exp(-(300/500)^3)      ", repr(math.exp(-0.6 ** 3)))
print("exp(-(400/500)^3)      ", repr(math.exp(-0.8 ** 3)))

print("== default scales: 1.2 x the largest time in double, then the two floors")
for tmax in [900, 100, 25, 8]:
    p = 1.2 * tmax
    print(f"tmax {tmax:>4}: 1.2 x tmax = {p!r:<20} EscalaFim = {10 * math.floor(math.floor(p) / 10)}")
for r in [3, 20, 50, 2]:
    print(f"{r} failures: floor(sqrt(r)) + 1 = {math.isqrt(r) + 1}, classes {max(4, math.isqrt(r) + 1)}")

print("== a period end of 1234.5678 stored as a float, then 7 significant digits cut to 7 characters")
v = nearest_f32("1234.5678")
print(repr(v), '%.7G' % v, ('%.7G' % v)[:7])

print("== whole numbers: 147.5 either way of breaking the tie")
print("half to even", round(147.5), " half up", math.floor(147.5 + 0.5))

print("== Latin-1 e-acute read as UTF-8")
print(b"\xe9".decode("latin-1").encode("utf-8"))
