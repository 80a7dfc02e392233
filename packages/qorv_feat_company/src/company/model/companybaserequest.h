#pragma once

#include "platform/record/record.h"

#include <QByteArray>

#include <optional>

namespace qorv::company {

/// The body of a store's creation or update, built by the store form from its trimmed inputs.
struct CompanyBaseRequest
{
    /// The owner chosen in the form (creation) or the store's own owner (update).
    std::optional<qint64> comOwnerId;
    /// Null on creation; the store's id on update.
    std::optional<qint64> comId;
    QString name;
    /// An empty address stays an empty text.
    QString address;
    /// An empty phone is sent as null.
    std::optional<QString> phone;
    /// An empty description stays an empty text.
    QString description;

    friend bool operator==(const CompanyBaseRequest &, const CompanyBaseRequest &) = default;

    static constexpr auto fields()
    {
        using T = CompanyBaseRequest;
        return std::tuple{
            rec::field("comOwnerId", &T::comOwnerId),
            rec::field("comId", &T::comId),
            rec::field("name", &T::name),
            rec::field("address", &T::address),
            rec::field("phone", &T::phone),
            rec::field("description", &T::description),
        };
    }

    /// The body from the form's texts: each trimmed, an empty phone as null.
    [[nodiscard]] static CompanyBaseRequest fromForm(std::optional<qint64> comOwnerId, std::optional<qint64> comId,
        const QString &name, const QString &address, const QString &phone, const QString &description);
    [[nodiscard]] QByteArray toJson() const;
};

} // namespace qorv::company
