// The access-data dialog of the wage-slip download on the offscreen platform, driven by keys and
// clicks.

#include "frmFOnlineData.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each case opens a fresh dialog, types the same three values and leaves it one of four ways. Only
// Enter keeps what was typed.
TEST(frmFOnlineData, FocusLimitMaskAndCancel)
{
    const struct {
        const char* ende;   // how the dialog is left
        bool behalten;
    } faelle[] = {{"enter", true}, {"esc", false}, {"abbrechen", false}, {"schliessen", false}};
    for (const auto& f : faelle) {
        frmFOnlineData d;
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        d.activateWindow();
        // The participant field must have focus once the dialog shows, because the typing below
        // goes to whichever widget has focus.
        EXPECT_EQ(QApplication::focusWidget(), d.txtTeilnID);
        QTest::keyClicks(d.txtTeilnID, "1234567890123");
        // The user id and the PIN are typed into whatever has focus after each Tab, so a wrong tab
        // order would put them in the wrong fields.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "BENUTZER01");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "Geheim");
        // Thirteen digits are typed but only twelve are kept, so the field stops taking input at
        // twelve characters.
        EXPECT_EQ(d.txtTeilnID->text(), "123456789012");
        EXPECT_EQ(d.txtBenutzerID->echoMode(), QLineEdit::Password);
        EXPECT_EQ(d.txtPIN->echoMode(), QLineEdit::Password);
        EXPECT_EQ(d.txtTeilnID->echoMode(), QLineEdit::Normal);
        const QString ende = QString::fromLatin1(f.ende);
        if (ende == "enter")
            QTest::keyClick(d.txtPIN, Qt::Key_Return);
        else if (ende == "esc")
            QTest::keyClick(d.txtPIN, Qt::Key_Escape);
        else if (ende == "abbrechen")
            QTest::mouseClick(d.cmdAbbrechen, Qt::LeftButton);
        else
            d.close();
        EXPECT_FALSE(d.isVisible()) << f.ende;
        // After Esc, Cancel or closing the window, the getters return empty strings, so a
        // dismissed dialog passes no access data on.
        EXPECT_EQ(d.TeilnehmerID(), f.behalten ? "123456789012" : "") << f.ende;
        EXPECT_EQ(d.BenutzerID(), f.behalten ? "BENUTZER01" : "") << f.ende;
        EXPECT_EQ(d.PIN(), f.behalten ? "Geheim" : "") << f.ende;
    }
}

}  // namespace
