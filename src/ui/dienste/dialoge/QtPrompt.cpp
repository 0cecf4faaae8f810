#include "QtPrompt.h"

#include "Meldungsbox.h"
#include "modFenster.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

QWidget* QtPrompt::Eltern() const
{
    // A dialog belongs to the window the user works in: the window manager keeps it above that
    // window. Owned by the main window while the forms window (modal, over the main window) asked,
    // it went behind the forms window, where the user could not see the question.
    return modFenster::Besitzer(parent_);
}

int QtPrompt::MsgBox(const QString& text, int style, const QString& title)
{
    return meldungsbox::Zeige(text, style, title, Eltern());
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
