#pragma once

#include "controller/basesearchappbarcontroller.h"

#include <QAbstractListModel>
#include <QQmlEngine>

namespace qorv::voucher {

/// The apply sheet of a simple voucher: to which member-card kinds or customers it applies. It
/// loads the voucher's application page by page (10 rows), lets the user tick rows one by one or
/// all at once, remembers the choices across searches, refreshes and pages, and sends only the
/// changes.
///
/// What the page binds: rows (roles: title, subtitle, selected), applyForType (1 card kinds,
/// 2 customers), listTitle, selectAllChecked, selectAllSet, counterText, emptyText, isSaving,
/// hasSearchText, isRefreshing/isLoadingMore. It calls functionSearch, onRefresh, onLoadMore,
/// toggleItem(row), toggleSelectAll, changeApplyForType(kind) and applyVoucher; it closes itself
/// on `finished`.
class ApplyVoucherCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the apply sheet's opener makes its controller")
    Q_PROPERTY(QAbstractListModel *rows READ rowsModel CONSTANT)
    Q_PROPERTY(int applyForType READ applyForType NOTIFY applyForTypeChanged)
    /// "Danh sách thẻ khách hàng áp dụng" or "Danh sách khách hàng áp dụng".
    Q_PROPERTY(QString listTitle READ listTitle NOTIFY applyForTypeChanged)
    /// The select-all box: ticked exactly while everything was ticked with it.
    Q_PROPERTY(bool selectAllChecked READ selectAllChecked NOTIFY selectAllChanged)
    /// The select-all row was used (its counter shows).
    Q_PROPERTY(bool selectAllSet READ selectAllSet NOTIFY selectAllChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY countsChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY countsChanged)
    /// "3 / 12": the ticked rows and the back-end's total, while the select-all row is in use.
    Q_PROPERTY(QString counterText READ counterText NOTIFY countsChanged)
    /// "Không có voucher nào".
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    static inline const QString kRoute = QStringLiteral("/voucher_apply");
    /// The permission that lets a voucher be applied.
    static inline const QString kCodeApply = QStringLiteral("0905");

    [[nodiscard]] virtual QAbstractListModel *rowsModel() = 0;
    [[nodiscard]] virtual int applyForType() const = 0;
    [[nodiscard]] QString listTitle() const;
    [[nodiscard]] virtual bool selectAllChecked() const = 0;
    [[nodiscard]] virtual bool selectAllSet() const = 0;
    [[nodiscard]] virtual int selectedCount() const = 0;
    [[nodiscard]] virtual int totalCount() const = 0;
    [[nodiscard]] QString counterText() const;
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] virtual bool isSaving() const = 0;

    /// Every change of the search text (no pause is waited for) and its clear button.
    Q_INVOKABLE virtual void functionSearch(const QString &text) = 0;
    Q_INVOKABLE virtual void onRefresh() = 0;
    Q_INVOKABLE virtual void onLoadMore() = 0;
    /// A tap on row `row`.
    Q_INVOKABLE virtual void toggleItem(int row) = 0;
    /// A tap on the select-all row.
    Q_INVOKABLE virtual void toggleSelectAll() = 0;
    /// A tap on a radio option: 1 card kinds, 2 customers (asks first when choices would be lost).
    Q_INVOKABLE virtual void changeApplyForType(int kind) = 0;
    /// The "Lưu" button.
    Q_INVOKABLE virtual void applyVoucher() = 0;

Q_SIGNALS:
    void applyForTypeChanged();
    void selectAllChanged();
    void countsChanged();
    void isSavingChanged();
    /// The changes were saved: the sheet closes.
    void finished();
};

} // namespace qorv::voucher
