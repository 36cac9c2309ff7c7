<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Make port number N (1..16) the serial device DEVICE, for example 1=/dev/ttyUSB0 or a simulator&apos;s pseudo-terminal. May be given more than once, each time for another number.</source>
        <translation>Make port number N (1..16) the serial device DEVICE, for example 1=/dev/ttyUSB0 or a simulator&apos;s pseudo-terminal. May be given more than once, each time for another number.</translation>
    </message>
    <message>
        <source>Quit as soon as the window is shown (for timing start-up).</source>
        <translation>Quit as soon as the window is shown (for timing start-up).</translation>
    </message>
    <message>
        <source>Start as if for the first time: use no remembered settings (window places, the log&apos;s Times, the Traffic filter, the last folder, the language) and remember none.</source>
        <translation>Start as if for the first time: use no remembered settings (window places, the log&apos;s Times, the Traffic filter, the last folder, the language) and remember none.</translation>
    </message>
    <message>
        <source>Speak LANGUAGE: en (English), de (German) or default (the design&apos;s texts, a mix of Dutch and English, as without the option). Remembered for the next start, unless --no-settings is given.</source>
        <translation>Speak LANGUAGE: en (English), de (German) or default (the design&apos;s texts, a mix of Dutch and English, as without the option). Remembered for the next start, unless --no-settings is given.</translation>
    </message>
    <message>
        <source>Append every line of the message log, with date and time, to FILE as it happens.</source>
        <translation>Append every line of the message log, with date and time, to FILE as it happens.</translation>
    </message>
    <message>
        <source>Once FILE passes MB megabytes it is renamed to FILE.1 and a new one begins (default 50, at most 1048576).</source>
        <translation>Once FILE passes MB megabytes it is renamed to FILE.1 and a new one begins (default 50, at most 1048576).</translation>
    </message>
    <message>
        <source>Without a window: open port 1, run the status query and write the configuration of the whole system to FILE (- for standard output). With values missing, an existing FILE is kept and the backup goes beside it, to FILE.incomplete.json. Exit status 0 only when every value was read.</source>
        <translation>Without a window: open port 1, run the status query and write the configuration of the whole system to FILE (- for standard output). With values missing, an existing FILE is kept and the backup goes beside it, to FILE.incomplete.json. Exit status 0 only when every value was read.</translation>
    </message>
    <message>
        <source>Without a window: open port 1, run the status query and show how the system differs from the backup FILE (- for standard input); with --yes, write the values that differ back to the modules at the same addresses and read each back. Exit status 0 only when every value was written and verified.</source>
        <translation>Without a window: open port 1, run the status query and show how the system differs from the backup FILE (- for standard input); with --yes, write the values that differ back to the modules at the same addresses and read each back. Exit status 0 only when every value was written and verified.</translation>
    </message>
    <message>
        <source>Let --restore write.</source>
        <translation>Let --restore write.</translation>
    </message>
    <message>
        <source>With --restore: write every value of the file, also those the modules hold already.</source>
        <translation>With --restore: write every value of the file, also those the modules hold already.</translation>
    </message>
    <message>
        <source>Without a window: open port 1, run the status query and print the system and every module found, as aligned text.</source>
        <translation>Without a window: open port 1, run the status query and print the system and every module found, as aligned text.</translation>
    </message>
    <message>
        <source>With --status and --get: print one JSON object instead of text; --get&apos;s holds module, setting, set, value and caption. With --watch: one JSON object per line.</source>
        <translation>With --status and --get: print one JSON object instead of text; --get&apos;s holds module, setting, set, value and caption. With --watch: one JSON object per line.</translation>
    </message>
    <message>
        <source>Without a window: open port 1, run the status query and read the setting SETTING (given after MODULE) with the page&apos;s Get; prints KEY VALUE. MODULE: 3, 3.1 (a KvAx&apos;s secondary part), fz4. SETTING: a backup file&apos;s key (hfi, alarmOnDelay, dcShift, ...), for FzAq modules defaultTiming, timing.N or power.N (device N 0..63).</source>
        <translation>Without a window: open port 1, run the status query and read the setting SETTING (given after MODULE) with the page&apos;s Get; prints KEY VALUE. MODULE: 3, 3.1 (a KvAx&apos;s secondary part), fz4. SETTING: a backup file&apos;s key (hfi, alarmOnDelay, dcShift, ...), for FzAq modules defaultTiming, timing.N or power.N (device N 0..63).</translation>
    </message>
    <message>
        <source>Without a window: open port 1, run the status query and print the configuration report of the FzAq module at address N (0..7, or fzN) as the page&apos;s result box shows it.</source>
        <translation>Without a window: open port 1, run the status query and print the configuration report of the FzAq module at address N (0..7, or fzN) as the page&apos;s result box shows it.</translation>
    </message>
    <message>
        <source>With --get, --set and --report: the permanent settings instead of the active ones.</source>
        <translation>With --get, --set and --report: the permanent settings instead of the active ones.</translation>
    </message>
    <message>
        <source>Compare the backup file A with the backup file B given after it; no port is opened. Prints every value that differs and every module that stands in one file only. Exit status 0 the same, 1 different, 2 a file refused.</source>
        <translation>Compare the backup file A with the backup file B given after it; no port is opened. Prints every value that differs and every module that stands in one file only. Exit status 0 the same, 1 different, 2 a file refused.</translation>
    </message>
    <message>
        <source>With --restore: refuse a file from another system (its licence or interface model differs) instead of only warning; exit status 2, nothing written.</source>
        <translation>With --restore: refuse a file from another system (its licence or interface model differs) instead of only warning; exit status 2, nothing written.</translation>
    </message>
    <message>
        <source>Send every frame without the stop bit, as with &quot;Stop&quot; unticked in the window. Without it every frame carries the stop bit, and the layout stays on hold after the action has ended; any action with --run (--status --run, say), or the window with &quot;Stop&quot; unticked, releases it.</source>
        <translation>Send every frame without the stop bit, as with &quot;Stop&quot; unticked in the window. Without it every frame carries the stop bit, and the layout stays on hold after the action has ended; any action with --run (--status --run, say), or the window with &quot;Stop&quot; unticked, releases it.</translation>
    </message>
    <message>
        <source>Print only results (standard output) and errors (standard error): no progress, no summary of an action that went well.</source>
        <translation>Print only results (standard output) and errors (standard error): no progress, no summary of an action that went well.</translation>
    </message>
    <message>
        <source>With --watch: ask the system&apos;s state every S seconds (default 2).</source>
        <translation>With --watch: ask the system&apos;s state every S seconds (default 2).</translation>
    </message>
    <message>
        <source>With --watch: ask every registered module&apos;s state every S seconds (default 60; 0: never).</source>
        <translation>With --watch: ask every registered module&apos;s state every S seconds (default 60; 0: never).</translation>
    </message>
    <message>
        <source>Configures and diagnoses a Velmar digital model-railway control system over a serial line.
