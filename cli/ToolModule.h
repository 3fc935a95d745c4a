#pragma once

#include <string>

namespace k7t::cli {

// The tool's optional parts that need more of Qt than QtCore (print: QtGui; the port
// descriptions: Qt Serial Port) live in shared objects that only their command loads,
// so that every other command starts with QtCore alone. A module is looked for beside
// the tool (the build tree), then in the module folder (lib/<triplet>/pr-k7t) of the
// installation the tool runs from.
//
// The address of `symbol` in the module file `fileName`, loaded once and kept loaded
// (QtGui does not take well to being unloaded from a running process). Null with
// `error` set, naming the module as "the <what> module", when it is missing, cannot be
// loaded or is not this version's.
void* LoadModuleSymbol(const char* fileName, const char* what, const char* symbol, std::string& error);

}  // namespace k7t::cli
