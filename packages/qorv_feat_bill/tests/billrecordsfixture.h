/*
 * Builds one bill in memory and spells out by hand the JSON expected for it, so the two sides can
 * be compared byte for byte. coffeeLine() supplies the single product of fullBill(), and
 * coffeeLineText() is spliced into fullBillText() between the head and the vouchers. The functions
 * share no state and return fresh values, but their literals are tied: a changed field needs the
 * same change in its text. The amounts are plain constants, so related ones must be kept in step
 * by hand.
 */
#pragma once
// A café bill with every key of the bill records set, as the bill endpoints carry it, and the
// exact text its writer gives (keys in the records' order).

#include "models/ordermodelbe.h"

#include <QDateTime>

#include "testjson.h"

namespace qorv::billtest {

/// The iced coffee line: 2 × 29 000, one topping, one gift line, kitchen counters set.
inline ProductBE coffeeLine()
{
    ProductBE p;
    p.id = 501;
    p.productProductUnitId = 1201;
    p.productId = 12;
    p.productName = QStringLiteral("Cà phê sữa đá");
    p.productCode = QStringLiteral("CF01");
    p.quantity = 2;
    p.unitId = 3;
    p.unit = QStringLiteral("ly");
    p.unitPrice = 29000;
    p.amount = 58000;
    // 58 000 plus 2 × 5 000: the topping's amount counted for each of the two cups, which `amount`
    // leaves out.
    p.displayAmount = 68000;
    p.discountAmount = 5000;
    p.discountVatRate = 20;
    // The tax reduction is held as a negative number: 20 % of the 4 240 tax is 848, hence -848.
    p.totalDiscount = -848;
    p.displayTotalDiscount = -848;
    // 58 000 − 5 000 of discount; 8 % of this is the 4 240 of vatAmount.
    p.totalPreTax = 53000;
    p.vatRate = 8;
    p.vatAmount = 4240;
    // 53 000 + 4 240 − 848 = 56 392; the topping's 5 000 is not in it.
    p.totalAmount = 56392;
    p.feature = ProductBE::Goods;
    p.position = 1;
    p.imageUrl = QStringLiteral("https://img.example/cf01.png");
    p.isTopping = false;
    // An empty optional keeps its key in the text, with null as the value.
    p.parentProductId = std::nullopt;
    p.haveTopping = true;
    p.inventoryTracking = true;
    // A fraction, like deliveredQuantity below: a writer that cut counts to whole numbers would
    // not match the text.
    p.inventoryCount = 40.5;
    // Fields not set here still appear in the text with their defaults: null for the ids, zero for
    // the numbers, an empty string for imageUrl.
    ProductToppingMB t;
    t.productProductUnitId = 2001;
    t.productName = QStringLiteral("Trân châu đen");
    t.quantity = 1;
    t.unitPrice = 5000;
    t.amount = 5000;
    t.isTopping = true;
    // Refers to the parent line's productProductUnitId (1201), not to its productId (12).
    t.parentProductId = 1201;
    p.toppings = {t};
    p.groupIds = {7, 9};
    p.notifiedQuantity = 2;
    p.processingQuantity = 1;
    p.processedQuantity = 1;
    p.canceledQuantity = 0;
    p.deliveredQuantity = 0.5;
    p.processingArea = std::make_shared<ProcessingAreaModel>(ProcessingAreaModel{3, QStringLiteral("Quầy pha chế")});
    // No price is set, so the text has null for unitPrice but 0.0 for amount.
    VoucherProductMB gift;
    gift.productProductUnitId = 1301;
    gift.productName = QStringLiteral("Bánh quy");
    gift.quantity = 1;
    gift.feature = ProductBE::PromotionLine;
    gift.isPromotion = true;
    // The same 88 is the line's voucherId, the id of the voucher in fullBill() and the id listed
    // by its return; change them together.
    gift.voucherId = 88;
    p.voucherProducts = QList<VoucherProductMB>{gift};
    p.isDefault = false;
    p.voucherId = 88;
    return p;
}

/// A completed café bill at table 4, paid by transfer, with one return.
inline OrderModelBE fullBill()
{
    OrderModelBE b;
    b.id = 9001;
    b.code = QStringLiteral("HD000123");
    b.code2 = QStringLiteral("DH17");
    b.comId = 101;
    b.status = 1;
    b.customerId = 55;
    b.customerName = QStringLiteral("Nguyễn Văn An");
    b.buyerName = QStringLiteral("Anh An");
    b.creatorId = 7;
    b.creatorName = QStringLiteral("Trần Thu Hà");
    // Given in UTC, so the instant does not depend on the machine's time zone; the text shows it
    // with milliseconds and a closing Z.
    b.createTime = QDateTime(QDate(2024, 5, 7), QTime(9, 30), Qt::UTC);
    b.deliveryType = 1;
    b.quantity = 2;
    b.amount = 58000;
    b.discountAmount = 3000;
    // 58 000 − 5 000 off the line − 3 000 off the bill; 8 % of this is the 4 000 of vatAmount.
    b.totalPreTax = 50000;
    b.vatRate = -3;
    b.vatAmount = 4000;
    // Half a unit above 50 000 + 4 000, so the text has to carry a fraction; the payment's amount
    // repeats it.
    b.totalAmount = 54000.5;
    b.areaUnitId = 4;
    b.areaName = QStringLiteral("Tầng 1");
    b.areaUnitName = QStringLiteral("Bàn 4");
    b.taxAuthorityCode = QStringLiteral("M1-24-ABCDE-00000000123");
    b.reservationId = 12;
    b.typeInv = 2;
    b.productDiscountAmount = 5000;
    b.description = QStringLiteral("Ít đá");
    // A plain string, so it stands in the text unchanged, with a space and no zone, unlike
    // createTime.
    b.billDate = QStringLiteral("2024-05-07 09:30:00");
    b.statusInvoice = 1;
    b.haveDiscountVat = true;
    b.discountVatRate = 20;
    b.discountVatAmount = 848;
    PaymentBE pay;
    pay.creator = 7;
    pay.createTime = QDateTime(QDate(2024, 5, 7), QTime(9, 31), Qt::UTC);
    pay.id = 31;
    pay.billId = 9001;
    pay.paymentMethod = QStringLiteral("Chuyển khoản");
    pay.amount = 54000.5;
    pay.methodIndex = 1; // memory only
    pay.isDebt = true;   // memory only
    b.payment = pay;
    b.products = {coffeeLine()};
    Voucher v;
    v.id = 88;
    v.code = QStringLiteral("KM88");
    v.type = Voucher::SimpleVoucher;
    v.voucherValue = 3000;
    b.vouchers = {v};
    CustomerCard card;
    card.pointBalance = 120;
    card.moneyBalance = 50000;
    CardInformation info;
    info.cardId = 4;
    info.cardName = QStringLiteral("Thẻ vàng");
    card.cardInformation = info;
    b.customerCard = card;
    ProductReturn r;
    r.productId = 12;
    r.productProductUnitId = 1201;
    r.productCode = QStringLiteral("CF01");
    r.quantity = 1;
    r.unitPrice = 29000;
    r.amount = 29000;
    // Half of the line's 56 392, for one of its two cups.
    r.totalAmount = 28196;
    r.voucherIds = {88};
    b.productReturns = {r};
    b.voucherIdReturns = {88}; // read only
    b.isReprint = true;        // no key
    // Set although the expected text has no such key, so a writer that let it out would break the
    // match.
    b.errorMessage = QStringLiteral("mất mạng");
    return b;
}

// Key order and number form both count here: doubles keep a decimal part (2.0) while integers have
// none (501). The single quotes become JSON's double quotes through J.
inline QByteArray coffeeLineText()
{
    return J("{'id':501,'productProductUnitId':1201,'productId':12,'productName':'Cà phê sữa đá',"
             "'productCode':'CF01','quantity':2.0,'unitId':3,'unit':'ly','unitPrice':29000.0,'amount':58000.0,"
             "'displayAmount':68000.0,'discountAmount':5000.0,'discountVatRate':20,'totalDiscount':-848.0,"
             "'displayTotalDiscount':-848.0,'totalPreTax':53000.0,'vatRate':8,'vatAmount':4240.0,"
             "'totalAmount':56392.0,'feature':1,'position':1,'imageUrl':'https://img.example/cf01.png',"
             "'isTopping':false,'parentProductId':null,'haveTopping':true,'inventoryTracking':true,"
             "'inventoryCount':40.5,'toppings':[{'id':null,'productProductUnitId':2001,'productId':null,"
             "'productName':'Trân châu đen','productCode':'','quantity':1.0,'displayQuantity':0.0,'unitId':null,"
             "'unit':null,'unitPrice':5000.0,'amount':5000.0,'discountAmount':0.0,'totalPreTax':0.0,'vatRate':0,"
             "'discountVatRate':0,'totalDiscount':0.0,'vatAmount':0.0,'totalAmount':0.0,'feature':0,'position':0,"
             "'imageUrl':'','isTopping':true,'parentProductId':1201,'inventoryTracking':false,"
             "'inventoryCount':0.0}],'groupIds':[7,9],'notifiedQuantity':2.0,'processingQuantity':1.0,"
             "'processedQuantity':1.0,'canceledQuantity':0.0,'deliveredQuantity':0.5,"
             "'processingArea':{'id':3,'name':'Quầy pha chế'},'voucherProducts':[{'id':null,"
             "'productProductUnitId':1301,'productId':null,'productName':'Bánh quy','productCode':'',"
             "'quantity':1.0,'displayQuantity':0.0,'unitId':null,'unit':null,'unitPrice':null,'amount':0.0,"
             "'discountAmount':0.0,'totalPreTax':0.0,'vatRate':0,'discountVatRate':0,'totalDiscount':0.0,"
             "'vatAmount':0.0,'totalAmount':0.0,'feature':2,'position':0,'imageUrl':'','isTopping':false,"
             "'isPromotion':true,'parentProductId':null,'inventoryTracking':false,'inventoryCount':0.0,"
             "'voucherId':88,'processingArea':null}],'isDefault':false,'voucherId':88}");
}

/// The keys of fullBill() before "products", in the writer's order; `idKey` is "id" or "billId".
inline QByteArray fullBillHead(const char *idKey = "id")
{
    // The key's opening quote is written directly and its closing one is the first character given
    // to J, so `idKey` is passed bare. The result ends with a comma, so another key must follow.
    return QByteArray("{\"") + idKey
        + J("':9001,'code':'HD000123','code2':'DH17','comId':101,'status':1,'customerId':55,"
            "'customerName':'Nguyễn Văn An','buyerName':'Anh An','creatorId':7,'creatorName':'Trần Thu Hà',"
            "'createTime':'2024-05-07T09:30:00.000Z','deliveryType':1,'quantity':2.0,'amount':58000.0,"
            "'discountAmount':3000.0,'totalPreTax':50000.0,'vatRate':-3,'vatAmount':4000.0,"
            "'totalAmount':54000.5,'areaUnitId':4,'areaName':'Tầng 1','areaUnitName':'Bàn 4',"
            "'taxAuthorityCode':'M1-24-ABCDE-00000000123','reservationId':12,'typeInv':2,"
            "'productDiscountAmount':5000.0,'description':'Ít đá','billDate':'2024-05-07 09:30:00',"
            "'statusInvoice':1,'haveDiscountVat':true,'discountVatRate':20,'discountVatAmount':848.0,"
            "'payment':{'creator':7,'createTime':'2024-05-07T09:31:00.000Z','updater':0,'updateTime':null,"
            "'id':31,'billId':9001,'paymentMethod':'Chuyển khoản','amount':54000.5,'cardAmount':0.0,"
            "'refund':0.0,'debtType':0,'debt':0.0},");
}

// Has no comma at either end; the caller adds the separators. The 300 is the number behind
// Voucher::SimpleVoucher, and the unset lists appear as [] while differentExtConditions appears as
// null.
inline QByteArray fullBillVouchersText()
{
    return J("'vouchers':[{'id':88,'code':'KM88','name':'','startTime':'','endTime':'','applyType':'','status':0,"
             "'type':300,'voucherValue':3000.0,'conditions':[],'historyUsage':[],'extTimeConditions':[],"
             "'differentExtConditions':null}]");
}

inline QByteArray fullBillText()
{
    // The bracket opened after 'products' is closed by the "]," behind the line's text, and the
    // comma before 'customerCard' is added here because the vouchers end without one.
    return fullBillHead() + J("'products':[") + coffeeLineText() + "]," + fullBillVouchersText()
        + J(",'customerCard':{'pointBalance':120,'moneyBalance':50000.0,'cardInformation':{'cardId':4,"
            "'cardCode':0,'cardName':'Thẻ vàng','point':0,'amount':0.0,'rank':0,'accumValue':0,"
            "'redeemValue':0}},'productReturns':[{'productId':12,'productProductUnitId':1201,'productCode':'CF01',"
            "'productName':null,'quantity':1.0,'unitId':null,'unit':null,'unitPrice':29000.0,'amount':29000.0,"
            "'totalAmount':28196.0,'voucherIds':[88],'parentProductId':null}]}");
}

} // namespace qorv::billtest
