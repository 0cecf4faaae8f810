# Link options of every program and library of the build, for the program's start: the loader
# relocates the program at each start before main() runs.
#  - Packed relative relocations: the program's 28,000 relative relocations (vtables, tables of
#    names) become a bitmap of a few KB instead of a 720 KB table that the loader reads page by
#    page. Needs a linker and a C library that know them (binutils 2.38, glibc 2.36).
#  - -O1 lets the linker build tighter symbol hash tables.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" PELLINOR_LINKER_PACKED_RELOCS)
if(PELLINOR_LINKER_PACKED_RELOCS)
  add_link_options(-Wl,-z,pack-relative-relocs)
endif()
add_link_options(-Wl,-O1)
