#include "paymentsheet.h"

#include "componentlog.h"
#include "ordercomponent.h"
#include "platform/record/recordio.h"
#include "platform/uibus/uibus.h"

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
        read = PaymentArgument{};
    }
    read->isReturn = keys.value(kIsReturn).toBool();
    read->isRefund = keys.value(kIsRefund).toBool();
    return *read;
}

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
    : QObject(parent)
    , m_services(Services::process())
    , m_lease(*m_services.registry)
{
}

void PaymentHolder::setArgument(const QVariant &argument)
{
    if (m_argument == argument)
        return;
    m_argument = argument;
    Q_EMIT argumentChanged();
}

void PaymentHolder::componentComplete()
{
    if (m_lease.get())
        return;
    m_lease.take(makeShared<PaymentController>(PaymentSheet::argumentOf(m_argument), m_services));
    connect(m_lease.get(), &PaymentController::closeRequested, this, &PaymentHolder::close);
    Q_EMIT controllerChanged();
}

void PaymentHolder::setSheetId(int sheetId)
{
    if (m_sheetId == quint64(sheetId))
        return;
    m_sheetId = quint64(sheetId);
    Q_EMIT sheetIdChanged();
}

void PaymentHolder::close(const QVariant &result)
{
    if (m_sheetId > 0)
        m_services.ui->closeSheet(m_sheetId, result);
    else
        Q_EMIT closeRequested(result);
}

} // namespace qorv
