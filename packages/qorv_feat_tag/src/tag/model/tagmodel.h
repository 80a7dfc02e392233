#pragma once

#include "tagcustomers.h"

#include "platform/record/record.h"

namespace qorv::tag {

/// One member-card kind of the store. The kind of rank 1 is the store's default kind; `status` 1
/// is active, any other value inactive. A kind without its id, name, status or default flag
/// cannot be read. `count`, `rank` and `note` are carried through, never shown: the number of
/// holders shown is the length of `customers`.
struct TagModel
{
    qint64 id = 0;
    QString name;
    qint64 count = 0;
    bool isDefault = false;
    int status = 0;
    std::optional<int> rank;
    std::optional<QString> note;
    QList<TagCustomers> customers;

    // Memory only: the row's 0-based place on the ordering sheet, set while it is drawn.
    std::optional<int> sortPosition;

    static constexpr int kActive = 1;
    static constexpr int kInactive = 0;
    [[nodiscard]] bool isActive() const { return status == kActive; }

    friend bool operator==(const TagModel &, const TagModel &) = default;

    static constexpr auto fields()
    {
        using T = TagModel;
        return std::tuple{
            rec::field("id", &T::id).required(),
            rec::field("name", &T::name).required(),
            rec::field("count", &T::count),
            rec::field("isDefault", &T::isDefault).required(),
            rec::field("status", &T::status).required(),
            rec::field("rank", &T::rank),
            rec::field("note", &T::note),
            rec::field("customers", &T::customers),
        };
    }
};

} // namespace qorv::tag
