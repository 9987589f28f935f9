// Runs one of the programs until it stops in the middle of writing a file: the pausa_escrita
// library, preloaded, holds it in the fsync of its temporary file. For the tests that signal a
// program mid-write. POSIX only.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "arquivos_teste.h"

namespace orv::teste {

struct ProcessoPausado {
    pid_t pid = -1;           // -1 when the program never reached the pause
    std::string temporario;   // the temporary file it holds
    std::string porque;       // why it did not pause
};

// Starts `programa` with the arguments (bytes as given) and the extra NAME=VALUE settings,
// standard output and error into `saida`; waits up to a minute for the pause, whose path is
// written to `aviso`.
inline ProcessoPausado ExecutaAtePausar(const std::string& programa, const std::vector<std::string>& argumentos,
                                        const std::vector<std::string>& ambiente, const fs::path& aviso,
                                        const fs::path& saida) {
    ProcessoPausado p;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("LD_PRELOAD", ORVANTA_PAUSA_ESCRITA, 1);
        ::setenv("ORVANTA_PAUSA", aviso.c_str(), 1);
        // A sanitizer build wants its runtime first among the libraries; the preload comes first.
        const char* asan = std::getenv("ASAN_OPTIONS");
        ::setenv("ASAN_OPTIONS", ((asan ? std::string(asan) + ":" : std::string()) + "verify_asan_link_order=0").c_str(), 1);
        for (const std::string& a : ambiente) ::putenv(const_cast<char*>(a.c_str()));
        const int f = ::open(saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(f, STDOUT_FILENO);
        ::dup2(f, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(programa.c_str())};
        for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(programa.c_str(), argv.data());
        ::_exit(127);
    }
    const auto fim = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < fim) {
        if (fs::exists(aviso)) {
            p.pid = pid;
            p.temporario = Le(aviso);
            return p;
        }
        int estado = 0;
        if (::waitpid(pid, &estado, WNOHANG) == pid) {
            p.porque = "the program ended before writing (status " + std::to_string(estado) + "): " + Le(saida);
            return p;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    p.porque = "the program did not reach its write within a minute: " + Le(saida);
    return p;
}

}  // namespace orv::teste
