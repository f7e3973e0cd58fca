/*
 * Builds square tables of integer weights and runs them over an image as a threshold, coverage or
 * mean filter. A disc or Gaussian builder fills the weights, their sum and one dx/dy offset per
 * cell, and the three tables must keep the same length. The whole-image filters walk the
 * destination and hand each pixel to a per-pixel method, which gathers the source pixels around
 * the same coordinates. Without a usable kernel or source image the filters return before writing
 * anything.
 */
#include "core/util/ImageKernel.h"

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

constexpr int largestGaussianSide = 51;

int truncatedDistance(int dx, int dy)
{
    return int(std::sqrt(double(dx * dx + dy * dy)));
}

QList<QRgb> greyTable()
{
    QList<QRgb> table;
    table.reserve(256);
    for (int i = 0; i < 256; ++i)
        table.append(qRgb(i, i, i));
    return table;
}

} // namespace

void ImageKernel::setSize(int n)
{
    m_size = n <= 2 ? 3 : n;
    m_weights.assign(size_t(cellCount()), 0);
    m_weightSum = 0;
    buildOffsets();
}

void ImageKernel::buildOffsets()
{
    const int count = cellCount();
    m_dx.assign(size_t(count), 0);
    m_dy.assign(size_t(count), 0);
    // An odd side centres the offsets, 7 giving -3 to 3; an even side leans to the upper left, 4
    // giving -2 to 1.
    const int half = m_size / 2;
    for (int i = 0; i < count; ++i) {
        m_dx[size_t(i)] = i % m_size - half;
        m_dy[size_t(i)] = i / m_size - half;
    }
}

void ImageKernel::clear()
{
    // The size and the weight sum keep their values; isReady turns false because the empty tables
    // no longer match cellCount.
    m_weights.clear();
    m_dx.clear();
    m_dy.clear();
}

bool ImageKernel::makeDisc()
{
    setSize(7);
    // Offset (3, 2) lies 3.6 away, cut to 3, and is kept; (3, 3) lies 4.2 away, cut to 4. Just the
    // four corners drop out, which leaves a sum of 45.
    for (int i = 0; i < cellCount(); ++i)
        m_weights[size_t(i)] = truncatedDistance(m_dx[size_t(i)], m_dy[size_t(i)]) <= 3 ? 1 : 0;
    recomputeWeightSum();
    return true;
}

bool ImageKernel::makeGaussian(int sigma, double threshold)
{
    // A sigma below 1 would divide by zero in the profile.
    if (sigma < 1)
        return false;
    // Sigma 10 gives 51, the largest side accepted. Setting the lowest bit further down makes an
    // even side odd, so sigma 1 gives 6 and then 7, with a true centre cell.
    const int n = 5 * sigma + 1;
    if (n > largestGaussianSide)
        return false;
    m_threshold = threshold;
    setSize(n | 1);
    const int half = m_size / 2;

    // The profile is computed in single precision on purpose: its outermost entries sit near 1
    // and their truncation decides how far the kernel is trimmed.
    const float twoSigmaSquared = float(2 * sigma * sigma);
    // Scaling by this peak brings the outermost entry to about 1. For sigma 1 the entries from the
    // centre outwards begin 90, 54, 12.
    const float peak = std::exp(float(half * half) / twoSigmaSquared);
    std::vector<unsigned> profile(size_t(m_size), 0);
    profile[size_t(half)] = unsigned(peak);
    unsigned largestOther = 0;
    for (int i = 1; i <= half; ++i) {
        const float value = peak * std::exp(float(-i * i) / twoSigmaSquared);
        const unsigned entry = unsigned(value);
        profile[size_t(half - i)] = entry;
        profile[size_t(half + i)] = entry;
        largestOther = std::max(largestOther, entry);
    }

    // A negative limit, taken as unsigned, lies above every weight.
    const double limit = std::trunc(threshold * double(largestOther));
    for (int i = 0; i < cellCount(); ++i) {
        // Corners lie beyond the profile: with a half side of 3 their distance is 4, so the index
        // is 7 in a table of 7 and the weight is 0.
        const size_t at = size_t(half + truncatedDistance(m_dx[size_t(i)], m_dy[size_t(i)]));
        const unsigned weight = at < profile.size() ? profile[at] : 0;
        // With sigma 1 and threshold 0.5 the limit is 27, half of 54: the weights 90 and 54 stay,
        // 12 becomes 0.
        const bool belowLimit = limit < 0 || double(weight) < limit;
        m_weights[size_t(i)] = belowLimit ? 0 : int(weight);
    }
    recomputeWeightSum();
    trimZeroBorder();
    return true;
}

// Measures the border in one place, the left half of the row just below the centre, and cuts that
// many cells from all four sides. This relies on weights that shrink outwards alike in every
// direction. For sigma 1 and threshold 0.5 those cells hold 0, 0, 54, so a side of 7 becomes 3.
void ImageKernel::trimZeroBorder()
{
    const int half = m_size / 2;
    if (half == 0 || m_weights.empty())
        return;
    const int rowStart = (half + 1) * m_size;
    const int border
        = int(std::count(m_weights.begin() + rowStart, m_weights.begin() + rowStart + half, 0));
    const int side = m_size - 2 * border;
    std::vector<int> kept;
    kept.reserve(size_t(side * side));
    for (int row = border; row < border + side; ++row)
        for (int column = border; column < border + side; ++column)
            kept.push_back(m_weights[size_t(row * m_size + column)]);
    m_weights = std::move(kept);
    m_size = side;
    recomputeWeightSum();
    // Must follow the change of m_size, from which the offsets are computed.
    buildOffsets();
}

