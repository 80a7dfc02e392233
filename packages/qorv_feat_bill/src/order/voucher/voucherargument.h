#pragma once

#include "models/orderproductmb.h"
#include "models/voucher.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>
#include <optional>

namespace qorv {

/// What the selling logic hands the voucher page, and what the page closes with. Bill mode
/// (`isType200` false) picks the bill's promotions; line mode picks a buy-X-get-Y promotion for
/// one cart line, whose facts are in the last four fields.
struct VoucherArgument
{
    using Line = std::shared_ptr<OrderProductMB>;

    qint64 customerId = 0; ///< the bill's customer, or the walk-in customer
    double amount = 0;     ///< the order's amount before vouchers
    QString discountContent;
    int vatRateVoucher = 0;           ///< VAT rate of the voucher discount (per-line VAT mode)
    bool isShowVat = false;           ///< the store's invoice type is 2
    QList<Voucher> listVoucher;       ///< the order's vouchers (line mode: type 200 only)
    QList<Line> listProductPromotion; ///< gift candidates the gift picker offers
    QList<Line> listProductSelected;  ///< the promotion (gift) lines chosen so far
    bool isType200 = false;
    std::optional<qint64> idVoucher;
    std::optional<qint64> productProductUnitId;
    QList<qint64> listGroupId;
    double quantity = 0;
    /// The holder of the offers behind the automatic promotions: every kind is kept (the bill's
    /// page leaves buy-X-get-Y promotions to the lines' pages).
    bool keepAllKinds = false;
};

} // namespace qorv

Q_DECLARE_METATYPE(qorv::VoucherArgument)
