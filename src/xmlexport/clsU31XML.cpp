/*
 * Builds the U31 payment allocation export. Each allocation line comes in through
 * AddVerrechnungsweisungen, which checks its tax type against the U31Abgabenarten table and its
 * period text through LiesZeitraum. The referred period is set through UVAZRVON_set and
 * UVAZRBIS_set, which raise error flags and log a line on bad input. check turns those flags into
 * messages, VorDemSchreiben logs any header value still missing, and Dokument then assembles the
 * ERKLAERUNG tree from the header, the stored lines and the period. PeriodenText gives the done
 * dialog its wording of the period.
 */
#include "clsU31XML.h"

#include "Format.h"
#include "SchreiberTabellen.h"
#include "Zeitraumpruefung.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// True only for a month 1 to 12. QString::toInt yields 0 on text that is no number, so such text
// fails as well.
bool Monat(const QString& zwei)
{
    const int m = zwei.toInt();
    return m >= 1 && m <= 12;
}

// Accepts years 1901 to 2099: "2003" passes, "1900" fails.
bool Jahr(const QString& vier)
{
    const int j = vier.toInt();
    return j >= 1901 && j <= 2099;
}

}  // namespace

// Searches the table by exact display text, and the first matching row wins. On a match, code gets
// the row's code and the result is true. On no match, code is left untouched and the result is
// false. Only the row marked KaKb also adds a level-3 message.
bool clsU31XML::IsValidAbgabenart(const QString& strAA, QString& code)
{
    for (const xmlexport::U31Abgabenart& a : xmlexport::U31Abgabenarten()) {
        if (strAA != QString::fromUtf8(a.Text))
            continue;
        code = QLatin1String(a.Code);
        if (a.KaKb)
            AddToMsgList(QStringLiteral("Abgabenart"),
                         QStringLiteral("Es wurde als Abgabenart 'KA/KB' gewählt. Die Spezifikation von FinanzOnline "
                                        "unterscheidet jedoch zwischen 'KA' und 'KB'. Der Quandor exportiert 'KA/KB' als "
                                        "'KA'. Falls Sie die Abgabenart 'KB' auswählen möchten, ändern Sie bitte in der "
                                        "Formularansicht das entsprechende Feld auf 'KB'."),
                         3);
        return true;
    }
    return false;
}

// All digits are required first. Six digits MMJJJJ give the same von and bis ("032003" gives
// "2003-03" for both). Eight digits MMMMJJJJ give a range ("04062003" gives "2003-04" to
// "2003-06"). Any other length is refused, and von and bis are only written on success.
bool clsU31XML::LiesZeitraum(const QString& text, QString& von, QString& bis)
{
    if (!IstZiffernString(text))
        return false;
    if (text.size() == 6) {
        if (!Monat(text.left(2)) || !Jahr(text.mid(2)))
            return false;
        von = bis = text.mid(2) + QLatin1Char('-') + text.left(2);
        return true;
    }
    // A period that would end before it starts (12012003) is no period the portal can book.
    if (text.size() == 8) {
        // erster and letzter are the two months and jahr is the four digits from offset 4.
        const QString erster = text.left(2), letzter = text.mid(2, 2), jahr = text.mid(4);
        if (!Monat(erster) || !Monat(letzter) || !Jahr(jahr) || erster.toInt() > letzter.toInt())
            return false;
        von = jahr + QLatin1Char('-') + erster;
        bis = jahr + QLatin1Char('-') + letzter;
        return true;
    }
    return false;
}

void clsU31XML::AddVerrechnungsweisungen(const QString& strAA, const QString& strBETRAG, const QString& strZeitraum)
{
    // The tax-type check is a lambda because IsValidAbgabenart is a member that may add a message.
    // LiesZeitraum is static and is passed directly, along with the message text for a period that
    // does not parse.
    Verrechnungszeile(
        zeilen_, strAA, strBETRAG, strZeitraum,
        [this](const QString& aa, QString& code) { return IsValidAbgabenart(aa, code); }, &clsU31XML::LiesZeitraum,
        QStringLiteral("Der Zeitraum für eine Abgabenart muss in folgendem Format erfasst werden: MMJJJJ (für ein Monat, "
                       "zB 032003 für März 2003) oder MMMMJJJJ (für ein Quartal oder Jahr, zB 04062003 für 2. Quartal "
                       "2003)."));
}

