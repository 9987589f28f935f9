// The PDF file job.
#include "trabalho.h"

#include <QPageLayout>

#include "papel.h"

namespace orv {

// If the output file reports an error the constructor returns early and pdf_ stays null, so the
// object exists without a writer. AbreTrabalhoPdf therefore checks Aberto before handing the job
// out.
TrabalhoPdf::TrabalhoPdf(const std::string& caminho, const QPageSize& pagina, const std::string& titulo)
    : caminho_(caminho), saida_(caminho) {
    if (saida_.erro()) return;
    pdf_ = std::make_unique<QPdfWriter>(&saida_.Dispositivo());
    DescrevePdf(*pdf_, titulo);
    // A printer's resolution, so one dot is as fine as on paper.
    pdf_->setResolution(600);
    const QMarginsF margem(MargemPdfPolegadas, MargemPdfPolegadas, MargemPdfPolegadas, MargemPdfPolegadas);
    pdf_->setPageLayout(QPageLayout(pagina, QPageLayout::Portrait, margem, QPageLayout::Inch));
}

std::string TrabalhoPdf::ErroInicio() const {
    return saida_.Falha().value_or("Cannot write the PDF file " + caminho_);
}

// A discarded job answers with an error and never reaches saida_.Conclui.
std::optional<std::string> TrabalhoPdf::Conclui() {
    if (descartado_) return "Cannot write the PDF file " + caminho_ + ": the job was discarded";
    return saida_.Conclui();
}

// An unknown paper code is not a failure: the locale's default is used. On a file error the
// half-built job is destroyed here and only its message is returned.
AberturaTrabalho AbreTrabalhoPdf(const std::string& caminho, int codigoPapel, const std::string& titulo) {
    QPageSize pagina = PaginaDoCodigo(codigoPapel);
    if (!pagina.isValid()) pagina = PaginaDoCodigo(PapelPadraoLocal());
    auto t = std::make_unique<TrabalhoPdf>(caminho, pagina, titulo);
    if (!t->Aberto()) return {nullptr, t->ErroArquivo()};
    return {std::move(t), {}};
}

}  // namespace orv
