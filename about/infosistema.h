// The platform's system-information tool: where it is and how it is started. The About box talks
// to this layer only, so tests present a tool that is there, missing or failing to start.
#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

namespace orv {

class InfoSistema {
public:
    virtual ~InfoSistema() = default;
    // Absolute path of the tool, or nothing when the platform offers none.
    virtual std::optional<QString> Localiza() const = 0;
    // Starts the program on its own, without a shell and without arguments; false on failure.
    virtual bool Inicia(const QString& programa) = 0;
};

// Graphical system-information tools of Linux desktops, in order of preference.
QStringList FerramentasPadrao();

// Finds a tool by name in the folders of a PATH text, and starts it detached.
// Only absolute PATH entries count: an empty or relative entry would make the current folder
// (which the user does not control here) a source of programs.
class InfoSistemaPath : public InfoSistema {
public:
    // Without arguments: the process's PATH and the standard tools.
    InfoSistemaPath();
    InfoSistemaPath(QString path, QStringList ferramentas);

    std::optional<QString> Localiza() const override;
    bool Inicia(const QString& programa) override;

private:
    QString path_;
    QStringList ferramentas_;
};

// A message box with one OK button: title, text.
using MensagemSobre = std::function<void(const QString& titulo, const QString& texto)>;

// Starts the tool, or shows the unavailable message (textos::SemInfoSistema) when there is none or it
// does not start.
// True when the tool was started.
bool StartSysInfo(InfoSistema& info, const MensagemSobre& mensagem);

}  // namespace orv
