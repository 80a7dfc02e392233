#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace qorv {

/// The guard that menu tiles, tabs, settings rows and feature actions pass before they run: no
/// action while offline (unless it is allowed offline), none whose permission is refused.
class BasicFunction
{
public:
    enum class Outcome { Ran, NoInternet, Refused };

    /// What the guard shows: by default the no-internet dialog (whose "Tạo đơn hàng" button opens
    /// "/createorder") and the error pop-up; tests may install others.
    struct Presenter
    {
        std::function<void()> showNoInternet;
        std::function<void(const QString &message)> showError;
    };
    static void setPresenter(Presenter presenter);

    static inline const QString kRefusedMessage = QStringLiteral("Bạn không có quyền truy cập chức năng này");

    /// `isAccess` is the permission map's value for the action's code (nullopt when the code is
    /// absent, which lets the action through); `isNotAllowOff` lets it run while offline too.
    static Outcome basicComponentFunction(
        const std::function<void()> &action, std::optional<bool> isAccess = true, bool isNotAllowOff = false);
};

} // namespace qorv
