// Check boxes and combo boxes of the mask, driven with the mouse and keys: the discard question,
// the coupled options of a wage slip, follow-up values, and storing and showing of list entries.

#include "MaskFensterFixture.h"

#include "ClientFile.h"
#include "Conversion.h"
#include "MaskBuilderHilfen.h"
#include "modMandant.h"
#include "RuleOps.h"
#include "modValidation.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace maskui;

namespace {

// Reads the stored value of a field key, taking from IstMultiple whether the key is an instance
// key such as one with a |n suffix.
vb::Variant Gespeichert(const QString& key)
{
    return LiesFeld(key, IstMultiple(key), QStringLiteral("Test"), QStringLiteral("Test"));
}

// Matches the tag ignoring case among the first AnzahlCheckbox boxes of the shown mask. It returns
// nullptr when none matches, which the tests assert before use.
QCheckBox* Box(MaskPic& pic, const QString& tag)
{
    for (int i = 0; i < modDaten::AktMaske.AnzahlCheckbox; ++i)
        if (Tag(pic.ACheckbox[i]).compare(tag, Qt::CaseInsensitive) == 0)
            return pic.ACheckbox[i];
    return nullptr;
}

void Klick(QCheckBox* box)
{
    // The click lands 5 pixels in from the right edge at half the height, not at the widget's
    // centre.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 5, box->height() / 2));
}

class MaskCheckboxTest : public MaskFensterMitAntwortenTest {
protected:
    void SetUp() override
    {
        MaskFensterMitAntwortenTest::SetUp();
        Zeigen();
    }
};

// The discard question asked when unticking a switch; the tests compare prompts with it word for
// word.
const QString kVerwerfen = QStringLiteral("Wollen Sie wirklich diese Maske(n) ausschalten und alle Daten verwerfen?");

TEST_F(MaskCheckboxTest, UntickingASwitchAsksAndNoKeepsEverything)
{
    Waehle(QStringLiteral("PersDaten"));
    QCheckBox* box = Box(Pic(), QStringLiteral("OptionStPflichtUnbeschr"));
    ASSERT_NE(box, nullptr);
    // The option is closed until another citizenship is ticked.
    EXPECT_FALSE(box->isEnabled());
    Klick(Box(Pic(), QStringLiteral("PersStaatanderer")));
    ASSERT_TRUE(box->isEnabled());
    Klick(box);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("UnbStpfl")));
    EXPECT_TRUE(vb::CBool(Gespeichert(QStringLiteral("OptionStPflichtUnbeschr"))));
    // Ticking a switch asks nothing and shows its UnbStpfl mask.
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0);

    // The answer is scripted before the click. With No, the box, its stored true and its mask all
    // stay.
    prompts.AnswerMsgBox(prompt::vbNo);
    Klick(box);
    ASSERT_EQ(prompts.count(QStringLiteral("MsgBox")), 1);
    EXPECT_EQ(prompts.asked()[0].text, kVerwerfen);
    EXPECT_EQ(prompts.asked()[0].style, prompt::vbYesNo);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(vb::CBool(Gespeichert(QStringLiteral("OptionStPflichtUnbeschr"))));
    EXPECT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("UnbStpfl")));

    // Yes unticks the box, stores false, removes the mask and marks the data changed.
    prompts.AnswerMsgBox(prompt::vbYes);
    Klick(box);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(vb::CBool(Gespeichert(QStringLiteral("OptionStPflichtUnbeschr"))));
    EXPECT_FALSE(modDaten::MaskenBaum().Exists(QStringLiteral("UnbStpfl")));
    EXPECT_TRUE(modDaten::DatenGeaendert());
}

