/*
 * Works out which buttons, menu rows, money rows and line texts the bill detail shows, and packs
 * them into maps and lists for QML. The functions keep no state: they read the bill passed in, so
 * the controller simply calls them again when a property is read. Button and menu texts leave here
 * as translation keys, while the money labels are already translated and the amounts formatted.
 * The menu asks the action bar first, so one decision settles whether there is a menu at all.
 */
#include "orderdetailactions.h"

#include "ordertexts.h"

#include "appcollection/appcollection.h"
#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

#include <cmath>

namespace qorv {

namespace {

// Bill statuses as `OrderModelBE::status` holds them. Completed (1) has no constant because the
// rules below reach it by ruling out the others.
constexpr int kProcessing = 0;
constexpr int kCancelled = 2;
constexpr int kReturned = 3;
constexpr int kReturn = 4;

QString money(double value)
{
    return OrderTexts::money(value);
}

// Puts the sign in front of the value as given, so a caller with a negative amount passes its
// size, as the VAT row does.
QString minus(double value)
{
    return QStringLiteral("- ") + money(value);
}

bool isTaxDeductionRate(int rate)
{
    for (const AppCollection::Entry &e : AppCollection::listTaxDeduction()) {
        if (e.key == rate)
            return true;
    }
    return false;
}

int actionValue(DetailAction action)
{
    return static_cast<int>(action);
}

QVariantMap toVariantMap(const DetailButton &button)
{
    return {{QStringLiteral("text"), button.text}, {QStringLiteral("action"), actionValue(button.action)}};
}

} // namespace

// The offline test comes before the status, so an offline bill gets the reprint bar whatever its
// status. Status 1, for example, falls through to the last line: the new-bill button with the
// menu.
DetailActionBar detailActionBar(const OrderModelBE &bill, bool isOfflineBill)
{
    const DetailButton addNew{QStringLiteral("bills_addNewBill"), DetailAction::AddNewBill};
    if (isOfflineBill)
        return {DetailButton{QStringLiteral("bills_rePrint"), DetailAction::RePrint}, addNew, false};
    if (bill.status == kProcessing)
        return {std::nullopt, DetailButton{QStringLiteral("bills_complete"), DetailAction::HandlingOrder}, true};
    return {std::nullopt, addNew, bill.status != kCancelled};
}

QList<DetailMenuItem> detailMenuItems(const OrderModelBE &bill, bool isOfflineBill)
{
    // Offline and cancelled bills end here with no rows, because their bar hides the menu button.
    if (!detailActionBar(bill, isOfflineBill).showsMenu)
        return {};
    const int status = bill.status;
    QList<DetailMenuItem> items;
    if (status == kProcessing) {
        items.append({QStringLiteral("bills_editBill"), QStringLiteral("edit"), DetailAction::EditOrder, false});
        items.append({QStringLiteral("bills_addNewBill"), QStringLiteral("add"), DetailAction::AddNewBill, false});
    }
    // A bill without a payment record counts as unpaid. A completed bill with debt 0 gets no pay
    // row; with debt 50000 it gets one, and the action then pays off that debt.
    if (!bill.payment || bill.payment->debt != 0)
        items.append({QStringLiteral("bills_pay"), QStringLiteral("payment"), DetailAction::HandlingOrder, false});
    if (status != kCancelled)
        items.append({QStringLiteral("bills_rePrint"), QStringLiteral("print"), DetailAction::RePrint, false});
    // Returned and return bills keep the reprint row above but cannot be cancelled, which leaves
    // processing and completed bills here.
    if (status != kCancelled && status != kReturned && status != kReturn)
        items.append({QStringLiteral("bills_cancelBill"), QStringLiteral("cancel"), DetailAction::CancelOrder, true});
    return items;
}

QString detailVatLabel(const OrderModelBE &bill)
{
    QString label = tr_(QStringLiteral("bills_vatBillLabel"));
    if (bill.typeInv == 1)
        label += QStringLiteral(" (") + OrderTexts::vatShortTitle(bill.vatRate) + QLatin1Char(')');
    return label;
}

QString detailDiscountVatLabel(const OrderModelBE &bill)
{
    QString label = tr_(QStringLiteral("order_discountVatDetail"));
    // The rate appears when three things hold: it is not 0, it is a key of the tax deduction list,
    // and the bill is flagged as having the reduction. Otherwise the label stands without
    // brackets.
    const int rate = bill.discountVatRate.value_or(0);
    if (rate != 0 && isTaxDeductionRate(rate) && bill.haveDiscountVat.value_or(false))
        label += QStringLiteral(" (") + CurrencyUtils::formatCurrencyForeign(rate) + QStringLiteral("%)");
    return label;
}

QList<DetailMoneyRow> detailMoneyRows(const OrderModelBE &bill, int shownLineCount)
{
    // A missing payment becomes a default one, so the paid, debt and refund rows are still built
    // for it.
    const PaymentBE payment = bill.payment.value_or(PaymentBE());
    const bool isReturn = bill.status == kReturn;
    QList<DetailMoneyRow> rows;
    rows.append({QStringLiteral("totalBill"),
        tr_(QStringLiteral("bills_totalBill")) + QStringLiteral(" (") + QString::number(shownLineCount)
            + QLatin1Char(')'),
        money(bill.amount), false});
    // The pre-tax total is listed together with the discount; without a discount neither row
    // appears.
    if (bill.discountAmount != 0) {
        rows.append(
            {QStringLiteral("discount"), tr_(QStringLiteral("bills_discount")), minus(bill.discountAmount), false});
        rows.append(
            {QStringLiteral("totalPay"), tr_(QStringLiteral("bills_totalPay")), money(bill.totalPreTax), false});
    }
    if (bill.vatAmount != 0) {
        // A negative VAT (a return's) shows its size after "- ".
        const double size = std::abs(bill.vatAmount);
        rows.append(
            {QStringLiteral("vat"), detailVatLabel(bill), bill.vatAmount < 0 ? minus(size) : money(size), false});
    }
    if (bill.discountVatAmount && *bill.discountVatAmount != 0) {
        rows.append(
            {QStringLiteral("discountVat"), detailDiscountVatLabel(bill), minus(*bill.discountVatAmount), false});
    }
    if (!isReturn)
        rows.append(
            {QStringLiteral("customerPays"), tr_(QStringLiteral("bills_cusPayLabel")), money(bill.totalAmount), true});
    // A return bill has one closing row, "totalReturn" in bold. Other bills have four: what the
    // customer owes in bold, then paid, debt and refund.
    rows.append({isReturn ? QStringLiteral("totalReturn") : QStringLiteral("customerPaid"),
        tr_(isReturn ? QStringLiteral("bills_totalReturn") : QStringLiteral("bills_recCusLabel")),
        money(payment.amount), isReturn});
    if (!isReturn) {
        rows.append({QStringLiteral("debt"), tr_(QStringLiteral("bills_customerDebit")), money(payment.debt), false});
        rows.append(
            {QStringLiteral("refund"), tr_(QStringLiteral("bills_exchangeMoneyLabel")), money(payment.refund), false});
    }
    return rows;
}

DetailLineTexts detailLineTexts(const ProductBE &line, int typeInv)
{
    DetailLineTexts texts;
    texts.priceText = CurrencyUtils::formatCurrencyForeign(line.unitPrice) + QStringLiteral(" x ")
        + CurrencyUtils::formatCurrencyForeign(line.quantity);
    // The unit is trimmed first, so one made of spaces adds no empty brackets.
    const QString unit = line.unit.value_or(QString()).trimmed();
    if (!unit.isEmpty())
        texts.priceText += QStringLiteral(" (") + unit + QLatin1Char(')');
    texts.amountText = money(line.amount);
    if (line.discountAmount != 0)
        texts.discountText = minus(line.discountAmount);
    // The total row needs invoice type 2, a total that differs from the pre-tax one, and a display
    // amount other than 0. With 100000 before tax and 108000 after, the row shows 108000; with
    // equal totals it stays empty.
    if (typeInv == 2 && line.totalPreTax != line.totalAmount && line.displayAmount != 0)
        texts.totalText = money(line.totalAmount);
    return texts;
}

QVariantMap toVariantMap(const DetailActionBar &bar)
{
    // `outlined` is tested before it is dereferenced; when absent, the key stays in the map with
    // an empty QVariant.
    return {{QStringLiteral("outlined"), bar.outlined ? QVariant(toVariantMap(*bar.outlined)) : QVariant()},
        {QStringLiteral("main"), toVariantMap(bar.main)}, {QStringLiteral("showsMenu"), bar.showsMenu}};
}

QVariantList toVariantList(const QList<DetailMenuItem> &items)
{
    QVariantList out;
    out.reserve(items.size());
    for (const DetailMenuItem &i : items) {
        out.append(QVariantMap{{QStringLiteral("text"), i.text}, {QStringLiteral("icon"), i.icon},
            {QStringLiteral("action"), actionValue(i.action)}, {QStringLiteral("danger"), i.danger}});
    }
    return out;
}

QVariantList toVariantList(const QList<DetailMoneyRow> &rows)
{
    QVariantList out;
    out.reserve(rows.size());
    for (const DetailMoneyRow &r : rows) {
        out.append(QVariantMap{{QStringLiteral("id"), r.id}, {QStringLiteral("label"), r.label},
            {QStringLiteral("value"), r.value}, {QStringLiteral("bold"), r.bold}});
    }
    return out;
}

QVariantMap toVariantMap(const DetailLineTexts &texts)
{
    return {{QStringLiteral("priceText"), texts.priceText}, {QStringLiteral("amountText"), texts.amountText},
        {QStringLiteral("discountText"), texts.discountText}, {QStringLiteral("totalText"), texts.totalText}};
}

} // namespace qorv
