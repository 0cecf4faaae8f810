// Entering receipts on the shipped masks: the checks and their messages, storing new and changed
// rows, deleting, the presets of the entry rows, the business value, and the item models.

#include "BelegErfassung.h"
#include "Betragstexte.h"
#include "BelegModell.h"
#include "ClientFile.h"
#include "ClientFileFixture.h"
#include "Conversion.h"
#include "Format.h"
#include "MandantDaten.h"
#include "clsEingabefelder.h"
#include "modMandant.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using clientfile::Journal;

namespace {

// Tests the entry of income and expense receipts on the shipped masks. The fixture starts a new
// client and registers an Ansicht as the receipt view, so each store reports its calls to the view
// as text. Ein and Aus call the store functions with fixed extra fields, and LetzteMeldung reads
// the last prompt the store raised. The tests check several things after each store: the mask
// tables XA_BelegeEinMaske and XA_BelegeAusMaske, the written-back XA_BelegeEin, the KZ9040 total,
// both change flags and the view calls. Zeile turns one table row into texts so that a whole row
// can be compared with a list.
QStringList Zeile(const XArrayDB& t, int r)
{
    QStringList out;
    for (int c = 0; c < t.Columns(); ++c)
        out << vb::TextOf(t.Value(r, c));
    return out;
}

// The window as storing a receipt sees it.
class Ansicht : public clientfile::BelegAnsicht {
public:
    // Each callback is appended as "neu <journal>" or "zeile <journal> <row>", so a test compares
    // the whole sequence of view calls with one list.
    QStringList rufe;
    void NeuerBelegGespeichert(Journal j) override { rufe << QStringLiteral("neu %1").arg(int(j)); }
    void BelegZeileWaehlen(Journal j, int zeile) override { rufe << QStringLiteral("zeile %1 %2").arg(int(j)).arg(zeile); }
};

class BelegErfassung : public ClientProgram {
protected:
    // The view is registered after the new client is made, so every store in the test reports to
    // ansicht_.
    void SetUp() override
    {
        ClientProgram::SetUp();
        modMandant::Mandant_Neu(false);
        clientfile::SetBelegAnsicht(&ansicht_);
    }
    // The global view is cleared before the base teardown, so it no longer points at this
    // fixture's ansicht_ once the test object goes.
    void TearDown() override
    {
        clientfile::SetBelegAnsicht(nullptr);
        ClientProgram::TearDown();
    }

    // zeile -1 adds a new receipt. A number from 1 up overwrites that row of the mask table, so 2
    // replaces the second row (index 1).
    bool Ein(const QString& datum, const QString& preis, QString ust, const QString& nr = "1", int zeile = -1,
             const QString& kat = "Erlöse")
    {
        return modMaske::BelegEinSpeichern(datum, preis, ust, nr, kat, "Text", "1", zeile);
    }
    // Each expense is dated 02.02.2014 in the category "KfZ-Kosten". Only price, rate, private
    // share, number and row vary.
    bool Aus(const QString& preis, QString ust, QString privat, const QString& nr = "1", int zeile = -1)
    {
        return modMaske::BelegAusSpeichern("02.02.2014", preis, ust, privat, nr, "", "KfZ-Kosten", "T", "1", zeile);
    }
    // The result is empty when nothing was asked. Each case clears prompts_ first, so the last
    // prompt belongs to that case.
    QString LetzteMeldung() const
    {
        return prompts_.asked().isEmpty() ? QString() : prompts_.asked().last().text;
    }

