/*
 * Runs the kind form against the back-end: an argument becomes a read or a blank form, and the
 * form goes out as a create, an update or a delete. updateTag and deleteTag check and ask first;
 * editCreateTag and deleteTagConfirmed then send, and after a success the list reloads or the page
 * closes. The read ticket drops overtaken answers, and the saving flag turns away further presses.
 * The controller may be gone when an answer or a dialog's choice arrives, so those continuations
 * test a QPointer before touching it.
 */
#include "tagdetailctrlimp.h"

#include "taglist/tagctrl.h"
#include "taglog.h"
#include "tagmanage/tagmanagectrl.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/store/box.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "session/appbox/appbox.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include <QPointer>

namespace qorv::tag {

namespace {

/// The prompt's tick, apart from the detail: on a phone the page closes while the prompt is
/// still open, and the tick must outlive it.
class PromptChoice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isVisibleNoti READ isVisibleNoti WRITE setIsVisibleNoti NOTIFY changed)

public:
    explicit PromptChoice(bool on)
        : m_on(on)
    {
    }
    [[nodiscard]] bool isVisibleNoti() const { return m_on; }
    void setIsVisibleNoti(bool on)
    {
        if (m_on == on)
            return;
        // Stored before the signal, because the listener reads the value back from this object.
        m_on = on;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    bool m_on;
};

/// Remembers the tick in the application box, then moves the management screen to its policy.
void rememberAndSwitch(const std::shared_ptr<Box> &box, bool visibleNoti, Registry &registry, bool policyShown)
{
    // A failed write is logged and does not stop the move to the policy; without a box the tick is
    // not kept.
    if (box && !box->put(TagDetailCtrl::kVisibleNotiKey, visibleNoti))
        qCWarning(lcTag) << "the policy prompt's choice could not be stored";
    if (!policyShown)
        return;
    if (TagManageCtrl *manage = registry.find<TagManageCtrl>())
        manage->switchToPolicy();
}

// Takes `text` by value because QString::replace edits in place. With the name "Gold", "Delete
// @name?" becomes "Delete Gold?"; each "@name" in the text is replaced.
QString withName(QString text, const QString &name)
{
    return text.replace(QStringLiteral("@name"), name);
}

} // namespace

// The service pointers used here are dereferenced at once, so they must be set. The list's signal
// is connected only when a TagCtrl is already registered at this moment.
TagDetailCtrlImp::TagDetailCtrlImp(
    const QVariant &routeArgument, const Services &services, BoxSource box, QObject *parent)
    : TagDetailCtrl(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_box(box ? std::move(box) : BoxSource(&AppBox::box))
    , m_routeArgument(routeArgument)
    , m_isTablet(services.appConfig->isTabletDevice())
{
    // A new kind's default switch follows the store: when the list learns that the store has
    // (or no longer has) its default kind, a blank form shown meanwhile follows it, so a second
    // kind never takes the mark from the first one unasked.
    if (TagCtrl *list = tagCtrl())
        connect(list, &TagCtrl::hasDefaultChanged, this, &TagDetailCtrlImp::followStoreDefault);
}

TagDetailCtrl *TagDetailCtrlImp::obtain(const QVariant &routeArgument, const Services &services)
{
    if (auto *found = services.registry->find<TagDetailCtrl>())
        return found;
    // Registered under the base type, the same key the lookup above uses; under the concrete type
    // the next call would not find it.
    return services.registry->put<TagDetailCtrl>(makeShared<TagDetailCtrlImp>(routeArgument, services));
}

QUrl TagDetailCtrlImp::switchPageDialogBody()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Tag/qml/tag/tagdetail/SwitchPageDialog.qml"));
}

QUrl TagDetailCtrlImp::customerSheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Tag/qml/tag/tagdetail/TagCustomerSheet.qml"));
}

void TagDetailCtrlImp::onInit()
{
    TagDetailCtrl::onInit();
    // On a phone the route's argument starts the form: a bare 0 opens a new kind, 12 reads kind
    // 12, and an unreadable or negative value gives no argument, so nothing is read.
    if (!m_isTablet)
        getDataArgument(TagDetailArgument::fromVariant(m_routeArgument));
}

