/*
 * Carries what QML needs to show one page, plus the registry scope that ties the page to its
 * controllers. The router builds the entry, fills in the controller and only then announces it to
 * the view. When the page leaves, the router closes the scope and settles the result.
 */
#pragma once

#include "platform/async/promise.h"
#include "platform/registry/registry.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>
#include <QVariant>

namespace qorv {

/// One page on the navigation stack: its route name, arguments, controller and QML page.
class RouteEntry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant arguments READ arguments CONSTANT)
    Q_PROPERTY(QObject *controller READ controller CONSTANT)
    Q_PROPERTY(QUrl page READ page CONSTANT)
    Q_PROPERTY(quint64 entryId READ entryId CONSTANT)

public:
    RouteEntry(
        quint64 id, QString name, QVariant arguments, QUrl page, Registry::ScopeId scope, QObject *parent = nullptr)
        : QObject(parent)
        , m_id(id)
        , m_name(std::move(name))
        , m_arguments(std::move(arguments))
        , m_page(std::move(page))
        , m_scope(scope)
    {
    }

    [[nodiscard]] quint64 entryId() const { return m_id; }
    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] QVariant arguments() const { return m_arguments; }
    [[nodiscard]] QObject *controller() const { return m_controller; }
    [[nodiscard]] QUrl page() const { return m_page; }
    [[nodiscard]] Registry::ScopeId scope() const { return m_scope; }

    // Has to run before the entry reaches QML: the property is CONSTANT, so bindings would miss a
    // later change.
    void setController(QObject *c) { m_controller = c; }
    /// Resolved with the page's result when it leaves the stack.
    [[nodiscard]] const Promise<QVariant> &result() const { return m_result; }

private:
    quint64 m_id;
    QString m_name;
    QVariant m_arguments;
    QUrl m_page;
    Registry::ScopeId m_scope;
    // Becomes null by itself once the controller is deleted; the entry doesn't own it.
    QPointer<QObject> m_controller;
    // toNamed awaits a copy of this promise, so copies must share one state.
    Promise<QVariant> m_result;
};

} // namespace qorv
