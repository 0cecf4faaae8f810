// What a user meets with the cursor in a mask field and the pointer over a mask: the program's
// menu shortcuts act while a text box has the focus, and the yellow help of a caption goes when
// the pointer leaves and never takes a click meant for the control below it. Real key and
// pointer input, delivered through the window as the platform delivers it.

#include "MaskFensterFixture.h"

#include "TreeNodes.h"

#include <QAction>
#include <QDir>
#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QWindow>

namespace {

class TastenUndHilfe : public MaskFensterMitAntwortenTest {
protected:
    // With PELLINOR_SCREENSHOT_DIR set (a run under a real display), the window as a picture.
    void Bild(const char* name)
    {
        const QString ordner = qEnvironmentVariable("PELLINOR_SCREENSHOT_DIR");
        if (ordner.isEmpty())
            return;
        QDir().mkpath(ordner);
        QTest::qWait(200);
        fenster->grab().save(QDir(ordner).filePath(QString::fromLatin1(name)));
    }
    // A widget's rectangle in the window's coordinates.
    QRect ImFenster(const QWidget* w) const { return QRect(w->mapTo(fenster.get(), QPoint(0, 0)), w->size()); }
};

TEST_F(TastenUndHilfe, StrgAZeigtDieSteuererklaerungAuchMitDemCursorImFeld)
{
    QLineEdit* box = NamensfeldMaske();
    box->setText(QStringLiteral("1200"));
    ASSERT_TRUE(box->hasFocus());
    QAction* anzeigen = fenster->findChild<QAction*>(QStringLiteral("Mnu_SteuererklaerungAnzeigen"));
    ASSERT_NE(anzeigen, nullptr);
    ASSERT_EQ(anzeigen->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    // The command itself (the forms window) is not what this tests: only that the key reaches it.
    QObject::disconnect(anzeigen, &QAction::triggered, fenster.get(), nullptr);
    QSignalSpy ausgeloest(anzeigen, &QAction::triggered);

    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(ausgeloest.count(), 1);
    EXPECT_FALSE(box->hasSelectedText());
    // Keys that are no menu shortcut stay the text box's.
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(box->selectedText(), QStringLiteral("1200"));
    EXPECT_EQ(ausgeloest.count(), 1);
}

TEST_F(TastenUndHilfe, EinKlickDurchDieHilfeErreichtDasKaestchenDarunter)
{
    Zeigen();
    Waehle(QStringLiteral("Einkuenfte"));
    QWindow* fensterGriff = fenster->windowHandle();
    ASSERT_NE(fensterGriff, nullptr);
    auto* hilfe = fenster->findChild<QLabel*>(QStringLiteral("PicToolTip"));
    ASSERT_NE(hilfe, nullptr);

    // A check box whose help, shown under it, stands over another check box.
    QCheckBox* darunter = nullptr;
    QRect schnitt;
    for (int i = 1; i <= Pic().ACheckbox.UBound() && darunter == nullptr; ++i) {
        if (!Pic().ACheckbox.Exists(i))
            continue;
        QCheckBox* ueber = Pic().ACheckbox[i];
        if (!ueber->isVisible())
            continue;
        QTest::mouseMove(fensterGriff, ImFenster(ueber).center());
        if (!hilfe->isVisible())
            continue;
        for (int j = 1; j <= Pic().ACheckbox.UBound(); ++j) {
            QCheckBox* andere = Pic().ACheckbox.Exists(j) ? Pic().ACheckbox[j] : nullptr;
            if (andere != nullptr && j != i && andere->isVisible() && ImFenster(andere).intersects(hilfe->geometry())) {
                darunter = andere;
                schnitt = ImFenster(andere).intersected(hilfe->geometry());
                break;
            }
        }
    }
    ASSERT_NE(darunter, nullptr) << "no help of the mask stands over another check box";
    Bild("hilfe-ueber-kaestchen.png");
    const bool vorher = darunter->isChecked();
    QTest::mouseClick(fensterGriff, Qt::LeftButton, {}, schnitt.center());
    EXPECT_NE(darunter->isChecked(), vorher) << "the help took the click";

    // Over the mask's background the help goes.
    QTest::mouseMove(fensterGriff, ImFenster(darunter).center());
    const QPoint hintergrund = Pic().mapTo(fenster.get(), QPoint(Pic().width() - 3, Pic().height() - 3));
    ASSERT_EQ(fenster->childAt(hintergrund), &Pic());
    QTest::mouseMove(fensterGriff, hintergrund);
    EXPECT_FALSE(hilfe->isVisible());
    Bild("hilfe-weg.png");
}

// On the disability of a child, Tab runs down the first proof before the second: the values of
// one proof typed one after the other land in its own boxes.
TEST_F(TastenUndHilfe, TabLaeuftDenErstenNachweisHinunter)
{
    modMaske::EnsureInstance(QStringLiteral("Kind"), {1});
    modMaske::MacheSichtbarKnoten(QStringLiteral("KindBehinder|1"));
    ASSERT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("KindBehinder|1")));
    Zeigen();
    Waehle(QStringLiteral("KindBehinder|1"));
    QStringList reihe;
    for (int i = 0; i < 17; ++i) {
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        // The line edit of an editable list speaks for its box.
        QWidget* feld = maskui::Tag(fokus).isEmpty() && fokus->parentWidget() != nullptr ? fokus->parentWidget() : fokus;
        reihe << maskui::Tag(feld).section(QLatin1Char('|'), 0, 0);
        QTest::keyClick(fokus, Qt::Key_Tab);
    }
    Bild("behinderung-des-kindes.png");
    EXPECT_EQ(reihe.join(QLatin1Char(' ')).toStdString(),
              "AgBelKiPassNr AgBelKiGrad AgBelKiPau AgBelKiDiaet AgBelKieBezogen AgBelKieFB AgBelKieFBBis AgBelKiPflG "
              "AgBelKiPFlgBis AgBelKiPflGH AgBelKiRoll AgBelKiErs AgBelKiKost AgBelKiGeld AgBelKiSchul AgBelKiName_1 "
              "AgBelKiPassNr_1");
}

}  // namespace
