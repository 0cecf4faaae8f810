#pragma once
// The input side of pellinor-forms: a pellinor-calc client file whose lines starting with "!"
// set what the form build reads besides the registry:
//
//   !IsStb=1                              the setting "IsStb"
//   !Stb.Name=… .Strasse .PlzOrt .Telefon .Ident   the adviser record
//   !FelderAktiv.KEY=VALUE                an entry of the field-state dictionary
//   !BelegEin=c0;c1;…;c6                  an income receipt, columns in the journal's order
//   !BelegAus=c0;c1;…;c8                  an expense receipt
//
// Every other line is a field assignment of pellinor-calc.

#include "Berater.h"
#include "teile/BelegJournale.h"
#include "CalcInput.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>
#include <vector>

namespace formstool {

// Receipts held in memory, for the tool and the tests.
class SpeicherBelege final : public BelegJournale {
public:
    std::vector<std::vector<vb::Variant>> ein, aus;
    int EinZeilen() const override { return static_cast<int>(ein.size()); }
    vb::Variant Ein(int zeile, int spalte) const override;
    int AusZeilen() const override { return static_cast<int>(aus.size()); }
    vb::Variant Aus(int zeile, int spalte) const override;
    void SetzeAus(int zeile, int spalte, const vb::Variant& wert) override;
    void SortiereNachBelegNr() override;
};

// The adviser data of the file.
class FesteBerater final : public BeraterQuelle {
public:
    QString isStb;
    StbDaten daten;
    QString IsStb() const override { return isStb; }
    StbDaten GetStbData() const override { return daten; }
};

struct Eingabe {
    calc::ParsedInput felder;
    FesteBerater berater;
    std::vector<std::pair<QString, QString>> felderAktiv;
    SpeicherBelege belege;
};

// Splits the file; the problems of "!" lines join those of the field lines, by line number.
Eingabe Lies(const QString& text);

// Stores the fields of the file, gives the client the enable states opening it in the window
// gives it, installs its "!" lines (the receipts stay installed until the caller removes them; a
// FelderAktiv line stands over the states), runs the assessment and builds the form content. The
// exit status when a step failed: 2 a field refused (each reported with the file's name), 3 the
// run or the build failed (reported with the tool's name).
std::optional<int> Baue(const QString& werkzeug, const QString& datei, Eingabe& eingabe, QTextStream& err);

}  // namespace formstool
