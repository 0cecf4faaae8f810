#include "QtPrompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Clicks the button with the given text on the message box that is open next, and records the
// texts of all its buttons.
void ClickWhenShown(const QString& text, QStringList* seen)
{
    QTimer::singleShot(0, [text, seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) {
            seen->append(b->text().remove(QLatin1Char('&')));
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove(QLatin1Char('&')) == text) {
                b->click();
                return;
            }
        box->reject();
    });
}

}  // namespace

TEST(QtPrompt, MessageBoxSpeaksGermanAndReturnsTheAnswer)
{
    InstallGermanTranslations();
    QtPrompt prompts;
    QStringList seen;
    ClickWhenShown(QStringLiteral("Nein"), &seen);
    EXPECT_EQ(prompts.MsgBox(QStringLiteral("Die Daten wurden verändert. Wollen Sie diese vorher speichern?"),
                             prompt::vbYesNoCancel | prompt::vbQuestion, QStringLiteral("Pellinor 2015")),
              prompt::vbNo);
    seen.sort();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("Ja"), QStringLiteral("Nein")}));
}

TEST(QtPrompt, ClosingAMessageBoxIsCancel)
{
    QtPrompt prompts;
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->reject();
    });
    EXPECT_EQ(prompts.MsgBox(QStringLiteral("?"), prompt::vbYesNoCancel, QString()), prompt::vbCancel);
}

TEST(QtPrompt, FiltersInQtForm)
{
    EXPECT_EQ(QtPrompt::QtFilter(QStringLiteral("Mandanten (*.qdr)|*.qdr|Alle Dateien (*.*)|*.*")),
              QStringLiteral("Mandanten (*.qdr);;Alle Dateien (*.*)"));
    EXPECT_EQ(QtPrompt::QtFilter(QStringLiteral("Textdateien|*.txt;*.csv")), QStringLiteral("Textdateien (*.txt *.csv)"));
}

// A file name with markup in it is shown as the name it is: no picture, no bold text.
TEST(QtPrompt, AFileNameWithMarkupIsShownLiterally)
{
    QtPrompt prompts;
    const QString text = QStringLiteral("Die Datei /tmp/<img src=x><b>X.qdr ist beschädigt und kann nicht geöffnet werden.");
    QString gezeigt;
    Qt::TextFormat format = Qt::RichText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        format = box->textFormat();
        for (QLabel* l : box->findChildren<QLabel*>())
            if (l->text() == text)
                gezeigt = l->text(), format = l->textFormat();
        box->accept();
    });
    prompts.MsgBox(text, prompt::vbOKOnly, QStringLiteral("Pellinor 2015"));
    EXPECT_EQ(gezeigt, text);
    EXPECT_EQ(format, Qt::PlainText);
}

// A question asked while a modal window (the forms window over the main window) is open belongs
// to that window, so that it stands above it, not behind it with the main window.
TEST(QtPrompt, AMessageBelongsToTheModalWindowOpen)
{
    QWidget haupt;
    haupt.show();
    QWidget formulare(&haupt, Qt::Window);
    formulare.setWindowModality(Qt::ApplicationModal);
    formulare.show();
    QApplication::setActiveWindow(&formulare);
    QtPrompt prompts(&haupt);
    QWidget* besitzer = nullptr;
    QTimer::singleShot(0, [&besitzer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            besitzer = box->parentWidget();
            box->reject();
        }
    });
    prompts.MsgBox(QStringLiteral("Soll die Datei überschrieben werden?"), prompt::vbYesNo, QString());
    EXPECT_EQ(besitzer, &formulare);
}
