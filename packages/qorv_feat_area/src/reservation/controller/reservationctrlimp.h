#pragma once

#include "repository/reservationrepository.h"
#include "reservationctrl.h"

#include <memory>

namespace qorv {

class AppInfor;
class Box;
class Clock;
class Permissions;
class Router;

/// The reservation screens' controller. Every request names the session's store as it is when the
/// request is built. A status change passes "1601" (as a create or an edit does), a delete "1605".
/// The reservation a table is chosen for is kept under "key_reservation_id" only while the table
/// page it opened is open: closing that page removes it, and the page is opened with a
/// ReservationHandOff so that it tells this key from one a killed run left in the box.
class ReservationCtrlImp : public ReservationCtrl
{
    Q_OBJECT

public:
    explicit ReservationCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The list page's controller: the one registered, else a new one under ReservationCtrl.
    static ReservationCtrl *findOrRegister(const Services &services = Services::process());
    /// The form page's: the one the list page registered.
    static ReservationCtrl *find(const Services &services = Services::process());

    static inline const QString kListRoute = QStringLiteral("/reservation");
    static inline const QString kFormRoute = QStringLiteral("/create_reservation");
    static inline const QString kTableRoute = QStringLiteral("/table");
    static inline const QString kReservationKey = QStringLiteral("key_reservation_id");
    static inline const QString kCodeCreateEdit = QStringLiteral("1601");
    static inline const QString kCodeDelete = QStringLiteral("1605");

    /// The first page, then an empty form.
    void onInit() override;

    QCoro::Task<> getData() override;
    QCoro::Task<> onRefresh() override;
    QCoro::Task<> onLoadMore() override;
    QCoro::Task<> actionCreateUpdate() override;
    void updateStatus(qint64 id, int status) override;
    void openForm() override;
    void pickTime(const QDateTime &picked) override;
    [[nodiscard]] QDateTime pickerStart() const override;
    [[nodiscard]] QDateTime pickerEnd() const override;
    void submit() override;
    void cancelReservation(int row) override;
    void confirmCustomerCame(int row) override;
    void chooseTable(int row) override;
    void deleteReservation(int row) override;

    /// The body of a create or an edit from the form (after a past time was moved on).
    [[nodiscard]] ReservationRequest formRequest() const;
    /// The body of a status change: id, store and status, the rest null.
    [[nodiscard]] ReservationRequest statusRequest(qint64 id, int status) const;

protected:
    [[nodiscard]] QDateTime now() const override;

private:
    /// Runs `action` when `code` is granted; otherwise shows the refusal (or, offline, the
    /// no-internet dialog) and returns false.
    bool guarded(const QString &code, const std::function<void()> &action = {}) const;
    QCoro::Task<> createReservation(ReservationRequest request);
    QCoro::Task<> updateReservation(ReservationRequest request);
    QCoro::Task<> deleteConfirmed(qint64 id, std::optional<qint64> comId);
    QCoro::Task<> chooseTableFor(qint64 id);
    /// Closes the phone's form page, shows the answer and reloads.
    QCoro::Task<> popupResponse(BaseResponsePos<> answer);
    [[nodiscard]] std::optional<qint64> currentComId() const;

    // Services, resolved once.
    Router &m_router;
    AppInfor &m_appInfor;
    Permissions &m_permissions;
    Clock &m_clock;
    std::shared_ptr<Box> m_box;

    ReservationRepository m_repository{this};
};

} // namespace qorv
