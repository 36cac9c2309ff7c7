#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace velmar::sim {

// An answer a module gives to a request, handed back through the interface module
// on the reply to some later frame.
struct ModuleAnswer {
    std::vector<std::uint8_t> values;
    int framesToWait = 1;         // frames that must pass first; 0: may ride on the request's own reply
    bool emptyFramesOnly = false; // only empty frames count, and only their replies carry it
    bool badCheck = false;        // the reply that carries it fails its check
};

// Answers waiting for a reply to ride on, oldest first. One reply carries at most one.
class AnswerQueue {
public:
    // Every frame the system acts on passes here before its own answers are queued.
    void frameArrived(bool emptyFrame);
    void push(ModuleAnswer answer);
    // Takes the oldest answer that may ride on the reply to the present frame.
    std::optional<ModuleAnswer> takeFor(bool emptyFrame);
    std::size_t size() const { return waiting_.size(); }
    void clear() { waiting_.clear(); }

private:
    std::deque<ModuleAnswer> waiting_;
};

} // namespace velmar::sim
