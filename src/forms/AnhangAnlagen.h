#pragma once
// The asset registers of the explanation appendix: the work equipment within the section of
// increased Werbungskosten, and the fixed assets of one business within its cash-basis accounts.
// Each asset shows its acquisition data, its book values at the beginning and end of the tax
// year and the year's depreciation, marks the additions of the year "(z)" and shows the
// correction for a share that is not work or business use.

#include "FormBuildKontext.h"

#include <QString>

namespace modFormulare {

// Writes the register of the work equipment; returns the year's depreciation total (the
// engine's AfAgesamt), which the section adds to its total.
double AnlagenverzeichnisArbeitsmittel(FormBuildKontext& k, long formId);

// The year's totals of one business's register.
struct AnlagenSummen {
    int anzahl = 0;
    double afa = 0;         // depreciation with the corrections
    double vorsteuer = 0;   // input VAT on the acquisitions of the year
};
// Writes the register of the business with that number ("2" for the key |2) when it has an
// asset; returns the totals.
AnlagenSummen AnlagenverzeichnisBetrieb(FormBuildKontext& k, long formId, const QString& betriebNr);

}  // namespace modFormulare
