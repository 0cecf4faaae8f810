// The employee assessment L1 through the program's own writer: the main form's boxes as the
// window shows them, the professional groups, the children of the L1k pages and the annex L1i
// from its content. The values pass as the boxes hold them; the writer judges them. Which box
// sets which element is the table data/xmlexport/L1Kaesten.tsv.

#include "EigenerTreiber.h"
#include "Exportlauf.h"
#include "Fehlerfenster.h"
#include "Formularquelle.h"
#include "Prompt.h"
#include "SchreiberTabellen.h"
#include "clsL1XML.h"
#include "clsTaxFormsContent.h"
#include "clsTaxFromMultiple.h"
#include "frmL1XMLStnr.h"
#include "modDaten.h"
#include "modMandant.h"
#include "modXML.h"

namespace modXML {

namespace {

using l1::Eig;

// Key of the empty page the window keeps for a new child; Kinder compares it ignoring case, so
// "Generic" is skipped as well.
const QString kVorlage = QStringLiteral("generic");

// Fills at most two professional groups. When the allowance count is above 2, only TooManyWKBerufe
// is set and no group is written at all, not even the first two. For g = 1 and 2 the boxes
// Berufsgruppe1… and Berufsgruppe2… are read.
void Berufsgruppen(clsL1XML& w, Formularquelle& q, int anzahl)
{
    if (anzahl > 2) {
        w.TooManyWKBerufe = true;
        return;
    }
    for (int g = 1; g <= 2; ++g) {
        const QString n = QString::number(g);
        const QString stamm = QStringLiteral("Berufsgruppe") + n;
        const QString zeitraum = q.GetU30Value(stamm + QStringLiteral("Zeitraum")) + QStringLiteral(" - ")
                                 + q.GetU30Value(stamm + QStringLiteral("ZeitraumBis"));
        // With both period boxes empty the joined text is exactly " - ", and the whole group is
        // skipped, including its code and refund. A group with only one date filled still goes
        // out.
        if (zeitraum == QLatin1String(" - "))
            continue;
        // Group 1 sets WKBERUF1, KZ437 and period 1; group 2 sets WKBERUF2, KZ438 and period 2.
        w.Setze(g == 1 ? Eig::WKBERUF1 : Eig::WKBERUF2, q.GetU30Value(stamm + QStringLiteral("KB")));
        // The group F names its period with a text behind it; only the dates count.
        const bool f = q.GetU30Value(stamm + QStringLiteral("KB")).trimmed() == QLatin1String("F");
        // For group F, only the first 15 characters of the joined period text are kept; anything
        // after them is dropped.
        const QString periode = f ? zeitraum.left(15) : zeitraum;
        if (g == 1)
            w.WkZeitraum1_Set(periode);
        else
            w.WkZeitraum2_Set(periode);
        w.Setze(g == 1 ? Eig::KZ437 : Eig::KZ438, q.GetU30Value(stamm + QStringLiteral("Kostenersatz")));
    }
}

// Walks the child pages of form list 3 by 1-based position. A missing list means no children.
void Kinder(clsL1XML& w, Formularquelle& q)
{
    clsTaxFormsContent& inhalt = q.Inhalt();
    clsTaxFromMultiple* liste = inhalt.ListeDerNummer(3);
    for (int e = 1; liste && e <= liste->Count(); ++e) {
        // The empty page the window offers for a new child is no child.
        if (liste->GetKeyByIndex(e).compare(kVorlage, Qt::CaseInsensitive) == 0)
            continue;
        // Each page has its own data index. A page the window shows is read from the window, so
        // seite stays null; any other page is read from its content object.
        const int idx = inhalt.GetFormDataIndex(3, e);
        const bool gezeigt = q.FormularAngezeigt(idx);
        const clsTaxFormSpecific* seite = gezeigt ? nullptr : inhalt.GetSpecificFormObject(3, e);
        auto box = [&](const char* name) { return q.GetForeignValue(gezeigt, QLatin1String(name), idx, seite); };
        using K = clsL1XML::KindAngaben;
        // A page holds one child, at position 1: its boxes in the order of the child's fields.
        // Boxes 28, 71 and 29 carry the code digit of position 1 (BerufsgruppenCodeXML: 4). The
        // state alone does not make a child.
        const std::tuple<QString K::*, const char*, bool> boxen[] = {
            {&K::FAMNAME, "NameKind1", true},
            {&K::VORNAME, "VornameKind1", true},
            {&K::VNRKIN_K, "AuBelKind1VersNr", true},
            {&K::GEBKIN_K, "AuBelKind1GebDatum", true},
            {&K::EUROKV, "ECard1", true},
            {&K::KIF220, "KinderFB1_220", true},
            {&K::KIF132, "KinderFB1_132a", true},
            {&K::KIFNHAUS, "KinderFB1_132b", true},
            {&K::ALIM_K_A, "AlimVon1", true},
            {&K::ALIM_K_E, "AlimBis1", true},
            {&K::UNTAUSL, "UHBetrag1", true},
            {&K::AUSL_K_A, "UHVon1", true},
            {&K::AUSL_K_E, "UHBis1", true},
            {&K::AUSKIB, "Kinderbetr1", true},
            {&K::KOSTRA_K, "AuBelKind1Kosten", true},
            {&K::PLZ_K, "AuBelKind1AusbortPLZ", true},
            {&K::STAAT_K, "AusbKinStaat1", false},
            {&K::KOERPER_K, "AuBelKind1Grad", true},
            {&K::DIAET_K_Z, "AuBelKind1GrundZ", true},
            {&K::DIAET_K_G, "AuBelKind1GrundG", true},
            {&K::DIAET_K_M, "AuBelKind1GrundM", true},
            {&K::FBERH_K_A, "AuBelKind1FBvon", true},
            {&K::FBERH_K_E, "AuBelKind1FBbis", true},
            {&K::PFLEGE_K, "AuBelKind1PflegeBetrag", true},
            {&K::PFLEGE_K_A, "AuBelKind1Pflegevon", true},
            {&K::PFLEGE_K_E, "AuBelKind1Pflegebis", true},
            {&K::KZ28_K, "KZ428", true},
            {&K::KZ71_K, "KZ471", true},
            {&K::KZ29_K, "KZ429", true},
            {&K::BEHINPAS_K, "AuBelKind1Passnr", true},
            {&K::NVSTAGZ, "KindAGZuschuss1", true},
            {&K::AGBEL_K, "AGBEL_K", true},
            {&K::MMBERU_K, "MMBERU_K", true},
        };
        // The || stops reading boxes at the first non-blank counting box. A page with no counting
        // box filled adds nothing to the writer.
        bool etwas = false;
        for (const auto& [feld, name, zaehlt] : boxen)
            etwas = etwas || (zaehlt && !box(name).trimmed().isEmpty());
        if (!etwas)
            continue;
        K k;
        // Every field is filled, including the state, with the untrimmed text of its box.
        for (const auto& [feld, name, zaehlt] : boxen)
            k.*feld = box(name);
        w.Add_KindWieEingegeben(k);
    }
}

}  // namespace

// Asks for the tax number first; on cancel it shows a message and returns an empty result without
// writing anything.
xmlexport::Treiberergebnis XMLExportL1(const QString& FileName, Formularquelle& q, const Exportoptionen& o)
{
    q.SetzeErklaerung(1);
    QString stNr;
    if (!frmL1XMLStnr::Execute(stNr)) {
        vb::MsgBox(QStringLiteral("Fonline-Export von L1 wurde abgebrochen."), prompt::vbOKOnly | prompt::vbInformation,
                   modMandant::ProgrammTitel());
        return {};
    }
    // The callbacks capture w, q and o by reference, so they are only valid while this function
    // runs, which is during FuehreAus.
    const auto schreiber = std::make_shared<clsL1XML>();
    clsL1XML& w = *schreiber;

    xmlexport::EigenerTreiber t;
    t.Finanzamt = [&q] { return q.GetU30Value(QStringLiteral("FaKuerzel")); };
    // The tax number is the one typed in the dialog, not a form box; it is captured by value.
    t.Steuernummer = [stNr] { return stNr; };
    // Fill order: boxes before the groups, the groups, boxes after the groups, the children, then
    // the single values, the L1i boxes and the record numbers.
    t.KopfUndInhalt = [&w, &q, &o] {
        for (const l1::Kasten& k : l1::Kaesten(l1::Teil::VorBerufsgruppen))
            w.Setze(k.Eigenschaft, q.GetU30Value(QLatin1String(k.Name)));
        // Without a count callback the count is 0, so the groups are always written.
        const int pauschalen = o.berufPauschAnz ? o.berufPauschAnz() : 0;
        Berufsgruppen(w, q, pauschalen);
        for (const l1::Kasten& k : l1::Kaesten(l1::Teil::NachBerufsgruppen))
            w.Setze(k.Eigenschaft, q.GetU30Value(QLatin1String(k.Name)));
        Kinder(w, q);
        w.INDFB(q.GetU30Value(QStringLiteral("FreibetragsbescheidNein")));
        w.KZ449(q.GetU30Value(QStringLiteral("KZ449")));
        clsTaxFormsContent& inhalt = q.Inhalt();
        // The annex L1i is always read from its content object at page 0 of form 2 (false is
        // passed), whether or not the window shows it.
        const int idx = inhalt.GetFormDataIndex(2, 0);
        const clsTaxFormSpecific* l1i = inhalt.GetSpecificFormObject(2, 0);
        for (const l1::Kasten& k : l1::Kaesten(l1::Teil::L1i))
            w.Setze(k.Eigenschaft, q.GetForeignValue(false, QLatin1String(k.Name), idx, l1i));
        // The file carries one return: record, count and package are each "1".
        w.SatzNr(QStringLiteral("1"));
        w.ANZAHL_ERKLAERUNGEN(QStringLiteral("1"));
        w.PAKET_NR(QStringLiteral("1"));
    };
    t.Fenster = [](modPlausible::Fehlerfenster& f, const XmlPruefergebnis& g) { return f.executeL1(g); };
    return xmlexport::FuehreAus(schreiber, FileName, t);
}

}  // namespace modXML
