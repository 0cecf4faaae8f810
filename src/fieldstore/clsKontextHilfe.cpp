#include "clsKontextHilfe.h"

#include "VbError.h"
#include "modDaten.h"

clsKontextHilfe::clsKontextHilfe()
    : mxaHelpMap(1)
{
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
    for (const auto& zeile : mxaHelpMap) {
        if (zeile.first == nummer)
            return;
    }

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
}

QString clsKontextHilfe::GetHelpFile(const QString& strID) const
{
    const QString gesucht = strID.toLower();
    for (const auto& zeile : mxaHelpMap) {
        if (zeile.first == gesucht)
            return zeile.second;
    }
    return QString();
}

QString clsKontextHilfe::GetHelpID(const QString& strFile) const
{
    const QString gesucht = strFile.toLower();
    for (const auto& zeile : mxaHelpMap) {
        if (zeile.second == gesucht)
            return zeile.first;
    }
    return QString();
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
