/*
 * Runs one round of gift picking on copies. The setters store the settings, amount, candidates and
 * earlier choices, and begin turns these into rows, each paired by index with a quantity field.
 * Taps and typed text both end in quantityFunc, which checks the limit and reprices the row.
 * passListSelected folds the rows into the chosen lines and notes which bill lines to drop; apply
 * later carries out those removals. selectProduct wraps this in a sheet and resumes when
 * closeRequested has closed it, so the setters must have run before it.
 */
#include "selectproduct.h"

#include "component/ordercomponent.h"
#include "createorder/utils/rounding.h"
#include "createorder/utils/voucherutils.h"
#include "topping/typednumber.h"
#include "utils/checkoverstock.h"

#include "controller/basegetxcontroller.h"
#include "platform/record/recordio.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "utils/appconfig.h"
#include "utils/currencyutils.h"

#include <QJSEngine>
#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

namespace qorv {

namespace {

Q_LOGGING_CATEGORY(lcGift, "qorv.bill.gift")

/// A line's identity in gift handling: the product unit it was copied from, else its own.
qint64 identityOf(const OrderProductMB &line)
{
    // An idOld of 0 means the line is not a copy. A candidate with unit 55 and a gift copy with
    // unit 90 and idOld 55 both yield 55, so they count as the same product.
    return line.idOld != 0 ? line.idOld : line.productProductUnitId;
}

/// The tiers of `line` that belong to promotion `idVoucher`.
QList<Conditions> tiersOf(const OrderProductMB &line, qint64 idVoucher)
{
    QList<Conditions> tiers;
    // Tiers keep their order in listCondition, which matters because initData takes the first one
    // and giftLimit the first that covers the amount. A line without conditions gives an empty
    // list.
    for (const Conditions &c : line.listCondition.value_or(QList<Conditions>())) {
        if (c.idVoucher == idVoucher)
            tiers.append(c);
    }
    return tiers;
}

// A later line with the same identity replaces the earlier one but keeps its position, so the row
// order follows the first appearance.
void enter(QList<SelectProduct::Line> &into, const SelectProduct::Line &line)
{
    const qint64 identity = identityOf(*line);
    const auto same = std::find_if(
        into.begin(), into.end(), [identity](const SelectProduct::Line &l) { return identityOf(*l) == identity; });
    if (same == into.end())
        into.append(line);
    else
        *same = line;
}

// The tier goes on a fresh copy, so the line passed in keeps its own conditions and can be matched
// against another promotion.
SelectProduct::Line withTier(const SelectProduct::Line &line, const Conditions &tier)
{
    auto copy = std::make_shared<OrderProductMB>(rec::copyOf(*line));
    copy->conditions = tier;
    return copy;
}

} // namespace

SelectProduct::SelectProduct(const Services &services, QObject *parent)
    : QAbstractListModel(parent)
    , m_ui(*services.ui)
    , m_tr(*services.tr)
    , m_appConfig(*services.appConfig)
{
}

QUrl SelectProduct::sheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/voucher/PickProductPromotionPage.qml"));
}

void SelectProduct::setSettings(SellingSettings settings)
{
    // begin formats the quantity boxes with these scales, so settings given after it do not
    // rewrite boxes already made.
    m_settings = std::move(settings);
    Q_EMIT settingsChanged();
}

void SelectProduct::setAmount(double amountSum)
{
    m_amount = finiteMoney(amountSum);
}

void SelectProduct::setCandidates(QList<Line> candidates)
{
    // Null entries are dropped here because initData dereferences each candidate without checking
    // it.
    candidates.removeIf([](const Line &l) { return !l; });
    m_candidates = std::move(candidates);
}

void SelectProduct::setSelected(QList<Line> selected)
{
    selected.removeIf([](const Line &l) { return !l; });
    m_selected = std::move(selected);
    Q_EMIT listProductSelectedChanged();
}

void SelectProduct::setArgument(const VoucherArgument &argument)
{
    // Only the amount affects rows already offered, since rowLimit reads it on each call. The
    // candidates and chosen lines take effect at the next begin.
    setAmount(argument.amount);
    setCandidates(argument.listProductPromotion);
    setSelected(argument.listProductSelected);
}

