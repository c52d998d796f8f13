<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutTheDriverPage</name>
    <message>
        <source>Driver software update</source>
        <translation>驅動軟體更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>更新紀錄</translation>
    </message>
    <message>
        <source>Current version V</source>
        <translation>目前版本 V</translation>
    </message>
    <message>
        <source>Start automatically at boot</source>
        <translation>開機時自動啟動</translation>
    </message>
    <message>
        <source>Silent background since startup</source>
        <translation>啟動後在背景靜默執行</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Use an Orvane pop-up</source>
        <translation>使用 Orvane 彈出視窗</translation>
    </message>
    <message>
        <source>Use a Windows pop-up window</source>
        <translation>使用 Windows 彈出視窗</translation>
    </message>
    <message>
        <source>Minimize to system tray on close</source>
        <translation>關閉時最小化至系統匣</translation>
    </message>
    <message>
        <source>System tray battery icon color</source>
        <translation>系統匣電量圖示顏色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <translation>版權所有</translation>
    </message>
    <message>
        <source>No update tool installed: updates come through your package manager.</source>
        <translation>未安裝更新工具：請透過套件管理員取得更新。</translation>
    </message>
    <message>
        <source>No system tray on this desktop: closing minimizes the window instead.</source>
        <translation>此桌面沒有系統匣：關閉視窗時將改為最小化。</translation>
    </message>
</context>
<context>
    <name>AddCustomLightModePopup</name>
    <message>
        <source>Add custom Lighting Effect</source>
        <translation>新增自訂燈效</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>請輸入名稱</translation>
    </message>
    <message>
        <source>Up to 4 Chinese characters or 12 English letters/numbers</source>
        <translation>最多4個中文字或12個英文字母/數字</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>純色</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>漸層</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Return Travel Distance</source>
        <translation>返回鍵程設定</translation>
    </message>
    <message>
        <source>Press the key from all sides for more accurate calibration.</source>
        <translation>從各個方向按壓按鍵，校準更精準。</translation>
    </message>
    <message>
        <source>Switch Calibration</source>
        <translation>軸體校準</translation>
    </message>
    <message>
        <source> first click the [Start Calibration] button</source>
        <translation> 請先點擊【開始校準】按鈕</translation>
    </message>
    <message>
        <source> and fully press the keys that need calibration.</source>
        <translation> ，然後將需要校準的按鍵完全按下。</translation>
    </message>
    <message>
        <source> When the key turns</source>
        <translation> 按鍵變為</translation>
    </message>
    <message>
        <source> green</source>
        <translation> 綠色</translation>
    </message>
    <message>
        <source>, it indicates that the key has been</source>
        <translation>時，表示該按鍵已</translation>
    </message>
    <message>
        <source> successfully calibrated</source>
        <translation> 校準成功</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>After calibration is complete, click the [Save Calibration] button</source>
        <translation>校準完成後，請點擊【儲存校準】按鈕</translation>
    </message>
    <message>
        <source>Save calibration</source>
        <translation>儲存校準</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>開始校準</translation>
    </message>
    <message>
        <source>Adaptive calibration</source>
        <translation>自適應校準</translation>
    </message>
    <message>
        <source>Adaptively correct errors based on the usage environment and habits to ensure stability</source>
        <translation>依使用環境與習慣自適應修正誤差，確保穩定</translation>
    </message>
    <message>
        <source>Turning it off may increase the risk of key chattering and accidental activation.</source>
        <translation>關閉後可能增加按鍵連擊與誤觸發的風險。</translation>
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
        <translation>裝置 ID</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>已配對</translation>
    </message>
</context>
<context>
    <name>ConfigEngine</name>
    <message>
        <source>Could not save settings: %1</source>
        <translation>無法儲存設定：%1</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>磁碟已滿</translation>
    </message>
