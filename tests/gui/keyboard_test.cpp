// The keyboard on the real main window: each key does what its control does with the
// mouse, also with the focus in a text box, and Escape closes the windows whose closing
// loses nothing.
#include "active_window.h"
#include "scripted_file_dialogs.h"
#include "tool_fixture.h"

#include "app/backup_buttons.h"
#include "app/message_log_window.h"
#include "app/traffic_window.h"
#include "backup/dialogs/restore_dialog.h"
#include "link/message_log.h"
#include "status/status_query.h"
#include "status/windows/classic_status_window.h"
#include "status/windows/newer_status_window.h"

#include <QAccessible>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace velmar;

namespace {

// How the mouse reaches the action a key stands for.
enum class Mouse {
    Press,
    ShiftPress,
    DoubleClickCommPort,
    ClickBackup,
    ClickRestore,
    ClickEditBackup,
    LogWindowTraffic
};

// What an action did, as far as the user or the system can tell.
struct Effect {
    Frames frames;        // what the simulator received, empty frames left out
    QStringList windows;  // the tool's windows that are shown
    QStringList choices;  // the file choices asked, by caption
    QStringList messages; // the message boxes shown
};

// The real main window on its port 1, shown and active, answering file choices by cancelling.
struct Tool {
    Tool()
    {
        fixture.window().setFileDialogs(files);
        fixture.window().show();
        activate(&fixture.window());
        fixture.selectPort();
        fixture.clearFrames();
    }

    QWidget* widget(const QString& name) { return fixture.window().findChild<QWidget*>(name); }

    Effect effect()
    {
        QStringList shown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window != &fixture.window())
                shown << window->objectName();
        }
        shown.sort();
        return {fixture.commandFrames(), shown, files.captions(), fixture.messages().texts()};
    }

    ToolFixture fixture;
    ScriptedFileDialogs files;
};

void useMouse(Tool& tool, Mouse mouse)
{
    switch (mouse) {
    case Mouse::Press: tool.fixture.pressStatus(); break;
    case Mouse::ShiftPress: tool.fixture.pressStatus(Qt::ShiftModifier); break;
    case Mouse::DoubleClickCommPort: QTest::mouseDClick(tool.widget(QStringLiteral("lblCom")), Qt::LeftButton); break;
    case Mouse::ClickBackup: tool.fixture.click(QStringLiteral("cmdBackup")); break;
    case Mouse::ClickRestore: tool.fixture.click(QStringLiteral("cmdRestore")); break;
    case Mouse::ClickEditBackup: tool.fixture.click(QStringLiteral("cmdEditBackup")); break;
    case Mouse::LogWindowTraffic:
        tool.fixture.window().messageLogWindow()->showWindow();
        tool.fixture.window()
            .messageLogWindow()
            ->window()
            ->findChild<QPushButton*>(QStringLiteral("cmdTraffic"))
            ->click();
        break;
    }
}

// Gives `name` the keyboard focus in its window, which becomes the active one.
QWidget* focus(Tool& tool, const QString& name)
{
    if (name == QLatin1String("txtMsgLog"))
        tool.fixture.window().messageLogWindow()->showWindow();
    if (name == QLatin1String("txtFzdevice"))
        tool.fixture.find<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QWidget* widget = tool.widget(name);
    activate(widget->window());
    widget->setFocus();
    return widget;
}

} // namespace

