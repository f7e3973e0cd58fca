// Reading, laying out and writing the older rich-text markup must grow linearly with the text:
// one paragraph of 20,000 characters is timed against 100 paragraphs of 200 characters, each
// read, laid out in an area 300 pixels wide with its wraps recorded, and written back. Prints
// both times and the ratio long/short, and exits with 1 when the ratio is above 2.

#include "components/shared/StyledText.h"
#include "components/shared/TextLayout.h"
#include "components/text/legacy/RichTextData.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int longCharacters = 20000;
constexpr int shortParagraphs = 100;
constexpr int timedRuns = 3;
constexpr double allowedRatio = 2.0;

// One left paragraph of about the given number of characters in words of seven.
QString paragraph(int characters)
{
    QString text;
    for (int i = 0; i < characters / 7; ++i)
        text += i % 5 == 0 ? QStringLiteral("w&#233;rds&nbsp;&nbsp;")
                           : QStringLiteral("words&nbsp;");
    return QStringLiteral("<div align=\"left\"><font STYLE=\"font-size:13px;color:000000;"
                          "font-family:DejaVu Sans;\">%1</font></div>")
        .arg(text);
}

void readLayOutWrite(const QString &markup)
{
    RichTextData data;
    data.setText(markup);
    StyledText text;
    data.toStyledText(text);
    TextLayout layout(&text, QRect(0, 0, 300, 1000000));
    layout.layout(true);
    layout.toMarkup(true);
}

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
    const QString longText = paragraph(longCharacters);
    const QString shortText = paragraph(longCharacters / shortParagraphs);
    const double longMs = bestOf([&] { readLayOutWrite(longText); });
    const double shortMs = bestOf([&] {
        for (int i = 0; i < shortParagraphs; ++i)
            readLayOutWrite(shortText);
    });
    const double ratio = longMs / std::max(shortMs, 1e-6);
    std::printf("long %.2f ms, short %.2f ms\n%.2f\n", longMs, shortMs, ratio);
    return ratio > allowedRatio ? 1 : 0;
}
