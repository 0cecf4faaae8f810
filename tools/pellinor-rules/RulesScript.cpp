/*
 * Parse turns the script text into the client's assignments, its receipts, the ordered action
 * lines and any problems, and Run plays them against the program's shared data in modDaten. Run
 * first checks every change line, so that a bad field stops it before the client is touched. It
 * then enters the client and its receipts and rebuilds the states, as a new client or as an opened
 * file. Next it runs the lines in order while Antworten answers the rules' questions from the
 * queued "?" lines. Last it compares states and values with the start and lists the tree's node
 * keys.
 */
#include "RulesScript.h"

#include "Conversion.h"
#include "FieldInput.h"
#include "InstanceAdd.h"
#include "MandantDaten.h"
#include "MaskData.h"
#include "MaskTree.h"
#include "MaskVisibility.h"
#include "Prompt.h"
#include "RegistryAccess.h"
#include "WWCol.h"
#include "modDaten.h"
#include "modMandant.h"
#include "modValidation.h"

#include "teile/BelegJournale.h"

#include <QMap>
#include <QRegularExpression>
#include <deque>

namespace rulestool {

namespace {

// The answers of the script, given to the questions in order; every message and question is
// written to the output as it comes.
class Antworten : public prompt::PromptService {
public:
    explicit Antworten(QStringList& aus) : aus_(aus) {}
    // Queued answers. Each question takes the front one, and Run pushes them as the "?" lines
    // come, so an answer must stand before the line whose rule asks the question.
    std::deque<bool> offen;

