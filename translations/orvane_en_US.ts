<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutTheDriverPage</name>
    <message>
        <source>Driver software update</source>
        <translation>Driver software update</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>Update log</translation>
    </message>
    <message>
        <source>Current version V</source>
        <translation>Current version V</translation>
    </message>
    <message>
        <source>Start automatically at boot</source>
        <translation>Start automatically at boot</translation>
    </message>
    <message>
        <source>Silent background since startup</source>
        <translation>Start silently in the background</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Use an Orvane pop-up</source>
        <translation>Use an Orvane pop-up</translation>
    </message>
    <message>
        <source>Use a Windows pop-up window</source>
        <translation>Use a Windows pop-up window</translation>
    </message>
    <message>
        <source>Minimize to system tray on close</source>
        <translation>Minimize to system tray on close</translation>
    </message>
    <message>
        <source>System tray battery icon color</source>
        <translation>System tray battery icon color</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contact us</translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <translation>All rights reserved</translation>
    </message>
    <message>
        <source>No update tool installed: updates come through your package manager.</source>
        <translation>No update tool installed: updates come through your package manager.</translation>
    </message>
    <message>
        <source>No system tray on this desktop: closing minimizes the window instead.</source>
        <translation>No system tray on this desktop: closing minimizes the window instead.</translation>
    </message>
</context>
<context>
    <name>AddCustomLightModePopup</name>
    <message>
        <source>Add custom Lighting Effect</source>
        <translation>Add Custom Lighting Effect</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Please enter the name</translation>
    </message>
    <message>
        <source>Up to 4 Chinese characters or 12 English letters/numbers</source>
        <translation>Up to 4 Chinese characters or 12 English letters/numbers</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Return Travel Distance</source>
        <translation>Return Travel Distance</translation>
    </message>
    <message>
        <source>Press the key from all sides for more accurate calibration.</source>
        <translation>Press the key from all sides for more accurate calibration.</translation>
    </message>
    <message>
        <source>Switch Calibration</source>
        <translation>Switch Calibration</translation>
    </message>
    <message>
        <source> first click the [Start Calibration] button</source>
        <translation> first click the [Start Calibration] button</translation>
    </message>
    <message>
        <source> and fully press the keys that need calibration.</source>
        <translation> and fully press the keys that need calibration.</translation>
    </message>
    <message>
        <source> When the key turns</source>
        <translation> When the key turns</translation>
    </message>
    <message>
        <source> green</source>
        <translation> green</translation>
    </message>
    <message>
        <source>, it indicates that the key has been</source>
        <translation>, it indicates that the key has been</translation>
    </message>
    <message>
        <source> successfully calibrated</source>
        <translation> successfully calibrated</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>After calibration is complete, click the [Save Calibration] button</source>
        <translation>After calibration is complete, click the [Save Calibration] button</translation>
    </message>
    <message>
        <source>Save calibration</source>
        <translation>Save calibration</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Start calibration</translation>
    </message>
    <message>
        <source>Adaptive calibration</source>
        <translation>Adaptive calibration</translation>
    </message>
    <message>
        <source>Adaptively correct errors based on the usage environment and habits to ensure stability</source>
        <translation>Adaptively correct errors based on the usage environment and habits to ensure stability</translation>
    </message>
    <message>
        <source>Turning it off may increase the risk of key chattering and accidental activation.</source>
        <translation>Turning it off may increase the risk of key chattering and accidental activation.</translation>
    </message>
</context>
<context>
    <name>ChangeConfigureTip</name>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
</context>
<context>
    <name>ComBoxPairJx</name>
    <message>
        <source>Device ID</source>
        <translation>Device ID</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Paired</translation>
    </message>
</context>
<context>
    <name>ConfigEngine</name>
    <message>
        <source>Could not save settings: %1</source>
        <translation>Could not save settings: %1</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disk full</translation>
    </message>
