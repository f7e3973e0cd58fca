#pragma once

#include <QtTest/QTest>

// The test classes of an area are built into one program (moc, precompiled header and link are
// paid once per area); each class keeps its own entry, which the program's generated main()
// calls for the class named by its first argument. A class's entry is one of the macros below,
// in place of Qt's QTEST_*MAIN, or VELLORIA_TEST_ENTRY(Class) { ... } for a main() of its own.
#define VELLORIA_TEST_ENTRY(TestObject) int velloriaTestMain_##TestObject(int argc, char *argv[])

#define VELLORIA_TEST_WRAPPER(TestObject, ...)                                                     \
    VELLORIA_TEST_ENTRY(TestObject)                                                                \
    {                                                                                              \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        __VA_ARGS__                                                                                \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return TestMain::exec(&tc, argc, argv);                                                    \
    }

#define VELLORIA_TEST_MAIN(TestObject) VELLORIA_TEST_WRAPPER(TestObject, QTEST_MAIN_SETUP())
#define VELLORIA_TEST_GUILESS_MAIN(TestObject)                                                     \
    VELLORIA_TEST_WRAPPER(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
#define VELLORIA_TEST_APPLESS_MAIN(TestObject) VELLORIA_TEST_WRAPPER(TestObject)

namespace TestMain {

struct Entry
{
    const char *name;
    int (*run)(int argc, char *argv[]);
};

// Runs the entry named by argv[1] (or, in a child the test started from its own program, by the
// environment its parent left), as if it were a program of its own named "<program>_<name>":
// the application name, and so the test's settings and data folders, stay those of one class.
int run(const Entry *entries, int count, int argc, char *argv[]);

// Runs the test object's functions, or, when VELLORIA_TEST_SHARD is "<i>/<n>", the i-th of n
// shares of them (every n-th function, in declaration order, from the i-th): a long class runs
// as several CTest entries side by side, and a function added later falls to one of them.
int exec(QObject *test, int argc, char *argv[]);

} // namespace TestMain
