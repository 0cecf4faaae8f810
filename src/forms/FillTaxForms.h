#pragma once
// The build of the form content: empties modDaten::TaxFormsContent and fills it again from the
// registry and the engine's last run, form by form.

#include <QString>

namespace modFormulare {

struct FormBuildErgebnis {
    bool Erfolg = true;
    // Where the build stopped, its error number and text (empty on success).
    QString Schritt;
    int Fehlernummer = 0;
    QString Fehlertext;
    // "Die Formulare konnten nicht erstellt werden (<Schritt>): <Text>", what the caller shows.
    QString Meldung() const;
};

// The build, in its fixed order of steps. Every step is guarded: at the first error the build
// stops, logs "Error in modFormulare.FillTaxForms: <step>: <number> - <text>" and returns the
// failure, so that no form is shown or exported on partial content.
FormBuildErgebnis FillTaxForms();

}  // namespace modFormulare
