// Studies and inputs that real users and damaged files produce: each ends in a result or a
// clear message, never a crash, a hang or a non-finite result.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "apoio.h"
#include "estudo.h"
#include "fluxo.h"

namespace orv {
namespace {

std::string Cabecalho(const std::string& amostra, const std::string& vidaMin = " 0 ") {
    return "Hostile\r\n" + vidaMin + "\r\nHs\r\n 100 \r\n 300 \r\n" + amostra + "\r\n";
}
const std::string Rodape = "-2147483643 \r\n 0 \r\n 255 \r\n 65535 \r\nY\r\nG\r\n 0 \r\nN\r\n";

std::string Linhas(std::initializer_list<const char*> linhas) {
    std::string s;
    for (const char* l : linhas) s += std::string(l) + "\r\n";
    return s;
}

enum class Fim { Leitura, Mensagem, Resultado };

struct Caso {
    const char* nome;
    std::string conteudo;
    Fim esperado;
    const char* mensagem = nullptr;  // start of the expected message
};

TEST(EstudosHostis, EndInAResultOrAClearMessage) {
    std::string grande = Cabecalho(" 200 ");
    for (int i = 1; i <= 199; ++i) grande += std::to_string(i * 10) + "\r\n";
    grande += "          \r\n" + Rodape;
    std::string muitos = Cabecalho(" 60 ");
    for (int i = 1; i <= 60; ++i) muitos += std::to_string(100 + i * i) + "\r\n";
    muitos += Rodape;
    std::ifstream regressao(std::string(ORVANTA_FUZZ_REGRESSOES) + "/tempos_muito_proximos.orv", std::ios::binary);
    std::stringstream proximos;
    proximos << regressao.rdbuf();

    // Expected ends by the design's rules (a short file fails to read, a study without rows says
    // it has no failure times, a minimum life at or above a time gets its message) and the
    // program's limits (16-bit sample size, line and file sizes, equal times give no line); the
    // message is matched by its start, the Portuguese sentence, word for word.
    const Caso casos[] = {
        {"truncated", Cabecalho(" 3 ") + "100\r\n200\r\n", Fim::Leitura},
        {"sample size 40000", Cabecalho(" 40000 ") + Rodape, Fim::Leitura},
        {"sample size -3 (so no rows)", Cabecalho("-3 ") + Rodape, Fim::Mensagem, "Nenhum tempo de falha na tabela"},
        {"binary junk", std::string("\x00\xff\xfe\x01\r\n\x80\x81", 8) + std::string(300, '\x07'), Fim::Leitura},
        {"a row as long as a study line may be",
         Cabecalho(" 2 ") + std::string(LinhaMaximaEstudo, '7') + "\r\n200\r\n" + Rodape, Fim::Resultado},
        {"a row one byte longer", Cabecalho(" 2 ") + std::string(LinhaMaximaEstudo + 1, '7') + "\r\n200\r\n" + Rodape,
         Fim::Leitura},
        {"a file over the size limit", Cabecalho(" 2 ") + std::string(TamanhoMaximoEstudo, '\n') + Rodape, Fim::Leitura},
        {"times of 1e38", Cabecalho(" 3 ") + Linhas({"1e38", "2e38", "3e38"}) + Rodape, Fim::Resultado},
        {"-0, nan and inf are no times", Cabecalho(" 5 ") + Linhas({"-0", "nan", "inf", "100", "200"}) + Rodape,
         Fim::Resultado},
        {"two failures at one time", Cabecalho(" 3 ") + Linhas({"100", "100", "300"}) + Rodape, Fim::Resultado},
        {"all failures equal", Cabecalho(" 3 ") + Linhas({"100", "100", "100"}) + Rodape, Fim::Mensagem,
         "Regressão por postos impossível: tempos das falhas iguais ou muito próximos"},
        {"minimum life above every time", Cabecalho(" 3 ", " 500 ") + Linhas({"100", "200", "300"}) + Rodape,
         Fim::Mensagem, "Vida mínima >= Primeira falha"},
        {"199 rows, sample size 200", grande, Fim::Resultado},
        {"more than 50 failures", muitos, Fim::Resultado},
        {"times too close for a line", proximos.str(), Fim::Mensagem,
         "Regressão por postos impossível: tempos das falhas iguais ou muito próximos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const LeituraEstudo r = Le_Estudo_Texto(c.conteudo);
        if (c.esperado == Fim::Leitura) {
            EXPECT_FALSE(r.ok());
            continue;
        }
        ASSERT_TRUE(r.ok()) << r.motivo();
        Graficos g;
        AplicaOpcoesAoEstado(r.estudo, g.opcoes, g.config);
        CaixasResultado caixas;
        teste::InteracaoRoteirizada ui;
        const bool ok = Termina(Calcular(g, {r.estudo.grade, r.estudo.TxtAmostra, r.estudo.VidaMin}, false, caixas, ui), ui);
        if (c.esperado == Fim::Mensagem) {
            EXPECT_FALSE(ok);
            ASSERT_EQ(ui.mensagens.size(), 1u);
            EXPECT_EQ(ui.mensagens[0].rfind(c.mensagem, 0), 0u) << ui.mensagens[0];
            continue;
        }
        ASSERT_TRUE(ok) << (ui.mensagens.empty() ? "" : ui.mensagens[0]);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_TRUE(std::isfinite(g.resultados.Beta[k]) && std::isfinite(g.resultados.Eta[k]) && std::isfinite(g.resultados.FimPeriodo[k]));
            if (g.resultados.Beta[k] > 0) {
                EXPECT_GT(g.resultados.Eta[k], 0.0f);
            }
        }
        const Sobrevivencias s = Atualiza_Sobrevivencia(g.dados, g.resultados, g.opcoes, r.estudo.TxtGarantia, r.estudo.TxtVida, caixas);
        ASSERT_TRUE(s.garantia && s.vida);
        EXPECT_TRUE(std::isfinite(s.garantia->sobrevivencia));
        // Beyond the table file's 50 failures the ranks are computed: the limits are written too.
        EXPECT_TRUE(s.vida->limitesEscritos);
    }
}

TEST(EstudosHostis, TruncatedRankTableLeavesTheLimitsEmpty) {
    const std::string truncado = ::testing::TempDir() + "ICLI_truncado.PDR";
    {
        std::ifstream in(CaminhoTabelaPostos(), std::ios::binary);
        std::ofstream out(truncado, std::ios::binary);
        std::vector<char> b(1000);  // a torn first few records
        in.read(b.data(), static_cast<std::streamsize>(b.size()));
        out.write(b.data(), static_cast<std::streamsize>(b.size()));
    }
    Graficos g;
    CaixasResultado caixas;
    teste::InteracaoRoteirizada ui;
    ASSERT_TRUE(Calcular(g, {{{"100", ""}, {"200", ""}, {"400", ""}, {"800", ""}, {"900", ""}}, "5", "0"}, false,
                         caixas, ui));
    // A torn table gives no limits: their boxes emptied (the program's choice), the survival shown.
    const Sobrevivencias s = Atualiza_Sobrevivencia(g.dados, g.resultados, g.opcoes, "300", "0", caixas, truncado);
    ASSERT_TRUE(s.garantia);
    EXPECT_FALSE(s.garantia->limiteSuperior);
    EXPECT_EQ(caixas.TxtLI, "");
    EXPECT_EQ(caixas.TxtLS, "");
    EXPECT_NE(caixas.TxtProb, "");
    std::remove(truncado.c_str());
}

}  // namespace
}  // namespace orv
