// The settings file: its three lines, the reading rule and what counts as a bad file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "configuracoes.h"
#include "versao.h"

namespace orv {
namespace {

// The design's three lines, byte for byte: "Language =" and "Graphics =" with the index after one
// blank, then the folder unchanged.
TEST(Configuracoes, WritesThreeLines) {
    EXPECT_EQ(Texto_Configuracoes({Idioma::Ingles, 1, "/home/ana/estudos/"}), "Language = 0\r\nGraphics = 1\r\n/home/ana/estudos/\r\n");
}

// The design's reading rule and examples: comma-separated fields, a quoted field runs to its
// closing quote, only the last character of the first two counts (so 10 reads as 0 and 21 as 1);
// an index no list has (language 7, chart 4 of 0..3) or a missing line makes the file bad.
TEST(Configuracoes, ReadingRule) {
    struct {
        const char* nome;
        const char* texto;
        Idioma idioma;
        int grafico;
        const char* pasta;
    } validos[] = {
        {"as written", "Language = 1\r\nGraphics = 3\r\n/dados/\r\n", Idioma::Portugues, 3, "/dados/"},
        {"line feeds only", "Language = 0\nGraphics = 2\n/x/\n", Idioma::Ingles, 2, "/x/"},
        {"folder cut at a comma", "Language = 0\r\nGraphics = 1\r\n/a,b/\r\n", Idioma::Ingles, 1, "/a"},
        {"quoted folder keeps its comma", "Language = 0\r\nGraphics = 1\r\n\"/a,b/\"\r\n", Idioma::Ingles, 1, "/a,b/"},
        {"only the last character counts", "Language = 10\r\nGraphics = 21\r\n/\r\n", Idioma::Ingles, 1, "/"},
    };
    for (const auto& c : validos) {
        SCOPED_TRACE(c.nome);
        const auto r = Le_Configuracoes_Texto(c.texto);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->idioma, c.idioma);
        EXPECT_EQ(r->grafico, c.grafico);
        EXPECT_EQ(r->DirDados, c.pasta);
        // What is read is written and read back to itself.
        EXPECT_EQ(Le_Configuracoes_Texto(Texto_Configuracoes(*r)), r);
    }
    for (const char* ruim : {"", "Language = 7\r\nGraphics = 1\r\n/\r\n", "Language = 0\r\nGraphics = 4\r\n/\r\n",
                             "Language = 0\r\nGraphics = 1\r\n"}) {
        EXPECT_FALSE(Le_Configuracoes_Texto(ruim)) << ruim;
    }
}

// A folder that the reading rule would cut at a comma, split at a line break or trim is written
// in double quotes and read back whole; others stay plain, as the design writes them. A quoted
// field cannot hold a double quote, so a folder needing quotes that holds one is written as its
// nearest parent that can be.
TEST(Configuracoes, FolderReadBackAsWritten) {
    struct {
        const char* nome;
        std::string pasta, linha, lida;
    } casos[] = {
        {"plain", "/home/ana/estudos/", "/home/ana/estudos/", "/home/ana/estudos/"},
        {"comma", "/home/ana/dados, 2024/", "\"/home/ana/dados, 2024/\"", "/home/ana/dados, 2024/"},
        {"line break", "/a\nb/", "\"/a\nb/\"", "/a\nb/"},
        {"leading blank", " x/", "\" x/\"", " x/"},
        {"trailing blank", "x/ ", "\"x/ \"", "x/ "},
        {"quote at the start, no parent", "\"x\"/", "", ""},
        {"quote inside, no comma", "/a\"b/", "/a\"b/", "/a\"b/"},
        {"quote and comma", "/home/a \"b\", c/", "/home/", "/home/"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string texto = Texto_Configuracoes({Idioma::Portugues, 2, c.pasta});
        EXPECT_EQ(texto, "Language = 1\r\nGraphics = 2\r\n" + c.linha + "\r\n");
        const auto r = Le_Configuracoes_Texto(texto);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->idioma, Idioma::Portugues);
        EXPECT_EQ(r->grafico, 2);
        EXPECT_EQ(r->DirDados, c.lida);
    }
}

TEST(Configuracoes, RoundTripThroughAFile) {
    const std::string p = ::testing::TempDir() + "Orv62.ini";
    ASSERT_TRUE(Grava_Configuracoes(p, {Idioma::Portugues, 0, "/tmp/estudos/"}));  // what is written is read back
    const auto r = Le_Configuracoes(p);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->idioma, Idioma::Portugues);
    EXPECT_EQ(r->grafico, 0);
    EXPECT_EQ(r->DirDados, "/tmp/estudos/");
    std::remove(p.c_str());
    EXPECT_FALSE(Le_Configuracoes(p));
    EXPECT_FALSE(Grava_Configuracoes("/nonexistent/dir/Orv62.ini", {}));
}

// A program run from its build folder keeps its settings beside it; an installed one (the rank table
// in the data folder, none beside it) keeps them in the user's configuration folder, even when it
// could write its own folder, as root can write /usr/bin.
TEST(Configuracoes, InstalledProgramKeepsSettingsPerUser) {
    namespace fs = std::filesystem;
    const fs::path raiz = fs::path(::testing::TempDir()) / "orvanta-instalado";
    fs::remove_all(raiz);
    const fs::path bin = raiz / "prefixo" / "bin";
    fs::create_directories(bin);
    const std::string pasta = bin.string() + "/";
    ::setenv("XDG_CONFIG_HOME", (raiz / "config").c_str(), 1);

    EXPECT_FALSE(Instalado(pasta));
    EXPECT_EQ(CaminhoConfiguracoesDe(pasta), pasta + "Orv62.ini");

    const fs::path dados = fs::path(pasta + ORVANTA_DADOS_RELATIVO);
    fs::create_directories(dados);
    std::ofstream(dados / "ICLI.PDR") << "x";
    EXPECT_TRUE(Instalado(pasta));
    EXPECT_EQ(CaminhoConfiguracoesDe(pasta), (raiz / "config" / "orvanta" / "Orv62.ini").string());

    // A copy with its own rank table beside the program is a portable one again.
    std::ofstream(bin / "ICLI.PDR") << "x";
    EXPECT_EQ(CaminhoConfiguracoesDe(pasta), pasta + "Orv62.ini");
    ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(raiz);
}

}  // namespace
}  // namespace orv
