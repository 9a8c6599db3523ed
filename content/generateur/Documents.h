#pragma once
// A mechanism's documents: the printable drawing (PDF), the description page and
// the help pages of the colouring and graph exercises.

#include "Mecanisme.h"

#include <QString>

namespace mecanisme {
void ecrirePlanPdf(const Mecanisme &m, const QString &chemin, bool avecNomenclature);
void ecrireExplication(const Mecanisme &m, const QString &dossier);
void ecrireAideColoriage(const Mecanisme &m, const QString &chemin, bool parPiece);
void ecrireAideGraphe(const Mecanisme &m, const QString &chemin);
} // namespace mecanisme
