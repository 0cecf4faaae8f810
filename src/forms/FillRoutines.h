#pragma once
// The fill routines of the further forms and the sections of the explanation appendix. The
// build of the form contents (FillTaxForms) calls them in its order with its state; each writes
// only form content and reads the registry, the engine and the adviser data of the build.

#include "FormBuildKontext.h"

#include <QString>

class clsE11Items;

namespace modFormulare {

// Annexes of the income-tax return, one instance per business, rental or flat-rated farm: the
// routine fills the instance of k.Schluessel, the key of the mask instance ("|2").
void FillE1a(FormBuildKontext& k);
void FillE1b(FormBuildKontext& k);
void FillE1c(FormBuildKontext& k);
void FillKinderbeilage(FormBuildKontext& k);
void FillE11(FormBuildKontext& k, clsE11Items& items);
void FillE1kv(FormBuildKontext& k);
// Partnership and corporate returns.
void FillE6(FormBuildKontext& k);
void FillK1(FormBuildKontext& k);
// VAT returns and the payment allocation.
void FillU1(FormBuildKontext& k);
void FillU30(FormBuildKontext& k);
void FillU31(FormBuildKontext& k);

// Form 16's list of the assets acquired in the tax year: FillAnlagenliste16 writes it into the
// form's rows (WriteLnvWG) or, for more than ten, "Siehe Erläuterungen" and the list with its
// sum into form 16's appendix (AnhangIZP per register, adding the listed costs to *summe).
void WriteLnvWG(FormBuildKontext& k);
void AnhangIZP(FormBuildKontext& k, const QString& formIdText, const QString& incomeType, double* summe = nullptr);
void FillAnlagenliste16(FormBuildKontext& k);

// Sections of the explanation appendix.
void NoteBeteiligungenE11(FormBuildKontext& k, long formId, const QString& incomeType);
void AnhangBerufsgruppe(FormBuildKontext& k, long formId);
void AnhangVersicherungen(FormBuildKontext& k, long formId);
void AnhangAussergBelastungen(FormBuildKontext& k, const QString& formIdText);
void AnhangWerbungskosten(FormBuildKontext& k, const QString& formIdText);
void AnhangWBK(FormBuildKontext& k, const QString& formIdText);
void AnhangEARechnungBE(FormBuildKontext& k, const QString& formIdText, const QString& instanceKey);
void AnhangUnterhaltAusland(FormBuildKontext& k, const QString& formIdText);
void AnhangKinder(FormBuildKontext& k, const QString& formIdText);

}  // namespace modFormulare

namespace modFormulare {

// The appendix of E1 and L1 as their builds write it, each section only under its condition:
// the title, the insurance section (one of KZ455, KZ456, KZ450 not 0), the Werbungskosten
// the employer did not consider (KZ279 not 0), the increased Werbungskosten (KZ277 not 0), the
// occupational groups (more than two flat rates; followed by three line breaks) and the
// extraordinary burdens (KZ472 not 0).
void AnhangTitel(long formId, const QString& titel);
void AnhangVersicherungenWennNoetig(FormBuildKontext& k, long formId);
void AnhangWerbungskostenWennNoetig(FormBuildKontext& k, long formId);
void AnhangWBKWennNoetig(FormBuildKontext& k, long formId);
void AnhangBerufsgruppenWennNoetig(FormBuildKontext& k, long formId);
void AnhangAussergBelastungenWennNoetig(FormBuildKontext& k, long formId);

}  // namespace modFormulare
