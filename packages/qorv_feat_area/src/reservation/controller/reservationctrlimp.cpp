/*
 * Carries out the reservation actions: loading pages, sending the form, changing a status,
 * deleting, and handing a reservation to the table page. Creates, edits, status changes and
 * deletes started from the pages first pass a permission check, then wait for the repository, and
 * end in popupResponse, which shows the answer and reloads the list. The controller can be
 * destroyed while a coroutine waits, so the coroutines hold a QPointer to it and test that before
 * touching members again. Loads depend on the shared `page` and the selected tab, which must be
 * set before getData is called.
 */
#include "reservationctrlimp.h"

#include "model/reservationhandoff.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/store/box.h"
#include "platform/tr/tr.h"
#include "popup/showpopup.h"
#include "session/appbox/appbox.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/permission/permissions.h"
#include "utils/basicfunction.h"

#include <QLoggingCategory>
#include <QPointer>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcReservation, "qorv.area.reservation")

/// A time in the past is moved this far ahead of now when the form is sent.
constexpr int kPastTimeShiftSecs = 300;

/// The text an answer shows: its first message; a plain one when it has none.
QString answerText(const BaseResponsePos<> &answer)
{
    const QString text = answer.firstMessage();
    if (!text.isEmpty())
        return text;
    return answer.status ? QStringLiteral("label_success") : QStringLiteral("error_errorSystem1");
}
} // namespace

ReservationCtrlImp::ReservationCtrlImp(const Services &services, QObject *parent)
    : ReservationCtrl(services, parent)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_clock(*services.clock)
    , m_box(AppBox::box())
{
    // Runs in this constructor and not in the base one because it calls now(), which is pure
    // virtual there and needs m_clock to be bound already.
    resetData();
}

ReservationCtrl *ReservationCtrlImp::findOrRegister(const Services &services)
{
    // The list and form pages share one controller this way, so a row filled in from the list is
    // what the form shows.
    if (auto *found = services.registry->find<ReservationCtrl>())
        return found;
    return services.registry->put<ReservationCtrl>(makeShared<ReservationCtrlImp>(services));
}

ReservationCtrl *ReservationCtrlImp::find(const Services &services)
{
    return services.registry->find<ReservationCtrl>();
}

void ReservationCtrlImp::onInit()
{
    ReservationCtrl::onInit();
    const QPointer<ReservationCtrlImp> self(this);
    // The lambda captures nothing and takes the pointer as a parameter, because parameters are
    // kept in the coroutine's frame. A capture would be gone with the temporary lambda once onInit
    // returns, while the load is still waiting.
    [](QPointer<ReservationCtrlImp> ctrl) -> QCoro::Task<> {
        co_await ctrl->getData();
        if (ctrl)
            ctrl->resetData();
    }(self);
}

QDateTime ReservationCtrlImp::now() const
{
    return m_clock.now();
}

std::optional<qint64> ReservationCtrlImp::currentComId() const
{
    // The session's store now, never one remembered at start: the store may have changed since.
    const auto company = m_appInfor.lastCompany();
    return company ? company->id : std::nullopt;
}

bool ReservationCtrlImp::guarded(const QString &code, const std::function<void()> &action) const
{
    // True tells that the action was run, not that its request succeeded: a coroutine started by
    // the action may still be waiting for its answer.
    return BasicFunction::basicComponentFunction(action, m_permissions.value(code)) == BasicFunction::Outcome::Ran;
}

// ---- the list ----

QCoro::Task<> ReservationCtrlImp::getData()
{
    const QPointer<ReservationCtrlImp> self(this);
    ReservationPagingRequest request;
    request.page = page;
    request.size = PageSize;
    // Tab 0 sends no status and so lists them all; tab 3 asks for status 2.
    if (indexStatus() != 0)
        request.status = indexStatus() - 1;
    const auto answer = co_await m_repository.getReservationWithPaging(request);
    if (!self)
        co_return;
    // With no answer, as with a refusal below, the list keeps the rows it has.
    if (!answer)
        co_return;
    if (!answer->status) {
        qCWarning(lcReservation) << "the back-end refused the reservations:"
                                 << (answer->message.isEmpty() ? QString() : answer->message.first().message);
        co_return;
    }
    // The page that was asked for decides, not `page`, which another refresh or load may have
    // changed during the wait. Page 0 replaces the rows, later pages are added behind them.
    if (request.page == 0)
        m_reservations.setItems(answer->data);
    else
        m_reservations.append(answer->data);
}

QCoro::Task<> ReservationCtrlImp::onRefresh()
{
    const QPointer<ReservationCtrlImp> self(this);
    // Must come before getData, which copies `page` into its request.
    page = 0;
    co_await getData();
    // Reached after a failed load too, since getData returns normally then, so the refresh is
    // always reported as finished while the controller lives.
    if (self)
        refreshCompleted();
}

