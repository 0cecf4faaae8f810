/*
 * Fills the AS30 writer. The application period comes from year and month through Jahrmonat.
 * Allocation lines go through the shared Verrechnungszeile with this writer's tax-type lookup and
 * period reader. The period rules are added to the base's header rules in check. Dokument then
 * lays out the header, the general data, the period elements that were accepted and one block per
 * allocation line. A refused value leaves its field as it was and raises a flag that check turns
 * into a message.
 */
#include "clsAS30XML.h"

#include "SchreiberTabellen.h"

namespace {

bool Jahr(int j)
{
    return j >= 1901 && j <= 2099;
}

bool Monat(int m)
{
    return m >= 1 && m <= 12;
}

}  // namespace

// The first failing test chooses the flag: empty year, then empty month, non-digits in the year,
// non-digits in the month, then the ranges. ziel is written only on success. For example, year
// "2014" with month "3" gives "2014-03", while an overlong digit year reads as 0 through toInt and
// fails the range.
bool clsAS30XML::Jahrmonat(const QString& year, const QString& month, QString& ziel)
{
    bool* fehler = nullptr;
    if (year.isEmpty())
        fehler = &ErrJahr;
    else if (month.isEmpty())
        fehler = &ErrMonatInvalid;
    else if (!IstZiffernString(year))
        fehler = &ErrJahr;
    else if (!IstZiffernString(month))
        fehler = &ErrMonatInvalid;
    else if (!Jahr(year.toInt()))
        fehler = &ErrJahr;
    else if (!Monat(month.toInt()))
        fehler = &ErrMonatInvalid;
    if (fehler) {
        *fehler = IsErr = true;
        return false;
    }
    ziel = QString::number(year.toInt()) + QLatin1Char('-') + QStringLiteral("%1").arg(month.toInt(), 2, 10, QLatin1Char('0'));
    return true;
}

void clsAS30XML::UVAZRVON_set(const QString& year, const QString& month)
{
    // A refused period leaves von_ as it was, so Dokument writes no UVAZRVON when no value was
    // ever accepted.
    Jahrmonat(year, month, von_);
}

void clsAS30XML::UVAZRBIS_set(const QString& year, const QString& month)
{
    Jahrmonat(year, month, bis_);
}

bool clsAS30XML::GetAbgabenartCode(const QString& strAA, QString& code)
{
    // Takes the first table entry whose short name equals strAA exactly, case included. code stays
    // untouched when no entry matches.
    for (const xmlexport::Abgabenart& a : xmlexport::Abgabenarten())
        if (strAA == QLatin1String(a.Kurz)) {
            code = QLatin1String(a.Code);
            return true;
        }
    return false;
}

std::optional<std::pair<QString, QString>> clsAS30XML::Quartal(const QString& schluessel)
{
    static const char* const paare[][2] = {{"01", "03"}, {"04", "06"}, {"07", "09"}, {"10", "12"}};
    // The key is the first and last month run together: "0406" gives "04" and "06", while "0405"
    // matches nothing.
    for (const auto& p : paare)
        if (schluessel == QLatin1String(p[0]) + QLatin1String(p[1]))
            return std::make_pair(QString::fromLatin1(p[0]), QString::fromLatin1(p[1]));
    return std::nullopt;
}

namespace {

// An allocation line's period: a month "MMJJJJ", or a quarter "MMMMJJJJ" by its first and last
// month.
bool LiesZeitraum(const QString& text, QString& von, QString& bis)
{
    if (!XmlSchreiberBasis::IstZiffernString(text))
        return false;
    // Six digits are one month: "032014" gives "2014-03" as both ends.
    if (text.size() == 6) {
        const QString jahr = text.mid(2, 4);
        if (!Monat(text.left(2).toInt()) || !Jahr(jahr.toInt()))
            return false;
        von = bis = jahr + QLatin1Char('-') + text.left(2);
        return true;
    }
    // Eight digits are a quarter: "04062014" gives "2014-04" to "2014-06". Any other length, the
    // empty text included, is refused.
    if (text.size() == 8) {
        const QString jahr = text.mid(4, 4);
        const auto quartal = clsAS30XML::Quartal(text.left(4));
        if (!quartal || !Jahr(jahr.toInt()))
            return false;
        von = jahr + QLatin1Char('-') + quartal->first;
        bis = jahr + QLatin1Char('-') + quartal->second;
        return true;
    }
    return false;
}

}  // namespace

