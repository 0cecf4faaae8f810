/*
 * Runs the client-file tool's commands: Ausfuehren reads the call, chooses the command from the
 * first free argument and the number of arguments, and dispatches. show and fields read the file
 * directly through clientfile and do not load the masks. check, copy, import and write first load
 * the masks through Starten and then use the program's own open and save functions. write splits
 * its input into receipt lines, a node selection and assignment lines for calc::Parse, stores the
 * assignments on a new client, appends the receipts and saves, and may rewrite the version
 * afterwards. While a command runs, the program's messages go to stderr through Meldungen.
 */
#include "ClientTool.h"

#include "Befehlszeile.h"
#include "CalcInput.h"
#include "ClientFile.h"
#include "MandantDaten.h"
#include "MaskTree.h"
#include "MaskData.h"
#include "Prompt.h"
#include "modDaten.h"
#include "modKonstante.h"
#include "modMain.h"
#include "modMandant.h"

#include <QFile>
#include <QRegularExpression>

namespace clienttool {

namespace {

// The program's messages, as the tool shows them: on stderr, without waiting for an answer.
// "Die Daten wurden gespeichert." is the tool's success and stays quiet.
class Meldungen : public prompt::PromptService {
public:
    explicit Meldungen(QTextStream& err) : err_(err) {}
    int MsgBox(const QString& text, int style, const QString&) override
    {
        // The masked style bits are compared with vbInformation: those boxes stay silent, and
        // every other message is printed on one line, with CRLF and LF turned into blanks.
        if ((style & 0x70) != prompt::vbInformation)
            err_ << "pellinor-client: "
                 << QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\n'), QLatin1Char(' '))
                 << "\n";
        // The answer is prompt::DefaultAnswer for the style, so nothing waits for input.
        return prompt::DefaultAnswer(style);
    }
    // Every input box gets no answer and each file dialog an empty name.
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&, const QString&) override { return {}; }

private:
    QTextStream& err_;
};

// The backslash is escaped first, so the backslashes added for tab, LF and CR are not doubled
// again; for example a TAB becomes a backslash followed by "t".
QString Zelle(QString s)
{
    return s.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"));
}

// Escaping every cell keeps each row on one line with exactly one tab between cells.
QString Zeile(const QStringList& zellen)
{
    QStringList z;
    for (const QString& s : zellen)
        z.append(Zelle(s));
    return z.join(QLatin1Char('\t'));
}

QString Ja(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

bool Starten(QTextStream& err)
{
    QString reason;
    if (!calc::Start(werkzeug::Programmordner(QStringLiteral(PELLINOR_DEFAULT_PROGRAM_DIR)), reason)) {
        err << "pellinor-client: " << reason << "\n";
        return false;
    }
    // The tool leaves the user's settings alone.
    modMandant::EinstellungenSchreiben(false);
    return true;
}

// A receipt line: "BelegEin|k=…" or "BelegAus|k=…" with the cells separated by ";".
struct Beleg {
    bool ein = true;
    // The k of the line, which the pattern keeps between 1 and 99999; it ends up in the row's last
    // column.
    int instanz = 0;
    QStringList zellen;
};

struct Eingabe {
    QString calcText;   // the lines for pellinor-calc's parser, the others left empty
    std::vector<Beleg> belege;
    QString aktuelleMaske;
    // Set when an @AktuelleMaske line appears, because the node named there may itself be empty.
    bool mitAuswahl = false;
    // Each entry is already formatted with its line number.
    QStringList probleme;
};

Eingabe Zerlegen(const QString& text)
{
    // Leading blanks, "BelegEin" or "BelegAus", "|" and an instance number without a leading zero,
    // optional blanks, then "="; everything after the "=" is the cell list.
    static const QRegularExpression beleg(QStringLiteral("^\\s*Beleg(Ein|Aus)\\|([1-9][0-9]{0,4})\\s*=(.*)$"));
    Eingabe e;
    QStringList calc;
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (int i = 0; i < zeilen.size(); ++i) {
        QString z = zeilen[i];
        if (z.endsWith(QLatin1Char('\r')))
            z.chop(1);
        const auto m = beleg.match(z);
        if (m.hasMatch()) {
            Beleg b;
            b.ein = m.captured(1) == QLatin1String("Ein");
            b.instanz = m.captured(2).toInt();
            b.zellen = m.captured(3).split(QLatin1Char(';'));
            // An incoming receipt needs 6 cells and an outgoing one 8; a wrong count is a problem,
            // and the receipt is dropped.
            const int n = b.ein ? 6 : 8;
            if (b.zellen.size() != n)
                e.probleme.append(QStringLiteral("Zeile %1: ein Beleg hat %2 Felder, getrennt durch \";\"").arg(i + 1).arg(n));
            else
                e.belege.push_back(std::move(b));
            // An empty line keeps its place in calcText, so the line numbers that calc::Parse
            // reports still match the input file, and Parse skips the line.
            calc.append(QString());
        } else if (z.trimmed().startsWith(QLatin1String("@AktuelleMaske="))) {
            // mid(15) drops the 15 characters of "@AktuelleMaske="; the rest is trimmed, so
            // "@AktuelleMaske= Kind|2 " selects "Kind|2".
            e.aktuelleMaske = z.trimmed().mid(15).trimmed();
            e.mitAuswahl = true;
            calc.append(QString());
        } else {
            calc.append(z);
        }
    }
    e.calcText = calc.join(QLatin1Char('\n'));
    return e;
}

void BelegeEintragen(const std::vector<Beleg>& belege)
{
    for (const Beleg& b : belege) {
        XArrayDB& t = b.ein ? modDaten::XA_BelegeEin : modDaten::XA_BelegeAus;
        t.AppendRow();
        // After AppendRow the new row is the last one, at index Count() - 1.
        const int r = t.Count() - 1;
        // The cells are trimmed and written from column 0 onward in input order.
        for (int c = 0; c < b.zellen.size(); ++c)
            t.SetValue(r, c, vb::Variant(b.zellen[c].trimmed()));
        // The owner column holds the business instance's number.
        t.SetValue(r, t.Columns() - 1, vb::Variant(QString::number(b.instanz)));
    }
}

int Schreiben(const QString& in, const QString& ausgabe, std::optional<int> version, calc::Eingabe art, QTextStream& err)
{
    QFile file(in);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "pellinor-client: " << in << ": " << file.errorString() << "\n";
        return SchlechteZeilen;
    }
    // Receipt lines and the @ line are taken out first; the remaining lines go to calc::Parse.
    const Eingabe e = Zerlegen(modMain::DecodeText(file.readAll()));
    const calc::ParsedInput parsed = calc::Parse(e.calcText);
    QStringList probleme = e.probleme;
    for (const calc::Problem& p : parsed.problems)
        probleme.append(p.Message());
    // Problems from both splits are reported together before the masks are loaded.
    if (!probleme.isEmpty()) {
        for (const QString& p : probleme)
            err << in << ": " << p << "\n";
        return SchlechteZeilen;
    }
    if (!Starten(err))
        return KeineMasken;
    // A new client, as File/New makes it, so that opening the file gives the same tree.
    modMandant::Mandant_Neu(false);
    // Store problems and a node for @AktuelleMaske that does not exist are gathered in one list;
    // any entry leaves the output file unwritten.
    for (const calc::Problem& p : calc::Store(parsed.assignments, art))
        probleme.append(p.Message());
    if (e.mitAuswahl) {
        if (modDaten::MaskenBaum().Exists(e.aktuelleMaske))
            modDaten::MaskenBaum().Select(e.aktuelleMaske);
        else
            probleme.append(QStringLiteral("@AktuelleMaske: den Knoten \"%1\" gibt es nicht").arg(e.aktuelleMaske));
    }
    if (!probleme.isEmpty()) {
        for (const QString& p : probleme)
            err << in << ": " << p << "\n";
        return SchlechteZeilen;
    }
    // Receipts are appended only after every check has passed, just before the save.
    BelegeEintragen(e.belege);
    if (!modMandant::SpeichernUnter(ausgabe))
        return Abgelehnt;
    modMandant::Freigeben();
    // The version rewrite reads the file just saved, changes Haupt, and writes the file over
    // itself.
    if (version.has_value()) {
        // Files of other program versions, for the tests of the version check.
        clientfile::Mandant m = clientfile::Lesen(ausgabe).mandant;
        m.version->Haupt = *version;
        // The previous year's edition had no VAT part: its tree held no node "Ust".
        if (*version < clientfile::kHaupt)
            std::erase_if(m.Masken, [](const clientfile::MaskenZeile& z) { return z.MaskKey == QLatin1String("Ust"); });
        // A returned value means the write failed; its grund is printed.
        if (const auto f = clientfile::Schreiben(ausgabe, ausgabe, m)) {
            err << "pellinor-client: " << f->grund << "\n";
            return Abgelehnt;
        }
    }
    return Ok;
}

int Kopieren(const QString& in, const QString& ausgabe, QTextStream& err)
{
    if (!Starten(err))
        return KeineMasken;
    if (!modMandant::Mandant_Oeffnen(in))
        return Abgelehnt;
    const bool ok = modMandant::SpeichernUnter(ausgabe);
    // Freigeben runs after the save whatever its result.
    modMandant::Freigeben();
    return ok ? Ok : Abgelehnt;
}

// The previous year's client file imported at a level as the File menu imports it, and the
// new client saved as `ausgabe`.
int Importieren(const QString& stufe, const QString& in, const QString& ausgabe, QTextStream& err)
{
    // Only the texts "0" and "2" pass; a bad level is reported before the masks load, with the
    // same status as a bad input line.
    if (stufe != QLatin1String("0") && stufe != QLatin1String("2")) {
        err << "pellinor-client: die Importstufe ist 0 (Nur Stammdaten) oder 2 (Alle Daten inkl. Beträge)\n";
        return SchlechteZeilen;
    }
    if (!Starten(err))
        return KeineMasken;
    // The opener gets the level as a number, the tax year of SteuerJahr and "L".
    if (!modMandant::Mandant_Oeffnen(in, true, stufe.toInt(), modKonstante::SteuerJahr(), QStringLiteral("L")))
        return Abgelehnt;
    const bool ok = modMandant::SpeichernUnter(ausgabe);
    modMandant::Freigeben();
    return ok ? Ok : Abgelehnt;
}

int Pruefen(const QString& path, QTextStream& out, QTextStream& err)
{
    if (!Starten(err))
        return KeineMasken;
    // The opener says itself what is the matter with a file (the template has no version),
    // as "Datei ▸ Öffnen" does; a probe before it said "keine gültige Datei" to everything.
    const bool ok = modMandant::Mandant_Oeffnen(path);
    // Freigeben runs whether or not the file opened.
    modMandant::Freigeben();
    if (ok)
        out << path << ": " << modMandant::ProgrammTitel() << "-Datei\n";
    return ok ? Ok : Abgelehnt;
}

}  // namespace

