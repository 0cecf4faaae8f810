#pragma once
// A client entered as in the program (the shipped masks, the registry, the engine), then opened:
// every enable state enabled, as opening a file leaves them before their rebuild, and the
// loading flag set while the rebuild runs.

#include "CalcFixture.h"
#include "CalcInput.h"
#include "Conversion.h"
#include "DisableForData.h"
#include "MaskData.h"
#include "Prompt.h"
#include "Variant.h"
#include "modDaten.h"

#include <QStringList>
#include <gtest/gtest.h>

// Readable failure output for texts and lists of texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{' << l.join(QStringLiteral(", ")).toStdString() << '}';
}

class LoadFixture : public CalcProgram {
protected:
    // Enters the lines ("Field|k=Value") as the user enters them (or, asked for, as a client file
    // stores them); the instances they need are made.
    void Enter(const QStringList& lines, calc::Eingabe art = calc::Eingabe::Getippt)
    {
        Store(lines.join(QLatin1Char('\n')), art);
    }

    // Every state enabled, as opening a file starts.
    static void AllesAktiv()
    {
        const QStringList keys = modDaten::FelderAktiv.Keys();
        for (const QString& k : keys)
            modDaten::FelderAktiv.SetItem(k, vb::Variant(QStringLiteral("1")));
    }

    // Opens the entered client: all states enabled, then their rebuild while loading.
    static void Open()
    {
        AllesAktiv();
        modDaten::LadeVorgang = true;
        modValidation::DisableForData();
        modDaten::LadeVorgang = false;
    }

    // The state of a key: "1", "0", or "-" when the key is missing.
    static QString State(const QString& key)
    {
        if (!modDaten::FelderAktiv.Exists(key))
            return QStringLiteral("-");
        const vb::Variant v = modDaten::FelderAktiv.Item(key);
        if (v.isString())
            return v.stringValue();
        return vb::TextOf(v);
    }
    static QString State(const char* key) { return State(QString::fromUtf8(key)); }

    // The error log's lines since the start of the test, without their time stamps.
    static QStringList LogLines()
    {
        QStringList lines;
        for (const QString& e : modDaten::ErrorLog.Entries())
            lines.append(e.section(QStringLiteral(" --> "), 1));
        return lines;
    }

    // The states of the keys, each "1", "0" or "-", joined by blanks.
    static QString States(const QStringList& keys)
    {
        QStringList out;
        for (const QString& k : keys)
            out.append(State(k));
        return out.join(QLatin1Char(' '));
    }
};
