/*
 * Turns a text of field assignments into checked values stored in the loaded client. Parse only
 * reads the text: it splits it into Assignment records or numbered Problems without touching the
 * masks. Start loads the mask database, and Store then checks every assignment through
 * FieldInput::Check and, for typed input, PruefeGetippt. Store writes nothing unless all of them
 * pass. LoadClient runs these steps in that order for the tools, so Store sees the loaded masks,
 * and it maps the failing stage to an exit status.
 */
#include "CalcInput.h"

#include "Befehlszeile.h"
#include "FieldInput.h"
#include "InstanceAdd.h"
#include "MaskData.h"
#include "StartUp.h"
#include "TextfeldPruefung.h"
#include "modMain.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace calc {

namespace {

// Upper bound for each instance number in a key; Parse refuses a larger one even when its digits
// match the pattern.
constexpr int kMaxInstanz = 32767;

// A value the masks themselves give the field (its default, or the initial state of a new
// instance) stands in saved clients although the box would not take it typed: a business's
// months of profit determination start at 12, which the box refuses.
bool StartwertDerMasken(const FieldInput::Target& t, const QString& value)
{
    // An empty value never counts as the field's default here, so it goes on to the box's own
    // check.
    if (t.control && vb::TextOf(t.control->Vorgabe) == value && !value.isEmpty())
        return true;
    // Otherwise the value passes when any start state of kind Wert names this field with exactly
    // this text; the instance numbers are not compared, so a start state for one instance lets the
    // value pass for every instance.
    return std::any_of(modDaten::Anfangszustaende.cbegin(), modDaten::Anfangszustaende.cend(), [&](const Anfangszustand& z) {
        return z.art == Anfangszustand::Art::Wert && z.Name == t.field && z.Wert == value;
    });
}

}  // namespace

QString PruefeGetippt(const FieldInput::Target& t, const QString& value, QString& stored)
{
    // stored starts as the raw value, so every early return below leaves the value as written.
    stored = value;
    // A target without a control, one with check set, or a start value of the masks passes with no
    // box check and no reformatting.
    if (!t.control || t.check || StartwertDerMasken(t, value))
        return QString();
    // The key is the field name plus the suffix built from the instance numbers, so a refusal
    // names the exact instance.
    const QString key = t.field + modMaske::InstanceSuffix(t.numbers);
    const QString typ = QString::number(t.control->ValidationType);
    // A text box checks what is typed into it; a value it would refuse ("NaN" or "(5)" as an
    // amount, "31.02.2014" as a date) used to be stored and read as 0. A combo box takes an entry
    // of its list, or what its editable field takes.
    modFeldValidierung::Textpruefung p;
    // Any control type other than text box or combo box passes with its value unchanged.
    if (t.control->ControlType == ControlType::TextBox)
        p = modFeldValidierung::PruefeTextfeld(key, typ, value, &*t.control);
    else if (t.control->ControlType == ControlType::ComboBox)
        p = modFeldValidierung::PruefeCombo(typ, value, *t.control);
    else
        return QString();
    // On refusal stored keeps the raw value; the caller only reads the returned reason.
    if (p.abgelehnt)
        return QStringLiteral("\"%1\" wird für %2 nicht angenommen: %3").arg(value, key, p.Meldung());
    // Accepted: stored takes the text as the box keeps it, which may differ from what was typed.
    stored = p.text;
    return QString();
}

QString Problem::Message() const
{
    return QStringLiteral("Zeile %1: %2").arg(line).arg(text);
}

