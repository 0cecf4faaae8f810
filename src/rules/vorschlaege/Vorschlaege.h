#pragma once
// Proposals on a mask's first visit: values that follow from other input are carried into the
// registry before the mask is built, so that it shows them at once and the user can overwrite
// them. The commuter months follow from the period of employment, a child's education lasts the
// year, the VAT returns take the master data, the tax office and the representative from the
// income-tax input and some box values from other boxes.

#include <QString>

namespace modMaske {

// The proposals of the record MaskenName at index BKArrInd of the mask table; a mask
// without proposals is left as it is. Marks the record as seen where its proposals are done
// for good. Every failing step is skipped; the messages go through the prompt service.
void SetzteVorschlaege(const QString& MaskenName, int BKArrInd);

// The months of the period von–bis (two date values) that lie in the tax year; 0 when either
// is no date, when the period ends before it starts or lies outside the year.
int MonateImSteuerjahr(const QString& von, const QString& bis, int steuerjahr);

}  // namespace modMaske
