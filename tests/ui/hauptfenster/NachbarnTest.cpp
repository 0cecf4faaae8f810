// A command whose part of the program has not arrived says so and does nothing else.

#include "Nachbarn.h"
#include "ScriptedPrompt.h"
#include "modDaten.h"

#include <gtest/gtest.h>

// NichtVerfuegbar drops the menu text's accelerator marks: "B&erechnung anzeigen" is named as
// "Berechnung anzeigen", and "Letters && &Forms" keeps one literal & as "Letters & Forms". Each
// call shows an OK-only information message and adds one error log entry, two after the Reset.
TEST(NachbarnTest, NotAvailableNamesTheMenuTextWithoutItsAccelerator)
{
    modDaten::Reset();
    prompt::ScriptedPrompt answers;
    prompt::ScopedPrompt scope(answers);
    Nachbarn::NichtVerfuegbar(QStringLiteral("B&erechnung anzeigen"));
    Nachbarn::NichtVerfuegbar(QStringLiteral("Letters && &Forms"));
    ASSERT_EQ(answers.asked().size(), 2);
    EXPECT_EQ(answers.asked()[0].text,
              QStringLiteral("„Berechnung anzeigen“ steht in dieser Version noch nicht zur Verfügung."));
    EXPECT_EQ(answers.asked()[0].style, prompt::vbOKOnly | prompt::vbInformation);
    EXPECT_EQ(answers.asked()[1].text,
              QStringLiteral("„Letters & Forms“ steht in dieser Version noch nicht zur Verfügung."));
    ASSERT_EQ(modDaten::ErrorLog.Count(), 2);
    EXPECT_TRUE(modDaten::ErrorLog.Entries()[0].contains("Berechnung anzeigen"));
}
