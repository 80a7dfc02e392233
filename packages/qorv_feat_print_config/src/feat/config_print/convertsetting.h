#pragma once

#include "lastprintconfig.h"

#include "models/ordermodelmb.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace qorv {

class Box;

/// The product-line columns of one template: each holds the detail of its printed row, or
/// nothing when the template prints no such column.
struct ConfigProd
{
    std::optional<LastPrintConfigDetail> productName;
    std::optional<LastPrintConfigDetail> productUnit;
    std::optional<LastPrintConfigDetail> productUnitPrice;
    std::optional<LastPrintConfigDetail> productTotalPreTax;
    std::optional<LastPrintConfigDetail> productDiscount;
    std::optional<LastPrintConfigDetail> productVat;
    std::optional<LastPrintConfigDetail> productTotalAmount;

    friend bool operator==(const ConfigProd &, const ConfigProd &) = default;
};

/// What filling a template reads besides the order: the application box's values, read once per
/// print, and the time an order without a bill date prints.
struct PrintFillValues
{
    QString portalLink;     ///< "portal_link"
    bool printHour = false; ///< "key_only_print_date"
    QString invoicePattern; ///< of the stored company ("key_last_company")
    QDateTime now;          ///< invalid: the current local time

    [[nodiscard]] static PrintFillValues fromBox(const Box *appBox);
};

/// Whether the bill time prints with its hour: "key_only_print_date", false when absent.
[[nodiscard]] bool checkPrintHour(const Box *appBox);

/// The header or footer row filled with the order's values. The row is the caller's copy; its
/// detail is copied too, so the stored row stays as it was.
[[nodiscard]] LastPrintConfig convertSettingDB(
    LastPrintConfig row, const OrderModelMB &order, const PrintFillValues &values);

/// The product-line columns among `bodyRows`; a later row of a code replaces an earlier one, and a
/// row that is not printed gives no column.
[[nodiscard]] ConfigProd convertProdDB(const QList<LastPrintConfig> &bodyRows);

/// The address of the e-invoice look-up the QR code carries; an empty text (no link) unless the
/// portal is an http(s) address without query or fragment.
[[nodiscard]] QString getOrigInvUrl(const QString &portalLink, const QString &code, const QString &pattern);

/// " (unit)" when the unit is not blank and the template prints the unit column; otherwise "".
[[nodiscard]] QString convertProductUnit(const ConfigProd &configProd, const std::optional<QString> &unit);

} // namespace qorv
