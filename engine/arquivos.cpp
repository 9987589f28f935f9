// Safe replacement of files and bounded reading of regular files, with POSIX calls only, so the
// engine and the Qt layers write through the same rules.
#include "arquivos.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "numeros.h"

namespace orv {
namespace {

// The same limit the kernel puts on a path's links.
constexpr int SaltosMaximos = 40;
// A name keeps room for the temporary file's dot, mark and six random characters within the
// 255 bytes a folder entry can hold.
constexpr std::size_t NomeMaximoTemporario = 200;
constexpr std::size_t Aleatorios = 6;
constexpr std::string_view Alfanumericos = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// The access control list travels as this extended attribute.
constexpr const char* ListaAcesso = "system.posix_acl_access";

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

// The kernel's rule for links (protected_symlinks): in a sticky folder that everyone may write
// to, such as /tmp, a link is followed only when it belongs to the caller or to the folder's owner.
bool LigacaoSeguivel(const std::string& ligacao, const struct stat& st) {
    struct stat pasta {};
    if (::stat(PastaDe(ligacao).c_str(), &pasta) != 0) return false;
    const bool compartilhada = (pasta.st_mode & S_ISVTX) != 0 && (pasta.st_mode & S_IWOTH) != 0;
    return !compartilhada || st.st_uid == ::geteuid() || st.st_uid == pasta.st_uid;
}

bool MesmoArquivo(int pasta, const char* nome, int fd) {
    struct stat a {}, b {};
    return ::fstatat(pasta, nome, &a, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

std::string Aleatorio(std::size_t n) {
    unsigned char b[16] = {};
    if (::getrandom(b, n, GRND_NONBLOCK) != static_cast<ssize_t>(n)) {
        // Without the kernel's random bytes (early boot), the time and a counter still differ.
        static unsigned contador = 0;
        const unsigned long mistura = static_cast<unsigned long>(::getpid()) * 2654435761UL ^
                                      static_cast<unsigned long>(++contador) * 40503UL ^
                                      static_cast<unsigned long>(std::time(nullptr));
        for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(mistura >> (5 * i));
    }
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += Alfanumericos[b[i] % Alfanumericos.size()];
    return s;
}

// ---- Temporary files that a signal removes ----

// A fixed table the signal handler can walk without allocating: the folder's descriptor and
// the name of each temporary file being written. An entry is Ativa only once it is whole.
enum EstadoVaga : int { Livre, Ocupada, Ativa };
struct Vaga {
    std::atomic<int> estado{Livre};
    int pasta = -1;
    char nome[NAME_MAX + 1] = {};
};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the entries' state");
constexpr int VagasRegistro = 32;  // far more writes than the program ever has in flight
Vaga Registro[VagasRegistro];

// The entry of a temporary file just created; -1 when the table is full (the file is then only
// removed by the writer or by a later sweep).
int Registra(int pasta, const std::string& nome) {
    if (nome.size() > NAME_MAX) return -1;
    for (int i = 0; i < VagasRegistro; ++i) {
        int livre = Livre;
        Vaga& v = Registro[i];
        if (!v.estado.compare_exchange_strong(livre, Ocupada)) continue;
        v.pasta = pasta;
        std::memcpy(v.nome, nome.c_str(), nome.size() + 1);
        v.estado.store(Ativa, std::memory_order_release);
        return i;
    }
    return -1;
}

void Libera(int& vaga) {
    if (vaga >= 0) Registro[vaga].estado.store(Livre, std::memory_order_release);
    vaga = -1;
}

extern "C" void LimpaAoSinal(int sinal) {
    // unlinkat and raise are async-signal-safe; the table is read without locks.
    for (Vaga& v : Registro)
        if (v.estado.load(std::memory_order_acquire) == Ativa) ::unlinkat(v.pasta, v.nome, 0);
    // The default action was restored on entry (SA_RESETHAND): the signal now ends the process.
    ::raise(sinal);
}

// ---- What a replaced file keeps ----

// The extended attributes' names of the old file, by descriptor or, without one, by path.
std::optional<std::vector<char>> NomesAtributos(int fd, const std::string& caminho) {
    std::vector<char> nomes;
    for (;;) {
        const ssize_t n = fd >= 0 ? ::flistxattr(fd, nullptr, 0) : ::llistxattr(caminho.c_str(), nullptr, 0);
        if (n < 0) {
            if (errno == ENOTSUP) return std::vector<char>();  // a file system without them
            return std::nullopt;
        }
        nomes.resize(static_cast<std::size_t>(n));
        const ssize_t k = n == 0 ? 0
                          : fd >= 0 ? ::flistxattr(fd, nomes.data(), nomes.size())
                                    : ::llistxattr(caminho.c_str(), nomes.data(), nomes.size());
        if (k >= 0) {
            nomes.resize(static_cast<std::size_t>(k));
            return nomes;
        }
        if (errno != ERANGE) return std::nullopt;  // ERANGE: the list grew in between
    }
}

std::optional<std::vector<char>> ValorAtributo(int fd, const std::string& caminho, const char* nome) {
    std::vector<char> valor;
    for (;;) {
        const ssize_t n = fd >= 0 ? ::fgetxattr(fd, nome, nullptr, 0) : ::lgetxattr(caminho.c_str(), nome, nullptr, 0);
        if (n < 0) return std::nullopt;
        valor.resize(static_cast<std::size_t>(n));
        const ssize_t k = n == 0 ? 0
                          : fd >= 0 ? ::fgetxattr(fd, nome, valor.data(), valor.size())
                                    : ::lgetxattr(caminho.c_str(), nome, valor.data(), valor.size());
        if (k >= 0) {
            valor.resize(static_cast<std::size_t>(k));
            return valor;
        }
        if (errno != ERANGE) return std::nullopt;
    }
}

// The old file's access control list and user attributes on the new one, which loses an access
// list inherited from the folder's default: the new file has exactly the old one's, or none.
// The system's other attributes (security labels, trusted ones) follow where the user may set
// them; the system gives its own otherwise.
std::optional<std::string> CopiaAtributos(int de, const std::string& caminhoDe, int para,
                                          const std::string& caminho) {
    if (::fremovexattr(para, ListaAcesso) != 0 && errno != ENODATA && errno != ENOTSUP)
        return "cannot keep the access control list of " + caminho + ": " + Erro(errno);
    const auto nomes = NomesAtributos(de, caminhoDe);
    if (!nomes) return "cannot read the extended attributes of " + caminho + ": " + Erro(errno);
    for (std::size_t i = 0; i < nomes->size();) {
        const char* nome = nomes->data() + i;
        const std::size_t tamanho = ::strnlen(nome, nomes->size() - i);
        i += tamanho + 1;
        const std::string_view n(nome, tamanho);
        const bool lista = n == ListaAcesso;
        const bool necessario = lista || n.substr(0, 5) == "user.";
        const std::string o = lista ? "the access control list" : "the extended attribute " + std::string(n);
        const auto valor = ValorAtributo(de, caminhoDe, std::string(n).c_str());
        if (!valor) {
            if (errno == ENODATA || !necessario) continue;  // gone in between, or not the user's to read
            return "cannot read " + o + " of " + caminho + ": " + Erro(errno);
        }
        if (::fsetxattr(para, std::string(n).c_str(), valor->data(), valor->size(), 0) != 0 && necessario)
            return "cannot keep " + o + " of " + caminho + ": " + Erro(errno);
    }
    return std::nullopt;
}

// ---- Temporary files left behind ----

// Removes the temporary files of this target that no writer holds: left by a writer that was
// killed, or planted as links. A live writer keeps its file locked until the rename, so two
// writers of one target (or of two long names that share the temporaries' prefix) never remove
// each other's file, however long either takes. Another user's temporary that cannot be opened
// stays; so does every file on a file system without locks.
void RemoveAbandonados(int pasta, const std::string& prefixo) {
    const int lista = ::openat(pasta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lista < 0) return;
    DIR* d = ::fdopendir(lista);
    if (!d) {
        ::close(lista);
        return;
    }
    while (const dirent* ent = ::readdir(d)) {
        const std::string_view n = ent->d_name;
        if (n.size() != prefixo.size() + Aleatorios || n.substr(0, prefixo.size()) != prefixo) continue;
        const std::string_view sufixo = n.substr(prefixo.size());
        if (!std::all_of(sufixo.begin(), sufixo.end(),
                         [](char c) { return Alfanumericos.find(c) != std::string_view::npos; }))
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(d), ent->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISLNK(st.st_mode)) {  // never a writer's own file: removed, not followed
            ::unlinkat(::dirfd(d), ent->d_name, 0);
            continue;
        }
        if (!S_ISREG(st.st_mode)) continue;
        const int fd = ::openat(::dirfd(d), ent->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && MesmoArquivo(::dirfd(d), ent->d_name, fd))
            ::unlinkat(::dirfd(d), ent->d_name, 0);
        ::close(fd);
    }
    ::closedir(d);
}

}  // namespace

void Instala_Limpeza_Em_Sinais() {
    for (const int sinal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction atual {};
        if (::sigaction(sinal, nullptr, &atual) != 0 || atual.sa_handler == SIG_IGN) continue;
        struct sigaction nova {};
        nova.sa_handler = LimpaAoSinal;
        sigemptyset(&nova.sa_mask);
        nova.sa_flags = SA_RESETHAND | SA_NODEFER;
        ::sigaction(sinal, &nova, nullptr);
    }
}

void Reserva_Descritores_Padrao() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int nulo = ::open("/dev/null", O_RDONLY);  // the lowest free number: fd itself
        if (nulo >= 0 && nulo != fd) {
            ::dup2(nulo, fd);
            ::close(nulo);
        }
    }
}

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
        if (!LigacaoSeguivel(destino_, st)) {
            erro_ = "cannot write " + caminho_ + ": " + destino_ + " is another user's link in a shared folder, not followed";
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
        // A file marked read-only stays untouched, even for a user whom the system would let
        // write; otherwise the system's own reason (a read-only mount, permission denied).
        if ((st.st_mode & 0222) == 0) {
            erro_ = caminho_ + " is read-only";
            return;
        }
        if (::faccessat(AT_FDCWD, destino_.c_str(), W_OK, AT_EACCESS) != 0) {
            erro_ = "cannot write " + caminho_ + ": " + Erro(errno);
            return;
        }
        // Replacing one name of several would leave the others with the old content: refused
        // rather than written in place, which a failure half-way would leave torn.
        if (st.st_nlink > 1) {
            erro_ = "cannot replace " + caminho_ + ": it has " + std::to_string(st.st_nlink) +
                    " hard links, which would keep the old content";
            return;
        }
        modo_ = st.st_mode & 07777;
        dono_ = st.st_uid;
        grupo_ = st.st_gid;
        antigoFd_ = ::open(destino_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat aberto {};
        if (antigoFd_ >= 0 &&
            (::fstat(antigoFd_, &aberto) != 0 || aberto.st_dev != st.st_dev || aberto.st_ino != st.st_ino)) {
            ::close(antigoFd_);
            antigoFd_ = -1;
        }
    }

    pasta_ = PastaDe(destino_);
    pastaFd_ = ::open(pasta_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (pastaFd_ < 0) {
        erro_ = "cannot write in " + pasta_ + ": " + Erro(errno);
        return;
    }
    prefixo_ = "." + nome.substr(0, NomeMaximoTemporario) + std::string(MarcaTemporario);
    // Before the new temporary file, so that a leftover of a killed writer does not take the
    // space this one needs.
    RemoveAbandonados(pastaFd_, prefixo_);
    erro_ = CriaTemporario();
}

std::optional<std::string> GravacaoSegura::CriaTemporario() {
    // A new file is created as open() creates it (the umask, or the folder's default access
    // list, decides its permissions); a replacement starts private and takes the old file's.
    const mode_t modo = existia_ ? 0600 : 0666;
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        const std::string nome = prefixo_ + Aleatorio(Aleatorios);
        const int fd = ::openat(pastaFd_, nome.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                                modo);  // never through an existing name
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return "cannot write in " + pasta_ + ": " + Erro(errno);
        }
        vaga_ = Registra(pastaFd_, nome);
        // Locked, so that other writers' sweeps pass it by. A sweep that took it in the instant
        // before the lock removes it: another name then. A file system without locks is
        // written without.
        const bool travado = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if ((!travado && errno == EWOULDBLOCK) || (travado && !MesmoArquivo(pastaFd_, nome.c_str(), fd))) {
            ::unlinkat(pastaFd_, nome.c_str(), 0);
            Libera(vaga_);
            ::close(fd);
            continue;
        }
        fd_ = fd;
        temporario_ = nome;
        return std::nullopt;
    }
    return "cannot write in " + pasta_ + ": " + Erro(EEXIST);
}