QCoro::Task<> ReservationCtrlImp::onLoadMore()
{
    const QPointer<ReservationCtrlImp> self(this);
    page += 1;
    co_await getData();
    if (self)
        loadMoreCompleted(false);
}

// ---- the form ----

void ReservationCtrlImp::openForm()
{
    m_router.toNamed(kFormRoute);
}

QDateTime ReservationCtrlImp::pickerStart() const
{
    const QDateTime chosen = QDateTime::fromString(timeReservation(), kTimePattern);
    const QDateTime current = now();
    // The form's time has no seconds, so the current minute usually counts as past: at 18:30:20 a
    // form time of 18:30 gives way to now.
    return chosen.isValid() && chosen > current ? chosen : current;
}

QDateTime ReservationCtrlImp::pickerEnd() const
{
    return QDateTime(QDate(now().date().year() + 1, 1, 1), QTime(0, 0));
}

void ReservationCtrlImp::pickTime(const QDateTime &picked)
{
    // The time of a reservation that is no longer waiting stays as it is, whatever the picker
    // sends.
    if (!isEditable() || !picked.isValid())
        return;
    const QDateTime current = now();
    setTimeReservation((picked < current ? current : picked).toString(kTimePattern));
}

ReservationRequest ReservationCtrlImp::formRequest() const
{
    QDateTime when = QDateTime::fromString(timeReservation(), kTimePattern);
    // A time already gone (seconds count: the current minute is past too) never reaches the
    // back-end: it becomes five minutes from now.
    const QDateTime current = now();
    // A time that does not parse is replaced in the same way. At 18:30:40 a form still at "18:30"
    // is sent as "18:35", the seconds being cut when the text is made.
    if (!when.isValid() || when < current)
        when = current.addSecs(kPastTimeShiftSecs);
    ReservationRequest r;
    // Only an edit names a reservation; a create goes out without an id.
    if (m_isUpdate)
        r.id = m_idUpdate;
    r.comId = currentComId();
    r.customerName = inputText(m_customerName);
    r.customerPhone = inputText(m_customerPhone);
    r.orderDate = when.toString(QStringLiteral("yyyy-MM-dd"));
    r.orderTime = when.toString(QStringLiteral("HH:mm"));
    r.peopleCount = peopleNumber();
    r.note = inputText(m_note);
    return r;
}

ReservationRequest ReservationCtrlImp::statusRequest(qint64 id, int status) const
{
    ReservationRequest r;
    r.id = id;
    r.comId = currentComId();
    r.status = status;
    return r;
}

QCoro::Task<> ReservationCtrlImp::actionCreateUpdate()
{
    // The time moved on is the form's too, so the form shows what was sent.
    const ReservationRequest request = formRequest();
    setTimeReservation(
        request.orderDate.value_or(QString()) + QLatin1Char(' ') + request.orderTime.value_or(QString()));
    if (m_isUpdate)
        co_await updateReservation(request);
    else
        co_await createReservation(request);
}

void ReservationCtrlImp::submit()
{
    if (!isEditable())
        return;
    if (!validate(true))
        return;
    // createReservation keeps the loading state up until its answer is in, so a second press
    // meanwhile does not book twice.
    if (isLoading())
        return;
    const QPointer<ReservationCtrlImp> self(this);
    guarded(kCodeCreateEdit, [self] {
        if (self)
            self->actionCreateUpdate();
    });
}

QCoro::Task<> ReservationCtrlImp::createReservation(ReservationRequest request)
{
    const QPointer<ReservationCtrlImp> self(this);
    setLoading(true);
    const auto answer = co_await m_repository.createReservation(std::move(request));
    if (!self)
        co_return;
    // Taken down before the test for an answer; otherwise a create that got none would leave
    // submit blocked.
    setLoading(false);
    if (!answer)
        co_return;
    co_await popupResponse(*answer);
    // The controller is tested again because popupResponse waits for the reload. The form is
    // emptied only after an accepted create, so a refused one keeps what was typed.
    if (self && answer->status)
        resetData();
}

// Serves both the form's edits and the status changes of the cards, which differ only in the
// fields their request fills.
QCoro::Task<> ReservationCtrlImp::updateReservation(ReservationRequest request)
{
    const QPointer<ReservationCtrlImp> self(this);
    const auto answer = co_await m_repository.updateReservation(std::move(request));
    if (!self || !answer)
        co_return;
    co_await popupResponse(*answer);
}

void ReservationCtrlImp::updateStatus(qint64 id, int status)
{
    updateReservation(statusRequest(id, status));
}

