// The text boxes of the mask, driven with keys: every check of a typed text, its German message,
// where the focus stays and what is stored.

#include "MaskFensterFixture.h"

#include "Betragstexte.h"
#include "Tippen.h"
#include "Conversion.h"
#include "Format.h"
#include "MaskBuilderHilfen.h"
#include "modMandant.h"

#include <QAction>
#include <QTemporaryDir>

using namespace maskui;

namespace {

// Reads the value the program holds for a field key, telling LiesFeld whether the key belongs to a
// multiple mask. The tests compare its text with what was typed, or with the value read before
// typing.
vb::Variant Gespeichert(const QString& key)
{
    return LiesFeld(key, IstMultiple(key), QStringLiteral("Test"), QStringLiteral("Test"));
}

// One row of the table below: a text typed into a single text box with the given check type, the
// message and icon it must raise, whether the focus must stay in the box, and the text stored
// afterwards.
struct EingabeFall {
    const char* name;
    const char* key;        // field key of the box ("KindECard|1" for an instance's field)
    int typ;
    const char* text;
    const char* meldung;    // "" for none
    int icon;
    bool fokusBleibt;
    const char* gespeichert;   // the stored text afterwards; "-" when nothing is stored
    // Bounds as text. When both stay empty, the control's Min and Max are left as Zeile made them;
    // otherwise the grenze lambda in the test turns each one into a value.
    const char* min = "";
    const char* max = "";
};

// Runs the mask window fixture once for each EingabeFall row.
class TextboxEingabe : public MaskFensterTest, public ::testing::WithParamInterface<EingabeFall> {};

// Each row builds a mask "T" of two text boxes: the one under test first, and a second one below
// it so that Tab has a control to move to. It types the row's text with keys, leaves with Tab,
// then checks the message, the focus and the stored value.
TEST_P(TextboxEingabe, ChecksStoresAndKeepsTheFocusAsTheFieldRequires)
{
    const EingabeFall& f = GetParam();
    const QString key = QString::fromUtf8(f.key);
    MaskenControl c = Zeile(ControlType::TextBox, key, key, 3000, 300);
    c.ValidationType = static_cast<std::int16_t>(f.typ);
    auto grenze = [](const char* text) {
        const QString t = QString::fromUtf8(text);
        bool zahl = false;
        const double d = t.toDouble(&zahl);
        return t.isEmpty() ? vb::Variant(0.0) : (zahl ? vb::Variant(d) : vb::Variant(t));
    };
    // Only a row that names a bound sets both. "Ohne Grenzen" sets "0" and "0", so Min and Max are
    // both 0.0, and its 13 is stored as 13,00 without a message. "Maximum", with 0 and 12, refuses
    // the same 13.
    if (*f.min != 0 || *f.max != 0) {
        c.Min = grenze(f.min);
        c.Max = grenze(f.max);
    }
    MaskenControl weiter = Zeile(ControlType::TextBox, QStringLiteral("Vornamestpfl"), QStringLiteral("Vornamestpfl"), 3000, 700);
    NeueMaske(QStringLiteral("T"), {c, weiter});
    // A key with '|' names an instance's field, so it is entered in modDaten::VariableMultiple
    // with 1 before anything is read or shown for it.
    if (key.contains(QLatin1Char('|')))
        modDaten::VariableMultiple.SetItem(key, vb::Variant(1));
    // The value before typing, needed for rows whose gespeichert is "-": a refused text must leave
    // exactly this behind.
    const vb::Variant vorher = Gespeichert(key);

    // While scope lives, the program's messages go to prompts, whose asked() list and count() the
    // checks read.
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scope(prompts);
    Zeigen();
    Waehle(QStringLiteral("T"));
    QLineEdit* box = Pic().ATextbox[0];
    box->setFocus();
    QTest::keyClicks(box, QString::fromUtf8(f.text));
    QTest::keyClick(box, Qt::Key_Tab);
    // Processed twice, so that events queued during the first pass after Tab has left the box are
    // handled too before anything is checked.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    // An empty meldung demands that no MsgBox was asked at all; otherwise the last prompt asked is
    // the one compared.
    if (*f.meldung == 0) {
        EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0) << f.name;
    } else {
        ASSERT_GE(prompts.asked().size(), 1) << f.name;
        EXPECT_EQ(prompts.asked().back().text, QString::fromUtf8(f.meldung)) << f.name;
        // Only the style bits kept by the mask 0x70 are compared with the row's icon constant:
        // kFehler, kWarnung or kInfo.
        EXPECT_EQ(prompts.asked().back().style & 0x70, f.icon) << f.name;
        EXPECT_EQ(prompts.asked().back().title, QStringLiteral("Pellinor 2015"));
    }
    // The focus widget must be the box exactly when fokusBleibt is set. The "SV-Nummer Datum" row
    // shows a message and still lets the focus go.
    EXPECT_EQ(QApplication::focusWidget() == box, f.fokusBleibt) << f.name;
    // "-" means the stored text must equal the text read before typing. Any other value is the
    // exact stored text; the "Betrag" row types 1234,5 and finds "1.234,50".
    if (QString::fromUtf8(f.gespeichert) == QLatin1String("-"))
        EXPECT_EQ(vb::TextOf(Gespeichert(key)), vb::TextOf(vorher)) << f.name;
    else
        EXPECT_EQ(vb::TextOf(Gespeichert(key)), QString::fromUtf8(f.gespeichert)) << f.name;
}

