#pragma once

#include "unitdetailctrl.h"

#include <memory>

namespace qorv {
class AppInfor;
class Permissions;
} // namespace qorv

namespace qorv::product {

class UnitRepository;

/// The unit creation sheet over the unit endpoint: the guard of creating in the products area,
/// the name check, the request under the loading overlay and the snack bar of its answer. A
/// refusal keeps the sheet open with the typed name.
class UnitDetailCtrlImp : public UnitDetailCtrl
{
    Q_OBJECT

public:
    /// The permission a unit creation needs: the products area's "create" code, the one a new
    /// product needs (the table names no code of its own for units).
    static inline const QString kCodeCreate = QStringLiteral("0601");

    explicit UnitDetailCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);
    ~UnitDetailCtrlImp() override;

    void createUnit() override;
    [[nodiscard]] std::optional<UnitRequest> createUnitRequest() const override;
    QCoro::Task<std::optional<UnitResponse>> unitRequest(UnitRequest request) override;

    /// The refusal of the name as the field shows it: "" when the name will do.
    [[nodiscard]] QString checkName() const;

private:
    QCoro::Task<> run();

    AppInfor &m_appInfor;
    Permissions &m_permissions;
    std::unique_ptr<UnitRepository> m_unitRepository;
};

} // namespace qorv::product
