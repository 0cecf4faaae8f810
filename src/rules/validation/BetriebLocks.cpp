/*
 * Sets the enabled states of a business's profit methods, flat rates and income and expense codes,
 * keyed by field name plus suffix s. BetriebGewinnLock unticks and disables the whole profit block
 * and, when the net method was ticked, recomputes the receipts. BetriebGewinnNurSperren disables
 * the same block but keeps its values and logs that it did. BetriebsEinAusgabenLock and
 * BasisPauschalierungLock write "0" or "1" into BetriebFelderAktiv and reject any other mode with
 * a log entry. BetriebGewErmLock derives three states from two check boxes and the trade box.
 */
#include "BetriebLocks.h"

#include "MaskData.h"
#include "MaskVisibility.h"
#include "RuleOps.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"

#include <array>

namespace modValidation {

namespace {

// One box of the profit block: its field, its key name, and an optional label that is disabled
// along with it.
struct Block {
    WWCol clsEingabefelder::*feld;
    const char16_t* name;
    const char16_t* labelDanach;   // a label disabled with it, or nullptr
};

// The profit methods and flat rates in the order the lock takes them.
constexpr std::array<Block, 12> kGewinnBlock{{
    {&clsEingabefelder::BetriebGewinnB41, u"BetriebGewinnB41", nullptr},
    {&clsEingabefelder::BetriebGewinnB5, u"BetriebGewinnB5", nullptr},
    {&clsEingabefelder::BetriebGewinnB43, u"BetriebGewinnB43", nullptr},
    {&clsEingabefelder::BetriebPauschBasis, u"BetriebPauschBasis", u"BetriebInfolabel3"},
    {&clsEingabefelder::BetriebPauschKSH, u"BetriebPauschKSH", nullptr},
    {&clsEingabefelder::BetriebPauschSonst, u"BetriebPauschSonst", u"BetriebInfolabel4"},
    {&clsEingabefelder::BetriebPauschSport, u"BetriebPauschSport", nullptr},
    {&clsEingabefelder::BetriebPauschDrog, u"BetriebPauschDrog", nullptr},
    {&clsEingabefelder::BetriebPauschGast, u"BetriebPauschGast", nullptr},
    {&clsEingabefelder::BetriebPauschHV, u"BetriebPauschHV", nullptr},
    {&clsEingabefelder::BetriebPauschLuF, u"BetriebPauschLuF", u"BetriebInfolabel2"},
    {&clsEingabefelder::BetriebBelegCheck, u"BetriebBelegCheck", nullptr},
}};

// Only "0" and "1" pass; anything else, such as "" or " 1", logs a warning naming the procedure,
// and the caller then changes nothing.
bool ModusGueltig(const QString& mode, const char* prozedur)
{
    if (mode == QLatin1String("0") || mode == QLatin1String("1"))
        return true;
    modDaten::ErrorLog.AddToLog(QStringLiteral("Warning: Ungültiger Parameter in modValidation.%1.")
                                    .arg(QLatin1String(prozedur)));
    return false;
}

// Disables all twelve boxes and their labels without touching their values.
void SperreBlock(const QString& s)
{
    for (const Block& b : kGewinnBlock) {
        Deaktivieren(QString::fromUtf16(b.name) + s);
        if (b.labelDanach != nullptr)
            Deaktivieren(QString::fromUtf16(b.labelDanach) + s);
    }
}

}  // namespace

// Built once on the first call: the 21 codes that BetriebsEinAusgabenLock switches together.
const QStringList& BetriebsCodes()
{
    static const QStringList codes{
        QStringLiteral("KZ9040"), QStringLiteral("KZ9050"), QStringLiteral("KZ9060"), QStringLiteral("KZ9090"),
        QStringLiteral("KZ9100"), QStringLiteral("KZ9110"), QStringLiteral("KZ9120"), QStringLiteral("KZ9130"),
        QStringLiteral("KZ9150"), QStringLiteral("KZ9160"), QStringLiteral("KZ9170"), QStringLiteral("KZ9180"),
        QStringLiteral("KZ9190"), QStringLiteral("KZ9200"), QStringLiteral("KZ9210"), QStringLiteral("KZ9220"),
        QStringLiteral("KZ9225"), QStringLiteral("KZ9227"), QStringLiteral("KZ9229"), QStringLiteral("KZ9230"),
        QStringLiteral("KZ9234")};
    return codes;
}

void BetriebGewinnLock(const QString& s)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    for (const Block& b : kGewinnBlock) {
        const QString name = QString::fromUtf16(b.name);
        // Only a ticked box is unticked and has its masks hidden; every box is disabled either
        // way.
        if (IstAngehakt(ef.*b.feld, s)) {
            Abhaken(ef.*b.feld, s);
            modMaske::Maskensichtbarkeit(name + s, false);
        }
        Deaktivieren(name + s);
        if (b.labelDanach != nullptr)
            Deaktivieren(QString::fromUtf16(b.labelDanach) + s);
    }
    // The net box comes after the block: KZ9093, KZ9233 and the label are enabled only when it was
    // ticked, and it is disabled either way.
    if (IstAngehakt(ef.BetriebNettoCheck, s)) {
        Abhaken(ef.BetriebNettoCheck, s);
        Aktivieren(QStringLiteral("KZ9093") + s);
        Aktivieren(QStringLiteral("KZ9233") + s);
        Aktivieren(QStringLiteral("BetrEinInfolabel4") + s);
        // The receipts' business shares were net of VAT; they are gross from now on.
        modDaten::Berechnung->BerechneBelege(QStringLiteral("LF"), s);
        // The sums run after the per-receipt recomputation, so they add up the new shares.
        modDaten::Berechnung->BerechneBelegeSummen();
    }
    Deaktivieren(QStringLiteral("BetriebNettoCheck") + s);
}

