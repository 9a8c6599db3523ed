#pragma once

#include <functional>

class QWidget;

// Whether the window system itself gives a window its maximised state: an X
// window manager that follows the desktop's maximised states, or a platform
// other than X (a compositor does). Neither a bare X server nor the screenless
// platform of the tests does.
bool MaximisationParLeSysteme();

// For a window whose state is maximised, at its first show; `disposer` is the
// part of the window's first-show layout that depends on its size.
// Where the window system maximises it, nothing is changed: the window manager
// keeps its frame (title and close box) on the screen, and the pupil restores
// it to the size its description gives; `disposer` runs once the window has
// its maximised size, at its first exposure (the window manager maximises a
// window before it maps it). Elsewhere the window takes its screen's available
// area at once and `disposer` runs at once.
// Nothing but `disposer` happens to a window that is not maximised.
void PrendreLaTailleMaximisee(QWidget &fenetre, std::function<void()> disposer = {});
