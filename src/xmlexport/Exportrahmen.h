#pragma once
// The frame every library export shares (availability, representative, the library's calls,
// the two outcomes) and the run's working state. Private to the export drivers.

#include "Abschnitte.h"
#include "Berater.h"
#include "Elementtabellen.h"
#include "Exportlauf.h"

#include <QString>
#include <QStringList>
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
    // The one SetSteuerlVertreter call of the run: the adviser, else the office code and the
    // tax number of these boxes of the main form.
    void Vertreter(const QStringList& steuernummer = {QStringLiteral("Steuernummer1"), QStringLiteral("Steuernummer2")});
    // Sends the rows of a part of a sub-form with the index; the reader gives the value of a
    // row, or nothing to leave the row out. A partner row goes out as the partner of its slot on
    // the sheet with the given counter (1: partners 1 to 4, 2: 5 to 8 …). code: the sub-form
    // code of the calls when the table serves several.
    void Sende(const Abschnitt& teil, int index, const std::function<std::optional<QString>(const ElementZeile&)>& lese,
               const QString& code = QString(), int blattzaehler = 1);
    const Unterformular& Tabelle(const char* code) const;
};

struct Rahmen {
    QString formCode;
    long formNr = 0;
    QString formName;   // as the message window names the return
    // The main form's box with the tax number as typed. The number's boxes hold its two parts
    // only, so an office typed in front of it is compared with the chosen one here.
    QString steuernummerKasten = QStringLiteral("SteuernummerSeite1");
    std::function<void(Formularquelle&)> vorschritt;
    std::function<void(Lauf&)> sektionen;
};

// One statement of a pre-step: an error is logged under the pre-step's name ("Error in
// modXML.CalcWertformelE1Subs: 9 - …") and the pre-step goes on with its next statement.
void Vorschritt(const char* prozedur, const std::function<void()>& anweisung);

modXML::Exportergebnis Exportiere(const QString& FileName, Formularquelle& q, const modXML::Exportoptionen& o,
                                  const Rahmen& r);

}  // namespace xmlexport
