/*
 * Turns a bill's status, its offline sending state and its amounts into translated texts with
 * colours. The build functions choose text and colours, and status(), active() and paymentState()
 * repack their results as maps for QML. Everything is static and worked out anew on each call, so
 * a map is a snapshot that does not follow later changes.
 */
#include "statusordercomponent.h"

#include "platform/tr/tr.h"

namespace qorv {

namespace {

// The colours of the bill states.
constexpr QRgb kProcessingSurface = 0xFFFEEBC6;
constexpr QRgb kOrange = 0xFFFF9800;
constexpr QRgb kGreen = 0xFF09B409;
constexpr QRgb kCancelledSurface = 0xFFFFC7C7;
constexpr QRgb kRed = 0xFFFF2121;
constexpr QRgb kGrey = 0xFF9BA3B1;
constexpr QRgb kBlue = 0xFF0074BD;
// The top byte is the alpha: 0xCC makes this red about 80% opaque. It survives because the colours
// are built with QColor::fromRgba; the QColor(QRgb) constructor would ignore it.
constexpr QRgb kFailed = 0xCCEF4444;
constexpr QRgb kAmber = 0xFFFFD54F;
constexpr QRgb kWhite = 0xFFFFFFFF;

// Ten characters give a width of 50 + 5 * 10 = 100. An empty text still gives 50, so a badge made
// here never has width 0.
StatusOrderComponent::Badge badge(const QString &text, QRgb background, QRgb color)
{
    return {text, QColor::fromRgba(background), QColor::fromRgba(color), 50 + 5 * int(text.size())};
}

QVariantMap badgeMap(const StatusOrderComponent::Badge &b)
{
    return {{QStringLiteral("text"), b.text}, {QStringLiteral("background"), b.background},
        {QStringLiteral("color"), b.color}, {QStringLiteral("width"), b.width},
        {QStringLiteral("height"), StatusOrderComponent::badgeHeight},
        {QStringLiteral("radius"), StatusOrderComponent::badgeRadius}};
}

} // namespace

StatusOrderComponent::Badge StatusOrderComponent::buildStatus(int status)
{
    switch (status) {
    case 0: return badge(tr_(QStringLiteral("bills_processing")), kProcessingSurface, kOrange);
    case 1:
    case 3: // a bill with products taken back still shows as completed
        return badge(tr_(QStringLiteral("bills_complete")), kGreen, kWhite);
    case 2: return badge(tr_(QStringLiteral("bills_cancel")), kCancelledSurface, kRed);
    case 4: return badge(tr_(QStringLiteral("bills_returnProduct")), kGrey, kWhite);
    // An unknown status is still drawn, as an empty badge 50 wide.
    default: return badge(QString(), kGrey, kWhite);
    }
}

StatusOrderComponent::Badge StatusOrderComponent::buildActive(int active)
{
    switch (active) {
    case 1: return badge(tr_(QStringLiteral("order_notAsync")), kBlue, kWhite);
    case 0: return badge(tr_(QStringLiteral("bills_synced")), kGreen, kWhite);
    case 2: return badge(tr_(QStringLiteral("order_asyncError")), kFailed, kWhite);
    // The default Badge has width 0, which active() turns into shown = false.
    default: return {};
    }
}

StatusOrderComponent::Label StatusOrderComponent::buildTitleStatusPayment(
    double debt, bool amountIsZero, int status, double totalAmount)
{
    const auto label = [](const char *key, QRgb color) {
        return Label{tr_(QString::fromLatin1(key)), QColor::fromRgba(color)};
    };
    if (status == 0)
        return label("bills_unPaid", kOrange);
    // Tested before the debt, since a cancelled bill with a debt of 0 would otherwise read as
    // paid. Status 3 lands here too, although its badge says completed.
    if (status == 2 || status == 3)
        return amountIsZero ? label("order_notRefund", kOrange) : label("order_refunded", kGreen);
    // From here the debt decides. With a total of 100, a debt of 0 is paid, 40 is partly paid and
    // 100 is wholly owed.
    if (debt == 0)
        return label("bills_paidBill", kGreen);
    if (debt > 0 && debt < totalAmount)
        return label("bills_notPaidFullBill", kAmber);
    return label("bills_debited", kRed);
}

QVariantMap StatusOrderComponent::status(int status)
{
    return badgeMap(buildStatus(status));
}

QVariantMap StatusOrderComponent::active(int active)
{
    const Badge b = buildActive(active);
    QVariantMap map = badgeMap(b);
    map.insert(QStringLiteral("shown"), b.width > 0);
    return map;
}

QVariantMap StatusOrderComponent::paymentState(double debt, bool amountIsZero, int status, double totalAmount)
{
    const Label l = buildTitleStatusPayment(debt, amountIsZero, status, totalAmount);
    return {{QStringLiteral("text"), l.text}, {QStringLiteral("color"), l.color}};
}

} // namespace qorv
