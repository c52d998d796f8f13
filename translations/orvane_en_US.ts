<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AIControlsGridView</name>
    <message>
        <source>Not supported on this device</source>
        <translation>Not supported on this device</translation>
    </message>
    <message>
        <source>AI shortcuts</source>
        <translation>AI shortcuts</translation>
    </message>
</context>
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
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Douyin</source>
        <translation>Douyin</translation>
    </message>
    <message>
        <source>Bilibili</source>
        <translation>Bilibili</translation>
    </message>
    <message>
        <source>Xiaohongshu</source>
        <translation>Xiaohongshu</translation>
    </message>
    <message>
        <source>Shows a desktop notification from the tray icon</source>
        <translation>Shows a desktop notification from the tray icon</translation>
    </message>
</context>
<context>
    <name>AccountField</name>
    <message>
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
</context>
<context>
    <name>AddConfigure</name>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Please enter configuration name</source>
        <translation>Please enter configuration name</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
    <name>AddReduceButton</name>
    <message>
        <source>Lines per scroll</source>
        <translation>Lines per scroll</translation>
    </message>
</context>
<context>
    <name>AiAssistantManager</name>
    <message>
        <source>Failed to open AI assistant</source>
        <translation>Failed to open the AI assistant</translation>
    </message>
</context>
<context>
    <name>AppBindingBar</name>
    <message>
        <source>Games and Apps</source>
        <translation>Games and Apps</translation>
    </message>
    <message>
        <source>Switching by application is not available in this session</source>
        <translation>Switching by application is not available in this session</translation>
    </message>
    <message>
        <source>add</source>
        <translation>add</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>Add program</source>
        <translation>Add program</translation>
    </message>
    <message>
        <source>Bindings of %1</source>
        <translation>Bindings of %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>Next program</source>
        <translation>Next program</translation>
    </message>
    <message>
        <source>No programs yet. Press “%1” to choose one, then drag a profile onto it.</source>
        <translation>No programs yet. Press “%1” to choose one, then drag a profile onto it.</translation>
    </message>
</context>
<context>
    <name>AppDetailsPopup</name>
    <message>
        <source>App details</source>
        <translation>App details</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>The archive holds an entry that may not be unpacked: &quot;%1&quot;</source>
        <translation>The archive holds an entry that may not be unpacked: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The archive cannot be read: it is not a zip file, or it is damaged.</source>
        <translation>The archive cannot be read: it is not a zip file, or it is damaged.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>The archive holds more than %1 entries.</translation>
    </message>
    <message>
        <source>The archive is damaged: &quot;%1&quot; does not match the size or checksum it records.</source>
        <translation>The archive is damaged: &quot;%1&quot; does not match the size or checksum it records.</translation>
    </message>
    <message>
        <source>The archive could not be unpacked to the disk: %1</source>
        <translation>The archive could not be unpacked to the disk: %1</translation>
    </message>
    <message>
        <source>The archive unpacks to more than %1 MiB.</source>
        <translation>The archive unpacks to more than %1 MiB.</translation>
    </message>
    <message>
        <source>The archive holds no file.</source>
        <translation>The archive holds no file.</translation>
    </message>
</context>
<context>
    <name>AudioEffectControlPanel</name>
    <message>
        <source>frequency band</source>
        <translation>frequency band</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>intensity</translation>
    </message>
    <message>
        <source>Low frequency band cut off to</source>
        <translation>Low frequency band cut off to</translation>
    </message>
    <message>
        <source>Speaker master volume</source>
        <translation>Speaker master volume</translation>
    </message>
</context>
<context>
    <name>AudioSlider</name>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
</context>
<context>
    <name>BasicCharactersPanel</name>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
</context>
<context>
    <name>BatteryLifeCalculatorControl</name>
    <message>
        <source>Battery life calculator</source>
        <translation>Battery life calculator</translation>
    </message>
    <message>
        <source>The battery life is a reference value for continuous use of this performance mode when fully charged,
 and may vary depending on individual usage environments and other factors!</source>
        <translation>The battery life is a reference value for continuous use of this performance mode on a full charge,
 and may vary with your usage environment and other factors!</translation>
    </message>
    <message>
        <source>Under the current configuration, the battery life can reach</source>
        <translation>Under the current configuration, the battery life can reach</translation>
    </message>
</context>
<context>
    <name>BindOriginalAccount</name>
    <message>
        <source>Bind original account</source>
        <translation>Bind original account</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>confirm</translation>
    </message>
</context>
<context>
    <name>BindWeixinImage</name>
    <message>
        <source>Bind WeChat account</source>
        <translation>Bind WeChat account</translation>
    </message>
    <message>
        <source>Scan to log in and bind</source>
        <translation>Scan to log in and bind</translation>
    </message>
</context>
<context>
    <name>Budget</name>
    <message>
        <source>message from the other computer</source>
        <translation>message from the other computer</translation>
    </message>
    <message>
        <source>firmware download</source>
        <translation>firmware download</translation>
    </message>
    <message>
        <source>version file</source>
        <translation>version file</translation>
    </message>
    <message>
        <source>downloaded profile</source>
        <translation>downloaded profile</translation>
    </message>
    <message>
        <source>installer download</source>
        <translation>installer download</translation>
    </message>
    <message>
        <source>server answer</source>
        <translation>server answer</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>macro file</source>
        <translation>macro file</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>settings file</translation>
    </message>
    <message>
        <source>log file</source>
        <translation>log file</translation>
    </message>
    <message>
        <source>received file set</source>
        <translation>received file set</translation>
    </message>
    <message>
        <source>stored profile</source>
        <translation>stored profile</translation>
    </message>
    <message>
        <source>application bindings file</source>
        <translation>application bindings file</translation>
    </message>
    <message>
        <source>custom effects file</source>
        <translation>custom effects file</translation>
    </message>
    <message>
        <source>stored file</source>
        <translation>stored file</translation>
    </message>
    <message>
        <source>The %1 is larger than its limit of %2.</source>
        <translation>The %1 is larger than its limit of %2.</translation>
    </message>
    <message>
        <source>The %1 holds more than %2 values.</source>
        <translation>The %1 holds more than %2 values.</translation>
    </message>
    <message>
        <source>The %1 is nested deeper than %2 levels.</source>
        <translation>The %1 is nested deeper than %2 levels.</translation>
    </message>
    <message>
        <source>The %1 has more than %2 entries.</source>
        <translation>The %1 has more than %2 entries.</translation>
    </message>
    <message>
        <source>The %1 has more than %2 megapixels.</source>
        <translation>The %1 has more than %2 megapixels.</translation>
    </message>
    <message>
        <source>pointer settings file</source>
        <translation>pointer settings file</translation>
    </message>
    <message>
        <source>advertisement picture</source>
        <translation>advertisement picture</translation>
    </message>
</context>
<context>
    <name>ButtonAndTextField</name>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Decrease %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Increase %1</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1 value</translation>
    </message>
</context>
<context>
    <name>ButtonsDebounceDelayPanel</name>
    <message>
        <source>Button debounce delay(ms)</source>
        <translation>Button debounce delay(ms)</translation>
    </message>
    <message>
        <source>Press debounce delay</source>
        <translation>Press debounce delay</translation>
    </message>
    <message>
        <source>Lift debounce delay</source>
        <translation>Lift debounce delay</translation>
    </message>
    <message>
        <source>Low anti-shake delay may bring the risk of automatic triggering</source>
        <translation>Low anti-shake delay may bring the risk of automatic triggering</translation>
    </message>
</context>
<context>
    <name>ButtonsPanel</name>
    <message>
        <source>DPI Cycle+</source>
        <translation>DPI Cycle+</translation>
    </message>
    <message>
        <source>Disable key</source>
        <translation>Disable key</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Restore %1</translation>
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
    <name>ChannelBalanceZw1</name>
    <message>
        <source>channel balance</source>
        <translation>channel balance</translation>
    </message>
</context>
<context>
    <name>ChannelBalanceZw5</name>
    <message>
        <source>Bass Enhancement</source>
        <translation>Bass Enhancement</translation>
    </message>
    <message>
        <source>Treble Enhancement</source>
        <translation>Treble Enhancement</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 on/off</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 level</translation>
    </message>
</context>
<context>
    <name>CharactersPanel</name>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Extended</translation>
    </message>
    <message>
        <source>You can drag key characters from the character arrangement panel and add them to the function panel on the left</source>
        <translation>You can drag key characters from the character arrangement panel and add them to the function panel on the left</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Characters</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <source>Colour square</source>
        <translation>Colour square</translation>
    </message>
    <message>
        <source>%1, saturation %2%. Up and Down change the brightness, Left and Right the saturation</source>
        <translation>%1, saturation %2%. Up and Down change the brightness, Left and Right the saturation</translation>
    </message>
</context>
<context>
    <name>ColorText</name>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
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
    <name>CommonSettingPanel</name>
    <message>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a character from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>You can complete the standard key remapping by either clicking the virtual key above then selecting a character from the right, or by dragging a character from the right to the virtual key above</translation>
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
    <message>
        <source>It was kept as %1 and the default settings are used.</source>
        <translation>It was kept as %1 and the default settings are used.</translation>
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
    <message>
        <source>Start automatically at boot could not be switched on: the autostart entry cannot be written.</source>
        <translation>Start automatically at boot could not be switched on: the autostart entry cannot be written.</translation>
    </message>
    <message>
        <source>Start automatically at boot could not be switched off: the autostart entry cannot be removed.</source>
        <translation>Start automatically at boot could not be switched off: the autostart entry cannot be removed.</translation>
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
    <name>ConfigureManager</name>
    <message>
        <source>Failed to get the current configuration</source>
        <translation>Failed to get the current configuration</translation>
    </message>
    <message>
        <source>Failed to set the default configuration</source>
        <translation>Failed to set the default configuration</translation>
    </message>
    <message>
        <source>Failed to set the current configuration</source>
        <translation>Failed to set the current configuration</translation>
    </message>
    <message>
        <source>Failed to add configuration</source>
        <translation>Failed to add configuration</translation>
    </message>
    <message>
        <source>Number of custom configurations reached the limit</source>
        <translation>Number of custom configurations reached the limit</translation>
    </message>
    <message>
        <source>选择应用程序</source>
        <translation>Choose an application</translation>
    </message>
    <message>
        <source>可执行文件</source>
        <translation>Executable files</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法获取应用程序图标</source>
        <translation>Unable to get the application icon</translation>
    </message>
    <message>
        <source>Failed to upload the profile</source>
        <translation>Failed to upload the profile</translation>
    </message>
    <message>
        <source>Succeed to upload the cloud profile path</source>
        <translation>Profile uploaded to the cloud</translation>
    </message>
    <message>
        <source>Failed to upload the cloud profile path</source>
        <translation>Failed to save the profile to the cloud</translation>
    </message>
    <message>
        <source>Failed to download the profile</source>
        <translation>Failed to download the profile</translation>
    </message>
    <message>
        <source>Succeed to write the profile of device</source>
        <translation>Profile written to the device</translation>
    </message>
    <message>
        <source>Failed to rename the profile</source>
        <translation>Failed to rename the profile</translation>
    </message>
    <message>
        <source>Succeed to rename the profile</source>
        <translation>Profile renamed</translation>
    </message>
    <message>
        <source>Failed to delete the profile</source>
        <translation>Failed to delete the profile</translation>
    </message>
    <message>
        <source>Succeed to delete the profile</source>
        <translation>Profile deleted</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>CustomButtonGroup</name>
    <message>
        <source>Frequency band</source>
        <translation>Frequency band</translation>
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
    <name>CustomProgressBarPopup</name>
    <message>
        <source>Uploading the current configuration file of the current product</source>
        <translation>Uploading the current configuration file of the current product</translation>
    </message>
    <message>
        <source>Downloading the current configuration file of the current product</source>
        <translation>Downloading the current configuration file of the current product</translation>
    </message>
</context>
<context>
    <name>CustomRGBPanel</name>
    <message>
        <source>End color</source>
        <translation>End color</translation>
    </message>
    <message>
        <source>Start color</source>
        <translation>Start color</translation>
    </message>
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
    <message>
        <source>Red channel</source>
        <translation>Red channel</translation>
    </message>
    <message>
        <source>Green channel</source>
        <translation>Green channel</translation>
    </message>
    <message>
        <source>Blue channel</source>
        <translation>Blue channel</translation>
    </message>
</context>
<context>
    <name>CustomRSSlider</name>
    <message>
        <source>Actuation point</source>
        <translation>Actuation point</translation>
    </message>
</context>
<context>
    <name>CustomRadioButton2</name>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
</context>
<context>
    <name>CustomSpinBox</name>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
</context>
<context>
    <name>CustomTGLSlider</name>
    <message>
        <source>Long-press time</source>
        <translation>Long-press time</translation>
    </message>
