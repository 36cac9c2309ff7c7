#pragma once

namespace velmar {

// Opens /dev/null on each of standard input, output and error that is closed, as some
// job runners leave them. Otherwise the next file the tool opens (the --log-file record,
// a port's lock file) takes the number, and what is meant for the console goes into it.
// Called first thing in main(), before anything opens a file.
void OpenClosedStandardDescriptors();

} // namespace velmar
