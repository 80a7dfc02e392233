#pragma once

#include "apply/promotionapplycontroller.h"
#include "voucherdetail/maplistmodel.h"

#include "model/applyrecords.h"
#include "model/voucherresponse.h"
#include "repository/voucherrepository.h"

#include "controller/pagedload.h"
#include "controller/services.h"

#include <QUrl>

#include <memory>
#include <optional>

namespace qorv::promotion {

/// The apply sheet's controller: one per opening of the sheet, registered under the sheet's own
/// tag while it is open.
///
/// A row shows ticked as the back-end sent it (its `voucherId`), flipped when the row is among the
/// rows changed one by one. Once the select-all box was used every row shows the box's state,
/// flipped for the rows changed since: that is what the apply-all request (every row of the target
/// linked or unlinked, then the changed rows toggled) makes of them, so rows loaded later show the
/// same, and loading them does not change the box. A tap of the box starts the changes again from
/// it: the rows changed before it are covered by "all".
class PromotionApplyControllerImp : public PromotionApplyController
{
    Q_OBJECT

public:
    using Voucher = std::shared_ptr<const VoucherResponse>;
    using Page = BaseResponseBoList<ApplyRow>;

    explicit PromotionApplyControllerImp(
        Voucher voucher, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The sheet's page.
    [[nodiscard]] static QUrl sheetPage();
    /// Shows the apply sheet of `voucher` with a controller of its own, registered while it is
    /// open; completes when the sheet closed.
    static QCoro::Task<> open(Voucher voucher, const Services &services = Services::process());

    /// The first page of card kinds.
    void onInit() override;
    QCoro::Task<> start();
    /// Shows `page` with this controller; completes when it closed.
    QCoro::Task<> show(QUrl page);

    [[nodiscard]] QAbstractListModel *rowsModel() override { return &m_rowsModel; }
    [[nodiscard]] int applyType() const override { return m_applyType; }
    [[nodiscard]] bool isCheckAll() const override { return m_isCheckAll; }
    [[nodiscard]] bool isApplying() const override { return m_applying; }
    [[nodiscard]] bool checkAllUsed() const { return m_checkAllUsed; }
    [[nodiscard]] bool noPendingChanges() const { return m_noPendingChanges; }
    [[nodiscard]] const QList<ApplyItem> &changedItems() const { return m_changedItems; }
    [[nodiscard]] const QList<ApplyRow> &rows() const { return m_rows; }
    /// Whether row `row` shows ticked.
    [[nodiscard]] bool isTicked(int row) const;
    /// The rows query as the next request sends it.
    [[nodiscard]] ApplyRequest applyRequest() const;
    /// The body the confirmation sends now (checkAllType none for the plain apply).
    [[nodiscard]] ApplyResponse applyBody() const;

    QCoro::Task<> fetchApplies(bool reset) override;
    QCoro::Task<> search(const QString &text);
    QCoro::Task<> refresh();
    QCoro::Task<> loadMore();
    /// Switching to the other target: at once while nothing was changed, else after "Đổi loại áp
    /// dụng" is confirmed; changes nothing while that question is open.
    void toggleApplies();
    /// The switch itself: the changes forgotten, the first page of the other target.
    QCoro::Task<> switchTarget();
    /// Sends what changed; completes when the answer came (or none did).
    QCoro::Task<> sendApply();

    void functionSearch(const QString &text) override;
    void onRefresh() override;
    void onLoadMore() override;
    void chooseApplyType(int type) override;
    void checkAll() override;
    void toggleRow(int row) override;
    void applyVoucher() override;

private:
    void refreshRows();
    void setCheckAll(bool on);
    void setApplying(bool on);
    [[nodiscard]] bool isChanged(qint64 applyId) const;

    const Voucher m_voucher;
    VoucherRepository m_repository;

    int m_applyType = kCardKinds;
    bool m_isCheckAll = false;
    bool m_checkAllUsed = false;
    bool m_noPendingChanges = true;
    bool m_applying = false;
    bool m_asking = false;
    QList<ApplyItem> m_changedItems;
    QList<ApplyRow> m_rows;
    MapListModel m_rowsModel;
    PagedLoad<Page> m_paged;
    quint64 m_sheetId = 0;
};

} // namespace qorv::promotion
