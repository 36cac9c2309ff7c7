// Drives the tool against velmar-sim offscreen, the way a user would, and writes a
// picture of every window for the README.
#include "sim_process.h"

#include "app/backup_buttons.h"
#include "app/desktop_tool.h"
#include "app/layout_file_window.h"
#include "app/tool_language.h"
#include "app/tool_settings.h"
#include "backup/backup_and_restore.h"
#include "backup/dialogs/progress_dialog.h"
#include "backup/layout_setting.h"
#include "velmar_version.h"
#include "widgets/file_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstdio>

using namespace velmar;

namespace {

// Holds the main window and an output folder. Every lookup goes through find, which ends the
// process with status 1 when a control is missing, so each later step can rely on having the
// widget.
class Photographer {
public:
    Photographer(MainWindow& window, QString folder) : window_(window), folder_(std::move(folder)) {}

    template <typename T = QWidget>
    T* find(const QString& name) const
    {
        // Top-level widgets are searched too, because dialogs such as the status window and the
        // message log are windows of their own; a top-level of the wrong type yields nullptr from
        // qobject_cast.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name)
                return qobject_cast<T*>(top);
            if (auto* found = top->findChild<T*>(name))
                return found;
        }
        std::fprintf(stderr, "velmar-screenshots: no control %s\n", qPrintable(name));
        std::exit(1);
    }
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
    // window's handlers. findText gives -1 for a missing entry, which leaves the combo with no
    // selection.
    void choose(const QString& comboName, const QString& entry)
    {
        auto* combo = find<QComboBox>(comboName);
        const int index = combo->findText(entry);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // Sends only a press at the widget's centre, with no release, for controls that act on
    // mouse-down; the modifiers let Shift reach the other behaviour.
    void press(const QString& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* widget = find(name);
        const QPointF centre = QRectF(widget->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                          modifiers);
        QApplication::sendEvent(widget, &press);
    }
    void click(const QString& name) { find<QAbstractButton>(name)->click(); }
    void showPage(int page) { find<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(page); }
    // Runs the event loop in slices of at most 20 ms until the time is up, so answers and repaints
    // arrive before a grab.
    void settle(int milliseconds = 150)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Settles first so the grab shows the finished state. A failed save ends the run with status
    // 1, and each written path is printed on stdout.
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

// Answers every file dialog with one file.
class OneFile final : public FileDialogs {
public:
    explicit OneFile(QString path) : path_(std::move(path)) {}
    // The parent, caption, folder and filter arguments are ignored by both overrides.
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return path_; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return path_; }

private:
    QString path_;
};

// The backup's own progress dialog, photographed once the run is well under way.
class PhotographedProgress final : public Progress {
public:
    // Wraps a real ProgressDialog parented to the main window and forwards every step to it.
    PhotographedProgress(Photographer& photographer, int atStep)
        : dialog_(&photographer.window(), QStringLiteral("Backup")), photographer_(photographer), atStep_(atStep)
    {}
    void step(const QString& what, int done, int total) override
    {
        dialog_.step(what, done, total);
        // An exact match grabs the dialog once; a run that never reports step 40 gives no picture.
        if (done == atStep_)
            photographer_.shoot(&dialog_.dialog(), QStringLiteral("backup-progress.png"));
    }
    bool cancelRequested() override { return dialog_.cancelRequested(); }

private:
    ProgressDialog dialog_;
    Photographer& photographer_;
    int atStep_;
};

void photographBackupAndRestore(Photographer& p)
{
    // QTemporaryDir deletes the folder and layout.json when this function returns, after the
    // restore dialog and the editor are closed.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("layout.json"));
    MainWindow& window = p.window();
    {
        // Scoped so the progress dialog is destroyed once RunBackup returns; the last argument
        // answers false to every tally it is handed.
        PhotographedProgress progress(p, 40);
        RunBackup(window.link(), window.registry(), window.statusHooks(), progress, {}, QLatin1String(kVersion), file,
                  [](const BackupTally&, const QString&) { return false; });
    }
    // A setting changed since the backup, so the table has a difference to mark.
    p.showPage(0);
    p.choose(QStringLiteral("cboKv"), QStringLiteral(" 0"));
    p.find<QLineEdit>(QStringLiteral("txtDCShift"))->setText(QStringLiteral("6"));
    p.click(QStringLiteral("cmdDCShift(0)"));
    // With OneFile installed, the Restore button reads the backup just written without showing a
    // dialog.
    OneFile chooser(file);
    window.setFileDialogs(chooser);
    p.click(QStringLiteral("cmdRestore"));
    QWidget* dialog = window.backupButtons().restoreDialog();
    p.shoot(dialog, QStringLiteral("restore-table.png"));
    dialog->close();

    // The same file as a layout file, a value planned for both Kv-E modules at once.
    LayoutFileWindow* editor = window.backupButtons().editBackup(file);
    auto* modules = p.find<QListWidget>(QStringLiteral("lstLayoutModules"));
    // The first module, Track 0, is the one shown; Track 9 is selected with it.
    for (QListWidgetItem* item : modules->findItems(QStringLiteral("(Kv-E)"), Qt::MatchEndsWith))
        item->setSelected(true);
    // The first setting TrackLayoutSettings lists for Kv-E module 0 is taken as hfi, and 11 is
    // written to its active set.
    const LayoutSetting hfi = TrackLayoutSettings(kKvE, 0).front();
    editor->setValue(hfi, SettingsSet::Active, 11);
    p.shoot(editor, QStringLiteral("layout-file.png"));
    // Taken back, so that it closes without asking.
    editor->undoStack().setIndex(0);
    editor->close();
}

} // namespace

