// The window-test program: runs the test class named by the first argument, passing the other
// arguments on to Qt Test. Without a known class name it lists the classes it holds.
#include "ui_test_main.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orvanel::uitest {

namespace {
std::map<std::string, Entry>& entries() {
    static std::map<std::string, Entry> all;
    return all;
}

// ctest hands a window test one of the displays scripts/with-display started, named
// "id:d<number>,slots:1" in CTEST_RESOURCE_GROUP_0_DISPLAYS: the test runs on that display.
void takeHandedDisplay() {
    const char* handed = std::getenv("CTEST_RESOURCE_GROUP_0_DISPLAYS");
    if (!handed || std::strncmp(handed, "id:d", 4) != 0) return;
    const std::string rest = handed + 4;
    const std::string number = rest.substr(0, rest.find(','));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return;
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
}

// One window test at a time on a display, also when ctest hands out no display (run without
// scripts/with-display): a second one waits for the first to end, so that neither takes the
// keyboard focus from the other. The lock goes with the process.
void holdDisplay() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return;
    std::string name = "/tmp/orvanel-ui-display-" + std::to_string(::getuid()) + "-";
    for (const char* c = display; *c; ++c) name += (std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_');
    const int fd = ::open((name + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

}  // namespace

bool registerEntry(const char* className, Entry entry) {
    entries()[className] = entry;
    return true;
}

}  // namespace orvanel::uitest

int main(int argc, char** argv) {
    const auto& all = orvanel::uitest::entries();
    const auto found = argc > 1 ? all.find(argv[1]) : all.end();
    if (found == all.end()) {
        std::fprintf(stderr, "usage: %s TestClass [Qt Test options]\ntest classes:\n", argv[0]);
        for (const auto& [name, entry] : all) std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    orvanel::uitest::takeHandedDisplay();
    orvanel::uitest::holdDisplay();
    // The class name is taken out; Qt and Qt Test see the program name and the rest.
    std::vector<char*> args{argv[0]};
    for (int i = 2; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    int count = argc - 1;
    return found->second(count, args.data());
}
