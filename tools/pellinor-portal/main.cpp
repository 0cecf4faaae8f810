// pellinor-portal: files a written return through the portal's web service as the program's
// upload dialog does, and fetches a year's wage slips from the portal's pages as the wage-slip
// import does, without a window. The addresses and the maker's id come from the settings
// ([Portal] in Pelnor15.ini), each replaceable by an option. The PIN is read from standard input,
// never from the command line, where every other user of the machine could read it.
//
// Exit status (also --help, which prints the usage and ends with 0): 0 the portal accepted the
// file, or the download ended well (an empty year included); 1 the portal refused, no answer was
// read, or nothing was sent; 2 bad call.

#include "Befehlszeile.h"
#include "Erklaerungsarten.h"
#include "FOnlineAbruf.h"
#include "Netzthread.h"
#include "PortalAdressen.h"
#include "Webservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTextStream>

#include <cstdio>
#include <initializer_list>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

const QString kAufruf = QStringLiteral(
    "Aufruf: pellinor-portal BEFEHL --tid ID --benid ID [ADRESSEN] [--ca DATEI] ...\n"
    "  upload --art ART --modus T|P DATEI\n"
    "        übermittelt DATEI über den Webservice des Portals (T Test, P echt) und nennt\n"
    "        \"rc\" und \"msg\" der Antwort; ART ist die Erklärungsart (L1, U30, SB, JAHR_ERKL)\n"
    "        oder das Formular der Datei (L1, E1, U1, U30, U31, AS30, ...)\n"
    "  lohnzettel [--jahr JJJJ] --ordner ORDNER\n"
    "        holt die Lohnzettel und Bescheide des Jahres (Vorgabe 2014) von den Seiten des\n"
    "        Portals, schreibt je Datensatz eine Datei nach ORDNER und nennt die Dateien\n"
    "Der PIN wird aus der ersten Zeile der Standardeingabe gelesen, nie aus einem Argument.\n"
    "ADRESSEN ersetzen die Einstellungen [Portal] in Pelnor15.ini:\n"
    "  --session URL  --upload URL  --hersteller ID  --webseiten URL\n"
    "--ca DATEI: weitere Zertifizierungsstellen (PEM) neben denen des Systems.\n"
    "Status: 0 angenommen bzw. abgerufen, 1 abgelehnt, keine Antwort oder nichts gesendet,\n"
    "2 falscher Aufruf.\n");

// The first line of standard input, without its line end. At a terminal the typing is not
// echoed.
QString LiesPin()
{
    const bool terminal = isatty(STDIN_FILENO);
    termios vorher{};
    if (terminal && tcgetattr(STDIN_FILENO, &vorher) == 0) {
        termios still = vorher;
        still.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        std::fputs("PIN: ", stderr);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &still);
    }
    std::string zeile;
    std::getline(std::cin, zeile);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &vorher);
        std::fputs("\n", stderr);
    }
    if (!zeile.empty() && zeile.back() == '\r')
        zeile.pop_back();
    return QString::fromStdString(zeile);
}

// The access data: the ids from the options, the PIN from standard input. False when no PIN came.
bool Zugangsdaten(const werkzeug::Befehlszeile& zeile, portal::Zugang& zugang, QTextStream& err)
{
    zugang.tid = zeile.Wert(QStringLiteral("tid"));
    zugang.benid = zeile.Wert(QStringLiteral("benid"));
    zugang.pin = LiesPin();
    if (zugang.pin.isEmpty())
        err << "pellinor-portal: kein PIN auf der Standardeingabe\n";
    return !zugang.pin.isEmpty();
}

int Upload(const werkzeug::Befehlszeile& zeile, const netz::PortalAdressen& adressen, long formular,
           QTextStream& out, QTextStream& err)
{
    // No PIN is asked for while an address or the maker's id is missing: nothing could be sent.
    QString meldung;
    const std::unique_ptr<portal::PortalClient> client = portal::ClientAus(adressen, meldung, zeile.Wert(QStringLiteral("ca")));
    if (!client) {
        err << "pellinor-portal: " << meldung << "\n";
        return 1;
    }
    portal::Sendung sendung;
    if (!Zugangsdaten(zeile, sendung.zugang, err))
        return 2;
    sendung.formular = formular;
    sendung.modus = zeile.Wert(QStringLiteral("modus"));
    sendung.datei = zeile.Frei().at(1);
    QEventLoop warten;
    bool fertig = false;
    portal::Gesendet gesendet;
    portal::Uebermitteln(*client, sendung, [&](const portal::Gesendet& g) {
        gesendet = g;
        fertig = true;
        warten.quit();
    });
    if (!fertig)
        warten.exec();
    // "rc" only when the portal's answer held one; "msg" is the portal's message, else ours.
    const portal::Ergebnis& e = gesendet.ergebnis;
    out << "rc" << (e.rc ? QStringLiteral(" ") + QString::number(*e.rc) : QString()) << "\n";
    out << "msg " << e.Text() << "\n";
    return e.ok ? 0 : 1;
}

