#pragma once
// A small stand-in for the assessment engine as the notice templates see it: a few members
// read by name, a per-pass collection read, and one procedure with a side effect that
// templates must not reach.

#include "ByName.h"
#include "Conversion.h"
#include "modAusgabeTexte.h"

#include <QMap>

class TemplateTestSource : public byname::ByNameObject, public modAusgabeTexte::TemplateReadable {
public:
    TemplateTestSource()
    {
        using T = TemplateTestSource;
        const auto member = [](T& self, const byname::NameTable<T>::Entry& e, byname::Args args) {
            byname::RequireArgs(args, 0);
            return self.values.value(e.name.toUpper());
        };
        for (const char* name : {"SteuerJahr", "ESt_Bescheid", "Leer", "Leertext", "Text", "Anzahl", "Keine",
                                 "Flag", "Negativ", "Null"})
            table_.Add({QString::fromLatin1(name), member, nullptr});
        // A procedure that recomputes: reading it would change the engine's state.
        table_.Add({QStringLiteral("BerechnungHauptebene"),
                    [](T& self, const byname::NameTable<T>::Entry&, byname::Args) {
                        ++self.berechnungen;
                        return vb::Variant(1.0);
                    },
                    nullptr});
        // A member that needs an argument.
        table_.Add({QStringLiteral("KindBeh_Kostentragung"),
                    [](T&, const byname::NameTable<T>::Entry&, byname::Args args) {
                        byname::RequireArgs(args, 1);
                        return vb::Variant(100);
                    },
                    nullptr});
        table_.Add({QStringLiteral("GetCollection"),
                    [](T& self, const byname::NameTable<T>::Entry&, byname::Args args) {
                        byname::RequireArgs(args, 2);
                        self.collectionReads.append(vb::TextOf(args[0]) + QLatin1Char('/') + vb::TextOf(args[1]));
                        return vb::Variant(vb::CDbl(args[1]) * 10.0);
                    },
                    nullptr});

        values[QStringLiteral("STEUERJAHR")] = vb::Variant::Integer(2014);
        values[QStringLiteral("EST_BESCHEID")] = vb::Variant(1234.56);
        values[QStringLiteral("LEER")] = vb::Variant();
        values[QStringLiteral("LEERTEXT")] = vb::Variant(QString());
        values[QStringLiteral("TEXT")] = vb::Variant("abc");
        values[QStringLiteral("ANZAHL")] = vb::Variant::Integer(3);
        values[QStringLiteral("KEINE")] = vb::Variant::Integer(0);
        values[QStringLiteral("FLAG")] = vb::Variant(true);
        values[QStringLiteral("NEGATIV")] = vb::Variant(-7.5);
        values[QStringLiteral("NULL")] = vb::Variant::Null();
    }

    vb::Variant GetByName(QStringView name, byname::Args args) override { return table_.Get(*this, name, args); }
    void LetByName(QStringView name, byname::Args args) override { table_.Let(*this, name, args); }

    bool IsTemplateReadable(QStringView name) const override
    {
        if (name.compare(QLatin1String("BerechnungHauptebene"), Qt::CaseInsensitive) == 0)
            return false;
        if (name.compare(QLatin1String("GetCollection"), Qt::CaseInsensitive) == 0)
            return offersCollection;
        return table_.Find(name) != nullptr;
    }

    QMap<QString, vb::Variant> values;   // by upper-case name
    QStringList collectionReads;
    int berechnungen = 0;
    bool offersCollection = true;

private:
    byname::NameTable<TemplateTestSource> table_;
};

// A source that does not say which of its members templates may read.
class UndeclaredSource : public byname::ByNameObject {
public:
    vb::Variant GetByName(QStringView, byname::Args) override { return vb::Variant(42); }
    void LetByName(QStringView, byname::Args) override {}
};
