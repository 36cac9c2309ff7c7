// Drives the tool against velmar-sim offscreen, the way a user would, and writes a
// picture of every window for the README.
#include "sim_process.h"

#include "app/desktop_tool.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>

#include <cstdio>

using namespace velmar;

namespace {

class Photographer {
public:
    Photographer(MainWindow& window, QString folder) : window_(window), folder_(std::move(folder)) {}

    template <typename T = QWidget>
    T* find(const QString& name) const
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name)
                return qobject_cast<T*>(top);
            if (auto* found = top->findChild<T*>(name))
                return found;
        }
        std::fprintf(stderr, "velmar-screenshots: no control %s\n", qPrintable(name));
        std::exit(1);
    }
    void choose(const QString& comboName, const QString& entry)
    {
        auto* combo = find<QComboBox>(comboName);
        const int index = combo->findText(entry);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void press(const QString& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* widget = find(name);
        const QPointF centre = QRectF(widget->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                          Qt::LeftButton, modifiers);
        QApplication::sendEvent(widget, &press);
    }
    void click(const QString& name) { find<QAbstractButton>(name)->click(); }
    void showPage(int page) { find<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(page); }
    void settle(int milliseconds = 150)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    void shoot(QWidget* widget, const QString& file)
    {
        settle();
        const QString path = QDir(folder_).filePath(file);
        if (!widget->grab().save(path)) {
            std::fprintf(stderr, "velmar-screenshots: cannot write %s\n", qPrintable(path));
            std::exit(1);
        }
        std::printf("%s\n", qPrintable(path));
    }
    MainWindow& window() { return window_; }

private:
    MainWindow& window_;
    QString folder_;
};

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: velmar-screenshots VELMAR_SIM SYSTEM_FILE OUTPUT_DIR\n");
        return 2;
    }
    QDir().mkpath(args[3]);
    SimProcess sim(args[1], {QStringLiteral("--system"), args[2]});
    if (!sim.started()) {
        std::fprintf(stderr, "velmar-screenshots: %s\n", qPrintable(sim.error()));
        return 1;
    }
    QStringList warnings;
    DesktopTool tool({QStringLiteral("1=") + sim.device()}, warnings, DesktopTool::Devices::MappedOnly);
    Photographer p(tool.window(), args[3]);
    tool.window().show();
    p.choose(QStringLiteral("cboPort"), QStringLiteral(" 1"));

    p.press(QStringLiteral("cmdStatus"));
    p.shoot(p.find(QStringLiteral("dlgVelmarStatusAx")), QStringLiteral("status-newer.png"));
    p.shoot(&tool.window(), QStringLiteral("main-interface.png"));

    p.showPage(0);
    p.choose(QStringLiteral("cboKv"), QStringLiteral(" 0"));
    p.click(QStringLiteral("cmdDCShift(1)"));
    p.settle(300); // the answer arrives with the keep-alive
    p.shoot(&tool.window(), QStringLiteral("main-track.png"));

    p.showPage(1);
    p.choose(QStringLiteral("cboFz"), QStringLiteral(" 1"));
    p.click(QStringLiteral("cmdGetFzConfig"));
    p.shoot(&tool.window(), QStringLiteral("main-power-report.png"));

    p.press(QStringLiteral("cmdStatus"), Qt::ShiftModifier);
    p.shoot(p.find(QStringLiteral("dlgVelmarStatus")), QStringLiteral("status-classic.png"));

    p.showPage(2);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(p.find(QStringLiteral("lblCom")), &doubleClick);
    p.shoot(&tool.window(), QStringLiteral("main-interface-test-panel.png"));
    p.shoot(p.find(QStringLiteral("dlgMsgLog")), QStringLiteral("message-log.png"));
    p.click(QStringLiteral("chkTimes"));
    p.shoot(p.find(QStringLiteral("dlgMsgLog")), QStringLiteral("message-log-times.png"));
    return 0;
}
