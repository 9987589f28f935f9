// The analysis details written as tables of text, in English or Portuguese.
#include "detalhes_tabelas.h"

#include <algorithm>
#include <utility>

namespace orv {
namespace {

struct Bilingue {
    const char* ingles;
    const char* portugues;
    const char* em(bool i) const { return i ? ingles : portugues; }
};

// The reasons the details engine gives, in Portuguese; anything else stays as it is.
constexpr std::pair<const char*, const char*> Motivos[] = {
    {"fewer than two failures", "menos de duas falhas"},
    {"no analysis run", "nenhum cálculo"},
    {"failure times equal or too close for a line", "tempos das falhas iguais ou muito próximos para uma reta"},
    {"maximum likelihood estimate outside the range 0.001 to 30",
     "estimativa de máxima verossimilhança fora do intervalo de 0,001 a 30"},
    {"information matrix is singular", "matriz de informação singular"},
    {"confidence level outside (0, 1)", "nível de confiança fora de (0, 1)"},
    {"likelihood-ratio bound not found", "limite da razão de verossimilhança não encontrado"},
    {"log-likelihood not finite", "log-verossimilhança não finita"},
    {"a time is not above the minimum life", "um tempo não está acima da vida mínima"},
    {"a listed time is not above 0", "um tempo da lista não está acima de 0"},
    {"the line is straightest at a minimum life of 0", "a reta é mais reta com vida mínima 0"},
    {"bound too large to represent", "limite grande demais para representar"},
    {"time too large to represent", "tempo grande demais para representar"},
    {"mean life too large to represent", "vida média grande demais para representar"},
    {"numerical failure", "falha numérica"},
};

// Characters of a UTF-8 text, for lining up columns.
std::size_t Largura(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c >> 6) != 0x2) ++n;
    return n;
}

}  // namespace

std::string Motivo_Detalhes(const std::string& motivo, bool ingles) {
    if (ingles) return motivo;
    for (const auto& [en, pt] : Motivos)
        if (motivo == en) return pt;
    return motivo;
}

std::vector<TabelaDetalhes> Tabelas_Detalhes(const DetalhesAnalise& d, bool ingles, char separador) {
    auto num = [separador](double v) { return TextoGeral7(v, separador); };
    auto motivo = [ingles](const std::string& m) { return Motivo_Detalhes(m, ingles); };
    auto texto = [ingles](const Bilingue& b) { return std::string(b.em(ingles)); };
    std::vector<TabelaDetalhes> tabelas;

    // Methods side by side.
    TabelaDetalhes metodos;
    metodos.titulo = texto({"Estimation methods (all failures)", "Métodos de estimação (todas as falhas)"});
    metodos.cabecalho = {texto({"Method", "Método"}), "β", "η", texto({"Pearson (%)", "Pearson (%)"}),
                         texto({"Log-likelihood", "Log-verossimilhança"})};
    auto regressao = [&](const Bilingue& nome, const Parte<AjusteRegressao>& p) {
        if (!p) return std::vector<std::string>{texto(nome), motivo(p.motivo), "", "", ""};
        return std::vector<std::string>{texto(nome), num(p->beta), num(p->eta), num(p->pearson), ""};
    };
    metodos.linhas.push_back(regressao({"Rank regression on Y", "Regressão em Y"}, d.rry));
    metodos.linhas.push_back(regressao({"Rank regression on X", "Regressão em X"}, d.rrx));
    const Bilingue nomeMle{"Maximum likelihood", "Máxima verossimilhança"};
    if (d.mle)
        metodos.linhas.push_back({texto(nomeMle), num(d.mle->beta), num(d.mle->eta), "", num(d.mle->logVerossimilhanca)});
    else
        metodos.linhas.push_back({texto(nomeMle), motivo(d.mle.motivo), "", "", ""});
    tabelas.push_back(std::move(metodos));

    // Bounds on the likelihood fit.
    const std::string nivel = num(100.0 * d.confianca) + " %";
    TabelaDetalhes limites;
    limites.titulo = texto({"Bounds of the maximum-likelihood fit at ", "Limites do ajuste de máxima verossimilhança a "}) +
                     nivel + texto({" (Fisher matrix; LR: likelihood ratio)", " (matriz de Fisher; RV: razão de verossimilhança)"});
    limites.cabecalho = {texto({"Parameter", "Parâmetro"}), texto({"Estimate", "Estimativa"}),
                         texto({"Fisher lower", "Fisher inf."}), texto({"Fisher upper", "Fisher sup."}),
                         texto({"LR lower", "RV inf."}), texto({"LR upper", "RV sup."})};
    TabelaDetalhes vidas;
    vidas.titulo = texto({"B-lives (maximum likelihood, Fisher bounds at ", "Vidas B (máxima verossimilhança, limites de Fisher a "}) +
                   nivel + ")";
    vidas.cabecalho = {texto({"Life", "Vida"}), texto({"Time", "Tempo"}), texto({"Lower", "Inferior"}),
                       texto({"Upper", "Superior"})};
    if (d.mle) {
        const AjusteVerossimilhanca& m = *d.mle;
        auto par = [&](const Parte<Intervalo>& i) {
            return i ? std::vector<std::string>{num(i->inferior), num(i->superior)}
                     : std::vector<std::string>{motivo(i.motivo), ""};
        };
        for (int k = 0; k < 2; ++k) {
            const bool beta = k == 0;
            std::vector<std::string> linha{beta ? texto({"β (shape)", "β (forma)"})
                                                : texto({"η (characteristic life)", "η (vida característica)"}),
                                           num(beta ? m.beta : m.eta)};
            Parte<Intervalo> fisher;
            if (m.fisher) fisher.valor = beta ? m.fisher->beta : m.fisher->eta;
            else fisher.motivo = m.fisher.motivo;
            for (const auto& c : par(fisher)) linha.push_back(c);
            for (const auto& c : par(beta ? m.razaoBeta : m.razaoEta)) linha.push_back(c);
            limites.linhas.push_back(std::move(linha));
        }
        for (const VidaB& b : m.vidasB) {
            std::vector<std::string> linha{"B" + num(b.percentual)};
            if (!b.tempo) {
                linha.insert(linha.end(), {motivo(b.tempo.motivo), "", ""});
            } else {
                linha.push_back(num(*b.tempo));
                for (const auto& c : par(b.fisher)) linha.push_back(c);
            }
            vidas.linhas.push_back(std::move(linha));
        }
    } else {
        limites.motivo = vidas.motivo = motivo(d.mle.motivo);
    }
    tabelas.push_back(std::move(limites));
    tabelas.push_back(std::move(vidas));

    // Mean life and the straightest minimum life.
    TabelaDetalhes outros;
    outros.titulo = texto({"Other results", "Outros resultados"});
    outros.cabecalho = {texto({"Result", "Resultado"}), texto({"Value", "Valor"}), texto({"Pearson (%)", "Pearson (%)"})};
    const Bilingue media{"Mean life (maximum likelihood)", "Vida média (máxima verossimilhança)"};
    if (d.mle && d.mle->vidaMedia) outros.linhas.push_back({texto(media), num(*d.mle->vidaMedia), ""});
    else outros.linhas.push_back({texto(media), motivo(d.mle ? d.mle->vidaMedia.motivo : d.mle.motivo), ""});
    const Bilingue melhor{"Best minimum life (straightest line)", "Melhor vida mínima (reta mais reta)"};
    if (d.melhorVidaMinima)
        outros.linhas.push_back(
            {texto(melhor), num(d.melhorVidaMinima->vidaMinima), num(d.melhorVidaMinima->pearson)});
    else
        outros.linhas.push_back({texto(melhor), motivo(d.melhorVidaMinima.motivo), ""});
    tabelas.push_back(std::move(outros));
    return tabelas;
}

