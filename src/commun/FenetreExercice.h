#pragma once

// What the exercise windows share: their look (the face of their texts, the
// button-face ground, a menu bar drawn in the window) and the exercise folder's
// drawing in pdf, offered when the folder's condition file says so. Each window
// still says what is its own: the faces it asks for, whether its ground is the
// button face, which bar it keeps in the window.

#include <QStringList>

class IniFile;
class QMenuBar;
class QWidget;

// The window's texts in the first of `familles` the machine has, 11 pixels high
// (8 points at 96 dots per inch).
void DonnerLaPolice(QWidget &fenetre, const QStringList &familles);

// The window's ground in the button face.
void FondCouleurBouton(QWidget &fenetre);

// The menu bar drawn in its window, also on a desktop that gathers the menus
// of its programs in a bar of its own; `barre` is returned.
QMenuBar *BarreDansLaFenetre(QMenuBar *barre);

// Whether the exercise offers its drawing to print: "Visible" of "IMPRIMER" in
// the condition file, no when it is missing.
bool PlanPdfOffert(const IniFile &condition);

// The drawing to print of the exercise in `dossierExercice` (a folder path that
// ends with its separator), and its opening in the desktop's reader. The reader
// gets the regular file that FichierDeLInstallation finds for the exercise's
// installation (InstallationDeLExercice), by its real path (a link leading out
// of the installation is no drawing); otherwise, as when it is missing, nothing
// opens and nothing is said. OuvrirFichierPdf is the same for a drawing's path
// and the installation it must lie in.
QString CheminPlanPdf(const QString &dossierExercice);
void OuvrirPlanPdf(const QString &dossierExercice);
void OuvrirFichierPdf(const QString &cheminPdf, const QString &installation);
