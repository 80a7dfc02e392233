#pragma once

#include "models/orderproductmb.h"
#include "platform/uibus/uibus.h"

#include <QColor>
#include <QCoroTask>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace qorv {

class AppConfig;

/// The options of the order sheet. What is not set stays as the sheet's own page declares it
/// (the shared sheet's defaults: white, full size, no second display, a title bar).
struct OrderSheetOptions
{
    std::optional<QColor> backgroundColor;
    std::optional<bool> isMiniSize;
    std::optional<bool> isSecondDisplay;
    /// A mini height makes the sheet a mini one.
    std::optional<double> miniSizeHeight;
    std::optional<bool> noAppBar;
    std::optional<double> paddingTop;
};

/// The order sheet that every sub-sheet of selling and ordering opens in, and the sheets of the
/// shared order views. A sheet's page has the shared bottom sheet (QORVBottomSheet) as its root.
class OrderComponent
{
public:
    /// The request for `view`: its properties, the title (a key or a text), the options as
    /// properties of the sheet, and on the desktop layout a third of the window wide.
    [[nodiscard]] static SheetRequest sheetRequest(const QUrl &view, QVariantMap properties, const QString &title,
        const OrderSheetOptions &options, bool isWinDevice);

    /// Shows `view` in the order sheet; completes with what the sheet closes with (invalid when
    /// it is closed otherwise). `controller` goes to the page as its controller; `shown` hears
    /// the sheet's id as soon as it is listed.
    static QCoro::Task<QVariant> openbottomSheet(UiBus &ui, const AppConfig &appConfig, QUrl view,
        QVariantMap properties, QString title, OrderSheetOptions options = {}, QPointer<QObject> controller = {},
        std::function<void(quint64)> shown = {});

    /// The VAT-rate picker of the selling screens, opened at `current`; the rate picked, or none.
    static QCoro::Task<std::optional<int>> pickVatRate(UiBus &ui, const AppConfig &appConfig, int current);
    [[nodiscard]] static QUrl vatRateSheet();

    /// The kitchen detail of a bill line, titled "Thông tin chi tiết sản phẩm", half the window
    /// high; `isGas` shows the fuel picture in place of the product's.
    static QCoro::Task<> openInfomationProduct(
        UiBus &ui, const AppConfig &appConfig, const OrderProductMB &line, bool isGas);
    [[nodiscard]] static QUrl infomationProductSheet();
    /// What the detail sheet is given: the line's fields (its JSON keys) and the picture choice.
    [[nodiscard]] static QVariantMap infomationProductProperties(const OrderProductMB &line, bool isGas);
};

} // namespace qorv
