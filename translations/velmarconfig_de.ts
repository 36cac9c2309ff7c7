<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Make port number N (1..16) the serial device DEVICE, for example 1=/dev/ttyUSB0 or a simulator&apos;s pseudo-terminal. May be given more than once, each time for another number.</source>
        <translation>Macht die Port-Nummer N (1..16) zum seriellen Gerät DEVICE, zum Beispiel 1=/dev/ttyUSB0 oder das Pseudo-Terminal eines Simulators. Darf mehrmals angegeben werden, jedes Mal für eine andere Nummer.</translation>
    </message>
    <message>
        <source>Quit as soon as the window is shown (for timing start-up).</source>
        <translation>Beenden, sobald das Fenster angezeigt wird (um den Start zu messen).</translation>
    </message>
    <message>
        <source>Start as if for the first time: use no remembered settings (window places, the log&apos;s Times, the Traffic filter, the last folder, the language) and remember none.</source>
        <translation>Wie beim ersten Mal starten: keine gemerkten Einstellungen verwenden (Fensterplätze, die Zeiten des Protokolls, den Traffic-Filter, den letzten Ordner, die Sprache) und keine merken.</translation>
    </message>
    <message>
        <source>Speak LANGUAGE: en (English), de (German) or default (the design&apos;s texts, a mix of Dutch and English, as without the option). Remembered for the next start, unless --no-settings is given.</source>
        <translation>Sprache LANGUAGE sprechen: en (Englisch), de (Deutsch) oder default (die Texte des Entwurfs, eine Mischung aus Niederländisch und Englisch, wie ohne die Option). Wird für den nächsten Start gemerkt, außer mit --no-settings.</translation>
    </message>
    <message>
        <source>Append every line of the message log, with date and time, to FILE as it happens.</source>
        <translation>Jede Zeile des Meldungsprotokolls mit Datum und Uhrzeit sofort an FILE anhängen.</translation>
    </message>
    <message>
        <source>Once FILE passes MB megabytes it is renamed to FILE.1 and a new one begins (default 50, at most 1048576).</source>
        <translation>Sobald FILE MB Megabyte überschreitet, wird sie in FILE.1 umbenannt und eine neue begonnen (Vorgabe 50, höchstens 1048576).</translation>
    </message>
    <message>
        <source>Without a window: open port 1, run the status query and write the configuration of the whole system to FILE (- for standard output). With values missing, an existing FILE is kept and the backup goes beside it, to FILE.incomplete.json. Exit status 0 only when every value was read.</source>
        <translation>Ohne Fenster: Port 1 öffnen, die Statusabfrage ausführen und die Konfiguration des ganzen Systems nach FILE schreiben (- für die Standardausgabe). Fehlen Werte, bleibt eine vorhandene FILE erhalten und die Sicherung kommt daneben, nach FILE.incomplete.json. Exit-Status 0 nur, wenn jeder Wert gelesen wurde.</translation>
    </message>
    <message>
        <source>Without a window: open port 1, run the status query and show how the system differs from the backup FILE (- for standard input); with --yes, write the values that differ back to the modules at the same addresses and read each back. Exit status 0 only when every value was written and verified.</source>
        <translation>Ohne Fenster: Port 1 öffnen, die Statusabfrage ausführen und zeigen, wie das System von der Sicherung FILE abweicht (- für die Standardeingabe); mit --yes die abweichenden Werte zurück in die Module an denselben Adressen schreiben und jeden zurücklesen. Exit-Status 0 nur, wenn jeder Wert geschrieben und bestätigt wurde.</translation>
    </message>
    <message>
        <source>Let --restore write.</source>
        <translation>--restore schreiben lassen.</translation>
    </message>
    <message>
        <source>With --restore: write every value of the file, also those the modules hold already.</source>
        <translation>Mit --restore: jeden Wert der Datei schreiben, auch die, die die Module schon haben.</translation>
    </message>
    <message>
        <source>Without a window: open port 1, run the status query and print the system and every module found, as aligned text.</source>
        <translation>Ohne Fenster: Port 1 öffnen, die Statusabfrage ausführen und das System und jedes gefundene Modul als ausgerichteten Text ausgeben.</translation>
    </message>
    <message>
        <source>With --status and --get: print one JSON object instead of text; --get&apos;s holds module, setting, set, value and caption. With --watch: one JSON object per line.</source>
        <translation>Mit --status und --get: ein JSON-Objekt statt Text ausgeben; das von --get enthält module, setting, set, value und caption. Mit --watch: ein JSON-Objekt pro Zeile.</translation>
    </message>
    <message>
        <source>Without a window: open port 1, run the status query and read the setting SETTING (given after MODULE) with the page&apos;s Get; prints KEY VALUE. MODULE: 3, 3.1 (a KvAx&apos;s secondary part), fz4. SETTING: a backup file&apos;s key (hfi, alarmOnDelay, dcShift, ...), for FzAq modules defaultTiming, timing.N or power.N (device N 0..63).</source>
        <translation>Ohne Fenster: Port 1 öffnen, die Statusabfrage ausführen und die Einstellung SETTING (nach MODULE angegeben) mit dem Get der Seite lesen; gibt KEY VALUE aus. MODULE: 3, 3.1 (der zweite Teil eines KvAx), fz4. SETTING: ein Schlüssel der Sicherungsdatei (hfi, alarmOnDelay, dcShift, ...), für FzAq-Module defaultTiming, timing.N oder power.N (Gerät N 0..63).</translation>
    </message>
    <message>
        <source>Without a window: open port 1, run the status query and print the configuration report of the FzAq module at address N (0..7, or fzN) as the page&apos;s result box shows it.</source>
        <translation>Ohne Fenster: Port 1 öffnen, die Statusabfrage ausführen und den Konfigurationsbericht des FzAq-Moduls an Adresse N (0..7 oder fzN) so ausgeben, wie ihn das Ergebnisfeld der Seite zeigt.</translation>
    </message>
    <message>
        <source>With --get, --set and --report: the permanent settings instead of the active ones.</source>
        <translation>Mit --get, --set und --report: die dauerhaften statt der aktiven Einstellungen.</translation>
    </message>
    <message>
        <source>Compare the backup file A with the backup file B given after it; no port is opened. Prints every value that differs and every module that stands in one file only. Exit status 0 the same, 1 different, 2 a file refused.</source>
        <translation>Die Sicherungsdatei A mit der danach angegebenen Sicherungsdatei B vergleichen; kein Port wird geöffnet. Gibt jeden abweichenden Wert aus und jedes Modul, das nur in einer Datei steht. Exit-Status 0 gleich, 1 verschieden, 2 eine Datei abgelehnt.</translation>
    </message>
    <message>
        <source>With --restore: refuse a file from another system (its licence or interface model differs) instead of only warning; exit status 2, nothing written.</source>
        <translation>Mit --restore: eine Datei eines anderen Systems (Lizenz oder Interface-Modell weichen ab) ablehnen statt nur zu warnen; Exit-Status 2, nichts geschrieben.</translation>
    </message>
    <message>
        <source>Send every frame without the stop bit, as with &quot;Stop&quot; unticked in the window. Without it every frame carries the stop bit, and the layout stays on hold after the action has ended; any action with --run (--status --run, say), or the window with &quot;Stop&quot; unticked, releases it.</source>
        <translation>Jeden Rahmen ohne das Stop-Bit senden, wie mit nicht angehaktem &quot;Stop&quot; im Fenster. Ohne die Option trägt jeder Rahmen das Stop-Bit, und die Anlage bleibt nach der Aktion angehalten; jede Aktion mit --run (etwa --status --run) oder das Fenster mit nicht angehaktem &quot;Stop&quot; gibt sie frei.</translation>
    </message>
    <message>
        <source>Print only results (standard output) and errors (standard error): no progress, no summary of an action that went well.</source>
        <translation>Nur Ergebnisse (Standardausgabe) und Fehler (Standardfehlerausgabe) ausgeben: kein Fortschritt, keine Zusammenfassung einer gelungenen Aktion.</translation>
    </message>
    <message>
        <source>With --watch: ask the system&apos;s state every S seconds (default 2).</source>
        <translation>Mit --watch: den Zustand des Systems alle S Sekunden abfragen (Vorgabe 2).</translation>
    </message>
    <message>
        <source>With --watch: ask every registered module&apos;s state every S seconds (default 60; 0: never).</source>
        <translation>Mit --watch: den Zustand jedes registrierten Moduls alle S Sekunden abfragen (Vorgabe 60; 0: nie).</translation>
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
        <translation>Konfiguriert und diagnostiziert ein digitales Velmar-Modellbahnsteuersystem über eine serielle Leitung.
