// Finding and starting the system-information tool on Linux.
#include "infosistema.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "textos.h"

namespace orv {
namespace {
// The message box is titled with the program's name.
constexpr const char* NomePrograma = "Orvanta";
}  // namespace

QStringList FerramentasPadrao() {
    // hardinfo2/hardinfo: hardware and system report (any desktop); kinfocenter: KDE's Info Center.
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter")};
}

InfoSistemaPath::InfoSistemaPath()
    : InfoSistemaPath(qEnvironmentVariable("PATH"), FerramentasPadrao()) {}

InfoSistemaPath::InfoSistemaPath(QString path, QStringList ferramentas)
    : path_(std::move(path)), ferramentas_(std::move(ferramentas)) {}

std::optional<QString> InfoSistemaPath::Localiza() const {
    const QStringList pastas = path_.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& nome : ferramentas_) {
        // A bare name only: a name with a separator could point anywhere.
        if (nome.isEmpty() || nome.contains(QLatin1Char('/'))) continue;
        for (const QString& pasta : pastas) {
            if (!QDir::isAbsolutePath(pasta)) continue;
            const QFileInfo f(QDir(pasta).filePath(nome));
            if (f.isFile() && f.isExecutable()) return f.absoluteFilePath();
        }
    }
    return std::nullopt;
}

bool InfoSistemaPath::Inicia(const QString& programa) {
    // startDetached runs the file itself (no shell), so its name is never interpreted.
    return QProcess::startDetached(programa, {});
}

bool StartSysInfo(InfoSistema& info, const MensagemSobre& mensagem) {
    if (const std::optional<QString> programa = info.Localiza(); programa && info.Inicia(*programa)) return true;
    mensagem(QString::fromLatin1(NomePrograma), QString::fromUtf8(textos::SemInfoSistema));
    return false;
}

}  // namespace orv