</context>
<context>
    <name>ConfigSetManager</name>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Receiver pairing</source>
        <translation>接收器配對</translation>
    </message>
    <message>
        <source>About the driver</source>
        <translation>關於驅動程式</translation>
    </message>
    <message>
        <source>These translations were just completed by the Tolvo community.</source>
        <translation>本翻譯由 Tolvo 社群完成。</translation>
    </message>
    <message>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make tolvo’s user experience more user-friendly.</source>
        <translation>若您對硬體產品或驅動軟體有任何建議或疑問，歡迎與我們聯絡；我們將持續改進，讓 tolvo 的使用體驗更加友善。</translation>
    </message>
    <message>
        <source>Scan the official WeChat account of tolvo to update tolvo brand news from time to time!</source>
        <translation>掃描 QR Code 追蹤 tolvo 官方微信帳號，不定期取得 tolvo 品牌最新消息！</translation>
    </message>
    <message>
        <source>Open source license</source>
        <translation>開放原始碼授權</translation>
    </message>
    <message>
        <source>tolvo official website</source>
        <translation>tolvo 官方網站</translation>
    </message>
    <message>
        <source>These translations were just completed by the Isvel community</source>
        <translation>本翻譯由 Isvel 社群完成。</translation>
    </message>
    <message>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make isvel’s user experience more user-friendly.</source>
        <translation>若您對硬體產品或驅動軟體有任何建議或疑問，歡迎與我們聯絡；我們將持續改進，讓 isvel 的使用體驗更加友善。</translation>
    </message>
    <message>
        <source>Scan the official WeChat account of isvel to update isvel brand news from time to time!</source>
        <translation>掃描 QR Code 追蹤 isvel 官方微信帳號，不定期取得 isvel 品牌最新消息！</translation>
    </message>
    <message>
        <source>isvel official website</source>
        <translation>isvel 官方網站</translation>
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
    <name>ConfigSetting</name>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Open error log</source>
        <translation>開啟錯誤記錄</translation>
    </message>
</context>
<context>
    <name>CustomPopup</name>
    <message>
        <source>Delete Custom Lighting Effect</source>
        <translation>刪除自訂燈效</translation>
    </message>
    <message>
        <source>Confirm deletion of this lighting effect. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>確定要刪除此燈效嗎？刪除後無法復原，需要重新新增。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Do not remind again</source>
        <translation>不再提醒</translation>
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
        <translation>目前</translation>
    </message>
    <message>
        <source>Select Color from the Left</source>
        <translation>請從左側選擇顏色</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>彩虹</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設</translation>
    </message>
</context>
<context>
    <name>CustomUpdateLogPopup</name>
    <message>
        <source>Driver update log</source>
        <translation>驅動程式更新紀錄</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>DeleteInfo</name>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <source>Click to enter</source>
        <translation>點選進入</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>station</source>
        <translation>底座</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>總覽</translation>
    </message>
    <message>
        <source>Device not detected, please reconnect or go to the upper right corner [Settings-Receiver Pairing-Perform Pairing Recognition]</source>
        <translation>未偵測到裝置，請重新連接，或前往右上角【設定 - 接收器配對】進行配對辨識</translation>
    </message>
    <message>
        <source>Device not detected, please try again</source>
        <translation>未偵測到裝置，請再試一次</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>燈光</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Remap</source>
        <translation>按鍵對應</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>Keyboard settings</source>
        <translation>鍵盤設定</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>鍵程</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Mouse settings</source>
        <translation>滑鼠設定</translation>
    </message>
    <message>
        <source>Screen devices</source>
        <translation>螢幕裝置</translation>
    </message>
    <message>
        <source>Screen playShow</source>
        <translation>螢幕輪播</translation>
    </message>
    <message>
        <source>Screen Lights</source>
        <translation>螢幕燈光</translation>
    </message>
    <message>
        <source>Station setting</source>
        <translation>底座設定</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>環繞音效</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <source>Headphone settings</source>
        <translation>耳機設定</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Cross-device</source>
        <translation>跨裝置</translation>
    </message>
</context>
<context>
    <name>FwStartUp</name>
    <message>
        <source>Upgrade failed, please close the window and try again.</source>
        <translation>更新失敗，請關閉視窗後再試一次。</translation>
    </message>
    <message>
        <source>The keyboard may restart during the upgrade process. This is normal and should be ignored.</source>
        <translation>更新過程中鍵盤可能會重新啟動，此為正常現象，請忽略。</translation>
    </message>
    <message>
        <source>Please wait while upgrading, currently </source>
        <translation>正在更新，請稍候，目前進度 </translation>
    </message>
</context>
<context>
    <name>GradientDirectionPanel</name>
    <message>
        <source>Light Direction</source>
        <translation>燈光方向</translation>
    </message>
    <message>
        <source>Up/Down</source>
        <translation>上下</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>左右</translation>
    </message>
