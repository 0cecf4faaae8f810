// The L1 writer's element properties and their value checks, its code tables and the text
// helpers of the professional-group periods.

#include "clsL1XML.h"

#include "Conversion.h"
#include "Rounding.h"
#include "SchreiberTabellen.h"
#include "modKonstante.h"

#include <QDate>

namespace {

// These are the shared messages of the whole-number checks in GanzzahlImBereich.
const QString kNichtNumerisch = QStringLiteral("Der Wert ist nicht numerisch.");
const QString kGanzzahl = QStringLiteral("Der Wert muss eine Ganzzahl sein.");
const QString kNegativ = QStringLiteral("Der Wert darf nicht negativ sein.");
const QString kLohnzettelFeld = QStringLiteral("Anzahl der Lohnausweise/Lohnbescheinigungen");

// A value is whole when rounding it to zero places leaves it unchanged: 3 passes, and 3.5 does
// not.
bool Ganz(double wert)
{
    return modMaske::Runden(wert, 0) == wert;
}

// The cast drops any fraction. Callers pass only values Ganz accepted, so 12.0 gives "12" and
// nothing is lost.
QString Zahltext(double wert)
{
    return QString::number(static_cast<qint64>(wert));
}

// This is an exact, case-sensitive comparison, and the first match ends the search.
bool InListe(const std::vector<const char*>& liste, const QString& s)
{
    for (const char* k : liste)
        if (s == QLatin1String(k))
            return true;
    return false;
}

}  // namespace

// zr_ starts as the engine's tax year written as a number.
clsL1XML::clsL1XML() : zr_(QString::number(modKonstante::SteuerJahr())) {}

// The text is tested with the VB-style numeric test, then converted. On failure, wert is left
// untouched, which is why callers set it to 0 first.
bool clsL1XML::Zahl(const QString& s, double& wert) const
{
    const vb::Variant v(s);
    if (!vb::IsNumeric(v))
        return false;
    wert = vb::CDbl(v);
    return true;
}

// Flags are stored as typed (trimmed) and turned into "J" or empty only on reading, so any
// non-blank text such as "x" reads as "J".
QString clsL1XML::Wert(l1::Eig e) const
{
    const QString& text = werte_[static_cast<std::size_t>(e)];
    return l1::Eigenschaft(e).Form == l1::Form::Kennzeichen ? JaNeinWert(text) : text;
}

