#pragma once

#include <QString>

namespace velmar {

// What a long run of exchanges tells whoever watches it: a dialog in the window, lines
// on standard error on the command line.
class Progress {
public:
    virtual ~Progress() = default;
    // `what` is being read or written; `done` of `total` steps are behind.
    virtual void step(const QString& what, int done, int total) = 0;
    // Asked between exchanges: true stops the run after the current one.
    virtual bool cancelRequested() = 0;
};

} // namespace velmar
