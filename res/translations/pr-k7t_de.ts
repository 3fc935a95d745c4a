<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BackupListModel</name>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Read before write</source>
        <translation>Lesen vor Schreiben</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Read back, differs</source>
        <translation>Zurückgelesen, abweichend</translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory as Clone &gt; Read received it</source>
        <translation>Der Speicher des Funkgeräts, wie Klonen &gt; Lesen ihn empfangen hat</translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory, read before a write changed it</source>
        <translation>Der Speicher des Funkgeräts, gelesen bevor ein Schreiben ihn änderte</translation>
    </message>
    <message>
        <source>The data a write sent to the transceiver, kept before sending</source>
        <translation>Die Daten, die ein Schreiben an das Funkgerät sandte, vor dem Senden aufbewahrt</translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory read back after a write, where it differs from what was sent</source>
        <translation>Der nach einem Schreiben zurückgelesene Speicher des Funkgeräts, wo er von den gesendeten Daten abweicht</translation>
    </message>
    <message>
        <source>%1 (transceiver: %2)</source>
        <translation>%1 (Funkgerät: %2)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished">Ländervariante</translation>
    </message>
    <message>
        <source>Clone comment</source>
        <translation>Klon-Kommentar</translation>
    </message>
    <message>
        <source>Transceiver comment</source>
        <translation>Funkgerät-Kommentar</translation>
    </message>
</context>
<context>
    <name>BackupsDialog</name>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Compare with Open Document</source>
        <translation>Mit offenem Dokument &amp;vergleichen</translation>
    </message>
    <message>
        <source>Open &amp;Folder</source>
        <translation>&amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Read the transceiver&apos;s memory and keep it before every write</source>
        <translation>Vor jedem Schreiben den Speicher des Funkgeräts &amp;lesen und aufbewahren</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>A maker-reserve write always does this.</source>
        <translation>Ein Schreiben im Herstellerbereich tut dies immer.</translation>
    </message>
    <message>
        <source>Backup of %1</source>
        <translation>Sicherung von %1</translation>
    </message>
    <message>
        <source>The backup folder cannot be read:
%1</source>
        <translation>Der Sicherungsordner kann nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>No backups yet.

A backup is kept here each time data is read from the transceiver and before each write to it.</source>
        <translation>Noch keine Sicherungen.

Hier wird bei jedem Lesen vom Funkgerät und vor jedem Schreiben darauf eine Sicherung abgelegt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be shown.</source>
        <translation>Der Ordner „%1“ kann nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>CAboutDialog</name>
    <message>
        <source>About PR-K7T</source>
        <translation>Über PR-K7T</translation>
    </message>
    <message>
        <source>PR-K7T Revision 1.1</source>
        <translation>PR-K7T Revision 1.1</translation>
    </message>
    <message>
        <source>Cloning software for the OZ-K7T marine VHF transceiver
Qt %1 on Linux</source>
        <translation>Klon-Software für das UKW-Seefunkgerät OZ-K7T
Qt %1 unter Linux</translation>
    </message>
</context>
<context>
    <name>CCloneProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
</context>
<context>
    <name>CColorStatusBar</name>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>CEditChDialog</name>
    <message>
        <source>Edit CH</source>
        <translation>Kanal bearbeiten</translation>
    </message>
</context>
<context>
    <name>CEditFreeChDialog</name>
    <message>
        <source>Edit FreeCH</source>
        <translation>Freien Kanal bearbeiten</translation>
    </message>
</context>
<context>
    <name>CEditWxChDialog</name>
    <message>
        <source>Edit WXCH</source>
        <translation>Wetterkanal bearbeiten</translation>
    </message>
</context>
<context>
    <name>CK7TApp</name>
    <message>
        <source>****** Maker reserve ******</source>
        <translation>****** Herstellerbereich ******</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>CK7TTreeView</name>
    <message>
        <source>Channel lists</source>
        <translation>Kanallisten</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Save Protocol Trace</source>
        <translation>Protokoll-Mitschnitt speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Letzte Datei</translation>
    </message>
</context>
<context>
    <name>CSplashDialog</name>
    <message>
        <source>Cloning Software For OZ-K7T</source>
        <translation>Klon-Software für OZ-K7T</translation>
    </message>
    <message>
        <source>PR-K7T Rev.1.1</source>
        <translation>PR-K7T Rev.1.1</translation>
    </message>
    <message>
        <source>Programming software for the OZ-K7T marine VHF transceiver</source>
        <translation>Programmiersoftware für das UKW-Seefunkgerät OZ-K7T</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare with %1</source>
        <translation>Vergleich mit %1</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>This document</source>
        <translation>Dieses Dokument</translation>
    </message>
    <message>
        <source>The two are the same.</source>
        <translation>Beide sind gleich.</translation>
    </message>
    <message numerus="yes">
        <source>%n difference(s). Double-click a line to go there.</source>
        <translation>
            <numerusform>%n Unterschied. Doppelklick auf eine Zeile springt dorthin.</numerusform>
            <numerusform>%n Unterschiede. Doppelklick auf eine Zeile springt dorthin.</numerusform>
        </translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Co&amp;mpare with File...</source>
        <translation>Mit Datei ver&amp;gleichen...</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>Siche&amp;rungen...</translation>
    </message>
    <message>
        <source>&amp;Export List as CSV...</source>
        <translation>Liste als CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Import List from CSV...</source>
        <translation>Liste aus CSV &amp;importieren...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Letzte Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit Memory...</source>
        <translation>Speicher &amp;bearbeiten...</translation>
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
        <source>&amp;Common Setting...</source>
        <translation>&amp;Allgemeine Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <source>Port &amp;Settings...</source>
        <translation>Port-&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Read &lt;- TR</source>
        <translation>&amp;Lesen &lt;- TR</translation>
    </message>
    <message>
        <source>&amp;Write -&gt; TR</source>
        <translation>&amp;Schreiben -&gt; TR</translation>
    </message>
    <message>
        <source>&amp;Information...</source>
        <translation>&amp;Informationen...</translation>
    </message>
    <message>
        <source>&amp;Verify after Writing</source>
        <translation>Nach dem Schreiben &amp;prüfen</translation>
    </message>
    <message>
        <source>US&amp;A</source>
        <translation>US&amp;A</translation>
    </message>
    <message>
        <source>U&amp;K</source>
        <translation>U&amp;K</translation>
    </message>
    <message>
        <source>&amp;FRANCE</source>
        <translation>&amp;FRANCE</translation>
    </message>
    <message>
        <source>&amp;HOLLAND</source>
        <translation>&amp;HOLLAND</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Save Protocol &amp;Trace…</source>
        <translation>Protokoll-&amp;Mitschnitt speichern…</translation>
    </message>
    <message>
        <source>&amp;About PR-K7T...</source>
        <translation>Ü&amp;ber PR-K7T...</translation>
    </message>
    <message>
        <source>&amp;Inhibit ON/OFF</source>
        <translation>&amp;Sperre EIN/AUS</translation>
    </message>
    <message>
        <source>&amp;Prio CH</source>
        <translation>&amp;Prioritätskanal</translation>
    </message>
    <message>
        <source>&amp;Call CH</source>
        <translation>&amp;Anrufkanal</translation>
    </message>
    <message>
        <source>Scan &amp;TAG</source>
        <translation type="unfinished">Suchlauf-&amp;Tag</translation>
    </message>
    <message>
        <source>T&amp;X Inhibit</source>
        <translation>Sende&amp;verbot</translation>
    </message>
    <message>
        <source>P&amp;OC</source>
        <translation>P&amp;OC</translation>
    </message>
    <message>
        <source>&amp;Duplex</source>
        <translation>&amp;Duplex</translation>
    </message>
    <message>
        <source>&amp;Appear ON/OFF</source>
        <translation>&amp;Anzeige EIN/AUS</translation>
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
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>COM &amp;Port</source>
        <translation>COM-&amp;Port</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>&amp;Klonen</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Modell</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source> Common </source>
        <translation> Allgemein </translation>
    </message>
    <message>
        <source> ATIS Code </source>
        <translation> ATIS-Kennung </translation>
    </message>
    <message>
        <source> Expert </source>
        <translation> Experten </translation>
    </message>
    <message>
        <source> Maker Reserved </source>
        <translation> Herstellerbereich </translation>
    </message>
    <message>
        <source>
        CAUTION ! &apos;Maker reserve&apos; is activated now.        


        Use the original cloning data whitch you read out,        

        otherwise the transceiver will not work properly        

        and all items must be readjusted.        </source>
        <translation>
        ACHTUNG! Der „Herstellerbereich“ ist jetzt aktiviert.        


        Verwenden Sie die ursprünglichen Klondaten, die Sie ausgelesen haben,        

        sonst arbeitet das Funkgerät nicht richtig        

        und alle Werte müssen neu abgeglichen werden.        </translation>
    </message>
    <message>
        <source> Cloning completed.</source>
        <translation> Klonen abgeschlossen.</translation>
    </message>
    <message>
        <source> Err: Cannot read cloning data.</source>
        <translation> Fehler: Klondaten nicht lesbar.</translation>
    </message>
    <message>
        <source> Err: Cannot write cloning data.</source>
        <translation> Fehler: Klondaten nicht schreibbar.</translation>
    </message>
    <message>
        <source> Err: Illegal information.</source>
        <translation> Fehler: Ungültige Information.</translation>
    </message>
    <message>
        <source> The transceiver cannot be programmed. The cause may be:

 1) The transceiver has not been cloned.
 2) The transceiver&apos;s EEPROM is damaged.
 3) The transceiver&apos;s revision number is not compatible
    with the programming software.

 In cases 1 or 2, the transceiver requires factory
 maintenance. In case 3, the transceiver cannot be
 programmed using this program.

