#pragma once

#include "basegetxcontroller.h"

namespace qorv {

/// The base of pull-to-refresh screens: the page counter, the refresh/load-more state and the
/// back-to-top flag (shown once the list is scrolled 100 logical pixels or more).
class BaseRefreshGetxController : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")
    Q_PROPERTY(bool isShowToTop READ isShowToTop NOTIFY isShowToTopChanged)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY refreshStateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY refreshStateChanged)
    Q_PROPERTY(bool noMoreData READ noMoreData NOTIFY refreshStateChanged)

public:
    using BaseGetxController::BaseGetxController;

    /// The page index the subclass sends with its list requests.
    int page = 0;

    [[nodiscard]] bool isShowToTop() const { return m_isShowToTop; }
    /// The list view reports its scroll offset; the flag follows it both ways.
    Q_INVOKABLE void onScrollOffset(double offset);

    [[nodiscard]] bool isRefreshing() const { return m_refreshing; }
    [[nodiscard]] bool isLoadingMore() const { return m_loadingMore; }
    [[nodiscard]] bool noMoreData() const { return m_noMoreData; }
    void setRefreshing(bool on);
    void setLoadingMore(bool on);
    void setNoMoreData(bool on);
    /// Ends a pull-to-refresh and a load-more, whatever their outcome.
    void refreshCompleted();
    void loadMoreCompleted(bool noMore);

Q_SIGNALS:
    void isShowToTopChanged();
    void refreshStateChanged();

private:
    bool m_isShowToTop = false;
    bool m_refreshing = false;
    bool m_loadingMore = false;
    bool m_noMoreData = false;
};

/// The base of list screens with a search bar: adds the search text and its two flags.
class BaseSearchAppbarController : public BaseRefreshGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool isSearching READ isSearching WRITE setSearching NOTIFY searchFlagsChanged)
    Q_PROPERTY(bool hasSearchText READ hasSearchText WRITE setHasSearchText NOTIFY searchFlagsChanged)

public:
    using BaseRefreshGetxController::BaseRefreshGetxController;

    [[nodiscard]] QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    [[nodiscard]] bool isSearching() const { return m_isSearching; }
    [[nodiscard]] bool hasSearchText() const { return m_hasSearchText; }
    void setSearching(bool on);
    void setHasSearchText(bool on);

Q_SIGNALS:
    void searchTextChanged();
    void searchFlagsChanged();

private:
    QString m_searchText;
    bool m_isSearching = false;
    bool m_hasSearchText = false;
};

} // namespace qorv
