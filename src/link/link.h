#pragma once

#include "link/event_pump.h"
#include "link/frame.h"
#include "link/traffic_store.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>

namespace velmar {

class Clock;
class MessageBoxes;
class MessageLog;
class SerialPort;

// The message for a device that went away under the open port.
QString LostPortText(int number, const QString& device);

// The only code that writes to and reads from the serial line: one frame out, one
// reply back, both logged; and the keep-alive that exchanges empty frames while idle.
class Link : public QObject {
    Q_OBJECT
public:
    static constexpr double kReplyTimeout = 2.0;
    static constexpr int kKeepAliveMs = 50;

    Link(SerialPort& port, Clock& clock, MessageBoxes& messages, MessageLog& log, QObject* parent = nullptr);

    // Exchanges one frame carrying values[0 .. count-1]. True when a valid reply came
    // back (it is then in replyBytes()); on false "Geen antwoord van Velmar" was shown,
    // or, when the device went away, a message naming it. A frame that cannot be
    // carried (count above 7, a value above 127) is refused before anything is
    // written, and so is any frame once the port is closed (the loss was told).
    bool SendFrame(std::uint8_t count, const DataValues& values);
    bool SendFrame(std::initializer_list<std::uint8_t> values);
    bool sendEmptyFrame() { return SendFrame(0, DataValues{}); }

    const ReplyBytes& replyBytes() const { return replyBytes_; }
    std::uint8_t seqToggle() const { return seqToggle_; }

    QTimer& Timer1() { return timer1_; }
    void Timer1_Timer();

    SerialPort& port() { return port_; }
    Clock& clock() { return clock_; }
    MessageBoxes& messages() { return messages_; }
    MessageLog& log() { return log_; }
    // Every exchange, raw, for the Traffic window.
    TrafficStore& traffic() { return traffic_; }
    // The group entry (item code below 0) that the module frames sent from now on
    // belong to, so the traffic can name it; 0 when they are sent to one module.
    void setTargetGroup(int code) { targetGroup_ = static_cast<std::int8_t>(code); }

    // Reads the "Stop" box for the header's stop bit.
    void setStopBitSource(std::function<bool()> source) { stopBit_ = std::move(source); }
    // Told when a sequence of exchanges begins (true) and when it has ended (false): a
    // window shows the wait cursor meanwhile.
    void setWaitShown(std::function<void(bool waiting)> show) { showWait_ = std::move(show); }
    // Says which objects are windows: their close requests wait until the sequence is over.
    void setWindowTest(std::function<bool(const QObject&)> isWindow) { pump_.setWindowTest(std::move(isWindow)); }
    // Words put beside "Geen antwoord van Velmar" to say which exchange got no answer:
    // the command line has no Traffic window to look in. Without it (the window) the
    // message is the design's bare text.
    void setNoAnswerDetail(std::function<QString(const ExchangeRecord&)> detail)
    {
        noAnswerDetail_ = std::move(detail);
    }
    // Whether the next frame carries the stop bit.
    bool stopBit() const { return stopBit_ && stopBit_(); }
    // Receives every reply to an empty frame that has the shape of a track-module answer.
    void setKvReplyHandler(std::function<void()> handler) { kvReplyHandler_ = std::move(handler); }

    // A user action that makes one or more exchanges: the wait cursor shows, the
    // keep-alive holds off, and windows asked to close meanwhile close afterwards.
    class [[nodiscard]] Sequence {
    public:
        explicit Sequence(Link& link);
        ~Sequence();
        Sequence(const Sequence&) = delete;
        Sequence& operator=(const Sequence&) = delete;

    private:
        Link& link_;
    };
    Sequence beginSequence() { return Sequence(*this); }

    // While one lives, a failed exchange is written to the message log instead of being
    // shown: for a read that is about to be asked again (see AskWithRetries).
    class [[nodiscard]] QuietFailures {
    public:
        explicit QuietFailures(Link& link) : link_(link) { ++link_.quietFailures_; }
        ~QuietFailures() { --link_.quietFailures_; }
        QuietFailures(const QuietFailures&) = delete;
        QuietFailures& operator=(const QuietFailures&) = delete;

    private:
        Link& link_;
    };
    QuietFailures quietFailures() { return QuietFailures(*this); }

    // While one lives, the exchanges are the layout watch's: recorded as its own kind,
    // and a failure goes to the message log, never into a box that would stand on an
    // unattended screen for every question of a lost line.
    class [[nodiscard]] WatchExchanges {
    public:
        explicit WatchExchanges(Link& link) : link_(link), quiet_(link) { link_.source_ = ExchangeSource::Watch; }
        ~WatchExchanges() { link_.source_ = ExchangeSource::User; }
        WatchExchanges(const WatchExchanges&) = delete;
        WatchExchanges& operator=(const WatchExchanges&) = delete;

    private:
        Link& link_;
        QuietFailures quiet_;
    };
    WatchExchanges watchExchanges() { return WatchExchanges(*this); }
    bool busy() const { return sequenceDepth_ > 0 || exchanging_; }
    // From the start of SendFrame until it returns, also while it tells why an exchange
    // failed: a timer that fires meanwhile must not begin an exchange of its own.
    bool sending() const { return sending_ > 0; }

signals:
    // The last running sequence has ended.
    void idle();
    // The device of the open port went away: the port is closed and the keep-alive
    // stopped; the user is told right after.
    void portLost(int number, const QString& device);

private:
    struct Loss {
        int number;
        QString device;
    };

    QString ReadReply();
    ExchangeRecord record(const std::vector<std::uint8_t>& frame, qint64 time, bool answered);
    void onPortLost(int number, const QString& device);
    void reportLoss();
    bool isKvReplyShape() const;
    void endSequence();
    void releaseClosesWhenIdle();

    SerialPort& port_;
    Clock& clock_;
    MessageBoxes& messages_;
    MessageLog& log_;
    QTimer timer1_;
    EventPump pump_;
    std::function<bool()> stopBit_;
    std::function<void(bool)> showWait_;
    std::function<QString(const ExchangeRecord&)> noAnswerDetail_;
    std::function<void()> kvReplyHandler_;
    ReplyBytes replyBytes_{};
    ReplyCollector collector_{replyBytes_};
    TrafficStore traffic_;
    std::int8_t targetGroup_ = 0;
    ExchangeSource source_ = ExchangeSource::User;
    std::optional<Loss> pendingLoss_;
    std::uint8_t seqToggle_ = 0;
    int sequenceDepth_ = 0;
    int quietFailures_ = 0;
    int sending_ = 0;
    bool exchanging_ = false;
    double lastPump_ = std::numeric_limits<double>::lowest();
};

} // namespace velmar
