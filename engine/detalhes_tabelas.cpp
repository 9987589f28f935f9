// The analysis details written as tables of text, in English or Portuguese.
#include "detalhes_tabelas.h"

#include <algorithm>
#include <utility>

#include "textos.h"

namespace orv {
namespace {

// Characters of a UTF-8 text, for lining up columns.
std::size_t Largura(const std::string& s) {
    // Counts the bytes that start a character and skips UTF-8 continuation bytes, whose top two
    // bits are 10. "β" is 0xCE 0xB2: 0xCE >> 6 is 3 and counts, 0xB2 >> 6 is 2 and does not, so
    // the width is 1.
    std::size_t n = 0;
    // The bytes must be read as unsigned: where plain char is signed, a continuation byte would be
    // negative and its shift would not give 2.
    for (unsigned char c : s)
        if ((c >> 6) != 0x2) ++n;
    return n;
}

// "η (h)": a caption with the study's unit, when there is one.
std::string ComUnidade(const std::string& legenda, const std::string& unidade) {
    return unidade.empty() ? legenda : legenda + " (" + unidade + ")";
}

// Adds a note once, in order of first use. A failed Fisher matrix, for example, is reported by
// both the β and the η row with the same text and appears once under the table.
void Nota(TabelaDetalhes& t, const std::string& nota) {
    if (std::find(t.notas.begin(), t.notas.end(), nota) == t.notas.end()) t.notas.push_back(nota);
}

// The texts in the details' language.
struct Textos {
    Idioma idioma;
    std::string em(const Texto& t) const { return t.em(idioma); }
};

// The fit the main window shows, after its name.
constexpr const char* Marca = " *";

// The tables' titles and heads, which the empty form shares.
std::vector<TabelaDetalhes> TabelasVazias(const Textos& T, const std::string& unidade, const std::string& nivel) {
    // The order is a contract: Escreve_Detalhes takes the methods, the bounds, the B-lives and the
    // other results by the indices 0 to 3.
    std::vector<TabelaDetalhes> t(4);
    t[0].titulo = T.em(textos::MetodosEstimacao);
    // Five heads, so each methods row carries five cells, with empty text where a method has no
    // such value.
    t[0].cabecalho = {T.em(textos::NomeMetodo), "β", ComUnidade("η", unidade), "Pearson (%)",
                      T.em(textos::LogVerossimilhanca)};
    // `nivel` already carries its percent sign, as "90 %".
    t[1].titulo = Preenche(T.em(textos::LimitesAjuste), {nivel});
    t[1].cabecalho = {T.em(textos::Parametro),      T.em(textos::Estimativa),    T.em(textos::FisherInferior),
                      T.em(textos::FisherSuperior), T.em(textos::RazaoInferior), T.em(textos::RazaoSuperior)};
    t[2].titulo = ComUnidade(T.em(textos::VidasB), unidade) + Preenche(T.em(textos::VidasBExplicadas), {nivel});
    t[2].cabecalho = {T.em(textos::Vida), T.em(textos::MaximaVerossimilhanca), T.em(textos::Inferior),
                      T.em(textos::Superior)};
    t[3].titulo = T.em(textos::OutrosResultados);
    t[3].cabecalho = {T.em(textos::Resultado), ComUnidade(T.em(textos::Valor), unidade), "Pearson (%)"};
    return t;
}

// Title first, unit second; Escreve_Detalhes inserts the sample size between them by position, so
// a change of order here moves it.
std::vector<std::pair<std::string, std::string>> LinhasEstudo(const Textos& T, const EstudoDetalhes& e) {
    return {{T.em(textos::LblTitulo), e.titulo}, {T.em(textos::LblUnidade), e.unidade}};
}

// The Weibayes table: the shape given, the failures counted, eta and its lower bound (measured
// from the minimum life, as the methods table has it), then the B-lives with theirs (times that
// include it).
template <class Num, class Motivo>
TabelaDetalhes TabelaWeibayes(const Textos& T, const Resultado<ResultadoWeibayes>& w, double gama,
                              const std::string& unidade, const std::string& nivel, Num num, Motivo motivo) {
    TabelaDetalhes t;
    t.titulo = Preenche(T.em(textos::TabelaWeibayes), {nivel});
    t.cabecalho = {T.em(textos::Resultado), ComUnidade(T.em(textos::Valor), unidade), T.em(textos::Inferior)};
    // Row 2 is η, after the given shape (row 0) and the failure count (row 1); adding a row above
    // it means changing this index.
    t.destacada = 2;
    if (!w) {
        t.motivo = motivo(w.falha());
        return t;
    }
    // The shape is an input and the failures are a count, so their bound cells stay empty.
    t.linhas.push_back({T.em(textos::BetaDado), num(w->beta), ""});
    t.linhas.push_back({T.em(textos::FalhasContadas), num(w->falhas), ""});
    t.linhas.push_back({T.em(textos::EtaWeibayes), num(w->eta), num(w->etaInferior)});
    // The fit's B-lives are measured from the minimum life, so it is added to the time and to its
    // bound alike: with gama 100, a tempo of 50 is written as 150. η above is written without it.
    for (const VidaWeibayes& b : w->vidasB)
        t.linhas.push_back({"B" + num(b.percentual), num(gama + b.tempo), num(gama + b.inferior)});
    if (w->falhas == 0) t.notas.push_back(T.em(textos::NotaSemFalhas));
    return t;
}

}  // namespace

DetalhesEscritos Escreve_Detalhes(const DetalhesAnalise& d, const EstudoDetalhes& e, Idioma idioma, char separador) {
    const Textos T{idioma};
    auto num = [separador](double v) { return TextoGeral7(v, separador); };
    auto motivo = [idioma](const Falha& f) { return DescreveFalha(f, idioma); };
    const double gama = d.vidaMinima;
    // A level of 0.90 becomes "90 %", with the chosen decimal separator if it has a fraction.
    const std::string nivel = num(100.0 * d.confianca) + " %";

    DetalhesEscritos r;
    r.estudo = LinhasEstudo(T, e);
    // Inserted at position 1, which gives the order title, sample size, unit, minimum life.
    r.estudo.insert(r.estudo.begin() + 1, {T.em(textos::TamanhoAmostra), std::to_string(d.tamanhoAmostra)});
    r.estudo.push_back({T.em(textos::VidaMinimaDelta),
                        TextoSingle(static_cast<float>(gama), separador) + (e.unidade.empty() ? "" : " " + e.unidade)});
    r.avisos.push_back(T.em(textos::UsaEstaVidaMinima));
    switch (d.mostrado) {
        case AjusteMostrado::RegressaoY: r.avisos.push_back(T.em(textos::MostraRegressao)); break;
        case AjusteMostrado::Verossimilhanca: r.avisos.push_back(T.em(textos::MostraVerossimilhanca)); break;
        case AjusteMostrado::Periodos: r.avisos.push_back(T.em(textos::MostraPeriodos)); break;
        case AjusteMostrado::Weibayes: r.avisos.push_back(T.em(textos::MostraWeibayes)); break;
    }
    r.tabelas = TabelasVazias(T, e.unidade, nivel);
    // These references point into r.tabelas, so nothing may be added to that vector while they are
    // in use: a push_back can reallocate it and leave them dangling. The Weibayes table is
    // therefore appended at the very end.
    TabelaDetalhes& metodos = r.tabelas[0];
    TabelaDetalhes& limites = r.tabelas[1];
    TabelaDetalhes& vidas = r.tabelas[2];
    TabelaDetalhes& outros = r.tabelas[3];
    // For a split into periods or a Weibayes study both flags are false, so no row or column is
    // marked and the methods table keeps destacada at -1.
    const bool regressaoMostrada = d.mostrado == AjusteMostrado::RegressaoY;
    const bool mleMostrada = d.mostrado == AjusteMostrado::Verossimilhanca;

    // Methods side by side; eta measured from the minimum life.
    auto regressao = [&](const Texto& nome, const Resultado<AjusteRegressao>& p, bool mostrada) {
        const std::string n = T.em(nome) + (mostrada ? Marca : "");
        // A failed regression still yields a row, with its name and four empty cells, which keeps
        // the row numbers used for destacada fixed.
        if (!p) {
            Nota(metodos, T.em(nome) + ": " + motivo(p.falha()));
            return std::vector<std::string>{n, "", "", "", ""};
        }
        // The fit's η includes the minimum life and is written without it: η 1100 with gama 100
        // gives 1000.
        return std::vector<std::string>{n, num(p->beta), num(p->eta - gama), num(p->pearson), ""};
    };
    metodos.linhas.push_back(regressao(textos::RegressaoY, d.rry, regressaoMostrada));
    metodos.linhas.push_back(regressao(textos::RegressaoX, d.rrx, false));
    const std::string nomeMle = T.em(textos::MaximaVerossimilhanca) + (mleMostrada ? Marca : "");
    if (d.mle) {
        // The Pearson cell is empty here, as the log-likelihood cell is for the two regressions.
        metodos.linhas.push_back({nomeMle, num(d.mle->beta), num(d.mle->eta - gama), "", num(d.mle->logVerossimilhanca)});
    } else {
        metodos.linhas.push_back({nomeMle, "", "", "", ""});
        Nota(metodos, T.em(textos::MaximaVerossimilhanca) + ": " + motivo(d.mle.falha()));
    }
    // Row numbers follow the pushes above: 0 is the regression of Y on X, 1 that of X on Y, 2 the
    // likelihood fit.
    if (regressaoMostrada) metodos.destacada = 0;
    if (mleMostrada) metodos.destacada = 2;

    // Bounds on the likelihood fit.
    if (d.mle) {
        const AjusteVerossimilhanca& m = *d.mle;
        for (int k = 0; k < 2; ++k) {
            const bool beta = k == 0;
            // β is a shape, not a time, so the minimum life is taken off η and its bounds alone.
            const double deslocamento = beta ? 0.0 : gama;
            const std::string nome = T.em(beta ? textos::BetaForma : textos::EtaEscala);
            std::vector<std::string> linha{nome, num((beta ? m.beta : m.eta) - deslocamento)};
            // Appends exactly two cells whether or not the interval exists, so the
            // likelihood-ratio cells that follow stay under their own heads.
            auto par = [&](const Resultado<Intervalo>& i, const Texto& tipo) {
                if (i) {
                    linha.push_back(num(i->inferior - deslocamento));
                    linha.push_back(num(i->superior - deslocamento));
                } else {
                    linha.insert(linha.end(), {"", ""});
                    Nota(limites, T.em(tipo) + ": " + motivo(i.falha()));
                }
            };
            // Picks this row's parameter out of the shared matrix result; if the matrix failed,
            // both rows carry the same failure.
            const Resultado<Intervalo> fisher =
                m.fisher ? Resultado<Intervalo>(beta ? m.fisher->beta : m.fisher->eta) : m.fisher.falha();
            par(fisher, textos::LimitesFisher);
            // Likelihood-ratio ends each on its own: an open end reads "none", beside the other.
            const Resultado<IntervaloRazao>& razao = beta ? m.razaoBeta : m.razaoEta;
            const Texto& tipo = beta ? textos::LimitesRazaoBeta : textos::LimitesRazaoEta;
            if (!razao) {
                linha.insert(linha.end(), {"", ""});
                Nota(limites, T.em(tipo) + ": " + motivo(razao.falha()));
            } else {
                // Lower end first, then upper, as the heads have them. In the loop `*fim` is the
                // Resultado and `**fim` its number.
                for (const auto& [fim, coluna] : {std::pair{&razao->inferior, &textos::RazaoInferior},
                                                  std::pair{&razao->superior, &textos::RazaoSuperior}}) {
                    if (*fim) {
                        linha.push_back(num(**fim - deslocamento));
                        continue;
                    }
                    // An open end gets a word in its cell, any other failure an empty cell; both
                    // are explained in a note that names the parameter and the side.
                    const bool aberto = fim->falha().codigo == CodigoFalha::LimiteRazaoAberto;
                    linha.push_back(aberto ? T.em(textos::LimiteNenhum) : "");
                    Nota(limites, nome + ", " + T.em(*coluna) + ": " + motivo(fim->falha()));
                }
            }
            limites.linhas.push_back(std::move(linha));
        }
    } else {
        limites.motivo = motivo(d.mle.falha());
    }

    // B-lives: the regression's beside the likelihood fit's when the main window shows it.
    const bool comRegressao = regressaoMostrada && !d.vidasBRegressao.empty();
    // The regression goes in before the likelihood column, making five columns. This happens only
    // when the regression is the fit shown, so the index 1 marked on the next line is still the
    // likelihood column whenever that line applies.
    if (comRegressao) vidas.cabecalho.insert(vidas.cabecalho.begin() + 1, T.em(textos::RegressaoY) + Marca);
    if (mleMostrada) vidas.cabecalho[1] += Marca;
    if (d.mle || comRegressao) {
        // Gives the percentages of the rows. With both fits present the loop reads both lists at
        // the same index, so they must hold the same percentages in the same order.
        const std::vector<VidaB>& base = d.mle ? d.mle->vidasB : d.vidasBRegressao;
        for (std::size_t i = 0; i < base.size(); ++i) {
            const std::string nome = "B" + num(base[i].percentual);
            std::vector<std::string> linha{nome};
            if (comRegressao) {
                const VidaB& b = d.vidasBRegressao[i];
                linha.push_back(b.tempo ? num(*b.tempo) : "");
                if (!b.tempo) Nota(vidas, nome + ", " + T.em(textos::RegressaoY) + ": " + motivo(b.tempo.falha()));
            }
            if (!d.mle) {
                // Three cells: the likelihood time and its two bounds. The reason is the same for
                // each row and is noted once after the loop.
                linha.insert(linha.end(), {"", "", ""});
            } else if (const VidaB& b = d.mle->vidasB[i]; !b.tempo) {
                linha.insert(linha.end(), {"", "", ""});
                Nota(vidas, nome + ", " + T.em(textos::MaximaVerossimilhanca) + ": " + motivo(b.tempo.falha()));
            } else {
                linha.push_back(num(*b.tempo));
                if (b.fisher) {
                    linha.push_back(num(b.fisher->inferior));
                    linha.push_back(num(b.fisher->superior));
                } else {
                    // A time can stand without its bounds, for instance when the confidence level
                    // is outside (0, 1).
                    linha.insert(linha.end(), {"", ""});
                    Nota(vidas, nome + ", " + T.em(textos::NotaLimitesFisher) + ": " + motivo(b.fisher.falha()));
                }
            }
            vidas.linhas.push_back(std::move(linha));
        }
        if (!d.mle) Nota(vidas, T.em(textos::MaximaVerossimilhanca) + ": " + motivo(d.mle.falha()));
    } else {
        // Reached when the likelihood fit failed and there is no regression column to show, so the
        // table has a reason instead of rows.
        vidas.motivo = motivo(d.mle.falha());
    }

    // Mean life and the straightest minimum life.
    const std::string media = T.em(textos::VidaMediaVerossimilhanca);
    if (d.mle && d.mle->vidaMedia) {
        outros.linhas.push_back({media, num(*d.mle->vidaMedia), ""});
    } else {
        outros.linhas.push_back({media, "", ""});
        // Reports the failure of the mean life itself if the fit succeeded, otherwise that of the
        // fit it depends on.
        Nota(outros, T.em(textos::VidaMedia) + ": " + motivo(d.mle ? d.mle->vidaMedia.falha() : d.mle.falha()));
    }
    const std::string melhor = T.em(textos::MelhorVidaMinimaReta);
    if (d.melhorVidaMinima) {
        outros.linhas.push_back({melhor, num(d.melhorVidaMinima->vidaMinima), num(d.melhorVidaMinima->pearson)});
    } else {
        outros.linhas.push_back({melhor, "", ""});
        Nota(outros, T.em(textos::MelhorVidaMinima) + ": " + motivo(d.melhorVidaMinima.falha()));
    }
    // Two levels of absence: an empty optional means the study is not shown as Weibayes and gets
    // no table, while a failed Resultado inside it gives a table with its reason. The level is the
    // Weibayes one-sided one, not `nivel`.
    if (d.weibayes)
        r.tabelas.push_back(
            TabelaWeibayes(T, *d.weibayes, gama, e.unidade, num(100.0 * d.confiancaWeibayes) + " %", num, motivo));
    return r;
}

TabelaDetalhes Escreve_Weibayes(const Resultado<ResultadoWeibayes>& w, double vidaMinima, double confianca,
                                const std::string& unidade, Idioma idioma, char separador) {
    auto num = [separador](double v) { return TextoGeral7(v, separador); };
    auto motivo = [idioma](const Falha& f) { return DescreveFalha(f, idioma); };
    return TabelaWeibayes(Textos{idioma}, w, vidaMinima, unidade, num(100.0 * confianca) + " %", num, motivo);
}

DetalhesEscritos Escreve_Sem_Detalhes(const EstudoDetalhes& e, Idioma idioma) {
    const Textos T{idioma};
    DetalhesEscritos r;
    r.estudo = LinhasEstudo(T, e);
    // The titles need a level even with no analysis; this is the text that the default confidence
    // of 0.90 gives.
    r.tabelas = TabelasVazias(T, e.unidade, "90 %");
    for (TabelaDetalhes& t : r.tabelas) t.motivo = TextoFalha(CodigoFalha::SemCalculo).em(idioma);
    return r;
}

std::string Texto_Tabulado(const DetalhesEscritos& d) {
    std::string s;
    auto linha = [&s](const std::vector<std::string>& celulas) {
        // Tabs go between cells, not after the last, and an empty cell keeps its tab: "a", "", "b"
        // becomes a, two tabs, b, so later values stay in their columns.
        for (std::size_t i = 0; i < celulas.size(); ++i) s += (i ? "\t" : "") + celulas[i];
        s += "\r\n";
    };
    for (const auto& [legenda, valor] : d.estudo) linha({legenda, valor});
    for (const std::string& a : d.avisos) s += a + "\r\n";
    for (const TabelaDetalhes& t : d.tabelas) {
        s += "\r\n" + t.titulo + "\r\n";
        // A table with a reason is written as title and reason, without heads, rows or notes.
        if (!t.motivo.empty()) {
            s += t.motivo + "\r\n";
            continue;
        }
        linha(t.cabecalho);
        for (const auto& l : t.linhas) linha(l);
        for (const std::string& n : t.notas) s += n + "\r\n";
    }
    return s;
}

std::string Texto_Alinhado(const DetalhesEscritos& d) {
    std::string s;
    if (!d.avisos.empty()) s += "\n";
    for (const std::string& a : d.avisos) s += a + "\n";
    for (const TabelaDetalhes& t : d.tabelas) {
        s += "\n" + t.titulo + "\n";
        if (!t.motivo.empty()) {
            s += "  " + t.motivo + "\n";
            continue;
        }
        // One width per head; cells beyond the last head are neither measured nor written.
        std::vector<std::size_t> larguras(t.cabecalho.size(), 0);
        auto mede = [&larguras](const std::vector<std::string>& celulas) {
            for (std::size_t i = 0; i < celulas.size() && i < larguras.size(); ++i)
                larguras[i] = std::max(larguras[i], Largura(celulas[i]));
        };
        // Heads and rows must all be measured before the first line is written, since the padding
        // below relies on the final widths.
        mede(t.cabecalho);
        for (const auto& l : t.linhas) mede(l);
        // The first column left-aligned, the numbers right-aligned under their heads.
        auto escreve = [&](const std::vector<std::string>& celulas) {
            std::string linha = " ";
            for (std::size_t i = 0; i < celulas.size() && i < larguras.size(); ++i) {
                // Cannot go below zero, because the same cells were measured above; an unmeasured
                // longer cell would wrap the unsigned difference. Under "Pearson (%)", 11
                // characters wide, "99.5" gets 7 spaces.
                const std::string folga(larguras[i] - Largura(celulas[i]), ' ');
                linha += "  " + (i == 0 ? celulas[i] + folga : folga + celulas[i]);
            }
            while (!linha.empty() && linha.back() == ' ') linha.pop_back();
            s += linha + "\n";
        };
        escreve(t.cabecalho);
        for (const auto& l : t.linhas) escreve(l);
        for (const std::string& n : t.notas) s += "  " + n + "\n";
    }
    return s;
}

}  // namespace orv
