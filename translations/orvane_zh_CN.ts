<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutTheDriverPage</name>
    <message>
        <source>Driver software update</source>
        <translation>驱动软件更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>更新日志</translation>
    </message>
    <message>
        <source>Current version V</source>
        <translation>当前版本 V</translation>
    </message>
    <message>
        <source>Start automatically at boot</source>
        <translation>开机自动启动</translation>
    </message>
    <message>
        <source>Silent background since startup</source>
        <translation>启动后在后台静默运行</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Use an Orvane pop-up</source>
        <translation>使用 Orvane 弹窗</translation>
    </message>
    <message>
        <source>Use a Windows pop-up window</source>
        <translation>使用 Windows 弹窗</translation>
    </message>
    <message>
        <source>Minimize to system tray on close</source>
        <translation>关闭时最小化到系统托盘</translation>
    </message>
    <message>
        <source>System tray battery icon color</source>
        <translation>系统托盘电量图标颜色</translation>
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
        <translation>联系我们</translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <translation>版权所有</translation>
    </message>
    <message>
        <source>No update tool installed: updates come through your package manager.</source>
        <translation>未安装更新工具：请通过软件包管理器获取更新。</translation>
    </message>
    <message>
        <source>No system tray on this desktop: closing minimizes the window instead.</source>
        <translation>此桌面没有系统托盘：关闭窗口时将改为最小化。</translation>
    </message>
</context>
<context>
    <name>AddCustomLightModePopup</name>
    <message>
        <source>Add custom Lighting Effect</source>
        <translation>添加自定义灯效</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>Up to 4 Chinese characters or 12 English letters/numbers</source>
        <translation>最多4个汉字或12个英文字母/数字</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>纯色</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Return Travel Distance</source>
        <translation>返回键程设置</translation>
    </message>
    <message>
        <source>Press the key from all sides for more accurate calibration.</source>
        <translation>从各个方向按压按键，校准更精准。</translation>
    </message>
    <message>
        <source>Switch Calibration</source>
        <translation>轴体校准</translation>
    </message>
    <message>
        <source> first click the [Start Calibration] button</source>
        <translation> 请先点击【开始校准】按钮</translation>
    </message>
    <message>
        <source> and fully press the keys that need calibration.</source>
        <translation> ，然后将需要校准的按键完全按下。</translation>
    </message>
    <message>
        <source> When the key turns</source>
        <translation> 按键变为</translation>
    </message>
    <message>
        <source> green</source>
        <translation> 绿色</translation>
    </message>
    <message>
        <source>, it indicates that the key has been</source>
        <translation>时，表示该按键已</translation>
    </message>
    <message>
        <source> successfully calibrated</source>
        <translation> 校准成功</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>After calibration is complete, click the [Save Calibration] button</source>
        <translation>校准完成后，请点击【保存校准】按钮</translation>
    </message>
    <message>
        <source>Save calibration</source>
        <translation>保存校准</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>开始校准</translation>
    </message>
    <message>
        <source>Adaptive calibration</source>
        <translation>自适应校准</translation>
    </message>
    <message>
        <source>Adaptively correct errors based on the usage environment and habits to ensure stability</source>
        <translation>根据使用环境和习惯自适应修正误差，确保稳定</translation>
    </message>
    <message>
        <source>Turning it off may increase the risk of key chattering and accidental activation.</source>
        <translation>关闭后可能增加按键连击和误触发的风险。</translation>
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
        <translation>设备 ID</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>已配对</translation>
    </message>
</context>
<context>
    <name>ConfigEngine</name>
    <message>
        <source>Could not save settings: %1</source>
        <translation>无法保存设置：%1</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>磁盘已满</translation>
    </message>
