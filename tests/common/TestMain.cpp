#include "TestMain.h"

#include <QMetaMethod>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Set for the class that runs, so that a test starting its own program again (a probe, a child
// that must crash) reaches the same class without naming it.
const char *const testNameVariable = "VELLORIA_TEST_CLASS";
const char *const shardVariable = "VELLORIA_TEST_SHARD";

// The functions Qt Test runs when none is named: private slots without arguments, other than the
// set-up and clean-up functions and the data functions.
std::vector<QByteArray> testFunctions(const QMetaObject *meta)
{
    static const QByteArrayList special = {"initTestCase", "cleanupTestCase", "init", "cleanup"};
    std::vector<QByteArray> functions;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private
            || method.parameterCount() != 0)
            continue;
        const QByteArray name = method.name();
        if (!name.endsWith("_data") && !special.contains(name))
            functions.push_back(name);
    }
    return functions;
}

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

int TestMain::exec(QObject *test, int argc, char *argv[])
{
    // Read once and forgotten: a program the test starts again from itself runs what it names.
    const QByteArray shard = qgetenv(shardVariable);
    qunsetenv(shardVariable);
    if (shard.isEmpty())
        return QTest::qExec(test, argc, argv);
    const QList<QByteArray> parts = shard.split('/');
    bool indexRead = false;
    bool countRead = false;
    const int index = parts.value(0).toInt(&indexRead);
    const int count = parts.value(1).toInt(&countRead);
    if (parts.size() != 2 || !indexRead || !countRead || count < 1 || index < 1 || index > count) {
        std::fprintf(stderr, "%s: \"%s\" is no \"<i>/<n>\" share\n", shardVariable,
                     shard.constData());
        return 2;
    }
    std::vector<QByteArray> chosen;
    const std::vector<QByteArray> functions = testFunctions(test->metaObject());
    for (std::size_t i = index - 1; i < functions.size(); i += count)
        chosen.push_back(functions.at(i));
    if (chosen.empty()) {
        std::fprintf(stderr, "share %s of %s holds no test function: give it fewer shares\n",
                     shard.constData(), test->metaObject()->className());
        return 2;
    }
    std::vector<char *> arguments(argv, argv + argc);
    for (QByteArray &function : chosen)
        arguments.push_back(function.data());
    return QTest::qExec(test, int(arguments.size()), arguments.data());
}
