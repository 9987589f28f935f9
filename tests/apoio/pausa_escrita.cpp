// Loaded with LD_PRELOAD into a program under test: the fsync of the program's temporary file
// (a name holding ".orvtmp-", the content whole and about to be renamed over its target) writes
// the file's path to the file named by ORVANTA_PAUSA and waits there for ever, so that a test
// can signal the program in the middle of a write. Every other fsync goes through.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int fsync(int fd) {
    char ligacao[64];
    char nome[4096];
    std::snprintf(ligacao, sizeof ligacao, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(ligacao, nome, sizeof nome - 1);
    const char* aviso = std::getenv("ORVANTA_PAUSA");
    if (aviso && n > 0) {
        nome[n] = '\0';
        if (std::strstr(nome, ".orvtmp-")) {
            // Written beside the notice, then renamed, so the test never reads half a path.
            char parcial[4096];
            std::snprintf(parcial, sizeof parcial, "%s.parcial", aviso);
            const int f = ::open(parcial, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (f >= 0) {
                (void)!::write(f, nome, static_cast<std::size_t>(n));
                ::close(f);
                ::rename(parcial, aviso);
            }
            for (;;) ::pause();
        }
    }
    using Fsync = int (*)(int);
    static const Fsync real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}
