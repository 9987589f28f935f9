// Johnson's adjusted order numbers over rows with quantities. Between two suspensions the
// increment stays the same for every failure, so a row of q failures advances the order number
// by q increments at once; a suspension row moves the position by its q units and the next
// failure recomputes the increment from the units still beyond it.
#include "postos_quantidades.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "politica_boost.h"

#include <boost/math/distributions/beta.hpp>

namespace orv {

PostosQuantidades Postos_Com_Quantidades(std::span<const LinhaPosto> linhas, double tamanhoAmostra) {
    PostosQuantidades p;
    std::vector<std::size_t> ordem(linhas.size());
    std::iota(ordem.begin(), ordem.end(), std::size_t{0});
    std::stable_sort(ordem.begin(), ordem.end(), [&linhas](std::size_t a, std::size_t b) {
        if (linhas[a].tempo != linhas[b].tempo) return linhas[a].tempo < linhas[b].tempo;
        return linhas[a].falha && !linhas[b].falha;
    });
    double listadas = 0.0;
    for (const LinhaPosto& l : linhas)
        if (l.quantidade > 0) listadas += l.quantidade;
    p.N = std::max(tamanhoAmostra, listadas);

    double antes = 0.0;       // units before the current row
    double anterior = 0.0;    // the last failure's order number
    double incremento = 1.0;
    bool recalcula = false;
    for (const std::size_t i : ordem) {
        const LinhaPosto& l = linhas[i];
        if (!(l.quantidade > 0)) continue;  // no units: nothing to rank
        if (!l.falha) {
            antes += l.quantidade;
            recalcula = true;
            continue;
        }
        if (recalcula) {
            // Johnson: (N + 1 - previous order number) / (1 + units from this failure on).
            incremento = (p.N + 1.0 - anterior) / (p.N - antes + 1.0);
            recalcula = false;
        }
        PostoLinha r;
        r.linha = i;
        r.quantidade = l.quantidade;
        r.primeira = anterior + incremento;
        r.incremento = incremento;
        p.falhas.push_back(r);
        anterior += l.quantidade * incremento;
        antes += l.quantidade;
    }
    return p;
}

LimitesPosto Limites_Posto(double ordem, double N) {
    if (!(std::isfinite(N) && ordem >= 1.0 && ordem <= N)) return {};
    const boost::math::beta_distribution<double> d(ordem, N - ordem + 1.0);
    return {boost::math::quantile(d, 0.05), boost::math::quantile(d, 0.95)};
}

}  // namespace orv
