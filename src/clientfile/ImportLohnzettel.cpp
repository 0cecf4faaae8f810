// The import of wage slips: reading the downloaded files, and entering them into the employer
// instances.

#include "ImportLohnzettel.h"

#include "Betragsregel.h"
#include "Conversion.h"
#include "Dates.h"
#include "Dispatcher.h"
#include "ImportDatei.h"
#include "ImportFelder.h"
#include "Instanzbefehle.h"
#include "MandantIntern.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskLimits.h"
#include "MaskTree.h"
#include "MaskVisibility.h"
#include "Prompt.h"
#include "modDaten.h"
#include "modKonstante.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace modImport {

namespace {

LohnzettelAbruf* g_abruf = nullptr;

// One downloaded file, read whole.
struct Lohnzettel {
    QString datei;
    bool ams = false;
    QString arbeitgeber;
    QString von;
    QString bis;
    std::vector<std::pair<QString, double>> werte;   // field and amount, in file order
    std::optional<double> tage;
    std::optional<double> betrag;
};

enum class Fehler { Keiner, Ungueltig, Betrag };

struct Gelesen {
    std::vector<Lohnzettel> zettel;
    Fehler fehler = Fehler::Keiner;
    QString meldung;   // for the user, naming the file and the line; empty for none
};

// The fields a code of a wage slip may reach; any other code is logged and left out.
QString FeldZuCode(const QString& code)
{
    static const QStringList einkuenfte = {"210", "215", "220", "225", "226", "230", "240", "243", "245"};
    if (code == QLatin1String("260"))
        return QStringLiteral("ZZ3Lohnsteuer");
    return einkuenfte.contains(code) ? QStringLiteral("EinkNsa") + code : QString();
}

// A date of the period: the portal's pages give full dates ("01.01.2014"), which stand as they
// are; day and month alone ("01.01.") are of the tax year.
QString MitJahr(const QString& datum, int jahr)
{
    const QString d = datum.trimmed();
    return d.endsWith(u'.') ? d + QString::number(jahr) : d;
}

// Reads one file; `g.fehler` tells why it cannot be taken, with a log line naming file and
// line, and for a line that cannot be read `g.meldung` names them for the user.
std::optional<Lohnzettel> Lesen(const QString& pfad, int jahr, Gelesen& g)
{
    const QString name = QFileInfo(pfad).fileName();
    const auto schlecht = [&](Fehler f, int zeile, const char* warum, const QString& meldung = QString()) {
        g.fehler = f;
        if (!meldung.isEmpty())
            g.meldung = QStringLiteral("Datei „%1“, Zeile %2%3.").arg(name, QString::number(zeile), meldung);
        modDaten::ErrorLog.AddToLog(
            QStringLiteral("Error in ImportL1: %1 line %2: %3").arg(name).arg(zeile).arg(QLatin1String(warum)));
        return std::nullopt;
    };
    const ImportText t = LiesImportDatei(pfad);
    if (!t.gelesen)
        return schlecht(Fehler::Betrag, 0, "cannot be read");
    if (t.binaer)
        return schlecht(Fehler::Ungueltig, 0, "holds a NUL byte");
    // The writer ends every line with a break; a last line without one is read all the same.
    const QStringList zeilen = ImportZeilen(t.text);
    const QString kopf = DecodeXmlEntities(zeilen.value(0));
    const QStringList felder = kopf.split(u';');
    Lohnzettel z;
    z.datei = name;
    z.ams = felder.size() != 3;
    if (z.ams && !name.startsWith(QLatin1String("AMS")))
        return schlecht(Fehler::Ungueltig, 1, "neither a wage slip nor a benefit file");
    const QString periode = z.ams ? kopf : felder[2];
    const qsizetype strich = periode.indexOf(u'-');
    if (strich < 0)
        return schlecht(Fehler::Ungueltig, 1, "no period");
    if (!z.ams) {
        z.arbeitgeber = felder[0] + QStringLiteral(", ") + felder[1];
        z.von = MitJahr(periode.left(strich), jahr);
        z.bis = MitJahr(periode.mid(strich + 1), jahr);
        if (!vb::ParseDate(z.von) || !vb::ParseDate(z.bis))
            return schlecht(Fehler::Ungueltig, 1, "the period holds no dates");
    }
    for (int i = 1; i < zeilen.size(); ++i) {
        const QString& zeile = zeilen[i];
        if (zeile.trimmed().isEmpty())
            continue;
        const qsizetype semikolon = zeile.indexOf(u';');
        if (semikolon < 0)
            return schlecht(Fehler::Betrag, i + 1, "no \";\"",
                            QStringLiteral(": „%1“ – zwischen Kennzahl und Betrag fehlt das „;“").arg(zeile.trimmed().left(60)));
        const QString code = zeile.left(semikolon).trimmed();
        // The portal's table shows some codes without an amount ("226;"): the slip carries
        // nothing for them, which is no reason to refuse the whole import.
        if (zeile.mid(semikolon + 1).trimmed().isEmpty()) {
            modDaten::ErrorLog.AddToLog(
                QStringLiteral("ImportL1: %1 line %2: code %3 without an amount left out").arg(name).arg(i + 1).arg(code));
            continue;
        }
        // The amount as the amount box would take it: a slip never brings in what nobody could type.
        const QString text = zeile.mid(semikolon + 1).trimmed();
        const betrag::Lesung l = betrag::Lies(text);
        if (!l.ok())
            return schlecht(Fehler::Betrag, i + 1, "the amount is no amount",
                            QStringLiteral(", Kennzahl %1: „%2“ %3").arg(code.left(20), text.left(60), betrag::Grund(l.fehler)));
        const double wert = l.wert;
        if (z.ams) {
            if (code == QLatin1String("Tage"))
                z.tage = wert;
            else if (code == QLatin1String("Betrag"))
                z.betrag = wert;
            continue;
        }
        const QString feld = FeldZuCode(code);
        if (feld.isEmpty()) {
            modDaten::ErrorLog.AddToLog(QStringLiteral("ImportL1: %1 line %2: code %3 left out").arg(name).arg(i + 1).arg(code));
            continue;
        }
        z.werte.emplace_back(feld, wert);
    }
    return z;
}

Gelesen AlleLesen(const QString& ordner, int jahr)
{
    Gelesen g;
    const QDir dir(ordner);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        auto z = Lesen(dir.filePath(name), jahr, g);
        if (!z)
            return g;
        g.zettel.push_back(std::move(*z));
    }
    return g;
}

