/*
 * Checks that files made by TempFile disappear when a terminating signal arrives or when
 * RemoveTemporaryFiles runs, but only while their TempFile still owns them. It also checks that
 * FileLock takes, waits for and gives up a lock on a path. The lock fixture makes its file through
 * TempFile and keeps the owner in an optional, so the file lasts for the whole test.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/FileLock.h"
#include "platform/TempFile.h"

namespace {

namespace fs = std::filesystem;

// A signal that ends the process takes the registered files with it, and only those.
TEST(TemporaryFiles, GoWithTheSignalThatEndsTheProcess)
{
    auto staging = k7t::TempFile::Create("cl");
    ASSERT_TRUE(staging);
    const std::string path = staging->Path();
    // This file shares the directory but is never registered, which proves that only registered
    // paths are removed.
    const fs::path other = fs::path(k7t::TempFile::Directory()) / ("k7t-keep-" + std::to_string(::getpid()));
    std::ofstream(other) << "not ours";

    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // The file is written again each round because the previous child's signal removed it.
        std::ofstream(path) << "staging";
        const pid_t child = ::fork();
        if (child == 0) {
            // The child installs the handlers and then raises the signal. The parent expects it to
            // die by that same signal rather than reach _exit(0), so the files go and the process
            // still ends.
            k7t::RemoveTemporaryFilesOnSignals();
            ::raise(signal);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_FALSE(fs::exists(path)) << signal;
        EXPECT_TRUE(fs::exists(other));
    }
    fs::remove(other);

    // Once its owner has removed it, a file is no longer ours to remove.
    staging.reset();
    std::ofstream(path) << "someone else's now";
    k7t::RemoveTemporaryFiles();
    EXPECT_TRUE(fs::exists(path));
    fs::remove(path);
}

class FileLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto file = k7t::TempFile::Create("lock");
        ASSERT_TRUE(file);
        // The path is copied before the TempFile is moved into the optional.
        path = file->Path();
        owner.emplace(std::move(*file));
    }

    std::string path;
    std::optional<k7t::TempFile> owner;
};

TEST_F(FileLockTest, SecondHolderWaitsThenGivesUpNamingTheFile)
{
    auto first = k7t::FileLock::Acquire(path, 0, nullptr);
    ASSERT_TRUE(first && first->Holds());
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    // The second attempt must wait the whole 200 ms before it fails. Its error has to begin with
    // the quoted path.
    EXPECT_FALSE(k7t::FileLock::Acquire(path, 200, &error));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_EQ(error.find("Cannot lock \"" + path + "\""), 0u) << error;

    first.reset();
    // Releasing the first lock lets a zero-wait attempt succeed.
    auto second = k7t::FileLock::Acquire(path, 0, nullptr);
    EXPECT_TRUE(second && second->Holds());
}

TEST_F(FileLockTest, FollowsTheFileThatASaveRenamedIntoPlace)
{
    auto first = k7t::FileLock::Acquire(path, 0, nullptr);
    ASSERT_TRUE(first);
    // A save replaces the file: the old lock guards a file that is no longer the path's.
    const std::string replacement = path + ".new";
    std::ofstream(replacement) << "new";
    // After the rename, the first lock still guards the old file. The path now names a new file
    // that nobody has locked, so the second Acquire holds it.
    ASSERT_EQ(std::rename(replacement.c_str(), path.c_str()), 0);
    auto second = k7t::FileLock::Acquire(path, 0, nullptr);
    EXPECT_TRUE(second && second->Holds());
}

TEST_F(FileLockTest, NothingToLockIsNoError)
{
    // A missing file and /dev/null both give a lock object that holds nothing, with no error text.
    for (const std::string& p : {path + ".missing", std::string("/dev/null")}) {
        std::string error;
        auto lock = k7t::FileLock::Acquire(p, 0, &error);
        ASSERT_TRUE(lock) << p;
        EXPECT_FALSE(lock->Holds()) << p;
        EXPECT_EQ(error, "");
    }
}

}  // namespace
