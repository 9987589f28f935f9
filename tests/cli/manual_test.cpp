// The manual pages against the programs' --help: every option a help text shows is described in
// its page, and every option a page describes is one the program takes.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string Saida(const std::string& comando) {
    std::string out;
    FILE* p = ::popen((comando + " 2>/dev/null").c_str(), "r");
    std::array<char, 4096> buf{};
    for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
    EXPECT_EQ(::pclose(p), 0) << comando;
    return out;
}

std::string Substitui(std::string t, const std::string& de, const std::string& para) {
    for (std::size_t i = 0; (i = t.find(de, i)) != std::string::npos; i += para.size()) t.replace(i, de.size(), para);
    return t;
}

// The page as a reader sees its words: font changes and joins gone, "\-" a hyphen.
std::string Pagina(const std::string& nome) {
    std::ifstream f(std::string(ORVANTA_MANUAIS) + "/" + nome + ".1.in");
    std::stringstream ss;
    ss << f.rdbuf();
    std::string t = ss.str();
    for (const char* marca : {"\\fB", "\\fI", "\\fR", "\\fP", "\\c", "\\&"}) t = Substitui(t, marca, "");
    return Substitui(Substitui(t, "\\-", "-"), "\\(dq", "\"");
}

// Options named in a text: a dash or two and a letter, at the start of a word.
std::set<std::string> Opcoes(const std::string& texto) {
    std::set<std::string> r;
    const auto letra = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '-' || (i > 0 && std::string_view(" \t\n,[(|'").find(texto[i - 1]) == std::string_view::npos))
            continue;
        std::size_t fim = i + 1;
        if (fim < texto.size() && texto[fim] == '-') ++fim;
        if (fim >= texto.size() || !letra(texto[fim])) continue;
        while (fim < texto.size() && (std::isalnum(static_cast<unsigned char>(texto[fim])) || texto[fim] == '-')) ++fim;
        r.insert(texto.substr(i, fim - i));
        i = fim;
    }
    return r;
}

// The options a page describes: the terms of its OPTIONS section (.TP items).
std::set<std::string> OpcoesDescritas(const std::string& pagina) {
    const std::size_t inicio = pagina.find(".SH OPTIONS");
    const std::size_t fim = pagina.find("\n.SH ", inicio + 1);
    std::istringstream linhas(pagina.substr(inicio, fim - inicio));
    std::string termos, linha;
    for (bool termo = false; std::getline(linhas, linha);) {
        if (termo) termos += linha + "\n";
        termo = linha == ".TP";
    }
    return Opcoes(termos);
}

struct Manual {
    const char* pagina;
    std::vector<std::string> ajudas;  // the commands whose help the page covers
};

TEST(Manuais, EveryOptionOfTheHelpIsInThePageAndBack) {
    const std::string cli = ORVANTA_CLI;
    const Manual manuais[] = {
        {"orvanta", {std::string(ORVANTA_PROGRAMA) + " --help"}},
        {"orvanta-cli",
         {cli + " --help", cli + " analyse --help", cli + " chart --help", cli + " report --help",
          cli + " plan --help", cli + " compare --help", cli + " import --help"}},
    };
    for (const Manual& m : manuais) {
        SCOPED_TRACE(m.pagina);
        const std::string pagina = Pagina(m.pagina);
        ASSERT_NE(pagina.find(".SH OPTIONS"), std::string::npos);
        std::set<std::string> daAjuda;
        for (const std::string& comando : m.ajudas) {
            const std::string ajuda = Saida(comando);
            ASSERT_NE(ajuda.find("-h, --help"), std::string::npos) << comando;
            for (const std::string& o : Opcoes(ajuda)) {
                daAjuda.insert(o);
                EXPECT_TRUE(Opcoes(pagina).count(o)) << o << " of '" << comando << "' is not in the page";
            }
        }
        for (const std::string& o : OpcoesDescritas(pagina))
            EXPECT_TRUE(daAjuda.count(o)) << "the page describes " << o << ", which no help shows";
    }
}

// Without a display the window's program still answers --help and --version.
TEST(Manuais, ProgramAnswersWithoutAWindow) {
    const std::string programa = std::string("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ") + ORVANTA_PROGRAMA;
    EXPECT_EQ(Saida(programa + " --version"), std::string("orvanta ") + ORVANTA_VERSAO_PROJETO + "\n");
    EXPECT_EQ(Saida(programa + " -h").rfind("Usage: orvanta ", 0), 0u);
}

}  // namespace
