#pragma once
// A shown form of a few boxes, built in memory: name, kind, format, formula and option group per
// box, all on page 1.

#include "FormularModell.h"

#include <vector>

namespace testformular {

struct Feld {
    Feld(QString n, QString t = QStringLiteral("Textbox"), QString f = QStringLiteral("Geldbetrag"), QString w = {},
         QString g = {})
        : name(std::move(n)), typ(std::move(t)), format(std::move(f)), formel(std::move(w)), gruppe(std::move(g))
    {
    }
    QString name, typ, format, formel, gruppe;
};

inline FormularModell Modell(const std::vector<Feld>& felder)
{
    FormularDefinition d;
    d.FormularNr = 1;
    d.Kuerzel = QStringLiteral("L1");
    for (const Feld& f : felder) {
        d.FeldName << f.name;
        d.FeldTyp << f.typ;
        d.Format << f.format;
        d.WertIst << f.formel;
        d.AnzeigenWenn << QString();
        d.Optionsgruppe << f.gruppe;
        d.Standardwert << QString();
        for (auto* v : {&d.X, &d.Y, &d.Breite, &d.Hoehe, &d.TabReihenfolge, &d.MaxLaenge})
            v->push_back(0);
        d.Seite.push_back(1);
        d.Schriftgroesse.push_back(10);
        d.NullwertMoeglich.push_back(false);
    }
    FormularModell m;
    m.Uebernehme(std::move(d));
    return m;
}

}  // namespace testformular