</source>
        <translation> Das Funkgerät kann nicht programmiert werden. Mögliche Ursachen:

 1) Das Funkgerät wurde nicht geklont.
 2) Das EEPROM des Funkgeräts ist beschädigt.
 3) Die Revisionsnummer des Funkgeräts ist nicht mit
    der Programmiersoftware kompatibel.

 In den Fällen 1 und 2 muss das Funkgerät im Werk
 gewartet werden. Im Fall 3 kann das Funkgerät mit
 diesem Programm nicht programmiert werden.

</translation>
    </message>
    <message>
        <source> Terminated cloning.  </source>
        <translation> Klonen abgebrochen.  </translation>
    </message>
    <message>
        <source> Err: Cannot access RS-232C port.</source>
        <translation> Fehler: Kein Zugriff auf RS-232C-Port.</translation>
    </message>
    <message>
        <source> Clone writing succeeded. 

 Turn the transceiver power off and on to use 
 the transceiver under its new conditions.
</source>
        <translation> Schreiben erfolgreich. 

 Schalten Sie das Funkgerät aus und wieder ein, 
 um es mit den neuen Einstellungen zu verwenden.
</translation>
    </message>
    <message>
        <source> Check the following:

 - The RS-232C port settings.
 - Cloning cable connections.
 - Transceiver power is ON.</source>
        <translation> Prüfen Sie Folgendes:

 - Die Einstellungen der RS-232C-Schnittstelle.
 - Die Anschlüsse des Klonkabels.
 - Das Funkgerät ist eingeschaltet.</translation>
    </message>
    <message>
        <source> Now reading &lt;- TR</source>
        <translation> Lesen läuft &lt;- TR</translation>
    </message>
    <message>
        <source> Now writing -&gt; TR</source>
        <translation> Schreiben läuft -&gt; TR</translation>
    </message>
    <message>
        <source> Read from transceiver</source>
        <translation> Vom Funkgerät lesen</translation>
    </message>
    <message>
        <source> Data has been edited.</source>
        <translation> die Daten wurden bearbeitet.</translation>
    </message>
    <message>
        <source>   Write to transceiver     </source>
        <translation>   In das Funkgerät schreiben     </translation>
    </message>
    <message>
        <source> Check the following:<byte value="xd"/>
<byte value="xd"/>
 - The RS-232C port settings.<byte value="xd"/>
 - Cloning cable connections.<byte value="xd"/>
 - Appropriate cloning software for the transceiver is being used.<byte value="xd"/>
 - The revision number of the transceiver.
</source>
        <translation> Prüfen Sie Folgendes:<byte value="xd"/>
<byte value="xd"/>
 - Die Einstellungen der RS-232C-Schnittstelle.<byte value="xd"/>
 - Die Anschlüsse des Klonkabels.<byte value="xd"/>
 - Für das Funkgerät wird die passende Klon-Software verwendet.<byte value="xd"/>
 - Die Revisionsnummer des Funkgeräts.
