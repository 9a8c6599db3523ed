#pragma once

// The degree of hyperstatism of a graph of joints, h = me + mi + is - k*n, and
// the texts of its messages. The window asks me and mi; everything else is here.

#include "commun/GrapheFichier.h"

#include <QList>
#include <QString>
#include <array>

// What the computation needs of a joint.
struct LiaisonHyperstatisme
{
    int Ce1 = 0;
    int Ce2 = 0;
    int Liaison3D = 0;
    int Liaison2D = 0;
};

// Static unknowns of the catalogue: [type][view].
using TableInconnues = ParTypeLiaison<ParVueLiaison<int>>;

struct AnalyseHyperstatisme
{
    enum Refus { Aucun, PasDeLiaison, Mixte };
    Refus refus = Aucun;
    int k = 6;                // 6 spatial, 3 plane
    int n = 0;                // classes in the joints, the bâti ones not counted
    int is = 0;               // sum of the joints' static unknowns
    bool batiPresent = false; // a bâti class takes part in a joint
};

// bati[m] for m = 1..nbrCe (entry 0 unused). Class numbers, types and views
// outside the tables are left out rather than read beyond them.
AnalyseHyperstatisme AnalyserHyperstatisme(int nbrCe, const std::array<bool, MaxCe + 1> &bati,
                                           const QList<LiaisonHyperstatisme> &liaisons,
                                           const TableInconnues &inconnues);

QString TexteHyperstatismeSansLiaison();
QString TexteHyperstatismeMixte();
QString TexteHyperstatismeSansBati();

// The result message, laid out line by line as shown to the pupil.
QString TexteHyperstatismeResultat(int k, int me, int mi, int is, int n);
