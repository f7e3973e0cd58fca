#pragma once

#include <QImage>

#include <vector>

// A square weight kernel and the filters that run it over an image: a threshold filter for
// one-bit images, a coverage filter that turns a one-bit image into grey levels, and a
// weighted mean for 32-bit images. Source pixels outside the image repeat the nearest edge.
class ImageKernel
{
public:
    ImageKernel() = default;
    ImageKernel(const ImageKernel &) = delete;
    ImageKernel &operator=(const ImageKernel &) = delete;

    // Side length n (3 when n is 2 or less); all weights 0, offsets rebuilt.
    void setSize(int n);
    void buildOffsets();
    void clear();

    bool makeDisc();
    // Refused (false, kernel unchanged) for a sigma below 1 or a side above 51 cells.
    bool makeGaussian(int sigma, double threshold);
    void trimZeroBorder();

    int weightAt(int i) const;
    int dxAt(int i) const;
    int dyAt(int i) const;
    int cellCount() const { return m_size * m_size; }
    int size() const { return m_size; }
    int weightSum() const { return m_weightSum; }
    double threshold() const { return m_threshold; }
    int lastDurationMs() const { return m_lastDurationMs; }

    void thresholdAt(const QImage &source, QImage &destination, int x, int y) const;
    void coverageAt(const QImage &source, QImage &destination, int x, int y) const;
    void meanAt(const QImage &source, QImage &destination, int x, int y) const;

    // Both leave the destination untouched while the kernel holds no weights.
    void applyThreshold(const QImage &source, QImage &destination);
    void apply(const QImage &source, QImage &destination);

private:
    bool isReady() const;
    int tableValue(const std::vector<int> &table, int i) const;
    QPoint clampedSource(const QImage &source, int x, int y, int cell) const;
    void recomputeWeightSum();

    std::vector<int> m_weights;
    std::vector<int> m_dx;
    std::vector<int> m_dy;
    int m_size = 0;
    double m_threshold = 0.0;
    int m_weightSum = 0;
    int m_lastDurationMs = 0;
};