bool TagDetailCtrlImp::guarded(const QString &code) const
{
    // The guard is given an empty action, so just its outcome counts; the caller carries on by
    // itself when this returns true.
    return BasicFunction::basicComponentFunction({}, m_permissions.value(code)) == BasicFunction::Outcome::Ran;
}

// Looked up anew on each call and null when no list is registered, so callers must test it.
TagCtrl *TagDetailCtrlImp::tagCtrl() const
{
    return m_registry.find<TagCtrl>();
}

bool TagDetailCtrlImp::storeHasDefault() const
{
    // No registered list counts as a store without a default kind, which makes a new kind start as
    // the default one.
    const TagCtrl *list = tagCtrl();
    return list && list->hasDefault();
}

bool TagDetailCtrlImp::policyActive() const
{
    const auto entry = m_appInfor.displayConfig(TagManageCtrl::kConfigPolicy);
    // A missing display entry counts the same as an inactive one.
    return entry && entry->active;
}

bool TagDetailCtrlImp::readVisibleNoti() const
{
    const std::shared_ptr<Box> box = m_box();
    return box && box->get(kVisibleNotiKey).toBool();
}

// ---- taking and reading a kind ----

QCoro::Task<> TagDetailCtrlImp::getDataArgument(std::optional<TagDetailArgument> argument)
{
    // Whatever read was running belongs to the kind left.
    ++m_readTicket;
    // The overtaken read returns before its own hideLoading, so the indicator has to be ended
    // here; a new kind starts no read that would end it later.
    hideLoading();
    setNameError({});
    setArgument(argument);
    setIsCreate(argument && argument->isNew());
    // The stored choice is read for every kind, a new one included: it is a new kind's prompt
    // that it governs.
    setIsVisibleNoti(readVisibleNoti());
    if (isCreate()) {
        // A new kind has nothing to fetch, so the form is filled without suspending.
        resetForm();
        co_return;
    }
    if (argument)
        co_await getTagById(argument->id);
}

QCoro::Task<> TagDetailCtrlImp::getTagById(qint64 id)
{
    const QPointer<TagDetailCtrlImp> self(this);
    // Say kind 5 is being read with ticket 2 when the user picks kind 9: getDataArgument raises
    // the ticket to 3 and this line to 4. The answer for 5 still holds 2 and is dropped, whichever
    // of the two arrives first.
    const quint64 ticket = ++m_readTicket;
    showLoading();
    const auto answer = co_await m_repository.getTagById(id);
    // `self` is tested first, since m_readTicket is a member and cannot be read once the
    // controller is gone.
    if (!self || ticket != m_readTicket)
        co_return;
    hideLoading();
    if (!answer || !answer->status || !answer->data) {
        if (answer)
            qCWarning(lcTag) << "card kind" << id << "could not be read:" << answer->firstMessage();
        Q_EMIT formChanged();
        co_return;
    }
    const TagModel loaded = *answer->data;
    setTagModel(loaded);
    setNameText(loaded.name);
    // setSwitches passes the lock that setTagModel has just put on for a default kind; setIsActive
    // and setIsDefault would refuse the loaded values.
    setSwitches(loaded.isActive(), loaded.isDefault);
}

void TagDetailCtrlImp::followStoreDefault()
{
    // An existing kind keeps its own mark, and a form on its way is left as it was sent.
    if (!isCreate() || isSaving())
        return;
    TagModel blank = tagModel();
    blank.isDefault = !storeHasDefault();
    setTagModel(blank);
    // When the store has lost its default kind, the blank form becomes default and active, even if
    // the user had switched it off (false || true). When the store has gained one, the default
    // switch goes off and the active switch keeps the user's choice.
    setSwitches(isActive() || blank.isDefault, blank.isDefault);
}

void TagDetailCtrlImp::resetForm()
{
    setNameText({});
    setNameError({});
    TagModel blank;
    // A store without a default kind gets its first kind as the default one, active.
    blank.isDefault = !storeHasDefault();
    setTagModel(blank);
    setSwitches(true, blank.isDefault);
}

