#include "Vorschlaege.h"

#include "Conversion.h"
#include "Dates.h"
#include "FieldKeys.h"
#include "MaskData.h"
#include "Prompt.h"
#include "SeenFlags.h"
#include "SteuernummerEingabe.h"
#include "VbError.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modFormeln.h"
#include "modMain.h"

#include <functional>
#include <utility>

namespace modMaske {

namespace {

// Each proposal is a statement of its own: one that fails is skipped and the next one runs.
void Versuche(const std::function<void()>& schritt)
{
    try {
        schritt();
    } catch (const vb::VbError&) {
    }
}

bool NichtLeer(const vb::Variant& v)
{
    return !vb::TextOf(v).trimmed().isEmpty();
}

// Two box values differ when their numbers differ: an empty box and a 0 are the same.
bool Verschieden(const vb::Variant& a, const vb::Variant& b)
{
    return modFormulare::Variant2Double(a) != modFormulare::Variant2Double(b);
}

// Stores through the registry's accessor, as every store of a field does.
void Speichere(const char* feld, const vb::Variant& wert)
{
    const vb::Variant v = wert;
    modMain::MyCallByName(modDaten::Eingabefelder, vb::Variant(QStringLiteral("ZZZ_") + QLatin1String(feld)), byname::VbLet,
                          QStringLiteral("SetzteVorschlaege"), &v);
}

void Hinweis(const QString& text, int symbol)
{
    vb::MsgBox(text, prompt::vbOKOnly | symbol);
}

// The tax number's two boxes take its digits right-aligned in seven places: a longer text
// keeps its first seven characters, a shorter one gets blanks in front.
QString Rechtsbuendig7(const QString& text)
{
    return text.size() >= 7 ? text.left(7) : QString(7 - text.size(), QLatin1Char(' ')) + text;
}

// The two parts of the VAT returns' tax number from the income-tax one as the user typed it:
// a number read with or without its office in front ("12 345/6789", "345/6789", "3456789")
// gives its own two parts; anything else is right-aligned in seven places and cut there.
std::pair<QString, QString> SteuernummerTeile(const QString& text)
{
    const modPlausible::Steuernummer nummer = modPlausible::LiesSteuernummer(text);
    if (nummer.gelesen)
        return {nummer.teil1, nummer.teil2};
    const QString t = Rechtsbuendig7(text);
    return {t.left(3), t.right(4)};
}

int Steuerjahr()
{
    return modDaten::JahrIndex + 2001;
}

// Months of two month names ("Jänner" … "Dezember"), from the first to the last one.
void MonateAusNamen(WWCol& von, WWCol& bis, WWCol& ziel, const vb::Variant& suffix)
{
    const int a = modFormeln::MonthNameToInt(vb::TextOf(von.item(suffix)));
    const int b = modFormeln::MonthNameToInt(vb::TextOf(bis.item(suffix)));
    if (a <= 0 || b <= 0)
        return;
    if (const int monate = b - a + 1; monate > 0)
        ziel.SetValue(vb::Variant::Integer(static_cast<std::int16_t>(monate)), suffix);
}

bool InstanzVorschlaege(clsEingabefelder& f, const QString& name, const QString& suffix)
{
    const vb::Variant k(suffix);
    if (name == QLatin1String("Pendlerpausc")) {
        Versuche([&] {
            // The allowance is for the months of employment in the tax year: a period that
            // starts in an earlier year counts from January, one that runs into the next year
            // up to December.
            const int monate = MonateImSteuerjahr(vb::TextOf(f.EinkNsaVon.item(k)), vb::TextOf(f.EinkNsaBis.item(k)),
                                                  Steuerjahr());
            if (monate > 0)
                f.Pendlerpauschmonate.SetValue(vb::Variant::Integer(static_cast<std::int16_t>(monate)), k);
        });
        return true;
    }
    if (name == QLatin1String("Ausbildung")) {
        Versuche([&] { f.AusbKinVom.SetValue(vb::Variant(QStringLiteral("Jänner")), k); });
        Versuche([&] { f.AusbKinBis.SetValue(vb::Variant(QStringLiteral("Dezember")), k); });
        return true;
    }
    if (name == QLatin1String("PendlerE17")) {
        Versuche([&] { MonateAusNamen(f.E17Von, f.E17Bis, f.PendlerPauschMonateE17, k); });
        return true;
    }
    if (name == QLatin1String("PendlerE16")) {
        Versuche([&] { MonateAusNamen(f.E16von, f.E16Bis, f.MonateE16, k); });
        return true;
    }
    return false;
}

// One box proposal of a VAT return: the target takes the source's value when they differ.
void BoxVorschlag(const char* ziel, const vb::Variant& zielWert, const vb::Variant& quelle, bool bedingung,
                  const QString& meldung)
{
    if (!bedingung || !Verschieden(zielWert, quelle))
        return;
    Hinweis(meldung, 0);
    Speichere(ziel, quelle);
}

const QString kM4 = QStringLiteral("Der Wert von 'Summe Umsatzsteuer aus ig. Erwerben' \r\nwird als Vorschlag für [065] übernommen.");
const QString kM5 = QStringLiteral("Der Wert von [057] wird als Vorschlag für [066] übernommen.");
const QString kM6 = QStringLiteral("Der Wert von [048] (Bauleistungen) wird als Vorschlag für [082] übernommen.");

// Returns whether the record is marked as seen.
bool EinzelVorschlaege(clsEingabefelder& f, const QString& name)
{
    if (name == QLatin1String("Ust")) {
        if (!(NichtLeer(f.Vornamestpfl) || NichtLeer(f.TitelStpfl) || NichtLeer(f.telefon) || NichtLeer(f.Namestpfl) ||
              NichtLeer(f.landPlz) || NichtLeer(f.anschr1) || NichtLeer(f.anschr)))
            return false;
        Hinweis(QStringLiteral("Aufgrund Ihrer Angaben aus der Einkommensteuererklärung werden Ihre "
                               "persönlichen Stammdaten in die Umsatzsteuererklärung als Vorschlag übernommen. "
                               "Korrigieren Sie diese bitte, wenn z.B. der Ort der Leitung des Unternehmens "
                               "von den in der Einkommensteuererklärung gemachten Eintragungen abweicht."),
                prompt::vbInformation);
        Speichere("UVornameStpfl", f.Vornamestpfl);
        Speichere("UTitelStpfl", f.TitelStpfl);
        Speichere("Utelefon", f.telefon);
        Speichere("UNameStpfl", f.Namestpfl);
        Speichere("ULandPLZ", f.landPlz);
        Speichere("UAnschr", f.anschr1);
        Speichere("Uort", f.anschr);
        return true;
    }
    if (name == QLatin1String("UAmtAng")) {
        if (!(NichtLeer(f.StNr) || NichtLeer(f.Ref) || NichtLeer(f.FA)))
            return false;
        Hinweis(QStringLiteral("Aufgrund Ihrer Angaben aus der Einkommensteuererklärung werden die "
                               "amtlichen Daten in die Umsatzsteuererklärung als Vorschlag übernommen. "
                               "Korrigieren Sie diese bitte, wenn z.B. das für die Veranlagung der Umsatzsteuer "
                               "von den in der Einkommensteuererklärung gemachten Eintragungen abweicht."),
                prompt::vbInformation);
        const auto [teil1, teil2] = SteuernummerTeile(vb::TextOf(f.StNr));
        Speichere("UStNr", vb::Variant(teil1));
        Speichere("UStNr2", vb::Variant(teil2));
        Speichere("URef", f.Ref);
        Speichere("UFA", f.FA);
        return true;
    }
    if (name == QLatin1String("UVertret")) {
        if (!(NichtLeer(f.stb) || NichtLeer(f.ZZ1SteuerVertretung1) || NichtLeer(f.ZZ1SteuerVertretung2) ||
              NichtLeer(f.ZZ1SteuerVertretung3)))
            return false;
        Hinweis(QStringLiteral("Aufgrund Ihrer Angaben aus der Einkommensteuererklärung werden die Daten der "
                               "steuerlichen Vertretung in die Umsatzsteuererklärung als Vorschlag übernommen. "
                               "Korrigieren Sie diese bitte, wenn z.B. das für die Veranlagung der Umsatzsteuer von den "
                               "in der Einkommensteuererklärung gemachten Eintragungen abweicht."),
                prompt::vbInformation);
        Speichere("UStB", f.stb);
        Speichere("UZZ1SteuerVertretung1", f.ZZ1SteuerVertretung1);
        Speichere("UZZ1SteuerVertretung2", f.ZZ1SteuerVertretung2);
        Speichere("UZZ1SteuerVertretung3", f.ZZ1SteuerVertretung3);
        return true;
    }
    // The two VAT returns' boxes are proposed on every visit until the user changes the mask.
    if (name == QLatin1String("VStBer")) {
        Versuche([&] {
            const vb::Variant s = f.USumUStIE_1.Value();
            BoxVorschlag("U065", f.U065, s, modFormulare::Variant2Double(s) > 0, kM4);
        });
        Versuche([&] { BoxVorschlag("U066", f.U066, f.U057, NichtLeer(f.U057), kM5); });
        Versuche([&] { BoxVorschlag("KZ082", f.KZ082, f.KZ048, NichtLeer(f.KZ048), kM6); });
        Versuche([&] {
            BoxVorschlag("U1KZ087", f.U1KZ087, f.U1KZ044, NichtLeer(f.U1KZ044),
                         QStringLiteral("Der Wert von [044] (Sicherungseigentum) wird als Vorschlag für [087] übernommen."));
        });
        return false;
    }
    if (name == QLatin1String("U30VStBer")) {
        Versuche([&] {
            const vb::Variant s = f.U30SumUStIE_2.Value();
            BoxVorschlag("U30KZ065", f.U30KZ065, s, modFormulare::Variant2Double(s) > 0, kM4);
        });
        Versuche([&] { BoxVorschlag("U30KZ066", f.U30KZ066, f.U30KZ057, NichtLeer(f.U30KZ057), kM5); });
        Versuche([&] { BoxVorschlag("U30KZ082", f.U30KZ082, f.U30KZ048, NichtLeer(f.U30KZ048), kM6); });
        Versuche([&] {
            BoxVorschlag("KZ087", f.KZ087, f.KZ044, NichtLeer(f.KZ044),
                         QStringLiteral("Der Wert von [044] (Steuerschuld gem. § 19 Abs. 1b) wird als Vorschlag für [087]"
                                        "\r\n(VSt betr. Steuerschuld gem. § 19 Abs. 1b) übernommen."));
        });
        return false;
    }
    return false;
}

}  // namespace

int MonateImSteuerjahr(const QString& von, const QString& bis, int steuerjahr)
{
    const std::optional<double> a = vb::ParseDate(von.trimmed());
    const std::optional<double> b = vb::ParseDate(bis.trimmed());
    if (!a || !b || von.trimmed().isEmpty() || bis.trimmed().isEmpty())
        return 0;
    const int beginn = std::max(vb::Year(*a) * 12 + vb::Month(*a), steuerjahr * 12 + 1);
    const int ende = std::min(vb::Year(*b) * 12 + vb::Month(*b), steuerjahr * 12 + 12);
    return ende >= beginn ? ende - beginn + 1 : 0;
}

void SetzteVorschlaege(const QString& MaskenName, int BKArrInd)
{
    clsEingabefelder& f = modDaten::AktuelleEingabefelder();
    bool markieren = false;
    if (MaskenName.contains(QLatin1Char('|'))) {
        QString name;
        QString suffix;
        ZerlegeKey(MaskenName, name, suffix);
        markieren = InstanzVorschlaege(f, name, suffix);
    } else {
        markieren = EinzelVorschlaege(f, MaskenName);
    }
    if (markieren)
        SetzeGesehen(BKArrInd);
}

}  // namespace modMaske
