// A mask visited without typing leaves the client unchanged, so closing asks nothing; and the
// list boxes of a mask take the arrow keys, Down and Up choosing the next and the previous entry
// as a typed letter chooses one, and storing it.

#include "MaskFensterFixture.h"

#include "clsEingabefelder.h"
#include "modMandant.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

class BesuchUndListen : public MaskFensterMitAntwortenTest {
protected:
    static void Setze(const char* feld, const char* key, const vb::Variant& wert)
    {
        const vb::Variant k(QString::fromLatin1(key));
        modMain::RegistryLet(QString::fromLatin1(feld), QStringLiteral("Test"), &k, wert);
    }
    // A child with family allowance from March, entered as a user enters it on the child's
    // mask; the client then counts as saved.
    void KindMitBeihilfe()
    {
        modMaske::EnsureInstance(QStringLiteral("Kind"), {1});
        Setze("NameKind", "|1", vb::Variant(QStringLiteral("Huber")));
        Setze("VornameKind", "|1", vb::Variant(QStringLiteral("Paul")));
        Zeigen();
        Waehle(QStringLiteral("Kind|1"));
        QCheckBox* beihilfe = Element(Pic().ACheckbox, QStringLiteral("FBBezug|1"));
        ASSERT_NE(beihilfe, nullptr);
        QTest::mouseClick(beihilfe, Qt::LeftButton, {}, QPoint(5, beihilfe->height() / 2));
        ASSERT_TRUE(beihilfe->isChecked());
        QComboBox* von = Element(Pic().AComboNurWerte, QStringLiteral("FBVon|1"));
        ASSERT_NE(von, nullptr);
        ASSERT_TRUE(von->isEnabled());
        von->setCurrentIndex(von->findText(QStringLiteral("März")));
        Waehle(QStringLiteral("PersDaten"));
        ASSERT_EQ(vb::TextOf(modDaten::AktuelleEingabefelder().FBVon.item(vb::Variant(QStringLiteral("|1")))), QStringLiteral("März"));
        modDaten::AktuelleEingabefelder().Changed = false;
        modDaten::SetzeDatenGeaendert(false);
    }
    // The element of the shown mask that shows the field key.
    template <class T>
    T* Element(const maskui::ControlArray<T>& feld, const QString& key)
    {
        for (int i = 0; i <= feld.UBound(); ++i)
            if (feld.Exists(i) && feld[i]->isVisible() && maskui::Tag(feld[i]) == key)
                return feld[i];
        return nullptr;
    }
};

TEST_F(BesuchUndListen, EinBesuchDerKindmaskeOhneEingabeAendertNichts)
{
    ASSERT_NO_FATAL_FAILURE(KindMitBeihilfe());
    ASSERT_FALSE(modMandant::DatenGeaendert());
    Waehle(QStringLiteral("Kind|1"));
    // The cursor goes through the fields as a user's Tab does, without typing.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Waehle(QStringLiteral("PersDaten"));
    EXPECT_FALSE(modMandant::DatenGeaendert());
    EXPECT_FALSE(modDaten::AktuelleEingabefelder().Changed);
    EXPECT_EQ(vb::TextOf(modDaten::AktuelleEingabefelder().FBVon.item(vb::Variant(QStringLiteral("|1")))), QStringLiteral("März"));
}

TEST_F(BesuchUndListen, PfeiltastenWaehlenInDerListe)
{
    ASSERT_NO_FATAL_FAILURE(KindMitBeihilfe());
    Waehle(QStringLiteral("Kind|1"));
    QComboBox* von = Element(Pic().AComboNurWerte, QStringLiteral("FBVon|1"));
    ASSERT_NE(von, nullptr);
    ASSERT_EQ(von->currentText(), QStringLiteral("März"));
    von->setFocus();
    ASSERT_TRUE(von->hasFocus());
    QTest::keyClick(von, Qt::Key_Down);
    EXPECT_EQ(von->currentText(), QStringLiteral("April"));
    EXPECT_EQ(vb::TextOf(modDaten::AktuelleEingabefelder().FBVon.item(vb::Variant(QStringLiteral("|1")))), QStringLiteral("April"));
    QTest::keyClick(von, Qt::Key_Up);
    QTest::keyClick(von, Qt::Key_Up);
    EXPECT_EQ(von->currentText(), QStringLiteral("Februar"));
    EXPECT_EQ(vb::TextOf(modDaten::AktuelleEingabefelder().FBVon.item(vb::Variant(QStringLiteral("|1")))), QStringLiteral("Februar"));
}

}  // namespace
