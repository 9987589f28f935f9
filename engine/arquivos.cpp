// Safe replacement of files and bounded reading of regular files, with POSIX calls only, so the
// engine and the Qt layers write through the same rules.
#include "arquivos.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace orv {
namespace {

// The same limit the kernel puts on a path's links.
constexpr int SaltosMaximos = 40;
// A name keeps room for the temporary file's dot, mark and six random characters within the
// 255 bytes a folder entry can hold.
constexpr std::size_t NomeMaximoTemporario = 200;
constexpr std::size_t Aleatorios = 6;

std::string Erro(int codigo) { return std::strerror(codigo); }

std::string PastaDe(const std::string& caminho) {
    const auto barra = caminho.rfind('/');
    if (barra == std::string::npos) return ".";
    if (barra == 0) return "/";
    return caminho.substr(0, barra);
}

std::string NomeDe(const std::string& caminho) {
    const auto barra = caminho.rfind('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

std::string Junta(const std::string& pasta, const std::string& nome) {
    return pasta.back() == '/' ? pasta + nome : pasta + "/" + nome;
}

const char* Tipo(mode_t modo) {
    if (S_ISDIR(modo)) return "a folder";
    if (S_ISFIFO(modo)) return "a FIFO";
    if (S_ISSOCK(modo)) return "a socket";
    if (S_ISCHR(modo)) return "a character device";
    if (S_ISBLK(modo)) return "a block device";
    return "not a plain file";
}

std::optional<std::string> LeLigacao(const std::string& caminho) {
    std::vector<char> buf(256);
    for (;;) {
        const ssize_t n = ::readlink(caminho.c_str(), buf.data(), buf.size());
        if (n < 0) return std::nullopt;
        if (static_cast<std::size_t>(n) < buf.size()) return std::string(buf.data(), static_cast<std::size_t>(n));
        buf.resize(buf.size() * 2);
    }
}

mode_t ModoNovo() {
    // The umask can only be read by setting it; the program has one thread that writes files.
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return 0666 & ~mascara;
}

}  // namespace

GravacaoSegura::GravacaoSegura(const std::string& caminho) : caminho_(caminho), destino_(caminho) {
    // Follow the links of the last name, each relative one from its own folder, as the kernel
    // would: the real file is replaced and every link keeps pointing at it.
    struct stat st {};
    for (int saltos = 0;; ++saltos) {
        if (::lstat(destino_.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                erro_ = "cannot write " + caminho_ + ": " + Erro(errno);
                return;
            }
            // A new file, or a dangling link: its target is created, as editors do, when its
            // folder exists (the temporary file below fails otherwise).
            break;
        }
        if (!S_ISLNK(st.st_mode)) {
            existia_ = true;
            break;
        }
        if (saltos == SaltosMaximos) {
            erro_ = "cannot write " + caminho_ + ": " + Erro(ELOOP);
            return;
        }
        const auto ligacao = LeLigacao(destino_);
        if (!ligacao || ligacao->empty()) {
            erro_ = "cannot write " + caminho_ + ": " + Erro(ligacao ? ENOENT : errno);
            return;
        }
        destino_ = ligacao->front() == '/' ? *ligacao : Junta(PastaDe(destino_), *ligacao);
    }
    const std::string nome = NomeDe(destino_);
    if (nome.empty() || nome == "." || nome == "..") {
        erro_ = "cannot write " + caminho_ + ": " + Erro(EISDIR);
        return;
    }
    if (existia_) {
        if (!S_ISREG(st.st_mode)) {
            erro_ = destino_ == caminho_ ? caminho_ + " is " + Tipo(st.st_mode) + ", not a regular file"
                                         : caminho_ + " leads to " + destino_ + ", " + Tipo(st.st_mode) +
                                               ", not a regular file";
            return;
        }
        // A file marked read-only stays untouched, even for a user whom the system would let write.
        if (::access(destino_.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0) {
            erro_ = caminho_ + " is read-only";
            return;
        }
        modo_ = st.st_mode & 07777;
        dono_ = st.st_uid;
        grupo_ = st.st_gid;
    }

    pasta_ = PastaDe(destino_);
    prefixo_ = "." + nome.substr(0, NomeMaximoTemporario) + std::string(MarcaTemporario);
    std::string modelo = Junta(pasta_, prefixo_ + std::string(Aleatorios, 'X'));
    fd_ = ::mkostemp(modelo.data(), O_CLOEXEC);  // O_CREAT|O_EXCL: never through an existing name
    if (fd_ < 0) {
        erro_ = "cannot write in " + pasta_ + ": " + Erro(errno);
        return;
    }
    temporario_ = modelo;
}

GravacaoSegura::~GravacaoSegura() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporario_.empty()) ::unlink(temporario_.c_str());
}

std::optional<std::string> GravacaoSegura::Falha(std::string motivo) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporario_.empty()) ::unlink(temporario_.c_str());
    temporario_.clear();
    erro_ = std::move(motivo);
    return erro_;
}

