#pragma once

#include "controller/paymentcontroller.h"
#include "controller/services.h"
#include "models/paymentargument.h"
#include "models/paymentmb.h"
#include "sheetholder.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <optional>

namespace qorv {

/// How an opener shows the payment sheet and reads what it closes with. The sheet is opened by
/// its address with the property "argument"; it makes its own controller.
class PaymentSheet
{
public:
    [[nodiscard]] static QUrl sheetPage();

    /// The sheet's properties for `argument`: "argument", the argument's keys plus "isReturn" and
    /// "isRefund".
    [[nodiscard]] static QVariantMap properties(const PaymentArgument &argument);
    /// The argument in the sheet's "argument" property; an unreadable one gives an empty
    /// argument (a total of 0) and a warning.
    [[nodiscard]] static PaymentArgument argumentOf(const QVariant &argument);

    /// Opens the sheet titled `title` (a key: "order_confirmPaymentOrder", "bills_confirmPayment",
    /// "bills_confirmRefund") as a mini sheet, a third of the window wide on the desktop layout;
    /// completes with the payment confirmed, or nothing when the sheet was closed otherwise.
    static QCoro::Task<std::optional<PaymentMB>> show(
        PaymentArgument argument, QString title, Services services = Services::process());
};

/// The payment sheet's controller, made from the sheet's "argument" when the page is built and
/// registered while the page lives.
class PaymentHolder : public SheetHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant argument READ argument WRITE setArgument NOTIFY argumentChanged)
    Q_PROPERTY(qorv::PaymentController *controller READ controller NOTIFY controllerChanged)

public:
    explicit PaymentHolder(QObject *parent = nullptr);

    [[nodiscard]] QVariant argument() const { return m_argument; }
    /// Taken when the page is built; later changes do not remake the controller.
    void setArgument(const QVariant &argument);
    [[nodiscard]] PaymentController *controller() const { return m_controller; }

Q_SIGNALS:
    void argumentChanged();

protected:
    void build() override;

private:
    QVariant m_argument;
    PaymentController *m_controller = nullptr;
};

} // namespace qorv
