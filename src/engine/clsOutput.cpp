#include "clsOutput.h"

#include "Conversion.h"
#include "VbError.h"

#include <exception>

namespace {

bool IstSchleifenStart(const QString& text)
{
    // Only the leading characters are compared, case-insensitively, so "#for Anzahl" also opens a
    // loop.
    return text.left(4).toUpper() == QLatin1String("#FOR");
}

bool IstSchleifenEnde(const QString& text)
{
    return text.left(5).toUpper() == QLatin1String("#NEXT");
}

int Fehlernummer(const std::exception& e)
{
    const auto* vbError = dynamic_cast<const vb::VbError*>(&e);
    // Errors that carry no VB number are reported as invalid call, so error lines always show some
    // number.
    return vbError != nullptr ? vbError->number() : vb::ErrInvalidCall;
}

}  // namespace

bool clsOutput::GetFirstLine(std::span<const BescheidZeile> zeilen, modAusgabeTexte::ForSchleifeState& schleife,
                             Ausgabezeile& line)
{
    // The row numbers of the loop state are 16-bit: a longer template is walked up to there.
    if (zeilen.size() > static_cast<std::size_t>(INT16_MAX))
        zeilen = zeilen.first(INT16_MAX);
    Lauf lauf{zeilen, schleife};
    // Lauf holds a reference to this state, so the reset is what the walk starts from.
    schleife = {};
    m_intPos = 0;
    m_intLineCount = 0;
    m_varLines.clear();
    Ausgabezeile fetched;
    // The loop body is empty because HoleZeile appends each line to m_varLines itself; every line
    // is produced before the first one is handed out.
    while (HoleZeile(lauf, fetched)) {
    }
    m_intPos = 0;
    return GetNextLine(line);
}

bool clsOutput::GetNextLine(Ausgabezeile& line)
{
    ++m_intPos;
    if (m_intPos <= m_intLineCount) {
        HandOut(line);
        return true;
    }
    // Past the last line the caller gets fixed end values, not the last line again.
    EndValues(line);
    return false;
}

void clsOutput::HandOut(Ausgabezeile& line) const
{
    line = m_varLines[static_cast<std::size_t>(m_intPos - 1)];
}

void clsOutput::EndValues(Ausgabezeile& line)
{
    const vb::Variant leer{QString()};
    const vb::Variant null = vb::Variant::Integer(0);
    line = Ausgabezeile{QString(), leer, leer, leer, leer, null, leer, leer, null, null, null, null};
}

bool clsOutput::HoleZeile(Lauf& lauf, Ausgabezeile& line)
{
    line = Ausgabezeile{};
    // Error and separator lines leave Formatiere out, so their overline and page-break flags must
    // already be 0.
    line.us1 = line.us2 = line.us3 = line.SeitenUmbruch = vb::Variant::Integer(0);
    modAusgabeTexte::ForSchleifeState& schleife = lauf.schleife;

    for (;;) {
        if (m_intPos >= lauf.Anzahl())
            return false;
        ++m_intPos;
        const BescheidZeile& z = lauf.Zeile(m_intPos);

        if (!z.AnzeigenWenn.isEmpty()) {
            const modAusgabeTexte::Evaluation e = modAusgabeTexte::Evaluate(z.AnzeigenWenn, c, schleife.Zaehler);
            if (e.failure != 0) {
                // A broken condition must not hide its row silently.
                line.Text = QStringLiteral("Fehler bei Bedingung '%1': [%2]").arg(z.AnzeigenWenn).arg(e.failure);
                break;
            }
            // A result without a truth value hides the row, like a false one.
            if (!modAusgabeTexte::TruthValue(e.value).value_or(false))
                continue;
        }

        if (z.Text == QLatin1String("---")) {
            line.Text = z.Spalte1;
            break;
        }

        // Formatiere runs before Zaehler is set, so the count column is evaluated with the pass of
        // the enclosing state (0 after the reset).
        if (IstSchleifenStart(z.Text)) {
            Formatiere(lauf, z, line);
            schleife.Zaehler = 1;
            // StartZeile is the #FOR row itself. With #FOR at row 3, body rows 4–5, #NEXT at row 6
            // and a count of 2, the walk yields 4, 5, jumps back to 3, then yields 4, 5 again, and
            // at row 6 the state is cleared.
            schleife.StartZeile = static_cast<std::int16_t>(m_intPos);
            int fehler = 0;
            try {
                schleife.Anzahl = vb::CInt(line.s1Res);
            } catch (const std::exception& e) {
                fehler = Fehlernummer(e);
            }
            // A count of 0 moves the cursor to just before the matching #NEXT, so the next step
            // reads that #NEXT and clears the state without producing body lines; without a #NEXT
            // the walk runs to the end.
            if (schleife.Anzahl == 0) {
                while (m_intPos < lauf.Anzahl() && !IstSchleifenEnde(lauf.Zeile(m_intPos + 1).Text))
                    ++m_intPos;
            }
            if (fehler != 0) {
                line.Text = QStringLiteral("Fehler bei Schleife '%1' mit Anzahl '%2': [%3]")
                                .arg(z.Text, vb::TextOf(line.s1Res))
                                .arg(fehler);
                break;
            }
            continue;
        }

        if (IstSchleifenEnde(z.Text)) {
            if (schleife.Zaehler < schleife.Anzahl) {
                // The next iteration's increment moves from the #FOR row to the first body row.
                m_intPos = schleife.StartZeile;
                ++schleife.Zaehler;
            } else {
                schleife = {};
            }
            continue;
        }

        Formatiere(lauf, z, line);
        break;
    }

    // The count and the stored lines grow together; GetNextLine relies on m_intLineCount equalling
    // m_varLines.size().
    ++m_intLineCount;
    m_varLines.push_back(line);
    return true;
}

