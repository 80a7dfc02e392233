#pragma once

// The session of the unit-section and conversion-unit tests: the café's owner signed in over the
// stand-in with the product codes, a product form over it, products seeded through the form's
// own requests, and what the UI bus showed.
#include "productdetail/productdetailctrlimp.h"
#include "productunit/productunitctrlimp.h"
#include "productunit/unitofproductctrlimp.h"
#include "unit/unitdetailctrlimp.h"

#include "assets.h"
#include "env/envswitcher.h"
#include "image/networkimagecache.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "request/baserequest.h"
#include "session/model/lastcompany.h"
#include "session/model/lastuser.h"
#include "session/permission/permissions.h"
#include "standinbackend.h"

#include "sessionfixture.h"
#include "uibusreader.h"

#include <QTemporaryDir>
#include <QTest>

namespace qorv::test {

inline constexpr qint64 kUnitsCafe = 101;
inline const QStringList kProductCodes{QStringLiteral("0601"), QStringLiteral("0603"), QStringLiteral("0604")};

/// One test's session and form.
class UnitsSession
{
public:
    backend::StandInBackend &server;
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<NetworkImageCache> pictures;
    std::unique_ptr<product::ProductDetailCtrlImp> form;

    explicit UnitsSession(backend::StandInBackend &s)
        : server(s)
    {
    }

    static bool startServer(backend::StandInBackend &s)
    {
        if (!Assets::loadTranslations() || !s.start())
            return false;
        EnvSwitcher::setBaseUrl(s.baseUrl());
        BaseRequest::setTimeoutMs(5000);
        return true;
    }

    /// A fresh session: the store's unit-price scale is `scale`; `codes` are granted.
    bool begin(int scale = 0, const QStringList &codes = kProductCodes)
    {
        server.reset();
        UiBus::instance().reset();
        fx = std::make_unique<SessionFixture>();
        scratch = std::make_unique<QTemporaryDir>();
        pictures = std::make_unique<NetworkImageCache>(scratch->filePath(QStringLiteral("cache")));
        Router::instance().addRoutes({{product::ProductUnitCtrlImp::kRoute, {}, {}}});
        auto company = std::make_shared<LastCompany>();
        company->id = kUnitsCafe;
        company->roundScaleUnitPrice = scale;
        auto user = std::make_shared<LastUser>();
        user->comId = kUnitsCafe;
        fx->box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), kUnitsCafe));
        fx->box->put(SessionKeys::comId, kUnitsCafe);
        fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
        fx->box->put(SessionKeys::lastUser, QVariant::fromValue(user));
        if (!finish(AppInfor::instance().initData()))
            return false;
        Permissions::instance().apply(codes);
        return true;
    }

    void end()
    {
        if (form)
            form->onClose();
        form.reset();
        pictures.reset();
        scratch.reset();
        UiBus::instance().reset();
        fx.reset();
    }

    /// Opens the form (the product `id` to edit, or a new one) and waits for its unit catalogue
    /// (and its product).
    product::ProductDetailCtrlImp &open(const QVariant &id = {})
    {
        const int before = int(server.requestsTo(product::ProductRepository::kUnits).size());
        form = std::make_unique<product::ProductDetailCtrlImp>(*pictures, id, Services::process(), fx->box);
        form->onInit();
        const bool loaded
            = QTest::qWaitFor(
                  [&] { return server.requestsTo(product::ProductRepository::kUnits).size() > before; }, 5000)
            && QTest::qWaitFor([&] { return form->unitOfProductCtrl()->unitChoice()->count() > 0; }, 5000)
            && (!id.isValid() || QTest::qWaitFor([&] { return !form->isCreate(); }, 5000));
        if (!loaded)
            qWarning("the form did not load");
        return *form;
    }

    [[nodiscard]] product::UnitOfProductCtrlImp &units() const { return *form->unitOfProductCtrl(); }

    /// Creates a product through the form's own request and returns its id (0 on failure).
    qint64 seedProduct(const product::ProductRequest &request, const QString &keyword)
    {
        BaseGetxController owner;
        owner.onInit();
        product::ProductRepository repository(&owner, AppInfor::instance());
        const auto saved = finish(repository.createProductFull(request));
        if (!saved || !saved->status)
            return 0;
        product::ProductRequestList query;
        query.keyword = keyword;
        const auto page = finish(repository.getListProduct(query));
        owner.onClose();
        return page && !page->data.isEmpty() ? page->data.first().id : 0;
    }

    /// A product "Gạo" sold by the Kg with the conversion unit Bao (24 Kg, barcode "8930001").
    qint64 seedRice()
    {
        product::ProductRequest r;
        r.name = QStringLiteral("Gạo");
        r.unit = QStringLiteral("Kg");
        r.unitId = 8;
        r.salePrice = 25000;
        r.barcode = QStringLiteral("8930000");
        product::ConversionUnit bao;
        bao.unitName = QStringLiteral("Bao");
        bao.productUnitId = 15;
        bao.convertRate = 24;
        bao.formula = 0;
        bao.salePrice = 600000;
        bao.barcode = QStringLiteral("8930001");
        bao.directSale = true;
        r.conversionUnits = {bao};
        return seedProduct(r, QStringLiteral("Gạo"));
    }

    /// The snack bars' texts, oldest first.
    static QStringList snackTexts()
    {
        QStringList texts;
        for (const auto &s : snackBars())
            texts << s.first;
        return texts;
    }

    /// Lets a question open and presses `button` on it.
    static bool answer(const QString &button)
    {
        if (!QTest::qWaitFor([] { return UiBus::instance().openDialogCount() > 0; }, 5000))
            return false;
        return pressDialogButton(button);
    }

    /// The top sheet's id (0: none).
    static quint64 topSheet()
    {
        const QVariantList open = UiBus::instance().sheets();
        return open.isEmpty() ? 0 : open.last().toMap().value(QStringLiteral("id")).toULongLong();
    }
};

} // namespace qorv::test
