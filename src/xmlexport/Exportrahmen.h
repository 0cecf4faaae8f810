#pragma once
// The frame every library export shares (availability, representative, the library's calls,
// the two outcomes) and the run's working state. Private to the export drivers.

#include "Berater.h"
#include "Elementtabellen.h"
#include "Exportlauf.h"

#include <QString>
#include <functional>
#include <optional>

class Formularquelle;
class XMLExport;

namespace xmlexport {

class Lauf {
public:
    Lauf(XMLExport& bibliothek, Formularquelle& quelle, QString formCode)
        : lib(bibliothek), q(quelle), formCode(std::move(formCode))
    {
    }

    XMLExport& lib;
    Formularquelle& q;
    const QString formCode;
    // The tax office's two digits from the main form's box "FaKuerzel".
    QString amtskuerzel;
    bool beraterModus = false;
    StbDaten stb;
    // The run's own findings: records of three lines, joined by LF, none after the last.
    QString EigeneMeldungen;
    std::function<int()> berufPauschAnz;

    void Meldung(const QString& code, const QString& feld, const QString& text);
    // The one SetSteuerlVertreter call of the run.
    void Vertreter();
    // Sends the rows numbered von..bis of a sub-form table with the index; the reader gives
    // the value of a row, or nothing to leave the row out.
    void Sende(const Unterformular& u, int von, int bis, int index,
               const std::function<std::optional<QString>(const ElementZeile&)>& lese);
    const Unterformular& Tabelle(const char* code) const;
};

struct Rahmen {
    QString formCode;
    long formNr = 0;
    QString formName;   // as the message window names the return
    std::function<void(Formularquelle&)> vorschritt;
    std::function<void(Lauf&)> sektionen;
};

modXML::Exportergebnis Exportiere(const QString& FileName, Formularquelle& q, const modXML::Exportoptionen& o,
                                  const Rahmen& r);

}  // namespace xmlexport
