#pragma once

#include "invoiceemailstate.h"

#include "model/invoiceresponse.h"

#include "controller/basegetxcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>
#include <QVariant>

namespace qorv::invoice {

/// One electronic invoice on screen: its error, statuses, pattern and number, the customer,
/// its lines (the default "SP1" lines left out) and totals, and the two buttons that fit its
/// progress (edit or publish before it is sent; publish or e-mail, and view the PDF, after).
/// When the invoice cannot be read the page shows why, with a retry. InvoicesDetailCtrlImp does
/// the work; the page binds to this.
class InvoicesDetailCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the invoice routes make their controllers")
    Q_PROPERTY(qint64 invoiceId READ invoiceId CONSTANT)
    Q_PROPERTY(bool hasInvoice READ hasInvoice NOTIFY invoiceChanged)
    /// The invoice's keys (the loaded record), empty before the first load.
    Q_PROPERTY(QVariantMap invoice READ invoiceMap NOTIFY invoiceChanged)
    /// The publishing status and the tax authority's check, null when the invoice has none.
    Q_PROPERTY(QVariant status READ status NOTIFY invoiceChanged)
    Q_PROPERTY(QVariant taxCheckStatus READ taxCheckStatus NOTIFY invoiceChanged)
    /// The two badges ({key, color, textColor, textOpacity}); the tax check's is empty when the
    /// invoice has none.
    Q_PROPERTY(QVariantMap statusBadge READ statusBadge NOTIFY invoiceChanged)
    Q_PROPERTY(QVariantMap taxCheckBadge READ taxCheckBadge NOTIFY invoiceChanged)
    Q_PROPERTY(bool showNo READ showNo NOTIFY invoiceChanged)
    Q_PROPERTY(QString noText READ noText NOTIFY invoiceChanged)
    /// The lines shown: the invoice's lines without the default ones.
    Q_PROPERTY(qorv::RecordListModelBase *lines READ linesModel CONSTANT)
    /// "Tổng số (n)" with the number of lines shown.
    Q_PROPERTY(QString totalBillLabel READ totalBillLabel NOTIFY invoiceChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY invoiceChanged)
    Q_PROPERTY(QString discountText READ discountText NOTIFY invoiceChanged)
    Q_PROPERTY(QString totalPreTaxText READ totalPreTaxText NOTIFY invoiceChanged)
    Q_PROPERTY(QString vatText READ vatText NOTIFY invoiceChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY invoiceChanged)
    /// The outlined button is shown (before publishing, not for a token store).
    Q_PROPERTY(bool showOutlined READ showOutlined NOTIFY invoiceChanged)
    /// The two buttons' texts (translation keys).
    Q_PROPERTY(QString outlinedText READ outlinedText NOTIFY invoiceChanged)
    Q_PROPERTY(QString filledText READ filledText NOTIFY invoiceChanged)
    /// The load failed: the page shows `loadError` and a retry instead of the spinner.
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadStateChanged)
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadStateChanged)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// A publish or a PDF fetch is on its way: the buttons do nothing meanwhile.
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    Q_PROPERTY(qorv::invoice::InvoiceEmailState *emailState READ emailState CONSTANT)

public:
    /// The key of the default line the back-end adds; such lines are not shown.
    static inline const QString kDefaultLineKey = QStringLiteral("invoice_productCodeDefault");
    /// The store's method "Token - Mới tạo lập": such a store cannot edit an invoice.
    static constexpr int kInvoiceMethodToken = 3;

    /// `email`: the sheet's run-wide state (a fresh one when none is given).
    InvoicesDetailCtrl(
        qint64 id, std::shared_ptr<InvoiceEmailState> email, const Services &services, QObject *parent = nullptr);

    [[nodiscard]] qint64 invoiceId() const { return m_id; }
    [[nodiscard]] bool hasInvoice() const { return m_invoice.has_value(); }
    [[nodiscard]] const std::optional<InvoiceResponse> &invoice() const { return m_invoice; }
    [[nodiscard]] QVariantMap invoiceMap() const;
    [[nodiscard]] QVariant status() const;
    [[nodiscard]] QVariant taxCheckStatus() const;
    [[nodiscard]] QVariantMap statusBadge() const;
    [[nodiscard]] QVariantMap taxCheckBadge() const;
    [[nodiscard]] bool showNo() const { return m_invoice && m_invoice->no.has_value(); }
    [[nodiscard]] QString noText() const;
    [[nodiscard]] RecordListModelBase *linesModel() { return &m_lines; }
    [[nodiscard]] const QList<ProductInvoice> &lines() const { return m_lines.items(); }
    [[nodiscard]] QString totalBillLabel() const;
    [[nodiscard]] QString amountText() const;
    [[nodiscard]] QString discountText() const;
    [[nodiscard]] QString totalPreTaxText() const;
    [[nodiscard]] QString vatText() const;
    [[nodiscard]] QString totalText() const;
    /// Not sent for publishing yet: neither a tax check nor a number.
    [[nodiscard]] bool isNotSent() const { return !m_invoice || m_invoice->isSelectable(); }
    [[nodiscard]] bool showOutlined() const;
    [[nodiscard]] QString outlinedText() const;
    [[nodiscard]] QString filledText() const;
    [[nodiscard]] bool loadFailed() const { return m_loadFailed; }
    [[nodiscard]] QString loadError() const { return m_loadError; }
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] bool isBusy() const { return m_busy; }
    [[nodiscard]] InvoiceEmailState *emailState() const { return m_email.get(); }

    /// A line's quantity row: "SL: 2 (Ly)" (no brackets without a unit); empty for a note line.
    Q_INVOKABLE QString lineQuantityText(int row) const;
    /// A line's amount as whole money units; empty for a note line.
    Q_INVOKABLE QString lineAmountText(int row) const;

    /// Money as the totals show it: the money text and " ₫".
    [[nodiscard]] QString money(double value) const;
    /// The lines of `invoice` without the default lines, in their order.
    [[nodiscard]] QList<ProductInvoice> shownLines(const InvoiceResponse &invoice) const;

    /// Loads the invoice; the editor calls it again after a save.
    virtual QCoro::Task<> getDataInvoiceDetail() = 0;

    // What the page calls.
    /// The retry of a failed load.
    Q_INVOKABLE virtual void retry() = 0;
    Q_INVOKABLE virtual void pressOutlined() = 0;
    Q_INVOKABLE virtual void pressFilled() = 0;
    /// The e-mail sheet's address field submitted: true when the address became a chip.
    Q_INVOKABLE virtual bool addEmail(const QString &text) = 0;
    /// The e-mail sheet's "Gửi".
    Q_INVOKABLE virtual void sendEmails() = 0;
    /// The e-mail sheet's "Hủy".
    Q_INVOKABLE virtual void closeEmailSheet() = 0;

Q_SIGNALS:
    void invoiceChanged();
    void loadStateChanged();
    void isBusyChanged();

protected:
    void setInvoice(InvoiceResponse invoice);
    void setLoadFailed(bool failed, const QString &reason = {});
    void setBusy(bool on);
    /// The store's invoice method, none when the session has no store.
    [[nodiscard]] virtual std::optional<int> invoiceMethod() const = 0;

    const qint64 m_id;
    std::shared_ptr<InvoiceEmailState> m_email;

private:
    std::optional<InvoiceResponse> m_invoice;
    RecordListModel<ProductInvoice> m_lines;
    bool m_loadFailed = false;
    QString m_loadError;
    bool m_busy = false;
};

} // namespace qorv::invoice
