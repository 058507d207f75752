// The window-test program: runs the test class named by the first argument, passing the other
// arguments on to Qt Test. Without a known class name it lists the classes it holds.
#include "ui_test_main.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace orvanel::uitest {

namespace {
std::map<std::string, Entry>& entries() {
    static std::map<std::string, Entry> all;
    return all;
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
    // The class name is taken out; Qt and Qt Test see the program name and the rest.
    std::vector<char*> args{argv[0]};
    for (int i = 2; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    int count = argc - 1;
    return found->second(count, args.data());
}
