/*
 * Holds the checks and state that the program's XML writers share. The setters PAKET_NR,
 * ANZAHL_ERKLAERUNGEN, SatzNrSetzen, IDENTIFIKATIONSBEGRIFF_set and FASTNR_set keep a value only
 * when it passes. A value that fails sets IsErr, logs a line and raises flags that KopfFehler
 * later turns into user messages. Amounts go through LiesBetrag and PruefeBetrag, which fill the
 * three key lists that KeylistenAlsFehler reports. Messages sit in three lists selected by Art 1
 * to 3. WriteXML calls VorDemSchreiben, then Dokument, Kodiere and the schema check, and writes
 * the file only if the check passes.
 */
#include "XmlSchreiberBasis.h"

#include "AtomicFile.h"
#include "Betragsregel.h"
#include "CheckDigits.h"
#include "Conversion.h"
#include "Decimal.h"
#include "Elementtabellen.h"
#include "Prompt.h"
#include "SteuernummerEingabe.h"
#include "VbError.h"
#include "XsdPruefung.h"
#include "frmXMLok.h"
#include "modDaten.h"
#include "modMain.h"
#include "modMandant.h"

#include <QStandardPaths>
#include <QFileDevice>
#include <QDir>
#include <QIODevice>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString Zwei(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString OhneTrenner(QString s)
{
    s.remove(QLatin1Char('/'));
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('-'));
    return s;
}

}  // namespace

void XmlSchreiberBasis::MakeDatumUhrzeit()
{
    const QDateTime jetzt = xmlschreiber::Jetzt();
    const QDate d = jetzt.date();
    const QTime t = jetzt.time();
    datum_ = QString::number(d.year()) + QLatin1Char('-') + Zwei(d.month()) + QLatin1Char('-') + Zwei(d.day());
    uhrzeit_ = Zwei(t.hour()) + QLatin1Char(':') + Zwei(t.minute()) + QLatin1Char(':') + Zwei(t.second());
}

std::int16_t XmlSchreiberBasis::GetMsgListCount(long Art) const
{
    // Art is 1-based and picks one of the three message lists. Any other value counts as an empty
    // list.
    if (Art < 1 || Art > 3)
        return 0;
    return static_cast<std::int16_t>(meldungen_[static_cast<std::size_t>(Art - 1)].size());
}

void XmlSchreiberBasis::GetMsgListItems(QString& Field, QString& Message, std::int16_t Number, long Art) const
{
    if (Art < 1 || Art > 3 || Number < 0)
        return;
    const auto& liste = meldungen_[static_cast<std::size_t>(Art - 1)];
    if (Number > static_cast<qsizetype>(liste.size()))
        return;
    // Number is 1-based; 0 returns two empty strings. A number past the end leaves Field and
    // Message as they were.
    if (Number == 0) {
        Field.clear();
        Message.clear();
        return;
    }
    Field = liste[static_cast<std::size_t>(Number - 1)].first;
    Message = liste[static_cast<std::size_t>(Number - 1)].second;
}

void XmlSchreiberBasis::AddToMsgList(const QString& Field, const QString& Message, long Art)
{
    if (Art < 1 || Art > 3)
        return;
    meldungen_[static_cast<std::size_t>(Art - 1)].emplace_back(Field, Message);
    // Only list 3 sets EsGibtHinweise.
    if (Art == 3)
        EsGibtHinweise = true;
}

void XmlSchreiberBasis::AddLogLine(const QString& text)
{
    log_ += text + kCrLf;
}

QString XmlSchreiberBasis::Trim(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == QLatin1Char(' '))
        ++a;
    while (b > a && s[b - 1] == QLatin1Char(' '))
        --b;
    return s.mid(a, b - a);
}

bool XmlSchreiberBasis::Ablehnen(const QString& Field, const QString& Message)
{
    AddToMsgList(Field, Message, 1);
    IsErr = true;
    return false;
}

