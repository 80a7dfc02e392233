/*
 * Feeds the picker's sheet with pages of the store's product units and hands the finished
 * selection back to the area form. Every load goes through m_paged, which gets its request from
 * productListRequest() and passes the answer to a callback that ticks and stores the rows. The
 * selection must be taken from the form before the first load, because the callback ticks rows by
 * it.
 */
#include "addproductprocessingareactrlimp.h"

#include "processingareadetailctrl.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "utils/appconfig.h"

#include <QLoggingCategory>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcAreaPicker, "qorv.processingarea.picker")
} // namespace

AddProductProcessingAreaCtrlImp::AddProductProcessingAreaCtrlImp(const Services &services, QObject *parent)
    : AddProductProcessingAreaCtrl(services, parent)
    , m_registry(*services.registry)
    , m_appInfor(*services.appInfor)
    , m_appConfig(*services.appConfig)
    , m_paged(
          *this, [this] { return m_repository.getListProductToAdd(productListRequest()); },
          [this](const BaseResponseBoList<ProductAreaModel> &answer, bool append) {
              if (!answer.status)
                  qCWarning(lcAreaPicker) << "the back-end refused the product units:"
                                          << (answer.message.isEmpty() ? QString() : answer.message.first().message);
              QList<ProductAreaModel> data = answer.data;
              // Ticks come from the selection, not from the back-end, so a unit chosen earlier
              // shows ticked again on a later page or search.
              checkSelectWithOldList(data);
              // Counted before the move below, which may leave data empty.
              const qsizetype brought = data.size();
              if (append)
                  m_products.append(data);
              else
                  m_products.setItems(std::move(data));
              return brought;
          },
          [this] { return !m_appConfig.isOffline(); })
{
}

void AddProductProcessingAreaCtrlImp::onInit()
{
    AddProductProcessingAreaCtrl::onInit();
    if (const ProcessingAreaDetailCtrl *detail = processingAreaDetailCtrl())
        setSelection(detail->workingList());
    getListProductToAdd();
}

qint64 AddProductProcessingAreaCtrlImp::currentComId() const
{
    // Falls back to 0 without a company, or with one that has no id.
    const auto company = m_appInfor.lastCompany();
    return company ? company->id.value_or(0) : 0;
}

ProcessingAreaDetailCtrl *AddProductProcessingAreaCtrlImp::processingAreaDetailCtrl() const
{
    return m_registry.find<ProcessingAreaDetailCtrl>();
}

ProductAreaRequest AddProductProcessingAreaCtrlImp::productListRequest() const
{
    ProductAreaRequest request;
    request.comId = currentComId();
    request.size = PageSize;
    request.page = page;
    request.isCountAll = true;
    request.keyword = searchText().trimmed();
    return request;
}

QCoro::Task<> AddProductProcessingAreaCtrlImp::getListProductToAdd(bool isLoadmore)
{
    co_await m_paged.load(isLoadmore);
}

QCoro::Task<> AddProductProcessingAreaCtrlImp::search()
{
    co_await m_paged.reload();
}

QCoro::Task<> AddProductProcessingAreaCtrlImp::refresh()
{
    co_await m_paged.refresh();
}

QCoro::Task<> AddProductProcessingAreaCtrlImp::loadMore()
{
    co_await m_paged.loadMore();
}

void AddProductProcessingAreaCtrlImp::submit()
{
    // The form copies the list here, before the sheet closes and this controller is released; with
    // no form registered the sheet just closes.
    if (ProcessingAreaDetailCtrl *detail = processingAreaDetailCtrl())
        detail->updateListProductOfArea(selection());
    m_ui.closeTopSheet();
}

} // namespace qorv
