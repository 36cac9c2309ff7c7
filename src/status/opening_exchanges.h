#pragma once

#include <Qt>

#include <optional>

namespace velmar {

class Link;

// What the three opening exchanges of a status query learnt; -1 where nothing came.
struct OpeningAnswers {
    int systemStatus = 0; // 0 OK, 1 Hold, 2 Fault, 3 Fault+Hold
    int protocolVersion = -1;
    int interfaceType = -1;
    int systemVersion = -1;
    int licence = -1;
};

// Asks the interface module for its protocol version (resynchronising with empty
// frames when the first reply is not the answer), its type and system version, and
// its licence code. Empty when the first exchange got no answer at all: the query
// must then change nothing. A question without a valid answer is asked again
// `retries` times.
std::optional<OpeningAnswers> RunOpeningExchanges(Link& link, int retries);

// The user asks for the classic view with the left button and Shift alone.
bool ClassicFlag(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

// Interface modules up to protocol 3.10 (and those that do not tell) only know the
// classic questions.
bool ClassicViewChosen(bool classicFlag, int protocolVersion);

} // namespace velmar
