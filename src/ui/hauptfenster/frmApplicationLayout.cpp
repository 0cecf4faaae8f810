// The main window's layout in twips: the tree with its splitter, the mask area centred in the
// space right of the tree, the help pane under it, the start page, the receipt journals.

#include "FensterLayout.h"
#include "MaskBereich.h"
#include "MausCodes.h"
#include "MaskPic.h"
#include "ctrlMSIE.h"
#include "frmApplication.h"
#include "modDaten.h"

#include <QGroupBox>
#include <QLayout>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTextBrowser>
#include <QTreeView>

#include <cmath>

using namespace fensterlayout;

namespace {

// The top of the central area in the window's own coordinates: the two-line rule under the
// toolbar (white at 830, gray at 840); the tree and the heading begin at 945.
constexpr double kFlaecheOben = 830;
constexpr double kRegelGrauOben = 840;
constexpr double kBaumOben = 945;

int Pixel(double twips)
{
    return int(std::lround(twips / maskui::kTwipsProPixel));
}

double TwipsVon(int pixel)
{
    return double(pixel) * maskui::kTwipsProPixel;
}

using mauscodes::KnopfCode;
using mauscodes::ShiftCode;

// The splitter between the tree and the right-hand side.
class Mover : public QWidget {
public:
    Mover(frmApplication* fenster, QWidget* parent) : QWidget(parent), fenster_(fenster)
    {
        setObjectName(QStringLiteral("imgMover"));
        setCursor(Qt::SizeHorCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        fenster_->imgMover_MouseDown(KnopfCode(Qt::MouseButtons(e->button())), ShiftCode(e->modifiers()),
                                     mauscodes::Twips(e->position().x()), mauscodes::Twips(e->position().y()));
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        fenster_->imgMover_MouseMove(KnopfCode(e->buttons()), ShiftCode(e->modifiers()),
                                     mauscodes::Twips(e->position().x()), mauscodes::Twips(e->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        fenster_->imgMover_MouseUp(KnopfCode(Qt::MouseButtons(e->button())), ShiftCode(e->modifiers()),
                                   mauscodes::Twips(e->position().x()), mauscodes::Twips(e->position().y()));
    }

private:
    frmApplication* fenster_;
};

}  // namespace

class Arbeitsflaeche : public QWidget {
public:
    explicit Arbeitsflaeche(frmApplication* fenster) : QWidget(fenster), fenster_(fenster)
    {
        setObjectName(QStringLiteral("Arbeitsflaeche"));
    }

    QWidget* baum = nullptr;
    MaskBereich* bereich = nullptr;
    Mover* mover = nullptr;
    QTextBrowser* wbHelp = nullptr;
    ctrlMSIE* ctrlMSIE1 = nullptr;
    // The empty tree behind trvTree, with its bounds.
    QTreeView* tvShaddow = nullptr;
    // The two-line rules under the toolbar and above the status bar.
    QWidget* LineWhite = nullptr;
    QWidget* LineGray = nullptr;
    QWidget* LineWhiteBottom = nullptr;
    QWidget* LineGrayBottom = nullptr;
    double baumBreite = 4980;
    double dblTreeRatio = 0;
    double sngMoverOffset = 0;
    bool MoverZiehen = false;

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        fenster_->Form_Resize();
    }

private:
    frmApplication* fenster_;
};

void frmApplication::FlaecheAufbauen(QWidget* baum, QWidget* bereich)
{
    flaeche_ = new Arbeitsflaeche(this);
    flaeche_->baum = baum;
    flaeche_->bereich = static_cast<MaskBereich*>(bereich);
    baum->setParent(flaeche_);
    bereich->setParent(flaeche_);
    flaeche_->mover = new Mover(this, flaeche_);
    flaeche_->tvShaddow = new QTreeView(flaeche_);
    flaeche_->tvShaddow->setObjectName(QStringLiteral("tvShaddow"));
    flaeche_->tvShaddow->setHeaderHidden(true);
    flaeche_->tvShaddow->setFocusPolicy(Qt::NoFocus);
    const auto linie = [this](const char* name, const char* farbe) {
        auto* l = new QWidget(flaeche_);
        l->setObjectName(QLatin1String(name));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(farbe)));
        return l;
    };
    flaeche_->LineWhite = linie("LineWhite", "#ffffff");
    flaeche_->LineGray = linie("LineGray", "#808080");
    flaeche_->LineWhiteBottom = linie("LineWhiteBottom", "#ffffff");
    flaeche_->LineGrayBottom = linie("LineGrayBottom", "#808080");

