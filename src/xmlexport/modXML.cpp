/*
 * Gathers helpers shared by the export drivers. XMLLogZuFehlerliste parses the library's log in
 * three-line records into clsError entries, and FuerAnzeige widens two known messages. Small
 * converters give the professional-group code, dates and tax-office codes. ZeigeImBrowser opens a
 * file through the installed Oeffner. When that fails, it uses XmlProgramm, which reads
 * mimeapps.list and desktop files through Eintrag, to tell the user which program failed or that
 * none is set.
 */
#include "modXML.h"

#include "Conversion.h"
#include "Prompt.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace modXML {

namespace {

Oeffner& GesetzterOeffner()
{
    // The static stays empty until SetzeOeffner; ZeigeImBrowser returns false while it is empty.
    static Oeffner oeffner;
    return oeffner;
}

// The two messages whose wording the message window shows with a wide gap before "Format:".
QString FuerAnzeige(const QString& meldung)
{
    static const QString einheitswert = QStringLiteral(
        "Fehlerhafte Eingabe bei \"Einheitswert-Aktenzeichen\". Format: 99 999-9-9999/9. Gegebenenfalls mit 0 auf das Format auffüllen.");
    static const QString zeitraum = QStringLiteral("Eingabe entspricht nicht dem vorgeschriebenen Format: TT.MM. - TT.MM.");
    // Only an exact whole-text match is rewritten, with a run of 20 or 30 blanks before "Format:".
    // Any other message passes unchanged.
    if (meldung == einheitswert)
        return QStringLiteral("Fehlerhafte Eingabe bei \"Einheitswert-Aktenzeichen\".") + QString(20, QLatin1Char(' '))
               + QStringLiteral("Format: 99 999-9-9999/9. Gegebenenfalls mit 0 auf das Format auffüllen.");
    if (meldung == zeitraum)
        return QStringLiteral("Eingabe entspricht nicht dem vorgeschriebenen") + QString(30, QLatin1Char(' '))
               + QStringLiteral("Format: TT.MM. - TT.MM.");
    return meldung;
}

bool ZweiZiffern(QStringView s)
{
    // isDigit accepts digits of other scripts too, so the code below 128 restricts both characters
    // to ASCII '0' to '9'.
    return s.size() == 2 && s[0].isDigit() && s[0].unicode() < 128 && s[1].isDigit() && s[1].unicode() < 128;
}

}  // namespace

clsError XMLLogZuFehlerliste(const QString& LogText)
{
    clsError liste;
    // The appended line feed lets a last line without one still count. "E101\nKZ\nText" splits
    // into 4 pieces, giving 3 lines and one record.
    const QStringList zeilen = (LogText + QLatin1Char('\n')).split(QLatin1Char('\n'));
    // The split leaves one piece after the last line feed, which is no line.
    const qsizetype anzahl = zeilen.size() - 1;
    // i + 2 < anzahl keeps only complete triples. Seven lines give records at 0 and 3, and the
    // seventh line is dropped.
    for (qsizetype i = 0; i + 2 < anzahl; i += 3) {
        const QString& code = zeilen[i];
        const QString& feld = zeilen[i + 1];
        // Example: code "E123" and field "KZ 210" give the key "KZ 210 (E123)", while code "W5"
        // gives just "KZ 210".
        const QString schluessel = code.startsWith(QLatin1String("E1"))
                                       ? feld + QStringLiteral(" (") + code + QLatin1Char(')')
                                       : feld;
        liste.Add(FuerAnzeige(zeilen[i + 2]), schluessel, clsError::Fehler);
    }
    if (liste.Count() == 0 && !LogText.trimmed().isEmpty())
        liste.Add(LogText.trimmed(), QString::fromLatin1(kProtokollSchluessel), clsError::Fehler);
    return liste;
}

int BerufsgruppenCodeXML(const vb::Variant& Anzahl)
{
    // Text that is not numeric or is empty maps to 0, as does any number outside 1 to 4, such as 0
    // or 2.5.
    if (!vb::IsNumeric(Anzahl) || Anzahl.isEmpty())
        return 0;
    const double n = vb::CDbl(Anzahl);
    if (n == 1)
        return 4;
    if (n == 2)
        return 7;
    if (n == 3 || n == 4)
        return 8;
    return 0;
}

QString DatumAusZiffern(const QString& text)
{
    if (text.size() < 8)
        return {};
    // Only the last eight characters count. "Geb. 24121999" gives "24.12.1999", and a non-digit
    // among them gives "".
    const QString t = text.right(8);
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    }
    const QString datum = t.left(2) + QLatin1Char('.') + t.mid(2, 2) + QLatin1Char('.') + t.mid(4);
    // The dotted text is returned only when vb::IsDate accepts it.
    return vb::IsDate(vb::Variant(datum)) ? datum : QString();
}

