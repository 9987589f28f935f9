// Writes the rank table ICLI.PDR: for n = 1..50 and i = 1..n, record n(n-1)/2 + i holds in its
// first 4 bytes (little-endian float) the 5 % rank of failure i of n in percent, that is
// 100 x the 0.05 quantile of Beta(i, n - i + 1). The 95 % ranks follow by symmetry, so the
// limits drawn from this table are two-sided 90 % limits.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "postos.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gera_postos OUTPUT\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    if (!out) {
        std::fprintf(stderr, "gera_postos: cannot write %s\n", argv[1]);
        return 1;
    }
    for (int n = 1; n <= 50; ++n) {
        for (int i = 1; i <= n; ++i) {
            const float v = orv::Posto_Cinco_Porcento(i, n);
            std::uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            std::array<char, 128> registro{};
            for (int b = 0; b < 4; ++b) registro[static_cast<std::size_t>(b)] = static_cast<char>((bits >> (8 * b)) & 0xFF);
            out.write(registro.data(), registro.size());
        }
    }
    out.close();
    if (!out) {
        std::fprintf(stderr, "gera_postos: error writing %s\n", argv[1]);
        return 1;
    }
    return 0;
}
