#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/k7t-atomic-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        target = (dir / "big.zcf").string();
        std::ofstream(target) << "old";
    }
    void TearDown() override { fs::remove_all(dir); }

    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::string Create(const std::string& name, std::time_t age = 60) const
    {
        const std::string path = (dir / name).string();
        std::ofstream(path) << "partial";
        Age(path, age);
        return path;
    }

    static void Age(const std::string& path, std::time_t seconds)
    {
        const timespec when{std::time(nullptr) - seconds, 0};
        const timespec times[2] = {when, when};
        ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
    }

    // A save killed while it writes: the size limit stops the child with SIGXFSZ
    // half-way through its temporary file.
    std::string KilledSave() const
    {
        const pid_t child = ::fork();
        if (child == 0) {
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            k7t::AtomicFile file(target);
            file.Write(std::string(64 * 1024, 'x'));
            file.Commit();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
        std::string left;
        for (const std::string& name : Names())
            if (name != "big.zcf")
                left = name;
        return left;
    }

    fs::path dir;
    std::string target;
};

// The several-port exchanges save their files at once, on threads of their own: each new
// file gets the mode the umask gives, never the 0666 of a mask that another save cleared
// for a moment to read it.
TEST_F(AtomicFileTest, SavesOnSeveralThreadsKeepTheUmask)
{
    const mode_t saved = ::umask(022);
    std::vector<std::thread> savers;
    for (int t = 0; t < 4; ++t) {
        savers.emplace_back([this, t] {
            for (int i = 0; i < 50; ++i) {
                const std::string name = "t" + std::to_string(t) + "-" + std::to_string(i);
                k7t::AtomicFile shared((dir / (name + ".zcf")).string());
                shared.Write("x");
                EXPECT_TRUE(shared.CommitNew(k7t::AtomicFile::Access::Shared)) << shared.Error();
                k7t::AtomicFile plain((dir / (name + ".txt")).string());  // an ordinary save of a new name
                plain.Write("y");
                EXPECT_TRUE(plain.Commit()) << plain.Error();
            }
        });
    }
    for (std::thread& saver : savers)
        saver.join();
    ::umask(saved);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path() == target)
            continue;
        struct stat st {};
        ASSERT_EQ(::stat(entry.path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0644u) << entry.path();
        ++files;
    }
    EXPECT_EQ(files, 400);
}

TEST_F(AtomicFileTest, KilledSaveLeavesARecognisableFileThatTheNextSaveRemoves)
{
    const std::string left = KilledSave();
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.rfind(".big.zcf.pr-k7t-", 0), 0u) << left;
    // Foreign files that look alike, and ours that must stay: held by a live save, or
    // so new that its save may not hold it yet.
    const std::set<std::string> kept = {
        ".big.zcf.AbC123",           // another program's temporary
        ".big.zcf.pr-k7t-AbC12",     // not our length
        ".big.zcf.pr-k7t-AbC1234",   // not our length
        ".big.zcf.pr-k7t-Ab_123",    // not mkstemp's letters
        "big.zcf.pr-k7t-AbC123",     // not hidden
        ".other.zcf.pr-k7t-AbC123",  // another target's
        ".big.zcf.pr-k7t-held01",    // a live save's
        ".big.zcf.pr-k7t-fresh1",    // brand new
        ".big.zcf.pr-k7t-linked",    // a symbolic link
        ".big.zcf.pr-k7t-folder",    // a directory
    };
    for (const std::string& name : kept)
        if (name != ".big.zcf.pr-k7t-fresh1" && name != ".big.zcf.pr-k7t-linked" && name != ".big.zcf.pr-k7t-folder")
            Create(name);
    Create(".big.zcf.pr-k7t-fresh1", 0);
    fs::create_symlink(target, dir / ".big.zcf.pr-k7t-linked");
    fs::create_directory(dir / ".big.zcf.pr-k7t-folder");
    const int held = ::open((dir / ".big.zcf.pr-k7t-held01").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    // Still recent: the killed save's file is left for the next save after a moment.
    k7t::AtomicFile first(target);
    first.Write("new");
    ASSERT_TRUE(first.Commit()) << first.Error();
    EXPECT_TRUE(Names().count(left));

    Age((dir / left).string(), 60);
    k7t::AtomicFile next(target);
    next.Write("newer");
    ASSERT_TRUE(next.Commit()) << next.Error();
    std::set<std::string> expected = kept;
    expected.insert("big.zcf");
    EXPECT_EQ(Names(), expected);
    std::string contents;
    std::getline(std::ifstream(target), contents);
    EXPECT_EQ(contents, "newer");
    ::close(held);

    // Opening goes through the same sweep; with the lock gone the live one was stale.
    Age((dir / ".big.zcf.pr-k7t-held01").string(), 60);
    k7t::AtomicFile::RemoveStaleTemporaries(target);
    EXPECT_FALSE(Names().count(".big.zcf.pr-k7t-held01"));
    EXPECT_TRUE(Names().count(".big.zcf.AbC123"));
}

}  // namespace