std::string Texto_Tabulado(const std::vector<TabelaDetalhes>& tabelas) {
    std::string s;
    auto linha = [&s](const std::vector<std::string>& celulas) {
        for (std::size_t i = 0; i < celulas.size(); ++i) s += (i ? "\t" : "") + celulas[i];
        s += "\r\n";
    };
    for (std::size_t t = 0; t < tabelas.size(); ++t) {
        if (t) s += "\r\n";
        s += tabelas[t].titulo + "\r\n";
        if (!tabelas[t].motivo.empty()) {
            s += tabelas[t].motivo + "\r\n";
            continue;
        }
        linha(tabelas[t].cabecalho);
        for (const auto& l : tabelas[t].linhas) linha(l);
    }
    return s;
}

std::string Texto_Alinhado(const std::vector<TabelaDetalhes>& tabelas) {
    std::string s;
    for (const TabelaDetalhes& t : tabelas) {
        s += "\n" + t.titulo + "\n";
        if (!t.motivo.empty()) {
            s += "  " + t.motivo + "\n";
            continue;
        }
        std::vector<std::size_t> larguras(t.cabecalho.size(), 0);
        auto mede = [&larguras](const std::vector<std::string>& celulas) {
            for (std::size_t i = 0; i < celulas.size() && i < larguras.size(); ++i)
                larguras[i] = std::max(larguras[i], Largura(celulas[i]));
        };
        mede(t.cabecalho);
        for (const auto& l : t.linhas) mede(l);
        auto escreve = [&](const std::vector<std::string>& celulas) {
            std::string linha = " ";
            for (std::size_t i = 0; i < celulas.size(); ++i) {
                linha += " " + celulas[i];
                if (i + 1 < celulas.size()) linha += std::string(larguras[i] - Largura(celulas[i]) + 1, ' ');
            }
            while (!linha.empty() && linha.back() == ' ') linha.pop_back();
            s += linha + "\n";
        };
        escreve(t.cabecalho);
        for (const auto& l : t.linhas) escreve(l);
    }
    return s;
}

}  // namespace orv
