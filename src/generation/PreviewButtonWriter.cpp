/*
 * Holds one replaceable function that makes the button's HTML, and calls it on request.
 */
#include "generation/PreviewButtonWriter.h"

namespace {

std::function<QString(const PreviewButton &)> &installedWriter()
{
    // Made at the first call, so it is ready however early a writer is set.
    static std::function<QString(const PreviewButton &)> writer;
    return writer;
}

} // namespace

void PreviewButtonWriter::setWriter(std::function<QString(const PreviewButton &)> writer)
{
    installedWriter() = std::move(writer);
}

QString PreviewButtonWriter::html(const PreviewButton &button)
{
    const auto &writer = installedWriter();
    return writer ? writer(button) : QString();
}
