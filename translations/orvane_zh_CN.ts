<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AIControlsGridView</name>
    <message>
        <source>Not supported on this device</source>
        <translation>此设备不支持</translation>
    </message>
    <message>
        <source>AI shortcuts</source>
        <translation>AI快捷键</translation>
    </message>
</context>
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
        <translation>哔哩哔哩</translation>
    </message>
    <message>
        <source>Xiaohongshu</source>
        <translation>小红书</translation>
    </message>
    <message>
        <source>Shows a desktop notification from the tray icon</source>
        <translation>通过托盘图标显示桌面通知</translation>
    </message>
</context>
<context>
    <name>AccountField</name>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
</context>
<context>
    <name>AddConfigure</name>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please enter configuration name</source>
        <translation>请输入配置名称</translation>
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
        <translation>添加自定义灯效</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>Up to 4 Chinese characters or 12 English letters/numbers</source>
        <translation>最⁠多4个汉⁠字或12个英⁠文字⁠母⁠/数⁠字</translation>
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
    <name>AddReduceButton</name>
    <message>
        <source>Lines per scroll</source>
        <translation>每次滚动行数</translation>
    </message>
</context>
<context>
    <name>AiAssistantManager</name>
    <message>
        <source>Failed to open AI assistant</source>
        <translation>无法打开AI助手</translation>
    </message>
</context>
<context>
    <name>AppBindingBar</name>
    <message>
        <source>Games and Apps</source>
        <translation>游戏和应用</translation>
    </message>
    <message>
        <source>Switching by application is not available in this session</source>
        <translation>当前会话不支持按应用切换</translation>
    </message>
    <message>
        <source>add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Add program</source>
        <translation>添加程序</translation>
    </message>
    <message>
        <source>Bindings of %1</source>
        <translation>%1的绑定</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>删除%1</translation>
    </message>
    <message>
        <source>Next program</source>
        <translation>下一个程序</translation>
    </message>
    <message>
        <source>No programs yet. Press “%1” to choose one, then drag a profile onto it.</source>
        <translation>还没有程序。点击“%1”选择一个程序，然后将配置文件拖到它上面。</translation>
    </message>
</context>
<context>
    <name>AppDetailsPopup</name>
    <message>
        <source>App details</source>
        <translation>应用详情</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>The archive holds an entry that may not be unpacked: &quot;%1&quot;</source>
        <translation>压缩包中含有不允许解压的条目：“%1”</translation>
    </message>
    <message>
        <source>The archive cannot be read: it is not a zip file, or it is damaged.</source>
        <translation>无法读取压缩包：它不是 zip 文件，或已损坏。</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>压缩包中的条目超过 %1 个。</translation>
    </message>
    <message>
        <source>The archive is damaged: &quot;%1&quot; does not match the size or checksum it records.</source>
        <translation>压缩包已损坏：“%1”与其记录的大小或校验和不符。</translation>
    </message>
    <message>
        <source>The archive could not be unpacked to the disk: %1</source>
        <translation>无法将压缩包解压到磁盘：%1</translation>
    </message>
    <message>
        <source>The archive unpacks to more than %1 MiB.</source>
        <translation>压缩包解压后超过 %1 MiB。</translation>
    </message>
    <message>
        <source>The archive holds no file.</source>
        <translation>压缩包中没有文件。</translation>
    </message>
</context>
<context>
    <name>AudioEffectControlPanel</name>
    <message>
        <source>frequency band</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Low frequency band cut off to</source>
        <translation>低频截止至</translation>
    </message>
    <message>
        <source>Speaker master volume</source>
        <translation>扬声器主音量</translation>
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
        <translation>基础</translation>
    </message>
</context>
<context>
    <name>BatteryLifeCalculatorControl</name>
    <message>
        <source>Battery life calculator</source>
        <translation>续航计算器</translation>
    </message>
    <message>
        <source>The battery life is a reference value for continuous use of this performance mode when fully charged,
 and may vary depending on individual usage environments and other factors!</source>
        <translation>续航时间为满电状态下以该性能模式连续使用的参考值，
 可能因个人使用环境等因素而有所不同！</translation>
    </message>
    <message>
        <source>Under the current configuration, the battery life can reach</source>
        <translation>当前配置下，续航可达</translation>
    </message>
</context>
<context>
    <name>BindOriginalAccount</name>
    <message>
        <source>Bind original account</source>
        <translation>绑定原账号</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>BindWeixinImage</name>
    <message>
        <source>Bind WeChat account</source>
        <translation>绑定微信账号</translation>
    </message>
    <message>
        <source>Scan to log in and bind</source>
        <translation>扫码登录并绑定</translation>
    </message>
</context>
<context>
    <name>Budget</name>
    <message>
        <source>message from the other computer</source>
        <translation>另一台电脑发来的消息</translation>
    </message>
    <message>
        <source>firmware download</source>
        <translation>固件下载</translation>
    </message>
    <message>
        <source>version file</source>
        <translation>版本文件</translation>
    </message>
    <message>
        <source>downloaded profile</source>
        <translation>下载的配置文件</translation>
    </message>
    <message>
        <source>installer download</source>
        <translation>安装程序下载</translation>
    </message>
    <message>
        <source>server answer</source>
        <translation>服务器响应</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>macro file</source>
        <translation>宏文件</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>设置文件</translation>
    </message>
    <message>
        <source>log file</source>
        <translation>日志文件</translation>
    </message>
    <message>
        <source>received file set</source>
        <translation>收到的文件组</translation>
    </message>
    <message>
        <source>stored profile</source>
        <translation>已保存的配置文件</translation>
    </message>
    <message>
        <source>application bindings file</source>
        <translation>应用绑定文件</translation>
    </message>
    <message>
        <source>custom effects file</source>
        <translation>自定义音效文件</translation>
    </message>
    <message>
        <source>stored file</source>
        <translation>已保存的文件</translation>
    </message>
    <message>
        <source>The %1 is larger than its limit of %2.</source>
        <translation>%1超出了 %2 的大小上限。</translation>
    </message>
    <message>
        <source>The %1 holds more than %2 values.</source>
        <translation>%1包含的值超过 %2 个。</translation>
    </message>
    <message>
        <source>The %1 is nested deeper than %2 levels.</source>
        <translation>%1的嵌套层级超过 %2 层。</translation>
    </message>
    <message>
        <source>The %1 has more than %2 entries.</source>
        <translation>%1的条目超过 %2 个。</translation>
    </message>
    <message>
        <source>The %1 has more than %2 megapixels.</source>
        <translation>%1超过 %2 百万像素。</translation>
    </message>
    <message>
        <source>pointer settings file</source>
        <translation>指针设置文件</translation>
    </message>
    <message>
        <source>advertisement picture</source>
        <translation>广告图片</translation>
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
        <translation>减少%1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>增加%1</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1数值</translation>
    </message>
</context>
<context>
    <name>ButtonsDebounceDelayPanel</name>
    <message>
        <source>Button debounce delay(ms)</source>
        <translation>按键防抖延迟(ms)</translation>
    </message>
    <message>
        <source>Press debounce delay</source>
        <translation>按下防抖延迟</translation>
    </message>
    <message>
        <source>Lift debounce delay</source>
        <translation>抬起防抖延迟</translation>
    </message>
    <message>
        <source>Low anti-shake delay may bring the risk of automatic triggering</source>
        <translation>防抖延迟过低可能带来自动触发的风险</translation>
    </message>
</context>
<context>
    <name>ButtonsPanel</name>
    <message>
        <source>DPI Cycle+</source>
        <translation>DPI循环+</translation>
    </message>
    <message>
        <source>Disable key</source>
        <translation>禁用按键</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>恢复%1</translation>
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
        <translation>从各⁠个方⁠向按⁠压按⁠键⁠，校⁠准更精⁠准⁠。</translation>
    </message>
    <message>
        <source>Switch Calibration</source>
        <translation>轴体校准</translation>
    </message>
    <message>
        <source> first click the [Start Calibration] button</source>
        <translation> 请⁠先点⁠击⁠【⁠开⁠始校⁠准】按⁠钮</translation>
    </message>
    <message>
        <source> and fully press the keys that need calibration.</source>
        <translation> ，然⁠后将需⁠要校⁠准的按⁠键完⁠全按⁠下⁠。</translation>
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
        <translation>校⁠准完⁠成⁠后⁠，请点⁠击【⁠保⁠存⁠校⁠准】按⁠钮</translation>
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
        <translation>根⁠据使⁠用环⁠境和习⁠惯自⁠适⁠应修⁠正误⁠差⁠，确⁠保稳⁠定</translation>
    </message>
    <message>
        <source>Turning it off may increase the risk of key chattering and accidental activation.</source>
        <translation>关⁠闭后可⁠能增⁠加按⁠键连⁠击和误⁠触⁠发的风⁠险⁠。</translation>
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
        <translation>声道平衡</translation>
    </message>
</context>
<context>
    <name>ChannelBalanceZw5</name>
    <message>
        <source>Bass Enhancement</source>
        <translation>低音增强</translation>
    </message>
    <message>
        <source>Treble Enhancement</source>
        <translation>高音增强</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 开/关</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 等级</translation>
    </message>
</context>
<context>
    <name>CharactersPanel</name>
    <message>
        <source>Basic</source>
        <translation>基础</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>You can drag key characters from the character arrangement panel and add them to the function panel on the left</source>
        <translation>可从字⁠符⁠排⁠列⁠面⁠板中拖⁠动按⁠键字⁠符⁠，添⁠加⁠到左⁠侧⁠功⁠能面⁠板</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>字符</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <source>Colour square</source>
        <translation>颜色方块</translation>
    </message>
    <message>
        <source>%1, saturation %2%. Up and Down change the brightness, Left and Right the saturation</source>
        <translation>%1，饱和度 %2%。上下键调整亮度，左右键调整饱和度</translation>
    </message>
</context>
<context>
    <name>ColorText</name>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>天蓝色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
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
        <translation>设备 ID</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>已配对</translation>
    </message>
</context>
<context>
    <name>CommonSettingPanel</name>
    <message>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a character from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>点⁠击上⁠方虚⁠拟按⁠键⁠后在右⁠侧选⁠择字⁠符⁠，或将右⁠侧字⁠符拖⁠到上⁠方虚⁠拟按⁠键上⁠，即⁠可完⁠成标⁠准按⁠键⁠映⁠射</translation>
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
    <message>
        <source>It was kept as %1 and the default settings are used.</source>
        <translation>原文件已保存为 %1，现使用默认设置。</translation>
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
    <message>
        <source>Start automatically at boot could not be switched on: the autostart entry cannot be written.</source>
        <translation>无法开启开机自动启动：无法写入自启动项。</translation>
    </message>
    <message>
        <source>Start automatically at boot could not be switched off: the autostart entry cannot be removed.</source>
        <translation>无法关闭开机自动启动：无法删除自启动项。</translation>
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
    <name>ConfigureManager</name>
    <message>
        <source>Failed to get the current configuration</source>
        <translation>获取当前配置失败</translation>
    </message>
    <message>
        <source>Failed to set the default configuration</source>
        <translation>设置默认配置失败</translation>
    </message>
    <message>
        <source>Failed to set the current configuration</source>
        <translation>设置当前配置失败</translation>
    </message>
    <message>
        <source>Failed to add configuration</source>
        <translation>添加配置失败</translation>
    </message>
    <message>
        <source>Number of custom configurations reached the limit</source>
        <translation>自定义配置数量已达上限</translation>
    </message>
    <message>
        <source>选择应用程序</source>
        <translation>选择应用程序</translation>
    </message>
    <message>
        <source>可执行文件</source>
        <translation>可执行文件</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>无法获取应用程序图标</source>
        <translation>无法获取应用程序图标</translation>
    </message>
    <message>
        <source>Failed to upload the profile</source>
        <translation>配置文件上传失败</translation>
    </message>
    <message>
        <source>Succeed to upload the cloud profile path</source>
        <translation>配置文件已上传到云端</translation>
    </message>
    <message>
        <source>Failed to upload the cloud profile path</source>
        <translation>配置文件保存到云端失败</translation>
    </message>
    <message>
        <source>Failed to download the profile</source>
        <translation>配置文件下载失败</translation>
    </message>
    <message>
        <source>Succeed to write the profile of device</source>
        <translation>配置文件已写入设备</translation>
    </message>
    <message>
        <source>Failed to rename the profile</source>
        <translation>配置文件重命名失败</translation>
    </message>
    <message>
        <source>Succeed to rename the profile</source>
        <translation>配置文件已重命名</translation>
    </message>
    <message>
        <source>Failed to delete the profile</source>
        <translation>配置文件删除失败</translation>
    </message>
    <message>
        <source>Succeed to delete the profile</source>
        <translation>配置文件已删除</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>CustomButtonGroup</name>
    <message>
        <source>Frequency band</source>
        <translation>频段</translation>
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
    <name>CustomProgressBarPopup</name>
    <message>
        <source>Uploading the current configuration file of the current product</source>
        <translation>正在上传当前产品的当前配置文件</translation>
    </message>
    <message>
        <source>Downloading the current configuration file of the current product</source>
        <translation>正在下载当前产品的当前配置文件</translation>
    </message>
