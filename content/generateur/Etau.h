#pragma once
// The bench vice shipped as the demonstration mechanism: one geometric description
// of its longitudinal section, from which every picture, condition file and
// solution of its five exercises is made, so that they agree by construction.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QString>

namespace etau {

// One line of the parts list.
struct Piece {
    int numero;
    QString designation;
    int nombre;
    QString matiere;
    QString observation;
    QPoint repere;  // where the balloon's leader ends, inside the part
    QPoint bulle;   // centre of the balloon
};

// One equivalence class; the first is the fixed frame.
struct Classe {
    QString nom;
    QString information;
    QColor couleurGraphe;  // class colour in the shipped correct graph
};

// One shape of the section: a piece (or one of several identical pieces) as the
// section plane cuts it. Shapes are listed in drawing order: a later shape hides
// an earlier one where they overlap.
struct Forme {
    int piece;   // index in pieces()
    int classe;  // index in classes()
    QPainterPath contour;
    double angleHachure;  // degrees
    double pasHachure;    // 0: not hatched (shafts, screws, pins cut along their axis)
};

// A joint of the correct graph, classes numbered from 1.
struct Liaison {
    int ce1, ce2, type, vue, rotation;
};

const QList<Piece> &pieces();
const QList<Classe> &classes();
const QList<Forme> &formes();
const QList<Liaison> &liaisons();
QSize tailleDessin();

// One connected area of a piece on the drawing.
struct Zone {
    int forme;  // index in formes()
    QColor cle; // its key colour in the colouring exercises
};

// The section as cut into zones: for each pixel the zone number + 1, 0 for paper,
// -1 for lines.
struct Decoupage {
    QList<Zone> zones;
    QList<int> pixels;  // width × height, row by row
    int largeur = 0, hauteur = 0;
    int zoneEn(int x, int y) const { return pixels[y * largeur + x] - 1; }
};
const Decoupage &decoupage();

// Key colours of the pieces (presentation) and of the classes (kinematic diagram).
QColor clePiece(int piece);
QColor cleClasse(int classe);

// Pictures.
QImage plan();                                  // the technical drawing
QImage trame(const QList<QColor> &couleurZone); // zones filled with the given colours
QImage trameZones();
QImage tramePieces();
QImage trameClasses();
QImage dessinClasse(int classe);                // one class drawn alone, for the graph

} // namespace etau
