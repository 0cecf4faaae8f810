// pellinor-check: runs the plausibility checks on a client described by a text file of field
// assignments (as pellinor-calc reads them) and prints the messages.
//
//   pellinor-check [--stufe alle|warnungen|fehler] [--maske KEY] [--fenster [--bild PNG]] [--gespeichert] FILE
//
// Without --maske the silent whole-client check runs; each message is one line
// "KEY<TAB>Fehler|Warnung|Info<TAB>text" (line breaks in the text written \n, tabs \t,
// backslashes \\), then "Markiert: " and the marked tree nodes in tree order. --maske runs the
// check of that one mask key ("Kind|2"), which marks nothing. --stufe sets the message level
// (default alle). --fenster shows the real message window of the whole-client check; --bild saves
// a picture of it once it is shown and closes it. The values are typed as a user types them: a
// value a field's text box would refuse is a bad line. --gespeichert takes them as a client file
// stores them instead, for tests of stored data no mask can produce (old or damaged files).
//
// Without --fenster no window is shown and no display is needed.
//
// Exit status: 0 no error among the messages; 1 at least one error; 2 bad call or bad input
// (each bad line reported on stderr with its number); 4 the mask database cannot be loaded.

#include "Befehlszeile.h"
#include "CalcInput.h"
#include "CheckDriver.h"
#include "Fehlerfenster.h"
#include "MaskData.h"
#include "MaskTree.h"
#include "clsError.h"
#include "frmError.h"
#include "modDaten.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

namespace {

QString Escaped(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\r'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return text;
}

QString Art(int art)
{
    switch (art) {
    case clsError::Fehler: return QStringLiteral("Fehler");
    case clsError::Warnung: return QStringLiteral("Warnung");
    case clsError::Info: return QStringLiteral("Info");
    default: return QStringLiteral("Art %1").arg(art);
    }
}

struct Aufruf {
    int stufe = clsError::kAlle;
    QString maske;
    bool mitMaske = false;
    bool fenster = false;
    QString bild;
    QString datei;
    calc::Eingabe eingabe = calc::Eingabe::Getippt;
};

werkzeug::Befehlszeile Befehlszeile()
{
    werkzeug::Befehlszeile zeile(
        QStringLiteral("pellinor-check"),
        QStringLiteral("Aufruf: pellinor-check [--stufe alle|warnungen|fehler] [--maske SCHLÜSSEL] [--fenster [--bild PNG]] "
                       "[--gespeichert] DATEI\n"
                       "  Prüft den Mandanten in DATEI (Eingabe wie pellinor-calc) und zeigt jede Meldung als\n"
                       "  SCHLÜSSEL<TAB>Art<TAB>Text, danach die markierten Knoten.\n"
                       "  --stufe    welche Meldungen (Vorgabe alle)\n"
                       "  --maske    nur die Prüfung dieser einen Maske (\"Kind|2\")\n"
                       "  --fenster  das echte Meldungsfenster der Gesamtprüfung; --bild speichert ein Bild davon\n  ")
            + QString::fromUtf8(calc::kGespeichertHilfe));
    zeile.Option(QStringLiteral("stufe")).Option(QStringLiteral("maske")).Option(QStringLiteral("bild"));
    zeile.Schalter(QStringLiteral("fenster")).Schalter(QStringLiteral("gespeichert"));
    return zeile;
}

// The reason when the call is bad, else "".
QString Lies(const werkzeug::Befehlszeile& zeile, Aufruf& a)
{
    if (zeile.Hat(QStringLiteral("stufe"))) {
        const QString v = zeile.Wert(QStringLiteral("stufe"));
        if (v == QLatin1String("alle"))
            a.stufe = clsError::kAlle;
        else if (v == QLatin1String("warnungen"))
            a.stufe = clsError::kFehlerUndWarnungen;
        else if (v == QLatin1String("fehler"))
            a.stufe = clsError::kNurFehler;
        else
            return QStringLiteral("unbekannte Stufe \"%1\"").arg(v);
    }
    a.mitMaske = zeile.Hat(QStringLiteral("maske"));
    a.maske = zeile.Wert(QStringLiteral("maske"));
    a.fenster = zeile.Hat(QStringLiteral("fenster"));
    a.bild = zeile.Wert(QStringLiteral("bild"));
    if (zeile.Hat(QStringLiteral("gespeichert")))
        a.eingabe = calc::Eingabe::Gespeichert;
    if (zeile.Frei().size() != 1)
        return zeile.Frei().isEmpty() ? QStringLiteral("DATEI fehlt") : QStringLiteral("mehr als eine DATEI");
    a.datei = zeile.Frei().first();
    if (!a.bild.isEmpty() && !a.fenster)
        return QStringLiteral("--bild nur mit --fenster");
    if (a.fenster && a.mitMaske)
        return QStringLiteral("--fenster und --maske schließen sich aus");
    return {};
}

// Saves a picture of the message window as soon as it is shown, then closes it.
void BildNachDemZeigen(const QString& pfad, bool& gespeichert)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, pfad, &gespeichert] {
        QWidget* fenster = QApplication::activeModalWidget();
        if (fenster == nullptr || !fenster->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        QApplication::processEvents();
        gespeichert = fenster->grab().save(pfad, "PNG");
        fenster->close();
    });
    timer->start();
}

