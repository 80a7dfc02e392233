/*
 * Turns the customer records into the JSON bodies and queries that the repository sends, and into
 * the variant maps that the views read. Where the wire form differs from the record itself, a
 * private struct holds the sent form: its fields() names the keys, its optional members mark what
 * may go out as null, and a public toJson or createJson fills it by position and serializes it.
 * The two toVariantMap methods start from the written fields and put the read-only ones back by
 * hand. CreateCusRequest::of links both sides by copying a received customer into a request.
 */
#include "cardinformation.h"
#include "createcusrequest.h"
#include "customerparam.h"
#include "customerresponse.h"
#include "historycard.h"

#include "platform/record/recordio.h"

namespace qorv::customer {

namespace {

// An empty text as null, as the create body sends the contact fields.
std::optional<QString> nullWhenEmpty(const QString &text)
{
    // Only a text of length zero becomes null. Blanks are not trimmed, so " " still travels as a
    // text.
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// A narrower form of CardInformation: serializing the full record here would also write cardId and
// cardName, which the create request leaves out.
struct CardCreateBody
{
    std::optional<qint64> cardCode;
    std::optional<qint64> point;
    std::optional<double> amount;

    static constexpr auto fields()
    {
        using T = CardCreateBody;
        return std::tuple{
            rec::field("cardCode", &T::cardCode),
            rec::field("point", &T::point),
            rec::field("amount", &T::amount),
        };
    }
};

// Wire form of CustomerParam. The type is optional here because the param's plain int has no way
// to say null and uses 0 for it.
struct CustomerQuery
{
    int page = 0;
    int size = 0;
    QString sort;
    QString keyword;
    std::optional<int> type;

    static constexpr auto fields()
    {
        using T = CustomerQuery;
        return std::tuple{
            rec::field("page", &T::page),
            rec::field("size", &T::size),
            rec::field("sort", &T::sort),
            rec::field("keyword", &T::keyword),
            rec::field("type", &T::type),
        };
    }
};

// Wire form of HistoryCardRequestParam. Its members stand in another order than the param's, and
// toJson fills them by position, so follow the order here when changing either.
struct HistoryQuery
{
    int page = 0;
    int size = 0;
    qint64 customerId = 0;
    std::optional<int> type;
    qint64 comId = 0;
    bool getWithPaging = false;

    static constexpr auto fields()
    {
        using T = HistoryQuery;
        return std::tuple{
            rec::field("page", &T::page),
            rec::field("size", &T::size),
            rec::field("customerId", &T::customerId),
            rec::field("type", &T::type),
            rec::field("comId", &T::comId),
            rec::field("getWithPaging", &T::getWithPaging),
        };
    }
};

// Filled by position in CreateCusRequest::toJson, so the member order must match that list. Many
// neighbours are QStrings: swapping two of them still compiles but sends the values under the
// wrong keys. It must also stay an aggregate, without constructors, for the brace initialization
// to work.
struct UpdateBody
{
    qint64 id = 0;
    QString name;
    QString code2;
    QString address;
    // The one text of the update body that can be null; the others are sent as they are, even when
    // empty.
    std::optional<QString> phoneNumber;
    QString email;
    QString taxCode;
    QString idNumber;
    QString description;
    qint64 comId = 0;
    int type = 0;
    QString city;
    QString district;
    int gender = 0;
    CardInformation cardInformation;
    QString birthday;

    static constexpr auto fields()
    {
        using T = UpdateBody;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("name", &T::name),
            rec::field("code2", &T::code2),
            rec::field("address", &T::address),
            rec::field("phoneNumber", &T::phoneNumber),
            rec::field("email", &T::email),
            rec::field("taxCode", &T::taxCode),
            rec::field("idNumber", &T::idNumber),
            rec::field("description", &T::description),
            rec::field("comId", &T::comId),
            rec::field("type", &T::type),
            rec::field("city", &T::city),
            rec::field("district", &T::district),
            rec::field("gender", &T::gender),
            rec::field("cardInformation", &T::cardInformation),
            rec::field("birthday", &T::birthday),
        };
    }
};

// Filled by position in CreateCusRequest::createJson, under the same order rule as UpdateBody.
// Texts wrapped in optional go out as null when empty, while name, code2 and birthday stay plain
// texts.
struct CreateBody
{
    QString name;
    QString code2;
    std::optional<QString> address;
    std::optional<QString> phoneNumber;
    std::optional<QString> email;
    std::optional<QString> taxCode;
    std::optional<QString> idNumber;
    std::optional<QString> description;
    qint64 comId = 0;
    int type = 0;
    std::optional<QString> city;
    std::optional<QString> district;
    int gender = 0;
    CardCreateBody cardInformation;
    QString birthday;

