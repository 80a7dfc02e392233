#pragma once

#include "message.h"

#include <functional>

namespace qorv {

/// The back-end's envelope around one record: messages, reason, status and the record. `data`
/// is parsed by the caller's function; without one it keeps the raw JSON value (T = QJsonValue).
template<class T = QJsonValue> struct BaseResponsePos
{
    QList<Message> message;
    QString reason;
    bool status = false;
    std::optional<T> data;

    using Parser = std::function<std::optional<T>(const QJsonObject &)>;

    /// Reads an envelope. Absent and null keys take their defaults; a value of the wrong kind (or
    /// a `data` the parser refuses) fails the whole read.
    static std::optional<BaseResponsePos> fromJson(const QJsonValue &json, Parser func = {}, QString *error = nullptr)
    {
        if (!json.isObject()) {
            if (error)
                *error = QStringLiteral("the answer is not an object");
            return std::nullopt;
        }
        const QJsonObject o = json.toObject();
        BaseResponsePos r;
        rec::ReadContext ctx;
        const auto read = [&](const char *key, auto &member) { return detail::readEnvelopeKey(o, key, member, ctx); };
        if (!read("message", r.message) || !read("reason", r.reason) || !read("status", r.status)) {
            if (error)
                *error = ctx.error;
            return std::nullopt;
        }
        const QJsonValue d = o.value(QLatin1String("data"));
        if (!d.isUndefined() && !d.isNull()) {
            if (func) {
                if (!d.isObject()) {
                    if (error)
                        *error = QStringLiteral("data: expected an object");
                    return std::nullopt;
                }
                r.data = func(d.toObject());
                if (!r.data) {
                    if (error)
                        *error = QStringLiteral("data: unreadable record");
                    return std::nullopt;
                }
            } else if constexpr (std::is_same_v<T, QJsonValue>) {
                r.data = d;
            } else {
                // A typed envelope without a parser reads its record with the record's own table.
                r.data = detail::readByKind<T>(d, error);
                if (!r.data)
                    return std::nullopt;
            }
        }
        return r;
    }

    /// "message", "reason", "status" and "data" (null when absent).
    [[nodiscard]] QByteArray toJson() const
    {
        JsonWriter w;
        w.beginObject();
        w.key(QLatin1String("message"));
        writeMessages(w, message);
        w.key(QLatin1String("reason"));
        w.value(reason);
        w.key(QLatin1String("status"));
        w.value(status);
        w.key(QLatin1String("data"));
        if (!data)
            w.null();
        else if constexpr (std::is_same_v<T, QJsonValue>)
            w.value(*data);
        else
            rec::Kind<T>::write(w, *data);
        w.endObject();
        return w.take();
    }

    /// The first message's text, or empty.
    [[nodiscard]] QString firstMessage() const { return message.isEmpty() ? QString() : message.first().message; }
};

} // namespace qorv
