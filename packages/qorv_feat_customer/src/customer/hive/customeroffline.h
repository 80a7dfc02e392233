#pragma once

#include "platform/record/record.h"
#include "platform/store/recordadapter.h"

#include <QDateTime>

#include <memory>

namespace qorv::customer {

struct CustomerResponse;

/// The member card inside an offline customer (local record type 41): every field is stored.
struct CardInformationHive
{
    qint64 cardId = 0;
    qint64 cardCode = 0;
    QString cardName;
    qint64 point = 0;
    double amount = 0;
    qint64 rank = 0;
    qint64 accumValue = 0;
    qint64 redeemValue = 0;

    bool operator==(const CardInformationHive &) const = default;

    static constexpr auto fields()
    {
        using T = CardInformationHive;
        return std::tuple{
            rec::field("cardId", &T::cardId),
            rec::field("cardCode", &T::cardCode),
            rec::field("cardName", &T::cardName),
            rec::field("point", &T::point),
            rec::field("amount", &T::amount),
            rec::field("rank", &T::rank),
            rec::field("accumValue", &T::accumValue),
            rec::field("redeemValue", &T::redeemValue),
        };
    }

    /// Field numbers of the stored format. Never renumber.
    static constexpr auto storedFields()
    {
        using T = CardInformationHive;
        return std::tuple{
            stored::field(0, &T::cardId),
            stored::field(1, &T::cardCode),
            stored::field(2, &T::cardName),
            stored::field(3, &T::point),
            stored::field(4, &T::amount),
            stored::field(5, &T::rank),
            stored::field(6, &T::accumValue),
            stored::field(7, &T::redeemValue),
        };
    }
};

/// One customer of the offline customer copy (local record type 62), as the back-end's offline
/// list answers it; kept under its id. Its type reads 1 and its gender 0 when absent (not the
/// defaults of CustomerResponse).
struct CustomerOffline
{
    static constexpr bool strictListElements = true;

    qint64 id = 0;
    QString name;
    QString code;
    QString code2;
    QString address;
    QString phoneNumber;
    QString email;
    QString taxCode;
    QString idNumber;
    QString description;
    std::optional<QDateTime> createTime;
    std::optional<QDateTime> updateTime;
    qint64 comId = 0;
    qint64 type = 1;
    QString normalizedName;
    QString district;
    QString city;
    std::optional<QString> note;
    std::optional<QDateTime> birthday;
    qint64 pointBalance = 0;
    double moneyBalance = 0;
    std::shared_ptr<CardInformationHive> cardInformation;
    qint64 gender = 0;

    /// Equal fields, the cards compared by value.
    friend bool operator==(const CustomerOffline &a, const CustomerOffline &b);

    /// The customer the offline view shows: identity, codes, contact, times and type; the rest as
    /// a new customer has it (no balance, card, city or district).
    [[nodiscard]] CustomerResponse mapToCustomerBE() const;

    static constexpr auto fields()
    {
        using T = CustomerOffline;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("name", &T::name),
            rec::field("code", &T::code),
            rec::field("code2", &T::code2),
            rec::field("address", &T::address),
            rec::field("phoneNumber", &T::phoneNumber),
            rec::field("email", &T::email),
            rec::field("taxCode", &T::taxCode),
            rec::field("idNumber", &T::idNumber),
            rec::field("description", &T::description),
            rec::field("createTime", &T::createTime).lenient(),
            rec::field("updateTime", &T::updateTime).lenient(),
            rec::field("comId", &T::comId),
            rec::field("type", &T::type, 1),
            rec::field("normalizedName", &T::normalizedName),
            rec::field("district", &T::district),
            rec::field("city", &T::city),
            rec::field("birthday", &T::birthday).lenient(),
            rec::field("note", &T::note),
            rec::field("moneyBalance", &T::moneyBalance),
            rec::field("pointBalance", &T::pointBalance),
            rec::field("cardInformation", &T::cardInformation),
            rec::field("gender", &T::gender),
        };
    }

    /// Field numbers of the stored format, in the order they are written. Never renumber.
    static constexpr auto storedFields()
    {
        using T = CustomerOffline;
        return std::tuple{
            stored::field(0, &T::id),
            stored::field(1, &T::name),
            stored::field(2, &T::code),
            stored::field(3, &T::code2),
            stored::field(4, &T::address),
            stored::field(5, &T::phoneNumber),
            stored::field(6, &T::email),
            stored::field(7, &T::taxCode),
            stored::field(8, &T::idNumber),
            stored::field(9, &T::description),
            stored::field(10, &T::createTime),
            stored::field(11, &T::updateTime),
            stored::field(12, &T::comId),
            stored::field(17, &T::note),
            stored::field(18, &T::birthday),
            stored::field(19, &T::pointBalance),
            stored::field(20, &T::moneyBalance),
            stored::field(21, &T::cardInformation),
            stored::field(22, &T::gender),
            stored::field(13, &T::type),
            stored::field(14, &T::normalizedName),
            stored::field(15, &T::district),
            stored::field(16, &T::city),
        };
    }
};

} // namespace qorv::customer

Q_DECLARE_METATYPE(std::shared_ptr<qorv::customer::CustomerOffline>)
Q_DECLARE_METATYPE(std::shared_ptr<qorv::customer::CardInformationHive>)

namespace qorv::customer {

/// The stored form of an offline customer (type 62); its card goes through type 41.
class CustomerOfflineAdapter final : public RecordAdapter<CustomerOffline, 62>
{
};

class CardInformationAdapter final : public RecordAdapter<CardInformationHive, 41>
{
};

} // namespace qorv::customer
