/*
 * Gathers a page, its properties and the layout options into a sheet request, shows it and hands
 * back what the sheet closes with. sheetRequest() does the merging, openbottomSheet() adds the
 * controller and the wait, and the VAT picker and product detail helpers go through
 * openbottomSheet() with their own page and title.
 */
#include "ordercomponent.h"

#include "componentlog.h"
#include "platform/record/recordio.h"
#include "utils/appconfig.h"

namespace qorv {

SheetRequest OrderComponent::sheetRequest(
    const QUrl &view, QVariantMap properties, const QString &title, const OrderSheetOptions &options, bool isWinDevice)
{
    // Options left unset are not inserted, so the page keeps its own defaults; one that is set
    // replaces a property of the same name.
    if (options.backgroundColor)
        properties.insert(QStringLiteral("backgroundColor"), *options.backgroundColor);
    // An explicit isMiniSize wins, otherwise a given height implies it: a height of 150 alone
    // gives true, but with isMiniSize false it stays false.
    const bool mini = options.isMiniSize.value_or(options.miniSizeHeight.has_value());
    if (options.isMiniSize || options.miniSizeHeight)
        properties.insert(QStringLiteral("isMiniSize"), mini);
    if (options.isSecondDisplay)
        properties.insert(QStringLiteral("isSecondDisplay"), *options.isSecondDisplay);
    if (options.miniSizeHeight)
        properties.insert(QStringLiteral("miniSizeHeight"), *options.miniSizeHeight);
    if (options.noAppBar)
        properties.insert(QStringLiteral("noAppBar"), *options.noAppBar);
    if (options.paddingTop)
        properties.insert(QStringLiteral("paddingTop"), *options.paddingTop);
    SheetRequest request;
    request.component = view;
    request.properties = std::move(properties);
    request.title = title;
    request.maxWidthFraction = isWinDevice ? 1.0 / 3.0 : 0.0;
    return request;
}

// The view, properties, title and options are taken by value because the coroutine outlives the
// call that starts it. The UiBus is held by reference and must last until the sheet closes.
QCoro::Task<QVariant> OrderComponent::openbottomSheet(UiBus &ui, const AppConfig &appConfig, QUrl view,
    QVariantMap properties, QString title, OrderSheetOptions options, QPointer<QObject> controller,
    std::function<void(quint64)> shown)
{
    SheetRequest request = sheetRequest(view, std::move(properties), title, options, appConfig.isWinDevice());
    request.controller = controller;
    QCoro::Task<QVariant> open = ui.showSheet(std::move(request));
    // The sheet is listed from here on (showSheet runs up to its wait at once).
    if (shown) {
        // The newest sheet is taken to be the last in the list, so nothing may open another
        // between showSheet() and this read. An empty list reports id 0.
        const QVariantList sheets = ui.sheets();
        shown(sheets.isEmpty() ? 0 : sheets.last().toMap().value(QStringLiteral("id")).toULongLong());
    }
    QVariant closedWith = co_await open;
    co_return closedWith;
}

QUrl OrderComponent::vatRateSheet()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/component/VatRateSheet.qml"));
}

QCoro::Task<std::optional<int>> OrderComponent::pickVatRate(UiBus &ui, const AppConfig &appConfig, int current)
{
    // Built before the wait: GCC 12 cannot keep a string literal's array in a coroutine's await.
    QVariantMap properties{{QStringLiteral("vatRate"), current}};
    const QString title = QStringLiteral("label_selectVAT");
    const QVariant picked = co_await openbottomSheet(ui, appConfig, vatRateSheet(), std::move(properties), title);
    bool ok = false;
    // The flag separates a real rate of 0 from a result that is not a number; the latter, like a
    // sheet closed without a choice, gives nullopt.
    const int rate = picked.toInt(&ok);
    if (!picked.isValid() || !ok)
        co_return std::nullopt;
    co_return rate;
}

QUrl OrderComponent::infomationProductSheet()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/component/InfomationProduct.qml"));
}

QVariantMap OrderComponent::infomationProductProperties(const OrderProductMB &line, bool isGas)
{
    return {{QStringLiteral("line"), rec::toVariantMap(line)}, {QStringLiteral("isGas"), isGas}};
}

// The line is turned into a map before the first wait, so the caller's object need not live as
// long as the sheet.
QCoro::Task<> OrderComponent::openInfomationProduct(
    UiBus &ui, const AppConfig &appConfig, const OrderProductMB &line, bool isGas)
{
    OrderSheetOptions options;
    // Half the view height, 450 for a view of 900; setting it also makes the sheet a mini one.
    options.miniSizeHeight = appConfig.viewSize().height() / 2;
    const QString title = QStringLiteral("order_productDetailInfo");
    co_await openbottomSheet(
        ui, appConfig, infomationProductSheet(), infomationProductProperties(line, isGas), title, options);
}

} // namespace qorv
