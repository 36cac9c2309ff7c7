/*
 * Shows one module's settings from a LayoutDocument as a two-column table, one column per settings
 * set. Every cell is read from the document on each data call, and the model keeps only the module
 * and its list of settings. showModule resets the rows for a new module. refresh only signals that
 * every cell changed, so the rows must still fit the document. setData checks an edit and passes
 * it to the EditRequest callback; the document is held as a const reference, so the model never
 * writes to it itself, and the document must outlive the model.
 */
#include "app/layout_values_model.h"

#include "basics/quoted_text.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFont>

namespace velmar {

namespace {

QString shown(const LayoutSetting& setting, const ReadValue& value)
{
    // The translation context is the class's own, so "missing" is translated along with the
    // model's tr() texts.
    return value.value ? setting.valueText(*value.value)
                       : QCoreApplication::translate("velmar::LayoutValuesModel", "missing");
}

} // namespace

LayoutValuesModel::LayoutValuesModel(const LayoutDocument& document, EditRequest edit, QObject* parent)
    : QAbstractTableModel(parent), document_(document), edit_(std::move(edit))
{}

void LayoutValuesModel::showModule(std::optional<ModuleRef> module)
{
    beginResetModel();
    module_ = module;
    // The settings list is worked out once per module. refresh does not recompute it, so a change
    // to which settings a module has needs showModule again.
    settings_ = module ? LayoutSettingsOf(document_.backup(), *module) : std::vector<LayoutSetting>{};
    endResetModel();
}

void LayoutValuesModel::refresh()
{
    // With no rows, index(rowCount() - 1, …) would be an invalid index, so nothing is emitted.
    if (!settings_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int LayoutValuesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(settings_.size());
}

int LayoutValuesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

ValuePlace LayoutValuesModel::placeOf(const QModelIndex& index) const
{
    // Dereferences module_ without a check. With no module, settings_ is empty, so no valid index
    // exists to reach this.
    return {*module_, settingAt(index.row()), setOf(index.column())};
}

QVariant LayoutValuesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !module_)
        return {};
    const ValuePlace place = placeOf(index);
    const ReadValue value = document_.value(place);
    const bool changed = document_.changed(place);
    switch (role) {
    // A value changed since the last save gets " *" after its text, for example "12 *".
    case Qt::DisplayRole: return shown(place.setting, value) + (changed ? QStringLiteral(" *") : QString());
    // A missing value opens the editor on the lower bound of the setting's range, a number the
    // page can set.
    case Qt::EditRole: return value.value ? *value.value : place.setting.bounds().first;
    case Qt::ToolTipRole: {
        QStringList lines;
        if (!value.value)
            lines << tr("Missing: %1").arg(QuotedText(value.missing));
        if (changed)
            lines << tr("Changed; the file holds %1").arg(shown(place.setting, document_.savedValue(place)));
        if (!place.setting.settable)
            lines << tr("The page only reads this value: a restore never writes it");
        else
            lines << tr("The page sets %1").arg(place.setting.acceptedText());
        return lines.join(QLatin1Char('\n'));
    }
    case Qt::FontRole:
        if (changed) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole: return changed ? QBrush(QColor(255, 240, 170)) : QVariant();
    case Qt::ForegroundRole: return place.setting.settable ? QVariant() : QBrush(Qt::gray);
    default: return {};
    }
}

QVariant LayoutValuesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section == kActive ? tr("Active") : tr("Permanent");
    return section < rowCount() ? settingAt(section).caption() : QVariant();
}

Qt::ItemFlags LayoutValuesModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A read-only setting can be selected but not edited, and setData checks this same flag, so no
    // path can set such a value.
    return settingAt(index.row()).settable ? flags | Qt::ItemIsEditable : flags;
}

bool LayoutValuesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // These checks repeat the delegate's, so a value set by code is held to the same rules as one
    // typed.
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    const ValuePlace place = placeOf(index);
    if (!isNumber || !place.setting.accepts(number))
        return false;
    // True means only that the edit was handed on. The cell shows the new value once the document
    // changes and refresh or showModule runs.
    edit_(place.setting, place.set, number);
    return true;
}

} // namespace velmar
