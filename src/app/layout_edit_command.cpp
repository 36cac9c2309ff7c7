/*
 * Applies a group of value changes to a layout document as one step that can be undone, then lets
 * the window show the result.
 */
#include "app/layout_edit_command.h"

namespace velmar {

LayoutEditCommand::LayoutEditCommand(const QString& text, LayoutDocument& document, std::vector<ValueChange> changes,
                                     std::function<void()> shown)
    : QUndoCommand(text), document_(document), changes_(std::move(changes)), shown_(std::move(shown))
{}

void LayoutEditCommand::redo()
{
    for (const ValueChange& change : changes_)
        document_.setValue(change.place, change.after);
    shown_();
}

void LayoutEditCommand::undo()
{
    // Undone in reverse order, so when one place appears twice, its earliest "before" is the value
    // left.
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change)
        document_.setValue(change->place, change->before);
    shown_();
}

} // namespace velmar