</context>
<context>
    <name>ConfigSetManager</name>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Receiver pairing</source>
        <translation>接收器配对</translation>
    </message>
    <message>
        <source>About the driver</source>
        <translation>关于驱动</translation>
    </message>
    <message>
        <source>These translations were just completed by the Tolvo community.</source>
        <translation>本翻译由 Tolvo 社区完成。</translation>
    </message>
    <message>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make tolvo’s user experience more user-friendly.</source>
        <translation>如果您对硬件产品或驱动软件有任何建议或疑问，欢迎联系我们；我们将持续优化，让 tolvo 的用户体验更加友好。</translation>
    </message>
    <message>
        <source>Scan the official WeChat account of tolvo to update tolvo brand news from time to time!</source>
        <translation>扫码关注 tolvo 官方微信公众号，不定期获取 tolvo 品牌资讯！</translation>
    </message>
    <message>
        <source>Open source license</source>
        <translation>开源许可</translation>
    </message>
    <message>
        <source>tolvo official website</source>
        <translation>tolvo 官网</translation>
    </message>
    <message>
        <source>These translations were just completed by the Isvel community</source>
        <translation>本翻译由 Isvel 社区完成。</translation>
    </message>
    <message>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make isvel’s user experience more user-friendly.</source>
        <translation>如果您对硬件产品或驱动软件有任何建议或疑问，欢迎联系我们；我们将持续优化，让 isvel 的用户体验更加友好。</translation>
    </message>
    <message>
        <source>Scan the official WeChat account of isvel to update isvel brand news from time to time!</source>
        <translation>扫码关注 isvel 官方微信公众号，不定期获取 isvel 品牌资讯！</translation>
    </message>
    <message>
        <source>isvel official website</source>
        <translation>isvel 官网</translation>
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
        <translation>设置</translation>
    </message>
    <message>
        <source>Open error log</source>
        <translation>打开错误日志</translation>
    </message>
</context>
<context>
    <name>CustomPopup</name>
    <message>
        <source>Delete Custom Lighting Effect</source>
        <translation>删除自定义灯效</translation>
    </message>
    <message>
        <source>Confirm deletion of this lighting effect. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>确定删除此灯效吗？删除后无法恢复，需要重新添加。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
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
        <translation>当前</translation>
    </message>
    <message>
        <source>Select Color from the Left</source>
        <translation>请从左侧选择颜色</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>彩虹</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
</context>
<context>
    <name>CustomUpdateLogPopup</name>
    <message>
        <source>Driver update log</source>
        <translation>驱动更新日志</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>DeleteInfo</name>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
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
        <translation>点击进入</translation>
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
        <translation>概览</translation>
    </message>
    <message>
        <source>Device not detected, please reconnect or go to the upper right corner [Settings-Receiver Pairing-Perform Pairing Recognition]</source>
        <translation>未检测到设备，请重新连接，或前往右上角【设置 - 接收器配对】进行配对识别</translation>
    </message>
    <message>
        <source>Device not detected, please try again</source>
        <translation>未检测到设备，请重试</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Remap</source>
        <translation>按键映射</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Keyboard settings</source>
        <translation>键盘设置</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>键程</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Mouse settings</source>
        <translation>鼠标设置</translation>
    </message>
    <message>
        <source>Screen devices</source>
        <translation>屏幕设备</translation>
    </message>
    <message>
        <source>Screen playShow</source>
        <translation>屏幕轮播</translation>
    </message>
    <message>
        <source>Screen Lights</source>
        <translation>屏幕灯光</translation>
    </message>
    <message>
        <source>Station setting</source>
        <translation>底座设置</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>环绕声</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Headphone settings</source>
        <translation>耳机设置</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Cross-device</source>
        <translation>跨设备</translation>
    </message>
</context>
<context>
    <name>FwStartUp</name>
    <message>
        <source>Upgrade failed, please close the window and try again.</source>
        <translation>升级失败，请关闭窗口后重试。</translation>
    </message>
    <message>
        <source>The keyboard may restart during the upgrade process. This is normal and should be ignored.</source>
        <translation>升级过程中键盘可能会重启，属于正常现象，请忽略。</translation>
    </message>
    <message>
        <source>Please wait while upgrading, currently </source>
        <translation>正在升级，请稍候，当前进度 </translation>
    </message>
