<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BackupListModel</name>
    <message>
        <source>Read</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Read before write</source>
        <translation>Lezen vóór schrijven</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <source>Read back, differs</source>
        <translation>Teruggelezen, wijkt af</translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory as Clone &gt; Read received it</source>
        <translation>Het geheugen van de marifoon zoals Klonen &gt; Lezen het ontving</translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory, read before a write changed it</source>
        <translation>Het geheugen van de marifoon, gelezen voordat een schrijfactie het wijzigde</translation>
    </message>
    <message>
        <source>The data a write sent to the transceiver, kept before sending</source>
        <translation>De naar de marifoon geschreven gegevens, bewaard vóór het verzenden</translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory read back after a write, where it differs from what was sent</source>
        <translation>Het geheugen van de marifoon, teruggelezen na het schrijven, waar het afwijkt van wat verzonden is</translation>
    </message>
    <message>
        <source>%1 (transceiver: %2)</source>
        <translation>%1 (marifoon: %2)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Landversie</translation>
    </message>
    <message>
        <source>Clone comment</source>
        <translation>Klooncommentaar</translation>
    </message>
    <message>
        <source>Transceiver comment</source>
        <translation>Commentaar marifoon</translation>
    </message>
</context>
<context>
    <name>BackupsDialog</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Compare with Open Document</source>
        <translation>&amp;Vergelijken met open document</translation>
    </message>
    <message>
        <source>Open &amp;Folder</source>
        <translation>&amp;Map openen</translation>
    </message>
    <message>
        <source>&amp;Read the transceiver&apos;s memory and keep it before every write</source>
        <translation>Geheugen van de marifoon vóór elke schrijfactie &amp;lezen en bewaren</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Back-ups</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>A maker-reserve write always does this.</source>
        <translation type="unfinished">Schrijven in fabrikantreserve doet dit altijd.</translation>
    </message>
    <message>
        <source>Backup of %1</source>
        <translation>Back-up van %1</translation>
    </message>
    <message>
        <source>The backup folder cannot be read:
%1</source>
        <translation>De back-upmap kan niet worden gelezen:
%1</translation>
    </message>
    <message>
        <source>No backups yet.

A backup is kept here each time data is read from the transceiver and before each write to it.</source>
        <translation>Nog geen back-ups.

Hier wordt een back-up bewaard telkens wanneer gegevens van de marifoon worden gelezen, en vóór elke schrijfactie naar de marifoon.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be shown.</source>
        <translation>De map &quot;%1&quot; kan niet worden getoond.</translation>
    </message>
</context>
<context>
    <name>CAboutDialog</name>
    <message>
        <source>About PR-K7T</source>
        <translation>Over PR-K7T</translation>
    </message>
    <message>
        <source>PR-K7T Revision 1.1</source>
        <translation>PR-K7T revisie 1.1</translation>
    </message>
    <message>
        <source>Cloning software for the OZ-K7T marine VHF transceiver
Qt %1 on Linux</source>
        <translation>Kloonsoftware voor de OZ-K7T-marifoon
Qt %1 op Linux</translation>
    </message>
</context>
<context>
    <name>CCloneProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuleren</translation>
    </message>
</context>
<context>
    <name>CColorStatusBar</name>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
</context>
<context>
    <name>CEditChDialog</name>
    <message>
        <source>Edit CH</source>
        <translation>Kanaal bewerken</translation>
    </message>
</context>
<context>
    <name>CEditFreeChDialog</name>
    <message>
        <source>Edit FreeCH</source>
        <translation>Vrij kanaal bewerken</translation>
    </message>
</context>
<context>
    <name>CEditWxChDialog</name>
    <message>
        <source>Edit WXCH</source>
        <translation>Weerkanaal bewerken</translation>
    </message>
</context>
<context>
    <name>CK7TApp</name>
    <message>
        <source>****** Maker reserve ******</source>
        <translation type="unfinished">****** Fabrikantreserve ******</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
</context>
<context>
    <name>CK7TTreeView</name>
    <message>
        <source>Channel lists</source>
        <translation>Kanaallijsten</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Save Protocol Trace</source>
        <translation>Protocoltrace opslaan</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Recent bestand</translation>
    </message>
