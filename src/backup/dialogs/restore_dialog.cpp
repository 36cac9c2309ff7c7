/*
 * Presents a RestorePlan for review and runs it. A module table lets the user pick modules and
 * their targets, a value table compares the file with what the modules hold now, and controls pick
 * the sets to write and whether to write values already held. Changes in the module table go
 * straight into plan_ and rebuild the value table from plan_.rows(). rows_ keeps that snapshot as
 * the table shows it. A click on Restore hands plan_, rows_ and the chosen sets to `run_`,
 * disables further writing and writes the per-row results into the Result column by row index.
 * refuseToWrite blocks the run with a reason that restoreClicked shows instead.
 */
#include "backup/dialogs/restore_dialog.h"

#include "basics/quoted_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace velmar {

namespace {

// The values are the button ids in sets_, so checkedId() maps straight onto them.
enum SetChoice { kActiveOnly = 0, kPermanentOnly = 1, kBoth = 2 };
// These are the value table's column indexes, in the order of its header labels.
enum ValueColumn { kModuleColumn, kSettingColumn, kSetColumn, kFileColumn, kNowColumn, kDiffersColumn, kResultColumn };

// kDiffers colors every cell of a differing row except its Result cell. kVerified and kFailed
// color only Result cells.
const QColor kDiffers(255, 236, 160);
const QColor kFailed(255, 170, 170);
const QColor kVerified(170, 230, 170);

// Why a value is missing: in the file's column, the file's own words.
QString shown(const ReadValue& value, bool fromFile)
{
    // The test is on the optional, so a held 0 shows as "0". A missing value shows a dash and its
    // reason, quoted when the reason is text from the file.
    if (value.value)
        return QString::number(*value.value);
    return QStringLiteral("— (%1)").arg(fromFile ? QuotedText(value.missing) : value.missing);
}

QString resultText(RowResult result)
{
    switch (result) {
    // A row left alone gets an empty Result and, in showResults, no color.
    case RowResult::LeftAlone: return {};
    case RowResult::AlreadyHeld: return QCoreApplication::translate("velmar::RestoreDialog", "held already");
    case RowResult::NotWritten: return QCoreApplication::translate("velmar::RestoreDialog", "not written");
    case RowResult::Written: return QCoreApplication::translate("velmar::RestoreDialog", "written, not verified");
    case RowResult::Verified: return QCoreApplication::translate("velmar::RestoreDialog", "verified");
    case RowResult::Mismatch: return QCoreApplication::translate("velmar::RestoreDialog", "does not match");
    }
    return {};
}

QString targetText(ModuleRef target)
{
    // Track modules are shown by their number text, other modules by their plain address.
    return target.isTrack() ? target.numberText(false) : QString::number(target.address);
}

} // namespace

