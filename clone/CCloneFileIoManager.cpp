#include "clone/CCloneFileIoManager.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <istream>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

#include "model/CCloneManager.h"
#include "model/CModelManager.h"
#include "clone/HexCodec.h"
#include "platform/AtomicFile.h"
#include "platform/Translatable.h"

namespace {

using fr = k7t::FileResult;
using k7t::AppendHex;

constexpr const char* kCannotOpen = K7T_TR_NOOP("Core", "Cannot open \"%1\": %2");

// The file takes digits of either case.
constexpr auto kLetters = k7t::HexLetters::AnyCase;

// For a pipe opened without blocking: 1 when a writer is there (`early` then holds what
// had already come), 0 when the writer came and went, -1 when none ever came. A writer
// that blocks in its own open counts as there.
int PipeHasWriter(int fd, std::string& early)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP)) != 0)
        return (p.revents & POLLIN) != 0 ? 1 : 0;
    // Nothing yet: an empty pipe answers EAGAIN while a writer holds it, end of file when
    // none does.
    char byte = 0;
    ssize_t got = 0;
    do {
        got = ::read(fd, &byte, 1);
    } while (got < 0 && errno == EINTR);
    if (got > 0) {
        early.assign(1, byte);
        return 1;
    }
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? 1 : -1;
}

// The model manager's record; null without one.
const CCloneInfo* ProgramInfo(CCloneManager* owner)
{
    CModelManager* model = owner ? owner->GetModelManager() : nullptr;
    return model ? model->GetInfo() : nullptr;
}

}  // namespace

// Cuts a byte stream into lines (ending at CR LF or a lone LF) and hands each to the
// reader's rules. A line longer than any valid one is kept only in part: its length
// alone decides its fate, so a file of one endless line costs no memory.
class CCloneFileIoManager::LineReader {
public:
    explicit LineReader(CCloneFileIoManager& owner) : m_owner(owner) { m_line.reserve(kKeep); }

    // False once the result is settled by an error; later input does not matter.
    bool Feed(const char* data, std::size_t size)
    {
        while (size > 0 && !m_failed) {
            const auto* nl = static_cast<const char*>(std::memchr(data, '\n', size));
            const std::size_t take = nl ? static_cast<std::size_t>(nl - data) : size;
            Append(data, take);
            if (!nl || m_failed)
                break;
            EndLine(true);
            data += take + 1;
            size -= take + 1;
        }
        return !m_failed;
    }

    k7t::FileResult Finish()
    {
        if (!m_failed && m_length > 0)
            EndLine(false);  // a last line without a line end is still a line
        if (!m_failed && !m_headerSeen)
            return fr::FormatError;  // no header at all
        return m_result;
    }

private:
    // One character more than the longest valid line, so "too long" survives the cut.
    static constexpr std::size_t kKeep = kMaxDataLine + 2;

    void Append(const char* data, std::size_t size)
    {
        if (size == 0)
            return;
        m_length += size;
        m_last = data[size - 1];
        const std::size_t room = kKeep - m_line.size();
        m_line.append(data, std::min(size, room));
        // Past this length only a comment can still be a good line; anything else is
        // refused now, so that an endless line (a device, a huge binary) ends the read.
        if (m_length > kKeep && !(m_headerSeen && m_line.front() == '#')) {
            m_result = fr::FormatError;
            m_failed = true;
        }
    }

    void EndLine(bool hadLineFeed)
    {
        std::size_t length = m_length;
        if (hadLineFeed && length > 0 && m_last == '\r')
            --length;
        Line(std::string_view(m_line).substr(0, std::min(length, m_line.size())));
        m_line.clear();
        m_length = 0;
        m_last = 0;
    }

    void Line(std::string_view line)
    {
        k7t::FileResult result = fr::Ok;
        if (!m_headerSeen) {
            m_headerSeen = true;
            result = m_owner.CheckHeader(line);
        } else if (line.empty()) {
            result = fr::FormatError;
        } else if (line.front() == '#') {
            return;  // comments, the clone comment line among them
        } else {
            result = m_owner.ParseDataLine(line);
        }
        if (result != fr::Ok) {
            m_result = result;
            m_failed = true;
        }
    }

    CCloneFileIoManager& m_owner;
    std::string m_line;
    std::size_t m_length = 0;
    char m_last = 0;
    bool m_headerSeen = false;
    bool m_failed = false;
    k7t::FileResult m_result = fr::Ok;
};

namespace k7t {

std::string_view ResultWord(FileResult result)
{
    switch (result) {
    case FileResult::Ok:
        return "OK";
    case FileResult::CannotOpenFile:
        return "CANNOT_OPEN_FILE";
    case FileResult::FormatError:
        return "FORMAT_ERROR";
    case FileResult::MismatchModel:
        return "MISMATCH_MODEL";
    case FileResult::MismatchRevision:
        return "MISMATCH_REVISION";
    case FileResult::DataOverflow:
        return "DATA_OVERFLOW";
    case FileResult::NotEnoughData:
        return "NOT_ENOUGH_DATA";
    }
    return "FORMAT_ERROR";
}

std::ostream& operator<<(std::ostream& out, FileResult result)
{
    return out << ResultWord(result);
}

}  // namespace k7t

