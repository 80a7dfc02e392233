#pragma once

#include "component/sheetholder.h"
#include "discountvat/controller/discountvatctrl.h"

namespace qorv {

/// The tax-reduction page's controller, made for the page's "model" (the bill's reduction).
class DiscountVatHolder : public SheetHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(qorv::DiscountVatCtrl *controller READ controller NOTIFY controllerChanged)

public:
    explicit DiscountVatHolder(QObject *parent = nullptr);

    [[nodiscard]] QVariant model() const { return m_model; }
    /// Taken when the page is built; later changes do not remake the controller.
    void setModel(const QVariant &model);
    [[nodiscard]] DiscountVatCtrl *controller() const { return m_controller; }

Q_SIGNALS:
    void modelChanged();

protected:
    void build() override;

private:
    QVariant m_model;
    DiscountVatCtrl *m_controller = nullptr;
};

} // namespace qorv
