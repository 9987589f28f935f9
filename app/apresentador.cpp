// The real message boxes, file dialogs and the modal windows of the other layers.
#include "apresentador.h"

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>

#include "graficos.h"
#include "impressao.h"
#include "metodo.h"
#include "opcoes.h"
#include "partes.h"
#include "sistemaimpressao.h"
#include "sobreorv.h"

namespace orv {

// Turns the main window's requests into real Qt dialogs and hands the user's answer back as a
// plain value, with an empty optional for a cancelled choice. Message boxes and file dialogs are
// built for one call and discarded, and both file dialogs pass their filter through FiltroQt. The
// threshold and method dialogs are instead created on first use and kept, so Forma_Weibayes can
// read the shape after Escolhe_Metodo has returned. Options, printing and the About box are passed
// on to the functions of their own layers.
QString FiltroQt(const QString& filtro) {
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList saida;
    // Takes the parts two by two; a last description without a pattern is dropped, so "A|*.a|B"
    // gives one entry.
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString nome = partes[i];
        QStringList fonte;
        const qsizetype abre = nome.lastIndexOf(QLatin1Char('('));
        if (abre >= 0 && nome.endsWith(QLatin1Char(')'))) {
            // Patterns in closing parentheses move from the description to the list, or they would
            // appear twice. In "Text (*.txt)", of 12 characters with the parenthesis at 5, mid(6,
            // 5) gives "*.txt" and the name becomes "Text".
            fonte << nome.mid(abre + 1, nome.size() - abre - 2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            nome = nome.left(abre).trimmed();
        }
        fonte << partes[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        QStringList padroes;
        auto acrescenta = [&padroes](const QString& p) {
            // Drops repeats, both between the description and the pattern part and between letter
            // cases: "*.txt" from both yields just "*.txt *.TXT".
            if (!p.isEmpty() && !padroes.contains(p)) padroes << p;
        };
        for (const QString& p : fonte) {
            acrescenta(p);
            acrescenta(p.toUpper());
            acrescenta(p.toLower());
            if (p == QLatin1String("*.*")) acrescenta(QStringLiteral("*"));
        }
        saida << nome + QStringLiteral(" (") + padroes.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    // Qt separates name filters with two semicolons.
    return saida.join(QStringLiteral(";;"));
}

ApresentadorJanela::ApresentadorJanela(QWidget* janela) : janela_(janela) {}

// The dialogs are children of the window when there is one; QPointer tells whether they still live.
ApresentadorJanela::~ApresentadorJanela() {
    delete partes_;
    delete metodo_;
}

void ApresentadorJanela::mensagem(QMessageBox::Icon icone, const QString& titulo, const QString& texto) {
    // The two-language texts break their lines with LF CR; a label shows the LF alone.
    QString mostrado = texto;
    mostrado.remove(QLatin1Char('\r'));
    QMessageBox caixa(icone, titulo, mostrado, QMessageBox::Ok, janela_);
    caixa.exec();
}

bool ApresentadorJanela::pergunta(QMessageBox::Icon icone, const QString& titulo, const QString& texto,
                                  const QString& sim, const QString& nao) {
    QMessageBox caixa(icone, titulo, texto, QMessageBox::NoButton, janela_);
    QPushButton* botaoSim = caixa.addButton(sim, QMessageBox::AcceptRole);
    QPushButton* botaoNao = caixa.addButton(nao, QMessageBox::RejectRole);
    caixa.setDefaultButton(botaoSim);
    caixa.setEscapeButton(botaoNao);
    caixa.exec();
    // With custom buttons the value of exec() does not identify the choice, so the clicked button
    // is compared. Escape or closing the box counts as `nao` and returns false.
    return caixa.clickedButton() == botaoSim;
}

// Qt's standard buttons, for their places and keys on each platform, with the program's words.
RespostaAlteracoes ApresentadorJanela::perguntaAlteracoes(const QString& titulo, const QString& texto,
                                                          const QString& salvar, const QString& descartar,
                                                          const QString& cancelar) {
    QMessageBox caixa(QMessageBox::Warning, titulo, texto,
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, janela_);
    caixa.button(QMessageBox::Save)->setText(salvar);
    caixa.button(QMessageBox::Discard)->setText(descartar);
    caixa.button(QMessageBox::Cancel)->setText(cancelar);
    caixa.setDefaultButton(QMessageBox::Save);
    caixa.setEscapeButton(QMessageBox::Cancel);
    switch (caixa.exec()) {
        case QMessageBox::Save: return RespostaAlteracoes::Salvar;
        case QMessageBox::Discard: return RespostaAlteracoes::Descartar;
        // Cancel, Escape and closing the box all end here, so the study is dropped only on an
        // explicit Discard.
        default: return RespostaAlteracoes::Cancelar;
    }
}

void ApresentadorJanela::beep() { QApplication::beep(); }

std::optional<std::int16_t> ApresentadorJanela::Pede_Pearson(const Graficos& g) {
    // `g` is handed over only when the dialog is created; later calls just ask again. If the
    // window has destroyed the dialog, the QPointer is null and a new one is built.
    if (!partes_) partes_ = new Partes(g, *this, janela_);
    return partes_->Pergunta();
}

std::optional<MetodoEstimacao> ApresentadorJanela::Escolhe_Metodo(const Graficos& g) {
    if (!metodo_) metodo_ = new Metodo(g, janela_);
    return metodo_->Pergunta();
}

// Gives 0 until Escolhe_Metodo has created the dialog, the same value as the base class.
float ApresentadorJanela::Forma_Weibayes() { return metodo_ ? metodo_->Forma() : 0.0f; }

std::optional<QString> ApresentadorJanela::ArquivoParaAbrir(const QString& filtro, const QString& pasta,
                                                             const QString& titulo) {
    QFileDialog dialogo(janela_, titulo, pasta, FiltroQt(filtro));
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    // The path is copied into the result before the temporary list goes away at the end of the
    // statement.
    return dialogo.selectedFiles().constFirst();
}

std::optional<QString> ApresentadorJanela::ArquivoParaGravar(const QString& filtro, const QString& proposto,
                                                             const QString& extensao, const QString& pasta) {
    QFileDialog dialogo(janela_, QString(), pasta, FiltroQt(filtro));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, where ExistingFile would refuse it.
    dialogo.setFileMode(QFileDialog::AnyFile);
    // Added by Qt to a name typed without an extension.
    dialogo.setDefaultSuffix(extensao);
    if (!proposto.isEmpty()) dialogo.selectFile(proposto);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    return dialogo.selectedFiles().constFirst();
}

std::optional<ConfiguracaoGraficos> ApresentadorJanela::Opcoes(const Graficos& g) { return Mostra_Opcoes(g, janela_); }

void ApresentadorJanela::Imprime(const Graficos& g, const DadosRelatorio& dados, bool calculoDisponivel,
                                 const QString& pastaPdf) {
    ApresentadorImpressaoJanela impressao(janela_);
    // The orv:: is required: inside the class the plain name finds this member, which hides the
    // free function.
    orv::Imprime(g, dados, calculoDisponivel, SistemaPrograma(), impressao, janela_, pastaPdf);
}

void ApresentadorJanela::VisualizaImpressao(const Graficos& g, const DadosRelatorio& dados, bool calculoDisponivel,
                                            const QString& pastaPdf) {
    ApresentadorImpressaoJanela impressao(janela_);
    orv::VisualizaImpressao(g, dados, calculoDisponivel, SistemaPrograma(), impressao, janela_, pastaPdf);
}

void ApresentadorJanela::Sobre() { MostraSobre(janela_); }

}  // namespace orv