</context>
<context>
    <name>GradientDirectionPanel</name>
    <message>
        <source>Light Direction</source>
        <translation>灯光方向</translation>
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
        <translation>轴下灯</translation>
    </message>
    <message>
        <source>SideLights</source>
        <translation>侧灯</translation>
    </message>
    <message>
        <source>RgbIndicator</source>
        <translation>状态灯</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>极光</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>流动</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>霓虹</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>雨滴</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>触发</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>涟漪</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>贪吃蛇</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光谱</translation>
    </message>
    <message>
        <source>Starlight</source>
        <translation>星光</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>常亮</translation>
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
        <translation>蓝天</translation>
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
        <translation>赛车</translation>
    </message>
    <message>
        <source>Failed to get dynamic lighting effects</source>
        <translation>获取动态灯效失败</translation>
    </message>
    <message>
        <source>Failed to get static lighting effects</source>
        <translation>获取静态灯效失败</translation>
    </message>
    <message>
        <source>Failed to get current lighting effect</source>
        <translation>获取当前灯效失败</translation>
    </message>
    <message>
        <source>Failed to get backlight switch</source>
        <translation>获取背光开关失败</translation>
    </message>
    <message>
        <source>Failed to switch lighting effect</source>
        <translation>切换灯效失败</translation>
    </message>
    <message>
        <source>Failed to update dynamic lighting effect</source>
        <translation>更新动态灯效失败</translation>
    </message>
    <message>
        <source>Failed to set backlight switch</source>
        <translation>设置背光开关失败</translation>
    </message>
    <message>
        <source>Failed to retrieve lighting for each key</source>
        <translation>获取单键灯光失败</translation>
    </message>
    <message>
        <source>Failed to update static lighting effect</source>
        <translation>更新静态灯效失败</translation>
    </message>
    <message>
        <source>Setting a blank name is not supported</source>
        <translation>不支持设置空白名称</translation>
    </message>
    <message>
        <source>Number of custom lighting effects reached the limit</source>
        <translation>自定义灯效数量已达上限</translation>
    </message>
    <message>
        <source>Failed to add custom lighting effect</source>
        <translation>添加自定义灯效失败</translation>
    </message>
    <message>
        <source>Failed to delete custom lighting effect</source>
        <translation>删除自定义灯效失败</translation>
    </message>
    <message>
        <source>Please select any key on the keyboard</source>
        <translation>请在键盘上选择按键</translation>
    </message>
    <message>
        <source>Failed to set lighting for the selected keys</source>
        <translation>设置所选按键灯光失败</translation>
    </message>
    <message>
        <source>Failed to get dynamic sidelighting effects</source>
        <translation>获取侧灯动态灯效失败</translation>
    </message>
    <message>
        <source>Failed to get current Sidelighting effect</source>
        <translation>获取当前侧灯灯效失败</translation>
    </message>
    <message>
        <source>Failed to get SidelightSwitch state</source>
        <translation>获取侧灯开关状态失败</translation>
    </message>
    <message>
        <source>Failed to update Sidelighting effect</source>
        <translation>更新侧灯灯效失败</translation>
    </message>
    <message>
        <source>Failed to get Atmospherelighting effects</source>
        <translation>获取氛围灯灯效失败</translation>
    </message>
    <message>
        <source>Failed to get chargelighting effects</source>
        <translation>获取充电灯灯效失败</translation>
    </message>
    <message>
        <source>Failed to update charge lighting effect</source>
        <translation>更新充电灯灯效失败</translation>
    </message>
    <message>
        <source>Failed to update atmosphere lighting effect</source>
        <translation>更新氛围灯灯效失败</translation>
    </message>
</context>
<context>
    <name>KBLightingPage</name>
    <message>
        <source>Keyboard lighting</source>
        <translation>键盘灯光</translation>
    </message>
    <message>
        <source>Status lighting</source>
        <translation>状态灯光</translation>
    </message>
    <message>
        <source>Select All Keys</source>
        <translation>全选按键</translation>
    </message>
    <message>
        <source>Deselect All Keys</source>
        <translation>反选按键</translation>
    </message>
    <message>
        <source>Light Brightness</source>
        <translation>灯光亮度</translation>
    </message>
    <message>
        <source>Light Speed</source>
        <translation>灯光速度</translation>
    </message>
</context>
<context>
    <name>KBServiceManager</name>
    <message>
        <source>Right-click to deselect</source>
        <translation>右键单击取消选择</translation>
    </message>
