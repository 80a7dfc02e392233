/*
 * Runs the simple-voucher list: it fetches pages, keeps the vouchers in m_rows and publishes them
 * as display rows through m_rowsModel. Loading, searching, refreshing and load-more all go through
 * m_paged, whose callbacks build the request, store the answer and test for a connection. Opening
 * a voucher creates an argument with a new tag, which either becomes the open argument on a tablet
 * or travels with the route on a phone. The selection mark is computed from the open argument, so
 * refreshRows must run after each change of m_rows or of that argument for the cards to match.
 */
#include "vouchermanagementctrlimp.h"

#include "voucher/create/createvoucherctrlimp.h"
#include "voucher/voucherlog.h"

#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"
#include "utils/currencyutils.h"

#include <QPointer>

namespace qorv::voucher {

namespace {

constexpr int kDeleted = -1;

// The role names of the rows model; refreshRows must fill its maps under exactly these keys.
const QStringList kRowRoles{QStringLiteral("id"), QStringLiteral("applyType"), QStringLiteral("code"),
    QStringLiteral("name"), QStringLiteral("amountText"), QStringLiteral("expiryText"), QStringLiteral("isSelected")};

} // namespace

VoucherManagementCtrlImp::VoucherManagementCtrlImp(const Services &services, StoreId storeId, QObject *parent)
    : VoucherManagementCtrl(services, parent)
    , m_router(*services.router)
    , m_permissions(*services.permissions)
    , m_appConfig(*services.appConfig)
    , m_clock(*services.clock)
    , m_services(services)
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_repository(this, std::move(storeId))
    , m_rowsModel(kRowRoles)
    , m_paged(
          *this,
          [this] {
              // Works on a copy, so m_request keeps only the lasting query such as the keyword,
              // while the page comes from the controller's counter at the time of the call.
              VoucherRequest request = m_request;
              request.page = page;
              return m_repository.getListVoucher(request);
          },
          [this](const BaseResponseBoList<VoucherModel> &answer, bool append) -> qsizetype {
              // A refusal carries no rows: a first page then empties the list.
              if (!append)
                  m_rows.clear();
              // A deleted voucher (-1) is not shown; the page still counts it.
              for (const VoucherModel &row : answer.data)
                  if (row.status != kDeleted)
                      m_rows << row;
              refreshRows();
              // Returns the size of the answer, not the number of rows kept: 20 vouchers with 3
              // deleted ones add 17 rows but report 20.
              return answer.data.size();
          },
          [this] { return isOnline(); })
{
    m_paged.setShowsLoading(true);
}

VoucherManagementCtrlImp *VoucherManagementCtrlImp::obtain(const Services &services)
{
    // Lookup and registration both use the base type, so other code can find the controller
    // without knowing this class. The downcast relies on the object registered under that type
    // being a VoucherManagementCtrlImp.
    if (auto *found = services.registry->find<VoucherManagementCtrl>())
        return static_cast<VoucherManagementCtrlImp *>(found);
    return static_cast<VoucherManagementCtrlImp *>(
        services.registry->put<VoucherManagementCtrl>(makeShared<VoucherManagementCtrlImp>(services)));
}

void VoucherManagementCtrlImp::onInit()
{
    VoucherManagementCtrl::onInit();
    start();
}

QCoro::Task<> VoucherManagementCtrlImp::start()
{
    page = 0;
    co_await getListVoucher(false);
}

bool VoucherManagementCtrlImp::isOnline() const
{
    return !m_appConfig.isOffline();
}

QCoro::Task<> VoucherManagementCtrlImp::getListVoucher(bool isLoadmore)
{
    co_await m_paged.load(isLoadmore);
}

// Takes the text by value because the coroutine can outlive the caller's string once it suspends.
// The keyword is set before the reload so that the new request carries it. Input of blanks only
// counts as text in the field but not as a search: hasSearchText is true, searching is false and
// the keyword is empty.
QCoro::Task<> VoucherManagementCtrlImp::search(QString text)
{
    setSearchText(text);
    setHasSearchText(!text.isEmpty());
    setSearching(!text.trimmed().isEmpty());
    m_request.keyword = text.trimmed();
    co_await m_paged.reload();
}

QCoro::Task<> VoucherManagementCtrlImp::refresh()
{
    co_await m_paged.refresh();
}

QCoro::Task<> VoucherManagementCtrlImp::loadMore()
{
    co_await m_paged.loadMore();
}

void VoucherManagementCtrlImp::functionSearch(const QString &text)
{
    search(text);
}

void VoucherManagementCtrlImp::onRefresh()
{
    refresh();
}

void VoucherManagementCtrlImp::onLoadMore()
{
    loadMore();
}

void VoucherManagementCtrlImp::add()
{
    // The guarded action holds a QPointer, so it does nothing if the controller has been destroyed
    // by the time it runs.
    const QPointer<VoucherManagementCtrlImp> self(this);
    const auto outcome = BasicFunction::basicComponentFunction(
        [self] {
            if (self)
                self->goToVoucherDetail(std::nullopt);
        },
        m_permissions.value(kCodeCreate));
    if (outcome != BasicFunction::Outcome::Ran)
        qCWarning(lcVoucher) << "the voucher form was not opened: the guard of" << kCodeCreate << "stopped it";
}

void VoucherManagementCtrlImp::openRow(int row)
{
    // The row number indexes m_rows directly, which works because refreshRows publishes one
    // display row per voucher in the same order. A number outside the list is ignored.
    if (row < 0 || row >= m_rows.size())
        return;
    goToVoucherDetail(m_rows.at(row));
}

void VoucherManagementCtrlImp::goToVoucherDetail(std::optional<VoucherModel> voucher)
{
    ArgumentToVoucherDetail argument;
    argument.voucher = std::move(voucher);
    // A fresh tag for every opening, so every opening gets its own form controller: the clock's
    // microseconds, moved on past the last tag when the clock has not (a fake or coarse clock).
    static qint64 lastTag = 0;
    const qint64 now = m_clock.now().toMSecsSinceEpoch() * 1000;
    // With the clock at 1000 ms, the first opening gets 1000000; a second one within the same
    // millisecond gets 1000001. The counter is static, so tags stay distinct across controller
    // instances too.
    lastTag = std::max(now, lastTag + 1);
    argument.openTag = QString::number(lastTag);
    if (m_isTablet) {
        setArgument(std::move(argument));
        // Must follow setArgument, since the selected card is worked out from the new argument.
        refreshRows();
        return;
    }
    m_router.push(kCreateRoute, QVariant::fromValue(argument));
}

void VoucherManagementCtrlImp::onCreateUpdateVoucher()
{
    onRefresh();
    // Emptied before refreshRows, so the rows already held lose their selection mark without
    // waiting for the reload's answer.
    setArgument({});
    refreshRows();
}

void VoucherManagementCtrlImp::onDeleteVoucher(qint64 id)
{
    // A page still on its way would bring the deleted row back.
    m_paged.dropPending();
    // The row is removed locally, without a new request; an id that is not in the list leaves the
    // rows as they were.
    QList<VoucherModel> kept;
    for (const VoucherModel &v : std::as_const(m_rows))
        if (v.id != id)
            kept << v;
    m_rows = kept;
    setArgument({});
    refreshRows();
}

CreateVoucherCtrl *VoucherManagementCtrlImp::detailController(QObject *pageItem)
{
    if (!pageItem || argument().isBlank())
        return nullptr;
    const QString tag = argument().openTag.value_or(QString());
    // Has to be asked before obtain, which registers the form under this tag. Only the first call
    // for a tag connects the clean-up, so repeated calls do not stack connections.
    const bool known = m_services.registry->isRegistered<CreateVoucherCtrl>(tag);
    CreateVoucherCtrlImp *form = CreateVoucherCtrlImp::obtain(tag, argument(), m_services);
    if (!known) {
        // The form's controller goes with its page; its requests are cancelled then.
        Registry *registry = m_services.registry;
        // The tag is captured by value because another voucher may be open when the page is
        // destroyed. With the form as context, the connection also ends if the form goes first.
        connect(pageItem, &QObject::destroyed, form, [registry, tag] { registry->remove<CreateVoucherCtrl>(tag); });
    }
    return form;
}

QString VoucherManagementCtrlImp::amountText(const VoucherModel &voucher) const
{
    const QString amount = CurrencyUtils::formatCurrencyForeign(voucher.discountAmount());
    const QString unit
        = voucher.isPercent() ? m_tr.t(QStringLiteral("order_percentSpace")) : m_tr.t(QStringLiteral("order_vnd"));
    // No space is inserted between the amount and the unit, so any gap there has to come from the
    // unit's translation.
    return m_tr.t(QStringLiteral("order_discount")) + QLatin1Char(' ') + amount + unit;
}

QString VoucherManagementCtrlImp::expiryText(const VoucherModel &voucher) const
{
    const QString end = voucher.endTime.isValid() ? voucher.endTime.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    return m_tr.t(QStringLiteral("order_expiry")) + QStringLiteral(": ") + end;
}

void VoucherManagementCtrlImp::refreshRows()
{
    // Stays empty both when nothing is open and when the form is for a new voucher. An empty
    // optional equals no id, so no card is then marked as selected.
    const std::optional<qint64> open
        = argument().voucher ? std::optional<qint64>(argument().voucher->id) : std::nullopt;
    QList<QVariantMap> rows;
    for (const VoucherModel &v : std::as_const(m_rows)) {
        rows << QVariantMap{{QStringLiteral("id"), v.id}, {QStringLiteral("applyType"), v.applyType},
            {QStringLiteral("code"), v.code}, {QStringLiteral("name"), v.name},
            {QStringLiteral("amountText"), amountText(v)}, {QStringLiteral("expiryText"), expiryText(v)},
            {QStringLiteral("isSelected"), open == v.id}};
    }
    m_rowsModel.setRows(rows);
}

} // namespace qorv::voucher
