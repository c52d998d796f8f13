import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Theme"
import "../Controls"
import "../Controls/ButtonKeys.js" as ButtonKeys
import "../Component"
import "Pane"
import "Remap"
import "Remap/Macro"
import "../Controls/Capabilities.js" as Capabilities

// The remap module of a keyboard: the on-screen keyboard with its layer list, the sub-module tabs,
// the panel of the current sub-module with the character palette, and the character in hand.
Item {
    id: page
    objectName: "kbRemapPage"

    property int pageIndex: -1
    readonly property real ui: typeof window !== "undefined" && window ? window.scale : 1
    readonly property var remap: typeof kb_remap_manager !== "undefined" ? kb_remap_manager : null
    readonly property var knobs: remap && remap.knobs ? remap.knobs : null
    readonly property var service: typeof kb_service_manager !== "undefined" ? kb_service_manager : null
    readonly property var session: typeof device_manager_HL !== "undefined" ? device_manager_HL : null
    readonly property var travel: typeof kb_travelDistance_manager !== "undefined" ? kb_travelDistance_manager : null
    readonly property string moduleName: remap ? remap.tabs.moduleName : "Common"
    readonly property int systemMode: remap ? remap.keyboard.systemMode : 0
    readonly property bool inHand: remap !== null && remap.held.displayed
    // The sub-modules whose panel exists; the others come with their editors.
    readonly property var builtModules: ["Common", "Macro", "Profile", "DKS", "MT", "TGL", "RS", "SOCD"]
    readonly property real bottomHeight: 270 * ui
    readonly property real tabHeight: 38 * ui

    readonly property var macros: typeof kb_macro_manager !== "undefined" ? kb_macro_manager : null
    property int pendingMacroDelete: -1
    // The keys the macro asked about plays on, named in the question.
    property var pendingMacroUsers: []

    function openMacroEditor() {
        macro_layer.visible = true
    }

    // The new macro arrives after the device's pause: the editor's list follows it (macroCreated).
    function addMacro() {
        macros.createMacro()
        openMacroEditor()
    }

    function editMacro(index) {
        macro_popup.scrollToIndex(index)
        macros.getMacroAtIndex(index)
        openMacroEditor()
    }

    function askToDeleteMacro(index) {
        pendingMacroDelete = index
        pendingMacroUsers = macros.macroUsers(index)
        macro_delete_layer.visible = true
    }

    // The keys go back to their own functions now, the macro goes after the device's pause
    // (macroRemoved).
    function deleteMacro() {
        macro_delete_layer.visible = false
        macros.deleteMacroInfoAtIndex(pendingMacroDelete)
    }

    Connections {
        target: page.macros
        function onMacroRemoved(index) {
            if (index === 0) {
                page.macros.resetRecordedContentPanel()
            } else {
                var last = page.macros.macroInfoModel.rowCount() - 1
                macro_popup.scrollToIndex(last)
                page.macros.getMacroAtIndex(last)
            }
        }
    }

    function loadInfo() {
        if (!session || session.pages.pageIndex !== pageIndex)
            return
        if (travel)
            travel.exitCalibOrDemoMode()
        if (!remap)
            return
        remap.setKeyboardTopItem(pageIndex)
        remap.loadInfo(pageIndex)
        remap.tabs.setCharactersPanelIndex(0)
    }

    function rebuildTabs() {
        tab_model.clear()
        var names = remap ? remap.tabs.submoduleNameList : []
        for (var i = 0; i < names.length; ++i) {
            // No tab that would open onto nothing.
            if (names[i] === "Macro" && macros === null)
                continue
            if (builtModules.indexOf(names[i]) >= 0)
                tab_model.append({ "name": names[i] })
        }
    }
    onMacrosChanged: rebuildTabs()

    function layerEntries() {
        var win = [{ "text": qsTr("Win Default"), "layer": 0 }, { "text": qsTr("Win Fn"), "layer": 1 }]
        var mac = [{ "text": qsTr("Mac Default"), "layer": 2 }, { "text": qsTr("Mac Fn"), "layer": 3 }]
        if (systemMode === 0)
            return win
        if (systemMode === 1)
            return mac
        return win.concat(mac)
    }

    function writePointer(item, mouse) {
        if (!remap)
            return
        var global = item.mapToGlobal(mouse.x, mouse.y)
        remap.held.x = global.x
        remap.held.y = global.y
    }

    Component.onCompleted: {
        rebuildTabs()
        loadInfo()
    }

    // Escape puts down the character in hand, as a right click does.
    Keys.onEscapePressed: function(event) {
        if (page.inHand)
            page.remap.held.displayed = false
        else
            event.accepted = false
    }

    Connections {
        target: page.session ? page.session.pages : null
        ignoreUnknownSignals: true
        function onPageIndexChanged() { page.loadInfo() }
    }

    Connections {
        target: typeof configure_Manager !== "undefined" ? configure_Manager : null
        ignoreUnknownSignals: true
        function onChangeConfigureTip() { page.loadInfo() }
    }

    Connections {
        target: page.remap ? page.remap.tabs : null
        ignoreUnknownSignals: true
        function onSubmoduleNameListChanged() { page.rebuildTabs() }
    }

    ListModel {
        id: tab_model
    }

    // The knob buttons left of the keyboard come before it in the Tab order (drawn above the page).
    Row {
        id: rotate_panel
        objectName: "rotatePanel"
        z: 5
        visible: page.rotatePanelShown
        x: page.besideKeyboard((page.knobs ? page.knobs.lRx : 0) * page.ui, width)
        y: (page.knobs ? page.knobs.lRy : 0) * page.ui
        spacing: 0
        KnobButton {
            id: rotate_left
            objectName: "knobButton1"
            action: 1
            icon: "leftRoller"
            label: page.knobLabel(qsTr("Rotate Left/"), page.knobs ? page.knobs.leftRollerText : "")
        }
        KnobButton {
            id: rotate_right
            objectName: "knobButton2"
            action: 2
            icon: "rightRoller"
            label: page.knobLabel(qsTr("Rotate Right/"), page.knobs ? page.knobs.rightRollerText : "")
        }
        KnobButton {
            id: knob_click
            objectName: "knobButton5"
            action: 5
            icon: "clicked"
            label: page.knobLabel(qsTr("Click/"), page.knobs ? page.knobs.clickRollerText : "")
        }
    }

    Column {
        id: scroll_panel
        objectName: "scrollPanel"
        z: 5
        visible: page.scrollPanelShown
        x: page.besideKeyboard((page.knobs ? page.knobs.fBx : 0) * page.ui, width)
        y: (page.knobs ? page.knobs.fBy : 0) * page.ui
        spacing: 4 * page.ui
        KnobButton {
            id: scroll_forward
            objectName: "knobButton3"
            action: 3
            icon: "forwordRoller"
            label: page.knobLabel(qsTr("Scroll Forward/"), page.knobs ? page.knobs.forwordRollerText : "")
        }
        KnobButton {
            id: scroll_backward
            objectName: "knobButton4"
            action: 4
            icon: "backRoller"
            label: page.knobLabel(qsTr("Scroll Backward/"), page.knobs ? page.knobs.backRollerText : "")
        }
    }

    // The knob lists, next to the knob buttons in the Tab order.
    CustomRotationDropBox {
        id: press_list
        objectName: "pressList"
        z: 6
        matrixWidth: 140
        visible: page.rotatePanelShown && page.checkedKnob === 5
        accessibleName: page.knobLabel(qsTr("Click/"), "")
        x: rotate_panel.x + rotate_left.width + rotate_right.width
        y: rotate_panel.y + 50 * page.ui
        buttonItems: page.knobs ? page.knobs.clickedList : []
        selectedText: page.knobs ? page.knobs.clickRollerText : ""
        onButtonClicked: function(text, index) {
            page.remap.setRollerKeyInfo(index, 5)
            page.checkedKnob = 0
        }
        onFocusReleased: page.returnKnobFocus()
    }

    CustomRotationDropBox {
        id: rotation_list
        objectName: "rotationList"
        readonly property int action: page.checkedKnob
        z: 6
        matrixWidth: 140
        visible: page.scrollPanelShown && action >= 1 && action <= 4 && (action >= 3 || page.rotatePanelShown)
        accessibleName: action >= 1 && action <= 4
                        ? page.knobLabel([qsTr("Rotate Left/"), qsTr("Rotate Right/"), qsTr("Scroll Forward/"),
                                          qsTr("Scroll Backward/")][action - 1], "") : ""
        x: action >= 3 ? scroll_panel.x : action === 2 ? rotate_panel.x + rotate_left.width : rotate_panel.x
        y: action === 3 ? scroll_panel.y + 40 : action === 4 ? scroll_panel.y + 80 : rotate_panel.y + 50
        buttonItems: page.knobs ? page.knobs.rollerList : []
        selectedText: page.knobs && action >= 1 && action <= 4
                      ? [page.knobs.leftRollerText, page.knobs.rightRollerText, page.knobs.forwordRollerText,
                         page.knobs.backRollerText][action - 1] : ""
        onButtonClicked: function(text, index) {
            page.remap.setRollerKeyInfo(index, action)
            page.checkedKnob = 0
        }
        onFocusReleased: page.returnKnobFocus()
    }

    Item {
        id: keyboard_area
        // Over the in-hand area while a character is held, so the caps still take the hover.
        z: page.inHand ? 20.5 : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: tab_bar.top

        Item {
            id: keyboard_item
            objectName: "keyboardItem"
            anchors.centerIn: parent
            width: page.service ? page.service.width : 0
            height: page.service ? page.service.height : 0

            KBTopPane {
                service: page.service
                pageIndex: page.pageIndex
            }
        }
    }

    ListView {
        id: layer_list
        objectName: "layerList"
        // Right of the keyboard (and of T32's knob buttons), but never past the page's edge.
        x: Math.min(page.width / 2 + keyboard_item.width / 2 + (page.remap && Capabilities.has(page.remap.keyboard, "knobButtons") ? 176 : 27) * page.ui,
                    page.width - contentItem.childrenRect.width - 20 * page.ui)
        // Where the page is too narrow to keep it clear right of the scroll buttons, below them.
        readonly property real besideY: (page.height - page.bottomHeight - page.tabHeight - 30 * page.ui) / 2
                                        - keyboard_item.height / 2 + 60 * page.ui
        readonly property bool overScrollButtons: scroll_panel.visible
                                                  && x < scroll_panel.x + scroll_panel.width
                                                  && x + contentItem.childrenRect.width > scroll_panel.x
                                                  && besideY < scroll_panel.y + scroll_panel.height
                                                  && besideY + height > scroll_panel.y
        y: overScrollButtons ? scroll_panel.y + scroll_panel.height + 12 * page.ui : besideY
        width: 160 * page.ui
        height: contentHeight
        interactive: false
        spacing: 20 * page.ui
        model: page.layerEntries()
        delegate: Rectangle {
            id: layer_button
            objectName: "layerButton_" + modelData.layer
            readonly property bool checked: page.remap !== null && page.remap.tabs.layerID === modelData.layer
            function choose() {
                if (page.remap)
                    page.remap.tabs.setLayerID(modelData.layer)
            }
            activeFocusOnTab: true
            Accessible.role: Accessible.RadioButton
            Accessible.name: modelData.text
            Accessible.checkable: true
            Accessible.checked: checked
            Accessible.onPressAction: choose()
            Accessible.onToggleAction: choose()
            Keys.onSpacePressed: choose()
            Keys.onReturnPressed: choose()
            // A radio group: the arrows choose the layer beside.
            readonly property Item group: layer_list
            function press() { choose() }
            Keys.onPressed: event.accepted = ButtonKeys.radioKey(layer_button, group, event.key)
            FocusRing {}
            width: layer_text.implicitWidth + 16 * page.ui
            height: 29 * page.ui
            radius: height / 2
            color: checked ? Theme.themeOneColor : Theme.transparent
            border.width: 1 * page.ui
            border.color: Theme.themeOneColor
            Text {
                id: layer_text
                anchors.centerIn: parent
                text: modelData.text
                font.pixelSize: 13 * page.ui
                color: parent.checked ? Theme.inkOnPrimary : Theme.color2
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onClicked: layer_button.choose()
                onPositionChanged: function(mouse) { page.writePointer(this, mouse) }
            }
        }
    }

    ListView {
        id: tab_bar
        objectName: "tabBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: bottom_row.top
        anchors.bottomMargin: 30 * page.ui
        width: Math.min(contentWidth, page.width)
        height: page.tabHeight
        orientation: ListView.Horizontal
        interactive: false
        spacing: 20 * page.ui
        model: tab_model
        delegate: Rectangle {
            id: tab
            objectName: "tab_" + model.name
            readonly property bool checked: page.moduleName === model.name
            width: 110 * page.ui
            height: page.tabHeight
            radius: height / 2
            color: checked ? Theme.themeOneColor : Theme.color7
            Text {
                id: tab_text
                anchors.centerIn: parent
                // A language change evaluates a tab on its way out too, when its row has no name.
                text: typeof model.name === "string" ? qsTranslate("KBRemapManager", model.name) : ""
                font.pixelSize: 14 * page.ui
                color: parent.checked ? Theme.inkOnPrimary : Theme.color2
            }
            ClickArea {
                objectName: "tabArea"
                anchors.fill: parent
                accessibleRole: Accessible.PageTab
                accessibleName: tab_text.text
                current: tab.checked
                ringRadius: tab.radius
                group: tab_bar
                onClicked: {
                    if (!page.remap)
                        return
                    page.remap.resetSubmodules()
                    page.remap.tabs.setModuleName(model.name)
                }
            }
        }
    }

    Row {
        id: bottom_row
        objectName: "bottomRow"
        anchors.left: parent.left
        anchors.leftMargin: 24 * page.ui
        anchors.bottom: parent.bottom
        height: page.bottomHeight
        spacing: 5 * page.ui

        // One slot per sub-module; the editors add their panels here.
        Item {
            width: 333 * page.ui
            height: parent.height
            CommonSettingPanel {
                anchors.fill: parent
                visible: page.moduleName === "Common"
            }
            MacroDefinitionPanel {
                id: macro_panel
                anchors.fill: parent
                visible: page.moduleName === "Macro" && page.macros !== null
                manager: page.macros
                onMacroAdded: page.addMacro()
                onMacroEdited: function(index) { page.editMacro(index) }
                onMacroDeleted: function(index) { page.askToDeleteMacro(index) }
            }
            DKSSettingPanel {
                anchors.fill: parent
                visible: page.moduleName === "DKS"
            }
            MTSettingPanel {
                anchors.fill: parent
                visible: page.moduleName === "MT"
            }
            TGLSettingPanel {
                anchors.fill: parent
                visible: page.moduleName === "TGL"
            }
        }

        CharactersPanel {
            width: 1051 * page.ui
            height: parent.height
            visible: ["Common", "DKS", "MT", "TGL", "Macro"].indexOf(page.moduleName) >= 0
        }
    }

    // The sub-modules that take the whole bottom row.
    Item {
        id: wide_row
        anchors.fill: bottom_row
        ProfileSettingPanel {
            anchors.fill: parent
            visible: page.moduleName === "Profile"
        }
        RSSettingPanel {
            width: 1389 * page.ui
            height: parent.height
            visible: page.moduleName === "RS"
        }
        SOCDSettingPanel {
            width: 1389 * page.ui
            height: parent.height
            visible: page.moduleName === "SOCD"
        }
    }

    // --- Knobs: the rotate and scroll panels, as the model has them. ------------------------------
    readonly property bool rotatePanelShown: !!remap && Capabilities.has(remap.keyboard, "knobRotatePanel")
    readonly property bool scrollPanelShown: !!remap && Capabilities.has(remap.keyboard, "knobScrollPanel")
    // The checked knob button: 1 rotate left, 2 rotate right, 3 scroll forward, 4 scroll backward,
    // 5 press; 0 none.
    property int checkedKnob: 0

    // The knob buttons stand beside the keyboard: where the profile puts them, moved out of the
    // keyboard's way when a language's longer labels would reach over it.
    readonly property real keyboardLeft: width / 2 - keyboard_item.width / 2
    readonly property real keyboardRight: width / 2 + keyboard_item.width / 2
    function besideKeyboard(x, w) {
        if (x + w / 2 < width / 2)
            return Math.max(8 * ui, Math.min(x, keyboardLeft - w - 12 * ui))
        return Math.min(width - w - 8 * ui, Math.max(x, keyboardRight + 12 * ui))
    }

    function knobText(text) {
        return remap ? remap.translate(text) : text
    }

    // "Rotate Left/" and the function the knob carries; without one, no dangling slash.
    function knobLabel(name, assigned) {
        var shown = knobText(assigned)
        return shown === "" ? name.replace(/[\/\uFF0F]\s*$/, "") : name + shown
    }

    function toggleKnob(action) {
        checkedKnob = checkedKnob === action ? 0 : action
    }

    // The knob whose list showed last: its button takes the focus back when the list closes.
    property int lastKnob: 0
    onCheckedKnobChanged: if (checkedKnob !== 0) lastKnob = checkedKnob

    function knobButton(action) {
        return [null, rotate_left, rotate_right, scroll_forward, scroll_backward, knob_click][action] || null
    }

    function returnKnobFocus() {
        var button = knobButton(lastKnob)
        if (button && button.visible)
            button.forceActiveFocus(Qt.TabFocusReason)
    }

    // A left click on the page background closes the knob lists; so does Escape (MainView).
    MouseArea {
        objectName: "pageBackground"
        readonly property bool dismissesOnEscape: enabled
        signal dismissed
        anchors.fill: parent
        z: -1
        enabled: page.checkedKnob !== 0
        onClicked: dismissed()
        onDismissed: page.checkedKnob = 0
    }

    component KnobButton: Rectangle {
        id: knob_button
        property int action: 1
        property string icon: ""
        property string label: ""
        readonly property bool checked: page.checkedKnob === action
        width: knob_row.implicitWidth + 16 * page.ui
        height: 36 * page.ui
        radius: 8 * page.ui
        color: checked ? Theme.themeOneColor9 : Theme.color7
        border.width: 1 * page.ui
        border.color: checked ? Theme.themeOneColor : Theme.themeOneColor8
        activeFocusOnTab: activeFocus || visible // Qt refuses to drop a focused one
        Accessible.role: Accessible.Button
        Accessible.name: knob_button.label
        Accessible.checkable: true
        Accessible.checked: checked
        Accessible.onPressAction: page.toggleKnob(knob_button.action)
        Keys.onSpacePressed: page.toggleKnob(knob_button.action)
        Keys.onReturnPressed: page.toggleKnob(knob_button.action)
        FocusRing {}
        Row {
            id: knob_row
            anchors.centerIn: parent
            spacing: 4 * page.ui
            Image {
                width: 24 * page.ui
                height: 24 * page.ui
                sourceSize: Qt.size(width, height)
                source: "qrc:/Image/Function/Remap/" + knob_button.icon
                        + (knob_button.checked ? "_clicked.svg" : Theme.dark ? "_normal_dark.svg" : "_normal_day.svg")
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 12 * page.ui
                color: Theme.color2
                text: knob_button.label
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: page.toggleKnob(knob_button.action)
        }
    }



    // While a character is in hand, the pointer is followed over the whole page; clicks go through.
    MouseArea {
        objectName: "inHandArea"
        anchors.fill: parent
        z: 20
        enabled: page.inHand
        visible: enabled
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onPositionChanged: function(mouse) { page.writePointer(this, mouse) }
    }

    Rectangle {
        id: held_character
        objectName: "heldCharacter"
        readonly property point local: page.remap ? page.mapFromGlobal(page.remap.held.x, page.remap.held.y) : Qt.point(0, 0)
        z: 21
        visible: page.inHand
        x: local.x + 10 * page.ui
        y: local.y - 46 * page.ui
        width: 40 * page.ui
        height: 40 * page.ui
        radius: 4 * page.ui
        rotation: -31
        color: Theme.themeOneColor9
        border.width: 1 * page.ui
        border.color: Theme.themeOneColor
        Text {
            anchors.fill: parent
            anchors.margins: 2 * page.ui
            visible: page.remap !== null && page.remap.held.displayImage === ""
            text: page.remap ? page.remap.held.displayText : ""
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 12 * page.ui
            font.bold: true
            color: Theme.color2
        }
        Image {
            anchors.centerIn: parent
            visible: page.remap !== null && page.remap.held.displayImage !== ""
            width: 24 * page.ui
            height: 24 * page.ui
            sourceSize: Qt.size(width, height)
            source: page.remap && page.remap.held.displayImage !== ""
                    ? "qrc:/Image/Function/Remap/Characters/" + page.remap.held.displayImage + "_day.svg" : ""
        }
    }

    // A macro control being dragged: the drag source and its visible copy.
    Item {
        objectName: "macroDragSource"
        x: (page.remap ? page.remap.held.x1 : 0) - 20 * page.ui
        y: (page.remap ? page.remap.held.y1 : 0) - 125
        width: 40 * page.ui
        height: 40 * page.ui
        Drag.active: page.remap !== null && page.remap.held.dragActive
        Drag.supportedActions: Qt.CopyAction
    }

    Rectangle {
        objectName: "macroDragCopy"
        readonly property point local: page.remap ? page.mapFromGlobal(page.remap.held.x2, page.remap.held.y2) : Qt.point(0, 0)
        z: 21
        visible: page.remap !== null && page.remap.held.dragActive
        x: local.x + 10 * page.ui
        y: local.y - 46 * page.ui
        width: 40 * page.ui
        height: 40 * page.ui
        radius: 4 * page.ui
        rotation: -31
        color: Theme.themeOneColor9
        Text {
            anchors.centerIn: parent
            text: qsTr("Macro")
            font.pixelSize: 12 * page.ui
            font.bold: true
            color: Theme.color2
        }
    }

    // The dialogs dim the whole window, title bar and module tabs too, as the settings pages' do.
    SceneLayer {
        owner: page

        // The macro editor over the page: a click on the mask stops a recording and closes it.
        DismissMask {
            id: macro_layer
            objectName: "macroEditorLayer"
            anchors.fill: parent
            z: 30
            onDismissed: {
                macro_popup.stopRecording()
                visible = false
            }

            MacroSettingPopup {
                id: macro_popup
                anchors.centerIn: parent
                manager: page.macros
                onMacroDeleted: function(index) { page.askToDeleteMacro(index) }
            }
        }

        DismissMask {
            id: macro_delete_layer
            objectName: "macroDeleteLayer"
            anchors.fill: parent
            z: 31
            onDismissed: visible = false

            CustomPopup {
                objectName: "macroDeletePopup"
                m_title: qsTr("Delete macro file")
                m_prompt: qsTr("Confirm deletion of this macro file. Once deleted, it must be re-added and cannot be recovered.")
                          + (page.pendingMacroUsers.length === 0 ? ""
                             : "\n\n" + qsTr("Keys that play this macro go back to their default functions first: %1")
                                        .arg(page.pendingMacroUsers.join(", ")))
                onLeftBtnClicked: macro_delete_layer.visible = false
                onRightBtnClicked: page.deleteMacro()
            }
        }
    }
}