</context>
<context>
    <name>CSplashDialog</name>
    <message>
        <source>Cloning Software For OZ-K7T</source>
        <translation>Kloonsoftware voor OZ-K7T</translation>
    </message>
    <message>
        <source>PR-K7T Rev.1.1</source>
        <translation>PR-K7T Rev.1.1</translation>
    </message>
    <message>
        <source>Programming software for the OZ-K7T marine VHF transceiver</source>
        <translation>Programmeersoftware voor de OZ-K7T-marifoon</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare with %1</source>
        <translation>Vergelijken met %1</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>This document</source>
        <translation>Dit document</translation>
    </message>
    <message>
        <source>The two are the same.</source>
        <translation>Beide zijn gelijk.</translation>
    </message>
    <message numerus="yes">
        <source>%n difference(s). Double-click a line to go there.</source>
        <translation>
            <numerusform>%n verschil. Dubbelklik op een regel om erheen te gaan.</numerusform>
            <numerusform>%n verschillen. Dubbelklik op een regel om erheen te gaan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Verschillen</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Afdruk&amp;voorbeeld...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Exporteren als &amp;PDF...</translation>
    </message>
    <message>
        <source>Co&amp;mpare with File...</source>
        <translation>Vergelij&amp;ken met bestand...</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>&amp;Back-ups...</translation>
    </message>
    <message>
        <source>&amp;Export List as CSV...</source>
        <translation>Lijst &amp;exporteren als CSV...</translation>
    </message>
    <message>
        <source>&amp;Import List from CSV...</source>
        <translation>Lijst &amp;importeren uit CSV...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Recent bestand</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit Memory...</source>
        <translation>Geheugen &amp;bewerken...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>O&amp;pnieuw</translation>
    </message>
    <message>
        <source>&amp;Common Setting...</source>
        <translation>&amp;Algemene instellingen...</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkbalk</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusbalk</translation>
    </message>
    <message>
        <source>Port &amp;Settings...</source>
        <translation>Poort&amp;instellingen...</translation>
    </message>
    <message>
        <source>&amp;Read &lt;- TR</source>
        <translation>&amp;Lezen &lt;- TR</translation>
    </message>
    <message>
        <source>&amp;Write -&gt; TR</source>
        <translation>&amp;Schrijven -&gt; TR</translation>
    </message>
    <message>
        <source>&amp;Information...</source>
        <translation>&amp;Informatie...</translation>
    </message>
    <message>
        <source>&amp;Verify after Writing</source>
        <translation>&amp;Verifiëren na schrijven</translation>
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
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>Save Protocol &amp;Trace…</source>
        <translation>Protocol&amp;trace opslaan…</translation>
    </message>
    <message>
        <source>&amp;About PR-K7T...</source>
        <translation>&amp;Over PR-K7T...</translation>
    </message>
    <message>
        <source>&amp;Inhibit ON/OFF</source>
        <translation>B&amp;lokkeren aan/uit</translation>
    </message>
    <message>
        <source>&amp;Prio CH</source>
        <translation>&amp;Prioriteitskanaal</translation>
    </message>
    <message>
        <source>&amp;Call CH</source>
        <translation>Oproep&amp;kanaal</translation>
    </message>
    <message>
        <source>Scan &amp;TAG</source>
        <translation>Scan-&amp;TAG</translation>
    </message>
    <message>
        <source>T&amp;X Inhibit</source>
        <translation>&amp;Zenden blokkeren</translation>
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
        <translation>&amp;Zichtbaar aan/uit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>COM &amp;Port</source>
        <translation>COM-&amp;poort</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>&amp;Klonen</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Model</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source> Common </source>
        <translation> Algemeen </translation>
    </message>
    <message>
        <source> ATIS Code </source>
        <translation> ATIS-code </translation>
    </message>
    <message>
        <source> Expert </source>
        <translation> Expert </translation>
    </message>
    <message>
        <source> Maker Reserved </source>
        <translation type="unfinished"> Fabrikantreserve </translation>
    </message>
    <message>
        <source>
        CAUTION ! &apos;Maker reserve&apos; is activated now.        


        Use the original cloning data whitch you read out,        

        otherwise the transceiver will not work properly        

        and all items must be readjusted.        </source>
        <translation type="unfinished">
        LET OP! &apos;Fabrikantreserve&apos; is nu ingeschakeld.        


        Gebruik de originele kloongegevens die u hebt uitgelezen,        

        anders werkt de marifoon niet goed        

        en moeten alle items opnieuw worden afgeregeld.        </translation>
    </message>
    <message>
        <source> Cloning completed.</source>
        <translation> Klonen voltooid.</translation>
    </message>
    <message>
        <source> Err: Cannot read cloning data.</source>
        <translation> Fout: kan kloongegevens niet lezen.</translation>
    </message>
    <message>
        <source> Err: Cannot write cloning data.</source>
        <translation> Fout: kan kloongegevens niet schrijven.</translation>
    </message>
    <message>
        <source> Err: Illegal information.</source>
        <translation> Fout: ongeldige informatie.</translation>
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
        <translation> De marifoon kan niet worden geprogrammeerd. Mogelijke oorzaken:

 1) De marifoon is niet gekloond.
 2) De EEPROM van de marifoon is beschadigd.
 3) Het revisienummer van de marifoon is niet compatibel
    met de programmeersoftware.

 In geval 1 of 2 moet de marifoon door de fabriek worden
 onderhouden. In geval 3 kan de marifoon niet met dit
 programma worden geprogrammeerd.

</translation>
    </message>
    <message>
        <source> Terminated cloning.  </source>
        <translation> Klonen afgebroken.  </translation>
    </message>
    <message>
        <source> Err: Cannot access RS-232C port.</source>
        <translation> Fout: geen toegang tot de RS-232C-poort.</translation>
    </message>
    <message>
        <source> Clone writing succeeded. 

 Turn the transceiver power off and on to use 
 the transceiver under its new conditions.
</source>
        <translation> Schrijven geslaagd. 

 Schakel de marifoon uit en weer in om hem 
 met de nieuwe instellingen te gebruiken.
</translation>
    </message>
    <message>
        <source> Check the following:

 - The RS-232C port settings.
 - Cloning cable connections.
 - Transceiver power is ON.</source>
        <translation> Controleer het volgende:

 - De instellingen van de RS-232C-poort.
 - De aansluitingen van de kloonkabel.
 - De marifoon is ingeschakeld.</translation>
    </message>
    <message>
        <source> Now reading &lt;- TR</source>
        <translation> Bezig met lezen &lt;- TR</translation>
    </message>
    <message>
        <source> Now writing -&gt; TR</source>
        <translation> Bezig met schrijven -&gt; TR</translation>
    </message>
    <message>
        <source> Read from transceiver</source>
        <translation> Lezen van marifoon</translation>
    </message>
    <message>
        <source> Data has been edited.</source>
        <translation> De gegevens zijn gewijzigd.</translation>
    </message>
    <message>
        <source>   Write to transceiver     </source>
        <translation>   Schrijven naar marifoon     </translation>
    </message>
    <message>
        <source> Check the following:<byte value="xd"/>
<byte value="xd"/>
 - The RS-232C port settings.<byte value="xd"/>
 - Cloning cable connections.<byte value="xd"/>
 - Appropriate cloning software for the transceiver is being used.<byte value="xd"/>
 - The revision number of the transceiver.
</source>
        <translation> Controleer het volgende:<byte value="xd"/>
<byte value="xd"/>
 - De instellingen van de RS-232C-poort.<byte value="xd"/>
 - De aansluitingen van de kloonkabel.<byte value="xd"/>
 - Er wordt geschikte kloonsoftware voor de marifoon gebruikt.<byte value="xd"/>
 - Het revisienummer van de marifoon.
