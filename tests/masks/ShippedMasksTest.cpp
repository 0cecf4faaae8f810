// The mask database the program ships, checked against the registry: every field a user enters
// has exactly one control, repeatable fields sit on repeatable masks, controls do not overlap
// and every list exists.

#include "Conversion.h"
#include "MaskData.h"
#include "RuleTables.h"
#include "MaskTexts.h"
#include "MaskLoader.h"
#include "RegistryAccess.h"
#include "modDaten.h"
#include "modMain.h"

#include <QDir>
#include <QHash>
#include <QRect>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

// Fields the user of this edition does not enter: the partner edition's and a few that only
// stored client files carry.
bool EnteredElsewhere(const QString& field)
{
    // The set is built on the first call and looked up case-sensitively, unlike the lower-cased
    // comparison in EveryEnteredFieldHasExactlyOneControl, so a name here must match the
    // registry's spelling exactly.
    static const QSet<QString> kNotOnAMask = {
        QStringLiteral("PF_Abw"),     QStringLiteral("PF_CheckB1"), QStringLiteral("PF_CheckA"),
        QStringLiteral("PF_CheckB"),  QStringLiteral("BerechJahr"), QStringLiteral("AuftKindFreibetrag"),
        QStringLiteral("KindBetrKosten"), QStringLiteral("Jungholz"),
    };
    // Every field whose name begins with "Kep_" is excluded as a whole family, in addition to the
    // names listed in the set.
    return field.startsWith(QLatin1String("Kep_")) || kNotOnAMask.contains(field);
}

// Fixture for the mask tests: the database is loaded once for the whole suite, and each test reads
// the same global tables in modDaten rather than a copy of its own.
class ShippedMasks : public ::testing::Test {
protected:
    // The steps run in a fixed order: reset, program folder, NeueEingabefelder, then the read from
    // the shipped database. The result is kept in loaded rather than asserted here, so a failed
    // load shows up in every test through SetUp.
    static void SetUpTestSuite()
    {
        modDaten::Reset();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        modDaten::NeueEingabefelder();
        loaded = modMain::GetDataFromMDB();
    }
    // Clears the program folder and resets the global tables, so a later suite in the same binary
    // starts from empty state.
    static void TearDownTestSuite()
    {
        modMain::SetProgramFolder(QString());
        modDaten::Reset();
    }
    // An ASSERT in SetUp stops each test at once when the load failed, instead of letting every
    // check fail against empty tables.
    void SetUp() override { ASSERT_TRUE(loaded) << "the shipped mask database does not load"; }

    // The definition records (no instances).
    static std::vector<const BaumKnoten*> Definitions()
    {
        // Maskentabelle holds both definitions and instances. An entry whose name contains '|' is
        // left out, so each check runs once per definition. The pointers refer into the global
        // table and stay valid only while it is not reloaded.
        std::vector<const BaumKnoten*> out;
        for (int i = 0; i < modDaten::Maskentabelle().Count(); ++i)
            if (!modDaten::Maskentabelle()[i].Name.contains(QLatin1Char('|')))
                out.push_back(&modDaten::Maskentabelle()[i]);
        return out;
    }

    // Written once by SetUpTestSuite and read by every SetUp. Declaring it inline static means it
    // needs no definition outside the class.
    static inline bool loaded = false;
};

