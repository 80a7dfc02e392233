#pragma once
// The pages and rows the customer-list and card-history tests script the stand-in with.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <tuple>

namespace qorv::test {

/// The store the tests log into, and another store of the same device.
constexpr qint64 kCafe = 101;
constexpr qint64 kOtherStore = 202;

/// A customer row {id, comId, name, code, type, phoneNumber, taxCode, address}.
inline QJsonObject customerRow(qint64 id, const QString &name, int type = 1, const QString &code = {},
    const QString &phone = {}, const QString &taxCode = {}, const QString &address = {}, qint64 comId = kCafe)
{
    return QJsonObject{{"id", id}, {"comId", comId}, {"name", name},
        {"code", code.isEmpty() ? "KH" + QString::number(id) : code}, {"type", type}, {"phoneNumber", phone},
        {"taxCode", taxCode}, {"address", address}, {"active", true}};
}

/// `n` customers of type 1 named "Khách <id>" from id `first`.
inline QJsonArray customerRows(int n, qint64 first = 100)
{
    QJsonArray rows;
    for (int i = 0; i < n; ++i)
        rows.append(customerRow(first + i, QStringLiteral("Khách %1").arg(first + i)));
    return rows;
}

/// A page envelope of `rows`; a refusal carries one message.
inline QByteArray pageOf(const QJsonArray &rows, bool status = true)
{
    const QJsonObject body{{"status", status}, {"reason", status ? "Thành công!" : "Lỗi"},
        {"message",
            status ? QJsonArray() : QJsonArray{QJsonObject{{"code", "E"}, {"message", "Không đọc được danh sách"}}}},
        {"data", rows}, {"count", rows.size()}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

/// A history row {id, cardName, usageDate, typeName, billCode, amount, point, description, type}.
inline QJsonObject historyRow(
    qint64 id, int type, double amount, double point, const QString &billCode = {}, const QString &description = {})
{
    return QJsonObject{{"id", id}, {"cardName", "Thẻ Vàng"}, {"usageDate", "07/05/2024 12:00"},
        {"typeName",
            type == 5                    ? "Quy đổi điểm"
                : type == 2 || type == 3 ? "Trừ điểm"
                                         : "Cộng điểm"},
        {"billCode", billCode}, {"amount", amount}, {"point", point}, {"description", description}, {"type", type}};
}

} // namespace qorv::test
