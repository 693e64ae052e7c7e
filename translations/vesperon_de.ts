<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BatchJobs</name>
    <message>
        <source>Cannot write the standard output: %1</source>
        <translation>Die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the output was cut off</source>
        <translation>die Ausgabe wurde abgeschnitten</translation>
    </message>
    <message>
        <source>There are no song files to import there.</source>
        <translation>Dort gibt es keine Lieddateien zum Importieren.</translation>
    </message>
    <message>
        <source>There is no item with ID %1.</source>
        <translation>Es gibt keinen Eintrag mit der ID %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>There is no schedule with ID %1.</source>
        <translation>Es gibt keinen Ablaufplan mit der ID %1.</translation>
    </message>
    <message>
        <source>There is no VPD with ID %1.</source>
        <translation>Es gibt keine VPD mit der ID %1.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vesperon</source>
        <translation>Über Vesperon</translation>
    </message>
    <message>
        <source>Vesperon Version %1</source>
        <translation>Vesperon Version %1</translation>
    </message>
</context>
<context>
    <name>CConfigurationDlg</name>
    <message>
        <source>Kensington mode</source>
        <translation>Kensington-Modus</translation>
    </message>
    <message>
        <source>Tablet mode</source>
        <translation>Tablet-Modus</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Maximum Font Size</source>
        <translation>Größte Schriftgröße</translation>
    </message>
    <message>
        <source>Normal Font Size</source>
        <translation>Normale Schriftgröße</translation>
    </message>
    <message>
        <source>Screen colours</source>
        <translation>Bildschirmfarben</translation>
    </message>
    <message>
        <source>Foreground Colour 1</source>
        <translation>Vordergrundfarbe 1</translation>
    </message>
    <message>
        <source>Foreground Colour 2</source>
        <translation>Vordergrundfarbe 2</translation>
    </message>
    <message>
        <source>Foreground Colour 3</source>
        <translation>Vordergrundfarbe 3</translation>
    </message>
    <message>
        <source>Foreground Colour 4</source>
        <translation>Vordergrundfarbe 4</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Screen chord Colour</source>
        <translation>Akkordfarbe am Bildschirm</translation>
    </message>
    <message>
        <source>Screen barline Colour</source>
        <translation>Taktstrichfarbe am Bildschirm</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Default VPD</source>
        <translation>Vorgegebene VPD</translation>
    </message>
    <message>
        <source>Title Screen default type</source>
        <translation>Vorgegebener Typ für Titelfolien</translation>
    </message>
    <message>
        <source>Song Screen default type</source>
        <translation>Vorgegebener Typ für Liedfolien</translation>
    </message>
    <message>
        <source>Liturgy Screen default type</source>
        <translation>Vorgegebener Typ für Liturgiefolien</translation>
    </message>
    <message>
        <source>Chords Screen default type</source>
        <translation>Vorgegebener Typ für Akkordfolien</translation>
    </message>
    <message>
        <source>Picture Screen default type</source>
        <translation>Vorgegebener Typ für Bildfolien</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printed chord colour</source>
        <translation>Gedruckte Akkordfarbe</translation>
    </message>
    <message>
        <source>Printed barline colour</source>
        <translation>Gedruckte Taktstrichfarbe</translation>
    </message>
    <message>
        <source>Printed Font Size</source>
        <translation>Gedruckte Schriftgröße</translation>
    </message>
    <message>
        <source>Printed Margin</source>
        <translation>Gedruckter Rand</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Item flags</source>
        <translation>Eintragsmarkierungen</translation>
    </message>
    <message>
        <source>Item Flag 1</source>
        <translation>Eintragsmarkierung 1</translation>
    </message>
    <message>
        <source>Item Flag 2</source>
        <translation>Eintragsmarkierung 2</translation>
    </message>
    <message>
        <source>Item Flag 3</source>
        <translation>Eintragsmarkierung 3</translation>
    </message>
    <message>
        <source>Item Flag 4</source>
        <translation>Eintragsmarkierung 4</translation>
    </message>
    <message>
        <source>the configuration</source>
        <translation>die Konfiguration</translation>
    </message>
    <message>
        <source>tenths of a point (600 = 60 pt)</source>
        <translation>Zehntelpunkt (600 = 60 pt)</translation>
    </message>
    <message>
        <source>tenths of a point (400 = 40 pt)</source>
        <translation>Zehntelpunkt (400 = 40 pt)</translation>
    </message>
    <message>
        <source>tenths of a point (120 = 12 pt)</source>
        <translation>Zehntelpunkt (120 = 12 pt)</translation>
    </message>
    <message>
        <source>pixels at 96 per inch (48 = half an inch)</source>
        <translation>Pixel zu 96 je Zoll (48 = ein halber Zoll)</translation>
    </message>
    <message>
        <source>Page Up / Page Down step one screen, as a presenter remote sends them</source>
        <translation>Bild auf / Bild ab gehen eine Folie weiter oder zurück, wie ein Presenter sie sendet</translation>
    </message>
    <message>
        <source>Up and a right click open the show menu instead of going back</source>
        <translation>Pfeil hoch und ein Rechtsklick öffnen das Präsentationsmenü, statt zurückzugehen</translation>
    </message>
</context>
<context>
    <name>CCopyItemsDlg</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>To VPD</source>
        <translation>In VPD</translation>
    </message>
    <message>
        <source>As</source>
        <translation>Als</translation>
    </message>
    <message>
        <source>Please choose the VPD to copy to.</source>
        <translation>Bitte wählen Sie die VPD, in die kopiert werden soll.</translation>
    </message>
    <message>
        <source>The VPD &quot;%1&quot; no longer exists. Nothing was copied.</source>
        <translation>Die VPD „%1“ gibt es nicht mehr. Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>The item to copy is no longer listed.</source>
        <translation>Der zu kopierende Eintrag steht nicht mehr in der Liste.</translation>
    </message>
</context>
<context>
    <name>CCopyScheduleDlg</name>
    <message>
        <source>Item names only</source>
        <translation>Nur Eintragsnamen</translation>
    </message>
    <message>
        <source>Copy Shedule</source>
        <translation>Ablaufplan kopieren</translation>
    </message>
    <message>
        <source>About to copy schedule to clipboard</source>
        <translation>Der Ablaufplan wird in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>failed to open clipboard</source>
        <translation>die Zwischenablage konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Schedule list copied to clipboard</source>
        <translation>Ablaufplan in die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>CDatabaseDlg</name>
    <message>
        <source>Sorry - I could not find the correct record to save into. Please re-load the items</source>
        <translation>Der Datensatz zum Speichern wurde leider nicht gefunden. Bitte laden Sie die Einträge neu</translation>
    </message>
    <message>
        <source>Delete - are you sure?</source>
        <translation>Löschen – sind Sie sicher?</translation>
    </message>
    <message>
        <source>
and %1 more</source>
        <translation>
und %1 weitere</translation>
    </message>
    <message>
        <source>
Deleting it also removes it from that schedule.</source>
        <translation>
Beim Löschen wird er auch aus diesem Ablaufplan entfernt.</translation>
    </message>
    <message>
        <source>
Deleting it also removes it from those schedules.</source>
        <translation>
Beim Löschen wird er auch aus diesen Ablaufplänen entfernt.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Printable</source>
        <translation>Druckfassung</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Show Seq</source>
        <translation>Folge zeigen</translation>
    </message>
    <message>
        <source>Remove Sym</source>
        <translation>Symbol entfernen</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Place Chords</source>
        <translation>Akkorde setzen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>the item &quot;%1&quot;</source>
        <translation>den Eintrag „%1“</translation>
    </message>
    <message>
        <source>No symbols to insert</source>
        <translation>Keine Symbole zum Einfügen</translation>
    </message>
    <message>
        <source>

&quot;%1&quot; is used in %2 schedule:</source>
        <translation>

„%1“ wird in %2 Ablaufplan verwendet:</translation>
    </message>
    <message>
        <source>

&quot;%1&quot; is used in %2 schedules:</source>
        <translation>

„%1“ wird in %2 Ablaufplänen verwendet:</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Die Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Save edited item as %1?</source>
        <translation>Bearbeiteten Eintrag als %1 speichern?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; no longer exists: it has been deleted, perhaps by another copy of the program. Nothing was saved.

Save your text as a new item?</source>
        <translation>„%1“ gibt es nicht mehr: Der Eintrag wurde gelöscht, vielleicht von einer anderen Kopie des Programms. Es wurde nichts gespeichert.

Ihren Text als neuen Eintrag speichern?</translation>
    </message>
    <message>
        <source>Save current settings as new %1?</source>
        <translation>Aktuelle Einstellungen als neuen Eintrag (%1) speichern?</translation>
    </message>
    <message>
        <source>Preview waits until the show has stopped</source>
        <translation>Die Vorschau wartet, bis die Präsentation beendet ist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on the screens of the show that is running, so it cannot be deleted now.

Stop the show first, then delete it.</source>
        <translation>„%1“ steht auf den Folien der laufenden Präsentation und kann deshalb jetzt nicht gelöscht werden.

Beenden Sie zuerst die Präsentation und löschen Sie den Eintrag dann.</translation>
    </message>
</context>
<context>
    <name>CFullScreenWnd</name>
    <message>
        <source>Vesperon show</source>
        <translation>Vesperon-Präsentation</translation>
    </message>
</context>
<context>
    <name>CGotoItemDlg</name>
    <message>
        <source>Goto Item</source>
        <translation>Gehe zu Eintrag</translation>
    </message>
</context>
<context>
    <name>CImportReportDlg</name>
    <message>
        <source>Import Songs</source>
        <translation>Lieder importieren</translation>
    </message>
    <message>
        <source>&amp;Copy report</source>
        <translation>Bericht &amp;kopieren</translation>
    </message>
</context>
<context>
    <name>CImportSongsDlg</name>
    <message>
        <source>Import Songs</source>
        <translation>Lieder importieren</translation>
    </message>
    <message>
        <source>Skip songs whose title is in the library already</source>
        <translation>Lieder überspringen, deren Titel schon in der Bibliothek steht</translation>
    </message>
    <message>
        <source>Add &amp;files...</source>
        <translation>&amp;Dateien hinzufügen...</translation>
    </message>
    <message>
        <source>Add f&amp;older...</source>
        <translation>&amp;Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>ChordPro, OpenLyrics and plain text songs become items of the current VPD.</source>
        <translation>Lieder aus ChordPro, OpenLyrics und reinem Text werden Einträge der aktuellen VPD.</translation>
    </message>
    <message>
        <source>Import songs</source>
        <translation>Lieder importieren</translation>
    </message>
    <message>
        <source>Import a folder of songs</source>
        <translation>Einen Ordner mit Liedern importieren</translation>
    </message>
    <message>
        <source>There are no song files to import there.</source>
        <translation>Dort gibt es keine Lieddateien zum Importieren.</translation>
    </message>
    <message>
        <source>Importing songs...</source>
        <translation>Lieder werden importiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The item is no longer in the library.</source>
        <translation>Der Eintrag ist nicht mehr in der Bibliothek.</translation>
    </message>
    <message>
        <source>Export song</source>
        <translation>Lied exportieren</translation>
    </message>
    <message>
        <source>ChordPro (*.cho);;OpenLyrics (*.xml)</source>
        <translation>ChordPro (*.cho);;OpenLyrics (*.xml)</translation>
    </message>
    <message>
        <source>Cannot write %1:
