// orvanta-cli analyse, run as a user would: on the bundled example and on small studies.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <sys/wait.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "executa.h"

namespace {

namespace fs = std::filesystem;

using orv::teste::Executa;
using orv::teste::Saida;

class CliTeste : public ::testing::Test {
protected:
    void SetUp() override {
        pasta_ = fs::temp_directory_path() / ("orvanta_cli_" + std::to_string(::getpid()));
        fs::create_directories(pasta_);
    }
    void TearDown() override { fs::remove_all(pasta_); }
    std::string Estudo(const std::string& nome, const std::string& conteudo) {
        const fs::path p = pasta_ / nome;
        std::ofstream(p, std::ios::binary) << conteudo;
        return p.string();
    }
    fs::path pasta_;
};

const std::string Bearings = std::string(ORVANTA_EXEMPLOS) + "/bearings.orv";

// The tool's JSON output as an object; empty when it is not one.
QJsonObject Json(const std::string& texto) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(texto)).object();
}

TEST_F(CliTeste, BearingsTextShowsTheWindowsTable) {
    const Saida s = Executa("analyse " + Bearings + " --warranty 150");
    ASSERT_EQ(s.status, 0) << s.err;
    EXPECT_NE(s.out.find("  Shape parameter:"), std::string::npos);
    EXPECT_NE(s.out.find("Wear-out"), std::string::npos);
    EXPECT_NE(s.out.find("Guarantee:"), std::string::npos);
    EXPECT_NE(s.out.find("0 / ..."), std::string::npos);
    EXPECT_NE(s.out.find('%'), std::string::npos);
}

TEST_F(CliTeste, JsonCarriesTheStoredMethodAndOverrides) {
    // Bearings is stored calculated by regression; with mle it is the likelihood fit instead.
    Saida s = Executa("analyse " + Bearings + " --json");
    ASSERT_EQ(s.status, 0) << s.err;
    QJsonObject o = Json(s.out);
    EXPECT_EQ(o["method"].toString(), "G");
    EXPECT_EQ(o["failures"].toInt(), 2);
    EXPECT_TRUE(o["warranty"].isNull());
    EXPECT_EQ(o["split"].toBool(true), false);
    for (const char* chave : {"sample_size", "rows", "minimum_life", "threshold", "periods", "failure_times",
                              "median_ranks", "scales", "specified_life", "table"})
        EXPECT_TRUE(o.contains(QLatin1String(chave))) << chave;
    EXPECT_TRUE(o["table"].toObject().contains(QLatin1String("TxtLS2")));

    s = Executa("analyse " + Bearings + " --json --method mle --warranty 150 --life 300");
    ASSERT_EQ(s.status, 0) << s.err;
    o = Json(s.out);
    EXPECT_EQ(o["method"].toString(), "E");
    const QJsonObject garantia = o["warranty"].toObject();
    EXPECT_EQ(garantia["time"].toDouble(), 150.0);
    EXPECT_TRUE(garantia["survival"].isDouble());
}

TEST_F(CliTeste, UncalculatedStudyUsesLikelihoodWithoutSplit) {
    const std::string p = Estudo("u.orv",
                                 "T\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 3 \r\n100\r\n200\r\n400\r\n"
                                 "0\r\n0\r\n255\r\n65535\r\nN\r\nN\r\nE\r\n-1 \r\n");
    const Saida s = Executa("analyse " + p + " --json");
    ASSERT_EQ(s.status, 0) << s.err;
    EXPECT_NE(s.out.find("\"method\": \"E\""), std::string::npos);
    EXPECT_NE(s.out.find("\"threshold\": -1"), std::string::npos);
    EXPECT_NE(s.out.find("\"beta\": 2.01"), std::string::npos);  // the likelihood estimate
}

