// The rules of a business instance: income kind, profit method and flat rates, the code locks,
// the closing pass of the business mask and the question before receipts are thrown away.

#include "RulesFixture.h"

#include "BelegeHook.h"
#include "teile/BelegJournale.h"

using vb::Variant;

namespace {

// Key suffix of business instance 1; every field of the first business is stored under it.
const QString B1 = QStringLiteral("|1");

// The receipt journals with a few receipts of given businesses; deletions are recorded.
class Journale : public BelegJournale, public BelegeHook {
public:
    QStringList einArt, ausArt;   // the owner ("1") of each row
    QStringList geloescht;

    int EinZeilen() const override { return static_cast<int>(einArt.size()); }
    // Rows are numbered from 1, so row 1 reads the first list entry. Only the kind column answers,
    // and every other column comes back as an empty Variant.
    Variant Ein(int zeile, int spalte) const override
    {
        return spalte == BelegSpalte::EinArt ? Variant(einArt[zeile - 1]) : Variant();
    }
    int AusZeilen() const override { return static_cast<int>(ausArt.size()); }
    Variant Aus(int zeile, int spalte) const override
    {
        return spalte == BelegSpalte::AusArt ? Variant(ausArt[zeile - 1]) : Variant();
    }
    // Writing and sorting do nothing here, because the tests only read owners and watch deletions.
    void SetzeAus(int, int, const Variant&) override {}
    void SortiereNachBelegNr() override {}
    // Both journals share one removal path, which differs only in the list it removes from.
    void BelegeEinLoeschen(const QString& key) override { Loeschen(key, einArt); }
    void BelegeAusLoeschen(const QString& key) override { Loeschen(key, ausArt); }

private:
    // Takes the owner from the key, so "BelegeEin|1" gives "1", and removes every row of that
    // owner. The key is recorded only when at least one row went, so a call for a business without
    // receipts leaves geloescht unchanged.
    void Loeschen(const QString& key, QStringList& zeilen)
    {
        // The receipts live on the receipt masks of the business ("BelegeEin|1").
        if (!key.startsWith(QLatin1String("Belege")))
            return;
        const QString nummer = key.section(QLatin1Char('|'), 1, 1);
        if (zeilen.removeAll(nummer) > 0)
            geloescht.append(key);
    }
};

class BetriebTest : public RulesProgram {
protected:
    // Names business 1 so that its instance exists, then hooks the journals in both as the journal
    // source and as InstanzBelege. TearDown clears both before the member journale is destroyed
    // with the fixture.
    void SetUp() override
    {
        RulesProgram::SetUp();
        Eingabe(QStringLiteral("BetriebName"), {1}, QStringLiteral("Tischlerei"));
        modDaten::SetzeBelegJournale(&journale);
        modDaten::InstanzBelege = &journale;
    }
    void TearDown() override
    {
        modDaten::InstanzBelege = nullptr;
        modDaten::SetzeBelegJournale(nullptr);
        RulesProgram::TearDown();
    }
    // Writes the text as the instance's value under suffix s, which is business 1 unless another
    // suffix is given.
    static void Box(WWCol& f, const char* wert, const QString& s = B1)
    {
        f.SetValue(Variant(QString::fromLatin1(wert)), Variant(s));
    }
    static QString Wert(const WWCol& f, const QString& s = B1) { return vb::TextOf(modValidation::InstanzWert(f, s)); }
    // Makes the current mask look like the business mask of s, which the closing pass depends on.
    static void ZeigeBetrieb(const QString& s = B1) { modDaten::AktMaske.Name = QStringLiteral("Betrieb") + s; }
    // Reads the lock of a code for the instance from BetriebFelderAktiv; in these tests "1" is
    // open and "0" is locked.
    static QString Code(const QString& code, const QString& s = B1)
    {
        return vb::TextOf(modDaten::BetriebFelderAktiv.Item(code + s));
    }