ParsedInput Parse(const QString& text)
{
    // Group 1 is the field name up to the first "|", group 2 is the rest; for example "Kind|2|1"
    // gives "Kind" and "|2|1". A left side starting with "|" does not match and ends as "kein
    // Feldname".
    static const QRegularExpression lhsPattern(QStringLiteral("^([^|]+)((?:\\|[^|]*)*)$"));
    // One to five digits with no leading zero, so "0" and "01" are refused; the kMaxInstanz test
    // narrows the range further.
    static const QRegularExpression number(QStringLiteral("^[1-9][0-9]{0,4}$"));
    ParsedInput out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Line numbers count every line, blanks and comments included, so each problem points at
        // the file's own line.
        const int lineNo = i + 1;
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        // Only the first "=" splits the line; for example "Text=a=b" stores the value "a=b".
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) {
            out.problems.push_back({lineNo, QStringLiteral("kein \"=\" in \"%1\"").arg(trimmed)});
            continue;
        }
        const QString lhs = line.left(eq).trimmed();
        const auto m = lhsPattern.match(lhs);
        const QString field = m.hasMatch() ? m.captured(1).trimmed() : QString();
        if (field.isEmpty()) {
            out.problems.push_back({lineNo, QStringLiteral("kein Feldname vor \"=\"")});
            continue;
        }
        Assignment a;
        a.line = lineNo;
        a.field = field;
        a.value = line.mid(eq + 1).trimmed();
        bool ok = true;
        const QStringList parts = m.captured(2).split(QLatin1Char('|'), Qt::SkipEmptyParts, Qt::CaseSensitive);
        // Every "|" must be followed by a number: "F|", "F||1" and "F|a" are no instance keys.
        const int bars = static_cast<int>(m.captured(2).count(QLatin1Char('|')));
        // For example "F|3|1" has 2 bars and 2 parts and passes; "F|" has 1 bar and 0 parts;
        // "F|1|2|3" has more than two parts.
        if (bars != parts.size() || parts.size() > 2)
            ok = false;
        for (const QString& p : parts) {
            // After the pattern check toInt cannot fail, since five digits stay within int.
            if (!number.match(p).hasMatch() || p.toInt() > kMaxInstanz) {
                ok = false;
                break;
            }
            a.numbers.append(p.toInt());
        }
        if (!ok) {
            out.problems.push_back(
                {lineNo, QStringLiteral("unbekannte Instanzangabe \"%1\" (erwartet Feld|n oder Feld|n|m, n ab 1)").arg(lhs)});
            continue;
        }
        // A bad line does not stop parsing, so the caller gets every bad line of the file at once.
        out.assignments.push_back(std::move(a));
    }
    return out;
}

bool Start(const QString& programFolder, QString& reason)
{
    // The folder is set first so that StartModel loads the masks from it, as the reason below
    // says.
    modMain::SetProgramFolder(programFolder);
    if (!modMain::StartModel()) {
        reason = QStringLiteral("Die Maskendatenbank in %1 kann nicht geladen werden.").arg(programFolder);
        return false;
    }
    return true;
}

std::vector<Problem> Store(const std::vector<Assignment>& assignments, Eingabe art)
{
    std::vector<Problem> problems;
    std::vector<FieldInput::Target> targets;
    QStringList values;
    for (const Assignment& a : assignments) {
        FieldInput::Target t;
        // Check fills t, the target that both the typed check and the later store need.
        QString reason = FieldInput::Check(a.field, a.numbers, a.value, t);
        QString value = a.value;
        // The typed check runs only after Check has passed, because PruefeGetippt reads the filled
        // target.
        if (art == Eingabe::Getippt && reason.isEmpty())
            reason = PruefeGetippt(t, a.value, value);
        if (!reason.isEmpty()) {
            problems.push_back({a.line, reason});
        } else {
            targets.push_back(t);
            values.append(value);
        }
    }
    // Any failed check returns before the first store, so a bad file leaves the client as it was.
    if (!problems.empty())
        return problems;
    // Here every assignment passed, so targets and values hold one entry per assignment in file
    // order and index i lines up. A failed store does not stop the later ones; each is reported
    // with its line.
    for (std::size_t i = 0; i < assignments.size(); ++i) {
        const QString reason = FieldInput::Store(targets[i], values[static_cast<qsizetype>(i)]);
        if (!reason.isEmpty())
            problems.push_back({assignments[i].line, reason});
    }
    return problems;
}

int LoadClient(const QString& path, const QString& defaultFolder, const QString& toolName, QTextStream& err,
               Eingabe art)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << toolName << ": " << path << ": " << file.errorString() << "\n";
        return 2;
    }
    // All parse problems are reported before the masks are loaded.
    const ParsedInput input = Parse(modMain::DecodeText(file.readAll()));
    if (!input.problems.empty()) {
        for (const Problem& p : input.problems)
            err << path << ": " << p.Message() << "\n";
        return 2;
    }
    QString reason;
    if (!Start(werkzeug::Programmordner(defaultFolder), reason)) {
        err << toolName << ": " << reason << "\n";
        return 4;
    }
    const std::vector<Problem> problems = Store(input.assignments, art);
    for (const Problem& p : problems)
        err << path << ": " << p.Message() << "\n";
    // A failed store also exits with 2, like a bad line.
    return problems.empty() ? 0 : 2;
}

}  // namespace calc