</context>
<context>
    <name>KBLightingManager</name>
    <message>
        <source>UnderShaft</source>
        <translation>軸下燈</translation>
    </message>
    <message>
        <source>SideLights</source>
        <translation>側燈</translation>
    </message>
    <message>
        <source>RgbIndicator</source>
        <translation>狀態燈</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>極光</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>閃爍</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>流動</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>漸層</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>霓虹</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>雨滴</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>觸發</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>漣漪</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>貪食蛇</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光譜</translation>
    </message>
    <message>
        <source>Starlight</source>
        <translation>星光</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>恆亮</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>波浪</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>彩虹</translation>
    </message>
    <message>
        <source>BlueSky</source>
        <translation>藍天</translation>
    </message>
    <message>
        <source>LetterV</source>
        <translation>V字</translation>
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
        <translation>賽車</translation>
    </message>
    <message>
        <source>Failed to get dynamic lighting effects</source>
        <translation>取得動態燈效失敗</translation>
    </message>
    <message>
        <source>Failed to get static lighting effects</source>
        <translation>取得靜態燈效失敗</translation>
    </message>
    <message>
        <source>Failed to get current lighting effect</source>
        <translation>取得目前燈效失敗</translation>
    </message>
    <message>
        <source>Failed to get backlight switch</source>
        <translation>取得背光開關失敗</translation>
    </message>
    <message>
        <source>Failed to switch lighting effect</source>
        <translation>切換燈效失敗</translation>
    </message>
    <message>
        <source>Failed to update dynamic lighting effect</source>
        <translation>更新動態燈效失敗</translation>
    </message>
    <message>
        <source>Failed to set backlight switch</source>
        <translation>設定背光開關失敗</translation>
    </message>
    <message>
        <source>Failed to retrieve lighting for each key</source>
        <translation>取得單鍵燈光失敗</translation>
    </message>
    <message>
        <source>Failed to update static lighting effect</source>
        <translation>更新靜態燈效失敗</translation>
    </message>
    <message>
        <source>Setting a blank name is not supported</source>
        <translation>不支援設定空白名稱</translation>
    </message>
    <message>
        <source>Number of custom lighting effects reached the limit</source>
        <translation>自訂燈效數量已達上限</translation>
    </message>
    <message>
        <source>Failed to add custom lighting effect</source>
        <translation>新增自訂燈效失敗</translation>
    </message>
    <message>
        <source>Failed to delete custom lighting effect</source>
        <translation>刪除自訂燈效失敗</translation>
    </message>
    <message>
        <source>Please select any key on the keyboard</source>
        <translation>請在鍵盤上選擇按鍵</translation>
    </message>
    <message>
        <source>Failed to set lighting for the selected keys</source>
        <translation>設定所選按鍵燈光失敗</translation>
    </message>
    <message>
        <source>Failed to get dynamic sidelighting effects</source>
        <translation>取得側燈動態燈效失敗</translation>
    </message>
    <message>
        <source>Failed to get current Sidelighting effect</source>
        <translation>取得目前側燈燈效失敗</translation>
    </message>
    <message>
        <source>Failed to get SidelightSwitch state</source>
        <translation>取得側燈開關狀態失敗</translation>
    </message>
    <message>
        <source>Failed to update Sidelighting effect</source>
        <translation>更新側燈燈效失敗</translation>
    </message>
    <message>
        <source>Failed to get Atmospherelighting effects</source>
        <translation>取得氛圍燈燈效失敗</translation>
    </message>
    <message>
        <source>Failed to get chargelighting effects</source>
        <translation>取得充電燈燈效失敗</translation>
    </message>
    <message>
        <source>Failed to update charge lighting effect</source>
        <translation>更新充電燈燈效失敗</translation>
    </message>
    <message>
        <source>Failed to update atmosphere lighting effect</source>
        <translation>更新氛圍燈燈效失敗</translation>
    </message>
</context>
<context>
    <name>KBLightingPage</name>
    <message>
        <source>Keyboard lighting</source>
        <translation>鍵盤燈光</translation>
    </message>
    <message>
        <source>Status lighting</source>
        <translation>狀態燈光</translation>
    </message>
    <message>
        <source>Select All Keys</source>
        <translation>全選按鍵</translation>
    </message>
    <message>
        <source>Deselect All Keys</source>
        <translation>反選按鍵</translation>
    </message>
    <message>
        <source>Light Brightness</source>
        <translation>燈光亮度</translation>
    </message>
    <message>
        <source>Light Speed</source>
        <translation>燈光速度</translation>
    </message>
</context>
<context>
    <name>KBServiceManager</name>
    <message>
        <source>Right-click to deselect</source>
        <translation>按右鍵取消選取</translation>
    </message>
