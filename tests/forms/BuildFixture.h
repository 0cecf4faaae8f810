#pragma once
// A client stored through the shipped masks, assessed and built into form content, fresh for
// every test.

#include "Berater.h"
#include "CalcFixture.h"
#include "CalcInput.h"
#include "CalcRun.h"
#include "FillTaxForms.h"
#include "Prompt.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

class FormBuild : public CalcProgram {
protected:
    void SetUp() override
    {
        CalcProgram::SetUp();
        berater_ = std::make_shared<Berater>();
        modDaten::SetzeBerater(berater_);
    }
    // Assessment and build; the build must succeed.
    void Build()
    {
        calc::RunAssessment();
        const modFormulare::FormBuildErgebnis e = modFormulare::FillTaxForms();
        ASSERT_TRUE(e.Erfolg) << e.Meldung().toStdString();
    }
    clsTaxFormsContent& Inhalt() { return *modDaten::TaxFormsContent; }
    // The text of a box of form id (number or number × 1000 + instance); nothing when absent.
    std::optional<QString> Box(long formId, const char* box)
    {
        clsTaxFormSpecific* f = Inhalt().GetSpecificFormObject(formId < 1000 ? formId : formId / 1000,
                                                               formId < 1000 ? 0 : static_cast<int>(formId % 1000));
        long idx = 0;
        if (!f || !f->KeyExists(QString::fromUtf8(box), idx))
            return std::nullopt;
        return f->GetValueByKey(QString::fromUtf8(box));
    }

    struct Berater : BeraterQuelle {
        QString isStb;
        StbDaten daten;
        QString IsStb() const override { return isStb; }
        StbDaten GetStbData() const override { return daten; }
    };
    std::shared_ptr<Berater> berater_;
};

// One box of one form after a few entered lines, with the reason it must read so.
struct BoxFall {
    const char* grund;
    const char* eingabe;
    long form;
    const char* box;
    std::optional<QString> erwartet;
    // Stored data no mask can produce (an old file's value) is taken as stored.
    calc::Eingabe art = calc::Eingabe::Getippt;
};

class BoxFaelle : public FormBuild, public ::testing::WithParamInterface<BoxFall> {
protected:
    void Pruefe()
    {
        Store(QString::fromUtf8(GetParam().eingabe), GetParam().art);
        Build();
        EXPECT_EQ(Box(GetParam().form, GetParam().box), GetParam().erwartet) << GetParam().grund;
    }
};

// Box texts in test messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

inline std::optional<QString> T(const char* s)
{
    return QString::fromUtf8(s);
}