TEST_F(CliTeste, ExitStatusesAndMessages) {
    const std::string umaFalha = Estudo("one.orv",
                                        "T\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 2 \r\n100\r\n200       SUSP\r\n"
                                        "0\r\n0\r\n255\r\n65535\r\nN\r\n");
    Saida s = Executa("analyse " + umaFalha);
    EXPECT_EQ(s.status, 1);
    EXPECT_NE(s.err.find("Numero de falhas insuficiente\n( Insuficient Fails Number )"), std::string::npos);

    s = Executa("analyse " + Estudo("short.orv", "T\r\n 0 \r\n"));
    EXPECT_EQ(s.status, 2);
    EXPECT_NE(s.err.find("Erro ao ler o arquivo"), std::string::npos);

    s = Executa("analyse " + (pasta_ / "missing.orv").string());
    EXPECT_EQ(s.status, 2);

    for (const char* errado : {"", "analyse", "frobnicate x", "analyse x --threshold 101", "analyse x --method foo",
                               "analyse x --warranty abc", "analyse - x -"}) {
        s = Executa(errado);
        EXPECT_EQ(s.status, 2) << errado;
        EXPECT_NE(s.err.find("usage:"), std::string::npos) << errado;
    }
    s = Executa("--version");
    EXPECT_EQ(s.status, 0);
    EXPECT_NE(s.out.find(ORVANTA_VERSAO_PROJETO), std::string::npos);
}

// Output that does not reach standard output is a failure, whatever the command (the help and
// the version included): a full disk (/dev/full) or a standard output the caller closed. The
// 48 failures' JSON with details is larger than stdio's buffer (the device's 4096-byte block),
// so a write fails before the end, not only the last flush.
TEST_F(CliTeste, StandardOutputThatCannotBeWrittenIsAFailure) {
    const std::string grande = std::string(ORVANTA_EXEMPLOS) + "/power_supplies.orv";
    const struct {
        std::string comando;
        const char* motivo;
    } casos[] = {
        {"analyse " + Bearings + " >/dev/full", "No space left on device"},
        {"analyse " + grande + " --json --details >/dev/full", "No space left on device"},
        {"analyse --help >/dev/full", "No space left on device"},
        {"--version >/dev/full", "No space left on device"},
        {"analyse " + Bearings + " >&-", "Bad file descriptor"},
    };
    ASSERT_GT(Executa("analyse " + grande + " --json --details").out.size(), 4096u);
    for (const auto& c : casos) {
        const Saida s = Executa(c.comando);
        EXPECT_EQ(s.status, 2) << c.comando;
        EXPECT_EQ(s.err, std::string("orvanta-cli: cannot write to standard output: ") + c.motivo + "\n") << c.comando;
    }
}

TEST_F(CliTeste, DetailsAsTablesAndAsJson) {
    const std::string rig = std::string(ORVANTA_EXEMPLOS) + "/bearing_rig.orv";
    Saida s = Executa("analyse " + rig + " --details");
    ASSERT_EQ(s.status, 0) << s.err;
    for (const char* t : {"Estimation methods", "Rank regression on X", "Bounds of the maximum-likelihood fit, two-sided 90 %",
                          "B10", "Mean life", "Best minimum life"})
        EXPECT_NE(s.out.find(t), std::string::npos) << t;

    auto largura = [](const QJsonObject& o) {
        const QJsonArray b = o["details"]["mle"]["fisher"]["beta"].toArray();
        return b[1].toDouble() - b[0].toDouble();
    };
    s = Executa("analyse " + rig + " --json --details");
    ASSERT_EQ(s.status, 0) << s.err;
    const QJsonObject noventa = Json(s.out);
    const QJsonObject d = noventa["details"].toObject();
    EXPECT_EQ(d["confidence"].toDouble(), 0.9);
    for (const char* chave : {"rry", "rrx", "mle", "best_minimum_life"}) EXPECT_TRUE(d.contains(QLatin1String(chave))) << chave;
    const QJsonObject mle = d["mle"].toObject();
    EXPECT_EQ(mle["beta"].toDouble(), noventa["periods"][0]["beta"].toDouble());  // the run's likelihood fit
    const QJsonArray vidas = mle["b_lives"].toArray();
    ASSERT_EQ(vidas.size(), 4);
    EXPECT_EQ(vidas[2]["p"].toDouble(), 10.0);
    EXPECT_TRUE(vidas[2]["fisher"].isArray());
    for (const char* chave : {"loglik", "likelihood_ratio", "mean_life"}) EXPECT_TRUE(mle.contains(QLatin1String(chave)));

    s = Executa("analyse " + rig + " --json --details --confidence 0.99");
    ASSERT_EQ(s.status, 0) << s.err;
    EXPECT_GT(largura(Json(s.out)), largura(noventa));
}

