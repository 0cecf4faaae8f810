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
// Exit status: 0 no error among the messages; 1 at least one error; 2 bad call or bad input
// (each bad line reported on stderr with its number); 4 the mask database cannot be loaded.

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

#include <optional>

namespace {

const QString kAufruf =
    QStringLiteral("Aufruf: pellinor-check [--stufe alle|warnungen|fehler] [--maske SCHLÜSSEL] [--fenster [--bild PNG]] "
                   "[--gespeichert] DATEI\n  ") + QString::fromUtf8(calc::kGespeichertHilfe) + QLatin1Char('\n');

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

// Nothing when the call is bad.
std::optional<Aufruf> Lies(QStringList args)
{
    Aufruf a;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--stufe") && !args.isEmpty()) {
            const QString v = args.takeFirst();
            if (v == QLatin1String("alle"))
                a.stufe = clsError::kAlle;
            else if (v == QLatin1String("warnungen"))
                a.stufe = clsError::kFehlerUndWarnungen;
            else if (v == QLatin1String("fehler"))
                a.stufe = clsError::kNurFehler;
            else
                return std::nullopt;
        } else if (arg == QLatin1String("--maske") && !args.isEmpty()) {
            a.maske = args.takeFirst();
            a.mitMaske = true;
        } else if (arg == QLatin1String("--fenster")) {
            a.fenster = true;
        } else if (arg == QLatin1String("--gespeichert")) {
            a.eingabe = calc::Eingabe::Gespeichert;
        } else if (arg == QLatin1String("--bild") && !args.isEmpty()) {
            a.bild = args.takeFirst();
        } else if (arg.startsWith(QLatin1Char('-')) || !a.datei.isEmpty()) {
            return std::nullopt;
        } else {
            a.datei = arg;
        }
    }
    if (a.datei.isEmpty() || (!a.bild.isEmpty() && !a.fenster) || (a.fenster && a.mitMaske))
        return std::nullopt;
    return a;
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

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const std::optional<Aufruf> aufruf = Lies(app.arguments().mid(1));
    if (!aufruf) {
        err << kAufruf;
        return 2;
    }
    if (const int status = calc::LoadClient(aufruf->datei, QStringLiteral(PELLINOR_DEFAULT_PROGRAM_DIR),
                                            QStringLiteral("pellinor-check"), err, aufruf->eingabe))
        return status;

    modDaten::Optionen.Meldungsstufe = aufruf->stufe;
    bool gespeichert = false;
    if (aufruf->mitMaske) {
        modPlausible::Check_Plausible_Mask(aufruf->maske);
    } else if (aufruf->fenster) {
        modPlausible::SetzeFehlerfensterFabrik([] { return std::make_unique<frmError>(); });
        if (!aufruf->bild.isEmpty())
            BildNachDemZeigen(aufruf->bild, gespeichert);
        modPlausible::Check_Plausible_All(true, true);
        modPlausible::SetzeFehlerfensterFabrik({});
    } else {
        modPlausible::Check_Plausible_All(false, false);
    }

    const clsError& liste = modDaten::AktuelleFehlerliste();
    bool fehler = false;
    for (int i = 1; i <= liste.Count(); ++i) {
        const int art = liste.GetErrInfoWarning(i);
        fehler |= art == clsError::Fehler;
        out << Escaped(liste.GetMaskenKey(i)) << '\t' << Art(art) << '\t' << Escaped(liste.GetErrText(i)) << '\n';
    }
    if (!aufruf->mitMaske) {
        QStringList markiert;
        const MaskTree& baum = modDaten::MaskenBaum();
        for (const QString& key : baum.Keys())
            if (baum.Image(key) == modPlausible::kFehlerBild)
                markiert << key;
        out << "Markiert: " << markiert.join(QStringLiteral(", ")) << '\n';
    }
    out.flush();
    if (!aufruf->bild.isEmpty() && !gespeichert) {
        err << "pellinor-check: kein Bild gespeichert (das Fenster wurde nicht gezeigt)\n";
        return 2;
    }
    return fehler ? 1 : 0;
}
