#pragma once

#include "controller/basesearchappbarcontroller.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QQmlEngine>

namespace qorv::promotion {

/// The sheet that decides to which member-card kinds or customers a promotion applies: the
/// candidate rows page by page with their state for the promotion, ticked one by one or all at
/// once, and on confirmation only what changed is sent (the apply request for rows changed one by
/// one, the apply-all request once the select-all box was used). Nothing is sent before
/// "Xác nhận"; closing the sheet any other way discards the choices.
///
/// What the sheet binds: rows (roles: isCard, title, subtitle, checked), applyType (1 card kinds,
/// 2 customers), isCheckAll, isApplying, searchText/hasSearchText/isSearching (the search field's
/// delay switch, read when the sheet is built), isRefreshing/isLoadingMore/isLoading. It calls
/// functionSearch, chooseApplyType, checkAll, toggleRow, onRefresh, onLoadMore and applyVoucher.
class PromotionApplyController : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the promotion detail page opens the apply sheet")
    Q_PROPERTY(QAbstractListModel *rows READ rowsModel CONSTANT)
    /// 1: member-card kinds; 2: customers.
    Q_PROPERTY(int applyType READ applyType NOTIFY applyTypeChanged)
    /// The select-all box.
    Q_PROPERTY(bool isCheckAll READ isCheckAll NOTIFY isCheckAllChanged)
    /// The choice is on its way: a second press of "Xác nhận" does nothing.
    Q_PROPERTY(bool isApplying READ isApplying NOTIFY isApplyingChanged)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    static constexpr int kCardKinds = 1;
    static constexpr int kCustomers = 2;

    [[nodiscard]] virtual QAbstractListModel *rowsModel() = 0;
    [[nodiscard]] virtual int applyType() const = 0;
    [[nodiscard]] virtual bool isCheckAll() const = 0;
    [[nodiscard]] virtual bool isApplying() const = 0;

    /// Loads the page counter's page of the current target; `reset` replaces the rows.
    virtual QCoro::Task<> fetchApplies(bool reset) = 0;
    /// The search field changed (at once: this sheet does not wait) or was cleared.
    Q_INVOKABLE virtual void functionSearch(const QString &text) = 0;
    Q_INVOKABLE virtual void onRefresh() = 0;
    Q_INVOKABLE virtual void onLoadMore() = 0;
    /// A radio: the other target asks first when something was changed.
    Q_INVOKABLE virtual void chooseApplyType(int type) = 0;
    /// The select-all box.
    Q_INVOKABLE virtual void checkAll() = 0;
    /// A tap on row `row` (its box or the row).
    Q_INVOKABLE virtual void toggleRow(int row) = 0;
    /// "Xác nhận": sends what changed; the sheet closes when the answer came.
    Q_INVOKABLE virtual void applyVoucher() = 0;

Q_SIGNALS:
    void applyTypeChanged();
    void isCheckAllChanged();
    void isApplyingChanged();
};

} // namespace qorv::promotion
