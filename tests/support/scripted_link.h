#pragma once

#include "fake_clock.h"
#include "message_recorder.h"
#include "scripted_port.h"

#include "link/link.h"
#include "link/message_log.h"

// A link on a scripted line, without a window, port 1 open: for byte-exact tests of
// what the link and the code on it write, and of how they read the replies.
struct ScriptedLink {
    FakeClock clock;
    ScriptedPort port{clock};
    MessageRecorder messages;
    velmar::MessageLog log{nullptr};
    velmar::Link link{port, clock, messages, log};

    ScriptedLink() { port.open(1); }
};
