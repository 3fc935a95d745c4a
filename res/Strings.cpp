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
