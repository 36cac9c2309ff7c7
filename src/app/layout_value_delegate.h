#pragma once

#include <QStyledItemDelegate>

#include <functional>

namespace velmar {

// Edits a value of the layout-file editor in place, within what the page can set: a
// number box for a number, or a list of the page's words for a setting of option
// buttons (and for the power levels). A number is taken as typed: one the page cannot
// set is refused, nothing stored, and `refused` is told why with what the page takes.
class LayoutValueDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    LayoutValueDelegate(std::function<void(const QString& why)> refused, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    std::function<void(const QString& why)> refused_;
};

} // namespace velmar