TEST_F(MaskCheckboxTest, TickingPPAGUnticksTheCommuterBoxAfterTheQuestion)
{
    for (int antwort : {prompt::vbYes, prompt::vbNo}) {
        // Each round uses its own wage slip, 1 for Yes and 2 for No, so the first round's ticks do
        // not carry into the second.
        const QString key = modMaske::EnsureInstance(QStringLiteral("Arbeitsgeber"), {antwort == prompt::vbYes ? 1 : 2});
        // The suffix runs from the bar on, for example |1, and is appended to the check box tags.
        const QString suffix = key.mid(key.indexOf(QLatin1Char('|')));
        Waehle(key);
        QCheckBox* wbk = Box(Pic(), QStringLiteral("HabeWBK") + suffix);
        QCheckBox* ppag = Box(Pic(), QStringLiteral("PPAG") + suffix);
        ASSERT_NE(wbk, nullptr);
        ASSERT_NE(ppag, nullptr);
        Klick(wbk);
        ASSERT_TRUE(wbk->isChecked());
        // Cleared so that the count below holds only the question raised by the PPAG click.
        prompts.clear();
        prompts.AnswerMsgBox(antwort);
        Klick(ppag);
        ASSERT_EQ(prompts.count(QStringLiteral("MsgBox")), 1) << antwort;
        EXPECT_EQ(prompts.asked()[0].text, kVerwerfen);
        if (antwort == prompt::vbYes) {
            EXPECT_FALSE(wbk->isChecked());
            EXPECT_TRUE(ppag->isChecked());
            EXPECT_EQ(vb::AmountOrZero(Gespeichert(QStringLiteral("PPAG") + suffix)), 1);
        } else {
            // The user kept the commuter allowance: PPAG goes off and stores 0.
            EXPECT_TRUE(wbk->isChecked());
            EXPECT_FALSE(ppag->isChecked());
            EXPECT_EQ(vb::AmountOrZero(Gespeichert(QStringLiteral("PPAG") + suffix)), 0);
        }
    }
}

TEST_F(MaskCheckboxTest, ThePensionBoxAsksWhenACommuterOptionIsTicked)
{
    const QString key = modMaske::EnsureInstance(QStringLiteral("Arbeitsgeber"), {1});
    Waehle(key);
    QCheckBox* wbk = Box(Pic(), QStringLiteral("HabeWBK|1"));
    QCheckBox* pension = Box(Pic(), QStringLiteral("ZZ6Pension|1"));
    ASSERT_NE(pension, nullptr);
    Klick(wbk);
    prompts.clear();
    prompts.AnswerMsgBox(prompt::vbNo);
    // Answering No on the pension box keeps the commuter allowance: the pension box goes off and
    // stores 0.
    Klick(pension);
    ASSERT_EQ(prompts.count(QStringLiteral("MsgBox")), 1);
    EXPECT_FALSE(pension->isChecked());
    EXPECT_EQ(vb::AmountOrZero(Gespeichert(QStringLiteral("ZZ6Pension|1"))), 0);
    EXPECT_TRUE(wbk->isChecked());
}

TEST_F(MaskCheckboxTest, FollowUpValuesOfAChildInEducationAndAFlatRateBusiness)
{
    const QString kind = modMaske::EnsureInstance(QStringLiteral("Kind"), {3});
    Waehle(kind);
    // Ticking education for child 3 fills its from and to months with Jänner and Dezember.
    Klick(Box(Pic(), QStringLiteral("HabeKindAusb|3")));
    EXPECT_EQ(vb::TextOf(Gespeichert(QStringLiteral("AusbKinVom|3"))), QStringLiteral("Jänner"));
    EXPECT_EQ(vb::TextOf(Gespeichert(QStringLiteral("AusbKinBis|3"))), QStringLiteral("Dezember"));

    const QString betrieb = modMaske::EnsureInstance(QStringLiteral("Betrieb"), {1});
    Waehle(betrieb);
    QCheckBox* gast = Box(Pic(), QStringLiteral("BetriebPauschGast|1"));
    ASSERT_NE(gast, nullptr);
    Klick(gast);
    // Ticking the flat-rate hospitality box sets the profit period to 12.
    EXPECT_EQ(vb::TextOf(Gespeichert(QStringLiteral("GewErmDauerGewinnermittlung|1"))), QStringLiteral("12"));
}