Die Ports sind 1..16 nummeriert; ohne --port gehen die Nummern an die seriellen Geräte dieses Rechners,
USB- und ACM-Adapter zuerst. Die Aktionen ohne Fenster (--status, --get, --set, --report,
--backup, --restore, --watch) verwenden Port 1 und enden mit Status 0, wenn erledigt, 1, wenn das System nicht
antwortete, ein Wert sich nicht bestätigte oder der mit --port 1= genannte Port sich nicht öffnen ließ, 2 bei einem
Bedienfehler, einem abgelehnten Wert oder einer abgelehnten Datei (auch einer Datei, die dort, wo sie genannt ist,
nicht geschrieben oder gelesen werden kann, abgelehnt bevor etwas gesendet wird) oder ohne Gerät für Port 1, 3, wenn
Ergebnisse nicht geschrieben werden konnten (die Sicherungsdatei nach dem Lesen oder die Standardausgabe). Jeder
Rahmen trägt das Stop-Bit, außer mit --run, so bleibt die Anlage nach der Aktion angehalten.</translation>
    </message>
    <message>
        <source>--log-file-max %1: expected a size in megabytes above 0 and at most %2</source>
        <translation>--log-file-max %1: erwartet wird eine Größe in Megabyte über 0 und höchstens %2</translation>
    </message>
    <message>
        <source>give one of %1</source>
        <translation>eines von %1 angeben</translation>
    </message>
    <message>
        <source>give only one of %1</source>
        <translation>nur eines von %1 angeben</translation>
    </message>
    <message>
        <source>--diff compares two files: --diff A.json B.json</source>
        <translation>--diff vergleicht zwei Dateien: --diff A.json B.json</translation>
    </message>
    <message>
        <source>--get takes a module and a setting: --get 3 hfi</source>
        <translation>--get nimmt ein Modul und eine Einstellung: --get 3 hfi</translation>
    </message>
    <message>
        <source>--set takes a module, a setting and a value: --set 3 hfi 7</source>
        <translation>--set nimmt ein Modul, eine Einstellung und einen Wert: --set 3 hfi 7</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 does not go with %2</source>
        <translation>%1 passt nicht zu %2</translation>
    </message>
    <message>
        <source>--%1 %2: expected seconds %3..%4%5</source>
        <translation>--%1 %2: erwartet werden Sekunden %3..%4%5</translation>
    </message>
    <message>
        <source>, or 0 for never</source>
        <translation>, oder 0 für nie</translation>
    </message>
    <message>
        <source>With --get and --set: read or change the value in the backup (layout) file FILE instead of the system; no port is opened. --set writes FILE whole or not at all and changes nothing else in it; a value the page cannot set is refused, the file left as it was.</source>
        <translation>Mit --get und --set: den Wert in der Sicherungsdatei (Anlagendatei) FILE statt im System lesen oder ändern; kein Port wird geöffnet. --set schreibt FILE ganz oder gar nicht und ändert sonst nichts darin; ein Wert, den die Seite nicht setzen kann, wird abgelehnt und die Datei bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Open the backup (layout) file FILE in the editor beside the window, as &quot;Edit Backup…&quot; does; no port is opened.</source>
        <translation>Die Sicherungsdatei (Anlagendatei) FILE im Editor neben dem Fenster öffnen, wie &quot;Bearbeiten…&quot; es tut; kein Port wird geöffnet.</translation>
    </message>
    <message>
        <source>Without a window: open port 1, run the status query, write VALUE to the setting SETTING (MODULE SETTING VALUE, as for --get) with the page&apos;s Set and read it back. VALUE is a decimal number, or a word --get prints beside a value: a button&apos;s caption (--set 3 ocdMode Slow) or a power level (--set fz4 power.5 High). Exit status 0 only when it read back as written; a value the page cannot set is refused.</source>
        <translation>Ohne Fenster: Port 1 öffnen, die Statusabfrage ausführen, VALUE in die Einstellung SETTING schreiben (MODULE SETTING VALUE, wie bei --get), mit dem Set der Seite, und zurücklesen. VALUE ist eine Dezimalzahl oder ein Wort, das --get neben einem Wert ausgibt: die Beschriftung eines Knopfes (--set 3 ocdMode Slow) oder eine Leistungsstufe (--set fz4 power.5 High). Exit-Status 0 nur, wenn der Wert wie geschrieben zurückgelesen wurde; ein Wert, den die Seite nicht setzen kann, wird abgelehnt.</translation>
    </message>
    <message>
        <source>--log-file -: the record goes to a file; standard output is not one</source>
        <translation>--log-file -: das Protokoll geht in eine Datei; die Standardausgabe ist keine</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>die Standardausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>--all says which values --yes writes; without --yes nothing is written</source>
        <translation>--all sagt, welche Werte --yes schreibt; ohne --yes wird nichts geschrieben</translation>
    </message>
    <message>
        <source>Without a window: open port 1, run the status query, then watch the layout until SIGINT, SIGTERM or SIGHUP (exit status 0): a first line with the whole state, then a line per change, each beginning with the local time (ISO 8601 with its offset), then what changed, from and to. A lost line is told and asked again; port 1 is opened again when the same adapter is back. With --json one JSON object per line.</source>
        <translation>Ohne Fenster: Port 1 öffnen, die Statusabfrage ausführen und dann die Anlage bis SIGINT, SIGTERM oder SIGHUP beobachten (Exit-Status 0): eine erste Zeile mit dem ganzen Zustand, dann eine Zeile je Änderung, jede beginnend mit der Ortszeit (ISO 8601 mit Zeitversatz), dann was sich änderte, von und nach. Eine verlorene Leitung wird gemeldet und erneut gefragt; Port 1 wird wieder geöffnet, wenn derselbe Adapter zurück ist. Mit --json ein JSON-Objekt pro Zeile.</translation>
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
        <translation>Status, klassische Ansicht (wie Umschalt+Klick)</translation>
    </message>
    <message>
        <source>Message log and test panel (as a double-click on CommPort)</source>
        <translation>Meldungsprotokoll und Testfeld (wie ein Doppelklick auf CommPort)</translation>
    </message>
    <message>
        <source>Traffic window</source>
        <translation>Traffic-Fenster</translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation>Sichern…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Edit Backup…</source>
        <translation>Sicherung bearbeiten…</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display was found (DISPLAY and WAYLAND_DISPLAY are not set), so the window cannot open; the command-line actions (--status, --get, --set, --report, --backup, --restore, --diff) work without one</source>
        <translation>keine Anzeige gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt), daher kann sich das Fenster nicht öffnen; die Befehlszeilen-Aktionen (--status, --get, --set, --report, --backup, --restore, --diff) funktionieren ohne</translation>
    </message>
