#pragma once
// The reader of the forms database "mfaurrlo.dll". It loads one form of one tax year into a new
// definition and hands it out only when everything was read: a failure anywhere leaves the
// caller's definition as it was, never half replaced. Every query binds its values.

#include "FormularDefinition.h"

#include <QString>
#include <optional>

namespace formulardb {

inline constexpr const char* kFileName = "mfaurrlo.dll";
// The database of the program folder.
QString Pfad();

// Why a load failed: an error number and its text, as the message and the log line show them.
// The two cases "the form has no page" come with number 0 and an empty text.
struct Fehler {
    int nummer = 0;
    QString text;
};

// Loads form number `nummer` (1 L1, 2 L1i, 3 L1k), instance `subForm`, of tax year `jahr` from
// the database at `pfad`. On failure returns nothing and fills `fehler`; the log gets
// "Fehler in GetFormularMDB: Formular hat 0 Seiten!" for a form without page.
std::optional<FormularDefinition> Lade(const QString& pfad, long nummer, int subForm, int jahr, Fehler& fehler);

}  // namespace formulardb
