// Every text of the dialogs and of the main window fits its box in the widget's own font, in both
// languages, and every bordered control lies inside its window: a font or text change that clips
// shows up here rather than on a user's screen.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QtTest>

#include <memory>

#include "apoio_graficos.h"
#include "comparar_janela.h"
#include "detalhes_janela.h"
#include "fprint.h"
#include "metodo.h"
#include "opcoes.h"
#include "orv6.h"
#include "partes.h"
#include "plano_dialogo.h"
#include "roteiro.h"
#include "sistemaimpressao.h"
#include "sobreorv.h"

using namespace orv;

namespace {

// Two installed printers that take every paper size: the print dialog's lists filled as usual.
class DuasImpressoras : public SistemaImpressao {
public:
    std::vector<std::string> Impressoras() override { return {"HP-LaserJet-Pro-M404", NomeDestinoPdf}; }
    int Atual() override { return 0; }
    void DefineAtual(int) override {}
    int TamanhoPapel() override { return 9; }
    bool AceitaPapel(int) override { return true; }
    bool DefineTamanhoPapel(int) override { return true; }
    AberturaTrabalho AbreTrabalho(const std::string&, const std::string&) override { return {nullptr, "no job"}; }
};

QString Nome(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The part of a control its window shows: its own rectangle cut by every parent up to the window.
QRect Visivel(const QWidget* w) {
    QRect r = w->rect();
    for (const QWidget* p = w; !p->isWindow(); p = p->parentWidget()) {
        const QWidget* pai = p->parentWidget();
        r &= QRect(w->mapFrom(pai, QPoint(0, 0)), pai->size());
    }
    return r;
}

// Where QLabel lays out its text: the contents less the margin, and on the side the text is
// aligned to, the indent (half an "x" when a framed label has none of its own).
QRect AreaRotulo(const QLabel& l) {
    QRect r = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    int recuo = l.indent();
    if (recuo < 0 && l.frameWidth() > 0) recuo = l.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l.margin();
    if (recuo > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
        if (a & Qt::AlignLeft) r.setLeft(r.left() + recuo);
        if (a & Qt::AlignRight) r.setRight(r.right() - recuo);
        if (a & Qt::AlignTop) r.setTop(r.top() + recuo);
        if (a & Qt::AlignBottom) r.setBottom(r.bottom() - recuo);
    }
    return r;
}

QStyleOptionButton OpcaoBotao(const QAbstractButton& b) {
    QStyleOptionButton o;
    o.initFrom(&b);
    o.text = b.text();
    if (const auto* p = qobject_cast<const QPushButton*>(&b)) {
        if (p->isDefault()) o.features |= QStyleOptionButton::DefaultButton;
        if (p->autoDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return o;
}

// One text against the room its control gives it; a line for each way it does not fit.
void Confere(QStringList& cortes, const QWidget* w, const QString& texto, QSize precisa, QRect area) {
    area &= Visivel(w);
    if (precisa.width() > area.width() || precisa.height() > area.height())
        cortes << QStringLiteral("%1 \"%2\" needs %3 x %4 px, has %5 x %6")
                      .arg(Nome(w), texto)
                      .arg(precisa.width())
                      .arg(precisa.height())
                      .arg(area.width())
                      .arg(area.height());
}

// Every text control of a window, measured with the control's own font in the place its style
// draws the text.
QStringList TextosCortados(QWidget& janela) {
    QStringList cortes;
    for (QWidget* w : janela.findChildren<QWidget*>()) {
        if (w->window() != &janela || !w->isVisibleTo(&janela)) continue;
        const QFontMetrics fm(w->font());
        const QStyle* s = w->style();
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
            const QRect area = AreaRotulo(*l);
            const QSize precisa =
                l->wordWrap()
                    ? fm.boundingRect(QRect(0, 0, area.width(), 100000), Qt::TextWordWrap | l->alignment(), l->text())
                          .size()
                    : fm.size(0, l->text());
            Confere(cortes, l, l->text(), precisa, area);
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            const QStyleOptionButton o = OpcaoBotao(*c);
            Confere(cortes, c, c->text(), fm.size(Qt::TextShowMnemonic, c->text()),
                    s->subElementRect(QStyle::SE_CheckBoxContents, &o, c));
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            const QStyleOptionButton o = OpcaoBotao(*r);
            Confere(cortes, r, r->text(), fm.size(Qt::TextShowMnemonic, r->text()),
                    s->subElementRect(QStyle::SE_RadioButtonContents, &o, r));
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            const QStyleOptionButton o = OpcaoBotao(*b);
            Confere(cortes, b, b->text(), fm.size(Qt::TextShowMnemonic, b->text()),
                    s->subElementRect(QStyle::SE_PushButtonContents, &o, b));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox o;
            o.initFrom(g);
            o.text = g->title();
            o.textAlignment = g->alignment();
            o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect quadro = s->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxFrame, g);
            const QRect titulo = s->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
            // The title starts where the style puts it and must end within the frame.
            const QSize texto = fm.size(Qt::TextShowMnemonic, g->title());
            Confere(cortes, g, g->title(), {titulo.left() - quadro.left() + texto.width(), texto.height()},
                    QRect(quadro.left(), titulo.top(), quadro.width(), std::max(titulo.height(), texto.height())));
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->text().isEmpty()) {
            // Where QLineEdit paints its text: the style's contents, less the text margins and its
            // own 2 px on either side.
            QStyleOptionFrame o;
            o.initFrom(e);
            o.rect = e->contentsRect();
            o.lineWidth = e->hasFrame() ? s->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
            const QRect area = s->subElementRect(QStyle::SE_LineEditContents, &o, e)
                                   .marginsRemoved(e->textMargins())
                                   .adjusted(2, 0, -2, 0);
            Confere(cortes, e, e->text(), fm.size(0, e->text()), area);
        } else if (auto* h = qobject_cast<QHeaderView*>(w); h && h->orientation() == Qt::Horizontal) {
            // A column's header text within its section, less the style's header margin.
            const int margem = s->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int secao = 0; secao < h->count(); ++secao) {
                const QString t = h->model()->headerData(secao, Qt::Horizontal).toString();
                const QRect area(h->sectionViewportPosition(secao) + margem, 0, h->sectionSize(secao) - 2 * margem,
                                 h->height());
                Confere(cortes, h, t, fm.size(0, t), area);
            }
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox o;
            o.initFrom(cb);
            o.editable = cb->isEditable();
            o.frame = cb->hasFrame();
            const QRect campo = s->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, cb);
            for (int i = 0; i < cb->count(); ++i)
                Confere(cortes, cb, cb->itemText(i), fm.size(0, cb->itemText(i)), campo);
        }
    }
    return cortes;
}

