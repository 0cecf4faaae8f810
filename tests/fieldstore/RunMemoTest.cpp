// Computed fields remembered for the length of an assessment run: what a run may keep, and
// everything that has to make it read afresh.

#include "RegistryFixture.h"

#include "MaskDirectory.h"
#include "RunMemo.h"
#include "modFormeln.h"

#include <functional>

using ::testing::_;
using vb::Variant;

namespace {

Variant K(const char* key)
{
    return Variant(QString::fromLatin1(key));
}

class RunMemoTest : public RegistryTest {
protected:
    void SetUp() override
    {
        RegistryTest::SetUp();
        AddRepeatableMask(QStringLiteral("Betrieb"),
                          {QStringLiteral("KZ9040"), QStringLiteral("KZ9050"), QStringLiteral("KZ9060")}, 2);
        // The results of the last run answer as the real engine adapter does: they say that
        // they read the engine's state. The depreciation is a pure answer and says nothing.
        ON_CALL(engine, SteuerNachzahlung()).WillByDefault([this] {
            RunMemo::NoteEngineState();
            return steuer;
        });
        ON_CALL(engine, BAOnichtfestsetzbar()).WillByDefault([] {
            RunMemo::NoteEngineState();
            return 0.0;
        });
        ON_CALL(engine, Mehrkindzuschlag()).WillByDefault([this] {
            RunMemo::NoteEngineState();
            return mehrkind;
        });
        ON_CALL(engine, BerechneAfA(_, _, _)).WillByDefault([this] { return afa; });
    }

    // Business |1 earns 100 + 20, |2 earns 5. Every box read holds a value for both, so that no
    // read logs a missing instance (a value that logged would not be remembered).
    void FillBusinesses()
    {
        const struct {
            WWCol& box;
            double one, two;
        } boxes[] = {{reg->KZ9040, 20, 0}, {reg->KZ9050, 100, 5}, {reg->KZ9060, 0, 0}};
        for (const auto& b : boxes) {
            b.box.SetValue(Variant(b.one), K("|1"));
            b.box.SetValue(Variant(b.two), K("|2"));
        }
    }
    Variant Be(const char* key) { return reg->BESumme.item(K(key)); }

    // The log lines a read adds, as texts (the clock is fixed, so equal reads give equal lines).
    QStringList LinesOf(const std::function<void()>& read)
    {
        const quint64 before = modDaten::ErrorLog.Added();
        read();
        const auto n = static_cast<qsizetype>(modDaten::ErrorLog.Added() - before);
        return Log().mid(Log().size() - n);
    }