void clsOutput::Formatiere(const Lauf& lauf, const BescheidZeile& z, Ausgabezeile& line)
{
    const std::int16_t zaehler = lauf.schleife.Zaehler;
    try {
        line.Text = modAusgabeTexte::ExpandPlaceholders(z.Text, c, zaehler);
    } catch (const std::exception& e) {
        line.Text = QStringLiteral("Fehler bei Text '%1': [%2]").arg(z.Text).arg(Fehlernummer(e));
    }
    const struct {
        const QString& ausdruck;
        const QString& format;
        vb::Variant& wert;
    } spalten[3] = {{z.Spalte1, z.Formatierung1, line.s1Res},
                    {z.Spalte2, z.Formatierung2, line.s2Res},
                    {z.Spalte3, z.Formatierung3, line.s3Res}};
    // An empty expression gives an empty text without evaluating anything or applying the format.
    for (const auto& s : spalten)
        s.wert = vb::Variant(s.ausdruck.isEmpty() ? QString()
                                                  : modAusgabeTexte::EvalAndFormat(s.format, s.ausdruck, c, zaehler));
    line.Einrueckung = z.Einrueckung;
    line.Fett = z.Fett;
    line.Pre = vb::Variant(z.Pre);
    line.Suf = vb::Variant(z.Suf);
    line.us1 = z.Ueberstreichen1;
    line.us2 = z.Ueberstreichen2;
    line.us3 = z.Ueberstreichen3;
    line.SeitenUmbruch = z.SeitenUmbruch;
}

void clsOutput::ClearLines(std::vector<BescheidZeile>& zeilen)
{
    zeilen.clear();
}

void clsOutput::AddLine(std::vector<BescheidZeile>& zeilen, const QString& Text, const vb::Variant& ValueSpalte1,
                        const vb::Variant& FormatSpalte1, const vb::Variant& ValueSpalte2,
                        const vb::Variant& FormatSpalte2, const vb::Variant& ValueSpalte3,
                        const vb::Variant& FormatSpalte3, const vb::Variant& Einrueckung, const vb::Variant& Fett,
                        const QString& Condition, const QString& Pre, const QString& Suf,
                        const vb::Variant& Ueberstreichen1, const vb::Variant& Ueberstreichen2,
                        const vb::Variant& Ueberstreichen3, const vb::Variant& SeitenUmbruch)
{
    // The cap keeps every row number within the 16-bit StartZeile of the loop state.
    if (zeilen.size() >= static_cast<std::size_t>(INT16_MAX))
        vb::Raise(vb::ErrOverflow);
    zeilen.push_back(BescheidZeile{Text, vb::TextOf(ValueSpalte1), vb::TextOf(FormatSpalte1), vb::TextOf(ValueSpalte2),
                                   vb::TextOf(FormatSpalte2), vb::TextOf(ValueSpalte3), vb::TextOf(FormatSpalte3),
                                   Condition, Einrueckung, Fett, Pre, Suf, Ueberstreichen1, Ueberstreichen2,
                                   Ueberstreichen3, SeitenUmbruch});
}