</translation>
    </message>
    <message>
        <source>Cloning</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Illegal ATIS ID Code   </source>
        <translation>Ongeldige ATIS-ID-code   </translation>
    </message>
    <message>
        <source>Operation Beep</source>
        <translation>Toetstoon</translation>
    </message>
    <message>
        <source>Auto Backlight</source>
        <translation>Auto-verlichting</translation>
    </message>
    <message>
        <source>WX Alert</source>
        <translation>WX-alarm</translation>
    </message>
    <message>
        <source>Power Save</source>
        <translation>Energiebesparing</translation>
    </message>
    <message>
        <source>LCD Symbol USA</source>
        <translation>LCD-symbool USA</translation>
    </message>
    <message>
        <source>LCD Symbol INT</source>
        <translation>LCD-symbool INT</translation>
    </message>
    <message>
        <source>LCD Symbol CAN</source>
        <translation>LCD-symbool CAN</translation>
    </message>
    <message>
        <source>Scan Function</source>
        <translation>Scanfunctie</translation>
    </message>
    <message>
        <source>Scan Timer</source>
        <translation>Scantimer</translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation>Autoscan</translation>
    </message>
    <message>
        <source>Scramble Unit</source>
        <translation>Scramblerunit</translation>
    </message>
    <message>
        <source>Scramble Code</source>
        <translation>Scramblercode</translation>
    </message>
    <message>
        <source>Clone Comment</source>
        <translation>Klooncommentaar</translation>
    </message>
    <message>
        <source>Self Check</source>
        <translation>Zelftest</translation>
    </message>
    <message>
        <source>ATIS ID Code</source>
        <translation>ATIS-ID-code</translation>
    </message>
    <message>
        <source>( 10 Digit Codes )</source>
        <translation>( 10 cijfers )</translation>
    </message>
    <message>
        <source>TX Without ATIS</source>
        <translation>Zenden zonder ATIS</translation>
    </message>
    <message>
        <source>Use INT CH</source>
        <translation>INT CH gebruiken</translation>
    </message>
    <message>
        <source>Use USA CH</source>
        <translation>USA CH gebruiken</translation>
    </message>
    <message>
        <source>Use CANADA CH</source>
        <translation>CANADA CH gebruiken</translation>
    </message>
    <message>
        <source>Appear Items in Set-Mode</source>
        <translation>Zichtbare items in set-modus</translation>
    </message>
    <message>
        <source>Auto BackLight</source>
        <translation>Auto-verlichting</translation>
    </message>
    <message>
        <source>TOT Function</source>
        <translation>TOT-functie</translation>
    </message>
    <message>
        <source>PTT during Scan</source>
        <translation>PTT tijdens scannen</translation>
    </message>
    <message>
        <source>Dual/Tri Watch</source>
        <translation>Dual/Tri Watch</translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation>Zendvermogen</translation>
    </message>
    <message>
        <source>Band Extension</source>
        <translation type="unfinished">Banduitbreiding</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Start Timer 1st (2.0-25.5 sec)</source>
        <translation type="unfinished">Starttimer 1 (2.0-25.5 sec)</translation>
    </message>
    <message>
        <source>Start Timer 2nd (OFF(0)-255 sec)</source>
        <translation type="unfinished">Starttimer 2 (OFF(0)-255 sec)</translation>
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
        <translation>Bruikbare kanaalgroepen</translation>
    </message>
    <message>
        <source>PowerSave OFF Timer (0.00 - 2.55 sec)</source>
        <translation>Timer energiebesparing UIT (0.00 - 2.55 sec)</translation>
    </message>
    <message>
        <source>PowerSave ON Timer1 (0.00 - 2.55 sec)</source>
        <translation>Timer energiebesparing AAN 1 (0.00 - 2.55 sec)</translation>
    </message>
    <message>
        <source>PowerSave ON Timer2 (0.00 - 2.55 sec)</source>
        <translation>Timer energiebesparing AAN 2 (0.00 - 2.55 sec)</translation>
    </message>
    <message>
        <source>Scan Speed (30 - 200 msec)</source>
        <translation>Scansnelheid (30 - 200 msec)</translation>
    </message>
    <message>
        <source>Auto Scan/Watch Scan Timer (1 - 125 sec)</source>
        <translation>Timer autoscan/watchscan (1 - 125 sec)</translation>
    </message>
    <message>
        <source>TOT Timer (0 - 600 sec)</source>
        <translation>TOT-timer (0 - 600 sec)</translation>
    </message>
    <message>
        <source>R-Mute Delay (0 - 255 msec)</source>
        <translation>R-Mute-vertraging (0 - 255 msec)</translation>
    </message>
    <message>
        <source>USA Initial</source>
        <translation type="unfinished">USA Initial</translation>
    </message>
    <message>
        <source>T/A mode</source>
        <translation type="unfinished">T/A mode</translation>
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
        <translation>Kanaal &amp;blokkeren</translation>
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
        <translation>Op&amp;roep</translation>
    </message>
    <message>
        <source>C&amp;H Comment</source>
        <translation>&amp;Kanaalcommentaar</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributen</translation>
    </message>
    <message>
        <source>&amp;RX Frequency</source>
        <translation>&amp;RX-frequentie</translation>
    </message>
    <message>
        <source>&amp;Tx Frequency</source>
        <translation>&amp;TX-frequentie</translation>
    </message>
    <message>
        <source>Channel &amp;Name</source>
        <translation>Kanaal&amp;naam</translation>
    </message>
    <message>
        <source>&amp;Appear</source>
        <translation>&amp;Zichtbaar</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>&amp;Commentaar</translation>
    </message>
    <message>
        <source>Edit Memory
Edit Memory</source>
        <translation>Geheugen bewerken
Geheugen bewerken</translation>
    </message>
    <message>
        <source>Read From Transceiver
Clone read</source>
        <translation>Lezen van marifoon
Kloon lezen</translation>
    </message>
    <message>
        <source>Write to Transceiver
Clone write</source>
        <translation>Schrijven naar marifoon
Kloon schrijven</translation>
    </message>
    <message>
        <source>Read Information
Clone info.</source>
        <translation>Informatie lezen
Klooninfo</translation>
    </message>
    <message>
        <source>Common Setting
Common</source>
        <translation>Algemene instellingen
Algemeen</translation>
    </message>
    <message>
        <source>Use COM1
COM1</source>
        <translation>COM1 gebruiken
COM1</translation>
    </message>
    <message>
        <source>Use COM2
COM2</source>
        <translation>COM2 gebruiken
COM2</translation>
    </message>
    <message>
        <source>Use COM3
COM3</source>
        <translation>COM3 gebruiken
COM3</translation>
    </message>
    <message>
        <source>Use COM4
COM4</source>
        <translation>COM4 gebruiken
COM4</translation>
    </message>
    <message>
        <source>Choose the serial device of each COM port
Port Settings</source>
        <translation>Het seriële apparaat van elke COM-poort kiezen
Poortinstellingen</translation>
    </message>
    <message>
        <source>Change the model to USA
USA</source>
        <translation>Model wijzigen in USA
USA</translation>
    </message>
    <message>
        <source>Change the model to UK
UK</source>
        <translation>Model wijzigen in UK
UK</translation>
    </message>
    <message>
        <source>Change the model to FRANCE
FRANCE</source>
        <translation>Model wijzigen in FRANCE
FRANCE</translation>
    </message>
    <message>
        <source>Change the model to HOLLAND
HOLLAND</source>
        <translation>Model wijzigen in HOLLAND
HOLLAND</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Een nieuw document maken
Nieuw</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Een bestaand document openen
Openen</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Het actieve document opslaan
Opslaan</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Het actieve document onder een nieuwe naam opslaan
Opslaan als</translation>
    </message>
    <message>
        <source>Print the channel plan
Print</source>
        <translation>Het kanaalplan afdrukken
Afdrukken</translation>
    </message>
    <message>
        <source>Show the channel plan as it will be printed
