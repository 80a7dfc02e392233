#pragma once

#include "controller/services.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace qorv {

class AppConfig;
class AppInfor;
class UiBus;

/// QML's door to the shared order views' texts, rules and shapes (`OrderComponent.toppingText(...)`)
/// and to the kitchen detail sheet. Lines and toppings are the maps of their JSON keys (as the
/// list models give them). Its services are taken when QML first uses it.
class OrderComponentBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OrderComponent)
    QML_SINGLETON
    /// " -" a hundred times.
    Q_PROPERTY(QString textDivider READ textDivider CONSTANT)
    /// The logged-in store is a fuel seller (its pictures are the pump's).
    Q_PROPERTY(bool isGas READ isGas CONSTANT)
    /// The kitchen chip of a bill line is shown (the store's business type is 0).
    Q_PROPERTY(bool showsKitchenChip READ showsKitchenChip CONSTANT)

public:
    explicit OrderComponentBridge(const Services &services = Services::process(), QObject *parent = nullptr);
    static OrderComponentBridge *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] static QString textDivider();
    [[nodiscard]] bool isGas() const;
    [[nodiscard]] bool showsKitchenChip() const;

    /// The toppings of a line joined by " - " ("x2 Trân châu - x1 Thạch").
    Q_INVOKABLE static QString toppingText(const QVariant &toppings);
    /// {shown, tag, amount}.
    Q_INVOKABLE static QVariantMap vatRow(int invoiceType, int vatRate, double vatAmount);
    /// {shown, label, amount} of a line.
    Q_INVOKABLE static QVariantMap taxReductionRow(const QVariant &line, bool isDetail);
    /// {shown, served, text, width}.
    Q_INVOKABLE static QVariantMap kitchenProgress(double processed, double delivered);
    Q_INVOKABLE static QString money(double value);
    Q_INVOKABLE static QString quantity(double value);
    /// The SVG outline of a coupon card; `position` below 0: the middle.
    Q_INVOKABLE static QString cuponPath(double width, double height, double gap, double position);
    Q_INVOKABLE static QString receiptEdgePath(double width, double height);

    /// Opens the kitchen detail sheet of a bill line.
    Q_INVOKABLE void openInfomationProduct(const QVariant &line);

private:
    UiBus &m_ui;
    AppConfig &m_appConfig;
    AppInfor &m_appInfor;
};

/// QML's door to the promotion chips' texts and the gift-line rules (`PromotionComponent`).
class PromotionComponentBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PromotionComponent)
    QML_SINGLETON

public:
    using QObject::QObject;

    /// "- 10 %", "- 20,000 ₫".
    Q_INVOKABLE static QString moneyPromotion(double value);
    /// The price before the promotion, "45,000 ₫".
    Q_INVOKABLE static QString textPromotion(double amount);
    /// The gift lines of a promotion (all of them for an id that is null or undefined).
    Q_INVOKABLE static QVariantList giftLines(const QVariant &lines, const QVariant &idVoucher);
    /// "x2 Bánh flan".
    Q_INVOKABLE static QString giftLineText(const QVariant &line);
};

} // namespace qorv
