/*
 * Holds the part of the card history that needs no request: the query, which starts at the first
 * page of point changes, the index of the list shown, and the texts and colour roles the view
 * derives from a row's record.
 */
#include "tabhistoryctrl.h"

#include "utils/currencyutils.h"

namespace qorv::customer {

TabHistoryCtrl::TabHistoryCtrl(qint64 customerId, const Services &services, QObject *parent)
    : BaseRefreshGetxController(services, parent)
    , m_customerId(customerId)
{
    m_historyParam.type = kPointType;
    m_historyParam.getWithPaging = true;
    m_historyParam.page = 0;
    m_historyParam.size = kPageSize;
}

void TabHistoryCtrl::setIndexTab(int index)
{
    if (m_indexTab == index)
        return;
    m_indexTab = index;
    Q_EMIT indexTabChanged();
}

QString TabHistoryCtrl::valueText(const QVariantMap &record, int index) const
{
    // Any index but 0 reads the money; a record without the key shows as 0.
    const QString key = index == 0 ? QStringLiteral("point") : QStringLiteral("amount");
    return CurrencyUtils::formatCurrency(record.value(key).toDouble());
}

QString TabHistoryCtrl::valueTone(const QVariantMap &record) const
{
    // A record without a type reads as 0 and so ends up green.
    const int type = record.value(QStringLiteral("type")).toInt();
    if (type == 5)
        return QStringLiteral("blue");
    if (type == 2 || type == 3)
        return QStringLiteral("red");
    return QStringLiteral("green");
}

QString TabHistoryCtrl::typeText(const QVariantMap &record) const
{
    const QString typeName = record.value(QStringLiteral("typeName")).toString();
    const QString billCode = record.value(QStringLiteral("billCode")).toString();
    // Type name "Sale" with bill code "B12" gives "Sale(B12)".
    return billCode.isEmpty() ? typeName : typeName + QLatin1Char('(') + billCode + QLatin1Char(')');
}

} // namespace qorv::customer
