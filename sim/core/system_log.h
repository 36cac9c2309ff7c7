#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace velmar::sim {

// One line of the simulator's own log: a frame in, a reply out, or a note on what the
// system did. `remark` says what was odd about the bytes (bad check, fault applied).
struct LogEntry {
    enum class Kind { In, Out, Note };
    Kind kind = Kind::Note;
    std::vector<std::uint8_t> bytes;
    QString remark;
};

using LogSink = std::function<void(const LogEntry&)>;

} // namespace velmar::sim
