#include "Meldungsbox.h"

#include "Prompt.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

namespace meldungsbox {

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

// Room in the title bar besides the title: the window's icon and its buttons, as a window manager
// draws them (openbox: icon, minimise, maximise, close).
constexpr int kTitelleisteRand = 140;

void TitelPlatz(QMessageBox& box, const QString& title)
{
    // A short message under a long title ("OK" under "Übertragung fehlgeschlagen") made a box
    // whose title the window manager cut to "Übertragu…": the box is made as wide as its title
    // needs. The message box sizes itself by its layout's minimum, which the spacer raises.
    if (title.isEmpty())
        return;
    auto* raster = qobject_cast<QGridLayout*>(box.layout());
    if (raster == nullptr)
        return;
    const int breite = TitelBreite(box, title) - raster->contentsMargins().left() - raster->contentsMargins().right();
    raster->addItem(new QSpacerItem(breite, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), raster->rowCount(), 0, 1,
                    raster->columnCount());
}

}  // namespace

int Zeige(const QString& text, int style, const QString& title, QWidget* eltern)
{
    QMessageBox box(Symbol(style), title, text, QMessageBox::NoButton, eltern);
    // The texts name files, packages and stored values: a client named "<b>X.qdr" is shown as
    // named, never as markup.
    box.setTextFormat(Qt::PlainText);
    const QList<int> antworten = prompt::Buttons(style);
    for (int a : antworten)
        box.addButton(Knopf(a));
    box.setDefaultButton(Knopf(prompt::DefaultAnswer(style)));
    if (antworten.contains(prompt::vbCancel))
        box.setEscapeButton(Knopf(prompt::vbCancel));
    TitelPlatz(box, title);
    box.exec();
    const QMessageBox::StandardButton geklickt = box.standardButton(box.clickedButton());
    for (int a : antworten)
        if (Knopf(a) == geklickt)
            return a;
    return antworten.contains(prompt::vbCancel) ? prompt::vbCancel : antworten.back();
}

int TitelBreite(const QWidget& fenster, const QString& title)
{
    // Window managers draw the title bold and larger than the window's text.
    QFont f = fenster.font();
    f.setBold(true);
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * 1.2);
    else
        f.setPixelSize(f.pixelSize() * 6 / 5);
    return QFontMetrics(f).horizontalAdvance(title) + kTitelleisteRand;
}

}  // namespace meldungsbox

void InstallGermanTranslations()
{
    static QTranslator uebersetzung;
    if (uebersetzung.load(QLocale(QLocale::German, QLocale::Austria), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&uebersetzung);
}
