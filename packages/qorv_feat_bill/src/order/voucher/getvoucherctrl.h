#pragma once

#include "voucher/voucherargument.h"

#include <QCoroTask>
#include <QUrl>

#include <functional>
#include <optional>

namespace qorv {

class CreateOrderCtrlImp;

/// Opens the voucher page for the bill or for one cart line and applies what it closes with: the
/// chosen promotions join the bill, a bill-amount promotion's gifts become cart lines, a
/// buy-X-get-Y promotion's gifts hang on their line, the voucher line takes its caption and VAT
/// rate, and the totals are recomputed. It keeps nothing: one is made for each use.
class GetVoucherCtrl
{
public:
    using Line = VoucherArgument::Line;
    /// What is done with the result for a line's page (its gifts).
    using LineStep = std::function<void(const VoucherArgument &)>;

    static inline const QUrl voucherPage{QStringLiteral("qrc:/Qorv/Bill/qml/order/voucher/VoucherPage.qml")};

    explicit GetVoucherCtrl(CreateOrderCtrlImp &createOrderCtrl);

    /// The bill's page, with the cart's gift lines.
    QCoro::Task<> getVoucher();
    /// The page for the bill (`line` null) or for `line`; a page closed without a result changes
    /// nothing.
    QCoro::Task<> gotoVoucherPage(Line line);
    /// What the page is given.
    [[nodiscard]] VoucherArgument initData(const Line &line, const QList<Line> &listProdPromotionOrder);
    /// Applies `argument` (none: only the caption and the totals follow the bill's promotions).
    void applyVoucher(const std::optional<VoucherArgument> &argument = std::nullopt,
        std::optional<qint64> productProductUnitId = std::nullopt, const LineStep &funcProdWithPromotion = {});
    /// A line's page: the gifts picked become the line's gifts.
    void updateProdWithPromotion(const VoucherArgument &result, const Line &line);
    /// The bill's page: the gifts picked become cart lines.
    void addProductPromotion(const VoucherArgument &result);

private:
    /// The gifts already chosen, as the page shows them (copies: a dismissed page changes nothing).
    [[nodiscard]] QList<Line> list(const Line &line, const QList<Line> &listProdPromotionOrder) const;
    void addListVoucher(Voucher voucher, std::optional<qint64> productProductUnitId);
    void setDiscountVoucher(const std::optional<VoucherArgument> &argument);

    CreateOrderCtrlImp &m_createOrderCtrl;
};

} // namespace qorv