TEST_F(MaskCheckboxTest, ARefusalReachesOnlyTheClickThatCausedIt)
{
    Waehle(QStringLiteral("PersDaten"));
    QCheckBox* box = Box(Pic(), QStringLiteral("OptionStPflichtUnbeschr"));
    Klick(Box(Pic(), QStringLiteral("PersStaatanderer")));
    Klick(box);
    // The No is used up by the unticking click, which keeps the box ticked.
    prompts.AnswerMsgBox(prompt::vbNo);
    Klick(box);
    ASSERT_TRUE(box->isChecked());
    // The next click of another switch runs its rules and shows its masks again.
    QCheckBox* eheg = Box(Pic(), QStringLiteral("Eheg"));
    ASSERT_NE(eheg, nullptr);
    Klick(eheg);
    // The Eheg click stores true and shows the partner mask, so the earlier refusal did not block
    // it.
    EXPECT_TRUE(vb::CBool(Gespeichert(QStringLiteral("Eheg"))));
    EXPECT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("EhePartner")));
    // Its dependency rules run as well: unticking the other citizenship closes its fields again.
    ASSERT_TRUE(modValidation::IstAktiv(QStringLiteral("PersStaatandererAngabe")));
    prompts.clear();
    Klick(Box(Pic(), QStringLiteral("PersStaatanderer")));
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0);
    EXPECT_FALSE(modValidation::IstAktiv(QStringLiteral("PersStaatandererAngabe")));
}

TEST_F(MaskCheckboxTest, AnOfficeChosenOnOfficialDataShowsItsNameAndAddress)
{
    Waehle(QStringLiteral("AmtlicheAnga"));
    // The official-data mask has exactly one values-only combo; its first info label shows the
    // office.
    ASSERT_EQ(modDaten::AktMaske.AnzahlComboNurWerte, 1);
    QComboBox* fa = Pic().AComboNurWerte[0];
    ASSERT_GE(modDaten::AktMaske.AnzahlInfolabel, 1);
    QLabel* adresse = Pic().AInfolabel[0];
    fa->setFocus();
    // Two Down keys change the selection the way a user would, which triggers the store and the
    // label update.
    QTest::keyClick(fa, Qt::Key_Down);
    QTest::keyClick(fa, Qt::Key_Down);
    const QString gewaehlt = fa->currentText();
    EXPECT_EQ(vb::TextOf(Gespeichert(QStringLiteral("FA"))), gewaehlt);
    // The label starts with the office name and has a line break before the address.
    EXPECT_TRUE(adresse->text().startsWith(QStringLiteral("Finanzamt "))) << adresse->text().toStdString();
    EXPECT_TRUE(adresse->text().contains(QLatin1Char('\n')));
    // The empty entry empties the label.
    fa->setCurrentIndex(0);
    EXPECT_EQ(adresse->text(), QString());
    EXPECT_TRUE(vb::IsEmptyText(Gespeichert(QStringLiteral("FA"))));
}

TEST_F(MaskCheckboxTest, AnEditableComboStoresOnEnterAndRefusesAFractionForAWholeNumber)
{
    // A test mask T with one editable combo. The test expects this ValidationType to refuse the
    // fraction below as no whole number.
    MaskenControl c = Zeile(ControlType::ComboBox, QStringLiteral("Namestpfl"), QStringLiteral("Namestpfl"), 3000, 300);
    c.ValidationType = 3;
    c.Combo = 5;
    NeueMaske(QStringLiteral("T"), {c});
    Waehle(QStringLiteral("T"));
    QComboBox* combo = Pic().ACombo[0];
    combo->setFocus();
    // 12,5 uses a decimal comma. Enter brings up the integer message and stores nothing.
    QTest::keyClicks(combo, QStringLiteral("12,5"));
    QTest::keyClick(combo, Qt::Key_Return);
    ASSERT_EQ(prompts.count(QStringLiteral("MsgBox")), 1);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Dies ist keine gültige Ganzzahl!"));
    EXPECT_TRUE(vb::IsEmptyText(Gespeichert(QStringLiteral("Namestpfl"))));
    combo->lineEdit()->clear();
    QTest::keyClicks(combo, QStringLiteral("-3"));
    QTest::keyClick(combo, Qt::Key_Return);
    // A negative whole number is accepted and stored as typed.
    EXPECT_EQ(vb::TextOf(Gespeichert(QStringLiteral("Namestpfl"))), QStringLiteral("-3"));
    // After Enter, focus stays in the combo or its line edit.
    EXPECT_TRUE(QApplication::focusWidget() == combo || QApplication::focusWidget() == combo->lineEdit());
}