</context>
<context>
    <name>velmar::BackupButtons</name>
    <message>
        <source>Backup files (*.json);;All files (*)</source>
        <translation>Sicherungsdateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>%1 values could not be read. Replace %2 with this incomplete backup?
No keeps %2 as it is and writes the backup beside it, to %3.</source>
        <translation>%1 Werte konnten nicht gelesen werden. %2 durch diese unvollständige Sicherung ersetzen?
Nein lässt %2 wie sie ist und schreibt die Sicherung daneben, nach %3.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore: reading the system</source>
        <translation>Wiederherstellen: das System wird gelesen</translation>
    </message>
    <message>
        <source>Edit Backup</source>
        <translation>Sicherung bearbeiten</translation>
    </message>
    <message>
        <source>The port was opened again after the system was read: what the modules hold now is not known. Nothing will be written from this table; close it and choose &quot;Restore…&quot; to read the system again.</source>
        <translation>Der Port wurde nach dem Lesen des Systems erneut geöffnet: was die Module jetzt haben, ist nicht bekannt. Aus dieser Tabelle wird nichts geschrieben; schließen Sie sie und wählen Sie &quot;Laden…&quot;, um das System erneut zu lesen.</translation>
    </message>
</context>
<context>
    <name>velmar::BackupCommand</name>
    <message>
        <source>%1: %2 values: %3</source>
        <translation>%1: %2 Werte: %3</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>missing: </source>
        <translation>fehlt: </translation>
    </message>
</context>
<context>
    <name>velmar::BackupFile</name>
    <message>
        <source>%1 is outside %2..%3</source>
        <translation>%1 liegt außerhalb von %2..%3</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>not %1</source>
        <translation>kein %1</translation>
    </message>
    <message>
        <source>holds %1 entries instead of %2</source>
        <translation>enthält %1 Einträge statt %2</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is out of range</source>
        <translation>%1 liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>%1 is no kind of track module</source>
        <translation>%1 ist keine Art von Gleismodul</translation>
    </message>
    <message>
        <source>only a KvAx module has a secondary part</source>
        <translation>nur ein KvAx-Modul hat einen zweiten Teil</translation>
    </message>
    <message>
        <source>%1 is no such setting</source>
        <translation>%1 ist keine solche Einstellung</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>kein Objekt</translation>
    </message>
    <message>
        <source>the same module as %1</source>
        <translation>dasselbe Modul wie %1</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>not JSON (%1 at byte %2)</source>
        <translation>kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>not a backup: the document is not an object</source>
        <translation>keine Sicherung: das Dokument ist kein Objekt</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 ist nicht %2</translation>
    </message>
    <message>
        <source>written in format %1 by a newer tool; this tool reads format %2 and older</source>
        <translation>im Format %1 von einem neueren Werkzeug geschrieben; dieses Werkzeug liest Format %2 und älter</translation>
    </message>
    <message>
        <source>%1 is outside %2</source>
        <translation>%1 liegt außerhalb von %2</translation>
    </message>
    <message>
        <source>%1 is not one of %2</source>
        <translation>%1 ist keiner der Werte %2</translation>
    </message>
</context>
<context>
    <name>velmar::BackupRun</name>
    <message>
        <source>%1 values read, %2 missing.</source>
        <translation>%1 Werte gelesen, %2 fehlen.</translation>
    </message>
    <message>
        <source> Not identified by the status query: %1.</source>
        <translation> Von der Statusabfrage nicht erkannt: %1.</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Backup written to %1.
</source>
        <translation>Sicherung nach %1 geschrieben.
</translation>
    </message>
    <message>
        <source>. Nothing was read.</source>
        <translation>. Nichts wurde gelesen.</translation>
    </message>
    <message>
        <source>. Nothing was written.</source>
        <translation>. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>
With values missing, %1 was kept as it was.</source>
        <translation>
Da Werte fehlen, blieb %1 wie sie war.</translation>
    </message>
</context>
<context>
    <name>velmar::CommandLineJob</name>
    <message>
        <source>name its device with --port 1=DEVICE, for example --port 1=/dev/ttyUSB0</source>
        <translation>nennen Sie sein Gerät mit --port 1=DEVICE, zum Beispiel --port 1=/dev/ttyUSB0</translation>
    </message>
    <message>
        <source>--port %1: port %2 is given twice (also as --port %3)</source>
        <translation>--port %1: Port %2 ist zweimal angegeben (auch als --port %3)</translation>
    </message>
    <message>
        <source>--log-file %1: cannot be written: %2</source>
        <translation>--log-file %1: kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>; the action goes on without it</source>
        <translation>; die Aktion läuft ohne sie weiter</translation>
    </message>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>die Standardausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot catch SIGINT, SIGTERM and SIGHUP to end the action cleanly</source>
        <translation>SIGINT, SIGTERM und SIGHUP können nicht abgefangen werden, um die Aktion sauber zu beenden</translation>
    </message>
</context>
<context>
    <name>velmar::ConsoleFeedback</name>
    <message>
        <source>a write failed</source>
        <translation>ein Schreibvorgang schlug fehl</translation>
    </message>
    <message>
        <source>%1%2 of %3, %4</source>
        <translation>%1%2 von %3, %4</translation>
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
        <translation>Die Nummer für %1 muss zwischen 0 und %2 liegen. Nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>Please select com-port</source>
        <translation>Bitte einen COM-Port wählen</translation>
    </message>
</context>
<context>
    <name>velmar::DesktopTool</name>
    <message>
        <source>%1; the tool goes on without it</source>
        <translation>%1; das Werkzeug läuft ohne sie weiter</translation>
    </message>
    <message>
        <source>; the tool goes on without it.</source>
        <translation>; das Werkzeug läuft ohne sie weiter.</translation>
    </message>
</context>
<context>
    <name>velmar::DiffCommand</name>
    <message>
        <source>%1 values compared, all the same.</source>
        <translation>%1 Werte verglichen, alle gleich.</translation>
    </message>
    <message>
        <source>%1 of %2 values differ; %3 modules stand in one file only.</source>
        <translation>%1 von %2 Werten weichen ab; %3 Module stehen nur in einer Datei.</translation>
    </message>