CCloneFileIoManager::CCloneFileIoManager() = default;

CCloneFileIoManager::~CCloneFileIoManager() = default;

int CCloneFileIoManager::GetModelCode() const
{
    const CCloneInfo* info = ProgramInfo(m_pCloneManager);
    return info ? info->GetModelCode() : m_nModelCode;
}

int CCloneFileIoManager::GetRevision() const
{
    const CCloneInfo* info = ProgramInfo(m_pCloneManager);
    return info ? info->GetRevision() : m_nRevision;
}

void CCloneFileIoManager::ClearLastError()
{
    m_strLastError.clear();
    m_nLastErrno = 0;
}

k7t::FileResult CCloneFileIoManager::CannotOpen(const std::string& path, int errnum, const char* what)
{
    m_nLastErrno = errnum;
    m_strLastError = k7t::Translated(what, {path, std::strerror(errnum)});
    return fr::CannotOpenFile;
}

k7t::FileResult CCloneFileIoManager::CannotOpen(const std::string& path, std::string_view reason)
{
    m_nLastErrno = 0;
    m_strLastError = k7t::Translated(kCannotOpen, {path, k7t::Translated(reason)});
    return fr::CannotOpenFile;
}

std::string CCloneFileIoManager::FormatCloneText(const k7t::AddressRange* ranges, const CEepromImage& image)
{
    m_workImage.CopyFrom(image);
    const int perLine = std::clamp(GetBytesPerLine(), 1, 255);

    std::string text;
    text.reserve(64 + (GetImageSize() / static_cast<unsigned>(perLine) + 1) * (6 + 2 * perLine + 2));
    AppendHex(text, static_cast<unsigned>(GetModelCode()) & 0xFFFF, 4);
    AppendHex(text, static_cast<unsigned>(GetRevision()) & 0xFFFF, 4);
    text += "\r\n#";
    // A line break inside the comment would turn the rest of it into a bad data line.
    const std::string comment = GetCloneComment();
    text.append(comment, 0, comment.find_first_of("\r\n"));
    text += "\r\n";

    for (const k7t::AddressRange* range = ranges; range && IsValidAddress(range->first) && IsValidAddress(range->last);
         ++range) {
        // Lines never cross a multiple of the line size.
        for (std::uint64_t a = range->first; a <= range->last;) {
            const std::uint64_t n =
                std::min<std::uint64_t>(perLine - a % static_cast<unsigned>(perLine), range->last - a + 1);
            AppendHex(text, static_cast<unsigned>(a), 4);
            AppendHex(text, static_cast<unsigned>(n), 2);
            for (std::uint64_t i = 0; i < n; ++i)
                AppendHex(text, ReadByte(static_cast<std::uint32_t>(a + i)), 2);
            text += "\r\n";
            a += n;
        }
    }
    return text;
}

k7t::FileResult CCloneFileIoManager::WriteCloneFile(const std::string& path, const k7t::AddressRange* ranges,
                                                    const CEepromImage& image)
{
    ClearLastError();
    k7t::AtomicFile file(path);
    file.Contents() = FormatCloneText(ranges, image);
    if (!file.Commit()) {
        m_nLastErrno = file.ErrorNumber();
        m_strLastError = file.Error();
        return fr::CannotOpenFile;
    }
    return fr::Ok;
}

k7t::FileResult CCloneFileIoManager::WriteCloneStream(std::ostream& out, const k7t::AddressRange* ranges,
                                                      const CEepromImage& image)
{
    ClearLastError();
    const std::string text = FormatCloneText(ranges, image);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
        m_strLastError = k7t::Translated(K7T_TR_NOOP("Core", "Cannot write the clone data"));
        return fr::CannotOpenFile;
    }
    return fr::Ok;
}

void CCloneFileIoManager::BeginRead(const CEepromImage& image)
{
    ClearLastError();
    m_workImage.CopyFrom(image);
    m_covered.assign(GetImageSize(), false);
}

std::size_t CCloneFileIoManager::GetCoveredBytes() const
{
    return static_cast<std::size_t>(std::count(m_covered.begin(), m_covered.end(), true));
}

std::vector<k7t::AddressRange> CCloneFileIoManager::GetMissingRanges() const
{
    std::vector<k7t::AddressRange> ranges;
    for (std::uint32_t a = 0; a < m_covered.size(); ++a) {
        if (m_covered[a])
            continue;
        if (!ranges.empty() && ranges.back().last + 1 == a)
            ranges.back().last = a;
        else
            ranges.push_back({a, a});
    }
    return ranges;
}

