#include "Zahltext.h"

#include "Betragsregel.h"
#include "Conversion.h"
#include "Format.h"
#include "MaskData.h"

#include <cmath>

namespace assistent {

bool NimmtNachkomma(const QString& feld)
{
    // 5: an amount; 15: a text that, when it is a number, is kept as an amount.
    const QString typ = vb::TextOf(modDaten::VariableValidationType.Item(feld));
    return typ == QLatin1String("5") || typ == QLatin1String("15");
}

QString GanzzahlText(const QString& feld, const vb::Variant& wert)
{
    const QString text = vb::TextOf(wert);
    const betrag::Lesung l = betrag::Lies(text);
    if (!l.ok())
        return text;
    if (l.wert == std::trunc(l.wert))
        return QString::number(static_cast<qlonglong>(l.wert));
    return NimmtNachkomma(feld) ? vb::Format(vb::Variant(text), u"##,##0.00") : text;
}

}  // namespace assistent
