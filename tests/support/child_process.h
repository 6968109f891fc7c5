#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

/// Runs a function in a copy of this process, to be killed. Make it before any thread.
class ChildProcess {
public:
    /// `work(say)` may call `say(text)` to send a line to the parent.
    template <class Work>
    explicit ChildProcess(const Work& work) {
        int ends[2];
        if (pipe(ends) != 0) std::abort();
        id_ = fork();
        if (id_ < 0) std::abort();
        if (id_ == 0) {
            work([&](const std::string& line) { dprintf(ends[1], "%s\n", line.c_str()); });
            _exit(0);
        }
        close(ends[1]);
        lines_ = fdopen(ends[0], "r");
    }
    ~ChildProcess() {
        kill();
        waitpid(id_, nullptr, 0);
        std::fclose(lines_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Waits for the next line; empty when the child has ended.
    std::string hear() {
        std::string line;
        for (int c = 0; (c = std::fgetc(lines_)) != EOF && c != '\n';) line += char(c);
        return line;
    }
    void kill() const { ::kill(id_, SIGKILL); }

private:
    pid_t id_ = -1;
    std::FILE* lines_ = nullptr;
};
