#pragma once

namespace k7t::cli {

struct Command;

// The commands on clone data files: new, check, dump, import, diff and print.
Command NewCommand();
Command CheckCommand();
Command DumpCommand();
Command ImportCommand();
Command DiffCommand();
Command PrintCommand();

}  // namespace k7t::cli
