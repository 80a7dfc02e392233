#pragma once

#include "warehousectrl.h"

#include "repository/warehouserepository.h"

#include "controller/pagedload.h"
#include "datefilter/datefiltermodel.h"

#include <QPointer>

namespace qorv {
class AppConfig;
class AppInfor;
class Clock;
class DateFilterManager;
class Permissions;
class Router;
} // namespace qorv

namespace qorv::warehouse {

class WarehouseDetailCtrl;

/// The document list's controller. Each tab, search, period or refresh starts again at page 0
/// and drops the answers of the loads it overtook (PagedLoad); the request's to-date covers its
/// whole last day. Creating a document asks the permission of the type being created.
class WarehouseCtrlImp : public WarehouseCtrl
{
    Q_OBJECT

public:
    static inline const QString kRoute = QStringLiteral("/warehouse");

    /// `detail`: the pane's controller beside the list on a wide window (none on a phone).
    /// `dateFilter`: the date-filter sheet's manager (the process's by default).
    explicit WarehouseCtrlImp(const Services &services = Services::process(), WarehouseDetailCtrl *detail = nullptr,
        DateFilterManager *dateFilter = nullptr, QObject *parent = nullptr);

    /// The registered WarehouseCtrl, else a new one registered for the route's life (with the
    /// detail pane's controller on a wide window).
    static WarehouseCtrl *obtain(const Services &services = Services::process());
    static QUrl routePage();

    /// The tabs, then the first page.
    void onInit() override;

    [[nodiscard]] QString headerTitle() const override;
    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] QObject *detailController() const override;
    QCoro::Task<> getWarehouseWithFilter() override;
    QCoro::Task<> refresh() override;
    QCoro::Task<> loadMore() override;
    QCoro::Task<> functionSearch(QString text) override;
    QCoro::Task<> getDataWithDateTime(QString name, QString fromDate, QString toDate) override;
    QCoro::Task<> onTabChange(int index) override;
    void goToSelectWareHouse(bool isImportGoods) override;
    void tapDay(int row) override;
    void tapDocument(int row) override;
    void showFilterPage() override;

    /// Builds the tabs from the display configuration and the permissions (once, at the start).
    void initFilter();
    /// What the date-filter sheet answered ({"date_filter_model": a DateFilterModel or "reset"}).
    void takeFilterAnswer(const QVariant &answer);
    /// The request of the current page, type, period and search (its page from the counter).
    [[nodiscard]] WarehouseRequest currentRequest() const;
    /// The date-filter choice the sheet opens with.
    [[nodiscard]] const DateFilterModel &dateChoice() const { return m_dateChoice; }

private:
    using Answer = BaseResponsePos<WarehouseModel>;
    qsizetype readPage(const Answer &answer, bool append);
    void redraw();
    QCoro::Task<> openDetail(InOutWardList document);

    // Services, resolved once.
    Router &m_router;
    AppConfig &m_appConfig;
    AppInfor &m_appInfor;
    Permissions &m_permissions;
    Clock &m_clock;
    DateFilterManager &m_dateFilter;
    QPointer<WarehouseDetailCtrl> m_detail;

    const bool m_isTablet;
    WarehouseRepository m_repository{this};
    PagedLoad<Answer> m_paged;
    DateFilterModel m_dateChoice;
};

} // namespace qorv::warehouse
