#pragma once

#include "linedetail/model/linedetailargument.h"

#include "controller/services.h"

#include <QCoroTask>
#include <QUrl>

namespace qorv {

/// How the selling screen opens the order-line editor: self-contained, with its own controller
/// registered by type (OrderProductDetailCtrl) while it is open.
class LineDetailPages
{
public:
    static inline const QUrl lineDetailSheet{
        QStringLiteral("qrc:/Qorv/Bill/qml/order/linedetail/QuickCreateProductOrderPage.qml")};

    /// Opens the editor for `argument.product` in a sheet titled "order_titleEditProduct".
    /// Completes with the edited copy (a new line object, never the cart's) when "Cập nhật" was
    /// pressed, or null when it closed otherwise.
    static QCoro::Task<std::shared_ptr<OrderProductMB>> openLineDetail(
        LineDetailArgument argument, Services services = Services::process());

    /// The edited copy in a sheet's result, or null.
    [[nodiscard]] static std::shared_ptr<OrderProductMB> resultOf(const QVariant &result);
};

} // namespace qorv
