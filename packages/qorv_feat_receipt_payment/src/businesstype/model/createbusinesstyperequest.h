#pragma once

#include "platform/http/httpmultipart.h"
#include "platform/record/record.h"

namespace qorv::receiptpayment {

/// Adding a business type: the session's store, the kind and the name exactly as typed. It goes
/// to the back-end as multipart form fields, never as JSON: see form().
struct CreateBusinessTypeRequest
{
    qint64 comId = 0;
    int type = 0;
    QString name;

    friend bool operator==(const CreateBusinessTypeRequest &, const CreateBusinessTypeRequest &) = default;

    /// The form fields comId, type, name, each as text.
    [[nodiscard]] HttpMultipart form() const;

    static constexpr auto fields()
    {
        using T = CreateBusinessTypeRequest;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("type", &T::type),
            rec::field("name", &T::name),
        };
    }
};

} // namespace qorv::receiptpayment
