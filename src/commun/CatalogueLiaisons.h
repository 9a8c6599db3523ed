#pragma once

// The shape of the standard joint catalogue, said once: how many types and views
// it has and which types a pupil may pick. Every table of types or views, the
// catalogue's files, the readers' checks and the graph window's joint-type panel
// are sized from these numbers, so that a catalogue of another size is a change
// here (and in the content that ships it) and nowhere else.

#include <array>

// Types 0..MaxLiaison3D. Type 0 holds the bâti symbol: the diagram shows it for
// the fixed class, and it is never offered as a joint.
constexpr int NbrTypesLiaison = 12;
constexpr int TypeBati = 0;
constexpr int MaxLiaison3D = NbrTypesLiaison - 1;

// The types a pupil may pick, in the order of the joint-type panel.
constexpr int PremierTypeOffert = 1;
constexpr int NbrTypesOfferts = MaxLiaison3D - PremierTypeOffert + 1;
constexpr bool TypeOffert(int type)
{
    return type >= PremierTypeOffert && type <= MaxLiaison3D;
}

// Views 0..MaxLiaison2D of every type: 0 the 3D picture (a joint without plane
// view), then the plane views, whose captions these are.
constexpr int NbrVuesLiaison = 4;
constexpr int VueEspace = 0;
constexpr int MaxLiaison2D = NbrVuesLiaison - 1;
constexpr std::array<const char *, NbrVuesLiaison> NomsVuesLiaison{"", "Face", "Droite", "Dessus"};

// A value for each view of a type, and for each type.
template <class T>
using ParVueLiaison = std::array<T, NbrVuesLiaison>;
template <class T>
using ParTypeLiaison = std::array<T, NbrTypesLiaison>;

static_assert(NbrTypesOfferts >= 1, "the catalogue offers at least one joint type");
static_assert(!TypeOffert(TypeBati), "the bâti symbol is never a joint type");
