#pragma once
// The definition of one form as the forms database gives it: its pages with their descriptions,
// and one entry per box in per-field arrays. Entry k of every array belongs to the k-th row of
// the table Felder in Tab_Reihenfolge order, counted from 1; entry 0 is never filled.

#include <QString>
#include <QStringList>
#include <qnamespace.h>
#include <cstdint>
#include <vector>

// Kinds of box (FeldTyp) and kinds of value (Format), compared exactly.
namespace feldtyp {
inline const QString Textbox = QStringLiteral("Textbox");
inline const QString Checkbox = QStringLiteral("Checkbox");
inline const QString Optionbox = QStringLiteral("Optionbox");
inline const QString FinanzamtKuerzel = QStringLiteral("FinanzamtKuerzel");
inline const QString FinanzamtAdresse = QStringLiteral("FinanzamtAdresse");
inline const QString DropDown = QStringLiteral("DropDown");
}  // namespace feldtyp
namespace feldformat {
inline const QString Text = QStringLiteral("Text");
inline const QString Datum = QStringLiteral("Datum");
inline const QString GanzeZahl = QStringLiteral("ganze Zahl");
inline const QString Geldbetrag = QStringLiteral("Geldbetrag");
inline const QString Dezimalzahl = QStringLiteral("Dezimalzahl");
}  // namespace feldformat

// One printed element of a page.
struct Seitenelement {
    enum class Art { Linie, Rahmen, Flaeche, Text };
    Art art = Art::Linie;
    int x = 0, y = 0, breite = 0, hoehe = 0;
    QString text;
    double schriftgroesse = 8;
    bool fett = false;
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    int linienstaerke = 15;
    int grauwert = 0;
};

// A page: its size in twips and what is printed on it. A page without description is a blank A4.
struct Seitenbeschreibung {
    static constexpr int kA4Breite = 11906;
    static constexpr int kA4Hoehe = 16838;
    QString name;
    int breite = kA4Breite;
    int hoehe = kA4Hoehe;
    std::vector<Seitenelement> elemente;
    // False for the blank stand-in of a page whose description is missing.
    bool vorhanden = false;
};

struct FormularDefinition {
    long FormularNr = 0;      // 1 L1, 2 L1i, 3 L1k
    int SubForm = 0;          // the instance (0 = the form itself)
    int AnzSeiten = 0;        // Anz_Seiten of the form's row; the pages offered are those of SeitenBilder
    QString Kuerzel;

    // Entry k (1..p): the name of the description of page k; entry 0 stays empty.
    QStringList SeitenBilder{QString()};
    // Entry k (1..p): that description (a blank A4 when it is missing).
    std::vector<Seitenbeschreibung> Seiten{Seitenbeschreibung{}};

    // The per-field arrays, entries 0..n.
    QStringList FeldName{QString()}, FeldTyp{QString()}, WertIst{QString()}, AnzeigenWenn{QString()},
        Optionsgruppe{QString()}, Format{QString()}, Standardwert{QString()};
    std::vector<std::int32_t> X{0}, Y{0}, Breite{0}, Hoehe{0}, Seite{0}, TabReihenfolge{0}, MaxLaenge{0},
        Schriftgroesse{0};
    std::vector<bool> NullwertMoeglich{false};

    int AnzahlFelder() const { return static_cast<int>(FeldName.size()) - 1; }
    int AnzahlSeitenbilder() const { return static_cast<int>(SeitenBilder.size()) - 1; }
    // The description of page n (1..p); a blank A4 outside.
    const Seitenbeschreibung& SeiteNr(int n) const;
};

// The forms the window offers: number → code of the database and the window's title.
namespace formularnummern {
// "" for a number the window does not offer.
QString Kuerzel(long nummer);
QString Titel(long nummer);
}  // namespace formularnummern
