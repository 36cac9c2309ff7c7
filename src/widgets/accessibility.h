#pragma once

class QLabel;
class QWidget;

namespace velmar {

// Lets a screen reader announce `box` by the label beside it. A combo box is
// announced by its current entry and takes its name from the label relation; every
// other box also carries the label's text as its accessible name.
void NameAfterLabel(QLabel* label, QWidget* box);

} // namespace velmar
