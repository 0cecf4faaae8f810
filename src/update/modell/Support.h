#pragma once
// The maker's support addresses from "support.tsv" in the program folder ("Schluessel<TAB>Text",
// keys "Supporttelefon", "EMail", "Homepage"), which the update's messages name.

#include <QString>

namespace update {

// The text of a key; "" when the file or the key is missing.
QString SupportText(const QString& schluessel);

}  // namespace update
