/*
 * Runs the form of one simple voucher, from filling it in to sending its creation, update or
 * deletion. obtain() finds or registers the controller, and onInit() fills it from the voucher, if
 * there is one. The setters and date pickers change the form's state, which validate() checks and
 * request() turns into a request. Saving and deleting pass a permission check, then share m_saving
 * so that only one runs at a time. Each wait may outlast the form, so a QPointer is tested before
 * members are touched again. After a success the list is told first, and only then does a phone
 * leave the page.
 */
#include "createvoucherctrlimp.h"

#include "voucher/management/vouchermanagementctrl.h"
#include "voucher/voucherlog.h"

#include "appcollection/appcollection.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "popup/showpopup.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"
#include "utils/currencyutils.h"
#include "views/calendarpicker.h"

#include <QPointer>

#include <cmath>

namespace qorv::voucher {

namespace {

// The wire format drops the time of day: request() sends whole days, while fromDate() and toDate()
// keep the time.
const QString kStoredFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString kShownFormat = QStringLiteral("dd/MM/yyyy");
const QString kWireFormat = QStringLiteral("yyyy-MM-dd");
constexpr double kMaxPercent = 100;

QVariantList optionsOf(const QList<AppCollection::Entry> &entries, Tr &tr)
{
    QVariantList out;
    for (const AppCollection::Entry &e : entries)
        out << QVariantMap{{QStringLiteral("key"), e.key}, {QStringLiteral("label"), tr.t(e.text)}};
    return out;
}

CalendarSheetTexts sheetTexts()
{
    CalendarSheetTexts texts;
    texts.title = QStringLiteral("promotion_selectDate");
    texts.cancel = QStringLiteral("promotion_cancel");
    texts.confirm = QStringLiteral("promotion_confirm");
    return texts;
}

} // namespace

// `argument` has been moved from by the time m_voucher is set, so m_voucher reads m_argument and
// must be declared after it. In the same way m_clock must be declared before the two dates. Both
// dates start at the present moment, so a new form opens with a range that validate() accepts.
CreateVoucherCtrlImp::CreateVoucherCtrlImp(
    ArgumentToVoucherDetail argument, const Services &services, StoreId storeId, QObject *parent)
    : CreateVoucherCtrl(services, parent)
    , m_router(*services.router)
    , m_permissions(*services.permissions)
    , m_clock(*services.clock)
    , m_registry(*services.registry)
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_argument(std::move(argument))
    , m_voucher(m_argument.voucher)
    , m_repository(this, std::move(storeId))
    , m_fromDate(m_clock.now())
    , m_toDate(m_clock.now())
{
}

// A controller already registered under the tag is returned as it stands and `argument` is then
// ignored, so what was typed into it is kept. Registration is under the base type
// CreateVoucherCtrl; the static_casts hold only while every controller registered under that type
// is a CreateVoucherCtrlImp.
CreateVoucherCtrlImp *CreateVoucherCtrlImp::obtain(
    const QString &tag, const ArgumentToVoucherDetail &argument, const Services &services)
{
    if (auto *found = services.registry->find<CreateVoucherCtrl>(tag))
        return static_cast<CreateVoucherCtrlImp *>(found);
    return static_cast<CreateVoucherCtrlImp *>(
        services.registry->put<CreateVoucherCtrl>(makeShared<CreateVoucherCtrlImp>(argument, services), tag));
}

QObject *CreateVoucherCtrlImp::forRoute(const QVariant &arguments, const Services &services)
{
    // The type must match exactly: a full argument is used whole, a bare voucher is wrapped
    // without a tag, and anything else leaves the argument empty, which opens the form for a new
    // voucher. In scope 7 the fallback tag is "page-7".
    ArgumentToVoucherDetail argument;
    if (arguments.metaType() == QMetaType::fromType<ArgumentToVoucherDetail>())
        argument = arguments.value<ArgumentToVoucherDetail>();
    else if (arguments.metaType() == QMetaType::fromType<VoucherModel>())
        argument.voucher = arguments.value<VoucherModel>();
    // Without a tag of the list's, the page's own scope names its form.
    const QString tag
        = argument.openTag.value_or(QStringLiteral("page-") + QString::number(services.registry->currentScope()));
    return obtain(tag, argument, services);
}

void CreateVoucherCtrlImp::onInit()
{
    CreateVoucherCtrl::onInit();
    // Without a voucher the constructor's values stay, and the form is one for creating.
    if (m_voucher)
        showVoucherDetail(*m_voucher);
}

void CreateVoucherCtrlImp::showVoucherDetail(const VoucherModel &voucher)
{
    m_code = voucher.code;
    m_name = voucher.name;
    // The kind the voucher holds decides (its amounts only when it names none).
    const bool percent = voucher.isPercent();
    m_discountKind = percent ? VoucherConditionModel::ByPercent : VoucherConditionModel::ByAmount;
    // A percentage is capped at 100 here too, as in setValueText(); an amount of money gets no cap
    // from this call.
    m_value = percent ? CurrencyUtils::formatCurrencyForeign(voucher.discountAmount(), 6, kMaxPercent)
                      : CurrencyUtils::formatCurrencyForeign(voucher.discountValue(), 6);
    // A missing start or end becomes the present moment, so that the texts, the pickers and the
    // request have a valid date to work with.
    m_fromDate = voucher.startTime.isValid() ? voucher.startTime : m_clock.now();
    m_toDate = voucher.endTime.isValid() ? voucher.endTime : m_clock.now();
    m_status = voucher.status;
    Q_EMIT formChanged();
}

QString CreateVoucherCtrlImp::fromDate() const
{
    return m_fromDate.toString(kStoredFormat);
}

QString CreateVoucherCtrlImp::toDate() const
{
    return m_toDate.toString(kStoredFormat);
}

QString CreateVoucherCtrlImp::fromDateText() const
{
    return m_fromDate.toString(kShownFormat);
}

QString CreateVoucherCtrlImp::toDateText() const
{
    return m_toDate.toString(kShownFormat);
}

QVariantList CreateVoucherCtrlImp::statusOptions() const
{
    // The shorter list is cut by position, so the order of listStatusVoucher() decides what a new
    // voucher is offered.
    const QList<AppCollection::Entry> &all = AppCollection::listStatusVoucher();
    // A new voucher runs or waits; pausing and ending are for a voucher that exists.
    return optionsOf(isEdit() ? all : all.mid(0, 2), m_tr);
}

QVariantList CreateVoucherCtrlImp::kindOptions() const
{
    return optionsOf(AppCollection::listTypeVoucher(), m_tr);
}

// The text is kept as typed and formChanged() is not emitted; surrounding blanks are removed only
// in request().
void CreateVoucherCtrlImp::setCode(const QString &text)
{
    m_code = text;
    clearError(m_codeError, text);
}

void CreateVoucherCtrlImp::setName(const QString &text)
{
    m_name = text;
    clearError(m_nameError, text);
}

// Typing only blanks keeps the message, because validate() would refuse such a text again. The
// signal goes out only when a message was really removed.
void CreateVoucherCtrlImp::clearError(QString &error, const QString &text)
{
    // A message under an input goes once the input holds something again.
    if (error.isEmpty() || text.trimmed().isEmpty())
        return;
    error.clear();
    Q_EMIT errorsChanged();
}

// The text returned can differ from the one typed, so the input has to show the answer: 150 typed
// as a percentage is cut to 100. An emptied input stays empty instead of turning into 0, which
// lets validate() report it as missing.
QString CreateVoucherCtrlImp::setValueText(const QString &text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty()) {
        m_value.clear();
    } else {
        // Whole money units (a fraction rounded half away from zero), never below 0, at most 100
        // for a percentage and the formatter's own cap for money.
        const double read = std::max(0.0, CurrencyUtils::formatNumberCurrency(typed));
        const std::optional<double> cap
            = m_discountKind == VoucherConditionModel::ByPercent ? std::optional<double>(kMaxPercent) : std::nullopt;
        m_value = CurrencyUtils::formatCurrency(read, false, cap);
    }
    clearError(m_valueError, m_value);
    Q_EMIT formChanged();
    return m_value;
}

