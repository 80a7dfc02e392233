# The report views' shared pieces: card frames and the double figure card, the section header
# with its drop-down, the period pickers with their reset, the hot-selling product line, the
# report table with its bars and rows, and the spinner that stands in for a loading body.
qt_target_qml_sources(qorv_feat_report
    QML_FILES
        qml/report/components/ReportCard.qml
        qml/report/components/ReportFigure.qml
        qml/report/components/ReportCardDouble.qml
        qml/report/components/ReportCardTitle.qml
        qml/report/components/OutlineDropDownButton.qml
        qml/report/components/ReportFilterItem.qml
        qml/report/components/ReportResetButton.qml
        qml/report/components/ReportDatePicker.qml
        qml/report/components/ReportSimpleProductItem.qml
        qml/report/components/ReportTable.qml
        qml/report/components/TableBar.qml
        qml/report/components/TableRowItem.qml
        qml/report/components/LoadingCircle.qml
    RESOURCES
        qml/report/components/icons/reload.svg
        qml/report/components/icons/shopping_bag.svg
        qml/report/components/icons/info.svg
        qml/report/components/icons/activity.svg
)
