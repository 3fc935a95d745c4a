/*
 * Maps resource ids to the English texts of the core's messages, settings-page labels and command
 * prompts, and hands them out by id through LoadString. The map is a function-local constant built
 * on the first look-up and kept for the life of the program, so every reference LoadString returns
 * stays valid. Each marked text is its own English literal, because K7T_TR_NOOP expands to the
 * text alone; translation happens later, with the literal as the catalogue key under the context
 * "Core". IDS_APP_NAME is not marked, so no catalogue collects it and it stays as written.
 */
#include "res/Strings.h"

#include <map>

#include "platform/Translatable.h"

namespace k7t {

namespace {
// Texts exactly as the radio's software has always shown them, blanks and spelling included.
const std::map<int, std::string>& Table()
{
    // Built once, on the first call, under the language's guarantee for local statics, so a
    // look-up made during another file's static initialisation still finds a complete table. The
    // settings-page ids are written as numbers and the rest as IDS_ constants, and all of them
    // must differ. A map built from a list inserts entry by entry and keeps the first text of a
    // repeated id, so a later one would be dropped without any error. Blanks, line breaks and the
    // CRs of one entry belong to the stored text and to its catalogue key. Editing one blank
    // leaves a translation of the old text unfound, and TrCore then shows the English.
    static const std::map<int, std::string> table = {
        {IDS_MAKER_RESERVE_CAUTION, K7T_TR_NOOP("Core",
                                                "\n        CAUTION ! 'Maker reserve' is activated now.        \n\n\n"
                                                "        Use the original cloning data whitch you read out,        \n\n"
                                                "        otherwise the transceiver will not work properly        \n\n"
                                                "        and all items must be readjusted.        ")},
        {IDS_CLONING_COMPLETED, K7T_TR_NOOP("Core", " Cloning completed.")},
        {IDS_ERR_CANNOT_READ, K7T_TR_NOOP("Core", " Err: Cannot read cloning data.")},
        {IDS_ERR_CANNOT_WRITE, K7T_TR_NOOP("Core", " Err: Cannot write cloning data.")},
        {IDS_ERR_ILLEGAL_INFORMATION, K7T_TR_NOOP("Core", " Err: Illegal information.")},
        {IDS_CANNOT_BE_PROGRAMMED, K7T_TR_NOOP("Core",
                                               " The transceiver cannot be programmed. The cause may be:\n\n"
                                               " 1) The transceiver has not been cloned.\n"
                                               " 2) The transceiver's EEPROM is damaged.\n"
                                               " 3) The transceiver's revision number is not compatible\n"
                                               "    with the programming software.\n\n"
                                               " In cases 1 or 2, the transceiver requires factory\n"
                                               " maintenance. In case 3, the transceiver cannot be\n"
                                               " programmed using this program.\n\n")},
        {IDS_TERMINATED_CLONING, K7T_TR_NOOP("Core", " Terminated cloning.  ")},
        {IDS_ERR_CANNOT_ACCESS_PORT, K7T_TR_NOOP("Core", " Err: Cannot access RS-232C port.")},
        {IDS_CLONE_WRITE_SUCCEEDED, K7T_TR_NOOP("Core",
                                                " Clone writing succeeded. \n\n"
                                                " Turn the transceiver power off and on to use \n"
                                                " the transceiver under its new conditions.\n")},
        {IDS_CHECK_PORT_CABLE_POWER, K7T_TR_NOOP("Core",
                                                 " Check the following:\n\n"
                                                 " - The RS-232C port settings.\n"
                                                 " - Cloning cable connections.\n"
                                                 " - Transceiver power is ON.")},
        {IDS_NOW_READING, K7T_TR_NOOP("Core", " Now reading <- TR")},
        {IDS_NOW_WRITING, K7T_TR_NOOP("Core", " Now writing -> TR")},
        {IDS_READ_FROM_TRANSCEIVER, K7T_TR_NOOP("Core", " Read from transceiver")},
        {IDS_DATA_HAS_BEEN_EDITED, K7T_TR_NOOP("Core", " Data has been edited.")},
        {IDS_WRITE_TO_TRANSCEIVER, K7T_TR_NOOP("Core", "   Write to transceiver     ")},
        {IDS_CHECK_PORT_CABLE_SOFTWARE,
         K7T_TR_NOOP("Core",
                     " Check the following:\r\n\r\n"
                     " - The RS-232C port settings.\r\n"
                     " - Cloning cable connections.\r\n"
                     " - Appropriate cloning software for the transceiver is being used.\r\n"
                     " - The revision number of the transceiver.\n")},
        {IDS_CLONING_CAPTION, K7T_TR_NOOP("Core", "Cloning")},
        {IDS_APP_NAME, "PR-K7T"},
        {IDS_SETTING_CAPTION, K7T_TR_NOOP("Core", "Setting")},
        {IDS_ILLEGAL_ATIS_ID_CODE, K7T_TR_NOOP("Core", "Illegal ATIS ID Code   ")},

        // Settings pages: labels, check boxes and group frames under their control's
        // caption id. Frames without a title have no entry.
        {21251, K7T_TR_NOOP("Core", "Operation Beep")},
        {21252, K7T_TR_NOOP("Core", "Auto Backlight")},
        {21253, K7T_TR_NOOP("Core", "WX Alert")},
        {21254, K7T_TR_NOOP("Core", "Power Save")},
        {21257, K7T_TR_NOOP("Core", "LCD Symbol USA")},
        {21258, K7T_TR_NOOP("Core", "LCD Symbol INT")},
        {21259, K7T_TR_NOOP("Core", "LCD Symbol CAN")},
        {21260, K7T_TR_NOOP("Core", "Scan Function")},
        {21261, K7T_TR_NOOP("Core", "Scan Timer")},
        {21262, K7T_TR_NOOP("Core", "Auto Scan")},
        {21263, K7T_TR_NOOP("Core", "Scramble Unit")},
        {21264, K7T_TR_NOOP("Core", "Scramble Code")},
        {21265, K7T_TR_NOOP("Core", "Clone Comment")},
        {21266, K7T_TR_NOOP("Core", "Self Check")},
        {22202, K7T_TR_NOOP("Core", "ATIS ID Code")},
        {22203, K7T_TR_NOOP("Core", "( 10 Digit Codes )")},
        {22206, K7T_TR_NOOP("Core", "TX Without ATIS")},
        {22208, K7T_TR_NOOP("Core", "Use INT CH")},
        {22209, K7T_TR_NOOP("Core", "Use USA CH")},
        {22210, K7T_TR_NOOP("Core", "Use CANADA CH")},
        {25201, K7T_TR_NOOP("Core", "Appear Items in Set-Mode")},
        {25202, K7T_TR_NOOP("Core", "WX Alert")},
        {25203, K7T_TR_NOOP("Core", "Scan Function")},
        {25204, K7T_TR_NOOP("Core", "Scan Timer")},
        {25205, K7T_TR_NOOP("Core", "Auto Scan")},
        {25207, K7T_TR_NOOP("Core", "Auto BackLight")},
        {25208, K7T_TR_NOOP("Core", "Power Save")},
        {25209, K7T_TR_NOOP("Core", "Self Check")},
        {25212, K7T_TR_NOOP("Core", "TOT Function")},
        {25213, K7T_TR_NOOP("Core", "PTT during Scan")},
        {25214, K7T_TR_NOOP("Core", "Dual/Tri Watch")},
        {25215, K7T_TR_NOOP("Core", "TX Power")},
        {25216, K7T_TR_NOOP("Core", "Band Extension")},
        {25217, K7T_TR_NOOP("Core", "Power Save")},
        {25218, K7T_TR_NOOP("Core", "Dual/Tri Watch")},
        {25219, K7T_TR_NOOP("Core", "Scan")},
        {25220, K7T_TR_NOOP("Core", "Start Timer 1st (2.0-25.5 sec)")},
        {25221, K7T_TR_NOOP("Core", "Start Timer 2nd (OFF(0)-255 sec)")},
        {25224, K7T_TR_NOOP("Core", "USA")},
        {25225, K7T_TR_NOOP("Core", "WX")},
        {25226, K7T_TR_NOOP("Core", "CANADA")},
        {25227, K7T_TR_NOOP("Core", "CH")},
        {25228, K7T_TR_NOOP("Core", "Useable CH Group")},
        {26202, K7T_TR_NOOP("Core", "PowerSave OFF Timer (0.00 - 2.55 sec)")},
        {26203, K7T_TR_NOOP("Core", "PowerSave ON Timer1 (0.00 - 2.55 sec)")},
        {26204, K7T_TR_NOOP("Core", "PowerSave ON Timer2 (0.00 - 2.55 sec)")},
        {26205, K7T_TR_NOOP("Core", "Scan Speed (30 - 200 msec)")},
        {26206, K7T_TR_NOOP("Core", "Auto Scan/Watch Scan Timer (1 - 125 sec)")},
        {26207, K7T_TR_NOOP("Core", "TOT Timer (0 - 600 sec)")},
        {26208, K7T_TR_NOOP("Core", "R-Mute Delay (0 - 255 msec)")},
        {26209, K7T_TR_NOOP("Core", "USA Initial")},
        {26210, K7T_TR_NOOP("Core", "T/A mode")},
        {26211, K7T_TR_NOOP("Core", "PLL")},
        {26212, K7T_TR_NOOP("Core", "TX1 ch1")},
        {26213, K7T_TR_NOOP("Core", "TX1 Lock Sense")},
        {26214, K7T_TR_NOOP("Core", "TX1 Auto CP control")},
        {26215, K7T_TR_NOOP("Core", "TX2 ch1")},
        {26216, K7T_TR_NOOP("Core", "TX2 Lock Sense")},
        {26217, K7T_TR_NOOP("Core", "TX2 Auto CP control")},
        {26218, K7T_TR_NOOP("Core", "RX ch1")},
        {26219, K7T_TR_NOOP("Core", "RX Lock Sense")},
        {26220, K7T_TR_NOOP("Core", "RX Auto CP control")},

        {IDS_EDITCH_INHIBIT, K7T_TR_NOOP("Core", "CH &Inhibit")},
        {IDS_EDITCH_TAG, K7T_TR_NOOP("Core", "&TAG")},
        {IDS_EDITCH_TX_INHIBIT, K7T_TR_NOOP("Core", "T&X Inhibit")},
        {IDS_EDITCH_POC, K7T_TR_NOOP("Core", "P&OC")},
        {IDS_EDITCH_DUPLEX, K7T_TR_NOOP("Core", "&Duplex")},
        {IDS_EDITCH_PRIO, K7T_TR_NOOP("Core", "&Prio")},
        {IDS_EDITCH_CALL, K7T_TR_NOOP("Core", "&Call")},
        {IDS_EDITCH_COMMENT, K7T_TR_NOOP("Core", "C&H Comment")},
        {IDS_EDITCH_ATTRIBUTES, K7T_TR_NOOP("Core", "Attributes")},
        {IDS_EDITFREECH_RX, K7T_TR_NOOP("Core", "&RX Frequency")},
        {IDS_EDITFREECH_TX, K7T_TR_NOOP("Core", "&Tx Frequency")},
        {IDS_EDITFREECH_NAME, K7T_TR_NOOP("Core", "Channel &Name")},
        {IDS_EDITWXCH_APPEAR, K7T_TR_NOOP("Core", "&Appear")},
        {IDS_EDITWXCH_COMMENT, K7T_TR_NOOP("Core", "&Comment")},

        // Command prompts: "status-bar prompt\ntool tip", under the command's id.
        {IDS_CMD_EDIT_MEMORY, K7T_TR_NOOP("Core", "Edit Memory\nEdit Memory")},
        {IDS_CMD_CLONE_READ, K7T_TR_NOOP("Core", "Read From Transceiver\nClone read")},
        {IDS_CMD_CLONE_WRITE, K7T_TR_NOOP("Core", "Write to Transceiver\nClone write")},
        {IDS_CMD_CLONE_INFORMATION, K7T_TR_NOOP("Core", "Read Information\nClone info.")},
        {IDS_CMD_COMMON_SETTING, K7T_TR_NOOP("Core", "Common Setting\nCommon")},
        {IDS_CMD_COM1, K7T_TR_NOOP("Core", "Use COM1\nCOM1")},
        {IDS_CMD_COM2, K7T_TR_NOOP("Core", "Use COM2\nCOM2")},
        {IDS_CMD_COM3, K7T_TR_NOOP("Core", "Use COM3\nCOM3")},
        {IDS_CMD_COM4, K7T_TR_NOOP("Core", "Use COM4\nCOM4")},
        {IDS_CMD_PORT_SETTINGS, K7T_TR_NOOP("Core", "Choose the serial device of each COM port\nPort Settings")},
        {IDS_CMD_MODEL_USA, K7T_TR_NOOP("Core", "Change the model to USA\nUSA")},
        {IDS_CMD_MODEL_UK, K7T_TR_NOOP("Core", "Change the model to UK\nUK")},
        {IDS_CMD_MODEL_FRANCE, K7T_TR_NOOP("Core", "Change the model to FRANCE\nFRANCE")},
        {IDS_CMD_MODEL_HOLLAND, K7T_TR_NOOP("Core", "Change the model to HOLLAND\nHOLLAND")},
        {IDS_CMD_FILE_NEW, K7T_TR_NOOP("Core", "Create a new document\nNew")},
        {IDS_CMD_FILE_OPEN, K7T_TR_NOOP("Core", "Open an existing document\nOpen")},
        {IDS_CMD_FILE_SAVE, K7T_TR_NOOP("Core", "Save the active document\nSave")},
        {IDS_CMD_FILE_SAVE_AS, K7T_TR_NOOP("Core", "Save the active document with a new name\nSave As")},
        {IDS_CMD_FILE_PRINT, K7T_TR_NOOP("Core", "Print the channel plan\nPrint")},
        {IDS_CMD_FILE_PRINT_PREVIEW, K7T_TR_NOOP("Core", "Show the channel plan as it will be printed\nPrint Preview")},
        {IDS_CMD_FILE_COMPARE, K7T_TR_NOOP("Core", "Show how the data differs from a file\nCompare")},
        {IDS_CMD_FILE_BACKUPS,
         K7T_TR_NOOP("Core", "List the backups kept around reads and writes; open or compare one\nBackups")},
        {IDS_CMD_CLONE_VERIFY_AFTER_WRITE,
         K7T_TR_NOOP("Core",
                     "Read the memory back after every write and compare it with what was sent\nVerify after Writing")},
        {IDS_CMD_CLONE_WRITE_SEVERAL,
         K7T_TR_NOOP("Core", "Write the data to the radios on several serial ports at once\nWrite to Several Radios")},
        {IDS_CMD_HELP_SAVE_TRACE,
         K7T_TR_NOOP(
             "Core",
             "Save the record of every frame of the last clone command, for a support request\nSave Protocol Trace")},
        {IDS_CMD_FILE_EXPORT_PDF, K7T_TR_NOOP("Core", "Save the channel plan as a PDF file\nExport as PDF")},
        {IDS_CMD_FILE_EXPORT_CSV, K7T_TR_NOOP("Core", "Save the list shown as a CSV file\nExport List as CSV")},
        {IDS_CMD_FILE_IMPORT_CSV,
         K7T_TR_NOOP("Core", "Show what a CSV file changes in the list shown, then apply it\nImport List from CSV")},
        {IDS_CMD_FILE_MRU1, K7T_TR_NOOP("Core", "Open this document")},
        {IDS_CMD_FILE_MRU2, K7T_TR_NOOP("Core", "Open this document")},
        {IDS_CMD_FILE_MRU3, K7T_TR_NOOP("Core", "Open this document")},
        {IDS_CMD_FILE_MRU4, K7T_TR_NOOP("Core", "Open this document")},
        {IDS_CMD_EDIT_UNDO, K7T_TR_NOOP("Core", "Undo the last edit\nUndo")},
        {IDS_CMD_EDIT_REDO, K7T_TR_NOOP("Core", "Redo the edit that was undone\nRedo")},
        {IDS_CMD_EDIT_COPY, K7T_TR_NOOP("Core", "Copy the selected rows, for a spreadsheet or another list\nCopy")},
        {IDS_CMD_EDIT_PASTE,
         K7T_TR_NOOP("Core", "Put rows from the clipboard onto the selected rows, after showing what changes\nPaste")},
        {IDS_CMD_APP_ABOUT, K7T_TR_NOOP("Core", "Display program information, version number and copyright\nAbout")},
        {IDS_CMD_APP_EXIT, K7T_TR_NOOP("Core", "Quit the application; prompts to save documents\nExit")},
        {IDS_CMD_HELP_CONTENTS, K7T_TR_NOOP("Core", "List Help topics\nHelp Topics")},
        {IDS_CMD_NEXT_PANE, K7T_TR_NOOP("Core", "Switch to the next window pane\nNext Pane")},
        {IDS_CMD_PREV_PANE, K7T_TR_NOOP("Core", "Switch back to the previous window pane\nPrevious Pane")},
        {IDS_CMD_VIEW_TOOLBAR, K7T_TR_NOOP("Core", "Show or hide the toolbar\nToggle ToolBar")},
        {IDS_CMD_VIEW_STATUS_BAR, K7T_TR_NOOP("Core", "Show or hide the status bar\nToggle StatusBar")},
        {IDS_CMD_CH_INHIBIT, K7T_TR_NOOP("Core", "Inhibit or release the channel\nInhibit")},
        {IDS_CMD_CH_PRIORITY, K7T_TR_NOOP("Core", "Make the channel the priority channel\nPriority channel")},
        {IDS_CMD_CH_CALL, K7T_TR_NOOP("Core", "Make the channel the call channel\nCall channel")},
        {IDS_CMD_CH_SCAN_TAG, K7T_TR_NOOP("Core", "Tag or untag the channel for scanning\nScan tag")},
        {IDS_CMD_CH_TX_INHIBIT, K7T_TR_NOOP("Core", "Inhibit or allow transmitting on the channel\nTX inhibit")},
        {IDS_CMD_CH_POC, K7T_TR_NOOP("Core", "Switch POC on or off\nPOC")},
        {IDS_CMD_CH_DUPLEX, K7T_TR_NOOP("Core", "Switch duplex on or off\nDuplex")},
        {IDS_CMD_WX_APPEAR, K7T_TR_NOOP("Core", "Show or hide the weather channel\nAppear")},
    };
    // The same constant object on every call. Nothing changes it after construction, so a
    // reference taken from it reads the same characters for the whole run.
    return table;
}
}  // namespace

// Gives the stored English text of `id`, untranslated; TrCore looks a text up by exactly these
// characters. A command prompt comes back whole, with the status-bar prompt and the tool tip
// joined by a newline, for the caller to split. The MRU entries have only the prompt part.
const std::string& LoadString(int id)
{
    // Static, so that the reference returned for a missing id does not dangle. No stored text is
    // empty, so an empty result always means the id has no entry, as with a frame that has no
    // title.
    static const std::string empty;
    // A logarithmic search of the ordered map. Table() returns the same map both times, so
    // comparing the iterator with that map's end is valid.
    auto it = Table().find(id);
    // The map's own string is returned by reference and not copied, so the call costs nothing
    // beyond the search.
    return it == Table().end() ? empty : it->second;
}

}  // namespace k7t