</translation>
    </message>
    <message>
        <source>Cloning</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Illegal ATIS ID Code   </source>
        <translation>Ungültige ATIS-Kennung   </translation>
    </message>
    <message>
        <source>Operation Beep</source>
        <translation>Tastenton</translation>
    </message>
    <message>
        <source>Auto Backlight</source>
        <translation>Auto-Beleuchtung</translation>
    </message>
    <message>
        <source>WX Alert</source>
        <translation>WX-Alarm</translation>
    </message>
    <message>
        <source>Power Save</source>
        <translation>Stromsparen</translation>
    </message>
    <message>
        <source>LCD Symbol USA</source>
        <translation>LCD-Symbol USA</translation>
    </message>
    <message>
        <source>LCD Symbol INT</source>
        <translation>LCD-Symbol INT</translation>
    </message>
    <message>
        <source>LCD Symbol CAN</source>
        <translation>LCD-Symbol CAN</translation>
    </message>
    <message>
        <source>Scan Function</source>
        <translation>Suchlauffunktion</translation>
    </message>
    <message>
        <source>Scan Timer</source>
        <translation>Suchlauf-Timer</translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation>Auto-Suchlauf</translation>
    </message>
    <message>
        <source>Scramble Unit</source>
        <translation>Scrambler-Einheit</translation>
    </message>
    <message>
        <source>Scramble Code</source>
        <translation>Scrambler-Code</translation>
    </message>
    <message>
        <source>Clone Comment</source>
        <translation>Klon-Kommentar</translation>
    </message>
    <message>
        <source>Self Check</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>ATIS ID Code</source>
        <translation>ATIS-Kennung</translation>
    </message>
    <message>
        <source>( 10 Digit Codes )</source>
        <translation>( 10-stelliger Code )</translation>
    </message>
    <message>
        <source>TX Without ATIS</source>
        <translation>Senden ohne ATIS</translation>
    </message>
    <message>
        <source>Use INT CH</source>
        <translation>INT CH nutzen</translation>
    </message>
    <message>
        <source>Use USA CH</source>
        <translation>USA CH nutzen</translation>
    </message>
    <message>
        <source>Use CANADA CH</source>
        <translation>CANADA CH nutzen</translation>
    </message>
    <message>
        <source>Appear Items in Set-Mode</source>
        <translation>Im Set-Modus sichtbar</translation>
    </message>
    <message>
        <source>Auto BackLight</source>
        <translation>Auto-Beleuchtung</translation>
    </message>
    <message>
        <source>TOT Function</source>
        <translation>TOT-Funktion</translation>
    </message>
    <message>
        <source>PTT during Scan</source>
        <translation>PTT beim Suchlauf</translation>
    </message>
    <message>
        <source>Dual/Tri Watch</source>
        <translation>Dual-/Tri-Watch</translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation>Sendeleistung</translation>
    </message>
    <message>
        <source>Band Extension</source>
        <translation>Banderweiterung</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchlauf</translation>
    </message>
    <message>
        <source>Start Timer 1st (2.0-25.5 sec)</source>
        <translation>Start-Timer 1 (2.0-25.5 s)</translation>
    </message>
    <message>
        <source>Start Timer 2nd (OFF(0)-255 sec)</source>
        <translation>Start-Timer 2 (OFF(0)-255 s)</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>WX</source>
        <translation>WX</translation>
    </message>
    <message>
        <source>CANADA</source>
        <translation>CANADA</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Useable CH Group</source>
        <translation>Nutzbare CH-Gruppen</translation>
    </message>
    <message>
        <source>PowerSave OFF Timer (0.00 - 2.55 sec)</source>
        <translation>Stromsparen OFF-Timer (0.00 - 2.55 s)</translation>
    </message>
    <message>
        <source>PowerSave ON Timer1 (0.00 - 2.55 sec)</source>
        <translation>Stromsparen ON-Timer1 (0.00 - 2.55 s)</translation>
    </message>
    <message>
        <source>PowerSave ON Timer2 (0.00 - 2.55 sec)</source>
        <translation>Stromsparen ON-Timer2 (0.00 - 2.55 s)</translation>
    </message>
    <message>
        <source>Scan Speed (30 - 200 msec)</source>
        <translation>Suchlaufgeschwindigkeit (30 - 200 ms)</translation>
    </message>
    <message>
        <source>Auto Scan/Watch Scan Timer (1 - 125 sec)</source>
        <translation>Timer Auto-Suchlauf/Watch (1 - 125 s)</translation>
    </message>
    <message>
        <source>TOT Timer (0 - 600 sec)</source>
        <translation>TOT-Timer (0 - 600 s)</translation>
    </message>
    <message>
        <source>R-Mute Delay (0 - 255 msec)</source>
        <translation type="unfinished">R-Mute-Verzögerung (0 - 255 ms)</translation>
    </message>
    <message>
        <source>USA Initial</source>
        <translation type="unfinished">USA-Initialisierung</translation>
    </message>
    <message>
        <source>T/A mode</source>
        <translation>T/A-Modus</translation>
    </message>
    <message>
        <source>PLL</source>
        <translation>PLL</translation>
    </message>
    <message>
        <source>TX1 ch1</source>
        <translation>TX1 ch1</translation>
    </message>
    <message>
        <source>TX1 Lock Sense</source>
        <translation>TX1 Lock Sense</translation>
    </message>
    <message>
        <source>TX1 Auto CP control</source>
        <translation>TX1 Auto CP control</translation>
    </message>
    <message>
        <source>TX2 ch1</source>
        <translation>TX2 ch1</translation>
    </message>
    <message>
        <source>TX2 Lock Sense</source>
        <translation>TX2 Lock Sense</translation>
    </message>
    <message>
        <source>TX2 Auto CP control</source>
        <translation>TX2 Auto CP control</translation>
    </message>
    <message>
        <source>RX ch1</source>
        <translation>RX ch1</translation>
    </message>
    <message>
        <source>RX Lock Sense</source>
        <translation>RX Lock Sense</translation>
    </message>
    <message>
        <source>RX Auto CP control</source>
        <translation>RX Auto CP control</translation>
    </message>
    <message>
        <source>CH &amp;Inhibit</source>
        <translation>Kanal ge&amp;sperrt</translation>
    </message>
    <message>
        <source>&amp;TAG</source>
        <translation>&amp;TAG</translation>
    </message>
    <message>
        <source>&amp;Prio</source>
        <translation>&amp;Prio</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>&amp;Anrufkanal</translation>
    </message>
    <message>
        <source>C&amp;H Comment</source>
        <translation>&amp;Kanalkommentar</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>&amp;RX Frequency</source>
        <translation>&amp;RX-Frequenz</translation>
    </message>
    <message>
        <source>&amp;Tx Frequency</source>
        <translation>&amp;TX-Frequenz</translation>
    </message>
    <message>
        <source>Channel &amp;Name</source>
        <translation>Kanal&amp;name</translation>
    </message>
    <message>
        <source>&amp;Appear</source>
        <translation>&amp;Sichtbar</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>&amp;Kommentar</translation>
    </message>
    <message>
        <source>Edit Memory
Edit Memory</source>
        <translation>Speicher bearbeiten
Speicher bearbeiten</translation>
    </message>
    <message>
        <source>Read From Transceiver
Clone read</source>
        <translation>Vom Funkgerät lesen
Klon lesen</translation>
    </message>
    <message>
        <source>Write to Transceiver
Clone write</source>
        <translation>In das Funkgerät schreiben
Klon schreiben</translation>
    </message>
    <message>
        <source>Read Information
Clone info.</source>
        <translation>Informationen lesen
Klon-Info</translation>
    </message>
    <message>
        <source>Common Setting
Common</source>
        <translation>Allgemeine Einstellungen
Allgemein</translation>
    </message>
    <message>
        <source>Use COM1
COM1</source>
        <translation>COM1 verwenden
COM1</translation>
    </message>
    <message>
        <source>Use COM2
COM2</source>
        <translation>COM2 verwenden
COM2</translation>
    </message>
    <message>
        <source>Use COM3
