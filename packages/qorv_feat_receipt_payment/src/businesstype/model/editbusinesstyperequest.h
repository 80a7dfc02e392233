#pragma once

#include "platform/http/httpmultipart.h"
#include "platform/record/record.h"

namespace qorv::receiptpayment {

/// Renaming a business type: the session's store, the type's id, the new name (trimmed by the
/// caller) and the kind. Sent as multipart form fields: see form().
struct EditBusinessTypeRequest
{
    qint64 comId = 0;
    std::optional<qint64> id;
    QString name;
    int type = 0;

    friend bool operator==(const EditBusinessTypeRequest &, const EditBusinessTypeRequest &) = default;

    /// The form fields comId, id, name, type, each as text (an unknown id as an empty text).
    [[nodiscard]] HttpMultipart form() const;

    static constexpr auto fields()
    {
        using T = EditBusinessTypeRequest;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("id", &T::id),
            rec::field("name", &T::name),
            rec::field("type", &T::type),
        };
    }
};

} // namespace qorv::receiptpayment
