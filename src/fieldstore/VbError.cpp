/*
 * Supplies the German descriptions of the error numbers and builds and throws VbError, so a
 * handler gets both the number and its text.
 */
#include "VbError.h"

namespace vb {

QString ErrorText(int number)
{
    // Numbers not listed, 0 included, give an empty text.
    switch (number) {
    case ErrInvalidCall: return QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument");
    case ErrOverflow: return QStringLiteral("Überlauf");
    case ErrSubscript: return QStringLiteral("Index außerhalb des gültigen Bereichs");
    case ErrDivByZero: return QStringLiteral("Division durch Null");
    case ErrTypeMismatch: return QStringLiteral("Typen unverträglich");
    case ErrFileNotFound: return QStringLiteral("Datei nicht gefunden");
    case ErrPathFileAccess: return QStringLiteral("Fehler beim Zugriff auf Pfad/Datei");
    case ErrPathNotFound: return QStringLiteral("Pfad nicht gefunden");
    case ErrObjectNotSet: return QStringLiteral("Objektvariable oder With-Blockvariable nicht festgelegt");
    case ErrNoSuchMember: return QStringLiteral("Objekt unterstützt diese Eigenschaft oder Methode nicht");
    case ErrWrongArgCount:
        return QStringLiteral("Falsche Anzahl an Argumenten oder ungültige Zuweisung zu einer Eigenschaft");
    default: return QString();
    }
}

// what() carries only the number ("vb error 13"). The German text is in description(), which falls
// back to ErrorText when the caller passes none, so it stays empty for an unknown number given
// without a text.
VbError::VbError(int number, QString description)
    : std::runtime_error("vb error " + std::to_string(number)),
      number_(number),
      description_(description.isEmpty() ? ErrorText(number) : std::move(description))
{
}

void Raise(int number, const QString& description)
{
    throw VbError(number, description);
}

}  // namespace vb