int SelectProduct::apply(QList<Line> &listProductOrder)
{
    // The notes are emptied as they are taken, so a second call removes nothing and returns 0. The
    // result counts bill lines, not notes: two lines with idOld 55 count as 2 for a single note.
    const QList<qint64> drop = std::exchange(m_pendingBillRemovals, {});
    if (drop.isEmpty())
        return 0;
    return int(
        listProductOrder.removeIf([&drop](const Line &l) { return l && l->idOld != 0 && drop.contains(l->idOld); }));
}

QList<SelectProduct::Line> SelectProduct::listPromotionMulti(
    const QList<Line> &lines, const Voucher &voucher, double amount)
{
    QList<Line> result;
    for (const Line &p : lines) {
        if (!p)
            continue;
        const QList<Conditions> tiers = tiersOf(*p, voucher.id);
        // Tiers without groups are tried by product first, then tiers by group. Because enter
        // replaces, a holding group tier wins over a holding product tier, and within one pass the
        // later holding tier wins.
        for (const Conditions &c : tiers) {
            if (c.getProductGroupId.isEmpty() && c.getProductProductUnitId.contains(identityOf(*p)) && c.covers(amount))
                enter(result, withTier(p, c));
        }
        for (const Conditions &c : tiers) {
            if (p->groupId && c.getProductGroupId.contains(*p->groupId) && c.covers(amount))
                enter(result, withTier(p, c));
        }
    }
    return result;
}

QList<SelectProduct::Line> SelectProduct::initData(qint64 idVoucher) const
{
    QList<Line> offered;
    for (const Line &c : m_candidates) {
        // A chosen line that has an idOld is matched by that alone; otherwise the product unit
        // decides. Without a match the row starts unchosen with quantity 0.
        const auto found = std::find_if(m_selected.cbegin(), m_selected.cend(), [&c](const Line &e) {
            return e->idOld != 0 ? e->idOld == c->idOld : e->productProductUnitId == c->productProductUnitId;
        });
        const Line d = found == m_selected.cend() ? Line() : *found;
        // A candidate with quantity 0 is priced as one unit, so at a sale price of 20000 its
        // unchosen row shows 20000 rather than 0.
        const double amount = (c->quantity == 0 ? 1 : c->quantity) * c->salePrice;
        const QList<Conditions> tiers = tiersOf(*c, idVoucher);
        // The first tier is a provisional choice that does not look at the amount. In begin,
        // listPromotionMulti then replaces it with a tier that covers the amount, or leaves the
        // row out.
        const std::optional<Conditions> tier = tiers.isEmpty() ? std::nullopt : std::optional(tiers.first());

        auto copy = std::make_shared<OrderProductMB>(rec::copyOf(*c));
        copy->id = d && d->id ? d->id : c->id;
        copy->idAddPromotion = d ? d->idAddPromotion : c->idAddPromotion;
        copy->isSelected = d ? d->isSelected : false;
        copy->quantity = d ? d->quantity : 0;
        copy->amount = d ? d->amount : amount;
        copy->totalPreTax
            = d ? d->totalPreTax : totalDiscountAmountVoucher(m_settings.scales, tier.value_or(Conditions()), amount);
        copy->discountAmount = d ? d->discountAmount : c->discountAmount;
        copy->conditions = tier;
        copy->listCondition = c->listCondition;
        offered.append(copy);
    }
    return offered;
}

void SelectProduct::updateDiscountProd(const StoreScales &scales, OrderProductMB &line)
{
    const Conditions tier = line.conditions.value_or(Conditions());
    // Quantity 0 is priced as 1, so a deselected row still shows a unit price. A pre-tax amount
    // above the line amount becomes 0: with an amount of 20000, a result of 25000 is stored as 0.
    const double quantity = line.quantity == 0 ? 1 : line.quantity;
    line.amount = finiteMoney(quantity * line.salePrice);
    line.discountPercent = tier.discountPercent;
    line.discountAmount = totalDiscountVoucher(tier, line.amount);
    const double preTax = totalDiscountAmountVoucher(scales, tier, line.amount);
    line.totalPreTax = preTax > line.amount ? 0 : preTax;
}

