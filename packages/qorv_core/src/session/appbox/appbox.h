#pragma once

#include "platform/store/box.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace qorv {

/// The application box (HIVE_APP): the box of the session values, named by the translated
/// `label_appName`. The splash opens it once and sets it here; everyone else reads it from here.
/// Setting it also makes the request headers carry the bearer token stored under `key_token`.
class AppBox
{
public:
    /// The box, or nullptr before the splash set it.
    [[nodiscard]] static std::shared_ptr<Box> box();
    /// Installs the box (nullptr forgets it). When a value of the stored login could not be read
    /// back (Box::unreadable), the stored session ends here: its token goes, and the start-up
    /// sends the user to the login page instead of entering on half a session.
    static void setBox(std::shared_ptr<Box> box);
    /// A first start opens the box behind the login page: from now until setBox (or openFailed),
    /// opened() waits for it.
    static void setOpening();
    /// The start-up could not open the box: whoever waits in opened() gets nothing.
    static void openFailed();
    /// The box; while the start-up is still opening it, once it is set.
    static QCoro::Task<std::shared_ptr<Box>> opened();
    /// The name the application box is opened under.
    [[nodiscard]] static QString boxName();

    /// The stored bearer token, empty when none.
    [[nodiscard]] static QString token();
    /// The store logged into (`key_com_id`), or nothing.
    [[nodiscard]] static std::optional<qint64> comId();
    /// A whole number of the box (an int put in this run, or a long read back after a restart).
    [[nodiscard]] static std::optional<qint64> integer(const QVariant &value);

private:
    static void endUnreadableSession(Box &box);
};

} // namespace qorv
