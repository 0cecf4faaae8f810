#pragma once
// A fresh client for the check routines: an empty registry filled by field name, repeatable
// masks with their instances in a small tree, the real engine, and the message list the routines
// fill. The engine's figures come from the inputs, as a taxpayer's do.

#include "BerechnungTestBasis.h"
#include "CheckRoutines.h"
#include "Pruefdurchlauf.h"
#include "clsError.h"

#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

// Texts in failure output as text, not as bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace pruef_test {

struct Meldung {
    QString key;
    int art = 0;
    QString text;
    friend bool operator==(const Meldung&, const Meldung&) = default;
    friend void PrintTo(const Meldung& m, std::ostream* os)
    {
        *os << "{" << m.key.toStdString() << ", " << m.art << ", \"" << m.text.toStdString() << "\"}";
    }
};

class PruefTest : public BerechnungTestBasis {
protected:
    void SetUp() override
    {
        BerechnungTestBasis::SetUp();
        modDaten::Fehlerliste = std::make_unique<clsError>();
        engine = &Neu();
    }
    void TearDown() override
    {
        modDaten::Fehlerliste.reset();
        BerechnungTestBasis::TearDown();
    }

    std::vector<Meldung> Meldungen() const
    {
        std::vector<Meldung> liste;
        const clsError& e = *modDaten::Fehlerliste;
        for (int i = 1; i <= e.Count(); ++i)
            liste.push_back({e.GetMaskenKey(static_cast<std::int16_t>(i)),
                             static_cast<int>(e.GetErrInfoWarning(static_cast<std::int16_t>(i))),
                             e.GetErrText(static_cast<std::int16_t>(i))});
        return liste;
    }
    QStringList Texte() const
    {
        QStringList texte;
        for (const Meldung& m : Meldungen())
            texte << m.text;
        return texte;
    }
    void Leeren() { modDaten::Fehlerliste->Clear(); }

    // Fields of a single mask, or of one instance, by name.
    void Fuelle(std::initializer_list<std::pair<const char*, vb::Variant>> werte, const QString& key = QString())
    {
        for (const auto& [feld, wert] : werte) {
            if (key.isNull())
                Setze(QString::fromUtf8(feld), wert);
            else
                Setze(QString::fromUtf8(feld), key, wert);
        }
    }

    clsBerechnung* engine = nullptr;
};

inline QString T(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

}  // namespace pruef_test
