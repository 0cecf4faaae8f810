// The mask database the program ships, checked against the registry: every field a user enters
// has exactly one control, repeatable fields sit on repeatable masks, controls do not overlap
// and every list exists.

#include "MaskData.h"
#include "MaskLoader.h"
#include "RegistryAccess.h"
#include "modDaten.h"
#include "modMain.h"

#include <QHash>
#include <QRect>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Fields the user of this edition does not enter: the partner edition's and a few that only
// stored client files carry.
bool EnteredElsewhere(const QString& field)
{
    static const QSet<QString> kNotOnAMask = {
        QStringLiteral("PF_Abw"),     QStringLiteral("PF_CheckB1"), QStringLiteral("PF_CheckA"),
        QStringLiteral("PF_CheckB"),  QStringLiteral("BerechJahr"), QStringLiteral("AuftKindFreibetrag"),
        QStringLiteral("KindBetrKosten"), QStringLiteral("Jungholz"),
    };
    return field.startsWith(QLatin1String("Kep_")) || kNotOnAMask.contains(field);
}

class ShippedMasks : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        modDaten::Reset();
        modMain::SetProgramFolder(QStringLiteral(PELLINOR_PROGRAM_DIR));
        modDaten::NeueEingabefelder();
        loaded = modMain::GetDataFromMDB();
    }
    static void TearDownTestSuite()
    {
        modMain::SetProgramFolder(QString());
        modDaten::Reset();
    }
    void SetUp() override { ASSERT_TRUE(loaded) << "the shipped mask database does not load"; }

    // The definition records (no instances), without the spare record.
    static std::vector<const BaumKnoten*> Definitions()
    {
        std::vector<const BaumKnoten*> out;
        for (std::size_t i = 0; i + 1 < modDaten::MyBaumKnoten.size(); ++i)
            if (!modDaten::MyBaumKnoten[i].Name.contains(QLatin1Char('|')))
                out.push_back(&modDaten::MyBaumKnoten[i]);
        return out;
    }

    static inline bool loaded = false;
};

TEST_F(ShippedMasks, EveryEnteredFieldHasExactlyOneControl)
{
    QHash<QString, QStringList> boundOn;   // field (lower case) -> masks
    for (const BaumKnoten* mask : Definitions())
        for (int c = 0; c < mask->ControlCount(); ++c)
            if (!mask->Controls[c].Variable.isEmpty())
                boundOn[mask->Controls[c].Variable.toLower()].append(mask->Name);

    QStringList missing, twice;
    for (const RegistryField& f : RegistryFields()) {
        const QString kind = QString::fromLatin1(f.kind);
        const QString name = QString::fromLatin1(f.name);
        // A field whose store does nothing (the engine writes it) is not entered by the user.
        const bool stores = qstrcmp(f.let, "noop") != 0 && qstrcmp(f.let, "none") != 0;
        if (qstrcmp(f.accessor, "-") == 0 || !stores || EnteredElsewhere(name)
            || !(kind == QLatin1String("plain") || kind == QLatin1String("check") || kind == QLatin1String("repeat")))
            continue;
        const QStringList masks = boundOn.value(name.toLower());
        if (masks.isEmpty())
            missing.append(name);
        else if (masks.size() > 1)
            twice.append(name + QStringLiteral(" (") + masks.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
    EXPECT_TRUE(twice.isEmpty()) << "bound more than once: " << twice.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " entered fields without a control: "
                                   << missing.join(QStringLiteral(", ")).toStdString();
}

// A computed per-instance field finds its instances through the mask that shows it: without a
// control, the engine's sums over it see no instance at all.
TEST_F(ShippedMasks, EveryComputedPerInstanceFieldIsShownOnItsMask)
{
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
    QHash<QString, QString> kinds;
    for (const RegistryField& f : RegistryFields())
        kinds.insert(QString::fromLatin1(f.name).toLower(), QString::fromLatin1(f.kind));
    for (const BaumKnoten* mask : Definitions()) {
        const bool repeats = mask->Multiple || mask->KindofMultipe;
        for (int c = 0; c < mask->ControlCount(); ++c) {
            const MaskenControl& ctl = mask->Controls[c];
            const QString kind = kinds.value(ctl.Variable.toLower());
            if (kind == QLatin1String("repeat") || kind == QLatin1String("multi")) {
                EXPECT_TRUE(repeats) << ctl.Variable.toStdString() << " on " << mask->Name.toStdString();
            } else if (!ctl.Variable.isEmpty() && (kind == QLatin1String("plain") || kind == QLatin1String("check"))) {
                EXPECT_FALSE(repeats) << ctl.Variable.toStdString() << " on " << mask->Name.toStdString();
            }
        }
    }
}

TEST_F(ShippedMasks, ControlsDoNotOverlap)
{
    for (const BaumKnoten* mask : Definitions()) {
        QHash<QString, QList<QPair<QRect, QString>>> byContainer;
        for (int c = 0; c < mask->ControlCount(); ++c) {
            const MaskenControl& ctl = mask->Controls[c];
            if (ctl.ControlType < ControlType::TextBox || ctl.ControlType > ControlType::Frame)
                continue;
            const int height = ctl.CHeight > 0 ? ctl.CHeight : 285;
            const QRect box(ctl.ContainerX, ctl.ContainerY, std::max<int>(ctl.CWidth, 1), height);
            // A frame holds its controls: they overlap it by design.
            if (ctl.ControlType == ControlType::Frame)
                continue;
            for (const auto& [other, name] : byContainer[ctl.Container])
                EXPECT_FALSE(box.intersects(other))
                    << mask->Name.toStdString() << ": " << ctl.Bezeichnung.toStdString() << " overlaps "
                    << name.toStdString();
            byContainer[ctl.Container].append({box, ctl.Bezeichnung});
        }
    }
}

TEST_F(ShippedMasks, EveryListOfAComboBoxExists)
{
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
