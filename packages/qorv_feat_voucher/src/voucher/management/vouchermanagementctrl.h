#pragma once

#include "voucher/model/argumenttovoucherdetail.h"

#include "controller/basesearchappbarcontroller.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QQmlEngine>

#include <optional>

namespace qorv::voucher {

class CreateVoucherCtrl;

/// The simple-voucher list: pages of 20 vouchers of the store with search, pull-to-refresh and
/// load-more, shown as coupon cards. On a tablet or desktop it also holds the voucher open in the
/// right half (`argument`): blank (the hint), or the form of a new or an existing voucher. The
/// form and the apply sheet find it in the registry by this type and call back into it.
///
/// What the pages bind: vouchers (roles: id, applyType, code, name, amountText ("Giảm giá 10%",
/// "Giảm giá 50,000 ₫"), expiryText ("HSD: 31/12/2024"), isSelected), emptyText,
/// searchText/hasSearchText/isLoading/isRefreshing/isLoadingMore/isShowToTop, isTabletLayout;
/// on a tablet hasDetail, detailSerial and detailController(pageItem). They call functionSearch,
/// onRefresh, onLoadMore, add (the "+" button) and openRow(row).
class VoucherManagementCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the simple-voucher list page gets its controller from its route")
    Q_PROPERTY(QAbstractListModel *vouchers READ vouchersModel CONSTANT)
    /// "Không có voucher nào".
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// Whether the right half shows a form (a voucher, or a new one).
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY argumentChanged)
    /// Raised on every change of the open voucher, so the right half is rebuilt even for the same
    /// voucher.
    Q_PROPERTY(int detailSerial READ detailSerial NOTIFY argumentChanged)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    /// Create a voucher.
    static inline const QString kCodeCreate = QStringLiteral("0901");
    /// The list on its own route: the wide page on a tablet or desktop, the phone page otherwise.
    static inline const QString kListRoute = QStringLiteral("/voucher");
    /// The form of a phone; its argument is an ArgumentToVoucherDetail, or nothing for a new voucher.
    static inline const QString kCreateRoute = QStringLiteral("/voucher_create");

    [[nodiscard]] virtual QAbstractListModel *vouchersModel() = 0;
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] bool hasDetail() const { return !m_argument.isBlank(); }
    [[nodiscard]] int detailSerial() const { return m_detailSerial; }
    /// The voucher open in the right half; blank when none.
    [[nodiscard]] const ArgumentToVoucherDetail &argument() const { return m_argument; }

    /// Loads the page counter's page: replaces the list, or appends with `isLoadmore`. Only online.
    virtual QCoro::Task<> getListVoucher(bool isLoadmore = false) = 0;

    /// The search field's text changed (after its delay) or was cleared: page 0 of the trimmed text.
    Q_INVOKABLE virtual void functionSearch(const QString &text) = 0;
    /// Page 0 again when online; the refresh indicator ends in every case.
    Q_INVOKABLE virtual void onRefresh() = 0;
    /// The next page appended; the load-more indicator ends in every case.
    Q_INVOKABLE virtual void onLoadMore() = 0;
    /// The "+" button: behind "0901", the form of a new voucher (its route on a phone, the right
    /// half on a tablet or desktop).
    Q_INVOKABLE virtual void add() = 0;
    /// A tap on card `row`: that voucher's form.
    Q_INVOKABLE virtual void openRow(int row) = 0;
    /// The form of `voucher` (none: a new voucher) under a fresh tag: the right half on a tablet
    /// or desktop, the form's route on a phone.
    virtual void goToVoucherDetail(std::optional<VoucherModel> voucher) = 0;
    /// The form saved a voucher: the list reloads and the right half empties.
    virtual void onCreateUpdateVoucher() = 0;
    /// The form deleted voucher `id`: its row leaves the list and the right half empties.
    virtual void onDeleteVoucher(qint64 id) = 0;
    /// Nothing open: the right half shows its hint (the management page's other tab was chosen).
    Q_INVOKABLE void clearDetail() { setArgument({}); }
    /// The form controller of the right half's page `pageItem`, registered under the open
    /// voucher's tag for the page's life.
    Q_INVOKABLE virtual qorv::voucher::CreateVoucherCtrl *detailController(QObject *pageItem) = 0;

Q_SIGNALS:
    void argumentChanged();

protected:
    void setArgument(ArgumentToVoucherDetail argument)
    {
        m_argument = std::move(argument);
        ++m_detailSerial;
        Q_EMIT argumentChanged();
    }

private:
    ArgumentToVoucherDetail m_argument;
    int m_detailSerial = 0;
};

} // namespace qorv::voucher
