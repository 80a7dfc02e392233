#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

namespace qorv::report {

/// The share labels of the invoice doughnuts: a state's count out of all invoices.
class ReportShare : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// `count` out of `allCount` as a percentage with exactly two decimals and "%" ("33.33%");
    /// empty when `allCount` is absent or 0, or `count` is absent. The back-end's total is the
    /// denominator, so the shares of the states need not add up to 100.00%.
    Q_INVOKABLE static QString label(const QVariant &count, const QVariant &allCount);
};

} // namespace qorv::report
