/*
 * Runs the processing-area picker from opening to result. openPicker registers a controller, shows
 * the sheet and waits for it to close; meanwhile onInit, searches and scrolling go through one
 * shared PagedLoad, which calls the fetch and store functions given in the constructor. The
 * working choice is kept apart from the loaded rows, so reloading the list does not change it.
 * submitArea closes the sheet with that choice, which becomes openPicker's answer.
 */
#include "productprocessingareactrlimp.h"

#include "productlog.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "utils/appconfig.h"

#include <QPointer>
#include <QTimer>

namespace qorv::product {

ProductProcessingAreaCtrlImp::ProductProcessingAreaCtrlImp(
    std::optional<ProcessingAreaModel> initialArea, const Services &services, QObject *parent)
    : ProductProcessingAreaCtrl(services, parent)
    , m_appInfor(*services.appInfor)
    , m_appConfig(*services.appConfig)
    , m_router(*services.router)
    , m_paged(
          *this,
          [this]() -> QCoro::Task<std::optional<BaseResponseBoList<ProcessingAreaModel>>> {
              // Without a store, areaRequest() would carry comId 0, so the fetch ends here with no
              // answer and no request is sent.
              if (currentComId().value_or(0) == 0) {
                  qCWarning(lcProduct) << "the processing areas were not asked for: the session has no store";
                  co_return std::nullopt;
              }
              co_return co_await m_productProcessingRepository.getProcessingAreaList(areaRequest());
          },
          [this](const BaseResponseBoList<ProcessingAreaModel> &answer, bool append) {
              // A further page is added below the rows already shown; any other load replaces
              // them. The count returned is that of this answer, not of the whole list.
              if (append)
                  m_areas.append(answer.data);
              else
                  m_areas.setItems(answer.data);
              return answer.data.size();
          },
          [this] { return !m_appConfig.isOffline(); })
{
    // Only stored here; onInit makes it the working choice.
    m_initialArea = std::move(initialArea);
}

QUrl ProductProcessingAreaCtrlImp::pickerPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/processingarea/ProductProcessingAreaPage.qml"));
}

// This is a coroutine that takes the services by reference. They are read up to the showSheet
// call, but the registry is used again after the sheet has closed, so it must outlive the picker.
QCoro::Task<QVariant> ProductProcessingAreaCtrlImp::openPicker(
    std::optional<ProcessingAreaModel> currentArea, const Services &services)
{
    Registry &registry = *services.registry;
    ProductProcessingAreaCtrl *picker = registry.put<ProductProcessingAreaCtrl>(
        makeShared<ProductProcessingAreaCtrlImp>(std::move(currentArea), services));
    // Becomes null if the picker is destroyed while the sheet is open, so the later check never
    // compares a dangling address.
    const QPointer<QObject> opened(picker);
    SheetRequest request;
    request.component = pickerPage();
    request.controller = picker;
    request.title = kTitle;
    const QVariant result = co_await services.ui->showSheet(std::move(request));
    // The picker lives as long as its sheet (unless another opening replaced it). It goes on the
    // next turn: the sheet may have closed from inside one of its calls.
    QTimer::singleShot(0, [&registry, opened] {
        if (opened && registry.find<ProductProcessingAreaCtrl>() == opened.data())
            registry.remove<ProductProcessingAreaCtrl>();
    });
    co_return result;
}

void ProductProcessingAreaCtrlImp::onInit()
{
    ProductProcessingAreaCtrl::onInit();
    // Set before the first load, so the caller's area is the choice even if the load fails or the
    // area is not on the first page.
    setSelectedArea(m_initialArea);
    getProcessingAreaList();
}

std::optional<qint64> ProductProcessingAreaCtrlImp::currentComId() const
{
    // The session's store now, never one remembered at start: the store may have changed since.
    const auto company = m_appInfor.lastCompany();
    // No company and a company without an id both give none.
    return company ? company->id : std::nullopt;
}

AreaRequest ProductProcessingAreaCtrlImp::areaRequest() const
{
    AreaRequest request;
    request.comId = currentComId().value_or(0);
    // Read when the request is built, so the page must be set before the fetch runs. Pages count
    // from 0: page 2 with size 10 asks for the 21st to 30th areas.
    request.page = page;
    request.size = PageSize;
    request.name = searchText().trimmed();
    request.active = AreaStatusEnum::active;
    return request;
}

QCoro::Task<> ProductProcessingAreaCtrlImp::getProcessingAreaList(bool isLoadmore)
{
    co_await m_paged.load(isLoadmore);
}

QCoro::Task<> ProductProcessingAreaCtrlImp::search()
{
    co_await m_paged.reload();
}

QCoro::Task<> ProductProcessingAreaCtrlImp::refresh()
{
    co_await m_paged.refresh();
}

QCoro::Task<> ProductProcessingAreaCtrlImp::loadMore()
{
    co_await m_paged.loadMore();
}

QCoro::Task<> ProductProcessingAreaCtrlImp::createProcessingArea()
{
    // The picker may be destroyed while the management screen is open; the guard is tested after
    // the wait, before any member is touched again.
    const QPointer<ProductProcessingAreaCtrlImp> self(this);
    // Wide: the management screen with its detail on a new area's form; phone: the form alone.
    const bool wide = m_appConfig.isTabletDevice();
    QVariant argument;
    if (wide)
        argument = QVariantMap{{QStringLiteral("showDefaultScreen"), false}};
    co_await m_router.toNamed(wide ? kListRoute : kDetailRoute, argument);
    // Whatever the screen closed with: a new area may be there now. The choice stays.
    if (self)
        co_await refresh();
}

void ProductProcessingAreaCtrlImp::submitArea()
{
    // With nothing chosen the map still holds the key, with a null value, so chosenArea reads a
    // cleared area and not a cancelled sheet.
    m_ui.closeTopSheet(resultMap(selectedArea()));
}

} // namespace qorv::product