</context>
<context>
    <name>velmar::EraseConfirmation</name>
    <message>
        <source>Warning! This will permanently erase all settings of all selected </source>
        <translation>Achtung! Dies löscht dauerhaft alle Einstellungen aller ausgewählten </translation>
    </message>
    <message>
        <source>Operation Cancelled</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
</context>
<context>
    <name>velmar::FileAccess</name>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es ist ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>es ist ein FIFO, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>it holds more than %1, more than the tool reads of a file</source>
        <translation>sie enthält mehr als %1, mehr als das Werkzeug von einer Datei liest</translation>
    </message>
    <message>
        <source>its folder %1 does not exist</source>
        <translation>ihr Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>no file can be made in its folder %1 (%2)</source>
        <translation>in ihrem Ordner %1 kann keine Datei angelegt werden (%2)</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>es ist ein Verweis auf %1, das nicht existiert</translation>
    </message>
</context>
<context>
    <name>velmar::FileChangeLock</name>
    <message>
        <source>another program is changing it: process %1 on %2 (%3), as %4 says</source>
        <translation>ein anderes Programm ändert sie: Prozess %1 auf %2 (%3), wie %4 sagt</translation>
    </message>
    <message>
        <source>its lock %1 cannot be made</source>
        <translation>ihre Sperre %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>velmar::FileDialogs</name>
    <message>
        <source>The %1 could not be saved to %2: %3</source>
        <translation>%1 konnte nicht nach %2 gespeichert werden: %3</translation>
    </message>
</context>
<context>
    <name>velmar::FileSettingCommand</name>
    <message>
        <source>%1 holds no module %2; it holds: %3</source>
        <translation>%1 enthält kein Modul %2; enthalten sind: %3</translation>
    </message>
    <message>
        <source>%1: %2: missing: %3</source>
        <translation>%1: %2: fehlt: %3</translation>
    </message>
    <message>
        <source>%1: %2 holds %3 already; the file is left as it was.</source>
        <translation>%1: %2 hat schon %3; die Datei bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>%1: %2: %3 could not be set</source>
        <translation>%1: %2: %3 konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source> The file is as it was.</source>
        <translation> Die Datei ist, wie sie war.</translation>
    </message>
    <message>
        <source>%1: %2 = %3 (was %4)</source>
        <translation>%1: %2 = %3 (vorher %4)</translation>
    </message>
    <message>
        <source>missing: %1</source>
        <translation>fehlt: %1</translation>
    </message>
    <message>
        <source>%1: not changed: %2.</source>
        <translation>%1: nicht geändert: %2.</translation>
    </message>
    <message>
        <source>%1: not changed: %2. Nothing was written; run it again.</source>
        <translation>%1: nicht geändert: %2. Nichts wurde geschrieben; bitte noch einmal ausführen.</translation>
    </message>
</context>
<context>
    <name>velmar::InterfacePage</name>
    <message>
        <source>Permanent</source>
        <translation>Dauerhaft</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Set channel 1 to 38k4 (standard = 19k2)</source>
        <translation>Kanal 1 auf 38k4 stellen (Standard = 19k2)</translation>
    </message>
    <message>
        <source>Set channel 0 to 38k4 (standard = 19k2)</source>
        <translation>Kanal 0 auf 38k4 stellen (Standard = 19k2)</translation>
    </message>
    <message>
        <source>Use Channel 0 Downstream</source>
        <translation>Kanal 0 abwärts verwenden</translation>
    </message>
    <message>
        <source>Set JxAq Native Addressing</source>
        <translation>JxAq-Direktadressierung einstellen</translation>
    </message>
    <message>
        <source>Use JxAq Reliable Transmission</source>
        <translation>JxAq-gesicherte Übertragung verwenden</translation>
    </message>
    <message>
        <source>Enable 64 devices per FzAq</source>
        <translation>64 Geräte je FzAq erlauben</translation>
    </message>
    <message>
        <source>Fix all DCC locomotive addresses to 3</source>
        <translation>Alle DCC-Lokadressen auf 3 festlegen</translation>
    </message>
</context>
<context>
    <name>velmar::KvSettingFrame</name>
    <message>
        <source> spinner</source>
        <translation> Drehfeld</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>%1 setzen</translation>
    </message>
    <message>
        <source>Get %1</source>
        <translation>%1 lesen</translation>
    </message>
    <message>
        <source>HFI-level</source>
        <translation>HFI-Stufe</translation>
    </message>
    <message>
        <source>Alarm-delay</source>
        <translation>Alarmverz.</translation>
    </message>
    <message>
        <source>Switch-delay</source>
        <translation>Schaltverz.</translation>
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
        <translation>OCD-Modus</translation>
    </message>
    <message>
        <source>MS-mode</source>
        <translation>MS-Modus</translation>
    </message>
    <message>
        <source>Power CTL</source>
        <translation>Leistungsst.</translation>
    </message>
    <message>
        <source>Loop Current</source>
        <translation>Schl.-Strom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
</context>
<context>
    <name>velmar::LayoutDocument</name>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it cannot be read now: %1</source>
        <translation>sie kann jetzt nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>another program changed it since it was opened</source>
        <translation>ein anderes Programm hat sie seit dem Öffnen geändert</translation>
    </message>
</context>
<context>
    <name>velmar::LayoutFileWindow</name>
    <message>
        <source>Layout file – %1[*]</source>
        <translation>Anlagendatei – %1[*]</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Shown as missing, as the file holds values the page cannot set:
</source>
        <translation>Als fehlend gezeigt, da die Datei Werte enthält, die die Seite nicht setzen kann:
</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Write to System…</source>
        <translation>&amp;Ins System schreiben…</translation>
    </message>
    <message>
        <source>Show how the system differs from these values, and write the values that differ (needs an open port)</source>
        <translation>Zeigen, wie das System von diesen Werten abweicht, und die abweichenden Werte schreiben (braucht einen offenen Port)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Copy Settings From…</source>
        <translation>Einstellungen &amp;kopieren von…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Layout file</source>
        <translation>Anlagendatei</translation>
    </message>
    <message>
        <source> for %1 modules</source>
        <translation> für %1 Module</translation>
    </message>
    <message>
        <source>Copy Settings From %1</source>
        <translation>Einstellungen kopieren von %1</translation>
    </message>
    <message>
        <source>The file holds no other module of the kind of %1.</source>
        <translation>Die Datei enthält kein anderes Modul der Art von %1.</translation>
    </message>
    <message>
        <source>Copy Settings From</source>
        <translation>Einstellungen kopieren von</translation>
    </message>
    <message>
        <source>Copy every value the page sets to the selected modules from:</source>
        <translation>Jeden Wert, den die Seite setzt, in die gewählten Module kopieren von:</translation>
    </message>
    <message>
        <source>
The file is as it was.</source>
        <translation>
Die Datei ist, wie sie war.</translation>
    </message>
    <message>
        <source>%1 is not the file that was opened: %2.
Save over it? No leaves it as it is now; &quot;Save As…&quot; keeps both.</source>
        <translation>%1 ist nicht die Datei, die geöffnet wurde: %2.