TEST_F(ShippedMasks, EveryEnteredFieldHasExactlyOneControl)
{
    // Keys are lower-cased, so a control bound to "kindname" and a registry field "KindName" count
    // as the same field. The value lists every mask that binds the field, so two entries mean it
    // is bound twice.
    QHash<QString, QStringList> boundOn;   // field (lower case) -> masks
    for (const BaumKnoten* mask : Definitions())
        for (int c = 0; c < mask->ControlCount(); ++c)
            if (!mask->Controls[c].Variable.isEmpty())
                boundOn[mask->Controls[c].Variable.toLower()].append(mask->Name);

    QStringList missing, twice;
    // A field is checked only when it has an accessor other than "-", a real store, is not entered
    // elsewhere, and is of kind plain, check or repeat. Fields of kind multi are checked by the
    // next test instead.
    for (const RegistryField& f : RegistryFields()) {
        const QString kind = QString::fromLatin1(f.kind);
        const QString name = QString::fromLatin1(f.name);
        // A field whose store does nothing (the engine writes it) is not entered by the user.
        const bool stores = qstrcmp(f.let, "noop") != 0 && qstrcmp(f.let, "none") != 0;
        if (qstrcmp(f.accessor, "-") == 0 || !stores || EnteredElsewhere(name)
            || !(kind == QLatin1String("plain") || kind == QLatin1String("check") || kind == QLatin1String("repeat")))
            continue;
        // value() yields an empty list for an unbound field, which lands in missing. A list of two
        // or more lands in twice with its masks named, for example "Foo (MaskA, MaskB)".
        const QStringList masks = boundOn.value(name.toLower());
        if (masks.isEmpty())
            missing.append(name);
        else if (masks.size() > 1)
            twice.append(name + QStringLiteral(" (") + masks.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
    // Both lists are filled completely before the checks, so one run reports every offending field
    // rather than just the first.
    EXPECT_TRUE(twice.isEmpty()) << "bound more than once: " << twice.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " entered fields without a control: "
                                   << missing.join(QStringLiteral(", ")).toStdString();
}

// A computed per-instance field finds its instances through the mask that shows it: without a
// control, the engine's sums over it see no instance at all.
TEST_F(ShippedMasks, EveryComputedPerInstanceFieldIsShownOnItsMask)
{
    // Unlike the first test, names are compared as stored, without lower-casing, so a multi
    // field's control must spell it exactly as the registry does. Empty Variable entries are
    // inserted too, but they match no registry name.
    QSet<QString> bound;
    for (const BaumKnoten* mask : Definitions())
        for (int c = 0; c < mask->ControlCount(); ++c)
            bound.insert(mask->Controls[c].Variable);
    QStringList missing;
    for (const RegistryField& f : RegistryFields())
        if (qstrcmp(f.kind, "multi") == 0 && !bound.contains(QString::fromLatin1(f.name)))
            missing.append(QString::fromLatin1(f.name));
    EXPECT_TRUE(missing.isEmpty()) << "without a control: " << missing.join(QStringLiteral(", ")).toStdString();
}

TEST_F(ShippedMasks, RepeatableFieldsSitOnRepeatableMasks)
{
    // Maps each lower-cased registry name to its kind. A control whose variable is not in the
    // registry gets an empty kind and is checked by neither branch below.
    QHash<QString, QString> kinds;
    for (const RegistryField& f : RegistryFields())
        kinds.insert(QString::fromLatin1(f.name).toLower(), QString::fromLatin1(f.kind));
    for (const BaumKnoten* mask : Definitions()) {
        // A mask counts as repeatable here when either Multiple or KindofMultipe is set.
        const bool repeats = mask->Multiple || mask->KindofMultipe;
        for (int c = 0; c < mask->ControlCount(); ++c) {
            const MaskenControl& ctl = mask->Controls[c];
            const QString kind = kinds.value(ctl.Variable.toLower());
            // The rule runs both ways: repeat and multi fields must sit on a repeatable mask, and
            // plain and check fields must not.
            if (kind == QLatin1String("repeat") || kind == QLatin1String("multi")) {
                EXPECT_TRUE(repeats) << ctl.Variable.toStdString() << " on " << mask->Name.toStdString();
            } else if (!ctl.Variable.isEmpty() && (kind == QLatin1String("plain") || kind == QLatin1String("check"))) {
                EXPECT_FALSE(repeats) << ctl.Variable.toStdString() << " on " << mask->Name.toStdString();
            }
        }
    }
}

// The law limits neither children nor wage slips nor businesses: a repeatable mask's limit is
// one that no real return reaches, and the forms' counts still fit its two digits.
TEST_F(ShippedMasks, RepeatableMasksTakeWhatARealReturnHas)
{
    for (const BaumKnoten* mask : Definitions()) {
        // Here a mask counts as repeatable through Multiple or MultipleMultiple, a different pair
        // of flags from the previous test.
        if (!mask->Multiple && !mask->MultipleMultiple)
            continue;
        EXPECT_EQ(mask->MultipleMax, 99) << mask->Name.toStdString();
    }
}

TEST_F(ShippedMasks, ControlsDoNotOverlap)
{
    for (const BaumKnoten* mask : Definitions()) {
        // Controls are grouped by container name because their coordinates are relative to it. Two
        // controls in different containers may share coordinates without being compared.
        QHash<QString, QList<QPair<QRect, QString>>> byContainer;
        for (int c = 0; c < mask->ControlCount(); ++c) {
            const MaskenControl& ctl = mask->Controls[c];
            // Only control types from TextBox to Frame in the enum's order are checked; all others
            // are skipped before any box is built.
            if (ctl.ControlType < ControlType::TextBox || ctl.ControlType > ControlType::Frame)
                continue;
            // A control without a positive height counts as 285 tall, and a width below 1 counts
            // as 1, so even an empty control takes part in the intersects check.
            const int height = ctl.CHeight > 0 ? ctl.CHeight : 285;
            const QRect box(ctl.ContainerX, ctl.ContainerY, std::max<int>(ctl.CWidth, 1), height);
            // A frame holds its controls: they overlap it by design.
            if (ctl.ControlType == ControlType::Frame)
                continue;
            // Each control is compared with every earlier non-frame control in its container, so
            // each overlapping pair is reported once, with the later control named first.
            for (const auto& [other, name] : byContainer[ctl.Container])
                EXPECT_FALSE(box.intersects(other))
                    << mask->Name.toStdString() << ": " << ctl.Bezeichnung.toStdString() << " overlaps "
                    << name.toStdString();
            // The box is added only after the comparisons, so a control is never tested against
            // itself. Frames never reach this point.
            byContainer[ctl.Container].append({box, ctl.Bezeichnung});
        }
    }
}

// Tab leads through a mask as a person reads it: down each column, and where a mask holds two
// columns of the same questions side by side (the first and the second proof of a child's
// disability), down the whole first column before the second, so that values typed one after the
// other land in the same proof. No two focusable controls share a position.
TEST_F(ShippedMasks, TabRunsDownEachColumnAndThroughOneGroupBeforeTheNext)
{
    // Only text boxes, combo boxes and check boxes take focus, so only they take part in the tab
    // checks.
    const auto fokussierbar = [](const MaskenControl& c) {
        return c.ControlType == ControlType::TextBox || c.ControlType == ControlType::ComboBox || c.ControlType == ControlType::CheckBox;
    };
    for (const BaumKnoten* mask : Definitions()) {
        SCOPED_TRACE(mask->Name.toStdString());
        QHash<QString, std::vector<const MaskenControl*>> proRahmen;
        QSet<int> positionen;
        for (int i = 0; i < mask->ControlCount(); ++i) {
            const MaskenControl& c = mask->Controls[i];
            if (!fokussierbar(c))
                continue;
            // A TabIndex must be unique across the whole mask, not only within its container.
            EXPECT_FALSE(positionen.contains(c.TabIndex)) << "TabIndex " << c.TabIndex << " twice (" << c.Bezeichnung.toStdString() << ")";
            positionen.insert(c.TabIndex);
            proRahmen[c.Container].push_back(&c);
        }
        for (auto& controls : proRahmen) {
            // Sorting by TabIndex puts each container's controls into the order in which Tab
            // visits them.
            std::sort(controls.begin(), controls.end(), [](const MaskenControl* a, const MaskenControl* b) { return a->TabIndex < b->TabIndex; });
            // Down each column: controls that start at the same left edge come top to bottom.
            QHash<int, int> letztesOben;
            for (const MaskenControl* c : controls) {
                // letztesOben keeps, for each left edge, the top of the control last visited in
                // tab order. value() returns -1 for a column not yet seen, so its first control
                // always passes. For example, two controls at x=100 with y 50 and then y 20 fail,
                // because Tab would move upward.
                EXPECT_GE(c->ContainerY, letztesOben.value(c->ContainerX, -1))
                    << c->Bezeichnung.toStdString() << " comes after a control below it in its column";
                letztesOben.insert(c->ContainerX, c->ContainerY);
            }
            // Two groups side by side: rows that hold the same caption left and right.
            int grenze = -1;
            int paare = 0;
            // A pair is two controls in the same row with the same non-empty label, a to the left
            // of b. grenze becomes the smallest left edge of any right-hand partner. For example,
            // labels "Grad" at x=100 and x=400 on two rows give paare=2 and grenze=400.
            for (const MaskenControl* a : controls)
                for (const MaskenControl* b : controls)
                    if (a != b && a->ContainerY == b->ContainerY && a->ContainerX < b->ContainerX && !a->ControlLabel.isEmpty()
                        && a->ControlLabel == b->ControlLabel) {
                        ++paare;
                        grenze = grenze < 0 ? b->ContainerX : std::min<int>(grenze, b->ContainerX);
                    }
            // One matching row alone does not make two groups; at least two pairs are needed
            // before the order check runs.
            if (paare < 2)
                continue;
            bool rechts = false;
            // In tab order, once any control at or to the right of grenze has been visited, every
            // later control must also lie there; a left-group control after that point fails.
            for (const MaskenControl* c : controls) {
                if (c->ContainerX >= grenze)
                    rechts = true;
                else
                    EXPECT_FALSE(rechts) << c->Bezeichnung.toStdString() << " of the left group comes after the right group began";
            }
        }
    }
}

TEST_F(ShippedMasks, EveryListOfAComboBoxExists)
{
    // Every list ID found in ComboListe. Each combo box's Combo value must be one of them, or the
    // box would have no entries.
    QSet<int> lists;
    for (const ComboEintrag& e : modDaten::ComboListe)
        lists.insert(e.ID);
    for (const BaumKnoten* mask : Definitions())
        for (int c = 0; c < mask->ControlCount(); ++c) {
            const MaskenControl& ctl = mask->Controls[c];
            if (ctl.ControlType == ControlType::ComboBox) {
                EXPECT_TRUE(lists.contains(ctl.Combo))
                    << mask->Name.toStdString() << ": " << ctl.Bezeichnung.toStdString() << " list " << ctl.Combo;
            }
        }
}

}  // namespace

namespace {

// The shipped database read plainly, every column looked up by its name in each row, against
// what the loader made of it: a column read from the wrong place, or a row lost or doubled,
// shows as a difference in the first record it touches.
class ShippedColumns : public ShippedMasks {
protected:
    // Opens a named SQLite connection, read-only, to the shipped database file in the program
    // folder. This connection is separate from the loader's, so the rows are read independently of
    // the code under test.
    struct Verbindung {
        Verbindung()
        {
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shipped-columns"));
            db.setDatabaseName(QDir(QStringLiteral(PELLINOR_PROGRAM_DIR)).filePath(QStringLiteral("vareri.dll")));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            EXPECT_TRUE(db.open());
        }
        ~Verbindung()
        {
            // The handle is closed and reset before removeDatabase, because Qt keeps the
            // connection and warns while any QSqlDatabase object still refers to it.
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("shipped-columns"));
        }
        // Every row of a table in the given order, each as its record.
        std::vector<QSqlRecord> Zeilen(const char* sql) const
        {
            QSqlQuery q(db);
            // A failed query adds a non-fatal failure and leaves the vector empty; the callers'
            // size checks then fail as well.
            EXPECT_TRUE(q.exec(QString::fromUtf8(sql))) << q.lastError().text().toStdString();
            std::vector<QSqlRecord> out;
            while (q.next())
                out.push_back(q.record());
            return out;
        }
        QSqlDatabase db;
    };

    // Each helper looks its column up by name in the record, so the checks do not depend on the
    // table's column order. A missing column gives an invalid value, which reads as 0, empty text,
    // false or null.
    static int Int(const QSqlRecord& r, const char* column) { return r.value(QString::fromUtf8(column)).toInt(); }
    static QString Text(const QSqlRecord& r, const char* column) { return r.value(QString::fromUtf8(column)).toString(); }
    // Any non-zero integer counts as true.
    static bool Bool(const QSqlRecord& r, const char* column) { return r.value(QString::fromUtf8(column)).toLongLong() != 0; }
    static bool Null(const QSqlRecord& r, const char* column) { return r.value(QString::fromUtf8(column)).isNull(); }
};

TEST_F(ShippedColumns, MasksAndControlsHoldTheirColumns)
{
    const Verbindung v;
    // Masks are read in Index order, then rowid order. Controls are read in rowid order, and only
    // those with LVisible non-zero. The test expects the loaded tables to follow exactly these
    // orders.
    const std::vector<QSqlRecord> masken = v.Zeilen("SELECT * FROM Explorerliste ORDER BY \"Index\", rowid");
    const std::vector<QSqlRecord> controls = v.Zeilen("SELECT * FROM Controls WHERE LVisible <> 0 ORDER BY rowid");
    // ASSERT stops before the loop if the counts differ, since element i of each list is compared
    // with element i of the other.
    ASSERT_EQ(static_cast<std::size_t>(modDaten::Maskentabelle().Count()), masken.size());
    std::size_t geprueft = 0;
    for (std::size_t i = 0; i < masken.size(); ++i) {
        const QSqlRecord& m = masken[i];
        const BaumKnoten& r = modDaten::Maskentabelle()[static_cast<int>(i)];
        SCOPED_TRACE(r.Name.toStdString());
        EXPECT_EQ(r.Name, Text(m, "Name"));
        EXPECT_EQ(r.Caption, Text(m, "Caption"));
        EXPECT_EQ(r.Visible, Bool(m, "Visible"));
        EXPECT_EQ(r.Lohnsteuer, Bool(m, "Lohnsteuer"));
        EXPECT_EQ(r.Reihenfolge, Int(m, "Reihenfolge"));
        EXPECT_EQ(r.Level, Int(m, "Level"));
        EXPECT_EQ(r.Parent, Text(m, "Parent"));
        EXPECT_EQ(r.HelpNr, Int(m, "HelpNr"));
        EXPECT_EQ(r.Multiple, Bool(m, "Multiple"));
        EXPECT_EQ(r.KindofMultipe, Bool(m, "KindofMultipe"));
        EXPECT_EQ(r.MultipleMultiple, Bool(m, "MultipleMultiple"));
        EXPECT_EQ(r.MultipleMax, Int(m, "MultipleMax"));
        EXPECT_EQ(r.MultipleCountVariable, Text(m, "MultipleCountVariable"));
        EXPECT_EQ(r.Grafik, Text(m, "Grafik"));
        EXPECT_EQ(r.MultipleCountCaption, Text(m, "MultipleCountCaption"));

        // A mask's controls are found through Controls.Maske equal to Explorerliste.Index and kept
        // in rowid order, then compared position by position with the mask's loaded controls.
        std::vector<const QSqlRecord*> eigene;
        for (const QSqlRecord& c : controls)
            if (Int(c, "Maske") == Int(m, "Index"))
                eigene.push_back(&c);
        ASSERT_EQ(static_cast<std::size_t>(r.ControlCount()), eigene.size());
        for (std::size_t k = 0; k < eigene.size(); ++k) {
            const QSqlRecord& c = *eigene[k];
            const MaskenControl& mc = r.Controls[k];
            SCOPED_TRACE(mc.Bezeichnung.toStdString());
            EXPECT_EQ(mc.TabIndex, Int(c, "TabIndex"));
            EXPECT_EQ(static_cast<int>(mc.ControlType), Int(c, "ControlType"));
            EXPECT_EQ(mc.ValidationType, Int(c, "ValidationType"));
            EXPECT_EQ(mc.EVisible, Bool(c, "EVisible"));
            EXPECT_EQ(mc.LVisible, Bool(c, "LVisible"));
            EXPECT_EQ(mc.GlobalVar, Bool(c, "GlobalVar"));
            EXPECT_EQ(mc.Waehrung, Bool(c, "Waehrung"));
            EXPECT_EQ(mc.NurWerteAusListe, Bool(c, "NurWerteAusListe"));
            EXPECT_EQ(mc.CLeft, Int(c, "CLeft"));
            EXPECT_EQ(mc.CTop, Int(c, "CTop"));
            EXPECT_EQ(mc.CWidth, Int(c, "CWidth"));
            EXPECT_EQ(mc.CHeight, Int(c, "CHeight"));
            EXPECT_EQ(mc.HELPNRC, Int(c, "HELPNRC"));
            EXPECT_EQ(mc.BubbleSize, Int(c, "BubbleSize"));
            EXPECT_EQ(mc.MaxLength, Int(c, "MaxLength"));
            EXPECT_EQ(mc.Combo, Int(c, "Combo"));
            EXPECT_EQ(mc.SignCheck, Int(c, "SignCheck"));
            EXPECT_EQ(vb::CDbl(mc.Min), c.value(QStringLiteral("Min")).toDouble());
            EXPECT_EQ(vb::CDbl(mc.Max), c.value(QStringLiteral("Max")).toDouble());
            // A null LabelLeft cell must set KeinLabelLeft; Int reads null as 0, so LabelLeft is
            // then expected to be 0.
            EXPECT_EQ(mc.KeinLabelLeft, Null(c, "LabelLeft"));
            EXPECT_EQ(mc.LabelLeft, Int(c, "LabelLeft"));
            // ControlLabel is compared after ReplaceConstants, and BubbleHelp after
            // ReplaceConstants and UmbrechenText, so the raw column text may differ from the
            // loaded value.
            EXPECT_EQ(mc.ControlLabel, modMaske::ReplaceConstants(Text(c, "ControlLabel")));
            EXPECT_EQ(mc.Variable, Text(c, "Variable"));
            EXPECT_EQ(mc.BubbleHelp, modMaske::UmbrechenText(modMaske::ReplaceConstants(Text(c, "BubbleHelp"))));
            EXPECT_EQ(mc.Bezeichnung, Text(c, "Bezeichnung"));
            EXPECT_EQ(mc.FieldName, Text(c, "FieldName"));
            EXPECT_EQ(mc.WriteTextToField, Text(c, "WriteTextToField"));
            EXPECT_EQ(mc.Container, Text(c, "Container"));
            EXPECT_EQ(mc.ContainerX, Int(c, "ContainerX"));
            EXPECT_EQ(mc.ContainerY, Int(c, "ContainerY"));
            EXPECT_EQ(mc.WertFormel, Bool(c, "WertFormel"));
            // Vorgabe is compared only for plain values. Null cells, text containing "{SJ}", and
            // the literals TRUE and FALSE are not checked here.
            if (!Null(c, "Vorgabe") && !Text(c, "Vorgabe").contains(QStringLiteral("{SJ}"))
                && Text(c, "Vorgabe") != QLatin1String("TRUE") && Text(c, "Vorgabe") != QLatin1String("FALSE")) {
                EXPECT_EQ(mc.Vorgabe, vb::Variant(Text(c, "Vorgabe")));
            }
            ++geprueft;
        }
    }
    // geprueft counts every compared control. It equals controls.size() only when every visible
    // control row belongs to some mask, so a row with no matching mask fails here.
    EXPECT_EQ(geprueft, controls.size());
}

TEST_F(ShippedColumns, ListsRuleRowsAndInitialStatesHoldTheirColumns)
{
    const Verbindung v;
    const std::vector<QSqlRecord> bez = v.Zeilen("SELECT * FROM ComboBezeichnung ORDER BY rowid");
    // The loaded list holds one entry more than the table has rows; only the first bez.size()
    // entries are compared with the rows.
    ASSERT_EQ(modDaten::ComboBezeichnungen.size(), bez.size() + 1);
    for (std::size_t i = 0; i < bez.size(); ++i) {
        EXPECT_EQ(modDaten::ComboBezeichnungen[i].NR, Int(bez[i], "NR"));
        EXPECT_EQ(modDaten::ComboBezeichnungen[i].Bezeichnung, Text(bez[i], "Bezeichnung"));
    }
    const std::vector<QSqlRecord> combo = v.Zeilen("SELECT * FROM Combo ORDER BY ItemData, rowid");
    // Combo rows are ordered by ItemData, then rowid, and again the loaded list has one entry
    // more. Each entry is compared as a whole through ComboEintrag's operator==, with ID and
    // ItemData narrowed to int16.
    ASSERT_EQ(modDaten::ComboListe.size(), combo.size() + 1);
    for (std::size_t i = 0; i < combo.size(); ++i) {
        const ComboEintrag& e = modDaten::ComboListe[i];
        EXPECT_EQ(e, (ComboEintrag{static_cast<std::int16_t>(Int(combo[i], "ID")),
                                   static_cast<std::int16_t>(Int(combo[i], "ItemData")), Text(combo[i], "Text"),
                                   Text(combo[i], "Text1")}));
    }
    const std::vector<QSqlRecord> sichtbar = v.Zeilen("SELECT * FROM MaskeSichtbar ORDER BY rowid");
    // XA_MaskeSichtbar must have exactly one row per table row, compared column by column through
    // the masks:: indices.
    ASSERT_EQ(modDaten::XA_MaskeSichtbar.Count(), static_cast<int>(sichtbar.size()));
    for (std::size_t i = 0; i < sichtbar.size(); ++i) {
        const int row = static_cast<int>(i);
        EXPECT_EQ(modDaten::XA_MaskeSichtbar.Value(row, masks::MName), vb::Variant(Text(sichtbar[i], "MName")));
        EXPECT_EQ(modDaten::XA_MaskeSichtbar.Value(row, masks::MNameChkbox), vb::Variant(Text(sichtbar[i], "MNameChkbox")));
        EXPECT_EQ(modDaten::XA_MaskeSichtbar.Value(row, masks::ChkboxName), vb::Variant(Text(sichtbar[i], "ChkboxName")));
    }
    const std::vector<QSqlRecord> anfang = v.Zeilen("SELECT * FROM Anfangszustand ORDER BY rowid");
    // Unlike the lists above, Anfangszustaende has no extra entry: sizes must match exactly.
    ASSERT_EQ(modDaten::Anfangszustaende.size(), anfang.size());
    for (std::size_t i = 0; i < anfang.size(); ++i) {
        const Anfangszustand& a = modDaten::Anfangszustaende[i];
        EXPECT_EQ(a.Maske, Text(anfang[i], "Maske"));
        EXPECT_EQ(a.Name, Text(anfang[i], "Name"));
        EXPECT_EQ(a.Wert, Text(anfang[i], "Wert"));
        EXPECT_EQ(a.ErsteInstanz, Bool(anfang[i], "ErsteInstanz"));
        EXPECT_EQ(a.WeitereInstanz, Bool(anfang[i], "WeitereInstanz"));
    }
}

}  // namespace