%2</source>
        <translation>%1 kann nicht geschrieben werden:
%2</translation>
    </message>
</context>
<context>
    <name>CItemTitleDlg</name>
    <message>
        <source>Title for Item</source>
        <translation>Titel des Eintrags</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Show console</source>
        <translation>Präsentationskonsole</translation>
    </message>
</context>
<context>
    <name>CPhraseSearchDlg</name>
    <message>
        <source>Search only in current VPD</source>
        <translation>Nur in der aktuellen VPD suchen</translation>
    </message>
    <message>
        <source>Create new temporary search database</source>
        <translation>Neue temporäre Suchdatenbank anlegen</translation>
    </message>
    <message>
        <source>Phrase Search</source>
        <translation>Phrasensuche</translation>
    </message>
    <message>
        <source>Phrase to search songs for</source>
        <translation>Phrase, nach der in Liedern gesucht wird</translation>
    </message>
    <message>
        <source>Preparing the search database...</source>
        <translation>Die Suchdatenbank wird vorbereitet...</translation>
    </message>
    <message>
        <source>Every item with words (titles, songs, liturgy, chord sheets)</source>
        <translation>Alle Einträge mit Worten (Titel, Lieder, Liturgie, Akkordblätter)</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Lieder</translation>
    </message>
    <message>
        <source>Chord sheets (Use temporary search database)</source>
        <translation>Akkordblätter (temporäre Suchdatenbank verwenden)</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>Suchen in</translation>
    </message>
    <message>
        <source>The library is open for reading only: the chord sheets are searched as they stand, without writing the temporary search database.</source>
        <translation>Die Bibliothek ist nur zum Lesen geöffnet: Die Akkordblätter werden so durchsucht, wie sie sind, ohne die temporäre Suchdatenbank zu schreiben.</translation>
    </message>
</context>
<context>
    <name>CPropertiesDlg</name>
    <message>
        <source>Prefer Flats to Sharps</source>
        <translation>Be statt Kreuz bevorzugen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>on</source>
        <translation>auf</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transponieren</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>VPD</source>
        <translation>VPD</translation>
    </message>
    <message>
        <source>BPM (song start)</source>
        <translation>BPM (Liedanfang)</translation>
    </message>
</context>
<context>
    <name>CRemoteDlg</name>
    <message>
        <source>Remote and Stage</source>
        <translation>Fernbedienung und Bühne</translation>
    </message>
    <message>
        <source>&amp;Remote and stage view on</source>
        <translation>&amp;Fernbedienung und Bühnenansicht an</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>This &amp;PC only</source>
        <translation>Nur dieser &amp;PC</translation>
    </message>
    <message>
        <source>The local &amp;network</source>
        <translation>Das lokale &amp;Netzwerk</translation>
    </message>
    <message>
        <source>Listen on:</source>
        <translation>Erreichbar über:</translation>
    </message>
    <message>
        <source>Stage view and lower third without a PIN (they cannot control the show)</source>
        <translation>Bühnenansicht und Bauchbinde ohne PIN (sie können die Präsentation nicht steuern)</translation>
    </message>
    <message>
        <source>On a phone or tablet</source>
        <translation>Auf einem Telefon oder Tablet</translation>
    </message>
    <message>
        <source>Paired devices</source>
        <translation>Gekoppelte Geräte</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>&amp;Drop</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>Off: no port is open.</source>
        <translation>Aus: Kein Port ist offen.</translation>
    </message>
    <message>
        <source>On: phones on the church&apos;s network can open these addresses.</source>
        <translation>An: Telefone im Netzwerk der Gemeinde können diese Adressen öffnen.</translation>
    </message>
    <message>
        <source>On for this PC only: choose the local network for phones.</source>
        <translation>Nur für diesen PC an: Wählen Sie für Telefone das lokale Netzwerk.</translation>
    </message>
</context>
<context>
    <name>CScheduleManagerDlg</name>
    <message>
        <source>Schedule Manager</source>
        <translation>Ablaufplanverwaltung</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>Ablaufpläne</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Transpose (999=none)</source>
        <translation>Transponieren (999 = keine)</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Die Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Save the changes to a new schedule?</source>
        <translation>Die Änderungen in einem neuen Ablaufplan speichern?</translation>
    </message>
    <message>
        <source>the schedule &quot;%1&quot;</source>
        <translation>den Ablaufplan „%1“</translation>
    </message>
    <message>
        <source>Error - could not re-find schedule</source>
        <translation>Fehler – der Ablaufplan wurde nicht wiedergefunden</translation>
    </message>
    <message>
        <source>The schedule &quot;%1&quot; no longer exists: it was deleted elsewhere.</source>
        <translation>Den Ablaufplan „%1“ gibt es nicht mehr: Er wurde anderswo gelöscht.</translation>
    </message>
    <message>
        <source>Save the list as a new schedule?</source>
        <translation>Die Liste als neuen Ablaufplan speichern?</translation>
    </message>
    <message>
        <source>Save current settings as new schedule?</source>
        <translation>Aktuelle Einstellungen als neuen Ablaufplan speichern?</translation>
    </message>
    <message>
        <source>Delete - are you sure?</source>
        <translation>Löschen – sind Sie sicher?</translation>
    </message>
    <message>
        <source>Save current settings as %1?</source>
        <translation>Aktuelle Einstellungen als %1 speichern?</translation>
    </message>
</context>
<context>
    <name>CScheduleNameDlg</name>
    <message>
        <source>Schedule Name</source>
        <translation>Name des Ablaufplans</translation>
    </message>
</context>
<context>
    <name>CScreenPositionDlg</name>
    <message>
        <source>Display Screen Position</source>
        <translation>Position der Anzeige</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Custom Position</source>
        <translation>Eigene Position</translation>
    </message>
    <message>
        <source>Blank rest of screen</source>
        <translation>Rest des Bildschirms schwarz</translation>
    </message>
    <message>
        <source>&amp;Start Test</source>
        <translation>Test &amp;starten</translation>
    </message>
    <message>
        <source>&amp;End Test</source>
        <translation>Test &amp;beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>What window?</source>
        <translation>Welches Fenster?</translation>
    </message>
    <message>
        <source>&amp;Display for the show:</source>
        <translation>&amp;Anzeige für die Präsentation:</translation>
    </message>
</context>
<context>
    <name>CScriptureDlg</name>
    <message>
        <source>Scripture</source>
        <translation>Bibelstelle</translation>
    </message>
    <message>
        <source>&amp;Verse numbers</source>
        <translation>&amp;Versnummern</translation>
    </message>
    <message>
        <source>As many verses as fit a screen</source>
        <translation>So viele Verse, wie auf eine Folie passen</translation>
    </message>
    <message>
        <source>One verse a screen</source>
        <translation>Ein Vers pro Folie</translation>
    </message>
    <message>
        <source>Previous screen</source>
        <translation>Vorige Folie</translation>
    </message>
    <message>
        <source>Next screen</source>
        <translation>Nächste Folie</translation>
    </message>
    <message>
        <source>Add to &amp;library</source>
        <translation>Zur &amp;Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Add to &amp;schedule</source>
        <translation>Zum &amp;Ablaufplan hinzufügen</translation>
    </message>
    <message>
        <source>Words to find</source>
        <translation>Zu suchende Wörter</translation>
    </message>
    <message>
        <source>As a &amp;phrase</source>
        <translation>Als &amp;Phrase</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Translation:</source>
        <translation>Übe&amp;rsetzung:</translation>
    </message>
    <message>
        <source>&amp;Reference:</source>
        <translation>Bibelste&amp;lle:</translation>
    </message>
    <message>
        <source>Sc&amp;hedule:</source>
        <translation>Ablau&amp;fplan:</translation>
    </message>
    <message>
        <source>Search the translation</source>
        <translation>Die Übersetzung durchsuchen</translation>
    </message>
    <message>
        <source>%1 on %2.</source>
        <translation>%1 auf %2.</translation>
    </message>
    <message>
        <source> %1 lacks %2; left out.</source>
        <translation> %1 fehlt %2; ausgelassen.</translation>
    </message>
    <message>
        <source>Screen %1 of %2</source>
        <translation>Folie %1 von %2</translation>
    </message>
    <message>
        <source>Look up a passage first.</source>
        <translation>Schlagen Sie zuerst eine Stelle nach.</translation>
    </message>
    <message>
        <source>Choose the schedule to add the passage to.</source>
        <translation>Wählen Sie den Ablaufplan, zu dem die Stelle hinzugefügt werden soll.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; added to the library and to %2.</source>
        <translation>„%1“ zur Bibliothek und zu %2 hinzugefügt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; added to the library.</source>
        <translation>„%1“ zur Bibliothek hinzugefügt.</translation>
    </message>
    <message>
        <source>Type the words to search for.</source>
        <translation>Geben Sie die zu suchenden Wörter ein.</translation>
    </message>
    <message>
        <source>1 verse found.</source>
        <translation>1 Vers gefunden.</translation>
    </message>
    <message>
        <source>%1 verses found.</source>
        <translation>%1 Verse gefunden.</translation>
    </message>
    <message>
        <source>Searching %1 takes seconds without its search index, and a few milliseconds with it. Making the index takes about half a minute, once.

Make it now?</source>
        <translation>Eine Suche in %1 dauert ohne Suchindex Sekunden, mit ihm wenige Millisekunden. Den Index anzulegen dauert einmalig etwa eine halbe Minute.

