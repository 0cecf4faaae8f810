#pragma once
// The small language of the assessment notice's template rows: postfix expressions over the
// members of a source object (in practice the assessment engine, read by name), placeholders
// "{expression|format}" inside line texts, and the formatting of a value column.
//
// Two rules differ on purpose from the way the notice was once evaluated:
// - The first failure of an evaluation stays recorded until its end. A later member read no
//   longer wipes it, so a broken expression always shows its error text instead of a number
//   that merely looks right.
// - A template may read only those members that its source declares readable for templates
//   (TemplateReadable below). A name that would run a computation or change data is refused
//   and logged; it reads as empty, like an unknown name.

#include "Variant.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace byname {
class ByNameObject;
}

namespace modAusgabeTexte {

// The loop state of one template walk (clsOutput): at most one loop is open. All three 0: no
// loop is open. The walk's caller owns it; the evaluation below sees only its pass (Zaehler).
struct ForSchleifeState {
    std::int16_t Zaehler = 0;      // the current pass, from 1
    std::int16_t Anzahl = 0;       // the number of passes
    std::int16_t StartZeile = 0;   // the row that opened the loop
};

// Implemented by a source object next to byname::ByNameObject: which of its by-name members a
// template may read. Only members without side effects belong here (result values and
// accessors that merely compute); a source that does not implement it offers nothing to
// templates. The per-pass read asks for "GetCollection".
class TemplateReadable {
public:
    virtual ~TemplateReadable() = default;
    virtual bool IsTemplateReadable(QStringView name) const = 0;
};

// The outcome of one evaluation: its value and the number of its first failure (0 for none).
struct Evaluation {
    vb::Variant value;
    int failure = 0;
};

// The value of a postfix expression. Never throws; failures are recorded in the result.
// `zaehler` is the pass of the open template loop that per-pass reads ("Name#") ask for; 0
// outside a loop.
Evaluation Evaluate(const QString& expression, byname::ByNameObject* source, std::int16_t zaehler = 0);
vb::Variant EvaluateExpression(const QString& expression, byname::ByNameObject* source, std::int16_t zaehler = 0);

// The expression's value formatted with the format (an empty format gives the plain text
// form), or "Fehler bei Variable '<expression>' mit '<format>': [<n>]0" when a step failed.
// A failing format gives the same error text.
QString EvalAndFormat(const QString& format, const QString& expression, byname::ByNameObject* source,
                      std::int16_t zaehler = 0);

// The text with each "{expression|format}" replaced by EvalAndFormat, and each "{text}"
// without "|" by the text itself. The first "}" closes a "{"; there is no nesting and no
// escape. A "{" without a "}" after it raises 5 (the text cannot be expanded).
QString ExpandPlaceholders(const QString& text, byname::ByNameObject* source, std::int16_t zaehler = 0);

// The member `name` of the object read as a property without arguments. Any failure, and a
// member the object does not declare readable for templates, writes
// "Error in CallByNameGetShowError with Property <name>…" to the error log and gives Empty.
vb::Variant CallByNameGetShowError(byname::ByNameObject* object, const QString& name);

// The whole number 0 for Empty and "", else the value unchanged.
vb::Variant EmptyToZero(const vb::Variant& value);
// False for Empty and "", else the value unchanged.
vb::Variant EmptyToFalse(const vb::Variant& value);

// The truth value of an expression's result: numbers (Booleans and dates too) are true when
// not 0, Empty is false, a text counts as the number it holds or as the word "True"/"False"
// ("Wahr"/"Falsch"). Any other value has none; a template condition then hides its row.
std::optional<bool> TruthValue(const vb::Variant& value);

// The start of the error text of EvalAndFormat, for the notice's own checks.
inline constexpr const char* kFehlerPraefix = "Fehler bei ";

}  // namespace modAusgabeTexte