    int MsgBox(const QString& text, int style, const QString&) override
    {
        // Line breaks become " / " so that each message stays on one output line.
        const QString zeile = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
        // The low three bits of the style pick the buttons. A plain OK message takes no queued
        // answer.
        if ((style & 7) == prompt::vbOKOnly) {
            aus_.append(QStringLiteral("Meldung: ") + zeile);
            return prompt::vbOK;
        }
        // With no answer queued, the style's default is used and the line is marked. Any answer
        // other than vbYes is printed as "Nein".
        const int vorgabe = prompt::DefaultAnswer(style);
        int antwort = vorgabe;
        QString vermerk;
        if (!offen.empty()) {
            antwort = offen.front() ? prompt::vbYes : prompt::vbNo;
            offen.pop_front();
        } else {
            vermerk = QStringLiteral(" (nicht beantwortet, Vorgabe)");
        }
        aus_.append(QStringLiteral("Frage: ") + zeile + QStringLiteral(" -> ")
                    + (antwort == prompt::vbYes ? QStringLiteral("Ja") : QStringLiteral("Nein")) + vermerk);
        return antwort;
    }
    // Input boxes take their default text, and file dialogs return an empty name.
    std::optional<QString> InputBox(const QString&, const QString&, const QString& d) override { return d; }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString SaveFileName(const QString&, const QString&, const QString&, const QString&) override { return QString(); }

private:
    QStringList& aus_;
};

// The receipts of the script's client, as the engine and the rules read them.
// Every value of the registry's input fields, by field key.
QMap<QString, QString> Werte()
{
    // Keys are the field name, plus the instance key for repeated fields. A repeated field yields
    // one entry per stored instance, from 1 to StoredCount. Fields of other kinds, and repeated
    // fields whose object is not a WWCol, are left out.
    QMap<QString, QString> werte;
    byname::ByNameObject* ef = modDaten::Eingabefelder;
    for (const RegistryField& f : RegistryFields()) {
        const QString kind = QString::fromLatin1(f.kind);
        const QString name = QString::fromLatin1(f.name);
        if (kind == QLatin1String("repeat")) {
            const vb::Variant o = ef->GetByName(name, {});
            auto* feld = dynamic_cast<WWCol*>(o.objectValue());
            if (feld == nullptr)
                continue;
            for (int i = 1; i <= feld->StoredCount(); ++i) {
                const QString key = feld->Index2Key(i);
                werte.insert(name + key, vb::TextOf(*feld->Stored(key)));
            }
        } else if (kind == QLatin1String("plain") || kind == QLatin1String("check")) {
            const vb::Variant v = ef->GetByName(name, {});
            // Booleans are written as "Wahr"/"Falsch", so a ticked box compares equal to how Run
            // records the user's entry.
            werte.insert(name, v.type() == vb::VarType::Boolean ? (v.boolValue() ? QStringLiteral("Wahr") : QStringLiteral("Falsch"))
                                                                : vb::TextOf(v));
        }
    }
    return werte;
}

QMap<QString, QString> Zustaende(const StringDictionary& d)
{
    QMap<QString, QString> z;
    for (const QString& k : d.Keys())
        z.insert(k, vb::TextOf(d.Item(k)));
    return z;
}

// A state reads as enabled for "1" and 1, and so it is written.
QString Lesart(const QString& zustand)
{
    // Only the text "1" reads as enabled. "0", "" or any other text all read as "0", so a change
    // between them is never reported.
    return zustand == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
}

void Unterschiede(const QString& titel, const QMap<QString, QString>& vorher, const QMap<QString, QString>& nachher,
                  QStringList& aus)
{
    for (auto it = nachher.begin(); it != nachher.end(); ++it) {
        // A key that is new after the run has "-" as its old state, which never equals "0" or "1",
        // so every new key is printed. Keys that are gone are printed with "=-".
        const QString alt = vorher.contains(it.key()) ? Lesart(vorher.value(it.key())) : QStringLiteral("-");
        if (alt != Lesart(it.value()))
            aus.append(QStringLiteral("%1 %2=%3").arg(titel, it.key(), Lesart(it.value())));
    }
    for (auto it = vorher.begin(); it != vorher.end(); ++it)
        if (!nachher.contains(it.key()))
            aus.append(QStringLiteral("%1 %2=-").arg(titel, it.key()));
}

// A change is typed into the mask as a user types it: the field's box checks it as the tools'
// client lines are checked, and it is stored as the box stores it.
calc::Problem Pruefe(const calc::Assignment& a, FieldInput::Target& t, QString& wert)
{
    // Check validates the field and its instance numbers and fills the target. Only if that passes
    // is the typed value converted into wert. A problem line of 0 means no problem, and Run relies
    // on that.
    QString grund = FieldInput::Check(a.field, a.numbers, a.value, t);
    if (grund.isEmpty())
        grund = calc::PruefeGetippt(t, a.value, wert);
    return {grund.isEmpty() ? 0 : a.line, grund};
}

}  // namespace

Skript Parse(const QString& text)
{
    Skript s;
    // Lines are numbered from 1 for the problems. A trailing CR is chopped so that files with CRLF
    // line ends parse the same.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int nr = i + 1;
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
            continue;
        const QChar c = t.front();
        const QString rest = t.mid(1).trimmed();
        if (c == QLatin1Char('@') || c == QLatin1Char('!')) {
            s.zeilen.push_back({c == QLatin1Char('@') ? Zeile::Art::Maske : Zeile::Art::Regel, nr, rest, {}});
        } else if (c == QLatin1Char('?')) {
            if (rest != QLatin1String("Ja") && rest != QLatin1String("Nein"))
                s.problems.push_back({nr, QStringLiteral("Antwort \"%1\" ist weder \"Ja\" noch \"Nein\"").arg(rest)});
            else
                s.zeilen.push_back({Zeile::Art::Antwort, nr, rest, {}});
        } else if (c == QLatin1Char('>')) {
            // A change line must yield exactly one assignment. Parse problems are reported at this
            // line, and any other count without a parse problem is reported as having no
            // assignment.
            const calc::ParsedInput p = calc::Parse(rest);
            for (const calc::Problem& pr : p.problems)
                s.problems.push_back({nr, pr.text});
            if (p.assignments.size() == 1) {
                calc::Assignment a = p.assignments.front();
                a.line = nr;
                s.zeilen.push_back({Zeile::Art::Aenderung, nr, QString(), a});
            } else if (p.problems.empty()) {
                s.problems.push_back({nr, QStringLiteral("keine Zuweisung nach \">\"")});
            }
        } else if (t.startsWith(QLatin1String("Beleg "))) {
            // The business number is 1 to 99999 without a leading zero. "Beleg Aus|3=120,50" gives
            // an expense of business "3" with the amount "120,50". Receipts are refused once an
            // action line has been read.
            static const QRegularExpression muster(QStringLiteral("^Beleg (Ein|Aus)\\|([1-9][0-9]{0,4})=(.+)$"));
            const auto m = muster.match(t);
            if (!m.hasMatch() || !s.zeilen.empty())
                s.problems.push_back({nr, QStringLiteral("Beleg erwartet als \"Beleg Ein|k=Betrag\" oder \"Beleg Aus|k=Betrag\" vor der ersten Aktion")});
            else
                s.belege.push_back({m.captured(1) == QLatin1String("Ein"), m.captured(2), m.captured(3).trimmed()});
        } else {
            // Client lines are accepted only before the first action. They are parsed from the
            // untrimmed line.
            if (!s.zeilen.empty()) {
                s.problems.push_back({nr, QStringLiteral("Felder des Mandanten stehen vor der ersten Aktion")});
                continue;
            }
            const calc::ParsedInput p = calc::Parse(line);
            for (const calc::Problem& pr : p.problems)
                s.problems.push_back({nr, pr.text});
            for (calc::Assignment a : p.assignments) {
                a.line = nr;
                s.mandant.push_back(a);
            }
        }
    }
    return s;
}

