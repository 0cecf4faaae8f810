/*
 * Tells the user, in an information box and in one error-log line, that a menu command is not
 * available, naming the command by its caption without accelerator marks.
 */
#include "Nachbarn.h"

#include "Prompt.h"
#include "modDaten.h"

namespace Nachbarn {

namespace {

// "&Prüfen" → "Prüfen"; a doubled "&&" stands for the character itself.
QString OhneKurztaste(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            // A pair such as "&&Info" gives "&Info"; a lone '&' is dropped, even when it is the
            // last character.
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                text += caption[++i];
            continue;
        }
        text += caption[i];
    }
    return text;
}

}  // namespace

void NichtVerfuegbar(const QString& menuText)
{
    const QString text = OhneKurztaste(menuText);
    modDaten::ErrorLog.AddToLog(QStringLiteral("Not available in this version: ") + text);
    vb::MsgBox(QStringLiteral("„") + text + QStringLiteral("“ steht in dieser Version noch nicht zur Verfügung."),
               prompt::vbOKOnly | prompt::vbInformation);
}

}  // namespace Nachbarn
