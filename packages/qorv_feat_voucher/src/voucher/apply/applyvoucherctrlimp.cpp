/*
 * Pages flow from the repository through the paged loader into readPage, which lays the select-all
 * state and then the remembered choices over the rows before the view gets them. A tap updates the
 * row, its remembered choice and the counter together, while the select-all row replaces the
 * remembered choices with one state. A save works out the differences from both the loaded rows
 * and the remembered choices and sends them in one request. Code that goes on after an await or a
 * dialog's answer first checks that the controller still exists.
 */
#include "applyvoucherctrlimp.h"

#include "applyvoucherlog.h"

#include "voucher/management/vouchermanagementctrl.h"
#include "voucher/model/vouchermodel.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"
#include "utils/keyboard.h"

#include <QJsonObject>
#include <QPointer>

namespace qorv::voucher {

namespace {

// These names are also the keys of the map rowView builds, so the two must change together.
const QStringList kRowRoles{QStringLiteral("title"), QStringLiteral("subtitle"), QStringLiteral("selected")};

/// The voucher's id: a VoucherModel's, or from its JSON keys (a map or an object); none without a
/// positive id.
std::optional<qint64> idOf(const QVariant &voucher)
{
    if (voucher.metaType() == QMetaType::fromType<VoucherModel>()) {
        const qint64 id = voucher.value<VoucherModel>().id;
        return id > 0 ? std::optional<qint64>(id) : std::nullopt;
    }
    QVariantMap map = voucher.toMap();
    if (map.isEmpty() && voucher.canConvert<QJsonObject>())
        map = voucher.toJsonObject().toVariantMap();
    // A missing key or unreadable text leaves ok false, so "12" gives 12, while "abc", 0 and -3
    // give no id.
    bool ok = false;
    const qint64 id = map.value(QStringLiteral("id")).toLongLong(&ok);
    return ok && id > 0 ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace

// ---- the remembered choices ----

void ApplyVoucherCtrlImp::Choices::store(qint64 key, Choice choice)
{
    // A key keeps its first place when its choice changes: storing 7, 9, 7 leaves the order 7, 9
    // with the latest choice for 7.
    if (!m_byKey.contains(key))
        m_order << key;
    m_byKey.insert(key, choice);
}

// The pointer leads into the hash, so it must not be kept across a store or a clear.
const ApplyVoucherCtrlImp::Choice *ApplyVoucherCtrlImp::Choices::find(qint64 key) const
{
    const auto it = m_byKey.constFind(key);
    return it == m_byKey.constEnd() ? nullptr : &it.value();
}

// Both containers go together: applyVoucherRequest looks up each key of the order and uses the
// result without a null check.
void ApplyVoucherCtrlImp::Choices::clear()
{
    m_byKey.clear();
    m_order.clear();
}

// The result is sorted by key, not by the order of the choices, and leaves out the application
// ids.
QMap<qint64, bool> ApplyVoucherCtrlImp::Choices::ticks() const
{
    QMap<qint64, bool> out;
    for (auto it = m_byKey.constBegin(); it != m_byKey.constEnd(); ++it)
        out.insert(it.key(), it.value().selected);
    return out;
}

// ---- the controller ----

ApplyVoucherCtrlImp::ApplyVoucherCtrlImp(const QVariant &voucher, const Services &services, QObject *parent)
    : ApplyVoucherCtrl(services, parent)
    , m_appConfig(*services.appConfig)
    , m_permissions(*services.permissions)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_voucherId(idOf(voucher))
    , m_repository(this, *services.appInfor)
    , m_rowsModel(kRowRoles)
    , m_paged(
          *this,
          [this] {
              // Page and kind are read when a request is made, so a caller must set them before it
              // starts a load.
              m_detailRequest.page = page;
              m_detailRequest.type = m_applyForType;
              return m_repository.getListApplyVoucher(m_detailRequest);
          },
          [this](const BaseResponseBoList<ApplyVoucherModel> &answer, bool append) { return readPage(answer, append); },
          // Nothing is asked offline, nor for a sheet without a voucher.
          [this] { return !m_appConfig.isOffline() && m_voucherId.has_value(); })
{
    // The page shows a spinner while the list loads.
    m_paged.setShowsLoading(true);
}

ApplyVoucherCtrlImp *ApplyVoucherCtrlImp::forRoute(const QVariant &voucher, const Services &services)
{
    auto *ctrl = static_cast<ApplyVoucherCtrlImp *>(
        services.registry->put<ApplyVoucherCtrl>(makeShared<ApplyVoucherCtrlImp>(voucher, services)));
    // This makes close() leave through the router; a sheet's controller keeps false and emits
    // finished instead.
    ctrl->m_isRoute = true;
    return ctrl;
}

QUrl ApplyVoucherCtrlImp::pageUrl()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Voucher/qml/voucher/apply/ApplyVoucherPage.qml"));
}

QCoro::Task<bool> ApplyVoucherCtrlImp::openSheet(QVariant voucher, const Services &services)
{
    // The pointers are taken before the await because a coroutine keeps only the reference to
    // `services`, which may no longer be valid when it resumes. The voucher comes by value for the
    // same reason.
    Registry *registry = services.registry;
    UiBus *ui = services.ui;
    auto *ctrl = static_cast<ApplyVoucherCtrlImp *>(
        registry->put<ApplyVoucherCtrl>(makeShared<ApplyVoucherCtrlImp>(voucher, services)));
    const QPointer<ApplyVoucherCtrlImp> alive(ctrl);
    SheetRequest request;
    request.component = pageUrl();
    request.controller = ctrl;
    const QVariant closedWith = co_await ui->showSheet(std::move(request));
    // The controller goes with its sheet (its requests are cancelled then), unless another sheet
    // has since taken its place.
    if (alive && registry->find<ApplyVoucherCtrl>() == alive.data())
        registry->remove<ApplyVoucherCtrl>();
    // A sheet closed without a result gives an invalid variant, which reads as false: not saved.
    co_return closedWith.toBool();
}

void ApplyVoucherCtrlImp::onInit()
{
    // The id must be in the request before the load starts. Without one the load is skipped, but
    // the base class is still initialised.
    if (m_voucherId) {
        m_detailRequest.voucherId = *m_voucherId;
        m_detailRequest.getDefault = false;
        getListApplyVoucher();
    }
    ApplyVoucherCtrl::onInit();
}

QCoro::Task<> ApplyVoucherCtrlImp::getListApplyVoucher(bool isLoadmore)
{
    co_await m_paged.load(isLoadmore);
}

qsizetype ApplyVoucherCtrlImp::readPage(const BaseResponseBoList<ApplyVoucherModel> &answer, bool append)
{
    // A refusal carries no rows: a first page then empties the list.
    if (!append)
        m_rows.clear();
    QList<ApplyVoucherModel> received = answer.status ? answer.data : QList<ApplyVoucherModel>();
    // Rows of later pages take the select-all state too. This comes before loadSavedCache, so that
    // a row unticked by hand after select-all stays unticked when it is loaded again.
    if (m_selectAllState) {
        for (ApplyVoucherModel &row : received)
            row.selected = *m_selectAllState;
    }
    // A count of 0 leaves the last known total in place.
    if (answer.count != 0)
        setCounts(m_selectedCount, int(answer.count));
    m_rows.append(received);
    loadSavedCache();
    // The loader gets the number of rows in this answer, not the length of the whole list; a
    // refusal gives 0.
    return received.size();
}

void ApplyVoucherCtrlImp::loadSavedCache()
{
    // Rows without a remembered choice keep the tick they have. The call also hands the rows to
    // the view, which readPage relies on.
    const Choices &choices = choicesOfKind();
    for (ApplyVoucherModel &row : m_rows) {
        if (const Choice *choice = choices.find(row.keyFor(m_applyForType)))
            row.selected = choice->selected;
    }
    refreshRows();
}

QCoro::Task<> ApplyVoucherCtrlImp::search(const QString &text)
{
    page = 0;
    setSearchText(text);
    setHasSearchText(!text.isEmpty());
    // Only the keyword is trimmed: for " an " the back-end is asked for "an" while the box keeps
    // its spaces, and a text of spaces alone counts as search text but sends an empty keyword.
    m_detailRequest.keyword = text.trimmed();
    co_await m_paged.load();
}

QCoro::Task<> ApplyVoucherCtrlImp::refresh()
{
    co_await m_paged.refresh();
}

QCoro::Task<> ApplyVoucherCtrlImp::loadMore()
{
    co_await m_paged.loadMore();
}

void ApplyVoucherCtrlImp::functionSearch(const QString &text)
{
    // The task is not awaited: a QCoro task starts at once and runs on after its handle is
    // dropped.
    search(text);
}

void ApplyVoucherCtrlImp::onRefresh()
{
    refresh();
}

void ApplyVoucherCtrlImp::onLoadMore()
{
    loadMore();
}

void ApplyVoucherCtrlImp::toggleItem(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    ApplyVoucherModel &row = m_rows[index];
    // The tick is turned first, because the remembered choice and the counter are both taken from
    // the row's new state.
    row.selected = !row.selected;
    saveItemToCache(row);
    updateSelectedUnselectedValue(row);
    refreshRows();
}

void ApplyVoucherCtrlImp::saveItemToCache(const ApplyVoucherModel &row)
{
    // The application id is stored unchanged beside the tick, so a row ticked and unticked again
    // is remembered but not sent as a change.
    choicesOfKind().store(row.keyFor(m_applyForType), Choice{row.selected, row.id});
}

void ApplyVoucherCtrlImp::updateSelectedUnselectedValue(const ApplyVoucherModel &row)
{
    // The count starts at 0 without the rows that arrived ticked, so unticking one of those would
    // give -1 without the lower bound.
    setCounts(row.selected ? m_selectedCount + 1 : qMax(0, m_selectedCount - 1), m_totalCount);
}

void ApplyVoucherCtrlImp::toggleSelectAll()
{
    // Both unset and false turn to true, and true turns to false; only a confirmed change of kind
    // makes the state unset again.
    const bool ticked = m_selectAllState != true;
    for (ApplyVoucherModel &row : m_rows)
        row.selected = ticked;
    setSelectAllState(ticked);
    setInitialSelectedValue();
    // Older single choices must go, or loadSavedCache would lay them over the new state on the
    // next page.
    clearCache();
    refreshRows();
}

void ApplyVoucherCtrlImp::setInitialSelectedValue()
{
    setCounts(m_selectAllState == true ? m_totalCount : 0, m_totalCount);
}

void ApplyVoucherCtrlImp::clearCache()
{
    m_cardChoices.clear();
    m_customerChoices.clear();
}

void ApplyVoucherCtrlImp::changeApplyForType(int kind)
{
    if (kind != CardKinds && kind != Customers) {
        qCWarning(lcApplyVoucher) << "no such apply-for kind:" << kind;
        return;
    }
    if (kind == m_applyForType)
        return;
    // The question is skipped only when nothing would be lost; a select-all state of false still
    // counts as a choice.
    if (m_cardChoices.isEmpty() && m_customerChoices.isEmpty() && !m_selectAllState) {
        switchKind(kind);
        return;
    }
    KeyBoard::hide();
    const QPointer<ApplyVoucherCtrlImp> self(this);
    ShowPopup::showDialogConfirm(
        m_ui, QStringLiteral("voucher_changeApplyTypeMessage"), QStringLiteral("voucher_continue"),
        [self, kind] {
            if (!self)
                return;
            // The state is reset before the switch, or the new kind's rows would arrive with the
            // old kind's select-all tick. Cancelling has no callback, so everything stays.
            self->clearCache();
            self->setSelectAllState(std::nullopt);
            self->switchKind(kind);
        },
        {}, QStringLiteral("voucher_cancel"), QStringLiteral("voucher_changeApplyType"));
}

void ApplyVoucherCtrlImp::switchKind(int kind)
{
    // The kind changes before the reload, since the request, the row keys and the row texts all
    // depend on it.
    m_applyForType = kind;
    Q_EMIT applyForTypeChanged();
    // The rows of the other kind are no rows of this one: they go before the new page comes.
    m_rows.clear();
    refreshRows();
    onRefresh();
}

ApplyVoucherRequest ApplyVoucherCtrlImp::applyVoucherRequest() const
{
    // A change is a tick that differs from what the back-end holds: with rows ticked one by one,
    // a tick on a row without an application or no tick on a row that has one; after the
    // select-all row, a tick that differs from its choice.
    const auto isChange = [this](bool selected, const std::optional<qint64> &id) {
        // With no select-all, a ticked row without an id is sent and so is an unticked row with id
        // 40, but a ticked row with id 40 is not.
        if (!m_selectAllState)
            return selected != id.has_value();
        // With everything ticked and one of 12 rows then unticked, only that row is sent.
        return selected != *m_selectAllState;
    };
    ApplyVoucherRequest request;
    request.checkAllType
        = m_selectAllState == true ? ApplyVoucherRequest::AllTicked : ApplyVoucherRequest::NotAllTicked;
    request.voucherId = m_voucherId.value_or(0);
    request.applyType = m_applyForType;
    // A toggled row is in the list and among the choices; its key is noted here so that it is not
    // sent twice.
    QSet<qint64> loaded;
    for (const ApplyVoucherModel &row : m_rows) {
        const qint64 key = row.keyFor(m_applyForType);
        loaded.insert(key);
        if (isChange(row.selected, row.id))
            request.applyItem << ApplyItem{row.id, key};
    }
    // The remembered choices of rows not on screen now (searched away, or on a page not loaded
    // again) are changes too.
    const Choices &choices = choicesOfKind();
    for (const qint64 key : choices.order()) {
        if (loaded.contains(key))
            continue;
        const Choice *choice = choices.find(key);
        if (isChange(choice->selected, choice->id))
            request.applyItem << ApplyItem{choice->id, key};
    }
    return request;
}

void ApplyVoucherCtrlImp::applyVoucher()
{
    save();
}

QCoro::Task<> ApplyVoucherCtrlImp::save()
{
    // One save at a time: a second tap while one runs does nothing.
    if (m_saving)
        co_return;
    if (!m_voucherId) {
        qCWarning(lcApplyVoucher) << "nothing was saved: the sheet has no voucher";
        co_return;
    }
    bool allowed = false;
    // The guard runs the callback only when it lets the action through, so the flag tells the
    // outcome.
    BasicFunction::basicComponentFunction([&allowed] { allowed = true; }, m_permissions.value(kCodeApply));
    if (!allowed) {
        qCWarning(lcApplyVoucher) << "nothing was saved: the guard of" << kCodeApply << "stopped it";
        co_return;
    }
    const QPointer<ApplyVoucherCtrlImp> self(this);
    // The request is fixed before the await, so ticks made while the save runs are not part of it.
    const ApplyVoucherRequest request = applyVoucherRequest();
    qCDebug(lcApplyVoucher) << "saving" << request.applyItem.size() << "changes of voucher" << request.voucherId;
    // No await lies between the check of m_saving and this line, so two taps cannot both get
    // through.
    setSaving(true);
    // One awaited call per branch: the compiler mishandles an await inside a conditional expression.
    std::optional<BaseResponsePos<>> answer;
    if (m_selectAllState)
        answer = co_await m_repository.applyAllVoucher(request);
    else
        answer = co_await m_repository.applyVoucher(request);
    if (!self)
        co_return;
    // The flag is cleared before the answer is examined, so a save without an answer can be tried
    // again.
    setSaving(false);
    // No answer: the request framework has said why; the sheet stays as it was.
    if (!answer)
        co_return;
    if (answer->status) {
        refreshVoucherManagement();
        close();
    }
    // A refusal shows its message as well, with the sheet still open; only the first message is
    // used.
    if (!answer->message.isEmpty())
        showSnackBar(answer->message.first().message, 2000, answer->status);
}

void ApplyVoucherCtrlImp::refreshVoucherManagement()
{
    // The list is reloaded only if its controller is registered at this moment.
    if (auto *list = m_registry.find<VoucherManagementCtrl>())
        list->onRefresh();
}

void ApplyVoucherCtrlImp::close()
{
    if (!m_isRoute) {
        Q_EMIT finished();
        return;
    }
    // As a page: on a phone the form it was opened from goes with it, back to the list; on a
    // tablet or desktop only the apply page goes.
    const QStringList stack = m_router.stackNames();
    // The names are read before going back, while the apply page is on top: in a stack of list,
    // form and apply, index 3 - 2 = 1 is the form.
    const bool fromForm = stack.size() >= 2 && stack.at(stack.size() - 2) == VoucherManagementCtrl::kCreateRoute;
    m_router.back(true);
    if (fromForm && !m_appConfig.isTabletDevice())
        m_router.back(true);
}

ApplyVoucherCtrlImp::Choices &ApplyVoucherCtrlImp::choicesOfKind()
{
    // Any value but CardKinds means customers here; changeApplyForType keeps other values out.
    return m_applyForType == CardKinds ? m_cardChoices : m_customerChoices;
}

const ApplyVoucherCtrlImp::Choices &ApplyVoucherCtrlImp::choicesOfKind() const
{
    return m_applyForType == CardKinds ? m_cardChoices : m_customerChoices;
}

void ApplyVoucherCtrlImp::setSelectAllState(std::optional<bool> state)
{
    // Unset and false differ in this comparison, so a step between them is still signalled.
    if (m_selectAllState == state)
        return;
    m_selectAllState = state;
    Q_EMIT selectAllChanged();
}

void ApplyVoucherCtrlImp::setCounts(int selected, int total)
{
    // Both counts change under one signal, so the counter text is not read with one of them
    // outdated.
    if (m_selectedCount == selected && m_totalCount == total)
        return;
    m_selectedCount = selected;
    m_totalCount = total;
    Q_EMIT countsChanged();
}

void ApplyVoucherCtrlImp::setSaving(bool on)
{
    if (m_saving == on)
        return;
    m_saving = on;
    Q_EMIT isSavingChanged();
}

QVariantMap ApplyVoucherCtrlImp::rowView(const ApplyVoucherModel &row) const
{
    QString title;
    QString subtitle;
    if (m_applyForType == CardKinds) {
        title = row.cardName;
        subtitle = m_tr.t(QStringLiteral("voucher_numberOfCustomer")) + QString::number(row.totalCustomer);
    } else {
        title = row.customerName;
        // Without a tax code the subtitle stays empty instead of showing a bare label.
        if (!row.taxCode.isEmpty())
            subtitle = m_tr.t(QStringLiteral("voucher_taxCode")) + row.taxCode;
    }
    return {{QStringLiteral("title"), title}, {QStringLiteral("subtitle"), subtitle},
        {QStringLiteral("selected"), row.selected}};
}

void ApplyVoucherCtrlImp::refreshRows()
{
    QList<QVariantMap> views;
    views.reserve(m_rows.size());
    // The const view keeps the loop from detaching the shared list and copying its rows.
    for (const ApplyVoucherModel &row : std::as_const(m_rows))
        views << rowView(row);
    m_rowsModel.setRows(views);
}

} // namespace qorv::voucher
