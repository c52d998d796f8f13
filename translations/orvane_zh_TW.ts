<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AIControlsGridView</name>
    <message>
        <source>Not supported on this device</source>
        <translation>此裝置不支援</translation>
    </message>
    <message>
        <source>AI shortcuts</source>
        <translation>AI快捷鍵</translation>
    </message>
</context>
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
    <message>
        <source>WeChat</source>
        <translation>微信</translation>
    </message>
    <message>
        <source>Douyin</source>
        <translation>抖音</translation>
    </message>
    <message>
        <source>Bilibili</source>
        <translation>嗶哩嗶哩</translation>
    </message>
    <message>
        <source>Xiaohongshu</source>
        <translation>小紅書</translation>
    </message>
    <message>
        <source>Shows a desktop notification from the tray icon</source>
        <translation>透過系統匣圖示顯示桌面通知</translation>
    </message>
</context>
<context>
    <name>AccountField</name>
    <message>
        <source>Show password</source>
        <translation>顯示密碼</translation>
    </message>
</context>
<context>
    <name>AddConfigure</name>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Please enter configuration name</source>
        <translation>請輸入設定檔名稱</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>最⁠多4個中⁠文⁠字或12個英⁠文字⁠母/⁠數⁠字</translation>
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
    <name>AddReduceButton</name>
    <message>
        <source>Lines per scroll</source>
        <translation>每次捲動行數</translation>
    </message>
</context>
<context>
    <name>AiAssistantManager</name>
    <message>
        <source>Failed to open AI assistant</source>
        <translation>無法開啟AI助理</translation>
    </message>
</context>
<context>
    <name>AppBindingBar</name>
    <message>
        <source>Games and Apps</source>
        <translation>遊戲和應用程式</translation>
    </message>
    <message>
        <source>Switching by application is not available in this session</source>
        <translation>目前工作階段不支援依應用程式切換</translation>
    </message>
    <message>
        <source>add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>程式</translation>
    </message>
    <message>
        <source>Add program</source>
        <translation>新增程式</translation>
    </message>
    <message>
        <source>Bindings of %1</source>
        <translation>%1的綁定</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>刪除%1</translation>
    </message>
    <message>
        <source>Next program</source>
        <translation>下一個程式</translation>
    </message>
    <message>
        <source>No programs yet. Press “%1” to choose one, then drag a profile onto it.</source>
        <translation>尚無程式。點選「%1」選擇一個程式，然後將設定檔拖曳到它上面。</translation>
    </message>
</context>
<context>
    <name>AppDetailsPopup</name>
    <message>
        <source>App details</source>
        <translation>應用程式詳細資訊</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>The archive holds an entry that may not be unpacked: &quot;%1&quot;</source>
        <translation>壓縮檔中含有不允許解壓縮的項目：「%1」</translation>
    </message>
    <message>
        <source>The archive cannot be read: it is not a zip file, or it is damaged.</source>
        <translation>無法讀取壓縮檔：它不是 zip 檔案，或已損毀。</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>壓縮檔中的項目超過 %1 個。</translation>
    </message>
    <message>
        <source>The archive is damaged: &quot;%1&quot; does not match the size or checksum it records.</source>
        <translation>壓縮檔已損毀：「%1」與其記錄的大小或檢查碼不符。</translation>
    </message>
    <message>
        <source>The archive could not be unpacked to the disk: %1</source>
        <translation>無法將壓縮檔解壓縮到磁碟：%1</translation>
    </message>
    <message>
        <source>The archive unpacks to more than %1 MiB.</source>
        <translation>壓縮檔解壓縮後超過 %1 MiB。</translation>
    </message>
    <message>
        <source>The archive holds no file.</source>
        <translation>壓縮檔中沒有檔案。</translation>
    </message>
</context>
<context>
    <name>AudioEffectControlPanel</name>
    <message>
        <source>frequency band</source>
        <translation>頻段</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Low frequency band cut off to</source>
        <translation>低頻截止至</translation>
    </message>
    <message>
        <source>Speaker master volume</source>
        <translation>揚聲器主音量</translation>
    </message>
</context>
<context>
    <name>AudioSlider</name>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
</context>
<context>
    <name>BasicCharactersPanel</name>
    <message>
        <source>Basic</source>
        <translation>基礎</translation>
    </message>
</context>
<context>
    <name>BatteryLifeCalculatorControl</name>
    <message>
        <source>Battery life calculator</source>
        <translation>續航計算器</translation>
    </message>
    <message>
        <source>The battery life is a reference value for continuous use of this performance mode when fully charged,
 and may vary depending on individual usage environments and other factors!</source>
        <translation>續航時間為滿電狀態下以此效能模式連續使用的參考值，
 可能因個人使用環境等因素而有所不同！</translation>
    </message>
    <message>
        <source>Under the current configuration, the battery life can reach</source>
        <translation>目前設定下，續航可達</translation>
    </message>
</context>
<context>
    <name>BindOriginalAccount</name>
    <message>
        <source>Bind original account</source>
        <translation>綁定原帳號</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>BindWeixinImage</name>
    <message>
        <source>Bind WeChat account</source>
        <translation>綁定微信帳號</translation>
    </message>
    <message>
        <source>Scan to log in and bind</source>
        <translation>掃碼登入並綁定</translation>
    </message>
</context>
<context>
    <name>Budget</name>
    <message>
        <source>message from the other computer</source>
        <translation>另一台電腦傳來的訊息</translation>
    </message>
    <message>
        <source>firmware download</source>
        <translation>韌體下載</translation>
    </message>
    <message>
        <source>version file</source>
        <translation>版本檔案</translation>
    </message>
    <message>
        <source>downloaded profile</source>
        <translation>下載的設定檔</translation>
    </message>
    <message>
        <source>installer download</source>
        <translation>安裝程式下載</translation>
    </message>
    <message>
        <source>server answer</source>
        <translation>伺服器回應</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>macro file</source>
        <translation>巨集檔案</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>設定檔案</translation>
    </message>
    <message>
        <source>log file</source>
        <translation>記錄檔</translation>
    </message>
    <message>
        <source>received file set</source>
        <translation>收到的檔案組</translation>
    </message>
    <message>
        <source>stored profile</source>
        <translation>已儲存的設定檔</translation>
    </message>
    <message>
        <source>application bindings file</source>
        <translation>應用程式綁定檔案</translation>
    </message>
    <message>
        <source>custom effects file</source>
        <translation>自訂音效檔案</translation>
    </message>
    <message>
        <source>stored file</source>
        <translation>已儲存的檔案</translation>
    </message>
    <message>
        <source>The %1 is larger than its limit of %2.</source>
        <translation>%1超出了 %2 的大小上限。</translation>
    </message>
    <message>
        <source>The %1 holds more than %2 values.</source>
        <translation>%1包含的值超過 %2 個。</translation>
    </message>
    <message>
        <source>The %1 is nested deeper than %2 levels.</source>
        <translation>%1的巢狀層級超過 %2 層。</translation>
    </message>
    <message>
        <source>The %1 has more than %2 entries.</source>
        <translation>%1的項目超過 %2 個。</translation>
    </message>
    <message>
        <source>The %1 has more than %2 megapixels.</source>
        <translation>%1超過 %2 百萬像素。</translation>
    </message>
    <message>
        <source>pointer settings file</source>
        <translation>指標設定檔案</translation>
    </message>
    <message>
        <source>advertisement picture</source>
        <translation>廣告圖片</translation>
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
        <translation>減少%1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>增加%1</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1數值</translation>
    </message>
</context>
<context>
    <name>ButtonsDebounceDelayPanel</name>
    <message>
        <source>Button debounce delay(ms)</source>
        <translation>按鍵防抖延遲(ms)</translation>
    </message>
    <message>
        <source>Press debounce delay</source>
        <translation>按下防抖延遲</translation>
    </message>
    <message>
        <source>Lift debounce delay</source>
        <translation>抬起防抖延遲</translation>
    </message>
    <message>
        <source>Low anti-shake delay may bring the risk of automatic triggering</source>
        <translation>防抖延遲過低可能帶來自動觸發的風險</translation>
    </message>
</context>
<context>
    <name>ButtonsPanel</name>
    <message>
        <source>DPI Cycle+</source>
        <translation>DPI循環+</translation>
    </message>
    <message>
        <source>Disable key</source>
        <translation>停用按鍵</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>還原%1</translation>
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
        <translation>從各⁠個方⁠向按⁠壓按⁠鍵⁠，校⁠準更精⁠準⁠。</translation>
    </message>
    <message>
        <source>Switch Calibration</source>
        <translation>軸體校準</translation>
    </message>
    <message>
        <source> first click the [Start Calibration] button</source>
        <translation> 請⁠先點⁠擊⁠【開⁠始校⁠準⁠】按⁠鈕</translation>
    </message>
    <message>
        <source> and fully press the keys that need calibration.</source>
        <translation> ，然⁠後將需⁠要校⁠準的按⁠鍵完⁠全按⁠下⁠。</translation>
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
        <translation>校⁠準完⁠成後⁠，請點⁠擊⁠【儲⁠存校⁠準⁠】按⁠鈕</translation>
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
        <translation>依使⁠用環⁠境與習⁠慣自⁠適⁠應修⁠正誤⁠差⁠，確⁠保穩⁠定</translation>
    </message>
    <message>
        <source>Turning it off may increase the risk of key chattering and accidental activation.</source>
        <translation>關⁠閉⁠後可⁠能增⁠加按⁠鍵連⁠擊與誤⁠觸⁠發的風⁠險⁠。</translation>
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
        <translation>聲道平衡</translation>
    </message>
</context>
<context>
    <name>ChannelBalanceZw5</name>
    <message>
        <source>Bass Enhancement</source>
        <translation>低音增強</translation>
    </message>
    <message>
        <source>Treble Enhancement</source>
        <translation>高音增強</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 開/關</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 等級</translation>
    </message>
</context>
<context>
    <name>CharactersPanel</name>
    <message>
        <source>Basic</source>
        <translation>基礎</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>擴充</translation>
    </message>
    <message>
        <source>You can drag key characters from the character arrangement panel and add them to the function panel on the left</source>
        <translation>可從字⁠元排⁠列⁠面⁠板⁠拖⁠曳按⁠鍵字⁠元⁠，加⁠入左⁠側⁠功⁠能面⁠板</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>字元</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <source>Colour square</source>
        <translation>顏色方塊</translation>
    </message>
    <message>
        <source>%1, saturation %2%. Up and Down change the brightness, Left and Right the saturation</source>
        <translation>%1，飽和度 %2%。上下鍵調整亮度，左右鍵調整飽和度</translation>
    </message>
</context>
<context>
    <name>ColorText</name>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>天藍色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>紫色</translation>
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
    <name>CommonSettingPanel</name>
    <message>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a character from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>點⁠擊上⁠方虛⁠擬按⁠鍵⁠後在右⁠側選⁠擇字⁠元⁠，或將右⁠側⁠字⁠元拖⁠曳⁠到上⁠方虛⁠擬按⁠鍵⁠，即⁠可完⁠成標⁠準按⁠鍵對⁠應</translation>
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
    <message>
        <source>It was kept as %1 and the default settings are used.</source>
        <translation>原檔案已保留為 %1，現使用預設設定。</translation>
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
    <message>
        <source>Start automatically at boot could not be switched on: the autostart entry cannot be written.</source>
        <translation>無法開啟開機時自動啟動：無法寫入自動啟動項目。</translation>
    </message>
    <message>
        <source>Start automatically at boot could not be switched off: the autostart entry cannot be removed.</source>
        <translation>無法關閉開機時自動啟動：無法刪除自動啟動項目。</translation>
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
    <name>ConfigureManager</name>
    <message>
        <source>Failed to get the current configuration</source>
        <translation>取得目前設定檔失敗</translation>
    </message>
    <message>
        <source>Failed to set the default configuration</source>
        <translation>設定預設設定檔失敗</translation>
    </message>
    <message>
        <source>Failed to set the current configuration</source>
        <translation>設定目前設定檔失敗</translation>
    </message>
    <message>
        <source>Failed to add configuration</source>
        <translation>新增設定檔失敗</translation>
    </message>
    <message>
        <source>Number of custom configurations reached the limit</source>
        <translation>自訂設定檔數量已達上限</translation>
    </message>
    <message>
        <source>选择应用程序</source>
        <translation>選擇應用程式</translation>
    </message>
    <message>
        <source>可执行文件</source>
        <translation>可執行檔</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>无法获取应用程序图标</source>
        <translation>無法取得應用程式圖示</translation>
    </message>
    <message>
        <source>Failed to upload the profile</source>
        <translation>設定檔上傳失敗</translation>
    </message>
    <message>
        <source>Succeed to upload the cloud profile path</source>
        <translation>設定檔已上傳至雲端</translation>
    </message>
    <message>
        <source>Failed to upload the cloud profile path</source>
        <translation>設定檔儲存至雲端失敗</translation>
    </message>
    <message>
        <source>Failed to download the profile</source>
        <translation>設定檔下載失敗</translation>
    </message>
    <message>
        <source>Succeed to write the profile of device</source>
        <translation>設定檔已寫入裝置</translation>
    </message>
    <message>
        <source>Failed to rename the profile</source>
        <translation>設定檔重新命名失敗</translation>
    </message>
    <message>
        <source>Succeed to rename the profile</source>
        <translation>設定檔已重新命名</translation>
    </message>
    <message>
        <source>Failed to delete the profile</source>
        <translation>設定檔刪除失敗</translation>
    </message>
    <message>
        <source>Succeed to delete the profile</source>
        <translation>設定檔已刪除</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
</context>
<context>
    <name>CustomButtonGroup</name>
    <message>
        <source>Frequency band</source>
        <translation>頻段</translation>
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
        <translation>確定要刪除此燈效嗎？刪除後無法復原，需要重新新⁠增。</translation>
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
    <name>CustomProgressBarPopup</name>
    <message>
        <source>Uploading the current configuration file of the current product</source>
        <translation>正在上傳目前產品的目前設定檔</translation>
    </message>
    <message>
        <source>Downloading the current configuration file of the current product</source>
        <translation>正在下載目前產品的目前設定檔</translation>
    </message>
