#pragma once

#include "voucherdetail/maplistmodel.h"
#include "voucherlist/voucherlistcontroller.h"

#include "model/voucherresponse.h"
#include "repository/voucherrepository.h"
#include "value/vouchermethod.h"

#include "controller/pagedload.h"
#include "controller/services.h"

namespace qorv::promotion {

/// The promotion list's controller, registered by type for the list page's life; the detail and
/// create pages and the form's refresh find it there. Rows are shared objects, new on every
/// reload; the right half's mode names one of them (or a pane's own promotion) by identity.
class VoucherListControllerImp : public VoucherListController
{
    Q_OBJECT

public:
    using Voucher = std::shared_ptr<const VoucherResponse>;

    explicit VoucherListControllerImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The registered list controller, or a new one registered by type.
    static VoucherListControllerImp *obtain(const Services &services = Services::process());

    /// Loads the first page.
    void onInit() override;
    QCoro::Task<> start();

    [[nodiscard]] QAbstractListModel *vouchersModel() override { return &m_rowsModel; }
    [[nodiscard]] const QList<Voucher> &rows() const { return m_rows; }
    [[nodiscard]] QString paneMode() const override;
    [[nodiscard]] QVariantMap paneVoucher() const override;
    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] VoucherMethod voucherMethod() const override;
    /// The promotion object the right half names; none for the hint and the create form.
    [[nodiscard]] const Voucher &paneObject() const { return m_paneVoucher; }
    [[nodiscard]] bool paneIsDetail() const { return m_paneIsDetail; }
    /// A new list query: page 0, size 20, no keyword.
    [[nodiscard]] VoucherRequest voucherRequest() const;

    QCoro::Task<> fetchVouchers(bool reset) override;
    QCoro::Task<> refreshList() override;
    QCoro::Task<> search(const QString &text);
    QCoro::Task<> loadMore();

    void functionSearch(const QString &text) override;
    void onRefresh() override;
    void onLoadMore() override;
    void add() override;
    void openRow(int row) override;
    void showHint() override;
    void showCreate() override;
    void showDetail(Voucher voucher) override;
    void showUpdate(Voucher voucher) override;
    VoucherDetailController *paneController(QObject *pageItem) override;

private:
    void setPane(bool isDetail, Voucher voucher);
    void refreshRows();

    // Services, resolved once.
    Router &m_router;
    Permissions &m_permissions;
    const Services m_services;

    const bool m_isTablet;
    VoucherRepository m_repository;
    QList<Voucher> m_rows;
    MapListModel m_rowsModel;
    PagedLoad<BaseResponseBoList<VoucherResponse>> m_paged;
    bool m_paneIsDetail = true;
    Voucher m_paneVoucher;
};

} // namespace qorv::promotion
