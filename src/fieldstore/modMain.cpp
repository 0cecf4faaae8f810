/*
 * Gathers general services: value conversions with a zero fallback, file tests, whole-file reads
 * that decode UTF-8 or else Windows-1252, the program, writable, documents and export folders, and
 * by-name access to the input-field registry. MyCallByName is the general path for reading and
 * writing a member "ZZZ_" + field. RegistryLet and RegistryEntryOf reach the member's table entry
 * directly when the current registry is a plain one, and fall back to MyCallByName otherwise.
 */
#include "modMain.h"
#include "Dokumentenordner.h"

#include "CacheCheck.h"
#include "Conversion.h"
#include "Decimal.h"
#include "Prompt.h"
#include "RegistryAccess.h"
#include "RegistryLet.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QVarLengthArray>

namespace modMain {

vb::Variant Nz(const vb::Variant& v, const vb::Variant& defaultValue)
{
    return v.isNull() ? defaultValue : v;
}

double ToDoubleOrZero(const vb::Variant& v)
{
    return vb::NumberOrZero(v, nullptr);
}

std::int16_t ToIntegerOrZero(const vb::Variant& v)
{
    try {
        if (!vb::IsNumeric(v))
            return 0;
        // Rounds half to even before the range test: 2.5 gives 2, 3.5 gives 4, and 32767.4 still
        // fits.
        const double r = vb::decimal::Round(vb::CDbl(v), 0, vb::decimal::Mode::HalfEven);
        // A result outside the 16-bit range gives 0, not the nearest limit.
        if (r < -32768.0 || r > 32767.0)
            return 0;
        return static_cast<std::int16_t>(r);
    } catch (const vb::VbError&) {
        return 0;
    }
}

bool FileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    const QString name = info.fileName();
    // A name with * or ? is treated as a pattern: the file exists when any regular file in its
    // folder matches it.
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
        const QDir dir = info.dir();
        return !dir.entryList({name}, QDir::Files).isEmpty();
    }
    return info.exists() && info.isFile() && !info.isHidden();
}

QString DecodeText(const QByteArray& bytes)
{
    // The decoder is stateless, so a sequence cut off at the end counts as an error instead of
    // being held for a later call; any error sends the whole file to the Windows-1252 path.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    // Windows-1252 by our own table: whether Qt's codecs know it depends on how Qt was built,
    // and "€" (0x80) must not. The five bytes the code page leaves free stay as their code.
    static constexpr char16_t k80bis9F[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString ansi(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Bytes below 0x80, and from 0xA0 up, keep their own code as the character.
        ansi[i] = b >= 0x80 && b <= 0x9F ? QChar(k80bis9F[b - 0x80]) : QChar(b);
    }
    return ansi;
}

QString ReadWholeFile(const QString& path, std::int16_t& errNumber, QString& errText)
{
    errNumber = 0;
    errText.clear();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || info.isDir()) {
        // Reading never creates the file; the caller tells the user what is missing.
        errNumber = vb::ErrFileNotFound;
        errText = vb::ErrorText(errNumber);
        return QString();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errNumber = vb::ErrPathFileAccess;
        errText = vb::ErrorText(errNumber);
        vb::MsgBox(QString::number(errNumber) + QLatin1Char(':') + errText, prompt::vbCritical);
        return QString();
    }
    if (file.size() > kMaxReadBytes) {
        file.close();
        vb::MsgBox(QStringLiteral("Datei ist zum Einlesen zu groß, bitte verwenden Sie eine kleinere Datei."),
                   prompt::vbOKOnly | prompt::vbInformation);
        return QString();
    }
    const QByteArray bytes = file.readAll();
    // A read that fails part-way reports the device's own error text instead of the standard one.
    if (file.error() != QFileDevice::NoError) {
        errNumber = vb::ErrPathFileAccess;
        errText = file.errorString();
        vb::MsgBox(QString::number(errNumber) + QLatin1Char(':') + errText, prompt::vbCritical);
        return QString();
    }
    return DecodeText(bytes);
}

// For callers that need only the text: failures still show their message boxes, and the error
// values are dropped.
QString ReadWholeFile(const QString& path)
{
    std::int16_t n = 0;
    QString t;
    return ReadWholeFile(path, n, t);
}

namespace {
QString g_programFolder;
}

QString ProgramFolder()
{
    // A folder set by SetProgramFolder takes precedence; without an application object, the
    // current folder is used.
    if (!g_programFolder.isEmpty())
        return g_programFolder;
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void SetProgramFolder(const QString& folder)
{
    g_programFolder = folder;
}

QString WritableFolder()
{
    const QString program = ProgramFolder();
    const QFileInfo info(program);
    // The per-user data folder is made when the program folder is not a writable directory.
    if (info.isDir() && info.isWritable())
        return program;
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(user);
    return user;
}

QString DocumentsFolder()
{
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A new account may not have it yet; it is the user's, so it may be made.
    if (!dokumente.isEmpty() && QDir().mkpath(dokumente))
        return dokumente;
    return QDir::homePath();
}

QString ExportFolder()
{
    // Uses the "data" folder under the program folder, made if missing; when it cannot be made or
    // written, the documents folder is used, and failing that the home folder.
    const QString daten = QDir(ProgramFolder()).filePath(QStringLiteral("data"));
    if (QDir().mkpath(daten) && QFileInfo(daten).isWritable())
        return daten;
    return DocumentsFolder();
}

void LogCallByNameError(const QString& memberName, const QString& tag, const vb::VbError& e)
{
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in MyCallByName with Property ") + memberName + QLatin1Char(' ')
                                + tag + QLatin1Char(' ') + e.description());
}