</context>
<context>
    <name>CustomRGBPanel</name>
    <message>
        <source>End color</source>
        <translation>結束顏色</translation>
    </message>
    <message>
        <source>Start color</source>
        <translation>起始顏色</translation>
    </message>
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
    <message>
        <source>Red channel</source>
        <translation>紅色通道</translation>
    </message>
    <message>
        <source>Green channel</source>
        <translation>綠色通道</translation>
    </message>
    <message>
        <source>Blue channel</source>
        <translation>藍色通道</translation>
    </message>
</context>
<context>
    <name>CustomRSSlider</name>
    <message>
        <source>Actuation point</source>
        <translation>觸發點</translation>
    </message>
</context>
<context>
    <name>CustomRadioButton2</name>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
</context>
<context>
    <name>CustomSpinBox</name>
    <message>
        <source>Number</source>
        <translation>數值</translation>
    </message>
</context>
<context>
    <name>CustomTGLSlider</name>
    <message>
        <source>Long-press time</source>
        <translation>長按時間</translation>
    </message>
</context>
<context>
    <name>CustomToggleButton</name>
    <message>
        <source>On/Off</source>
        <translation>開/關</translation>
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
    <message>
        <source>No entries</source>
        <translation>暫無記錄</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>更新日誌</translation>
    </message>
</context>
<context>
    <name>CycleCountBox</name>
    <message>
        <source>Number of repeats</source>
        <translation>重複次數</translation>
    </message>
</context>
<context>
    <name>DKSSettingPanel</name>
    <message>
        <source>A key can achieve up to 4 functions based on press and release levels</source>
        <translation>一⁠個按⁠鍵可依按⁠下與放⁠開的行⁠程實⁠現最⁠多 4 種功⁠能</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Point 1, 0.2mm going down</source>
        <translation>觸發點 1，按下 0.2mm</translation>
    </message>
    <message>
        <source>Point 2, 3.3mm going down</source>
        <translation>觸發點 2，按下 3.3mm</translation>
    </message>
    <message>
        <source>Point 3, 3.3mm coming up</source>
        <translation>觸發點 3，抬起 3.3mm</translation>
    </message>
    <message>
        <source>Point 4, 0.2mm coming up</source>
        <translation>觸發點 4，抬起 0.2mm</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>無按鍵</translation>
    </message>
    <message>
        <source>released at point %1</source>
        <translation>在觸發點 %1 釋放</translation>
    </message>
    <message>
        <source>Left and Right choose a point, Space drops the held key on it, Up and Down move where its keys are released, Delete removes its last key</source>
        <translation>左右方向鍵選擇觸發點，空白鍵將手中的按鍵放到該點，上下方向鍵移動其按鍵的釋放位置，Delete 鍵刪除其最後一個按鍵</translation>
    </message>
</context>
<context>
    <name>DPILevelsPanel</name>
    <message>
        <source>DPI Levels</source>
        <translation>DPI檔位</translation>
    </message>
    <message>
        <source>Delete DPI levels</source>
        <translation>刪除DPI檔位</translation>
    </message>
    <message>
        <source>X %1, Y %2</source>
        <translation>X %1，Y %2</translation>
    </message>
    <message>
        <source>Add DPI level</source>
        <translation>新增DPI檔位</translation>
    </message>
    <message>
        <source>Delete DPI level %1</source>
        <translation>刪除DPI檔位 %1</translation>
    </message>
    <message>
        <source>DPI level %1, selected</source>
        <translation>DPI檔位 %1，已選取</translation>
    </message>
    <message>
        <source>DPI level %1</source>
        <translation>DPI檔位 %1</translation>
    </message>
</context>
<context>
    <name>DPISettingsPanel</name>
    <message>
        <source>DPI Settings</source>
        <translation>DPI設定</translation>
    </message>
    <message>
        <source>Independent X and Y settings</source>
        <translation>X/Y軸獨立設定</translation>
    </message>
    <message>
        <source>X DPI</source>
        <translation>X軸DPI</translation>
    </message>
    <message>
        <source>Y DPI</source>
        <translation>Y軸DPI</translation>
    </message>
</context>
<context>
    <name>DPISlider</name>
    <message>
        <source>DPI slider</source>
        <translation>DPI滑桿</translation>
    </message>
</context>
<context>
    <name>DPIXYSlider</name>
    <message>
        <source>X DPI</source>
        <translation>X軸DPI</translation>
    </message>
    <message>
        <source>Y DPI</source>
        <translation>Y軸DPI</translation>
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
    <name>DeprecatedZizivivaz54PerformancePage</name>
    <message>
        <source>Fury gaming</source>
        <translation>狂暴電競</translation>
    </message>
    <message>
        <source>≥20K engine rate
Blazing-fast scanning, extreme performance</source>
        <translation>≥20K引擎幀率
極速掃描，極致性能</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>電競超核</translation>
    </message>
    <message>
        <source>Full-speed competition,
performance unleashed</source>
        <translation>全速競技，
性能釋放</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>超核</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>超核遊戲，
精準回應</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火力</translation>
    </message>
    <message>
        <source>Master esports with ease</source>
        <translation>輕鬆掌控電競</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>辦公</translation>
    </message>
    <message>
        <source>Gaming &amp; work,
perfect balance</source>
        <translation>遊戲辦公，
完美平衡</translation>
    </message>
</context>
<context>
    <name>DeviceConfigEngine</name>
    <message>
        <source>It was kept as %1; the profile starts again from the device&apos;s settings.</source>
        <translation>原檔案已保留為 %1，設定檔將依裝置目前的設定重新開始。</translation>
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
    <message>
        <source>Previous: %1</source>
        <translation>上一個：%1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>下一個：%1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>開啟 %1</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>新</translation>
    </message>
    <message>
        <source>%1, battery %2</source>
        <translation>%1，電量 %2</translation>
    </message>
    <message>
        <source>%1, charging</source>
        <translation>%1，充電中</translation>
    </message>
    <message>
        <source>%1, wired</source>
        <translation>%1，有線連接</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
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
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>DongleHsUpGrade</name>
    <message>
        <source>Dongle update</source>
        <translation>接收器更新</translation>
    </message>
    <message>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>更新過程中請勿拔除接收器或關閉軟體。</translation>
    </message>
    <message>
        <source>Last Version: </source>
        <translation>最新版本： </translation>
    </message>
</context>
<context>
    <name>DongleMsUpGrade</name>
    <message>
        <source>Dongle update</source>
        <translation>接收器更新</translation>
    </message>
    <message>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>更新過程中請勿拔除接收器或關閉軟體。</translation>
    </message>
    <message>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.</source>
        <translation>偵測到新韌體，升級後可啟用新的驅動程式與更多功能。詳情請查看滑鼠設定中的更新日誌。</translation>
    </message>
    <message>
        <source>Last Version: </source>
        <translation>最新版本： </translation>
    </message>
</context>
<context>
    <name>DongleStUpGrade</name>
    <message>
        <source>Dongle update</source>
        <translation>接收器更新</translation>
    </message>
    <message>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>更新過程中請勿拔除接收器或關閉軟體。</translation>
    </message>
    <message>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.</source>
        <translation>偵測到新韌體。更新後可使用新版驅動程式及更多功能，詳情請參閱滑鼠設定中的更新紀錄。</translation>
    </message>
    <message>
        <source>Last Version: </source>
        <translation>最新版本： </translation>
    </message>
</context>
<context>
    <name>DongleUpGrade</name>
    <message>
        <source>Dongle update</source>
        <translation>接收器更新</translation>
    </message>
    <message>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>更⁠新過⁠程中⁠請⁠勿⁠拔⁠除接⁠收⁠器或關⁠閉軟⁠體⁠。</translation>
    </message>
    <message>
        <source>Last Version: </source>
        <translation>最新版本： </translation>
    </message>
</context>
<context>
    <name>DownloadConfigPopup</name>
    <message>
        <source>Download selected profile</source>
        <translation>下載所選設定檔</translation>
    </message>
    <message>
        <source>No cloud profiles yet</source>
        <translation>尚無雲端設定檔</translation>
    </message>
    <message>
        <source>Confirm download</source>
        <translation>確認下載</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cloud profiles</source>
        <translation>雲端設定檔</translation>
    </message>
</context>
<context>
    <name>EQSliderDelegate</name>
    <message>
        <source>Equaliser band %1</source>
        <translation>等化器頻段 %1</translation>
    </message>
</context>
<context>
    <name>EditorDropButton</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>無按鍵</translation>
    </message>
    <message>
        <source>Space drops the held key here</source>
        <translation>空白鍵將手中的按鍵放到這裡</translation>
    </message>
</context>
<context>
    <name>EqPresetSelector</name>
    <message>
        <source>Esports</source>
        <translation>電競</translation>
    </message>
    <message>
        <source>Music effects</source>
        <translation>音樂音效</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Equaliser presets</source>
        <translation>等化器預設</translation>
    </message>
</context>
<context>
    <name>FirmwareOffer</name>
    <message>
        <source>prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Y45 and Y32 firmware updates are currently not supported on MAC</source>
        <translation>Y45 和 Y32 目前不支援在 Mac 上更新韌體</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
