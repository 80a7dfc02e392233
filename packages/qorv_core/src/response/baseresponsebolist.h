/*
 * Turns one page of a back-end list answer into typed records, or into nothing plus a reason. The
 * envelope keys are read first, through one shared read context, and the elements of the data
 * array after them. The first failure ends the read, so a caller gets the whole page or none of
 * it.
 */
#pragma once

#include "message.h"

#include <functional>

namespace qorv {

/// The back-end's envelope around a page of records: messages, status, the records of the page
/// and the total count over all pages. The JSON's "reason" is checked but not kept.
template<class T> struct BaseResponseBoList
{
    QList<Message> message;
    bool status = false;
    QList<T> data;
    qint64 count = 0;

    using Parser = std::function<std::optional<T>(const QJsonValue &)>;

    static std::optional<BaseResponseBoList> fromJson(
        const QJsonValue &json, Parser parse = {}, QString *error = nullptr)
    {
        if (!json.isObject()) {
            if (error)
                *error = QStringLiteral("the answer is not an object");
            return std::nullopt;
        }
        const QJsonObject o = json.toObject();
        BaseResponseBoList r;
        QString reason;
        rec::ReadContext ctx;
        const auto read = [&](const char *key, auto &member) { return detail::readEnvelopeKey(o, key, member, ctx); };
        // The chain stops at the first key that does not read, so ctx.error belongs to that key.
        if (!read("message", r.message) || !read("reason", reason) || !read("status", r.status)
            || !read("count", r.count)) {
            if (error)
                *error = ctx.error;
            return std::nullopt;
        }
        const QJsonValue d = o.value(QLatin1String("data"));
        // Absent or null data gives an empty page, not a failure.
        if (!d.isUndefined() && !d.isNull()) {
            if (!d.isArray()) {
                if (error)
                    *error = QStringLiteral("data: expected a list");
                return std::nullopt;
            }
            const QJsonArray a = d.toArray();
            r.data.reserve(a.size());
            for (qsizetype i = 0; i < a.size(); ++i) {
                std::optional<T> item;
                // The caller's parser goes before the record's own table. For a T that is neither
                // a record nor QJsonValue it is required: without it item stays empty and the
                // first element fails the read.
                if (parse)
                    item = parse(a.at(i));
                else if constexpr (rec::Record<T>)
                    item = detail::readByKind<T>(a.at(i), error);
                else if constexpr (std::is_same_v<T, QJsonValue>)
                    item = a.at(i);
                if (!item) {
                    // readByKind may already have left a more exact reason, so the index text only
                    // fills an empty one.
                    if (error && error->isEmpty())
                        *error = QStringLiteral("data[%1]: unreadable record").arg(i);
                    return std::nullopt;
                }
                r.data.append(std::move(*item));
            }
        }
        return r;
    }
};

} // namespace qorv
