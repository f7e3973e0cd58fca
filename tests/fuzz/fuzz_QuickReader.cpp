// Any bytes read as a document twice, by the quick reader with Qt's stream reader behind it and
// by the stream reader alone: both readings give the same tree, or fail with the same message at
// the same line and column. Any difference stops the run with both readings shown.

#include "common/XmlReadings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using XmlReadings::Reading;
using XmlReadings::Way;

void print(const char *reader, const Reading &reading)
{
    std::fprintf(stderr, "%s: %s, %s at %d:%d\n%s\n", reader, reading.read ? "read" : "refused",
                 qPrintable(reading.message), reading.line, reading.column,
                 qPrintable(reading.tree));
}

void compare(const QByteArray &xml, Way way)
{
    const Reading quick = XmlReadings::reading(xml, way, true);
    const Reading stream = XmlReadings::reading(xml, way, false);
    if (quick == stream)
        return;
    std::fprintf(stderr, "the readers differ, read %s\n",
                 way == Way::AsStored ? "as stored" : "as written");
    print("quick reader", quick);
    print("stream reader", stream);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The readers' warnings about characters left out would only slow the run down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char *>(data), qsizetype(size));
    compare(xml, Way::AsStored);
    compare(xml, Way::AsWritten);
    return 0;
}