</context>
<context>
    <name>KBTravelDistanceManager</name>
    <message>
        <source>Failed to get device parameters</source>
        <translation>取得裝置參數失敗</translation>
    </message>
    <message>
        <source>Failed to exit calibration</source>
        <translation>退出校準失敗</translation>
    </message>
    <message>
        <source>Failed to get travel information</source>
        <translation>取得鍵程資訊失敗</translation>
    </message>
    <message>
        <source>Failed to set trigger stroke</source>
        <translation>設定觸發鍵程失敗</translation>
    </message>
    <message>
        <source>Failed to set actuation sensitivity and reset sensitivity</source>
        <translation>設定觸發靈敏度與重置靈敏度失敗</translation>
    </message>
    <message>
        <source>Failed to activate RT mode switch</source>
        <translation>開啟RT模式失敗</translation>
    </message>
    <message>
        <source>Failed to deactivate RT mode switch</source>
        <translation>關閉RT模式失敗</translation>
    </message>
    <message>
        <source>Failed to set DeadZone</source>
        <translation>設定死區失敗</translation>
    </message>
    <message>
        <source>Failed to write global RT config ID.</source>
        <translation>寫入全域RT設定ID失敗。</translation>
    </message>
    <message>
        <source>Failed to load global RT config ID.</source>
        <translation>讀取全域RT設定ID失敗。</translation>
    </message>
    <message>
        <source>Failed to write global RT config info.</source>
        <translation>寫入全域RT設定資訊失敗。</translation>
    </message>
    <message>
        <source>Failed to start calibration</source>
        <translation>開始校準失敗</translation>
    </message>
    <message>
        <source>Failed to save calibration</source>
        <translation>儲存校準失敗</translation>
    </message>
</context>
<context>
    <name>KBTravelDistancePage</name>
    <message>
        <source>Select All Keys</source>
        <translation>全選按鍵</translation>
    </message>
    <message>
        <source>Deselect All Keys</source>
        <translation>反選按鍵</translation>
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
        <translation>單擊：</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>按鍵：</translation>
    </message>
    <message>
        <source>Original Key:</source>
        <translation>原按鍵：</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>If you want to help us improve the localized translation of your native language, or find an error, or your native language is not here. You can help too with just a few simple steps. Learn more.</source>
        <translation>如果您想協助我們改善母語的在地化翻譯、發現翻譯錯誤，或這裡沒有您的母語，只需幾個簡單步驟即可參與。了解更多。</translation>
    </message>
