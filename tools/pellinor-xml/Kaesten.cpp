/*
 * Reads box-fixture lines into a form content in two passes over the same text. The first pass
 * notes every form marked "@Gehalten", so that its box lines are set aside wherever the marker
 * stands in the text. The second pass checks each line, unmasks its value, and then either keeps
 * it as a text of a left form or adds it to the form's instance, growing instance lists as needed.
 * A refused line adds a message and reading goes on. Kept texts reach the caller only after all
 * lines are read.
 */
#include "Kaesten.h"

#include "clsTaxFormsContent.h"

#include <QRegularExpression>

namespace xmltool {

namespace {

QString Unmaskiert(QString wert)
{
    if (wert.size() >= 2 && wert.startsWith(QLatin1Char('"')) && wert.endsWith(QLatin1Char('"')))
        wert = wert.mid(1, wert.size() - 2);
    QString s;
    for (qsizetype i = 0; i < wert.size(); ++i) {
        if (wert[i] != QLatin1Char('\\') || i + 1 == wert.size()) {
            s += wert[i];
            continue;
        }
        const QChar n = wert[++i];
        s += n == QLatin1Char('t') ? QChar('\t') : n == QLatin1Char('r') ? QChar('\r') : n == QLatin1Char('n') ? QChar('\n') : n;
    }
    return s;
}

}  // namespace

QStringList LiesKaesten(const QString& text, clsTaxFormsContent& inhalt, std::map<int, GehalteneTexte>* gehalten,
                        const Kastenpruefung& pruefung)
{
    // Form, optional instance, then ".Box=Value" or "@Bezeichnung=…" / "@Schluessel=…" /
    // "@Gehalten=ja".
    static const QRegularExpression zeile(
        QStringLiteral("^([A-Za-z0-9]+)(?:#([0-9]+))?(?:\\.([^=]+)|@(Bezeichnung|Schluessel|Anhang[^=]*|Gehalten))=(.*)$"));
    // Captures: 1 form, 2 instance number, 3 box, 4 kind after "@", 5 raw value. Group 3 stops at
    // the first "=", so a value may itself contain "=".
    QStringList fehler;
    // Splits on \n only; each pass chops a trailing \r, so CRLF text reads the same as LF text.
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    // The forms the window left, wherever their line stands.
    std::map<int, GehalteneTexte> verlassen;
    // Runs only when the caller takes kept texts. The marker's value is not checked here, so
    // "K10@Gehalten=nein" still diverts K10's lines, and the second pass reports that line.
    // Unknown forms are skipped here and reported in the second pass.
    for (const QString& z : zeilen) {
        const QRegularExpressionMatch m = zeile.match(z.endsWith(QLatin1Char('\r')) ? z.chopped(1) : z);
        if (gehalten && m.hasMatch() && m.captured(4) == QLatin1String("Gehalten") && FormularNummer(m.captured(1)) != 0)
            verlassen[FormularNummer(m.captured(1))];
    }
    // n + 1 is the 1-based line number used in every message.
    for (int n = 0; n < zeilen.size(); ++n) {
        QString z = zeilen[n];
        if (z.endsWith(QLatin1Char('\r')))
            z.chop(1);
        if (z.trimmed().isEmpty() || z.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch m = zeile.match(z);
        if (!m.hasMatch()) {
            fehler << QStringLiteral("Zeile %1: keine Zeile der Form Formular[#Nr].Kasten=Wert").arg(n + 1);
            continue;
        }
        const QString form = m.captured(1);
        // 0 means the name is no known form.
        const int nummer = FormularNummer(form);
        if (nummer == 0) {
            fehler << QStringLiteral("Zeile %1: unbekanntes Formular \"%2\"").arg(n + 1).arg(form);
            continue;
        }
        const QString wert = Unmaskiert(m.captured(5));
        const QString art = m.captured(4);
        // Marker lines never add content; they were acted on in the first pass.
        if (art == QLatin1String("Gehalten")) {
            if (!gehalten || wert != QLatin1String("ja"))
                fehler << QStringLiteral("Zeile %1: nur \"%2@Gehalten=ja\" sagt, dass das Fenster das Formular verlassen hat")
                              .arg(n + 1)
                              .arg(form);
            continue;
        }
        // Only box lines are checked; "@" lines bypass the check.
        if (pruefung && art.isEmpty()) {
            const QString grund = pruefung(nummer, form, m.captured(3));
            if (!grund.isEmpty()) {
                fehler << QStringLiteral("Zeile %1: %2").arg(n + 1).arg(grund);
                continue;
            }
        }
        // Only box lines without an instance number are kept as texts of a left form, in file
        // order. "K10#1.X=…" still goes into the content.
        if (const auto v = verlassen.find(nummer); v != verlassen.end() && art.isEmpty() && m.captured(2).isEmpty()) {
            v->second.emplace_back(m.captured(3), wert);
            continue;
        }
        // A form with an instance list needs "#n"; one without may not have it.
        clsTaxFromMultiple* liste = inhalt.ListeDerNummer(nummer);
        const bool mitNr = !m.captured(2).isEmpty();
        if (liste == nullptr && mitNr) {
            fehler << QStringLiteral("Zeile %1: %2 hat keine Instanzen").arg(n + 1).arg(form);
            continue;
        }
        if (liste != nullptr && !mitNr) {
            fehler << QStringLiteral("Zeile %1: %2 braucht eine Instanznummer (%2#1)").arg(n + 1).arg(form);
            continue;
        }
        const int instanz = mitNr ? m.captured(2).toInt() : 0;
        // Grows the list until it holds n instances, so "F#3" on an empty list adds three
        // sub-forms. This also happens for "@" lines, which is why the check for "@" lines comes
        // after the growth.
        if (liste != nullptr && instanz >= 1) {
            while (liste->Count() < instanz)
                liste->AddSubForm();
        }
        // Labels and keys of instances do not matter to an export.
        if (!art.isEmpty())
            continue;
        // Forms without a list are read as instance 0.
        clsTaxFormSpecific* f = inhalt.GetSpecificFormObject(nummer, instanz);
        if (f == nullptr) {
            fehler << QStringLiteral("Zeile %1: %2 hat keinen Inhalt").arg(n + 1).arg(form);
            continue;
        }
        f->AddKeyValue(m.captured(3), wert);
    }
    // Kept texts replace any entry the caller's map already had for that form. A marked form
    // without box lines gets an empty list.
    if (gehalten)
        for (auto& [nummer, texte] : verlassen)
            (*gehalten)[nummer] = std::move(texte);
    return fehler;
}

}  // namespace xmltool
