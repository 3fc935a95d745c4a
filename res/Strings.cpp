#include "res/Strings.h"

#include <map>

namespace k7t {

namespace {
// Texts exactly as the radio's software has always shown them, blanks and spelling included.
const std::map<int, std::string>& Table()
{
    static const std::map<int, std::string> table = {
        {IDS_MAKER_RESERVE_CAUTION,
         "\n        CAUTION ! 'Maker reserve' is activated now.        \n\n\n"
         "        Use the original cloning data whitch you read out,        \n\n"
         "        otherwise the transceiver will not work properly        \n\n"
         "        and all items must be readjusted.        "},
        {IDS_CLONING_COMPLETED, " Cloning completed."},
        {IDS_ERR_CANNOT_READ, " Err: Cannot read cloning data."},
        {IDS_ERR_CANNOT_WRITE, " Err: Cannot write cloning data."},
        {IDS_ERR_ILLEGAL_INFORMATION, " Err: Illegal information."},
        {IDS_CANNOT_BE_PROGRAMMED,
         " The transceiver cannot be programmed. The cause may be:\n\n"
         " 1) The transceiver has not been cloned.\n"
         " 2) The transceiver's EEPROM is damaged.\n"
         " 3) The transceiver's revision number is not compatible\n"
         "    with the programming software.\n\n"
         " In cases 1 or 2, the transceiver requires factory\n"
         " maintenance. In case 3, the transceiver cannot be\n"
         " programmed using this program.\n\n"},
        {IDS_TERMINATED_CLONING, " Terminated cloning.  "},
        {IDS_ERR_CANNOT_ACCESS_PORT, " Err: Cannot access RS-232C port."},
        {IDS_CLONE_WRITE_SUCCEEDED,
         " Clone writing succeeded. \n\n"
         " Turn the transceiver power off and on to use \n"
         " the transceiver under its new conditions.\n"},
        {IDS_CHECK_PORT_CABLE_POWER,
         " Check the following:\n\n"
         " - The RS-232C port settings.\n"
         " - Cloning cable connections.\n"
         " - Transceiver power is ON."},
        {IDS_NOW_READING, " Now reading <- TR"},
        {IDS_NOW_WRITING, " Now writing -> TR"},
        {IDS_READ_FROM_TRANSCEIVER, " Read from transceiver"},
        {IDS_DATA_HAS_BEEN_EDITED, " Data has been edited."},
        {IDS_WRITE_TO_TRANSCEIVER, "   Write to transceiver     "},
        {IDS_CHECK_PORT_CABLE_SOFTWARE,
         " Check the following:\r\n\r\n"
         " - The RS-232C port settings.\r\n"
         " - Cloning cable connections.\r\n"
         " - Appropriate cloning software for the transceiver is being used.\r\n"
         " - The revision number of the transceiver.\n"},
        {IDS_CLONING_CAPTION, "Cloning"},
        {IDS_APP_NAME, "PR-K7T"},
        {IDS_SETTING_CAPTION, "Setting"},
        {IDS_ILLEGAL_ATIS_ID_CODE, "Illegal ATIS ID Code   "},

        // Settings pages: labels, check boxes and group frames under their control's
        // caption id. Frames without a title have no entry.
        {21251, "Operation Beep"},
        {21252, "Auto Backlight"},
        {21253, "WX Alert"},
        {21254, "Power Save"},
        {21257, "LCD Symbol USA"},
        {21258, "LCD Symbol INT"},
        {21259, "LCD Symbol CAN"},
        {21260, "Scan Function"},
        {21261, "Scan Timer"},
        {21262, "Auto Scan"},
        {21263, "Scramble Unit"},
        {21264, "Scramble Code"},
        {21265, "Clone Comment"},
        {21266, "Self Check"},
        {22202, "ATIS ID Code"},
        {22203, "( 10 Digit Codes )"},
        {22206, "TX Without ATIS"},
        {22208, "Use INT CH"},
        {22209, "Use USA CH"},
        {22210, "Use CANADA CH"},
        {25201, "Appear Items in Set-Mode"},
        {25202, "WX Alert"},
        {25203, "Scan Function"},
        {25204, "Scan Timer"},
        {25205, "Auto Scan"},
        {25207, "Auto BackLight"},
        {25208, "Power Save"},
        {25209, "Self Check"},
        {25212, "TOT Function"},
        {25213, "PTT during Scan"},
        {25214, "Dual/Tri Watch"},
        {25215, "TX Power"},
        {25216, "Band Extension"},
        {25217, "Power Save"},
        {25218, "Dual/Tri Watch"},
        {25219, "Scan"},
        {25220, "Start Timer 1st (2.0-25.5 sec)"},
        {25221, "Start Timer 2nd (OFF(0)-255 sec)"},
        {25224, "USA"},
        {25225, "WX"},
        {25226, "CANADA"},
        {25227, "CH"},
        {25228, "Useable CH Group"},
        {26202, "PowerSave OFF Timer (0.00 - 2.55 sec)"},
        {26203, "PowerSave ON Timer1 (0.00 - 2.55 sec)"},
        {26204, "PowerSave ON Timer2 (0.00 - 2.55 sec)"},
        {26205, "Scan Speed (30 - 200 msec)"},
        {26206, "Auto Scan/Watch Scan Timer (1 - 125 sec)"},
        {26207, "TOT Timer (0 - 600 sec)"},
        {26208, "R-Mute Delay (0 - 255 msec)"},
        {26209, "USA Initial"},
        {26210, "T/A mode"},
        {26211, "PLL"},
        {26212, "TX1 ch1"},
        {26213, "TX1 Lock Sense"},
        {26214, "TX1 Auto CP control"},
        {26215, "TX2 ch1"},
        {26216, "TX2 Lock Sense"},
        {26217, "TX2 Auto CP control"},
        {26218, "RX ch1"},
        {26219, "RX Lock Sense"},
        {26220, "RX Auto CP control"},

        {IDS_EDITCH_INHIBIT, "CH &Inhibit"},
        {IDS_EDITCH_TAG, "&TAG"},
        {IDS_EDITCH_TX_INHIBIT, "T&X Inhibit"},
        {IDS_EDITCH_POC, "P&OC"},
        {IDS_EDITCH_DUPLEX, "&Duplex"},
        {IDS_EDITCH_PRIO, "&Prio"},
        {IDS_EDITCH_CALL, "&Call"},
        {IDS_EDITCH_COMMENT, "C&H Comment"},
        {IDS_EDITCH_ATTRIBUTES, "Attributes"},
        {IDS_EDITFREECH_RX, "&RX Frequency"},
        {IDS_EDITFREECH_TX, "&Tx Frequency"},
        {IDS_EDITFREECH_NAME, "Channel &Name"},
        {IDS_EDITWXCH_APPEAR, "&Appear"},
        {IDS_EDITWXCH_COMMENT, "&Comment"},

        // Command prompts: "status-bar prompt\ntool tip", under the command's id.
        {32771, "Edit Memory\nEdit Memory"},
        {32774, "Read From Transceiver\nClone read"},
        {32775, "Write to Transceiver\nClone write"},
        {32776, "Read Information\nClone info."},
        {32779, "Common Setting\nCommon"},
        {32790, "Use COM1\nCOM1"},
        {32791, "Use COM2\nCOM2"},
        {32792, "Use COM3\nCOM3"},
        {32793, "Use COM4\nCOM4"},
        {33003, "Choose the serial device of each COM port\nPort Settings"},
        {32800, "Change the model to USA\nUSA"},
        {32801, "Change the model to UK\nUK"},
        {32802, "Change the model to FRANCE\nFRANCE"},
        {32803, "Change the model to HOLLAND\nHOLLAND"},
        {57600, "Create a new document\nNew"},
        {57601, "Open an existing document\nOpen"},
        {57603, "Save the active document\nSave"},
        {57604, "Save the active document with a new name\nSave As"},
        {57607, "Print the channel plan\nPrint"},
        {57609, "Show the channel plan as it will be printed\nPrint Preview"},
        {33004, "Show how the data differs from a file\nCompare"},
        {33005, "List the backups kept around reads and writes; open or compare one\nBackups"},
        {33006, "Read the memory back after every write and compare it with what was sent\nVerify after Writing"},
        {33020, "Write the data to the radios on several serial ports at once\nWrite to Several Radios"},
        {33007, "Save the record of every frame of the last clone command, for a support request\nSave Protocol Trace"},
        {33002, "Save the channel plan as a PDF file\nExport as PDF"},
        {33010, "Save the list shown as a CSV file\nExport List as CSV"},
        {33011, "Show what a CSV file changes in the list shown, then apply it\nImport List from CSV"},
        {57616, "Open this document"},
        {57617, "Open this document"},
        {57618, "Open this document"},
        {57619, "Open this document"},
        {57643, "Undo the last edit\nUndo"},
        {33001, "Redo the edit that was undone\nRedo"},
        {57664, "Display program information, version number and copyright\nAbout"},
        {57665, "Quit the application; prompts to save documents\nExit"},
        {57667, "List Help topics\nHelp Topics"},
        {57680, "Switch to the next window pane\nNext Pane"},
        {57681, "Switch back to the previous window pane\nPrevious Pane"},
        {59392, "Show or hide the toolbar\nToggle ToolBar"},
        {59393, "Show or hide the status bar\nToggle StatusBar"},
        {500, "Inhibit or release the channel\nInhibit"},
        {501, "Make the channel the priority channel\nPriority channel"},
        {502, "Make the channel the call channel\nCall channel"},
        {503, "Tag or untag the channel for scanning\nScan tag"},
        {504, "Inhibit or allow transmitting on the channel\nTX inhibit"},
        {505, "Switch POC on or off\nPOC"},
        {506, "Switch duplex on or off\nDuplex"},
        {507, "Show or hide the weather channel\nAppear"},
    };
    return table;
}
}  // namespace

const std::string& LoadString(int id)
{
    static const std::string empty;
    auto it = Table().find(id);
    return it == Table().end() ? empty : it->second;
}

}  // namespace k7t