// Controls that draw a border or a picture must lie wholly inside the window; text controls
// are held to their text above, so a design box running past the edge with its text inside is fine.
QStringList ForaDaJanela(QWidget& janela) {
    QStringList fora;
    for (QWidget* w : janela.findChildren<QWidget*>()) {
        if (w->window() != &janela || !w->isVisibleTo(&janela)) continue;
        const auto* l = qobject_cast<QLabel*>(w);
        const bool comBorda = qobject_cast<QGroupBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                              qobject_cast<QComboBox*>(w) || qobject_cast<QPushButton*>(w) ||
                              (l && (l->frameShape() != QFrame::NoFrame || !l->pixmap().isNull()));
        if (comBorda && Visivel(w) != w->rect())
            fora << QStringLiteral("%1 shows %2 of %3 px").arg(Nome(w)).arg(Visivel(w).height()).arg(w->height());
    }
    return fora;
}

}  // namespace

class TextosTest : public QObject {
    Q_OBJECT

    // What one row builds and what the window needs to live.
    Graficos g = teste::Calculado();
    ApresentadorPadrao apresentadorOpcoes;
    DuasImpressoras impressoras;
    teste::ApresentadorRoteiro roteiro;

    std::unique_ptr<QWidget> Cria(const QString& janela, bool ingles) {
        g = teste::Calculado();
        g.Idioma = ingles ? Idioma::Ingles : Idioma::Portugues;
        g.resultados.PearsonAtual = 93.45679f;
        if (janela == QLatin1String("Opcoes")) {
            auto d = std::make_unique<Opcoes>(g, apresentadorOpcoes);
            d->Prepara();
            return d;
        }
        if (janela == QLatin1String("fPrint")) return std::make_unique<fPrint>(impressoras);
        if (janela == QLatin1String("partes")) {
            auto d = std::make_unique<Partes>(g, roteiro);
            d->Ativa();
            return d;
        }
        if (janela == QLatin1String("metodo")) {
            auto d = std::make_unique<Metodo>(g);
            d->Ativa();
            return d;
        }
        if (janela == QLatin1String("Detalhes")) {
            auto d = std::make_unique<JanelaDetalhes>(nullptr);
            d->AplicaIdioma(g.Idioma);
            std::vector<PontoDado> pontos;
            for (int i = 1; i <= g.dados.NumFalhas(); ++i) pontos.push_back({g.dados.Tempos[i], false});
            d->Mostra(g, pontos, {"Ball bearings 6205, rig test", "h"});
            d->TxtPercentual->setText(QStringLiteral("150"));
            emit d->TxtPercentual->editingFinished();  // the mark beside the box shows too
            return d;
        }
        if (janela == QLatin1String("Plano")) {
            auto d = std::make_unique<DialogoPlano>(nullptr);
            d->AplicaIdioma(g.Idioma);
            d->TxtBeta->setText(QStringLiteral("1.5"));
            d->TxtConfiabilidade->setText(QStringLiteral("0.999"));
            d->TxtMissao->setText(QStringLiteral("100"));
            d->TxtConfianca->setText(QStringLiteral("0.95"));
            d->TxtTempoEnsaio->setText(QStringLiteral("100"));
            d->SpnFalhas->setValue(2);
            return d;
        }
        if (janela == QLatin1String("PlanoRecusado")) {
            auto d = std::make_unique<DialogoPlano>(nullptr);
            d->AplicaIdioma(g.Idioma);
            d->OpUnidades->setChecked(true);
            for (QLineEdit* t : {d->TxtBeta, d->TxtConfiabilidade, d->TxtMissao, d->TxtConfianca, d->TxtUnidades})
                t->setText(QStringLiteral("1"));
            d->SpnFalhas->setValue(5);
            return d;
        }
        if (janela == QLatin1String("Comparacao")) {
            const LeituraEstudo a = Le_Estudo(ORVANTA_EXEMPLOS "/bearing_rig.orv");
            const ResultadoComparacao r = Compara_Com_Arquivo(a.estudo, {}, ORVANTA_EXEMPLOS "/pump_fleet.orv");
            auto d = std::make_unique<JanelaComparacao>(nullptr);
            d->AplicaIdioma(g.Idioma);
            if (r.dados) d->Mostra(*r.dados);
            return d;
        }
        if (janela == QLatin1String("Orv6")) {
            auto w = std::make_unique<Orv6>(g, std::make_unique<teste::ApresentadorRoteiro>());
            w->SelecionaIdioma(ingles ? 0 : 1);
            w->TxtAmostra->setText(QStringLiteral("1000000000"));  // a fleet: every digit shows
            return w;
        }
        return std::make_unique<SobreOrv>();
    }

private slots:
    void cabem_data() {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<bool>("ingles");
        QTest::newRow("chart options, English") << "Opcoes" << true;
        QTest::newRow("chart options, Portuguese") << "Opcoes" << false;
        QTest::newRow("print dialog (Portuguese only)") << "fPrint" << false;
        QTest::newRow("threshold, English") << "partes" << true;
        QTest::newRow("threshold, Portuguese") << "partes" << false;
        QTest::newRow("method, English") << "metodo" << true;
        QTest::newRow("method, Portuguese") << "metodo" << false;
        QTest::newRow("main window, English") << "Orv6" << true;
        QTest::newRow("main window, Portuguese") << "Orv6" << false;
        QTest::newRow("About box (one language)") << "SobreOrv" << true;
        QTest::newRow("analysis details, English") << "Detalhes" << true;
        QTest::newRow("analysis details, Portuguese") << "Detalhes" << false;
        QTest::newRow("test plan, English") << "Plano" << true;
        QTest::newRow("test plan, Portuguese") << "Plano" << false;
        QTest::newRow("test plan refused, English") << "PlanoRecusado" << true;
        QTest::newRow("test plan refused, Portuguese") << "PlanoRecusado" << false;
        QTest::newRow("two studies compared, English") << "Comparacao" << true;
        QTest::newRow("two studies compared, Portuguese") << "Comparacao" << false;
    }

    void cabem() {
        QFETCH(QString, janela);
        QFETCH(bool, ingles);
        const std::unique_ptr<QWidget> w = Cria(janela, ingles);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QStringList falhas = TextosCortados(*w) + ForaDaJanela(*w);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TextosTest)
#include "textos_test.moc"
