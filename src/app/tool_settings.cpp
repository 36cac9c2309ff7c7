#include "app/tool_settings.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

#include <functional>

namespace velmar {

namespace {

// The file: <configuration folder>/velmarconfig/velmarconfig.conf.
const QString kOrganisation = QStringLiteral("velmarconfig");
const QString kApplication = QStringLiteral("velmarconfig");

// The keys. Never renamed once released: a renamed key forgets what users had.
const QString kLogTimesKey = QStringLiteral("messageLog/times");
const QString kTrafficFilterKey = QStringLiteral("traffic/filter");
const QString kFileFolderKey = QStringLiteral("files/folder");
const QString kLanguageKey = QStringLiteral("language");
QString placeKey(const QWidget& window)
{
    return QStringLiteral("places/") + window.objectName();
}

// Remembers the place of the window it watches whenever that window is hidden: closed
// by the user, by Escape, or with the main window.
class PlaceKeeper : public QObject {
public:
    PlaceKeeper(QWidget& window, std::function<void(const QWidget&)> save)
        : QObject(&window), window_(window), save_(std::move(save))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched == &window_)
            save_(window_);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    std::function<void(const QWidget&)> save_;
};

} // namespace

ToolSettings::ToolSettings(Store store)
{
    if (store != Store::Nowhere)
        file_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
    writes_ = store == Store::UserFile;
}

ToolSettings::~ToolSettings() = default;

ToolSettings& ToolSettings::nowhere()
{
    static ToolSettings settings(Store::Nowhere);
    return settings;
}

void ToolSettings::keepPlaceOf(QWidget& window)
{
    if (!file_)
        return;
    // A place that no screen shows any more is moved onto one by Qt itself.
    window.restoreGeometry(file_->value(placeKey(window)).toByteArray());
    if (writes_)
        new PlaceKeeper(window, [this](const QWidget& hidden) { savePlaceOf(hidden); });
}

void ToolSettings::savePlaceOf(const QWidget& window)
{
    file_->setValue(placeKey(window), window.saveGeometry());
}

bool ToolSettings::logTimes() const
{
    // Only what the tool writes counts: a hand-edited "yes" reads as unticked.
    return file_ && file_->value(kLogTimesKey).toString() == QLatin1String("true");
}

void ToolSettings::setLogTimes(bool on)
{
    if (writes_)
        file_->setValue(kLogTimesKey, on);
}

QString ToolSettings::trafficFilter() const
{
    if (!file_)
        return {};
    QString filter = file_->value(kTrafficFilterKey).toString();
    filter.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return filter;
}

void ToolSettings::setTrafficFilter(const QString& filter)
{
    if (writes_)
        file_->setValue(kTrafficFilterKey, filter);
}

QString ToolSettings::language() const
{
    return file_ ? file_->value(kLanguageKey).toString() : QString();
}

void ToolSettings::setLanguage(const QString& language)
{
    if (!writes_)
        return;
    if (language.isEmpty())
        file_->remove(kLanguageKey);
    else
        file_->setValue(kLanguageKey, language);
    // At once: --help and --version end the program without unwinding.
    file_->sync();
}

QString ToolSettings::fileFolder() const
{
    if (!file_)
        return {};
    const QString folder = file_->value(kFileFolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void ToolSettings::rememberFileChosen(const QString& path)
{
    if (writes_ && !path.isEmpty())
        file_->setValue(kFileFolderKey, QFileInfo(path).absolutePath());
}

} // namespace velmar
