#pragma once

#include "platform/record/recordio.h"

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
} // namespace detail

} // namespace qorv
