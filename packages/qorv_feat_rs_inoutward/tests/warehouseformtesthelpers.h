#pragma once
// Test helpers of the document form, the product picker and the line sheet: a session of the
// demo café on the in-process stand-in, with the warehouse rights the test gives, the layout it
// chooses, the store's rounding and over-stock rules, and the sheets driven as their views do.

#include "form/createimportwarehousectrlimp.h"
#include "lineeditor/editproductcontroller.h"
#include "picker/selectproductwarehousectrlimp.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "storetestsession.h"
#include "tryverify.h"
#include "uibusreader.h"
#include "utils/appconfig.h"

#include <QTest>

namespace qorv::test {

struct WarehouseFormSession : StoreTestSession
{
    static inline const QSize kPhone{390, 844};
    static inline const QSize kTablet{1280, 800};
    static inline const QString kCreate = QStringLiteral("/api/page/rs-inoutward/create");
    static inline const QString kUpdate = QStringLiteral("/api/page/rs-inoutward/update");
    static inline const QString kProducts = QStringLiteral("/api/client/page/product/get-with-paging");
    static inline const QString kGroups = QStringLiteral("/api/client/page/product-group/get-all-for-offline");
    static inline const QString kSuppliers = QStringLiteral("/api/client/page/customer/get-all-with-paging");
    static inline const QString kTracking = QStringLiteral("/api/client/page/product/enable-inventory-tracking");

    explicit WarehouseFormSession(backend::StandInBackend &backendServer)
        : StoreTestSession(backendServer, Time::FakeClock,
            {QStringLiteral("/prod_detail"), QStringLiteral("/product_management"), QStringLiteral("/asker")})
    {
        AppConfig::instance().setIsOffline(false);
    }
    ~WarehouseFormSession()
    {
        closeAll();
        fx.reset();
    }

    /// Logs the café's manager in; `refused` codes are taken away from the warehouse and product
    /// rights. The store's amount scale and over-stock rule as given.
    void login(QSize layout = kPhone, const QStringList &refused = {}, int amountScale = 0, int overStock = 0)
    {
        AppConfig::instance().setViewSize(layout);
        enterStore(101, QStringLiteral("minhkhoa"));
        if (QTest::currentTestFailed())
            return;
        QStringList codes{QStringLiteral("2202"), QStringLiteral("2302"), QStringLiteral("0603")};
        for (const QString &code : refused)
            codes.removeAll(code);
        grant(codes);
        setRules(amountScale, overStock);
    }
    static void setRules(int amountScale, int overStock)
    {
        auto company = AppInfor::instance().lastCompany();
        company->roundScaleAmount = amountScale;
        company->overStock = overStock;
    }

    /// The line sheet open on top, or null.
    static warehouse::EditProductController *openEditor()
    {
        const QVariantList open = UiBus::instance().sheets();
        if (open.isEmpty())
            return nullptr;
        return qobject_cast<warehouse::EditProductController *>(
            open.last().toMap().value(QStringLiteral("controller")).value<QObject *>());
    }
    static int topSheetId()
    {
        const QVariantList open = UiBus::instance().sheets();
        return open.isEmpty() ? 0 : open.last().toMap().value(QStringLiteral("id")).toInt();
    }

    /// Lets the requests of the moment end.
    void waitIdle(int ms = 60)
    {
        int before = -1;
        while (before != int(server.requests().size())) {
            before = int(server.requests().size());
            QTest::qWait(ms);
        }
    }

    void closeAll()
    {
        UiBus::instance().reset();
        Router::instance().clear();
        Registry::instance().reset();
        QTest::qWait(50);
    }
};

/// The text of the last snack bar, or "" before any.
inline QString lastSnack()
{
    const UiBus::Shown *shown = lastShown(QStringLiteral("snackbar"));
    return shown ? shown->text : QString();
}

/// A line as the picker makes it from a catalogue product.
inline std::shared_ptr<warehouse::ProductWarehouseModel> line(qint64 unitId, const QString &name, double price,
    double stock = 10, bool tracked = true, double quantity = 0, bool chosen = false)
{
    auto l = std::make_shared<warehouse::ProductWarehouseModel>();
    l->productProductUnitId = unitId;
    l->productId = unitId;
    l->productName = name;
    l->productCode = QStringLiteral("SP%1").arg(unitId);
    l->unitName = QStringLiteral("Cái");
    l->unitId = 1;
    l->unitPrice = price;
    l->inventoryCount = stock;
    l->inventoryTracking = tracked;
    l->isPrimary = true;
    l->quantity = quantity;
    l->isSelect = chosen;
    return l;
}

} // namespace qorv::test