RestoreDialog::RestoreDialog(RestorePlan plan, const QString& fileName, Runner run, QWidget* parent)
    : QDialog(parent), plan_(std::move(plan)), run_(std::move(run))
{
    setObjectName(QStringLiteral("dlgRestore"));
    setWindowTitle(tr("Restore"));
    auto* layout = new QVBoxLayout(this);
    // Texts from the file are shown quoted, never as markup.
    auto* fileLabel = new QLabel(tr("Backup file: %1 (made %2)").arg(fileName, QuotedText(plan_.file().created)), this);
    fileLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(fileLabel);
    QStringList warnings;
    // An empty text from otherSystem means no warning about the system.
    if (const QString other = plan_.otherSystem(); !other.isEmpty())
        warnings << other;
    // Each refused value is listed on its own line under one heading.
    if (!plan_.file().refused.isEmpty())
        warnings << tr("Refused and left alone:") << plan_.file().refused;
    if (!warnings.isEmpty()) {
        auto* warning = new QLabel(warnings.join(QLatin1Char('\n')), this);
        warning->setObjectName(QStringLiteral("lblRestoreWarning"));
        warning->setTextFormat(Qt::PlainText);
        warning->setWordWrap(true);
        warning->setStyleSheet(QStringLiteral("color: #a00000"));
        layout->addWidget(warning);
    }

    modules_ = new QTableWidget(this);
    modules_->setObjectName(QStringLiteral("restoreModules"));
    modules_->setAccessibleName(tr("Modules to restore"));
    buildModuleTable();
    layout->addWidget(new QLabel(tr("Modules (a module missing or of another kind is skipped unless "
                                    "you pick a target for it):"),
                                 this));
    layout->addWidget(modules_, 2);

    values_ = new QTableWidget(this);
    values_->setObjectName(QStringLiteral("restoreTable"));
    values_->setAccessibleName(tr("Values in the file and now"));
    values_->setColumnCount(7);
    values_->setHorizontalHeaderLabels(
        {tr("Module"), tr("Setting"), tr("Set"), tr("In file"), tr("Now"), tr("Differs"), tr("Result")});
    values_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    values_->verticalHeader()->hide();
    // Rows are kept a little taller than the font, here and in the module table.
    values_->verticalHeader()->setDefaultSectionSize(values_->fontMetrics().height() + 6);
    values_->horizontalHeader()->setStretchLastSection(true);
    auto* valuesRow = new QHBoxLayout;
    valuesRow->addWidget(new QLabel(tr("Values (differences are marked):"), this));
    valuesRow->addStretch();
    differencesOnly_ = new QCheckBox(tr("Show only the differences"), this);
    differencesOnly_->setObjectName(QStringLiteral("chkDifferencesOnly"));
    connect(differencesOnly_, &QCheckBox::toggled, this, &RestoreDialog::showDifferencesOnly);
    valuesRow->addWidget(differencesOnly_);
    layout->addLayout(valuesRow);
    layout->addWidget(values_, 3);

    auto* setRow = new QHBoxLayout;
    setRow->addWidget(new QLabel(tr("Write:"), this));
    sets_ = new QButtonGroup(this);
    // The object names are left untranslated. QT_TR_NOOP only marks the captions, and tr
    // translates them in the loop. The loop index becomes the button id, matching SetChoice.
    const std::array<std::pair<const char*, const char*>, 3> choices{{{"optRestoreActive", QT_TR_NOOP("Active")},
                                                                      {"optRestorePermanent", QT_TR_NOOP("Permanent")},
                                                                      {"optRestoreBoth", QT_TR_NOOP("Both")}}};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(tr(choices[i].second), this);
        option->setObjectName(QString::fromLatin1(choices[i].first));
        sets_->addButton(option, i);
        setRow->addWidget(option);
    }
    // Both sets are chosen by default.
    sets_->button(kBoth)->setChecked(true);
    setRow->addStretch();
    allValues_ = new QCheckBox(tr("Also write the values the modules hold already"), this);
    allValues_->setObjectName(QStringLiteral("chkRestoreAll"));
    setRow->addWidget(allValues_);
    layout->addLayout(setRow);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("lblRestoreSummary"));
    summary_->setWordWrap(true);
    summary_->setTextFormat(Qt::PlainText);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(summary_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    restore_ = buttons->addButton(tr("Restore"), QDialogButtonBox::ActionRole);
    restore_->setObjectName(QStringLiteral("cmdRestoreWrite"));
    restore_->setToolTip(tr("Write the chosen values, then read each back"));
    connect(restore_, &QPushButton::clicked, this, &RestoreDialog::restoreClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The table is filled last, because fillValueTable reads differencesOnly_, which exists only
    // from here on.
    fillValueTable();
    resize(760, 720);
}

void RestoreDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape is accepted and dropped, so the dialog does not reject on it while a restore may be
    // in hand; Close still closes it.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void RestoreDialog::buildModuleTable()
{
    const auto& modules = plan_.modules();
    modules_->setColumnCount(3);
    modules_->setHorizontalHeaderLabels({tr("Module in file"), tr("On the system now"), tr("Write to")});
    modules_->setRowCount(static_cast<int>(modules.size()));
    modules_->verticalHeader()->hide();
    modules_->verticalHeader()->setDefaultSectionSize(modules_->fontMetrics().height() + 10);
    modules_->horizontalHeader()->setStretchLastSection(true);
    for (int m = 0; m < static_cast<int>(modules.size()); ++m) {
        const RestoreModule& module = modules[static_cast<std::size_t>(m)];
        auto* name = new QTableWidgetItem(module.name);
        // The name cell can be checked but not edited or selected.
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        name->setCheckState(module.chosen ? Qt::Checked : Qt::Unchecked);
        modules_->setItem(m, 0, name);
        auto* presence = new QTableWidgetItem(module.presence);
        presence->setFlags(Qt::ItemIsEnabled);
        modules_->setItem(m, 1, presence);

        auto* target = new QComboBox(modules_);
        target->setObjectName(QStringLiteral("cboRestoreTarget(%1)").arg(m));
        target->setAccessibleName(tr("Write %1 to").arg(module.name));
        // The first entry skips the module; entry i + 1 is the plan's possible target i.
        const std::vector<ModuleRef> targets = plan_.possibleTargets(m);
        target->addItem(tr("skip"));
        for (const ModuleRef possible : targets)
            target->addItem(targetText(possible));
        const auto current = std::find(targets.begin(), targets.end(), module.target);
        // The combo starts on the plan's current target, or on "skip" when that target is not
        // among the possible ones.
        target->setCurrentIndex(current == targets.end() ? 0 : static_cast<int>(current - targets.begin()) + 1);
        modules_->setCellWidget(m, 2, target);
        // `targets` is captured by value, so an index always maps into the list the combo was
        // filled from. The plan decides whether a module with a target is chosen, and the checkbox
        // follows it. Setting the check state fires itemChanged, which passes the same state back
        // to setChosen. The value table is rebuilt because the rows depend on the targets.
        connect(target, &QComboBox::currentIndexChanged, this, [this, m, targets](int chosen) {
            plan_.setTarget(m, chosen <= 0 ? std::nullopt
                                           : std::optional<ModuleRef>(targets[static_cast<std::size_t>(chosen - 1)]));
            modules_->item(m, 0)->setCheckState(plan_.modules()[static_cast<std::size_t>(m)].chosen ? Qt::Checked
                                                                                                    : Qt::Unchecked);
            fillValueTable();
        });
    }
    // The plan may refuse a choice. The checkbox is then set back to what the plan holds, which
    // fires this handler once more, now with a matching state, and it stops there.
    connect(modules_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() != 0)
            return;
        plan_.setChosen(item->row(), item->checkState() == Qt::Checked);
        const bool chosen = plan_.modules()[static_cast<std::size_t>(item->row())].chosen;
        if (chosen != (item->checkState() == Qt::Checked))
            item->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    });
    modules_->resizeColumnsToContents();
}

