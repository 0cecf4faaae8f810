// The import of annual VAT values: an accounting program's export of the U1 codes and amounts.

#include "ImportDatei.h"
#include "ImportFelder.h"
#include "MandantIntern.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "MaskVisibility.h"
#include "Prompt.h"
#include "SeenFlags.h"
#include "modDaten.h"
#include "modImport.h"

namespace modImport {

namespace {

struct U1Ziel {
    QString code;
    QString flag;   // "" for none
    QString feld;
    QString tag;
    QString text;   // a fixed text written in place of the amount
};

const std::vector<U1Ziel>& U1Tabelle()
{
    static const std::vector<U1Ziel> t = [] {
        std::vector<U1Ziel> z;
        for (const QStringList& r : intern::Tabelle(QStringLiteral("u1.tsv"))) {
            if (r.size() < 4)
                continue;
            z.push_back({r[0], r[1] == QLatin1String("-") ? QString() : r[1], r[2], r[3], r.value(4)});
        }
        return z;
    }();
    return t;
}

void MaskeZeigen(const QString& key)
{
    if (modMandant::MandantAnsicht* a = modMandant::intern::Ansicht())
        a->MaskeAnzeigen(key);
}

}  // namespace

bool ImportU1(const QString& text, const QString& datei)
{
    const BetragsDatei d = LiesBetragsDatei(text);
    if (!d.periodeGueltig && !ImportZeilen(text).value(0).isEmpty()) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("ImportU1: %1: line 1 is no period").arg(datei));
        intern::KeineImportDatei();
        return false;
    }
    const QString fehler = QStringLiteral("Fehler beim Importieren der U30-Jahreswerte.");
    if (!d.periodeGueltig || d.fehlerZeile != 0) {
        // Nothing is written from a file with a line that cannot be read: no half import.
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in ImportU1: %1 line %2: %3")
                                        .arg(datei)
                                        .arg(d.fehlerZeile == 0 ? 1 : d.fehlerZeile)
                                        .arg(d.fehlerZeile == 0 ? QStringLiteral("no period") : d.fehler));
        intern::Meldung(d.meldung.isEmpty() ? fehler
                                            : fehler + QStringLiteral("\n\n") + d.meldung
                                                  + QStringLiteral("\nEs wurde nichts importiert."),
                        prompt::vbOKOnly | prompt::vbInformation);
        return false;
    }

    // The lines that write a field: an amount of 0 and a code of no field write nothing.
    std::vector<std::pair<const BetragsZeile*, const U1Ziel*>> schreiben;
    for (const BetragsZeile& z : d.zeilen) {
        if (z.betrag == 0)
            continue;
        for (const U1Ziel& ziel : U1Tabelle())
            if (ziel.code == z.code)
                schreiben.emplace_back(&z, &ziel);
    }
    // A file of a period alone, or of codes the return does not know, used to switch the annual
    // return and its masks on with nothing in them and no word why.
    if (schreiben.empty()) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("ImportU1: %1: no code with an amount reaches a field").arg(datei));
        intern::Meldung(QStringLiteral("In der Datei wurde keine Kennzahl der Umsatzsteuererklärung mit einem Betrag "
                                       "gefunden. Es wurde nichts importiert."),
                        prompt::vbOKOnly | prompt::vbInformation);
        return false;
    }

    intern::Lass(QStringLiteral("HabeU1"), {}, vb::Variant(true), QStringLiteral("ImportU1 1"));
    modMaske::Maskensichtbarkeit(QStringLiteral("HabeU1"), true);
    MaskeZeigen(modDaten::MaskenBaum().SelectedKey());
    MaskeZeigen(QStringLiteral("U1"));

    for (const auto& [z, ziel] : schreiben) {
        if (!ziel->flag.isEmpty()) {
            intern::Lass(ziel->flag, {}, vb::Variant(true), ziel->tag);
            modMaske::Maskensichtbarkeit(ziel->flag, true);
        }
        intern::Lass(ziel->feld, {}, ziel->text.isEmpty() ? vb::Variant(z->betrag) : vb::Variant(ziel->text), ziel->tag);
        // Input tax entered by import: the mask's proposals of a first visit would overwrite it.
        if (z->code == QLatin1String("065") || z->code == QLatin1String("066"))
            modMaske::SetzeGesehen(modMaske::ErmittleBKArrInd(QStringLiteral("VStBer")));
    }
    modDaten::SetzeDatenGeaendert(true);
    return true;
}

}  // namespace modImport
