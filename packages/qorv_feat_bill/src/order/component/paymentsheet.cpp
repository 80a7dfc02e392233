/*
 * Carries a payment argument into the payment sheet and the resulting payment back out. show()
 * packs the argument into a map for the page and waits for the sheet to close; PaymentHolder turns
 * such a map back into an argument and builds the controller from it. The holder's argument has to
 * be set before build(), which reads it once.
 */
#include "paymentsheet.h"

#include "componentlog.h"
#include "ordercomponent.h"
#include "platform/record/recordio.h"
#include "platform/registry/registry.h"

#include <QJsonObject>

namespace qorv {

namespace {
const QString kIsReturn = QStringLiteral("isReturn");
const QString kIsRefund = QStringLiteral("isRefund");
} // namespace

QUrl PaymentSheet::sheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/component/PayBottomSheet.qml"));
}

QVariantMap PaymentSheet::properties(const PaymentArgument &argument)
{
    // The two flags are added by hand beside the record's keys, and argumentOf() reads them back
    // by the same names, so both sides must change together.
    QVariantMap keys = rec::toJsonObject(argument).toVariantMap();
    keys.insert(kIsReturn, argument.isReturn);
    keys.insert(kIsRefund, argument.isRefund);
    return {{QStringLiteral("argument"), keys}};
}

PaymentArgument PaymentSheet::argumentOf(const QVariant &argument)
{
    const QVariantMap keys = argument.toMap();
    QString error;
    std::optional<PaymentArgument> read = rec::fromJson<PaymentArgument>(QJsonObject::fromVariantMap(keys), &error);
    if (!read) {
        qCWarning(lcOrderComponent) << "payment sheet argument unreadable:" << error;
        // An unreadable map gives a default argument, yet the flags below are still taken from it;
        // a missing flag reads as false.
        read = PaymentArgument{};
    }
    read->isReturn = keys.value(kIsReturn).toBool();
    read->isRefund = keys.value(kIsRefund).toBool();
    return *read;
}

// The parameters are taken by value so that they live in the coroutine's frame while it waits for
// the sheet.
QCoro::Task<std::optional<PaymentMB>> PaymentSheet::show(PaymentArgument argument, QString title, Services services)
{
    OrderSheetOptions options;
    options.isMiniSize = true;
    const QVariant closedWith = co_await OrderComponent::openbottomSheet(
        *services.ui, *services.appConfig, sheetPage(), properties(argument), title, options);
    if (!closedWith.isValid())
        co_return std::nullopt; // dismissed
    co_return PaymentController::fromVariant(closedWith);
}

PaymentHolder::PaymentHolder(QObject *parent)
    : SheetHolder(parent)
{
}

void PaymentHolder::setArgument(const QVariant &argument)
{
    // Setting an equal value emits nothing, so bindings are not run again for no change.
    if (m_argument == argument)
        return;
    m_argument = argument;
    Q_EMIT argumentChanged();
}

void PaymentHolder::build()
{
    m_controller = keep(makeShared<PaymentController>(PaymentSheet::argumentOf(m_argument), m_services));
    connect(m_controller, &PaymentController::closeRequested, this, &PaymentHolder::close);
}

} // namespace qorv
