#include "clsKontextHilfe.h"

#include "VbError.h"
#include "modDaten.h"

#include <string_view>

namespace {

// The statements are short: a plain search is several times cheaper than Qt's general one, which
// prepares itself for long texts at every call.
qsizetype Finde(QStringView text, std::u16string_view muster, qsizetype ab = 0)
{
    const std::u16string_view t(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
    const std::size_t i = t.find(muster, std::size_t(ab));
    return i == std::u16string_view::npos ? -1 : qsizetype(i);
}

// The text in lower case, without the characters CR and '"' when `ohneCrUndAnfuehrung`, in one
// pass. Only for ASCII, which the help's numbers and page names are: false for any other text,
// which then takes QString's own (full Unicode) way.
bool AsciiKlein(QStringView text, bool ohneCrUndAnfuehrung, QString& ergebnis)
{
    ergebnis.resize(text.size());
    QChar* ziel = ergebnis.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return false;
        if (ohneCrUndAnfuehrung && (u == u'\r' || u == u'"'))
            continue;
        *ziel++ = (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + (u'a' - u'A'))) : c;
    }
    ergebnis.truncate(ziel - ergebnis.constData());
    return true;
}

}  // namespace

clsKontextHilfe::clsKontextHilfe()
    : mxaHelpMap(1)
{
    // The empty row 0 answers an empty number or page, as the search through the rows did.
    Eintragen(0);
}

void clsKontextHilfe::AddLine(const QString& strLine)
{
    AddLine(QStringView(strLine));
}

void clsKontextHilfe::AddLine(QStringView strLine)
{
    // The map is read at every start: its statements are cut as views of the file's text, and
    // only the two texts a row keeps are made.
    const auto abDemZweiten = [&strLine] { return strLine.isEmpty() ? strLine : strLine.sliced(1); };
    const auto bisKomma = [](QStringView rest) {
        const qsizetype komma = Finde(rest, u",");
        return komma < 0 ? rest : rest.first(komma);
    };
    // The number: behind the first quote and comma, up to the next comma.
    QStringView nummer;
    const qsizetype qk = Finde(strLine, u"\",");
    if (qk >= 0) {
        nummer = bisKomma(strLine.sliced(qk + 2));
        if (nummer.isEmpty())
            vb::Raise(vb::ErrSubscript);
    } else {
        nummer = bisKomma(abDemZweiten());
    }
    // The stored numbers are in lower case, the new one as written.
    const QString nummerText = nummer.toString();
    if (zeileZuNummer_.contains(nummerText))
        return;

    // The page: the third piece between comma-quote pairs, its quotes, line end and the closing
    // ");" removed. A window name after the page (a fifth argument) leaves no third piece.
    const qsizetype qkq = Finde(strLine, u"\",\"");
    const QStringView text = qkq >= 0 ? strLine.sliced(qkq + 2) : abDemZweiten();
    const std::u16string_view trenner(u",\"");
    const qsizetype erster = Finde(text, trenner);
    const qsizetype zweiter = erster < 0 ? -1 : Finde(text, trenner, erster + 2);
    if (zweiter < 0)
        vb::Raise(vb::ErrSubscript);
    const qsizetype dritter = Finde(text, trenner, zweiter + 2);
    const QStringView stueck = text.sliced(zweiter + 2, (dritter < 0 ? text.size() : dritter) - zweiter - 2);
    QString seite;
    QString nummerKlein;
    if (AsciiKlein(stueck, true, seite) && AsciiKlein(nummer, false, nummerKlein)) {
        if (seite.size() < 2)
            vb::Raise(5);
        seite.chop(2);
    } else {
        seite = stueck.toString();
        seite.remove(QLatin1Char('\r'));
        seite.remove(QLatin1Char('"'));
        if (seite.size() < 2)
            vb::Raise(5);
        seite.chop(2);
        seite = seite.toLower();
        nummerKlein = nummerText.toLower();
    }
    mxaHelpMap.emplace_back(std::move(nummerKlein), std::move(seite));
    Eintragen(mxaHelpMap.size() - 1);
}

void clsKontextHilfe::Reservieren(qsizetype anzahl)
{
    mxaHelpMap.reserve(std::size_t(anzahl) + 1);
    zeileZuNummer_.reserve(anzahl + 1);
    zeileZuSeite_.reserve(anzahl + 1);
}

void clsKontextHilfe::Eintragen(std::size_t zeile)
{
    const auto& [nummer, seite] = mxaHelpMap[zeile];
    if (!zeileZuNummer_.contains(nummer))
        zeileZuNummer_.insert(nummer, zeile);
    if (!zeileZuSeite_.contains(seite))
        zeileZuSeite_.insert(seite, zeile);
}

QString clsKontextHilfe::GetHelpFile(const QString& strID) const
{
    const auto z = zeileZuNummer_.constFind(strID.toLower());
    return z == zeileZuNummer_.cend() ? QString() : mxaHelpMap[*z].second;
}

QString clsKontextHilfe::GetHelpID(const QString& strFile) const
{
    const auto z = zeileZuSeite_.constFind(strFile.toLower());
    return z == zeileZuSeite_.cend() ? QString() : mxaHelpMap[*z].first;
}

namespace modDaten {
clsKontextHilfe KontextHilfe;
namespace {
const bool g_angemeldet = [] {
    AddResetHook([] { KontextHilfe = clsKontextHilfe(); });
    return true;
}();
}  // namespace
}  // namespace modDaten
