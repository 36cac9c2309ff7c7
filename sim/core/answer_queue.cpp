/*
 * A FIFO of module answers that count frames down and leave on the first reply whose frame kind
 * they accept, passing over older answers still waiting.
 */
#include "core/answer_queue.h"

namespace velmar::sim {

void AnswerQueue::frameArrived(bool emptyFrame)
{
    for (ModuleAnswer& a : waiting_) {
        // Answers at zero stay at zero; a non-empty frame leaves emptyFramesOnly answers
        // uncounted.
        if (a.framesToWait > 0 && (emptyFrame || !a.emptyFramesOnly))
            --a.framesToWait;
    }
}

void AnswerQueue::push(ModuleAnswer answer)
{
    waiting_.push_back(std::move(answer));
}

std::optional<ModuleAnswer> AnswerQueue::takeFor(bool emptyFrame)
{
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        if (it->framesToWait <= 0 && (emptyFrame || !it->emptyFramesOnly)) {
            ModuleAnswer taken = std::move(*it);
            waiting_.erase(it);
            return taken;
        }
    }
    return std::nullopt;
}

} // namespace velmar::sim
