/*
 * Helpers for tests that need a second process: one re-runs only the current test in a freshly
 * spawned copy of this program, one forks after stopping the picture helper thread, and one drains
 * a pipe.
 */
#include "support/child_run.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/common/internal.h"

// Builds a gtest filter naming the running test, then spawns /proc/self/exe with this environment
// plus the extras; false if either is unknown, the spawn fails, or the child exits nonzero or by a
// signal.
bool RunThisTestInAChild(const std::vector<std::string>& extraEnvironment) {
    std::error_code ec;
    std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (ec) return false;
    const ::testing::TestInfo* me = ::testing::UnitTest::GetInstance()->current_test_info();
    if (me == nullptr) return false;
    std::string filter = std::string("--gtest_filter=") + me->test_suite_name() + "." + me->name();
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    env.insert(env.end(), extraEnvironment.begin(), extraEnvironment.end());
    // These pointers point into self, filter and env, which must outlive posix_spawn.
    std::vector<char*> argv = {self.data(), filter.data(), nullptr};
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    return posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), envp.data()) == 0 &&
           waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

pid_t ForkFromOneThread() {
    plat::detail::StopPictureHelper();
    std::fflush(nullptr);
    return fork();
}

std::string ReadToTheEnd(int fd) {
    std::string text;
    char buffer[4096];
    // A read error ends the loop like end of file, returning what was read so far.
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return text;
}
