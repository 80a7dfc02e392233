/*
 * Converts the receipt and payment records to JSON request bodies and reads them back from
 * QVariants. Where a request needs a subset of a record's fields, the method copies them into a
 * private body struct whose fields() names the keys to write, and rec::toJsonText serializes that.
 * Reading goes the other way through one shared template, recordFromVariant, which takes either
 * the record itself or a map from QML.
 */
#include "createreceiptpaymentmodel.h"
#include "receiptpaymentbyidrequest.h"
#include "receiptpaymentrequest.h"

#include "platform/record/recordio.h"

#include <QJsonObject>

namespace qorv::receiptpayment {

namespace {

/// The create body: the entry without its id.
struct CreateBody
{
    // The members are filled by position in toJsonCreate(), so their order here must match that
    // braced list. Neighbours such as comId and billId have the same type, and swapping them would
    // still compile but send each value under the other's key.
    std::optional<qint64> comId;
    std::optional<qint64> billId;
    std::optional<int> type;
    std::optional<qint64> businessType;
    std::optional<QString> businessTypeName;
    std::optional<QString> typeDesc;
    std::optional<QString> date;
    std::optional<QString> customerName;
    std::optional<qint64> customerId;
    std::optional<double> amount;
    std::optional<QString> note;
    std::optional<qint64> rsInOutWardId;
    std::optional<QString> no;

    static constexpr auto fields()
    {
        using T = CreateBody;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("billId", &T::billId),
            rec::field("type", &T::type),
            rec::field("businessType", &T::businessType),
            rec::field("businessTypeName", &T::businessTypeName),
            rec::field("typeDesc", &T::typeDesc),
            rec::field("date", &T::date),
            rec::field("customerName", &T::customerName),
            rec::field("customerId", &T::customerId),
            rec::field("amount", &T::amount),
            rec::field("note", &T::note),
            rec::field("rsInOutWardId", &T::rsInOutWardId),
            rec::field("no", &T::no),
        };
    }
};

/// The update body: the entry's id where the create body has the bill.
struct UpdateBody
{
    // Filled by position in toJsonUpdate(); id and comId share a type, so a changed order would go
    // unnoticed by the compiler. There is no billId member, so an update does not send the bill
    // link, while rsInOutWardId still goes out.
    std::optional<qint64> id;
    std::optional<qint64> comId;
    std::optional<int> type;
    std::optional<qint64> businessType;
    std::optional<QString> businessTypeName;
    std::optional<QString> typeDesc;
    std::optional<QString> date;
    std::optional<QString> customerName;
    std::optional<qint64> customerId;
    std::optional<double> amount;
    std::optional<QString> note;
    std::optional<qint64> rsInOutWardId;
    std::optional<QString> no;

    static constexpr auto fields()
    {
        using T = UpdateBody;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("comId", &T::comId),
            rec::field("type", &T::type),
            rec::field("businessType", &T::businessType),
            rec::field("businessTypeName", &T::businessTypeName),
            rec::field("typeDesc", &T::typeDesc),
            rec::field("date", &T::date),
            rec::field("customerName", &T::customerName),
            rec::field("customerId", &T::customerId),
            rec::field("amount", &T::amount),
            rec::field("note", &T::note),
            rec::field("rsInOutWardId", &T::rsInOutWardId),
            rec::field("no", &T::no),
        };
    }
};

/// The list query, without the delete's id and number.
struct GetAllQuery
{
    // Filled by position in toJsonGetAll(): fromDate, toDate and keyword are all optional texts,
    // so the order matters here too.
    std::optional<qint64> comId;
    std::optional<QString> fromDate;
    std::optional<QString> toDate;
    std::optional<int> type;
    std::optional<QString> keyword;
    // Unlike the filters above, page and size are plain numbers and cannot be none.
    int page = 0;
    int size = 0;

    static constexpr auto fields()
    {
        using T = GetAllQuery;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("fromDate", &T::fromDate),
            rec::field("toDate", &T::toDate),
            rec::field("type", &T::type),
            rec::field("keyword", &T::keyword),
            rec::field("page", &T::page),
            rec::field("size", &T::size),
        };
    }
};

/// The delete body.
struct DeleteBody
{
    // Filled by position in toJsonDelete(), where comId and id could be swapped without a compile
    // error.
    std::optional<qint64> comId;
    std::optional<qint64> id;
    std::optional<int> type;
    std::optional<QString> no;

    static constexpr auto fields()
    {
        using T = DeleteBody;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("id", &T::id),
            rec::field("type", &T::type),
            rec::field("no", &T::no),
        };
    }
};

// Accepts exactly two kinds of value: one whose stored type is T, returned as it is, and a
// QVariantMap, read through the record's JSON keys. Others, an empty QVariant included, give none;
// there is no attempt to convert a text or a number.
template<class T> std::optional<T> recordFromVariant(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<T>())
        return value.value<T>();
    if (value.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    // The map goes through JSON so that the field list that describes the record also serves input
    // from QML, with no second list of keys to maintain.
    return rec::fromJson<T>(QJsonObject::fromVariantMap(value.toMap()));
}

} // namespace

// The record's own fields() lists both id and billId, so it is not serialized directly. For a
// record with id 7 and billId 12, this body carries billId 12 and no id, while toJsonUpdate()
// carries id 7 and no billId.
QByteArray CreateReceiptPaymentModel::toJsonCreate() const
{
    return rec::toJsonText(CreateBody{comId, billId, type, businessType, businessTypeName, typeDesc, date, customerName,
        customerId, amount, note, rsInOutWardId, no});
}

// The id is copied as it stands, so it has to be set beforehand for the body to name an entry.
QByteArray CreateReceiptPaymentModel::toJsonUpdate() const
{
    return rec::toJsonText(UpdateBody{id, comId, type, businessType, businessTypeName, typeDesc, date, customerName,
        customerId, amount, note, rsInOutWardId, no});
}

std::optional<CreateReceiptPaymentModel> CreateReceiptPaymentModel::fromVariant(const QVariant &value)
{
    return recordFromVariant<CreateReceiptPaymentModel>(value);
}

QByteArray ReceiptPaymentRequest::toJsonGetAll() const
{
    return rec::toJsonText(GetAllQuery{comId, fromDate, toDate, type, keyword, page, size});
}

// The same request record serves the list and the delete; the dates, keyword and paging it may
// hold are left out here.
QByteArray ReceiptPaymentRequest::toJsonDelete() const
{
    return rec::toJsonText(DeleteBody{comId, id, type, no});
}

QByteArray ReceiptPaymentByIdRequest::toJson() const
{
    // The record is serialized whole, so a field added to its fields() would join this query and
    // also the map form that fromVariant() reads.
    return rec::toJsonText(*this);
}

std::optional<ReceiptPaymentByIdRequest> ReceiptPaymentByIdRequest::fromVariant(const QVariant &value)
{
    return recordFromVariant<ReceiptPaymentByIdRequest>(value);
}

} // namespace qorv::receiptpayment
