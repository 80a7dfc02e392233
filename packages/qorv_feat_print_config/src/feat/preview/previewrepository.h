#pragma once

#include "printinfomodel.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"

#include <QCoroTask>

namespace qorv {

/// The print preview's back-end calls.
class PreviewRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// GET "/api/client/common/print-template/get-by-processing-area" with billId and type as the
    /// query: one item per processing area of the bill. Nothing when no readable answer came (the
    /// request service or this call has reported it).
    QCoro::Task<std::optional<BaseResponseBoList<PrintInfoModel>>> getListPrintInfo(PrintInfoRequest request);
};

} // namespace qorv
