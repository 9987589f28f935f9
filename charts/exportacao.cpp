// Writing charts to image and PDF files, and the safe output file that every PNG and PDF of the
// program goes through.
#include "exportacao.h"

#include <cerrno>
#include <cstring>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "graficos_desenho.h"
#include "superficie.h"

namespace orv {
namespace {

std::vector<FalhaGrafico> Desenha(Superficie& s, const Graficos& g, int indice, const std::string& unidade,
                                  const PerfilDispositivo& perfil) {
    if (indice == TodosOsGraficos) return Desenha_Quatro_Graficos(s, g, unidade, perfil);
    std::vector<FalhaGrafico> falhas;
    if (auto f = Desenha_Um_Grafico(s, g, indice, unidade, perfil)) falhas.push_back(*f);
    return falhas;
}

}  // namespace

class SaidaSegura::Arquivo : public QFile {
public:
    std::optional<std::string> falha;  // the first write that did not go through

protected:
    qint64 writeData(const char* dados, qint64 n) override {
        errno = 0;
        const qint64 k = QFile::writeData(dados, n);
        if (k != n && !falha) {
            // After a short write (a full disk, the file-size limit) QFile drops the kernel's
            // reason for stopping: a short count, or "Unknown error". It is still in errno.
            if (errno != 0) falha = std::strerror(errno);
            else if (error() != QFileDevice::NoError) falha = errorString().toStdString();
            else falha = "only part of the data was written";
        }
        return k;
    }
};

SaidaSegura::SaidaSegura(const std::string& caminho) : caminho_(caminho), gravacao_(caminho) {
    if (const Resultado<void> pronta = gravacao_.Estado(); !pronta) {
        erro_ = pronta.motivo();
        return;
    }
    arquivo_ = std::make_unique<Arquivo>();
    // The descriptor stays the GravacaoSegura's, which closes it and renames or removes the file.
    if (!arquivo_->open(gravacao_.fd(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        erro_ = "cannot write " + caminho_ + ": " + arquivo_->errorString().toStdString();
}

SaidaSegura::~SaidaSegura() = default;

QIODevice& SaidaSegura::Dispositivo() { return *arquivo_; }

std::optional<std::string> SaidaSegura::Falha() const {
    if (erro_) return erro_;
    if (arquivo_->falha) return "cannot write " + caminho_ + ": " + *arquivo_->falha;
    if (arquivo_->error() != QFileDevice::NoError)
        return "cannot write " + caminho_ + ": " + arquivo_->errorString().toStdString();
    return std::nullopt;
}

std::optional<std::string> SaidaSegura::Conclui() {
    if (erro_) return erro_;
    // What is still buffered goes now; a writer that closed the file itself has flushed it, and
    // a failure of that flush stays as the file's error.
    bool escrito = !arquivo_->isOpen() || arquivo_->flush();
    if (arquivo_->isOpen()) arquivo_->close();
    escrito = escrito && !arquivo_->falha && arquivo_->error() == QFileDevice::NoError;
    if (!escrito) {
        erro_ = Falha().value_or("cannot write " + caminho_);
        return erro_;
    }
    if (const Resultado<void> feita = gravacao_.Conclui(); !feita) erro_ = feita.motivo();
    return erro_;
}

void DescrevePdf(QPdfWriter& pdf, const std::string& TxtTitul) {
    const QString titulo = QString::fromStdString(TxtTitul).trimmed();
    pdf.setTitle(titulo.isEmpty() ? QStringLiteral("Orvanta") : titulo);
    pdf.setCreator(QString::fromLatin1(CriadorPdf));
}

ResultadoExportacao Grava_Desenho(const DesenhoExportado& desenho, int larguraTw, int alturaTw, const std::string& caminho,
                                  int larguraPx, const std::string& TxtTitul, std::int32_t fundo, std::int32_t texto) {
    ResultadoExportacao res;
    const QString ext = QFileInfo(QString::fromStdString(caminho)).suffix().toLower();

    if (ext == QLatin1String("png")) {
        if (larguraPx <= 0) {
            res.erro = "the image width must be positive";
            return res;
        }
        // The resolution that makes the drawing larguraPx wide; fonts scale with it.
        SuperficieImagem tela(larguraTw, alturaTw, larguraPx * 1440.0 / larguraTw);
        tela.SetBackColor(CorQt(fundo));
        tela.SetForeColor(CorQt(texto));
        tela.Cls();
        res.falhas = desenho(tela, PerfilTela);
        SaidaSegura saida(caminho);
        if (saida.erro()) {
            res.erro = saida.erro();
            return res;
        }
        // Encoded in memory, then written: Qt's PNG writer loses its row buffer when a write to
        // its device fails (libpng's error jumps over the delete).
        QByteArray png;
        QBuffer memoria(&png);
        memoria.open(QIODevice::WriteOnly);
        QImageWriter escritor(&memoria, "png");
        if (!escritor.write(tela.Imagem())) {
            res.erro = "cannot write " + caminho + ": " + escritor.errorString().toStdString();
            return res;
        }
        saida.Dispositivo().write(png);  // a failure stays with the file and comes back from Conclui
        res.erro = saida.Conclui();
        return res;
    }
    if (ext == QLatin1String("pdf")) {
        SaidaSegura saida(caminho);
        if (saida.erro()) {
            res.erro = saida.erro();
            return res;
        }
        {
            QPdfWriter pdf(&saida.Dispositivo());
            DescrevePdf(pdf, TxtTitul);
            pdf.setResolution(600);
            pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(larguraTw / 1440.0, alturaTw / 1440.0), QPageSize::Inch),
                                          QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            QPainter pintor;
            if (!pintor.begin(&pdf)) {
                res.erro = saida.Falha().value_or("cannot write " + caminho);
                return res;
            }
            // The printed report's font: 8 point bold, black text on white paper.
            SuperficiePintor papel(pintor, pdf.logicalDpiX(), FonteEquivalente("MS Sans Serif", 8, true), Qt::black);
            res.falhas = desenho(papel, PerfilImpressora);
            if (!pintor.end()) {
                res.erro = saida.Falha().value_or("cannot write " + caminho);
                return res;
            }
        }
        res.erro = saida.Conclui();
        return res;
    }
    res.erro = "the output file must end in .png or .pdf";
    return res;
}

ResultadoExportacao Grava_Grafico(const Graficos& g, int indice, const std::string& TxtUnidade, const std::string& caminho,
                                  int larguraPx, const std::string& TxtTitul) {
    const bool quatro = indice == TodosOsGraficos;
    const DesenhoExportado desenho = [&](Superficie& s, const PerfilDispositivo& perfil) {
        return Desenha(s, g, indice, TxtUnidade, perfil);
    };
    return Grava_Desenho(desenho, quatro ? LarguraQuatroGraficos : LarguraUmGrafico,
                         quatro ? AlturaQuatroGraficos : AlturaUmGrafico, caminho, larguraPx, TxtTitul,
                         CorInteira(g.config.CorFundo), CorInteira(g.config.CorEixos));
}

}  // namespace orv
