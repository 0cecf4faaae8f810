/*
 * Provides what the mask tests share: a by-name field registry filled from the fixture's field
 * list, helpers that build, install and list mask table records, a snapshot of the whole mask
 * state that tests compare for equality, and the fixture that installs the registry and a scripted
 * prompt into a reset program state. SetUp must run before Load, which reads the test masks
 * through the program's own loader and then forgets the lets that loading made. TearDown restores
 * the program folder that SetUp replaced and resets the state once more.
 */
#include "MaskFixture.h"

#include "Instances.h"
#include "MaskKeys.h"

#include <ostream>

// Keeps only the text before the first tab of each line as a field name, skipping blank lines and
// lines that start with '#'. A file that cannot be opened is reported as a non-fatal test failure,
// so construction still finishes.
FieldRegistry::FieldRegistry()
{
    QFile f(QStringLiteral(MASKS_FIXTURE_FIELDS));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        ADD_FAILURE() << "cannot read " << MASKS_FIXTURE_FIELDS;
    while (!f.atEnd()) {
        // trimmed() drops the line end that readLine keeps, as well as surrounding blanks, so a
        // line of only spaces counts as empty.
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            fields_.insert(line.section(QLatin1Char('\t'), 0, 0));
    }
}

// Strips a "ZZZ_" prefix in any letter case, then scans the names for one equal to the rest
// without regard to case, and returns the spelling from the file; for example "zzz_kindart" finds
// a listed "KindArt".
QString FieldRegistry::Field(QStringView member) const
{
    QString name = member.toString();
    if (name.startsWith(QLatin1String("ZZZ_"), Qt::CaseInsensitive))
        name = name.mid(4);
    // Members match without regard to letter case, as the real registry's do.
    for (const QString& f : fields_)
        if (f.compare(name, Qt::CaseInsensitive) == 0)
            return f;
    // Reached only when no registered name matches; the lookup ends by raising the no-such-member
    // error instead of returning a value.
    vb::Raise(vb::ErrNoSuchMember);
}

// With no arguments the member reads the plain value. Otherwise the text of the first argument is
// the instance key. An unset entry yields a default Variant from QMap::value, not an error.
vb::Variant FieldRegistry::GetByName(QStringView name, byname::Args args)
{
    const QString field = Field(name);
    if (args.empty())
        return plain_.value(field);
    byname::RequireArgs(args, 1);
    return perInstance_.value({field, vb::TextOf(args[0])});
}

// One argument sets the plain value; two set the value for the instance key in the first argument,
// and a Null second argument removes that instance's entry instead. Every call is appended to lets
// with the member name exactly as called, prefix and letter case included. Removals are recorded
// too, which is why tests compare against names such as "ZZZ_KindUnterhalt".
void FieldRegistry::LetByName(QStringView name, byname::Args args)
{
    const QString field = Field(name);
    if (args.size() == 1) {
        plain_.insert(field, args[0]);
        lets.append({name.toString(), QString(), args[0]});
        return;
    }
    byname::RequireArgs(args, 2);
    const QString key = vb::TextOf(args[0]);
    if (args[1].isNull())
        perInstance_.remove({field, key});
    else
        perInstance_.insert({field, key}, args[1]);
    lets.append({name.toString(), key, args[1]});
}

// Caption starts equal to Name, Lohnsteuer and Visible are always set, and each flag letter counts
// wherever it stands in the string; for example "MK" sets Multiple and KindofMultipe but not
// MultipleMultiple. reihenfolge is narrowed to 16 bits.
BaumKnoten Rec(const QString& name, const char* flags, const QString& parent, int reihenfolge)
{
    BaumKnoten r;
    r.Name = name;
    r.Caption = name;
    r.Parent = parent;
    r.Reihenfolge = static_cast<std::int16_t>(reihenfolge);
    r.Lohnsteuer = true;
    r.Visible = true;
    const QString f = QString::fromLatin1(flags);
    r.Multiple = f.contains(QLatin1Char('M'));
    r.KindofMultipe = f.contains(QLatin1Char('K'));
    r.MultipleMultiple = f.contains(QLatin1Char('N'));
    return r;
}

void SetRecords(std::vector<BaumKnoten> records)
{
    modDaten::Maskentabelle().Laden(std::move(records));
}

QStringList RecordNames()
{
    QStringList names;
    for (const BaumKnoten& r : modDaten::Maskentabelle())
        names.append(r.Name);
    return names;
}

// Both folders come from build-time macros.
QString FixtureFolder()
{
    return QStringLiteral(MASKS_FIXTURE_DIR);
}

QString BrokenFixtureFolder()
{
    return QStringLiteral(MASKS_BROKEN_FIXTURE_DIR);
}

// Keeps the text after the first " --> " of each entry. An entry without that separator gives an
// empty line, because section() returns nothing when the separator is absent.
QStringList LogLines()
{
    QStringList lines;
    for (const QString& e : modDaten::ErrorLog.Entries())
        lines.append(e.section(QStringLiteral(" --> "), 1));
    return lines;
}

