#pragma once

#include "model/tagmodel.h"
#include "model/tagrequest.h"
#include "model/tagsortrequest.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv::tag {

/// The member-card kind endpoints. Each call carries the owning controller's cancel token and
/// returns the back-end's envelope as it came (a refusal is a status-false envelope), or nothing
/// when no readable answer came (the request framework has reported it). An answer holding a
/// kind that cannot be read counts as no answer.
class TagRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// GET every kind of the store whose name matches `keyword` ("" lists them all). The keyword
    /// is sent as the query parameter "keyword", percent-encoded.
    QCoro::Task<std::optional<BaseResponseBoList<TagModel>>> getAllTag(QString keyword);
    /// GET one kind with its holders.
    QCoro::Task<std::optional<BaseResponsePos<TagModel>>> getTagById(qint64 id);
    /// POST ".../create", or PUT ".../update" when `isUpdate`; the answer's data is not read.
    QCoro::Task<std::optional<BaseResponsePos<>>> createUpdateTag(TagRequest request, bool isUpdate);
    /// PUT ".../delete/{id}" without a body.
    QCoro::Task<std::optional<BaseResponsePos<>>> deleteTag(qint64 id);
    /// POST the new ranks as a JSON array, in the list's order.
    QCoro::Task<std::optional<BaseResponsePos<>>> sortTag(QList<TagSortRequest> list);
};

} // namespace qorv::tag
