#pragma once

// Texts of the diagram window's own opening checks; the ones every exercise
// window shares are in MessagesOuverture.h.

#include "commun/MessagesOuverture.h"

#include <QString>

// "Le fichier "correction.gdl" est manquant." and the diagram's sentence.
QString MessageCorrectionManquante();
QString MessageLiaisonNonProjetee();
QString MessageMecanismeNonInstalle();
