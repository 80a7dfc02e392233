#pragma once

#include <QObject>
#include <QQmlEngine>

/// The store-configuration and e-invoice link controllers of the gallery: filled with a demo
/// store's values, never talking to a back-end.
class SettingGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static SettingGallery &instance();
    static SettingGallery *create(QQmlEngine *, QJSEngine *);

    /// A gas store's configuration with every section unfolded.
    Q_INVOKABLE QObject *configController();
    /// The same store with the selling and printer sections first.
    Q_INVOKABLE QObject *configSellingController();
    /// A store whose configuration did not load.
    Q_INVOKABLE QObject *configFailedController();
    /// A linked e-invoice account.
    Q_INVOKABLE QObject *configAccountController();
    /// Opens the pattern list of the configuration controller (without fetching).
    Q_INVOKABLE void showPatternList();

private:
    SettingGallery() = default;
    QObject *m_config = nullptr;
    QObject *m_selling = nullptr;
    QObject *m_account = nullptr;
    QObject *m_failed = nullptr;
};