// Copies the mask table, the combo lists, both rule tables, the notice lines, the initial states
// and nine dictionaries in a fixed order, so two snapshots compare member by member. The tree is
// rendered depth-first from its top-level keys, one line per node, so a change of parent, sibling
// order, text, image or expanded flag makes two snapshots differ.
MaskState MaskState::Now()
{
    MaskState s;
    s.records = modDaten::Maskentabelle().Records();
    s.combo = modDaten::ComboListe;
    s.comboBez = modDaten::ComboBezeichnungen;
    s.maskeSichtbar = modDaten::XA_MaskeSichtbar;
    s.felderAktivSichtbar = modDaten::XA_FelderAktivSichtbar;
    s.bescheid = modDaten::BescheidZeilen;
    s.anfangszustaende = modDaten::Anfangszustaende;
    for (const StringDictionary* d :
         {&modDaten::FeldEVisible, &modDaten::FelderAktiv, &modDaten::BetriebFelderAktiv,
          &modDaten::BezeichnungZuVariable, &modDaten::VariableZuBezeichnung, &modDaten::VariableVorgabe,
          &modDaten::VariableValidationType, &modDaten::VariableControlType, &modDaten::VariableMultiple})
        s.dicts.push_back(*d);
    const MaskTree& tree = modDaten::MaskenBaum();
    s.nodeKeys = tree.Keys();
    // std::function is needed here because the lambda calls itself for each node's children.
    std::function<void(const QStringList&)> walk = [&](const QStringList& keys) {
        for (const QString& k : keys) {
            // Each line is the key, " < ", the parent key (empty for a top-level node), the quoted
            // text, "image" and the image index, and " expanded" only for an expanded node.
            s.nodeLines.append(QStringLiteral("%1 < %2 \"%3\" image %4%5")
                                   .arg(k, tree.Parent(k), tree.Text(k))
                                   .arg(tree.Image(k))
                                   .arg(tree.Expanded(k) ? QStringLiteral(" expanded") : QString()));
            walk(tree.ChildKeys(k));
        }
    };
    walk(tree.TopLevelKeys());
    s.directoryInstalled = modDaten::Masken != nullptr;
    return s;
}

// GoogleTest uses this to print a MaskState in a failure message. It shows only counts and the
// node lines, so equal counts can hide differences in records or dictionaries.
void PrintTo(const MaskState& s, std::ostream* os)
{
    *os << s.records.size() << " records, " << s.maskeSichtbar.Count() << "+" << s.felderAktivSichtbar.Count()
        << " rule rows, " << s.bescheid.size() << " notice lines, nodes:";
    for (const QString& l : s.nodeLines)
        *os << "\n  " << l.toStdString();
}

// The reset comes first so that the registry and the prompt are installed into the fresh state.
// The old program folder is saved before it is pointed at the test masks, so TearDown can restore
// it.
void MaskFixture::SetUp()
{
    modDaten::Reset();
    modDaten::Eingabefelder = &registry;
    prompt::Install(&prompts);
    oldProgramFolder_ = modMain::ProgramFolder();
    modMain::SetProgramFolder(FixtureFolder());
}

// Undoes SetUp in reverse order, ending with a reset so that no installed pointer outlives the
// fixture's members.
void MaskFixture::TearDown()
{
    modMain::SetProgramFolder(oldProgramFolder_);
    prompt::Install(nullptr);
    modDaten::Reset();
}

// On a failed load the log lines are the failure message, and the fatal assertion returns before
// the lets are cleared. On success the lets are cleared so that tests see only their own writes.
void MaskFixture::Load()
{
    ASSERT_TRUE(modMain::GetDataFromMDB()) << LogLines().join(QLatin1Char('\n')).toStdString();
    registry.lets.clear();
}

// The record must already exist in the mask table. The node takes the record's caption and the
// image index of its Grafik, and is placed relative to `relative` in the given relationship, by
// default as its child.
void MaskFixture::AddNode(const QString& key, const QString& relative, int relationship)
{
    const int i = modMaske::ErmittleBKArrInd(key);
    ASSERT_GE(i, 0) << key.toStdString();
    const BaumKnoten& r = modDaten::Maskentabelle()[i];
    modDaten::MaskenBaum().Add(relative, relationship, key, r.Caption, modMaske::GrafikIndex(r.Grafik));
}

// A template gets instance 1: "1" is appended after a trailing '|', otherwise "|1", so "Kind"
// gives "Kind|1" and "Inner|1|" gives "Inner|1|1". Any other key gets the number NeuerMultipleKey
// picks, appended to the key without its suffix as KeyOhneSuffix gives it. That base key is then
// the template for the copy; the tests show, for example, "|2|3" for "Inner|2|1".
QString MaskFixture::AddInstance(const QString& key, const QString& parentKey)
{
    const int i = modMaske::ErmittleBKArrInd(key);
    if (modMaske::IstMultipleVorlage(i)) {
        const QString newKey = key + (key.endsWith(QLatin1Char('|')) ? QStringLiteral("1") : QStringLiteral("|1"));
        modMaske::MyBaumKnotenNewEntry(key, newKey, parentKey, false);
        return newKey;
    }
    const QString base = modMaske::KeyOhneSuffix(key, true);
    const QString newKey = base + modMaske::NeuerMultipleKey(key);
    modMaske::MyBaumKnotenNewEntry(base, newKey, parentKey, false);
    return newKey;
}
