/*
 * Loads the store's card policy into the state held by the base class, changes that state through
 * sheets, and sends it back as one update. The work runs in coroutines that can outlive the
 * controller, so those that go on after a co_await hold a QPointer and test it before touching a
 * member. One flag keeps the edit sheet, the date picker and the type picker from opening over
 * each other, and a ticket tells overlapping loads apart. An accepted update is followed by a new
 * load.
 */
#include "tagpolicyctrlimp.h"

#include "taglog.h"

#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "session/appbox/appbox.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"
#include "views/calendarpicker.h"

#include <QPointer>

namespace qorv::tag {

// The service pointers are dereferenced here without a test, so the clock, permissions and app
// configuration must be set. The tablet layout is read once and stays fixed for the controller's
// life.
TagPolicyCtrlImp::TagPolicyCtrlImp(const Services &services, QObject *parent)
    : TagPolicyCtrl(services, parent)
    , m_appConfig(*services.appConfig)
    , m_permissions(*services.permissions)
    , m_clock(*services.clock)
    , m_isTablet(services.appConfig->isTabletDevice())
{
    // Gives the apply date a valid value until the first load decides it.
    setApplyDate(m_clock.now());
}

TagPolicyCtrl *TagPolicyCtrlImp::obtain(const Services &services)
{
    if (auto *found = services.registry->find<TagPolicyCtrl>())
        return found;
    return services.registry->put<TagPolicyCtrl>(makeShared<TagPolicyCtrlImp>(services));
}

QUrl TagPolicyCtrlImp::editSheet()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Tag/qml/tag/tagpolicy/TagPolicyEditSheet.qml"));
}

QUrl TagPolicyCtrlImp::typeSheet()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Tag/qml/tag/tagpolicy/TagPolicyTypeSheet.qml"));
}

void TagPolicyCtrlImp::onInit()
{
    TagPolicyCtrl::onInit();
    // The task is not awaited: onInit returns while the load is still waiting for its answer.
    start();
}

QCoro::Task<> TagPolicyCtrlImp::start()
{
    // The load that ends last (and is not overtaken) sets the apply date, once.
    co_await getAllTagPolicy();
}

QDateTime TagPolicyCtrlImp::applyDateOf(const QString &fromDate, const QDateTime &now)
{
    // An empty date is an ordinary case and gives now without the warning below.
    if (fromDate.isEmpty())
        return now;
    const QDate date = QDate::fromString(fromDate, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) {
        // A date the back-end wrote in another shape must not stop the screen: the policy
        // applies from today unless the user picks a day.
        qCWarning(lcTag) << "the policy's apply date is no yyyy-MM-dd date:" << fromDate;
        return now;
    }
    // The policy names a day only, so it starts at midnight: "2024-05-07" gives 7 May 2024 00:00,
    // while "07/05/2024" has already returned now.
    return QDateTime(date, QTime(0, 0));
}

qint64 TagPolicyCtrlImp::currentComId() const
{
    // Without a store in the session the requests carry 0.
    return AppBox::comId().value_or(0);
}

// ---- loading ----

QCoro::Task<> TagPolicyCtrlImp::getAllTagPolicy()
{
    const QPointer<TagPolicyCtrlImp> self(this);
    // If load 2 starts while load 1 waits, load 1 finds the counter at 2 and leaves without
    // touching the policy or the date, even when load 2 then fails.
    const quint64 ticket = ++m_loadTicket;
    TagPolicyRequest request;
    request.comId = currentComId();
    const auto answer = co_await m_repository.getAllCard(request);
    if (!self || ticket != m_loadTicket)
        co_return;
    if (answer && answer->status && answer->data)
        setPolicy(*answer->data);
    else if (answer && !answer->status)
        qCWarning(lcTag) << "the policy could not be read:" << answer->firstMessage();
    // The first load that is not overtaken by another sets the apply date (a refresh that
    // overlaps the start's load must not leave it at now); later loads leave it alone.
    if (!m_applyDateDecided) {
        // A failed load gets here too: the date then comes from the policy already held, and a
        // later successful reload does not change it.
        m_applyDateDecided = true;
        setApplyDate(applyDateOf(policy().fromDate, m_clock.now()));
    }
}

void TagPolicyCtrlImp::onRefresh()
{
    refresh();
}

QCoro::Task<> TagPolicyCtrlImp::refresh()
{
    const QPointer<TagPolicyCtrlImp> self(this);
    co_await getAllTagPolicy();
    // Runs after a failed or overtaken load as well, so the refresh indicator does not hang.
    if (self)
        refreshCompleted();
}

// ---- the edit sheet ----

void TagPolicyCtrlImp::editRow(int place)
{
    // The guard takes a callback, which holds the QPointer rather than a bare this in case it runs
    // after the controller is gone.
    const QPointer<TagPolicyCtrlImp> self(this);
    BasicFunction::basicComponentFunction(
        [self, place] {
            if (self)
                self->openEditSheet(place);
        },
        m_permissions.value(kCodeEdit));
}

