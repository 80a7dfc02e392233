#pragma once

#include "platform/record/record.h"

namespace qorv {

/// One time rule of a promotion ("days_of_the_week", "months", "days", "time_slots",
/// "ignore_days"); its values are kept exactly as the back end sent them.
struct ExtTimeConditions
{
    static constexpr bool strictListElements = true;

    QString type;
    QList<QJsonValue> values;
    bool birthday = false;
    QJsonValue priority; ///< any JSON value; null when absent
    QJsonValue desc;     ///< any JSON value; null when absent

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("type", &ExtTimeConditions::type),
            rec::field("values", &ExtTimeConditions::values),
            rec::field("birthday", &ExtTimeConditions::birthday),
            rec::field("priority", &ExtTimeConditions::priority),
            rec::field("desc", &ExtTimeConditions::desc),
        };
    }
};

} // namespace qorv
