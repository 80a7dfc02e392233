/*
 * Turns stored template rows into what a ticket prints for one order. PrintFillValues::fromBox
 * gathers the application box's values, and convertSettingDB uses them with the order to replace
 * the content or the label of a header or footer row, chosen by the row's code. convertProdDB
 * picks out the product-line columns, and convertProductUnit consults its result to decide on the
 * unit text. Stored rows are left unchanged, and a row whose code is not handled keeps its own
 * text.
 */
#include "convertsetting.h"

#include "configprintlog.h"

#include "platform/store/box.h"
#include "session/appbox/sessionkeys.h"
#include "session/model/lastcompany.h"
#include "utils/currencyutils.h"

#include <QUrl>

namespace qorv {

namespace {
const QString kBillDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QString money(double value)
{
    return CurrencyUtils::formatCurrency(value);
}

// A missing amount prints as a formatted zero, not as a blank.
QString money(const std::optional<double> &value)
{
    return CurrencyUtils::formatCurrency(value.value_or(0.0));
}

/// The bill time as the ticket writes it. A date the back-end wrote in another form prints as it
/// came rather than as nothing.
QString billTime(const OrderModelMB &order, const PrintFillValues &values)
{
    // For 5 March 2024 at 14:07 this prints "14:07 05/03/2024" with the hour and "05/03/2024"
    // without.
    const QString format = values.printHour ? QStringLiteral("HH:mm dd/MM/yyyy") : QStringLiteral("dd/MM/yyyy");
    // An absent date and an empty one differ: absent prints the current time, or values.now if
    // that is valid, while empty prints nothing.
    if (!order.billDate) {
        const QDateTime now = values.now.isValid() ? values.now : QDateTime::currentDateTime();
        return now.toString(format);
    }
    if (order.billDate->isEmpty())
        return QString();
    // The whole text must match the format: "2024-03-05 14:07:00" is read, but
    // "2024-03-05T14:07:00" is not and prints unchanged.
    const QDateTime date = QDateTime::fromString(*order.billDate, kBillDateFormat);
    if (!date.isValid()) {
        qCWarning(lcPrintTemplates) << "bill date not in the form" << kBillDateFormat << "printed as given";
        return *order.billDate;
    }
    return date.toString(format);
}
} // namespace

PrintFillValues PrintFillValues::fromBox(const Box *appBox)
{
    PrintFillValues values;
    // Without a box the defaults stand: no hour, and an empty portal link, for which getOrigInvUrl
    // gives no address.
    if (!appBox)
        return values;
    values.portalLink = appBox->get(QStringLiteral("portal_link")).toString();
    values.printHour = checkPrintHour(appBox);
    if (const auto company = appBox->getRecord<LastCompany>(SessionKeys::lastCompany))
        values.invoicePattern = company->invoicePattern.value_or(QString());
    return values;
}

bool checkPrintHour(const Box *appBox)
{
    return appBox && appBox->get(QStringLiteral("key_only_print_date"), false).toBool();
}

LastPrintConfig convertSettingDB(LastPrintConfig row, const OrderModelMB &order, const PrintFillValues &values)
{
    if (!row.lastPrintConfigDetail)
        return row;
    // Taking the row by value copied only the shared pointer, so it still points at the caller's
    // detail. Without this fresh copy, the writes below would change the stored template.
    row.lastPrintConfigDetail = std::make_shared<LastPrintConfigDetail>(*row.lastPrintConfigDetail);
    LastPrintConfigDetail &detail = *row.lastPrintConfigDetail;
    // This refers into the new detail, so it must be bound after the copy, and no branch below may
    // assign the code.
    const QString &code = detail.code;
    const std::optional<PaymentMB> &payment = order.payment;

    if (code == QLatin1String("TaxAuthorityCode") || code == QLatin1String("Fkey")) {
        detail.content = order.taxAuthorityCode;
    } else if (code == QLatin1String("CustomerName")) {
        detail.content = order.customerName;
    } else if (code == QLatin1String("Total")) {
        detail.content = money(order.totalPreTax);
    } else if (code == QLatin1String("DiscountInv")) {
        detail.content = QStringLiteral("- ") + money(order.discountAmount);
    } else if (code == QLatin1String("TotalAmount")) {
        detail.content = money(order.totalAmount);
    } else if (code == QLatin1String("CusAmount")) {
        // With an amount of 50000 and a cardAmount of 20000, a first print shows 70000 and a
        // reprint 50000.
        if (order.isReprint)
            detail.content = money(payment ? std::optional<double>(payment->amount) : std::nullopt);
        else
            detail.content = money(payment ? payment->amount + payment->cardAmount : 0.0);
    } else if (code == QLatin1String("Refund")) {
        detail.content = money(payment ? std::optional<double>(payment->refund) : std::nullopt);
    } else if (code == QLatin1String("PaymentMethod")) {
        const QString method = payment ? payment->paymentMethod.value_or(QString()).toUpper() : QString();
        // The label is joined to the method in capitals: "Payment" and "cash" give "Payment:
        // CASH". Without a payment, only "Payment: " remains.
        detail.content = row.name + QStringLiteral(": ") + method;
    } else if (code == QLatin1String("InvTime")) {
        detail.content = billTime(order, values);
        // The row's label is replaced by the order's code, so this one row carries both the bill
        // number and the time.
        row.name = order.code.value_or(QString());
    } else if (code == QLatin1String("TotalVatAmount")) {
        detail.content = money(order.vatAmount);
    } else if (code == QLatin1String("TotalProd")) {
        // Adds the discount back to the pre-tax total, for example 9170000 + 40000 = 9210000.
        detail.content = money(order.totalPreTax + order.discountAmount);
    } else if (code == QLatin1String("DiscountVat")) {
        detail.content = money(order.discountVatAmount);
    } else if (code == QLatin1String("Description")) {
        detail.content = QStringLiteral("\n") + order.description;
    } else if (code == QLatin1String("QrSearch")) {
        // Without a tax authority code the row keeps its stored content; with one, an unusable
        // portal link empties it.
        if (!order.taxAuthorityCode.isEmpty())
            detail.content = getOrigInvUrl(values.portalLink, order.taxAuthorityCode, values.invoicePattern);
    } else if (code == QLatin1String("Area")) {
        // Only the label changes, for example to "Khu vực 1 - Bàn 1". An empty areaUnitName blanks
        // it even when areaName is set.
        row.name
            = order.areaUnitName.isEmpty() ? QString() : order.areaName + QStringLiteral(" - ") + order.areaUnitName;
    }
    return row;
}

ConfigProd convertProdDB(const QList<LastPrintConfig> &bodyRows)
{
    ConfigProd prod;
    // Pairs each code with the member it fills; a new column needs a member in ConfigProd and an
    // entry here.
    const std::pair<const char *, std::optional<LastPrintConfigDetail> ConfigProd::*> columns[] = {
        {"ProductName", &ConfigProd::productName},
        {"ProductUnit", &ConfigProd::productUnit},
        {"ProductUnitPrice", &ConfigProd::productUnitPrice},
        {"ProductTotalPreTax", &ConfigProd::productTotalPreTax},
        {"ProductDiscount", &ConfigProd::productDiscount},
        {"ProductVat", &ConfigProd::productVat},
        {"ProductTotalAmount", &ConfigProd::productTotalAmount},
    };
    for (const LastPrintConfig &row : bodyRows) {
        // A column the store switched off is not printed, so it holds nothing.
        if (!row.lastPrintConfigDetail || row.lastPrintConfigDetail->isPrint != 1)
            continue;
        for (const auto &[code, field] : columns) {
            if (row.lastPrintConfigDetail->code == QLatin1String(code))
                prod.*field = *row.lastPrintConfigDetail;
        }
    }
    return prod;
}

QString getOrigInvUrl(const QString &portalLink, const QString &code, const QString &pattern)
{
    // The link goes to a customer's phone as a QR code: only a plain web address is printed.
    const QUrl portal(portalLink, QUrl::StrictMode);
    const QString scheme = portal.scheme().toLower();
    if (!portal.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || portal.host().isEmpty() || portal.hasQuery() || portal.hasFragment()) {
        qCWarning(lcPrintTemplates) << "the portal link is not an http(s) address: no look-up link printed";
        return QString();
    }
    // The token is the Base64 form of pattern, "__0|" and code: pattern "P1" and code "ABC" are
    // joined as "P1__0|ABC" before encoding.
    const QByteArray token = (pattern + QStringLiteral("__0|") + code).toUtf8().toBase64();
    // Base64 can contain "+", "/" and "=", which may be misread inside a query, so they are
    // percent-encoded; "=" becomes "%3D".
    return portalLink + QStringLiteral("/Invoice/ViewFromFkey?token=")
        + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(token)));
}

QString convertProductUnit(const ConfigProd &configProd, const std::optional<QString> &unit)
{
    // Trimming serves only the blank test; the unit prints as given, so "Cái" becomes " (Cái)".
    // The isPrint test also covers a ConfigProd that was not built by convertProdDB.
    if (!unit || unit->trimmed().isEmpty() || !configProd.productUnit || configProd.productUnit->isPrint != 1)
        return QString();
    return QStringLiteral(" (") + *unit + QStringLiteral(")");
}

} // namespace qorv
