// The About box `SobreOrv`: the program's name and version, and a button that starts the
// platform's system-information tool.
#pragma once

#include <memory>

#include <QDialog>

#include "infosistema.h"

class QFrame;
class QLabel;
class QPushButton;

namespace orv {

// "Version: 6.2.0 for 64 - bit Linux": the version record, then the platform it was built for.
QString LinhaVersao();
// "About Orvanta 6.2".
QString TituloSobre();

class SobreOrv : public QDialog {
    Q_OBJECT
public:
    // Without a layer the tool is searched on PATH; without a message function a message box
    // is shown.
    explicit SobreOrv(QWidget* parent = nullptr, std::unique_ptr<InfoSistema> info = nullptr,
                      MensagemSobre mensagem = {});
    ~SobreOrv() override;

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QFrame* Line1[2];
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

public slots:
    void cmdSysInfo_Click();

private:
    std::unique_ptr<InfoSistema> info_;
    MensagemSobre mensagem_;
};

// The Help command: shows the About box modally over the window.
void MostraSobre(QWidget* parent);

}  // namespace orv
