#include "status/opening_exchanges.h"

#include "link/ask_again.h"
#include "link/link.h"
#include "link/protocol.h"
#include "link/version_rules.h"

namespace velmar {

namespace {

constexpr int kResyncFrames = 40;
constexpr int kLastClassicProtocol = 3100;

int DecodeProtocolVersion(const ReplyBytes& reply)
{
    const VersionValues version = ProtocolVersionOf(reply);
    return DecodeVersion(version.a, version.b);
}

bool IsProtocolReply(const ReplyBytes& reply)
{
    return ReplyIs(reply, 4, {kToInterface, kAskProtocolVersion});
}

} // namespace

std::optional<OpeningAnswers> RunOpeningExchanges(Link& link, int retries)
{
    OpeningAnswers answers;
    const ReplyBytes& reply = link.replyBytes();
    const auto persist = [&link, retries](auto question) {
        return AskWithRetries(link, retries, question, [](bool answered) { return !answered; });
    };

    if (!persist([&link] { return link.SendFrame({kToInterface, kAskProtocolVersion}); }))
        return std::nullopt;
    // The status bits of this reply count even when the reply answers something else.
    answers.systemStatus = SystemStatusOf(reply);
    if (IsProtocolReply(reply)) {
        answers.protocolVersion = DecodeProtocolVersion(reply);
    } else {
        // The interface module may still be answering an earlier frame: let it catch
        // up with empty frames until the protocol version comes by. Whatever each reply
        // holds is looked at, even one that failed its check.
        for (int attempt = 0; attempt < kResyncFrames; ++attempt) {
            // Where a question is asked again, a frame that is followed by another keeps
            // its failure in the message log: only the last one's is told.
            std::optional<Link::QuietFailures> quiet;
            if (retries > 0 && attempt + 1 < kResyncFrames)
                quiet.emplace(link);
            link.sendEmptyFrame();
            if (IsProtocolReply(reply)) {
                answers.protocolVersion = DecodeProtocolVersion(reply);
                break;
            }
        }
    }

    if (persist([&] {
            return link.SendFrame({kToInterface, kAskSystemVersion}) &&
                   ReplyIs(reply, 5, {kToInterface, kAskSystemVersion});
        })) {
        answers.interfaceType = InterfaceTypeOf(reply);
        const VersionValues version = SystemVersionOf(reply);
        answers.systemVersion = DecodeVersion(version.a, version.b);
    }

    if (persist([&] {
            return link.SendFrame({kToInterface, kAskClassicStatus, kAskLicence}) &&
                   ReplyIs(reply, 4, {kToInterface, kAskClassicStatus, kAskLicence});
        }))
        answers.licence = ClassicNumberOf(reply);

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
