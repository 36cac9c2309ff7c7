// The one table of keys: no key stands for two actions, and the README and the manual
// page list exactly the keys in use, in the table's words.
#include "app/keyboard_shortcuts.h"

#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace velmar;

namespace {

using KeyList = QList<QPair<QString, QString>>; // key, what it does

QString sourceFile(const char* path)
{
    QFile file(QStringLiteral(VELMAR_SOURCE_DIR "/") + QLatin1String(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The part of `text` from the line `heading` to the next line starting with `next`.
QString section(const QString& text, const QString& heading, const QString& next)
{
    const qsizetype start = text.indexOf(QLatin1Char('\n') + heading + QLatin1Char('\n'));
    if (start < 0)
        return {};
    const qsizetype end = text.indexOf(QLatin1Char('\n') + next, start + heading.size() + 1);
    return text.mid(start, end < 0 ? -1 : end - start);
}

// "| F5 | Status |" rows of the README's table of keys.
KeyList readmeKeys()
{
    KeyList keys;
    static const QRegularExpression row(QStringLiteral("^\\| ([^|]+?) \\| ([^|]+?) \\|$"),
                                        QRegularExpression::MultilineOption);
    for (const auto& match : row.globalMatch(
             section(sourceFile("README.md"), QStringLiteral("## From the keyboard"), QStringLiteral("## ")))) {
        if (match.captured(1) != QLatin1String("Key") && !match.captured(1).startsWith(QLatin1Char('-')))
            keys.append({match.captured(1), match.captured(2)});
    }
    return keys;
}

// ".TP / .B F5 / Status" entries of the manual page's KEYS, as a reader sees them.
KeyList manualPageKeys()
{
    QString text = section(sourceFile("docs/man/velmarconfig.1.in"), QStringLiteral(".SH KEYS"), QStringLiteral(".SH"));
    text.replace(QStringLiteral("\\&..."), QStringLiteral("…")).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    KeyList keys;
    static const QRegularExpression entry(QStringLiteral("^\\.TP\\n\\.B (.+)\\n(.+)$"),
                                          QRegularExpression::MultilineOption);
    for (const auto& match : entry.globalMatch(text))
        keys.append({match.captured(1), match.captured(2)});
    return keys;
}

} // namespace

class KeyboardShortcutsTest : public QObject {
    Q_OBJECT
private slots:
    // Held keys count: a key held for an action to come must not be given away meanwhile.
    void everyKeyStandsForOneAction()
    {
        QSet<QString> keys{QStringLiteral("Esc")};
        for (const KeyShortcut& shortcut : KeyShortcuts()) {
            const QString key = KeyText(shortcut.action);
            QVERIFY2(!keys.contains(key), qPrintable(key));
            keys.insert(key);
        }
        QCOMPARE(keys.size(), static_cast<qsizetype>(KeyShortcuts().size()) + 1);
    }

    void theDocumentsListTheKeysInUse_data()
    {
        QTest::addColumn<KeyList>("listed");
        QTest::newRow("README") << readmeKeys();
        QTest::newRow("manual page") << manualPageKeys();
    }

    void theDocumentsListTheKeysInUse()
    {
        QFETCH(KeyList, listed);
        KeyList inUse;
        for (const KeyShortcut& shortcut : KeyShortcuts()) {
            if (shortcut.inUse)
                inUse.append({KeyText(shortcut.action), QString::fromUtf8(shortcut.what)});
        }
        QVERIFY(!inUse.isEmpty());
        QCOMPARE(listed, inUse);
    }
};

QTEST_MAIN(KeyboardShortcutsTest)
#include "keyboard_shortcuts_test.moc"