Print Preview</source>
        <translation>Het kanaalplan tonen zoals het wordt afgedrukt
Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>Show how the data differs from a file
Compare</source>
        <translation>Tonen waarin de gegevens van een bestand verschillen
Vergelijken</translation>
    </message>
    <message>
        <source>List the backups kept around reads and writes; open or compare one
Backups</source>
        <translation>De back-ups van lees- en schrijfacties tonen; een ervan openen of vergelijken
Back-ups</translation>
    </message>
    <message>
        <source>Read the memory back after every write and compare it with what was sent
Verify after Writing</source>
        <translation>Het geheugen na elke schrijfactie teruglezen en vergelijken met wat verzonden is
Verifiëren na schrijven</translation>
    </message>
    <message>
        <source>Save the record of every frame of the last clone command, for a support request
Save Protocol Trace</source>
        <translation>Het logboek van elk frame van de laatste kloonopdracht opslaan, voor een supportverzoek
Protocoltrace opslaan</translation>
    </message>
    <message>
        <source>Save the channel plan as a PDF file
Export as PDF</source>
        <translation>Het kanaalplan opslaan als PDF-bestand
Exporteren als PDF</translation>
    </message>
    <message>
        <source>Save the list shown as a CSV file
Export List as CSV</source>
        <translation>De getoonde lijst opslaan als CSV-bestand
Lijst exporteren als CSV</translation>
    </message>
    <message>
        <source>Show what a CSV file changes in the list shown, then apply it
Import List from CSV</source>
        <translation>Tonen wat een CSV-bestand in de getoonde lijst wijzigt en het daarna toepassen
Lijst importeren uit CSV</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dit document openen</translation>
    </message>
    <message>
        <source>Undo the last edit
Undo</source>
        <translation>De laatste bewerking ongedaan maken
Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo the edit that was undone
Redo</source>
        <translation>De ongedaan gemaakte bewerking opnieuw uitvoeren
Opnieuw</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programma-informatie, versienummer en copyright tonen
Over</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Het programma afsluiten; vraagt om documenten op te slaan
Afsluiten</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Helponderwerpen tonen
Helponderwerpen</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Naar het volgende deelvenster gaan
Volgend deelvenster</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Terug naar het vorige deelvenster gaan
Vorig deelvenster</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>De werkbalk tonen of verbergen
Werkbalk aan/uit</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>De statusbalk tonen of verbergen
Statusbalk aan/uit</translation>
    </message>
    <message>
        <source>Inhibit or release the channel
Inhibit</source>
        <translation>Het kanaal blokkeren of vrijgeven
Blokkeren</translation>
    </message>
    <message>
        <source>Make the channel the priority channel
Priority channel</source>
        <translation>Het kanaal tot prioriteitskanaal maken
Prioriteitskanaal</translation>
    </message>
    <message>
        <source>Make the channel the call channel
Call channel</source>
        <translation>Het kanaal tot oproepkanaal maken
Oproepkanaal</translation>
    </message>
    <message>
        <source>Tag or untag the channel for scanning
Scan tag</source>
        <translation>Het kanaal voor scannen markeren of de markering opheffen
Scan-TAG</translation>
    </message>
    <message>
        <source>Inhibit or allow transmitting on the channel
TX inhibit</source>
        <translation>Zenden op het kanaal blokkeren of toestaan
Zenden blokkeren</translation>
    </message>
    <message>
        <source>Switch POC on or off
POC</source>
        <translation>POC in- of uitschakelen
POC</translation>
    </message>
    <message>
        <source>Switch duplex on or off
Duplex</source>
        <translation>Duplex in- of uitschakelen
Duplex</translation>
    </message>
    <message>
        <source>Show or hide the weather channel
Appear</source>
        <translation>Het weerkanaal tonen of verbergen
Zichtbaar</translation>
    </message>
    <message>
        <source>Change model 

All data will be lost.

      OK? 
</source>
        <translation>Model wijzigen 

Alle gegevens gaan verloren.

      Doorgaan? 
</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Onverwachte bestandsindeling.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Wijzigingen in %1 opslaan?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Data Files (*.ZCF *.zcf)</source>
        <translation>Gegevensbestanden (*.ZCF *.zcf)</translation>
    </message>
    <message>
        <source>The data read from the transceiver could not be kept as a backup:
%1

The data is loaded; save it to a file before anything else.</source>
        <translation>De van de marifoon gelezen gegevens konden niet als back-up worden bewaard:
%1

De gegevens zijn geladen; sla ze eerst op in een bestand, vóór al het andere.</translation>
    </message>
    <message>
        <source>No backup could be kept, so nothing was sent:
%1</source>
        <translation>Er kon geen back-up worden bewaard, dus er is niets verzonden:
%1</translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory could not be read and kept before the write, so nothing was sent.</source>
        <translation>Het geheugen van de marifoon kon vóór het schrijven niet worden gelezen en bewaard, dus er is niets verzonden.</translation>
    </message>
    <message>
        <source>Verified: the transceiver holds what was written.</source>
        <translation>Geverifieerd: de marifoon bevat wat er is geschreven.</translation>
    </message>
    <message>
        <source> Err: The transceiver holds other data than was written.</source>
        <translation> Fout: de marifoon bevat andere gegevens dan er zijn geschreven.</translation>
    </message>
    <message>
        <source> The write did not take: the transceiver holds other data than was written.

 Where it differs (written -&gt; read back):
%1

 What the transceiver holds was kept as a backup:
 %2</source>
        <translation> Het schrijven is niet gelukt: de marifoon bevat andere gegevens dan er zijn geschreven.

 Verschillen (geschreven -&gt; teruggelezen):
