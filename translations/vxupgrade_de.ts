<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About VXupgrade</source>
        <translation>Über VXupgrade</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application
Exit</source>
        <translation>Das Programm beenden
Beenden</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Upgrade the Vesperon database
Upgrade</source>
        <translation>Die Vesperon-Datenbank aktualisieren
Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;About VXupgrade...</source>
        <translation>Ü&amp;ber VXupgrade...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen
Über</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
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
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Die Statusleiste ein- oder ausblenden
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>LibraryBackup</name>
    <message>
        <source>the copy does not hold the same rows as the library</source>
        <translation>die Kopie enthält nicht dieselben Zeilen wie die Bibliothek</translation>
    </message>
</context>
<context>
    <name>ServerLibrary</name>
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
    <name>UpgradeCommandLine</name>
    <message>
        <source>VXupgrade brings an older Vesperon library up to the current schema.</source>
        <translation>VXupgrade bringt eine ältere Vesperon-Bibliothek auf das aktuelle Schema.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>Library to upgrade: &quot;SQLITE;&lt;file&gt;&quot;, &quot;ODBC;DSN=&lt;name&gt;&quot; or &quot;PSQL;host=&lt;server&gt;;port=&lt;port&gt;;dbname=&lt;database&gt;;user=&lt;name&gt;&quot;.</source>
        <translation>Zu aktualisierende Bibliothek: &quot;SQLITE;&lt;Datei&gt;&quot;, &quot;ODBC;DSN=&lt;Name&gt;&quot; oder &quot;PSQL;host=&lt;Server&gt;;port=&lt;Port&gt;;dbname=&lt;Datenbank&gt;;user=&lt;Name&gt;&quot;.</translation>
    </message>
    <message>
        <source>Run Upgrade without a window, print its messages and exit.</source>
        <translation>Die Aktualisierung ohne Fenster ausführen, ihre Meldungen ausgeben und beenden.</translation>
    </message>
    <message>
        <source>
Exit codes of --upgrade: 0 upgraded, 1 bad option, 2 the library could not be opened, 3 nothing to do (already upgraded), 4 the backup copy failed and nothing was changed, 5 an error stopped the upgrade (run it again to finish it).
</source>
        <translation>