COM3</source>
        <translation>COM3 verwenden
COM3</translation>
    </message>
    <message>
        <source>Use COM4
COM4</source>
        <translation>COM4 verwenden
COM4</translation>
    </message>
    <message>
        <source>Choose the serial device of each COM port
Port Settings</source>
        <translation>Serielles Gerät für jeden COM-Port wählen
Port-Einstellungen</translation>
    </message>
    <message>
        <source>Change the model to USA
USA</source>
        <translation>Modell auf USA umstellen
USA</translation>
    </message>
    <message>
        <source>Change the model to UK
UK</source>
        <translation>Modell auf UK umstellen
UK</translation>
    </message>
    <message>
        <source>Change the model to FRANCE
FRANCE</source>
        <translation>Modell auf FRANCE umstellen
FRANCE</translation>
    </message>
    <message>
        <source>Change the model to HOLLAND
HOLLAND</source>
        <translation>Modell auf HOLLAND umstellen
HOLLAND</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Neues Dokument erstellen
Neu</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Vorhandenes Dokument öffnen
Öffnen</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Aktives Dokument speichern
Speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Aktives Dokument unter neuem Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>Print the channel plan
Print</source>
        <translation>Kanalplan drucken
Drucken</translation>
    </message>
    <message>
        <source>Show the channel plan as it will be printed
Print Preview</source>
        <translation>Kanalplan so anzeigen, wie er gedruckt wird
Druckvorschau</translation>
    </message>
    <message>
        <source>Show how the data differs from a file
Compare</source>
        <translation>Zeigen, wie sich die Daten von einer Datei unterscheiden
Vergleichen</translation>
    </message>
    <message>
        <source>List the backups kept around reads and writes; open or compare one
Backups</source>
        <translation>Die beim Lesen und Schreiben angelegten Sicherungen auflisten; eine öffnen oder vergleichen
Sicherungen</translation>
    </message>
    <message>
        <source>Read the memory back after every write and compare it with what was sent
Verify after Writing</source>
        <translation>Nach jedem Schreiben den Speicher zurücklesen und mit den gesendeten Daten vergleichen
Nach dem Schreiben prüfen</translation>
    </message>
    <message>
        <source>Save the record of every frame of the last clone command, for a support request
Save Protocol Trace</source>
        <translation>Alle Datenrahmen des letzten Klonbefehls für eine Support-Anfrage speichern
Protokoll-Mitschnitt speichern</translation>
    </message>
    <message>
        <source>Save the channel plan as a PDF file
Export as PDF</source>
        <translation>Kanalplan als PDF-Datei speichern
Als PDF exportieren</translation>
    </message>
    <message>
        <source>Save the list shown as a CSV file
Export List as CSV</source>
        <translation>Angezeigte Liste als CSV-Datei speichern
Liste als CSV exportieren</translation>
    </message>
    <message>
        <source>Show what a CSV file changes in the list shown, then apply it
Import List from CSV</source>
        <translation>Zeigen, was eine CSV-Datei in der angezeigten Liste ändert, und sie dann übernehmen
Liste aus CSV importieren</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>Undo the last edit
Undo</source>
        <translation>Letzte Änderung rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>Redo the edit that was undone
Redo</source>
        <translation>Rückgängig gemachte Änderung wiederholen
Wiederholen</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen
Über</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Programm beenden; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Hilfethemen auflisten
Hilfethemen</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Zum nächsten Fensterbereich wechseln
Nächster Bereich</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Zum vorherigen Fensterbereich zurückwechseln
Vorheriger Bereich</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Werkzeugleiste ein- oder ausblenden
Werkzeugleiste ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Statusleiste ein- oder ausblenden
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>Inhibit or release the channel
Inhibit</source>
        <translation>Kanal sperren oder freigeben
Sperre</translation>
    </message>
    <message>
        <source>Make the channel the priority channel
Priority channel</source>
        <translation>Kanal zum Prioritätskanal machen
Prioritätskanal</translation>
    </message>
    <message>
        <source>Make the channel the call channel
Call channel</source>
        <translation>Kanal zum Anrufkanal machen
Anrufkanal</translation>
    </message>
    <message>
        <source>Tag or untag the channel for scanning
Scan tag</source>
        <translation type="unfinished">Kanal für den Suchlauf markieren oder die Markierung aufheben
Suchlauf-Tag</translation>
    </message>
    <message>
        <source>Inhibit or allow transmitting on the channel
TX inhibit</source>
        <translation>Senden auf dem Kanal sperren oder erlauben
Sendeverbot</translation>
    </message>
    <message>
        <source>Switch POC on or off
POC</source>
        <translation>POC ein- oder ausschalten
POC</translation>
    </message>
    <message>
        <source>Switch duplex on or off
Duplex</source>
        <translation>Duplex ein- oder ausschalten
Duplex</translation>
    </message>
    <message>
        <source>Show or hide the weather channel
Appear</source>
        <translation>Wetterkanal ein- oder ausblenden
Anzeige</translation>
    </message>
    <message>
        <source>Change model 

All data will be lost.

      OK? 
</source>
        <translation>Modell wechseln 

Alle Daten gehen verloren.

      OK? 
</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Data Files (*.ZCF *.zcf)</source>
        <translation>Datendateien (*.ZCF *.zcf)</translation>
    </message>
    <message>
        <source>The data read from the transceiver could not be kept as a backup:
%1

The data is loaded; save it to a file before anything else.</source>
        <translation>Die vom Funkgerät gelesenen Daten konnten nicht als Sicherung aufbewahrt werden:
%1

Die Daten sind geladen; speichern Sie sie vor allem anderen in einer Datei.</translation>
    </message>
    <message>
        <source>No backup could be kept, so nothing was sent:
%1</source>
        <translation>Es konnte keine Sicherung angelegt werden, daher wurde nichts gesendet:
%1</translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory could not be read and kept before the write, so nothing was sent.</source>
        <translation>Der Speicher des Funkgeräts konnte vor dem Schreiben nicht gelesen und aufbewahrt werden, daher wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Verified: the transceiver holds what was written.</source>
        <translation>Geprüft: Das Funkgerät enthält die geschriebenen Daten.</translation>
    </message>
    <message>
        <source> Err: The transceiver holds other data than was written.</source>
        <translation> Fehler: Das Funkgerät enthält andere Daten als geschrieben.</translation>
    </message>
    <message>
        <source> The write did not take: the transceiver holds other data than was written.

 Where it differs (written -&gt; read back):
%1

 What the transceiver holds was kept as a backup:
 %2</source>
        <translation> Das Schreiben hat nicht gewirkt: Das Funkgerät enthält andere Daten als geschrieben.

 Abweichungen (geschrieben -&gt; zurückgelesen):