%1

 Wat de marifoon bevat, is als back-up bewaard:
 %2</translation>
    </message>
    <message>
        <source> Cloning completed. Not verified.</source>
        <translation> Klonen voltooid. Niet geverifieerd.</translation>
    </message>
    <message>
        <source>The write itself succeeded, but it could not be verified: the transceiver&apos;s memory could not be read back.%1</source>
        <translation>Het schrijven zelf is gelukt, maar kon niet worden geverifieerd: het geheugen van de marifoon kon niet worden teruggelezen.%1</translation>
    </message>
    <message>
        <source>The write itself succeeded; it was not verified (the read-back was cancelled).</source>
        <translation>Het schrijven zelf is gelukt; het is niet geverifieerd (het teruglezen is geannuleerd).</translation>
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
        <translation>COMMENTAAR</translation>
    </message>
    <message>
        <source>RX Freq</source>
        <translation>RX-freq.</translation>
    </message>
    <message>
        <source>TX Freq</source>
        <translation>TX-freq.</translation>
    </message>
    <message>
        <source> WX </source>
        <translation> WX </translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaar</translation>
    </message>
    <message>
        <source> ... and %1 more</source>
        <translation> ... en nog %1</translation>
    </message>
    <message>
        <source> not Open </source>
        <translation> niet geopend </translation>
    </message>
    <message>
        <source> invarid setting </source>
        <translation> ongeldige instelling </translation>
    </message>
    <message>
        <source> write error </source>
        <translation> schrijffout </translation>
    </message>
    <message>
        <source> read error </source>
        <translation> leesfout </translation>
    </message>
    <message>
        <source> COM Port Error    </source>
        <translation> COM-poortfout    </translation>
    </message>
    <message>
        <source>OZ-K7T channel plan</source>
        <translation>OZ-K7T-kanaalplan</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Bestand: %1</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Landversie: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>%1 CH (%2 in use)</source>
        <translation>%1 CH (%2 in gebruik)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Write to &amp;Several Radios…</source>
        <translation>Naar &amp;meerdere marifoons schrijven…</translation>
    </message>
    <message>
        <source>Write the data to the radios on several serial ports at once
Write to Several Radios</source>
        <translation>De gegevens tegelijk naar de marifoons op meerdere seriële poorten schrijven
Naar meerdere marifoons schrijven</translation>
    </message>
    <message>
        <source> The transceiver reports the destination %1, the file is %2 data: the transceiver becomes %2.

 Write to it all the same?</source>
        <translation> De marifoon meldt de landversie %1, het bestand bevat %2-gegevens: de marifoon wordt %2.

 Toch schrijven?</translation>
    </message>
    <message>
        <source>The transceiver reports the destination %1, the file is %2 data: not written.</source>
        <translation>De marifoon meldt de landversie %1, het bestand bevat %2-gegevens: niet geschreven.</translation>
    </message>
    <message>
        <source> Err: No backup could be kept.</source>
        <translation> Fout: er kon geen reservekopie worden bewaard.</translation>
    </message>
    <message>
        <source>held by no channel or setting</source>
        <translation>hoort bij geen kanaal of instelling</translation>
    </message>
    <message>
        <source>stored otherwise than its channel or setting shows</source>
        <translation>anders opgeslagen dan het kanaal of de instelling toont</translation>
    </message>
    <message>
        <source>not written to the transceiver</source>
        <translation>wordt niet naar de marifoon geschreven</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>in gebruik door een ander programma</translation>
    </message>
    <message>
        <source>device %1: %2</source>
        <translation>apparaat %1: %2</translation>
    </message>
    <message>
        <source>opens now; it may have been busy or unplugged</source>
        <translation>opent nu; het was misschien bezet of losgekoppeld</translation>
    </message>
    <message>
        <source>%1 belongs to the group &quot;%2&quot;: join it with &quot;%3&quot;, then log out and in again</source>
        <translation>%1 hoort bij de groep &quot;%2&quot;: word lid met &quot;%3&quot; en meld u daarna af en weer aan</translation>
    </message>
    <message>
        <source>%1 is held by process %2</source>
        <translation>%1 wordt vastgehouden door proces %2</translation>
    </message>
    <message>
        <source>warning: %1 is running; it is known to take USB serial adapters for itself (stop or uninstall it if the cable is not found or is busy)</source>
        <translation>waarschuwing: %1 draait; het neemt USB-seriële adapters vaak voor zichzelf in (stop of verwijder het als de kabel niet gevonden wordt of bezet is)</translation>
    </message>
    <message>
        <source>only one channel in use</source>
        <translation>slechts één kanaal in gebruik</translation>
    </message>
    <message>
        <source>priority channel</source>
        <translation>prioriteitskanaal</translation>
    </message>
    <message>
        <source>call channel</source>
        <translation>oproepkanaal</translation>
    </message>
    <message>
        <source>inhibited channel</source>
        <translation>geblokkeerd kanaal</translation>
    </message>
    <message>
        <source>no duplex setting</source>
        <translation>geen duplexinstelling</translation>
    </message>
    <message>
        <source>no such channel</source>
        <translation>kanaal bestaat niet</translation>
    </message>
    <message>
        <source>Rows changed: %1.</source>
        <translation>Gewijzigde rijen: %1.</translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <translation>%1
