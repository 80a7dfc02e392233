/*
 * Runs the product picker: it pages products or product groups from the repository, tracks which
 * are ticked and publishes the rows as maps for the sheet. m_paged drives two lambdas, one
 * fetching a page for the current kind and search text, the other storing its rows and calling
 * refreshRows(). Ticks live in their own lists, apart from the rows, so they outlast paging,
 * searching and refreshing. confirm() stores the choice before it closes the sheet, and open(),
 * waiting on that sheet, then hands the choice to its caller.
 */
#include "productlistcontrollerimp.h"

#include "promotionlog.h"

#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "utils/currencyutils.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

namespace qorv::promotion {

namespace {

// The same six keys that refreshRows() puts into each row's map; a role added here needs its value
// there.
const QStringList kRowRoles{QStringLiteral("isGroup"), QStringLiteral("id"), QStringLiteral("name"),
    QStringLiteral("unitText"), QStringLiteral("priceText"), QStringLiteral("checked")};

// Identity is the productProductUnitId alone, so a row loaded again with another name or price
// still matches its tick.
bool sameProduct(const OrderProductMB &a, const OrderProductMB &b)
{
    return a.productProductUnitId == b.productProductUnitId;
}

bool sameGroup(const ProductGroup &a, const ProductGroup &b)
{
    return a.id == b.id;
}

} // namespace

// Opens on products when any product is already ticked, otherwise on groups. That test reads the
// member and not the parameter, which has been moved from by then, and it relies on
// m_selectedProducts being declared before m_productType. services.appInfor is dereferenced, so it
// must not be null.
ProductListControllerImp::ProductListControllerImp(QList<OrderProductMB> selectedProducts,
    QList<ProductGroup> selectedGroups, QList<OrderProductMB> excludedProducts, QList<ProductGroup> excludedGroups,
    const Services &services, QObject *parent)
    : ProductListController(services, parent)
    , m_excludedProducts(std::move(excludedProducts))
    , m_excludedGroups(std::move(excludedGroups))
    , m_selectedProducts(std::move(selectedProducts))
    , m_selectedGroups(std::move(selectedGroups))
    , m_productType(m_selectedProducts.isEmpty() ? kGroups : kProducts)
    , m_rowsModel(kRowRoles)
    , m_repository(this, *services.appInfor)
    , m_paged(
          *this,
          [this]() -> QCoro::Task<std::optional<Page>> {
              // Built anew for each fetch, so page, search text and kind are those in force when
              // the fetch runs. Whoever changes one of them has to do so before asking m_paged to
              // load.
              ProductRequest request;
              request.page = page;
              request.keyword = searchText().trimmed();
              if (m_productType == kProducts) {
                  auto answer = co_await m_repository.getProducts(request);
                  co_return answer ? std::optional<Page>(std::move(*answer)) : std::nullopt;
              }
              auto answer = co_await m_repository.getProductGroups(request);
              co_return answer ? std::optional<Page>(std::move(*answer)) : std::nullopt;
          },
          [this](const Page &answer, bool append) -> qsizetype {
              // Rows of either kind are gathered here first, and m_rows is touched only after the
              // status is known. The result is the number of rows in this page, not the total
              // held.
              QList<Row> rows;
              bool status = false;
              std::visit(
                  [&](const auto &envelope) {
                      status = envelope.status;
                      for (const auto &row : envelope.data)
                          rows << Row(row);
                  },
                  answer);
              // A refused page changes nothing.
              if (!status)
                  return 0;
              // The old rows go only now that an accepted answer is in hand, so they stay in place
              // while a reload is under way.
              if (!append)
                  m_rows.clear();
              m_rows << rows;
              refreshRows();
              return rows.size();
          },
          [this] { return m_productType == kGroups || m_productType == kProducts; })
{
}

void ProductListControllerImp::onInit()
{
    ProductListController::onInit();
    // The task is not awaited: a QCoro task starts running when called and carries on after its
    // handle is dropped.
    start();
}

QCoro::Task<> ProductListControllerImp::start()
{
    // The controller may be destroyed while the load is pending, and the coroutine does not keep
    // it alive, so members are touched afterwards only if the pointer still holds.
    const QPointer<ProductListControllerImp> self(this);
    page = 0;
    co_await m_paged.load();
    if (self)
        m_listening = true;
}

QCoro::Task<std::optional<ProductResponse>> ProductListControllerImp::open(QUrl pageUrl)
{
    SheetRequest request;
    request.component = std::move(pageUrl);
    request.controller = this;
    request.title = QStringLiteral("promotion_getProduct");
    // The sheet is requested but not awaited yet, because its id has to be read before this
    // coroutine suspends; confirm() needs that id to close it.
    QCoro::Task<QVariant> shown = m_ui.showSheet(std::move(request));
    const QVariantList sheets = m_ui.sheets();
    // Takes the last entry as the sheet just shown. With no entries the id is 0, which confirm()
    // treats as nothing to close.
    m_sheetId = sheets.isEmpty() ? 0 : sheets.last().toMap().value(QStringLiteral("id")).toULongLong();
    const QPointer<ProductListControllerImp> self(this);
    co_await std::move(shown);
    if (!self)
        co_return std::nullopt;
    m_sheetId = 0;
    // Only confirm() sets m_confirmed, so any other way of closing gives none. Taking the value
    // out also keeps an old choice from leaking into a later open().
    co_return std::exchange(m_confirmed, std::nullopt);
}

int ProductListControllerImp::selectedCount() const
{
    return int(m_selectedProducts.size() + m_selectedGroups.size());
}

ProductResponse ProductListControllerImp::result() const
{
    ProductResponse response;
    // The kind listed at this moment, even when nothing is ticked.
    response.productType = m_productType;
    response.products = m_selectedProducts;
    response.productGroups = m_selectedGroups;
    return response;
}

QCoro::Task<> ProductListControllerImp::fetchItems(bool replace)
{
    co_await m_paged.load(!replace);
}

// The text is set before the reload because the fetch reads it back. The two flags follow the raw
// text while the request trims it: three blanks turn both flags on yet send an empty keyword.
QCoro::Task<> ProductListControllerImp::search(const QString &text)
{
    setSearchText(text);
    const bool hasText = !text.isEmpty();
    setSearching(hasText);
    setHasSearchText(hasText);
    co_await m_paged.reload();
}

QCoro::Task<> ProductListControllerImp::refresh()
{
    co_await m_paged.refresh();
}

QCoro::Task<> ProductListControllerImp::loadMore()
{
    co_await m_paged.loadMore();
}

QCoro::Task<> ProductListControllerImp::setProductType(int type)
{
    if (type == m_productType)
        co_return;
    // Changed before the reload, since the fetch chooses its repository call by this member.
    m_productType = type;
    Q_EMIT productTypeChanged();
    if (m_listening)
        co_await m_paged.reload();
}

// ---- ticking ----

void ProductListControllerImp::refuse()
{
    showSnackBar(m_tr.t(QStringLiteral("promotion_duplicateGetProduct")), 1000, false);
}

// Refuses a product that is excluded itself or belongs to an excluded group. With group 7
// excluded, a product in groups 4 and 7 is refused; group entries without an id never match.
bool ProductListControllerImp::checkProduct(const OrderProductMB &product)
{
    const bool excluded = std::any_of(m_excludedProducts.cbegin(), m_excludedProducts.cend(),
        [&](const OrderProductMB &p) { return sameProduct(p, product); });
    const bool inExcludedGroup = std::any_of(product.groups.cbegin(), product.groups.cend(), [&](const auto &own) {
        return std::any_of(m_excludedGroups.cbegin(), m_excludedGroups.cend(),
            [&](const ProductGroup &g) { return g.id && own.id && *g.id == *own.id; });
    });
    if (excluded || inExcludedGroup) {
        refuse();
        return false;
    }
    return true;
}

// A group conflicts in three ways: it is excluded itself, it shares a product with an excluded
// group, or an excluded product belongs to it.
bool ProductListControllerImp::checkProductGroup(const ProductGroup &group)
{
    const bool excluded = std::any_of(
        m_excludedGroups.cbegin(), m_excludedGroups.cend(), [&](const ProductGroup &g) { return sameGroup(g, group); });
    // Product ids of all excluded groups together. If those groups hold 11 and 12, a group with 12
    // and 30 is refused because of 12.
    QSet<qint64> excludedProductIds;
    for (const ProductGroup &g : m_excludedGroups)
        for (qint64 id : g.productIds)
            excludedProductIds.insert(id);
    const bool sharesProduct = std::any_of(
        group.productIds.cbegin(), group.productIds.cend(), [&](qint64 id) { return excludedProductIds.contains(id); });
    // Goes by the group list each excluded product carries, so it works even when this group's
    // productIds do not name the product.
    const bool holdsExcludedProduct
        = group.id && std::any_of(m_excludedProducts.cbegin(), m_excludedProducts.cend(), [&](const OrderProductMB &p) {
              return std::any_of(
                  p.groups.cbegin(), p.groups.cend(), [&](const auto &own) { return own.id && *own.id == *group.id; });
          });
    if (excluded || sharesProduct || holdsExcludedProduct) {
        refuse();
        return false;
    }
    return true;
}

bool ProductListControllerImp::isTicked(const Row &row) const
{
    if (const auto *product = std::get_if<OrderProductMB>(&row))
        return std::any_of(m_selectedProducts.cbegin(), m_selectedProducts.cend(),
            [&](const OrderProductMB &p) { return sameProduct(p, *product); });
    const auto &group = std::get<ProductGroup>(row);
    return std::any_of(
        m_selectedGroups.cbegin(), m_selectedGroups.cend(), [&](const ProductGroup &g) { return sameGroup(g, group); });
}

void ProductListControllerImp::toggleRow(int row)
{
    // The index comes from the view, and a reload may have shortened the list since.
    if (row < 0 || row >= m_rows.size())
        return;
    const Row &picked = m_rows.at(row);
    const bool ticked = isTicked(picked);
    if (const auto *product = std::get_if<OrderProductMB>(&picked)) {
        // The check comes before the tick state is used, so a conflicting row can be neither
        // ticked nor unticked.
        if (!checkProduct(*product))
            return;
        if (ticked)
            m_selectedProducts.removeIf([&](const OrderProductMB &p) { return sameProduct(p, *product); });
        else
            m_selectedProducts << *product;
    } else {
        const auto &group = std::get<ProductGroup>(picked);
        if (!checkProductGroup(group))
            return;
        if (ticked)
            m_selectedGroups.removeIf([&](const ProductGroup &g) { return sameGroup(g, group); });
        else
            m_selectedGroups << group;
    }
    // The rows are rebuilt first, so listeners of selectionChanged already find the new check
    // marks.
    refreshRows();
    Q_EMIT selectionChanged();
}

void ProductListControllerImp::refreshRows()
{
    QList<QVariantMap> rows;
    const QString vnd = m_tr.t(QStringLiteral("bills_vnd"));
    for (const Row &row : std::as_const(m_rows)) {
        QVariantMap map{{QStringLiteral("checked"), isTicked(row)}};
        if (const auto *product = std::get_if<OrderProductMB>(&row)) {
            const QString unit = product->unit.value_or(QString());
            map.insert(QStringLiteral("isGroup"), false);
            map.insert(QStringLiteral("id"), product->productProductUnitId);
            map.insert(QStringLiteral("name"), product->productName);
            // A blank unit gives an empty text instead of a label with nothing after it.
            map.insert(QStringLiteral("unitText"),
                unit.trimmed().isEmpty() ? QString()
                                         : m_tr.t(QStringLiteral("promotion_unit")) + QStringLiteral(": ") + unit);
            map.insert(QStringLiteral("priceText"),
                m_tr.t(QStringLiteral("promotion_unitPrice")) + QStringLiteral(": ")
                    + CurrencyUtils::formatCurrencyForeign(product->salePrice) + vnd);
        } else {
            const auto &group = std::get<ProductGroup>(row);
            map.insert(QStringLiteral("isGroup"), true);
            map.insert(QStringLiteral("id"), group.id ? QVariant(*group.id) : QVariant());
            map.insert(QStringLiteral("name"), group.name);
            // Groups have neither unit nor price; empty texts keep every role filled.
            map.insert(QStringLiteral("unitText"), QString());
            map.insert(QStringLiteral("priceText"), QString());
        }
        rows << map;
    }
    m_rowsModel.setRows(rows);
}

// ---- what the sheet calls ----

void ProductListControllerImp::functionSearch(const QString &text)
{
    search(text);
}

void ProductListControllerImp::chooseType(int type)
{
    // The gate that keeps a choice to one kind, as setProductType() does not look at ticks. With a
    // product ticked, type 0 stops here because canChooseGroups() is false.
    if ((type == kGroups && !canChooseGroups()) || (type == kProducts && !canChooseProducts()))
        return;
    if (type != kGroups && type != kProducts)
        return;
    setProductType(type);
}

void ProductListControllerImp::onRefresh()
{
    refresh();
}

void ProductListControllerImp::onLoadMore()
{
    loadMore();
}

void ProductListControllerImp::confirm()
{
    // Must be stored before the sheet closes, because closing it lets open() resume and collect
    // the value. Setting the id to 0 makes a second confirm close nothing.
    m_confirmed = result();
    const quint64 id = std::exchange(m_sheetId, 0);
    if (id != 0)
        m_ui.closeSheet(id, true);
}

} // namespace qorv::promotion
