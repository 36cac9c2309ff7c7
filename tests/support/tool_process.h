#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One run of a program as a script runs it: no display, its exit status and both
// output streams.
struct ProgramRun {
    int exitCode = -1; // -1 when it crashed or did not finish
    QString out;
    QString err;
};

// `input` is its standard input, which is then closed; `environment` adds to or
// replaces variables of the test's own ("TERM=dumb").
ProgramRun RunWithoutDisplay(const QString& program, const QStringList& arguments, const QByteArray& input = {},
                             const QStringList& environment = {});
