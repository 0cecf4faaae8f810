/*
 * Emulates single registry keys and values on top of an INI file read through QSettings. Each root
 * and backslash path becomes a slash-separated group of percent-encoded parts. A key exists only
 * while its "@" marker value is present, and each value is stored as the text "type:hex bytes".
 * RegValueGet, RegValueSet and GetSubKeys open the key by root and path themselves, while
 * SetValueEx and QueryValueEx need a key that OpenKey has already returned. Every write is synced
 * at once, so the next fresh QSettings sees it.
 */
#include "clRegistry.h"

#include "Conversion.h"
#include "Prompt.h"
#include "Settings.h"

#include <QSettings>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <QUrl>

namespace {

// The mark of an existing key: a value name no percent-encoded name can be.
const QString kSchluessel = QStringLiteral("@");

// Other roots get "HKEY_" and eight hex digits, so 0x12 gives "HKEY_00000012".
QString RootName(std::uint32_t root)
{
    switch (root) {
    case reg::HKEY_CLASSES_ROOT: return QStringLiteral("HKEY_CLASSES_ROOT");
    case reg::HKEY_CURRENT_USER: return QStringLiteral("HKEY_CURRENT_USER");
    case reg::HKEY_LOCAL_MACHINE: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case reg::HKEY_USERS: return QStringLiteral("HKEY_USERS");
    case reg::HKEY_PERFORMANCE_DATA: return QStringLiteral("HKEY_PERFORMANCE_DATA");
    case reg::HKEY_CURRENT_CONFIG: return QStringLiteral("HKEY_CURRENT_CONFIG");
    case reg::HKEY_DYN_DATA: return QStringLiteral("HKEY_DYN_DATA");
    default: return QStringLiteral("HKEY_%1").arg(root, 8, 16, QLatin1Char('0'));
    }
}

// Percent-encoding turns '/' into "%2F" and '@' into "%40", so no part can split a group or
// collide with the key marker.
QString Teil(const QString& name)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(name));
}

// Empty parts are skipped, so "Software\\X\\" and "\\Software\\X" both give root + "/Software/X".
QString Gruppe(const QString& root, const QString& path)
{
    QString g = root;
    for (const QString& t : path.split(QLatin1Char('\\'), Qt::SkipEmptyParts))
        g += QLatin1Char('/') + Teil(t);
    return g;
}

// A new instance on each call, with no state kept between calls.
QSettings Speicher()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, modMain::kAppName, QStringLiteral("Registry"));
}

// A stored value: "<type>:<bytes in hex>".
struct Wert {
    long typ = 0;
    QByteArray bytes;
};

// Nothing when the value is missing, because a missing value reads as a text with no ':'.
std::optional<Wert> Lesen(const RegSchluessel& k, const QString& name)
{
    QSettings s = Speicher();
    const QString text = s.value(Gruppe(k.root, k.path) + QLatin1Char('/') + Teil(name)).toString();
    const qsizetype doppel = text.indexOf(QLatin1Char(':'));
    if (doppel < 0)
        return std::nullopt;
    return Wert{text.left(doppel).toLong(), QByteArray::fromHex(text.mid(doppel + 1).toLatin1())};
}

QByteArray Ansi(const QString& text)
{
    QStringEncoder enc("windows-1252");
    return enc.encode(text);
}

// Each byte is decoded on its own, so the result has exactly one character per byte.
QString AusAnsi(const QByteArray& bytes)
{
    QString r;
    QStringDecoder dec("windows-1252");
    // NUL bytes stay characters with code 0.
    for (const char b : bytes)
        r += b == 0 ? QString(QChar(0)) : QString(dec.decode(QByteArray(1, b)));
    return r;
}

// Little-endian, so 0x01020304 is stored as the bytes 04 03 02 01.
QByteArray Dword(std::int32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return b;
}

// Fewer than four bytes leave the high bytes at zero.
std::int32_t AusDword(const QByteArray& b)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4 && i < b.size(); ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[i])) << (8 * i);
    return static_cast<std::int32_t>(v);
}

}  // namespace

// Stored values alone do not make a key exist; only the marker that CreateNewKey writes does.
std::optional<RegSchluessel> clRegistry::OpenKey(std::uint32_t Root, const QString& Key, long* result)
{
    const RegSchluessel k{RootName(Root), Key};
    QSettings s = Speicher();
    const bool da = s.contains(Gruppe(k.root, k.path) + QLatin1Char('/') + kSchluessel);
    if (result != nullptr)
        *result = da ? reg::ERROR_SUCCESS : reg::ERROR_FILE_NOT_FOUND;
    if (!da)
        return std::nullopt;
    return k;
}

void clRegistry::WriteRaw(const RegSchluessel& key, const QString& name, long type, const QByteArray& bytes)
{
    QSettings s = Speicher();
    s.setValue(Gruppe(key.root, key.path) + QLatin1Char('/') + Teil(name),
               QString::number(type) + QLatin1Char(':') + QString::fromLatin1(bytes.toHex()));
    s.sync();
}

