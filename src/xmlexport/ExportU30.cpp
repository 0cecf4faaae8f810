// The VAT advance return U30 from the boxes of the form on screen, through the program's own
// writer. Every box goes to the writer as the window shows it; only the period is read here.

#include "EigenerTreiber.h"
#include "Fehlerfenster.h"
#include "Formularquelle.h"
#include "Exportlauf.h"
#include "clsU30XML.h"
#include "modKonstante.h"

namespace modXML {

namespace {

// The return is filed in the year after the tax year.
QString Jahr()
{
    return QString::number(modKonstante::SteuerJahr() + 1);
}

// Every return has a period: a missing or unknown one falls back to the whole year, with the
// flag that makes it an error.
void Periode(Formularquelle& q, clsU30XML& w)
{
    static const QStringList kMonate{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                     QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"),
                                     QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"),
                                     QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")};
    QString von = QStringLiteral("01");
    QString bis = QStringLiteral("12");
    const QString monat = q.GetU30Value(QStringLiteral("Kalendermonat"));
    if (!monat.isEmpty()) {
        if (kMonate.contains(monat))
            von = bis = monat;
        else
            w.ErrMonatInvalid = true;
    } else {
        const QString erster = q.GetU30Value(QStringLiteral("Kalendervierteljahr"));
        const QString letzter = q.GetU30Value(QStringLiteral("KalendervierteljahrBis"));
        if (!erster.isEmpty() && !letzter.isEmpty()) {
            const QString schluessel = erster + letzter;
            if (schluessel == QLatin1String("0103") || schluessel == QLatin1String("0406")
                || schluessel == QLatin1String("0709") || schluessel == QLatin1String("1012")) {
                von = schluessel.left(2);
                bis = schluessel.mid(2);
            } else {
                w.ErrVierteljahrInvalid = true;
            }
        } else {
            w.ErrZeitraumEmpty = true;
        }
    }
    w.ZRVON_set(Jahr(), von);
    w.ZRBIS_set(Jahr(), bis);
}

// The boxes in the order the driver sets them: the property and the form's box, which holds the
// assessment base for the codes of a rate ("BG").
constexpr std::pair<const char*, const char*> kBetraege[] = {
    {"KZ000", "KZ000"},   {"KZ001", "KZ001"},   {"KZ044", "KZ044"},   {"KZ087", "KZ087"},   {"KZ032", "KZ032"},
    {"KZ011", "KZ011"},   {"KZ012", "KZ012"},   {"KZ015", "KZ015"},   {"KZ016", "KZ016"},   {"KZ017", "KZ017"},
    {"KZ018", "KZ018"},   {"KZ019", "KZ019"},   {"KZ020", "KZ020"},   {"KZ021", "KZ021"},   {"KZ022", "KZ022BG"},
    {"KZ025", "KZ025BG"}, {"KZ029", "KZ029BG"}, {"KZ038", "KZ038BG"}, {"KZ048", "KZ048"},   {"KZ052", "KZ052BG"},
    {"KZ056", "KZ056"},   {"KZ057", "KZ057"},   {"KZ060", "KZ060"},   {"KZ061", "KZ061"},   {"KZ062", "KZ062"},
    {"KZ063", "KZ063"},   {"KZ064", "KZ064"},   {"KZ065", "KZ065"},   {"KZ066", "KZ066"},   {"KZ067", "KZ067"},
    {"KZ070", "KZ070"},   {"KZ071", "KZ071"},   {"KZ072", "KZ072BG"}, {"KZ073", "KZ073BG"}, {"KZ076", "KZ076"},
    {"KZ077", "KZ077"},   {"KZ082", "KZ082"},   {"KZ090", "KZ090"},
};
// Set after the header's marks.
constexpr std::pair<const char*, const char*> kNachgetragen[] = {
    {"KZ083", "KZ083"}, {"KZ037", "KZ037BG"}, {"KZ088", "KZ088BG"}, {"KZ089", "KZ089"}};

}  // namespace

xmlexport::Treiberergebnis XMLExportU30(const QString& FileName, Formularquelle& q)
{
    q.SetzeErklaerung(20);
    const auto schreiber = std::make_shared<clsU30XML>();
    clsU30XML& w = *schreiber;
    w.ExtraPruefungWeglassen = true;
    xmlexport::EigenerTreiber t;
    t.SteuerpflichtigerZuerst = true;
    t.Finanzamt = [&q] { return q.GetU30Value(QStringLiteral("FaKuerzel")); };
    t.Steuernummer = [&q] { return q.GetU30Value(QStringLiteral("SteuernummerSeite2")); };
    t.KopfUndInhalt = [&w, &q] {
        Periode(q, w);
        for (const auto& [kz, kasten] : kBetraege)
            w.KZ(QString::fromLatin1(kz), vb::Variant(q.GetU30Value(QString::fromLatin1(kasten))));
        w.VST(q.GetU30Value(QStringLiteral("KZ020Ziffer")));
        w.SatzNr(QStringLiteral("1"));
        w.ANZAHL_ERKLAERUNGEN(QStringLiteral("1"));
        w.PAKET_NR(QStringLiteral("1"));
        w.ARE(q.GetU30Value(QStringLiteral("ARE")));
        w.REPO(q.GetU30Value(QStringLiteral("REPO")));
        for (const auto& [kz, kasten] : kNachgetragen)
            w.KZ(QString::fromLatin1(kz), vb::Variant(q.GetU30Value(QString::fromLatin1(kasten))));
        // A further rate has no box in the file: the writer carries its tax into KZ090, takes
        // its base out of KZ000 and warns.
        w.ZusatzSatzProzent(vb::Variant(q.GetU30Value(QStringLiteral("ZusatzangabeProzent"))));
        w.ZusatzSatzBG(vb::Variant(q.GetU30Value(QStringLiteral("ZusatzangabeBG"))));
    };
    t.Fenster = [](modPlausible::Fehlerfenster& f, const XmlPruefergebnis& g) { return f.executeU30(g); };
    return xmlexport::FuehreAus(schreiber, FileName, t);
}

}  // namespace modXML
