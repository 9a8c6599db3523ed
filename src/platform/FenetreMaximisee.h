#pragma once

class QWidget;

// A window whose state is maximised takes its screen's available area at
// once, even where no window manager applies that state (or applies it late),
// so that what it lays out for its size at its first show is laid out for the
// full size. Nothing happens to a window that is not maximised.
void PrendreLaTailleMaximisee(QWidget &fenetre);
