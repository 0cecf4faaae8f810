/*
 * Gathers the values a caller passes for one declaration, then checks them, builds the XML
 * document and writes it. InitDll resets everything for a new declaration. SetSteuerlVertreter and
 * AddValue only record what they are given. CreateXMLFile checks each recorded call against the
 * element tables, writes findings to log_ as records of three lines, and serialises the result
 * into dokument_. WriteXMLFile checks dokument_ against the form's schema and writes it
 * atomically. Every public call is also traced through Zeichne. Identifikation turns an office and
 * a tax number into the nine-digit code used for both the submitter and FASTNR.
 */
#include "XMLExport.h"

#include "AtomicFile.h"
#include "CheckDigits.h"
#include "SteuernummerEingabe.h"
#include "Werte.h"
#include "XmlSchreiber.h"
#include "XsdPruefung.h"
#include "modKonstante.h"
#include "modMain.h"

#include <QFileInfo>
#include <QIODevice>
#include <algorithm>
#include <map>
#include <tuple>

namespace {

// An empty text counts as all digits; the callers check the length themselves.
bool NurZiffern(const QString& s)
{
    for (const QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Puts a value of the call trace in quotes, so quotes and line breaks inside it stay one argument:
// a"b becomes "a\"b".
QString Text(const QString& s)
{
    QString t = s;
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    t.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// An amount as the document holds it ("-1234.50") in cents, and back.
qint64 Cent(const QString& betrag)
{
    const bool minus = betrag.startsWith(QLatin1Char('-'));
    const QString ohne = minus ? betrag.mid(1) : betrag;
    // Expects the two decimals that PruefeWert writes: "-1234.50" gives 123400 + 50 = 123450, then
    // -123450. A text without a point reads as whole euros.
    const qint64 cent = ohne.section(QLatin1Char('.'), 0, 0).toLongLong() * 100 + ohne.section(QLatin1Char('.'), 1).toLongLong();
    return minus ? -cent : cent;
}

QString Betragstext(qint64 cent)
{
    // Works on the magnitude, so -5 becomes "-0.05" and 0 becomes "0.00".
    const qint64 betrag = cent < 0 ? -cent : cent;
    return (cent < 0 ? QStringLiteral("-") : QString()) + QString::number(betrag / 100) + QLatin1Char('.')
           + QStringLiteral("%1").arg(betrag % 100, 2, 10, QLatin1Char('0'));
}

// The kind of a sub-form passed under several codes, in the table's spelling ("E6AGW"); empty
// for a sub-form of one code.
QString Art(const xmlexport::Unterformular& u, const QString& code)
{
    // Splits the table's code at "|" and returns the spelling that matches the call's code,
    // ignoring case.
    const QStringList codes = QString::fromLatin1(u.Code).split(QLatin1Char('|'));
    if (codes.size() < 2)
        return {};
    for (const QString& c : codes)
        if (c.compare(code, Qt::CaseInsensitive) == 0)
            return c;
    return {};
}

// Whether the callers pass the element twice in one pass: then a second text is no other sheet.
bool ZweimalInDerTabelle(const xmlexport::Unterformular& u, const xmlexport::ElementZeile& zeile)
{
    // Counts the rows of the sub-form that carry the same element name.
    return std::count_if(u.Zeilen.begin(), u.Zeilen.end(), [&zeile](const xmlexport::ElementZeile& z) {
               return QLatin1String(z.Element) == QLatin1String(zeile.Element);
           }) > 1;
}

const QString kFeldFinanzamt = QStringLiteral("Finanzamt");
const QString kFeldSteuernummer = QStringLiteral("Steuernummer");

// The main form's tax number as the callers passed it; Verf60 has it in one element.
QString HauptSteuernummer(const QHash<QString, QString>& hauptformular)
{
    // If either part element was passed, both parts are joined, and a missing part counts as "".
    return hauptformular.contains(QStringLiteral("ST_NR1")) || hauptformular.contains(QStringLiteral("ST_NR2"))
               ? hauptformular.value(QStringLiteral("ST_NR1")) + hauptformular.value(QStringLiteral("ST_NR2"))
               : hauptformular.value(QStringLiteral("Steuernummer"));
}

// An office or number without the blanks and separators people type between its digits.
QString OhneTrenner(QString s)
{
    return s.remove(QLatin1Char('/')).remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
}

}  // namespace

namespace xmlexport {

// Yields the office's two digits followed by the seven digits of the number, or "" if any check
// fails. Example: "FA 07" and a number whose seven-digit form is "1234567" give "071234567". The
// office/number conflict is only checked when the office itself is valid.
QString Identifikation(QString fa, const QString& stNr, bool& fehlerFA, bool& fehlerStNr, QString& widerspruch)
{
    fehlerFA = fehlerStNr = false;
    widerspruch.clear();
    // "FA 07" becomes "07".
    if (fa.size() >= 2 && fa.startsWith(QLatin1String("FA")))
        fa = fa.mid(2).trimmed();
    // Anything after two characters is dropped, so "07 Wien" becomes "07".
    if (fa.size() < 2)
        fehlerFA = true;
    else
        fa = fa.left(2);
    // "00" is refused, as is any non-digit.
    if (!fehlerFA && (!NurZiffern(fa) || fa.toInt() == 0))
        fehlerFA = true;
    const modPlausible::Steuernummer nr = modPlausible::LiesSteuernummer(stNr);
    QString sieben = stNr;
    // A number the number reader understood is taken in its seven-digit form; otherwise only the
    // separators are removed.
    if (nr.gelesen)
        sieben = nr.Sieben();
    else
        sieben = OhneTrenner(sieben);
    // A number of value below 10, such as "0000005", is refused.
    if (sieben.size() != 7 || !NurZiffern(sieben) || sieben.toLongLong() < 10)
        fehlerStNr = true;
    if (!fehlerFA)
        widerspruch = modPlausible::FinanzamtWiderspruch(nr, fa);
    if (fehlerFA || fehlerStNr || !widerspruch.isEmpty())
        return {};
    return fa + sieben;
}

}  // namespace xmlexport

void XMLExport::SetzeUhr(Uhr uhr)
{
    xmlschreiber::SetzeUhr(std::move(uhr));
}

// An empty folder falls back to the program's folder, where the schemas are looked up.
XMLExport::XMLExport(QString programmOrdner)
    : programmOrdner_(programmOrdner.isEmpty() ? modMain::ProgramFolder() : std::move(programmOrdner))
{
}

// Clears every trace of the previous declaration, so one object can export several. The trace
// shows only the file name, not the path.
void XMLExport::InitDll(const QString& FileName, const QString& FormCode, int Year)
{
    dateiname_ = FileName;
    formCode_ = FormCode;
    jahrgang_ = Year;
    vertreterGesetzt_ = false;
    vertreterFA_.clear();
    vertreterStNr_.clear();
    aufrufe_.clear();
    log_.clear();
    dokument_.clear();
    aufrufListe_.clear();
    Zeichne(QStringLiteral("InitDll(%1, %2, %3)").arg(Text(QFileInfo(FileName).fileName()), Text(FormCode)).arg(Year));
}

// Stored without a check; CreateXMLFile checks it.
void XMLExport::SetSteuerlVertreter(const QString& FA, const QString& StNr)
{
    Zeichne(QStringLiteral("SetSteuerlVertreter(%1, %2)").arg(Text(FA), Text(StNr)));
    vertreterGesetzt_ = true;
    vertreterFA_ = FA;
    vertreterStNr_ = StNr;
}

// Only recorded; all checks run in CreateXMLFile, and the calls keep the order they came in.
void XMLExport::AddValue(const QString& ElementName, const QString& Value, const QString& SubFormCode, int Index)
{
    Zeichne(QStringLiteral("AddValue(%1, %2, %3, %4)").arg(Text(ElementName), Text(Value), Text(SubFormCode)).arg(Index));
    aufrufe_.push_back({ElementName, Value, SubFormCode, Index});
}

void XMLExport::Protokoll(const QString& code, const QString& element, const QString& meldung)
{
    // A record is three lines; a line break inside a part would shift every record after it.
    auto zeile = [](QString t) {
        t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return t;
    };
    // Each call adds its three lines to log_.
    log_ += zeile(code) + QLatin1Char('\n') + zeile(element) + QLatin1Char('\n') + zeile(meldung) + QLatin1Char('\n');
}

// The raw main-form values: only calls with index 0 and a non-empty value, whose sub-form is the
// form itself and whose element is known. A later call of the same element replaces an earlier
// one.
QHash<QString, QString> XMLExport::Hauptformular() const
{
    QHash<QString, QString> haupt;
    for (const Aufruf& a : aufrufe_) {
        const xmlexport::Unterformular* u = xmlexport::FindeUnterformular(formCode_, a.code);
        if (u && a.index == 0 && !a.wert.isEmpty() && formCode_.compare(QLatin1String(u->Code), Qt::CaseInsensitive) == 0
            && xmlexport::FindeElement(*u, a.element))
            haupt.insert(a.element, a.wert);
    }
    return haupt;
}

void XMLExport::PruefeVertreter(const QHash<QString, QString>& hauptformular, QString& identifikation)
{
    // Without a submitter, identifikation stays "" and the file is written without one.
    if (!vertreterGesetzt_) {
        Protokoll(formCode_, QStringLiteral("Einreicher"), QStringLiteral("Der einreichende Vertreter wurde nicht angegeben."));
        return;
    }
    bool fehlerFA = false, fehlerStNr = false;
    QString widerspruch;
    identifikation = xmlexport::Identifikation(vertreterFA_, vertreterStNr_, fehlerFA, fehlerStNr, widerspruch);
    // Without an adviser the taxpayer submits: the submitter's office and number are the main
    // form's, whose own check names the box to mend. One cause, one finding.
    const bool selbesAmt = OhneTrenner(vertreterFA_) == OhneTrenner(hauptformular.value(QStringLiteral("FaKuerzel")));
    const bool selbeNummer = OhneTrenner(vertreterStNr_) == OhneTrenner(HauptSteuernummer(hauptformular));
    // A fault is not reported for the submitter when it repeats the main form's office or number.
    // Example: both offices are "7"; PruefeFastnr already reports that for the Finanzamt box.
    fehlerFA = fehlerFA && !selbesAmt;
    fehlerStNr = fehlerStNr && !selbeNummer;
    if (selbesAmt && selbeNummer)
        widerspruch.clear();
    if (fehlerFA)
        Protokoll(formCode_, QStringLiteral("Einreicher Finanzamt"),
                  QStringLiteral("Das Finanzamt des Einreichers muss aus zwei Ziffern bestehen."));
    if (fehlerStNr)
        Protokoll(formCode_, QStringLiteral("Einreicher Steuernummer"),
                  QStringLiteral("Die Steuernummer des Einreichers muss genau 7 Ziffern enthalten, eventuell getrennt mit '/' oder '-'."));
    if (!widerspruch.isEmpty())
        Protokoll(formCode_, QStringLiteral("Einreicher Steuernummer"), widerspruch);
}

// fastnr is set only when the office and number pass and their check digit agrees.
void XMLExport::PruefeFastnr(const QHash<QString, QString>& hauptformular, QString& fastnr)
{
    const QString fa = hauptformular.value(QStringLiteral("FaKuerzel"));
    const QString stNr = HauptSteuernummer(hauptformular);
    bool fehlerFA = false, fehlerStNr = false;
    QString widerspruch;
    const QString id = xmlexport::Identifikation(fa, stNr, fehlerFA, fehlerStNr, widerspruch);
    if (fehlerFA)
        Protokoll(formCode_, kFeldFinanzamt,
                  QStringLiteral("Fehler im Feld Finanzamt - muss mit der Finanzamt-Nr. (zwei Ziffern) beginnen."));
    if (fehlerStNr)
        Protokoll(formCode_, kFeldSteuernummer,
                  QStringLiteral("Fehler im Feld Steuernummer - muss genau 7 Ziffern enthalten, eventuell getrennt mit '/' oder '-'."));
    if (!widerspruch.isEmpty())
        Protokoll(formCode_, kFeldSteuernummer, widerspruch);
    if (id.isEmpty())
        return;
    // The first two characters are the office; the seven after them are the number.
    if (!modPlausible::CheckSteuernummer(id.left(2).toLong(), id.mid(2))) {
        Protokoll(formCode_, QStringLiteral("Finanzamt und Steuernummer"),
                  QStringLiteral("Finanzamt und Steuernummer stimmen nicht überein."));
        return;
    }
    fastnr = id;
}

void XMLExport::CreateXMLFile()
{
    Zeichne(QStringLiteral("CreateXMLFile()"));
    // Every call rebuilds the document from the recorded calls alone, so it can be repeated.
    log_.clear();
    dokument_.clear();
    const auto& tabellen = xmlexport::Unterformulare();
    // Returns with dokument_ empty, so WriteXMLFile refuses.
    if (!xmlexport::Formularcodes().contains(formCode_)) {
        Protokoll(formCode_, QStringLiteral("Erklärung"),
                  QStringLiteral("Für die Erklärung „%1“ gibt es keine Elementtabelle.").arg(formCode_));
        return;
    }
    // A year other than the supported one is logged, but the document is still built.
    if (jahrgang_ != kFormatjahrgang)
        Protokoll(formCode_, QStringLiteral("Formatjahrgang"),
                  QStringLiteral("Der Formatjahrgang %1 wird nicht unterstützt.").arg(jahrgang_));

    const QHash<QString, QString> hauptformularRoh = Hauptformular();
    QString identifikation;
    // Runs before the value checks, so its findings come first in the log.
    PruefeVertreter(hauptformularRoh, identifikation);

    // An instance is its sub-form (in table order), its index and, for a sub-form of several
    // kinds, its kind: a trade's E6a and an agricultural one are two instances, also under
    // one index.
    using Instanz = std::tuple<int, int, QString>;
    // instance → element → the text the document holds
    std::map<Instanz, QHash<QString, QString>> werte;
    // What an element of an instance received so far: a sheet is the n-th call of an element
    // for an instance, since the drivers pass a repeated sub-form's rows once per sheet.
    struct Bisher {
        int aufrufe = 0;
        int blatt = 0;     // the sheet whose text the document holds
        QString roh;       // that sheet's text
        qint64 cent = 0;   // the sum of a "summe" row
        bool summiert = false;
    };
    std::map<Instanz, QHash<QString, Bisher>> bisher;
    for (const Aufruf& a : aufrufe_) {
        const xmlexport::Unterformular* u = xmlexport::FindeUnterformular(formCode_, a.code);
        if (!u) {
            Protokoll(a.code, a.element, QStringLiteral("Unbekanntes Unterformular „%1“.").arg(a.code));
            continue;
        }
        // A sub-form passed under several codes is named by the kind of the call.
        const QString art = Art(*u, a.code);
        const QString kennung = art.isEmpty() ? QString::fromLatin1(u->Code) : art;
        const xmlexport::ElementZeile* z = xmlexport::FindeElement(*u, a.element);
        if (!z) {
            Protokoll(kennung, a.element, QStringLiteral("Unbekanntes Element."));
            continue;
        }
        if (a.index < 0) {
            Protokoll(kennung, a.element, QStringLiteral("Ungültiger Index %1.").arg(a.index));
            continue;
        }
        // The sub-form's position in the table vector. The map orders instances by position, then
        // index, then kind, which is the order they take in the document.
        const int position = static_cast<int>(u - tabellen.data());
        const Instanz instanzSchluessel{position, a.index, art};
        Bisher& b = bisher[instanzSchluessel][a.element];
        // Every call counts, even a refused or empty one, so sheet numbers match the order the
        // caller passed them in.
        const int blatt = ++b.aufrufe;
        const xmlexport::Wertpruefung p = xmlexport::PruefeWert(*z, a.wert);
        if (!p.Gueltig) {
            Protokoll(kennung, a.element, p.Meldung);
            continue;
        }
        // An empty box or a zero amount writes nothing, though it still counted as a sheet.
        if (p.Ausgabe.isEmpty())
            continue;
        // Sum rows add up every sheet: "10.00" and "2.50" give 1250 cents, written after the loop.
        if (z->Summe) {
            b.cent += Cent(p.Ausgabe);
            b.summiert = true;
            continue;
        }
        QHash<QString, QString>& instanz = werte[instanzSchluessel];
        const auto vorher = instanz.constFind(a.element);
        // The first text wins. A later equal text passes silently; a different one is logged and
        // dropped.
        if (vorher == instanz.constEnd()) {
            instanz.insert(a.element, p.Ausgabe);
            b.blatt = blatt;
            b.roh = a.wert;
        } else if (*vorher != p.Ausgabe) {
            // For a row that must be equal on every sheet and appears once in its table, the
            // message names both sheets and their texts.
            Protokoll(kennung, a.element,
                      z->Gleich && !ZweimalInDerTabelle(*u, *z)
                          ? QStringLiteral("Das %1. Blatt enthält „%2“, das %3. Blatt desselben Unterformulars (Index %4) aber „%5“; "
                                           "der Wert muss auf allen Blättern gleich sein.")
                                .arg(blatt)
                                .arg(a.wert.trimmed())
                                .arg(b.blatt)
                                .arg(a.index)
                                .arg(b.roh.trimmed())
                          : QStringLiteral("Das Element wurde mehrmals mit verschiedenen Werten übergeben."));
        }
    }
    for (const auto& [schluessel, elemente] : bisher) {
        for (auto e = elemente.constBegin(); e != elemente.constEnd(); ++e) {
            if (!e->summiert)
                continue;
            // z is never null here: only elements found in the table were summed.
            const xmlexport::ElementZeile* z =
                xmlexport::FindeElement(tabellen[static_cast<std::size_t>(std::get<0>(schluessel))], e.key());
            // A zero sum is written only for Betrag0, as "0.00".
            if (e->cent != 0 || z->Typ == xmlexport::Werttyp::Betrag0)
                werte[schluessel].insert(e.key(), Betragstext(e->cent));
        }
    }
    QString fastnr;
    PruefeFastnr(hauptformularRoh, fastnr);

    // The clock set through SetzeUhr, if any.
    const QDateTime erstellung = xmlschreiber::Jetzt();
    xmlschreiber::InfoDaten info;
    info.IDENTIFIKATIONSBEGRIFF = identifikation;
    // An empty identification leaves its element out.
    info.LeereIdentifikationWeglassen = true;
    info.DATUM_ERSTELLUNG = erstellung.date().toString(QStringLiteral("yyyy-MM-dd"));
    info.UHRZEIT_ERSTELLUNG = erstellung.time().toString(QStringLiteral("HH:mm:ss"));
    xmlschreiber::Element wurzel = xmlschreiber::Wurzel(info);
    xmlschreiber::Element& erklaerung = wurzel.Kind(QStringLiteral("ERKLAERUNG"));
    erklaerung.Attribut(xmlschreiber::kXmlArt, formCode_);
    erklaerung.Kind(QStringLiteral("SATZNR"), QStringLiteral("1"));
    xmlschreiber::Element& allgemein = erklaerung.Kind(QStringLiteral("ALLGEMEINE_DATEN"));
    allgemein.Kind(QStringLiteral("ANBRINGEN"), formCode_);
    // The period is the program's tax year, not the format year passed to InitDll.
    allgemein.Kind(QStringLiteral("ZR"), QString::number(modKonstante::SteuerJahr()));
    if (!fastnr.isEmpty())
        allgemein.Kind(QStringLiteral("FASTNR"), fastnr);
    for (const auto& [schluessel, instanz] : werte) {
        const auto& [position, index, art] = schluessel;
        const xmlexport::Unterformular& u = tabellen[static_cast<std::size_t>(position)];
        xmlschreiber::Element& unter = erklaerung.Kind(QLatin1String(u.XmlName));
        unter.Attribut(QStringLiteral("index"), QString::number(index));
        if (!art.isEmpty())
            unter.Attribut(xmlschreiber::kXmlArt, art);
        // A name reached through several rows is written only once. Elements follow the table's
        // row order, not the order of the calls.
        QSet<QString> geschrieben;
        for (const xmlexport::ElementZeile& z : u.Zeilen) {
            for (const QString& name : xmlexport::Elementnamen(z)) {
                const auto wert = instanz.constFind(name);
                if (wert == instanz.constEnd() || geschrieben.contains(name))
                    continue;
                geschrieben.insert(name);
                const bool betrag = z.Typ == xmlexport::Werttyp::Betrag || z.Typ == xmlexport::Werttyp::Betrag0;
                unter.Kind(name, *wert,
                           betrag ? xmlschreiber::kXmlTypBetrag
                                  : z.Typ == xmlexport::Werttyp::Datum ? xmlschreiber::kXmlTypDatum : QString());
            }
        }
    }
    // The document is built even when log_ holds findings.
    dokument_ = xmlschreiber::Utf8(wurzel, true);
}

bool XMLExport::WriteXMLFile(QString& grund)
{
    Zeichne(QStringLiteral("WriteXMLFile()"));
    // Empty when CreateXMLFile has not run or the form is unknown.
    if (dokument_.isEmpty()) {
        grund = QStringLiteral("Das Dokument wurde nicht erstellt.");
        return false;
    }
    // A document the schema refuses never reaches the file.
    if (!XsdPruefung::PruefeDatei(dokument_, xmlexport::SchemaPfad(programmOrdner_, formCode_), grund))
        return false;
    const QByteArray inhalt = dokument_;
    return modMain::DateiAtomarSchreiben(
        dateiname_, [&inhalt](QIODevice& d) { return d.write(inhalt) == inhalt.size(); }, grund);
}

// An export is possible only when the form has an element table and its schema loads.
bool XMLExport::Verfuegbar(const QString& programmOrdner, const QString& formCode, QString& grund)
{
    if (!xmlexport::Formularcodes().contains(formCode)) {
        grund = QStringLiteral("Für die Erklärung „%1“ gibt es keine Elementtabelle.").arg(formCode);
        return false;
    }
    const XsdPruefung schema(xmlexport::SchemaPfad(programmOrdner, formCode));
    if (!schema.Geladen()) {
        grund = schema.Ladefehler();
        return false;
    }
    return true;
}
