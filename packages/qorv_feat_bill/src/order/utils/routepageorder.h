#pragma once

#include <QString>
#include <QUrl>

namespace qorv {

/// The order package's named routes and the pages its selling logic opens as sheets. The route
/// list itself is registered with the package (routepagebill).
struct RoutePageOrder
{
    /// The development entry (built only with the development routes).
    static inline const QString devRoute = QStringLiteral("/");
    /// Argument: an ArgumentModel, or none for a new sale.
    static inline const QString createOrderRoute = QStringLiteral("/createorder");
    static inline const QString orderViewRoute = QStringLiteral("/orderView");
    static inline const QString orderDetailRoute = QStringLiteral("/orderDetail");
    /// The table page (a later feature): returns an ArgumentModel.
    static inline const QString tableRoute = QStringLiteral("/table");
    /// The product screens the add-product tile opens.
    static inline const QString productManagementRoute = QStringLiteral("/product_management");
    static inline const QString productDetailRoute = QStringLiteral("/prod_detail");
};

/// The sheets the selling logic opens, each returning its result when it closes (nothing when
/// dismissed). One place to point at a page when it lands.
struct OrderSheets
{
    static QUrl page(const char *path)
    {
        return QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/") + QLatin1String(path));
    }

    /// The tax-reduction page: "model" {totalPreTax, discountVatAmount, discountVatRate,
    /// haveDiscountVat}; result: the same keys.
    static QUrl discountVat() { return page("discountvat/DiscountVatPage.qml"); }
    /// The group page: "groupId" (the chosen one, null for all); result: the group id chosen.
    static QUrl category() { return page("picker/CategoryPage.qml"); }
    /// The customer picker; result: the customer chosen (its JSON keys).
    static QUrl selectCustomer() { return page("picker/SelectCustomerPage.qml"); }
    /// The barcode page: "lines" (the cart); result: the lines scanned.
    static QUrl barcode() { return page("barcode/CreateOrderWithBarcodePage.qml"); }
    /// The payment sheet: "argument" (a PaymentArgument's keys, plus "isReturn" and "isRefund");
    /// result: the PaymentMB confirmed (its JSON keys).
    static QUrl payment() { return page("component/PayBottomSheet.qml"); }
    /// The kitchen-cancel sheet: "line" (the order line's keys) and "quantity" (proposed); result:
    /// the line's keys with its quantity and canceledQuantity set.
    static QUrl cancelKitchen() { return page("component/CancelKitchen.qml"); }
};

} // namespace qorv
