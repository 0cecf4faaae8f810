#pragma once
// The steps every export through one of the program's own writers takes, once for all of them:
// the header, the submitter (the adviser in adviser mode, else the form), the taxpayer, the
// driver's content, the check, and then the file at once when the check found nothing, or the
// message window first, which writes only when the user chooses to go on.

#include <QString>
#include <functional>
#include <memory>

class XmlPruefergebnis;
class XmlSchreiberBasis;

namespace modPlausible {
class Fehlerfenster;
}

namespace xmlexport {

// Adviser mode without the adviser's identification: every export says so in these words.
inline const QString kBeraterdatenFehlen = QStringLiteral(
    "Für den Export als steuerlicher Vertreter fehlen die Beraterdaten: die Identifikation "
    "(Finanzamt und Steuernummer des Vertreters) ist nicht erfasst.");

struct EigenerTreiber {
    // The VAT returns set the clock first and the taxpayer before the submitter, and the
    // package number with their content.
    bool SteuerpflichtigerZuerst = false;
    // The form's tax office and tax number, read from the form for each use.
    std::function<QString()> Finanzamt;
    std::function<QString()> Steuernummer;
    // What a driver sets between the submitter and the taxpayer (AS30's record number).
    std::function<void()> NachIdentifikation;
    // The record number, the number of declarations and the content, in the driver's order.
    std::function<void()> KopfUndInhalt;
    // The message window's view of this writer, handed the writer (frmError::executeL1 …): True
    // writes nothing.
    std::function<bool(modPlausible::Fehlerfenster&, const XmlPruefergebnis&)> Fenster;
};

struct Treiberergebnis {
    bool Meldungen = false;     // the check left an error, a warning or a note
    bool Geschrieben = false;
    // The run's writer with its messages; none when the run ended before it made one.
    std::shared_ptr<XmlSchreiberBasis> Schreiber;
};

// Runs the steps on a writer the driver has just created.
Treiberergebnis FuehreAus(std::shared_ptr<XmlSchreiberBasis> schreiber, const QString& FileName,
                          const EigenerTreiber& treiber);

}  // namespace xmlexport
