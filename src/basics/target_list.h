#pragma once

#include <QString>

#include <vector>

namespace velmar {

struct ListEntry {
    QString text;
    int code; // item code: -4..-1 a group, 0..31 one module
};

// The entries of a target list and the entry to select (-1: none).
struct TargetList {
    std::vector<ListEntry> entries;
    int selectedIndex = -1;
};

// What a module list of the main window says about the target of a command.
struct TargetSelection {
    int entryCount = 0;
    int selectedCode = -1; // item code of the selected entry (-4..-1 groups, 0..31 one module)
};

} // namespace velmar