    // The start page opens its home page as it is made.
    flaeche_->ctrlMSIE1 = new ctrlMSIE(flaeche_);
    flaeche_->ctrlMSIE1->setObjectName(QStringLiteral("ctrlMSIE1"));
    flaeche_->ctrlMSIE1->hide();
    flaeche_->wbHelp = new QTextBrowser(flaeche_);
    flaeche_->wbHelp->setObjectName(QStringLiteral("wbHelp"));
    // The window decides where a link leads (ShowFieldHelp's placeholders, the desktop's browser).
    flaeche_->wbHelp->setOpenLinks(false);
    flaeche_->wbHelp->hide();
    HilfeEinrichten();
    flaeche_->bereich->JournaleAuf(flaeche_);

    // The mask area keeps its size: the picture of 7095 × 5895 twips with room for the scroll bars,
    // the heading above and the mask's buttons below it. A larger mask scrolls inside.
    MaskBereich* b = flaeche_->bereich;
    QScrollArea* scroll = b->Scroll();
    const int rahmen = 2 * scroll->frameWidth();
    const int balken = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    b->layout()->activate();
    const int ohneScroll = b->sizeHint().height() - scroll->sizeHint().height();
    b->setFixedSize(maskui::Px(maskui::kFlaecheBreite) + rahmen + balken,
                    maskui::Px(maskui::kFlaecheHoehe) + rahmen + balken + std::max(0, ohneScroll));
    setCentralWidget(flaeche_);
}

QWidget* frmApplication::imgMover() const
{
    return flaeche_->mover;
}

QTextBrowser* frmApplication::wbHelp() const
{
    return flaeche_->wbHelp;
}

ctrlMSIE* frmApplication::ctrlMSIE1() const
{
    return flaeche_->ctrlMSIE1;
}

double frmApplication::dblTreeRatio() const
{
    return flaeche_->dblTreeRatio;
}

void frmApplication::EnforceMinimumSize()
{
    // The least size holds for the outer size, frame included: the client may be smaller by it.
    const QSize rahmen = frameGeometry().size() - size();
    setMinimumSize(QSize(Pixel(kMinBreite), Pixel(kMinHoehe)) - rahmen);
    QSize neu = size();
    if (TwipsVon(frameGeometry().height()) < kMinHoehe)
        neu.setHeight(Pixel(kMinHoehe) - rahmen.height());
    if (TwipsVon(frameGeometry().width()) < kMinBreite)
        neu.setWidth(Pixel(kMinBreite) - rahmen.width());
    if (neu != size() && !isMinimized() && !isMaximized())
        resize(neu);
}

void frmApplication::Form_Resize()
{
    if (flaeche_ == nullptr || flaeche_->bereich == nullptr)
        return;
    EnforceMinimumSize();
    // A minimized window keeps the layout of its last normal size.
    if (isMinimized())
        return;
    Arbeitsflaeche& f = *flaeche_;
    MaskBereich& b = *f.bereich;

    Masse m;
    m.AussenBreite = TwipsVon(frameGeometry().width());
    m.ClientBreite = TwipsVon(f.width());
    m.StatusHoehe = statusBar()->isVisible() ? TwipsVon(statusBar()->height()) : 0;
    m.ClientHoehe = kFlaecheOben + TwipsVon(f.height()) + m.StatusHoehe;
    m.BaumOben = kBaumOben;
    m.BaumBreite = f.baumBreite;
    const int scrollOben = b.Scroll()->geometry().top();
    m.MaskeOben = kBaumOben + TwipsVon(scrollOben);
    m.MaskeBreite = TwipsVon(b.width());
    m.MaskeHoehe = TwipsVon(b.height() - scrollOben);
    m.UeberschriftBreite = maskui::Width(b.lbl_Ueberschrift);
    m.UeberschriftText = Pic()->Testlabel10Fett(b.lbl_Ueberschrift->text());
    const Ergebnis e = Berechne(m);

    const auto oben = [](double twips) { return Pixel(twips - kFlaecheOben); };
    f.baum->setGeometry(Pixel(m.BaumLinks), oben(m.BaumOben), Pixel(m.BaumBreite), Pixel(e.BaumHoehe));
    // The shadow tree lies behind everything with the tree's bounds.
    f.tvShaddow->setGeometry(f.baum->geometry());
    f.tvShaddow->lower();
    f.tvShaddow->show();
    // The rules span the client width: under the toolbar, and just above the status bar.
    const std::pair<QWidget*, double> regeln[] = {{f.LineWhite, kFlaecheOben},
                                                  {f.LineGray, kRegelGrauOben},
                                                  {f.LineGrayBottom, e.LinieGrauUnten},
                                                  {f.LineWhiteBottom, e.LinieWeissUnten}};
    for (const auto& [regel, y] : regeln) {
        regel->setGeometry(0, oben(y), f.width(), 1);
        regel->raise();
    }
    f.mover->setGeometry(Pixel(e.Mover.Links), oben(e.Mover.Oben), Pixel(e.Mover.Breite), Pixel(e.Mover.Hoehe));
    b.move(Pixel(e.MaskeLinks), oben(m.BaumOben));
    if (b.frame_Ueberschrift->isVisibleTo(&b)) {
        maskui::SetWidth(b.frame_Ueberschrift, int(std::lround(e.UnterstrichBreite)));
        maskui::SetLeft(b.frame_Ueberschrift,
                        maskui::Left(b.lbl_Ueberschrift) + int(std::lround(e.UnterstrichLinks - e.UeberschriftLinks)));
    }
    f.ctrlMSIE1->setGeometry(Pixel(e.Startseite.Links), oben(e.Startseite.Oben), Pixel(e.Startseite.Breite),
                             Pixel(e.Startseite.Hoehe));
    f.wbHelp->setGeometry(Pixel(e.Hilfe.Links), oben(e.Hilfe.Oben), Pixel(e.Hilfe.Breite),
                          std::max(0, Pixel(e.Hilfe.Hoehe)));
    // The receipt journals: under the entry rows of their frames, from beside the tree to the
    // right edge and down to the tree's bottom.
    const std::pair<QTableView*, Rechteck> journale[] = {{b.tgEinBelege, e.EinBelege}, {b.tgAusBelege, e.AusBelege}};
    for (const auto& [grid, r] : journale)
        grid->setGeometry(Pixel(r.Links), oben(r.Oben), Pixel(r.Breite), std::max(0, Pixel(r.Hoehe)));
}

