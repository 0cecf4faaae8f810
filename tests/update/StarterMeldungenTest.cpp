// The starter's own message boxes: the program's windows are not linked into it, so it shows
// Qt's box itself, with the buttons, icon and title the starter asks for.

#include "StarterMeldungen.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Holds what the timer callback reads off the live box, so the checks can run after MsgBox has
// returned.
struct Gezeigt {
    QString titel, text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QStringList knoepfe;
};

TEST(StarterMeldungen, TheBoxShowsWhatTheStarterAsksAndGivesTheButtonPressed)
{
    // Each case pairs a style word (a button set ORed with an icon flag) with the Qt icon and
    // buttons the box must show, the button to press, and the value MsgBox must return for that
    // press.
    const struct {
        const char* fall;
        int style;
        QMessageBox::StandardButton knopf;  // NoButton: Escape
        int antwort;
        QMessageBox::Icon symbol;
        QStringList knoepfe;
    } faelle[] = {
        {"\"Nein\" to an install", prompt::vbYesNo | prompt::vbQuestion, QMessageBox::No, prompt::vbNo,
         QMessageBox::Question, {QStringLiteral("&Yes"), QStringLiteral("&No")}},
        {"\"Ja\" to an install", prompt::vbYesNo | prompt::vbQuestion, QMessageBox::Yes, prompt::vbYes,
         QMessageBox::Question, {QStringLiteral("&Yes"), QStringLiteral("&No")}},
        {"a failure acknowledged", prompt::vbOKOnly | prompt::vbCritical, QMessageBox::Ok, prompt::vbOK,
         QMessageBox::Critical, {QStringLiteral("OK")}},
        {"Escape where Cancel is offered", prompt::vbOKCancel | prompt::vbExclamation, QMessageBox::NoButton,
         prompt::vbCancel, QMessageBox::Warning, {QStringLiteral("OK"), QStringLiteral("Cancel")}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Gezeigt gezeigt;
        // A zero-delay timer only fires once the box's modal loop is running inside MsgBox, so the
        // callback finds the box as the active modal widget and ends it; without it MsgBox would
        // wait for a user.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // The buttons start empty here and are filled from the box on the next lines.
            gezeigt = {box->windowTitle(), box->text(), box->icon(), {}};
            for (QAbstractButton* b : box->buttons())
                gezeigt.knoepfe << b->text();
            // NoButton in a case means Escape; on a box that offers Cancel, the last case expects
            // vbCancel from it.
            if (f.knopf == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                QTest::mouseClick(box->button(f.knopf), Qt::LeftButton);
        });
        updater::StarterMeldungen meldungen;
        // Only title, icon and buttons are compared below; the text's content is not checked.
        const int antwort = meldungen.MsgBox(QStringLiteral("Pelnor_<b>SP3</b>.tar.gz"), f.style, QStringLiteral("Update"));
        EXPECT_EQ(antwort, f.antwort);
        EXPECT_EQ(gezeigt.titel, QStringLiteral("Update"));
        EXPECT_EQ(gezeigt.symbol, f.symbol);
        // Sorting both lists compares the button texts regardless of the order in which the box
        // lays them out.
        gezeigt.knoepfe.sort();
        QStringList erwartet = f.knoepfe;
        erwartet.sort();
        EXPECT_EQ(gezeigt.knoepfe, erwartet);
    }
}

}  // namespace
