/*
 * Builds the U30 VAT advance return as the portal's XML tree from boxes set one at a time. The
 * constructor makes one Kasten per code of the U30Kennzahlen table in kaesten_, and each setter
 * parses and limits its text, through PruefeKZWert or in KZ's own branch, before storing text and
 * amount there. ZRVON_set sets zeitraumAb200707_, which Gilt uses to decide the box of a rate pair
 * that counts. The Gets of KZ000, KZ067, KZ070 and KZ090 are computed from the stored amounts and
 * dropped negatives on every read. check reads whatever has been set, so it belongs after the
 * setters; it records the limits and balances, may rewrite KZ001, and turns the flags into
 * messages, while Dokument lays the boxes out by section and place.
 */
#include "clsU30XML.h"

#include "Conversion.h"
#include "Rounding.h"
#include "U30Kennzahlen.h"
#include "Zeitraumpruefung.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

using xmlexport::U30Kennzahl;

namespace {

// The limit of an amount in either sign; anything past it sets ErrKZtoobig or ErrKZtoosmall and is
// logged with the text as entered.
constexpr double kMax = 9999999999999.99;
// Ends each message of BuildMsgLists whose row has crlf set.
const QString kCrLf = QStringLiteral("\r\n");

// The notes on a negative amount dropped from its box, behind the box's code. The portal's sums
// add positive amounts only: the notes say what the file holds, not that the amount went into
// KZ000 or KZ070, where it would break the balance of page 1.
QString Hinweis(const QString& n)
{
    // Each note is this common clause plus an ending picked by the code from the box's table row;
    // N4 and N6 add the sentence on KZ090 as well.
    const QString anfang = QStringLiteral(
        " ist negativ. Da FinanzOnline für diese Kennzahl keine negativen Werte akzeptiert, wird in der FinanzOnline "
        "Datei diese Kennzahl ausgelassen");
    const QString steuer = QStringLiteral(" Der Steuerbetrag dieser Bemessungsgrundlage wird in KZ090 berücksichtigt.");
    if (n == QLatin1String("N1"))
        return anfang + QStringLiteral(" ohne dass diese anderwertig berücksichtigt wird.");
    if (n == QLatin1String("N2"))
        return anfang + QStringLiteral("; der Betrag ist in KZ070 nicht enthalten.");
    if (n == QLatin1String("N3"))
        return anfang + QStringLiteral("; der Betrag ist in KZ000 nicht enthalten.");
    if (n == QLatin1String("N4"))
        return anfang + QStringLiteral("; der Betrag ist in KZ000 nicht enthalten.") + steuer;
    if (n == QLatin1String("N5"))
        return anfang + QStringLiteral(" und der Betrag in KZ090 einbezogen.");
    if (n == QLatin1String("N6"))
        return anfang + QStringLiteral("; der Betrag ist in KZ070 nicht enthalten.") + steuer;
    // Any code other than N1 to N6 falls through to the KZ067 ending.
    return anfang + QStringLiteral(" und der Betrag in KZ067 einbezogen.");
}

// Only the Variant's type is tested, not its text.
bool IstLeer(const vb::Variant& v)
{
    return v.type() == vb::VarType::Empty;
}

// The sums of check, over the codes given.
const QStringList kSteuerfrei{QStringLiteral("KZ011"), QStringLiteral("KZ012"), QStringLiteral("KZ015"),
                              QStringLiteral("KZ016"), QStringLiteral("KZ017"), QStringLiteral("KZ018"),
                              QStringLiteral("KZ019"), QStringLiteral("KZ020")};
// Bases of page 1 compared on the entered amounts; kBemessungExportiert lists more codes, and in
// both lists Gilt turns a box outside the period into 0.
const QStringList kBemessungEingegeben{QStringLiteral("KZ029"), QStringLiteral("KZ022"), QStringLiteral("KZ025"),
                                       QStringLiteral("KZ037"), QStringLiteral("KZ035"), QStringLiteral("KZ052"),
                                       QStringLiteral("KZ038")};
const QStringList kBemessungExportiert{
    QStringLiteral("KZ022"), QStringLiteral("KZ023"), QStringLiteral("KZ025"), QStringLiteral("KZ026"),
    QStringLiteral("KZ029"), QStringLiteral("KZ030"), QStringLiteral("KZ037"), QStringLiteral("KZ035"),
    QStringLiteral("KZ036"), QStringLiteral("KZ038"), QStringLiteral("KZ042"), QStringLiteral("KZ043"),
    QStringLiteral("KZ046"), QStringLiteral("KZ050"), QStringLiteral("KZ052"), QStringLiteral("KZ053")};
// The boxes whose sum must equal KZ070 less KZ071, once as entered and once as exported.
const QStringList kInnergemeinschaftlich{QStringLiteral("KZ073"), QStringLiteral("KZ072"), QStringLiteral("KZ088"),
                                         QStringLiteral("KZ075")};

// A value in fixed point with four decimals, ties to even, as the balance of page 1 is compared.
std::int64_t Festkomma(double x)
{
    // nearbyint uses the current rounding mode, ties to even by default, so a product of exactly
    // 2.5 gives 2 and 3.5 gives 4; the cast then only drops a fraction already gone.
    return static_cast<std::int64_t>(std::nearbyint(x * 10000.0));
}

}  // namespace

