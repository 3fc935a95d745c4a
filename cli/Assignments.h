#pragma once

namespace k7t::cli {

struct Command;

// The commands that read and change node values: get, set (with its assignments from
// the command line and from --from lists) and paths.
Command GetCommand();
Command SetCommand();
Command PathsCommand();

}  // namespace k7t::cli
