#pragma once
// What Jointara's window computes without a widget: the axis letter of a clip in
// a frame, the table's code and count, and the entry matching a state.

#include <QImage>
#include <QString>
#include <array>

// One entry of the catalogue "liaisons.ini" with its pictures and clips.
struct TLiaison
{
    QString Dl;
    int NbrDl = -1;
    QString Nom;
    QString Axe;
    QString Normale;
    QString Arete;
    int Repere = -1;
    QImage Bitmap3d1;
    QImage Bitmap2d1;
    QImage Bitmap2d2;
    QImage Bitmap2d3;
    std::array<QString, 6> Videos; // Tx, Ty, Tz, Rx, Ry, Rz; empty where no file
};

constexpr int NombreLiaisons = 67;
constexpr int NombreReperes = 6;

// The axis letter that a clip file names for the table's axis `lettre` ("x", "y"
// or "z", exactly) in frame `repere` (1..6); empty for any other letter or frame.
QString AxeDansRepere(const QString &lettre, int repere);

// The clip of the table's motion k (1..6: Tx, Ty, Tz, Rx, Ry, Rz) of an entry,
// as the catalogue names it in the folder R (ending with its separator).
QString CheminVideo(const QString &R, const QString &nom, int repere, int k);

// "100100", "010010", "001001": a translation and the rotation along one axis,
// which the pupil counts as one linked or two independent degrees of freedom.
bool CodeSpecial(const QString &code);

// The number of "1" characters of the code.
int CompterDl(const QString &code);

// The entry number (1..67) whose Dl and NbrDl equal the state, the last one when
// several do; 0 when none does. `liaisons` holds entry i at index i - 1.
int TrouverEntree(const std::array<TLiaison, NombreLiaisons> &liaisons, const QString &code, int nbrDl);

// The first clip of the catalogue (empty when it names none): a clip like the others,
// which the player opens ahead to load its decoders.
QString PremierClip(const std::array<TLiaison, NombreLiaisons> &liaisons);
