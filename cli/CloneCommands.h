#pragma once

namespace k7t::cli {

struct Command;

// The commands that talk to transceivers on serial ports (info, read, write), and the
// two that list what they use and leave: the ports and the backups.
Command PortsCommand();
Command InfoCommand();
Command ReadCommand();
Command WriteCommand();
Command BackupsCommand();

}  // namespace k7t::cli
