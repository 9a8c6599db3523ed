#pragma once

// Left (or Top) of a picture centred in its scroll box, along one direction:
// half the free room, or 0 when the picture is not smaller than the box, so that
// it scrolls from the box's corner.
int PositionCentree(int tailleBoite, int tailleImage);
