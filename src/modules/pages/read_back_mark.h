#pragma once

#include <QColor>

class QWidget;

namespace velmar {

// A value just read back from a module stands on pure green until the user moves on.
inline const QColor kReadBackColour{0, 255, 0};

void MarkReadBack(QWidget* widget);
// Back to the normal background: Base for a text box, Button for an option button.
void ClearReadBack(QWidget* widget);

} // namespace velmar
