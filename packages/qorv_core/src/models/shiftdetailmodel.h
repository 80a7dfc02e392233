#pragma once

#include "shiftstatusenum.h"

namespace qorv {

/// One cash shift of the shift list.
struct ShiftDetailModel
{
    static constexpr bool strictListElements = true;

    qint64 id = 0;
    QDateTime startTime; ///< read: unreadable or absent gives the current local time (the process clock)
    QDateTime endTime;   ///< invalid when unreadable or absent
    /// Read from codes 0 and 1; any other code, or none, follows endTime: finished when it has one.
    ShiftStatusEnum status = ShiftStatusEnum::inProgress;
    qint64 employeeId = 0;
    QString employeeName;
    double openingCash = 0;
    std::optional<double> closingCash;
    std::optional<double> expectedCash;
    std::optional<double> cashVariance;
    std::optional<QString> description;
    double receiveAmount = 0;
    double otherPaymentAmount = 0;
    double otherReceiptAmount = 0;

    static bool afterRead(ShiftDetailModel &shift, const QJsonObject &o, rec::ReadContext &ctx);

    static constexpr auto fields()
    {
        using T = ShiftDetailModel;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("startTime", &T::startTime).lenient(),
            rec::field("endTime", &T::endTime).lenient(),
            rec::field("status", &T::status).writeOnly(), // read by afterRead: it depends on endTime
            rec::field("employeeId", &T::employeeId),
            rec::field("employeeName", &T::employeeName),
            rec::field("openingCash", &T::openingCash),
            rec::field("closingCash", &T::closingCash),
            rec::field("expectedCash", &T::expectedCash),
            rec::field("cashVariance", &T::cashVariance),
            rec::field("description", &T::description),
            rec::field("receiveAmount", &T::receiveAmount),
            rec::field("otherPaymentAmount", &T::otherPaymentAmount),
            rec::field("otherReceiptAmount", &T::otherReceiptAmount),
        };
    }
};

} // namespace qorv
