#pragma once

#include "widgets/file_dialogs.h"

#include <QStringList>

// Answers the file dialogs from a script, in order; an empty answer when none is left,
// as a user who cancels.
class ScriptedFileDialogs final : public velmar::FileDialogs {
public:
    void script(const QStringList& names) { names_.append(names); }
    int asked() const { return asked_; }

    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return next(); }
    QString openFileName(QWidget*, const QString&, const QString&) override { return next(); }

private:
    QString next()
    {
        ++asked_;
        return names_.isEmpty() ? QString() : names_.takeFirst();
    }

    QStringList names_;
    int asked_ = 0;
};
