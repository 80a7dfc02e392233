/*
 * Presents cart lines to QML as list rows and keeps the rows in step with a changing cart. The
 * model shares the line objects with their owner, so a line can change without the model being
 * told; a fingerprint stored per row reveals this when sync runs. sync turns the difference
 * between the shown and wanted lists into row inserts, removals, moves and redraws, while setView
 * replaces the settings used for derived values and redraws everything. The line list and the
 * fingerprint list must keep the same length and order.
 */
#include "orderlinelistmodel.h"

#include "createorder/utils/rounding.h"

#include "platform/record/recordio.h"
#include "utils/currencyutils.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace qorv {

OrderLineListModel::OrderLineListModel(Kind kind, QObject *parent)
    : QAbstractListModel(parent)
    , m_kind(kind)
{
}

// QML delegates read the roles by these names, so renaming one breaks the delegates that use it.
QHash<int, QByteArray> OrderLineListModel::roleNames() const
{
    return {
        {RecordRole, "record"},
        {IndexRole, "rowIndex"},
        {ProductNameRole, "productName"},
        {ProductCodeRole, "productCode"},
        {UnitRole, "unit"},
        {ImageUrlRole, "imageUrl"},
        {SalePriceRole, "salePrice"},
        {QuantityRole, "quantity"},
        {QuantityTextRole, "quantityText"},
        {TotalQuantityRole, "totalQuantity"},
        {IsSelectedRole, "isSelected"},
        {HaveToppingRole, "haveTopping"},
        {IsAddProductRole, "isAddProduct"},
        {IsPromotionRole, "isPromotion"},
        {FeatureRole, "feature"},
        {InventoryTrackingRole, "inventoryTracking"},
        {InventoryCountRole, "inventoryCount"},
        {AmountRole, "amount"},
        {DiscountAmountRole, "discountAmount"},
        {TotalPreTaxRole, "totalPreTax"},
        {TotalAmountRole, "totalAmount"},
        {TotalAmountMaxRole, "totalAmountMax"},
        {TotalDiscountRole, "totalDiscount"},
        {VatRateRole, "vatRate"},
        {LineVatAmountRole, "lineVatAmount"},
        {LineTotalRole, "lineTotal"},
        {ShowTotalRowRole, "showTotalRow"},
        {PromotionPriceRole, "promotionPrice"},
        {ShowPromotionIconRole, "showPromotionIcon"},
        {ShowGiftIconRole, "showGiftIcon"},
        {ShowToppingIconRole, "showToppingIcon"},
        {NotifiedQuantityRole, "notifiedQuantity"},
        {ReturnQuantityRole, "returnQuantity"},
        {AddedWithKitchenRole, "addedWithKitchen"},
        {ToppingsRole, "toppings"},
        {VoucherProductsRole, "voucherProducts"},
        {ConditionsRole, "conditions"},
    };
}

QVariant OrderLineListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count() || !m_lines.at(index.row()))
        return {};
    // Answered here because roleValue receives only the line and does not know its row.
    if (role == IndexRole)
        return index.row();
    return roleValue(*m_lines.at(index.row()), role);
}

// Gives a copy as a map, so editing it in QML does not change the line. A row without a line gives
// an empty map.
QVariantMap OrderLineListModel::get(int row) const
{
    const Line line = lineAt(row);
    return line ? rec::toVariantMap(*line) : QVariantMap();
}

// Compares object identity, not content: an equal copy of a line is not found and gives -1.
int OrderLineListModel::rowOf(const OrderProductMB *line) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_lines.at(i).get() == line)
            return i;
    }
    return -1;
}

namespace {

// Needs vouchers switched on, a line that is not itself a promotion, and at least one condition
// naming the view's customer. Conditions without a customer id do not count.
bool promotionIconShown(const OrderProductMB &line, const OrderLineView &view)
{
    if (!view.voucherApply || line.isPromotion || !line.listCondition || line.listCondition->isEmpty())
        return false;
    return std::any_of(line.listCondition->cbegin(), line.listCondition->cend(),
        [&view](const Conditions &c) { return c.customerId && *c.customerId == view.customerId; });
}

// The base the row's VAT and total are reckoned on: the line with its toppings, after its discount.
double rowBase(const OrderProductMB &line)
{
    // With toppings included at 100 and a discount of 10, the base is 90.
    return finiteMoney(line.totalAmountMax) - finiteMoney(line.discountAmount);
}

double rowVat(const OrderProductMB &line, const OrderLineView &view)
{
    return line.vatRate > 0 ? rounding(view.scales, vatOf(rowBase(line), line.vatRate)) : 0.0;
}

// Rounds once, after adding the extra to the unrounded base, instead of adding the already rounded
// amount from rowVat. For a tax-reduction product the extra is the line's total discount, not its
// VAT.
double rowTotal(const OrderProductMB &line, const OrderLineView &view)
{
    const double extra
        = view.isTaxReductionProduct ? finiteMoney(line.totalDiscount) : vatOf(rowBase(line), line.vatRate);
    return rounding(view.scales, rowBase(line) + extra);
}

QVariantList mapsOf(const QList<ProductToppingMB> &toppings)
{
    QVariantList out;
    out.reserve(toppings.size());
    for (const ProductToppingMB &t : toppings)
        out.append(rec::toVariantMap(t));
    return out;
}

QVariantList mapsOf(const QList<std::shared_ptr<OrderProductMB>> &lines)
{
    QVariantList out;
    out.reserve(lines.size());
    // Null entries are dropped, so the result can be shorter than the input.
    for (const auto &l : lines) {
        if (l)
            out.append(rec::toVariantMap(*l));
    }
    return out;
}

} // namespace

