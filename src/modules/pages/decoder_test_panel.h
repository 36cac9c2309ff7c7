#pragma once

#include <QGroupBox>

#include <array>
#include <cstdint>
#include <optional>

class QCheckBox;
class QLineEdit;

namespace velmar {

class Link;
enum class FunctionGroup : std::uint8_t;

// `Frame_Test`: a service panel that switches the functions of one locomotive
// decoder, one function group per button, straight through the link.
class DecoderTestPanel : public QGroupBox {
    Q_OBJECT
public:
    DecoderTestPanel(Link& link, QWidget* parent);

private:
    void Command1_Click(FunctionGroup group);
    // The rounded number in `box`, or nothing (after telling the user) when it lies
    // outside 0..high and so cannot be framed.
    std::optional<int> readFrameable(QLineEdit* box, const QString& what, int high);
    std::uint8_t pattern() const;

    Link& link_;
    QLineEdit* textBlock_ = nullptr;
    QLineEdit* textDecoder_ = nullptr;
    std::array<QCheckBox*, 8> checkPattern_{};
};

} // namespace velmar
