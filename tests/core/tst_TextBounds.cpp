/*
 * Compares the rectangles TextBounds gives with direct measurements by QFontMetrics. The
 * measurements are all taken first on the main thread; then several threads ask for the same fonts
 * and texts together, and at the end the main thread asks once more.
 */
#include "TestMain.h"
#include "core/util/TextBounds.h"

#include <QFontMetrics>
#include <QTest>

#include <thread>
#include <vector>

// Text bounds kept for the process against a measurement of each: the same rectangle for every
// font and text, measured first or asked for again, on several threads at once.
class tst_TextBounds : public QObject
{
    Q_OBJECT

private slots:
    void sameAsMeasured();
};

void tst_TextBounds::sameAsMeasured()
{
    QList<QFont> fonts;
    for (const int size : {9, 12, 20}) {
        for (const bool bold : {false, true}) {
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(size);
            font.setBold(bold);
            fonts.append(font);
        }
    }
    const QStringList texts = {QString(),
                               QStringLiteral("Send"),
                               QStringLiteral("Send "),
                               QStringLiteral("Envoyer"),
                               QStringLiteral("Réinitialiser"),
                               QStringLiteral("W W W W W W W W")};
    // A font and a text with the rectangle expected for them: six fonts by six texts give 36
    // cases.
    struct Case
    {
        QFont font;
        QString text;
        QRect measured;
    };
    std::vector<Case> cases;
    for (const QFont &font : std::as_const(fonts)) {
        for (const QString &text : texts)
            cases.push_back({font, text, QFontMetrics(font).boundingRect(text)});
    }
    constexpr int threadCount = 4;
    // One counter for each thread, made before any starts, so the threads write to different
    // elements and need no lock. The checks themselves wait for the main thread, where QCOMPARE
    // can end the test.
    std::vector<int> wrong(threadCount, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        // t is captured by value because the loop changes it while the threads run.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 3; ++round) {
                for (size_t i = 0; i < cases.size(); ++i) {
                    // Each thread starts one case further on, so first requests for different
                    // texts overlap. Later rounds ask for what was requested before.
                    const Case &one = cases[(i + size_t(t)) % cases.size()];
                    if (TextBounds::of(one.font, one.text) != one.measured)
                        ++wrong[size_t(t)];
                }
            }
        });
    }
    // The counters may be read only once all threads have ended.
    for (std::thread &thread : threads)
        thread.join();
    for (const int count : wrong)
        QCOMPARE(count, 0);
    for (const Case &one : cases)
        QCOMPARE(TextBounds::of(one.font, one.text), one.measured);
}

// Measuring text needs a QGuiApplication to exist.
VELLORIA_TEST_MAIN(tst_TextBounds)
#include "tst_TextBounds.moc"