    static constexpr auto fields()
    {
        using T = CreateBody;
        return std::tuple{
            rec::field("name", &T::name),
            rec::field("code2", &T::code2),
            rec::field("address", &T::address),
            rec::field("phoneNumber", &T::phoneNumber),
            rec::field("email", &T::email),
            rec::field("taxCode", &T::taxCode),
            rec::field("idNumber", &T::idNumber),
            rec::field("description", &T::description),
            rec::field("comId", &T::comId),
            rec::field("type", &T::type),
            rec::field("city", &T::city),
            rec::field("district", &T::district),
            rec::field("gender", &T::gender),
            rec::field("cardInformation", &T::cardInformation),
            rec::field("birthday", &T::birthday),
        };
    }
};

// Shared by the card's own createJson and the customer's, so both send the same three card keys.
CardCreateBody cardCreateBody(const CardInformation &card)
{
    return {card.cardCode, card.point, card.amount};
}

} // namespace

QByteArray CardInformation::createJson() const
{
    return rec::toJsonText(cardCreateBody(*this));
}

QVariantMap CardInformation::toVariantMap() const
{
    // The generic map covers the written fields only, so a field marked readOnly needs its own
    // insert below to reach the views.
    QVariantMap m = rec::toVariantMap(*this);
    // Without a value the key is still inserted, holding an invalid QVariant, so a view finds it
    // but sees no number.
    m.insert(QStringLiteral("redeemValue"), redeemValue ? QVariant(*redeemValue) : QVariant());
    return m;
}

// Adds the five read-only fields to the generic map by hand; a new readOnly field in fields()
// needs a line here too.
QVariantMap CustomerResponse::toVariantMap() const
{
    QVariantMap m = rec::toVariantMap(*this);
    m.insert(QStringLiteral("pointBalance"), pointBalance);
    m.insert(QStringLiteral("gender"), gender);
    m.insert(QStringLiteral("moneyBalance"), moneyBalance);
    m.insert(QStringLiteral("birthday"), birthday);
    // Goes through the card's own toVariantMap, not the generic one, so that the nested map has
    // redeemValue as well.
    m.insert(
        QStringLiteral("cardInformation"), cardInformation ? QVariant(cardInformation->toVariantMap()) : QVariant());
    return m;
}

CustomerResponse CustomerResponse::empty()
{
    // The record's defaults are type 0 and gender 3, so both are set here; id and comId stay 0
    // until the caller fills them.
    CustomerResponse customer;
    customer.type = int(CustomerType::Customer);
    customer.gender = 1;
    return customer;
}

QByteArray CustomerParam::toJson() const
{
    // For example, keyword "  an " with type 0 is sent as "an" with a null type, while type 2 is
    // sent as 2.
    return rec::toJsonText(
        CustomerQuery{page, size, sort, keyword.trimmed(), type == 0 ? std::nullopt : std::optional<int>(type)});
}

QByteArray HistoryCardRequestParam::toJson() const
{
    return rec::toJsonText(HistoryQuery{
        page, size, customerId, type == 0 ? std::nullopt : std::optional<int>(type), comId, getWithPaging});
}

CreateCusRequest CreateCusRequest::of(const CustomerResponse &customer)
{
    // The customer's code, active flag, balances, action and reason have no place in the request
    // and are dropped.
    CreateCusRequest r;
    r.id = customer.id;
    r.comId = customer.comId;
    r.name = customer.name;
    r.code2 = customer.code2;
    r.address = customer.address;
    r.phoneNumber = customer.phoneNumber;
    r.email = customer.email;
    r.taxCode = customer.taxCode;
    r.idNumber = customer.idNumber;
    r.description = customer.description;
    r.type = customer.type;
    r.city = customer.city;
    r.district = customer.district;
    r.gender = customer.gender;
    // A customer without a card gets an empty CardInformation, so an update sends a card object
    // with no values in it, not a null card.
    r.cardInformation = customer.cardInformation.value_or(CardInformation{});
    r.birthday = customer.birthday;
    return r;
}

QByteArray CreateCusRequest::toJson() const
{
    // The card goes out through its own fields(), with cardId and cardName but without the
    // read-only redeemValue.
    return rec::toJsonText(UpdateBody{id, name, code2, address, nullWhenEmpty(phoneNumber), email, taxCode, idNumber,
        description, comId, type, city, district, gender, cardInformation, birthday});
}

QByteArray CreateCusRequest::createJson() const
{
    // An id set on the request is ignored, since CreateBody has no member for it.
    return rec::toJsonText(CreateBody{name, code2, nullWhenEmpty(address), nullWhenEmpty(phoneNumber),
        nullWhenEmpty(email), nullWhenEmpty(taxCode), nullWhenEmpty(idNumber), nullWhenEmpty(description), comId, type,
        nullWhenEmpty(city), nullWhenEmpty(district), gender, cardCreateBody(cardInformation), birthday});
}

} // namespace qorv::customer
