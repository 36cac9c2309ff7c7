#pragma once

#include "status/module_registry.h"
#include "status/status_hooks.h"

#include <QPointer>
#include <Qt>

class QWidget;

namespace velmar {

class DlgVelmarStatus;
class DlgVelmarStatusAx;
class Link;

// "Status": reads the state of the whole system, fills the module registry and shows
// the classic or the newer status window.
class StatusQuery {
public:
    StatusQuery(Link& link, ModuleRegistry& registry, StatusHooks hooks, QWidget* windowOwner);
    ~StatusQuery();

    void cmdStatus_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // Closes the newer, then the classic status window, as the main window does on closing.
    void closeWindows();

    // The status windows while they exist (a window the user closed is gone).
    DlgVelmarStatus* classicWindow() const;
    DlgVelmarStatusAx* newerWindow() const;

private:
    template <typename Window, typename Fields>
    void showWindow(QPointer<Window>& window, const Fields& fields);

    Link& link_;
    ModuleRegistry& registry_;
    StatusHooks hooks_;
    QWidget* windowOwner_;
    // Each window deletes itself when the user closes it; the next query makes it afresh.
    QPointer<DlgVelmarStatus> dlgVelmarStatus_;
    QPointer<DlgVelmarStatusAx> dlgVelmarStatusAx_;
};

} // namespace velmar