    Journale journale;
};

// ---- profit methods and flat rates ----------------------------------------------------------

using E = clsEingabefelder;
// The eleven method and flat-rate boxes, in the same order as kBlockNamen and as the digits of
// Ausschluss::danach. Feld below looks members up by that shared index, so the three must stay
// aligned.
const std::array<WWCol E::*, 11> kBlock{&E::BetriebGewinnB41,   &E::BetriebGewinnB5,   &E::BetriebGewinnB43,
                                        &E::BetriebPauschLuF,   &E::BetriebPauschBasis, &E::BetriebPauschKSH,
                                        &E::BetriebPauschSonst, &E::BetriebPauschSport, &E::BetriebPauschDrog,
                                        &E::BetriebPauschGast,  &E::BetriebPauschHV};
const QStringList kBlockNamen{QStringLiteral("BetriebGewinnB41"),   QStringLiteral("BetriebGewinnB5"),
                              QStringLiteral("BetriebGewinnB43"),   QStringLiteral("BetriebPauschLuF"),
                              QStringLiteral("BetriebPauschBasis"), QStringLiteral("BetriebPauschKSH"),
                              QStringLiteral("BetriebPauschSonst"), QStringLiteral("BetriebPauschSport"),
                              QStringLiteral("BetriebPauschDrog"),  QStringLiteral("BetriebPauschGast"),
                              QStringLiteral("BetriebPauschHV")};

struct Ausschluss {
    const char* ausloeser;
    const char* danach;   // B41 B5 B43 LuF Basis KSH Sonst Sport Drog Gast HV, "1" kept, "0" cleared
};

class BetriebAusschluss : public BetriebTest, public ::testing::WithParamInterface<Ausschluss> {};

// Ticks all eleven boxes, validates the trigger and writes one digit per box. Example:
// BetriebGewinnB5 leaves "01010000000", so B5 and LuF stay ticked and the other nine are cleared.
TEST_P(BetriebAusschluss, EachBoxClearsTheBoxesItExcludes)
{
    for (WWCol E::*f : kBlock)
        Box(Ef().*f, "1");
    modValidation::ValidateField(QString::fromLatin1(GetParam().ausloeser) + B1);
    QString danach;
    for (WWCol E::*f : kBlock)
        danach += Wert(Ef().*f) == QLatin1String("1") ? QLatin1Char('1') : QLatin1Char('0');
    EXPECT_EQ(danach, QString::fromLatin1(GetParam().danach)) << GetParam().ausloeser;
}

// LuF keeps B5 and every flat rate and clears only B41 and B43. Sport keeps itself, LuF, Drog,
// Gast and HV. B41 clears all the others.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, BetriebAusschluss,
    ::testing::Values(Ausschluss{"BetriebGewinnB41", "10000000000"}, Ausschluss{"BetriebGewinnB5", "01010000000"},
                      Ausschluss{"BetriebGewinnB43", "00100000000"}, Ausschluss{"BetriebPauschLuF", "01011111111"},
                      Ausschluss{"BetriebPauschBasis", "00011000000"}, Ausschluss{"BetriebPauschKSH", "00010100000"},
                      Ausschluss{"BetriebPauschSonst", "00010010000"}, Ausschluss{"BetriebPauschSport", "00010001111"},
                      Ausschluss{"BetriebPauschDrog", "00010000100"}, Ausschluss{"BetriebPauschGast", "00010000010"},
                      Ausschluss{"BetriebPauschHV", "00010000001"}));

// Validating B41 with the value "0" still clears B43, and the state of KZ9247 for business 1
// becomes "1".
TEST_F(BetriebTest, UntickingAMethodClearsTheOthersAsTickingDoes)
{
    Box(Ef().BetriebGewinnB43, "1");
    Box(Ef().BetriebGewinnB41, "0");
    modValidation::ValidateField(QStringLiteral("BetriebGewinnB41|1"));
    EXPECT_EQ(Wert(Ef().BetriebGewinnB43), QStringLiteral("0"));
    EXPECT_EQ(Zustand(QStringLiteral("KZ9247|1")), QStringLiteral("1"));
}