clsU30XML::clsU30XML()
{
    // Readers use kaesten_.value, which gives a default Kasten for a code outside the table
    // without inserting it.
    for (const U30Kennzahl& k : xmlexport::U30Kennzahlen())
        kaesten_.insert(k.kz, Kasten{});
}

double clsU30XML::RoundTo(double value, int places)
{
    // All rounding here goes through modMaske::Runden, so the Gets, the limits and check round
    // alike.
    return modMaske::Runden(value, places);
}

QString clsU30XML::FormatAmount(double value, bool keepZero)
{
    // keepZero goes to MakeBetragText unchanged: the Lets, KZ067, KZ090 and the corrected KZ001
    // pass false, KZ000, KZ070 and the Vorzeichen boxes true.
    return MakeBetragText(RoundTo(value, 3), keepZero);
}

void clsU30XML::Schreibfehler(const QString& grund)
{
    // The prefix names the writing step in the log line, whatever reason the base gives.
    SchreibfehlerInsLog(QStringLiteral("U30XML.log"), QStringLiteral("clsU30XML.WriteXML: ") + grund);
}

bool clsU30XML::Gilt(const QString& kz) const
{
    // A code not in the table and a box marked Immer always count; any other box counts only when
    // its period mark matches zeitraumAb200707_, so with ZRVON 2007-06 a box marked Ab200707 is
    // ignored and the box of the other period counts.
    const U30Kennzahl* k = xmlexport::FindeU30Kennzahl(kz);
    if (!k || k->zeitraum == U30Kennzahl::Zeitraum::Immer)
        return true;
    return (k->zeitraum == U30Kennzahl::Zeitraum::Ab200707) == zeitraumAb200707_;
}

// Returns whether the box takes a value. Empty text, unparsable text, an amount over the limit,
// zero, and a negative the table does not drop all give false and leave the box as it was; a
// positive gives true; a dropped negative gives true with value made Empty.
bool clsU30XML::PruefeKZWert(const QString& kz, vb::Variant& value, double& amount)
{
    // Zeroed first, so amount is 0 after empty or unparsable text; after a too-big amount it holds
    // that amount.
    amount = 0;
    if (vb::TextOf(value).isEmpty())
        return false;
    // An empty optional means the text is no number in the accepted format; the error, flag and
    // log line match those of KZ's own branch.
    const std::optional<double> gelesen = LiesBetrag(vb::TextOf(value));
    if (!gelesen) {
        ErrKZnotnum.AddKeyToList(kz);
        IsErr = true;
        AddLogLine(kz + QStringLiteral(" nicht numerisch!"));
        return false;
    }
    const double v = *gelesen;
    amount = v;
    // Only the upper limit is tested here, since a negative never reaches a text below: it is
    // either dropped or ignored.
    if (v > kMax) {
        ErrKZtoobig.AddKeyToList(kz);
        AddLogLine(kz + QStringLiteral(" zu groß: ") + vb::TextOf(value).trimmed());
        IsErr = true;
        return false;
    }
    if (v > 0)
        return true;
    // A zero leaves the box as it was, so entering 0 never replaces an earlier amount.
    if (v == 0)
        return false;
    const U30Kennzahl* k = xmlexport::FindeU30Kennzahl(kz);
    // A negative in a box the table does not mark negativWeg is ignored silently: no flag, no log
    // line, the box keeps its earlier text.
    if (!k || !k->negativWeg)
        return false;
    if (!k->hinweis.isEmpty())
        AddToMsgList(kz, kz + Hinweis(k->hinweis), 3);
    // Only boxes with a pot keep the magnitude: entering -250 stores 250 in negativ, which
    // Summe067 or Summe090 adds with the box's topfVorzeichen.
    if (!k->topf.isEmpty())
        kaesten_[kz].negativ = -v;
    // The Empty value makes LetBetrag write 0 as text, while the true return still lets it store
    // the negative amount in betrag, which keeps the box out of Summe000 and Summe070 and lets
    // check see a dropped KZ020.
    value = vb::Variant();
    return true;
}

void clsU30XML::LetBetrag(const QString& kz, Kasten& k, const vb::Variant& value, bool mitBetrag)
{
    // A copy, since PruefeKZWert may empty the value it is given.
    vb::Variant kopie = value;
    double a = 0;
    if (!PruefeKZWert(kz, kopie, a))
        return;
    k.text = FormatAmount(IstLeer(kopie) ? 0.0 : a, false);
    // Text boxes pass false, so their betrag stays 0 and they never enter the sums or the entered
    // checks.
    if (mitBetrag)
        k.betrag = a;
}

