// The runs under Wine need an X display of their own, shared by Wine and by our clipboard, before the
// application starts: this starts Xvfb (it picks a free display and tells its number), runs the tests on
// it and ends it. Without Wine or the helper the tests skip, saying why.
#include "wine_world.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string missing;

struct Xvfb {
    pid_t pid = -1;

    // The display name, or an empty one when Xvfb could not start.
    std::string Start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return {};
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        char c;
        while (poll(&wait, 1, 30000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        return number.empty() ? std::string() : ":" + number;
    }

    ~Xvfb()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

} // namespace

const std::string& WineMissing() { return missing; }

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    Xvfb xvfb;
    if (!MARVANE_WINE_HELPER_BUILT)
        missing = "the Wine automation helper was not built (winegcc, from Debian's wine64-tools, was not found)";
    else if (QStandardPaths::findExecutable(QStringLiteral("wine")).isEmpty()
             || QStandardPaths::findExecutable(QStringLiteral("wineserver")).isEmpty())
        missing = "Wine is not installed (Debian packages wine64 and wine64-tools)";

    if (missing.empty()) {
        // Xvfb missing where Wine is installed is a broken setup, not a reason to skip: the tests fail.
        const std::string display = xvfb.Start();
        if (display.empty()) {
            std::fprintf(stderr, "Xvfb could not be started (Debian packages xvfb, xauth)\n");
            return 1;
        }
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marvane"));
    return RUN_ALL_TESTS();
}