</context>
<context>
    <name>LightingEffectsPanel</name>
    <message>
        <source>Lighting Effects</source>
        <translation>燈效</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Decorative light status</source>
        <translation>氛圍燈狀態</translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation>充電狀態</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Delete cloud profile</source>
        <translation>刪除雲端設定檔</translation>
    </message>
    <message>
        <source>Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.</source>
        <translation>確定要刪除此雲端設定檔嗎？刪除後無法復原，需要重新新增。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Delete keyboard configuration</source>
        <translation>刪除鍵盤設定檔</translation>
    </message>
    <message>
        <source>Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered</source>
        <translation>確定要刪除此設定檔嗎？刪除後無法復原，需要重新新增。</translation>
    </message>
    <message>
        <source>Delete mouse configuration</source>
        <translation>刪除滑鼠設定檔</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.</source>
        <translation>系統偵測到與裝置多次通訊失敗，請確認裝置處於 2.4G 模式且已喚醒。</translation>
    </message>
    <message>
        <source>Confrim</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Device initialization failed. Please try again later.</source>
        <translation>裝置初始化失敗，請稍後再試。</translation>
    </message>
    <message>
        <source>Log out of community account</source>
        <translation>登出社群帳號</translation>
    </message>
    <message>
        <source>Confirm logout from community account; re-login required.</source>
        <translation>確定要登出社群帳號嗎？登出後需要重新登入。</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>The current firmware is already the latest version</source>
        <translation>目前韌體已是最新版本</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>目前沒有可用的更新</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>Button settings</source>
        <translation>按鍵設定</translation>
    </message>
    <message>
        <source>Please click the button that needs to be set first</source>
        <translation>請先點選要設定的按鍵</translation>
    </message>
    <message>
        <source>Device communication</source>
        <translation>裝置通訊</translation>
    </message>
    <message>
        <source>Device communication failed, please re-plug the device or re-code</source>
        <translation>裝置通訊失敗，請重新插拔裝置或重新配對</translation>
    </message>
    <message>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. Please connect the mouse to the receiver cable, and click the mouse icon to upgrade after the wired connection. For details, see the update log.</source>
        <translation>偵測到新韌體，更新後可獲得新的驅動功能與更多特色。請以接收器傳輸線連接滑鼠，有線連接後點選滑鼠圖示進行更新。詳情請參閱更新紀錄。</translation>
    </message>
    <message>
        <source>Please connect to wired mode when upgrading firmware</source>
        <translation>更新韌體時請使用有線模式連接</translation>
    </message>
    <message>
        <source>Save zoom ratio</source>
        <translation>儲存縮放比例</translation>
    </message>
    <message>
        <source>Whether to save the zoom ratio</source>
        <translation>是否儲存目前的縮放比例？</translation>
    </message>
    <message>
        <source>Input is empty</source>
        <translation>輸入為空</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>名稱不可為空</translation>
    </message>
    <message>
        <source>Cannot delete default configuration</source>
        <translation>無法刪除預設設定檔</translation>
    </message>
    <message>
        <source>Delete game/app configuration</source>
        <translation>刪除遊戲/應用程式設定檔</translation>
    </message>
    <message>
        <source>Add new configuration package</source>
        <translation>新增設定檔</translation>
    </message>
    <message>
        <source>rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>新增應用程式</translation>
    </message>
    <message>
        <source>The application already exists</source>
        <translation>此應用程式已存在</translation>
    </message>
    <message>
        <source>Checking for updates failed: the update tool is not installed. Install new versions with your system&apos;s package manager.</source>
        <translation>檢查更新失敗：未安裝更新工具。請使用系統的套件管理員安裝新版本。</translation>
    </message>
    <message>
        <source>Checking for updates failed: the update tool did not answer.</source>
        <translation>檢查更新失敗：更新工具沒有回應。</translation>
    </message>
    <message>
        <source>Checking for updates failed: the update server could not be reached.</source>
        <translation>檢查更新失敗：無法連線至更新伺服器。</translation>
    </message>
    <message>
        <source>The update could not be started: the update tool is not installed.</source>
        <translation>無法開始更新：未安裝更新工具。</translation>
    </message>
    <message>
        <source>The update did not finish: the update tool reported an error.</source>
        <translation>更新未完成：更新工具回報了錯誤。</translation>
    </message>
    <message>
        <source>Checking for updates failed.</source>
        <translation>檢查更新失敗。</translation>
    </message>
</context>
<context>
    <name>MsOverviewPanel</name>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>底座</translation>
    </message>
</context>
<context>
    <name>OverviewManager</name>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>連線方式</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>滑鼠韌體版本</translation>
    </message>
    <message>
        <source>Dongle firmware version</source>
        <translation>接收器韌體版本</translation>
    </message>
    <message>
        <source>Keyboard firmware version</source>
        <translation>鍵盤韌體版本</translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation>Win 鍵鎖定</translation>
    </message>
    <message>
        <source>Wireless sleep time</source>
        <translation>無線休眠時間</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>回報率</translation>
    </message>
    <message>
        <source>Lighting effect</source>
        <translation>燈效</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Number of gears</source>
        <translation>段數</translation>
    </message>
    <message>
        <source>Current gear</source>
        <translation>目前段位</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>目前版本</translation>
    </message>
    <message>
        <source>Window mode</source>
        <translation>視窗模式</translation>
    </message>
    <message>
        <source>Automatic startup</source>
        <translation>開機自動啟動</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Scroll one page</source>
        <translation>捲動一頁</translation>
    </message>
    <message>
        <source>Scroll </source>
        <translation>捲動 </translation>
    </message>
    <message>
        <source> lines</source>
        <translation> 行</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>指標速度</translation>
    </message>
    <message>
        <source>Roller speed</source>
        <translation>滾輪速度</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Adative</source>
        <translation>自動調整</translation>
    </message>
    <message>
        <source>Maximum RF</source>
        <translation>最大射頻功率</translation>
    </message>
    <message>
        <source>true</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>false</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Communication
