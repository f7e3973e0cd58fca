#include "TestMain.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Set for the class that runs, so that a test starting its own program again (a probe, a child
// that must crash) reaches the same class without naming it.
const char *const testNameVariable = "VELLORIA_TEST_CLASS";

const TestMain::Entry *find(const TestMain::Entry *entries, int count, const char *name)
{
    for (int i = 0; name && i < count; ++i) {
        if (std::strcmp(entries[i].name, name) == 0)
            return &entries[i];
    }
    return nullptr;
}

} // namespace

int TestMain::run(const Entry *entries, int count, int argc, char *argv[])
{
    std::vector<char *> arguments(argv, argv + argc);
    const Entry *entry = argc > 1 ? find(entries, count, argv[1]) : nullptr;
    if (entry)
        arguments.erase(arguments.begin() + 1);
    else
        entry = find(entries, count, std::getenv(testNameVariable));
    if (!entry) {
        std::fprintf(stderr, "usage: %s <test class> [Qt Test arguments]\ntest classes:\n",
                     argv[0]);
        for (int i = 0; i < count; ++i)
            std::fprintf(stderr, "  %s\n", entries[i].name);
        return 2;
    }
    setenv(testNameVariable, entry->name, 1);
    std::string program = std::string(argv[0]) + "_" + entry->name;
    arguments[0] = program.data();
    int remaining = int(arguments.size());
    arguments.push_back(nullptr);
    return entry->run(remaining, arguments.data());
}
