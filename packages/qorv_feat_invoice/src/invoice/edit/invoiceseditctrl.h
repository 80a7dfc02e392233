#pragma once

#include "model/invoicecustomerresponse.h"
#include "model/invoiceeditrequest.h"
#include "model/invoiceresponse.h"

#include "controller/basegetxcontroller.h"

#include <QCoroTask>
#include <QStringList>

namespace qorv::invoice {

/// The invoice editor's state: the customer, the arising date, the payment method (cash, bank
/// transfer or a typed one) and the three money fields (the total to pay follows the total
/// before tax and the VAT amount). InvoicesEditCtrlImp does the work; InvoiceEditPage binds to it.
class InvoicesEditCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the invoice routes make their controllers")
    Q_PROPERTY(QString customerName READ customerName NOTIFY customerChanged)
    Q_PROPERTY(QString arisingDate READ arisingDate NOTIFY arisingDateChanged)
    /// 0 cash, 1 bank transfer, 2 another method (the typed text).
    Q_PROPERTY(int paymentMethodIndex READ paymentMethodIndex NOTIFY paymentChanged)
    /// The method as the form shows it: the typed text for 2, else the option's text.
    Q_PROPERTY(QString paymentMethodText READ paymentMethodText NOTIFY paymentChanged)
    Q_PROPERTY(QString otherMethod READ otherMethod WRITE setOtherMethod NOTIFY paymentChanged)
    /// The three options' texts (translation keys), in index order.
    Q_PROPERTY(QStringList paymentOptions READ paymentOptions CONSTANT)
    Q_PROPERTY(QString totalPreTax READ totalPreTax WRITE setTotalPreTax NOTIFY moneyChanged)
    Q_PROPERTY(QString vatAmount READ vatAmount WRITE setVatAmount NOTIFY moneyChanged)
    Q_PROPERTY(QString totalAmount READ totalAmount WRITE setTotalAmount NOTIFY moneyChanged)
    Q_PROPERTY(int vatRate READ vatRate NOTIFY customerChanged)
    /// A save is on its way: the button does nothing meanwhile.
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)

public:
    static constexpr int kCash = 0;
    static constexpr int kBanking = 1;
    static constexpr int kOther = 2;

    using BaseGetxController::BaseGetxController;

    [[nodiscard]] const CustomerResponse &customer() const { return m_customer; }
    [[nodiscard]] QString customerName() const { return m_customer.name; }
    [[nodiscard]] QString arisingDate() const { return m_arisingDate; }
    [[nodiscard]] int paymentMethodIndex() const { return m_paymentIndex; }
    [[nodiscard]] QString paymentMethodText() const;
    [[nodiscard]] QString otherMethod() const { return m_otherMethod; }
    void setOtherMethod(const QString &text);
    [[nodiscard]] static QStringList paymentOptions();
    [[nodiscard]] QString amount() const { return m_amount; }
    [[nodiscard]] QString discountAmount() const { return m_discount; }
    [[nodiscard]] QString totalPreTax() const { return m_totalPreTax; }
    /// The typed total before tax, as money text; the total to pay follows.
    void setTotalPreTax(const QString &text);
    [[nodiscard]] QString vatAmount() const { return m_vatAmount; }
    void setVatAmount(const QString &text);
    [[nodiscard]] QString totalAmount() const { return m_totalAmount; }
    /// A typed total changes nothing else.
    void setTotalAmount(const QString &text);
    [[nodiscard]] int vatRate() const { return m_vatRate; }
    [[nodiscard]] bool isSaving() const { return m_saving; }
    [[nodiscard]] const InvoiceEditRequest &editRequest() const { return m_request; }

    /// The form from `invoice`.
    void importInvoice(const InvoiceResponse &invoice);
    /// The total to pay: the total before tax plus the VAT amount.
    void updateTotalAmount();
    /// The request from the form.
    void saveData();
    /// The payment-method sheet's "Đồng ý" with its choice: false (with the message) when the
    /// typed method is needed and blank.
    Q_INVOKABLE bool choosePaymentMethod(int index);
    void setCustomer(const CustomerResponse &customer);
    void setArisingDate(const QString &text);

    /// The calendar button: today in the picker; the chosen day becomes the arising date.
    Q_INVOKABLE virtual void pickArisingDate() = 0;
    /// The customer row's "Chọn khách hàng".
    Q_INVOKABLE virtual void getCustomerItem() = 0;
    /// "Thay đổi": the payment-method sheet.
    Q_INVOKABLE virtual void openPaymentMethod() = 0;
    /// "Cập nhật".
    Q_INVOKABLE virtual void editInvoice() = 0;

Q_SIGNALS:
    void customerChanged();
    void arisingDateChanged();
    void paymentChanged();
    void moneyChanged();
    void isSavingChanged();

protected:
    void setSaving(bool on);

    InvoiceResponse m_invoice;
    InvoiceEditRequest m_request;

private:
    CustomerResponse m_customer;
    QString m_arisingDate;
    int m_paymentIndex = kCash;
    QString m_otherMethod;
    QString m_amount, m_discount, m_totalPreTax, m_vatAmount, m_totalAmount;
    int m_vatRate = 0;
    bool m_saving = false;
};

} // namespace qorv::invoice
