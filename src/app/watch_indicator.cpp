/*
 * Shows the layout watch in the main window. The check box starts and stops the LayoutWatch. The
 * watch's firstReading and changed signals redraw a coloured label and append time-stamped lines
 * to the message log. show() makes every change to the label, showSystem() picks its text and
 * colour from a system reading, and logLine() puts each entry on a line of its own. The label
 * stays hidden until the watch reports something after the tick, and it is hidden again when the
 * tick is removed.
 */
#include "app/watch_indicator.h"

#include "core/watch_words.h"
#include "link/message_log.h"
#include "status/layout_watch.h"
#include "widgets/twips.h"

#include <QCheckBox>
#include <QColor>
#include <QLabel>

namespace velmar {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// Ok is green and Hold is amber. Fault and FaultHold break out of the switch to share the red
// return, which also catches any state the switch does not name.
QColor ColourOf(SystemState state)
{
    switch (state) {
    case SystemState::Ok: return {150, 230, 150};
    case SystemState::Hold: return {255, 225, 120};
    case SystemState::Fault:
    case SystemState::FaultHold: break;
    }
    return {255, 140, 140};
}

// Grey, so a lost line never looks like any of the system states that ColourOf colours.
const QColor kLostColour(200, 200, 200);

} // namespace

WatchIndicator::WatchIndicator(LayoutWatch& watch, MessageLog& log, QWidget* window)
    : QObject(window), watch_(watch), log_(log)
{
    // Not part of the design: in the free strip below the tab control.
    chkWatch_ = new QCheckBox(tr("Watch"), window);
    chkWatch_->setObjectName(QStringLiteral("chkWatch"));
    chkWatch_->setToolTip(tr("While a port is open, ask the system's state every 2 seconds and every module's once "
                             "a minute, and log each change with its time"));
    twips::place(chkWatch_, 240, 7980, 0, 210);

    lblWatch_ = new QLabel(window);
    lblWatch_->setObjectName(QStringLiteral("lblWatch"));
    lblWatch_->setAutoFillBackground(true);
    lblWatch_->setContentsMargins(4, 0, 4, 0);
    twips::place(lblWatch_, 1200, 7980, 0, 210);
    // Hidden until show() first gives it text, colour and a time.
    lblWatch_->hide();

    connect(chkWatch_, &QCheckBox::toggled, this, &WatchIndicator::chkWatch_Toggled);
    connect(&watch_, &LayoutWatch::firstReading, this, &WatchIndicator::firstReading);
    connect(&watch_, &LayoutWatch::changed, this, &WatchIndicator::changed);
}

void WatchIndicator::chkWatch_Toggled(bool on)
{
    // Ticking only starts the watch; the label appears once the watch emits firstReading or
    // changed.
    if (on) {
        watch_.start();
        return;
    }
    // Unticking stops the watch and hides the label, but the lines already logged stay in the log.
    watch_.stop();
    lblWatch_->hide();
}

void WatchIndicator::show(const QString& text, const QColor& background, const QDateTime& since)
{
    lblWatch_->setText(text);
    // The palette is copied, changed and set back; with autoFillBackground on, the Window role is
    // what paints the label's background.
    QPalette palette = lblWatch_->palette();
    palette.setColor(QPalette::Window, background);
    lblWatch_->setPalette(palette);
    lblWatch_->resize(lblWatch_->sizeHint().width(), lblWatch_->height()); // the strip's height, whatever the font
    lblWatch_->setAccessibleName(tr("Watch: ") + text);
    lblWatch_->setToolTip(tr("Since %1").arg(since.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    lblWatch_->show();
}

void WatchIndicator::showSystem(const SystemReading& reading, const QDateTime& since)
{
    show(SystemReadingText(reading), ColourOf(reading.state), since);
}

void WatchIndicator::firstReading(const WatchSnapshot& snapshot)
{
    showSystem(snapshot.system, snapshot.time);
    logLine(snapshot.time, QStringLiteral("watching: ") + WatchSnapshotText(snapshot));
}

void WatchIndicator::changed(const WatchEvent& event)
{
    // A system change shows its new state, and a lost line shows a grey "Line lost". Any other
    // line change redraws the last system reading when the watch has one, and otherwise leaves the
    // label as it was. Every event is logged either way.
    if (const auto* system = std::get_if<SystemChange>(&event.what))
        showSystem(system->to, event.time);
    else if (const auto* line = std::get_if<LineChange>(&event.what); line && line->lost)
        show(tr("Line lost"), kLostColour, event.time);
    else if (line && watch_.system())
        showSystem(*watch_.system(), event.time);
    logLine(event.time, WatchChangeText(event));
}

void WatchIndicator::logLine(const QDateTime& time, const QString& text)
{
    // A line of its own, with its time whether or not the log shows times.
    const QString start = log_.openLine() ? kLineBreak : QString();
    log_.append(start + QStringLiteral("-- watch ") + WatchTimeText(time) + QLatin1Char(' ') + text + kLineBreak);
}

} // namespace velmar
