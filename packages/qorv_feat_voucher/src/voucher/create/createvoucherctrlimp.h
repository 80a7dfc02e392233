#pragma once

#include "createvoucherctrl.h"

#include "voucher/model/argumenttovoucherdetail.h"
#include "voucher/model/createvoucherrequest.h"
#include "voucher/repository/voucherrepository.h"

#include "controller/services.h"

#include <QDateTime>

namespace qorv::voucher {

class VoucherManagementCtrl;

/// The simple-voucher form's controller, registered under the opening's tag for its page's life
/// (every opening of the list makes a fresh tag, so every opening gets its own form).
class CreateVoucherCtrlImp : public CreateVoucherCtrl
{
    Q_OBJECT

public:
    CreateVoucherCtrlImp(ArgumentToVoucherDetail argument, const Services &services = Services::process(),
        StoreId storeId = sessionStoreId(), QObject *parent = nullptr);

    /// The form registered under `tag`, or a new one for `argument` registered under it.
    static CreateVoucherCtrlImp *obtain(
        const QString &tag, const ArgumentToVoucherDetail &argument, const Services &services = Services::process());
    /// The route's factory: its argument is an ArgumentToVoucherDetail, or nothing for a new voucher.
    static QObject *forRoute(const QVariant &arguments, const Services &services = Services::process());

    /// Takes the voucher of the argument, if any, into the form.
    void onInit() override;
    /// Fills the form from `voucher`.
    void showVoucherDetail(const VoucherModel &voucher);

    [[nodiscard]] QString codeText() const override { return m_code; }
    [[nodiscard]] QString nameText() const override { return m_name; }
    [[nodiscard]] QString valueText() const override { return m_value; }
    [[nodiscard]] int discountKind() const override { return m_discountKind; }
    [[nodiscard]] int status() const override { return m_status; }
    [[nodiscard]] QString fromDate() const override;
    [[nodiscard]] QString toDate() const override;
    [[nodiscard]] QString fromDateText() const override;
    [[nodiscard]] QString toDateText() const override;
    [[nodiscard]] QString codeError() const override { return m_codeError; }
    [[nodiscard]] QString nameError() const override { return m_nameError; }
    [[nodiscard]] QString valueError() const override { return m_valueError; }
    [[nodiscard]] QString dateError() const override { return m_dateError; }
    [[nodiscard]] bool isEdit() const override { return m_voucher.has_value(); }
    [[nodiscard]] bool isSaving() const override { return m_saving; }
    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] QVariantList statusOptions() const override;
    [[nodiscard]] QVariantList kindOptions() const override;
    [[nodiscard]] const std::optional<VoucherModel> &voucher() const { return m_voucher; }
    [[nodiscard]] const ArgumentToVoucherDetail &argument() const { return m_argument; }

    void setCode(const QString &text) override;
    void setName(const QString &text) override;
    QString setValueText(const QString &text) override;
    void chooseKind(int kind) override;
    void chooseStatus(int status) override;
    void selectDateFromDate() override;
    void selectDateToDate() override;
    void save() override;
    void applyVoucher() override;
    void deleteVoucher() override;

    /// A picked day as the form keeps it: that day at 00:00:00.
    [[nodiscard]] static QDateTime getDate(QDate day) { return QDateTime(day, QTime(0, 0)); }
    /// The request of the form as it stands, with `id` when updating.
    [[nodiscard]] CreateVoucherRequest request(std::optional<qint64> id = std::nullopt) const;
    /// Checks the three inputs and the dates; sets their messages. True when all pass.
    bool validate();

    QCoro::Task<> saveVoucher();
    QCoro::Task<> updateVoucher();
    QCoro::Task<> pickFromDate();
    QCoro::Task<> pickToDate();
    /// Sends the delete (after the confirmation).
    QCoro::Task<> sendDelete();

    /// The value field read as a whole number.
    [[nodiscard]] qint64 value() const;

private:
    QCoro::Task<> send(bool update);
    void setSaving(bool on);
    void clearError(QString &error, const QString &text);
    /// The list controller when its page stands.
    [[nodiscard]] VoucherManagementCtrl *listCtrl() const;
    void showAnswer(const BaseResponsePos<> &answer);

    // Services, resolved once.
    Router &m_router;
    Permissions &m_permissions;
    Clock &m_clock;
    Registry &m_registry;
    const bool m_isTablet;

    ArgumentToVoucherDetail m_argument;
    std::optional<VoucherModel> m_voucher;
    VoucherRepository m_repository;
    QString m_code;
    QString m_name;
    QString m_value;
    int m_discountKind = VoucherConditionModel::ByPercent;
    int m_status = VoucherModel::Running;
    QDateTime m_fromDate;
    QDateTime m_toDate;
    QString m_codeError;
    QString m_nameError;
    QString m_valueError;
    QString m_dateError;
    bool m_saving = false;
};

} // namespace qorv::voucher
