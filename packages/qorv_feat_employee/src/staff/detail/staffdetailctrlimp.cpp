/*
 * Reads, creates, updates and deletes the staff member shown in the form. A read picks its member,
 * then fills the form through setStaff and fillDataStaff; a save builds its request from the form,
 * sends it and hands the answer to showResponse, which closes the page on a phone or reloads the
 * list on a wide screen. m_readTicket lets a newer read or a reset overrule an answer still on its
 * way, and isSaving keeps saves and deletes from overlapping. The coroutines can outlast the
 * controller, so they check a QPointer after a wait before touching members.
 */
#include "staffdetailctrlimp.h"

#include "list/staffctrl.h"
#include "rolepicker/selectrolectrl.h"
#include "stafflog.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "popup/showpopup.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/model/lastuser.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"
#include "utils/validators.h"

#include <QPointer>

namespace qorv::employee {

StaffDetailCtrlImp::StaffDetailCtrlImp(const QVariant &routeArgument, const Services &services, QObject *parent)
    : StaffDetailCtrl(services, parent)
    , m_services(services)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_routeArgument(routeArgument)
    , m_isTablet(services.appConfig->isTabletDevice())
{
    // showDelete depends on the permissions as well as on the member, so a change of either has to
    // reach the page through staffChanged.
    connect(&m_permissions, &Permissions::changed, this, &StaffDetailCtrl::staffChanged);
}

// The route argument counts only when a controller is made here; one already registered is
// returned with the argument it was built with.
StaffDetailCtrl *StaffDetailCtrlImp::obtain(const QVariant &routeArgument, const Services &services)
{
    if (auto *found = services.registry->find<StaffDetailCtrl>())
        return found;
    return services.registry->put<StaffDetailCtrl>(makeShared<StaffDetailCtrlImp>(routeArgument, services));
}

void StaffDetailCtrlImp::onInit()
{
    StaffDetailCtrl::onInit();
    // Not awaited: the read goes on by itself after onInit returns.
    getStaffDetail();
}

// The action passed is empty, since just the outcome for this permission is wanted; the caller
// goes on by itself when it is Ran.
bool StaffDetailCtrlImp::guarded(const QString &code) const
{
    return BasicFunction::basicComponentFunction({}, m_permissions.value(code)) == BasicFunction::Outcome::Ran;
}

StaffCtrl *StaffDetailCtrlImp::staffCtrl() const
{
    return m_registry.find<StaffCtrl>();
}

// 0 when the session has no store or its store has no id.
qint64 StaffDetailCtrlImp::currentStore() const
{
    const auto company = m_appInfor.lastCompany();
    return company && company->id ? *company->id : 0;
}

bool StaffDetailCtrlImp::showDelete() const
{
    if (isNew())
        return false;
    // The signed-in user can't delete himself; without a known user id this test is passed over
    // and the permission decides.
    const auto user = m_appInfor.lastUser();
    if (user && user->id && *user->id == staffModel().id)
        return false;
    return m_permissions.value(kCodeDelete).value_or(false);
}

bool StaffDetailCtrlImp::showCompanyName() const
{
    const auto company = m_appInfor.lastCompany();
    // Hidden just when the store says it is not a parent: no store, an unset flag and true all
    // show the names.
    return !company || !company->isParent.has_value() || *company->isParent;
}

// ---- reading a member ----

QCoro::Task<> StaffDetailCtrlImp::getStaffDetail(std::optional<qint64> id)
{
    const QPointer<StaffDetailCtrlImp> self(this);
    // Taken before the first wait, so a member picked while the list reloads overtakes this call.
    const quint64 ticket = ++m_readTicket;
    StaffCtrl *list = staffCtrl();
    // On a wide screen the pane's first opening reloads the list, whose first member it shows.
    if (m_isTablet && list && list->page == 0 && !id) {
        co_await list->getStaffList();
        if (!self || ticket != m_readTicket)
            co_return;
    }
    std::optional<qint64> wanted;
    if (!id) {
        if (!m_isTablet && m_routeArgument.isValid())
            wanted = m_routeArgument.toLongLong();
        else if (list && !list->staffs().isEmpty())
            wanted = list->staffs().first().id;
    } else {
        wanted = *id;
    }
    // A new member (id 0, or nothing to show) is the empty form: there is nothing to ask for.
    if (!wanted || *wanted == 0) {
        resetStaff();
        co_return;
    }
    showLoading();
    const auto answer = co_await m_repository.getDetailStaff(*wanted);
    // An overtaken read leaves the loading state alone, as it now belongs to the newer read or was
    // ended by resetStaff.
    if (!self || ticket != m_readTicket)
        co_return;
    hideLoading();
    // A failed read leaves the form with what it showed before.
    if (!answer || !answer->status) {
        if (answer)
            qCWarning(lcEmployee) << "staff member" << *wanted << "could not be read:" << answer->firstMessage();
        co_return;
    }
    // A success without data shows the empty record instead of keeping the previous member.
    setStaff(answer->data.value_or(StaffResponse::empty()));
    fillDataStaff();
}

void StaffDetailCtrlImp::resetStaff()
{
    // Drops the answer of a read still running, which would otherwise fill the emptied form. That
    // read won't end its loading state any more, so it is ended here.
    ++m_readTicket;
    hideLoading();
    setStaff(StaffResponse::empty());
    setFields({}, {}, {});
    setCompanies({});
}

// Stores without a role are left out here and therefore also from the next save: with two roles in
// store A and none in store B, companies() holds A alone.
void StaffDetailCtrlImp::fillDataStaff()
{
    setFields(staffModel().name, staffModel().phoneNumber, staffModel().email);
    QList<StaffCompany> kept;
    for (const StaffCompany &company : staffModel().companies) {
        if (!company.roles.isEmpty())
            kept.append(company);
    }
    setCompanies(kept);
}

// ---- the role picker ----

QCoro::Task<> StaffDetailCtrlImp::pickRoles()
{
    if (m_picking)
        co_return;
    const QPointer<StaffDetailCtrlImp> self(this);
    m_picking = true;
    // No value means nothing was picked and the roles stay; an empty list is a value and clears
    // them.
    const std::optional<QList<StaffCompany>> picked = co_await SelectRoleCtrl::pick(companies(), m_services);
    if (!self)
        co_return;
    m_picking = false;
    if (picked)
        setCompanies(*picked);
}

// ---- saving ----

CreateStaffRequest StaffDetailCtrlImp::createStaffRequest() const
{
    CreateStaffRequest body;
    body.comId = currentStore();
    body.name = nameText().trimmed();
    // The phone number doubles as the user name of a new member; the edit request sets no user
    // name.
    body.username = phoneText().trimmed();
    body.email = emailText().trimmed();
    body.phoneNumber = phoneText().trimmed();
    for (const StaffCompany &company : companies())
        body.companies.append(company.toCompaniesRespone());
    return body;
}

EditStaffRequest StaffDetailCtrlImp::editStaffRequest() const
{
    EditStaffRequest body;
    body.id = staffModel().id;
    body.comId = currentStore();
    body.name = nameText().trimmed();
    for (const StaffCompany &company : companies())
        body.companies.append(company.toCompaniesRespone());
    body.email = emailText().trimmed();
    body.phoneNumber = phoneText().trimmed();
    return body;
}

void StaffDetailCtrlImp::actionStaff()
{
    // Sending during a read could pair the form's texts with a member about to be replaced.
    if (isSaving() || isLoading())
        return;
    if (!guarded(kCodeSave))
        return;
    if (StaffCtrl *list = staffCtrl())
        list->page = 0;
    if (isNew())
        createStaff();
    else
        updateStaff();
}

QCoro::Task<> StaffDetailCtrlImp::createStaff()
{
    if (isSaving())
        co_return;
    // Comes before validateForm, so a number refused here gives the snack bar alone and the field
    // messages aren't refreshed.
    if (!Validators::isPhoneValidate(phoneText())) {
        showSnackBar(m_tr.t(QStringLiteral("bills_errorPhoneNumberType")), 2000, false);
        co_return;
    }
    // A creation is sent whenever its own checks pass, whatever an earlier update found.
    if (!validateForm())
        co_return;
    co_await sendCreate();
}

QCoro::Task<> StaffDetailCtrlImp::sendCreate()
{
    const QPointer<StaffDetailCtrlImp> self(this);
    // Built before the wait, so later typing doesn't change what is sent.
    const CreateStaffRequest body = createStaffRequest();
    setSaving(true);
    showLoadingOverlay();
    const auto answer = co_await m_repository.addStaff(body);
    if (!self)
        co_return;
    hideLoadingOverlay();
    if (!answer) {
        setSaving(false);
        co_return;
    }
    const bool created = answer->status;
    co_await showResponse(*answer, m_tr.t(QStringLiteral("staffDetail_createStaffSuccess")));
    if (!self)
        co_return;
    // A refused creation keeps the typed form for another try; a successful one empties it, once
    // the message and any list reload are done.
    if (created)
        resetStaff();
    setSaving(false);
}

QCoro::Task<> StaffDetailCtrlImp::updateStaff()
{
    if (isSaving())
        co_return;
    const bool valid = validateForm();
    setValidated(valid);
    if (!valid)
        co_return;
    const QPointer<StaffDetailCtrlImp> self(this);
    const EditStaffRequest body = editStaffRequest();
    setSaving(true);
    showLoadingOverlay();
    const auto answer = co_await m_repository.editStaff(body);
    if (!self)
        co_return;
    hideLoadingOverlay();
    if (answer)
        co_await showResponse(*answer, m_tr.t(QStringLiteral("staffDetail_updateStaffSuccess")));
    // showResponse may have closed the page, and the controller with it.
    if (self)
        setSaving(false);
}

void StaffDetailCtrlImp::deleteStaff()
{
    if (isSaving() || isLoading() || !showDelete())
        return;
    if (!guarded(kCodeDelete))
        return;
    // Fixed when the question is asked, so the member deleted is the one it was about, even if the
    // form shows another by then.
    const qint64 id = staffModel().id;
    const QPointer<StaffDetailCtrlImp> self(this);
    ShowPopup::showDialogConfirm(
        m_ui, QStringLiteral("staffDetail_deleteStaffNoti"), QStringLiteral("staffDetail_delete"),
        [self, id] {
            if (self)
                self->deleteStaffConfirmed(id);
        },
        {}, QStringLiteral("label_cancel"), QStringLiteral("label_notification"));
}

QCoro::Task<> StaffDetailCtrlImp::deleteStaffConfirmed(qint64 id)
{
    // Checked again because a save may have started while the dialog was open.
    if (isSaving())
        co_return;
    const QPointer<StaffDetailCtrlImp> self(this);
    setSaving(true);
    showLoadingOverlay();
    const auto answer = co_await m_repository.deleteStaff(id);
    if (!self)
        co_return;
    hideLoadingOverlay();
    if (answer) {
        // Emptied before the list reloads, so the deleted member can't be saved or deleted again
        // from the form meanwhile.
        if (answer->status)
            resetStaff();
        co_await showResponse(*answer, m_tr.t(QStringLiteral("staffDetail_deleteStaffSuccess")));
    }
    if (self)
        setSaving(false);
}

QString StaffDetailCtrlImp::shownReason(const QString &reason) const
{
    // A copy, since QString::replace changes the string in place.
    QString shown = reason;
    return shown.replace(m_tr.t(QStringLiteral("staffDetail_errorUserNameBE")),
        m_tr.t(QStringLiteral("staffDetail_errorPhoneNumberEmpty")));
}

// The answer is a reference into the caller's frame, so the caller has to await this task.
QCoro::Task<> StaffDetailCtrlImp::showResponse(const BaseResponsePos<> &answer, QString success)
{
    if (!answer.status) {
        qCWarning(lcEmployee) << "the back-end refused the staff member:" << answer.reason;
        showSnackBar(shownReason(answer.reason), 2000, false);
        co_return;
    }
    StaffCtrl *list = staffCtrl();
    // Both ways on reload the list through getStaffList, which asks whatever page the counter
    // holds; 0 brings back the start of the list.
    if (list)
        list->page = 0;
    if (!m_isTablet) {
        // The text travels back as the route's result; StaffCtrlImp::goToStaffDetail then reloads
        // the list and shows it.
        m_router.back(success);
        co_return;
    }
    showSnackBar(success, 2000, true);
    if (!list)
        co_return;
    // A delete is recognised by its message, so this key must stay the one deleteStaffConfirmed
    // passes and its text must differ from the other success messages.
    const bool deleted = success == m_tr.t(QStringLiteral("staffDetail_deleteStaffSuccess"));
    if (deleted)
        list->setSelectedStaffId(0);
    co_await list->getStaffList();
}

} // namespace qorv::employee
