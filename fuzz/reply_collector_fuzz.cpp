// Noise and half frames on the serial line must never fool the reply collector: fed
// the bytes one at a time, it reports a whole frame exactly when a plain reading of
// the same bytes finds one, judges its check the same way, and never writes past the
// reply buffer. After each whole frame it starts over, as every exchange does.

#include "fuzz_check.h"

#include "link/frame.h"

#include <vector>

using velmar::fuzz::require;

namespace {

constexpr std::uint8_t kSentinel = 0xA5;

// The reading the collector must agree with: a byte with bit 7 clear is a header and
// restarts the frame; it is followed by (header & 7) data bytes and a check byte, each
// with bit 7 set; bytes with bit 7 set before any header are ignored.
class PlainReading {
public:
    // True when this byte completes the frame.
    bool feed(std::uint8_t b)
    {
        if ((b & 0x80) == 0) {
            frame_ = {b};
            text_ = hex(b);
            missing_ = (b & 7) + 1;
            return false;
        }
        if (missing_ == 0)
            return false;
        frame_.push_back(b);
        text_ += hex(b);
        return --missing_ == 0;
    }

    void restart()
    {
        frame_.clear();
        text_.clear();
        missing_ = 0;
    }

    bool sumIsMultipleOf128() const
    {
        unsigned sum = 0;
        for (std::uint8_t b : frame_)
            sum += b & 0x7F;
        return sum % 128 == 0;
    }

    // A space and two hex digits of each byte's low seven bits.
    const QString& text() const { return text_; }

    const std::vector<std::uint8_t>& frame() const { return frame_; }

private:
    static QString hex(std::uint8_t b) { return QString::asprintf(" %02X", b & 0x7F); }

    std::vector<std::uint8_t> frame_;
    QString text_;
    int missing_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velmar::ReplyBytes replyBytes;
    replyBytes.fill(kSentinel);
    velmar::ReplyCollector collector(replyBytes);
    collector.reset();
    PlainReading reading;

    for (std::size_t i = 0; i < size; ++i) {
        const bool complete = collector.feed(data[i]);
        const bool expected = reading.feed(data[i]);
        require(replyBytes[9] == kSentinel, "the collector wrote past replyBytes[8]");
        require(complete == expected, "the collector and the plain reading disagree on where a frame ends");
        require(collector.complete() == complete, "complete() differs from what feed() returned");
        require(collector.text() == reading.text(), "text() is not three characters per collected byte");
        if (!complete)
            continue;
        require(collector.checkOk() == reading.sumIsMultipleOf128(), "checkOk() misjudges the check byte");
        const std::vector<std::uint8_t>& frame = reading.frame();
        for (std::size_t k = 0; k < frame.size(); ++k)
            require(replyBytes[k] == (frame[k] & 0x7F), "replyBytes differ from the frame's values");
        for (std::size_t k = frame.size(); k < 9; ++k)
            require(replyBytes[k] == 0, "replyBytes keep a value from an earlier frame");
        collector.reset();
        reading.restart();
    }
    return 0;
}
