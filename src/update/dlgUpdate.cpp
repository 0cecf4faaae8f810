/*
 * Builds the "Updates" window from design sizes in twips, widens the controls the desktop's font
 * needs wider, and fills it from the stored update data while it is being built. The option
 * buttons drive the days field: choosing the days option shows the field and resets it to 30,
 * while choosing every start hides it. Each edit of the field is checked at once; bad text is
 * replaced by 1, and empty text falls back to every start. Ok saves and closes, the update button
 * saves and starts a check while the window stays open, and Abbrechen closes without saving.
 */
#include "dlgUpdate.h"

#include "Conversion.h"
#include "Prompt.h"
#include "Support.h"
#include "UpdateDaten.h"
#include "frmDownload.h"
#include "modDaten.h"
#include "modMandant.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace {

// Twips of the window's design to pixels.
constexpr int px(int twips) { return twips / 15; }

}  // namespace

dlgUpdate::dlgUpdate(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("dlgUpdate"));
    setWindowTitle(QStringLiteral("Updates"));
    chkAutomatik_ = new QCheckBox(QStringLiteral("Automatische Updates aktivieren"), this);
    chkAutomatik_->setObjectName(QStringLiteral("chkAutomatik"));
    chkAutomatik_->setGeometry(px(240), px(180), px(3600), px(255));
    frUpdate_ = new QGroupBox(QStringLiteral("Updates"), this);
    frUpdate_->setObjectName(QStringLiteral("frUpdate"));
    frUpdate_->setGeometry(px(240), px(600), px(4815), px(2055));
    fraZeitpunkt_ = new QGroupBox(QStringLiteral("Update-Zeitpunkt"), frUpdate_);
    fraZeitpunkt_->setObjectName(QStringLiteral("fraZeitpunkt"));
    fraZeitpunkt_->setGeometry(px(240), px(240), px(2415), px(1695));
    optStart_ = new QRadioButton(QStringLiteral("bei jedem Programmstart"), fraZeitpunkt_);
    optStart_->setObjectName(QStringLiteral("optStart"));
    optStart_->setGeometry(px(120), px(360), px(2175), px(255));
    optTage_ = new QRadioButton(QStringLiteral("nach Anzahl von Tagen"), fraZeitpunkt_);
    optTage_->setObjectName(QStringLiteral("optTage"));
    optTage_->setGeometry(px(120), px(720), px(2055), px(255));
    txtTage_ = new QLineEdit(QStringLiteral("30"), fraZeitpunkt_);
    txtTage_->setObjectName(QStringLiteral("txtTage"));
    txtTage_->setGeometry(px(120), px(1080), px(495), px(375));
    txtTage_->setMaxLength(4);
    lblTage_ = new QLabel(QStringLiteral("Tage"), fraZeitpunkt_);
    lblTage_->setObjectName(QStringLiteral("lblTage"));
    lblTage_->setGeometry(px(720), px(1140), px(375), px(195));
    // 2880 twips are 192 pixels; the buttons share this top edge, and the window's height is
    // derived from it.
    const int knopfY = px(2880);
    cmdAccept_ = new QPushButton(QStringLiteral("&Ok"), this);
    cmdAccept_->setObjectName(QStringLiteral("cmdAccept"));
    cmdCancel_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdUpdate_ = new QPushButton(QStringLiteral("&Jetzt aktualisieren"), this);
    cmdUpdate_->setObjectName(QStringLiteral("cmdUpdate"));
    // The design's sizes, widened where the desktop's font needs more room than the design had.
    const auto breiter = [](QWidget* w) { w->resize(std::max(w->width(), w->sizeHint().width()), w->height()); };
    // Only the controls with text wider than their design box grow; none shrinks, because the
    // larger of the design width and the hint width is kept.
    for (QWidget* w : {static_cast<QWidget*>(chkAutomatik_), static_cast<QWidget*>(optStart_),
                       static_cast<QWidget*>(optTage_), static_cast<QWidget*>(lblTage_)})
        breiter(w);
    // The inner frame grows to cover the right edges of both options plus 8 pixels of margin; the
    // outer frame then grows to cover the inner one plus 16.
    fraZeitpunkt_->resize(std::max(fraZeitpunkt_->width(), std::max(optStart_->geometry().right(),
                                                                    optTage_->geometry().right()) + px(120)),
                          fraZeitpunkt_->height());
    frUpdate_->resize(std::max(frUpdate_->width(), fraZeitpunkt_->geometry().right() + px(240)), frUpdate_->height());
    int x = px(240);
    for (QPushButton* b : {cmdAccept_, cmdCancel_, cmdUpdate_}) {
        // Each button is at least 100 pixels wide and sits 8 pixels right of the one before, so a
        // wide caption pushes the following buttons along.
        b->setGeometry(x, knopfY, std::max(px(1500), b->sizeHint().width()), px(312));
        breiter(b);
        x = b->geometry().right() + px(120);
    }
    // "&Jetzt aktualisieren" stands at the right, under the frame's right edge.
    const int rechts = std::max(frUpdate_->geometry().right(), cmdUpdate_->geometry().right());
    // QRect::right() is x + width - 1, hence the + 1: the frame's right edge lands exactly on
    // rechts. Moving the update button the same way right-aligns it with the frame.
    frUpdate_->resize(rechts - frUpdate_->x() + 1, frUpdate_->height());
    cmdUpdate_->move(rechts - cmdUpdate_->width() + 1, knopfY);
    // No button answers Enter or Escape of its own.
    for (QPushButton* b : {cmdAccept_, cmdCancel_, cmdUpdate_}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // The window's size is fixed at 16 pixels beyond the right-most edge and below the buttons,
    // for example 192 + 20 + 16 = 228 pixels high.
    setFixedSize(rechts + px(240), knopfY + px(312) + px(240));
    // This runs before the toggled connections exist, so it does not trigger optTage_Click or its
    // reset of the days to 30.
    optTage_->setChecked(true);
    QWidget::setTabOrder(cmdAccept_, cmdCancel_);
    QWidget::setTabOrder(cmdCancel_, cmdUpdate_);
    QWidget::setTabOrder(cmdUpdate_, chkAutomatik_);
    QWidget::setTabOrder(chkAutomatik_, optStart_);
    QWidget::setTabOrder(optStart_, optTage_);
    QWidget::setTabOrder(optTage_, txtTage_);

    // Selecting an option runs its handler, whether the user or the code selects it.
    connect(optStart_, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            optStart_Click();
    });
    connect(optTage_, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            optTage_Click();
    });
    connect(txtTage_, &QLineEdit::textChanged, this, &dlgUpdate::txtTage_Change);
    connect(cmdAccept_, &QPushButton::clicked, this, &dlgUpdate::cmdAccept_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdUpdate_, &QPushButton::clicked, this, &dlgUpdate::cmdUpdate_Click);
    // Form_Load runs after the connections, so the checks it sets and the days it writes go
    // through the option and text handlers.
    Form_Load();
}

