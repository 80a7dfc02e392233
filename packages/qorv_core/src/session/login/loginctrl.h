#pragma once

#include "controller/basegetxcontroller.h"

#include <QCoroTask>

namespace qorv {

/// The login controller, registered by this type. The login screens add their form and actions;
/// the splash uses it for the silent re-login of a stored session.
class LoginCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")

public:
    using BaseGetxController::BaseGetxController;

    /// Logs in again with the stored credentials and enters the application; ends on
    /// "/page_builder", or on "/login" when the re-login fails. Raises nothing.
    virtual QCoro::Task<> funcQuickLoginPos() = 0;
};

} // namespace qorv
