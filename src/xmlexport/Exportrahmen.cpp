/*
 * Runs a library export from start to end. Exportiere first checks that the library is there, then
 * runs the frame's pre-step and builds a Lauf around the library object. The frame's sektionen
 * then send the boxes through Lauf::Vertreter and Lauf::Sende. Findings collected by Lauf::Meldung
 * are joined to the library's log. With neither, the file is written and the done dialog shown.
 * Otherwise the joined text goes to the message window, and the file is written only if the user
 * chooses to. Vorschritt wraps single pre-step statements so that one failing statement is logged
 * and the next still runs.
 */
#include "Exportrahmen.h"

#include "Fehlerfenster.h"
#include "Formularquelle.h"
#include "Prompt.h"
#include "SteuernummerEingabe.h"
#include "VbError.h"
#include "XMLExport.h"
#include "clsError.h"
#include "frmXMLok.h"
#include "modDaten.h"
#include "modMain.h"
#include "modXML.h"

namespace xmlexport {

void Lauf::Meldung(const QString& code, const QString& feld, const QString& text)
{
    // A record is code, field and text on three lines. For example, Meldung("E1", "Steuernummer",
    // "x") on an empty list gives "E1\nSteuernummer\nx". A second call adds one LF and then its
    // own record.
    const QString satz = code + QLatin1Char('\n') + feld + QLatin1Char('\n') + text;
    EigeneMeldungen = EigeneMeldungen.isEmpty() ? satz : EigeneMeldungen + QLatin1Char('\n') + satz;
}

void Lauf::Vertreter(const QStringList& steuernummer)
{
    // Exportiere has already stopped the run when the trimmed identification has fewer than two
    // characters. Its first two characters go out as the office code and the rest as the number.
    if (beraterModus) {
        lib.SetSteuerlVertreter(stb.StbIdent.left(2), stb.StbIdent.mid(2));
        return;
    }
    QString stNr;
    // The boxes' values are joined in list order with no separator, by default Steuernummer1
    // followed by Steuernummer2.
    for (const QString& kasten : steuernummer)
        stNr += q.GetU30Value(kasten);
    lib.SetSteuerlVertreter(amtskuerzel, stNr);
}

void Lauf::Sende(const Abschnitt& teil, int index, const std::function<std::optional<QString>(const ElementZeile&)>& lese,
                 const QString& code, int blattzaehler)
{
    // A part from another form raises a subscript error, which Exportiere catches and reports as a
    // failed run.
    if (formCode != QLatin1String(teil.Formular))
        vb::Raise(vb::ErrSubscript, QStringLiteral("Der Teil von %1 gehört nicht zu %2").arg(QLatin1String(teil.Formular), formCode));
    const Unterformular& u = Tabelle(teil.Unterformular);
    const QString c = code.isEmpty() ? QString::fromLatin1(u.Code) : code;
    for (const ElementZeile& z : u.Zeilen) {
        // Von and Bis are inclusive. Rows outside that range are skipped, and so are rows for
        // which the reader returns nothing.
        if (z.Nr < teil.Von || z.Nr > teil.Bis)
            continue;
        if (const std::optional<QString> wert = lese(z)) {
            // The partner number is 4 × (counter − 1) + slot. For example, counter 2 and slot 3
            // give partner 7. Rows with Platz 0 use their table element name.
            const QString element = z.Platz ? Partnerelement(z, 4 * (blattzaehler - 1) + z.Platz)
                                            : QString::fromLatin1(z.Element);
            // A row that the callers have always passed under a code of its own keeps it.
            const QLatin1String bedingung(z.Bedingung);
            // For a condition "code=X", the text after the five-character prefix is the sub-form
            // code. Otherwise the given code is used, or the table's own code.
            lib.AddValue(element, *wert, bedingung.startsWith(QLatin1String("code=")) ? QString(bedingung.mid(5)) : c, index);
        }
    }
}

const Unterformular& Lauf::Tabelle(const char* code) const
{
    // The lookup uses both the run's form code and the sub-form code. If no table matches, a
    // subscript error is raised instead of returning null.
    const Unterformular* u = FindeUnterformular(formCode, QString::fromLatin1(code));
    if (!u)
        vb::Raise(vb::ErrSubscript, QStringLiteral("Keine Elementtabelle für %1 %2").arg(formCode, QString::fromLatin1(code)));
    return *u;
}

void Vorschritt(const char* prozedur, const std::function<void()>& anweisung)
{
    // Only vb::VbError is caught here. An empty description is replaced by the standard text for
    // the error number.
    try {
        anweisung();
    } catch (const vb::VbError& e) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modXML.%1: %2 - %3")
                                        .arg(QLatin1String(prozedur))
                                        .arg(e.number())
                                        .arg(e.description().isEmpty() ? vb::ErrorText(e.number()) : e.description()));
    }
}

namespace {

bool Schreibe(XMLExport& lib, modXML::Exportergebnis& e)
{
    QString grund;
    // On failure, the reason is stored in Fehler, logged and shown. The false return keeps the
    // callers from showing the done dialog or the browser.
    if (lib.WriteXMLFile(grund)) {
        e.Geschrieben = true;
        return true;
    }
    e.Fehler = grund;
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modXML.WriteXMLFile: ") + grund);
    vb::MsgBox(QStringLiteral("Die Exportdatei konnte nicht erstellt werden: ") + grund, prompt::vbExclamation);
    return false;
}

}  // namespace

