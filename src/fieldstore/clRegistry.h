#pragma once
// Single values of the registry the program has always read and written outside its own
// settings. Linux has no registry: the values live in an INI file of their own,
// "Registry.ini" in the per-user settings folder of "Pelnor15", one group per root key (by
// name) and key path ("HKEY_CURRENT_USER/Software/…"). Values keep their type (REG_SZ,
// REG_DWORD, or the type of a value written by another program) and their bytes, so the callers
// see exactly what the registry's functions gave them: results 0 (done), 2 (no such key or
// value), 5 (access denied) and -1 (a value of another type).
//
// A REG_SZ read keeps the registry's quirk that callers rely on: RegValueGet gives the stored
// bytes (the text and its terminating NUL) and one blank; the update check trims and cuts.

#include "Variant.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

namespace reg {
inline constexpr std::uint32_t HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr std::uint32_t HKEY_CURRENT_USER = 0x80000001u;
inline constexpr std::uint32_t HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr std::uint32_t HKEY_USERS = 0x80000003u;
inline constexpr std::uint32_t HKEY_PERFORMANCE_DATA = 0x80000004u;
inline constexpr std::uint32_t HKEY_CURRENT_CONFIG = 0x80000005u;
inline constexpr std::uint32_t HKEY_DYN_DATA = 0x80000006u;

inline constexpr long REG_SZ = 1;
inline constexpr long REG_BINARY = 3;
inline constexpr long REG_DWORD = 4;

inline constexpr long ERROR_SUCCESS = 0;
inline constexpr long ERROR_FILE_NOT_FOUND = 2;
inline constexpr long ERROR_ACCESS_DENIED = 5;
}  // namespace reg

// An open key: its root and path.
struct RegSchluessel {
    QString root;
    QString path;
};

class clRegistry {
public:
    long RegValueGet(std::uint32_t Root, const QString& Key, const QString& Field, vb::Variant& Value);
    long RegValueSet(std::uint32_t Root, const QString& Key, const QString& Field, const vb::Variant& Value);
    // Throws vb::VbError for REG_DWORD and a value that is no 32-bit number; nothing is written.
    long SetValueEx(const RegSchluessel& hKey, const QString& sValueName, long lType, const vb::Variant& vValue);
    long QueryValueEx(const RegSchluessel& lhKey, const QString& szValueName, vb::Variant& vValue);
    // The subkeys of Key whose names hold vstrIncludes (letter case ignored) and, when vlngLength
    // is above 0, have that many characters, each with the text of its value "Path"; nothing
    // when Key does not exist.
    std::optional<QList<std::pair<QString, QString>>> GetSubKeys(std::uint32_t Root, const QString& Key,
                                                                 const QString& vstrIncludes = QString(),
                                                                 long vlngLength = 0);
    // Creates the key (and the keys above it); an existing key stays as it is.
    void CreateNewKey(const QString& Key, std::uint32_t Root);
    // Shows a value below HKEY_CURRENT_USER in a message box.
    void QueryValue(const QString& Key, const QString& ValueName);

    // The handle of an existing key; nothing (the code in result) when it does not exist.
    static std::optional<RegSchluessel> OpenKey(std::uint32_t Root, const QString& Key, long* result = nullptr);
    // Writes a value with any type and bytes, as another program may have left it.
    static void WriteRaw(const RegSchluessel& key, const QString& name, long type, const QByteArray& bytes);
};