</context>
<context>
    <name>KBTravelDistanceManager</name>
    <message>
        <source>Failed to get device parameters</source>
        <translation>获取设备参数失败</translation>
    </message>
    <message>
        <source>Failed to exit calibration</source>
        <translation>退出校准失败</translation>
    </message>
    <message>
        <source>Failed to get travel information</source>
        <translation>获取键程信息失败</translation>
    </message>
    <message>
        <source>Failed to set trigger stroke</source>
        <translation>设置触发键程失败</translation>
    </message>
    <message>
        <source>Failed to set actuation sensitivity and reset sensitivity</source>
        <translation>设置触发灵敏度和重置灵敏度失败</translation>
    </message>
    <message>
        <source>Failed to activate RT mode switch</source>
        <translation>开启RT模式失败</translation>
    </message>
    <message>
        <source>Failed to deactivate RT mode switch</source>
        <translation>关闭RT模式失败</translation>
    </message>
    <message>
        <source>Failed to set DeadZone</source>
        <translation>设置死区失败</translation>
    </message>
    <message>
        <source>Failed to write global RT config ID.</source>
        <translation>写入全局RT配置ID失败。</translation>
    </message>
    <message>
        <source>Failed to load global RT config ID.</source>
        <translation>读取全局RT配置ID失败。</translation>
    </message>
    <message>
        <source>Failed to write global RT config info.</source>
        <translation>写入全局RT配置信息失败。</translation>
    </message>
    <message>
        <source>Failed to start calibration</source>
        <translation>开始校准失败</translation>
    </message>
    <message>
        <source>Failed to save calibration</source>
        <translation>保存校准失败</translation>
    </message>
</context>
<context>
    <name>KBTravelDistancePage</name>
    <message>
        <source>Select All Keys</source>
        <translation>全选按键</translation>
    </message>
    <message>
        <source>Deselect All Keys</source>
        <translation>反选按键</translation>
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
        <translation>单击：</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>按键：</translation>
    </message>
    <message>
        <source>Original Key:</source>
        <translation>原按键：</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>If you want to help us improve the localized translation of your native language, or find an error, or your native language is not here. You can help too with just a few simple steps. Learn more.</source>
        <translation>如果您想帮助我们改进母语的本地化翻译、发现了翻译错误，或者这里没有您的母语，只需几个简单步骤即可参与。了解更多。</translation>
    </message>
