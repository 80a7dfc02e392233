/*
 * Loads the store's processing areas page by page and leads a tap to the area's detail. First
 * load, search, refresh and load-more all run through m_paged, which gets its query from
 * areaRequest() and hands the answer to a callback that replaces or extends m_areas. The detail is
 * reached through the registry on the tablet layout and through the router on a phone, a choice
 * fixed when the controller is built.
 */
#include "processingareactrlimp.h"

#include "processingareadetailctrlimp.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include <QLoggingCategory>
#include <QPointer>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcAreaList, "qorv.processingarea.list")
} // namespace

ProcessingAreaCtrlImp::ProcessingAreaCtrlImp(const Services &services, QObject *parent)
    : ProcessingAreaCtrl(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_appConfig(*services.appConfig)
    , m_permissions(*services.permissions)
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_paged(
          *this, [this] { return m_repository.getProcessingAreaList(areaRequest()); },
          [this](const BaseResponseBoList<AreaModel> &answer, bool append) {
              if (!answer.status)
                  qCWarning(lcAreaList) << "the back-end refused the processing areas:"
                                        << (answer.message.isEmpty() ? QString() : answer.message.first().message);
              if (append)
                  m_areas.append(answer.data);
              else
                  m_areas.setItems(answer.data);
              return answer.data.size();
          },
          [this] { return !m_appConfig.isOffline(); })
{
}

ProcessingAreaCtrl *ProcessingAreaCtrlImp::obtain(const QVariant &routeArgument, const Services &services)
{
    // The detail pane first: the list drives it from its first load on.
    if (services.appConfig->isTabletDevice())
        ProcessingAreaDetailCtrlImp::obtain(routeArgument, services);
    if (auto *found = services.registry->find<ProcessingAreaCtrl>())
        return found;
    return services.registry->put<ProcessingAreaCtrl>(makeShared<ProcessingAreaCtrlImp>(services));
}

void ProcessingAreaCtrlImp::onInit()
{
    ProcessingAreaCtrl::onInit();
    // The task is not awaited: a QCoro coroutine starts at the call and runs on after its task is
    // dropped.
    getProcessingAreaList();
}

qint64 ProcessingAreaCtrlImp::currentComId() const
{
    // The session's store now, never one remembered at start: the store may have changed since.
    const auto company = m_appInfor.lastCompany();
    return company ? company->id.value_or(0) : 0;
}

bool ProcessingAreaCtrlImp::guarded(const QString &code, const std::function<void()> &action) const
{
    return BasicFunction::basicComponentFunction(action, m_permissions.value(code)) == BasicFunction::Outcome::Ran;
}

ProcessingAreaDetailCtrl *ProcessingAreaCtrlImp::processingAreaDetailCtrl() const
{
    return m_registry.find<ProcessingAreaDetailCtrl>();
}

AreaRequest ProcessingAreaCtrlImp::areaRequest() const
{
    AreaRequest request;
    request.comId = currentComId();
    request.page = page;
    request.size = PageSize;
    // Trimmed, so " bar " searches for "bar" and a blank field sends an empty name.
    request.name = searchText().trimmed();
    return request;
}

QCoro::Task<> ProcessingAreaCtrlImp::getProcessingAreaList(bool isLoadmore)
{
    co_await m_paged.load(isLoadmore);
}

QCoro::Task<> ProcessingAreaCtrlImp::search()
{
    co_await m_paged.reload();
}

QCoro::Task<> ProcessingAreaCtrlImp::refresh()
{
    co_await m_paged.refresh();
}

QCoro::Task<> ProcessingAreaCtrlImp::loadMore()
{
    co_await m_paged.loadMore();
}

void ProcessingAreaCtrlImp::openDetail(std::optional<AreaModel> area)
{
    if (m_isTablet) {
        if (ProcessingAreaDetailCtrl *detail = processingAreaDetailCtrl())
            detail->selectArea(std::move(area));
        return;
    }
    // The detail controller's onInit() tells the cases apart by the argument's type: an AreaModel
    // opens that area, an empty QVariant leaves the form set for a new one.
    m_router.toNamed(kDetailRoute, area ? QVariant::fromValue(*area) : QVariant());
}

void ProcessingAreaCtrlImp::goToDetail(int row)
{
    if (row < 0) {
        // The QPointer makes the action do nothing if the controller is gone when it runs.
        const QPointer<ProcessingAreaCtrlImp> self(this);
        guarded(kCodeCreate, [self] {
            if (self)
                self->openDetail(std::nullopt);
        });
        return;
    }
    // A row past the end is ignored: with 10 areas loaded, row 10 does nothing.
    if (row < m_areas.count())
        openDetail(m_areas.at(row));
}

void ProcessingAreaCtrlImp::onDeleteArea(qint64 id)
{
    // Runs from the end because removeAt() shifts the rows after it: going up, two rows 3 and 4
    // with the same id would lose only row 3, as row 4 moves into its place.
    for (int row = m_areas.count() - 1; row >= 0; --row) {
        if (m_areas.at(row).id == id)
            m_areas.removeAt(row);
    }
}

} // namespace qorv