void frmApplication::imgMover_MouseDown(int /*Button*/, int /*Shift*/, float X, float /*Y*/)
{
    flaeche_->sngMoverOffset = TwipsVon(flaeche_->mover->width()) - X;
    flaeche_->MoverZiehen = true;
}

void frmApplication::imgMover_MouseMove(int Button, int /*Shift*/, float X, float /*Y*/)
{
    Arbeitsflaeche& f = *flaeche_;
    if (!f.MoverZiehen || Button != 1)
        return;
    const double aussen = TwipsVon(frameGeometry().width());
    const double kante = TwipsVon(f.mover->x()) + X + f.sngMoverOffset;
    f.dblTreeRatio = BaumAnteil(kante, aussen);
    f.baumBreite = aussen * f.dblTreeRatio;
    Form_Resize();
}

void frmApplication::imgMover_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/)
{
    Arbeitsflaeche& f = *flaeche_;
    f.mover->move(f.baum->x() + f.baum->width(), f.mover->y());
    f.MoverZiehen = false;
}

QRect frmApplication::Arbeitsbereich() const
{
    QRect r;
    for (const QWidget* w : {static_cast<const QWidget*>(trvTree_), static_cast<const QWidget*>(Pic()),
                             static_cast<const QWidget*>(flaeche_->ctrlMSIE1)})
        if (w != nullptr && w->isVisible()) {
            // What of it shows: a mask larger than its area scrolls.
            const QRect sichtbar = w->visibleRegion().boundingRect();
            r |= QRect(w->mapToGlobal(sichtbar.topLeft()), sichtbar.size());
        }
    return r.isEmpty() ? frameGeometry() : r;
}

QRect frmApplication::Eingabebereich() const
{
    MaskPic* pic = Pic();
    if (pic == nullptr || !pic->isVisible())
        return Arbeitsbereich();
    QRect r;
    const auto dazu = [&r](const QWidget* w) {
        if (w->isVisible())
            r |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    };
    // The boxes, their captions and the notes; the frames around them do not count.
    for (const QWidget* w : pic->Elemente())
        if (qobject_cast<const QGroupBox*>(w) == nullptr)
            dazu(w);
    // What of them shows: a mask larger than its area scrolls.
    const QRect sichtbar = pic->visibleRegion().boundingRect();
    r &= QRect(pic->mapToGlobal(sichtbar.topLeft()), sichtbar.size());
    return r.isEmpty() ? Arbeitsbereich() : r;
}

void frmApplication::BereicheZeigen(const QString& key)
{
    Arbeitsflaeche& f = *flaeche_;
    const bool start = key == QLatin1String("Start");
    f.bereich->setVisible(!start);
    f.ctrlMSIE1->setVisible(start);
    f.wbHelp->setVisible(!start && modDaten::Optionen.KontextHilfeAn);
}
