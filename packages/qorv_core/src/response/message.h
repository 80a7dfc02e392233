#pragma once

#include "platform/record/jsonwriter.h"
#include "platform/record/record.h"

#include <QJsonArray>
#include <QJsonObject>

namespace qorv {

/// One message of a back-end envelope.
struct Message
{
    QString code;
    QString message;

    static constexpr auto fields()
    {
        return std::tuple{rec::field("code", &Message::code), rec::field("message", &Message::message)};
    }
};

/// Writes the messages of an envelope as a JSON list (out of line: the kinds that write records
/// are in recordio.h, which the envelope headers do not include).
void writeMessages(JsonWriter &w, const QList<Message> &messages);

namespace detail {
/// Reads the optional `key` of an envelope into `member` by its kind; absent and null keep the
/// default. False (with the reason in `ctx`) on a value of another kind.
template<class M> bool readEnvelopeKey(const QJsonObject &o, const char *key, M &member, rec::ReadContext &ctx)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return true;
    ctx.path = {QLatin1String(key)};
    return rec::Kind<M>::read(v, member, ctx);
}

/// Reads a whole value (the data of an envelope) by its kind; the reason in `error` when it does
/// not read. The kinds are defined in recordio.h, which the code that reads envelopes includes:
/// the envelopes themselves are declared in headers that every controller sees.
template<class T> std::optional<T> readByKind(const QJsonValue &v, QString *error)
{
    T out{};
    rec::ReadContext ctx;
    if (!rec::Kind<T>::read(v, out, ctx)) {
        if (error)
            *error = ctx.error;
        return std::nullopt;
    }
    return out;
}
} // namespace detail

} // namespace qorv