Darüber speichern? Nein lässt sie, wie sie jetzt ist; &quot;Speichern unter…&quot; behält beide.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Backup files (*.json);;All files (*)</source>
        <translation>Sicherungsdateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>Die Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
</context>
<context>
    <name>velmar::LayoutSetting</name>
    <message>
        <source>%1, or %2</source>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>velmar::LayoutValueDelegate</name>
    <message>
        <source>The page sets %1</source>
        <translation>Die Seite setzt %1</translation>
    </message>
    <message>
        <source>%1: %2 is not a value the page can set; it takes %3.
The value is as it was.</source>
        <translation>%1: %2 ist kein Wert, den die Seite setzen kann; sie nimmt %3.
Der Wert ist, wie er war.</translation>
    </message>
</context>
<context>
    <name>velmar::LayoutValuesModel</name>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Fehlt: %1</translation>
    </message>
    <message>
        <source>Changed; the file holds %1</source>
        <translation>Geändert; die Datei enthält %1</translation>
    </message>
    <message>
        <source>The page only reads this value: a restore never writes it</source>
        <translation>Die Seite liest diesen Wert nur: eine Wiederherstellung schreibt ihn nie</translation>
    </message>
    <message>
        <source>The page sets %1</source>
        <translation>Die Seite setzt %1</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>Dauerhaft</translation>
    </message>
</context>
<context>
    <name>velmar::Link</name>
    <message>
        <source>Geen antwoord van Velmar</source>
        <translation>Keine Antwort von Velmar</translation>
    </message>
    <message>
        <source>Port %1 is closed: its device %2 went away (adapter unplugged?).</source>
        <translation>Port %1 ist geschlossen: sein Gerät %2 ist verschwunden (Adapter abgezogen?).</translation>
    </message>
</context>
<context>
    <name>velmar::LocalPorts</name>
    <message>
        <source>--port %1: %2 does not exist (yet); the port is listed once it appears</source>
        <translation>--port %1: %2 existiert (noch) nicht; der Port wird aufgeführt, sobald es erscheint</translation>
    </message>
    <message>
        <source>given with --port</source>
        <translation>mit --port angegeben</translation>
    </message>
    <message>
        <source> (ignored)</source>
        <translation> (ignoriert)</translation>
    </message>
</context>
<context>
    <name>velmar::LogRecord</name>
    <message>
        <source>The log file %1 cannot be opened: %2</source>
        <translation>Die Protokolldatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The log file %1 cannot be written: %2</source>
        <translation>Die Protokolldatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot be renamed to %1: %2</source>
        <translation>kann nicht in %1 umbenannt werden: %2</translation>
    </message>
    <message>
        <source>Writing the log file %1 failed (%2); the tool goes on without it.</source>
        <translation>Das Schreiben der Protokolldatei %1 schlug fehl (%2); das Werkzeug läuft ohne sie weiter.</translation>
    </message>
</context>
<context>
    <name>velmar::MainWindow</name>
    <message>
        <source>Save Result</source>
        <translation>Ergebnis speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>CommPort</source>
        <translation>CommPort</translation>
    </message>
    <message>
        <source>Double-click to show the message log</source>
        <translation>Doppelklick zeigt das Meldungsprotokoll</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>When the adapter of the open port is unplugged and comes back, open it again without asking</source>
        <translation>Wenn der Adapter des offenen Ports abgezogen wird und zurückkommt, ihn ohne Rückfrage wieder öffnen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Reset Fault</source>
        <translation>Quittieren</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Shift+Click for Classic View</source>
        <translation>Umschalt+Klick für die klassische Ansicht</translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation>Sichern…</translation>
    </message>
    <message>
        <source>Save the configuration of the whole system to a file</source>
        <translation>Die Konfiguration des ganzen Systems in einer Datei sichern</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Write the settings of a backup file back to the modules</source>
        <translation>Die Einstellungen einer Sicherungsdatei zurück in die Module schreiben</translation>
    </message>
    <message>
        <source>Choose the port of the interface module</source>
        <translation>Den Port des Interface-Moduls wählen</translation>
    </message>
    <message>
        <source>No usable serial port was found</source>
        <translation>Kein nutzbarer serieller Port gefunden</translation>
    </message>
    <message>
        <source>Edit Backup…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Open a backup file as a layout file: change its values without the system, then write them with &quot;Write to System…&quot;</source>
        <translation>Eine Sicherungsdatei als Anlagendatei öffnen: ihre Werte ohne das System ändern, dann mit &quot;Ins System schreiben…&quot; schreiben</translation>
    </message>
</context>
<context>
    <name>velmar::MasterSlaveReport</name>
    <message>
        <source> is master</source>
        <translation> ist Master</translation>
    </message>
    <message>
        <source> is slave</source>
        <translation> ist Slave</translation>
    </message>
    <message>
        <source> returns error: </source>
        <translation> meldet Fehler: </translation>
    </message>
    <message>
        <source> does not return Sync info</source>
        <translation> liefert keine Sync-Information</translation>
    </message>
    <message>
        <source> Clock OK</source>
        <translation> Takt OK</translation>
    </message>
    <message>
        <source> No Clock</source>
        <translation> Kein Takt</translation>
    </message>
    <message>
        <source> Bad Clock</source>
        <translation> Schlechter Takt</translation>
    </message>
    <message>
        <source> Degraded Clock</source>
        <translation> Verminderter Takt</translation>
    </message>
    <message>
        <source> returns status: </source>
        <translation> meldet Status: </translation>
    </message>
    <message>
        <source>No answer from module </source>
        <translation>Keine Antwort von Modul </translation>
    </message>
    <message>
        <source>Your system has no master!</source>
        <translation>Ihr System hat keinen Master!</translation>
    </message>
    <message>
        <source>Your system has multiple masters!</source>
        <translation>Ihr System hat mehrere Master!</translation>
    </message>
    <message>
        <source>Your master/slave settings are OK</source>
        <translation>Ihre Master/Slave-Einstellungen sind in Ordnung</translation>
    </message>
    <message>
        <source>Do you want to verify Clock quality?</source>
        <translation>Möchten Sie die Taktqualität prüfen?</translation>
    </message>
</context>
<context>
    <name>velmar::MessageLogWindow</name>
    <message>
        <source>Message Log</source>
        <translation>Meldungsprotokoll</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Save Log…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Zeiten</translation>
    </message>
    <message>
        <source>Start every line with the local time it was logged</source>
        <translation>Jede Zeile mit der Ortszeit beginnen, zu der sie protokolliert wurde</translation>
    </message>
    <message>
        <source>Traffic…</source>
        <translation>Traffic…</translation>
    </message>
    <message>
        <source>Show every exchange in words, with a filter</source>
        <translation>Jeden Austausch in Worten zeigen, mit einem Filter</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>velmar::ModuleArgument</name>
    <message>
        <source>expected a track module 0..15, the second half of a KvAx as 0.1..15.1, or an FzAq module fz0..fz7</source>
        <translation>erwartet wird ein Gleismodul 0..15, die zweite Hälfte eines KvAx als 0.1..15.1 oder ein FzAq-Modul fz0..fz7</translation>
    </message>
    <message>
        <source>module &quot;%1&quot;: %2</source>
        <translation>Modul &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>velmar::ModuleCommand</name>
    <message>
        <source>Please request Status first to register modules</source>
        <translation>Bitte zuerst den Status abfragen, um die Module zu registrieren</translation>
    </message>
