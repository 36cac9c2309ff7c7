// The tool writes only to a regular file or a new one, and reads only a regular file of
// a sane size: a device, a FIFO, a folder or an endless stream is refused with a reason,
// and nothing of it is replaced, waited for or swallowed whole.
#include "test_files.h"

#include "basics/file_access.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

using namespace velmar;

namespace {

// A disk with room for `room` more bytes: a write takes what fits and says nothing,
// as a file system does; only the write after it fails, with the reason.
class FillingDevice : public QIODevice {
public:
    // Opening write-only and unbuffered lets each write reach writeData directly, so the device
    // sees every call and every count a caller makes.
    explicit FillingDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    // Every byte accepted so far, in order; the test compares it with the part of the input that
    // fitted.
    QByteArray taken;

protected:
    // Nothing is ever read from this device, so any read reports failure.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        // A write fails only once the room is used up. With room 3 and "12345", the first call
        // takes "123" and reports 3. A caller that then writes "45" lands here and gets -1 with
        // the reason.
        if (room_ == 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        // A write larger than the room is cut to what fits, and only the shorter count shows it;
        // no error is set.
        const qint64 piece = std::min(size, room_);
        taken.append(data, piece);
        room_ -= piece;
        return piece;
    }

private:
    qint64 room_;
};

} // namespace

