/*
 * Builds the company list and its form from fresh controllers, loads them before returning, and
 * keeps them under C++ ownership. form() goes through list(0) first, because the form looks up its
 * store among the loaded ones and tells the list controller whether it is adding.
 */
#include "companygallery.h"

#include "detail/detailscompanyctrlimp.h"
#include "list/companyctrlimp.h"

#include "platform/registry/registry.h"
#include "session/permission/permissions.h"

#include <QCoroTask>

using namespace qorv;
using namespace qorv::company;

namespace {

// An object returned from an invokable without a parent would belong to the JavaScript engine,
// which could collect it while the registry still uses it.
void keep(QObject *o)
{
    if (o)
        QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
}

// An id that is not in the list, such as 0, gives an empty result, which form() takes as an
// addition.
std::optional<Company> storeOf(const CompanyCtrl *c, int storeId)
{
    for (const Company &s : c->stores()) {
        if (s.id == storeId)
            return s;
    }
    return std::nullopt;
}

} // namespace

QObject *CompanyGallery::list(int storeId)
{
    Registry::instance().remove<DetailsCompanyCtrl>();
    Registry::instance().remove<CompanyCtrl>();
    // Granted before the controller is created, so that it finds the rights from its start.
    Permissions::instance().apply({QStringLiteral("2901"), QStringLiteral("2902"), QStringLiteral("2903")});
    CompanyCtrl *c = CompanyCtrlImp::obtain();
    keep(c);
    keep(c->detailsCompanyCtrl());
    QCoro::waitFor(c->getDataListCompany());
    c->toggleGroup(501);
    if (c->isTabletLayout() && storeId != 0) {
        if (const auto store = storeOf(c, storeId))
            QCoro::waitFor(c->goToCompanyDetail(*store));
    }
    return c;
}

QObject *CompanyGallery::form(int storeId, bool checked)
{
    auto *c = static_cast<CompanyCtrl *>(list(0));
    const std::optional<Company> store = storeOf(c, storeId);
    c->setAdding(!store);
    // list() has already registered a form controller; it is replaced so that obtain() builds one
    // from this store.
    Registry::instance().remove<DetailsCompanyCtrl>();
    DetailsCompanyCtrl *d = DetailsCompanyCtrlImp::obtain(store ? QVariant(store->toVariantMap()) : QVariant());
    keep(d);
    QCoro::waitFor(d->getArguments(store));
    if (checked) {
        d->setNameText(QStringLiteral(" "));
        d->setPhoneText(QStringLiteral("0912"));
        d->validateForm();
    }
    return d;
}