Kan dit bestand niet vinden.
Controleer of het pad en de bestandsnaam juist zijn.</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>de instellingen</translation>
    </message>
    <message>
        <source>the %1 list</source>
        <translation>de lijst %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 holds %2, not %3</source>
        <translation>%1 bevat %2, niet %3</translation>
    </message>
    <message>
        <source>the columns of the %1 list</source>
        <translation>de kolommen van de lijst %1</translation>
    </message>
    <message>
        <source>%1 stored as &quot;%2&quot;: %3</source>
        <translation>%1 opgeslagen als &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 geweigerd: %2</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Geweigerd: %1</translation>
    </message>
    <message>
        <source>the lists and settings</source>
        <translation>de lijsten en instellingen</translation>
    </message>
    <message>
        <source>&quot;---&quot; marks an inhibited channel in every flag column (TAG, TXINH, POC, DUP) or in none</source>
        <translation>&quot;---&quot; markeert een geblokkeerd kanaal in elke vlagkolom (TAG, TXINH, POC, DUP) of in geen enkele</translation>
    </message>
    <message>
        <source>an inhibited channel shows &quot;---&quot; here; give its flags to put it in use</source>
        <translation>een geblokkeerd kanaal toont hier &quot;---&quot;; geef zijn vlaggen om het in gebruik te nemen</translation>
    </message>
    <message>
        <source>a free channel row is duplex when its two frequencies differ; change them in the FREE list</source>
        <translation>een rij van een vrij kanaal is duplex als de twee frequenties verschillen; wijzig ze in de lijst FREE</translation>
    </message>
    <message>
        <source>an A channel&apos;s duplex setting cannot be changed</source>
        <translation>de duplexinstelling van een A-kanaal kan niet worden gewijzigd</translation>
    </message>
    <message>
        <source>not P, C, P C or empty</source>
        <translation>geen P, C, P C of leeg</translation>
    </message>
    <message>
        <source>the last channel in use cannot be inhibited</source>
        <translation>het laatste kanaal in gebruik kan niet worden geblokkeerd</translation>
    </message>
    <message>
        <source>the Settings table needs the columns Path and Text</source>
        <translation>de tabel Settings heeft de kolommen Path en Text nodig</translation>
    </message>
    <message>
        <source>no setting of this path (see the export for the paths)</source>
        <translation>geen instelling met dit pad (zie de export voor de paden)</translation>
    </message>
    <message>
        <source>%1 MHz is outside %2</source>
        <translation>%1 MHz valt buiten %2</translation>
    </message>
    <message>
        <source>%1 in steps of 6.25 kHz</source>
        <translation>%1 in stappen van 6,25 kHz</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>langer dan %1 tekens</translation>
    </message>
    <message>
        <source>%1 shows as a space</source>
        <translation>%1 wordt als spatie getoond</translation>
    </message>
    <message>
        <source>%1 becomes %2</source>
        <translation>%1 wordt %2</translation>
    </message>
    <message>
        <source>the radio cannot show every character: %1</source>
        <translation>de marifoon kan niet elk teken tonen: %1</translation>
    </message>
    <message>
        <source>%1 MHz is off the 6.25 kHz raster; the channel below it is %2</source>
        <translation>%1 MHz ligt niet op het raster van 6,25 kHz; het kanaal eronder is %2</translation>
    </message>
    <message>
        <source>%1 MHz is off the 1 Hz step; the channel below it is %2</source>
        <translation>%1 MHz ligt niet op een stap van 1 Hz; het kanaal eronder is %2</translation>
    </message>
    <message>
        <source>%1 is not allowed here</source>
        <translation>%1 is hier niet toegestaan</translation>
    </message>
    <message>
        <source>%1 is outside %2</source>
        <translation>%1 valt buiten %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet lezen: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet openen: %2</translation>
    </message>
    <message>
        <source>Cannot write the clone data</source>
        <translation>Kan de kloongegevens niet schrijven</translation>
    </message>
    <message>
        <source>Cannot read the clone data</source>
        <translation>Kan de kloongegevens niet lezen</translation>
    </message>
    <message>
        <source>not a regular file or a readable stream</source>
        <translation>geen gewoon bestand of leesbare stroom</translation>
    </message>
    <message>
        <source>no program writes to this pipe</source>
        <translation>geen programma schrijft naar deze pijp</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>Kan &quot;%1&quot; niet lezen</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2 files of that name exist</source>
        <translation>Kan &quot;%1&quot; niet schrijven: er bestaan al %2 bestanden met die naam</translation>
    </message>
    <message>
        <source>%1: row %2</source>
        <translation>%1: rij %2</translation>
    </message>
    <message>
        <source>%1: line %2</source>
        <translation>%1: regel %2</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, kolom %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Left out: %1 (%2).</source>
        <translation>Overgeslagen: %1 (%2).</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste...</source>
        <translation>P&amp;lakken...</translation>
    </message>
    <message>
        <source>The clipboard holds no rows of a list.</source>
        <translation>Het klembord bevat geen rijen van een lijst.</translation>
    </message>
    <message>
        <source>Rows on the clipboard: %1. Rows from %2 to the end of the list: %3.</source>
        <translation>Rijen op het klembord: %1. Rijen van %2 tot het einde van de lijst: %3.</translation>
    </message>
    <message>
        <source>Rows on the clipboard: %1. Rows selected: %2.</source>
        <translation>Rijen op het klembord: %1. Geselecteerde rijen: %2.</translation>
    </message>
    <message>
        <source>Copy the selected rows, for a spreadsheet or another list
Copy</source>
        <translation>De geselecteerde rijen kopiëren, voor een rekenblad of een andere lijst
Kopiëren</translation>
    </message>
    <message>
        <source>Put rows from the clipboard onto the selected rows, after showing what changes
Paste</source>
        <translation>Rijen van het klembord op de geselecteerde rijen zetten, na te tonen wat er verandert
Plakken</translation>
    </message>
    <message>
        <source> The write did not take: the transceiver holds other data than was written.

 Where it differs (written -&gt; read back):
%1

 What the transceiver holds could not be kept as a backup:
 %2</source>
        <translation> Het schrijven is niet gelukt: de marifoon bevat andere gegevens dan er zijn geschreven.

 Verschillen (geschreven -&gt; teruggelezen):
