/*
 * Holds the web-service send dialog and the replaceable maker of its portal client. Execute
 * creates the dialog, and Vorbereiten loads the file, the form, the period and the remembered
 * participant id. "Senden" checks the entries, stores the id choice, gets a client from Fabrik,
 * transmits asynchronously behind Warten and records the portal's answer in the web-service
 * status. The dialog closes only once the portal was actually asked; every other failure leaves it
 * open for another try.
 */
#include "frmWebService.h"


#include "PortalWarten.h"
#include "Prompt.h"
#include "WebServiceStatus.h"
#include "Webservice.h"
#include "modDaten.h"
#include "modFenster.h"
#include "modUpdate.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace frmWebService {

namespace {

using modFenster::Twips;

std::unique_ptr<portal::PortalClient> AusEinstellungen(QString& meldung)
{
    return portal::ClientAusEinstellungen(meldung);
}

// A function-local static: one maker serves every send, starting as the settings-based one.
ClientFabrik& Fabrik()
{
    static ClientFabrik fabrik = &AusEinstellungen;
    return fabrik;
}

}  // namespace

// Passing nullptr restores the settings-based maker.
void SetzeClientFabrik(ClientFabrik fabrik)
{
    Fabrik() = fabrik ? std::move(fabrik) : ClientFabrik(&AusEinstellungen);
}