void clsU30XML::KZ(const QString& kz, const vb::Variant& value)
{
    // A code the table does not know is ignored without any message.
    const U30Kennzahl* k = xmlexport::FindeU30Kennzahl(kz);
    if (!k)
        return;
    Kasten& kasten = kaesten_[kz];
    switch (k->art) {
    case U30Kennzahl::Art::Betrag: LetBetrag(kz, kasten, value, true); return;
    case U30Kennzahl::Art::Text: LetBetrag(kz, kasten, value, false); return;
    // Summe and Vorzeichen boxes parse here, without PruefeKZWert's rules for zero and negatives.
    case U30Kennzahl::Art::Summe:
    case U30Kennzahl::Art::Vorzeichen: {
        if (vb::TextOf(value).isEmpty())
            return;
        const std::optional<double> gelesen = LiesBetrag(vb::TextOf(value));
        if (!gelesen) {
            ErrKZnotnum.AddKeyToList(kz);
            IsErr = true;
            AddLogLine(kz + QStringLiteral(" nicht numerisch!"));
            return;
        }
        const double v = *gelesen;
        if (v > kMax) {
            ErrKZtoobig.AddKeyToList(kz);
            AddLogLine(kz + QStringLiteral(" zu groß: ") + vb::TextOf(value).trimmed());
            IsErr = true;
            return;
        }
        // A Summe box keeps only its amount, zero and negatives included, and no text; the entered
        // checks read it through Eingegeben.
        if (k->art == U30Kennzahl::Art::Summe) {
            kasten.betrag = v;
            return;
        }
        // A Vorzeichen box may hold either sign, so only it is tested against the lower limit; its
        // betrag is never set, so Eingegeben sees 0 for it while Exportiert reads its text.
        if (v < -kMax) {
            ErrKZtoosmall.AddKeyToList(kz);
            AddLogLine(kz + QStringLiteral(" zu klein: ") + vb::TextOf(value).trimmed());
            IsErr = true;
            return;
        }
        kasten.text = FormatAmount(v, true);
        return;
    }
    }
}

void clsU30XML::ZusatzSatzProzent(const vb::Variant& value)
{
    // Kept outside kaesten_, so the loops over the table never see it; Summe090, Eingegeben and
    // check read its betrag directly.
    LetBetrag(QStringLiteral("ZusatzSatzProzent"), zusatzProzent_, value, true);
}

void clsU30XML::ZusatzSatzBG(const vb::Variant& value)
{
    LetBetrag(QStringLiteral("ZusatzSatzBG"), zusatzBG_, value, true);
}

void clsU30XML::VST(const QString& s)
{
    // Any refusal keeps the earlier Ziffer; only an empty text clears it. "1a" is taken, "a1" and
    // "12345" are refused.
    auto fehler = [this](const QString& zeile) {
        ErrKZ020Ziffer = true;
        IsErr = true;
        AddLogLine(zeile);
    };
    if (s.isEmpty()) {
        vst_.clear();
        return;
    }
    // Length is tested first, so a text that is too long is reported as such whatever its
    // characters.
    if (s.size() > 4)
        return fehler(QStringLiteral("VST string too long: ") + s);
    if (s[0] < QLatin1Char('0') || s[0] > QLatin1Char('9'))
        return fehler(QStringLiteral("VST => first character must be a digit: ") + s);
    for (qsizetype i = 1; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        // Letters are ASCII only, so an umlaut after the first digit is refused.
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            return fehler(QStringLiteral("VST => invalid character after first character: ") + s);
    }
    vst_ = s;
}

void clsU30XML::ZRVON_set(const QString& year, const QString& month)
{
    QString periode, zeile;
    switch (xmlexport::PruefeJahrMonat(QStringLiteral("ZRVON"), year, month, periode, zeile)) {
    case xmlexport::ZeitraumFehler::Jahr: ErrJahr = true; break;
    case xmlexport::ZeitraumFehler::Monat: ErrMonatInvalid = true; break;
    case xmlexport::ZeitraumFehler::Keiner:
        // The text comparison works on YYYY-MM, where 2007-06 < 2007-07 < 2008-01. On a failure
        // zrvon_ and zeitraumAb200707_ keep their earlier values.
        zrvon_ = periode;
        // The 16 % rate became 19 % in July 2007: the period decides which boxes count.
        zeitraumAb200707_ = zrvon_ >= QLatin1String("2007-07");
        return;
    }
    IsErr = true;
    AddLogLine(zeile);
}

void clsU30XML::ZRBIS_set(const QString& year, const QString& month)
{
    // Mirrors ZRVON_set but leaves zeitraumAb200707_ alone, so only the start of the period picks
    // the rate boxes.
    QString periode, zeile;
    switch (xmlexport::PruefeJahrMonat(QStringLiteral("ZRBIS"), year, month, periode, zeile)) {
    case xmlexport::ZeitraumFehler::Jahr: ErrJahr = true; break;
    case xmlexport::ZeitraumFehler::Monat: ErrMonatInvalid = true; break;
    case xmlexport::ZeitraumFehler::Keiner: zrbis_ = periode; return;
    }
    IsErr = true;
    AddLogLine(zeile);
}

double clsU30XML::Summe000() const
{
    // Adds each box whose row names KZ000 as its sum, weighted by summenVorzeichen, but only
    // positive amounts of boxes valid in the period; boxes of 1000 (+1) and 200 (-1) give 800.
    double s = 0;
    for (const U30Kennzahl& k : xmlexport::U30Kennzahlen()) {
        const double b = kaesten_.value(k.kz).betrag;
        if (k.summe == QLatin1String("KZ000") && b > 0 && Gilt(k.kz))
            s += k.summenVorzeichen * b;
    }
    return s;
}