// Reads the number back from the shown text, which is the only place the value is kept. A fraction
// is cut off, not rounded: 12.7 gives 12. An empty text is caught earlier, by validate().
qint64 CreateVoucherCtrlImp::value() const
{
    return qint64(std::trunc(CurrencyUtils::formatNumberCurrency(m_value.trimmed())));
}

// Unknown kinds are ignored. The number is kept when it fits the new kind: 80 as money stays 80 as
// a percentage, but 150 becomes 0, not the 100 that setValueText() would give.
void CreateVoucherCtrlImp::chooseKind(int kind)
{
    if (kind != VoucherConditionModel::ByPercent && kind != VoucherConditionModel::ByAmount)
        return;
    m_discountKind = kind;
    if (kind == VoucherConditionModel::ByPercent && value() > kMaxPercent)
        m_value = QStringLiteral("0");
    Q_EMIT formChanged();
}

void CreateVoucherCtrlImp::chooseStatus(int status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT formChanged();
}

// Starts the picker's coroutine and returns without a result; the chosen day reaches the page
// later through formChanged().
void CreateVoucherCtrlImp::selectDateFromDate()
{
    pickFromDate();
}

void CreateVoucherCtrlImp::selectDateToDate()
{
    pickToDate();
}

QCoro::Task<> CreateVoucherCtrlImp::pickFromDate()
{
    const QPointer<CreateVoucherCtrlImp> self(this);
    const QDate today = m_clock.now().date();
    const QDate initial = m_fromDate.isValid() ? m_fromDate.date() : today;
    // The choice begins on 1 January of last year, so a validity that has already started can
    // still be entered.
    const std::optional<QDate> picked = co_await CalendarPicker::pickDate(
        m_ui, initial, QDate(today.year() - 1, 1, 1), CalendarPicker::defaultLast(), sheetTexts());
    // The form may have been destroyed while the calendar was open, so `self` is tested before any
    // member is used. Without a picked day nothing changes.
    if (!self || !picked)
        co_return;
    m_fromDate = getDate(*picked);
    // A new start can only clear the date message here, never raise it: a start moved past the end
    // is reported by validate() at the next save.
    if (!m_dateError.isEmpty() && m_toDate.date() >= m_fromDate.date()) {
        m_dateError.clear();
        Q_EMIT errorsChanged();
    }
    Q_EMIT formChanged();
}