</context>
<context>
    <name>FirmwareVersionPanel</name>
    <message>
        <source>Current Version: </source>
        <translation>目前版本： </translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>更新日誌</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>ForgetPassword</name>
    <message>
        <source>forget password</source>
        <translation>忘記密碼</translation>
    </message>
    <message>
        <source>Please enter your email address</source>
        <translation>請輸入電子郵件地址</translation>
    </message>
    <message>
        <source>Please enter the verification code</source>
        <translation>請輸入驗證碼</translation>
    </message>
    <message>
        <source>Resend(</source>
        <translation>重新傳送(</translation>
    </message>
    <message>
        <source>Send Code</source>
        <translation>傳送驗證碼</translation>
    </message>
    <message>
        <source>Please enter the new password</source>
        <translation>請輸入新密碼</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>確認</translation>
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
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Upgrade failed. %1</source>
        <translation>更新失敗。%1</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>韌體更新</translation>
    </message>
</context>
<context>
    <name>FwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Do not disconnect the keyboard or close the software during the upgrade. Once the update is complete, please reconnect the keyboard.</source>
        <translation>升⁠級過⁠程中⁠請⁠勿中⁠斷鍵⁠盤連⁠線或關⁠閉軟⁠體⁠。更⁠新完⁠成後⁠，請重⁠新連⁠接鍵⁠盤⁠。</translation>
    </message>
    <message>
        <source>Last version: </source>
        <translation>最新版本： </translation>
    </message>
</context>
<context>
    <name>GamePerformancePage</name>
    <message>
        <source>Fury gaming</source>
        <translation>狂暴電競</translation>
    </message>
    <message>
        <source>≥20K engine rate
Blazing-fast scanning, extreme performance</source>
        <translation>≥20K引擎幀率
極速掃描，極致性能</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>電競超核</translation>
    </message>
    <message>
        <source>≥13K engine rate
Full-throttle esports, power unlocked</source>
        <translation>≥13K引擎幀率
全力電競，性能解鎖</translation>
    </message>
    <message>
        <source>≥10K engine rate
Full-throttle esports, power unlocked</source>
        <translation>≥10K引擎幀率
全力電競，性能解鎖</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>超核</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>超核遊戲，
精準回應</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火力</translation>
    </message>
    <message>
        <source>Master esports with ease</source>
        <translation>輕鬆掌控電競</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Gaming &amp; entertainment,
joy without worries</source>
        <translation>遊戲娛樂，
暢玩無憂</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>辦公</translation>
    </message>
    <message>
        <source>Easy work, long-lasting battery</source>
        <translation>輕鬆辦公，持久續航</translation>
    </message>
</context>
<context>
    <name>GeneralProtocalSettings</name>
    <message>
        <source>Communication protocol</source>
        <translation>通訊協定</translation>
    </message>
    <message>
        <source>Efficient protocol turbo</source>
        <translation>高效協定加速</translation>
    </message>
    <message>
        <source>Initial protocol</source>
        <translation>初始協定</translation>
    </message>
</context>
<context>
    <name>GlassTrackingTechnologyPanel</name>
    <message>
        <source>Glass tracking technology</source>
        <translation>玻璃追蹤技術</translation>
    </message>
    <message>
        <source>Enhance stability of mouse with PAW3955 sensor on glass surface
It is recommended to disable it on non-glass surface</source>
        <translation>增強PAW3955感測器滑鼠在玻璃表面上的穩定性
建議在非玻璃表面上關閉</translation>
    </message>
    <message>
        <source>Enhance stability of mouse with PAW3950 sensor on glass surface
It is recommended to disable it on non-glass surface</source>
        <translation>增強PAW3950感測器滑鼠在玻璃表面上的穩定性
建議在非玻璃表面上關閉</translation>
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
    <name>GuideFirstPop</name>
    <message>
        <source>LAN mode</source>
        <translation>區域網路模式</translation>
    </message>
    <message>
        <source>The following conditions must be met to use it in LAN mode</source>
        <translation>在區域網路模式下使用需滿足以下條件</translation>
    </message>
    <message>
        <source>Each computer has the driver installed and is in LAN mode.</source>
        <translation>每台電腦均已安裝驅動程式並處於區⁠域⁠網⁠路模式。</translation>
    </message>
    <message>
        <source>Simultaneously connected to the same local area network.</source>
        <translation>同時連線至同一區域網路。</translation>
    </message>
    <message>
        <source>Insert multiple receivers into different computers.</source>
        <translation>將多個接收器分別插入不同的電腦。</translation>
    </message>
    <message>
        <source>Help for use in LAN mode</source>
        <translation>區域網路模式使用說明</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一頁</translation>
    </message>
</context>
<context>
    <name>GuidePop</name>
    <message>
        <source>Operating Instructions</source>
        <translation>操作指引</translation>
    </message>
    <message>
        <source>Click </source>
        <translation>點擊 </translation>
    </message>
    <message>
        <source> Adjust the order of icons on each computer</source>
        <translation> 調整各電腦圖示的順序</translation>
    </message>
    <message>
        <source>Cross-screen operation: Move the mouse to the edge of the screen, then move it to another paired computer to perform cross-screen operation.</source>
        <translation>跨螢幕操作：將滑鼠移到螢幕邊緣，繼續向外移動即可切換到另一台已配對的電⁠腦。</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Click the swap button to adjust the order of icons on each computer</source>
        <translation>點擊交換按鈕，調整各電腦圖示的順序</translation>
    </message>
</context>
<context>
    <name>GuideSecondPop</name>
    <message>
        <source>Offline mode</source>
        <translation>離線模式</translation>
    </message>
    <message>
        <source>The following conditions must be met to use it in offline mode</source>
        <translation>在離線模式下使用需滿足以下條件</translation>
    </message>
    <message>
        <source>Insert multiple receivers into different computers</source>
        <translation>將多個接收器分別插入不同的電腦</translation>
    </message>
    <message>
        <source>Each computer needs to complete the process with</source>
        <translation>每台電腦都需要完成與</translation>
    </message>
    <message>
        <source> corresponding</source>
        <translation> 對應</translation>
    </message>
    <message>
        <source> receiver</source>
        <translation> 接收器</translation>
    </message>
    <message>
        <source>&apos;s</source>
        <translation>的</translation>
    </message>
    <message>
        <source> pairing process</source>
        <translation> 配對流程</translation>
    </message>
    <message>
        <source>Help for Offline Mode Usage</source>
        <translation>離線模式使用說明</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一頁</translation>
    </message>
</context>
<context>
    <name>HpAudioManager</name>
    <message>
        <source>Rock sound</source>
        <translation>搖滾</translation>
    </message>
    <message>
        <source>Big Screen</source>
        <translation>大片</translation>
    </message>
    <message>
        <source>Immersive Game</source>
        <translation>沉浸遊戲</translation>
    </message>
    <message>
        <source>Vinyl</source>
        <translation>黑膠</translation>
    </message>
    <message>
        <source>Vocal Close</source>
        <translation>人聲近場</translation>
    </message>
    <message>
        <source>Failed to get preset sound effects</source>
        <translation>取得預設音效失敗</translation>
    </message>
    <message>
        <source>Initialization failed. Please try again later</source>
        <translation>初始化失敗，請稍後再試</translation>
    </message>
    <message>
        <source>Failed to restore preset sound effects</source>
        <translation>還原預設音效失敗</translation>
    </message>
    <message>
        <source>Failed to save custom sound effects</source>
        <translation>儲存自訂音效失敗</translation>
    </message>
    <message>
        <source>success to save custom sound effects</source>
        <translation>自訂音效儲存成功</translation>
    </message>
    <message>
        <source>success to delete custom sound effects</source>
        <translation>自訂音效刪除成功</translation>
    </message>
</context>
<context>
    <name>HpAudioPage</name>
    <message>
        <source>EQ adjustment</source>
        <translation>EQ調節</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Voice Display</source>
        <translation>音效命名</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Custom Sound Effect</source>
        <translation>自訂音效</translation>
    </message>
</context>
<context>
    <name>HpMicSlider</name>
    <message>
        <source>Decrease %1</source>
        <translation>減少%1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>增加%1</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 等級</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 開/關</translation>
    </message>
</context>
<context>
    <name>HpMicrophonePage</name>
    <message>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <source>Microphone on</source>
        <translation>開啟麥克風</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>降噪</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>強</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 開/關</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 等級</translation>
    </message>
</context>
<context>
    <name>HpSettingsPage</name>
    <message>
        <source>Firmware Update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Dongle Firmware Update</source>
        <translation>接收器韌體更新</translation>
    </message>
    <message>
        <source>Firmware update log</source>
        <translation>韌體更新紀錄</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>接收器更新紀錄</translation>
    </message>
</context>
<context>
    <name>HsFwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Do not disconnect the headset or close the software during the upgrade. Once the update is complete, please reconnect the headset.</source>
        <translation>更新過程中請勿中斷耳機連線或關閉軟體。更新完成後，請重新連接耳機。</translation>
    </message>
    <message>
        <source>Last version: </source>
        <translation>最新版本： </translation>
    </message>
</context>
<context>
    <name>HttpDownload</name>
    <message>
        <source>The download could not be saved: %1</source>
        <translation>無法儲存下載內容：%1</translation>
    </message>
</context>
<context>
    <name>HttpServerHandler</name>
    <message>
        <source>The download could not be saved: %1</source>
        <translation>無法儲存下載內容：%1</translation>
    </message>
</context>
<context>
    <name>HueSlider</name>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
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
        <translation>自⁠訂⁠燈⁠效⁠數⁠量已⁠達上⁠限</translation>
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
        <translation>設⁠定所⁠選按⁠鍵燈⁠光失⁠敗</translation>
    </message>
    <message>
        <source>Failed to get dynamic sidelighting effects</source>
        <translation>取⁠得⁠側⁠燈⁠動⁠態⁠燈⁠效失⁠敗</translation>
    </message>
    <message>
        <source>Failed to get current Sidelighting effect</source>
        <translation>取⁠得目⁠前側⁠燈燈⁠效失⁠敗</translation>
    </message>
    <message>
        <source>Failed to get SidelightSwitch state</source>
        <translation>取⁠得側⁠燈開⁠關狀⁠態失⁠敗</translation>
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
    <name>KBPerformanceManager</name>
    <message>
        <source>Failed to get performance mode</source>
        <translation>取得效能模式失敗</translation>
    </message>
    <message>
        <source>Failed to set wired automatic entry into super core mode</source>
        <translation>設⁠定有⁠線自⁠動進⁠入超⁠核模⁠式失⁠敗</translation>
    </message>
    <message>
        <source>Failed to set &apos;Auto-on for wired or charging&apos;</source>
        <translation>設⁠定「⁠有⁠線或充⁠電⁠時自⁠動開⁠啟⁠」失⁠敗</translation>
    </message>
    <message>
        <source>Failed to set &apos;Connect the power cable to turn on&apos;</source>
        <translation>設⁠定「⁠接⁠上電⁠源⁠線時開⁠啟⁠」失⁠敗</translation>
    </message>
</context>
<context>
    <name>KBRemapManager</name>
    <message>
        <source>Common</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>設定檔</translation>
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
        <translation>巨集</translation>
    </message>
    <message>
        <source>The Fn key cannot be modified</source>
        <translation>Fn 鍵無法修改</translation>
    </message>
    <message>
        <source>The function keys in the factory configuration cannot be modified</source>
        <translation>出⁠廠設⁠定中⁠的功⁠能⁠鍵無⁠法修⁠改</translation>
    </message>
    <message>
        <source>Please disable the RS function for the </source>
        <translation>重⁠新對⁠應⁠前⁠，請⁠先關⁠閉 </translation>
    </message>
    <message>
        <source> key before remapping it.(RS)</source>
        <translation> 鍵的RS功能。(RS)</translation>
    </message>
    <message>
        <source>Please disable the SOCD function for the </source>
        <translation>重⁠新對⁠應⁠前⁠，請⁠先關⁠閉 </translation>
    </message>
    <message>
        <source> key before remapping it.(SOCD)</source>
        <translation> 鍵的SOCD功能。(SOCD)</translation>
    </message>
    <message>
        <source>Please select any key on the keyboard, then choose the macro function you want to map</source>
        <translation>請⁠先在鍵⁠盤上選⁠擇一⁠個按⁠鍵⁠，再選⁠擇⁠要對⁠應的巨⁠集⁠功⁠能</translation>
    </message>
    <message>
        <source>Failed to set key</source>
        <translation>按鍵設定失敗</translation>
    </message>
    <message>
        <source>Failed to get key information</source>
        <translation>取得按鍵資訊失敗</translation>
    </message>
    <message>
        <source>No more than 4 keys can be set as Fn keys.</source>
        <translation>最⁠多只⁠能將 4 個按⁠鍵設⁠為 Fn 鍵⁠。</translation>
    </message>
    <message>
        <source>Right-click to deselect</source>
        <translation>按右鍵取消選取</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>向上滾動</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>向下滾動</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>向左滾動</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>向右滾動</translation>
    </message>
    <message>
        <source>Bright +</source>
        <translation>螢幕亮度 +</translation>
    </message>
    <message>
        <source>Bright -</source>
        <translation>螢幕亮度 -</translation>
    </message>
    <message>
        <source>LED+</source>
        <translation>燈光亮度 +</translation>
    </message>
    <message>
        <source>LED-</source>
        <translation>燈光亮度 -</translation>
    </message>
    <message>
        <source>Volume+</source>
        <translation>音量 +</translation>
    </message>
    <message>
        <source>Volume-</source>
        <translation>音量 -</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左鍵單擊</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右鍵單擊</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>中鍵單擊</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <translation>前進鍵</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>後退鍵</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>雙擊</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>Media player</source>
        <translation>媒體播放器</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>郵件</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>我的最愛</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>睡眠</translation>
    </message>
    <message>
        <source>Failed to set Roller key</source>
        <translation>旋鈕按鍵設定失敗</translation>
    </message>
    <message>
        <source>Failed to get Rollerkey information</source>
        <translation>取⁠得旋⁠鈕按⁠鍵資⁠訊失⁠敗</translation>
    </message>
    <message>
        <source>Failed to get device parameters</source>
        <translation>取得裝置參數失敗</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
</context>
<context>
    <name>KBRemapPage</name>
    <message>
        <source>Win Default</source>
        <translation>Win 預設</translation>
    </message>
    <message>
        <source>Win Fn</source>
        <translation>Win Fn</translation>
    </message>
    <message>
        <source>Mac Default</source>
        <translation>Mac 預設</translation>
    </message>
    <message>
        <source>Mac Fn</source>
        <translation>Mac Fn</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>巨集</translation>
    </message>
    <message>
        <source>Delete macro file</source>
        <translation>刪除巨集檔案</translation>
    </message>
    <message>
        <source>Confirm deletion of this macro file. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>確⁠認刪⁠除此巨⁠集⁠檔⁠案⁠？刪⁠除後無⁠法復⁠原⁠，需⁠要重⁠新新⁠增⁠。</translation>
    </message>
    <message>
        <source>Rotate Left/</source>
        <translation>左旋/</translation>
    </message>
    <message>
        <source>Rotate Right/</source>
        <translation>右旋/</translation>
    </message>
    <message>
        <source>Click/</source>
        <translation>按下/</translation>
    </message>
    <message>
        <source>Scroll Forward/</source>
        <translation>向前滾動/</translation>
    </message>
    <message>
        <source>Scroll Backward/</source>
        <translation>向後滾動/</translation>
    </message>
    <message>
        <source>Keys that play this macro go back to their default functions first: %1</source>
        <translation>播⁠放此巨⁠集的按⁠鍵將先⁠恢⁠復⁠為預⁠設功⁠能⁠：%1</translation>
    </message>
</context>
<context>
    <name>KBScreenPage</name>
    <message>
        <source>ScreenSettings</source>
        <translation>螢幕設定</translation>
    </message>
</context>
<context>
    <name>KBServiceManager</name>
    <message>
        <source>Right-click to deselect</source>
        <translation>按右鍵取消選取</translation>
    </message>
    <message>
        <source>Key %1, assigned %2, selected</source>
        <translation>按⁠鍵 %1⁠，已分⁠配 %2⁠，已選⁠取</translation>
    </message>
    <message>
        <source>Key %1, assigned %2</source>
        <translation>按鍵 %1，已分配 %2</translation>
    </message>
    <message>
        <source>Key %1, selected</source>
        <translation>按鍵 %1，已選取</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>按鍵 %1</translation>
    </message>
</context>
<context>
    <name>KBSetManager</name>
    <message>
        <source>Fail to set wireless sleep time</source>
        <translation>設⁠定無⁠線休⁠眠時⁠間失⁠敗</translation>
    </message>
    <message>
        <source>Factory reset failed</source>
        <translation>恢復原廠設定失敗</translation>
    </message>
    <message>
        <source>Factory reset successful</source>
        <translation>恢復原廠設定成功</translation>
    </message>
</context>
<context>
    <name>KBSettingPage</name>
    <message>
        <source>Firmware Update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Dongle Firmware Update</source>
        <translation>接收器韌體更新</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>恢復原廠設定</translation>
    </message>
    <message>
        <source>Swap WASD</source>
        <translation>WASD 互換</translation>
    </message>
    <message>
        <source>When Swap WASD is enabled, the WASD keys and arrow keys will be switched</source>
        <translation>開⁠啟後⁠，WASD 鍵與方⁠向⁠鍵互⁠換</translation>
    </message>
    <message>
        <source>Win Key Lock</source>
        <translation>鎖定 Win 鍵</translation>
    </message>
    <message>
        <source>When enabled, the Win key will be locked and disabled to prevent accidental presses during gameplay</source>
        <translation>開⁠啟後⁠，Win 鍵將被鎖⁠定停⁠用⁠，防⁠止遊⁠戲中⁠誤⁠觸</translation>
    </message>
    <message>
        <source>Switch to 6-Key Rollover</source>
        <translation>切換為 6 鍵無衝突</translation>
    </message>
    <message>
        <source>When enabled, it will switch from N-Key Rollover to 6-Key Rollover to accommodate specific scenarios</source>
        <translation>開⁠啟後⁠，將⁠從全⁠鍵無⁠衝⁠突⁠切⁠換為 6 鍵無⁠衝⁠突⁠，以適⁠應特⁠定情⁠境</translation>
    </message>
    <message>
        <source>Travel measurement mode</source>
        <translation>行程測試模式</translation>
    </message>
    <message>
        <source>Some test methods have slow steps and are easily corrected by the algorithm, resulting in inaccurate test results. This mode can solve such problems and is only recommended to be turned on during testing.</source>
        <translation>部⁠分測⁠試⁠方⁠法⁠步⁠進⁠較慢⁠，容⁠易被演⁠算⁠法修⁠正⁠，導⁠致測⁠試結⁠果不準⁠確⁠。此模⁠式可解⁠決此⁠類問⁠題⁠，僅建⁠議⁠於測⁠試時開⁠啟⁠。</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>濾波</translation>
    </message>
    <message>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>所⁠有個⁠人⁠化設⁠定將被清⁠除⁠，確⁠定要恢⁠復原⁠廠設⁠定嗎⁠？</translation>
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
        <source>Firmware update log</source>
        <translation>韌體更新日誌</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>接收器更新日誌</translation>
    </message>
</context>
<context>
    <name>KBTopPane</name>
    <message>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>%1, travel %2 mm</source>
        <translation>%1，鍵程 %2 mm</translation>
    </message>
    <message>
        <source>%1, rapid trigger %2 mm, reset %3 mm</source>
        <translation>%1，快速觸發 %2 mm，重置 %3 mm</translation>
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
        <translation>設⁠定觸⁠發⁠靈⁠敏⁠度與重⁠置靈⁠敏⁠度失⁠敗</translation>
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
        <translation>寫⁠入全⁠域RT設⁠定資⁠訊失⁠敗⁠。</translation>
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
    <name>KeyCombinationPanel</name>
    <message>
        <source>function key</source>
        <translation>功能鍵</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>組合按鍵</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 2 keys</source>
        <translation>可組合右側鍵盤中的任意字元，最多2個按鍵</translation>
    </message>
    <message>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 3 keys</source>
        <translation>可組合右側鍵盤中的任意字元，最多3個按鍵</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Space chooses the slot the keyboard fills, Delete empties it</source>
        <translation>空白鍵選擇鍵盤填入的位置，Delete 鍵清空該位置</translation>
    </message>
</context>
<context>
    <name>KeyFunctionsPanel</name>
    <message>
        <source>Functions</source>
        <translation>功能</translation>
    </message>
</context>
<context>
    <name>KeyScanRatePanel</name>
    <message>
        <source>Key scan rate</source>
        <translation>按鍵掃描率</translation>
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
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Long Press:</source>
        <translation>長按：</translation>
    </message>
    <message>
        <source>%1, rapid trigger %2 mm, reset %3 mm</source>
        <translation>%1，快速觸發 %2 mm，重置 %3 mm</translation>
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
    <name>LevelSlider</name>
    <message>
        <source>Decrease %1</source>
        <translation>減少%1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>增加%1</translation>
    </message>
</context>
<context>
    <name>LiftOffChoices</name>
    <message>
        <source>Lift-off distance(mm)</source>
        <translation>靜默高度(mm)</translation>
    </message>
</context>
<context>
    <name>LiftOffDistancePanel</name>
    <message>
        <source>Lift-off distance(mm)</source>
        <translation>靜默高度(mm)</translation>
    </message>
    <message>
        <source>No height reported</source>
        <translation>未回報高度</translation>
    </message>
</context>
<context>
    <name>LightBrightnessSlider</name>
    <message>
        <source>Light Brightness</source>
        <translation>燈光亮度</translation>
    </message>
</context>
<context>
    <name>LightSpeedSlider</name>
    <message>
        <source>Light Speed</source>
        <translation>燈光速度</translation>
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
    <message>
        <source>Backlight</source>
        <translation>背光</translation>
    </message>
    <message>
        <source>Delete lighting effects</source>
        <translation>刪除燈效</translation>
    </message>
    <message>
        <source>Add lighting effect</source>
        <translation>新增燈效</translation>
    </message>
    <message>
        <source>Delete lighting effect %1</source>
        <translation>刪除燈效 %1</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1，已選取</translation>
    </message>
    <message>
        <source>Side lights off</source>
        <translation>關閉側燈</translation>
    </message>
</context>
<context>
    <name>LinearCorrectionPanel</name>
    <message>
        <source>Linear correction</source>
        <translation>直線修正</translation>
    </message>
    <message>
        <source>Adjust the track deviation and eliminate offset jitter during linear mouse movement</source>
        <translation>調整滑鼠直線移動時的軌跡偏差，消除偏移抖動</translation>
    </message>
</context>
<context>
    <name>ListScrollBar</name>
    <message>
        <source>Scroll %1</source>
        <translation>捲動%1</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>User does not exist</source>
        <translation>使用者不存在</translation>
    </message>
    <message>
        <source>Incorrect username or password</source>
        <translation>使用者名稱或密碼錯誤</translation>
    </message>
    <message>
        <source>This account is already in use</source>
        <translation>此帳號已被使用</translation>
    </message>
    <message>
        <source>Invalid email format</source>
        <translation>電子郵件格式不正確</translation>
    </message>
    <message>
        <source>Account is frozen or has been deactivated</source>
        <translation>帳號已被凍結或停用</translation>
    </message>
    <message>
        <source>Invalid user group parameter</source>
        <translation>使用者群組參數無效</translation>
    </message>
    <message>
        <source>Registration failed</source>
        <translation>註冊失敗</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>兩次密碼不一致</translation>
    </message>
    <message>
        <source>Username cannot be empty</source>
        <translation>使用者名稱不可為空</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>密碼不可為空</translation>
    </message>
    <message>
        <source>Phone number length cannot exceed 20 characters</source>
        <translation>手機號碼長度不可超過20個字元</translation>
    </message>
    <message>
        <source>Email length cannot exceed 50 characters</source>
        <translation>電子郵件長度不可超過50個字元</translation>
    </message>
    <message>
        <source>Nickname length cannot exceed 50 characters</source>
        <translation>暱稱長度不可超過50個字元</translation>
    </message>
    <message>
        <source>Username length cannot exceed 50 characters</source>
        <translation>使用者名稱長度不可超過50個字元</translation>
    </message>
    <message>
        <source>Password length cannot exceed 20 characters</source>
        <translation>密碼長度不可超過20個字元</translation>
    </message>
    <message>
        <source>Invalid platform parameter</source>
        <translation>平台參數無效</translation>
    </message>
    <message>
        <source>Verification code cannot be empty</source>
        <translation>驗證碼不可為空</translation>
    </message>
    <message>
        <source>Invalid phone or email format</source>
        <translation>手機號碼或電子郵件格式不正確</translation>
    </message>
    <message>
        <source>Phone number already in use</source>
        <translation>此手機號碼已被使用</translation>
    </message>
    <message>
        <source>Username too long</source>
        <translation>使用者名稱過長</translation>
    </message>
    <message>
        <source>Nickname contains sensitive words</source>
        <translation>暱稱包含敏感詞</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>修改成功</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>修改失敗</translation>
    </message>
    <message>
        <source>New password is the same as the old one</source>
        <translation>新密碼與舊密碼相同</translation>
    </message>
    <message>
        <source>You are not a member, please register first</source>
        <translation>您尚未成為會員，請先註冊</translation>
    </message>
    <message>
        <source>The passwords you entered do not match</source>
        <translation>兩次輸入的密碼不一致</translation>
    </message>
    <message>
        <source>User login timeout</source>
        <translation>使用者登入逾時</translation>
    </message>
    <message>
        <source>Incorrect original password</source>
        <translation>原密碼錯誤</translation>
    </message>
    <message>
        <source>Verification code sent successfully</source>
        <translation>驗證碼傳送成功</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>電子郵件不可為空</translation>
    </message>
    <message>
        <source>Verification code attempts exceeded (5 times)</source>
        <translation>驗證碼嘗試次數超過上限（5次）</translation>
    </message>
    <message>
        <source>Too many attempts, please try again later</source>
        <translation>嘗試次數過多，請稍後再試</translation>
    </message>
    <message>
        <source>System error, please retry</source>
        <translation>系統錯誤，請重試</translation>
    </message>
    <message>
        <source>This email is not linked to an account</source>
        <translation>此電子郵件未綁定帳號</translation>
    </message>
    <message>
        <source>This phone number is not linked to an account</source>
        <translation>此手機號碼未綁定帳號</translation>
    </message>
    <message>
        <source>Exceeded verification code sending limit</source>
        <translation>驗證碼傳送次數超過上限</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>驗證成功</translation>
    </message>
    <message>
        <source>validation failed</source>
        <translation>驗證失敗</translation>
    </message>
    <message>
        <source>Incorrect verification code</source>
        <translation>驗證碼錯誤</translation>
    </message>
    <message>
        <source>Account temporarily locked due to excessive attempts</source>
        <translation>嘗試次數過多，帳號已暫時鎖定</translation>
    </message>
    <message>
        <source>Already verified, no need to repeat</source>
        <translation>已驗證，無需重複操作</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>已過期</translation>
    </message>
    <message>
        <source>Incorrect verification code: Please enter the correct code you previously verified</source>
        <translation>驗證碼錯誤：請輸入先前已驗證的正確驗證碼</translation>
    </message>
    <message>
        <source>User ID cannot be empty</source>
        <translation>使用者ID不可為空</translation>
    </message>
    <message>
        <source>User is frozen or deactivated</source>
        <translation>使用者已被凍結或停用</translation>
    </message>
    <message>
        <source>Failed to fetch WeChat user info</source>
        <translation>取得微信使用者資訊失敗</translation>
    </message>
    <message>
        <source>Invalid user</source>
        <translation>無效的使用者</translation>
    </message>
    <message>
        <source>WeChat authorization expired</source>
        <translation>微信授權已過期</translation>
    </message>
    <message>
        <source>Data parsing failed</source>
        <translation>資料解析失敗</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>登出失敗</translation>
    </message>
    <message>
        <source>UpdatePassword Network Error:</source>
        <translation>修改密碼網路錯誤:</translation>
    </message>
    <message>
        <source>UpdatePassword response Error:</source>
        <translation>修改密碼回應錯誤:</translation>
    </message>
    <message>
        <source>ReceiveCode network error</source>
        <translation>取得驗證碼網路錯誤</translation>
    </message>
    <message>
        <source>VerificationCode post network error</source>
        <translation>驗證碼提交網路錯誤</translation>
    </message>
    <message>
        <source>FindPassword post network error</source>
        <translation>找回密碼提交網路錯誤</translation>
    </message>
    <message>
        <source>VerificationCode get network error</source>
        <translation>驗證碼回應網路錯誤</translation>
    </message>
    <message>
        <source>FindPassword get network error</source>
        <translation>找回密碼回應網路錯誤</translation>
    </message>
    <message>
        <source>Not scanned</source>
        <translation>尚未掃碼</translation>
    </message>
    <message>
        <source>WeChat login network error</source>
        <translation>微信登入網路錯誤</translation>
    </message>
    <message>
        <source>Network connection failed</source>
        <translation>網路連線失敗</translation>
    </message>
    <message>
        <source>Server data error</source>
        <translation>伺服器資料錯誤</translation>
    </message>
    <message>
        <source>The account service is not configured.</source>
        <translation>未設定帳號服務。</translation>
    </message>
    <message>
        <source>No QR code can be shown: the account service is not configured.</source>
        <translation>無法顯示 QR 碼：未設定帳號服務。</translation>
    </message>
</context>
<context>
    <name>LoginTipPopup</name>
    <message>
        <source>registered successfully！</source>
        <translation>註冊成功！</translation>
    </message>
    <message>
        <source>Login succeeded！</source>
        <translation>登入成功！</translation>
    </message>
    <message>
        <source>Cloud configuration file management</source>
        <translation>雲端設定檔管理</translation>
    </message>
</context>
<context>
    <name>MSDpiManager</name>
    <message>
        <source>Failed to get DPI information</source>
        <translation>取得DPI資訊失敗</translation>
    </message>
    <message>
        <source>Failed to get key information</source>
        <translation>取得按鍵資訊失敗</translation>
    </message>
    <message>
        <source>Failed to set current DPI level</source>
        <translation>設定目前DPI檔位失敗</translation>
    </message>
    <message>
        <source>Keep at least one DPI level</source>
        <translation>請至少保留一個DPI檔位</translation>
    </message>
    <message>
        <source>Failed to delete DPI level</source>
        <translation>刪除DPI檔位失敗</translation>
    </message>
    <message>
        <source>Failed to add DPI level</source>
        <translation>新增DPI檔位失敗</translation>
    </message>
    <message>
        <source>Adding reaches the maximum limit</source>
        <translation>已達可新增的上限</translation>
    </message>
    <message>
        <source>Failed to set DPI value</source>
        <translation>設定DPI值失敗</translation>
    </message>
    <message>
        <source>Failed to independently set DPI for X and Y axes</source>
        <translation>X/Y軸獨立設定DPI失敗</translation>
    </message>
</context>
<context>
    <name>MSPerformanceManager</name>
    <message>
        <source>Failed to get polling rate</source>
        <translation>取得回報率失敗</translation>
    </message>
    <message>
        <source>Failed to get Return Rate</source>
        <translation>取得回報率失敗</translation>
    </message>
    <message>
        <source>获取回报率与模式列表失败</source>
        <translation>取得回報率與模式清單失敗</translation>
    </message>
    <message>
        <source>Failed to set wired rate of return</source>
        <translation>設定回報率失敗</translation>
    </message>
    <message>
        <source>模式和回报率设置失败</source>
        <translation>模式和回報率設定失敗</translation>
    </message>
    <message>
        <source>Failed to set RFStrengthSwitch</source>
        <translation>設定射頻增強失敗</translation>
    </message>
    <message>
        <source>Failed to set key scan rate</source>
        <translation>設定按鍵掃描率失敗</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>設定失敗</translation>
    </message>
</context>
<context>
    <name>MSRemapManager</name>
    <message>
        <source>Disable key</source>
        <translation>停用按鍵</translation>
    </message>
    <message>
        <source>Failed to get key information</source>
        <translation>取得按鍵資訊失敗</translation>
    </message>
    <message>
        <source>Only the roller supports roller-related functions</source>
        <translation>僅滾輪支援滾輪相關功能</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports macro functions</source>
        <translation>滾輪不支援巨集功能</translation>
    </message>
    <message>
        <source>The roller can&apos;t be set as DPI-related functions</source>
        <translation>滾輪不能設定為DPI相關功能</translation>
    </message>
    <message>
        <source>The roller can&apos;t be set as Sniper button</source>
        <translation>滾輪不能設定為狙擊鍵</translation>
    </message>
    <message>
        <source>The roller can&apos;t be set as Fire button</source>
        <translation>滾輪不能設定為火力鍵</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports DIY function</source>
        <translation>滾輪不支援DIY功能</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports Config cycle</source>
        <translation>滾輪不支援設定檔循環</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports Dongle cycle</source>
        <translation>滾輪不支援接收器循環</translation>
    </message>
    <message>
        <source>Please retain at least one key as the &quot;Mouse left&quot; function</source>
        <translation>請至少保留一個按鍵為「滑鼠左鍵」功能</translation>
    </message>
    <message>
        <source>The combination keys need to be set completely before they can take effect</source>
        <translation>組合鍵需設定完整後才能生效</translation>
    </message>
    <message>
        <source>Failed to set key</source>
        <translation>按鍵設定失敗</translation>
    </message>
    <message>
        <source>Cannot add more standard keyboard keys.</source>
        <translation>無法新增更多標準鍵盤按鍵。</translation>
    </message>
    <message>
        <source>Cannot add more function keys.</source>
        <translation>無法新增更多功能鍵。</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左鍵</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右鍵</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中鍵</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前進</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>後退</translation>
    </message>
    <message>
        <source>Roller forward</source>
        <translation>滾輪向上</translation>
    </message>
    <message>
        <source>Roller back</source>
        <translation>滾輪向下</translation>
    </message>
    <message>
        <source>Roller left</source>
        <translation>滾輪向左</translation>
    </message>
    <message>
        <source>Roller right</source>
        <translation>滾輪向右</translation>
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
        <translation>DPI循環+</translation>
    </message>
    <message>
        <source>DPI cycle-</source>
        <translation>DPI循環-</translation>
    </message>
    <message>
        <source>Fire button</source>
        <translation>火力鍵</translation>
    </message>
    <message>
        <source>Sniper button</source>
        <translation>狙擊鍵</translation>
    </message>
    <message>
        <source>Macro switch</source>
        <translation>巨集切換</translation>
    </message>
    <message>
        <source>Profile cycle</source>
        <translation>設定檔循環</translation>
    </message>
    <message>
        <source>Receiver cycle</source>
        <translation>接收器循環</translation>
    </message>
    <message>
        <source>Light effect switch</source>
        <translation>燈效切換</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Volume+</source>
        <translation>音量+</translation>
    </message>
    <message>
        <source>Volume-</source>
        <translation>音量-</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>郵件</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Browser back</source>
        <translation>瀏覽器上一頁</translation>
    </message>
    <message>
        <source>Browser forward</source>
        <translation>瀏覽器下一頁</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>關閉視窗</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>鎖定電腦</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>顯示桌面</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>AI Quick Access</source>
        <translation>AI快速存取</translation>
    </message>
    <message>
        <source>AI assistant</source>
        <translation>AI助理</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>語音辨識</translation>
    </message>
    <message>
        <source>AI Quick Access Window</source>
        <translation>AI快速存取視窗</translation>
    </message>
    <message>
        <source>Tolvo AI assistant</source>
        <translation>Tolvo AI助理</translation>
    </message>
    <message>
        <source>Speech recognition</source>
        <translation>語音辨識</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>常用</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>組合鍵</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>巨集</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基礎</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>擴充</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>AI shortcut key</source>
        <translation>AI快速鍵</translation>
    </message>
</context>
<context>
    <name>MSSettingManager</name>
    <message>
        <source>Fail to set wireless sleep time</source>
        <translation>無線休眠時間設定失敗</translation>
    </message>
    <message>
        <source>Failed to set low battery warning</source>
        <translation>低電量提醒設定失敗</translation>
    </message>
    <message>
        <source>Factory reset failed</source>
        <translation>恢復原廠設定失敗</translation>
    </message>
    <message>
        <source>Factory reset successful</source>
        <translation>恢復原廠設定成功</translation>
    </message>
    <message>
        <source>Important reminder: The receiver firmware needs to be upgraded first!</source>
        <translation>重要提醒：需先升級接收器韌體！</translation>
    </message>
    <message>
        <source>To ensure the wireless function remains operational after the upgrade, please ensure to upgrade the receiver firmware to the latest version before proceeding with the mouse firmware upgrade.</source>
        <translation>為確保升級後無線功能正常運作，請先將接收器韌體升級至最新版本，再進行滑鼠韌體升級。</translation>
    </message>
</context>
<context>
    <name>MTSettingPanel</name>
    <message>
        <source>Single-click for one key function, long press for another key function</source>
        <translation>單⁠擊⁠觸⁠發一⁠個按⁠鍵功⁠能⁠，長⁠按⁠觸⁠發⁠另⁠一⁠個按⁠鍵功⁠能</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>單擊</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>長按</translation>
    </message>
    <message>
        <source>Long press duration</source>
        <translation>長按時長</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
</context>
<context>
    <name>MacroDefinitionPanel</name>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Selected macro will be overwritten after import</source>
        <translation>匯⁠入後將覆⁠寫所⁠選的巨⁠集</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>取消選取</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>綁定</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>巨集清單</translation>
    </message>
    <message>
        <source>Binds the macro to the selected key</source>
        <translation>將此巨集綁定到所選按鍵</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>重新命名%1</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>匯出%1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>編輯%1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>刪除%1</translation>
    </message>
    <message>
        <source>Bind %1</source>
        <translation>綁定%1</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>Number of macros reached the limit</source>
        <translation>巨集數量已達上限</translation>
    </message>
    <message>
        <source>Failed to add macro</source>
        <translation>新增巨集失敗</translation>
    </message>
    <message>
        <source>Macro name cannot be empty (including spaces, carriage returns, line breaks, or other whitespace characters)</source>
        <translation>巨集名稱不能為空（包括空格、歸位、換行或其他空白字元）</translation>
    </message>
    <message>
        <source>Failed to modify macro name</source>
        <translation>修改巨集名稱失敗</translation>
    </message>
    <message>
        <source>Failed to delete selected macro</source>
        <translation>刪除所選巨集失敗</translation>
    </message>
    <message>
        <source>Remapping a blank macro is not supported</source>
        <translation>不支援對應空白巨集</translation>
    </message>
    <message>
        <source>Keyboard keys cannot be recorded in this desktop session</source>
        <translation>目前桌面工作階段無法錄製鍵盤按鍵</translation>
    </message>
    <message>
        <source>Select export path</source>
        <translation>選擇匯出路徑</translation>
    </message>
    <message>
        <source>Succeed to export macros</source>
        <translation>巨集匯出成功</translation>
    </message>
    <message>
        <source>Failed to export macro &quot;</source>
        <translation>匯出巨集「</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>」失敗</translation>
    </message>
    <message>
        <source>Invalid JSON format and cannot be parsed</source>
        <translation>JSON 格式無效，無法解析</translation>
    </message>
    <message>
        <source>This JSON file is not exported from Orvane</source>
        <translation>此 JSON 檔案不是從 Orvane 匯出的</translation>
    </message>
    <message>
        <source>&quot;Macro&quot; key is not included</source>
        <translation>未包含 &quot;Macro&quot; 鍵</translation>
    </message>
    <message>
        <source>&quot;ID&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 物件中未包含 &quot;ID&quot; 鍵</translation>
    </message>
    <message>
        <source>&quot;Name&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 物件中未包含 &quot;Name&quot; 鍵</translation>
    </message>
    <message>
        <source>&quot;PlayType&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 物件中未包含 &quot;PlayType&quot; 鍵</translation>
    </message>
    <message>
        <source>&quot;CycleNumber&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 物件中未包含 &quot;CycleNumber&quot; 鍵</translation>
    </message>
    <message>
        <source>&quot;IgnoreDelay&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 物件中未包含 &quot;IgnoreDelay&quot; 鍵</translation>
    </message>
    <message>
        <source>&quot;InfoList&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 物件中未包含 &quot;InfoList&quot; 鍵</translation>
    </message>
    <message>
        <source>Select import JSON file</source>
        <translation>選擇要匯入的 JSON 檔案</translation>
    </message>
    <message>
        <source>JSON file (*.json)</source>
        <translation>JSON 檔案 (*.json)</translation>
    </message>
    <message>
        <source>Failed to read selected JSON file</source>
        <translation>讀取所選 JSON 檔案失敗</translation>
    </message>
    <message>
        <source>Failed to import macro</source>
        <translation>匯入巨集失敗</translation>
    </message>
    <message>
        <source>Succeed to import macro</source>
        <translation>巨集匯入成功</translation>
    </message>
    <message>
        <source>The macro name in this file is longer than %1 bytes or holds control characters</source>
        <translation>此檔案中的巨集名稱超過 %1 位元組或包含控制字元</translation>
    </message>
</context>
<context>
    <name>MacroModel</name>
    <message>
        <source>Recording reaches the maximum length, please delete elements</source>
        <translation>錄製已達最大長度，請刪除部分元素</translation>
    </message>
    <message>
        <source>Recording reaches the maximum length</source>
        <translation>錄製已達最大長度</translation>
    </message>
</context>
<context>
    <name>MacroSettingPopup</name>
    <message>
        <source>Recorded Content</source>
        <translation>錄製內容</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄製中</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>重新命名%1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>刪除%1</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>新增巨集</translation>
    </message>
</context>
<context>
    <name>MagicalSoundEffects</name>
    <message>
        <source>Magical sound effects</source>
        <translation>魔音變聲</translation>
    </message>
    <message>
        <source>Monster</source>
        <translation>怪獸</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>卡通</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>男聲</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>女聲</translation>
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
        <translation>確定要刪除此雲端設定檔嗎？刪除後無法復原，需要重新新⁠增。</translation>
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
        <translation>確定要刪除此設定檔嗎？刪除後無法復原，需要重新新⁠增。</translation>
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
    <message>
        <source>Checking for updates failed. %1</source>
        <translation>檢查更新失敗。%1</translation>
    </message>
</context>
<context>
    <name>MenuPopup</name>
    <message>
        <source>modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>key</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>coordinate</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>Event menu</source>
        <translation>事件選單</translation>
    </message>
</context>
<context>
    <name>MicrophoneAttribute</name>
    <message>
        <source>Microphone input</source>
        <translation>麥克風輸入</translation>
    </message>
    <message>
        <source>Microphone volume monitoring</source>
        <translation>麥克風監聽</translation>
    </message>
</context>
<context>
    <name>MotionSyncPanel</name>
    <message>
        <source>Motion sync</source>
        <translation>運動同步</translation>
    </message>
    <message>
        <source>The mouse movement trajectory undergoes algorithmic correction to enhance its smoothness and tracking stability</source>
        <translation>透過演算法修正滑鼠移動軌跡，提升順暢度與追蹤穩定性</translation>
    </message>
</context>
<context>
    <name>MsCrossScreenManager</name>
    <message>
        <source>%1 and %2 more</source>
        <comment>a received file set: its first item and how many others</comment>
        <translation>%1 及另外 %2 項</translation>
    </message>
    <message>
        <source>%1 did not arrive whole (files missing: %2), so nothing was put on the clipboard. What came is in %3</source>
        <translation>%1 未完整收到（缺少 %2 個檔案），因此沒有放入剪貼簿。已收到的內容在 %3</translation>
    </message>
</context>
<context>
    <name>MsCrossScreenPage</name>
    <message>
        <source>Swap positions</source>
        <translation>交換位置</translation>
    </message>
    <message>
        <source>Cross-screen settings</source>
        <translation>跨螢幕設定</translation>
    </message>
    <message>
        <source>Enable cut feature</source>
        <translation>開啟剪貼簿功能</translation>
    </message>
    <message>
        <source>Once enabled, computers paired with the same mouse receiver can share cut and paste content between the computers.</source>
        <translation>開啟後，與同一滑鼠接收器配對的電腦之間可以共享剪下和貼上的內容。</translation>
    </message>
    <message>
        <source>Enable cross-screen feature</source>
        <translation>開啟跨螢幕功能</translation>
    </message>
    <message>
        <source>Once enabled, select the connected device, and after completing the cross-screen switch, you can share the device&apos;s clipboard functionality.</source>
        <translation>開啟後可選擇已連線的裝置，完成跨螢幕切換後即可共享該裝置的剪貼簿。</translation>
    </message>
    <message>
        <source>Operating Instructions</source>
        <translation>操作指引</translation>
    </message>
    <message>
        <source>The computer where the mouse is currently located</source>
        <translation>滑鼠目前所在的電腦</translation>
    </message>
    <message>
        <source>LAN mode</source>
        <translation>區域網路模式</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>離線模式</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Paired computers</source>
        <translation>已配對的電腦</translation>
    </message>
    <message>
        <source>None yet: the computers of this mouse that run this application ask to pair here.</source>
        <translation>尚無：使用這隻滑鼠並執行本應用程式的電腦會在這裡要求配對。</translation>
    </message>
    <message>
        <source>%1 wants to pair</source>
        <translation>%1 可以配對</translation>
    </message>
    <message>
        <source>Pair…</source>
        <translation>配對…</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>忘記</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>已配對</translation>
    </message>
    <message>
        <source>Wants to pair</source>
        <translation>可配對</translation>
    </message>
    <message>
        <source>Pairing…</source>
        <translation>正在配對…</translation>
    </message>
    <message>
        <source>Asks to pair</source>
        <translation>要求配對</translation>
    </message>
    <message>
        <source>Compare the codes</source>
        <translation>請核對配對碼</translation>
    </message>
    <message>
        <source>Waiting for confirmation</source>
        <translation>等待確認</translation>
    </message>
    <message>
        <source>Needs a newer Orvane to pair</source>
        <translation>需要更新版本的 Orvane 才能配對</translation>
    </message>
    <message>
        <source>Pairing with %1…</source>
        <translation>正在與 %1 配對…</translation>
    </message>
    <message>
        <source>Compare the code with %1</source>
        <translation>請與 %1 核對配對碼</translation>
    </message>
    <message>
        <source>%1 asks to pair</source>
        <translation>%1 要求配對</translation>
    </message>
    <message>
        <source>Waiting for %1 to confirm</source>
        <translation>正在等待 %1 確認</translation>
    </message>
    <message>
        <source>%1 needs a newer Orvane to pair</source>
        <translation>%1 需要更新版本的 Orvane 才能配對</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Compare codes…</source>
        <translation>核對配對碼…</translation>
    </message>
    <message>
        <source>Cross-screen needs at least two computers for this mouse.</source>
        <translation>跨螢幕需要此滑鼠至少連接兩台電腦。</translation>
    </message>
</context>
<context>
    <name>MsDpiPage</name>
    <message>
        <source>Delete DPI Level</source>
        <translation>刪除DPI檔位</translation>
    </message>
    <message>
        <source>Confirm deletion of this DPI level. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>確認刪除此DPI檔位？刪除後無法復原，需要重新新⁠增。</translation>
    </message>
</context>
<context>
    <name>MsFwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.</source>
        <translation>升級過程中請勿中斷滑鼠連線或關閉軟體。更新完成後，請重新連接滑鼠。</translation>
    </message>
    <message>
        <source>Last version: </source>
        <translation>最新版本： </translation>
    </message>
</context>
<context>
    <name>MsLowBatteryWarningPanel</name>
    <message>
        <source>Low Battery Warning</source>
        <translation>低電量提醒</translation>
    </message>
    <message>
        <source>The mouse lighting effects will flash frequently to indicate a low battery</source>
        <translation>電量不足時，滑鼠燈效將頻繁閃爍進行提醒</translation>
    </message>
</context>
<context>
    <name>MsMacroSettingPanel</name>
    <message>
        <source>Ignore delay between events</source>
        <translation>忽略事件間延遲</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄製中</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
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
    <message>
        <source>Overview</source>
        <translation>總覽</translation>
    </message>
</context>
<context>
    <name>MsParameterManager</name>
    <message>
        <source>Failed to set Motion Sync</source>
        <translation>運動同步設定失敗</translation>
    </message>
    <message>
        <source>Failed to set Linear Correction</source>
        <translation>直線修正設定失敗</translation>
    </message>
    <message>
        <source>Failed to set Ripple Correction</source>
        <translation>波紋修正設定失敗</translation>
    </message>
    <message>
        <source>Failed to set Glass Over</source>
        <translation>玻璃模式設定失敗</translation>
    </message>
    <message>
        <source>Failed to set Sensor Angle</source>
        <translation>感測器角度設定失敗</translation>
    </message>
    <message>
        <source>Failed to set BtnPress Delay</source>
        <translation>按下防抖延遲設定失敗</translation>
    </message>
    <message>
        <source>Failed to set BtnLift Delay</source>
        <translation>抬起防抖延遲設定失敗</translation>
    </message>
    <message>
        <source>Failed to set Wireless8KSwitch</source>
        <translation>無線8K開關設定失敗</translation>
    </message>
    <message>
        <source>Failed to set Silent Height</source>
        <translation>靜默高度設定失敗</translation>
    </message>
    <message>
        <source>Failed to set wired rate of return</source>
        <translation>有線回報率設定失敗</translation>
    </message>
    <message>
        <source>Failed to set wireless rate of return</source>
        <translation>無線回報率設定失敗</translation>
    </message>
    <message>
        <source>Failed to set Windows pointer speed</source>
        <translation>Windows指標速度設定失敗</translation>
    </message>
    <message>
        <source>Failed to obtain parameter list information</source>
        <translation>取得參數列表資訊失敗</translation>
    </message>
    <message>
        <source>Failed to get Return Rate</source>
        <translation>取得回報率失敗</translation>
    </message>
</context>
<context>
    <name>MsParameterPage</name>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
</context>
<context>
    <name>MsPerformanceTestPage</name>
    <message>
        <source>办公模式</source>
        <translation>辦公模式</translation>
    </message>
    <message>
        <source>均衡模式</source>
        <translation>均衡模式</translation>
    </message>
    <message>
        <source>火力模式</source>
        <translation>火力模式</translation>
    </message>
    <message>
        <source>超核模式</source>
        <translation>超核模式</translation>
    </message>
    <message>
        <source>选择回报率</source>
        <translation>選擇回報率</translation>
    </message>
    <message>
        <source>选择模式</source>
        <translation>選擇模式</translation>
    </message>
    <message>
        <source>无效</source>
        <translation>無效</translation>
    </message>
</context>
<context>
    <name>MsProductColorDisplayPanel</name>
    <message>
        <source>Product color display</source>
        <translation>產品顏色</translation>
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
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
</context>
<context>
    <name>MsRemapPage</name>
    <message>
        <source>Delete macro file</source>
        <translation>刪除巨集檔案</translation>
    </message>
    <message>
        <source>Confirm deletion of this macro file. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>確認刪除此巨集檔案？刪除後無法復原，需要重新新⁠增。</translation>
    </message>
    <message>
        <source>Disable key</source>
        <translation>停用按鍵</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1，已選取</translation>
    </message>
    <message>
        <source>%1, assigned %2, selected</source>
        <translation>%1，已分配 %2，已選取</translation>
    </message>
    <message>
        <source>%1, assigned %2</source>
        <translation>%1，已分配 %2</translation>
    </message>
    <message>
        <source>Mouse buttons</source>
        <translation>滑鼠按鍵</translation>
    </message>
    <message>
        <source>Buttons that play this macro go back to their default functions first: %1</source>
        <translation>播放此巨集的按鈕將先恢復為預設功能：%1</translation>
    </message>
</context>
<context>
    <name>MsRfStrengthPanel</name>
    <message>
        <source>RF enhanced</source>
        <translation>射頻增強</translation>
    </message>
    <message>
        <source>Enhanced RF switch</source>
        <translation>射頻增強開關</translation>
    </message>
</context>
<context>
    <name>MsSettingPage</name>
    <message>
        <source>Factory reset</source>
        <translation>恢復原廠設定</translation>
    </message>
    <message>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>所有個人化設定將被刪除，確定要恢復原廠設定嗎？</translation>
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
        <source>Firmware Update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Dongle Firmware Update</source>
        <translation>接收器韌體更新</translation>
    </message>
    <message>
        <source>Firmware update log</source>
        <translation>韌體更新日誌</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>接收器更新日誌</translation>
    </message>
</context>
<context>
    <name>MsWirelessSleepTimePanel</name>
    <message>
        <source>Wireless Sleep Time</source>
        <translation>無線休眠時間</translation>
    </message>
    <message>
        <source>The mouse will enter sleep mode if not used within the specified time</source>
        <translation>在指定時間內未使用，滑鼠將進入休眠模式</translation>
    </message>
    <message>
        <source>After turning off, the mouse will no longer automatically enter sleep mode</source>
        <translation>關閉後，滑鼠將不再自動進入休眠模式</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Ultra Performance Mode uses high power for full-speed scanning. Keep standby time under 15 minutes to save battery.</source>
        <translation>極致效能模式以全速掃描，功耗較高。建議將待機時間設為15分鐘以內以節省電量。</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1開關</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1等級</translation>
    </message>
</context>
<context>
    <name>OverlayCloseButton</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
    <message>
        <source>Initial protocol</source>
        <translation>初始協定</translation>
    </message>
    <message>
        <source>Efficient protocol turbo</source>
        <translation>高效協定加速</translation>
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
    <message>
        <source>Overview</source>
        <translation>概覽</translation>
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
    <name>PairingPop</name>
    <message>
        <source>Pair computers</source>
        <translation>配對電腦</translation>
    </message>
    <message>
        <source>This computer: %1</source>
        <translation>本機：%1</translation>
    </message>
    <message>
        <source>Other computer: %1</source>
        <translation>對方電腦：%1</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>配對碼</translation>
    </message>
    <message>
        <source>Working out the code…</source>
        <translation>正在計算配對碼…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暫不</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>配對</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>正在連線 %1…</translation>
    </message>
    <message>
        <source>%1 has confirmed. Pair only if it shows the same code.</source>
        <translation>%1 已確認。僅當它顯示相同的配對碼時才配對。</translation>
    </message>
    <message>
        <source>Pair only if %1 shows the same code, then confirm it there too. Paired computers share their clipboard and follow the mouse.</source>
        <translation>僅當 %1 顯示相同的配對碼時才配對，並在 %1 上同樣確認。已配對的電腦共用剪貼簿並跟隨滑鼠切換。</translation>
    </message>
    <message>
        <source>Waiting for %1 to confirm</source>
        <translation>正在等待 %1 確認</translation>
    </message>
    <message>
        <source>%1 needs a newer Orvane to pair</source>
        <translation>%1 需要更新版本的 Orvane 才能配對</translation>
    </message>
    <message>
        <source>Paired with %1.</source>
        <translation>已與 %1 配對。</translation>
    </message>
    <message>
        <source>%1 did not pair.</source>
        <translation>%1 未配對。</translation>
    </message>
    <message>
        <source>Not paired: the code was not confirmed on both computers within 2 minutes.</source>
        <translation>未配對：兩台電腦未在 2 分鐘內都確認配對碼。</translation>
    </message>
    <message>
        <source>Not paired: %1 did not follow the pairing exchange.</source>
        <translation>未配對：%1 未遵循配對流程。</translation>
    </message>
    <message>
        <source>Not paired: the connection to %1 was lost.</source>
        <translation>未配對：與 %1 的連線已中斷。</translation>
    </message>
    <message>
        <source>Pairing cancelled.</source>
        <translation>已取消配對。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>PicCarousel</name>
    <message>
        <source>Please select the image to display in the action bar below</source>
        <translation>請在下方操作列中選擇要顯示的圖片</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Upload screen display</source>
        <translation>上傳螢幕顯示</translation>
    </message>
    <message>
        <source>Confirm Replace</source>
        <translation>確認替換</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>上一張圖片</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>下一張圖片</translation>
    </message>
    <message>
        <source>空白页可在自定义图片/文字功能中添加显示</source>
        <translation>空白頁可在自訂圖片/文字功能中新增顯示內容</translation>
    </message>
</context>
<context>
    <name>PlaybackSettings</name>
    <message>
        <source>Times of cycle</source>
        <translation>循環次數</translation>
    </message>
    <message>
        <source>Use the assigned key to switch playback on / off</source>
        <translation>使用指定按鍵開啟/關閉播放</translation>
    </message>
    <message>
        <source>Play when pressed</source>
        <translation>按住時播放</translation>
    </message>
</context>
<context>
    <name>PollingRatePanel_ZKOLD</name>
    <message>
        <source>OTA type 8000HZ</source>
        <translation>OTA型 8000HZ</translation>
    </message>
    <message>
        <source>Enabling OTA 8000HZ reporting rate may cause abnormal mouse operation due to computer configuration and CPU resource usage. Please use it with caution (this function speeds up the native wireless 4K chip to 8K)</source>
        <translation>開啟OTA 8000HZ回報率後，可能因電腦配置與CPU佔用導致滑鼠運作異常，請謹慎使用（此功能將原生無線4K晶片提速至8K）</translation>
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
    <name>ProductColorCard</name>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Product color display</source>
        <translation>產品顏色顯示</translation>
    </message>
</context>
<context>
    <name>ProductColorDisplayPanel</name>
    <message>
        <source>Product color display</source>
        <translation>產品顏色</translation>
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
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
</context>
<context>
    <name>ProfileSettingPanel</name>
    <message>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a configuration from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>您可⁠以先點⁠擊上⁠方的虛⁠擬按⁠鍵再從右⁠側選⁠擇設⁠定⁠檔⁠，或將右⁠側的字⁠元拖⁠曳⁠到上⁠方的虛⁠擬按⁠鍵⁠，完⁠成按⁠鍵映⁠射</translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation>上一個設定檔</translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation>下一個設定檔</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>設定檔 %1</translation>
    </message>
    <message>
        <source>It is recommended to set shortcut keys with the same function in multiple configurations at the same time to avoid using shortcut keys to switch from configuration A to configuration B and being unable to use shortcut keys to switch back.</source>
        <translation>建⁠議在多⁠個設⁠定⁠檔中同⁠時設⁠定功⁠能相⁠同的快⁠速⁠鍵⁠，以⁠免⁠用快⁠速⁠鍵⁠從設⁠定⁠檔 A 切⁠換⁠到設⁠定⁠檔 B 後⁠，無⁠法再⁠用快⁠速⁠鍵⁠切⁠換回⁠來⁠。</translation>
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
    <name>RGBTextField</name>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
</context>
<context>
    <name>RSSettingPanel</name>
    <message>
        <source>RS key binding</source>
        <translation>RS 按鍵綁定</translation>
    </message>
    <message>
        <source>Add two keys to bind from the preview above</source>
        <translation>從上⁠方預⁠覽中⁠新⁠增⁠兩⁠個要綁⁠定的按⁠鍵</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>快速觸發</translation>
    </message>
    <message>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>開⁠啟後將⁠與 RT 功⁠能同⁠時生⁠效⁠，可前⁠往「⁠鍵⁠程⁠」頁⁠面調⁠整 RT 靈⁠敏⁠度</translation>
    </message>
    <message>
        <source>Actuation point settings</source>
        <translation>觸發點設定</translation>
    </message>
    <message>
        <source>Set the actuation points for the two bound keys. When both keys reach the actuation height, the RS function activates. The key closer to bottoming out triggers first, while the other is released. Upon full bottoming out, both keys trigger simultaneously.</source>
        <translation>設⁠定兩⁠個綁⁠定按⁠鍵的觸⁠發⁠點⁠。兩⁠個按⁠鍵都到⁠達⁠觸⁠發高⁠度時⁠，RS 功⁠能生⁠效⁠：更⁠接⁠近觸⁠底的按⁠鍵優⁠先觸⁠發⁠，另⁠一⁠個按⁠鍵放⁠開⁠；完⁠全觸⁠底時兩⁠個按⁠鍵同⁠時觸⁠發⁠。</translation>
    </message>
</context>
<context>
    <name>RateBar</name>
    <message>
        <source>Polling rate</source>
        <translation>回報率</translation>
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
    <name>ReadingPlaceholder</name>
    <message>
        <source>Reading…</source>
        <translation>正在讀取…</translation>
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
    <name>RecordedContentPanel</name>
    <message>
        <source>Press Start recording, then type keys, or click and turn the wheel over this area</source>
        <translation>按下「開始錄製」後，輸入按鍵，或在此區域點擊滑鼠、捲動滾輪</translation>
    </message>
    <message>
        <source>Press Start Recording, then type keys or click over this area</source>
        <translation>按下「開始錄製」後，輸入按鍵或在此區域點擊滑鼠</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Recorded Content</source>
        <translation>錄製內容</translation>
    </message>
    <message>
        <source>Delay %1 %2</source>
        <translation>延遲 %1 %2</translation>
    </message>
    <message>
        <source>Move X: %1, Y: %2</source>
        <translation>移動 X: %1, Y: %2</translation>
    </message>
    <message>
        <source>Wheel forward</source>
        <translation>滾輪向前</translation>
    </message>
    <message>
        <source>Wheel back</source>
        <translation>滾輪向後</translation>
    </message>
    <message>
        <source>Wheel left</source>
        <translation>滾輪向左</translation>
    </message>
    <message>
        <source>Wheel right</source>
        <translation>滾輪向右</translation>
    </message>
    <message>
        <source>%1 pressed</source>
        <translation>%1 按下</translation>
    </message>
    <message>
        <source>%1 released</source>
        <translation>%1 放開</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1，第 %2 個，共 %3 個</translation>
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
    <name>RfStrategyControl</name>
    <message>
        <source>RF strategy</source>
        <translation>射頻策略</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>自適應</translation>
    </message>
    <message>
        <source>Maximum RF</source>
        <translation>最大射頻功率</translation>
    </message>
    <message>
        <source>Intelligently adjust RF power according to signal strength to save energy</source>
        <translation>依據訊號強度智慧調節射頻功率，節省電量</translation>
    </message>
    <message>
        <source>Full-bar RF signal with boosted power output</source>
        <translation>滿格射頻訊號，增強功率輸出</translation>
    </message>
</context>
<context>
    <name>RippleCorrectionPanel</name>
    <message>
        <source>Ripple correction</source>
        <translation>波紋修正</translation>
    </message>
    <message>
        <source>Adjust the jitter of the mouse under high DPI to smoothly control the movement speed</source>
        <translation>調整滑鼠在高DPI下的抖動，平滑控制移動速度</translation>
    </message>
</context>
<context>
    <name>SOCDSettingPanel</name>
    <message>
        <source>SOCD key binding</source>
        <translation>SOCD 按鍵綁定</translation>
    </message>
    <message>
        <source>Add two keys to bind from the preview above</source>
        <translation>從上⁠方預⁠覽中⁠新⁠增⁠兩⁠個要綁⁠定的按⁠鍵</translation>
    </message>
    <message>
        <source>Subsequently overwrite</source>
        <translation>後按覆蓋</translation>
    </message>
    <message>
        <source>The key pressed later triggers first, while the key pressed earlier is released. The key pressed earlier must be fully released and pressed again to trigger anew.</source>
        <translation>後按⁠下的按⁠鍵優⁠先觸⁠發⁠，先⁠按⁠下的按⁠鍵被放⁠開⁠。先按⁠下的按⁠鍵需完⁠全放⁠開⁠後重⁠新按⁠下才⁠能再⁠次觸⁠發⁠。</translation>
    </message>
    <message>
        <source>Absolute priority trigger</source>
        <translation>絕對優先觸發</translation>
    </message>
    <message>
        <source>One of the keys can be selected for absolute priority triggering. Regardless of the state of the unselected key, the selected key will always trigger first when pressed</source>
        <translation>可選⁠擇其⁠中一⁠個按⁠鍵⁠絕⁠對優⁠先觸⁠發⁠。無⁠論另⁠一⁠個按⁠鍵⁠處⁠於何⁠種狀⁠態⁠，按⁠下所⁠選按⁠鍵⁠時總⁠是優⁠先⁠觸⁠發</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>衝突</translation>
    </message>
    <message>
        <source>When both keys are pressed simultaneously, neither will trigger. Once one key is fully released, the other key will trigger.</source>
        <translation>兩⁠個按⁠鍵同⁠時按⁠下時皆不觸⁠發⁠，其⁠中一⁠個按⁠鍵完⁠全放⁠開後⁠，另⁠一⁠個按⁠鍵才⁠會觸⁠發⁠。</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>快速觸發</translation>
    </message>
    <message>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>開⁠啟後將⁠與 RT 功⁠能同⁠時生⁠效⁠，可前⁠往「⁠鍵⁠程⁠」頁⁠面調⁠整 RT 靈⁠敏⁠度</translation>
    </message>
    <message>
        <source>Actuation point settings</source>
        <translation>觸發點設定</translation>
    </message>
    <message>
        <source>Set the actuation points for both bound keys. When both keys reach the actuation height, the SOCD function activates</source>
        <translation>設⁠定兩⁠個綁⁠定按⁠鍵的觸⁠發⁠點⁠。兩⁠個按⁠鍵都到⁠達⁠觸⁠發高⁠度時⁠，SOCD 功⁠能生⁠效</translation>
    </message>
    <message>
        <source>Both keys trigger simultaneously when fully bottomed out</source>
        <translation>完⁠全觸⁠底時兩⁠個按⁠鍵同⁠時觸⁠發</translation>
    </message>
</context>
<context>
    <name>SRDisplayManager</name>
    <message>
        <source>HomePage</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Failed to add</source>
        <translation>新增失敗</translation>
    </message>
    <message>
        <source>Picture list acquisition exception, unable to add. Please re-enter the driver.</source>
        <translation>圖片列表取得異常，無法新增，請重新進入驅動程式。</translation>
    </message>
    <message>
        <source>Image upload failed</source>
        <translation>圖片上傳失敗</translation>
    </message>
    <message>
        <source>Image uploads have reached their maximum</source>
        <translation>圖片上傳數量已達上限</translation>
    </message>
    <message>
        <source>Delete Material</source>
        <translation>刪除素材</translation>
    </message>
    <message>
        <source>Re-upload required after deletion, Confirm to delete this material</source>
        <translation>刪除後需重新上傳，確認刪除此素材？</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>確認刪除</translation>
    </message>
    <message>
        <source>Image naming</source>
        <translation>圖片命名</translation>
    </message>
    <message>
        <source>Upload and save</source>
        <translation>上傳並儲存</translation>
    </message>
    <message>
        <source>Unsaved Content Warning</source>
        <translation>未儲存內容提示</translation>
    </message>
    <message>
        <source>Switch Page,Unsaved records will be cleared,Would you like to upload the screen display first?</source>
        <translation>切換頁面將清除未儲存的內容，是否先上傳螢幕顯示？</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Upload Display</source>
        <translation>上傳顯示</translation>
    </message>
    <message>
        <source>Upload Screen Display</source>
        <translation>上傳螢幕顯示</translation>
    </message>
    <message>
        <source>Name cannot be the same as the home page name.</source>
        <translation>名稱不能與首頁名稱相同。</translation>
    </message>
    <message>
        <source>Invalid picture name</source>
        <translation>圖片名稱無效</translation>
    </message>
    <message>
        <source>Failed to get HomeBackground</source>
        <translation>取得首頁背景失敗</translation>
    </message>
    <message>
        <source>Failed to get picture list</source>
        <translation>取得圖片列表失敗</translation>
    </message>
    <message>
        <source>Failed to get ScreenTime</source>
        <translation>取得顯示時長失敗</translation>
    </message>
    <message>
        <source>Failed to set HomeBackground</source>
        <translation>設定首頁背景失敗</translation>
    </message>
    <message>
        <source>Failed to set setScreenTime</source>
        <translation>設定顯示時長失敗</translation>
    </message>
    <message>
        <source>The home page cannot be deleted.</source>
        <translation>首頁無法刪除。</translation>
    </message>
    <message>
        <source>Failed to delete this picture</source>
        <translation>刪除此圖片失敗</translation>
    </message>
    <message>
        <source>Failed to set the name.</source>
        <translation>設定名稱失敗。</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>The image path is empty.</source>
        <translation>圖片路徑為空。</translation>
    </message>
    <message>
        <source>Image deleted successfully</source>
        <translation>圖片刪除成功</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>Failed to rename this picture</source>
        <translation>圖片重新命名失敗</translation>
    </message>
    <message>
        <source>Failed to analyze this picture</source>
        <translation>圖片解析失敗</translation>
    </message>
    <message>
        <source>Image uploaded successfully. </source>
        <translation>圖片上傳成功。 </translation>
    </message>
    <message>
        <source>This picture cannot be read.</source>
        <translation>無法讀取此圖片。</translation>
    </message>
</context>
<context>
    <name>SRPlayShowManager</name>
    <message>
        <source>Custom Display</source>
        <translation>自訂顯示</translation>
    </message>
    <message>
        <source>Playback Order</source>
        <translation>播放順序</translation>
    </message>
</context>
<context>
    <name>STLightingManager</name>
    <message>
        <source>Failed to get current lighting effect Model</source>
        <translation>取得目前燈效失敗</translation>
    </message>
    <message>
        <source>Failed to get current lighting effect</source>
        <translation>取得目前燈效參數失敗</translation>
    </message>
    <message>
        <source>Failed to get current Singlelighting effect</source>
        <translation>取得目前漸層顏色失敗</translation>
    </message>
    <message>
        <source>Failed to switch lighting effect</source>
        <translation>切換燈效失敗</translation>
    </message>
    <message>
        <source>Failed to update current Singlelighting effect</source>
        <translation>更新漸層顏色失敗</translation>
    </message>
    <message>
        <source>Failed to update current lighting effect</source>
        <translation>更新目前燈效失敗</translation>
    </message>
    <message>
        <source>Failed to synchronized lighting effect</source>
        <translation>同步燈效失敗</translation>
    </message>
    <message>
        <source>Failed to set newLightMode</source>
        <translation>設定充電狀態模式失敗</translation>
    </message>
    <message>
        <source>Failed to set newLightSwitch</source>
        <translation>設定燈光開關失敗</translation>
    </message>
    <message>
        <source>Light strip turned on successfully</source>
        <translation>燈條已開啟</translation>
    </message>
    <message>
        <source>Light strip turned off successfully</source>
        <translation>燈條已關閉</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>恆亮</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光譜</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>波浪</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>流光</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>閃爍</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>漸層</translation>
    </message>
</context>
<context>
    <name>STLightingPage</name>
    <message>
        <source>Light strip</source>
        <translation>燈條</translation>
    </message>
    <message>
        <source>Nameplate light</source>
        <translation>銘牌燈</translation>
    </message>
</context>
<context>
    <name>STSettingManager</name>
    <message>
        <source>Failed to read frequency band</source>
        <translation>讀取頻段失敗</translation>
    </message>
    <message>
        <source>Failed to write frequency band</source>
        <translation>設定頻段失敗</translation>
    </message>
    <message>
        <source>Fail to set screen light</source>
        <translation>設定螢幕亮度失敗</translation>
    </message>
    <message>
        <source>Factory reset successful</source>
        <translation>恢復原廠設定成功</translation>
    </message>
    <message>
        <source>Factory reset failed</source>
        <translation>恢復原廠設定失敗</translation>
    </message>
</context>
<context>
    <name>STSettingPage</name>
    <message>
        <source>Firmware Update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>恢復原廠設定</translation>
    </message>
    <message>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>所有個人化設定都將被刪除。確定要恢復原廠設定嗎？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Firmware update log</source>
        <translation>韌體更新紀錄</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>接收器更新紀錄</translation>
    </message>
</context>
<context>
    <name>SensorAnglePanel</name>
    <message>
        <source>Sensor angle</source>
        <translation>感測器角度</translation>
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
    <name>SrCustomDisplayPanel</name>
    <message>
        <source>*Check to display</source>
        <translation>*勾選後顯示</translation>
    </message>
    <message>
        <source>Set Display Duration</source>
        <translation>設定顯示時長</translation>
    </message>
    <message>
        <source>Display duration of %1</source>
        <translation>%1 的顯示時長</translation>
    </message>
</context>
<context>
    <name>SrParameterPanel</name>
    <message>
        <source>Wallpaper %1</source>
        <translation>桌布 %1</translation>
    </message>
</context>
<context>
    <name>SrPicturePanel</name>
    <message>
        <source>Custom Materials</source>
        <translation>自訂素材</translation>
    </message>
    <message>
        <source>Upload formats only support JPG, PNG, GIF</source>
        <translation>僅支援上傳 JPG、PNG、GIF 格式</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>新增圖片</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>刪除%1</translation>
    </message>
</context>
<context>
    <name>SrPlayOrderPanel</name>
    <message>
        <source>*Drag to sort</source>
        <translation>*拖曳排序</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>首頁</translation>
    </message>
</context>
<context>
    <name>SrRGBPanel</name>
    <message>
        <source>latest</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>紅色數值</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>綠色數值</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>藍色數值</translation>
    </message>
</context>
<context>
    <name>SrTextPanel</name>
    <message>
        <source>Please enter text</source>
        <translation>請輸入文字</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字級</translation>
    </message>
    <message>
        <source>small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>big</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>文字顏色</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Font size: %1</source>
        <translation>字級：%1</translation>
    </message>
</context>
<context>
    <name>StCustomRGBPanel</name>
    <message>
        <source>End color</source>
        <translation>結束顏色</translation>
    </message>
    <message>
        <source>Start color</source>
        <translation>起始顏色</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>紅色數值</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>綠色數值</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>藍色數值</translation>
    </message>
</context>
<context>
    <name>StFrequencyBandPanel</name>
    <message>
        <source>Frequency band</source>
        <translation>頻段</translation>
    </message>
    <message>
        <source>After adjusting the frequency band, place the mouse on the base to re-pair</source>
        <translation>調整頻段後，請將滑鼠放回底座重新配對</translation>
    </message>
</context>
<context>
    <name>StFwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.</source>
        <translation>更新過程中請勿中斷滑鼠連線或關閉軟體。更新完成後，請重新連接滑鼠。</translation>
    </message>
    <message>
        <source>Last version: </source>
        <translation>最新版本： </translation>
    </message>
</context>
<context>
    <name>StGradientDirectionPanel</name>
    <message>
        <source>Light Direction</source>
        <translation>燈光方向</translation>
    </message>
</context>
<context>
    <name>StLightEffectsPanel</name>
    <message>
        <source>Synchronized headphones</source>
        <translation>同步耳機</translation>
    </message>
    <message>
        <source>Synchronized station</source>
        <translation>同步底座</translation>
    </message>
    <message>
        <source>Synchronized nameplate light</source>
        <translation>同步銘牌燈</translation>
    </message>
    <message>
        <source>Synchronized light strip</source>
        <translation>同步燈條</translation>
    </message>
    <message>
        <source>Lighting Effects</source>
        <translation>燈效</translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation>充電狀態</translation>
    </message>
    <message>
        <source>Display mouse battery priority when checked</source>
        <translation>勾選後優先顯示滑鼠電量</translation>
    </message>
    <message>
        <source>Ambient Lighting</source>
        <translation>氛圍燈</translation>
    </message>
    <message>
        <source>Custom priority, no charge lights</source>
        <translation>自訂優先，不顯示充電燈</translation>
    </message>
    <message>
        <source>Charging Indicator</source>
        <translation>充電指示燈</translation>
    </message>
    <message>
        <source>Ambient light shows charging status</source>
        <translation>氛圍燈顯示充電狀態</translation>
    </message>
    <message>
        <source>Lighting Effects on/off</source>
        <translation>燈效開關</translation>
    </message>
</context>
<context>
    <name>StScreenLightSliderPanel</name>
    <message>
        <source>Screen Light</source>
        <translation>螢幕亮度</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Orvane cannot start: HOME is not set and the user account names no home folder. Set HOME and start it again.</source>
        <translation>Orvane 無法啟動：未設定 HOME，且使用者帳戶中也沒有主資料夾。請設定 HOME 後重新啟動。</translation>
    </message>
    <message>
        <source>Orvane cannot start: DISPLAY is not set, so there is no X display to show its window on.</source>
        <translation>Orvane 無法啟動：未設定 DISPLAY，沒有可顯示視窗的 X 顯示器。</translation>
    </message>
    <message>
        <source>Orvane cannot start: no X server answers at DISPLAY=%1.</source>
        <translation>Orvane 無法啟動：DISPLAY=%1 上沒有回應的 X 伺服器。</translation>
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
    <name>StepButton</name>
    <message>
        <source>Decrease %1</source>
        <translation>減少%1</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減少</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>增加%1</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>增加</translation>
    </message>
</context>
<context>
    <name>SurroundPannerPanel</name>
    <message>
        <source>Gain %1</source>
        <translation>%1 增益</translation>
    </message>
</context>
<context>
    <name>SurroundSoundStandardPage</name>
    <message>
        <source>Surround panner</source>
        <translation>環繞聲像</translation>
    </message>
    <message>
        <source>Spatial audio</source>
        <translation>空間音訊</translation>
    </message>
    <message>
        <source>Virtual 7.1 surround sound</source>
        <translation>虛擬7.1環繞音效</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>近</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>遠</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>房間類型</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 開/關</translation>
    </message>
</context>
<context>
    <name>SurroundSoundZW5Page</name>
    <message>
        <source>Virtual 7.1 surround sound</source>
        <translation>虛擬7.1環繞音效</translation>
    </message>
    <message>
        <source>Surround Sound Enhancement</source>
        <translation>環繞音效增強</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>近</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>遠</translation>
    </message>
    <message>
        <source>Gaming 7.1</source>
        <translation>遊戲7.1</translation>
    </message>
    <message>
        <source>Movie 7.1</source>
        <translation>電影7.1</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>房間類型</translation>
    </message>
</context>
<context>
    <name>SyncSurroundPannerSlider</name>
    <message>
        <source>Gain of every channel</source>
        <translation>所有聲道增益</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>減少%1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>增加%1</translation>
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
    <name>TGLSettingPanel</name>
    <message>
        <source>Single-click the key to toggle continuous trigger on/off, while a long press triggers continuously until the key is released</source>
        <translation>單⁠擊按⁠鍵可開⁠啟/關⁠閉連⁠續觸⁠發⁠，長⁠按則持⁠續觸⁠發⁠直⁠到放⁠開按⁠鍵</translation>
    </message>
    <message>
        <source>Toggle switch/Continuous trigger</source>
        <translation>切換/連續觸發</translation>
    </message>
    <message>
        <source>Long press duration</source>
        <translation>長按時長</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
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
        <translation>圖⁠示僅⁠供⁠參⁠考⁠，不代⁠表實⁠際顯⁠示</translation>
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
        <translation>依按⁠下或放⁠開按⁠鍵的意⁠圖⁠，動⁠態調⁠整觸⁠發與重⁠置鍵⁠程</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>底部死區</translation>
    </message>
    <message>
        <source>Automatically limit the bottom lift reset stroke to enhance stability and prevent disconnection.</source>
        <translation>自⁠動⁠限⁠制⁠底⁠部抬⁠起重⁠置鍵⁠程⁠，提⁠升穩⁠定⁠性⁠，防⁠止斷⁠觸⁠。</translation>
    </message>
    <message>
        <source>RT trigger sensitivity</source>
        <translation>RT觸發靈敏度</translation>
    </message>
    <message>
        <source>Keys actuate at set sensitivity and can be re-actuated at reset points.</source>
        <translation>按⁠鍵依設⁠定靈⁠敏⁠度觸⁠發⁠，並⁠可在重⁠置點⁠再⁠次觸⁠發⁠。</translation>
    </message>
    <message>
        <source>RT reset sensitivity</source>
        <translation>RT重置靈敏度</translation>
    </message>
    <message>
        <source>Reset the key at the set sensitivity.</source>
        <translation>依設⁠定靈⁠敏⁠度重⁠置按⁠鍵⁠。</translation>
    </message>
    <message>
        <source>Allows RT sensitivity and trigger distance of less than 0.1mm</source>
        <translation>允⁠許⁠RT⁠靈⁠敏⁠度與觸⁠發⁠距⁠離小⁠於0.1mm</translation>
    </message>
    <message>
        <source>When the initial trigger value is less than 0.15mm,false triggering and automatic triggering may occur.Please set it carefully; it is recommended to be greater than 0.15mm.</source>
        <translation>初⁠始⁠觸⁠發⁠值小⁠於0.15mm時⁠，可⁠能出⁠現誤⁠觸⁠發與自⁠動觸⁠發⁠，請⁠謹⁠慎設⁠定⁠，建⁠議大⁠於0.15mm⁠。</translation>
    </message>
    <message>
        <source>When the RT value is less than 0.1mm, your finger may vibrate slightly causing continuous failure to trigger. Please set it carefully; it is recommended to be greater than 0.1mm.</source>
        <translation>RT⁠值小⁠於0.1mm時⁠，手⁠指⁠輕⁠微抖⁠動可⁠能導⁠致持⁠續無⁠法觸⁠發⁠，請⁠謹⁠慎設⁠定⁠，建⁠議大⁠於0.1mm⁠。</translation>
    </message>
    <message>
        <source>Same trigger and reset sensitivity</source>
        <translation>觸⁠發與重⁠置靈⁠敏⁠度相⁠同</translation>
    </message>
    <message>
        <source>Select keys on the keyboard above to set their travel</source>
        <translation>請⁠先在上⁠方鍵⁠盤中選⁠擇按⁠鍵⁠，再設⁠定其鍵⁠程</translation>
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
    <name>UltraFastScanningPage</name>
    <message>
        <source>Hyper Core</source>
        <translation>超核</translation>
    </message>
    <message>
        <source>Ultra-high frequency power, extreme performance release</source>
        <translation>超⁠高⁠頻動⁠力⁠，極⁠致效⁠能釋⁠放</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火力</translation>
    </message>
    <message>
        <source>High-frequency power, unleashing top-tier gaming performance</source>
        <translation>高⁠頻動⁠力⁠，釋⁠放頂⁠級遊⁠戲效⁠能</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Balanced power, efficient performance</source>
        <translation>均衡功耗，高效效能</translation>
    </message>
    <message>
        <source>*Performance mode adjusts the keyboard response speed, more &apos;S&apos; means lower delay.</source>
        <translation>*效⁠能模⁠式用⁠於調⁠整鍵⁠盤⁠回⁠應速⁠度⁠，「⁠S⁠」越⁠多延⁠遲越⁠低⁠。</translation>
    </message>
    <message>
        <source>WASD performance: </source>
        <translation>WASD 效能： </translation>
    </message>
    <message>
        <source>Other keys&apos; performance: </source>
        <translation>其他按鍵效能： </translation>
    </message>
    <message>
        <source>Maximum battery life with light off: </source>
        <translation>關燈最長續航： </translation>
    </message>
    <message>
        <source>Auto-on for wired or charging</source>
        <translation>有⁠線或充⁠電⁠時自⁠動開⁠啟</translation>
    </message>
    <message>
        <source>In wireless mode, after connecting the power cable, there is an automatic mode switch with ~5 seconds delay.</source>
        <translation>無⁠線模⁠式下⁠接⁠上電⁠源⁠線後⁠，約 5 秒⁠後自⁠動⁠切⁠換模⁠式⁠。</translation>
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
    <name>UpdateOfferPopup</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
</context>
<context>
    <name>UpdatePassword</name>
    <message>
        <source>update password</source>
        <translation>修改密碼</translation>
    </message>
    <message>
        <source>Please enter the original password</source>
        <translation>請輸入原密碼</translation>
    </message>
    <message>
        <source>Please enter the newPassword</source>
        <translation>請輸入新密碼</translation>
    </message>
    <message>
        <source>Please confirm the newPassword</source>
        <translation>請確認新密碼</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>UploadConfigPopup</name>
    <message>
        <source>Upload the current profile</source>
        <translation>上傳目前設定檔</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>裝置型號</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>設定檔名稱</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>確認上傳</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UsbReportPanel</name>
    <message>
        <source>USB report</source>
        <translation>USB 回報率</translation>
    </message>
</context>
<context>
    <name>UserCenter</name>
    <message>
        <source>:）Cloud Backup, Easily Manage Your Configuration Files</source>
        <translation>:）雲端備份，輕鬆管理您的設定檔</translation>
    </message>
    <message>
        <source>Account registration</source>
        <translation>帳號註冊</translation>
    </message>
    <message>
        <source>Account login</source>
        <translation>帳號登入</translation>
    </message>
    <message>
        <source>Scan code</source>
        <translation>掃碼登入</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Account login/Email login</source>
        <translation>帳號/電子郵件登入</translation>
    </message>
    <message>
        <source>password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>forgot password</source>
        <translation>忘記密碼</translation>
    </message>
    <message>
        <source>Register Now</source>
        <translation>立即註冊</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>確認密碼</translation>
    </message>
    <message>
        <source>email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Return to login</source>
        <translation>返回登入</translation>
    </message>
    <message>
        <source>Use WeChat scan to log in and bind</source>
        <translation>使用微信掃碼登入並綁定</translation>
    </message>
</context>
<context>
    <name>UserConfigure</name>
    <message>
        <source>Bluetooth mode does not support this feature</source>
        <translation>藍牙模式不支援此功能</translation>
    </message>
    <message>
        <source>The device supports this feature in wired mode only</source>
        <translation>此裝置僅在有線模式下支援此功能</translation>
    </message>
    <message>
        <source>Log in to upload backups</source>
        <translation>登入後即可上傳備份</translation>
    </message>
    <message>
        <source>Log in to download backups</source>
        <translation>登入後即可下載備份</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>新增設定檔</translation>
    </message>
    <message>
        <source>%1, picked up: choose a program to bind it to</source>
        <translation>%1，已拾取：選擇要綁定的程式</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1，已選取</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>刪除%1</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>重新命名%1</translation>
    </message>
    <message>
        <source>Upload %1 to the cloud</source>
        <translation>將%1上傳到雲端</translation>
    </message>
    <message>
        <source>Download a profile from the cloud</source>
        <translation>從雲端下載設定檔</translation>
    </message>
    <message>
        <source>%1 keeps no profiles: its settings apply as you change them.</source>
        <translation>%1 沒有設定檔：設定在變更時立即生效。</translation>
    </message>
    <message>
        <source>%1 has no stored profile yet: its settings apply as you change them.</source>
        <translation>%1 尚無已儲存的設定檔：設定在變更時立即生效。</translation>
    </message>
    <message>
        <source>My profile</source>
        <translation>我的設定檔</translation>
    </message>
</context>
<context>
    <name>UserPopup</name>
    <message>
        <source>Nickname:</source>
        <translation>暱稱：</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>帳號：</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>電子郵件：</translation>
    </message>
    <message>
        <source>Bind Original Account</source>
        <translation>綁定原帳號</translation>
    </message>
    <message>
        <source>Bind WeChat</source>
        <translation>綁定微信</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>修改密碼</translation>
    </message>
    <message>
        <source>Change password (requires account binding)</source>
        <translation>修改密碼（需綁定帳號）</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>登出</translation>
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
    <message>
        <source>Dark theme</source>
        <translation>深色主題</translation>
    </message>
    <message>
        <source>Light theme</source>
        <translation>淺色主題</translation>
    </message>
    <message>
        <source>Software settings</source>
        <translation>軟體設定</translation>
    </message>
</context>
<context>
    <name>WindowsPointerSpeedSettingPanel</name>
    <message>
        <source>Windows pointer speed setting</source>
        <translation>Windows指標速度設定</translation>
    </message>
</context>
<context>
    <name>WindowsRollerSpeedSettingPanel</name>
    <message>
        <source>Windows roller speed setting</source>
        <translation>Windows滾輪速度設定</translation>
    </message>
    <message>
        <source>Scroll the entire line</source>
        <translation>一次捲動多行</translation>
    </message>
    <message>
        <source>Change by the set number of rows per scroll</source>
        <translation>每次捲動設定的行數</translation>
    </message>
    <message>
        <source>Scroll full page</source>
        <translation>一次捲動一頁</translation>
    </message>
    <message>
        <source>Scroll one entire page at a time</source>
        <translation>每次捲動一整頁</translation>
    </message>
</context>
<context>
    <name>WirelessSleepTimePanel</name>
    <message>
        <source>Wireless Sleep Time</source>
        <translation>無線休眠時間</translation>
    </message>
    <message>
        <source>The keyboard will enter sleep mode if not used within the specified time</source>
        <translation>鍵⁠盤在設⁠定時⁠間內未使⁠用將進⁠入休⁠眠模⁠式</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 數值</translation>
    </message>
</context>
<context>
    <name>Zizivivaz54PerformancePage</name>
    <message>
        <source>Fury gaming</source>
        <translation>狂暴電競</translation>
    </message>
    <message>
        <source>≥20K engine rate
Blazing-fast scanning, extreme performance</source>
        <translation>≥20K引擎幀率
極速掃描，極致性能</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>電競超核</translation>
    </message>
    <message>
        <source>≥13K engine rate
Full-throttle esports, power unlocked</source>
        <translation>≥13K引擎幀率
全力電競，性能解鎖</translation>
    </message>
    <message>
        <source>≥10K engine rate
Full-throttle esports, power unlocked</source>
        <translation>≥10K引擎幀率
全力電競，性能解鎖</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>超核</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>超核遊戲，
精準回應</translation>
    </message>
</context>
<context>
    <name>ZizivivazPerformancePage</name>
    <message>
        <source>(Corded Gaming)</source>
        <translation>(有線電競)</translation>
    </message>
    <message>
        <source>(Corded
Gaming)</source>
        <translation>(有線
電競)</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>電競超核</translation>
    </message>
    <message>
        <source>Full-speed competition,
performance unleashed</source>
        <translation>全速競技，
性能釋放</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>超核</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>超核遊戲，
精準回應</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火力</translation>
    </message>
    <message>
        <source>Master esports with ease</source>
        <translation>輕鬆掌控電競</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Esports games mastered with ease</source>
        <translation>輕鬆駕馭電競遊戲</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>辦公</translation>
    </message>
    <message>
        <source>Gaming &amp; work,
perfect balance</source>
        <translation>遊戲辦公，
完美平衡</translation>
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