// The message window of the whole-client check, shown for real (and pictured with --bild).
bool PruefeImFenster(const Aufruf& a)
{
    bool gespeichert = false;
    modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<frmError>(); });
    if (!a.bild.isEmpty())
        BildNachDemZeigen(a.bild, gespeichert);
    modPlausible::Check_Plausible_All(true, true);
    modPlausible::SetzeFehlerfensterFabrik({});
    return gespeichert;
}

// The messages, and after the whole-client check the marked nodes. Whether an error is among them.
bool DruckeMeldungen(const Aufruf& a, QTextStream& out)
{
    const clsError& liste = modDaten::AktuelleFehlerliste();
    bool fehler = false;
    for (int i = 1; i <= liste.Count(); ++i) {
        const int art = liste.GetErrInfoWarning(i);
        fehler |= art == clsError::Fehler;
        out << Escaped(liste.GetMaskenKey(i)) << '\t' << Art(art) << '\t' << Escaped(liste.GetErrText(i)) << '\n';
    }
    if (!a.mitMaske) {
        QStringList markiert;
        const MaskTree& baum = modDaten::MaskenBaum();
        for (const QString& key : baum.Keys())
            if (baum.Image(key) == modPlausible::kFehlerBild)
                markiert << key;
        out << "Markiert: " << markiert.join(QStringLiteral(", ")) << '\n';
    }
    out.flush();
    return fehler;
}

}  // namespace

int main(int argc, char** argv)
{
    werkzeug::Befehlszeile zeile = Befehlszeile();
    Aufruf aufruf;
    if (const auto status = zeile.Lies(argc, argv, [&] { return Lies(zeile, aufruf); }))
        return *status;
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!aufruf.fenster)
        werkzeug::OhneFenster();
    QApplication app(argc, argv);
    if (const int status = calc::LoadClient(aufruf.datei, QStringLiteral(PELLINOR_DEFAULT_PROGRAM_DIR),
                                            QStringLiteral("pellinor-check"), err, aufruf.eingabe))
        return status;

    modDaten::Optionen.Meldungsstufe = aufruf.stufe;
    bool gespeichert = false;
    if (aufruf.mitMaske)
        modPlausible::Check_Plausible_Mask(aufruf.maske);
    else if (aufruf.fenster)
        gespeichert = PruefeImFenster(aufruf);
    else
        modPlausible::Check_Plausible_All(false, false);
    const bool fehler = DruckeMeldungen(aufruf, out);
    if (!aufruf.bild.isEmpty() && !gespeichert) {
        err << "pellinor-check: kein Bild gespeichert (das Fenster wurde nicht gezeigt)\n";
        return 2;
    }
    return fehler ? 1 : 0;
}
