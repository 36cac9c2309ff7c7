#pragma once

#include "fake_clock.h"
#include "frames.h"

#include "ports/serial_port.h"

#include <deque>
#include <set>
#include <utility>
#include <vector>

// A serial line whose far end answers from a script: each frame written takes the
// next scripted reply (or silence). For byte-exact tests of the link itself, where
// the simulator would hide what a reply looks like.
class ScriptedPort final : public velmar::SerialPort {
public:
    explicit ScriptedPort(FakeClock& clock) : clock_(clock) {}

    // The reply to the next frame not yet answered, arriving `delay` seconds after it.
    void queueReply(Bytes bytes, double delay = 0.001);
    void queueSilence() { queueReply({}); }
    // Bytes on the line right now, before any frame is written.
    void inject(Bytes bytes);
    void setOpenable(std::set<int> numbers) { openable_ = std::move(numbers); }
    const Frames& written() const { return written_; }
    // The data values of every frame written, empty frames included.
    Frames writtenValues() const;
    // The device goes away as the next frame is written (that frame is lost with it).
    void pullOutAtNextWrite() { pullOut_ = true; }

    bool open(int number, QString* reason = nullptr) override;
    void close() override { number_ = 0; }
    bool isOpen() const override { return number_ != 0; }
    int portNumber() const override { return number_; }
    int bytesWaiting() override;
    std::uint8_t readByte() override;
    bool writeBytes(std::span<const std::uint8_t> bytes) override;
    bool waitForBytes(int milliseconds) override;

private:
    struct Reply {
        Bytes bytes;
        double delay;
    };
    FakeClock& clock_;
    std::set<int> openable_{1};
    bool pullOut_ = false;
    int number_ = 0;
    std::deque<Reply> script_;
    std::deque<std::pair<double, std::uint8_t>> incoming_; // arrival time, byte
    Frames written_;
};

// A valid reply frame as the interface module sends it: header (length, bit 3, the
// system status in bits 4-5), the data values with bit 7 set, and the check byte.
Bytes ReplyFrame(Bytes values, int systemStatus = 0);
