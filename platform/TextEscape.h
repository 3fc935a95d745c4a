#pragma once

#include <string>
#include <string_view>

namespace k7t {

// Text that came from a transceiver or a file, made safe to show. A comment of the radio
// may hold any byte: a line break that forges a line of output, ESC or a C1 control that
// drives the terminal. Escaped bytes read "\xNN" and a backslash "\\", so that what is
// shown tells every original byte.

// One line for a window: printable characters (ASCII and valid UTF-8) as they are;
// control bytes (line breaks, tabs, ESC, DEL, C1), the line and paragraph separators,
// the bidirectional overrides and bytes that are not UTF-8 escaped.
std::string OneLineText(std::string_view text);

// For a terminal, over text that is one line already (OneLineText's) or lines of our
// own: every byte of 0x80 and above and every control byte but the line break escaped.
// A backslash stays, as OneLineText has doubled it where it matters.
std::string AsciiText(std::string_view text);

// A field of the command-line tool's output: every byte outside printable ASCII escaped,
// tabs and line breaks too, so that it keeps to its column and line.
std::string EscapedBytes(std::string_view text);

}  // namespace k7t
