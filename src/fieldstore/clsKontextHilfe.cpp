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
    // The number: behind the first quote and comma, up to the next comma.
    QString nummer;
    const qsizetype qk = strLine.indexOf(QLatin1String("\","));
    if (qk >= 0) {
        const QString rest = strLine.mid(qk + 2);
        nummer = rest.left(rest.indexOf(QLatin1Char(',')) < 0 ? rest.size() : rest.indexOf(QLatin1Char(',')));
        if (nummer.isEmpty())
            vb::Raise(vb::ErrSubscript);
    } else {
        const QString rest = strLine.mid(1);
        const qsizetype komma = rest.indexOf(QLatin1Char(','));
        nummer = komma < 0 ? rest : rest.left(komma);
    }
    // The stored numbers are in lower case, the new one as written.
    if (zeileZuNummer_.contains(nummer))
        return;

    // The page: the third piece between comma-quote pairs, its quotes, line end and the closing
    // ");" removed. A window name after the page (a fifth argument) leaves no third piece.
    const qsizetype qkq = strLine.indexOf(QLatin1String("\",\""));
    const QString text = qkq >= 0 ? strLine.mid(qkq + 2) : strLine.mid(1);
    const QStringList teile = text.split(QLatin1String(",\""));
    if (teile.size() < 3)
        vb::Raise(vb::ErrSubscript);
    QString seite = teile.at(2);
    seite.remove(QLatin1Char('\r'));
    seite.remove(QLatin1Char('"'));
    if (seite.size() < 2)
        vb::Raise(5);
    seite.chop(2);
    mxaHelpMap.emplace_back(nummer.toLower(), seite.toLower());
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
