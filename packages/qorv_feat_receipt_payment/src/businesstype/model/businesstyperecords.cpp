/*
 * Turns the business-type requests into what goes out, JSON text for the list query and multipart
 * text fields for adding and renaming, and reads the picker's argument back out of a QVariant.
 */
#include "createbusinesstyperequest.h"
#include "editbusinesstyperequest.h"
#include "getlistbusinesstypemodel.h"
#include "receiptpaymentargument.h"

#include "platform/record/recordio.h"

#include <QJsonObject>

namespace qorv::receiptpayment {

QByteArray GetListBusinessTypeModel::toJson() const
{
    return rec::toJsonText(*this);
}

HttpMultipart CreateBusinessTypeRequest::form() const
{
    HttpMultipart out;
    out.addText(QStringLiteral("comId"), QString::number(comId));
    out.addText(QStringLiteral("type"), QString::number(type));
    out.addText(QStringLiteral("name"), name);
    return out;
}

HttpMultipart EditBusinessTypeRequest::form() const
{
    HttpMultipart out;
    out.addText(QStringLiteral("comId"), QString::number(comId));
    out.addText(QStringLiteral("id"), id ? QString::number(*id) : QString());
    out.addText(QStringLiteral("name"), name);
    out.addText(QStringLiteral("type"), QString::number(type));
    return out;
}

std::optional<ReceiptPaymentArgument> ReceiptPaymentArgument::fromVariant(const QVariant &value)
{
    // The metatype must match exactly: a plain number or string is not converted, but fails both
    // checks and gives none.
    if (value.metaType() == QMetaType::fromType<ReceiptPaymentArgument>())
        return value.value<ReceiptPaymentArgument>();
    if (value.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    // The map is read through the record's own fields(), so its keys must be spelled "type" and
    // "businessType".
    return rec::fromJson<ReceiptPaymentArgument>(QJsonObject::fromVariantMap(value.toMap()));
}

} // namespace qorv::receiptpayment
