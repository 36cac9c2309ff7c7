#pragma once

#include "backup/layout_document.h"

#include <QUndoCommand>

#include <functional>
#include <vector>

namespace velmar {

// One value of a layout file before and after a change.
struct ValueChange {
    ValuePlace place;
    ReadValue before;
    ReadValue after;
};

// One step of the editor's undo stack: any number of values changed together (a
// setting for several modules, the settings copied from another module).
class LayoutEditCommand : public QUndoCommand {
public:
    // `shown` is called after every undo and redo, for the window to show the document again.
    LayoutEditCommand(const QString& text, LayoutDocument& document, std::vector<ValueChange> changes,
                      std::function<void()> shown);

    void redo() override;
    void undo() override;

private:
    LayoutDocument& document_;
    std::vector<ValueChange> changes_;
    std::function<void()> shown_;
};

} // namespace velmar