</context>
<context>
    <name>CustomRGBPanel</name>
    <message>
        <source>End color</source>
        <translation>结束颜色</translation>
    </message>
    <message>
        <source>Start color</source>
        <translation>起始颜色</translation>
    </message>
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
    <message>
        <source>Red channel</source>
        <translation>红色通道</translation>
    </message>
    <message>
        <source>Green channel</source>
        <translation>绿色通道</translation>
    </message>
    <message>
        <source>Blue channel</source>
        <translation>蓝色通道</translation>
    </message>
</context>
<context>
    <name>CustomRSSlider</name>
    <message>
        <source>Actuation point</source>
        <translation>触发点</translation>
    </message>
</context>
<context>
    <name>CustomRadioButton2</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>CustomSpinBox</name>
    <message>
        <source>Number</source>
        <translation>数值</translation>
    </message>
</context>
<context>
    <name>CustomTGLSlider</name>
    <message>
        <source>Long-press time</source>
        <translation>长按时间</translation>
    </message>
</context>
<context>
    <name>CustomToggleButton</name>
    <message>
        <source>On/Off</source>
        <translation>开/关</translation>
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
    <message>
        <source>No entries</source>
        <translation>暂无记录</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>更新日志</translation>
    </message>
</context>
<context>
    <name>CycleCountBox</name>
    <message>
        <source>Number of repeats</source>
        <translation>重复次数</translation>
    </message>
</context>
<context>
    <name>DKSSettingPanel</name>
    <message>
        <source>A key can achieve up to 4 functions based on press and release levels</source>
        <translation>一⁠个按⁠键可根⁠据按⁠下和抬⁠起的行⁠程实⁠现最⁠多 4 种功⁠能</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Point 1, 0.2mm going down</source>
        <translation>触发点 1，按下 0.2mm</translation>
    </message>
    <message>
        <source>Point 2, 3.3mm going down</source>
        <translation>触发点 2，按下 3.3mm</translation>
    </message>
    <message>
        <source>Point 3, 3.3mm coming up</source>
        <translation>触发点 3，抬起 3.3mm</translation>
    </message>
    <message>
        <source>Point 4, 0.2mm coming up</source>
        <translation>触发点 4，抬起 0.2mm</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>无按键</translation>
    </message>
    <message>
        <source>released at point %1</source>
        <translation>在触发点 %1 释放</translation>
    </message>
    <message>
        <source>Left and Right choose a point, Space drops the held key on it, Up and Down move where its keys are released, Delete removes its last key</source>
        <translation>左右方向键选择触发点，空格键将手中的按键放到该点，上下方向键移动其按键的释放位置，Delete 键删除其最后一个按键</translation>
    </message>
</context>
<context>
    <name>DPILevelsPanel</name>
    <message>
        <source>DPI Levels</source>
        <translation>DPI档位</translation>
    </message>
    <message>
        <source>Delete DPI levels</source>
        <translation>删除DPI档位</translation>
    </message>
    <message>
        <source>X %1, Y %2</source>
        <translation>X %1，Y %2</translation>
    </message>
    <message>
        <source>Add DPI level</source>
        <translation>添加DPI档位</translation>
    </message>
    <message>
        <source>Delete DPI level %1</source>
        <translation>删除DPI档位 %1</translation>
    </message>
    <message>
        <source>DPI level %1, selected</source>
        <translation>DPI档位 %1，已选中</translation>
    </message>
    <message>
        <source>DPI level %1</source>
        <translation>DPI档位 %1</translation>
    </message>
</context>
<context>
    <name>DPISettingsPanel</name>
    <message>
        <source>DPI Settings</source>
        <translation>DPI设置</translation>
    </message>
    <message>
        <source>Independent X and Y settings</source>
        <translation>X/Y轴独立设置</translation>
    </message>
    <message>
        <source>X DPI</source>
        <translation>X轴DPI</translation>
    </message>
    <message>
        <source>Y DPI</source>
        <translation>Y轴DPI</translation>
    </message>
</context>
<context>
    <name>DPISlider</name>
    <message>
        <source>DPI slider</source>
        <translation>DPI滑块</translation>
    </message>
</context>
<context>
    <name>DPIXYSlider</name>
    <message>
        <source>X DPI</source>
        <translation>X轴DPI</translation>
    </message>
    <message>
        <source>Y DPI</source>
        <translation>Y轴DPI</translation>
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
    <name>DeprecatedZizivivaz54PerformancePage</name>
    <message>
        <source>Fury gaming</source>
        <translation>狂暴电竞</translation>
    </message>
    <message>
        <source>≥20K engine rate
Blazing-fast scanning, extreme performance</source>
        <translation>≥20K引擎帧率
极速扫描，极致性能</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>电竞超核</translation>
    </message>
    <message>
        <source>Full-speed competition,
performance unleashed</source>
        <translation>全速竞技，
性能释放</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>超核</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>超核游戏，
精准响应</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火力</translation>
    </message>
    <message>
        <source>Master esports with ease</source>
        <translation>轻松掌控电竞</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>办公</translation>
    </message>
    <message>
        <source>Gaming &amp; work,
perfect balance</source>
        <translation>游戏办公，
完美平衡</translation>
    </message>
</context>
<context>
    <name>DeviceConfigEngine</name>
    <message>
        <source>It was kept as %1; the profile starts again from the device&apos;s settings.</source>
        <translation>原文件已保存为 %1，配置文件将根据设备的当前设置重新开始。</translation>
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
    <message>
        <source>Previous: %1</source>
        <translation>上一个：%1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>下一个：%1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>新</translation>
    </message>
    <message>
        <source>%1, battery %2</source>
        <translation>%1，电量 %2</translation>
    </message>
    <message>
        <source>%1, charging</source>
        <translation>%1，充电中</translation>
    </message>
    <message>
        <source>%1, wired</source>
        <translation>%1，有线连接</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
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
    <message>
        <source>Settings</source>
        <translation>设置</translation>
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
        <translation>更新过程中请勿拔出接收器或关闭软件。</translation>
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
        <translation>更新过程中请勿拔出接收器或关闭软件。</translation>
    </message>
    <message>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.</source>
        <translation>检测到新固件，升级后可启用新的驱动和更多功能。详情请查看鼠标设置中的更新日志。</translation>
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
        <translation>更新过程中请勿拔出接收器或关闭软件。</translation>
    </message>
    <message>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.</source>
        <translation>检测到新固件。升级后可使用新版驱动及更多功能，详情请查看鼠标设置中的更新日志。</translation>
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
        <translation>更⁠新过⁠程中请勿⁠拔⁠出⁠接⁠收⁠器或关⁠闭软⁠件⁠。</translation>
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
        <translation>下载所选配置</translation>
    </message>
    <message>
        <source>No cloud profiles yet</source>
        <translation>暂无云端配置</translation>
    </message>
    <message>
        <source>Confirm download</source>
        <translation>确认下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cloud profiles</source>
        <translation>云端配置</translation>
    </message>
</context>
<context>
    <name>EQSliderDelegate</name>
    <message>
        <source>Equaliser band %1</source>
        <translation>均衡器频段 %1</translation>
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
        <translation>无按键</translation>
    </message>
    <message>
        <source>Space drops the held key here</source>
        <translation>空格键将手中的按键放到这里</translation>
    </message>
