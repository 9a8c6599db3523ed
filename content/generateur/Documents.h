#pragma once
// The vice's documents: printable drawings (PDF), the description page and the
// help pages of the colouring exercises.
#include <QString>

namespace etau {
void ecrirePlanPdf(const QString &chemin, bool avecNomenclature);
void ecrireExplication(const QString &dossier);
void ecrireAideColoriage(const QString &chemin, bool parPiece);
}
