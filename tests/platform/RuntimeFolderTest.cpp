#include <gtest/gtest.h>

#include <grp.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/RuntimeFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

struct Scratch {
    Scratch()
    {
        std::string pattern = (fs::temp_directory_path() / "k7t-runtime-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
        ::chmod(path.c_str(), 0755);  // the other user reaches its parts
    }
    ~Scratch() { fs::remove_all(path); }
    fs::path path;
};

// The folder that PrivateRuntimeFolder() picks in a child with this environment, run as
// `uid` (the caller must then be root); "" for none, "!" when the child failed.
std::string FolderOf(uid_t uid, const std::string& runtime, const fs::path& tmp, const fs::path& home)
{
    int out[2];
    if (::pipe(out) != 0)
        return "!";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(out[0]);
        if (uid != ::getuid() && (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0))
            ::_exit(2);
        runtime.empty() ? ::unsetenv("XDG_RUNTIME_DIR") : ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        ::setenv("TMPDIR", tmp.c_str(), 1);
        ::setenv("HOME", home.c_str(), 1);
        ::unsetenv("XDG_CACHE_HOME");
        const std::string folder = k7t::PrivateRuntimeFolder();
        const bool written = ::write(out[1], folder.data(), folder.size()) == static_cast<ssize_t>(folder.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(out[1]);
    std::string folder;
    char buffer[512];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        folder.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? folder : "!";
}

std::string Host()
{
    char host[HOST_NAME_MAX + 1] = {};
    ::gethostname(host, sizeof host - 1);
    return host;
}

mode_t ModeOf(const fs::path& path)
{
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

}  // namespace

// The folder of the lock and the socket: the session's own, else one made in the
// temporary directory, else one in the home folder when the temporary name is taken.
TEST(RuntimeFolder, OnlyAFolderOfThisUserThatNobodyElseCanWriteIn)
{
    const uid_t me = ::getuid();
    Scratch scratch;
    const fs::path tmp = scratch.path / "tmp";
    const fs::path home = scratch.path / "home";
    const fs::path session = scratch.path / "session";
    fs::create_directories(tmp);
    fs::create_directories(home);
    fs::create_directories(session);
    ::chmod(tmp.c_str(), 01777);
    ::chmod(session.c_str(), 0700);
    const std::string mine = (tmp / ("pr-k7t-" + std::to_string(me))).string();
    const std::string cached = (home / ".cache/pr-k7t/runtime-").string() + Host();

    EXPECT_EQ(FolderOf(me, session.string(), tmp, home), session.string());
    // A session folder that others may write in; none at all.
    ::chmod(session.c_str(), 0777);
    EXPECT_EQ(FolderOf(me, session.string(), tmp, home), mine);
    EXPECT_EQ(ModeOf(mine), 0700u);
    fs::remove(mine);
    EXPECT_EQ(FolderOf(me, "", tmp, home), mine);
    fs::remove(mine);

    // The temporary name as a link to a folder of ours, or a folder of ours left open:
    // never followed nor used, whoever made it.
    const fs::path elsewhere = scratch.path / "elsewhere";
    fs::create_directories(elsewhere);
    ::chmod(elsewhere.c_str(), 0700);
    fs::create_directory_symlink(elsewhere, mine);
    EXPECT_EQ(FolderOf(me, "", tmp, home), cached);
    EXPECT_EQ(ModeOf(cached), 0700u);
    EXPECT_TRUE(fs::is_empty(elsewhere));
    fs::remove(mine);
    fs::create_directory(mine);
    ::chmod(mine.c_str(), 0777);
    EXPECT_EQ(FolderOf(me, "", tmp, home), cached);
    fs::remove(mine);

    if (me != 0)
        GTEST_SKIP() << "the rest needs root to be two users";
    // Root under sudo keeps the invoking user's session folder: not root's.
    ::chmod(session.c_str(), 0700);
    ASSERT_EQ(::chown(session.c_str(), kNobody, kNobody), 0);
    EXPECT_EQ(FolderOf(0, session.string(), tmp, home), mine);
    fs::remove(mine);
    // Each user against a name that the other planted.
    const fs::path nobodyHome = scratch.path / "nobody-home";
    fs::create_directories(nobodyHome);
    ASSERT_EQ(::chown(nobodyHome.c_str(), kNobody, kNobody), 0);
    const fs::path plantedForNobody = tmp / ("pr-k7t-" + std::to_string(kNobody));
    fs::create_directory(plantedForNobody);
    ::chmod(plantedForNobody.c_str(), 0700);
    EXPECT_EQ(FolderOf(kNobody, "", tmp, nobodyHome), (nobodyHome / ".cache/pr-k7t/runtime-").string() + Host());
    const fs::path plantedForRoot = tmp / "pr-k7t-0";
    fs::create_directory(plantedForRoot);
    ::chmod(plantedForRoot.c_str(), 0700);
    ASSERT_EQ(::chown(plantedForRoot.c_str(), kNobody, kNobody), 0);
    EXPECT_EQ(FolderOf(0, "", tmp, home), cached);
    EXPECT_TRUE(fs::is_empty(plantedForRoot));
    // As the other user, a folder of its own in the temporary directory.
    fs::remove(plantedForNobody);
    const std::string nobodys = FolderOf(kNobody, "", tmp, nobodyHome);
    EXPECT_EQ(nobodys, plantedForNobody.string());
    struct stat st {};
    ASSERT_EQ(::lstat(nobodys.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
}