Fenster::Fenster(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmWebService"));
    setWindowTitle(QStringLiteral("Webservice"));
    zugang::Schrift(this);
    setFixedSize(Twips(0, 0, 4800, 4305).size());
    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setGeometry(Twips(120, 120, 4575, 1575));
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const auto kasten = [this](const char* name, const QString& text, const QRect& platz) {
        auto* c = new QCheckBox(text, this);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(platz);
        return c;
    };
    const auto knopf = [this](const char* name, const QString& text, const QRect& platz) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(platz);
        b->setAutoDefault(false);
        return b;
    };
    // The access rows start at 1920 twips, below the text label that ends at 1695 (120 + 1575).
    zugang::ZeilenAnlegen(this, *this, 1920);
    chkTeilnIDSpeichern = kasten("chkTeilnIDSpeichern", QStringLiteral("Teilnehmer ID speichern"), Twips(120, 3000, 4575, 255));
    chkTestuebermittlung = kasten("chkTestuebermittlung", QStringLiteral("Testübermittlung"), Twips(120, 3360, 4575, 255));
    cmdSenden = knopf("cmdSenden", QStringLiteral("&Senden"), Twips(1920, 3840, 1335, 375));
    cmdAbbrechen = knopf("cmdAbbrechen", QStringLiteral("&Abbrechen"), Twips(3360, 3840, 1335, 375));
    setTabOrder(txtTeilnID, txtBenutzerID);
    setTabOrder(txtBenutzerID, txtPIN);
    setTabOrder(txtPIN, chkTeilnIDSpeichern);
    setTabOrder(chkTeilnIDSpeichern, chkTestuebermittlung);
    setTabOrder(chkTestuebermittlung, cmdSenden);
    setTabOrder(cmdSenden, cmdAbbrechen);
    connect(cmdSenden, &QPushButton::clicked, this, &Fenster::cmdSenden_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void Fenster::Vorbereiten(const QString& datei, long formular, const QString& periode)
{
    datei_ = datei;
    formular_ = formular;
    periode_ = periode;
    // The box starts checked whenever an id was remembered, so the id stays stored unless the user
    // unchecks it.
    const QString gemerkt = modDaten::TeilnehmerID();
    chkTeilnIDSpeichern->setChecked(!gemerkt.isEmpty());
    txtTeilnID->setText(gemerkt);
    lblText->setText(QStringLiteral("Achtung: Für die Nutzung des Webservice müssen Sie über Internet in Ihr "
                                    "FinanzOnline einsteigen und einen eigenen Benutzer mit der Berechtigung für "
                                    "Webservice anlegen.\n\nMit Ihrem normalen User, den Sie für den Einstieg in "
                                    "FinanzOnline verwenden, können keine Webservice-Übermittlungen durchgeführt werden!"));
    chkTestuebermittlung->setChecked(false);
    // User id and PIN are cleared on every preparation and are never filled in from stored data.
    txtBenutzerID->clear();
    txtPIN->clear();
    txtTeilnID->setFocus();
}

bool Fenster::PruefeEingaben()
{
    // Checked in this order: the first empty box gets the message and the focus. Only emptiness is
    // tested, so blanks pass.
    const std::pair<QLineEdit*, const char*> kaesten[] = {
        {txtTeilnID, "Sie müssen eine TeilnehmerID eingeben."},
        {txtBenutzerID, "Sie müssen eine BenutzerID eingeben."},
        {txtPIN, "Sie müssen einen PIN eingeben."},
    };
    for (const auto& [kasten, meldung] : kaesten) {
        if (kasten->text().isEmpty()) {
            vb::MsgBox(QString::fromUtf8(meldung), prompt::vbOKOnly | prompt::vbInformation);
            kasten->setFocus();
            return false;
        }
    }
    return true;
}

void Fenster::cmdSenden_Click()
{
    if (!PruefeEingaben())
        return;
    // The data is marked changed and the id choice stored before the offline check, so the choice
    // is kept even when nothing is sent.
    modDaten::SetzeDatenGeaendert(true);
    // An unchecked box clears the remembered id.
    modDaten::SetzeTeilnehmerID(chkTeilnIDSpeichern->isChecked() ? txtTeilnID->text() : QString());
    if (modUpdate::IsOffline()) {
        vb::MsgBox(QStringLiteral("Es besteht keine Internetverbindung.\n\nBitte stellen Sie eine Verbindung her und "
                                  "senden Sie das Formular nochmals."),
                   prompt::vbOKOnly | prompt::vbInformation);
        return;
    }
    QString meldung;
    // A new client for each send; a null result comes with the reason in `meldung`.
    const std::unique_ptr<portal::PortalClient> client = Fabrik()(meldung);
    if (!client) {
        vb::MsgBox(meldung, prompt::vbOKOnly | prompt::vbExclamation);
        return;
    }
    portal::Sendung sendung;
    sendung.zugang = {txtTeilnID->text(), txtBenutzerID->text(), txtPIN->text()};
    sendung.formular = formular_;
    // A checked test box sends mode "T", otherwise "P".
    sendung.modus = chkTestuebermittlung->isChecked() ? QStringLiteral("T") : QStringLiteral("P");
    sendung.datei = datei_;
    bool fertig = false;
    bool abgebrochen = false;
    portal::Gesendet gesendet;
    // Warten returns only after this callback has set `fertig`, so the captured locals still exist
    // when it runs.
    portal::Uebermitteln(*client, sendung, [&](const portal::Gesendet& g) {
        gesendet = g;
        fertig = true;
    });
    portalfenster::Warten(QStringLiteral("Die Datei wird an FinanzOnline übermittelt …"), [&fertig] { return fertig; },
                          [&] {
                              abgebrochen = true;
                              client->Abbrechen();
                          });
    // Cancelled before the portal was asked: no status, no message, and the dialog stays open.
    if (abgebrochen && !gesendet.angefragt)
        return;
    // The status is recorded only for a real request, with the result's ok flag and the dialog's
    // period.
    if (gesendet.angefragt)
        modDaten::SetWebServiceStatus(gesendet.formName, gesendet.ergebnis.ok, periode_);
    // Without a text from the portal, a fixed success message is shown.
    if (gesendet.ergebnis.ok)
        vb::MsgBox(gesendet.ergebnis.msg.isEmpty() ? QStringLiteral("Die Datei wurde übermittelt.") : gesendet.ergebnis.msg,
                   prompt::vbOKOnly | prompt::vbInformation, QStringLiteral("Übertragung erfolgreich"));
    else
        vb::MsgBox(gesendet.ergebnis.Text(), prompt::vbOKOnly | prompt::vbCritical, QStringLiteral("Übertragung fehlgeschlagen"));
    // An answer of the portal ends the dialog; without one (no connection, a refused kind) the
    // user may correct and send again.
    if (gesendet.angefragt)
        accept();
}

// Only a bare Esc is swallowed; Esc with modifiers and all other keys go to QDialog.
void Fenster::keyPressEvent(QKeyEvent* event)
{
    // Neither button is the window's cancel button: Esc leaves the access data as typed. The
    // close box and "&Abbrechen" end the dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Execute(const QString& v_strFN, long v_intFormular, const QString& v_strPeriode)
{
    // Lives on the stack; exec blocks until the dialog ends.
    Fenster fenster(modFenster::Besitzer());
    fenster.Vorbereiten(v_strFN, v_intFormular, v_strPeriode);
    fenster.exec();
}

}  // namespace frmWebService