QString FinanzamtKuerzel(const QString& faKuerzel)
{
    // The first test wins. "07 Wien" gives "07" and "FA 15 Wien" gives "15", but "fa 15" gives ""
    // because the prefix is case-sensitive.
    if (faKuerzel.size() >= 2 && ZweiZiffern(QStringView(faKuerzel).left(2)))
        return faKuerzel.left(2);
    if (faKuerzel.size() >= 5 && faKuerzel.startsWith(QLatin1String("FA ")) && ZweiZiffern(QStringView(faKuerzel).mid(3, 2)))
        return faKuerzel.mid(3, 2);
    return {};
}

bool ZeigeImBrowser(const QString& FileName)
{
    const Oeffner& oeffner = GesetzterOeffner();
    // Without an installed opener the call returns false and shows no message.
    if (!oeffner)
        return false;
    if (oeffner(FileName))
        return true;
    // The desktop's program is looked up only after opening failed, to choose between the two
    // messages.
    const QString programm = XmlProgramm();
    if (!programm.isEmpty()) {
        vb::MsgBox(QStringLiteral("Die Datei ") + FileName
                       + QStringLiteral(" konnte nicht geöffnet werden: Das Programm des Desktops für XML-Dateien, „")
                       + programm
                       + QStringLiteral("“, ließ sich nicht starten.\r\n\r\nBitte prüfen Sie in den Einstellungen Ihres "
                                        "Desktops die Standardanwendung für XML-Dateien."),
                   prompt::vbOKOnly | prompt::vbExclamation);
        return false;
    }
    vb::MsgBox(QStringLiteral("Die Datei ") + FileName
                   + QStringLiteral(" konnte nicht geöffnet werden: Der Desktop hat kein Programm für XML-Dateien "
                                    "gefunden.\r\n\r\nBitte legen Sie in den Einstellungen Ihres Desktops eine "
                                    "Standardanwendung für XML-Dateien fest (etwa einen Browser oder einen Texteditor)."),
               prompt::vbOKOnly | prompt::vbExclamation);
    return false;
}

namespace {

// The value of `schluessel` in the group `gruppe` of a desktop file or mimeapps.list.
QString Eintrag(const QString& pfad, const QString& gruppe, const QString& schluessel)
{
    QFile f(pfad);
    // An unreadable file gives "".
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // drin tracks whether the current line lies in the wanted group. Every header line resets it,
    // so a key in another group is ignored. The first match is returned trimmed, so
    // "application/xml=editor.desktop;" gives "editor.desktop;".
    bool drin = false;
    for (const QString& zeile : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString z = zeile.trimmed();
        if (z.startsWith(QLatin1Char('[')))
            drin = z == QLatin1Char('[') + gruppe + QLatin1Char(']');
        else if (drin && z.startsWith(schluessel + QLatin1Char('=')))
            return z.mid(schluessel.size() + 1).trimmed();
    }
    return {};
}

}  // namespace

QString XmlProgramm()
{
    // Configuration folders are searched before application folders, in the order QStandardPaths
    // returns them.
    QStringList listen;
    for (const QString& ordner : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        listen << ordner + QStringLiteral("/mimeapps.list");
    const QStringList anwendungen = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& ordner : anwendungen)
        listen << ordner + QStringLiteral("/mimeapps.list");
    // The MIME type is the outer loop, so "application/xml" in any list beats "text/xml" in any
    // list.
    for (const char* art : {"application/xml", "text/xml"}) {
        for (const QString& liste : listen) {
            // The first entry of the list that the desktop has a file for.
            const QStringList ids = Eintrag(liste, QStringLiteral("Default Applications"), QString::fromLatin1(art))
                                        .split(QLatin1Char(';'), Qt::SkipEmptyParts);
            // Each id is tried in turn, and the first one with a desktop file in an application
            // folder wins. Ids with no such file are skipped.
            for (const QString& id : ids) {
                for (const QString& ordner : anwendungen) {
                    const QString datei = ordner + QLatin1Char('/') + id.trimmed();
                    if (!QFileInfo::exists(datei))
                        continue;
                    QString name = Eintrag(datei, QStringLiteral("Desktop Entry"), QStringLiteral("Name[de]"));
                    if (name.isEmpty())
                        name = Eintrag(datei, QStringLiteral("Desktop Entry"), QStringLiteral("Name"));
                    // Name[de] is preferred, then Name, then the file's base name:
                    // "org.x.editor.desktop" gives "org.x.editor".
                    return name.isEmpty() ? QFileInfo(datei).completeBaseName() : name;
                }
            }
        }
    }
    return {};
}

void SetzeOeffner(Oeffner oeffner)
{
    GesetzterOeffner() = std::move(oeffner);
}

}  // namespace modXML