double SelectProduct::giftLimit(const OrderProductMB &line, qint64 idVoucher, double amount)
{
    // The first tier covering the amount decides and later ones are not consulted. A fixed tier
    // with getQuantity 3 gives 3 whatever primaryQuantity is. A result of 0 makes selectProd
    // ignore the row.
    for (const Conditions &t : tiersOf(line, idVoucher)) {
        if (!t.covers(amount))
            continue;
        if (t.isFixedQuantity.value_or(false))
            return t.getQuantity;
        return getFixQuantity(t, t.primaryQuantity);
    }
    return 0;
}

QCoro::Task<std::optional<bool>> SelectProduct::selectProduct(Voucher voucher)
{
    begin(voucher);
    QPointer<SelectProduct> self = this;
    UiBus *ui = &m_ui;
    // closeWith fills this by reference. It lives in the coroutine frame, so it stays valid while
    // the sheet is open.
    QMetaObject::Connection closing;
    const auto closeWith = [self, ui, &closing](quint64 sheetId) {
        if (self) {
            closing = connect(self.data(), &SelectProduct::closeRequested, self.data(),
                [ui, sheetId](const QVariant &result) { ui->closeSheet(sheetId, result); });
        }
    };
    OrderSheetOptions options;
    options.isSecondDisplay = true;
    // The QML engine must not garbage-collect this object once the sheet has seen it, because its
    // lifetime is managed in C++.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    const QString title = QStringLiteral("order_selectPromotion");
    const QVariant closedWith
        = co_await OrderComponent::openbottomSheet(*ui, m_appConfig, sheetPage(), {}, title, options, this, closeWith);
    if (!self)
        co_return std::nullopt; // the voucher page went while the sheet was open
    // Each opening adds its own connection. If this one stayed, the next closeRequested would also
    // try to close the old sheet id.
    disconnect(closing);
    // Cancelling sends an invalid value and yields nothing. Saving with no row chosen sends the
    // number 0, which is valid, so the caller gets an answer from the chosen lines instead.
    if (!closedWith.isValid())
        co_return std::nullopt;
    co_return !m_selected.isEmpty();
}

void SelectProduct::begin(const Voucher &voucher)
{
    beginResetModel();
    m_voucher = voucher;
    // initData must come first: its copies carry over the chosen quantities and the listCondition
    // that listPromotionMulti then filters by. Rows and fields are rebuilt inside the same model
    // reset, so a view does not see one without the other.
    m_offered = listPromotionMulti(initData(voucher.id), voucher, m_amount);
    qDeleteAll(m_fields);
    m_fields.clear();
    for (const Line &line : std::as_const(m_offered)) {
        auto *field = new QORVInputTextModel(this);
        // The text is set before the signal is connected, so the starting quantity is not taken
        // for typing. The handler looks the row up by field when it fires.
        field->setText(quantityText(line->quantity));
        // The shared box reports neither a typed 0 nor a cleared text; its text does.
        connect(field, &QORVInputTextModel::textChanged, this, [this, field] {
            if (!m_writingField)
                quantityChanged(int(m_fields.indexOf(field)));
        });
        m_fields.append(field);
    }
    endResetModel();
    if (m_offered.isEmpty())
        qCWarning(lcGift) << "promotion" << voucher.id << "names none of the" << m_candidates.size()
                          << "gift candidates for the amount" << m_amount;
    Q_EMIT countChanged();
    Q_EMIT pickingChanged();
    Q_EMIT quantitiesChanged();
}

void SelectProduct::selectProd(int row)
{
    if (!validRow(row))
        return;
    const Line &line = m_offered[row];
    // Stock is checked before the choice and the limit, so a tracked product with none left shows
    // its message even when the limit is 0. A limit of 0 itself ends the tap silently.
    if (!m_settings.allowOverStock && line->inventoryTracking && line->inventoryCount <= 0) {
        CheckOverStock::showMessage(m_ui, *line, m_tr);
        return;
    }
    if (line->isSelected)
        return; // its quantity box edits it
    if (rowLimit(row) <= 0)
        return;
    if (quantityFunc(row, QStringLiteral("1")))
        setFieldText(row, quantityText(line->quantity));
}

