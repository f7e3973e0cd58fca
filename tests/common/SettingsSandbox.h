#pragma once

#include "TestMain.h"

#include <QString>

// Gives a test program of the settings a home of its own: HOME and the user's configuration
// folder in a temporary folder, so that the Documents folder and the settings store
// ("Quorvel/Velloria4.conf") are the test's. Entered first thing in main(), before anything reads
// the settings store.
namespace SettingsSandbox {

void enter();
// The temporary home, without a trailing "/".
QString home();
// Writes the custom data folder into the settings store file, as another process would.
void writeCustomDataFolder(const QString &configFolder, const QString &folder);

} // namespace SettingsSandbox

// main() of a settings test: the sandbox, then the usual test run with a widget application.
#define SETTINGS_TEST_MAIN(TestObject)                                                             \
    VELLORIA_TEST_ENTRY(TestObject)                                                                \
    {                                                                                              \
        SettingsSandbox::enter();                                                                  \
        QApplication app(argc, argv);                                                              \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
