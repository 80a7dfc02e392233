/*
 * Loads the document list page by page and turns taps, searches and chosen periods into state
 * changes followed by a reload. currentRequest() reads the type, period, search text and page when
 * m_paged asks for a request, so a handler sets its state before it reloads. readPage() stores the
 * answer in m_items, and redraw() derives the rows from the items, expanded days, search flag and
 * highlight, so a change to one of these shows only after a redraw. Opening a document fills the
 * pane on a wide window; on a phone it opens a page and refreshes the list afterwards.
 */
#include "warehousectrlimp.h"

#include "warehouseperiod.h"
#include "warehousetabs.h"

#include "detail/warehousedetailctrlimp.h"
#include "model/detailwarehousearguments.h"
#include "model/documenttype.h"
#include "model/warehousearguments.h"
#include "routepagewarehouse.h"
#include "warehouselog.h"

#include "datefilter/datefiltermanager.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

namespace qorv::warehouse {

WarehouseCtrlImp::WarehouseCtrlImp(
    const Services &services, WarehouseDetailCtrl *detail, DateFilterManager *dateFilter, QObject *parent)
    : WarehouseCtrl(services, parent)
    , m_router(*services.router)
    , m_appConfig(*services.appConfig)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_clock(*services.clock)
    , m_dateFilter(dateFilter ? *dateFilter : services.dates())
    , m_detail(detail)
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_paged(
          *this, [this] { return m_repository.getWarehouse(currentRequest()); },
          [this](const Answer &answer, bool append) { return readPage(answer, append); },
          [this] { return !m_listFilter.isEmpty(); })
{
    // What the date-filter sheet opens with: "Tháng này" until a period is chosen.
    const QList<DateFilterModel> presets = m_dateFilter.suggestModels();
    // The default is the third preset; with fewer than three, the choice stays an empty model.
    if (presets.size() > 2)
        m_dateChoice = presets.at(2);
}

WarehouseCtrl *WarehouseCtrlImp::obtain(const Services &services)
{
    // Looked up under the base type, the same one put() registers below, so a second call finds
    // the first controller.
    if (auto *found = services.registry->find<WarehouseCtrl>())
        return found;
    WarehouseDetailCtrl *detail = nullptr;
    if (services.appConfig->isTabletDevice())
        detail = WarehouseDetailCtrlImp::obtain({}, services);
    return services.registry->put<WarehouseCtrl>(makeShared<WarehouseCtrlImp>(services, detail));
}

QUrl WarehouseCtrlImp::routePage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/RsInoutward/qml/warehouse/list/WarehousePage.qml"));
}

void WarehouseCtrlImp::onInit()
{
    WarehouseCtrl::onInit();
    // The tabs must exist before the load: they set the document type the request carries, and
    // m_paged's last callback tests that the tab list is not empty.
    initFilter();
    getWarehouseWithFilter();
}

QObject *WarehouseCtrlImp::detailController() const
{
    return m_detail.data();
}

void WarehouseCtrlImp::initFilter()
{
    const WarehouseTabs::Entry entry = [this](const QString &code) { return m_appInfor.displayConfig(code); };
    m_listFilter = WarehouseTabs::build(
        entry, [this](const QString &code) { return m_permissions.value(code); }, m_tr);
    // This looks at the display entries alone; permissions affect the tabs but not this flag.
    m_showBody = WarehouseTabs::anyActive(entry);
    if (!m_listFilter.isEmpty())
        setDocumentType(m_listFilter.first().type);
}

QString WarehouseCtrlImp::headerTitle() const
{
    return WarehouseTabs::titleOf(
        documentType(), [this](const QString &code) { return m_appInfor.displayConfig(code); }, m_tr)
        .toUpper();
}

WarehouseRequest WarehouseCtrlImp::currentRequest() const
{
    // Worked out again for each request, so a list left open past midnight uses the new day.
    const WarehousePeriod::Range range
        = WarehousePeriod::requestRange(periodStart(), periodEnd(), m_clock.now().date());
    const auto company = m_appInfor.lastCompany();
    WarehouseRequest request;
    // No company, or one without an id, is sent as 0.
    request.comId = company ? company->id.value_or(0) : 0;
    request.fromDate = range.from;
    request.toDate = range.to;
    request.type = documentType();
    // Trimmed like the test in functionSearch(), so a text of spaces neither filters nor counts as
    // a search.
    request.keyword = searchText().trimmed();
    request.page = page;
    // The desktop's wide list takes more at a time.
    request.size = m_appConfig.isWinDevice() ? 40 : 10;
    return request;
}

// Returns the number of entries received, not the number kept: of 10 entries with one lacking a
// type, 9 are stored and 10 is returned.
qsizetype WarehouseCtrlImp::readPage(const Answer &answer, bool append)
{
    // An answer without data changes nothing; a refusal with data is shown like any other.
    if (!answer.data)
        return 0;
    QList<InOutWardList> entries;
    for (const InOutWardList &d : answer.data->inOutWardList) {
        if (d.type)
            entries.append(d);
    }
    // The totals come from the first page alone; later pages add documents and leave the header as
    // it is.
    if (page == 0) {
        m_header = *answer.data;
        Q_EMIT headerChanged();
    }
    if (append)
        m_items.append(entries);
    else
        m_items = entries;
    redraw();
    return answer.data->inOutWardList.size();
}

void WarehouseCtrlImp::redraw()
{
    // The rows are rebuilt in full from the present state; show() then works out which of them the
    // view has to change.
    m_rows.show(
        WarehouseDayModel::build(m_items, m_expandedDays, searchActive(), highlightedId(), m_clock.now(), m_tr));
}

