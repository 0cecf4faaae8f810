/*
 * Checks the form database at a path for one year and returns its findings as readable lines; an
 * empty list means nothing was found. Pruefe first scans the Felder table for Null kinds and
 * formats, then loads forms 1 to 3 and passes each definition to PruefeFormular, which appends to
 * the same list. PruefeFormular compares the field names with the fixed lists of Alle, then checks
 * each box's place on its page image, overlaps, code numbers beside their boxes, option groups,
 * cell frames, formula tokens and cycles, and the printed page elements. Page rectangles and
 * frames come from seitenbild, and the cycle walk comes from modFormeln on a window-free
 * FormularModell.
 */
#include "FormularPruefung.h"

#include "BoxFormeln.h"
#include "FormularDatenbank.h"
#include "FormularModell.h"
#include "Seitenrenderer.h"

#include <QFileInfo>
#include <QHash>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <vector>
#include <map>

namespace formularpruefung {

namespace {

// The bottom centimetre of a page, in twips.
constexpr int kFussfrei = 567;
// Cap on overlap findings per form. Box-on-box and box-on-text findings share one counter, so once
// it is reached both kinds stop, and one closing line reports the cap.
constexpr int kMaxUeberdeckungen = 100;

// The box names the form content writes, per form short name. The function-local static is built
// on first use and lives to the end, so Boxnamen can hand out references into it.
const std::map<QString, QStringList>& Alle()
{
    static const std::map<QString, QStringList> namen = {
    // L1
    {"L1", {
        "FaKuerzel", "FaAdresse", "SteuernummerSeite1", "Referat", "MandantTitel", "MandantVorname",
        "MandantName", "MandantVersNr", "MandantGebDatum", "MandantPLZ", "MandantOrt", "MandantAnschrift",
        "MandantHausNr", "MandantStiege", "MandantTuerNr", "MandantLand", "FamStandverheiratet",
        "FamStandPartnerschaft", "FamStandledig", "FamStandverwitwet", "FamStandgeschieden",
        "FamStanddauerndgetrennt", "FamStandseit1", "MandantTelNr", "MandantSexM", "MandantSexW",
        "PartnerTitel", "PartnerVorname", "PartnerName", "PartnerVersNr", "PartnerGebDatum",
        "AnzahlBezugsauszahlendeStellen", "AnzahlMitteilungen", "KZ725", "AVAB", "AEAB",
        "Sonderausgabenerhoehungsbetrag", "FBAnzahlKinder", "KontoNr", "KontoBLZ", "Barauszahlung",
        "VersnummerSeite2", "KZ455", "KZ456", "KZ450", "KZ458", "KZ459", "KZ460", "KZ562", "KZ563", "KZ717",
        "KZ718", "KZ451", "Beruf", "KZ279", "KZ274", "KZ719", "KZ720", "KZ721", "KZ722", "KZ300", "KZ723",
        "KZ724", "KZ277", "Berufsgruppe1Zeitraum", "Berufsgruppe1KB", "Berufsgruppe1ZeitraumBis",
        "Berufsgruppe1Kostenersatz", "Berufsgruppe2KB", "Berufsgruppe2Zeitraum", "Berufsgruppe2ZeitraumBis",
        "Berufsgruppe2Kostenersatz", "KZ730", "KZ731", "KZ733", "KZ734", "KZ735", "KZ475",
        "VersnummerSeite3", "BehEigeneGrad", "BehEigeneGrundZ", "BehEigeneGrundG", "BehEigeneGrundM",
        "BehEigeneGeldvon", "BehEigeneGeldbis", "BehEigeneKfZ", "KZ435", "KZ476", "KZ439", "BehEigenePassnr",
        "BehPartnerGrad", "BehPartnerGrundZ", "BehPartnerGrundG", "BehPartnerGrundM", "BehPartnerGeldvon",
        "BehPartnerGeldbis", "BehPartnerKfZ", "KZ436", "KZ417", "KZ418", "BehPartnerPassnr",
        "Amtsbescheinigung", "VersnummerSeite4", "FreibetragsbescheidNein", "FreibetragsbescheidJa", "KZ449",
        "StVName", "StVStrNr", "StVTelNr", "DatumUnterschrift", "AnzahlL1k", "BeilageL1i", "MEHRKI",
        "PARTNER", "ERH_PAB", "AGBEL_P", "MandantGebDatum2", "PartnerGebDatum2", "KZ916", "AUS29B_S",
        "AUS29B_P", "BezuegeKrankenJa"}},
    // L1i
    {"L1i", {
        "FaKuerzel", "FaAdresse", "VersnummerSeite1", "Geburtsdatum", "StNr1", "StNr2", "VersnummerSeite2",
        "StVName", "StVStrNr", "StVPLZOrt", "StVTelNr", "Datum", "AuslaendEKLohnauswZahl", "Check359",
        "EinkNsaOLst", "WohnsitzAufentJa", "WohnsitzAufentJaGG", "WohnsitzAufentJaAusl",
        "WohnsitzAufentJaUnido", "WohnsitzAufentJaPens", "DbaAndStaat", "KZ493", "KZ791", "SteuerentlNein",
        "SteuerentlErh", "SteuerentAntr", "KZ775", "WohnsitzAufentNein", "WohnsitzAufentNeinAG",
        "WohnsitzAufentNeinPension", "WohnsitzAufentNeinAusl", "AntragsveranlBezP99", "AntragsveranlBezand",
        "keinWohnsitzCheck", "CheckE9", "UnbStpflAnsaessig", "UnbStpflStaat", "UnbStpflEK1", "UnbStpflEK2",
        "KZ377", "FaNr", "Geburtsdatum2", "INL_BON", "AUSL_BON", "DBANRECH", "LAND1_L1", "WK1_L1", "AUSLST1",
        "LAND2_L1", "WK2_L1", "AUSLST2"}},
    // L1k
    {"L1k", {
        "FaKuerzel", "FaAdresse", "VersnummerSeite1", "Geburtsdatum", "StNr1", "StNr2", "VersnummerSeite2",
        "VersnummerSeite3", "StVName", "StVStrNr", "StVPLZOrt", "StVTelNr", "Datum", "KZ428", "KZ471",
        "KZ429", "Geburtsdatum2", "FaNr", "AGBEL_K", "AlimenteVersNr1", "AlimenteGebDatum1",
        "AlimenteZahlung1von", "AlimenteZahlung1bis", "AuBelKind1VersNr", "AuBelKind1GebDatum",
        "AuBelKind1Kosten", "AuBelKind1GebDatum1", "MMBERU_K", "AuBelKind1AusbortPLZ", "AuBelKind1Grad",
        "AuBelKind1Passnr", "AuBelKind1GrundZ", "AuBelKind1GrundG", "AuBelKind1GrundM", "AuBelKind1FBvon",
        "AuBelKind1FBbis", "AuBelKind1PflegeBetrag", "AuBelKind1Pflegevon", "AuBelKind1Pflegebis",
        "NameKind1", "VornameKind1", "ECard1", "KinderFB1_220", "KinderFB1_132a", "KinderFB1_132b", "UHVon1",
        "UHBis1", "UHBetrag1", "AlimVon1", "AlimBis1", "Kinderbetr1", "KindAGZuschuss1", "AusbKinStaat1"}},    };
    return namen;
}

// Location prefix of a field finding, e.g. "Felder (L1, Zeile 5, "KZ455")", where the line is the
// field index k of the definition.
QString Feldzeile(const FormularDefinition& d, int k)
{
    return QStringLiteral("Felder (%1, Zeile %2, \"%3\")").arg(d.Kuerzel).arg(k).arg(d.FeldName[k]);
}

// QRect::intersects is false when either rectangle is empty, so a box of zero width or height
// never counts as overlapping; the size check below reports such boxes.
bool Ueberlappt(const QRect& a, const QRect& b)
{
    return a.intersects(b);
}

// Appends every finding of one definition to p. Fields run from 1 to AnzahlFelder, since index 0
// carries no field.
void PruefeFormular(const FormularDefinition& d, QStringList& p)
{
    // For a short name missing from Alle this list is empty, so every field is reported as not
    // written and none as missing.
    const QStringList& soll = Boxnamen(d.Kuerzel);
    const int n = d.AnzahlFelder();
    QSet<QString> vorhanden;
    for (int k = 1; k <= n; ++k) {
        const QString& name = d.FeldName[k];
        // A name seen before is reported at each later occurrence, so three boxes with one name
        // give two lines.
        if (vorhanden.contains(name))
            p << Feldzeile(d, k) + QStringLiteral(": die Box gibt es zweimal");
        vorhanden.insert(name);
        if (!soll.contains(name))
            p << Feldzeile(d, k) + QStringLiteral(": keine Box, die der Formularinhalt schreibt");
    }
    for (const QString& name : soll)
        if (!vorhanden.contains(name))
            p << QStringLiteral("Felder (%1): die Box \"%2\" fehlt").arg(d.Kuerzel, name);

    // The boxes of each page by their top edge: a box can overlap only those that begin above
    // its bottom edge, so each is compared with its neighbours in that order, not with all.
    std::vector<int> nachOben;
    for (int k = 1; k <= n; ++k)
        nachOben.push_back(k);
    // Stable, so boxes with equal page and top edge keep their field order. The sort key is page
    // first, then Y.
    std::stable_sort(nachOben.begin(), nachOben.end(), [&d](int a, int b) {
        const auto sa = d.Seite[static_cast<size_t>(a)], sb = d.Seite[static_cast<size_t>(b)];
        return sa != sb ? sa < sb : d.Y[static_cast<size_t>(a)] < d.Y[static_cast<size_t>(b)];
    });
    // Boxes piled on each other give a finding per pair: n boxes in one place give n²/2 of them,
    // which for a damaged database ran into gigabytes. Past kMaxUeberdeckungen findings of a form
    // the search stops and one line says so; the first ones show what is wrong.
    std::vector<std::vector<int>> ueberdeckt(static_cast<size_t>(n) + 1);
    int ueberdeckungen = 0;
    // The cap also ends the outer loop, so a damaged form stops being searched after
    // kMaxUeberdeckungen pairs.
    for (size_t a = 0; a < nachOben.size() && ueberdeckungen < kMaxUeberdeckungen; ++a) {
        const int k = nachOben[a];
        const QRect r = seitenbild::Rechteck(d, k);
        for (size_t b = a + 1; b < nachOben.size() && ueberdeckungen < kMaxUeberdeckungen; ++b) {
            const int j = nachOben[b];
            // Later boxes in the sorted order start on a later page or lower down. Once one starts
            // below r.bottom() (top plus height minus one), none further on can overlap k, so the
            // inner loop ends.
            if (d.Seite[static_cast<size_t>(j)] != d.Seite[static_cast<size_t>(k)] || d.Y[static_cast<size_t>(j)] > r.bottom())
                break;
            if (Ueberlappt(r, seitenbild::Rechteck(d, j))) {
                // Each pair is stored once, under the lower field number and naming the higher. It
                // is then reported from that field's line.
                ueberdeckt[static_cast<size_t>(std::min(j, k))].push_back(std::max(j, k));
                ++ueberdeckungen;
            }
        }
    }

    static const QStringList feldtypen{feldtyp::Textbox, feldtyp::Checkbox, feldtyp::Optionbox,
                                       feldtyp::FinanzamtKuerzel, feldtyp::FinanzamtAdresse, feldtyp::DropDown};
    QHash<QString, int> gruppen;
    for (int k = 1; k <= n; ++k) {
        const size_t i = static_cast<size_t>(k);
        const QRect r = seitenbild::Rechteck(d, k);
        const int seite = d.Seite[i];
        if (!feldtypen.contains(d.FeldTyp[k]))
            p << Feldzeile(d, k) + QStringLiteral(": unbekannter FeldTyp \"%1\"").arg(d.FeldTyp[k]);
        // A field on a page that does not exist skips every check below it. Its overlaps are not
        // listed, and an option box there is not counted for its group.
        if (seite < 1 || seite > d.AnzahlSeitenbilder()) {
            p << Feldzeile(d, k) + QStringLiteral(": Seite %1 gibt es nicht").arg(seite);
            continue;
        }
        const Seitenbeschreibung& s = d.SeiteNr(seite);
        // Everything has to lie within the page image's width and height, measured in twips like
        // the boxes.
        if (r.width() <= 0 || r.height() <= 0 || r.left() < 0 || r.top() < 0 || r.x() + r.width() > s.breite
            || r.y() + r.height() > s.hoehe)
            p << Feldzeile(d, k) + QStringLiteral(": liegt nicht ganz auf der Seite");
        else if (r.y() + r.height() > s.hoehe - kFussfrei)
            p << Feldzeile(d, k) + QStringLiteral(": liegt im untersten Zentimeter der Seite");
        // The pairs were collected top to bottom; sorting lists the boxes k overlaps in field
        // order.
        std::sort(ueberdeckt[i].begin(), ueberdeckt[i].end());
        for (int j : ueberdeckt[i])
            p << Feldzeile(d, k) + QStringLiteral(": überdeckt die Box \"%1\"").arg(d.FeldName[j]);
        bool nummer = false;
        // Compiled once for all calls. A name like "KZ455" captures "455", and only such names get
        // the code number check.
        static const QRegularExpression kz(QStringLiteral("^KZ(\\d+)$"));
        const QRegularExpressionMatch m = kz.match(d.FeldName[k]);
        for (const Seitenelement& e : s.elemente) {
            if (e.art != Seitenelement::Art::Text)
                continue;
            const QRect t(e.x, e.y, e.breite, e.hoehe);
            // Text overlaps are only reported while the shared counter is below the cap, but the
            // code number search below goes on past it.
            if (ueberdeckungen < kMaxUeberdeckungen && Ueberlappt(r, t)) {
                p << Feldzeile(d, k) + QStringLiteral(": überdeckt den Text \"%1\"").arg(e.text);
                ++ueberdeckungen;
            }
            // The number must be a text element with exactly the captured digits, ending left of
            // the box and at most 600 twips from it, and vertically overlapping it. Example: box
            // left 3000, text right edge 2500, found; text right edge 2300, not found.
            if (m.hasMatch() && e.text == m.captured(1) && t.right() < r.left() && t.right() >= r.left() - 600
                && t.top() < r.bottom() && t.bottom() > r.top())
                nummer = true;
        }
        if (m.hasMatch() && !nummer)
            p << Feldzeile(d, k) + QStringLiteral(": die Kennzahl %1 steht nicht links daneben").arg(m.captured(1));
        // Option boxes are counted per group name, so a group that ends up with one box is
        // reported after the loop.
        if (d.FeldTyp[k] == feldtyp::Optionbox) {
            if (d.Optionsgruppe[k].isEmpty())
                p << Feldzeile(d, k) + QStringLiteral(": Optionbox ohne Optionsgruppe");
            else
                ++gruppen[d.Optionsgruppe[k]];
        }
        const seitenbild::BoxRahmen b = seitenbild::Rahmen(d, k);
        // Example: 10 cells of 200 twips need 2000, so a box 1800 wide gets a finding. Only cell
        // frames are checked.
        if (b.art == seitenbild::BoxRahmen::Art::Zellen && b.zellen * b.zellenbreite > r.width())
            p << Feldzeile(d, k) + QStringLiteral(": %1 Zellen zu %2 Twips sind breiter als die Box (%3)")
                                       .arg(b.zellen)
                                       .arg(b.zellenbreite)
                                       .arg(r.width());
    }
    if (ueberdeckungen >= kMaxUeberdeckungen)
        p << QStringLiteral("Felder (%1): nach %2 Überdeckungen werden weitere nicht mehr gesucht")
                 .arg(d.Kuerzel)
                 .arg(kMaxUeberdeckungen);
    for (auto it = gruppen.cbegin(); it != gruppen.cend(); ++it)
        if (it.value() < 2)
            p << QStringLiteral("Felder (%1): die Optionsgruppe \"%2\" hat nur eine Box").arg(d.Kuerzel, it.key());

    // Formulas: every name a box, no cycle.
    FormularModell m;
    m.Uebernehme(d);
    // Numbers use dots for thousands and a comma for decimals: "-1.000,50" and "12" pass, "1,5,2"
    // does not.
    static const QRegularExpression zahl(QStringLiteral("^-?[0-9.]+(,[0-9]+)?$"));
    // The tokens a formula may hold besides numbers and box names. A formula is split on single
    // spaces, so an operator written against a name, e.g. "(KZ455", is one token and is reported
    // as unknown.
    static const QStringList woerter{
        QStringLiteral("("),     QStringLiteral(")"),     QStringLiteral("+"),     QStringLiteral("-"),
        QStringLiteral("*"),     QStringLiteral("/"),     QStringLiteral("R1"),    QStringLiteral("R100"),
        QStringLiteral("R1000"), QStringLiteral("R1Dez"), QStringLiteral("R2Dez"), QStringLiteral("R3Dez"),
        QStringLiteral("R4Dez"), QStringLiteral("Abs"),   QStringLiteral("WhenPositive"), QStringLiteral("MaximalZero"),
        QStringLiteral("IsPositive"), QStringLiteral("IsNegative")};
    for (int k = 1; k <= n; ++k) {
        const QString& f = d.WertIst[k];
        if (f.trimmed().isEmpty())
            continue;
        for (const QString& t : f.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (!woerter.contains(t) && !zahl.match(t).hasMatch() && !vorhanden.contains(t))
                p << Feldzeile(d, k) + QStringLiteral(": die Formel nennt \"%1\", keine Box des Formulars").arg(t);
        if (modFormeln::ErreichtZyklus(k, m))
            p << Feldzeile(d, k) + QStringLiteral(": die Formel bezieht sich über andere Boxen auf sich selbst");
    }

    // Printed elements: inside the page, not in its bottom centimetre.
    for (int seite = 1; seite <= d.AnzahlSeitenbilder(); ++seite) {
        const Seitenbeschreibung& s = d.SeiteNr(seite);
        // A missing page image is reported, but its elements, if any, are still checked below.
        if (!s.vorhanden)
            p << QStringLiteral("SpeicherOrt (%1, Seite %2): das Seitenbild \"%3\" fehlt").arg(d.Kuerzel).arg(seite).arg(d.SeitenBilder[seite]);
        int nr = 0;
        for (const Seitenelement& e : s.elemente) {
            ++nr;
            // The lower edge is the larger of y and y + height, so an element with negative height
            // is measured from y.
            const int unten = std::max(e.y, e.y + e.hoehe);
            if (e.x < 0 || e.y < 0 || e.x + e.breite > s.breite || unten > s.hoehe)
                p << QStringLiteral("Seitenelement (%1, Nr %2): liegt nicht ganz auf der Seite").arg(s.name).arg(nr);
            else if (unten > s.hoehe - kFussfrei)
                p << QStringLiteral("Seitenelement (%1, Nr %2): liegt im untersten Zentimeter der Seite").arg(s.name).arg(nr);
        }
    }
}

}  // namespace

// Returns a reference that stays valid for the program's life; an unknown short name gets the
// shared empty list.
const QStringList& Boxnamen(const QString& kuerzel)
{
    static const QStringList leer;
    const auto it = Alle().find(kuerzel);
    return it == Alle().end() ? leer : it->second;
}

// Runs the whole check for one year; findings are appended in database order, then per form 1, 2,
// 3.
QStringList Pruefe(const QString& pfad, int jahr)
{
    QStringList p;
    // A Null reads as an empty text when a form is loaded; here it is a fault of its own: every
    // box has a kind, and a format (empty for none).
    {
        // A fixed connection name: the connection is added here and removed before the forms are
        // loaded.
        const QString name = QStringLiteral("formularpruefung");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(pfad);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            // When the file is missing or does not open, this block adds no finding; the loads
            // below then report what fails.
            if (QFileInfo(pfad).isFile() && db.open()) {
                QSqlQuery q(db);
                // IS NULL returns flags, so one row with both columns Null gives two lines,
                // FeldTyp first.
                q.prepare(QStringLiteral("SELECT FormularKuerzel, FeldName, FeldTyp IS NULL, Format IS NULL FROM Felder "
                                         "WHERE Jahr = ? AND (FeldTyp IS NULL OR Format IS NULL) ORDER BY rowid"));
                q.addBindValue(jahr);
                if (q.exec())
                    while (q.next())
                        for (const auto& [spalte, leer] : {std::pair{"FeldTyp", q.value(2).toBool()},
                                                            std::pair{"Format", q.value(3).toBool()}})
                            if (leer)
                                p << QStringLiteral("Felder (%1, \"%2\"): %3 fehlt")
                                         .arg(q.value(0).toString(), q.value(1).toString(), QLatin1String(spalte));
            }
            // The inner block ends here so that db is destroyed before removeDatabase. A
            // QSqlDatabase still alive at removal keeps the connection in use.
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    // Numbers 1, 2 and 3 are L1, L1i and L1k; each is loaded with sub form 0.
    for (long nummer = 1; nummer <= 3; ++nummer) {
        formulardb::Fehler f;
        const std::optional<FormularDefinition> d = formulardb::Lade(pfad, nummer, 0, jahr, f);
        if (!d) {
            // A form that fails to load is reported with the loader's error number and text, and
            // it gets no further checks.
            p << QStringLiteral("%1: lässt sich nicht laden: %2 - %3").arg(formularnummern::Kuerzel(nummer)).arg(f.nummer).arg(f.text);
            continue;
        }
        PruefeFormular(*d, p);
    }
    return p;
}

}  // namespace formularpruefung