std::optional<std::string> GravacaoSegura::Escreve(std::string_view dados) {
    if (erro_) return erro_;
    if (fd_ < 0) return Falha("cannot write " + caminho_ + ": " + Erro(EBADF));
    while (!dados.empty()) {
        const ssize_t k = ::write(fd_, dados.data(), dados.size());
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) return Falha("cannot write " + caminho_ + ": " + Erro(errno));
        // A write that takes nothing would loop for ever; the file system is full.
        if (k == 0) return Falha("cannot write " + caminho_ + ": " + Erro(ENOSPC));
        dados.remove_prefix(static_cast<std::size_t>(k));
    }
    return std::nullopt;
}

std::optional<std::string> GravacaoSegura::Conclui() {
    if (erro_) return erro_;
    if (concluida_) return std::nullopt;
    if (fd_ < 0) return Falha("cannot write " + caminho_ + ": " + Erro(EBADF));
    if (existia_) {
        // The owner and group stay where the system allows it (root, or a group of the user);
        // before the mode, which a change of owner may strip of its set-id bits.
        struct stat st {};
        if (::fstat(fd_, &st) == 0 && (st.st_uid != dono_ || st.st_gid != grupo_))
            (void)!::fchown(fd_, dono_, grupo_);
    }
    const mode_t modo = existia_ ? static_cast<mode_t>(modo_) : ModoNovo();
    if (::fchmod(fd_, modo) != 0 || ::fsync(fd_) != 0) return Falha("cannot write " + caminho_ + ": " + Erro(errno));
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return Falha("cannot write " + caminho_ + ": " + Erro(errno));
    if (::rename(temporario_.c_str(), destino_.c_str()) != 0)
        return Falha("cannot replace " + caminho_ + ": " + Erro(errno));
    temporario_.clear();
    concluida_ = true;

    // The new name is made durable too. A failure here is not reported: the old content is
    // already gone, so "nothing changed" would be untrue.
    if (const int pasta = ::open(pasta_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); pasta >= 0) {
        (void)::fsync(pasta);
        ::close(pasta);
    }

    // Temporary files of this target left by an interrupted save (the process killed between
    // write and rename). Only regular files and links are removed: a link is removed, not followed.
    if (DIR* d = ::opendir(pasta_.c_str())) {
        while (const dirent* ent = ::readdir(d)) {
            const std::string_view n = ent->d_name;
            if (n.size() != prefixo_.size() + Aleatorios || n.substr(0, prefixo_.size()) != prefixo_) continue;
            const std::string_view sufixo = n.substr(prefixo_.size());
            if (!std::all_of(sufixo.begin(), sufixo.end(), [](char c) {
                    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                }))
                continue;
            struct stat st {};
            if (::fstatat(::dirfd(d), ent->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
                ::unlinkat(::dirfd(d), ent->d_name, 0);
        }
        ::closedir(d);
    }
    return std::nullopt;
}

std::optional<std::string> Grava_Arquivo(const std::string& caminho, std::string_view conteudo) {
    GravacaoSegura g(caminho);
    if (g.erro()) return g.erro();
    if (auto erro = g.Escreve(conteudo)) return erro;
    return g.Conclui();
}

LeituraArquivo Le_Arquivo(const std::string& caminho, std::size_t limite) {
    LeituraArquivo r;
    const std::string grande = caminho + " is too large: more than " + std::to_string(limite) + " bytes";
    // Looked at before opening, so a device is never opened at all; checked again on the open
    // descriptor, which O_NONBLOCK keeps from waiting for a FIFO's writer if the name changed.
    struct stat st {};
    if (::stat(caminho.c_str(), &st) != 0) {
        r.erro = "cannot open " + caminho + ": " + Erro(errno);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.erro = caminho + " is " + Tipo(st.st_mode) + ", not a regular file";
        return r;
    }
    if (static_cast<std::size_t>(st.st_size) > limite) {
        r.erro = grande;
        return r;
    }
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        r.erro = "cannot open " + caminho + ": " + Erro(errno);
        return r;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.erro = S_ISREG(st.st_mode) ? "cannot read " + caminho + ": " + Erro(errno)
                                     : caminho + " is " + Tipo(st.st_mode) + ", not a regular file";
        ::close(fd);
        return r;
    }
    // The size can change under us (or be reported as 0, as in /proc): read at most one byte
    // past the limit, which is enough to know the file is too large.
    std::string& s = r.conteudo;
    s.resize(std::min(limite, std::max<std::size_t>(static_cast<std::size_t>(st.st_size), 4096)) + 1);
    std::size_t lido = 0;
    for (;;) {
        if (lido == s.size()) {
            if (s.size() > limite) break;
            s.resize(std::min(limite + 1, s.size() * 2));
        }
        const ssize_t k = ::read(fd, s.data() + lido, s.size() - lido);
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) {
            r.erro = "cannot read " + caminho + ": " + Erro(errno);
            break;
        }
        if (k == 0) break;
        lido += static_cast<std::size_t>(k);
    }
    ::close(fd);
    if (!r.erro && lido > limite) r.erro = grande;
    if (r.erro) s.clear();
    else s.resize(lido);
    return r;
}

}  // namespace orv
