/*
 * Runs one case of the computation test inside its constructor. A modal computation window opens
 * on modDaten::Berechnung, and once it signals doneLoading, doneLoading writes the window's PDF,
 * compares it with the PDF stored beside the client file and closes the window, which ends exec.
 * m_FrmBerechnung points at that window only while exec runs. FileCompare removes the entries that
 * change with every writing from both PDFs before it compares their bytes.
 */
#include "clsFrmBerechnung.h"

#include "MandantDaten.h"
#include "Prompt.h"
#include "clsBerechnung.h"
#include "frmApplication.h"
#include "frmBerechnung.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

clsFrmBerechnung::clsFrmBerechnung(frmApplication& fenster)
    : fenster_(fenster)
{
    frmBerechnung fenster2(modDaten::Berechnung.get(), &fenster);
    m_FrmBerechnung = &fenster2;
    QObject::connect(&fenster2, &frmBerechnung::doneLoading, &fenster2, [this] { doneLoading(); });
    // The doneLoading callback uses m_FrmBerechnung, so the pointer is set before exec and cleared
    // after it returns, before the window on the stack is destroyed.
    fenster2.exec();
    m_FrmBerechnung = nullptr;
}

QString clsFrmBerechnung::GetFilenameFromPath(const QString& v_strPath)
{
    // lastIndexOf gives -1 when a separator is missing, so with no separator mid(0) returns the
    // whole text; for "a\b/c.x" the larger index is 3, which gives "c.x".
    const qsizetype trenner = std::max(v_strPath.lastIndexOf(QLatin1Char('\\')), v_strPath.lastIndexOf(QLatin1Char('/')));
    return v_strPath.mid(trenner + 1);
}

QByteArray clsFrmBerechnung::OhneSchreibdaten(const QByteArray& pdf)
{
    // The dates of the document information and of its XMP twin, and the ids of the trailer and
    // of the XMP packet.
    static const QRegularExpression fluechtig(QStringLiteral(
        "(/CreationDate\\s*\\([^)]*\\))|(/ModDate\\s*\\([^)]*\\))|(/ID\\s*\\[[^\\]]*\\])"
        "|(<xmp:(CreateDate|ModifyDate|MetadataDate)>[^<]*</xmp:\\5>)"
        "|(<xmpMM:(DocumentID|InstanceID)>[^<]*</xmpMM:\\7>)"
        "|(xmpMM:(DocumentID|InstanceID)=\"[^\"]*\")|(xmp:(CreateDate|ModifyDate|MetadataDate)=\"[^\"]*\")"));
    // Latin-1 maps every byte to one character and back.
    QString text = QString::fromLatin1(pdf);
    // The back-references \5 and \7 require each closing XMP tag to repeat the name of its opening
    // tag.
    text.replace(fluechtig, QString());
    return text.toLatin1();
}

bool clsFrmBerechnung::FileCompare(const QString& v_strFile1, const QString& v_strFile2)
{
    QFile eins(v_strFile1);
    QFile zwei(v_strFile2);
    if (!eins.open(QIODevice::ReadOnly) || !zwei.open(QIODevice::ReadOnly))
        return false;
    QByteArray a = eins.readAll();
    QByteArray b = zwei.readAll();
    // The entries are removed only when both files start with %PDF; any other pair is compared
    // byte for byte as read.
    if (a.startsWith("%PDF") && b.startsWith("%PDF")) {
        a = OhneSchreibdaten(a);
        b = OhneSchreibdaten(b);
    }
    if (a.size() != b.size())
        return false;
    // In chunks of 1024 bytes, the last one holding what is left; the first pair that differs ends it.
    constexpr qsizetype kStueck = 1024;
    for (qsizetype pos = 0; pos < a.size(); pos += kStueck) {
        if (a.mid(pos, kStueck) != b.mid(pos, kStueck))
            return false;
    }
    return true;
}

QString clsFrmBerechnung::GetResultPdfFilename() const
{
    QString name = GetFilenameFromPath(modDaten::MandantDatei);
    // Drops a four-character ending, so "fall.abc" gives "fall", and then appends a space, the
    // current time and ".pdf".
    name.chop(4);
    return fenster_.strBTestPath + name + QStringLiteral(" ")
           + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HH'h'mm'm'ss's'")) + QStringLiteral(".pdf");
}

void clsFrmBerechnung::doneLoading()
{
    const QString ergebnis = GetResultPdfFilename();
    m_FrmBerechnung->makePDF(ergebnis);
    QString vorgabe = modDaten::MandantDatei;
    // The stored PDF lies beside the client file under the same name, with the last three
    // characters replaced by "pdf".
    vorgabe.chop(3);
    vorgabe += QStringLiteral("pdf");
    if (!FileCompare(ergebnis, vorgabe)) {
        fenster_.g_blnTestroutineError = true;
        vb::MsgBox(QStringLiteral("Die Vorgabe ") + vorgabe
                       + QStringLiteral(" stimmt nicht mit der soeben durchgeführten Berechnung überein.\r\n"
                                        "Die Testroutine wird abgebrochen."),
                   prompt::vbOKOnly | prompt::vbCritical, QStringLiteral("Fehler in Testroutine"));
    }
    m_FrmBerechnung->close();
}
