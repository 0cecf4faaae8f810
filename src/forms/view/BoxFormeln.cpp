/*
 * Computes the value formulas of form fields and writes their results into the model's boxes. A
 * formula is a blank-separated token string: Eintraege breaks it into entries, each bracket
 * becoming "Klammer<n>", deepest first. LoeseFormel then solves the entries in order, so each
 * entry can use the values of earlier ones, numbers and box values. Any failure is thrown as
 * Abbruch and caught only in LoeseFormel, which turns it into a Leer or KeinWert solution.
 * BerechneWertFormel and WertformelnAlle first run a depth-first cycle check over the fields a
 * formula names, and only then let Berechne recompute the dependencies before the field itself.
 */
#include "BoxFormeln.h"

#include "Conversion.h"
#include "Format.h"
#include "FormularModell.h"
#include "Rounding.h"
#include "modDaten.h"
#include "modFormeln.h"

#include <QStringList>
#include <cmath>
#include <vector>

namespace modFormeln {

namespace {

// Exceeding either limit ends the solve as a failure.
constexpr int kMaxEintraege = 100;   // bracket entries and the rest of the formula
constexpr int kMaxOperanden = 100;

// Words that take exactly one operand after a blank.
const QStringList& Funktionswoerter()
{
    static const QStringList w{QStringLiteral("R1"),    QStringLiteral("R100"),  QStringLiteral("R1000"),
                               QStringLiteral("R1Dez"), QStringLiteral("R2Dez"), QStringLiteral("R3Dez"),
                               QStringLiteral("R4Dez"), QStringLiteral("Abs"),   QStringLiteral("WhenPositive"),
                               QStringLiteral("MaximalZero")};
    return w;
}

// Ends the solve: a failure without log line, or no value after a warning.
struct Abbruch {
    Loesung::Art art;
};

// Gives Leer, and Berechne then leaves an unticked box or clears a value box.
[[noreturn]] void Fehlschlag()
{
    throw Abbruch{Loesung::Art::Leer};
}

// Gives KeinWert: a value box gets the empty text, because 0 prints as nothing, and a check box is
// unticked.
[[noreturn]] void Warnung(int nummer)
{
    modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in modFormeln.LoeseFormel: Fehler %1").arg(nummer));
    throw Abbruch{Loesung::Art::KeinWert};
}

std::optional<double> Zahl(const QString& token)
{
    if (token.isEmpty())
        return std::nullopt;
    return vb::ParseNumber(token);
}

// The value a box shows: an empty text counts 0, any other text must read as a number.
double BoxWert(const QString& name, const FormularModell& m)
{
    const int feld = ErmittleIndex(name, m);
    if (feld < 1)
        Fehlschlag();
    const int box = m.FormFeldAktiv[static_cast<size_t>(feld)];
    if (box < 1)
        Fehlschlag();
    const QString& text = m.Box[static_cast<size_t>(box)].Text;
    if (text.isEmpty())
        return 0;
    const std::optional<double> z = vb::ParseNumber(text);
    if (!z)
        Fehlschlag();
    return *z;
}

// A bracket reference "Klammer" and one or two digits; the other lengths end the solve with the
// given warning.
double KlammerWert(const QString& operand, const std::vector<double>& werte, int warnung)
{
    QString ziffern;
    if (operand.size() == 8)
        ziffern = operand.right(1);
    else if (operand.size() == 9)
        ziffern = operand.right(2);
    else
        Warnung(warnung);
    bool ok = false;
    const int n = ziffern.toInt(&ok);
    if (!ok || n < 0 || n >= static_cast<int>(werte.size()))
        Fehlschlag();
    return werte[static_cast<size_t>(n)];
}

// Abs rounds to two decimals only when its operand is a bracket. WhenPositive turns -5 into 0;
// MaximalZero turns 5 into 0 and keeps any value of 0 or below.
double Wende(const QString& wort, double x, bool ausKlammer)
{
    if (wort == QLatin1String("R1"))
        return modMaske::Runden(x, 0);
    if (wort == QLatin1String("R100"))
        return modMaske::Runden(x, -2);
    if (wort == QLatin1String("R1000"))
        return modMaske::Runden(x, -3);
    if (wort == QLatin1String("R1Dez"))
        return modMaske::Runden(x, 1);
    if (wort == QLatin1String("R2Dez"))
        return modMaske::Runden(x, 2);
    if (wort == QLatin1String("R3Dez"))
        return modMaske::Runden(x, 3);
    if (wort == QLatin1String("R4Dez"))
        return modMaske::Runden(x, 4);
    if (wort == QLatin1String("Abs"))
        return ausKlammer ? std::fabs(modMaske::Runden(x, 2)) : std::fabs(x);
    if (wort == QLatin1String("WhenPositive"))
        return x > 0 ? x : 0;
    // MaximalZero
    return x <= 0 ? x : 0;
}

double Endlich(double x)
{
    if (!std::isfinite(x))
        Fehlschlag();
    return x;
}

// Either a function word with one operand, or a chain solved strictly from left to right without
// precedence: "2 + 3 * 4" gives 20. Warnings 587, 588 and 652 mark a bad bracket reference or
// operator.
double Eintrag(const QString& text, const std::vector<double>& werte, const FormularModell& m)
{
    const int blank = text.indexOf(QLatin1Char(' '));
    const QString erstes = blank < 0 ? text : text.left(blank);
    if (Funktionswoerter().contains(erstes)) {
        if (blank < 0)
            Fehlschlag();
        const QString operand = text.mid(blank + 1);
        if (operand.startsWith(QLatin1String("Klammer")))
            return Endlich(Wende(erstes, KlammerWert(operand, werte, 587), true));
        return Endlich(Wende(erstes, BoxWert(operand, m), false));
    }

    const QStringList tokens = text.split(QLatin1Char(' '));
    if (tokens.size() % 2 == 0)
        Fehlschlag();   // a chain ends with an operand
    // A chain of n tokens has (n + 1) / 2 operands.
    if ((tokens.size() + 1) / 2 > kMaxOperanden)
        Fehlschlag();
    std::vector<double> operanden;
    // Operands sit at even positions; a number is tried before a box name.
    for (int i = 0; i < tokens.size(); i += 2) {
        const QString& t = tokens[i];
        if (t.startsWith(QLatin1String("Klammer")))
            operanden.push_back(KlammerWert(t, werte, 588));
        else if (const std::optional<double> z = Zahl(t))
            operanden.push_back(*z);
        else
            operanden.push_back(BoxWert(t, m));
    }
    double wert = operanden[0];
    for (int i = 1; i < tokens.size(); i += 2) {
        const QString& op = tokens[i];
        const double b = operanden[static_cast<size_t>(i / 2 + 1)];
        if (op == QLatin1String("+"))
            wert += b;
        else if (op == QLatin1String("-"))
            wert -= b;
        else if (op == QLatin1String("*"))
            wert *= b;
        else if (op == QLatin1String("/")) {
            if (b == 0)
                Fehlschlag();
            wert /= b;
        } else
            Warnung(652);
        // Every intermediate value must be finite, so an overflow ends the solve.
        Endlich(wert);
    }
    return wert;
}

// The entries of a formula: its brackets, deepest level first and left to right, each with its
// inner brackets replaced by "Klammer<n>", and last what is left of the formula.
QStringList Eintraege(QString formel)
{
    int tiefe = 0, maxTiefe = 0;
    for (QChar c : formel) {
        if (c == QLatin1Char('('))
            maxTiefe = std::max(maxTiefe, ++tiefe);
        else if (c == QLatin1Char(')'))
            --tiefe;
    }
    QStringList eintraege;
    for (int ebene = maxTiefe; ebene >= 1; --ebene) {
        QString neu;
        int tiefeJetzt = 0;
        int offen = -1;
        int ende = 0;   // end of the text already taken over
        bool gefunden = false;
        for (int i = 0; i < formel.size(); ++i) {
            const QChar c = formel[i];
            if (c == QLatin1Char('(')) {
                // Brackets deeper than this level were already replaced, so only the brackets of
                // this level open and close here.
                if (++tiefeJetzt == ebene)
                    offen = i;
            } else if (c == QLatin1Char(')')) {
                if (tiefeJetzt == ebene && offen >= 0) {
                    if (eintraege.size() >= kMaxEintraege)
                        Fehlschlag();
                    neu += formel.mid(ende, offen - ende);
                    neu += QStringLiteral("Klammer") + QString::number(eintraege.size());
                    eintraege.append(formel.mid(offen, i - offen + 1));
                    ende = i + 1;
                    offen = -1;
                    gefunden = true;
                }
                --tiefeJetzt;
            }
        }
        if (gefunden)
            formel = neu + formel.mid(ende);
        else if (ebene == maxTiefe)
            formel.clear();   // the deepest bracket never closes: nothing is left to solve
    }
    // The limit counts the remaining formula as one more entry.
    if (eintraege.size() >= kMaxEintraege)
        Fehlschlag();
    eintraege.append(formel);
    // Only brackets padded by blanks lose their parentheses.
    for (QString& e : eintraege) {
        if (e.startsWith(QLatin1String("( ")))
            e.remove(0, 2);
        if (e.endsWith(QLatin1String(" )")))
            e.chop(2);
    }
    return eintraege;
}

// Operators, brackets, the listed function words and numbers are not taken for field names.
bool IstSchluesselwort(const QString& t)
{
    static const QStringList w{QStringLiteral("("),     QStringLiteral(")"),    QStringLiteral("+"),
                               QStringLiteral("-"),     QStringLiteral("*"),    QStringLiteral("/"),
                               QStringLiteral("R1000"), QStringLiteral("R100"), QStringLiteral("R1"),
                               QStringLiteral("R1Dez"), QStringLiteral("R2Dez"), QStringLiteral("R3Dez"),
                               QStringLiteral("R4Dez"), QStringLiteral("Abs")};
    return w.contains(t) || Zahl(t).has_value();
}

// The fields a formula refers to, by exact name (the last field of that name counts).
std::vector<int> Abhaengige(const QString& formel, const FormularModell& m)
{
    std::vector<int> felder;
    const QStringList tokens = (formel + QLatin1Char(' ')).split(QLatin1Char(' '));
    for (const QString& t : tokens) {
        if (t.isEmpty() || IstSchluesselwort(t))
            continue;
        int treffer = -1;
        for (int k = 1; k <= m.Def.AnzahlFelder(); ++k)
            if (m.Def.FeldName[k] == t)
                treffer = k;
        if (treffer > 0 && !m.Def.WertIst[treffer].isEmpty())
            felder.push_back(treffer);
    }
    return felder;
}

// A field met again while it is still on the path closes a cycle. Fields already done are skipped,
// so shared dependencies are searched once per state vector.
bool ErreichtZyklusAb(int feld, const FormularModell& m, std::vector<char>& zustand)
{
    // 0 unvisited, 1 on the current path, 2 done
    char& z = zustand[static_cast<size_t>(feld)];
    if (z == 1)
        return true;
    if (z == 2)
        return false;
    z = 1;
    for (int d : Abhaengige(m.Def.WertIst[feld], m))
        if (ErreichtZyklusAb(d, m, zustand))
            return true;
    z = 2;
    return false;
}

// Example: 1234.5 gives "1234.5000", then "1234.5", then "1234,5". A value that rounds to 0, such
// as 0.00004, gives an empty text. Money amounts are formatted with the pattern "##,##0.00" when
// thousands separators are on.
QString Ergebnistext(double x, bool geldbetrag, bool tausender)
{
    // A currency value with four decimals, ties to even.
    const double r = std::nearbyint(x * 10000.0) / 10000.0;
    if (r == 0)
        return QString();
    QString t = QString::number(r, 'f', 4);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    if (geldbetrag && tausender)
        t = vb::Format(vb::Variant(r), u"##,##0.00");
    return t;
}

// Recomputes every dependency first, recursively and again each time it is reached. This ends only
// because callers have checked the field for cycles.
void Berechne(int feld, FormularModell& m)
{
    const QString& formel = m.Def.WertIst[feld];
    if (formel.isEmpty())
        return;
    for (int d : Abhaengige(formel, m))
        Berechne(d, m);

    const QString& typ = m.Def.FeldTyp[feld];
    if (typ == feldtyp::Checkbox || typ == feldtyp::Optionbox) {
        const bool positiv = formel.startsWith(QLatin1String("IsPositive ("));
        const bool negativ = formel.startsWith(QLatin1String("IsNegative ("));
        if (!positiv && !negativ)
            return;
        // Both prefixes are 12 characters, so mid(13) also skips the blank after "(", and chop(2)
        // removes " )": "IsPositive ( a - b )" gives "a - b".
        QString innen = formel.mid(13);
        innen.chop(2);
        const Loesung l = LoeseFormel(innen, m);
        if (l.art == Loesung::Art::Leer)
            return;
        // Leer leaves the box as it was; KeinWert unticks it.
        const bool haken = l.art == Loesung::Art::Zahl && (positiv ? l.wert > 0 : l.wert < 0);
        const QString neu = haken ? QStringLiteral("X") : QString();
        // The text is written only when it changes.
        if (m.FeldText(feld) != neu)
            m.SetzeFeldText(feld, neu);
        return;
    }
    const Loesung l = LoeseFormel(formel, m);
    const double wert = l.art == Loesung::Art::Zahl ? l.wert : 0;
    m.SetzeFeldText(feld, l.art == Loesung::Art::Leer
                              ? QString()
                              : Ergebnistext(wert, m.Def.Format[feld] == feldformat::Geldbetrag, m.Tausender));
}

}  // namespace

// Entries are solved in order, each seeing the values before it. The last entry is the formula's
// remainder and always exists, so back() is its result.
Loesung LoeseFormel(const QString& formel, const FormularModell& m)
{
    try {
        const QStringList eintraege = Eintraege(formel);
        std::vector<double> werte;
        for (const QString& e : eintraege)
            werte.push_back(Eintrag(e, werte, m));
        return Loesung::Zahl(werte.back());
    } catch (const Abbruch& a) {
        return Loesung{a.art, 0};
    }
}

// Returns the first field whose name matches without case, counting from 1, or -1 when none does.
int ErmittleIndex(const QString& name, const FormularModell& m)
{
    const QString gross = name.toUpper();
    for (int k = 1; k <= m.Def.AnzahlFelder(); ++k)
        if (m.Def.FeldName[k].toUpper() == gross)
            return k;
    return -1;
}

bool ErreichtZyklus(int feld, const FormularModell& m)
{
    if (feld < 1 || feld > m.Def.AnzahlFelder())
        return false;
    std::vector<char> zustand(static_cast<size_t>(m.Def.AnzahlFelder()) + 1, 0);
    return ErreichtZyklusAb(feld, m, zustand);
}

void BerechneWertFormel(int feld, FormularModell& m)
{
    if (feld < 1 || feld > m.Def.AnzahlFelder() || m.Def.WertIst[feld].isEmpty())
        return;
    std::vector<char> zustand(static_cast<size_t>(m.Def.AnzahlFelder()) + 1, 0);
    // A field on a cycle is logged by name and not computed.
    if (ErreichtZyklusAb(feld, m, zustand)) {
        modDaten::ErrorLog.AddToLog(
            QStringLiteral("Warning in modFormeln.BerechneWertFormel: Zirkelbezug bei %1").arg(m.Def.FeldName[feld]));
        return;
    }
    Berechne(feld, m);
}

// Walks the boxes, not the fields, so a field with several boxes is computed once per box. The
// state vector is cleared for each box, and only the first cycle is logged. A formula of blanks
// only is skipped here.
void WertformelnAlle(FormularModell& m)
{
    const int n = m.Def.AnzahlFelder();
    std::vector<char> zustand(static_cast<size_t>(n) + 1, 0);
    bool gemeldet = false;
    for (size_t k = 1; k < m.Box.size(); ++k) {
        const int feld = m.BoxFeld[k];
        if (feld < 1 || m.Def.WertIst[feld].trimmed().isEmpty())
            continue;
        std::fill(zustand.begin(), zustand.end(), 0);
        if (ErreichtZyklusAb(feld, m, zustand)) {
            if (!gemeldet)
                modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in modFormeln.BerechneWertFormel: Zirkelbezug bei %1")
                                                .arg(m.Def.FeldName[feld]));
            gemeldet = true;
            continue;
        }
        Berechne(feld, m);
    }
}

}  // namespace modFormeln