%1

 Wat de marifoon bevat, kon niet als back-up worden bewaard:
 %2</translation>
    </message>
    <message>
        <source>no %1 column: rows are found by it (or by a Row column)</source>
        <translation>geen kolom %1: de rijen worden erdoor gevonden (of door een kolom Row)</translation>
    </message>
    <message>
        <source>not %1 or empty</source>
        <translation>geen %1 of leeg</translation>
    </message>
    <message>
        <source>a line break inside a quoted cell</source>
        <translation>een regeleinde in een cel tussen aanhalingstekens</translation>
    </message>
    <message>
        <source>a cell of %1 bytes (at most %2)</source>
        <translation>een cel van %1 bytes (hoogstens %2)</translation>
    </message>
    <message>
        <source>a NUL byte: UTF-16 text or a binary file, not UTF-8 text</source>
        <translation>een NUL-byte: UTF-16-tekst of een binair bestand, geen UTF-8-tekst</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8 text</source>
        <translation>bytes die geen UTF-8-tekst zijn</translation>
    </message>
    <message>
        <source>a quote that does not open or close a quoted cell</source>
        <translation>een aanhalingsteken dat geen cel opent of sluit</translation>
    </message>
    <message>
        <source>a quoted cell that is never closed</source>
        <translation>een cel tussen aanhalingstekens die nooit wordt gesloten</translation>
    </message>
    <message>
        <source>another command is changing it; nothing was changed</source>
        <translation>een andere opdracht wijzigt het; er is niets gewijzigd</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet vergrendelen: %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file in %1: %2</source>
        <translation>Kan geen tijdelijk bestand maken in %1: %2</translation>
    </message>
    <message>
        <source>printing</source>
        <translation>afdrukken</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>geluid</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>langer dan %1 bytes</translation>
    </message>
    <message>
        <source>a field longer than %1 characters</source>
        <translation>een veld langer dan %1 tekens</translation>
    </message>
    <message>
        <source>the %1 column cannot be changed; this row shows %2</source>
        <translation>de kolom %1 kan niet worden gewijzigd; deze rij toont %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>regel %1</translation>
    </message>
    <message>
        <source>%1, column %2 (%3)</source>
        <translation>%1, kolom %2 (%3)</translation>
    </message>
    <message>
        <source>%1; stored as %2</source>
        <translation>%1; opgeslagen als %2</translation>
    </message>
    <message>
        <source>the %1 table is empty: a header row naming its columns (%2) is required</source>
        <translation>de tabel %1 is leeg: een kopregel met de namen van de kolommen (%2) is vereist</translation>
    </message>
    <message>
        <source>no such column in the %1 list (%2)</source>
        <translation>geen dergelijke kolom in de lijst %1 (%2)</translation>
    </message>
    <message>
        <source>a second column of this title (the first is column %1)</source>
        <translation>een tweede kolom met deze titel (de eerste is kolom %1)</translation>
    </message>
    <message>
        <source>no header row: the first row must name the columns (%1)</source>
        <translation>geen kopregel: de eerste rij moet de kolommen noemen (%1)</translation>
    </message>
    <message>
        <source>%1 cells where the header names %2</source>
        <translation>%1 cellen waar de kopregel er %2 noemt</translation>
    </message>
    <message>
        <source>no such channel in the %1 list</source>
        <translation>geen dergelijk kanaal in de lijst %1</translation>
    </message>
    <message>
        <source>a second row for channel %1 (the first is on line %2)</source>
        <translation>een tweede rij voor kanaal %1 (de eerste staat op regel %2)</translation>
    </message>
    <message>
        <source>channel %1&apos;s comment is shared by INT, USA and CAN, and line %2 gives another</source>
        <translation>het commentaar van kanaal %1 geldt voor INT, USA en CAN, en regel %2 geeft een ander</translation>
    </message>
    <message>
        <source>a second priority channel (line %1 has one)</source>
        <translation>een tweede prioriteitskanaal (regel %1 heeft er een)</translation>
    </message>
    <message>
        <source>a group always has one priority channel: mark another channel to move it there</source>
        <translation>een groep heeft altijd één prioriteitskanaal: markeer een ander kanaal om het daarheen te verplaatsen</translation>
    </message>
    <message>
        <source>the priority channel cannot be inhibited</source>
        <translation>het prioriteitskanaal kan niet worden geblokkeerd</translation>
    </message>
    <message>
        <source>a second call channel (line %1 has one)</source>
        <translation>een tweede oproepkanaal (regel %1 heeft er een)</translation>
    </message>
    <message>
        <source>a group always has one call channel: mark another channel to move it there</source>
        <translation>een groep heeft altijd één oproepkanaal: markeer een ander kanaal om het daarheen te verplaatsen</translation>
    </message>
    <message>
        <source>the call channel cannot be inhibited</source>
        <translation>het oproepkanaal kan niet worden geblokkeerd</translation>
    </message>
    <message>
        <source>a second %1 table</source>
        <translation>een tweede tabel %1</translation>
    </message>
    <message>
        <source>a second row for this setting (the first is on line %1)</source>
        <translation>een tweede rij voor deze instelling (de eerste staat op regel %1)</translation>
    </message>
    <message>
        <source>%1 is a maker adjustment: it changes only in maker-reserve mode</source>
        <translation>%1 is een fabrikantafstelling: die verandert alleen in de fabrikantmodus</translation>
    </message>
    <message>
        <source>no header row: the first row must begin with &quot;Table&quot; and name the columns</source>
        <translation>geen kopregel: de eerste rij moet met &quot;Table&quot; beginnen en de kolommen noemen</translation>
    </message>
    <message>
        <source>a row of &quot;%1&quot; under the header of &quot;%2&quot;</source>
        <translation>een rij van &quot;%1&quot; onder de kopregel van &quot;%2&quot;</translation>
    </message>
    <message>
        <source>no table &quot;%1&quot; (INT, USA, CAN, FREE, WX, Settings)</source>
        <translation>geen tabel &quot;%1&quot; (INT, USA, CAN, FREE, WX, Settings)</translation>
    </message>
    <message>
        <source>%1 digits 0-9</source>
        <translation>%1 cijfers 0-9</translation>
    </message>
    <message>
        <source>space</source>
        <translation>spatie</translation>
    </message>
    <message>
        <source>up to %1 characters</source>
        <translation>tot %1 tekens</translation>
    </message>
    <message>
        <source>up to %1 characters: %2</source>
        <translation>tot %1 tekens: %2</translation>
    </message>
    <message>
        <source>position %1: %2</source>
        <translation>positie %1: %2</translation>
    </message>
    <message>
        <source>positions %1-%2: %3</source>
        <translation>posities %1-%2: %3</translation>
    </message>
    <message>
        <source>any text</source>
        <translation>elke tekst</translation>
    </message>
    <message>
        <source>%1 is not a frequency in MHz (like 156.80000)</source>
        <translation>%1 is geen frequentie in MHz (zoals 156.80000)</translation>
    </message>
    <message>
        <source>%1 is not one of %2 (a value goes with PATH:=NUMBER)</source>
        <translation>%1 is geen van %2 (een waarde gaat met PATH:=NUMBER)</translation>
    </message>
    <message>
        <source>%1 is not one of %2</source>
        <translation>%1 is geen van %2</translation>
    </message>
    <message>
        <source>%1 is not a number in %2</source>
        <translation>%1 is geen getal in %2</translation>
    </message>
    <message>
        <source>%1 is not %2 digits 0-9</source>
        <translation>%1 is niet %2 cijfers 0-9</translation>
    </message>
    <message>
        <source>a group has no value of its own</source>
        <translation>een groep heeft geen eigen waarde</translation>
    </message>
    <message>
        <source>takes text (PATH=TEXT), not a number</source>
        <translation>neemt tekst (PATH=TEXT), geen getal</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; does not read back: %2</source>
        <translation>De reservekopie &quot;%1&quot; is niet terug te lezen: %2</translation>
    </message>
    <message>
        <source>No clone file support</source>
        <translation>Geen ondersteuning voor kloonbestanden</translation>
    </message>
    <message>
        <source>The data read back was refused: %1</source>
        <translation>De teruggelezen gegevens zijn geweigerd: %1</translation>
    </message>
    <message>
        <source>%1; no channel list is</source>
        <translation>%1; geen kanalenlijst is zo groot</translation>
    </message>
    <message>
        <source>%1 text (by its byte-order mark); save it as UTF-8</source>
        <translation>%1-tekst (volgens de byte-order-markering); sla hem op als UTF-8</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>onvoldoende geheugen</translation>
    </message>
    <message>
        <source>larger than %1 kB</source>
        <translation>groter dan %1 kB</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>groter dan %1 bytes</translation>
    </message>
    <message>
        <source>cannot load the %1 module %2: %3</source>
        <translation>kan de module &quot;%1&quot; %2 niet laden: %3</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>onbekende reden</translation>
    </message>
    <message>
        <source>the %1 module %2 is not this version&apos;s</source>
        <translation>de module &quot;%1&quot; %2 hoort niet bij deze versie</translation>
    </message>
    <message>
        <source>the %1 module %2 is not installed (looked for %3)</source>
        <translation>de module &quot;%1&quot; %2 is niet geïnstalleerd (gezocht: %3)</translation>
    </message>
    <message>
        <source>not a serial device (%1)</source>
        <translation>geen serieel apparaat (%1)</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>een gewoon bestand</translation>
    </message>
    <message>
        <source>not a character device</source>
        <translation>geen tekenapparaat</translation>
    </message>
