// Closing the forms window shows the receipts journal of the main window again when it is the
// selected node, so that it shows what the forms left; any other node stays as it is.

#include "../../ui/MaskFensterFixture.h"
#include "BelegPane.h"
#include "FillTaxForms.h"
#include "Prompt.h"
#include "frmFormulare.h"

#include <QLineEdit>

namespace {

class FormularEntladen : public BetriebImFensterTest,
                         public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(FormularEntladen, TheJournalIsBuiltAgain)
{
    const QString key = QString::fromLatin1(GetParam().first);
    Waehle(key);
    ASSERT_EQ(modDaten::MaskenBaum().SelectedKey(), key);
    // The entry rows' numbers are preset when a journal is built; a text typed there before the
    // forms window opened tells whether it was built again.
    auto* pane = Bereich().Belege();
    ASSERT_NE(pane, nullptr);
    for (QLineEdit* nr : {pane->txtBelegeEinNr, pane->txtBelegeAusNr})
        nr->setText(QStringLiteral("99"));
    ASSERT_TRUE(modFormulare::FillTaxForms().Erfolg);
    {
        frmFormulare f;
        ASSERT_TRUE(f.Form_Load());
        f.show();
        f.close();
    }
    const bool neu = GetParam().second;
    QLineEdit* nr = key.startsWith(QLatin1String("BelegeAus")) ? pane->txtBelegeAusNr : pane->txtBelegeEinNr;
    EXPECT_EQ(nr->text(), neu ? QStringLiteral("1") : QStringLiteral("99")) << key.toStdString();
    EXPECT_EQ(modDaten::MaskenBaum().SelectedKey(), key);
}

INSTANTIATE_TEST_SUITE_P(Knoten, FormularEntladen,
                         ::testing::Values(std::pair<const char*, bool>{"BelegeEin|1", true},
                                           std::pair<const char*, bool>{"BelegeAus|1", true},
                                           std::pair<const char*, bool>{"Betrieb|1", false}));

}  // namespace