Jetzt anlegen?</translation>
    </message>
    <message>
        <source>Making the search index of %1...</source>
        <translation>Der Suchindex von %1 wird angelegt...</translation>
    </message>
    <message>
        <source>Ne&amp;w schedule...</source>
        <translation>&amp;Neuer Ablaufplan...</translation>
    </message>
    <message>
        <source>The library is open for reading only: nothing can be added to it.</source>
        <translation>Die Bibliothek ist nur zum Lesen geöffnet: Es kann nichts hinzugefügt werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the library: &quot;Add to schedule&quot; adds it to the schedule chosen.</source>
        <translation>„%1“ ist in der Bibliothek: „Zum Ablaufplan hinzufügen“ fügt es dem gewählten Ablaufplan hinzu.</translation>
    </message>
    <message>
        <source>Makes the passage an item of the library.</source>
        <translation>Macht die Stelle zu einem Eintrag der Bibliothek.</translation>
    </message>
    <message>
        <source>Puts the passage at the end of the schedule chosen, as an item of the library made once.</source>
        <translation>Setzt die Stelle an das Ende des gewählten Ablaufplans, als Eintrag der Bibliothek, der einmal angelegt wird.</translation>
    </message>
    <message>
        <source>Makes a schedule to add the passage to.</source>
        <translation>Legt einen Ablaufplan an, zu dem die Stelle hinzugefügt werden kann.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the library already.</source>
        <translation>„%1“ ist schon in der Bibliothek.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; added to %2.</source>
        <translation>„%1“ zu %2 hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>CSelectScheduleDlg</name>
    <message>
        <source>Alphabetic</source>
        <translation>Alphabetisch</translation>
    </message>
    <message>
        <source>Recent Add&apos;n</source>
        <translation>Zuletzt hinzugefügt</translation>
    </message>
    <message>
        <source>Select Schedule</source>
        <translation>Ablaufplan wählen</translation>
    </message>
</context>
<context>
    <name>CSelectVPDDlg</name>
    <message>
        <source>Select Virtual Private Database</source>
        <translation>Virtuelle private Datenbank wählen</translation>
    </message>
</context>
<context>
    <name>CShowChoiceDlg</name>
    <message>
        <source>RClick</source>
        <translation>Rechtsklick</translation>
    </message>
</context>
<context>
    <name>CShowMenuDlg</name>
    <message>
        <source>Go &amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Go &amp;Home</source>
        <translation>Zum &amp;Anfang</translation>
    </message>
    <message>
        <source>Go &amp;To</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>Key &amp;up</source>
        <translation>Taste &amp;hoch</translation>
    </message>
    <message>
        <source>Key &amp;down</source>
        <translation>Taste &amp;runter</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CShowMenuShortDlg</name>
    <message>
        <source>Go &amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Go &amp;Home</source>
        <translation>Zum &amp;Anfang</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>CShowPanes</name>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>No show running</source>
        <translation>Keine Präsentation läuft</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>End of show</source>
        <translation>Ende der Präsentation</translation>
    </message>
    <message>
        <source>%1 - screen %2 of %3</source>
        <translation>%1 – Folie %2 von %3</translation>
    </message>
</context>
<context>
    <name>CTransposePrintDlg</name>
    <message>
        <source>Prefer flats to sharps</source>
        <translation>Be statt Kreuz bevorzugen</translation>
    </message>
    <message>
        <source>Print B&amp;&amp;W instead of colour</source>
        <translation>S&amp;&amp;W statt farbig drucken</translation>
    </message>
    <message>
        <source>Transpose for Printing</source>
        <translation>Transponieren zum Drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transponieren</translation>
    </message>
    <message>
        <source>(Default is value in database)</source>
        <translation>(Vorgabe ist der Wert in der Datenbank)</translation>
    </message>
</context>
<context>
    <name>CVPDManagerDlg</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>VPD Manager</source>
        <translation>VPD-Verwaltung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Changes not saved - are you sure you want to change VPD?</source>
        <translation>Änderungen nicht gespeichert – wollen Sie wirklich die VPD wechseln?</translation>
    </message>
    <message>
        <source>Changes not saved - are you sure you want to exit VPD manager?</source>
        <translation>Änderungen nicht gespeichert – wollen Sie die VPD-Verwaltung wirklich verlassen?</translation>
    </message>
</context>
<context>
    <name>CVesperonApp</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cannot open %1: the file does not exist.</source>
        <translation>%1 kann nicht geöffnet werden: Die Datei existiert nicht.</translation>
    </message>
</context>
<context>
    <name>CVesperonDoc</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Read only: a standby of another server</source>
        <translation>Nur lesen: Standby eines anderen Servers</translation>
    </message>
    <message>
        <source>Read only: opened for reading</source>
        <translation>Nur lesen: zum Lesen geöffnet</translation>
    </message>
    <message>
        <source>Read only: this user may only read</source>
        <translation>Nur lesen: dieser Benutzer darf nur lesen</translation>
    </message>
</context>
<context>
    <name>CVesperonView</name>
    <message>
        <source>What window?</source>
        <translation>Welches Fenster?</translation>
    </message>
</context>
<context>
    <name>ChangedMeanwhile</name>
    <message>
        <source>the title</source>
        <translation>den Titel</translation>
    </message>
    <message>
        <source>the heading</source>
        <translation>die Überschrift</translation>
    </message>
    <message>
        <source>the second heading</source>
        <translation>die zweite Überschrift</translation>
    </message>
    <message>
        <source>the words</source>
        <translation>den Text</translation>
    </message>
    <message>
        <source>the second text</source>
        <translation>den zweiten Text</translation>
    </message>
    <message>
        <source>the layout</source>
        <translation>das Layout</translation>
    </message>
    <message>
        <source>the kind</source>
        <translation>die Art</translation>
    </message>
    <message>
        <source>the background colour</source>
        <translation>die Hintergrundfarbe</translation>
    </message>
    <message>
        <source>the text colour</source>
        <translation>die Textfarbe</translation>
    </message>
    <message>
        <source>the alternative colour</source>
        <translation>die alternative Farbe</translation>
    </message>
    <message>
        <source>the VPD</source>
        <translation>die VPD</translation>
    </message>
    <message>
        <source>the alternative heading</source>
        <translation>die alternative Überschrift</translation>
    </message>
    <message>
        <source>the transposition</source>
        <translation>die Transposition</translation>
    </message>
    <message>
        <source>the choice of flats or sharps</source>
        <translation>die Wahl zwischen Be und Kreuz</translation>
    </message>
    <message>
        <source>the file name</source>
        <translation>den Dateinamen</translation>
    </message>
    <message>
        <source>the flags</source>
        <translation>die Markierungen</translation>
    </message>
    <message>
        <source>the tempo</source>
        <translation>das Tempo</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Someone else changed %1 since you opened it.</source>
        <translation>Jemand anders hat %1 geändert, seit Sie es geöffnet haben.</translation>
    </message>
    <message>
        <source>Someone else changed %1 of %2 since you opened it.</source>
        <translation>Jemand anders hat %1 von %2 geändert, seit Sie es geöffnet haben.</translation>
    </message>
    <message>
        <source>Show theirs: show what is stored now; what you typed is put on the clipboard.</source>
        <translation>Deren Fassung zeigen: zeigt, was jetzt gespeichert ist; was Sie geschrieben haben, kommt in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Show theirs: show what is stored now; your changes are dropped.</source>
        <translation>Deren Fassung zeigen: zeigt, was jetzt gespeichert ist; Ihre Änderungen werden verworfen.</translation>
    </message>
    <message>
        <source>
Keep mine: store your version over theirs.
Cancel: store nothing and go on with your changes.</source>
        <translation>
Meine behalten: speichert Ihre Fassung über die andere.
Abbrechen: speichert nichts, Sie arbeiten mit Ihren Änderungen weiter.</translation>
    </message>
    <message>
        <source>What you typed is on the clipboard: paste it (Ctrl+V) to use it again.</source>
        <translation>Was Sie geschrieben haben, liegt in der Zwischenablage: Mit Strg+V fügen Sie es wieder ein.</translation>
    </message>
    <message>
        <source>What you typed, now replaced:

%1</source>
        <translation>Was Sie geschrieben hatten und nun ersetzt ist:

%1</translation>
    </message>
    <message>
        <source>the largest font size</source>
        <translation>die größte Schriftgröße</translation>
    </message>
    <message>
        <source>the normal font size</source>
        <translation>die normale Schriftgröße</translation>
    </message>
    <message>
        <source>the third colour</source>
        <translation>die dritte Farbe</translation>
    </message>
    <message>
        <source>the fourth colour</source>
        <translation>die vierte Farbe</translation>
    </message>
    <message>
        <source>the chord colours on screen</source>
        <translation>die Akkordfarben am Bildschirm</translation>
    </message>
    <message>
        <source>the default VPD</source>
        <translation>die vorgegebene VPD</translation>
    </message>
    <message>
        <source>the default layouts</source>
        <translation>die vorgegebenen Layouts</translation>
    </message>
    <message>
        <source>the printed chord colours</source>
        <translation>die gedruckten Akkordfarben</translation>
    </message>
    <message>
        <source>the print font size</source>
        <translation>die Druckschriftgröße</translation>
    </message>
    <message>
        <source>the margin</source>
        <translation>den Rand</translation>
    </message>
    <message>
        <source>the presenter remote setting</source>
        <translation>die Einstellung der Präsentationsfernbedienung</translation>
    </message>
    <message>
        <source>tablet mode</source>
        <translation>den Tablet-Modus</translation>
    </message>
    <message>
        <source>the flag captions</source>
        <translation>die Beschriftungen der Markierungen</translation>
    </message>
    <message>
        <source>the show window&apos;s place</source>
        <translation>die Lage des Präsentationsfensters</translation>
    </message>
    <message>
        <source>the blank screen setting</source>
        <translation>die Einstellung für den schwarzen Bildschirm</translation>
    </message>
    <message>
        <source>the library version</source>
        <translation>die Version der Bibliothek</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Ein neues Dokument anlegen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ein vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Das aktive Dokument speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Das aktive Dokument unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Export for player</source>
        <translation>Für Player e&amp;xportieren</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Präsentation</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>St&amp;ats</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Export schedule for VX player</source>
        <translation>Ablaufplan für den VX-Player exportieren</translation>
    </message>
    <message>
        <source>&amp;Import player</source>
        <translation>Player-Datei &amp;importieren</translation>
    </message>
    <message>
        <source>Open VX Player File</source>
        <translation>VX-Player-Datei öffnen</translation>
    </message>
    <message>
        <source>Import so&amp;ngs...</source>
        <translation>&amp;Lieder importieren...</translation>
    </message>
    <message>
        <source>Import songs from ChordPro, OpenLyrics or plain text files</source>
        <translation>Lieder aus ChordPro-, OpenLyrics- oder Textdateien importieren</translation>
    </message>
    <message>
        <source>Import songs</source>
        <translation>Lieder importieren</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Das aktive Dokument drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Ganze Seiten anzeigen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Dru&amp;ckereinrichtung...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Drucker und Druckoptionen ändern</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Das Programm beenden; fragt, ob Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Die letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Die Auswahl kopieren und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>E&amp;infügen	Ctrl+V</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Den Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Die Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh View</source>
        <translation>Ansicht aktualisieren</translation>
    </message>
    <message>
        <source>Show &amp;Console</source>
        <translation>&amp;Konsole anzeigen</translation>
    </message>
    <message>
        <source>Show or hide the screens on the display now and next</source>
        <translation>Die jetzige und die nächste Folie der Anzeige ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle show console</source>
        <translation>Präsentationskonsole ein/aus</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Los</translation>
    </message>
    <message>
        <source>Start show</source>
        <translation>Präsentation starten</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Stop the show</source>
        <translation>Die Präsentation beenden</translation>
    </message>
    <message>
        <source>S&amp;elect Schedule</source>
        <translation>Ablaufplan &amp;wählen</translation>
    </message>
    <message>
        <source>Select Schedule</source>
        <translation>Ablaufplan wählen</translation>
    </message>
    <message>
        <source>&amp;Database</source>
        <translation>&amp;Datenbank</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>S&amp;chedule</source>
        <translation>Ablauf&amp;plan</translation>
    </message>
    <message>
        <source>Schedule manager</source>
        <translation>Ablaufplanverwaltung</translation>
    </message>
    <message>
        <source>&amp;Screen</source>
        <translation>&amp;Bildschirm</translation>
    </message>
    <message>
        <source>Select part of screen to display on</source>
        <translation>Den Bildschirmbereich für die Anzeige wählen</translation>
    </message>
    <message>
        <source>&amp;VPD selecter</source>
        <translation>&amp;VPD-Auswahl</translation>
    </message>
    <message>
        <source>Set Virtual Private Database</source>
        <translation>Virtuelle private Datenbank festlegen</translation>
    </message>
    <message>
        <source>V&amp;PD Manager</source>
        <translation>VPD-Ver&amp;waltung</translation>
    </message>
    <message>
        <source>Add, edit, delete VPDs</source>
        <translation>VPDs hinzufügen, bearbeiten, löschen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy item</source>
        <translation>Eintrag kopieren</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Phrase search</source>
        <translation>Phrasensuche</translation>
    </message>
    <message>
        <source>Sc&amp;ripture...</source>
        <translation>Bibelst&amp;elle...</translation>
    </message>
    <message>
        <source>Put a Bible passage from an installed translation on the screens</source>
        <translation>Eine Bibelstelle aus einer installierten Übersetzung auf die Folien bringen</translation>
    </message>
    <message>
        <source>Scripture</source>
        <translation>Bibelstelle</translation>
    </message>
    <message>
        <source>Remote and S&amp;tage...</source>
        <translation>&amp;Fernbedienung und Bühne...</translation>
    </message>
    <message>
        <source>Drive the show from a phone; the chords and next screen for the band</source>
        <translation>Die Präsentation vom Telefon aus steuern; Akkorde und nächste Folie für die Band</translation>
    </message>
    <message>
        <source>C&amp;onfiguration</source>
        <translation>Konfi&amp;guration</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>&amp;Alt H2</source>
        <translation>&amp;Alt. H2</translation>
    </message>
    <message>
        <source>Use alternative H2 (if present)</source>
        <translation>Alternative H2 verwenden (falls vorhanden)</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;Upgrade</translation>
    </message>
    <message>
        <source>Upgrade to the latest version</source>
        <translation>Auf die neueste Version aktualisieren</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>&amp;Display file</source>
        <translation>Datei an&amp;zeigen</translation>
    </message>
    <message>
        <source>Search &amp;More</source>
        <translation>&amp;Mehr suchen</translation>
    </message>
    <message>
        <source>Display next screen of search results</source>
        <translation>Die nächste Seite der Suchergebnisse anzeigen</translation>
    </message>
    <message>
        <source>Debug Show Go</source>
        <translation>Debug: Präsentation starten</translation>
    </message>
    <message>
        <source>&amp;Most recently used</source>
        <translation>&amp;Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Stats: Most recently used</source>
        <translation>Statistik: Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Most &amp;used</source>
        <translation>Am &amp;häufigsten verwendet</translation>
    </message>
    <message>
        <source>Stats: Most used</source>
        <translation>Statistik: Am häufigsten verwendet</translation>
    </message>
    <message>
        <source>&amp;Least recently used</source>
        <translation>Am &amp;längsten nicht verwendet</translation>
    </message>
    <message>
        <source>Stats: Least recently used</source>
        <translation>Statistik: Am längsten nicht verwendet</translation>
    </message>
    <message>
        <source>L&amp;east used</source>
        <translation>Am &amp;seltensten verwendet</translation>
    </message>
    <message>
        <source>Stats: Least used</source>
        <translation>Statistik: Am seltensten verwendet</translation>
    </message>
    <message>
        <source>&amp;About Vesperon...</source>
        <translation>Ü&amp;ber Vesperon...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Tastatur</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back one screen (Up)</source>
        <translation>Eine Folie zurück (Pfeil hoch)</translation>
    </message>
    <message>
        <source>Previous screen</source>
        <translation>Vorige Folie</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Go on to the next screen (Down)</source>
        <translation>Weiter zur nächsten Folie (Pfeil runter)</translation>
    </message>
    <message>
        <source>Next screen</source>
        <translation>Nächste Folie</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Blank the display, or show it again (B)</source>
        <translation>Die Anzeige schwarz schalten oder wieder zeigen (B)</translation>
    </message>
    <message>
        <source>Blank / unblank</source>
        <translation>Schwarz / wieder zeigen</translation>
    </message>
    <message>
        <source>Transpose down</source>
        <translation>Nach unten transponieren</translation>
    </message>
    <message>
        <source>Transpose the song on the display down a semitone (Left)</source>
        <translation>Das angezeigte Lied einen Halbton tiefer transponieren (Pfeil links)</translation>
    </message>
    <message>
        <source>Transpose up</source>
        <translation>Nach oben transponieren</translation>
    </message>
    <message>
        <source>Transpose the song on the display up a semitone (Right)</source>
        <translation>Das angezeigte Lied einen Halbton höher transponieren (Pfeil rechts)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The transposition &quot;%1&quot; is not a whole number from -12 to 12.</source>
        <translation>Die Transposition „%1“ ist keine ganze Zahl von -12 bis 12.</translation>
    </message>
    <message>
        <source>The page size &quot;%1&quot; is not A4 or Letter.</source>
        <translation>Das Papierformat „%1“ ist weder A4 noch Letter.</translation>
    </message>
    <message>
        <source>The statistics &quot;%1&quot; are not one of most-recent, most-used, least-recent or least-used.</source>
        <translation>Die Statistik „%1“ ist keine von most-recent, most-used, least-recent oder least-used.</translation>
    </message>
    <message>
        <source>--list takes schedules, items or vpds, not &quot;%1&quot;.</source>
        <translation>--list nimmt schedules, items oder vpds, nicht „%1“.</translation>
    </message>
    <message>
        <source>The size &quot;%1&quot; is not WIDTHxHEIGHT in pixels (1 to 16384 each).</source>
        <translation>Die Größe „%1“ ist nicht BREITExHÖHE in Pixeln (jeweils 1 bis 16384).</translation>
    </message>
    <message>
        <source>--scripture needs a reference.</source>
        <translation>--scripture braucht eine Bibelstelle.</translation>
    </message>
    <message>
        <source>--scripture-search needs words to search for.</source>
        <translation>--scripture-search braucht Suchwörter.</translation>
    </message>
    <message>
        <source>--bible needs a module name.</source>
        <translation>--bible braucht einen Modulnamen.</translation>
    </message>
    <message>
        <source>The verses per screen &quot;%1&quot; are not a whole number from 1 to 500.</source>
        <translation>Die Verse pro Folie „%1“ sind keine ganze Zahl von 1 bis 500.</translation>
    </message>
    <message>
        <source>--skip-existing goes with --import.</source>
        <translation>--skip-existing gehört zu --import.</translation>
    </message>
    <message>
        <source>--transpose, --flats, --bw and --page-size go with --print-pdf.</source>
        <translation>--transpose, --flats, --bw und --page-size gehören zu --print-pdf.</translation>
    </message>
    <message>
        <source>--starter goes with --create-library.</source>
        <translation>--starter gehört zu --create-library.</translation>
    </message>
    <message>
        <source>--size goes with --render.</source>
        <translation>--size gehört zu --render.</translation>
    </message>
    <message>
        <source>Library to open: &quot;SQLITE;&lt;file&gt;&quot;, &quot;ODBC;DSN=&lt;name&gt;&quot; or &quot;PSQL;host=&lt;server&gt;;port=&lt;port&gt;;dbname=&lt;database&gt;;user=&lt;name&gt;&quot;.</source>
        <translation>Zu öffnende Bibliothek: &quot;SQLITE;&lt;Datei&gt;&quot;, &quot;ODBC;DSN=&lt;Name&gt;&quot; oder &quot;PSQL;host=&lt;Server&gt;;port=&lt;Port&gt;;dbname=&lt;Datenbank&gt;;user=&lt;Name&gt;&quot;.</translation>
    </message>
    <message>
        <source>Open the library for reading only: every command that would change it is off.</source>
        <translation>Die Bibliothek nur zum Lesen öffnen: Jeder Befehl, der sie ändern würde, ist aus.</translation>
    </message>
    <message>
        <source>Schedule ID for a batch job.</source>
        <translation>Ablaufplan-ID für einen Stapelauftrag.</translation>
    </message>
    <message>
        <source>Write the schedule&apos;s screen list to DebugShowGo.txt and exit.</source>
        <translation>Die Folienliste des Ablaufplans in DebugShowGo.txt schreiben und beenden.</translation>
    </message>
    <message>
        <source>Use the alternative second headings.</source>
        <translation>Die alternativen zweiten Überschriften verwenden.</translation>
    </message>
    <message>
        <source>Draw every screen of the schedule to DIR/screen-000.png, ... and exit.</source>
        <translation>Jede Folie des Ablaufplans als DIR/screen-000.png, ... zeichnen und beenden.</translation>
    </message>
    <message>
        <source>--render needs a folder.</source>
        <translation>--render braucht einen Ordner.</translation>
    </message>
    <message>
        <source>Picture size for --render (default 1920x1080).</source>
        <translation>Bildgröße für --render (Vorgabe 1920x1080).</translation>
    </message>
    <message>
        <source>Write the schedule to the player file FILE and exit.</source>
        <translation>Den Ablaufplan in die Player-Datei FILE schreiben und beenden.</translation>
    </message>
    <message>
        <source>--export-player needs a file.</source>
        <translation>--export-player braucht eine Datei.</translation>
    </message>
    <message>
        <source>With --debug-show-go or --render: take the screens from the player file FILE instead of a schedule.</source>
        <translation>Mit --debug-show-go oder --render: die Folien aus der Player-Datei FILE statt aus einem Ablaufplan nehmen.</translation>
    </message>
    <message>
        <source>--import-player needs a file.</source>
        <translation>--import-player braucht eine Datei.</translation>
    </message>
    <message>
        <source>VPD ID that a batch job works in (default: the one chosen at start-up).</source>
        <translation>VPD-ID, in der ein Stapelauftrag arbeitet (Vorgabe: die beim Start gewählte).</translation>
    </message>
    <message>
        <source>--search needs something to search for.</source>
        <translation>--search braucht einen Suchbegriff.</translation>
    </message>
    <message>
        <source>With --search: only in the current VPD.</source>
        <translation>Mit --search: nur in der aktuellen VPD.</translation>
    </message>
    <message>
        <source>With --search: build the temporary search table anew first.</source>
        <translation>Mit --search: zuerst die temporäre Suchtabelle neu aufbauen.</translation>
    </message>
    <message>
        <source>Print the usage statistics KIND (most-recent, most-used, least-recent or least-used) as Edit &gt; Copy gives them, and exit.</source>
        <translation>Die Nutzungsstatistik KIND (most-recent, most-used, least-recent oder least-used) so ausgeben, wie Bearbeiten &gt; Kopieren sie liefert, und beenden.</translation>
    </message>
    <message>
        <source>Print the IDs and names of the library&apos;s schedules, items or VPDs (WHAT: schedules, items or vpds), one a line, and exit; with --vpd only that VPD&apos;s.</source>
        <translation>Die IDs und Namen der Ablaufpläne, Einträge oder VPDs der Bibliothek (WHAT: schedules, items oder vpds) zeilenweise ausgeben und beenden; mit --vpd nur die dieser VPD.</translation>
    </message>
    <message>
        <source>Import the song files FILE (ChordPro, OpenLyrics, plain text) or a folder&apos;s song files into the current VPD; more files may follow. Prints one line per file and exits.</source>
        <translation>Die Lieddateien FILE (ChordPro, OpenLyrics, reiner Text) oder die Lieddateien eines Ordners in die aktuelle VPD importieren; weitere Dateien dürfen folgen. Gibt eine Zeile je Datei aus und beendet.</translation>
    </message>
    <message>
        <source>With --import: skip songs whose title the VPD has already.</source>
        <translation>Mit --import: Lieder überspringen, deren Titel die VPD schon hat.</translation>
    </message>
    <message>
        <source>Item ID for a batch job.</source>
        <translation>Eintrags-ID für einen Stapelauftrag.</translation>
    </message>
    <message>
        <source>Write item ID as a ChordPro file FILE and exit.</source>
        <translation>Den Eintrag ID als ChordPro-Datei FILE schreiben und beenden.</translation>
    </message>
    <message>
        <source>--export-chordpro and --export-openlyrics need a file.</source>
        <translation>--export-chordpro und --export-openlyrics brauchen eine Datei.</translation>
    </message>
    <message>
        <source>Write item ID as an OpenLyrics file FILE and exit.</source>
        <translation>Den Eintrag ID als OpenLyrics-Datei FILE schreiben und beenden.</translation>
    </message>
    <message>
        <source>Print the song sheet of item ID (as Printable and Preview would show it) or the list of schedule ID to the PDF file FILE and exit.</source>
        <translation>Das Liedblatt des Eintrags ID (wie Druckfassung und Vorschau es zeigen) oder die Liste des Ablaufplans ID in die PDF-Datei FILE drucken und beenden.</translation>
    </message>
    <message>
        <source>--print-pdf needs a file.</source>
        <translation>--print-pdf braucht eine Datei.</translation>
    </message>
    <message>
        <source>With --print-pdf --item: transpose the chords N semitones (-12 to 12; default: the item&apos;s own).</source>
        <translation>Mit --print-pdf --item: die Akkorde um N Halbtöne transponieren (-12 bis 12; Vorgabe: die des Eintrags).</translation>
    </message>
    <message>
        <source>With --print-pdf --item: spell transposed chords with flats.</source>
        <translation>Mit --print-pdf --item: transponierte Akkorde mit Be schreiben.</translation>
    </message>
    <message>
        <source>With --print-pdf --item: print in black and white instead of colour.</source>
        <translation>Mit --print-pdf --item: schwarzweiß statt farbig drucken.</translation>
    </message>
    <message>
        <source>With --print-pdf: the paper, A4 (default) or Letter.</source>
        <translation>Mit --print-pdf: das Papier, A4 (Vorgabe) oder Letter.</translation>
    </message>
    <message>
        <source>Print the installed Bible translations (name, language, description), one a line, and exit.</source>
        <translation>Die installierten Bibelübersetzungen (Name, Sprache, Beschreibung) zeilenweise ausgeben und beenden.</translation>
    </message>
    <message>
        <source>With --bible: print the passage REF (&quot;John 3:16-18&quot;), one verse a line, and exit.</source>
        <translation>Mit --bible: die Stelle REF (&quot;John 3:16-18&quot;) ausgeben, einen Vers je Zeile, und beenden.</translation>
    </message>
    <message>
        <source>With --bible: print the verses that have all of WORDS, one a line, and exit.</source>
        <translation>Mit --bible: die Verse ausgeben, die alle WORDS enthalten, einen je Zeile, und beenden.</translation>
    </message>
    <message>
        <source>The Bible translation of --scripture or --scripture-search, by module name or abbreviation.</source>
        <translation>Die Bibelübersetzung für --scripture oder --scripture-search, nach Modulname oder Abkürzung.</translation>
    </message>
    <message>
        <source>With --scripture: add the passage to the current VPD as an item and print its ID.</source>
        <translation>Mit --scripture: die Stelle als Eintrag zur aktuellen VPD hinzufügen und seine ID ausgeben.</translation>
    </message>
    <message>
        <source>With --add-to-library: also add the item at the end of schedule ID.</source>
        <translation>Mit --add-to-library: den Eintrag auch ans Ende des Ablaufplans ID anfügen.</translation>
    </message>
    <message>
        <source>With --add-to-library: N verses a screen (default: as many as fit).</source>
        <translation>Mit --add-to-library: N Verse pro Folie (Vorgabe: so viele wie passen).</translation>
    </message>
    <message>
        <source>Create an empty library in the database CONNECT (a SQLite file is created when missing; any other database must hold none of the library&apos;s tables) and exit.</source>
        <translation>Eine leere Bibliothek in der Datenbank CONNECT anlegen (eine fehlende SQLite-Datei wird angelegt; jede andere Datenbank darf keine Tabelle der Bibliothek enthalten) und beenden.</translation>
    </message>
    <message>
        <source>--create-library needs a connect text.</source>
        <translation>--create-library braucht einen Verbindungstext.</translation>
    </message>
    <message>
        <source>With --create-library: fill the new library with the starter library.</source>
        <translation>Mit --create-library: die neue Bibliothek mit der Startbibliothek füllen.</translation>
    </message>
    <message>
        <source>Copy every table of the library (the one --connect names, else the usual one) into the empty database CONNECT, keeping every ID; print each table&apos;s rows and the picture files the items name, and exit.</source>
        <translation>Jede Tabelle der Bibliothek (der von --connect genannten, sonst der üblichen) mit allen IDs in die leere Datenbank CONNECT kopieren; die Zeilen jeder Tabelle und die Bilddateien der Einträge ausgeben und beenden.</translation>
    </message>
    <message>
        <source>--copy-library-to needs a connect text.</source>
        <translation>--copy-library-to braucht einen Verbindungstext.</translation>
    </message>
    <message>
        <source>The %1 ID &quot;%2&quot; is not a number.</source>
        <translation>Die %1-ID „%2“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>--schedule, --alt-heading and --import-player do not go with --import or --export-chordpro/--export-openlyrics.</source>
        <translation>--schedule, --alt-heading und --import-player gehören nicht zu --import oder --export-chordpro/--export-openlyrics.</translation>
    </message>
    <message>
        <source>--schedule, --alt-heading and --import-player do not go with --create-library or --copy-library-to.</source>
        <translation>--schedule, --alt-heading und --import-player gehören nicht zu --create-library oder --copy-library-to.</translation>
    </message>
    <message>
        <source>--schedule, --alt-heading and --import-player do not go with --search, --statistics or --list.</source>
        <translation>--schedule, --alt-heading und --import-player gehören nicht zu --search, --statistics oder --list.</translation>
    </message>
    <message>
        <source>--alt-heading and --import-player do not go with --print-pdf.</source>
        <translation>--alt-heading und --import-player gehören nicht zu --print-pdf.</translation>
    </message>
    <message>
        <source>--bible goes with --scripture or --scripture-search.</source>
        <translation>--bible gehört zu --scripture oder --scripture-search.</translation>
    </message>
    <message>
        <source>This job needs --bible MODULE (see --bibles).</source>
        <translation>Dieser Auftrag braucht --bible MODULE (siehe --bibles).</translation>
    </message>
    <message>
        <source>--add-to-library goes with --scripture.</source>
        <translation>--add-to-library gehört zu --scripture.</translation>
    </message>
    <message>
        <source>--add-to-schedule and --verses-per-screen go with --add-to-library.</source>
        <translation>--add-to-schedule und --verses-per-screen gehören zu --add-to-library.</translation>
    </message>
    <message>
        <source>--schedule, --item, --alt-heading and --import-player do not go with --bibles, --scripture or --scripture-search.</source>
        <translation>--schedule, --item, --alt-heading und --import-player gehören nicht zu --bibles, --scripture oder --scripture-search.</translation>
    </message>
    <message>
        <source>--print-pdf needs --item ID or --schedule ID, one of them.</source>
        <translation>--print-pdf braucht --item ID oder --schedule ID, eines von beiden.</translation>
    </message>
    <message>
        <source>--transpose, --flats and --bw go with --item.</source>
        <translation>--transpose, --flats und --bw gehören zu --item.</translation>
    </message>
    <message>
        <source>This job needs --item ID.</source>
        <translation>Dieser Auftrag braucht --item ID.</translation>
    </message>
    <message>
        <source>--item goes with --export-chordpro, --export-openlyrics or --print-pdf.</source>
        <translation>--item gehört zu --export-chordpro, --export-openlyrics oder --print-pdf.</translation>
    </message>
    <message>
        <source>--vpd goes with a batch job such as --search or --statistics.</source>
        <translation>--vpd gehört zu einem Stapelauftrag wie --search oder --statistics.</translation>
    </message>
    <message>
        <source>--import-player goes with --debug-show-go or --render.</source>
        <translation>--import-player gehört zu --debug-show-go oder --render.</translation>
    </message>
    <message>
        <source>--import-player takes the place of --schedule: give one.</source>
        <translation>--import-player tritt an die Stelle von --schedule: Geben Sie eines an.</translation>
    </message>
    <message>
        <source>This job needs --schedule ID.</source>
        <translation>Dieser Auftrag braucht --schedule ID.</translation>
    </message>
    <message>
        <source>--schedule and --alt-heading go with a batch job such as --debug-show-go, --render or --export-player.</source>
        <translation>--schedule und --alt-heading gehören zu einem Stapelauftrag wie --debug-show-go, --render oder --export-player.</translation>
    </message>
    <message>
        <source>Vesperon projects the words of a worship service onto a second display.</source>
        <translation>Vesperon projiziert die Texte eines Gottesdienstes auf eine zweite Anzeige.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>--import needs a file or folder.</source>
        <translation>--import braucht eine Datei oder einen Ordner.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>Give one batch job at a time: --debug-show-go, --render, --export-player, --search, --statistics, --import, --export-chordpro/--export-openlyrics, --print-pdf, --list, --bibles, --scripture, --scripture-search, --create-library or --copy-library-to.</source>
        <translation>Geben Sie nur einen Stapelauftrag auf einmal an: --debug-show-go, --render, --export-player, --search, --statistics, --import, --export-chordpro/--export-openlyrics, --print-pdf, --list, --bibles, --scripture, --scripture-search, --create-library oder --copy-library-to.</translation>
    </message>
    <message>
        <source>--connect does not go with --create-library.</source>
        <translation>--connect gehört nicht zu --create-library.</translation>
    </message>
    <message>
        <source>Open a window of its own even when Vesperon runs already (otherwise the running window comes to the front and opens the files given).</source>
        <translation>Ein eigenes Fenster öffnen, auch wenn Vesperon schon läuft (sonst kommt das laufende Fenster nach vorn und öffnet die angegebenen Dateien).</translation>
    </message>
    <message>
        <source>Tell where the program finds its SQL drivers, plugins and icon, and exit (1 when something is missing).</source>
        <translation>Angeben, wo das Programm seine SQL-Treiber, Plugins und sein Symbol findet, und beenden (1, wenn etwas fehlt).</translation>
    </message>
    <message>
        <source>Player files (*.vxp) to show and song files to import, opened in the window.</source>
        <translation>Player-Dateien (*.vxp) zum Zeigen und Liederdateien zum Importieren, im Fenster geöffnet.</translation>
    </message>
    <message>
        <source>Vesperon Version %1</source>
        <translation>Vesperon Version %1</translation>
    </message>
    <message>
        <source>--only-current-vpd, --songs, --chord-sheets and --rebuild-temp go with --search.</source>
        <translation>--only-current-vpd, --songs, --chord-sheets und --rebuild-temp gehören zu --search.</translation>
    </message>
    <message>
        <source>--songs and --chord-sheets do not go together: choose one, or neither for every item.</source>
        <translation>--songs und --chord-sheets gehen nicht zusammen: Wählen Sie eines, oder keines für alle Einträge.</translation>
    </message>
    <message>
        <source>Search every item with words (titles, songs, liturgy, chord sheets) of every VPD for PHRASE as the Search command does, write the results to search.txt in the current folder and exit.</source>
        <translation>Alle Einträge mit Worten (Titel, Lieder, Liturgie, Akkordblätter) jeder VPD wie der Befehl Suchen nach PHRASE durchsuchen, die Ergebnisse in search.txt im aktuellen Ordner schreiben und beenden.</translation>
    </message>
    <message>
        <source>With --search: search the songs only.</source>
        <translation>Mit --search: nur die Lieder durchsuchen.</translation>
    </message>
    <message>
        <source>With --search: search the chord sheets only, in the temporary search table (their words without chords).</source>
        <translation>Mit --search: nur die Akkordblätter durchsuchen, in der temporären Suchtabelle (ihre Worte ohne Akkorde).</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>unknown database error</source>
        <translation>unbekannter Datenbankfehler</translation>
    </message>
    <message>
        <source>The library is locked by another user or program; nothing was changed. Try again in a moment. (%1)</source>
        <translation>Die Bibliothek ist von einem anderen Benutzer oder Programm gesperrt; es wurde nichts geändert. Versuchen Sie es gleich noch einmal. (%1)</translation>
    </message>
    <message>
        <source>Unknown connect text &quot;%1&quot;: use &quot;ODBC;DSN=&lt;name&gt;&quot;, &quot;SQLITE;&lt;file&gt;&quot; or &quot;PSQL;host=&lt;server&gt;;port=&lt;port&gt;;dbname=&lt;database&gt;;user=&lt;name&gt;&quot;.</source>
        <translation>Unbekannter Verbindungstext „%1“: Verwenden Sie &quot;ODBC;DSN=&lt;Name&gt;&quot;, &quot;SQLITE;&lt;Datei&gt;&quot; oder &quot;PSQL;host=&lt;Server&gt;;port=&lt;Port&gt;;dbname=&lt;Datenbank&gt;;user=&lt;Name&gt;&quot;.</translation>
    </message>
    <message>
        <source>The ODBC database driver (QODBC) is not installed.</source>
        <translation>Der ODBC-Datenbanktreiber (QODBC) ist nicht installiert.</translation>
    </message>
    <message>
        <source>No library file is named in &quot;%1&quot;.</source>
        <translation>In „%1“ ist keine Bibliotheksdatei genannt.</translation>
    </message>
    <message>
        <source>The library file &quot;%1&quot; does not exist.</source>
        <translation>Die Bibliotheksdatei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a library file.</source>
        <translation>„%1“ ist ein Ordner, keine Bibliotheksdatei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file (a device, a pipe or a socket), not a library file.</source>
        <translation>„%1“ ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket), keine Bibliotheksdatei.</translation>
    </message>
    <message>
        <source>The SQLite database driver (QSQLITE) is not installed.</source>
        <translation>Der SQLite-Datenbanktreiber (QSQLITE) ist nicht installiert.</translation>
    </message>
    <message>
        <source>The PostgreSQL database driver (QPSQL) is not installed (Debian package libqt6sql6-psql).</source>
        <translation>Der PostgreSQL-Datenbanktreiber (QPSQL) ist nicht installiert (Debian-Paket libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>the server refused the user name or password (a password comes from ~/.pgpass, PGPASSWORD or PGSERVICE)</source>
        <translation>der Server hat Benutzername oder Passwort abgelehnt (ein Passwort kommt aus ~/.pgpass, PGPASSWORD oder PGSERVICE)</translation>
    </message>
    <message>
        <source>no server of that name is known</source>
        <translation>kein Server dieses Namens ist bekannt</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>der Server hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>no database server is running there</source>
        <translation>dort läuft kein Datenbankserver</translation>
    </message>
    <message>
        <source>the server has no such database or user</source>
        <translation>der Server hat keine solche Datenbank oder keinen solchen Benutzer</translation>
    </message>
    <message>
        <source>the connection to the server was lost</source>
        <translation>die Verbindung zum Server ist abgebrochen</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>der Server war nicht erreichbar</translation>
    </message>
    <message>
        <source>The library server %1 cannot be used: %2. (%3)</source>
        <translation>Der Bibliotheksserver %1 kann nicht verwendet werden: %2. (%3)</translation>
    </message>
    <message>
        <source>The library is open for reading only: nothing was changed in %1. %2 (%3)</source>
        <translation>Die Bibliothek ist nur zum Lesen geöffnet: In %1 wurde nichts geändert. %2 (%3)</translation>
    </message>
    <message>
        <source>The server is a standby of another server (a replica that only reads): changes are made on the main server.</source>
        <translation>Der Server ist ein Standby eines anderen Servers (eine Kopie, die nur liest): Änderungen werden auf dem Hauptserver gemacht.</translation>
    </message>
    <message>
        <source>It was opened with --read-only or the setting Database/ReadOnly.</source>
        <translation>Sie wurde mit --read-only oder der Einstellung Database/ReadOnly geöffnet.</translation>
    </message>
    <message>
        <source>This user may only read it.</source>
        <translation>Dieser Benutzer darf sie nur lesen.</translation>
    </message>
    <message>
        <source>The library file &quot;%1&quot; is damaged or is not a library database (%2). Restore it from a backup copy.</source>
        <translation>Die Bibliotheksdatei „%1“ ist beschädigt oder keine Bibliotheksdatenbank (%2). Stellen Sie sie aus einer Sicherungskopie wieder her.</translation>
    </message>
    <message>
        <source>the server does not offer encryption (TLS), which sslmode=%1 requires</source>
        <translation>der Server bietet keine Verschlüsselung (TLS) an, die sslmode=%1 verlangt</translation>
    </message>
    <message>
        <source>there is no root certificate to check the server&apos;s certificate against (~/.postgresql/root.crt), which sslmode=%1 requires</source>
        <translation>es gibt kein Stammzertifikat, gegen das das Zertifikat des Servers geprüft werden kann (~/.postgresql/root.crt), wie sslmode=%1 es verlangt</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified</source>
        <translation>das Zertifikat des Servers konnte nicht geprüft werden</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>The window needs a display (a desktop session, or Xvfb), and none could be opened; the batch jobs need none (vesperon --help lists them).</source>
        <translation>Das Fenster braucht einen Bildschirm (eine Desktop-Sitzung oder Xvfb), und keiner ließ sich öffnen; die Stapelaufträge brauchen keinen (vesperon --help führt sie auf).</translation>
    </message>
    <message>
        <source>The window needs a display (a desktop session, or Xvfb), and DISPLAY is not set; the batch jobs need none (vesperon --help lists them).</source>
        <translation>Das Fenster braucht einen Bildschirm (eine Desktop-Sitzung oder Xvfb), und DISPLAY ist nicht gesetzt; die Stapelaufträge brauchen keinen (vesperon --help führt sie auf).</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Cannot save %1:
%2</source>
        <translation>%1 kann nicht gespeichert werden:
%2</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>IntegerEntry</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
<context>
    <name>ItemEditing</name>
    <message>
        <source>Item used in:</source>
        <translation>Eintrag verwendet in:</translation>
    </message>
</context>
<context>
    <name>ItemFilters</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Lieder</translation>
    </message>
    <message>
        <source>song</source>
        <translation>Lied</translation>
    </message>
    <message>
        <source>Liturgy</source>
        <translation>Liturgie</translation>
    </message>
    <message>
        <source>liturgy</source>
        <translation>Liturgie</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Akkorde</translation>
    </message>
    <message>
        <source>chords</source>
        <translation>Akkorde</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>thingy</source>
        <translation>Ding</translation>
    </message>
</context>
<context>
    <name>ItemList</name>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
</context>
<context>
    <name>ItemProperties</name>
    <message>
        <source>Error - failed to re-find VPD name - not changed</source>
        <translation>Fehler – der VPD-Name wurde nicht wiedergefunden – nicht geändert</translation>
    </message>
    <message>
        <source>WARNING - transpose has been altered. This does not affect schedules with this item in it - those transpose values remain unaltered.</source>
        <translation>WARNUNG – die Transposition wurde geändert. Das wirkt sich nicht auf Ablaufpläne mit diesem Eintrag aus – deren Transpositionswerte bleiben unverändert.</translation>
    </message>
    <message>
        <source>the item &quot;%1&quot;</source>
        <translation>den Eintrag „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in this list.</source>
        <translation>„%1“ steht nicht mehr in dieser Liste.</translation>
    </message>
</context>
<context>
    <name>ItemUsage</name>
    <message>
        <source>Total usage:</source>
        <translation>Gesamtnutzung:</translation>
    </message>
</context>
<context>
    <name>LibraryConnection</name>
    <message>
        <source>The library %1 cannot be opened: %2</source>
        <translation>Die Bibliothek %1 lässt sich nicht öffnen: %2</translation>
    </message>
</context>
<context>
    <name>LibraryCopy</name>
    <message>
        <source>Cannot create the library file &quot;%1&quot;: %2.</source>
        <translation>Die Bibliotheksdatei „%1“ kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>column [%1] of the row with ID %2: %3.</source>
        <translation>Spalte [%1] der Zeile mit der ID %2: %3.</translation>
    </message>
    <message>
        <source>Creating the library&apos;s tables in %1 failed: %2 Nothing was copied.</source>
        <translation>Das Anlegen der Tabellen der Bibliothek in %1 ist fehlgeschlagen: %2 Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>Copying table [%1] from %2 to %3 failed: %4 Nothing was copied.</source>
        <translation>Das Kopieren der Tabelle [%1] von %2 nach %3 ist fehlgeschlagen: %4 Es wurde nichts kopiert.</translation>
    </message>
</context>
<context>
    <name>LibraryJobs</name>
    <message>
        <source>Cannot write the standard output.</source>
        <translation>Die Standardausgabe kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot create the library: </source>
        <translation>Die Bibliothek kann nicht angelegt werden: </translation>
    </message>
    <message>
        <source>Created the starter library.</source>
        <translation>Die Startbibliothek wurde angelegt.</translation>
    </message>
    <message>
        <source>Created an empty library.</source>
        <translation>Eine leere Bibliothek wurde angelegt.</translation>
    </message>
    <message>
        <source>Cannot copy the library: </source>
        <translation>Die Bibliothek kann nicht kopiert werden: </translation>
    </message>
    <message>
        <source>Picture files the items name (every PC needs them at these paths):</source>
        <translation>Bilddateien, die die Einträge nennen (jeder PC braucht sie unter diesen Pfaden):</translation>
    </message>
    <message>
        <source>  %1 (relative to the folder Vesperon starts in)</source>
        <translation>  %1 (relativ zu dem Ordner, in dem Vesperon startet)</translation>
    </message>
</context>
<context>
    <name>ListFilter</name>
    <message>
        <source>Type part of a title</source>
        <translation>Teil eines Titels eingeben</translation>
    </message>
</context>
<context>
    <name>MainViewPicture</name>
    <message>
        <source>No schedule is selected. Choose one with Show &gt; Select Schedule.</source>
        <translation>Kein Ablaufplan ist gewählt. Wählen Sie einen mit Präsentation &gt; Ablaufplan wählen.</translation>
    </message>
</context>
<context>
    <name>OpenFiles</name>
    <message>
        <source>Stop the show to open %1.</source>
        <translation>Beenden Sie die Präsentation, um %1 zu öffnen.</translation>
    </message>
    <message>
        <source>Vesperon opens player files (*.vxp) and song files (ChordPro, OpenLyrics, plain text), not:
%1</source>
        <translation>Vesperon öffnet Player-Dateien (*.vxp) und Liederdateien (ChordPro, OpenLyrics, einfacher Text), nicht:
%1</translation>
    </message>
</context>
<context>
    <name>PhraseSearch</name>
    <message>
        <source>Please enter something to search for</source>
        <translation>Bitte geben Sie einen Suchbegriff ein</translation>
    </message>
</context>
<context>
    <name>PlainText</name>
    <message>
        <source>no words</source>
        <translation>kein Text</translation>
    </message>
</context>
<context>
    <name>PlayerFileCommands</name>
    <message>
        <source>Export for player</source>
        <translation>Für Player exportieren</translation>
    </message>
    <message>
        <source>Import player</source>
        <translation>Player-Datei importieren</translation>
    </message>
</context>
<context>
    <name>PlayerFileImport</name>
    <message>
        <source>The player file &quot;%1&quot; could not be opened:
%2</source>
        <translation>Die Player-Datei „%1“ konnte nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>Not a valid VXP file</source>
        <translation>Keine gültige VXP-Datei</translation>
    </message>
</context>
<context>
    <name>PlayerFileWriter</name>
    <message>
        <source>The player file &quot;%1&quot; could not be written:
%2</source>
        <translation>Die Player-Datei „%1“ konnte nicht geschrieben werden:
%2</translation>
    </message>
</context>
<context>
    <name>PostgresConnect</name>
    <message>
        <source>The PostgreSQL connect text is not usable: %1. Write it as &quot;PSQL;host=&lt;server&gt;;port=&lt;port&gt;;dbname=&lt;database&gt;;user=&lt;name&gt;&quot;.</source>
        <translation>Der PostgreSQL-Verbindungstext ist nicht verwendbar: %1. Schreiben Sie ihn als &quot;PSQL;host=&lt;Server&gt;;port=&lt;Port&gt;;dbname=&lt;Datenbank&gt;;user=&lt;Name&gt;&quot;.</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 muss eine Zahl von %2 bis %3 sein, nicht „%4“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a setting (name=value)</source>
        <translation>„%1“ ist keine Einstellung (Name=Wert)</translation>
    </message>
    <message>
        <source>a password does not belong in it; put it in ~/.pgpass or PGPASSWORD, or name a PGSERVICE entry</source>
        <translation>ein Passwort gehört nicht hinein; legen Sie es in ~/.pgpass oder PGPASSWORD ab oder nennen Sie einen PGSERVICE-Eintrag</translation>
    </message>
    <message>
        <source>the value of %1 holds a control character</source>
        <translation>der Wert von %1 enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>sslmode must be one of %1, not &quot;%2&quot;</source>
        <translation>sslmode muss eines von %1 sein, nicht „%2“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of host, port, dbname, user, sslmode, connect_timeout, service</source>
        <translation>„%1“ ist keines von host, port, dbname, user, sslmode, connect_timeout, service</translation>
    </message>
    <message>
        <source>it names no database (dbname=...)</source>
        <translation>er nennt keine Datenbank (dbname=...)</translation>
    </message>
</context>
<context>
    <name>ProgramModules</name>
    <message>
        <source>%1 is not installed.</source>
        <translation>%1 ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <source>Show theirs</source>
        <translation>Deren Fassung zeigen</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Meine behalten</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It does not exist.</source>
        <translation>Sie existiert nicht.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>It is not a regular file (a device, a pipe or a socket).</source>
        <translation>Es ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket).</translation>
    </message>
    <message>
        <source>It is too large (%1 bytes; at most %2).</source>
        <translation>Sie ist zu groß (%1 Bytes; höchstens %2).</translation>
    </message>
    <message>
        <source>It is not a regular file of a readable size.</source>
        <translation>Es ist keine gewöhnliche Datei lesbarer Größe.</translation>
    </message>
    <message>
        <source>It is a link to nothing.</source>
        <translation>Es ist ein Verweis ins Leere.</translation>
    </message>
    <message>
        <source>Nothing more could be written.</source>
        <translation>Es konnte nichts mehr geschrieben werden.</translation>
    </message>
    <message>
        <source>It is a file of the system (%1), not a file to read.</source>
        <translation>Es ist eine Datei des Systems (%1), keine Datei zum Lesen.</translation>
    </message>
