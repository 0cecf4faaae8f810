#pragma once
// The form of the notice rows' postfix expressions ("Anzeigen wenn" and the value columns of the
// table Bescheid), checked when the mask database is loaded: a garbled expression would only show
// at the end of an assessment, as a missing or wrong notice line.

#include <QString>
#include <optional>

namespace masks {

// How a token of a notice expression changes the depth of the evaluator's stack: -1 for an
// operator over two values, 0 for one over the top value; nothing for a token that puts a value
// on the stack (a number, a member name, TRUE, FALSE, BLANK). The token is compared without
// regard to case, as the evaluator does.
std::optional<int> OperatorStelligkeit(const QString& token);

// Why the expression cannot be evaluated, or nothing: an operator without the values it takes,
// a token that is neither number, operator nor member name, more values than the evaluator's
// ten places, or not exactly one value at the end.
std::optional<QString> AusdruckFehler(const QString& ausdruck);

}  // namespace masks
