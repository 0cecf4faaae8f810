#pragma once
// The client in memory and its file: a new client, opening, saving and Save as, the question
// whether to save changed data, and the commands of the File menu. The main window's slots are
// one-liners over these; the window reaches back through MandantAnsicht, and without one (the
// tools, most tests) everything works the same without showing anything.

#include <QString>
#include <QStringList>

namespace modMandant {

// What the client commands need of the main window.
class MandantAnsicht {
public:
    virtual ~MandantAnsicht() = default;
    // Lets the control that has the focus validate and store its value before a save. False
    // when it refuses the value (the save stops, the focus stays there).
    virtual bool EingabeAbschliessen() = 0;
    // Shows or hides the mask area with its heading (hidden while a client is replaced).
    virtual void MaskenbereichZeigen(bool sichtbar) = 0;
    // Removes the controls of the mask shown so far.
    virtual void MaskenPicLeeren() = 0;
    // The mask switch for the node key (it does no mask work while a client is being loaded).
    virtual void MaskeAnzeigen(const QString& key) = 0;
    // Renews the status-bar totals.
    virtual void Statusleiste() = 0;
    // Hides the start page's browser pane.
    virtual void StartseiteVerbergen() = 0;
    virtual void ZZ6PensionMaskenAktualisieren() = 0;
    virtual void Titel(const QString& text) = 0;
    // The recent files, entry 1 first.
    virtual void ZuletztGeoeffnet(const QStringList& pfade) = 0;
};

// Installs the window; nullptr for none. The caller keeps ownership.
void SetAnsicht(MandantAnsicht* ansicht);

// "Pellinor 2015": the title of the program's windows and messages.
QString ProgrammTitel();

// The program folder's empty client template.
QString Vorlage();

// Whether the client has changes a save would write (the dirty flag, or a change of the
// registry since the last New, Open or Save).
bool DatenGeaendert();

// The caption of the main window: the title, and " - " and the path of the open file.
void SetfrmApplicationCaption();

// Makes the client in memory empty. With forLoading the caller fills it from a file and then
// rebuilds the dependent states itself.
void Mandant_Neu(bool forLoading);

// Opens the client file: reads and checks it first, and only then replaces the client in
// memory. A refused file leaves the open client, its path, lock and caption as they were; the
// user is told why. True when the file was opened.
bool Mandant_Oeffnen(const QString& path);

// With isImport, the import of the previous year's client file at level importArt (0 master data,
// 2 all data): the source must be a client file of the year importJahr (Version.Haupt the tax
// year minus 1994) without the VAT node "Ust"; it is read and sifted whole before the client in
// memory is replaced by a client without a file, marked changed. A refused source leaves the
// open client as it was. True when imported.
bool Mandant_Oeffnen(const QString& path, bool isImport, int importArt, int importJahr, const QString& importProgramm);

// Loads the client in memory again through the steps of an open, from what a save would write,
// without a file: the tools use it to hold a client they built as the program holds it opened.
// Gives the fields whose value could not be read (they are missing afterwards).
QStringList WieGeoeffnet();

// Writes the client into its file (modDaten::MandantDatei). True when it was written.
bool Mandant_Speichern();

// Saves the client as `path` without asking (Save as after its dialog, and the tools). True
// when it was written; the client is then bound to the path.
bool SpeichernUnter(const QString& path);

// The save question before a command replaces the client: true when the command may go on
// (nothing changed, No, or Yes and the save completed).
bool Speicherfrage();

// Whether the file can be read as a client file and is not the template.
bool IsValidMandFile(const QString& path);

// The commands of the File menu.
void Mnu_Neu_Click();
void Mnu_Laden_Click();
void Mnu_Speichern_Click();
void Mnu_SpeichernUnter_Click();
void Mnu_File_1_Click(int index);
void Mnu_Mandant1_Click();
void Mnu_Mandant2_Click();

// The file of a fixed client slot ("LMandant1.qdr"): in the program folder, else in the
// per-user data folder; "" when neither has it.
QString FesterMandant(int nummer);

// Whether the commands keep their settings (recent files, folders, the last client). The tools
// switch it off: they leave the user's settings as they are.
void EinstellungenSchreiben(bool ja);

// Gives up the open file's lock (the program ends).
void Freigeben();

}  // namespace modMandant
