#pragma once
// The check routines of the masks. Each reads the open client's input, tests its rules in their
// order and appends a message per rule that holds to modDaten::Fehlerliste, under the key of the
// tree node the message belongs to. A routine of a repeatable mask checks one instance, given by
// its suffix ("|2"). The check driver decides which routine runs when (CheckSteps.cpp).

#include <QString>

class clsBerechnung;

namespace modPlausible {

// Tax numbers of the corporate and partnership returns, spread expenses, land in the balance
// sheet, foreign pay, double-taxation income, real-estate tax, countries of foreign pay.
void Check_K1AmtlAng();
void Check_PersGFA();
void Check_E6BetLF(const QString& suffix);
void Check_E6BetSE(const QString& suffix);
void Check_E6BetGB(const QString& suffix);
void Check_E6EVVb(const QString& suffix);
void Check_VermAufw(const QString& suffix);
void Check_K1BilPos();
void Check_BilPost(const QString& suffix);
void Check_LohnGehaltPe();
void Check_UnbStpfl();
void Check_DBAEK();
void Check_EKprivGStV();
void Check_Arbeitsgeber_2();

// Personal data, official data, the partner and the shares in partnerships.
void Check_PersDaten();
void Check_AmtlicheAnga();
void Check_EhePartner();
void Check_BeteiligungL(const QString& suffix);
void Check_BeteiligungF(const QString& suffix);

// One child.
void Check_Kind(const QString& suffix);

// The sole-earner, single-parent and pensioner credits and the multi-child supplement.
void Check_AlleinVerdie_2(const clsBerechnung& lauf);
void Check_AlleinVerdie();

// Income kinds, capital-income options, flat-rate minimum profits.
void Check_Einkuenfte();
void Check_LandForst();
void Check_Freiberuf();
void Check_Gewerbebetri();
void Check_KapKESt();
void Check_GewPausch(const QString& suffix);

// Depreciation of business assets and the disaster premium.
void Check_LFAbschreib(const QString& suffix);
void Check_SAAbschreib(const QString& suffix);
void Check_BEAbschreib(const QString& suffix);
void Check_KSPMaske(const QString& suffix);

// Profit allowance.
void Check_StMwRe(const QString& suffix);
void Check_E1cSonst(const QString& suffix);

// Employment, commuting, cross-border pay.
void Check_Arbeitsgeber(const QString& suffix);
void Check_Pendlerpausc(const QString& suffix);
void Check_PendlerE17(const QString& suffix);
void Check_GrenzGCHFL(const QString& suffix);
void Check_GrenzGD(const QString& suffix);

// Income-related expenses.
void Check_GWAbschreib(const QString& suffix);
void Check_Abschreibung(const QString& suffix);
void Check_Arbeitszimme();
void Check_Kilometergel();
void Check_Art(const QString& suffix);
void Check_Art_2();

// Capital income and extraordinary burdens.
void Check_KapitalEK();
void Check_EigenerBehin();
void Check_EheBehinderu();
void Check_KindBehinder(const QString& suffix);
void Check_SonstigeEK();
void Check_AussergBelas();

// Shares, co-ownership and the VAT masks.
void Check_BeteiligungG(const QString& suffix);
void Check_Miteigentum(const QString& suffix);
void Check_U1();
void Check_UAmtAng();
void Check_U30Ber();
void Check_URegelbest();
void Check_VStBer();

// Rules across masks, on the check's engine run.
void Check_MaskenUebergreifend(const clsBerechnung& lauf);

}  // namespace modPlausible
