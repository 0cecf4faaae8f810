/*
 * Holds the view options, the page set-up and the adviser flag in memory, and moves them, together
 * with modDaten::Optionen, between the settings section and memory. OptionenLaden reads the whole
 * section once into a hash and maps each key's text to a field, with a default for a missing or
 * unknown text. OptionenSpeichern writes each field back as "0"/"1", a number text or a group
 * index. ModusSetzen writes IsStb alone, and a registered reset hook puts the three globals here
 * back to their defaults.
 */
#include "ProgrammEinstellungen.h"

#include "Conversion.h"
#include "Settings.h"
#include "modDaten.h"

namespace modDaten {
::FormularOptionen FormularOptionen;
::SeitenEinrichtung SeitenEinrichtung;
bool IsStb = false;
namespace {
// The lambda runs once during static initialization, so the reset hook is in place before any
// reset. The bool itself exists only to make it run.
const bool registriert = [] {
    AddResetHook([] {
        FormularOptionen = ::FormularOptionen();
        SeitenEinrichtung = ::SeitenEinrichtung();
        IsStb = false;
    });
    return true;
}();
}  // namespace
}  // namespace modDaten

namespace modMain {

namespace {

// The section's keys, read at once: the options are a score of keys of one section.
using Gelesen = QHash<QString, QString>;

QString Lies(const Gelesen& s, const char* key)
{
    return s.value(QString::fromLatin1(key));
}

void Schreib(const char* key, const QString& value)
{
    vb::SaveSetting(kAppName, kSettingsSection, QString::fromLatin1(key), value);
}

QString Bit(bool an)
{
    return an ? QStringLiteral("1") : QStringLiteral("0");
}

// A margin or the scale: the stored number when its text is one (decimal comma), else preset.
double Zahl(const Gelesen& s, const char* key, double preset)
{
    const vb::Variant text(Lies(s, key));
    // A text that is no number, such as "abc", gives the preset without calling CDbl. If CDbl
    // still raises, the preset is returned as well.
    if (!vb::IsNumeric(text))
        return preset;
    try {
        return vb::CDbl(text);
    } catch (const vb::VbError&) {
        return preset;
    }
}

// A radio group's stored text: "0", "1" or "2"; any other text counts as "0".
int Gruppe(const Gelesen& s, const char* key)
{
    const QString text = Lies(s, key);
    if (text == QLatin1String("1"))
        return 1;
    if (text == QLatin1String("2"))
        return 2;
    return 0;
}

}  // namespace

void OptionenLaden()
{
    const Gelesen gelesen = vb::GetAllSettings(kAppName, kSettingsSection);
    auto& f = modDaten::FormularOptionen;
    // These two options are on unless the stored text is "0", so a missing key turns them on.
    // Wertformel, below, is on only for "1".
    f.Optionsgruppe = Lies(gelesen, "TFO_Optionsgruppe") != QLatin1String("0");
    f.Tausender = Lies(gelesen, "TFO_Tausender") != QLatin1String("0");
    // Both are set false whatever the section holds.
    f.Typencheck = false;
    f.Wertformel = Lies(gelesen, "TFO_Wertformel") == QLatin1String("1");
    f.Sichtbarformel = false;

    auto& s = modDaten::SeitenEinrichtung;
    const QString typ = Lies(gelesen, "SE_Typ");
    // "1", "2" and "3" each choose one mode. Any other text, a missing key included, chooses
    // ModusOptimal, so after loading exactly one mode flag is set.
    s.ModusOriginalgroesse = typ == QLatin1String("3");
    s.ModusSeitenraender = typ == QLatin1String("2");
    s.ModusSkalierung = typ == QLatin1String("1");
    s.ModusOptimal = !s.ModusOriginalgroesse && !s.ModusSeitenraender && !s.ModusSkalierung;
    s.RandLinks = Zahl(gelesen, "SE_SRL", 0);
    s.RandRechts = Zahl(gelesen, "SE_SRR", 0);
    s.RandOben = Zahl(gelesen, "SE_SRO", 0);
    s.RandUnten = Zahl(gelesen, "SE_SRU", 0);
    s.Skalierung = Zahl(gelesen, "SE_Skalierungproz", 100);

    auto& o = modDaten::Optionen;
    o.Meldungsstufe = Gruppe(gelesen, "FWI_Typ");
    o.StatuszeileTyp = Gruppe(gelesen, "Statuszeile_Typ");
    // The key is stored inverted: "0" means balloon help is on. OptionenSpeichern writes
    // !Ballonhilfe to keep the same sense.
    o.Ballonhilfe = Lies(gelesen, "Ballonhilfe") == QLatin1String("0");
    o.Startbildschirm = Lies(gelesen, "Startbildschirm") != QLatin1String("0");
    // Any other text keeps the state the window has.
    const QString kontext = Lies(gelesen, "KontextHilfe");
    if (kontext == QLatin1String("1"))
        o.KontextHilfeAn = true;
    else if (kontext == QLatin1String("0"))
        o.KontextHilfeAn = false;
    modDaten::IsStb = Lies(gelesen, "IsStb") == QLatin1String("1");
}

void OptionenSpeichern()
{
    const auto& f = modDaten::FormularOptionen;
    Schreib("TFO_Optionsgruppe", Bit(f.Optionsgruppe));
    Schreib("TFO_Tausender", Bit(f.Tausender));
    Schreib("TFO_Typencheck", Bit(f.Typencheck));
    Schreib("TFO_Wertformel", Bit(f.Wertformel));
    Schreib("TFO_Sichtbarformel", Bit(f.Sichtbarformel));

    const auto& s = modDaten::SeitenEinrichtung;
    // ModusOptimal is tested first, so it wins when several flags are set. With no flag set,
    // SE_Typ is not written at all.
    if (s.ModusOptimal)
        Schreib("SE_Typ", QStringLiteral("0"));
    else if (s.ModusSkalierung)
        Schreib("SE_Typ", QStringLiteral("1"));
    else if (s.ModusSeitenraender)
        Schreib("SE_Typ", QStringLiteral("2"));
    else if (s.ModusOriginalgroesse)
        Schreib("SE_Typ", QStringLiteral("3"));
    Schreib("SE_SRL", vb::NumberText(s.RandLinks));
    Schreib("SE_SRR", vb::NumberText(s.RandRechts));
    Schreib("SE_SRO", vb::NumberText(s.RandOben));
    Schreib("SE_SRU", vb::NumberText(s.RandUnten));
    Schreib("SE_Skalierungproz", vb::NumberText(s.Skalierung));

    // The radio groups always hold one of their three values here; a value outside them is a
    // group without a mark, whose key stays as it is.
    const auto& o = modDaten::Optionen;
    // A value outside 0…2 leaves the stored key as it was rather than writing a number that Gruppe
    // would read back as 0.
    if (o.Meldungsstufe >= 0 && o.Meldungsstufe <= 2)
        Schreib("FWI_Typ", QString::number(o.Meldungsstufe));
    if (o.StatuszeileTyp >= 0 && o.StatuszeileTyp <= 2)
        Schreib("Statuszeile_Typ", QString::number(o.StatuszeileTyp));
    Schreib("Ballonhilfe", Bit(!o.Ballonhilfe));
    Schreib("Startbildschirm", Bit(o.Startbildschirm));
    Schreib("KontextHilfe", Bit(o.KontextHilfeAn));
}

void ModusSetzen(bool steuerberater)
{
    modDaten::IsStb = steuerberater;
    // The key is written at once, because OptionenSpeichern never writes IsStb.
    Schreib("IsStb", Bit(steuerberater));
}

}  // namespace modMain
