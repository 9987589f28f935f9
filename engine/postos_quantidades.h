// Ranks for rows that each hold a quantity of units: Johnson's adjusted order numbers and
// Benard's median ranks, equal to those of the same units listed one per row, and the 5 % and
// 95 % rank limits (beta quantiles) for any number of units. No Qt here.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace orv {

// A row to rank: a time, failed or suspended, and the units that share it (a whole number >= 1).
struct LinhaPosto {
    double tempo = 0.0;
    bool falha = true;
    double quantidade = 1.0;
};

// The adjusted order numbers of one failure row: its units take primeira, primeira + incremento,
// ..., primeira + (quantidade - 1) x incremento, as they would listed one per row.
struct PostoLinha {
    std::size_t linha = 0;  // index of the row in the list given
    double quantidade = 1.0;
    double primeira = 0.0;
    double incremento = 0.0;
    double Ordem(double k) const { return primeira + (k - 1.0) * incremento; }  // k = 1 .. quantidade
    double Ultima() const { return Ordem(quantidade); }
};

// The failure rows in time order (at equal times failures come before suspensions, and rows of
// one kind keep their order), each with its order numbers. tamanhoAmostra is N: units beyond the
// rows listed survive past the last time; an N below the units listed counts as their number.
struct PostosQuantidades {
    double N = 0.0;
    std::vector<PostoLinha> falhas;
};
PostosQuantidades Postos_Com_Quantidades(std::span<const LinhaPosto> linhas, double tamanhoAmostra);

// Benard's approximation of the median rank of order number `ordem` among N units.
inline double Posto_Benard(double ordem, double N) { return (ordem - 0.3) / (N + 0.4); }

// The 5 % and 95 % ranks of order number `ordem` (whole or adjusted) among N units: the 0.05 and
// 0.95 quantiles of Beta(ordem, N - ordem + 1), a two-sided 90 % band. Both 0 when the order
// number is not inside [1, N] or N is not finite.
struct LimitesPosto {
    double inferior = 0.0, superior = 0.0;
};
LimitesPosto Limites_Posto(double ordem, double N);

}  // namespace orv
