/*
 * Prepares the store form and saves it through the repository. getArguments either fills the form
 * from a store at once or loads the user's owner companies for an addition. confirm() validates
 * and opens the dialog, whose acceptance runs updateCompany. After a successful save a phone
 * closes the route with the back-end's message, while a wide screen empties the panel and reloads
 * the list itself. Each coroutine checks after an await that the controller still exists before
 * touching its members.
 */
#include "detailscompanyctrlimp.h"

#include "companylog.h"
#include "list/companyctrl.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "popup/showpopup.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastuser.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"
#include "utils/keyboard.h"

#include <QPointer>

namespace qorv::company {

// The registry, router, appInfor, permissions and appConfig pointers are dereferenced here, so all
// five must be set in `services`.
DetailsCompanyCtrlImp::DetailsCompanyCtrlImp(const QVariant &routeArgument, const Services &services, QObject *parent)
    : DetailsCompanyCtrl(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_routeArgument(routeArgument)
    , m_isTablet(services.appConfig->isTabletDevice())
{
}

DetailsCompanyCtrl *DetailsCompanyCtrlImp::obtain(const QVariant &routeArgument, const Services &services)
{
    // When a controller is already registered, `routeArgument` is ignored and that controller
    // keeps its own.
    if (auto *found = services.registry->find<DetailsCompanyCtrl>())
        return found;
    return services.registry->put<DetailsCompanyCtrl>(makeShared<DetailsCompanyCtrlImp>(routeArgument, services));
}

void DetailsCompanyCtrlImp::onInit()
{
    DetailsCompanyCtrl::onInit();
    // Not awaited: the task runs on by itself, and an addition's owners arrive after onInit has
    // returned.
    getArguments();
}

CompanyCtrl *DetailsCompanyCtrlImp::companyCtrl() const
{
    return m_registry.find<CompanyCtrl>();
}

bool DetailsCompanyCtrlImp::guarded(const QString &code) const
{
    // No action is passed; only the outcome for the permission's value counts, and the caller does
    // the work itself.
    return BasicFunction::basicComponentFunction({}, m_permissions.value(code)) == BasicFunction::Outcome::Ran;
}

qint64 DetailsCompanyCtrlImp::userId() const
{
    const auto user = m_appInfor.lastUser();
    // 0 stands for no signed-in user or a user without an id.
    return user && user->id ? *user->id : 0;
}

// ---- preparing the form ----

QCoro::Task<> DetailsCompanyCtrlImp::getArguments(std::optional<Company> company)
{
    const QPointer<DetailsCompanyCtrlImp> self(this);
    // With two calls in a row the first holds ticket 1 and the second 2; when the first answer
    // arrives, 1 no longer equals 2 and it is dropped.
    const quint64 ticket = ++m_prepareTicket;
    // On a phone the route's argument decides; a wide screen's start-up has none (an addition).
    if (!company && !m_isTablet && m_routeArgument.typeId() == QMetaType::QVariantMap)
        company = Company::fromVariant(m_routeArgument);
    setEditedStore(company);
    setOwnerError({});
    if (company) {
        setFields(company->name, company->address, company->phone, company->description);
        // An overtaken addition returns without hiding the overlay it showed, so the edit that
        // replaced it must do so.
        hideLoadingOverlay();
        co_return;
    }
    showLoadingOverlay();
    const auto answer = co_await m_repository.getListCompanyOwner(userId());
    // The overlay is left alone here, because the newer preparation is the one that hides it.
    if (!self || ticket != m_prepareTicket)
        co_return;
    hideLoadingOverlay();
    if (!answer)
        co_return;
    if (!answer->status) {
        qCWarning(lcCompany) << "the back-end refused the owner companies:" << answer->message.value(0).message;
        // The drop-down keeps the owners it had; the first of them is chosen again.
        setOwners(ownerList());
        co_return;
    }
    setOwners(answer->data);
}

// ---- saving ----

void DetailsCompanyCtrlImp::confirm()
{
    KeyBoard::hide();
    if (isSaving())
        return;
    if (!validateForm())
        return;
    // Only an addition needs a chosen owner; an edit takes its owner from the store.
    if (isAdding() && !chosenOwnerId()) {
        setOwnerError(m_tr.t(QStringLiteral("companyManage_errorNoOwner")));
        return;
    }
    // The dialog may be answered after the controller is gone, so the callback holds a guarded
    // pointer instead of `this`.
    const QPointer<DetailsCompanyCtrlImp> self(this);
    ShowPopup::showDialogConfirm(
        m_ui,
        isAdding() ? QStringLiteral("companyManage_confirmAddStore")
                   : QStringLiteral("companyManage_confirmUpdateStore"),
        QStringLiteral("companyManage_confirm"),
        [self] {
            if (self)
                self->updateCompany();
        },
        {}, QStringLiteral("label_cancel"), QStringLiteral("label_notification"));
}

QCoro::Task<> DetailsCompanyCtrlImp::updateCompany()
{
    // Checked again although confirm() did so, because a save may have started while the dialog
    // was open.
    if (isSaving())
        co_return;
    const bool adding = isAdding();
    if (!guarded(adding ? kCodeAdd : kCodeSave))
        co_return;
    // Built before the await, so typing during the save does not alter what is sent.
    const CompanyBaseRequest body = companyRequest();
    // A store is never sent without its owner company.
    if (!body.comOwnerId) {
        setOwnerError(m_tr.t(QStringLiteral("companyManage_errorNoOwner")));
        co_return;
    }
    const QPointer<DetailsCompanyCtrlImp> self(this);
    setSaving(true);
    showLoadingOverlay();
    const auto answer = co_await m_repository.updateCompany(body, adding);
    if (!self)
        co_return;
    // Without an answer the texts are kept, so the user can press save again.
    if (!answer) {
        hideLoadingOverlay();
        setSaving(false);
        co_return;
    }
    const QString message = answer->firstMessage();
    if (!answer->status) {
        qCWarning(lcCompany) << "the back-end refused the store:" << message;
        hideLoadingOverlay();
        if (!message.isEmpty())
            showSnackBar(message, 2000, false);
        setSaving(false);
        co_return;
    }
    clearForm();
    CompanyCtrl *list = companyCtrl();
    if (!m_isTablet) {
        // The list reloads and shows the message when the page has closed.
        if (list)
            list->setAdding(false);
        hideLoadingOverlay();
        setSaving(false);
        // The message travels back as the route's result, which goToCompanyDetail awaits to reload
        // the list.
        m_router.back(message);
        co_return;
    }
    // The panel leaves the form: it holds no store now, and a save from it would have no owner.
    ++m_prepareTicket;
    setEditedStore(std::nullopt);
    if (list) {
        // An empty flag makes the panel show its empty view instead of the form.
        list->setAdding(std::nullopt);
        // Saving stays on during the reload, so goToCompanyDetail opens no other store in the
        // panel until the list has been refreshed.
        co_await list->onRefresh();
        if (!self)
            co_return;
    }
    hideLoadingOverlay();
    if (!message.isEmpty())
        showSnackBar(message, 2000, true);
    setSaving(false);
}

} // namespace qorv::company
