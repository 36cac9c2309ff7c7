#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The plainest possible client: blocking termios reads and writes of the same bytes
// the tool sends, reading the reply until its check byte. The yardstick for the
// tool's own exchange.
class ReferenceClient {
public:
    explicit ReferenceClient(const QString& device);
    ~ReferenceClient();
    bool isOpen() const { return fd_ >= 0; }
    // Writes the frame and reads one reply frame; false on a time-out.
    bool exchange(const std::vector<std::uint8_t>& frame);

private:
    int fd_ = -1;
};
