/*
 * Holds the list state that a refreshing or searching screen binds to. Each setter signals only on
 * a real change, and related flags share one signal, so a handler of it has to read all of them
 * again. The two completion methods are built from the setters.
 */
#include "basesearchappbarcontroller.h"

namespace qorv {

void BaseRefreshGetxController::onScrollOffset(double offset)
{
    // 99.9 hides the flag and 100 shows it; scrolling on from there signals nothing until the
    // offset falls below 100 again.
    const bool show = offset >= 100;
    if (show == m_isShowToTop)
        return;
    m_isShowToTop = show;
    Q_EMIT isShowToTopChanged();
}

void BaseRefreshGetxController::setRefreshing(bool on)
{
    if (m_refreshing == on)
        return;
    m_refreshing = on;
    Q_EMIT refreshStateChanged();
}

void BaseRefreshGetxController::setLoadingMore(bool on)
{
    if (m_loadingMore == on)
        return;
    m_loadingMore = on;
    Q_EMIT refreshStateChanged();
}

void BaseRefreshGetxController::setNoMoreData(bool on)
{
    if (m_noMoreData == on)
        return;
    m_noMoreData = on;
    Q_EMIT refreshStateChanged();
}

void BaseRefreshGetxController::refreshCompleted()
{
    setRefreshing(false);
    // A refreshed list can be paged again, so an earlier end-of-data mark is lifted.
    setNoMoreData(false);
}

void BaseRefreshGetxController::loadMoreCompleted(bool noMore)
{
    setLoadingMore(false);
    setNoMoreData(noMore);
}

void BaseSearchAppbarController::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    Q_EMIT searchTextChanged();
}

void BaseSearchAppbarController::setSearching(bool on)
{
    if (m_isSearching == on)
        return;
    m_isSearching = on;
    Q_EMIT searchFlagsChanged();
}

void BaseSearchAppbarController::setHasSearchText(bool on)
{
    if (m_hasSearchText == on)
        return;
    m_hasSearchText = on;
    Q_EMIT searchFlagsChanged();
}

} // namespace qorv