</context>
<context>
    <name>velmar::NewerQuery</name>
    <message>
        <source>asking %1 %2</source>
        <translation>frage %1 %2</translation>
    </message>
</context>
<context>
    <name>velmar::OpenPortCheck</name>
    <message>
        <source>Selecteer communicatie poort</source>
        <translation>Kommunikationsport wählen</translation>
    </message>
</context>
<context>
    <name>velmar::PortCatalog</name>
    <message>
        <source>--port %1: expected N=DEVICE, for example --port 1=/dev/ttyUSB0</source>
        <translation>--port %1: erwartet wird N=DEVICE, zum Beispiel --port 1=/dev/ttyUSB0</translation>
    </message>
    <message>
        <source>--port %1: &apos;%2&apos; is not a port number</source>
        <translation>--port %1: &apos;%2&apos; ist keine Port-Nummer</translation>
    </message>
    <message>
        <source>--port %1: port numbers run from %2 to %3</source>
        <translation>--port %1: Port-Nummern gehen von %2 bis %3</translation>
    </message>
</context>
<context>
    <name>velmar::PowerPage</name>
    <message>
        <source> spinner</source>
        <translation> Drehfeld</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>Dauerhaft</translation>
    </message>
    <message>
        <source>Erase All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Time (1/60s)</source>
        <translation>Zeit (1/60 s)</translation>
    </message>
    <message>
        <source>Set Device Time</source>
        <translation>Gerätezeit setzen</translation>
    </message>
    <message>
        <source>Set Default Time</source>
        <translation>Std.-Zeit setzen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Tief</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegr.</translation>
    </message>
    <message>
        <source>Set Device Pwr</source>
        <translation>Leistung setzen</translation>
    </message>
    <message>
        <source>Get Configuration</source>
        <translation>Konfig. lesen</translation>
    </message>
    <message>
        <source>Hide Result</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Save Result…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Save the report as shown to a text file</source>
        <translation>Den Bericht, wie gezeigt, in einer Textdatei speichern</translation>
    </message>
    <message>
        <source>Configuration report</source>
        <translation>Konfigurationsbericht</translation>
    </message>
    <message>
        <source>FzAq-units</source>
        <translation>FzAq-Einheiten</translation>
    </message>
    <message>
        <source>There is no FzAq module to query. Request Status and choose one module in the list.</source>
        <translation>Es gibt kein FzAq-Modul zum Abfragen. Fragen Sie den Status ab und wählen Sie ein Modul in der Liste.</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>Der Bericht konnte nicht nach %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>velmar::ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 von %3</translation>
    </message>
</context>
<context>
    <name>velmar::QtSerialPort</name>
    <message>
        <source>No serial device is known as port %1.</source>
        <translation>Kein serielles Gerät ist als Port %1 bekannt.</translation>
    </message>
    <message>
        <source>Port %1 (%2) refused the line settings 19200 baud 8N1: %3</source>
        <translation>Port %1 (%2) lehnte die Leitungseinstellungen 19200 Baud 8N1 ab: %3</translation>
    </message>
</context>
<context>
    <name>velmar::ReportCommand</name>
    <message>
        <source>--report %1: expected an FzAq module 0..7 (or fz0..fz7)</source>
        <translation>--report %1: erwartet wird ein FzAq-Modul 0..7 (oder fz0..fz7)</translation>
    </message>
    <message>
        <source>--report %1: the status query found no FzAq module at address %2; found: %3</source>
        <translation>--report %1: die Statusabfrage fand kein FzAq-Modul an Adresse %2; gefunden: %3</translation>
    </message>
    <message>
        <source>FzAq %1: device rows</source>
        <translation>FzAq %1: Gerätezeilen</translation>
    </message>
    <message>
        <source>The line was lost: an exchange got no answer; the report stops there.</source>
        <translation>Die Leitung ging verloren: ein Austausch bekam keine Antwort; der Bericht endet dort.</translation>
    </message>
    <message>
        <source>The report is incomplete: %1 of %2 device rows came, the default timing %3.</source>
        <translation>Der Bericht ist unvollständig: %1 von %2 Gerätezeilen kamen, die Standardzeit %3.</translation>
    </message>
</context>
<context>
    <name>velmar::RestoreCommand</name>
    <message>
        <source>standard input: cannot be read: %1</source>
        <translation>Standardeingabe: kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>refused, left alone: </source>
        <translation>abgelehnt, unverändert gelassen: </translation>
    </message>
    <message>
        <source>Nothing was written: --strict refuses a file from another system.</source>
        <translation>Nichts wurde geschrieben: --strict lehnt eine Datei eines anderen Systems ab.</translation>
    </message>
    <message>
        <source>skipped: %1, %2 at its address</source>
        <translation>übersprungen: %1, %2 an seiner Adresse</translation>
    </message>
    <message>
        <source>%1 of %2 values differ.</source>
        <translation>%1 von %2 Werten weichen ab.</translation>
    </message>
    <message>
        <source>Nothing was written; give --yes to write.</source>
        <translation>Nichts wurde geschrieben; mit --yes wird geschrieben.</translation>
    </message>
    <message>
        <source>Nothing was written: --strict refuses a file that holds no licence.</source>
        <translation>Nichts wurde geschrieben: --strict lehnt eine Datei ohne Lizenz ab.</translation>
    </message>
</context>
<context>
    <name>velmar::RestoreDialog</name>
    <message>
        <source>held already</source>
        <translation>schon vorhanden</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>nicht geschrieben</translation>
    </message>
    <message>
        <source>written, not verified</source>
        <translation>geschrieben, nicht bestätigt</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>bestätigt</translation>
    </message>
    <message>
        <source>does not match</source>
        <translation>stimmt nicht überein</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Backup file: %1 (made %2)</source>
        <translation>Sicherungsdatei: %1 (erstellt %2)</translation>
    </message>
    <message>
        <source>Refused and left alone:</source>
        <translation>Abgelehnt und unverändert gelassen:</translation>
    </message>
    <message>
        <source>Modules to restore</source>
        <translation>Wiederherzustellende Module</translation>
    </message>
    <message>
        <source>Modules (a module missing or of another kind is skipped unless you pick a target for it):</source>
        <translation>Module (ein fehlendes Modul oder eines anderer Art wird übersprungen, außer Sie wählen ein Ziel dafür):</translation>
    </message>
    <message>
        <source>Values in the file and now</source>
        <translation>Werte in der Datei und jetzt</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>In file</source>
        <translation>In der Datei</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Weicht ab</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Values (differences are marked):</source>
        <translation>Werte (Abweichungen sind markiert):</translation>
    </message>
    <message>
        <source>Show only the differences</source>
        <translation>Nur die Abweichungen zeigen</translation>
    </message>
    <message>
        <source>Write:</source>
        <translation>Schreiben:</translation>
    </message>
    <message>
        <source>Also write the values the modules hold already</source>
        <translation>Auch die Werte schreiben, die die Module schon haben</translation>
    </message>
    <message>
        <source>Write the chosen values, then read each back</source>
        <translation>Die gewählten Werte schreiben, dann jeden zurücklesen</translation>
    </message>
    <message>
        <source>Module in file</source>
        <translation>Modul in der Datei</translation>
    </message>
    <message>
        <source>On the system now</source>
        <translation>Jetzt im System</translation>
    </message>
    <message>
        <source>Write to</source>
        <translation>Schreiben nach</translation>
    </message>
    <message>
        <source>Write %1 to</source>
        <translation>%1 schreiben nach</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>Dauerhaft</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>überspringen</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