QCoro::Task<> ReservationCtrlImp::popupResponse(BaseResponsePos<> answer)
{
    if (!answer.status)
        qCWarning(lcReservation) << "the back-end refused a change of a reservation:" << answer.firstMessage();
    // The phone's form page closes; a wide layout shows the form beside the list.
    if (m_router.currentRoute() == kFormRoute)
        m_router.back();
    showSnackBar(answerText(answer), 2000, answer.status);
    // The reload follows a refusal as well, and starts from page 0, so pages loaded further down
    // are dropped. It comes last because the controller may be gone once it returns.
    co_await onRefresh();
}

// ---- the cards' actions ----

void ReservationCtrlImp::cancelReservation(int row)
{
    if (row < 0 || row >= m_reservations.count())
        return;
    // The id is taken before the dialog opens, since a reload behind it can put another
    // reservation at this row.
    const qint64 id = m_reservations.at(row).id.value_or(0);
    const QPointer<ReservationCtrlImp> self(this);
    ShowPopup::showDialogConfirm(
        m_ui, m_tr.t(QStringLiteral("reservation_reservationWarningCancel")),
        m_tr.t(QStringLiteral("reservation_accept")),
        [self, id] {
            if (self)
                self->guarded(kCodeCreateEdit, [self, id] {
                    // Status 3 is cancelled. The permission is checked only after the user
                    // confirms, so the dialog itself opens for everyone.
                    if (self)
                        self->updateStatus(id, 3);
                });
        },
        {}, QStringLiteral("reservation_exit"));
}

void ReservationCtrlImp::confirmCustomerCame(int row)
{
    if (row < 0 || row >= m_reservations.count())
        return;
    const qint64 id = m_reservations.at(row).id.value_or(0);
    const QPointer<ReservationCtrlImp> self(this);
    // Sets status 1, arrived, without asking for confirmation first.
    guarded(kCodeCreateEdit, [self, id] {
        if (self)
            self->updateStatus(id, 1);
    });
}

void ReservationCtrlImp::chooseTable(int row)
{
    if (row < 0 || row >= m_reservations.count())
        return;
    const std::optional<qint64> id = m_reservations.at(row).id;
    // The table page is handed the id itself, so a missing one stops here instead of becoming 0 as
    // in the other card actions.
    if (!id) {
        qCWarning(lcReservation) << "a reservation without an id cannot take a table";
        return;
    }
    chooseTableFor(*id);
}

QCoro::Task<> ReservationCtrlImp::chooseTableFor(qint64 id)
{
    const QPointer<ReservationCtrlImp> self(this);
    // A copy of its own keeps the box reachable if the controller is destroyed while the table
    // page is open. The key is then still removed, which is why the removal comes before the test
    // of self.
    const std::shared_ptr<Box> box = m_box;
    if (box)
        box->put(kReservationKey, id);
    // The argument tells the table page that the key is this hand-off's, not one left behind.
    co_await m_router.toNamed(kTableRoute, QVariant::fromValue(ReservationHandOff{id}));
    // The reservation travels with this hand-off only: a table page left without an order (or
    // after one) must not give it to a later order.
    if (box)
        box->remove(kReservationKey);
    // Reloads once the table page has closed, so the list shows any change made to the reservation
    // there.
    if (self)
        co_await onRefresh();
}

void ReservationCtrlImp::deleteReservation(int row)
{
    if (row < 0 || row >= m_reservations.count())
        return;
    const ReservationResponse &r = m_reservations.at(row);
    // Both ids are copied for the callback, because the reference into the list may not outlive a
    // reload while the dialog is open.
    const qint64 id = r.id.value_or(0);
    const std::optional<qint64> comId = r.comId;
    const QPointer<ReservationCtrlImp> self(this);
    ShowPopup::showDialogConfirm(
        m_ui, m_tr.t(QStringLiteral("reservation_reservationWarningDelete")),
        m_tr.t(QStringLiteral("reservation_accept")),
        [self, id, comId] {
            if (self)
                self->guarded(kCodeDelete, [self, id, comId] {
                    if (self)
                        self->deleteConfirmed(id, comId);
                });
        },
        {}, QStringLiteral("reservation_exit"));
}

QCoro::Task<> ReservationCtrlImp::deleteConfirmed(qint64 id, std::optional<qint64> comId)
{
    const QPointer<ReservationCtrlImp> self(this);
    // The store of the listed row is used only when the session names none.
    AreaBaseRequest request;
    request.id = id;
    // The session's store; a listed reservation always belongs to it.
    request.comId = currentComId().has_value() ? currentComId() : comId;
    const auto answer = co_await m_repository.deleteReservation(request);
    if (!self || !answer)
        co_return;
    co_await popupResponse(*answer);
}

} // namespace qorv
