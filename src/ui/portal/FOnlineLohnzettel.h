#pragma once
// The wage-slip download behind the employer's import button: the access-data dialog, then the
// download from the portal's pages while a progress window offers "Abbrechen". Installed at the
// program's start; the import reads the files it leaves.

#include "FOnlineAbruf.h"
#include "ImportLohnzettel.h"

#include <functional>
#include <optional>

namespace portalfenster {

class FOnlineLohnzettel : public modImport::LohnzettelAbruf {
public:
    // The download's settings, from [Portal] unless a test gives its own; nullopt with
    // `meldung` when the portal's address is not set.
    using Einstellungen = std::function<std::optional<portal::FOnlineAbruf::Einstellung>(QString& meldung)>;
    explicit FOnlineLohnzettel(Einstellungen einstellungen = nullptr);
    bool Abrufen(const QString& ordner, int jahr) override;

private:
    Einstellungen einstellungen_;
};

}  // namespace portalfenster
