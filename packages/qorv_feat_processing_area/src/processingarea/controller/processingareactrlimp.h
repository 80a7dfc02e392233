#pragma once

#include "processingareactrl.h"
#include "repository/processingarearepository.h"

#include "controller/pagedload.h"
#include "controller/services.h"

#include <functional>

namespace qorv {

/// The processing-area list's controller. Every request names the session's store as it is when
/// the request is built. An answer of a load that a newer search or refresh overtook is dropped,
/// so a slow page never lands on another search's list.
class ProcessingAreaCtrlImp : public ProcessingAreaCtrl
{
    Q_OBJECT

public:
    explicit ProcessingAreaCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The list route's controller, registered under ProcessingAreaCtrl for the route's life. On
    /// the tablet-and-desktop layout the detail pane's controller is registered first, with the
    /// route's argument ({"showDefaultScreen": false} opens it on an empty create form).
    static ProcessingAreaCtrl *obtain(const QVariant &routeArgument, const Services &services = Services::process());

    static inline const QString kListRoute = QStringLiteral("/processing_area_list");
    static inline const QString kDetailRoute = QStringLiteral("/processing_area_detail");
    static inline const QString kCodeCreate = QStringLiteral("1201");

    /// The first page (online).
    void onInit() override;

    [[nodiscard]] ProcessingAreaDetailCtrl *processingAreaDetailCtrl() const override;
    [[nodiscard]] AreaRequest areaRequest() const override;
    QCoro::Task<> getProcessingAreaList(bool isLoadmore = false) override;
    QCoro::Task<> search() override;
    QCoro::Task<> refresh() override;
    QCoro::Task<> loadMore() override;
    void openDetail(std::optional<AreaModel> area) override;
    void onDeleteArea(qint64 id) override;
    void goToDetail(int row) override;

private:
    /// Runs `action` when `code` is granted; otherwise the refusal (offline: the no-internet
    /// dialog) and false.
    bool guarded(const QString &code, const std::function<void()> &action = {}) const;
    [[nodiscard]] qint64 currentComId() const;

    // Services, resolved once.
    Registry &m_registry;
    Router &m_router;
    AppInfor &m_appInfor;
    AppConfig &m_appConfig;
    Permissions &m_permissions;

    /// The layout when the route was built: the pane beside the list, or the detail page.
    const bool m_isTablet;
    ProcessingAreaRepository m_repository{this};
    PagedLoad<BaseResponseBoList<AreaModel>> m_paged;
};

} // namespace qorv
