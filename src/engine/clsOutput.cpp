#include "clsOutput.h"

#include "Conversion.h"
#include "MaskData.h"
#include "VbError.h"
#include "modAusgabeTexte.h"

#include <algorithm>
#include <exception>

using modAusgabeTexte::ForSchleife;

namespace {

int ZeilenAnzahl()
{
    return std::clamp<int>(modDaten::BescheidZeilenAnzahl, 0, static_cast<int>(modDaten::BescheidZeilen.size()));
}

const BescheidZeile& Zeile(int row)
{
    return modDaten::BescheidZeilen[static_cast<std::size_t>(row - 1)];
}

QString Spalte(int row, int spalte)
{
    return vb::TextOf(Zeile(row)[spalte]);
}

bool IstSchleifenStart(const QString& text)
{
    return text.left(4).toUpper() == QLatin1String("#FOR");
}

bool IstSchleifenEnde(const QString& text)
{
    return text.left(5).toUpper() == QLatin1String("#NEXT");
}

int Fehlernummer(const std::exception& e)
{
    const auto* vbError = dynamic_cast<const vb::VbError*>(&e);
    return vbError != nullptr ? vbError->number() : vb::ErrInvalidCall;
}

}  // namespace

bool clsOutput::GetFirstLine(Ausgabezeile& line)
{
    ForSchleife = {};
    m_intPos = 0;
    m_intLineCount = 0;
    m_varLines.clear();
    Ausgabezeile fetched;
    while (HoleZeile(fetched)) {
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

bool clsOutput::HoleZeile(Ausgabezeile& line)
{
    line = Ausgabezeile{};
    line.us1 = line.us2 = line.us3 = line.SeitenUmbruch = vb::Variant::Integer(0);

    for (;;) {
        if (m_intPos >= ZeilenAnzahl())
            return false;
        ++m_intPos;
        const int row = m_intPos;

        const QString bedingung = Spalte(row, 8);
        if (!bedingung.isEmpty()) {
            const modAusgabeTexte::Evaluation e = modAusgabeTexte::Evaluate(bedingung, c);
            if (e.failure != 0) {
                // A broken condition must not hide its row silently.
                line.Text = QStringLiteral("Fehler bei Bedingung '%1': [%2]").arg(bedingung).arg(e.failure);
                break;
            }
            // A result without a truth value hides the row, like a false one.
            if (!modAusgabeTexte::TruthValue(e.value).value_or(false))
                continue;
        }

        const QString text = Spalte(row, 1);
        if (text == QLatin1String("---")) {
            line.Text = Spalte(row, 2);
            break;
        }

        if (IstSchleifenStart(text)) {
            Formatiere(row, line);
            ForSchleife.Zaehler = 1;
            ForSchleife.StartZeile = static_cast<std::int16_t>(row);
            int fehler = 0;
            try {
                ForSchleife.Anzahl = vb::CInt(line.s1Res);
            } catch (const std::exception& e) {
                fehler = Fehlernummer(e);
            }
            if (ForSchleife.Anzahl == 0) {
                while (m_intPos < ZeilenAnzahl() && !IstSchleifenEnde(Spalte(m_intPos + 1, 1)))
                    ++m_intPos;
            }
            if (fehler != 0) {
                line.Text = QStringLiteral("Fehler bei Schleife '%1' mit Anzahl '%2': [%3]")
                                .arg(text, vb::TextOf(line.s1Res))
                                .arg(fehler);
                break;
            }
            continue;
        }

        if (IstSchleifenEnde(text)) {
            if (ForSchleife.Zaehler < ForSchleife.Anzahl) {
                m_intPos = ForSchleife.StartZeile;
                ++ForSchleife.Zaehler;
            } else {
                ForSchleife = {};
            }
            continue;
        }

        Formatiere(row, line);
        break;
    }

    ++m_intLineCount;
    m_varLines.push_back(line);
    return true;
}

void clsOutput::Formatiere(int row, Ausgabezeile& line)
{
    const QString text = Spalte(row, 1);
    try {
        line.Text = modAusgabeTexte::ExpandPlaceholders(text, c);
    } catch (const std::exception& e) {
        line.Text = QStringLiteral("Fehler bei Text '%1': [%2]").arg(text).arg(Fehlernummer(e));
    }
    vb::Variant* werte[3] = {&line.s1Res, &line.s2Res, &line.s3Res};
    for (int k = 0; k < 3; ++k) {
        const QString ausdruck = Spalte(row, 2 + 2 * k);
        *werte[k] = vb::Variant(ausdruck.isEmpty()
                                    ? QString()
                                    : modAusgabeTexte::EvalAndFormat(Spalte(row, 3 + 2 * k), ausdruck, c));
    }
    const BescheidZeile& z = Zeile(row);
    line.Einrueckung = z[9];
    line.Fett = z[10];
    line.Pre = z[11];
    line.Suf = z[12];
    line.us1 = z[13];
    line.us2 = z[14];
    line.us3 = z[15];
    line.SeitenUmbruch = z[16];
}

void clsOutput::ClearLines()
{
    modDaten::BescheidZeilenAnzahl = 0;
    modDaten::BescheidZeilen.clear();
}

void clsOutput::AddLine(const QString& Text, const vb::Variant& ValueSpalte1, const vb::Variant& FormatSpalte1,
                        const vb::Variant& ValueSpalte2, const vb::Variant& FormatSpalte2,
                        const vb::Variant& ValueSpalte3, const vb::Variant& FormatSpalte3,
                        const vb::Variant& Einrueckung, const vb::Variant& Fett, const QString& Condition,
                        const QString& Pre, const QString& Suf, const vb::Variant& Ueberstreichen1,
                        const vb::Variant& Ueberstreichen2, const vb::Variant& Ueberstreichen3,
                        const vb::Variant& SeitenUmbruch)
{
    if (modDaten::BescheidZeilenAnzahl == INT16_MAX)
        vb::Raise(vb::ErrOverflow);
    // Rows beyond the count (left by an earlier shorter count) are replaced, not kept.
    modDaten::BescheidZeilen.resize(static_cast<std::size_t>(ZeilenAnzahl()));
    BescheidZeile z;
    z[1] = vb::Variant(Text);
    z[2] = ValueSpalte1;
    z[3] = FormatSpalte1;
    z[4] = ValueSpalte2;
    z[5] = FormatSpalte2;
    z[6] = ValueSpalte3;
    z[7] = FormatSpalte3;
    z[8] = vb::Variant(Condition);
    z[9] = Einrueckung;
    z[10] = Fett;
    z[11] = vb::Variant(Pre);
    z[12] = vb::Variant(Suf);
    z[13] = Ueberstreichen1;
    z[14] = Ueberstreichen2;
    z[15] = Ueberstreichen3;
    z[16] = SeitenUmbruch;
    modDaten::BescheidZeilen.push_back(std::move(z));
    ++modDaten::BescheidZeilenAnzahl;
}
