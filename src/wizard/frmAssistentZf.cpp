#include "frmAssistentZf.h"

#include "AssistentZiel.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int Px(int twips)
{
    return twips / 15;
}

// A link: underlined, in the link colour while enabled, grey (the platform's disabled text) and
// without clicks while disabled.
class Verweis : public QLabel {
public:
    Verweis(const QString& text, QWidget* parent, std::function<void()> klick) : QLabel(text, parent), klick_(std::move(klick))
    {
        setWordWrap(true);
        setCursor(Qt::PointingHandCursor);
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
        QPalette p = palette();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            p.setColor(g, QPalette::WindowText, QColor(209, 0, 116));
        setPalette(p);
        setEnabled(false);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && isEnabled() && rect().contains(e->position().toPoint()))
            klick_();
    }

private:
    std::function<void()> klick_;
};

}  // namespace

frmAssistentZf::frmAssistentZf(assistent::AssistentZiel* ziel, const QString& titel) : QWidget(nullptr), ziel_(ziel)
{
    setObjectName(QStringLiteral("frmAssistentZf"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(titel + QStringLiteral(" - Assistent-Zusammenfassung"));
    setFixedSize(Px(5655), Px(7530));
    // The frames and link steps are measured for a narrow sans serif at 8.25 pt; the wider default
    // face would wrap captions that fit and cut frame titles.
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPointSizeF(8.25);
    setFont(schrift);

    const int breite = Px(2535);
    for (const assistent::ZfRahmen& r : modell_.Rahmen()) {
        auto* rahmen = new QGroupBox(r.titel, this);
        rahmen->setObjectName(r.name);
        rahmen->setGeometry(Px(r.rechts ? 2760 : 120), Px(r.oben), breite, Px(r.hoehe));
        rahmen_.insert(r.name, rahmen);
    }
    QHash<QString, int> naechstesY;
    for (const assistent::ZfLink& l : modell_.Links()) {
        QGroupBox* rahmen = rahmen_.value(l.rahmen);
        const QString name = l.name;
        auto* link = new Verweis(l.titel, rahmen, [this, name] { Link_Click(name); });
        link->setObjectName(name);
        const int x = Px(120);
        const int w = breite - x - 1;
        const int y = naechstesY.value(l.rahmen, Px(360));
        // A caption that wraps takes 480 twips, a one-line one 360.
        const bool umbricht = link->fontMetrics().horizontalAdvance(l.titel) > w;
        // A caption of three lines (the last link of its frame) gets the height it needs.
        link->setGeometry(x, y, w, umbricht ? std::max(Px(450), link->heightForWidth(w)) : Px(255));
        naechstesY.insert(l.rahmen, y + (umbricht ? Px(480) : Px(360)));
        links_.insert(name, link);
    }

    // The strips lie in front of the frames, which pass through the band between them.
    auto* kopf = new QWidget(this);
    kopf->setObjectName(QStringLiteral("picKopf"));
    kopf->setAutoFillBackground(true);
    kopf->setGeometry(Px(120), 0, Px(5535), Px(975));
    auto* ueberschrift = new QLabel(QStringLiteral("Zusammenfassung:"), kopf);
    QFont fett = ueberschrift->font();
    fett.setBold(true);
    ueberschrift->setFont(fett);
    ueberschrift->move(0, 0);
    auto* hinweis = new QLabel(QStringLiteral("Klicken Sie auf die farbig hinterlegten Links, damit die entsprechende Eingabemaske im "
                                              "Explorerbaum geöffnet und angezeigt wird. Zu grau hinterlegten Links wurden keine Daten erfasst."),
                               kopf);
    hinweis->setWordWrap(true);
    QFont klein = hinweis->font();
    klein.setPointSizeF(7.5);
    hinweis->setFont(klein);
    hinweis->setGeometry(0, Px(240), Px(5340), Px(735));
    hinweis->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    auto* fuss = new QWidget(this);
    fuss->setObjectName(QStringLiteral("picFuss"));
    fuss->setAutoFillBackground(true);
    fuss->setGeometry(0, Px(6960), Px(5655), Px(615));
    auto* schliessen = new QPushButton(QStringLiteral("&Schließen"), fuss);
    schliessen->setObjectName(QStringLiteral("cmdClose"));
    schliessen->setGeometry(Px(4320), Px(120), Px(1335) - 6, Px(375));
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);

    vscroll_ = new QScrollBar(Qt::Vertical, this);
    vscroll_->setObjectName(QStringLiteral("VScroll1"));
    vscroll_->setGeometry(Px(5400), Px(1080), Px(255), Px(5775));
    vscroll_->setRange(0, assistent::Zusammenfassung::kScrollMax);
    vscroll_->setSingleStep(1);
    vscroll_->setPageStep(5);
    // No update while the thumb is dragged: the frames move when it is released.
    vscroll_->setTracking(false);
    connect(vscroll_, &QScrollBar::valueChanged, this, &frmAssistentZf::Verschieben);
    kopf->raise();
    fuss->raise();
    vscroll_->raise();

    ZeigeZusammenfassung();
}

void frmAssistentZf::ZeigeZusammenfassung()
{
    modell_.ZeigeZusammenfassung();
    for (const assistent::ZfLink& l : modell_.Links())
        links_.value(l.name)->setEnabled(l.aktiviert);
}

void frmAssistentZf::Verschieben(int wert)
{
    for (const assistent::ZfRahmen& r : modell_.Rahmen()) {
        QGroupBox* rahmen = rahmen_.value(r.name);
        rahmen->move(rahmen->x(), Px(assistent::Zusammenfassung::Oben(r, wert)));
    }
}

void frmAssistentZf::Link_Click(const QString& name)
{
    // A node that is gone selects nothing; the focus comes back in every case.
    for (const QString& key : modell_.Ziele(name))
        if (ziel_ != nullptr)
            ziel_->KnotenZeigen(key);
    activateWindow();
    raise();
    setFocus(Qt::OtherFocusReason);
    ZeigeZusammenfassung();
}

void frmAssistentZf::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ZeigeZusammenfassung();
}
