#pragma once

#include "status/watch_event.h"

#include <QObject>

class QCheckBox;
class QLabel;
class QWidget;

namespace velmar {

class LayoutWatch;
class MessageLog;

// The layout watch in the main window: the tick "Watch" (`chkWatch`), unticked at
// start, and beside it the label `lblWatch` with the system's state in words and
// colour, its accessible name carrying the state and its tool tip the time of the
// last change. Every change is a line of its own in the message log (and so in the
// --log-file record), with its time.
class WatchIndicator : public QObject {
    Q_OBJECT
public:
    WatchIndicator(LayoutWatch& watch, MessageLog& log, QWidget* window);

    QCheckBox* checkBox() const { return chkWatch_; }
    QLabel* label() const { return lblWatch_; }

private:
    void chkWatch_Toggled(bool on);
    void firstReading(const WatchSnapshot& snapshot);
    void changed(const WatchEvent& event);
    void show(const QString& text, const QColor& background, const QDateTime& since);
    void showSystem(const SystemReading& reading, const QDateTime& since);
    void logLine(const QDateTime& time, const QString& text);

    LayoutWatch& watch_;
    MessageLog& log_;
    QCheckBox* chkWatch_;
    QLabel* lblWatch_;
};

} // namespace velmar
