/*
 * Loads promotions page by page and decides what a tap opens. The loading methods go through
 * m_paged, whose two callbacks, given in the constructor, build the request and merge the answer
 * into m_rows; refreshRows then turns m_rows into the maps the view shows. The pane state is the
 * pair m_paneIsDetail and m_paneVoucher, written together by setPane, and rows are matched to it
 * by pointer. On a tablet a tap changes that pair, on a phone it pushes a route.
 */
#include "voucherlistcontrollerimp.h"

#include "promotionlog.h"
#include "util/voucherstring.h"
#include "voucherdetail/voucherdetailcontrollerimp.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include <QPointer>

namespace qorv::promotion {

namespace {

// These names must match the keys of the maps built in refreshRows.
const QStringList kRowRoles{QStringLiteral("name"), QStringLiteral("code"), QStringLiteral("statusText"),
    QStringLiteral("statusTone"), QStringLiteral("timeText"), QStringLiteral("typeText"), QStringLiteral("isSelected")};

// An empty status equals neither constant, so it ends as "other" like the remaining values.
QString toneOf(const std::optional<int> &status)
{
    if (status == VoucherResponse::NotActive)
        return QStringLiteral("notActive");
    if (status == VoucherResponse::Active)
        return QStringLiteral("active");
    return QStringLiteral("other");
}

} // namespace

VoucherListControllerImp::VoucherListControllerImp(const Services &services, QObject *parent)
    : VoucherListController(services, parent)
    , m_router(*services.router)
    , m_permissions(*services.permissions)
    , m_services(services)
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_repository(this, *services.appInfor)
    , m_rowsModel(kRowRoles)
    , m_paged(
          *this,
          [this] {
              // Page and keyword are read when the request is made, so callers set them before
              // they start a load.
              VoucherRequest request = voucherRequest();
              request.page = page;
              request.keyword = searchText().trimmed();
              return m_repository.getVouchers(request);
          },
          [this](const BaseResponseBoList<VoucherResponse> &answer, bool append) -> qsizetype {
              if (!answer.status)
                  return 0; // the rows stay as they were
              if (!append)
                  m_rows.clear();
              // Deleted rows are dropped here but still counted below: a page of 20 with 3 deleted
              // adds 17 cards and returns 20.
              for (const VoucherResponse &row : answer.data)
                  if (row.status != VoucherResponse::Deleted)
                      m_rows << std::make_shared<const VoucherResponse>(row);
              refreshRows();
              // The page counts with its deleted rows, so the next pull asks for the page after it.
              return answer.data.size();
          })
{
    m_paged.setShowsLoading(true);
}

// Lookup and registration both use the base type VoucherListController as the key. The cast of a
// found object holds only while whatever is registered under that type is a
// VoucherListControllerImp.
VoucherListControllerImp *VoucherListControllerImp::obtain(const Services &services)
{
    if (auto *found = services.registry->find<VoucherListController>())
        return static_cast<VoucherListControllerImp *>(found);
    return static_cast<VoucherListControllerImp *>(
        services.registry->put<VoucherListController>(makeShared<VoucherListControllerImp>(services)));
}

// The task is not awaited, so this returns without waiting for the first page.
void VoucherListControllerImp::onInit()
{
    VoucherListController::onInit();
    start();
}

QCoro::Task<> VoucherListControllerImp::start()
{
    page = 0;
    co_await fetchVouchers(true);
}

VoucherRequest VoucherListControllerImp::voucherRequest() const
{
    VoucherRequest request;
    request.page = 0;
    request.size = 20;
    request.keyword = QString();
    return request;
}

// The flag is inverted because the pager is told whether to append, while callers say whether to
// replace.
QCoro::Task<> VoucherListControllerImp::fetchVouchers(bool reset)
{
    co_await m_paged.load(!reset);
}

QCoro::Task<> VoucherListControllerImp::refreshList()
{
    co_await m_paged.refresh();
}

QCoro::Task<> VoucherListControllerImp::search(const QString &text)
{
    // The text is stored before the reload because the request callback reads it from there. The
    // flags test the untrimmed text: two spaces count as a search, although the keyword sent is
    // then empty. `text` is a reference, so it must not be read after the co_await.
    setSearchText(text);
    const bool hasText = !text.isEmpty();
    setSearching(hasText);
    setHasSearchText(hasText);
    co_await m_paged.reload();
}

QCoro::Task<> VoucherListControllerImp::loadMore()
{
    co_await m_paged.loadMore();
}

void VoucherListControllerImp::functionSearch(const QString &text)
{
    search(text);
}

void VoucherListControllerImp::onRefresh()
{
    refreshList();
}

void VoucherListControllerImp::onLoadMore()
{
    loadMore();
}

void VoucherListControllerImp::add()
{
    // The guard gets a callback holding a weak pointer, so a run after this controller is gone
    // does nothing.
    const QPointer<VoucherListControllerImp> self(this);
    const auto outcome = BasicFunction::basicComponentFunction(
        [self] {
            if (!self)
                return;
            if (self->m_isTablet)
                self->showCreate();
            else
                self->m_router.push(VoucherDetailController::kCreateRoute);
        },
        m_permissions.value(kCodeCreate));
    if (outcome != BasicFunction::Outcome::Ran)
        qCWarning(lcPromotion) << "the promotion form was not opened: the guard of" << kCodeCreate << "stopped it";
}

void VoucherListControllerImp::openRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // Only a reference into m_rows; showDetail takes its pointer by value, so the pane shares
    // ownership and keeps the record when m_rows is cleared by a reload.
    const Voucher &voucher = m_rows.at(row);
    if (!m_isTablet) {
        m_router.push(kDetailRoute, VoucherDetailControllerImp::routeArgument(voucher));
        return;
    }
    // The pane already holds this very row (its detail, or an edit left open): nothing changes.
    if (m_paneVoucher == voucher)
        return;
    showDetail(voucher);
}

