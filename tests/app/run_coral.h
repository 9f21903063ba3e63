#pragma once
// Runs the game binary with arguments and collects what it prints on standard output.
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

struct CoralRun {
    int status = -1;
    std::string out;
};

// A shell command line: its exit status and what it printed on standard output.
inline CoralRun RunShell(const std::string& cmd) {
    CoralRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

// stderr is dropped unless kept, in which case it is mixed into out. `launcher` (a shell command such as
// "env -u DISPLAY") goes before the binary.
enum class Stderr { Drop, Keep };
inline CoralRun Coral(const std::string& args, Stderr err = Stderr::Drop, const std::string& launcher = "") {
    return RunShell((launcher.empty() ? "" : launcher + " ") + std::string(CORAL_BINARY) + " " + args +
                    (err == Stderr::Drop ? " 2>/dev/null" : " 2>&1"));
}
