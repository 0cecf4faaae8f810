#pragma once
// The stored settings of a control: named values read and written with a default. A value equal
// to its default is not stored, and a name that is missing reads as its default.

#include <QString>
#include <QVariant>
#include <QVariantMap>

class PropertyBag {
public:
    QVariant ReadProperty(const QString& name, const QVariant& standard) const
    {
        const auto it = m_Werte.constFind(name);
        return it == m_Werte.constEnd() ? standard : *it;
    }
    void WriteProperty(const QString& name, const QVariant& wert, const QVariant& standard)
    {
        if (wert == standard)
            m_Werte.remove(name);
        else
            m_Werte.insert(name, wert);
    }
    const QVariantMap& Werte() const { return m_Werte; }

private:
    QVariantMap m_Werte;
};
