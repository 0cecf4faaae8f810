#include "frmUpdates.h"

#include "Argumente.h"
#include "Definitionen.h"
#include "Installation.h"
#include "Paket.h"
#include "Prompt.h"
#include "Starter.h"
#include "Versionen.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int px(int twips) { return twips / 15; }

// What a package brings, for the user who installs it by hand.
QString Beschreibung(const QString& ordner, const QString& paket)
{
    const QString name = *updater::NameAusPaket(paket);
    QFile f(QDir(ordner).filePath(updater::DefinitionenName(name)));
    QString text = QStringLiteral("Update ") + name;
    const auto eintrag = f.open(QIODevice::ReadOnly)
                             ? updater::EintragFuerPaket(f.readAll(), name, updater::Produkt())
                             : std::nullopt;
    if (eintrag && !eintrag->beschreibung.isEmpty())
        text += QStringLiteral(": ") + eintrag->beschreibung;
    // Read through, a block at a time, as the install reads it; nothing of it is held.
    const updater::PaketDurchlauf lauf = updater::PruefePaket(QDir(ordner).filePath(paket));
    QStringList dateien;
    for (const QString& pfad : lauf.pfade)
        if (!pfad.endsWith(QLatin1Char('/')))
            dateien << QStringLiteral("  ") + pfad;
    if (!dateien.isEmpty())
        text += QStringLiteral("\n\nDateien:\n") + dateien.join(QLatin1Char('\n'));
    return text + QStringLiteral("\n\nMöchten Sie dieses Update jetzt installieren?");
}

}  // namespace

frmUpdates::frmUpdates(const QString& programmPfad, const QString& programmordner, const QString& updateOrdner,
                       const QByteArray& schluessel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      programmPfad_(programmPfad), programmordner_(programmordner), updateOrdner_(updateOrdner), schluessel_(schluessel)
{
    setObjectName(QStringLiteral("frmUpdates"));
    setWindowTitle(QStringLiteral("Updates"));
    const auto knopf = [this](const QString& name, const QString& text, int x, int y, int b, int h) {
        auto* k = new QPushButton(this);
        k->setObjectName(name);
        k->setGeometry(px(x), px(y), px(b), px(h));
        k->setAutoDefault(false);
        k->setAccessibleName(text);
        // A caption wider than its button breaks over lines, as the window always showed it; a
        // push button's own text does not wrap.
        auto* beschriftung = new QLabel(text, k);
        beschriftung->setObjectName(name + QStringLiteral("Text"));
        beschriftung->setWordWrap(true);
        beschriftung->setAlignment(Qt::AlignCenter);
        beschriftung->setAttribute(Qt::WA_TransparentForMouseEvents);
        beschriftung->setGeometry(k->rect().adjusted(2, 2, -2, -2));
        // The design's width, widened where the desktop's font needs more room for a word.
        const QFontMetrics masse(beschriftung->font());
        int breitestes = 0;
        for (const QString& wort : text.split(QLatin1Char(' ')))
            breitestes = std::max(breitestes, masse.horizontalAdvance(wort));
        if (breitestes + 12 > k->width()) {
            k->resize(breitestes + 12, k->height());
            beschriftung->setGeometry(k->rect().adjusted(2, 2, -2, -2));
        }
        return k;
    };
    cmdDownload_ = knopf(QStringLiteral("cmdDownload"), QStringLiteral("Update automatisch einspielen"), 120, 120, 1095, 855);
    cmdUpdateMan_ = knopf(QStringLiteral("cmdUpdateMan"), QStringLiteral("Update manuell einspielen"), 1320, 120, 1095, 855);
    cmdSchliessen_ = knopf(QStringLiteral("cmdSchliessen"), QStringLiteral("Schliessen"), 3840, 600, 1095, 375);
    // Widened buttons push the ones right of them along.
    cmdUpdateMan_->move(std::max(cmdUpdateMan_->x(), cmdDownload_->geometry().right() + px(105)), cmdUpdateMan_->y());
    cmdSchliessen_->move(std::max(cmdSchliessen_->x(), cmdUpdateMan_->geometry().right() + px(300)), cmdSchliessen_->y());
    setFixedSize(std::max(px(4980), cmdSchliessen_->geometry().right() + px(120)), px(1095));
    QWidget::setTabOrder(cmdDownload_, cmdUpdateMan_);
    QWidget::setTabOrder(cmdUpdateMan_, cmdSchliessen_);
    connect(cmdDownload_, &QPushButton::clicked, this, &frmUpdates::cmdDownload_Click);
    connect(cmdUpdateMan_, &QPushButton::clicked, this, &frmUpdates::cmdUpdateMan_Click);
    connect(cmdSchliessen_, &QPushButton::clicked, this, &frmUpdates::cmdSchliessen_Click);
}

void frmUpdates::InstallUpdates(bool silent)
{
    for (const QString& paket : updater::WartendePakete(updateOrdner_)) {
        if (!silent && vb::MsgBox(Beschreibung(updateOrdner_, paket), prompt::vbYesNo | prompt::vbQuestion,
                                  QStringLiteral("Update")) != prompt::vbYes)
            continue;
        const updater::Installationsergebnis e =
            updater::Installieren(programmordner_, QDir(updateOrdner_).filePath(paket), schluessel_);
        if (e.ok)
            continue;
        // A refused package has left the queue, and the next one is tried; one whose install
        // failed on writing waits, and so do the ones after it, which may build on it.
        vb::MsgBox(e.meldung + QStringLiteral("\n\n") + paket + QStringLiteral(": ") + e.grund +
                       (e.abgelehnt ? QStringLiteral("\n\nEs liegt nun im Ordner \"Updates/Abgelehnt\".") : QString()),
                   prompt::vbOKOnly | prompt::vbCritical, QStringLiteral("Achtung"));
        if (!e.abgelehnt)
            return;
    }
}

void frmUpdates::cmdDownload_Click()
{
    InstallUpdates(true);
    cmdSchliessen_Click();
}

void frmUpdates::cmdUpdateMan_Click()
{
    InstallUpdates(false);
    // Back to the front, still modal: the user leaves with "Schliessen".
    raise();
    activateWindow();
}

void frmUpdates::cmdSchliessen_Click()
{
    neustart_ = true;
    accept();
    updater::Neustarten(programmPfad_);
}