</context>
<context>
    <name>RemoteLink</name>
    <message>
        <source>No show is running.</source>
        <translation>Es läuft keine Präsentation.</translation>
    </message>
    <message>
        <source>The show has %1 items.</source>
        <translation>Die Präsentation hat %1 Einträge.</translation>
    </message>
</context>
<context>
    <name>RemoteServer</name>
    <message>
        <source>The remote could not listen on port %1: %2</source>
        <translation>Die Fernbedienung konnte Port %1 nicht öffnen: %2</translation>
    </message>
</context>
<context>
    <name>RemoteService</name>
    <message>
        <source>The remote server cannot be loaded: %1</source>
        <translation>Der Fernbedienungs-Server kann nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>ScheduleContent</name>
    <message>
        <source>the items</source>
        <translation>die Einträge</translation>
    </message>
    <message>
        <source>the order of the items</source>
        <translation>die Reihenfolge der Einträge</translation>
    </message>
    <message>
        <source>the transpositions</source>
        <translation>die Transpositionen</translation>
    </message>
</context>
<context>
    <name>ScreenListDump</name>
    <message>
        <source>DebugShowGo.txt could not be written: %1</source>
        <translation>DebugShowGo.txt konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>DebugShowGo.txt written</source>
        <translation>DebugShowGo.txt geschrieben</translation>
    </message>