</context>
<context>
    <name>velmar::RestorePlan</name>
    <message>
        <source>not present</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>present as %1</source>
        <translation>vorhanden als %1</translation>
    </message>
    <message>
        <source>licence %1 in the file, %2 now</source>
        <translation>Lizenz %1 in der Datei, %2 jetzt</translation>
    </message>
    <message>
        <source>interface model %1 in the file, %2 now</source>
        <translation>Interface-Modell %1 in der Datei, %2 jetzt</translation>
    </message>
    <message>
        <source>This file comes from another system (%1).</source>
        <translation>Diese Datei stammt von einem anderen System (%1).</translation>
    </message>
    <message>
        <source>present</source>
        <translation>vorhanden</translation>
    </message>
</context>
<context>
    <name>velmar::RestorePreparation</name>
    <message>
        <source>Nothing was sent.</source>
        <translation>Nichts wurde gesendet.</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nichts wurde geschrieben.</translation>
    </message>
</context>
<context>
    <name>velmar::RestoreRun</name>
    <message>
        <source>%1: writing %2 (%3)</source>
        <translation>%1: schreibe %2 (%3)</translation>
    </message>
    <message>
        <source>%1: reading back (%2)</source>
        <translation>%1: lese zurück (%2)</translation>
    </message>
    <message>
        <source>Restore stopped: the line was lost.</source>
        <translation>Wiederherstellung angehalten: die Leitung ging verloren.</translation>
    </message>
    <message>
        <source>Restore cancelled.</source>
        <translation>Wiederherstellung abgebrochen.</translation>
    </message>
    <message>
        <source>Restore complete.</source>
        <translation>Wiederherstellung abgeschlossen.</translation>
    </message>
    <message>
        <source> not read back as written</source>
        <translation> nicht wie geschrieben zurückgelesen</translation>
    </message>
    <message>
        <source> skipped</source>
        <translation> übersprungen</translation>
    </message>
    <message>
        <source> refused and left alone</source>
        <translation> abgelehnt und unverändert gelassen</translation>
    </message>
    <message>
        <source>Restore finished: %1.</source>
        <translation>Wiederherstellung beendet: %1.</translation>
    </message>
    <message>
        <source>%1 %2 (%3): wrote %4, read back %5</source>
        <translation>%1 %2 (%3): %4 geschrieben, %5 zurückgelesen</translation>
    </message>
    <message>
        <source>
%1 values written and verified, %2 did not match, %3 written but not verified, %4 not written, %5 left as they were (the module held them already), %6 have no value in the file to write back, %7 not chosen.</source>
        <translation>
%1 Werte geschrieben und bestätigt, %2 stimmten nicht überein, %3 geschrieben, aber nicht bestätigt, %4 nicht geschrieben, %5 blieben wie sie waren (das Modul hatte sie schon), %6 haben in der Datei keinen Wert zum Zurückschreiben, %7 nicht gewählt.</translation>
    </message>
    <message>
        <source>
Does not match: </source>
        <translation>
Stimmt nicht überein: </translation>
    </message>
    <message>
        <source>No port is open. Nothing was written.</source>
        <translation>Kein Port ist offen. Nichts wurde geschrieben.</translation>
    </message>
</context>
<context>
    <name>velmar::SerialPermission</name>
    <message>
        <source>your user must be in the group &apos;dialout&apos; (join it with sudo usermod -aG dialout $USER, then log out and in again)</source>
        <translation>Ihr Benutzer muss in der Gruppe &apos;dialout&apos; sein (beitreten mit sudo usermod -aG dialout $USER, dann ab- und wieder anmelden)</translation>
    </message>
    <message>
        <source>To use the serial ports of this computer, %1.</source>
        <translation>Um die seriellen Ports dieses Rechners zu verwenden, %1.</translation>
    </message>
    <message>
        <source>Port %1 does not exist (is the adapter plugged in?).</source>
        <translation>Port %1 existiert nicht (ist der Adapter eingesteckt?).</translation>
    </message>
    <message>
        <source>Port %1 is in use by %2 (process %3).</source>
        <translation>Port %1 wird von %2 verwendet (Prozess %3).</translation>
    </message>
    <message>
        <source>Port %1 is in use by another program.</source>
        <translation>Port %1 wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source> Right after it is plugged in, ModemManager may hold an ACM adapter for some seconds while it looks for a modem: wait a little and try again; if it keeps happening, tell ModemManager to leave the adapter alone (see the README).</source>
        <translation> Direkt nach dem Einstecken kann ModemManager einen ACM-Adapter einige Sekunden lang belegen, während er nach einem Modem sucht: warten Sie kurz und versuchen Sie es erneut; geschieht es immer wieder, weisen Sie ModemManager an, den Adapter in Ruhe zu lassen (siehe README).</translation>
    </message>
    <message>
        <source>No permission to use port %1: %2.</source>
        <translation>Keine Berechtigung, Port %1 zu verwenden: %2.</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: %2.</source>
        <translation>Port %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>einem anderen Programm</translation>
    </message>
    <message>
        <source>Port %1 is in use by %2 (process %3), though its lock file names %4.</source>
        <translation>Port %1 wird von %2 verwendet (Prozess %3), obwohl seine Sperrdatei %4 nennt.</translation>
    </message>
    <message>
        <source>Port %1 is locked by the file %2, which names no program running on this computer; if no program uses the port, remove that file.</source>
        <translation>Port %1 ist durch die Datei %2 gesperrt, die kein auf diesem Computer laufendes Programm nennt; wenn kein Programm den Port verwendet, entfernen Sie diese Datei.</translation>
    </message>
    <message>
        <source>No permission to use port %1: it belongs to %2 (group %3), and this user may not read and write it.</source>
        <translation>Keine Berechtigung, Port %1 zu verwenden: er gehört %2 (Gruppe %3), und dieser Benutzer darf ihn nicht lesen und schreiben.</translation>
    </message>
