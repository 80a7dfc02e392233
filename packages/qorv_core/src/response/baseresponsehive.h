#pragma once

#include "platform/record/recordio.h"

#include <QString>

#include <optional>

namespace qorv {

/// The result of a local-store operation: status 2 with "Thành công!" and the data, or status 5
/// with "Mã lỗi :" followed directly by the failure's text.
template<class T> struct BaseResponseHive
{
    static constexpr int Success = 2;
    static constexpr int Failure = 5;

    int status = Success;
    QString message;
    std::optional<T> data;

    static BaseResponseHive success(std::optional<T> value = std::nullopt)
    {
        return {Success, QStringLiteral("Thành công!"), std::move(value)};
    }
    static BaseResponseHive failure(const QString &what)
    {
        return {Failure, QStringLiteral("Mã lỗi :") + what, std::nullopt};
    }
    [[nodiscard]] bool ok() const { return status == Success; }

    /// "Status", "Message" and "Data".
    [[nodiscard]] QByteArray toJson() const
    {
        JsonWriter w;
        w.beginObject();
        w.key(QLatin1String("Status"));
        w.value(qint64(status));
        w.key(QLatin1String("Message"));
        w.value(message);
        w.key(QLatin1String("Data"));
        if (data)
            rec::Kind<T>::write(w, *data);
        else
            w.null();
        w.endObject();
        return w.take();
    }
};

/// A page of records read from the local store.
template<class T> struct BaseResponseWithTotalRecords
{
    QList<T> listResult;
};

} // namespace qorv
