/*
 * Runs helper programs as child processes and brings up a private X display with them.
 * Display::start launches the X server, reads its display number from a pipe, exports it as
 * DISPLAY, then launches the window manager and polls the root window until it answers. Children
 * inherit this process's environment, so output() and stacking() speak to that display only once
 * DISPLAY is set. Each child started is reaped by output(), exited() or end().
 */
#include "tests/atelier/wm/Display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <thread>

extern char** environ;

namespace wm_test {

namespace {

using Clock = std::chrono::steady_clock;

// Starts the program with its standard output on `out` (-1: /dev/null) and
// its errors on /dev/null; -1 with errno set when it cannot.
pid_t spawn(const std::vector<std::string>& words, int out) {
    // The pointers borrow the strings of `words`, which outlive the spawn call; the list must end
    // with a null.
    std::vector<char*> argv;
    for (const std::string& w : words)
        argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out >= 0)
        posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawnp looks the program up in PATH and returns its error instead of setting errno,
    // hence the copy below.
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) {
        errno = error;
        return -1;
    }
    return pid;
}

// A true result has also reaped the child, so its pid must not be signalled or waited for again.
bool exited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

// Blocks until the child is gone; the -1 left behind makes a second call do nothing.
void end(pid_t& pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
}

} // namespace

std::string output(const std::vector<std::string>& words) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return {};
    const pid_t pid = spawn(words, pipe[1]);
    // While this copy of the write end stays open, the read loop would never see the end of the
    // output.
    close(pipe[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; pid > 0 && (n = read(pipe[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipe[0]);
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return {};
    return text;
}

// In the example, the words after '#' are "0x400007," and "0x600003"; stoul stops at the comma,
// giving 0x400007 first.
std::vector<unsigned long> stacking() {
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400007, 0x600003"
    const std::string text = output({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"});
    std::vector<unsigned long> windows;
    const auto hash = text.find('#');
    if (hash == std::string::npos)
        return windows;
    std::istringstream in(text.substr(hash + 1));
    for (std::string word; in >> word;)
        windows.push_back(std::stoul(word, nullptr, 16));
    return windows;
}

std::string Display::start(std::chrono::seconds limit) {
    // Xvfb writes the display number it took on this pipe.
    int pipe[2];
    // No O_CLOEXEC here, unlike output(): the server must inherit the write end under the number
    // passed to -displayfd.
    if (::pipe(pipe) != 0)
        return std::string("no pipe for Xvfb: ") + std::strerror(errno);
    fcntl(pipe[0], F_SETFD, FD_CLOEXEC);
    server_ = spawn({"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", "1600x1000x24",
                     "-nolisten", "tcp"},
                    -1);
    // Saved at once, since close may change errno.
    const int spawnError = errno;
    close(pipe[1]);
    if (server_ < 0) {
        close(pipe[0]);
        return std::string("Xvfb could not start (Debian package xvfb): ") +
               std::strerror(spawnError);
    }
    std::string number;
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline && (number.empty() || number.back() != '\n')) {
        pollfd fd{pipe[0], POLLIN, 0};
        if (poll(&fd, 1, 200) <= 0)
            continue;
        char c = 0;
        if (read(pipe[0], &c, 1) != 1)
            break;
        number += c;
    }
    close(pipe[0]);
    if (number.empty() || number.back() != '\n') {
        end(server_);
        return "Xvfb gave no display number within " + std::to_string(limit.count()) + " s";
    }
    // "99\n" becomes ":99".
    number.pop_back();
    name_ = ":" + number;
    setenv("DISPLAY", name_.c_str(), 1);

    manager_ = spawn({"openbox", "--sm-disable"}, -1);
    if (manager_ < 0) {
        const int error = errno;
        stop();
        return std::string("openbox could not start (Debian package openbox): ") +
               std::strerror(error);
    }
    // The window manager is ready once it names its check window on the root.
    while (Clock::now() < deadline) {
        if (output({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") !=
            std::string::npos)
            return {};
        if (exited(manager_)) {
            // Already reaped by exited(), so stop() must skip it.
            manager_ = -1;
            stop();
            return "openbox stopped before it managed the display " + name_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    stop();
    return "openbox did not manage the display within " + std::to_string(limit.count()) +
           " s (is x11-utils' xprop installed?)";
}

// The window manager goes first, as it is a client of the server.
void Display::stop() {
    end(manager_);
    end(server_);
}

} // namespace wm_test
