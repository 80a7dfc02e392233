#pragma once
// What the template editor's tests share: the café's rows as the back-end holds them, a receipt
// (type 1: four header rows, two of them not editable, and a column) and a cancel ticket (type 3).

#include <QJsonObject>
#include <QList>
#include <QString>

namespace qorv::test {

/// A template row of the café (store 101) as the back-end holds it.
inline QJsonObject serverRow(qint64 id, const QString &code, int type, int position, const QString &content = {},
    int isBody = 0, int isEditable = 1)
{
    return QJsonObject{{"id", id}, {"comId", 101}, {"title", code + QStringLiteral(" label")}, {"type", type},
        {"value",
            QJsonObject{{"code", code}, {"content", content}, {"fontSize", 18}, {"alignText", 0}, {"isBold", 0},
                {"isPrint", 1}, {"isHeader", isBody ? 0 : 1}, {"isEditable", isEditable}, {"isBody", isBody},
                {"position", position}}}};
}

/// The nine rows the editor opens on.
inline QList<QJsonObject> editorRows()
{
    return {serverRow(501, "StoreName", 1, 1, "Gió Biển"), serverRow(502, "Title", 1, 2, "HÓA ĐƠN"),
        serverRow(503, "InvTime", 1, 3, {}, 0, 0), serverRow(504, "Footer", 1, 4, "CẢM ƠN"),
        serverRow(505, "ProductName", 1, 1, {}, 1, 0), serverRow(601, "Title", 3, 1, "HUỶ MÓN"),
        serverRow(602, "StoreName", 3, 2, "Gió Biển"), serverRow(603, "InvTime", 3, 3, {}, 0, 0),
        serverRow(604, "ProductName", 3, 1, {}, 1, 0)};
}

} // namespace qorv::test