// The main window as it speaks with --language de: a tool and a simulator of its own,
// gone before the other pictures, which are in the design's texts again.
bool photographInGerman(const QString& simulator, const QString& systemFile, const QString& folder)
{
    QString error;
    SpeakChosenLanguage(QStringLiteral("de"), ToolSettings::nowhere(), error);
    // Starts its own simulator and tool, both destroyed on return, so main begins with a fresh
    // pair.
    SimProcess sim(simulator, {QStringLiteral("--system"), systemFile});
    if (!sim.started()) {
        std::fprintf(stderr, "velmar-screenshots: %s\n", qPrintable(sim.error()));
        return false;
    }
    QStringList warnings;
    DesktopTool tool({QStringLiteral("1=") + sim.device()}, warnings, DesktopTool::Devices::MappedOnly);
    Photographer p(tool.window(), folder);
    tool.window().show();
    p.choose(QStringLiteral("cboPort"), QStringLiteral(" 1"));
    p.press(QStringLiteral("cmdStatus"));
    // The status dialog the press opens is closed so that it does not appear in the track picture.
    p.find(QStringLiteral("dlgVelmarStatusAx"))->close();
    p.showPage(0);
    p.choose(QStringLiteral("cboKv"), QStringLiteral(" 0"));
    p.click(QStringLiteral("cmdDCShift(1)"));
    p.settle(300);
    p.shoot(&tool.window(), QStringLiteral("main-track-de.png"));
    // A QTranslator removes itself from the application when destroyed, so deleting them brings
    // back the untranslated texts.
    qDeleteAll(qApp->findChildren<QTranslator*>());
    return true;
}

int main(int argc, char* argv[])
{
    // Set before QApplication is built, because the platform plugin is chosen at construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // arguments() includes the program name, so four entries mean simulator, system file and
    // output folder.
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: velmar-screenshots VELMAR_SIM SYSTEM_FILE OUTPUT_DIR\n");
        return 2;
    }
    // mkpath's result is not checked; a folder that cannot be written shows up as a failed save in
    // shoot.
    QDir().mkpath(args[3]);
    if (!photographInGerman(args[1], args[2], args[3]))
        return 1;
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

    // The traffic after the status query and a few Gets, opened from the message log.
    for (const char* get : {"cmdHFI(1)", "cmdAL(1)", "cmdSW(1)"})
        p.click(QLatin1String(get));
    // Selecting entry " 3.1" and asking DC shift again adds one more exchange before the traffic
    // window is opened.
    p.choose(QStringLiteral("cboKv"), QStringLiteral(" 3.1"));
    p.click(QStringLiteral("cmdDCShift(1)"));
    p.settle(300);
    p.click(QStringLiteral("cmdTraffic"));
    QWidget* traffic = p.find(QStringLiteral("frmTraffic"));
    p.shoot(traffic, QStringLiteral("traffic.png"));
    traffic->close();

    p.showPage(1);
    p.choose(QStringLiteral("cboFz"), QStringLiteral(" 1"));
    p.click(QStringLiteral("cmdGetFzConfig"));
    p.shoot(&tool.window(), QStringLiteral("main-power-report.png"));

    // With Shift held, the same press leads to dlgVelmarStatus instead of the dlgVelmarStatusAx
    // that the plain press gave.
    p.press(QStringLiteral("cmdStatus"), Qt::ShiftModifier);
    p.shoot(p.find(QStringLiteral("dlgVelmarStatus")), QStringLiteral("status-classic.png"));

    p.showPage(2);
    // The double click goes straight to lblCom at (5, 5), given as both local and global position;
    // the pictures after it show the test panel and dlgMsgLog.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(p.find(QStringLiteral("lblCom")), &doubleClick);
    p.shoot(&tool.window(), QStringLiteral("main-interface-test-panel.png"));
    p.shoot(p.find(QStringLiteral("dlgMsgLog")), QStringLiteral("message-log.png"));
    // The same log window is shot again after chkTimes is toggled.
    p.click(QStringLiteral("chkTimes"));
    p.shoot(p.find(QStringLiteral("dlgMsgLog")), QStringLiteral("message-log-times.png"));

    photographBackupAndRestore(p);
    return 0;
}
