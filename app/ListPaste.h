#pragma once

#include <vector>

namespace k7t {

class FrameHost;

// Edit > Paste into list `list` (0 INT ... 4 WX) onto its selected `rows` (list order):
// the rows on the clipboard go onto those rows as the CSV import takes a table, with its
// checks, its report and its Apply. True when something was stored; the caller's command
// makes it one step of Edit > Undo.
bool PasteFromClipboard(FrameHost& frame, int list, const std::vector<int>& rows);

}  // namespace k7t
