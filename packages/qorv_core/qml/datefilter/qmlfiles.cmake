# The date-range filter's sheets. They are built from the shared components (Qorv.Shared), which
# the application loads with the core; the rules they show live in src/datefilter.
qt_target_qml_sources(qorv_core QML_FILES
    qml/datefilter/DateFilterPage.qml
    qml/datefilter/DateFilterCustomizePage.qml
    qml/datefilter/ListDate.qml
)
