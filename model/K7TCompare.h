#pragma once

#include <string>
#include <vector>

#include "platform/Translatable.h"

class CCloneManager;
class CNode;

namespace k7t {

// Two sets of transceiver data compared in the terms their users know: the lists'
// rows and columns, the settings by node path, and last the image bytes that no node
// shows. The desktop program and the command line show the same differences.

struct Difference {
    std::string place;  // "USA 16A", "F3", "WX2", "INT/USA/CAN 16", "COMMON.NORMAL.Beep", "0x0F00"
    std::string item;   // the column or attribute, what bytes are (kHeldByNoNode ...); "" for settings
    std::string before;
    std::string after;
};

// What CompareBytes says of a run of bytes in place of a column: English here, as the
// command line and the trace show it; the desktop shows it translated.
inline constexpr const char* kHeldByNoNode = K7T_TR_NOOP("Core", "held by no channel or setting");
inline constexpr const char* kStoredOtherwise =
    K7T_TR_NOOP("Core", "stored otherwise than its channel or setting shows");
inline constexpr const char* kNotWritten = K7T_TR_NOOP("Core", "not written to the transceiver");

// "USA 16A  TAG: TAG -> (none)", "COMMON.NORMAL.Beep: ON -> OFF",
// "0x0010  held by no channel or setting: 02 -> 03".
std::string FormatDifference(const Difference& difference);

// The memory channel lists INT, USA, CAN (flags, priority and call), the comments that
// the three share (once, not per list), the free and the weather channels; then what
// an inhibited channel hides behind "---", by attribute name.
std::vector<Difference> CompareLists(const CNode* a, const CNode* b);
// Every stored setting whose text differs, by node path.
std::vector<Difference> CompareSettings(const CNode* a, const CNode* b);
// Image bytes that differ where no node shows it: bytes that no node covers (the
// write reloads them from the factory data), covered bytes stored differently for the
// same node values (as a transceiver may hold them), and bytes that a write of `a`
// does not send (beyond the user area, unless in maker-reserve mode). Runs of
// neighbouring bytes of one kind within one 16-byte line come as one difference.
std::vector<Difference> CompareBytes(const CCloneManager& a, const CCloneManager& b);

}  // namespace k7t