// LuF is validated twice. While no B41 is ticked, WJ_A keeps its date. Once B41 is ticked, WJ_A is
// emptied and WJ_A and WJ_E get the state "0".
TEST_F(BetriebTest, TheFlatRateOfAgricultureEmptiesTheFinancialYearOnlyAfterABalanceSheet)
{
    Box(Ef().WJ_A, "01.07.2013");
    Box(Ef().BetriebPauschLuF, "1");
    modValidation::ValidateField(QStringLiteral("BetriebPauschLuF|1"));
    EXPECT_EQ(Wert(Ef().WJ_A), QStringLiteral("01.07.2013"));
    EXPECT_EQ(Zustand(QStringLiteral("KZ9247|1")), QStringLiteral("0"));

    Box(Ef().BetriebGewinnB41, "1");
    modValidation::ValidateField(QStringLiteral("BetriebPauschLuF|1"));
    EXPECT_EQ(Wert(Ef().WJ_A), QString());
    EXPECT_EQ(Zustand(QStringLiteral("WJ_A|1")), QStringLiteral("0"));
    EXPECT_EQ(Zustand(QStringLiteral("WJ_E|1")), QStringLiteral("0"));
}

// ---- code locks ----------------------------------------------------------------------------

TEST_F(BetriebTest, TheBaseFlatRateLocksAndEmptiesTheCodesItCovers)
{
    // Every code starts open, so the result shows exactly which ones the locks close: with mode
    // "0", only the five in offen stay "1".
    for (const QString& code : modValidation::BetriebsCodes())
        modDaten::BetriebFelderAktiv.SetItem(code + B1, Variant(QStringLiteral("1")));
    Box(Ef().KZ9130, "500");
    Box(Ef().KZ9100, "700");
    modValidation::BetriebsEinAusgabenLock(B1, QStringLiteral("0"));
    modValidation::BasisPauschalierungLock(B1, QStringLiteral("0"));
    const QStringList offen{QStringLiteral("KZ9100"), QStringLiteral("KZ9110"), QStringLiteral("KZ9120"),
                            QStringLiteral("KZ9225"), QStringLiteral("KZ9230")};
    for (const QString& code : modValidation::BetriebsCodes())
        EXPECT_EQ(Code(code), offen.contains(code) ? QStringLiteral("1") : QStringLiteral("0")) << code.toStdString();
    // A closed code loses its amount, so 500 becomes "0", while the open KZ9100 keeps its 700.
    EXPECT_EQ(Wert(Ef().KZ9130), QStringLiteral("0"));
    EXPECT_EQ(Wert(Ef().KZ9100), QStringLiteral("700"));
    // Codes outside the flat rate keep their amounts.
    EXPECT_EQ(modValidation::InstanzWert(Ef().KZ9040, B1).isEmpty(), true);
}

// An empty mode and "2" both leave KZ9040 as it was, and each writes one warning, in call order.
TEST_F(BetriebTest, ALockModeOtherThanZeroOrOneOnlyWarns)
{
    modDaten::BetriebFelderAktiv.SetItem(QStringLiteral("KZ9040|1"), Variant(QStringLiteral("1")));
    modValidation::BetriebsEinAusgabenLock(B1, QString());
    modValidation::BasisPauschalierungLock(B1, QStringLiteral("2"));
    EXPECT_EQ(Code(QStringLiteral("KZ9040")), QStringLiteral("1"));
    EXPECT_EQ(LogZeilen(), (QStringList{QStringLiteral("Warning: Ung\u00fcltiger Parameter in modValidation.BetriebsEinAusgabenLock."),
                                        QStringLiteral("Warning: Ung\u00fcltiger Parameter in modValidation.BasisPauschalierungLock.")}));
}

