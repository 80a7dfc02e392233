#include "discountvatgallery.h"

#include "discountvat/controller/discountvatctrl.h"
#include "utils/routepageorder.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"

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
    [](SheetRequest r) -> QCoro::Task<> { co_await UiBus::instance().showSheet(std::move(r)); }(std::move(request));
}

} // namespace

void DiscountVatGallery::openChosen()
{
    open();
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
