#pragma once

#include <QObject>
#include <QQmlEngine>

/// The promotion detail page and the apply sheet in the gallery, over the café's session on the
/// gallery's stand-in: a promotion of each kind with its tiers, time conditions and usage history,
/// the menu sheet, and the apply sheet over the card kinds or the customers.
class PromotionDetailGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The detail controller of a stored promotion of `kind` (100, 102 or 200) of the café, its
    /// goods read from the stand-in.
    Q_INVOKABLE static QObject *detail(int kind);
    /// Opens the menu sheet of a kind-100 promotion's detail.
    Q_INVOKABLE static QObject *openMenu();
    /// Opens the apply sheet of the café's first promotion: `customers` lists the customers, with
    /// two of them applied; otherwise the card kinds, one applied and one ticked by hand.
    Q_INVOKABLE static void openApply(bool customers);
};
