#pragma once

#include "fake_clock.h"
#include "frames.h"
#include "loopback_port.h"
#include "message_recorder.h"

#include "app/main_window.h"
#include "core/velmar_system.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

// The real main window on the in-process simulator: loopback port, fake clock and
// message recorder, so a widget test runs without a serial device and without waiting.
class ToolFixture {
public:
    // `systemFile` is relative to the source tree, for example "systems/demo.json".
    explicit ToolFixture(const QString& systemFile = QStringLiteral("systems/demo.json"));
    // A system described inline, for a test that needs a particular layout.
    static std::unique_ptr<ToolFixture> fromJson(const QByteArray& json);
    ~ToolFixture();

    velmar::sim::VelmarSystem& system() { return *system_; }
    FakeClock& clock() { return clock_; }
    LoopbackPort& port() { return *port_; }
    MessageRecorder& messages() { return messages_; }
    velmar::MainWindow& window() { return *window_; }

    // Chooses the entry " N" of cboPort as a user would.
    void selectPort(int number = 1);
    // Port 1 and "Status", so the module lists are filled; then forgets the frames and
    // messages so far, so a test sees only its own.
    void registerModules();
    // Chooses the entry with this item code in `cboKv` / `cboFz`, as a user would.
    void pickKv(int code) { pick(QStringLiteral("cboKv"), code); }
    void pickFz(int code) { pick(QStringLiteral("cboFz"), code); }
    // Selects or ticks each named option button or check box.
    void check(const QStringList& names);
    // Presses "Status" with the left mouse button (Shift held for the classic view).
    void pressStatus(Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Clicks a button found by objectName, e.g. "cmdAD(1)".
    void click(const QString& objectName);

    template <typename T = QWidget>
    T* find(const QString& objectName) const;
    // The named control is not hidden itself (whether its page is shown aside).
    bool shown(const char* objectName) const { return !find(QLatin1String(objectName))->isHidden(); }

    // Frames the simulator received since the last call of clearFrames(), data values only.
    Frames frames() const;
    // The same without the empty frames.
    Frames commandFrames() const;
    void clearFrames();

private:
    explicit ToolFixture(std::unique_ptr<velmar::sim::VelmarSystem> system);
    void pick(const QString& comboName, int code);

    std::unique_ptr<velmar::sim::VelmarSystem> system_;
    FakeClock clock_;
    std::unique_ptr<LoopbackPort> port_;
    MessageRecorder messages_;
    std::unique_ptr<velmar::MainWindow> window_;
};

template <typename T>
T* ToolFixture::find(const QString& objectName) const
{
    auto* found = window_->findChild<T*>(objectName);
    if (!found && window_->objectName() == objectName)
        found = qobject_cast<T*>(window_.get());
    return found;
}