</context>
<context>
    <name>Scripture</name>
    <message>
        <source>There is no Bible translation &quot;%1&quot;. Installed: %2.</source>
        <translation>Es gibt keine Bibelübersetzung „%1“. Installiert: %2.</translation>
    </message>
    <message>
        <source>The files of the Bible translation %1 are missing or damaged.</source>
        <translation>Die Dateien der Bibelübersetzung %1 fehlen oder sind beschädigt.</translation>
    </message>
    <message>
        <source>%1 has no chapter %2 in this translation (it has %3).</source>
        <translation>%1 hat in dieser Übersetzung kein Kapitel %2 (es hat %3).</translation>
    </message>
    <message>
        <source>%1 %2 has no verse %3 (it has %4).</source>
        <translation>%1 %2 hat keinen Vers %3 (es hat %4).</translation>
    </message>
    <message>
        <source>Type a reference, such as John 3:16-18.</source>
        <translation>Geben Sie eine Bibelstelle ein, etwa John 3:16-18.</translation>
    </message>
    <message>
        <source>A reference is at most %1 characters long.</source>
        <translation>Eine Bibelstelle ist höchstens %1 Zeichen lang.</translation>
    </message>
    <message>
        <source>%1 is not a Bible text.</source>
        <translation>%1 ist kein Bibeltext.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Bible reference that %2 understands.</source>
        <translation>„%1“ ist keine Bibelstelle, die %2 versteht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Bible reference.</source>
        <translation>„%1“ ist keine Bibelstelle.</translation>
    </message>
    <message>
        <source>The range %1 %2:%3-%4:%5 runs backwards.</source>
        <translation>Der Bereich %1 %2:%3-%4:%5 läuft rückwärts.</translation>
    </message>
    <message>
        <source>The passage has more than %1 verses; choose a shorter one.</source>
        <translation>Die Stelle hat mehr als %1 Verse; wählen Sie eine kürzere.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no verse.</source>
        <translation>„%1“ nennt keinen Vers.</translation>
    </message>
    <message>
        <source>%1 has none of the verses %2.</source>
        <translation>%1 hat keinen der Verse %2.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The search index of %1 could not be made in %2.</source>
        <translation>Der Suchindex von %1 konnte in %2 nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Type the words to search for.</source>
        <translation>Geben Sie die zu suchenden Wörter ein.</translation>
    </message>
    <message>
        <source>Search for at most %1 characters at a time.</source>
        <translation>Suchen Sie nach höchstens %1 Zeichen auf einmal.</translation>
    </message>
    <message>
        <source>%1 is of another version.</source>
        <translation>%1 gehört zu einer anderen Version.</translation>
    </message>
    <message>
        <source>Bible texts cannot be read: %1</source>
        <translation>Bibeltexte können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No Bible translation is installed. Install one or more of the packages %1, for example as root: apt-get install %2</source>
        <translation>Es ist keine Bibelübersetzung installiert. Installieren Sie eines oder mehrere der Pakete %1, zum Beispiel als root: apt-get install %2</translation>
    </message>
