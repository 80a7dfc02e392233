#pragma once

#include "displayconfigctrl.h"
#include "displayconfigdetailctrl.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <memory>

namespace qorv {

/// The controllers of the display configuration shown without a route of their own (the tablet
/// page with the list and the detail side by side, the settings' detail pane): those registered
/// when there are some, else new ones registered while this holder lives.
class DisplayConfigHolder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qorv::DisplayConfigCtrl *listController READ listController CONSTANT)
    Q_PROPERTY(qorv::DisplayConfigDetailCtrl *detailController READ detailController CONSTANT)

public:
    explicit DisplayConfigHolder(QObject *parent = nullptr);
    ~DisplayConfigHolder() override;

    [[nodiscard]] DisplayConfigCtrl *listController() const { return m_list; }
    [[nodiscard]] DisplayConfigDetailCtrl *detailController() const { return m_detail; }

private:
    QPointer<DisplayConfigCtrl> m_list;
    QPointer<DisplayConfigDetailCtrl> m_detail;
    std::shared_ptr<DisplayConfigCtrl> m_ownedList;
    std::shared_ptr<DisplayConfigDetailCtrl> m_ownedDetail;
};

} // namespace qorv
