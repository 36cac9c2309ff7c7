/*
 * Makes the label the box's buddy and, for every box but a combo box, sets the box's accessible
 * name to the label's trimmed text.
 */
#include "widgets/accessibility.h"

#include <QComboBox>
#include <QLabel>

namespace velmar {

void NameAfterLabel(QLabel* label, QWidget* box)
{
    label->setBuddy(box);
    if (!qobject_cast<QComboBox*>(box))
        box->setAccessibleName(label->text().trimmed());
}

} // namespace velmar
