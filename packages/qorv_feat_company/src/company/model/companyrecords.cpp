/*
 * Converts the store, owner company and request records to JSON, and maps back to stores, all
 * driven by each record's `fields()` list. A key added there is therefore written and read without
 * a change here.
 */
#include "company.h"
#include "companybaserequest.h"
#include "companyowner.h"

#include "platform/record/recordio.h"

#include <QJsonObject>

namespace qorv::company {

QByteArray Company::toJson() const
{
    return rec::toJsonText(*this);
}

QVariantMap Company::toVariantMap() const
{
    return rec::toVariantMap(*this);
}

Company Company::fromVariant(const QVariant &value)
{
    // Only a QVariantMap is read; an invalid variant, as when a route has no argument, gives a
    // default store with id 0.
    if (value.typeId() != QMetaType::QVariantMap)
        return {};
    return rec::fromJson<Company>(QJsonObject::fromVariantMap(value.toMap())).value_or(Company{});
}

QByteArray CompanyOwner::toJson() const
{
    return rec::toJsonText(*this);
}

CompanyBaseRequest CompanyBaseRequest::fromForm(std::optional<qint64> comOwnerId, std::optional<qint64> comId,
    const QString &name, const QString &address, const QString &phone, const QString &description)
{
    CompanyBaseRequest body;
    body.comOwnerId = comOwnerId;
    body.comId = comId;
    body.name = name.trimmed();
    body.address = address.trimmed();
    const QString trimmedPhone = phone.trimmed();
    // Blanks alone trim to nothing, so "  " leaves the phone unset, just as "" does.
    if (!trimmedPhone.isEmpty())
        body.phone = trimmedPhone;
    body.description = description.trimmed();
    return body;
}

QByteArray CompanyBaseRequest::toJson() const
{
    return rec::toJsonText(*this);
}

} // namespace qorv::company
