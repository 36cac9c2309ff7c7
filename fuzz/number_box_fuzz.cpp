// Users type anything into a number box. Whatever the text, reading the box gives a
// byte within its bounds and leaves text in the box that reads as that value.
// Input: two bytes for the bounds (the smaller is the low one), then UTF-8 text.

#include "fuzz_check.h"

#include "widgets/number_box.h"

#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

using velmar::fuzz::require;

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "number_box_fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    ensureApplication();
    const int low = std::min(data[0], data[1]);
    const int high = std::max(data[0], data[1]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));

    require(!std::isnan(velmar::LeadingNumber(text)), "LeadingNumber gave NaN");

    QLineEdit box;
    box.setText(text);
    const QString typed = box.text();
    const std::uint8_t value = velmar::ReadNumberBox(&box, low, high);
    require(value >= low && value <= high, "ReadNumberBox gave a value outside its bounds");

    const QString shown = box.text();
    const double number = velmar::LeadingNumber(shown);
    require(std::isfinite(number) && number >= low && number <= high, "the box's text reads outside the bounds");
    require(shown == typed || shown == QString::number(low) || shown == QString::number(high),
            "the box's text was changed to something other than a bound");
    require(value == std::nearbyint(number), "the value is not the rounded number the box shows");
    return 0;
}
