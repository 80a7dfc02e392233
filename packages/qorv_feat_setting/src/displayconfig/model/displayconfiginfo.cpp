/*
 * Picks parents or children out of the record's flat entry list, as copies sorted by position, so
 * the record itself keeps its order.
 */
#include "displayconfiginfo.h"

#include <algorithm>

namespace qorv {

void DisplayConfigInfo::sortByPosition(QList<DisplayConfigModel> &entries)
{
    std::stable_sort(entries.begin(), entries.end(),
        [](const DisplayConfigModel &a, const DisplayConfigModel &b) { return a.position < b.position; });
}

QList<DisplayConfigModel> DisplayConfigInfo::parents() const
{
    QList<DisplayConfigModel> out;
    for (const auto &e : value.items) {
        // Only an absent parent code makes an entry top-level; one that is present but empty does
        // not.
        if (!e.parentCode)
            out.append(e);
    }
    sortByPosition(out);
    return out;
}

QList<DisplayConfigModel> DisplayConfigInfo::getSortedChildren(const QString &code) const
{
    QList<DisplayConfigModel> out;
    for (const auto &e : value.items) {
        if (e.parentCode && *e.parentCode == code)
            out.append(e);
    }
    sortByPosition(out);
    return out;
}

} // namespace qorv