QCoro::Task<> CreateVoucherCtrlImp::pickToDate()
{
    const QPointer<CreateVoucherCtrlImp> self(this);
    const QDate first = m_fromDate.isValid() ? m_fromDate.date() : m_clock.now().date();
    // The calendar offers no day before the start, so it must not open on one: with a start on the
    // 10th and an end on the 5th it opens on the 10th. An end on the same day as the start is
    // allowed.
    const QDate initial = !m_toDate.isValid() || m_toDate.date() < first ? first : m_toDate.date();
    const std::optional<QDate> picked
        = co_await CalendarPicker::pickDate(m_ui, initial, first, CalendarPicker::defaultLast(), sheetTexts());
    if (!self || !picked)
        co_return;
    m_toDate = getDate(*picked);
    if (!m_dateError.isEmpty() && m_toDate.date() >= m_fromDate.date()) {
        m_dateError.clear();
        Q_EMIT errorsChanged();
    }
    Q_EMIT formChanged();
}

// Builds a new request from the form's present state and changes nothing in the form. `id` is none
// for a creation and the voucher's own id for an update.
CreateVoucherRequest CreateVoucherCtrlImp::request(std::optional<qint64> id) const
{
    CreateVoucherRequest r;
    r.code = m_code.trimmed();
    r.name = m_name.trimmed();
    r.id = id;
    r.startTime = m_fromDate.toString(kWireFormat);
    r.endTime = m_toDate.toString(kWireFormat);
    r.status = m_status;
    VoucherConditionModel c;
    c.type = PromotionTypeEnum::t300;
    c.discountType = m_discountKind;
    c.discountTypeGiven = true;
    c.desc = std::nullopt;
    // The kind's own field carries the value and the other one 0, so that a reader deciding by
    // the non-zero field reads the same kind as one reading `discountType`.
    const qint64 v = value();
    if (m_discountKind == VoucherConditionModel::ByPercent) {
        // The clamp comes before the narrowing to int, so a large number cannot overflow and the
        // percentage sent lies between 0 and 100.
        c.discountPercent = int(std::clamp<qint64>(v, 0, qint64(kMaxPercent)));
        c.discountValue = 0;
    } else {
        c.discountValue = v;
        c.discountPercent = 0;
    }
    r.conditions = {c};
    return r;
}

