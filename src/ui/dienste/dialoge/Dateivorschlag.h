#pragma once
// The name an export's file chooser proposes: the client's name and the return.

#include <QString>

namespace modFenster {

// "Huber_Maria_L1.xml": the taxpayer's family and first name (else the client file's name),
// "_", the return and the extension; only letters, digits, "-" and "." of the name stay, the
// rest become "_". Without a client name the return alone ("L1.xml").
QString Dateivorschlag(const QString& erklaerung, const QString& endung);

}  // namespace modFenster