Ports are numbered 1..16; without --port the numbers go to this machine&apos;s serial devices,
USB and ACM adapters first. The actions without a window (--status, --get, --set, --report,
--backup, --restore, --watch) use port 1 and exit with status 0 when done, 1 when the system did not
answer, a value did not verify or the port named with --port 1= would not open, 2 on a usage error, a
refused value or file (also a file that cannot be written or read where it is named, refused before
anything is sent) or no device for port 1, 3 when results could not be written (the backup file after
the read, or standard output). Every frame carries the stop bit unless --run is given, so the layout
stays on hold after the action has ended.</source>
        <translation>Configures and diagnoses a Velmar digital model-railway control system over a serial line.
Ports are numbered 1..16; without --port the numbers go to this machine&apos;s serial devices,
USB and ACM adapters first. The actions without a window (--status, --get, --set, --report,
--backup, --restore, --watch) use port 1 and exit with status 0 when done, 1 when the system did not
answer, a value did not verify or the port named with --port 1= would not open, 2 on a usage error, a
refused value or file (also a file that cannot be written or read where it is named, refused before
anything is sent) or no device for port 1, 3 when results could not be written (the backup file after
the read, or standard output). Every frame carries the stop bit unless --run is given, so the layout
stays on hold after the action has ended.</translation>
    </message>
    <message>
        <source>--log-file-max %1: expected a size in megabytes above 0 and at most %2</source>
        <translation>--log-file-max %1: expected a size in megabytes above 0 and at most %2</translation>
    </message>
    <message>
        <source>give one of %1</source>
        <translation>give one of %1</translation>
    </message>
    <message>
        <source>give only one of %1</source>
        <translation>give only one of %1</translation>
    </message>
    <message>
        <source>--diff compares two files: --diff A.json B.json</source>
        <translation>--diff compares two files: --diff A.json B.json</translation>
    </message>
    <message>
        <source>--get takes a module and a setting: --get 3 hfi</source>
        <translation>--get takes a module and a setting: --get 3 hfi</translation>
    </message>
    <message>
        <source>--set takes a module, a setting and a value: --set 3 hfi 7</source>
        <translation>--set takes a module, a setting and a value: --set 3 hfi 7</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 does not go with %2</source>
        <translation>%1 does not go with %2</translation>
    </message>
    <message>
        <source>--%1 %2: expected seconds %3..%4%5</source>
        <translation>--%1 %2: expected seconds %3..%4%5</translation>
    </message>
    <message>
        <source>, or 0 for never</source>
        <translation>, or 0 for never</translation>
    </message>
    <message>
        <source>With --get and --set: read or change the value in the backup (layout) file FILE instead of the system; no port is opened. --set writes FILE whole or not at all and changes nothing else in it; a value the page cannot set is refused, the file left as it was.</source>
        <translation>With --get and --set: read or change the value in the backup (layout) file FILE instead of the system; no port is opened. --set writes FILE whole or not at all and changes nothing else in it; a value the page cannot set is refused, the file left as it was.</translation>
    </message>
    <message>
        <source>Open the backup (layout) file FILE in the editor beside the window, as &quot;Edit Backup…&quot; does; no port is opened.</source>
        <translation>Open the backup (layout) file FILE in the editor beside the window, as &quot;Edit Backup…&quot; does; no port is opened.</translation>
    </message>
    <message>
        <source>Without a window: open port 1, run the status query, write VALUE to the setting SETTING (MODULE SETTING VALUE, as for --get) with the page&apos;s Set and read it back. VALUE is a decimal number, or a word --get prints beside a value: a button&apos;s caption (--set 3 ocdMode Slow) or a power level (--set fz4 power.5 High). Exit status 0 only when it read back as written; a value the page cannot set is refused.</source>
        <translation>Without a window: open port 1, run the status query, write VALUE to the setting SETTING (MODULE SETTING VALUE, as for --get) with the page&apos;s Set and read it back. VALUE is a decimal number, or a word --get prints beside a value: a button&apos;s caption (--set 3 ocdMode Slow) or a power level (--set fz4 power.5 High). Exit status 0 only when it read back as written; a value the page cannot set is refused.</translation>
    </message>
    <message>
        <source>--log-file -: the record goes to a file; standard output is not one</source>
        <translation>--log-file -: the record goes to a file; standard output is not one</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>standard output could not be written: %1</translation>
    </message>
    <message>
        <source>--all says which values --yes writes; without --yes nothing is written</source>
        <translation>--all says which values --yes writes; without --yes nothing is written</translation>
    </message>
    <message>
        <source>Without a window: open port 1, run the status query, then watch the layout until SIGINT, SIGTERM or SIGHUP (exit status 0): a first line with the whole state, then a line per change, each beginning with the local time (ISO 8601 with its offset), then what changed, from and to. A lost line is told and asked again; port 1 is opened again when the same adapter is back. With --json one JSON object per line.</source>
        <translation>Without a window: open port 1, run the status query, then watch the layout until SIGINT, SIGTERM or SIGHUP (exit status 0): a first line with the whole state, then a line per change, each beginning with the local time (ISO 8601 with its offset), then what changed, from and to. A lost line is told and asked again; port 1 is opened again when the same adapter is back. With --json one JSON object per line.</translation>
    </message>
</context>
<context>
    <name>KeyShortcuts</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Status, classic view (as a Shift+click)</source>
        <translation>Status, classic view (as a Shift+click)</translation>
    </message>
    <message>
        <source>Message log and test panel (as a double-click on CommPort)</source>
        <translation>Message log and test panel (as a double-click on CommPort)</translation>
    </message>
    <message>
        <source>Traffic window</source>
        <translation>Traffic window</translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation>Backup…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restore…</translation>
    </message>
    <message>
        <source>Edit Backup…</source>
        <translation>Edit Backup…</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display was found (DISPLAY and WAYLAND_DISPLAY are not set), so the window cannot open; the command-line actions (--status, --get, --set, --report, --backup, --restore, --diff) work without one</source>
        <translation>no display was found (DISPLAY and WAYLAND_DISPLAY are not set), so the window cannot open; the command-line actions (--status, --get, --set, --report, --backup, --restore, --diff) work without one</translation>
    </message>