bool SelectProduct::quantityFunc(int row, const QString &text)
{
    if (!validRow(row))
        return false;
    const std::optional<double> typed = readTypedQuantity(text);
    if (!typed)
        return false; // not a quantity (yet): the line keeps its own
    OrderProductMB &line = *m_offered[row];
    const double quantity = rounding(m_settings.scales, *typed, true);
    // The new quantity replaces the row's old one, so only the other products are added. With
    // limit 3 and 1 chosen elsewhere, 2 fits (2 + 1) and 3 does not (3 + 1). On a refusal the row
    // keeps its quantity and choice.
    const bool fits = quantity + othersQuantity(row) <= rowLimit(row);
    if (fits) {
        line.quantity = quantity;
        line.isSelected = quantity > 0;
    }
    updateDiscountProd(m_settings.scales, line);
    if (!fits)
        showMaxPromotion(line);
    refreshRows();
    return fits;
}

void SelectProduct::quantityChanged(int row)
{
    if (!validRow(row))
        return;
    const Line &line = m_offered[row];
    QORVInputTextModel *field = m_fields[row];
    const std::optional<double> typed = readTypedQuantity(field->text());
    if (!typed)
        return; // still being typed
    const double quantity = rounding(m_settings.scales, *typed, true);
    // Refused puts the stock count into the box and carries on, so quantityFunc below reads that
    // count instead of the typed number. With stock 4 and 6 typed, 4 is tried; if the gift limit
    // is 3, the box returns to the line's own quantity. Undecided restores the box and stops.
    switch (m_settings.checkStock(m_ui, m_tr, *line, quantity)) {
    case StockDecision::Accepted: break;
    case StockDecision::Refused: setFieldText(row, quantityText(line->inventoryCount)); break;
    case StockDecision::Undecided: setFieldText(row, quantityText(line->quantity)); return;
    }
    if (!quantityFunc(row, field->text()))
        setFieldText(row, quantityText(line->quantity));
}

void SelectProduct::passListSelected()
{
    // Unchosen rows are handled before chosen ones. Removal goes by product unit, so if two rows
    // share a unit and one is chosen, the chosen one is put back afterwards. Chosen lines of
    // products not offered here are left alone.
    QList<Line> chosen;
    for (const Line &p : std::as_const(m_offered)) {
        if (p->isSelected) {
            chosen.append(p);
            continue;
        }
        // A gift copy already on the bill leaves it only with the voucher page's result.
        if (p->idOld != 0 && !m_pendingBillRemovals.contains(p->idOld))
            m_pendingBillRemovals.append(p->idOld);
        m_selected.removeIf([&p](const Line &e) { return e->productProductUnitId == p->productProductUnitId; });
    }
    for (const Line &p : std::as_const(chosen)) {
        // Chosen again: the bill keeps it.
        m_pendingBillRemovals.removeAll(p->idOld);
        // A separate copy is stored, so later edits of the offered row do not reach the chosen
        // list. The tier is stamped with the promotion being picked, even when the row carried no
        // tier.
        auto line = std::make_shared<OrderProductMB>(*p);
        Conditions tier = line->conditions.value_or(Conditions());
        tier.idVoucher = m_voucher.id;
        line->conditions = tier;
        const auto same = std::find_if(m_selected.begin(), m_selected.end(),
            [&line](const Line &e) { return e->productProductUnitId == line->productProductUnitId; });
        if (same == m_selected.end())
            m_selected.append(line);
        else
            *same = line;
    }
    // The chosen list must be final before closeRequested, since selectProduct reads it when it
    // resumes.
    Q_EMIT listProductSelectedChanged();
    Q_EMIT closeRequested(int(chosen.size()));
}

void SelectProduct::cancel()
{
    // The invalid value is what tells selectProduct that nothing was saved. Edited rows are simply
    // discarded by the next begin.
    Q_EMIT closeRequested(QVariant());
}

