#pragma once

#include "cli/command_line_job.h"

#include <QString>

#include <vector>

namespace velmar {

class SystemSession;

// One action of the command line: its option, what it takes, its help line, the options
// that may go with it, the checks made before the line is touched and what runs it. A
// new action is one row here and one file of its own.
struct CommandLineAction {
    CommandLineJob::Kind kind;
    const char* name;                  // its option without the dashes: --backup
    const char* valueName;             // the value its option takes; null for a switch
    int operands;                      // what it takes after its own value
    const char* help;                  // in the context "CommandLineOptions", translated where it is shown
    const char* usage;                 // told when the operands do not fit; null: the first one is unexpected
    std::vector<const char*> goesWith; // the options (without dashes) that may go with it
    // What can be checked before the line is touched, so that a mistyped command sends
    // nothing; null when there is nothing to check.
    bool (*argumentsHold)(const CommandLineJob& job, QString& error);
    // The action on the system, with port 1 open; null for one that needs no line.
    int (*onTheSystem)(SystemSession& session, const CommandLineJob& job);
    // The action without the line: --diff, and --get or --set on a layout file (--file).
    int (*withoutTheLine)(const CommandLineJob& job);
};

// Every action, in the order --help and the messages name them.
const std::vector<CommandLineAction>& CommandLineActions();
const CommandLineAction& CommandLineActionOf(CommandLineJob::Kind kind);

} // namespace velmar
