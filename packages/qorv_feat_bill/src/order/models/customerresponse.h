/*
 * Describes the customer, the member card and the customer query as plain records. Each struct
 * pairs its keys with member pointers in fields(), so that generic record code can handle it
 * without knowing the type. A customer nests its card as an optional value, while the query stands
 * alone. A member added to one of these structs also needs an entry in fields(), or it takes no
 * part in that handling.
 */
#pragma once

#include "platform/record/record.h"

#include <QDateTime>
#include <QMetaType>

namespace qorv {

/// A customer's member card, as selling reads it.
struct CardInformation
{
    qint64 cardId = 0;
    qint64 cardCode = 0;
    QString cardName;
    qint64 point = 0;
    double amount = 0;
    int rank = 0;
    qint64 accumValue = 0;
    qint64 redeemValue = 0; ///< money per point

    // Compares every member, so a changed balance alone makes two cards unequal.
    friend bool operator==(const CardInformation &, const CardInformation &) = default;

    static constexpr auto fields()
    {
        using C = CardInformation;
        return std::tuple{
            rec::field("cardId", &C::cardId),
            rec::field("cardCode", &C::cardCode),
            rec::field("cardName", &C::cardName),
            rec::field("point", &C::point),
            rec::field("amount", &C::amount),
            rec::field("rank", &C::rank),
            rec::field("accumValue", &C::accumValue),
            rec::field("redeemValue", &C::redeemValue),
        };
    }
};

/// A customer as selling holds it: the bill's customer and the store's walk-in customer ("KH1"),
/// with the member card's balances. "id" and "comId" are required.
struct CustomerResponse
{
    std::optional<qint64> creator;
    std::optional<QDateTime> createTime;
    std::optional<qint64> updater;
    std::optional<QDateTime> updateTime;
    qint64 id = 0;
    qint64 comId = 0;
    QString name;
    QString code;
    QString code2;
    QString address;
    QString phoneNumber;
    std::optional<QString> email;
    QString taxCode;
    QString idNumber;
    std::optional<QString> description;
    bool active = false;
    int type = 0;
    QString city;
    QString district;
    QString note;
    qint64 pointBalance = 0;
    double moneyBalance = 0;
    // Absent when there is no card, which differs from a card whose values are all 0.
    std::optional<CardInformation> cardInformation;

    /// The walk-in customer's code.
    static inline const QString walkInCode = QStringLiteral("KH1");

    /// The customer of a bill with none chosen: id 0, type 1, nothing else.
    [[nodiscard]] static CustomerResponse empty()
    {
        // The type is set here because a default-constructed customer has type 0. The company id
        // stays 0 as well.
        CustomerResponse c;
        c.type = 1;
        return c;
    }

    // Includes the creator, updater and time fields, so two copies of one customer differ once
    // either has been updated.
    friend bool operator==(const CustomerResponse &, const CustomerResponse &) = default;

    static constexpr auto fields()
    {
        using C = CustomerResponse;
        // Only the two ids are marked as required; the two times are marked lenient.
        return std::tuple{
            rec::field("creator", &C::creator),
            rec::field("createTime", &C::createTime).lenient(),
            rec::field("updater", &C::updater),
            rec::field("updateTime", &C::updateTime).lenient(),
            rec::field("id", &C::id).required(),
            rec::field("comId", &C::comId).required(),
            rec::field("name", &C::name),
            rec::field("code", &C::code),
            rec::field("code2", &C::code2),
            rec::field("address", &C::address),
            rec::field("phoneNumber", &C::phoneNumber),
            rec::field("email", &C::email),
            rec::field("taxCode", &C::taxCode),
            rec::field("idNumber", &C::idNumber),
            rec::field("description", &C::description),
            rec::field("active", &C::active),
            rec::field("type", &C::type),
            rec::field("city", &C::city),
            rec::field("district", &C::district),
            rec::field("note", &C::note),
            rec::field("pointBalance", &C::pointBalance),
            rec::field("moneyBalance", &C::moneyBalance),
            rec::field("cardInformation", &C::cardInformation),
        };
    }
};

/// The query of a page of customers; the keyword is sent trimmed.
struct CustomerRequest
{
    qint64 page = 0;
    qint64 size = 10;
    // Empty unless the caller sets it, as is the keyword.
    QString sort;
    QString keyword;
    int type = 1;

    static constexpr auto fields()
    {
        using C = CustomerRequest;
        // The defaults given for size and type repeat the member initialisers, 10 and 1; change
        // both places together.
        return std::tuple{
            rec::field("page", &C::page),
            rec::field("size", &C::size, qint64(10)),
            rec::field("sort", &C::sort),
            rec::field("keyword", &C::keyword),
            rec::field("type", &C::type, 1),
        };
    }
};

} // namespace qorv

// Lets a QVariant carry a customer. The macro has to stand outside the namespace, with the
// qualified name.
Q_DECLARE_METATYPE(qorv::CustomerResponse)
