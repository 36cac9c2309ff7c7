#pragma once

#include "basics/target_list.h"

class QComboBox;

namespace velmar {

// A module list of the main window: entries carry their item code.
void FillTargetCombo(QComboBox* combo, const TargetList& list);
int ItemCode(const QComboBox* combo, int index);
// The entry count and the item code of the selected entry, as the dispatcher reads them.
TargetSelection SelectedTarget(const QComboBox* combo);

} // namespace velmar
