// Checks of the tax numbers of the corporate and partnership returns, the spreading period of
// expenses, land in the balance sheet, non-taxable and foreign pay, the application for
// unlimited tax liability, double-taxation income, the real-estate withholding tax and the
// countries of foreign pay.

#include "CheckRoutines.h"
#include "Conversion.h"
#include "PruefHilfen.h"
#include "Rounding.h"
#include "clsEingabefelder.h"
#include "modMain.h"

namespace modPlausible {

using namespace pruefen;

// Passes the whole fields; the suffix variants below read one instance each and add the suffix to
// the mask key, so a message points at that instance.
void Check_K1AmtlAng()
{
    clsEingabefelder& f = Felder();
    PruefeFinanzamtSteuernummer(f.K1FaAdresse, f.K1Steuernummer, QStringLiteral("K1AmtlAng"));
}

void Check_PersGFA()
{
    clsEingabefelder& f = Felder();
    PruefeFinanzamtSteuernummer(f.E6FAAdresse, f.E6Steuernummer, QStringLiteral("PersGFA"));
}

void Check_E6BetLF(const QString& suffix)
{
    clsEingabefelder& f = Felder();
    PruefeFinanzamtSteuernummer(Wert(f.E6EinkuenfteLFbFA1, suffix), Wert(f.E6EinkuenfteLFbStNr1, suffix),
                                QStringLiteral("E6BetLF") + suffix);
}

void Check_E6BetSE(const QString& suffix)
{
    clsEingabefelder& f = Felder();
    PruefeFinanzamtSteuernummer(Wert(f.E6EinkuenfteSEbFA1, suffix), Wert(f.E6EinkuenfteSEbStNr1, suffix),
                                QStringLiteral("E6BetSE") + suffix);
}

void Check_E6BetGB(const QString& suffix)
{
    clsEingabefelder& f = Felder();
    PruefeFinanzamtSteuernummer(Wert(f.E6EinkuenfteGBbFA1, suffix), Wert(f.E6EinkuenfteGBbStNr1, suffix),
                                QStringLiteral("E6BetGB") + suffix);
}

void Check_E6EVVb(const QString& suffix)
{
    clsEingabefelder& f = Felder();
    PruefeFinanzamtSteuernummer(Wert(f.E6EinkuenfteVVbFA1, suffix), Wert(f.E6EinkuenfteVVbStNr1, suffix),
                                QStringLiteral("E6EVVb") + suffix);
}

void Check_VermAufw(const QString& suffix)
{
    const vb::Variant& jahre = Wert(Felder().AufwendungenVerteilungszeitraum, suffix);
    // An empty field passes. A text that is no number fails through IsNumeric instead of counting
    // 0, and a fraction such as 12,5 passes, since only the range 10 to 15 is tested.
    if (Leer(jahre))
        return;
    // The expenses are spread over 10 to 15 years (§ 28 Abs. 2 EStG 1988).
    if (!vb::IsNumeric(jahre) || Betrag(jahre) < 10 || Betrag(jahre) > 15)
        Melde(QStringLiteral("Der Verteilungszeitraum muß mindestens 10, maximal 15 Jahre betragen."),
              QStringLiteral("VermAufw") + suffix, Fehler);
}

void Check_K1BilPos()
{
    // Betrag counts empty and non-numeric text as 0, so only a number below zero reports; the same
    // holds for each instance in Check_BilPost.
    if (Betrag(Felder().K1KZ9310) < 0.0)
        Melde(QStringLiteral("Die K1-Kennzahl 9310 (Grund und Boden) darf keine negativen Werte enthalten."),
              QStringLiteral("K1BilPos"), Fehler);
}

void Check_BilPost(const QString& suffix)
{
    if (Betrag(Wert(Felder().KZ9310, suffix)) < 0.0)
        Melde(QStringLiteral("Die Kennzahl 9310 (Grund und Boden) darf keine negativen Werte enthalten."),
              QStringLiteral("BilPost") + suffix, Fehler);
}

void Check_LohnGehaltPe()
{
    const QString key = QStringLiteral("LohnGehaltPe");
    clsEingabefelder& f = Felder();
    // Check359 set while KZ 395 (EinkNsaOLst) is empty, 0 or no number, all of which Betrag reads
    // as 0.
    if (f.Check359 && Betrag(f.EinkNsaOLst) == 0.0)
        Melde(QStringLiteral("Die Checkbox 'darin enthalten sind ausschließlich Pensionsbezüge' darf nicht angekreuzt ")
                  + QStringLiteral("sein, wenn in der Kennzahl 395 ('nicht lohnsteuerpfl. Dienst-/Pensionsbezüge') kein "
                                   "Wert oder Null ")
                  + QStringLiteral("eingetragen ist."),
              key, Fehler);
    // Here Leer is the test, so an entered 0 in EinkNsaOLst satisfies this rule while an empty
    // field does not.
    if (Betrag(f.KZ377) != 0.0 && Leer(f.EinkNsaOLst))
        Melde(QStringLiteral("Im Feld 'Ausl. Steuer für Einkünfte gem. KZ 359' wurde ein Wert erfasst, jedoch nicht ")
                  + QStringLiteral("in der Kennzahl 359 (Feld 'nicht lohnsteuerpfl. Dienst-/Pensionsbezüge')."),
              key, Fehler);
}

void Check_UnbStpfl()
{
    const QString auslaendEK = QStringLiteral("AuslaendEK");
    const QString unbStpfl = QStringLiteral("UnbStpfl");
    clsEingabefelder& f = Felder();
    // Each rule is tested on its own, so one run can report several of these messages, under two
    // different mask keys.
    const bool antrag = f.AntragBehandlunbStpfl;
    if (antrag && f.WohnsitzAufentJa)
        Melde(QStringLiteral("Das gleichzeitige Angeben eines Wohnsitzes in Österreich und die Beantragung auf ")
                  + QStringLiteral("Behandlung als unbeschränkt Steuerpflichtige/r ist nicht möglich."),
              auslaendEK, Fehler);
    if (antrag && Leer(f.UnbStpflEK1))
        Melde(QStringLiteral("Wenn ein Antrag auf Behandlung als unbeschränkt Steuerpflichtige/r gestellt werden soll, ")
                  + QStringLiteral("muss die Höhe der Einkünfte im Ansässigkeitsstaat eingegeben werden."),
              unbStpfl, Fehler);
    // The partner's income is demanded only when the application comes with AVAB or MehrkindzuB;
    // without either, an empty UnbStpflEK2 passes.
    if (antrag && Leer(f.UnbStpflEK2) && (f.AVAB || f.MehrkindzuB))
        Melde(QStringLiteral("Wenn ein Antrag auf Behandlung als unbeschränkt Steuerpflichtige/r gestellt werden soll ")
                  + QStringLiteral("und gleichzeitig der Alleinverdienerabsetzbetrag oder der Mehrkindzuschlag beantragt "
                                   "werden, müssen ")
                  + QStringLiteral("die Einkünfte des (Ehe)Partners bekanntgegeben werden."),
              unbStpfl, Fehler);
    // The count is read once for the two following rules: a count of zero with a residence box
    // needs a count, and a positive count with either "no residence" box is refused.
    const int lohnausweise = modMain::ToIntegerOrZero(f.AuslaendEKLohnauswZahl);
    // The message needs both the count and EinkNsaOLst to read 0, and at least one of the five
    // residence boxes to be set.
    if (lohnausweise == 0 && modMain::ToIntegerOrZero(f.EinkNsaOLst) == 0
        && (f.WohnsitzAufentJaGG || f.WohnsitzAufentJaAusl || f.WohnsitzAufentJaUnido || f.WohnsitzAufentJaPens
            || f.WohnsitzAufentNeinAusl))
        Melde(QStringLiteral("Die Anzahl der Lohnausweise/Lohnbescheinigungen muss eingegeben werden."), auslaendEK,
              Fehler);
    if (lohnausweise > 0 && (f.WohnsitzAufentNeinPension || f.WohnsitzAufentNeinAG))
        Melde(QStringLiteral("Sie haben einer Wert bei der Anzahl der Lohnausweise/Lohnbescheinigungen eingegeben ")
                  + QStringLiteral("und gleichzeitig angegeben, dass Sie keinen Wohnsitz in Österreich haben und Bezieher "
                                   "einer österr. ")
                  + QStringLiteral("Pension bzw. bei einem ausländ. Arbeitgeber beschäftigt sind. Dies ist nicht "
                                   "zulässig."),
              auslaendEK, Fehler);
    // The country of residence is compared as text with "A" exactly; any other text, including an
    // empty one, passes.
    if (vb::TextOf(f.UnbStpflAnsaessig) == QStringLiteral("A"))
        Melde(QStringLiteral("Ungültige Länderkennung bei Ansässigkeitsstaat"), unbStpfl, Fehler);
}

void Check_DBAEK()
{
    const QString key = QStringLiteral("DBAEK");
    clsEingabefelder& f = Felder();
    // An amount above zero in KZ 791 needs a non-zero KZ 453; an empty or non-numeric KZ 453 reads
    // as 0 and reports.
    if (Betrag(f.KZ791) > 0.0 && Betrag(f.KZ453) == 0.0)
        Melde(QStringLiteral("Im Feld 'darin enthaltene ausl. Pensionsbez. in Höhe von [791]' wurde ein Wert erfasst, ")
                  + QStringLiteral("jedoch nicht in der Kennzahl 453 (Feld 'Einkünfte, für die gem. DBA einem anderen "
                                   "Staat das ")
                  + QStringLiteral("Besteuerungsrecht zusteht')."),
              key, Fehler);
    // Leer again: a 0 typed into KZ 775 satisfies the rule.
    if (f.SteuerentlErh && Leer(f.KZ775))
        Melde(QStringLiteral("Sie haben angegeben, dass Sie eine Entlastung von der Auslandssteuer durch die ausl. ")
                  + QStringLiteral("Steuerverwaltung erhalten haben, es wurde jedoch kein Betrag in der Kennzahl 775 "
                                   "eingetragen."),
              key, Fehler);
}

void Check_EKprivGStV()
{
    clsEingabefelder& f = Felder();
    // The real-estate withholding tax is 25 % of the flat-rate income of the sale (§ 30a EStG 1988).
    const double grenze = modMaske::Runden((Betrag(f.KZ572) + Betrag(f.KZ573)) * 25 / 100, 2);
    // The limit is a quarter of KZ 572 plus KZ 573: 10.000 and 2.000 give 3.000, so a KZ 576 of
    // 3.000,01 warns and 3.000 does not.
    if (Betrag(f.KZ576) > grenze)
        Melde(QStringLiteral("Die angegebene ImmoESt ist höher als 25% der pauschal ermittelten Einkünfte aus ")
                  + QStringLiteral("privaten Grundstücksveräußerungen. Überprüfen Sie Ihre Eingaben nochmals."),
              QStringLiteral("EKprivGStV"), Warnung);
}

void Check_Arbeitsgeber_2()
{
    clsEingabefelder& f = Felder();
    // At most two countries of foreign pay; each instance with a third one is reported.
    QString erstes;
    QString zweites;
    // Mask keys are visited in the order GetMaskKeys gives. The first two distinct non-empty
    // countries are kept, repeats of them and empty instances are skipped, and every other
    // instance is reported on its own key. With DE, IT, DE, CH, CH both CH instances are reported,
    // because the third country is never stored.
    for (const QString& k : f.Land_BezugAusland.GetMaskKeys().Items()) {
        const QString land = vb::TextOf(Wert(f.Land_BezugAusland, k));
        if (land.isEmpty() || land == erstes || land == zweites)
            continue;
        if (erstes.isEmpty())
            erstes = land;
        else if (zweites.isEmpty())
            zweites = land;
        else
            Melde(QStringLiteral("Es dürfen nur 2 verschiedene Länder bei \"Auslandsbezüge/Lohnzettelart 24\" eingegeben "
                                 "werden."),
                  QStringLiteral("Arbeitsgeber") + k, Fehler);
    }
}

}  // namespace modPlausible
