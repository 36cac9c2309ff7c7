#pragma once

namespace velmar {

// The program's name and version, as --version, the record of the log and the
// settings' folder use them; the window adds its display name and icon.
void NameTheProgram();

} // namespace velmar