TEST_F(CliTeste, DetailsGiveReasonsWhereTheyCannotBeComputed) {
    // Eight failures a unit apart: regression fits a very steep line, the likelihood root lies
    // beyond 30, so the likelihood part is null with its reason beside it.
    std::string linhas = "Steep\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 8 \r\n";
    for (int i = 0; i < 8; ++i) linhas += std::to_string(1000 + i) + "\r\n";
    linhas += "0\r\n0\r\n255\r\n65535\r\nY\r\nG\r\n-1 \r\nN\r\n";
    const Saida s = Executa("analyse " + Estudo("steep.orv", linhas) + " --json --details");
    ASSERT_EQ(s.status, 0) << s.err;
    const QJsonObject d = Json(s.out)["details"].toObject();
    EXPECT_TRUE(d["rry"].isObject());
    EXPECT_TRUE(d["mle"].isNull());
    EXPECT_NE(d["mle_reason"].toString().indexOf(QLatin1String("0.001 to 30")), -1);
}

// The tool cannot ask, so it tells on standard error the rows the window would ask about, and
// analyses the rows as read: here 100, 200 and 400 of "400h".
TEST_F(CliTeste, RowsNotReadAsTypedAreWarnedAbout) {
    const std::string p = Estudo("typos.orv", "Typos\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 4 \r\n100\r\n200\r\n"
                                              "400h\r\nabc\r\n0\r\n0\r\n255\r\n65535\r\nY\r\nG\r\n-1 \r\nN\r\n");
    const Saida s = Executa("analyse " + p + " --json");
    ASSERT_EQ(s.status, 0) << s.err;
    EXPECT_EQ(s.err, "orvanta-cli: warning: Calc does not read these rows as typed:\n"
                     "Row 3: \"400h\" read as 400\n"
                     "Row 4: \"abc\" is not a number, skipped\n");
    EXPECT_EQ(Json(s.out)["failures"].toInt(), 3);
}

TEST_F(CliTeste, ConfidenceOutsideTheOpenIntervalIsAUsageError) {
    for (const char* errado : {" --details --confidence 1", " --details --confidence 0", " --details --confidence abc",
                               " --details --confidence 0.9x", " --confidence 0.9"}) {
        const Saida s = Executa("analyse " + Bearings + errado);
        EXPECT_EQ(s.status, 2) << errado;
        EXPECT_NE(s.err.find("usage:"), std::string::npos) << errado;
    }
}

TEST_F(CliTeste, ThresholdSplitsAPoorFit) {
    // Early failures at a low slope, later ones steep: with threshold 90 the data split.
    const std::string p = Estudo("split.orv",
                                 "Split\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 7 \r\n3.800\r\n17.15\r\n38.19\r\n"
                                 "708.9\r\n800\r\n900\r\n1100\r\n0\r\n0\r\n255\r\n65535\r\nY\r\nG\r\n 90 \r\nN\r\n");
    Saida s = Executa("analyse " + p + " --json");
    ASSERT_EQ(s.status, 0) << s.err;
    EXPECT_NE(s.out.find("\"split\": true"), std::string::npos) << s.out;
    s = Executa("analyse " + p + " --json --threshold none");
    ASSERT_EQ(s.status, 0) << s.err;
    EXPECT_NE(s.out.find("\"split\": false"), std::string::npos);
}

// A study whose data the analysis refuses (one failure) and one that cannot be read, for batches.
struct Lote {
    std::string umaFalha, curto, faltando;
};

