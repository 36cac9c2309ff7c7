#include "modules/power/fz_config_report.h"

#include "link/clock.h"
#include "link/link.h"
#include "widgets/message_boxes.h"
#include "link/serial_port.h"
#include "modules/power/fz_report_format.h"

namespace velmar {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

namespace Query {
constexpr std::uint8_t Timing = 48;
constexpr std::uint8_t Power = 56;
} // namespace Query

namespace Answer {
constexpr std::uint8_t DefaultTiming = 49;
constexpr std::uint8_t DeviceTiming = 50;
constexpr std::uint8_t DevicePower = 58;
} // namespace Answer

// Reply headers carry the number of data values in their low four bits.
constexpr int kFourValues = 12;
constexpr int kFiveValues = 13;

constexpr std::uint8_t kLastDevice = FzConfigReport::kDevices - 1;

} // namespace

FzAnswer ClassifyFzReply(const ReplyBytes& reply, std::uint8_t address, std::uint8_t permanentFlag)
{
    if (reply[1] != 0 || reply[2] != 64 + address)
        return FzAnswer::None;
    const int length = reply[0] % 16;
    const int code = reply[3] - permanentFlag;
    if (length == kFourValues && code == Answer::DefaultTiming)
        return FzAnswer::DefaultTiming;
    if (length == kFiveValues && code == Answer::DeviceTiming)
        return FzAnswer::DeviceTiming;
    if (length == kFiveValues && code == Answer::DevicePower)
        return FzAnswer::DevicePower;
    return FzAnswer::None;
}

FzConfigReport::FzConfigReport(Link& link, std::uint8_t address, bool permanent, Sink append)
    : link_(link), address_(address), flag_(permanent ? 64 : 0), append_(std::move(append))
{
}

void FzConfigReport::run()
{
    if (!link_.port().isOpen()) {
        link_.messages().show(QStringLiteral("Selecteer communicatie poort"), MessageIcon::Exclamation);
        return;
    }
    auto sequence = link_.beginSequence();
    if (!link_.SendEmptyFrame())
        return;

    append_(QStringLiteral("FzAq#%1").arg(address_)
            + (flag_ ? QStringLiteral(" Permanent settings:") : QStringLiteral(" Active settings:")) + kLineEnd);
    if (!readDefaultTiming())
        return;

    append_(QStringLiteral("Device  Timing  Power") + kLineEnd);
    lastDeviceSeen_ = 0;
    for (std::uint8_t device = 0; device < kDevices; ++device) {
        if (!query(Query::Timing, device) || !query(Query::Power, device))
            return;
    }

    // The answers trail the queries; wait for the power level of the last device.
    const double start = link_.clock().now();
    do {
        if (!exchangeEmptyFrame())
            return;
    } while (lastDeviceSeen_ != kLastDevice && within(start, kFinalWait));
}

bool FzConfigReport::readDefaultTiming()
{
    const double start = link_.clock().now();
    if (!link_.SendFrame({0, moduleValue(), static_cast<std::uint8_t>(Query::Timing + flag_)}))
        return false;
    // Every reply is looked at, the one of the query itself and the one of the last
    // empty frame included; a module that stays silent costs the line, not the report.
    while (ClassifyFzReply(link_.replyBytes(), address_, flag_) != FzAnswer::DefaultTiming) {
        if (!within(start, kDefaultTimingWait))
            return true;
        if (!link_.SendEmptyFrame())
            return false;
    }
    append_(QStringLiteral("Default Timing =") + FormatFzTiming(link_.replyBytes()[4]) + kLineEnd);
    return true;
}

bool FzConfigReport::query(std::uint8_t code, std::uint8_t device)
{
    if (!link_.SendFrame({0, moduleValue(), static_cast<std::uint8_t>(code + flag_), device}))
        return false;
    examineReply();
    return true;
}

bool FzConfigReport::exchangeEmptyFrame()
{
    if (!link_.SendEmptyFrame())
        return false;
    examineReply();
    return true;
}

void FzConfigReport::examineReply()
{
    // A row is opened by a timing answer and closed by a power answer, in the order
    // the answers arrive.
    const ReplyBytes& reply = link_.replyBytes();
    switch (ClassifyFzReply(reply, address_, flag_)) {
    case FzAnswer::DeviceTiming:
        append_(RightAlignNumber(reply[4], 6) + FormatFzTiming(reply[5]));
        break;
    case FzAnswer::DevicePower:
        append_(QStringLiteral("  ") + FormatFzPower(reply[5]) + kLineEnd);
        lastDeviceSeen_ = reply[4];
        break;
    case FzAnswer::DefaultTiming:
    case FzAnswer::None:
        break;
    }
}

bool FzConfigReport::within(double start, double span) const
{
    const double now = link_.clock().now();
    return now >= start && now <= start + span;
}

} // namespace velmar