    Ansicht ansicht_;
};

constexpr const char* kUstZahl =
    "Keine gültige Eingabe in Feld Ust. Muss entweder Zahl sein oder Zahl mit folgendem '%'.";
constexpr const char* kUstBereich = "Keine gültige Eingabe in Feld Ust. Wert muss zwischen 0% und 100% liegen.";

TEST_F(BelegErfassung, IncomeChecksRunInOrderAndStoreTheRateWithPercent)
{
    const struct {
        const char* datum;
        const char* preis;
        const char* ust;
        const char* ergebnis;   // the stored rate, or the message
    } faelle[] = {
        {"15.03.2014", "10", "20%", "20%"},
        {"15.03.2014", "10", "20", "20%"},
        {"15.03.2014", "10", "20,0", "20,0%"},
        {"15.03.2014", "10", "0", "0%"},
        {"15.03.2014", "10", "100", "100%"},
        {"15.03.2014", "10", "100,01", kUstBereich},
        {"15.03.2014", "10", "-1", kUstBereich},
        {"15.03.2014", "10", "%", kUstZahl},
        {"15.03.2014", "10", "", kUstZahl},
        {"15.03.2014", "10", "x", kUstZahl},
        {"abc", "abc", "x", "Kein gültiges Datum im Feld Datum."},
        {"15.03.2014", "abc", "x", "Preis ist nicht numerisch."},
        // the price is an amount as the amount boxes take it
        {"15.03.2014", "1.234,50", "20", "20%"},
        {"15.03.2014", "1e308", "20", "Preis ist nicht numerisch."},
        {"15.03.2014", "31.02.2014", "20", "Preis ist nicht numerisch."},
        {"15.03.2014", "(5)", "20", "Preis ist nicht numerisch."},
        {"15.03.2014", "10.000.000.000.000", "20", "Preis ist zu groß (höchstens 9.999.999.999.999,99)."},
    };
    // The checks run in order, date, then price, then rate. Only the first failing check reports,
    // so "abc","abc","x" gives the date message and not the price message.
    for (const auto& f : faelle) {
        prompts_.clear();
        const int vorher = modDaten::XA_BelegeEinMaske.Count();
        const bool gespeichert = Ein(f.datum, f.preis, f.ust);
        const QString erwartet = QString::fromUtf8(f.ergebnis);
        // A result ending in '%' is a stored rate. The '%' is appended to the typed text as
        // written, so "20,0" is stored as "20,0%" and not as "20%".
        if (erwartet.endsWith(u'%')) {
            ASSERT_TRUE(gespeichert) << f.ust;
            EXPECT_EQ(vb::TextOf(modDaten::XA_BelegeEinMaske.Value(vorher, 1)), erwartet);
            EXPECT_EQ(prompts_.count("MsgBox"), 0);
        } else {
            EXPECT_FALSE(gespeichert) << f.ust;
            EXPECT_EQ(modDaten::XA_BelegeEinMaske.Count(), vorher);
            EXPECT_EQ(LetzteMeldung(), erwartet);
            // A refusal is shown as an OK-only exclamation box.
            EXPECT_EQ(prompts_.asked().last().style, prompt::vbOKOnly | prompt::vbExclamation);
        }
    }
}

// The price of a receipt is read by the amount boxes' rule: the table of typed texts as prices,
// stored as the amount the rule reads, or refused; the business value of an expense follows the
// same amount.
TEST_F(BelegErfassung, APriceIsTakenAsTheAmountBoxTakesIt)
{
    // Each receipt gets its own number, 1, 2, 3, …
    int nr = 0;
    for (const betragstexte::Zeile& z : betragstexte::kZeilen) {
        prompts_.clear();
        const QString preis = QString::fromUtf8(z.text);
        const int vorher = modDaten::XA_BelegeEinMaske.Count();
        const bool gespeichert = Ein("15.03.2014", preis, "20", QString::number(++nr));
        // A text that is not an amount is refused with a message chosen by its kind.
        // PreisFormatiert returns it unchanged, and WertBetrieblich gives an empty value.
        if (z.ergebnis != betragstexte::Ergebnis::Betrag) {
            EXPECT_FALSE(gespeichert) << z.text;
            EXPECT_EQ(modDaten::XA_BelegeEinMaske.Count(), vorher) << z.text;
            EXPECT_EQ(LetzteMeldung(), z.ergebnis == betragstexte::Ergebnis::ZuGross
                                           ? "Preis ist zu groß (höchstens 9.999.999.999.999,99)."
                                           : "Preis ist nicht numerisch.")
                << z.text;
            EXPECT_EQ(modMaske::PreisFormatiert(preis), preis) << z.text;
            EXPECT_EQ(modMaske::WertBetrieblich(preis, "20%", "Keiner", false), "") << z.text;
            continue;
        }
        const QString betrag = vb::Format(vb::Variant(z.wert), u"#,##0.00");
        ASSERT_TRUE(gespeichert) << z.text << ": " << LetzteMeldung().toStdString();
        // Stored as typed, or written as an amount where the general number reading would read
        // another amount from the text.
        const vb::Variant preisSpalte = modDaten::XA_BelegeEinMaske.Value(vorher, 2);
        // The price column is compared as a formatted number, so both stored forms, the typed text
        // or the written amount, pass.
        EXPECT_EQ(vb::Format(vb::Variant(vb::CDbl(preisSpalte)), u"#,##0.00"), betrag) << z.text;
        EXPECT_EQ(modMaske::PreisFormatiert(preis), betrag) << z.text;
        EXPECT_EQ(modMaske::WertBetrieblich(preis, "20%", "Keiner", false), betrag) << z.text;
    }
}

TEST_F(BelegErfassung, ExpenseShareIsKeinerOrARateFromZeroToHundred)
{
    const QString zahl = QStringLiteral("Keine gültige Eingabe in Feld 'Privat %'. Muss entweder Zahl sein oder "
                                        "Zahl mit folgendem '%' oder 'Keiner'.");
    const QString bereich =
        QStringLiteral("Keine gültige Eingabe in Feld 'Privat %'. Wert muss zwischen 0% und 100% liegen.");
    const struct {
        QString privat;
        QString ergebnis;
    } faelle[] = {{"Keiner", "Keiner"}, {"50", "50%"},      {"25%", "25%"},
                  {"keiner", zahl},     {"101", bereich},   {"-5%", bereich}};
    for (const auto& f : faelle) {
        prompts_.clear();
        const int vorher = modDaten::XA_BelegeAusMaske.Count();
        const bool gespeichert = Aus("12,00", "20%", f.privat);
        // Every message is ten characters or longer, and every stored share ("Keiner", "50%",
        // "25%") is shorter, so the length tells which case is expected. The lowercase "keiner" is
        // refused, so the word must match exactly.
        if (f.ergebnis.size() < 10) {
            ASSERT_TRUE(gespeichert) << f.privat.toStdString();
            // Column 2 of the expense table holds the private share.
            EXPECT_EQ(vb::TextOf(modDaten::XA_BelegeAusMaske.Value(vorher, 2)), f.ergebnis);
        } else {
            EXPECT_FALSE(gespeichert);
            EXPECT_EQ(LetzteMeldung(), f.ergebnis);
        }
    }
}

TEST_F(BelegErfassung, ANewReceiptIsWrittenBackTotalledAndMarksTheClientChanged)
{
    // Both flags are cleared first, so the test sees that storing sets them.
    modDaten::SetzeDatenGeaendert(false);
    modDaten::AktuelleEingabefelder().Changed = false;
    ASSERT_TRUE(Ein("15.03.2014", "120,00", "20%", "1"));
    // A stored row holds date, rate, price, number, category, text and the fixed "1". The rate
    // gains its '%', and the price is written as 120,00.
    EXPECT_EQ(Zeile(modDaten::XA_BelegeEinMaske, 0),
              (QStringList{"15.03.2014", "20%", "120,00", "1", "Erlöse", "Text", "1"}));
    ASSERT_EQ(modDaten::XA_BelegeEin.Count(), 1);
    EXPECT_EQ(Zeile(modDaten::XA_BelegeEin, 0), Zeile(modDaten::XA_BelegeEinMaske, 0));
    // The income total of instance |1 is the sum of the receipts, here the single 120.
    EXPECT_DOUBLE_EQ(vb::AmountOrZero(modDaten::AktuelleEingabefelder().KZ9040.item(vb::Variant("|1"))), 120.0);
    EXPECT_TRUE(modDaten::DatenGeaendert());
    EXPECT_TRUE(modDaten::AktuelleEingabefelder().Changed);
    // Journal::Ein converts to 0.
    EXPECT_EQ(ansicht_.rufe, (QStringList{"neu 0"}));
}

TEST_F(BelegErfassung, ChangingRowTwoOfThreeOverwritesItAndSelectsIt)
{
    for (const char* nr : {"1", "2", "3"})
        ASSERT_TRUE(Ein("01.02.2014", "10,00", "20%", nr));
    ansicht_.rufe.clear();
    // Changing row 2 keeps the count at 3 and makes the view select row 2, not report a new
    // receipt.
    ASSERT_TRUE(Ein("05.02.2014", "99,00", "10", "2", 2));
    ASSERT_EQ(modDaten::XA_BelegeEinMaske.Count(), 3);
    EXPECT_EQ(Zeile(modDaten::XA_BelegeEinMaske, 1),
              (QStringList{"05.02.2014", "10%", "99,00", "2", "Erlöse", "Text", "1"}));
    EXPECT_EQ(modDaten::XA_BelegeEin.Count(), 3);
    EXPECT_EQ(ansicht_.rufe, (QStringList{"zeile 0 2"}));
    // A row that does not exist is the caller's fault and goes to the caller.
    EXPECT_THROW(Ein("05.02.2014", "1", "10", "9", 7), vb::VbError);
    EXPECT_EQ(modDaten::XA_BelegeEinMaske.Count(), 3);
}

TEST_F(BelegErfassung, PresetsTakeTheNextNumberAndTheLatestDateOfTheTaxYear)
{
    // With no receipts, the presets are number 1, the first day of the tax year and a rate of 20%.
    auto v = clientfile::BelegEinVorbelegung();
    EXPECT_EQ(v.nr, "1");
    EXPECT_EQ(v.datum, "01.01.2014");
    EXPECT_EQ(v.ust, "20%");
    EXPECT_EQ(v.kategorie, 0);
    EXPECT_TRUE(v.preis.isEmpty() && v.text.isEmpty());

    ASSERT_TRUE(Ein("15.03.2014", "1", "20", "3"));
    // "A7" is not a number, so the next number follows the highest numeric one: 3 gives 4. The
    // date preset is the latest date, 15.03.2014, not the last one entered.
    ASSERT_TRUE(Ein("02.02.2014", "1", "20", "A7"));
    v = clientfile::BelegEinVorbelegung();
    EXPECT_EQ(v.nr, "4");
    EXPECT_EQ(v.datum, "15.03.2014");

    // Receipts of an earlier year only: the first day of the tax year.
    ASSERT_TRUE(Aus("1", "20", "Keiner", "x"));
    // The only expense is moved to 2013, so no receipt of the tax year remains and the date preset
    // falls back to 01.01.2014.
    modDaten::XA_BelegeAusMaske.SetValue(0, 0, vb::Variant("31.12.2013"));
    const auto a = clientfile::BelegAusVorbelegung();
    EXPECT_EQ(a.datum, "01.01.2014");
    EXPECT_EQ(a.nr, "1");
    EXPECT_EQ(a.privat, "Keiner");
}

TEST_F(BelegErfassung, DeletedReceiptsStayDeletedAfterSaveAndOpen)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("belege.qdr");
    ASSERT_TRUE(Ein("15.03.2014", "1", "20", "1"));
    ASSERT_TRUE(Ein("16.03.2014", "2", "20", "2"));
    ASSERT_TRUE(modMandant::SpeichernUnter(pfad));
    modDaten::SetzeDatenGeaendert(false);

