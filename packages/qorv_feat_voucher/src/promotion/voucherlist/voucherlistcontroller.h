#pragma once

#include "controller/basesearchappbarcontroller.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QQmlEngine>

#include <memory>

namespace qorv::promotion {

struct VoucherResponse;
struct VoucherMethod;
class VoucherDetailController;

/// The promotion list: pages of 20 promotions of the store with search, pull-to-refresh and
/// load-more (rows of status -1 are left out). On a tablet or desktop it also holds the panel
/// mode of the right half (`VoucherMethod`): nothing selected, a promotion's detail, the create
/// form or the edit form; the detail and create pages change it and the form's refresh resets it.
///
/// What the page binds: vouchers (roles: name, code, statusText, statusTone
/// ("notActive", "active", "other": the tag's theme colours), timeText, typeText, isSelected),
/// emptyText, searchText/hasSearchText/isLoading/isRefreshing/isLoadingMore/isShowToTop; on a
/// tablet paneMode ("hint", "create", "detail", "edit"), paneTitle and paneVoucher (the record the
/// right half shows, as its JSON keys). It calls functionSearch, onRefresh, onLoadMore, add (the
/// "+" button) and openRow(row).
class VoucherListController : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the promotion list page makes its controller")
    Q_PROPERTY(QAbstractListModel *vouchers READ vouchersModel CONSTANT)
    /// "Không có chương trình khuyến mại".
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    /// The right half on a tablet or desktop: "hint", "create", "detail" or "edit".
    Q_PROPERTY(QString paneMode READ paneMode NOTIFY voucherMethodChanged)
    /// The right half's title: "Thêm mới khuyến mại" while creating, "Chi tiết khuyến mại" otherwise.
    Q_PROPERTY(QString paneTitle READ paneTitle NOTIFY voucherMethodChanged)
    /// The promotion of the detail or edit pane (its JSON keys); empty otherwise.
    Q_PROPERTY(QVariantMap paneVoucher READ paneVoucher NOTIFY voucherMethodChanged)
    /// Raised on every change of the mode, so a pane is rebuilt even for the same promotion.
    Q_PROPERTY(int paneSerial READ paneSerial NOTIFY voucherMethodChanged)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    static inline const QString kCodeCreate = QStringLiteral("0901");
    /// The phone's detail page of one promotion; its argument is the promotion's JSON object.
    static inline const QString kDetailRoute = QStringLiteral("/promotion_detail");

    [[nodiscard]] virtual QAbstractListModel *vouchersModel() = 0;
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] virtual QString paneMode() const = 0;
    [[nodiscard]] QString paneTitle() const;
    [[nodiscard]] virtual QVariantMap paneVoucher() const = 0;
    [[nodiscard]] int paneSerial() const { return m_paneSerial; }
    [[nodiscard]] virtual bool isTabletLayout() const = 0;

    /// Loads the page counter's page; `reset` replaces the rows.
    virtual QCoro::Task<> fetchVouchers(bool reset) = 0;
    /// Page 0 again, replacing the rows; the refresh indicator ends.
    virtual QCoro::Task<> refreshList() = 0;

    /// The search field's text changed (after its delay) or was cleared.
    Q_INVOKABLE virtual void functionSearch(const QString &text) = 0;
    Q_INVOKABLE virtual void onRefresh() = 0;
    Q_INVOKABLE virtual void onLoadMore() = 0;
    /// The "+" button: behind "0901", the create route on a phone, the create pane on a tablet.
    Q_INVOKABLE virtual void add() = 0;
    /// A tap on card `row`: its detail page on a phone; on a tablet its detail pane, unless the
    /// pane already holds that very row.
    Q_INVOKABLE virtual void openRow(int row) = 0;
    /// Nothing selected: the hint in the right half.
    Q_INVOKABLE virtual void showHint() = 0;
    /// The create form in the right half.
    Q_INVOKABLE virtual void showCreate() = 0;
    /// The detail page, or the form editing, of that very promotion object (a row's, or the one a
    /// pane shows).
    virtual void showDetail(std::shared_ptr<const VoucherResponse> voucher) = 0;
    virtual void showUpdate(std::shared_ptr<const VoucherResponse> voucher) = 0;
    /// The panel mode now.
    [[nodiscard]] virtual VoucherMethod voucherMethod() const = 0;
    /// The form controller of the pane page `page` (create, detail or edit, as the mode is when the
    /// page asks), registered under the page's tag for the page's life.
    Q_INVOKABLE virtual qorv::promotion::VoucherDetailController *paneController(QObject *pageItem) = 0;

Q_SIGNALS:
    void voucherMethodChanged();

protected:
    void bumpPane()
    {
        ++m_paneSerial;
        Q_EMIT voucherMethodChanged();
    }

private:
    int m_paneSerial = 0;
};

} // namespace qorv::promotion