QVariant OrderLineListModel::roleValue(const OrderProductMB &line, int role) const
{
    switch (role) {
    case RecordRole: return rec::toVariantMap(line);
    case ProductNameRole: return line.productName;
    case ProductCodeRole: return line.productCode;
    // The unit name is shown only if the line also has a unit id.
    case UnitRole: return line.unitId ? line.unit.value_or(QString()) : QString();
    case ImageUrlRole: return line.imageUrl;
    case SalePriceRole: return line.salePrice;
    case QuantityRole: return line.quantity;
    case QuantityTextRole: {
        double q = line.quantity;
        // The grid shows what is in the cart: 0 for an unselected product, and the total quantity
        // for one with toppings. The other kind shows the line's own quantity.
        if (m_kind == Kind::Grid)
            q = line.isSelected ? (line.haveTopping ? line.totalQuantity : line.quantity) : 0.0;
        return CurrencyUtils::formatCurrencyForeign(q, m_view.scales.roundScaleQuantity);
    }
    case TotalQuantityRole: return line.totalQuantity;
    case IsSelectedRole: return line.isSelected;
    case HaveToppingRole: return line.haveTopping;
    case IsAddProductRole: return line.isAddProduct;
    case IsPromotionRole: return line.isPromotion;
    case FeatureRole: return line.feature;
    case InventoryTrackingRole: return line.inventoryTracking;
    case InventoryCountRole: return line.inventoryCount;
    case AmountRole: return line.amount;
    case DiscountAmountRole: return line.discountAmount;
    case TotalPreTaxRole: return line.totalPreTax;
    case TotalAmountRole: return line.totalAmount;
    case TotalAmountMaxRole: return line.totalAmountMax;
    case TotalDiscountRole: return line.totalDiscount;
    case VatRateRole: return line.vatRate;
    case LineVatAmountRole: return rowVat(line, m_view);
    case LineTotalRole: return rowTotal(line, m_view);
    case ShowTotalRowRole:
        return m_view.isTaxReductionProduct || (m_view.typeInv == 2 && line.totalPreTax != line.totalAmount);
    case PromotionPriceRole: {
        // An amount of 200 with 10 percent gives 180; without conditions, or at 0 percent, the
        // amount stays as it is.
        const int percent = line.conditions ? line.conditions->discountPercent : 0;
        return percent > 0 ? line.amount - line.amount * percent / 100 : line.amount;
    }
    case ShowPromotionIconRole:
    case ShowGiftIconRole: return promotionIconShown(line, m_view);
    case ShowToppingIconRole: return line.haveTopping && !line.isKitchen && !line.isPromotion;
    case NotifiedQuantityRole: return line.notifiedQuantity;
    case ReturnQuantityRole: return line.returnQuantity.value_or(0);
    case AddedWithKitchenRole: return line.isKitchen;
    case ToppingsRole: return mapsOf(line.toppings);
    case VoucherProductsRole: return mapsOf(line.voucherProducts);
    case ConditionsRole: return line.conditions ? rec::toVariantMap(*line.conditions) : QVariantMap();
    default: return {};
    }
}

