/*
 * Leaves a report behind when a fatal signal ends the process and lets a later start find it.
 * Install copies the folder and version into static storage and arms OnFatalSignal, which runs the
 * commit callback, writes the report and then a small note holding the report's path.
 * TakeUnannounced reads and deletes that note at a later start. The handler runs inside a broken
 * process, so it works from fixed buffers and file descriptors.
 */
#include "engine/platform/CrashReport.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPendingName = "last-crash";
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// Everything the handler needs, prepared at install time: it may not allocate.
struct Armed {
    char folder[1024] = {};
    char version[64] = {};
    void (*commitStore)() = nullptr;
};
Armed armed;
// Set once the handler has begun. A second fatal signal while reporting, say SIGABRT during
// SIGSEGV, skips the report and goes straight to raise.
volatile std::sig_atomic_t handling = 0;

void Put(int fd, const char* text) {
    size_t left = std::strlen(text);
    // write may take just part of the text, so the rest is sent again; an error ends the attempt.
    while (left > 0) {
        const ssize_t n = write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

void PutNumber(int fd, long long value) {
    char digits[24];
    int i = sizeof digits - 1;
    digits[i] = '\0';
    const bool negative = value < 0;
    // Negated as unsigned, since the smallest long long has no positive counterpart.
    unsigned long long v = negative ? 0ull - static_cast<unsigned long long>(value) : value;
    do {
        digits[--i] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && i > 1);
    if (negative)
        digits[--i] = '-';
    Put(fd, digits + i);
}

// "<folder>/crash-<seconds>.txt" built with plain copies.
void ReportPath(char* out, size_t size, long long seconds) {
    char number[24];
    int i = sizeof number - 1;
    number[i] = '\0';
    // Digits are filled in from the end, so 120 is stored as 0, 2, 1 and read from number + i. The
    // do loop makes zero come out as "0". The value must not be negative.
    do {
        number[--i] = static_cast<char>('0' + seconds % 10);
        seconds /= 10;
    } while (seconds && i > 0);
    std::snprintf(out, size, "%s/crash-%s.txt", armed.folder, number + i);
}

void WriteReport(int fd, int signal) {
    Put(fd, "Varnolt Run ");
    Put(fd, armed.version);
    Put(fd, " stopped on signal ");
    PutNumber(fd, signal);
    Put(fd, " (");
    Put(fd, sigabbrev_np(signal) ? sigabbrev_np(signal) : "?");
    Put(fd, ")\n\nbacktrace:\n");
    void* frames[64];
    // backtrace_symbols_fd writes straight to the file, where backtrace_symbols would allocate.
    backtrace_symbols_fd(frames, backtrace(frames, 64), fd);
    Put(fd, "\nlast log lines:\n");
    const char* lines[Log::kTailLines];
    const int count = Log::Tail(lines);
    for (int i = 0; i < count; ++i) {
        Put(fd, lines[i]);
        Put(fd, "\n");
    }
}

void OnFatalSignal(int signal) {
    if (!handling) {
        handling = 1;
        // Saves first: the report is worth less than the player's progress.
        if (armed.commitStore)
            armed.commitStore();
        // Room for a 1023-byte folder, "/crash-", up to 19 digits and ".txt".
        char path[1100];
        ReportPath(path, sizeof path, static_cast<long long>(std::time(nullptr)));
        const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            WriteReport(fd, signal);
            close(fd);
            char pending[1100];
            std::snprintf(pending, sizeof pending, "%s/%s", armed.folder, kPendingName);
            // Written after the report is closed, so the note never names a report that was not
            // yet begun.
            const int note = open(pending, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (note >= 0) {
                Put(note, path);
                close(note);
            }
        }
    }
    // The handler was armed to reset itself: the signal now ends the process as usual.
    raise(signal);
}

}  // namespace

void CrashReport::Install(const fs::path& stateFolder, const char* version, void (*commitStore)()) {
    std::snprintf(armed.folder, sizeof armed.folder, "%s", stateFolder.c_str());
    std::snprintf(armed.version, sizeof armed.version, "%s", version);
    armed.commitStore = commitStore;
    // backtrace() loads its unwinder on first use; do that now, not inside the handler.
    void* frame[1];
    backtrace(frame, 1);
    // Its own stack, so a stack overflow can still be reported.
    static char alternate[64 * 1024];
    // The buffer is static because it stays in use after Install returns; sigaltstack sets it for
    // the calling thread.
    stack_t stack{};
    stack.ss_sp = alternate;
    stack.ss_size = sizeof alternate;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals)
        sigaction(signal, &action, nullptr);
}

std::optional<fs::path> CrashReport::TakeUnannounced(const fs::path& stateFolder) {
    const fs::path pending = stateFolder / kPendingName;
    std::ifstream in(pending);
    if (!in)
        return std::nullopt;
    std::string report;
    std::getline(in, report);
    in.close();
    std::error_code error;
    // Removed before the report is checked, so a note whose report is gone does not come back at
    // the next start.
    fs::remove(pending, error);
    if (report.empty() || !fs::exists(report, error))
        return std::nullopt;
    return fs::path(report);
}

std::string CrashReport::Notice(const fs::path& report) {
    return "the last session ended in a crash; its report is " + report.string();
}

}  // namespace engine