class LoteTeste : public CliTeste {
protected:
    Lote Falhos() {
        return {Estudo("one.orv", "T\r\n 0 \r\nHs\r\n 0 \r\n 0 \r\n 2 \r\n100\r\n200       SUSP\r\n"
                                  "0\r\n0\r\n255\r\n65535\r\nN\r\n"),
                Estudo("short.orv", "T\r\n 0 \r\n"), (pasta_ / "missing.orv").string()};
    }
};

// Lines of a JSON Lines text, each parsed; an unparsable line gives an empty object.
std::vector<QJsonObject> Linhas(const std::string& texto) {
    std::vector<QJsonObject> r;
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = texto.find('\n', inicio)) != std::string::npos; inicio = fim + 1) {
        QJsonParseError e{};
        const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(texto.substr(inicio, fim - inicio)), &e);
        r.push_back(e.error == QJsonParseError::NoError ? d.object() : QJsonObject());
    }
    EXPECT_EQ(inicio, texto.size()) << "the last line has no newline";
    return r;
}

TEST_F(LoteTeste, JsonLinesGoOnPastFailuresAndEndWithStatusOne) {
    const Lote f = Falhos();
    const std::string rig = std::string(ORVANTA_EXEMPLOS) + "/bearing_rig.orv";
    const std::string estudos[] = {Bearings, f.faltando, f.umaFalha, rig, f.curto};
    std::string args;
    for (const std::string& e : estudos) args += " " + e;
    const Saida s = Executa("analyse --json --warranty 150 --details" + args);
    EXPECT_EQ(s.status, 1) << s.err;
    EXPECT_EQ(s.err, "");
    const std::vector<QJsonObject> linhas = Linhas(s.out);
    ASSERT_EQ(linhas.size(), 5u) << s.out;
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(linhas[i]["file"].toString().toStdString(), estudos[i]) << i;

    // A study analysed in a batch gives what it gives alone, with its "file" added.
    for (const std::size_t i : {0, 3}) {
        const Saida so = Executa("analyse --json --warranty 150 --details " + estudos[i]);
        ASSERT_EQ(so.status, 0) << so.err;
        QJsonObject lote = linhas[i];
        lote.remove(QLatin1String("file"));
        EXPECT_EQ(lote, Json(so.out)) << estudos[i];
    }
    const struct {
        std::size_t linha;
        const char* motivo;
    } falhas[] = {{1, "Erro ao ler o arquivo\ncannot open"},
                  {2, "Numero de falhas insuficiente\n( Insuficient Fails Number )"},
                  {4, "Erro ao ler o arquivo\n"}};
    for (const auto& falha : falhas) {
        const QJsonObject o = linhas[falha.linha];
        EXPECT_EQ(o.size(), 2) << falha.linha;  // file and error, nothing of a half-done analysis
        EXPECT_TRUE(o["error"].toString().startsWith(QString::fromUtf8(falha.motivo))) << o["error"].toString().toStdString();
    }
}

TEST_F(LoteTeste, TextBatchHeadsEachStudyAndReportsFailuresOnStandardError) {
    const Lote f = Falhos();
    Saida s = Executa("analyse " + Bearings + " " + f.umaFalha + " " + Bearings);
    EXPECT_EQ(s.status, 1);
    const Saida so = Executa("analyse " + Bearings);
    const std::string cabeca = "File:           " + Bearings + "\n";
    EXPECT_EQ(s.out, cabeca + so.out + "\n" + cabeca + so.out);
    EXPECT_EQ(s.err, "orvanta-cli: " + f.umaFalha + ":\nNumero de falhas insuficiente\n( Insuficient Fails Number )\n");

    // All analysed: status 0; one study alone prints as it always did, without a "File:" line.
    s = Executa("analyse " + Bearings + " " + Bearings);
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.out.rfind("File:", 0), 0u);
    EXPECT_EQ(so.out.find("File:"), std::string::npos);
}