</context>
<context>
    <name>LightingEffectsPanel</name>
    <message>
        <source>Lighting Effects</source>
        <translation>灯效</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Decorative light status</source>
        <translation>氛围灯状态</translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation>充电状态</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Delete cloud profile</source>
        <translation>删除云端配置</translation>
    </message>
    <message>
        <source>Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.</source>
        <translation>确定删除此云端配置吗？删除后无法恢复，需要重新添加。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Delete keyboard configuration</source>
        <translation>删除键盘配置</translation>
    </message>
    <message>
        <source>Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered</source>
        <translation>确定删除此配置文件吗？删除后无法恢复，需要重新添加。</translation>
    </message>
    <message>
        <source>Delete mouse configuration</source>
        <translation>删除鼠标配置</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.</source>
        <translation>系统检测到与设备多次通信失败，请确认设备处于 2.4G 模式且已唤醒。</translation>
    </message>
    <message>
        <source>Confrim</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Device initialization failed. Please try again later.</source>
        <translation>设备初始化失败，请稍后重试。</translation>
    </message>
    <message>
        <source>Log out of community account</source>
        <translation>退出社区账号</translation>
    </message>
    <message>
        <source>Confirm logout from community account; re-login required.</source>
        <translation>确定退出社区账号吗？退出后需要重新登录。</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>The current firmware is already the latest version</source>
        <translation>当前固件已是最新版本</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>暂无可用更新</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Button settings</source>
        <translation>按键设置</translation>
    </message>
    <message>
        <source>Please click the button that needs to be set first</source>
        <translation>请先点击需要设置的按键</translation>
    </message>
    <message>
        <source>Device communication</source>
        <translation>设备通信</translation>
    </message>
    <message>
        <source>Device communication failed, please re-plug the device or re-code</source>
        <translation>设备通信失败，请重新插拔设备或重新对码</translation>
    </message>
    <message>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. Please connect the mouse to the receiver cable, and click the mouse icon to upgrade after the wired connection. For details, see the update log.</source>
        <translation>检测到新固件，升级后可获得新的驱动功能和更多特性。请用接收器数据线连接鼠标，有线连接后点击鼠标图标进行升级。详情请查看更新日志。</translation>
    </message>
    <message>
        <source>Please connect to wired mode when upgrading firmware</source>
        <translation>升级固件时请使用有线模式连接</translation>
    </message>
    <message>
        <source>Save zoom ratio</source>
        <translation>保存缩放比例</translation>
    </message>
    <message>
        <source>Whether to save the zoom ratio</source>
        <translation>是否保存当前缩放比例？</translation>
    </message>
    <message>
        <source>Input is empty</source>
        <translation>输入为空</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>名称不能为空</translation>
    </message>
    <message>
        <source>Cannot delete default configuration</source>
        <translation>无法删除默认配置</translation>
    </message>
    <message>
        <source>Delete game/app configuration</source>
        <translation>删除游戏/应用配置</translation>
    </message>
    <message>
        <source>Add new configuration package</source>
        <translation>新建配置</translation>
    </message>
    <message>
        <source>rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <source>The application already exists</source>
        <translation>该应用已存在</translation>
    </message>
    <message>
        <source>Checking for updates failed: the update tool is not installed. Install new versions with your system&apos;s package manager.</source>
        <translation>检查更新失败：未安装更新工具。请使用系统的软件包管理器安装新版本。</translation>
    </message>
    <message>
        <source>Checking for updates failed: the update tool did not answer.</source>
        <translation>检查更新失败：更新工具没有响应。</translation>
    </message>
    <message>
        <source>Checking for updates failed: the update server could not be reached.</source>
        <translation>检查更新失败：无法连接更新服务器。</translation>
    </message>
    <message>
        <source>The update could not be started: the update tool is not installed.</source>
        <translation>无法开始更新：未安装更新工具。</translation>
    </message>
    <message>
        <source>The update did not finish: the update tool reported an error.</source>
        <translation>更新未完成：更新工具报告了错误。</translation>
    </message>
    <message>
        <source>Checking for updates failed.</source>
        <translation>检查更新失败。</translation>
    </message>
</context>
<context>
    <name>MsOverviewPanel</name>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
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
        <translation>型号</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>连接方式</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>鼠标固件版本</translation>
    </message>
    <message>
        <source>Dongle firmware version</source>
        <translation>接收器固件版本</translation>
    </message>
    <message>
        <source>Keyboard firmware version</source>
        <translation>键盘固件版本</translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation>Win 键锁定</translation>
    </message>
    <message>
        <source>Wireless sleep time</source>
        <translation>无线休眠时间</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>回报率</translation>
    </message>
    <message>
        <source>Lighting effect</source>
        <translation>灯效</translation>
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
        <translation>档位数量</translation>
    </message>
    <message>
        <source>Current gear</source>
        <translation>当前档位</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <source>Window mode</source>
        <translation>窗口模式</translation>
    </message>
    <message>
        <source>Automatic startup</source>
        <translation>开机自启</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Scroll one page</source>
        <translation>滚动一页</translation>
    </message>
    <message>
        <source>Scroll </source>
        <translation>滚动 </translation>
    </message>
    <message>
        <source> lines</source>
        <translation> 行</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>指针速度</translation>
    </message>
    <message>
        <source>Roller speed</source>
        <translation>滚轮速度</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Adative</source>
        <translation>自适应</translation>
    </message>
    <message>
        <source>Maximum RF</source>
        <translation>最大射频功率</translation>
    </message>
    <message>
        <source>true</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>false</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Communication
