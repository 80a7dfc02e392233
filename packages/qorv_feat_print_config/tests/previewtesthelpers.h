#pragma once
// What the preview tests share: the café's templates in the stand-in, a bill with a kitchen line
// and a bar line, LAN printers at the loopback peer's port, and a printer choice the test scripts.

#include "controller/previewctrlimp.h"
#include "feat/config_print/printsettingimp.h"
#include "lantransport.h"
#include "platform/clock/clock.h"

#include "billendpoints.h"
#include "escpospeer.h"
#include "standinbackend.h"

#include <QJsonArray>
#include <QJsonObject>

#include <chrono>

namespace qorv::test {

inline constexpr qint64 kCafe = 101;

inline QJsonObject templateRow(qint64 id, const QString &code, int type, int position, const QString &content = {},
    int isBody = 0, int isHeader = 1, int isPrint = 1)
{
    return QJsonObject{{"id", id}, {"comId", kCafe}, {"title", code}, {"type", type},
        {"value",
            QJsonObject{{"code", code}, {"content", content}, {"fontSize", 18}, {"alignText", 1}, {"isBold", 0},
                {"isPrint", isPrint}, {"isHeader", isBody ? 0 : isHeader}, {"isEditable", 1}, {"isBody", isBody},
                {"position", position}}}};
}

/// The café's templates: a receipt (type 1) with two header rows, an unprinted row, a footer and
/// two columns; a kitchen ticket (type 2) and a provisional bill (type 0).
inline QList<QJsonObject> cafeTemplates()
{
    return {templateRow(501, "StoreName", 1, 1, QStringLiteral("Gió Biển")),
        templateRow(502, "Title", 1, 2, QStringLiteral("HÓA ĐƠN")),
        templateRow(503, "Address", 1, 3, QStringLiteral("12 Trần Phú"), 0, 1, 0),
        templateRow(504, "Footer", 1, 4, QStringLiteral("CẢM ƠN QUÝ KHÁCH"), 0, 0),
        templateRow(505, "ProductName", 1, 1, {}, 1), templateRow(506, "ProductTotalAmount", 1, 2, {}, 1),
        templateRow(601, "Title", 2, 1, QStringLiteral("PHIẾU BẾP")), templateRow(602, "InvTime", 2, 2),
        templateRow(603, "ProductName", 2, 1, {}, 1), templateRow(701, "Title", 0, 1, QStringLiteral("TẠM TÍNH")),
        templateRow(702, "ProductName", 0, 1, {}, 1)};
}

inline QJsonObject areaLine(qint64 unitId, const QString &name, double quantity, qint64 areaId, const QString &area)
{
    QJsonObject l = backend::BillEndpoints::blankLine(unitId, quantity, 25000);
    l.insert(QStringLiteral("productName"), name);
    l.insert(QStringLiteral("unit"), QStringLiteral("Ly"));
    if (areaId > 0)
        l.insert(QStringLiteral("processingArea"), QJsonObject{{"id", areaId}, {"name", area}});
    return l;
}

/// A saved bill of the café: two kitchen lines (area A, "Bếp") and one bar line (area B).
inline QJsonObject seedKitchenBill(backend::StandInBackend &server)
{
    return server.seedBill(kCafe,
        {{"areaName", "Khu vực 1"}, {"areaUnitName", "Bàn 2"}, {"billDate", "2024-03-05 14:07:00"},
            {"totalAmount", 150000},
            {"products",
                QJsonArray{areaLine(301, QStringLiteral("Lẩu thái"), 1, 1, QStringLiteral("Bếp")),
                    areaLine(11, QStringLiteral("Cà phê đen đá"), 2, 2, QStringLiteral("Quầy bar")),
                    areaLine(302, QStringLiteral("Nem rán"), 3, 1, QStringLiteral("Bếp"))}}});
}

/// LAN printers at the loopback peer's port.
class LoopbackTransports final : public PrinterTransports
{
public:
    explicit LoopbackTransports(quint16 port)
        : m_port(port)
    {
    }
    std::unique_ptr<PrinterTransport> transportFor(const PrinterTarget &target) override
    {
        LanTransportOptions o;
        o.port = m_port;
        o.connectTimeout = std::chrono::milliseconds(2000);
        return std::make_unique<LanTransport>(target.address, o);
    }

private:
    quint16 m_port;
};

/// The printer-choice sheet as the test scripts it: each opening is counted and answered with
/// `answer` (nothing: closed without a choice), after `delayMs`.
struct ScriptedChoice
{
    int opened = 0;
    std::optional<PrinterInput> answer;
    int delayMs = 0;

    static CustomTcpPrinterInput counter()
    {
        CustomTcpPrinterInput in;
        in.host = QStringLiteral("127.0.0.1");
        in.printerName = QStringLiteral("Máy in quầy");
        return in;
    }
};

/// The preview's printer choice answered by `script`.
inline decltype(PreviewDeps::choosePrinter) scriptedChooser(std::shared_ptr<ScriptedChoice> script)
{
    return [script](std::optional<PrinterInput>) -> QCoro::Task<std::optional<PrinterInput>> {
        ++script->opened;
        if (script->delayMs > 0)
            co_await Clock::instance().sleep(script->delayMs);
        // A copy: QCoro moves out of a non-const lvalue handed to co_return.
        co_return std::optional<PrinterInput>(script->answer);
    };
}

} // namespace qorv::test
