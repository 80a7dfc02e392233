/*
 * Opens the point-exchange sheet on made-up cards, and prepares a create-order screen billed to a
 * member with points. Both sheet states use the same opener and differ in the card's rate and in
 * whether points are typed afterwards. The order variant borrows its controller from
 * CreateOrderGallery and reuses the card builder, so its member matches the card of openExchange.
 */
#include "exchangepointgallery.h"

#include "createordergallery.h"

#include "createorder/controller/createorderctrl.h"
#include "exchangepoint/controller/exchangepointctrlimp.h"
#include "exchangepoint/exchangepoint.h"
#include "platform/registry/registry.h"
#include "topping/controllersheet.h"

#include <QTimer>

using namespace qorv;

namespace {

// Points and money are written both to the argument and to its card, so the two agree. A rate of 0
// stands for a card kind without exchange.
CardArgument card(qint64 points, double money, qint64 rate, const QString &name)
{
    CardArgument a;
    a.pointBalance = points;
    a.moneyBalance = money;
    CardInformation info;
    info.cardName = name;
    info.point = points;
    info.amount = money;
    info.redeemValue = rate;
    a.cardInformation = info;
    return a;
}

void open(const CardArgument &argument)
{
    showControllerSheet<ExchangePointCtrl>(makeShared<ExchangePointCtrlImp>(argument), ExchangePoint::sheetPage,
        QStringLiteral("order_exchangePoint"), {}, Services::process());
}

} // namespace

void ExchangePointGallery::openExchange()
{
    open(card(150, 20000, 100, QStringLiteral("Thẻ Thân thiết")));
    QTimer::singleShot(100, [] {
        // 40 of the 150 points at a rate of 100 come to 4000.
        if (ExchangePointCtrl *c = Registry::instance().find<ExchangePointCtrl>())
            c->pointField()->setText(QStringLiteral("40"));
    });
}

void ExchangePointGallery::openNoRate()
{
    open(card(60, 5000, 0, QStringLiteral("Thẻ Đồng")));
}

QObject *ExchangePointGallery::createOrderWithMember()
{
    auto *c = qobject_cast<CreateOrderCtrl *>(
        CreateOrderGallery::instance().createOrder(QStringLiteral("cafe"), true, true));
    // Also covers a screen that did not load, since casting null gives null.
    if (!c)
        return nullptr;
    CustomerResponse member = CustomerResponse::empty();
    member.id = 18;
    member.comId = 101;
    member.code = QStringLiteral("KH5");
    member.name = QStringLiteral("Trần Thu Trang");
    member.phoneNumber = QStringLiteral("0945123789");
    member.pointBalance = 150;
    member.moneyBalance = 20000;
    member.cardInformation = card(150, 20000, 100, QStringLiteral("Thẻ Thân thiết")).cardInformation;
    c->setCustomer(member);
    return c;
}