void RestoreDialog::fillValueTable()
{
    // rows_ is replaced as a whole, and every cell is replaced with it, so an earlier Result text
    // does not survive a rebuild.
    rows_ = plan_.rows();
    values_->setRowCount(static_cast<int>(rows_.size()));
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        const RestoreRow& row = rows_[static_cast<std::size_t>(r)];
        const QStringList cells{plan_.modules()[static_cast<std::size_t>(row.moduleInPlan)].name,
                                row.setting,
                                SetName(row.set),
                                shown(row.file, true),
                                shown(row.now, false),
                                row.differs() ? tr("yes") : QString(),
                                QString()};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // The Result cell is left without a background so that showResults can color it.
            if (row.differs() && c != kResultColumn)
                item->setBackground(kDiffers);
            values_->setItem(r, c, item);
        }
    }
    values_->resizeColumnsToContents();
    // The filter is applied again because the rows just changed.
    showDifferencesOnly(differencesOnly_->isChecked());
}

void RestoreDialog::showDifferencesOnly(bool only)
{
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r)
        values_->setRowHidden(r, only && !rows_[static_cast<std::size_t>(r)].differs());
}

SetsToWrite RestoreDialog::chosenSets() const
{
    const int choice = sets_->checkedId();
    // The first two fields are Active and Permanent. Active is written unless Permanent only is
    // chosen, and Permanent unless Active only is chosen: Both, id 2, gives true and true, and
    // Active, id 0, gives true and false.
    return {choice != kPermanentOnly, choice != kActiveOnly, allValues_->isChecked()};
}

void RestoreDialog::refuseToWrite(const QString& why)
{
    refusal_ = why;
    // The refusal disables the button and puts the reason in the summary straight away.
    restore_->setEnabled(false);
    summary_->setText(why);
}

void RestoreDialog::restoreClicked()
{
    // A refused plan is never run; the reason is shown again.
    if (!refusal_.isEmpty()) {
        summary_->setText(refusal_);
        return;
    }
    // Restore and the module table are disabled before the run, and nothing here enables them
    // again, so each dialog runs its plan only once.
    restore_->setEnabled(false);
    modules_->setEnabled(false);
    const RestoreResult result = run_(plan_, rows_, chosenSets());
    showResults(result);
}

void RestoreDialog::showResults(const RestoreResult& result)
{
    // Results are matched to table rows by index, so results[r] belongs to rows_[r]. Only as many
    // rows as there are results get a Result text.
    for (int r = 0; r < static_cast<int>(result.results.size()); ++r) {
        const RowResult outcome = result.results[static_cast<std::size_t>(r)];
        QTableWidgetItem* item = values_->item(r, kResultColumn);
        item->setText(resultText(outcome));
        // Only Verified is colored green. LeftAlone and AlreadyHeld stay uncolored, and every
        // other result is colored as failed.
        if (outcome == RowResult::Verified)
            item->setBackground(kVerified);
        else if (outcome != RowResult::LeftAlone && outcome != RowResult::AlreadyHeld)
            item->setBackground(kFailed);
    }
    // The run's summary replaces anything shown before, such as a refusal.
    summary_->setText(result.text);
}

} // namespace velmar