QString Suffix(const QString& key)
{
    const qsizetype bar = key.indexOf(u'|');
    return bar < 0 ? QString() : key.mid(bar);
}

void Schreiben(const Lohnzettel& z, const QString& suffix)
{
    using intern::Lass;
    Lass(QStringLiteral("EinkNsaAg"), suffix, vb::Variant(z.arbeitgeber), QStringLiteral("ImportL1 2"));
    const QString gespeichert = vb::TextOf(intern::Hole(QStringLiteral("EinkNsaAg"), suffix, QStringLiteral("ImportL1 1")));
    if (gespeichert.toUpper().contains(QLatin1String("PENSION")))
        Lass(QStringLiteral("ZZ6Pension"), suffix, vb::Variant(1), QStringLiteral("ImportL1 3"));
    Lass(QStringLiteral("EinkNsaVon"), suffix, vb::Variant(z.von), QStringLiteral("ImportL1 4"));
    Lass(QStringLiteral("EinkNsaBis"), suffix, vb::Variant(z.bis), QStringLiteral("ImportL1 5"));
    for (const auto& [feld, wert] : z.werte)
        Lass(feld, suffix, vb::Variant(wert),
             feld == QLatin1String("ZZ3Lohnsteuer") ? QStringLiteral("ImportL1 7") : QStringLiteral("ImportL1 6"));
}

void ArbeitslosSchreiben(const Lohnzettel& z)
{
    using intern::Lass;
    Lass(QStringLiteral("CheckSonstSEEK"), {}, vb::Variant(true), QStringLiteral("ImportL1 8"));
    modMaske::Maskensichtbarkeit(QStringLiteral("CheckSonstSEEK"), true);
    Lass(QStringLiteral("ArbeitslosUnt"), {}, vb::Variant(true), QStringLiteral("ImportL1 9"));
    modValidation::ValidateField(QStringLiteral("ArbeitslosUnt"));
    if (z.tage)
        Lass(QStringLiteral("ArbeitslosUntTag"), {}, vb::Variant(*z.tage), QStringLiteral("ImportL1 10"));
    if (z.betrag)
        Lass(QStringLiteral("ArbeitslosUntH"), {}, vb::Variant(*z.betrag), QStringLiteral("ImportL1 11"));
}

void Ungueltig()
{
    intern::Meldung(QStringLiteral("Hierbei handelt es sich um keine gültige Import-Datei für den Quandor.\n"
                                   "Bitte kontrollieren Sie Ihre Finanz-Online Daten und starten Sie den Import erneut."),
                    prompt::vbOKOnly);
}

}  // namespace

void SetLohnzettelAbruf(LohnzettelAbruf* abruf)
{
    g_abruf = abruf;
}

QString LohnzettelOrdner()
{
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString ordner = basis + QStringLiteral("/FOnline/Lohnzettel");
    QDir().mkpath(ordner);
    // Wage slips are personal data: the folders belong to the user alone.
    for (const QString& d : {basis + QStringLiteral("/FOnline"), ordner})
        QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return ordner;
}

