#pragma once

#include "platform/record/recordio.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QLoggingCategory>

namespace qorv {

Q_DECLARE_LOGGING_CATEGORY(lcRepository)

/// Turns what the request service returned into a repository's result: the envelope, or nothing
/// when there was no JSON answer or it cannot be read (logged once, naming the call).
class EnvelopeReader
{
public:
    template<class T>
    static std::optional<BaseResponsePos<T>> pos(const std::optional<QJsonValue> &answer, const char *call)
    {
        if (!answer)
            return std::nullopt;
        QString error;
        auto envelope = BaseResponsePos<T>::fromJson(*answer, {}, &error);
        if (!envelope)
            qCWarning(lcRepository) << call << "answered something unreadable:" << error;
        return envelope;
    }

    /// A page envelope of T rows, or nothing as for `pos`.
    template<class T>
    static std::optional<BaseResponseBoList<T>> page(const std::optional<QJsonValue> &answer, const char *call)
    {
        if (!answer)
            return std::nullopt;
        QString error;
        auto envelope = BaseResponseBoList<T>::fromJson(*answer, {}, &error);
        if (!envelope)
            qCWarning(lcRepository) << call << "answered something unreadable:" << error;
        return envelope;
    }

    /// An envelope whose data is one JSON value of a plain kind (a count), read with its kind's rule.
    template<class T>
    static std::optional<BaseResponsePos<T>> posOfValue(const std::optional<QJsonValue> &answer, const char *call)
    {
        const auto raw = pos<QJsonValue>(answer, call);
        if (!raw)
            return std::nullopt;
        BaseResponsePos<T> envelope;
        envelope.message = raw->message;
        envelope.reason = raw->reason;
        envelope.status = raw->status;
        if (raw->data && !raw->data->isNull()) {
            rec::ReadContext ctx;
            ctx.path = {QStringLiteral("data")};
            T value = rec::Kind<T>::empty();
            if (!rec::Kind<T>::read(*raw->data, value, ctx)) {
                qCWarning(lcRepository) << call << "answered something unreadable:" << ctx.error;
                return std::nullopt;
            }
            envelope.data = std::move(value);
        }
        return envelope;
    }
};

} // namespace qorv