// Dispatches on the row's Form. Where a check returns false, the text stored before stays in
// place. Where a check accepts a blank with an empty result (counts, percentages, months,
// payslips), the stored value is cleared.
void clsL1XML::Setze(l1::Eig e, const QString& s)
{
    const l1::Zeile& z = l1::Eigenschaft(e);
    QString& ziel = werte_[static_cast<std::size_t>(e)];
    // Name labels the key lists of the amount errors, and Feld labels the messages.
    const QString name = QLatin1String(z.Name);
    const QString feld = QString::fromUtf8(z.Feld);
    QString out;
    switch (z.Form) {
    case l1::Form::Betrag:
        if (IsValidBetrag(s, out, name))
            ziel = out;
        return;
    case l1::Form::BetragNull: {
        // Zero is a value here: the file says that no costs were counted.
        const QString t = Trim(s);
        if (t.isEmpty())
            return;
        const std::optional<double> gelesen = LiesBetrag(t);
        const double wert = gelesen.value_or(0);
        if (!gelesen)
            ErrKZnotnum.AddKeyToList(name);
        else if (wert > kBetragMax)
            ErrKZtoobig.AddKeyToList(name);
        else if (wert < 0)
            ErrKZneg.AddKeyToList(name);
        else {
            ziel = MakeBetragText(wert, true);
            return;
        }
        IsErr = true;
        return;
    }
    // Flags and passport numbers are stored trimmed, without any check.
    case l1::Form::Kennzeichen:
    case l1::Form::Passnr:
        ziel = Trim(s);
        return;
    case l1::Form::Beruf:
        // The length check only warns at level 2 and always returns true, so a long job title is
        // still stored.
        CheckBerufLaenge(Trim(s), feld);
        ziel = Trim(s);
        return;
    case l1::Form::Monat:
        if (IsValidMonat(s, out, feld))
            ziel = out;
        return;
    case l1::Form::Anzahl:
        // The number of paying offices is never left open: no entry means none.
        if (IsValidAnzahl(e == l1::Eig::ANZBEZ && Trim(s).isEmpty() ? QStringLiteral("0") : s, out, feld))
            ziel = out;
        return;
    case l1::Form::Prozent:
        if (IsValidProzent(s, out, feld))
            ziel = out;
        return;
    case l1::Form::Lohnzettel: {
        const QString t = Trim(s);
        double wert = 0;
        if (t.isEmpty()) {
            ziel.clear();
            return;
        }
        // A text that is no number is a finding: read as no payslip, it would vanish from a
        // file the run calls clean.
        if (!Zahl(t, wert)) {
            AddToMsgList(feld, QStringLiteral("Der Wert „%1“ ist nicht numerisch.").arg(t), 1);
            return;
        }
        if (!Ganz(wert)) {
            AddToMsgList(feld, kGanzzahl, 1);
            return;
        }
        // "3" stores "3", "0" clears the field, and 99 or a negative number is reported, keeping
        // the old value.
        if (wert >= 1 && wert <= 98)
            ziel = QString::number(static_cast<int>(wert));
        else if (wert == 0)
            ziel.clear();
        else
            AddToMsgList(feld, QStringLiteral("Der Wert muss größer als 0 sein und kleiner als 99 sein."), 1);
        return;
    }
    case l1::Form::Staat:
        // An unknown code is reported and keeps the old value. A blank returns false without a
        // message and also keeps it.
        if (IsValidStaatenKuerzel(s, out, feld))
            ziel = out;
        return;
    case l1::Form::StaatOhneA:
        // Austria is no foreign state: "A" leaves the element out.
        if (IsValidStaatenKuerzel(s, out, feld) && s != QLatin1String("A"))
            ziel = out;
        return;
    case l1::Form::Berufsgruppe:
        if (IsValidBerufsgruppe(s, out, feld))
            ziel = out;
        return;
    case l1::Form::Zeitraum:
        // Nothing is stored here. Periods come in through WkZeitraum1_Set and WkZeitraum2_Set,
        // which fill the VON and BIS rows.
        return;
    }
}

// Returns true only for a positive amount up to kBetragMax. Zero and blank return false silently,
// so they are not stored. A non-numeric, too large or negative value puts Feld on the matching key
// list and sets IsErr.
bool clsL1XML::IsValidBetrag(const QString& s, QString& out, const QString& Feld)
{
    out.clear();
    const QString t = Trim(s);
    if (t.isEmpty())
        return false;
    const std::optional<double> gelesen = LiesBetrag(t);
    const double wert = gelesen.value_or(0);
    if (!gelesen) {
        ErrKZnotnum.AddKeyToList(Feld);
    } else if (wert > kBetragMax) {
        ErrKZtoobig.AddKeyToList(Feld);
    } else if (wert > 0) {
        out = MakeBetragText(wert, false);
        return true;
    } else if (wert == 0) {
        return false;
    } else {
        ErrKZneg.AddKeyToList(Feld);
    }
    IsErr = true;
    return false;
}

// The checks run in this order and the first failure is the one reported. For example, month
// "-1,5" gets the whole-number message, not the lower-limit one.
bool clsL1XML::GanzzahlImBereich(const QString& s, double& wert, const QString& Feld, double min, const QString& zuKlein,
                                 double max, const QString& zuGross)
{
    // Counts, percentages and months are whole numbers: "2,5" children or month "3,5" would
    // reach the file as a text the portal cannot read.
    if (!Zahl(s, wert))
        return Ablehnen(Feld, kNichtNumerisch);
    if (!Ganz(wert))
        return Ablehnen(Feld, kGanzzahl);
    if (wert < min)
        return Ablehnen(Feld, zuKlein);
    if (wert > max)
        return Ablehnen(Feld, zuGross);
    return true;
}

// A blank passes with an empty result. Otherwise 0 to 99, so "7" gives "7" and "100" is reported.
bool clsL1XML::IsValidAnzahl(const QString& s, QString& out, const QString& Feld)
{
    out.clear();
    const QString t = Trim(s);
    double wert = 0;
    if (t.isEmpty())
        return true;
    if (!GanzzahlImBereich(t, wert, Feld, 0, kNegativ, 99, QStringLiteral("Der Wert darf nicht größer als 99 sein.")))
        return false;
    out = Zahltext(wert);
    return true;
}

