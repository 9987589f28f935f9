// Files at the edge of the file system: links, FIFOs, devices, sockets, full disks, planted and
// stale temporary names, for the study and settings writers and readers and the layer below them.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "arquivos.h"
#include "motivo.h"
#include "arquivos_teste.h"
#include "configuracoes.h"
#include "estudo.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// The name of the small file system a case may mount inside the test's folder.
constexpr const char* Disco = "disco";

// Each case in a folder of its own; a file system mounted inside is unmounted first.
class PastaTeste : public teste::PastaTemporaria {
public:
    PastaTeste()
        : PastaTemporaria("orvanta_arquivos", [](const fs::path& p) { ::umount2((p / Disco).c_str(), MNT_DETACH); }) {}
};

using teste::Escreve;
using teste::Le;
using teste::Temporarios;

void Socket(const fs::path& p) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::snprintf(a.sun_path, sizeof a.sun_path, "%s", p.c_str());
    (void)!::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a);
    ::close(s);
}

// Another user, for the cases that need one: numbers no account of the system uses.
struct Usuario {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> grupos;  // supplementary groups
};
constexpr uid_t Outro = 4321;
constexpr uid_t Terceiro = 1234;
constexpr gid_t GrupoComum = 5678;

// Runs f in a child process: a file-size limit then applies to the child alone, the child may
// run as another user, and a call that blocks (a FIFO opened and waited on) ends after a few
// seconds instead of hanging the suite. Returns "ok", "error: " and f's reason, or how the
// child ended.
std::string NoFilho(const std::function<std::optional<std::string>()>& f, rlim_t limiteArquivo = RLIM_INFINITY,
                    const std::optional<Usuario>& usuario = std::nullopt) {
    int tubo[2];
    if (::pipe(tubo) != 0) return "no pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tubo[0]);
        if (usuario && (::setgroups(usuario->grupos.size(), usuario->grupos.data()) != 0 ||
                        ::setgid(usuario->gid) != 0 || ::setuid(usuario->uid) != 0))
            ::_exit(3);
        if (limiteArquivo != RLIM_INFINITY) {
            std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of killing the child
            const rlimit r{limiteArquivo, limiteArquivo};
            ::setrlimit(RLIMIT_FSIZE, &r);
        }
        ::alarm(10);
        const std::optional<std::string> erro = f();
        const std::string s = erro ? "error: " + *erro : "ok";
        (void)!::write(tubo[1], s.data(), s.size());
        ::_exit(0);
    }
    ::close(tubo[1]);
    std::string s;
    char buf[512];
    for (ssize_t k; (k = ::read(tubo[0], buf, sizeof buf)) > 0;) s.append(buf, static_cast<std::size_t>(k));
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    if (WIFSIGNALED(estado)) return "child ended by signal " + std::to_string(WTERMSIG(estado));
    return s;
}

using teste::Motivo;

Estudo Bearings() {
    Estudo e;
    e.TxtTitul = "Bearings";
    e.TxtAmostra = "3";
    e.grade = {{"100", ""}, {"200", "SUSP"}, {"400", ""}};
    return e;
}
const Configuracoes Ajustes{Idioma::Portugues, 2, "/dados/"};

// The two files the engine writes, behind one signature.
struct Gravador {
    const char* nome;
    const char* arquivo;  // the file's usual name
    std::function<std::optional<std::string>(const std::string&)> grava;
    std::function<std::string()> conteudo;
};
const Gravador Gravadores[] = {
    {"Study", "a.orv", [](const std::string& p) { return Motivo(Grava_Estudo(p, Bearings())); },
     [] { return Texto_Estudo(Bearings())->conteudo; }},
    {"Settings", "Orv62.ini", [](const std::string& p) { return Motivo(Grava_Configuracoes(p, Ajustes)); },
     [] { return Texto_Configuracoes(Ajustes); }},
};

mode_t ModoNovo() {
    const mode_t m = ::umask(0);
    ::umask(m);
    return 0666 & ~m;
}

const std::string Antigo = "old";
const std::string Vitima = "victim";

// setfacl and getfacl (Debian package acl) set and show the access control lists. The list as
// getfacl prints it, numeric and without the header; empty when getfacl is missing.
bool Setfacl(const std::string& opcoes, const fs::path& p) {
    return std::system(("setfacl " + opcoes + " -- '" + p.string() + "' 2>/dev/null").c_str()) == 0;
}
std::string Getfacl(const fs::path& p) {
    std::string s;
    if (FILE* f = ::popen(("getfacl -cn -- '" + p.string() + "' 2>/dev/null").c_str(), "r")) {
        char buf[512];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
        ::pclose(f);
    }
    return s;
}
constexpr const char* SemListasAcesso =
    "setfacl (package acl) is missing, or this file system keeps no access control lists";

