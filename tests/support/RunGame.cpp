/*
 * Runs the game binary as a child process and turns its output and wait status into a GameRun. The
 * parent reads both pipes until they end and only then collects the child, so the caller is
 * blocked for the whole run. Lines then splits the collected text for the tests.
 */
#include "support/RunGame.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace testsupport {

GameRun RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env, const Interrupt& interrupt) {
    GameRun run;
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return run;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        close(outPipe[0]);
        close(errPipe[0]);
        for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        std::string prog = RAGBRAWL_BINARY;
        argv.push_back(prog.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(prog.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
        // from the parent.
        _exit(127);
    }
    // While the parent held a write end open, read would never report the end of the output.
    close(outPipe[1]);
    close(errPipe[1]);
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    int open = 2;
    bool interrupted = false;
    char buf[4096];
    while (open > 0) {
        // Waiting on both pipes keeps the child from stalling on a full one while the parent reads
        // the other.
        if (poll(fds, 2, -1) < 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n <= 0) {
                close(fds[i].fd);
                // poll ignores a negative descriptor.
                fds[i].fd = -1;
                --open;
            } else {
                (i == 0 ? run.out : run.err).append(buf, static_cast<size_t>(n));
                // Searches everything so far, since the text may be split between two reads.
                if (interrupt.signal != 0 && !interrupted && run.out.find(interrupt.after) != std::string::npos) {
                    kill(pid, interrupt.signal);
                    interrupted = true;
                }
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.killedBy = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    // Signal 15, for example, gives 143.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    // A final newline adds no empty line, so the last element is the last line printed.
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace testsupport
