#pragma once

#include <string>
#include <vector>

#include "model/K7TListRows.h"
#include "platform/Csv.h"

class CNode;

namespace k7t {

// The MIME type under which the rows go as CSV, beside the tab-separated text.
inline constexpr char kCsvMimeType[] = "text/csv";

// Edit > Copy: `rows` of `list` on the clipboard as tab-separated text (the titles as
// the list shows them) and as CSV (the columns of the command line's dump).
void CopyListRows(const CNode* root, ListId list, const std::vector<int>& rows);

// The table on the clipboard for Edit > Paste: its CSV when it offers one, else its
// text read as tab-separated. False, with the reason, when it holds nothing readable.
bool ClipboardTable(std::vector<TableRecord>& records, CsvError& error);

}  // namespace k7t