protocol</source>
        <translation>通訊協定</translation>
    </message>
    <message>
        <source>Key scan rate</source>
        <translation>按鍵掃描率</translation>
    </message>
    <message>
        <source>RF strategy</source>
        <translation>射頻策略</translation>
    </message>
    <message>
        <source>Motion sync</source>
        <translation>動態同步</translation>
    </message>
    <message>
        <source>Linear correction</source>
        <translation>直線修正</translation>
    </message>
    <message>
        <source>Ripple correction</source>
        <translation>波紋修正</translation>
    </message>
    <message>
        <source>Lift-off distance(mm)</source>
        <translation>離地距離(mm)</translation>
    </message>
    <message>
        <source>Buttons press debounce delay</source>
        <translation>按鍵按下去彈跳延遲</translation>
    </message>
    <message>
        <source>Buttons lift debounce delay</source>
        <translation>按鍵放開去彈跳延遲</translation>
    </message>
    <message>
        <source>Glass track technology</source>
        <translation>玻璃表面追蹤</translation>
    </message>
    <message>
        <source>Sensor angle</source>
        <translation>感測器角度</translation>
    </message>
    <message>
        <source>Sleep time</source>
        <translation>休眠時間</translation>
    </message>
    <message>
        <source>(macro)</source>
        <translation>(巨集)</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>有線</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>無線</translation>
    </message>
    <message>
        <source>ble</source>
        <translation>藍牙</translation>
    </message>
</context>
<context>
    <name>OverviewPopup</name>
    <message>
        <source>Failed to obtain device information</source>
        <translation>無法取得裝置資訊</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>OverviewSection</name>
    <message>
        <source>Basic</source>
        <translation>基本資訊</translation>
    </message>
    <message>
        <source>Under-switch Light</source>
        <translation>軸下燈</translation>
    </message>
    <message>
        <source>Decorative light</source>
        <translation>裝飾燈</translation>
    </message>
    <message>
        <source>Software settings</source>
        <translation>軟體設定</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>側燈</translation>
    </message>
    <message>
        <source>Charging light</source>
        <translation>充電燈</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>OLED settings</source>
        <translation>OLED 設定</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Light strip</source>
        <translation>燈條</translation>
    </message>
    <message>
        <source>Nameplate light</source>
        <translation>銘牌燈</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>螢幕</translation>
    </message>
</context>
<context>
    <name>PairInfo</name>
    <message>
        <source>Press the 3 mouse buttons [left, middle, right] simultaneously</source>
        <translation>同時按住滑鼠的【左鍵、中鍵、右鍵】3 個按鍵</translation>
    </message>
    <message>
        <source>Make sure the keyboard is switched to 2.4g mode;</source>
        <translation>請確認鍵盤已切換至 2.4G 模式；</translation>
    </message>
    <message>
        <source>press and hold FN+4 according to the model</source>
        <translation>依型號長按 FN+4</translation>
    </message>
    <message>
        <source>press and hold FN+R according to the model</source>
        <translation>依型號長按 FN+R</translation>
    </message>
    <message>
        <source>3 seconds to enter pairing</source>
        <translation>3 秒進入配對</translation>
    </message>
    <message>
        <source>Pairing..</source>
        <translation>配對中...</translation>
    </message>
    <message>
        <source>Pairing successful!</source>
        <translation>配對成功！</translation>
    </message>
    <message>
        <source>Pairing failed, please try again</source>
        <translation>配對失敗，請再試一次</translation>
    </message>
</context>
<context>
    <name>PairInfo_JX</name>
    <message>
        <source>Pairing successful!</source>
        <translation>配對成功！</translation>
    </message>
    <message>
        <source>Pairing failed, please try again</source>
        <translation>配對失敗，請再試一次</translation>
    </message>
</context>
<context>
    <name>PresetColumn</name>
    <message>
        <source>Customize</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>RT toggle key</source>
        <translation>RT切換鍵</translation>
    </message>
</context>
<context>
    <name>QrCodeWeixin</name>
    <message>
        <source>knew</source>
        <translation>知道了</translation>
    </message>
</context>
<context>
    <name>ReadDataHandler</name>
    <message>
        <source>Failed to read macros</source>
        <translation>讀取巨集失敗</translation>
    </message>
    <message>
        <source>Nothing to export from this device</source>
        <translation>此裝置沒有可匯出的內容</translation>
    </message>
</context>
<context>
    <name>ReceiverPairingPage</name>
    <message>
        <source>Please select the device paired with the receiver</source>
        <translation>請選擇要與接收器配對的裝置</translation>
    </message>
    <message>
        <source>1. Please connect the product to be paired with a wired connection; 2. After selecting the device that requires the receiver to be paired, click Continue</source>
        <translation>1. 請以有線方式連接要配對的產品；2. 選擇要與接收器配對的裝置後，點選「繼續」</translation>
    </message>
    <message>
        <source>Device not detected, please try again</source>
        <translation>未偵測到裝置，請再試一次</translation>
    </message>
    <message>
        <source>Continue (Enter key)</source>
        <translation>繼續（Enter 鍵）</translation>
    </message>
    <message>
        <source>Please follow the steps</source>
        <translation>請依照以下步驟操作</translation>
    </message>
    <message>
        <source>It is detected that there are currently multiple receivers, please keep only one.</source>
        <translation>偵測到目前連接了多個接收器，請只保留一個。</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>步驟 1</translation>
    </message>
    <message>
        <source>Plug the receiver into the computer</source>
        <translation>將接收器插入電腦</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>步驟 2</translation>
    </message>
    <message>
        <source>Disconnect the wired connection first, 
 turn on the mouse power switch and then turn it on again</source>
        <translation>請先拔除有線連接，
