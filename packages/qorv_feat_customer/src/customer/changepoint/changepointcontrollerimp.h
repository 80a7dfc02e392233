#pragma once

#include "changepointcontroller.h"

#include "repository/customerrepository.h"

namespace qorv {
class Permissions;
}

namespace qorv::customer {

/// The point-and-money sheet: checks the inputs, asks for confirmation, sends the change once
/// (a second confirm while it runs does nothing) and closes with the changed record. Every change
/// passes the permission guard of customer changes ("0303") and, offline, the no-internet dialog.
class ChangePointControllerImp : public ChangePointController
{
    Q_OBJECT

public:
    /// The permission every point or money change needs: saving changes to a customer.
    static inline const QString kChangeCode = QStringLiteral("0303");

    /// `comId`: the store the change is made in.
    ChangePointControllerImp(CustomerResponse customer, qint64 comId, const Services &services = Services::process(),
        QObject *parent = nullptr);

    /// The base start, then the keypads.
    void onInit() override;

    void initKeyboard() override;
    void confirmBtn() override;
    QCoro::Task<> savePoint(int type) override;
    void passData(const SavePointRequest &request, const QString &message) override;
    void updateAmount() override;

    /// The request the inputs make for `type` (what savePoint sends).
    [[nodiscard]] SavePointRequest request(int type) const;
    /// The confirmation's text: "Bạn có chắc chắn muốn nạp 100,000 đồng không?".
    [[nodiscard]] QString confirmText() const;

private:
    /// The point keypad's rule after every change of its text: capped at the balance when the
    /// change takes points, and an exchange's money recomputed.
    void onPointText();

    Permissions &m_permissions;
    const qint64 m_comId;
    CustomerRepository m_repository;
    bool m_keyboardsConnected = false; ///< the sheet may be built again: one connection each
    bool m_capping = false;            ///< the point text is being rewritten by its own rule
};

} // namespace qorv::customer
