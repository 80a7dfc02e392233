/*
 * Lets the user tick which card kinds or customers a promotion applies to and sends only the
 * differences. Pages arrive through m_paged, which fills m_rows; toggles are kept apart in
 * m_changedItems, and refreshRows combines the two into the rows shown. Once the select-all box is
 * used, it replaces the loaded state as the base for those differences. open() owns the life of
 * the sheet: it registers a controller, waits until the sheet closes and removes it. Coroutines
 * that touch members after a wait check a QPointer first, as the controller may be gone by then.
 */
#include "promotionapplycontrollerimp.h"

#include "promotionlog.h"

#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"

#include <QPointer>

#include <algorithm>

namespace qorv::promotion {

namespace {

const QStringList kRowRoles{
    QStringLiteral("isCard"), QStringLiteral("title"), QStringLiteral("subtitle"), QStringLiteral("checked")};

// The card kind's or the customer's id: what a changed row names.
std::optional<qint64> applyIdOf(const ApplyRow &row)
{
    if (const auto *card = std::get_if<ApplyCard>(&row))
        return card->cardId;
    return std::get<ApplyCustomer>(row).customerId;
}

std::optional<qint64> recordIdOf(const ApplyRow &row)
{
    return std::visit([](const auto &r) { return r.id; }, row);
}

// The row as the back-end sent it: the promotion applies to it.
bool loadedTicked(const ApplyRow &row)
{
    // Only the presence of a voucherId counts, not its value.
    return std::visit([](const auto &r) { return r.voucherId.has_value(); }, row);
}

// A text, a number or anything else as shown; null and absent show nothing.
QString shown(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // Format 'f' with precision -1 gives the shortest exact digits without an exponent: 1234567890
    // stays "1234567890", where the default format would give "1.23457e+09".
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', -1);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

} // namespace

PromotionApplyControllerImp::PromotionApplyControllerImp(Voucher voucher, const Services &services, QObject *parent)
    : PromotionApplyController(services, parent)
    , m_voucher(std::move(voucher))
    , m_repository(this, *services.appInfor)
    , m_rowsModel(kRowRoles)
    , m_paged(
          *this,
          [this]() -> QCoro::Task<std::optional<Page>> { co_return co_await m_repository.getApplies(applyRequest()); },
          [this](const Page &answer, bool append) -> qsizetype {
              // A refused page changes nothing.
              if (!answer.status)
                  return 0;
              // Only the rows are replaced. m_changedItems stays, so a row changed before a search
              // or a refresh shows its change when it is loaded again.
              if (!append)
                  m_rows.clear();
              m_rows << answer.data;
              refreshRows();
              // Before the select-all box is used it follows the rows: ticked when every row is.
              if (!m_checkAllUsed) {
                  // An empty list does not count as fully ticked. isTicked includes the user's own
                  // changes, and only the pages loaded so far are looked at.
                  bool all = !m_rows.isEmpty();
                  for (int i = 0; all && i < m_rows.size(); ++i)
                      all = isTicked(i);
                  setCheckAll(all);
              }
              // The pager is told how many rows came in this page, not how many there are in all.
              return answer.data.size();
          },
          [this] { return m_voucher && m_voucher->id.has_value(); })
{
}

QUrl PromotionApplyControllerImp::sheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Voucher/qml/promotion/apply/PromotionApplySheet.qml"));
}

QCoro::Task<> PromotionApplyControllerImp::open(Voucher voucher, const Services &services)
{
    auto controller = makeShared<PromotionApplyControllerImp>(std::move(voucher), services);
    // The object's address makes the tag unique among living controllers, so each sheet has its
    // own registry entry.
    const QString tag = QString::number(quintptr(controller.get()));
    // Taken before the wait: `services` is a reference parameter and need not be alive when the
    // coroutine resumes.
    Registry &registry = *services.registry;
    QPointer<PromotionApplyControllerImp> shown = registry.put<PromotionApplyControllerImp>(controller, tag);
    // Drops the local share, so that this coroutine does not keep the controller alive while the
    // sheet is open.
    controller.reset();
    if (!shown)
        co_return;
    co_await shown->show(sheetPage());
    // The sheet's controller goes with the sheet; its unfinished requests are cancelled then.
    if (registry.find<PromotionApplyControllerImp>(tag) == shown.data())
        registry.remove<PromotionApplyControllerImp>(tag);
}

void PromotionApplyControllerImp::onInit()
{
    PromotionApplyController::onInit();
    start();
}

QCoro::Task<> PromotionApplyControllerImp::start()
{
    // The spinner stands in for the list while a target's first page loads; a search, a refresh
    // or a further page keeps the rows on screen.
    const QPointer<PromotionApplyControllerImp> self(this);
    // fetchApplies asks for the page the counter names, so the counter is set first.
    page = 0;
    setLoading(true);
    co_await fetchApplies(true);
    if (self)
        setLoading(false);
}

QCoro::Task<> PromotionApplyControllerImp::show(QUrl pageUrl)
{
    SheetRequest request;
    request.component = std::move(pageUrl);
    request.controller = this;
    request.title = QStringLiteral("promotion_promotionApply");
    QCoro::Task<QVariant> shownSheet = m_ui.showSheet(std::move(request));
    // The sheet task has started but is not awaited yet, so the new sheet is the last one listed.
    // Its id has to be read now, because after the wait the sheet is closed. An id of 0 stands for
    // no open sheet.
    const QVariantList sheets = m_ui.sheets();
    m_sheetId = sheets.isEmpty() ? 0 : sheets.last().toMap().value(QStringLiteral("id")).toULongLong();
    const QPointer<PromotionApplyControllerImp> self(this);
    co_await std::move(shownSheet);
    if (self)
        m_sheetId = 0;
}

// ---- the rows ----

ApplyRequest PromotionApplyControllerImp::applyRequest() const
{
    ApplyRequest request;
    request.type = m_applyType;
    request.page = page;
    request.voucherId = m_voucher ? m_voucher->id : std::nullopt;
    // Trimmed for the request only; the search field keeps what was typed.
    request.keyword = searchText().trimmed();
    return request;
}

bool PromotionApplyControllerImp::isChanged(qint64 applyId) const
{
    return std::any_of(m_changedItems.cbegin(), m_changedItems.cend(),
        [applyId](const ApplyItem &item) { return item.applyId == applyId; });
}

// A row shows its base state, flipped if it is among the changes. Loaded ticked and then toggled
// gives true != true, so unticked. With select-all on, a row nobody touched gives true != false,
// so ticked, whatever was loaded.
bool PromotionApplyControllerImp::isTicked(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return false;
    const ApplyRow &r = m_rows.at(row);
    const std::optional<qint64> applyId = applyIdOf(r);
    const bool changed = applyId && isChanged(*applyId);
    const bool base = m_checkAllUsed ? m_isCheckAll : loadedTicked(r);
    return base != changed;
}

// Builds all rows anew from the present state. Code that alters m_rows, m_changedItems or the
// select-all state has to call this afterwards, or the ticks on screen go stale.
void PromotionApplyControllerImp::refreshRows()
{
    const QString customers = m_tr.t(QStringLiteral("voucher_numberOfCustomer"));
    const QString taxCode = m_tr.t(QStringLiteral("voucher_taxCode"));
    QList<QVariantMap> rows;
    for (int i = 0; i < m_rows.size(); ++i) {
        const ApplyRow &row = m_rows.at(i);
        QVariantMap map{{QStringLiteral("checked"), isTicked(i)}};
        if (const auto *card = std::get_if<ApplyCard>(&row)) {
            map.insert(QStringLiteral("isCard"), true);
            map.insert(QStringLiteral("title"), card->cardName.value_or(QString()));
            map.insert(QStringLiteral("subtitle"), customers + QString::number(card->totalCustomer));
        } else {
            const auto &customer = std::get<ApplyCustomer>(row);
            // Without a tax code the label is left out too, so no bare label shows.
            const QString tax = shown(customer.taxCode);
            map.insert(QStringLiteral("isCard"), false);
            map.insert(QStringLiteral("title"), customer.customerName.value_or(QString()));
            map.insert(QStringLiteral("subtitle"), tax.isEmpty() ? QString() : taxCode + tax);
        }
        rows << map;
    }
    m_rowsModel.setRows(rows);
}

QCoro::Task<> PromotionApplyControllerImp::fetchApplies(bool reset)
{
    co_await m_paged.load(!reset);
}

// The text is stored before the reload because applyRequest reads it from there. `text` is a
// reference and the caller does not wait, so it must not be used after the co_await.
QCoro::Task<> PromotionApplyControllerImp::search(const QString &text)
{
    setSearchText(text);
    const bool hasText = !text.isEmpty();
    setSearching(hasText);
    setHasSearchText(hasText);
    co_await m_paged.reload();
}

QCoro::Task<> PromotionApplyControllerImp::refresh()
{
    co_await m_paged.refresh();
}

QCoro::Task<> PromotionApplyControllerImp::loadMore()
{
    co_await m_paged.loadMore();
}

// ---- choosing ----

void PromotionApplyControllerImp::setCheckAll(bool on)
{
    if (on == m_isCheckAll)
        return;
    m_isCheckAll = on;
    Q_EMIT isCheckAllChanged();
}

void PromotionApplyControllerImp::toggleRow(int row)
{
    // Changes are blocked while a choice is being sent, so the rows keep matching the body that
    // went out.
    if (row < 0 || row >= m_rows.size() || m_applying)
        return;
    const ApplyRow &r = m_rows.at(row);
    const std::optional<qint64> applyId = applyIdOf(r);
    // Changes are found again by this id; without one a second tap could not undo the first.
    if (!applyId) {
        qCWarning(lcPromotion) << "an apply row without its card kind or customer cannot be changed";
        return;
    }
    // Stays false even if a second tap undoes the first, so changing the target then still asks.
    m_noPendingChanges = false;
    // A second change of the same row takes it back to what was loaded.
    if (isChanged(*applyId))
        m_changedItems.removeIf([&](const ApplyItem &item) { return item.applyId == applyId; });
    else
        m_changedItems << ApplyItem{recordIdOf(r), applyId};
    refreshRows();
}

// The box, the flag and the emptied changes have to be in place before refreshRows, since isTicked
// reads all three.
void PromotionApplyControllerImp::checkAll()
{
    if (m_applying)
        return;
    setCheckAll(!m_isCheckAll);
    m_checkAllUsed = true;
    m_noPendingChanges = false;
    // Every row now shows the box; the changes start again from it.
    m_changedItems.clear();
    refreshRows();
}

void PromotionApplyControllerImp::chooseApplyType(int type)
{
    // With only two valid types, a valid type that is not the current one must be the other, so a
    // plain toggle is enough.
    if ((type != kCardKinds && type != kCustomers) || type == m_applyType)
        return;
    toggleApplies();
}

void PromotionApplyControllerImp::toggleApplies()
{
    // m_asking allows one question at a time; both answers of the dialog clear it.
    if (m_applying || m_asking)
        return;
    if (m_noPendingChanges) {
        switchTarget();
        return;
    }
    m_asking = true;
    // The dialog can outlive the sheet's controller, so its callbacks hold a QPointer and do
    // nothing once it is null.
    const QPointer<PromotionApplyControllerImp> self(this);
    ShowPopup::showDialogConfirm(
        m_ui, QStringLiteral("voucher_changeApplyTypeMessage"), QStringLiteral("label_confirm"),
        [self] {
            if (!self)
                return;
            self->m_asking = false;
            self->switchTarget();
        },
        [self] {
            if (self)
                self->m_asking = false;
        },
        QStringLiteral("label_cancel"), QStringLiteral("voucher_changeApplyType"));
}

QCoro::Task<> PromotionApplyControllerImp::switchTarget()
{
    // Ids of card kinds mean nothing among customers, so the changes go before the type flips.
    // Clearing m_checkAllUsed lets the box follow the new rows again. The type has to be set
    // before the reload, because applyRequest reads it; the search text is left as it is.
    m_changedItems.clear();
    m_checkAllUsed = false;
    m_noPendingChanges = true;
    m_applyType = m_applyType == kCustomers ? kCardKinds : kCustomers;
    Q_EMIT applyTypeChanged();
    // The other target's rows are not these: they go at once, and its first page replaces them.
    m_rows.clear();
    refreshRows();
    setCheckAll(false);
    const QPointer<PromotionApplyControllerImp> self(this);
    setLoading(true);
    co_await m_paged.reload();
    if (self)
        setLoading(false);
}

// ---- confirming ----

void PromotionApplyControllerImp::setApplying(bool on)
{
    if (on == m_applying)
        return;
    m_applying = on;
    Q_EMIT isApplyingChanged();
}

ApplyResponse PromotionApplyControllerImp::applyBody() const
{
    ApplyResponse body;
    body.voucherId = m_voucher ? m_voucher->id : std::nullopt;
    // Empty when the box was never used, 1 when it is on, 2 when it is off. Box on and one row
    // then unticked gives 1 with that row as the only item, so the items are the exceptions to the
    // box.
    body.checkAllType = m_checkAllUsed ? std::optional<int>(m_isCheckAll ? 1 : 2) : std::nullopt;
    body.applyType = m_applyType;
    body.applyItem = m_changedItems;
    return body;
}

void PromotionApplyControllerImp::applyVoucher()
{
    sendApply();
}

QCoro::Task<> PromotionApplyControllerImp::sendApply()
{
    if (m_applying || !m_voucher || !m_voucher->id)
        co_return;
    // Once the box was used the choice is sent even without single changes, as the box itself is
    // the change.
    if (!m_checkAllUsed && m_changedItems.isEmpty()) {
        showSnackBar(m_tr.t(QStringLiteral("promotion_noneApplies")), 2000, false);
        co_return;
    }
    const QPointer<PromotionApplyControllerImp> self(this);
    // Set before the first wait, so a second press finds m_applying true and returns at the top.
    setApplying(true);
    // A local in the coroutine's frame, so it stays alive until the request has ended.
    const ApplyResponse body = applyBody();
    // One co_await per branch: a co_await on a conditional expression is miscompiled by GCC 12.
    std::optional<BaseResponsePos<>> answer;
    if (m_checkAllUsed)
        answer = co_await m_repository.applyVouchers(body);
    else
        answer = co_await m_repository.applyVoucher(body);
    if (!self)
        co_return;
    // Cleared before the answer is looked at, so the user can confirm again when no answer came.
    setApplying(false);
    // No answer: the request framework has said so; the sheet stays with its changes.
    if (!answer)
        co_return;
    // Whatever the answer, the sheet closes and says what the back-end said.
    if (const quint64 id = std::exchange(m_sheetId, 0))
        m_ui.closeSheet(id, answer->status);
    if (!answer->status)
        qCWarning(lcPromotion) << "the back-end refused to apply the promotion:" << answer->reason;
    // A refusal without a reason gets the general error text; a success without one shows nothing.
    QString text = answer->reason;
    if (text.isEmpty() && !answer->status)
        text = m_tr.t(QStringLiteral("error_errorSystem1"));
    if (!text.isEmpty())
        m_ui.showSnackBar(text, 2000, answer->status);
}

// ---- what the sheet calls ----

void PromotionApplyControllerImp::functionSearch(const QString &text)
{
    // Not awaited, here and in the two methods below: the coroutine goes on by itself and the
    // sheet's call returns at once.
    search(text);
}

void PromotionApplyControllerImp::onRefresh()
{
    refresh();
}

void PromotionApplyControllerImp::onLoadMore()
{
    loadMore();
}

} // namespace qorv::promotion
