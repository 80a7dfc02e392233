# The customer list: the route's page (phone list, or the three columns of a wider window), the
# phone list (also the middle column), its tabs and rows, the filter column and the detail column.
qt_target_qml_sources(qorv_feat_customer
    QML_FILES
        qml/customer/customerlist/CustomerPage.qml
        qml/customer/customerlist/CustomersMobilePage.qml
        qml/customer/customerlist/CustomerWindowsPage.qml
        qml/customer/customerlist/CustomerTabBar.qml
        qml/customer/customerlist/ListCustomer.qml
        qml/customer/customerlist/CustomerRow.qml
        qml/customer/customerlist/FilterPage.qml
        qml/customer/customerlist/CustomerDetailPane.qml
        qml/customer/customerlist/CustomerTypeIcons.js
    RESOURCES
        qml/customer/customerlist/icons/person.svg
        qml/customer/customerlist/icons/groups.svg
        qml/customer/customerlist/icons/person_add.svg
        qml/customer/customerlist/icons/done_all.svg
        qml/customer/customerlist/icons/apartment.svg
)
