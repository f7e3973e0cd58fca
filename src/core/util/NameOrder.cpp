#include "core/util/NameOrder.h"

#include <algorithm>

namespace NameOrder {

int compare(const QString &first, const QString &second)
{
    const auto lower = [](char16_t c) -> char16_t {
        return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    };
    const qsizetype common = std::min(first.size(), second.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t a = first.at(i).unicode();
        const char16_t b = second.at(i).unicode();
        if (a >= 0x80 || b >= 0x80)
            return first.toLower().compare(second.toLower());
        if (lower(a) != lower(b))
            return lower(a) < lower(b) ? -1 : 1;
    }
    // The rest of the longer name may hold a character whose lower-case form is longer still,
    // which changes nothing: the shorter name comes first either way.
    if (first.size() == second.size())
        return 0;
    return first.size() < second.size() ? -1 : 1;
}

void sortAsTexts(QStringList &names)
{
    std::sort(names.begin(), names.end(), [](const QString &first, const QString &second) {
        return std::lexicographical_compare(first.cbegin(), first.cend(), second.cbegin(),
                                            second.cend());
    });
}

} // namespace NameOrder
