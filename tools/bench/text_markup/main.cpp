// Converting stored text markup must grow linearly with the text: one text of 4,000 runs is
// timed against 200 texts of 20 runs (the same bytes in all) through the web page writer, the
// editor's load and save, and the plain-text converter. Prints the ratio long/short of each and
// exits with 1 when one is above 3. A loop over the text for each run would give about 200; a
// linear converter gives 1 to 2.2 here, as one long text's output outgrows the processor's
// caches where the short ones stay inside them (the web page writer: 1.7 to 2.1 from run to run,
// and 2.2 with four times the text in both, so no growth beyond the linear).

#include "components/text/PlainTextConverter.h"
#include "components/text/QtRichTextConverter.h"
#include "components/text/TextCompDocument.h"
#include "components/text/WebRichTextConverter.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/TextSettings.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int longRuns = 4000;
constexpr int shortTexts = 200;
constexpr int runsPerLine = 10;
constexpr int timedRuns = 3;
constexpr double allowedRatio = 3.0;

QString markup(int runs)
{
    QString text = QStringLiteral("<vq_text_04>");
    for (int i = 0; i < runs; ++i) {
        if (i > 0 && i % runsPerLine == 0)
            text += QStringLiteral("&#10;");
        text += QStringLiteral("<a=left f=Liberation%20Sans s=13.33 c=#000000 y=0 b=%1 i=0 u=0 "
                               "w=400 tt= %2>word&#233;  %3 ")
                    .arg(i % 2)
                    .arg(i % 7 == 0 ? QStringLiteral("lnk=tlvx://p.wpml| ") : QString())
                    .arg(i % 10);
    }
    return text;
}

// Best of the timed runs, in milliseconds, after a warm-up.
double bestOf(const std::function<void()> &work)
{
    work();
    double best = 1e300;
    for (int i = 0; i < timedRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString longText = markup(longRuns);
    const QString shortText = markup(longRuns / shortTexts);
    const HTMLElementTemplateContext context;
    const TextSettings settings;

    const QList<std::pair<const char *, std::function<void(const QString &)>>> converters{
        {"WebRichTextConverter",
         [&](const QString &text) {
             WebRichTextConverter converter(&context, text, &settings);
             converter.convert();
         }},
        {"loadMarkupIntoDocument+documentToMarkup",
         [](const QString &text) {
             TextCompDocument document;
             loadMarkupIntoDocument(&document, text);
             documentToMarkup(&document);
         }},
        {"PlainTextConverter", [](const QString &text) {
             PlainTextConverter converter(text);
             converter.convert();
         }}};

    bool linear = true;
    for (const auto &[name, converter] : converters) {
        const auto &convert = converter;
        const double longTime = bestOf([&] { convert(longText); });
        const double shortTime = bestOf([&] {
            for (int i = 0; i < shortTexts; ++i)
                convert(shortText);
        });
        const double ratio = longTime / std::max(shortTime, 1e-6);
        std::printf("%-40s long %9.2f ms  short %9.2f ms  long/short %.2f\n", name, longTime,
                    shortTime, ratio);
        if (ratio > allowedRatio)
            linear = false;
    }
    return linear ? 0 : 1;
}
