/*
 * Looks up entries in the generated tables. It finds a sub-form by return and code, and finds a
 * row by element name through an index built on first use. It also expands partner rows into their
 * element names, lists the returns in table order and builds a schema path.
 */
#include "Elementtabellen.h"

#include <QDir>
#include <QHash>

namespace xmlexport {

const Unterformular* FindeUnterformular(const QString& formular, const QString& code)
{
    for (const Unterformular& u : Unterformulare()) {
        if (formular.compare(QLatin1String(u.Formular), Qt::CaseInsensitive) != 0)
            continue;
        // A code such as "A|B" matches either part; the first matching sub-form in table order
        // wins.
        for (const QString& c : QString::fromLatin1(u.Code).split(QLatin1Char('|')))
            if (code.compare(c, Qt::CaseInsensitive) == 0)
                return &u;
    }
    return nullptr;
}

const ElementZeile* FindeElement(const Unterformular& unterformular, const QString& element)
{
    // The element index of every sub-form, built once from the constant tables.
    static const QHash<const Unterformular*, QHash<QString, const ElementZeile*>> index = [] {
        QHash<const Unterformular*, QHash<QString, const ElementZeile*>> i;
        for (const Unterformular& u : Unterformulare()) {
            auto& elemente = i[&u];
            for (const ElementZeile& z : u.Zeilen) {
                // When two rows yield the same name, the earlier row keeps it, which is what
                // "first row" in FindeElement means.
                for (const QString& name : Elementnamen(z))
                    if (!elemente.contains(name))
                        elemente.insert(name, &z);
            }
        }
        return i;
    }();
    // The index is keyed by address, so only a reference taken from Unterformulare() is found; a
    // copied Unterformular gives nullptr.
    const auto u = index.constFind(&unterformular);
    if (u == index.constEnd())
        return nullptr;
    return u->value(element, nullptr);
}

QString Partnerelement(const ElementZeile& zeile, int p)
{
    return QString::fromLatin1(zeile.Element).replace(QLatin1String("{p}"), QString::number(p));
}

QStringList Elementnamen(const ElementZeile& zeile)
{
    if (zeile.Platz == 0)
        return {QString::fromLatin1(zeile.Element)};
    QStringList namen;
    // Example: Platz 2 yields partners 2, 6, 10, … 38, ten names in all; Platz 4 yields 4, 8, …
    // 40.
    for (int p = zeile.Platz; p <= kPartner; p += 4)
        namen << Partnerelement(zeile, p);
    return namen;
}

QStringList Formularcodes()
{
    QStringList codes;
    for (const Unterformular& u : Unterformulare()) {
        const QString f = QString::fromLatin1(u.Formular);
        // Several sub-forms share one return, so repeats are dropped and the first appearance
        // fixes the order.
        if (!codes.contains(f))
            codes.append(f);
    }
    return codes;
}

QString SchemaPfad(const QString& programmOrdner, const QString& formular)
{
    return QDir(programmOrdner).filePath(QStringLiteral("xmlexport/") + formular + QStringLiteral(".xsd"));
}

}  // namespace xmlexport
