#include "clsKontextHilfe.h"

#include "VbError.h"
#include "modDaten.h"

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
        const qsizetype komma = rest.indexOf(QLatin1Char(','));
        return komma < 0 ? rest : rest.first(komma);
    };
    // The number: behind the first quote and comma, up to the next comma.
    QStringView nummer;
    const qsizetype qk = strLine.indexOf(QLatin1String("\","));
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
    const qsizetype qkq = strLine.indexOf(QLatin1String("\",\""));
    const QStringView text = qkq >= 0 ? strLine.sliced(qkq + 2) : abDemZweiten();
    const QLatin1String trenner(",\"");
    const qsizetype erster = text.indexOf(trenner);
    const qsizetype zweiter = erster < 0 ? -1 : text.indexOf(trenner, erster + 2);
    if (zweiter < 0)
        vb::Raise(vb::ErrSubscript);
    const qsizetype dritter = text.indexOf(trenner, zweiter + 2);
    const QStringView stueck = text.sliced(zweiter + 2, (dritter < 0 ? text.size() : dritter) - zweiter - 2);
    QString seite;
    seite.reserve(stueck.size());
    for (const QChar c : stueck)
        if (c != QLatin1Char('\r') && c != QLatin1Char('"'))
            seite.append(c);
    if (seite.size() < 2)
        vb::Raise(5);
    seite.chop(2);
    mxaHelpMap.emplace_back(nummerText.toLower(), seite.toLower());
    Eintragen(mxaHelpMap.size() - 1);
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