fs::perms Modo(const fs::path& p) { return fs::status(p).permissions(); }

// A folder shared as /tmp is (sticky, writable by all) or only writable by all, owned by dono.
fs::path Compartilhada(const fs::path& d, uid_t dono, mode_t modo) {
    fs::create_directory(d / "comum");
    (void)!::chown((d / "comum").c_str(), dono, dono);
    ::chmod((d / "comum").c_str(), modo);
    return d / "comum";
}

// A link in the shared folder to the victim beside it, owned by dono.
fs::path LigacaoDe(const fs::path& pasta, const fs::path& d, const std::string& a, uid_t dono) {
    Escreve(d / "vitima", Vitima);
    fs::create_symlink(d / "vitima", pasta / a);
    (void)!::lchown((pasta / a).c_str(), dono, dono);
    return pasta / a;
}

// A folder another user can write in, inside the test's own folder, which they may then cross.
fs::path AbertaATodos(const fs::path& d) {
    ::chmod(d.c_str(), 0755);
    fs::create_directory(d / "aberta");
    ::chmod((d / "aberta").c_str(), 0777);
    return d / "aberta";
}

// What the folder holds before a save, what the save must answer and what must hold after it.
// Expected reasons are looked for as parts of the message: the C library's words where the
// kernel refuses (strerror of ENOENT, ELOOP and EFBIG as glibc writes them), the program's own
// words otherwise. Modes: a new file gets 0666 less the umask, as open() creates it; an existing
// one keeps the mode set here. Contents: the writer's own text, or the old bytes untouched.
struct CasoGravacao {
    const char* nome;
    // The folder and the target's file name in, the path handed to the writer out.
    std::function<fs::path(const fs::path& d, const std::string& a)> prepara;
    const char* motivo;  // part of the expected reason; nullptr when the save succeeds
    std::function<void(const fs::path& d, const std::string& a, const std::string& novo)> confere;
    rlim_t limiteArquivo = RLIM_INFINITY;
    int temporariosAlheios = 0;  // entries of the temporary pattern that are not this target's
    bool precisaRaiz = false;    // device nodes, other users' files and links, mounts
    const char* semPreparo = nullptr;  // why the case is skipped when prepara cannot set it up
    std::optional<Usuario> usuario = std::nullopt;  // the writer runs as this user
};

