#pragma once
// Test helpers of the kitchen package: a session of the café on the in-process stand-in, with
// the layout, the display configuration and the permissions the test sets, and bills stored as
// the counter saves them (their dishes then wait in the kitchen).

#include "controller/processingctrlimp.h"

#include "billendpoints.h"
#include "storetestsession.h"
#include "tryverify.h"

#include <QJsonArray>
#include <QTest>

namespace qorv::test {

using KitchenCtrlPtr = ClosingPtr<ProcessingCtrlImp>;

/// A dish of a stored bill: product unit, name, unit and quantity; the bar's or the kitchen's.
struct KitchenDish
{
    qint64 unit = 331;
    QString name = QStringLiteral("Bánh tiramisu");
    double quantity = 1;
    QString unitName = QStringLiteral("Cái");
};

/// The stand-in back-end, a fresh session and the fake clock at noon for each test.
struct KitchenSession : StoreTestSession
{
    static inline const QStringList kAllCodes{QStringLiteral("1301"), QStringLiteral("1302"), QStringLiteral("1303")};
    static inline const QSizeF kTablet{1280, 800};
    static inline const QSizeF kPhone{390, 844};

    explicit KitchenSession(backend::StandInBackend &backendServer)
        : StoreTestSession(backendServer, Time::FakeClock)
    {
        server.setTimeSource([] { return QDateTime(QDate(2024, 5, 7), QTime(11, 0)); });
    }

    /// The kitchen's two lists of the display configuration: active, name and position of each
    /// ("CCB" the preparation list, "CCU" the completion list); an absent one is left out.
    static DisplayConfigModel config(const QString &code, bool active, int position, const QString &name = {})
    {
        DisplayConfigModel entry;
        entry.code = code;
        entry.displayName = name;
        entry.position = position;
        entry.active = active;
        entry.parentCode = QStringLiteral("KITCHEN");
        return entry;
    }

    /// Logs the café's cashier into `companyId` with `codes` granted, `layout` the view size and
    /// `display` the store's display configuration.
    void login(qint64 companyId = 101, const QStringList &codes = kAllCodes, const QSizeF &layout = kTablet,
        const QList<DisplayConfigModel> &display
        = {config(QStringLiteral("CCB"), true, 17), config(QStringLiteral("CCU"), true, 18)})
    {
        const QString user = companyId == 102 ? QStringLiteral("thungan.baichay") : QStringLiteral("thungan.giobien");
        enterStore(companyId, user);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(AppInfor::instance().updateDisplayConfig(display));
        grant(codes);
        AppConfig::instance().setViewSize(layout);
    }

    /// A controller that made its first load.
    KitchenCtrlPtr loaded()
    {
        KitchenCtrlPtr c(new ProcessingCtrlImp());
        c->ProcessingCtrl::onInit();
        finish(c->getAllProcessingTablet());
        return c;
    }

    /// Stores a bill of the café at `tableId` (0: take-away) with `dishes`, created at `time`.
    QJsonObject bill(const QList<KitchenDish> &dishes, qint64 tableId = 0, const QString &tableName = {},
        const QTime &time = QTime(11, 0), qint64 companyId = 101)
    {
        return billWithToppings(dishes, {}, tableId, tableName, time, companyId);
    }

    /// The same, the dish at position i with the toppings toppings[i] (each {productProductUnitId,
    /// productName, quantity}).
    QJsonObject billWithToppings(const QList<KitchenDish> &dishes, const QList<QJsonArray> &toppings,
        qint64 tableId = 0, const QString &tableName = {}, const QTime &time = QTime(11, 0), qint64 companyId = 101)
    {
        server.setTimeSource([time] { return QDateTime(QDate(2024, 5, 7), time); });
        QJsonArray lines;
        for (int i = 0; i < dishes.size(); ++i) {
            const KitchenDish &d = dishes.at(i);
            QJsonObject line = backend::BillEndpoints::blankLine(d.unit, d.quantity, 10000);
            line.insert(QStringLiteral("productName"), d.name);
            line.insert(QStringLiteral("unit"), d.unitName);
            line.insert(QStringLiteral("position"), i + 1);
            line.insert(QStringLiteral("processingArea"), QJsonObject{{"id", 1}, {"name", QStringLiteral("Bếp")}});
            const QJsonArray own = toppings.value(i);
            line.insert(QStringLiteral("haveTopping"), !own.isEmpty());
            line.insert(QStringLiteral("toppings"), own);
            lines.append(line);
        }
        QJsonObject fields{{"products", lines}};
        if (tableId) {
            fields.insert(QStringLiteral("areaUnitId"), tableId);
            fields.insert(QStringLiteral("areaUnitName"), tableName);
        }
        const qint64 userId = server.store().user(QStringLiteral("thungan.giobien"))->id;
        return backend::BillEndpoints::seed(server.store(), companyId, userId, fields);
    }
};

} // namespace qorv::test