// ---- saving ----

void TagDetailCtrlImp::updateTag()
{
    if (isSaving() || isLoading() || !hasArgument())
        return;
    if (nameText().trimmed().isEmpty()) {
        setNameError(m_tr.t(QStringLiteral("tag_nameTag")) + m_tr.t(QStringLiteral("bills_errorEmpty")));
        return;
    }
    setNameError({});
    // The questions are tried in order and at most one is asked. A kind that is both switched off
    // and newly marked default gets the switch-off question, and confirming it sends both changes.
    if (isSwitchStatus()) {
        showDialogTag(withName(m_tr.t(QStringLiteral("tag_dialog_deactiveTag")), tagModel().name));
        return;
    }
    // Without a default kind in the store there is no mark to take over, so the change is saved
    // unasked.
    if (isEditDefault() && storeHasDefault()) {
        showDialogTag(m_tr.t(QStringLiteral("tag_dialog_defaultTitle")));
        return;
    }
    editCreateTag();
}

void TagDetailCtrlImp::showDialogTag(const QString &message)
{
    // The dialog can stay open after the page has closed; confirming it then does nothing.
    const QPointer<TagDetailCtrlImp> self(this);
    ShowPopup::showDialogConfirm(
        m_ui, message, QStringLiteral("tag_confirm"),
        [self] {
            if (self)
                self->editCreateTag();
        },
        {}, QStringLiteral("label_cancel"), QStringLiteral("tag_dialog_defaultContent"));
}

QCoro::Task<> TagDetailCtrlImp::editCreateTag()
{
    // Checked again although updateTag did so: a confirmation may come much later, when another
    // read or save is running.
    if (isSaving() || isLoading() || !hasArgument())
        co_return;
    const QPointer<TagDetailCtrlImp> self(this);
    // The body and the kind of call are fixed before the suspension, so edits made while the
    // request runs do not reach it.
    const TagRequest body = tagRequest();
    const bool creating = isCreate();
    if (!guarded(creating ? kCodeCreate : kCodeUpdate))
        co_return;
    setSaving(true);
    showLoadingOverlay();
    const auto answer = co_await m_repository.createUpdateTag(body, !creating);
    if (!self)
        co_return;
    setSaving(false);
    hideLoadingOverlay();
    // Without an answer the form stays as typed, and so it does after a refusal, so the user can
    // press again.
    if (!answer)
        co_return;
    if (!answer->status) {
        qCWarning(lcTag) << "the back-end refused the card kind:" << answer->firstMessage();
        showAnswer(*answer);
        co_return;
    }
    updateDone();
    showSwitchPageDialog(*answer);
    resetForm();
}

void TagDetailCtrlImp::updateDone()
{
    if (m_isTablet) {
        // On a tablet the reload also refreshes the list's default mark, which reaches a blank
        // form through followStoreDefault.
        if (TagCtrl *list = tagCtrl())
            list->getAllTag();
        return;
    }
    m_router.back();
}

void TagDetailCtrlImp::showSwitchPageDialog(const BaseResponsePos<> &answer)
{
    if (!isCreate()) {
        showAnswer(answer);
        return;
    }
    if (!policyActive())
        return;
    // The user has ticked the prompt away, so the move happens without asking.
    if (isVisibleNoti()) {
        switchPage();
        showAnswer(answer);
        return;
    }
    showAnswer(answer);
    // The tick lives with the prompt: on a phone this page is closing already.
    const std::shared_ptr<PromptChoice> choice(
        new PromptChoice(isVisibleNoti()), [](PromptChoice *c) { c->deleteLater(); });
    const QPointer<TagDetailCtrlImp> self(this);
    // The connection captures the raw pointer: a shared one would make the object hold itself
    // alive through its own connection. The copy to the detail stops when the detail is gone.
    QObject::connect(choice.get(), &PromptChoice::changed, this, [self, c = choice.get()] {
        if (self)
            self->setIsVisibleNoti(c->isVisibleNoti());
    });
    // The callback takes the registry, the box source and the choice rather than `this`, so it
    // still works after the page has closed; the registry must outlive the dialog.
    Registry *registry = &m_registry;
    const BoxSource box = m_box;
    // Passed for both buttons, so cancelling also stores the tick and moves. The policy was found
    // active above, hence the fixed true.
    const auto chosen = [choice, registry, box] { rememberAndSwitch(box(), choice->isVisibleNoti(), *registry, true); };
    ShowPopup::showDialogCustom(m_ui, switchPageDialogBody(),
        {{QStringLiteral("choice"), QVariant::fromValue<QObject *>(choice.get())}}, QStringLiteral("tag_switchConfirm"),
        chosen, chosen, QStringLiteral("label_cancel"), QStringLiteral("label_notification"));
}

