<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BackupListModel</name>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read before write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read back, differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory as Clone &gt; Read received it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory, read before a write changed it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data a write sent to the transceiver, kept before sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory read back after a write, where it differs from what was sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (transceiver: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transceiver comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupsDialog</name>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare with Open Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read the transceiver&apos;s memory and keep it before every write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A maker-reserve write always does this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup folder cannot be read:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backups yet.

A backup is kept here each time data is read from the transceiver and before each write to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAboutDialog</name>
    <message>
        <source>About PR-K7T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PR-K7T Revision 1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloning software for the OZ-K7T marine VHF transceiver
Qt %1 on Linux</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCloneProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CColorStatusBar</name>
    <message>
        <source>CAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditChDialog</name>
    <message>
        <source>Edit CH</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditFreeChDialog</name>
    <message>
        <source>Edit FreeCH</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditWxChDialog</name>
    <message>
        <source>Edit WXCH</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CInformationDialog</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CK7TApp</name>
    <message>
        <source>****** Maker reserve ******</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CK7TTreeView</name>
    <message>
        <source>Channel lists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Protocol Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSplashDialog</name>
    <message>
        <source>Cloning Software For OZ-K7T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PR-K7T Rev.1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming software for the OZ-K7T marine VHF transceiver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two are the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n difference(s). Double-click a line to go there.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Differences</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mpare with File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export List as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import List from CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Memory...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Common Setting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port &amp;Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read &lt;- TR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Write -&gt; TR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify after Writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US&amp;A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U&amp;K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;FRANCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;HOLLAND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Protocol &amp;Trace…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About PR-K7T...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inhibit ON/OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prio CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Call CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan &amp;TAG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;X Inhibit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;OC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Duplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Appear ON/OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM &amp;Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Common </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ATIS Code </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Expert </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Maker Reserved </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
        CAUTION ! &apos;Maker reserve&apos; is activated now.        


        Use the original cloning data whitch you read out,        

        otherwise the transceiver will not work properly        

        and all items must be readjusted.        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cloning completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Err: Cannot read cloning data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Err: Cannot write cloning data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Err: Illegal information.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Terminated cloning.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Err: Cannot access RS-232C port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Clone writing succeeded. 

 Turn the transceiver power off and on to use 
 the transceiver under its new conditions.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Check the following:

 - The RS-232C port settings.
 - Cloning cable connections.
 - Transceiver power is ON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Now reading &lt;- TR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Now writing -&gt; TR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Read from transceiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Data has been edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Write to transceiver     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Check the following:<byte value="xd"/>
<byte value="xd"/>
 - The RS-232C port settings.<byte value="xd"/>
 - Cloning cable connections.<byte value="xd"/>
 - Appropriate cloning software for the transceiver is being used.<byte value="xd"/>
 - The revision number of the transceiver.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal ATIS ID Code   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Beep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Backlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WX Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD Symbol USA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD Symbol INT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD Symbol CAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scramble Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scramble Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATIS ID Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( 10 Digit Codes )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX Without ATIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use INT CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use USA CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use CANADA CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appear Items in Set-Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto BackLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOT Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTT during Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual/Tri Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band Extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Timer 1st (2.0-25.5 sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Timer 2nd (OFF(0)-255 sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANADA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Useable CH Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PowerSave OFF Timer (0.00 - 2.55 sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PowerSave ON Timer1 (0.00 - 2.55 sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PowerSave ON Timer2 (0.00 - 2.55 sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Speed (30 - 200 msec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Scan/Watch Scan Timer (1 - 125 sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOT Timer (0 - 600 sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R-Mute Delay (0 - 255 msec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USA Initial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T/A mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX1 ch1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX1 Lock Sense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX1 Auto CP control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX2 ch1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX2 Lock Sense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX2 Auto CP control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX ch1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX Lock Sense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX Auto CP control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH &amp;Inhibit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;TAG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;H Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;RX Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tx Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel &amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Appear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Memory
Edit Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read From Transceiver
Clone read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to Transceiver
Clone write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Information
Clone info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Setting
Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use COM1
COM1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use COM2
COM2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use COM3
COM3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use COM4
COM4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the serial device of each COM port
Port Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the model to USA
USA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the model to UK
UK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the model to FRANCE
FRANCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the model to HOLLAND
HOLLAND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the channel plan
Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the channel plan as it will be printed
Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show how the data differs from a file
Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the backups kept around reads and writes; open or compare one
Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the memory back after every write and compare it with what was sent
Verify after Writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the record of every frame of the last clone command, for a support request
Save Protocol Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the channel plan as a PDF file
Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the list shown as a CSV file
Export List as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show what a CSV file changes in the list shown, then apply it
Import List from CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last edit
Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the edit that was undone
Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhibit or release the channel
Inhibit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the channel the priority channel
Priority channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the channel the call channel
Call channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag or untag the channel for scanning
Scan tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhibit or allow transmitting on the channel
TX inhibit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch POC on or off
POC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch duplex on or off
Duplex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the weather channel
Appear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change model 

All data will be lost.

      OK? 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Files (*.ZCF *.zcf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data read from the transceiver could not be kept as a backup:
%1

The data is loaded; save it to a file before anything else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup could be kept, so nothing was sent:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transceiver&apos;s memory could not be read and kept before the write, so nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified: the transceiver holds what was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Err: The transceiver holds other data than was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The write did not take: the transceiver holds other data than was written.

 Where it differs (written -&gt; read back):
%1

 What the transceiver holds was kept as a backup:
 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cloning completed. Not verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The write itself succeeded, but it could not be verified: the transceiver&apos;s memory could not be read back.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The write itself succeeded; it was not verified (the read-back was cancelled).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH ATR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TXINH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DUP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> WX </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> not Open </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> invarid setting </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> write error </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> read error </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> COM Port Error    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OZ-K7T channel plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 CH (%2 in use)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to &amp;Several Radios…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the data to the radios on several serial ports at once
Write to Several Radios</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>PR-K7T Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportReportDialog</name>
    <message>
        <source>Import from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What %1 changes in %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes and refused cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 cell refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cells refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing can be imported until the file is corrected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file changes nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 cell changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cells change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply makes the import one step that Edit &gt; Undo takes back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportReportModel</name>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListFileCommands</name>
    <message>
        <source>Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf *.PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export List as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import List from CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.CSV);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.

Show the %2 list and import the file into it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiWriteWindow</name>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking the radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading its memory first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to Several Radios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick the serial ports with a radio on their cloning cable, then Start. Every radio gets the open document, as Write does for one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port found. Connect the cloning cables, then Refresh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing to the radios...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping the writes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radios written: %1 of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortSettingsDialog</name>
    <message>
        <source>Port Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ports of the COM Port menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM&amp;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A stable name (/dev/serial/by-id/...) stays with the same USB cable whichever socket it is plugged into.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial ports found:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>k7t::CK7TTreeView</name>
    <message>
        <source> INT CH    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> USA CH    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> CAN CH    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> FREE CH   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> WX CH     </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>k7t::CommandRouter</name>
    <message>
        <source>Model %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>k7t::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language changes when PR-K7T is started again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
