#pragma once

#include "controller/services.h"
#include "filterbillctrl.h"
#include "orderview/model/orderrequest.h"
#include "sheetholder.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>

#include <optional>

namespace qorv {

/// How an opener shows the bill filter and reads what it closes with. The sheet takes no
/// property; it makes its own controller, which starts from the registered bills list's query.
class FilterBillSheet
{
public:
    [[nodiscard]] static QUrl sheetPage();
    /// The query in what the sheet closed with (its JSON keys), or nothing when it was dismissed.
    [[nodiscard]] static std::optional<OrderRequest> resultOf(const QVariant &closedWith);
    /// Opens the sheet titled "Bộ lọc"; completes with the list's new query, or nothing.
    static QCoro::Task<std::optional<OrderRequest>> show(Services services = Services::process());
};

/// The bill filter's controller, made when the sheet is built and registered while it lives.
class FilterBillHolder : public SheetHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qorv::FilterBillCtrl *controller READ controller NOTIFY controllerChanged)

public:
    explicit FilterBillHolder(QObject *parent = nullptr);

    [[nodiscard]] FilterBillCtrl *controller() const { return m_controller; }

protected:
    void build() override;

private:
    FilterBillCtrl *m_controller = nullptr;
};

} // namespace qorv
