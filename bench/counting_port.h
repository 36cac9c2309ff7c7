#pragma once

#include "ports/serial_port.h"

#include <vector>

// Passes everything through to the real port and counts the bytes both ways, so the
// time they take on the wire can be worked out; keeps the frames written since the
// last reset, so another client can send the very same ones.
class CountingPort final : public velmar::SerialPort {
public:
    explicit CountingPort(velmar::SerialPort& port) : port_(port) {}

    long long bytesSent() const { return sent_; }
    long long bytesReceived() const { return received_; }
    const std::vector<std::vector<std::uint8_t>>& framesWritten() const { return frames_; }
    void resetCounts()
    {
        sent_ = received_ = 0;
        frames_.clear();
    }

    bool open(int number, QString* reason = nullptr) override { return port_.open(number, reason); }
    void close() override { port_.close(); }
    bool isOpen() const override { return port_.isOpen(); }
    int portNumber() const override { return port_.portNumber(); }
    velmar::LowLatency lowLatency() const override { return port_.lowLatency(); }
    int bytesWaiting() override { return port_.bytesWaiting(); }
    std::uint8_t readByte() override
    {
        ++received_;
        return port_.readByte();
    }
    bool writeBytes(std::span<const std::uint8_t> bytes) override
    {
        sent_ += static_cast<long long>(bytes.size());
        frames_.emplace_back(bytes.begin(), bytes.end());
        return port_.writeBytes(bytes);
    }
    bool waitForBytes(int milliseconds) override { return port_.waitForBytes(milliseconds); }

private:
    velmar::SerialPort& port_;
    long long sent_ = 0;
    long long received_ = 0;
    std::vector<std::vector<std::uint8_t>> frames_;
};