</context>
<context>
    <name>velmar::BackupButtons</name>
    <message>
        <source>Backup files (*.json);;All files (*)</source>
        <translation>Backup files (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>%1 values could not be read. Replace %2 with this incomplete backup?
No keeps %2 as it is and writes the backup beside it, to %3.</source>
        <translation>%1 values could not be read. Replace %2 with this incomplete backup?
No keeps %2 as it is and writes the backup beside it, to %3.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Restore: reading the system</source>
        <translation>Restore: reading the system</translation>
    </message>
    <message>
        <source>Edit Backup</source>
        <translation>Edit Backup</translation>
    </message>
    <message>
        <source>The port was opened again after the system was read: what the modules hold now is not known. Nothing will be written from this table; close it and choose &quot;Restore…&quot; to read the system again.</source>
        <translation>The port was opened again after the system was read: what the modules hold now is not known. Nothing will be written from this table; close it and choose &quot;Restore…&quot; to read the system again.</translation>
    </message>
</context>
<context>
    <name>velmar::BackupCommand</name>
    <message>
        <source>%1: %2 values: %3</source>
        <translation>%1: %2 values: %3</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>missing: </source>
        <translation>missing: </translation>
    </message>
</context>
<context>
    <name>velmar::BackupFile</name>
    <message>
        <source>%1 is outside %2..%3</source>
        <translation>%1 is outside %2..%3</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: cannot be written: %2</translation>
    </message>
    <message>
        <source>not %1</source>
        <translation>not %1</translation>
    </message>
    <message>
        <source>holds %1 entries instead of %2</source>
        <translation>holds %1 entries instead of %2</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refused: %1</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>not a whole number</translation>
    </message>
    <message>
        <source>%1 is out of range</source>
        <translation>%1 is out of range</translation>
    </message>
    <message>
        <source>%1 is no kind of track module</source>
        <translation>%1 is no kind of track module</translation>
    </message>
    <message>
        <source>only a KvAx module has a secondary part</source>
        <translation>only a KvAx module has a secondary part</translation>
    </message>
    <message>
        <source>%1 is no such setting</source>
        <translation>%1 is no such setting</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>not an object</translation>
    </message>
    <message>
        <source>the same module as %1</source>
        <translation>the same module as %1</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: cannot be read: %2</translation>
    </message>
    <message>
        <source>not JSON (%1 at byte %2)</source>
        <translation>not JSON (%1 at byte %2)</translation>
    </message>
    <message>
        <source>not a backup: the document is not an object</source>
        <translation>not a backup: the document is not an object</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 is not %2</translation>
    </message>
    <message>
        <source>written in format %1 by a newer tool; this tool reads format %2 and older</source>
        <translation>written in format %1 by a newer tool; this tool reads format %2 and older</translation>
    </message>
    <message>
        <source>%1 is outside %2</source>
        <translation>%1 is outside %2</translation>
    </message>
    <message>
        <source>%1 is not one of %2</source>
        <translation>%1 is not one of %2</translation>
    </message>
</context>
<context>
    <name>velmar::BackupRun</name>
    <message>
        <source>%1 values read, %2 missing.</source>
        <translation>%1 values read, %2 missing.</translation>
    </message>
    <message>
        <source> Not identified by the status query: %1.</source>
        <translation> Not identified by the status query: %1.</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nothing was written.</translation>
    </message>
    <message>
        <source>Backup written to %1.
</source>
        <translation>Backup written to %1.
</translation>
    </message>
    <message>
        <source>. Nothing was read.</source>
        <translation>. Nothing was read.</translation>
    </message>
    <message>
        <source>. Nothing was written.</source>
        <translation>. Nothing was written.</translation>
    </message>
    <message>
        <source>
With values missing, %1 was kept as it was.</source>
        <translation>
With values missing, %1 was kept as it was.</translation>
    </message>
</context>
<context>
    <name>velmar::CommandLineJob</name>
    <message>
        <source>name its device with --port 1=DEVICE, for example --port 1=/dev/ttyUSB0</source>
        <translation>name its device with --port 1=DEVICE, for example --port 1=/dev/ttyUSB0</translation>
    </message>
    <message>
        <source>--port %1: port %2 is given twice (also as --port %3)</source>
        <translation>--port %1: port %2 is given twice (also as --port %3)</translation>
    </message>
    <message>
        <source>--log-file %1: cannot be written: %2</source>
        <translation>--log-file %1: cannot be written: %2</translation>
    </message>
    <message>
        <source>; the action goes on without it</source>
        <translation>; the action goes on without it</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>standard output could not be written: %1</translation>
    </message>
    <message>
        <source>cannot catch SIGINT, SIGTERM and SIGHUP to end the action cleanly</source>
        <translation>cannot catch SIGINT, SIGTERM and SIGHUP to end the action cleanly</translation>
    </message>
</context>
<context>
    <name>velmar::ConsoleFeedback</name>
    <message>
        <source>a write failed</source>
        <translation>a write failed</translation>
    </message>
    <message>
        <source>%1%2 of %3, %4</source>
        <translation>%1%2 of %3, %4</translation>
    </message>
</context>
<context>
    <name>velmar::DecoderTestPanel</name>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Decoder</translation>
    </message>
    <message>
        <source>%1 number must be 0 to %2. Nothing was sent.</source>
        <translation>%1 number must be 0 to %2. Nothing was sent.</translation>
    </message>
    <message>
        <source>Please select com-port</source>
        <translation>Please select com-port</translation>
    </message>
</context>
<context>
    <name>velmar::DesktopTool</name>
    <message>
        <source>%1; the tool goes on without it</source>
        <translation>%1; the tool goes on without it</translation>
    </message>
    <message>
        <source>; the tool goes on without it.</source>
        <translation>; the tool goes on without it.</translation>
    </message>
</context>
<context>
    <name>velmar::DiffCommand</name>
    <message>
        <source>%1 values compared, all the same.</source>
        <translation>%1 values compared, all the same.</translation>
    </message>
    <message>
        <source>%1 of %2 values differ; %3 modules stand in one file only.</source>
        <translation>%1 of %2 values differ; %3 modules stand in one file only.</translation>
    </message>
</context>
<context>
    <name>velmar::EraseConfirmation</name>
    <message>
        <source>Warning! This will permanently erase all settings of all selected </source>
        <translation>Warning! This will permanently erase all settings of all selected </translation>
    </message>
    <message>
        <source>Operation Cancelled</source>
        <translation>Operation Cancelled</translation>
    </message>
</context>
<context>
    <name>velmar::FileAccess</name>
    <message>
        <source>no file name was given</source>
        <translation>no file name was given</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>it is a device, not a regular file</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>it is a FIFO, not a regular file</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>it holds more than %1, more than the tool reads of a file</source>
        <translation>it holds more than %1, more than the tool reads of a file</translation>
    </message>
    <message>
        <source>its folder %1 does not exist</source>
        <translation>its folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>no file can be made in its folder %1 (%2)</source>
        <translation>no file can be made in its folder %1 (%2)</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>it is a link to %1, which does not exist</translation>
    </message>
</context>
<context>
    <name>velmar::FileChangeLock</name>
    <message>
        <source>another program is changing it: process %1 on %2 (%3), as %4 says</source>
        <translation>another program is changing it: process %1 on %2 (%3), as %4 says</translation>
    </message>
    <message>
        <source>its lock %1 cannot be made</source>
        <translation>its lock %1 cannot be made</translation>
    </message>
</context>
<context>
    <name>velmar::FileDialogs</name>
    <message>
        <source>The %1 could not be saved to %2: %3</source>
        <translation>The %1 could not be saved to %2: %3</translation>
    </message>
</context>
<context>
    <name>velmar::FileSettingCommand</name>
    <message>
        <source>%1 holds no module %2; it holds: %3</source>
        <translation>%1 holds no module %2; it holds: %3</translation>
    </message>
    <message>
        <source>%1: %2: missing: %3</source>
        <translation>%1: %2: missing: %3</translation>
    </message>
    <message>
        <source>%1: %2 holds %3 already; the file is left as it was.</source>
        <translation>%1: %2 holds %3 already; the file is left as it was.</translation>
    </message>
    <message>
        <source>%1: %2: %3 could not be set</source>
        <translation>%1: %2: %3 could not be set</translation>
    </message>
    <message>
        <source> The file is as it was.</source>
        <translation> The file is as it was.</translation>
    </message>
    <message>
        <source>%1: %2 = %3 (was %4)</source>
        <translation>%1: %2 = %3 (was %4)</translation>
    </message>
    <message>
        <source>missing: %1</source>
        <translation>missing: %1</translation>
    </message>
    <message>
        <source>%1: not changed: %2.</source>
        <translation>%1: not changed: %2.</translation>
    </message>
    <message>
        <source>%1: not changed: %2. Nothing was written; run it again.</source>
        <translation>%1: not changed: %2. Nothing was written; run it again.</translation>
    </message>
</context>
<context>
    <name>velmar::InterfacePage</name>
    <message>
        <source>Permanent</source>
        <translation>Permanent</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Set channel 1 to 38k4 (standard = 19k2)</source>
        <translation>Set channel 1 to 38k4 (standard = 19k2)</translation>
    </message>
    <message>
        <source>Set channel 0 to 38k4 (standard = 19k2)</source>
        <translation>Set channel 0 to 38k4 (standard = 19k2)</translation>
    </message>
    <message>
        <source>Use Channel 0 Downstream</source>
        <translation>Use Channel 0 Downstream</translation>
    </message>
    <message>
        <source>Set JxAq Native Addressing</source>
        <translation>Set JxAq Native Addressing</translation>
    </message>
    <message>
        <source>Use JxAq Reliable Transmission</source>
        <translation>Use JxAq Reliable Transmission</translation>
    </message>
    <message>
        <source>Enable 64 devices per FzAq</source>
        <translation>Enable 64 devices per FzAq</translation>
    </message>
    <message>
        <source>Fix all DCC locomotive addresses to 3</source>
        <translation>Fix all DCC locomotive addresses to 3</translation>
    </message>
</context>
<context>
    <name>velmar::KvSettingFrame</name>
    <message>
        <source> spinner</source>
        <translation> spinner</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Set %1</translation>
    </message>
    <message>
        <source>Get %1</source>
        <translation>Get %1</translation>
    </message>
    <message>
        <source>HFI-level</source>
        <translation>HFI-level</translation>
    </message>
    <message>
        <source>Alarm-delay</source>
        <translation>Alarm-delay</translation>
    </message>
    <message>
        <source>Switch-delay</source>
        <translation>Switch-delay</translation>
    </message>
    <message>
        <source>DC-Shift</source>
        <translation>DC-Shift</translation>
    </message>
    <message>
        <source>PWM-Mult.</source>
        <translation>PWM-Mult.</translation>
    </message>
    <message>
        <source>OCD-mode</source>
        <translation>OCD-mode</translation>
    </message>
    <message>
        <source>MS-mode</source>
        <translation>MS-mode</translation>
    </message>
    <message>
        <source>Power CTL</source>
        <translation>Power CTL</translation>
    </message>
    <message>
        <source>Loop Current</source>
        <translation>Loop Current</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
</context>
<context>
    <name>velmar::LayoutDocument</name>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: cannot be read: %2</translation>
    </message>
    <message>
        <source>it cannot be read now: %1</source>
        <translation>it cannot be read now: %1</translation>
    </message>
    <message>
        <source>another program changed it since it was opened</source>
        <translation>another program changed it since it was opened</translation>
    </message>
</context>
<context>
    <name>velmar::LayoutFileWindow</name>
    <message>
        <source>Layout file – %1[*]</source>
        <translation>Layout file – %1[*]</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Shown as missing, as the file holds values the page cannot set:
</source>
        <translation>Shown as missing, as the file holds values the page cannot set:
</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>&amp;Write to System…</source>
        <translation>&amp;Write to System…</translation>
    </message>
    <message>
        <source>Show how the system differs from these values, and write the values that differ (needs an open port)</source>
        <translation>Show how the system differs from these values, and write the values that differ (needs an open port)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Copy Settings From…</source>
        <translation>&amp;Copy Settings From…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Layout file</source>
        <translation>Layout file</translation>
    </message>
    <message>
        <source> for %1 modules</source>
        <translation> for %1 modules</translation>
    </message>
    <message>
        <source>Copy Settings From %1</source>
        <translation>Copy Settings From %1</translation>
    </message>
    <message>
        <source>The file holds no other module of the kind of %1.</source>
        <translation>The file holds no other module of the kind of %1.</translation>
    </message>
    <message>
        <source>Copy Settings From</source>
        <translation>Copy Settings From</translation>
    </message>
    <message>
        <source>Copy every value the page sets to the selected modules from:</source>
        <translation>Copy every value the page sets to the selected modules from:</translation>
    </message>
    <message>
        <source>
The file is as it was.</source>
        <translation>
The file is as it was.</translation>
    </message>
    <message>
        <source>%1 is not the file that was opened: %2.
Save over it? No leaves it as it is now; &quot;Save As…&quot; keeps both.</source>
        <translation>%1 is not the file that was opened: %2.
Save over it? No leaves it as it is now; &quot;Save As…&quot; keeps both.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Backup files (*.json);;All files (*)</source>
        <translation>Backup files (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>Save the changes to %1 before closing?</translation>
    </message>
</context>
<context>
    <name>velmar::LayoutSetting</name>
    <message>
        <source>%1, or %2</source>
        <translation>%1, or %2</translation>
    </message>
</context>
<context>
    <name>velmar::LayoutValueDelegate</name>
    <message>
        <source>The page sets %1</source>
        <translation>The page sets %1</translation>
    </message>
    <message>
        <source>%1: %2 is not a value the page can set; it takes %3.
The value is as it was.</source>
        <translation>%1: %2 is not a value the page can set; it takes %3.
The value is as it was.</translation>
    </message>
</context>
<context>
    <name>velmar::LayoutValuesModel</name>
    <message>
        <source>missing</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Missing: %1</translation>
    </message>
    <message>
        <source>Changed; the file holds %1</source>
        <translation>Changed; the file holds %1</translation>
    </message>
    <message>
        <source>The page only reads this value: a restore never writes it</source>
        <translation>The page only reads this value: a restore never writes it</translation>
    </message>
    <message>
        <source>The page sets %1</source>
        <translation>The page sets %1</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>Permanent</translation>
    </message>
</context>
<context>
    <name>velmar::Link</name>
    <message>
        <source>Geen antwoord van Velmar</source>
        <translation>No answer from Velmar</translation>
    </message>
    <message>
        <source>Port %1 is closed: its device %2 went away (adapter unplugged?).</source>
        <translation>Port %1 is closed: its device %2 went away (adapter unplugged?).</translation>
    </message>
</context>
<context>
    <name>velmar::LocalPorts</name>
    <message>
        <source>--port %1: %2 does not exist (yet); the port is listed once it appears</source>
        <translation>--port %1: %2 does not exist (yet); the port is listed once it appears</translation>
    </message>
    <message>
        <source>given with --port</source>
        <translation>given with --port</translation>
    </message>
    <message>
        <source> (ignored)</source>
        <translation> (ignored)</translation>
    </message>
</context>
<context>
    <name>velmar::LogRecord</name>
    <message>
        <source>The log file %1 cannot be opened: %2</source>
        <translation>The log file %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>The log file %1 cannot be written: %2</source>
        <translation>The log file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>cannot be renamed to %1: %2</source>
        <translation>cannot be renamed to %1: %2</translation>
    </message>
    <message>
        <source>Writing the log file %1 failed (%2); the tool goes on without it.</source>
        <translation>Writing the log file %1 failed (%2); the tool goes on without it.</translation>
    </message>
</context>
<context>
    <name>velmar::MainWindow</name>
    <message>
        <source>Save Result</source>
        <translation>Save Result</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>CommPort</source>
        <translation>CommPort</translation>
    </message>
    <message>
        <source>Double-click to show the message log</source>
        <translation>Double-click to show the message log</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>When the adapter of the open port is unplugged and comes back, open it again without asking</source>
        <translation>When the adapter of the open port is unplugged and comes back, open it again without asking</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Reset Fault</source>
        <translation>Reset Fault</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Shift+Click for Classic View</source>
        <translation>Shift+Click for Classic View</translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation>Backup…</translation>
    </message>
    <message>
        <source>Save the configuration of the whole system to a file</source>
        <translation>Save the configuration of the whole system to a file</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restore…</translation>
    </message>
    <message>
        <source>Write the settings of a backup file back to the modules</source>
        <translation>Write the settings of a backup file back to the modules</translation>
    </message>
    <message>
        <source>Choose the port of the interface module</source>
        <translation>Choose the port of the interface module</translation>
    </message>
    <message>
        <source>No usable serial port was found</source>
        <translation>No usable serial port was found</translation>
    </message>
    <message>
        <source>Edit Backup…</source>
        <translation>Edit Backup…</translation>
    </message>
    <message>
        <source>Open a backup file as a layout file: change its values without the system, then write them with &quot;Write to System…&quot;</source>
        <translation>Open a backup file as a layout file: change its values without the system, then write them with &quot;Write to System…&quot;</translation>
    </message>
</context>
<context>
    <name>velmar::MasterSlaveReport</name>
    <message>
        <source> is master</source>
        <translation> is master</translation>
    </message>
    <message>
        <source> is slave</source>
        <translation> is slave</translation>
    </message>
    <message>
        <source> returns error: </source>
        <translation> returns error: </translation>
    </message>
    <message>
        <source> does not return Sync info</source>
        <translation> does not return Sync info</translation>
    </message>
    <message>
        <source> Clock OK</source>
        <translation> Clock OK</translation>
    </message>
    <message>
        <source> No Clock</source>
        <translation> No Clock</translation>
    </message>
    <message>
        <source> Bad Clock</source>
        <translation> Bad Clock</translation>
    </message>
    <message>
        <source> Degraded Clock</source>
        <translation> Degraded Clock</translation>
    </message>
    <message>
        <source> returns status: </source>
        <translation> returns status: </translation>
    </message>
    <message>
        <source>No answer from module </source>
        <translation>No answer from module </translation>
    </message>
    <message>
        <source>Your system has no master!</source>
        <translation>Your system has no master!</translation>
    </message>
    <message>
        <source>Your system has multiple masters!</source>
        <translation>Your system has multiple masters!</translation>
    </message>
    <message>
        <source>Your master/slave settings are OK</source>
        <translation>Your master/slave settings are OK</translation>
    </message>
    <message>
        <source>Do you want to verify Clock quality?</source>
        <translation>Do you want to verify Clock quality?</translation>
    </message>
</context>
<context>
    <name>velmar::MessageLogWindow</name>
    <message>
        <source>Message Log</source>
        <translation>Message Log</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Clear Log</translation>
    </message>
    <message>
        <source>Save Log…</source>
        <translation>Save Log…</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Start every line with the local time it was logged</source>
        <translation>Start every line with the local time it was logged</translation>
    </message>
    <message>
        <source>Traffic…</source>
        <translation>Traffic…</translation>
    </message>
    <message>
        <source>Show every exchange in words, with a filter</source>
        <translation>Show every exchange in words, with a filter</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Save Log</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
</context>
<context>
    <name>velmar::ModuleArgument</name>
    <message>
        <source>expected a track module 0..15, the second half of a KvAx as 0.1..15.1, or an FzAq module fz0..fz7</source>
        <translation>expected a track module 0..15, the second half of a KvAx as 0.1..15.1, or an FzAq module fz0..fz7</translation>
    </message>
    <message>
        <source>module &quot;%1&quot;: %2</source>
        <translation>module &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>velmar::ModuleCommand</name>
    <message>
        <source>Please request Status first to register modules</source>
        <translation>Please request Status first to register modules</translation>
    </message>
</context>
<context>
    <name>velmar::NewerQuery</name>
    <message>
        <source>asking %1 %2</source>
        <translation>asking %1 %2</translation>
    </message>
</context>
<context>
    <name>velmar::OpenPortCheck</name>
    <message>
        <source>Selecteer communicatie poort</source>
        <translation>Select communication port</translation>
    </message>
</context>
<context>
    <name>velmar::PortCatalog</name>
    <message>
        <source>--port %1: expected N=DEVICE, for example --port 1=/dev/ttyUSB0</source>
        <translation>--port %1: expected N=DEVICE, for example --port 1=/dev/ttyUSB0</translation>
    </message>
    <message>
        <source>--port %1: &apos;%2&apos; is not a port number</source>
        <translation>--port %1: &apos;%2&apos; is not a port number</translation>
    </message>
    <message>
        <source>--port %1: port numbers run from %2 to %3</source>
        <translation>--port %1: port numbers run from %2 to %3</translation>
    </message>
</context>
<context>
    <name>velmar::PowerPage</name>
    <message>
        <source> spinner</source>
        <translation> spinner</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>Permanent</translation>
    </message>
    <message>
        <source>Erase All</source>
        <translation>Erase All</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Time (1/60s)</source>
        <translation>Time (1/60s)</translation>
    </message>
    <message>
        <source>Set Device Time</source>
        <translation>Set Device Time</translation>
    </message>
    <message>
        <source>Set Default Time</source>
        <translation>Set Default Time</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>Set Device Pwr</source>
        <translation>Set Device Pwr</translation>
    </message>
    <message>
        <source>Get Configuration</source>
        <translation>Get Configuration</translation>
    </message>
    <message>
        <source>Hide Result</source>
        <translation>Hide Result</translation>
    </message>
    <message>
        <source>Save Result…</source>
        <translation>Save Result…</translation>
    </message>
    <message>
        <source>Save the report as shown to a text file</source>
        <translation>Save the report as shown to a text file</translation>
    </message>
    <message>
        <source>Configuration report</source>
        <translation>Configuration report</translation>
    </message>
    <message>
        <source>FzAq-units</source>
        <translation>FzAq-units</translation>
    </message>
    <message>
        <source>There is no FzAq module to query. Request Status and choose one module in the list.</source>
        <translation>There is no FzAq module to query. Request Status and choose one module in the list.</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>The report could not be saved to %1: %2</translation>
    </message>
</context>
<context>
    <name>velmar::ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 of %3</translation>
    </message>
</context>
<context>
    <name>velmar::QtSerialPort</name>
    <message>
        <source>No serial device is known as port %1.</source>
        <translation>No serial device is known as port %1.</translation>
    </message>
    <message>
        <source>Port %1 (%2) refused the line settings 19200 baud 8N1: %3</source>
        <translation>Port %1 (%2) refused the line settings 19200 baud 8N1: %3</translation>
    </message>
</context>
<context>
    <name>velmar::ReportCommand</name>
    <message>
        <source>--report %1: expected an FzAq module 0..7 (or fz0..fz7)</source>
        <translation>--report %1: expected an FzAq module 0..7 (or fz0..fz7)</translation>
    </message>
    <message>
        <source>--report %1: the status query found no FzAq module at address %2; found: %3</source>
        <translation>--report %1: the status query found no FzAq module at address %2; found: %3</translation>
    </message>
    <message>
        <source>FzAq %1: device rows</source>
        <translation>FzAq %1: device rows</translation>
    </message>
    <message>
        <source>The line was lost: an exchange got no answer; the report stops there.</source>
        <translation>The line was lost: an exchange got no answer; the report stops there.</translation>
    </message>
    <message>
        <source>The report is incomplete: %1 of %2 device rows came, the default timing %3.</source>
        <translation>The report is incomplete: %1 of %2 device rows came, the default timing %3.</translation>
    </message>
</context>
<context>
    <name>velmar::RestoreCommand</name>
    <message>
        <source>standard input: cannot be read: %1</source>
        <translation>standard input: cannot be read: %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>refused, left alone: </source>
        <translation>refused, left alone: </translation>
    </message>
    <message>
        <source>Nothing was written: --strict refuses a file from another system.</source>
        <translation>Nothing was written: --strict refuses a file from another system.</translation>
    </message>
    <message>
        <source>skipped: %1, %2 at its address</source>
        <translation>skipped: %1, %2 at its address</translation>
    </message>
    <message>
        <source>%1 of %2 values differ.</source>
        <translation>%1 of %2 values differ.</translation>
    </message>
    <message>
        <source>Nothing was written; give --yes to write.</source>
        <translation>Nothing was written; give --yes to write.</translation>
    </message>
    <message>
        <source>Nothing was written: --strict refuses a file that holds no licence.</source>
        <translation>Nothing was written: --strict refuses a file that holds no licence.</translation>
    </message>
</context>
<context>
    <name>velmar::RestoreDialog</name>
    <message>
        <source>held already</source>
        <translation>held already</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>not written</translation>
    </message>
    <message>
        <source>written, not verified</source>
        <translation>written, not verified</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>verified</translation>
    </message>
    <message>
        <source>does not match</source>
        <translation>does not match</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Backup file: %1 (made %2)</source>
        <translation>Backup file: %1 (made %2)</translation>
    </message>
    <message>
        <source>Refused and left alone:</source>
        <translation>Refused and left alone:</translation>
    </message>
    <message>
        <source>Modules to restore</source>
        <translation>Modules to restore</translation>
    </message>
    <message>
        <source>Modules (a module missing or of another kind is skipped unless you pick a target for it):</source>
        <translation>Modules (a module missing or of another kind is skipped unless you pick a target for it):</translation>
    </message>
    <message>
        <source>Values in the file and now</source>
        <translation>Values in the file and now</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>In file</source>
        <translation>In file</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Differs</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Values (differences are marked):</source>
        <translation>Values (differences are marked):</translation>
    </message>
    <message>
        <source>Show only the differences</source>
        <translation>Show only the differences</translation>
    </message>
    <message>
        <source>Write:</source>
        <translation>Write:</translation>
    </message>
    <message>
        <source>Also write the values the modules hold already</source>
        <translation>Also write the values the modules hold already</translation>
    </message>
    <message>
        <source>Write the chosen values, then read each back</source>
        <translation>Write the chosen values, then read each back</translation>
    </message>
    <message>
        <source>Module in file</source>
        <translation>Module in file</translation>
    </message>
    <message>
        <source>On the system now</source>
        <translation>On the system now</translation>
    </message>
    <message>
        <source>Write to</source>
        <translation>Write to</translation>
    </message>
    <message>
        <source>Write %1 to</source>
        <translation>Write %1 to</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>Permanent</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>skip</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
</context>
<context>
    <name>velmar::RestorePlan</name>
    <message>
        <source>not present</source>
        <translation>not present</translation>
    </message>
    <message>
        <source>present as %1</source>
        <translation>present as %1</translation>
    </message>
    <message>
        <source>licence %1 in the file, %2 now</source>
        <translation>licence %1 in the file, %2 now</translation>
    </message>
    <message>
        <source>interface model %1 in the file, %2 now</source>
        <translation>interface model %1 in the file, %2 now</translation>
    </message>
    <message>
        <source>This file comes from another system (%1).</source>
        <translation>This file comes from another system (%1).</translation>
    </message>
    <message>
        <source>present</source>
        <translation>present</translation>
    </message>
</context>
<context>
    <name>velmar::RestorePreparation</name>
    <message>
        <source>Nothing was sent.</source>
        <translation>Nothing was sent.</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nothing was written.</translation>
    </message>
</context>
<context>
    <name>velmar::RestoreRun</name>
    <message>
        <source>%1: writing %2 (%3)</source>
        <translation>%1: writing %2 (%3)</translation>
    </message>
    <message>
        <source>%1: reading back (%2)</source>
        <translation>%1: reading back (%2)</translation>
    </message>
    <message>
        <source>Restore stopped: the line was lost.</source>
        <translation>Restore stopped: the line was lost.</translation>
    </message>
    <message>
        <source>Restore cancelled.</source>
        <translation>Restore cancelled.</translation>
    </message>
    <message>
        <source>Restore complete.</source>
        <translation>Restore complete.</translation>
    </message>
    <message>
        <source> not read back as written</source>
        <translation> not read back as written</translation>
    </message>
    <message>
        <source> skipped</source>
        <translation> skipped</translation>
    </message>
    <message>
        <source> refused and left alone</source>
        <translation> refused and left alone</translation>
    </message>
    <message>
        <source>Restore finished: %1.</source>
        <translation>Restore finished: %1.</translation>
    </message>
    <message>
        <source>%1 %2 (%3): wrote %4, read back %5</source>
        <translation>%1 %2 (%3): wrote %4, read back %5</translation>
    </message>
    <message>
        <source>
%1 values written and verified, %2 did not match, %3 written but not verified, %4 not written, %5 left as they were (the module held them already), %6 have no value in the file to write back, %7 not chosen.</source>
        <translation>
%1 values written and verified, %2 did not match, %3 written but not verified, %4 not written, %5 left as they were (the module held them already), %6 have no value in the file to write back, %7 not chosen.</translation>
    </message>
    <message>
        <source>
Does not match: </source>
        <translation>
Does not match: </translation>
    </message>
    <message>
        <source>No port is open. Nothing was written.</source>
        <translation>No port is open. Nothing was written.</translation>
    </message>
</context>
<context>
    <name>velmar::SerialPermission</name>
    <message>
        <source>your user must be in the group &apos;dialout&apos; (join it with sudo usermod -aG dialout $USER, then log out and in again)</source>
        <translation>your user must be in the group &apos;dialout&apos; (join it with sudo usermod -aG dialout $USER, then log out and in again)</translation>
    </message>
    <message>
        <source>To use the serial ports of this computer, %1.</source>
        <translation>To use the serial ports of this computer, %1.</translation>
    </message>
    <message>
        <source>Port %1 does not exist (is the adapter plugged in?).</source>
        <translation>Port %1 does not exist (is the adapter plugged in?).</translation>
    </message>
    <message>
        <source>Port %1 is in use by %2 (process %3).</source>
        <translation>Port %1 is in use by %2 (process %3).</translation>
    </message>
    <message>
        <source>Port %1 is in use by another program.</source>
        <translation>Port %1 is in use by another program.</translation>
    </message>
    <message>
        <source> Right after it is plugged in, ModemManager may hold an ACM adapter for some seconds while it looks for a modem: wait a little and try again; if it keeps happening, tell ModemManager to leave the adapter alone (see the README).</source>
        <translation> Right after it is plugged in, ModemManager may hold an ACM adapter for some seconds while it looks for a modem: wait a little and try again; if it keeps happening, tell ModemManager to leave the adapter alone (see the README).</translation>
    </message>
    <message>
        <source>No permission to use port %1: %2.</source>
        <translation>No permission to use port %1: %2.</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: %2.</source>
        <translation>Port %1 cannot be opened: %2.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>another program</translation>
    </message>
    <message>
        <source>Port %1 is in use by %2 (process %3), though its lock file names %4.</source>
        <translation>Port %1 is in use by %2 (process %3), though its lock file names %4.</translation>
    </message>
    <message>
        <source>Port %1 is locked by the file %2, which names no program running on this computer; if no program uses the port, remove that file.</source>
        <translation>Port %1 is locked by the file %2, which names no program running on this computer; if no program uses the port, remove that file.</translation>
    </message>
    <message>
        <source>No permission to use port %1: it belongs to %2 (group %3), and this user may not read and write it.</source>
        <translation>No permission to use port %1: it belongs to %2 (group %3), and this user may not read and write it.</translation>
    </message>
</context>
<context>
    <name>velmar::SettingCommand</name>
    <message>
        <source>%1 (%2) has no %3 for %4 on the page; it %5: %6</source>
        <translation>%1 (%2) has no %3 for %4 on the page; it %5: %6</translation>
    </message>
    <message>
        <source>the status query found no module %1; found: %2</source>
        <translation>the status query found no module %1; found: %2</translation>
    </message>
    <message>
        <source>no answer within 2 s</source>
        <translation>no answer within 2 s</translation>
    </message>
    <message>
        <source>The line was lost: an exchange got no answer.</source>
        <translation>The line was lost: an exchange got no answer.</translation>
    </message>
    <message>
        <source>%1 has no setting &quot;%2&quot;; an FzAq module has defaultTiming, timing.N and power.N (device N 0..63)</source>
        <translation>%1 has no setting &quot;%2&quot;; an FzAq module has defaultTiming, timing.N and power.N (device N 0..63)</translation>
    </message>
    <message>
        <source>%1 has no setting &quot;%2&quot;; a track module&apos;s settings are %3</source>
        <translation>%1 has no setting &quot;%2&quot;; a track module&apos;s settings are %3</translation>
    </message>
    <message>
        <source> Nothing is known to be written.</source>
        <translation> Nothing is known to be written.</translation>
    </message>
    <message>
        <source>%1: wrote %2; %3 It is not verified.</source>
        <translation>%1: wrote %2; %3 It is not verified.</translation>
    </message>
    <message>
        <source>%1: wrote %2, read back %2: verified.</source>
        <translation>%1: wrote %2, read back %2: verified.</translation>
    </message>
    <message>
        <source>%1: wrote %2, read back %3: not verified.</source>
        <translation>%1: wrote %2, read back %3: not verified.</translation>
    </message>
    <message>
        <source>%1 %2: &quot;%3&quot; is not a value the page can set; it takes %4</source>
        <translation>%1 %2: &quot;%3&quot; is not a value the page can set; it takes %4</translation>
    </message>
</context>
<context>
    <name>velmar::StatusCommand</name>
    <message>
        <source>The interface module did not answer the status query.</source>
        <translation>The interface module did not answer the status query.</translation>
    </message>
</context>
<context>
    <name>velmar::StatusWindow</name>
    <message>
        <source>Remaining Cap</source>
        <translation>Remaining Cap</translation>
    </message>
    <message>
        <source>DIP status  </source>
        <translation>DIP status  </translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Status - primary - Version</source>
        <translation>Status - primary - Version</translation>
    </message>
    <message>
        <source>Status - second - Version</source>
        <translation>Status - second - Version</translation>
    </message>
    <message>
        <source> secondary</source>
        <translation> secondary</translation>
    </message>
    <message>
        <source> Status</source>
        <translation> Status</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>VelmarConfig - Velmar Status</source>
        <translation>VelmarConfig - Velmar Status</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>System Status</translation>
    </message>
    <message>
        <source>Protocol Version</source>
        <translation>Protocol Version</translation>
    </message>
    <message>
        <source>System Version</source>
        <translation>System Version</translation>
    </message>
    <message>
        <source>License code</source>
        <translation>License code</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> Type</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>Fault+Hold</source>
        <translation>Fault+Hold</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Not Found</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>N.A.</source>
        <translation>N.A.</translation>
    </message>
    <message>
        <source> Version</source>
        <translation> Version</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velmar::SystemReader</name>
    <message>
        <source>No port is open.</source>
        <translation>No port is open.</translation>
    </message>
    <message>
        <source>The interface module did not answer the status query.</source>
        <translation>The interface module did not answer the status query.</translation>
    </message>
    <message>
        <source>The line was lost: an exchange got no answer.</source>
        <translation>The line was lost: an exchange got no answer.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelled.</translation>
    </message>
</context>
<context>
    <name>velmar::SystemSession</name>
    <message>
        <source>Fout bij openen COM poort</source>
        <translation>Error opening COM port</translation>
    </message>
    <message>
        <source>Port %1 is back%2. Open it again?</source>
        <translation>Port %1 is back%2. Open it again?</translation>
    </message>
    <message>
        <source>a device that does not say what it is</source>
        <translation>a device that does not say what it is</translation>
    </message>
    <message>
        <source>Port %1 is back%2, but it is another adapter: %3, where it was %4. Open it again?</source>
        <translation>Port %1 is back%2, but it is another adapter: %3, where it was %4. Open it again?</translation>
    </message>
</context>
<context>
    <name>velmar::ToolLanguage</name>
    <message>
        <source>--language %1: expected en, de or default</source>
        <translation>--language %1: expected en, de or default</translation>
    </message>
</context>
<context>
    <name>velmar::TrackPage</name>
    <message>
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>Permanent</translation>
    </message>
    <message>
        <source>Erase All</source>
        <translation>Erase All</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Check MS mode</source>
        <translation>Check MS mode</translation>
    </message>
    <message>
        <source>Get MS mode</source>
        <translation>Get MS mode</translation>
    </message>
    <message>
        <source>Kv-units</source>
        <translation>Kv-units</translation>
    </message>
</context>
<context>
    <name>velmar::TrafficModel</name>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>Reply says</source>
        <translation>Reply says</translation>
    </message>
</context>
<context>
    <name>velmar::TrafficWindow</name>
    <message>
        <source>Traffic</source>
        <translation>Traffic</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Keep the rows whose words or hex contain this text</source>
        <translation>Keep the rows whose words or hex contain this text</translation>
    </message>
    <message>
        <source>Show &amp;keep-alive</source>
        <translation>Show &amp;keep-alive</translation>
    </message>
    <message>
        <source>Also show the empty frames that got an empty reply</source>
        <translation>Also show the empty frames that got an empty reply</translation>
    </message>
    <message>
        <source>Show &amp;watch</source>
        <translation>Show &amp;watch</translation>
    </message>
    <message>
        <source>Also show the questions of the layout watch</source>
        <translation>Also show the questions of the layout watch</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Stop adding new rows; they are still collected and come in when unticked</source>
        <translation>Stop adding new rows; they are still collected and come in when unticked</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Write the rows shown to a CSV file</source>
        <translation>Write the rows shown to a CSV file</translation>
    </message>
    <message>
        <source>Save Traffic</source>
        <translation>Save Traffic</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV files (*.csv);;All files (*)</translation>
    </message>
</context>
<context>
    <name>velmar::UpDown</name>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
</context>
<context>
    <name>velmar::WatchCommand</name>
    <message>
        <source>no module is registered: only the system&apos;s state is watched</source>
        <translation>no module is registered: only the system&apos;s state is watched</translation>
    </message>
</context>
<context>
    <name>velmar::WatchIndicator</name>
    <message>
        <source>Watch</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>While a port is open, ask the system&apos;s state every 2 seconds and every module&apos;s once a minute, and log each change with its time</source>
        <translation>While a port is open, ask the system&apos;s state every 2 seconds and every module&apos;s once a minute, and log each change with its time</translation>
    </message>
    <message>
        <source>Watch: </source>
        <translation>Watch: </translation>
    </message>
    <message>
        <source>Since %1</source>
        <translation>Since %1</translation>
    </message>
    <message>
        <source>Line lost</source>
        <translation>Line lost</translation>
    </message>
</context>
</TS>