</context>
<context>
    <name>CustomToggleButton</name>
    <message>
        <source>On/Off</source>
        <translation>On/Off</translation>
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
    <message>
        <source>No entries</source>
        <translation>No entries</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>Update log</translation>
    </message>
</context>
<context>
    <name>CycleCountBox</name>
    <message>
        <source>Number of repeats</source>
        <translation>Number of repeats</translation>
    </message>
</context>
<context>
    <name>DKSSettingPanel</name>
    <message>
        <source>A key can achieve up to 4 functions based on press and release levels</source>
        <translation>A key can achieve up to 4 functions based on press and release levels</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Point 1, 0.2mm going down</source>
        <translation>Point 1, 0.2mm going down</translation>
    </message>
    <message>
        <source>Point 2, 3.3mm going down</source>
        <translation>Point 2, 3.3mm going down</translation>
    </message>
    <message>
        <source>Point 3, 3.3mm coming up</source>
        <translation>Point 3, 3.3mm coming up</translation>
    </message>
    <message>
        <source>Point 4, 0.2mm coming up</source>
        <translation>Point 4, 0.2mm coming up</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>no key</translation>
    </message>
    <message>
        <source>released at point %1</source>
        <translation>released at point %1</translation>
    </message>
    <message>
        <source>Left and Right choose a point, Space drops the held key on it, Up and Down move where its keys are released, Delete removes its last key</source>
        <translation>Left and Right choose a point, Space drops the held key on it, Up and Down move where its keys are released, Delete removes its last key</translation>
    </message>
</context>
<context>
    <name>DPILevelsPanel</name>
    <message>
        <source>DPI Levels</source>
        <translation>DPI levels</translation>
    </message>
    <message>
        <source>Delete DPI levels</source>
        <translation>Delete DPI levels</translation>
    </message>
    <message>
        <source>X %1, Y %2</source>
        <translation>X %1, Y %2</translation>
    </message>
    <message>
        <source>Add DPI level</source>
        <translation>Add DPI level</translation>
    </message>
    <message>
        <source>Delete DPI level %1</source>
        <translation>Delete DPI level %1</translation>
    </message>
    <message>
        <source>DPI level %1, selected</source>
        <translation>DPI level %1, selected</translation>
    </message>
    <message>
        <source>DPI level %1</source>
        <translation>DPI level %1</translation>
    </message>
</context>
<context>
    <name>DPISettingsPanel</name>
    <message>
        <source>DPI Settings</source>
        <translation>DPI settings</translation>
    </message>
    <message>
        <source>Independent X and Y settings</source>
        <translation>Independent X and Y settings</translation>
    </message>
    <message>
        <source>X DPI</source>
        <translation>X DPI</translation>
    </message>
    <message>
        <source>Y DPI</source>
        <translation>Y DPI</translation>
    </message>
</context>
<context>
    <name>DPISlider</name>
    <message>
        <source>DPI slider</source>
        <translation>DPI slider</translation>
    </message>
</context>
<context>
    <name>DPIXYSlider</name>
    <message>
        <source>X DPI</source>
        <translation>X DPI</translation>
    </message>
    <message>
        <source>Y DPI</source>
        <translation>Y DPI</translation>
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
    <name>DeprecatedZizivivaz54PerformancePage</name>
    <message>
        <source>Fury gaming</source>
        <translation>Fury gaming</translation>
    </message>
    <message>
        <source>≥20K engine rate
Blazing-fast scanning, extreme performance</source>
        <translation>≥20K engine rate
Blazing-fast scanning, extreme performance</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>Gaming hyper core</translation>
    </message>
    <message>
        <source>Full-speed competition,
performance unleashed</source>
        <translation>Full-speed competition,
performance unleashed</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>Hyper core</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>Hypercore gaming,
precision response</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Master esports with ease</source>
        <translation>Master esports with ease</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Gaming &amp; work,
perfect balance</source>
        <translation>Gaming &amp; work,
perfect balance</translation>
    </message>
</context>
<context>
    <name>DeviceConfigEngine</name>
    <message>
        <source>It was kept as %1; the profile starts again from the device&apos;s settings.</source>
        <translation>It was kept as %1; the profile starts again from the device&apos;s settings.</translation>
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
    <message>
        <source>Previous: %1</source>
        <translation>Previous: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Next: %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Open %1</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NEW</translation>
    </message>
    <message>
        <source>%1, battery %2</source>
        <translation>%1, battery %2</translation>
    </message>
    <message>
        <source>%1, charging</source>
        <translation>%1, charging</translation>
    </message>
    <message>
        <source>%1, wired</source>
        <translation>%1, wired</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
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
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>DongleHsUpGrade</name>
    <message>
        <source>Dongle update</source>
        <translation>Dongle update</translation>
    </message>
    <message>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>Do not unplug the dongle or close the software during the update.</translation>
    </message>
    <message>
        <source>Last Version: </source>
        <translation>Last Version: </translation>
    </message>
</context>
<context>
    <name>DongleMsUpGrade</name>
    <message>
        <source>Dongle update</source>
        <translation>Dongle update</translation>
    </message>
    <message>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>Do not unplug the dongle or close the software during the update.</translation>
    </message>
    <message>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.</source>
        <translation>New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.</translation>
    </message>
    <message>
        <source>Last Version: </source>
        <translation>Last Version: </translation>
    </message>
</context>
<context>
    <name>DongleStUpGrade</name>
    <message>
        <source>Dongle update</source>
        <translation>Dongle update</translation>
    </message>
    <message>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>Do not unplug the dongle or close the software during the update.</translation>
    </message>
    <message>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.</source>
        <translation>New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.</translation>
    </message>
    <message>
        <source>Last Version: </source>
        <translation>Last Version: </translation>
    </message>
</context>
<context>
    <name>DongleUpGrade</name>
    <message>
        <source>Dongle update</source>
        <translation>Dongle update</translation>
    </message>
    <message>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>Do not unplug the dongle or close the software during the update.</translation>
    </message>
    <message>
        <source>Last Version: </source>
        <translation>Last Version: </translation>
    </message>
</context>
<context>
    <name>DownloadConfigPopup</name>
    <message>
        <source>Download selected profile</source>
        <translation>Download selected profile</translation>
    </message>
    <message>
        <source>No cloud profiles yet</source>
        <translation>No cloud profiles yet</translation>
    </message>
    <message>
        <source>Confirm download</source>
        <translation>Confirm download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cloud profiles</source>
        <translation>Cloud profiles</translation>
    </message>
</context>
<context>
    <name>EQSliderDelegate</name>
    <message>
        <source>Equaliser band %1</source>
        <translation>Equaliser band %1</translation>
    </message>
</context>
<context>
    <name>EditorDropButton</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>no key</translation>
    </message>
    <message>
        <source>Space drops the held key here</source>
        <translation>Space drops the held key here</translation>
    </message>
</context>
<context>
    <name>EqPresetSelector</name>
    <message>
        <source>Esports</source>
        <translation>Esports</translation>
    </message>
    <message>
        <source>Music effects</source>
        <translation>Music effects</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Equaliser presets</source>
        <translation>Equaliser presets</translation>
    </message>
</context>
<context>
    <name>FirmwareOffer</name>
    <message>
        <source>prompt</source>
        <translation>prompt</translation>
    </message>
    <message>
        <source>Y45 and Y32 firmware updates are currently not supported on MAC</source>
        <translation>Y45 and Y32 firmware updates are currently not supported on MAC</translation>
    </message>
    <message>
        <source>（</source>
        <translation>（</translation>
    </message>
    <message>
        <source>）</source>
        <translation>）</translation>
    </message>
</context>
<context>
    <name>FirmwareOfferCard</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Update now</translation>
    </message>
