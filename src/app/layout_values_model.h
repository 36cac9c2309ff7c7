#pragma once

#include "backup/layout_document.h"

#include <QAbstractTableModel>

#include <functional>
#include <optional>
#include <vector>

namespace velmar {

// The table "Values" of the layout-file editor: a row per setting of one module as
// the page captions it, a column for the active and one for the permanent value.
// What the page can only read is shown and not editable; a value changed since the
// file was saved is marked. An edit is not made here: it is handed to `EditRequest`,
// which makes it an undoable step (and may apply it to more modules).
class LayoutValuesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using EditRequest = std::function<void(const LayoutSetting& setting, SettingsSet set, int value)>;
    enum Column { kActive = 0, kPermanent = 1 };

    LayoutValuesModel(const LayoutDocument& document, EditRequest edit, QObject* parent = nullptr);

    // The module whose values are shown; none shows no rows.
    void showModule(std::optional<ModuleRef> module);
    std::optional<ModuleRef> module() const { return module_; }
    const LayoutSetting& settingAt(int row) const { return settings_[static_cast<std::size_t>(row)]; }
    static SettingsSet setOf(int column) { return column == kActive ? SettingsSet::Active : SettingsSet::Permanent; }
    // The document changed: every value is shown again.
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A number outside what the page can set is refused (false).
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    ValuePlace placeOf(const QModelIndex& index) const;

    const LayoutDocument& document_;
    EditRequest edit_;
    std::optional<ModuleRef> module_;
    std::vector<LayoutSetting> settings_;
};

} // namespace velmar