    // The receipts are loaded for mask instance "BelegeEin|1" before deleting. Row 2 is deleted
    // before row 1, so row 1 is still where it was when it goes.
    clientfile::BelegeFuerMaskeLaden(Journal::Ein, "BelegeEin|1");
    clientfile::BelegLoeschen(Journal::Ein, 2, "1");
    clientfile::BelegLoeschen(Journal::Ein, 1, "1");
    EXPECT_TRUE(modDaten::DatenGeaendert());
    EXPECT_EQ(modDaten::XA_BelegeEin.Count(), 0);
    EXPECT_DOUBLE_EQ(vb::AmountOrZero(modDaten::AktuelleEingabefelder().KZ9040.item(vb::Variant("|1"))), 0.0);
    // The client is saved and reopened to show that the deletions reach the file.
    ASSERT_TRUE(modMandant::Mandant_Speichern());
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(pfad));
    EXPECT_EQ(modDaten::XA_BelegeEin.Count(), 0);
    modMandant::Freigeben();   // the open file's lock goes before its folder
}

TEST(WertBetrieblich, PriceLessPrivateShareAndNetOfVat)
{
    const struct {
        const char* preis;
        const char* ust;
        const char* privat;
        bool netto;
        const char* wert;
    } faelle[] = {
        {"120,00", "20%", "Keiner", true, "100,00"},  {"120,00", "20%", "Keiner", false, "120,00"},
        {"120,00", "20%", "25%", true, "75,00"},      {"120,00", "20%", "25%", false, "90,00"},
        {"120", "20%", "50%", true, "50,00"},         {"1.190", "19", "Keiner", true, "1.000,00"},
        {"120", "", "30", false, "84,00"},            {"120", "20%", "101", false, ""},
        {"120", "20%", "-5", false, ""},              {"107", "7", "Keiner", true, "100,00"},
        {"abc", "20%", "Keiner", false, ""},          {"120", "", "Keiner", true, ""},
        {"120", "-100", "Keiner", true, ""},          {"120", "20%", "150%", false, ""},
        {"120", "20%", "abc", false, ""},             {"120", "20%", "", false, ""},
        {"", "20%", "Keiner", false, ""},             {"1234,5", "x", " Keiner ", false, "1.234,50"},
    };
    // Worked values from the table: 120 with 20% VAT and 25% private, net, is 120/1.2=100, less
    // 25%, giving 75. Gross it is 120×0.75=90. With "120", "", "30", gross gives 120×0.7=84, while
    // an empty rate with net gives "". With "1234,5", "x", " Keiner " the rate is not read when
    // gross, and the share is trimmed.
    for (const auto& f : faelle)
        EXPECT_EQ(modMaske::WertBetrieblich(f.preis, f.ust, f.privat, f.netto), QString::fromUtf8(f.wert))
            << f.preis << " " << f.ust << " " << f.privat << " " << f.netto;
}