// Sets all four messages on every call, so the page shows every problem at once and messages that
// no longer apply disappear. Only emptiness is tested for the value, so "0" counts as filled in.
// The dates are compared by day, which lets a voucher start and end on the same day.
bool CreateVoucherCtrlImp::validate()
{
    const auto required = [this](const QString &text, const QString &labelKey) {
        return text.trimmed().isEmpty() ? m_tr.t(labelKey) + m_tr.t(QStringLiteral("bills_errorEmpty")) : QString();
    };
    m_codeError = required(m_code, QStringLiteral("voucher_idVoucher"));
    m_nameError = required(m_name, QStringLiteral("voucher_nameVoucher"));
    m_valueError = required(m_value,
        m_discountKind == VoucherConditionModel::ByPercent ? QStringLiteral("voucher_inputPercenVoucher")
                                                           : QStringLiteral("voucher_inputValueVoucher"));
    // A voucher cannot end before it starts.
    m_dateError
        = m_toDate.date() < m_fromDate.date() ? m_tr.t(QStringLiteral("voucher_errorEndBeforeStart")) : QString();
    Q_EMIT errorsChanged();
    return m_codeError.isEmpty() && m_nameError.isEmpty() && m_valueError.isEmpty() && m_dateError.isEmpty();
}

void CreateVoucherCtrlImp::setSaving(bool on)
{
    if (m_saving == on)
        return;
    m_saving = on;
    Q_EMIT isSavingChanged();
}

void CreateVoucherCtrlImp::save()
{
    // A first check before the permission is asked; send() tests m_saving again, as the action may
    // run after another save has begun.
    if (m_saving)
        return;
    // The actions hold a QPointer and not `this`, so they do nothing if the form has gone by the
    // time they run.
    const QPointer<CreateVoucherCtrlImp> self(this);
    if (isEdit()) {
        BasicFunction::basicComponentFunction(
            [self] {
                if (self)
                    self->updateVoucher();
            },
            m_permissions.value(kCodeUpdate));
        return;
    }
    BasicFunction::basicComponentFunction(
        [self] {
            if (self)
                self->saveVoucher();
        },
        m_permissions.value(kCodeCreate));
}

QCoro::Task<> CreateVoucherCtrlImp::saveVoucher()
{
    co_await send(false);
}

QCoro::Task<> CreateVoucherCtrlImp::updateVoucher()
{
    if (!m_voucher)
        co_return;
    co_await send(true);
}

