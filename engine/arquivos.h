// The one place where the program writes and reads its files: a safe writer (temporary file beside
// the target, renamed over it) and a bounded reader of regular files. POSIX, no Qt.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "resultado.h"

namespace orv {

// Replaces a file safely. The constructor follows symbolic links to the real target (a link
// that another user planted in a shared folder, sticky and writable by all, is refused, as the
// kernel refuses to follow it), refuses a target that exists and is not a writable regular file
// or has other hard links (a replacement would leave them with the old content), removes the
// temporary files of this target that no live writer holds, and creates an exclusive temporary
// file in the target's folder, locked while it is written. The content goes to fd() (directly,
// through Escreve, or through a wrapper such as a QFile opened on the descriptor without taking
// it over: flush the wrapper before Conclui). Conclui makes the content durable and renames it
// over the target; an object destroyed without a successful Conclui removes its temporary file,
// so the old file stays as it was. Every failure is an ArquivoNaoGravado whose value is the
// reason, naming the file.
class GravacaoSegura {
public:
    explicit GravacaoSegura(const std::string& caminho);
    ~GravacaoSegura();
    GravacaoSegura(const GravacaoSegura&) = delete;
    GravacaoSegura& operator=(const GravacaoSegura&) = delete;

    // Why the write cannot go on (set by the constructor or by a failed step); success when ready.
    Resultado<void> Estado() const;
    int fd() const { return fd_; }                       // the temporary file, -1 when not open
    const std::string& destino() const { return destino_; }  // the file that will be replaced

    // Writes all of dados (short writes and interruptions are resumed).
    Resultado<void> Escreve(std::string_view dados);
    // What the old file had: owner (or at least its group), extended attributes with the access
    // control list, and mode; a new file is created as open() would create it. Then fsync,
    // rename over the target, fsync of the folder.
    Resultado<void> Conclui();

private:
    Resultado<void> Falhou(std::string motivo);
    std::optional<std::string> CriaTemporario();
    void RemoveTemporario();

    std::string caminho_;     // as the caller named it, for the messages
    std::string destino_;     // after following the links
    std::string pasta_;       // the target's folder
    std::string prefixo_;     // start of the temporary files' names for this target
    std::string temporario_;  // the temporary file's name in pastaFd_ while it exists
    int pastaFd_ = -1;        // the target's folder, where every name below is taken
    int fd_ = -1;
    int antigoFd_ = -1;       // the old file, read for its extended attributes
    int vaga_ = -1;           // the temporary file's entry for the signal handler
    bool existia_ = false;
    unsigned modo_ = 0;  // permission bits of the old file
    unsigned dono_ = 0, grupo_ = 0;
    bool concluida_ = false;
    std::optional<std::string> erro_;
};

// SIGINT, SIGTERM and SIGHUP remove the temporary files being written, then end the process as
// the signal would have. A signal that the process was started ignoring (a background job's
// SIGINT) stays ignored. Called once at start-up by each program.
void Instala_Limpeza_Em_Sinais();

// Descriptors 0, 1 and 2 that the caller left closed are taken by /dev/null opened for reading:
// no file the program opens lands there, where a message or a result would be written into it,
// and a write to a closed standard output fails (EBADF) as it should. Called first thing.
void Reserva_Descritores_Padrao();

// The whole content through a GravacaoSegura.
Resultado<void> Grava_Arquivo(const std::string& caminho, std::string_view conteudo);

// Whether two paths name one file (the same device and inode, links followed): an output that
// would replace the program's own input. False when either does not exist.
bool Mesmo_Arquivo(const std::string& a, const std::string& b);

// Temporary files are named ".<name>.orvtmp-XXXXXX" beside their target.
inline constexpr std::string_view MarcaTemporario = ".orvtmp-";

// Reads a regular file of at most limite bytes. Anything else (folder, FIFO, device, socket) is
// refused without blocking, a FIFO without a writer included; a file that is or grows larger
// than limite is refused too, having read no more than limite + 1 bytes. A refusal is an
// ArquivoNaoLido whose value is the reason, naming the file.
Resultado<std::string> Le_Arquivo(const std::string& caminho, std::size_t limite);

// The first bytes of a regular file (all of a shorter one), under the same rules: a file of
// fixed records read no further than the records needed.
Resultado<std::string> Le_Inicio_Arquivo(const std::string& caminho, std::size_t bytes);

}  // namespace orv
