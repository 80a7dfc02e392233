#pragma once

#include "component/shiftinputmoneymixin.h"
#include "component/shiftview.h"

#include "controller/basegetxcontroller.h"
#include "models/closeshiftrequest.h"

#include <QCoroTask>

namespace qorv::shift {

class ShiftManagementCtrl;

/// One shift as the back-end reports it: who worked it, when, its cash figures, the sales and the
/// other receipts and payments, its note; a running shift closes from here. Works online only.
class ShiftDetailCtrl : public BaseGetxController, public ShiftInputMoneyMixin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the shift routes make their controllers")
    Q_PROPERTY(bool hasShift READ hasShift NOTIFY shiftChanged)
    /// The shown shift as a ShiftView's keys (empty without one).
    Q_PROPERTY(QVariantMap shift READ shiftView NOTIFY shiftChanged)
    /// The note field's text: the shown shift's description, or "".
    Q_PROPERTY(QString note READ note NOTIFY shiftChanged)
    /// A shift is shown that has not finished.
    Q_PROPERTY(bool showCloseButton READ showCloseButton NOTIFY shiftChanged)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)

public:
    ShiftDetailCtrl(const Services &services, QObject *parent = nullptr)
        : BaseGetxController(services, parent)
        , ShiftInputMoneyMixin(services)
    {
    }

    [[nodiscard]] const std::optional<ShiftDetailModel> &shiftDetail() const { return m_shiftDetail; }
    [[nodiscard]] std::optional<qint64> shiftId() const { return m_shiftId; }
    [[nodiscard]] bool hasShift() const { return m_shiftDetail.has_value(); }
    [[nodiscard]] virtual QVariantMap shiftView() const = 0;
    [[nodiscard]] QString note() const { return m_note; }
    [[nodiscard]] bool showCloseButton() const
    {
        return m_shiftDetail && m_shiftDetail->status != ShiftStatusEnum::finished;
    }
    [[nodiscard]] virtual bool isTabletLayout() const = 0;

    /// Loads the shift `id`; only the answer for the shift asked last is applied.
    virtual QCoro::Task<> getShiftDetail(qint64 id) = 0;
    [[nodiscard]] virtual CloseShiftRequest getCloseShiftRequest(
        const QString &note, qint64 amount, qint64 shiftId) const = 0;
    virtual QCoro::Task<> closeShift(QString note, qint64 amount, qint64 shiftId) = 0;
    /// The close button's flow: the money sheet in close mode, then closeShift. Once at a time.
    virtual QCoro::Task<> closeShownShift() = 0;
    /// The registered list controller, or none.
    [[nodiscard]] virtual ShiftManagementCtrl *shiftManagementCtrl() const = 0;

    Q_INVOKABLE void tapCloseShift() { closeShownShift(); }

Q_SIGNALS:
    void shiftChanged();

protected:
    void setShiftDetail(std::optional<ShiftDetailModel> shift);

    std::optional<qint64> m_shiftId;

private:
    std::optional<ShiftDetailModel> m_shiftDetail;
    QString m_note;
};

} // namespace qorv::shift