Rückgabewerte von --upgrade: 0 aktualisiert, 1 falsche Option, 2 die Bibliothek konnte nicht geöffnet werden, 3 nichts zu tun (schon aktualisiert), 4 die Sicherungskopie schlug fehl und nichts wurde geändert, 5 ein Fehler hat die Aktualisierung angehalten (erneut ausführen, um sie abzuschließen).
</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
</context>
<context>
    <name>UpgradeDatabase</name>
    <message>
        <source>unknown database error</source>
        <translation>unbekannter Datenbankfehler</translation>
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
        <source>Unknown connect text &quot;%1&quot;: use &quot;ODBC;DSN=&lt;name&gt;&quot;, &quot;SQLITE;&lt;file&gt;&quot; or &quot;PSQL;host=&lt;server&gt;;port=&lt;port&gt;;dbname=&lt;database&gt;;user=&lt;name&gt;&quot;.</source>
        <translation>Unbekannter Verbindungstext „%1“: Verwenden Sie &quot;ODBC;DSN=&lt;Name&gt;&quot;, &quot;SQLITE;&lt;Datei&gt;&quot; oder &quot;PSQL;host=&lt;Server&gt;;port=&lt;Port&gt;;dbname=&lt;Datenbank&gt;;user=&lt;Name&gt;&quot;.</translation>
    </message>
    <message>
        <source>The database driver %1 is not installed.</source>
        <translation>Der Datenbanktreiber %1 ist nicht installiert.</translation>
    </message>
    <message>
        <source>The PostgreSQL database driver (QPSQL) is not installed (Debian package libqt6sql6-psql).</source>
        <translation>Der PostgreSQL-Datenbanktreiber (QPSQL) ist nicht installiert (Debian-Paket libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The library %1 cannot be reached: %2</source>
        <translation>Die Bibliothek %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a library file.</source>
        <translation>„%1“ ist ein Ordner, keine Bibliotheksdatei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a pipe, not a library file.</source>
        <translation>„%1“ ist eine Pipe, keine Bibliotheksdatei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a device, not a library file.</source>
        <translation>„%1“ ist ein Gerät, keine Bibliotheksdatei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a socket, not a library file.</source>
        <translation>„%1“ ist ein Socket, keine Bibliotheksdatei.</translation>
    </message>
</context>
<context>
    <name>UpgradeSteps</name>
    <message>
        <source>Upgrading the library %1: a copy of it is saved as %1.bak-&lt;date&gt;-&lt;time&gt; before anything is changed.</source>
        <translation>Die Bibliothek %1 wird aktualisiert: Bevor etwas geändert wird, wird eine Kopie als %1.bak-&lt;Datum&gt;-&lt;Uhrzeit&gt; gespeichert.</translation>
    </message>
    <message>
        <source>Upgrading the library %1: VXupgrade keeps no copy of a library on a server, so make sure the server&apos;s own backup of it (pg_dump) is recent. Each step is one transaction: one that fails leaves the library as it was before it.</source>
        <translation>Die Bibliothek %1 wird aktualisiert: VXupgrade legt von einer Bibliothek auf einem Server keine Kopie an; sorgen Sie also für eine aktuelle Sicherung durch den Server selbst (pg_dump). Jeder Schritt ist eine Transaktion: Schlägt einer fehl, bleibt die Bibliothek, wie sie vor ihm war.</translation>
    </message>
    <message>
        <source>make sure you&apos;ve backed up the data source %1!</source>
        <translation>Stellen Sie sicher, dass Sie die Datenquelle %1 gesichert haben!</translation>
    </message>
    <message>
        <source>Vesperon database now upgraded to version </source>
        <translation>Vesperon-Datenbank jetzt aktualisiert auf Version </translation>
    </message>
    <message>
        <source>Vesperon database now has every part of version %1 (some were missing)</source>
        <translation>Die Vesperon-Datenbank hat jetzt jeden Teil der Version %1 (einige fehlten)</translation>
    </message>
    <message>
        <source>error </source>
        <translation>Fehler </translation>
    </message>
    <message>
        <source>Upgrade not done - already upgraded?</source>
        <translation>Aktualisierung nicht ausgeführt – schon aktualisiert?</translation>
    </message>
    <message>
        <source>A copy of the library was saved as %1</source>
        <translation>Eine Kopie der Bibliothek wurde als %1 gespeichert</translation>
    </message>
    <message>
        <source>The library could not be copied to %1 (%2). Nothing was changed.</source>
        <translation>Die Bibliothek konnte nicht nach %1 kopiert werden (%2). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Upgrade not done: the library was left as it was.</source>
        <translation>Aktualisierung nicht ausgeführt: Die Bibliothek blieb, wie sie war.</translation>
    </message>
    <message>
        <source>Upgrade stopped: the step to %1 was undone and the library was left as it was (%2). Run VXupgrade again to finish the upgrade.</source>
        <translation>Aktualisierung angehalten: Der Schritt zu %1 wurde zurückgenommen, und die Bibliothek blieb, wie sie war (%2). Starten Sie VXupgrade erneut, um die Aktualisierung abzuschließen.</translation>
    </message>
    <message>
        <source>older than 2.0</source>
        <translation>älter als 2.0</translation>
    </message>
    <message>
        <source>version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Upgrade stopped: the library is at version %1 now; the step to %2 was undone. Run VXupgrade again to finish the upgrade.</source>
        <translation>Aktualisierung angehalten: Die Bibliothek ist jetzt auf Version %1; der Schritt zu %2 wurde zurückgenommen. Starten Sie VXupgrade erneut, um die Aktualisierung abzuschließen.</translation>
    </message>
    <message>
        <source>Upgrade stopped in the step to %1: its changes so far stay, and Vesperon cannot use the library until it is finished. Run VXupgrade again to finish the upgrade.</source>
        <translation>Aktualisierung im Schritt zu %1 angehalten: Seine bisherigen Änderungen bleiben, und Vesperon kann die Bibliothek erst nutzen, wenn er abgeschlossen ist. Starten Sie VXupgrade erneut, um die Aktualisierung abzuschließen.</translation>
    </message>
</context>
</TS>