// Removing the answers leaves the boxes empty, which keeps the three fields open. Only after both
// are answered "0" do they close.
TEST_F(BetriebTest, OnlyAnAnsweredNoClosesTheFieldsOfAChangeOfMethod)
{
    Ef().BetriebGewErmWechselCheck.Remove(Variant(B1));
    Ef().BetriebGewErmVeraeuCheck.Remove(Variant(B1));
    modValidation::BetriebGewErmLock(B1);
    for (const char* f : {"BetriebKZ9010|1", "BetriebKZ9020|1", "BetriebGewErmAntragCheck|1"})
        EXPECT_EQ(Zustand(QString::fromLatin1(f)), QStringLiteral("1")) << f;
    Box(Ef().BetriebGewErmWechselCheck, "0");
    Box(Ef().BetriebGewErmVeraeuCheck, "0");
    modValidation::BetriebGewErmLock(B1);
    for (const char* f : {"BetriebKZ9010|1", "BetriebKZ9020|1", "BetriebGewErmAntragCheck|1"})
        EXPECT_EQ(Zustand(QString::fromLatin1(f)), QStringLiteral("0")) << f;
}

// ---- income kinds --------------------------------------------------------------------------

TEST_F(BetriebTest, AgricultureClosesTheGeneralFlatRatesAndOpensItsOwn)
{
    // Trade, the base flat rate, B5 and the full flat rate are ticked first, so the test sees
    // agriculture untick each of them.
    Box(Ef().BetriebGewerbeCheck, "1");
    Box(Ef().BetriebPauschBasis, "1");
    Box(Ef().BetriebGewinnB5, "1");
    Box(Ef().VollpauschCheck, "1");
    Box(Ef().BetriebLuFCheck, "1");
    modValidation::ValidateField(QStringLiteral("BetriebLuFCheck|1"));
    EXPECT_EQ(Wert(Ef().BetriebGewerbeCheck), QStringLiteral("0"));
    EXPECT_EQ(Wert(Ef().BetriebPauschBasis), QStringLiteral("0"));
    EXPECT_EQ(Wert(Ef().BetriebGewinnB5), QStringLiteral("0"));
    EXPECT_EQ(Wert(Ef().VollpauschCheck), QStringLiteral("0"));
    for (const char* f : {"BetriebPauschBasis|1", "BetriebPauschHV|1", "BetriebInfolabel3|1", "BetriebGewinnB5|1",
                          "Antr4103b|1"})
        EXPECT_EQ(Zustand(QString::fromLatin1(f)), QStringLiteral("0")) << f;
    for (const char* f : {"BetriebPauschLuF|1", "BetriebInfolabel4|1", "BetriebGewinnB41|1", "BetriebName|1",
                          "MischbetriebCheck|1"})
        EXPECT_EQ(Zustand(QString::fromLatin1(f)), QStringLiteral("1")) << f;
}

TEST_F(BetriebTest, UntickingTheKindLocksTheBusinessThatHasNoKindLeft)
{
    // A second business that is a trade stores its value first: the lock goes by the business
    // of the changed key, not by the first stored value.
    Eingabe(QStringLiteral("BetriebName"), {2}, QStringLiteral("Handel"));
    Ef().BetriebGewerbeCheck.Remove(Variant(B1));
    Box(Ef().BetriebGewerbeCheck, "1", QStringLiteral("|2"));
    Box(Ef().BetriebGewerbeCheck, "0");
    Box(Ef().BetriebGewinnB43, "1");
    modValidation::ValidateField(QStringLiteral("BetriebGewerbeCheck|1"));
    EXPECT_EQ(Wert(Ef().BetriebGewinnB43), QStringLiteral("0"));
    EXPECT_EQ(Zustand(QStringLiteral("BetriebGewinnB43|1")), QStringLiteral("0"));
    EXPECT_EQ(Zustand(QStringLiteral("BetriebNettoCheck|1")), QStringLiteral("0"));
    // The other business keeps its method.
    EXPECT_FALSE(modDaten::FelderAktiv.Item(QStringLiteral("BetriebGewinnB43|2")) == Variant(QStringLiteral("0")));
}

