/*
 * Runs a program as a child process with every display variable removed, so it cannot reach a
 * display. It feeds the given input, waits up to a minute, and returns the exit code and both
 * decoded output streams.
 */
#include "tool_process.h"

#include <QProcess>
#include <QProcessEnvironment>

ProgramRun RunWithoutDisplay(const QString& program, const QStringList& arguments, const QString& standardOutputFile,
                             const QByteArray& input, const QStringList& environment)
{
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.remove(QStringLiteral("DISPLAY"));
    variables.remove(QStringLiteral("WAYLAND_DISPLAY"));
    variables.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Each NAME=VALUE is split at the first '=' and the value keeps any later ones; for example,
    // A=b=c sets A to "b=c".
    for (const QString& variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(variables);
    if (!standardOutputFile.isEmpty())
        process.setStandardOutputFile(standardOutputFile, QIODevice::Append);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    // A crash gives -1 instead of an exit code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}