    double steuer = 0;
    double mehrkind = 0;
    double afa = 0;
};

TEST_F(RunMemoTest, OutsideARunEveryReadSeesTheInputAsItIsNow)
{
    const struct {
        const char* what;
        std::function<void(int)> change;   // to the n-th state
        std::function<Variant()> read;
        Variant first, second;
    } cases[] = {
        {"simple formula over a member assigned directly",
         [this](int n) { reg->SumPosEink = Variant(n == 0 ? 300.0 : 600.0); },
         [this] { return reg->SumPosEink23.Value(); }, Variant(200.0), Variant(400.0)},
        {"per-instance value from a pure engine answer", [this](int n) { afa = n == 0 ? 500.0 : 700.0; },
         [this] { return reg->AfA.item(K("|1")); }, Variant(500.0), Variant(700.0)},
        {"engine's last result", [this](int n) { steuer = n == 0 ? 1000.0 : 1500.0; },
         [this] { return reg->EStKep_NEU.Value(); }, Variant(1000.0), Variant(1500.0)},
    };
    for (const auto& c : cases) {
        c.change(0);
        EXPECT_EQ(c.read(), c.first) << c.what;
        c.change(1);
        EXPECT_EQ(c.read(), c.second) << c.what;
    }
}

TEST_F(RunMemoTest, InARunEveryStoreIsSeenByTheNextRead)
{
    FillBusinesses();
    const MaskInstances::RunScope run;
    ASSERT_EQ(Be("|1"), Variant(120.0));
    ASSERT_EQ(Be("|2"), Variant(5.0));

    const struct {
        const char* store;
        std::function<void()> apply;
        const char* key;
        Variant expected;   // BESumme of the instance afterwards
    } cases[] = {
        {"into the repeat field", [this] { reg->KZ9050.SetValue(Variant(200.0), K("|1")); }, "|1", Variant(220.0)},
        {"by name into the repeat field",
         [this] { Set(QStringLiteral("KZ9060"), QStringLiteral("|2"), Variant(QStringLiteral("7,5"))); }, "|2",
         Variant(12.5)},
        {"an added value", [this] { reg->KZ9070.Add(Variant(1.0), K("|1")); }, "|1", Variant(221.0)},
        {"a removal", [this] { reg->KZ9070.Remove(K("|1")); }, "|1", Variant(220.0)},
        {"Null by name", [this] { Set(QStringLiteral("KZ9050"), QStringLiteral("|1"), Variant::Null()); }, "|1",
         Variant(20.0)},
    };
    for (const auto& c : cases) {
        Be(c.key);   // remembered as it stands before the store
        c.apply();
        EXPECT_EQ(Be(c.key), c.expected) << c.store;
    }

    // A single-valued field forgets alike.
    Set(QStringLiteral("SumPosEink"), Variant(300.0));
    EXPECT_EQ(reg->SumPosEink23.Value(), Variant(200.0));
    Set(QStringLiteral("SumPosEink"), Variant(900.0));
    EXPECT_EQ(reg->SumPosEink23.Value(), Variant(600.0));
}

// A member assigned directly is no store: the run keeps what it read until a store of any field
// or the next run.
TEST_F(RunMemoTest, ADirectAssignmentIsSeenAfterAnyStoreOrInTheNextRun)
{
    FillBusinesses();
    reg->SumPosEink = Variant(300.0);
    {
        const MaskInstances::RunScope run;
        EXPECT_EQ(reg->SumPosEink23.Value(), Variant(200.0));
        reg->SumPosEink = Variant(600.0);
        EXPECT_EQ(reg->SumPosEink23.Value(), Variant(200.0));   // remembered
        // A nested scope is the same run.
        {
            const MaskInstances::RunScope inner;
            EXPECT_EQ(reg->SumPosEink23.Value(), Variant(200.0));
        }
        reg->KZ9060.SetValue(Variant(1.0), K("|2"));   // a store of an unrelated field
        EXPECT_EQ(reg->SumPosEink23.Value(), Variant(400.0));
        reg->SumPosEink = Variant(900.0);
        EXPECT_EQ(reg->SumPosEink23.Value(), Variant(400.0));
    }
    const MaskInstances::RunScope nextRun;
    EXPECT_EQ(reg->SumPosEink23.Value(), Variant(600.0));
}

TEST_F(RunMemoTest, EngineStateIsReadAfreshEvenWhenANestedFieldReadsIt)
{
    const double uNachz = modFormeln::Variant2Double(reg->UNachz.Value());
    const struct {
        const char* what;
        clsWFsimple clsEingabefelder::*field;
        Variant before, after;   // the engine's results 1000 / 100, then 1500 / 0
    } cases[] = {
        {"tax payable", &clsEingabefelder::EStKep_NEU, Variant(1000.0), Variant(1500.0)},
        {"multi-child supplement", &clsEingabefelder::MehrkindZuschl_NEU, Variant(100.0), Variant()},
        // Reads the two above through their value objects; itself asks the engine nothing.
        {"total payable", &clsEingabefelder::EStuUSt_NEU, Variant(1000.0 - 100.0 + uNachz), Variant(1500.0 + uNachz)},
    };
    const MaskInstances::RunScope run;
    steuer = 1000;
    mehrkind = 100;
    for (const auto& c : cases)
        EXPECT_EQ(((*reg).*c.field).Value(), c.before) << c.what;
    // The next pass of the run leaves other results.
    steuer = 1500;
    mehrkind = 0;
    for (const auto& c : cases)
        EXPECT_EQ(((*reg).*c.field).Value(), c.after) << c.what;
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(RunMemoTest, APureEngineAnswerIsRememberedUntilAStore)
{
    reg->Anschaffungskosten.SetValue(Variant(1000.0), K("|1"));
    reg->Inbetriebnahme.SetValue(Variant(QStringLiteral("01.03.2014")), K("|1"));
    afa = 500;
    {
        const MaskInstances::RunScope run;
        EXPECT_EQ(reg->AfA.item(K("|1")), Variant(500.0));
        afa = 700;
        EXPECT_EQ(reg->AfA.item(K("|1")), Variant(500.0));
        EXPECT_EQ(reg->AfA.item(K("|2")), Variant(700.0));   // another instance is read afresh
        Set(QStringLiteral("Nutzungsdauer"), QStringLiteral("|1"), Variant(5));
        EXPECT_EQ(reg->AfA.item(K("|1")), Variant(700.0));
        afa = 900;
        EXPECT_EQ(reg->AfA.item(K("|1")), Variant(700.0));
    }
    // The next run reads afresh once, and keeps that.
    const MaskInstances::RunScope nextRun;
    EXPECT_EQ(reg->AfA.item(K("|1")), Variant(900.0));
    afa = 1100;
    EXPECT_EQ(reg->AfA.item(K("|1")), Variant(900.0));
}

// A value whose computation logged gives the log the same lines at every read, as it would
// without remembering; the lines may come from a field read within the formula.
TEST_F(RunMemoTest, AValueThatLoggedIsComputedAgainAtEveryRead)
{
    modDaten::ErrorLog.SetClock([] { return QDateTime(QDate(2015, 3, 1), QTime(12, 0, 0)); });
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::function<Variant()> read;
        Variant expected;
    } cases[] = {
        {"an input that is no number",
         [this] {
             reg->KZ9050.SetValue(Variant(QStringLiteral("abc")), K("|1"));
             reg->KZ9060.SetValue(Variant(30.0), K("|1"));
         },
         [this] { return Be("|1"); }, Variant(30.0)},
        {"a nested balance over an input that is no number",
         [this] {
             reg->SUBGEW_1.SetValue(Variant(QStringLiteral("viel")), K("|1"));
             reg->KZ9240.SetValue(Variant(50.0), K("|1"));
         },
         [this] { return reg->StMWSumme.item(K("|1")); }, Variant(50.0)},
        {"no engine to ask",
         [] { modDaten::SetEngineLookup([] { return nullptr; }); },
         [this] { return reg->AfA.item(K("|1")); }, Variant()},
    };
    for (const auto& c : cases) {
        c.prepare();
        Variant value;
        const QStringList outside = LinesOf([&] { value = c.read(); });
        EXPECT_EQ(value, c.expected) << c.what;
        ASSERT_FALSE(outside.isEmpty()) << c.what;

        const MaskInstances::RunScope run;
        for (int read = 1; read <= 2; ++read) {
            EXPECT_EQ(LinesOf([&] { value = c.read(); }), outside) << c.what << ", read " << read;
            EXPECT_EQ(value, c.expected) << c.what << ", read " << read;
        }
    }
    // The answer without an engine is not kept for the run either.
    const MaskInstances::RunScope run;
    EXPECT_EQ(reg->AfA.item(K("|1")), Variant());
    modDaten::SetEngineLookup([this] { return &engine; });
    afa = 250;
    EXPECT_EQ(reg->AfA.item(K("|1")), Variant(250.0));
}

// The value objects read the registry modDaten holds; one installed during a run has its own
// values, and the old one is served its own again once it is back.
TEST_F(RunMemoTest, AnotherRegistryInARunIsNotServedTheOldValues)
{
    FillBusinesses();
    reg->SumPosEink = Variant(300.0);
    clsEingabefelder& old = *reg;
    const MaskInstances::RunScope run;
    ASSERT_EQ(old.BESumme.item(K("|1")), Variant(120.0));
    ASSERT_EQ(old.SumPosEink23.Value(), Variant(200.0));

    clsEingabefelder& fresh = modDaten::NeueEingabefelder();
    for (clsEingabefelder* objects : {&old, &fresh}) {
        EXPECT_EQ(objects->BESumme.item(K("|1")), Variant(0.0));
        EXPECT_EQ(objects->SumPosEink23.Value(), Variant());
    }
    fresh.SumPosEink = Variant(30.0);
    fresh.KZ9050.SetValue(Variant(7.0), K("|1"));
    EXPECT_EQ(old.BESumme.item(K("|1")), Variant(7.0));
    EXPECT_EQ(old.SumPosEink23.Value(), Variant(20.0));

    modDaten::Eingabefelder = &old;
    EXPECT_EQ(old.BESumme.item(K("|1")), Variant(120.0));
    EXPECT_EQ(old.SumPosEink23.Value(), Variant(200.0));
}

}  // namespace
