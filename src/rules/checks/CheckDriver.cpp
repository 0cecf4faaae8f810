#include "CheckDriver.h"

#include "BaumKnoten.h"
#include "CheckSteps.h"
#include "Fehlerfenster.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "Pruefdurchlauf.h"
#include "Prompt.h"
#include "ByName.h"
#include "VbError.h"
#include "WWCol.h"
#include "clsBerechnung.h"
#include "clsError.h"
#include "clsWF.h"
#include "modDaten.h"

#include <QCoreApplication>
#include <exception>

namespace modPlausible {

namespace {

FehlerfensterFabrik& Fabrik()
{
    static FehlerfensterFabrik fabrik;
    return fabrik;
}

struct Fehler {
    int nummer = 0;
    QString text;
};

// What a failure says: the run-time error's number and text, or for a fault of another kind
// "invalid procedure call" with what the fault says.
Fehler FehlerAus(const std::exception_ptr& e)
{
    try {
        std::rethrow_exception(e);
    } catch (const vb::VbError& err) {
        return {err.number(), err.description().isEmpty() ? vb::ErrorText(err.number()) : err.description()};
    } catch (const std::exception& err) {
        return {vb::ErrInvalidCall, QString::fromLocal8Bit(err.what())};
    } catch (...) {
        return {vb::ErrInvalidCall, vb::ErrorText(vb::ErrInvalidCall)};
    }
}

void Protokolliere(const QString& prozedur, const Fehler& f)
{
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modPlausible.%1: %2 - %3").arg(prozedur).arg(f.nummer).arg(f.text));
}

// Runs one routine. A failure ends the routine (its messages so far stay), is logged as the
// entry point's handler always logged it, and becomes an error under the routine's mask: a check
// that could not finish must not pass for a clean one.
template <class F>
bool Versuche(const QString& prozedur, const QString& maskenKey, F&& routine)
{
    try {
        routine();
        return true;
    } catch (...) {
        const Fehler f = FehlerAus(std::current_exception());
        Protokolliere(prozedur, f);
        try {
            modDaten::AktuelleFehlerliste().Add(
                QStringLiteral("Die Prüfung konnte nicht vollständig durchgeführt werden (Fehler %1: %2).").arg(f.nummer).arg(f.text),
                maskenKey, clsError::Fehler);
        } catch (...) {
            // A full list has no room for it; the log line stays.
        }
        return false;
    }
}

// The instance suffixes of the mask of a registry field, in tree order: a repeatable field or a
// computed field of a repeatable mask.
clsKeys InstanzSuffixe(const char* feld)
{
    const QString name = QString::fromLatin1(feld);
    byname::ByNameObject* registry = modDaten::Eingabefelder;
    if (registry == nullptr)
        vb::Raise(vb::ErrObjectNotSet);
    const vb::Variant objekt = registry->GetByName(name, {});
    if (auto* wwcol = dynamic_cast<WWCol*>(objekt.objectValue()))
        return wwcol->GetMaskKeys();
    if (auto* multiple = dynamic_cast<clsWFmultiple*>(objekt.objectValue()))
        return multiple->GetMaskKeys();
    vb::Raise(vb::ErrTypeMismatch, QStringLiteral("%1 ist kein Feld einer wiederholbaren Maske").arg(name));
}

// The routines read the results of the engine's last run; a run first makes them describe the
// input as it stands now, not as it stood at the last computation.
void BerechnungAuffrischen(Pruefdurchlauf& lauf, const QString& prozedur)
{
    try {
        lauf.Berechne();
    } catch (...) {
        Protokolliere(prozedur, FehlerAus(std::current_exception()));
    }
}

// Runs the routines of the steps, after the engine run they read. True when each of them ran
// to its end. The run ends with the last routine: what follows (marks, window) is no routine.
bool Routinen(const QString& prozedur, std::span<const CheckStep> steps)
{
    Pruefdurchlauf lauf;
    BerechnungAuffrischen(lauf, prozedur);
    bool vollstaendig = true;
    for (const CheckStep& step : steps) {
        const QString maske = QString::fromLatin1(step.Maske);
        if (step.InstanzFeld == nullptr) {
            if (step.Einmal != nullptr)
                vollstaendig &= Versuche(prozedur, maske, step.Einmal);
            if (step.MitLauf != nullptr)
                vollstaendig &= Versuche(prozedur, maske, [&] { step.MitLauf(lauf.Ergebnis()); });
            continue;
        }
        if (step.JeInstanz == nullptr)
            continue;
        clsKeys suffixe;
        if (!Versuche(prozedur, maske, [&] { suffixe = InstanzSuffixe(step.InstanzFeld); })) {
            vollstaendig = false;
            continue;
        }
        for (const QString& suffix : suffixe.Items())
            vollstaendig &= Versuche(prozedur, maske + suffix, [&] { step.JeInstanz(suffix); });
    }
    return vollstaendig;
}

QString KeinFehlerText()
{
    switch (modDaten::Optionen.Meldungsstufe) {
    case clsError::kNurFehler: return QStringLiteral("Es konnten keine Fehler gefunden werden.");
    case clsError::kFehlerUndWarnungen: return QStringLiteral("Es konnten keine Fehler oder Warnungen gefunden werden.");
    case clsError::kAlle: return QStringLiteral("Es konnten keine Fehler, Warnungen oder Infos gefunden werden.");
    default: return QString();
    }
}

}  // namespace

void SetzeFehlerfensterFabrik(FehlerfensterFabrik fabrik)
{
    Fabrik() = std::move(fabrik);
}

std::unique_ptr<Fehlerfenster> NeuesFehlerfenster()
{
    return Fabrik() ? Fabrik()() : nullptr;
}

bool Check_Plausible_All(bool v_blnAnzeigen, bool v_blnNurPruefen)
{
    return Check_Plausible_All(v_blnAnzeigen, v_blnNurPruefen, CheckSteps());
}

void Check_Plausible_Mask(const QString& v_strMaskKey)
{
    Check_Plausible_Mask(v_strMaskKey, CheckKeys());
}

bool Check_Plausible_All(bool v_blnAnzeigen, bool v_blnNurPruefen, std::span<const CheckStep> steps)
{
    static const QString kProzedur = QStringLiteral("Check_Plausible_All");
    bool result = true;
    clsError& liste = modDaten::AktuelleFehlerliste();
    liste.Clear();
    const bool vollstaendig = Routinen(kProzedur, steps);

    // A fresh window per run, released before the check returns.
    std::unique_ptr<Fehlerfenster> fenster = NeuesFehlerfenster();
    try {
        MarkErrorNodes();
    } catch (...) {
        Protokolliere(kProzedur, FehlerAus(std::current_exception()));
    }
    if (v_blnAnzeigen) {
        try {
            if (liste.Count() > 0) {
                if (fenster) {
                    const bool nichtBestaetigt = fenster->Execute(true, !v_blnNurPruefen);
                    if (!v_blnNurPruefen)
                        result = !nichtBestaetigt;
                }
            } else if (v_blnNurPruefen && vollstaendig) {
                const QString text = KeinFehlerText();
                if (!text.isEmpty())
                    vb::MsgBox(text, prompt::vbInformation);
            }
        } catch (...) {
            Protokolliere(kProzedur, FehlerAus(std::current_exception()));
        }
    }
    fenster.reset();
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents();
    return result;
}

void Check_Plausible_Mask(const QString& v_strMaskKey, std::span<const CheckKey> keys)
{
    static const QString kProzedur = QStringLiteral("Check_Plausible_Mask");
    modDaten::AktuelleFehlerliste().Clear();
    Pruefdurchlauf lauf;
    BerechnungAuffrischen(lauf, kProzedur);

    const qsizetype bar = v_strMaskKey.indexOf(u'|');
    const bool instanz = bar >= 0;
    const QString name = instanz ? v_strMaskKey.left(bar) : v_strMaskKey;
    const QString suffix = instanz ? v_strMaskKey.mid(bar) : QString();
    for (const CheckKey& row : keys) {
        if (row.Instanz != instanz || name != QLatin1String(row.Key))
            continue;
        // The mask switch is told of no failure: it becomes an error of the mask left.
        if (instanz && row.JeInstanz != nullptr)
            Versuche(kProzedur, v_strMaskKey, [&] { row.JeInstanz(suffix); });
        if (row.Einmal != nullptr)
            Versuche(kProzedur, v_strMaskKey, row.Einmal);
        if (row.MitLauf != nullptr)
            Versuche(kProzedur, v_strMaskKey, [&] { row.MitLauf(lauf.Ergebnis()); });
        return;
    }
}

void SetzeFehlerMarke(const QString& key, bool fehler)
{
    MaskTree& tree = modDaten::MaskenBaum();
    if (fehler) {
        tree.SetImage(key, kFehlerBild);
        return;
    }
    const int record = modMaske::ErmittleBKArrInd(key);
    tree.SetImage(key, record < 0 ? 0 : modMaske::GrafikIndex(modDaten::Maskentabelle()[record].Grafik));
}

void MarkErrorNodes()
{
    const clsError& liste = modDaten::AktuelleFehlerliste();
    MaskTree& tree = modDaten::MaskenBaum();
    const QStringList keys = tree.Keys();
    for (const QString& key : keys) {
        if (liste.IsErr(key))
            SetzeFehlerMarke(key, true);
        else if (tree.Image(key) == kFehlerBild)
            SetzeFehlerMarke(key, false);
    }
}

}  // namespace modPlausible
