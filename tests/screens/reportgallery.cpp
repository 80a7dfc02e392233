/*
 * Gives the report screens a day of sales to draw by storing bills on the gallery's server and
 * scripting its e-invoice answer. Both are put in once per process and dated with the day of the
 * first call.
 */
#include "reportgallery.h"

#include "gallerysettingssession.h"
#include "standinbackend.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

using namespace qorv;

bool ReportGallery::seedToday()
{
    backend::StandInBackend *server = GallerySettingsSession::instance().server();
    if (!server)
        return false;
    static bool seeded = false;
    // The flag is set only after a server was found, so a call made before the session runs can be
    // repeated later. Once seeded, further calls return true without adding the bills twice.
    if (seeded)
        return true;
    seeded = true;
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QList<std::pair<QString, double>> sold{{QStringLiteral("07:40:00"), 185000},
        {QStringLiteral("09:15:00"), 1250000}, {QStringLiteral("11:05:00"), 640000},
        {QStringLiteral("14:30:00"), 2150000}, {QStringLiteral("18:20:00"), 920000}};
    // The five finished bills add up to 5,145,000; the bill of 96,000 below has status 0 and is
    // stored apart from them.
    for (const auto &[time, total] : sold) {
        server->seedBill(
            101, QJsonObject{{"status", 1}, {"totalAmount", total}, {"billDate", today + QLatin1Char(' ') + time}});
    }
    server->seedBill(
        101, QJsonObject{{"status", 0}, {"totalAmount", 96000}, {"billDate", today + QStringLiteral(" 19:00:00")}});
    // The counts must agree with each other: 2 new, 1 processing and 5 done make the 8 in
    // allCount.
    const QJsonObject invoices{{"comId", 101}, {"fromDate", today}, {"toDate", today}, {"newCount", 2},
        {"processingCount", 1}, {"doneCount", 5}, {"allCount", 8}, {"createTime", today + QStringLiteral(" 19:30:00")}};
    server->addScript(
        backend::Script::on("GET", QStringLiteral("/api/client/page/home/invoice-common-stats"))
            .json(QJsonObject{{"status", true}, {"message", QJsonArray{}}, {"reason", ""}, {"data", invoices}})
            .always());
    return true;
}
