/*
 * Loads the stores, flattens them for the grouped list and opens the form. On a wide screen the
 * form controller is registered beside the list and is handed each store directly; on a phone the
 * form is a route whose result tells whether to reload. Loads are numbered, so only the latest
 * answer reaches setStores.
 */
#include "companyctrlimp.h"

#include "companylog.h"
#include "detail/detailscompanyctrlimp.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include <QPointer>

namespace qorv::company {

namespace {
// The session's store as the current-store card shows it; every other field at its default.
Company currentStoreOf(const std::shared_ptr<LastCompany> &last)
{
    Company store;
    // Without a last company the card gets a default store, and missing fields become empty texts.
    if (!last)
        return store;
    store.name = last->name.value_or(QString());
    store.address = last->address.value_or(QString());
    store.comOwnerName = last->ownerName.value_or(QString());
    store.comOwnerTaxCode = last->taxCode.value_or(QString());
    return store;
}
} // namespace

CompanyCtrlImp::CompanyCtrlImp(const Services &services, QObject *parent)
    : CompanyCtrl(services, parent)
    , m_services(services)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_isTablet(services.appConfig->isTabletDevice())
{
    // Read once: a later change of the session's store does not reach this controller.
    setCurrentStore(currentStoreOf(m_appInfor.lastCompany()));
}

CompanyCtrl *CompanyCtrlImp::obtain(const Services &services)
{
    if (auto *found = services.registry->find<CompanyCtrl>())
        return found;
    return services.registry->put<CompanyCtrl>(makeShared<CompanyCtrlImp>(services));
}

void CompanyCtrlImp::onInit()
{
    CompanyCtrl::onInit();
    if (m_isTablet) {
        // Registered before the signal, because detailsCompanyCtrl() looks the form up in the
        // registry when the view reads it again.
        DetailsCompanyCtrlImp::obtain(QVariant(), m_services);
        Q_EMIT detailsCtrlChanged();
    }
    page = 0;
    getDataListCompany();
}

DetailsCompanyCtrl *CompanyCtrlImp::detailsCompanyCtrl() const
{
    return m_registry.find<DetailsCompanyCtrl>();
}

bool CompanyCtrlImp::guarded(const QString &code) const
{
    return BasicFunction::basicComponentFunction({}, m_permissions.value(code)) == BasicFunction::Outcome::Ran;
}

QCoro::Task<> CompanyCtrlImp::getDataListCompany()
{
    const QPointer<CompanyCtrlImp> self(this);
    const quint64 ticket = ++m_loadTicket;
    // The request takes its page from `page`, so callers set that to 0 before loading.
    m_request.page = page;
    showLoading();
    const auto answer = co_await m_repository.getListCompanyWithPaging(m_request);
    // A newer load has shown the loading state for itself and will hide it, so an overtaken one
    // leaves it alone.
    if (!self || ticket != m_loadTicket)
        co_return;
    hideLoading();
    // No answer keeps the stores already shown, whereas a refusal below ends in setStores with an
    // empty list.
    if (!answer)
        co_return;
    QList<Company> stores;
    if (answer->status) {
        for (const CompanyOwner &owner : answer->data) {
            for (const Company &own : owner.companies) {
                // Each store carries its owner's data, which the form later shows and sends back
                // as the owner id. Owners with 2, 0 and 3 stores give a list of 5; the one without
                // stores does not appear.
                Company store = own;
                store.comOwnerId = owner.id;
                store.comOwnerName = owner.name;
                store.ownerName = owner.ownerName;
                store.comOwnerTaxCode = owner.taxCode;
                stores.append(store);
            }
        }
    } else {
        const QString message = answer->message.value(0).message;
        qCWarning(lcCompany) << "the back-end refused the store list:" << message;
        if (!answer->message.isEmpty())
            showSnackBar(message, 2000, false);
    }
    setStores(stores);
}

QCoro::Task<> CompanyCtrlImp::onRefresh()
{
    page = 0;
    co_await getDataListCompany();
}

QCoro::Task<> CompanyCtrlImp::goToCompanyDetail(std::optional<Company> company)
{
    const bool adding = !company;
    DetailsCompanyCtrl *details = detailsCompanyCtrl();
    // A save on its way keeps its form.
    if (m_isTablet && details && details->isSaving())
        co_return;
    // Checked before the flag and the form change, so a refused tap leaves the panel as it was.
    if (!guarded(adding ? kCodeAdd : kCodeOpen))
        co_return;
    setAdding(adding);
    // getArguments does not touch the texts for an addition, so those of the previous store are
    // cleared here.
    if (adding && details)
        details->clearForm();
    const QPointer<CompanyCtrlImp> self(this);
    if (m_isTablet) {
        if (details)
            co_await details->getArguments(company);
        // The panel's save refreshes the list itself, so there is no result to wait for.
        co_return;
    }
    // The argument is made before the await: a conditional inside an awaited call is miscompiled.
    QVariant argument;
    // For an addition the argument stays invalid; the form's getArguments finds no map in it and
    // loads the owners.
    if (company)
        argument = company->toVariantMap();
    // Suspends until the form's route closes, which may be after this controller is gone.
    const QVariant result = co_await m_router.toNamed(kDetailRoute, argument);
    // Only a string marks a save, so closing the form otherwise reloads nothing. An empty message
    // is still a string: the list reloads, but no snack bar appears.
    if (!self || result.typeId() != QMetaType::QString)
        co_return;
    // The form closed after a save: the list again, and the back-end's message.
    co_await onRefresh();
    if (self && !result.toString().isEmpty())
        showSnackBar(result.toString(), 2000, true);
}

} // namespace qorv::company