</context>
<context>
    <name>EqPresetSelector</name>
    <message>
        <source>Esports</source>
        <translation>电竞</translation>
    </message>
    <message>
        <source>Music effects</source>
        <translation>音乐音效</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Equaliser presets</source>
        <translation>均衡器预设</translation>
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
        <translation>Y45 和 Y32 暂不支持在 MAC 上更新固件</translation>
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
        <translation>当前版本： </translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>更新日志</translation>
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
        <translation>忘记密码</translation>
    </message>
    <message>
        <source>Please enter your email address</source>
        <translation>请输入邮箱地址</translation>
    </message>
    <message>
        <source>Please enter the verification code</source>
        <translation>请输入验证码</translation>
    </message>
    <message>
        <source>Resend(</source>
        <translation>重新发送(</translation>
    </message>
    <message>
        <source>Send Code</source>
        <translation>发送验证码</translation>
    </message>
    <message>
        <source>Please enter the new password</source>
        <translation>请输入新密码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>确认</translation>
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
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Upgrade failed. %1</source>
        <translation>升级失败。%1</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
</context>
<context>
    <name>FwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Do not disconnect the keyboard or close the software during the upgrade. Once the update is complete, please reconnect the keyboard.</source>
        <translation>升⁠级过⁠程中请勿⁠断⁠开⁠键⁠盘或关⁠闭软⁠件⁠。更⁠新完⁠成⁠后⁠，请重⁠新连⁠接键⁠盘⁠。</translation>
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
        <translation>狂暴电竞</translation>
    </message>
    <message>
        <source>≥20K engine rate
Blazing-fast scanning, extreme performance</source>
        <translation>≥20K引擎帧率
极速扫描，极致性能</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>电竞超核</translation>
    </message>
    <message>
        <source>≥13K engine rate
Full-throttle esports, power unlocked</source>
        <translation>≥13K引擎帧率
全力电竞，性能解锁</translation>
    </message>
    <message>
        <source>≥10K engine rate
Full-throttle esports, power unlocked</source>
        <translation>≥10K引擎帧率
全力电竞，性能解锁</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>超核</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>超核游戏，
精准响应</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火力</translation>
    </message>
    <message>
        <source>Master esports with ease</source>
        <translation>轻松掌控电竞</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Gaming &amp; entertainment,
joy without worries</source>
        <translation>游戏娱乐，
畅玩无忧</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>办公</translation>
    </message>
    <message>
        <source>Easy work, long-lasting battery</source>
        <translation>轻松办公，持久续航</translation>
    </message>
</context>
<context>
    <name>GeneralProtocalSettings</name>
    <message>
        <source>Communication protocol</source>
        <translation>通信协议</translation>
    </message>
    <message>
        <source>Efficient protocol turbo</source>
        <translation>高效协议加速</translation>
    </message>
    <message>
        <source>Initial protocol</source>
        <translation>初始协议</translation>
    </message>
</context>
<context>
    <name>GlassTrackingTechnologyPanel</name>
    <message>
        <source>Glass tracking technology</source>
        <translation>玻璃追踪技术</translation>
    </message>
    <message>
        <source>Enhance stability of mouse with PAW3955 sensor on glass surface
It is recommended to disable it on non-glass surface</source>
        <translation>增强PAW3955传感器鼠标在玻璃表面上的稳定性
建议在非玻璃表面上关闭</translation>
    </message>
    <message>
        <source>Enhance stability of mouse with PAW3950 sensor on glass surface
It is recommended to disable it on non-glass surface</source>
        <translation>增强PAW3950传感器鼠标在玻璃表面上的稳定性
建议在非玻璃表面上关闭</translation>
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
    <name>GuideFirstPop</name>
    <message>
        <source>LAN mode</source>
        <translation>局域网模式</translation>
    </message>
    <message>
        <source>The following conditions must be met to use it in LAN mode</source>
        <translation>在局域网模式下使用需满足以下条件</translation>
    </message>
    <message>
        <source>Each computer has the driver installed and is in LAN mode.</source>
        <translation>每台电脑均已安装驱动并处于局域网模⁠式。</translation>
    </message>
    <message>
        <source>Simultaneously connected to the same local area network.</source>
        <translation>同时连接在同一局域网内。</translation>
    </message>
    <message>
        <source>Insert multiple receivers into different computers.</source>
        <translation>将多个接收器分别插入不同的电脑。</translation>
    </message>
    <message>
        <source>Help for use in LAN mode</source>
        <translation>局域网模式使用帮助</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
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
        <translation>点击 </translation>
    </message>
    <message>
        <source> Adjust the order of icons on each computer</source>
        <translation> 调整各电脑图标的顺序</translation>
    </message>
    <message>
        <source>Cross-screen operation: Move the mouse to the edge of the screen, then move it to another paired computer to perform cross-screen operation.</source>
        <translation>跨屏操作：将鼠标移动到屏幕边缘，继续向外移动即可切换到另一台已配对的电⁠脑。</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Click the swap button to adjust the order of icons on each computer</source>
        <translation>点击交换按钮，调整各电脑图标的顺序</translation>
    </message>
</context>
<context>
    <name>GuideSecondPop</name>
    <message>
        <source>Offline mode</source>
        <translation>离线模式</translation>
    </message>
    <message>
        <source>The following conditions must be met to use it in offline mode</source>
        <translation>在离线模式下使用需满足以下条件</translation>
    </message>
    <message>
        <source>Insert multiple receivers into different computers</source>
        <translation>将多个接收器分别插入不同的电脑</translation>
    </message>
    <message>
        <source>Each computer needs to complete the process with</source>
        <translation>每台电脑都需要完成与</translation>
    </message>
    <message>
        <source> corresponding</source>
        <translation> 对应</translation>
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
        <translation> 配对流程</translation>
    </message>
    <message>
        <source>Help for Offline Mode Usage</source>
        <translation>离线模式使用帮助</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
</context>
<context>
    <name>HpAudioManager</name>
    <message>
        <source>Rock sound</source>
        <translation>摇滚</translation>
    </message>
    <message>
        <source>Big Screen</source>
        <translation>大片</translation>
    </message>
    <message>
        <source>Immersive Game</source>
        <translation>沉浸游戏</translation>
    </message>
    <message>
        <source>Vinyl</source>
        <translation>黑胶</translation>
    </message>
    <message>
        <source>Vocal Close</source>
        <translation>人声近场</translation>
    </message>
    <message>
        <source>Failed to get preset sound effects</source>
        <translation>获取预设音效失败</translation>
    </message>
    <message>
        <source>Initialization failed. Please try again later</source>
        <translation>初始化失败，请稍后重试</translation>
    </message>
    <message>
        <source>Failed to restore preset sound effects</source>
        <translation>恢复预设音效失败</translation>
    </message>
    <message>
        <source>Failed to save custom sound effects</source>
        <translation>保存自定义音效失败</translation>
    </message>
    <message>
        <source>success to save custom sound effects</source>
        <translation>自定义音效保存成功</translation>
    </message>
    <message>
        <source>success to delete custom sound effects</source>
        <translation>自定义音效删除成功</translation>
    </message>
</context>
<context>
    <name>HpAudioPage</name>
    <message>
        <source>EQ adjustment</source>
        <translation>EQ调节</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Voice Display</source>
        <translation>音效命名</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Custom Sound Effect</source>
        <translation>自定义音效</translation>
    </message>
</context>
<context>
    <name>HpMicSlider</name>
    <message>
        <source>Decrease %1</source>
        <translation>减少%1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>增加%1</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 等级</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 开/关</translation>
    </message>
</context>
<context>
    <name>HpMicrophonePage</name>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Microphone on</source>
        <translation>开启麦克风</translation>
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
        <translation>强</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 开/关</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 等级</translation>
    </message>
</context>
<context>
    <name>HpSettingsPage</name>
    <message>
        <source>Firmware Update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Dongle Firmware Update</source>
        <translation>接收器固件更新</translation>
    </message>
    <message>
        <source>Firmware update log</source>
        <translation>固件更新日志</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>接收器更新日志</translation>
    </message>
</context>
<context>
    <name>HsFwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Do not disconnect the headset or close the software during the upgrade. Once the update is complete, please reconnect the headset.</source>
        <translation>升级过程中请勿断开耳机或关闭软件。更新完成后，请重新连接耳机。</translation>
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
        <translation>无法保存下载内容：%1</translation>
    </message>
</context>
<context>
    <name>HttpServerHandler</name>
    <message>
        <source>The download could not be saved: %1</source>
        <translation>无法保存下载内容：%1</translation>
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
        <translation>自⁠定⁠义灯⁠效数⁠量已达上⁠限</translation>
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
        <translation>设⁠置所⁠选按⁠键灯⁠光失⁠败</translation>
    </message>
    <message>
        <source>Failed to get dynamic sidelighting effects</source>
        <translation>获⁠取⁠侧⁠灯⁠动⁠态灯⁠效失⁠败</translation>
    </message>
    <message>
        <source>Failed to get current Sidelighting effect</source>
        <translation>获⁠取当⁠前侧⁠灯灯⁠效失⁠败</translation>
    </message>
    <message>
        <source>Failed to get SidelightSwitch state</source>
        <translation>获⁠取⁠侧⁠灯开⁠关状⁠态失⁠败</translation>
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
    <name>KBPerformanceManager</name>
    <message>
        <source>Failed to get performance mode</source>
        <translation>获取性能模式失败</translation>
    </message>
    <message>
        <source>Failed to set wired automatic entry into super core mode</source>
        <translation>设⁠置有⁠线自⁠动进⁠入超⁠核模⁠式失⁠败</translation>
    </message>
    <message>
        <source>Failed to set &apos;Auto-on for wired or charging&apos;</source>
        <translation>设⁠置“⁠有⁠线或充⁠电⁠时自⁠动开⁠启⁠”失⁠败</translation>
    </message>
    <message>
        <source>Failed to set &apos;Connect the power cable to turn on&apos;</source>
        <translation>设⁠置“⁠接⁠入电⁠源⁠线⁠时开⁠启⁠”失⁠败</translation>
    </message>
</context>
<context>
    <name>KBRemapManager</name>
    <message>
        <source>Common</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置</translation>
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
        <translation>宏</translation>
    </message>
    <message>
        <source>The Fn key cannot be modified</source>
        <translation>Fn 键不可修改</translation>
    </message>
    <message>
        <source>The function keys in the factory configuration cannot be modified</source>
        <translation>出⁠厂配⁠置中⁠的功⁠能⁠键不⁠可修⁠改</translation>
    </message>
    <message>
        <source>Please disable the RS function for the </source>
        <translation>重⁠新映⁠射⁠前⁠，请⁠先关⁠闭 </translation>
    </message>
    <message>
        <source> key before remapping it.(RS)</source>
        <translation> 键的RS功能。(RS)</translation>
    </message>
    <message>
        <source>Please disable the SOCD function for the </source>
        <translation>重⁠新映⁠射⁠前⁠，请⁠先关⁠闭 </translation>
    </message>
    <message>
        <source> key before remapping it.(SOCD)</source>
        <translation> 键的SOCD功能。(SOCD)</translation>
    </message>
    <message>
        <source>Please select any key on the keyboard, then choose the macro function you want to map</source>
        <translation>请⁠先在键⁠盘上选⁠择一⁠个按⁠键⁠，再选⁠择要映⁠射的宏⁠功⁠能</translation>
    </message>
    <message>
        <source>Failed to set key</source>
        <translation>按键设置失败</translation>
    </message>
    <message>
        <source>Failed to get key information</source>
        <translation>获取按键信息失败</translation>
    </message>
    <message>
        <source>No more than 4 keys can be set as Fn keys.</source>
        <translation>最⁠多只⁠能将 4 个按⁠键设⁠为 Fn 键⁠。</translation>
    </message>
    <message>
        <source>Right-click to deselect</source>
        <translation>右键单击取消选择</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>向上滚动</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>向下滚动</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>向左滚动</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>向右滚动</translation>
    </message>
    <message>
        <source>Bright +</source>
        <translation>屏幕亮度 +</translation>
    </message>
    <message>
        <source>Bright -</source>
        <translation>屏幕亮度 -</translation>
    </message>
    <message>
        <source>LED+</source>
        <translation>灯光亮度 +</translation>
    </message>
    <message>
        <source>LED-</source>
        <translation>灯光亮度 -</translation>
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
        <translation>上一曲</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右键单击</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>中键单击</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <translation>前进键</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>后退键</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>双击</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Media player</source>
        <translation>媒体播放器</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>睡眠</translation>
    </message>
    <message>
        <source>Failed to set Roller key</source>
        <translation>旋钮按键设置失败</translation>
    </message>
    <message>
        <source>Failed to get Rollerkey information</source>
        <translation>获⁠取旋⁠钮按⁠键信⁠息失⁠败</translation>
    </message>
    <message>
        <source>Failed to get device parameters</source>
        <translation>获取设备参数失败</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>KBRemapPage</name>
    <message>
        <source>Win Default</source>
        <translation>Win 默认</translation>
    </message>
    <message>
        <source>Win Fn</source>
        <translation>Win Fn</translation>
    </message>
    <message>
        <source>Mac Default</source>
        <translation>Mac 默认</translation>
    </message>
    <message>
        <source>Mac Fn</source>
        <translation>Mac Fn</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>宏</translation>
    </message>
    <message>
        <source>Delete macro file</source>
        <translation>删除宏文件</translation>
    </message>
    <message>
        <source>Confirm deletion of this macro file. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>确⁠认⁠删⁠除该宏⁠文⁠件⁠？删⁠除后无⁠法恢⁠复⁠，需⁠要重⁠新添⁠加⁠。</translation>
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
        <translation>向前滚动/</translation>
    </message>
    <message>
        <source>Scroll Backward/</source>
        <translation>向后滚动/</translation>
    </message>
    <message>
        <source>Keys that play this macro go back to their default functions first: %1</source>
        <translation>播⁠放此⁠宏的按⁠键将先⁠恢⁠复为默⁠认⁠功⁠能⁠：%1</translation>
    </message>
</context>
<context>
    <name>KBScreenPage</name>
    <message>
        <source>ScreenSettings</source>
        <translation>屏幕设置</translation>
    </message>
</context>
<context>
    <name>KBServiceManager</name>
    <message>
        <source>Right-click to deselect</source>
        <translation>右键单击取消选择</translation>
    </message>
    <message>
        <source>Key %1, assigned %2, selected</source>
        <translation>按⁠键 %1⁠，已分⁠配 %2⁠，已选⁠中</translation>
    </message>
    <message>
        <source>Key %1, assigned %2</source>
        <translation>按键 %1，已分配 %2</translation>
    </message>
    <message>
        <source>Key %1, selected</source>
        <translation>按键 %1，已选中</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>按键 %1</translation>
    </message>
</context>
<context>
    <name>KBSetManager</name>
    <message>
        <source>Fail to set wireless sleep time</source>
        <translation>设⁠置无⁠线⁠休⁠眠时⁠间失⁠败</translation>
    </message>
    <message>
        <source>Factory reset failed</source>
        <translation>恢复出厂设置失败</translation>
    </message>
    <message>
        <source>Factory reset successful</source>
        <translation>恢复出厂设置成功</translation>
    </message>
</context>
<context>
    <name>KBSettingPage</name>
    <message>
        <source>Firmware Update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Dongle Firmware Update</source>
        <translation>接收器固件更新</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Swap WASD</source>
        <translation>WASD 互换</translation>
    </message>
    <message>
        <source>When Swap WASD is enabled, the WASD keys and arrow keys will be switched</source>
        <translation>开⁠启后⁠，WASD 键与方⁠向⁠键⁠互⁠换</translation>
    </message>
    <message>
        <source>Win Key Lock</source>
        <translation>锁定 Win 键</translation>
    </message>
    <message>
        <source>When enabled, the Win key will be locked and disabled to prevent accidental presses during gameplay</source>
        <translation>开⁠启后⁠，Win 键将被锁⁠定禁⁠用⁠，防⁠止游⁠戏中误⁠触</translation>
    </message>
    <message>
        <source>Switch to 6-Key Rollover</source>
        <translation>切换为 6 键无冲</translation>
    </message>
    <message>
        <source>When enabled, it will switch from N-Key Rollover to 6-Key Rollover to accommodate specific scenarios</source>
        <translation>开⁠启后⁠，将从全⁠键无⁠冲⁠切⁠换为 6 键无⁠冲⁠，以适⁠配特⁠定⁠场⁠景</translation>
    </message>
    <message>
        <source>Travel measurement mode</source>
        <translation>行程测试模式</translation>
    </message>
    <message>
        <source>Some test methods have slow steps and are easily corrected by the algorithm, resulting in inaccurate test results. This mode can solve such problems and is only recommended to be turned on during testing.</source>
        <translation>部⁠分测⁠试方⁠法⁠步⁠进较慢⁠，容⁠易被算⁠法修⁠正⁠，导⁠致测⁠试结⁠果不准⁠确⁠。此模⁠式可解⁠决⁠此⁠类问⁠题⁠，仅建⁠议在测⁠试时开⁠启⁠。</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>滤波</translation>
    </message>
    <message>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>所⁠有个⁠性⁠化设⁠置将被清⁠除⁠，确⁠定要恢⁠复出⁠厂设⁠置吗⁠？</translation>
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
        <source>Firmware update log</source>
        <translation>固件更新日志</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>接收器更新日志</translation>
    </message>
</context>
<context>
    <name>KBTopPane</name>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>%1, travel %2 mm</source>
        <translation>%1，键程 %2 mm</translation>
    </message>
    <message>
        <source>%1, rapid trigger %2 mm, reset %3 mm</source>
        <translation>%1，快速触发 %2 mm，重置 %3 mm</translation>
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
        <translation>设⁠置触⁠发⁠灵⁠敏⁠度和重⁠置⁠灵⁠敏⁠度失⁠败</translation>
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
        <translation>写⁠入全⁠局RT配⁠置信⁠息失⁠败⁠。</translation>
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
    <name>KeyCombinationPanel</name>
    <message>
        <source>function key</source>
        <translation>功能键</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>组合按键</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 2 keys</source>
        <translation>可组合右侧键盘中的任意字符，最多2个按键</translation>
    </message>
    <message>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 3 keys</source>
        <translation>可组合右侧键盘中的任意字符，最多3个按键</translation>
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
        <translation>空格键选择键盘填入的位置，Delete 键清空该位置</translation>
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
        <translation>按键扫描率</translation>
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
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Long Press:</source>
        <translation>长按：</translation>
    </message>
    <message>
        <source>%1, rapid trigger %2 mm, reset %3 mm</source>
        <translation>%1，快速触发 %2 mm，重置 %3 mm</translation>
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
    <name>LevelSlider</name>
    <message>
        <source>Decrease %1</source>
        <translation>减少%1</translation>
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
        <translation>静默高度(mm)</translation>
    </message>
</context>
<context>
    <name>LiftOffDistancePanel</name>
    <message>
        <source>Lift-off distance(mm)</source>
        <translation>静默高度(mm)</translation>
    </message>
    <message>
        <source>No height reported</source>
        <translation>未报告高度</translation>
    </message>
</context>
<context>
    <name>LightBrightnessSlider</name>
    <message>
        <source>Light Brightness</source>
        <translation>灯光亮度</translation>
    </message>
</context>
<context>
    <name>LightSpeedSlider</name>
    <message>
        <source>Light Speed</source>
        <translation>灯光速度</translation>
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
    <message>
        <source>Backlight</source>
        <translation>背光</translation>
    </message>
    <message>
        <source>Delete lighting effects</source>
        <translation>删除灯效</translation>
    </message>
    <message>
        <source>Add lighting effect</source>
        <translation>添加灯效</translation>
    </message>
    <message>
        <source>Delete lighting effect %1</source>
        <translation>删除灯效 %1</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1，已选中</translation>
    </message>
    <message>
        <source>Side lights off</source>
        <translation>关闭侧灯</translation>
    </message>
</context>
<context>
    <name>LinearCorrectionPanel</name>
    <message>
        <source>Linear correction</source>
        <translation>直线修正</translation>
    </message>
    <message>
        <source>Adjust the track deviation and eliminate offset jitter during linear mouse movement</source>
        <translation>调整鼠标直线移动时的轨迹偏差，消除偏移抖动</translation>
    </message>
</context>
<context>
    <name>ListScrollBar</name>
    <message>
        <source>Scroll %1</source>
        <translation>滚动%1</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>User does not exist</source>
        <translation>用户不存在</translation>
    </message>
    <message>
        <source>Incorrect username or password</source>
        <translation>用户名或密码错误</translation>
    </message>
    <message>
        <source>This account is already in use</source>
        <translation>该账号已被使用</translation>
    </message>
    <message>
        <source>Invalid email format</source>
        <translation>邮箱格式不正确</translation>
    </message>
    <message>
        <source>Account is frozen or has been deactivated</source>
        <translation>账号已被冻结或注销</translation>
    </message>
    <message>
        <source>Invalid user group parameter</source>
        <translation>用户组参数无效</translation>
    </message>
    <message>
        <source>Registration failed</source>
        <translation>注册失败</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>两次密码不一致</translation>
    </message>
    <message>
        <source>Username cannot be empty</source>
        <translation>用户名不能为空</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>密码不能为空</translation>
    </message>
    <message>
        <source>Phone number length cannot exceed 20 characters</source>
        <translation>手机号长度不能超过20个字符</translation>
    </message>
    <message>
        <source>Email length cannot exceed 50 characters</source>
        <translation>邮箱长度不能超过50个字符</translation>
    </message>
    <message>
        <source>Nickname length cannot exceed 50 characters</source>
        <translation>昵称长度不能超过50个字符</translation>
    </message>
    <message>
        <source>Username length cannot exceed 50 characters</source>
        <translation>用户名长度不能超过50个字符</translation>
    </message>
    <message>
        <source>Password length cannot exceed 20 characters</source>
        <translation>密码长度不能超过20个字符</translation>
    </message>
    <message>
        <source>Invalid platform parameter</source>
        <translation>平台参数无效</translation>
    </message>
    <message>
        <source>Verification code cannot be empty</source>
        <translation>验证码不能为空</translation>
    </message>
    <message>
        <source>Invalid phone or email format</source>
        <translation>手机号或邮箱格式不正确</translation>
    </message>
    <message>
        <source>Phone number already in use</source>
        <translation>该手机号已被使用</translation>
    </message>
    <message>
        <source>Username too long</source>
        <translation>用户名过长</translation>
    </message>
    <message>
        <source>Nickname contains sensitive words</source>
        <translation>昵称包含敏感词</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>修改成功</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>修改失败</translation>
    </message>
    <message>
        <source>New password is the same as the old one</source>
        <translation>新密码与旧密码相同</translation>
    </message>
    <message>
        <source>You are not a member, please register first</source>
        <translation>您还不是会员，请先注册</translation>
    </message>
    <message>
        <source>The passwords you entered do not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>User login timeout</source>
        <translation>用户登录超时</translation>
    </message>
    <message>
        <source>Incorrect original password</source>
        <translation>原密码错误</translation>
    </message>
    <message>
        <source>Verification code sent successfully</source>
        <translation>验证码发送成功</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>邮箱不能为空</translation>
    </message>
    <message>
        <source>Verification code attempts exceeded (5 times)</source>
        <translation>验证码尝试次数超限（5次）</translation>
    </message>
    <message>
        <source>Too many attempts, please try again later</source>
        <translation>尝试次数过多，请稍后再试</translation>
    </message>
    <message>
        <source>System error, please retry</source>
        <translation>系统错误，请重试</translation>
    </message>
    <message>
        <source>This email is not linked to an account</source>
        <translation>该邮箱未绑定账号</translation>
    </message>
    <message>
        <source>This phone number is not linked to an account</source>
        <translation>该手机号未绑定账号</translation>
    </message>
    <message>
        <source>Exceeded verification code sending limit</source>
        <translation>验证码发送次数超限</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>验证成功</translation>
    </message>
    <message>
        <source>validation failed</source>
        <translation>验证失败</translation>
    </message>
    <message>
        <source>Incorrect verification code</source>
        <translation>验证码错误</translation>
    </message>
    <message>
        <source>Account temporarily locked due to excessive attempts</source>
        <translation>尝试次数过多，账号已被暂时锁定</translation>
    </message>
    <message>
        <source>Already verified, no need to repeat</source>
        <translation>已验证，无需重复操作</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>Incorrect verification code: Please enter the correct code you previously verified</source>
        <translation>验证码错误：请输入之前已验证的正确验证码</translation>
    </message>
    <message>
        <source>User ID cannot be empty</source>
        <translation>用户ID不能为空</translation>
    </message>
    <message>
        <source>User is frozen or deactivated</source>
        <translation>用户已被冻结或注销</translation>
    </message>
    <message>
        <source>Failed to fetch WeChat user info</source>
        <translation>获取微信用户信息失败</translation>
    </message>
    <message>
        <source>Invalid user</source>
        <translation>无效用户</translation>
    </message>
    <message>
        <source>WeChat authorization expired</source>
        <translation>微信授权已过期</translation>
    </message>
    <message>
        <source>Data parsing failed</source>
        <translation>数据解析失败</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>退出登录失败</translation>
    </message>
    <message>
        <source>UpdatePassword Network Error:</source>
        <translation>修改密码网络错误:</translation>
    </message>
    <message>
        <source>UpdatePassword response Error:</source>
        <translation>修改密码响应错误:</translation>
    </message>
    <message>
        <source>ReceiveCode network error</source>
        <translation>获取验证码网络错误</translation>
    </message>
    <message>
        <source>VerificationCode post network error</source>
        <translation>验证码提交网络错误</translation>
    </message>
    <message>
        <source>FindPassword post network error</source>
        <translation>找回密码提交网络错误</translation>
    </message>
    <message>
        <source>VerificationCode get network error</source>
        <translation>验证码响应网络错误</translation>
    </message>
    <message>
        <source>FindPassword get network error</source>
        <translation>找回密码响应网络错误</translation>
    </message>
    <message>
        <source>Not scanned</source>
        <translation>尚未扫码</translation>
    </message>
    <message>
        <source>WeChat login network error</source>
        <translation>微信登录网络错误</translation>
    </message>
    <message>
        <source>Network connection failed</source>
        <translation>网络连接失败</translation>
    </message>
    <message>
        <source>Server data error</source>
        <translation>服务器数据错误</translation>
    </message>
    <message>
        <source>The account service is not configured.</source>
        <translation>未配置账号服务。</translation>
    </message>
    <message>
        <source>No QR code can be shown: the account service is not configured.</source>
        <translation>无法显示二维码：未配置账号服务。</translation>
    </message>
</context>
<context>
    <name>LoginTipPopup</name>
    <message>
        <source>registered successfully！</source>
        <translation>注册成功！</translation>
    </message>
    <message>
        <source>Login succeeded！</source>
        <translation>登录成功！</translation>
    </message>
    <message>
        <source>Cloud configuration file management</source>
        <translation>云端配置文件管理</translation>
    </message>
</context>
<context>
    <name>MSDpiManager</name>
    <message>
        <source>Failed to get DPI information</source>
        <translation>获取DPI信息失败</translation>
    </message>
    <message>
        <source>Failed to get key information</source>
        <translation>获取按键信息失败</translation>
    </message>
    <message>
        <source>Failed to set current DPI level</source>
        <translation>设置当前DPI档位失败</translation>
    </message>
    <message>
        <source>Keep at least one DPI level</source>
        <translation>请至少保留一个DPI档位</translation>
    </message>
    <message>
        <source>Failed to delete DPI level</source>
        <translation>删除DPI档位失败</translation>
    </message>
    <message>
        <source>Failed to add DPI level</source>
        <translation>添加DPI档位失败</translation>
    </message>
    <message>
        <source>Adding reaches the maximum limit</source>
        <translation>已达到可添加的上限</translation>
    </message>
    <message>
        <source>Failed to set DPI value</source>
        <translation>设置DPI值失败</translation>
    </message>
    <message>
        <source>Failed to independently set DPI for X and Y axes</source>
        <translation>X/Y轴独立设置DPI失败</translation>
    </message>
</context>
<context>
    <name>MSPerformanceManager</name>
    <message>
        <source>Failed to get polling rate</source>
        <translation>获取回报率失败</translation>
    </message>
    <message>
        <source>Failed to get Return Rate</source>
        <translation>获取回报率失败</translation>
    </message>
    <message>
        <source>获取回报率与模式列表失败</source>
        <translation>获取回报率与模式列表失败</translation>
    </message>
    <message>
        <source>Failed to set wired rate of return</source>
        <translation>设置回报率失败</translation>
    </message>
    <message>
        <source>模式和回报率设置失败</source>
        <translation>模式和回报率设置失败</translation>
    </message>
    <message>
        <source>Failed to set RFStrengthSwitch</source>
        <translation>设置射频增强失败</translation>
    </message>
    <message>
        <source>Failed to set key scan rate</source>
        <translation>设置按键扫描率失败</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>设置失败</translation>
    </message>
</context>
<context>
    <name>MSRemapManager</name>
    <message>
        <source>Disable key</source>
        <translation>禁用按键</translation>
    </message>
    <message>
        <source>Failed to get key information</source>
        <translation>获取按键信息失败</translation>
    </message>
    <message>
        <source>Only the roller supports roller-related functions</source>
        <translation>仅滚轮支持滚轮相关功能</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports macro functions</source>
        <translation>滚轮不支持宏功能</translation>
    </message>
    <message>
        <source>The roller can&apos;t be set as DPI-related functions</source>
        <translation>滚轮不能设置为DPI相关功能</translation>
    </message>
    <message>
        <source>The roller can&apos;t be set as Sniper button</source>
        <translation>滚轮不能设置为狙击键</translation>
    </message>
    <message>
        <source>The roller can&apos;t be set as Fire button</source>
        <translation>滚轮不能设置为火力键</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports DIY function</source>
        <translation>滚轮不支持DIY功能</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports Config cycle</source>
        <translation>滚轮不支持配置循环</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports Dongle cycle</source>
        <translation>滚轮不支持接收器循环</translation>
    </message>
    <message>
        <source>Please retain at least one key as the &quot;Mouse left&quot; function</source>
        <translation>请至少保留一个按键为“鼠标左键”功能</translation>
    </message>
    <message>
        <source>The combination keys need to be set completely before they can take effect</source>
        <translation>组合键需设置完整后才能生效</translation>
    </message>
    <message>
        <source>Failed to set key</source>
        <translation>按键设置失败</translation>
    </message>
    <message>
        <source>Cannot add more standard keyboard keys.</source>
        <translation>无法添加更多标准键盘按键。</translation>
    </message>
    <message>
        <source>Cannot add more function keys.</source>
        <translation>无法添加更多功能键。</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左键</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右键</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中键</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Roller forward</source>
        <translation>滚轮向上</translation>
    </message>
    <message>
        <source>Roller back</source>
        <translation>滚轮向下</translation>
    </message>
    <message>
        <source>Roller left</source>
        <translation>滚轮向左</translation>
    </message>
    <message>
        <source>Roller right</source>
        <translation>滚轮向右</translation>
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
        <translation>DPI循环+</translation>
    </message>
    <message>
        <source>DPI cycle-</source>
        <translation>DPI循环-</translation>
    </message>
    <message>
        <source>Fire button</source>
        <translation>火力键</translation>
    </message>
    <message>
        <source>Sniper button</source>
        <translation>狙击键</translation>
    </message>
    <message>
        <source>Macro switch</source>
        <translation>宏切换</translation>
    </message>
    <message>
        <source>Profile cycle</source>
        <translation>配置循环</translation>
    </message>
    <message>
        <source>Receiver cycle</source>
        <translation>接收器循环</translation>
    </message>
    <message>
        <source>Light effect switch</source>
        <translation>灯效切换</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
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
        <translation>计算器</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Browser back</source>
        <translation>浏览器后退</translation>
    </message>
    <message>
        <source>Browser forward</source>
        <translation>浏览器前进</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>锁定电脑</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>显示桌面</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>AI Quick Access</source>
        <translation>AI快捷访问</translation>
    </message>
    <message>
        <source>AI assistant</source>
        <translation>AI助手</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>语音识别</translation>
    </message>
    <message>
        <source>AI Quick Access Window</source>
        <translation>AI快捷访问窗口</translation>
    </message>
    <message>
        <source>Tolvo AI assistant</source>
        <translation>Tolvo AI助手</translation>
    </message>
    <message>
        <source>Speech recognition</source>
        <translation>语音识别</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>常用</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>组合键</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>宏</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基础</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>AI shortcut key</source>
        <translation>AI快捷键</translation>
    </message>
</context>
<context>
    <name>MSSettingManager</name>
    <message>
        <source>Fail to set wireless sleep time</source>
        <translation>无线休眠时间设置失败</translation>
    </message>
    <message>
        <source>Failed to set low battery warning</source>
        <translation>低电量提醒设置失败</translation>
    </message>
    <message>
        <source>Factory reset failed</source>
        <translation>恢复出厂设置失败</translation>
    </message>
    <message>
        <source>Factory reset successful</source>
        <translation>恢复出厂设置成功</translation>
    </message>
    <message>
        <source>Important reminder: The receiver firmware needs to be upgraded first!</source>
        <translation>重要提醒：需先升级接收器固件！</translation>
    </message>
    <message>
        <source>To ensure the wireless function remains operational after the upgrade, please ensure to upgrade the receiver firmware to the latest version before proceeding with the mouse firmware upgrade.</source>
        <translation>为确保升级后无线功能正常使用，请先将接收器固件升级到最新版本，再进行鼠标固件升级。</translation>
    </message>
</context>
<context>
    <name>MTSettingPanel</name>
    <message>
        <source>Single-click for one key function, long press for another key function</source>
        <translation>单⁠击触⁠发一⁠个按⁠键功⁠能⁠，长⁠按⁠触⁠发⁠另⁠一⁠个按⁠键功⁠能</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>单击</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>长按</translation>
    </message>
    <message>
        <source>Long press duration</source>
        <translation>长按时长</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>MacroDefinitionPanel</name>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Selected macro will be overwritten after import</source>
        <translation>导⁠入后将覆⁠盖所⁠选的宏</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>绑定</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>宏列表</translation>
    </message>
    <message>
        <source>Binds the macro to the selected key</source>
        <translation>将此宏绑定到所选按键</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>重命名%1</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>导出%1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>编辑%1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>删除%1</translation>
    </message>
    <message>
        <source>Bind %1</source>
        <translation>绑定%1</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>Number of macros reached the limit</source>
        <translation>宏数量已达上限</translation>
    </message>
    <message>
        <source>Failed to add macro</source>
        <translation>添加宏失败</translation>
    </message>
    <message>
        <source>Macro name cannot be empty (including spaces, carriage returns, line breaks, or other whitespace characters)</source>
        <translation>宏名称不能为空（包括空格、回车、换行或其他空白字符）</translation>
    </message>
    <message>
        <source>Failed to modify macro name</source>
        <translation>修改宏名称失败</translation>
    </message>
    <message>
        <source>Failed to delete selected macro</source>
        <translation>删除所选宏失败</translation>
    </message>
    <message>
        <source>Remapping a blank macro is not supported</source>
        <translation>不支持映射空白宏</translation>
    </message>
    <message>
        <source>Keyboard keys cannot be recorded in this desktop session</source>
        <translation>当前桌面会话无法录制键盘按键</translation>
    </message>
    <message>
        <source>Select export path</source>
        <translation>选择导出路径</translation>
    </message>
    <message>
        <source>Succeed to export macros</source>
        <translation>宏导出成功</translation>
    </message>
    <message>
        <source>Failed to export macro &quot;</source>
        <translation>导出宏“</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>”失败</translation>
    </message>
    <message>
        <source>Invalid JSON format and cannot be parsed</source>
        <translation>JSON 格式无效，无法解析</translation>
    </message>
    <message>
        <source>This JSON file is not exported from Orvane</source>
        <translation>该 JSON 文件不是从 Orvane 导出的</translation>
    </message>
    <message>
        <source>&quot;Macro&quot; key is not included</source>
        <translation>未包含 &quot;Macro&quot; 键</translation>
    </message>
    <message>
        <source>&quot;ID&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 对象中未包含 &quot;ID&quot; 键</translation>
    </message>
    <message>
        <source>&quot;Name&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 对象中未包含 &quot;Name&quot; 键</translation>
    </message>
    <message>
        <source>&quot;PlayType&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 对象中未包含 &quot;PlayType&quot; 键</translation>
    </message>
    <message>
        <source>&quot;CycleNumber&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 对象中未包含 &quot;CycleNumber&quot; 键</translation>
    </message>
    <message>
        <source>&quot;IgnoreDelay&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 对象中未包含 &quot;IgnoreDelay&quot; 键</translation>
    </message>
    <message>
        <source>&quot;InfoList&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 对象中未包含 &quot;InfoList&quot; 键</translation>
    </message>
    <message>
        <source>Select import JSON file</source>
        <translation>选择要导入的 JSON 文件</translation>
    </message>
    <message>
        <source>JSON file (*.json)</source>
        <translation>JSON 文件 (*.json)</translation>
    </message>
    <message>
        <source>Failed to read selected JSON file</source>
        <translation>读取所选 JSON 文件失败</translation>
    </message>
    <message>
        <source>Failed to import macro</source>
        <translation>导入宏失败</translation>
    </message>
    <message>
        <source>Succeed to import macro</source>
        <translation>宏导入成功</translation>
    </message>
    <message>
        <source>The macro name in this file is longer than %1 bytes or holds control characters</source>
        <translation>此文件中的宏名称超过 %1 字节或包含控制字符</translation>
    </message>
</context>
<context>
    <name>MacroModel</name>
    <message>
        <source>Recording reaches the maximum length, please delete elements</source>
        <translation>录制已达最大长度，请删除部分元素</translation>
    </message>
    <message>
        <source>Recording reaches the maximum length</source>
        <translation>录制已达最大长度</translation>
    </message>
</context>
<context>
    <name>MacroSettingPopup</name>
    <message>
        <source>Recorded Content</source>
        <translation>录制内容</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制中</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>重命名%1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>删除%1</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>新建宏</translation>
    </message>
</context>
<context>
    <name>MagicalSoundEffects</name>
    <message>
        <source>Magical sound effects</source>
        <translation>魔音变声</translation>
    </message>
    <message>
        <source>Monster</source>
        <translation>怪兽</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>卡通</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>男声</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>女声</translation>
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
    <message>
        <source>Checking for updates failed. %1</source>
        <translation>检查更新失败。%1</translation>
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
        <translation>添加</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>coordinate</source>
        <translation>坐标</translation>
    </message>
    <message>
        <source>Event menu</source>
        <translation>事件菜单</translation>
    </message>
</context>
<context>
    <name>MicrophoneAttribute</name>
    <message>
        <source>Microphone input</source>
        <translation>麦克风输入</translation>
    </message>
    <message>
        <source>Microphone volume monitoring</source>
        <translation>麦克风监听</translation>
    </message>
</context>
<context>
    <name>MotionSyncPanel</name>
    <message>
        <source>Motion sync</source>
        <translation>运动同步</translation>
    </message>
    <message>
        <source>The mouse movement trajectory undergoes algorithmic correction to enhance its smoothness and tracking stability</source>
        <translation>通过算法修正鼠标移动轨迹，提升顺滑度与追踪稳定性</translation>
    </message>
</context>
<context>
    <name>MsCrossScreenManager</name>
    <message>
        <source>%1 and %2 more</source>
        <comment>a received file set: its first item and how many others</comment>
        <translation>%1 及另外 %2 项</translation>
    </message>
    <message>
        <source>%1 did not arrive whole (files missing: %2), so nothing was put on the clipboard. What came is in %3</source>
        <translation>%1 未完整收到（缺少 %2 个文件），因此没有放入剪贴板。已收到的内容在 %3</translation>
    </message>
</context>
<context>
    <name>MsCrossScreenPage</name>
    <message>
        <source>Swap positions</source>
        <translation>交换位置</translation>
    </message>
    <message>
        <source>Cross-screen settings</source>
        <translation>跨屏设置</translation>
    </message>
    <message>
        <source>Enable cut feature</source>
        <translation>开启剪切板功能</translation>
    </message>
    <message>
        <source>Once enabled, computers paired with the same mouse receiver can share cut and paste content between the computers.</source>
        <translation>开启后，与同一鼠标接收器配对的电脑之间可以共享剪切和粘贴的内容。</translation>
    </message>
    <message>
        <source>Enable cross-screen feature</source>
        <translation>开启跨屏功能</translation>
    </message>
    <message>
        <source>Once enabled, select the connected device, and after completing the cross-screen switch, you can share the device&apos;s clipboard functionality.</source>
        <translation>开启后可选择已连接的设备，完成跨屏切换后即可共享该设备的剪切板。</translation>
    </message>
    <message>
        <source>Operating Instructions</source>
        <translation>操作指引</translation>
    </message>
    <message>
        <source>The computer where the mouse is currently located</source>
        <translation>鼠标当前所在的电脑</translation>
    </message>
    <message>
        <source>LAN mode</source>
        <translation>局域网模式</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>离线模式</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Paired computers</source>
        <translation>已配对的电脑</translation>
    </message>
    <message>
        <source>None yet: the computers of this mouse that run this application ask to pair here.</source>
        <translation>暂无：使用这只鼠标并运行本应用的电脑会在这里请求配对。</translation>
    </message>
    <message>
        <source>%1 wants to pair</source>
        <translation>%1 可以配对</translation>
    </message>
    <message>
        <source>Pair…</source>
        <translation>配对…</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>忘记</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>已配对</translation>
    </message>
    <message>
        <source>Wants to pair</source>
        <translation>可配对</translation>
    </message>
    <message>
        <source>Pairing…</source>
        <translation>正在配对…</translation>
    </message>
    <message>
        <source>Asks to pair</source>
        <translation>请求配对</translation>
    </message>
    <message>
        <source>Compare the codes</source>
        <translation>请核对配对码</translation>
    </message>
    <message>
        <source>Waiting for confirmation</source>
        <translation>等待确认</translation>
    </message>
    <message>
        <source>Needs a newer Orvane to pair</source>
        <translation>需要更新版本的 Orvane 才能配对</translation>
    </message>
    <message>
        <source>Pairing with %1…</source>
        <translation>正在与 %1 配对…</translation>
    </message>
    <message>
        <source>Compare the code with %1</source>
        <translation>请与 %1 核对配对码</translation>
    </message>
    <message>
        <source>%1 asks to pair</source>
        <translation>%1 请求配对</translation>
    </message>
    <message>
        <source>Waiting for %1 to confirm</source>
        <translation>正在等待 %1 确认</translation>
    </message>
    <message>
        <source>%1 needs a newer Orvane to pair</source>
        <translation>%1 需要更新版本的 Orvane 才能配对</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Compare codes…</source>
        <translation>核对配对码…</translation>
    </message>
    <message>
        <source>Cross-screen needs at least two computers for this mouse.</source>
        <translation>跨屏需要此鼠标至少连接两台电脑。</translation>
    </message>
</context>
<context>
    <name>MsDpiPage</name>
    <message>
        <source>Delete DPI Level</source>
        <translation>删除DPI档位</translation>
    </message>
    <message>
        <source>Confirm deletion of this DPI level. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>确认删除该DPI档位？删除后无法恢复，需要重新添加。</translation>
    </message>
</context>
<context>
    <name>MsFwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.</source>
        <translation>升级过程中请勿断开鼠标或关闭软件。更新完成后，请重新连接鼠标。</translation>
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
        <translation>低电量提醒</translation>
    </message>
    <message>
        <source>The mouse lighting effects will flash frequently to indicate a low battery</source>
        <translation>电量不足时，鼠标灯效将频繁闪烁进行提醒</translation>
    </message>
</context>
<context>
    <name>MsMacroSettingPanel</name>
    <message>
        <source>Ignore delay between events</source>
        <translation>忽略事件间延时</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制中</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
</context>
<context>
    <name>MsParameterManager</name>
    <message>
        <source>Failed to set Motion Sync</source>
        <translation>运动同步设置失败</translation>
    </message>
    <message>
        <source>Failed to set Linear Correction</source>
        <translation>直线修正设置失败</translation>
    </message>
    <message>
        <source>Failed to set Ripple Correction</source>
        <translation>波纹修正设置失败</translation>
    </message>
    <message>
        <source>Failed to set Glass Over</source>
        <translation>玻璃模式设置失败</translation>
    </message>
    <message>
        <source>Failed to set Sensor Angle</source>
        <translation>传感器角度设置失败</translation>
    </message>
    <message>
        <source>Failed to set BtnPress Delay</source>
        <translation>按下防抖延迟设置失败</translation>
    </message>
    <message>
        <source>Failed to set BtnLift Delay</source>
        <translation>抬起防抖延迟设置失败</translation>
    </message>
    <message>
        <source>Failed to set Wireless8KSwitch</source>
        <translation>无线8K开关设置失败</translation>
    </message>
    <message>
        <source>Failed to set Silent Height</source>
        <translation>静默高度设置失败</translation>
    </message>
    <message>
        <source>Failed to set wired rate of return</source>
        <translation>有线回报率设置失败</translation>
    </message>
    <message>
        <source>Failed to set wireless rate of return</source>
        <translation>无线回报率设置失败</translation>
    </message>
    <message>
        <source>Failed to set Windows pointer speed</source>
        <translation>Windows指针速度设置失败</translation>
    </message>
    <message>
        <source>Failed to obtain parameter list information</source>
        <translation>获取参数列表信息失败</translation>
    </message>
    <message>
        <source>Failed to get Return Rate</source>
        <translation>获取回报率失败</translation>
    </message>
</context>
<context>
    <name>MsParameterPage</name>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
</context>
<context>
    <name>MsPerformanceTestPage</name>
    <message>
        <source>办公模式</source>
        <translation>办公模式</translation>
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
        <translation>选择回报率</translation>
    </message>
    <message>
        <source>选择模式</source>
        <translation>选择模式</translation>
    </message>
    <message>
        <source>无效</source>
        <translation>无效</translation>
    </message>
</context>
<context>
    <name>MsProductColorDisplayPanel</name>
    <message>
        <source>Product color display</source>
        <translation>产品颜色</translation>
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
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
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
        <translation>删除宏文件</translation>
    </message>
    <message>
        <source>Confirm deletion of this macro file. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>确认删除该宏文件？删除后无法恢复，需要重新添加。</translation>
    </message>
    <message>
        <source>Disable key</source>
        <translation>禁用按键</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1，已选中</translation>
    </message>
    <message>
        <source>%1, assigned %2, selected</source>
        <translation>%1，已分配 %2，已选中</translation>
    </message>
    <message>
        <source>%1, assigned %2</source>
        <translation>%1，已分配 %2</translation>
    </message>
    <message>
        <source>Mouse buttons</source>
        <translation>鼠标按键</translation>
    </message>
    <message>
        <source>Buttons that play this macro go back to their default functions first: %1</source>
        <translation>播放此宏的按钮将先恢复为默认功能：%1</translation>
    </message>
</context>
<context>
    <name>MsRfStrengthPanel</name>
    <message>
        <source>RF enhanced</source>
        <translation>射频增强</translation>
    </message>
    <message>
        <source>Enhanced RF switch</source>
        <translation>射频增强开关</translation>
    </message>
</context>
<context>
    <name>MsSettingPage</name>
    <message>
        <source>Factory reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>所有个性化设置将被删除，确定要恢复出厂设置吗？</translation>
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
        <source>Firmware Update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Dongle Firmware Update</source>
        <translation>接收器固件更新</translation>
    </message>
    <message>
        <source>Firmware update log</source>
        <translation>固件更新日志</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>接收器更新日志</translation>
    </message>
</context>
<context>
    <name>MsWirelessSleepTimePanel</name>
    <message>
        <source>Wireless Sleep Time</source>
        <translation>无线休眠时间</translation>
    </message>
    <message>
        <source>The mouse will enter sleep mode if not used within the specified time</source>
        <translation>在指定时间内未使用，鼠标将进入休眠模式</translation>
    </message>
    <message>
        <source>After turning off, the mouse will no longer automatically enter sleep mode</source>
        <translation>关闭后，鼠标将不再自动进入休眠模式</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Ultra Performance Mode uses high power for full-speed scanning. Keep standby time under 15 minutes to save battery.</source>
        <translation>极致性能模式以全速扫描，功耗较高。建议将待机时间设为15分钟以内以节省电量。</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1开关</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1级别</translation>
    </message>
</context>
<context>
    <name>OverlayCloseButton</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
    <message>
        <source>Initial protocol</source>
        <translation>初始协议</translation>
    </message>
    <message>
        <source>Efficient protocol turbo</source>
        <translation>高效协议加速</translation>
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
    <message>
        <source>Overview</source>
        <translation>概览</translation>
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
    <name>PairingPop</name>
    <message>
        <source>Pair computers</source>
        <translation>配对电脑</translation>
    </message>
    <message>
        <source>This computer: %1</source>
        <translation>本机：%1</translation>
    </message>
    <message>
        <source>Other computer: %1</source>
        <translation>对方电脑：%1</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>配对码</translation>
    </message>
    <message>
        <source>Working out the code…</source>
        <translation>正在计算配对码…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>配对</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>正在连接 %1…</translation>
    </message>
    <message>
        <source>%1 has confirmed. Pair only if it shows the same code.</source>
        <translation>%1 已确认。仅当它显示相同的配对码时才配对。</translation>
    </message>
    <message>
        <source>Pair only if %1 shows the same code, then confirm it there too. Paired computers share their clipboard and follow the mouse.</source>
        <translation>仅当 %1 显示相同的配对码时才配对，并在 %1 上同样确认。已配对的电脑共享剪贴板并跟随鼠标切换。</translation>
    </message>
    <message>
        <source>Waiting for %1 to confirm</source>
        <translation>正在等待 %1 确认</translation>
    </message>
    <message>
        <source>%1 needs a newer Orvane to pair</source>
        <translation>%1 需要更新版本的 Orvane 才能配对</translation>
    </message>
    <message>
        <source>Paired with %1.</source>
        <translation>已与 %1 配对。</translation>
    </message>
    <message>
        <source>%1 did not pair.</source>
        <translation>%1 未配对。</translation>
    </message>
    <message>
        <source>Not paired: the code was not confirmed on both computers within 2 minutes.</source>
        <translation>未配对：两台电脑未在 2 分钟内都确认配对码。</translation>
    </message>
    <message>
        <source>Not paired: %1 did not follow the pairing exchange.</source>
        <translation>未配对：%1 未遵循配对流程。</translation>
    </message>
    <message>
        <source>Not paired: the connection to %1 was lost.</source>
        <translation>未配对：与 %1 的连接已断开。</translation>
    </message>
    <message>
        <source>Pairing cancelled.</source>
        <translation>已取消配对。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PicCarousel</name>
    <message>
        <source>Please select the image to display in the action bar below</source>
        <translation>请在下方操作栏中选择要显示的图片</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Upload screen display</source>
        <translation>上传屏幕显示</translation>
    </message>
    <message>
        <source>Confirm Replace</source>
        <translation>确认替换</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>上一张图片</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>下一张图片</translation>
    </message>
    <message>
        <source>空白页可在自定义图片/文字功能中添加显示</source>
        <translation>空白页可在自定义图片/文字功能中添加显示</translation>
    </message>
</context>
<context>
    <name>PlaybackSettings</name>
    <message>
        <source>Times of cycle</source>
        <translation>循环次数</translation>
    </message>
    <message>
        <source>Use the assigned key to switch playback on / off</source>
        <translation>使用指定按键开启/关闭播放</translation>
    </message>
    <message>
        <source>Play when pressed</source>
        <translation>按住时播放</translation>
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
        <translation>开启OTA 8000HZ回报率后，可能因电脑配置与CPU占用导致鼠标工作异常，请谨慎使用（此功能将原生无线4K芯片提速至8K）</translation>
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
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Product color display</source>
        <translation>产品颜色显示</translation>
    </message>
</context>
<context>
    <name>ProductColorDisplayPanel</name>
    <message>
        <source>Product color display</source>
        <translation>产品颜色</translation>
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
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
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
        <translation>您可⁠以先点⁠击上⁠方的虚⁠拟按⁠键⁠再从右⁠侧选⁠择配⁠置⁠，或将右⁠侧的字⁠符拖⁠到上⁠方的虚⁠拟按⁠键⁠，完⁠成按⁠键⁠映⁠射</translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation>上一个配置</translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation>下一个配置</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>配置 %1</translation>
    </message>
    <message>
        <source>It is recommended to set shortcut keys with the same function in multiple configurations at the same time to avoid using shortcut keys to switch from configuration A to configuration B and being unable to use shortcut keys to switch back.</source>
        <translation>建⁠议在多⁠个配⁠置中⁠同⁠时设⁠置功⁠能相⁠同的快⁠捷⁠键⁠，以⁠免用快⁠捷⁠键从配⁠置 A 切⁠换到配⁠置 B 后⁠，无⁠法再用快⁠捷⁠键⁠切⁠换回⁠来⁠。</translation>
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
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
</context>
<context>
    <name>RSSettingPanel</name>
    <message>
        <source>RS key binding</source>
        <translation>RS 按键绑定</translation>
    </message>
    <message>
        <source>Add two keys to bind from the preview above</source>
        <translation>从上⁠方预⁠览中添⁠加两⁠个要绑⁠定的按⁠键</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>快速触发</translation>
    </message>
    <message>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>开⁠启后将⁠与 RT 功⁠能同⁠时生⁠效⁠，可前⁠往“⁠键⁠程⁠”页⁠面调⁠整 RT 灵⁠敏⁠度</translation>
    </message>
    <message>
        <source>Actuation point settings</source>
        <translation>触发点设置</translation>
    </message>
    <message>
        <source>Set the actuation points for the two bound keys. When both keys reach the actuation height, the RS function activates. The key closer to bottoming out triggers first, while the other is released. Upon full bottoming out, both keys trigger simultaneously.</source>
        <translation>设⁠置两⁠个绑⁠定按⁠键的触⁠发⁠点⁠。两⁠个按⁠键都到⁠达⁠触⁠发高⁠度时⁠，RS 功⁠能生⁠效⁠：更接⁠近触⁠底的按⁠键优⁠先触⁠发⁠，另⁠一⁠个按⁠键释⁠放⁠；完⁠全触⁠底时两⁠个按⁠键同⁠时触⁠发⁠。</translation>
    </message>
</context>
<context>
    <name>RateBar</name>
    <message>
        <source>Polling rate</source>
        <translation>回报率</translation>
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
    <name>ReadingPlaceholder</name>
    <message>
        <source>Reading…</source>
        <translation>正在读取…</translation>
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
    <name>RecordedContentPanel</name>
    <message>
        <source>Press Start recording, then type keys, or click and turn the wheel over this area</source>
        <translation>点击“开始录制”后，输入按键，或在此区域点击鼠标、滚动滚轮</translation>
    </message>
    <message>
        <source>Press Start Recording, then type keys or click over this area</source>
        <translation>点击“开始录制”后，输入按键或在此区域点击鼠标</translation>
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
        <translation>分钟</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Recorded Content</source>
        <translation>录制内容</translation>
    </message>
    <message>
        <source>Delay %1 %2</source>
        <translation>延迟 %1 %2</translation>
    </message>
    <message>
        <source>Move X: %1, Y: %2</source>
        <translation>移动 X: %1, Y: %2</translation>
    </message>
    <message>
        <source>Wheel forward</source>
        <translation>滚轮向前</translation>
    </message>
    <message>
        <source>Wheel back</source>
        <translation>滚轮向后</translation>
    </message>
    <message>
        <source>Wheel left</source>
        <translation>滚轮向左</translation>
    </message>
    <message>
        <source>Wheel right</source>
        <translation>滚轮向右</translation>
    </message>
    <message>
        <source>%1 pressed</source>
        <translation>%1 按下</translation>
    </message>
    <message>
        <source>%1 released</source>
        <translation>%1 松开</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1，第 %2 个，共 %3 个</translation>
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
    <name>RfStrategyControl</name>
    <message>
        <source>RF strategy</source>
        <translation>射频策略</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>自适应</translation>
    </message>
    <message>
        <source>Maximum RF</source>
        <translation>最大射频功率</translation>
    </message>
    <message>
        <source>Intelligently adjust RF power according to signal strength to save energy</source>
        <translation>根据信号强度智能调节射频功率，节省电量</translation>
    </message>
    <message>
        <source>Full-bar RF signal with boosted power output</source>
        <translation>满格射频信号，增强功率输出</translation>
    </message>
</context>
<context>
    <name>RippleCorrectionPanel</name>
    <message>
        <source>Ripple correction</source>
        <translation>波纹修正</translation>
    </message>
    <message>
        <source>Adjust the jitter of the mouse under high DPI to smoothly control the movement speed</source>
        <translation>调整鼠标在高DPI下的抖动，平滑控制移动速度</translation>
    </message>
</context>
<context>
    <name>SOCDSettingPanel</name>
    <message>
        <source>SOCD key binding</source>
        <translation>SOCD 按键绑定</translation>
    </message>
    <message>
        <source>Add two keys to bind from the preview above</source>
        <translation>从上⁠方预⁠览中添⁠加两⁠个要绑⁠定的按⁠键</translation>
    </message>
    <message>
        <source>Subsequently overwrite</source>
        <translation>后按覆盖</translation>
    </message>
    <message>
        <source>The key pressed later triggers first, while the key pressed earlier is released. The key pressed earlier must be fully released and pressed again to trigger anew.</source>
        <translation>后按⁠下的按⁠键优⁠先触⁠发⁠，先按⁠下的按⁠键被释⁠放⁠。先按⁠下的按⁠键需完⁠全松⁠开⁠后重⁠新按⁠下才⁠能再⁠次触⁠发⁠。</translation>
    </message>
    <message>
        <source>Absolute priority trigger</source>
        <translation>绝对优先触发</translation>
    </message>
    <message>
        <source>One of the keys can be selected for absolute priority triggering. Regardless of the state of the unselected key, the selected key will always trigger first when pressed</source>
        <translation>可选⁠择其⁠中一⁠个按⁠键绝⁠对优⁠先触⁠发⁠。无⁠论另⁠一⁠个按⁠键处⁠于何⁠种状⁠态⁠，按⁠下所⁠选按⁠键⁠时总⁠是优⁠先触⁠发</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>冲突</translation>
    </message>
    <message>
        <source>When both keys are pressed simultaneously, neither will trigger. Once one key is fully released, the other key will trigger.</source>
        <translation>两⁠个按⁠键同⁠时按⁠下时⁠均不触⁠发⁠，其⁠中一⁠个按⁠键完⁠全松⁠开⁠后⁠，另⁠一⁠个按⁠键才会触⁠发⁠。</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>快速触发</translation>
    </message>
    <message>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>开⁠启后将⁠与 RT 功⁠能同⁠时生⁠效⁠，可前⁠往“⁠键⁠程⁠”页⁠面调⁠整 RT 灵⁠敏⁠度</translation>
    </message>
    <message>
        <source>Actuation point settings</source>
        <translation>触发点设置</translation>
    </message>
    <message>
        <source>Set the actuation points for both bound keys. When both keys reach the actuation height, the SOCD function activates</source>
        <translation>设⁠置两⁠个绑⁠定按⁠键的触⁠发⁠点⁠。两⁠个按⁠键都到⁠达⁠触⁠发高⁠度时⁠，SOCD 功⁠能生⁠效</translation>
    </message>
    <message>
        <source>Both keys trigger simultaneously when fully bottomed out</source>
        <translation>完⁠全触⁠底时两⁠个按⁠键同⁠时触⁠发</translation>
    </message>
</context>
<context>
    <name>SRDisplayManager</name>
    <message>
        <source>HomePage</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Failed to add</source>
        <translation>添加失败</translation>
    </message>
    <message>
        <source>Picture list acquisition exception, unable to add. Please re-enter the driver.</source>
        <translation>图片列表获取异常，无法添加，请重新进入驱动。</translation>
    </message>
    <message>
        <source>Image upload failed</source>
        <translation>图片上传失败</translation>
    </message>
    <message>
        <source>Image uploads have reached their maximum</source>
        <translation>图片上传数量已达上限</translation>
    </message>
    <message>
        <source>Delete Material</source>
        <translation>删除素材</translation>
    </message>
    <message>
        <source>Re-upload required after deletion, Confirm to delete this material</source>
        <translation>删除后需重新上传，确认删除该素材？</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Image naming</source>
        <translation>图片命名</translation>
    </message>
    <message>
        <source>Upload and save</source>
        <translation>上传并保存</translation>
    </message>
    <message>
        <source>Unsaved Content Warning</source>
        <translation>未保存内容提示</translation>
    </message>
    <message>
        <source>Switch Page,Unsaved records will be cleared,Would you like to upload the screen display first?</source>
        <translation>切换页面将清除未保存的内容，是否先上传屏幕显示？</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Upload Display</source>
        <translation>上传显示</translation>
    </message>
    <message>
        <source>Upload Screen Display</source>
        <translation>上传屏幕显示</translation>
    </message>
    <message>
        <source>Name cannot be the same as the home page name.</source>
        <translation>名称不能与主页名称相同。</translation>
    </message>
    <message>
        <source>Invalid picture name</source>
        <translation>图片名称无效</translation>
    </message>
    <message>
        <source>Failed to get HomeBackground</source>
        <translation>获取主页背景失败</translation>
    </message>
    <message>
        <source>Failed to get picture list</source>
        <translation>获取图片列表失败</translation>
    </message>
    <message>
        <source>Failed to get ScreenTime</source>
        <translation>获取显示时长失败</translation>
    </message>
    <message>
        <source>Failed to set HomeBackground</source>
        <translation>设置主页背景失败</translation>
    </message>
    <message>
        <source>Failed to set setScreenTime</source>
        <translation>设置显示时长失败</translation>
    </message>
    <message>
        <source>The home page cannot be deleted.</source>
        <translation>主页无法删除。</translation>
    </message>
    <message>
        <source>Failed to delete this picture</source>
        <translation>删除该图片失败</translation>
    </message>
    <message>
        <source>Failed to set the name.</source>
        <translation>设置名称失败。</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>The image path is empty.</source>
        <translation>图片路径为空。</translation>
    </message>
    <message>
        <source>Image deleted successfully</source>
        <translation>图片删除成功</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>Failed to rename this picture</source>
        <translation>图片重命名失败</translation>
    </message>
    <message>
        <source>Failed to analyze this picture</source>
        <translation>图片解析失败</translation>
    </message>
    <message>
        <source>Image uploaded successfully. </source>
        <translation>图片上传成功。 </translation>
    </message>
    <message>
        <source>This picture cannot be read.</source>
        <translation>无法读取此图片。</translation>
    </message>
</context>
<context>
    <name>SRPlayShowManager</name>
    <message>
        <source>Custom Display</source>
        <translation>自定义显示</translation>
    </message>
    <message>
        <source>Playback Order</source>
        <translation>播放顺序</translation>
    </message>
</context>
<context>
    <name>STLightingManager</name>
    <message>
        <source>Failed to get current lighting effect Model</source>
        <translation>获取当前灯效失败</translation>
    </message>
    <message>
        <source>Failed to get current lighting effect</source>
        <translation>获取当前灯效参数失败</translation>
    </message>
    <message>
        <source>Failed to get current Singlelighting effect</source>
        <translation>获取当前渐变颜色失败</translation>
    </message>
    <message>
        <source>Failed to switch lighting effect</source>
        <translation>切换灯效失败</translation>
    </message>
    <message>
        <source>Failed to update current Singlelighting effect</source>
        <translation>更新渐变颜色失败</translation>
    </message>
    <message>
        <source>Failed to update current lighting effect</source>
        <translation>更新当前灯效失败</translation>
    </message>
    <message>
        <source>Failed to synchronized lighting effect</source>
        <translation>同步灯效失败</translation>
    </message>
    <message>
        <source>Failed to set newLightMode</source>
        <translation>设置充电状态模式失败</translation>
    </message>
    <message>
        <source>Failed to set newLightSwitch</source>
        <translation>设置灯光开关失败</translation>
    </message>
    <message>
        <source>Light strip turned on successfully</source>
        <translation>灯带已开启</translation>
    </message>
    <message>
        <source>Light strip turned off successfully</source>
        <translation>灯带已关闭</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>常亮</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光谱</translation>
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
        <translation>闪烁</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>渐变</translation>
    </message>
</context>
<context>
    <name>STLightingPage</name>
    <message>
        <source>Light strip</source>
        <translation>灯带</translation>
    </message>
    <message>
        <source>Nameplate light</source>
        <translation>铭牌灯</translation>
    </message>
</context>
<context>
    <name>STSettingManager</name>
    <message>
        <source>Failed to read frequency band</source>
        <translation>读取频段失败</translation>
    </message>
    <message>
        <source>Failed to write frequency band</source>
        <translation>设置频段失败</translation>
    </message>
    <message>
        <source>Fail to set screen light</source>
        <translation>设置屏幕亮度失败</translation>
    </message>
    <message>
        <source>Factory reset successful</source>
        <translation>恢复出厂设置成功</translation>
    </message>
    <message>
        <source>Factory reset failed</source>
        <translation>恢复出厂设置失败</translation>
    </message>
</context>
<context>
    <name>STSettingPage</name>
    <message>
        <source>Firmware Update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>所有个性化设置都将被删除。确定要恢复出厂设置吗？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Firmware update log</source>
        <translation>固件更新日志</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>接收器更新日志</translation>
    </message>
</context>
<context>
    <name>SensorAnglePanel</name>
    <message>
        <source>Sensor angle</source>
        <translation>传感器角度</translation>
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
    <name>SrCustomDisplayPanel</name>
    <message>
        <source>*Check to display</source>
        <translation>*勾选后显示</translation>
    </message>
    <message>
        <source>Set Display Duration</source>
        <translation>设置显示时长</translation>
    </message>
    <message>
        <source>Display duration of %1</source>
        <translation>%1 的显示时长</translation>
    </message>
</context>
<context>
    <name>SrParameterPanel</name>
    <message>
        <source>Wallpaper %1</source>
        <translation>壁纸 %1</translation>
    </message>
</context>
<context>
    <name>SrPicturePanel</name>
    <message>
        <source>Custom Materials</source>
        <translation>自定义素材</translation>
    </message>
    <message>
        <source>Upload formats only support JPG, PNG, GIF</source>
        <translation>仅支持上传 JPG、PNG、GIF 格式</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>删除%1</translation>
    </message>
</context>
<context>
    <name>SrPlayOrderPanel</name>
    <message>
        <source>*Drag to sort</source>
        <translation>*拖动排序</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>主页</translation>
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
        <translation>预设</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>红色数值</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>绿色数值</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>蓝色数值</translation>
    </message>
</context>
<context>
    <name>SrTextPanel</name>
    <message>
        <source>Please enter text</source>
        <translation>请输入文字</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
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
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Font size: %1</source>
        <translation>字号：%1</translation>
    </message>
</context>
<context>
    <name>StCustomRGBPanel</name>
    <message>
        <source>End color</source>
        <translation>结束颜色</translation>
    </message>
    <message>
        <source>Start color</source>
        <translation>起始颜色</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>红色数值</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>绿色数值</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>蓝色数值</translation>
    </message>
</context>
<context>
    <name>StFrequencyBandPanel</name>
    <message>
        <source>Frequency band</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>After adjusting the frequency band, place the mouse on the base to re-pair</source>
        <translation>调整频段后，请将鼠标放回底座重新配对</translation>
    </message>
</context>
<context>
    <name>StFwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.</source>
        <translation>升级过程中请勿断开鼠标或关闭软件。更新完成后，请重新连接鼠标。</translation>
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
        <translation>灯光方向</translation>
    </message>
</context>
<context>
    <name>StLightEffectsPanel</name>
    <message>
        <source>Synchronized headphones</source>
        <translation>同步耳机</translation>
    </message>
    <message>
        <source>Synchronized station</source>
        <translation>同步底座</translation>
    </message>
    <message>
        <source>Synchronized nameplate light</source>
        <translation>同步铭牌灯</translation>
    </message>
    <message>
        <source>Synchronized light strip</source>
        <translation>同步灯带</translation>
    </message>
    <message>
        <source>Lighting Effects</source>
        <translation>灯效</translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation>充电状态</translation>
    </message>
    <message>
        <source>Display mouse battery priority when checked</source>
        <translation>勾选后优先显示鼠标电量</translation>
    </message>
    <message>
        <source>Ambient Lighting</source>
        <translation>氛围灯</translation>
    </message>
    <message>
        <source>Custom priority, no charge lights</source>
        <translation>自定义优先，不显示充电灯</translation>
    </message>
    <message>
        <source>Charging Indicator</source>
        <translation>充电指示灯</translation>
    </message>
    <message>
        <source>Ambient light shows charging status</source>
        <translation>氛围灯显示充电状态</translation>
    </message>
    <message>
        <source>Lighting Effects on/off</source>
        <translation>灯效开关</translation>
    </message>
</context>
<context>
    <name>StScreenLightSliderPanel</name>
    <message>
        <source>Screen Light</source>
        <translation>屏幕亮度</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Orvane cannot start: HOME is not set and the user account names no home folder. Set HOME and start it again.</source>
        <translation>Orvane 无法启动：未设置 HOME，且用户账户中也没有主文件夹。请设置 HOME 后重新启动。</translation>
    </message>
    <message>
        <source>Orvane cannot start: DISPLAY is not set, so there is no X display to show its window on.</source>
        <translation>Orvane 无法启动：未设置 DISPLAY，没有可显示窗口的 X 显示。</translation>
    </message>
    <message>
        <source>Orvane cannot start: no X server answers at DISPLAY=%1.</source>
        <translation>Orvane 无法启动：DISPLAY=%1 上没有响应的 X 服务器。</translation>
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
    <name>StepButton</name>
    <message>
        <source>Decrease %1</source>
        <translation>减少%1</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>减少</translation>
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
        <translation>环绕声像</translation>
    </message>
    <message>
        <source>Spatial audio</source>
        <translation>空间音频</translation>
    </message>
    <message>
        <source>Virtual 7.1 surround sound</source>
        <translation>虚拟7.1环绕声</translation>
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
        <translation>远</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>房间类型</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 开/关</translation>
    </message>
</context>
<context>
    <name>SurroundSoundZW5Page</name>
    <message>
        <source>Virtual 7.1 surround sound</source>
        <translation>虚拟7.1环绕声</translation>
    </message>
    <message>
        <source>Surround Sound Enhancement</source>
        <translation>环绕声增强</translation>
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
        <translation>远</translation>
    </message>
    <message>
        <source>Gaming 7.1</source>
        <translation>游戏7.1</translation>
    </message>
    <message>
        <source>Movie 7.1</source>
        <translation>电影7.1</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>房间类型</translation>
    </message>
</context>
<context>
    <name>SyncSurroundPannerSlider</name>
    <message>
        <source>Gain of every channel</source>
        <translation>所有声道增益</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>减少%1</translation>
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
    <name>TGLSettingPanel</name>
    <message>
        <source>Single-click the key to toggle continuous trigger on/off, while a long press triggers continuously until the key is released</source>
        <translation>单⁠击按⁠键可开⁠启/⁠关⁠闭连⁠续触⁠发⁠，长⁠按则持⁠续触⁠发⁠直⁠到松⁠开按⁠键</translation>
    </message>
    <message>
        <source>Toggle switch/Continuous trigger</source>
        <translation>切换/连续触发</translation>
    </message>
    <message>
        <source>Long press duration</source>
        <translation>长按时长</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <translation>图⁠示⁠仅⁠供⁠参⁠考⁠，不代⁠表实⁠际显⁠示</translation>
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
        <translation>根⁠据按⁠下或松⁠开按⁠键的意⁠图⁠，动⁠态调⁠整触⁠发与重⁠置键⁠程</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>底部死区</translation>
    </message>
    <message>
        <source>Automatically limit the bottom lift reset stroke to enhance stability and prevent disconnection.</source>
        <translation>自⁠动限⁠制⁠底⁠部抬⁠起重⁠置键⁠程⁠，提⁠升稳⁠定⁠性⁠，防⁠止断⁠触⁠。</translation>
    </message>
    <message>
        <source>RT trigger sensitivity</source>
        <translation>RT触发灵敏度</translation>
    </message>
    <message>
        <source>Keys actuate at set sensitivity and can be re-actuated at reset points.</source>
        <translation>按⁠键按设⁠定⁠灵⁠敏⁠度触⁠发⁠，并可⁠在重⁠置⁠点再⁠次触⁠发⁠。</translation>
    </message>
    <message>
        <source>RT reset sensitivity</source>
        <translation>RT重置灵敏度</translation>
    </message>
    <message>
        <source>Reset the key at the set sensitivity.</source>
        <translation>按设⁠定⁠灵⁠敏⁠度重⁠置按⁠键⁠。</translation>
    </message>
    <message>
        <source>Allows RT sensitivity and trigger distance of less than 0.1mm</source>
        <translation>允⁠许⁠RT⁠灵⁠敏⁠度和触⁠发距⁠离小⁠于0.1mm</translation>
    </message>
    <message>
        <source>When the initial trigger value is less than 0.15mm,false triggering and automatic triggering may occur.Please set it carefully; it is recommended to be greater than 0.15mm.</source>
        <translation>初⁠始⁠触⁠发⁠值小⁠于0.15mm时⁠，可⁠能出⁠现误⁠触⁠发和自⁠动触⁠发⁠，请谨⁠慎设⁠置⁠，建⁠议大⁠于0.15mm⁠。</translation>
    </message>
    <message>
        <source>When the RT value is less than 0.1mm, your finger may vibrate slightly causing continuous failure to trigger. Please set it carefully; it is recommended to be greater than 0.1mm.</source>
        <translation>RT⁠值小⁠于0.1mm时⁠，手⁠指⁠轻⁠微抖⁠动可⁠能导⁠致持⁠续无⁠法触⁠发⁠，请谨⁠慎设⁠置⁠，建⁠议大⁠于0.1mm⁠。</translation>
    </message>
    <message>
        <source>Same trigger and reset sensitivity</source>
        <translation>触⁠发与重⁠置⁠灵⁠敏⁠度相⁠同</translation>
    </message>
    <message>
        <source>Select keys on the keyboard above to set their travel</source>
        <translation>请⁠先在上⁠方键⁠盘中选⁠择按⁠键⁠，再设⁠置其⁠键⁠程</translation>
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
    <name>UltraFastScanningPage</name>
    <message>
        <source>Hyper Core</source>
        <translation>超核</translation>
    </message>
    <message>
        <source>Ultra-high frequency power, extreme performance release</source>
        <translation>超⁠高⁠频⁠动⁠力⁠，极⁠致⁠性⁠能释⁠放</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火力</translation>
    </message>
    <message>
        <source>High-frequency power, unleashing top-tier gaming performance</source>
        <translation>高⁠频⁠动⁠力⁠，释⁠放顶⁠级游⁠戏⁠性⁠能</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Balanced power, efficient performance</source>
        <translation>均衡功耗，高效性能</translation>
    </message>
    <message>
        <source>*Performance mode adjusts the keyboard response speed, more &apos;S&apos; means lower delay.</source>
        <translation>*⁠性⁠能模⁠式用⁠于调⁠节键⁠盘⁠响⁠应速⁠度⁠，“S”越⁠多延⁠迟越⁠低⁠。</translation>
    </message>
    <message>
        <source>WASD performance: </source>
        <translation>WASD 性能： </translation>
    </message>
    <message>
        <source>Other keys&apos; performance: </source>
        <translation>其他按键性能： </translation>
    </message>
    <message>
        <source>Maximum battery life with light off: </source>
        <translation>关灯最长续航： </translation>
    </message>
    <message>
        <source>Auto-on for wired or charging</source>
        <translation>有⁠线或充⁠电⁠时自⁠动开⁠启</translation>
    </message>
    <message>
        <source>In wireless mode, after connecting the power cable, there is an automatic mode switch with ~5 seconds delay.</source>
        <translation>无⁠线模⁠式下接⁠入电⁠源⁠线⁠后⁠，约 5 秒⁠后自⁠动切⁠换模⁠式⁠。</translation>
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
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Please enter the original password</source>
        <translation>请输入原密码</translation>
    </message>
    <message>
        <source>Please enter the newPassword</source>
        <translation>请输入新密码</translation>
    </message>
    <message>
        <source>Please confirm the newPassword</source>
        <translation>请确认新密码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>UploadConfigPopup</name>
    <message>
        <source>Upload the current profile</source>
        <translation>上传当前配置</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>确认上传</translation>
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
        <translation>USB 回报率</translation>
    </message>
</context>
<context>
    <name>UserCenter</name>
    <message>
        <source>:）Cloud Backup, Easily Manage Your Configuration Files</source>
        <translation>:）云端备份，轻松管理您的配置文件</translation>
    </message>
    <message>
        <source>Account registration</source>
        <translation>账号注册</translation>
    </message>
    <message>
        <source>Account login</source>
        <translation>账号登录</translation>
    </message>
    <message>
        <source>Scan code</source>
        <translation>扫码登录</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Account login/Email login</source>
        <translation>账号/邮箱登录</translation>
    </message>
    <message>
        <source>password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>forgot password</source>
        <translation>忘记密码</translation>
    </message>
    <message>
        <source>Register Now</source>
        <translation>立即注册</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Return to login</source>
        <translation>返回登录</translation>
    </message>
    <message>
        <source>Use WeChat scan to log in and bind</source>
        <translation>使用微信扫码登录并绑定</translation>
    </message>
</context>
<context>
    <name>UserConfigure</name>
    <message>
        <source>Bluetooth mode does not support this feature</source>
        <translation>蓝牙模式不支持此功能</translation>
    </message>
    <message>
        <source>The device supports this feature in wired mode only</source>
        <translation>该设备仅在有线模式下支持此功能</translation>
    </message>
    <message>
        <source>Log in to upload backups</source>
        <translation>登录后可上传备份</translation>
    </message>
    <message>
        <source>Log in to download backups</source>
        <translation>登录后可下载备份</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>添加配置</translation>
    </message>
    <message>
        <source>%1, picked up: choose a program to bind it to</source>
        <translation>%1，已拾取：选择要绑定的程序</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1，已选中</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>删除%1</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>重命名%1</translation>
    </message>
    <message>
        <source>Upload %1 to the cloud</source>
        <translation>将%1上传到云端</translation>
    </message>
    <message>
        <source>Download a profile from the cloud</source>
        <translation>从云端下载配置</translation>
    </message>
    <message>
        <source>%1 keeps no profiles: its settings apply as you change them.</source>
        <translation>%1 没有配置文件：设置在更改时立即生效。</translation>
    </message>
    <message>
        <source>%1 has no stored profile yet: its settings apply as you change them.</source>
        <translation>%1 尚无已保存的配置文件：设置在更改时立即生效。</translation>
    </message>
    <message>
        <source>My profile</source>
        <translation>我的配置</translation>
    </message>
</context>
<context>
    <name>UserPopup</name>
    <message>
        <source>Nickname:</source>
        <translation>昵称：</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>账号：</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>邮箱：</translation>
    </message>
    <message>
        <source>Bind Original Account</source>
        <translation>绑定原账号</translation>
    </message>
    <message>
        <source>Bind WeChat</source>
        <translation>绑定微信</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Change password (requires account binding)</source>
        <translation>修改密码（需绑定账号）</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>退出登录</translation>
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
    <message>
        <source>Dark theme</source>
        <translation>深色主题</translation>
    </message>
    <message>
        <source>Light theme</source>
        <translation>浅色主题</translation>
    </message>
    <message>
        <source>Software settings</source>
        <translation>软件设置</translation>
    </message>
</context>
<context>
    <name>WindowsPointerSpeedSettingPanel</name>
    <message>
        <source>Windows pointer speed setting</source>
        <translation>Windows指针速度设置</translation>
    </message>
</context>
<context>
    <name>WindowsRollerSpeedSettingPanel</name>
    <message>
        <source>Windows roller speed setting</source>
        <translation>Windows滚轮速度设置</translation>
    </message>
    <message>
        <source>Scroll the entire line</source>
        <translation>一次滚动多行</translation>
    </message>
    <message>
        <source>Change by the set number of rows per scroll</source>
        <translation>每次滚动设定的行数</translation>
    </message>
    <message>
        <source>Scroll full page</source>
        <translation>一次滚动一页</translation>
    </message>
    <message>
        <source>Scroll one entire page at a time</source>
        <translation>每次滚动一整页</translation>
    </message>
</context>
<context>
    <name>WirelessSleepTimePanel</name>
    <message>
        <source>Wireless Sleep Time</source>
        <translation>无线休眠时间</translation>
    </message>
    <message>
        <source>The keyboard will enter sleep mode if not used within the specified time</source>
        <translation>键⁠盘在设⁠定时⁠间内未使⁠用将进⁠入休⁠眠模⁠式</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 数值</translation>
    </message>
</context>
<context>
    <name>Zizivivaz54PerformancePage</name>
    <message>
        <source>Fury gaming</source>
        <translation>狂暴电竞</translation>
    </message>
    <message>
        <source>≥20K engine rate
Blazing-fast scanning, extreme performance</source>
        <translation>≥20K引擎帧率
极速扫描，极致性能</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>电竞超核</translation>
    </message>
    <message>
        <source>≥13K engine rate
Full-throttle esports, power unlocked</source>
        <translation>≥13K引擎帧率
全力电竞，性能解锁</translation>
    </message>
    <message>
        <source>≥10K engine rate
Full-throttle esports, power unlocked</source>
        <translation>≥10K引擎帧率
全力电竞，性能解锁</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>超核</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>超核游戏，
精准响应</translation>
    </message>
</context>
<context>
    <name>ZizivivazPerformancePage</name>
    <message>
        <source>(Corded Gaming)</source>
        <translation>(有线电竞)</translation>
    </message>
    <message>
        <source>(Corded
Gaming)</source>
        <translation>(有线
电竞)</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>电竞超核</translation>
    </message>
    <message>
        <source>Full-speed competition,
performance unleashed</source>
        <translation>全速竞技，
性能释放</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>超核</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>超核游戏，
精准响应</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火力</translation>
    </message>
    <message>
        <source>Master esports with ease</source>
        <translation>轻松掌控电竞</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Esports games mastered with ease</source>
        <translation>轻松驾驭电竞游戏</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>办公</translation>
    </message>
    <message>
        <source>Gaming &amp; work,
perfect balance</source>
        <translation>游戏办公，
完美平衡</translation>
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
