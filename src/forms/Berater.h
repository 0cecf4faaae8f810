#pragma once
// What the form build reads about the tax adviser: the setting "IsStb" (adviser mode) and the
// adviser record of the installation. The start-up installs the program's source; the
// developer tools and the tests install their own. The form layer lies below the windows, so it
// reaches both only through this interface.

#include <QString>
#include <memory>

struct StbDaten {
    QString StbIdent;
    QString StbName;
    QString StbPlzOrt;
    QString StbStrasse;
    QString StbTelefon;
    QString StbWSTeilnID;
};

class BeraterQuelle {
public:
    virtual ~BeraterQuelle() = default;
    // The text of the setting "IsStb" of section "Settings" ("" when it was never written).
    virtual QString IsStb() const = 0;
    // The adviser record (every field "" when there is none).
    virtual StbDaten GetStbData() const = 0;
};

// The program's source: the setting from the settings store, the record from the first row of
// table tabStb in "bts.dll" of the program folder. A database that is missing or cannot be read
// gives the empty record and one log line "Error in modMain.GetStbData: …".
class ProgrammBeraterQuelle final : public BeraterQuelle {
public:
    QString IsStb() const override;
    StbDaten GetStbData() const override;
};

namespace modDaten {
// The installed source; the program's when none was installed.
const BeraterQuelle& Berater();
void SetzeBerater(std::shared_ptr<const BeraterQuelle> quelle);
}  // namespace modDaten
