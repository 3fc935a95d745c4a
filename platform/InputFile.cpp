#include "platform/InputFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Translatable.h"

namespace k7t {

namespace {

// Length of the UTF-8 sequence at the start of `s`; 0 for a byte that begins none.
std::size_t Utf8Length(std::string_view s)
{
    const auto b0 = static_cast<unsigned char>(s[0]);
    std::size_t n = b0 < 0x80 ? 1 : (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || n > s.size() || (n == 2 && b0 < 0xC2))
        return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 0;
    return n;
}

InputRead ReadFd(int fd, std::size_t limit, std::string& text, std::string& reason)
{
    char buffer[65536];
    while (text.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit + 1 - text.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            reason = std::strerror(errno);
            return InputRead::CannotRead;
        }
        if (n == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    if (text.size() > limit) {
        text.clear();
        text.shrink_to_fit();
        reason = TooLargeText(limit);
        return InputRead::TooLarge;
    }
    return InputRead::Ok;
}

}  // namespace

std::string TooLargeText(std::size_t limit)
{
    return limit >= 1024 ? Translated(K7T_TR_NOOP("Core", "larger than %1 kB"), {std::to_string(limit / 1024)})
                         : Translated(K7T_TR_NOOP("Core", "larger than %1 bytes"), {std::to_string(limit)});
}

InputRead ReadInputFile(const std::string& path, std::size_t limit, std::string& text, std::string& reason,
                        bool dashIsStdin, bool pipesWait)
{
    text.clear();
    reason.clear();
    if (dashIsStdin && path == "-") {
        struct stat st {};
        if (::fstat(STDIN_FILENO, &st) == 0 && S_ISDIR(st.st_mode)) {
            reason = std::strerror(EISDIR);
            return InputRead::CannotRead;
        }
        return ReadFd(STDIN_FILENO, limit, text, reason);
    }
    // Non-blocking, so that a FIFO without a writer reads as empty instead of hanging.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        reason = std::strerror(errno);
        return InputRead::CannotRead;
    }
    struct stat st {};
    InputRead result = InputRead::Ok;
    if (pipesWait && ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) {
        // Read as standard input is: wait for the writer (a command that has not started
        // yet), then read to its end. The descriptor stays open meanwhile, so that a
        // writer that comes and goes at once leaves its lines (and its hang-up) to us.
        pollfd ready{fd, POLLIN, 0};
        while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
        }
    }
    if (::fstat(fd, &st) != 0) {
        reason = std::strerror(errno);
        result = InputRead::CannotRead;
    } else if (S_ISDIR(st.st_mode)) {
        reason = std::strerror(EISDIR);
        result = InputRead::CannotRead;
    } else if (S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) > limit) {
        reason = TooLargeText(limit);
        result = InputRead::TooLarge;
    }
    if (result == InputRead::Ok) {
        // A pipe's writer may come a little later; from here on reads wait for it.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        result = ReadFd(fd, limit, text, reason);
    }
    ::close(fd);
    return result;
}

std::string ShownInput(std::string_view text, std::size_t maxChars)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    std::size_t chars = 0;
    while (!text.empty()) {
        if (chars == maxChars)
            return shown + "…";
        const auto byte = static_cast<unsigned char>(text[0]);
        const std::size_t n = Utf8Length(text);
        if (byte == '\t') {
            shown += "\\t";
        } else if (byte == '\r') {
            shown += "\\r";
        } else if (byte == '\n') {
            shown += "\\n";
        } else if (n == 0 || byte < 0x20 || byte == 0x7F) {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        } else if (n == 2 && byte == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
            // C1 controls: a terminal obeys them as it does ESC.
            shown += "\\u00";
            shown += kHex[static_cast<unsigned char>(text[1]) >> 4];
            shown += kHex[static_cast<unsigned char>(text[1]) & 0xF];
        } else {
            shown.append(text.substr(0, n));
        }
        text.remove_prefix(n == 0 ? 1 : n);
        ++chars;
    }
    return shown;
}

}  // namespace k7t
