#pragma once

#include "controller/basegetxcontroller.h"
#include "printconfigresponse.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

namespace qorv {

/// The store's print templates on the back-end: all of them, and saving changed rows.
class PrintConfigRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// Every template type of the store; nothing when there is no answer or it cannot be read.
    QCoro::Task<std::optional<BaseResponseBoList<PrintConfigResponse>>> getPrintConfig(qint64 companyId);
    QCoro::Task<std::optional<BaseResponsePos<>>> updateListPrintConfig(QList<PrintConfigResponse> rows);
};

} // namespace qorv