TEST_F(LoteTeste, DashReadsOneStudyFromStandardInput) {
    // Alone, the study from standard input prints byte for byte what its file prints.
    for (const char* forma : {"", " --json --details"}) {
        const Saida arquivo = Executa(std::string("analyse ") + Bearings + forma);
        const Saida entrada = Executa(std::string("analyse -") + forma + " < " + Bearings);
        EXPECT_EQ(entrada.status, 0) << entrada.err;
        EXPECT_EQ(entrada.out, arquivo.out) << forma;
    }
    // In a batch its line is named "-"; an empty or oversized input is a study that cannot be read.
    Saida s = Executa("analyse --json " + Bearings + " - < " + Bearings);
    std::vector<QJsonObject> linhas = Linhas(s.out);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(linhas[1]["file"].toString(), "-");
    EXPECT_EQ(linhas[1]["failures"].toInt(), 2);

    s = Executa("analyse - < /dev/null");
    EXPECT_EQ(s.status, 2);
    EXPECT_NE(s.err.find("Erro ao ler o arquivo"), std::string::npos);
    s = Executa("analyse - < /dev/zero");
    EXPECT_EQ(s.status, 2);
    EXPECT_NE(s.err.find("larger than"), std::string::npos);
}

}  // namespace

namespace {

const std::string TabelaTurbinas = std::string(ORVANTA_EXEMPLOS) + "/turbine_wheels.csv";

// A data table is analysed where a study would be: titled by its file name, its rows listed in
// the JSON once each (never a unit at a time), inspection data with the fit's Fisher limits; the
// same rows imported as a study give the same fit.
TEST_F(CliTeste, DataTableAnalysedAndImported) {
    Saida s = Executa("analyse " + TabelaTurbinas + " --json");
    ASSERT_EQ(s.status, 0) << s.err;
    const QJsonObject j = Json(s.out);
    EXPECT_EQ(j["sample_size"].toInt(), 432);
    EXPECT_EQ(j["units_listed"].toInt(), 432);
    EXPECT_EQ(j["failures"].toInt(), 106);
    EXPECT_EQ(j["limits"].toString(), "fisher");
    const QJsonArray dados = j["data"].toArray();
    ASSERT_EQ(dados.size(), 21);
    // Sorted by time: 39 sound wheels at 4, then 4 found cracked at 10 (left-censored).
    EXPECT_EQ(dados[0].toObject()["qty"].toInt(), 39);
    EXPECT_EQ(dados[0].toObject()["state"].toString(), "S");
    EXPECT_TRUE(dados[0].toObject()["from"].isNull());
    EXPECT_EQ(dados[1].toObject()["qty"].toInt(), 4);
    EXPECT_EQ(dados[1].toObject()["from"].toDouble(-1), 0.0);
    EXPECT_TRUE(dados[1].toObject()["median_rank"].isNull());  // inspection data have no ranks
    EXPECT_FALSE(j["points"].toArray().isEmpty());
    const double beta = j["periods"].toArray()[0].toObject()["beta"].toDouble();
    EXPECT_NEAR(beta, 2.17577990898, 1e-6);  // survreg, referencias/campo.saida.txt

    const std::string estudo = (pasta_ / "wheels.orv").string();
    s = Executa("import " + TabelaTurbinas + " -o " + estudo + " --title Wheels --unit h");
    ASSERT_EQ(s.status, 0) << s.err;
    s = Executa("analyse " + estudo + " --json");
    ASSERT_EQ(s.status, 0) << s.err;
    EXPECT_EQ(Json(s.out)["periods"].toArray()[0].toObject()["beta"].toDouble(), beta);
    std::ifstream f(estudo, std::ios::binary);
    const std::string texto(std::istreambuf_iterator<char>(f), {});
    EXPECT_EQ(texto.rfind("Wheels\r\n 0 \r\nh\r\n", 0), 0u) << texto.substr(0, 40);
}

// Regression or a split of inspection data is an option the data cannot take (status 2, the
// reason); a table that would be misread is refused with its line, and nothing is written over
// what was there.
TEST_F(CliTeste, DataTableRefusals) {
    for (const char* opcao : {" --method regression", " --threshold 90"}) {
        SCOPED_TRACE(opcao);
        const Saida s = Executa("analyse " + TabelaTurbinas + opcao);
        EXPECT_EQ(s.status, 2);
        EXPECT_NE(s.err.find("maximum likelihood only"), std::string::npos) << s.err;
    }
    const std::string ruim = Estudo("bad.csv", "time;state;qty\n100;F;2\n200;F;1.5\n");
    const std::string destino = Estudo("kept.orv", "older content");
    const Saida s = Executa("import " + ruim + " -o " + destino);
    EXPECT_EQ(s.status, 2);
    EXPECT_NE(s.err.find("line 3"), std::string::npos) << s.err;
    std::ifstream f(destino);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "older content");
    EXPECT_EQ(Executa("import " + ruim).status, 2);  // no -o
}