Q_DECLARE_METATYPE(Mouse)

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void aKeyDoesWhatItsControlDoes_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Mouse>("mouse");
        QTest::addColumn<QString>("window"); // the window the action must show, if it shows one
        QTest::addColumn<QString>("choice"); // the file choice it must ask, if it asks one

        const QString box = QStringLiteral("txtFzdevice");
        QTest::newRow("F5: Status") << QKeyCombination(Qt::Key_F5) << box << Mouse::Press << "dlgVelmarStatusAx"
                                    << "";
        QTest::newRow("Shift+F5: classic view")
            << (Qt::SHIFT | Qt::Key_F5) << box << Mouse::ShiftPress << "dlgVelmarStatus"
            << "";
        QTest::newRow("Ctrl+L: message log")
            << (Qt::CTRL | Qt::Key_L) << box << Mouse::DoubleClickCommPort << "dlgMsgLog"
            << "";
        QTest::newRow("Ctrl+T: Traffic") << (Qt::CTRL | Qt::Key_T) << box << Mouse::LogWindowTraffic << "frmTraffic"
                                         << "";
        QTest::newRow("Ctrl+T in the message log")
            << (Qt::CTRL | Qt::Key_T) << "txtMsgLog" << Mouse::LogWindowTraffic << "frmTraffic"
            << "";
        QTest::newRow("Ctrl+B: Backup…") << (Qt::CTRL | Qt::Key_B) << box << Mouse::ClickBackup << ""
                                         << "Backup";
        QTest::newRow("Ctrl+R: Restore…") << (Qt::CTRL | Qt::Key_R) << box << Mouse::ClickRestore << ""
                                          << "Restore";
        QTest::newRow("Ctrl+Shift+B: Edit Backup…")
            << (Qt::CTRL | Qt::SHIFT | Qt::Key_B) << box << Mouse::ClickEditBackup << ""
            << "Edit Backup";
    }

    void aKeyDoesWhatItsControlDoes()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(QString, focus);
        QFETCH(Mouse, mouse);
        QFETCH(QString, window);
        QFETCH(QString, choice);

        Effect byMouse;
        {
            Tool tool;
            useMouse(tool, mouse);
            byMouse = tool.effect();
        }
        Tool tool;
        QTest::keyClick(::focus(tool, focus), key.key(), key.keyboardModifiers());
        const Effect byKey = tool.effect();

        if (!window.isEmpty())
            QVERIFY2(byKey.windows.contains(window), qPrintable(byKey.windows.join(QLatin1Char(' '))));
        QCOMPARE(byKey.choices, choice.isEmpty() ? QStringList() : QStringList{choice});
        if (window.startsWith(QLatin1String("dlgVelmarStatus")))
            QVERIFY(!byKey.frames.empty());
        QCOMPARE(byKey.frames, byMouse.frames);
        QCOMPARE(byKey.choices, byMouse.choices);
        QCOMPARE(byKey.messages, byMouse.messages);
        QVERIFY(byMouse.windows.contains(window) || window.isEmpty());
    }

    // The keys are named where a sighted user and a screen reader look: below the
    // control's own tool tip, which stays as it was.
    void theControlsNameTheirKeys_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("ownTip");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("Status") << "cmdStatus"
                                << "Shift+Click for Classic View" << QStringList{"F5", "Shift+F5"};
        QTest::newRow("CommPort") << "lblCom"
                                  << "Double-click to show the message log" << QStringList{"Ctrl+L", "Ctrl+T"};
        QTest::newRow("Backup…") << "cmdBackup"
                                 << "Save the configuration of the whole system to a file" << QStringList{"Ctrl+B"};
        QTest::newRow("Restore…") << "cmdRestore"
                                  << "Write the settings of a backup file back to the modules" << QStringList{"Ctrl+R"};
        QTest::newRow("Traffic… in the message log")
            << "cmdTraffic"
            << "Show every exchange in words, with a filter" << QStringList{"Ctrl+T"};
    }

    void theControlsNameTheirKeys()
    {
        QFETCH(QString, control);
        QFETCH(QString, ownTip);
        QFETCH(QStringList, keys);
        ToolFixture tool;
        tool.window().messageLogWindow()->showWindow();
        QWidget* widget = tool.window().findChild<QWidget*>(control);
        const QStringList lines = widget->toolTip().split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), ownTip);
        QCOMPARE(lines.size(), keys.size() + 1);
        for (int i = 0; i < keys.size(); ++i)
            QVERIFY2(lines[i + 1].startsWith(keys[i] + QStringLiteral(": ")), qPrintable(lines[i + 1]));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QCOMPARE(accessible->text(QAccessible::Description), widget->toolTip());
        if (auto* button = qobject_cast<QPushButton*>(widget))
            QCOMPARE(button->text(), accessible->text(QAccessible::Name)); // the caption as it was
    }

    void escapeClosesWhatLosesNothing_data()
    {
        QTest::addColumn<QKeyCombination>("opener");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("closes");

        QTest::newRow("newer status window") << QKeyCombination(Qt::Key_F5) << "dlgVelmarStatusAx" << true;
        QTest::newRow("classic status window") << (Qt::SHIFT | Qt::Key_F5) << "dlgVelmarStatus" << true;
        QTest::newRow("Traffic") << (Qt::CTRL | Qt::Key_T) << "frmTraffic" << true;
        // Closing the log discards it: Escape only puts it away.
        QTest::newRow("message log") << (Qt::CTRL | Qt::Key_L) << "dlgMsgLog" << true;
        // Closing the main window ends the run.
        QTest::newRow("main window") << QKeyCombination(Qt::Key_unknown) << "frmVelmarConfig" << false;
    }

    void escapeClosesWhatLosesNothing()
    {
        QFETCH(QKeyCombination, opener);
        QFETCH(QString, window);
        QFETCH(bool, closes);

        Tool tool;
        tool.fixture.click(QStringLiteral("cmdReset")); // something in the log to lose
        if (opener.key() != Qt::Key_unknown)
            QTest::keyClick(&tool.fixture.window(), opener.key(), opener.keyboardModifiers());
        QWidget* shown = tool.fixture.find(window);
        QVERIFY(shown && shown->isVisible());
        activate(shown);
        const QString logBefore = tool.fixture.window().messageLog().text();
        QVERIFY(!logBefore.isEmpty());

        QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown, Qt::Key_Escape);

        const QPointer<QWidget> after = tool.fixture.find(window);
        QCOMPARE(!after || !after->isVisible(), closes);
        QCOMPARE(tool.fixture.window().messageLog().text(), logBefore);
        QVERIFY(tool.fixture.window().isVisible());
    }

    // Tab leaves a box that would otherwise keep it, so the buttons beside it stay in reach.
    void tabLeavesTheBoxes_data()
    {
        QTest::addColumn<QKeyCombination>("opener");
        QTest::addColumn<QString>("box");
        QTest::newRow("the message log's text") << (Qt::CTRL | Qt::Key_L) << "txtMsgLog";
        QTest::newRow("the Traffic table") << (Qt::CTRL | Qt::Key_T) << "grdTraffic";
    }

    void tabLeavesTheBoxes()
    {
        QFETCH(QKeyCombination, opener);
        QFETCH(QString, box);
        Tool tool;
        QTest::keyClick(&tool.fixture.window(), Qt::Key_F5); // rows to move between
        activate(&tool.fixture.window());
        QTest::keyClick(&tool.fixture.window(), opener.key(), opener.keyboardModifiers());
        QWidget* widget = tool.widget(box);
        activate(widget->window());
        widget->setFocus();
        const QString log = tool.fixture.window().messageLog().text();

        QTest::keyClick(widget, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != widget);
        QVERIFY(widget->window()->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(tool.fixture.window().messageLog().text(), log);
        if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
            QVERIFY(!text->toPlainText().contains(QLatin1Char('\t')));
    }

    // The restore table holds what was read from the system, and after a restore what
    // each value came to: Escape leaves it open, "Close" closes it.
    void escapeLeavesTheRestoreTableOpen()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("layout.json"));
        Tool tool;
        tool.files.script({file, file});
        QTest::keyClick(&tool.fixture.window(), Qt::Key_B, Qt::ControlModifier);
        activate(&tool.fixture.window()); // back from the backup's progress
        QTest::keyClick(&tool.fixture.window(), Qt::Key_R, Qt::ControlModifier);
        QPointer<RestoreDialog> restore = tool.fixture.window().backupButtons().restoreDialog();
        QVERIFY(restore && restore->isVisible());
        activate(restore);

        QTest::keyClick(restore->focusWidget() ? restore->focusWidget() : restore.data(), Qt::Key_Escape);
        QVERIFY(restore->isVisible());
        restore->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
        QVERIFY(!restore || !restore->isVisible());
    }

    // What the message log held is there again when it is shown after Escape.
    void theLogPutAwayByEscapeComesBackWhole()
    {
        Tool tool;
        QTest::keyClick(&tool.fixture.window(), Qt::Key_F5);
        QTest::keyClick(&tool.fixture.window(), Qt::Key_L, Qt::ControlModifier);
        QDialog* log = tool.fixture.window().messageLogWindow()->window();
        auto* view = log->findChild<QPlainTextEdit*>(QStringLiteral("txtMsgLog"));
        const QString shown = view->toPlainText();
        QVERIFY(shown.count(QStringLiteral(">> ")) > 3);
        activate(log);
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!log->isVisible());
        activate(&tool.fixture.window());

        QTest::keyClick(&tool.fixture.window(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(tool.fixture.window().messageLogWindow()->window(), log);
        QVERIFY(log->isVisible());
        QCOMPARE(view->toPlainText(), shown);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
