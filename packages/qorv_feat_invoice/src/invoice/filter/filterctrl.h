#pragma once

#include "model/invoiceparams.h"

#include "controller/basegetxcontroller.h"

#include <QCoroTask>

#include <optional>

namespace qorv::invoice {

/// The invoice list's filter sheet: the period of the list, from a preset or with two date
/// pickers, applied or taken off. It starts from the list's current query and ends with a whole
/// new query for the list, or with none (the list then keeps its query).
class FilterCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the invoice list makes its filter")
    /// The list's search text, passed through unchanged.
    Q_PROPERTY(QString customerName READ customerName CONSTANT)
    /// The period's ends, "dd/MM/yyyy", empty when not set.
    Q_PROPERTY(QString fromDateStr READ fromDateStr NOTIFY datesChanged)
    Q_PROPERTY(QString toDateStr READ toDateStr NOTIFY datesChanged)
    /// Both ends set (the clear button shows, "Hủy" takes the period off).
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY datesChanged)

public:
    explicit FilterCtrl(
        const InvoiceParams &listFilter, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The day texts' pattern.
    static inline const QString kDayPattern = QStringLiteral("dd/MM/yyyy");

    [[nodiscard]] QString customerName() const { return m_customerName; }
    [[nodiscard]] QString fromDateStr() const { return m_fromDateStr; }
    [[nodiscard]] QString toDateStr() const { return m_toDateStr; }
    [[nodiscard]] bool hasChanges() const { return !m_fromDateStr.isEmpty() && !m_toDateStr.isEmpty(); }
    /// What the sheet closed with: a new query, or none.
    [[nodiscard]] const std::optional<InvoiceParams> &result() const { return m_result; }

    /// "Tùy chọn": the preset sheet; a chosen preset fills both ends.
    virtual QCoro::Task<> choosePreset() = 0;
    /// The from-date and to-date pickers.
    virtual QCoro::Task<> pickFromDate() = 0;
    virtual QCoro::Task<> pickToDate() = 0;
    /// The clear button: both ends emptied.
    void clearDates() { setDates({}, {}); }
    /// "Hủy": the empty query when both ends are set, else none; the sheet closes.
    void cancel();
    /// "Áp dụng": the query with this period (one end, or none, is allowed); the sheet closes.
    void apply();

    // What the sheet calls.
    Q_INVOKABLE void onOptional() { choosePreset(); }
    Q_INVOKABLE void onPickFrom() { pickFromDate(); }
    Q_INVOKABLE void onPickTo() { pickToDate(); }
    Q_INVOKABLE void onClear() { clearDates(); }
    Q_INVOKABLE void onCancel() { cancel(); }
    Q_INVOKABLE void onApply() { apply(); }

Q_SIGNALS:
    void datesChanged();
    /// The sheet is done (cancel or apply); result() holds what it gives.
    void finished();

protected:
    void setDates(const QString &from, const QString &to);

private:
    QString m_customerName;
    QString m_fromDateStr;
    QString m_toDateStr;
    std::optional<InvoiceParams> m_result;
};

} // namespace qorv::invoice
