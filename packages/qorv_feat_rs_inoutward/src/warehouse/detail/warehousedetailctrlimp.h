#pragma once

#include "warehousedetailctrl.h"

#include "repository/warehousedetailrepository.h"

namespace qorv {
class AppConfig;
class AppInfor;
class Clock;
class Permissions;
class Registry;
class Router;
} // namespace qorv

namespace qorv::warehouse {

struct WarehouseArguments;

/// The document detail's controller. Only the answer of the latest load is applied (a quick
/// second tap on the list wins over a slow first one); a deletion on its way ignores a second
/// press. Editing and deleting pass the permission of the document's type ("2202" receipts,
/// "2302" issues) as well as its kind.
class WarehouseDetailCtrlImp : public WarehouseDetailCtrl
{
    Q_OBJECT

public:
    /// `routeArgument`: on a phone the route's DetailWarehouseArguments; on a tablet or desktop
    /// nothing (the list hands each document to `getArguments`).
    explicit WarehouseDetailCtrlImp(
        const QVariant &routeArgument = {}, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The registered WarehouseDetailCtrl, else a new one registered for the route's life.
    static WarehouseDetailCtrl *obtain(const QVariant &routeArgument, const Services &services = Services::process());
    static QUrl routePage();

    /// The base start, then the route's argument (a phone).
    void onInit() override;

    [[nodiscard]] QString timeText() const override;
    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] bool isGas() const override;
    QCoro::Task<> getArguments(QVariant arguments) override;
    QCoro::Task<> getWarehouseDetail(qint64 id) override;
    void copyNumber() override;
    void deleteInOutWard() override;
    void goToCreateWarehouse() override;
    void goBack() override;

    /// The form's argument for the shown document: its lines (tracked and chosen), its own
    /// discount and other costs, its customer and the whole document.
    [[nodiscard]] WarehouseArguments editArguments() const;
    /// Sends the deletion (after the confirmation).
    QCoro::Task<> deleteConfirmed();

private:
    /// Loads `id` and shows it as `code`; on a failure the shown document, id and code stay.
    QCoro::Task<> load(qint64 id, QString code);
    [[nodiscard]] bool guarded() const;

    // Services, resolved once.
    Registry &m_registry;
    Router &m_router;
    AppConfig &m_appConfig;
    AppInfor &m_appInfor;
    Permissions &m_permissions;
    Clock &m_clock;

    const QVariant m_routeArgument;
    const bool m_isTablet;
    WarehouseDetailRepository m_repository{this};
    /// Raised by each load; an answer with an older ticket is dropped.
    quint64 m_loadTicket = 0;
};

} // namespace qorv::warehouse
