// The payment allocation U31 from the boxes of the form on screen, through the program's own
// writer, and the two warnings its menu command gives before the file is chosen. Every box goes
// to the writer as the window shows it; only the period's names are read here.

#include "ByName.h"
#include "EigenerTreiber.h"
#include "Exportlauf.h"
#include "Fehlerfenster.h"
#include "Formularquelle.h"
#include "Prompt.h"
#include "WWCol.h"
#include "clsU31XML.h"
#include "modDaten.h"
#include "modFormeln.h"
#include "modMandant.h"

namespace modXML {

namespace {

// The form prints seven allocation lines; the file carries what the form prints.
constexpr int kZeilen = 7;

// The referred period from the month name or, without one, the quarter; without either the
// writer gets no period and the flag that makes it an error.
void Periode(Formularquelle& q, clsU31XML& w)
{
    const QString jahr = QStringLiteral("U31Jahr");
    const QString monat = q.GetU30Value(QStringLiteral("U30ZeitrMonat"));
    if (!monat.isEmpty()) {
        const int m = modFormeln::MonthNameToInt(monat);
        if (m < 1) {
            w.ErrMonatInvalid = true;
            return;
        }
        w.UVAZRVON_set(q.GetU30Value(jahr), QString::number(m));
        w.UVAZRBIS_set(q.GetU30Value(jahr), QString::number(m));
        return;
    }
    const QString quartal = q.GetU30Value(QStringLiteral("U30ZeitrQuartal"));
    if (quartal.isEmpty()) {
        w.ErrZeitraumEmpty = true;
        return;
    }
    // An unknown quarter leaves both months empty: the writer reports the months as well.
    const QString erster = modFormeln::QuarterFirstMonth(quartal);
    if (erster.isEmpty())
        w.ErrVierteljahrInvalid = true;
    w.UVAZRVON_set(q.GetU30Value(jahr), erster);
    w.UVAZRBIS_set(q.GetU30Value(jahr), modFormeln::QuarterLastMonth(quartal));
}

void Zeilen(Formularquelle& q, clsU31XML& w)
{
    for (int n = 1; n <= kZeilen; ++n) {
        const QString abg = QStringLiteral("U30SelbstAbg") + QString::number(n);
        const QString zeit = QStringLiteral("U30SelbstZeit") + QString::number(n);
        const QString betrag = QStringLiteral("U30SelbstBetrag") + QString::number(n);
        if (XmlSchreiberBasis::Trim(q.GetU30Value(abg) + q.GetU30Value(zeit) + q.GetU30Value(betrag)).isEmpty())
            continue;
        // The texts as the boxes show them, blanks and all: the writer judges them.
        w.AddVerrechnungsweisungen(q.GetU30Value(abg), q.GetU30Value(betrag), q.GetU30Value(zeit));
    }
}

// The allocation lines the client holds, whatever the form prints of them.
int AnzahlAbgabenarten()
{
    byname::ByNameObject* ef = modDaten::Eingabefelder;
    if (!ef)
        return 0;
    const vb::Variant o = ef->GetByName(QStringLiteral("U30SelbstAbg"), {});
    const auto* feld = dynamic_cast<const WWCol*>(o.objectValue());
    return feld ? feld->Count() : 0;
}

}  // namespace

xmlexport::Treiberergebnis XMLExportU31(const QString& FileName, Formularquelle& q)
{
    q.SetzeErklaerung(21);
    const auto schreiber = std::make_shared<clsU31XML>();
    clsU31XML& w = *schreiber;
    xmlexport::EigenerTreiber t;
    t.SteuerpflichtigerZuerst = true;
    t.Finanzamt = [&q] { return q.GetU30Value(QStringLiteral("UFA")); };
    t.Steuernummer = [&q] { return q.GetU30Value(QStringLiteral("UStNr")); };
    t.KopfUndInhalt = [&w, &q] {
        Periode(q, w);
        w.SatzNr(QStringLiteral("1"));
        w.ANZAHL_ERKLAERUNGEN(QStringLiteral("1"));
        w.PAKET_NR(QStringLiteral("1"));
        Zeilen(q, w);
    };
    t.Fenster = [](modPlausible::Fehlerfenster& f, const XmlPruefergebnis& g) { return f.ExecuteU31(g); };
    return xmlexport::FuehreAus(schreiber, FileName, t);
}

bool U31Vorwarnungen(Formularquelle& q)
{
    q.SetzeErklaerung(21);
    if (AnzahlAbgabenarten() > kZeilen
        && prompt::Current().MsgBox(
               QStringLiteral("Mehr als 7 Abgabenarten wurden angelegt. Nur die am Formular angedruckten Daten ")
                   + QStringLiteral("(ausgenommen Summe) werden in der FinanzOnline Datei verarbeitet.")
                   + QStringLiteral("\r\n\r\n")
                   + QStringLiteral("Wollen Sie trotzdem die FinanzOnline Datei zum U31 erstellen?"),
               prompt::vbYesNo | prompt::vbQuestion, modMandant::ProgrammTitel())
               != prompt::vbYes)
        return false;
    if (!XmlSchreiberBasis::Trim(q.GetU30Value(QStringLiteral("U30Umbuchung"))).isEmpty()
        || !XmlSchreiberBasis::Trim(q.GetU30Value(QStringLiteral("U30Rueckzahlung"))).isEmpty())
        prompt::Current().MsgBox(
            QStringLiteral("Anzeige auf Verwendung eines Guthabens können aufgrund der Spezifikation von FinanzOnline ")
                + QStringLiteral("nicht übermittelt werden."),
            prompt::vbOKOnly | prompt::vbInformation, modMandant::ProgrammTitel());
    return true;
}

}  // namespace modXML
