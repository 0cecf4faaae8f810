#pragma once
// Run-time errors of the value layer. The program's procedures report failures the way the
// original platform did: an error number and a German description, caught by the caller's
// handler, which writes one line to the error log.

#include <QString>
#include <stdexcept>

namespace vb {

enum ErrNumber : int {
    ErrInvalidCall = 5,        // "Ungültiger Prozeduraufruf oder ungültiges Argument"
    ErrOverflow = 6,           // "Überlauf"
    ErrSubscript = 9,          // "Index außerhalb des gültigen Bereichs"
    ErrDivByZero = 11,         // "Division durch Null"
    ErrTypeMismatch = 13,      // "Typen unverträglich"
    ErrFileNotFound = 53,
    ErrPathFileAccess = 75,
    ErrPathNotFound = 76,
    ErrObjectNotSet = 91,
    ErrNoSuchMember = 438,
    ErrWrongArgCount = 450,
};

// The standard German description of an error number ("" for unknown numbers).
QString ErrorText(int number);

class VbError : public std::runtime_error {
public:
    VbError(int number, QString description = QString());
    int number() const { return number_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

[[noreturn]] void Raise(int number, const QString& description = QString());

}  // namespace vb
