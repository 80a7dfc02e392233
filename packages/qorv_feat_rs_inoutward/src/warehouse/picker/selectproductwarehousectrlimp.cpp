/*
 * Runs the page where products are picked for an incoming or outgoing goods document. The route
 * argument restores an earlier choice, then the groups and pages of products are fetched into the
 * grid. The chosen lines are shared pointers to the grid's own records, so a fetched record must
 * replace the chosen line it matches. Edits come back from a sheet into that list and the total,
 * and on a tablet into the form beside it as well. Coroutines check a QPointer after each wait
 * before they touch the controller again.
 */
#include "picker/selectproductwarehousectrlimp.h"

#include "form/createimportwarehousectrlimp.h"
#include "lineeditor/editproductcontroller.h"
#include "list/warehousectrl.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "utils/appconfig.h"
#include "utils/currencyutils.h"

#include <QPointer>

namespace qorv::warehouse {

SelectProductWarehouseCtrlImp::SelectProductWarehouseCtrlImp(
    const QVariant &routeArgument, const Services &services, QObject *parent)
    : SelectProductWarehouseCtrl(services, parent)
    , m_services(services)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_routeArgument(routeArgument)
    , m_isTablet(services.appConfig->isTabletDevice())
{
}

SelectProductWarehouseCtrl *SelectProductWarehouseCtrlImp::obtain(
    const QVariant &routeArgument, const Services &services)
{
    // An existing picker is returned as it stands, and the new route argument is not applied to
    // it.
    if (auto *found = services.registry->find<SelectProductWarehouseCtrl>())
        return found;
    auto *picker = services.registry->put<SelectProductWarehouseCtrl>(
        makeShared<SelectProductWarehouseCtrlImp>(routeArgument, services));
    // Only a tablet layout registers the form here, since formCtrl() looks it up only there.
    if (services.appConfig->isTabletDevice())
        CreateImportWarehouseCtrlImp::obtain(routeArgument, services);
    return picker;
}

bool SelectProductWarehouseCtrlImp::isGasBusiness() const
{
    const auto company = m_appInfor.lastCompany();
    // A missing company or a missing business type gives false, as the fallback 0 is not 4.
    return company && company->businessType.value_or(0) == 4;
}

CreateImportWarehouseCtrl *SelectProductWarehouseCtrlImp::formCtrl() const
{
    // Looked up at each call and null on a phone, so callers test the pointer first.
    return m_isTablet ? m_registry.find<CreateImportWarehouseCtrl>() : nullptr;
}

void SelectProductWarehouseCtrlImp::onInit()
{
    showLoading();
    // The arguments come before the total, which sums the lines they bring.
    if (m_routeArgument.canConvert<WarehouseArguments>())
        getArguments(m_routeArgument.value<WarehouseArguments>());
    calculatorTotal();
    // Not awaited: the task runs to its first wait and the base start follows without the lists
    // being loaded.
    start();
    SelectProductWarehouseCtrl::onInit();
}

QCoro::Task<> SelectProductWarehouseCtrlImp::start()
{
    const QPointer<SelectProductWarehouseCtrlImp> self(this);
    co_await fetchProductGroups();
    if (!self)
        co_return;
    co_await fetchProducts(std::nullopt, true);
    // Reached after a failed fetch too, so the loading view does not stay up.
    if (self)
        hideLoading();
}

void SelectProductWarehouseCtrlImp::getArguments(const WarehouseArguments &arguments)
{
    m_isImportGoods = arguments.isImportGoods;
    m_selected = arguments.inOutWardList;
    m_idWard = arguments.idWard;
    m_discountAmount = arguments.discountAmount;
    m_otherAmount = arguments.otherAmount;
    m_customerId = arguments.customerId;
    m_document = arguments.document;
    Q_EMIT argumentsChanged();
}

QCoro::Task<> SelectProductWarehouseCtrlImp::fetchProductGroups()
{
    ProductRequestList request;
    const QPointer<SelectProductWarehouseCtrlImp> self(this);
    const auto answer = co_await m_repository.getProductGroups(request);
    if (!self)
        co_return;
    ProductGroups all;
    all.name = m_tr.t(QStringLiteral("wareHouse_all"));
    // The "all" row leads the list and stays alone when no answer came, so index 0 exists for
    // search() to go back to.
    QList<ProductGroups> groups{all};
    if (answer)
        groups.append(answer->data);
    setGroups(std::move(groups));
}

QCoro::Task<> SelectProductWarehouseCtrlImp::fetchProducts(std::optional<qint64> groupId, bool refresh)
{
    // A refresh or another group starts at page 0. The counter moves on as the request is built: a
    // refresh asks for page 0 and leaves 1, which the next loadMore() asks for.
    if (refresh || groupId != m_groupId)
        m_pageCounter = 0;
    if (refresh)
        ++m_generation;
    // Copied before the wait: a refresh made meanwhile raises the member, and the comparison below
    // then drops this answer.
    const quint64 generation = m_generation;
    m_groupId = groupId;
    m_productRequest.groupId = groupId;
    m_productRequest.page = m_pageCounter++;
    m_productRequest.size = ProductRequestList::kProductPageSize;
    const QPointer<SelectProductWarehouseCtrlImp> self(this);
    const auto answer = co_await m_repository.getProducts(m_productRequest);
    if (!self || generation != m_generation)
        co_return;
    if (!answer || !answer->status)
        co_return;
    QList<std::shared_ptr<ProductWarehouseModel>> records;
    for (const OrderProductMB &product : answer->data) {
        if (product.isDefault)
            continue;
        records.append(
            std::make_shared<ProductWarehouseModel>(ProductWarehouseModel::mapToProductWarehouseModel(product)));
    }
    // The old rows go only once an accepted answer is here, so a refused refresh leaves the grid
    // as it was.
    if (refresh)
        m_products.clear();
    fillDataProduct(records);
}

void SelectProductWarehouseCtrlImp::fillDataProduct(const QList<std::shared_ptr<ProductWarehouseModel>> &records)
{
    // Compares each new record with the chosen lines by product unit id. The match takes over what
    // the user entered and then the line's place, because selectProduct() and refreshRowOf() find
    // lines by pointer, not by id.
    for (const auto &record : records) {
        for (qsizetype i = 0; i < m_selected.size(); ++i) {
            const auto &entry = m_selected.at(i);
            if (entry->productProductUnitId != record->productProductUnitId)
                continue;
            record->isSelect = true;
            record->quantity = entry->quantity;
            record->unitPrice = entry->unitPrice;
            record->amount = entry->amount;
            record->discountAmount = entry->discountAmount;
            record->totalAmount = entry->totalAmount;
            record->productId = entry->productId;
            record->position = entry->position;
            record->id = entry->id;
            record->lotNo = entry->lotNo;
            // The form holds the same line: it takes the grid's record too.
            if (CreateImportWarehouseCtrl *form = formCtrl()) {
                // Must come before the assignment below: `entry` refers to the slot in m_selected
                // and would name the new record afterwards.
                form->replaceLine(entry, record);
            }
            m_selected[i] = record;
        }
    }
    m_products.append(records);
}

void SelectProductWarehouseCtrlImp::calculatorTotal()
{
    double total = 0;
    // Rounds after each addition, so floating point remainders do not build up over many lines.
    for (const auto &line : m_selected)
        total = CurrencyUtils::roundSumToScale({total, line->totalAmount}, CurrencyUtils::kDefaultDecimals);
    setTotalAmount(total);
}

void SelectProductWarehouseCtrlImp::refreshRowOf(const ProductWarehouseModel *line)
{
    const int row = m_products.rowOf(line);
    // A chosen line may be absent from the grid, for instance when another group is shown; there
    // is then no row to redraw.
    if (row >= 0)
        m_products.refreshRow(row);
}

void SelectProductWarehouseCtrlImp::selectProduct(const std::shared_ptr<ProductWarehouseModel> &line)
{
    if (!line)
        return;
    const qsizetype index = m_selected.indexOf(line);
    // The quantity decides: not 0 keeps the line, 0 takes it out. A line edited from 3 to 5 is
    // already in the list, so its index is not negative and it is not appended twice.
    if (line->quantity != 0) {
        if (index < 0)
            m_selected.append(line);
    } else {
        line->quantity = 0;
        line->isSelect = false;
        if (index >= 0)
            m_selected.removeAt(index);
    }
    refreshRowOf(line.get());
    calculatorTotal();
}

void SelectProductWarehouseCtrlImp::removeProduct(const std::shared_ptr<ProductWarehouseModel> &line)
{
    if (!line)
        return;
    line->quantity = 0;
    line->isSelect = false;
    m_selected.removeAll(line);
    refreshRowOf(line.get());
}

void SelectProductWarehouseCtrlImp::resetForm(bool isBack)
{
    // Emptied before refresh() below, or fillDataProduct() would mark the same products as chosen
    // again.
    m_selected.clear();
    for (const auto &product : m_products.items()) {
        product->isSelect = false;
        product->quantity = 0;
    }
    m_products.refreshAll();
    m_idWard.reset();
    m_discountAmount = 0;
    m_otherAmount = QStringLiteral("0");
    m_document.reset();
    calculatorTotal();
    // Leaving the page needs no new products, so the fetch is skipped.
    if (isBack) {
        m_router.back();
        return;
    }
    refresh();
}

WarehouseArguments SelectProductWarehouseCtrlImp::warehouseArguments() const
{
    WarehouseArguments arguments;
    arguments.isImportGoods = m_isImportGoods;
    arguments.idWard = m_idWard;
    // Copies the pointers, not the lines: whoever receives the arguments works on the same line
    // objects as the grid.
    arguments.inOutWardList = m_selected;
    arguments.discountAmount = m_discountAmount;
    arguments.otherAmount = m_otherAmount;
    arguments.customerId = m_customerId;
    arguments.document = m_document;
    return arguments;
}

void SelectProductWarehouseCtrlImp::selectGroup(int index)
{
    if (index < 0 || index >= productGroups().size())
        return;
    setGroupIndex(index);
    fetchProducts(productGroups().at(index).id, true);
}

void SelectProductWarehouseCtrlImp::search(const QString &text)
{
    setSearch(text, isShowSearch());
    // The keyword stays in the request, so later pages and group changes keep filtering by it,
    // while the field keeps the text as typed.
    m_productRequest.keyword = text.trimmed();
    // A search looks in every group.
    setGroupIndex(0);
    fetchProducts(std::nullopt, true);
}

void SelectProductWarehouseCtrlImp::toggleSearch()
{
    const bool shown = isShowSearch();
    // Closing a search that has text must also load the unfiltered list. The field is hidden
    // first, because search() passes on the current visibility. Closing an empty one sends no
    // request.
    if (shown && !searchText().isEmpty()) {
        setSearch(QString(), false);
        search(QString());
        return;
    }
    setSearch(shown ? QString() : searchText(), !shown);
}

void SelectProductWarehouseCtrlImp::refresh()
{
    fetchProducts(m_groupId, true);
    // The document list is reloaded too, if it is registered.
    if (WarehouseCtrl *list = m_registry.find<WarehouseCtrl>())
        list->onRefresh();
}

void SelectProductWarehouseCtrlImp::loadMore()
{
    fetchProducts(m_groupId, false);
}

void SelectProductWarehouseCtrlImp::openEditProd(int row)
{
    // The flag stops a second tap from opening another sheet over the first.
    if (m_sheetOpen || row < 0 || row >= m_products.count())
        return;
    openEditSheet(m_products.at(row));
}

QCoro::Task<> SelectProductWarehouseCtrlImp::openEditSheet(std::shared_ptr<ProductWarehouseModel> line)
{
    // The line is taken by value, so the coroutine keeps it alive even if a refresh drops it from
    // the grid meanwhile.
    m_sheetOpen = true;
    const QPointer<SelectProductWarehouseCtrlImp> self(this);
    const bool confirmed = co_await EditProductController::open(line, m_isImportGoods, m_services);
    if (!self)
        co_return;
    // Cleared before the answer is looked at, so a cancelled sheet unlocks the grid as well.
    m_sheetOpen = false;
    if (!confirmed)
        co_return;
    // Set before the line is appended: with two lines chosen, a new third one gets position 2.
    line->position = m_selected.size();
    if (CreateImportWarehouseCtrl *form = formCtrl())
        form->selectProduct(line);
    selectProduct(line);
}

void SelectProductWarehouseCtrlImp::addProduct()
{
    QString route = QStringLiteral("/prod_detail");
    if (m_isTablet) {
        const auto entry = m_appInfor.displayConfig(QStringLiteral("PRODUCT_GROUP"));
        if (entry && entry->active)
            route = QStringLiteral("/product_management");
    }
    openProductPage(route);
}

QCoro::Task<> SelectProductWarehouseCtrlImp::openProductPage(QString route)
{
    const QPointer<SelectProductWarehouseCtrlImp> self(this);
    // Resumes when the product page closes; the refresh then shows what was changed there.
    co_await m_router.toNamed(route);
    if (self)
        refresh();
}

void SelectProductWarehouseCtrlImp::goToCreateWarehouse()
{
    if (m_sheetOpen || selectedCount() == 0)
        return;
    openForm();
}

QCoro::Task<> SelectProductWarehouseCtrlImp::openForm()
{
    // Taken before navigating, so the form starts from the choice as it is now.
    const QVariant arguments = QVariant::fromValue(warehouseArguments());
    if (m_idWard) {
        // A document being edited: the form takes the picker's place.
        m_router.offNamed(CreateImportWarehouseCtrl::kRoute, arguments);
        co_return;
    }
    const QPointer<SelectProductWarehouseCtrlImp> self(this);
    const QVariant result = co_await m_router.toNamed(CreateImportWarehouseCtrl::kRoute, arguments);
    if (!self)
        co_return;
    // The line list in the result is not read. m_selected still holds the shared lines, and the
    // total is summed from them again below.
    if (result.canConvert<WarehouseArguments>()) {
        const auto back = result.value<WarehouseArguments>();
        m_idWard = back.idWard;
        m_discountAmount = back.discountAmount;
        m_otherAmount = back.otherAmount;
        m_customerId = back.customerId;
        m_document = back.document;
    }
    calculatorTotal();
    m_products.refreshAll();
    Q_EMIT selectionChanged();
}

void SelectProductWarehouseCtrlImp::goBack()
{
    resetForm(true);
}

} // namespace qorv::warehouse
