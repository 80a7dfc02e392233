#pragma once

#include "platform/record/record.h"

#include <QByteArray>
#include <QVariantMap>

namespace qorv::company {

/// One store of an owner company, as the store list shows it. Not the login's store record,
/// which shares the name: the two are never converted into each other. In the list the four owner
/// fields come from the enclosing owner company, not from the store's own JSON.
struct Company
{
    /// The store the session is in; the list marks it.
    bool isCurrent = false;
    /// Sent back as `comId` when the store is updated.
    qint64 id = 0;
    QString name;
    QString address;
    QString phone;
    QString description;
    /// Carried, never shown or sent.
    qint64 businessId = 0;
    QString comOwnerName;
    /// The owner company's owner; carried, never shown.
    QString ownerName;
    QString comOwnerTaxCode;
    /// Sent back as `comOwnerId` when the store is updated.
    qint64 comOwnerId = 0;
    /// The entry that stands for the owner company itself: hidden, not a branch.
    bool parent = false;

    friend bool operator==(const Company &, const Company &) = default;

    /// The keys in the order they are written.
    static constexpr auto fields()
    {
        using T = Company;
        return std::tuple{
            rec::field("isCurrent", &T::isCurrent),
            rec::field("id", &T::id),
            rec::field("name", &T::name),
            rec::field("address", &T::address),
            rec::field("phone", &T::phone),
            rec::field("description", &T::description),
            rec::field("businessId", &T::businessId),
            rec::field("comOwnerName", &T::comOwnerName),
            rec::field("ownerName", &T::ownerName),
            rec::field("comOwnerTaxCode", &T::comOwnerTaxCode),
            rec::field("comOwnerId", &T::comOwnerId),
            rec::field("parent", &T::parent),
        };
    }

    [[nodiscard]] QByteArray toJson() const;
    [[nodiscard]] QVariantMap toVariantMap() const;
    /// The store a route argument or a view's map holds (keys as toJson writes them); every
    /// field at its default when it holds none.
    [[nodiscard]] static Company fromVariant(const QVariant &value);
};

} // namespace qorv::company