void TagDetailCtrlImp::dialogFunc()
{
    // The tick is stored even when the policy is not active; just the move depends on that.
    rememberAndSwitch(m_box(), isVisibleNoti(), m_registry, policyActive());
}

void TagDetailCtrlImp::switchPage()
{
    if (!policyActive())
        return;
    if (TagManageCtrl *manage = m_registry.find<TagManageCtrl>())
        manage->switchToPolicy();
}

void TagDetailCtrlImp::showAnswer(const BaseResponsePos<> &answer)
{
    const QString text = answer.firstMessage();
    if (!text.isEmpty())
        showSnackBar(text, 2000, answer.status);
}

// ---- deleting ----

void TagDetailCtrlImp::deleteTag()
{
    if (isSaving() || isLoading() || !showDelete())
        return;
    if (!guarded(kCodeDelete))
        return;
    // Name and id are taken now, so the kind deleted is the one named in the question even if the
    // pane shows another by the time the user confirms.
    const QString name = tagModel().name;
    const qint64 id = tagModel().id;
    const QString title = withName(m_tr.t(QStringLiteral("tag_dialog_title")), name);
    const QString message = withName(m_tr.t(QStringLiteral("tag_dialog_content")), name) + QStringLiteral(" \n ")
        + m_tr.t(QStringLiteral("tag_dialog_policyDelete"));
    const QPointer<TagDetailCtrlImp> self(this);
    ShowPopup::showDialogConfirm(
        m_ui, message, QStringLiteral("tag_delete"),
        [self, id] {
            if (self)
                self->deleteTagConfirmed(id);
        },
        {}, QStringLiteral("label_cancel"), title);
}

QCoro::Task<> TagDetailCtrlImp::deleteTagConfirmed(qint64 id)
{
    // The permission was checked before the question and is not checked again here; a direct
    // caller must do so itself.
    if (isSaving() || isLoading())
        co_return;
    const QPointer<TagDetailCtrlImp> self(this);
    setSaving(true);
    showLoadingOverlay();
    const auto answer = co_await m_repository.deleteTag(id);
    if (!self)
        co_return;
    setSaving(false);
    hideLoadingOverlay();
    if (!answer)
        co_return;
    if (answer->status) {
        // Only a success leaves or blanks the form; after a refusal the kind stays shown, and the
        // message below appears in either case.
        updateDone();
        resetForm();
    } else {
        qCWarning(lcTag) << "the back-end refused to delete card kind" << id << ":" << answer->firstMessage();
    }
    showAnswer(*answer);
}

// ---- the holders and leaving ----

void TagDetailCtrlImp::openCustomer(int row)
{
    if (row < 0 || row >= m_customers.count())
        return;
    const TagCustomers &customer = m_customers.at(row);
    SheetRequest request;
    request.component = customerSheetPage();
    request.title = customer.name;
    // The sheet gets the holder as a map of its own, so a later change of the list does not reach
    // an open sheet.
    request.properties = {{QStringLiteral("customer"), rec::toVariantMap(customer)}};
    m_ui.showSheet(std::move(request));
}

void TagDetailCtrlImp::goBack()
{
    m_router.back();
}

} // namespace qorv::tag

#include "tagdetailctrlimp.moc"
