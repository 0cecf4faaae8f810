#pragma once
// The base of the program's own writers of portal files (L1, AS30, AS31, AS32, U30, U31): the
// header values with their checked setters, the public error flags and key lists, the three
// message lists the message window reads, the amount text, and WriteXML, which checks the
// document against its schema, replaces the target file whole and then shows the done dialog.
//
// A driver creates one writer per export, sets the header, adds the entries, calls check and
// shows the messages before it calls WriteXML. Validation never throws: a rejected value is not
// stored, sets IsErr (and a flag or key list), and check turns what it finds into messages.

#include "Verrechnungsweisungen.h"
#include "XmlPruefergebnis.h"
#include "XmlSchreiber.h"
#include "clsKeys.h"

#include <optional>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class XmlSchreiberBasis : public XmlPruefergebnis {
public:
    ~XmlSchreiberBasis() override = default;

    // Nothing in a writer sets a flag back to False.
    bool IsErr = false;
    bool EsGibtHinweise = false;
    bool ErrFA = false;
    bool ErrStNr = false;
    bool ErrFAStNr = false;
    // The number was typed with an office in front that is not the office given.
    bool ErrStNrFA = false;
    // Labels of amounts that were not numeric, above or below the limits.
    clsKeys ErrKZnotnum;
    clsKeys ErrKZtoobig;
    clsKeys ErrKZtoosmall;

    // The creation date and time from one reading of the clock.
    void MakeDatumUhrzeit();

    std::int16_t GetMsgListCount(long Art) const override;
    void GetMsgListItems(QString& Field, QString& Message, std::int16_t Number, long Art) const override;

    virtual void check() = 0;
    // Checks the document against the writer's schema, writes it and shows the done dialog.
    // Any failure shows "Fehler beim Schreiben der XML Datei: " and the reason; the old file
    // stays. True when the file was written.
    bool WriteXML(const QString& Filename);

    // The header. Identification, date, time and tax number have no setter of their own: only
    // their routines below set them. A refused value is kept out, sets IsErr and leaves a log line.
    QString IDENTIFIKATIONSBEGRIFF() const { return identifikation_; }
    QString PAKET_NR() const { return paketNr_; }
    void PAKET_NR(const QString& s);
    QString Datum_Erstellung() const { return datum_; }
    QString Uhrzeit_Erstellung() const { return uhrzeit_; }
    QString ANZAHL_ERKLAERUNGEN() const { return anzahl_; }
    void ANZAHL_ERKLAERUNGEN(const QString& s);
    QString FASTNR() const { return fastnr_; }

    // Tax office and tax number of the submitter (without check digit test) and of the
    // taxpayer (with it). FASTNR_set gives the cleaned tax number back in StNr.
    void IDENTIFIKATIONSBEGRIFF_set(const QString& FA, const QString& StNr);
    void FASTNR_set(const QString& FA, QString& StNr);
    // Adviser mode whose adviser identification is missing or wrong: the submitter stays
    // empty, and the check says why under "Steuerlicher Vertreter".
    void BeraterdatenFehler(const QString& meldung);
    // The tests of both tax-number setters: "FA" and blanks dropped from the office; the number
    // read as users type it, with or without the office in front. Office and number are judged
    // each on its own, so that one round of messages names every fault.
    struct FaStNrPruefung {
        bool finanzamt = false;      // the office: ErrFA
        bool steuernummer = false;   // the number: ErrStNr
        QString widerspruch;         // the office typed in front of the number is another one
        QString fa;                  // the office's two digits, as far as it was cleaned
        QString stNr;                // the number without office and separators
        // The tests that failed: 1 the office's length, 2 the number's length, 3 the office's
        // digits, 4 office 0, 5 the number's digits, 6 a number below 10.
        std::vector<int> schritte;
        bool Gut() const { return !finanzamt && !steuernummer && widerspruch.isEmpty(); }
    };
    static FaStNrPruefung PruefeFaStNr(const QString& faEingabe, const QString& stNrEingabe);

    // The amount text of the file: "1234.50", "-0.50"; "" for zero unless keepZero.
    static QString MakeBetragText(double value, bool keepZero);
    // A value text of a writer as a number (amounts, counts, percentages): a text with a point
    // is read without it, divided by 100; one without a point only when it is all digits;
    // anything else is 0.
    static double GetKZAmount(const QString& s);
    // A box's text as an amount, by the program's one amount rule (that of the masks and the
    // imports), so that a text the window shows is filed with the value the user typed. Nothing
    // for a text that is no amount; beyond the largest amount, where the rule reads no value, a
    // value beyond the limit on the side of the text's sign, for the callers' limit checks.
    static std::optional<double> LiesBetrag(const QString& s);
    // Every character one of "0" to "9"; an empty text too.
    static bool IstZiffernString(const QString& s);
    // Blanks at both ends removed, as the old runtime trimmed: blanks only, not tabs or breaks.
    static QString Trim(const QString& s);

    // The upper and lower limit of an amount.
    static constexpr double kBetragMax = 9999999999999.99;
    static constexpr double kBetragMin = -9999999999999.99;

    // The folder of the writers' logs.
    static QString LogOrdner();

    // The writer's log text: what it refused and why, one line each. It reaches a file only
    // for the writers that keep one (U30XML.log, U31XML.log), and only when writing fails.
    QString Protokoll() const { return log_; }

