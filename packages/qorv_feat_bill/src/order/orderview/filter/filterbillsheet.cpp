/*
 * Opens the bill filter as a bottom sheet and turns what it closes with back into a typed query.
 * The query crosses the sheet as a map of JSON keys: the controller's closeRequested signal is
 * wired to the holder's close, and the opener awaits the closing value and parses it.
 */
#include "filterbillsheet.h"

#include "filterbillctrlimp.h"
#include "filterbilllog.h"
#include "ordercomponent.h"
#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "utils/appconfig.h"

#include <QJsonObject>

namespace qorv {

QUrl FilterBillSheet::sheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/orderview/FilterBillPage.qml"));
}

std::optional<OrderRequest> FilterBillSheet::resultOf(const QVariant &closedWith)
{
    if (closedWith.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    QString error;
    auto request = rec::fromJson<OrderRequest>(QJsonObject::fromVariantMap(closedWith.toMap()), &error);
    // An unreadable map gives no query, just as a dismissal does; the log tells the two apart.
    if (!request)
        qCWarning(lcBillFilter) << "filter result unreadable:" << error;
    return request;
}

QCoro::Task<std::optional<OrderRequest>> FilterBillSheet::show(Services services)
{
    OrderSheetOptions options;
    options.isMiniSize = true;
    const QString title = QStringLiteral("bills_filterInvoice");
    const QVariant closedWith
        = co_await OrderComponent::openbottomSheet(*services.ui, *services.appConfig, sheetPage(), {}, title, options);
    co_return resultOf(closedWith);
}

FilterBillHolder::FilterBillHolder(QObject *parent)
    : SheetHolder(parent)
{
}

void FilterBillHolder::build()
{
    m_controller = keep<FilterBillCtrl>(makeShared<FilterBillCtrlImp>(m_services));
    // Without this connection, applying or removing the filter would emit a query and leave the
    // sheet open.
    connect(m_controller, &FilterBillCtrl::closeRequested, this, &FilterBillHolder::close);
}

} // namespace qorv
