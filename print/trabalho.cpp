// The PDF file job.
#include "trabalho.h"

#include <QPageLayout>

#include "exportacao.h"
#include "papel.h"

namespace orv {

TrabalhoPdf::TrabalhoPdf(const std::string& caminho, const QPageSize& pagina, const std::string& titulo)
    : arquivo_(QString::fromStdString(caminho)) {
    aberto_ = arquivo_.open(QIODevice::WriteOnly);
    if (!aberto_) return;
    pdf_ = std::make_unique<QPdfWriter>(&arquivo_);
    DescrevePdf(*pdf_, titulo);
    // A printer's resolution, so one dot is as fine as on paper.
    pdf_->setResolution(600);
    const QMarginsF margem(MargemPdfPolegadas, MargemPdfPolegadas, MargemPdfPolegadas, MargemPdfPolegadas);
    pdf_->setPageLayout(QPageLayout(pagina, QPageLayout::Portrait, margem, QPageLayout::Inch));
}

std::string TrabalhoPdf::ErroInicio() const {
    return "Cannot write the PDF file " + arquivo_.fileName().toStdString();
}

std::optional<std::string> TrabalhoPdf::Conclui() {
    if (!arquivo_.commit()) {
        const QString e = arquivo_.errorString();
        return (e.isEmpty() ? QStringLiteral("Cannot write the PDF file") : e).toStdString();
    }
    return std::nullopt;
}

void TrabalhoPdf::Descarta() {
    if (aberto_) arquivo_.cancelWriting();
}

AberturaTrabalho AbreTrabalhoPdf(const std::string& caminho, int codigoPapel, const std::string& titulo) {
    QPageSize pagina = PaginaDoCodigo(codigoPapel);
    if (!pagina.isValid()) pagina = PaginaDoCodigo(PapelPadraoLocal());
    auto t = std::make_unique<TrabalhoPdf>(caminho, pagina, titulo);
    if (!t->Aberto()) {
        const QString e = t->ErroArquivo();
        return {nullptr, caminho + ": " + (e.isEmpty() ? std::string("cannot be created") : e.toStdString())};
    }
    return {std::move(t), {}};
}

}  // namespace orv