QVariant SelectProduct::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || !validRow(row))
        return {};
    const OrderProductMB &line = *m_offered[row];
    switch (role) {
    case RecordRole: return rec::toVariantMap(line);
    // With limit 3, this row at 1 and others at 1, one more fits (1 + 1 + 1), and the maximum for
    // the row is 3 - 1 = 2. The maximum is held at 0 when the others already exceed this row's
    // limit.
    case CanPlusRole: return line.quantity + 1 + othersQuantity(row) <= rowLimit(row);
    case MaxQuantityRole: return std::max(0.0, rowLimit(row) - othersQuantity(row));
    case DiscountTagRole: {
        const Conditions tier = line.conditions.value_or(Conditions());
        return tier.discountPercent != 0 ? double(tier.discountPercent) : double(tier.discountValue);
    }
    case QuantityFieldRole: return QVariant::fromValue<QObject *>(m_fields[row]);
    default: return {};
    }
}

QHash<int, QByteArray> SelectProduct::roleNames() const
{
    return {{RecordRole, "record"}, {CanPlusRole, "canPlus"}, {MaxQuantityRole, "maxQuantity"},
        {DiscountTagRole, "discountTag"}, {QuantityFieldRole, "quantityField"}};
}

double SelectProduct::limit() const
{
    // The first row's limit stands for the whole sheet in the caption, while quantityFunc checks
    // each row against its own. An empty sheet shows 0.
    return m_offered.isEmpty() ? 0 : rowLimit(0);
}

double SelectProduct::chosenQuantity() const
{
    double sum = 0;
    for (const Line &l : m_offered) {
        if (l->isSelected)
            sum += l->quantity;
    }
    return sum;
}

QString SelectProduct::limitCaption() const
{
    return m_tr.t(QStringLiteral("order_giftQuantityChosen"),
        {{QStringLiteral("chosen"), quantityText(chosenQuantity())}, {QStringLiteral("limit"), quantityText(limit())}});
}

QORVInputTextModel *SelectProduct::quantityField(int row) const
{
    return validRow(row) ? m_fields[row] : nullptr;
}

double SelectProduct::othersQuantity(int row) const
{
    // Only chosen rows count: a row left unchosen holds no gift, whatever its quantity.
    double sum = 0;
    // Rows are excluded by product unit rather than by index, which leaves out the row itself and
    // any other row of the same unit. The row must be valid, as it is not checked here.
    const qint64 unit = m_offered[row]->productProductUnitId;
    for (const Line &l : m_offered) {
        if (l->isSelected && l->productProductUnitId != unit)
            sum += l->quantity;
    }
    return sum;
}

double SelectProduct::rowLimit(int row) const
{
    return giftLimit(*m_offered[row], m_voucher.id, m_amount);
}

QString SelectProduct::quantityText(double quantity) const
{
    return CurrencyUtils::formatCurrencyForeign(quantity, m_settings.scales.roundScaleQuantity);
}

void SelectProduct::showMaxPromotion(const OrderProductMB &line)
{
    const QString text
        = m_tr.t(QStringLiteral("order_messageMaxPromotion"), {{QStringLiteral("productName"), line.productName}});
    m_ui.showSnackBar(text, BaseGetxController::snackBarDuration(text, 2000), false);
}

void SelectProduct::refreshRows()
{
    // An empty model has no last row to name, so only the totals are announced then. Otherwise the
    // whole range is reported, since the plus and maximum roles depend on the other rows.
    if (!m_offered.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_offered.size()) - 1));
    Q_EMIT quantitiesChanged();
}

void SelectProduct::setFieldText(int row, const QString &text)
{
    // setText can emit textChanged before it returns, and the handler from begin checks this flag.
    // Without it, putting back a refused quantity would start quantityChanged again from within
    // itself.
    m_writingField = true;
    m_fields[row]->setText(text);
    m_writingField = false;
}

bool SelectProduct::validRow(int row) const
{
    if (row >= 0 && row < m_offered.size())
        return true;
    qCWarning(lcGift) << "no offered gift at row" << row << "of" << m_offered.size();
    return false;
}

} // namespace qorv
