// pellinor-update: publishes an update and checks a server as the program would.

#include "Befehlszeile.h"
#include "Paket.h"
#include "Pruefung.h"
#include "Versionen.h"
#include "clsUpdate.h"
#include "modMain.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace {

// The usage text for the command line parser. Each command below checks the word count shown here,
// counting the command itself, so "paket ORDNER PAKET" is three free words.
const QString kAufruf = QStringLiteral(
    "Aufruf: pellinor-update BEFEHL ...\n"
    "  schluessel PRIVAT.pem OEFFENTLICH.pem   neues Ed25519-Schlüsselpaar (der private Schlüssel\n"
    "                                          bleibt beim Hersteller; der öffentliche gehört nach\n"
    "                                          data/update/schluessel.pem)\n"
    "  paket ORDNER PAKET --komponente NAME=VERSION ... [--produkt NAME]\n"
    "                                          Paket (gzip-tar) aus den Dateien unter ORDNER mit den\n"
    "                                          Versionen, die es installiert (Produkt: Pellinor2015)\n"
    "  eintrag NAME PAKET [--newsid N] [--beschreibung TEXT]\n"
    "                                          das Update-Element für die Definitionen, mit den\n"
    "                                          Komponenten des Pakets\n"
    "  signieren DEFINITIONEN PRIVAT.pem       schreibt DEFINITIONEN.sig\n"
    "  pruefen --definitionen URL [--ca DATEI] [--downloadseite URL]\n"
    "                                          prüft wie das Programm (eingebauter Schlüssel,\n"
    "                                          Komponenten des Programmordners) und nennt das Ergebnis\n"
    "  entpacken PAKET ORDNER                  entpackt wie der Update-Starter\n");

// ok tells whether the file opened. An empty result with ok true is an empty file, so callers must
// test ok, not emptiness.
QByteArray Lies(const QString& pfad, bool& ok)
{
    QFile f(pfad);
    ok = f.open(QIODevice::ReadOnly);
    return ok ? f.readAll() : QByteArray();
}