Ergebnis Run(const Skript& skript, bool neu)
{
    Ergebnis e;
    // Every change must name a field that takes input, before anything runs.
    std::vector<FieldInput::Target> ziele(skript.zeilen.size());
    std::vector<QString> getippt(skript.zeilen.size());
    for (std::size_t i = 0; i < skript.zeilen.size(); ++i) {
        if (skript.zeilen[i].art != Zeile::Art::Aenderung)
            continue;
        const calc::Problem p = Pruefe(skript.zeilen[i].aenderung, ziele[i], getippt[i]);
        if (p.line != 0)
            e.problems.push_back(p);
    }
    // Any refused change returns here, before the client or the prompt service is touched.
    if (!e.problems.empty())
        return e;

    QStringList meldungen;
    Antworten antworten(meldungen);
    // While scoped lives, the rules' message boxes reach antworten instead of a window.
    prompt::ScopedPrompt scoped(antworten);

    // The client is entered into an empty one with every state enabled; without --neu it is then
    // loaded again through the program's open, which rebuilds its states as opening its file does.
    modMandant::Mandant_Neu(true);
    // The receipts go into the client's receipt tables, where an opened file puts them.
    for (const Beleg& b : skript.belege) {
        XArrayDB& tabelle = b.einnahme ? modDaten::XA_BelegeEin : modDaten::XA_BelegeAus;
        tabelle.AppendRow();
        // The new row is the last one, so its index is Count() - 1.
        const int r = tabelle.Count() - 1;
        tabelle.SetValue(r, b.einnahme ? BelegSpalte::EinPreis : BelegSpalte::AusPreis, vb::Variant(b.betrag));
        tabelle.SetValue(r, b.einnahme ? BelegSpalte::EinArt : BelegSpalte::AusArt, vb::Variant(b.betrieb));
    }
    e.problems = calc::Store(skript.mandant);
    if (!e.problems.empty())
        return e;
    // The start states are taken after the client is stored but before the rebuild, so the
    // reported differences include what the rebuild changed.
    const QMap<QString, QString> startZustand = Zustaende(modDaten::FelderAktiv);
    const QMap<QString, QString> startCodes = Zustaende(modDaten::BetriebFelderAktiv);
    if (neu) {
        // The hook is called only when it is set.
        if (modDaten::DisableDependentFields)
            modDaten::DisableDependentFields();
    } else {
        // Each field the open could not read becomes a problem without a line, and the run stops.
        const QStringList fehlend = modMandant::WieGeoeffnet();
        for (const QString& feld : fehlend)
            e.problems.push_back({0, QStringLiteral("Feld %1 kann nicht gelesen werden").arg(feld)});
        if (!e.problems.empty())
            return e;
        // What the open itself told the user belongs to no line of the script.
        meldungen.clear();
    }
    // Start values are taken after the rebuild, so only the actions' effects count as value
    // changes.
    const QMap<QString, QString> startWerte = Werte();
    QMap<QString, QString> eingegeben;

    for (std::size_t i = 0; i < skript.zeilen.size(); ++i) {
        const Zeile& z = skript.zeilen[i];
        switch (z.art) {
        case Zeile::Art::Maske: modDaten::AktMaske.Name = z.text; break;
        case Zeile::Art::Antwort: antworten.offen.push_back(z.text == QLatin1String("Ja")); break;
        case Zeile::Art::Regel: modValidation::ValidateField(z.text); break;
        case Zeile::Art::Aenderung: {
            const FieldInput::Target& t = ziele[i];
            const QString& wert = getippt[i];
            // The value was converted before the run. A refusal ends the run at once, and the
            // output lines gathered so far are dropped.
            const QString grund = FieldInput::Store(t, wert);
            if (!grund.isEmpty()) {
                e.problems.push_back({z.line, grund});
                return e;
            }
            // The entry as the field holds it (a ticked box reads "Wahr"), before its rules ran.
            const QString key = t.field + modMaske::InstanceSuffix(t.numbers);
            // The value is read back through Werte, so that the final comparison can tell the
            // user's own entry from a later change by the rules.
            eingegeben.insert(key, Werte().value(key));
            // Unticking a switch takes its masks away, as the check-box handler does.
            if (t.check && wert != QLatin1String("1") && modMaske::HatMaskeSichtbarRegel(key))
                modMaske::Maskensichtbarkeit(key, false);
            modValidation::ValidateField(key);
            break;
        }
        }
    }
    // Answers left in the queue are reported after the messages.
    if (!antworten.offen.empty())
        meldungen.append(QStringLiteral("Hinweis: %1 Antwort(en) nicht gebraucht").arg(antworten.offen.size()));

    e.zeilen = meldungen;
    Unterschiede(QStringLiteral("FelderAktiv"), startZustand, Zustaende(modDaten::FelderAktiv), e.zeilen);
    Unterschiede(QStringLiteral("BetriebFelderAktiv"), startCodes, Zustaende(modDaten::BetriebFelderAktiv), e.zeilen);
    const QMap<QString, QString> werte = Werte();
    for (auto it = werte.begin(); it != werte.end(); ++it) {
        // A missing start value reads as empty, so a new key with an empty value is not reported.
        if (startWerte.value(it.key()) == it.value())
            continue;
        // The user's own entries are no change of the rules.
        if (eingegeben.contains(it.key()) && eingegeben.value(it.key()) == it.value())
            continue;
        e.zeilen.append(QStringLiteral("Wert %1=%2").arg(it.key(), it.value()));
    }
    for (auto it = startWerte.begin(); it != startWerte.end(); ++it)
        if (!werte.contains(it.key()))
            e.zeilen.append(QStringLiteral("Wert %1=-").arg(it.key()));
    // The node keys come last, after the messages, state differences and value changes.
    e.zeilen.append(QStringLiteral("Knoten: ") + modDaten::MaskenBaum().Keys().join(QLatin1Char(' ')));
    return e;
}

}  // namespace rulestool