QCoro::Task<> TagPolicyCtrlImp::openEditSheet(int place)
{
    // The place is checked against the list as it is when the sheet opens, not when the row was
    // pressed.
    if (m_sheetOpen || place < 0 || place >= conditions().size())
        co_return;
    const QPointer<TagPolicyCtrlImp> self(this);
    getTagPolicy(conditions().at(place));
    m_sheetOpen = true;
    SheetRequest request;
    request.component = editSheet();
    request.controller = this;
    request.title = QStringLiteral("order_update");
    const QVariant result = co_await m_ui.showSheet(std::move(request));
    if (!self)
        co_return;
    m_sheetOpen = false;
    // Only a result that holds a condition, as getDataItemTag sends when it closes the sheet,
    // changes the list; any other way of closing leaves it alone.
    if (result.canConvert<TagCondition>())
        updateListTagCondition(result.value<TagCondition>());
}

void TagPolicyCtrlImp::getDataItemTag(int sheetId)
{
    const std::optional<TagCondition> edited = editedCondition();
    if (!edited)
        return;
    m_ui.closeSheet(quint64(sheetId), QVariant::fromValue(*edited));
}

// ---- the update ----

TagPolicyUpdateRequest TagPolicyCtrlImp::getTagPolicyUpdateRequest(const QList<TagCondition> &conditions) const
{
    TagPolicyUpdateRequest request;
    request.comId = currentComId();
    request.id = policy().id;
    request.upgradeType = policy().upgradeType;
    request.conditions = conditions;
    // Only the day is sent; the time of day that now brings into the apply date is dropped.
    request.fromDate = applyDate().toString(QStringLiteral("yyyy-MM-dd"));
    return request;
}

void TagPolicyCtrlImp::updateAllTagPolicy()
{
    const QPointer<TagPolicyCtrlImp> self(this);
    // The update changes the kinds' values: it passes the same guard as editing them.
    BasicFunction::basicComponentFunction(
        [self] {
            if (self)
                self->sendUpdate();
        },
        m_permissions.value(kCodeEdit));
}

QCoro::Task<> TagPolicyCtrlImp::sendUpdate()
{
    if (isUpdating())
        co_return;
    const QPointer<TagPolicyCtrlImp> self(this);
    // The request is built before the wait, so edits made while it is on its way are not part of
    // it.
    const TagPolicyUpdateRequest request = getTagPolicyUpdateRequest(checkedConditions());
    setUpdating(true);
    showLoadingOverlay();
    const auto answer = co_await m_repository.updateCardPolicy(request);
    if (!self)
        co_return;
    hideLoadingOverlay();
    if (!answer) {
        setUpdating(false);
        co_return;
    }
    // The updating flag stays set during this reload, so a second update is ignored until the new
    // policy has been read. The wait can outlast the controller, hence the second test of self.
    if (answer->status)
        co_await getAllTagPolicy();
    if (!self)
        co_return;
    setUpdating(false);
    if (!answer->status)
        qCWarning(lcTag) << "the back-end refused the policy:" << answer->firstMessage();
    showAnswer(*answer);
}

void TagPolicyCtrlImp::showAnswer(const BaseResponsePos<TagPolicyResponse> &answer)
{
    const QString text = answer.firstMessage();
    if (!text.isEmpty())
        showSnackBar(text, 2000, answer.status);
}

// ---- the date and the type ----

void TagPolicyCtrlImp::selectDateApply()
{
    pickApplyDate();
}

QCoro::Task<> TagPolicyCtrlImp::pickApplyDate()
{
    if (m_sheetOpen)
        co_return;
    const QPointer<TagPolicyCtrlImp> self(this);
    const QDateTime now = m_clock.now();
    // Midnight today also counts as past: at noon on 7 May, an apply date of 7 May 00:00 becomes 7
    // May 12:00. This stays even if the user then picks nothing, and it counts as decided, so a
    // load still on its way cannot replace it.
    if (applyDate() < now) {
        m_applyDateDecided = true;
        setApplyDate(now);
    }
    m_sheetOpen = true;
    const std::optional<QDate> picked = co_await CalendarPicker::pickDate(
        m_ui, applyDate().date(), now.addSecs(-86400).date(), CalendarPicker::defaultLast());
    if (!self)
        co_return;
    m_sheetOpen = false;
    if (picked) {
        m_applyDateDecided = true;
        setApplyDate(QDateTime(*picked, QTime(0, 0)));
    }
}

void TagPolicyCtrlImp::changePolicy()
{
    pickUpgradeType();
}

QCoro::Task<> TagPolicyCtrlImp::pickUpgradeType()
{
    if (m_sheetOpen)
        co_return;
    const QPointer<TagPolicyCtrlImp> self(this);
    m_sheetOpen = true;
    SheetRequest request;
    request.component = typeSheet();
    request.controller = this;
    request.title = QStringLiteral("tag_policyRank_title");
    request.properties = {{QStringLiteral("currentType"), upgradeType()}};
    const QVariant result = co_await m_ui.showSheet(std::move(request));
    if (!self)
        co_return;
    m_sheetOpen = false;
    bool ok = false;
    const int type = result.toInt(&ok);
    // A result that is empty or does not read as a number keeps the current type.
    if (result.isValid() && ok)
        setUpgradeType(type);
}

} // namespace qorv::tag