int ImageKernel::weightAt(int i) const
{
    return tableValue(m_weights, i);
}

int ImageKernel::dxAt(int i) const
{
    return tableValue(m_dx, i);
}

int ImageKernel::dyAt(int i) const
{
    return tableValue(m_dy, i);
}

int ImageKernel::tableValue(const std::vector<int> &table, int i) const
{
    if (i < 0 || i >= cellCount() || size_t(i) >= table.size())
        return 0;
    return table[size_t(i)];
}

bool ImageKernel::isReady() const
{
    // The positive sum keeps coverageAt and meanAt from dividing by zero, and the equal lengths
    // let clampedSource index the offsets unchecked.
    return m_weightSum > 0 && m_weights.size() == size_t(cellCount())
           && m_dx.size() == m_weights.size() && m_dy.size() == m_weights.size();
}

void ImageKernel::recomputeWeightSum()
{
    m_weightSum = 0;
    for (int weight : m_weights)
        m_weightSum += weight;
}

QPoint ImageKernel::clampedSource(const QImage &source, int x, int y, int cell) const
{
    return {std::clamp(x + m_dx[size_t(cell)], 0, source.width() - 1),
            std::clamp(y + m_dy[size_t(cell)], 0, source.height() - 1)};
}

void ImageKernel::thresholdAt(const QImage &source, QImage &destination, int x, int y) const
{
    if (!isReady() || source.isNull())
        return;
    // A fifth of the weight, rounded down: 9 for the disc's 45. A sum below 5 gives 0, and the
    // first cell then decides for 0 whatever it holds.
    const int needed = int(m_weightSum * 0.2);
    int count = 0;
    for (int i = 0; i < cellCount(); ++i) {
        if (m_weights[size_t(i)] == 1 && source.pixelIndex(clampedSource(source, x, y, i)) == 1)
            ++count;
        if (count >= needed) {
            destination.setPixel(x, y, 0);
            return;
        }
    }
    destination.setPixel(x, y, 1);
}

void ImageKernel::coverageAt(const QImage &source, QImage &destination, int x, int y) const
{
    if (!isReady() || source.isNull())
        return;
    int sum = 0;
    for (int i = 0; i < cellCount(); ++i) {
        // Nine set pixels under the disc give 9 * 255 / 45 = 51; a fully set neighbourhood gives
        // 255.
        if (source.pixelIndex(clampedSource(source, x, y, i)) == 1)
            sum += m_weights[size_t(i)] * 255;
    }
    destination.setPixel(x, y, uint(sum / m_weightSum));
}

void ImageKernel::meanAt(const QImage &source, QImage &destination, int x, int y) const
{
    if (!isReady() || source.isNull())
        return;
    int alpha = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
    for (int i = 0; i < cellCount(); ++i) {
        const int weight = m_weights[size_t(i)];
        const QRgb pixel = source.pixel(clampedSource(source, x, y, i));
        // The channels are averaged independently, so the colour of a transparent pixel counts as
        // much as that of an opaque one.
        alpha += weight * qAlpha(pixel);
        red += weight * qRed(pixel);
        green += weight * qGreen(pixel);
        blue += weight * qBlue(pixel);
    }
    destination.setPixel(
        x, y,
        qRgba(red / m_weightSum, green / m_weightSum, blue / m_weightSum, alpha / m_weightSum));
}

void ImageKernel::applyThreshold(const QImage &source, QImage &destination)
{
    if (!isReady() || source.isNull())
        return;
    QElapsedTimer timer;
    timer.start();
    // In a one-bit image each pixel index is 0 or 1, which is what thresholdAt compares.
    const QImage oneBit = source.convertToFormat(QImage::Format_Mono);
    for (int y = 0; y < destination.height(); ++y)
        for (int x = 0; x < destination.width(); ++x)
            thresholdAt(oneBit, destination, x, y);
    m_lastDurationMs = int(timer.elapsed());
}

// Source and destination must be different objects, since later pixels read neighbours that
// earlier steps have already written.
void ImageKernel::apply(const QImage &source, QImage &destination)
{
    if (!isReady() || source.isNull())
        return;
    QElapsedTimer timer;
    timer.start();
    const bool oneBit = source.depth() == 1;
    // coverageAt writes its result as a palette index, so the destination needs a table in which
    // entry i is grey level i.
    if (oneBit)
        destination = destination.convertToFormat(QImage::Format_Indexed8, greyTable());
    for (int y = 0; y < destination.height(); ++y) {
        for (int x = 0; x < destination.width(); ++x) {
            if (oneBit)
                coverageAt(source, destination, x, y);
            else
                meanAt(source, destination, x, y);
        }
    }
    m_lastDurationMs = int(timer.elapsed());
}