protocol</source>
        <translation>通信协议</translation>
    </message>
    <message>
        <source>Key scan rate</source>
        <translation>按键扫描率</translation>
    </message>
    <message>
        <source>RF strategy</source>
        <translation>射频策略</translation>
    </message>
    <message>
        <source>Motion sync</source>
        <translation>运动同步</translation>
    </message>
    <message>
        <source>Linear correction</source>
        <translation>直线修正</translation>
    </message>
    <message>
        <source>Ripple correction</source>
        <translation>纹波修正</translation>
    </message>
    <message>
        <source>Lift-off distance(mm)</source>
        <translation>静默高度(mm)</translation>
    </message>
    <message>
        <source>Buttons press debounce delay</source>
        <translation>按键按下消抖延迟</translation>
    </message>
    <message>
        <source>Buttons lift debounce delay</source>
        <translation>按键抬起消抖延迟</translation>
    </message>
    <message>
        <source>Glass track technology</source>
        <translation>玻璃表面追踪</translation>
    </message>
    <message>
        <source>Sensor angle</source>
        <translation>传感器角度</translation>
    </message>
    <message>
        <source>Sleep time</source>
        <translation>休眠时间</translation>
    </message>
    <message>
        <source>(macro)</source>
        <translation>(宏)</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>有线</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>无线</translation>
    </message>
    <message>
        <source>ble</source>
        <translation>蓝牙</translation>
    </message>
</context>
<context>
    <name>OverviewPopup</name>
    <message>
        <source>Failed to obtain device information</source>
        <translation>获取设备信息失败</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>OverviewSection</name>
    <message>
        <source>Basic</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Under-switch Light</source>
        <translation>轴下灯</translation>
    </message>
    <message>
        <source>Decorative light</source>
        <translation>装饰灯</translation>
    </message>
    <message>
        <source>Software settings</source>
        <translation>软件设置</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>侧灯</translation>
    </message>
    <message>
        <source>Charging light</source>
        <translation>充电灯</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>OLED settings</source>
        <translation>OLED 设置</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Light strip</source>
        <translation>灯带</translation>
    </message>
    <message>
        <source>Nameplate light</source>
        <translation>铭牌灯</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
</context>
<context>
    <name>PairInfo</name>
    <message>
        <source>Press the 3 mouse buttons [left, middle, right] simultaneously</source>
        <translation>同时按住鼠标的【左键、中键、右键】3 个按键</translation>
    </message>
    <message>
        <source>Make sure the keyboard is switched to 2.4g mode;</source>
        <translation>请确认键盘已切换至 2.4G 模式；</translation>
    </message>
    <message>
        <source>press and hold FN+4 according to the model</source>
        <translation>根据型号长按 FN+4</translation>
    </message>
    <message>
        <source>press and hold FN+R according to the model</source>
        <translation>根据型号长按 FN+R</translation>
    </message>
    <message>
        <source>3 seconds to enter pairing</source>
        <translation>3 秒进入配对</translation>
    </message>
    <message>
        <source>Pairing..</source>
        <translation>配对中...</translation>
    </message>
    <message>
        <source>Pairing successful!</source>
        <translation>配对成功！</translation>
    </message>
    <message>
        <source>Pairing failed, please try again</source>
        <translation>配对失败，请重试</translation>
    </message>
</context>
<context>
    <name>PairInfo_JX</name>
    <message>
        <source>Pairing successful!</source>
        <translation>配对成功！</translation>
    </message>
    <message>
        <source>Pairing failed, please try again</source>
        <translation>配对失败，请重试</translation>
    </message>
</context>
<context>
    <name>PresetColumn</name>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>RT toggle key</source>
        <translation>RT切换键</translation>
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
        <translation>读取宏失败</translation>
    </message>
    <message>
        <source>Nothing to export from this device</source>
        <translation>此设备没有可导出的内容</translation>
    </message>
</context>
<context>
    <name>ReceiverPairingPage</name>
    <message>
        <source>Please select the device paired with the receiver</source>
        <translation>请选择要与接收器配对的设备</translation>
    </message>
    <message>
        <source>1. Please connect the product to be paired with a wired connection; 2. After selecting the device that requires the receiver to be paired, click Continue</source>
        <translation>1. 请用有线方式连接需要配对的产品；2. 选择需要与接收器配对的设备后，点击“继续”</translation>
    </message>
    <message>
        <source>Device not detected, please try again</source>
        <translation>未检测到设备，请重试</translation>
    </message>
    <message>
        <source>Continue (Enter key)</source>
        <translation>继续（Enter 键）</translation>
    </message>
    <message>
        <source>Please follow the steps</source>
        <translation>请按以下步骤操作</translation>
    </message>
    <message>
        <source>It is detected that there are currently multiple receivers, please keep only one.</source>
        <translation>检测到当前连接了多个接收器，请只保留一个。</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>第一步</translation>
    </message>
    <message>
        <source>Plug the receiver into the computer</source>
        <translation>将接收器插入电脑</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>第二步</translation>
    </message>
    <message>
        <source>Disconnect the wired connection first, 
 turn on the mouse power switch and then turn it on again</source>
        <translation>请先断开有线连接，
