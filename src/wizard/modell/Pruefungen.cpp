// The question texts, the checks of the answers, the credit boxes and the wage-slip list.

#include "AssistentModell.h"
#include "Instanzen.h"
#include "Zahltext.h"

#include "Betragsregel.h"
#include "Conversion.h"
#include "Format.h"
#include "Prompt.h"
#include "clsEingabefelder.h"
#include "modKonstante.h"
#include "modMain.h"
#include "modMandant.h"

namespace assistent {

namespace {

// The checks of a page, in order. W: a whole number; N: a number; anteil: a share of at most
// 100 %; kaufdatum, preis: of purchase k, only while its boxes show; kirche: the ceiling of the
// church contributions.
struct Pruefregel {
    // seite is the page index the rule belongs to; PruefeSeite runs only the rules whose seite
    // equals the page asked for.
    int seite;
    const char* art;
    const char* box;
    // The purchase number 1 to 3 for the rules of page 6, used in their messages; 0 for every
    // other rule.
    int kauf = 0;
};

// The list is built once, on the first call, and the same vector is returned afterwards. The order
// matters because PruefeSeite stops at the first failing rule. For a share box the W rule comes
// before the anteil rule, so the share has already been set to "0" when empty and accepted as a
// whole number before it is compared with 100.
const std::vector<Pruefregel>& Pruefregeln()
{
    static const std::vector<Pruefregel> regeln = [] {
        std::vector<Pruefregel> r = {
            {0, "W", "txtPersKindAnz"}, {0, "W", "txtPersFamBeihilfe"}, {0, "W", "txtPersAlimente"},
            {2, "W", "txtKZ916"},
            {3, "W", "txtArbLosTage"}, {3, "N", "txtArbLosHoehe"}, {3, "W", "txtWaffenuebTage"}, {3, "N", "txtWaffenuebHoehe"},
            {4, "W", "txtWerbPrivatKM"}, {4, "N", "txtWerbReisek"}, {4, "W", "txtWerbReisekAnteil"}, {4, "anteil", "txtWerbReisekAnteil"},
        };
        // Adds three rules for an amount box and its share box: N on the amount, then W and anteil
        // on the share. For example, ausgabe(5, "txtWerbTel", "txtWerbTelAnteil") adds these three
        // checks to page 5.
        const auto ausgabe = [&r](int seite, const char* betrag, const char* anteil) {
            r.push_back({seite, "N", betrag});
            r.push_back({seite, "W", anteil});
            r.push_back({seite, "anteil", anteil});
        };
        ausgabe(5, "txtWerbTel", "txtWerbTelAnteil");
        ausgabe(5, "txtWerbInternet", "txtWerbInternetAnteil");
        static const char* const kauf[3][4] = {
            {"txtWerbKauf1Ab", "txtWerbKauf1Preis", "txtWerbKauf1Verw", "txtWerbKauf1Anteil"},
            {"txtWerbKauf2Ab", "txtWerbKauf2Preis", "txtWerbKauf2Verw", "txtWerbKauf2Anteil"},
            {"txtWerbKauf3Ab", "txtWerbKauf3Preis", "txtWerbKauf3Verw", "txtWerbKauf3Anteil"},
        };
        // For k = 2 the boxes are the txtWerbKauf2 ones, and each rule carries 2, so the messages
        // say "2. Kauf". The preis rule follows the N rule on the same box, so the price text has
        // been normalised before the minimum is checked.
        for (int k = 1; k <= 3; ++k) {
            const auto& b = kauf[k - 1];
            r.push_back({6, "kaufdatum", b[0], k});
            r.push_back({6, "W", b[0], k});
            r.push_back({6, "N", b[1], k});
            r.push_back({6, "W", b[2], k});
            r.push_back({6, "W", b[3], k});
            r.push_back({6, "anteil", b[3], k});
            r.push_back({6, "preis", b[1], k});
        }
        ausgabe(7, "txtWerbGeringw", "txtWerbGeringwAnteil");
        ausgabe(7, "txtWerbFachlit", "txtWerbFachlitAnteil");
        ausgabe(8, "txtWerbBueromat", "txtWerbBueromatAnteil");
        ausgabe(8, "txtWerbFortb", "txtWerbFortbAnteil");
        // The kirche rule follows the N rule on txtSonderKirche, so the ceiling is compared with
        // an amount that has already been accepted and rewritten.
        r.insert(r.end(), {{9, "N", "txtSonderKirche"}, {9, "N", "txtSonderSteuer"}, {9, "kirche", "txtSonderKirche"},
                           {10, "N", "txtSonderVersPraemie"}, {10, "N", "txtSonderFreiw"}, {10, "N", "txtSonderVersZeit"},
                           {11, "N", "txtSonderGenossHoehe"}, {11, "N", "txtSonderGenossKreditHoehe"},
                           {12, "N", "txtSonderHausHoehe"}, {12, "N", "txtSonderHausKreditHoehe"},
                           {13, "N", "txtSonderFensterHoehe"}, {13, "N", "txtSonderFensterKreditHoehe"},
                           {14, "N", "txtSonderHeizHoehe"}, {14, "N", "txtSonderHeizKreditHoehe"},
                           {15, "N", "txtSonderTuerHoehe"}, {15, "N", "txtSonderTuerKreditHoehe"},
                           {16, "N", "txtSonderIsoHoehe"}, {16, "N", "txtSonderIsoKreditHoehe"},
                           {17, "N", "txtAussergew"}});
        return r;
    }();
    return regeln;
}

// Wraps a text in a vb::Variant for the vb and modMain conversion helpers.
vb::Variant V(const QString& text)
{
    return vb::Variant(text);
}

}  // namespace

// The married question carries the tax year twice, so it is built here in code. Every other row of
// fragetexte.tsv has one year between its two texts; for year Y the caption becomes vor + Y +
// nach.
void AssistentModell::SetzeFragetexte()
{
    const QString jahr = QString::number(modKonstante::SteuerJahr());
    E(QStringLiteral("lblPersHeirat")).beschriftung = QStringLiteral("Waren Sie ") + jahr
                                                       + QStringLiteral(" mind. 6 Monate verheiratet oder hatten Sie ") + jahr
                                                       + QStringLiteral(" mind. 6 Monate einen Lebensgefährten/eine Lebengefährtin mit Kind?");
    for (const Fragetext& f : LadeFragetexte())
        E(f.name).beschriftung = f.vor + jahr + f.nach;
}

// Always returns false, so a check can end with "return Meldung(...)". fokus_ records the box the
// window should focus after the message.
bool AssistentModell::Meldung(const QString& text, const QString& fokus)
{
    vb::MsgBox(text, prompt::vbOKOnly | prompt::vbInformation, modMandant::ProgrammTitel());
    fokus_ = fokus;
    return false;
}

// A disabled box passes unchecked. An empty box becomes "0", so later rules and the stored data
// read zero. With komma set, the text is read as an amount; without it, a whole number is
// required.
bool AssistentModell::NumericTextBoxCheck(const QString& name, bool komma)
{
    Steuerelement& s = E(name);
    if (!s.aktiviert)
        return true;
    if (s.text.isEmpty())
        s.text = QStringLiteral("0");
    if (komma) {
        // An amount as the amount box of the mask takes it: the wizard writes what the masks write.
        const betrag::Lesung l = betrag::Lies(s.text);
        if (l.ok()) {
            s.text = betrag::Speichertext(s.text, l);
            return true;
        }
        // An amount that is too large gets its own message; every other read error counts as not a
        // number.
        if (l.fehler == betrag::Fehler::ZuGross)
            return Meldung(QStringLiteral("Der Betrag ist zu groß: Ein Formular nimmt höchstens 9.999.999.999.999,99 auf."),
                           name);
        return Meldung(QStringLiteral("Sie müssen in diesem Feld eine Zahl eingeben."), name);
    }
    // "12" passes. "12,5" is numeric but contains a comma, so it passes only through the decimal
    // exception below. "abc" fails.
    const bool zahl = vb::IsNumeric(V(s.text));
    if (zahl && !s.text.contains(QLatin1Char(',')))
        return true;
    // A share the client holds with decimals (33,33 %, which its mask takes) and the user left as
    // loaded: the wizard writes it nowhere, and refusing it would leave the wizard unfinishable on
    // that client.
    if (zahl && NachkommaWieGeladen(name))
        return true;
    return Meldung(QStringLiteral("Sie müssen in diesem Feld eine Ganzzahl eingeben."), name);
}

// True only when the box is mapped in zahlFelder_ to a field whose mask takes decimals (type 5 or
// 15) and the box has not been changed since loading.
bool AssistentModell::NachkommaWieGeladen(const QString& box) const
{
    const auto feld = zahlFelder_.constFind(box);
    return feld != zahlFelder_.constEnd() && NimmtNachkomma(*feld) && !Geaendert({box});
}

// Dispatches on the rule kind. An unknown kind passes.
bool AssistentModell::Regel(const QString& art, const QString& name, int kauf)
{
    if (art == QLatin1String("W"))
        return NumericTextBoxCheck(name, false);
    if (art == QLatin1String("N"))
        return NumericTextBoxCheck(name, true);
    Steuerelement& s = E(name);
    if (art == QLatin1String("anteil")) {
        // The focus stays where it was.
        if (modMain::ToIntegerOrZero(V(s.text)) > 100) {
            // The previous anteil rule on the same box has already made the text a whole number,
            // so the comparison reads the user's value. Copying fokus_ keeps the focus target as
            // it was.
            const QString fokus = fokus_;
            Meldung(QStringLiteral("Der Anteil darf maximal 100 % betragen."), fokus);
            return false;
        }
        return true;
    }
    // A hidden purchase box is skipped. A valid date is rewritten in the short date format, so the
    // text is stored in one form whatever the user typed.
    if (art == QLatin1String("kaufdatum")) {
        if (!s.sichtbar)
            return true;
        if (!vb::IsDate(V(s.text)))
            return Meldung(QStringLiteral("Der Beginn der Produktverwendung beim %1. Kauf muss ein Datum sein.").arg(kauf), name);
        s.text = vb::Format(vb::CDate(V(s.text)), u"Short Date");
        return true;
    }
    // For a visible purchase, "399,99" fails and "400" passes.
    if (art == QLatin1String("preis")) {
        if (s.sichtbar && modMain::ToDoubleOrZero(V(s.text)) < 400)
            return Meldung(QStringLiteral("Der Kaufpreis des %1. Kaufs muss mind. 400 EUR betragen.").arg(kauf), name);
        return true;
    }
    if (art == QLatin1String("kirche")) {
        // The ceiling is read from the parameter at every check. Because the test is strictly
        // greater, an amount equal to the ceiling passes.
        const double decke = modMain::ToDoubleOrZero(modKonstante::GetParameterValue(QStringLiteral("P_SoAKircheFB"), std::nullopt, false));
        if (s.sichtbar && modMain::ToDoubleOrZero(V(s.text)) > decke)
            return Meldung(QStringLiteral("Es dürfen maximal ") + vb::NumberText(decke)
                               + QStringLiteral(" EUR der Kirchenbeiträge geltend gemacht werden."),
                           name);
        return true;
    }
    return true;
}

bool AssistentModell::PruefeEingaben()
{
    return PruefeSeite(seite_);
}

// Runs the page's rules in table order and stops at the first failure, so only one message appears
// and fokus_ names that box. A page without rules, such as page 1, passes.
bool AssistentModell::PruefeSeite(int seite)
{
    for (const Pruefregel& r : Pruefregeln())
        if (r.seite == seite && !Regel(QString::fromLatin1(r.art), QString::fromLatin1(r.box), r.kauf))
            return false;
    return true;
}

// Runs only on page 1. Disabling a credit box also unticks it, so a credit no longer open to the
// answers is not kept. With a family allowance count of 2 and the answers "not married" and
// "children yes", AE is enabled and Sonder is disabled and unticked.
void AssistentModell::SetzeAbsetzbetraege()
{
    if (seite_ != 1)
        return;
    const auto setze = [this](const char* name, bool an) {
        Steuerelement& s = E(QString::fromLatin1(name));
        s.aktiviert = an;
        if (!an)
            SetzeCheck(s.name, 0);
    };
    // Read from the page 0 text box, which its W rule has already set to a whole number or "0".
    const double beihilfe = modMain::ToDoubleOrZero(V(T(QStringLiteral("txtPersFamBeihilfe"))));
    setze("chkAbsetzAV", Gewaehlt(QStringLiteral("optPersHeiratJa"))
                             && (Gewaehlt(QStringLiteral("optPersEinkJa")) || Gewaehlt(QStringLiteral("optPersEinkNein"))));
    setze("chkAbsetzAE", Gewaehlt(QStringLiteral("optPersHeiratNein")) && Gewaehlt(QStringLiteral("optPersKindJa")) && beihilfe >= 1);
    setze("chkAbsetzSonder", beihilfe >= 3);
}

// Returns every commute answer to its start: both "Nein" options selected, all distance boxes
// unticked, no job group chosen and an empty KZ916.
void AssistentModell::PendlerZuruecksetzen()
{
    Waehle(QStringLiteral("optEinkPendlerNein"));
    Waehle(QStringLiteral("optEinkOeffentlNein"));
    for (const char* c : {"chkEink2KM", "chkEink20KM", "chkEink40KM", "chkEink60KM"})
        SetzeCheck(QString::fromLatin1(c), 0);
    SetzeListenPosition(QStringLiteral("cboEinkBerufGr"), -1);
    SetzeText(QStringLiteral("cboEinkBerufGr"), QString());
    SetzeText(QStringLiteral("txtKZ916"), QString());
}

void AssistentModell::cboEinkLohnz_Click()
{
    const QString liste = QStringLiteral("cboEinkLohnz");
    // Position 0 and -1 (nothing chosen) leave the answers untouched.
    if (S(liste).position <= 0)
        return;
    auto& f = modDaten::AktuelleEingabefelder();
    if (f.EinkNsaAg.Count() == 0)
        return;
    // The answers of the slip chosen before must not stay behind: a commute or a group that this
    // slip does not have would otherwise be written into it.
    PendlerZuruecksetzen();
    Waehle(QStringLiteral("optEinkJa"));
    // The item data at the chosen position is the slip's suffix, the key used to read each of that
    // slip's repeatable fields.
    const QString key = S(liste).daten.value(S(liste).position);
    if (vb::IsTicked(Wert(f.HabeWBK, key)))
        Waehle(QStringLiteral("optEinkPendlerJa"));
    if (vb::IsTicked(Wert(f.Massenverkehrsmittel, key)))
        Waehle(QStringLiteral("optEinkOeffentlJa"));
    // Only the ticked bands are set; the others stay unticked from the reset above.
    const std::pair<const WWCol*, const char*> baender[] = {
        {&f.Entfernung2, "chkEink2KM"}, {&f.Entfernung20, "chkEink20KM"}, {&f.Entfernung40, "chkEink40KM"}, {&f.Entfernung60, "chkEink60KM"}};
    for (const auto& [feld, box] : baender)
        if (vb::IsTicked(Wert(*feld, key)))
            SetzeCheck(QString::fromLatin1(box), 1);
    SetzeListenText(QStringLiteral("cboEinkBerufGr"), vb::TextOf(Wert(f.wpbbberufsgruppe, key)));
    SetzeZahl(QStringLiteral("txtKZ916"), QStringLiteral("KZ916"), Wert(f.KZ916, key));
    // Stores the state of the slip answers as they have just been loaded.
    MerkeStand(LohnzettelAntworten());
}

}  // namespace assistent