protected:
    XmlSchreiberBasis() = default;

    // The record number, for the writers that have one.
    QString SatzNrWert() const { return satzNr_; }
    void SatzNrSetzen(const QString& s);

    void AddToMsgList(const QString& Field, const QString& Message, long Art);
    // Appends a line, ended by CR LF, to the log text.
    void AddLogLine(const QString& text);
    // An error on a field that refuses a value: the message, IsErr, and False to return.
    bool Ablehnen(const QString& Field, const QString& Message);
    // The header rules every writer shares, then the writer's own (EigeneKopfregeln); the
    // messages as errors, their texts joined in order.
    QString CheckKopfdaten();
    virtual QString EigeneKopfregeln() { return {}; }
    // The three errors of office and tax number, each ended by CR LF; the number's text as the
    // writer words it. Their texts joined.
    QString KopfFehler(const QString& stNrMeldung);
    // An error ended by CR LF, its text appended to `text`.
    void MeldeMitZeilenende(const QString& Field, const QString& Message, QString& text);

    // The amount check of an entry: an empty text is an error with the writer's text for a
    // missing amount; a text that is not a number, or lies beyond a limit, goes into its key
    // list. Either sets IsErr and gives "". A good amount gives its text for the file.
    QString PruefeBetrag(const QString& text, const QString& label, const QString& fehltText);
    // Every label of the three key lists as an error on its field, so that no amount the file
    // would hold empty passes check. The text names the label again, or (feldImText false, as the
    // VAT writers word it) begins with a blank after which the window shows it.
    void KeylistenAlsFehler(bool feldImText = true);

    // One allocation line of the writers that book to tax types: the tax type through the
    // writer's table, the amount, the period through the writer's rule ("MMJJJJ" or
    // "MMMMJJJJ"). A refused part stays empty, leaves its message (the period's in the writer's
    // words) and sets IsErr; the line is added all the same.
    using Abgabenartcode = std::function<bool(const QString& aa, QString& code)>;
    using Zeitraumregel = std::function<bool(const QString& text, QString& von, QString& bis)>;
    void Verrechnungszeile(xmlexport::Verrechnungsweisungen& zeilen, const QString& strAA, const QString& strBETRAG,
                           const QString& strZeitraum, const Abgabenartcode& abgabenart, const Zeitraumregel& zeitraum,
                           const QString& zeitraumFormat);

    // The writer's document: the root with INFO_DATEN, to which the writer adds its
    // declarations.
    xmlschreiber::Element Kopf() const;
    virtual xmlschreiber::Element Dokument() const = 0;
    // The bytes of the file; UTF-8 without declaration unless a writer says otherwise.
    virtual QByteArray Kodiere(const xmlschreiber::Element& wurzel) const;
    // The schema's name in the program folder's "xmlexport" ("L1" checks against L1.xsd).
    virtual QString Schema() const = 0;
    // The done dialog's form number and period text.
    virtual long FormNr() const = 0;
    virtual QString Periode() const { return {}; }
    // What a failed WriteXML tells: the reason in the message, one line in the error log. A
    // writer with a log of its own writes it (SchreibeLogDatei) and names it instead.
    virtual void Schreibfehler(const QString& grund);
    // A writer's log in the user's data folder (LogOrdner), readable by the user only: it names
    // tax numbers. Replaces an older log of the name.
    static void SchreibeLogDatei(const QString& name, const QString& text);
    // The failure of a writer with a log file: the line joins the log, the log goes to its file,
    // and the user is sent there.
    void SchreibfehlerInsLog(const QString& logDatei, const QString& zeile);
    // What a writer does before the document is built (U31 notes the header values missing).
    virtual void VorDemSchreiben() {}


private:
    // The tests for the setter named (its log lines begin with the name); the flags of what
    // failed. stNr gets the number as far as it was cleaned.
    bool FaStNrGut(const QString& name, const QString& faEingabe, QString& stNr, QString& fa);
    // A header value refused: IsErr and the log line; false.
    bool KopfwertAbgelehnt(const QString& logZeile);

    QString identifikation_, paketNr_, datum_, uhrzeit_, anzahl_, satzNr_, fastnr_;
    QString widerspruch_;   // the finding of ErrStNrFA
    QString beraterFehler_;
    QString log_;
    std::array<std::vector<std::pair<QString, QString>>, 3> meldungen_;
};

namespace xmlexport {
// The messages of the closing step and the AS writers' key lists.
inline const QString kNichtNumerisch = QStringLiteral(" muss numerisch sein.");
inline const QString kZuGross = QStringLiteral(" darf nicht größer als 9.999.999.999.999,99 sein.");
inline const QString kZuKlein = QStringLiteral(" darf nicht kleiner als -9.999.999.999.999,99 sein.");
inline const QString kFehlerFinanzamt =
    QStringLiteral("Fehler im Feld Finanzamt - muss mit der Finanzamt-Nr. (zwei Ziffern) beginnen.");
inline const QString kFehlerSteuernummer = QStringLiteral(
    "Fehler im Feld Steuernummer - muss genau 7 Ziffern enthalten, eventuell getrennt mit '/' oder '-'.");
inline const QString kFehlerFaStNr = QStringLiteral("Finanzamt und Steuernummer stimmen nicht überein.");
}  // namespace xmlexport
