// Print jobs and the printer systems: Qt's installed printers and the PDF destination.
#include "sistemaimpressao.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "papel.h"

namespace orv {

// The default preview, used for the PDF destination and also by SistemaImpressaoQt when it has no
// current printer. TamanhoPapel is virtual, so the paper is that of the object the call was made
// on.
void SistemaImpressao::PreparaVisualizacao(QPrinter& printer) {
    // The page of a PDF file: the paper chosen, the margins of a common printer.
    QPageSize pagina = PaginaDoCodigo(TamanhoPapel());
    // A code with no page size of its own falls back to the locale's default paper, as
    // AbreTrabalhoPdf does.
    if (!pagina.isValid()) pagina = PaginaDoCodigo(PapelPadraoLocal());
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QMarginsF margem(MargemPdfPolegadas, MargemPdfPolegadas, MargemPdfPolegadas, MargemPdfPolegadas);
    // Portrait and margins in inches, the same layout TrabalhoPdf gives its writer, so the preview
    // and the file have the same printable area.
    printer.setPageLayout(QPageLayout(pagina, QPageLayout::Portrait, margem, QPageLayout::Inch));
}

// ---- Qt's printers ----

namespace {

// The job borrows the system's printer and does not own it, so it must not outlive the
// SistemaImpressaoQt that opened it.
class TrabalhoImpressora : public TrabalhoImpressao {
public:
    explicit TrabalhoImpressora(QPrinter& p) : p_(p) {}
    QPagedPaintDevice& Dispositivo() override { return p_; }
    std::string ErroInicio() const override {
        return "The printer " + p_.printerName().toStdString() + " could not start the print job";
    }
    // There is nothing left to send here, since Imprime_Trabalho has already ended the painter.
    // This only turns the printer's final state into a message, or into nothing when it is neither
    // an error nor an abort.
    std::optional<std::string> Conclui() override {
        if (p_.printerState() == QPrinter::Error)
            return "The printer " + p_.printerName().toStdString() + " reported an error";
        if (p_.printerState() == QPrinter::Aborted)
            return "The print job on " + p_.printerName().toStdString() + " was cancelled";
        return std::nullopt;
    }
    void Descarta() override { p_.abort(); }

private:
    QPrinter& p_;
};

// Looked up by name at each call. A name Qt does not find gives an empty list, which the callers
// treat as a printer that does not list its sizes.
QList<QPageSize> Tamanhos(const QString& impressora) {
    return QPrinterInfo::printerInfo(impressora).supportedPageSizes();
}

}  // namespace

SistemaImpressaoQt::SistemaImpressaoQt() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    // Without a platform default the printer keeps whatever name Qt gave it, and Atual then
    // decides whether that counts as a printer.
    if (!padrao.isNull()) printer_->setPrinterName(padrao.printerName());
}

SistemaImpressaoQt::~SistemaImpressaoQt() = default;

// The list is asked of Qt each time, so an index is good only while the installed printers stay
// the same.
std::vector<std::string> SistemaImpressaoQt::Impressoras() {
    std::vector<std::string> r;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) r.push_back(n.toStdString());
    return r;
}

// The printer is remembered by name and its position worked out here. It is -1 both for an empty
// name and for a name that is no longer in the list.
int SistemaImpressaoQt::Atual() {
    const std::string atual = printer_->printerName().toStdString();
    if (atual.empty()) return -1;
    const std::vector<std::string> nomes = Impressoras();
    for (std::size_t i = 0; i < nomes.size(); ++i)
        if (nomes[i] == atual) return static_cast<int>(i);
    return -1;
}

void SistemaImpressaoQt::DefineAtual(int indice) {
    const std::vector<std::string> nomes = Impressoras();
    // An index outside the list is ignored and the current printer stays.
    if (indice < 0 || indice >= static_cast<int>(nomes.size())) return;
    printer_->setPrinterName(QString::fromStdString(nomes[static_cast<std::size_t>(indice)]));
}

int SistemaImpressaoQt::TamanhoPapel() { return CodigoDaPagina(printer_->pageLayout().pageSize()); }

bool SistemaImpressaoQt::AceitaPapel(int codigo) {
    const QList<QPageSize> aceitos = Tamanhos(printer_->printerName());
    // A printer that does not list its sizes is offered all four; the driver has the last word.
    if (aceitos.isEmpty()) return PaginaDoCodigo(codigo).isValid();
    // Sizes are compared by code and not as QPageSize values, so either of Qt's 8 1/2 x 13 sizes
    // satisfies code 14.
    for (const QPageSize& p : aceitos)
        if (CodigoDaPagina(p) == codigo) return true;
    return false;
}

