#pragma once

#include "platform/record/record.h"

#include <QJsonValue>

namespace qorv::customer {

/// A company found by its tax code: its name and address (the service's keys begin with
/// capitals).
struct CustomerInfor
{
    QString comName;
    QString comAddress;

    bool operator==(const CustomerInfor &) const = default;

    static constexpr auto fields()
    {
        using T = CustomerInfor;
        return std::tuple{
            rec::field("ComAddress", &T::comAddress),
            rec::field("ComName", &T::comName),
        };
    }
};

/// The company-information service's answer: whether it found the company, the company, and
/// its error as it came (any JSON value).
struct BaseFillInforCus
{
    bool success = false;
    std::optional<CustomerInfor> data;
    QJsonValue error = QJsonValue(QJsonValue::Null);

    bool operator==(const BaseFillInforCus &) const = default;

    static constexpr auto fields()
    {
        using T = BaseFillInforCus;
        return std::tuple{
            rec::field("success", &T::success),
            rec::field("data", &T::data),
            rec::field("error", &T::error),
        };
    }
};

} // namespace qorv::customer
