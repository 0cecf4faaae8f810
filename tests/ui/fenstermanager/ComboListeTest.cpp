// The masks' combo boxes with long entries on a real X server under openbox, on the screens of
// a 1280 pixels wide desktop (CTest runs them on 1280 × 800 and 1280 × 1024), the main window
// maximised, driven by real pointer input: the open list stands within the screen and shows
// every entry whole; the longest entry, picked with the pointer, shows whole in the closed box
// where the mask leaves room, else in the box's tooltip. Pictures of the open list, the chosen
// entry and its tooltip go to PELLINOR_SCREENSHOT_DIR.

#include "Fensterbild.h"
#include "InstanceAdd.h"
#include "MaskData.h"
#include "MaskPic.h"
#include "MaskTree.h"
#include "ScriptedPrompt.h"
#include "StartUp.h"
#include "TreeNodes.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modMain.h"
#include "modMandant.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

struct Liste {
    const char* maske;   // the mask, its first instance where it repeats
    const char* feld;    // the field the combo box is bound to
};

void PrintTo(const Liste& l, std::ostream* os)
{
    *os << l.maske << " " << l.feld;
}

class ComboListeAufKleinemSchirm : public ::testing::TestWithParam<Liste> {
protected:
    void SetUp() override
    {
        if (!fensterbild::UnterFenstermanager())
            GTEST_SKIP() << "only on an X server with a window manager (tests/support/mit_openbox.sh)";
        ASSERT_TRUE(fensterbild::ModellStarten(&prompts));
        fenster = std::make_unique<frmApplication>();
        fenster->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        fensterbild::Aktivieren(*fenster);
    }
    void TearDown() override
    {
        fenster.reset();
        fensterbild::ModellBeenden();
    }

    // Shows the mask (its first instance) and gives its combo box of the field.
    QComboBox* Box(const QString& maske, const QString& feld)
    {
        QString key = maske;
        const modMaske::InstanceOwner owner = modMaske::OwnerOf(maske);
        if (owner.depth > 0)
            key = modMaske::EnsureInstance(maske, QList<int>(owner.depth, 1));
        else if (!modDaten::MaskenBaum().Exists(key))
            modMaske::MacheSichtbarKnoten(key);
        fenster->trvTree_NodeClick(key);
        QTest::qWait(200);
        const QString tag = owner.depth > 0 ? feld + key.mid(key.indexOf(QLatin1Char('|'))) : feld;
        MaskPic& pic = *fenster->Pic();
        for (int i = 0; i < modDaten::AktMaske.AnzahlComboNurWerte; ++i)
            if (maskui::Tag(pic.AComboNurWerte[i]) == tag)
                return pic.AComboNurWerte[i];
        for (int i = 0; i < modDaten::AktMaske.AnzahlCombo; ++i)
            if (maskui::Tag(pic.ACombo[i]) == tag)
                return pic.ACombo[i];
        return nullptr;
    }

    // The room the closed box gives its text (its line edit, or the field its label is drawn
    // in, less what each keeps free at its sides).
    static int TextRaum(QComboBox* c)
    {
        if (c->lineEdit() != nullptr)
            return c->lineEdit()->width() - 4;
        QStyleOptionComboBox o;
        o.initFrom(c);
        return c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width() - 2;
    }

    std::string Bild(const char* was) const
    {
        const QRect schirm = fenster->screen()->geometry();
        QString maske = QString::fromLatin1(GetParam().maske);
        return QStringLiteral("combo-%1-%2-%3x%4")
            .arg(QLatin1String(was), maske)
            .arg(schirm.width())
            .arg(schirm.height())
            .toStdString();
    }

    prompt::ScriptedPrompt prompts;
    std::unique_ptr<frmApplication> fenster;
};

TEST_P(ComboListeAufKleinemSchirm, TheOpenListAndTheChosenEntryShowWhole)
{
    QComboBox* c = Box(QString::fromLatin1(GetParam().maske), QString::fromLatin1(GetParam().feld));
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->isVisible());
    int laengster = 0;
    for (int j = 1; j < c->count(); ++j)
        if (c->fontMetrics().horizontalAdvance(c->itemText(j)) > c->fontMetrics().horizontalAdvance(c->itemText(laengster)))
            laengster = j;

    // Opened with the pointer, as a user opens it.
    fensterbild::Klicken(c, QPoint(c->width() - 8, c->height() / 2));
    QAbstractItemView* liste = c->view();
    ASSERT_TRUE(QTest::qWaitFor([liste] { return liste->isVisible(); }, 3000));
    // In the middle of the list: a row at its edge scrolls away under the pointer.
    liste->scrollTo(c->model()->index(laengster, 0), QAbstractItemView::PositionAtCenter);
    QTest::qWait(300);
    fensterbild::Speichern(fenster.get(), Bild("offen").c_str());
    const QRect offen(liste->window()->mapToGlobal(QPoint(0, 0)), liste->window()->size());
    const QRect frei = fenster->screen()->availableGeometry();
    EXPECT_TRUE(frei.contains(offen));
    for (int j = 0; j < c->count(); ++j)
        EXPECT_LE(liste->sizeHintForIndex(c->model()->index(j, 0)).width(), liste->viewport()->width()) << c->itemText(j).toStdString();

    // The longest entry, picked with the pointer.
    fensterbild::Klicken(liste->viewport(), liste->visualRect(c->model()->index(laengster, 0)).center());
    ASSERT_TRUE(QTest::qWaitFor([liste] { return !liste->isVisible(); }, 3000));
    const QString text = c->itemText(laengster);
    EXPECT_EQ(c->currentText().toStdString(), text.toStdString());
    fensterbild::Zeigen(c, QPoint(c->width() / 3, c->height() / 2));
    const bool abgeschnitten = c->fontMetrics().horizontalAdvance(text) > TextRaum(c);
    if (abgeschnitten) {
        EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
        EXPECT_EQ(QToolTip::text().toStdString(), text.toStdString());
    }
    QTest::qWait(200);
    fensterbild::Speichern(fenster.get(), Bild("gewaehlt").c_str());
}

// A box the mask leaves room to grow (the personal tax office), and boxes at the area's edge whose
// long entries show in the tooltip: a list-only one (the office of a co-ownership) and an
// editable one (the lender of a loan).
INSTANTIATE_TEST_SUITE_P(Masken, ComboListeAufKleinemSchirm,
                         ::testing::Values(Liste{"AmtlicheAnga", "FA"}, Liste{"Miteigentum", "EinkVvMitFA"},
                                           Liste{"Darlehen", "DWohnrBank"}),
                         [](const ::testing::TestParamInfo<Liste>& info) { return std::string(info.param.feld); });

}  // namespace