const CasoGravacao CasosGravacao[] = {
    {"NewFile", [](const fs::path& d, const std::string& a) { return d / a; }, nullptr,
     [](const fs::path& d, const std::string& a, const std::string& novo) {
         EXPECT_EQ(Le(d / a), novo);
         EXPECT_EQ(fs::status(d / a).permissions(), static_cast<fs::perms>(ModoNovo()));
     }},
    {"ExistingFileKeepsItsMode",
     [](const fs::path& d, const std::string& a) {
         Escreve(d / a, Antigo);
         ::chmod((d / a).c_str(), 0640);
         return d / a;
     },
     nullptr,
     [](const fs::path& d, const std::string& a, const std::string& novo) {
         EXPECT_EQ(Le(d / a), novo);
         EXPECT_EQ(fs::status(d / a).permissions(), static_cast<fs::perms>(0640));
     }},
    {"LinkToAStudy",
     [](const fs::path& d, const std::string& a) {
         Escreve(d / "real.orv", Antigo);
         fs::create_symlink(d / "real.orv", d / a);
         return d / a;
     },
     nullptr,
     [](const fs::path& d, const std::string& a, const std::string& novo) {
         EXPECT_EQ(Le(d / "real.orv"), novo);
         ASSERT_TRUE(fs::is_symlink(d / a));
         EXPECT_EQ(fs::read_symlink(d / a), d / "real.orv");
     }},
    {"ChainOfRelativeAndAbsoluteLinks",
     [](const fs::path& d, const std::string& a) {
         fs::create_directory(d / "sub");
         Escreve(d / "sub" / "real.orv", Antigo);
         fs::create_symlink("l2", d / a);
         fs::create_symlink(d / "sub" / "l3", d / "l2");
         fs::create_symlink("real.orv", d / "sub" / "l3");
         return d / a;
     },
     nullptr,
     [](const fs::path& d, const std::string& a, const std::string& novo) {
         EXPECT_EQ(Le(d / "sub" / "real.orv"), novo);
         EXPECT_TRUE(fs::is_symlink(d / a) && fs::is_symlink(d / "l2") && fs::is_symlink(d / "sub" / "l3"));
     }},
    {"RelativeLinkIntoAnotherFolder",
     [](const fs::path& d, const std::string& a) {
         fs::create_directories(d / "x");
         fs::create_directories(d / "y");
         Escreve(d / "y" / "real.orv", Antigo);
         fs::create_symlink("../y/real.orv", d / "x" / a);
         return d / "x" / a;
     },
     nullptr,
     [](const fs::path& d, const std::string& a, const std::string& novo) {
         EXPECT_EQ(Le(d / "y" / "real.orv"), novo);
         EXPECT_TRUE(fs::is_symlink(d / "x" / a));
     }},
    {"DanglingLinkCreatesItsTarget",
     [](const fs::path& d, const std::string& a) {
         fs::create_symlink("novo.orv", d / a);
         return d / a;
     },
     nullptr,
     [](const fs::path& d, const std::string& a, const std::string& novo) {
         EXPECT_EQ(Le(d / "novo.orv"), novo);
         EXPECT_TRUE(fs::is_symlink(d / a));
     }},
    {"DanglingLinkIntoAMissingFolder",
     [](const fs::path& d, const std::string& a) {
         fs::create_symlink("nada/novo.orv", d / a);
         return d / a;
     },
     "No such file or directory",
     [](const fs::path& d, const std::string& a, const std::string&) {
         EXPECT_TRUE(fs::is_symlink(d / a));
         EXPECT_FALSE(fs::exists(d / "nada"));
     }},
    {"LoopOfLinks",
     [](const fs::path& d, const std::string& a) {
         fs::create_symlink("b", d / a);
         fs::create_symlink(a, d / "b");
         return d / a;
     },
     "Too many levels of symbolic links",
     [](const fs::path& d, const std::string& a, const std::string&) { EXPECT_TRUE(fs::is_symlink(d / a)); }},
    {"Fifo",
     [](const fs::path& d, const std::string& a) {
         ::mkfifo((d / a).c_str(), 0600);
         return d / a;
     },
     "is a FIFO, not a regular file",
     [](const fs::path& d, const std::string& a, const std::string&) { EXPECT_TRUE(fs::is_fifo(d / a)); }},
    {"LinkToAFifo",
     [](const fs::path& d, const std::string& a) {
         ::mkfifo((d / "fila").c_str(), 0600);
         fs::create_symlink("fila", d / a);
         return d / a;
     },
     "fila, a FIFO, not a regular file",
     [](const fs::path& d, const std::string& a, const std::string&) {
         EXPECT_TRUE(fs::is_fifo(d / "fila"));
         EXPECT_TRUE(fs::is_symlink(d / a));
     }},
    {"Folder",
     [](const fs::path& d, const std::string& a) {
         fs::create_directory(d / a);
         return d / a;
     },
     "is a folder, not a regular file",
     [](const fs::path& d, const std::string& a, const std::string&) { EXPECT_TRUE(fs::is_empty(d / a)); }},
    {"Socket",
     [](const fs::path& d, const std::string& a) {
         Socket(d / a);
         return d / a;
     },
     "is a socket, not a regular file",
     [](const fs::path& d, const std::string& a, const std::string&) { EXPECT_TRUE(fs::is_socket(d / a)); }},
    // Major 42 is set aside for examples and never given to a driver: a faulty build could not
    // reach a real device through this node.
    {"LinkToADeviceNode",
     [](const fs::path& d, const std::string& a) {
         if (::mknod((d / "disp").c_str(), S_IFCHR | 0600, makedev(42, 0)) != 0) return fs::path();
         fs::create_symlink(d / "disp", d / a);
         return d / a;
     },
     "a character device, not a regular file",
     [](const fs::path& d, const std::string& a, const std::string&) {
         EXPECT_TRUE(fs::is_character_file(d / "disp"));
         EXPECT_TRUE(fs::is_symlink(d / a));
     },
     RLIM_INFINITY, 0, true},
    {"ReadOnlyFile",
     [](const fs::path& d, const std::string& a) {
         Escreve(d / a, Antigo);
         ::chmod((d / a).c_str(), 0444);
         return d / a;
     },
     "is read-only", [](const fs::path& d, const std::string& a, const std::string&) { EXPECT_EQ(Le(d / a), Antigo); }},
    // Limited to a few bytes, the file system is full for the writer: the failure comes after
    // a short write, from the kernel.
    {"FullFileSystem",
     [](const fs::path& d, const std::string& a) {
         Escreve(d / a, Antigo);
         return d / a;
     },
     "File too large",
     [](const fs::path& d, const std::string& a, const std::string&) { EXPECT_EQ(Le(d / a), Antigo); }, 16},
    {"MissingFolder",
     [](const fs::path& d, const std::string& a) { return d / "nada" / a; }, "cannot write in",
     [](const fs::path& d, const std::string&, const std::string&) { EXPECT_FALSE(fs::exists(d / "nada")); }},
    // The fixed name the settings writer once used for its temporary file (Orv62.ini.tmp),
    // planted as a link.
    {"PlantedFixedTemporaryName",
     [](const fs::path& d, const std::string& a) {
         Escreve(d / "vitima", Vitima);
         Escreve(d / a, Antigo);
         fs::create_symlink(d / "vitima", d / (a + ".tmp"));
         return d / a;
     },
     nullptr,
     [](const fs::path& d, const std::string& a, const std::string& novo) {
         EXPECT_EQ(Le(d / a), novo);
         EXPECT_EQ(Le(d / "vitima"), Vitima);
     }},
    // Left by saves killed before their rename, and a link planted under the same pattern: all
    // go after the next successful save; other targets' temporaries and other names stay.
    {"StaleTemporariesRemoved",
     [](const fs::path& d, const std::string& a) {
         Escreve(d / "vitima", Vitima);
         Escreve(d / a, Antigo);
         Escreve(d / ("." + a + ".orvtmp-k1LL3d"), "half a file");
         Escreve(d / ("." + a + ".orvtmp-QQ0000"), "");
         fs::create_symlink(d / "vitima", d / ("." + a + ".orvtmp-Zz9Zz9"));
         Escreve(d / ".b.orv.orvtmp-abc123", "another file's");
         Escreve(d / ("." + a + ".orvtmp-keep"), "not of the pattern");
         return d / a;
     },
     nullptr,
     [](const fs::path& d, const std::string& a, const std::string& novo) {
         EXPECT_EQ(Le(d / a), novo);
         EXPECT_EQ(Le(d / "vitima"), Vitima);
         EXPECT_TRUE(fs::exists(d / ".b.orv.orvtmp-abc123"));
         EXPECT_TRUE(fs::exists(d / ("." + a + ".orvtmp-keep")));
     },
     RLIM_INFINITY, 2},

    // Links as the kernel follows them (protected_symlinks): in a sticky folder writable by all,
    // only the caller's links and the folder owner's.
    {.nome = "OtherUsersLinkInASharedFolder",
     .prepara = [](const fs::path& d, const std::string& a) { return LigacaoDe(Compartilhada(d, 0, 01777), d, a, Terceiro); },
     .motivo = "is another user's link in a shared folder, not followed",
     .confere = [](const fs::path& d, const std::string& a, const std::string&) {
         EXPECT_EQ(Le(d / "vitima"), Vitima);
         EXPECT_TRUE(fs::is_symlink(d / "comum" / a));
     },
     .precisaRaiz = true},
    {.nome = "FolderOwnersLinkInASharedFolder",
     .prepara = [](const fs::path& d, const std::string& a) {
         return LigacaoDe(Compartilhada(d, Terceiro, 01777), d, a, Terceiro);
     },
     .motivo = nullptr,
     .confere = [](const fs::path& d, const std::string&, const std::string& novo) { EXPECT_EQ(Le(d / "vitima"), novo); },
     .precisaRaiz = true},
    {.nome = "OwnLinkInASharedFolder",
     .prepara = [](const fs::path& d, const std::string& a) {
         return LigacaoDe(Compartilhada(d, Terceiro, 01777), d, a, ::geteuid());
     },
     .motivo = nullptr,
     .confere = [](const fs::path& d, const std::string&, const std::string& novo) { EXPECT_EQ(Le(d / "vitima"), novo); },
     .precisaRaiz = true},
    {.nome = "OtherUsersLinkInAFolderNotSticky",
     .prepara = [](const fs::path& d, const std::string& a) { return LigacaoDe(Compartilhada(d, 0, 0777), d, a, Terceiro); },
     .motivo = nullptr,
     .confere = [](const fs::path& d, const std::string&, const std::string& novo) { EXPECT_EQ(Le(d / "vitima"), novo); },
     .precisaRaiz = true},

    // The system's own reason where it refuses: a file marked writable that this user may not
    // write, a file on a read-only mount.
    {.nome = "PermissionDenied",
     .prepara = [](const fs::path& d, const std::string& a) {
         const fs::path p = AbertaATodos(d) / a;
         Escreve(p, Antigo);
         ::chmod(p.c_str(), 0644);
         return p;
     },
     .motivo = "Permission denied",
     .confere = [](const fs::path& d, const std::string& a, const std::string&) { EXPECT_EQ(Le(d / "aberta" / a), Antigo); },
     .precisaRaiz = true,
     .usuario = Usuario{Outro, Outro, {}}},
    {.nome = "ReadOnlyMount",
     .prepara = [](const fs::path& d, const std::string& a) {
         fs::create_directory(d / Disco);
         if (::mount("tmpfs", (d / Disco).c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) return fs::path();
         Escreve(d / Disco / a, Antigo);
         if (::mount("tmpfs", (d / Disco).c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, "size=64k") != 0)
             return fs::path();
         return d / Disco / a;
     },
     .motivo = "Read-only file system",
     .confere = [](const fs::path& d, const std::string& a, const std::string&) { EXPECT_EQ(Le(d / Disco / a), Antigo); },
     .precisaRaiz = true,
     .semPreparo = "mounting a small tmpfs needs CAP_SYS_ADMIN and a system that allows it"},

    // What a replaced file keeps.
    // A user of the file's group who is not its owner: the file is theirs now, in its group.
    {.nome = "GroupKeptWhenTheOwnerCannotBe",
     .prepara = [](const fs::path& d, const std::string& a) {
         const fs::path p = AbertaATodos(d) / a;
         Escreve(p, Antigo);
         (void)!::chown(p.c_str(), Terceiro, GrupoComum);
         ::chmod(p.c_str(), 0664);
         return p;
     },
     .motivo = nullptr,
     .confere = [](const fs::path& d, const std::string& a, const std::string& novo) {
         const fs::path p = d / "aberta" / a;
         EXPECT_EQ(Le(p), novo);
         struct stat st {};
         ASSERT_EQ(::stat(p.c_str(), &st), 0);
         EXPECT_EQ(st.st_uid, Outro);
         EXPECT_EQ(st.st_gid, GrupoComum);
         EXPECT_EQ(st.st_mode & 07777, 0664u);
     },
     .precisaRaiz = true,
     .usuario = Usuario{Outro, Outro, {GrupoComum}}},
    // The list as set here: the named user's entry and the mask it made, r--.
    {.nome = "AccessListKept",
     .prepara = [](const fs::path& d, const std::string& a) {
         Escreve(d / a, Antigo);
         ::chmod((d / a).c_str(), 0640);
         return Setfacl("-m u:1234:r--", d / a) ? d / a : fs::path();
     },
     .motivo = nullptr,
     .confere = [](const fs::path& d, const std::string& a, const std::string& novo) {
         EXPECT_EQ(Le(d / a), novo);
         EXPECT_EQ(Getfacl(d / a), "user::rw-\nuser:1234:r--\ngroup::r--\nmask::r--\nother::---\n\n");
         EXPECT_EQ(Modo(d / a), static_cast<fs::perms>(0640));
     },
     .semPreparo = SemListasAcesso},
    // A file without a list in a folder given a default list later: the replacement has none
    // either (an inherited list with the mode's group bits as mask would let user 1234 read).
    {.nome = "NoAccessListInheritedByAReplacement",
     .prepara = [](const fs::path& d, const std::string& a) {
         Escreve(d / a, Antigo);
         ::chmod((d / a).c_str(), 0640);
         return Setfacl("-d -m u:1234:rw", d) ? d / a : fs::path();
     },
     .motivo = nullptr,
     .confere = [](const fs::path& d, const std::string& a, const std::string& novo) {
         EXPECT_EQ(Le(d / a), novo);
         EXPECT_EQ(Getfacl(d / a), "user::rw-\ngroup::r--\nother::---\n\n");
         EXPECT_EQ(Modo(d / a), static_cast<fs::perms>(0640));
     },
     .semPreparo = SemListasAcesso},
    // A new file in a folder with a default list gets what open() gives a file made beside it.
    {.nome = "NewFileAsOpenMakesItUnderADefaultAccessList",
     .prepara = [](const fs::path& d, const std::string& a) { return Setfacl("-d -m u:1234:rw", d) ? d / a : fs::path(); },
     .motivo = nullptr,
     .confere = [](const fs::path& d, const std::string& a, const std::string& novo) {
         EXPECT_EQ(Le(d / a), novo);
         Escreve(d / "aberto-por-open", "");
         EXPECT_EQ(Getfacl(d / a), Getfacl(d / "aberto-por-open"));
         EXPECT_NE(Getfacl(d / a).find("user:1234:rw-"), std::string::npos);
         EXPECT_EQ(Modo(d / a), Modo(d / "aberto-por-open"));
     },
     .semPreparo = SemListasAcesso},
    {.nome = "ExtendedAttributesKept",
     .prepara = [](const fs::path& d, const std::string& a) {
         Escreve(d / a, Antigo);
         return ::setxattr((d / a).c_str(), "user.orvanta.note", "kept", 4, 0) == 0 ? d / a : fs::path();
     },
     .motivo = nullptr,
     .confere = [](const fs::path& d, const std::string& a, const std::string& novo) {
         EXPECT_EQ(Le(d / a), novo);
         char v[16] = {};
         EXPECT_EQ(::getxattr((d / a).c_str(), "user.orvanta.note", v, sizeof v), 4);
         EXPECT_STREQ(v, "kept");
     },
     .semPreparo = "this file system keeps no user extended attributes"},
    // Replacing one name of two would leave the other with the old content.
    {.nome = "HardLinks",
     .prepara = [](const fs::path& d, const std::string& a) {
         Escreve(d / a, Antigo);
         fs::create_hard_link(d / a, d / "outro-nome");
         return d / a;
     },
     .motivo = "it has 2 hard links",
     .confere = [](const fs::path& d, const std::string& a, const std::string&) {
         EXPECT_EQ(Le(d / a), Antigo);
         EXPECT_TRUE(fs::equivalent(d / a, d / "outro-nome"));
     }},
};

// Case names in failure reports instead of the bytes of the cases.
void PrintTo(const Gravador& g, std::ostream* os) { *os << g.nome; }
void PrintTo(const CasoGravacao& c, std::ostream* os) { *os << c.nome; }

class GravacaoHostil : public ::testing::TestWithParam<std::tuple<Gravador, CasoGravacao>> {};

TEST_P(GravacaoHostil, OldFileIntactAndNoTemporaryLeft) {
    const auto& [gravador, caso] = GetParam();
    if (caso.precisaRaiz && ::geteuid() != 0)
        GTEST_SKIP() << "the case needs root (a device node, another user's file or link, a mount)";
    const PastaTeste d;
    ASSERT_FALSE(d().empty());
    const fs::path alvo = caso.prepara(d(), gravador.arquivo);
    if (alvo.empty())
        GTEST_SKIP() << (caso.semPreparo ? caso.semPreparo : "this system does not let the test make a device node");
    const std::string r = NoFilho([&] { return gravador.grava(alvo.string()); }, caso.limiteArquivo, caso.usuario);
    if (caso.motivo) {
        EXPECT_EQ(r.rfind("error: ", 0), 0u) << r;
        EXPECT_NE(r.find(caso.motivo), std::string::npos) << r;
    } else {
        EXPECT_EQ(r, "ok");
    }
    caso.confere(d(), gravador.arquivo, gravador.conteudo());
    EXPECT_EQ(Temporarios(d()), caso.temporariosAlheios);
}

INSTANTIATE_TEST_SUITE_P(Arquivos, GravacaoHostil,
                         ::testing::Combine(::testing::ValuesIn(Gravadores), ::testing::ValuesIn(CasosGravacao)),
                         [](const auto& caso) {
                             return std::string(std::get<0>(caso.param).nome) + "_" + std::get<1>(caso.param).nome;
                         });

// The Qt side writes through fd() and may fail half-way (an image writer or a painter failing):
// the object then goes without Conclui, and nothing of it stays.
TEST(GravacaoSegura, AbandonedWriteLeavesTheOldFile) {
    const PastaTeste d;
    Escreve(d() / "a.pdf", Antigo);
    {
        GravacaoSegura g((d() / "a.pdf").string());
        ASSERT_FALSE(Motivo(g.Estado())) << g.Estado().motivo();
        EXPECT_EQ(g.destino(), (d() / "a.pdf").string());
        ASSERT_EQ(::write(g.fd(), "%PDF-1.4\n", 9), 9);
        EXPECT_EQ(Temporarios(d()), 1);
    }
    EXPECT_EQ(Le(d() / "a.pdf"), Antigo);
    EXPECT_EQ(Temporarios(d()), 0);

    GravacaoSegura g((d() / "a.pdf").string());
    ASSERT_FALSE(Motivo(g.Escreve("%PDF-1.4\n")));
    ASSERT_FALSE(Motivo(g.Escreve("%%EOF\n")));
    ASSERT_FALSE(Motivo(g.Conclui()));
    EXPECT_EQ(Le(d() / "a.pdf"), "%PDF-1.4\n%%EOF\n");  // the two writes, in order
}

// Two writers at once: the second one's sweep of stale temporaries leaves the first one's live
// file alone, whether they write one target or two long names whose temporaries share their
// prefix (the first 200 bytes of the name). Both saves then succeed.
struct DoisEscritores {
    const char* nome;
    std::string primeiro, segundo;  // the two targets' names
};
void PrintTo(const DoisEscritores& c, std::ostream* os) { *os << c.nome; }

class EscritoresSimultaneos : public ::testing::TestWithParam<DoisEscritores> {};

TEST_P(EscritoresSimultaneos, NeitherRemovesTheOthersTemporary) {
    const DoisEscritores& c = GetParam();
    const PastaTeste d;
    GravacaoSegura lento((d() / c.primeiro).string());
    ASSERT_FALSE(Motivo(lento.Estado())) << lento.Estado().motivo();
    ASSERT_FALSE(Motivo(lento.Escreve("slow")));
    ASSERT_FALSE(Motivo(Grava_Arquivo((d() / c.segundo).string(), "fast")));
    EXPECT_EQ(Temporarios(d()), 1);
    const auto erro = Motivo(lento.Conclui());
    EXPECT_FALSE(erro) << *erro;
    EXPECT_EQ(Le(d() / c.primeiro), "slow");
    if (c.segundo != c.primeiro) {
        EXPECT_EQ(Le(d() / c.segundo), "fast");
    }
    EXPECT_EQ(Temporarios(d()), 0);
}

INSTANTIATE_TEST_SUITE_P(Arquivos, EscritoresSimultaneos,
                         ::testing::Values(DoisEscritores{"OneTarget", "a.pdf", "a.pdf"},
                                           DoisEscritores{"LongNamesSharingTheirStart", std::string(220, 'n') + "1.pdf",
                                                          std::string(220, 'n') + "2.pdf"}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// A process ended by SIGINT, SIGTERM or SIGHUP in the middle of two writes: both temporaries
// go, the old file stays, and the process ends by that signal as it would have without the
// handler. A signal ignored from the start (a background job's SIGINT) stays ignored.
struct CasoSinal {
    const char* nome;
    int sinal;
    bool ignoradoAoIniciar;
};
void PrintTo(const CasoSinal& c, std::ostream* os) { *os << c.nome; }

class SinalDuranteGravacao : public ::testing::TestWithParam<CasoSinal> {};

TEST_P(SinalDuranteGravacao, TemporariesRemovedThenTheDefaultAction) {
    const CasoSinal& c = GetParam();
    const PastaTeste d;
    Escreve(d() / "a.orv", Antigo);
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tubo[0]);
        if (c.ignoradoAoIniciar) std::signal(c.sinal, SIG_IGN);
        Instala_Limpeza_Em_Sinais();
        GravacaoSegura estudo((d() / "a.orv").string());
        GravacaoSegura relatorio((d() / "r.pdf").string());
        const bool ok = estudo.Estado().ok() && relatorio.Estado().ok() && estudo.Escreve("half a stu").ok() &&
                        relatorio.Escreve("%PDF-").ok();
        (void)!::write(tubo[1], ok ? "w" : "e", 1);
        ::alarm(10);
        for (;;) ::pause();
    }
    ::close(tubo[1]);
    char pronto = 0;
    ASSERT_EQ(::read(tubo[0], &pronto, 1), 1);
    ::close(tubo[0]);
    EXPECT_EQ(pronto, 'w');
    EXPECT_EQ(Temporarios(d()), 2);

    ::kill(pid, c.sinal);
    // Pending together, the lower number comes first: an ignored SIGINT lets SIGTERM end it.
    if (c.ignoradoAoIniciar) ::kill(pid, SIGTERM);
    int estado = 0;
    ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(estado)) << estado;
    EXPECT_EQ(WTERMSIG(estado), c.ignoradoAoIniciar ? SIGTERM : c.sinal);
    EXPECT_EQ(Temporarios(d()), 0);
    EXPECT_EQ(Le(d() / "a.orv"), Antigo);
    EXPECT_FALSE(fs::exists(d() / "r.pdf"));
}

