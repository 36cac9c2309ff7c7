#include "widgets/target_combo.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace velmar {

void FillTargetCombo(QComboBox* combo, const TargetList& list)
{
    // The rebuild selects its own entry and updates the panel itself; the user's
    // "entry chosen" handlers must not run for it.
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const ListEntry& entry : list.entries)
        combo->addItem(entry.text, entry.code);
    combo->setCurrentIndex(list.selectedIndex);
}

int ItemCode(const QComboBox* combo, int index)
{
    return combo->itemData(index).toInt();
}

TargetSelection SelectedTarget(const QComboBox* combo)
{
    const int index = combo->currentIndex();
    return {combo->count(), index >= 0 ? ItemCode(combo, index) : -1};
}

} // namespace velmar