// ---- closing pass --------------------------------------------------------------------------

TEST_F(BetriebTest, TheClosingPassRunsWhileABusinessIsShownAlsoForAKeyWithoutRule)
{
    // ZaehlendeMaske counts redraws in zustaende. It is shown through AngezeigteMaske and unhooked
    // at the end, before it leaves scope.
    ZaehlendeMaske maske;
    modDaten::AngezeigteMaske = &maske;
    ZeigeBetrieb();
    Box(Ef().BetriebGewinnB43, "1");
    // BetriebName has no rule of its own, yet validating it while the business is shown runs the
    // closing pass.
    modValidation::Aktivieren(QStringLiteral("BetriebGewinnB43|1"));
    modValidation::ValidateField(QStringLiteral("BetriebName|1"));
    // The receipts box opened: a state changed, so the mask is redrawn.
    EXPECT_EQ(Zustand(QStringLiteral("BetriebBelegCheck|1")), QStringLiteral("1"));
    EXPECT_EQ(maske.zustaende, 1);
    EXPECT_EQ(Zustand(QStringLiteral("KZ9093|1")), QStringLiteral("1"));
    EXPECT_EQ(Code(QStringLiteral("KZ9040")), QStringLiteral("1"));
    // Nothing changes the second time: no redraw.
    modValidation::ValidateField(QStringLiteral("BetriebName|1"));
    EXPECT_EQ(maske.zustaende, 1);
    modDaten::AngezeigteMaske = nullptr;
}

// The codes are closed first with mode "0", so the later "1" for every code shows that B41
// reopened them. The journals are empty, so clearing the receipts box asks nothing.
TEST_F(BetriebTest, ABalanceSheetMethodTakesTheReceiptsBoxAwayAndOpensTheCodes)
{
    ZeigeBetrieb();
    Box(Ef().BetriebGewinnB43, "1");
    Box(Ef().BetriebBelegCheck, "1");
    modValidation::BetriebsEinAusgabenLock(B1, QStringLiteral("0"));
    Box(Ef().BetriebGewinnB41, "1");
    modValidation::ValidateField(QStringLiteral("BetriebGewinnB41|1"));
    EXPECT_TRUE(prompts.asked().isEmpty()) << "no receipts, nothing to ask";
    EXPECT_EQ(Wert(Ef().BetriebGewinnB43), QStringLiteral("0"));
    EXPECT_EQ(Wert(Ef().BetriebBelegCheck), QStringLiteral("0"));
    EXPECT_EQ(Zustand(QStringLiteral("BetriebBelegCheck|1")), QStringLiteral("0"));
    for (const QString& code : modValidation::BetriebsCodes())
        EXPECT_EQ(Code(code), QStringLiteral("1")) << code.toStdString();
    for (const char* f : {"KZ9070|1", "KZ9080|1", "KZ9140|1"})
        EXPECT_EQ(Zustand(QString::fromLatin1(f)), QStringLiteral("1")) << f;
}

// Validating a field unrelated to the method still ends in the closing pass, which closes KZ9130
// and keeps KZ9100 open.
TEST_F(BetriebTest, TheBaseFlatRateLocksItsCodesAtTheEndOfEveryPass)
{
    ZeigeBetrieb();
    Box(Ef().BetriebPauschBasis, "1");
    modValidation::ValidateField(QStringLiteral("BetriebStaatA|1"));
    EXPECT_EQ(Code(QStringLiteral("KZ9130")), QStringLiteral("0"));
    EXPECT_EQ(Code(QStringLiteral("KZ9100")), QStringLiteral("1"));
    EXPECT_EQ(Zustand(QStringLiteral("KZ9233|1")), QStringLiteral("1"));
    EXPECT_EQ(Zustand(QStringLiteral("KZ9227|1")), QStringLiteral("0"));
    EXPECT_EQ(Zustand(QStringLiteral("BetriebNettoCheck|1")), QStringLiteral("1"));
}

