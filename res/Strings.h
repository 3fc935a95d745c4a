#pragma once

#include <string>

#include "platform/Translatable.h"

namespace k7t {

// The string table, addressed by the numbers the radio's messages have always had.
enum StringId : int {
    IDS_ILLEGAL_ATIS_ID_CODE = 2100,
    IDS_MAKER_RESERVE_CAUTION = 5010,
    IDS_CLONING_COMPLETED = 5026,
    IDS_ERR_CANNOT_READ = 5027,
    IDS_ERR_CANNOT_WRITE = 5028,
    IDS_ERR_ILLEGAL_INFORMATION = 5029,
    IDS_CANNOT_BE_PROGRAMMED = 5030,
    IDS_TERMINATED_CLONING = 5031,
    IDS_ERR_CANNOT_ACCESS_PORT = 5032,
    IDS_CLONE_WRITE_SUCCEEDED = 5034,
    IDS_CHECK_PORT_CABLE_POWER = 5035,
    IDS_NOW_READING = 5040,
    IDS_NOW_WRITING = 5041,
    IDS_READ_FROM_TRANSCEIVER = 5054,
    IDS_DATA_HAS_BEEN_EDITED = 5055,
    IDS_WRITE_TO_TRANSCEIVER = 5056,
    IDS_CHECK_PORT_CABLE_SOFTWARE = 5061,
    IDS_CLONING_CAPTION = 20002,
    IDS_SETTING_CAPTION = 23000,
    // The edit dialogs of the channel lists
    IDS_EDITCH_INHIBIT = 28201,
    IDS_EDITCH_TAG = 28202,
    IDS_EDITCH_TX_INHIBIT = 28203,
    IDS_EDITCH_POC = 28204,
    IDS_EDITCH_DUPLEX = 28205,
    IDS_EDITCH_PRIO = 28206,
    IDS_EDITCH_CALL = 28207,
    IDS_EDITCH_COMMENT = 28210,
    IDS_EDITCH_ATTRIBUTES = 28211,
    IDS_EDITFREECH_RX = 29101,
    IDS_EDITFREECH_TX = 29102,
    IDS_EDITFREECH_NAME = 29103,
    IDS_EDITWXCH_APPEAR = 30101,
    IDS_EDITWXCH_COMMENT = 30102,
    IDS_APP_NAME = 57344,
};

// The commands' status-bar prompts and tool tips ("prompt\ntip"), under each command's
// number (see document/CommandIds.h); the command table names them.
enum CommandPromptId : int {
    IDS_CMD_EDIT_MEMORY = 32771,
    IDS_CMD_CLONE_READ = 32774,
    IDS_CMD_CLONE_WRITE = 32775,
    IDS_CMD_CLONE_INFORMATION = 32776,
    IDS_CMD_COMMON_SETTING = 32779,
    IDS_CMD_COM1 = 32790,
    IDS_CMD_COM2 = 32791,
    IDS_CMD_COM3 = 32792,
    IDS_CMD_COM4 = 32793,
    IDS_CMD_PORT_SETTINGS = 33003,
    IDS_CMD_MODEL_USA = 32800,
    IDS_CMD_MODEL_UK = 32801,
    IDS_CMD_MODEL_FRANCE = 32802,
    IDS_CMD_MODEL_HOLLAND = 32803,
    IDS_CMD_FILE_NEW = 57600,
    IDS_CMD_FILE_OPEN = 57601,
    IDS_CMD_FILE_SAVE = 57603,
    IDS_CMD_FILE_SAVE_AS = 57604,
    IDS_CMD_FILE_PRINT = 57607,
    IDS_CMD_FILE_PRINT_PREVIEW = 57609,
    IDS_CMD_FILE_COMPARE = 33004,
    IDS_CMD_FILE_BACKUPS = 33005,
    IDS_CMD_CLONE_VERIFY_AFTER_WRITE = 33006,
    IDS_CMD_CLONE_WRITE_SEVERAL = 33020,
    IDS_CMD_HELP_SAVE_TRACE = 33007,
    IDS_CMD_FILE_EXPORT_PDF = 33002,
    IDS_CMD_FILE_EXPORT_CSV = 33010,
    IDS_CMD_FILE_IMPORT_CSV = 33011,
    IDS_CMD_FILE_MRU1 = 57616,
    IDS_CMD_FILE_MRU2 = 57617,
    IDS_CMD_FILE_MRU3 = 57618,
    IDS_CMD_FILE_MRU4 = 57619,
    IDS_CMD_EDIT_UNDO = 57643,
    IDS_CMD_EDIT_REDO = 33001,
    IDS_CMD_EDIT_COPY = 57634,
    IDS_CMD_EDIT_PASTE = 57637,
    IDS_CMD_APP_ABOUT = 57664,
    IDS_CMD_APP_EXIT = 57665,
    IDS_CMD_HELP_CONTENTS = 57667,
    IDS_CMD_NEXT_PANE = 57680,
    IDS_CMD_PREV_PANE = 57681,
    IDS_CMD_VIEW_TOOLBAR = 59392,
    IDS_CMD_VIEW_STATUS_BAR = 59393,
    IDS_CMD_CH_INHIBIT = 500,
    IDS_CMD_CH_PRIORITY = 501,
    IDS_CMD_CH_CALL = 502,
    IDS_CMD_CH_SCAN_TAG = 503,
    IDS_CMD_CH_TX_INHIBIT = 504,
    IDS_CMD_CH_POC = 505,
    IDS_CMD_CH_DUPLEX = 506,
    IDS_CMD_WX_APPEAR = 507,
};

// The text of a string-table entry; "" for an unknown id.
const std::string& LoadString(int id);

// Texts that the framework or the model manager show without a string-table number.
inline constexpr const char* kChangeModelQuestion =
    K7T_TR_NOOP("Core", "Change model \n\nAll data will be lost.\n\n      OK? \n");
inline constexpr const char* kUnexpectedFileFormat = K7T_TR_NOOP("Core", "Unexpected file format.");
inline constexpr const char* kSaveChangesQuestion = K7T_TR_NOOP("Core", "Save changes to %1?");
inline constexpr const char* kUntitled = K7T_TR_NOOP("Core", "Untitled");
// The file dialogs' filter for clone data files.
inline constexpr const char* kDataFileFilter = K7T_TR_NOOP("Core", "Data Files (*.ZCF *.zcf)");

// The backups around clone exchanges; %1 is the file or directory and the reason.
inline constexpr const char* kReadBackupFailed =
    K7T_TR_NOOP("Core",
                "The data read from the transceiver could not be kept as a backup:\n%1\n\n"
                "The data is loaded; save it to a file before anything else.");
inline constexpr const char* kWriteBackupFailed =
    K7T_TR_NOOP("Core", "No backup could be kept, so nothing was sent:\n%1");
inline constexpr const char* kWriteBackupFailedStatus = K7T_TR_NOOP("Core", " Err: No backup could be kept.");
inline constexpr const char* kReadBeforeWriteFailed =
    K7T_TR_NOOP("Core", "The transceiver's memory could not be read and kept before the write, so nothing was sent.");

// A write to a transceiver of another destination than the data: %1 the transceiver's
// destination, %2 the data's.
inline constexpr const char* kOtherDestinationQuestion =
    K7T_TR_NOOP("Core",
                " The transceiver reports the destination %1, the file is %2 data: the transceiver becomes "
                "%2.\n\n Write to it all the same?");
inline constexpr const char* kOtherDestinationRefused =
    K7T_TR_NOOP("Core", "The transceiver reports the destination %1, the file is %2 data: not written.");

// Reading the transceiver's memory back after a write. %1: the places that differ, %2:
// the backup of what the transceiver holds; %1 of kNotVerified: why.
inline constexpr const char* kVerified = K7T_TR_NOOP("Core", "Verified: the transceiver holds what was written.");
inline constexpr const char* kVerifyDiffersStatus =
    K7T_TR_NOOP("Core", " Err: The transceiver holds other data than was written.");
inline constexpr const char* kVerifyDiffers =
    K7T_TR_NOOP("Core",
                " The write did not take: the transceiver holds other data than was written.\n\n"
                " Where it differs (written -> read back):\n%1\n\n"
                " What the transceiver holds was kept as a backup:\n %2");
// The same when that backup alone failed: %2 says why.
inline constexpr const char* kVerifyDiffersNotKept =
    K7T_TR_NOOP("Core",
                " The write did not take: the transceiver holds other data than was written.\n\n"
                " Where it differs (written -> read back):\n%1\n\n"
                " What the transceiver holds could not be kept as a backup:\n %2");
inline constexpr const char* kNotVerifiedStatus = K7T_TR_NOOP("Core", " Cloning completed. Not verified.");
inline constexpr const char* kNotVerified =
    K7T_TR_NOOP("Core",
                "The write itself succeeded, but it could not be verified: the transceiver's memory could not be "
                "read back.%1");
inline constexpr const char* kVerifyCancelled =
    K7T_TR_NOOP("Core", "The write itself succeeded; it was not verified (the read-back was cancelled).");

}  // namespace k7t
