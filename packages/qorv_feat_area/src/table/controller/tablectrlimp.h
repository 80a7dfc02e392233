#pragma once

#include "repository/tablerepository.h"
#include "tablectrl.h"

#include <memory>

namespace qorv {

class Box;
class Clock;
class Permissions;
class Router;

/// The table page's controller. Every request carries the store of the session as it is when the
/// request is built, so a change of store is followed at once. After each reload an area that is
/// gone (deleted here or elsewhere) is no longer shown or highlighted: both fall back to all areas.
/// The reservation read at each tap ("key_reservation_id") lives only for the reservation list's
/// hand-off that opened the page; opened any other way the page drops a key left in the box.
class TableCtrlImp : public TableCtrl
{
    Q_OBJECT

public:
    /// `routeArgument`: an ArgumentModel when the create-order screen opened the page to ask for a
    /// table, a ReservationHandOff when the reservation list opened it for a customer who came.
    explicit TableCtrlImp(
        const QVariant &routeArgument = {}, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The route's controller, registered under TableCtrl for the page's life.
    static TableCtrl *obtain(const QVariant &routeArgument, const Services &services = Services::process());

    static inline const QString kCreateOrderRoute = QStringLiteral("/createorder");
    static inline const QString kReservationKey = QStringLiteral("key_reservation_id");

    /// The first load.
    void onInit() override;

    [[nodiscard]] bool isGasBusiness() const override { return m_isGasBusiness; }
    [[nodiscard]] bool canManage() const override;

    /// The body of the bills dialog and the area picker's page.
    static QUrl billsDialogBody();
    static QUrl areaPickerPage();
    static QUrl areaEditListPage();

    QCoro::Task<> getDataWithPaging() override;
    QCoro::Task<> onRefresh() override;
    QCoro::Task<> onLoadMore() override;
    void getTable(qint64 areaId, const TableResponse &table) override;
    TapResult funcOnTapTable(bool isBusy, qint64 areaId, const TableResponse &table) override;
    QCoro::Task<> gotoCreateOrderPage(std::optional<OrderModelMB> item = std::nullopt) override;
    QCoro::Task<> viewOrderDetail(qint64 billId) override;
    QCoro::Task<> funcCreateUpdateArea(qint64 areaId, QString name) override;
    QCoro::Task<> deleteAreaConfirmed(qint64 areaId) override;
    QCoro::Task<> createUpdateTable(qint64 tableId, QString name) override;
    QCoro::Task<> deleteTableConfirmed(qint64 tableId) override;
    void toggleEditMode() override;
    void deleteArea(qint64 areaId) override;
    void deleteTable(qint64 tableId) override;
    [[nodiscard]] QVariantMap tableTile(qint64 tableId) const override;
    void pickBill(int row) override;
    void openAreaMenu() override;
    void openAreaEditList() override;
    void addArea() override;
    /// The area menu's sheet; ends when it closes.
    QCoro::Task<> showAreaMenu();

    /// The body of a change of an area or a table, with the session's store.
    [[nodiscard]] AreaBaseRequest areaBody(std::optional<qint64> areaId, std::optional<QString> name) const;
    [[nodiscard]] AreaBaseRequest tableBody(std::optional<qint64> tableId, std::optional<QString> name) const;

private:
    /// Runs `action` when `code` is granted; otherwise shows the refusal (or, offline, the
    /// no-internet dialog) and returns false.
    bool guarded(const QString &code, const std::function<void()> &action = {}) const;
    /// Shows the answer of a change; on success reloads and, with `autoBack`, closes the form.
    void popupResponse(const BaseResponsePos<> &answer, bool autoBack = true);
    /// Keeps the shown and highlighted areas to areas that still exist.
    void dropVanishedAreas();
    [[nodiscard]] std::optional<AreaResponse> areaById(qint64 areaId) const;
    [[nodiscard]] std::optional<qint64> currentComId() const;
    /// Removes a "key_reservation_id" that is not this page's hand-off: the box is on disk, so a
    /// run killed on the table page leaves it behind for the next start.
    void forgetStaleReservation();

    // Services, resolved once.
    Router &m_router;
    AppInfor &m_appInfor;
    Permissions &m_permissions;
    Clock &m_clock;
    std::shared_ptr<Box> m_box;

    const QVariant m_routeArgument;
    /// The create-order screen asked for a table: a tap hands it back.
    const bool m_askedForTable;
    const bool m_isGasBusiness;
    TableRepository m_tableRepository{this};
    quint64 m_billsDialog = 0;
};

} // namespace qorv
