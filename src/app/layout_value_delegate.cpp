#include "app/layout_value_delegate.h"

#include "app/layout_values_model.h"

#include <QComboBox>
#include <QSpinBox>

#include <algorithm>

namespace velmar {

namespace {

const LayoutSetting& settingOf(const QModelIndex& index)
{
    return static_cast<const LayoutValuesModel*>(index.model())->settingAt(index.row());
}

} // namespace

QWidget* LayoutValueDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const LayoutSetting& setting = settingOf(index);
    const auto choices = setting.choices();
    if (!choices.empty()) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("cboLayoutValue"));
        for (const auto& [value, word] : choices)
            combo->addItem(word, value);
        combo->setAccessibleName(setting.caption());
        return combo;
    }
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QStringLiteral("spnLayoutValue"));
    const auto [low, high] = setting.bounds();
    spin->setRange(low, high);
    spin->setAccessibleName(setting.caption());
    return spin;
}

void LayoutValueDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const int value = index.data(Qt::EditRole).toInt();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setCurrentIndex(std::max(0, combo->findData(value)));
    else if (auto* spin = qobject_cast<QSpinBox*>(editor))
        spin->setValue(value);
}

void LayoutValueDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, combo->currentData(), Qt::EditRole);
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        spin->interpretText();
        model->setData(index, spin->value(), Qt::EditRole);
    }
}

} // namespace velmar
