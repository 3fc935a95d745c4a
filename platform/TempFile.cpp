#include "platform/TempFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace k7t {

std::string TempFile::Directory()
{
    const char* dir = std::getenv("TMPDIR");
    if (dir && *dir)
        return dir;
    return "/tmp";
}

std::optional<TempFile> TempFile::Create(std::string_view prefix, std::string* error)
{
    std::string pattern = Directory();
    if (pattern.back() != '/')
        pattern += '/';
    pattern.append(prefix);
    pattern += "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkstemp creates the file with O_EXCL and mode 0600.
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        if (error)
            *error = "Cannot create a temporary file in " + Directory() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    ::close(fd);
    return TempFile(std::string(name.data()));
}

TempFile::TempFile(TempFile&& other) noexcept : m_path(std::move(other.m_path))
{
    other.m_path.clear();
}

TempFile& TempFile::operator=(TempFile&& other) noexcept
{
    if (this != &other) {
        Remove();
        m_path = std::move(other.m_path);
        other.m_path.clear();
    }
    return *this;
}

TempFile::~TempFile()
{
    Remove();
}

void TempFile::Remove()
{
    if (!m_path.empty())
        ::unlink(m_path.c_str());
    m_path.clear();
}

}  // namespace k7t