// What a table holds reaches the study whole: times that numpy, a long count or an exponent write
// past ten characters are analysed as written, from the table and from the study imported.
TEST_F(CliTeste, ImportKeepsEveryTimeWhole) {
    const std::string tabela =
        Estudo("numpy.csv", "time,state\n1.050000000000000000e+02,F\n12345678901,F\n1.23456e+10,S\n200,F\n");
    const std::string estudo = (pasta_ / "numpy.orv").string();
    ASSERT_EQ(Executa("import " + tabela + " -o " + estudo).status, 0);
    std::ifstream f(estudo, std::ios::binary);
    const std::string texto(std::istreambuf_iterator<char>(f), {});
    EXPECT_NE(texto.find("\r\n1.050000000000000000e+02\t\t\t\r\n12345678901\t\t\t\r\n1.23456e+10\tSUSP\t\t\r\n"),
              std::string::npos)
        << texto;
    for (const std::string& s : {tabela, estudo}) {
        SCOPED_TRACE(s);
        const Saida a = Executa("analyse " + s + " --json");
        ASSERT_EQ(a.status, 0) << a.err;
        std::vector<double> tempos;
        for (const auto& d : Json(a.out)["data"].toArray()) tempos.push_back(d.toObject()["time"].toDouble());
        ASSERT_EQ(tempos.size(), 4u);
        // Sorted by time; each the float the time reads as (seven significant digits hold).
        EXPECT_NEAR(tempos[0], 105.0, 105.0 * 1e-7);
        EXPECT_NEAR(tempos[1], 200.0, 200.0 * 1e-7);
        EXPECT_NEAR(tempos[2], 1.23456e10, 1.23456e10 * 1e-7);
        EXPECT_NEAR(tempos[3], 12345678901.0, 12345678901.0 * 1e-7);
    }
}

// The output of import is a study (.orv) and never the table it reads, by whatever name or link
// it is given; the table stays as it was and nothing else is written.
TEST_F(CliTeste, ImportNeverReplacesItsTable) {
    const std::string conteudo = "time\n100\n200\n";
    const std::string tabela = Estudo("dados.orv", conteudo);  // a table may have any name
    const std::string csv = Estudo("dados.csv", conteudo);
    fs::create_directories(pasta_ / "sub");
    fs::create_symlink(pasta_ / "dados.csv", pasta_ / "ligacao.orv");
    fs::create_hard_link(pasta_ / "dados.csv", pasta_ / "outro_nome.orv");
    const std::string p = pasta_.string();
    struct {
        const char* nome;
        std::string tabela, saida;
        const char* motivo;
    } casos[] = {
        {"the same name", tabela, tabela, "-o names the table itself"},
        {"another path to it", tabela, p + "/sub/../dados.orv", "-o names the table itself"},
        {"a symbolic link to it", csv, p + "/ligacao.orv", "-o names the table itself"},
        {"a hard link to it", csv, p + "/outro_nome.orv", "-o names the table itself"},
        {"the table's own name", csv, csv, "the output file must end in .orv"},
        {"no extension", csv, p + "/estudo", "the output file must end in .orv"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Saida s = Executa("import " + c.tabela + " -o " + c.saida);
        EXPECT_EQ(s.status, 2);
        EXPECT_NE(s.err.find(c.motivo), std::string::npos) << s.err;
        for (const std::string& t : {tabela, csv}) {
            std::ifstream f(t, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), conteudo);
        }
    }
    EXPECT_FALSE(fs::exists(pasta_ / "estudo"));
    EXPECT_EQ(Executa("import " + csv + " -o " + p + "/novo.ORV").status, 0);  // the extension in any case
}