关闭鼠标电源开关后再重新打开</translation>
    </message>
    <message>
        <source>Disconnect the wired connection first, 
 and then switch the keyboard to 2.4G mode</source>
        <translation>请先断开有线连接，
再将键盘切换至 2.4G 模式</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>Connect the mouse in wired mode and plug the receiver into the computer</source>
        <translation>以有线模式连接鼠标，并将接收器插入电脑</translation>
    </message>
    <message>
        <source>Please select the device ID</source>
        <translation>请选择设备 ID</translation>
    </message>
    <message>
        <source>Please select a device ID first</source>
        <translation>请先选择设备 ID</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>第三步</translation>
    </message>
    <message>
        <source>Disconnect the wired connection</source>
        <translation>断开有线连接</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>第四步</translation>
    </message>
    <message>
        <source>Turn off the power, switch to 2.4G mode, then hold the Bluetooth button until the indicator flashes rapidly</source>
        <translation>关闭电源，切换至 2.4G 模式，然后长按蓝牙键直至指示灯快速闪烁</translation>
    </message>
    <message>
        <source>Turn off the power switch and then switch it back to 2.4G while pressing the left, middle, and right buttons</source>
        <translation>关闭电源开关，然后在按住左键、中键、右键的同时切换回 2.4G 模式</translation>
    </message>
</context>
<context>
    <name>RemapGrid</name>
    <message>
        <source>Remap</source>
        <translation>按键映射</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>If the name is duplicated, the existing material will be overwritten.</source>
        <translation>若名称重复，将覆盖已有素材。</translation>
    </message>
</context>
<context>
    <name>RestartInfo</name>
    <message>
        <source>Restart Required</source>
        <translation>需要重启</translation>
    </message>
    <message>
        <source>To ensure the driver works properly, please restart your computer after installation to use all features. If the issue persists after restart, please contact customer support.</source>
        <translation>为确保驱动正常工作并使用全部功能，请在安装完成后重启电脑。若重启后问题仍然存在，请联系客服。</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重启</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdatePopup</name>
    <message>
        <source>New version detected!</source>
        <translation>发现新版本！</translation>
    </message>
    <message>
        <source>Hi, would you like to update the Orvane driver software now? This update mainly includes the following features:</source>
        <translation>您好，是否立即更新 Orvane 驱动软件？本次更新主要包含以下内容：</translation>
    </message>
    <message>
        <source>Maybe later</source>
        <translation>稍后再说</translation>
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
        <translation>型号</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>连接方式</translation>
    </message>
    <message>
        <source>Station firmware version</source>
        <translation>底座固件版本</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Lighting effect</source>
        <translation>灯效</translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation>充电状态</translation>
    </message>
    <message>
        <source>Charging light</source>
        <translation>充电灯</translation>
    </message>
    <message>
        <source>Atmosphere light</source>
        <translation>氛围灯</translation>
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
        <translation>屏幕亮度</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>图片数量</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>有线</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>无线</translation>
    </message>
    <message>
        <source>ble</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>Failed to obtain device information</source>
        <translation>获取设备信息失败</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <source>Factory Config</source>
        <translation>出厂配置</translation>
    </message>
    <message>
        <source>Switch configuration successful</source>
        <translation>配置切换成功</translation>
    </message>
    <message>
        <source>Custom Value</source>
        <translation>自定义值</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Switch RT successfully</source>
        <translation>RT 切换成功</translation>
    </message>
    <message>
        <source>Switch DPI successfully</source>
        <translation>DPI 切换成功</translation>
    </message>
    <message>
        <source>Switching return rate successfully</source>
        <translation>回报率切换成功</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Use system theme</source>
        <translation>跟随系统主题</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <source>(Adjust window display size)</source>
        <translation>（调整窗口显示大小）</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Homepage Advertisement Display</source>
        <translation>首页广告展示</translation>
    </message>
