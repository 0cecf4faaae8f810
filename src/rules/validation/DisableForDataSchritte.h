#pragma once
// The blocks of DisableForData (DisableForData.h) and the error rule they share: each statement
// runs on its own; one that fails is logged and the next one runs.

#include "Variant.h"
#include "VbError.h"
#include "clsKeys.h"

#include <QString>
#include <exception>

namespace modValidation::laden {

// Logs a statement's failure as "Error in modValidation.DisableForData: " number " - " text.
void FehlerProtokollieren(int number, const QString& text);

// Runs one statement of DisableForData under its error rule.
template <class Statement>
void Schritt(Statement&& statement)
{
    try {
        statement();
    } catch (const vb::VbError& e) {
        FehlerProtokollieren(e.number(), e.description());
    } catch (const std::exception& e) {
        FehlerProtokollieren(0, QString::fromLocal8Bit(e.what()));
    }
}

// The empty text that fields the data rules out are set to.
inline const vb::Variant kLeererText{QString()};

// Runs body(k) for each instance key k of the mask of field (its GetMaskKeys, taken once
// before the loop, in tree order); each run is one statement.
template <class Field, class Body>
void JedeInstanz(Field& field, Body&& body)
{
    const clsKeys keys = field.GetMaskKeys();
    const int n = keys.Count();
    for (int i = 1; i <= n; ++i) {
        const QString k = keys.getItem(i);
        Schritt([&] { body(k); });
    }
}

// The blocks, in the order DisableForData runs them.
void EinzelneFelder();      // the single-field rules 1 to 44
void Maskenschalter();      // the masks of the receipt and account boxes and of business income
void KindInstanzen();       // the child instances
void RentenInstanzen();     // cross-border and wage-slip pensions, retirement maintenance
void BetriebInstanzen();    // the businesses
void SpaetereBloecke();     // percentages, commuters, currencies, acquisitions, options, locks
// Parts of the later blocks that belong to the businesses (DisableForDataBetriebe.cpp).
void BetriebGewinnermittlungsdauer();   // the agricultural flat rate's change and sale fields
void BetriebKennzahlen();               // the income and expense codes' locks
void LetzteFelder();        // the copied flags and option codes

}  // namespace modValidation::laden
