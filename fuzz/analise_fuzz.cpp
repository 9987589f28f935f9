// Any bytes as a study: parsed, then every number read and the whole analysis run silently, as
// the command-line tool does, with both methods and a life-period threshold; then the survival
// rows. Nothing may crash, hang or read outside the arrays.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "analise.h"
#include "estudo.h"
#include "fluxo.h"
#include "numeros.h"

namespace {

class Silenciosa : public orv::Interacao {
public:
    std::int16_t Pede_Pearson(const orv::Graficos&) override { return 50; }
    std::int16_t Escolhe_Metodo(const orv::Graficos&) override { return 1; }
    void Mensagem_Erro(std::string_view) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string conteudo(reinterpret_cast<const char*>(dados), tamanho);
    (void)orv::Converte_Numero(conteudo);
    const orv::LeituraEstudo r = orv::Le_Estudo_Texto(conteudo);
    if (!r.ok()) return 0;
    const orv::Estudo& e = r.estudo;
    for (const char* metodo : {"E", "G"}) {
        orv::Graficos g;
        orv::AplicaOpcoesAoEstado(e, g);
        g.Calculado = (tamanho % 2) ? "Y" : "N";
        g.Metodo = metodo;
        orv::CaixasResultado caixas;
        Silenciosa ui;
        if (!orv::Calcular(g, {e.grade, e.TxtAmostra, e.VidaMin}, e.EscalasUsuario == "Y", caixas, ui)) continue;
        // The invariants the charts and the report rely on after a successful run.
        if (g.NumFalhas < 2 || g.NumFalhas > g.NumDados || g.NumDados > g.TamAmostra) std::abort();
        bool algum = false;
        for (int k = 1; k <= 3; ++k) {
            if (g.Beta[k] > 0) {
                algum = true;
                if (!(g.Eta[k] > 0)) std::abort();
            }
        }
        if (!algum) std::abort();
        (void)orv::Atualiza_Sobrevivencia(g, e.TxtGarantia, e.TxtVida, caixas);
        (void)orv::Calc_Confiabilidade(g, g.Tempos[1], "Vida", caixas);
    }
    return 0;
}
