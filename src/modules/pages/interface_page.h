#pragma once

#include "link/module_kinds.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QCheckBox;
class QFrame;
class QLabel;

namespace velmar {

class DecoderTestPanel;
struct PageContext;

// The tab page "Wb-L / Nebo": configuration and option bits of the interface module,
// and the decoder function test panel.
class InterfacePage : public QWidget {
    Q_OBJECT
public:
    explicit InterfacePage(PageContext& context, QWidget* parent = nullptr);

    // Shows the frames and boxes the interface model knows. Ticks are left alone: a
    // hidden ticked box still counts in the next command.
    void ShowWbFrames(const WbFrameFlags& flags);
    // Names the interface model (an InterfaceTypeCode, -1: none received) in `lblWbtype` and shows it.
    void showWbType(int interfaceType);
    // Makes the test panel `Frame_Test` visible; it stays visible.
    void showTestPanel();
    // The configuration and option bits as the ticked boxes say, bit i for box i.
    std::uint8_t configurationBits() const { return tickedBits(chkWbLconfig_); }
    std::uint8_t optionBits() const { return tickedBits(chkWbLoptions_); }

private:
    using CheckArray = std::array<QCheckBox*, 8>;

    void buildConfigFrame();
    void buildOptionFrame();
    void build64DeviceFrame();
    void cmdConfig_Click();
    void cmdOptions_Click();

    // Bit i set for every ticked box i of `boxes`.
    static std::uint8_t tickedBits(const CheckArray& boxes);

    PageContext& context_;
    QCheckBox* chkWbperm_ = nullptr;
    QLabel* lblWbtype_ = nullptr;
    QFrame* frmConfig_ = nullptr;
    CheckArray chkWbLconfig_{};
    QFrame* frmOPT_ = nullptr;
    CheckArray chkWbLoptions_{};
    DecoderTestPanel* frameTest_ = nullptr;
};

} // namespace velmar
