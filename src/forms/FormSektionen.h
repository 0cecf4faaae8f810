#pragma once
// The sections of the form build, in the order FillTaxForms runs them, and the computations
// that more than one form shows.

#include "FormZeilen.h"

class clsE11Items;
class clsTaxFromMultiple;

namespace formsektionen {

using formzeilen::Kontext;

// E1 (form 7): pages 1 to 3; the capital-income part (into E1kv, form 13) and the income boxes
// after it; deductions, burdens and the closing boxes.
void E1Seiten1bis3(Kontext& k);
void E1Kapital(Kontext& k);
void E1Abzuege(Kontext& k);
void L1(Kontext& k);
// Only when the taxpayer has foreign income (AuslEK).
void L1i(Kontext& k);
// One instance of form 3 per child.
void L1k(Kontext& k);
// E108c only when a premium is entered; E108e always.
void E108c(Kontext& k);
void E108e(Kontext& k);

// Appends an instance to a repeated form. Its form id is number × 1000 + instance, so a
// thousandth instance would write into the next form's ids: it raises 6 with "Zu viele
// Instanzen von <formular>: höchstens 999." instead.
void NeueInstanz(clsTaxFromMultiple& liste, const char* formular, const QString& key, const QString& label);

// The participation lines for annex E11: partnerships first, then co-owned rented properties.
void SammleE11Zeilen(Kontext& k, clsE11Items& liste);

// "KZ718": the commuter allowances over all their instances, shown when one is claimed.
bool PendlerBeantragt(Kontext& k);
double PendlerSumme(Kontext& k);
// "KZ724": what remains of the income-related expenses after the itemised codes.
double RestWerbungskosten(Kontext& k);
// "KZ277" after the occupational-group flat rates.
double WerbungskostenNachPauschale(Kontext& k);
// Rows that E1 and L1 share: the family status marks; telephone, sex and partner; the
// income-related expense codes "KZ274" to "KZ277".
std::span<const formzeilen::Zeile> FamilienstandZeilen();
std::span<const formzeilen::Zeile> TelefonGeschlechtPartnerZeilen();
std::span<const formzeilen::Zeile> WerbungskostenZeilen();
// "KZ916": the commuter euro, written when an instance holds a value.
bool PendlerEuroErfasst(Kontext& k);
double PendlerEuro(Kontext& k);

}  // namespace formsektionen
