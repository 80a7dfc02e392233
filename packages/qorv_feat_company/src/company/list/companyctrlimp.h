#pragma once

#include "companyctrl.h"

#include "repository/companyrepository.h"

#include "controller/services.h"

namespace qorv::company {

/// The store list's controller. Loads are numbered: an answer that a newer load overtook is
/// dropped, so a slow answer never lands over a newer list.
class CompanyCtrlImp : public CompanyCtrl
{
    Q_OBJECT

public:
    explicit CompanyCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The registered CompanyCtrl, else a new one registered under that type.
    static CompanyCtrl *obtain(const Services &services = Services::process());

    /// The first load; on a tablet or desktop the form beside the list is registered first.
    void onInit() override;

    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] DetailsCompanyCtrl *detailsCompanyCtrl() const override;
    QCoro::Task<> getDataListCompany() override;
    QCoro::Task<> onRefresh() override;
    QCoro::Task<> goToCompanyDetail(std::optional<Company> company) override;

private:
    [[nodiscard]] bool guarded(const QString &code) const;

    // Services, resolved once.
    const Services m_services; ///< handed to the wide layout's form controller
    Registry &m_registry;
    Router &m_router;
    AppInfor &m_appInfor;
    Permissions &m_permissions;

    const bool m_isTablet;
    CompanyRepository m_repository{this};
    /// Raised by each load; an answer with an older ticket is dropped.
    quint64 m_loadTicket = 0;
};

} // namespace qorv::company
