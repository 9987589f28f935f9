// What the file tests share: a temporary folder of their own, whole-file reads and writes, and
// a count of the program's temporary files left behind. Standard C++ and POSIX only.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <system_error>

namespace orv::teste {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it. `antes`
// runs just before the removal (to unmount what a test mounted inside, say).
class PastaTemporaria {
public:
    explicit PastaTemporaria(const std::string& prefixo, std::function<void(const fs::path&)> antes = {})
        : antes_(std::move(antes)) {
        std::string modelo = (fs::temp_directory_path() / (prefixo + "_XXXXXX")).string();
        if (::mkdtemp(modelo.data())) p_ = modelo;
    }
    ~PastaTemporaria() {
        if (p_.empty()) return;
        if (antes_) antes_(p_);
        std::error_code ec;
        fs::remove_all(p_, ec);
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;
    const fs::path& operator()() const { return p_; }

private:
    fs::path p_;
    std::function<void(const fs::path&)> antes_;
};

inline std::string Le(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void Escreve(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// Entries anywhere in the folder named like a temporary file of the program.
inline int Temporarios(const fs::path& pasta) {
    int n = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(pasta, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->path().filename().string().find(".orvtmp-") != std::string::npos) ++n;
    return n;
}

}  // namespace orv::teste
