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
    request.name = searchText().trimmed();
    return request;
}

QCoro::Task<> ProcessingAreaCtrlImp::getProcessingAreaList(bool isLoadmore)
{
    if (m_appConfig.isOffline())
        co_return;
    const QPointer<ProcessingAreaCtrlImp> self(this);
    if (!isLoadmore)
        ++m_listGeneration;
    const quint64 generation = m_listGeneration;
    const auto answer = co_await m_repository.getProcessingAreaList(areaRequest());
    if (!self || !answer || generation != m_listGeneration)
        co_return;
    if (!answer->status)
        qCWarning(lcAreaList) << "the back-end refused the processing areas:"
                              << (answer->message.isEmpty() ? QString() : answer->message.first().message);
    if (!isLoadmore)
        m_areas.setItems(answer->data);
    else
        m_areas.append(answer->data);
}

QCoro::Task<> ProcessingAreaCtrlImp::search()
{
    page = 0;
    co_await getProcessingAreaList();
}

QCoro::Task<> ProcessingAreaCtrlImp::refresh()
{
    const QPointer<ProcessingAreaCtrlImp> self(this);
    if (!m_appConfig.isOffline()) {
        page = 0;
        co_await getProcessingAreaList();
    }
    if (self)
        refreshCompleted();
}

QCoro::Task<> ProcessingAreaCtrlImp::loadMore()
{
    const QPointer<ProcessingAreaCtrlImp> self(this);
    ++page;
    const qsizetype before = m_areas.count();
    co_await getProcessingAreaList(true);
    if (!self)
        co_return;
    // A page that brought nothing gives its number back, so the next pull asks for it again.
    if (m_areas.count() == before)
        --page;
    loadMoreCompleted(false);
}

void ProcessingAreaCtrlImp::openDetail(std::optional<AreaModel> area)
{
    if (m_isTablet) {
        if (ProcessingAreaDetailCtrl *detail = processingAreaDetailCtrl())
            detail->selectArea(std::move(area));
        return;
    }
    m_router.toNamed(kDetailRoute, area ? QVariant::fromValue(*area) : QVariant());
}

void ProcessingAreaCtrlImp::goToDetail(int row)
{
    if (row < 0) {
        const QPointer<ProcessingAreaCtrlImp> self(this);
        guarded(kCodeCreate, [self] {
            if (self)
                self->openDetail(std::nullopt);
        });
        return;
    }
    if (row < m_areas.count())
        openDetail(m_areas.at(row));
}

void ProcessingAreaCtrlImp::onDeleteArea(qint64 id)
{
    for (int row = m_areas.count() - 1; row >= 0; --row) {
        if (m_areas.at(row).id == id)
            m_areas.removeAt(row);
    }
}

} // namespace qorv
