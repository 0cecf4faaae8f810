// pellinor-fields: prints the input-field registry's field table as TSV (name, accessor, kind,
// mask), one field per line. --all adds the accessor pairs without a member; --header a first
// line with the column names.

#include "RegistryAccess.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    bool all = false, header = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--all") == 0) {
            all = true;
        } else if (std::strcmp(argv[i], "--header") == 0) {
            header = true;
        } else {
            std::fprintf(stderr, "usage: pellinor-fields [--all] [--header]\n");
            return 2;
        }
    }
    if (header)
        std::printf("name\taccessor\tkind\tmask\n");
    for (const RegistryField& f : RegistryFields()) {
        if (!all && std::strcmp(f.kind, "accessor") == 0)
            continue;
        std::printf("%s\t%s\t%s\t%s\n", f.name, f.accessor, f.kind, f.mask);
    }
    return 0;
}