</context>
<context>
    <name>ScriptureCommands</name>
    <message>
        <source>A schedule needs a name.</source>
        <translation>Ein Ablaufplan braucht einen Namen.</translation>
    </message>
</context>
<context>
    <name>ScriptureJobs</name>
    <message>
        <source>Cannot write the standard output.</source>
        <translation>Die Standardausgabe kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 lacks %2; left out.</source>
        <translation>%1 fehlt %2; ausgelassen.</translation>
    </message>
</context>
<context>
    <name>ScriptureLibrary</name>
    <message>
        <source>The new item cannot be found again.</source>
        <translation>Der neue Eintrag wird nicht wiedergefunden.</translation>
    </message>
    <message>
        <source>The passage has no verses.</source>
        <translation>Die Stelle hat keine Verse.</translation>
    </message>
    <message>
        <source>There is no schedule with ID %1 in this VPD.</source>
        <translation>In dieser VPD gibt es keinen Ablaufplan mit der ID %1.</translation>
    </message>
</context>
<context>
    <name>SearchResultsText</name>
    <message>
        <source>%1 could not be written:
%2</source>
        <translation>%1 konnte nicht geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>%1 created</source>
        <translation>%1 erstellt</translation>
    </message>
</context>
<context>
    <name>ShowKeyList</name>
    <message>
        <source>open the show menu</source>
        <translation>das Präsentationsmenü öffnen</translation>
    </message>
    <message>
        <source>go back one screen</source>
        <translation>eine Folie zurück</translation>
    </message>
    <message>
        <source>Special keys for show:

