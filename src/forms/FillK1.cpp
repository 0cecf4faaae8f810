// The corporate income tax return K1 (form 47).

#include "Dates.h"
#include "FillHelpers.h"
#include "FillRoutines.h"
#include "SteuernummerEingabe.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace modFormulare {

namespace {

using namespace formzeilen;

// The form id of the corporate return; Schreibe writes every row of the table to it.
constexpr long kK1 = 47;

// Day, month and year of a date as "05", "03", "2001".
QString Tag(const vb::Variant& v)
{
    // The rows call Tag, Monat and Jahr only under vb::IsDate, so CDate always gets a date. A day
    // of 5 gives "05".
    return QStringLiteral("%1").arg(vb::Day(vb::CDate(v).doubleValue()), 2, 10, QLatin1Char('0'));
}
QString Monat(const vb::Variant& v)
{
    return QStringLiteral("%1").arg(vb::Month(vb::CDate(v).doubleValue()), 2, 10, QLatin1Char('0'));
}
QString Jahr(const vb::Variant& v)
{
    // The year is padded to four digits, so 2001 stays "2001".
    return QStringLiteral("%1").arg(vb::Year(vb::CDate(v).doubleValue()), 4, 10, QLatin1Char('0'));
}

// Twelve months is the normal period of assessment: only another one is shown.
bool ZwoelfMonate(const vb::Variant& v)
{
    // Empty or non-numeric input gives false, so the period row is still written. "12" gives true
    // and suppresses it, while "6" is written.
    return !vb::IsEmptyText(v) && vb::IsNumeric(v) && vb::CDbl(v) == 12;
}

// "name; Tel: telephone" and "street, place", each part left out when it is empty.
QString NameTelefon(const QString& name, const QString& telefon)
{
    // Both empty gives "" from the first test. Only a name gives that name, and only a telephone
    // gives "Tel: 123".
    if (telefon.isEmpty())
        return name;
    if (name.isEmpty())
        return QStringLiteral("Tel: ") + telefon;
    return name + QStringLiteral("; Tel: ") + telefon;
}
QString StrasseOrt(const QString& strasse, const QString& ort)
{
    // Both empty returns the empty street. A lone street or place is returned without a separator.
    if (ort.isEmpty())
        return strasse;
    if (strasse.isEmpty())
        return ort;
    return strasse + QStringLiteral(", ") + ort;
}
QString VertreterName(Kontext& k)
{
    // For an adviser the name and telephone come from k.Stb; otherwise from the form's own
    // representative fields.
    return k.IstStb ? NameTelefon(k.Stb.StbName, k.Stb.StbTelefon) : NameTelefon(Text(k.f.K1SVName), Text(k.f.K1SVTelNr));
}
QString VertreterOrt(Kontext& k)
{
    // Same choice between adviser and representative as VertreterName, for street and place.
    return k.IstStb ? StrasseOrt(k.Stb.StbStrasse, k.Stb.StbPlzOrt) : StrasseOrt(Text(k.f.K1SVStrNr), Text(k.f.K1SVPLZOrt));
}

QString Anschrift(Kontext& k)
{
    const QString strasse = Text(k.f.K1StrNr);
    // ", street" is appended only when a street is entered. Example: "1234 Ort, Weg 1", or "1234
    // Ort" with no street.
    return Text(k.f.K1PLZ) + QLatin1Char(' ') + Text(k.f.K1Ort) + (strasse.isEmpty() ? QString() : QStringLiteral(", ")) +
           strasse;
}
QString GVName(Kontext& k)
{
    const QString titel = Text(k.f.K1GVTitel);
    // The title and its space appear only when a title is entered. Title "Dr.", first name "A",
    // name "B" give "Dr. A B". Without a title the result is "A B".
    return titel + (titel.isEmpty() ? QString() : QStringLiteral(" ")) + Text(k.f.K1GVVorname) + QLatin1Char(' ') +
           Text(k.f.K1GVName);
}
QString GVAnschrift(Kontext& k)
{
    // Built like Anschrift, from the GV address fields.
    const QString strasse = Text(k.f.K1GVStrNr);
    return Text(k.f.K1GVPLZ) + QLatin1Char(' ') + Text(k.f.K1GVOrt) + (strasse.isEmpty() ? QString() : QStringLiteral(", ")) +
           strasse;
}

// Amounts: 0 writes nothing, except in "K1KZ726" and "K1KZ827" (SetFormValue); the totals
// write their 0.
const Zeile kZeilen[] = {
    FZ_IF("FaKuerzel", QStringLiteral("FA ") + Text(k.f.K1FaAdresse).left(38), Text, !Text(k.f.K1FaAdresse).isEmpty()),
    FZ("FaAdresse", GetFAAdresse(Text(k.f.K1FaAdresse)), Text),
    FZ_FELD("SteuernummerSeite1", K1Steuernummer, Text),
    FZ_FELD("SteuernummerSeite2", K1Steuernummer, Text),
    FZ_FELD("SteuernummerSeite3", K1Steuernummer, Text),
    FZ_FELD("SteuernummerSeite4", K1Steuernummer, Text),
    FZ_FELD("SteuernummerSeite5", K1Steuernummer, Text),
    FZ_FELD("Referat", K1Referat, Text),
    FZ_FELD("Gesellschaft", K1Gesellschaft, Text),
    FZ_FELD("FBNr", K1FBNr, Text),
    FZ_X("K1GmbHGross", k.f.K1GmbHGross),
    FZ_X("K1GmbHSonstige", k.f.K1GmbHSonstige),
    FZ_FELD("Gegenstand", K1Gegenstand, Text),
    FZ("FaNr", GetFaNr(Text(k.f.K1FaAdresse)), Text),
    FZ("Steuernummer1", modPlausible::LiesSteuernummer(Text(k.f.K1Steuernummer)).teil1, Text),
    FZ("Steuernummer2", modPlausible::LiesSteuernummer(Text(k.f.K1Steuernummer)).teil2, Text),
    FZ("Anschrift", Anschrift(k), Text),
    FZ_FELD("TelNr", K1TelNr, Text),
    FZ_FELD("Sitz", K1Sitz, Text),
    FZ("GVName", GVName(k), Text),
    FZ("GVAnschrift", GVAnschrift(k), Text),
    FZ_FELD("GVTelNr", K1GVTelNr, Text),
    FZ_X("AbschlJa", k.f.K1AbschlJa),
    FZ_X("AbschlNein", !k.f.K1AbschlJa),
    FZ_IF("BilanzT", Tag(k.f.K1Bilstichtag), Text, vb::IsDate(k.f.K1Bilstichtag)),
    FZ_IF("BilanzM", Monat(k.f.K1Bilstichtag), Text, vb::IsDate(k.f.K1Bilstichtag)),
    FZ_IF("BilanzJ", Jahr(k.f.K1Bilstichtag), Text, vb::IsDate(k.f.K1Bilstichtag)),
    FZ_X("GRUTR", k.f.GRUTR),
    FZ_X("MINDBET", k.f.MINDBET),
    FZ_FELD("K1KZ9297", K1KZ9297, BetragOhneNull),
    FZ_FELD("K1KZ9303", K1KZ9303, BetragOhneNull),
    FZ_FELD("K1KZ726", K1KZ726, BetragOhneNull),
    FZ_FELD("K1KZ797", K1KZ797, Text),
    FZ_FELD("KZ794", KZ794, Text),
    FZ_FELD("KZ795", KZ795, Text),
    FZ_FELD("KZ796", KZ796, Text),
    FZ_X("ANTR66B", k.f.ANTR66B),
    FZ_IF("K1KZ805", k.f.K1KZ805, Text, k.f.ANTR66B),
    FZ_X("K1GruppenMG", k.f.K1GruppenMG),
    FZ_X("K1OptionInterSchachtel", k.f.K1OptionInterSchachtel),
    FZ_IF("K1ErmDauer", k.f.K1ErmDauer, Text, !ZwoelfMonate(k.f.K1ErmDauer)),
    FZ_X("K1Umgr", k.f.K1Umgr),
    FZ_FELD("K1BranchenKZ", K1BranchenKZ, Text),
    FZ_X("K1Mischbetrieb", k.f.K1Mischbetrieb),
    FZ_IF("K1LiquVonT", Tag(k.f.K1LiquVon), Text, vb::IsDate(k.f.K1LiquVon)),
    FZ_IF("K1LiquVonM", Monat(k.f.K1LiquVon), Text, vb::IsDate(k.f.K1LiquVon)),
    FZ_IF("K1LiquVonJ", Jahr(k.f.K1LiquVon), Text, vb::IsDate(k.f.K1LiquVon)),
    FZ_IF("K1LiquBisT", Tag(k.f.K1LiquBis), Text, vb::IsDate(k.f.K1LiquBis)),
    FZ_IF("K1LiquBisM", Monat(k.f.K1LiquBis), Text, vb::IsDate(k.f.K1LiquBis)),
    FZ_IF("K1LiquBisJ", Jahr(k.f.K1LiquBis), Text, vb::IsDate(k.f.K1LiquBis)),
    // The first series of amounts.
    FZ_FELD("K1KZ9310", K1KZ9310, BetragOhneNull),
    FZ_FELD("K1KZ9320", K1KZ9320, BetragOhneNull),
    FZ_FELD("K1KZ9330", K1KZ9330, BetragOhneNull),
    FZ_FELD("K1KZ9340", K1KZ9340, BetragOhneNull),
    FZ_FELD("K1KZ9350", K1KZ9350, BetragOhneNull),
    FZ_FELD("K1KZ9360", K1KZ9360, BetragOhneNull),
    FZ_FELD("K1KZ9370", K1KZ9370, BetragOhneNull),
    FZ_FELD("K1KZ9040", K1KZ9040, BetragOhneNull),
    FZ_FELD("K1KZ9060", K1KZ9060, BetragOhneNull),
    FZ_FELD("K1KZ9070", K1KZ9070, BetragOhneNull),
    FZ_FELD("K1KZ9080", K1KZ9080, BetragOhneNull),
    FZ_FELD("K1KZ9090", K1KZ9090, BetragOhneNull),
    FZ("K1ESumme", k.f.K1ESumme.Value(), Betrag),
    FZ_FELD("K1KZ9100", K1KZ9100, BetragOhneNull),
    FZ_FELD("K1KZ9110", K1KZ9110, BetragOhneNull),
    FZ_FELD("K1KZ9120", K1KZ9120, BetragOhneNull),
    FZ_FELD("K1KZ9130", K1KZ9130, BetragOhneNull),
    FZ_FELD("K1KZ9140", K1KZ9140, BetragOhneNull),
    FZ_FELD("K1KZ9150", K1KZ9150, BetragOhneNull),
    FZ_FELD("K1KZ9160", K1KZ9160, BetragOhneNull),
    FZ_FELD("K1KZ9170", K1KZ9170, BetragOhneNull),
    FZ_FELD("K1KZ9180", K1KZ9180, BetragOhneNull),
    FZ_FELD("K1KZ9190", K1KZ9190, BetragOhneNull),
    FZ_FELD("K1KZ9200", K1KZ9200, BetragOhneNull),
    FZ_FELD("K1KZ9210", K1KZ9210, BetragOhneNull),
    FZ_FELD("K1KZ9220", K1KZ9220, BetragOhneNull),
    FZ_FELD("K1KZ9230", K1KZ9230, BetragOhneNull),
    FZ("K1ASumme", k.f.K1ASumme.Value(), Betrag),
    FZ("K1GewinnVerlust", Variant2Double(k.f.K1ESumme.Value()) - Variant2Double(k.f.K1ASumme.Value()), Betrag),
    FZ_FELD("K1KZ9236", K1KZ9236, BetragOhneNull),
    FZ_FELD("K1KZ9238", K1KZ9238, BetragOhneNull),
    FZ_FELD("K1KZ9240", K1KZ9240, BetragOhneNull),
    FZ_FELD("K1KZ9250", K1KZ9250, BetragOhneNull),
    FZ_FELD("K1KZ9260", K1KZ9260, BetragOhneNull),
    FZ_FELD("K1KZ9270", K1KZ9270, BetragOhneNull),
    FZ_FELD("K1KZ9280", K1KZ9280, BetragOhneNull),
    FZ_FELD("K1KZ9282", K1KZ9282, BetragOhneNull),
    FZ_FELD("K1KZ9284", K1KZ9284, BetragOhneNull),
    FZ_FELD("K1KZ9286", K1KZ9286, BetragOhneNull),
    FZ_FELD("K1KZ9288", K1KZ9288, BetragOhneNull),
    FZ_FELD("K1KZ9292", K1KZ9292, BetragOhneNull),
    FZ_FELD("K1KZ9293", K1KZ9293, BetragOhneNull),
    FZ_FELD("K1KZ9294", K1KZ9294, BetragOhneNull),
    FZ_FELD("K1KZ9295", K1KZ9295, BetragOhneNull),
    FZ_FELD("K1KZ9296", K1KZ9296, BetragOhneNull),
    FZ_FELD("K1KZ9298", K1KZ9298, BetragOhneNull),
    FZ_FELD("K1KZ9302", K1KZ9302, BetragOhneNull),
    FZ_FELD("K1KZ9304", K1KZ9304, BetragOhneNull),
    FZ_FELD("K1KZ9306", K1KZ9306, BetragOhneNull),
    FZ("K1KZ704", k.f.K1KZ704.Value(), Betrag),
    FZ_FELD("K1KZ678", K1KZ678, BetragOhneNull),
    FZ_FELD("K1KZ777", K1KZ777, BetragOhneNull),
    FZ_FELD("K1KZ746", K1KZ746, BetragOhneNull),
    FZ_FELD("K1KZ658", K1KZ658, BetragOhneNull),
    FZ_FELD("K1KZ645", K1KZ645, BetragOhneNull),
    FZ_FELD("K1KZ670", K1KZ670, BetragOhneNull),
    FZ_FELD("K1KZ672", K1KZ672, BetragOhneNull),
    FZ_FELD("K1KZ673", K1KZ673, BetragOhneNull),
    FZ_FELD("K1KZ638", K1KZ638, BetragOhneNull),
    FZ_FELD("K1KZ639", K1KZ639, BetragOhneNull),
    FZ_FELD("K1Verlustanteile", K1Verlustanteile, BetragOhneNull),
    FZ_FELD("K1KZ615", K1KZ615, BetragOhneNull),
    FZ_FELD("K1Gewinnanteile", K1Gewinnanteile, BetragOhneNull),
    FZ_FELD("K1KZ616", K1KZ616, BetragOhneNull),
    FZ_FELD("K1KZ617", K1KZ617, BetragOhneNull),
    FZ_FELD("K1KZ684", K1KZ684, BetragOhneNull),
    FZ_FELD("K1KZ744", K1KZ744, BetragOhneNull),
    FZ_FELD("K1KZ685", K1KZ685, BetragOhneNull),
    FZ_FELD("K1KZ691", K1KZ691, BetragOhneNull),
    FZ_FELD("K1KZ692", K1KZ692, BetragOhneNull),
    FZ_FELD("K1KZ761", K1KZ761, BetragOhneNull),
    FZ_FELD("K1KZ656", K1KZ656, BetragOhneNull),
    FZ_FELD("K1KZ619", K1KZ619, BetragOhneNull),
    FZ_FELD("K1KZ624", K1KZ624, BetragOhneNull),
    FZ_FELD("K1KZ669", K1KZ669, BetragOhneNull),
    FZ_FELD("K1KZ668", K1KZ668, BetragOhneNull),
    FZ_FELD("K1KZ9307", K1KZ9307, BetragOhneNull),
    FZ_FELD("K1KZ9308", K1KZ9308, BetragOhneNull),
    FZ_X("K1KZ9308a", k.f.K1KZ9308a),
    FZ_X("K1KZ9308b", k.f.K1KZ9308b),
    FZ_X("K1KZ9308c", k.f.K1KZ9308c),
    FZ_FELD("K1KZ813", K1KZ813, BetragOhneNull),
    FZ_FELD("K1KZ814", K1KZ814, BetragOhneNull),
    FZ_FELD("K1KZ815", K1KZ815, BetragOhneNull),
    FZ_X("K1OptionBehandlung7Abs3", k.f.K1OptionBehandlung7Abs3),
    FZ_FELD("K1KZ824", K1KZ824, BetragOhneNull),
    FZ_FELD("K1KZ9281", K1KZ9281, Text),
    FZ("K1SVName", VertreterName(k), Text),
    FZ("K1SVPLZOrt", VertreterOrt(k), Text),
    FZ_FELD("DatumUnterschrift", K1DatumUnterschrift, Text),
    // The second series of amounts.
    FZ_FELD("K1KZ9313", K1KZ9313, BetragOhneNull),
    FZ_FELD("K1KZ9314", K1KZ9314, BetragOhneNull),
    FZ_FELD("K1KZ827", K1KZ827, BetragOhneNull),
    FZ_FELD("K1KZ835", K1KZ835, BetragOhneNull),
    FZ_FELD("K1KZ836", K1KZ836, BetragOhneNull),
    FZ_FELD("K1KZ840", K1KZ840, BetragOhneNull),
    FZ_FELD("K1KZ841", K1KZ841, BetragOhneNull),
    FZ_FELD("KZ851", KZ851, BetragOhneNull),
    FZ_FELD("KZ852", KZ852, BetragOhneNull),
    FZ_FELD("K1KZ600", K1KZ600, BetragOhneNull),
    FZ_FELD("KZ849", KZ849, BetragOhneNull),
    FZ_FELD("KZ850", KZ850, BetragOhneNull),
    FZ_FELD("K1KZ557", K1KZ557, BetragOhneNull),
    FZ_FELD("K1KZ558", K1KZ558, BetragOhneNull),
    FZ_FELD("K1KZ9248", K1KZ9248, BetragOhneNull),
    FZ_FELD("K1KZ9243", K1KZ9243, BetragOhneNull),
    FZ_FELD("K1KZ9244", K1KZ9244, BetragOhneNull),
    FZ_FELD("K1KZ9245", K1KZ9245, BetragOhneNull),
    FZ_FELD("K1KZ9246", K1KZ9246, BetragOhneNull),
    FZ_FELD("K1KZ9247", K1KZ9247, BetragOhneNull),
    FZ_FELD("K1KZ9223", K1KZ9223, BetragOhneNull),
    FZ_FELD("K1KZ9224", K1KZ9224, BetragOhneNull),
    FZ_FELD("K1KZ933", K1KZ933, BetragOhneNull),
};

}  // namespace

// A single form without an instance key: each row reads k.f directly.
void FillK1(FormBuildKontext& k)
{
    Schreibe(k, kK1, kZeilen);
}

}  // namespace modFormulare
