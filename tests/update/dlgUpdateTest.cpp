// The update settings dialog, driven with real keys and clicks.

#include "Programmordner.h"
#include "ScriptedPrompt.h"
#include "dlgUpdate.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The rows of UPDATEDATA as "bolAuto/intTage" ("NULL" for Null).
QStringList Zeilen(const Programmordner& ordner)
{
    QStringList zeilen;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dlgUpdateTest"));
        db.setDatabaseName(ordner.Pfad(QStringLiteral("bts.dll")));
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT bolAuto, intTage FROM UPDATEDATA")));
        while (q.next())
            zeilen << (q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString()) + QLatin1Char('/') +
                          (q.value(1).isNull() ? QStringLiteral("NULL") : q.value(1).toString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("dlgUpdateTest"));
    return zeilen;
}

void Tippen(QLineEdit* box, const QString& text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

void Leeren(QLineEdit* box)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
}

TEST(dlgUpdate, EmptyTableShowsTheDefaultsAndTheFirstOkLeavesOneRow)
{
    Programmordner ordner;
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    dlgUpdate dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Updates"));
    EXPECT_FALSE(dlg.chkAutomatik()->isChecked());
    EXPECT_TRUE(dlg.optTage()->isChecked());
    EXPECT_EQ(dlg.txtTage()->text(), QStringLiteral("30"));
    EXPECT_TRUE(dlg.txtTage()->isVisible());
    EXPECT_TRUE(dlg.lblTage()->isVisible());
    QTest::mouseClick(dlg.chkAutomatik(), Qt::LeftButton);
    QTest::mouseClick(dlg.cmdAccept(), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(Zeilen(ordner), QStringList{QStringLiteral("1/30")});
    EXPECT_TRUE(antworten.asked().empty());
}

TEST(dlgUpdate, SavingTwiceKeepsOneRowWithTheSecondValuesAndReopeningShowsThem)
{
    Programmordner ordner;
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    {
        dlgUpdate dlg;
        dlg.show();
        Leeren(dlg.txtTage());  // "bei jedem Programmstart"
        EXPECT_TRUE(dlg.optStart()->isChecked());
        QTest::mouseClick(dlg.cmdAccept(), Qt::LeftButton);
    }
    EXPECT_EQ(Zeilen(ordner), QStringList{QStringLiteral("0/NULL")});
    {
        dlgUpdate dlg;
        dlg.show();
        EXPECT_TRUE(dlg.optStart()->isChecked());
        EXPECT_FALSE(dlg.txtTage()->isVisible());
        EXPECT_FALSE(dlg.lblTage()->isVisible());
        QTest::mouseClick(dlg.optTage(), Qt::LeftButton);
        EXPECT_EQ(dlg.txtTage()->text(), QStringLiteral("30"));
        Leeren(dlg.txtTage());
        QTest::mouseClick(dlg.optTage(), Qt::LeftButton);
        dlg.txtTage()->selectAll();
        Tippen(dlg.txtTage(), QStringLiteral("14"));
        QTest::mouseClick(dlg.chkAutomatik(), Qt::LeftButton);
        QTest::mouseClick(dlg.cmdAccept(), Qt::LeftButton);
    }
    EXPECT_EQ(Zeilen(ordner), QStringList{QStringLiteral("1/14")});
    dlgUpdate dlg;
    dlg.show();
    EXPECT_TRUE(dlg.optTage()->isChecked());
    EXPECT_EQ(dlg.txtTage()->text(), QStringLiteral("14"));
    EXPECT_TRUE(dlg.chkAutomatik()->isChecked());
    EXPECT_TRUE(antworten.asked().empty());
}

TEST(dlgUpdate, NullAndZeroBothShowEveryStart)
{
    for (const QVariant& tage : {QVariant(), QVariant(0)}) {
        Programmordner ordner;
        ordner.Einstellung(tage, true);
        dlgUpdate dlg;
        dlg.show();
        EXPECT_TRUE(dlg.optStart()->isChecked());
        EXPECT_FALSE(dlg.txtTage()->isVisible());
        EXPECT_FALSE(dlg.lblTage()->isVisible());
        EXPECT_TRUE(dlg.chkAutomatik()->isChecked());
    }
}

TEST(dlgUpdate, EveryStartStoresNullWhateverTheBoxHeld)
{
    Programmordner ordner;
    dlgUpdate dlg;
    dlg.show();
    dlg.txtTage()->selectAll();
    Tippen(dlg.txtTage(), QStringLiteral("7"));
    QTest::mouseClick(dlg.optStart(), Qt::LeftButton);
    EXPECT_FALSE(dlg.txtTage()->isVisible());
    QTest::mouseClick(dlg.cmdAccept(), Qt::LeftButton);
    EXPECT_EQ(Zeilen(ordner), QStringList{QStringLiteral("0/NULL")});
}

TEST(dlgUpdate, TheDaysAreCheckedAfterEachKeystroke)
{
    Programmordner ordner;
    const struct {
        const char* getippt;
        QString meldung;
        const char* danach;
    } faelle[] = {
        {"0", QStringLiteral("Die Anzahl der Tage muss größer 0 sein!"), "1"},
        {"2,", QStringLiteral("Die Anzahl der Tage muss eine ganze Zahl sein!"), "1"},
        {"a", QStringLiteral("Die Anzahl der Tage muss eine ganze Zahl sein"), "1"},
        {"12", QString(), "12"},
        {"99999", QString(), "9999"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        prompt::ScriptedPrompt antworten;
        prompt::ScopedPrompt scope(antworten);
        dlgUpdate dlg;
        dlg.show();
        dlg.txtTage()->selectAll();
        Tippen(dlg.txtTage(), QString::fromLatin1(f.getippt));
        EXPECT_EQ(dlg.txtTage()->text(), QString::fromLatin1(f.danach));
        if (f.meldung.isEmpty()) {
            EXPECT_TRUE(antworten.asked().empty());
        } else {
            ASSERT_EQ(antworten.asked().size(), 1);
            EXPECT_EQ(antworten.asked()[0].text, f.meldung);
            EXPECT_EQ(antworten.asked()[0].style, prompt::vbOKOnly | prompt::vbInformation);
        }
    }
}

TEST(dlgUpdate, CancelLeavesTheRecordAndCheckNowSavesFirstAndStaysOpen)
{
    Programmordner ordner;
    ordner.Einstellung(5, false);
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    {
        dlgUpdate dlg;
        dlg.show();
        QTest::mouseClick(dlg.chkAutomatik(), Qt::LeftButton);
        QTest::mouseClick(dlg.cmdCancel(), Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());
    }
    EXPECT_EQ(Zeilen(ordner), QStringList{QStringLiteral("0/5")});
    dlgUpdate dlg;
    dlg.show();
    QTest::mouseClick(dlg.chkAutomatik(), Qt::LeftButton);
    // The shipped addresses are placeholders: the check says so and sends nothing.
    QTest::mouseClick(dlg.cmdUpdate(), Qt::LeftButton);
    EXPECT_EQ(Zeilen(ordner), QStringList{QStringLiteral("1/5")});
    ASSERT_EQ(antworten.asked().size(), 1);
    EXPECT_EQ(antworten.asked()[0].text, QStringLiteral("Die Adresse des Update-Servers ist nicht eingestellt."));
    EXPECT_TRUE(dlg.isVisible());
}

TEST(dlgUpdate, AMissingDatabaseIsToldWithTheSupportAndTheDialogIsNotShown)
{
    Programmordner ordner;
    QFile::remove(ordner.Pfad(QStringLiteral("bts.dll")));
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    dlgUpdate dlg;
    EXPECT_FALSE(dlg.Geladen());
    ASSERT_EQ(antworten.asked().size(), 1);
    const QString text = antworten.asked()[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Die für die Nutzung des Update-Managers notwendige Komponente "
                                               "\"bts.dll\" konnte nicht gefunden werden.\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\noder\nper E-Mail: support@pellinor.invalid.")));
    EXPECT_EQ(antworten.asked()[0].style, prompt::vbOKOnly | prompt::vbCritical);
    EXPECT_EQ(modDaten::ErrorLog.Count(), 1);
}

TEST(dlgUpdate, TabOrderRunsFromTheButtonsToTheDays)
{
    Programmordner ordner;
    dlgUpdate dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.activateWindow();
    dlg.cmdAccept()->setFocus();
    QList<QWidget*> folge{dlg.cmdAccept()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        folge << QApplication::focusWidget();
    }
    EXPECT_EQ(folge.mid(0, 4), (QList<QWidget*>{dlg.cmdAccept(), dlg.cmdCancel(), dlg.cmdUpdate(), dlg.chkAutomatik()}));
    // The two options are one stop of the chain (the arrow keys move between them).
    EXPECT_TRUE(folge[4] == dlg.optStart() || folge[4] == dlg.optTage());
    EXPECT_EQ(folge[5], dlg.txtTage());
}

}  // namespace
