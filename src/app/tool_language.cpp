#include "app/tool_language.h"

#include "app/tool_settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace velmar {

namespace {

const QString kDesignTexts = QStringLiteral("default");
const QStringList kTranslated{QStringLiteral("en"), QStringLiteral("de")};

// A translation that is not there (Qt's own, say, without Debian's Qt translations)
// leaves those texts as they are: never a reason to refuse the start.
void install(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void speak(const QString& language)
{
    // A remembered language this version no longer has speaks the design's texts.
    if (!kTranslated.contains(language))
        return;
    install(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(QStringLiteral("velmarconfig_") + language, QStringLiteral(":/translations"));
}

} // namespace

bool SpeakChosenLanguage(const QString& asked, ToolSettings& settings, QString& error)
{
    if (asked.isEmpty()) {
        speak(settings.language());
        return true;
    }
    if (asked != kDesignTexts && !kTranslated.contains(asked)) {
        // Told in the language the user has used so far.
        speak(settings.language());
        error =
            QCoreApplication::translate("velmar::ToolLanguage", "--language %1: expected en, de or default").arg(asked);
        return false;
    }
    settings.setLanguage(asked == kDesignTexts ? QString() : asked);
    speak(asked);
    return true;
}

} // namespace velmar
