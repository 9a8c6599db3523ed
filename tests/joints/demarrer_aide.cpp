// For the end-to-end run: the graph editor of the installation given as argument
// presses its "Aide" button, which starts Jointara, and ends.

#include "graph/GrapheDesLiaisons.h"
#include "platform/Application.h"

#include <QPushButton>
#include <cstdio>

int main(int argc, char **argv)
{
    Application application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <Kinovel's folder>/\n", argv[0]);
        return 2;
    }
    TFormGrapheDesLiaisons graphe(nullptr, QString::fromLocal8Bit(argv[1]));
    graphe.BoutonAide->click();
    return 0;
}