關閉滑鼠電源開關後再重新開啟</translation>
    </message>
    <message>
        <source>Disconnect the wired connection first, 
 and then switch the keyboard to 2.4G mode</source>
        <translation>請先拔除有線連接，
再將鍵盤切換至 2.4G 模式</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>藍牙</translation>
    </message>
    <message>
        <source>Connect the mouse in wired mode and plug the receiver into the computer</source>
        <translation>以有線模式連接滑鼠，並將接收器插入電腦</translation>
    </message>
    <message>
        <source>Please select the device ID</source>
        <translation>請選擇裝置 ID</translation>
    </message>
    <message>
        <source>Please select a device ID first</source>
        <translation>請先選擇裝置 ID</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>步驟 3</translation>
    </message>
    <message>
        <source>Disconnect the wired connection</source>
        <translation>拔除有線連接</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>步驟 4</translation>
    </message>
    <message>
        <source>Turn off the power, switch to 2.4G mode, then hold the Bluetooth button until the indicator flashes rapidly</source>
        <translation>關閉電源，切換至 2.4G 模式，然後長按藍牙鍵直到指示燈快速閃爍</translation>
    </message>
    <message>
        <source>Turn off the power switch and then switch it back to 2.4G while pressing the left, middle, and right buttons</source>
        <translation>關閉電源開關，然後在按住左鍵、中鍵、右鍵的同時切換回 2.4G 模式</translation>
    </message>
</context>
<context>
    <name>RemapGrid</name>
    <message>
        <source>Remap</source>
        <translation>按鍵對應</translation>
    </message>
</context>
<context>
    <name>RenamePopup</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>If the name is duplicated, the existing material will be overwritten.</source>
        <translation>若名稱重複，將覆寫現有素材。</translation>
    </message>
</context>
<context>
    <name>RestartInfo</name>
    <message>
        <source>Restart Required</source>
        <translation>需要重新啟動</translation>
    </message>
    <message>
        <source>To ensure the driver works properly, please restart your computer after installation to use all features. If the issue persists after restart, please contact customer support.</source>
        <translation>為確保驅動程式正常運作並使用全部功能，請在安裝完成後重新啟動電腦。若重新啟動後問題仍然存在，請聯絡客服。</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdatePopup</name>
    <message>
        <source>New version detected!</source>
        <translation>發現新版本！</translation>
    </message>
    <message>
        <source>Hi, would you like to update the Orvane driver software now? This update mainly includes the following features:</source>
        <translation>您好，是否要立即更新 Orvane 驅動軟體？本次更新主要包含以下內容：</translation>
    </message>
    <message>
        <source>Maybe later</source>
        <translation>稍後再說</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Latest version: </source>
        <translation>最新版本： </translation>
    </message>
</context>
<context>
    <name>StationOverviewManager</name>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>連線方式</translation>
    </message>
    <message>
        <source>Station firmware version</source>
        <translation>底座韌體版本</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>燈光</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Lighting effect</source>
        <translation>燈效</translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation>充電狀態</translation>
    </message>
    <message>
        <source>Charging light</source>
        <translation>充電燈</translation>
    </message>
    <message>
        <source>Atmosphere light</source>
        <translation>氛圍燈</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>螢幕亮度</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>圖片數量</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>有線</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>無線</translation>
    </message>
    <message>
        <source>ble</source>
        <translation>藍牙</translation>
    </message>
    <message>
        <source>Failed to obtain device information</source>
        <translation>無法取得裝置資訊</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <source>Factory Config</source>
        <translation>原廠設定檔</translation>
    </message>
    <message>
        <source>Switch configuration successful</source>
        <translation>設定檔切換成功</translation>
    </message>
    <message>
        <source>Custom Value</source>
        <translation>自訂值</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Switch RT successfully</source>
        <translation>RT 切換成功</translation>
    </message>
    <message>
        <source>Switch DPI successfully</source>
        <translation>DPI 切換成功</translation>
    </message>
    <message>
        <source>Switching return rate successfully</source>
        <translation>回報率切換成功</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Use system theme</source>
        <translation>跟隨系統主題</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>視窗大小</translation>
    </message>
    <message>
        <source>(Adjust window display size)</source>
        <translation>（調整視窗顯示大小）</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Homepage Advertisement Display</source>
        <translation>首頁廣告顯示</translation>
    </message>
