#pragma once

#include "status/windows/status_window.h"

#include <array>

namespace velmar {

struct StatusResult;

// `dlgVelmarStatus`, the classic status window: system fields, remaining capacity and
// DIP switches, the accessory power modules on the left, the track modules on the right.
class ClassicStatusWindow : public StatusWindow {
    Q_OBJECT
public:
    explicit ClassicStatusWindow(QWidget* owner);

    // Replaces every text of the window with what a classic query found.
    void fill(const StatusResult& result);

private:
    // Every box below the system rows.
    void showViewFields(const StatusResult& result);

    QLineEdit* txtCap_ = nullptr;
    std::array<QLineEdit*, 4> txtDIP_{};
    std::array<QLineEdit*, 16> txtKvstatus_{};
    std::array<QLineEdit*, 16> txtKvtype_{};
    std::array<QLineEdit*, 8> txtFzstatus_{};
};

} // namespace velmar
