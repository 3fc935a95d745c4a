#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/K7TListRows.h"

class CNode;

namespace k7t::cli {

class CliDocument;

// The channel lists and settings as tables: printed, exported whole, imported back and
// compared. The rules live in the core (model/K7TListImport.h, model/K7TCompare.h);
// the workflows both front ends follow are in document/ImportPlan.h and
// document/CompareWorkflow.h; these present them on the terminal.

// One list as dump prints it: tab-separated, or RFC 4180 CSV; only the rows `only`
// (in that order) when it names any.
std::string FormatList(const CNode* root, ListId list, bool csv, const std::vector<int>& only = {});

// Every list and every setting in one document that ImportTables takes back, as the
// whole-document CSV (AllTablesCsv, model/K7TListTables.h) takes them in JSON: an
// object of the same tables, each list an array of row objects by column title,
// "Settings" an object of path and text.
std::string FormatAllJson(const CNode* root);

struct ImportRequest {
    std::string tables;          // the CSV (or, for all, CSV or JSON) file
    std::optional<ListId> list;  // one list; nullopt: the whole document
    std::string output;          // where the result goes
    bool acceptCorrections = false;
    bool makerReserve = false;  // the access code was given: maker adjustments may change
    std::string filled;         // said once the output is saved: what factory data filled in
};

// Takes the tables into the open document and saves it to `output`, changing only the
// image bits that the changed cells change. Every refused or corrected cell is listed
// on standard error. Exit status: 0 saved (or nothing to change), 65 refused (nothing
// written: a refused or, without acceptCorrections, a corrected cell; a file of
// another list), 73 the output cannot be written.
int ImportTables(CliDocument& document, const std::string& documentPath, const ImportRequest& request);

// The differences of two open documents on standard output; with `bytes` also the
// image bytes that no node shows. 0 equal, 1 different.
int DiffDocuments(CliDocument& a, CliDocument& b, bool bytes);

}  // namespace k7t::cli
