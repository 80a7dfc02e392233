#pragma once

#include "platform/registry/lifecycle.h"

#include <QObject>

namespace qorv {

/// The controller of "/": it shows the pending page (naming the application) while it logs in.
class DevStartCtrl : public QObject, public Lifecycle
{
    Q_OBJECT
    Q_PROPERTY(QString screen READ screen CONSTANT)
public:
    explicit DevStartCtrl(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    [[nodiscard]] QString screen() const { return QStringLiteral("label_appName"); }
    /// After the page's first frame: the router is not in the middle of opening it.
    void onReady() override;
};

} // namespace qorv
