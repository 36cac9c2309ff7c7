#pragma once

#include "fake_clock.h"
#include "frames.h"

#include "core/emission_schedule.h"
#include "core/velmar_system.h"
#include "ports/serial_port.h"

#include <deque>
#include <set>
#include <vector>

// The serial line inside the test process: what the tool writes goes to the simulated
// system, and its answer becomes readable when the fake clock reaches the moment the
// bytes would have arrived. Waiting moves the fake clock instead of sleeping.
class LoopbackPort : public velmar::SerialPort {
public:
    LoopbackPort(velmar::sim::VelmarSystem& system, FakeClock& clock);

    // open(n) succeeds for these numbers only (default {1}).
    void setAvailablePorts(std::set<int> numbers);
    // Every writeBytes call, for byte-exact tests.
    Frames writes() const { return writes_; }
    // The device goes away as the next frame is written (that frame is lost with it),
    // as an adapter pulled out does.
    void pullOutAtNextWrite() { pullOut_ = true; }

    bool open(int number, QString* reason = nullptr) override;
    void close() override;
    bool isOpen() const override { return number_ != 0; }
    int portNumber() const override { return number_; }
    int bytesWaiting() override;
    std::uint8_t readByte() override;
    bool writeBytes(std::span<const std::uint8_t> bytes) override;
    bool waitForBytes(int milliseconds) override;

private:
    void collectArrived();

    velmar::sim::VelmarSystem& system_;
    FakeClock& clock_;
    std::set<int> available_{1};
    int number_ = 0;
    bool pullOut_ = false;
    velmar::sim::EmissionSchedule inFlight_;
    std::deque<std::uint8_t> received_;
    Frames writes_;
};
