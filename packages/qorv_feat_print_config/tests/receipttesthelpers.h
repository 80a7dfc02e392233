#pragma once
// What the receipt tests and the print benchmark share: the shipped default template of a type as
// the template box holds it, a ticket's input made from rows and an order the way the preview
// makes it (printed rows only, header and footer rows filled, one entry per line after the
// header), and a paid café bill of any number of lines.

#include "feat/config_print/convertsetting.h"
#include "feat/config_print/lastprintconfig.h"
#include "feat/config_print/printconfigjson.h"
#include "feat/preview/receiptinput.h"

#include "platform/settings/appsettings.h"
#include "utils/currencyutils.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <memory>

namespace qorv::test {

/// The default rows of `type` in the order the template box lists them: header and footer rows,
/// then the product-line columns, each block by position.
inline QList<LastPrintConfig> defaultTemplate(int type)
{
    QList<LastPrintConfig> rows;
    const QList<PrintConfigJson> all = DefaultPrintTemplates::rows(AppSettings::instance());
    for (qsizetype i = 0; i < all.size(); ++i) {
        const PrintConfigJson &d = all.at(i);
        if (d.type != type)
            continue;
        auto detail = std::make_shared<LastPrintConfigDetail>();
        detail->code = d.code;
        detail->content = d.name;
        detail->fontSize = d.fontSize;
        detail->alignText = d.alignText;
        detail->position = d.position;
        detail->isBold = d.isBold ? 1 : 0;
        detail->isPrint = d.isPrint ? 1 : 0;
        detail->isHeader = d.isHeader ? 1 : 0;
        detail->isEditable = d.isEditable ? 1 : 0;
        detail->isBody = d.isBody ? 1 : 0;
        LastPrintConfig row;
        row.id = i;
        row.comId = 101;
        row.name = d.title;
        row.type = d.type;
        row.lastPrintConfigDetail = std::move(detail);
        rows << row;
    }
    std::stable_sort(rows.begin(), rows.end(), [](const LastPrintConfig &a, const LastPrintConfig &b) {
        const auto key = [](const LastPrintConfig &r) {
            return std::pair(
                r.lastPrintConfigDetail->isBody.value_or(0), r.lastPrintConfigDetail->position.value_or(0));
        };
        return key(a) < key(b);
    });
    return rows;
}

/// The ticket of `order` on `rows`, as the preview lays it out.
inline ReceiptInput receiptInputOf(
    const QList<LastPrintConfig> &rows, const OrderModelMB &order, int type, const PrintFillValues &values = {})
{
    ReceiptInput input;
    input.order = order;
    input.type = type;
    QList<LastPrintConfig> body;
    for (const LastPrintConfig &row : rows) {
        const auto &d = row.lastPrintConfigDetail;
        if (!d || d->isPrint != 1)
            continue;
        if (d->isBody == 1) {
            body << row;
            input.items << row;
            continue;
        }
        if (d->isHeader == 1)
            ++input.headerCount;
        input.items << convertSettingDB(row, order, values);
    }
    input.configProd = convertProdDB(body);
    for (qsizetype k = 0; k < order.products.size(); ++k)
        input.items.insert(input.headerCount, std::nullopt);
    return input;
}

/// A café line: `quantity` at `unitPrice`, 10 % VAT on its price.
inline std::shared_ptr<OrderProductMB> cafeLine(const QString &name, double unitPrice, double quantity)
{
    auto l = std::make_shared<OrderProductMB>();
    l->productName = name;
    l->unitPrice = unitPrice;
    l->quantity = quantity;
    l->unit = QStringLiteral("Ly");
    l->amount = unitPrice * quantity;
    l->totalPreTax = l->amount;
    l->totalAmountMax = l->amount;
    l->vatRate = 10;
    l->vatAmount = l->amount / 10;
    l->totalAmount = l->amount + l->vatAmount;
    return l;
}

/// A bill paid in cash: `lines` café lines, the second with two toppings (15,000) and a
/// discount of 5,000; the bill's amounts are the sums of its lines.
inline OrderModelMB paidCafeBill(int lines)
{
    OrderModelMB o;
    o.id = 9001;
    o.code = QStringLiteral("HD000123");
    o.billDate = QStringLiteral("2024-03-05 14:07:00");
    o.customerName = QStringLiteral("Nguyễn Thị Minh Khai");
    o.taxAuthorityCode = QStringLiteral("M1-24-ABCDE-00000123");
    o.status = 1;
    static const QStringList names{QStringLiteral("Cà phê sữa đá"), QStringLiteral("Trà đào cam sả"),
        QStringLiteral("Bạc xỉu"), QStringLiteral("Sinh tố bơ"), QStringLiteral("Nước ép dưa hấu")};
    double preTax = 0;
    double vat = 0;
    for (int i = 0; i < lines; ++i) {
        auto l = cafeLine(names.at(i % names.size()), 25000 + 5000 * (i % 3), 1 + i % 2);
        if (i == 1) {
            ProductToppingMB pearl;
            pearl.productName = QStringLiteral("Trân châu");
            pearl.quantity = 2;
            ProductToppingMB jelly;
            jelly.productName = QStringLiteral("Thạch");
            jelly.quantity = 1;
            l->toppings = {pearl, jelly};
            l->discountAmount = 5000;
            l->totalPreTax = l->amount - l->discountAmount;
            l->totalAmountMax = l->amount + 15000;
            l->vatAmount = l->totalPreTax / 10;
        }
        preTax += l->totalAmountMax - l->discountAmount;
        vat += l->vatAmount + CurrencyUtils::updateTaxValue(l->totalAmountMax - l->totalPreTax - l->discountAmount, 10);
        l->totalAmount = l->totalAmountMax - l->discountAmount + l->vatAmount;
        o.products << l;
    }
    o.totalPreTax = preTax;
    o.vatAmount = vat;
    o.totalAmount = preTax + vat;
    PaymentMB pay;
    pay.amount = std::ceil(o.totalAmount / 100000) * 100000; // in notes of 100,000
    pay.refund = pay.amount - o.totalAmount;
    pay.paymentMethod = QStringLiteral("Tiền mặt");
    o.payment = pay;
    return o;
}

} // namespace qorv::test