%1

 Der Inhalt des Funkgeräts wurde als Sicherung aufbewahrt:
 %2</translation>
    </message>
    <message>
        <source> Cloning completed. Not verified.</source>
        <translation> Klonen abgeschlossen. Nicht geprüft.</translation>
    </message>
    <message>
        <source>The write itself succeeded, but it could not be verified: the transceiver&apos;s memory could not be read back.%1</source>
        <translation>Das Schreiben selbst war erfolgreich, konnte aber nicht geprüft werden: Der Speicher des Funkgeräts konnte nicht zurückgelesen werden.%1</translation>
    </message>
    <message>
        <source>The write itself succeeded; it was not verified (the read-back was cancelled).</source>
        <translation>Das Schreiben selbst war erfolgreich; es wurde nicht geprüft (das Zurücklesen wurde abgebrochen).</translation>
    </message>
    <message>
        <source>CH ATR</source>
        <translation>CH ATR</translation>
    </message>
    <message>
        <source>TAG</source>
        <translation>TAG</translation>
    </message>
    <message>
        <source>TXINH</source>
        <translation>TXINH</translation>
    </message>
    <message>
        <source>POC</source>
        <translation>POC</translation>
    </message>
    <message>
        <source>DUP</source>
        <translation>DUP</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation>KOMMENTAR</translation>
    </message>
    <message>
        <source>RX Freq</source>
        <translation>RX-Freq.</translation>
    </message>
    <message>
        <source>TX Freq</source>
        <translation>TX-Freq.</translation>
    </message>
    <message>
        <source> WX </source>
        <translation> WX </translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source> ... and %1 more</source>
        <translation> ... und %1 weitere</translation>
    </message>
    <message>
        <source> not Open </source>
        <translation> nicht geöffnet </translation>
    </message>
    <message>
        <source> invarid setting </source>
        <translation> ungültige Einstellung </translation>
    </message>
    <message>
        <source> write error </source>
        <translation> Schreibfehler </translation>
    </message>
    <message>
        <source> read error </source>
        <translation> Lesefehler </translation>
    </message>
    <message>
        <source> COM Port Error    </source>
        <translation> COM-Port-Fehler    </translation>
    </message>
    <message>
        <source>OZ-K7T channel plan</source>
        <translation>Kanalplan OZ-K7T</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation type="unfinished">Ländervariante: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>%1 CH (%2 in use)</source>
        <translation>%1 Kanäle (%2 belegt)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Write to &amp;Several Radios…</source>
        <translation>An &amp;mehrere Funkgeräte schreiben…</translation>
    </message>
    <message>
        <source>Write the data to the radios on several serial ports at once
Write to Several Radios</source>
        <translation>Die Daten gleichzeitig an die Funkgeräte an mehreren seriellen Anschlüssen schreiben
An mehrere Funkgeräte schreiben</translation>
    </message>
    <message>
        <source> The transceiver reports the destination %1, the file is %2 data: the transceiver becomes %2.

 Write to it all the same?</source>
        <translation> Das Funkgerät meldet die Ländervariante %1, die Datei enthält %2-Daten: das Funkgerät wird zu %2.

 Trotzdem schreiben?</translation>
    </message>
    <message>
        <source>The transceiver reports the destination %1, the file is %2 data: not written.</source>
        <translation>Das Funkgerät meldet die Ländervariante %1, die Datei enthält %2-Daten: nicht geschrieben.</translation>
    </message>
    <message>
        <source> Err: No backup could be kept.</source>
        <translation> Fehler: Es konnte keine Sicherung angelegt werden.</translation>
    </message>
    <message>
        <source>held by no channel or setting</source>
        <translation>gehört zu keinem Kanal und keiner Einstellung</translation>
    </message>
    <message>
        <source>stored otherwise than its channel or setting shows</source>
        <translation>anders gespeichert, als Kanal oder Einstellung zeigen</translation>
    </message>
    <message>
        <source>not written to the transceiver</source>
        <translation>wird nicht ins Funkgerät geschrieben</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>device %1: %2</source>
        <translation>Gerät %1: %2</translation>
    </message>
    <message>
        <source>opens now; it may have been busy or unplugged</source>
        <translation>lässt sich jetzt öffnen; es war vielleicht belegt oder getrennt</translation>
    </message>
    <message>
        <source>%1 belongs to the group &quot;%2&quot;: join it with &quot;%3&quot;, then log out and in again</source>
        <translation>%1 gehört zur Gruppe „%2“: treten Sie ihr mit „%3“ bei, dann ab- und wieder anmelden</translation>
    </message>
    <message>
        <source>%1 is held by process %2</source>
        <translation>%1 wird von Prozess %2 gehalten</translation>
    </message>
    <message>
        <source>warning: %1 is running; it is known to take USB serial adapters for itself (stop or uninstall it if the cable is not found or is busy)</source>
        <translation>Warnung: %1 läuft; es belegt bekanntlich USB-Seriell-Adapter für sich (beenden oder deinstallieren Sie es, wenn das Kabel nicht gefunden wird oder belegt ist)</translation>
    </message>
    <message>
        <source>only one channel in use</source>
        <translation>nur ein Kanal in Gebrauch</translation>
    </message>
    <message>
        <source>priority channel</source>
        <translation>Prioritätskanal</translation>
    </message>
    <message>
        <source>call channel</source>
        <translation>Anrufkanal</translation>
    </message>
    <message>
        <source>inhibited channel</source>
        <translation>gesperrter Kanal</translation>
    </message>
    <message>
        <source>no duplex setting</source>
        <translation>keine Duplex-Einstellung</translation>
    </message>
    <message>
        <source>no such channel</source>
        <translation>kein solcher Kanal</translation>
    </message>
    <message>
        <source>Rows changed: %1.</source>
        <translation>Geänderte Zeilen: %1.</translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <translation>%1
