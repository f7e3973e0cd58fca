#include "components/text/legacy/MarkupEntities.h"

namespace {

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

QString decodeMarkupEntities(const QByteArray &text)
{
    static const char spaceTail[] = "bsp;";
    const int size = int(text.size());
    QString result;
    result.reserve(size);
    int i = 0;
    while (i < size) {
        const char c = text.at(i);
        if (c != '&' || size - i < 4) {
            result.append(QChar(uchar(c)));
            ++i;
            continue;
        }
        const char next = text.at(i + 1);
        if (next == '#') {
            int j = i + 2;
            if (j >= size || !isDecimalDigit(text.at(j))) {
                result.append(QLatin1String("&#"));
                i = j;
                continue;
            }
            uint code = 0;
            for (; j < size && isDecimalDigit(text.at(j)); ++j)
                code = (code * 10 + uint(text.at(j) - '0')) % 65536;
            if (code != 0)
                result.append(QChar(ushort(code)));
            if (j < size) {
                if (text.at(j) != ';')
                    result.append(QChar(uchar(text.at(j))));
                ++j;
            }
            i = j;
        } else if (next == 'n') {
            int j = i + 2;
            bool matched = true;
            for (int k = 0; k < 4 && j < size; ++k) {
                const bool same = text.at(j) == spaceTail[k];
                ++j;
                if (!same) {
                    matched = false;
                    break;
                }
            }
            if (matched && j - i == 6)
                result.append(QLatin1Char(' '));
            i = j;
        } else {
            result.append(QLatin1Char('&'));
            result.append(QChar(uchar(next)));
            i += 2;
        }
    }
    return result;
}
