#pragma once

#include <string>
#include <vector>

namespace tests {

/// A program started without a shell; its stdout is readable line by line.
class ChildProcess {
public:
    /// Starts `argv[0]` (a path) with stderr sent to `errorFile` (empty: inherited).
    explicit ChildProcess(const std::vector<std::string>& argv, const std::string& errorFile = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line of stdout without its line feed; empty at the end of output.
    std::string ReadLine();
    void Signal(int signal) const;
    /// Waits for the end; the exit status, or 128 + signal when killed.
    int Wait();
    int Pid() const { return pid; }

    /// Runs a program to its end; its exit status.
    static int Run(const std::vector<std::string>& argv);

private:
    int pid = -1;
    int out = -1;
    bool waited = false;
    int status = 0;
};

}  // namespace tests