Diese Datei wurde nicht gefunden.
Bitte prüfen Sie, ob Pfad und Dateiname stimmen.</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>die Einstellungen</translation>
    </message>
    <message>
        <source>the %1 list</source>
        <translation>die Liste %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 holds %2, not %3</source>
        <translation>%1 enthält %2, nicht %3</translation>
    </message>
    <message>
        <source>the columns of the %1 list</source>
        <translation>die Spalten der Liste %1</translation>
    </message>
    <message>
        <source>%1 stored as &quot;%2&quot;: %3</source>
        <translation>%1 gespeichert als „%2“: %3</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 abgelehnt: %2</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>the lists and settings</source>
        <translation>die Listen und Einstellungen</translation>
    </message>
    <message>
        <source>&quot;---&quot; marks an inhibited channel in every flag column (TAG, TXINH, POC, DUP) or in none</source>
        <translation>„---“ kennzeichnet einen gesperrten Kanal in jeder Merkmalspalte (TAG, TXINH, POC, DUP) oder in keiner</translation>
    </message>
    <message>
        <source>an inhibited channel shows &quot;---&quot; here; give its flags to put it in use</source>
        <translation>ein gesperrter Kanal zeigt hier „---“; geben Sie seine Merkmale an, um ihn zu verwenden</translation>
    </message>
    <message>
        <source>a free channel row is duplex when its two frequencies differ; change them in the FREE list</source>
        <translation>eine Zeile eines freien Kanals ist Duplex, wenn ihre beiden Frequenzen verschieden sind; ändern Sie sie in der Liste FREE</translation>
    </message>
    <message>
        <source>an A channel&apos;s duplex setting cannot be changed</source>
        <translation>die Duplex-Einstellung eines A-Kanals kann nicht geändert werden</translation>
    </message>
    <message>
        <source>not P, C, P C or empty</source>
        <translation>nicht P, C, P C oder leer</translation>
    </message>
    <message>
        <source>the last channel in use cannot be inhibited</source>
        <translation>der letzte verwendete Kanal kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>the Settings table needs the columns Path and Text</source>
        <translation>die Tabelle Settings braucht die Spalten Path und Text</translation>
    </message>
    <message>
        <source>no setting of this path (see the export for the paths)</source>
        <translation>keine Einstellung mit diesem Pfad (die Pfade zeigt der Export)</translation>
    </message>
    <message>
        <source>%1 MHz is outside %2</source>
        <translation>%1 MHz liegt außerhalb von %2</translation>
    </message>
    <message>
        <source>%1 in steps of 6.25 kHz</source>
        <translation>%1 in Schritten von 6,25 kHz</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>%1 shows as a space</source>
        <translation>%1 erscheint als Leerzeichen</translation>
    </message>
    <message>
        <source>%1 becomes %2</source>
        <translation>%1 wird zu %2</translation>
    </message>
    <message>
        <source>the radio cannot show every character: %1</source>
        <translation>das Funkgerät kann nicht jedes Zeichen anzeigen: %1</translation>
    </message>
    <message>
        <source>%1 MHz is off the 6.25 kHz raster; the channel below it is %2</source>
        <translation>%1 MHz liegt nicht im 6,25-kHz-Raster; der Kanal darunter ist %2</translation>
    </message>
    <message>
        <source>%1 MHz is off the 1 Hz step; the channel below it is %2</source>
        <translation>%1 MHz liegt nicht im 1-Hz-Schritt; der Kanal darunter ist %2</translation>
    </message>
    <message>
        <source>%1 is not allowed here</source>
        <translation>%1 ist hier nicht erlaubt</translation>
    </message>
    <message>
        <source>%1 is outside %2</source>
        <translation>%1 liegt außerhalb von %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the clone data</source>
        <translation>Die Klondaten können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot read the clone data</source>
        <translation>Die Klondaten können nicht gelesen werden</translation>
    </message>
    <message>
        <source>not a regular file or a readable stream</source>
        <translation>weder eine normale Datei noch ein lesbarer Datenstrom</translation>
    </message>
    <message>
        <source>no program writes to this pipe</source>
        <translation>kein Programm schreibt in diese Pipe</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>„%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2 files of that name exist</source>
        <translation>„%1“ kann nicht geschrieben werden: es gibt bereits %2 Dateien dieses Namens</translation>
    </message>
    <message>
        <source>%1: row %2</source>
        <translation>%1: Zeile %2</translation>
    </message>
    <message>
        <source>%1: line %2</source>
        <translation>%1: Zeile %2</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, Spalte %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Left out: %1 (%2).</source>
        <translation>Ausgelassen: %1 (%2).</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste...</source>
        <translation>&amp;Einfügen...</translation>
    </message>
    <message>
        <source>The clipboard holds no rows of a list.</source>
        <translation>Die Zwischenablage enthält keine Zeilen einer Liste.</translation>
    </message>
    <message>
        <source>Rows on the clipboard: %1. Rows from %2 to the end of the list: %3.</source>
        <translation>Zeilen in der Zwischenablage: %1. Zeilen von %2 bis zum Ende der Liste: %3.</translation>
    </message>
    <message>
        <source>Rows on the clipboard: %1. Rows selected: %2.</source>
        <translation>Zeilen in der Zwischenablage: %1. Ausgewählte Zeilen: %2.</translation>
    </message>
    <message>
        <source>Copy the selected rows, for a spreadsheet or another list
Copy</source>
        <translation>Die ausgewählten Zeilen kopieren, für eine Tabellenkalkulation oder eine andere Liste
Kopieren</translation>
    </message>
    <message>
        <source>Put rows from the clipboard onto the selected rows, after showing what changes
Paste</source>
        <translation>Zeilen aus der Zwischenablage auf die ausgewählten Zeilen setzen, nachdem gezeigt wurde, was sich ändert
Einfügen</translation>
    </message>
    <message>
        <source> The write did not take: the transceiver holds other data than was written.

 Where it differs (written -&gt; read back):
%1

 What the transceiver holds could not be kept as a backup:
 %2</source>
        <translation> Das Schreiben hat nicht gewirkt: Das Funkgerät enthält andere Daten als geschrieben.

 Abweichungen (geschrieben -&gt; zurückgelesen):
