#pragma once

#include "platform/record/record.h"

#include <QByteArray>

namespace qorv::product {

/// The query of the topping-group list: {"comId", "page", "size", "keyword"}, the keyword trimmed
/// when sent (a stray space would find nothing).
struct ToppingGroupGetAllRequest
{
    qint64 comId = 0;
    qint64 page = 0;
    qint64 size = 10;
    QString keyword;

    static constexpr auto fields()
    {
        using R = ToppingGroupGetAllRequest;
        return std::tuple{
            rec::field("comId", &R::comId),
            rec::field("page", &R::page),
            rec::field("size", &R::size, qint64(10)),
            rec::field("keyword", &R::keyword),
        };
    }
};

/// A topping product of a group being saved: {"id", "name"}.
struct ToppingGroupProduct
{
    qint64 id = 0;
    QString name;

    friend bool operator==(const ToppingGroupProduct &, const ToppingGroupProduct &) = default;

    static constexpr auto fields()
    {
        return std::tuple{rec::field("id", &ToppingGroupProduct::id), rec::field("name", &ToppingGroupProduct::name)};
    }
};

/// The topping group being saved. Its update body ends with "id"; its create body has none.
/// "products" is a list even when empty, so a group is never saved without saying its products.
struct ToppingGroupModelRequest
{
    qint64 comId = 0;
    QString name;
    bool requiredOptional = false;
    QList<ToppingGroupProduct> products;
    std::optional<qint64> id;

    friend bool operator==(const ToppingGroupModelRequest &, const ToppingGroupModelRequest &) = default;

    /// {"comId", "name", "requiredOptional", "products"}.
    [[nodiscard]] QByteArray toJsonCreate() const;
    /// {"comId", "name", "requiredOptional", "products", "id"}.
    [[nodiscard]] QByteArray toJsonEdit() const;

    static constexpr auto fields()
    {
        using R = ToppingGroupModelRequest;
        return std::tuple{
            rec::field("comId", &R::comId),
            rec::field("name", &R::name),
            rec::field("requiredOptional", &R::requiredOptional),
            rec::field("products", &R::products),
            rec::field("id", &R::id),
        };
    }
};

} // namespace qorv::product
