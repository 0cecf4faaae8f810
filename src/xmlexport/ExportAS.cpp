// The applications AS30, AS31 and AS32 from the boxes of the form on screen, through the
// program's own writers. Every value goes to the writer as the box holds it (AS31 and AS32
// trimmed); the writers judge them, only AS30's period is judged here.

#include "EigenerTreiber.h"
#include "Fehlerfenster.h"
#include "Formularquelle.h"
#include "XmlPruefergebnis.h"
#include "clsAS30XML.h"
#include "clsAS31XML.h"
#include "clsAS32XML.h"
#include "modXML.h"

namespace modXML {

namespace {

// The office comes from box UFA; the number joins the given first box with "UStNr" (e.g. "UStNr1"
// then "UStNr" for AS30). Both lambdas hold q by reference, so q must outlive the run.
xmlexport::EigenerTreiber Kopf(Formularquelle& q, const char* steuernummer1)
{
    xmlexport::EigenerTreiber t;
    t.Finanzamt = [&q] { return q.GetU30Value(QStringLiteral("UFA")); };
    t.Steuernummer = [&q, erster = QString::fromLatin1(steuernummer1)] {
        return q.GetU30Value(erster) + q.GetU30Value(QStringLiteral("UStNr"));
    };
    return t;
}

// The boxes of record i (1 or 2) of AS31 and AS32, trimmed: most are named with the record's
// number, some bare for record 1 and with "2" for record 2.
struct Satz {
    Formularquelle& q;
    int i;
    // Record 2 of "U31RZName" reads "U31RZName2"; Zweiter reads the bare "U31IBAN" for record 1
    // and "U31IBAN2" for record 2.
    QString Nummer(const char* name) const { return q.GetU30Value(QLatin1String(name) + QString::number(i)).trimmed(); }
    QString Zweiter(const char* name) const
    {
        return q.GetU30Value(QLatin1String(name) + (i == 1 ? QString() : QString::number(i))).trimmed();
    }
};

// A record that holds something counts: the number of declarations follows the count, which is
// also the record's number.
QString Gezaehlt(XmlSchreiberBasis& w, int& zaehler)
{
    // The counter is pre-incremented, so if record 1 is skipped, record 2 is numbered "1".
    const QString nummer = QString::number(++zaehler);
    w.ANZAHL_ERKLAERUNGEN(nummer);
    return nummer;
}

void Periode(Formularquelle& q, clsAS30XML& w)
{
    const QString monat = q.GetU30Value(QStringLiteral("U30ZeitrMonat"));
    // A six-character month box is read as month then year, e.g. "032014" gives "03" and "2014" as
    // both start and end of the period.
    if (monat.size() == 6) {
        const QString m = monat.left(2);
        const QString jahr = monat.right(4);
        // The range test compares text; the digit test rejects values such as "0a", which would
        // otherwise sort between "01" and "12".
        if (m.size() == 2 && m >= QLatin1String("01") && m <= QLatin1String("12") && m[0].isDigit() && m[1].isDigit()) {
            w.UVAZRVON_set(jahr, m);
            w.UVAZRBIS_set(jahr, m);
        } else {
            w.ErrMonatInvalid = true;
        }
        // Once the month box has six characters the quarter box is never consulted, even when the
        // month is rejected.
        return;
    }
    const QString quartal = q.GetU30Value(QStringLiteral("U30ZeitrQuartal"));
    if (quartal.size() == 8) {
        const QString jahr = quartal.right(4);
        // The first four characters go to Quartal, which returns the start and end month pair or
        // nothing; the last four are the year.
        if (const auto paar = clsAS30XML::Quartal(quartal.left(4))) {
            w.UVAZRVON_set(jahr, paar->first);
            w.UVAZRBIS_set(jahr, paar->second);
        } else {
            w.ErrVierteljahrInvalid = true;
        }
        return;
    }
    // Reached when neither box has the expected length, including when both are empty.
    w.ErrZeitraumEmpty = true;
}

}  // namespace

xmlexport::Treiberergebnis XMLExportAS30(const QString& FileName, Formularquelle& q)
{
    q.SetzeErklaerung(22);
    const auto schreiber = std::make_shared<clsAS30XML>();
    clsAS30XML& w = *schreiber;
    xmlexport::EigenerTreiber t = Kopf(q, "UStNr1");
    // Set after the submitter and before the taxpayer, because FuehreAus calls NachIdentifikation
    // between them.
    t.NachIdentifikation = [&w] { w.SatzNr(QStringLiteral("1")); };
    t.KopfUndInhalt = [&w, &q] {
        w.ANZAHL_ERKLAERUNGEN(QStringLiteral("1"));
        Periode(q, w);
        // A row of the five is sent when any of its three boxes holds non-blank text; the values
        // themselves go untrimmed.
        for (int i = 1; i <= 5; ++i) {
            const QString n = QString::number(i);
            const QString art = q.GetU30Value(QStringLiteral("U30SelbstAbg") + n);
            const QString zeit = q.GetU30Value(QStringLiteral("U30SelbstZeit") + n);
            const QString betrag = q.GetU30Value(QStringLiteral("U30SelbstBetrag") + n);
            if (!art.trimmed().isEmpty() || !zeit.trimmed().isEmpty() || !betrag.trimmed().isEmpty())
                w.AddVerrechnungsweisungen(art, betrag, zeit);
        }
    };
    t.Fenster = [](modPlausible::Fehlerfenster& f, const XmlPruefergebnis& g) { return f.executeAS30(g); };
    // The writer's shared ownership passes into FuehreAus, which keeps w alive while the lambdas
    // that reference it run.
    return xmlexport::FuehreAus(schreiber, FileName, t);
}

xmlexport::Treiberergebnis XMLExportAS31(const QString& FileName, Formularquelle& q)
{
    q.SetzeErklaerung(23);
    const auto schreiber = std::make_shared<clsAS31XML>();
    clsAS31XML& w = *schreiber;
    xmlexport::EigenerTreiber t = Kopf(q, "USNr.1");
    t.KopfUndInhalt = [&w, &q] {
        int zaehler = 0;
        for (int i = 1; i <= 2; ++i) {
            const Satz s{q, i};
            const QString betrag = s.Zweiter("U31UmbBetrag");
            const QString fa = s.Zweiter("U31UmbFa");
            // The two tax-number halves ("U31UmbStNr1a" and "U31UmbStNr1b" for record 1) are
            // joined into one number.
            const QString st1 = q.GetU30Value(QStringLiteral("U31UmbStNr%1a").arg(i)).trimmed();
            const QString st2 = q.GetU30Value(QStringLiteral("U31UmbStNr%1b").arg(i)).trimmed();
            // A record with all four boxes empty is skipped and does not advance the count.
            if (betrag.isEmpty() && fa.isEmpty() && st1.isEmpty() && st2.isEmpty())
                continue;
            w.AddErklaerungen(Gezaehlt(w, zaehler), fa, st1 + st2, betrag);
        }
    };
    t.Fenster = [](modPlausible::Fehlerfenster& f, const XmlPruefergebnis& g) { return f.executeAS31(g); };
    return xmlexport::FuehreAus(schreiber, FileName, t);
}

xmlexport::Treiberergebnis XMLExportAS32(const QString& FileName, Formularquelle& q)
{
    q.SetzeErklaerung(24);
    const auto schreiber = std::make_shared<clsAS32XML>();
    clsAS32XML& w = *schreiber;
    xmlexport::EigenerTreiber t = Kopf(q, "USNr.1");
    t.KopfUndInhalt = [&w, &q] {
        int zaehler = 0;
        for (int i = 1; i <= 2; ++i) {
            const Satz s{q, i};
            const QString unbar = s.Nummer("U31Unbar");
            // Only a recipient the user marked for one of the two payments counts.
            if (unbar != QLatin1String("X") && s.Nummer("U31Bar") != QLatin1String("X"))
                continue;
            const QString name = s.Nummer("U31RZName");
            const QString land = s.Nummer("U31RZLand");
            const QString ort = s.Nummer("U31RZOrt");
            const QString plz = s.Nummer("U31RZPLZ");
            const QString adresse = s.Nummer("U31RZStr") + s.Nummer("U31RZHN");
            const QString betrag = s.Zweiter("U31RueBetrag");
            const QString iban = s.Zweiter("U31IBAN");
            const QString bic = s.Zweiter("U31BIC");
            // A marked record with every other box empty is skipped as well.
            if (name.isEmpty() && betrag.isEmpty() && land.isEmpty() && iban.isEmpty() && bic.isEmpty() && ort.isEmpty()
                && plz.isEmpty() && adresse.isEmpty())
                continue;
            // The flag is true only for an "X" in the Unbar box, so a record marked only Bar
            // passes false.
            w.AddErklaerungen(Gezaehlt(w, zaehler), unbar == QLatin1String("X"), name, betrag, land, iban, bic, QString(),
                              ort, plz, adresse);
        }
    };
    t.Fenster = [](modPlausible::Fehlerfenster& f, const XmlPruefergebnis& g) { return f.executeAS32(g); };
    return xmlexport::FuehreAus(schreiber, FileName, t);
}

}  // namespace modXML