// "A\\B" marks "A" first and then "A\\B", so every key above also opens; marking again only
// rewrites the same 1.
void clRegistry::CreateNewKey(const QString& Key, std::uint32_t Root)
{
    QSettings s = Speicher();
    QString pfad;
    for (const QString& t : Key.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        pfad += (pfad.isEmpty() ? QString() : QStringLiteral("\\")) + t;
        s.setValue(Gruppe(RootName(Root), pfad) + QLatin1Char('/') + kSchluessel, 1);
    }
    s.sync();
}

// A missing key returns the code from OpenKey. A stored type other than REG_SZ or REG_DWORD leaves
// Value untouched but still returns success.
long clRegistry::RegValueGet(std::uint32_t Root, const QString& Key, const QString& Field, vb::Variant& Value)
{
    long r = 0;
    const auto k = OpenKey(Root, Key, &r);
    if (!k)
        return r;
    const auto w = Lesen(*k, Field);
    if (!w)
        return reg::ERROR_FILE_NOT_FOUND;
    if (w->typ == reg::REG_SZ)
        Value = vb::Variant(AusAnsi(w->bytes) + QLatin1Char(' '));   // the bytes and one blank
    else if (w->typ == reg::REG_DWORD)
        Value = vb::Variant::Long(AusDword(w->bytes));
    return reg::ERROR_SUCCESS;
}

// The value is written only when the key already exists; other variant types are skipped but still
// report success.
long clRegistry::RegValueSet(std::uint32_t Root, const QString& Key, const QString& Field, const vb::Variant& Value)
{
    long r = 0;
    const auto k = OpenKey(Root, Key, &r);
    if (!k)
        return r;
    switch (Value.type()) {
    case vb::VarType::Integer:
    case vb::VarType::Long: WriteRaw(*k, Field, reg::REG_DWORD, Dword(static_cast<std::int32_t>(Value.longValue()))); break;
    case vb::VarType::String: WriteRaw(*k, Field, reg::REG_SZ, Ansi(Value.stringValue()) + QByteArray(1, '\0')); break;
    default: break;   // other types are not written
    }
    return reg::ERROR_SUCCESS;
}

// Any lType other than REG_SZ or REG_DWORD writes nothing and returns success.
long clRegistry::SetValueEx(const RegSchluessel& hKey, const QString& sValueName, long lType, const vb::Variant& vValue)
{
    if (lType == reg::REG_SZ) {
        WriteRaw(hKey, sValueName, reg::REG_SZ, Ansi(vb::TextOf(vValue)) + QByteArray(1, '\0'));
    } else if (lType == reg::REG_DWORD) {
        const std::int32_t v = vb::CLng(vValue);
        WriteRaw(hKey, sValueName, reg::REG_DWORD, Dword(v));
    }
    return reg::ERROR_SUCCESS;
}

long clRegistry::QueryValueEx(const RegSchluessel& lhKey, const QString& szValueName, vb::Variant& vValue)
{
    const auto w = Lesen(lhKey, szValueName);
    if (!w)
        return reg::ERROR_FILE_NOT_FOUND;
    if (w->typ == reg::REG_SZ) {
        // The text without its terminating NUL; a value of no bytes leaves vValue as it is.
        if (!w->bytes.isEmpty())
            vValue = vb::Variant(AusAnsi(w->bytes.left(w->bytes.size() - 1)));
        return reg::ERROR_SUCCESS;
    }
    if (w->typ == reg::REG_DWORD) {
        vValue = vb::Variant::Long(AusDword(w->bytes));
        return reg::ERROR_SUCCESS;
    }
    // The value exists but has a type this code does not convert.
    return -1;
}

// The key must exist. Subgroups are listed without checking their own markers, and the names are
// compared after decoding.
std::optional<QList<std::pair<QString, QString>>> clRegistry::GetSubKeys(std::uint32_t Root, const QString& Key,
                                                                         const QString& vstrIncludes, long vlngLength)
{
    if (!OpenKey(Root, Key))
        return std::nullopt;
    QSettings s = Speicher();
    s.beginGroup(Gruppe(RootName(Root), Key));
    const QStringList kinder = s.childGroups();
    s.endGroup();
    QList<std::pair<QString, QString>> liste;
    for (const QString& kind : kinder) {
        const QString name = QUrl::fromPercentEncoding(kind.toLatin1());
        if (!vstrIncludes.isEmpty() && !name.contains(vstrIncludes, Qt::CaseInsensitive))
            continue;
        if (vlngLength > 0 && name.size() != vlngLength)
            continue;
        vb::Variant pfad{QString()};
        // A missing "Path" leaves the empty text. A found one arrives with its NUL and one blank:
        // the NULs are removed and the blank stays.
        RegValueGet(Root, Key + QLatin1Char('\\') + name, QStringLiteral("Path"), pfad);
        liste.append({name, vb::TextOf(pfad).remove(QChar(0))});
    }
    return liste;
}

// A missing key or value shows an empty text.
void clRegistry::QueryValue(const QString& Key, const QString& ValueName)
{
    vb::Variant wert;
    if (const auto k = OpenKey(reg::HKEY_CURRENT_USER, Key))
        QueryValueEx(*k, ValueName, wert);
    vb::MsgBox(vb::TextOf(wert), prompt::vbOKOnly, QStringLiteral("Pellinor %1").arg(2014 + 1));
}