%1

 Der Inhalt des Funkgeräts konnte nicht als Sicherung aufbewahrt werden:
 %2</translation>
    </message>
    <message>
        <source>no %1 column: rows are found by it (or by a Row column)</source>
        <translation>keine Spalte %1: die Zeilen werden über sie gefunden (oder über eine Spalte Row)</translation>
    </message>
    <message>
        <source>not %1 or empty</source>
        <translation>nicht %1 oder leer</translation>
    </message>
    <message>
        <source>a line break inside a quoted cell</source>
        <translation>ein Zeilenumbruch in einer Zelle in Anführungszeichen</translation>
    </message>
    <message>
        <source>a cell of %1 bytes (at most %2)</source>
        <translation>eine Zelle von %1 Bytes (höchstens %2)</translation>
    </message>
    <message>
        <source>a NUL byte: UTF-16 text or a binary file, not UTF-8 text</source>
        <translation>ein NUL-Byte: UTF-16-Text oder eine Binärdatei, kein UTF-8-Text</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8 text</source>
        <translation>Bytes, die kein UTF-8-Text sind</translation>
    </message>
    <message>
        <source>a quote that does not open or close a quoted cell</source>
        <translation>ein Anführungszeichen, das keine Zelle öffnet oder schließt</translation>
    </message>
    <message>
        <source>a quoted cell that is never closed</source>
        <translation>eine Zelle in Anführungszeichen, die nie geschlossen wird</translation>
    </message>
    <message>
        <source>another command is changing it; nothing was changed</source>
        <translation>ein anderer Befehl ändert sie gerade; nichts wurde geändert</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file in %1: %2</source>
        <translation>In %1 kann keine temporäre Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>länger als %1 Byte</translation>
    </message>
    <message>
        <source>a field longer than %1 characters</source>
        <translation>ein Feld länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the %1 column cannot be changed; this row shows %2</source>
        <translation>die Spalte %1 kann nicht geändert werden; diese Zeile zeigt %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1, column %2 (%3)</source>
        <translation>%1, Spalte %2 (%3)</translation>
    </message>
    <message>
        <source>%1; stored as %2</source>
        <translation>%1; gespeichert als %2</translation>
    </message>
    <message>
        <source>the %1 table is empty: a header row naming its columns (%2) is required</source>
        <translation>die Tabelle %1 ist leer: eine Kopfzeile mit den Namen ihrer Spalten (%2) ist nötig</translation>
    </message>
    <message>
        <source>no such column in the %1 list (%2)</source>
        <translation>keine solche Spalte in der Liste %1 (%2)</translation>
    </message>
    <message>
        <source>a second column of this title (the first is column %1)</source>
        <translation>eine zweite Spalte mit diesem Titel (die erste ist Spalte %1)</translation>
    </message>
    <message>
        <source>no header row: the first row must name the columns (%1)</source>
        <translation>keine Kopfzeile: die erste Zeile muss die Spalten benennen (%1)</translation>
    </message>
    <message>
        <source>%1 cells where the header names %2</source>
        <translation>%1 Zellen, wo die Kopfzeile %2 nennt</translation>
    </message>
    <message>
        <source>no such channel in the %1 list</source>
        <translation>kein solcher Kanal in der Liste %1</translation>
    </message>
    <message>
        <source>a second row for channel %1 (the first is on line %2)</source>
        <translation>eine zweite Zeile für Kanal %1 (die erste steht in Zeile %2)</translation>
    </message>
    <message>
        <source>channel %1&apos;s comment is shared by INT, USA and CAN, and line %2 gives another</source>
        <translation>der Kommentar von Kanal %1 gilt für INT, USA und CAN, und Zeile %2 gibt einen anderen an</translation>
    </message>
    <message>
        <source>a second priority channel (line %1 has one)</source>
        <translation>ein zweiter Prioritätskanal (Zeile %1 hat einen)</translation>
    </message>
    <message>
        <source>a group always has one priority channel: mark another channel to move it there</source>
        <translation>eine Gruppe hat immer einen Prioritätskanal: markieren Sie einen anderen Kanal, um ihn dorthin zu verlegen</translation>
    </message>
    <message>
        <source>the priority channel cannot be inhibited</source>
        <translation>der Prioritätskanal kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>a second call channel (line %1 has one)</source>
        <translation>ein zweiter Anrufkanal (Zeile %1 hat einen)</translation>
    </message>
    <message>
        <source>a group always has one call channel: mark another channel to move it there</source>
        <translation>eine Gruppe hat immer einen Anrufkanal: markieren Sie einen anderen Kanal, um ihn dorthin zu verlegen</translation>
    </message>
    <message>
        <source>the call channel cannot be inhibited</source>
        <translation>der Anrufkanal kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>a second %1 table</source>
        <translation>eine zweite Tabelle %1</translation>
    </message>
    <message>
        <source>a second row for this setting (the first is on line %1)</source>
        <translation>eine zweite Zeile für diese Einstellung (die erste steht in Zeile %1)</translation>
    </message>
    <message>
        <source>%1 is a maker adjustment: it changes only in maker-reserve mode</source>
        <translation>%1 ist eine Herstellereinstellung: sie ändert sich nur im Herstellermodus</translation>
    </message>
    <message>
        <source>no header row: the first row must begin with &quot;Table&quot; and name the columns</source>
        <translation>keine Kopfzeile: die erste Zeile muss mit „Table“ beginnen und die Spalten benennen</translation>
    </message>
    <message>
        <source>a row of &quot;%1&quot; under the header of &quot;%2&quot;</source>
        <translation>eine Zeile von „%1“ unter der Kopfzeile von „%2“</translation>
    </message>
    <message>
        <source>no table &quot;%1&quot; (INT, USA, CAN, FREE, WX, Settings)</source>
        <translation>keine Tabelle „%1“ (INT, USA, CAN, FREE, WX, Settings)</translation>
    </message>
    <message>
        <source>%1 digits 0-9</source>
        <translation>%1 Ziffern 0-9</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>up to %1 characters</source>
        <translation>bis zu %1 Zeichen</translation>
    </message>
    <message>
        <source>up to %1 characters: %2</source>
        <translation>bis zu %1 Zeichen: %2</translation>
    </message>
    <message>
        <source>position %1: %2</source>
        <translation>Stelle %1: %2</translation>
    </message>
    <message>
        <source>positions %1-%2: %3</source>
        <translation>Stellen %1-%2: %3</translation>
    </message>
    <message>
        <source>any text</source>
        <translation>beliebiger Text</translation>
    </message>
    <message>
        <source>%1 is not a frequency in MHz (like 156.80000)</source>
        <translation>%1 ist keine Frequenz in MHz (wie 156.80000)</translation>
    </message>
    <message>
        <source>%1 is not one of %2 (a value goes with PATH:=NUMBER)</source>
        <translation>%1 ist keiner von %2 (ein Wert wird mit PATH:=NUMBER angegeben)</translation>
    </message>
    <message>
        <source>%1 is not one of %2</source>
        <translation>%1 ist keiner von %2</translation>
    </message>
    <message>
        <source>%1 is not a number in %2</source>
        <translation>%1 ist keine Zahl in %2</translation>
    </message>
    <message>
        <source>%1 is not %2 digits 0-9</source>
        <translation>%1 sind nicht %2 Ziffern 0-9</translation>
    </message>
    <message>
        <source>a group has no value of its own</source>
        <translation>eine Gruppe hat keinen eigenen Wert</translation>
    </message>
    <message>
        <source>takes text (PATH=TEXT), not a number</source>
        <translation>nimmt Text (PATH=TEXT), keine Zahl</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; does not read back: %2</source>
        <translation>Die Sicherung „%1“ lässt sich nicht zurücklesen: %2</translation>
    </message>
    <message>
        <source>No clone file support</source>
        <translation>Keine Unterstützung für Klondateien</translation>
    </message>
    <message>
        <source>The data read back was refused: %1</source>
        <translation>Die zurückgelesenen Daten wurden abgelehnt: %1</translation>
    </message>
    <message>
        <source>%1; no channel list is</source>
        <translation>%1; so groß ist keine Kanalliste</translation>
    </message>
    <message>
        <source>%1 text (by its byte-order mark); save it as UTF-8</source>
        <translation>%1-Text (laut Byte-Order-Mark); speichern Sie ihn als UTF-8</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>larger than %1 kB</source>
        <translation>größer als %1 kB</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>größer als %1 Byte</translation>
    </message>
    <message>
        <source>cannot load the %1 module %2: %3</source>
        <translation>das Modul „%1“ %2 kann nicht geladen werden: %3</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>unbekannter Grund</translation>
    </message>
    <message>
        <source>the %1 module %2 is not this version&apos;s</source>
        <translation>das Modul „%1“ %2 gehört nicht zu dieser Version</translation>
    </message>
    <message>
        <source>the %1 module %2 is not installed (looked for %3)</source>
        <translation>das Modul „%1“ %2 ist nicht installiert (gesucht: %3)</translation>
    </message>
    <message>
        <source>not a serial device (%1)</source>
        <translation>kein serielles Gerät (%1)</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>eine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>not a character device</source>
        <translation>kein Zeichengerät</translation>
    </message>
