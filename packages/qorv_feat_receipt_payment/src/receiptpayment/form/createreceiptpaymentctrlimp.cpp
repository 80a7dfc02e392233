/*
 * Reads, fills, saves and deletes one receipt or payment, and runs the day and business-type
 * pickers for it. A counter advanced by each targeting of the form and each reset ties waiting
 * work to the entry it began with: late reads and picks are dropped, and a finished write resets
 * the form only if it has not moved on. Reading sets the entry but not the fields, so callers
 * follow it with the fill step. Both writes end in one shared step that reports, resets, signals
 * and, on a phone, goes back.
 */
#include "createreceiptpaymentctrlimp.h"

#include "businesstype/picker/typereceiptpaymentctrlimp.h"
#include "receiptpaymentlog.h"

#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "popup/showpopup.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "utils/appconfig.h"
#include "utils/currencyutils.h"
#include "views/datetimepicker.h"

#include <QPointer>

namespace qorv::receiptpayment {

CreateReceiptPaymentCtrlImp::CreateReceiptPaymentCtrlImp(
    const QVariant &routeArgument, const Services &services, QObject *parent)
    : CreateReceiptPaymentCtrl(services, parent)
    , m_services(services)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_clock(*services.clock)
    , m_routeArgument(routeArgument)
    , m_isTablet(services.appConfig->isTabletDevice())
{
    // Gives a new entry its time; fillData() replaces it only when the entry has a readable date.
    setDateCreate(now().toString(kDatePattern));
}

CreateReceiptPaymentCtrl *CreateReceiptPaymentCtrlImp::obtain(const QVariant &routeArgument, const Services &services)
{
    // A controller already registered is returned as it is, and `routeArgument` then goes unused.
    if (auto *found = services.registry->find<CreateReceiptPaymentCtrl>())
        return found;
    return services.registry->put<CreateReceiptPaymentCtrl>(
        makeShared<CreateReceiptPaymentCtrlImp>(routeArgument, services));
}

void CreateReceiptPaymentCtrlImp::onInit()
{
    CreateReceiptPaymentCtrl::onInit();
    buildConfig();
    const QPointer<CreateReceiptPaymentCtrlImp> self(this);
    // The pointer is a parameter and not a capture: parameters are copied into the coroutine's
    // frame, while the lambda object is gone by the time the task resumes.
    [](QPointer<CreateReceiptPaymentCtrlImp> ctrl) -> QCoro::Task<> {
        co_await ctrl->getReceiptPaymentDetail();
        if (ctrl)
            ctrl->fillData();
    }(self);
}

int CreateReceiptPaymentCtrlImp::amountDecimals() const
{
    // Amounts have no decimals when the company or its setting is absent.
    const auto company = m_appInfor.lastCompany();
    return company && company->roundScaleAmount ? *company->roundScaleAmount : 0;
}

void CreateReceiptPaymentCtrlImp::buildConfig()
{
    amountField()->setLastDecimal(amountDecimals());
    amountField()->setIsReadOnly(isLinked());
}

qint64 CreateReceiptPaymentCtrlImp::currentStore() const
{
    const auto company = m_appInfor.lastCompany();
    return company && company->id ? *company->id : 0;
}

QDateTime CreateReceiptPaymentCtrlImp::now() const
{
    return m_clock.now();
}

QDate CreateReceiptPaymentCtrlImp::firstDay() const
{
    // The first of January last year: on 2025-03-04 the earliest day is 2024-01-01.
    return QDate(now().date().year() - 1, 1, 1);
}

QString CreateReceiptPaymentCtrlImp::toMinute(const QString &text)
{
    // Sixteen characters reach just to the minute, so "2025-03-04T09:15:27" becomes "2025-03-04
    // 09:15" and comes back as "2025-03-04 09:15:00". A bare "2025-03-04" does not fit the pattern
    // and gives an empty text.
    QString head = text.trimmed().left(16);
    // An ISO text ("2025-03-04T09:15:27") reads the same.
    if (head.size() == 16 && head.at(10) == QLatin1Char('T'))
        head[10] = QLatin1Char(' ');
    const QDateTime at = QDateTime::fromString(head, kMinutePattern);
    return at.isValid() ? at.toString(kDatePattern) : QString();
}

// ---- choosing the entry ----

QCoro::Task<> CreateReceiptPaymentCtrlImp::getReceiptPaymentDetail(
    std::optional<ReceiptPaymentByIdRequest> receipPayment)
{
    const QPointer<CreateReceiptPaymentCtrlImp> self(this);
    // Advanced before any exit, so that switching to a new entry also overtakes a read still under
    // way.
    const quint64 ticket = ++m_readTicket;
    std::optional<ReceiptPaymentByIdRequest> request = receipPayment;
    // The route's argument counts only on a phone; on a tablet a call without a request leads to
    // the empty state.
    if (!request && !m_isTablet)
        request = ReceiptPaymentByIdRequest::fromVariant(m_routeArgument);
    if (!request) {
        // A phone opened without an argument asks for a new receipt; the wide pane waits for
        // the list to hand it an entry.
        if (m_isTablet) {
            setEmptySelect(true);
            co_return;
        }
        request = ReceiptPaymentByIdRequest{};
    }
    // A form already on a new entry keeps what it holds, its business type included, unless the
    // kind changes: type 0 with business type 12 turned into type 1 loses the 12.
    if (!request->id) {
        // A new entry: the form drops whatever entry it held, so a save is never an update.
        CreateReceiptPaymentModel next = entry().id ? CreateReceiptPaymentModel{} : entry();
        // A business type belongs to one kind: a receipt's type never lands on a payment.
        if (next.type && *next.type != request->type) {
            next.businessType.reset();
            next.businessTypeName.reset();
        }
        next.type = request->type;
        // A read overtaken by this call returns without hiding the loading state, so it is hidden
        // here.
        hideLoading();
        setEntry(std::move(next));
        setEmptySelect(false);
        buildConfig();
        co_return;
    }
    showLoading();
    const auto answer = co_await m_repository.getReceiptPaymentById(*request);
    // Leaves before hideLoading(), because the loading state now belongs to the newer call.
    if (!self || ticket != m_readTicket)
        co_return;
    hideLoading();
    // A failed read changes neither the entry nor the empty state.
    if (!answer || !answer->status || !answer->data) {
        if (answer)
            qCWarning(lcReceiptPayment) << "the entry" << *request->id << "could not be read:" << answer->reason;
        co_return;
    }
    setEntry(*answer->data);
    setEmptySelect(false);
    buildConfig();
}

void CreateReceiptPaymentCtrlImp::fillData()
{
    amountField()->setText(
        entry().amount ? CurrencyUtils::formatCurrencyForeign(*entry().amount) : QStringLiteral("0"));
    setNoteText(entry().note.value_or(QString()));
    // A missing or unreadable date leaves the time already held.
    if (entry().date) {
        const QString minute = toMinute(*entry().date);
        if (!minute.isEmpty())
            setDateCreate(minute);
    }
    // Comes after the new amount, whose change may recheck a message still showing.
    setAmountError({});
}

void CreateReceiptPaymentCtrlImp::resetData()
{
    // Drops a read under way and marks a waiting save, delete or pick as belonging to the former
    // entry. The dropped read no longer hides the loading state, hence the next call.
    ++m_readTicket;
    hideLoading();
    amountField()->setText(QStringLiteral("0"));
    setNoteText({});
    setDateCreate(now().toString(kDatePattern));
    setAmountError({});
    // A blank model sheds the id, the links and the business type; only the kind is carried over.
    CreateReceiptPaymentModel next;
    next.type = entry().type;
    setEntry(std::move(next));
    buildConfig();
}

// ---- saving and deleting ----

CreateReceiptPaymentModel CreateReceiptPaymentCtrlImp::saveBody() const
{
    // Starts from the held entry, so its id, kind and business type travel with the fields
    // overwritten below.
    CreateReceiptPaymentModel body = entry();
    body.comId = currentStore();
    const QString minute = toMinute(dateCreate());
    // An unreadable date falls back to the current minute.
    body.date = minute.isEmpty() ? toMinute(now().toString(kDatePattern)) : minute;
    body.note = noteText().trimmed();
    body.amount = CurrencyUtils::formatNumberCurrency(amountField()->text().trimmed());
    return body;
}

QCoro::Task<> CreateReceiptPaymentCtrlImp::createReceiptPayment()
{
    // While a read is loading, the entry is about to change under the fields, so saving waits for
    // it.
    if (isSaving() || isLoading() || isLinked() || showEmptyState())
        co_return;
    const QString error = checkAmount();
    setAmountError(error);
    if (!error.isEmpty())
        co_return;
    const QPointer<CreateReceiptPaymentCtrlImp> self(this);
    // Body, mode and ticket are all taken before the wait; what the user types or opens meanwhile
    // does not alter this save.
    const CreateReceiptPaymentModel body = saveBody();
    const bool update = isEdit();
    const quint64 ticket = m_readTicket;
    setSaving(true);
    // One request only: a task starts as soon as it is made.
    std::optional<BaseResponsePos<>> answer;
    if (update)
        answer = co_await m_repository.updateReceiptPayment(body);
    else
        answer = co_await m_repository.createReceiptPayment(body);
    if (!self)
        co_return;
    setSaving(false);
    // Without an answer the fields stay filled and the form can be saved again.
    if (answer)
        afterWrite(*answer, ticket, false);
}

void CreateReceiptPaymentCtrlImp::askDelete()
{
    if (isSaving() || isLoading() || !showDelete())
        return;
    const std::optional<qint64> id = entry().id;
    const QPointer<CreateReceiptPaymentCtrlImp> self(this);
    ShowPopup::showDialogConfirm(
        m_ui, QStringLiteral("receiptPayment_deleleContent"), QStringLiteral("receiptPayment_delete"),
        [self, id] {
            // The entry asked about is the one deleted: nothing when the form moved on meanwhile.
            if (self && self->entry().id == id)
                self->deleteReceiptPayment();
        },
        {}, QStringLiteral("receiptPayment_return"), QStringLiteral("label_notification"));
}

QCoro::Task<> CreateReceiptPaymentCtrlImp::deleteReceiptPayment()
{
    // Checked again here, since the state may have changed while the confirmation was open.
    if (isSaving() || isLoading() || !entry().id)
        co_return;
    const QPointer<CreateReceiptPaymentCtrlImp> self(this);
    ReceiptPaymentRequest request;
    request.comId = currentStore();
    request.type = entry().type;
    request.id = entry().id;
    request.no = entry().no;
    const quint64 ticket = m_readTicket;
    setSaving(true);
    const auto answer = co_await m_repository.deleteReceiptPayment(request);
    if (!self)
        co_return;
    setSaving(false);
    if (answer)
        afterWrite(*answer, ticket, true);
}

void CreateReceiptPaymentCtrlImp::afterWrite(const BaseResponsePos<> &answer, quint64 ticket, bool wasDelete)
{
    // The reason takes precedence; the first message stands in when it is empty.
    QString text = answer.reason.isEmpty() ? answer.firstMessage() : answer.reason;
    if (!answer.status) {
        qCWarning(lcReceiptPayment) << "the back-end refused the entry:" << text;
        // A refusal is always shown, with a general text if need be, and leaves the form untouched
        // for another try.
        showSnackBar(text.isEmpty() ? QStringLiteral("label_errorDio") : text, 2000, false);
        return;
    }
    if (!text.isEmpty())
        showSnackBar(text, 2000, true);
    // If the save began at ticket 3 and another entry was opened since, the ticket is now 4 and
    // that entry keeps its fields; the signal below still goes out.
    if (ticket == m_readTicket)
        resetData();
    // Emitted after the reset, so that an entry opened in response is not wiped by it.
    if (wasDelete)
        Q_EMIT deleted();
    else
        Q_EMIT saved();
    if (!m_isTablet)
        m_router.back();
}

// ---- the day and the business type ----

QCoro::Task<> CreateReceiptPaymentCtrlImp::selectDate()
{
    // One day picker at a time; the flag is cleared on a dismissal too.
    if (m_pickingDate)
        co_return;
    const QPointer<CreateReceiptPaymentCtrlImp> self(this);
    const QDateTime held = QDateTime::fromString(dateCreate(), kDatePattern);
    const QDate initial = held.isValid() ? held.date() : now().date();
    m_pickingDate = true;
    const std::optional<QDate> chosen = co_await DateTimePicker::buildDateTimePicker(initial, firstDay(), now().date());
    if (!self)
        co_return;
    m_pickingDate = false;
    if (chosen)
        setPickedDay(*chosen);
}

void CreateReceiptPaymentCtrlImp::setPickedDay(const QDate &day)
{
    const QDateTime current = now();
    // The range is enforced here as well, since this method can be called without the picker.
    if (!day.isValid() || day < firstDay() || day > current.date())
        return;
    const QDateTime held = QDateTime::fromString(dateCreate(), kDatePattern);
    // With 2025-03-01 18:30 held and the clock at 2025-03-04 09:15, picking 4 March first gives
    // 18:30 that day, which is still to come, so the current time is used.
    QDateTime at(day, held.isValid() ? held.time() : current.time());
    if (at > current)
        at = current;
    setDateCreate(at.toString(kDatePattern));
}

QCoro::Task<> CreateReceiptPaymentCtrlImp::getBusinessType()
{
    if (m_picking || showEmptyState())
        co_return;
    const QPointer<CreateReceiptPaymentCtrlImp> self(this);
    ReceiptPaymentArgument argument;
    argument.type = entry().type;
    argument.businessType = entry().businessType;
    // Remembers which entry the pick is for; opening or resetting the form meanwhile changes the
    // number.
    const quint64 ticket = m_readTicket;
    m_picking = true;
    const std::optional<CreateReceiptPaymentModel> picked
        = co_await TypeReceiptPaymentCtrlImp::pick(argument, m_services);
    if (!self)
        co_return;
    // Cleared before the ticket test, so that a dropped choice does not block the next pick.
    m_picking = false;
    // A choice made for an entry the form no longer shows is dropped.
    if (picked && ticket == m_readTicket)
        fillDataBusinessType(*picked);
}

} // namespace qorv::receiptpayment