A - Again (show same slide)
B - Blackout
Q - Quit
Esc - Minimise show
</source>
        <translation>Sondertasten der Präsentation:

A – Again: dieselbe Folie noch einmal
B – Blackout: Anzeige schwarz
Q – Quit: beenden
Esc – Präsentation minimieren
</translation>
    </message>
    <message>
        <source>Page Down - go forward one screen/Scroll 20 search items
Page Up - %1/Scroll 20 search items
</source>
        <translation>Bild ab – eine Folie weiter / 20 Suchtreffer weiter
Bild auf – %1 / 20 Suchtreffer zurück
</translation>
    </message>
    <message>
        <source>Page Down - Go to start of next song/Scroll 20 search items
Page Up - Go to start of current song/Scroll 20 search items
</source>
        <translation>Bild ab – zum Anfang des nächsten Liedes / 20 Suchtreffer weiter
Bild auf – zum Anfang des aktuellen Liedes / 20 Suchtreffer zurück
</translation>
    </message>
    <message>
        <source>Home - Go to start of show
Down - go forward one screen
Up - %1
</source>
        <translation>Pos1 – zum Anfang der Präsentation
Pfeil runter – eine Folie weiter
Pfeil hoch – %1
</translation>
    </message>
    <message>
        <source>Left/Right - transpose down/up
J - Jump
R - select a random song from the current schedule
G - go to item selected from pop-up list</source>
        <translation>Pfeil links/rechts – nach unten/oben transponieren
J – Jump: springen
R – ein zufälliges Lied aus dem aktuellen Ablaufplan
G – zu einem Eintrag aus der Auswahlliste gehen</translation>
    </message>
    <message>
        <source>Presenter remote key mode is on: Page Up / Page Down step one screen, as a presenter remote sends them.</source>
        <translation>Der Presenter-Tastenmodus ist an: Bild auf / Bild ab gehen eine Folie weiter oder zurück, wie ein Presenter sie sendet.</translation>
    </message>
    <message>
        <source>Presenter remote key mode is off: Page Up / Page Down jump between songs. To step one screen with them, as a presenter remote sends them, check &quot;Kensington mode&quot; in Tools &gt; Configuration.</source>
        <translation>Der Presenter-Tastenmodus ist aus: Bild auf / Bild ab springen zwischen Liedern. Damit sie eine Folie weiter oder zurück gehen, wie ein Presenter sie sendet, kreuzen Sie „Kensington-Modus“ unter Extras &gt; Konfiguration an.</translation>
    </message>
</context>
<context>
    <name>ShowPlacement</name>
    <message>
        <source>Display hidden (Escape brings it back)</source>
        <translation>Anzeige ausgeblendet (Escape holt sie zurück)</translation>
    </message>
    <message>
        <source>Projector disconnected — the show continues when it comes back</source>
        <translation>Projektor getrennt – die Präsentation geht weiter, sobald er wieder da ist</translation>
    </message>
    <message>
        <source>Press escape to see dialog</source>
        <translation>Drücken Sie Escape, um den Dialog zu sehen</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Anzeige %1</translation>
    </message>
    <message>
        <source>the main display</source>
        <translation>die Hauptanzeige</translation>
    </message>
    <message>
        <source>right of the main display</source>
        <translation>rechts der Hauptanzeige</translation>
    </message>
    <message>
        <source>left of the main display</source>
        <translation>links der Hauptanzeige</translation>
    </message>
    <message>
        <source>below the main display</source>
        <translation>unter der Hauptanzeige</translation>
    </message>
    <message>
        <source>above the main display</source>
        <translation>über der Hauptanzeige</translation>
    </message>
    <message>
        <source>at %1, %2, over the main display</source>
        <translation>bei %1, %2, über der Hauptanzeige liegend</translation>
    </message>
    <message>
        <source>The show is on the only display, %1 (%2x%3). To show it on a projector, connect the projector and choose it in Tools &gt; Screen.</source>
        <translation>Die Präsentation läuft auf der einzigen Anzeige, %1 (%2x%3). Um sie auf einem Projektor zu zeigen, schließen Sie den Projektor an und wählen Sie ihn unter Extras &gt; Bildschirm.</translation>
    </message>
</context>
<context>
    <name>SongFiles</name>
    <message>
        <source>an XML element has more than %1 attributes</source>
        <translation>ein XML-Element hat mehr als %1 Attribute</translation>
    </message>
</context>
<context>
    <name>SongImport</name>
    <message>
        <source>file too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>a song of this title is in the library already</source>
        <translation>ein Lied mit diesem Titel ist schon in der Bibliothek</translation>
    </message>
    <message>
        <source>%1: skipped: %2</source>
        <translation>%1: übersprungen: %2</translation>
    </message>
    <message>
        <source>%1: imported &quot;%2&quot;</source>
        <translation>%1: „%2“ importiert</translation>
    </message>
    <message>
        <source> (%1 unknown directives dropped)</source>
        <translation> (%1 unbekannte Direktiven verworfen)</translation>
    </message>
    <message>
        <source>%1 of %2 files imported.</source>
        <translation>%1 von %2 Dateien importiert.</translation>
    </message>
    <message>
        <source> The import was stopped.</source>
        <translation> Der Import wurde abgebrochen.</translation>
    </message>
    <message>
        <source>

Not imported:
</source>
        <translation>

Nicht importiert:
</translation>
    </message>
    <message>
        <source>

Imported:
</source>
        <translation>

Importiert:
</translation>
    </message>
    <message>
        <source> The import stopped: the library could not be written (%1).</source>
        <translation> Der Import wurde abgebrochen: Die Bibliothek konnte nicht geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>not saved: the library could not be written</source>
        <translation>nicht gespeichert: Die Bibliothek konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>not read: the import stopped at a library error</source>
        <translation>nicht gelesen: Der Import brach bei einem Fehler der Bibliothek ab</translation>
    </message>
    <message>
        <source> (%1 notes kept for the song sheet, not shown)</source>
        <translation> (%1 Notizen für das Liedblatt behalten, nicht gezeigt)</translation>
    </message>
</context>
<context>
    <name>SongSheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Capo %1</source>
        <translation>Kapodaster %1</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Tonart: %1</translation>
    </message>
    <message>
        <source>Key: %1 (transposed %2 from %3)</source>
        <translation>Tonart: %1 (transponiert %2 von %3)</translation>
    </message>
</context>
<context>
    <name>SqlDialect</name>
    <message>
        <source>PostgreSQL cannot store the NUL character (code 0) in a text</source>
        <translation>PostgreSQL kann das NUL-Zeichen (Code 0) nicht in einem Text speichern</translation>
    </message>
</context>
<context>
    <name>VPDChoice</name>
    <message>
        <source>Error - failed to re-find VPD name</source>
        <translation>Fehler – der VPD-Name wurde nicht wiedergefunden</translation>
    </message>
</context>
<context>
    <name>VPDManagement</name>
    <message>
        <source>Cannot save a VPD without a name</source>
        <translation>Eine VPD ohne Namen kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Error - failed to re-find VPD name</source>
        <translation>Fehler – der VPD-Name wurde nicht wiedergefunden</translation>
    </message>
    <message>
        <source>the VPD &quot;%1&quot;</source>
        <translation>die VPD „%1“</translation>
    </message>
    <message>
        <source>the name</source>
        <translation>den Namen</translation>
    </message>
    <message>
        <source>Error - this VPD contains %1 items and %2 schedules and cannot be deleted</source>
        <translation>Fehler – diese VPD enthält %1 Einträge und %2 Ablaufpläne und kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this VPD?</source>
        <translation>Wollen Sie diese VPD wirklich löschen?</translation>
    </message>
</context>
</TS>
