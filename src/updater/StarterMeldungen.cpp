#include "StarterMeldungen.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

namespace updater {

namespace {

QMessageBox::StandardButton Knopf(int antwort)
{
    switch (antwort) {
    case prompt::vbOK: return QMessageBox::Ok;
    case prompt::vbCancel: return QMessageBox::Cancel;
    case prompt::vbAbort: return QMessageBox::Abort;
    case prompt::vbRetry: return QMessageBox::Retry;
    case prompt::vbIgnore: return QMessageBox::Ignore;
    case prompt::vbYes: return QMessageBox::Yes;
    case prompt::vbNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

QMessageBox::Icon Symbol(int style)
{
    switch (style & 0x70) {
    case prompt::vbCritical: return QMessageBox::Critical;
    case prompt::vbQuestion: return QMessageBox::Question;
    case prompt::vbExclamation: return QMessageBox::Warning;
    case prompt::vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int StarterMeldungen::MsgBox(const QString& text, int style, const QString& title)
{
    QMessageBox box(Symbol(style), title, text);
    // The texts name packages and files: shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    const QList<int> antworten = prompt::Buttons(style);
    for (int a : antworten)
        box.addButton(Knopf(a));
    box.setDefaultButton(Knopf(prompt::DefaultAnswer(style)));
    if (antworten.contains(prompt::vbCancel))
        box.setEscapeButton(Knopf(prompt::vbCancel));
    box.exec();
    const QMessageBox::StandardButton geklickt = box.standardButton(box.clickedButton());
    for (int a : antworten)
        if (Knopf(a) == geklickt)
            return a;
    // Closed without a button: Cancel where offered, else the last button ("Nein", "OK").
    return antworten.contains(prompt::vbCancel) ? prompt::vbCancel : antworten.back();
}

void DeutscheTexte()
{
    static QTranslator uebersetzung;
    if (uebersetzung.load(QLocale(QLocale::German, QLocale::Austria), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&uebersetzung);
}

}  // namespace updater