TEST_F(MaskCheckboxTest, AnOfficeSelectorOnAnInstanceEmptiesItsLabelOnTheEmptyEntry)
{
    const QString key = modMaske::EnsureInstance(QStringLiteral("Beteilig"), {1});
    Waehle(key);
    QComboBox* fa = nullptr;
    // The office selector is found by its instance tag BetEinkGeFA|1.
    for (int i = 0; i < modDaten::AktMaske.AnzahlComboNurWerte; ++i)
        if (Tag(Pic().AComboNurWerte[i]) == QStringLiteral("BetEinkGeFA|1"))
            fa = Pic().AComboNurWerte[i];
    ASSERT_NE(fa, nullptr);
    QLabel* adresse = nullptr;
    // The address label is found through the mask table. Its control's Bezeichnung is matched, and
    // its ControlIndex indexes AInfolabel.
    const BaumKnoten& k = modDaten::Maskentabelle()[modDaten::AktMaske.Index];
    for (const MaskenControl& c : k.Controls)
        if (c.Bezeichnung == QStringLiteral("BetEinkGeFAAnschrift|1"))
            adresse = Pic().AInfolabel[c.ControlIndex];
    ASSERT_NE(adresse, nullptr);
    // Index 3 is a real office, so the label fills.
    fa->setCurrentIndex(3);
    EXPECT_FALSE(adresse->text().isEmpty());
    // The selector's name carries the instance suffix; the office rule still applies.
    fa->setCurrentIndex(0);
    EXPECT_EQ(adresse->text(), QString());
}

TEST_F(MaskCheckboxTest, AnEditableComboFillsAnotherOnASingleMaskAndStoresItsValueToo)
{
    MaskenControl quelle = Zeile(ControlType::ComboBox, QStringLiteral("Namestpfl"), QStringLiteral("Namestpfl"), 3000, 300);
    // WriteTextToField names the combo that receives text when this one changes.
    quelle.Combo = 1;
    quelle.WriteTextToField = QStringLiteral("Vornamestpfl");
    MaskenControl ziel = Zeile(ControlType::ComboBox, QStringLiteral("Vornamestpfl"), QStringLiteral("Vornamestpfl"), 3000, 700);
    NeueMaske(QStringLiteral("T"), {quelle, ziel});
    Waehle(QStringLiteral("T"));
    const quint64 vorher = modDaten::ErrorLog.Added();
    QComboBox* combo = Pic().ACombo[0];
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    const QString amt = combo->currentText();
    ASSERT_FALSE(amt.isEmpty());
    EXPECT_EQ(vb::TextOf(Gespeichert(QStringLiteral("Namestpfl"))), amt);
    const QString text1 = Pic().ACombo[1]->currentText();
    EXPECT_TRUE(text1.startsWith(QStringLiteral("Finanzamt"))) << text1.toStdString();
    // The target combo shows an office text and stores it under its own name as well.
    EXPECT_EQ(vb::TextOf(Gespeichert(QStringLiteral("Vornamestpfl"))), text1);
    // The bare control name of a single mask is no fault: no warning about its missing suffix.
    for (const QString& z : modDaten::ErrorLog.Entries())
        EXPECT_FALSE(z.contains(QStringLiteral("KeyOhneSuffix"))) << z.toStdString();
    (void)vorher;
}

TEST_F(MaskCheckboxTest, ThePensionRuleAfterOpeningReadsEachWageSlipByItsKey)
{
    // Wage slips 1 to 3, the commuter allowance on 1 and 3, the pension box only on 3: only the
    // commuter masks of slip 3 go.
    modMaske::EnsureInstance(QStringLiteral("Arbeitsgeber"), {3});
    for (const char* k : {"Arbeitsgeber|1", "Arbeitsgeber|3"}) {
        Waehle(QString::fromLatin1(k));
        // mid(12) cuts off the 12 letters of Arbeitsgeber, leaving |1 or |3 as the suffix of the
        // box tag.
        Klick(Box(Pic(), QStringLiteral("HabeWBK") + QString::fromLatin1(k).mid(12)));
    }
    ASSERT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("Pendlerpausc|1")));
    ASSERT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("Pendlerpausc|3")));
    // The pension value for slip 3 is written straight into the field rather than by a click. The
    // rule is then run over all slips on its own.
    SchreibeFeld(QStringLiteral("ZZ6Pension|3"), true, vb::Variant(1), QStringLiteral("Test"), QString());
    fenster->ZZ6PensionMaskenAktualisieren();
    EXPECT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("Pendlerpausc|1")));
    // Only slip 3 has the pension set, so only its commuter mask goes, while slip 1 keeps its own.
    EXPECT_FALSE(modDaten::MaskenBaum().Exists(QStringLiteral("Pendlerpausc|3")));
}

