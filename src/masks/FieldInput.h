#pragma once
// Entering a value by field key as a user enters it on the masks: the field must take input, an
// instance key must fit its mask, a check box takes 1 or 0; the instance is made as the add
// command makes it, the value is stored through the registry's accessor, and a ticked switch
// shows the masks it switches on. The tools that enter a client from text go through here, so
// that the masks and the engine find the client as in the program.

#include "BaumKnoten.h"

#include <QList>
#include <QString>
#include <optional>

namespace FieldInput {

// A checked entry: the field in the registry's spelling, the mask that binds it ("" for none),
// the instance numbers of its key, and whether it is a check box.
struct Target {
    QString field;
    QString mask;
    QList<int> numbers;
    bool check = false;
    // The control that binds the field on its mask's definition (its validation type and limits).
    std::optional<MaskenControl> control;
};

// Checks the entry against the registry and the masks without changing anything: the field
// exists (letter case ignored) and takes input; an instance number is given exactly when, and as
// deep as, the field's mask repeats; a check box is 1 or 0. The reason in German when the entry
// cannot be stored, else "" and the target.
QString Check(const QString& field, const QList<int>& numbers, const QString& value, Target& target);

// Makes the instance the target needs and stores the value as the masks store it (check boxes
// as whole numbers, text boxes as the text). The reason when the instance cannot be made or the
// registry refuses the value, else "".
QString Store(const Target& target, const QString& value);

}  // namespace FieldInput
