#pragma once

class CCloneRsIoManager;

namespace k7t {

class QtUiServices;

// Help > Save Protocol Trace…: the last clone command's record of the cable, into a file
// the user picks (written whole, readable by the user only). False when there is no
// trace, the dialog was cancelled or the file could not be written (said in a box).
bool SaveProtocolTrace(QtUiServices& ui, const CCloneRsIoManager& commands);
// Whether there is a trace to save.
bool HasProtocolTrace(const CCloneRsIoManager& commands);

}  // namespace k7t