void GravacaoSegura::RemoveTemporario() {
    if (!temporario_.empty()) ::unlinkat(pastaFd_, temporario_.c_str(), 0);
    temporario_.clear();
    Libera(vaga_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

GravacaoSegura::~GravacaoSegura() {
    RemoveTemporario();
    if (antigoFd_ >= 0) ::close(antigoFd_);
    if (pastaFd_ >= 0) ::close(pastaFd_);
}

Resultado<void> GravacaoSegura::Estado() const {
    if (erro_) return Falha(CodigoFalha::ArquivoNaoGravado, {*erro_});
    return {};
}

Resultado<void> GravacaoSegura::Falhou(std::string motivo) {
    RemoveTemporario();
    erro_ = std::move(motivo);
    return Estado();
}

Resultado<void> GravacaoSegura::Escreve(std::string_view dados) {
    if (erro_) return Estado();
    if (fd_ < 0) return Falhou("cannot write " + caminho_ + ": " + Erro(EBADF));
    while (!dados.empty()) {
        const ssize_t k = ::write(fd_, dados.data(), dados.size());
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) return Falhou("cannot write " + caminho_ + ": " + Erro(errno));
        // A write that takes nothing would loop for ever; the file system is full.
        if (k == 0) return Falhou("cannot write " + caminho_ + ": " + Erro(ENOSPC));
        dados.remove_prefix(static_cast<std::size_t>(k));
    }
    return {};
}

Resultado<void> GravacaoSegura::Conclui() {
    if (erro_) return Estado();
    if (concluida_) return {};
    if (fd_ < 0) return Falhou("cannot write " + caminho_ + ": " + Erro(EBADF));
    if (existia_) {
        // The owner and group stay where the system allows it: root keeps both, a user in the
        // file's group keeps the group. Before the attributes and the mode, which a change of
        // owner may strip (set-id bits, file capabilities).
        struct stat st {};
        if (::fstat(fd_, &st) == 0 && (st.st_uid != dono_ || st.st_gid != grupo_) &&
            ::fchown(fd_, dono_, grupo_) != 0 && st.st_gid != grupo_)
            (void)!::fchown(fd_, static_cast<uid_t>(-1), grupo_);
        if (auto erro = CopiaAtributos(antigoFd_, destino_, fd_, caminho_)) return Falhou(*erro);
        // With an access list, the group bits are its mask: the old file's mode gives back the
        // old mask, never a wider one.
        if (::fchmod(fd_, static_cast<mode_t>(modo_)) != 0)
            return Falhou("cannot write " + caminho_ + ": " + Erro(errno));
    }
    if (::fsync(fd_) != 0) return Falhou("cannot write " + caminho_ + ": " + Erro(errno));
    if (::renameat(pastaFd_, temporario_.c_str(), pastaFd_, NomeDe(destino_).c_str()) != 0)
        return Falhou("cannot replace " + caminho_ + ": " + Erro(errno));
    temporario_.clear();
    Libera(vaga_);
    concluida_ = true;
    // The lock goes with the descriptor, now that the name is no temporary file's. fsync has
    // reported every write error already.
    ::close(fd_);
    fd_ = -1;

    // The new name is made durable too. A failure here is not reported: the old content is
    // already gone, so "nothing changed" would be untrue.
    if (const int pasta = ::openat(pastaFd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); pasta >= 0) {
        (void)::fsync(pasta);
        ::close(pasta);
    }
    return {};
}

Resultado<void> Grava_Arquivo(const std::string& caminho, std::string_view conteudo) {
    GravacaoSegura g(caminho);
    if (auto escrito = g.Escreve(conteudo); !escrito) return escrito;
    return g.Conclui();
}

namespace {

// What a read got, or why it got nothing.
struct LeituraArquivo {
    std::string conteudo;
    std::optional<std::string> erro;
};

// A regular file read whole (inteiro: refused when larger than limite) or up to limite bytes.
LeituraArquivo LeRegular(const std::string& caminho, std::size_t limite, bool inteiro) {
    LeituraArquivo r;
    const std::string grande = caminho + " is too large: more than " + TextoTamanho(limite);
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
    if (inteiro && static_cast<std::size_t>(st.st_size) > limite) {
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
    const std::size_t teto = inteiro ? limite + 1 : limite;
    std::string& s = r.conteudo;
    // One byte past the size reported, so the end of a file that kept its size is seen without
    // growing the buffer to twice the file.
    s.resize(std::min(teto, std::max<std::size_t>(static_cast<std::size_t>(st.st_size) + 1, 4096)));
    std::size_t lido = 0;
    for (;;) {
        if (lido == s.size()) {
            if (s.size() >= teto) break;
            s.resize(std::min(teto, s.size() * 2));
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

Resultado<std::string> Lido(LeituraArquivo l) {
    if (l.erro) return Falha(CodigoFalha::ArquivoNaoLido, {std::move(*l.erro)});
    return std::move(l.conteudo);
}

}  // namespace

Resultado<std::string> Le_Arquivo(const std::string& caminho, std::size_t limite) {
    return Lido(LeRegular(caminho, limite, true));
}

bool Mesmo_Arquivo(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

Resultado<std::string> Le_Inicio_Arquivo(const std::string& caminho, std::size_t bytes) {
    return Lido(LeRegular(caminho, bytes, false));
}

}  // namespace orv