// One table, one refusal: a quantity past 10^15 is the table reader's, with its line, whether the
// table is analysed or imported; a study that cannot be written is headed as a write failure.
TEST_F(CliTeste, TableRefusalsAreTheSameEverywhere) {
    const std::string tabela = Estudo("grande.csv", "time,qty\n100,2\n200,1000000000000001\n");
    const std::string motivo =
        "Erro ao ler o arquivo\nline 3: the quantity \"1000000000000001\" is not a whole number from 1 to 10^15\n";
    const Saida a = Executa("analyse " + tabela);
    const Saida i = Executa("import " + tabela + " -o " + (pasta_ / "g.orv").string());
    EXPECT_EQ(a.status, 2);
    EXPECT_EQ(i.status, 2);
    EXPECT_EQ(a.err, motivo);
    EXPECT_EQ(i.err, motivo);
    EXPECT_FALSE(fs::exists(pasta_ / "g.orv"));

    const std::string boa = Estudo("boa.csv", "time\n100\n200\n");
    const Saida g = Executa("import " + boa + " -o " + (pasta_ / "no" / "such" / "b.orv").string());
    EXPECT_EQ(g.status, 2);
    EXPECT_EQ(g.err.rfind("Erro ao gravar o arquivo\n( Error writing the file )\n", 0), 0u) << g.err;
}

// A title or unit with a control character (from --title, --unit or the table's file name) is
// written with a blank in its place: the study imported opens.
TEST_F(CliTeste, ImportedTitlesAndUnitsReadBack) {
    const std::string tabela = Estudo("t\001b.csv", "time\n100\n200\n300\n");
    const std::string estudo = (pasta_ / "t.orv").string();
    for (const std::string& opcoes : {std::string(), std::string(" --title \"$(printf 'a\\033[2Jb')\" --unit \"$(printf 'h\\001')\"")}) {
        SCOPED_TRACE(opcoes);
        ASSERT_EQ(Executa("import '" + tabela + "' -o " + estudo + opcoes).status, 0);
        const Saida s = Executa("analyse " + estudo + " --json");
        ASSERT_EQ(s.status, 0) << s.err;
        std::ifstream f(estudo, std::ios::binary);
        std::string linha;
        std::getline(f, linha);
        EXPECT_EQ(linha, opcoes.empty() ? "t b\r" : "a [2Jb\r");
    }
}

// Data whose rank line cannot be drawn are fitted by maximum likelihood, their Pearson box blank
// (referencias of the engine, sem_reta.saida.txt: survreg's beta 2.45319694663 for 24 million units
// in four rows; the JSON's 9 digits of the stored float: 2e-7); the regression alone is refused,
// with its own reason.
TEST_F(CliTeste, MaximumLikelihoodNeedsNoRankLine) {
    const std::string grande = Estudo("large.csv", "time,state,qty\n100,F,6000000\n200,F,6000000\n300,F,6000000\n"
                                                   "400,F,6000000\n");
    Saida s = Executa("analyse " + grande + " --json --details");
    ASSERT_EQ(s.status, 0) << s.err;
    const QJsonObject j = Json(s.out);
    EXPECT_NEAR(j["periods"][0]["beta"].toDouble(), 2.45319694663, 2e-7 * 2.45319694663);
    EXPECT_EQ(j["table"]["cp3"].toString(), " ");
    EXPECT_NE(j["details"]["rry_reason"].toString().indexOf(QLatin1String("median rank rounds to 1")), -1);
    s = Executa("analyse " + grande + " --method regression");
    EXPECT_EQ(s.status, 1);
    EXPECT_NE(s.err.find("( No rank regression possible: a median rank rounds to 1 in single precision"),
              std::string::npos)
        << s.err;
}

