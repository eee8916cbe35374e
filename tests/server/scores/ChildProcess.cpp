/*
 * Starts a program with fork and execv, feeds its stdout into a pipe the parent reads, and
 * collects its exit status. A caller constructs it, reads lines, may send signals, and then waits.
 * The status is kept after the first wait, so later calls and the destructor do not wait again for
 * a process already reaped.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace tests {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& errorFile) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        if (!errorFile.empty()) {
            const int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (err >= 0)
                dup2(err, STDERR_FILENO);
        }
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    // The parent's copy of the write end must go, or read() would never report the end of output.
    close(pipeFds[1]);
    out = pipeFds[0];
}

ChildProcess::~ChildProcess() {
    if (!waited) {
        kill(pid, SIGKILL);
        Wait();
    }
    if (out >= 0)
        close(out);
}

std::string ChildProcess::ReadLine() {
    std::string line;
    char c = 0;
    // Reading byte by byte leaves whatever follows the line in the pipe for the next call.
    while (read(out, &c, 1) == 1) {
        if (c == '\n')
            return line;
        line += c;
    }
    return line;
}

void ChildProcess::Signal(int signal) const { kill(pid, signal); }

int ChildProcess::Wait() {
    if (!waited) {
        int raw = 0;
        waitpid(pid, &raw, 0);
        // A child ended by SIGKILL (9) gives 137.
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        waited = true;
    }
    return status;
}

int ChildProcess::Run(const std::vector<std::string>& argv) {
    ChildProcess child(argv);
    while (!child.ReadLine().empty()) {
    }
    return child.Wait();
}

}  // namespace tests
