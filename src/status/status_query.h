#pragma once

#include "status/module_registry.h"
#include "status/opening_exchanges.h"
#include "status/status_asking.h"
#include "status/status_hooks.h"
#include "status/status_result.h"

#include <QPointer>
#include <Qt>

#include <functional>
#include <optional>

class QWidget;

namespace velmar {

class ClassicStatusWindow;
class NewerStatusWindow;
class Link;

// The status query without its window: the opening exchanges, then the classic
// questions (asked for, or all the interface module knows) or the newer ones. Fills
// the registry and calls the hooks as "Status" does. Empty when the interface module
// did not answer at all; nothing has changed then. `asking` says how often a question
// is asked again and collects the modules that stayed unidentified.
std::optional<StatusResult> RunStatusQuery(Link& link, ModuleRegistry& registry, const StatusHooks& hooks,
                                           bool classicFlag, StatusAsking& asking);

// "Status": reads the state of the whole system through `run` (the session's query,
// which fills the module registry and keeps what it found) and shows the classic or
// the newer status window.
class StatusQuery {
public:
    using Run = std::function<std::optional<StatusResult>(bool classicView, StatusAsking& asking)>;

    StatusQuery(Link& link, Run run, QWidget* windowOwner);
    ~StatusQuery();

    void cmdStatus_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // Told of each status window as it is made, before it is first shown.
    void setWindowMade(std::function<void(QWidget&)> made) { windowMade_ = std::move(made); }
    // Closes the newer, then the classic status window, as the main window does on closing.
    void closeWindows();

    // The status windows while they exist (a window the user closed is gone).
    ClassicStatusWindow* classicWindow() const;
    NewerStatusWindow* newerWindow() const;

private:
    template <typename Window>
    void showWindow(QPointer<Window>& window, const StatusResult& result);

    Link& link_;
    Run run_;
    QWidget* windowOwner_;
    std::function<void(QWidget&)> windowMade_;
    // Each window deletes itself when the user closes it; the next query makes it afresh.
    QPointer<ClassicStatusWindow> dlgVelmarStatus_;
    QPointer<NewerStatusWindow> dlgVelmarStatusAx_;
};

} // namespace velmar
