#pragma once

#include "TestMain.h"

#include <QString>

#include <QtGlobal>

// The help tests' collections, built by the real help generator from the fixture manual in a
// test's folder: "manual.qhc" (English and French filters), "fronly.qhc" (French only) and
// "nofilter.qhc" (no custom filter). The web page names pictures, a style sheet and a link on
// the loopback server at the given port.
namespace HelpTestCollection {

bool build(const QString &folder, quint16 port = 1);

// The address of a page of the manual in the collection of a language.
QString pageUrl(const QString &page, const QString &language = QStringLiteral("en"));

} // namespace HelpTestCollection

// main() of a help test: the help scheme is registered before the widget application exists.
#define HELP_TEST_MAIN(TestObject)                                                                 \
    VELLORIA_TEST_ENTRY(TestObject)                                                                \
    {                                                                                              \
        WebViewProtocolHandler::registerUrlScheme();                                               \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                                \
        QApplication app(argc, argv);                                                              \
        QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));                         \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
