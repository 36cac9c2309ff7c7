/*
 * Parses and writes back module names as the command line takes them. Track numbers are tried
 * first, then the FzAq form of the power family's prefix and one digit. ParseDecimal accepts plain
 * decimal text only. ModuleArgumentName is the reverse of the parse, using the prefix where the
 * family has one.
 */
#include "core/module_argument.h"

#include "link/module_kinds.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace velmar {

namespace {

const char* const kAccepted = QT_TRANSLATE_NOOP(
    "velmar::ModuleArgument",
    "expected a track module 0..15, the second half of a KvAx as 0.1..15.1, or an FzAq module fz0..fz7");

} // namespace

std::optional<ModuleRef> ParseModuleArgument(const QString& text, QString& error)
{
    // One digit, case-insensitive: "FZ3" matches, "fz10" does not, and the address must still be
    // below kPowerAddresses.
    static const QRegularExpression power(QStringLiteral("^%1(\\d)$").arg(ArgumentPrefix(kPowerModules)),
                                          QRegularExpression::CaseInsensitiveOption);
    if (const auto track = ModuleRef::fromNumberText(text))
        return track;
    if (const auto match = power.match(text); match.hasMatch()) {
        const int address = match.captured(1).toInt();
        if (address < kPowerAddresses)
            return ModuleRef::power(address);
    }
    error = QCoreApplication::translate("velmar::ModuleArgument", "module \"%1\": %2")
                .arg(text, QCoreApplication::translate("velmar::ModuleArgument", kAccepted));
    return std::nullopt;
}

std::optional<int> ParseDecimal(const QString& text)
{
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+$"));
    // Both checks are needed: the pattern allows only an optional minus and digits, and `fits`
    // rejects digits too large for an int, such as "99999999999".
    bool fits = false;
    const int value = text.toInt(&fits);
    if (!decimal.match(text).hasMatch() || !fits)
        return std::nullopt;
    return value;
}

QString ModuleArgumentName(ModuleRef module, bool twoParts)
{
    const QString prefix = ArgumentPrefix(module.family);
    // Track modules have no prefix and use their number text; other families are written as prefix
    // plus address.
    return prefix.isEmpty() ? module.numberText(twoParts) : prefix + QString::number(module.address);
}

} // namespace velmar
