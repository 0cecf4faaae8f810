#include "Musterbrief.h"

#include "Desktop.h"
#include "Format.h"
#include "MaskData.h"
#include "frmAbout.h"
#include "modDaten.h"
#include "modFormulare.h"
#include "modMain.h"
#include "modMandant.h"

#include <QDir>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

namespace musterbrief {

namespace {

// The fields the letter head prints; one of them blank and the head needs the user's hand. House
// number, stair and door are not asked for: many addresses have none of them.
constexpr const char* kKopfFelder[] = {"FA", "StNr", "Vornamestpfl", "Namestpfl", "anschr1", "landPlz", "anschr"};

QString FeldText(const QString& name, const QString& tag)
{
    if (modDaten::Eingabefelder == nullptr)
        return QString();
    // Only the registry's by-name table answers; a name that is not there is logged and gives "".
    return vb::TextOf(modMain::MyCallByName(modDaten::Eingabefelder, vb::Variant(QStringLiteral("ZZZ_") + name),
                                            byname::VbGet, tag));
}

QString Prozent(std::int64_t frei, std::int64_t gesamt)
{
    const double anteil = gesamt > 0 ? 100.0 * static_cast<double>(frei) / static_cast<double>(gesamt) : 0.0;
    return vb::Format(vb::Variant(anteil), u"0.0");
}

QString Gekuerzt(const QString& name)
{
    return FeldText(name, QStringLiteral("Execute 1")).trimmed();
}

}  // namespace

QString Strasse()
{
    QString zeile = Gekuerzt(QStringLiteral("anschr1"));
    const QString haus = Gekuerzt(QStringLiteral("HausNr"));
    if (!haus.isEmpty())
        zeile += (zeile.isEmpty() ? QString() : QStringLiteral(" ")) + haus;
    // Austrian style: house number, stair and door joined by slashes ("Hauptstraße 5/2/14").
    for (const QString& teil : {Gekuerzt(QStringLiteral("Stiege")), Gekuerzt(QStringLiteral("TuerNr"))})
        if (!teil.isEmpty())
            zeile += QLatin1Char('/') + teil;
    return zeile;
}

QString PlzOrt()
{
    const QString plz = Gekuerzt(QStringLiteral("landPlz"));
    const QString ort = Gekuerzt(QStringLiteral("anschr"));
    if (plz.isEmpty() || ort.isEmpty())
        return plz + ort;
    return plz + QLatin1Char(' ') + ort;
}

QString FinanzamtName(const QString& office)
{
    if (office.trimmed().isEmpty())
        return QString();
    // The office list's entry holds the name as the first line of its address block.
    for (const ComboEintrag& e : modDaten::ComboListe) {
        if (e.ID != 1 || e.Text != office)
            continue;
        const QString name = e.Text1.section(QStringLiteral("\r\n"), 0, 0).trimmed();
        if (!name.isEmpty())
            return name;
    }
    // An office the list does not know: its text without the office number in front.
    QString name = office.trimmed();
    static const QRegularExpression nummer(QStringLiteral("^\\d+\\s*-\\s*"));
    name.remove(nummer);
    if (!name.startsWith(QStringLiteral("Finanzamt")))
        name.prepend(QStringLiteral("Finanzamt "));
    return name;
}

const std::array<Art, 11>& Arten()
{
    static const std::array<Art, 11> arten = {{
        {"MbZR", "Mnu_Raten", "&Zahlungserleichterung", "Bewilligung von &Raten", true},
        {"MbZS", "Mnu_Stundung", "&Zahlungserleichterung", "Bewilligung einer &Stundung", true},
        {"MbB1", "Mnu_Berufung1", "Berufun&g", "&Ausfertigungsfehler", true},
        {"MbB2", "Mnu_Berufung2", "Berufun&g", "&Bescheidbegründung", true},
        {"MbB3", "Mnu_Berufung3", "Berufun&g", "A&usfertigungsfehler + Aussetz. d. Einheb.", true},
        {"MbB4", "Mnu_Berufung4", "Berufun&g", "B&escheidbegründung + Aussetz. d. Einheb.", true},
        {"MbFU", "Mnu_WegenFehlenderUnterlagen", "&Fristverlängerung", "wegen &fehlender Unterlagen", true},
        {"MbFUrl", "Mnu_Urlaubsbedingter", "&Fristverlängerung", "wegen &urlaubsbedingter Abwesenheit", true},
        {"MbFE", "Mnu_Erkrankung", "&Fristverlängerung", "wegen &Erkrankung", true},
        {"MbFS", "Mnu_Steuerberater", "&Fristverlängerung", "wegen &Rückfrage beim Steuerberater", true},
        {"MbSup", "Mnu_BriefSupport", "", "Support-&Nachricht", false},
    }};
    return arten;
}

const Art* ArtZu(QStringView kind)
{
    for (const Art& a : Arten())
        if (kind == QLatin1String(a.kind))
            return &a;
    return nullptr;
}

const Art* ArtZuMenue(QStringView menuItem)
{
    for (const Art& a : Arten())
        if (menuItem == QLatin1String(a.menuItem))
            return &a;
    return nullptr;
}

QString Titel(const Art& art)
{
    const QString item = QString::fromUtf8(art.itemCaption);
    if (*art.parentCaption == '\0')
        return item;
    return QString::fromUtf8(art.parentCaption) + QLatin1Char(' ') + item;
}

QString Vorlagenpfad(const Art& art)
{
    return QDir(modMain::ProgramFolder()).filePath(QString::fromLatin1(art.kind) + QStringLiteral(".html"));
}

bool PersoenlicheDatenFehlen()
{
    for (const char* feld : kKopfFelder)
        if (FeldText(QString::fromLatin1(feld), QStringLiteral("Execute 0")).trimmed().isEmpty())
            return true;
    return false;
}

QString DatenPruefungText()
{
    return QStringLiteral(
        "Sie sollten Ihre persönlichen Daten und die Finanzamtdaten in den Eingabemasken ausfüllen, bevor Sie die "
        "Briefe drucken. Wenn Sie diese Felder nicht ausgefüllt haben, müssen Sie den Schriftkopf und den Betreff "
        "selbst ergänzen.");
}

QString VersionText()
{
    return modMandant::ProgrammTitel() + QStringLiteral(" (V%1.%2.%3)")
                                                    .arg(PELLINOR_VERSION_MAJOR)
                                                    .arg(PELLINOR_VERSION_MINOR)
                                                    .arg(PELLINOR_VERSION_PATCH);
}

// The screen, processor and system read as the about box shows them.
QString GrafikText()
{
    return frmAbout::Grafik(modVonPallik::SystemInfo);
}

QString SpeicherText()
{
    const auto& s = modVonPallik::SystemInfo;
    QString text = QStringLiteral("Phys: ") + Prozent(s.PhysFree, s.PhysTotal) + QStringLiteral("% / ") +
                   QString::number(s.PhysTotal) + QStringLiteral("  , Pagefile: ") +
                   Prozent(s.PageFileFree, s.PageFileTotal) + QStringLiteral("% / ") + QString::number(s.PageFileTotal);
    // The support message has always spelt the percentages out: a "%" in a letter once began
    // a placeholder.
    return text.replace(QLatin1Char('%'), QStringLiteral(" Prozent"));
}

QString ProzessorText()
{
    return frmAbout::Prozessor(modVonPallik::SystemInfo);
}

QString SystemText()
{
    return frmAbout::System(modVonPallik::SystemInfo);
}

QString Fuelltext(const QString& key, const QDate& heute)
{
    const QString k = key.toUpper();
    if (k == QLatin1String("#HEUTE"))
        return heute.toString(QStringLiteral("dd.MM.yyyy"));
    if (k == QLatin1String("#VERSION"))
        return VersionText();
    if (k == QLatin1String("#GRAFIK"))
        return GrafikText();
    if (k == QLatin1String("#SPEICHER"))
        return SpeicherText();
    if (k == QLatin1String("#PROZESSOR"))
        return ProzessorText();
    if (k == QLatin1String("#SYSTEM"))
        return SystemText();
    if (k == QLatin1String("#FA1"))
        return FinanzamtName(FeldText(QStringLiteral("FA"), QStringLiteral("Execute 1")));
    if (k == QLatin1String("#STRASSE"))
        return Strasse();
    if (k == QLatin1String("#PLZORT"))
        return PlzOrt();
    if (k == QLatin1String("#FA2"))
        return modFormulare::GetFAAdresse(FeldText(QStringLiteral("FA"), QStringLiteral("Execute 1")));
    if (k == QLatin1String("#FA3"))
        return QString();
    QString name = key;
    name.remove(QLatin1Char(' '));
    return FeldText(name, QStringLiteral("Execute 1"));
}

int Ausfuellen(QTextDocument& doc, const QDate& heute)
{
    int ersetzt = 0;
    int ab = 0;
    for (;;) {
        const QString text = doc.toPlainText();
        const int p1 = text.indexOf(QLatin1Char('%'), ab);
        if (p1 < 0)
            break;
        // Two adjacent "%" form no empty key: the closing one is looked for from the second
        // character after the opening one.
        const int p2 = text.indexOf(QLatin1Char('%'), p1 + 2);
        if (p2 < 0)
            break;
        const QString key = text.mid(p1 + 1, p2 - p1 - 1).trimmed();
        QString fill = Fuelltext(key, heute);
        // Lines of a fill text (the office's address) stay lines of the placeholder's paragraph.
        fill.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
        fill.replace(QLatin1Char('\n'), QChar::LineSeparator);

        QTextCursor cursor(&doc);
        // The format of the placeholder's first character.
        cursor.setPosition(p1 + 1);
        const QTextCharFormat format = cursor.charFormat();
        cursor.setPosition(p1);
        cursor.setPosition(p2 + 1, QTextCursor::KeepAnchor);
        cursor.insertText(fill, format);
        ++ersetzt;
        // The search goes on behind the fill text: a value that holds "%" is never read as a
        // placeholder, and a fill text cannot bring the loop back to itself.
        ab = cursor.position();
    }
    return ersetzt;
}

}  // namespace musterbrief