</context>
<context>
    <name>FirmwareVersionPanel</name>
    <message>
        <source>Current Version: </source>
        <translation>Current Version: </translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>Update log</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>New version</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ForgetPassword</name>
    <message>
        <source>forget password</source>
        <translation>forget password</translation>
    </message>
    <message>
        <source>Please enter your email address</source>
        <translation>Please enter your email address</translation>
    </message>
    <message>
        <source>Please enter the verification code</source>
        <translation>Please enter the verification code</translation>
    </message>
    <message>
        <source>Resend(</source>
        <translation>Resend(</translation>
    </message>
    <message>
        <source>Send Code</source>
        <translation>Send Code</translation>
    </message>
    <message>
        <source>Please enter the new password</source>
        <translation>Please enter the new password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>confirm</translation>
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
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Upgrade failed. %1</source>
        <translation>Upgrade failed. %1</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware update</translation>
    </message>
</context>
<context>
    <name>FwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Do not disconnect the keyboard or close the software during the upgrade. Once the update is complete, please reconnect the keyboard.</source>
        <translation>Do not disconnect the keyboard or close the software during the upgrade. Once the update is complete, please reconnect the keyboard.</translation>
    </message>
    <message>
        <source>Last version: </source>
        <translation>Last version: </translation>
    </message>
</context>
<context>
    <name>GamePerformancePage</name>
    <message>
        <source>Fury gaming</source>
        <translation>Fury gaming</translation>
    </message>
    <message>
        <source>≥20K engine rate
Blazing-fast scanning, extreme performance</source>
        <translation>≥20K engine rate
Blazing-fast scanning, extreme performance</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>Gaming hyper core</translation>
    </message>
    <message>
        <source>≥13K engine rate
Full-throttle esports, power unlocked</source>
        <translation>≥13K engine rate
Full-throttle esports, power unlocked</translation>
    </message>
    <message>
        <source>≥10K engine rate
Full-throttle esports, power unlocked</source>
        <translation>≥10K engine rate
Full-throttle esports, power unlocked</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>Hyper core</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>Hypercore gaming,
precision response</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Master esports with ease</source>
        <translation>Master esports with ease</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Gaming &amp; entertainment,
joy without worries</source>
        <translation>Gaming &amp; entertainment,
joy without worries</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Easy work, long-lasting battery</source>
        <translation>Easy work, long-lasting battery</translation>
    </message>
</context>
<context>
    <name>GeneralProtocalSettings</name>
    <message>
        <source>Communication protocol</source>
        <translation>Communication protocol</translation>
    </message>
    <message>
        <source>Efficient protocol turbo</source>
        <translation>Efficient protocol turbo</translation>
    </message>
    <message>
        <source>Initial protocol</source>
        <translation>Initial protocol</translation>
    </message>
</context>
<context>
    <name>GlassTrackingTechnologyPanel</name>
    <message>
        <source>Glass tracking technology</source>
        <translation>Glass tracking technology</translation>
    </message>
    <message>
        <source>Enhance stability of mouse with PAW3955 sensor on glass surface
It is recommended to disable it on non-glass surface</source>
        <translation>Enhance stability of mouse with PAW3955 sensor on glass surface
It is recommended to disable it on non-glass surface</translation>
    </message>
    <message>
        <source>Enhance stability of mouse with PAW3950 sensor on glass surface
It is recommended to disable it on non-glass surface</source>
        <translation>Enhance stability of mouse with PAW3950 sensor on glass surface
It is recommended to disable it on non-glass surface</translation>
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
    <name>GuideFirstPop</name>
    <message>
        <source>LAN mode</source>
        <translation>LAN mode</translation>
    </message>
    <message>
        <source>The following conditions must be met to use it in LAN mode</source>
        <translation>The following conditions must be met to use it in LAN mode</translation>
    </message>
    <message>
        <source>Each computer has the driver installed and is in LAN mode.</source>
        <translation>Each computer has the driver installed and is in LAN mode.</translation>
    </message>
    <message>
        <source>Simultaneously connected to the same local area network.</source>
        <translation>Simultaneously connected to the same local area network.</translation>
    </message>
    <message>
        <source>Insert multiple receivers into different computers.</source>
        <translation>Insert multiple receivers into different computers.</translation>
    </message>
    <message>
        <source>Help for use in LAN mode</source>
        <translation>Help for use in LAN mode</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
</context>
<context>
    <name>GuidePop</name>
    <message>
        <source>Operating Instructions</source>
        <translation>Operating Instructions</translation>
    </message>
    <message>
        <source>Click </source>
        <translation>Click </translation>
    </message>
    <message>
        <source> Adjust the order of icons on each computer</source>
        <translation> Adjust the order of icons on each computer</translation>
    </message>
    <message>
        <source>Cross-screen operation: Move the mouse to the edge of the screen, then move it to another paired computer to perform cross-screen operation.</source>
        <translation>Cross-screen operation: Move the mouse to the edge of the screen, then move it to another paired computer to perform cross-screen operation.</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>confirm</translation>
    </message>
    <message>
        <source>Click the swap button to adjust the order of icons on each computer</source>
        <translation>Click the swap button to adjust the order of icons on each computer</translation>
    </message>
</context>
<context>
    <name>GuideSecondPop</name>
    <message>
        <source>Offline mode</source>
        <translation>Offline mode</translation>
    </message>
    <message>
        <source>The following conditions must be met to use it in offline mode</source>
        <translation>The following conditions must be met to use it in offline mode</translation>
    </message>
    <message>
        <source>Insert multiple receivers into different computers</source>
        <translation>Insert multiple receivers into different computers</translation>
    </message>
    <message>
        <source>Each computer needs to complete the process with</source>
        <translation>Each computer needs to complete the process with</translation>
    </message>
    <message>
        <source> corresponding</source>
        <translation> corresponding</translation>
    </message>
    <message>
        <source> receiver</source>
        <translation> receiver</translation>
    </message>
    <message>
        <source>&apos;s</source>
        <translation>&apos;s</translation>
    </message>
    <message>
        <source> pairing process</source>
        <translation> pairing process</translation>
    </message>
    <message>
        <source>Help for Offline Mode Usage</source>
        <translation>Help for Offline Mode Usage</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
</context>
<context>
    <name>HpAudioManager</name>
    <message>
        <source>Rock sound</source>
        <translation>Rock sound</translation>
    </message>
    <message>
        <source>Big Screen</source>
        <translation>Big Screen</translation>
    </message>
    <message>
        <source>Immersive Game</source>
        <translation>Immersive Game</translation>
    </message>
    <message>
        <source>Vinyl</source>
        <translation>Vinyl</translation>
    </message>
    <message>
        <source>Vocal Close</source>
        <translation>Vocal Close</translation>
    </message>
    <message>
        <source>Failed to get preset sound effects</source>
        <translation>Failed to get preset sound effects</translation>
    </message>
    <message>
        <source>Initialization failed. Please try again later</source>
        <translation>Initialization failed. Please try again later</translation>
    </message>
    <message>
        <source>Failed to restore preset sound effects</source>
        <translation>Failed to restore preset sound effects</translation>
    </message>
    <message>
        <source>Failed to save custom sound effects</source>
        <translation>Failed to save custom sound effects</translation>
    </message>
    <message>
        <source>success to save custom sound effects</source>
        <translation>success to save custom sound effects</translation>
    </message>
    <message>
        <source>success to delete custom sound effects</source>
        <translation>success to delete custom sound effects</translation>
    </message>
</context>
<context>
    <name>HpAudioPage</name>
    <message>
        <source>EQ adjustment</source>
        <translation>EQ adjustment</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>save</source>
        <translation>save</translation>
    </message>
    <message>
        <source>Voice Display</source>
        <translation>Voice Display</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Custom Sound Effect</source>
        <translation>Custom Sound Effect</translation>
    </message>
</context>
<context>
    <name>HpMicSlider</name>
    <message>
        <source>Decrease %1</source>
        <translation>Decrease %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Increase %1</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 level</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 on/off</translation>
    </message>
</context>
<context>
    <name>HpMicrophonePage</name>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Microphone on</source>
        <translation>Microphone on</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 on/off</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 level</translation>
    </message>
</context>
<context>
    <name>HpSettingsPage</name>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>Dongle Firmware Update</source>
        <translation>Dongle Firmware Update</translation>
    </message>
    <message>
        <source>Firmware update log</source>
        <translation>Firmware update log</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>Dongle update log</translation>
    </message>
</context>
<context>
    <name>HsFwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Do not disconnect the headset or close the software during the upgrade. Once the update is complete, please reconnect the headset.</source>
        <translation>Do not disconnect the headset or close the software during the upgrade. Once the update is complete, please reconnect the headset.</translation>
    </message>
    <message>
        <source>Last version: </source>
        <translation>Last version: </translation>
    </message>
</context>
<context>
    <name>HttpDownload</name>
    <message>
        <source>The download could not be saved: %1</source>
        <translation>The download could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>HttpServerHandler</name>
    <message>
        <source>The download could not be saved: %1</source>
        <translation>The download could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>HueSlider</name>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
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
    <name>KBPerformanceManager</name>
    <message>
        <source>Failed to get performance mode</source>
        <translation>Failed to get performance mode</translation>
    </message>
    <message>
        <source>Failed to set wired automatic entry into super core mode</source>
        <translation>Failed to set wired automatic entry into super core mode</translation>
    </message>
    <message>
        <source>Failed to set &apos;Auto-on for wired or charging&apos;</source>
        <translation>Failed to set &apos;Auto-on for wired or charging&apos;</translation>
    </message>
    <message>
        <source>Failed to set &apos;Connect the power cable to turn on&apos;</source>
        <translation>Failed to set &apos;Connect the power cable to turn on&apos;</translation>
    </message>
</context>
<context>
    <name>KBRemapManager</name>
    <message>
        <source>Common</source>
        <translation>Common</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <source>MT</source>
        <translation>MT</translation>
    </message>
    <message>
        <source>TGL</source>
        <translation>TGL</translation>
    </message>
    <message>
        <source>RS</source>
        <translation>RS</translation>
    </message>
    <message>
        <source>SOCD</source>
        <translation>SOCD</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>The Fn key cannot be modified</source>
        <translation>The Fn key cannot be modified</translation>
    </message>
    <message>
        <source>The function keys in the factory configuration cannot be modified</source>
        <translation>The function keys in the factory configuration cannot be modified</translation>
    </message>
    <message>
        <source>Please disable the RS function for the </source>
        <translation>Please disable the RS function for the </translation>
    </message>
    <message>
        <source> key before remapping it.(RS)</source>
        <translation> key before remapping it.(RS)</translation>
    </message>
    <message>
        <source>Please disable the SOCD function for the </source>
        <translation>Please disable the SOCD function for the </translation>
    </message>
    <message>
        <source> key before remapping it.(SOCD)</source>
        <translation> key before remapping it.(SOCD)</translation>
    </message>
    <message>
        <source>Please select any key on the keyboard, then choose the macro function you want to map</source>
        <translation>Please select any key on the keyboard, then choose the macro function you want to map</translation>
    </message>
    <message>
        <source>Failed to set key</source>
        <translation>Failed to set key</translation>
    </message>
    <message>
        <source>Failed to get key information</source>
        <translation>Failed to get key information</translation>
    </message>
    <message>
        <source>No more than 4 keys can be set as Fn keys.</source>
        <translation>No more than 4 keys can be set as Fn keys.</translation>
    </message>
    <message>
        <source>Right-click to deselect</source>
        <translation>Right-click to deselect</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Scroll Up</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Scroll Down</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>Scroll Left</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Scroll Right</translation>
    </message>
    <message>
        <source>Bright +</source>
        <translation>Bright +</translation>
    </message>
    <message>
        <source>Bright -</source>
        <translation>Bright -</translation>
    </message>
    <message>
        <source>LED+</source>
        <translation>LED+</translation>
    </message>
    <message>
        <source>LED-</source>
        <translation>LED-</translation>
    </message>
    <message>
        <source>Volume+</source>
        <translation>Volume+</translation>
    </message>
    <message>
        <source>Volume-</source>
        <translation>Volume-</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Previous track</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Next track</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Left Click</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Right Click</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Middle Click</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <translation>Forward Button</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>Back Button</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Double Click</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Media player</source>
        <translation>Media player</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Failed to set Roller key</source>
        <translation>Failed to set Roller key</translation>
    </message>
    <message>
        <source>Failed to get Rollerkey information</source>
        <translation>Failed to get Rollerkey information</translation>
    </message>
    <message>
        <source>Failed to get device parameters</source>
        <translation>Failed to get device parameters</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>KBRemapPage</name>
    <message>
        <source>Win Default</source>
        <translation>Win Default</translation>
    </message>
    <message>
        <source>Win Fn</source>
        <translation>Win Fn</translation>
    </message>
    <message>
        <source>Mac Default</source>
        <translation>Mac Default</translation>
    </message>
    <message>
        <source>Mac Fn</source>
        <translation>Mac Fn</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Delete macro file</source>
        <translation>Delete macro file</translation>
    </message>
    <message>
        <source>Confirm deletion of this macro file. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>Confirm deletion of this macro file. Once deleted, it must be re-added and cannot be recovered.</translation>
    </message>
    <message>
        <source>Rotate Left/</source>
        <translation>Rotate Left/</translation>
    </message>
    <message>
        <source>Rotate Right/</source>
        <translation>Rotate Right/</translation>
    </message>
    <message>
        <source>Click/</source>
        <translation>Click/</translation>
    </message>
    <message>
        <source>Scroll Forward/</source>
        <translation>Scroll Forward/</translation>
    </message>
    <message>
        <source>Scroll Backward/</source>
        <translation>Scroll Backward/</translation>
    </message>
    <message>
        <source>Keys that play this macro go back to their default functions first: %1</source>
        <translation>Keys that play this macro go back to their default functions first: %1</translation>
    </message>
</context>
<context>
    <name>KBScreenPage</name>
    <message>
        <source>ScreenSettings</source>
        <translation>ScreenSettings</translation>
    </message>
</context>
<context>
    <name>KBServiceManager</name>
    <message>
        <source>Right-click to deselect</source>
        <translation>Right-click to deselect</translation>
    </message>
    <message>
        <source>Key %1, assigned %2, selected</source>
        <translation>Key %1, assigned %2, selected</translation>
    </message>
    <message>
        <source>Key %1, assigned %2</source>
        <translation>Key %1, assigned %2</translation>
    </message>
    <message>
        <source>Key %1, selected</source>
        <translation>Key %1, selected</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Key %1</translation>
    </message>
</context>
<context>
    <name>KBSetManager</name>
    <message>
        <source>Fail to set wireless sleep time</source>
        <translation>Fail to set wireless sleep time</translation>
    </message>
    <message>
        <source>Factory reset failed</source>
        <translation>Factory reset failed</translation>
    </message>
    <message>
        <source>Factory reset successful</source>
        <translation>Factory reset successful</translation>
    </message>
</context>
<context>
    <name>KBSettingPage</name>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>Dongle Firmware Update</source>
        <translation>Dongle Firmware Update</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>Swap WASD</source>
        <translation>Swap WASD</translation>
    </message>
    <message>
        <source>When Swap WASD is enabled, the WASD keys and arrow keys will be switched</source>
        <translation>When Swap WASD is enabled, the WASD keys and arrow keys will be switched</translation>
    </message>
    <message>
        <source>Win Key Lock</source>
        <translation>Win Key Lock</translation>
    </message>
    <message>
        <source>When enabled, the Win key will be locked and disabled to prevent accidental presses during gameplay</source>
        <translation>When enabled, the Win key will be locked and disabled to prevent accidental presses during gameplay</translation>
    </message>
    <message>
        <source>Switch to 6-Key Rollover</source>
        <translation>Switch to 6-Key Rollover</translation>
    </message>
    <message>
        <source>When enabled, it will switch from N-Key Rollover to 6-Key Rollover to accommodate specific scenarios</source>
        <translation>When enabled, it will switch from N-Key Rollover to 6-Key Rollover to accommodate specific scenarios</translation>
    </message>
    <message>
        <source>Travel measurement mode</source>
        <translation>Travel measurement mode</translation>
    </message>
    <message>
        <source>Some test methods have slow steps and are easily corrected by the algorithm, resulting in inaccurate test results. This mode can solve such problems and is only recommended to be turned on during testing.</source>
        <translation>Some test methods have slow steps and are easily corrected by the algorithm, resulting in inaccurate test results. This mode can solve such problems and is only recommended to be turned on during testing.</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>filter</translation>
    </message>
    <message>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>All personalized settings will be deleted. Are you sure you want to factory reset?</translation>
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
        <source>Firmware update log</source>
        <translation>Firmware update log</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>Dongle update log</translation>
    </message>
</context>
<context>
    <name>KBTopPane</name>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>%1, travel %2 mm</source>
        <translation>%1, travel %2 mm</translation>
    </message>
    <message>
        <source>%1, rapid trigger %2 mm, reset %3 mm</source>
        <translation>%1, rapid trigger %2 mm, reset %3 mm</translation>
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
    <name>KeyCombinationPanel</name>
    <message>
        <source>function key</source>
        <translation>function key</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>Key combination</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 2 keys</source>
        <translation>You can combine any characters from the right-side keyboard, with a maximum of 2 keys</translation>
    </message>
    <message>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 3 keys</source>
        <translation>You can combine any characters from the right-side keyboard, with a maximum of 3 keys</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Space chooses the slot the keyboard fills, Delete empties it</source>
        <translation>Space chooses the slot the keyboard fills, Delete empties it</translation>
    </message>
</context>
<context>
    <name>KeyFunctionsPanel</name>
    <message>
        <source>Functions</source>
        <translation>Functions</translation>
    </message>
</context>
<context>
    <name>KeyScanRatePanel</name>
    <message>
        <source>Key scan rate</source>
        <translation>Key scan rate</translation>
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
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Long Press:</source>
        <translation>Long Press:</translation>
    </message>
    <message>
        <source>%1, rapid trigger %2 mm, reset %3 mm</source>
        <translation>%1, rapid trigger %2 mm, reset %3 mm</translation>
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
    <name>LevelSlider</name>
    <message>
        <source>Decrease %1</source>
        <translation>Decrease %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Increase %1</translation>
    </message>
</context>
<context>
    <name>LiftOffChoices</name>
    <message>
        <source>Lift-off distance(mm)</source>
        <translation>Lift-off distance(mm)</translation>
    </message>
</context>
<context>
    <name>LiftOffDistancePanel</name>
    <message>
        <source>Lift-off distance(mm)</source>
        <translation>Lift-off distance(mm)</translation>
    </message>
    <message>
        <source>No height reported</source>
        <translation>No height reported</translation>
    </message>
</context>
<context>
    <name>LightBrightnessSlider</name>
    <message>
        <source>Light Brightness</source>
        <translation>Light Brightness</translation>
    </message>
</context>
<context>
    <name>LightSpeedSlider</name>
    <message>
        <source>Light Speed</source>
        <translation>Light Speed</translation>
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
    <message>
        <source>Backlight</source>
        <translation>Backlight</translation>
    </message>
    <message>
        <source>Delete lighting effects</source>
        <translation>Delete lighting effects</translation>
    </message>
    <message>
        <source>Add lighting effect</source>
        <translation>Add lighting effect</translation>
    </message>
    <message>
        <source>Delete lighting effect %1</source>
        <translation>Delete lighting effect %1</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, selected</translation>
    </message>
    <message>
        <source>Side lights off</source>
        <translation>Side lights off</translation>
    </message>
</context>
<context>
    <name>LinearCorrectionPanel</name>
    <message>
        <source>Linear correction</source>
        <translation>Linear correction</translation>
    </message>
    <message>
        <source>Adjust the track deviation and eliminate offset jitter during linear mouse movement</source>
        <translation>Adjust the track deviation and eliminate offset jitter during linear mouse movement</translation>
    </message>
</context>
<context>
    <name>ListScrollBar</name>
    <message>
        <source>Scroll %1</source>
        <translation>Scroll %1</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>User does not exist</source>
        <translation>User does not exist</translation>
    </message>
    <message>
        <source>Incorrect username or password</source>
        <translation>Incorrect username or password</translation>
    </message>
    <message>
        <source>This account is already in use</source>
        <translation>This account is already in use</translation>
    </message>
    <message>
        <source>Invalid email format</source>
        <translation>Invalid email format</translation>
    </message>
    <message>
        <source>Account is frozen or has been deactivated</source>
        <translation>Account is frozen or has been deactivated</translation>
    </message>
    <message>
        <source>Invalid user group parameter</source>
        <translation>Invalid user group parameter</translation>
    </message>
    <message>
        <source>Registration failed</source>
        <translation>Registration failed</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Passwords do not match</translation>
    </message>
    <message>
        <source>Username cannot be empty</source>
        <translation>Username cannot be empty</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Password cannot be empty</translation>
    </message>
    <message>
        <source>Phone number length cannot exceed 20 characters</source>
        <translation>Phone number length cannot exceed 20 characters</translation>
    </message>
    <message>
        <source>Email length cannot exceed 50 characters</source>
        <translation>Email length cannot exceed 50 characters</translation>
    </message>
    <message>
        <source>Nickname length cannot exceed 50 characters</source>
        <translation>Nickname length cannot exceed 50 characters</translation>
    </message>
    <message>
        <source>Username length cannot exceed 50 characters</source>
        <translation>Username length cannot exceed 50 characters</translation>
    </message>
    <message>
        <source>Password length cannot exceed 20 characters</source>
        <translation>Password length cannot exceed 20 characters</translation>
    </message>
    <message>
        <source>Invalid platform parameter</source>
        <translation>Invalid platform parameter</translation>
    </message>
    <message>
        <source>Verification code cannot be empty</source>
        <translation>Verification code cannot be empty</translation>
    </message>
    <message>
        <source>Invalid phone or email format</source>
        <translation>Invalid phone or email format</translation>
    </message>
    <message>
        <source>Phone number already in use</source>
        <translation>Phone number already in use</translation>
    </message>
    <message>
        <source>Username too long</source>
        <translation>Username too long</translation>
    </message>
    <message>
        <source>Nickname contains sensitive words</source>
        <translation>Nickname contains sensitive words</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Update successful</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>New password is the same as the old one</source>
        <translation>New password is the same as the old one</translation>
    </message>
    <message>
        <source>You are not a member, please register first</source>
        <translation>You are not a member, please register first</translation>
    </message>
    <message>
        <source>The passwords you entered do not match</source>
        <translation>The passwords you entered do not match</translation>
    </message>
    <message>
        <source>User login timeout</source>
        <translation>User login timeout</translation>
    </message>
    <message>
        <source>Incorrect original password</source>
        <translation>Incorrect original password</translation>
    </message>
    <message>
        <source>Verification code sent successfully</source>
        <translation>Verification code sent successfully</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>Email cannot be empty</translation>
    </message>
    <message>
        <source>Verification code attempts exceeded (5 times)</source>
        <translation>Verification code attempts exceeded (5 times)</translation>
    </message>
    <message>
        <source>Too many attempts, please try again later</source>
        <translation>Too many attempts, please try again later</translation>
    </message>
    <message>
        <source>System error, please retry</source>
        <translation>System error, please retry</translation>
    </message>
    <message>
        <source>This email is not linked to an account</source>
        <translation>This email is not linked to an account</translation>
    </message>
    <message>
        <source>This phone number is not linked to an account</source>
        <translation>This phone number is not linked to an account</translation>
    </message>
    <message>
        <source>Exceeded verification code sending limit</source>
        <translation>Exceeded verification code sending limit</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Verification successful</translation>
    </message>
    <message>
        <source>validation failed</source>
        <translation>validation failed</translation>
    </message>
    <message>
        <source>Incorrect verification code</source>
        <translation>Incorrect verification code</translation>
    </message>
    <message>
        <source>Account temporarily locked due to excessive attempts</source>
        <translation>Account temporarily locked due to excessive attempts</translation>
    </message>
    <message>
        <source>Already verified, no need to repeat</source>
        <translation>Already verified, no need to repeat</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expired</translation>
    </message>
    <message>
        <source>Incorrect verification code: Please enter the correct code you previously verified</source>
        <translation>Incorrect verification code: Please enter the correct code you previously verified</translation>
    </message>
    <message>
        <source>User ID cannot be empty</source>
        <translation>User ID cannot be empty</translation>
    </message>
    <message>
        <source>User is frozen or deactivated</source>
        <translation>User is frozen or deactivated</translation>
    </message>
    <message>
        <source>Failed to fetch WeChat user info</source>
        <translation>Failed to fetch WeChat user info</translation>
    </message>
    <message>
        <source>Invalid user</source>
        <translation>Invalid user</translation>
    </message>
    <message>
        <source>WeChat authorization expired</source>
        <translation>WeChat authorization expired</translation>
    </message>
    <message>
        <source>Data parsing failed</source>
        <translation>Data parsing failed</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>Failed to log out</translation>
    </message>
    <message>
        <source>UpdatePassword Network Error:</source>
        <translation>UpdatePassword Network Error:</translation>
    </message>
    <message>
        <source>UpdatePassword response Error:</source>
        <translation>UpdatePassword response Error:</translation>
    </message>
    <message>
        <source>ReceiveCode network error</source>
        <translation>ReceiveCode network error</translation>
    </message>
    <message>
        <source>VerificationCode post network error</source>
        <translation>VerificationCode post network error</translation>
    </message>
    <message>
        <source>FindPassword post network error</source>
        <translation>FindPassword post network error</translation>
    </message>
    <message>
        <source>VerificationCode get network error</source>
        <translation>VerificationCode get network error</translation>
    </message>
    <message>
        <source>FindPassword get network error</source>
        <translation>FindPassword get network error</translation>
    </message>
    <message>
        <source>Not scanned</source>
        <translation>Not scanned</translation>
    </message>
    <message>
        <source>WeChat login network error</source>
        <translation>WeChat login network error</translation>
    </message>
    <message>
        <source>Network connection failed</source>
        <translation>Network connection failed</translation>
    </message>
    <message>
        <source>Server data error</source>
        <translation>Server data error</translation>
    </message>
    <message>
        <source>The account service is not configured.</source>
        <translation>The account service is not configured.</translation>
    </message>
    <message>
        <source>No QR code can be shown: the account service is not configured.</source>
        <translation>No QR code can be shown: the account service is not configured.</translation>
    </message>
</context>
<context>
    <name>LoginTipPopup</name>
    <message>
        <source>registered successfully！</source>
        <translation>registered successfully！</translation>
    </message>
    <message>
        <source>Login succeeded！</source>
        <translation>Login succeeded！</translation>
    </message>
    <message>
        <source>Cloud configuration file management</source>
        <translation>Cloud configuration file management</translation>
    </message>
</context>
<context>
    <name>MSDpiManager</name>
    <message>
        <source>Failed to get DPI information</source>
        <translation>Failed to get DPI information</translation>
    </message>
    <message>
        <source>Failed to get key information</source>
        <translation>Failed to get key information</translation>
    </message>
    <message>
        <source>Failed to set current DPI level</source>
        <translation>Failed to set current DPI level</translation>
    </message>
    <message>
        <source>Keep at least one DPI level</source>
        <translation>Keep at least one DPI level</translation>
    </message>
    <message>
        <source>Failed to delete DPI level</source>
        <translation>Failed to delete DPI level</translation>
    </message>
    <message>
        <source>Failed to add DPI level</source>
        <translation>Failed to add DPI level</translation>
    </message>
    <message>
        <source>Adding reaches the maximum limit</source>
        <translation>Adding reaches the maximum limit</translation>
    </message>
    <message>
        <source>Failed to set DPI value</source>
        <translation>Failed to set DPI value</translation>
    </message>
    <message>
        <source>Failed to independently set DPI for X and Y axes</source>
        <translation>Failed to independently set DPI for X and Y axes</translation>
    </message>
</context>
<context>
    <name>MSPerformanceManager</name>
    <message>
        <source>Failed to get polling rate</source>
        <translation>Failed to get polling rate</translation>
    </message>
    <message>
        <source>Failed to get Return Rate</source>
        <translation>Failed to get Return Rate</translation>
    </message>
    <message>
        <source>获取回报率与模式列表失败</source>
        <translation>Failed to get the polling rates and modes</translation>
    </message>
    <message>
        <source>Failed to set wired rate of return</source>
        <translation>Failed to set wired rate of return</translation>
    </message>
    <message>
        <source>模式和回报率设置失败</source>
        <translation>Failed to set the mode and polling rate</translation>
    </message>
    <message>
        <source>Failed to set RFStrengthSwitch</source>
        <translation>Failed to set RFStrengthSwitch</translation>
    </message>
    <message>
        <source>Failed to set key scan rate</source>
        <translation>Failed to set key scan rate</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>Setup failed</translation>
    </message>
</context>
<context>
    <name>MSRemapManager</name>
    <message>
        <source>Disable key</source>
        <translation>Disable key</translation>
    </message>
    <message>
        <source>Failed to get key information</source>
        <translation>Failed to get key information</translation>
    </message>
    <message>
        <source>Only the roller supports roller-related functions</source>
        <translation>Only the roller supports roller-related functions</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports macro functions</source>
        <translation>The roller doesn&apos;t supports macro functions</translation>
    </message>
    <message>
        <source>The roller can&apos;t be set as DPI-related functions</source>
        <translation>The roller can&apos;t be set as DPI-related functions</translation>
    </message>
    <message>
        <source>The roller can&apos;t be set as Sniper button</source>
        <translation>The roller can&apos;t be set as Sniper button</translation>
    </message>
    <message>
        <source>The roller can&apos;t be set as Fire button</source>
        <translation>The roller can&apos;t be set as Fire button</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports DIY function</source>
        <translation>The roller doesn&apos;t supports DIY function</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports Config cycle</source>
        <translation>The roller doesn&apos;t supports Config cycle</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports Dongle cycle</source>
        <translation>The roller doesn&apos;t supports Dongle cycle</translation>
    </message>
    <message>
        <source>Please retain at least one key as the &quot;Mouse left&quot; function</source>
        <translation>Please retain at least one key as the &quot;Mouse left&quot; function</translation>
    </message>
    <message>
        <source>The combination keys need to be set completely before they can take effect</source>
        <translation>The combination keys need to be set completely before they can take effect</translation>
    </message>
    <message>
        <source>Failed to set key</source>
        <translation>Failed to set key</translation>
    </message>
    <message>
        <source>Cannot add more standard keyboard keys.</source>
        <translation>Cannot add more standard keyboard keys.</translation>
    </message>
    <message>
        <source>Cannot add more function keys.</source>
        <translation>Cannot add more function keys.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Roller forward</source>
        <translation>Roller forward</translation>
    </message>
    <message>
        <source>Roller back</source>
        <translation>Roller back</translation>
    </message>
    <message>
        <source>Roller left</source>
        <translation>Roller left</translation>
    </message>
    <message>
        <source>Roller right</source>
        <translation>Roller right</translation>
    </message>
    <message>
        <source>DIY</source>
        <translation>DIY</translation>
    </message>
    <message>
        <source>DPI+</source>
        <translation>DPI+</translation>
    </message>
    <message>
        <source>DPI-</source>
        <translation>DPI-</translation>
    </message>
    <message>
        <source>DPI cycle+</source>
        <translation>DPI cycle+</translation>
    </message>
    <message>
        <source>DPI cycle-</source>
        <translation>DPI cycle-</translation>
    </message>
    <message>
        <source>Fire button</source>
        <translation>Fire button</translation>
    </message>
    <message>
        <source>Sniper button</source>
        <translation>Sniper button</translation>
    </message>
    <message>
        <source>Macro switch</source>
        <translation>Macro switch</translation>
    </message>
    <message>
        <source>Profile cycle</source>
        <translation>Profile cycle</translation>
    </message>
    <message>
        <source>Receiver cycle</source>
        <translation>Receiver cycle</translation>
    </message>
    <message>
        <source>Light effect switch</source>
        <translation>Light effect switch</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Next track</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Previous track</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Volume+</source>
        <translation>Volume+</translation>
    </message>
    <message>
        <source>Volume-</source>
        <translation>Volume-</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Browser back</source>
        <translation>Browser back</translation>
    </message>
    <message>
        <source>Browser forward</source>
        <translation>Browser forward</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Lock computer</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Show desktop</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>AI Quick Access</source>
        <translation>AI Quick Access</translation>
    </message>
    <message>
        <source>AI assistant</source>
        <translation>AI assistant</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Speech</translation>
    </message>
    <message>
        <source>AI Quick Access Window</source>
        <translation>AI Quick Access Window</translation>
    </message>
    <message>
        <source>Tolvo AI assistant</source>
        <translation>Tolvo AI assistant</translation>
    </message>
    <message>
        <source>Speech recognition</source>
        <translation>Speech recognition</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Common</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Combination</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Extended</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>AI shortcut key</source>
        <translation>AI shortcut key</translation>
    </message>
</context>
<context>
    <name>MSSettingManager</name>
    <message>
        <source>Fail to set wireless sleep time</source>
        <translation>Fail to set wireless sleep time</translation>
    </message>
    <message>
        <source>Failed to set low battery warning</source>
        <translation>Failed to set low battery warning</translation>
    </message>
    <message>
        <source>Factory reset failed</source>
        <translation>Factory reset failed</translation>
    </message>
    <message>
        <source>Factory reset successful</source>
        <translation>Factory reset successful</translation>
    </message>
    <message>
        <source>Important reminder: The receiver firmware needs to be upgraded first!</source>
        <translation>Important reminder: The receiver firmware needs to be upgraded first!</translation>
    </message>
    <message>
        <source>To ensure the wireless function remains operational after the upgrade, please ensure to upgrade the receiver firmware to the latest version before proceeding with the mouse firmware upgrade.</source>
        <translation>To ensure the wireless function remains operational after the upgrade, please ensure to upgrade the receiver firmware to the latest version before proceeding with the mouse firmware upgrade.</translation>
    </message>
</context>
<context>
    <name>MTSettingPanel</name>
    <message>
        <source>Single-click for one key function, long press for another key function</source>
        <translation>Single-click for one key function, long press for another key function</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Long press</translation>
    </message>
    <message>
        <source>Long press duration</source>
        <translation>Long press duration</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>MacroDefinitionPanel</name>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Selected macro will be overwritten after import</source>
        <translation>Selected macro will be overwritten after import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Bind</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Binds the macro to the selected key</source>
        <translation>Binds the macro to the selected key</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Rename %1</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>Export %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Edit %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>Bind %1</source>
        <translation>Bind %1</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>Number of macros reached the limit</source>
        <translation>Number of macros reached the limit</translation>
    </message>
    <message>
        <source>Failed to add macro</source>
        <translation>Failed to add macro</translation>
    </message>
    <message>
        <source>Macro name cannot be empty (including spaces, carriage returns, line breaks, or other whitespace characters)</source>
        <translation>Macro name cannot be empty (including spaces, carriage returns, line breaks, or other whitespace characters)</translation>
    </message>
    <message>
        <source>Failed to modify macro name</source>
        <translation>Failed to modify macro name</translation>
    </message>
    <message>
        <source>Failed to delete selected macro</source>
        <translation>Failed to delete selected macro</translation>
    </message>
    <message>
        <source>Remapping a blank macro is not supported</source>
        <translation>Remapping a blank macro is not supported</translation>
    </message>
    <message>
        <source>Keyboard keys cannot be recorded in this desktop session</source>
        <translation>Keyboard keys cannot be recorded in this desktop session</translation>
    </message>
    <message>
        <source>Select export path</source>
        <translation>Select export path</translation>
    </message>
    <message>
        <source>Succeed to export macros</source>
        <translation>Succeed to export macros</translation>
    </message>
    <message>
        <source>Failed to export macro &quot;</source>
        <translation>Failed to export macro &quot;</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>Invalid JSON format and cannot be parsed</source>
        <translation>Invalid JSON format and cannot be parsed</translation>
    </message>
    <message>
        <source>This JSON file is not exported from Orvane</source>
        <translation>This JSON file is not exported from Orvane</translation>
    </message>
    <message>
        <source>&quot;Macro&quot; key is not included</source>
        <translation>&quot;Macro&quot; key is not included</translation>
    </message>
    <message>
        <source>&quot;ID&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;ID&quot; key is not included in &quot;Macro&quot; object</translation>
    </message>
    <message>
        <source>&quot;Name&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Name&quot; key is not included in &quot;Macro&quot; object</translation>
    </message>
    <message>
        <source>&quot;PlayType&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;PlayType&quot; key is not included in &quot;Macro&quot; object</translation>
    </message>
    <message>
        <source>&quot;CycleNumber&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;CycleNumber&quot; key is not included in &quot;Macro&quot; object</translation>
    </message>
    <message>
        <source>&quot;IgnoreDelay&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;IgnoreDelay&quot; key is not included in &quot;Macro&quot; object</translation>
    </message>
    <message>
        <source>&quot;InfoList&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;InfoList&quot; key is not included in &quot;Macro&quot; object</translation>
    </message>
    <message>
        <source>Select import JSON file</source>
        <translation>Select import JSON file</translation>
    </message>
    <message>
        <source>JSON file (*.json)</source>
        <translation>JSON file (*.json)</translation>
    </message>
    <message>
        <source>Failed to read selected JSON file</source>
        <translation>Failed to read selected JSON file</translation>
    </message>
    <message>
        <source>Failed to import macro</source>
        <translation>Failed to import macro</translation>
    </message>
    <message>
        <source>Succeed to import macro</source>
        <translation>Succeed to import macro</translation>
    </message>
    <message>
        <source>The macro name in this file is longer than %1 bytes or holds control characters</source>
        <translation>The macro name in this file is longer than %1 bytes or holds control characters</translation>
    </message>
</context>
<context>
    <name>MacroModel</name>
    <message>
        <source>Recording reaches the maximum length, please delete elements</source>
        <translation>Recording reaches the maximum length, please delete elements</translation>
    </message>
    <message>
        <source>Recording reaches the maximum length</source>
        <translation>Recording reaches the maximum length</translation>
    </message>
</context>
<context>
    <name>MacroSettingPopup</name>
    <message>
        <source>Recorded Content</source>
        <translation>Recorded Content</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Rename %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>New macro</translation>
    </message>
</context>
<context>
    <name>MagicalSoundEffects</name>
    <message>
        <source>Magical sound effects</source>
        <translation>Magical sound effects</translation>
    </message>
    <message>
        <source>Monster</source>
        <translation>Monster</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>Cartoon</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Woman</translation>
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
    <message>
        <source>Checking for updates failed. %1</source>
        <translation>Checking for updates failed. %1</translation>
    </message>
</context>
<context>
    <name>MenuPopup</name>
    <message>
        <source>modify</source>
        <translation>modify</translation>
    </message>
    <message>
        <source>add</source>
        <translation>add</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>key</source>
        <translation>key</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>delay</translation>
    </message>
    <message>
        <source>coordinate</source>
        <translation>coordinate</translation>
    </message>
    <message>
        <source>Event menu</source>
        <translation>Event menu</translation>
    </message>
</context>
<context>
    <name>MicrophoneAttribute</name>
    <message>
        <source>Microphone input</source>
        <translation>Microphone input</translation>
    </message>
    <message>
        <source>Microphone volume monitoring</source>
        <translation>Microphone volume monitoring</translation>
    </message>
</context>
<context>
    <name>MotionSyncPanel</name>
    <message>
        <source>Motion sync</source>
        <translation>Motion sync</translation>
    </message>
    <message>
        <source>The mouse movement trajectory undergoes algorithmic correction to enhance its smoothness and tracking stability</source>
        <translation>The mouse movement trajectory undergoes algorithmic correction to enhance its smoothness and tracking stability</translation>
    </message>
</context>
<context>
    <name>MsCrossScreenManager</name>
    <message>
        <source>%1 and %2 more</source>
        <comment>a received file set: its first item and how many others</comment>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>%1 did not arrive whole (files missing: %2), so nothing was put on the clipboard. What came is in %3</source>
        <translation>%1 did not arrive whole (files missing: %2), so nothing was put on the clipboard. What came is in %3</translation>
    </message>
</context>
<context>
    <name>MsCrossScreenPage</name>
    <message>
        <source>Swap positions</source>
        <translation>Swap positions</translation>
    </message>
    <message>
        <source>Cross-screen settings</source>
        <translation>Cross-screen settings</translation>
    </message>
    <message>
        <source>Enable cut feature</source>
        <translation>Enable cut feature</translation>
    </message>
    <message>
        <source>Once enabled, computers paired with the same mouse receiver can share cut and paste content between the computers.</source>
        <translation>Once enabled, computers paired with the same mouse receiver can share cut and paste content between the computers.</translation>
    </message>
    <message>
        <source>Enable cross-screen feature</source>
        <translation>Enable cross-screen feature</translation>
    </message>
    <message>
        <source>Once enabled, select the connected device, and after completing the cross-screen switch, you can share the device&apos;s clipboard functionality.</source>
        <translation>Once enabled, select the connected device, and after completing the cross-screen switch, you can share the device&apos;s clipboard functionality.</translation>
    </message>
    <message>
        <source>Operating Instructions</source>
        <translation>Operating Instructions</translation>
    </message>
    <message>
        <source>The computer where the mouse is currently located</source>
        <translation>The computer where the mouse is currently located</translation>
    </message>
    <message>
        <source>LAN mode</source>
        <translation>LAN mode</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Offline mode</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>name:</translation>
    </message>
    <message>
        <source>Paired computers</source>
        <translation>Paired computers</translation>
    </message>
    <message>
        <source>None yet: the computers of this mouse that run this application ask to pair here.</source>
        <translation>None yet: the computers of this mouse that run this application ask to pair here.</translation>
    </message>
    <message>
        <source>%1 wants to pair</source>
        <translation>%1 wants to pair</translation>
    </message>
    <message>
        <source>Pair…</source>
        <translation>Pair…</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Forget</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Paired</translation>
    </message>
    <message>
        <source>Wants to pair</source>
        <translation>Wants to pair</translation>
    </message>
    <message>
        <source>Pairing…</source>
        <translation>Pairing…</translation>
    </message>
    <message>
        <source>Asks to pair</source>
        <translation>Asks to pair</translation>
    </message>
    <message>
        <source>Compare the codes</source>
        <translation>Compare the codes</translation>
    </message>
    <message>
        <source>Waiting for confirmation</source>
        <translation>Waiting for confirmation</translation>
    </message>
    <message>
        <source>Needs a newer Orvane to pair</source>
        <translation>Needs a newer Orvane to pair</translation>
    </message>
    <message>
        <source>Pairing with %1…</source>
        <translation>Pairing with %1…</translation>
    </message>
    <message>
        <source>Compare the code with %1</source>
        <translation>Compare the code with %1</translation>
    </message>
    <message>
        <source>%1 asks to pair</source>
        <translation>%1 asks to pair</translation>
    </message>
    <message>
        <source>Waiting for %1 to confirm</source>
        <translation>Waiting for %1 to confirm</translation>
    </message>
    <message>
        <source>%1 needs a newer Orvane to pair</source>
        <translation>%1 needs a newer Orvane to pair</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Compare codes…</source>
        <translation>Compare codes…</translation>
    </message>
    <message>
        <source>Cross-screen needs at least two computers for this mouse.</source>
        <translation>Cross-screen needs at least two computers for this mouse.</translation>
    </message>
</context>
<context>
    <name>MsDpiPage</name>
    <message>
        <source>Delete DPI Level</source>
        <translation>Delete DPI level</translation>
    </message>
    <message>
        <source>Confirm deletion of this DPI level. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>Delete this DPI level? Once deleted, it cannot be recovered and must be added again.</translation>
    </message>
</context>
<context>
    <name>MsFwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.</source>
        <translation>Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.</translation>
    </message>
    <message>
        <source>Last version: </source>
        <translation>Last version: </translation>
    </message>
</context>
<context>
    <name>MsLowBatteryWarningPanel</name>
    <message>
        <source>Low Battery Warning</source>
        <translation>Low Battery Warning</translation>
    </message>
    <message>
        <source>The mouse lighting effects will flash frequently to indicate a low battery</source>
        <translation>The mouse lighting effects will flash frequently to indicate a low battery</translation>
    </message>
</context>
<context>
    <name>MsMacroSettingPanel</name>
    <message>
        <source>Ignore delay between events</source>
        <translation>Ignore delay between events</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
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
    <message>
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
</context>
<context>
    <name>MsParameterManager</name>
    <message>
        <source>Failed to set Motion Sync</source>
        <translation>Failed to set Motion Sync</translation>
    </message>
    <message>
        <source>Failed to set Linear Correction</source>
        <translation>Failed to set Linear Correction</translation>
    </message>
    <message>
        <source>Failed to set Ripple Correction</source>
        <translation>Failed to set Ripple Correction</translation>
    </message>
    <message>
        <source>Failed to set Glass Over</source>
        <translation>Failed to set Glass Over</translation>
    </message>
    <message>
        <source>Failed to set Sensor Angle</source>
        <translation>Failed to set Sensor Angle</translation>
    </message>
    <message>
        <source>Failed to set BtnPress Delay</source>
        <translation>Failed to set BtnPress Delay</translation>
    </message>
    <message>
        <source>Failed to set BtnLift Delay</source>
        <translation>Failed to set BtnLift Delay</translation>
    </message>
    <message>
        <source>Failed to set Wireless8KSwitch</source>
        <translation>Failed to set Wireless8KSwitch</translation>
    </message>
    <message>
        <source>Failed to set Silent Height</source>
        <translation>Failed to set Silent Height</translation>
    </message>
    <message>
        <source>Failed to set wired rate of return</source>
        <translation>Failed to set wired rate of return</translation>
    </message>
    <message>
        <source>Failed to set wireless rate of return</source>
        <translation>Failed to set wireless rate of return</translation>
    </message>
    <message>
        <source>Failed to set Windows pointer speed</source>
        <translation>Failed to set Windows pointer speed</translation>
    </message>
    <message>
        <source>Failed to obtain parameter list information</source>
        <translation>Failed to obtain parameter list information</translation>
    </message>
    <message>
        <source>Failed to get Return Rate</source>
        <translation>Failed to get Return Rate</translation>
    </message>
</context>
<context>
    <name>MsParameterPage</name>
    <message>
        <source>Parameter</source>
        <translation>Parameters</translation>
    </message>
</context>
<context>
    <name>MsPerformanceTestPage</name>
    <message>
        <source>办公模式</source>
        <translation>Office mode</translation>
    </message>
    <message>
        <source>均衡模式</source>
        <translation>Balance mode</translation>
    </message>
    <message>
        <source>火力模式</source>
        <translation>Fire mode</translation>
    </message>
    <message>
        <source>超核模式</source>
        <translation>Hyper core mode</translation>
    </message>
    <message>
        <source>选择回报率</source>
        <translation>Select polling rate</translation>
    </message>
    <message>
        <source>选择模式</source>
        <translation>Select mode</translation>
    </message>
    <message>
        <source>无效</source>
        <translation>Invalid</translation>
    </message>
</context>
<context>
    <name>MsProductColorDisplayPanel</name>
    <message>
        <source>Product color display</source>
        <translation>Product color display</translation>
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
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grey</translation>
    </message>
</context>
<context>
    <name>MsRemapPage</name>
    <message>
        <source>Delete macro file</source>
        <translation>Delete macro file</translation>
    </message>
    <message>
        <source>Confirm deletion of this macro file. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>Confirm deletion of this macro file. Once deleted, it must be re-added and cannot be recovered.</translation>
    </message>
    <message>
        <source>Disable key</source>
        <translation>Disable key</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, selected</translation>
    </message>
    <message>
        <source>%1, assigned %2, selected</source>
        <translation>%1, assigned %2, selected</translation>
    </message>
    <message>
        <source>%1, assigned %2</source>
        <translation>%1, assigned %2</translation>
    </message>
    <message>
        <source>Mouse buttons</source>
        <translation>Mouse buttons</translation>
    </message>
    <message>
        <source>Buttons that play this macro go back to their default functions first: %1</source>
        <translation>Buttons that play this macro go back to their default functions first: %1</translation>
    </message>
</context>
<context>
    <name>MsRfStrengthPanel</name>
    <message>
        <source>RF enhanced</source>
        <translation>RF enhanced</translation>
    </message>
    <message>
        <source>Enhanced RF switch</source>
        <translation>Enhanced RF switch</translation>
    </message>
</context>
<context>
    <name>MsSettingPage</name>
    <message>
        <source>Factory reset</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>All personalized settings will be deleted. Are you sure you want to factory reset?</translation>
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
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>Dongle Firmware Update</source>
        <translation>Dongle Firmware Update</translation>
    </message>
    <message>
        <source>Firmware update log</source>
        <translation>Firmware update log</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>Dongle update log</translation>
    </message>
</context>
<context>
    <name>MsWirelessSleepTimePanel</name>
    <message>
        <source>Wireless Sleep Time</source>
        <translation>Wireless Sleep Time</translation>
    </message>
    <message>
        <source>The mouse will enter sleep mode if not used within the specified time</source>
        <translation>The mouse will enter sleep mode if not used within the specified time</translation>
    </message>
    <message>
        <source>After turning off, the mouse will no longer automatically enter sleep mode</source>
        <translation>After turning off, the mouse will no longer automatically enter sleep mode</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Ultra Performance Mode uses high power for full-speed scanning. Keep standby time under 15 minutes to save battery.</source>
        <translation>Ultra Performance Mode uses high power for full-speed scanning. Keep standby time under 15 minutes to save battery.</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 on/off</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 level</translation>
    </message>
</context>
<context>
    <name>OverlayCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
    <message>
        <source>Initial protocol</source>
        <translation>Initial protocol</translation>
    </message>
    <message>
        <source>Efficient protocol turbo</source>
        <translation>Efficient protocol turbo</translation>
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
    <message>
        <source>Overview</source>
        <translation>Overview</translation>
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
    <name>PairingPop</name>
    <message>
        <source>Pair computers</source>
        <translation>Pair computers</translation>
    </message>
    <message>
        <source>This computer: %1</source>
        <translation>This computer: %1</translation>
    </message>
    <message>
        <source>Other computer: %1</source>
        <translation>Other computer: %1</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Pairing code</translation>
    </message>
    <message>
        <source>Working out the code…</source>
        <translation>Working out the code…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connecting to %1…</translation>
    </message>
    <message>
        <source>%1 has confirmed. Pair only if it shows the same code.</source>
        <translation>%1 has confirmed. Pair only if it shows the same code.</translation>
    </message>
    <message>
        <source>Pair only if %1 shows the same code, then confirm it there too. Paired computers share their clipboard and follow the mouse.</source>
        <translation>Pair only if %1 shows the same code, then confirm it there too. Paired computers share their clipboard and follow the mouse.</translation>
    </message>
    <message>
        <source>Waiting for %1 to confirm</source>
        <translation>Waiting for %1 to confirm</translation>
    </message>
    <message>
        <source>%1 needs a newer Orvane to pair</source>
        <translation>%1 needs a newer Orvane to pair</translation>
    </message>
    <message>
        <source>Paired with %1.</source>
        <translation>Paired with %1.</translation>
    </message>
    <message>
        <source>%1 did not pair.</source>
        <translation>%1 did not pair.</translation>
    </message>
    <message>
        <source>Not paired: the code was not confirmed on both computers within 2 minutes.</source>
        <translation>Not paired: the code was not confirmed on both computers within 2 minutes.</translation>
    </message>
    <message>
        <source>Not paired: %1 did not follow the pairing exchange.</source>
        <translation>Not paired: %1 did not follow the pairing exchange.</translation>
    </message>
    <message>
        <source>Not paired: the connection to %1 was lost.</source>
        <translation>Not paired: the connection to %1 was lost.</translation>
    </message>
    <message>
        <source>Pairing cancelled.</source>
        <translation>Pairing cancelled.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PicCarousel</name>
    <message>
        <source>Please select the image to display in the action bar below</source>
        <translation>Please select the image to display in the action bar below</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Upload screen display</source>
        <translation>Upload screen display</translation>
    </message>
    <message>
        <source>Confirm Replace</source>
        <translation>Confirm Replace</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Previous picture</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Next picture</translation>
    </message>
    <message>
        <source>空白页可在自定义图片/文字功能中添加显示</source>
        <translation>Add content to a blank page with the custom picture or text functions</translation>
    </message>
</context>
<context>
    <name>PlaybackSettings</name>
    <message>
        <source>Times of cycle</source>
        <translation>Times of cycle</translation>
    </message>
    <message>
        <source>Use the assigned key to switch playback on / off</source>
        <translation>Use the assigned key to switch playback on / off</translation>
    </message>
    <message>
        <source>Play when pressed</source>
        <translation>Play when pressed</translation>
    </message>
</context>
<context>
    <name>PollingRatePanel_ZKOLD</name>
    <message>
        <source>OTA type 8000HZ</source>
        <translation>OTA type 8000HZ</translation>
    </message>
    <message>
        <source>Enabling OTA 8000HZ reporting rate may cause abnormal mouse operation due to computer configuration and CPU resource usage. Please use it with caution (this function speeds up the native wireless 4K chip to 8K)</source>
        <translation>Enabling OTA 8000HZ reporting rate may cause abnormal mouse operation due to computer configuration and CPU resource usage. Please use it with caution (this function speeds up the native wireless 4K chip to 8K)</translation>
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
    <name>ProductColorCard</name>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Product color display</source>
        <translation>Product color display</translation>
    </message>
</context>
<context>
    <name>ProductColorDisplayPanel</name>
    <message>
        <source>Product color display</source>
        <translation>Product color display</translation>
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
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grey</translation>
    </message>
</context>
<context>
    <name>ProfileSettingPanel</name>
    <message>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a configuration from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>You can complete the standard key remapping by either clicking the virtual key above then selecting a configuration from the right, or by dragging a character from the right to the virtual key above</translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation>Previous profile</translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation>Next profile</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Profile %1</translation>
    </message>
    <message>
        <source>It is recommended to set shortcut keys with the same function in multiple configurations at the same time to avoid using shortcut keys to switch from configuration A to configuration B and being unable to use shortcut keys to switch back.</source>
        <translation>It is recommended to set shortcut keys with the same function in multiple configurations at the same time to avoid using shortcut keys to switch from configuration A to configuration B and being unable to use shortcut keys to switch back.</translation>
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
    <name>RGBTextField</name>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
</context>
<context>
    <name>RSSettingPanel</name>
    <message>
        <source>RS key binding</source>
        <translation>RS key binding</translation>
    </message>
    <message>
        <source>Add two keys to bind from the preview above</source>
        <translation>Add two keys to bind from the preview above</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Quick trigger</translation>
    </message>
    <message>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</translation>
    </message>
    <message>
        <source>Actuation point settings</source>
        <translation>Actuation point settings</translation>
    </message>
    <message>
        <source>Set the actuation points for the two bound keys. When both keys reach the actuation height, the RS function activates. The key closer to bottoming out triggers first, while the other is released. Upon full bottoming out, both keys trigger simultaneously.</source>
        <translation>Set the actuation points for the two bound keys. When both keys reach the actuation height, the RS function activates. The key closer to bottoming out triggers first, while the other is released. Upon full bottoming out, both keys trigger simultaneously.</translation>
    </message>
</context>
<context>
    <name>RateBar</name>
    <message>
        <source>Polling rate</source>
        <translation>Polling rate</translation>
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
    <name>ReadingPlaceholder</name>
    <message>
        <source>Reading…</source>
        <translation>Reading…</translation>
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
    <name>RecordedContentPanel</name>
    <message>
        <source>Press Start recording, then type keys, or click and turn the wheel over this area</source>
        <translation>Press Start recording, then type keys, or click and turn the wheel over this area</translation>
    </message>
    <message>
        <source>Press Start Recording, then type keys or click over this area</source>
        <translation>Press Start Recording, then type keys or click over this area</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>Recorded Content</source>
        <translation>Recorded Content</translation>
    </message>
    <message>
        <source>Delay %1 %2</source>
        <translation>Delay %1 %2</translation>
    </message>
    <message>
        <source>Move X: %1, Y: %2</source>
        <translation>Move X: %1, Y: %2</translation>
    </message>
    <message>
        <source>Wheel forward</source>
        <translation>Wheel forward</translation>
    </message>
    <message>
        <source>Wheel back</source>
        <translation>Wheel back</translation>
    </message>
    <message>
        <source>Wheel left</source>
        <translation>Wheel left</translation>
    </message>
    <message>
        <source>Wheel right</source>
        <translation>Wheel right</translation>
    </message>
    <message>
        <source>%1 pressed</source>
        <translation>%1 pressed</translation>
    </message>
    <message>
        <source>%1 released</source>
        <translation>%1 released</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 of %3</translation>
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
    <name>RfStrategyControl</name>
    <message>
        <source>RF strategy</source>
        <translation>RF strategy</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Adaptive</translation>
    </message>
    <message>
        <source>Maximum RF</source>
        <translation>Maximum RF</translation>
    </message>
    <message>
        <source>Intelligently adjust RF power according to signal strength to save energy</source>
        <translation>Intelligently adjust RF power according to signal strength to save energy</translation>
    </message>
    <message>
        <source>Full-bar RF signal with boosted power output</source>
        <translation>Full-bar RF signal with boosted power output</translation>
    </message>
</context>
<context>
    <name>RippleCorrectionPanel</name>
    <message>
        <source>Ripple correction</source>
        <translation>Ripple correction</translation>
    </message>
    <message>
        <source>Adjust the jitter of the mouse under high DPI to smoothly control the movement speed</source>
        <translation>Adjust the jitter of the mouse under high DPI to smoothly control the movement speed</translation>
    </message>
</context>
<context>
    <name>SOCDSettingPanel</name>
    <message>
        <source>SOCD key binding</source>
        <translation>SOCD key binding</translation>
    </message>
    <message>
        <source>Add two keys to bind from the preview above</source>
        <translation>Add two keys to bind from the preview above</translation>
    </message>
    <message>
        <source>Subsequently overwrite</source>
        <translation>Subsequently overwrite</translation>
    </message>
    <message>
        <source>The key pressed later triggers first, while the key pressed earlier is released. The key pressed earlier must be fully released and pressed again to trigger anew.</source>
        <translation>The key pressed later triggers first, while the key pressed earlier is released. The key pressed earlier must be fully released and pressed again to trigger anew.</translation>
    </message>
    <message>
        <source>Absolute priority trigger</source>
        <translation>Absolute priority trigger</translation>
    </message>
    <message>
        <source>One of the keys can be selected for absolute priority triggering. Regardless of the state of the unselected key, the selected key will always trigger first when pressed</source>
        <translation>One of the keys can be selected for absolute priority triggering. Regardless of the state of the unselected key, the selected key will always trigger first when pressed</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflict</translation>
    </message>
    <message>
        <source>When both keys are pressed simultaneously, neither will trigger. Once one key is fully released, the other key will trigger.</source>
        <translation>When both keys are pressed simultaneously, neither will trigger. Once one key is fully released, the other key will trigger.</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Quick trigger</translation>
    </message>
    <message>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</translation>
    </message>
    <message>
        <source>Actuation point settings</source>
        <translation>Actuation point settings</translation>
    </message>
    <message>
        <source>Set the actuation points for both bound keys. When both keys reach the actuation height, the SOCD function activates</source>
        <translation>Set the actuation points for both bound keys. When both keys reach the actuation height, the SOCD function activates</translation>
    </message>
    <message>
        <source>Both keys trigger simultaneously when fully bottomed out</source>
        <translation>Both keys trigger simultaneously when fully bottomed out</translation>
    </message>
</context>
<context>
    <name>SRDisplayManager</name>
    <message>
        <source>HomePage</source>
        <translation>HomePage</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Failed to add</source>
        <translation>Failed to add</translation>
    </message>
    <message>
        <source>Picture list acquisition exception, unable to add. Please re-enter the driver.</source>
        <translation>Picture list acquisition exception, unable to add. Please re-enter the driver.</translation>
    </message>
    <message>
        <source>Image upload failed</source>
        <translation>Image upload failed</translation>
    </message>
    <message>
        <source>Image uploads have reached their maximum</source>
        <translation>Image uploads have reached their maximum</translation>
    </message>
    <message>
        <source>Delete Material</source>
        <translation>Delete Material</translation>
    </message>
    <message>
        <source>Re-upload required after deletion, Confirm to delete this material</source>
        <translation>Re-upload required after deletion, Confirm to delete this material</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirm Delete</translation>
    </message>
    <message>
        <source>Image naming</source>
        <translation>Image naming</translation>
    </message>
    <message>
        <source>Upload and save</source>
        <translation>Upload and save</translation>
    </message>
    <message>
        <source>Unsaved Content Warning</source>
        <translation>Unsaved Content Warning</translation>
    </message>
    <message>
        <source>Switch Page,Unsaved records will be cleared,Would you like to upload the screen display first?</source>
        <translation>Switch Page,Unsaved records will be cleared,Would you like to upload the screen display first?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Upload Display</source>
        <translation>Upload Display</translation>
    </message>
    <message>
        <source>Upload Screen Display</source>
        <translation>Upload Screen Display</translation>
    </message>
    <message>
        <source>Name cannot be the same as the home page name.</source>
        <translation>Name cannot be the same as the home page name.</translation>
    </message>
    <message>
        <source>Invalid picture name</source>
        <translation>Invalid picture name</translation>
    </message>
    <message>
        <source>Failed to get HomeBackground</source>
        <translation>Failed to get HomeBackground</translation>
    </message>
    <message>
        <source>Failed to get picture list</source>
        <translation>Failed to get picture list</translation>
    </message>
    <message>
        <source>Failed to get ScreenTime</source>
        <translation>Failed to get ScreenTime</translation>
    </message>
    <message>
        <source>Failed to set HomeBackground</source>
        <translation>Failed to set HomeBackground</translation>
    </message>
    <message>
        <source>Failed to set setScreenTime</source>
        <translation>Failed to set setScreenTime</translation>
    </message>
    <message>
        <source>The home page cannot be deleted.</source>
        <translation>The home page cannot be deleted.</translation>
    </message>
    <message>
        <source>Failed to delete this picture</source>
        <translation>Failed to delete this picture</translation>
    </message>
    <message>
        <source>Failed to set the name.</source>
        <translation>Failed to set the name.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Select Image</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>The image path is empty.</source>
        <translation>The image path is empty.</translation>
    </message>
    <message>
        <source>Image deleted successfully</source>
        <translation>Image deleted successfully</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>File does not exist</translation>
    </message>
    <message>
        <source>Failed to rename this picture</source>
        <translation>Failed to rename this picture</translation>
    </message>
    <message>
        <source>Failed to analyze this picture</source>
        <translation>Failed to analyze this picture</translation>
    </message>
    <message>
        <source>Image uploaded successfully. </source>
        <translation>Image uploaded successfully. </translation>
    </message>
    <message>
        <source>This picture cannot be read.</source>
        <translation>This picture cannot be read.</translation>
    </message>
</context>
<context>
    <name>SRPlayShowManager</name>
    <message>
        <source>Custom Display</source>
        <translation>Custom Display</translation>
    </message>
    <message>
        <source>Playback Order</source>
        <translation>Playback Order</translation>
    </message>
</context>
<context>
    <name>STLightingManager</name>
    <message>
        <source>Failed to get current lighting effect Model</source>
        <translation>Failed to get current lighting effect Model</translation>
    </message>
    <message>
        <source>Failed to get current lighting effect</source>
        <translation>Failed to get current lighting effect</translation>
    </message>
    <message>
        <source>Failed to get current Singlelighting effect</source>
        <translation>Failed to get current Singlelighting effect</translation>
    </message>
    <message>
        <source>Failed to switch lighting effect</source>
        <translation>Failed to switch lighting effect</translation>
    </message>
    <message>
        <source>Failed to update current Singlelighting effect</source>
        <translation>Failed to update current Singlelighting effect</translation>
    </message>
    <message>
        <source>Failed to update current lighting effect</source>
        <translation>Failed to update current lighting effect</translation>
    </message>
    <message>
        <source>Failed to synchronized lighting effect</source>
        <translation>Failed to synchronized lighting effect</translation>
    </message>
    <message>
        <source>Failed to set newLightMode</source>
        <translation>Failed to set newLightMode</translation>
    </message>
    <message>
        <source>Failed to set newLightSwitch</source>
        <translation>Failed to set newLightSwitch</translation>
    </message>
    <message>
        <source>Light strip turned on successfully</source>
        <translation>Light strip turned on successfully</translation>
    </message>
    <message>
        <source>Light strip turned off successfully</source>
        <translation>Light strip turned off successfully</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Breathing</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
</context>
<context>
    <name>STLightingPage</name>
    <message>
        <source>Light strip</source>
        <translation>Light strip</translation>
    </message>
    <message>
        <source>Nameplate light</source>
        <translation>Nameplate light</translation>
    </message>
</context>
<context>
    <name>STSettingManager</name>
    <message>
        <source>Failed to read frequency band</source>
        <translation>Failed to read frequency band</translation>
    </message>
    <message>
        <source>Failed to write frequency band</source>
        <translation>Failed to write frequency band</translation>
    </message>
    <message>
        <source>Fail to set screen light</source>
        <translation>Fail to set screen light</translation>
    </message>
    <message>
        <source>Factory reset successful</source>
        <translation>Factory reset successful</translation>
    </message>
    <message>
        <source>Factory reset failed</source>
        <translation>Factory reset failed</translation>
    </message>
</context>
<context>
    <name>STSettingPage</name>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>All personalized settings will be deleted. Are you sure you want to factory reset?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Firmware update log</source>
        <translation>Firmware update log</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>Dongle update log</translation>
    </message>
</context>
<context>
    <name>SensorAnglePanel</name>
    <message>
        <source>Sensor angle</source>
        <translation>Sensor angle</translation>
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
    <name>SrCustomDisplayPanel</name>
    <message>
        <source>*Check to display</source>
        <translation>*Check to display</translation>
    </message>
    <message>
        <source>Set Display Duration</source>
        <translation>Set Display Duration</translation>
    </message>
    <message>
        <source>Display duration of %1</source>
        <translation>Display duration of %1</translation>
    </message>
</context>
<context>
    <name>SrParameterPanel</name>
    <message>
        <source>Wallpaper %1</source>
        <translation>Wallpaper %1</translation>
    </message>
</context>
<context>
    <name>SrPicturePanel</name>
    <message>
        <source>Custom Materials</source>
        <translation>Custom Materials</translation>
    </message>
    <message>
        <source>Upload formats only support JPG, PNG, GIF</source>
        <translation>Upload formats only support JPG, PNG, GIF</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Add picture</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Delete %1</translation>
    </message>
</context>
<context>
    <name>SrPlayOrderPanel</name>
    <message>
        <source>*Drag to sort</source>
        <translation>*Drag to sort</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>HomePage</translation>
    </message>
</context>
<context>
    <name>SrRGBPanel</name>
    <message>
        <source>latest</source>
        <translation>latest</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Red value</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Green value</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Blue value</translation>
    </message>
</context>
<context>
    <name>SrTextPanel</name>
    <message>
        <source>Please enter text</source>
        <translation>Please enter text</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>small</source>
        <translation>small</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>big</source>
        <translation>big</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>Reduce</translation>
    </message>
    <message>
        <source>Font size: %1</source>
        <translation>Font size: %1</translation>
    </message>
</context>
<context>
    <name>StCustomRGBPanel</name>
    <message>
        <source>End color</source>
        <translation>End color</translation>
    </message>
    <message>
        <source>Start color</source>
        <translation>Start color</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Red value</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Green value</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Blue value</translation>
    </message>
</context>
<context>
    <name>StFrequencyBandPanel</name>
    <message>
        <source>Frequency band</source>
        <translation>Frequency band</translation>
    </message>
    <message>
        <source>After adjusting the frequency band, place the mouse on the base to re-pair</source>
        <translation>After adjusting the frequency band, place the mouse on the base to re-pair</translation>
    </message>
</context>
<context>
    <name>StFwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.</source>
        <translation>Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.</translation>
    </message>
    <message>
        <source>Last version: </source>
        <translation>Last version: </translation>
    </message>
</context>
<context>
    <name>StGradientDirectionPanel</name>
    <message>
        <source>Light Direction</source>
        <translation>Light Direction</translation>
    </message>
</context>
<context>
    <name>StLightEffectsPanel</name>
    <message>
        <source>Synchronized headphones</source>
        <translation>Synchronized headphones</translation>
    </message>
    <message>
        <source>Synchronized station</source>
        <translation>Synchronized station</translation>
    </message>
    <message>
        <source>Synchronized nameplate light</source>
        <translation>Synchronized nameplate light</translation>
    </message>
    <message>
        <source>Synchronized light strip</source>
        <translation>Synchronized light strip</translation>
    </message>
    <message>
        <source>Lighting Effects</source>
        <translation>Lighting Effects</translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation>Charging status</translation>
    </message>
    <message>
        <source>Display mouse battery priority when checked</source>
        <translation>Display mouse battery priority when checked</translation>
    </message>
    <message>
        <source>Ambient Lighting</source>
        <translation>Ambient Lighting</translation>
    </message>
    <message>
        <source>Custom priority, no charge lights</source>
        <translation>Custom priority, no charge lights</translation>
    </message>
    <message>
        <source>Charging Indicator</source>
        <translation>Charging Indicator</translation>
    </message>
    <message>
        <source>Ambient light shows charging status</source>
        <translation>Ambient light shows charging status</translation>
    </message>
    <message>
        <source>Lighting Effects on/off</source>
        <translation>Lighting Effects on/off</translation>
    </message>
</context>
<context>
    <name>StScreenLightSliderPanel</name>
    <message>
        <source>Screen Light</source>
        <translation>Screen Light</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Orvane cannot start: HOME is not set and the user account names no home folder. Set HOME and start it again.</source>
        <translation>Orvane cannot start: HOME is not set and the user account names no home folder. Set HOME and start it again.</translation>
    </message>
    <message>
        <source>Orvane cannot start: DISPLAY is not set, so there is no X display to show its window on.</source>
        <translation>Orvane cannot start: DISPLAY is not set, so there is no X display to show its window on.</translation>
    </message>
    <message>
        <source>Orvane cannot start: no X server answers at DISPLAY=%1.</source>
        <translation>Orvane cannot start: no X server answers at DISPLAY=%1.</translation>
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
    <name>StepButton</name>
    <message>
        <source>Decrease %1</source>
        <translation>Decrease %1</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Decrease</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Increase %1</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Increase</translation>
    </message>
</context>
<context>
    <name>SurroundPannerPanel</name>
    <message>
        <source>Gain %1</source>
        <translation>Gain %1</translation>
    </message>
</context>
<context>
    <name>SurroundSoundStandardPage</name>
    <message>
        <source>Surround panner</source>
        <translation>Surround panner</translation>
    </message>
    <message>
        <source>Spatial audio</source>
        <translation>Spatial audio</translation>
    </message>
    <message>
        <source>Virtual 7.1 surround sound</source>
        <translation>Virtual 7.1 surround sound</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Near</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Far</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>Room type</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 on/off</translation>
    </message>
</context>
<context>
    <name>SurroundSoundZW5Page</name>
    <message>
        <source>Virtual 7.1 surround sound</source>
        <translation>Virtual 7.1 surround sound</translation>
    </message>
    <message>
        <source>Surround Sound Enhancement</source>
        <translation>Surround Sound Enhancement</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Near</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Far</translation>
    </message>
    <message>
        <source>Gaming 7.1</source>
        <translation>Gaming 7.1</translation>
    </message>
    <message>
        <source>Movie 7.1</source>
        <translation>Movie 7.1</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>Room type</translation>
    </message>
</context>
<context>
    <name>SyncSurroundPannerSlider</name>
    <message>
        <source>Gain of every channel</source>
        <translation>Gain of every channel</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Decrease %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Increase %1</translation>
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
    <name>TGLSettingPanel</name>
    <message>
        <source>Single-click the key to toggle continuous trigger on/off, while a long press triggers continuously until the key is released</source>
        <translation>Single-click the key to toggle continuous trigger on/off, while a long press triggers continuously until the key is released</translation>
    </message>
    <message>
        <source>Toggle switch/Continuous trigger</source>
        <translation>Toggle switch/Continuous trigger</translation>
    </message>
    <message>
        <source>Long press duration</source>
        <translation>Long press duration</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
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
    <message>
        <source>Same trigger and reset sensitivity</source>
        <translation>Same trigger and reset sensitivity</translation>
    </message>
    <message>
        <source>Select keys on the keyboard above to set their travel</source>
        <translation>Select keys on the keyboard above to set their travel</translation>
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
    <name>UltraFastScanningPage</name>
    <message>
        <source>Hyper Core</source>
        <translation>Hyper Core</translation>
    </message>
    <message>
        <source>Ultra-high frequency power, extreme performance release</source>
        <translation>Ultra-high frequency power, extreme performance release</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>High-frequency power, unleashing top-tier gaming performance</source>
        <translation>High-frequency power, unleashing top-tier gaming performance</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Balanced power, efficient performance</source>
        <translation>Balanced power, efficient performance</translation>
    </message>
    <message>
        <source>*Performance mode adjusts the keyboard response speed, more &apos;S&apos; means lower delay.</source>
        <translation>*Performance mode adjusts the keyboard response speed, more &apos;S&apos; means lower delay.</translation>
    </message>
    <message>
        <source>WASD performance: </source>
        <translation>WASD performance: </translation>
    </message>
    <message>
        <source>Other keys&apos; performance: </source>
        <translation>Other keys&apos; performance: </translation>
    </message>
    <message>
        <source>Maximum battery life with light off: </source>
        <translation>Maximum battery life with light off: </translation>
    </message>
    <message>
        <source>Auto-on for wired or charging</source>
        <translation>Auto-on for wired or charging</translation>
    </message>
    <message>
        <source>In wireless mode, after connecting the power cable, there is an automatic mode switch with ~5 seconds delay.</source>
        <translation>In wireless mode, after connecting the power cable, there is an automatic mode switch with ~5 seconds delay.</translation>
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
    <name>UpdateOfferPopup</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Update now</translation>
    </message>
</context>
<context>
    <name>UpdatePassword</name>
    <message>
        <source>update password</source>
        <translation>update password</translation>
    </message>
    <message>
        <source>Please enter the original password</source>
        <translation>Please enter the original password</translation>
    </message>
    <message>
        <source>Please enter the newPassword</source>
        <translation>Please enter the newPassword</translation>
    </message>
    <message>
        <source>Please confirm the newPassword</source>
        <translation>Please confirm the newPassword</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>confirm</translation>
    </message>
</context>
<context>
    <name>UploadConfigPopup</name>
    <message>
        <source>Upload the current profile</source>
        <translation>Upload the current profile</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Device model</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profile name</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Confirm upload</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>UsbReportPanel</name>
    <message>
        <source>USB report</source>
        <translation>USB report</translation>
    </message>
</context>
<context>
    <name>UserCenter</name>
    <message>
        <source>:）Cloud Backup, Easily Manage Your Configuration Files</source>
        <translation>:）Cloud Backup, Easily Manage Your Configuration Files</translation>
    </message>
    <message>
        <source>Account registration</source>
        <translation>Account registration</translation>
    </message>
    <message>
        <source>Account login</source>
        <translation>Account login</translation>
    </message>
    <message>
        <source>Scan code</source>
        <translation>Scan code</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Account login/Email login</source>
        <translation>Account login/Email login</translation>
    </message>
    <message>
        <source>password</source>
        <translation>password</translation>
    </message>
    <message>
        <source>forgot password</source>
        <translation>forgot password</translation>
    </message>
    <message>
        <source>Register Now</source>
        <translation>Register Now</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>email</source>
        <translation>email</translation>
    </message>
    <message>
        <source>Return to login</source>
        <translation>Return to login</translation>
    </message>
    <message>
        <source>Use WeChat scan to log in and bind</source>
        <translation>Use WeChat scan to log in and bind</translation>
    </message>
</context>
<context>
    <name>UserConfigure</name>
    <message>
        <source>Bluetooth mode does not support this feature</source>
        <translation>Bluetooth mode does not support this feature</translation>
    </message>
    <message>
        <source>The device supports this feature in wired mode only</source>
        <translation>The device supports this feature in wired mode only</translation>
    </message>
    <message>
        <source>Log in to upload backups</source>
        <translation>Log in to upload backups</translation>
    </message>
    <message>
        <source>Log in to download backups</source>
        <translation>Log in to download backups</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>Add profile</translation>
    </message>
    <message>
        <source>%1, picked up: choose a program to bind it to</source>
        <translation>%1, picked up: choose a program to bind it to</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, selected</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Rename %1</translation>
    </message>
    <message>
        <source>Upload %1 to the cloud</source>
        <translation>Upload %1 to the cloud</translation>
    </message>
    <message>
        <source>Download a profile from the cloud</source>
        <translation>Download a profile from the cloud</translation>
    </message>
    <message>
        <source>%1 keeps no profiles: its settings apply as you change them.</source>
        <translation>%1 keeps no profiles: its settings apply as you change them.</translation>
    </message>
    <message>
        <source>%1 has no stored profile yet: its settings apply as you change them.</source>
        <translation>%1 has no stored profile yet: its settings apply as you change them.</translation>
    </message>
    <message>
        <source>My profile</source>
        <translation>My profile</translation>
    </message>
</context>
<context>
    <name>UserPopup</name>
    <message>
        <source>Nickname:</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Bind Original Account</source>
        <translation>Bind Original Account</translation>
    </message>
    <message>
        <source>Bind WeChat</source>
        <translation>Bind WeChat</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>Change password (requires account binding)</source>
        <translation>Change password (requires account binding)</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Log Out</translation>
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
    <message>
        <source>Dark theme</source>
        <translation>Dark theme</translation>
    </message>
    <message>
        <source>Light theme</source>
        <translation>Light theme</translation>
    </message>
    <message>
        <source>Software settings</source>
        <translation>Software settings</translation>
    </message>
</context>
<context>
    <name>WindowsPointerSpeedSettingPanel</name>
    <message>
        <source>Windows pointer speed setting</source>
        <translation>Windows pointer speed setting</translation>
    </message>
</context>
<context>
    <name>WindowsRollerSpeedSettingPanel</name>
    <message>
        <source>Windows roller speed setting</source>
        <translation>Windows roller speed setting</translation>
    </message>
    <message>
        <source>Scroll the entire line</source>
        <translation>Scroll the entire line</translation>
    </message>
    <message>
        <source>Change by the set number of rows per scroll</source>
        <translation>Change by the set number of rows per scroll</translation>
    </message>
    <message>
        <source>Scroll full page</source>
        <translation>Scroll full page</translation>
    </message>
    <message>
        <source>Scroll one entire page at a time</source>
        <translation>Scroll one entire page at a time</translation>
    </message>
</context>
<context>
    <name>WirelessSleepTimePanel</name>
    <message>
        <source>Wireless Sleep Time</source>
        <translation>Wireless Sleep Time</translation>
    </message>
    <message>
        <source>The keyboard will enter sleep mode if not used within the specified time</source>
        <translation>The keyboard will enter sleep mode if not used within the specified time</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 level</translation>
    </message>
</context>
<context>
    <name>Zizivivaz54PerformancePage</name>
    <message>
        <source>Fury gaming</source>
        <translation>Fury gaming</translation>
    </message>
    <message>
        <source>≥20K engine rate
Blazing-fast scanning, extreme performance</source>
        <translation>≥20K engine rate
Blazing-fast scanning, extreme performance</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>Gaming hyper core</translation>
    </message>
    <message>
        <source>≥13K engine rate
Full-throttle esports, power unlocked</source>
        <translation>≥13K engine rate
Full-throttle esports, power unlocked</translation>
    </message>
    <message>
        <source>≥10K engine rate
Full-throttle esports, power unlocked</source>
        <translation>≥10K engine rate
Full-throttle esports, power unlocked</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>Hyper core</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>Hypercore gaming,
precision response</translation>
    </message>
</context>
<context>
    <name>ZizivivazPerformancePage</name>
    <message>
        <source>(Corded Gaming)</source>
        <translation>(Corded Gaming)</translation>
    </message>
    <message>
        <source>(Corded
Gaming)</source>
        <translation>(Corded
Gaming)</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>Gaming hyper core</translation>
    </message>
    <message>
        <source>Full-speed competition,
performance unleashed</source>
        <translation>Full-speed competition,
performance unleashed</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>Hyper core</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>Hypercore gaming,
precision response</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Master esports with ease</source>
        <translation>Master esports with ease</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Esports games mastered with ease</source>
        <translation>Esports games mastered with ease</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Gaming &amp; work,
perfect balance</source>
        <translation>Gaming &amp; work,
perfect balance</translation>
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