class FileAccessTest : public QObject {
    Q_OBJECT
private:
    // One temporary folder serves the whole test case: every fixture and probe lives in it and
    // goes away with the test object.
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    // The rows below use regular.json holding "{}", a link to it, and a link to the never-made
    // gone.json. They also rely on the fifo, folder and large entries that makeUnsafeFiles puts
    // into the same folder.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QFile regular(path("regular.json"));
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.write("{}");
        regular.close();
        QVERIFY(QFile::link(path("regular.json"), path("link.json")));
        // gone.json is never created, so dangling.json points at nothing.
        QVERIFY(QFile::link(path("gone.json"), path("dangling.json")));
        makeUnsafeFiles(dir_.path());
    }

    // Each row gives a path and whether it is appended to. The fault column holds a piece of the
    // expected reason.
    void onlyARegularOrANewFileIsWritten_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("append");
        QTest::addColumn<QString>("fault"); // empty: it may be written; else a part of the reason
        // A folder path that is never created, so the reason can be checked to name it.
        const QString missing = path("no/such");
        QTest::newRow("a new file") << path("new.json") << false << "";
        QTest::newRow("a regular file") << path("regular.json") << false << "";
        QTest::newRow("a link to a regular file") << path("link.json") << false << "";
        QTest::newRow("a regular file, appended to") << path("regular.json") << true << "";
        QTest::newRow("a FIFO") << path("fifo") << false << "it is a FIFO, not a regular file";
        QTest::newRow("a FIFO, appended to") << path("fifo") << true << "it is a FIFO, not a regular file";
        QTest::newRow("a folder") << path("folder") << false << "it is a folder";
        // A device is refused in both modes: /dev/null for replacing, /dev/full for appending.
        QTest::newRow("the null device") << "/dev/null" << false << "it is a device, not a regular file";
        QTest::newRow("the full device, appended to") << "/dev/full" << true << "it is a device, not a regular file";
        QTest::newRow("a folder that is not there")
            << missing + "/backup.json" << false << QStringLiteral("its folder %1 does not exist").arg(missing);
        // Read-only to root as well, which the permission bits would not show.
        QTest::newRow("a folder that takes no file")
            << "/proc/velmar-backup.json" << false << "no file can be made in its folder /proc (";
        // Here a regular file stands in the middle of the path, and the expected reason is the
        // system's own text for that case.
        QTest::newRow("a file where a folder should be")
            << path("regular.json") + "/backup.json" << false << "Not a directory";
        // The reason for a dangling link names where the link leads, not the link itself.
        QTest::newRow("a link that leads nowhere")
            << path("dangling.json") << false
            << QStringLiteral("it is a link to %1, which does not exist").arg(path("gone.json"));
        // An empty path is refused before anything is looked up.
        QTest::newRow("no name") << "" << false << "no file name was given";
    }
    void onlyARegularOrANewFileIsWritten()
    {
        QFETCH(QString, target);
        QFETCH(bool, append);
        QFETCH(QString, fault);
        // The call only judges the target; an empty answer means it may be written.
        const QString said = WriteTargetFault(target, append ? WriteMode::Append : WriteMode::Replace);
        // contains() rather than equality lets a row give just a fragment, such as "/proc ("
        // followed by whatever reason the system adds.
        if (fault.isEmpty())
            QVERIFY2(said.isEmpty(), qPrintable(said));
        else
            QVERIFY2(said.contains(fault), qPrintable(said));
        // The probe for a new file leaves nothing behind.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".velmarconfig")),
                 QStringList());
    }

    // What the window's Save… and a backup write through: a FIFO stays a FIFO.
    void aFifoIsNeverReplaced()
    {
        QString error;
        // The refusal gives the same reason as WriteTargetFault does for the FIFO.
        QVERIFY(!WriteTextFile(path("fifo"), QStringLiteral("report"), error));
        QCOMPARE(error, QStringLiteral("it is a FIFO, not a regular file"));
        // After the refusal the path is still a FIFO, so it was not replaced by a regular file.
        QVERIFY(isFifo(path("fifo")));
        // A refusal does not stand in the way of the next write to a new file.
        QVERIFY2(WriteFileWhole(path("written.json"), "{}", error), qPrintable(error));
    }

    // Written as root over a user's file, the new file must stay that user's: its owner
    // reads it again, and a file kept read-only stays so.
    void aReplacedFileKeepsItsOwnerGroupAndMode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("anotherUser");
        QTest::addColumn<int>("mode");
        // When anotherUser is set, the file is given uid 4321 and gid 4322. Any ids other than
        // root's do; chown takes numeric ids with no account behind them.
        QTest::newRow("another user's, 640") << "theirs.json" << true << 0640;
        QTest::newRow("read-only, 444") << "read-only.json" << false << 0444;
        // This row writes through link-to-theirs-linked.json, while owner, group and mode are
        // checked on the file it points to.
        QTest::newRow("another user's through a link, 600") << "theirs-linked.json" << true << 0600;
    }
    void aReplacedFileKeepsItsOwnerGroupAndMode()
    {
        // Only root can chown a file to another user, so other runs skip.
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QFETCH(QString, name);
        QFETCH(bool, anotherUser);
        QFETCH(int, mode);
        const QString file = path(name);
        writeBytes(file, "{}");
        const uid_t owner = anotherUser ? 4321 : ::geteuid();
        const gid_t group = anotherUser ? 4322 : ::getegid();
        const QByteArray local = QFile::encodeName(file);
        QCOMPARE(::chown(local.constData(), owner, group), 0);
        QCOMPARE(::chmod(local.constData(), static_cast<mode_t>(mode)), 0);
        QString target = file;
        // Only names containing "linked" get a link, and the write then goes through that link.
        if (name.contains(QStringLiteral("linked"))) {
            target = path(QStringLiteral("link-to-") + name);
            QVERIFY(QFile::link(file, target));
        }

        QString error;
        QVERIFY2(WriteFileWhole(target, "{\"new\": 1}", error), qPrintable(error));
        // The content is read from the linked file itself, which shows the write followed the
        // link.
        QCOMPARE(readBytes(file), QByteArray("{\"new\": 1}"));
        struct stat status {};
        QCOMPARE(::stat(local.constData(), &status), 0);
        QCOMPARE(status.st_uid, owner);
        QCOMPARE(status.st_gid, group);
        // Masking with 07777 drops the file-type bits and keeps the permission and set-id bits. So
        // 0444 must come back as 0444, even though root could write the file anyway.
        QCOMPARE(static_cast<int>(status.st_mode & 07777), mode);
    }

    void onlyABoundedRegularFileIsRead_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("fault");
        QTest::newRow("a regular file") << path("regular.json") << "";
        QTest::newRow("a link to a regular file") << path("link.json") << "";
        // /dev/zero never ends, so it must be refused by its kind before anything is read.
        QTest::newRow("an endless device") << "/dev/zero"
                                           << "it is a device, not a regular file";
        // Opening a FIFO with no writer blocks, so the refusal must come without opening it;
        // otherwise the test would hang.
        QTest::newRow("a FIFO nobody writes to") << path("fifo") << "it is a FIFO, not a regular file";
        QTest::newRow("a folder") << path("folder") << "it is a folder";
        // The expected reason names the 16 MiB bound on files.
        QTest::newRow("larger than any file of the tool")
            << path("large") << "it holds more than 16 MiB, more than the tool reads of a file";
        // For a missing file the reason is the system's text.
        QTest::newRow("not there") << path("gone.json") << "No such file or directory";
        QTest::newRow("no name") << ""
                                 << "no file name was given";
    }
    void onlyABoundedRegularFileIsRead()
    {
        QFETCH(QString, source);
        QFETCH(QString, fault);
        QString error;
        const auto bytes = ReadInputFile(source, error);
        if (fault.isEmpty()) {
            // Both the regular file and the link to it must yield exactly its "{}".
            QVERIFY2(bytes, qPrintable(error));
            QCOMPARE(*bytes, QByteArray("{}"));
        } else {
            QVERIFY(!bytes);
            // On failure the whole reason is compared, not a fragment.
            QCOMPARE(error, fault);
        }
    }

    // A stream (standard input, say) is read only up to the bound, however long it goes on.
    void aStreamIsCutAtTheBound_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("taken");
        // With a bound of 100000, exactly 100000 bytes are taken whole, and 100001 are refused.
        QTest::newRow("at the bound") << 100000 << true;
        QTest::newRow("one byte beyond") << 100001 << false;
    }
    void aStreamIsCutAtTheBound()
    {
        QFETCH(int, size);
        QFETCH(bool, taken);
        QByteArray content(size, 'x');
        // A QBuffer stands in for a stream such as standard input.
        QBuffer stream(&content);
        QVERIFY(stream.open(QIODevice::ReadOnly));
        QString error;
        const auto bytes = ReadBounded(stream, error, 100000);
        QCOMPARE(bytes.has_value(), taken);
        if (taken)
            QCOMPARE(bytes->size(), size);
        else
            QCOMPARE(error, QStringLiteral("it holds more than 100000 bytes, more than the tool reads of a file"));
    }

    void aShortWriteIsToldWithTheReasonOfTheWriteAfterIt_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("written");
        // Five bytes are written each time. Room 5 takes all of them; room 3 takes "123" and then
        // fails; room 0 fails on the first write.
        QTest::newRow("room for all") << qint64{5} << true;
        QTest::newRow("room for part") << qint64{3} << false;
        QTest::newRow("no room") << qint64{0} << false;
    }

    void aShortWriteIsToldWithTheReasonOfTheWriteAfterIt()
    {
        QFETCH(qint64, room);
        QFETCH(bool, written);
        FillingDevice device(room);
        // WriteAll is expected to succeed only when all five bytes were taken.
        QCOMPARE(WriteAll(device, "12345"), written);
        // left(room) is the expected prefix: "12345" for 5, "123" for 3, "" for 0.
        QCOMPARE(device.taken, QByteArray("12345").left(room));
        if (!written)
            QCOMPARE(device.errorString(), QStringLiteral("No space left on device"));
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application.
QTEST_GUILESS_MAIN(FileAccessTest)
#include "file_access_test.moc"