</context>
<context>
    <name>TravelDistancePage</name>
    <message>
        <source>Key Level Indication</source>
        <translation>按键深度指示</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Illustration is not displayed correctly,is for reference only</source>
        <translation>图示仅供参考，不代表实际显示</translation>
    </message>
    <message>
        <source>Set trigger stroke</source>
        <translation>设置触发键程</translation>
    </message>
    <message>
        <source>Initial trigger stroke</source>
        <translation>初始触发键程</translation>
    </message>
    <message>
        <source>RT mode</source>
        <translation>RT模式</translation>
    </message>
    <message>
        <source>Dynamically adjust trigger and reset travel based on the intent of pressing or releasing the key</source>
        <translation>根据按下或松开按键的意图，动态调整触发与重置键程</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>底部死区</translation>
    </message>
    <message>
        <source>Automatically limit the bottom lift reset stroke to enhance stability and prevent disconnection.</source>
        <translation>自动限制底部抬起重置键程，提升稳定性，防止断触。</translation>
    </message>
    <message>
        <source>RT trigger sensitivity</source>
        <translation>RT触发灵敏度</translation>
    </message>
    <message>
        <source>Keys actuate at set sensitivity and can be re-actuated at reset points.</source>
        <translation>按键按设定灵敏度触发，并可在重置点再次触发。</translation>
    </message>
    <message>
        <source>RT reset sensitivity</source>
        <translation>RT重置灵敏度</translation>
    </message>
    <message>
        <source>Reset the key at the set sensitivity.</source>
        <translation>按设定灵敏度重置按键。</translation>
    </message>
    <message>
        <source>Allows RT sensitivity and trigger distance of less than 0.1mm</source>
        <translation>允许RT灵敏度和触发距离小于0.1mm</translation>
    </message>
    <message>
        <source>When the initial trigger value is less than 0.15mm,false triggering and automatic triggering may occur.Please set it carefully; it is recommended to be greater than 0.15mm.</source>
        <translation>初始触发值小于0.15mm时，可能出现误触发和自动触发，请谨慎设置，建议大于0.15mm。</translation>
    </message>
    <message>
        <source>When the RT value is less than 0.1mm, your finger may vibrate slightly causing continuous failure to trigger. Please set it carefully; it is recommended to be greater than 0.1mm.</source>
        <translation>RT值小于0.1mm时，手指轻微抖动可能导致持续无法触发，请谨慎设置，建议大于0.1mm。</translation>
    </message>
</context>
<context>
    <name>TrayIconMenu</name>
    <message>
        <source>Open Orvane</source>
        <translation>打开 Orvane</translation>
    </message>
    <message>
        <source>Reset window size</source>
        <translation>重置窗口大小</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>UpdateLogPopup</name>
    <message>
        <source>Driver update log</source>
        <translation>驱动更新日志</translation>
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
        <translation>配置切换成功</translation>
    </message>
    <message>
        <source>Current configuration</source>
        <translation>当前配置</translation>
    </message>
    <message>
        <source>Switch RT successfully</source>
        <translation>RT 切换成功</translation>
    </message>
    <message>
        <source>RT trigger sensitivity</source>
        <translation>RT 触发灵敏度</translation>
    </message>
    <message>
        <source>Custom Value</source>
        <translation>自定义值</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Switch DPI successfully</source>
        <translation>DPI 切换成功</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Switching return rate successfully</source>
        <translation>回报率切换成功</translation>
    </message>
    <message>
        <source>Rate of return</source>
        <translation>回报率</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Experience now</source>
        <translation>立即体验</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>%1 版本新功能</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Homepage</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>My profile: </source>
        <translation>我的配置： </translation>
    </message>
    <message>
        <source>My profile</source>
        <translation>我的配置</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>user</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Orvane is already running but did not answer; try again in a moment.</source>
        <translation>Orvane 已在运行但没有响应，请稍后再试。</translation>
    </message>
</context>
</TS>
