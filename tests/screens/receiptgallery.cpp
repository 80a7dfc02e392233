/*
 * Builds printed tickets from orders made in code, so a gallery page can show them without a saved
 * sale. Each method fills an OrderModelMB, combines it with template rows through receiptInputOf
 * and hands the result to a new ReceiptModel. The café bill takes the default template as it is,
 * while the two kitchen-side tickets go through tableTicket, which cuts that template down to a
 * few rows. Every call creates another model, parented to the gallery.
 */
#include "receiptgallery.h"

#include "feat/preview/receiptmodel.h"

#include "receipttesthelpers.h"

using namespace qorv;
using namespace qorv::test;

QObject *ReceiptGallery::cafeBill()
{
    OrderModelMB bill = paidCafeBill(4);
    bill.discountAmount = 10000;
    // The discount comes off both totals before the refund is worked out, because the change is
    // the amount paid less the final total. In the other order the change would be 10,000 too
    // small.
    bill.totalPreTax -= bill.discountAmount;
    bill.totalAmount -= bill.discountAmount;
    bill.payment->refund = bill.payment->amount - bill.totalAmount;
    PrintFillValues values;
    values.portalLink = QStringLiteral("https://tracuu.example.vn");
    values.invoicePattern = QStringLiteral("1C24TAA");
    auto *model = new ReceiptModel(this);
    model->setInput(receiptInputOf(defaultTemplate(1), bill, 1, values));
    return model;
}

QObject *ReceiptGallery::kitchenTicket()
{
    auto pho = cafeLine(QStringLiteral("Phở bò tái chín"), 55000, 2);
    pho->unit = QStringLiteral("Tô");
    ProductToppingMB egg;
    egg.productName = QStringLiteral("Trứng chần");
    egg.quantity = 2;
    pho->toppings = {egg};
    auto rolls = cafeLine(QStringLiteral("Chả giò"), 40000, 1);
    rolls->unit = QStringLiteral("Đĩa");
    auto tea = cafeLine(QStringLiteral("Trà đá"), 5000, 3);
    tea->unit = QStringLiteral("Cốc");
    return tableTicket(2, QStringLiteral("PHIẾU CHẾ BIẾN"), {pho, rolls, tea});
}

QObject *ReceiptGallery::cancelTicket()
{
    auto rolls = cafeLine(QStringLiteral("Chả giò"), 40000, 1);
    rolls->unit = QStringLiteral("Đĩa");
    return tableTicket(3, QStringLiteral("PHIẾU HUỶ MÓN"), {rolls});
}

QObject *ReceiptGallery::tableTicket(int type, const QString &title, QList<std::shared_ptr<OrderProductMB>> products)
{
    // A kitchen template prints only these rows.
    static const QStringList kitchenCodes{QStringLiteral("Title"), QStringLiteral("InvTime"),
        QStringLiteral("CustomerName"), QStringLiteral("ProductName"), QStringLiteral("ProductUnit")};
    QList<LastPrintConfig> rows;
    for (LastPrintConfig row : defaultTemplate(1)) {
        // Copying a row copies only the pointer to its detail, so the detail is cloned before its
        // title and print flag change. Otherwise the edits would reach the row it was copied from.
        auto detail = std::make_shared<LastPrintConfigDetail>(*row.lastPrintConfigDetail);
        if (!kitchenCodes.contains(detail->code))
            continue;
        if (detail->code == QLatin1String("Title"))
            detail->content = title;
        detail->isPrint = 1;
        row.type = type;
        row.lastPrintConfigDetail = detail;
        rows << row;
    }
    // Cloned from the first kept row, the area row inherits its type and print flag. At least two
    // rows must have been kept: first() needs one and insert(2) needs two.
    LastPrintConfig area = rows.first();
    area.name = QString();
    area.lastPrintConfigDetail = std::make_shared<LastPrintConfigDetail>(*area.lastPrintConfigDetail);
    area.lastPrintConfigDetail->code = QStringLiteral("Area");
    area.lastPrintConfigDetail->content = QString();
    area.lastPrintConfigDetail->isEditable = 0;
    area.lastPrintConfigDetail->isBold = 1;
    area.lastPrintConfigDetail->fontSize = 18;
    area.lastPrintConfigDetail->position = 5;
    rows.insert(2, area);

    OrderModelMB ticket;
    ticket.code = QStringLiteral("HD000124");
    ticket.billDate = QStringLiteral("2024-03-05 18:42:00");
    ticket.areaName = QStringLiteral("Tầng 1");
    ticket.areaUnitName = QStringLiteral("Bàn 5");
    ticket.products = std::move(products);
    auto *model = new ReceiptModel(this);
    model->setInput(receiptInputOf(rows, ticket, type));
    return model;
}
