#pragma once
// A fresh registry as the current one, with masks and tree nodes from a FakeMasks and a mock
// engine, for the tests of the registry's fields.

#include "FakeMasks.h"
#include "FieldEngine.h"
#include "FieldsByName.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modMain.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class MockFieldEngine : public FieldEngine {
public:
    MOCK_METHOD(double, BerechneAfA, (const vb::Variant&, const vb::Variant&, const vb::Variant&), (override));
    MOCK_METHOD(double, BerechneGewinn, (const QString&, bool, bool), (override));
    MOCK_METHOD(double, BerechneGewinnBeteiligung, (const QString&, bool), (override));
    MOCK_METHOD(double, BerechnePendlerPauschale, (bool, bool, bool, bool, bool, double, double, bool, bool),
                (override));
    MOCK_METHOD(double, BerechneKilometergeld,
                (double, double, double, double, double, double, double, double, double, double), (override));
    MOCK_METHOD(double, BerechnePendlerEuro, (double, const vb::Variant&, const vb::Variant&, const vb::Variant&),
                (override));
    MOCK_METHOD(double, KZ310, (bool), (override));
    MOCK_METHOD(double, KZ320, (bool), (override));
    MOCK_METHOD(double, KZ330, (bool), (override));
    MOCK_METHOD(double, BerechneKZ747, (double), (override));
    MOCK_METHOD(vb::Variant, BerechneGrundFB, (const QString&), (override));
    MOCK_METHOD(void, SetKZ9221automat, (const QString&), (override));
    MOCK_METHOD(double, Gewinn, (const QString&), (override));
    MOCK_METHOD(double, SteuerNachzahlung, (), (const, override));
    MOCK_METHOD(double, BAOnichtfestsetzbar, (), (const, override));
    MOCK_METHOD(double, Mehrkindzuschlag, (), (const, override));
};

// A field and the value stored under it.
struct Input {
    const char* field;
    vb::Variant value;
};

inline QString S(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDaten::Reset();
        reg = std::make_unique<clsEingabefelder>();
        modDaten::Eingabefelder = reg.get();
        modDaten::Masken = &masks;
        modDaten::SetEngineLookup([this] { return &engine; });
    }
    void TearDown() override
    {
        modDaten::SetEngineLookup({});
        modDaten::Reset();
    }

    // By name, as masks and client files reach the fields.
    vb::Variant Get(const QString& field, const QString& key = QString())
    {
        return testsupport::ReadByName(reg.get(), field, key);
    }
    void Set(const QString& field, const vb::Variant& value) { testsupport::StoreByName(reg.get(), field, value); }
    void Set(const QString& field, const QString& key, const vb::Variant& value)
    {
        testsupport::StoreByName(reg.get(), field, key, value);
    }

    // Declares a repeatable mask with its instances |1 … |n in the tree; fields lists the
    // fields bound on it.
    void AddRepeatableMask(const QString& mask, const QStringList& fields, int instances)
    {
        masks.AddRepeatableMask(mask, fields, instances);
    }

    const QStringList& Log() const { return modDaten::ErrorLog.Entries(); }
    // The number of log lines that contain needle.
    int LogLines(const QString& needle) const
    {
        int n = 0;
        for (const QString& line : Log())
            n += line.contains(needle) ? 1 : 0;
        return n;
    }

    // Stores the inputs by name: as plain fields, or under an instance key.
    void Fill(const std::vector<Input>& inputs, const QString& key = QString())
    {
        for (const Input& in : inputs) {
            if (key.isNull())
                Set(QString::fromUtf8(in.field), in.value);
            else
                Set(QString::fromUtf8(in.field), key, in.value);
        }
    }

    std::unique_ptr<clsEingabefelder> reg;
    FakeMasks masks;
    ::testing::NiceMock<MockFieldEngine> engine;
};