// The E6 annex boxes and the saved rows of their forms (the forms window keeps them per code and
// year in the client file).
class E6FormulardatenTest : public MaskCheckboxTest {
protected:
    void SetUp() override
    {
        MaskCheckboxTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        datei = dir.filePath(QStringLiteral("e6.qdr"));
        // The client is saved to a temporary file so the form rows have a client file to live in.
        ASSERT_TRUE(modMandant::SpeichernUnter(datei));
        modMaske::MacheSichtbarKnoten(QStringLiteral("E6EVV"));
        Waehle(QStringLiteral("E6EVV"));
        box = Box(Pic(), QStringLiteral("E6CheckE6b4"));
        ASSERT_NE(box, nullptr);
        // Each test starts with the E6b4 annex box ticked.
        Klick(box);
        ASSERT_TRUE(box->isChecked());
        // Cleared so each test counts only its own prompts.
        prompts.clear();
    }
    void TearDown() override
    {
        // The client file is released before the QTemporaryDir member is destroyed with the
        // fixture.
        modMandant::Freigeben();
        MaskCheckboxTest::TearDown();
    }
    static void Zeilen(const QString& pfad, const char* kuerzel, int jahr)
    {
        // Stores one row, KZ9040 = 1.200,00, for the given form code and year.
        ASSERT_TRUE(clientfile::FormularSpeichern(pfad, QString::fromLatin1(kuerzel), jahr,
                                                  {{QStringLiteral("KZ9040"), QStringLiteral("1.200,00")}}));
    }
    std::size_t Anzahl(const char* kuerzel, int jahr) const
    {
        // Counts the rows read back for one code and year.
        return clientfile::FormularLesen(datei, QString::fromLatin1(kuerzel), jahr).size();
    }
    QTemporaryDir dir;
    QString datei;
    QCheckBox* box = nullptr;
};

const QString kFormularFrage = QStringLiteral("Es sind Daten zu diesem Formular gespeichert.\r\n\r\n"
                                              "Wollen Sie wirklich diese Option deaktivieren und damit die "
                                              "gespeicherten Daten löschen?");

// Unticking the annex box with saved rows of its form asks first. Cancel and No tick the box again
// and keep the rows; Yes deletes the rows of that form and year, no others, and says so.
TEST_F(E6FormulardatenTest, UntickingAnAnnexWithSavedRowsAsksAndYesDeletesThem)
{
    // Three saved forms: E6bNr04 for 2014 and for 2013, and E6bNr05 for 2014. The expected
    // deletions show that only E6bNr04 for 2014 belongs to this box in this year.
    Zeilen(datei, "E6bNr04", 2014);
    Zeilen(datei, "E6bNr04", 2013);
    Zeilen(datei, "E6bNr05", 2014);
    // Cancel and No behave alike: the box is ticked again and the rows stay.
    for (const int antwort : {prompt::vbCancel, prompt::vbNo}) {
        prompts.clear();
        prompts.AnswerMsgBox(antwort);
        Klick(box);
        ASSERT_EQ(prompts.count(QStringLiteral("MsgBox")), 1) << antwort;
        EXPECT_EQ(prompts.asked()[0].text, kFormularFrage);
        EXPECT_EQ(prompts.asked()[0].style, prompt::vbYesNoCancel);
        EXPECT_EQ(prompts.asked()[0].title, QStringLiteral("Pellinor 2015"));
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(vb::CBool(Gespeichert(QStringLiteral("E6CheckE6b4"))));
        EXPECT_EQ(Anzahl("E6bNr04", 2014), 1u);
    }

    prompts.clear();
    prompts.AnswerMsgBox(prompt::vbYes);
    Klick(box);
    // Two prompts now: the question, then the confirmation.
    ASSERT_EQ(prompts.count(QStringLiteral("MsgBox")), 2);
    EXPECT_EQ(prompts.asked()[1].text, QStringLiteral("Die Daten zu diesem Formular wurden gelöscht."));
    EXPECT_EQ(prompts.asked()[1].style, prompt::vbOKOnly);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(vb::CBool(Gespeichert(QStringLiteral("E6CheckE6b4"))));
    EXPECT_EQ(Anzahl("E6bNr04", 2014), 0u);
    EXPECT_EQ(Anzahl("E6bNr04", 2013), 1u);
    EXPECT_EQ(Anzahl("E6bNr05", 2014), 1u);

    // Ticked and unticked again with nothing saved for it: no question.
    Klick(box);
    prompts.clear();
    Klick(box);
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0);
    EXPECT_FALSE(box->isChecked());
}