void clsAS30XML::AddVerrechnungsweisungen(const QString& strAA, const QString& strBETRAG, const QString& strZeitraum)
{
    // The static lookup and the free reader become the two std::function rules. The text is the
    // message shown when LiesZeitraum refuses a period.
    Verrechnungszeile(zeilen_, strAA, strBETRAG, strZeitraum, &clsAS30XML::GetAbgabenartCode, LiesZeitraum,
                      QStringLiteral("Der Zeitraum für eine Abgabenart muss in folgendem Format erfasst werden: MMJJJJ "
                                     "(für ein Monat, zB 032014 für März 2014) oder MMMMJJJJ (für ein Quartal oder "
                                     "Jahr, zB 04062014 für 2. Quartal 2014)."));
}

QString clsAS30XML::EigeneKopfregeln()
{
    QString text;
    auto melde = [&](const QString& feld, const QString& meldung) { MeldeMitZeilenende(feld, meldung, text); };
    if (ErrZeitraumEmpty)
        melde(QStringLiteral("Monat oder Vierteljahr"),
              QStringLiteral("Fehler im Bezugszeitraum - Feld Kalendermonat oder Kalendervierteljahr muss ausgefüllt werden."));
    // Month and quarter faults are left out when the period is empty, so an empty period gives a
    // single message. The year fault is shown either way.
    if (ErrMonatInvalid && !ErrZeitraumEmpty)
        melde(QStringLiteral("Monat"), QStringLiteral("Fehler im Feld Kalendermonat - gültige Werte '01', '02', ..., '12'."));
    if (ErrVierteljahrInvalid && !ErrZeitraumEmpty)
        melde(QStringLiteral("Vierteljahr"), QStringLiteral("Fehler im Feld Kalendervierteljahr oder Kalendervierteljahr "
                                                            "bis - gültige Werte '01-03', ..., '10-12"));
    if (ErrJahr)
        melde(QStringLiteral("Jahr"), QStringLiteral("Fehler im Feld Jahr - Wert muss zwischen 1900 und 2099 liegen."));
    return text;
}

void clsAS30XML::check()
{
    // The header rules include this writer's EigeneKopfregeln. The joined text is not needed here,
    // because the messages are already in the list.
    CheckKopfdaten();
    // An amount the file would hold empty is an error here, not only a key-list entry, and an
    // application without a line asks for nothing.
    KeylistenAlsFehler();
    // Tested after the key lists, so this message comes last.
    if (zeilen_.empty())
        AddToMsgList(QStringLiteral("Abgabenart"), QStringLiteral("Es wurde kein Eintrag erfasst."), 1);
}

xmlschreiber::Element clsAS30XML::Dokument() const
{
    xmlschreiber::Element wurzel = Kopf();
    xmlschreiber::Element& e = wurzel.Kind(QStringLiteral("ERKLAERUNG"));
    e.Attribut(xmlschreiber::kXmlArt, QStringLiteral("SB"));
    xmlschreiber::Element& allgemein = e.Kind(QStringLiteral("ALLGEMEINE_DATEN"));
    allgemein.Kind(QStringLiteral("SATZNR"), SatzNr());
    allgemein.Kind(QStringLiteral("ANBRINGEN"), QStringLiteral("SB"));
    allgemein.Kind(QStringLiteral("FASTNR"), FASTNR());
    allgemein.Kind(QStringLiteral("KUNDENINFO"), KUNDENINFO());
    xmlschreiber::Element& zeitraum = e.Kind(QStringLiteral("UVA_ZEITRAUM"));
    // A period element is written only when its setter accepted a value.
    if (!von_.isEmpty())
        zeitraum.Kind(QStringLiteral("UVAZRVON"), von_, xmlschreiber::kXmlTypJahrMonat);
    if (!bis_.isEmpty())
        zeitraum.Kind(QStringLiteral("UVAZRBIS"), bis_, xmlschreiber::kXmlTypJahrMonat);
    // Each line gets its own block with all four children, even when a refused part was left
    // empty.
    for (const xmlexport::Verrechnungsweisung& z : zeilen_) {
        xmlschreiber::Element& v = e.Kind(QStringLiteral("VERRECHNUNGSWEISUNGEN"));
        v.Kind(QStringLiteral("AA"), z.AA);
        v.Kind(QStringLiteral("ZRVON"), z.ZRVON, xmlschreiber::kXmlTypJahrMonat);
        v.Kind(QStringLiteral("ZRBIS"), z.ZRBIS, xmlschreiber::kXmlTypJahrMonat);
        v.Kind(QStringLiteral("BETRAG"), z.BETRAG, xmlschreiber::kXmlTypBetrag);
    }
    return wurzel;
}
