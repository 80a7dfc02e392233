#pragma once

#include "controller/services.h"
#include "platform/registry/registry.h"

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariant>

#include <functional>
#include <memory>

namespace qorv {

/// The base of the holders that sheets opened by their address with plain properties make for
/// their controller: when the page is built (its properties set), the subclass makes a new
/// controller for them, which is registered while the page lives (never one left from before)
/// and removed with it unless another has taken its place. The controller's result goes to the
/// overlay from here, as it is (a map, or nothing), not through the page's script values.
class SheetHolder : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)
    /// The sheet's id in the overlay (0 for a page shown otherwise).
    Q_PROPERTY(int sheetId READ sheetId WRITE setSheetId NOTIFY sheetIdChanged)

public:
    ~SheetHolder() override;

    [[nodiscard]] int sheetId() const { return int(m_sheetId); }
    void setSheetId(int sheetId);

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void sheetIdChanged();
    void controllerChanged();
    /// The controller is done with a page that is not the overlay's: the page closes with
    /// `result`.
    void closeRequested(const QVariant &result);

protected:
    explicit SheetHolder(QObject *parent = nullptr);

    /// Makes and registers the controller from the page's properties (runs its onInit); called
    /// once, when the page is built.
    virtual void build() = 0;
    /// Registers `owned` as T for the page's life.
    template<class T> T *keep(std::shared_ptr<T> owned)
    {
        T *raw = owned.get();
        m_services.registry->put<T>(owned);
        QJSEngine::setObjectOwnership(raw, QJSEngine::CppOwnership);
        m_release = [registry = m_services.registry, raw] {
            if (registry->find<T>() == raw)
                registry->remove<T>();
        };
        m_owned = std::move(owned);
        return raw;
    }
    /// Closes the page with `result`.
    void close(const QVariant &result);

    const Services &m_services;

private:
    quint64 m_sheetId = 0;
    bool m_built = false;
    std::shared_ptr<QObject> m_owned;
    std::function<void()> m_release;
};

} // namespace qorv
