#pragma once

#include "staffdetailctrl.h"

#include "repository/staffrepository.h"

#include "controller/services.h"

namespace qorv::employee {

class StaffCtrl;

/// The staff detail's controller. Only the answer of the latest read is applied; a save or a
/// delete on its way ignores a second press, and the form is not sent while a read runs.
class StaffDetailCtrlImp : public StaffDetailCtrl
{
    Q_OBJECT

public:
    /// `routeArgument`: on a phone the route's member id (0 or none: a new member); on a tablet
    /// or desktop nothing (the list hands each member to `getStaffDetail`).
    explicit StaffDetailCtrlImp(
        const QVariant &routeArgument = {}, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The registered StaffDetailCtrl, else a new one registered under that type.
    static StaffDetailCtrl *obtain(const QVariant &routeArgument, const Services &services = Services::process());

    /// The first member (a phone: the route's; a wide screen: the list's first).
    void onInit() override;

    [[nodiscard]] bool showDelete() const override;
    [[nodiscard]] bool showCompanyName() const override;
    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] CreateStaffRequest createStaffRequest() const override;
    [[nodiscard]] EditStaffRequest editStaffRequest() const override;
    QCoro::Task<> getStaffDetail(std::optional<qint64> id = std::nullopt) override;
    void resetStaff() override;
    QCoro::Task<> createStaff() override;
    QCoro::Task<> updateStaff() override;
    QCoro::Task<> deleteStaffConfirmed(qint64 id) override;
    QCoro::Task<> pickRoles() override;
    void actionStaff() override;
    void deleteStaff() override;

    /// The back-end's reason as shown: it speaks of the user name, which the user knows as the
    /// phone number.
    [[nodiscard]] QString shownReason(const QString &reason) const;

private:
    [[nodiscard]] bool guarded(const QString &code) const;
    [[nodiscard]] StaffCtrl *staffCtrl() const;
    [[nodiscard]] qint64 currentStore() const;
    /// The form takes the member's texts and his stores that hold a role.
    void fillDataStaff();
    /// After a save or a delete: the message, and the list (wide) or the page closing (phone).
    QCoro::Task<> showResponse(const BaseResponsePos<> &answer, QString success);
    QCoro::Task<> sendCreate();

    // Services, resolved once.
    const Services m_services; ///< handed to the role picker's controller
    Registry &m_registry;
    Router &m_router;
    AppInfor &m_appInfor;
    Permissions &m_permissions;

    const QVariant m_routeArgument;
    const bool m_isTablet;
    StaffRepository m_repository{this};
    /// Raised by each read and each change of member; an answer with an older ticket is dropped.
    quint64 m_readTicket = 0;
    bool m_picking = false;
};

} // namespace qorv::employee
