#include "Erklaerungsarten.h"

#include <utility>

namespace xmlexport {

namespace {

struct Bereich {
    long von, bis;
    const char* art;
    const char* formName;
};

// The year's returns (E1 with its annexes, U1, E6 with its annexes, K1 with its annexes) go as
// one kind; U31 is the portal's "SB". AS30 to AS32 (22-24), Verf60 (26) and E6c (45) are
// taken by no web-service kind.
constexpr Bereich kArten[] = {
    {1, 1, "L1", "L1"},
    {7, 11, "JAHR_ERKL", "JAHR_ERKL"},
    {18, 18, "JAHR_ERKL", "JAHR_ERKL"},
    {20, 20, "U30", "U30"},
    {21, 21, "SB", "U31"},
    {27, 44, "JAHR_ERKL", "JAHR_ERKL"},
    {47, 51, "JAHR_ERKL", "JAHR_ERKL"},
};

// The forms whose files the exports write, each checked against the schema of its code.
constexpr std::pair<long, const char*> kDateien[] = {
    {1, "L1"},    {7, "E1"},    {18, "U1"},     {20, "U30"}, {21, "U31"}, {22, "AS30"},
    {23, "AS31"}, {24, "AS32"}, {26, "Verf60"}, {27, "E6"},  {47, "K1"},
};

}  // namespace

Erklaerungsart ErklaerungsartZu(long formNr)
{
    for (const Bereich& b : kArten)
        if (formNr >= b.von && formNr <= b.bis)
            return {QString::fromLatin1(b.art), QString::fromLatin1(b.formName)};
    return {QStringLiteral(""), QStringLiteral("")};
}

QString ErklaerungsCode(long formNr)
{
    for (const auto& [nr, code] : kDateien)
        if (nr == formNr)
            return QString::fromLatin1(code);
    return QString();
}

long FormNrZu(const QString& codeOderArt)
{
    if (codeOderArt.isEmpty())
        return 0;
    for (const auto& [nr, code] : kDateien)
        if (codeOderArt.compare(QLatin1String(code), Qt::CaseInsensitive) == 0)
            return nr;
    for (const Bereich& b : kArten)
        if (codeOderArt.compare(QLatin1String(b.art), Qt::CaseInsensitive) == 0)
            return b.von;
    return 0;
}

}  // namespace xmlexport