// QSaveFile writes to a temporary file and replaces the path only on commit, so a failed or short
// write leaves an existing file untouched. The size comparison catches short writes before the
// commit.
bool Schreibe(const QString& pfad, const QByteArray& daten)
{
    QSaveFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size() && f.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    werkzeug::OhneFenster();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Pelnor15"));
    QCoreApplication::setApplicationName(QStringLiteral("Pelnor15"));
    QTextStream out(stdout), err(stderr);
    werkzeug::Befehlszeile zeile(QStringLiteral("pellinor-update"), kAufruf);
    zeile.Option(QStringLiteral("newsid")).Option(QStringLiteral("beschreibung")).Option(QStringLiteral("definitionen"))
        .Option(QStringLiteral("ca")).Option(QStringLiteral("downloadseite")).Option(QStringLiteral("komponente"))
        .Option(QStringLiteral("produkt"));
    // A value here is the exit status for a run the parser ended itself, either help or a bad
    // option.
    if (const auto ende = zeile.Lies(argc, argv))
        return *ende;
    // w[0] is the command, so anzahl(3) means the command plus two arguments. With no words,
    // value(0) is empty and the run ends at the final Falsch.
    const QStringList w = zeile.Frei();
    const QString befehl = w.value(0);
    const auto anzahl = [&](int n) { return w.size() == n; };
    bool ok = true;
    if (befehl == QLatin1String("schluessel") && anzahl(3)) {
        QByteArray privat, oeffentlich;
        if (!updater::SchluesselErzeugen(privat, oeffentlich) || !Schreibe(w[1], privat) || !Schreibe(w[2], oeffentlich)) {
            err << "pellinor-update: Schlüssel nicht geschrieben\n";
            return 1;
        }
        // Limits the private key to owner read and write once both files exist. The result of this
        // call is not checked.
        QFile::setPermissions(w[1], QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return 0;
    }
    // --komponente may be given repeatedly. section(0,0) is the text before the first "=" and
    // section(1) is everything after it, so "Pellinor=2.1.0" gives name "Pellinor" and version
    // "2.1.0". Without an "=", the whole text would become the name, hence the contains test.
    if (befehl == QLatin1String("paket") && anzahl(3)) {
        // Without its versions an installed package could not be told from a new one.
        updater::PaketVersionen versionen{zeile.Wert(QStringLiteral("produkt"), updater::Produkt()), {}};
        for (const QString& k : zeile.Werte(QStringLiteral("komponente"))) {
            const QString name = k.section(QLatin1Char('='), 0, 0);
            const QString version = k.section(QLatin1Char('='), 1);
            if (!k.contains(QLatin1Char('=')) || !updater::KomponenteGueltig(name) || !updater::VersionGueltig(version))
                return zeile.Falsch(err, QStringLiteral("--komponente NAME=VERSION (Version aus Zahlen mit \".\"): ") + k);
            versionen.komponenten.append({name, version});
        }
        // An empty component list is refused before anything is packed.
        if (versionen.komponenten.isEmpty())
            return zeile.Falsch(err, QStringLiteral("das Paket braucht die Versionen, die es installiert: --komponente NAME=VERSION"));
        QString fehler;
        if (!updater::Packen(w[1], w[2], versionen, fehler)) {
            err << "pellinor-update: " << fehler << "\n";
            return 1;
        }
        return 0;
    }
    // Prints one element for the definitions file on standard output. A bad name exits 2, as a bad
    // call; an unreadable package exits 1.
    if (befehl == QLatin1String("eintrag") && anzahl(3)) {
        if (!updater::NameErlaubt(w[1])) {
            err << "pellinor-update: Name nur aus Buchstaben, Ziffern, \".\", \"_\" und \"-\": " << w[1] << "\n";
            return 2;
        }
        // An empty hash means the file could not be read, and then the package is not opened at
        // all.
        const QString hash = updater::Sha256Datei(w[2]);
        const updater::PaketDurchlauf inhalt = hash.isEmpty() ? updater::PaketDurchlauf{} : updater::PruefePaket(w[2]);
        if (hash.isEmpty() || !inhalt.ok() || !inhalt.versionen) {
            err << "pellinor-update: Paket nicht lesbar oder ohne Versionen: " << w[2]
                << (inhalt.ok() ? QString() : QStringLiteral(" - ") + inhalt.fehler) << "\n";
            return 1;
        }
        // newsid and description are HTML-escaped, so quotes or "&" cannot end the attribute
        // early. The name passed NameErlaubt above.
        out << "<" << w[1];
        if (zeile.Hat(QStringLiteral("newsid")))
            out << " newsid=\"" << zeile.Wert(QStringLiteral("newsid")).toHtmlEscaped() << "\"";
        if (zeile.Hat(QStringLiteral("beschreibung")))
            out << " beschreibung=\"" << zeile.Wert(QStringLiteral("beschreibung")).toHtmlEscaped() << "\"";
        // groesse is the package's size in bytes, as QFileInfo reports it.
        out << " sha256=\"" << hash << "\" groesse=\"" << QFileInfo(w[2]).size() << "\">\n";
        // The components the check compares, with the versions the package records when it is
        // installed; regpath and regkey are read by the check but name nothing here.
        for (const auto& [name, version] : inhalt.versionen->komponenten)
            out << "  <Datei name=\"" << name << "\" version=\"" << version
                << "\" regpath=\"HKEY_LOCAL_MACHINE\\Software\\Pellinor\" regkey=\"Pfad\"/>\n";
        out << "</" << w[1] << ">\n";
        return 0;
    }
    // The key is read only if the definitions were read. ok then covers both reads, even though
    // Signieren runs in either case. The signature goes next to the definitions as NAME.sig.
    if (befehl == QLatin1String("signieren") && anzahl(3)) {
        const QByteArray daten = Lies(w[1], ok);
        const QByteArray schluessel = ok ? Lies(w[2], ok) : QByteArray();
        const QByteArray signatur = updater::Signieren(daten, schluessel);
        if (!ok || signatur.isEmpty() || !Schreibe(w[1] + QStringLiteral(".sig"), signatur)) {
            err << "pellinor-update: nicht signiert\n";
            return 1;
        }
        return 0;
    }
    // Needs only the command word and --definitionen. Without --ca, Wert gives an empty path.
    if (befehl == QLatin1String("pruefen") && anzahl(1) && zeile.Hat(QStringLiteral("definitionen"))) {
        // The folder is set before clsUpdate is built, so the check reads the components of the
        // same folder the program would.
        modMain::SetProgramFolder(werkzeug::Programmordner(QStringLiteral(PELLINOR_DEFAULT_PROGRAM_DIR)));
        clsUpdate pruefung(zeile.Wert(QStringLiteral("ca")));
        // The messages the program would show go to standard error; the decision comes here.
        if (pruefung.Pruefen(QUrl(zeile.Wert(QStringLiteral("definitionen"))),
                             zeile.Wert(QStringLiteral("downloadseite"), QStringLiteral("https://update.pellinor.invalid/Veltrane.download.servicepack.asp")),
                             clsUpdate::ProduktKennung()))
            out << "Update " << pruefung.SP() << "\nPaket " << updater::PaketName(pruefung.SP()) << " ("
                << pruefung.Paket().groesse << " Bytes, SHA-256 " << pruefung.Paket().sha256 << ")\nAdresse "
                << pruefung.URL() << "\n";
        else
            out << "kein Update\n";
        // Exits 0 whether or not an update was found; only the printed text tells the outcome.
        return 0;
    }
    if (befehl == QLatin1String("entpacken") && anzahl(3)) {
        // As the starter does it: read through and checked first, then unpacked as it is read.
        updater::PaketDurchlauf lauf = updater::PruefePaket(w[1]);
        // Unpacks only after the whole package has passed the check. The unpack result replaces
        // the check result, so its error is the one reported.
        if (lauf.ok())
            lauf = updater::Entpacken(w[1], w[2]);
        if (!lauf.ok()) {
            err << "pellinor-update: " << lauf.fehler << "\n";
            return 1;
        }
        return 0;
    }
    // Any other command, or a known one with the wrong word count, ends here with the parser's
    // error status.
    return zeile.Falsch(err, befehl.isEmpty() ? QString() : QStringLiteral("falscher Aufruf: ") + befehl);
}