// Short names for the icon constants the table's rows expect.
constexpr int kFehler = prompt::vbCritical;
constexpr int kWarnung = prompt::vbExclamation;
constexpr int kInfo = prompt::vbInformation;

// "Jahr 1900" and "Jahr 2100" are refused with the range 1901 to 2099 in their message, while
// "Jahr 2099" is stored. "Datum gültig" types 1.2.2014 and finds 01.02.2014 stored.
INSTANTIATE_TEST_SUITE_P(
    Meldungen, TextboxEingabe,
    ::testing::Values(
        EingabeFall{"Zahl", "Namestpfl", 5, "abc", "Dies ist keine gültige Zahl!", kFehler, true, "-"},
        EingabeFall{"Betrag", "Namestpfl", 5, "1234,5", "", 0, false, "1.234,50"},
        EingabeFall{"Betrag wie ein Datum", "Namestpfl", 5, "31.02.2014", "Dies ist keine gültige Zahl!", kFehler, true, "-"},
        EingabeFall{"Betrag mit Exponent", "Namestpfl", 5, "1e308", "Dies ist keine gültige Zahl!", kFehler, true, "-"},
        EingabeFall{"Betrag in Klammern", "Namestpfl", 5, "(5)", "Dies ist keine gültige Zahl!", kFehler, true, "-"},
        EingabeFall{"Betrag Vorzeichen hinten", "Namestpfl", 5, "5-", "Dies ist keine gültige Zahl!", kFehler, true, "-"},
        EingabeFall{"Betrag zu groß", "Namestpfl", 5, "10.000.000.000.000",
                    "Der Betrag ist zu groß: Ein Formular nimmt höchstens 9.999.999.999.999,99 auf.", kFehler, true, "-"},
        EingabeFall{"Ganzzahl", "Namestpfl", 3, "12", "", 0, false, "12"},
        EingabeFall{"Ganzzahl null vorn", "Namestpfl", 3, "012", "Dies ist keine gültige Ganzzahl!", kFehler, true, "-"},
        EingabeFall{"Ganzzahl Komma", "Namestpfl", 3, "12,5", "Dies ist keine gültige Ganzzahl!", kFehler, true, "-"},
        EingabeFall{"Ganzzahl Exponent", "Namestpfl", 3, "1e3", "Dies ist keine gültige Ganzzahl!", kFehler, true, "-"},
        EingabeFall{"Ganzzahl Blank", "Namestpfl", 3, " 12", "Dies ist keine gültige Ganzzahl!", kFehler, true, "-"},
        EingabeFall{"Ganzzahl negativ", "Namestpfl", 3, "-3", "", 0, false, "-3"},
        EingabeFall{"SV-Nummer", "SVNrEheg", 7, "1234010180", "Dies ist keine gültige SV-Nummer!", kFehler, true, "-"},
        EingabeFall{"SV-Nummer gültig", "SVNrEheg", 7, "1237010180", "", 0, false, "1237010180"},
        EingabeFall{"SV-Nummer Datum", "SVNrEheg", 7, "010180",
                    "Dies ist keine vollständige SV Nummer und sollte nur in Ermangelung der 10 Stelligen angegeben werden.",
                    kInfo, false, "010180"},
        EingabeFall{"Datum", "Namestpfl", 9, "32.13.2014", "Dies ist kein gültiges Datum!", kFehler, true, "-"},
        EingabeFall{"Datum gültig", "Namestpfl", 9, "1.2.2014", "", 0, false, "01.02.2014"},
        EingabeFall{"Jahr 1900", "Namestpfl", 14, "1900",
                    "Dies ist weder ein gültiges Datum noch eine gültige Jahreszahl! Das Jahr „1900“ liegt nicht zwischen 1901 und 2099.",
                    kFehler, true, "-"},
        EingabeFall{"Jahr 2099", "Namestpfl", 14, "2099", "", 0, false, "2099"},
        EingabeFall{"Jahr 2100", "Namestpfl", 14, "2100",
                    "Dies ist weder ein gültiges Datum noch eine gültige Jahreszahl! Das Jahr „2100“ liegt nicht zwischen 1901 und 2099.",
                    kFehler, true, "-"},
        EingabeFall{"Jahr Komma", "Namestpfl", 14, "2014,5", "Dies ist weder ein gültiges Datum noch eine gültige Jahreszahl!",
                    kFehler, true, "-"},
        EingabeFall{"Jahr als Datum", "Namestpfl", 14, "15.3.2014", "", 0, false, "15.3.2014"},
        EingabeFall{"Kirchenbeitrag", "SoAuKirch", 5, "401",
                    "Es dürfen maximal 400 EUR der Kirchenbeiträge geltend gemacht werden!", kWarnung, true, "-"},
        EingabeFall{"Grundfreibetrag", "KZ9221|2", 5, "4000", "Der Grundfreibetrag darf maximal 3900 EUR betragen!",
                    kWarnung, true, "-"},
        EingabeFall{"Gewinnermittlung", "GewErmDauerGewinnermittlung|1", 3, "12",
                    "Dieses Feld muß nur befüllt werden, wenn Sie den Gewinn für weniger als 12 Monate ermittelt haben!",
                    kWarnung, true, "-"},
        EingabeFall{"Gewinnermittlung 11", "GewErmDauerGewinnermittlung|1", 3, "11", "", 0, false, "11"},
        EingabeFall{"Lohnausweise", "AuslaendEKLohnauswZahl", 3, "100", "Die Anzahl der Lohnausweise darf. max. 99 sein!",
                    kFehler, true, "-"},
        EingabeFall{"E-Card", "KindECard|1", 0, "1234", "Das ist keine gültige E-Card Kennnummer!", kFehler, true, "-"},
        EingabeFall{"Wechselkurs", "E17CHFKurs|1", 0, "eins", "Der Wechselkurs muss eine Zahl sein!", kFehler, true, "-"},
        EingabeFall{"Staat", "PersStaatandererAngabe", 0, "Staat 2", "Die Staatsangabe darf keine Zahlen enthalten!",
                    kFehler, true, "-"},
        EingabeFall{"Minimum Datum", "Namestpfl", 9, "31.12.2013", "Dieser Wert darf nicht kleiner als 01.01.2014 sein!",
                    kFehler, true, "-", "01.01.2014", ""},
        EingabeFall{"Maximum", "Namestpfl", 5, "13", "Dieser Wert darf nicht größer als 12 sein!", kFehler, true, "-", "0",
                    "12"},
        EingabeFall{"Ohne Grenzen", "Namestpfl", 5, "13", "", 0, false, "13,00", "0", "0"},
        EingabeFall{"Branchenkennzahl Länge", "BranchenKZ|1", 12, "12",
                    "Die Branchenkennzahl muss dreistellig eingegeben werden!", kFehler, true, "-"},
        EingabeFall{"Branchenkennzahl Zahl", "BranchenKZ|1", 12, "1a2",
                    "Die Branchenkennzahl darf nur als Zahlenwert eingegeben werden!", kFehler, true, "-"},
        EingabeFall{"Frei", "Namestpfl", 12, "irgendwas", "", 0, false, "irgendwas"},
        EingabeFall{"Steuernummer", "StNr", 0, "12 345/6789", "", 0, false, "12 345/6789"},
        EingabeFall{"Steuernummer als Datum", "StNr", 0, "01.03.2014", "Dies ist keine gültige Steuernummer!", kFehler,
                    true, "-"},
        EingabeFall{"Steuernummer der Beteiligung", "E6EinkuenfteLFbStNr1|1", 12, "123/abc",
                    "Dies ist keine gültige Steuernummer!", kFehler, true, "-"},
        EingabeFall{"Steuernummer K1", "K1Steuernummer", 12, "1.1.2014", "Dies ist keine gültige Steuernummer!", kFehler,
                    true, "-"}),
    [](const auto& info) {
        // gtest takes only letters, digits and '_' in a test name, so every other byte of the
        // row's name becomes '_': "Betrag in Klammern" becomes "Betrag_in_Klammern". The cast to
        // unsigned char keeps isalnum defined for bytes above 127, such as those of "ß".
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

// The amount box typed with keys: the table of typed texts, each left with Tab. What the one
// amount rule reads is stored and shown as an amount ("60.000,-" as 60.000,00, never
// -60.000,00); the rest is refused with the box's message and keeps the focus.
class BetragGetippt : public MaskFensterTest, public ::testing::WithParamInterface<betragstexte::Zeile> {};

// A row with Ergebnis::Betrag must be stored and shown formatted with "##,##0.00" and must let the
// focus go. Every other row must raise exactly one message: ZuGross gets the upper-limit text, all
// others the invalid-number text. In those rows the box keeps the typed text, nothing is stored
// and the focus stays.
TEST_P(BetragGetippt, IsStoredAsTheAmountRuleReadsIt)
{
    const betragstexte::Zeile& z = GetParam();
    const QString text = QString::fromUtf8(z.text);
    // An empty text has nothing to type, and a text with a tab cannot be typed into one box, so
    // such rows are skipped rather than failed.
    if (text.isEmpty() || text.contains(QLatin1Char('\t')))
        GTEST_SKIP() << "no text to type in one box";
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scope(prompts);
    // The box returned is the one whose value is read under Namestpfl below; the extra
    // Vornamestpfl box gives Tab a control to move to.
    QLineEdit* box = NamensfeldMaske(5, {Zeile(ControlType::TextBox, QStringLiteral("Vornamestpfl"),
                                              QStringLiteral("Vornamestpfl"), 3000, 700)});
    Tippe(box, text);
    // Asserted first, so a later mismatch comes from the check on leaving and not from the typing.
    ASSERT_EQ(box->text(), text);
    QTest::keyClick(box, Qt::Key_Tab);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (z.ergebnis == betragstexte::Ergebnis::Betrag) {
        // The expected text is wert formatted with the program's own vb::Format, as in 60.000
        // giving 60.000,00. It must appear in the box and in the store alike.
        const QString betrag = vb::Format(vb::Variant(z.wert), u"##,##0.00");
        EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0);
        EXPECT_EQ(box->text(), betrag);
        EXPECT_EQ(vb::TextOf(Gespeichert(QStringLiteral("Namestpfl"))), betrag);
        EXPECT_NE(QApplication::focusWidget(), box);
        return;
    }
    // An ASSERT, because the message check below reads asked().back(), which needs at least one
    // prompt.
    ASSERT_EQ(prompts.count(QStringLiteral("MsgBox")), 1);
    EXPECT_EQ(prompts.asked().back().text, z.ergebnis == betragstexte::Ergebnis::ZuGross
                                               ? QStringLiteral("Der Betrag ist zu groß: Ein Formular nimmt höchstens "
                                                                "9.999.999.999.999,99 auf.")
                                               : QStringLiteral("Dies ist keine gültige Zahl!"));
    EXPECT_EQ(box->text(), text);
    // The refused text is not stored: the field reads back empty.
    EXPECT_TRUE(vb::TextOf(Gespeichert(QStringLiteral("Namestpfl"))).isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), box);
}

