// Loading the mask definitions from the test mask database.

#include "MaskFixture.h"
#include "MaskDatabase.h"
#include "MaskDirectory.h"
#include "MaskErrors.h"
#include "MaskKeys.h"
#include "MaskTableDirectory.h"
#include "MaskTree.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <optional>

namespace {

using vb::Variant;

// Finds a record by its exact name and returns a reference into the mask table, which stays valid
// only until the table changes. A name that is not found throws std::runtime_error, which gtest
// reports as an uncaught exception that ends the test.
const BaumKnoten& Record(const char* name)
{
    const int i = modMaske::ErmittleBKArrInd(QString::fromUtf8(name));
    if (i < 0)
        throw std::runtime_error(std::string("no record ") + name);
    return modDaten::Maskentabelle()[i];
}

// Returns the first control of the mask whose Bezeichnung matches exactly, and throws if none
// does. The empty control at the end of Controls has an empty Bezeichnung, so it matches only an
// empty name.
const MaskenControl& Control(const char* mask, const char* bezeichnung)
{
    for (const MaskenControl& c : Record(mask).Controls)
        if (c.Bezeichnung == QString::fromUtf8(bezeichnung))
            return c;
    throw std::runtime_error(std::string("no control ") + bezeichnung);
}

// Loads the fixture mask database before every test, on top of what MaskFixture::SetUp prepares.
class MaskLoaderTest : public MaskFixture {
protected:
    void SetUp() override
    {
        MaskFixture::SetUp();
        Load();
    }
};

// The 19 names in index order; InstallsTheMaskDirectoryForTheFieldStore checks the same count
// through the mask directory.
TEST_F(MaskLoaderTest, MaskRecordsInIndexOrder)
{
    EXPECT_EQ(RecordNames(), (QStringList{"Start", "PersDaten", "Kind", "KindSub", "Inner", "InnerSub", "Einkuenfte",
                                          "Werbungskost", "Betrieb", "LandForst", "Freiberuf", "Gewerbebetri", "Vermietung",
                                          "VermietDetail", "Koest", "PersGes", "Sonstiges", "Ausland", "Gesamt"}));


    // Kind is the top-level repeatable mask: its Parent stays empty, and right after loading no
    // mask is marked as seen.
    const BaumKnoten& kind = Record("Kind");
    EXPECT_EQ(kind.Caption, QStringLiteral("Kinder"));
    EXPECT_TRUE(kind.Multiple);
    EXPECT_FALSE(kind.KindofMultipe);
    EXPECT_EQ(kind.MultipleMax, 9);
    EXPECT_EQ(kind.MultipleCountCaption, QStringLiteral("Kinder|x"));
    EXPECT_EQ(kind.Reihenfolge, 30);
    EXPECT_EQ(kind.Grafik, QStringLiteral("a"));
    EXPECT_EQ(kind.Parent, QString());
    EXPECT_FALSE(kind.WasSeen);
    EXPECT_EQ(Record("PersDaten").HelpNr, 100);
    EXPECT_EQ(Record("Inner").Parent, QStringLiteral("Kind"));
    // Inner names Kind as its parent, repeats within each Kind instance and sits one level below
    // it.
    EXPECT_TRUE(Record("Inner").MultipleMultiple);
    EXPECT_EQ(Record("Inner").Level, 1);
    // A mask without controls keeps the one empty control.
    EXPECT_EQ(Record("Gesamt").Controls, std::vector<MaskenControl>{MaskenControl{}});
}

// ControlCount leaves out the empty control kept at the end: Controls[12] is still a real control,
// while back() is the empty one.
TEST_F(MaskLoaderTest, ControlsInFileOrderPreparedForTheBuilder)
{
    const BaumKnoten& pers = Record("PersDaten");
    // AltesFeld is not loaded (LVisible false).
    ASSERT_EQ(pers.ControlCount(), 13);
    EXPECT_EQ(pers.Controls.back(), MaskenControl{});
    EXPECT_EQ(pers.Controls[0].Bezeichnung, QStringLiteral("Namestpfl"));
    EXPECT_EQ(pers.Controls[12].Bezeichnung, QStringLiteral("StNr"));

    const MaskenControl& name = Control("PersDaten", "Namestpfl");
    EXPECT_EQ(name.ControlType, ControlType::TextBox);
    EXPECT_EQ(name.ControlLabel, QStringLiteral("Name im Jahr 2014"));
    EXPECT_TRUE(name.KeinLabelLeft);
    EXPECT_EQ(name.MaxLength, 40);
    EXPECT_EQ(name.HELPNRC, 501);
    EXPECT_EQ(name.TabIndex, 1);
    EXPECT_EQ(name.ContainerX, 2400);
    EXPECT_EQ(name.Min, Variant::Integer(0));
    // BubbleHelp arrives wrapped into several lines joined by CR LF, none longer than 60
    // characters. Joined back with blanks, the lines still start with the original sentence.
    const QStringList help = name.BubbleHelp.split(QStringLiteral("\r\n"));
    EXPECT_GT(help.size(), 1);
    for (const QString& line : help)
        EXPECT_LE(line.size(), 60);
    EXPECT_TRUE(help.join(QLatin1Char(' ')).startsWith(QStringLiteral("Tragen Sie hier Ihren Familiennamen ein")));

    // Familienstand keeps its label on the left and accepts only values from its combo list.
    const MaskenControl& stand = Control("PersDaten", "Familienstand");
    EXPECT_FALSE(stand.KeinLabelLeft);
    EXPECT_EQ(stand.LabelLeft, 0);
    EXPECT_TRUE(stand.NurWerteAusListe);
    EXPECT_EQ(stand.Combo, 1);
    EXPECT_EQ(Control("PersDaten", "Strasse").Container, QStringLiteral("fraAdresse"));
    EXPECT_EQ(Control("PersDaten", "lblHinweis").ControlLabel, QStringLiteral("Angaben für 2015"));
    // Max keeps its fraction as a Double. StNr is loaded even though its EVisible is off.
    EXPECT_EQ(Control("PersDaten", "StNr").Max, Variant(99999.5));
    EXPECT_FALSE(Control("PersDaten", "StNr").EVisible);
    EXPECT_TRUE(Control("PersDaten", "Namestpfl").LVisible);
    // Controls of a sub-mask are loaded into that sub-mask's own record.
    EXPECT_TRUE(Control("KindSub", "KindUnterhalt").Waehrung);
}

// Each default is stored twice, on the control and under its Bezeichnung in VariableVorgabe, and
// both must hold the same text Variant.
TEST_F(MaskLoaderTest, DefaultValues)
{
    const std::pair<const char*, const char*> cases[] = {
        {"HabeWbk", "1"},            // "TRUE"
        {"AuslEK", "0"},             // "FALSE"
        {"HabeEinkNsa", "true"},     // only the exact upper-case word stands for a truth value
        {"Strasse", "2014-2014"},    // every {SJ}
        {"Familienstand", "ledig"},
        {"Namestpfl", ""},           // Null
    };
    for (const auto& [bezeichnung, vorgabe] : cases) {
        SCOPED_TRACE(bezeichnung);
        EXPECT_EQ(Control("PersDaten", bezeichnung).Vorgabe, Variant(QString::fromUtf8(vorgabe)));
        EXPECT_EQ(modDaten::VariableVorgabe.Item(QString::fromUtf8(bezeichnung)), Variant(QString::fromUtf8(vorgabe)));
    }
}

// An empty Variant as the expected value means the key must be absent: Item then returns the empty
// Variant and Exists returns false.
TEST_F(MaskLoaderTest, FieldDictionaries)
{
    struct Case {
        const StringDictionary* dict;
        const char* key;
        Variant value;   // Empty: no entry
    };
    // null is the Integer 0 that the dictionaries hold; only Variant() marks a missing entry.
    const Variant eins = Variant::Integer(1), null = Variant::Integer(0);
    const Case cases[] = {
        {&modDaten::FeldEVisible, "Namestpfl", eins},
        {&modDaten::FeldEVisible, "StNr", null},
        {&modDaten::FelderAktiv, "lblHinweis", eins},          // controls without a field too
        {&modDaten::BetriebFelderAktiv, "fraKind", eins},
        {&modDaten::FelderAktiv, "AltesFeld", Variant()},      // not loaded
        {&modDaten::VariableMultiple, "Namestpfl", null},
        {&modDaten::VariableMultiple, "NameKind", eins},       // repeatable mask
        {&modDaten::VariableMultiple, "KindUnterhalt", eins},  // its sub-mask
        {&modDaten::VariableMultiple, "BetreuungGanz", eins},
        {&modDaten::VariableValidationType, "KindGeburt", Variant::Integer(7)},
        {&modDaten::VariableControlType, "Familienstand", Variant::Integer(2)},
        {&modDaten::VariableControlType, "lblHinweis", Variant()},   // no field, no entry
        {&modDaten::BezeichnungZuVariable, "NameKind", Variant(QStringLiteral("NameKind"))},
        {&modDaten::VariableZuBezeichnung, "StbName", Variant(QStringLiteral("StbName"))},
        {&modDaten::VariableVorgabe, "KindArt", Variant(QStringLiteral("leiblich"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.dict->Item(QString::fromUtf8(c.key)), c.value);
        // Exists must agree with Item, so an entry holding an empty value would also fail here.
        EXPECT_EQ(c.dict->Exists(QString::fromUtf8(c.key)), !c.value.isEmpty());
    }
    // One entry per loaded control (38 of 39 rows) in the control-name dictionaries.
    EXPECT_EQ(modDaten::FelderAktiv.Count(), 38);
    // Both control-name dictionaries get the same keys, one for each loaded control.
    EXPECT_EQ(modDaten::FeldEVisible.Keys(), modDaten::FelderAktiv.Keys());
}

// Reloads with the registry installed as Eingabefelder and its list cleared, so every initial
// value the load assigns is captured as one Let.
TEST_F(MaskLoaderTest, InitialValuesOfSingleMaskFields)
{
    modDaten::Reset();
    // Installed again after Reset and before the load assigns anything.
    modDaten::Eingabefelder = &registry;
    registry.lets.clear();
    ASSERT_TRUE(modMain::GetDataFromMDB());
    // The check boxes, the only fields whose initial value is the Integer 0.
    const QSet<QString> checkBoxes{"ZZZ_HabeWbk",          "ZZZ_HabeEinkNsa", "ZZZ_CheckSonstSEEK", "ZZZ_AuslEK",
                                   "ZZZ_HabeEinkBetriebl", "ZZZ_HabeEinkVv",  "ZZZ_HabeKinder",     "ZZZ_VvObjektAktiv"};
    QStringList members;
    for (const FieldRegistry::Let& let : registry.lets) {
        members.append(let.member);
        // Fields of single masks are assigned without an instance key.
        EXPECT_EQ(let.key, QString());
        // Check boxes get the Integer 0, text and combo boxes the empty value.
        EXPECT_EQ(let.value, checkBoxes.contains(let.member) ? Variant::Integer(0) : Variant()) << let.member.toStdString();
    }
    // Fields of repeatable masks and their sub-masks get theirs per instance; labels and frames
    // have none; the tax-adviser mask and masks without a node get theirs too.
    EXPECT_EQ(members, (QStringList{"ZZZ_Namestpfl", "ZZZ_Familienstand", "ZZZ_HabeWbk", "ZZZ_HabeEinkNsa",
                                    "ZZZ_CheckSonstSEEK", "ZZZ_AuslEK", "ZZZ_HabeEinkBetriebl", "ZZZ_HabeEinkVv",
                                    "ZZZ_HabeKinder", "ZZZ_Strasse", "ZZZ_StNr", "ZZZ_WbkBetrag", "ZZZ_LuFGewinn",
                                    "ZZZ_SaGewinn", "ZZZ_GbGewinn", "ZZZ_VvEinnahmen", "ZZZ_VvObjekt",
                                    "ZZZ_VvObjektAktiv", "ZZZ_KoestBetrag", "ZZZ_StbName", "ZZZ_AuslBetrag"}));
    // A load without problems logs nothing; if a line is logged, it is printed with the failure.
    EXPECT_TRUE(LogLines().isEmpty()) << LogLines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MaskLoaderTest, TreeOfMasksAtStart)
{
    MaskTree& tree = modDaten::MaskenBaum();
    // No node: the tax-adviser mask, masks not offered (Lohnsteuer) and masks not visible.
    EXPECT_EQ(tree.TopLevelKeys(), (QStringList{"Start", "PersDaten", "Kind", "Einkuenfte", "Koest", "PersGes", "Gesamt"}));
    // Kind's only child is KindSub, even though Inner also names Kind as its parent.
    EXPECT_EQ(tree.ChildKeys(QStringLiteral("Kind")), QStringList{QStringLiteral("KindSub")});
    EXPECT_EQ(tree.ChildKeys(QStringLiteral("Einkuenfte")), QStringList{QStringLiteral("Betrieb")});
    EXPECT_TRUE(tree.Expanded(QStringLiteral("Kind")));
    EXPECT_FALSE(tree.Expanded(QStringLiteral("PersDaten")));
    EXPECT_EQ(tree.Text(QStringLiteral("Einkuenfte")), QStringLiteral("Einkünfte"));
    const std::pair<const char*, int> images[] = {{"Start", 0}, {"PersDaten", 1}, {"Betrieb", 2}, {"Koest", 4}};
    for (const auto& [key, image] : images)
        EXPECT_EQ(tree.Image(QString::fromUtf8(key)), image) << key;
    // Nine nodes: the seven top-level keys plus KindSub and Betrieb.
    EXPECT_EQ(tree.Keys().size(), 9);
}

// ComboListe holds the entries grouped by list ID, followed by one empty entry at the end.
TEST_F(MaskLoaderTest, ComboListsAscendingByItemData)
{
    QStringList liste1, liste2;
    // i + 1 < size leaves out the empty last entry. With an unsigned size it also does not wrap on
    // an empty vector, where size() - 1 would.
    for (std::size_t i = 0; i + 1 < modDaten::ComboListe.size(); ++i) {
        const ComboEintrag& e = modDaten::ComboListe[i];
        (e.ID == 1 ? liste1 : liste2).append(e.Text);
    }
    EXPECT_EQ(liste1, (QStringList{"ledig", "verheiratet", "verwitwet"}));
    EXPECT_EQ(liste2, (QStringList{"leiblich", "Wahlkind"}));
    // Five entries plus the empty one; the mask directory counts only the five.
    EXPECT_EQ(modDaten::ComboListe.size(), 6u);
    EXPECT_EQ(modDaten::ComboListe.back(), ComboEintrag{});
    // Text1 keeps its CR LF line breaks.
    EXPECT_EQ(modDaten::ComboListe[3].Text1, QStringLiteral("Zweite Zeile\r\nDritte Zeile"));
    // The list names also end with an empty entry.
    EXPECT_EQ(modDaten::ComboBezeichnungen,
              (std::vector<ComboBezeichnungEintrag>{{1, QStringLiteral("Familienstand")},
                                                    {2, QStringLiteral("Kindschaft")},
                                                    {}}));
    EXPECT_EQ(modDaten::Masken->ComboEntries().size(), 5);
}

// XA_MaskeSichtbar is read by Value(row, column), both counted from 0, and has eight rows.
TEST_F(MaskLoaderTest, RuleTables)
{
    const XArrayDB& m = modDaten::XA_MaskeSichtbar;
    ASSERT_EQ(m.Count(), 8);
    EXPECT_EQ(m.Value(1, 0), Variant(QStringLiteral("LandForst")));
    EXPECT_EQ(m.Value(7, 2), Variant(QStringLiteral("KindBetreut")));

    // AktivSichtbar descending, then AufMaske and IstFeld ascending.
    const XArrayDB& f = modDaten::XA_FelderAktivSichtbar;
    // Each row is built from columns 2, 0, 1 and 6: AktivSichtbar, AufMaske, IstFeld and column 6.
    QStringList rows;
    for (int r = 0; r < f.Count(); ++r)
        rows.append(vb::TextOf(f.Value(r, 2)) + QLatin1Char(' ') + vb::TextOf(f.Value(r, 0)) + QLatin1Char(' ')
                    + vb::TextOf(f.Value(r, 1)) + QLatin1Char(' ') + vb::TextOf(f.Value(r, 6)));
    EXPECT_EQ(rows, (QStringList{"1 Betrieb BetriebName 4", "1 Kind KindArt 3", "1 Kind NameKind 1",
                                 "0 PersDaten Namestpfl 2"}));
    // Column 6 holds an Integer, not the text that the row string shows.
    EXPECT_EQ(f.Value(0, 6), Variant::Integer(4));
}

// Each expected line of the notice template as split from the Bescheid rows: its text, first
// column, condition and the two flags.
TEST_F(MaskLoaderTest, NoticeTemplateLines)
{
    struct Line {
        const char* text;
        const char* spalte1;
        const char* anzeigenWenn;
        // Fett and umbruch are -1 for yes and 0 for no, compared as 16-bit Integers.
        int fett;
        int umbruch;
    };
    const Line expected[] = {
        {"Einkommen", "", "HatEinkommen", -1, 0},   // not the row's last line: no columns, no page break
        {"Steuer", "VerstEinkEcht", "HatEinkommen", -1, -1},
        {"Ende", "", "", 0, 0},
        {"", "A", "", 0, -1},                        // after a closing separator: an empty last line
        {" ", "", "", 0, 0},                         // a blank text: one blank
        {"a ", "", "", 0, 0},                        // only the ends of the whole text are trimmed
        {" b", "", "", 0, 0},
    };
    // Unlike the combo list there is no empty spare line: the count and the vector size agree at
    // 7.
    ASSERT_EQ(modDaten::BescheidZeilenAnzahl, 7);
    ASSERT_EQ(modDaten::BescheidZeilen.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const BescheidZeile& z = modDaten::BescheidZeilen[static_cast<std::size_t>(i)];
        EXPECT_EQ(z.Text, QString::fromUtf8(expected[i].text));
        EXPECT_EQ(z.Spalte1, QString::fromUtf8(expected[i].spalte1));
        EXPECT_EQ(z.AnzeigenWenn, QString::fromUtf8(expected[i].anzeigenWenn));
        EXPECT_EQ(z.Fett, Variant::Integer(static_cast<std::int16_t>(expected[i].fett)));
        EXPECT_EQ(z.SeitenUmbruch, Variant::Integer(static_cast<std::int16_t>(expected[i].umbruch)));
    }
    // The second line carries its row's formats and three overline flags.
    const BescheidZeile& steuer = modDaten::BescheidZeilen[1];
    EXPECT_EQ(steuer.Formatierung1, QStringLiteral("#,##0.00"));
    EXPECT_EQ(steuer.Formatierung3, QStringLiteral("F3"));
    EXPECT_EQ(steuer.Einrueckung, Variant(2.0));
    EXPECT_EQ(steuer.Pre, QStringLiteral("fmt"));
    EXPECT_EQ(steuer.Suf, QStringLiteral("fmt"));
    EXPECT_EQ(steuer.Ueberstreichen1, Variant::Integer(-1));
    EXPECT_EQ(steuer.Ueberstreichen2, Variant::Integer(0));
    EXPECT_EQ(steuer.Ueberstreichen3, Variant::Integer(-1));
    // The indentation and flags on every line of a row.
    EXPECT_EQ(modDaten::BescheidZeilen[0].Einrueckung, Variant(2.0));
    EXPECT_EQ(modDaten::BescheidZeilen[2].Einrueckung, Variant::Integer(0));
}

// Anfangszustaende keeps the table's row order, so the KindSub and Inner rows follow the Kind
// rows.
TEST_F(MaskLoaderTest, InitialStatesOfNewInstancesInTableOrder)
{
    using Art = Anfangszustand::Art;
    const std::vector<Anfangszustand> expected = {
        {"Kind", Art::Gesperrt, "KindCheck", "", true, true},
        {"Kind", Art::GesperrtText, "KindBetreut", "", true, false},
        {"Kind", Art::Gesperrt, "KZ9840", "", false, true},
        {"Kind", Art::Knoten, "KindSub", "", true, true},
        {"KindSub", Art::Wert, "KindUnterhalt", "120", true, false},
        {"Inner", Art::Gesperrt, "BetreuungKosten", "", true, true},
        {"Inner", Art::Wert, "BetreuungGanz", "1", false, true},
    };
    EXPECT_EQ(modDaten::Anfangszustaende, expected);
}

// A second load over a loaded state replaces everything and gives a state equal to the first
// snapshot, installed directory included.
TEST_F(MaskLoaderTest, LoadingTwiceGivesIdenticalTables)
{
    const MaskState first = MaskState::Now();
    EXPECT_TRUE(first.directoryInstalled);
    ASSERT_TRUE(modMain::GetDataFromMDB());
    EXPECT_EQ(MaskState::Now(), first);
}

// The start reads the masks on a thread of its own while it builds its window: the load that
// takes that read gives the state a read in place gives, with a tree the program's thread owns.
TEST_F(MaskLoaderTest, AReadAheadLoadsWhatAReadInPlaceLoads)
{
    // Snapshot of the fixture's in-place load, to compare with a load that takes a read ahead.
    const MaskState inPlace = MaskState::Now();
    {
        // Taken once, only for its own file, with the tree model handed to this thread.
        const MaskLoader::Vorauslesen vorab(MaskDatabase::Path());
        // Asking for a file other than the one read ahead gives nothing and leaves the read for
        // its own file.
        EXPECT_FALSE(MaskLoader::Vorauslesen::Nehmen(BrokenFixtureFolder() + QStringLiteral("/vareri.dll")));
        // The matching path takes the read, and its record count equals that of the loaded table.
        std::optional<MaskDefinitionen> gelesen = MaskLoader::Vorauslesen::Nehmen(MaskDatabase::Path());
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(static_cast<int>(gelesen->records.size()), modDaten::Maskentabelle().Count());
        // The tree model read on the other thread has been moved to this thread by the time it is
        // handed out.
        EXPECT_EQ(gelesen->baum->thread(), QThread::currentThread());
        // A second take gives nothing: the read is handed out only once.
        EXPECT_FALSE(MaskLoader::Vorauslesen::Nehmen(MaskDatabase::Path()));
    }
    // Reset empties the tables, so the next load has to rebuild them, this time from the read
    // ahead.
    modDaten::Reset();
    modDaten::Eingabefelder = &registry;
    {
        const MaskLoader::Vorauslesen vorab(MaskDatabase::Path());
        // GetDataFromMDB takes the read ahead started just above for the same path.
        ASSERT_TRUE(modMain::GetDataFromMDB());
    }
    EXPECT_EQ(MaskState::Now(), inPlace);
    EXPECT_EQ(modDaten::MaskenBaum().thread(), QThread::currentThread());
    // No SQL connection remains, neither the read ahead's nor the load's.
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

// A read ahead of another file than the program folder's is not what the load takes.
TEST_F(MaskLoaderTest, AReadAheadOfAnotherFileIsLeftAside)
{
    // The read ahead of the broken copy is ignored: the load reads the fixture in place, gives the
    // same state and shows no prompt, so the broken file's errors never reach the user.
    const MaskState good = MaskState::Now();
    const MaskLoader::Vorauslesen vorab(BrokenFixtureFolder() + QStringLiteral("/vareri.dll"));
    ASSERT_TRUE(modMain::GetDataFromMDB());
    EXPECT_EQ(MaskState::Now(), good);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

// After loading, Masken points at the table directory singleton, which answers from the loaded
// table and tree.
TEST_F(MaskLoaderTest, InstallsTheMaskDirectoryForTheFieldStore)
{
    ASSERT_EQ(modDaten::Masken, &MaskTableDirectory::Instance());
    // BetriebLuFCheck is found as a field of Betrieb with a case-sensitive comparison.
    EXPECT_EQ(MaskInstances::MaskOfField(QStringLiteral("BetriebLuFCheck"), Qt::CaseSensitive), QStringLiteral("Betrieb"));
    EXPECT_EQ(modDaten::Masken->RecordCount(), 19);
    EXPECT_TRUE(modDaten::Masken->IsMultipleTemplate(modDaten::Masken->FindRecord(QStringLiteral("Kind"))));
    EXPECT_EQ(modDaten::Masken->TreeNodeKeys(), modDaten::MaskenBaum().Keys());
}

// After Reset, every table, every dictionary and the tree are empty, and no directory is
// installed.
TEST_F(MaskLoaderTest, ResetReturnsToTheStateBeforeLoading)
{
    modDaten::Reset();
    const MaskState s = MaskState::Now();
    EXPECT_TRUE(s.records.empty());
    EXPECT_TRUE(s.combo.empty());
    EXPECT_EQ(s.maskeSichtbar.Count(), 0);
    EXPECT_TRUE(s.nodeKeys.isEmpty());
    EXPECT_FALSE(s.directoryInstalled);
    for (const StringDictionary& d : s.dicts)
        EXPECT_EQ(d.Count(), 0);
}

// Copies the test masks into dir and changes the copy with SQL statements; the folder.
QString CorruptCopy(QTemporaryDir& dir, const QStringList& statements)
{
    // vareri.dll inside the temporary folder, the file name the loader looks for.
    const QString path = dir.filePath(QStringLiteral("vareri.dll"));
    EXPECT_TRUE(QFile::copy(FixtureFolder() + QStringLiteral("/vareri.dll"), path));
    // QFile::copy carries the source's permissions over, so owner write is set to let SQLite
    // change the copy.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    {
        // db and q live only in this block, so both are gone before removeDatabase; otherwise Qt
        // warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("corrupt"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& s : statements)
            EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("corrupt"));
    // The folder, not the file: the loader is pointed at a program folder and finds vareri.dll
    // inside it.
    return dir.path();
}

QString Statements(QTemporaryDir& dir, std::initializer_list<const char*> sql)
{
    QStringList s;
    for (const char* x : sql)
        s.append(QString::fromUtf8(x));
    return CorruptCopy(dir, s);
}

// Without the NOT NULL of the schema, so that a required column can hold a Null.
QStringList WithoutConstraints(const QString& table, const QString& update)
{
    // SQLite cannot drop a NOT NULL with ALTER TABLE, but CREATE TABLE AS SELECT copies the data
    // without constraints. The copy then takes the table's name before the update runs.
    return {QStringLiteral("CREATE TABLE t2 AS SELECT * FROM ") + table, QStringLiteral("DROP TABLE ") + table,
            QStringLiteral("ALTER TABLE t2 RENAME TO ") + table, update};
}

// An unclosed {SJ in a label empties only that label and logs one warning, whether the masks are
// read in place or ahead, and the load still succeeds.
TEST_F(MaskLoaderTest, AMalformedPlaceholderEmptiesOnlyItsText)
{
    QTemporaryDir dir;
    modMain::SetProgramFolder(
        Statements(dir, {"UPDATE Controls SET ControlLabel = 'Geboren {SJ' WHERE Bezeichnung = 'KindGeburt'"}));
    for (const bool vorab : {false, true}) {
        SCOPED_TRACE(vorab ? "read ahead" : "read in place");
        modDaten::ErrorLog.Clear();
        // An optional, so the read ahead exists only in the vorab pass and ends with its
        // iteration.
        std::optional<MaskLoader::Vorauslesen> lesen;
        if (vorab)
            lesen.emplace(MaskDatabase::Path());
        ASSERT_TRUE(modMain::GetDataFromMDB());
        EXPECT_EQ(Control("Kind", "KindGeburt").ControlLabel, QString());
        EXPECT_EQ(LogLines(), QStringList{QStringLiteral("Warning in modMaske.ReplaceConstants: Ungültige Formel: Geboren {SJ")});
    }
}

// One refused database: the case name, the builder of its folder and the text the refusal must
// contain.
struct RefusalCase {
    const char* name;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
    // Makes the folder whose vareri.dll is loaded (in the temporary folder it is given).
    std::function<QString(QTemporaryDir&)> folder;
    const char* message;   // part of the description
};

class MaskLoaderRefusalTest : public MaskFixture, public ::testing::WithParamInterface<RefusalCase> {};

// Each case runs four times: at start and after a good load, each read both in place and ahead.
// Every pass must leave the state unchanged, assign no field, show one critical OK prompt and log
// one error with number 3049.
TEST_P(MaskLoaderRefusalTest, RefusesWithAMessageAndKeepsTheStateItHad)
{
    QTemporaryDir keep;
    const QString folder = GetParam().folder(keep);
    for (const bool loadedBefore : {false, true}) {
        for (const bool vorab : {false, true}) {
            SCOPED_TRACE(loadedBefore ? "after a good load" : "at start");
            SCOPED_TRACE(vorab ? "read ahead" : "read in place");
            // Back to the fixture folder first, so that Load in the passes after a good load reads
            // the good database.
            modMain::SetProgramFolder(FixtureFolder());
            if (loadedBefore)
                Load();
            registry.lets.clear();
            prompts.clear();
            modDaten::ErrorLog.Clear();
            // The snapshot is taken after clearing the registry, prompts and log, so only the
            // refused load is compared.
            const MaskState before = MaskState::Now();

            // The refused folder is set before the read ahead starts, so MaskDatabase::Path()
            // names that folder's file.
            modMain::SetProgramFolder(folder);
            std::optional<MaskLoader::Vorauslesen> lesen;
            if (vorab)
                lesen.emplace(MaskDatabase::Path());
            // The refusal shows as a false return, not as an exception.
            EXPECT_FALSE(modMain::GetDataFromMDB());

            EXPECT_EQ(MaskState::Now(), before);
            EXPECT_TRUE(registry.lets.isEmpty());
            ASSERT_EQ(prompts.asked().size(), 1);
            const QString text = prompts.asked().front().text;
            EXPECT_TRUE(text.startsWith(QStringLiteral("Die Maskendatenbank \"vareri.dll\" fehlt oder ist beschädigt"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromUtf8(GetParam().message))) << text.toStdString();
            EXPECT_EQ(prompts.asked().front().style, prompt::vbOKOnly | prompt::vbCritical);
            ASSERT_EQ(LogLines().size(), 1);
            EXPECT_TRUE(LogLines().front().startsWith(QStringLiteral("Error in modMain.GetDataFromMDB: 3049 - ")));
            EXPECT_TRUE(LogLines().front().contains(QString::fromUtf8(GetParam().message)));
        }
    }
    // The loader closed every connection it opened.
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty()) << QSqlDatabase::connectionNames().join(QLatin1Char(' ')).toStdString();
}


INSTANTIATE_TEST_SUITE_P(
    Databases, MaskLoaderRefusalTest,
    ::testing::Values(
        RefusalCase{"MissingFile", [](QTemporaryDir& d) { return d.path(); }, "wurde nicht gefunden"},
        RefusalCase{"NotADatabase",
                    [](QTemporaryDir& d) {
                        // 4096 bytes of x: a file that exists but is not an SQLite database.
                        QFile f(d.filePath(QStringLiteral("vareri.dll")));
                        f.open(QIODevice::WriteOnly);
                        f.write(QByteArray(4096, 'x'));
                        return d.path();
                    },
                    "keine lesbare Datenbank"},
        RefusalCase{"BrokenFixture", [](QTemporaryDir&) { return BrokenFixtureFolder(); },
                    "die Bezeichnung \"Namestpfl\" gibt es bereits"},
        RefusalCase{"MissingTable", [](QTemporaryDir& d) { return Statements(d, {"DROP TABLE Bescheid"}); },
                    "Die Tabelle Bescheid lässt sich nicht lesen"},
        // Rule tables emptied, an expression garbled, a kind of control no one knows: each loaded
        // as a database that gives a wrong tax or a blank notice without a word.
        RefusalCase{"EmptyMaskeSichtbar", [](QTemporaryDir& d) { return Statements(d, {"DELETE FROM MaskeSichtbar"}); },
                    "Die Tabelle MaskeSichtbar ist leer."},
        RefusalCase{"EmptyBescheid", [](QTemporaryDir& d) { return Statements(d, {"DELETE FROM Bescheid"}); },
                    "Die Tabelle Bescheid ist leer."},
        RefusalCase{"EmptyAnfangszustand", [](QTemporaryDir& d) { return Statements(d, {"DELETE FROM Anfangszustand"}); },
                    "Die Tabelle Anfangszustand ist leer."},
        RefusalCase{"EmptyCombo", [](QTemporaryDir& d) { return Statements(d, {"DELETE FROM Combo"}); },
                    "Die Tabelle Combo ist leer."},
        RefusalCase{"GarbledCondition",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Bescheid SET [Anzeigen wenn] = 'HatEinkommen 0 <> >' WHERE ID = 1"}); },
                    "Tabelle Bescheid, Datensatz 1, Spalte Anzeigen wenn: \">\" fehlen Werte"},
        RefusalCase{"GarbledColumn",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Bescheid SET Spalte2 = 'S2 K\u00e4se?' WHERE ID = 1"}); },
                    "Spalte Spalte2: \"K\u00e4se?\" ist weder Zahl noch Operator noch Name"},
        RefusalCase{"UnknownControlType",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Controls SET ControlType = 99 WHERE rowid = 1"}); },
                    "Spalte ControlType: unbekannte Art 99 (1 bis 5)"},
        RefusalCase{"UnknownValidationType",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Controls SET ValidationType = 6 WHERE rowid = 1"}); },
                    "Spalte ValidationType: unbekannte Prüfung 6"},
        RefusalCase{"MissingColumn",
                    [](QTemporaryDir& d) { return Statements(d, {"ALTER TABLE Controls DROP COLUMN WertFormel"}); },
                    "Der Tabelle Controls fehlt die Spalte WertFormel"},
        RefusalCase{"NullWhereRequired",
                    [](QTemporaryDir& d) {
                        // Koest's Caption becomes Null. Koest is the fifteenth name in
                        // MaskRecordsInIndexOrder, matching record 15 in the message.
                        return CorruptCopy(d, WithoutConstraints(QStringLiteral("Explorerliste"),
                                                             QStringLiteral("UPDATE Explorerliste SET Caption = NULL WHERE Name = 'Koest'")));
                    },
                    "Datensatz 15, Spalte Caption: Wert fehlt"},
        RefusalCase{"TextInANumberColumn",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Explorerliste SET Reihenfolge = 'zehn' WHERE Name = 'Kind'"}); },
                    "Spalte Reihenfolge: keine ganze Zahl: zehn"},
        RefusalCase{"RepeatableMaskWithoutLimit",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Explorerliste SET MultipleMax = 0 WHERE Name = 'Kind'"}); },
                    "Spalte MultipleMax: die wiederholbare Maske \"Kind\" braucht eine Höchstzahl von mindestens 1, nicht 0"},
        RefusalCase{"RepeatableMaskWithANegativeLimit",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Explorerliste SET MultipleMax = -3 WHERE Name = 'Kind'"}); },
                    "Spalte MultipleMax: die wiederholbare Maske \"Kind\" braucht eine Höchstzahl von mindestens 1, nicht -3"},
        RefusalCase{"NumberBeyondInteger",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Controls SET TabIndex = 40000 WHERE Bezeichnung = 'NameKind'"}); },
                    "Spalte TabIndex: Zahl zu groß: 40000"},
        RefusalCase{"NoYesNoValue",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Controls SET WertFormel = 2 WHERE Bezeichnung = 'StNr'"}); },
                    "Spalte WertFormel: kein Ja/Nein-Wert: 2"},
        RefusalCase{"ParentWithoutNode",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Explorerliste SET Visible = 0 WHERE Name = 'Kind'"}); },
                    "die Maske \"KindSub\" steht im Baum, ihre übergeordnete Maske \"Kind\" aber nicht"},
        RefusalCase{"ParentIsTheEmptyText",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Explorerliste SET Parent = '' WHERE Name = 'Koest'"}); },
                    "die übergeordnete Maske \"\" gibt es nicht"},
        RefusalCase{"NameTwice",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Controls SET Bezeichnung = 'StNr' WHERE Bezeichnung = 'KoestBetrag'"}); },
                    "Spalte Bezeichnung: die Bezeichnung \"StNr\" gibt es bereits in der Maske PersDaten"},
        RefusalCase{"FieldBoundTwice",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Controls SET Variable = 'Namestpfl' WHERE Bezeichnung = 'KoestBetrag'"}); },
                    "das Feld \"Namestpfl\" ist schon in der Maske PersDaten gebunden"},
        RefusalCase{"BarInAMaskName",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Explorerliste SET Name = 'Ko|est' WHERE Name = 'Koest'"}); },
                    "ein Maskenname darf kein \"|\" enthalten"},
        RefusalCase{"InitialStateOfAnUnknownMask",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Anfangszustand SET Maske = 'Kinder' WHERE Name = 'KindCheck'"}); },
                    "Tabelle Anfangszustand, Datensatz 1, Spalte Maske: die Maske \"Kinder\" gibt es nicht"},
        RefusalCase{"InitialStateOfAMaskThatDoesNotRepeat",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Anfangszustand SET Maske = 'PersDaten' WHERE Name = 'KindCheck'"}); },
                    "die Maske \"PersDaten\" wiederholt sich nicht"},
        RefusalCase{"InitialStateOfAnUnknownControl",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Anfangszustand SET Name = 'StNr' WHERE Name = 'KindCheck'"}); },
                    "Datensatz 1, Spalte Name: die Maske Kind und ihre Untermasken haben kein Steuerelement \"StNr\""},
        RefusalCase{"InitialValueOfAFieldOfAnotherMask",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Anfangszustand SET Name = 'BetreuungKosten' WHERE Name = 'KindUnterhalt'"}); },
                    "die Maske KindSub und ihre Untermasken binden kein Feld \"BetreuungKosten\""},
        RefusalCase{"InitialNodeThatIsNoSubMask",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Anfangszustand SET Name = 'Inner' WHERE Art = 'knoten'"}); },
                    "die Maske Kind hat keine Untermaske \"Inner\""},
        RefusalCase{"InitialStateOfUnknownKind",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Anfangszustand SET Art = 'aus' WHERE Name = 'KindCheck'"}); },
                    "Spalte Art: unbekannte Art \"aus\""},
        RefusalCase{"InitialStateWithAValue",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Anfangszustand SET Wert = '0' WHERE Name = 'KindCheck'"}); },
                    "Spalte Wert: nur eine Zeile der Art wert hat einen Wert"},
        RefusalCase{"InitialStateForNoInstance",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Anfangszustand SET ErsteInstanz = 0 WHERE Name = 'KindCheck'",
                                                                 "UPDATE Anfangszustand SET WeitereInstanz = 0 WHERE Name = 'KindCheck'"}); },
                    "Datensatz 1: die Zeile gilt für keine Instanz"},
        // An empty database used to be reported and then opened: a program without masks.
        RefusalCase{"EmptyDatabase", [](QTemporaryDir& d) { return Statements(d, {"DELETE FROM Explorerliste"}); },
                    "Die Datenbank ist leer und wird daher nicht geöffnet."},
        // The filters of the old queries dropped rows with a Null in LVisible, Maske or Ausgeben
        // without a word.
        RefusalCase{"NullInLVisible",
                    [](QTemporaryDir& d) {
                        // LVisible is Null in every row, and the first record is the one the
                        // message names.
                        return CorruptCopy(d, WithoutConstraints(QStringLiteral("Controls"), QStringLiteral("UPDATE Controls SET LVisible = NULL")));
                    },
                    "Tabelle Controls, Datensatz 1, Spalte LVisible: Wert fehlt"},
        RefusalCase{"NullInMaske",
                    [](QTemporaryDir& d) {
                        // Only NameKind's Maske becomes Null.
                        return CorruptCopy(d, WithoutConstraints(QStringLiteral("Controls"),
                                                             QStringLiteral("UPDATE Controls SET Maske = NULL WHERE Bezeichnung = 'NameKind'")));
                    },
                    "Spalte Maske: Wert fehlt"},
        RefusalCase{"ControlOfAnUnknownMask",
                    [](QTemporaryDir& d) { return Statements(d, {"UPDATE Controls SET Maske = 999 WHERE Bezeichnung = 'NameKind'"}); },
                    "Spalte Maske: eine Maske mit dem Index 999 gibt es nicht"},
        RefusalCase{"NullInAusgeben",
                    [](QTemporaryDir& d) {
                        // Ausgeben is Null in every Bescheid row, and record 1 is the one named.
                        return CorruptCopy(d, WithoutConstraints(QStringLiteral("Bescheid"), QStringLiteral("UPDATE Bescheid SET Ausgeben = NULL")));
                    },
                    "Tabelle Bescheid, Datensatz 1, Spalte Ausgeben: Wert fehlt"},
        // A renamed column of a WHERE clause was compared as the text 'Maske'.
        RefusalCase{"RenamedFilterColumn",
                    [](QTemporaryDir& d) { return Statements(d, {"ALTER TABLE Controls RENAME COLUMN Maske TO Formular"}); },
                    "Der Tabelle Controls fehlt die Spalte Maske."},
        RefusalCase{"ParentCircle",
                    [](QTemporaryDir& d) {
                        // Gesamt and Ausland name each other as parent, forming a loop of two.
                        return Statements(d, {"UPDATE Explorerliste SET Parent = 'Ausland', Lohnsteuer = 0 WHERE Name = 'Gesamt'",
                                              "UPDATE Explorerliste SET Parent = 'Gesamt' WHERE Name = 'Ausland'"});
                    },
                    "Spalte Parent: die übergeordneten Masken bilden einen Kreis (Ausland → Gesamt → Ausland)"},
        RefusalCase{"OversizedText",
                    [](QTemporaryDir& d) {
                        // hex(zeroblob(5000)) gives 10000 zero digits, and each one becomes x: a
                        // 10000-character text against the limit of 4000.
                        return Statements(d, {"UPDATE Controls SET BubbleHelp = replace(hex(zeroblob(5000)), '0', 'x') "
                                              "WHERE Bezeichnung = 'StNr'"});
                    },
                    "Spalte BubbleHelp: Text zu lang (10000 Zeichen, höchstens 4000)"},
        RefusalCase{"NoticeTextOfAMillionLines",
                    [](QTemporaryDir& d) {
                        // 500000 zero bytes give 1000000 hex digits. In C++, "\\n" is a backslash
                        // followed by n, which SQLite keeps as it is, so each digit becomes two
                        // characters: 2000000 in all.
                        return Statements(d, {"UPDATE Bescheid SET text = replace(hex(zeroblob(500000)), '0', '\\n') WHERE ID = 1"});
                    },
                    "Tabelle Bescheid, Datensatz 1, Spalte text: Text zu lang (2000000 Zeichen, höchstens 4000)"}),

    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Every table the loader reads dropped, and every column it reads renamed: each copy is refused
// with the table and the column named, and nothing of it is taken.
TEST_F(MaskLoaderTest, EveryTableAndColumnItReadsIsCheckedFirst)
{
    // GeleseneSpalten lists each table the loader reads with its columns. For each table the first
    // case drops it and every further case renames one column to its name plus _alt. Lies must
    // throw ErrMaskDatabase with a description that starts by naming that table, or that table and
    // column.
    for (const auto& [table, columns] : MaskLoader::GeleseneSpalten()) {
        QStringList cases{QStringLiteral("DROP TABLE \"%1\"").arg(table)};
        for (const QString& column : columns)
            cases.append(QStringLiteral("ALTER TABLE \"%1\" RENAME COLUMN \"%2\" TO \"%2_alt\"").arg(table, column));
        for (qsizetype i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].toStdString());
            // Case 0 is the drop; case i renames columns[i - 1].
            const QString expected = i == 0 ? QStringLiteral("Die Tabelle %1 lässt sich nicht lesen: ").arg(table)
                                            : QStringLiteral("Der Tabelle %1 fehlt die Spalte %2.").arg(table, columns[i - 1]);
            QTemporaryDir dir;
            const QString folder = CorruptCopy(dir, {cases[i]});
            try {
                // Lies takes the file path and throws instead of prompting, so the error can be
                // checked directly.
                MaskLoader::Lies(folder + QStringLiteral("/vareri.dll"));
                ADD_FAILURE() << "loaded";
            } catch (const vb::VbError& e) {
                EXPECT_EQ(e.number(), masks::ErrMaskDatabase);
                EXPECT_TRUE(e.description().startsWith(expected)) << e.description().toStdString();
            }
        }
    }
    // Even after every throw, no connection is left open.
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

}  // namespace

