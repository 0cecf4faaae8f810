#include "CalcRun.h"

#include "Conversion.h"
#include "MaskData.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "clsOutput.h"

#include <algorithm>

namespace calc {

QString ValueText(const vb::Variant& value)
{
    switch (value.type()) {
    case vb::VarType::Boolean:
        return value.boolValue() ? QStringLiteral("True") : QStringLiteral("False");
    case vb::VarType::Integer:
    case vb::VarType::Long:
        return QString::number(value.longValue());
    case vb::VarType::Double: {
        const double d = value.doubleValue();
        // -0 is what a difference of equal amounts can leave; it reads as 0.
        return d == 0.0 ? QStringLiteral("0") : QString::number(d, 'g', 15);
    }
    default:
        return vb::TextOf(value);
    }
}

QStringList ResultLines(clsBerechnung& engine)
{
    QStringList lines;
    for (const auto& entry : clsBerechnung::MemberTable().Entries()) {
        // The table also lists the read-only computed values (form codes and the like); the
        // result members are the entries that can be written.
        if (entry.let == nullptr)
            continue;
        lines.append(entry.name + QLatin1Char('=') + ValueText(entry.get(engine, entry, {})));
    }
    return lines;
}

namespace {

// The text of a line takes this many characters; each value column the next kValueWidth.
constexpr int kTextWidth = 72;
constexpr int kValueWidth = 14;
constexpr int kIndentWidth = 2;

}  // namespace

QStringList NoticeLines(clsBerechnung& engine)
{
    clsOutput output;
    output.c = &engine;
    QStringList lines;
    modAusgabeTexte::ForSchleifeState schleife;
    Ausgabezeile l;
    for (bool more = output.GetFirstLine(modDaten::BescheidZeilen, schleife, l); more; more = output.GetNextLine(l)) {
        const vb::Variant& level = l.Einrueckung;
        const int indent = vb::IsNumeric(level) && !vb::IsEmptyText(level) ? std::clamp(static_cast<int>(vb::CInt(level)), 0, 4) : 0;
        QString line = QString(indent * kIndentWidth, QLatin1Char(' ')) + l.Text;
        const QString values[3] = {vb::TextOf(l.s1Res), vb::TextOf(l.s2Res), vb::TextOf(l.s3Res)};
        int last = -1;
        for (int k = 0; k < 3; ++k)
            if (!values[k].trimmed().isEmpty())
                last = k;
        if (last >= 0) {
            // A text that runs into the value columns keeps at least one blank before them.
            line = line.leftJustified(kTextWidth) + QLatin1Char(' ');
            for (int k = 0; k <= last; ++k)
                line += values[k].rightJustified(kValueWidth);
        }
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        lines.append(line);
    }
    return lines;
}

clsBerechnung& RunAssessment()
{
    clsBerechnung& engine = modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    engine.BerechnungHauptebene();
    return engine;
}

}  // namespace calc