// A refused code leaves the printer as it was. When the printer lists no sizes the loop finds
// nothing and Qt's own page for the code is used; the result is then whatever setPageSize answers.
bool SistemaImpressaoQt::DefineTamanhoPapel(int codigo) {
    if (!AceitaPapel(codigo)) return false;
    // The printer's own definition of the size, when it lists one.
    for (const QPageSize& p : Tamanhos(printer_->printerName()))
        if (CodigoDaPagina(p) == codigo) return printer_->setPageSize(p);
    return printer_->setPageSize(PaginaDoCodigo(codigo));
}

// The file name is not used, since a printer writes no file. The settings are made on the shared
// printer just before the job takes it, so they hold whatever was set on it earlier.
AberturaTrabalho SistemaImpressaoQt::AbreTrabalho(const std::string& titulo, const std::string&) {
    if (Atual() < 0) return {nullptr, "No printer is installed"};
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setDocName(QString::fromStdString(titulo));
    printer_->setFullPage(false);  // twips count from the printable area's corner
    printer_->setPageOrientation(QPageLayout::Portrait);
    printer_->setCopyCount(1);     // the report draws every copy itself
    return {std::make_unique<TrabalhoImpressora>(*printer_), {}};
}

void SistemaImpressaoQt::PreparaVisualizacao(QPrinter& printer) {
    if (Atual() < 0) {
        SistemaImpressao::PreparaVisualizacao(printer);
        return;
    }
    // The printer's own page and printable area, as the report will be drawn on it.
    printer.setPrinterName(printer_->printerName());
    printer.setFullPage(false);
    printer.setPageSize(printer_->pageLayout().pageSize());
    printer.setPageOrientation(QPageLayout::Portrait);
}

// ---- the PDF destination ----

SistemaComPdf::SistemaComPdf(std::unique_ptr<SistemaImpressao> base)
    : base_(std::move(base)), papelPdf_(PapelPadraoLocal()) {}

// Until the user picks something, PDF is current only while the base system has no printer. After
// a DefineAtual with a valid index the stored choice decides.
bool SistemaComPdf::PdfAtual() { return pdfEscolhido_ ? *pdfEscolhido_ : base_->Atual() < 0; }

std::vector<std::string> SistemaComPdf::Impressoras() {
    std::vector<std::string> r = base_->Impressoras();
    // PDF goes last so that the printers keep the same indices here as in the base system.
    r.emplace_back(NomeDestinoPdf);
    return r;
}

int SistemaComPdf::Atual() {
    // With three installed printers they are 0 to 2 and PDF is 3, the size of the base list.
    if (PdfAtual()) return static_cast<int>(base_->Impressoras().size());
    return base_->Atual();
}

void SistemaComPdf::DefineAtual(int indice) {
    const int n = static_cast<int>(base_->Impressoras().size());
    if (indice < 0 || indice > n) return;
    // Index n, one past the last printer, is PDF. The base system is not told in that case and
    // keeps its own current printer.
    pdfEscolhido_ = indice == n;
    if (indice < n) base_->DefineAtual(indice);
}

// The PDF paper is kept apart from the printers' paper, so switching between destinations does not
// mix the two.
int SistemaComPdf::TamanhoPapel() { return PdfAtual() ? papelPdf_ : base_->TamanhoPapel(); }

bool SistemaComPdf::AceitaPapel(int codigo) {
    if (!PdfAtual()) return base_->AceitaPapel(codigo);
    // The PDF destination takes just the codes of TabelaPapel, though PaginaDoCodigo can translate
    // others.
    for (const EntradaPapel& e : TabelaPapel)
        if (e.codigo == codigo) return true;
    return false;
}

bool SistemaComPdf::DefineTamanhoPapel(int codigo) {
    if (!PdfAtual()) return base_->DefineTamanhoPapel(codigo);
    if (!AceitaPapel(codigo)) return false;
    papelPdf_ = codigo;
    return true;
}

void SistemaComPdf::PreparaVisualizacao(QPrinter& printer) {
    // The qualified name calls the default preview directly, and its call to TamanhoPapel comes
    // back to this class and gives papelPdf_.
    if (PdfAtual()) SistemaImpressao::PreparaVisualizacao(printer);
    else base_->PreparaVisualizacao(printer);
}

bool SistemaComPdf::GravaArquivo() { return PdfAtual() || base_->GravaArquivo(); }

AberturaTrabalho SistemaComPdf::AbreTrabalho(const std::string& titulo, const std::string& arquivo) {
    // Only this branch opens arquivo itself, so the caller must have asked for a name when
    // GravaArquivo is true.
    if (PdfAtual()) return AbreTrabalhoPdf(arquivo, papelPdf_, titulo);
    return base_->AbreTrabalho(titulo, arquivo);
}

// The first call creates a QPrinter, so it must come after the application object exists.
SistemaImpressao& SistemaPrograma() {
    // Never destroyed: a QPrinter must not outlive the application object at exit.
    static SistemaComPdf* const sistema = new SistemaComPdf(std::make_unique<SistemaImpressaoQt>());
    return *sistema;
}

}  // namespace orv