// A deletion the file refuses says so and logs why; the rows stay, and the box stays unticked.
TEST_F(E6FormulardatenTest, ADeletionTheFileRefusesIsToldAndLogged)
{
    Zeilen(datei, "E6bNr04", 2014);
    {
        // A separate named connection adds a trigger that aborts every delete on tabFormulare. The
        // inner block ends the query and connection before removeDatabase, as Qt requires of a
        // connection that is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("e6-sperre"));
        db.setDatabaseName(datei);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER keinLoeschen BEFORE DELETE ON tabFormulare "
                                          "BEGIN SELECT RAISE(ABORT, 'Formulare gesperrt'); END")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("e6-sperre"));

    prompts.AnswerMsgBox(prompt::vbYes);
    const int log = modDaten::ErrorLog.Count();
    Klick(box);
    ASSERT_EQ(prompts.count(QStringLiteral("MsgBox")), 2);
    EXPECT_EQ(prompts.asked()[0].text, kFormularFrage);
    EXPECT_EQ(prompts.asked()[1].text, QStringLiteral("Die Daten zu diesem Formular konnten nicht gelöscht werden."));
    // The failure is shown with the critical style, unlike the plain confirmation.
    EXPECT_EQ(prompts.asked()[1].style, prompt::vbOKOnly | prompt::vbCritical);
    ASSERT_EQ(modDaten::ErrorLog.Count(), log + 1);
    // The log line names the form code and carries the database's abort text.
    EXPECT_TRUE(modDaten::ErrorLog.Entries().last().contains(QStringLiteral("E6bNr04")));
    EXPECT_TRUE(modDaten::ErrorLog.Entries().last().contains(QStringLiteral("Formulare gesperrt")));
    EXPECT_EQ(Anzahl("E6bNr04", 2014), 1u);
    // The rows stay but the box is not ticked again.
    EXPECT_FALSE(box->isChecked());
}

// A client never saved has no form rows: the box goes off without a question.
TEST_F(MaskCheckboxTest, AnAnnexOfAClientNeverSavedGoesOffWithoutAQuestion)
{
    modMaske::MacheSichtbarKnoten(QStringLiteral("E6ELuF"));
    Waehle(QStringLiteral("E6ELuF"));
    QCheckBox* e6c = Box(Pic(), QStringLiteral("E6CheckE6c"));
    ASSERT_NE(e6c, nullptr);
    // Ticked and at once unticked with no saved client file: no question is asked.
    Klick(e6c);
    Klick(e6c);
    EXPECT_EQ(prompts.count(QStringLiteral("MsgBox")), 0);
    EXPECT_FALSE(e6c->isChecked());
    EXPECT_FALSE(vb::CBool(Gespeichert(QStringLiteral("E6CheckE6c"))));
}

// The premium box's follow-up sets the registry's own member by its plain name, as a truth value
// (True is -1); the by-name table knows that name, so a click writes no log line. A name the table
// lacked would be logged on every click.
TEST_F(MaskCheckboxTest, ThePremiumBoxSetsItsFlagAsATruthValue)
{
    Waehle(QStringLiteral("SPMaske"));
    QCheckBox* praemie = Box(Pic(), QStringLiteral("Sonderpraemie"));
    ASSERT_NE(praemie, nullptr);
    const int log = modDaten::ErrorLog.Count();
    for (const bool an : {true, false}) {
        Klick(praemie);
        ASSERT_EQ(praemie->isChecked(), an);
        const vb::Variant v = Gespeichert(QStringLiteral("Sonderpraemie"));
        // The stored value is a Boolean variant, not a number, in both states.
        EXPECT_EQ(v.type(), vb::VarType::Boolean) << an;
        EXPECT_EQ(vb::CBool(v), an);
    }
    // Neither click added a log line.
    EXPECT_EQ(modDaten::ErrorLog.Count(), log);
}

}  // namespace
