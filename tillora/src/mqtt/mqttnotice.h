#pragma once

#include "platform/record/record.h"

#include <optional>

namespace qorv {

/// One message of the store's order and kitchen topics: `action`, `reason` (the text shown) and
/// `data.refId`, the id of the record it is about. Same keys and reading rules as the session
/// package's MqttResponse, which takes its place once it is in the core (one line in
/// MqttNotificationService::readMessage).
struct MqttNotice
{
    struct Data
    {
        qint64 refId = 0;

        static constexpr auto fields() { return std::tuple{rec::field("refId", &Data::refId)}; }
    };

    QString action;
    QString reason;
    /// Absent when the message carries none.
    std::optional<Data> data;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("action", &MqttNotice::action),
            rec::field("reason", &MqttNotice::reason),
            rec::field("data", &MqttNotice::data),
        };
    }
};

} // namespace qorv
