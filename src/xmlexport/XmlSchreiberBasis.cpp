#include "XmlSchreiberBasis.h"

#include "AtomicFile.h"
#include "CheckDigits.h"
#include "Conversion.h"
#include "Decimal.h"
#include "Elementtabellen.h"
#include "Prompt.h"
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
    if (Art == 3)
        EsGibtHinweise = true;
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

void XmlSchreiberBasis::PAKET_NR(const QString& s)
{
    if (s.isEmpty() || s.size() > 9 || !IstZiffernString(s) || s.toLongLong() <= 0) {
        IsErr = true;
        return;
    }
    paketNr_ = s;
}

void XmlSchreiberBasis::ANZAHL_ERKLAERUNGEN(const QString& s)
{
    if (s.isEmpty() || s.size() > 4 || !IstZiffernString(s) || s.toInt() < 1) {
        IsErr = true;
        return;
    }
    anzahl_ = s;
}

void XmlSchreiberBasis::SatzNrSetzen(const QString& s)
{
    // Any length: the number is read as a whole, so "0001" is as good as "1" and is kept.
    bool nichtNull = false;
    for (const QChar c : s)
        nichtNull = nichtNull || c != QLatin1Char('0');
    if (s.isEmpty() || !IstZiffernString(s) || !nichtNull) {
        IsErr = true;
        return;
    }
    satzNr_ = s;
}

XmlSchreiberBasis::FaStNrFehler XmlSchreiberBasis::PruefeFaStNr(const QString& faEingabe, QString& stNr, QString& fa)
{
    fa = faEingabe;
    if (fa.size() >= 2 && fa.startsWith(QLatin1String("FA")))
        fa = Trim(fa.mid(2));
    // The office is not padded: a one-digit office fails here.
    if (fa.size() < 2)
        return FaStNrFehler::Finanzamt;
    fa = fa.left(2);
    stNr = OhneTrenner(stNr);
    if (stNr.size() != 7)
        return FaStNrFehler::Steuernummer;
    if (!IstZiffernString(fa) || fa.toInt() == 0)
        return FaStNrFehler::Finanzamt;
    if (!IstZiffernString(stNr) || stNr.toLong() < 10)
        return FaStNrFehler::Steuernummer;
    return FaStNrFehler::Keiner;
}

bool XmlSchreiberBasis::FaStNrGut(const QString& faEingabe, QString& stNr, QString& fa)
{
    switch (PruefeFaStNr(faEingabe, stNr, fa)) {
    case FaStNrFehler::Finanzamt: ErrFA = IsErr = true; return false;
    case FaStNrFehler::Steuernummer: ErrStNr = IsErr = true; return false;
    case FaStNrFehler::Keiner: break;
    }
    return true;
}

void XmlSchreiberBasis::IDENTIFIKATIONSBEGRIFF_set(const QString& FA, const QString& StNr)
{
    QString stNr = StNr, fa;
    if (FaStNrGut(FA, stNr, fa))
        identifikation_ = fa + stNr;
}

void XmlSchreiberBasis::FASTNR_set(const QString& FA, QString& StNr)
{
    QString fa;
    if (!FaStNrGut(FA, StNr, fa))
        return;
    if (modPlausible::CheckSteuernummer(fa.toLong(), StNr))
        fastnr_ = fa + StNr;
    else
        ErrFAStNr = IsErr = true;
}

QString XmlSchreiberBasis::MakeBetragText(double value, bool keepZero)
{
    // The cents are rounded on the decimal value of the whole amount, so that 1,005 gives 1.01
    // and the upper limit keeps its last cent; a carry goes into the whole part, and what rounds
    // to zero has no sign.
    const vb::decimal::Fixed f = vb::decimal::ToFixed(value, 2);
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
    if (t.contains(QLatin1Char('.'))) {
        t.remove(QLatin1Char('.'));
        const vb::Variant v(t);
        return vb::IsNumeric(v) ? vb::CDbl(v) / 100 : 0;
    }
    return IstZiffernString(t) ? t.toDouble() : 0;
}

QString XmlSchreiberBasis::PruefeBetrag(const QString& text, const QString& label, const QString& fehltText)
{
    if (text.isEmpty()) {
        AddToMsgList(label, fehltText, 1);
        IsErr = true;
        return {};
    }
    const vb::Variant v(text);
    if (!vb::IsNumeric(v)) {
        ErrKZnotnum.AddKeyToList(label);
        IsErr = true;
        return {};
    }
    const double wert = vb::CDbl(v);
    if (wert > kBetragMax) {
        ErrKZtoobig.AddKeyToList(label);
        IsErr = true;
        return {};
    }
    if (wert < kBetragMin) {
        ErrKZtoosmall.AddKeyToList(label);
        IsErr = true;
        return {};
    }
    return MakeBetragText(wert, true);
}

void XmlSchreiberBasis::KeylistenAlsFehler()
{
    const std::pair<const clsKeys*, const QString*> listen[] = {
        {&ErrKZnotnum, &xmlexport::kNichtNumerisch},
        {&ErrKZtoobig, &xmlexport::kZuGross},
        {&ErrKZtoosmall, &xmlexport::kZuKlein},
    };
    for (const auto& [liste, text] : listen)
        for (int i = 1; i <= liste->Count(); ++i)
            AddToMsgList(liste->getItem(i), liste->getItem(i) + *text + kCrLf, 1);
}

void XmlSchreiberBasis::MeldeMitZeilenende(const QString& Field, const QString& Message, QString& text)
{
    AddToMsgList(Field, Message + kCrLf, 1);
    text += Message + kCrLf;
}

QString XmlSchreiberBasis::KopfFehler(const QString& stNrMeldung)
{
    QString text;
    if (ErrFA)
        MeldeMitZeilenende(QStringLiteral("Finanzamt"), xmlexport::kFehlerFinanzamt, text);
    if (ErrStNr)
        MeldeMitZeilenende(QStringLiteral("Steuernummer"), stNrMeldung, text);
    // A broken office or number says enough; their mismatch would only repeat it.
    if (ErrFAStNr && !ErrFA && !ErrStNr)
        MeldeMitZeilenende(QStringLiteral("Finanzamt und Steuernummer"), xmlexport::kFehlerFaStNr, text);
    return text;
}

QString XmlSchreiberBasis::CheckKopfdaten()
{
    const QString text = KopfFehler(xmlexport::kFehlerSteuernummer);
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
    return xmlschreiber::Utf8(wurzel, false);
}

bool XmlSchreiberBasis::WriteXML(const QString& Filename)
{
    QString grund;
    bool geschrieben = false;
    try {
        const QByteArray bytes = Kodiere(Dokument());
        // The check comes before the file is touched: a document the portal would refuse
        // never replaces a good file.
        if (XsdPruefung::PruefeDatei(bytes, xmlexport::SchemaPfad(modMain::ProgramFolder(), Schema()), grund))
            geschrieben = modMain::DateiAtomarSchreiben(
                Filename, [&bytes](QIODevice& d) { return d.write(bytes) == bytes.size(); }, grund);
        if (geschrieben)
            frmXMLok::Execute(Filename, FormNr(), Periode());
    } catch (const vb::VbError& fehler) {
        grund = QStringLiteral("%1 - %2").arg(fehler.number()).arg(
            fehler.description().isEmpty() ? vb::ErrorText(fehler.number()) : fehler.description());
    } catch (const std::exception& fehler) {
        grund = QString::fromLocal8Bit(fehler.what());
    }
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

QString XmlSchreiberBasis::LogOrdner()
{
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
    QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
