#pragma once

#include <QStyledItemDelegate>

namespace velmar {

// Edits a value of the layout-file editor in place, within what the page can set: a
// spin box over the range of its number box, or a list of the page's words for a
// setting of option buttons (and for the power levels).
class LayoutValueDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

} // namespace velmar
