#pragma once

#include "createreceiptpaymentctrl.h"

#include "repository/receiptpaymentrepository.h"

#include "controller/services.h"

#include <QDateTime>

namespace qorv {
class AppInfor;
class Clock;
class Registry;
class Router;
} // namespace qorv

namespace qorv::receiptpayment {

/// The form's controller. Only the answer of the latest read is applied; a save or a delete on
/// its way ignores a second press, and nothing is sent while a read runs. After a successful
/// save or delete the form shows a new entry of the same type, unless the list handed it another
/// entry meanwhile.
class CreateReceiptPaymentCtrlImp : public CreateReceiptPaymentCtrl
{
    Q_OBJECT

public:
    /// `routeArgument`: on a phone the route's ReceiptPaymentByIdRequest (or a map of its keys);
    /// on a tablet or desktop nothing (the list hands each entry to `getReceiptPaymentDetail`).
    explicit CreateReceiptPaymentCtrlImp(
        const QVariant &routeArgument = {}, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The registered CreateReceiptPaymentCtrl, else a new one registered under that type.
    static CreateReceiptPaymentCtrl *obtain(
        const QVariant &routeArgument, const Services &services = Services::process());

    /// The keypad's settings, then the route's entry (a phone) or the empty state (the wide pane).
    void onInit() override;

    [[nodiscard]] int amountDecimals() const override;
    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] CreateReceiptPaymentModel saveBody() const override;
    QCoro::Task<> getReceiptPaymentDetail(
        std::optional<ReceiptPaymentByIdRequest> receipPayment = std::nullopt) override;
    void fillData() override;
    void resetData() override;
    QCoro::Task<> createReceiptPayment() override;
    QCoro::Task<> deleteReceiptPayment() override;
    QCoro::Task<> selectDate() override;
    QCoro::Task<> getBusinessType() override;
    void setPickedDay(const QDate &day) override;
    void askDelete() override;

    /// The first day the picker offers: 1 January of the year before now.
    [[nodiscard]] QDate firstDay() const;
    /// A date-time text of the back-end ("yyyy-MM-dd HH:mm", anything after it ignored) with its
    /// seconds set to 00, as "yyyy-MM-dd HH:mm:ss"; empty when it does not read.
    [[nodiscard]] static QString toMinute(const QString &text);

private:
    /// The keypad of the amount: the store's decimals, read-only for a linked entry.
    void buildConfig();
    [[nodiscard]] qint64 currentStore() const;
    [[nodiscard]] QDateTime now() const;
    /// The answer of a save or a delete: its snack bar; on success the form starts a new entry
    /// (unless it was handed another one meanwhile) and, on a phone, the page closes.
    void afterWrite(const BaseResponsePos<> &answer, quint64 ticket, bool wasDelete);

    // Services, resolved once.
    const Services m_services; ///< handed to the business-type picker
    Router &m_router;
    AppInfor &m_appInfor;
    Clock &m_clock;

    const QVariant m_routeArgument;
    const bool m_isTablet;
    ReceiptPaymentRepository m_repository{this};
    /// Raised by each read and each change of entry; an answer with an older ticket is dropped.
    quint64 m_readTicket = 0;
    bool m_picking = false;
    bool m_pickingDate = false;
};

} // namespace qorv::receiptpayment
