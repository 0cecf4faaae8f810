/*
 * Reads a typed tax number into the office digits and the number's two parts, and compares a typed
 * office with the chosen one. The one-field reader does the work; the two-field reader calls it on
 * the first field and then on both fields joined, and FinanzamtWiderspruch relies on
 * FinanzamtZiffern for the chosen side.
 */
#include "SteuernummerEingabe.h"

namespace {

bool Ziffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

namespace modPlausible {

Steuernummer LiesSteuernummer(const QString& eingabe)
{
    Steuernummer nr;
    QString ziffern;
    bool nurZiffern = true;
    // Blanks, "/" and "-" are skipped and any other character spoils the reading: "12 345/6789"
    // gives nine digits, office "12", parts "345" and "6789"; "345/6789" gives seven digits and no
    // office.
    for (const QChar c : eingabe) {
        if (Ziffer(c))
            ziffern += c;
        else if (c != QLatin1Char(' ') && c != QLatin1Char('/') && c != QLatin1Char('-'))
            nurZiffern = false;
    }
    if (nurZiffern && (ziffern.size() == 7 || ziffern.size() == 9)) {
        nr.gelesen = true;
        nr.finanzamt = ziffern.size() == 9 ? ziffern.left(2) : QString();
        nr.teil1 = ziffern.right(7).left(3);
        nr.teil2 = ziffern.right(4);
    } else {
        nr.teil1 = eingabe.trimmed();
    }
    return nr;
}

Steuernummer LiesSteuernummer(const QString& erster, const QString& zweiter)
{
    const Steuernummer allein = LiesSteuernummer(erster);
    if (allein.gelesen || zweiter.trimmed().isEmpty())
        return allein;
    Steuernummer beide = LiesSteuernummer(erster.trimmed() + zweiter.trimmed());
    if (!beide.gelesen) {
        // Each field stays where it was typed.
        beide.teil1 = erster.trimmed();
        beide.teil2 = zweiter.trimmed();
    }
    return beide;
}

QString FinanzamtZiffern(const QString& finanzamt)
{
    QString t = finanzamt.trimmed();
    // "FA 03 - Wien" loses "FA" and its blank, leaving "03".
    if (t.startsWith(QLatin1String("FA")))
        t = t.mid(2).trimmed();
    if (t.size() < 2 || !Ziffer(t.at(0)) || !Ziffer(t.at(1)))
        return {};
    return t.left(2);
}

QString FinanzamtWiderspruch(const Steuernummer& nummer, const QString& finanzamt)
{
    const QString gewaehlt = FinanzamtZiffern(finanzamt);
    if (nummer.finanzamt.isEmpty() || gewaehlt.isEmpty() || nummer.finanzamt == gewaehlt)
        return {};
    return QStringLiteral("Das Finanzamt %1 vor der Steuernummer stimmt nicht mit dem gewählten Finanzamt %2 überein.")
        .arg(nummer.finanzamt, gewaehlt);
}

}  // namespace modPlausible