// The same as counts, but the upper limit is 100.
bool clsL1XML::IsValidProzent(const QString& s, QString& out, const QString& Feld)
{
    out.clear();
    const QString t = Trim(s);
    double wert = 0;
    if (t.isEmpty())
        return true;
    if (!GanzzahlImBereich(t, wert, Feld, 0, kNegativ, 100, QStringLiteral("Der Wert darf nicht größer als 100 sein.")))
        return false;
    out = Zahltext(wert);
    return true;
}

// Allows 1 to 12, written padded between dashes: "3" gives "--03--".
bool clsL1XML::IsValidMonat(const QString& s, QString& out, const QString& Feld)
{
    out.clear();
    const QString t = Trim(s);
    double wert = 0;
    if (t.isEmpty())
        return true;
    if (!GanzzahlImBereich(t, wert, Feld, 1, QStringLiteral("Der Wert darf nicht kleiner als 1 sein."), 12,
                           QStringLiteral("Der Wert darf nicht größer als 12 sein.")))
        return false;
    // The month is padded to two digits with a leading zero.
    out = QStringLiteral("--%1--").arg(static_cast<int>(wert), 2, 10, QLatin1Char('0'));
    return true;
}

// Accepts "TT.MM. - TT.MM." or "TTMM - TTMM". For example, "01.03. - 30.06." gives Von "--03-01"
// and Bis "--06-30". A blank returns false without a message.
bool clsL1XML::IsValidZeitraum(const QString& s, QString& Von, QString& Bis, const QString& Feld)
{
    Von.clear();
    Bis.clear();
    QString t = Trim(s);
    // Tabs become spaces before the runs of spaces are collapsed, so "01.01.\t-  31.12." still
    // splits into three parts.
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    t = ClearDoubleSpace(t);
    if (t.isEmpty())
        return false;
    QString a, mitte, b, tagA, monatA, tagB, monatB;
    // Exactly two spaces must remain after collapsing. "01.01.-31.12." has none and is rejected.
    bool gut = SubStrFreq(t, QStringLiteral(" ")) == 2;
    if (gut) {
        Split3(t, a, mitte, b);
        gut = mitte == QLatin1String("-") && IsValidDayMonth(a, tagA, monatA) && IsValidDayMonth(b, tagB, monatB);
    }
    if (!gut)
        return Ablehnen(Feld, QStringLiteral("Dieses Feld muss einen Zeitraum enthalten. Der Zeitraum muss in folgendem "
                                             "Format angegeben werden: <DATUM als TT.MM.><Leerzeichen>-<Leerzeichen><DATUM "
                                             "als TT.MM.>. (zB: '01.01. - 31.12.')"));
    Von = QStringLiteral("--") + monatA + QLatin1Char('-') + tagA;
    Bis = QStringLiteral("--") + monatB + QLatin1Char('-') + tagB;
    return true;
}

void clsL1XML::WkZeitraum1_Set(const QString& s)
{
    QString von, bis;
    // Both rows are written only on success. A rejected period leaves the earlier VON and BIS in
    // place.
    if (IsValidZeitraum(s, von, bis, QStringLiteral("Zeitraum WK-Pauschale 1"))) {
        werte_[static_cast<std::size_t>(l1::Eig::WKZRVON1)] = von;
        werte_[static_cast<std::size_t>(l1::Eig::WKZRBIS1)] = bis;
    }
}

void clsL1XML::WkZeitraum2_Set(const QString& s)
{
    QString von, bis;
    if (IsValidZeitraum(s, von, bis, QStringLiteral("Zeitraum WK-Pauschale 2"))) {
        werte_[static_cast<std::size_t>(l1::Eig::WKZRVON2)] = von;
        werte_[static_cast<std::size_t>(l1::Eig::WKZRBIS2)] = bis;
    }
}

