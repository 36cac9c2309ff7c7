#pragma once

#include "status/windows/status_window.h"

#include <array>
#include <span>

namespace velmar {

struct StatusResult;

// `dlgVelmarStatusAx`, the newer status window: system fields above the accessory
// power modules on the left, the track modules with both parts of a KvAx in the
// middle, the Gy modules on the right.
class NewerStatusWindow : public StatusWindow {
    Q_OBJECT
public:
    explicit NewerStatusWindow(QWidget* owner);

    // Replaces every text of the window with what a newer query found.
    void fill(const StatusResult& result);

private:
    struct ModuleTable;
    void addModuleTable(const ModuleTable& table, std::span<QLineEdit*> status, std::span<QLineEdit*> version);

    std::array<QLineEdit*, 8> txtFzstatus_{};
    std::array<QLineEdit*, 8> txtFzver_{};
    std::array<QLineEdit*, 16> txtKvtype_{};
    std::array<QLineEdit*, 32> txtKvstatus_{};
    std::array<QLineEdit*, 32> txtKvversion_{};
    std::array<QLineEdit*, 16> txtGystatus_{};
    std::array<QLineEdit*, 16> txtGyver_{};
};

} // namespace velmar