vb::Variant MyCallByName(byname::ByNameObject* object, const vb::Variant& name, int callType,
                         const QString& tag, const vb::Variant* arg1, vb::Variant* arg2)
{
    // Empty texts cross as Empty, in both directions.
    if (arg2 != nullptr && vb::IsEmptyText(*arg2))
        *arg2 = vb::Variant();
    const QString memberName = vb::TextOf(name);
    if (callType == byname::VbGet) {
        return MyCallGet(memberName, tag, arg1, [object, &memberName](byname::Args args) {
            // A missing registry raises inside the read lambda, so it reaches MyCallGet as an
            // error of the read itself.
            if (object == nullptr)
                vb::Raise(vb::ErrObjectNotSet);
            return object->GetByName(memberName, args);
        });
    }
    vb::Variant first;
    if (arg1 != nullptr)
        first = vb::IsEmptyText(*arg1) ? vb::Variant() : *arg1;
    try {
        if (callType == byname::VbLet) {
            if (object == nullptr)
                vb::Raise(vb::ErrObjectNotSet);
            if (arg1 == nullptr)
                vb::Raise(vb::ErrWrongArgCount);
            if (arg2 != nullptr) {
                // With two arguments, the first is the instance key and the second the value, as
                // WriteBack and RegistryLet pass them.
                const vb::Variant both[2] = {first, *arg2};
                object->LetByName(memberName, byname::Args(both, 2));
            } else {
                object->LetByName(memberName, byname::Args(&first, 1));
            }
        }
        // Any call type other than VbGet and VbLet also ends here, having done nothing.
        return vb::Variant();
    } catch (const vb::VbError& e) {
        LogCallByNameError(memberName, tag, e);
        return vb::Variant();
    }
}

namespace {

constexpr QStringView kAccessor = u"ZZZ_";

// Whether e is the table's member "ZZZ_" + field.
bool Benennt(const RegistryEntry& e, QStringView field)
{
    const QStringView name(e.name);
    const byname::CaseInsensitiveEqual gleich;
    // Compares without building the name: first the length, then the prefix and the field, both
    // ignoring case; for example, "zzz_Alter" names the field "Alter".
    return name.size() == kAccessor.size() + field.size() && gleich(name.first(kAccessor.size()), kAccessor)
           && gleich(name.sliced(kAccessor.size()), field);
}

QString MemberName(QStringView field)
{
    QString name;
    name.reserve(kAccessor.size() + field.size());
    return name.append(kAccessor).append(field);
}

const RegistryEntry* Nachschlagen(QStringView field)
{
    // The member's name on the stack: a client's open stores some ten thousand values.
    QVarLengthArray<char16_t, 96> puffer;
    puffer.append(kAccessor.utf16(), kAccessor.size());
    puffer.append(field.utf16(), field.size());
    return RegistryTable().Find(QStringView(puffer.constData(), puffer.size()));
}

}  // namespace

const RegistryEntry* RegistryEntryOf(QStringView field, const RegistryEntry* bekannt)
{
    // When no entry is given, or the given entry is for another field, the name is looked up
    // afresh.
    if (bekannt == nullptr || !Benennt(*bekannt, field))
        return Nachschlagen(field);
    return CacheCheck::Served(CacheCheck::Pure::TableEntry, field, bekannt, [field] { return Nachschlagen(field); });
}

void RegistryLet(clsEingabefelder& registry, bool clsEingabefelder::*field, bool value)
{
    registry.*field = value;
    registry.Changed = true;
}

void RegistryLet(clsEingabefelder& registry, vb::Variant clsEingabefelder::*field, const vb::Variant& value)
{
    registry.*field = vb::IsEmptyText(value) ? vb::Variant() : value;
    registry.Changed = true;
}

bool RegistryLet(QStringView field, const QString& tag, const vb::Variant* key, const vb::Variant& value,
                 bool nurMitLet)
{
    return RegistryLet(Nachschlagen(field), field, tag, key, value, nurMitLet);
}

bool RegistryLet(const RegistryEntry* entry, QStringView field, const QString& tag, const vb::Variant* key,
                 const vb::Variant& value, bool nurMitLet)
{
    // With nurMitLet, a member found without a setter is left alone and false is returned; an
    // unknown member still goes the general way.
    if (nurMitLet && entry != nullptr && entry->let == nullptr)
        return false;
    vb::Variant wert = value;
    clsEingabefelder* registry = CurrentPlainRegistry();
    if (registry == nullptr || entry == nullptr || entry->let == nullptr) {
        // Without a key the value is the only argument; with a key, key and value go as a pair.
        MyCallByName(modDaten::Eingabefelder, vb::Variant(MemberName(field)), byname::VbLet, tag,
                     key != nullptr ? key : &wert, key != nullptr ? &wert : nullptr);
        return true;
    }
    // As MyCallByName: empty texts cross as Empty.
    if (vb::IsEmptyText(wert))
        wert = vb::Variant();
    try {
        if (key != nullptr) {
            const vb::Variant both[2] = {vb::IsEmptyText(*key) ? vb::Variant() : *key, wert};
            entry->let(*registry, *entry, byname::Args(both, 2));
        } else {
            entry->let(*registry, *entry, byname::Args(&wert, 1));
        }
    } catch (const vb::VbError& e) {
        // As in MyCallByName, a failed write is logged and true is still returned.
        LogCallByNameError(MemberName(field), tag, e);
    }
    return true;
}

}  // namespace modMain
