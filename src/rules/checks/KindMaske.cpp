// Checks of one child: mandatory data, months of family allowance and maintenance, foreign
// maintenance, childcare and the year of birth.

#include "CheckDigits.h"
#include "CheckRoutines.h"
#include "Conversion.h"
#include "PruefHilfen.h"
#include "clsEingabefelder.h"

namespace modPlausible {

using namespace pruefen;

namespace {

// A period of months (family allowance, maintenance): both months or none, the first first.
void PruefeMonatsbereich(const vb::Variant& von, const vb::Variant& bis, const char* beideFehlen,
                         const char* reihenfolge, const QString& key)
{
    if (Leer(von) != Leer(bis))
        Melde(QString::fromUtf8(beideFehlen), key, Fehler);
    else if (!Leer(von) && Monat(von) > Monat(bis))
        Melde(QString::fromUtf8(reihenfolge), key, Fehler);
}

// A parent's insurance number that the check digit accepts.
bool SVNummerBrauchbar(const vb::Variant& sv)
{
    return !Blank(sv) && modFeldValidierung::CheckSVNummer(vb::TextOf(sv));
}

// A parent's year of birth: an empty date is day 0 (1899); a date that is none gives nothing.
std::optional<int> ElternJahr(const vb::Variant& datum)
{
    if (Blank(datum))
        return 1899;
    return Jahr(datum);
}

}  // namespace

void Check_Kind(const QString& suffix)
{
    const QString key = QStringLiteral("Kind") + suffix;
    clsEingabefelder& f = Felder();
    const int t = Steuerjahr();
    const QString eins = QStringLiteral("1");

    const vb::Variant& gebDatum = Wert(f.GebJahrKind, suffix);
    MeldePflichtfelder({{Wert(f.NameKind, suffix), "Familienname des Kindes"},
                        {Wert(f.VornameKind, suffix), "Vorname des Kindes"},
                        {Wert(f.KindVersNr, suffix), "Versicherungsnummer des Kindes"},
                        {gebDatum, "Geburtsdatum des Kindes"}},
                       key);

    const vb::Variant& fbVon = Wert(f.FBVon, suffix);
    const vb::Variant& fbBis = Wert(f.FBBis, suffix);
    const vb::Variant& alimVon = Wert(f.AlimVon, suffix);
    const vb::Variant& alimBis = Wert(f.AlimBis, suffix);
    PruefeMonatsbereich(fbVon, fbBis,
                        "Sie müssen bei der Familienbeihilfe immer ein VON und BIS Monat oder beide nicht angeben.",
                        "Es muß bei der Familienbeihilfe immer zuerst das VON Monat und dann das BIS Monat angegeben "
                        "werden.",
                        key);
    PruefeMonatsbereich(alimVon, alimBis,
                        "Sie müssen bei den Alimenten immer ein VON und BIS Monat oder beide nicht angeben.",
                        "Es muß bei den Alimenten immer zuerst das VON Monat und dann das BIS Monat angegeben werden.",
                        key);

    if (!Leer(fbVon) && !Leer(fbBis) && !Leer(alimVon) && !Leer(alimBis)) {
        const int fv = Monat(fbVon), fb = Monat(fbBis), av = Monat(alimVon), ab = Monat(alimBis);
        if ((av <= fv && fv <= ab) || (fv <= av && av <= fb))
            Melde(QStringLiteral("Die Zeitbereiche für Familienbeihilfe und Alimente dürfen sich nicht überschneiden."),
                  key, Fehler);
    }

    const vb::Variant& fbBezug = Wert(f.FBBezug, suffix);
    const vb::Variant& alimBezahlt = Wert(f.AlimBezahlt, suffix);
    const vb::Variant& unterhalt = Wert(f.CheckUnterhaltsleistg, suffix);
    if ((GleichText(fbBezug, eins) || GleichText(alimBezahlt, eins)) && GleichText(unterhalt, eins))
        Melde(QStringLiteral("Unterhaltsleistungen für im Ausland lebende Kinder können dann als außergewöhnliche "
                             "Belastung geltend gemacht werden, wenn kein Unterhaltsabsetzbetrag zusteht (also keine "
                             "echten Alimente gezahlt wurden) oder keine Familienbeihilfe für dieses Kind bezogen wird."),
              key, Fehler);

    // The child's year of birth; 0 while the birth date is missing or no date.
    const int y = Jahr(gebDatum).value_or(0);

    // Childcare: only with a birth date to measure the age by. (An empty birth date once read as
    // 30.12.1899 and so as a child far too old; the mandatory-field warning names it instead.)
    if (!Blank(Wert(f.Kinderbetreuung, suffix)) && y != 0) {
        const vb::Variant& behinderung = Wert(f.HabeKindBehinderung, suffix);
        if ((y < t - 10 && GleichZahl(behinderung, 0.0)) || (y < t - 16 && GleichZahl(behinderung, 1.0)))
            Melde(QStringLiteral("Ausgaben für Kinderbetreuung können nur geltend gemacht werden, wenn das Alter des "
                                 "Kindes unter 10 Jahren (bzw. bei Behinderung unter 16 Jahren) liegt."),
                  key, Warnung);
    }

    if (y > t + 1) {
        Melde(QStringLiteral("Geburtsjahr des Kindes kann nicht in der Zukunft liegen."), key, Fehler);
    } else if (y != 0) {
        if (SVNummerBrauchbar(f.SVNr) || SVNummerBrauchbar(f.SVNrEheg)) {
            const std::optional<int> p1 = ElternJahr(f.MandantGebDatum2);
            const std::optional<int> p2 = ElternJahr(f.PartnerGebDatum2);
            if (p1 && p2 && !(y < *p1 || y < *p2) && (y - 15 < *p1 || y - 15 < *p2))
                Melde(QStringLiteral("Sie haben ein unplausibles Geburtsjahr eingegeben. Überprüfen Sie bitte nochmals "
                                     "diese Angabe sowie gegebenenfalls die Angaben beim Geburtsdatum von Ihnen und Ihrem "
                                     "Partner."),
                      key, Hinweis);
        }
        // Tested for every child with a birth date: a valid insurance number of a parent once
        // skipped it.
        if (y <= t - 26 && !GleichText(fbBezug, QStringLiteral("0")))
            Melde(QStringLiteral("Für Kinder ab dem 27.Lebenjahr kann nur mehr in besonderen Fällen Familienbeihilfe "
                                 "bezogen werden."),
                  key, Warnung);
    }

    if (!GleichText(unterhalt, eins) && !GleichText(fbBezug, eins) && !GleichText(alimBezahlt, eins) && y != 0
        && y >= t - 26)
        Melde(QStringLiteral("Lt. Ihren Angaben wurde für dieses Kind keine Familienbeihilfe bezogen. Überprüfen Sie "
                             "bitte diesen Eintrag."),
              key, Warnung);

    if (GleichText(unterhalt, eins) && GleichZahl(fbBezug, 1.0))
        Melde(QStringLiteral("Sie haben bei diesem Kind angegeben, dass es in Ihrem Haus lebt und haben gleichzeitig "
                             "Angaben über Auslands-Unterhaltsleistungen für dieses Kind gemacht. Das ist nicht "
                             "zulässig. Bitte überprüfen Sie Ihre Angaben."),
              key, Warnung);
}

}  // namespace modPlausible
