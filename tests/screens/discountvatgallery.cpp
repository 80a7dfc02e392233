/*
 * Opens the tax-reduction sheet on a fixed bill, or applies a reduction to a given create-order
 * controller. The two opening entries share one request; openChosen then works the switch and rate
 * through the registered controller. The third, reduced, alters the current company's settings,
 * has the order ask for the reduction, and answers with a ready result in place of a user.
 */
#include "discountvatgallery.h"

#include "createorder/controller/createorderctrlimp.h"
#include "discountvat/controller/discountvatctrl.h"
#include "discountvat/discountvatmodel.h"
#include "utils/routepageorder.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"

#include <QCoroTask>
#include <QTimer>

using namespace qorv;

namespace {

void open()
{
    SheetRequest request;
    request.component = OrderSheets::discountVat();
    request.title = QStringLiteral("order_discountVatTitile");
    request.properties = {{QStringLiteral("model"),
        QVariantMap{{QStringLiteral("totalPreTax"), 1'000'000.0}, {QStringLiteral("discountVatAmount"), 0.0},
            {QStringLiteral("discountVatRate"), QVariant()}, {QStringLiteral("haveDiscountVat"), false}}}};
    // The request is a parameter, not a capture: the lambda object dies with this statement, while
    // the coroutine keeps its own parameter for as long as it waits.
    [](SheetRequest r) -> QCoro::Task<> { co_await UiBus::instance().showSheet(std::move(r)); }(std::move(request));
}

} // namespace

void DiscountVatGallery::openChosen()
{
    open();
    // The delay lets the sheet create its controller; if none is registered by then, the sheet
    // stays as opened.
    QTimer::singleShot(100, [] {
        if (DiscountVatCtrl *c = Registry::instance().find<DiscountVatCtrl>()) {
            c->changeSwitch(true);
            c->selectRate(5);
        }
    });
}

void DiscountVatGallery::openOff()
{
    open();
}

QObject *DiscountVatGallery::reduced(QObject *createOrder)
{
    auto *c = qobject_cast<CreateOrderCtrlImp *>(createOrder);
    const std::shared_ptr<LastCompany> company = AppInfor::instance().lastCompany();
    if (!c || !company)
        return createOrder;
    // Written before getConfig below, which would otherwise read the old settings.
    company->invoiceType = 0;
    company->discountVat = 1;
    company->taxReductionType = 0;
    // The store's settings read again; the panel stays shown.
    const bool picking = c->isSelectProduct();
    c->getConfig();
    c->setIsSelectProduct(picking);
    c->changeDiscountVatOrder();
    DiscountVatModel result;
    result.discountVatRate = 5;
    result.haveDiscountVat = true;
    result.discountVatAmount = DiscountVatCtrl::reductionOf(c->totalPreTax(), 5, company->roundScaleAmount);
    // Closes the top sheet with the result, so it has to follow changeDiscountVatOrder.
    UiBus::instance().closeTopSheet(result.toVariant());
    return c;
}
