#include "QtPrompt.h"

#include "modFenster.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace {

QMessageBox::StandardButton ToQt(int answer)
{
    switch (answer) {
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

QMessageBox::Icon IconOf(int style)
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

}  // namespace

int QtPrompt::TitelBreite(const QWidget& box, const QString& title)
{
    // Window managers draw the title bold and larger than the window's text.
    QFont f = box.font();
    f.setBold(true);
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * 1.2);
    else
        f.setPixelSize(f.pixelSize() * 6 / 5);
    return QFontMetrics(f).horizontalAdvance(title) + kTitelleisteRand;
}

void QtPrompt::TitelPlatz(QMessageBox& box, const QString& title)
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

QWidget* QtPrompt::Eltern() const
{
    // A dialog belongs to the window the user works in: the window manager keeps it above that
    // window. Owned by the main window while the forms window (modal, over the main window) asked,
    // it went behind the forms window, where the user could not see the question.
    return modFenster::Besitzer(parent_);
}

int QtPrompt::MsgBox(const QString& text, int style, const QString& title)
{
    QMessageBox box(IconOf(style), title, text, QMessageBox::NoButton, Eltern());
    // The texts name files and show stored values: a client named "<b>X.qdr" is shown as named,
    // never as markup.
    box.setTextFormat(Qt::PlainText);
    const QList<int> answers = prompt::Buttons(style);
    for (int a : answers)
        box.addButton(ToQt(a));
    box.setDefaultButton(ToQt(prompt::DefaultAnswer(style)));
    if (answers.contains(prompt::vbCancel))
        box.setEscapeButton(ToQt(prompt::vbCancel));
    TitelPlatz(box, title);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (int a : answers)
        if (ToQt(a) == clicked)
            return a;
    // Closed without a button: Cancel where offered, else the only button.
    return answers.contains(prompt::vbCancel) ? prompt::vbCancel : answers.back();
}

std::optional<QString> QtPrompt::InputBox(const QString& text, const QString& title,
                                          const QString& defaultText)
{
    bool ok = false;
    const QString value = QInputDialog::getText(Eltern(), title, text, QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString QtPrompt::QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& label = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out.append(label.contains(QLatin1Char('(')) ? label : label + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return out.join(QStringLiteral(";;"));
}

QString QtPrompt::OpenFileName(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(Eltern(), title, folder, QtFilter(filter));
}

QString QtPrompt::MitEndung(const QString& path, const QString& filter)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    // The first pattern of the first filter: "*.qdr" gives "qdr".
    const QString muster = filter.section(QLatin1Char('|'), 1, 1).section(QLatin1Char(';'), 0, 0).trimmed();
    if (!muster.startsWith(QLatin1String("*.")) || muster.mid(2).contains(QLatin1Char('*')))
        return path;
    return path + muster.mid(1);
}

QString QtPrompt::SaveFileName(const QString& title, const QString& folder, const QString& filter,
                               const QString& suggestedName)
{
    QString start = folder;
    if (!suggestedName.isEmpty())
        start = folder.isEmpty() ? suggestedName : folder + QLatin1Char('/') + suggestedName;
    // The callers ask about replacing a file themselves (and show the dialog again on No).
    return MitEndung(QFileDialog::getSaveFileName(Eltern(), title, start, QtFilter(filter), nullptr,
                                                  QFileDialog::DontConfirmOverwrite),
                     filter);
}

void InstallGermanTranslations()
{
    static QTranslator translator;
    if (translator.load(QLocale(QLocale::German, QLocale::Austria), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}
