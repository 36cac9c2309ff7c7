#pragma once

#include "widgets/file_dialogs.h"

#include <QStringList>

// Answers the file dialogs from a script, in order; an empty answer when none is left,
// as a user who cancels. Keeps what each choice was called and where it started.
class ScriptedFileDialogs final : public velmar::FileDialogs {
public:
    void script(const QStringList& names) { names_.append(names); }
    int asked() const { return captions_.size(); }
    const QStringList& captions() const { return captions_; }
    // The suggested path of a save, the folder of an open.
    const QStringList& starts() const { return starts_; }

    QString saveFileName(QWidget*, const QString& caption, const QString& suggested, const QString&) override
    {
        return next(caption, suggested);
    }
    QString openFileName(QWidget*, const QString& caption, const QString& folder, const QString&) override
    {
        return next(caption, folder);
    }

private:
    QString next(const QString& caption, const QString& start)
    {
        captions_ << caption;
        starts_ << start;
        return names_.isEmpty() ? QString() : names_.takeFirst();
    }

    QStringList names_;
    QStringList captions_;
    QStringList starts_;
};