bool XmlSchreiberBasis::IstZiffernString(const QString& s)
{
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool XmlSchreiberBasis::KopfwertAbgelehnt(const QString& logZeile)
{
    // Always returns false, so the conditional chains below yield false on the first rule that
    // fails. Only that rule is logged.
    IsErr = true;
    AddLogLine(logZeile);
    return false;
}

void XmlSchreiberBasis::PAKET_NR(const QString& s)
{
    // For example, "0" passes the digit rule but fails "<= 0", so paketNr_ keeps its old value.
    // "12" is kept.
    const bool gut = s.isEmpty()                ? KopfwertAbgelehnt(QStringLiteral("PAKET_NR, length == 0"))
                     : s.size() > 9             ? KopfwertAbgelehnt(QStringLiteral("PAKET_NR, length > 9: ") + s)
                     : !IstZiffernString(s)     ? KopfwertAbgelehnt(QStringLiteral("PAKET_NR, just digits allowed: ") + s)
                     : s.toLongLong() <= 0      ? KopfwertAbgelehnt(QStringLiteral("PAKET_NR <= 0: ") + s)
                                                : true;
    if (gut)
        paketNr_ = s;
}

void XmlSchreiberBasis::ANZAHL_ERKLAERUNGEN(const QString& s)
{
    const bool gut =
        s.isEmpty()   ? KopfwertAbgelehnt(QStringLiteral("ANZAHL_ERKLAERUNGEN => Len() = 0. At least one character required."))
        : s.size() > 4 ? KopfwertAbgelehnt(QStringLiteral("ANZAHL_ERKLAERUNGEN => Len() > 4: ") + s)
        : !IstZiffernString(s)
            ? KopfwertAbgelehnt(QStringLiteral("ANZAHL_ERKLAERUNGEN => invalid character. Only digits allowed: ") + s)
        : s.toInt() < 1 ? KopfwertAbgelehnt(QStringLiteral("ANZAHL_ERKLAERUNGEN must be >= 1: ") + s)
                        : true;
    if (gut)
        anzahl_ = s;
}

void XmlSchreiberBasis::SatzNrSetzen(const QString& s)
{
    // Any length: the number is read as a whole, so "0001" is as good as "1" and is kept.
    bool nichtNull = false;
    for (const QChar c : s)
        nichtNull = nichtNull || c != QLatin1Char('0');
    const bool gut = s.isEmpty()            ? KopfwertAbgelehnt(QStringLiteral("SatzNr auf leer gesetzt."))
                     : !IstZiffernString(s) ? KopfwertAbgelehnt(QStringLiteral("SatzNr enthält eine Nicht-Ziffer: ") + s)
                     : !nichtNull           ? KopfwertAbgelehnt(QStringLiteral("SatzNr ist kleinergleich 0: ") + s)
                                            : true;
    if (gut)
        satzNr_ = s;
}

XmlSchreiberBasis::FaStNrPruefung XmlSchreiberBasis::PruefeFaStNr(const QString& faEingabe, const QString& stNrEingabe)
{
    FaStNrPruefung p;
    // Sets the given part's flag and records the step number. FaStNrGut uses that number to pick
    // the log text, so steps 1 to 6 must stay in the order of its texts array.
    auto fehler = [&p](bool FaStNrPruefung::*teil, int schritt) {
        p.*teil = true;
        p.schritte.push_back(schritt);
    };
    p.fa = faEingabe;
    // "FA 12" becomes "12". "FA5" becomes "5" and then fails step 1.
    if (p.fa.size() >= 2 && p.fa.startsWith(QLatin1String("FA")))
        p.fa = Trim(p.fa.mid(2));
    // The office is not padded: a one-digit office fails here.
    if (p.fa.size() < 2) {
        fehler(&FaStNrPruefung::finanzamt, 1);
    } else {
        // Only the first two characters count, so "123" is read as office "12".
        p.fa = p.fa.left(2);
        if (!IstZiffernString(p.fa))
            fehler(&FaStNrPruefung::finanzamt, 3);
        else if (p.fa.toInt() == 0)
            fehler(&FaStNrPruefung::finanzamt, 4);
    }

    const modPlausible::Steuernummer nr = modPlausible::LiesSteuernummer(stNrEingabe);
    // When LiesSteuernummer cannot read the input, the raw input with '/', blanks and '-' removed
    // is checked instead.
    p.stNr = nr.gelesen ? nr.Sieben() : OhneTrenner(stNrEingabe);
    if (p.stNr.size() != 7)
        fehler(&FaStNrPruefung::steuernummer, 2);
    else if (!IstZiffernString(p.stNr))
        fehler(&FaStNrPruefung::steuernummer, 5);
    else if (p.stNr.toLong() < 10)
        fehler(&FaStNrPruefung::steuernummer, 6);
    // The office is compared with the number only when the office itself passed.
    if (!p.finanzamt)
        p.widerspruch = modPlausible::FinanzamtWiderspruch(nr, p.fa);
    return p;
}

bool XmlSchreiberBasis::FaStNrGut(const QString& name, const QString& faEingabe, QString& stNr, QString& fa)
{
    const FaStNrPruefung p = PruefeFaStNr(faEingabe, stNr);
    // stNr and fa come back cleaned even on failure, and the log lines below quote them in that
    // form.
    stNr = p.stNr;
    fa = p.fa;
    if (p.Gut())
        return true;
    // The log names the setter and what it tested, with the part as far as it was cleaned.
    const bool fastnr = name == QLatin1String("FASTNR");
    const QString texte[] = {
        QStringLiteral(", length(FA) < 2: ") + fa,
        QStringLiteral(", STNR => invalid number of characters after deleting whitespaces,")
            + (fastnr ? QStringLiteral("  '/' and '-': ") : QStringLiteral(" '/' and '-': ")) + stNr,
        QStringLiteral(", FA => fist two characters not numeric: ") + fa,
        QStringLiteral(", FA == 0: ") + fa,
        QStringLiteral(", STNR not numeric: ") + stNr,
        QStringLiteral(", STNR < 10: ") + stNr,
    };
    ErrFA = ErrFA || p.finanzamt;
    ErrStNr = ErrStNr || p.steuernummer;
    // One log line per failed step, so a bad office and a bad number are both reported in one run.
    for (const int schritt : p.schritte)
        KopfwertAbgelehnt(name + texte[schritt - 1]);
    if (!p.widerspruch.isEmpty()) {
        ErrStNrFA = true;
        widerspruch_ = p.widerspruch;
        KopfwertAbgelehnt(name + QStringLiteral(", office in front of STNR is not FA: ") + fa);
    }
    return false;
}

void XmlSchreiberBasis::IDENTIFIKATIONSBEGRIFF_set(const QString& FA, const QString& StNr)
{
    QString stNr = StNr, fa;
    if (FaStNrGut(QStringLiteral("IDENTIFIKATIONSBEGRIFF"), FA, stNr, fa))
        identifikation_ = fa + stNr;
}

void XmlSchreiberBasis::FASTNR_set(const QString& FA, QString& StNr)
{
    QString fa;
    if (!FaStNrGut(QStringLiteral("FASTNR"), FA, StNr, fa))
        return;
    // Both parts passed their own checks, so only their combination is left to check here. A
    // failure sets ErrFAStNr, which KopfFehler reports only when no other office or number fault
    // is flagged.
    if (modPlausible::CheckSteuernummer(fa.toLong(), StNr)) {
        fastnr_ = fa + StNr;
        return;
    }
    ErrFAStNr = true;
    KopfwertAbgelehnt(QStringLiteral("FASTNR, FA and STNR do not match."));
}

void XmlSchreiberBasis::BeraterdatenFehler(const QString& meldung)
{
    beraterFehler_ = meldung;
    KopfwertAbgelehnt(QStringLiteral("IDENTIFIKATIONSBEGRIFF, adviser identification missing or invalid."));
}

QString XmlSchreiberBasis::MakeBetragText(double value, bool keepZero)
{
    // The cents are rounded on the decimal value of the whole amount, so that 1,005 gives 1.01
    // and the upper limit keeps its last cent; a carry goes into the whole part, and what rounds
    // to zero has no sign.
    const vb::decimal::Fixed f = vb::decimal::ToFixed(value, 2);
    // Rounding to zero drops the sign: -0.004 gives "0.00", and without keepZero that becomes an
    // empty text.
    const QString text = (f.negative && !f.isZero() ? QStringLiteral("-") : QString()) + QString::fromStdString(f.integer)
                         + QLatin1Char('.') + QString::fromStdString(f.fraction);
    if (!keepZero && text == QLatin1String("0.00"))
        return {};
    return text;
}

double XmlSchreiberBasis::GetKZAmount(const QString& s)
{
    QString t = Trim(s);
    if (t.isEmpty())
        return 0;
    // With a dot, all dots are removed and the digits are read as cents: "12.34" gives 1234 / 100
    // = 12.34. Without a dot, only a plain digit string counts, and anything else gives 0.
    if (t.contains(QLatin1Char('.'))) {
        t.remove(QLatin1Char('.'));
        const vb::Variant v(t);
        return vb::IsNumeric(v) ? vb::CDbl(v) / 100 : 0;
    }
    return IstZiffernString(t) ? t.toDouble() : 0;
}

std::optional<double> XmlSchreiberBasis::LiesBetrag(const QString& s)
{
    const betrag::Lesung l = betrag::Lies(Trim(s));
    // An amount too large to read is returned as twice the limit on the side its minus sign picks.
    // PruefeBetrag then files it under too big or too small, not under not numeric.
    if (l.fehler == betrag::Fehler::ZuGross)
        return s.contains(QLatin1Char('-')) ? 2 * kBetragMin : 2 * kBetragMax;
    if (!l.ok())
        return std::nullopt;
    return l.wert;
}

QString XmlSchreiberBasis::PruefeBetrag(const QString& text, const QString& label, const QString& fehltText)
{
    if (text.isEmpty()) {
        AddToMsgList(label, fehltText, 1);
        IsErr = true;
        return {};
    }
    const std::optional<double> gelesen = LiesBetrag(text);
    if (!gelesen) {
        ErrKZnotnum.AddKeyToList(label);
        IsErr = true;
        AddLogLine(label + QStringLiteral(" nicht numerisch!"));
        return {};
    }
    const double wert = *gelesen;
    if (wert > kBetragMax) {
        ErrKZtoobig.AddKeyToList(label);
        AddLogLine(label + QStringLiteral(" zu groß: ") + text);
        IsErr = true;
        return {};
    }
    if (wert < kBetragMin) {
        ErrKZtoosmall.AddKeyToList(label);
        AddLogLine(label + QStringLiteral(" zu klein: ") + text);
        IsErr = true;
        return {};
    }
    // Always two decimals, and zero is kept as "0.00", because the amount was given.
    return MakeBetragText(wert, true);
}

void XmlSchreiberBasis::Verrechnungszeile(xmlexport::Verrechnungsweisungen& zeilen, const QString& strAA,
                                          const QString& strBETRAG, const QString& strZeitraum,
                                          const Abgabenartcode& abgabenart, const Zeitraumregel& zeitraum,
                                          const QString& zeitraumFormat)
{
    // The row is added before it is checked, so a refused row still counts and numbers the
    // following rows. n is its 1-based number.
    xmlexport::Verrechnungsweisung& z = zeilen.Neu();
    const QString n = QString::number(zeilen.Anzahl());
    if (!abgabenart(strAA, z.AA)) {
        AddToMsgList(QStringLiteral("Abgabenart ") + n, strAA + QStringLiteral(" ist keine gültige Abgabenart."), 1);
        IsErr = true;
    }
    z.BETRAG = PruefeBetrag(strBETRAG, QStringLiteral("Abgabenart Betrag ") + n,
                            QStringLiteral("Der Betrag für eine gewählte Abgabenart darf nicht leer sein."));
    const QString feld = QStringLiteral("Abgabenart Zeitraum ") + n;
    if (strZeitraum.isEmpty()) {
        AddToMsgList(feld, QStringLiteral("Der Zeitraum für eine gewählte Abgabenart darf nicht leer sein."), 1);
        IsErr = true;
        // With no period, ZRVON and ZRBIS stay unset.
        return;
    }
    QString von, bis;
    if (zeitraum(strZeitraum, von, bis)) {
        z.ZRVON = von;
        z.ZRBIS = bis;
    } else {
        AddToMsgList(feld, zeitraumFormat, 1);
        IsErr = true;
    }
}

void XmlSchreiberBasis::KeylistenAlsFehler(bool feldImText)
{
    const std::pair<const clsKeys*, const QString*> listen[] = {
        {&ErrKZnotnum, &xmlexport::kNichtNumerisch},
        {&ErrKZtoobig, &xmlexport::kZuGross},
        {&ErrKZtoosmall, &xmlexport::kZuKlein},
    };
    for (const auto& [liste, text] : listen)
        for (int i = 1; i <= liste->Count(); ++i)
            AddToMsgList(liste->getItem(i), (feldImText ? liste->getItem(i) : QString()) + *text + kCrLf, 1);
}

void XmlSchreiberBasis::MeldeMitZeilenende(const QString& Field, const QString& Message, QString& text)
{
    AddToMsgList(Field, Message + kCrLf, 1);
    text += Message + kCrLf;
}

QString XmlSchreiberBasis::KopfFehler(const QString& stNrMeldung)
{
    QString text;
    if (!beraterFehler_.isEmpty())
        MeldeMitZeilenende(QStringLiteral("Steuerlicher Vertreter"), beraterFehler_, text);
    if (ErrFA)
        MeldeMitZeilenende(QStringLiteral("Finanzamt"), xmlexport::kFehlerFinanzamt, text);
    if (ErrStNr)
        MeldeMitZeilenende(QStringLiteral("Steuernummer"), stNrMeldung, text);
    if (ErrStNrFA)
        MeldeMitZeilenende(QStringLiteral("Steuernummer"), widerspruch_, text);
    // A broken office or number says enough; their mismatch would only repeat it.
    if (ErrFAStNr && !ErrFA && !ErrStNr && !ErrStNrFA)
        MeldeMitZeilenende(QStringLiteral("Finanzamt und Steuernummer"), xmlexport::kFehlerFaStNr, text);
    // The messages follow a fixed order: adviser, office, number, mismatch with the office in
    // front of the number, then office and number together. text and the message list receive the
    // same lines.
    return text;
}

QString XmlSchreiberBasis::CheckKopfdaten()
{
    const QString text = KopfFehler(xmlexport::kFehlerSteuernummer);
    // A writer's own header rules are added after the common ones.
    return text + EigeneKopfregeln();
}

xmlschreiber::Element XmlSchreiberBasis::Kopf() const
{
    xmlschreiber::InfoDaten info;
    info.IDENTIFIKATIONSBEGRIFF = identifikation_;
    info.PAKET_NR = paketNr_;
    info.DATUM_ERSTELLUNG = datum_;
    info.UHRZEIT_ERSTELLUNG = uhrzeit_;
    info.ANZAHL_ERKLAERUNGEN = anzahl_;
    return xmlschreiber::Wurzel(info);
}

QByteArray XmlSchreiberBasis::Kodiere(const xmlschreiber::Element& wurzel) const
{
    // The base writes UTF-8 without a declaration line.
    return xmlschreiber::Utf8(wurzel, false);
}

bool XmlSchreiberBasis::WriteXML(const QString& Filename)
{
    // Runs before Dokument is built, so that a writer can prepare its data for the document.
    VorDemSchreiben();
    QString grund;
    bool geschrieben = false;
    try {
        const QByteArray bytes = Kodiere(Dokument());
        // The check comes before the file is touched: a document the portal would refuse
        // never replaces a good file.
        if (XsdPruefung::PruefeDatei(bytes, xmlexport::SchemaPfad(modMain::ProgramFolder(), Schema()), grund))
            geschrieben = modMain::DateiAtomarSchreiben(
                Filename, [&bytes](QIODevice& d) { return d.write(bytes) == bytes.size(); }, grund);
        // The confirmation dialog appears only after the file was written.
        if (geschrieben)
            frmXMLok::Execute(Filename, FormNr(), Periode());
    } catch (const vb::VbError& fehler) {
        // With no description of its own, the standard text for the error number is used.
        grund = QStringLiteral("%1 - %2").arg(fehler.number()).arg(
            fehler.description().isEmpty() ? vb::ErrorText(fehler.number()) : fehler.description());
    } catch (const std::exception& fehler) {
        grund = QString::fromLocal8Bit(fehler.what());
    }
    // Any failure reaches the error log and a message box, whether from the schema check, the
    // write or an exception.
    if (!grund.isEmpty())
        Schreibfehler(grund);
    return geschrieben;
}

void XmlSchreiberBasis::Schreibfehler(const QString& grund)
{
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in ") + Schema() + QStringLiteral(".WriteXML: ") + grund);
    vb::MsgBox(QStringLiteral("Fehler beim Schreiben der XML Datei: ") + grund, prompt::vbCritical,
               modMandant::ProgrammTitel());
}

void XmlSchreiberBasis::SchreibfehlerInsLog(const QString& logDatei, const QString& zeile)
{
    AddLogLine(zeile);
    SchreibeLogDatei(logDatei, log_);
    vb::MsgBox(QStringLiteral("Fehler beim Schreiben der XML Datei. Details finden Sie in ") + logDatei,
               prompt::vbOKOnly | prompt::vbCritical, modMandant::ProgrammTitel());
}

QString XmlSchreiberBasis::LogOrdner()
{
    // The per-user application data folder of Qt's QStandardPaths.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

void XmlSchreiberBasis::SchreibeLogDatei(const QString& name, const QString& text)
{
    const QString ordner = LogOrdner();
    QDir().mkpath(ordner);
    const QString pfad = QDir(ordner).filePath(name);
    const QByteArray bytes = (text + QStringLiteral("\r\n")).toUtf8();
    QString fehler;
    if (!modMain::DateiAtomarSchreiben(
            pfad,
            [&bytes](QIODevice& d) {
                // Only the user may read it, from the first byte on.
                if (auto* datei = qobject_cast<QFileDevice*>(&d))
                    datei->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                return d.write(bytes) == bytes.size();
            },
            fehler, modMain::AufPlatte::NichtSichern))
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error writing ") + pfad + QStringLiteral(": ") + fehler);
    // The rights are set again on the final path, so the file that ends up there carries them as
    // well.
    QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
