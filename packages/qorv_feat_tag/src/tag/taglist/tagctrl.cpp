/*
 * Turns the page's search text and row taps into loads and openings, and announces changes of the
 * keyword and the default mark.
 */
#include "tagctrl.h"

namespace qorv::tag {

void TagCtrl::functionSearch(const QString &text)
{
    setSearchText(text);
    setSearching(!text.isEmpty());
    setHasSearchText(!text.isEmpty());
    // Set before the load, which asks for the kinds matching this keyword.
    setKeyword(text);
    getAllTag();
}

void TagCtrl::openRow(int row)
{
    if (row >= 0 && row < m_tags.count())
        goToDetailPage(m_tags.at(row).id);
}

void TagCtrl::setHasDefault(bool on)
{
    if (m_hasDefault == on)
        return;
    m_hasDefault = on;
    Q_EMIT hasDefaultChanged();
}

void TagCtrl::setKeyword(const QString &text)
{
    if (m_keyword == text)
        return;
    m_keyword = text;
    Q_EMIT keywordChanged();
}

} // namespace qorv::tag
