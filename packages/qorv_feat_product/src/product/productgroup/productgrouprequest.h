#pragma once

#include "platform/record/record.h"

#include <QByteArray>

namespace qorv::product {

/// The body of a group's create and update: the loaded group's id (none for a new one), the
/// session's store and the trimmed texts of the form.
struct ProductGroupRequest
{
    std::optional<qint64> id;
    qint64 comId = 0;
    QString name;
    QString description;

    friend bool operator==(const ProductGroupRequest &, const ProductGroupRequest &) = default;

    /// {"comId", "name", "description"}: a create never names a group.
    [[nodiscard]] QByteArray toJsonCreate() const;
    /// {"id", "comId", "name", "description"}.
    [[nodiscard]] QByteArray toJsonUpdate() const;

    static constexpr auto fields()
    {
        using R = ProductGroupRequest;
        return std::tuple{
            rec::field("id", &R::id),
            rec::field("comId", &R::comId),
            rec::field("name", &R::name),
            rec::field("description", &R::description),
        };
    }
};

/// The body of a group's delete: {"id", "comId"}.
struct DeleteProductGroupRequest
{
    std::optional<qint64> id;
    qint64 comId = 0;

    friend bool operator==(const DeleteProductGroupRequest &, const DeleteProductGroupRequest &) = default;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("id", &DeleteProductGroupRequest::id),
            rec::field("comId", &DeleteProductGroupRequest::comId),
        };
    }
};

} // namespace qorv::product