// Where the profile crosses the level on one side only, the details give the finite end and mark
// the other as open: "none" in the text, null in the JSON with its reason beside the pair.
// Current-status data of the engine's referencias/sem_reta.saida.txt, whose 99 % bound on beta
// above the estimate is R's 8.48189906807 (9 digits in the JSON: 1e-8).
TEST_F(CliTeste, HalfOpenLikelihoodRatioIntervals) {
    const std::string tabela = Estudo("status.csv", "time,state,qty,from\n100,F,1,0\n100,S,4,\n200,F,3,0\n200,S,2,\n");
    Saida s = Executa("analyse " + tabela + " --json --details --confidence 0.99");
    ASSERT_EQ(s.status, 0) << s.err;
    const QJsonObject j = Json(s.out);
    const QJsonObject razao = j["details"]["mle"]["likelihood_ratio"].toObject();
    const QJsonArray beta = razao["beta"].toArray();
    ASSERT_EQ(beta.size(), 2);
    EXPECT_TRUE(beta[0].isNull());
    EXPECT_NEAR(beta[1].toDouble(), 8.48189906807, 1e-8 * 8.48189906807);
    EXPECT_NE(razao["beta_lower_reason"].toString().indexOf(QLatin1String("no bound on this side")), -1);
    EXPECT_FALSE(razao.contains(QLatin1String("beta_upper_reason")));
    const QJsonArray eta = razao["eta"].toArray();
    ASSERT_EQ(eta.size(), 2);
    EXPECT_TRUE(eta[0].isNull() && eta[1].isNull());
    EXPECT_TRUE(razao.contains(QLatin1String("eta_lower_reason")) && razao.contains(QLatin1String("eta_upper_reason")));

    s = Executa("analyse " + tabela + " --details --confidence 0.99");
    ASSERT_EQ(s.status, 0) << s.err;
    EXPECT_NE(s.out.find("    none  8.481899"), std::string::npos) << s.out;
    EXPECT_NE(s.out.find("β (shape), LR lower: no bound on this side"), std::string::npos) << s.out;
}

// Why there is no fit, in the design's two lines; and a Weibayes study of 10^11 failures, whose
// bound cannot be computed, refused with its reason by analyse and report alike (it used to abort).
TEST_F(CliTeste, NoFitSaysWhy) {
    const std::string crista = Estudo("ridge.csv", "time,state,qty,from\n100,F,3,0\n100,S,5,\n");
    Saida s = Executa("analyse " + crista);
    EXPECT_EQ(s.status, 1);
    EXPECT_NE(s.err.find("Sem estimativa de máxima verossimilhança: todas as linhas estão num mesmo tempo"),
              std::string::npos)
        << s.err;
    EXPECT_NE(s.err.find("\n( No maximum likelihood estimate: every row is at one time, so any shape fits as well"),
              std::string::npos)
        << s.err;

    // A study stored as Weibayes (shape 2) in the row form: 10^11 failures at 100 h, as many units
    // suspended at 200 h.
    const std::string muitas =
        Estudo("many.orv", "Many\r\n 0 \r\nh\r\n 0 \r\n 0 \r\n65536 ROWS\r\n200000000000\r\n2\r\n"
                           "100\t\t100000000000\t\r\n200\tSUSP\t100000000000\t\r\n-2147483643 \r\n 0 \r\n 255 \r\n"
                           " 65535 \r\nY\r\nW\r\n99999 Weibayes\r\n 2 \r\n-1 \r\nN\r\n");
    const std::string pdf = (pasta_ / "many.pdf").string();
    for (const std::string& comando : {"analyse " + muitas, "analyse " + muitas + " --json --details",
                                       "report " + muitas + " -o " + pdf}) {
        s = Executa(comando);
        EXPECT_EQ(s.status, 1) << comando;
        EXPECT_NE(s.err.find("( No Weibayes estimate: the lower bound on the characteristic life cannot be computed"),
                  std::string::npos)
            << comando << "\n" << s.err;
    }
    EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