TEST_F(BetriebTest, RevokingSection5NeedsATradeThatAnsweredNo)
{
    ZeigeBetrieb();
    Box(Ef().BetriebGewerbeCheck, "1");
    Ef().BetriebGewinnB5.Remove(Variant(B1));
    modValidation::ValidateField(QStringLiteral("BetriebName|1"));
    EXPECT_EQ(Zustand(QStringLiteral("Antr5Abs2Widerruf|1")), QStringLiteral("0")) << "an empty box is no answer";
    EXPECT_EQ(Zustand(QStringLiteral("Antr5Abs2|1")), QStringLiteral("0"));
    // After the answer "0", the same pass opens the revocation field.
    Box(Ef().BetriebGewinnB5, "0");
    modValidation::ValidateField(QStringLiteral("BetriebName|1"));
    EXPECT_EQ(Zustand(QStringLiteral("Antr5Abs2Widerruf|1")), QStringLiteral("1"));
}

// ---- receipts are never thrown away without asking -------------------------------------------

struct Verwerfen {
    // These are the name of the box that changes, its new value, whether the business mask is
    // shown, and whether a question about discarding receipts must come.
    const char* ausloeser;
    const char* wert;          // the box's new value
    bool betriebGezeigt;
    bool fragt;
};

// Each case starts from a trade with B43 and the receipts box ticked and visible. Both journals
// hold receipts of business 1, and the incoming one also holds one of business 2. The business
// mask is shown only when the case says so.
class BetriebBelegeFrage : public BetriebTest, public ::testing::WithParamInterface<Verwerfen> {
protected:
    void SetUp() override
    {
        BetriebTest::SetUp();
        Box(Ef().BetriebGewerbeCheck, "1");
        Box(Ef().BetriebGewinnB43, "1");
        Box(Ef().BetriebBelegCheck, "1");
        modMaske::Maskensichtbarkeit(QStringLiteral("BetriebBelegCheck|1"), true);
        journale.einArt = {QStringLiteral("1"), QStringLiteral("2")};
        journale.ausArt = {QStringLiteral("1")};
        if (GetParam().betriebGezeigt)
            ZeigeBetrieb();
    }
    WWCol& Ausloeser() { return *Feld(GetParam().ausloeser); }
    // Finds the member by name through kBlockNamen. VollpauschCheck is handled apart, and any
    // other name, BetriebGewerbeCheck in the table, falls back to the trade box.
    static WWCol* Feld(const char* name)
    {
        const QString n = QString::fromLatin1(name);
        for (int i = 0; i < kBlockNamen.size(); ++i)
            if (kBlockNamen[i] == n)
                return &(Ef().*kBlock[static_cast<std::size_t>(i)]);
        if (n == QLatin1String("VollpauschCheck"))
            return &Ef().VollpauschCheck;
        return &Ef().BetriebGewerbeCheck;
    }
};

// Answering no must restore the box to its ticked state before the change, keep B43 and the
// receipts box, keep both receipt masks and delete nothing. ASSERT stops the test when the count
// of questions is wrong, since asked()[0] would not exist.
TEST_P(BetriebBelegeFrage, NoPutsTheBoxBackAndKeepsTheReceipts)
{
    prompts.AnswerMsgBox(prompt::vbNo);
    const QString vorher = Wert(Ausloeser());
    Box(Ausloeser(), GetParam().wert);
    modValidation::ValidateField(QString::fromLatin1(GetParam().ausloeser) + B1);
    ASSERT_EQ(prompts.count(QStringLiteral("MsgBox")), GetParam().fragt ? 1 : 0);
    if (!GetParam().fragt)
        return;
    EXPECT_EQ(prompts.asked()[0].text,
              QStringLiteral("Wollen Sie wirklich diese Maske(n) ausschalten und alle Daten verwerfen?"));
    EXPECT_EQ(prompts.asked()[0].style, prompt::vbYesNo);
    // The values are compared as ticked states, not as texts.
    EXPECT_EQ(vb::IsTicked(Ausloeser().item(Variant(B1))), vb::IsTicked(Variant(vorher)));
    EXPECT_EQ(Wert(Ef().BetriebBelegCheck), QStringLiteral("1"));
    EXPECT_EQ(Wert(Ef().BetriebGewinnB43), QStringLiteral("1"));
    EXPECT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("BelegeEin|1")));
    EXPECT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("BelegeAus|1")));
    EXPECT_TRUE(journale.geloescht.isEmpty());
}

