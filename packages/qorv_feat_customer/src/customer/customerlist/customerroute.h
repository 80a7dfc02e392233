#pragma once

#include "controller/services.h"

#include <QObject>

namespace qorv::customer {

/// The controllers of the route "/customer", made where the route table resolves them.
struct CustomerRoute
{
    /// The list's controller; on a wide window also the detail controller of the pane beside it,
    /// the two wired both ways: a row (or the add button) of the list opens its customer in the
    /// pane, and a customer created, changed or deleted there reloads the list.
    static QObject *controllers(const Services &services = Services::process());
};

} // namespace qorv::customer
