// What the tool remembers between runs, in a settings folder of the test's own: the
// windows' places and sizes, the log's "Times", the Traffic filter and the folder of
// the last file come back at the next start; without a settings file, with one that
// is no use, or with --no-settings, the tool starts as it always did, and --no-settings
// leaves the file as it was.
#include "scripted_file_dialogs.h"
#include "tool_fixture.h"

#include "app/message_log_window.h"
#include "app/tool_settings.h"
#include "app/traffic_model.h"
#include "app/traffic_window.h"
#include "status/windows/newer_status_window.h"
#include "status/windows/status_windows.h"

#include <QCheckBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace velmar;

namespace {

// One start of the tool: the real main window with these settings (or none at all),
// shown, port 1 open.
struct Start {
    explicit Start(std::optional<ToolSettings::Store> store)
    {
        if (store)
            settings.emplace(*store);
        tool = std::make_unique<ToolFixture>();
        if (settings)
            tool->window().setSettings(*settings);
        tool->window().setFileDialogs(files);
        tool->window().show();
        tool->selectPort();
    }
    ~Start() { tool->window().close(); }

    QDialog* showLog()
    {
        tool->window().messageLogWindow()->showWindow();
        return tool->window().messageLogWindow()->window();
    }
    QCheckBox* times() { return showLog()->findChild<QCheckBox*>(QStringLiteral("chkTimes")); }
    TrafficWindow* showTraffic()
    {
        tool->window().showTraffic();
        return tool->window().trafficWindow();
    }
    QLineEdit* filter() { return showTraffic()->findChild<QLineEdit*>(QStringLiteral("txtFilter")); }
    QWidget* showStatus()
    {
        tool->pressStatus();
        return tool->window().statusWindows().newerWindow();
    }
    // Where "Backup…" and "Restore…" start their file choices (both cancelled).
    QStringList fileChoiceStarts()
    {
        tool->click(QStringLiteral("cmdBackup"));
        tool->click(QStringLiteral("cmdRestore"));
        return files.starts().mid(files.starts().size() - 2);
    }

    // What the user sees of everything the settings hold.
    struct Look {
        QPoint log;
        QRect traffic;
        QPoint status;
        bool times;
        QString filter;
        int trafficRows;
        QStringList starts;
        bool operator==(const Look&) const = default;
    };
    Look look()
    {
        return {showLog()->pos(),     showTraffic()->geometry(), showStatus()->pos(),
                times()->isChecked(), filter()->text(),          tool->window().trafficWindow()->model().rowCount(),
                fileChoiceStarts()};
    }

    // Changes everything the settings hold, as a user would.
    void leaveMarks(const QString& logFile)
    {
        showLog()->move(123, 145);
        times()->setChecked(true);
        filter()->setText(QStringLiteral("FzAq"));
        showTraffic()->setGeometry(210, 220, 640, 380);
        showStatus()->move(330, 40);
        files.script({logFile});
        showLog()->findChild<QPushButton*>(QStringLiteral("cmdSaveLog"))->click();
    }

    std::optional<ToolSettings> settings;
    std::unique_ptr<ToolFixture> tool;
    ScriptedFileDialogs files;
};

QString backupName()
{
    return QStringLiteral("velmar-backup-%1.json").arg(QDate::currentDate().toString(Qt::ISODate));
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class RememberedSettingsTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir settingsFolder_;
    QTemporaryDir files_;
    QString settingsFile() const { return settingsFolder_.filePath(QStringLiteral("velmarconfig/velmarconfig.conf")); }
    QString reports() const { return files_.filePath(QStringLiteral("reports")); }

    // A first start whose marks the second should find.
    void firstStartLeavesMarks()
    {
        Start first(ToolSettings::Store::UserFile);
        first.leaveMarks(QDir(reports()).filePath(QStringLiteral("log.txt")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(settingsFolder_.isValid() && files_.isValid());
        QVERIFY(QDir().mkpath(reports()));
        // The tool's file lands here instead of the user's configuration folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
    }
    void init() { QFile::remove(settingsFile()); }

    void whatTheUserLeftIsThereAtTheNextStart()
    {
        firstStartLeavesMarks();
        QVERIFY(QFile::exists(settingsFile()));

        Start second(ToolSettings::Store::UserFile);
        const Start::Look look = second.look();
        QCOMPARE(look.log, QPoint(123, 145));
        QCOMPARE(look.traffic, QRect(210, 220, 640, 380));
        QCOMPARE(look.status, QPoint(330, 40));
        QVERIFY(look.times);
        QCOMPARE(look.filter, QStringLiteral("FzAq"));
        // ...and filters, as if typed.
        QVERIFY(look.trafficRows > 0);
        second.filter()->clear();
        QVERIFY(second.tool->window().trafficWindow()->model().rowCount() > look.trafficRows);
        QCOMPARE(look.starts, (QStringList{QDir(reports()).filePath(backupName()), reports()}));
    }

    void startsAsItAlwaysDid_data()
    {
        QTest::addColumn<ToolSettings::Store>("store");
        QTest::addColumn<QByteArray>("file"); // "remembered": what a first start left
        QTest::newRow("no settings file") << ToolSettings::Store::UserFile << QByteArray();
        QTest::newRow("--no-settings over remembered ones") << ToolSettings::Store::Nowhere << QByteArray("remembered");
        QTest::newRow("a file of no use") << ToolSettings::Store::UserFile
                                          << QByteArray("[messageLog]\ntimes=yes\n[traffic]\nfilter=\\x1\\t\\n\n"
                                                        "[places]\ndlgMsgLog=@ByteArray(garbage)\n"
                                                        "frmTraffic=12\n[files]\nfolder=/no/such/folder\n");
    }

    void startsAsItAlwaysDid()
    {
        QFETCH(ToolSettings::Store, store);
        QFETCH(QByteArray, file);
        if (file == "remembered") {
            firstStartLeavesMarks();
        } else if (!file.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
            QFile written(settingsFile());
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write(file);
        }
        const QByteArray before = contentsOf(settingsFile());

        Start::Look asEver;
        {
            Start withoutSettings(std::nullopt);
            asEver = withoutSettings.look();
        }
        QVERIFY(!asEver.times);
        QCOMPARE(asEver.filter, QString());
        QCOMPARE(asEver.starts, (QStringList{backupName(), QString()}));

        Start start(store);
        QCOMPARE(start.look(), asEver);
        if (store == ToolSettings::Store::Nowhere) {
            start.leaveMarks(files_.filePath(QStringLiteral("elsewhere.txt")));
            start.tool->window().close();
            QCOMPARE(contentsOf(settingsFile()), before);
        }
    }
};

QTEST_MAIN(RememberedSettingsTest)
#include "remembered_settings_test.moc"
