/*
 * Builds request frames (header, data bytes offset by 128, closing check byte), writes frames as
 * hex log text, and collects a reply one byte at a time into a shared ReplyBytes array. Call
 * ReplyCollector::reset before each reply, then feed bytes until it returns true, then checkOk.
 */
#include "link/frame.h"

namespace velmar {

QString ByteToHex(std::uint8_t b)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    QString text(3, QLatin1Char(' '));
    text[1] = QLatin1Char(kDigits[(b >> 4) & 0x7]);
    text[2] = QLatin1Char(kDigits[b & 0xF]);
    return text;
}

std::optional<std::vector<std::uint8_t>> BuildFrame(std::uint8_t count, const DataValues& values, bool stop,
                                                    std::uint8_t seqToggle)
{
    if (count > kMaxDataValues)
        return std::nullopt;
    for (int i = 0; i < count; ++i) {
        if (values[i] > kMaxDataValue)
            return std::nullopt;
    }
    std::vector<std::uint8_t> frame;
    frame.reserve(count + 2);
    // Header bits: the count in the low three, 8 always set, 32 for stop, 64 for the toggle. For
    // example, count 2 with stop and toggle 1 gives 2+8+32+64 = 106.
    const auto header = static_cast<std::uint8_t>(count + 8 + 32 * (stop ? 1 : 0) + 64 * (seqToggle & 1));
    frame.push_back(header);
    int sum = header; // kept within 1..256, as the interface module computes it
    for (int i = 0; i < count; ++i) {
        const auto byte = static_cast<std::uint8_t>(values[i] + 128);
        frame.push_back(byte);
        sum += byte;
        if (sum > 256)
            sum -= 256;
    }
    // The check brings the sum to 256, and adding 128 keeps bit 7 set so it cannot pass for a
    // header. For example, a sum of 200 gives 56, sent as 184.
    int check = 256 - sum;
    if (check < 128)
        check += 128;
    frame.push_back(static_cast<std::uint8_t>(check));
    return frame;
}

QString SentText(const std::vector<std::uint8_t>& frame)
{
    QString text = QStringLiteral(">>");
    for (std::uint8_t b : frame)
        text += ByteToHex(b);
    // frame.size() - 2 is the number of data bytes, so two values leave five blank slots.
    const int fillers = kMaxDataValues - (static_cast<int>(frame.size()) - 2);
    text += QString(3 * fillers, QLatin1Char(' '));
    return text;
}

void ReplyCollector::reset()
{
    for (int i = 1; i <= 8; ++i)
        replyBytes_[i] = 0;
    text_.clear();
    remaining_ = kNoHeaderYet;
    index_ = 0;
    skipped_ = 0;
}

bool ReplyCollector::feed(std::uint8_t b)
{
    if (complete())
        return true;
    // A byte below 128 is a header; anything else is a data or check byte.
    if (b >= 128) {
        if (remaining_ >= kNoHeaderYet) {
            ++skipped_; // data before any header
            return false;
        }
        replyBytes_[index_] = b & 127;
        text_ += ByteToHex(b);
        ++index_;
        --remaining_;
        return complete();
    }
    // The bytes of a frame that this header broke off count as skipped.
    skipped_ += index_;
    replyBytes_[0] = b;
    text_ = ByteToHex(b);
    for (int i = 1; i <= 8; ++i)
        replyBytes_[i] = 0;
    // The low three bits are the data count, so remaining_ reaches -1 after those values plus the
    // check byte.
    remaining_ = b & 7;
    index_ = 1;
    return false;
}

bool ReplyCollector::checkOk() const
{
    int sum = 0;
    for (int i = 0; i <= 8; ++i)
        sum += replyBytes_[i];
    return sum % 128 == 0;
}

} // namespace velmar
