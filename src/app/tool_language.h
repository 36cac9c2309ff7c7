#pragma once

#include <QString>

namespace velmar {

class ToolSettings;

// The languages the tool speaks: the design's own texts (a mix of Dutch and English,
// "default"), or every text in English ("en") or German ("de"). Only the user's choice
// counts, never the environment's LANG: the design's texts stay the default.
//
// Chooses the language of this run: `asked` (the value of --language, empty when it was
// not given), else what `settings` remember. A choice given is remembered for the next
// start where `settings` are written (the window's). Loads the tool's translations and Qt's own (file dialogs, the buttons of message
// boxes); needs the application object. False with `error` set for a language the tool
// does not know, which is neither used nor remembered.
bool SpeakChosenLanguage(const QString& asked, ToolSettings& settings, QString& error);

} // namespace velmar
