#pragma once

#include "applyvoucherrecords.h"

#include "request/baserepository.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

#include <functional>

namespace qorv {
class AppInfor;
}

namespace qorv::voucher {

/// The three requests of the simple-voucher apply sheet. Each call carries the owning controller's
/// cancel token and returns the back-end's envelope as it came (a refusal is a status-false
/// envelope), or nothing when no readable answer came (the request framework has reported it).
/// Every call names the session's store as it is when sent; with no store nothing is sent.
class ApplyVoucherRepository : public BaseRepository
{
public:
    /// `storeId` gives the session's store now (none before a login).
    ApplyVoucherRepository(BaseGetxController *owner, std::function<std::optional<qint64>()> storeId);
    /// The store id from the session's current store.
    ApplyVoucherRepository(BaseGetxController *owner, const AppInfor &session);

    static inline const QString kDetail = QStringLiteral("/api/client/page/voucher/apply/detail");
    static inline const QString kApply = QStringLiteral("/api/client/page/voucher/apply");
    static inline const QString kApplyAll = QStringLiteral("/api/client/page/voucher/apply-all");

    /// GET a page of the card kinds or customers with the voucher's application to each.
    QCoro::Task<std::optional<BaseResponseBoList<ApplyVoucherModel>>> getListApplyVoucher(
        ApplyVoucherDetailRequest request);
    /// POST the changes made row by row.
    QCoro::Task<std::optional<BaseResponsePos<>>> applyVoucher(ApplyVoucherRequest request);
    /// POST the select-all choice with its exceptions.
    QCoro::Task<std::optional<BaseResponsePos<>>> applyAllVoucher(ApplyVoucherRequest request);

    /// The session's store now; none before a login.
    [[nodiscard]] std::optional<qint64> storeId() const { return m_storeId ? m_storeId() : std::nullopt; }

private:
    QCoro::Task<std::optional<BaseResponsePos<>>> post(QString path, ApplyVoucherRequest request, const char *call);

    std::function<std::optional<qint64>()> m_storeId;
};

} // namespace qorv::voucher