// With yes, the receipts box is cleared and both receipt masks are gone. Cases that ask nothing
// must leave the prompt list empty.
TEST_P(BetriebBelegeFrage, YesRunsTheRuleAndTheReceiptsGo)
{
    prompts.AnswerMsgBox(prompt::vbYes);
    Box(Ausloeser(), GetParam().wert);
    modValidation::ValidateField(QString::fromLatin1(GetParam().ausloeser) + B1);
    if (!GetParam().fragt) {
        EXPECT_TRUE(prompts.asked().isEmpty());
        return;
    }
    EXPECT_EQ(Wert(Ef().BetriebBelegCheck), QStringLiteral("0"));
    EXPECT_FALSE(modDaten::MaskenBaum().Exists(QStringLiteral("BelegeEin|1")));
    EXPECT_FALSE(modDaten::MaskenBaum().Exists(QStringLiteral("BelegeAus|1")));
}

// B41 asks when the business is shown and not otherwise. The full flat rate asks when ticked but
// not when unticked, trade asks when unticked, and B43 asks when unticked but not when ticked
// again.
INSTANTIATE_TEST_SUITE_P(
    Ausloeser, BetriebBelegeFrage,
    ::testing::Values(Verwerfen{"BetriebGewinnB41", "1", true, true}, Verwerfen{"BetriebGewinnB5", "1", true, true},
                      Verwerfen{"BetriebPauschBasis", "1", true, true}, Verwerfen{"BetriebPauschHV", "1", true, true},
                      Verwerfen{"BetriebPauschLuF", "1", true, true}, Verwerfen{"BetriebGewinnB43", "0", true, true},
                      Verwerfen{"VollpauschCheck", "1", false, true},
                      Verwerfen{"BetriebGewerbeCheck", "0", false, true},
                      // The closing pass, which drops the box, runs only while the business is shown.
                      Verwerfen{"BetriebGewinnB41", "1", false, false},
                      Verwerfen{"VollpauschCheck", "0", false, false},
                      Verwerfen{"BetriebGewinnB43", "1", true, false}));

// The value "ja" is not read as ticked, so BetriebSaCheck stays and B41 stays open. With "1", the
// full flat rate clears BetriebSaCheck and closes the listed fields.
TEST_F(BetriebTest, AFullFlatRateThatIsNoTruthValueCountsAsNotSet)
{
    Box(Ef().BetriebSaCheck, "1");
    Box(Ef().VollpauschCheck, "ja");
    modValidation::ValidateField(QStringLiteral("VollpauschCheck|1"));
    EXPECT_EQ(Wert(Ef().BetriebSaCheck), QStringLiteral("1"));
    EXPECT_EQ(Zustand(QStringLiteral("BetriebGewinnB41|1")), QStringLiteral("1"));
    Box(Ef().VollpauschCheck, "1");
    modValidation::ValidateField(QStringLiteral("VollpauschCheck|1"));
    EXPECT_EQ(Wert(Ef().BetriebSaCheck), QStringLiteral("0"));
    for (const char* f : {"BetriebGewinnB41|1", "BetriebName|1", "KZ9010|1", "PauschGewErmAntragCheck|1"})
        EXPECT_EQ(Zustand(QString::fromLatin1(f)), QStringLiteral("0")) << f;
}

}  // namespace
