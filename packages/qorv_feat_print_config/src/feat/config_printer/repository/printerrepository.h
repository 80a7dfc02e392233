#pragma once

#include "model/printermodel.h"
#include "model/printerrequests.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv {

/// The print-setting endpoints. Each returns the envelope the back-end sent, or nothing when no
/// JSON answer came (the request service has reported it).
class PrinterRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// GET "/api/client/page/print-setting/get-with-paging" with page, size and keyword.
    QCoro::Task<std::optional<BaseResponseBoList<PrinterModel>>> getListPrinter(ListPrinterRequest request);
};

class CreatePrinterRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// POST "/api/client/page/print-setting/create" with the new printer.
    QCoro::Task<std::optional<BaseResponsePos<>>> createPrinter(CreatePrinterRequest request);
};

class DetailPrinterRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// POST "/api/client/page/print-setting/update" with the changed printer.
    QCoro::Task<std::optional<BaseResponsePos<>>> updatePrinter(UpdatePrinterRequest request);
    /// PUT "/api/client/page/print-setting/delete/{id}", no body.
    QCoro::Task<std::optional<BaseResponsePos<>>> deletePrinter(qint64 id);

    [[nodiscard]] static QString urlDeletePrinter(qint64 id);
};

} // namespace qorv
