// The participation lines for annex E11: the partnerships first, then the co-owned rented
// properties, each in the order of its instances.

#include "FormSektionen.h"
#include "clsE11Items.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace formsektionen {

using namespace formzeilen;

namespace {
// Reads the instance of feld under the given key and turns it into text.
QString Von(const WWCol& feld, const QString& key)
{
    return Text(At(feld, key));
}
}  // namespace

void SammleE11Zeilen(Kontext& k, clsE11Items& liste)
{
    using F = clsE11Items;
    // Partnerships are enumerated by the mask keys of their name field, and every other
    // partnership field is read with the same key.
    const clsKeys beteiligungen = k.f.BetEinkGeName.GetMaskKeys();
    for (const QString& key : beteiligungen.Items()) {
        QString name, adresse;
        // The combined name text of the instance fills both the name column and the address
        // column.
        modFormulare::SplitAtComma(Von(k.f.BetEinkGeName, key), name, adresse);
        const vb::Variant art = At(k.f.BetEKArt, key);
        const bool lf = IstText(art, "Beteiligungseinkünfte Land-/Forstwirtschaft");
        const bool sa = IstText(art, "Beteiligungseinkünfte Freiberufler");
        const bool gw = IstText(art, "Beteiligungseinkünfte Gewerbebetrieb");
        // Participations of any other type, or of none, are skipped, so only these three kinds
        // reach the list.
        if (!lf && !sa && !gw)
            continue;
        // The one income amount goes into the column of the matched type, and the other two
        // columns stay "".
        const QString einkuenfte = Von(k.f.BetEinkGe, key);
        F::Zeile z;
        z[F::BezPersGes] = name;
        z[F::AnschriftPersGes] = adresse;
        z[F::FaPersGes] = Von(k.f.BetEinkGeFA, key);
        z[F::StNrPersGes] = Von(k.f.BetEinkGeStNr, key);
        // The column gets "X" only when the tick reads as the text "1"; anything else leaves it
        // empty.
        z[F::BetBV] = IstTextEins(At(k.f.BetEKBV, key)) ? QStringLiteral("X") : QString();
        z[F::EinkLF] = lf ? einkuenfte : QString();
        z[F::EinkSA] = sa ? einkuenfte : QString();
        z[F::EinkGew] = gw ? einkuenfte : QString();
        z[F::KZ342] = Von(k.f.BetEKKZ342, key);
        z[F::KZ346] = Von(k.f.BetEKKZ346, key);
        z[F::KZ365] = Von(k.f.BetEKKZ365, key);
        z[F::KAPVM_B] = Von(k.f.KAPVM_B, key);
        z[F::GRUND_B] = Von(k.f.GRUND_B, key);
        z[F::BetEinkSaldo] = Von(k.f.BetEinkSaldo, key);
        z[F::KZ930_B] = Von(k.f.KZ930_B, key);
        z[F::QEST_B] = Von(k.f.QEST_B, key);
        z[F::EUQEST_B] = Von(k.f.EUQEST_B, key);
        liste.AddLine(z);
    }
    // Co-owned properties come after all partnerships and are not filtered by type; their income
    // fills EinkVV, and IMMO_B stands where partnerships have KAPVM_B and GRUND_B.
    const clsKeys miteigentum = k.f.EinkVvMitAdr.GetMaskKeys();
    for (const QString& key : miteigentum.Items()) {
        QString name, adresse;
        modFormulare::SplitAtComma(Von(k.f.EinkVvMitAdr, key), name, adresse);
        F::Zeile z;
        z[F::BezPersGes] = name;
        z[F::AnschriftPersGes] = adresse;
        z[F::FaPersGes] = Von(k.f.EinkVvMitFA, key);
        z[F::StNrPersGes] = Von(k.f.EinkVvMitStNr, key);
        z[F::BetBV] = IstTextEins(At(k.f.BetBVVv, key)) ? QStringLiteral("X") : QString();
        z[F::EinkVV] = Von(k.f.EinkVvMit, key);
        z[F::KZ342] = Von(k.f.KZ342Vv, key);
        z[F::KZ346] = Von(k.f.KZ346Vv, key);
        z[F::KZ365] = Von(k.f.KZ365Vv, key);
        z[F::IMMO_B] = Von(k.f.IMMO_B, key);
        // KZ930_B, QEST_B and EUQEST_B are the same instance fields read for partnerships, here
        // under the property's key, so both loops share them.
        z[F::KZ930_B] = Von(k.f.KZ930_B, key);
        z[F::QEST_B] = Von(k.f.QEST_B, key);
        z[F::EUQEST_B] = Von(k.f.EUQEST_B, key);
        liste.AddLine(z);
    }
}

}  // namespace formsektionen
