// Puts empty sections before the content of INI files, for the benchmarks that
// open the real windows on such files:
//   sections_vides <number of sections> <file>...

#include "SectionsVides.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <sections> <fichier>...\n", argv[0]);
        return 2;
    }
    const int nombre = std::atoi(argv[1]);
    for (int i = 2; i < argc; ++i)
        if (!PrefixerSectionsVides(QString::fromLocal8Bit(argv[i]), nombre)) {
            std::fprintf(stderr, "sections_vides: %s cannot be written\n", argv[i]);
            return 1;
        }
    return 0;
}