</context>
<context>
    <name>EditDialogs</name>
    <message>
        <source>(various)</source>
        <translation>(verschieden)</translation>
    </message>
    <message>
        <source>%1 to %2, %3 rows</source>
        <translation>%1 bis %2, %3 Zeilen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>PR-K7T Help</source>
        <translation>PR-K7T-Hilfe</translation>
    </message>
</context>
<context>
    <name>ImportReportDialog</name>
    <message>
        <source>Import from %1</source>
        <translation>Import aus %1</translation>
    </message>
    <message>
        <source>What %1 changes in %2:</source>
        <translation>Was %1 in %2 ändert:</translation>
    </message>
    <message>
        <source>Changes and refused cells</source>
        <translation>Änderungen und abgelehnte Zellen</translation>
    </message>
    <message>
        <source>1 cell refused.</source>
        <translation>1 Zelle abgelehnt.</translation>
    </message>
    <message>
        <source>%1 cells refused.</source>
        <translation>%1 Zellen abgelehnt.</translation>
    </message>
    <message>
        <source>Nothing can be imported until the file is corrected.</source>
        <translation>Nichts kann importiert werden, bevor die Datei korrigiert ist.</translation>
    </message>
    <message>
        <source>The file changes nothing.</source>
        <translation>Die Datei ändert nichts.</translation>
    </message>
    <message>
        <source>1 cell changes.</source>
        <translation>1 Zelle ändert sich.</translation>
    </message>
    <message>
        <source>%1 cells change.</source>
        <translation>%1 Zellen ändern sich.</translation>
    </message>
    <message>
        <source>Apply makes the import one step that Edit &gt; Undo takes back.</source>
        <translation>Übernehmen macht den Import zu einem Schritt, den Bearbeiten &gt; Rückgängig zurücknimmt.</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>ImportReportModel</name>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>InformationDialog</name>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Modell</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>&amp;Kommentar</translation>
    </message>
</context>
<context>
    <name>ListFileCommands</name>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf *.PDF)</source>
        <translation>PDF-Dateien (*.pdf *.PDF)</translation>
    </message>
    <message>
        <source>
Cannot be written.</source>
        <translation>
Kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Export List as CSV</source>
        <translation>Liste als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>CSV-Dateien (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>Import List from CSV</source>
        <translation>Liste aus CSV importieren</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV);;All Files (*)</source>
        <translation>CSV-Dateien (*.csv *.CSV);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1.

Show the %2 list and import the file into it?</source>
        <translation>%1.

Die Liste %2 anzeigen und die Datei dorthin importieren?</translation>
    </message>
    <message>
        <source>

Nothing was imported.</source>
        <translation>

Es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>ListPaste</name>
    <message>
        <source>

Nothing was pasted.</source>
        <translation>

Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>die Zwischenablage</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>MultiWriteWindow</name>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Asking the radio</source>
        <translation>Funkgerät wird abgefragt</translation>
    </message>
    <message>
        <source>Reading its memory first</source>
        <translation>Speicher wird zuerst gelesen</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Reading back</source>
        <translation>Zurücklesen</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Write to Several Radios</source>
        <translation>An mehrere Funkgeräte schreiben</translation>
    </message>
    <message>
        <source>Tick the serial ports with a radio on their cloning cable, then Start. Every radio gets the open document, as Write does for one.</source>
        <translation>Kreuzen Sie die seriellen Anschlüsse an, an deren Klonkabel ein Funkgerät hängt, dann Starten. Jedes Funkgerät erhält das geöffnete Dokument, wie Schreiben es für eines tut.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished">Beschreibung</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Funkgerät</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>No serial port found. Connect the cloning cables, then Refresh.</source>
        <translation>Kein serieller Anschluss gefunden. Schließen Sie die Klonkabel an, dann Aktualisieren.</translation>
    </message>
    <message>
        <source>Writing to the radios...</source>
        <translation>Schreiben auf die Funkgeräte...</translation>
    </message>
    <message>
        <source>Stopping the writes...</source>
        <translation>Schreibvorgänge werden beendet...</translation>
    </message>
    <message>
        <source>Radios written: %1 of %2.</source>
        <translation>Beschriebene Funkgeräte: %1 von %2.</translation>
    </message>
    <message>
        <source>Failed: %1.</source>
        <translation>Fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>Cancelled: %1.</source>
        <translation>Abgebrochen: %1.</translation>
    </message>
    <message>
        <source>&amp;Add Port…</source>
        <translation>Port hin&amp;zufügen…</translation>
    </message>
    <message>
        <source>Add Port</source>
        <translation>Port hinzufügen</translation>
    </message>
    <message>
        <source>Device of the serial port (as --port takes it):</source>
        <translation>Gerät des seriellen Ports (wie --port es nimmt):</translation>
    </message>
</context>
<context>
    <name>PortSettingsDialog</name>
    <message>
        <source>Port Settings</source>
        <translation>Port-Einstellungen</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished">Beschreibung</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>USB id</source>
        <translation>USB-ID</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Fester Name</translation>
    </message>
    <message>
        <source>Ports of the COM Port menu</source>
        <translation>Ports des Menüs COM-Port</translation>
    </message>
    <message>
        <source>COM&amp;%1</source>
        <translation>COM&amp;%1</translation>
    </message>
    <message>
        <source>A stable name (/dev/serial/by-id/...) stays with the same USB cable whichever socket it is plugged into.</source>
        <translation>Ein fester Name (/dev/serial/by-id/...) bleibt beim selben USB-Kabel, egal in welcher Buchse es steckt.</translation>
    </message>
    <message>
        <source>Serial ports found:</source>
        <translation>Gefundene serielle Ports:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printing is not available: %1.</source>
        <translation>Drucken ist nicht verfügbar: %1.</translation>
    </message>
</context>
<context>
    <name>k7t::CK7TTreeView</name>
    <message>
        <source> INT CH    </source>
        <translation> INT CH    </translation>
    </message>
    <message>
        <source> USA CH    </source>
        <translation> USA CH    </translation>
    </message>
    <message>
        <source> CAN CH    </source>
        <translation> CAN CH    </translation>
    </message>
    <message>
        <source> FREE CH   </source>
        <translation> FREIE CH  </translation>
    </message>
    <message>
        <source> WX CH     </source>
        <translation> WX CH     </translation>
    </message>
</context>
<context>
    <name>k7t::CommandRouter</name>
    <message>
        <source>Model %1</source>
        <translation>Modell %1</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
</context>
<context>
    <name>k7t::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The language changes when PR-K7T is started again.</source>
        <translation>Die Sprache wechselt beim nächsten Start von PR-K7T.</translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <translation>Sprache des Desktops</translation>
    </message>
</context>
</TS>