double clsU30XML::Summe070(bool& eine) const
{
    // Every counted box adds with plus; eine tells KZ070 whether any positive box counted, so no
    // boxes give Empty rather than a zero text.
    double s = 0;
    eine = false;
    for (const U30Kennzahl& k : xmlexport::U30Kennzahlen()) {
        const double b = kaesten_.value(k.kz).betrag;
        if (k.summe == QLatin1String("KZ070") && b > 0 && Gilt(k.kz)) {
            s += b;
            eine = true;
        }
    }
    return s;
}

double clsU30XML::Summe067() const
{
    // Starts from a KZ067 set directly and adds the magnitudes of dropped negatives whose pot is
    // KZ067, signed by topfVorzeichen; every box of that pot counts, whatever the period.
    double x = GetKZAmount(kaesten_.value(QStringLiteral("KZ067")).text);
    for (const U30Kennzahl& k : xmlexport::U30Kennzahlen())
        if (k.topf == QLatin1String("KZ067"))
            x += k.topfVorzeichen * kaesten_.value(k.kz).negativ;
    return x;
}

double clsU30XML::Summe090() const
{
    // A dropped box with a rate adds satz × magnitude rounded to cents, one without adds its
    // magnitude: a dropped -1000 with satz 0.2 and sign +1 adds 200. A base of 500 at 7 percent
    // adds 35 more.
    double x = GetKZAmount(kaesten_.value(QStringLiteral("KZ090")).text);
    for (const U30Kennzahl& k : xmlexport::U30Kennzahlen()) {
        if (k.topf != QLatin1String("KZ090") || !Gilt(k.kz))
            continue;
        const double betrag = kaesten_.value(k.kz).negativ;
        x += k.topfVorzeichen * (k.satz > 0 ? RoundTo(k.satz * betrag, 2) : betrag);
    }
    // The tax of an additional rate, which the file has no box for.
    return x + RoundTo(zusatzBG_.betrag * zusatzProzent_.betrag / 100.0, 2);
}

vb::Variant clsU30XML::KZ070() const
{
    bool eine = false;
    const double s = Summe070(eine);
    return eine ? vb::Variant(FormatAmount(s, true)) : vb::Variant();
}

vb::Variant clsU30XML::KZ067() const
{
    // A sum of exactly 0 gives Empty, so KZ067 stays out of the file when nothing is in it.
    const double x = Summe067();
    const QString text = x == 0 ? QString() : FormatAmount(x, false);
    return text.isEmpty() ? vb::Variant() : vb::Variant(text);
}

vb::Variant clsU30XML::KZ090() const
{
    // As KZ067, on Summe090.
    const double x = Summe090();
    const QString text = x == 0 ? QString() : FormatAmount(x, false);
    return text.isEmpty() ? vb::Variant() : vb::Variant(text);
}

void clsU30XML::PruefeGrenzen()
{
    // Only records findings; the Gets still give the text of a sum past the limit. KZ000 is left
    // to its Get, which records itself once.
    bool eine = false;
    const std::pair<const char*, double> summen[] = {
        {"KZ067", Summe067()}, {"KZ070", Summe070(eine)}, {"KZ090", Summe090()}};
    for (const auto& [name, summe] : summen) {
        const QString kz = QString::fromLatin1(name);
        // As the file will hold it: to three decimals, then to cents.
        const double betrag = RoundTo(RoundTo(summe, 3), 2);
        if (betrag > kMax) {
            ErrKZtoobig.AddKeyToList(kz);
            AddLogLine(kz + QStringLiteral(" zu groß: ") + vb::NumberText(betrag));
            IsErr = true;
        } else if (betrag < -kMax) {
            ErrKZtoosmall.AddKeyToList(kz);
            AddLogLine(kz + QStringLiteral(" zu klein: ") + vb::NumberText(betrag));
            IsErr = true;
        }
    }
}

vb::Variant clsU30XML::Wert(const QString& kz) const
{
    if (kz == QLatin1String("KZ000"))
        return vb::Variant(FormatAmount(std::max(Summe000(), 0.0), true));
    if (kz == QLatin1String("KZ067"))
        return KZ067();
    if (kz == QLatin1String("KZ070"))
        return KZ070();
    if (kz == QLatin1String("KZ090"))
        return KZ090();
    // Any other code gives its stored text; an unknown code finds a default Kasten and so gives
    // Empty.
    const QString text = kaesten_.value(kz).text;
    return text.isEmpty() ? vb::Variant() : vb::Variant(text);
}

vb::Variant clsU30XML::KZ(const QString& kz)
{
    // Not const because the first read of a KZ000 over the limit records it; later reads, check's
    // many among them, add nothing.
    if (kz == QLatin1String("KZ000") && !kz000ZuGrossVermerkt_) {
        const double s = Summe000();
        if (s > kMax) {
            kz000ZuGrossVermerkt_ = true;
            ErrKZtoobig.AddKeyToList(kz);
            AddLogLine(QStringLiteral("KZ000 zu groß: ") + vb::NumberText(s));
            IsErr = true;
        }
    }
    return Wert(kz);
}