QStringList Tabellen(const QString& path, QString& fehler)
{
    const clientfile::Leseergebnis r = clientfile::Lesen(path);
    // Each read error has its own German message; any kind other than the three named ones gets
    // the last message. The list stays empty on error.
    if (r.fehler != clientfile::Lesefehler::Keiner) {
        fehler = r.fehler == clientfile::Lesefehler::NichtGefunden
                     ? QStringLiteral("Datei %1 konnte nicht gefunden werden.").arg(path)
                 : r.fehler == clientfile::Lesefehler::NichtLesbar
                     ? QStringLiteral("Die Datei %1 kann nicht gelesen werden (%2).").arg(path, r.grund)
                 : r.fehler == clientfile::Lesefehler::Beschaedigt
                     ? QStringLiteral("Die Datei %1 ist beschädigt und kann nicht geöffnet werden (%2).").arg(path, r.grund)
                     : QStringLiteral("Dies ist keine gültige Pellinor 2015 Datei (%1).").arg(r.grund);
        return {};
    }
    const clientfile::Mandant& m = r.mandant;
    QStringList out;
    // Each section is a "[Name]" line, a header line, then one escaped row per record; the
    // AktuelleMaske and Version sections may have only the header.
    out << QStringLiteral("[Masken]") << QStringLiteral("MaskKey\tParentKey\tExpanded\tNodeText\tWasSeen");
    for (const auto& z : m.Masken)
        out << Zeile({z.MaskKey, z.ParentKey, Ja(z.Expanded), z.NodeText, Ja(z.WasSeen)});
    out << QStringLiteral("[Felder]") << QStringLiteral("Feldkey\tFeldInhalt");
    for (const auto& f : m.Felder)
        out << Zeile({f.Feldkey, f.FeldInhalt});
    out << QStringLiteral("[BelegeEin]") << QStringLiteral("Datum\tUst\tPreis\tBelegNr\tKategorie\tBelegtext\tArt");
    for (const auto& b : m.BelegeEin)
        out << Zeile(b);
    out << QStringLiteral("[BelegeAus]")
        << QStringLiteral("Datum\tUst\tPrivat\tPreis\tWertBetrieblich\tBelegNr\tKategorie\tBelegtext\tArt");
    for (const auto& b : m.BelegeAus)
        out << Zeile(b);
    out << QStringLiteral("[AktuelleMaske]") << QStringLiteral("MaskKey");
    if (m.AktuelleMaske.has_value())
        out << Zeile({*m.AktuelleMaske});
    out << QStringLiteral("[Version]") << QStringLiteral("Haupt\tNeben\tRevision");
    if (m.version.has_value())
        out << QStringLiteral("%1\t%2\t%3").arg(m.version->Haupt).arg(m.version->Neben).arg(m.version->Revision);
    out << QStringLiteral("[tabFormulare]") << QStringLiteral("strFormularKuerzel\tlngFormularJahr\tstrFeldName\tstrFeldWert");
    // The form values come from a separate read of the same path.
    for (const auto& f : clientfile::FormulareAlle(path))
        out << Zeile(f);
    return out;
}

