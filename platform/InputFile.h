#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace k7t {

// What the tools read from files that people hand them (assignment lists, tables, clone
// data files), read so that a wrong file (a device, a huge binary, a pipe without a
// writer) ends in a message instead of exhausting memory or hanging.

enum class InputRead { Ok, CannotRead, TooLarge };

// Reads `path` ("-" standard input when `dashIsStdin`) into `text`, holding at most
// `limit` + 1 bytes. A FIFO that no program writes to reads as empty rather than waiting
// for ever, unless `pipesWait`: then it is read as standard input is, waiting for its
// writer. On CannotRead `reason` is the system's reason ("Is a directory"); on TooLarge
// it says the size limit ("larger than 1024 kB").
InputRead ReadInputFile(const std::string& path, std::size_t limit, std::string& text, std::string& reason,
                        bool dashIsStdin = false, bool pipesWait = false);

// "larger than 1024 kB" and the like.
std::string TooLargeText(std::size_t limit);

// Input as it may be shown in a message: control bytes and bytes that are not UTF-8
// escaped ("\x1b", "\t"), and after `maxChars` characters cut with "…", so that a
// binary file or an endless value neither floods nor drives the terminal.
std::string ShownInput(std::string_view text, std::size_t maxChars = 60);

}  // namespace k7t
