import QtQuick 2.15
import QtTest 1.15
import "qrc:/KeyBoard"
import "qrc:/KeyBoard/Remap"
import "qrc:/KeyBoard/Lighting"
import "qrc:/KeyBoard/Performance"
import "qrc:/KeyBoard/Setting"
import "qrc:/Mouse/Parameter"
import "qrc:/Mouse/Component"
import "qrc:/Mouse"
import "qrc:/Station/Controls"
import "qrc:/Headphones/Controls"
import "../support/fakes/CapabilityTable.js" as CapabilityTable
import "qrc:/Headphones/Microphone"
import "qrc:/Headphones/Settings"
import "qrc:/Station/StSettings"
import "qrc:/SoftwareSettings"
import "qrc:/KeyBoard/Remap/dkspanel.js" as Track
import "qrc:/Controls/ColorText.js" as ColorText
import "../mouseparameter"
import "../pairing"
import "../crosspage"
import "../support/fakes"
import "../../keyboard/qmllighting"
import "../../keyboard/qmlsettings"
import "../../station/qmlpages"

// Each control of the module pages, after the user has moved it, shows the value its manager
// takes from elsewhere (the device, a reload), and the user's next step writes a value derived from
// that newest value. The managers are recording fakes that keep what they are sent, as the real
// ones do once the device has taken it.
Item {
    id: scene
    width: 1600
    height: 900

    property real scaleFactor: 1
    property QtObject ms_parameter_manager: null
    property QtObject kb_remap_manager: null
    property QtObject ms_set_manager: null
    property QtObject st_setting_manager: null
    property QtObject kb_lighting_manager: null
    property QtObject hp_microphone_manager: null
    property QtObject hp_audio_manager: null
    property QtObject hp_surround_manager: null
    property QtObject pairmanager: null
    property QtObject ms_crossScreen_manager: null
    property QtObject ms_dpi_manager: null
    property QtObject device_manager_HL: QtObject {
        property int chipType: 0
        readonly property var capabilities: CapabilityTable.of("", chipType)
        // The cross-screen module is current: its page reads its manager as it opens.
        property QtObject pages: QtObject { property int pageIndex: 50 }
    }

    Loader {
        id: fontManager
        source: "qrc:/FontManager.qml"
    }

    // Where the keyboard focus goes when a field is left.
    Item {
        id: focusSink
        objectName: "focusSink"
    }

    Component { id: travelManager; FollowTravel {} }
    Component { id: remapManager; FollowRemap {} }
    Component { id: headsetManager; FollowHeadset {} }
    Component { id: surroundManager; FollowSurround {} }
    Component { id: headsetSettings; FollowHpSettings {} }
    Component { id: stationLighting; FollowStLighting {} }
    Component { id: stationScreen; FollowSrDisplay {} }
    Component { id: stationScreenKeepsNoMark; FakeSrDisplay {} }
    Component { id: pairingManager; FakePairing {} }
    Component { id: crossScreenManager; FakeCrossScreenManager {} }
    Component { id: dpiLevelManager; FollowDpi {} }
    Component { id: parameterManager; FakeParameterManager {} }
    Component { id: setManager; FakeSetManager {} }
    Component { id: lightingManager; FakeLightingManager {} }
    Component { id: stationManager; FakeStLighting {} }
    Component { id: performanceManager; FakePerformance {} }
    Component { id: keyboardSettings; FakeKeyboardSettings {} }

    Component {
        id: travelPage
        TravelDistancePage { ui: 1 }
    }
    Component {
        id: rsPanel
        RSSettingPanel { width: 1100; height: 260 }
    }
    Component {
        id: socdPanel
        SOCDSettingPanel { width: 1100; height: 420 }
    }
    // The headset pages read their managers without a guard: as the module loader does, they are
    // made while a manager is there and go with it.
    Component {
        id: stationBrightness
        StLightBrightnessPanel { width: 376; height: 131 }
    }
    Component {
        id: stationSpeed
        StLightSpeedPanel { width: 376; height: 131 }
    }
    Component {
        id: microphoneCard
        Loader {
            active: hp_microphone_manager !== null
            sourceComponent: MicrophoneAttribute {}
        }
    }
    Component {
        id: balancePanel
        Loader {
            active: hp_audio_manager !== null
            sourceComponent: ChannelBalanceZw1 {}
        }
    }
    Component {
        id: surroundBody
        Loader {
            width: 1100
            height: 600
            active: hp_surround_manager !== null
            sourceComponent: SurroundSoundStandardPage {}
        }
    }
    Component {
        id: surroundZw5Body
        Loader {
            width: 1100
            height: 600
            active: hp_surround_manager !== null
            sourceComponent: SurroundSoundZW5Page {}
        }
    }
    Component {
        id: voiceChanger
        Loader {
            active: hp_microphone_manager !== null
            sourceComponent: MagicalSoundEffects {}
        }
    }
    Component {
        id: audioEffects
        Loader {
            active: hp_audio_manager !== null
            sourceComponent: AudioEffectControlPanel {}
        }
    }
    Component {
        id: presetSelector
        Loader {
            active: hp_audio_manager !== null
            sourceComponent: EqPresetSelector { width: 700; height: 260 }
        }
    }
    Component {
        id: eqBand
        // As the audio page wires a band.
        Loader {
            active: hp_audio_manager !== null
            sourceComponent: EQSliderDelegate {
                bandIndex: 3
                bandName: "250Hz"
                value: hp_audio_manager.equalizer["eqVal" + bandIndex]
                onEqValueChanged: function(name, index, value) { hp_audio_manager.equalizer.setEqValue(index, value) }
            }
        }
    }
    Component {
        id: productColours
        ProductColorCard { width: 1000 }
    }
    Component {
        id: dpiSettings
        DPISettingsPanel { width: 1300; height: 300 }
    }
    Component {
        id: dpiLevels
        DPILevelsPanel { width: 400; height: 400 }
    }
    Component {
        id: crossScreenPage
        MsCrossScreenPage { pageIndex: 50 }
    }
    Component {
        id: lightingPage
        KBLightingPage { width: 1500; height: 850 }
    }
    Component {
        id: mtPanel
        MTSettingPanel { width: 400; height: 280 }
    }
    Component {
        id: tglPanel
        TGLSettingPanel { width: 400; height: 280 }
    }
    Component {
        id: wheelPanel
        WindowsRollerSpeedSettingPanel { width: 500 }
    }
    Component {
        id: pointerPanel
        WindowsPointerSpeedSettingPanel { width: 500 }
    }
    Component {
        id: sleepPanel
        MsWirelessSleepTimePanel { width: 500 }
    }
    Component {
        id: batteryPanel
        MsLowBatteryWarningPanel { width: 500 }
    }
    Component {
        id: liftOffPanel
        LiftOffDistancePanel { width: 400 }
    }
    Component {
        id: debouncePanel
        ButtonsDebounceDelayPanel { width: 500 }
    }
    Component {
        id: dpiBox
        ButtonAndTextField {
            property var manager
            min_value: 50
            max_value: 26000
            text_value: manager ? manager.value : 0
            onInputValue: function(value) { manager.setValue(value) }
            onAddBtnClicked: manager.setValue(text_value + 50)
        }
    }
    Component {
        id: dpiManager
        QtObject {
            property int value: 800
            property bool refuse: false
            property var sent: []
            function setValue(v) {
                sent = sent.concat([v])
                if (!refuse)
                    value = v
            }
        }
    }
    Component {
        id: scanningPage
        UltraFastScanningPage { width: 1000; height: 400 }
    }
    Component {
        id: kbSleepPanel
        WirelessSleepTimePanel { width: 500 }
    }
    Component {
        id: screenLightPanel
        // As the station settings page wires it.
        StScreenLightSliderPanel {
            width: 600
            onReleased: function(value) { st_setting_manager.writeScreenLight(value) }
        }
    }
    Component {
        id: stationSettings
        Recorder {
            property int screenLight: 60
            property bool refuse: false
            function writeScreenLight(value) {
                record("writeScreenLight", arguments)
                if (refuse)
                    return false
                screenLight = value
                return true
            }
        }
    }
    // Receiver pairing: the device choice, then the device-id chooser of the multi-device steps.
    Component {
        id: pairingPage
        ReceiverPairingPage { width: 1132; height: 700 }
    }
    // Station screen page (wallpaper, carousel) and play-show page (shown pictures, times, order).
    Component {
        id: wallpaperPanel
        SrParameterPanel {}
    }
    Component {
        id: carouselPanel
        PicCarousel { width: 1400 }
    }
    Component {
        id: displayPanel
        SrCustomDisplayPanel { width: 1100; height: 300 }
    }
    Component {
        id: orderPanel
        SrPlayOrderPanel { width: 1100; height: 300 }
    }
    Component {
        id: screenTextColour
        SrRGBPanel {}
    }
    // Remap page, DKS editor.
    Component {
        id: dksPanel
        DKSSettingPanel { width: 420; height: 320 }
    }
    Component {
        id: keyboardColour
        CustomRGBPanel { width: 470; height: 300 }
    }
    Component {
        id: stationColour
        StCustomRGBPanel { width: 720; height: 320 }
    }

    TestCase {
        id: test
        name: "Follow"
        when: windowShown

        // The manager a row put in a global: cleanup() takes it back, so a failed row leaves nothing
        // for the next.
        property string rowGlobal: ""

        function setGlobal(name, manager) {
            scene[name] = manager
            rowGlobal = name
        }

        function cleanup() {
            if (rowGlobal !== "")
                scene[rowGlobal] = null
            rowGlobal = ""
            compare(qmlWarnings.take(), [])
        }

        function centre(item) {
            return item.mapToItem(scene, item.width / 2, item.height / 2)
        }

        // Takes an item at its centre and lets it go dx, dy further, moving a pixel at a time.
        function drag(item, dx, dy) {
            var c = centre(item)
            mousePress(scene, c.x, c.y)
            var n = Math.max(Math.abs(dx), Math.abs(dy))
            for (var i = 1; i <= n; ++i)
                mouseMove(scene, c.x + Math.round(dx * i / n), c.y + Math.round(dy * i / n))
            mouseRelease(scene, c.x + dx, c.y + dy)
        }

        function clickAt(item, fx, fy) {
            mouseClick(item, item.width * fx, item.height * fy)
        }

        function typeInto(field, text) {
            mouseClick(field)
            verify(field.activeFocus)
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
            if (text.length)
                keyClick(Qt.Key_Return)
        }

        function last(calls, name) {
            var mine = calls.filter(function (c) { return c.indexOf(name + "(") === 0 })
            return mine.length ? mine[mine.length - 1] : ""
        }

        // Every call of `name`, oldest first: a step that writes what the user wrote before shows.
        function all(calls, name) {
            return calls.filter(function (c) { return c.indexOf(name + "(") === 0 }).join(" ")
        }

        // A view makes its delegates when it is next laid out.
        function delegate(p, name) {
            var found = null
            tryVerify(function () { found = findChild(p, name); return found !== null }, 5000, name)
            return found
        }

        function typeTime(p, row, keys) {
            mouseClick(delegate(p, "timeButton_" + row))
            verify(findChild(p, "timeField_" + row).activeFocus)
            for (var i = 0; i < keys.length; ++i)
                keyClick(keys[i])
            keyClick(Qt.Key_Return)
        }

        // Drags a tile of the play order by dx and lets it go.
        function dragTile(p, index, dx) {
            var from = delegate(p, "orderTile_" + index)
            mousePress(from, 20, 20)
            for (var step = 1; step <= 10; ++step)
                mouseMove(from, 20 + dx * step / 10, 20)
            mouseRelease(from, 20 + dx, 20)
        }

        function tileNames(p) {
            return [0, 1, 2].map(function (i) {
                var tile = findChild(p, "orderTile_" + i)
                for (var k = 0; k < tile.children.length; ++k) {
                    if (typeof tile.children[k].text === "string")
                        return tile.children[k].text
                }
                return ""
            }).join()
        }

        // The DKS track at an angle of its lower half circle, in track coordinates.
        function onArc(degrees) {
            var r = degrees * Math.PI / 180
            return Qt.point(Track.centre.x + Track.radius * Math.cos(r), Track.centre.y + Track.radius * Math.sin(r))
        }

        // The pointer goes over the DKS track through `points` and rests there until a slider snaps.
        function trackDrag(p, m, points) {
            var area = findChild(p, "dksTrackArea")
            var before = m.called("dragSlider")
            mousePress(area, points[0].x, points[0].y)
            for (var i = 1; i < points.length; ++i)
                mouseMove(area, points[i].x, points[i].y)
            var end = points[points.length - 1]
            mouseRelease(area, end.x, end.y)
            // The panel's own half-second rest timer on the real clock; a loaded machine may take seconds.
            tryVerify(function () { return m.called("dragSlider") > before }, 10000)
        }

        // The point of a horizontal slider that takes `value`, with or without a handle of its own.
        function sliderPoint(slider, value) {
            var handle = slider.handle ? slider.handle.width : 0
            var position = (value - slider.from) / (slider.to - slider.from)
            return slider.leftPadding + handle / 2 + position * (slider.availableWidth - handle)
        }

        // Presses a horizontal slider at `from` and lets it go at `to`, moving a pixel at a time.
        function slide(slider, from, to) {
            var a = sliderPoint(slider, from)
            var b = sliderPoint(slider, to)
            var y = slider.height / 2
            mousePress(slider, a, y)
            var n = Math.max(1, Math.ceil(Math.abs(b - a)))
            for (var i = 1; i <= n; ++i)
                mouseMove(slider, a + (b - a) * i / n, y)
            mouseRelease(slider, b, y)
        }

        // Rows: open the page, the user moves the control, the manager changes, then one user step.
        // `shows` reads what the control shows; `sent` reads the write of the step.
        function test_controls_data() {
            return [
                // Travel page.
                { tag: "trigger travel", page: travelPage, manager: travelManager, property: "travel",
                  user: function(p) { drag(findChild(p, "travelHandle"), 40, 0) },
                  device: function(m) { m.travel = 200 },
                  shows: function(p) { return findChild(p, "travelValueText").text }, shown: "2.00 mm",
                  // One 0.05 mm step of the coarse scale is 3.53 px.
                  step: function(p) { drag(findChild(p, "travelHandle"), 4, 0) },
                  sent: function(m) { return last(m.calls, "setTriggerTravel") }, write: "setTriggerTravel(205)" },
                { tag: "initial trigger stroke", page: travelPage, manager: travelManager, property: "travel",
                  user: function(p) { mouseClick(findChild(findChild(p, "initialStrokeSlider"), "stepDown")) },
                  device: function(m) { m.travel = 20 },
                  shows: function(p) { return findChild(p, "initialStrokeSlider").valueText }, shown: "0.20 mm",
                  step: function(p) { mouseClick(findChild(findChild(p, "initialStrokeSlider"), "stepUp")) },
                  sent: function(m) { return last(m.calls, "setTriggerTravel") }, write: "setTriggerTravel(21)" },
                { tag: "bottom dead zone", page: travelPage, manager: travelManager, property: "travel",
                  user: function(p) { drag(findChild(findChild(p, "deadZoneSlider"), "levelHandle"), 0, -30) },
                  device: function(m) { m.deadZone = 40 },
                  shows: function(p) { return findChild(p, "deadZoneSlider").valueText }, shown: "29 (≈0.40mm)",
                  step: function(p) { mouseClick(findChild(findChild(p, "deadZoneSlider"), "stepUp")) },
                  sent: function(m) { return last(m.calls, "setDeadZone") }, write: "setDeadZone(41)" },
                // A key set to 0.20/0.20 mm shows level 15 on both; "+" writes 22/22.
                { tag: "RT sensitivity, symmetric", page: travelPage, manager: travelManager, property: "travel",
                  user: function(p) { drag(findChild(findChild(p, "resetSensitivitySlider"), "levelHandle"), 60, 0) },
                  device: function(m) { m.actuationSensitivity = 20; m.resetSensitivity = 20 },
                  shows: function(p) {
                      return findChild(p, "triggerSensitivitySlider").valueText + " / "
                              + findChild(p, "resetSensitivitySlider").valueText
                  },
                  shown: "15 (≈0.21mm) / 15 (≈0.21mm)",
                  step: function(p) { mouseClick(findChild(findChild(p, "triggerSensitivitySlider"), "stepUp")) },
                  sent: function(m) { return last(m.calls, "setSensitivity") }, write: "setSensitivity(22, 22)" },
                { tag: "RT reset sensitivity, not symmetric", page: travelPage, manager: travelManager, property: "travel",
                  setup: function(m) { m.symmetric = false },
                  user: function(p) { drag(findChild(findChild(p, "triggerSensitivitySlider"), "levelHandle"), 80, 0) },
                  device: function(m) { m.actuationSensitivity = 30; m.resetSensitivity = 20 },
                  shows: function(p) { return findChild(p, "resetSensitivitySlider").valueText }, shown: "15 (≈0.21mm)",
                  step: function(p) { mouseClick(findChild(findChild(p, "resetSensitivitySlider"), "stepUp")) },
                  sent: function(m) { return last(m.calls, "setSensitivity") }, write: "setSensitivity(30, 22)" },
                { tag: "RT mode switch", page: travelPage, manager: travelManager, property: "travel",
                  user: function(p) { mouseClick(findChild(p, "rtSwitch")) },
                  device: function(m) { m.conRTriggerSwitch = true },
                  shows: function(p) { return findChild(p, "rtSwitch").checked }, shown: true,
                  step: function(p) { mouseClick(findChild(p, "rtSwitch")) },
                  sent: function(m) { return last(m.calls, "setCRTSwitch") }, write: "setCRTSwitch(false)" },
                // Remap page, RS and SOCD panels.
                { tag: "RS actuation", page: rsPanel, manager: remapManager, global: "kb_remap_manager",
                  user: function(p) { drag(findChild(p, "rsSliderLabel").parent, 60, 0) },
                  device: function(m) { m.pairs.rsLevel = 100 },
                  shows: function(p) { var s = findChild(p, "rsSlider"); return s.shownLevel + " " + Math.round(s.value) },
                  shown: "100 100",
                  step: function(p) { findChild(p, "rsSlider").forceActiveFocus(); keyClick(Qt.Key_Right) },
                  sent: function(m) { return last(m.calls, "rsHeight") }, write: "rsHeight(139)" },
                { tag: "SOCD actuation", page: socdPanel, manager: remapManager, global: "kb_remap_manager",
                  user: function(p) { drag(findChild(p, "rsSliderLabel").parent, -60, 0) },
                  device: function(m) { m.pairs.socdLevel = 100 },
                  shows: function(p) { var s = findChild(p, "socdSlider"); return s.shownLevel + " " + Math.round(s.value) },
                  shown: "100 100",
                  step: function(p) { findChild(p, "socdSlider").forceActiveFocus(); keyClick(Qt.Key_Left) },
                  sent: function(m) { return last(m.calls, "socdHeight") }, write: "socdHeight(136)" },
                // Keyboard lighting page, its zone loaded: the sliders take the mouse and the arrow keys.
                { tag: "light brightness", page: lightingPage, manager: lightingManager, global: "kb_lighting_manager",
                  setup: function(m) { m.moduleName = "UnderShaft" },
                  user: function(p) { drag(lightSlider(p, "brightnessPanel").handle, 40, 0) },
                  device: function(m) { m.brightness = 30 },
                  shows: function(p) { return Math.round(lightSlider(p, "brightnessPanel").value) }, shown: 30,
                  step: function(p) { lightSlider(p, "brightnessPanel").forceActiveFocus(); keyClick(Qt.Key_Right) },
                  sent: function(m) { return last(m.calls, "setBrightness") }, write: "setBrightness(31)" },
                { tag: "light speed", page: lightingPage, manager: lightingManager, global: "kb_lighting_manager",
                  setup: function(m) { m.moduleName = "UnderShaft" },
                  user: function(p) { lightSlider(p, "speedPanel").forceActiveFocus(); keyClick(Qt.Key_Left) },
                  userWrite: "setSpeed(59)",
                  device: function(m) { m.speed = 90 },
                  shows: function(p) { return Math.round(lightSlider(p, "speedPanel").value) }, shown: 90,
                  // Five steps: a drag shorter than the drag threshold does not move it.
                  step: function(p) {
                      var s = lightSlider(p, "speedPanel")
                      drag(s.handle, -Math.round(5 * (s.availableWidth - s.handle.width) / 50), 0)
                  },
                  sent: function(m) { return last(m.calls, "setSpeed") }, write: "setSpeed(85)" },
                // Headset microphone and audio pages.
                { tag: "microphone input", page: microphoneCard, manager: headsetManager, global: "hp_microphone_manager",
                  user: function(p) { mouseClick(findChild(findChild(p, "micInputSlider"), "micSliderPlus")) },
                  userWrite: "setMicInputValue(51)",
                  device: function(m) { m.micInputVal = 30 },
                  shows: function(p) { return findChild(p, "micInputSlider").currentValue }, shown: 30,
                  step: function(p) { mouseClick(findChild(findChild(p, "micInputSlider"), "micSliderPlus")) },
                  sent: function(m) { return last(m.calls, "setMicInputValue") }, write: "setMicInputValue(31)" },
                { tag: "microphone monitoring level", page: microphoneCard, manager: headsetManager,
                  global: "hp_microphone_manager",
                  user: function(p) { clickAt(findChild(findChild(p, "monitorSlider"), "micSliderTrack"), 0.8, 0.5) },
                  device: function(m) { m.micSenVal = 20 },
                  shows: function(p) { return findChild(p, "monitorSlider").currentValue }, shown: 20,
                  step: function(p) { mouseClick(findChild(findChild(p, "monitorSlider"), "micSliderMinus")) },
                  sent: function(m) { return last(m.calls, "setMicSensitivityValue") }, write: "setMicSensitivityValue(19)" },
                { tag: "microphone monitoring switch", page: microphoneCard, manager: headsetManager,
                  global: "hp_microphone_manager",
                  user: function(p) { mouseClick(findChild(findChild(p, "monitorSlider"), "micSliderSwitch")) },
                  userWrite: "setMicSensitivityOnOffValue(0)",
                  device: function(m) { m.micSenState = 1 },
                  shows: function(p) { return findChild(findChild(p, "monitorSlider"), "micSliderSwitch").checked }, shown: true,
                  step: function(p) { mouseClick(findChild(findChild(p, "monitorSlider"), "micSliderSwitch")) },
                  sent: function(m) { return last(m.calls, "setMicSensitivityOnOffValue") },
                  write: "setMicSensitivityOnOffValue(0)" },
                { tag: "left channel volume", page: balancePanel, manager: headsetManager, global: "hp_audio_manager",
                  user: function(p) { clickAt(findChild(findChild(p, "leftVolumeSlider"), "audioSliderTrack"), 0.3, 0.5) },
                  device: function(m) { m.leftVolVal = 70 },
                  shows: function(p) { return findChild(p, "leftVolumeSlider").currentValue }, shown: 70,
                  // From the handle, one unit to the right.
                  step: function(p) {
                      var track = findChild(findChild(p, "leftVolumeSlider"), "audioSliderTrack")
                      var at = track.mapToItem(scene, 0.7 * track.width, track.height / 2)
                      mousePress(scene, at.x, at.y)
                      mouseMove(scene, at.x + Math.ceil(track.width / 100), at.y)
                      mouseRelease(scene, at.x + Math.ceil(track.width / 100), at.y)
                  },
                  sent: function(m) { return last(m.calls, "setLeftVolumnValue") }, write: "setLeftVolumnValue(71)" },
                { tag: "channel balance lock", page: balancePanel, manager: headsetManager, global: "hp_audio_manager",
                  user: function(p) { mouseClick(findChild(p, "balanceLockSwitch")) },
                  userWrite: "setLockVolStateValue(1)",
                  device: function(m) { m.lockState = 0 },
                  shows: function(p) { return findChild(p, "balanceLockSwitch").checked }, shown: false,
                  step: function(p) { mouseClick(findChild(p, "balanceLockSwitch")) },
                  sent: function(m) { return last(m.calls, "setLockVolStateValue") }, write: "setLockVolStateValue(1)" },
                // Remap page, MT and TGL editors: the long-press time, then Apply writes the key.
                { tag: "MT long-press time", page: mtPanel, manager: remapManager, global: "kb_remap_manager",
                  user: function(p) { drag(findChild(p, "mtSlider").handle, 40, 0) },
                  device: function(m) { m.tapHold.mtInterval = 500 },
                  shows: function(p) { return Math.round(findChild(p, "mtSlider").value) }, shown: 500,
                  step: function(p) {
                      findChild(p, "mtSlider").forceActiveFocus()
                      keyClick(Qt.Key_Right)
                      mouseClick(findChild(p, "mtApply"))
                  },
                  sent: function(m) { return last(m.calls, "setKeyInfo") }, write: "setKeyInfo(10, 501)" },
                { tag: "TGL long-press time", page: tglPanel, manager: remapManager, global: "kb_remap_manager",
                  user: function(p) { drag(findChild(p, "tglSlider").handle, -40, 0) },
                  device: function(m) { m.tapHold.tglInterval = 1500 },
                  shows: function(p) { return Math.round(findChild(p, "tglSlider").value) }, shown: 1500,
                  step: function(p) {
                      findChild(p, "tglSlider").forceActiveFocus()
                      keyClick(Qt.Key_Left)
                      mouseClick(findChild(p, "tglApply"))
                  },
                  sent: function(m) { return last(m.calls, "setKeyInfo") }, write: "setKeyInfo(11, 1499)" },
                // Mouse parameter page.
                { tag: "wheel lines typed", page: wheelPanel, manager: parameterManager, global: "ms_parameter_manager",
                  user: function(p) { typeInto(findChild(p, "wheelLineField"), "7") },
                  device: function(m) { m.pointer.wheelScrollLine = 40 },
                  shows: function(p) { return findChild(p, "wheelLineField").text }, shown: "40",
                  step: function(p) { mouseClick(findChild(p, "wheelLinePlus")) },
                  sent: function(m) { return last(m.calls, "setWheelScrollLine") }, write: "setWheelScrollLine(41)" },
                { tag: "wheel lines emptied", page: wheelPanel, manager: parameterManager, global: "ms_parameter_manager",
                  user: function(p) { typeInto(findChild(p, "wheelLineField"), "") },
                  userWrite: "setWheelScrollLine(0)",
                  device: function(m) { m.pointer.wheelScrollLine = 12 },
                  shows: function(p) { return findChild(p, "wheelLineField").text }, shown: "12",
                  step: function(p) { mouseClick(findChild(p, "wheelLineMinus")) },
                  sent: function(m) { return last(m.calls, "setWheelScrollLine") }, write: "setWheelScrollLine(11)" },
                { tag: "pointer speed", page: pointerPanel, manager: parameterManager, global: "ms_parameter_manager",
                  user: function(p) { drag(findChild(p, "pointerSpeedSlider").handle, -40, 0) },
                  device: function(m) { m.pointer.mouseSpeed = 15 },
                  shows: function(p) { return Math.round(findChild(p, "pointerSpeedSlider").value) }, shown: 15,
                  step: function(p) {
                      var s = findChild(p, "pointerSpeedSlider")
                      drag(s.handle, Math.ceil(s.availableWidth / 19), 0)
                  },
                  sent: function(m) { return last(m.calls, "setMouseSpeed") }, write: "setMouseSpeed(16)" },
                { tag: "press debounce", page: debouncePanel, manager: parameterManager, global: "ms_parameter_manager",
                  user: function(p) { drag(findChild(p, "debounceSlider").handle, 50, 0) },
                  device: function(m) { m.buttonPressDelay = 8 },
                  shows: function(p) {
                      var s = findChild(p, "debounceSlider")
                      return findChild(p, "debounceValue").text + " " + Math.round(s.value)
                  },
                  shown: "8ms 8",
                  step: function(p) {
                      var s = findChild(p, "debounceSlider")
                      drag(s.handle, Math.ceil(s.availableWidth / (s.to - s.from)), 0)
                  },
                  sent: function(m) { return last(m.calls, "setBtnPressDelay") }, write: "setBtnPressDelay(9)" },
                // Keyboard performance page: the mode cards.
                { tag: "performance mode card", page: scanningPage, manager: performanceManager, property: "manager",
                  user: function(p) { mouseClick(findChild(p, "modeCard1")) },
                  device: function(m) { m.mode = 2 },
                  shows: function(p) { return checkedCards(p) }, shown: "false,true,false",
                  step: function(p) { mouseClick(findChild(p, "modeCard3")) },
                  sent: function(m) { return last(m.calls, "setPerformanceMode") }, write: "setPerformanceMode(3)" },
                // Mouse settings page.
                { tag: "mouse sleep time", page: sleepPanel, manager: setManager, global: "ms_set_manager",
                  user: function(p) { drag(findChild(p, "sleepSlider").handle, -30, 0) },
                  device: function(m) { m.sleepTime = 60 },
                  shows: function(p) { return findChild(p, "sleepValue").text }, shown: "60min",
                  step: function(p) {
                      var s = findChild(p, "sleepSlider")
                      drag(s.handle, Math.ceil(s.availableWidth / 118), 0)
                  },
                  sent: function(m) { return last(m.calls, "writeSleepTime") }, write: "writeSleepTime(61)" },
                { tag: "low battery warning", page: batteryPanel, manager: setManager, global: "ms_set_manager",
                  user: function(p) { mouseClick(findChild(p, "lowBatteryToggle")) },
                  device: function(m) { m.lowBatteryWarn = 0 },
                  shows: function(p) { return findChild(p, "lowBatteryToggle").checked }, shown: false,
                  step: function(p) { mouseClick(findChild(p, "lowBatteryToggle")) },
                  sent: function(m) { return last(m.calls, "writeLowBatteryWarn") }, write: "writeLowBatteryWarn(1)" },
                // Keyboard settings page; this fake manager keeps no sleep time it is sent.
                { tag: "keyboard sleep time", page: kbSleepPanel, manager: keyboardSettings, property: "manager",
                  user: function(p) { drag(findChild(p, "kbSleepSlider").handle, 50, 0) },
                  device: function(m) { m.sleepTime = 60 },
                  shows: function(p) { return findChild(p, "kbSleepValue").text }, shown: "60min",
                  step: function(p) {
                      var s = findChild(p, "kbSleepSlider")
                      drag(s.handle, Math.ceil(s.availableWidth / 118), 0)
                  },
                  sent: function(m) { return last(m.calls, "writeSleepTime") }, write: "writeSleepTime(61)" },
                // Station settings page.
                { tag: "station screen light", page: screenLightPanel, manager: stationSettings,
                  global: "st_setting_manager",
                  user: function(p) { drag(findChild(p, "screenLightSlider").handle, 40, 0) },
                  device: function(m) { m.screenLight = 30 },
                  shows: function(p) { return Math.round(findChild(p, "screenLightSlider").value) }, shown: 30,
                  step: function(p) {
                      var s = findChild(p, "screenLightSlider")
                      drag(s.handle, Math.ceil(s.availableWidth / 100), 0)
                  },
                  sent: function(m) { return last(m.calls, "writeScreenLight") }, write: "writeScreenLight(31)" },
                { tag: "station screen light by keys", page: screenLightPanel, manager: stationSettings,
                  global: "st_setting_manager",
                  user: function(p) { findChild(p, "screenLightSlider").forceActiveFocus(); keyClick(Qt.Key_Right) },
                  userWrite: "writeScreenLight(61)",
                  device: function(m) { m.screenLight = 30 },
                  shows: function(p) { return Math.round(findChild(p, "screenLightSlider").value) }, shown: 30,
                  step: function(p) { keyClick(Qt.Key_Left) },
                  sent: function(m) { return last(m.calls, "writeScreenLight") }, write: "writeScreenLight(29)" },
                // Station lighting page: the brightness panel is itself the slider.
                { tag: "station light brightness", page: stationBrightness, manager: stationLighting, property: "manager",
                  user: function(p) { drag(p.handle, 40, 0) },
                  device: function(m) { m.brightness = 30 },
                  shows: function(p) { return findChild(p, "brightnessValue").text + " " + Math.round(p.value) },
                  shown: "30% 30",
                  step: function(p) { p.forceActiveFocus(); keyClick(Qt.Key_Right) },
                  sent: function(m) { return last(m.calls, "updateCurrentLightMode") },
                  write: "updateCurrentLightMode(31, 50)" },
                // Mouse DPI page: the value box.
                { tag: "DPI value box", page: dpiBox, manager: dpiManager, property: "manager",
                  user: function(p) { typeInto(findChild(p, "valueField"), "1600") },
                  device: function(m) { m.value = 3200 },
                  shows: function(p) { return findChild(p, "valueField").text }, shown: "3200",
                  step: function(p) { mouseClick(findChild(p, "addButton")) },
                  sent: function(m) { return m.sent[m.sent.length - 1] }, write: 3250 },
                // Receiver pairing: the list rebuilt without the first device keeps the chosen one.
                { tag: "receiver device choice", page: pairingPage, manager: pairingManager, global: "pairmanager",
                  setup: function(m) {
                      m.reset([{ deviceName: "JX230", devicePath: "sim/m1", deviceType: 1 },
                               { deviceName: "Y45 Air", devicePath: "sim/k1", deviceType: 0 },
                               { deviceName: "U32", devicePath: "sim/k2", deviceType: 0 }])
                  },
                  user: function(p) { mouseClick(findChild(p, "pairingCard1")) },
                  device: function(m) {
                      m.deviceModel.rows = m.deviceModel.rows.slice(1)
                      m.deviceModelChanged()
                  },
                  shows: function(p) {
                      return [0, 1].map(function (i) { return findChild(p, "pairingCard" + i).border.width > 0 }).join()
                  },
                  shown: "true,false",
                  step: function(p) { mouseClick(findChild(p, "continueButton")) },
                  sent: function(m) { return last(m.calls, "devicePairing") }, write: "devicePairing(\"Y45 Air\")" },
                // The slots read again (the second one paired now) keep the chosen slot.
                { tag: "receiver device ID", page: pairingPage, manager: pairingManager, global: "pairmanager",
                  setup: function(m) {
                      m.reset([{ deviceName: "JX230", devicePath: "sim/m1", deviceType: 1 }])
                      m.deviceName = "JX230"
                      m.chipType = 7
                      m.deviceIdList = [true, false, false]
                  },
                  user: function(p) {
                      mouseClick(findChild(p, "continueButton"))
                      tryCompare(findChild(p, "pairingStack"), "busy", false)
                      var chooser = findChild(p, "deviceIdChooser")
                      mouseClick(chooser)
                      tryCompare(chooser.popup, "opened", true)
                      var item = null
                      tryVerify(function () { item = chooser.popup.contentItem.itemAtIndex(1); return item !== null })
                      mouseClick(item)
                  },
                  userWrite: "setDeviceId(1)",
                  device: function(m) { m.deviceIdList = [true, true, false] },
                  shows: function(p) { return findChild(p, "deviceIdChooser").displayText }, shown: "Device ID2 Paired",
                  step: function(p) { findChild(p, "deviceIdChooser").forceActiveFocus(); keyClick(Qt.Key_Down) },
                  sent: function(m) { return last(m.calls, "setDeviceId") }, write: "setDeviceId(2)" },
                // Station screen page: a click on the wallpaper the station no longer shows writes it again.
                { tag: "station wallpaper", page: wallpaperPanel, manager: stationScreen, property: "manager",
                  user: function(p) { mouseClick(findChild(p, "wallpaper_1")) },
                  userWrite: "setHomeBackground(1, true)",
                  device: function(m) { m.homeBackground = 2 },
                  shows: function(p) {
                      return [0, 1, 2].map(function (i) { return findChild(p, "wallpaper_" + i).chosen }).join()
                  },
                  shown: "false,false,true",
                  step: function(p) { mouseClick(findChild(p, "wallpaper_1")) },
                  sent: function(m) { return all(m.calls, "setHomeBackground") },
                  write: "setHomeBackground(1, true) setHomeBackground(1, true)" },
                { tag: "station carousel picture", page: carouselPanel, manager: stationScreen, property: "manager",
                  user: function(p) { mouseClick(findChild(p, "nextArrow")) },
                  device: function(m) { m.picModel.currentIndex = 2 },
                  shows: function(p) {
                      return findChild(p, "centrePicture").item.name + " " + findChild(p, "dot_2").width
                  },
                  shown: "b 18",
                  step: function(p) { mouseClick(findChild(p, "nextArrow")) },
                  sent: function(m) { return m.picModel.currentIndex }, write: 0 },
                // Station play-show page.
                { tag: "station display time", page: displayPanel, manager: stationScreen, property: "manager",
                  user: function(p) { typeTime(p, 1, "12") },
                  userWrite: "setScreenTime(1, 12)",
                  device: function(m) { m.customDisplayTextModel.setProperty(1, "time", 20) },
                  shows: function(p) { return findChild(p, "timeField_1").text }, shown: "20",
                  // The click selects the time; the end key keeps it and a digit is added.
                  step: function(p) { typeTime(p, 1, [Qt.Key_End, "0"]) },
                  sent: function(m) { return last(m.calls, "setScreenTime") }, write: "setScreenTime(1, 200)" },
                { tag: "station display shown mark", page: displayPanel, manager: stationScreen, property: "manager",
                  user: function(p) { mouseClick(delegate(p, "displayTile_1")) },
                  userWrite: "removeFromPlayOrder(1)",
                  device: function(m) { m.customDisplayTextModel.setProperty(1, "isShow", true) },
                  shows: function(p) { return findChild(findChild(p, "displayTile_1"), "shownMark").visible }, shown: true,
                  step: function(p) { mouseClick(findChild(p, "displayTile_1")) },
                  sent: function(m) {
                      return m.calls.filter(function (c) { return c.indexOf("PlayOrder(") > 0 }).join(" ")
                  },
                  write: "removeFromPlayOrder(1) removeFromPlayOrder(1)" },
                { tag: "station play order", page: orderPanel, manager: stationScreen, property: "manager",
                  user: function(p) { dragTile(p, 0, 2 * 157) },
                  userWrite: "swapPlayOrderItems(0, 2)",
                  device: function(m) {
                      m.playOrderList = [{ "imgID": 1, "name": "a", "path": "" }, { "imgID": 0, "name": "Data", "path": "" },
                                         { "imgID": 3, "name": "b", "path": "" }]
                  },
                  shows: function(p) {
                      var names = ""
                      tryVerify(function () { names = tileNames(p); return names === "a,HomePage,b" })
                      return names
                  },
                  shown: "a,HomePage,b",
                  step: function(p) { dragTile(p, 1, -157) },
                  sent: function(m) { return last(m.calls, "swapPlayOrderItems") }, write: "swapPlayOrderItems(1, 0)" },
                // Mouse DPI page: the current level's slider and X/Y switch, and the level list.
                { tag: "DPI slider by keys", page: dpiSettings, manager: dpiLevelManager, global: "ms_dpi_manager",
                  user: function(p) {
                      findChild(p, "dpiSlider").forceActiveFocus(Qt.TabFocusReason)
                      keyClick(Qt.Key_Right)
                  },
                  userWrite: "inputDpiValue(0, 900)",
                  device: function(m) { m.axes.curValue = 1600 },
                  shows: function(p) { return findChild(findChild(p, "dpiSlider"), "valueLabel").text }, shown: "1600",
                  step: function(p) { keyClick(Qt.Key_Right) },
                  sent: function(m) { return last(m.calls, "inputDpiValue") }, write: "inputDpiValue(0, 1700)" },
                // Separate X and Y: the Y value box, then the Y track steps from what the mouse holds.
                { tag: "DPI Y value", page: dpiSettings, manager: dpiLevelManager, global: "ms_dpi_manager",
                  setup: function(m) { m.axes.curDpiXYOpen = true },
                  user: function(p) { typeInto(findChild(findChild(p, "yValueBox"), "valueField"), "1200") },
                  userWrite: "inputDpiValue(2, 1200)",
                  device: function(m) { m.axes.curYValue = 400 },
                  shows: function(p) {
                      return findChild(findChild(p, "yValueBox"), "valueField").text + " "
                              + findChild(findChild(p, "yTrack"), "valueLabel").text
                  },
                  shown: "400 400",
                  step: function(p) {
                      findChild(p, "yTrack").forceActiveFocus(Qt.TabFocusReason)
                      keyClick(Qt.Key_Right)
                  },
                  sent: function(m) { return last(m.calls, "inputDpiValue") }, write: "inputDpiValue(2, 500)" },
                { tag: "DPI X/Y switch", page: dpiSettings, manager: dpiLevelManager, global: "ms_dpi_manager",
                  user: function(p) { mouseClick(findChild(p, "xyToggleButton")) },
                  userWrite: "changeDpiXYOpen(2)",
                  device: function(m) { m.axes.curDpiXYOpen = false },
                  shows: function(p) { return findChild(p, "xyToggleButton").checked }, shown: false,
                  step: function(p) { mouseClick(findChild(p, "xyToggleButton")) },
                  sent: function(m) { return all(m.calls, "changeDpiXYOpen") }, write: "changeDpiXYOpen(2) changeDpiXYOpen(2)" },
                { tag: "DPI level", page: dpiLevels, manager: dpiLevelManager, global: "ms_dpi_manager",
                  user: function(p) { mouseClick(delegate(p, "levelCell_3")) },
                  userWrite: "setCurrentDpiLevel(3)",
                  device: function(m) { m.gridViewIndex = 1 },
                  shows: function(p) {
                      return [1, 2, 3, 4].map(function (i) { return findChild(p, "levelCell_" + i).current }).join()
                  },
                  shown: "true,false,false,false",
                  step: function(p) { mouseClick(findChild(p, "levelCell_2")) },
                  sent: function(m) { return all(m.calls, "setCurrentDpiLevel") },
                  write: "setCurrentDpiLevel(3) setCurrentDpiLevel(2)" },
                // Mouse cross-screen page: the two switches and the mode.
                { tag: "cross-screen clipboard switch", page: crossScreenPage, manager: crossScreenManager,
                  global: "ms_crossScreen_manager",
                  user: function(p) { mouseClick(findChild(p, "clipboardToggle")) },
                  userWrite: "setIsClipboardEnabled(true)",
                  device: function(m) { m.isClipboardEnabled = false },
                  shows: function(p) { return findChild(p, "clipboardToggle").checked }, shown: false,
                  step: function(p) { mouseClick(findChild(p, "clipboardToggle")) },
                  sent: function(m) { return all(m.calls, "setIsClipboardEnabled") },
                  write: "setIsClipboardEnabled(true) setIsClipboardEnabled(true)" },
                { tag: "cross-screen switch", page: crossScreenPage, manager: crossScreenManager,
                  global: "ms_crossScreen_manager",
                  setup: function(m) { m.isCrossScreenEnabled = true },
                  user: function(p) { mouseClick(findChild(p, "crossScreenToggle")) },
                  userWrite: "setIsCrossScreenEnabled(false)",
                  device: function(m) { m.isCrossScreenEnabled = true },
                  shows: function(p) { return findChild(p, "crossScreenToggle").checked }, shown: true,
                  step: function(p) { mouseClick(findChild(p, "crossScreenToggle")) },
                  sent: function(m) { return all(m.calls, "setIsCrossScreenEnabled") },
                  write: "setIsCrossScreenEnabled(false) setIsCrossScreenEnabled(false)" },
                { tag: "cross-screen mode", page: crossScreenPage, manager: crossScreenManager,
                  global: "ms_crossScreen_manager",
                  user: function(p) { mouseClick(findChild(p, "offlineModeButton")) },
                  userWrite: "setIsLanMode(false)",
                  device: function(m) { m.isLanMode = true },
                  shows: function(p) {
                      return [findChild(p, "lanModeButton").current, findChild(p, "lanRow").visible].join()
                  },
                  shown: "true,true",
                  step: function(p) { mouseClick(findChild(p, "offlineModeButton")) },
                  sent: function(m) { return all(m.calls, "setIsLanMode") }, write: "setIsLanMode(false) setIsLanMode(false)" },
                // Headset surround page (ZW1 line): the switches, the channel gains, the shared gain,
                // the room type and the submodule bar.
                { tag: "surround switch", page: surroundBody, manager: surroundManager, global: "hp_surround_manager",
                  user: function(p) { mouseClick(findChild(p, "surroundSwitch")) },
                  userWrite: "setSurroundOnOffValue(0)",
                  device: function(m) { m.surroundSoundOn = true },
                  shows: function(p) { return findChild(p, "surroundSwitch").checked }, shown: true,
                  step: function(p) { mouseClick(findChild(p, "surroundSwitch")) },
                  sent: function(m) { return all(m.calls, "setSurroundOnOffValue") },
                  write: "setSurroundOnOffValue(0) setSurroundOnOffValue(0)" },
                { tag: "surround sync switch", page: surroundBody, manager: surroundManager, global: "hp_surround_manager",
                  user: function(p) { mouseClick(findChild(p, "syncSwitch")) },
                  device: function(m) { m.sync = false },
                  shows: function(p) { return findChild(p, "syncSwitch").checked }, shown: false,
                  step: function(p) { mouseClick(findChild(p, "syncSwitch")) },
                  sent: function(m) { return all(m.calls, "sync") }, write: "sync(true) sync(false) sync(true)" },
                { tag: "surround channel gain", page: surroundBody, manager: surroundManager, global: "hp_surround_manager",
                  user: function(p) { slide(findChild(p, "channelSlider_3"), 0, 2) },
                  userWrite: "setSurroundValue(2, 3)",
                  device: function(m) { m.w = -5 },
                  shows: function(p) { return Math.round(findChild(p, "channelSlider_3").value) }, shown: -5,
                  step: function(p) { slide(findChild(p, "channelSlider_3"), -5, -4) },
                  sent: function(m) { return last(m.calls, "setSurroundValue") }, write: "setSurroundValue(-4, 3)" },
                // "+" moves the shared gain without a write; the release of the slider sends it.
                { tag: "surround shared gain, plus", page: surroundBody, manager: surroundManager,
                  global: "hp_surround_manager",
                  setup: function(m) { m.sync = true; m.syncSurroundPanner = -2 },
                  user: function(p) { mouseClick(findChild(p, "syncPlus")) },
                  device: function(m) { m.syncSurroundPanner = 3 },
                  shows: function(p) { return Math.round(findChild(p, "syncSlider").value) }, shown: 3,
                  step: function(p) {
                      mouseClick(findChild(p, "syncPlus"))
                      slide(findChild(p, "syncSlider"), 4, 4)
                  },
                  sent: function(m) { return all(m.calls, "writeSyncSurroundPanner") }, write: "writeSyncSurroundPanner(4)" },
                { tag: "surround shared gain, slider", page: surroundBody, manager: surroundManager,
                  global: "hp_surround_manager",
                  setup: function(m) { m.sync = true },
                  user: function(p) { slide(findChild(p, "syncSlider"), 0, 1) },
                  userWrite: "writeSyncSurroundPanner(1)",
                  device: function(m) { m.syncSurroundPanner = -6 },
                  shows: function(p) { return Math.round(findChild(p, "syncSlider").value) }, shown: -6,
                  step: function(p) { slide(findChild(p, "syncSlider"), -6, -5) },
                  sent: function(m) { return last(m.calls, "writeSyncSurroundPanner") }, write: "writeSyncSurroundPanner(-5)" },
                { tag: "surround room type", page: surroundBody, manager: surroundManager, global: "hp_surround_manager",
                  setup: function(m) { m.currentSubmoduleIndex = 1 },
                  user: function(p) { mouseClick(findChild(p, "segment_2")) },
                  userWrite: "setRoomTypeValue(3)",
                  device: function(m) { m.spatialAudioOption = 1 },
                  shows: function(p) { return findChild(p, "segment_0").Accessible.checked }, shown: true,
                  step: function(p) { mouseClick(findChild(p, "segment_1")) },
                  sent: function(m) { return last(m.calls, "setRoomTypeValue") }, write: "setRoomTypeValue(2)" },
                { tag: "surround submodule bar", page: surroundBody, manager: surroundManager, global: "hp_surround_manager",
                  user: function(p) { mouseClick(findChild(p, "submoduleButton_2")) },
                  device: function(m) { m.currentSubmoduleIndex = 0 },
                  shows: function(p) {
                      return [0, 1, 2].map(function (i) { return findChild(p, "submoduleButton_" + i).current }).join()
                  },
                  shown: "true,false,false",
                  step: function(p) { mouseClick(findChild(p, "submoduleButton_1")) },
                  sent: function(m) { return all(m.calls, "submodule") }, write: "submodule(2) submodule(0) submodule(1)" },
                // Headset surround page (ZW5 line).
                { tag: "ZW5 enhancement switch", page: surroundZw5Body, manager: surroundManager,
                  global: "hp_surround_manager",
                  user: function(p) { mouseClick(findChild(p, "gfsSwitch")) },
                  userWrite: "setGfsControlOn(true)",
                  device: function(m) { m.gfsControlOn = false },
                  shows: function(p) { return findChild(p, "gfsSwitch").checked }, shown: false,
                  step: function(p) { mouseClick(findChild(p, "gfsSwitch")) },
                  sent: function(m) { return all(m.calls, "setGfsControlOn") },
                  write: "setGfsControlOn(true) setGfsControlOn(true)" },
                { tag: "ZW5 mode", page: surroundZw5Body, manager: surroundManager, global: "hp_surround_manager",
                  user: function(p) { mouseClick(findChild(p, "modeButton_1")) },
                  userWrite: "setXearSurroundMode(1)",
                  device: function(m) { m.currentZw5SubmoduleIndex = 0 },
                  shows: function(p) { return findChild(p, "modeButton_0").current }, shown: true,
                  step: function(p) { mouseClick(findChild(p, "modeButton_1")) },
                  sent: function(m) { return all(m.calls, "setXearSurroundMode") },
                  write: "setXearSurroundMode(1) setXearSurroundMode(1)" },
                // Headset audio page, the effect panel: the main volume, and on the ZW5 the bass cut-off
                // and the bass enhancement.
                { tag: "main volume", page: audioEffects, manager: headsetManager, global: "hp_audio_manager",
                  user: function(p) { mouseClick(findChild(findChild(p, "masterVolumeSlider"), "micSliderPlus")) },
                  userWrite: "setMainVolumnValue(51)",
                  device: function(m) { m.mainVolVal = 30 },
                  shows: function(p) { return findChild(p, "masterVolumeSlider").currentValue }, shown: 30,
                  step: function(p) { mouseClick(findChild(findChild(p, "masterVolumeSlider"), "micSliderPlus")) },
                  sent: function(m) { return last(m.calls, "setMainVolumnValue") }, write: "setMainVolumnValue(31)" },
                { tag: "ZW5 bass cut-off", page: audioEffects, manager: headsetManager, global: "hp_audio_manager",
                  setup: function(m) { m.deviceName = "ZW5" },
                  user: function(p) {
                      findChild(findChild(p, "cutOffField"), "audioPopupBox").forceActiveFocus(Qt.TabFocusReason)
                      keyClick(Qt.Key_Down)
                  },
                  userWrite: "setVirtualBassCutOffFrequencyValue(200)",
                  device: function(m) { m.enhancements.virtualBassCutOffFrequency = 300 },
                  shows: function(p) { return findChild(findChild(p, "cutOffField"), "audioPopupBox").currentText },
                  shown: "300",
                  step: function(p) { keyClick(Qt.Key_Down) },
                  sent: function(m) { return last(m.calls, "setVirtualBassCutOffFrequencyValue") },
                  write: "setVirtualBassCutOffFrequencyValue(400)" },
                { tag: "ZW5 virtual bass switch", page: audioEffects, manager: headsetManager, global: "hp_audio_manager",
                  setup: function(m) { m.deviceName = "ZW5" },
                  user: function(p) { mouseClick(findChild(p, "bassSwitch")) },
                  userWrite: "setVirtualBassStateValue(1)",
                  device: function(m) { m.enhancements.virtualBassState = 0 },
                  shows: function(p) { return findChild(p, "bassSwitch").checked }, shown: false,
                  step: function(p) { mouseClick(findChild(p, "bassSwitch")) },
                  sent: function(m) { return all(m.calls, "setVirtualBassStateValue") },
                  write: "setVirtualBassStateValue(1) setVirtualBassStateValue(1)" },
                { tag: "ZW5 virtual bass level", page: audioEffects, manager: headsetManager, global: "hp_audio_manager",
                  setup: function(m) { m.deviceName = "ZW5" },
                  user: function(p) { clickAt(findChild(findChild(p, "bassLevelSlider"), "audioSliderTrack"), 0.2, 0.5) },
                  userWrite: "setVirtualBassLevelValue(2)",
                  device: function(m) { m.enhancements.virtualBassLevel = 7 },
                  shows: function(p) { return findChild(p, "bassLevelSlider").currentValue }, shown: 7,
                  // From the handle, one unit to the right.
                  step: function(p) {
                      var track = findChild(findChild(p, "bassLevelSlider"), "audioSliderTrack")
                      var at = track.mapToItem(scene, 0.7 * track.width, track.height / 2)
                      mousePress(scene, at.x, at.y)
                      mouseMove(scene, at.x + Math.ceil(track.width / 10), at.y)
                      mouseRelease(scene, at.x + Math.ceil(track.width / 10), at.y)
                  },
                  sent: function(m) { return last(m.calls, "setVirtualBassLevelValue") }, write: "setVirtualBassLevelValue(8)" },
                // Headset microphone page, the voice changer.
                { tag: "voice changer switch", page: voiceChanger, manager: headsetManager, global: "hp_microphone_manager",
                  user: function(p) { mouseClick(findChild(p, "magicSwitch")) },
                  userWrite: "setMagicOnOffValue(0)",
                  device: function(m) { m.magicState = 1 },
                  shows: function(p) { return findChild(p, "magicSwitch").checked }, shown: true,
                  step: function(p) { mouseClick(findChild(p, "magicSwitch")) },
                  sent: function(m) { return all(m.calls, "setMagicOnOffValue") },
                  write: "setMagicOnOffValue(0) setMagicOnOffValue(0)" },
                { tag: "voice type", page: voiceChanger, manager: headsetManager, global: "hp_microphone_manager",
                  user: function(p) { mouseClick(findChild(p, "voiceButton_2")) },
                  userWrite: "writeMagicType(2)",
                  device: function(m) { m.magicType = 0 },
                  shows: function(p) {
                      return [0, 1, 2, 3].map(function (i) { return findChild(p, "voiceButton_" + i).current }).join()
                  },
                  shown: "true,false,false,false",
                  step: function(p) { mouseClick(findChild(p, "voiceButton_3")) },
                  sent: function(m) { return all(m.calls, "writeMagicType") }, write: "writeMagicType(2) writeMagicType(3)" },
                // The effect presets: a tab or an effect chosen again with the arrows, from the one the
                // headset holds.
                { tag: "effect category", page: presetSelector, manager: headsetManager, global: "hp_audio_manager",
                  user: function(p) { mouseClick(findChild(p, "categoryTab_2")) },
                  userWrite: "setCurrentCategory(2)",
                  device: function(m) { m.effects.currentCategory = 0 },
                  shows: function(p) {
                      return [0, 1, 2].map(function (i) {
                          return findChild(findChild(p, "categoryTab_" + i), "categoryArea").current
                      }).join()
                  },
                  shown: "true,false,false",
                  step: function(p) {
                      findChild(findChild(p, "categoryTab_0"), "categoryArea").forceActiveFocus(Qt.TabFocusReason)
                      keyClick(Qt.Key_Right)
                  },
                  sent: function(m) { return last(m.calls, "setCurrentCategory") }, write: "setCurrentCategory(1)" },
                { tag: "effect preset", page: presetSelector, manager: headsetManager, global: "hp_audio_manager",
                  setup: function(m) { m.effects.currentCategory = 1 },
                  user: function(p) { mouseClick(delegate(p, "effectButton_2")) },
                  userWrite: "loadEffectEqValues(1, 2)",
                  device: function(m) { m.effects.currentEffectIndex = 0 },
                  shows: function(p) {
                      return [0, 1, 2].map(function (i) { return findChild(p, "effectButton_" + i).current }).join()
                  },
                  shown: "true,false,false",
                  step: function(p) {
                      findChild(findChild(p, "effectButton_0"), "effectArea").forceActiveFocus(Qt.TabFocusReason)
                      keyClick(Qt.Key_Right)
                  },
                  sent: function(m) { return last(m.calls, "loadEffectEqValues") }, write: "loadEffectEqValues(1, 1)" },
                // Headset audio page, an equaliser band: Up steps it from what the headset holds.
                { tag: "equaliser band", page: eqBand, manager: headsetManager, global: "hp_audio_manager",
                  user: function(p) {
                      var s = findChild(p, "eqSlider_3")
                      mouseClick(s, s.width / 2, s.height / 4)
                  },
                  device: function(m) { m.equalizer.eqVal3 = 5 },
                  shows: function(p) { return Math.round(findChild(p, "eqSlider_3").value) }, shown: 5,
                  step: function(p) { keyClick(Qt.Key_Up) },
                  sent: function(m) { return last(m.calls, "setEqValue") }, write: "setEqValue(3, 6)" },
                // Headset settings page, the product colour.
                { tag: "headset product colour", page: productColours, manager: headsetSettings, property: "manager",
                  user: function(p) { mouseClick(findChild(findChild(p, "colorChip2"), "chipArea")) },
                  userWrite: "writeProdColorType(3)",
                  device: function(m) { m.prodColorType = 1 },
                  shows: function(p) {
                      return [0, 1, 2].map(function (i) { return findChild(p, "colorChip" + i).selected }).join()
                  },
                  shown: "true,false,false",
                  step: function(p) { mouseClick(findChild(findChild(p, "colorChip1"), "chipArea")) },
                  sent: function(m) { return last(m.calls, "writeProdColorType") }, write: "writeProdColorType(2)" },
                // Remap page, DKS editor. A track press moves the slider of the points the manager has on.
                { tag: "DKS point activation", page: dksPanel, manager: remapManager, global: "kb_remap_manager",
                  setup: function(m) { m.dks.roundBtn1Activated = true },
                  user: function(p) { trackDrag(p, p.remap, [Qt.point(27, 60), onArc(70)]) },
                  userWrite: "dragSlider(1, 3)",
                  device: function(m) { m.dks.roundBtn2Activated = true },
                  shows: function(p) { return findChild(p, "roundButton2").activated }, shown: true,
                  step: function(p) { trackDrag(p, p.remap, [onArc(70)]) },
                  sent: function(m) { return last(m.calls, "dragSlider") }, write: "dragSlider(2, 3)" },
                // A key loaded again puts its characters and release point on the point.
                { tag: "DKS characters", page: dksPanel, manager: remapManager, global: "kb_remap_manager",
                  setup: function(m) { m.held.displayed = true; m.heldName = "A" },
                  user: function(p) { mouseClick(findChild(p, "roundButton1")) },
                  userWrite: "onRoundBtnClicked(1)",
                  device: function(m) { m.editors.resetSlider(1, 3, "W", "S", "", "") },
                  shows: function(p) {
                      var b = findChild(p, "roundButton1")
                      return [b.text1, b.text2, b.text3, b.text4].join() + " " + b.activated + " "
                              + (Math.abs(p.ends[1] - Track.pointPlace(3)) < 0.01)
                  },
                  shown: "W,S,, true true",
                  step: function(p) { mouseClick(findChild(findChild(p, "roundButton1"), "name_1")) },
                  sent: function(m) { return m.calls[m.calls.length - 1] }, write: "removeCharacter(1, 1)" },
            ]
        }

        function lightSlider(p, panel) {
            return findChild(findChild(p, panel), "lightSlider")
        }

        function checkedCards(p) {
            return [1, 2, 3].map(function (mode) { return findChild(p, "modeCard" + mode).checked }).join()
        }

        function test_controls(data) {
            var m = createTemporaryObject(data.manager, scene)
            if (data.setup)
                data.setup(m)
            if (data.global)
                setGlobal(data.global, m)
            var props = {}
            if (data.property)
                props[data.property] = m
            var p = createTemporaryObject(data.page, scene, props)
            verify(p)
            waitForRendering(p)
            data.user(p)
            if (data.userWrite)
                compare(data.sent(m), data.userWrite)
            data.device(m)
            compare(data.shows(p), data.shown)
            data.step(p)
            compare(data.sent(m), data.write)
        }

        // A write the device refuses leaves the control showing what the device holds.
        function test_refusedWriteShowsTheDevice_data() {
            return [
                { tag: "trigger travel", page: travelPage, manager: travelManager, property: "travel",
                  user: function(p) { drag(findChild(p, "travelHandle"), 60, 0) },
                  shows: function(p) { return findChild(p, "travelValueText").text }, shown: "0.30 mm" },
                { tag: "bottom dead zone", page: travelPage, manager: travelManager, property: "travel",
                  user: function(p) { mouseClick(findChild(findChild(p, "deadZoneSlider"), "stepUp")) },
                  shows: function(p) { return findChild(p, "deadZoneSlider").valueText }, shown: "7 (≈0.10mm)" },
                { tag: "RT sensitivity", page: travelPage, manager: travelManager, property: "travel",
                  user: function(p) { drag(findChild(findChild(p, "triggerSensitivitySlider"), "levelHandle"), 90, 0) },
                  shows: function(p) {
                      return findChild(p, "triggerSensitivitySlider").valueText + " / "
                              + findChild(p, "resetSensitivitySlider").valueText
                  },
                  shown: "7 (≈0.10mm) / 7 (≈0.10mm)" },
                { tag: "DPI value box", page: dpiBox, manager: dpiManager, property: "manager",
                  user: function(p) { typeInto(findChild(p, "valueField"), "1600") },
                  shows: function(p) { return findChild(p, "valueField").text }, shown: "800" },
                { tag: "keyboard sleep time", page: kbSleepPanel, manager: keyboardSettings, property: "manager",
                  user: function(p) { drag(findChild(p, "kbSleepSlider").handle, 50, 0) },
                  shows: function(p) { return findChild(p, "kbSleepValue").text }, shown: "10min" },
                // This fake manager keeps no lift-off height it is sent.
                { tag: "lift-off height", page: liftOffPanel, manager: parameterManager, global: "ms_parameter_manager",
                  user: function(p) { drag(findChild(p, "liftOffSlider").handle, 0, -60) },
                  shows: function(p) { return findChild(p, "liftOffSlider").value.toFixed(1) }, shown: "1.5" },
                // This fake manager keeps every picture in the play order.
                { tag: "station display shown mark", page: displayPanel, manager: stationScreenKeepsNoMark,
                  property: "manager",
                  user: function(p) { mouseClick(delegate(p, "displayTile_1")) },
                  shows: function(p) { return findChild(findChild(p, "displayTile_1"), "shownMark").visible }, shown: true },
                { tag: "keyboard light brightness", page: lightingPage, manager: lightingManager,
                  global: "kb_lighting_manager", setup: function(m) { m.moduleName = "UnderShaft" },
                  user: function(p) { drag(lightSlider(p, "brightnessPanel").handle, 40, 0) },
                  shows: function(p) { return Math.round(lightSlider(p, "brightnessPanel").value) }, shown: 80 },
                { tag: "keyboard light speed by keys", page: lightingPage, manager: lightingManager,
                  global: "kb_lighting_manager", setup: function(m) { m.moduleName = "UnderShaft" },
                  user: function(p) { lightSlider(p, "speedPanel").forceActiveFocus(); keyClick(Qt.Key_Left) },
                  shows: function(p) { return Math.round(lightSlider(p, "speedPanel").value) }, shown: 60 },
                { tag: "station screen light", page: screenLightPanel, manager: stationSettings,
                  global: "st_setting_manager",
                  user: function(p) { drag(findChild(p, "screenLightSlider").handle, 40, 0) },
                  shows: function(p) { return Math.round(findChild(p, "screenLightSlider").value) }, shown: 60 },
                // The station panels write a property: they are handed the manager whose setters decline.
                { tag: "station light brightness", page: stationBrightness, manager: stationLighting, property: "manager",
                  hand: function(m) { return m.declining },
                  user: function(p) { drag(p.handle, 40, 0) },
                  shows: function(p) { return findChild(p, "brightnessValue").text + " " + Math.round(p.value) },
                  shown: "80% 80" },
                { tag: "station light brightness by keys", page: stationBrightness, manager: stationLighting,
                  property: "manager", hand: function(m) { return m.declining },
                  user: function(p) { p.forceActiveFocus(); keyClick(Qt.Key_Right) },
                  shows: function(p) { return findChild(p, "brightnessValue").text + " " + Math.round(p.value) },
                  shown: "80% 80" },
                { tag: "station light speed", page: stationSpeed, manager: stationLighting, property: "manager",
                  hand: function(m) { return m.declining },
                  user: function(p) { drag(findChild(p, "speedSlider").handle, 40, 0) },
                  shows: function(p) { return Math.round(findChild(p, "speedSlider").value) }, shown: 50 },
                { tag: "station light speed by keys", page: stationSpeed, manager: stationLighting, property: "manager",
                  hand: function(m) { return m.declining },
                  user: function(p) { findChild(p, "speedSlider").forceActiveFocus(); keyClick(Qt.Key_Left) },
                  shows: function(p) { return Math.round(findChild(p, "speedSlider").value) }, shown: 50 },
                { tag: "MT long-press time", page: mtPanel, manager: remapManager, global: "kb_remap_manager",
                  user: function(p) { drag(findChild(p, "mtSlider").handle, 40, 0) },
                  shows: function(p) { return Math.round(findChild(p, "mtSlider").value) }, shown: 1000 },
                { tag: "TGL long-press time by keys", page: tglPanel, manager: remapManager, global: "kb_remap_manager",
                  user: function(p) { findChild(p, "tglSlider").forceActiveFocus(); keyClick(Qt.Key_Right) },
                  shows: function(p) { return Math.round(findChild(p, "tglSlider").value) }, shown: 1000 },
                // Headset: the levels draw what the manager holds; the monitoring switch flips itself on a click.
                { tag: "microphone input", page: microphoneCard, manager: headsetManager, global: "hp_microphone_manager",
                  user: function(p) { drag(findChild(findChild(p, "micInputSlider"), "micSliderTrack"), 40, 0) },
                  shows: function(p) { return findChild(p, "micInputSlider").currentValue }, shown: 50 },
                { tag: "microphone monitoring switch", page: microphoneCard, manager: headsetManager,
                  global: "hp_microphone_manager",
                  user: function(p) { mouseClick(findChild(findChild(p, "monitorSlider"), "micSliderSwitch")) },
                  shows: function(p) { return findChild(findChild(p, "monitorSlider"), "micSliderSwitch").checked },
                  shown: true },
                { tag: "microphone monitoring switch by keys", page: microphoneCard, manager: headsetManager,
                  global: "hp_microphone_manager",
                  user: function(p) {
                      findChild(findChild(p, "monitorSlider"), "micSliderSwitch").forceActiveFocus(Qt.TabFocusReason)
                      keyClick(Qt.Key_Return)
                  },
                  shows: function(p) { return findChild(findChild(p, "monitorSlider"), "micSliderSwitch").checked },
                  shown: true },
                { tag: "main volume", page: audioEffects, manager: headsetManager, global: "hp_audio_manager",
                  user: function(p) { mouseClick(findChild(findChild(p, "masterVolumeSlider"), "micSliderPlus")) },
                  shows: function(p) { return findChild(p, "masterVolumeSlider").currentValue }, shown: 50 },
                { tag: "ZW5 virtual bass level", page: audioEffects, manager: headsetManager, global: "hp_audio_manager",
                  setup: function(m) { m.deviceName = "ZW5" },
                  user: function(p) { drag(findChild(findChild(p, "bassLevelSlider"), "audioSliderTrack"), 40, 0) },
                  shows: function(p) { return findChild(p, "bassLevelSlider").currentValue }, shown: 5 },
                // This fake manager never takes the mode it is asked for.
                { tag: "performance mode card", page: scanningPage, manager: performanceManager, property: "manager",
                  user: function(p) { mouseClick(findChild(p, "modeCard1")) },
                  shows: function(p) { return checkedCards(p) }, shown: "false,false,true" },
            ]
        }

        function test_refusedWriteShowsTheDevice(data) {
            var m = createTemporaryObject(data.manager, scene)
            if (m.refuse !== undefined)
                m.refuse = true
            if (data.setup)
                data.setup(m)
            if (data.global)
                setGlobal(data.global, m)
            var props = {}
            if (data.property)
                props[data.property] = data.hand ? data.hand(m) : m
            var p = createTemporaryObject(data.page, scene, props)
            waitForRendering(p)
            data.user(p)
            verify((m.calls || m.sent).length > 0, "nothing was written")
            compare(data.shows(p), data.shown)
        }

        // The colour panels: the fields, the square and the hue bar show the manager's colour after
        // the user has used them; the next edit starts from that colour.
        function test_colour_data() {
            var rows = []
            var panels = [
                { name: "keyboard", page: keyboardColour, manager: lightingManager, prop: "lighting",
                  set: function(m, c) { m.latestColor = c },
                  sent: function(m) { return m.latestColor.toUpperCase() } },
                { name: "station", page: stationColour, manager: stationManager, prop: "manager",
                  set: function(m, c) { m.latestColor = c },
                  sent: function(m) { return String(m.latestColor).toUpperCase() } },
                { name: "station screen text", page: screenTextColour, manager: stationScreen, prop: "manager",
                  set: function(m, c) { m.latestColor = c },
                  sent: function(m) { return String(m.latestColor).toUpperCase() } },
            ]
            for (var i = 0; i < panels.length; ++i) {
                var k = panels[i]
                rows.push({ tag: k.name + " RGB fields", panel: k, colour: "#FF8A00",
                            user: function(p) { typeInto(findChild(p, "greenField"), "16") },
                            step: function(p) { typeInto(findChild(p, "blueField"), "64") },
                            write: "#FF8A40" })
                // The square's middle at the hue of the new colour.
                rows.push({ tag: k.name + " colour square", panel: k, colour: "#FF8A00",
                            user: function(p) { clickAt(findChild(p, "colorPalette"), 0.8, 0.8) },
                            step: function(p) { clickAt(findChild(p, "colorPalette"), 0.5, 0.5) },
                            write: function(p) {
                                var sq = findChild(p, "colorPalette")
                                var rgb = ColorText.rgbOfHsv(ColorText.hsvOf("#FF8A00").h, sq.saturation, sq.brightness)
                                return ("#" + ColorText.hex2(rgb[0]) + ColorText.hex2(rgb[1]) + ColorText.hex2(rgb[2])).toUpperCase()
                            } })
                // Teal at half brightness: a new hue keeps the square's saturation and brightness.
                rows.push({ tag: k.name + " hue bar", panel: k, colour: "#008080",
                            user: function(p) { clickAt(findChild(p, "hueSlider"), 0.9, 0.5) },
                            step: function(p) {
                                var bar = findChild(p, "hueSlider")
                                mouseClick(bar, (bar.width - bar.handle.width) / 6, bar.height / 2)
                            },
                            write: function(p) {
                                var rgb = ColorText.rgbOfHsv(findChild(p, "hueSlider").hue, 1, 128 / 255)
                                return ("#" + ColorText.hex2(rgb[0]) + ColorText.hex2(rgb[1]) + ColorText.hex2(rgb[2])).toUpperCase()
                            } })
            }
            return rows
        }

        function test_colour(data) {
            var m = createTemporaryObject(data.panel.manager, scene)
            var props = {}
            props[data.panel.prop] = m
            var p = createTemporaryObject(data.panel.page, scene, props)
            verify(p)
            waitForRendering(p)
            data.user(p)
            data.panel.set(m, data.colour)
            var hsv = ColorText.hsvOf(data.colour)
            compare([findChild(p, "redField").text, findChild(p, "greenField").text, findChild(p, "blueField").text],
                    [0, 1, 2].map(function (i) { return String(ColorText.channel(data.colour, i, -1)) }))
            var square = findChild(p, "colorPalette")
            var bar = findChild(p, "hueSlider")
            fuzzyCompare(square.saturation, hsv.s, 0.001)
            fuzzyCompare(square.brightness, hsv.v, 0.001)
            fuzzyCompare(bar.hue, hsv.h, 0.001)
            fuzzyCompare(bar.handle.x, hsv.h * (bar.width - bar.handle.width), 0.5)
            data.step(p)
            compare(data.panel.sent(m), typeof data.write === "function" ? data.write(p) : data.write)
        }

        // A chosen preset moves the square and the hue bar to it, and fills the fields.
        function test_presetMovesThePicker_data() {
            return [
                { tag: "keyboard", page: keyboardColour, manager: lightingManager, prop: "lighting" },
                { tag: "station", page: stationColour, manager: stationManager, prop: "manager" },
                { tag: "station screen text", page: screenTextColour, manager: stationScreen, prop: "manager" },
            ]
        }

        function test_presetMovesThePicker(data) {
            var m = createTemporaryObject(data.manager, scene)
            var props = {}
            props[data.prop] = m
            var p = createTemporaryObject(data.page, scene, props)
            waitForRendering(p)
            mouseClick(findChild(p, "preset_2"))
            var colour = String(m.latestColor).toUpperCase()
            compare(colour, "#FFF500")
            var hsv = ColorText.hsvOf(colour)
            fuzzyCompare(findChild(p, "hueSlider").hue, hsv.h, 0.001)
            fuzzyCompare(findChild(p, "colorPalette").saturation, 1, 0.001)
            fuzzyCompare(findChild(p, "colorPalette").brightness, 1, 0.001)
            compare(findChild(p, "greenField").text, "245")
        }

        // Every change signal of the manager and of the objects it holds (two levels down) is
        // written into log: a call the fakes record and a property set on them both show.
        function watchChanges(obj, depth, log, path) {
            if (!obj || typeof obj !== "object" || depth < 0)
                return
            for (var k in obj) {
                if (k.length > 7 && k.slice(-7) === "Changed")
                    continue
                var signal = obj[k + "Changed"]
                if (signal && typeof signal.connect === "function")
                    signal.connect((function(name) { return function() { log.push(name) } })(path + k))
                var v = obj[k]
                if (depth > 0 && v && typeof v === "object" && v !== obj && typeof v.objectName === "string")
                    watchChanges(v, depth - 1, log, path + k + ".")
            }
        }

        // The page's items that take the keyboard focus: Tab stops, and text fields however they
        // are reached.
        function focusTargets(item, out) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (!child.visible || !child.enabled)
                    continue
                var textField = child.cursorPosition !== undefined && child.selectByMouse !== undefined
                if (child.activeFocusOnTab || textField)
                    out.push(child)
                focusTargets(child, out)
            }
            return out
        }

        function describe(item) {
            var names = []
            for (var i = item; i && names.length < 4; i = i.parent)
                names.push(i.objectName !== "" ? i.objectName : String(i).split("(")[0])
            return names.join(" < ")
        }

        // Each page of the rows above once, with its manager as those rows set it up.
        function test_focusWritesNothing_data() {
            var sources = test_controls_data().concat(test_refusedWriteShowsTheDevice_data())
            test_colour_data().forEach(function (r) {
                sources.push({ tag: r.panel.name + " colour panel", page: r.panel.page, manager: r.panel.manager,
                               property: r.panel.prop })
            })
            var rows = []
            var seen = []
            sources.forEach(function (r) {
                var key = [r.page, r.manager, r.global, r.property, String(r.setup)]
                for (var i = 0; i < seen.length; ++i) {
                    if (seen[i].every(function (v, j) { return v === key[j] }))
                        return
                }
                seen.push(key)
                var numbers = []
                numericFields.forEach(function (n) {
                    if (n.page === r.page && (n.setup === undefined || String(n.setup) === String(r.setup)))
                        numbers = n.fields
                })
                rows.push({ tag: r.tag, page: r.page, manager: r.manager, global: r.global,
                            property: r.property, setup: r.setup, hand: r.hand, numbers: numbers })
            })
            return rows
        }

        // The number fields the walk must meet on those pages (so it cannot pass by finding none).
        readonly property var numericFields: [
            { page: dpiBox, fields: ["valueField"] },
            { page: dpiSettings, setup: function(m) { m.axes.curDpiXYOpen = true }, fields: ["valueField", "valueField"] },
            { page: wheelPanel, fields: ["wheelLineField"] },
            { page: keyboardColour, fields: ["redField", "greenField", "blueField"] },
            { page: stationColour, fields: ["redField", "greenField", "blueField"] },
            { page: screenTextColour, fields: ["redField", "greenField", "blueField"] },
            { page: displayPanel, fields: ["timeField_1"] },
            { page: audioEffects, fields: ["intensityField"] },
        ]

        // A focus that comes and goes with nothing typed reaches no manager: the fields are found
        // on the page, so a field added to one is covered.
        function test_focusWritesNothing(data) {
            var m = createTemporaryObject(data.manager, scene)
            if (data.setup)
                data.setup(m)
            if (data.global)
                setGlobal(data.global, m)
            var props = {}
            if (data.property)
                props[data.property] = data.hand ? data.hand(m) : m
            var p = createTemporaryObject(data.page, scene, props)
            verify(p)
            waitForRendering(p)
            var log = []
            watchChanges(m, 2, log, "")
            var targets = focusTargets(p, [])
            var names = targets.map(function (t) { return t.objectName })
            data.numbers.forEach(function (field) {
                var at = names.indexOf(field)
                verify(at >= 0, field + " not reached among " + names.join())
                names.splice(at, 1)
            })
            var written = []
            for (var i = 0; i < targets.length; ++i) {
                var target = targets[i]
                if (!target.visible)
                    continue
                target.forceActiveFocus(Qt.TabFocusReason)
                focusSink.forceActiveFocus(Qt.TabFocusReason)
                if (log.length > 0)
                    written.push(describe(target) + ": " + log.join(", "))
                log.length = 0
            }
            compare(written, [])
        }
    }
}