</context>
<context>
    <name>velmar::SettingCommand</name>
    <message>
        <source>%1 (%2) has no %3 for %4 on the page; it %5: %6</source>
        <translation>%1 (%2) hat auf der Seite kein %3 für %4; es %5: %6</translation>
    </message>
    <message>
        <source>the status query found no module %1; found: %2</source>
        <translation>die Statusabfrage fand kein Modul %1; gefunden: %2</translation>
    </message>
    <message>
        <source>no answer within 2 s</source>
        <translation>keine Antwort innerhalb von 2 s</translation>
    </message>
    <message>
        <source>The line was lost: an exchange got no answer.</source>
        <translation>Die Leitung ging verloren: ein Austausch bekam keine Antwort.</translation>
    </message>
    <message>
        <source>%1 has no setting &quot;%2&quot;; an FzAq module has defaultTiming, timing.N and power.N (device N 0..63)</source>
        <translation>%1 hat keine Einstellung &quot;%2&quot;; ein FzAq-Modul hat defaultTiming, timing.N und power.N (Gerät N 0..63)</translation>
    </message>
    <message>
        <source>%1 has no setting &quot;%2&quot;; a track module&apos;s settings are %3</source>
        <translation>%1 hat keine Einstellung &quot;%2&quot;; die Einstellungen eines Gleismoduls sind %3</translation>
    </message>
    <message>
        <source> Nothing is known to be written.</source>
        <translation> Es ist nicht bekannt, dass etwas geschrieben wurde.</translation>
    </message>
    <message>
        <source>%1: wrote %2; %3 It is not verified.</source>
        <translation>%1: %2 geschrieben; %3 Es ist nicht bestätigt.</translation>
    </message>
    <message>
        <source>%1: wrote %2, read back %2: verified.</source>
        <translation>%1: %2 geschrieben, %2 zurückgelesen: bestätigt.</translation>
    </message>
    <message>
        <source>%1: wrote %2, read back %3: not verified.</source>
        <translation>%1: %2 geschrieben, %3 zurückgelesen: nicht bestätigt.</translation>
    </message>
    <message>
        <source>%1 %2: &quot;%3&quot; is not a value the page can set; it takes %4</source>
        <translation>%1 %2: „%3“ ist kein Wert, den die Seite setzen kann; sie nimmt %4</translation>
    </message>
</context>
<context>
    <name>velmar::StatusCommand</name>
    <message>
        <source>The interface module did not answer the status query.</source>
        <translation>Das Interface-Modul hat auf die Statusabfrage nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>velmar::StatusWindow</name>
    <message>
        <source>Remaining Cap</source>
        <translation>Restkapazität</translation>
    </message>
    <message>
        <source>DIP status  </source>
        <translation>DIP-Status  </translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Status - primary - Version</source>
        <translation>Status - 1. Teil - Version</translation>
    </message>
    <message>
        <source>Status - second - Version</source>
        <translation>Status - 2. Teil - Version</translation>
    </message>
    <message>
        <source> secondary</source>
        <translation> zweiter Teil</translation>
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
        <translation>VelmarConfig - Velmar-Status</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>Systemstatus</translation>
    </message>
    <message>
        <source>Protocol Version</source>
        <translation>Protokollversion</translation>
    </message>
    <message>
        <source>System Version</source>
        <translation>Systemversion</translation>
    </message>
    <message>
        <source>License code</source>
        <translation>Lizenzcode</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> Typ</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halt</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Störung</translation>
    </message>
    <message>
        <source>Fault+Hold</source>
        <translation>Störung+Halt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbek.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>N.A.</source>
        <translation>k. A.</translation>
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
        <translation>Kein Port ist offen.</translation>
    </message>
    <message>
        <source>The interface module did not answer the status query.</source>
        <translation>Das Interface-Modul hat auf die Statusabfrage nicht geantwortet.</translation>
    </message>
    <message>
        <source>The line was lost: an exchange got no answer.</source>
        <translation>Die Leitung ging verloren: ein Austausch bekam keine Antwort.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
</context>
<context>
    <name>velmar::SystemSession</name>
    <message>
        <source>Fout bij openen COM poort</source>
        <translation>Fehler beim Öffnen des COM-Ports</translation>
    </message>
    <message>
        <source>Port %1 is back%2. Open it again?</source>
        <translation>Port %1 ist zurück%2. Wieder öffnen?</translation>
    </message>
    <message>
        <source>a device that does not say what it is</source>
        <translation>ein Gerät, das nicht sagt, was es ist</translation>
    </message>
    <message>
        <source>Port %1 is back%2, but it is another adapter: %3, where it was %4. Open it again?</source>
        <translation>Port %1 ist zurück%2, aber es ist ein anderer Adapter: %3 statt %4. Wieder öffnen?</translation>
    </message>
</context>
<context>
    <name>velmar::ToolLanguage</name>
    <message>
        <source>--language %1: expected en, de or default</source>
        <translation>--language %1: erwartet wird en, de oder default</translation>
    </message>
</context>
<context>
    <name>velmar::TrackPage</name>
    <message>
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>Dauerhaft</translation>
    </message>
    <message>
        <source>Erase All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Check MS mode</source>
        <translation>MS-Modus prüfen</translation>
    </message>
    <message>
        <source>Get MS mode</source>
        <translation>MS-Modus lesen</translation>
    </message>
    <message>
        <source>Kv-units</source>
        <translation>Kv-Einheiten</translation>
    </message>
</context>
<context>
    <name>velmar::TrafficModel</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Anfrage</translation>
    </message>
    <message>
        <source>Reply says</source>
        <translation>Antwort sagt</translation>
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
        <translation>Die Zeilen behalten, deren Worte oder Hex diesen Text enthalten</translation>
    </message>
    <message>
        <source>Show &amp;keep-alive</source>
        <translation>&amp;Keep-alive zeigen</translation>
    </message>
    <message>
        <source>Also show the empty frames that got an empty reply</source>
        <translation>Auch die leeren Rahmen zeigen, die eine leere Antwort bekamen</translation>
    </message>
    <message>
        <source>Show &amp;watch</source>
        <translation>Über&amp;wachung zeigen</translation>
    </message>
    <message>
        <source>Also show the questions of the layout watch</source>
        <translation>Auch die Fragen der Anlagenüberwachung zeigen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Stop adding new rows; they are still collected and come in when unticked</source>
        <translation>Keine neuen Zeilen hinzufügen; sie werden weiter gesammelt und kommen beim Abhaken hinzu</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <source>Write the rows shown to a CSV file</source>
        <translation>Die gezeigten Zeilen in eine CSV-Datei schreiben</translation>
    </message>
    <message>
        <source>Save Traffic</source>
        <translation>Traffic speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>velmar::UpDown</name>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
</context>
<context>
    <name>velmar::WatchCommand</name>
    <message>
        <source>no module is registered: only the system&apos;s state is watched</source>
        <translation>kein Modul ist registriert: nur der Zustand des Systems wird überwacht</translation>
    </message>
</context>
<context>
    <name>velmar::WatchIndicator</name>
    <message>
        <source>Watch</source>
        <translation>Überwachen</translation>
    </message>
    <message>
        <source>While a port is open, ask the system&apos;s state every 2 seconds and every module&apos;s once a minute, and log each change with its time</source>
        <translation>Solange ein Port offen ist, den Zustand des Systems alle 2 Sekunden und den jedes Moduls einmal pro Minute abfragen und jede Änderung mit ihrer Zeit protokollieren</translation>
    </message>
    <message>
        <source>Watch: </source>
        <translation>Überwachen: </translation>
    </message>
    <message>
        <source>Since %1</source>
        <translation>Seit %1</translation>
    </message>
    <message>
        <source>Line lost</source>
        <translation>Leitung verloren</translation>
    </message>
</context>
</TS>
