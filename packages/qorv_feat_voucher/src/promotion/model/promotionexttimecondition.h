#pragma once

#include "platform/record/record.h"

namespace qorv::promotion {

/// One time condition of a promotion. Its values by type:
///  - "days_of_the_week": weekday codes "MON" ... "SUN";
///  - "months": "1" ... "12"; "days": "1" ... "31" (with the birthday flag);
///  - "time_slots": "HH:mm-HH:mm" each; "ignore_days": "yyyy-MM-dd" each.
/// Written with its five keys in order, a field that is none as null.
struct PromotionExtTimeCondition
{
    /// Every element of `values` must be a text: a null one fails the read.
    static constexpr bool strictListElements = true;

    static inline const QString kWeekdays = QStringLiteral("days_of_the_week");
    static inline const QString kMonths = QStringLiteral("months");
    static inline const QString kDays = QStringLiteral("days");
    static inline const QString kTimeSlots = QStringLiteral("time_slots");
    static inline const QString kIgnoreDays = QStringLiteral("ignore_days");

    std::optional<QString> type;
    QStringList values;
    /// On the "days" condition: the promotion also holds on the customer's birthday.
    std::optional<bool> birthday;
    /// Filled by the back-end, carried as received.
    QJsonValue priority;
    std::optional<QString> desc;

    bool operator==(const PromotionExtTimeCondition &) const = default;

    static constexpr auto fields()
    {
        using T = PromotionExtTimeCondition;
        return std::tuple{
            rec::field("type", &T::type),
            rec::field("values", &T::values),
            rec::field("birthday", &T::birthday),
            rec::field("priority", &T::priority),
            rec::field("desc", &T::desc),
        };
    }
};

} // namespace qorv::promotion
