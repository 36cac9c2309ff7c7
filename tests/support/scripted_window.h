#pragma once

#include "fake_clock.h"
#include "message_recorder.h"
#include "scripted_port.h"

#include "app/main_window.h"

#include <memory>
#include <set>

// The real main window on a scripted line; no port is open yet. `openable` are the
// port numbers the window's port scan finds.
struct ScriptedWindow {
    FakeClock clock;
    ScriptedPort port{clock};
    MessageRecorder messages;
    std::unique_ptr<velmar::MainWindow> window;

    explicit ScriptedWindow(std::set<int> openable = {1})
    {
        port.setOpenable(std::move(openable));
        window = std::make_unique<velmar::MainWindow>(port, clock, messages);
    }
};