k7t::FileResult CCloneFileIoManager::FinishRead(k7t::FileResult result, CEepromImage& image)
{
    if (result == fr::Ok && !HasRequiredData())
        result = fr::NotEnoughData;
    if (result != fr::Ok)
        return result;
    if (image.GetSize() == m_workImage.GetSize() && image.GetSize() > 0)
        image.WriteBytes(0, m_workImage.Data(), image.GetSize());
    else
        image.CopyFrom(m_workImage);
    return result;
}

k7t::FileResult CCloneFileIoManager::CheckHeader(std::string_view line) const
{
    if (line.size() != 8)
        return fr::FormatError;
    std::string expected;
    AppendHex(expected, static_cast<unsigned>(GetModelCode()) & 0xFFFF, 4);
    const int revision = GetRevision();
    AppendHex(expected, static_cast<unsigned>(revision) & 0xFFFF, 4);
    // Left to right; only the characters up to the first difference are examined.
    for (std::size_t i = 0; i < 8; ++i) {
        const char c = line[i];
        if (c < '0' || c > '9')
            return fr::FormatError;
        if (c == expected[i])
            continue;
        if (i < 4)
            return fr::MismatchModel;
        if (revision == 0)
            return fr::Ok;  // revision 0 takes any revision
        return fr::MismatchRevision;
    }
    return fr::Ok;
}

k7t::FileResult CCloneFileIoManager::ParseDataLine(std::string_view line)
{
    const std::size_t length = line.size();
    if (length < kMinDataLine || length > kMaxDataLine)
        return fr::FormatError;
    if (!std::all_of(line.begin(), line.end(), [](char c) { return k7t::HexDigitValue(c, kLetters) >= 0; }))
        return fr::FormatError;
    const std::uint32_t address = k7t::HexField(line.substr(0, 4), kLetters);
    const std::uint32_t count = k7t::HexField(line.substr(4, 2), kLetters);
    if (length != count * 2 + 6)
        return fr::FormatError;
    for (std::uint32_t i = 0; i < count; ++i)
        if (!IsValidAddress(address + i))
            return fr::DataOverflow;  // nothing of the line is stored
    for (std::uint32_t i = 0; i < count; ++i) {
        WriteByte(address + i, static_cast<std::uint8_t>(k7t::HexField(line.substr(6 + 2 * i, 2), kLetters)));
        if (address + i < m_covered.size())
            m_covered[address + i] = true;
    }
    return fr::Ok;
}

k7t::FileResult CCloneFileIoManager::ReadCloneText(std::string_view text, CEepromImage& image)
{
    BeginRead(image);
    LineReader reader(*this);
    reader.Feed(text.data(), text.size());
    return FinishRead(reader.Finish(), image);
}

k7t::FileResult CCloneFileIoManager::ReadCloneStream(std::istream& in, CEepromImage& image)
{
    BeginRead(image);
    LineReader reader(*this);
    char buffer[16384];
    while (in) {
        in.read(buffer, sizeof buffer);
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0 || !reader.Feed(buffer, got))
            break;
    }
    if (in.bad()) {
        m_strLastError = k7t::Translated(K7T_TR_NOOP("Core", "Cannot read the clone data"));
        return fr::CannotOpenFile;
    }
    return FinishRead(reader.Finish(), image);
}

k7t::FileResult CCloneFileIoManager::ReadCloneFile(const std::string& path, CEepromImage& image)
{
    BeginRead(image);
    // Without O_NONBLOCK the open of a pipe that nobody writes to (or of a line that
    // waits for its carrier) would never return.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return CannotOpen(path, errno, kCannotOpen);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int errnum = errno;
        ::close(fd);
        return CannotOpen(path, errnum, kCannotOpen);
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return CannotOpen(path, EISDIR, kCannotOpen);
    }
    // Files and streams (pipes, terminals, character devices) are read; a disk or
    // anything else is no clone data file.
    if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode) && !S_ISSOCK(st.st_mode)) {
        ::close(fd);
        return CannotOpen(path, K7T_TR_NOOP("Core", "not a regular file or a readable stream"));
    }
    if (S_ISREG(st.st_mode))
        k7t::AtomicFile::RemoveStaleTemporaries(path);
    LineReader reader(*this);
    if (S_ISFIFO(st.st_mode)) {
        // A pipe whose writer never came would read as an empty file; say what it is.
        std::string early;
        if (PipeHasWriter(fd, early) < 0) {
            ::close(fd);
            return CannotOpen(path, K7T_TR_NOOP("Core", "no program writes to this pipe"));
        }
        reader.Feed(early.data(), early.size());
    }
    // From here a stream is waited for as the caller asked: its writer is there.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int errnum = errno;
            ::close(fd);
            return CannotOpen(path, errnum, K7T_TR_NOOP("Core", "Cannot read \"%1\": %2"));
        }
        // Line by line in the reader's bounded memory, however many lines come: a wrong
        // file (a device, a binary) is settled within its first over-long line.
        if (got == 0 || !reader.Feed(buffer, static_cast<std::size_t>(got)))
            break;
    }
    ::close(fd);
    return FinishRead(reader.Finish(), image);
}
