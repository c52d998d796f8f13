<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutTheDriverPage</name>
    <message>
        <source>Driver software update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current version V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start automatically at boot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silent background since startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use an Orvane pop-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a Windows pop-up window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to system tray on close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System tray battery icon color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeConfigureTip</name>
    <message>
        <source>Orvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComBoxPairJx</name>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paired</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigSetManager</name>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver pairing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These translations were just completed by the Tolvo community.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make tolvo’s user experience more user-friendly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan the official WeChat account of tolvo to update tolvo brand news from time to time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open source license</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tolvo official website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These translations were just completed by the Isvel community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make isvel’s user experience more user-friendly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan the official WeChat account of isvel to update isvel brand news from time to time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>isvel official website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigSetting</name>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open error log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomPopup</name>
    <message>
        <source>Delete Custom Lighting Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm deletion of this lighting effect. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not remind again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomUpdateLogPopup</name>
    <message>
        <source>Driver update log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteInfo</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <source>Click to enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not detected, please reconnect or go to the upper right corner [Settings-Receiver Pairing-Perform Pairing Recognition]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not detected, please try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen playShow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surround</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headphone settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FwStartUp</name>
    <message>
        <source>Upgrade failed, please close the window and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard may restart during the upgrade process. This is normal and should be ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while upgrading, currently </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>If you want to help us improve the localized translation of your native language, or find an error, or your native language is not here. You can help too with just a few simple steps. Learn more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Delete cloud profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete keyboard configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete mouse configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confrim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device initialization failed. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out of community account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm logout from community account; re-login required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current firmware is already the latest version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No updates are available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click the button that needs to be set first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device communication failed, please re-plug the device or re-code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. Please connect the mouse to the receiver cable, and click the mouse icon to upgrade after the wired connection. For details, see the update log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect to wired mode when upgrading firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save zoom ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether to save the zoom ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete default configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete game/app configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new configuration package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application already exists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MsOverviewPanel</name>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverviewManager</name>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dongle firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless sleep time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of gears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll one page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roller speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum RF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication
protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key scan rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripple correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lift-off distance(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons press debounce delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons lift debounce delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glass track technology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(macro)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverviewPopup</name>
    <message>
        <source>Failed to obtain device information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PairInfo</name>
    <message>
        <source>Press the 3 mouse buttons [left, middle, right] simultaneously</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the keyboard is switched to 2.4g mode;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>press and hold FN+4 according to the model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>press and hold FN+R according to the model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 seconds to enter pairing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairing..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairing successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairing failed, please try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PairInfo_JX</name>
    <message>
        <source>Pairing successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairing failed, please try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QrCodeWeixin</name>
    <message>
        <source>knew</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadDataHandler</name>
    <message>
        <source>Failed to read macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to export from this device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceiverPairingPage</name>
    <message>
        <source>Please select the device paired with the receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Please connect the product to be paired with a wired connection; 2. After selecting the device that requires the receiver to be paired, click Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not detected, please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue (Enter key)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please follow the steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is detected that there are currently multiple receivers, please keep only one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plug the receiver into the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect the wired connection first, 
 turn on the mouse power switch and then turn it on again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect the wired connection first, 
 and then switch the keyboard to 2.4G mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the mouse in wired mode and plug the receiver into the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a device ID first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect the wired connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off the power, switch to 2.4G mode, then hold the Bluetooth button until the indicator flashes rapidly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off the power switch and then switch it back to 2.4G while pressing the left, middle, and right buttons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemapGrid</name>
    <message>
        <source>Remap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenamePopup</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the name is duplicated, the existing material will be overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestartInfo</name>
    <message>
        <source>Restart Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To ensure the driver works properly, please restart your computer after installation to use all features. If the issue persists after restart, please contact customer support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoftwareUpdatePopup</name>
    <message>
        <source>New version detected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi, would you like to update the Orvane driver software now? This update mainly includes the following features:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest version: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationOverviewManager</name>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atmosphere light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <source>Factory Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch configuration successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch RT successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch DPI successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching return rate successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use system theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>window size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Adjust window display size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage Advertisement Display</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayIconMenu</name>
    <message>
        <source>Open Orvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset window size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateLogPopup</name>
    <message>
        <source>Driver update log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewHandler</name>
    <message>
        <source>Switch configuration successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch RT successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RT trigger sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch DPI successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching return rate successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate of return</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Experience now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My profile: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
