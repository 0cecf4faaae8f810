// E1: the capital-income part (written into E1kv, form 13), the questions, the gift of capital
// assets, rental income, the income totals and the further codes up to "KZ746".

#include "FormSektionen.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace formsektionen {

using namespace formzeilen;
using vb::Variant;

namespace {

// E1 receives the rows of kFragenUndEinkuenfte.
constexpr long kE1 = 7;
// E1kv, form 13, receives the capital rows of kKapital.
constexpr long kE1kv = 13;

// "KZ757" is written also as 0 once one of the codes it completes holds an amount.
bool KZ757OhneNull(Kontext& k)
{
    // True only when all four codes convert to 0. Then the first KZ757 row (BetragOhneNull)
    // applies; otherwise the second (Betrag) applies. The two conditions are opposites, so for any
    // input exactly one KZ757 row writes.
    return modFormulare::Variant2Double(k.f.KZ754) == 0 && modFormulare::Variant2Double(k.f.KZ783) == 0
           && modFormulare::Variant2Double(k.f.KZ781) == 0 && modFormulare::Variant2Double(k.f.KZ785) == 0;
}

double Vermietung(Kontext& k)
{
    // Example: KZ9955 sums 10000, KZ9460 500, VermWKSumme 3000 and KZ9030E1b 1500, which gives
    // 10000 + 500 − 3000 − 1500 = 6000 for "EinkuenfteVVa".
    return k.f.KZ9955.NumericMaskSum() + k.f.KZ9460.NumericMaskSum() - k.f.VermWKSumme.NumericMaskSum()
           - k.f.KZ9030E1b.NumericMaskSum();
}

bool EineInstanzMitWert(const WWCol& feld)
{
    // False when the field has no instances or none holds a value; it returns at the first
    // instance that does.
    const clsKeys keys = feld.GetMaskKeys();
    for (const QString& key : keys.Items()) {
        // Stored gives null for an instance with nothing stored, so the pointer is tested before
        // it is dereferenced.
        if (feld.Stored(key) && HatWert(*feld.Stored(key)))
            return true;
    }
    return false;
}

// The income total before the profit allowances: the allowances are stored as negative amounts
// and read here after KZ310, KZ320 and KZ330 have set them, before the "GW" profit of the
// closing boxes clears its own.
double EinkuenfteGesamt(Kontext& k)
{
    // Subtracting the negative allowances adds them back. Example: GesamtbEink 40000 and
    // GewinnFBGW −2000, with the other two 0, give 40000 + 2000 = 42000.
    return k.b.GesamtbEink - k.b.GewinnFBGW - k.b.GewinnFBLF - k.b.GewinnFBSE;
}

// Capital-income rows, written to E1kv. The codes KZ758 and KZ759 use Betrag, so an entered 0 is
// printed; the rest skip 0.
const Zeile kKapital[] = {
    FZ_FELD("KZ367", EinkKvPflKESt, BetragOhneNull),
    FZ_FELD("KZ361", EinkKvPflOKESt, BetragOhneNull),
    FZ_FELD("KZ365", KEStAnrechenb, BetragOhneNull),
    FZ_FELD("KZ366", EinkKvEndbVoll, BetragOhneNull),
    FZ_FELD("KZ369", EinkKvEndbHalb, BetragOhneNull),
    FZ_FELD("KZ364", EinkKvEndbKESt, BetragOhneNull),
    FZ_FELD("KZ773", EinkKvEndbVollQuellen, BetragOhneNull),
    FZ_FELD("KZ774", EinkKvEndbHalbQuellen, BetragOhneNull),
    FZ_FELD("KZ754", KZ754, BetragOhneNull),
    FZ_FELD("KZ755", KZ755, BetragOhneNull),
    FZ_FELD("KZ756", KZ756, BetragOhneNull),
    FZ_IF("KZ757", k.f.KZ757.Value(), BetragOhneNull, KZ757OhneNull(k)),
    FZ_IF("KZ757", k.f.KZ757.Value(), Betrag, !KZ757OhneNull(k)),
    FZ_FELD("KZ758", KZ758, Betrag),
    FZ_FELD("KZ759", KZ759, Betrag),
    FZ_FELD("KZ760", KZ760, BetragOhneNull),
    FZ_FELD("KZ799", KZ799, BetragOhneNull),
};

// "PartnerAVABNein" is ticked only with a partner (Eheg) who lacks AVABEheg, so without a partner
// neither box is ticked, while exactly one of the two FB boxes always is. The months appear only
// with FBStPfl, and KZ805 and KZ806 only with their ticks. Each relationship box groups several
// GeschenkVerw texts, and a text not listed ticks none. KZ916 uses Betrag, so once a commuter
// value is entered a sum of 0 is printed too.
const Zeile kFragenUndEinkuenfte[] = {
    FZ_FELD("KZ800", KZ800, BetragOhneNull),
    FZ_FELD("KZ801", KZ801, BetragOhneNull),
    FZ_FELD("KZ802", KZ802, BetragOhneNull),
    FZ_FELD("KZ803", KZ803, BetragOhneNull),
    FZ_FELD("KZ804", KZ804, BetragOhneNull),
    FZ_X("PartnerAVABJa", k.f.AVABEheg),
    FZ_X("PartnerAVABNein", k.f.Eheg && !k.f.AVABEheg),
    FZ_X("AntragstellerFBJa", k.f.FBStPfl),
    FZ_IF("AntragstellerFBJaMonate", k.f.FBStPflMonate, Text, k.f.FBStPfl),
    FZ_X("AntragstellerFBNein", !k.f.FBStPfl),
    FZ_FELD("Schenkungssteuerbefreiung", Geschenk, Betrag),
    FZ_FELD("GeschenkteKapitalanlage", EinkKvGeschenkKESt, Betrag),
    FZ_X("VerwandtschaftsverhEhegatte", IstText(k.f.GeschenkVerw, "Ehegatte")),
    FZ_X("VerwandtschaftsverhKinder", IstText(k.f.GeschenkVerw, "Kind") || IstText(k.f.GeschenkVerw, "Adoptivkind")
                                          || IstText(k.f.GeschenkVerw, "Stiefkind")),
    FZ_X("VerwandtschaftsverhEnkelkinder", IstText(k.f.GeschenkVerw, "Enkelkind")),
    FZ_X("VerwandtschaftsverhEltern", IstText(k.f.GeschenkVerw, "Eltern") || IstText(k.f.GeschenkVerw, "Großeltern")
                                          || IstText(k.f.GeschenkVerw, "Stiefeltern")
                                          || IstText(k.f.GeschenkVerw, "Geschwister")),
    FZ_X("VerwandtschaftsverhSchwiegerkinder", IstText(k.f.GeschenkVerw, "Schwiegerkinder")
                                                   || IstText(k.f.GeschenkVerw, "Schwiegereltern")
                                                   || IstText(k.f.GeschenkVerw, "Neffe/Nichte")),
    FZ_X("Verwandtschaftsverhalleuebrigen", IstText(k.f.GeschenkVerw, "nicht näher verwandt")),
    FZ("EinkuenfteVVa", Vermietung(k), BetragOhneNull),
    FZ("EinkuenfteVVb", k.f.EinkVvMit_NotBV_NumericMaskSum(), BetragOhneNull),
    FZ_FELD("KZ378", ZZ7Einkvvvert3j, BetragOhneNull),
    FZ_FELD("KZ376", ZZ9EinkVvVert3JVorj, BetragOhneNull),
    FZ_FELD("KZ373", EinkVvSonst, BetragOhneNull),
    FZ("KZ370", k.b.KZ370(), BetragOhneNull),
    FZ_FELD("KZ551", KZ551, BetragOhneNull),
    FZ_FELD("KZ580", KZ580, BetragOhneNull),
    FZ_FELD("KZ583", KZ583, BetragOhneNull),
    FZ_FELD("KZ553", KZ553, BetragOhneNull),
    FZ_FELD("KZ582", KZ582, BetragOhneNull),
    FZ_FELD("KZ585", KZ585, BetragOhneNull),
    FZ_FELD("KZ552", KZ552, BetragOhneNull),
    FZ_FELD("KZ581", KZ581, BetragOhneNull),
    FZ_FELD("KZ584", KZ584, BetragOhneNull),
    FZ_FELD("KZ557", KZ557, BetragOhneNull),
    FZ_FELD("KZ558", KZ558, BetragOhneNull),
    FZ_FELD("SteuernummerSeite4", StNr, Text),
    FZ_FELD("KZ409", EinkSeKZ409, BetragOhneNull),
    FZ_FELD("KZ444", EinkSeKZ444, BetragOhneNull),
    FZ_FELD("KZ448", EinkSeKZ448, BetragOhneNull),
    FZ_FELD("KZ371", KZ371, BetragOhneNull),
    FZ_FELD("KZ372", KZ372, BetragOhneNull),
    FZ_FELD("KZ792", KZ792, BetragOhneNull),
    FZ_IF("KZ916", PendlerEuro(k), Betrag, PendlerEuroErfasst(k)),
    FZ("EinkuenfteGesamt", EinkuenfteGesamt(k), BetragOhneNull),
    FZ_FELD("KZ423", Tb37_38, Betrag),
    FZ("KZ395", k.b.KZ395(), BetragOhneNull),
    FZ("KZ396", k.b.KZ396(), BetragOhneNull),
    FZ_FELD("KZ386", TbBetrag, Betrag),
    FZ_FELD("KZ496", TbAusgleichsquote, Text),
    FZ_FELD("SchuldnachlassGewinnGrund", TbAufGrundText, Text),
    FZ_FELD("EinkuenftebesondersbesteuertHoehe", TbEinkBesond, Betrag),
    FZ_FELD("Einkuenftebesondersbesteuert", TbEinkBesondArt, Text),
    FZ_FELD("KZ794", KZ794, BetragOhneNull),
    FZ_FELD("KZ795", KZ795, BetragOhneNull),
    FZ_FELD("KZ796", KZ796, Text),
    FZ_X("ANTR66B", k.f.Check805),
    FZ_IF("KZ805", k.f.KZ805, Text, k.f.Check805),
    FZ_X("ANTR3122", k.f.Check806),
    FZ_IF("KZ806", k.f.KZ806, Text, k.f.Check806),
    FZ_FELD("KZ309", KZ309, Text),
    FZ_FELD("SonstigeSteuern", KZ375Art, Text),
    FZ_FELD("KZ375", TbErbSt, Betrag),
    FZ_FELD("KZ786", KZ786, Betrag),
    FZ_FELD("KZ787", KZ787, Betrag),
    FZ_FELD("KZ746", KZ746, Betrag),
};

}  // namespace

// Decides on the instance fields KZ916 and E17KZ916, while the amount written comes from their
// separate sum fields in PendlerEuro.
bool PendlerEuroErfasst(Kontext& k)
{
    return EineInstanzMitWert(k.f.KZ916) || EineInstanzMitWert(k.f.E17KZ916);
}

double PendlerEuro(Kontext& k)
{
    // Example: KZ916Summe 120 and E17KZ916Summe 80 give 200.
    return k.f.KZ916Summe.NumericMaskSum() + k.f.E17KZ916Summe.NumericMaskSum();
}

void E1Kapital(Kontext& k)
{
    // Each table goes to its own form in its own pass, the capital rows first.
    Schreibe(k, kE1kv, kKapital);
    Schreibe(k, kE1, kFragenUndEinkuenfte);
}

}  // namespace formsektionen