QString DecodeXmlEntities(const QString& text)
{
    static const std::pair<QLatin1String, QChar> entitaeten[] = {
        {QLatin1String("&amp;"), u'&'},   {QLatin1String("&quot;"), u'"'}, {QLatin1String("&lt;"), u'<'},
        {QLatin1String("&gt;"), u'>'},    {QLatin1String("&circ;"), u'^'}, {QLatin1String("&tilde;"), u'~'},
        {QLatin1String("&euro;"), QChar(0x20AC)},
    };
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        bool ersetzt = false;
        if (text[i] == u'&') {
            for (const auto& [entitaet, zeichen] : entitaeten) {
                if (QStringView(text).mid(i).startsWith(entitaet)) {
                    out += zeichen;
                    i += entitaet.size();
                    ersetzt = true;
                    break;
                }
            }
        }
        if (!ersetzt)
            out += text[i++];
    }
    return out;
}

bool LohnzettelEinlesen(const QString& ordner)
{
    const int jahr = modKonstante::SteuerJahr();
    const Gelesen g = AlleLesen(ordner, jahr);
    if (g.fehler == Fehler::Ungueltig) {
        Ungueltig();
        return false;
    }
    if (g.fehler == Fehler::Betrag) {
        const QString fehler = QStringLiteral("Fehler beim Importieren der Lohnzetteldaten.");
        intern::Meldung(g.meldung.isEmpty()
                            ? fehler
                            : fehler + QStringLiteral("\n\n") + g.meldung + QStringLiteral("\nEs wurde nichts importiert."),
                        prompt::vbOKOnly | prompt::vbInformation);
        return false;
    }
    if (g.zettel.empty()) {
        intern::Meldung(QStringLiteral("Es wurden keine Lohnzetteldaten für das Jahr %1 gefunden.").arg(jahr),
                        prompt::vbOKOnly | prompt::vbInformation);
        return false;
    }
    QString key = modDaten::MaskenBaum().SelectedKey();
    // The slips go into employer instances, starting at the one on screen.
    const bool slips = std::any_of(g.zettel.begin(), g.zettel.end(), [](const Lohnzettel& z) { return !z.ams; });
    if (slips && !key.startsWith(QLatin1String("Arbeitsgeber|"))) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in ImportL1: node %1 is no employer").arg(key));
        intern::Meldung(QStringLiteral("Fehler beim Importieren der Lohnzetteldaten."),
                        prompt::vbOKOnly | prompt::vbInformation);
        return false;
    }
    // The first slip may go into the shown instance; every further one gets its own. Whether
    // the first does is asked before anything is written, so that the count of new instances is
    // known and checked against the employers' limit first: a refusal half-way left the client
    // with the employers before it.
    const auto slipZahl = std::count_if(g.zettel.begin(), g.zettel.end(), [](const Lohnzettel& z) { return !z.ams; });
    int neue = 0;
    if (slipZahl > 0) {
        const bool ersterNeu =
            !vb::TextOf(intern::Hole(QStringLiteral("EinkNsaAg"), Suffix(key), QStringLiteral("ImportL1 1"))).isEmpty()
            && intern::Meldung(QStringLiteral("Soll der angezeigte Lohnzettel überschrieben werden?"),
                               prompt::vbYesNo | prompt::vbQuestion) != prompt::vbYes;
        neue = static_cast<int>(slipZahl) - (ersterNeu ? 0 : 1);
        QString vorlage;
        QString suffix;
        modMaske::ZerlegeKey(key, vorlage, suffix);
        try {
            modMaske::PruefeInstanzAnzahl(vorlage, vorlage + QLatin1Char('|'), neue);
        } catch (const vb::VbError& e) {
            modDaten::ErrorLog.AddToLog(QStringLiteral("Error in ImportL1: %1 Lohnzettel: ").arg(slipZahl) + e.description());
            intern::Meldung(e.description(), prompt::vbOKOnly | prompt::vbExclamation);
            return false;
        }
    }
    bool erster = true;
    bool zettel = false;
    for (const Lohnzettel& z : g.zettel) {
        if (z.ams) {
            ArbeitslosSchreiben(z);
            continue;
        }
        if (!erster || neue == slipZahl)
            key = Instanzbefehle::Hinzufuegen(key);
        erster = false;
        Schreiben(z, Suffix(key));
        zettel = true;
    }
    modDaten::SetzeDatenGeaendert(true);
    if (modMandant::MandantAnsicht* a = modMandant::intern::Ansicht())
        a->MaskeAnzeigen(key);
    if (zettel)
        intern::Meldung(QStringLiteral("Lohnzettel-Import erfolgreich."), prompt::vbOKOnly | prompt::vbInformation);
    return true;
}

bool ImportL1()
{
    if (g_abruf == nullptr)
        return false;
    const QString ordner = LohnzettelOrdner();
    const auto leeren = [&ordner] {
        QDir dir(ordner);
        for (const QString& name : dir.entryList(QDir::Files))
            dir.remove(name);
    };
    leeren();
    // The tax year: the portal is asked for it, and the slips' dates are completed with it.
    if (!g_abruf->Abrufen(ordner, modKonstante::SteuerJahr()))
        return true;
    LohnzettelEinlesen(ordner);
    leeren();
    return true;
}

}  // namespace modImport