</context>
<context>
    <name>EditDialogs</name>
    <message>
        <source>(various)</source>
        <translation>(verschillend)</translation>
    </message>
    <message>
        <source>%1 to %2, %3 rows</source>
        <translation>%1 tot %2, %3 rijen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>PR-K7T Help</source>
        <translation>PR-K7T Help</translation>
    </message>
</context>
<context>
    <name>ImportReportDialog</name>
    <message>
        <source>Import from %1</source>
        <translation>Importeren uit %1</translation>
    </message>
    <message>
        <source>What %1 changes in %2:</source>
        <translation>Wat %1 wijzigt in %2:</translation>
    </message>
    <message>
        <source>Changes and refused cells</source>
        <translation>Wijzigingen en geweigerde cellen</translation>
    </message>
    <message>
        <source>1 cell refused.</source>
        <translation>1 cel geweigerd.</translation>
    </message>
    <message>
        <source>%1 cells refused.</source>
        <translation>%1 cellen geweigerd.</translation>
    </message>
    <message>
        <source>Nothing can be imported until the file is corrected.</source>
        <translation>Er kan niets worden geïmporteerd totdat het bestand is gecorrigeerd.</translation>
    </message>
    <message>
        <source>The file changes nothing.</source>
        <translation>Het bestand wijzigt niets.</translation>
    </message>
    <message>
        <source>1 cell changes.</source>
        <translation>1 cel wijzigt.</translation>
    </message>
    <message>
        <source>%1 cells change.</source>
        <translation>%1 cellen wijzigen.</translation>
    </message>
    <message>
        <source>Apply makes the import one step that Edit &gt; Undo takes back.</source>
        <translation>Bewerken &gt; Ongedaan maken draait de toegepaste import in één stap terug.</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Toepassen</translation>
    </message>
</context>
<context>
    <name>ImportReportModel</name>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolom</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Oud</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
</context>
<context>
    <name>InformationDialog</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Model</translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation>&amp;Commentaar</translation>
    </message>
</context>
<context>
    <name>ListFileCommands</name>
    <message>
        <source>Export as PDF</source>
        <translation>Exporteren als PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf *.PDF)</source>
        <translation>PDF-bestanden (*.pdf *.PDF)</translation>
    </message>
    <message>
        <source>
Cannot be written.</source>
        <translation>
Kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>Export List as CSV</source>
        <translation>Lijst exporteren als CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation>CSV-bestanden (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>Import List from CSV</source>
        <translation>Lijst importeren uit CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV);;All Files (*)</source>
        <translation>CSV-bestanden (*.csv *.CSV);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>%1.

Show the %2 list and import the file into it?</source>
        <translation>%1.

De lijst %2 tonen en het bestand erin importeren?</translation>
    </message>
    <message>
        <source>

Nothing was imported.</source>
        <translation>

Er is niets geïmporteerd.</translation>
    </message>
</context>
<context>
    <name>ListPaste</name>
    <message>
        <source>

Nothing was pasted.</source>
        <translation>

Er is niets geplakt.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>het klembord</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
</context>
<context>
    <name>MultiWriteWindow</name>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Asking the radio</source>
        <translation>Marifoon bevragen</translation>
    </message>
    <message>
        <source>Reading its memory first</source>
        <translation>Eerst het geheugen lezen</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <source>Reading back</source>
        <translation>Teruglezen</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Vernieuwen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Write to Several Radios</source>
        <translation>Naar meerdere marifoons schrijven</translation>
    </message>
    <message>
        <source>Tick the serial ports with a radio on their cloning cable, then Start. Every radio gets the open document, as Write does for one.</source>
        <translation>Vink de seriële poorten aan met een marifoon aan hun kloonkabel en kies dan Starten. Elke marifoon krijgt het open document, zoals Schrijven dat voor één doet.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished">Beschrijving</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Marifoon</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>No serial port found. Connect the cloning cables, then Refresh.</source>
        <translation>Geen seriële poort gevonden. Sluit de kloonkabels aan en kies dan Vernieuwen.</translation>
    </message>
    <message>
        <source>Writing to the radios...</source>
        <translation>Schrijven naar de marifoons...</translation>
    </message>
    <message>
        <source>Stopping the writes...</source>
        <translation>Schrijven wordt gestopt...</translation>
    </message>
    <message>
        <source>Radios written: %1 of %2.</source>
        <translation>Beschreven marifoons: %1 van %2.</translation>
    </message>
    <message>
        <source>Failed: %1.</source>
        <translation>Mislukt: %1.</translation>
    </message>
    <message>
        <source>Cancelled: %1.</source>
        <translation>Geannuleerd: %1.</translation>
    </message>
    <message>
        <source>&amp;Add Port…</source>
        <translation>Poort &amp;toevoegen…</translation>
    </message>
    <message>
        <source>Add Port</source>
        <translation>Poort toevoegen</translation>
    </message>
    <message>
        <source>Device of the serial port (as --port takes it):</source>
        <translation>Apparaat van de seriële poort (zoals --port het neemt):</translation>
    </message>
</context>
<context>
    <name>PortSettingsDialog</name>
    <message>
        <source>Port Settings</source>
        <translation>Poortinstellingen</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished">Beschrijving</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>USB id</source>
        <translation>USB-id</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Vaste naam</translation>
    </message>
    <message>
        <source>Ports of the COM Port menu</source>
        <translation>Poorten van het menu COM-poort</translation>
    </message>
    <message>
        <source>COM&amp;%1</source>
        <translation>COM&amp;%1</translation>
    </message>
    <message>
        <source>A stable name (/dev/serial/by-id/...) stays with the same USB cable whichever socket it is plugged into.</source>
        <translation>Een vaste naam (/dev/serial/by-id/...) hoort bij dezelfde USB-kabel, in welke aansluiting die ook zit.</translation>
    </message>
    <message>
        <source>Serial ports found:</source>
        <translation>Gevonden seriële poorten:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Printing is not available: %1.</source>
        <translation>Afdrukken is niet beschikbaar: %1.</translation>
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
        <translation> FREE CH   </translation>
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
        <translation>Model %1</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>O&amp;pnieuw: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>O&amp;pnieuw</translation>
    </message>
</context>
<context>
    <name>k7t::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>The language changes when PR-K7T is started again.</source>
        <translation>De taal verandert wanneer PR-K7T opnieuw wordt gestart.</translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <translation>Bureaublad volgen</translation>
    </message>
</context>
</TS>