double clsU30XML::Eingegeben(const QString& kz) const
{
    // ZusatzSatzBG is the one name outside kaesten_ known here; any other code gives its betrag,
    // which stays 0 for Text and Vorzeichen boxes and for boxes outside the period.
    if (kz == QLatin1String("ZusatzSatzBG"))
        return zusatzBG_.betrag;
    return Gilt(kz) ? kaesten_.value(kz).betrag : 0.0;
}

double clsU30XML::Exportiert(const QString& kz)
{
    // Reads the amount back from the text the file would hold, so rounding, dropping and a
    // corrected KZ001 are already applied; going through KZ may record KZ000's limit error.
    return Gilt(kz) ? GetKZAmount(vb::TextOf(KZ(kz))) : 0.0;
}

bool clsU30XML::HatWert(const QString& kz)
{
    // Whether the Get gives any text, whatever its amount.
    return !IstLeer(KZ(kz));
}

// Order matters: the entered rules run before AdjustKZ001 rewrites KZ001's text, the exported
// rules after it. Flags are only ever set here, except ErrKZ020ZahlOhneZiffer at the end.
void clsU30XML::check()
{
    // std::function lets one helper sum either the entered or the exported amounts.
    auto summe = [](const QStringList& codes, const std::function<double(const QString&)>& betrag) {
        double s = 0;
        for (const QString& kz : codes)
            s += betrag(kz);
        return s;
    };
    auto eingegeben = [this](const QString& kz) { return Eingegeben(kz); };
    auto exportiert = [this](const QString& kz) { return Exportiert(kz); };
    // A rule that holds leaves its flag as it was, so an earlier finding stays.
    auto regel = [this](bool verletzt, bool& flag, const QString& logZeile) {
        if (!verletzt)
            return;
        IsErr = true;
        flag = true;
        AddLogLine(logZeile);
    };
    // Comparing in cents keeps float residue, as in 0.1 + 0.2, from failing a balance.
    const auto cents = [](double x) { return RoundTo(x, 2); };

    // 1: an additional rate goes into KZ090; the portal has no box for it.
    if (zusatzBG_.betrag != 0)
        ErrZusatzSatz = true;
    // The computed boxes keep to the limit of an amount, as every entered box does: the schema
    // would refuse the file only when it is written.
    PruefeGrenzen();
    // 2: a KZ020 the Let dropped takes its Ziffer with it.
    if (kaesten_.value(QStringLiteral("KZ020")).betrag < 0)
        vst_.clear();
    // 3
    regel(HatWert(QStringLiteral("KZ020")) && vst_.isEmpty(), ErrKZ020ZahlOhneZiffer,
          QStringLiteral("Ziffer zu KZ020 darf nicht leer sein wenn KZ020 > 0 ist"));
    // 4, 5: the sums as the user entered them.
    const double e = summe(kSteuerfrei, eingegeben);
    // KZ000 1000, KZ001 0, KZ021 0, exempt 200 and bases 800 give 0 and pass; bases of 799.99
    // leave 0.01 and set ErrCheckSumUms. The additional base counts among the bases.
    regel(cents(Eingegeben(QStringLiteral("KZ000")) + Eingegeben(QStringLiteral("KZ001")) - Eingegeben(QStringLiteral("KZ021"))
                - e - (summe(kBemessungEingegeben, eingegeben) + zusatzBG_.betrag))
              != 0,
          ErrCheckSumUms, QStringLiteral("Cecksumme Seite 1 falsch."));
    // Both sides are rounded to cents before they are compared.
    regel(cents(Eingegeben(QStringLiteral("KZ070")) - Eingegeben(QStringLiteral("KZ071")))
              != cents(summe(kInnergemeinschaftlich, eingegeben)),
          ErrCheckSumIE, QStringLiteral("Cecksumme Seite 1 falsch."));
    // 6
    AdjustKZ001();
    // 7 to 15: the amounts the file holds.
    const double ex = summe(kSteuerfrei, exportiert);
    // KZ001 here is the text AdjustKZ001 may have rewritten.
    const double steuerbar = Exportiert(QStringLiteral("KZ000")) + Exportiert(QStringLiteral("KZ001"))
                             - Exportiert(QStringLiteral("KZ021"));
    regel(cents(ex) > cents(steuerbar), ErrCheckSumXML1a, QStringLiteral("ErrCheckSumXML1a"));
    // Everything taxable and not exempt must reappear as a base in the file.
    regel(cents(steuerbar - ex) != cents(summe(kBemessungExportiert, exportiert)), ErrCheckSumXML1b,
          QStringLiteral("ErrCheckSumXML1b"));
    regel((HatWert(QStringLiteral("KZ065")) || HatWert(QStringLiteral("KZ071"))) && !HatWert(QStringLiteral("KZ070")),
          ErrKZ065oderKZ071ohneKZ070, QStringLiteral("ErrKZ065oderKZ071ohneKZ070"));
    regel(cents(Exportiert(QStringLiteral("KZ070"))) < cents(Exportiert(QStringLiteral("KZ071"))), ErrKZ070klKZ071,
          QStringLiteral("ErrKZ070klKZ071"));
    regel(cents(Exportiert(QStringLiteral("KZ070")) - Exportiert(QStringLiteral("KZ071")))
              != cents(summe(kInnergemeinschaftlich, exportiert)),
          ErrCheckSumXML2, QStringLiteral("ErrCheckSumXML2"));
    // A tax on the recipient's side limits the input tax that goes with it.
    auto nurMit = [this](const char* vorsteuer, const char* schuld) {
        const QString v = QString::fromLatin1(vorsteuer);
        const QString s = QString::fromLatin1(schuld);
        // Fails when the input tax is set without the tax owed, or exceeds it: KZ057 100 with
        // KZ066 120 fails, 120 with 100 passes. These compare unrounded.
        return (HatWert(v) && !HatWert(s)) || Exportiert(s) < Exportiert(v);
    };
    regel(nurMit("KZ066", "KZ057"), ErrKZ066ohneKZ057, QStringLiteral("ErrKZ066ohneKZ057"));
    // The reverse of rule 3: a Ziffer without a KZ020 in the file.
    regel(!vst_.isEmpty() && !HatWert(QStringLiteral("KZ020")), ErrVSTohneKZ020, QStringLiteral("ErrVSTohneKZ020"));
    regel(nurMit("KZ087", "KZ044"), ErrKZ087NurMitKZ044, QStringLiteral("ErrKZ087NurMitKZ044"));
    regel(nurMit("KZ082", "KZ048"), ErrKZ082NurMitKZ048, QStringLiteral("ErrKZ082NurMitKZ048"));
    // 16: a Ziffer the Let refused is reported as such, not as missing.
    if (ErrKZ020Ziffer)
        ErrKZ020ZahlOhneZiffer = false;
    // Comes last, as it reads every flag set above.
    BuildMsgLists();
}

