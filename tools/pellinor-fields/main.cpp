// pellinor-fields: prints the input-field registry's field table as TSV (name, accessor, kind,
// mask), one field per line. --all adds the accessor pairs without a member; --header a first
// line with the column names.

#include "Befehlszeile.h"
#include "RegistryAccess.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    werkzeug::Befehlszeile zeile(QStringLiteral("pellinor-fields"),
                                 QStringLiteral("Aufruf: pellinor-fields [--all] [--header]\n"
                                                "  Die Feldtabelle des Registers als TSV (Name, Zugriff, Art, Maske).\n"
                                                "  --all     auch die Zugriffspaare ohne eigenes Feld\n"
                                                "  --header  zuerst eine Zeile mit den Spaltennamen\n"));
    zeile.Schalter(QStringLiteral("all")).Schalter(QStringLiteral("header"));
    if (const auto status = zeile.Lies(argc, argv))
        return *status;
    if (!zeile.Frei().isEmpty()) {
        QTextStream err(stderr);
        return zeile.Falsch(err, QStringLiteral("überzählige Angabe %1").arg(zeile.Frei().first()));
    }
    const bool all = zeile.Hat(QStringLiteral("all"));
    if (zeile.Hat(QStringLiteral("header")))
        std::printf("name\taccessor\tkind\tmask\n");
    for (const RegistryField& f : RegistryFields()) {
        if (!all && std::strcmp(f.kind, "accessor") == 0)
            continue;
        std::printf("%s\t%s\t%s\t%s\n", f.name, f.accessor, f.kind, f.mask);
    }
    return 0;
}
