#pragma once

#include <QString>

#include <memory>

class QSettings;
class QWidget;

namespace velmar {

// What the tool remembers from one run to the next, in the user's settings file
// (velmarconfig/velmarconfig.conf in the configuration folder, ~/.config unless
// XDG_CONFIG_HOME says otherwise). Every key lives in tool_settings.cpp; a window reads
// and writes its settings through here, and a new one is one more pair of functions.
//
// What the file does not hold, or holds in a form that is no use, reads as the tool
// starts without settings: each window as it always was. A file that cannot be read or
// written costs only the memory, never the run.
class ToolSettings {
public:
    // `Nowhere`: starts as if new, reads nothing and writes nothing (--no-settings).
    // `ReadOnly`: reads the user's file and never writes it (the actions without a window,
    // which a scheduled job runs where nothing may be writable).
    enum class Store { UserFile, ReadOnly, Nowhere };

    explicit ToolSettings(Store store);
    ~ToolSettings();
    ToolSettings(const ToolSettings&) = delete;
    ToolSettings& operator=(const ToolSettings&) = delete;

    // The store of a window that was given none: remembers nothing, lives as long as
    // the program, so a window may outlive whoever built it.
    static ToolSettings& nowhere();

    // Puts `window` (by its objectName) where it was when it was last hidden, with its
    // size, and remembers its place and size each time it is hidden from now on. The
    // settings outlive the window.
    void keepPlaceOf(QWidget& window);

    // The "Times" tick of the message log.
    bool logTimes() const;
    void setLogTimes(bool on);

    // The text of the Traffic window's filter, without control characters.
    QString trafficFilter() const;
    void setTrafficFilter(const QString& filter);

    // The language chosen with --language ("en", "de"); empty for the design's texts.
    QString language() const;
    void setLanguage(const QString& language);

    // The folder of the file last chosen in a file dialog; empty when it is not known
    // or no longer there.
    QString fileFolder() const;
    void rememberFileChosen(const QString& path);

private:
    void savePlaceOf(const QWidget& window);

    std::unique_ptr<QSettings> file_; // none when nothing is to be read or written
    bool writes_ = false;
};

} // namespace velmar
