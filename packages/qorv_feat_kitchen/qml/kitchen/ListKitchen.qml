pragma Singleton
import QtQuick

// The kitchen screen's constants: the actions of an entry's two buttons and their tooltips on
// either list (the view types and their labels come from the controller).
QtObject {
    readonly property var listProcessingComplete: [1, 2]
    readonly property var toolTipComplete: ["processing_complete_completeOne", "processing_complete_completeAll"]
    readonly property var toolTipDone: ["processing_served_servedOne", "processing_served_servedAll"]
    // The whole-table action of a table group.
    readonly property int completeTableAction: 4
}
