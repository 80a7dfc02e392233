#pragma once

#include "voucher/model/voucherconditionmodel.h"

#include "platform/record/record.h"

#include <optional>

namespace qorv::voucher {

/// What the form's create and update send: the keys code, name, id (null when creating),
/// startTime, endTime ("yyyy-MM-dd"), type (always 300, a simple voucher), status, comId and the
/// one condition, in this order.
struct CreateVoucherRequest
{
    QString code;
    QString name;
    std::optional<qint64> id;
    QString startTime;
    QString endTime;
    /// The kind's code: a simple voucher.
    int type = 300;
    int status = 1;
    qint64 comId = 0;
    QList<VoucherConditionModel> conditions;

    bool operator==(const CreateVoucherRequest &) const = default;

    static constexpr auto fields()
    {
        using T = CreateVoucherRequest;
        return std::tuple{
            rec::field("code", &T::code),
            rec::field("name", &T::name),
            rec::field("id", &T::id),
            rec::field("startTime", &T::startTime),
            rec::field("endTime", &T::endTime),
            rec::field("type", &T::type),
            rec::field("status", &T::status),
            rec::field("comId", &T::comId),
            rec::field("conditions", &T::conditions),
        };
    }
};

} // namespace qorv::voucher