QCoro::Task<> WarehouseCtrlImp::getWarehouseWithFilter()
{
    co_await m_paged.reload();
}

QCoro::Task<> WarehouseCtrlImp::refresh()
{
    co_await m_paged.refresh();
}

QCoro::Task<> WarehouseCtrlImp::loadMore()
{
    co_await m_paged.loadMore();
}

QCoro::Task<> WarehouseCtrlImp::functionSearch(QString text)
{
    setSearchText(text);
    setSearchActive(!text.trimmed().isEmpty());
    // Redraws before the answer arrives, so the loaded days open, or fall back to m_expandedDays,
    // as soon as the search starts or ends.
    redraw();
    co_await m_paged.reload();
}

QCoro::Task<> WarehouseCtrlImp::getDataWithDateTime(QString name, QString fromDate, QString toDate)
{
    setPeriod(name, fromDate, toDate);
    co_await m_paged.reload();
}

QCoro::Task<> WarehouseCtrlImp::onTabChange(int index)
{
    // With no tabs, every index is turned away here. A tap on the tab already shown passes, emits
    // no type change and still reloads.
    if (index < 0 || index >= m_listFilter.size())
        co_return;
    setDocumentType(m_listFilter.at(index).type);
    co_await m_paged.reload();
}

void WarehouseCtrlImp::goToSelectWareHouse(bool isImportGoods)
{
    setHighlightedId(0);
    // The highlight is copied into the rows when they are built, so clearing the id alone would
    // leave the card marked.
    redraw();
    // The permission of the type being created, whichever tab is shown.
    const QString code = isImportGoods ? WarehouseTabs::kReceiptPermission : WarehouseTabs::kIssuePermission;
    BasicFunction::basicComponentFunction(
        [this, isImportGoods] {
            WarehouseArguments args;
            args.isImportGoods = isImportGoods;
            m_router.push(RoutePageRsInOutWard::selectProductImportWarehouseRoute, QVariant::fromValue(args));
        },
        m_permissions.value(code).value_or(true));
}

void WarehouseCtrlImp::tapDay(int row)
{
    if (row < 0 || row >= m_rows.count() || !m_rows.rows().at(row).isHeader)
        return;
    const QString key = m_rows.rows().at(row).dayKey;
    // The group without a date has an empty key and cannot be toggled; its documents show during a
    // search.
    if (key.isEmpty())
        return;
    // During a search, days are drawn open whatever the set holds, so a tap just drops the key,
    // and the day is collapsed once the search ends.
    if (!m_expandedDays.contains(key) && !searchActive())
        m_expandedDays.insert(key);
    else
        m_expandedDays.remove(key);
    redraw();
}

void WarehouseCtrlImp::tapDocument(int row)
{
    if (row < 0 || row >= m_rows.count() || m_rows.rows().at(row).isHeader)
        return;
    const qint64 id = m_rows.rows().at(row).document.id;
    // build() highlights a document only if it is marked picked and its id matches, so both are
    // set. Marks left on earlier picks do no harm, as their ids no longer match.
    for (InOutWardList &d : m_items) {
        if (d.id == id)
            d.isPicked = true;
    }
    // Copied because openDetail() redraws, which can replace or remove the row it came from.
    const InOutWardList document = m_rows.rows().at(row).document;
    setHighlightedId(id);
    m_chosenId = id;
    m_chosenCode = document.businessTypeCode;
    openDetail(document);
}

// Takes the document by value so that the coroutine owns it across its awaits.
QCoro::Task<> WarehouseCtrlImp::openDetail(InOutWardList document)
{
    const DetailWarehouseArguments args{document.id, document.businessTypeCode};
    if (m_isTablet) {
        redraw();
        if (m_detail)
            co_await m_detail->getArguments(QVariant::fromValue(args));
        co_return;
    }
    // On a phone the highlight is cleared before leaving, while the wide layout above keeps it
    // beside the open pane.
    setHighlightedId(0);
    redraw();
    // The controller may be destroyed while the detail page is awaited, so it is checked before
    // the refresh.
    const QPointer<WarehouseCtrlImp> self(this);
    co_await m_router.toNamed(RoutePageRsInOutWard::warehouseDetailRoute, QVariant::fromValue(args));
    if (self)
        co_await self->refresh();
}

void WarehouseCtrlImp::showFilterPage()
{
    // The sheet can answer after this controller is gone; the guarded pointer then drops the
    // answer.
    const QPointer<WarehouseCtrlImp> self(this);
    m_dateFilter.pickTime(
        {{DateFilterManager::kResultKey, QVariant::fromValue(m_dateChoice)}}, [self](const QVariant &answer) {
            if (self)
                self->takeFilterAnswer(answer);
        });
}

void WarehouseCtrlImp::takeFilterAnswer(const QVariant &answer)
{
    const QVariantMap map = answer.toMap();
    if (map.isEmpty())
        return;
    const QVariant value = map.value(DateFilterManager::kResultKey);
    // The type is tested before the text, so only a real string counts as the reset answer. A
    // reset goes back to the same preset as the constructor and reloads below like a chosen
    // period.
    if (value.typeId() == QMetaType::QString && value.toString() == DateFilterManager::kReset) {
        const QList<DateFilterModel> presets = m_dateFilter.suggestModels();
        m_dateChoice = presets.size() > 2 ? presets.at(2) : DateFilterModel();
    } else if (value.metaType() == QMetaType::fromType<DateFilterModel>()) {
        m_dateChoice = value.value<DateFilterModel>();
    } else {
        return;
    }
    getDataWithDateTime(m_dateChoice.name, m_dateChoice.fromDate, m_dateChoice.toDate);
}

} // namespace qorv::warehouse
