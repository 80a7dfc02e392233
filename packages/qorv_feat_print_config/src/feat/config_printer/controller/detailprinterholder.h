#pragma once

#include "detailprinterctrl.h"

#include "platform/registry/registrylease.h"

#include <QObject>
#include <QQmlEngine>

namespace qorv {

/// The detail beside the printer list on a wide screen, which has no route of its own: the
/// registered one when there is one, else a new one (empty, showing its hint) registered while
/// the wide list lives.
class DetailPrinterHolder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qorv::DetailPrinterCtrl *controller READ controller CONSTANT)

public:
    explicit DetailPrinterHolder(QObject *parent = nullptr);

    [[nodiscard]] DetailPrinterCtrl *controller() const { return m_detail.get(); }

private:
    RegistryLease<DetailPrinterCtrl> m_detail;
};

} // namespace qorv
