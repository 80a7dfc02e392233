#pragma once

#include "platform/record/recordio.h"

namespace qorv {

/// One message of the back-end's MQTT notification topics.
struct MqttResponse
{
    /// The payload: the id of the record the message is about.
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
            rec::field("action", &MqttResponse::action),
            rec::field("reason", &MqttResponse::reason),
            rec::field("data", &MqttResponse::data),
        };
    }

    /// Reads a decoded message; nothing when a value has the wrong kind.
    static std::optional<MqttResponse> fromJson(const QJsonObject &o, QString *error = nullptr)
    {
        return rec::fromJson<MqttResponse>(o, error);
    }
};

} // namespace qorv