namespace {

// What a load took in: a column that may be empty must not cost a row anywhere.
struct Umfang {
    // Row counts for each kind of loaded data; controls is the sum of ControlCount over all
    // records.
    std::size_t records = 0, controls = 0, combo = 0, bescheid = 0, anfang = 0;
    int maskeSichtbar = 0, felderAktivSichtbar = 0;
    // Defaulted equality over all seven counts, so any lost row fails the comparison.
    friend bool operator==(const Umfang&, const Umfang&) = default;
    static Umfang Von(const MaskDefinitionen& d)
    {
        // The brace order follows the members: controls starts at 0 and is summed below.
        Umfang u{d.records.size(), 0, d.comboListe.size(), d.bescheidZeilen.size(), d.anfangszustaende.size(),
                 d.maskeSichtbar.Count(), d.felderAktivSichtbar.Count()};
        for (const BaumKnoten& r : d.records)
            u.controls += static_cast<std::size_t>(r.ControlCount());
        return u;
    }
};

// Every column the loader reads, empty (Null) in every row of a copy without the schema's NOT
// NULL: a column that must hold a value is refused with the table, the record and the column
// (its own, or those of a row that then names nothing, as an initial state whose control lost
// its field); a column that may be empty loads every row it loaded before.
TEST_F(MaskLoaderTest, EveryColumnEmptyIsRefusedByNameOrLosesNoRow)
{
    // Matches a refusal that names its table and record, then an optional part in parentheses,
    // then either ", Spalte" with the column or ": " for a reason that concerns the whole row.
    static const QRegularExpression benannt(QStringLiteral("Tabelle \\w+, Datensatz \\d+( \\([^)]*\\))?(, Spalte \\S+|: )"));
    // Counts from the unchanged fixture, the baseline every accepted copy must reach.
    const Umfang gut = Umfang::Von(MaskLoader::Lies(FixtureFolder() + QStringLiteral("/vareri.dll")));
    int abgelehnt = 0;
    for (const auto& [table, columns] : MaskLoader::GeleseneSpalten()) {
        for (const QString& column : columns) {
            SCOPED_TRACE((table + QLatin1Char('.') + column).toStdString());
            QTemporaryDir dir;
            const QString folder =
                CorruptCopy(dir, WithoutConstraints(table, QStringLiteral("UPDATE \"%1\" SET \"%2\" = NULL").arg(table, column)));
            try {
                Umfang u = Umfang::Von(MaskLoader::Lies(folder + QStringLiteral("/vareri.dll")));
                Umfang erwartet = gut;
                // An empty notice text is one blank line per row instead of the text's lines.
                if (table == QLatin1String("Bescheid") && column == QLatin1String("text"))
                    erwartet.bescheid = u.bescheid = 0;
                EXPECT_EQ(u, erwartet);
            } catch (const vb::VbError& e) {
                // Counted to show that the test does see refused columns.
                ++abgelehnt;
                EXPECT_EQ(e.number(), masks::ErrMaskDatabase);
                EXPECT_TRUE(benannt.match(e.description()).hasMatch()) << e.description().toStdString();
            }
        }
    }
    // More than ten refusals are required, so a loader that accepted every Null would not pass.
    EXPECT_GT(abgelehnt, 10);
    // No connection stays open after any of the loads.
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

}  // namespace