// Hashes the line values the roles draw from, including toppings, gifts and voucher conditions. A
// field that a role reads must be added here too, or a change to it alone leaves the row undrawn
// after sync.
size_t OrderLineListModel::fingerprint(const OrderProductMB &line)
{
    size_t h
        = qHashMulti(0, line.productName, line.productCode, line.unit.value_or(QString()), line.unitId.value_or(-1),
            line.imageUrl, line.salePrice, line.quantity, line.totalQuantity, line.isSelected, line.haveTopping,
            line.isAddProduct, line.isPromotion, line.feature, line.inventoryTracking, line.inventoryCount);
    h = qHashMulti(h, line.amount, line.discountAmount, line.totalPreTax, line.totalAmount, line.totalAmountMax,
        line.totalDiscount, line.vatRate, line.vatAmount, line.notifiedQuantity, line.returnQuantity.value_or(0),
        line.isKitchen, line.toppings.size(), line.voucherProducts.size());
    if (line.conditions)
        h = qHashMulti(h, line.conditions->discountPercent, line.conditions->discountValue, line.conditions->desc);
    if (line.listCondition) {
        for (const Conditions &c : *line.listCondition)
            h = qHashMulti(h, c.customerId.value_or(-1), c.idVoucher.value_or(-1));
    }
    for (const ProductToppingMB &t : line.toppings)
        h = qHashMulti(h, t.productProductUnitId, t.productName, t.quantity, t.displayQuantity, t.amount, t.totalPreTax,
            t.vatRate, t.vatAmount, t.totalDiscount);
    for (const auto &g : line.voucherProducts) {
        if (g)
            h = qHashMulti(h, g->productName, g->quantity, g->amount, g->discountAmount, g->totalPreTax);
    }
    return h;
}

void OrderLineListModel::checkRow(int row)
{
    const size_t now = fingerprint(*m_lines.at(row));
    if (now == m_shown.at(row))
        return;
    // Stored before the signal, so the same change is reported once.
    m_shown[row] = now;
    Q_EMIT dataChanged(index(row), index(row));
}

// Walks the wanted list once; every row before i already matches it. From A, B, C to A, C, D: A
// stays, B is removed, C then matches and D is inserted. The lines must be non-null and each
// object may appear once, since fingerprints read the object and the move step relies on a shown
// line lying further down.
void OrderLineListModel::sync(const QList<Line> &lines)
{
    const int before = count();
    QSet<const OrderProductMB *> wanted;
    wanted.reserve(lines.size());
    for (const Line &l : lines)
        wanted.insert(l.get());
    // Kept up to date with every change below, so it tells at each step whether a line currently
    // has a row.
    QSet<const OrderProductMB *> shown;
    shown.reserve(m_lines.size());
    for (const Line &l : std::as_const(m_lines))
        shown.insert(l.get());

    int i = 0;
    while (i < int(lines.size())) {
        const Line &next = lines.at(i);
        if (i < count() && m_lines.at(i) == next) {
            checkRow(i);
            ++i;
            continue;
        }
        const bool nextIsShown = shown.contains(next.get());
        if (i < count() && !wanted.contains(m_lines.at(i).get())) {
            if (!nextIsShown) {
                // One object stands in for another at this place (the grid entry became its cart
                // line): the row stays and redraws.
                shown.remove(m_lines.at(i).get());
                shown.insert(next.get());
                m_lines[i] = next;
                m_shown[i] = fingerprint(*next);
                Q_EMIT dataChanged(index(i), index(i));
                ++i;
                continue;
            }
            // Qt requires the data to change between the begin and end calls, so views can adjust.
            // The index i stays put, because the following row has moved into this place and must
            // be examined next.
            beginRemoveRows({}, i, i);
            shown.remove(m_lines.at(i).get());
            m_lines.removeAt(i);
            m_shown.removeAt(i);
            endRemoveRows();
            continue;
        }
        if (!nextIsShown) {
            beginInsertRows({}, i, i);
            m_lines.insert(i, next);
            m_shown.insert(i, fingerprint(*next));
            shown.insert(next.get());
            endInsertRows();
            ++i;
            continue;
        }
        // Shown further down: it moves up to here.
        int from = i + 1;
        while (from < count() && m_lines.at(from) != next)
            ++from;
        // From A, B, C to C, A, B this moves row 2 to row 0, after which A and B match. Moving
        // keeps the row's identity in the view, which a removal and insert would lose.
        beginMoveRows({}, from, from, {}, i);
        m_lines.move(from, i);
        m_shown.move(from, i);
        endMoveRows();
        // The moved line may have changed its content as well.
        checkRow(i);
        ++i;
    }
    // The leading rows now match, so whatever remains is surplus: from A, B, C to A, rows 1 and 2
    // go together.
    if (count() > int(lines.size())) {
        beginRemoveRows({}, int(lines.size()), count() - 1);
        m_lines.resize(lines.size());
        m_shown.resize(lines.size());
        endRemoveRows();
    }
    // Compares the totals only, so a swap or a move does not announce a new count.
    if (count() != before)
        Q_EMIT countChanged();
}

// Rounding scales, customer and invoice type affect derived roles but are not in the fingerprint,
// so every row is redrawn without a check. The fingerprints are refreshed because this redraw
// already shows any changed line, and the next sync need not report it again.
void OrderLineListModel::setView(const OrderLineView &view)
{
    m_view = view;
    for (int i = 0; i < count(); ++i)
        m_shown[i] = fingerprint(*m_lines.at(i));
    if (count() > 0)
        Q_EMIT dataChanged(index(0), index(count() - 1));
}

} // namespace qorv
