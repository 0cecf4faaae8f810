#include "MaskBereich.h"

#include "BelegPane.h"

#include <QVBoxLayout>

#include <algorithm>

using namespace maskui;

namespace {
constexpr int kKopfHoehe = 480;     // the heading strip, in twips
constexpr int kKnopfHoehe = 540;    // the button strip
constexpr int kKnopfBreite = 1800;

// A receipt journal. It shows while its receipt mask is built (the builder shows it, clearing the
// mask hides it) and the mask area is not hidden, above the mask area and the help pane it covers.
class Belegjournal : public QTableView {
public:
    Belegjournal(MaskBereich* bereich, const char* name)
        : QTableView(bereich)
        , bereich_(bereich)
    {
        setObjectName(QLatin1String(name));
        QTableView::setVisible(false);
    }

    void setVisible(bool visible) override
    {
        gewollt_ = visible;
        Abgleichen();
    }

    void Abgleichen()
    {
        // Hidden on purpose, not merely not yet shown with the window.
        const bool bereichVerborgen = bereich_->isHidden() && bereich_->testAttribute(Qt::WA_WState_ExplicitShowHide);
        const bool zeigen = gewollt_ && !bereichVerborgen;
        QTableView::setVisible(zeigen);
        if (zeigen)
            raise();
    }

private:
    MaskBereich* bereich_;
    bool gewollt_ = false;
};
}  // namespace

MaskBereich::MaskBereich(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MaskBereich"));
    setFont(MaskPic::CaptionFont());

    auto* kopf = new QWidget(this);
    kopf->setFixedHeight(Px(kKopfHoehe));
    frame_Ueberschrift = new QFrame(kopf);
    frame_Ueberschrift->setObjectName(QStringLiteral("frame_Ueberschrift"));
    frame_Ueberschrift->setFrameShape(QFrame::Box);
    // The heading's underline: a frame 25 high at 1210, under the heading label at 945 (240 high).
    frame_Ueberschrift->setGeometry(Px(120), Px(1210 - 945), Px(6855), std::max(1, Px(25)));
    frame_Ueberschrift->hide();
    lbl_Ueberschrift = new QLabel(kopf);
    lbl_Ueberschrift->setObjectName(QStringLiteral("lbl_Ueberschrift"));
    lbl_Ueberschrift->setFont(MaskPic::Fett975Font());
    lbl_Ueberschrift->setAlignment(Qt::AlignCenter);
    lbl_Ueberschrift->setGeometry(Px(120), 0, Px(6855), Px(240));

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("MaskPicScroll"));
    scroll_->setWidgetResizable(false);
    pic_ = new MaskPic;
    scroll_->setWidget(pic_);

    // The receipt frames lie at the top of the mask area, as wide as it; their entry rows end
    // above the journals, which begin at 2700 (income) and 3100 (expenses) in the window.
    fraBelegeEin = new QGroupBox(pic_);
    fraBelegeEin->setObjectName(QStringLiteral("fraBelegeEin"));
    fraBelegeAus = new QGroupBox(pic_);
    fraBelegeAus->setObjectName(QStringLiteral("fraBelegeAus"));
    fraBelegeEin->setGeometry(0, Px(kBelegeRahmenOben), Px(kFlaecheBreite), Px(kBelegeEinRahmenHoehe));
    fraBelegeAus->setGeometry(0, Px(kBelegeRahmenOben), Px(kFlaecheBreite), Px(kBelegeAusRahmenHoehe));
    fraBelegeEin->hide();
    fraBelegeAus->hide();
    tgEinBelege = new Belegjournal(this, "tgEinBelege");
    tgAusBelege = new Belegjournal(this, "tgAusBelege");
    BelegPane::JournaleEinrichten(tgEinBelege, tgAusBelege);

    auto* knoepfe = new QWidget(this);
    knoepfe->setFixedHeight(Px(kKnopfHoehe));
    cmdImport = new QPushButton(QStringLiteral("Import"), knoepfe);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    cmd_Hinzufuegen = new QPushButton(QStringLiteral("Hinzufügen"), knoepfe);
    cmd_Hinzufuegen->setObjectName(QStringLiteral("cmd_Hinzufuegen"));
    cmd_Loeschen = new QPushButton(QStringLiteral("Löschen"), knoepfe);
    cmd_Loeschen->setObjectName(QStringLiteral("cmd_Loeschen"));
    const int knopfLinks[] = {240, 1440, 3360};
    int i = 0;
    for (QPushButton* b : {cmdImport, cmd_Hinzufuegen, cmd_Loeschen}) {
        b->setGeometry(Px(knopfLinks[i++]), Px(90), Px(kKnopfBreite), Px(360));
        b->hide();
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(kopf);
    layout->addWidget(scroll_, 1);
    layout->addWidget(knoepfe);
}

void MaskBereich::JournaleAuf(QWidget* flaeche)
{
    for (QTableView* grid : {tgEinBelege, tgAusBelege}) {
        grid->setParent(flaeche);
        static_cast<Belegjournal*>(grid)->Abgleichen();
    }
}

BelegPane* MaskBereich::Belege()
{
    if (belege_ == nullptr)
        belege_ = new BelegPane(this);
    return belege_;
}

void MaskBereich::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    for (QTableView* grid : {tgEinBelege, tgAusBelege})
        if (grid != nullptr)
            static_cast<Belegjournal*>(grid)->Abgleichen();
}

void MaskBereich::ZeigeFeld(QWidget* feld)
{
    if (feld != nullptr && pic_->isAncestorOf(feld))
        scroll_->ensureWidgetVisible(feld, Px(120), Px(120));
}