void BetriebGewinnNurSperren(const QString& s)
{
    SperreBlock(s);
    Deaktivieren(QStringLiteral("BetriebNettoCheck") + s);
    // The log line ends with the suffix: "Betrieb|2" for s "|2".
    modDaten::ErrorLog.AddToLog(
        QStringLiteral("Warning in modValidation.BetriebGewinnLock: Gewinnermittlung gesperrt, Daten behalten: Betrieb")
        + s);
}

void BetriebGewErmLock(const QString& s)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    // Each step on its own: a failing one must not keep the others from setting their states.
    try {
        // Anything but "0", including an empty box, leaves KZ9010 enabled.
        SetzeAktiv(QStringLiteral("BetriebKZ9010") + s,
                   vb::TextOf(InstanzWert(ef.BetriebGewErmWechselCheck, s)) != QLatin1String("0"));
    } catch (const std::exception&) {
    }
    try {
        // Both states follow the sale box together; an empty box counts as open here as well.
        const bool offen = vb::TextOf(InstanzWert(ef.BetriebGewErmVeraeuCheck, s)) != QLatin1String("0");
        SetzeAktiv(QStringLiteral("BetriebKZ9020") + s, offen);
        SetzeAktiv(QStringLiteral("BetriebGewErmAntragCheck") + s, offen);
    } catch (const std::exception&) {
    }
    try {
        // Antr4103b depends only on whether the trade box is ticked.
        Antr4103bLock(s);
    } catch (const std::exception&) {
    }
}

void Antr4103bLock(const QString& s)
{
    SetzeAktiv(QStringLiteral("Antr4103b") + s,
               IstAngehakt(modDaten::AktuelleEingabefelder().BetriebGewerbeCheck, s));
}

void BetriebsEinAusgabenLock(const QString& s, const QString& mode)
{
    if (!ModusGueltig(mode, "BetriebsEinAusgabenLock"))
        return;
    // The mode text is written as each code's state under code plus suffix: "KZ9040|2" for s "|2".
    for (const QString& code : BetriebsCodes())
        modDaten::BetriebFelderAktiv.SetItem(code + s, vb::Variant(mode));
}

void BasisPauschalierungLock(const QString& s, const QString& mode)
{
    if (!ModusGueltig(mode, "BasisPauschalierungLock"))
        return;
    struct Code {
        WWCol clsEingabefelder::*feld;
        const char16_t* name;
        bool gedeckt;   // covered by the base flat rate: takes the mode
    };
    // Eleven codes are covered; the other five always get "1". With mode "0", KZ9130 gets "0" and
    // KZ9100 gets "1".
    static constexpr std::array<Code, 16> kCodes{{
        {&clsEingabefelder::KZ9100, u"KZ9100", false}, {&clsEingabefelder::KZ9110, u"KZ9110", false},
        {&clsEingabefelder::KZ9120, u"KZ9120", false}, {&clsEingabefelder::KZ9130, u"KZ9130", true},
        {&clsEingabefelder::KZ9150, u"KZ9150", true},  {&clsEingabefelder::KZ9160, u"KZ9160", true},
        {&clsEingabefelder::KZ9170, u"KZ9170", true},  {&clsEingabefelder::KZ9180, u"KZ9180", true},
        {&clsEingabefelder::KZ9190, u"KZ9190", true},  {&clsEingabefelder::KZ9200, u"KZ9200", true},
        {&clsEingabefelder::KZ9210, u"KZ9210", true},  {&clsEingabefelder::KZ9220, u"KZ9220", true},
        {&clsEingabefelder::KZ9225, u"KZ9225", false}, {&clsEingabefelder::KZ9227, u"KZ9227", true},
        {&clsEingabefelder::KZ9229, u"KZ9229", true},  {&clsEingabefelder::KZ9230, u"KZ9230", false},
    }};
    // All sixteen states are written before anything is unticked.
    for (const Code& c : kCodes)
        modDaten::BetriebFelderAktiv.SetItem(QString::fromUtf16(c.name) + s,
                                             vb::Variant(c.gedeckt ? mode : QStringLiteral("1")));
    // At mode "0" the eleven covered codes also lose their ticks, so no value of theirs stays
    // behind a disabled box.
    if (mode == QLatin1String("0")) {
        clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
        for (const Code& c : kCodes)
            if (c.gedeckt)
                Abhaken(ef.*c.feld, s);
    }
}

}  // namespace modValidation