void VoucherListControllerImp::showHint()
{
    setPane(true, {});
}

void VoucherListControllerImp::showCreate()
{
    setPane(false, {});
}

void VoucherListControllerImp::showDetail(Voucher voucher)
{
    setPane(true, std::move(voucher));
}

void VoucherListControllerImp::showUpdate(Voucher voucher)
{
    setPane(false, std::move(voucher));
}

// The one place that changes the pane. Both fields are set before refreshRows, which reads
// m_paneVoucher for the selection, and before bumpPane, whose signal makes bindings read the mode,
// title and record again.
void VoucherListControllerImp::setPane(bool isDetail, Voucher voucher)
{
    m_paneIsDetail = isDetail;
    m_paneVoucher = std::move(voucher);
    refreshRows();
    bumpPane();
}

VoucherMethod VoucherListControllerImp::voucherMethod() const
{
    VoucherMethod method;
    method.isDetail = m_paneIsDetail;
    // Hands out the record itself, not the shared pointer. With no promotion held, isDetail alone
    // tells the hint (true) from the create form (false).
    if (m_paneVoucher)
        method.voucher = *m_paneVoucher;
    return method;
}

QString VoucherListControllerImp::paneMode() const
{
    // The two fields give four modes: a detail flag without a promotion is the hint, with one the
    // detail; no flag without a promotion is the create form, with one the edit form.
    if (m_paneIsDetail)
        return m_paneVoucher ? QStringLiteral("detail") : QStringLiteral("hint");
    return m_paneVoucher ? QStringLiteral("edit") : QStringLiteral("create");
}

QVariantMap VoucherListControllerImp::paneVoucher() const
{
    return m_paneVoucher ? m_paneVoucher->toVariantMap() : QVariantMap();
}

VoucherDetailController *VoucherListControllerImp::paneController(QObject *pageItem)
{
    if (!pageItem)
        return nullptr;
    const QString tag = VoucherDetailControllerImp::tagOf(pageItem);
    // Must be asked before obtain, which registers the form under the tag. It keeps a second call
    // for the same page from connecting the cleanup twice.
    const bool known = m_services.registry->isRegistered<VoucherDetailControllerImp>(tag);
    VoucherDetailControllerImp *form = VoucherDetailControllerImp::obtain(tag, m_paneVoucher, m_services);
    if (!known) {
        // The pane's controller goes with its page; its requests are cancelled then.
        Registry *registry = m_services.registry;
        // The tag is captured as text, since the page is already being destroyed when the signal
        // arrives. With the form as context, the connection ends if the form goes first.
        connect(pageItem, &QObject::destroyed, registry ? form : nullptr,
            [registry, tag] { registry->remove<VoucherDetailControllerImp>(tag); });
    }
    return form;
}

// Rebuilds the whole model from m_rows, so it has to run after a change of the rows or of the
// pane's promotion. Selection compares pointers: two records with equal content remain different
// rows.
void VoucherListControllerImp::refreshRows()
{
    QList<QVariantMap> rows;
    for (const Voucher &v : std::as_const(m_rows)) {
        rows << QVariantMap{{QStringLiteral("name"), v->name}, {QStringLiteral("code"), v->code.value_or(QString())},
            {QStringLiteral("statusText"), VoucherString::getStatusVoucher(v->status)},
            {QStringLiteral("statusTone"), toneOf(v->status)},
            {QStringLiteral("timeText"),
                VoucherString::getApplyTime(v->startTime, v->endTime, QStringLiteral("dd/MM"))},
            {QStringLiteral("typeText"), VoucherString::getPromotionType(v->promotionType(), true)},
            {QStringLiteral("isSelected"), m_paneVoucher && m_paneVoucher == v}};
    }
    m_rowsModel.setRows(rows);
}

} // namespace qorv::promotion
