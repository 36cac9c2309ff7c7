/*
 * Builds the whole windowless session over one serial port: a Link that writes into the session's
 * message log, then the dispatcher, page context and layout watch on top of that link and the
 * shared module registry. Ports are opened through choosePort or openPort, which record the
 * device's identity and emit portOpened. The link's portLost signal stores the lost port number. A
 * later deviceAppeared for that number reopens the port, either at once or after a yes/no box.
 * While that box stands, openQuestion_ is non-empty, so deviceDisappeared can withdraw it and set
 * questionWithdrawn_ for reopenLostPort to find once the box returns. recordLog hangs an on-disk
 * LogRecord under the message log and gives it a new heading on each portOpened.
 */
#include "core/system_session.h"

#include "basics/message_boxes.h"
#include "link/link.h"
#include "link/log_record.h"
#include "link/message_log.h"
#include "ports/low_latency.h"
#include "ports/serial_port.h"
#include "status/layout_watch.h"
#include "status/status_asking.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <utility>

namespace velmar {

namespace {

// Ends each line this file appends to the message log.
const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

SystemSession::SystemSession(SerialPort& port, Clock& clock, MessageBoxes& messages, PortDescriber describePort,
                             QObject* parent)
    : QObject(parent), port_(port), messages_(messages), describePort_(std::move(describePort)),
      log_(new MessageLog(this))
{
    // The link comes first because the dispatcher, page context and layout watch all take a
    // reference to it. The log has this session as its Qt parent, so ~QObject deletes it, after
    // the members are gone.
    link_ = std::make_unique<Link>(port_, clock, messages_, *log_);
    dispatcher_ = std::make_unique<ModuleCommandDispatcher>(*link_);
    pages_ = std::make_unique<PageContext>(PageContext{*link_, *dispatcher_, registry_});
    watch_ = std::make_unique<LayoutWatch>(*link_, registry_);
    // Without a window nothing shows the lists and the interface's frames: the window
    // puts its pages in.
    hooks_.rebuildKvList = [](KvListVariant) {};
    hooks_.rebuildFzList = [] {};
    hooks_.showWbFrames = [](const WbFrameFlags&) {};
    hooks_.showWbType = [](int) {};
    // The link reads stopBit_ through this lambda instead of holding a copy, so a later setStopBit
    // is seen by the link without telling it.
    link_->setStopBitSource([this] { return stopBit_; });
    // The default reopener; setReopener replaces it.
    reopen_ = [this](int number) { choosePort(number); };
    connect(link_.get(), &Link::portLost, this, &SystemSession::portLost);
}

SystemSession::~SystemSession()
{
    // record_ is destroyed with the members, before ~QObject deletes the log, so the log is
    // detached first and never writes through a pointer to a freed record.
    log_->setRecord(nullptr);
    port_.close();
}

std::optional<StatusResult> SystemSession::queryStatus(bool classicView, StatusAsking& asking,
                                                       const std::function<void(const QString&, int, int)>& progress)
{
    // Works on a copy, so a progress callback given for this one call does not stay in hooks_ for
    // later queries.
    StatusHooks hooks = hooks_;
    if (progress)
        hooks.progress = progress;
    auto result = RunStatusQuery(*link_, registry_, hooks, classicView, asking);
    // A query that got no answer leaves lastStatus_ holding the previous answered result.
    if (result)
        lastStatus_ = result;
    return result;
}

std::optional<InterfaceBits> SystemSession::interfaceBits() const
{
    if (!interfaceBits_)
        return std::nullopt;
    return interfaceBits_();
}

bool SystemSession::choosePort(int number)
{
    // Choosing any port, even the lost one itself, ends the wait for the lost port.
    lostPort_ = 0;
    if (port_.isOpen())
        closePort();
    // Zero or a negative number stops after closing and reports false.
    if (number <= 0)
        return false;
    QString reason;
    if (openPort(number, &reason))
        return true;
    messages_.show(tr("Fout bij openen COM poort"), MessageIcon::Exclamation, MessageButtons::Ok, reason);
    return false;
}

bool SystemSession::openPort(int number, QString* reason)
{
    // On failure openedDevice_ and the signal are left untouched; `reason` carries the port's own
    // explanation.
    if (!port_.open(number, reason))
        return false;
    // Also for a port the command line opened: what it is decides whether it is opened again unasked.
    openedDevice_ = identify(number);
    emit portOpened(number);
    return true;
}

void SystemSession::closePort()
{
    port_.close();
    // Timer1 is stopped together with the port, so a closed session sends nothing further from the
    // link's timer.
    link_->Timer1().stop();
}

void SystemSession::deviceAppeared(int number)
{
    // A device reopens only as the lost port and only while no port is open. It also waits while a
    // reopen question already stands, so a device that comes back during its own question is not
    // asked about twice.
    if (number == lostPort_ && !port_.isOpen() && openQuestion_.isEmpty())
        reopenLostPort();
}

void SystemSession::deviceDisappeared(int number)
{
    // Withdrawing the box makes messages_.show in reopenLostPort return. The flag tells that
    // caller the answer was not the user's.
    if (number == lostPort_ && !openQuestion_.isEmpty()) {
        questionWithdrawn_ = true;
        messages_.withdraw(openQuestion_);
    }
}

void SystemSession::portLost(int number)
{
    // Remembering the number lets deviceAppeared recognise the device; deviceDisappeared only acts
    // here when a question for this port is showing.
    lostPort_ = number;
    deviceDisappeared(number);
}

DeviceIdentity SystemSession::identify(int number) const
{
    // Without an identifier every port yields an empty DeviceIdentity, and MatchDevices decides
    // what two of those count as.
    return identifyPort_ ? identifyPort_(number) : DeviceIdentity{};
}

QString SystemSession::reopenQuestion(int number, const QString& which, DeviceMatch match,
                                      const DeviceIdentity& now) const
{
    // Any match other than Different gets the short question; only a different adapter names what
    // it is now and what it was.
    if (match != DeviceMatch::Different)
        return tr("Port %1 is back%2. Open it again?").arg(number).arg(which);
    const QString nowText = now.known() ? now.text() : tr("a device that does not say what it is");
    return tr("Port %1 is back%2, but it is another adapter: %3, where it was %4. Open it again?")
        .arg(number)
        .arg(which, nowText, openedDevice_.text());
}

void SystemSession::reopenLostPort()
{
    // Copied before the box, because choosePort or forgetLostPort may reset lostPort_ while the
    // box is open.
    const int number = lostPort_;
    const QString device = describePort(number);
    // For example, "Port 3 is back: /dev/ttyUSB0" when the describer knows the device, or plain
    // "Port 3 is back" when it returns an empty string.
    const QString which = device.isEmpty() ? QString() : QStringLiteral(": ") + device;
    const DeviceIdentity now = identify(number);
    const DeviceMatch match = MatchDevices(openedDevice_, now);
    log_->append(QStringLiteral("-- port %1 is back%2").arg(number).arg(which) + kLineBreak);
    if (match == DeviceMatch::Different)
        log_->append(QStringLiteral("-- port %1 is another adapter now: %2").arg(number).arg(now.text()) + kLineBreak);
    // Another adapter is never opened unasked: it may be another system's line.
    if (match == DeviceMatch::Different || !reconnect_) {
        // The text stays in openQuestion_ for as long as the modal box stands; deviceDisappeared
        // withdraws the box by this same text.
        openQuestion_ = reopenQuestion(number, which, match, now);
        questionWithdrawn_ = false;
        const MessageAnswer answer = messages_.show(openQuestion_, MessageIcon::None, MessageButtons::YesNo);
        // Cleared as soon as show returns, so deviceAppeared may ask again later.
        openQuestion_.clear();
        if (questionWithdrawn_) {
            // Gone again while the question stood: it is asked again when the device is back.
            log_->append(QStringLiteral("-- port %1 went away again").arg(number) + kLineBreak);
            // lostPort_ is kept, so the next deviceAppeared for this number asks again.
            return;
        }
        if (answer != MessageAnswer::Yes) {
            // After a No the port is no longer waited for, so a later return of the device does
            // nothing.
            lostPort_ = 0;
            return;
        }
    }
    // reopen_ may be the window's port-list choice, which returns nothing, so success is read from
    // the port itself.
    reopen_(number);
    if (port_.isOpen())
        log_->append(QStringLiteral("-- port %1 reopened").arg(number) + kLineBreak);
}

void SystemSession::showWhenIdle(const QString& text)
{
    // While an exchange runs, the check is repeated after each keep-alive interval until the link
    // is idle, and then the box is shown.
    if (!link_->busy()) {
        messages_.show(text, MessageIcon::Exclamation);
        return;
    }
    QTimer::singleShot(Link::kKeepAliveMs, this, [this, text] { showWhenIdle(text); });
}

bool SystemSession::recordLog(const QString& path, qint64 maxBytes, QString& error)
{
    // "name version", as NameTheProgram set them, begins every heading of the record.
    const QString tool =
        QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
    record_ = std::make_unique<LogRecord>(path, maxBytes, tool + QStringLiteral(" started, no port open"));
    // A record that will not open is dropped at once, so record_ is only ever set to a record that
    // opened.
    if (!record_->open(error)) {
        record_.reset();
        return false;
    }
    // Prints to stderr immediately. Detaching and resetting the record is deferred to the event
    // loop, because resetting record_ inside its own handler would destroy that handler while it
    // runs.
    record_->setFailureHandler([this](const QString& sentence) {
        std::fprintf(stderr, "velmarconfig: %s\n", qPrintable(sentence));
        // Not inside an exchange: the box waits for the line to be idle.
        QTimer::singleShot(0, this, [this, sentence] {
            log_->setRecord(nullptr);
            record_.reset();
            showWhenIdle(sentence);
        });
    });
    // Every later open rewrites the heading with the port's description and adds its low-latency
    // note. The record_ check covers a record already dropped after a write failure.
    connect(this, &SystemSession::portOpened, this, [this, tool](int number) {
        if (!record_)
            return;
        record_->setHeading(QStringLiteral("%1, port %2 opened: %3").arg(tool).arg(number).arg(describePort(number)));
        record_->note(LowLatencyNote(number, port_.lowLatency()));
    });
    // Attached only after the open succeeded and the handlers are in place.
    log_->setRecord(record_.get());
    return true;
}

} // namespace velmar
