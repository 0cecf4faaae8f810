#pragma once
// General helpers of the program: value conversions that never fail, files, the program
// folder, and access to members by name.

#include "ByName.h"
#include "Conversion.h"
#include "Variant.h"
#include "VbError.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace modMain {

// default when v is Null, else v unchanged.
vb::Variant Nz(const vb::Variant& v, const vb::Variant& defaultValue);

// The number when v reads as a number, else 0; never logs.
double ToDoubleOrZero(const vb::Variant& v);
// The number rounded half to even; 0 when v is no number or lies outside -32768..32767.
std::int16_t ToIntegerOrZero(const vb::Variant& v);

// Whether path names an ordinary file (hidden files and folders do not count); "*" and "?"
// match any file of the folder.
bool FileExists(const QString& path);

// The whole text of a file (UTF-8, or Windows-1252 when the bytes are not UTF-8). A file that
// does not exist or cannot be read gives "" and its error in errNumber/errText; nothing is
// created. Reading an unreadable file also tells the user; a file above 80.000.000 bytes gives a
// message and "".
inline constexpr qint64 kMaxReadBytes = 80'000'000;
QString ReadWholeFile(const QString& path, std::int16_t& errNumber, QString& errText);
QString ReadWholeFile(const QString& path);

// Bytes of a text file as the program reads them: UTF-8 (with or without BOM) when valid,
// else Windows-1252.
QString DecodeText(const QByteArray& bytes);

// The folder of the executable; tests and tools may set another.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);
// The folder for files the program writes: the program folder when it is writable, else the
// per-user data folder.
QString WritableFolder();

// Reads (callType 2) or writes (callType 4) the member `name` of `object`. An empty text
// becomes Empty on the way in (arg1, and arg2 in the caller's variable) and on the way out.
// A failure is logged as "Error in MyCallByName with Property <name> <tag> <description>"
// and gives Empty. Other call types do nothing.
vb::Variant MyCallByName(byname::ByNameObject* object, const vb::Variant& name, int callType,
                         const QString& tag, const vb::Variant* arg1 = nullptr, vb::Variant* arg2 = nullptr);

// MyCallByName's read for a caller that has found the member already: `get` reads it with the
// arguments (none, or arg1 with an empty text as Empty); the result and a failure are handled
// exactly as MyCallByName handles them.
void LogCallByNameError(const QString& memberName, const QString& tag, const vb::VbError& e);

template <class Get>
vb::Variant MyCallGet(const QString& memberName, const QString& tag, const vb::Variant* arg1, Get get)
{
    vb::Variant first;
    if (arg1 != nullptr && !vb::IsEmptyText(*arg1))
        first = *arg1;
    try {
        vb::Variant value = arg1 != nullptr ? get(byname::Args(&first, 1)) : get(byname::Args());
        // An object read as a value gives its default member.
        value = vb::ValueOf(value);
        return vb::IsEmptyText(value) ? vb::Variant() : value;
    } catch (const vb::VbError& e) {
        LogCallByNameError(memberName, tag, e);
        return vb::Variant();
    }
}

// The let of MyCallByName on the registry member "ZZZ_" + field: arguments (key, value) when a key
// is given, else (value), an empty text as Empty, a failure logged under the member's name. The
// member is found in the registry's table once and without building its name; a registry
// stand-in of tests, or a name the table lacks, goes MyCallByName's way. With `nurMitLet` a
// member the table holds without a let is left alone (false), neither called nor logged.
bool RegistryLet(QStringView field, const QString& tag, const vb::Variant* key, const vb::Variant& value,
                 bool nurMitLet = false);

}  // namespace modMain
