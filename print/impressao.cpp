// The Print command and its real presenter.
#include "impressao.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "fprint.h"
#include "sistemaimpressao.h"

namespace orv {

void ApresentadorImpressaoJanela::Informacao(const QString& titulo, const QString& texto) {
    QMessageBox::information(janela_, titulo, texto, QMessageBox::Ok);
}

void ApresentadorImpressaoJanela::Mensagem(const QString& titulo, const QString& texto) {
    QMessageBox caixa(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok, janela_);
    caixa.exec();
}

void ApresentadorImpressaoJanela::Executa(QDialog& dialogo) { dialogo.exec(); }

std::optional<QString> ApresentadorImpressaoJanela::ArquivoPdf(const QString& sugestao) {
    QFileDialog dlg(janela_, QStringLiteral("Imprimir"), sugestao, QStringLiteral("PDF (*.pdf)"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("pdf"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return dlg.selectedFiles().constFirst();
}

namespace {

// A file name from the study's title, or "relatorio.pdf".
QString Sugestao(const std::string& titulo, const QString& pasta) {
    QString nome = QString::fromStdString(titulo).trimmed();
    for (QChar& c : nome)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) c = QLatin1Char('_');
    if (nome.isEmpty() || nome.startsWith(QLatin1Char('.'))) nome = QStringLiteral("relatorio");
    const QString dir = pasta.isEmpty() ? QDir::homePath() : pasta;
    return QDir(dir).filePath(nome + QStringLiteral(".pdf"));
}

}  // namespace

ResultadoImpressao Imprime(Graficos& g, const DadosRelatorio& d, bool calculoDisponivel, SistemaImpressao& sistema,
                           ApresentadorImpressao& ap, QWidget* parent, const QString& pastaPdf) {
    const QString titulo = QString::fromUtf8(TituloImpressao);
    g.RespostaDialogo = -1;
    if (!calculoDisponivel) {
        ap.Informacao(titulo, QString::fromUtf8(MsgSemCalculo));
        return ResultadoImpressao::SemCalculo;
    }
    {
        fPrint dlg(sistema, g, parent);
        ap.Executa(dlg);
    }
    if (g.RespostaDialogo == -1) return ResultadoImpressao::Cancelado;
    if (g.NumCopias <= 0) return ResultadoImpressao::SemCopias;

    std::string arquivo;
    if (sistema.GravaArquivo()) {
        const std::optional<QString> nome = ap.ArquivoPdf(Sugestao(d.TxtTitul, pastaPdf));
        if (!nome || nome->isEmpty()) return ResultadoImpressao::Cancelado;
        arquivo = nome->toStdString();
    }

    const auto falha = [&](const std::string& descricao) {
        ap.Mensagem(titulo, QStringLiteral("ERROR\r\n") + QString::fromStdString(descricao));
        return ResultadoImpressao::Falhou;
    };
    AberturaTrabalho a = sistema.AbreTrabalho(d.TxtTitul.empty() ? "Orvanta" : d.TxtTitul, arquivo);
    if (!a.trabalho) return falha(a.erro);
    if (const std::optional<FalhaImpressao> f = Imprime_Trabalho(*a.trabalho, g, d, g.NumCopias))
        return falha(f->descricao);
    return ResultadoImpressao::Impresso;
}

}  // namespace orv