QCoro::Task<> CreateVoucherCtrlImp::send(bool update)
{
    // One save or delete at a time: a second tap while one runs does nothing.
    if (m_saving || !validate())
        co_return;
    const QPointer<CreateVoucherCtrlImp> self(this);
    // Set only after validate() has passed, so a refused form stays usable. There is no wait
    // between the test of m_saving and this line, so two sends cannot both get through.
    setSaving(true);
    showLoadingOverlay();
    // Two statements: a co_await inside a conditional expression is miscompiled by GCC 12.
    std::optional<BaseResponsePos<>> answer;
    // updateVoucher() has already made sure that m_voucher is set. The request is built before the
    // wait begins, so typing during the call does not alter what is sent.
    if (update)
        answer = co_await m_repository.updateVoucher(request(m_voucher->id));
    else
        answer = co_await m_repository.createUpdateOrder(request());
    if (!self)
        co_return;
    hideLoadingOverlay();
    setSaving(false);
    if (!answer)
        co_return; // the request framework has reported the failure
    // Refusals are shown as well; after one the form stays open with its contents, ready for
    // another try.
    showAnswer(*answer);
    if (!answer->status)
        co_return;
    // On a tablet the list drops the right half's page, and this form with it: nothing of this
    // form is touched after the list was told.
    const bool phone = !m_isTablet;
    // Fetched before the list is told, because m_router can no longer be read once the form is
    // gone; the router itself does not belong to the form.
    Router &router = m_router;
    if (VoucherManagementCtrl *list = listCtrl())
        list->onCreateUpdateVoucher();
    if (phone)
        router.back();
}

// The sheet receives the voucher the form was opened with, not edits that are still unsaved. A new
// voucher has none yet, so nothing happens.
void CreateVoucherCtrlImp::applyVoucher()
{
    if (!m_voucher)
        return;
    const QPointer<CreateVoucherCtrlImp> self(this);
    BasicFunction::basicComponentFunction(
        [self] {
            if (self)
                self->m_router.push(kApplyRoute, QVariant::fromValue(*self->m_voucher));
        },
        m_permissions.value(kCodeApply));
}

void CreateVoucherCtrlImp::deleteVoucher()
{
    if (!m_voucher || m_saving)
        return;
    // `self` is tested twice, once when the permission check runs the action and once when the
    // question is confirmed, since the form may go in between.
    const QPointer<CreateVoucherCtrlImp> self(this);
    BasicFunction::basicComponentFunction(
        [self] {
            if (!self)
                return;
            ShowPopup::showDialogConfirm(self->m_ui, QStringLiteral("voucher_messageDeleteVoucher"),
                QStringLiteral("customerDetail_delete"), [self] {
                    if (self)
                        self->sendDelete();
                });
        },
        m_permissions.value(kCodeDelete));
}

QCoro::Task<> CreateVoucherCtrlImp::sendDelete()
{
    // Tested again because a save may have started while the question was open.
    if (!m_voucher || m_saving)
        co_return;
    const QPointer<CreateVoucherCtrlImp> self(this);
    // A local copy, so that the id is still there for the list's handler even if the form is
    // destroyed while that handler runs.
    const qint64 id = m_voucher->id;
    setSaving(true);
    showLoadingOverlay();
    const std::optional<BaseResponsePos<>> answer = co_await m_repository.deleteVoucher(id);
    if (!self)
        co_return;
    hideLoadingOverlay();
    setSaving(false);
    if (!answer)
        co_return;
    showAnswer(*answer);
    if (!answer->status)
        co_return;
    // As in send(), both are read before the list is told, since the form may not survive that
    // call.
    const bool phone = !m_isTablet;
    Router &router = m_router;
    if (VoucherManagementCtrl *list = listCtrl())
        list->onDeleteVoucher(id);
    if (phone)
        router.back();
}

// Expects an answer that really came, whether a success or a refusal. The isEmpty() test must stay
// ahead of first(), which Qt does not allow on an empty list.
void CreateVoucherCtrlImp::showAnswer(const BaseResponsePos<> &answer)
{
    // The first message of the answer, else its reason; an answer with neither shows nothing.
    const QString text = answer.message.isEmpty() ? answer.reason : answer.message.first().message;
    if (text.isEmpty())
        return;
    showSnackBar(text, 2000, answer.status);
}

// Null when no list is registered. Both callers test for that and then finish without telling
// anyone, as the back-end has already accepted the change.
VoucherManagementCtrl *CreateVoucherCtrlImp::listCtrl() const
{
    // The list may come and go while the form stands: asked at the time of the call.
    return m_registry.find<VoucherManagementCtrl>();
}

} // namespace qorv::voucher
