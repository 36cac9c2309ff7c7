/*
 * Edits the values table in place: a setting that has choices gets a combo box of the page's
 * words, and any other setting gets a line edit that admits only a signed whole number.
 * setEditorData loads the model's edit value into whichever editor was made. setModelData turns
 * the editor back into a number and hands it to the model's setData; a typed number the setting
 * does not accept goes to the callback given at construction, and nothing is stored. The setting
 * for a row is found by casting the index's model to LayoutValuesModel, so the delegate only works
 * on that model.
 */
#include "app/layout_value_delegate.h"

#include "app/layout_values_model.h"

#include "basics/quoted_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace velmar {

namespace {

const LayoutSetting& settingOf(const QModelIndex& index)
{
    // The static cast holds only for indexes of a LayoutValuesModel, and settingAt does no bounds
    // check, so the row must be one the model shows.
    return static_cast<const LayoutValuesModel*>(index.model())->settingAt(index.row());
}

} // namespace

LayoutValueDelegate::LayoutValueDelegate(std::function<void(const QString& why)> refused, QObject* parent)
    : QStyledItemDelegate(parent), refused_(std::move(refused))
{}

QWidget* LayoutValueDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const LayoutSetting& setting = settingOf(index);
    const auto choices = setting.choices();
    if (!choices.empty()) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("cboLayoutValue"));
        // Each item's data is the number to store and its text the page's word, so currentData in
        // setModelData gives back the number.
        for (const auto& [value, word] : choices)
            combo->addItem(word, value);
        combo->setAccessibleName(setting.caption());
        return combo;
    }
    // Any whole number may be typed: a box held to the range would drop the digit that
    // leaves it, and 200 would quietly become 20.
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("txtLayoutValue"));
    // At most nine digits with an optional sign always fits in an int. An empty box or a lone sign
    // also passes here and is dealt with in setModelData.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+-]?[0-9]{0,9}")), box));
    box->setToolTip(tr("The page sets %1").arg(setting.acceptedText()));
    box->setAccessibleName(setting.caption());
    return box;
}

void LayoutValueDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const int value = index.data(Qt::EditRole).toInt();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setCurrentIndex(std::max(0, combo->findData(value)));
    else if (auto* box = qobject_cast<QLineEdit*>(editor))
        box->setText(QString::number(value));
}

void LayoutValueDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, combo->currentData(), Qt::EditRole);
    } else if (auto* box = qobject_cast<QLineEdit*>(editor)) {
        // An emptied box changes nothing.
        const QString typed = box->text().trimmed();
        if (typed.isEmpty())
            return;
        bool isNumber = false;
        // A lone "+" or "-" fails toInt and is refused like an out-of-range number. For example,
        // 200 typed for a setting that takes 0 to 100 sends the caption, the quoted "200" and the
        // accepted range to refused_.
        const int value = typed.toInt(&isNumber);
        const LayoutSetting& setting = settingOf(index);
        if (!isNumber || !setting.accepts(value)) {
            refused_(tr("%1: %2 is not a value the page can set; it takes %3.\nThe value is as it was.")
                         .arg(setting.caption(), QuotedText(typed), setting.acceptedText()));
            return;
        }
        model->setData(index, value, Qt::EditRole);
    }
}

} // namespace velmar
