/*
 * Carries frames over the serial port one at a time. SendFrame drops stale input, writes the built
 * frame and flips the sequence toggle. ReadReply then waits up to the reply timeout and repaints
 * the windows meanwhile, and the outcome is recorded for the traffic store and written to the
 * message log. A 50 ms timer sends empty frames as a keep-alive while nothing else runs; it is
 * stopped for each exchange and restarted only after a valid reply. A lost port is told at once
 * when idle, or held in pendingLoss_ until the running exchange ends.
 */
#include "link/link.h"

#include "basics/message_boxes.h"
#include "link/clock.h"
#include "link/message_log.h"
#include "link/protocol.h"
#include "ports/serial_port.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace velmar {

namespace {

// Longest single sleep inside a wait: the windows repaint at least this often.
constexpr int kWaitSliceMs = 25;
// Repainting more often than a screen refresh only costs time on a fast reply.
constexpr double kPumpInterval = 0.016;

const char* const kNoAnswer = QT_TRANSLATE_NOOP("velmar::Link", "Geen antwoord van Velmar");
const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

Link::Link(SerialPort& port, Clock& clock, MessageBoxes& messages, MessageLog& log, QObject* parent)
    : QObject(parent), port_(port), clock_(clock), messages_(messages), log_(log), traffic_(MessageLog::kMaxLines)
{
    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setInterval(kKeepAliveMs);
    connect(&timer1_, &QTimer::timeout, this, &Link::Timer1_Timer);
    // The port's loss is routed through onPortLost, so a loss in the middle of an exchange waits
    // for that exchange to finish.
    port_.setLostHandler([this](int number, const QString& device) { onPortLost(number, device); });
}

QString LostPortText(int number, const QString& device)
{
    return QCoreApplication::translate("velmar::Link",
                                       "Port %1 is closed: its device %2 went away (adapter unplugged?).")
        .arg(number)
        .arg(device);
}

void Link::onPortLost(int number, const QString& device)
{
    // A second loss that arrives while one is still pending replaces it, so only the newest is
    // told.
    pendingLoss_ = Loss{number, device};
    // In the middle of an exchange the exchange itself tells, in place of its own message.
    if (!exchanging_)
        reportLoss();
}

void Link::reportLoss()
{
    // Takes and clears the pending loss in one step, so it is told once; pendingLoss_ must be set
    // on entry.
    const Loss loss = *std::exchange(pendingLoss_, std::nullopt);
    timer1_.stop();
    log_.append(QStringLiteral("-- port %1 closed: %2 went away").arg(loss.number).arg(loss.device) + kLineBreak);
    // The port list and the watch for its return are brought up to date first: the box
    // may stand for hours on an unattended machine.
    emit portLost(loss.number, loss.device);
    messages_.show(LostPortText(loss.number, loss.device), MessageIcon::Exclamation);
}

bool Link::SendFrame(std::initializer_list<std::uint8_t> values)
{
    DataValues data{};
    // A list longer than the array gives a count one past the array's size, so the frame builder
    // still sees a count that is too long rather than one that matches the cut values.
    const auto count = static_cast<std::uint8_t>(std::min<std::size_t>(values.size(), data.size() + 1));
    std::copy_n(values.begin(), std::min<std::size_t>(values.size(), data.size()), data.begin());
    return SendFrame(count, data);
}

bool Link::SendFrame(std::uint8_t count, const DataValues& values)
{
    ++sending_;
    // The guard lowers sending_ on every return, the refusals below included, so sending() is true
    // for exactly the call's duration.
    const auto sendingEnds = qScopeGuard([this] { --sending_; });
    const bool stop = stopBit();
    const auto frame = BuildFrame(count, values, stop, seqToggle_);
    if (!frame) {
        log_.append(
            QStringLiteral("!! frame refused, it cannot be carried: count %1, values up to 127 only").arg(count) +
            kLineBreak);
        return false;
    }

    if (exchanging_) {
        // Something the wait's event pass ran (a timer, never user input) asked for a
        // frame in the middle of another exchange; the line carries one at a time.
        log_.append(QStringLiteral("!! frame refused, another exchange is waiting for its reply") + kLineBreak);
        return false;
    }

    if (!port_.isOpen())
        return false;

    // With the keep-alive stopped, its ticks cannot start a frame while this one waits; after a
    // failure it stays stopped, so a dead line is not asked again every 50 ms.
    timer1_.stop();
    exchanging_ = true;
    // Bytes already waiting, such as a late answer to an earlier frame, are dropped so they cannot
    // be taken for this frame's reply.
    while (port_.bytesWaiting() > 0)
        port_.readByte();

    const qint64 sentAt = QDateTime::currentMSecsSinceEpoch();
    port_.writeBytes(*frame);
    const QString sent = SentText(*frame);
    if (count > 0)
        log_.append(sent);
    // The toggle alternates 0, 1, 0 over the frames sent, whether or not they are answered.
    seqToggle_ = 1 - seqToggle_;

    const QString reply = ReadReply();
    exchanging_ = false;
    // Before any message box, so the Traffic window shows the failure while the box stands.
    const ExchangeRecord exchange = record(*frame, sentAt, !reply.isEmpty());
    if (reply.isEmpty()) {
        if (pendingLoss_) {
            if (count > 0)
                log_.append(kLineBreak);
            reportLoss();
        } else if (quietFailures_ > 0) {
            log_.append(QStringLiteral("  !! no valid reply, asked again") + kLineBreak);
        } else {
            messages_.show(tr(kNoAnswer), MessageIcon::Exclamation, MessageButtons::Ok,
                           noAnswerDetail_ ? noAnswerDetail_(exchange) : QString());
            // For an empty frame this writes a line with no text, which the disk record marks as
            // an empty frame's missing reply.
            log_.append(kLineBreak);
        }
        releaseClosesWhenIdle();
        return false;
    }
    if (count > 0) {
        log_.append(QStringLiteral("  <<") + reply + kLineBreak);
    } else if (reply.size() > 6) {
        log_.append(sent + QStringLiteral("  <<") + reply + kLineBreak);
        if (isKvReplyShape() && kvReplyHandler_)
            kvReplyHandler_();
    }
    timer1_.start();
    if (pendingLoss_) // the reply was in, then the device went
        reportLoss();
    releaseClosesWhenIdle();
    return true;
}

void Link::releaseClosesWhenIdle()
{
    // Inside a sequence, held window closes wait for endSequence to release them.
    if (sequenceDepth_ == 0)
        pump_.releaseHeldCloses();
}

QString Link::ReadReply()
{
    collector_.reset();
    const double deadline = clock_.now() + kReplyTimeout;
    // Stops at a complete reply, at the deadline, or when the port closes under the wait.
    while (!collector_.complete() && clock_.now() <= deadline && port_.isOpen()) {
        if (port_.bytesWaiting() > 0) {
            collector_.feed(port_.readByte());
            continue;
        }
        const double left = deadline - clock_.now();
        // With 12.3 ms left this waits 13 ms; with 1.5 s left the wait is cut to 25 ms; never less
        // than 1 ms.
        const int sliceMs = std::clamp(static_cast<int>(std::ceil(left * 1000.0)), 1, kWaitSliceMs);
        port_.waitForBytes(sliceMs);
        const double now = clock_.now();
        // Events are pumped at most once per 16 ms, however often bytes arrive.
        if (now - lastPump_ >= kPumpInterval) {
            lastPump_ = now;
            pump_.pump();
        }
    }
    if (!collector_.complete() || !collector_.checkOk())
        return {};
    return collector_.text();
}

ExchangeRecord Link::record(const std::vector<std::uint8_t>& frame, qint64 time, bool answered)
{
    ExchangeRecord exchange;
    exchange.time = time;
    exchange.sentSize = static_cast<std::uint8_t>(frame.size());
    std::copy(frame.begin(), frame.end(), exchange.sent.begin());
    exchange.replySize = static_cast<std::uint8_t>(collector_.collected());
    std::copy_n(replyBytes_.begin(), exchange.replySize, exchange.reply.begin());
    // The stray count is capped at 255 so that it fits the record's byte.
    exchange.strayBytes = static_cast<std::uint8_t>(std::min(collector_.skipped(), 255));
    exchange.group = targetGroup_;
    exchange.source = source_;
    // A lost port outranks a bad check, which outranks a partial reply.
    if (answered)
        exchange.outcome = ExchangeOutcome::Answered;
    else if (pendingLoss_)
        exchange.outcome = ExchangeOutcome::PortLost;
    else if (collector_.complete())
        exchange.outcome = ExchangeOutcome::BadCheck;
    else if (collector_.collected() > 0)
        exchange.outcome = ExchangeOutcome::Incomplete;
    else
        exchange.outcome = ExchangeOutcome::NoReply;
    traffic_.add(exchange);
    return exchange;
}

bool Link::isKvReplyShape() const
{
    return ModuleAnswerView(replyBytes_).hasTrackAnswerShape();
}

void Link::Timer1_Timer()
{
    // Ticks during a sequence or an exchange are skipped without sending anything.
    if (busy())
        return;
    if (port_.isOpen())
        sendEmptyFrame();
    else
        timer1_.stop();
}

Link::Sequence::Sequence(Link& link) : link_(link)
{
    // Only the outermost of nested sequences shows the wait cursor.
    if (link_.sequenceDepth_++ == 0 && link_.showWait_)
        link_.showWait_(true);
}

Link::Sequence::~Sequence()
{
    link_.endSequence();
}

void Link::endSequence()
{
    // Only the last sequence to end hides the cursor, releases held closes and emits idle.
    if (--sequenceDepth_ > 0)
        return;
    if (showWait_)
        showWait_(false);
    pump_.releaseHeldCloses();
    emit idle();
}

} // namespace velmar