void clsU31XML::SetzeJahrMonat(const QString& name, const QString& year, const QString& month, QString& ziel)
{
    QString periode, zeile;
    // Only Keiner stores the period in ziel and returns. A year or month error sets its own flag,
    // then IsErr, and logs the checker's line, while ziel keeps its previous value.
    switch (xmlexport::PruefeJahrMonat(name, year, month, periode, zeile)) {
    case xmlexport::ZeitraumFehler::Jahr: ErrJahr = true; break;
    case xmlexport::ZeitraumFehler::Monat: ErrMonatInvalid = true; break;
    case xmlexport::ZeitraumFehler::Keiner: ziel = periode; return;
    }
    IsErr = true;
    AddLogLine(zeile);
}

void clsU31XML::UVAZRVON_set(const QString& year, const QString& month)
{
    SetzeJahrMonat(QStringLiteral("UVAZRVON"), year, month, uvazrvon_);
}

void clsU31XML::UVAZRBIS_set(const QString& year, const QString& month)
{
    SetzeJahrMonat(QStringLiteral("UVAZRBIS"), year, month, uvazrbis_);
}

void clsU31XML::check()
{
    // Messages are built from the flags as they stand at this call.
    BuildMsgLists();
}

void clsU31XML::BuildMsgLists()
{
    // The tax-number header error comes first. Each flag then adds one message through melde,
    // which shares the text buffer.
    KopfFehler(xmlexport::kFehlerSteuernummer);
    QString text;
    auto melde = [&](const QString& feld, const QString& meldung) { MeldeMitZeilenende(feld, meldung, text); };
    if (ErrZeitraumEmpty)
        melde(QStringLiteral("Monat oder Vierteljahr"),
              QStringLiteral("Fehler im Bezugszeitraum - Feld Kalendermonat oder Kalendervierteljahr muss ausgefüllt werden."));
    // The month and quarter messages are suppressed when the period is empty, so an empty period
    // yields only the one message above.
    if (ErrMonatInvalid && !ErrZeitraumEmpty)
        melde(QStringLiteral("Monat"),
              QStringLiteral("Fehler im Feld Kalendermonat - gültige Werte 'Jänner', 'Februar', ..., 'Dezember'."));
    if (ErrVierteljahrInvalid && !ErrZeitraumEmpty)
        melde(QStringLiteral("Vierteljahr"),
              QStringLiteral("Fehler im Feld Kalendervierteljahr - gültige Werte '1. Quartarl', ..., '4. Quartal."));
    if (ErrJahr)
        melde(QStringLiteral("Jahr"), QStringLiteral("Fehler im Feld Jahr - Wert muss zwischen 1900 und 2099 liegen."));
    // The refused amounts under their line's field; the text begins with a blank.
    KeylistenAlsFehler(false);
}

bool clsU31XML::IsHeaderComplete()
{
    // All nine values are checked without stopping at the first gap, so the log names every
    // missing one as "NAME not set!".
    const std::pair<const char*, QString> werte[] = {
        {"IDENTIFIKATIONSBEGRIFF", IDENTIFIKATIONSBEGRIFF()},
        {"PAKET_NR", PAKET_NR()},
        {"UHRZEIT_ERSTELLUNG", Uhrzeit_Erstellung()},
        {"DATUM_ERSTELLUNG", Datum_Erstellung()},
        {"ANZAHL_ERKLAERUNGEN", ANZAHL_ERKLAERUNGEN()},
        {"SATZNR", SatzNr()},
        {"FASTNR", FASTNR()},
        {"UVAZRVON", uvazrvon_},
        {"UVAZRBIS", uvazrbis_},
    };
    bool vollstaendig = true;
    for (const auto& [name, wert] : werte) {
        if (!wert.isEmpty())
            continue;
        AddLogLine(QLatin1String(name) + QStringLiteral(" not set!"));
        vollstaendig = false;
    }
    return vollstaendig;
}

