#include "Nachbarn.h"

#include "Exportbefehle.h"
#include "Exportlauf.h"
#include "Formularquelle.h"
#include "Prompt.h"
#include "clsBerechnung.h"
#include "frmFormulare.h"
#include "modDaten.h"

namespace Nachbarn {

namespace {

// "&Prüfen" → "Prüfen"; a doubled "&&" stands for the character itself.
QString OhneKurztaste(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                text += caption[++i];
            continue;
        }
        text += caption[i];
    }
    return text;
}

// The exports read the flat rates of the assessment the forms window shows.
modXML::Exportoptionen Optionen()
{
    modXML::Exportoptionen o;
    clsBerechnung* berechnung = modDaten::Berechnung.get();
    o.berufPauschAnz = [berechnung] { return berechnung ? berechnung->BerufPauschAnz() : 0; };
    return o;
}

}  // namespace

void NichtVerfuegbar(const QString& menuText)
{
    const QString text = OhneKurztaste(menuText);
    modDaten::ErrorLog.AddToLog(QStringLiteral("Not available in this version: ") + text);
    vb::MsgBox(QStringLiteral("„") + text + QStringLiteral("“ steht in dieser Version noch nicht zur Verfügung."),
               prompt::vbOKOnly | prompt::vbInformation);
}

void XmlExport(frmFormulare& fenster, const QString& code, const QString& datei)
{
    using Export = modXML::Exportergebnis (*)(const QString&, Formularquelle&, const modXML::Exportoptionen&);
    static const std::pair<const char*, Export> exporte[] = {
        {"E1", modXML::XMLExportE1}, {"U1", modXML::XMLExportU1},         {"E6", modXML::XMLExportE6},
        {"K1", modXML::XMLExportK1}, {"Verf60", modXML::XMLExportVerf60},
    };
    for (const auto& [c, exportiere] : exporte) {
        if (code == QLatin1String(c)) {
            exportiere(datei, fenster.Quelle(), Optionen());
            return;
        }
    }
    // Each driver brings the window's form source to its own return: while the window cannot
    // show U30 and U31, their boxes come from the return's content.
    if (code == QLatin1String("U30")) {
        modXML::XMLExportU30(datei, fenster.Quelle());
        return;
    }
    if (code == QLatin1String("U31")) {
        modXML::XMLExportU31(datei, fenster.Quelle());
        return;
    }
    if (code == QLatin1String("AS30")) {
        modXML::XMLExportAS30(datei, fenster.Quelle());
        return;
    }
    if (code == QLatin1String("AS31")) {
        modXML::XMLExportAS31(datei, fenster.Quelle());
        return;
    }
    if (code == QLatin1String("AS32")) {
        modXML::XMLExportAS32(datei, fenster.Quelle());
        return;
    }
    for (const xmlexport::Exportbefehl& b : xmlexport::Exportbefehle())
        if (code == QLatin1String(b.Code))
            NichtVerfuegbar(QString::fromUtf8(b.Beschriftung));
}

void L1Export(frmFormulare& fenster, const QString& datei)
{
    modXML::XMLExportL1(datei, fenster.Quelle(), Optionen());
}

}  // namespace Nachbarn