modXML::Exportergebnis Exportiere(const QString& FileName, Formularquelle& q, const modXML::Exportoptionen& o,
                                  const Rahmen& r)
{
    modXML::Exportergebnis e;
    const QString wo = QStringLiteral("Error in modXML.XMLExport") + r.formCode + QStringLiteral(": ");
    try {
        QString grund;
        // The library is checked before the pre-step runs, so when it is missing the forms are
        // left untouched.
        if (!XMLExport::Verfuegbar(modMain::ProgramFolder(), r.formCode, grund)) {
            modDaten::ErrorLog.AddToLog(wo + grund);
            vb::MsgBox(QStringLiteral("XMLExport.dll fehlt!"), prompt::vbExclamation);
            e.Fehler = grund;
            return e;
        }
        if (r.vorschritt)
            r.vorschritt(q);
        // This is set after the pre-step, which moves the window through the sub-forms.
        q.SetzeErklaerung(r.formNr);

        XMLExport eigene;
        // A library object passed in the options takes precedence. Otherwise a local one lives
        // only for this call.
        XMLExport& lib = o.bibliothek ? *o.bibliothek : eigene;
        Lauf l(lib, q, r.formCode);
        l.berufPauschAnz = o.berufPauschAnz;
        const BeraterQuelle& berater = modDaten::Berater();
        // Adviser mode applies only when IsStb returns exactly "1".
        l.beraterModus = berater.IsStb() == QLatin1String("1");
        if (l.beraterModus) {
            l.stb = berater.GetStbData();
            // The identification is the adviser's office and tax number; without it there is
            // nobody to name as the submitter.
            if (l.stb.StbIdent.trimmed().size() < 2) {
                e.Fehler = kBeraterdatenFehlen;
                modDaten::ErrorLog.AddToLog(wo + e.Fehler);
                vb::MsgBox(e.Fehler, prompt::vbExclamation);
                return e;
            }
        }

        // The library is initialised before the sections run, so that their AddValue calls belong
        // to this file.
        lib.InitDll(FileName, r.formCode, XMLExport::kFormatjahrgang);
        r.sektionen(l);
        // The tax office check runs after the sections and uses l.amtskuerzel as it stands then. A
        // conflict becomes an own finding, which rules out the direct write. An empty box name
        // skips the check.
        if (!r.steuernummerKasten.isEmpty()) {
            const QString widerspruch = modPlausible::FinanzamtWiderspruch(
                modPlausible::LiesSteuernummer(q.GetU30Value(r.steuernummerKasten)), l.amtskuerzel);
            if (!widerspruch.isEmpty())
                l.Meldung(r.formCode, QStringLiteral("Steuernummer"), widerspruch);
        }
        lib.CreateXMLFile();
        const QString log = lib.GetLogString();
        // The direct write happens only when the library log is empty and there are no own
        // findings.
        if (lib.GetLogStringLength() == 0 && l.EigeneMeldungen.isEmpty()) {
            if (Schreibe(lib, e))
                frmXMLok::Execute(FileName, r.formNr, QString());
            return e;
        }

        e.Befunde = true;
        // Every log line ends in LF, so that the run's first own record starts a record.
        e.Befundtext = log;
        // Example: a log "A\nB" gets an LF before the own records. An empty log gets none, so the
        // text starts with the first own record.
        if (!e.Befundtext.isEmpty() && !e.Befundtext.endsWith(QLatin1Char('\n')) && !l.EigeneMeldungen.isEmpty())
            e.Befundtext += QLatin1Char('\n');
        e.Befundtext += l.EigeneMeldungen;
        const clsError liste = modXML::XMLLogZuFehlerliste(e.Befundtext);
        bool trotzdem = false;
        // If no message window can be made, trotzdem stays false and nothing is written, yet
        // Befunde is still reported.
        if (std::unique_ptr<modPlausible::Fehlerfenster> fenster = modPlausible::NeuesFehlerfenster())
            fenster->ExecuteE1U1K1(liste, r.formName, trotzdem);
        // A file written despite findings is shown in the browser instead of the done dialog.
        if (trotzdem && Schreibe(lib, e))
            modXML::ZeigeImBrowser(FileName);
        return e;
    } catch (const vb::VbError& fehler) {
        // An empty error description is replaced by the standard text for the number, as in
        // Vorschritt.
        e.Fehler = QStringLiteral("%1 - %2").arg(fehler.number()).arg(fehler.description().isEmpty()
                                                                          ? vb::ErrorText(fehler.number())
                                                                          : fehler.description());
    } catch (const std::exception& fehler) {
        e.Fehler = QString::fromLocal8Bit(fehler.what());
    }
    // Geschrieben is reset to false in case the error came after a write.
    e.Geschrieben = false;
    modDaten::ErrorLog.AddToLog(wo + e.Fehler);
    vb::MsgBox(QStringLiteral("Die Exportdatei konnte nicht erstellt werden: ") + e.Fehler, prompt::vbExclamation);
    return e;
}

}  // namespace xmlexport
