// Runs orvanta-cli as a user would, in the C locale: its exit status, standard output and standard
// error.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace orv::teste {

struct Saida {
    int status;
    std::string out;
    std::string err;
};

// args is a shell fragment (quote paths with blanks); standard error goes through a file of this
// process's own.
inline Saida Executa(const std::string& args) {
    namespace fs = std::filesystem;
    const fs::path erros = fs::temp_directory_path() / ("orvanta_cli_err_" + std::to_string(::getpid()));
    const std::string comando = std::string("LC_ALL=C ") + ORVANTA_CLI + " " + args + " 2>" + erros.string();
    Saida s{};
    FILE* p = ::popen(comando.c_str(), "r");
    std::array<char, 4096> buf{};
    for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) s.out.append(buf.data(), n);
    const int st = ::pclose(p);
    s.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream e(erros);
    s.err.assign(std::istreambuf_iterator<char>(e), {});
    fs::remove(erros);
    return s;
}

}  // namespace orv::teste
