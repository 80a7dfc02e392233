#include "addproductprocessingareactrlimp.h"

#include "processingareadetailctrl.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "utils/appconfig.h"

#include <QLoggingCategory>
#include <QPointer>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcAreaPicker, "qorv.processingarea.picker")
} // namespace

AddProductProcessingAreaCtrlImp::AddProductProcessingAreaCtrlImp(const Services &services, QObject *parent)
    : AddProductProcessingAreaCtrl(services, parent)
    , m_registry(*services.registry)
    , m_appInfor(*services.appInfor)
    , m_appConfig(*services.appConfig)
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
    if (m_appConfig.isOffline())
        co_return;
    const QPointer<AddProductProcessingAreaCtrlImp> self(this);
    if (!isLoadmore)
        ++m_listGeneration;
    const quint64 generation = m_listGeneration;
    const auto answer = co_await m_repository.getListProductToAdd(productListRequest());
    if (!self || !answer || generation != m_listGeneration)
        co_return;
    if (!answer->status)
        qCWarning(lcAreaPicker) << "the back-end refused the product units:"
                                << (answer->message.isEmpty() ? QString() : answer->message.first().message);
    QList<ProductAreaModel> data = answer->data;
    checkSelectWithOldList(data);
    if (!isLoadmore)
        m_products.setItems(std::move(data));
    else
        m_products.append(data);
}

QCoro::Task<> AddProductProcessingAreaCtrlImp::search()
{
    page = 0;
    co_await getListProductToAdd();
}

QCoro::Task<> AddProductProcessingAreaCtrlImp::refresh()
{
    const QPointer<AddProductProcessingAreaCtrlImp> self(this);
    if (!m_appConfig.isOffline()) {
        page = 0;
        co_await getListProductToAdd();
    }
    if (self)
        refreshCompleted();
}

QCoro::Task<> AddProductProcessingAreaCtrlImp::loadMore()
{
    const QPointer<AddProductProcessingAreaCtrlImp> self(this);
    ++page;
    const qsizetype before = m_products.count();
    co_await getListProductToAdd(true);
    if (!self)
        co_return;
    if (m_products.count() == before)
        --page;
    loadMoreCompleted(false);
}

void AddProductProcessingAreaCtrlImp::submit()
{
    if (ProcessingAreaDetailCtrl *detail = processingAreaDetailCtrl())
        detail->updateListProductOfArea(selection());
    m_ui.closeTopSheet();
}

} // namespace qorv
