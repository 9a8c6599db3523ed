#pragma once

// The texts of the check's notification and of the note written on a saved
// drawing. Lists of numbers are in increasing order.

#include <QImage>
#include <QString>
#include <vector>

struct ModeColoriage;

// The numbers in decimal joined with the separator ("2-4-5", "1 - 3").
QString ListeNumeros(const std::vector<int> &numeros, const QString &separateur);

// "Tentative de validation : n".
QString EnteteVerification(int nombre);

// What has been found so far: "Pièces trouvées : 2-4", … or the text saying
// nothing was.
QString TexteTrouves(const ModeColoriage &mode, const std::vector<int> &trouves);

// What this check found: "Par rapport à la dernière validation,", a line break,
// then the new parts or classes or the text saying none.
QString TexteNouveaux(const ModeColoriage &mode, const std::vector<int> &nouveaux);

// The message of a check: the two texts above with an empty line between them,
// or, once everything is found, "Le coloriage est juste." and "L'exercice est
// fini.".
QString MessageVerification(const ModeColoriage &mode, const std::vector<int> &trouves,
                            const std::vector<int> &nouveaux, bool fini);

// The note of a saved unfinished drawing: its first line and its second.
QString NoteNonValide();
QString NoteTrouves(const ModeColoriage &mode, const std::vector<int> &trouves);

// The sentence that refuses a file name whose extension names neither format
// the drawing is saved in.
QString MessageFormatsEnregistrement();

// Writes the note on the picture as a bitmap's canvas does with its default font
// and brush: black text on white, the first line at (4, 4), the second at (4, 20).
void EcrireNote(QImage &image, const QString &premiere, const QString &seconde);
