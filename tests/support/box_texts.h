#pragma once

#include <QStringList>

class QWidget;

// "name=text" for each box that `expected` names ("txtCap=87"), in its order, as
// `window` shows it; "<missing>" for a box the window lacks or when there is no window.
// Comparing with `expected` then names every box whose text differs.
QStringList BoxTexts(const QWidget* window, const QStringList& expected);
