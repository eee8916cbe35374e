#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

/// What a shell command printed on its standard output, and how it ended.
struct ShellRun {
    int exitCode;  ///< -1 when it did not exit normally
    std::string output;
};

/// Runs a command through the shell and waits for it; add " 2>&1" to read its errors too.
inline ShellRun Shell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buf[512];
    while (pipe && fgets(buf, sizeof buf, pipe))
        out += buf;
    const int status = pipe ? pclose(pipe) : -1;
    return {status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}
