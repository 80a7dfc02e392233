#pragma once

#include "detailscompanyctrl.h"

#include "repository/companyrepository.h"

#include "controller/services.h"

namespace qorv::company {

class CompanyCtrl;

/// The store form's controller. Only the answer of the latest preparation applies (a second
/// tap on the plus button, or a store tapped while the owners load, drops the earlier one); a
/// save on its way ignores a second press.
class DetailsCompanyCtrlImp : public DetailsCompanyCtrl
{
    Q_OBJECT

public:
    /// `routeArgument`: on a phone the route's store (a Company's map; none: an addition); on a
    /// tablet or desktop nothing (the list hands each store to `getArguments`).
    explicit DetailsCompanyCtrlImp(
        const QVariant &routeArgument = {}, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The registered DetailsCompanyCtrl, else a new one registered under that type.
    static DetailsCompanyCtrl *obtain(const QVariant &routeArgument, const Services &services = Services::process());

    /// Prepares the form: the route's store on a phone; on a wide screen an addition (the owner
    /// list loads at once).
    void onInit() override;

    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    /// The registered list controller, or none.
    [[nodiscard]] CompanyCtrl *companyCtrl() const;
    QCoro::Task<> getArguments(std::optional<Company> company = std::nullopt) override;
    QCoro::Task<> updateCompany() override;
    void confirm() override;

private:
    [[nodiscard]] bool guarded(const QString &code) const;
    [[nodiscard]] qint64 userId() const;

    // Services, resolved once.
    Registry &m_registry;
    Router &m_router;
    AppInfor &m_appInfor;
    Permissions &m_permissions;

    const QVariant m_routeArgument;
    const bool m_isTablet;
    CompanyRepository m_repository{this};
    /// Raised by each preparation; an answer with an older ticket is dropped.
    quint64 m_prepareTicket = 0;
};

} // namespace qorv::company
