// Writing charts to image and PDF files.
#include "exportacao.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "graficos_desenho.h"
#include "superficie.h"

namespace orv {
namespace {

std::vector<FalhaGrafico> Desenha(Superficie& s, Graficos& g, int indice, const std::string& unidade,
                                  const PerfilDispositivo& perfil) {
    if (indice == TodosOsGraficos) return Desenha_Quatro_Graficos(s, g, unidade, perfil);
    std::vector<FalhaGrafico> falhas;
    if (auto f = Desenha_Um_Grafico(s, g, indice, unidade, perfil)) falhas.push_back(*f);
    return falhas;
}

}  // namespace

void DescrevePdf(QPdfWriter& pdf, const std::string& TxtTitul) {
    const QString titulo = QString::fromStdString(TxtTitul).trimmed();
    pdf.setTitle(titulo.isEmpty() ? QStringLiteral("Orvanta") : titulo);
    pdf.setCreator(QString::fromLatin1(CriadorPdf));
}

ResultadoExportacao Grava_Grafico(Graficos& g, int indice, const std::string& TxtUnidade, const std::string& caminho,
                                  int larguraPx, const std::string& TxtTitul) {
    ResultadoExportacao res;
    const bool quatro = indice == TodosOsGraficos;
    const int larguraTw = quatro ? LarguraQuatroGraficos : LarguraUmGrafico;
    const int alturaTw = quatro ? AlturaQuatroGraficos : AlturaUmGrafico;
    const QString arquivo = QString::fromStdString(caminho);
    const QString ext = QFileInfo(arquivo).suffix().toLower();

    if (ext == QLatin1String("png")) {
        if (larguraPx <= 0) {
            res.erro = "the image width must be positive";
            return res;
        }
        // The resolution that makes the chart area larguraPx wide; fonts scale with it.
        SuperficieImagem tela(larguraTw, alturaTw, larguraPx * 1440.0 / larguraTw);
        tela.SetBackColor(CorQt(CorInteira(g.CorFundo)));
        tela.SetForeColor(CorQt(CorInteira(g.CorEixos)));
        tela.Cls();
        res.falhas = Desenha(tela, g, indice, TxtUnidade, PerfilTela);
        if (!tela.Imagem().save(arquivo, "PNG")) res.erro = "cannot write " + caminho;
        return res;
    }
    if (ext == QLatin1String("pdf")) {
        QPdfWriter pdf(arquivo);
        DescrevePdf(pdf, TxtTitul);
        pdf.setResolution(600);
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(larguraTw / 1440.0, alturaTw / 1440.0), QPageSize::Inch),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter pintor;
        if (!pintor.begin(&pdf)) {
            res.erro = "cannot write " + caminho;
            return res;
        }
        // The printed report's font: 8 point bold, black text on white paper.
        SuperficiePintor papel(pintor, pdf.logicalDpiX(), FonteEquivalente("MS Sans Serif", 8, true), Qt::black);
        res.falhas = Desenha(papel, g, indice, TxtUnidade, PerfilImpressora);
        if (!pintor.end()) res.erro = "cannot write " + caminho;
        return res;
    }
    res.erro = "the output file must end in .png or .pdf";
    return res;
}

}  // namespace orv
