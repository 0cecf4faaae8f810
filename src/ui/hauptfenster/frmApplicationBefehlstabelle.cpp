// The main window's commands by the names of their menu items: one table, which a click, a
// shortcut and a toolbar button all go through. A name the table lacks is answered with the
// message that the command is not available, and the test of the menus asks the table for every
// item they show.

#include "Einstellungen.h"
#include "Musterbrief.h"
#include "Nachbarn.h"
#include "ProgrammEinstellungen.h"
#include "clHelp.h"
#include "frmAbout.h"
#include "frmApplication.h"
#include "frmFristen.h"
#include "frmMusterbrief.h"
#include "modDaten.h"
#include "modMandant.h"
#include "modMaskeFenster.h"

#include <QAction>

namespace {

using Befehl = std::function<void(frmApplication&)>;

// A setting: the option changes, the marks follow it, and the options are saved.
Befehl Einstellung(void (*aendern)(modDaten::ProgrammOptionen&))
{
    return [aendern](frmApplication& w) {
        aendern(modDaten::Optionen);
        w.EinstellungenAnzeigen();
        modMain::SaveSettings();
    };
}

}  // namespace

const QHash<QString, Befehl>& frmApplication::Befehle()
{
    static const QHash<QString, Befehl> befehle = [] {
        QHash<QString, Befehl> t;
        const auto neu = [&t](const QString& name, Befehl befehl) {
            // Two handlers for one item would leave one of them unreachable.
            if (t.contains(name))
                qFatal("The command %s has two handlers", qPrintable(name));
            t.insert(name, std::move(befehl));
        };
        const auto methode = [&neu](const char* name, void (frmApplication::*handler)()) {
            neu(QString::fromLatin1(name), [handler](frmApplication& w) { (w.*handler)(); });
        };
        const auto frei = [&neu](const char* name, void (*handler)()) {
            neu(QString::fromLatin1(name), [handler](frmApplication&) { handler(); });
        };

        // File: the client commands, the recent files, the import of last year's client, the end.
        frei("Mnu_Neu", modMandant::Mnu_Neu_Click);
        frei("Mnu_Laden", modMandant::Mnu_Laden_Click);
        frei("Mnu_Speichern", modMandant::Mnu_Speichern_Click);
        frei("Mnu_SpeichernUnter", modMandant::Mnu_SpeichernUnter_Click);
        frei("Mnu_Mandant1", modMandant::Mnu_Mandant1_Click);
        frei("Mnu_Mandant2", modMandant::Mnu_Mandant2_Click);
        for (int n = 1; n <= 8; ++n)
            neu(QStringLiteral("Mnu_File_1(%1)").arg(n), [n](frmApplication&) { modMandant::Mnu_File_1_Click(n); });
        methode("Mnu_Testroutine", &frmApplication::Mnu_Testroutine_Click);
        methode("Mnu_StammdatenL", &frmApplication::Mnu_StammdatenL_Click);
        methode("Mnu_ZahlenL", &frmApplication::Mnu_ZahlenL_Click);
        neu(QStringLiteral("Mnu_Beenden"), [](frmApplication& w) { w.close(); });

        // Navigation, checks, the computation and the forms.
        methode("Mnu_Pruefen", &frmApplication::Mnu_Pruefen_Click);
        methode("Mnu_ErsterMaske", &frmApplication::Mnu_ErsterMaske_Click);
        methode("Mnu_VorherigerMaske", &frmApplication::Mnu_VorherigerMaske_Click);
        methode("Mnu_NaechsterMaske", &frmApplication::Mnu_NaechsterMaske_Click);
        methode("Mnu_LetzterMaske", &frmApplication::Mnu_LetzterMaske_Click);
        methode("Mnu_AlleMaskenAnzeigen", &frmApplication::Mnu_AlleMaskenAnzeigen_Click);
        methode("Mnu_NurToplevelmaskenAnzeigen", &frmApplication::Mnu_NurToplevelmaskenAnzeigen_Click);
        methode("Mnu_SteuererklaerungAnzeigen", &frmApplication::Mnu_SteuererklaerungAnzeigen_Click);
        methode("Mnu_BerechnungAnzeigen", &frmApplication::Mnu_BerechnungAnzeigen_Click);
        methode("Mnu_BerechnungDrucken", &frmApplication::Mnu_BerechnungDrucken_Click);

        // The letters: their own table names the items that open them.
        for (const musterbrief::Art& art : musterbrief::Arten()) {
            const QString item = QString::fromLatin1(art.menuItem);
            neu(item, [item](frmApplication& w) { frmMusterbrief::AusMenue(item, &w); });
        }

        // Settings.
        neu(QStringLiteral("Mnu_Ballonhilfe"), Einstellung([](auto& o) { o.Ballonhilfe = !o.Ballonhilfe; }));
        neu(QStringLiteral("Mnu_Startbildschirm"), Einstellung([](auto& o) { o.Startbildschirm = !o.Startbildschirm; }));
        neu(QStringLiteral("Mnu_StatuszeileJedesFeld"),
            Einstellung([](auto& o) { o.StatuszeileTyp = modMaske::kStatuszeileJedesFeld; }));
        neu(QStringLiteral("Mnu_StatuszeileMaskenWechsel"),
            Einstellung([](auto& o) { o.StatuszeileTyp = modMaske::kStatuszeileMaskenwechsel; }));
        neu(QStringLiteral("Mnu_StatuszeileBerechnungAnzeigen"),
            Einstellung([](auto& o) { o.StatuszeileTyp = modMaske::kStatuszeileBerechnung; }));
        neu(QStringLiteral("Mnu_Warning_Info"), Einstellung([](auto& o) { o.Meldungsstufe = 0; }));
        neu(QStringLiteral("Mnu_Warning_Warning"), Einstellung([](auto& o) { o.Meldungsstufe = 1; }));
        neu(QStringLiteral("Mnu_Warning_Error"), Einstellung([](auto& o) { o.Meldungsstufe = 2; }));
        // Back to the settings of a new installation; context help stays as it is.
        neu(QStringLiteral("Mnu_EinstellungenOriginal"), Einstellung([](auto& o) {
                o.Meldungsstufe = 0;
                o.StatuszeileTyp = modMaske::kStatuszeileBerechnung;
                o.Startbildschirm = true;
                o.Ballonhilfe = false;
            }));
        // The mode is no option of SaveSettings: its items write "IsStb" alone.
        neu(QStringLiteral("Mnu_Modus_privat"), [](frmApplication& w) {
            modMain::ModusSetzen(false);
            w.EinstellungenAnzeigen();
        });
        neu(QStringLiteral("Mnu_Modus_Steuerberater"), [](frmApplication& w) {
            modMain::ModusSetzen(true);
            w.EinstellungenAnzeigen();
        });
        methode("Mnu_Update", &frmApplication::Mnu_Update_Click);

        // Help and tools.
        methode("Mnu_Assistent", &frmApplication::Mnu_Assistent_Click);
        methode("Mnu_Taschenrechner", &frmApplication::Mnu_Taschenrechner_Click);
        neu(QStringLiteral("Mnu_Fristen"), [](frmApplication& w) { frmFristen::Zeigen(&w); });
        methode("Mnu_HilfeSteuerrechtliche", &frmApplication::Mnu_HilfeSteuerrechtliche_Click);
        methode("Mnu_HilfeProgramm", &frmApplication::Mnu_HilfeProgramm_Click);
        neu(QStringLiteral("Mnu_Suchen"),
            [](frmApplication& w) { modMain::Help().RH_ShowHelp(&w, clHelp::HH_DISPLAY_SEARCH, 0); });
        frei("Mnu_HilfeZurHilfe", modVonPallik::ShowHelpOnHelp);
        // The pane follows at once on the mask shown.
        neu(QStringLiteral("Mnu_KontextHilfe"), [](frmApplication& w) {
            modDaten::Optionen.KontextHilfeAn = !modDaten::Optionen.KontextHilfeAn;
            w.EinstellungenAnzeigen();
            if (!modDaten::AktKnotenKey.isEmpty())
                w.trvTree_NodeClick(modDaten::AktKnotenKey);
            modMain::SaveSettings();
        });
        neu(QStringLiteral("Mnu_UeberdasProgramm"), [](frmApplication& w) {
            frmAbout about(&w);
            about.Execute(&w);
        });
        return t;
    }();
    return befehle;
}

bool frmApplication::HatBefehl(const QString& name)
{
    return Befehle().contains(name);
}

void frmApplication::AktionAusfuehren(const QString& name)
{
    // Every command first takes over the entry of the focused field; a refused entry cancels
    // it. Saving does this itself.
    if (name != QLatin1String("Mnu_Speichern") && name != QLatin1String("Mnu_SpeichernUnter") &&
        !EingabeAbschliessen())
        return;
    if (const auto b = Befehle().constFind(name); b != Befehle().cend()) {
        b.value()(*this);
        return;
    }
    QAction* a = aktionen_.value(name);
    Nachbarn::NichtVerfuegbar(a != nullptr ? a->text() : name);
}
