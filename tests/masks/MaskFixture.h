#pragma once
// What the mask tests share: a registry that knows the fields of the test masks by name, the
// built test mask databases, and a fixture that loads the test masks into a fresh program state.

#include "ByName.h"
#include "Conversion.h"
#include "MaskData.h"
#include "MaskLoader.h"
#include "MaskTree.h"
#include "ScriptedPrompt.h"
#include "VbError.h"
#include "modDaten.h"
#include "modMain.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

// A registry of the fields the test masks bind (tests/masks/fixtures/fields.tsv). Each field is
// reachable as "ZZZ_" + name and as its plain name; without an argument it is a plain value,
// with an instance key a value per instance (a Null takes the instance's value out). Every let
// is recorded.
class FieldRegistry : public byname::ByNameObject {
public:
    struct Let {
        QString member;
        QString key;        // "" for a plain field
        vb::Variant value;
        friend bool operator==(const Let&, const Let&) = default;
    };

    FieldRegistry();

    vb::Variant GetByName(QStringView name, byname::Args args) override;
    void LetByName(QStringView name, byname::Args args) override;

    vb::Variant Plain(const QString& field) const { return plain_.value(field); }
    bool HasInstanceValue(const QString& field, const QString& key) const { return perInstance_.contains({field, key}); }
    vb::Variant InstanceValue(const QString& field, const QString& key) const
    {
        return perInstance_.value({field, key});
    }
    void SetPlain(const QString& field, const vb::Variant& v) { plain_.insert(field, v); }
    void SetInstance(const QString& field, const QString& key, const vb::Variant& v) { perInstance_.insert({field, key}, v); }

    QList<Let> lets;

private:
    QString Field(QStringView member) const;

    QSet<QString> fields_;
    QMap<QString, vb::Variant> plain_;
    QMap<std::pair<QString, QString>, vb::Variant> perInstance_;
};

// The test mask databases built from tests/masks/fixtures/.
QString FixtureFolder();         // holds the consistent test masks as "vareri.dll"
QString BrokenFixtureFolder();   // holds a variant that the program must refuse

// The log lines without their time stamps.
QStringList LogLines();

// Everything the mask state holds, to compare two states.
struct MaskState {
    std::vector<BaumKnoten> records;
    std::vector<ComboEintrag> combo;
    std::vector<ComboBezeichnungEintrag> comboBez;
    XArrayDB maskeSichtbar, felderAktivSichtbar;
    std::vector<BescheidZeile> bescheid;
    std::vector<Anfangszustand> anfangszustaende;
    std::vector<StringDictionary> dicts;
    QStringList nodeKeys;
    QStringList nodeLines;   // key, parent, text, image and expanded flag of every node
    bool directoryInstalled = false;

    static MaskState Now();
    friend bool operator==(const MaskState&, const MaskState&) = default;
};
void PrintTo(const MaskState& s, std::ostream* os);

// A mask record for tests that set up the mask table by hand; flags: 'M' Multiple,
// 'K' KindofMultipe, 'N' MultipleMultiple.
BaumKnoten Rec(const QString& name, const char* flags = "", const QString& parent = QString(), int reihenfolge = 0);
// Makes the records the mask table.
void SetRecords(std::vector<BaumKnoten> records);
QStringList RecordNames();

// A fresh program state with the test registry and a scripted prompt, the program folder set to
// the test masks' folder. Load() loads the test masks.
class MaskFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void Load();

    // A node for a record as the callers of the instance creation add it.
    void AddNode(const QString& key, const QString& relative = QString(), int relationship = MaskTree::tvwChild);
    // The add command's creation of an instance of the template key's mask; the new key.
    QString AddInstance(const QString& anyKeyOfTheMask, const QString& parentKey = QString());

    FieldRegistry registry;
    prompt::ScriptedPrompt prompts;

private:
    QString oldProgramFolder_;
};
