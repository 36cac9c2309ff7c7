#include "status/opening_exchanges.h"

#include "link/link.h"
#include "status/status_reply.h"
#include "status/version_rules.h"

namespace velmar {

namespace {

constexpr int kResyncFrames = 40;
constexpr int kLastClassicProtocol = 3100;

bool IsProtocolReply(const ReplyBytes& reply)
{
    return ReplyIs(reply, 4, {1, 2});
}

} // namespace

std::optional<OpeningAnswers> RunOpeningExchanges(Link& link)
{
    OpeningAnswers answers;
    const ReplyBytes& reply = link.replyBytes();

    if (!link.SendFrame({1, 2}))
        return std::nullopt;
    // The status bits of this reply count even when the reply answers something else.
    answers.systemStatus = (reply[0] / 16) % 4;
    if (IsProtocolReply(reply)) {
        answers.protocolVersion = DecodeVersion(reply[3], reply[4]);
    } else {
        // The interface module may still be answering an earlier frame: let it catch
        // up with empty frames until the protocol version comes by. Whatever each reply
        // holds is looked at, even one that failed its check.
        for (int attempt = 0; attempt < kResyncFrames; ++attempt) {
            link.SendEmptyFrame();
            if (IsProtocolReply(reply)) {
                answers.protocolVersion = DecodeVersion(reply[3], reply[4]);
                break;
            }
        }
    }

    if (link.SendFrame({1, 10}) && ReplyIs(reply, 5, {1, 10})) {
        answers.interfaceType = reply[3];
        answers.systemVersion = DecodeVersion(reply[4], reply[5]);
    }

    if (link.SendFrame({1, 3, 31}) && ReplyIs(reply, 4, {1, 3, 31}))
        answers.licence = reply[4];

    return answers;
}

bool ClassicFlag(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    const auto keys = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return button == Qt::LeftButton && keys == Qt::ShiftModifier;
}

bool ClassicViewChosen(bool classicFlag, int protocolVersion)
{
    return classicFlag || protocolVersion <= kLastClassicProtocol;
}

} // namespace velmar