void clsU30XML::AdjustKZ001()
{
    // Only a positive KZ001 in the file is corrected.
    const double kz001 = Exportiert(QStringLiteral("KZ001"));
    if (!(kz001 > 0))
        return;
    double e = 0;
    for (const QString& kz : kSteuerfrei)
        e += Exportiert(kz);
    double b = 0;
    for (const QString& kz : kBemessungExportiert)
        b += Exportiert(kz);
    const double kz000 = Exportiert(QStringLiteral("KZ000"));
    const double kz021 = Exportiert(QStringLiteral("KZ021"));
    // Compared in fixed point rather than in cents, so a gap of a fraction of a cent already
    // counts.
    if (Festkomma((kz001 + kz000 - kz021) - e) == Festkomma(b))
        return;
    // The own consumption with which page 1 balances.
    const double x = b - ((kz000 - kz021) - e);
    if (x < 0)
        return;
    AddToMsgList(QStringLiteral("KZ001"),
                 QStringLiteral("Der eingegebene Eigenverbrauch ist höher als der Gesamtbetrag der positiv erfassten "
                                "Umsätze. Der Eigenverbrauch wird daher in der erzeugten Datei entsprechend korrigiert."),
                 2);
    // Only the text changes; betrag keeps the user's figure, which the entered rules have already
    // used.
    kaesten_[QStringLiteral("KZ001")].text = FormatAmount(x, false);
}

