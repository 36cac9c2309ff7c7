#pragma once

#include "status/module_registry.h"

#include <QPointer>
#include <Qt>

#include <functional>

class QWidget;

namespace velmar {

class Link;

// What the status query changes outside its own windows; the main window wires these
// to the pages.
struct StatusHooks {
    std::function<void(KvListVariant)> rebuildKvList;
    std::function<void()> rebuildFzList;
    std::function<void(bool config, bool extended, bool newer)> showWbFrames;
    std::function<void(const QString& caption)> showWbType;
};

// "Status": reads the state of the whole system, fills the module registry and shows
// the classic or the newer status window.
class StatusQuery {
public:
    StatusQuery(Link& link, ModuleRegistry& registry, StatusHooks hooks, QWidget* windowOwner);
    ~StatusQuery();

    void cmdStatus_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // Closes the newer, then the classic status window, as the main window does on closing.
    void closeWindows();

private:
    Link& link_;
    ModuleRegistry& registry_;
    StatusHooks hooks_;
    QWidget* windowOwner_;
};

} // namespace velmar
