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

// `standardOutputFile`: where standard output goes (as `> FILE` would send it), when not
// into `out`. `input` is its standard input, which is then closed. `environment`: more
// variables, as NAME=VALUE.
ProgramRun RunWithoutDisplay(const QString& program, const QStringList& arguments,
                             const QString& standardOutputFile = {}, const QByteArray& input = {},
                             const QStringList& environment = {});