void clsU30XML::BuildMsgLists()
{
    // Pointers to members let one static table name the flags of whichever instance runs it.
    struct Zeile {
        bool clsU30XML::*flag;
        bool clsU30XML::*ausser1;   // the message is held back while one of these is set
        bool clsU30XML::*ausser2;
        const char* feld;
        int art;
        const char* text;
        bool crlf;
    };
    // ErrMonatInvalid and ErrVierteljahrInvalid are held back while ErrZeitraumEmpty is set, so an
    // empty period is reported once, not also as a bad month or quarter.
    static const Zeile kZeilen[] = {
        {&clsU30XML::ErrZeitraumEmpty, nullptr, nullptr, "Monat oder Vierteljahr", 1,
         "Fehler im Bezugszeitraum - Feld Kalendermonat oder Kalendervierteljahr muss ausgefüllt werden.", true},
        {&clsU30XML::ErrMonatInvalid, &clsU30XML::ErrZeitraumEmpty, nullptr, "Monat", 1,
         "Fehler im Feld Kalendermonat - gültige Werte '01', '02', ..., '12'.", true},
        {&clsU30XML::ErrVierteljahrInvalid, &clsU30XML::ErrZeitraumEmpty, nullptr, "Vierteljahr", 1,
         "Fehler im Feld Kalendervierteljahr oder Kalendervierteljahr bis - gültige Werte '01-03', ..., '10-12", true},
        {&clsU30XML::ErrJahr, nullptr, nullptr, "Jahr", 1, "Fehler im Feld Jahr - Wert muss zwischen 1900 und 2099 liegen.",
         true},
        {&clsU30XML::ErrKZ020Ziffer, nullptr, nullptr, "Ziffer zu KZ020", 1,
         "Fehler im Feld Ziffer zu KZ020 - 1. Zeichen muss eine Ziffer sein, ab 2. Zeichen: Ziffer oder Buchstabe (max. "
         "4 Zeichen).",
         true},
        {&clsU30XML::ErrKZ020ZahlOhneZiffer, nullptr, nullptr, "Ziffer zu KZ020", 1,
         "Fehler im Feld Ziffer zu KZ020 - Wenn KZ020 verwendet wird, so darf die Ziffer zu KZ020 nicht leer sein.", true},
        {&clsU30XML::ErrCheckSumUms, nullptr, nullptr, "KZ000", 1,
         "Der 'Gesamtbetrag der steuerpflichtigen Lieferungen und sonstigen Leistungen und Eigenverbrauch "
         "(einschließlich steuerpflichtigen Anzahlungen)' muss gleich der Summe der zu versteuernden Beträge sein.",
         true},
        {&clsU30XML::ErrCheckSumIE, nullptr, nullptr, "KZ070", 1,
         "Der 'Gesamtbetrag der steuerpflichtigen innergemeinschaftlichen Erwerbe muss gleich der Summe der zu "
         "versteuernden Beträge sein!",
         true},
        {&clsU30XML::ErrCheckSumXML1a, nullptr, nullptr, "Seite 1", 1,
         "Die Summe der steuerfreien Umsätze ist größer als die Summe der steuerbaren Umsätze", true},
        {&clsU30XML::ErrCheckSumXML1b, nullptr, nullptr, "Seite 1", 1,
         "Die Summe der steuerbaren Umsätze abzüglich der Summe der steuerfreien Umsätze ist ungleich der Summe der zu "
         "versteuernden Umsätze.",
         true},
        {&clsU30XML::ErrZusatzSatz, nullptr, nullptr, "außergewöhnlicher Steuersatz", 2,
         "Die Bemessungsgrundlage und die Umsatzsteuer für 'sonstige Steuersätze' können aufgrund der Spezifikation von "
         "FinanzOnline nicht als soche in die erzeugte Datei übernommen werden. Daher wird der Steuerbetrag zu KZ090 "
         "hinzuaddiert und die Bemessungsgrundlage von KZ000 wieder abgezogen.",
         false},
        {&clsU30XML::ErrKZ065oderKZ071ohneKZ070, nullptr, nullptr, "KZ070", 1,
         "Vorsteuern aus innergemeinschaftlichen Erwerben und/oder steuerfreie innergemeinschaftliche Erwerbe gem. Art 6 "
         "Abs. 2 können nur geltend gemacht werden, wenn steuerbare innergemeinschaftliche Erwerbe vorhanden sind.",
         true},
        {&clsU30XML::ErrKZ070klKZ071, nullptr, nullptr, "KZ070", 1,
         "Die steuerfreien innergemeinschaftlichen Erwerbe gem. Art 6 Abs. 2 sind größer als die steuerbaren "
         "innergemeinschaftlichen Erwerbe.",
         true},
        {&clsU30XML::ErrCheckSumXML2, nullptr, nullptr, "Seite 2", 1,
         "Die steuerbaren innergemeinschaftlichen Erwerbe abzüglich der steuerfreien innergemeinschaftlichen Erwerbe gem. "
         "Art 6 Abs. 2 sind ungleich der Summe der steuerpflichtigen innergemeinschaftlichen Erwerbe.",
         true},
        {&clsU30XML::ErrKZ066ohneKZ057, nullptr, nullptr, "KZ057 und KZ066", 1,
         "Vorsteuern betreffend die Steuerschuld gem. § 19 Abs. 1, § 19 Abs. 1c und Art. 25 Abs. 5 können nur bei "
         "Vorliegen einer oben zitierten Steuerschuld geltend gemacht werden und dürfen nicht höher sein als diese "
         "Steuerschuld.",
         true},
        {&clsU30XML::ErrVSTohneKZ020, nullptr, nullptr, "KZ020", 1,
         "Bei Angabe einer Ziffer des § 6 Abs. 1 ist auch der entsprechende Betrag des steuerfreien Umsatzes ohne "
         "Vorsteuerabzug anzugeben.",
         true},
        {&clsU30XML::ErrKZ020ohneVST, nullptr, nullptr, "KZ020", 1,
         "Für die Geltendmachung von übrigen steuerfreien Umsätzen ohne Vorsteuerabzug ist die entsprechende Ziffer des "
         "§ 6 Abs. 1 anzugeben",
         true},
        {&clsU30XML::ErrKZ087NurMitKZ044, nullptr, nullptr, "KZ087 und KZ044", 1,
         "Vorsteuern betreffend die Steuerschuld gem. § 19 Abs. 1b können nur bei Vorliegen einer Steuerschuld gem. § 19 "
         "Abs. 1b geltend gemacht werden und dürfen betragsmäßig nicht höher sein als diese Steuerschuld.",
         false},
        {&clsU30XML::ErrKZ082NurMitKZ048, nullptr, nullptr, "KZ082 und KZ048", 1,
         "Vorsteuern betreffend die Steuerschuld gem. § 19 Abs. 1a (Bauleistungen) können nur bei Vorliegen einer "
         "Steuerschuld gem. § 19 Abs. 1a (Bauleistungen) geltend gemacht werden und dürfen betragsmäßig nicht höher sein "
         "als diese Steuerschuld.",
         true},
        {&clsU30XML::InfoSeite3, nullptr, nullptr, "Seite 3", 3,
         "Daten auf Seite 3 (ausgenommen Antrag auf Überschussverwendung) können aufgrund der Spezifikation von "
         "FinanzOnline nicht in die erzeugte Datei übernommen werden.",
         false},
    };
    // Office and number first, as every writer reports them.
    KopfFehler(xmlexport::kFehlerSteuernummer);
    for (const Zeile& z : kZeilen) {
        // A null ausser pointer is skipped before it is dereferenced.
        if (!(this->*z.flag) || (z.ausser1 && this->*z.ausser1) || (z.ausser2 && this->*z.ausser2))
            continue;
        // feld and text hold umlauts, hence fromUtf8; art goes to AddToMsgList unchanged.
        AddToMsgList(QString::fromUtf8(z.feld), QString::fromUtf8(z.text) + (z.crlf ? kCrLf : QString()), z.art);
    }
    // The refused boxes, each under its own code; the text begins with a blank.
    KeylistenAlsFehler(false);
}

