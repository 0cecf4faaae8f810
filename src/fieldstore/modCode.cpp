/*
 * Scrambles a text with a key one character at a time. Verschieben walks the text with the key
 * repeating along it and lets EncodeKeyed or DecodeKeyed map each character with its key code;
 * Code and Zeichen convert between characters and Windows-1252 codes. One refused character
 * refuses the whole text and logs a line through Melden.
 */
#include "modCode.h"

#include "Settings.h"
#include "modDaten.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <vector>

namespace modCode {

namespace {

// The Windows-1252 code of a character; nothing when the code page has none for it.
std::optional<int> Code(QChar c)
{
    QStringEncoder enc("windows-1252");
    const QByteArray b = enc.encode(QString(c));
    // A character the code page cannot carry, or one that does not come back unchanged from its
    // byte, has no code.
    if (b.size() != 1)
        return std::nullopt;
    QStringDecoder dec("windows-1252");
    if (QString(dec.decode(b)) != QString(c))
        return std::nullopt;
    return static_cast<unsigned char>(b[0]);
}

QChar Zeichen(int code)
{
    QStringDecoder dec("windows-1252");
    const QString s = dec.decode(QByteArray(1, static_cast<char>(code)));
    // A byte the decoder turns into anything other than a single character stays as the character
    // of its code.
    return s.size() == 1 ? s[0] : QChar(code);
}

std::vector<int> Schluessel(const QString& key)
{
    std::vector<int> k;
    // Key characters without a code count as 0 and shift their text character by nothing.
    for (const QChar c : key)
        k.push_back(Code(c).value_or(0));
    return k;
}

void Melden(const char* wo, const char* was)
{
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modCode.") + QString::fromLatin1(wo) + QStringLiteral(": ") +
                                QString::fromLatin1(was));
}

}  // namespace

namespace {

// Walks the text with the key repeating along it; schritt maps a character and its key code to
// the result's character, or nothing to refuse the text.
template <class Schritt>
std::optional<QString> Verschieben(const QString& text, const QString& key, Schritt schritt)
{
    const std::vector<int> k = Schluessel(key);
    // An empty text gives "" even with an empty key; an empty key refuses any other text without a
    // log line.
    if (text.isEmpty())
        return QString();
    if (k.empty())
        return std::nullopt;
    QString r;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::optional<QChar> c = schritt(text[i], k[static_cast<std::size_t>(i) % k.size()]);
        if (!c)
            return std::nullopt;
        r += *c;
    }
    return r;
}

}  // namespace

std::optional<QString> EncodeKeyed(const QString& text, const QString& key)
{
    return Verschieben(text, key, [](QChar zeichen, int k) -> std::optional<QChar> {
        const std::optional<int> c = Code(zeichen);
        if (!c || *c == 0 || *c == 255) {
            Melden("EncodeKeyed", "a character the scrambler cannot carry; nothing is stored");
            return std::nullopt;
        }
        const int code = *c + k;
        // For example, 'a' (97) with key code 122 gives 219; 200 with key code 100 gives 300,
        // which is stored as 45.
        return QChar(code > 255 ? code - 255 : code);
    });
}

std::optional<QString> DecodeKeyed(const QString& text, const QString& key)
{
    return Verschieben(text, key, [](QChar zeichen, int k) -> std::optional<QChar> {
        const int c = zeichen.unicode();
        if (c < 1 || c > 255) {
            Melden("DecodeKeyed", "the stored text is no scrambled text");
            return std::nullopt;
        }
        const int code = c - k;
        // This reverses the example above: 45 − 100 is −55, and adding 255 gives 200 again.
        return Zeichen(code < 0 ? code + 255 : code);
    });
}

QString TeilnehmerSchluessel()
{
    const QString name = QStringLiteral("TeilnIDSchluessel");
    QString key = vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, name);
    // A stored key of any other length is replaced by a new one, which is saved.
    if (key.size() == 8)
        return key;
    static constexpr char kZeichen[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    key.clear();
    for (int i = 0; i < 8; ++i)
        key += QLatin1Char(kZeichen[QRandomGenerator::system()->bounded(36)]);
    vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, name, key);
    return key;
}

}  // namespace modCode
