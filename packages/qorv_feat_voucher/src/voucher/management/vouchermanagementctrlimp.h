#pragma once

#include "vouchermanagementctrl.h"

#include "voucher/repository/vouchermanagementrepository.h"

#include "voucherdetail/maplistmodel.h"

#include "controller/pagedload.h"
#include "controller/services.h"

namespace qorv::voucher {

/// The simple-voucher list's controller, registered by type while its page stands; the form and
/// the apply sheet find it there.
class VoucherManagementCtrlImp : public VoucherManagementCtrl
{
    Q_OBJECT

public:
    explicit VoucherManagementCtrlImp(
        const Services &services = Services::process(), StoreId storeId = sessionStoreId(), QObject *parent = nullptr);

    /// The registered list controller, or a new one registered by type.
    static VoucherManagementCtrlImp *obtain(const Services &services = Services::process());

    /// Loads the first page when online.
    void onInit() override;
    QCoro::Task<> start();

    [[nodiscard]] QAbstractListModel *vouchersModel() override { return &m_rowsModel; }
    [[nodiscard]] const QList<VoucherModel> &rows() const { return m_rows; }
    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    /// The list query as the next request sends it (before its store is written).
    [[nodiscard]] const VoucherRequest &request() const { return m_request; }

    QCoro::Task<> getListVoucher(bool isLoadmore = false) override;
    QCoro::Task<> search(QString text);
    QCoro::Task<> refresh();
    QCoro::Task<> loadMore();

    void functionSearch(const QString &text) override;
    void onRefresh() override;
    void onLoadMore() override;
    void add() override;
    void openRow(int row) override;
    void goToVoucherDetail(std::optional<VoucherModel> voucher) override;
    void onCreateUpdateVoucher() override;
    void onDeleteVoucher(qint64 id) override;
    CreateVoucherCtrl *detailController(QObject *pageItem) override;

    /// The text of a card's discount: "Giảm giá 10%" or "Giảm giá 50,000 ₫", by the voucher's kind.
    [[nodiscard]] QString amountText(const VoucherModel &voucher) const;
    /// "HSD: 31/12/2024"; nothing after ": " without an end.
    [[nodiscard]] QString expiryText(const VoucherModel &voucher) const;

private:
    bool isOnline() const;
    void refreshRows();

    // Services, resolved once.
    Router &m_router;
    Permissions &m_permissions;
    AppConfig &m_appConfig;
    Clock &m_clock;
    const Services m_services;

    const bool m_isTablet;
    VoucherRequest m_request;
    VoucherManagementRepository m_repository;
    QList<VoucherModel> m_rows;
    promotion::MapListModel m_rowsModel;
    PagedLoad<BaseResponseBoList<VoucherModel>> m_paged;
};

} // namespace qorv::voucher