INSTANTIATE_TEST_SUITE_P(Arquivos, SinalDuranteGravacao,
                         ::testing::Values(CasoSinal{"Sigint", SIGINT, false}, CasoSinal{"Sigterm", SIGTERM, false},
                                           CasoSinal{"Sighup", SIGHUP, false},
                                           CasoSinal{"SigintIgnoredAtStart", SIGINT, true}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// The two readers, with their own limits.
struct Leitor {
    const char* nome;
    std::function<std::optional<std::string>(const std::string&)> le;
    std::size_t limite;
    std::string valido;  // a good file's content
};
const Leitor Leitores[] = {
    {"Study", [](const std::string& p) { return Motivo(Le_Estudo(p).resultado); }, TamanhoMaximoEstudo,
     Texto_Estudo(Bearings())->conteudo},
    {"Settings", [](const std::string& p) { return Motivo(Le_Configuracoes(p)); }, TamanhoMaximoConfiguracoes,
     Texto_Configuracoes(Ajustes)},
};

struct CasoLeitura {
    const char* nome;
    std::function<fs::path(const fs::path& d, const Leitor& l)> prepara;
    const char* motivo;  // part of the expected reason; nullptr when the file reads
};

// Reasons as for the writers: glibc's strerror for ENOENT, the program's words for the rest.
const CasoLeitura CasosLeitura[] = {
    {"FifoWithoutAWriter",
     [](const fs::path& d, const Leitor&) {
         ::mkfifo((d / "a").c_str(), 0600);
         return d / "a";
     },
     "is a FIFO, not a regular file"},
    {"LinkToDevZero",
     [](const fs::path& d, const Leitor&) {
         fs::create_symlink("/dev/zero", d / "a");
         return d / "a";
     },
     "is a character device, not a regular file"},
    {"Folder", [](const fs::path& d, const Leitor&) { return d; }, "is a folder, not a regular file"},
    {"Socket",
     [](const fs::path& d, const Leitor&) {
         Socket(d / "a");
         return d / "a";
     },
     "is a socket, not a regular file"},
    {"Missing", [](const fs::path& d, const Leitor&) { return d / "a"; }, "No such file or directory"},
    // A good file padded with blank lines, which readers ignore, to exactly the limit.
    {"AsLargeAsAllowed",
     [](const fs::path& d, const Leitor& l) {
         Escreve(d / "a", l.valido + std::string(l.limite - l.valido.size(), '\n'));
         return d / "a";
     },
     nullptr},
    {"OneByteTooLarge",
     [](const fs::path& d, const Leitor& l) {
         Escreve(d / "a", l.valido + std::string(l.limite + 1 - l.valido.size(), '\n'));
         return d / "a";
     },
     "is too large"},
    {"LinkToAGoodFile",
     [](const fs::path& d, const Leitor& l) {
         Escreve(d / "real", l.valido);
         fs::create_symlink("real", d / "a");
         return d / "a";
     },
     nullptr},
};

void PrintTo(const Leitor& l, std::ostream* os) { *os << l.nome; }
void PrintTo(const CasoLeitura& c, std::ostream* os) { *os << c.nome; }

class LeituraHostil : public ::testing::TestWithParam<std::tuple<Leitor, CasoLeitura>> {};

TEST_P(LeituraHostil, RefusedWithAReasonAndWithoutBlocking) {
    const auto& [leitor, caso] = GetParam();
    const PastaTeste d;
    ASSERT_FALSE(d().empty());
    const fs::path p = caso.prepara(d(), leitor);
    const std::string r = NoFilho([&] { return leitor.le(p.string()); });
    if (caso.motivo) {
        EXPECT_EQ(r.rfind("error: ", 0), 0u) << r;
        EXPECT_NE(r.find(caso.motivo), std::string::npos) << r;
    } else {
        EXPECT_EQ(r, "ok");
    }
}

INSTANTIATE_TEST_SUITE_P(Arquivos, LeituraHostil,
                         ::testing::Combine(::testing::ValuesIn(Leitores), ::testing::ValuesIn(CasosLeitura)),
                         [](const auto& caso) {
                             return std::string(std::get<0>(caso.param).nome) + "_" + std::get<1>(caso.param).nome;
                         });

TEST(LeituraArquivo, ReadsNoMoreThanTheLimit) {
    const PastaTeste d;
    Escreve(d() / "a", "0123456789");  // ten bytes: read whole at a limit of 10, refused at 9
    EXPECT_EQ(*Le_Arquivo((d() / "a").string(), 10), "0123456789");
    EXPECT_FALSE(Le_Arquivo((d() / "a").string(), 9).ok());
    // A file whose size says 0 and which holds more: read up to the limit, then refused.
    struct stat st {};
    if (::stat("/proc/self/status", &st) != 0 || st.st_size != 0) GTEST_SKIP() << "no /proc of size 0 here";
    const Resultado<std::string> r = Le_Arquivo("/proc/self/status", 10);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.motivo().find("is too large"), std::string::npos) << r.motivo();
}

// A study line longer than the title box can make is refused on reading, with its number, and
// never written.
TEST(LeituraArquivo, OverlongStudyLine) {
    const PastaTeste d;
    Estudo e = Bearings();
    e.TxtTitul = std::string(LinhaMaximaEstudo + 1, 'T');
    const auto t = Motivo(Texto_Estudo(e));
    ASSERT_TRUE(t);
    EXPECT_NE(t->find("line 1 "), std::string::npos) << *t;  // the title's line
    EXPECT_TRUE(Motivo(Grava_Estudo((d() / "a.orv").string(), e)));
    EXPECT_FALSE(fs::exists(d() / "a.orv"));

    Escreve(d() / "a.orv", e.TxtTitul + "\r\n" + Texto_Estudo(Bearings())->conteudo);
    const LeituraEstudo r = Le_Estudo((d() / "a.orv").string());
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.motivo().find("line 1 is longer than"), std::string::npos) << r.motivo();

    e.TxtTitul.pop_back();
    ASSERT_FALSE(Motivo(Grava_Estudo((d() / "a.orv").string(), e)));
    EXPECT_TRUE(Le_Estudo((d() / "a.orv").string()).ok());
}

}  // namespace
}  // namespace orv
