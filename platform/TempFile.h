#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace k7t {

// A private temporary file: created exclusively (mkstemp) with mode 0600 in $TMPDIR, or
// /tmp when it is unset, and removed by its owner. Staging files of clone exchanges and
// saves live in these, so another user on the machine can neither read nor replace them.
class TempFile {
public:
    // A new empty file whose name starts with `prefix` ("cl", "~CS"); nullopt with a
    // reason in `error` when the directory cannot take one.
    static std::optional<TempFile> Create(std::string_view prefix, std::string* error = nullptr);

    TempFile(TempFile&& other) noexcept;
    TempFile& operator=(TempFile&& other) noexcept;
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    // Removes the file; a failure to remove is ignored (nothing useful can be done).
    ~TempFile();

    const std::string& Path() const { return m_path; }

    // The directory temporary files go to: $TMPDIR when set and not empty, else /tmp.
    static std::string Directory();

private:
    explicit TempFile(std::string path) : m_path(std::move(path)) {}
    void Remove();

    std::string m_path;
};

}  // namespace k7t