</context>
<context>
    <name>ConfigSetManager</name>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Receiver pairing</source>
        <translation>Receiver pairing</translation>
    </message>
    <message>
        <source>About the driver</source>
        <translation>About the driver</translation>
    </message>
    <message>
        <source>These translations were just completed by the Tolvo community.</source>
        <translation>These translations were just completed by the Tolvo community.</translation>
    </message>
    <message>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make tolvo’s user experience more user-friendly.</source>
        <translation>If you have any suggestions or questions about our hardware or driver software, please contact us; we will keep improving to make tolvo’s user experience even friendlier.</translation>
    </message>
    <message>
        <source>Scan the official WeChat account of tolvo to update tolvo brand news from time to time!</source>
        <translation>Scan to follow tolvo’s official WeChat account for the latest tolvo news!</translation>
    </message>
    <message>
        <source>Open source license</source>
        <translation>Open source license</translation>
    </message>
    <message>
        <source>tolvo official website</source>
        <translation>tolvo official website</translation>
    </message>
    <message>
        <source>These translations were just completed by the Isvel community</source>
        <translation>These translations were just completed by the Isvel community.</translation>
    </message>
    <message>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make isvel’s user experience more user-friendly.</source>
        <translation>If you have any suggestions or questions about our hardware or driver software, please contact us; we will keep improving to make isvel’s user experience even friendlier.</translation>
    </message>
    <message>
        <source>Scan the official WeChat account of isvel to update isvel brand news from time to time!</source>
        <translation>Scan to follow isvel’s official WeChat account for the latest isvel news!</translation>
    </message>
    <message>
        <source>isvel official website</source>
        <translation>isvel official website</translation>
    </message>
    <message>
        <source>（</source>
        <translation>(</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
</context>
<context>
    <name>ConfigSetting</name>
    <message>
        <source>Setting</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Open error log</source>
        <translation>Open error log</translation>
    </message>
</context>
<context>
    <name>CustomPopup</name>
    <message>
        <source>Delete Custom Lighting Effect</source>
        <translation>Delete custom lighting effect</translation>
    </message>
    <message>
        <source>Confirm deletion of this lighting effect. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>Delete this lighting effect? Once deleted, it cannot be recovered and must be added again.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Do not remind again</source>
        <translation>Do not remind me again</translation>
    </message>
</context>
<context>
    <name>CustomRGBPanel</name>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Select Color from the Left</source>
        <translation>Select a colour on the left</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
</context>
<context>
    <name>CustomUpdateLogPopup</name>
    <message>
        <source>Driver update log</source>
        <translation>Driver update log</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>DeleteInfo</name>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <source>Click to enter</source>
        <translation>Click to enter</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>New version</translation>
    </message>
    <message>
        <source>station</source>
        <translation>station</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Device not detected, please reconnect or go to the upper right corner [Settings-Receiver Pairing-Perform Pairing Recognition]</source>
        <translation>Device not detected. Please reconnect it, or pair it under [Settings - Receiver pairing] in the upper right corner.</translation>
    </message>
    <message>
        <source>Device not detected, please try again</source>
        <translation>Device not detected. Please try again.</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Remap</source>
        <translation>Remap</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Keyboard settings</source>
        <translation>Keyboard settings</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Travel</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Mouse settings</source>
        <translation>Mouse settings</translation>
    </message>
    <message>
        <source>Screen devices</source>
        <translation>Screen devices</translation>
    </message>
    <message>
        <source>Screen playShow</source>
        <translation>Screen slideshow</translation>
    </message>
    <message>
        <source>Screen Lights</source>
        <translation>Screen lighting</translation>
    </message>
    <message>
        <source>Station setting</source>
        <translation>Station settings</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>Surround</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Headphone settings</source>
        <translation>Headphone settings</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Sound effects</translation>
    </message>
    <message>
        <source>Cross-device</source>
        <translation>Cross-device</translation>
    </message>
</context>
<context>
    <name>FwStartUp</name>
    <message>
        <source>Upgrade failed, please close the window and try again.</source>
        <translation>Upgrade failed. Please close the window and try again.</translation>
    </message>
    <message>
        <source>The keyboard may restart during the upgrade process. This is normal and should be ignored.</source>
        <translation>The keyboard may restart during the upgrade. This is normal and can be ignored.</translation>
    </message>
    <message>
        <source>Please wait while upgrading, currently </source>
        <translation>Upgrading, please wait. Progress: </translation>
    </message>
</context>
<context>
    <name>GradientDirectionPanel</name>
    <message>
        <source>Light Direction</source>
        <translation>Light Direction</translation>
    </message>
    <message>
        <source>Up/Down</source>
        <translation>Up/Down</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>Left/Right</translation>
    </message>
</context>
<context>
    <name>KBLightingManager</name>
    <message>
        <source>UnderShaft</source>
        <translation>Key Lighting</translation>
    </message>
    <message>
        <source>SideLights</source>
        <translation>Side Lights</translation>
    </message>
    <message>
        <source>RgbIndicator</source>
        <translation>Status Light</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Breathing</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reactive</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ripple</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Snake</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Starlight</source>
        <translation>Starlight</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>BlueSky</source>
        <translation>Blue Sky</translation>
    </message>
    <message>
        <source>LetterV</source>
        <translation>Letter V</translation>
    </message>
    <message>
        <source>MOBA</source>
        <translation>MOBA</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>CAR</source>
        <translation>Racing</translation>
    </message>
    <message>
        <source>Failed to get dynamic lighting effects</source>
        <translation>Failed to get dynamic lighting effects</translation>
    </message>
    <message>
        <source>Failed to get static lighting effects</source>
        <translation>Failed to get static lighting effects</translation>
    </message>
    <message>
        <source>Failed to get current lighting effect</source>
        <translation>Failed to get current lighting effect</translation>
    </message>
    <message>
        <source>Failed to get backlight switch</source>
        <translation>Failed to get backlight switch</translation>
    </message>
    <message>
        <source>Failed to switch lighting effect</source>
        <translation>Failed to switch lighting effect</translation>
    </message>
    <message>
        <source>Failed to update dynamic lighting effect</source>
        <translation>Failed to update dynamic lighting effect</translation>
    </message>
    <message>
        <source>Failed to set backlight switch</source>
        <translation>Failed to set backlight switch</translation>
    </message>
    <message>
        <source>Failed to retrieve lighting for each key</source>
        <translation>Failed to retrieve lighting for each key</translation>
    </message>
    <message>
        <source>Failed to update static lighting effect</source>
        <translation>Failed to update static lighting effect</translation>
    </message>
    <message>
        <source>Setting a blank name is not supported</source>
        <translation>Setting a blank name is not supported</translation>
    </message>
    <message>
        <source>Number of custom lighting effects reached the limit</source>
        <translation>Number of custom lighting effects reached the limit</translation>
    </message>
    <message>
        <source>Failed to add custom lighting effect</source>
        <translation>Failed to add custom lighting effect</translation>
    </message>
    <message>
        <source>Failed to delete custom lighting effect</source>
        <translation>Failed to delete custom lighting effect</translation>
    </message>
    <message>
        <source>Please select any key on the keyboard</source>
        <translation>Please select any key on the keyboard</translation>
    </message>
    <message>
        <source>Failed to set lighting for the selected keys</source>
        <translation>Failed to set lighting for the selected keys</translation>
    </message>
    <message>
        <source>Failed to get dynamic sidelighting effects</source>
        <translation>Failed to get dynamic side lighting effects</translation>
    </message>
    <message>
        <source>Failed to get current Sidelighting effect</source>
        <translation>Failed to get current side lighting effect</translation>
    </message>
    <message>
        <source>Failed to get SidelightSwitch state</source>
        <translation>Failed to get side light switch state</translation>
    </message>
    <message>
        <source>Failed to update Sidelighting effect</source>
        <translation>Failed to update side lighting effect</translation>
    </message>
    <message>
        <source>Failed to get Atmospherelighting effects</source>
        <translation>Failed to get decorative lighting effects</translation>
    </message>
    <message>
        <source>Failed to get chargelighting effects</source>
        <translation>Failed to get charging light effects</translation>
    </message>
    <message>
        <source>Failed to update charge lighting effect</source>
        <translation>Failed to update charging light effect</translation>
    </message>
    <message>
        <source>Failed to update atmosphere lighting effect</source>
        <translation>Failed to update decorative lighting effect</translation>
    </message>
</context>
<context>
    <name>KBLightingPage</name>
    <message>
        <source>Keyboard lighting</source>
        <translation>Keyboard lighting</translation>
    </message>
    <message>
        <source>Status lighting</source>
        <translation>Status lighting</translation>
    </message>
    <message>
        <source>Select All Keys</source>
        <translation>Select All Keys</translation>
    </message>
    <message>
        <source>Deselect All Keys</source>
        <translation>Deselect All Keys</translation>
    </message>
    <message>
        <source>Light Brightness</source>
        <translation>Light Brightness</translation>
    </message>
    <message>
        <source>Light Speed</source>
        <translation>Light Speed</translation>
    </message>
</context>
<context>
    <name>KBServiceManager</name>
    <message>
        <source>Right-click to deselect</source>
        <translation>Right-click to deselect</translation>
    </message>
</context>
<context>
    <name>KBTravelDistanceManager</name>
    <message>
        <source>Failed to get device parameters</source>
        <translation>Failed to get device parameters</translation>
    </message>
    <message>
        <source>Failed to exit calibration</source>
        <translation>Failed to exit calibration</translation>
    </message>
    <message>
        <source>Failed to get travel information</source>
        <translation>Failed to get travel information</translation>
    </message>
    <message>
        <source>Failed to set trigger stroke</source>
        <translation>Failed to set trigger stroke</translation>
    </message>
    <message>
        <source>Failed to set actuation sensitivity and reset sensitivity</source>
        <translation>Failed to set actuation sensitivity and reset sensitivity</translation>
    </message>
    <message>
        <source>Failed to activate RT mode switch</source>
        <translation>Failed to activate RT mode switch</translation>
    </message>
    <message>
        <source>Failed to deactivate RT mode switch</source>
        <translation>Failed to deactivate RT mode switch</translation>
    </message>
    <message>
        <source>Failed to set DeadZone</source>
        <translation>Failed to set DeadZone</translation>
    </message>
    <message>
        <source>Failed to write global RT config ID.</source>
        <translation>Failed to write global RT config ID.</translation>
    </message>
    <message>
        <source>Failed to load global RT config ID.</source>
        <translation>Failed to load global RT config ID.</translation>
    </message>
    <message>
        <source>Failed to write global RT config info.</source>
        <translation>Failed to write global RT config info.</translation>
    </message>
    <message>
        <source>Failed to start calibration</source>
        <translation>Failed to start calibration</translation>
    </message>
    <message>
        <source>Failed to save calibration</source>
        <translation>Failed to save calibration</translation>
    </message>
</context>
<context>
    <name>KBTravelDistancePage</name>
    <message>
        <source>Select All Keys</source>
        <translation>Select All Keys</translation>
    </message>
    <message>
        <source>Deselect All Keys</source>
        <translation>Deselect All Keys</translation>
    </message>
    <message>
        <source>WASD</source>
        <translation>WASD</translation>
    </message>
    <message>
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
</context>
<context>
    <name>KeyboardKeyControl</name>
    <message>
        <source>Click:</source>
        <translation>Click:</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Key:</translation>
    </message>
    <message>
        <source>Original Key:</source>
        <translation>Original Key:</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>If you want to help us improve the localized translation of your native language, or find an error, or your native language is not here. You can help too with just a few simple steps. Learn more.</source>
        <translation>If you would like to help improve the translation into your native language, have found an error, or do not see your language here, you can help in just a few simple steps. Learn more.</translation>
    </message>
</context>
<context>
    <name>LightingEffectsPanel</name>
    <message>
        <source>Lighting Effects</source>
        <translation>Lighting Effects</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Decorative light status</source>
        <translation>Decorative light status</translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation>Charging status</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Delete cloud profile</source>
        <translation>Delete cloud profile</translation>
    </message>
    <message>
        <source>Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.</source>
        <translation>Delete this cloud profile? It cannot be restored and will need to be added again.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Delete keyboard configuration</source>
        <translation>Delete keyboard profile</translation>
    </message>
    <message>
        <source>Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered</source>
        <translation>Delete this profile? It cannot be recovered and will need to be added again.</translation>
    </message>
    <message>
        <source>Delete mouse configuration</source>
        <translation>Delete mouse profile</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.</source>
        <translation>Communication with the device failed several times. Please make sure the device is in 2.4G mode and awake.</translation>
    </message>
    <message>
        <source>Confrim</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Device initialization failed. Please try again later.</source>
        <translation>Device initialization failed. Please try again later.</translation>
    </message>
    <message>
        <source>Log out of community account</source>
        <translation>Log out of community account</translation>
    </message>
    <message>
        <source>Confirm logout from community account; re-login required.</source>
        <translation>Log out of your community account? You will need to log in again.</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>The current firmware is already the latest version</source>
        <translation>The firmware is already up to date</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>No updates available</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Software updates</translation>
    </message>
    <message>
        <source>Button settings</source>
        <translation>Button settings</translation>
    </message>
    <message>
        <source>Please click the button that needs to be set first</source>
        <translation>Please click the button you want to set first</translation>
    </message>
    <message>
        <source>Device communication</source>
        <translation>Device communication</translation>
    </message>
    <message>
        <source>Device communication failed, please re-plug the device or re-code</source>
        <translation>Device communication failed. Please replug the device or pair it again.</translation>
    </message>
    <message>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. Please connect the mouse to the receiver cable, and click the mouse icon to upgrade after the wired connection. For details, see the update log.</source>
        <translation>New firmware is available. Upgrading brings driver improvements and more features. Please connect the mouse with the receiver cable, then click the mouse icon to upgrade. See the update log for details.</translation>
    </message>
    <message>
        <source>Please connect to wired mode when upgrading firmware</source>
        <translation>Please use wired mode when upgrading firmware</translation>
    </message>
    <message>
        <source>Save zoom ratio</source>
        <translation>Save zoom ratio</translation>
    </message>
    <message>
        <source>Whether to save the zoom ratio</source>
        <translation>Save the current zoom ratio?</translation>
    </message>
    <message>
        <source>Input is empty</source>
        <translation>Input is empty</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Name cannot be empty</translation>
    </message>
    <message>
        <source>Cannot delete default configuration</source>
        <translation>The default profile cannot be deleted</translation>
    </message>
    <message>
        <source>Delete game/app configuration</source>
        <translation>Delete game/app profile</translation>
    </message>
    <message>
        <source>Add new configuration package</source>
        <translation>Add new profile</translation>
    </message>
    <message>
        <source>rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Add app</translation>
    </message>
    <message>
        <source>The application already exists</source>
        <translation>The application already exists</translation>
    </message>
    <message>
        <source>Checking for updates failed: the update tool is not installed. Install new versions with your system&apos;s package manager.</source>
        <translation>Checking for updates failed: the update tool is not installed. Install new versions with your system&apos;s package manager.</translation>
    </message>
    <message>
        <source>Checking for updates failed: the update tool did not answer.</source>
        <translation>Checking for updates failed: the update tool did not answer.</translation>
    </message>
    <message>
        <source>Checking for updates failed: the update server could not be reached.</source>
        <translation>Checking for updates failed: the update server could not be reached.</translation>
    </message>
    <message>
        <source>The update could not be started: the update tool is not installed.</source>
        <translation>The update could not be started: the update tool is not installed.</translation>
    </message>
    <message>
        <source>The update did not finish: the update tool reported an error.</source>
        <translation>The update did not finish: the update tool reported an error.</translation>
    </message>
    <message>
        <source>Checking for updates failed.</source>
        <translation>Checking for updates failed.</translation>
    </message>
</context>
<context>
    <name>MsOverviewPanel</name>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
</context>
<context>
    <name>OverviewManager</name>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>Mouse firmware version</translation>
    </message>
    <message>
        <source>Dongle firmware version</source>
        <translation>Receiver firmware version</translation>
    </message>
    <message>
        <source>Keyboard firmware version</source>
        <translation>Keyboard firmware version</translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation>Win lock</translation>
    </message>
    <message>
        <source>Wireless sleep time</source>
        <translation>Wireless sleep time</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>Polling rate</translation>
    </message>
    <message>
        <source>Lighting effect</source>
        <translation>Lighting effect</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Number of gears</source>
        <translation>Number of DPI stages</translation>
    </message>
    <message>
        <source>Current gear</source>
        <translation>Current DPI stage</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Current version</translation>
    </message>
    <message>
        <source>Window mode</source>
        <translation>Window mode</translation>
    </message>
    <message>
        <source>Automatic startup</source>
        <translation>Automatic startup</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Scroll one page</source>
        <translation>Scroll one page</translation>
    </message>
    <message>
        <source>Scroll </source>
        <translation>Scroll </translation>
    </message>
    <message>
        <source> lines</source>
        <translation> lines</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>Pointer speed</translation>
    </message>
    <message>
        <source>Roller speed</source>
        <translation>Scroll wheel speed</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Adative</source>
        <translation>Adaptive</translation>
    </message>
    <message>
        <source>Maximum RF</source>
        <translation>Maximum RF</translation>
    </message>
    <message>
        <source>true</source>
        <translation>On</translation>
    </message>
    <message>
        <source>false</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Communication
protocol</source>
        <translation>Communication
protocol</translation>
    </message>
    <message>
        <source>Key scan rate</source>
        <translation>Key scan rate</translation>
    </message>
    <message>
        <source>RF strategy</source>
        <translation>RF strategy</translation>
    </message>
    <message>
        <source>Motion sync</source>
        <translation>Motion sync</translation>
    </message>
    <message>
        <source>Linear correction</source>
        <translation>Linear correction</translation>
    </message>
    <message>
        <source>Ripple correction</source>
        <translation>Ripple correction</translation>
    </message>
    <message>
        <source>Lift-off distance(mm)</source>
        <translation>Lift-off distance (mm)</translation>
    </message>
    <message>
        <source>Buttons press debounce delay</source>
        <translation>Button press debounce delay</translation>
    </message>
    <message>
        <source>Buttons lift debounce delay</source>
        <translation>Button release debounce delay</translation>
    </message>
    <message>
        <source>Glass track technology</source>
        <translation>Glass tracking</translation>
    </message>
    <message>
        <source>Sensor angle</source>
        <translation>Sensor angle</translation>
    </message>
    <message>
        <source>Sleep time</source>
        <translation>Sleep time</translation>
    </message>
    <message>
        <source>(macro)</source>
        <translation>(macro)</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>Wired</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Wireless</translation>
    </message>
    <message>
        <source>ble</source>
        <translation>Bluetooth</translation>
    </message>
</context>
<context>
    <name>OverviewPopup</name>
    <message>
        <source>Failed to obtain device information</source>
        <translation>Failed to get device information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>OverviewSection</name>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Under-switch Light</source>
        <translation>Under-switch light</translation>
    </message>
    <message>
        <source>Decorative light</source>
        <translation>Decorative light</translation>
    </message>
    <message>
        <source>Software settings</source>
        <translation>Software settings</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>Side light</translation>
    </message>
    <message>
        <source>Charging light</source>
        <translation>Charging light</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>OLED settings</source>
        <translation>OLED settings</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Light strip</source>
        <translation>Light strip</translation>
    </message>
    <message>
        <source>Nameplate light</source>
        <translation>Nameplate light</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
</context>
<context>
    <name>PairInfo</name>
    <message>
        <source>Press the 3 mouse buttons [left, middle, right] simultaneously</source>
        <translation>Press the 3 mouse buttons [left, middle, right] at the same time</translation>
    </message>
    <message>
        <source>Make sure the keyboard is switched to 2.4g mode;</source>
        <translation>Make sure the keyboard is switched to 2.4G mode;</translation>
    </message>
    <message>
        <source>press and hold FN+4 according to the model</source>
        <translation>press and hold FN+4 (depending on the model)</translation>
    </message>
    <message>
        <source>press and hold FN+R according to the model</source>
        <translation>press and hold FN+R (depending on the model)</translation>
    </message>
    <message>
        <source>3 seconds to enter pairing</source>
        <translation>for 3 seconds to start pairing</translation>
    </message>
    <message>
        <source>Pairing..</source>
        <translation>Pairing...</translation>
    </message>
    <message>
        <source>Pairing successful!</source>
        <translation>Pairing successful!</translation>
    </message>
    <message>
        <source>Pairing failed, please try again</source>
        <translation>Pairing failed. Please try again.</translation>
    </message>
</context>
<context>
    <name>PairInfo_JX</name>
    <message>
        <source>Pairing successful!</source>
        <translation>Pairing successful!</translation>
    </message>
    <message>
        <source>Pairing failed, please try again</source>
        <translation>Pairing failed. Please try again.</translation>
    </message>
</context>
<context>
    <name>PresetColumn</name>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>RT toggle key</source>
        <translation>RT toggle key</translation>
    </message>
</context>
<context>
    <name>QrCodeWeixin</name>
    <message>
        <source>knew</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>ReadDataHandler</name>
    <message>
        <source>Failed to read macros</source>
        <translation>Failed to read macros</translation>
    </message>
    <message>
        <source>Nothing to export from this device</source>
        <translation>Nothing to export from this device</translation>
    </message>
</context>
<context>
    <name>ReceiverPairingPage</name>
    <message>
        <source>Please select the device paired with the receiver</source>
        <translation>Please select the device to pair with the receiver</translation>
    </message>
    <message>
        <source>1. Please connect the product to be paired with a wired connection; 2. After selecting the device that requires the receiver to be paired, click Continue</source>
        <translation>1. Connect the product to be paired with a cable; 2. Select the device to pair with the receiver, then click Continue</translation>
    </message>
    <message>
        <source>Device not detected, please try again</source>
        <translation>Device not detected. Please try again.</translation>
    </message>
    <message>
        <source>Continue (Enter key)</source>
        <translation>Continue (Enter key)</translation>
    </message>
    <message>
        <source>Please follow the steps</source>
        <translation>Please follow these steps</translation>
    </message>
    <message>
        <source>It is detected that there are currently multiple receivers, please keep only one.</source>
        <translation>Multiple receivers detected. Please keep only one plugged in.</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Step 1</translation>
    </message>
    <message>
        <source>Plug the receiver into the computer</source>
        <translation>Plug the receiver into the computer</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Step 2</translation>
    </message>
    <message>
        <source>Disconnect the wired connection first, 
 turn on the mouse power switch and then turn it on again</source>
        <translation>Disconnect the cable first, 
 then switch the mouse off and on again</translation>
    </message>
    <message>
        <source>Disconnect the wired connection first, 
 and then switch the keyboard to 2.4G mode</source>
        <translation>Disconnect the cable first, 
 then switch the keyboard to 2.4G mode</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Connect the mouse in wired mode and plug the receiver into the computer</source>
        <translation>Connect the mouse in wired mode and plug the receiver into the computer</translation>
    </message>
    <message>
        <source>Please select the device ID</source>
        <translation>Please select the device ID</translation>
    </message>
    <message>
        <source>Please select a device ID first</source>
        <translation>Please select a device ID first</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Step 3</translation>
    </message>
    <message>
        <source>Disconnect the wired connection</source>
        <translation>Disconnect the cable</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Step 4</translation>
    </message>
    <message>
        <source>Turn off the power, switch to 2.4G mode, then hold the Bluetooth button until the indicator flashes rapidly</source>
        <translation>Turn off the power, switch to 2.4G mode, then hold the Bluetooth button until the indicator flashes rapidly</translation>
    </message>
    <message>
        <source>Turn off the power switch and then switch it back to 2.4G while pressing the left, middle, and right buttons</source>
        <translation>Turn off the power switch, then switch it back to 2.4G while holding the left, middle and right buttons</translation>
    </message>
</context>
<context>
    <name>RemapGrid</name>
    <message>
        <source>Remap</source>
        <translation>Remap</translation>
    </message>
</context>
<context>
    <name>RenamePopup</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>If the name is duplicated, the existing material will be overwritten.</source>
        <translation>If the name already exists, the existing material will be overwritten.</translation>
    </message>
</context>
<context>
    <name>RestartInfo</name>
    <message>
        <source>Restart Required</source>
        <translation>Restart required</translation>
    </message>
    <message>
        <source>To ensure the driver works properly, please restart your computer after installation to use all features. If the issue persists after restart, please contact customer support.</source>
        <translation>To make sure the driver works properly and all features are available, please restart your computer after installation. If the problem persists after restarting, please contact customer support.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Restart now</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdatePopup</name>
    <message>
        <source>New version detected!</source>
        <translation>New version available!</translation>
    </message>
    <message>
        <source>Hi, would you like to update the Orvane driver software now? This update mainly includes the following features:</source>
        <translation>Hi, would you like to update the Orvane driver software now? This update mainly includes the following:</translation>
    </message>
    <message>
        <source>Maybe later</source>
        <translation>Maybe later</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>Latest version: </source>
        <translation>Latest version: </translation>
    </message>
</context>
<context>
    <name>StationOverviewManager</name>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>Station firmware version</source>
        <translation>Station firmware version</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Lighting effect</source>
        <translation>Lighting effect</translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation>Charging status</translation>
    </message>
    <message>
        <source>Charging light</source>
        <translation>Charging light</translation>
    </message>
    <message>
        <source>Atmosphere light</source>
        <translation>Ambient light</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Screen brightness</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Number of images</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>Wired</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>Wireless</translation>
    </message>
    <message>
        <source>ble</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Failed to obtain device information</source>
        <translation>Failed to obtain device information</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <source>Factory Config</source>
        <translation>Factory Config</translation>
    </message>
    <message>
        <source>Switch configuration successful</source>
        <translation>Profile switched</translation>
    </message>
    <message>
        <source>Custom Value</source>
        <translation>Custom value</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Switch RT successfully</source>
        <translation>RT switched</translation>
    </message>
    <message>
        <source>Switch DPI successfully</source>
        <translation>DPI switched</translation>
    </message>
    <message>
        <source>Switching return rate successfully</source>
        <translation>Polling rate switched</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Use system theme</source>
        <translation>Use system theme</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>Window size</translation>
    </message>
    <message>
        <source>(Adjust window display size)</source>
        <translation>(Adjust the window&apos;s display size)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Homepage Advertisement Display</source>
        <translation>Show ads on the home page</translation>
    </message>
</context>
<context>
    <name>TravelDistancePage</name>
    <message>
        <source>Key Level Indication</source>
        <translation>Key Level Indication</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Illustration is not displayed correctly,is for reference only</source>
        <translation>Illustration is not displayed correctly,is for reference only</translation>
    </message>
    <message>
        <source>Set trigger stroke</source>
        <translation>Set trigger stroke</translation>
    </message>
    <message>
        <source>Initial trigger stroke</source>
        <translation>Initial trigger stroke</translation>
    </message>
    <message>
        <source>RT mode</source>
        <translation>RT mode</translation>
    </message>
    <message>
        <source>Dynamically adjust trigger and reset travel based on the intent of pressing or releasing the key</source>
        <translation>Dynamically adjust trigger and reset travel based on the intent of pressing or releasing the key</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Bottom dead zone</translation>
    </message>
    <message>
        <source>Automatically limit the bottom lift reset stroke to enhance stability and prevent disconnection.</source>
        <translation>Automatically limit the bottom lift reset stroke to enhance stability and prevent disconnection.</translation>
    </message>
    <message>
        <source>RT trigger sensitivity</source>
        <translation>RT trigger sensitivity</translation>
    </message>
    <message>
        <source>Keys actuate at set sensitivity and can be re-actuated at reset points.</source>
        <translation>Keys actuate at set sensitivity and can be re-actuated at reset points.</translation>
    </message>
    <message>
        <source>RT reset sensitivity</source>
        <translation>RT reset sensitivity</translation>
    </message>
    <message>
        <source>Reset the key at the set sensitivity.</source>
        <translation>Reset the key at the set sensitivity.</translation>
    </message>
    <message>
        <source>Allows RT sensitivity and trigger distance of less than 0.1mm</source>
        <translation>Allows RT sensitivity and trigger distance of less than 0.1mm</translation>
    </message>
    <message>
        <source>When the initial trigger value is less than 0.15mm,false triggering and automatic triggering may occur.Please set it carefully; it is recommended to be greater than 0.15mm.</source>
        <translation>When the initial trigger value is less than 0.15mm,false triggering and automatic triggering may occur.Please set it carefully; it is recommended to be greater than 0.15mm.</translation>
    </message>
    <message>
        <source>When the RT value is less than 0.1mm, your finger may vibrate slightly causing continuous failure to trigger. Please set it carefully; it is recommended to be greater than 0.1mm.</source>
        <translation>When the RT value is less than 0.1mm, your finger may vibrate slightly causing continuous failure to trigger. Please set it carefully; it is recommended to be greater than 0.1mm.</translation>
    </message>
</context>
<context>
    <name>TrayIconMenu</name>
    <message>
        <source>Open Orvane</source>
        <translation>Open Orvane</translation>
    </message>
    <message>
        <source>Reset window size</source>
        <translation>Reset window size</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>UpdateLogPopup</name>
    <message>
        <source>Driver update log</source>
        <translation>Driver update log</translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation>Latest version</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Update now</translation>
    </message>
</context>
<context>
    <name>ViewHandler</name>
    <message>
        <source>Switch configuration successful</source>
        <translation>Profile switched</translation>
    </message>
    <message>
        <source>Current configuration</source>
        <translation>Current profile</translation>
    </message>
    <message>
        <source>Switch RT successfully</source>
        <translation>RT switched</translation>
    </message>
    <message>
        <source>RT trigger sensitivity</source>
        <translation>RT trigger sensitivity</translation>
    </message>
    <message>
        <source>Custom Value</source>
        <translation>Custom value</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Switch DPI successfully</source>
        <translation>DPI switched</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Switching return rate successfully</source>
        <translation>Polling rate switched</translation>
    </message>
    <message>
        <source>Rate of return</source>
        <translation>Polling rate</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Experience now</source>
        <translation>Try it now</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>What&apos;s new in version %1</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Homepage</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>My profile: </source>
        <translation>My profile: </translation>
    </message>
    <message>
        <source>My profile</source>
        <translation>My profile</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>New version</translation>
    </message>
    <message>
        <source>user</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Orvane is already running but did not answer; try again in a moment.</source>
        <translation>Orvane is already running but did not answer; try again in a moment.</translation>
    </message>
</context>
</TS>
