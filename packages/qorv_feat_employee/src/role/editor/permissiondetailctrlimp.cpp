/*
 * Reads the permission tree and the chosen role, and saves, duplicates or deletes that role
 * through the repository. `onInit` starts the tree read and then the choice of role; the two
 * answers may come in either order, and `initData` puts the role's ticks on the tree. Choosing a
 * role raises `m_readTicket`, which makes a role read still under way stale. Each coroutine checks
 * that the controller still exists after its wait. Saving and deleting both end in `showResponse`,
 * which on success refreshes the list and leaves the role.
 */
#include "permissiondetailctrlimp.h"

#include "list/permissionctrl.h"
#include "permissiontree.h"
#include "stafflog.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/store/box.h"
#include "platform/tr/tr.h"
#include "popup/showpopup.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include <QPointer>

namespace qorv::employee {

PermissionDetailCtrlImp::PermissionDetailCtrlImp(
    const QVariant &routeArgument, const Services &services, QObject *parent)
    : PermissionDetailCtrl(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_permissions(*services.permissions)
    , m_box(AppBox::box())
    , m_routeArgument(routeArgument)
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_services(services)
{
}

PermissionDetailCtrl *PermissionDetailCtrlImp::obtain(const QVariant &routeArgument, const Services &services)
{
    // A controller already registered is returned as it is, and `routeArgument` is then ignored.
    if (auto *found = services.registry->find<PermissionDetailCtrl>())
        return found;
    return services.registry->put<PermissionDetailCtrl>(makeShared<PermissionDetailCtrlImp>(routeArgument, services));
}

void PermissionDetailCtrlImp::onInit()
{
    getAllPermission();
    getArguments();
    PermissionDetailCtrl::onInit();
}

bool PermissionDetailCtrlImp::guarded(const QString &code) const
{
    // The action passed is empty, so the call serves only as a permission check: the outcome tells
    // whether a real action would have run.
    return BasicFunction::basicComponentFunction({}, m_permissions.value(code)) == BasicFunction::Outcome::Ran;
}

PermissionCtrl *PermissionDetailCtrlImp::permissionCtrl() const
{
    // Looked up at each call and null when no role list is registered, so callers must check it.
    return m_registry.find<PermissionCtrl>();
}

// ---- the tree and the role shown ----

QCoro::Task<> PermissionDetailCtrlImp::getAllPermission()
{
    // The controller may be destroyed during the wait; no member may be touched afterwards until
    // `self` is checked.
    const QPointer<PermissionDetailCtrlImp> self(this);
    const auto answer = co_await m_repository.getAllPermisison();
    if (!self)
        co_return;
    if (!answer || !answer->status) {
        if (answer)
            qCWarning(lcEmployee) << "the permission tree could not be read:" << answer->message.value(0).message;
        co_return;
    }
    m_treeLoaded = true;
    setTree(answer->data);
    // A role that arrived before the tree gets its ticks now; any other form starts unticked.
    if (isCreate() == false)
        initData();
    else
        editTree([](QList<PermissionAllRespone> &tree) { PermissionTree::untickAll(tree); });
}

void PermissionDetailCtrlImp::getArguments(std::optional<qint64> id)
{
    std::optional<qint64> chosen = id;
    // A phone ignores `id` and uses the route's argument. An invalid argument must become none
    // here, because converting it would give 0, which means a new role.
    if (!m_isTablet)
        chosen = m_routeArgument.isValid() ? std::optional<qint64>(m_routeArgument.toLongLong()) : std::nullopt;
    setRoleId(chosen);
    if (!chosen)
        return;
    // Makes a read under way stale, so that its answer cannot fill the empty form of a new role.
    ++m_readTicket;
    if (*chosen == 0) {
        setState(true, true);
        resetData();
        return;
    }
    // Whether the role may be changed is known only after the read, so the present value is kept
    // until `initData` sets it.
    setState(false, isEditable());
    getRoleById();
}

QCoro::Task<> PermissionDetailCtrlImp::getRoleById()
{
    if (!roleId())
        co_return;
    const QPointer<PermissionDetailCtrlImp> self(this);
    // Only the latest read may fill the form. Counting from 0, opening role 5 raises the ticket to
    // 1 and then 2 here; opening role 8 makes it 4, so the answer for role 5 still holds 2 and is
    // dropped.
    const quint64 ticket = ++m_readTicket;
    showLoading();
    const auto answer = co_await m_repository.getRoleById(*roleId());
    if (!self || ticket != m_readTicket)
        co_return;
    hideLoading();
    if (!answer || !answer->status || !answer->data) {
        if (answer)
            qCWarning(lcEmployee) << "role" << *roleId() << "could not be read:" << answer->firstMessage();
        co_return;
    }
    setRole(*answer->data);
    initData();
}

void PermissionDetailCtrlImp::initData()
{
    setFields(role().code, role().name);
    setState(false, !role().isBuiltIn());
    const QList<qint64> granted = role().permissions;
    editTree([&granted](QList<PermissionAllRespone> &tree) {
        // Clears first, so that no tick of the role shown before remains.
        PermissionTree::untickAll(tree);
        PermissionTree::tickFrom(tree, granted);
    });
}

void PermissionDetailCtrlImp::resetData()
{
    setFields({}, {});
    editTree([](QList<PermissionAllRespone> &tree) { PermissionTree::untickAll(tree); });
}

// ---- ticks ----

void PermissionDetailCtrlImp::onTapParent(int row)
{
    if (!mayTick() || row < 0 || row >= permissionTree().size())
        return;
    editTree([row](QList<PermissionAllRespone> &tree) { PermissionTree::tapGroup(tree[row]); });
}

void PermissionDetailCtrlImp::onTapChild(int row, int child)
{
    if (!mayTick() || row < 0 || row >= permissionTree().size())
        return;
    editTree([row, child](QList<PermissionAllRespone> &tree) { PermissionTree::tapChild(tree[row], child); });
}

// ---- saving, duplicating, deleting ----

PermissionRoleRequest PermissionDetailCtrlImp::roleRequest() const
{
    PermissionRoleRequest body;
    body.code = codeText();
    // After a duplicate, `role()` still holds the source role, so the create flag decides: a new
    // role is sent without an id.
    body.id = isCreate().value_or(false) ? std::nullopt : std::optional<qint64>(role().id);
    body.name = nameText();
    body.comId = m_box ? AppBox::integer(m_box->get(SessionKeys::comId)).value_or(0) : 0;
    body.permissions = PermissionTree::selectedIds(permissionTree());
    return body;
}

QCoro::Task<> PermissionDetailCtrlImp::updatePermission()
{
    if (!isCreate() || isSaving() || !isEditable())
        co_return;
    const QString empty = m_tr.t(QStringLiteral("bills_errorEmpty"));
    // Trimming serves the check only: a code of three spaces fails, but the body carries the text
    // as typed.
    const QString codeError
        = codeText().trimmed().isEmpty() ? m_tr.t(QStringLiteral("permission_code")) + empty : QString();
    const QString nameError
        = nameText().trimmed().isEmpty() ? m_tr.t(QStringLiteral("permission_name")) + empty : QString();
    // Set before the early return, so that a field which now passes loses its old message.
    setErrors(codeError, nameError);
    if (!codeError.isEmpty() || !nameError.isEmpty())
        co_return;
    if (!guarded(kCodeSave))
        co_return;
    const QPointer<PermissionDetailCtrlImp> self(this);
    const bool creating = *isCreate();
    // Built before the wait, so later edits to the form do not change what is sent.
    const PermissionRoleRequest body = roleRequest();
    setSaving(true);
    showLoadingOverlay();
    // Two statements: a co_await inside a conditional expression is miscompiled by GCC 12.
    std::optional<BaseResponsePos<>> answer;
    if (creating)
        answer = co_await m_repository.createPermission(body);
    else
        answer = co_await m_repository.editPermission(body);
    if (!self)
        co_return;
    hideLoadingOverlay();
    if (answer)
        showResponse(*answer);
    setSaving(false);
}

void PermissionDetailCtrlImp::duplicatePermission()
{
    // Comparing with false also turns away the state with no role chosen, as an empty optional
    // differs from false.
    if (isCreate() != false || isSaving())
        return;
    // The copy is a new role: making one needs the right to create roles.
    if (!guarded(kCodeCreate))
        return;
    // Without this, a late role answer would run `initData` and turn the copy back into an
    // existing role.
    ++m_readTicket;
    setState(true, true);
    // Only the texts are emptied; the tree is left alone, which is how the copy keeps its ticks.
    setFields({}, {});
}

void PermissionDetailCtrlImp::deletePermission()
{
    if (isCreate() != false || !isEditable() || isSaving())
        return;
    // The dialog's callback may run after the controller is gone.
    const QPointer<PermissionDetailCtrlImp> self(this);
    ShowPopup::showDialogConfirm(
        m_ui, QStringLiteral("permission_deleteNoti"), QStringLiteral("label_confirm"),
        [self] {
            if (self)
                self->deleteFunc();
        },
        {}, QStringLiteral("label_cancel"), QStringLiteral("label_notification"));
}

QCoro::Task<> PermissionDetailCtrlImp::deleteFunc()
{
    // Checked again because the role or the saving mark may have changed while the dialog was
    // open.
    if (isSaving() || isCreate() != false)
        co_return;
    if (!guarded(kCodeDelete))
        co_return;
    const QPointer<PermissionDetailCtrlImp> self(this);
    setSaving(true);
    showLoadingOverlay();
    const auto answer = co_await m_repository.deleteRoleById(role().id);
    if (!self)
        co_return;
    hideLoadingOverlay();
    // Without an answer the form stays as it was, and clearing the saving mark allows another try.
    if (answer)
        showResponse(*answer);
    setSaving(false);
}

void PermissionDetailCtrlImp::showResponse(const BaseResponsePos<> &answer)
{
    // The first message is what the back-end says; a refusal without one still says why.
    QString text = answer.firstMessage();
    if (text.isEmpty() && !answer.status)
        text = answer.reason;
    if (!text.isEmpty())
        showSnackBar(text, 2000, answer.status);
    if (!answer.status) {
        qCWarning(lcEmployee) << "the back-end refused the role:" << answer.reason;
        // A refusal leaves the fields and ticks in place, so the user can correct them and try
        // again.
        return;
    }
    if (PermissionCtrl *list = permissionCtrl())
        list->onRefresh();
    // A role read still under way must not refill the form that is emptied next.
    ++m_readTicket;
    resetData();
    // The wide layout keeps its column and returns to the state with no role chosen; a phone
    // leaves the page instead.
    if (m_isTablet) {
        setRoleId(std::nullopt);
        setState(std::nullopt, false);
        return;
    }
    m_router.back();
}

} // namespace qorv::employee
