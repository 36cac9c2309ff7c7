#pragma once

class QWidget;

// Makes `window` the one that takes the keys, or throws when it does not become so.
// (Waiting for its QWindow to be active is not enough: a dialog counts as active while
// its owner is.)
void activate(QWidget* window);