void clsU31XML::Schreibfehler(const QString& grund)
{
    // Write failures go to the file U31XML.log.
    SchreibfehlerInsLog(QStringLiteral("U31XML.log"), grund);
}

xmlschreiber::Element clsU31XML::Dokument() const
{
    using xmlschreiber::Element;
    // The header element from Kopf is the root, and the declaration hangs beneath it with art
    // "SB".
    Element wurzel = Kopf();
    Element& e = wurzel.Kind(QStringLiteral("ERKLAERUNG"));
    e.Attribut(xmlschreiber::kXmlArt, QStringLiteral("SB"));
    Element& allgemein = e.Kind(QStringLiteral("ALLGEMEINE_DATEN"));
    allgemein.Kind(QStringLiteral("ANBRINGEN"), QStringLiteral("SB"));
    allgemein.Kind(QStringLiteral("FASTNR"), FASTNR());
    allgemein.Kind(QStringLiteral("SATZNR"), SatzNr());
    allgemein.Kind(QStringLiteral("KUNDENINFO"), KUNDENINFO());
    // One VERRECHNUNGSWEISUNGEN element is written per stored line, in the order the lines were
    // added.
    for (const xmlexport::Verrechnungsweisung& z : zeilen_) {
        Element& v = e.Kind(QStringLiteral("VERRECHNUNGSWEISUNGEN"));
        v.Kind(QStringLiteral("AA"), z.AA);
        v.Kind(QStringLiteral("BETRAG"), z.BETRAG, xmlschreiber::kXmlTypBetrag);
        v.Kind(QStringLiteral("ZRVON"), z.ZRVON, xmlschreiber::kXmlTypJahrMonat);
        v.Kind(QStringLiteral("ZRBIS"), z.ZRBIS, xmlschreiber::kXmlTypJahrMonat);
    }
    // UVA_ZEITRAUM is always written, even when both bounds are empty; only its children depend on
    // the values.
    Element& zeitraum = e.Kind(QStringLiteral("UVA_ZEITRAUM"));
    if (!uvazrvon_.isEmpty())
        zeitraum.Kind(QStringLiteral("UVAZRVON"), uvazrvon_, xmlschreiber::kXmlTypJahrMonat);
    if (!uvazrbis_.isEmpty())
        zeitraum.Kind(QStringLiteral("UVAZRBIS"), uvazrbis_, xmlschreiber::kXmlTypJahrMonat);
    return wurzel;
}

QString clsU31XML::PeriodenText(const QString& von, const QString& bis)
{
    // Both empty count as one month, but there is none to name.
    if (von.isEmpty() && bis.isEmpty())
        return {};
    // Equal bounds name one month. "2003-03" gives month 3 from right(2) and the year from
    // left(4), so "März 2003".
    if (von == bis)
        return vb::MonthName(von.right(2).toInt()) + QLatin1Char(' ') + von.left(4);
    static const std::pair<const char*, const char*> quartale[] = {
        {"0103", "1. Quartal "}, {"0406", "2. Quartal "}, {"0709", "3. Quartal "}, {"1012", "4. Quartal "}};
    // The key is built from both months: "2003-04" and "2003-06" give "0406", so "2. Quartal
    // 2003". The year is taken from von only.
    const QString schluessel = von.right(2) + bis.right(2);
    for (const auto& [monate, name] : quartale)
        if (schluessel == QLatin1String(monate))
            return QLatin1String(name) + von.left(4);
    // Any other pair, such as "01" to "12", is no quarter and gives "".
    return {};
}
