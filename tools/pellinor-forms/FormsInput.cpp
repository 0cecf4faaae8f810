/*
 * Turns a tool input text into field assignments, adviser data, field-state entries and receipt
 * rows, then installs them and runs the assessment and form build. Lies separates the "!" lines
 * from the field lines and merges the problems of both by line number. SpeicherBelege keeps
 * receipts as rows addressed from 1 and columns from 0, with every access checked through Zelle.
 * Baue works on what Lies returned and leaves a pointer to its receipts installed, so the Eingabe
 * must outlive the build until the caller removes them.
 */
#include "FormsInput.h"

#include "CalcRun.h"
#include "FillTaxForms.h"
#include "MaskData.h"
#include "DisableForData.h"
#include "VbError.h"
#include "modDaten.h"

#include <algorithm>

namespace formstool {

namespace {
// Exact column counts of a BelegEin and a BelegAus line; a line with any other count is reported
// and skipped.
constexpr int kEinSpalten = 7;
constexpr int kAusSpalten = 9;

// Row 1, column 0 is z[0][0]; a row below 1 or above the row count, or a column outside that row,
// raises vb::ErrSubscript. The reference points into the vector, so it is invalid once rows are
// added or moved.
const vb::Variant& Zelle(const std::vector<std::vector<vb::Variant>>& z, int zeile, int spalte)
{
    if (zeile < 1 || zeile > static_cast<int>(z.size()) || spalte < 0
        || spalte >= static_cast<int>(z[static_cast<std::size_t>(zeile - 1)].size()))
        vb::Raise(vb::ErrSubscript);
    return z[static_cast<std::size_t>(zeile - 1)][static_cast<std::size_t>(spalte)];
}
}  // namespace

vb::Variant SpeicherBelege::Ein(int zeile, int spalte) const
{
    return Zelle(ein, zeile, spalte);
}

vb::Variant SpeicherBelege::Aus(int zeile, int spalte) const
{
    return Zelle(aus, zeile, spalte);
}

void SpeicherBelege::SetzeAus(int zeile, int spalte, const vb::Variant& wert)
{
    // Called only for its range check, so a bad cell raises before the write indexes the vector.
    Zelle(aus, zeile, spalte);
    aus[static_cast<std::size_t>(zeile - 1)][static_cast<std::size_t>(spalte)] = wert;
}

void SpeicherBelege::SortiereNachBelegNr()
{
    // BelegReihenfolge gives the new order as row numbers counted from 1, hence z - 1; the rows
    // are copied in that order and replace the journal.
    const auto sortiere = [](std::vector<std::vector<vb::Variant>>& zeilen, int nrSpalte) {
        const std::vector<int> reihe = BelegReihenfolge(
            static_cast<int>(zeilen.size()), [&zeilen](int z, int s) { return Zelle(zeilen, z, s); }, nrSpalte);
        std::vector<std::vector<vb::Variant>> sortiert;
        sortiert.reserve(zeilen.size());
        for (int z : reihe)
            sortiert.push_back(zeilen[static_cast<std::size_t>(z - 1)]);
        zeilen = std::move(sortiert);
    };
    sortiere(ein, BelegSpalte::EinBelegNr);
    sortiere(aus, BelegSpalte::AusBelegNr);
}

Eingabe Lies(const QString& text)
{
    Eingabe e;
    QStringList feldzeilen;
    std::vector<calc::Problem> probleme;
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (int i = 0; i < zeilen.size(); ++i) {
        QString zeile = zeilen[i];
        // Lets files with CRLF line ends parse like LF files.
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        // Blanks before "!" are allowed; every other line, even an empty one, goes to calc::Parse
        // unchanged.
        if (!zeile.trimmed().startsWith(QLatin1Char('!'))) {
            feldzeilen << zeile;
            continue;
        }
        // The field lines keep their numbers: the "!" line becomes an empty one.
        feldzeilen << QString();
        // Counted from 1 like the field lines, whose numbering stays aligned because each "!" line
        // left an empty line in its place.
        const int nr = i + 1;
        const QString inhalt = zeile.trimmed().mid(1);
        const int gleich = inhalt.indexOf(QLatin1Char('='));
        if (gleich < 0) {
            probleme.push_back({nr, QStringLiteral("kein \"=\" in \"!%1\"").arg(inhalt)});
            continue;
        }
        const QString name = inhalt.left(gleich).trimmed();
        const QString wert = inhalt.mid(gleich + 1);
        // Known names fill the adviser record; "FelderAktiv." is 12 characters, so a bare prefix
        // without a key falls through to "unbekannte Angabe".
        StbDaten& stb = e.berater.daten;
        if (name == QLatin1String("IsStb"))
            e.berater.isStb = wert.trimmed();
        else if (name == QLatin1String("Stb.Name"))
            stb.StbName = wert.trimmed();
        else if (name == QLatin1String("Stb.Strasse"))
            stb.StbStrasse = wert.trimmed();
        else if (name == QLatin1String("Stb.PlzOrt"))
            stb.StbPlzOrt = wert.trimmed();
        else if (name == QLatin1String("Stb.Telefon"))
            stb.StbTelefon = wert.trimmed();
        else if (name == QLatin1String("Stb.Ident"))
            stb.StbIdent = wert.trimmed();
        else if (name.startsWith(QLatin1String("FelderAktiv.")) && name.size() > 12)
            e.felderAktiv.emplace_back(name.mid(12), wert.trimmed());
        else if (name == QLatin1String("BelegEin") || name == QLatin1String("BelegAus")) {
            const bool ein = name == QLatin1String("BelegEin");
            // Empty columns are kept, so "a;;b" has three columns; each column is trimmed and
            // stored as a string variant.
            const QStringList spalten = wert.split(QLatin1Char(';'));
            const int soll = ein ? kEinSpalten : kAusSpalten;
            if (spalten.size() != soll) {
                probleme.push_back({nr, QStringLiteral("%1 braucht %2 Spalten, nicht %3")
                                            .arg(name)
                                            .arg(soll)
                                            .arg(spalten.size())});
                continue;
            }
            std::vector<vb::Variant> beleg;
            for (const QString& s : spalten)
                beleg.emplace_back(s.trimmed());
            (ein ? e.belege.ein : e.belege.aus).push_back(std::move(beleg));
        } else {
            probleme.push_back({nr, QStringLiteral("unbekannte Angabe \"!%1\"").arg(name)});
        }
    }
    // Joining with the same separator keeps the line count, so calc::Parse reports the original
    // line numbers.
    e.felder = calc::Parse(feldzeilen.join(QLatin1Char('\n')));
    e.felder.problems.insert(e.felder.problems.end(), probleme.begin(), probleme.end());
    // A stable sort keeps the order of problems within one line while placing the "!" problems
    // among calc's.
    std::stable_sort(e.felder.problems.begin(), e.felder.problems.end(),
                     [](const calc::Problem& a, const calc::Problem& b) { return a.line < b.line; });
    return e;
}

std::optional<int> Baue(const QString& werkzeug, const QString& datei, Eingabe& eingabe, QTextStream& err)
{
    // A refused field stops the build before any global state is touched.
    const std::vector<calc::Problem> problems = calc::Store(eingabe.felder.assignments);
    if (!problems.empty()) {
        for (const calc::Problem& p : problems)
            err << datei << ": " << p.Message() << "\n";
        return 2;
    }
    // The states the window's open gives the client, which its forms and exports follow: a value
    // in a box the rules close is never printed there. A "!FelderAktiv" line stands over them.
    modValidation::ZustaendeWieGeoeffnet();
    // Applied after the opening states, so a FelderAktiv entry overrides them.
    for (const auto& [key, wert] : eingabe.felderAktiv)
        modDaten::FelderAktiv.SetItem(key, vb::Variant(wert));
    // Installs a raw pointer into eingabe; main clears it with SetzeBelegJournale(nullptr) after
    // printing.
    modDaten::SetzeBelegJournale(&eingabe.belege);
    modDaten::SetzeBerater(std::make_shared<FesteBerater>(eingabe.berater));
    try {
        // A VbError from the run becomes exit status 3 with its number and text.
        calc::RunAssessment();
    } catch (const vb::VbError& e) {
        err << werkzeug << ": Berechnung abgebrochen: Fehler " << e.number() << ": " << e.description() << "\n";
        return 3;
    }
    const modFormulare::FormBuildErgebnis ergebnis = modFormulare::FillTaxForms();
    if (!ergebnis.Erfolg) {
        err << werkzeug << ": " << ergebnis.Meldung() << " (Fehler " << ergebnis.Fehlernummer << ")\n";
        return 3;
    }
    return std::nullopt;
}

}  // namespace formstool
