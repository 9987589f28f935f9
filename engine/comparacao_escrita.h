// Two studies brought to a comparison and the comparison written in one language: a study record
// recalculated without questions and its likelihood rows, the fits and tests as tables, the
// verdict and the reasons a fit failed. The window's comparison and orvanta-cli compare share
// them. No Qt here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analise.h"
#include "comparacao.h"
#include "detalhes_tabelas.h"
#include "estudo.h"
#include "fluxo.h"
#include "idioma.h"
#include "numeros.h"
#include "resultado.h"

namespace orv {

// Calcular with no one to ask: the options already in `g` (the study's), or the method and
// threshold given; why the run refused the study otherwise.
Resultado<void> Recalcula_Quieto(Graficos& g, const Estudo& e, const std::optional<MetodoEstimacao>& metodo,
                                 const std::optional<std::int16_t>& limite, bool manterEscalas,
                                 CaixasResultado& caixas);

// A study recalculated with maximum likelihood and no life-period split, as compare takes it: its
// run's state (sample size, minimum life), its likelihood rows (times above the minimum life,
// units not listed suspended at the largest listed time) and the rows not read as typed.
struct EstudoComparado {
    Graficos g;
    std::vector<Observacao> linhas;
    std::vector<LinhaNaoLida> naoLidas;
    Resultado<void> calculo;  // why the run refused the study
    bool ok() const { return calculo.ok(); }
};
// `g` holds the options a read (or the window) gave the study.
EstudoComparado Prepara_Comparacao(const Estudo& e, Graficos g);

// The likelihood rows of a study that a run has checked into `g`.
std::vector<Observacao> Observacoes_Do_Estudo(const Estudo& e, const Graficos& g);

// The unit the comparison's eta is in: the common one, or both as "A / B".
std::string Unidade_Comparacao(const std::string& a, const std::string& b);

// The fits (A, B, pooled, one shape) and the likelihood-ratio tests of a valid comparison, as two
// tables; eta in `unidade` when it is not empty.
DetalhesEscritos Escreve_Comparacao(const ComparacaoEstudos& c, const std::string& unidade, Idioma idioma,
                                    char separador = SeparadorDecimal());

// "Verdict at 90 % confidence: ...", with which study lives longer when only the characteristic
// lives differ, ending in a full stop.
std::string Texto_Veredito(const ComparacaoEstudos& c, double confianca, Idioma idioma,
                           char separador = SeparadorDecimal());
// The verdict's words alone.
const Texto& Palavras_Veredito(Veredito v);

// The words of a likelihood fit's reason.
const Texto& Palavras_Motivo_Ajuste(MotivoAjuste motivo);

// Why a comparison has no result: a sentence per fit that could not be made, naming study A or B.
std::vector<std::string> Falhas_Comparacao(const ComparacaoEstudos& c, Idioma idioma);

}  // namespace orv
