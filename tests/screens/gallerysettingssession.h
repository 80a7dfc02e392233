#pragma once

#include <QObject>
#include <QQmlEngine>

#include <memory>

namespace qorv {
class Box;
class LocalStore;
namespace backend {
class StandInBackend;
}
} // namespace qorv

/// The logged-in session the gallery's settings and notification pages need: the stand-in
/// back-end on 127.0.0.1, a store in a scratch folder and the demo owner logged into "Cà phê Gió
/// Biển". The pages' own controllers then load real answers. Also the controllers a page cannot
/// make for itself (the password change forced by a login).
class GallerySettingsSession : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static GallerySettingsSession &instance();
    static GallerySettingsSession *create(QQmlEngine *, QJSEngine *);
    ~GallerySettingsSession() override;

    /// Starts the back-end and logs in; false when that failed.
    bool start();
    /// Makes this session the current one again (another gallery page may have put its own);
    /// the pages bind their content's creation to it.
    Q_INVOKABLE bool use();

    /// A password change controller in the mode a login with the default password opens.
    Q_INVOKABLE QObject *forcedPasswordController();
    /// Forgets the forced controller, so the plain page makes its own again.
    Q_INVOKABLE void releaseForcedPassword();
    /// Puts a registered device in the session's store record, or takes it away.
    Q_INVOKABLE void setRegisteredDevice(bool registered);
    /// Shows the top-level function at `row` of the registered list in the registered detail.
    Q_INVOKABLE void showDisplayDetail(int row);
    /// The running stand-in back-end (pages seed their records in it); null before start.
    [[nodiscard]] qorv::backend::StandInBackend *server() const { return m_server.get(); }

private:
    GallerySettingsSession();

    std::unique_ptr<qorv::backend::StandInBackend> m_server;
    std::unique_ptr<qorv::LocalStore> m_store;
    std::shared_ptr<qorv::Box> m_box;
    QString m_folder;
};