xmlschreiber::Element clsU30XML::Dokument() const
{
    using xmlschreiber::Element;
    // The head comes from the base; ERKLAERUNG and its general data go under it before the
    // sections.
    Element wurzel = Kopf();
    Element& erklaerung = wurzel.Kinder.emplace_back(QStringLiteral("ERKLAERUNG"));
    erklaerung.Attribut(xmlschreiber::kXmlArt, QStringLiteral("U30"));
    erklaerung.Kind(QStringLiteral("SATZNR"), SatzNrWert());
    Element& allgemein = erklaerung.Kind(QStringLiteral("ALLGEMEINE_DATEN"));
    allgemein.Kind(QStringLiteral("ANBRINGEN"), QStringLiteral("U30"));
    allgemein.Kind(QStringLiteral("ZRVON"), zrvon_, xmlschreiber::kXmlTypJahrMonat);
    allgemein.Kind(QStringLiteral("ZRBIS"), zrbis_, xmlschreiber::kXmlTypJahrMonat);
    allgemein.Kind(QStringLiteral("FASTNR"), FASTNR());

    // The sections and where they stand: a section's boxes come first, then its sections.
    struct Abschnitt {
        const char* name;
        const char* in;
    };
    // Each section's parent must come earlier in this list, since elemente holds only sections
    // already made and value gives a null pointer for any other name.
    static const Abschnitt kAbschnitte[] = {
        {"LIEFERUNGEN_LEISTUNGEN_EIGENVERBRAUCH", "ERKLAERUNG"},
        {"STEUERFREI", "LIEFERUNGEN_LEISTUNGEN_EIGENVERBRAUCH"},
        {"VERSTEUERT", "LIEFERUNGEN_LEISTUNGEN_EIGENVERBRAUCH"},
        {"INNERGEMEINSCHAFTLICHE_ERWERBE", "ERKLAERUNG"},
        {"VERSTEUERT_IGE", "INNERGEMEINSCHAFTLICHE_ERWERBE"},
        {"VORSTEUER", "ERKLAERUNG"},
    };
    QHash<QString, Element*> elemente{{QStringLiteral("ERKLAERUNG"), &erklaerung}};
    // Boxes by section and place; of a rate pair only the box of the period.
    QHash<QString, QMap<int, QString>> plaetze;
    // QMap orders each section's boxes by platz; a box with platz 0 is not written, and of two
    // valid boxes sharing a place the later one in the table wins.
    for (const U30Kennzahl& k : xmlexport::U30Kennzahlen())
        if (k.platz > 0 && Gilt(k.kz))
            plaetze[k.abschnitt].insert(k.platz, k.kz);
    for (const Abschnitt& a : kAbschnitte) {
        const QString name = QString::fromLatin1(a.name);
        Element& e = elemente.value(QString::fromLatin1(a.in))->Kind(name);
        elemente.insert(name, &e);
        for (const QString& kz : plaetze.value(name)) {
            // VST goes just before KZ020 in its section, and is written even when KZ020 itself is
            // Empty.
            if (kz == QLatin1String("KZ020") && !vst_.isEmpty())
                e.Kind(QStringLiteral("VST"), vst_);
            const vb::Variant wert = Wert(kz);
            // Boxes whose Get is Empty stay out of the file altogether.
            if (!IstLeer(wert))
                e.Kind(kz, vb::TextOf(wert), xmlschreiber::kXmlTypBetrag);
        }
        // ARE and REPO follow the boxes of VORSTEUER and appear only as J; N is never written.
        if (name == QLatin1String("VORSTEUER")) {
            if (!are_.isEmpty())
                e.Kind(QStringLiteral("ARE"), QStringLiteral("J"));
            if (!repo_.isEmpty())
                e.Kind(QStringLiteral("REPO"), QStringLiteral("J"));
        }
    }
    return wurzel;
}