int Lohnzettel(const werkzeug::Befehlszeile& zeile, const netz::PortalAdressen& adressen, int jahr, QTextStream& out,
               QTextStream& err)
{
    QString meldung;
    if (netz::PortalAdresse(adressen.webseiten, "Webseiten", meldung).isEmpty()) {
        err << "pellinor-portal: " << meldung << "\n";
        return 1;
    }
    const QString ordner = zeile.Wert(QStringLiteral("ordner"));
    if (!QDir().mkpath(ordner)) {
        err << "pellinor-portal: der Ordner " << ordner << " kann nicht angelegt werden\n";
        return 1;
    }
    portal::Zugang zugang;
    if (!Zugangsdaten(zeile, zugang, err))
        return 2;
    const portal::FOnlineAbruf::Ergebnis e =
        portal::LohnzettelAbrufen(adressen, zeile.Wert(QStringLiteral("ca")), zugang, jahr, ordner);
    for (const QString& datei : e.dateien)
        out << QDir(ordner).filePath(datei) << "\n";
    if (!e.meldung.isEmpty())
        err << "pellinor-portal: " << e.meldung << "\n";
    else if (e.dateien.isEmpty() && !e.abgebrochen)
        err << "pellinor-portal: das Portal hält für " << jahr << " keinen Lohnzettel und keinen Bescheid\n";
    return e.meldung.isEmpty() && !e.abgebrochen ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    werkzeug::OhneFenster();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    werkzeug::Befehlszeile zeile(QStringLiteral("pellinor-portal"), kAufruf);
    for (const char* name : {"tid", "benid", "session", "upload", "hersteller", "webseiten", "ca", "art", "modus",
                             "jahr", "ordner"})
        zeile.Option(QLatin1String(name));
    long formular = 0;
    int jahr = 2014;
    const auto pflicht = [&zeile](std::initializer_list<const char*> namen) -> QString {
        for (const char* name : namen)
            if (zeile.Wert(QLatin1String(name)).isEmpty())
                return QStringLiteral("--%1 fehlt").arg(QLatin1String(name));
        return QString();
    };
    const auto deute = [&]() -> QString {
        const QStringList w = zeile.Frei();
        const QString befehl = w.value(0);
        if (befehl == QLatin1String("upload") && w.size() == 2) {
            if (const QString fehlt = pflicht({"tid", "benid", "art", "modus"}); !fehlt.isEmpty())
                return fehlt;
            const QString modus = zeile.Wert(QStringLiteral("modus"));
            if (modus != QLatin1String("T") && modus != QLatin1String("P"))
                return QStringLiteral("--modus ist T (Test) oder P (echt), nicht ") + modus;
            formular = xmlexport::FormNrZu(zeile.Wert(QStringLiteral("art")));
            return formular == 0 ? QStringLiteral("unbekannte Art ") + zeile.Wert(QStringLiteral("art")) : QString();
        }
        if (befehl == QLatin1String("lohnzettel") && w.size() == 1) {
            if (const QString fehlt = pflicht({"tid", "benid", "ordner"}); !fehlt.isEmpty())
                return fehlt;
            bool zahl = false;
            jahr = zeile.Wert(QStringLiteral("jahr"), QStringLiteral("2014")).toInt(&zahl);
            return zahl && jahr >= 2000 && jahr <= 2099 ? QString() : QStringLiteral("--jahr ist ein Jahr wie 2014");
        }
        return w.isEmpty() ? QString() : QStringLiteral("falscher Aufruf: ") + w.join(QLatin1Char(' '));
    };
    if (const auto ende = zeile.Lies(argc, argv, deute))
        return *ende;
    if (zeile.Frei().isEmpty())
        return zeile.Falsch(err);

    netz::PortalAdressen adressen = netz::PortalEinstellungen();
    adressen.session = zeile.Wert(QStringLiteral("session"), adressen.session);
    adressen.upload = zeile.Wert(QStringLiteral("upload"), adressen.upload);
    adressen.herstellerId = zeile.Wert(QStringLiteral("hersteller"), adressen.herstellerId);
    adressen.webseiten = zeile.Wert(QStringLiteral("webseiten"), adressen.webseiten);
    const int status = zeile.Frei().at(0) == QLatin1String("upload") ? Upload(zeile, adressen, formular, out, err)
                                                                       : Lohnzettel(zeile, adressen, jahr, out, err);
    netz::NetzThreadsAbwarten();
    return status;
}