// No name generator is given, so gtest names these rows by their index in kZeilen.
INSTANTIATE_TEST_SUITE_P(Texte, BetragGetippt, ::testing::ValuesIn(betragstexte::kZeilen));

// Enter checks and stores the text without moving the focus: "42" is stored and the data count as
// changed. keyClicks then appends, so the box holds "42x" at the second Enter; that text is
// refused with one message and the stored value stays "42".
TEST_F(MaskFensterTest, EnterStoresAndLeavesTheFocusWhereItIs)
{
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scope(prompts);
    QLineEdit* box = NamensfeldMaske();
    QTest::keyClicks(box, QStringLiteral("42"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(vb::TextOf(Gespeichert(QStringLiteral("Namestpfl"))), QStringLiteral("42"));
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_TRUE(modDaten::DatenGeaendert());
    // An invalid text with Enter: the message, and the focus still there.
    QTest::keyClicks(box, QStringLiteral("x"));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(prompts.count(QStringLiteral("MsgBox")), 1);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(vb::TextOf(Gespeichert(QStringLiteral("Namestpfl"))), QStringLiteral("42"));
}

// With NamensfeldMaske(3, ...) the text "1,5" is refused, as the single message shows. The click
// near the check box's left edge takes the focus from the refused text: the message comes, but the
// click does not toggle the check box, nothing is stored for Eheg and the focus returns to the
// text.
TEST_F(MaskFensterTest, AClickThatLeavesARefusedEntryDoesNotReachItsControl)
{
    MaskenControl box = Zeile(ControlType::CheckBox, QStringLiteral("Eheg"), QStringLiteral("Eheg"), 300, 700);
    box.ControlLabel = QStringLiteral("Partner");
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scope(prompts);
    QLineEdit* text = NamensfeldMaske(3, {box});
    QTest::keyClicks(text, QStringLiteral("1,5"));
    QCheckBox* check = Pic().ACheckbox[0];
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 1);
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(vb::CBool(Gespeichert(QStringLiteral("Eheg"))));
    EXPECT_EQ(QApplication::focusWidget(), text);
}

// EnsureInstance gets owner.depth copies of 1 and returns the instance key. suffix is the key from
// the first '|' on, e.g. "|1" for a key "X|1", and each field's tag is its base name plus that
// suffix.
TEST_F(MaskFensterTest, TheAcquisitionDateIsCopiedIntoAnEmptyDateOfUse)
{
    const modMaske::InstanceOwner owner = modMaske::OwnerOf(QStringLiteral("BEAbschreib"));
    const QString key = modMaske::EnsureInstance(QStringLiteral("BEAbschreib"), QList<int>(owner.depth, 1));
    const QString suffix = key.mid(key.indexOf(QLatin1Char('|')));
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scope(prompts);
    Zeigen();
    Waehle(key);
    QLineEdit* anschaffung = nullptr;
    QLineEdit* inbetriebnahme = nullptr;
    // Both boxes are found by tag among the mask's text boxes, so the test does not depend on
    // their places in ATextbox.
    for (int i = 0; i < modDaten::AktMaske.AnzahlTextbox; ++i) {
        if (Tag(Pic().ATextbox[i]) == QStringLiteral("BEAnschaffungsdatum") + suffix)
            anschaffung = Pic().ATextbox[i];
        if (Tag(Pic().ATextbox[i]) == QStringLiteral("BEInbetriebnahme") + suffix)
            inbetriebnahme = Pic().ATextbox[i];
    }
    ASSERT_NE(anschaffung, nullptr);
    ASSERT_NE(inbetriebnahme, nullptr);
    anschaffung->setFocus();
    QTest::keyClicks(anschaffung, QStringLiteral("01.02.2014"));
    QTest::keyClick(anschaffung, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0);
    // The date is checked and stored before the box is left, so the copy finds it.
    EXPECT_EQ(vb::TextOf(Gespeichert(QStringLiteral("BEInbetriebnahme") + suffix)), QStringLiteral("01.02.2014"));
    EXPECT_EQ(inbetriebnahme->text(), QStringLiteral("01.02.2014"));
}

// Added() counts entries written to the error log; a refused text shows its message but adds no
// entry.
TEST_F(MaskFensterTest, ARefusedEntryLogsNothing)
{
    MaskenControl w = Zeile(ControlType::TextBox, QStringLiteral("Vornamestpfl"), QStringLiteral("Vornamestpfl"), 3000, 700);
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scope(prompts);
    QLineEdit* box = NamensfeldMaske(5, {w});
    const quint64 vorher = modDaten::ErrorLog.Added();
    QTest::keyClicks(box, QStringLiteral("zwanzig"));
    QTest::keyClick(box, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 1);
    EXPECT_EQ(modDaten::ErrorLog.Added(), vorher);
}

// EnsureInstance("Kind", {2}) yields "Kind|2". Return on its VornameKind|2 box with "Anna" must
// rename the node to "Kind: Anna", and each child node whose mask table row has KindofMultipe set
// must read its Caption plus ": Anna". Other children are not checked.
TEST_F(MaskFensterTest, ANameTypedOnAChildRenamesItsNodeAndItsSubMaskNodes)
{
    const QString key = modMaske::EnsureInstance(QStringLiteral("Kind"), {2});
    ASSERT_EQ(key, QStringLiteral("Kind|2"));
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scope(prompts);
    Zeigen();
    Waehle(key);
    MaskPic& pic = Pic();
    QLineEdit* name = nullptr;
    for (int i = 0; i < modDaten::AktMaske.AnzahlTextbox; ++i)
        if (Tag(pic.ATextbox[i]) == QStringLiteral("VornameKind|2"))
            name = pic.ATextbox[i];
    ASSERT_NE(name, nullptr);
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Anna"));
    QTest::keyClick(name, Qt::Key_Return);
    MaskTree& baum = modDaten::MaskenBaum();
    EXPECT_EQ(baum.Text(key), QStringLiteral("Kind: Anna"));
    for (const QString& kind : baum.ChildKeys(key)) {
        const int j = modMaske::ErmittleBKArrInd(kind);
        ASSERT_GE(j, 0);
        if (modDaten::Maskentabelle()[j].KindofMultipe)
            EXPECT_EQ(baum.Text(kind), modDaten::Maskentabelle()[j].Caption + QStringLiteral(": Anna"));
    }
}

// Saved with the focus in a field, then a command, the field left unchanged and the program
// ended: nothing changed since the save, so no question comes and nothing is saved twice.
TEST_F(MaskFensterTest, AfterASaveWithTheFocusInAFieldNothingCountsAsChanged)
{
    // The temporary folder takes the saved file and is removed when the test ends. "Anna" is
    // typed, but the box is never left before the save.
    QTemporaryDir ordner;
    NeueMaske(QStringLiteral("T"), {Zeile(ControlType::TextBox, QStringLiteral("Vornamestpfl"), QStringLiteral("Vornamestpfl"), 3000, 300),
                                    Zeile(ControlType::TextBox, QStringLiteral("Namestpfl"), QStringLiteral("Namestpfl"), 3000, 700)});
    prompt::ScriptedPrompt prompts;
    prompt::ScopedPrompt scope(prompts);
    Zeigen();
    Waehle(QStringLiteral("T"));
    QLineEdit* box = Pic().ATextbox[0];
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Anna"));

    // The answers are queued before the command runs: one file name for the save-as question and
    // one OK for a message.
    prompts.AnswerFile(ordner.filePath(QStringLiteral("anna.qdr")));
    prompts.AnswerMsgBox(prompt::vbOK);
    fenster->Aktion(QStringLiteral("Mnu_SpeichernUnter"))->trigger();
    // The save itself stores the text still in the focused box and clears the changed flag, while
    // the focus stays in the box.
    ASSERT_EQ(vb::TextOf(Gespeichert(QStringLiteral("Vornamestpfl"))), QStringLiteral("Anna"));
    ASSERT_FALSE(modMandant::DatenGeaendert());
    ASSERT_EQ(QApplication::focusWidget(), box);
    // The number of prompts so far; ending the program afterwards must add none.
    const qsizetype gefragt = prompts.asked().size();

    fenster->Aktion(QStringLiteral("Mnu_Ballonhilfe"))->trigger();
    EXPECT_FALSE(modMandant::DatenGeaendert()) << "a command with the focus in an unchanged field";
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_FALSE(modMandant::DatenGeaendert()) << "leaving an unchanged field";

    fenster->Aktion(QStringLiteral("Mnu_Beenden"))->trigger();
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(prompts.asked().size(), gefragt) << prompts.asked().back().text.toStdString();
    modMandant::Freigeben();
}

// The personal data are typed in the order they stand: the insurance number, then the birth date
// beside it, then the tax number below.
TEST_F(MaskFensterTest, TheTabKeyFollowsThePersonalDataAsTheyStand)
{
    Zeigen();
    Waehle(QStringLiteral("PersDaten"));
    // Looks a text box up by its trimmed tag, scanning indexes 1 to UBound and skipping those not
    // present. An unknown variable gives nullptr, which then fails the comparison with the focus
    // widget.
    auto box = [this](const char* variable) -> QWidget* {
        for (int i = 1; i <= Pic().ATextbox.UBound(); ++i)
            if (Pic().ATextbox.Exists(i) && Tag(Pic().ATextbox[i]).trimmed() == QLatin1String(variable))
                return Pic().ATextbox[i];
        return nullptr;
    };
    QWidget* sv = box("SVNr");
    ASSERT_NE(sv, nullptr);
    sv->setFocus();
    // Each Tab starts from the current focus widget, so the steps run from SVNr to
    // MandantGebDatum2 to StNr to TitelStpfl, and one wrong step also fails the steps after it.
    for (const char* naechste : {"MandantGebDatum2", "StNr", "TitelStpfl"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), box(naechste)) << naechste;
    }
}

}  // namespace
