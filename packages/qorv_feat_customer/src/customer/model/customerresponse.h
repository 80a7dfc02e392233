#pragma once

#include "actionmodel.h"
#include "cardinformation.h"

#include "platform/record/record.h"

#include <QDateTime>
#include <QVariantMap>

namespace qorv::customer {

/// The customer types of `CustomerResponse::type` (0 in a query means every type).
enum class CustomerType : int {
    All = 0,
    Customer = 1,
    CustomerAndSupplier = 2,
    Supplier = 3,
};

/// One customer or supplier of the store, as the customer endpoints answer it (the bill and
/// warehouse packages have records of their own of the same name). `id` and `comId` are
/// required: a record without them makes the whole answer unreadable. Written, it has nineteen
/// keys: the balances, gender, birthday and card are read only. `action` and `reason` never
/// travel: the detail keeps the chosen point action and the last change's message in them.
struct CustomerResponse
{
    static constexpr bool strictListElements = true;

    std::optional<qint64> creator;
    QDateTime createTime;
    std::optional<qint64> updater;
    QDateTime updateTime;
    qint64 id = 0;
    qint64 comId = 0;
    QString name;
    QString code;
    QString code2;
    QString address;
    QString phoneNumber;
    QString email;
    QString taxCode;
    QString idNumber;
    QString description;
    bool active = false;
    int type = 0;
    QString city;
    QString district;
    qint64 pointBalance = 0;
    int gender = 3;
    double moneyBalance = 0;
    QString birthday;
    std::optional<CardInformation> cardInformation;

    std::optional<ActionModel> action;
    QString reason;

    bool operator==(const CustomerResponse &) const = default;

    /// The new, empty customer of the create form and of the rows made on the device: type
    /// customer, gender 1, everything else empty.
    static CustomerResponse empty();

    /// Every JSON field for the views: the written ones and the read-only balances, gender,
    /// birthday and card (null without one).
    [[nodiscard]] QVariantMap toVariantMap() const;

    static constexpr auto fields()
    {
        using T = CustomerResponse;
        return std::tuple{
            rec::field("creator", &T::creator),
            rec::field("createTime", &T::createTime).lenient(),
            rec::field("updater", &T::updater),
            rec::field("updateTime", &T::updateTime).lenient(),
            rec::field("id", &T::id).required(),
            rec::field("comId", &T::comId).required(),
            rec::field("name", &T::name),
            rec::field("code", &T::code),
            rec::field("code2", &T::code2),
            rec::field("address", &T::address),
            rec::field("phoneNumber", &T::phoneNumber),
            rec::field("email", &T::email),
            rec::field("taxCode", &T::taxCode),
            rec::field("idNumber", &T::idNumber),
            rec::field("description", &T::description),
            rec::field("active", &T::active),
            rec::field("type", &T::type),
            rec::field("city", &T::city),
            rec::field("district", &T::district),
            rec::field("pointBalance", &T::pointBalance).readOnly(),
            rec::field("gender", &T::gender, 3).readOnly(),
            rec::field("moneyBalance", &T::moneyBalance).readOnly(),
            rec::field("birthday", &T::birthday).readOnly(),
            rec::field("cardInformation", &T::cardInformation).readOnly(),
        };
    }
};

} // namespace qorv::customer
