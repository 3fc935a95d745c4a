#pragma once

#include <string>

namespace k7t {

// The programs' optional parts that need more of Qt than they start with (the tool's
// print and port list, the desktop's sound and printing) live in shared objects loaded
// when first used, so that a start does not load and relocate their libraries. A module
// is looked for beside the program (the build tree), then in `moduleDir`, the module
// folder (lib/<triplet>/pr-k7t) relative to the program, so that an installation can move.
//
// The address of `symbol` in the module file `fileName`, loaded once and kept loaded
// (Qt does not take well to being unloaded from a running process). Null with `error`
// set, naming the module as "the <what> module", when it is missing, cannot be loaded
// or is not this version's. `what` is a marked text: the desktop shows it translated.
void* LoadModuleSymbol(const char* fileName, const char* moduleDir, const char* what, const char* symbol,
                       std::string& error);

}  // namespace k7t