int Ausfuehren(const QStringList& worte, QTextStream& out, QTextStream& err)
{
    werkzeug::Befehlszeile zeile(
        QStringLiteral("pellinor-client"),
        QStringLiteral("Aufruf: pellinor-client show DATEI | fields DATEI | write EINGABE AUSGABE [--version N] [--gespeichert] | "
                       "copy DATEI AUSGABE | import STUFE DATEI AUSGABE | check DATEI\n"
                       "  show    jede Tabelle der Mandantendatei\n"
                       "  fields  die gespeicherten Feldwerte als Eingabe für pellinor-calc\n"
                       "  write   ein Mandant aus EINGABE (Feld=Wert, BelegEin|k=…, BelegAus|k=…, @AktuelleMaske=…),\n"
                       "          gespeichert als AUSGABE; --version N: Version.Haupt N, unter 21 wie jene Ausgabe\n"
                       "  copy    DATEI geöffnet wie im Programm, gespeichert als AUSGABE\n"
                       "  import  die Vorjahresdatei DATEI übernommen (STUFE 0 Stammdaten, 2 alle Daten)\n"
                       "  check   ob sich DATEI als Mandantendatei öffnen lässt\n  ")
            + QString::fromUtf8(calc::kGespeichertHilfe));
    zeile.Option(QStringLiteral("version")).Schalter(QStringLiteral("gespeichert"));
    // A status from Lies ends the command with that status.
    if (const auto status = zeile.Lies(worte, out, err))
        return *status;

    Meldungen meldungen(err);
    // meldungen is declared before scope, so it outlives the scope that refers to it.
    prompt::ScopedPrompt scope(meldungen);
    const QStringList& args = zeile.Frei();
    // value(0) gives an empty text when there is no free argument, which ends in "Befehl fehlt".
    const QString befehl = args.value(0);
    const bool schreiben = befehl == QLatin1String("write");
    // Only write takes options: a client of another edition (--version) or an old file's data
    // comes in as stored (--gespeichert), its values need not be what this year's masks take.
    if (!schreiben && (zeile.Hat(QStringLiteral("version")) || zeile.Hat(QStringLiteral("gespeichert"))))
        return zeile.Falsch(err, QStringLiteral("nur write nimmt --version und --gespeichert"));
    // Each command matches only with its exact argument count; any other count falls through to
    // "falsche Angaben".
    if ((befehl == QLatin1String("show") || befehl == QLatin1String("fields") || befehl == QLatin1String("check"))
        && args.size() == 2) {
        if (befehl == QLatin1String("check"))
            return Pruefen(args[1], out, err);
        QString fehler;
        const QStringList tabellen = Tabellen(args[1], fehler);
        if (!fehler.isEmpty()) {
            err << "pellinor-client: " << fehler << "\n";
            return Abgelehnt;
        }
        if (befehl == QLatin1String("show")) {
            for (const QString& z : tabellen)
                out << z << "\n";
        } else {
            // fields reads the file a second time; each value goes through Zelle so it stays on
            // one line, and the keys are written as stored.
            for (const auto& f : clientfile::Lesen(args[1]).mandant.Felder)
                out << f.Feldkey << "=" << Zelle(f.FeldInhalt) << "\n";
        }
        return Ok;
    }
    if (befehl == QLatin1String("copy") && args.size() == 3)
        return Kopieren(args[1], args[2], err);
    if (befehl == QLatin1String("import") && args.size() == 4)
        return Importieren(args[1], args[2], args[3], err);
    if (schreiben && args.size() == 3) {
        std::optional<int> version;
        if (zeile.Hat(QStringLiteral("version"))) {
            bool ok = false;
            // For example "--version 20" gives 20; a text that is not a number, such as "x", is
            // refused.
            version = zeile.Wert(QStringLiteral("version")).toInt(&ok);
            if (!ok)
                return zeile.Falsch(err, QStringLiteral("--version braucht eine Zahl"));
        }
        const calc::Eingabe art = zeile.Hat(QStringLiteral("gespeichert")) ? calc::Eingabe::Gespeichert : calc::Eingabe::Getippt;
        return Schreiben(args[1], args[2], version, art, err);
    }
    return zeile.Falsch(err, befehl.isEmpty() ? QStringLiteral("Befehl fehlt")
                                              : QStringLiteral("falsche Angaben zu %1").arg(befehl));
}

}  // namespace clienttool