void dlgUpdate::Form_Load()
{
    const QString bts = update::BtsPfad();
    update::UpdateDaten daten;
    QString fehler;
    // On success the stored choice overrides the default. A stored value of every start checks
    // optStart, whose handler hides the days field; otherwise the stored count replaces the text,
    // and that text passes through txtTage_Change.
    if (update::LiesUpdateDaten(bts, daten, fehler)) {
        setWindowIcon(QApplication::windowIcon());
        optStart_Click();
        if (daten.vorhanden) {
            if (update::JederStart(daten.intTage)) {
                optStart_->setChecked(true);
            } else {
                optTage_->setChecked(true);
                txtTage_->setText(QString::number(daten.intTage.toLongLong()));
            }
            chkAutomatik_->setChecked(update::IstAn(daten.bolAuto));
        }
        return;
    }
    // The error number is picked only by whether the settings file exists; the log line always
    // carries the reason text.
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in dlgUpdate.Form_Load: ") +
                                QString::number(QFileInfo::exists(bts) ? 3146 : 53) + QStringLiteral(" - ") + fehler);
    // Only the missing-file reason shows the support message and marks the dialog as not loaded.
    // Any other read error is just logged, and the dialog stays usable with its defaults.
    if (fehler != update::DateiFehltText(bts))
        return;
    vb::MsgBox(QStringLiteral("Die für die Nutzung des Update-Managers notwendige Komponente \"bts.dll\" konnte nicht "
                              "gefunden werden.\nMöglicherweise wurde diese vom Computer entfernt.\n\nBitte "
                              "kontaktieren Sie unser Supportteam unter:\nTel.: ") +
                   update::SupportText(QStringLiteral("Supporttelefon")) + QStringLiteral("\noder\nper E-Mail: ") +
                   update::SupportText(QStringLiteral("EMail")) + QStringLiteral("."),
               prompt::vbOKOnly | prompt::vbCritical, modMandant::ProgrammTitel());
    geladen_ = false;
}

void dlgUpdate::optStart_Click()
{
    // Shared by both options: the days field and its label are visible exactly when the days
    // option is checked.
    const bool tage = optTage_->isChecked();
    txtTage_->setVisible(tage);
    lblTage_->setVisible(tage);
}

void dlgUpdate::optTage_Click()
{
    optStart_Click();
    // Setting the text fires txtTage_Change, so the value 30 is itself checked.
    txtTage_->setText(QStringLiteral("30"));
}

void dlgUpdate::txtTage_Change()
{
    const QString text = txtTage_->text();
    const auto meldung = [this](const QString& t) {
        vb::MsgBox(t, prompt::vbOKOnly | prompt::vbInformation, modMandant::ProgrammTitel());
        // Writing "1" fires this handler again. That value passes every check, so the recursion
        // ends after one round.
        txtTage_->setText(QStringLiteral("1"));
    };
    // Clearing the field switches to every start. Its toggled handler then hides the empty field.
    if (text.isEmpty()) {
        optStart_->setChecked(true);
        return;
    }
    const vb::Variant wert(text);
    if (!vb::IsNumeric(wert)) {
        meldung(QStringLiteral("Die Anzahl der Tage muss eine ganze Zahl sein"));
        return;
    }
    if (vb::CDbl(wert) < 1) {
        meldung(QStringLiteral("Die Anzahl der Tage muss größer 0 sein!"));
        return;
    }
    // A comma is refused even when the text passed the numeric and range checks. The message then
    // resets the field to 1.
    if (text.contains(QLatin1Char(',')))
        meldung(QStringLiteral("Die Anzahl der Tage muss eine ganze Zahl sein!"));
}

void dlgUpdate::SaveUpdateData()
{
    QVariant tage;
    if (optTage_->isChecked())
        tage = qint64(std::llround(vb::CDbl(vb::Variant(txtTage_->text()))));
    QString fehler;
    // A failed write is only logged; the dialog closes or the check runs all the same.
    if (!update::SchreibeUpdateDaten(update::BtsPfad(), tage, chkAutomatik_->isChecked(), fehler))
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in dlgUpdate.SaveUpdateData: ") + fehler);
}

void dlgUpdate::cmdAccept_Click()
{
    SaveUpdateData();
    accept();
}

void dlgUpdate::cmdUpdate_Click()
{
    SaveUpdateData();
    // The check runs with the dialog's environment. A download it starts opens a download window
    // unless the environment already has its own download handler.
    modUpdate::RunUpdateCheck(true, modUpdate::MitDownloadfenster(umgebung_));
}