bool clsL1XML::IsValidStaatenKuerzel(const QString& s, QString& out, const QString& Feld)
{
    out.clear();
    const QString t = Trim(s);
    if (t.isEmpty())
        return false;
    if (InListe(xmlexport::L1Staaten(), t)) {
        out = t;
        return true;
    }
    // The rejection result also becomes this method's result.
    return Ablehnen(Feld, QStringLiteral("Kein gültiges Staaten-Kürzel (gültig zB: 'A', 'D', 'CH', 'GB', 'FR', 'USA', ...) ."));
}

bool clsL1XML::IsValidBerufsgruppe(const QString& s, QString& out, const QString& Feld)
{
    out.clear();
    const QString t = Trim(s);
    if (t.isEmpty())
        return false;
    if (InListe(xmlexport::L1Berufsgruppen(), t)) {
        out = t;
        return true;
    }
    return Ablehnen(Feld, QStringLiteral("Keine gültige Berufsgruppenabkürzung (gültig: 'A', 'B', 'F', 'J', 'M', 'FO', "
                                         "'FM', 'HA', 'HE', 'V', 'P')."));
}

bool clsL1XML::CheckBerufLaenge(const QString& s, const QString& Feld)
{
    // Longer than 30 characters gives a level-2 warning. The method always returns true, so
    // callers store the text regardless.
    if (s.size() > 30)
        AddToMsgList(Feld,
                     QStringLiteral("Die zulässige Länge der Berufsbezeichnung wurde überschritten (max. 30 Zeichen).\r\n"
                                    "Bitte überprüfen Sie Ihre Eingabe."),
                     2);
    return true;
}

QString clsL1XML::JaNeinWert(const QString& s)
{
    // Blank gives empty, and anything else gives "J".
    return Trim(s).isEmpty() ? QString() : QStringLiteral("J");
}

bool clsL1XML::IsValidDayMonth(const QString& s, QString& RetTag, QString& RetMonat)
{
    RetTag.clear();
    RetMonat.clear();
    QString tag, monat;
    // Six characters with dots at positions 2 and 5, or four bare digits. "1.3." has four
    // characters but fails the digit test.
    if (s.size() == 6 && s[2] == QLatin1Char('.') && s[5] == QLatin1Char('.')) {
        tag = s.left(2);
        monat = s.mid(3, 2);
    } else if (s.size() == 4) {
        tag = s.left(2);
        monat = s.mid(2, 2);
    } else {
        return false;
    }
    if (!IstZiffernString(tag) || !IstZiffernString(monat))
        return false;
    // A common year: 29 February is no day of every year.
    if (!QDate(2002, monat.toInt(), tag.toInt()).isValid())
        return false;
    // For example, "31.04." fails the date test, while "3004" gives day "30" and month "04".
    RetTag = tag;
    RetMonat = monat;
    return true;
}

// Counts overlapping matches, one character at a time: "aa" occurs twice in "aaa". An empty
// pattern or one longer than the text gives 0.
int clsL1XML::SubStrFreq(const QString& MainString, const QString& Substring)
{
    if (Substring.isEmpty() || Substring.size() > MainString.size())
        return 0;
    int n = 0;
    for (qsizetype i = 0; i + Substring.size() <= MainString.size(); ++i)
        if (QStringView(MainString).mid(i, Substring.size()) == Substring)
            ++n;
    return n;
}

// Drops each space that follows a space, so "a   b" becomes "a b". Texts shorter than two
// characters are returned as they are.
QString clsL1XML::ClearDoubleSpace(const QString& s)
{
    if (s.size() < 2)
        return s;
    QString aus;
    aus.reserve(s.size());
    for (const QChar c : s)
        if (!(c == QLatin1Char(' ') && aus.endsWith(QLatin1Char(' '))))
            aus.append(c);
    return aus;
}

// Splits at the first two spaces of the trimmed text. IsValidZeitraum calls it only after counting
// exactly two spaces, so both indexes exist.
void clsL1XML::Split3(const QString& MainString, QString& Part1, QString& Part2, QString& Part3)
{
    const QString t = Trim(MainString);
    const qsizetype erste = t.indexOf(QLatin1Char(' '));
    const qsizetype zweite = t.indexOf(QLatin1Char(' '), erste + 1);
    Part1 = t.left(erste);
    Part2 = t.mid(erste + 1, zweite - erste - 1);
    Part3 = t.mid(zweite + 1);
}

