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
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>If you want to help us improve the localized translation of your native language, or find an error, or your native language is not here. You can help too with just a few simple steps. Learn more.</source>
        <translation>If you would like to help improve the translation into your native language, have found an error, or do not see your language here, you can help in just a few simple steps. Learn more.</translation>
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
</context>
<context>
    <name>main</name>
    <message>
        <source>Orvane is already running but did not answer; try again in a moment.</source>
        <translation>Orvane is already running but did not answer; try again in a moment.</translation>
    </message>
</context>
</TS>
