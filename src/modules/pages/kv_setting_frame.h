#pragma once

#include "modules/track/kv_setting_table.h"

#include <QFrame>

#include <array>
#include <cstdint>
#include <map>
#include <string>

class QAbstractButton;
class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace velmar {

class UpDown;

// The borderless frame of one track-module setting: its Set/Get pair, its number box
// or value options, and the options that choose its variant, built from its table row.
class KvSettingFrame : public QFrame {
    Q_OBJECT
public:
    KvSettingFrame(const KvSettingRow& row, QWidget* page);

    const KvSettingRow& row() const { return row_; }
    // 0 Set, 1 Get.
    QPushButton* button(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
    QAbstractButton* optionButton(const char* array, int index) const;

    // The value byte a Set carries: the number box corrected to its bounds and rounded,
    // or the index of the selected value option (0 when none is selected).
    std::uint8_t readValue();
    // Writes into `variants` what this frame's variant options show.
    void readVariants(KvVariants& variants) const;

    // Shows a value a module sent, on green; the caller has checked that it fits.
    void showReadBack(int value);
    void clearReadBack();

signals:
    void clicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildButtons();
    void buildNumberBox(const NumberBoxLayout& number);
    QButtonGroup* buildOptions(const OptionArrayLayout& options);
    QButtonGroup* group(const char* array) const;

    const KvSettingRow& row_;
    std::array<QPushButton*, 2> buttons_{};
    QLineEdit* box_ = nullptr;
    UpDown* spinner_ = nullptr;
    QButtonGroup* values_ = nullptr;
    std::map<std::string, QButtonGroup*> groups_;
};

} // namespace velmar