TEST_F(BelegErfassung, TheModelsShowTheShownTablesWithTheGridCaptions)
{
    clientfile::BelegModell& ein = clientfile::BelegTabelle(Journal::Ein);
    clientfile::BelegModell& aus = clientfile::BelegTabelle(Journal::Aus);
    // The testers check in fatal mode that each model stays consistent while receipts are stored
    // and deleted.
    QAbstractItemModelTester pruefEin(&ein, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester pruefAus(&aus, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(Ein("5.3.2014", "1", "20", "1"));
    ASSERT_TRUE(Aus("1", "20", "Keiner"));
    EXPECT_EQ(ein.rowCount(), 1);
    // The typed date "5.3.2014" is shown with two-digit day and month.
    EXPECT_EQ(ein.data(ein.index(0, 0)).toString(), "05.03.2014");
    EXPECT_EQ(ein.headerData(1, Qt::Horizontal).toString(), "USt%");
    EXPECT_EQ(ein.headerData(2, Qt::Horizontal).toString(), "Preis EUR incl.");
    EXPECT_EQ(ein.headerData(0, Qt::Vertical).toInt(), 1);
    EXPECT_EQ(clientfile::BelegModell::Lesezeichen(ein.index(0, 3)), 1);
    EXPECT_EQ(aus.columnCount(), clientfile::kBelegAusSpalten);
    EXPECT_EQ(aus.headerData(4, Qt::Horizontal).toString(), "Wert betrieblich");
    EXPECT_EQ(aus.headerData(2, Qt::Horizontal).toString(), "Privat%");
    // Deleting the only expense leaves its model with no rows.
    clientfile::BelegLoeschen(Journal::Aus, 1, "1");
    EXPECT_EQ(aus.rowCount(), 0);
}

}  // namespace