</context>
<context>
    <name>TravelDistancePage</name>
    <message>
        <source>Key Level Indication</source>
        <translation>按鍵深度指示</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Illustration is not displayed correctly,is for reference only</source>
        <translation>圖示僅供參考，不代表實際顯示</translation>
    </message>
    <message>
        <source>Set trigger stroke</source>
        <translation>設定觸發鍵程</translation>
    </message>
    <message>
        <source>Initial trigger stroke</source>
        <translation>初始觸發鍵程</translation>
    </message>
    <message>
        <source>RT mode</source>
        <translation>RT模式</translation>
    </message>
    <message>
        <source>Dynamically adjust trigger and reset travel based on the intent of pressing or releasing the key</source>
        <translation>依按下或放開按鍵的意圖，動態調整觸發與重置鍵程</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>底部死區</translation>
    </message>
    <message>
        <source>Automatically limit the bottom lift reset stroke to enhance stability and prevent disconnection.</source>
        <translation>自動限制底部抬起重置鍵程，提升穩定性，防止斷觸。</translation>
    </message>
    <message>
        <source>RT trigger sensitivity</source>
        <translation>RT觸發靈敏度</translation>
    </message>
    <message>
        <source>Keys actuate at set sensitivity and can be re-actuated at reset points.</source>
        <translation>按鍵依設定靈敏度觸發，並可在重置點再次觸發。</translation>
    </message>
    <message>
        <source>RT reset sensitivity</source>
        <translation>RT重置靈敏度</translation>
    </message>
    <message>
        <source>Reset the key at the set sensitivity.</source>
        <translation>依設定靈敏度重置按鍵。</translation>
    </message>
    <message>
        <source>Allows RT sensitivity and trigger distance of less than 0.1mm</source>
        <translation>允許RT靈敏度與觸發距離小於0.1mm</translation>
    </message>
    <message>
        <source>When the initial trigger value is less than 0.15mm,false triggering and automatic triggering may occur.Please set it carefully; it is recommended to be greater than 0.15mm.</source>
        <translation>初始觸發值小於0.15mm時，可能出現誤觸發與自動觸發，請謹慎設定，建議大於0.15mm。</translation>
    </message>
    <message>
        <source>When the RT value is less than 0.1mm, your finger may vibrate slightly causing continuous failure to trigger. Please set it carefully; it is recommended to be greater than 0.1mm.</source>
        <translation>RT值小於0.1mm時，手指輕微抖動可能導致持續無法觸發，請謹慎設定，建議大於0.1mm。</translation>
    </message>
</context>
<context>
    <name>TrayIconMenu</name>
    <message>
        <source>Open Orvane</source>
        <translation>開啟 Orvane</translation>
    </message>
    <message>
        <source>Reset window size</source>
        <translation>重設視窗大小</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>UpdateLogPopup</name>
    <message>
        <source>Driver update log</source>
        <translation>驅動程式更新紀錄</translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation>最新版本</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
</context>
<context>
    <name>ViewHandler</name>
    <message>
        <source>Switch configuration successful</source>
        <translation>設定檔切換成功</translation>
    </message>
    <message>
        <source>Current configuration</source>
        <translation>目前設定檔</translation>
    </message>
    <message>
        <source>Switch RT successfully</source>
        <translation>RT 切換成功</translation>
    </message>
    <message>
        <source>RT trigger sensitivity</source>
        <translation>RT 觸發靈敏度</translation>
    </message>
    <message>
        <source>Custom Value</source>
        <translation>自訂值</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Switch DPI successfully</source>
        <translation>DPI 切換成功</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Switching return rate successfully</source>
        <translation>回報率切換成功</translation>
    </message>
    <message>
        <source>Rate of return</source>
        <translation>回報率</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Experience now</source>
        <translation>立即體驗</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>%1 版新功能</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Homepage</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>My profile: </source>
        <translation>我的設定檔： </translation>
    </message>
    <message>
        <source>My profile</source>
        <translation>我的設定檔</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>user</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Orvane is already running but did not answer; try again in a moment.</source>
        <translation>Orvane 已在執行但沒有回應，請稍後再試。</translation>
    </message>
</context>
</TS>
