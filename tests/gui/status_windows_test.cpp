// The two status windows as laid out: size, captions, column order, nothing cut off
// or overlapping, read-only boxes that a screen reader can name.
#include "status/windows/classic_status_window.h"
#include "status/windows/newer_status_window.h"
#include "widgets/twips.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

using namespace velmar;

namespace {

// Picks which window makeWindow builds. It is made a metatype below so that it can be a data-table
// column.
enum class Kind { Classic, Newer };

// The window is parented to owner, so it is deleted along with the test's local owner widget.
StatusWindow* makeWindow(Kind kind, QWidget* owner)
{
    if (kind == Kind::Classic)
        return new ClassicStatusWindow(owner);
    return new NewerStatusWindow(owner);
}

// Returns a null QRect when no child has that object name. leftToRight treats that as a failure.
QRect geometryOf(const QWidget* window, const QString& name)
{
    const auto* widget = window->findChild<QWidget*>(name);
    return widget ? widget->geometry() : QRect();
}

// Builds indexed object names, for example name("lblKv", 3) gives "lblKv(3)".
QString name(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// True when the named controls stand left to right in this order, on one line.
bool leftToRight(const QWidget* window, const QStringList& names)
{
    // Only neighbouring pairs are compared. With fewer than two names the loop never runs and the
    // result is true.
    for (int k = 1; k < names.size(); ++k) {
        const QRect left = geometryOf(window, names[k - 1]);
        const QRect right = geometryOf(window, names[k]);
        // QRect::right() is inclusive, so left.right() >= right.left() means the two share a pixel
        // column. Example: a left control spanning x 0 to 49 and a right one starting at 50 pass,
        // but a right one starting at 49 fails. Tops must match exactly, so the controls stand on
        // one line.
        if (left.isNull() || right.isNull() || left.right() >= right.left() || left.top() != right.top())
            return false;
    }
    return true;
}

} // namespace

// Lets QTest::addColumn<Kind> and QFETCH carry the enum.
Q_DECLARE_METATYPE(Kind)

class StatusWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the expected object name and client size. Sizes are written in twips and
    // converted by twips::size. Both views share the height of 6480 twips, and the newer one is
    // wider.
    void windows_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QSize>("clientSize");
        QTest::newRow("classic") << Kind::Classic << "dlgVelmarStatus" << twips::size(6315, 6480);
        QTest::newRow("newer") << Kind::Newer << "dlgVelmarStatusAx" << twips::size(11985, 6480);
    }

    // Checks shared by both windows: identity, title, client size, top-level yet non-modal, then
    // every label and line edit inside.
    void windows()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, objectName);
        QFETCH(QSize, clientSize);

        QWidget owner;
        StatusWindow* window = makeWindow(kind, &owner);
        QCOMPARE(window->objectName(), objectName);
        QCOMPARE(window->windowTitle(), QStringLiteral("VelmarConfig - Velmar Status"));
        // size() excludes the window frame, so it matches the converted client size.
        QCOMPARE(window->size(), clientSize);
        // A widget with an owner can still be top-level: isWindow() holds only if the window
        // itself sets window flags.
        QVERIFY(window->isWindow());
        QVERIFY(!window->isModal());

        // rect() starts at 0,0, the same coordinate frame as each child's geometry().
        const QRect client = window->rect();
        QList<QWidget*> controls;
        for (QLabel* label : window->findChildren<QLabel*>())
            controls << label;
        // Collects every accessible name seen so far, so that a repeated name fails at the box
        // that repeats it.
        QSet<QString> accessibleNames;
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            controls << box;
            QVERIFY2(box->isReadOnly(), qPrintable(box->objectName()));
            const QString accessible = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
            QVERIFY2(!accessible.isEmpty(), qPrintable(box->objectName()));
            QVERIFY2(!accessibleNames.contains(accessible), qPrintable(accessible));
            accessibleNames.insert(accessible);
            // Before any query, DIP boxes start empty and every other box reads "Unknown".
            const bool dip = box->objectName().startsWith(QStringLiteral("txtDIP"));
            QCOMPARE(box->text(), dip ? QString() : QStringLiteral("Unknown"));
        }
        // Each unordered pair is tested once because b starts at a + 1, so n controls give
        // n(n-1)/2 overlap checks. Each control must also lie wholly inside the client area.
        for (int a = 0; a < controls.size(); ++a) {
            const QWidget* control = controls[a];
            QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));
            for (int b = a + 1; b < controls.size(); ++b) {
                QVERIFY2(!control->geometry().intersects(controls[b]->geometry()),
                         qPrintable(control->objectName() + QStringLiteral(" / ") + controls[b]->objectName()));
            }
        }
        for (QLabel* label : window->findChildren<QLabel*>()) {
            // The text is trimmed first, so trailing blanks such as those in "DIP status  " do not
            // count against the label width.
            const int needed = label->fontMetrics().horizontalAdvance(label->text().trimmed());
            QVERIFY2(needed <= label->width(), qPrintable(label->objectName()));
        }
    }

    // Checks the classic captions, then the left column of system, DIP and Fz rows and the right
    // column of 16 Kv rows.
    void classicLayout()
    {
        QWidget owner;
        auto* window = new ClassicStatusWindow(&owner);

        // Each entry is "objectName=caption". The DIP heading keeps its two trailing blanks and is
        // compared exactly.
        const QStringList captions{
            "lblStatus=System Status",
            "lblSysVer=System Version",
            "lblProtVer=Protocol Version",
            "lblLicense=License code",
            "lblCap=Remaining Cap",
            "lblDIPstat=DIP status  ",
            "lblDIP(0)=1",
            "lblDIP(3)=4",
            "lblFzmodule=Module",
            "lblFzstatus=Status",
            "lblFz(0)=Fz#0",
            "lblFz(7)=Fz#7",
            "lblKvmodule=Module",
            "lblKvstatus=Status",
            "lblKvtype=Type",
            "lblKv(0)=Kv#0",
            "lblKv(15)=Kv#15",
        };
        for (const QString& item : captions) {
            // section with 0, 0 keeps the text before the first '=', and section with 1 keeps
            // everything after it. No caption here contains '='.
            const auto* label = window->findChild<QLabel*>(item.section(QLatin1Char('='), 0, 0));
            QVERIFY2(label, qPrintable(item));
            QCOMPARE(label->text(), item.section(QLatin1Char('='), 1));
        }

        // Left column top to bottom: system rows, capacity, DIP switches, power modules.
        QStringList leftColumn{"txtSystem", "txtProtVer", "txtSysVer", "txtLicense", "txtCap", "txtDIP(0)"};
        // Appends txtFzstatus(0) to (7), so the column holds 14 boxes that must each sit wholly
        // below the one before.
        for (int j = 0; j < 8; ++j)
            leftColumn << name("txtFzstatus", j);
        for (int k = 1; k < leftColumn.size(); ++k)
            QVERIFY2(geometryOf(window, leftColumn[k - 1]).bottom() < geometryOf(window, leftColumn[k]).top(),
                     qPrintable(leftColumn[k]));
        // DIP labels and boxes must alternate on a single line, label first.
        QVERIFY(leftToRight(window, {"lblDIP(0)", "txtDIP(0)", "lblDIP(1)", "txtDIP(1)", "lblDIP(2)", "txtDIP(2)",
                                     "lblDIP(3)", "txtDIP(3)"}));
        // The DIP heading sits above the switch row rather than beside it.
        QVERIFY(geometryOf(window, "lblDIPstat").bottom() < geometryOf(window, "txtDIP(0)").top());
        for (int j = 0; j < 8; ++j)
            QVERIFY(leftToRight(window, {name("lblFz", j), name("txtFzstatus", j)}));

        // Right column: label, status, type, the rows top to bottom, right of the left column.
        QVERIFY(geometryOf(window, "txtSystem").right() < geometryOf(window, "lblKv(0)").left());
        // Every row runs label, status, type. From row 1 on, each status box must sit wholly below
        // the previous row's.
        for (int i = 0; i < 16; ++i) {
            QVERIFY(leftToRight(window, {name("lblKv", i), name("txtKvstatus", i), name("txtKvtype", i)}));
            if (i > 0)
                QVERIFY(geometryOf(window, name("txtKvstatus", i - 1)).bottom() <
                        geometryOf(window, name("txtKvstatus", i)).top());
        }
        // The headings run in the same order as the row columns beneath them.
        QVERIFY(leftToRight(window, {"lblKvmodule", "lblKvstatus", "lblKvtype"}));
    }

    // The newer window has no capacity or DIP boxes. Each Kv row has two status/version parts, and
    // a Gy column stands on the right.
    void newerLayout()
    {
        QWidget owner;
        auto* window = new NewerStatusWindow(&owner);

        const QStringList captions{
            "lblSystem=System Status",
            "lblSysVer=System Version",
            "lblProtVer=Protocol Version",
            "lblLicense=License code",
            "lblFzmodule=Module",
            "lblFzstatus=Status",
            "lblFzversion=Version",
            "lblFz(7)=Fz#7",
            "lblKvmodule=Module",
            "lblKvtype=Type",
            "lblKvstatus=Status - primary - Version",
            "lblKvstatus2=Status - second - Version",
            "lblKv(15)=Kv#15",
            "lblGymodule=Module",
            "lblGystatus=Status",
            "lblGyversion=Version",
            "lblGy(0)=Gy#0",
            "lblGy(15)=Gy#15",
        };
        for (const QString& item : captions) {
            const auto* label = window->findChild<QLabel*>(item.section(QLatin1Char('='), 0, 0));
            QVERIFY2(label, qPrintable(item));
            QCOMPARE(label->text(), item.section(QLatin1Char('='), 1));
        }
        // These boxes belong only to the classic view and must not exist here.
        QVERIFY(!window->findChild<QWidget*>(QStringLiteral("txtCap")));
        QVERIFY(!window->findChild<QWidget*>(QStringLiteral("txtDIP(0)")));

        // Left column: system fields above the power-module rows.
        QVERIFY(geometryOf(window, "txtLicense").bottom() < geometryOf(window, "lblFzmodule").top());
        for (int j = 0; j < 8; ++j)
            QVERIFY(leftToRight(window, {name("lblFz", j), name("txtFzstatus", j), name("txtFzver", j)}));
        // Middle: type, then both parts; right: the Gy modules.
        QVERIFY(geometryOf(window, "txtSysVer").right() < geometryOf(window, "lblKv(0)").left());
        // The Kv column must clear both the system boxes and the Fz version boxes.
        QVERIFY(geometryOf(window, "txtFzver(0)").right() < geometryOf(window, "lblKv(0)").left());
        for (int i = 0; i < 16; ++i) {
            // One screen row spans all three columns. For i = 3 it runs lblKv(3), txtKvtype(3),
            // txtKvstatus(3), txtKvversion(3), txtKvstatus(19), txtKvversion(19), then lblGy(3),
            // txtGystatus(3), txtGyver(3).
            QVERIFY(
                leftToRight(window, {name("lblKv", i), name("txtKvtype", i), name("txtKvstatus", i),
                                     name("txtKvversion", i), name("txtKvstatus", i + 16), name("txtKvversion", i + 16),
                                     name("lblGy", i), name("txtGystatus", i), name("txtGyver", i)}));
        }
        QVERIFY(leftToRight(window, {"lblKvmodule", "lblKvtype", "lblKvstatus", "lblKvstatus2", "lblGymodule",
                                     "lblGystatus", "lblGyversion"}));
        // Each part's heading stands over its status and version boxes.
        for (const auto& [heading, status, version] :
             {std::tuple{"lblKvstatus", "txtKvstatus(0)", "txtKvversion(0)"},
              std::tuple{"lblKvstatus2", "txtKvstatus(16)", "txtKvversion(16)"}}) {
            // Each heading spans exactly from the left edge of its status box to the right edge of
            // its version box.
            QCOMPARE(geometryOf(window, heading).left(), geometryOf(window, status).left());
            QCOMPARE(geometryOf(window, heading).right(), geometryOf(window, version).right());
        }
    }

    // For each box, the longest text it is expected to show. The last index of each array is used:
    // 15 for Kv and Gy, 7 for Fz, and 31 for the newer second part.
    void longestTextsFit_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");

        for (const Kind kind : {Kind::Classic, Kind::Newer}) {
            // The prefix keeps row names unique across the two views. For example, "%s%s" gives
            // "classic txtSystem".
            const char* prefix = kind == Kind::Classic ? "classic " : "newer ";
            auto row = [&](const char* box, const char* text) {
                QTest::addRow("%s%s", prefix, box) << kind << QString::fromLatin1(box) << QString::fromLatin1(text);
            };
            row("txtSystem", "Fault+Hold");
            row("txtSysVer", "Unknown1.58 G");
            row("txtProtVer", "Unknown");
            row("txtKvstatus(15)", "Not Found");
            row("txtKvtype(15)", "Unknown");
            row("txtFzstatus(7)", "Not Found");
        }
        // These rows exist in only one view, so they are added outside the loop.
        QTest::newRow("classic DIP") << Kind::Classic << "txtDIP(3)"
                                     << "Off";
        QTest::newRow("classic capacity") << Kind::Classic << "txtCap"
                                          << "Unknown";
        QTest::newRow("newer secondary status") << Kind::Newer << "txtKvstatus(31)"
                                                << "Not Found";
        QTest::newRow("newer version") << Kind::Newer << "txtKvversion(31)"
                                       << "Unknown";
        QTest::newRow("newer power version") << Kind::Newer << "txtFzver(7)"
                                             << "Unknown";
        QTest::newRow("newer Gy status") << Kind::Newer << "txtGystatus(15)"
                                         << "Not Found";
        QTest::newRow("newer Gy version") << Kind::Newer << "txtGyver(15)"
                                          << "Unknown";
    }

    // Measures the text area the style gives the line edit, then checks that the text's pixel
    // width fits inside it.
    void longestTextsFit()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, box);
        QFETCH(QString, text);

        QWidget owner;
        StatusWindow* window = makeWindow(kind, &owner);
        auto* edit = window->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        // initFrom copies the widget's state, palette, font metrics and rect into the option.
        QStyleOptionFrame option;
        option.initFrom(edit);
        // With the frame width set, subElementRect takes the frame off the contents rectangle.
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        // Two pixels of margin on each side of the text, as a line edit keeps them.
        const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - 4;
        // On failure the available room is printed, to show how far short the box falls.
        QVERIFY2(edit->fontMetrics().horizontalAdvance(text) <= room, qPrintable(QString::number(room)));
    }

    // Each box's name joins its row caption and its column heading. Second-part boxes gain "
    // secondary". DIP box index 1 is named "DIP status 2" because the captions count switches from
    // 1.
    void accessibleNames_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("accessibleName");

        QTest::newRow("classic system version") << Kind::Classic << "txtSysVer"
                                                << "System Version";
        QTest::newRow("classic capacity") << Kind::Classic << "txtCap"
                                          << "Remaining Cap";
        QTest::newRow("classic DIP 2") << Kind::Classic << "txtDIP(1)"
                                       << "DIP status 2";
        QTest::newRow("classic Kv#3 status") << Kind::Classic << "txtKvstatus(3)"
                                             << "Kv#3 Status";
        QTest::newRow("classic Kv#15 type") << Kind::Classic << "txtKvtype(15)"
                                            << "Kv#15 Type";
        QTest::newRow("classic Fz#1 status") << Kind::Classic << "txtFzstatus(1)"
                                             << "Fz#1 Status";
        QTest::newRow("newer system status") << Kind::Newer << "txtSystem"
                                             << "System Status";
        QTest::newRow("newer licence") << Kind::Newer << "txtLicense"
                                       << "License code";
        QTest::newRow("newer Kv#3 status") << Kind::Newer << "txtKvstatus(3)"
                                           << "Kv#3 Status";
        QTest::newRow("newer Kv#3 version") << Kind::Newer << "txtKvversion(3)"
                                            << "Kv#3 Version";
        QTest::newRow("newer Kv#3 secondary status") << Kind::Newer << "txtKvstatus(19)"
                                                     << "Kv#3 Status secondary";
        QTest::newRow("newer Kv#3 secondary version") << Kind::Newer << "txtKvversion(19)"
                                                      << "Kv#3 Version secondary";
        QTest::newRow("newer Kv#3 type") << Kind::Newer << "txtKvtype(3)"
                                         << "Kv#3 Type";
        QTest::newRow("newer Fz#1 version") << Kind::Newer << "txtFzver(1)"
                                            << "Fz#1 Version";
        QTest::newRow("newer Gy#0 status") << Kind::Newer << "txtGystatus(0)"
                                           << "Gy#0 Status";
        QTest::newRow("newer Gy#15 version") << Kind::Newer << "txtGyver(15)"
                                             << "Gy#15 Version";
    }

    void accessibleNames()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, box);
        QFETCH(QString, accessibleName);

        QWidget owner;
        StatusWindow* window = makeWindow(kind, &owner);
        auto* edit = window->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        // The name comes from the accessibility interface, the same one a screen reader queries,
        // not from a widget property.
        QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name), accessibleName);
    }
};

// Runs each private slot in turn, each test fed by its _data rows.
QTEST_MAIN(StatusWindowsTest)
#include "status_windows_test.moc"
