<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AIControlsGridView</name>
    <message>
        <source>Not supported on this device</source>
        <translation>このデバイスでは使用できません</translation>
    </message>
    <message>
        <source>AI shortcuts</source>
        <translation>AIショートカット</translation>
    </message>
</context>
<context>
    <name>AboutTheDriverPage</name>
    <message>
        <source>Driver software update</source>
        <translation>ドライバーソフトウェアのアップデート</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>更新履歴</translation>
    </message>
    <message>
        <source>Current version V</source>
        <translation>現在のバージョン V</translation>
    </message>
    <message>
        <source>Start automatically at boot</source>
        <translation>PC起動時に自動で起動する</translation>
    </message>
    <message>
        <source>Silent background since startup</source>
        <translation>起動時はバックグラウンドで実行する</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Use an Orvane pop-up</source>
        <translation>Orvaneのポップアップを使用</translation>
    </message>
    <message>
        <source>Use a Windows pop-up window</source>
        <translation>Windowsのポップアップを使用</translation>
    </message>
    <message>
        <source>Minimize to system tray on close</source>
        <translation>閉じるときにシステムトレイに最小化する</translation>
    </message>
    <message>
        <source>System tray battery icon color</source>
        <translation>システムトレイのバッテリーアイコンの色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <translation>著作権情報</translation>
    </message>
    <message>
        <source>No update tool installed: updates come through your package manager.</source>
        <translation>更新ツールがインストールされていません。更新はパッケージマネージャーから入手してください。</translation>
    </message>
    <message>
        <source>No system tray on this desktop: closing minimizes the window instead.</source>
        <translation>このデスクトップにはシステムトレイがありません。閉じるとウィンドウは最小化されます。</translation>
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
        <translation>bilibili</translation>
    </message>
    <message>
        <source>Xiaohongshu</source>
        <translation>小紅書</translation>
    </message>
    <message>
        <source>Shows a desktop notification from the tray icon</source>
        <translation>トレイアイコンからデスクトップ通知を表示します</translation>
    </message>
</context>
<context>
    <name>AccountField</name>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
</context>
<context>
    <name>AddConfigure</name>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter configuration name</source>
        <translation>プロファイル名を入力してください</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>AddCustomLightModePopup</name>
    <message>
        <source>Add custom Lighting Effect</source>
        <translation>カ⁠ス⁠タ⁠ム⁠ラ⁠イ⁠テ⁠ィ⁠ン⁠グ⁠効⁠果⁠を追⁠加</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>名⁠前⁠を入⁠力⁠し⁠て⁠く⁠だ⁠さ⁠い</translation>
    </message>
    <message>
        <source>Up to 4 Chinese characters or 12 English letters/numbers</source>
        <translation>漢⁠字⁠4⁠文⁠字⁠ま⁠た⁠は英⁠数⁠字⁠12⁠文⁠字⁠ま⁠で</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>単色</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>スクロールあたりの行数</translation>
    </message>
</context>
<context>
    <name>AiAssistantManager</name>
    <message>
        <source>Failed to open AI assistant</source>
        <translation>AIアシスタントを開けませんでした</translation>
    </message>
</context>
<context>
    <name>AppBindingBar</name>
    <message>
        <source>Games and Apps</source>
        <translation>ゲームとアプリ</translation>
    </message>
    <message>
        <source>Switching by application is not available in this session</source>
        <translation>このセッションではアプリごとの切り替えを利用できません</translation>
    </message>
    <message>
        <source>add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Add program</source>
        <translation>プログラムを追加</translation>
    </message>
    <message>
        <source>Bindings of %1</source>
        <translation>%1の割り当て</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1を削除</translation>
    </message>
    <message>
        <source>Next program</source>
        <translation>次のプログラム</translation>
    </message>
    <message>
        <source>No programs yet. Press “%1” to choose one, then drag a profile onto it.</source>
        <translation>プログラムはまだありません。「%1」を押してプログラムを選び、プロファイルをその上にドラッグしてください。</translation>
    </message>
</context>
<context>
    <name>AppDetailsPopup</name>
    <message>
        <source>App details</source>
        <translation>アプリの詳細</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>The archive holds an entry that may not be unpacked: &quot;%1&quot;</source>
        <translation>アーカイブに展開できない項目が含まれています：「%1」</translation>
    </message>
    <message>
        <source>The archive cannot be read: it is not a zip file, or it is damaged.</source>
        <translation>アーカイブを読み込めません：zip ファイルではないか、破損しています。</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>アーカイブの項目が %1 個を超えています。</translation>
    </message>
    <message>
        <source>The archive is damaged: &quot;%1&quot; does not match the size or checksum it records.</source>
        <translation>アーカイブが破損しています：「%1」が記録されたサイズまたはチェックサムと一致しません。</translation>
    </message>
    <message>
        <source>The archive could not be unpacked to the disk: %1</source>
        <translation>アーカイブをディスクに展開できませんでした：%1</translation>
    </message>
    <message>
        <source>The archive unpacks to more than %1 MiB.</source>
        <translation>アーカイブを展開すると %1 MiB を超えます。</translation>
    </message>
    <message>
        <source>The archive holds no file.</source>
        <translation>アーカイブにファイルがありません。</translation>
    </message>
</context>
<context>
    <name>AudioEffectControlPanel</name>
    <message>
        <source>frequency band</source>
        <translation>周波数帯</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Low frequency band cut off to</source>
        <translation>低域カットオフ周波数</translation>
    </message>
    <message>
        <source>Speaker master volume</source>
        <translation>スピーカーマスター音量</translation>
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
        <translation>基本</translation>
    </message>
</context>
<context>
    <name>BatteryLifeCalculatorControl</name>
    <message>
        <source>Battery life calculator</source>
        <translation>バッテリー持続時間の目安</translation>
    </message>
    <message>
        <source>The battery life is a reference value for continuous use of this performance mode when fully charged,
 and may vary depending on individual usage environments and other factors!</source>
        <translation>バッテリー持続時間は、満充電からこのパフォーマンスモードで連続使用した場合の参考値です。
 使用環境などにより異なる場合があります！</translation>
    </message>
    <message>
        <source>Under the current configuration, the battery life can reach</source>
        <translation>現在の設定でのバッテリー持続時間</translation>
    </message>
</context>
<context>
    <name>BindOriginalAccount</name>
    <message>
        <source>Bind original account</source>
        <translation>元のアカウントを連携</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>WeChatアカウントを連携</translation>
    </message>
    <message>
        <source>Scan to log in and bind</source>
        <translation>スキャンしてログイン・連携</translation>
    </message>
</context>
<context>
    <name>Budget</name>
    <message>
        <source>message from the other computer</source>
        <translation>他のコンピューターからのメッセージ</translation>
    </message>
    <message>
        <source>firmware download</source>
        <translation>ファームウェアのダウンロード</translation>
    </message>
    <message>
        <source>version file</source>
        <translation>バージョンファイル</translation>
    </message>
    <message>
        <source>downloaded profile</source>
        <translation>ダウンロードしたプロファイル</translation>
    </message>
    <message>
        <source>installer download</source>
        <translation>インストーラーのダウンロード</translation>
    </message>
    <message>
        <source>server answer</source>
        <translation>サーバーの応答</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>macro file</source>
        <translation>マクロファイル</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>設定ファイル</translation>
    </message>
    <message>
        <source>log file</source>
        <translation>ログファイル</translation>
    </message>
    <message>
        <source>received file set</source>
        <translation>受信したファイルセット</translation>
    </message>
    <message>
        <source>stored profile</source>
        <translation>保存されたプロファイル</translation>
    </message>
    <message>
        <source>application bindings file</source>
        <translation>アプリケーションの割り当てファイル</translation>
    </message>
    <message>
        <source>custom effects file</source>
        <translation>カスタム効果ファイル</translation>
    </message>
    <message>
        <source>stored file</source>
        <translation>保存されたファイル</translation>
    </message>
    <message>
        <source>The %1 is larger than its limit of %2.</source>
        <translation>%1が上限の %2 を超えています。</translation>
    </message>
    <message>
        <source>The %1 holds more than %2 values.</source>
        <translation>%1に含まれる値が %2 個を超えています。</translation>
    </message>
    <message>
        <source>The %1 is nested deeper than %2 levels.</source>
        <translation>%1の入れ子が %2 階層を超えています。</translation>
    </message>
    <message>
        <source>The %1 has more than %2 entries.</source>
        <translation>%1の項目が %2 個を超えています。</translation>
    </message>
    <message>
        <source>The %1 has more than %2 megapixels.</source>
        <translation>%1が %2 メガピクセルを超えています。</translation>
    </message>
    <message>
        <source>pointer settings file</source>
        <translation>ポインター設定ファイル</translation>
    </message>
    <message>
        <source>advertisement picture</source>
        <translation>広告画像</translation>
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
        <translation>%1 を減らす</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 を増やす</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1 の値</translation>
    </message>
</context>
<context>
    <name>ButtonsDebounceDelayPanel</name>
    <message>
        <source>Button debounce delay(ms)</source>
        <translation>ボタンのデバウンス遅延(ms)</translation>
    </message>
    <message>
        <source>Press debounce delay</source>
        <translation>押下デバウンス遅延</translation>
    </message>
    <message>
        <source>Lift debounce delay</source>
        <translation>リリースデバウンス遅延</translation>
    </message>
    <message>
        <source>Low anti-shake delay may bring the risk of automatic triggering</source>
        <translation>デバウンス遅延が低すぎると、誤って自動入力される恐れがあります</translation>
    </message>
</context>
<context>
    <name>ButtonsPanel</name>
    <message>
        <source>DPI Cycle+</source>
        <translation>DPIサイクル+</translation>
    </message>
    <message>
        <source>Disable key</source>
        <translation>ボタン無効</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1を元に戻す</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Return Travel Distance</source>
        <translation>ス⁠ト⁠ロ⁠ー⁠ク⁠設⁠定⁠に戻⁠る</translation>
    </message>
    <message>
        <source>Press the key from all sides for more accurate calibration.</source>
        <translation>キ⁠ー⁠をさ⁠ま⁠ざ⁠ま⁠な方⁠向⁠か⁠ら押⁠す⁠と⁠、よ⁠り正⁠確⁠に校⁠正⁠で⁠き⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Switch Calibration</source>
        <translation>スイッチ校正</translation>
    </message>
    <message>
        <source> first click the [Start Calibration] button</source>
        <translation> ま⁠ず［⁠校⁠正⁠開⁠始⁠］ボ⁠タ⁠ン⁠をク⁠リ⁠ッ⁠ク⁠し</translation>
    </message>
    <message>
        <source> and fully press the keys that need calibration.</source>
        <translation> 校⁠正⁠す⁠るキ⁠ー⁠を底⁠ま⁠で押⁠し⁠込⁠ん⁠で⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source> When the key turns</source>
        <translation> キーが</translation>
    </message>
    <message>
        <source> green</source>
        <translation> 緑色</translation>
    </message>
    <message>
        <source>, it indicates that the key has been</source>
        <translation>にな⁠れ⁠ば⁠、そ⁠のキ⁠ー⁠は</translation>
    </message>
    <message>
        <source> successfully calibrated</source>
        <translation> 校正済⁠み</translation>
    </message>
    <message>
        <source>.</source>
        <translation>です。</translation>
    </message>
    <message>
        <source>After calibration is complete, click the [Save Calibration] button</source>
        <translation>校⁠正⁠が終⁠わ⁠っ⁠た⁠ら［⁠校⁠正⁠を保⁠存⁠］ボ⁠タ⁠ン⁠をク⁠リ⁠ッ⁠ク⁠し⁠て⁠く⁠だ⁠さ⁠い</translation>
    </message>
    <message>
        <source>Save calibration</source>
        <translation>校正を保存</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>校正開始</translation>
    </message>
    <message>
        <source>Adaptive calibration</source>
        <translation>アダプティブ校正</translation>
    </message>
    <message>
        <source>Adaptively correct errors based on the usage environment and habits to ensure stability</source>
        <translation>使⁠用⁠環⁠境⁠と使⁠い⁠方⁠に合⁠わ⁠せ⁠て誤⁠差⁠を自⁠動⁠補⁠正⁠し⁠、安⁠定⁠性⁠を確⁠保⁠し⁠ま⁠す</translation>
    </message>
    <message>
        <source>Turning it off may increase the risk of key chattering and accidental activation.</source>
        <translation>オ⁠フ⁠にす⁠る⁠と⁠、チ⁠ャ⁠タ⁠リ⁠ン⁠グ⁠や誤⁠作⁠動⁠のリ⁠ス⁠ク⁠が高⁠ま⁠る場⁠合⁠があ⁠り⁠ま⁠す⁠。</translation>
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
        <translation>チャンネルバランス</translation>
    </message>
</context>
<context>
    <name>ChannelBalanceZw5</name>
    <message>
        <source>Bass Enhancement</source>
        <translation>低音強調</translation>
    </message>
    <message>
        <source>Treble Enhancement</source>
        <translation>高音強調</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 オン/オフ</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 レベル</translation>
    </message>
</context>
<context>
    <name>CharactersPanel</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>拡張</translation>
    </message>
    <message>
        <source>You can drag key characters from the character arrangement panel and add them to the function panel on the left</source>
        <translation>文⁠字⁠一⁠覧⁠か⁠らキ⁠ー⁠文⁠字⁠をド⁠ラ⁠ッ⁠グ⁠し⁠て⁠、左⁠の機⁠能⁠パ⁠ネ⁠ル⁠に追⁠加⁠で⁠き⁠ま⁠す</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>文字</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <source>Colour square</source>
        <translation>カラー正方形</translation>
    </message>
    <message>
        <source>%1, saturation %2%. Up and Down change the brightness, Left and Right the saturation</source>
        <translation>%1、彩度 %2%。上下キーで明るさ、左右キーで彩度を変更</translation>
    </message>
</context>
<context>
    <name>ColorText</name>
    <message>
        <source>Red</source>
        <translation>レッド</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>イエロー</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>スカイブルー</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>バイオレット</translation>
    </message>
</context>
<context>
    <name>ComBoxPairJx</name>
    <message>
        <source>Device ID</source>
        <translation>デバイスID</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>ペアリング済み</translation>
    </message>
</context>
<context>
    <name>CommonSettingPanel</name>
    <message>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a character from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>上⁠の仮⁠想⁠キ⁠ー⁠をク⁠リ⁠ッ⁠ク⁠し⁠て右⁠側⁠の文⁠字⁠を選⁠ぶ⁠か⁠、右⁠側⁠の文⁠字⁠を上⁠の仮⁠想⁠キ⁠ー⁠へド⁠ラ⁠ッ⁠グ⁠す⁠る⁠と⁠、標⁠準⁠のキ⁠ー⁠割⁠り⁠当⁠て⁠がで⁠き⁠ま⁠す</translation>
    </message>
</context>
<context>
    <name>ConfigEngine</name>
    <message>
        <source>Could not save settings: %1</source>
        <translation>設定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>ディスクの空き容量がありません</translation>
    </message>
    <message>
        <source>It was kept as %1 and the default settings are used.</source>
        <translation>元のファイルは %1 として保存され、既定の設定が使用されます。</translation>
    </message>
</context>
<context>
    <name>ConfigSetManager</name>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Receiver pairing</source>
        <translation>レシーバーのペアリング</translation>
    </message>
    <message>
        <source>About the driver</source>
        <translation>ドライバーについて</translation>
    </message>
    <message>
        <source>These translations were just completed by the Tolvo community.</source>
        <translation>この翻訳はTolvoコミュニティの協力により作成されました。</translation>
    </message>
    <message>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make tolvo’s user experience more user-friendly.</source>
        <translation>ハードウェア製品やドライバーソフトウェアについてご意見・ご質問がございましたら、お気軽にお問い合わせください。tolvoはこれからも、より使いやすい製品づくりに努めてまいります。</translation>
    </message>
    <message>
        <source>Scan the official WeChat account of tolvo to update tolvo brand news from time to time!</source>
        <translation>tolvoのWeChat公式アカウントをスキャンして、tolvoブランドの最新情報をチェックしよう！</translation>
    </message>
    <message>
        <source>Open source license</source>
        <translation>オープンソースライセンス</translation>
    </message>
    <message>
        <source>tolvo official website</source>
        <translation>tolvo公式サイト</translation>
    </message>
    <message>
        <source>These translations were just completed by the Isvel community</source>
        <translation>この翻訳はIsvelコミュニティの協力により作成されました</translation>
    </message>
    <message>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make isvel’s user experience more user-friendly.</source>
        <translation>ハードウェア製品やドライバーソフトウェアについてご意見・ご質問がございましたら、お気軽にお問い合わせください。isvelはこれからも、より使いやすい製品づくりに努めてまいります。</translation>
    </message>
    <message>
        <source>Scan the official WeChat account of isvel to update isvel brand news from time to time!</source>
        <translation>isvelのWeChat公式アカウントをスキャンして、isvelブランドの最新情報をチェックしよう！</translation>
    </message>
    <message>
        <source>isvel official website</source>
        <translation>isvel公式サイト</translation>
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
        <translation>「PC起動時に自動で起動する」をオンにできませんでした: 自動起動エントリを書き込めません。</translation>
    </message>
    <message>
        <source>Start automatically at boot could not be switched off: the autostart entry cannot be removed.</source>
        <translation>「PC起動時に自動で起動する」をオフにできませんでした: 自動起動エントリを削除できません。</translation>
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
        <translation>エラーログを開く</translation>
    </message>
</context>
<context>
    <name>ConfigureManager</name>
    <message>
        <source>Failed to get the current configuration</source>
        <translation>現在のプロファイルを取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to set the default configuration</source>
        <translation>デフォルトのプロファイルを設定できませんでした</translation>
    </message>
    <message>
        <source>Failed to set the current configuration</source>
        <translation>現在のプロファイルを設定できませんでした</translation>
    </message>
    <message>
        <source>Failed to add configuration</source>
        <translation>プロファイルを追加できませんでした</translation>
    </message>
    <message>
        <source>Number of custom configurations reached the limit</source>
        <translation>カスタムプロファイルの数が上限に達しました</translation>
    </message>
    <message>
        <source>选择应用程序</source>
        <translation>アプリケーションを選択</translation>
    </message>
    <message>
        <source>可执行文件</source>
        <translation>実行ファイル</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>无法获取应用程序图标</source>
        <translation>アプリケーションのアイコンを取得できません</translation>
    </message>
    <message>
        <source>Failed to upload the profile</source>
        <translation>プロファイルのアップロードに失敗しました</translation>
    </message>
    <message>
        <source>Succeed to upload the cloud profile path</source>
        <translation>プロファイルをクラウドにアップロードしました</translation>
    </message>
    <message>
        <source>Failed to upload the cloud profile path</source>
        <translation>プロファイルをクラウドに保存できませんでした</translation>
    </message>
    <message>
        <source>Failed to download the profile</source>
        <translation>プロファイルのダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>Succeed to write the profile of device</source>
        <translation>プロファイルをデバイスに書き込みました</translation>
    </message>
    <message>
        <source>Failed to rename the profile</source>
        <translation>プロファイル名を変更できませんでした</translation>
    </message>
    <message>
        <source>Succeed to rename the profile</source>
        <translation>プロファイル名を変更しました</translation>
    </message>
    <message>
        <source>Failed to delete the profile</source>
        <translation>プロファイルを削除できませんでした</translation>
    </message>
    <message>
        <source>Succeed to delete the profile</source>
        <translation>プロファイルを削除しました</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
</context>
<context>
    <name>CustomButtonGroup</name>
    <message>
        <source>Frequency band</source>
        <translation>周波数帯</translation>
    </message>
</context>
<context>
    <name>CustomPopup</name>
    <message>
        <source>Delete Custom Lighting Effect</source>
        <translation>カスタムライティング効果の削除</translation>
    </message>
    <message>
        <source>Confirm deletion of this lighting effect. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>このライティング効果を削除しますか？削除すると元に戻せないため、再度追加する必要があります。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do not remind again</source>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>CustomProgressBarPopup</name>
    <message>
        <source>Uploading the current configuration file of the current product</source>
        <translation>現在の製品の設定ファイルをアップロードしています</translation>
    </message>
    <message>
        <source>Downloading the current configuration file of the current product</source>
        <translation>現在の製品の設定ファイルをダウンロードしています</translation>
    </message>
</context>
<context>
    <name>CustomRGBPanel</name>
    <message>
        <source>End color</source>
        <translation>終了色</translation>
    </message>
    <message>
        <source>Start color</source>
        <translation>開始色</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Select Color from the Left</source>
        <translation>左⁠側⁠で色⁠を選⁠択⁠し⁠て⁠く⁠だ⁠さ⁠い</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>レインボー</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Red channel</source>
        <translation>赤チャンネル</translation>
    </message>
    <message>
        <source>Green channel</source>
        <translation>緑チャンネル</translation>
    </message>
    <message>
        <source>Blue channel</source>
        <translation>青チャンネル</translation>
    </message>
</context>
<context>
    <name>CustomRSSlider</name>
    <message>
        <source>Actuation point</source>
        <translation>アクチュエーションポイント</translation>
    </message>
</context>
<context>
    <name>CustomRadioButton2</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>CustomSpinBox</name>
    <message>
        <source>Number</source>
        <translation>数値</translation>
    </message>
</context>
<context>
    <name>CustomTGLSlider</name>
    <message>
        <source>Long-press time</source>
        <translation>長押し時間</translation>
    </message>
</context>
<context>
    <name>CustomToggleButton</name>
    <message>
        <source>On/Off</source>
        <translation>オン/オフ</translation>
    </message>
</context>
<context>
    <name>CustomUpdateLogPopup</name>
    <message>
        <source>Driver update log</source>
        <translation>ドライバーの更新履歴</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>項目はありません</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>更新履歴</translation>
    </message>
</context>
<context>
    <name>CycleCountBox</name>
    <message>
        <source>Number of repeats</source>
        <translation>反復回数</translation>
    </message>
</context>
<context>
    <name>DKSSettingPanel</name>
    <message>
        <source>A key can achieve up to 4 functions based on press and release levels</source>
        <translation>1⁠つ⁠のキ⁠ー⁠で⁠、押⁠下⁠とリ⁠リ⁠ー⁠ス⁠の深⁠さ⁠に応⁠じ⁠て最⁠大⁠4⁠つ⁠の機⁠能⁠を実⁠行⁠で⁠き⁠ま⁠す</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Point 1, 0.2mm going down</source>
        <translation>ポイント 1、押下 0.2mm</translation>
    </message>
    <message>
        <source>Point 2, 3.3mm going down</source>
        <translation>ポイント 2、押下 3.3mm</translation>
    </message>
    <message>
        <source>Point 3, 3.3mm coming up</source>
        <translation>ポイント 3、戻り 3.3mm</translation>
    </message>
    <message>
        <source>Point 4, 0.2mm coming up</source>
        <translation>ポイント 4、戻り 0.2mm</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>キーなし</translation>
    </message>
    <message>
        <source>released at point %1</source>
        <translation>ポイント %1 で離す</translation>
    </message>
    <message>
        <source>Left and Right choose a point, Space drops the held key on it, Up and Down move where its keys are released, Delete removes its last key</source>
        <translation>左右キーでポイントを選び、スペースキーで持っているキーを置き、上下キーでキーを離す位置を動かし、Delete キーで最後のキーを削除します</translation>
    </message>
</context>
<context>
    <name>DPILevelsPanel</name>
    <message>
        <source>DPI Levels</source>
        <translation>DPI段階</translation>
    </message>
    <message>
        <source>Delete DPI levels</source>
        <translation>DPI段階を削除</translation>
    </message>
    <message>
        <source>X %1, Y %2</source>
        <translation>X %1、Y %2</translation>
    </message>
    <message>
        <source>Add DPI level</source>
        <translation>DPI段階を追加</translation>
    </message>
    <message>
        <source>Delete DPI level %1</source>
        <translation>DPI段階 %1 を削除</translation>
    </message>
    <message>
        <source>DPI level %1, selected</source>
        <translation>DPI段階 %1、選択中</translation>
    </message>
    <message>
        <source>DPI level %1</source>
        <translation>DPI段階 %1</translation>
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
        <translation>X軸とY軸を個別に設定</translation>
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
        <translation>DPIスライダー</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DeprecatedZizivivaz54PerformancePage</name>
    <message>
        <source>Fury gaming</source>
        <translation>フューリーゲーミング</translation>
    </message>
    <message>
        <source>≥20K engine rate
Blazing-fast scanning, extreme performance</source>
        <translation>エンジンレート≥20K
超高速スキャン、極限の性能</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>ゲーミングハイパーコア</translation>
    </message>
    <message>
        <source>Full-speed competition,
performance unleashed</source>
        <translation>全速で勝負、
性能を解き放つ</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>ハイパーコア</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>ハイパーコアゲーミング、
精密なレスポンス</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>ファイア</translation>
    </message>
    <message>
        <source>Master esports with ease</source>
        <translation>eスポーツを軽快に制する</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>オフィス</translation>
    </message>
    <message>
        <source>Gaming &amp; work,
perfect balance</source>
        <translation>ゲームと仕事を、
完璧なバランスで</translation>
    </message>
</context>
<context>
    <name>DeviceConfigEngine</name>
    <message>
        <source>It was kept as %1; the profile starts again from the device&apos;s settings.</source>
        <translation>元のファイルは %1 として保存され、プロファイルはデバイスの現在の設定から作り直されます。</translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <source>Click to enter</source>
        <translation>クリックして開く</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>新バージョン</translation>
    </message>
    <message>
        <source>station</source>
        <translation>ステーション</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Device not detected, please reconnect or go to the upper right corner [Settings-Receiver Pairing-Perform Pairing Recognition]</source>
        <translation>デバイスが検出されません。接続し直すか、右上の[設定 - レシーバーのペアリング - ペアリングを実行]からペアリングしてください</translation>
    </message>
    <message>
        <source>Device not detected, please try again</source>
        <translation>デバイスが検出されませんでした。もう一度お試しください</translation>
    </message>
    <message>
        <source>Previous: %1</source>
        <translation>前へ: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>次へ: %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 を開く</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NEW</translation>
    </message>
    <message>
        <source>%1, battery %2</source>
        <translation>%1、バッテリー残量 %2</translation>
    </message>
    <message>
        <source>%1, charging</source>
        <translation>%1、充電中</translation>
    </message>
    <message>
        <source>%1, wired</source>
        <translation>%1、有線接続</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>Lighting</source>
        <translation>ライティング</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Remap</source>
        <translation>割り当て</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>スクリーン</translation>
    </message>
    <message>
        <source>Keyboard settings</source>
        <translation>キーボード設定</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>キーストローク</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Mouse settings</source>
        <translation>マウス設定</translation>
    </message>
    <message>
        <source>Screen devices</source>
        <translation>スクリーン</translation>
    </message>
    <message>
        <source>Screen playShow</source>
        <translation>スライドショー</translation>
    </message>
    <message>
        <source>Screen Lights</source>
        <translation>ライティング</translation>
    </message>
    <message>
        <source>Station setting</source>
        <translation>ステーション設定</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>サラウンド</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Headphone settings</source>
        <translation>ヘッドホン設定</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>サウンドエフェクト</translation>
    </message>
    <message>
        <source>Cross-device</source>
        <translation>クロスデバイス</translation>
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
        <translation>レシーバーのアップデート</translation>
    </message>
    <message>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>アップデート中はレシーバーを抜いたり、ソフトウェアを終了したりしないでください。</translation>
    </message>
    <message>
        <source>Last Version: </source>
        <translation>最新バージョン： </translation>
    </message>
</context>
<context>
    <name>DongleMsUpGrade</name>
    <message>
        <source>Dongle update</source>
        <translation>レシーバーのアップデート</translation>
    </message>
    <message>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>アップデート中はレシーバーを抜いたり、ソフトウェアを閉じたりしないでください。</translation>
    </message>
    <message>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.</source>
        <translation>新しいファームウェアが見つかりました。アップデートすると新しいドライバーとより多くの機能が使えるようになります。詳しくはマウス設定の更新履歴をご覧ください。</translation>
    </message>
    <message>
        <source>Last Version: </source>
        <translation>最新バージョン： </translation>
    </message>
</context>
<context>
    <name>DongleStUpGrade</name>
    <message>
        <source>Dongle update</source>
        <translation>レシーバーのアップデート</translation>
    </message>
    <message>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>アップデート中はレシーバーを抜いたり、ソフトウェアを終了したりしないでください。</translation>
    </message>
    <message>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.</source>
        <translation>新しいファームウェアが見つかりました。アップデートすると新しいドライバーや追加機能が使えるようになります。詳しくはマウス設定の更新履歴をご覧ください。</translation>
    </message>
    <message>
        <source>Last Version: </source>
        <translation>最新バージョン： </translation>
    </message>
</context>
<context>
    <name>DongleUpGrade</name>
    <message>
        <source>Dongle update</source>
        <translation>レ⁠シ⁠ー⁠バ⁠ー⁠のア⁠ッ⁠プ⁠デ⁠ー⁠ト</translation>
    </message>
    <message>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠中⁠はレ⁠シ⁠ー⁠バ⁠ー⁠を抜⁠い⁠た⁠り⁠、ソ⁠フ⁠ト⁠ウ⁠ェ⁠ア⁠を閉⁠じ⁠た⁠り⁠し⁠な⁠い⁠で⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Last Version: </source>
        <translation>最新バージョン： </translation>
    </message>
</context>
<context>
    <name>DownloadConfigPopup</name>
    <message>
        <source>Download selected profile</source>
        <translation>選択したプロファイルをダウンロード</translation>
    </message>
    <message>
        <source>No cloud profiles yet</source>
        <translation>クラウドプロファイルはまだありません</translation>
    </message>
    <message>
        <source>Confirm download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cloud profiles</source>
        <translation>クラウドのプロファイル</translation>
    </message>
</context>
<context>
    <name>EQSliderDelegate</name>
    <message>
        <source>Equaliser band %1</source>
        <translation>イコライザー帯域 %1</translation>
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
        <translation>キーなし</translation>
    </message>
    <message>
        <source>Space drops the held key here</source>
        <translation>スペースキーで持っているキーをここに置きます</translation>
    </message>
</context>
<context>
    <name>EqPresetSelector</name>
    <message>
        <source>Esports</source>
        <translation>eスポーツ</translation>
    </message>
    <message>
        <source>Music effects</source>
        <translation>音楽エフェクト</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Equaliser presets</source>
        <translation>イコライザーのプリセット</translation>
    </message>
</context>
<context>
    <name>FirmwareOffer</name>
    <message>
        <source>prompt</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Y45 and Y32 firmware updates are currently not supported on MAC</source>
        <translation>Y45 と Y32 のファームウェアアップデートは現在 Mac では対応していません</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>今すぐアップデート</translation>
    </message>
</context>
<context>
    <name>FirmwareVersionPanel</name>
    <message>
        <source>Current Version: </source>
        <translation>現在のバージョン： </translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>更新履歴</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>新バージョン</translation>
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
        <translation>パスワードを忘れた場合</translation>
    </message>
    <message>
        <source>Please enter your email address</source>
        <translation>メールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Please enter the verification code</source>
        <translation>認証コードを入力してください</translation>
    </message>
    <message>
        <source>Resend(</source>
        <translation>再送信(</translation>
    </message>
    <message>
        <source>Send Code</source>
        <translation>コードを送信</translation>
    </message>
    <message>
        <source>Please enter the new password</source>
        <translation>新しいパスワードを入力してください</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>アップデートに失敗しました。ウィンドウを閉じて、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The keyboard may restart during the upgrade process. This is normal and should be ignored.</source>
        <translation>アップデート中にキーボードが再起動することがありますが、正常な動作ですので問題ありません。</translation>
    </message>
    <message>
        <source>Please wait while upgrading, currently </source>
        <translation>アップデート中です。しばらくお待ちください。現在 </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Upgrade failed. %1</source>
        <translation>アップデートに失敗しました。%1</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>ファームウェアのアップデート</translation>
    </message>
</context>
<context>
    <name>FwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>フ⁠ァ⁠ー⁠ム⁠ウ⁠ェ⁠ア⁠のア⁠ッ⁠プ⁠デ⁠ー⁠ト</translation>
    </message>
    <message>
        <source>Do not disconnect the keyboard or close the software during the upgrade. Once the update is complete, please reconnect the keyboard.</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠中⁠はキ⁠ー⁠ボ⁠ー⁠ド⁠を取⁠り⁠外⁠し⁠た⁠り⁠、ソ⁠フ⁠ト⁠ウ⁠ェ⁠ア⁠を閉⁠じ⁠た⁠り⁠し⁠な⁠い⁠で⁠く⁠だ⁠さ⁠い⁠。完⁠了⁠後⁠、キ⁠ー⁠ボ⁠ー⁠ド⁠を接⁠続⁠し⁠直⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Last version: </source>
        <translation>最新バージョン： </translation>
    </message>
</context>
<context>
    <name>GamePerformancePage</name>
    <message>
        <source>Fury gaming</source>
        <translation>フューリーゲーミング</translation>
    </message>
    <message>
        <source>≥20K engine rate
Blazing-fast scanning, extreme performance</source>
        <translation>エンジンレート≥20K
超高速スキャン、極限の性能</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>ゲーミングハイパーコア</translation>
    </message>
    <message>
        <source>≥13K engine rate
Full-throttle esports, power unlocked</source>
        <translation>エンジンレート≥13K
フルスロットルのeスポーツ、性能を解放</translation>
    </message>
    <message>
        <source>≥10K engine rate
Full-throttle esports, power unlocked</source>
        <translation>エンジンレート≥10K
フルスロットルのeスポーツ、性能を解放</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>ハイパーコア</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>ハイパーコアゲーミング、
精密なレスポンス</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>ファイア</translation>
    </message>
    <message>
        <source>Master esports with ease</source>
        <translation>eスポーツを軽快に制する</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Gaming &amp; entertainment,
joy without worries</source>
        <translation>ゲームも娯楽も、
心置きなく楽しむ</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>オフィス</translation>
    </message>
    <message>
        <source>Easy work, long-lasting battery</source>
        <translation>快適な作業と長持ちバッテリー</translation>
    </message>
</context>
<context>
    <name>GeneralProtocalSettings</name>
    <message>
        <source>Communication protocol</source>
        <translation>通信プロトコル</translation>
    </message>
    <message>
        <source>Efficient protocol turbo</source>
        <translation>高効率プロトコル</translation>
    </message>
    <message>
        <source>Initial protocol</source>
        <translation>標準プロトコル</translation>
    </message>
</context>
<context>
    <name>GlassTrackingTechnologyPanel</name>
    <message>
        <source>Glass tracking technology</source>
        <translation>ガラス面トラッキング</translation>
    </message>
    <message>
        <source>Enhance stability of mouse with PAW3955 sensor on glass surface
It is recommended to disable it on non-glass surface</source>
        <translation>PAW3955センサー搭載マウスのガラス面での安定性を高めます
ガラス以外の面ではオフにすることをお勧めします</translation>
    </message>
    <message>
        <source>Enhance stability of mouse with PAW3950 sensor on glass surface
It is recommended to disable it on non-glass surface</source>
        <translation>PAW3950センサー搭載マウスのガラス面での安定性を高めます
ガラス以外の面ではオフにすることをお勧めします</translation>
    </message>
</context>
<context>
    <name>GradientDirectionPanel</name>
    <message>
        <source>Light Direction</source>
        <translation>ライティング方向</translation>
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
        <translation>LAN モード</translation>
    </message>
    <message>
        <source>The following conditions must be met to use it in LAN mode</source>
        <translation>LAN モードで使用するには、次の条件を満たす必要があります</translation>
    </message>
    <message>
        <source>Each computer has the driver installed and is in LAN mode.</source>
        <translation>各コンピューターにドライバーがインストールされ、LAN モードになっていること。</translation>
    </message>
    <message>
        <source>Simultaneously connected to the same local area network.</source>
        <translation>すべてのコンピューターが同じローカルネットワークに接続されていること。</translation>
    </message>
    <message>
        <source>Insert multiple receivers into different computers.</source>
        <translation>複数のレシーバーをそれぞれ別のコンピューターに挿入すること。</translation>
    </message>
    <message>
        <source>Help for use in LAN mode</source>
        <translation>LAN モードの使い方</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
</context>
<context>
    <name>GuidePop</name>
    <message>
        <source>Operating Instructions</source>
        <translation>操作ガイド</translation>
    </message>
    <message>
        <source>Click </source>
        <translation>クリック </translation>
    </message>
    <message>
        <source> Adjust the order of icons on each computer</source>
        <translation> で各コンピューターのアイコンの順番を調整します</translation>
    </message>
    <message>
        <source>Cross-screen operation: Move the mouse to the edge of the screen, then move it to another paired computer to perform cross-screen operation.</source>
        <translation>画面間の操作：マウスを画面の端まで動かし、さらに押し出すと、ペアリング済みの別のコンピューターへ移動します。</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Click the swap button to adjust the order of icons on each computer</source>
        <translation>入れ替えボタンをクリックして、各コンピューターのアイコンの順番を調整します</translation>
    </message>
</context>
<context>
    <name>GuideSecondPop</name>
    <message>
        <source>Offline mode</source>
        <translation>オフラインモード</translation>
    </message>
    <message>
        <source>The following conditions must be met to use it in offline mode</source>
        <translation>オフラインモードで使用するには、次の条件を満たす必要があります</translation>
    </message>
    <message>
        <source>Insert multiple receivers into different computers</source>
        <translation>複数のレシーバーをそれぞれ別のコンピューターに挿入する</translation>
    </message>
    <message>
        <source>Each computer needs to complete the process with</source>
        <translation>各コンピューターで</translation>
    </message>
    <message>
        <source> corresponding</source>
        <translation> 対応する</translation>
    </message>
    <message>
        <source> receiver</source>
        <translation> レ⁠シ⁠ー⁠バ⁠ー</translation>
    </message>
    <message>
        <source>&apos;s</source>
        <translation>との</translation>
    </message>
    <message>
        <source> pairing process</source>
        <translation> ペアリングを完了する必要があります</translation>
    </message>
    <message>
        <source>Help for Offline Mode Usage</source>
        <translation>オフラインモードの使い方</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
</context>
<context>
    <name>HpAudioManager</name>
    <message>
        <source>Rock sound</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Big Screen</source>
        <translation>映画館</translation>
    </message>
    <message>
        <source>Immersive Game</source>
        <translation>没入型ゲーム</translation>
    </message>
    <message>
        <source>Vinyl</source>
        <translation>レコード</translation>
    </message>
    <message>
        <source>Vocal Close</source>
        <translation>ボーカル強調</translation>
    </message>
    <message>
        <source>Failed to get preset sound effects</source>
        <translation>プリセットのサウンドエフェクトを取得できませんでした</translation>
    </message>
    <message>
        <source>Initialization failed. Please try again later</source>
        <translation>初期化に失敗しました。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>Failed to restore preset sound effects</source>
        <translation>プリセットのサウンドエフェクトを復元できませんでした</translation>
    </message>
    <message>
        <source>Failed to save custom sound effects</source>
        <translation>カスタムサウンドエフェクトを保存できませんでした</translation>
    </message>
    <message>
        <source>success to save custom sound effects</source>
        <translation>カスタムサウンドエフェクトを保存しました</translation>
    </message>
    <message>
        <source>success to delete custom sound effects</source>
        <translation>カスタムサウンドエフェクトを削除しました</translation>
    </message>
</context>
<context>
    <name>HpAudioPage</name>
    <message>
        <source>EQ adjustment</source>
        <translation>EQ調整</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Voice Display</source>
        <translation>サウンドエフェクト名</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Custom Sound Effect</source>
        <translation>カスタムサウンドエフェクト</translation>
    </message>
</context>
<context>
    <name>HpMicSlider</name>
    <message>
        <source>Decrease %1</source>
        <translation>%1 を減らす</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 を増やす</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 レベル</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 オン/オフ</translation>
    </message>
</context>
<context>
    <name>HpMicrophonePage</name>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Microphone on</source>
        <translation>マイクをオン</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>ノイズリダクション</translation>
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
        <translation>%1 オン/オフ</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 レベル</translation>
    </message>
</context>
<context>
    <name>HpSettingsPage</name>
    <message>
        <source>Firmware Update</source>
        <translation>ファームウェアのアップデート</translation>
    </message>
    <message>
        <source>Dongle Firmware Update</source>
        <translation>レシーバーのファームウェアのアップデート</translation>
    </message>
    <message>
        <source>Firmware update log</source>
        <translation>ファームウェアの更新履歴</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>レシーバーの更新履歴</translation>
    </message>
</context>
<context>
    <name>HsFwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>ファームウェアのアップデート</translation>
    </message>
    <message>
        <source>Do not disconnect the headset or close the software during the upgrade. Once the update is complete, please reconnect the headset.</source>
        <translation>アップデート中はヘッドセットを取り外したり、ソフトウェアを終了したりしないでください。アップデートが完了したら、ヘッドセットを接続し直してください。</translation>
    </message>
    <message>
        <source>Last version: </source>
        <translation>最新バージョン： </translation>
    </message>
</context>
<context>
    <name>HttpDownload</name>
    <message>
        <source>The download could not be saved: %1</source>
        <translation>ダウンロードを保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>HttpServerHandler</name>
    <message>
        <source>The download could not be saved: %1</source>
        <translation>ダウンロードを保存できませんでした: %1</translation>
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
        <translation>キーライティング</translation>
    </message>
    <message>
        <source>SideLights</source>
        <translation>サイドライト</translation>
    </message>
    <message>
        <source>RgbIndicator</source>
        <translation>ステータスライト</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>オーロラ</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>フロー</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>ネオン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>レイン</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>リアクティブ</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>波紋</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>スネーク</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>スペクトラム</translation>
    </message>
    <message>
        <source>Starlight</source>
        <translation>スターライト</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>スタティック</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>ウェーブ</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>レインボー</translation>
    </message>
    <message>
        <source>BlueSky</source>
        <translation>ブルースカイ</translation>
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
        <translation>レース</translation>
    </message>
    <message>
        <source>Failed to get dynamic lighting effects</source>
        <translation>ダ⁠イ⁠ナ⁠ミ⁠ッ⁠ク⁠ラ⁠イ⁠テ⁠ィ⁠ン⁠グ⁠効⁠果⁠を取⁠得⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to get static lighting effects</source>
        <translation>ス⁠タ⁠テ⁠ィ⁠ッ⁠ク⁠ラ⁠イ⁠テ⁠ィ⁠ン⁠グ⁠効⁠果⁠を取⁠得⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to get current lighting effect</source>
        <translation>現⁠在⁠のラ⁠イ⁠テ⁠ィ⁠ン⁠グ⁠効⁠果⁠を取⁠得⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to get backlight switch</source>
        <translation>バ⁠ッ⁠ク⁠ラ⁠イ⁠ト⁠のオ⁠ン⁠/⁠オ⁠フ⁠を取⁠得⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to switch lighting effect</source>
        <translation>ラ⁠イ⁠テ⁠ィ⁠ン⁠グ⁠効⁠果⁠を切⁠り⁠替⁠え⁠ら⁠れ⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to update dynamic lighting effect</source>
        <translation>ダ⁠イ⁠ナ⁠ミ⁠ッ⁠ク⁠ラ⁠イ⁠テ⁠ィ⁠ン⁠グ⁠効⁠果⁠を更⁠新⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to set backlight switch</source>
        <translation>バ⁠ッ⁠ク⁠ラ⁠イ⁠ト⁠のオ⁠ン⁠/⁠オ⁠フ⁠を設⁠定⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to retrieve lighting for each key</source>
        <translation>各⁠キ⁠ー⁠のラ⁠イ⁠テ⁠ィ⁠ン⁠グ⁠を取⁠得⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to update static lighting effect</source>
        <translation>ス⁠タ⁠テ⁠ィ⁠ッ⁠ク⁠ラ⁠イ⁠テ⁠ィ⁠ン⁠グ⁠効⁠果⁠を更⁠新⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Setting a blank name is not supported</source>
        <translation>空⁠白⁠の名⁠前⁠は設⁠定⁠で⁠き⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>Number of custom lighting effects reached the limit</source>
        <translation>カ⁠ス⁠タ⁠ム⁠ラ⁠イ⁠テ⁠ィ⁠ン⁠グ⁠効⁠果⁠の数⁠が上⁠限⁠に達⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to add custom lighting effect</source>
        <translation>カ⁠ス⁠タ⁠ム⁠ラ⁠イ⁠テ⁠ィ⁠ン⁠グ⁠効⁠果⁠を追⁠加⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to delete custom lighting effect</source>
        <translation>カ⁠ス⁠タ⁠ム⁠ラ⁠イ⁠テ⁠ィ⁠ン⁠グ⁠効⁠果⁠を削⁠除⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Please select any key on the keyboard</source>
        <translation>キ⁠ー⁠ボ⁠ー⁠ド⁠上⁠のキ⁠ー⁠を選⁠択⁠し⁠て⁠く⁠だ⁠さ⁠い</translation>
    </message>
    <message>
        <source>Failed to set lighting for the selected keys</source>
        <translation>選⁠択⁠し⁠たキ⁠ー⁠のラ⁠イ⁠テ⁠ィ⁠ン⁠グ⁠を設⁠定⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to get dynamic sidelighting effects</source>
        <translation>サ⁠イ⁠ド⁠ラ⁠イ⁠ト⁠のダ⁠イ⁠ナ⁠ミ⁠ッ⁠ク⁠効⁠果⁠を取⁠得⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to get current Sidelighting effect</source>
        <translation>現⁠在⁠のサ⁠イ⁠ド⁠ラ⁠イ⁠ト⁠効⁠果⁠を取⁠得⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to get SidelightSwitch state</source>
        <translation>サ⁠イ⁠ド⁠ラ⁠イ⁠ト⁠のオ⁠ン⁠/⁠オ⁠フ⁠状⁠態⁠を取⁠得⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to update Sidelighting effect</source>
        <translation>サ⁠イ⁠ド⁠ラ⁠イ⁠ト⁠効⁠果⁠を更⁠新⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to get Atmospherelighting effects</source>
        <translation>装⁠飾⁠ラ⁠イ⁠ト⁠効⁠果⁠を取⁠得⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to get chargelighting effects</source>
        <translation>充⁠電⁠ラ⁠イ⁠ト⁠効⁠果⁠を取⁠得⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to update charge lighting effect</source>
        <translation>充⁠電⁠ラ⁠イ⁠ト⁠効⁠果⁠を更⁠新⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to update atmosphere lighting effect</source>
        <translation>装⁠飾⁠ラ⁠イ⁠ト⁠効⁠果⁠を更⁠新⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
</context>
<context>
    <name>KBLightingPage</name>
    <message>
        <source>Keyboard lighting</source>
        <translation>キ⁠ー⁠ボ⁠ー⁠ド⁠ラ⁠イ⁠テ⁠ィ⁠ン⁠グ</translation>
    </message>
    <message>
        <source>Status lighting</source>
        <translation>ス⁠テ⁠ー⁠タ⁠ス⁠ラ⁠イ⁠テ⁠ィ⁠ン⁠グ</translation>
    </message>
    <message>
        <source>Select All Keys</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Deselect All Keys</source>
        <translation>選択を反転</translation>
    </message>
    <message>
        <source>Light Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Light Speed</source>
        <translation>速度</translation>
    </message>
</context>
<context>
    <name>KBPerformanceManager</name>
    <message>
        <source>Failed to get performance mode</source>
        <translation>パ⁠フ⁠ォ⁠ー⁠マ⁠ン⁠ス⁠モ⁠ー⁠ド⁠を取⁠得⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to set wired automatic entry into super core mode</source>
        <translation>有⁠線⁠時⁠のハ⁠イ⁠パ⁠ー⁠コ⁠ア⁠自⁠動⁠切⁠替⁠を設⁠定⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to set &apos;Auto-on for wired or charging&apos;</source>
        <translation>「⁠有⁠線⁠接⁠続⁠・⁠充⁠電⁠時⁠に自⁠動⁠オ⁠ン⁠」⁠を設⁠定⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to set &apos;Connect the power cable to turn on&apos;</source>
        <translation>「⁠電⁠源⁠ケ⁠ー⁠ブ⁠ル⁠接⁠続⁠時⁠にオ⁠ン⁠」⁠を設⁠定⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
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
        <translation>プロファイル</translation>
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
        <translation>マクロ</translation>
    </message>
    <message>
        <source>The Fn key cannot be modified</source>
        <translation>Fn⁠キ⁠ー⁠は変⁠更⁠で⁠き⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>The function keys in the factory configuration cannot be modified</source>
        <translation>出⁠荷⁠時⁠設⁠定⁠の機⁠能⁠キ⁠ー⁠は変⁠更⁠で⁠き⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>Please disable the RS function for the </source>
        <translation>再割り当ての前に、 </translation>
    </message>
    <message>
        <source> key before remapping it.(RS)</source>
        <translation> キ⁠ー⁠のRS⁠機⁠能⁠を無⁠効⁠に⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。(RS)</translation>
    </message>
    <message>
        <source>Please disable the SOCD function for the </source>
        <translation>再割り当ての前に、 </translation>
    </message>
    <message>
        <source> key before remapping it.(SOCD)</source>
        <translation> キ⁠ー⁠のSOCD⁠機⁠能⁠を無⁠効⁠に⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。(SOCD)</translation>
    </message>
    <message>
        <source>Please select any key on the keyboard, then choose the macro function you want to map</source>
        <translation>キ⁠ー⁠ボ⁠ー⁠ド⁠のキ⁠ー⁠を選⁠択⁠し⁠て⁠か⁠ら⁠、割⁠り⁠当⁠て⁠るマ⁠ク⁠ロ⁠機⁠能⁠を選⁠ん⁠で⁠く⁠だ⁠さ⁠い</translation>
    </message>
    <message>
        <source>Failed to set key</source>
        <translation>キ⁠ー⁠の設⁠定⁠に失⁠敗⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to get key information</source>
        <translation>キ⁠ー⁠情⁠報⁠の取⁠得⁠に失⁠敗⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>No more than 4 keys can be set as Fn keys.</source>
        <translation>Fn⁠キ⁠ー⁠に設⁠定⁠で⁠き⁠るキ⁠ー⁠は4⁠つ⁠ま⁠で⁠で⁠す⁠。</translation>
    </message>
    <message>
        <source>Right-click to deselect</source>
        <translation>右⁠ク⁠リ⁠ッ⁠ク⁠で選⁠択⁠を解⁠除</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>上スクロール</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>下スクロール</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>左スクロール</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>右スクロール</translation>
    </message>
    <message>
        <source>Bright +</source>
        <translation>画面を明るく</translation>
    </message>
    <message>
        <source>Bright -</source>
        <translation>画面を暗く</translation>
    </message>
    <message>
        <source>LED+</source>
        <translation>LED 明るく</translation>
    </message>
    <message>
        <source>LED-</source>
        <translation>LED 暗く</translation>
    </message>
    <message>
        <source>Volume+</source>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>Volume-</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <translation>進むボタン</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>戻るボタン</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>ダブルクリック</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Media player</source>
        <translation>メディアプレーヤー</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>スリープ</translation>
    </message>
    <message>
        <source>Failed to set Roller key</source>
        <translation>ノ⁠ブ⁠の割⁠り⁠当⁠て⁠に失⁠敗⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to get Rollerkey information</source>
        <translation>ノ⁠ブ⁠の割⁠り⁠当⁠て情⁠報⁠の取⁠得⁠に失⁠敗⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to get device parameters</source>
        <translation>デ⁠バ⁠イ⁠ス⁠パ⁠ラ⁠メ⁠ー⁠タ⁠の取⁠得⁠に失⁠敗⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
</context>
<context>
    <name>KBRemapPage</name>
    <message>
        <source>Win Default</source>
        <translation>Win デフォルト</translation>
    </message>
    <message>
        <source>Win Fn</source>
        <translation>Win Fn</translation>
    </message>
    <message>
        <source>Mac Default</source>
        <translation>Mac デフォルト</translation>
    </message>
    <message>
        <source>Mac Fn</source>
        <translation>Mac Fn</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Delete macro file</source>
        <translation>マ⁠ク⁠ロ⁠フ⁠ァ⁠イ⁠ル⁠を削⁠除</translation>
    </message>
    <message>
        <source>Confirm deletion of this macro file. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>こ⁠のマ⁠ク⁠ロ⁠フ⁠ァ⁠イ⁠ル⁠を削⁠除⁠し⁠ま⁠す⁠か⁠？削⁠除⁠す⁠る⁠と復⁠元⁠で⁠き⁠ず⁠、も⁠う⁠一⁠度追⁠加⁠す⁠る必⁠要⁠があ⁠り⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Rotate Left/</source>
        <translation>左回転/</translation>
    </message>
    <message>
        <source>Rotate Right/</source>
        <translation>右回転/</translation>
    </message>
    <message>
        <source>Click/</source>
        <translation>押下/</translation>
    </message>
    <message>
        <source>Scroll Forward/</source>
        <translation>前方スクロール/</translation>
    </message>
    <message>
        <source>Scroll Backward/</source>
        <translation>後方スクロール/</translation>
    </message>
    <message>
        <source>Keys that play this macro go back to their default functions first: %1</source>
        <translation>こ⁠のマ⁠ク⁠ロ⁠を再⁠生⁠す⁠るキ⁠ー⁠は⁠、先⁠に既⁠定⁠の機⁠能⁠に戻⁠り⁠ま⁠す⁠: %1</translation>
    </message>
</context>
<context>
    <name>KBScreenPage</name>
    <message>
        <source>ScreenSettings</source>
        <translation>画面設定</translation>
    </message>
</context>
<context>
    <name>KBServiceManager</name>
    <message>
        <source>Right-click to deselect</source>
        <translation>右⁠ク⁠リ⁠ッ⁠ク⁠で選⁠択⁠を解⁠除</translation>
    </message>
    <message>
        <source>Key %1, assigned %2, selected</source>
        <translation>キ⁠ー %1⁠、%2 を割⁠り⁠当⁠て済⁠み⁠、選⁠択⁠中</translation>
    </message>
    <message>
        <source>Key %1, assigned %2</source>
        <translation>キ⁠ー %1⁠、%2 を割⁠り⁠当⁠て済⁠み</translation>
    </message>
    <message>
        <source>Key %1, selected</source>
        <translation>キー %1、選択中</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>キー %1</translation>
    </message>
</context>
<context>
    <name>KBSetManager</name>
    <message>
        <source>Fail to set wireless sleep time</source>
        <translation>ワ⁠イ⁠ヤ⁠レ⁠ス⁠ス⁠リ⁠ー⁠プ⁠時⁠間⁠を設⁠定⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Factory reset failed</source>
        <translation>工⁠場⁠出⁠荷⁠時⁠の設⁠定⁠に戻⁠せ⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Factory reset successful</source>
        <translation>工⁠場⁠出⁠荷⁠時⁠の設⁠定⁠に戻⁠し⁠ま⁠し⁠た</translation>
    </message>
</context>
<context>
    <name>KBSettingPage</name>
    <message>
        <source>Firmware Update</source>
        <translation>フ⁠ァ⁠ー⁠ム⁠ウ⁠ェ⁠ア⁠ア⁠ッ⁠プ⁠デ⁠ー⁠ト</translation>
    </message>
    <message>
        <source>Dongle Firmware Update</source>
        <translation>レ⁠シ⁠ー⁠バ⁠ー⁠のフ⁠ァ⁠ー⁠ム⁠ウ⁠ェ⁠ア⁠ア⁠ッ⁠プ⁠デ⁠ー⁠ト</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>工⁠場⁠出⁠荷⁠時⁠の設⁠定⁠に戻⁠す</translation>
    </message>
    <message>
        <source>Swap WASD</source>
        <translation>WASD 入れ替え</translation>
    </message>
    <message>
        <source>When Swap WASD is enabled, the WASD keys and arrow keys will be switched</source>
        <translation>オ⁠ン⁠にす⁠る⁠と⁠、WASD キ⁠ー⁠と矢⁠印⁠キ⁠ー⁠が入⁠れ⁠替⁠わ⁠り⁠ま⁠す</translation>
    </message>
    <message>
        <source>Win Key Lock</source>
        <translation>Win キーロック</translation>
    </message>
    <message>
        <source>When enabled, the Win key will be locked and disabled to prevent accidental presses during gameplay</source>
        <translation>オ⁠ン⁠にす⁠る⁠と Win キ⁠ー⁠がロ⁠ッ⁠ク⁠さ⁠れ⁠、ゲ⁠ー⁠ム⁠中⁠の誤⁠操⁠作⁠を防⁠ぎ⁠ま⁠す</translation>
    </message>
    <message>
        <source>Switch to 6-Key Rollover</source>
        <translation>6 キ⁠ー⁠ロ⁠ー⁠ル⁠オ⁠ー⁠バ⁠ー⁠に切⁠り⁠替⁠え</translation>
    </message>
    <message>
        <source>When enabled, it will switch from N-Key Rollover to 6-Key Rollover to accommodate specific scenarios</source>
        <translation>オ⁠ン⁠にす⁠る⁠と⁠、特⁠定⁠の環⁠境⁠に合⁠わ⁠せ⁠て N キ⁠ー⁠ロ⁠ー⁠ル⁠オ⁠ー⁠バ⁠ー⁠か⁠ら 6 キ⁠ー⁠ロ⁠ー⁠ル⁠オ⁠ー⁠バ⁠ー⁠に切⁠り⁠替⁠わ⁠り⁠ま⁠す</translation>
    </message>
    <message>
        <source>Travel measurement mode</source>
        <translation>ス⁠ト⁠ロ⁠ー⁠ク⁠測⁠定⁠モ⁠ー⁠ド</translation>
    </message>
    <message>
        <source>Some test methods have slow steps and are easily corrected by the algorithm, resulting in inaccurate test results. This mode can solve such problems and is only recommended to be turned on during testing.</source>
        <translation>一⁠部⁠の測⁠定⁠方⁠法⁠は動⁠作⁠が遅⁠く⁠、ア⁠ル⁠ゴ⁠リ⁠ズ⁠ム⁠に補⁠正⁠さ⁠れ⁠て結⁠果⁠が不⁠正⁠確⁠にな⁠る⁠こ⁠と⁠が⁠あ⁠り⁠ま⁠す⁠。こ⁠のモ⁠ー⁠ド⁠はそ⁠の問⁠題⁠を解⁠消⁠し⁠ま⁠す⁠。測⁠定⁠時⁠の⁠みオ⁠ン⁠にす⁠るこ⁠と⁠をお⁠す⁠す⁠め⁠し⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>す⁠べ⁠て⁠の個⁠人⁠設⁠定⁠が削⁠除⁠さ⁠れ⁠ま⁠す⁠。工⁠場⁠出⁠荷⁠時⁠の設⁠定⁠に戻⁠し⁠ま⁠す⁠か⁠？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Firmware update log</source>
        <translation>フ⁠ァ⁠ー⁠ム⁠ウ⁠ェ⁠ア⁠更⁠新⁠履⁠歴</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>レシーバー更新履歴</translation>
    </message>
</context>
<context>
    <name>KBTopPane</name>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>%1, travel %2 mm</source>
        <translation>%1、ストローク %2 mm</translation>
    </message>
    <message>
        <source>%1, rapid trigger %2 mm, reset %3 mm</source>
        <translation>%1⁠、ラ⁠ピ⁠ッ⁠ド⁠ト⁠リ⁠ガ⁠ー %2 mm⁠、リ⁠セ⁠ッ⁠ト %3 mm</translation>
    </message>
</context>
<context>
    <name>KBTravelDistanceManager</name>
    <message>
        <source>Failed to get device parameters</source>
        <translation>デ⁠バ⁠イ⁠ス⁠のパ⁠ラ⁠メ⁠ー⁠タ⁠ー⁠を取⁠得⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to exit calibration</source>
        <translation>校⁠正⁠を終⁠了⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to get travel information</source>
        <translation>ス⁠ト⁠ロ⁠ー⁠ク⁠情⁠報⁠を取⁠得⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to set trigger stroke</source>
        <translation>作⁠動⁠ス⁠ト⁠ロ⁠ー⁠ク⁠を設⁠定⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to set actuation sensitivity and reset sensitivity</source>
        <translation>作⁠動⁠感⁠度⁠とリ⁠セ⁠ッ⁠ト⁠感⁠度⁠を設⁠定⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to activate RT mode switch</source>
        <translation>RT⁠モ⁠ー⁠ド⁠をオ⁠ン⁠にで⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to deactivate RT mode switch</source>
        <translation>RT⁠モ⁠ー⁠ド⁠をオ⁠フ⁠にで⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to set DeadZone</source>
        <translation>デ⁠ッ⁠ド⁠ゾ⁠ー⁠ン⁠を設⁠定⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to write global RT config ID.</source>
        <translation>グ⁠ロ⁠ー⁠バ⁠ル⁠RT⁠設⁠定⁠ID⁠を書⁠き⁠込⁠め⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。</translation>
    </message>
    <message>
        <source>Failed to load global RT config ID.</source>
        <translation>グ⁠ロ⁠ー⁠バ⁠ル⁠RT⁠設⁠定⁠ID⁠を読⁠み⁠込⁠め⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。</translation>
    </message>
    <message>
        <source>Failed to write global RT config info.</source>
        <translation>グ⁠ロ⁠ー⁠バ⁠ル⁠RT⁠設⁠定⁠を書⁠き⁠込⁠め⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。</translation>
    </message>
    <message>
        <source>Failed to start calibration</source>
        <translation>校⁠正⁠を開⁠始⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Failed to save calibration</source>
        <translation>校⁠正⁠を保⁠存⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
</context>
<context>
    <name>KBTravelDistancePage</name>
    <message>
        <source>Select All Keys</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Deselect All Keys</source>
        <translation>選択を反転</translation>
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
        <translation>機能キー</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>キーの組み合わせ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 2 keys</source>
        <translation>右側のキーボードから任意の文字を組み合わせられます（最大2キー）</translation>
    </message>
    <message>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 3 keys</source>
        <translation>右側のキーボードから任意の文字を組み合わせられます（最大3キー）</translation>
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
        <translation>スペースキーでキーボードが入力する枠を選び、Delete キーで空にします</translation>
    </message>
</context>
<context>
    <name>KeyFunctionsPanel</name>
    <message>
        <source>Functions</source>
        <translation>機能</translation>
    </message>
</context>
<context>
    <name>KeyScanRatePanel</name>
    <message>
        <source>Key scan rate</source>
        <translation>キースキャンレート</translation>
    </message>
</context>
<context>
    <name>KeyboardKeyControl</name>
    <message>
        <source>Click:</source>
        <translation>クリック：</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>キー：</translation>
    </message>
    <message>
        <source>Original Key:</source>
        <translation>元のキー：</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Long Press:</source>
        <translation>長押し：</translation>
    </message>
    <message>
        <source>%1, rapid trigger %2 mm, reset %3 mm</source>
        <translation>%1⁠、ラ⁠ピ⁠ッ⁠ド⁠ト⁠リ⁠ガ⁠ー %2 mm⁠、リ⁠セ⁠ッ⁠ト %3 mm</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>If you want to help us improve the localized translation of your native language, or find an error, or your native language is not here. You can help too with just a few simple steps. Learn more.</source>
        <translation>母国語の翻訳の改善に協力したい方、翻訳の誤りを見つけた方、母国語が一覧にない方も、簡単な手順でご協力いただけます。詳しくはこちら。</translation>
    </message>
</context>
<context>
    <name>LevelSlider</name>
    <message>
        <source>Decrease %1</source>
        <translation>%1 を減らす</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 を増やす</translation>
    </message>
</context>
<context>
    <name>LiftOffChoices</name>
    <message>
        <source>Lift-off distance(mm)</source>
        <translation>リフトオフディスタンス(mm)</translation>
    </message>
</context>
<context>
    <name>LiftOffDistancePanel</name>
    <message>
        <source>Lift-off distance(mm)</source>
        <translation>リフトオフディスタンス(mm)</translation>
    </message>
    <message>
        <source>No height reported</source>
        <translation>高さの報告なし</translation>
    </message>
</context>
<context>
    <name>LightBrightnessSlider</name>
    <message>
        <source>Light Brightness</source>
        <translation>ライト輝度</translation>
    </message>
</context>
<context>
    <name>LightSpeedSlider</name>
    <message>
        <source>Light Speed</source>
        <translation>ライト速度</translation>
    </message>
</context>
<context>
    <name>LightingEffectsPanel</name>
    <message>
        <source>Lighting Effects</source>
        <translation>ライティング効果</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Decorative light status</source>
        <translation>装飾ライト表示</translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation>充電ステータス表示</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>バックライト</translation>
    </message>
    <message>
        <source>Delete lighting effects</source>
        <translation>ラ⁠イ⁠テ⁠ィ⁠ン⁠グ⁠効⁠果⁠を削⁠除</translation>
    </message>
    <message>
        <source>Add lighting effect</source>
        <translation>ラ⁠イ⁠テ⁠ィ⁠ン⁠グ⁠効⁠果⁠を追⁠加</translation>
    </message>
    <message>
        <source>Delete lighting effect %1</source>
        <translation>ラ⁠イ⁠テ⁠ィ⁠ン⁠グ⁠効⁠果 %1 を削⁠除</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1、選択中</translation>
    </message>
    <message>
        <source>Side lights off</source>
        <translation>サイドライトをオフ</translation>
    </message>
</context>
<context>
    <name>LinearCorrectionPanel</name>
    <message>
        <source>Linear correction</source>
        <translation>直線補正</translation>
    </message>
    <message>
        <source>Adjust the track deviation and eliminate offset jitter during linear mouse movement</source>
        <translation>マウスを直線的に動かしたときの軌跡のずれを補正し、ブレを抑えます</translation>
    </message>
</context>
<context>
    <name>ListScrollBar</name>
    <message>
        <source>Scroll %1</source>
        <translation>%1をスクロール</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>User does not exist</source>
        <translation>ユーザーが存在しません</translation>
    </message>
    <message>
        <source>Incorrect username or password</source>
        <translation>ユーザー名またはパスワードが正しくありません</translation>
    </message>
    <message>
        <source>This account is already in use</source>
        <translation>このアカウントは既に使用されています</translation>
    </message>
    <message>
        <source>Invalid email format</source>
        <translation>メールアドレスの形式が正しくありません</translation>
    </message>
    <message>
        <source>Account is frozen or has been deactivated</source>
        <translation>アカウントは凍結または無効化されています</translation>
    </message>
    <message>
        <source>Invalid user group parameter</source>
        <translation>ユーザーグループのパラメーターが無効です</translation>
    </message>
    <message>
        <source>Registration failed</source>
        <translation>登録に失敗しました</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Username cannot be empty</source>
        <translation>ユーザー名を入力してください</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Phone number length cannot exceed 20 characters</source>
        <translation>電話番号は20文字以内で入力してください</translation>
    </message>
    <message>
        <source>Email length cannot exceed 50 characters</source>
        <translation>メールアドレスは50文字以内で入力してください</translation>
    </message>
    <message>
        <source>Nickname length cannot exceed 50 characters</source>
        <translation>ニックネームは50文字以内で入力してください</translation>
    </message>
    <message>
        <source>Username length cannot exceed 50 characters</source>
        <translation>ユーザー名は50文字以内で入力してください</translation>
    </message>
    <message>
        <source>Password length cannot exceed 20 characters</source>
        <translation>パスワードは20文字以内で入力してください</translation>
    </message>
    <message>
        <source>Invalid platform parameter</source>
        <translation>プラットフォームのパラメーターが無効です</translation>
    </message>
    <message>
        <source>Verification code cannot be empty</source>
        <translation>認証コードを入力してください</translation>
    </message>
    <message>
        <source>Invalid phone or email format</source>
        <translation>電話番号またはメールアドレスの形式が正しくありません</translation>
    </message>
    <message>
        <source>Phone number already in use</source>
        <translation>この電話番号は既に使用されています</translation>
    </message>
    <message>
        <source>Username too long</source>
        <translation>ユーザー名が長すぎます</translation>
    </message>
    <message>
        <source>Nickname contains sensitive words</source>
        <translation>ニックネームに不適切な語句が含まれています</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>更新しました</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新に失敗しました</translation>
    </message>
    <message>
        <source>New password is the same as the old one</source>
        <translation>新しいパスワードが現在のパスワードと同じです</translation>
    </message>
    <message>
        <source>You are not a member, please register first</source>
        <translation>会員ではありません。先に登録してください</translation>
    </message>
    <message>
        <source>The passwords you entered do not match</source>
        <translation>入力したパスワードが一致しません</translation>
    </message>
    <message>
        <source>User login timeout</source>
        <translation>ログインの有効期限が切れました</translation>
    </message>
    <message>
        <source>Incorrect original password</source>
        <translation>現在のパスワードが正しくありません</translation>
    </message>
    <message>
        <source>Verification code sent successfully</source>
        <translation>認証コードを送信しました</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>メールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Verification code attempts exceeded (5 times)</source>
        <translation>認証コードの試行回数が上限（5回）を超えました</translation>
    </message>
    <message>
        <source>Too many attempts, please try again later</source>
        <translation>試行回数が多すぎます。しばらくしてから再試行してください</translation>
    </message>
    <message>
        <source>System error, please retry</source>
        <translation>システムエラーです。再試行してください</translation>
    </message>
    <message>
        <source>This email is not linked to an account</source>
        <translation>このメールアドレスに紐づくアカウントはありません</translation>
    </message>
    <message>
        <source>This phone number is not linked to an account</source>
        <translation>この電話番号に紐づくアカウントはありません</translation>
    </message>
    <message>
        <source>Exceeded verification code sending limit</source>
        <translation>認証コードの送信回数が上限を超えました</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>認証に成功しました</translation>
    </message>
    <message>
        <source>validation failed</source>
        <translation>認証に失敗しました</translation>
    </message>
    <message>
        <source>Incorrect verification code</source>
        <translation>認証コードが正しくありません</translation>
    </message>
    <message>
        <source>Account temporarily locked due to excessive attempts</source>
        <translation>試行回数が多すぎるため、アカウントが一時的にロックされました</translation>
    </message>
    <message>
        <source>Already verified, no need to repeat</source>
        <translation>認証済みです。再度行う必要はありません</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>有効期限が切れました</translation>
    </message>
    <message>
        <source>Incorrect verification code: Please enter the correct code you previously verified</source>
        <translation>認証コードが正しくありません：先ほど認証したコードを入力してください</translation>
    </message>
    <message>
        <source>User ID cannot be empty</source>
        <translation>ユーザーIDが空です</translation>
    </message>
    <message>
        <source>User is frozen or deactivated</source>
        <translation>ユーザーは凍結または無効化されています</translation>
    </message>
    <message>
        <source>Failed to fetch WeChat user info</source>
        <translation>WeChatのユーザー情報を取得できませんでした</translation>
    </message>
    <message>
        <source>Invalid user</source>
        <translation>無効なユーザーです</translation>
    </message>
    <message>
        <source>WeChat authorization expired</source>
        <translation>WeChatの認可の有効期限が切れました</translation>
    </message>
    <message>
        <source>Data parsing failed</source>
        <translation>データの解析に失敗しました</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>ログアウトに失敗しました</translation>
    </message>
    <message>
        <source>UpdatePassword Network Error:</source>
        <translation>パスワード変更のネットワークエラー:</translation>
    </message>
    <message>
        <source>UpdatePassword response Error:</source>
        <translation>パスワード変更の応答エラー:</translation>
    </message>
    <message>
        <source>ReceiveCode network error</source>
        <translation>認証コード取得のネットワークエラー</translation>
    </message>
    <message>
        <source>VerificationCode post network error</source>
        <translation>認証コード送信のネットワークエラー</translation>
    </message>
    <message>
        <source>FindPassword post network error</source>
        <translation>パスワード再設定送信のネットワークエラー</translation>
    </message>
    <message>
        <source>VerificationCode get network error</source>
        <translation>認証コード応答のネットワークエラー</translation>
    </message>
    <message>
        <source>FindPassword get network error</source>
        <translation>パスワード再設定応答のネットワークエラー</translation>
    </message>
    <message>
        <source>Not scanned</source>
        <translation>まだスキャンされていません</translation>
    </message>
    <message>
        <source>WeChat login network error</source>
        <translation>WeChatログインのネットワークエラー</translation>
    </message>
    <message>
        <source>Network connection failed</source>
        <translation>ネットワークに接続できませんでした</translation>
    </message>
    <message>
        <source>Server data error</source>
        <translation>サーバーデータのエラー</translation>
    </message>
    <message>
        <source>The account service is not configured.</source>
        <translation>アカウントサービスが設定されていません。</translation>
    </message>
    <message>
        <source>No QR code can be shown: the account service is not configured.</source>
        <translation>QR コードを表示できません：アカウントサービスが設定されていません。</translation>
    </message>
</context>
<context>
    <name>LoginTipPopup</name>
    <message>
        <source>registered successfully！</source>
        <translation>登録しました！</translation>
    </message>
    <message>
        <source>Login succeeded！</source>
        <translation>ログインしました！</translation>
    </message>
    <message>
        <source>Cloud configuration file management</source>
        <translation>クラウドでプロファイルを管理</translation>
    </message>
</context>
<context>
    <name>MSDpiManager</name>
    <message>
        <source>Failed to get DPI information</source>
        <translation>DPI情報の取得に失敗しました</translation>
    </message>
    <message>
        <source>Failed to get key information</source>
        <translation>ボタン情報の取得に失敗しました</translation>
    </message>
    <message>
        <source>Failed to set current DPI level</source>
        <translation>現在のDPI段階の設定に失敗しました</translation>
    </message>
    <message>
        <source>Keep at least one DPI level</source>
        <translation>DPI段階は少なくとも1つ必要です</translation>
    </message>
    <message>
        <source>Failed to delete DPI level</source>
        <translation>DPI段階の削除に失敗しました</translation>
    </message>
    <message>
        <source>Failed to add DPI level</source>
        <translation>DPI段階の追加に失敗しました</translation>
    </message>
    <message>
        <source>Adding reaches the maximum limit</source>
        <translation>追加できる上限に達しました</translation>
    </message>
    <message>
        <source>Failed to set DPI value</source>
        <translation>DPI値の設定に失敗しました</translation>
    </message>
    <message>
        <source>Failed to independently set DPI for X and Y axes</source>
        <translation>X軸とY軸のDPI個別設定に失敗しました</translation>
    </message>
</context>
<context>
    <name>MSPerformanceManager</name>
    <message>
        <source>Failed to get polling rate</source>
        <translation>ポーリングレートの取得に失敗しました</translation>
    </message>
    <message>
        <source>Failed to get Return Rate</source>
        <translation>ポーリングレートの取得に失敗しました</translation>
    </message>
    <message>
        <source>获取回报率与模式列表失败</source>
        <translation>ポーリングレートとモードの一覧の取得に失敗しました</translation>
    </message>
    <message>
        <source>Failed to set wired rate of return</source>
        <translation>ポーリングレートの設定に失敗しました</translation>
    </message>
    <message>
        <source>模式和回报率设置失败</source>
        <translation>モードとポーリングレートの設定に失敗しました</translation>
    </message>
    <message>
        <source>Failed to set RFStrengthSwitch</source>
        <translation>RF強化の設定に失敗しました</translation>
    </message>
    <message>
        <source>Failed to set key scan rate</source>
        <translation>キースキャンレートの設定に失敗しました</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>設定に失敗しました</translation>
    </message>
</context>
<context>
    <name>MSRemapManager</name>
    <message>
        <source>Disable key</source>
        <translation>ボタン無効</translation>
    </message>
    <message>
        <source>Failed to get key information</source>
        <translation>ボタン情報の取得に失敗しました</translation>
    </message>
    <message>
        <source>Only the roller supports roller-related functions</source>
        <translation>ホイール関連の機能はホイールにのみ割り当てられます</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports macro functions</source>
        <translation>ホイールにはマクロを割り当てられません</translation>
    </message>
    <message>
        <source>The roller can&apos;t be set as DPI-related functions</source>
        <translation>ホイールにはDPI関連の機能を割り当てられません</translation>
    </message>
    <message>
        <source>The roller can&apos;t be set as Sniper button</source>
        <translation>ホイールにはスナイパーボタンを割り当てられません</translation>
    </message>
    <message>
        <source>The roller can&apos;t be set as Fire button</source>
        <translation>ホイールには連射ボタンを割り当てられません</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports DIY function</source>
        <translation>ホイールにはDIY機能を割り当てられません</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports Config cycle</source>
        <translation>ホイールにはプロファイル切替を割り当てられません</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports Dongle cycle</source>
        <translation>ホイールにはレシーバー切替を割り当てられません</translation>
    </message>
    <message>
        <source>Please retain at least one key as the &quot;Mouse left&quot; function</source>
        <translation>少なくとも1つのボタンを「左クリック」のままにしてください</translation>
    </message>
    <message>
        <source>The combination keys need to be set completely before they can take effect</source>
        <translation>組み合わせキーはすべて設定すると有効になります</translation>
    </message>
    <message>
        <source>Failed to set key</source>
        <translation>ボタンの設定に失敗しました</translation>
    </message>
    <message>
        <source>Cannot add more standard keyboard keys.</source>
        <translation>これ以上標準キーボードキーを追加できません。</translation>
    </message>
    <message>
        <source>Cannot add more function keys.</source>
        <translation>これ以上ファンクションキーを追加できません。</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Roller forward</source>
        <translation>ホイール上</translation>
    </message>
    <message>
        <source>Roller back</source>
        <translation>ホイール下</translation>
    </message>
    <message>
        <source>Roller left</source>
        <translation>ホイール左</translation>
    </message>
    <message>
        <source>Roller right</source>
        <translation>ホイール右</translation>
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
        <translation>DPIサイクル+</translation>
    </message>
    <message>
        <source>DPI cycle-</source>
        <translation>DPIサイクル-</translation>
    </message>
    <message>
        <source>Fire button</source>
        <translation>連射ボタン</translation>
    </message>
    <message>
        <source>Sniper button</source>
        <translation>スナイパーボタン</translation>
    </message>
    <message>
        <source>Macro switch</source>
        <translation>マクロ切替</translation>
    </message>
    <message>
        <source>Profile cycle</source>
        <translation>プロファイル切替</translation>
    </message>
    <message>
        <source>Receiver cycle</source>
        <translation>レシーバー切替</translation>
    </message>
    <message>
        <source>Light effect switch</source>
        <translation>ライティング切替</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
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
        <translation>電卓</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Browser back</source>
        <translation>ブラウザーで戻る</translation>
    </message>
    <message>
        <source>Browser forward</source>
        <translation>ブラウザーで進む</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>PCをロック</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>ファイル名を指定して実行</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>デスクトップを表示</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>AI Quick Access</source>
        <translation>AIクイックアクセス</translation>
    </message>
    <message>
        <source>AI assistant</source>
        <translation>AIアシスタント</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>音声認識</translation>
    </message>
    <message>
        <source>AI Quick Access Window</source>
        <translation>AIクイックアクセスウィンドウ</translation>
    </message>
    <message>
        <source>Tolvo AI assistant</source>
        <translation>Tolvo AIアシスタント</translation>
    </message>
    <message>
        <source>Speech recognition</source>
        <translation>音声認識</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>組み合わせ</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>拡張</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>AI shortcut key</source>
        <translation>AIショートカットキー</translation>
    </message>
</context>
<context>
    <name>MSSettingManager</name>
    <message>
        <source>Fail to set wireless sleep time</source>
        <translation>ワイヤレススリープ時間の設定に失敗しました</translation>
    </message>
    <message>
        <source>Failed to set low battery warning</source>
        <translation>低バッテリー警告の設定に失敗しました</translation>
    </message>
    <message>
        <source>Factory reset failed</source>
        <translation>工場出荷時設定へのリセットに失敗しました</translation>
    </message>
    <message>
        <source>Factory reset successful</source>
        <translation>工場出荷時設定にリセットしました</translation>
    </message>
    <message>
        <source>Important reminder: The receiver firmware needs to be upgraded first!</source>
        <translation>重要なお知らせ：先にレシーバーのファームウェアをアップデートしてください！</translation>
    </message>
    <message>
        <source>To ensure the wireless function remains operational after the upgrade, please ensure to upgrade the receiver firmware to the latest version before proceeding with the mouse firmware upgrade.</source>
        <translation>アップデート後もワイヤレス機能を正常に使えるよう、マウスのファームウェアをアップデートする前に、レシーバーのファームウェアを最新版にしてください。</translation>
    </message>
</context>
<context>
    <name>MTSettingPanel</name>
    <message>
        <source>Single-click for one key function, long press for another key function</source>
        <translation>シ⁠ン⁠グ⁠ル⁠ク⁠リ⁠ッ⁠ク⁠で1⁠つ⁠目⁠の機⁠能⁠、長⁠押⁠し⁠で別⁠の機⁠能⁠を実⁠行⁠し⁠ま⁠す</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>長押し</translation>
    </message>
    <message>
        <source>Long press duration</source>
        <translation>長押し時間</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>MacroDefinitionPanel</name>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Selected macro will be overwritten after import</source>
        <translation>イ⁠ン⁠ポ⁠ー⁠ト⁠す⁠る⁠と選⁠択⁠中⁠のマ⁠ク⁠ロ⁠が上⁠書⁠き⁠さ⁠れ⁠ま⁠す</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>選択解除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>割り当て</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>マクロ一覧</translation>
    </message>
    <message>
        <source>Binds the macro to the selected key</source>
        <translation>このマクロを選択中のキーに割り当てます</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 の名前を変更</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>%1 をエクスポート</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 を編集</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>Bind %1</source>
        <translation>%1 を割り当て</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>Number of macros reached the limit</source>
        <translation>マクロの数が上限に達しました</translation>
    </message>
    <message>
        <source>Failed to add macro</source>
        <translation>マクロを追加できませんでした</translation>
    </message>
    <message>
        <source>Macro name cannot be empty (including spaces, carriage returns, line breaks, or other whitespace characters)</source>
        <translation>マクロ名は空にできません（スペース、改行などの空白文字のみの名前も含みます）</translation>
    </message>
    <message>
        <source>Failed to modify macro name</source>
        <translation>マクロ名を変更できませんでした</translation>
    </message>
    <message>
        <source>Failed to delete selected macro</source>
        <translation>選択したマクロを削除できませんでした</translation>
    </message>
    <message>
        <source>Remapping a blank macro is not supported</source>
        <translation>空のマクロは割り当てできません</translation>
    </message>
    <message>
        <source>Keyboard keys cannot be recorded in this desktop session</source>
        <translation>このデスクトップセッションではキーボードのキーを記録できません</translation>
    </message>
    <message>
        <source>Select export path</source>
        <translation>エクスポート先を選択</translation>
    </message>
    <message>
        <source>Succeed to export macros</source>
        <translation>マクロをエクスポートしました</translation>
    </message>
    <message>
        <source>Failed to export macro &quot;</source>
        <translation>マクロ「</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>」をエクスポートできませんでした</translation>
    </message>
    <message>
        <source>Invalid JSON format and cannot be parsed</source>
        <translation>JSON の形式が正しくないため解析できません</translation>
    </message>
    <message>
        <source>This JSON file is not exported from Orvane</source>
        <translation>この JSON ファイルは Orvane からエクスポートされたものではありません</translation>
    </message>
    <message>
        <source>&quot;Macro&quot; key is not included</source>
        <translation>&quot;Macro&quot; キーが含まれていません</translation>
    </message>
    <message>
        <source>&quot;ID&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; オブジェクトに &quot;ID&quot; キーが含まれていません</translation>
    </message>
    <message>
        <source>&quot;Name&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; オブジェクトに &quot;Name&quot; キーが含まれていません</translation>
    </message>
    <message>
        <source>&quot;PlayType&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; オブジェクトに &quot;PlayType&quot; キーが含まれていません</translation>
    </message>
    <message>
        <source>&quot;CycleNumber&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; オブジェクトに &quot;CycleNumber&quot; キーが含まれていません</translation>
    </message>
    <message>
        <source>&quot;IgnoreDelay&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; オブジェクトに &quot;IgnoreDelay&quot; キーが含まれていません</translation>
    </message>
    <message>
        <source>&quot;InfoList&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; オブジェクトに &quot;InfoList&quot; キーが含まれていません</translation>
    </message>
    <message>
        <source>Select import JSON file</source>
        <translation>インポートする JSON ファイルを選択</translation>
    </message>
    <message>
        <source>JSON file (*.json)</source>
        <translation>JSON ファイル (*.json)</translation>
    </message>
    <message>
        <source>Failed to read selected JSON file</source>
        <translation>選択した JSON ファイルを読み込めませんでした</translation>
    </message>
    <message>
        <source>Failed to import macro</source>
        <translation>マクロをインポートできませんでした</translation>
    </message>
    <message>
        <source>Succeed to import macro</source>
        <translation>マクロをインポートしました</translation>
    </message>
    <message>
        <source>The macro name in this file is longer than %1 bytes or holds control characters</source>
        <translation>このファイルのマクロ名が %1 バイトを超えているか、制御文字を含んでいます</translation>
    </message>
</context>
<context>
    <name>MacroModel</name>
    <message>
        <source>Recording reaches the maximum length, please delete elements</source>
        <translation>記録が最大長に達しました。要素を削除してください</translation>
    </message>
    <message>
        <source>Recording reaches the maximum length</source>
        <translation>記録が最大長に達しました</translation>
    </message>
</context>
<context>
    <name>MacroSettingPopup</name>
    <message>
        <source>Recorded Content</source>
        <translation>記録内容</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>記録開始</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1の名前を変更</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1を削除</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>新しいマクロ</translation>
    </message>
</context>
<context>
    <name>MagicalSoundEffects</name>
    <message>
        <source>Magical sound effects</source>
        <translation>ボイスチェンジャー</translation>
    </message>
    <message>
        <source>Monster</source>
        <translation>モンスター</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>アニメ</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>女性</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Delete cloud profile</source>
        <translation>クラウドプロファイルの削除</translation>
    </message>
    <message>
        <source>Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.</source>
        <translation>このクラウドプロファイルを削除しますか？削除すると復元できないため、再度追加する必要があります。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete keyboard configuration</source>
        <translation>キーボードプロファイルの削除</translation>
    </message>
    <message>
        <source>Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered</source>
        <translation>このプロファイルを削除しますか？削除すると元に戻せないため、再度追加する必要があります</translation>
    </message>
    <message>
        <source>Delete mouse configuration</source>
        <translation>マウスプロファイルの削除</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.</source>
        <translation>デバイスとの通信に複数回失敗しました。デバイスが2.4Gモードになっていて、スリープ状態でないことを確認してください。</translation>
    </message>
    <message>
        <source>Confrim</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Device initialization failed. Please try again later.</source>
        <translation>デバイスの初期化に失敗しました。しばらくしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Log out of community account</source>
        <translation>コミュニティアカウントからのログアウト</translation>
    </message>
    <message>
        <source>Confirm logout from community account; re-login required.</source>
        <translation>コミュニティアカウントからログアウトしますか？再度ログインが必要になります。</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>ファームウェアのアップデート</translation>
    </message>
    <message>
        <source>The current firmware is already the latest version</source>
        <translation>ファームウェアはすでに最新バージョンです</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>利用可能なアップデートはありません</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>ソフトウェアのアップデート</translation>
    </message>
    <message>
        <source>Button settings</source>
        <translation>ボタン設定</translation>
    </message>
    <message>
        <source>Please click the button that needs to be set first</source>
        <translation>先に設定するボタンをクリックしてください</translation>
    </message>
    <message>
        <source>Device communication</source>
        <translation>デバイスとの通信</translation>
    </message>
    <message>
        <source>Device communication failed, please re-plug the device or re-code</source>
        <translation>デバイスとの通信に失敗しました。デバイスを接続し直すか、再度ペアリングしてください</translation>
    </message>
    <message>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. Please connect the mouse to the receiver cable, and click the mouse icon to upgrade after the wired connection. For details, see the update log.</source>
        <translation>新しいファームウェアが見つかりました。アップデートすると、新しいドライバーの機能など、より多くの機能をご利用いただけます。マウスをレシーバーのケーブルに接続し、有線で接続されたらマウスのアイコンをクリックしてアップデートしてください。詳しくは更新履歴をご覧ください。</translation>
    </message>
    <message>
        <source>Please connect to wired mode when upgrading firmware</source>
        <translation>ファームウェアをアップデートするときは、有線モードで接続してください</translation>
    </message>
    <message>
        <source>Save zoom ratio</source>
        <translation>表示倍率の保存</translation>
    </message>
    <message>
        <source>Whether to save the zoom ratio</source>
        <translation>表示倍率を保存しますか？</translation>
    </message>
    <message>
        <source>Input is empty</source>
        <translation>未入力です</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>Cannot delete default configuration</source>
        <translation>デフォルトのプロファイルは削除できません</translation>
    </message>
    <message>
        <source>Delete game/app configuration</source>
        <translation>ゲーム/アプリのプロファイルの削除</translation>
    </message>
    <message>
        <source>Add new configuration package</source>
        <translation>新しいプロファイルの追加</translation>
    </message>
    <message>
        <source>rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>アプリの追加</translation>
    </message>
    <message>
        <source>The application already exists</source>
        <translation>このアプリはすでに追加されています</translation>
    </message>
    <message>
        <source>Checking for updates failed: the update tool is not installed. Install new versions with your system&apos;s package manager.</source>
        <translation>更新の確認に失敗しました: 更新ツールがインストールされていません。新しいバージョンはシステムのパッケージマネージャーでインストールしてください。</translation>
    </message>
    <message>
        <source>Checking for updates failed: the update tool did not answer.</source>
        <translation>更新の確認に失敗しました: 更新ツールが応答しませんでした。</translation>
    </message>
    <message>
        <source>Checking for updates failed: the update server could not be reached.</source>
        <translation>更新の確認に失敗しました: 更新サーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>The update could not be started: the update tool is not installed.</source>
        <translation>更新を開始できませんでした: 更新ツールがインストールされていません。</translation>
    </message>
    <message>
        <source>The update did not finish: the update tool reported an error.</source>
        <translation>更新が完了しませんでした: 更新ツールがエラーを報告しました。</translation>
    </message>
    <message>
        <source>Checking for updates failed.</source>
        <translation>更新の確認に失敗しました。</translation>
    </message>
    <message>
        <source>Checking for updates failed. %1</source>
        <translation>更新の確認に失敗しました。%1</translation>
    </message>
</context>
<context>
    <name>MenuPopup</name>
    <message>
        <source>modify</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>coordinate</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>Event menu</source>
        <translation>イベントメニュー</translation>
    </message>
</context>
<context>
    <name>MicrophoneAttribute</name>
    <message>
        <source>Microphone input</source>
        <translation>マイク入力</translation>
    </message>
    <message>
        <source>Microphone volume monitoring</source>
        <translation>マイクモニタリング</translation>
    </message>
</context>
<context>
    <name>MotionSyncPanel</name>
    <message>
        <source>Motion sync</source>
        <translation>モーションシンク</translation>
    </message>
    <message>
        <source>The mouse movement trajectory undergoes algorithmic correction to enhance its smoothness and tracking stability</source>
        <translation>マウスの移動軌跡をアルゴリズムで補正し、滑らかさとトラッキングの安定性を高めます</translation>
    </message>
</context>
<context>
    <name>MsCrossScreenManager</name>
    <message>
        <source>%1 and %2 more</source>
        <comment>a received file set: its first item and how many others</comment>
        <translation>%1 ほか %2 件</translation>
    </message>
    <message>
        <source>%1 did not arrive whole (files missing: %2), so nothing was put on the clipboard. What came is in %3</source>
        <translation>%1 は一部が届きませんでした（届かなかったファイル: %2）。クリップボードには何も入れていません。届いたものは %3 にあります</translation>
    </message>
</context>
<context>
    <name>MsCrossScreenPage</name>
    <message>
        <source>Swap positions</source>
        <translation>位置を入れ替える</translation>
    </message>
    <message>
        <source>Cross-screen settings</source>
        <translation>画面間移動の設定</translation>
    </message>
    <message>
        <source>Enable cut feature</source>
        <translation>クリップボード共有を有効にする</translation>
    </message>
    <message>
        <source>Once enabled, computers paired with the same mouse receiver can share cut and paste content between the computers.</source>
        <translation>有効にすると、同じマウスのレシーバーとペアリングしたコンピューター間で、コピーや切り取りした内容を共有できます。</translation>
    </message>
    <message>
        <source>Enable cross-screen feature</source>
        <translation>画面間移動を有効にする</translation>
    </message>
    <message>
        <source>Once enabled, select the connected device, and after completing the cross-screen switch, you can share the device&apos;s clipboard functionality.</source>
        <translation>有効にすると、接続中のデバイスを選択でき、画面間の切り替えが完了した後、そのデバイスのクリップボードを共有できます。</translation>
    </message>
    <message>
        <source>Operating Instructions</source>
        <translation>操作ガイド</translation>
    </message>
    <message>
        <source>The computer where the mouse is currently located</source>
        <translation>マウスが現在接続しているコンピューター</translation>
    </message>
    <message>
        <source>LAN mode</source>
        <translation>LAN モード</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>オフラインモード</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Paired computers</source>
        <translation>ペアリング済みのコンピューター</translation>
    </message>
    <message>
        <source>None yet: the computers of this mouse that run this application ask to pair here.</source>
        <translation>まだありません：このマウスを使い、このアプリを実行しているコンピューターがここでペアリングを求めます。</translation>
    </message>
    <message>
        <source>%1 wants to pair</source>
        <translation>%1 とペアリングできます</translation>
    </message>
    <message>
        <source>Pair…</source>
        <translation>ペアリング…</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>登録解除</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>ペアリング済み</translation>
    </message>
    <message>
        <source>Wants to pair</source>
        <translation>ペアリング可能</translation>
    </message>
    <message>
        <source>Pairing…</source>
        <translation>ペアリング中…</translation>
    </message>
    <message>
        <source>Asks to pair</source>
        <translation>ペアリングを求めています</translation>
    </message>
    <message>
        <source>Compare the codes</source>
        <translation>コードを照合してください</translation>
    </message>
    <message>
        <source>Waiting for confirmation</source>
        <translation>確認を待っています</translation>
    </message>
    <message>
        <source>Needs a newer Orvane to pair</source>
        <translation>ペアリングには新しい Orvane が必要です</translation>
    </message>
    <message>
        <source>Pairing with %1…</source>
        <translation>%1 とペアリング中…</translation>
    </message>
    <message>
        <source>Compare the code with %1</source>
        <translation>%1 のコードと照合してください</translation>
    </message>
    <message>
        <source>%1 asks to pair</source>
        <translation>%1 がペアリングを求めています</translation>
    </message>
    <message>
        <source>Waiting for %1 to confirm</source>
        <translation>%1 の確認を待っています</translation>
    </message>
    <message>
        <source>%1 needs a newer Orvane to pair</source>
        <translation>%1 とペアリングするには新しい Orvane が必要です</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Compare codes…</source>
        <translation>コードを照合…</translation>
    </message>
    <message>
        <source>Cross-screen needs at least two computers for this mouse.</source>
        <translation>クロススクリーンには、このマウスに2台以上のコンピューターが必要です。</translation>
    </message>
</context>
<context>
    <name>MsDpiPage</name>
    <message>
        <source>Delete DPI Level</source>
        <translation>DPI段階の削除</translation>
    </message>
    <message>
        <source>Confirm deletion of this DPI level. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>このDPI段階を削除しますか？削除すると元に戻せないため、再度追加する必要があります。</translation>
    </message>
</context>
<context>
    <name>MsFwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>ファームウェアのアップデート</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.</source>
        <translation>アップデート中はマウスを取り外したり、ソフトウェアを閉じたりしないでください。完了後、マウスを接続し直してください。</translation>
    </message>
    <message>
        <source>Last version: </source>
        <translation>最新バージョン： </translation>
    </message>
</context>
<context>
    <name>MsLowBatteryWarningPanel</name>
    <message>
        <source>Low Battery Warning</source>
        <translation>低バッテリー警告</translation>
    </message>
    <message>
        <source>The mouse lighting effects will flash frequently to indicate a low battery</source>
        <translation>バッテリー残量が少なくなると、マウスのライトが頻繁に点滅してお知らせします</translation>
    </message>
</context>
<context>
    <name>MsMacroSettingPanel</name>
    <message>
        <source>Ignore delay between events</source>
        <translation>イベント間の遅延を無視</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>記録開始</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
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
        <translation>マウス</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>ステーション</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
</context>
<context>
    <name>MsParameterManager</name>
    <message>
        <source>Failed to set Motion Sync</source>
        <translation>モーションシンクの設定に失敗しました</translation>
    </message>
    <message>
        <source>Failed to set Linear Correction</source>
        <translation>直線補正の設定に失敗しました</translation>
    </message>
    <message>
        <source>Failed to set Ripple Correction</source>
        <translation>リップル補正の設定に失敗しました</translation>
    </message>
    <message>
        <source>Failed to set Glass Over</source>
        <translation>ガラス面モードの設定に失敗しました</translation>
    </message>
    <message>
        <source>Failed to set Sensor Angle</source>
        <translation>センサー角度の設定に失敗しました</translation>
    </message>
    <message>
        <source>Failed to set BtnPress Delay</source>
        <translation>押下デバウンス遅延の設定に失敗しました</translation>
    </message>
    <message>
        <source>Failed to set BtnLift Delay</source>
        <translation>リリースデバウンス遅延の設定に失敗しました</translation>
    </message>
    <message>
        <source>Failed to set Wireless8KSwitch</source>
        <translation>ワイヤレス8Kの設定に失敗しました</translation>
    </message>
    <message>
        <source>Failed to set Silent Height</source>
        <translation>リフトオフディスタンスの設定に失敗しました</translation>
    </message>
    <message>
        <source>Failed to set wired rate of return</source>
        <translation>有線ポーリングレートの設定に失敗しました</translation>
    </message>
    <message>
        <source>Failed to set wireless rate of return</source>
        <translation>ワイヤレスポーリングレートの設定に失敗しました</translation>
    </message>
    <message>
        <source>Failed to set Windows pointer speed</source>
        <translation>Windowsのポインター速度の設定に失敗しました</translation>
    </message>
    <message>
        <source>Failed to obtain parameter list information</source>
        <translation>パラメーター情報の取得に失敗しました</translation>
    </message>
    <message>
        <source>Failed to get Return Rate</source>
        <translation>ポーリングレートの取得に失敗しました</translation>
    </message>
</context>
<context>
    <name>MsParameterPage</name>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
</context>
<context>
    <name>MsPerformanceTestPage</name>
    <message>
        <source>办公模式</source>
        <translation>オフィスモード</translation>
    </message>
    <message>
        <source>均衡模式</source>
        <translation>バランスモード</translation>
    </message>
    <message>
        <source>火力模式</source>
        <translation>ファイアモード</translation>
    </message>
    <message>
        <source>超核模式</source>
        <translation>ハイパーコアモード</translation>
    </message>
    <message>
        <source>选择回报率</source>
        <translation>ポーリングレートを選択</translation>
    </message>
    <message>
        <source>选择模式</source>
        <translation>モードを選択</translation>
    </message>
    <message>
        <source>无效</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>MsProductColorDisplayPanel</name>
    <message>
        <source>Product color display</source>
        <translation>製品カラー</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>ブラック</translation>
    </message>
    <message>
        <source>White</source>
        <translation>ホワイト</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>グレー</translation>
    </message>
</context>
<context>
    <name>MsRemapPage</name>
    <message>
        <source>Delete macro file</source>
        <translation>マクロファイルを削除</translation>
    </message>
    <message>
        <source>Confirm deletion of this macro file. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>このマクロファイルを削除しますか？削除すると復元できず、もう一度追加する必要があります。</translation>
    </message>
    <message>
        <source>Disable key</source>
        <translation>キーを無効化</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1、選択中</translation>
    </message>
    <message>
        <source>%1, assigned %2, selected</source>
        <translation>%1、%2 を割り当て済み、選択中</translation>
    </message>
    <message>
        <source>%1, assigned %2</source>
        <translation>%1、%2 を割り当て済み</translation>
    </message>
    <message>
        <source>Mouse buttons</source>
        <translation>マウスボタン</translation>
    </message>
    <message>
        <source>Buttons that play this macro go back to their default functions first: %1</source>
        <translation>このマクロを再生するボタンは、先に既定の機能に戻ります: %1</translation>
    </message>
</context>
<context>
    <name>MsRfStrengthPanel</name>
    <message>
        <source>RF enhanced</source>
        <translation>RF強化</translation>
    </message>
    <message>
        <source>Enhanced RF switch</source>
        <translation>RF強化スイッチ</translation>
    </message>
</context>
<context>
    <name>MsSettingPage</name>
    <message>
        <source>Factory reset</source>
        <translation>工場出荷時設定に戻す</translation>
    </message>
    <message>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>カスタマイズした設定はすべて削除されます。工⁠場⁠出⁠荷⁠時設定に戻しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>ファームウェアアップデート</translation>
    </message>
    <message>
        <source>Dongle Firmware Update</source>
        <translation>レシーバーのファームウェアアップデート</translation>
    </message>
    <message>
        <source>Firmware update log</source>
        <translation>ファームウェア更新履歴</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>レシーバー更新履歴</translation>
    </message>
</context>
<context>
    <name>MsWirelessSleepTimePanel</name>
    <message>
        <source>Wireless Sleep Time</source>
        <translation>ワイヤレススリープ時間</translation>
    </message>
    <message>
        <source>The mouse will enter sleep mode if not used within the specified time</source>
        <translation>指定した時間操作がないと、マウスはスリープモードに入ります</translation>
    </message>
    <message>
        <source>After turning off, the mouse will no longer automatically enter sleep mode</source>
        <translation>オフにすると、マウスは自動でスリープしなくなります</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Ultra Performance Mode uses high power for full-speed scanning. Keep standby time under 15 minutes to save battery.</source>
        <translation>ウルトラパフォーマンスモードはフルスピードのスキャンで電力を多く消費します。バッテリーを節約するには、スタンバイ時間を15分以内にしてください。</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1のオン/オフ</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1のレベル</translation>
    </message>
</context>
<context>
    <name>OverlayCloseButton</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>OverviewManager</name>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>接続方式</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>マウスのファームウェアバージョン</translation>
    </message>
    <message>
        <source>Dongle firmware version</source>
        <translation>レシーバーのファームウェアバージョン</translation>
    </message>
    <message>
        <source>Keyboard firmware version</source>
        <translation>キーボードのファームウェアバージョン</translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation>Winキーロック</translation>
    </message>
    <message>
        <source>Wireless sleep time</source>
        <translation>ワイヤレス時のスリープ時間</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>ポーリングレート</translation>
    </message>
    <message>
        <source>Lighting effect</source>
        <translation>ライティング効果</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Number of gears</source>
        <translation>DPIステージ数</translation>
    </message>
    <message>
        <source>Current gear</source>
        <translation>現在のDPIステージ</translation>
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
        <translation>現在のバージョン</translation>
    </message>
    <message>
        <source>Window mode</source>
        <translation>ウィンドウサイズ</translation>
    </message>
    <message>
        <source>Automatic startup</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Scroll one page</source>
        <translation>1画面ずつスクロール</translation>
    </message>
    <message>
        <source>Scroll </source>
        <translation>一度に </translation>
    </message>
    <message>
        <source> lines</source>
        <translation> 行スクロール</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>ポインター速度</translation>
    </message>
    <message>
        <source>Roller speed</source>
        <translation>ホイールのスクロール速度</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Adative</source>
        <translation>アダプティブ</translation>
    </message>
    <message>
        <source>Maximum RF</source>
        <translation>最大出力</translation>
    </message>
    <message>
        <source>true</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>false</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Communication
protocol</source>
        <translation>通信
プロトコル</translation>
    </message>
    <message>
        <source>Key scan rate</source>
        <translation>キースキャンレート</translation>
    </message>
    <message>
        <source>RF strategy</source>
        <translation>RF出力モード</translation>
    </message>
    <message>
        <source>Motion sync</source>
        <translation>モーションシンク</translation>
    </message>
    <message>
        <source>Linear correction</source>
        <translation>直線補正</translation>
    </message>
    <message>
        <source>Ripple correction</source>
        <translation>リップル補正</translation>
    </message>
    <message>
        <source>Lift-off distance(mm)</source>
        <translation>リフトオフディスタンス(mm)</translation>
    </message>
    <message>
        <source>Buttons press debounce delay</source>
        <translation>ボタン押下時のデバウンス時間</translation>
    </message>
    <message>
        <source>Buttons lift debounce delay</source>
        <translation>ボタン解放時のデバウンス時間</translation>
    </message>
    <message>
        <source>Glass track technology</source>
        <translation>ガラス面トラッキング</translation>
    </message>
    <message>
        <source>Sensor angle</source>
        <translation>センサー角度</translation>
    </message>
    <message>
        <source>Sleep time</source>
        <translation>スリープ時間</translation>
    </message>
    <message>
        <source>(macro)</source>
        <translation>(マクロ)</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>有線</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>ワイヤレス</translation>
    </message>
    <message>
        <source>ble</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Initial protocol</source>
        <translation>標準プロトコル</translation>
    </message>
    <message>
        <source>Efficient protocol turbo</source>
        <translation>高効率プロトコル</translation>
    </message>
</context>
<context>
    <name>OverviewPopup</name>
    <message>
        <source>Failed to obtain device information</source>
        <translation>デバイス情報の取得に失敗しました</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
</context>
<context>
    <name>OverviewSection</name>
    <message>
        <source>Basic</source>
        <translation>基本情報</translation>
    </message>
    <message>
        <source>Under-switch Light</source>
        <translation>スイッチ下ライト</translation>
    </message>
    <message>
        <source>Decorative light</source>
        <translation>装飾ライト</translation>
    </message>
    <message>
        <source>Software settings</source>
        <translation>ソフトウェア設定</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>サイドライト</translation>
    </message>
    <message>
        <source>Charging light</source>
        <translation>充電ランプ</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>OLED settings</source>
        <translation>OLED設定</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Light strip</source>
        <translation>ライトストリップ</translation>
    </message>
    <message>
        <source>Nameplate light</source>
        <translation>ネームプレートライト</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>スクリーン</translation>
    </message>
</context>
<context>
    <name>PairInfo</name>
    <message>
        <source>Press the 3 mouse buttons [left, middle, right] simultaneously</source>
        <translation>マウスの3つのボタン[左・中央・右]を同時に押してください</translation>
    </message>
    <message>
        <source>Make sure the keyboard is switched to 2.4g mode;</source>
        <translation>キーボードが2.4Gモードになっていることを確認し、</translation>
    </message>
    <message>
        <source>press and hold FN+4 according to the model</source>
        <translation>モデルに応じてFN+4を長押しします</translation>
    </message>
    <message>
        <source>press and hold FN+R according to the model</source>
        <translation>モデルに応じてFN+Rを長押しします</translation>
    </message>
    <message>
        <source>3 seconds to enter pairing</source>
        <translation>3秒後にペアリングモードに入ります</translation>
    </message>
    <message>
        <source>Pairing..</source>
        <translation>ペアリング中..</translation>
    </message>
    <message>
        <source>Pairing successful!</source>
        <translation>ペアリングに成功しました！</translation>
    </message>
    <message>
        <source>Pairing failed, please try again</source>
        <translation>ペアリングに失敗しました。もう一度お試しください</translation>
    </message>
</context>
<context>
    <name>PairInfo_JX</name>
    <message>
        <source>Pairing successful!</source>
        <translation>ペアリングに成功しました！</translation>
    </message>
    <message>
        <source>Pairing failed, please try again</source>
        <translation>ペアリングに失敗しました。もう一度お試しください</translation>
    </message>
</context>
<context>
    <name>PairingPop</name>
    <message>
        <source>Pair computers</source>
        <translation>コンピューターのペアリング</translation>
    </message>
    <message>
        <source>This computer: %1</source>
        <translation>このコンピューター：%1</translation>
    </message>
    <message>
        <source>Other computer: %1</source>
        <translation>相手のコンピューター：%1</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>ペアリングコード</translation>
    </message>
    <message>
        <source>Working out the code…</source>
        <translation>コードを計算しています…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>ペアリング</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1 に接続しています…</translation>
    </message>
    <message>
        <source>%1 has confirmed. Pair only if it shows the same code.</source>
        <translation>%1 で確認されました。同じコードが表示されている場合のみペアリングしてください。</translation>
    </message>
    <message>
        <source>Pair only if %1 shows the same code, then confirm it there too. Paired computers share their clipboard and follow the mouse.</source>
        <translation>%1 に同じコードが表示されている場合のみペアリングし、%1 側でも確認してください。ペアリングしたコンピューターはクリップボードを共有し、マウスの移動に追従します。</translation>
    </message>
    <message>
        <source>Waiting for %1 to confirm</source>
        <translation>%1 の確認を待っています</translation>
    </message>
    <message>
        <source>%1 needs a newer Orvane to pair</source>
        <translation>%1 とペアリングするには新しい Orvane が必要です</translation>
    </message>
    <message>
        <source>Paired with %1.</source>
        <translation>%1 とペアリングしました。</translation>
    </message>
    <message>
        <source>%1 did not pair.</source>
        <translation>%1 はペアリングしませんでした。</translation>
    </message>
    <message>
        <source>Not paired: the code was not confirmed on both computers within 2 minutes.</source>
        <translation>ペアリングされませんでした：2 分以内に両方のコンピューターでコードが確認されませんでした。</translation>
    </message>
    <message>
        <source>Not paired: %1 did not follow the pairing exchange.</source>
        <translation>ペアリングされませんでした：%1 がペアリングの手順に従いませんでした。</translation>
    </message>
    <message>
        <source>Not paired: the connection to %1 was lost.</source>
        <translation>ペアリングされませんでした：%1 との接続が切れました。</translation>
    </message>
    <message>
        <source>Pairing cancelled.</source>
        <translation>ペアリングをキャンセルしました。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PicCarousel</name>
    <message>
        <source>Please select the image to display in the action bar below</source>
        <translation>下の操作バーで表示する画像を選択してください</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Upload screen display</source>
        <translation>画面表示をアップロード</translation>
    </message>
    <message>
        <source>Confirm Replace</source>
        <translation>置き換えを確定</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>前の画像</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>次の画像</translation>
    </message>
    <message>
        <source>空白页可在自定义图片/文字功能中添加显示</source>
        <translation>空白ページには、カスタム画像・テキスト機能から
表示を追加できます</translation>
    </message>
</context>
<context>
    <name>PlaybackSettings</name>
    <message>
        <source>Times of cycle</source>
        <translation>繰り返し回数</translation>
    </message>
    <message>
        <source>Use the assigned key to switch playback on / off</source>
        <translation>割り当てたキーで再生のオン/オフを切り替え</translation>
    </message>
    <message>
        <source>Play when pressed</source>
        <translation>押している間再生</translation>
    </message>
</context>
<context>
    <name>PollingRatePanel_ZKOLD</name>
    <message>
        <source>OTA type 8000HZ</source>
        <translation>OTA方式 8000HZ</translation>
    </message>
    <message>
        <source>Enabling OTA 8000HZ reporting rate may cause abnormal mouse operation due to computer configuration and CPU resource usage. Please use it with caution (this function speeds up the native wireless 4K chip to 8K)</source>
        <translation>OTA 8000HZのポーリングレートを有効にすると、PCの構成やCPU使用率によってはマウスが正常に動作しない場合があります。慎重にご使用ください（この機能はワイヤレス4Kチップを8Kに高速化します）</translation>
    </message>
</context>
<context>
    <name>PresetColumn</name>
    <message>
        <source>Customize</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>RT toggle key</source>
        <translation>RT切替</translation>
    </message>
</context>
<context>
    <name>ProductColorCard</name>
    <message>
        <source>Black</source>
        <translation>ブラック</translation>
    </message>
    <message>
        <source>White</source>
        <translation>ホワイト</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Product color display</source>
        <translation>製品カラーの表示</translation>
    </message>
</context>
<context>
    <name>ProductColorDisplayPanel</name>
    <message>
        <source>Product color display</source>
        <translation>製品カラー</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>ブラック</translation>
    </message>
    <message>
        <source>White</source>
        <translation>ホワイト</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>グレー</translation>
    </message>
</context>
<context>
    <name>ProfileSettingPanel</name>
    <message>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a configuration from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>上⁠の仮⁠想⁠キ⁠ー⁠をク⁠リ⁠ッ⁠ク⁠し⁠て⁠か⁠ら右⁠側⁠のプ⁠ロ⁠フ⁠ァ⁠イ⁠ル⁠を選⁠ぶ⁠か⁠、右⁠側⁠の項⁠目⁠を上⁠の仮⁠想⁠キ⁠ー⁠へド⁠ラ⁠ッ⁠グ⁠す⁠る⁠と⁠、キ⁠ー⁠の割⁠り⁠当⁠て⁠を変⁠更⁠で⁠き⁠ま⁠す</translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation>前のプロファイル</translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation>次のプロファイル</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>プロファイル %1</translation>
    </message>
    <message>
        <source>It is recommended to set shortcut keys with the same function in multiple configurations at the same time to avoid using shortcut keys to switch from configuration A to configuration B and being unable to use shortcut keys to switch back.</source>
        <translation>複⁠数⁠のプ⁠ロ⁠フ⁠ァ⁠イ⁠ル⁠に同⁠じ機⁠能⁠のシ⁠ョ⁠ー⁠ト⁠カ⁠ッ⁠ト⁠キ⁠ー⁠を設⁠定⁠し⁠て⁠お⁠くこ⁠と⁠をお⁠す⁠す⁠め⁠し⁠ま⁠す⁠。プ⁠ロ⁠フ⁠ァ⁠イ⁠ル A か⁠ら B にシ⁠ョ⁠ー⁠ト⁠カ⁠ッ⁠ト⁠キ⁠ー⁠で切⁠り⁠替⁠え⁠た⁠後⁠、シ⁠ョ⁠ー⁠ト⁠カ⁠ッ⁠ト⁠キ⁠ー⁠で戻⁠れ⁠な⁠く⁠な⁠る⁠の⁠を防⁠げ⁠ま⁠す⁠。</translation>
    </message>
</context>
<context>
    <name>QrCodeWeixin</name>
    <message>
        <source>knew</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>RGBTextField</name>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
</context>
<context>
    <name>RSSettingPanel</name>
    <message>
        <source>RS key binding</source>
        <translation>RS キーのバインド</translation>
    </message>
    <message>
        <source>Add two keys to bind from the preview above</source>
        <translation>上⁠のプ⁠レ⁠ビ⁠ュ⁠ー⁠でバ⁠イ⁠ン⁠ド⁠す⁠る2⁠つ⁠のキ⁠ー⁠を追⁠加⁠し⁠ま⁠す</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>クイックトリガー</translation>
    </message>
    <message>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>有⁠効⁠にす⁠る⁠と RT 機⁠能⁠と連⁠動⁠し⁠て動⁠作⁠し⁠ま⁠す⁠。RT の感⁠度⁠は「⁠キ⁠ー⁠ス⁠ト⁠ロ⁠ー⁠ク⁠」ペ⁠ー⁠ジ⁠で調⁠整⁠で⁠き⁠ま⁠す</translation>
    </message>
    <message>
        <source>Actuation point settings</source>
        <translation>作動ポイントの設定</translation>
    </message>
    <message>
        <source>Set the actuation points for the two bound keys. When both keys reach the actuation height, the RS function activates. The key closer to bottoming out triggers first, while the other is released. Upon full bottoming out, both keys trigger simultaneously.</source>
        <translation>バ⁠イ⁠ン⁠ド⁠し⁠た2⁠つ⁠のキ⁠ー⁠の作⁠動⁠ポ⁠イ⁠ン⁠ト⁠を設⁠定⁠し⁠ま⁠す⁠。両⁠方⁠のキ⁠ー⁠が作⁠動⁠の深⁠さ⁠に達⁠す⁠る⁠と RS が働⁠き⁠、底⁠に近⁠いキ⁠ー⁠が先⁠に入⁠力⁠さ⁠れ⁠、も⁠う⁠一⁠方⁠は解⁠除⁠さ⁠れ⁠ま⁠す⁠。両⁠方⁠を底⁠ま⁠で押⁠し⁠込⁠む⁠と⁠同⁠時⁠に入⁠力⁠さ⁠れ⁠ま⁠す⁠。</translation>
    </message>
</context>
<context>
    <name>RateBar</name>
    <message>
        <source>Polling rate</source>
        <translation>ポーリングレート</translation>
    </message>
</context>
<context>
    <name>ReadDataHandler</name>
    <message>
        <source>Failed to read macros</source>
        <translation>マクロの読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Nothing to export from this device</source>
        <translation>このデバイスにはエクスポートできるデータがありません</translation>
    </message>
</context>
<context>
    <name>ReadingPlaceholder</name>
    <message>
        <source>Reading…</source>
        <translation>読み込み中…</translation>
    </message>
</context>
<context>
    <name>ReceiverPairingPage</name>
    <message>
        <source>Please select the device paired with the receiver</source>
        <translation>レシーバーとペアリングするデバイスを選択してください</translation>
    </message>
    <message>
        <source>1. Please connect the product to be paired with a wired connection; 2. After selecting the device that requires the receiver to be paired, click Continue</source>
        <translation>1. ペアリングする製品を有線で接続してください。2. レシーバーとペアリングするデバイスを選択し、[続行]をクリックしてください</translation>
    </message>
    <message>
        <source>Device not detected, please try again</source>
        <translation>デバイスが検出されませんでした。もう一度お試しください</translation>
    </message>
    <message>
        <source>Continue (Enter key)</source>
        <translation>続行 (Enterキー)</translation>
    </message>
    <message>
        <source>Please follow the steps</source>
        <translation>以下の手順に従って操作してください</translation>
    </message>
    <message>
        <source>It is detected that there are currently multiple receivers, please keep only one.</source>
        <translation>複数のレシーバーが検出されました。接続するレシーバーは1つだけにしてください。</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>ステップ1</translation>
    </message>
    <message>
        <source>Plug the receiver into the computer</source>
        <translation>レシーバーをコンピューターに接続してください</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>ステップ2</translation>
    </message>
    <message>
        <source>Disconnect the wired connection first, 
 turn on the mouse power switch and then turn it on again</source>
        <translation>まず有線接続を外し、
 マウスの電源スイッチを一度オフにしてから、再度オンにしてください</translation>
    </message>
    <message>
        <source>Disconnect the wired connection first, 
 and then switch the keyboard to 2.4G mode</source>
        <translation>まず有線接続を外し、
 キーボードを2.4Gモードに切り替えてください</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Connect the mouse in wired mode and plug the receiver into the computer</source>
        <translation>マウスを有線で接続し、レシーバーをコンピューターに接続してください</translation>
    </message>
    <message>
        <source>Please select the device ID</source>
        <translation>デバイスIDを選択してください</translation>
    </message>
    <message>
        <source>Please select a device ID first</source>
        <translation>先にデバイスIDを選択してください</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>ステップ3</translation>
    </message>
    <message>
        <source>Disconnect the wired connection</source>
        <translation>有線接続を外してください</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>ステップ4</translation>
    </message>
    <message>
        <source>Turn off the power, switch to 2.4G mode, then hold the Bluetooth button until the indicator flashes rapidly</source>
        <translation>電源をオフにして2.4Gモードに切り替え、インジケーターが速く点滅するまでBluetoothボタンを長押ししてください</translation>
    </message>
    <message>
        <source>Turn off the power switch and then switch it back to 2.4G while pressing the left, middle, and right buttons</source>
        <translation>電源スイッチをオフにし、左・中央・右ボタンを押したまま2.4Gに切り替えてください</translation>
    </message>
</context>
<context>
    <name>RecordedContentPanel</name>
    <message>
        <source>Press Start recording, then type keys, or click and turn the wheel over this area</source>
        <translation>「記録開始」を押してから、キーを入力するか、この領域でクリックやホイール操作をしてください</translation>
    </message>
    <message>
        <source>Press Start Recording, then type keys or click over this area</source>
        <translation>「記録開始」を押してから、キーを入力するか、この領域でクリックしてください</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Recorded Content</source>
        <translation>記録内容</translation>
    </message>
    <message>
        <source>Delay %1 %2</source>
        <translation>遅延 %1 %2</translation>
    </message>
    <message>
        <source>Move X: %1, Y: %2</source>
        <translation>移動 X: %1, Y: %2</translation>
    </message>
    <message>
        <source>Wheel forward</source>
        <translation>ホイール前方</translation>
    </message>
    <message>
        <source>Wheel back</source>
        <translation>ホイール後方</translation>
    </message>
    <message>
        <source>Wheel left</source>
        <translation>ホイール左</translation>
    </message>
    <message>
        <source>Wheel right</source>
        <translation>ホイール右</translation>
    </message>
    <message>
        <source>%1 pressed</source>
        <translation>%1 押下</translation>
    </message>
    <message>
        <source>%1 released</source>
        <translation>%1 解放</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1、%3 件中 %2 件目</translation>
    </message>
</context>
<context>
    <name>RemapGrid</name>
    <message>
        <source>Remap</source>
        <translation>割り当て</translation>
    </message>
</context>
<context>
    <name>RenamePopup</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>If the name is duplicated, the existing material will be overwritten.</source>
        <translation>同じ名前がすでにある場合、既存の素材は上書きされます。</translation>
    </message>
</context>
<context>
    <name>RestartInfo</name>
    <message>
        <source>Restart Required</source>
        <translation>再起動が必要です</translation>
    </message>
    <message>
        <source>To ensure the driver works properly, please restart your computer after installation to use all features. If the issue persists after restart, please contact customer support.</source>
        <translation>ドライバーを正しく動作させ、すべての機能をご利用いただくため、インストール後にコンピューターを再起動してください。再起動後も問題が解決しない場合は、カスタマーサポートまでお問い合わせください。</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>RfStrategyControl</name>
    <message>
        <source>RF strategy</source>
        <translation>RF出力モード</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>アダプティブ</translation>
    </message>
    <message>
        <source>Maximum RF</source>
        <translation>最大出力</translation>
    </message>
    <message>
        <source>Intelligently adjust RF power according to signal strength to save energy</source>
        <translation>電波強度に応じてRF出力を自動調整し、省電力化します</translation>
    </message>
    <message>
        <source>Full-bar RF signal with boosted power output</source>
        <translation>出力を高めて常にフルの電波強度</translation>
    </message>
</context>
<context>
    <name>RippleCorrectionPanel</name>
    <message>
        <source>Ripple correction</source>
        <translation>リップル補正</translation>
    </message>
    <message>
        <source>Adjust the jitter of the mouse under high DPI to smoothly control the movement speed</source>
        <translation>高DPI時のマウスのブレを補正し、移動速度を滑らかにコントロールします</translation>
    </message>
</context>
<context>
    <name>SOCDSettingPanel</name>
    <message>
        <source>SOCD key binding</source>
        <translation>SOCD キーのバインド</translation>
    </message>
    <message>
        <source>Add two keys to bind from the preview above</source>
        <translation>上⁠のプ⁠レ⁠ビ⁠ュ⁠ー⁠でバ⁠イ⁠ン⁠ド⁠す⁠る2⁠つ⁠のキ⁠ー⁠を追⁠加⁠し⁠ま⁠す</translation>
    </message>
    <message>
        <source>Subsequently overwrite</source>
        <translation>後入力優先</translation>
    </message>
    <message>
        <source>The key pressed later triggers first, while the key pressed earlier is released. The key pressed earlier must be fully released and pressed again to trigger anew.</source>
        <translation>後⁠か⁠ら押⁠し⁠たキ⁠ー⁠が優⁠先⁠し⁠て入⁠力⁠さ⁠れ⁠、先⁠に押⁠し⁠たキ⁠ー⁠は解⁠除⁠さ⁠れ⁠ま⁠す⁠。先⁠に押⁠し⁠たキ⁠ー⁠を再⁠び⁠入⁠力⁠す⁠る⁠に⁠は⁠、完⁠全⁠に離⁠し⁠て⁠か⁠ら押⁠し⁠直⁠す必⁠要⁠があ⁠り⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Absolute priority trigger</source>
        <translation>絶対優先</translation>
    </message>
    <message>
        <source>One of the keys can be selected for absolute priority triggering. Regardless of the state of the unselected key, the selected key will always trigger first when pressed</source>
        <translation>ど⁠ち⁠ら⁠か⁠のキ⁠ー⁠を絶⁠対⁠優⁠先⁠に設⁠定⁠で⁠き⁠ま⁠す⁠。も⁠う⁠一⁠方⁠のキ⁠ー⁠の状⁠態⁠にか⁠か⁠わ⁠ら⁠ず⁠、選⁠ん⁠だキ⁠ー⁠は押⁠す⁠と常⁠に優⁠先⁠し⁠て入⁠力⁠さ⁠れ⁠ま⁠す</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>相殺</translation>
    </message>
    <message>
        <source>When both keys are pressed simultaneously, neither will trigger. Once one key is fully released, the other key will trigger.</source>
        <translation>両⁠方⁠のキ⁠ー⁠を同⁠時⁠に押⁠す⁠と⁠、ど⁠ち⁠ら⁠も入⁠力⁠さ⁠れ⁠ま⁠せ⁠ん⁠。一⁠方⁠を完⁠全⁠に離⁠す⁠と⁠、も⁠う⁠一⁠方⁠が入⁠力⁠さ⁠れ⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>クイックトリガー</translation>
    </message>
    <message>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>有⁠効⁠にす⁠る⁠と RT 機⁠能⁠と連⁠動⁠し⁠て動⁠作⁠し⁠ま⁠す⁠。RT の感⁠度⁠は「⁠キ⁠ー⁠ス⁠ト⁠ロ⁠ー⁠ク⁠」ペ⁠ー⁠ジ⁠で調⁠整⁠で⁠き⁠ま⁠す</translation>
    </message>
    <message>
        <source>Actuation point settings</source>
        <translation>作動ポイントの設定</translation>
    </message>
    <message>
        <source>Set the actuation points for both bound keys. When both keys reach the actuation height, the SOCD function activates</source>
        <translation>バ⁠イ⁠ン⁠ド⁠し⁠た2⁠つ⁠のキ⁠ー⁠の作⁠動⁠ポ⁠イ⁠ン⁠ト⁠を設⁠定⁠し⁠ま⁠す⁠。両⁠方⁠のキ⁠ー⁠が作⁠動⁠の深⁠さ⁠に達⁠す⁠る⁠と SOCD が働⁠き⁠ま⁠す</translation>
    </message>
    <message>
        <source>Both keys trigger simultaneously when fully bottomed out</source>
        <translation>底⁠ま⁠で押⁠し⁠込⁠む⁠と両⁠方⁠のキ⁠ー⁠を同⁠時⁠に入⁠力</translation>
    </message>
</context>
<context>
    <name>SRDisplayManager</name>
    <message>
        <source>HomePage</source>
        <translation>ホーム画面</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Failed to add</source>
        <translation>追加できませんでした</translation>
    </message>
    <message>
        <source>Picture list acquisition exception, unable to add. Please re-enter the driver.</source>
        <translation>画像リストを取得できないため追加できません。ドライバーを開き直してください。</translation>
    </message>
    <message>
        <source>Image upload failed</source>
        <translation>画像のアップロードに失敗しました</translation>
    </message>
    <message>
        <source>Image uploads have reached their maximum</source>
        <translation>アップロードできる画像の上限に達しました</translation>
    </message>
    <message>
        <source>Delete Material</source>
        <translation>素材を削除</translation>
    </message>
    <message>
        <source>Re-upload required after deletion, Confirm to delete this material</source>
        <translation>削除後は再アップロードが必要です。この素材を削除しますか？</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>削除する</translation>
    </message>
    <message>
        <source>Image naming</source>
        <translation>画像の名前</translation>
    </message>
    <message>
        <source>Upload and save</source>
        <translation>アップロードして保存</translation>
    </message>
    <message>
        <source>Unsaved Content Warning</source>
        <translation>未保存の内容があります</translation>
    </message>
    <message>
        <source>Switch Page,Unsaved records will be cleared,Would you like to upload the screen display first?</source>
        <translation>ページを切り替えると未保存の内容は消去されます。先に画面表示をアップロードしますか？</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離れる</translation>
    </message>
    <message>
        <source>Upload Display</source>
        <translation>表示をアップロード</translation>
    </message>
    <message>
        <source>Upload Screen Display</source>
        <translation>画面表示をアップロード</translation>
    </message>
    <message>
        <source>Name cannot be the same as the home page name.</source>
        <translation>ホーム画面と同じ名前は使用できません。</translation>
    </message>
    <message>
        <source>Invalid picture name</source>
        <translation>画像名が無効です</translation>
    </message>
    <message>
        <source>Failed to get HomeBackground</source>
        <translation>ホーム画面の壁紙を取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to get picture list</source>
        <translation>画像リストを取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to get ScreenTime</source>
        <translation>表示時間を取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to set HomeBackground</source>
        <translation>ホーム画面の壁紙を設定できませんでした</translation>
    </message>
    <message>
        <source>Failed to set setScreenTime</source>
        <translation>表示時間を設定できませんでした</translation>
    </message>
    <message>
        <source>The home page cannot be deleted.</source>
        <translation>ホーム画面は削除できません。</translation>
    </message>
    <message>
        <source>Failed to delete this picture</source>
        <translation>この画像を削除できませんでした</translation>
    </message>
    <message>
        <source>Failed to set the name.</source>
        <translation>名前を設定できませんでした。</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>The image path is empty.</source>
        <translation>画像のパスが空です。</translation>
    </message>
    <message>
        <source>Image deleted successfully</source>
        <translation>画像を削除しました</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>Failed to rename this picture</source>
        <translation>この画像の名前を変更できませんでした</translation>
    </message>
    <message>
        <source>Failed to analyze this picture</source>
        <translation>この画像を解析できませんでした</translation>
    </message>
    <message>
        <source>Image uploaded successfully. </source>
        <translation>画像をアップロードしました。 </translation>
    </message>
    <message>
        <source>This picture cannot be read.</source>
        <translation>この画像を読み込めません。</translation>
    </message>
</context>
<context>
    <name>SRPlayShowManager</name>
    <message>
        <source>Custom Display</source>
        <translation>表示設定</translation>
    </message>
    <message>
        <source>Playback Order</source>
        <translation>再生順</translation>
    </message>
</context>
<context>
    <name>STLightingManager</name>
    <message>
        <source>Failed to get current lighting effect Model</source>
        <translation>現在のライティングエフェクトを取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to get current lighting effect</source>
        <translation>現在のライティングエフェクトのパラメーターを取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to get current Singlelighting effect</source>
        <translation>現在のグラデーションカラーを取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to switch lighting effect</source>
        <translation>ライティングエフェクトを切り替えられませんでした</translation>
    </message>
    <message>
        <source>Failed to update current Singlelighting effect</source>
        <translation>グラデーションカラーを更新できませんでした</translation>
    </message>
    <message>
        <source>Failed to update current lighting effect</source>
        <translation>ライティングエフェクトを更新できませんでした</translation>
    </message>
    <message>
        <source>Failed to synchronized lighting effect</source>
        <translation>ライティングエフェクトを同期できませんでした</translation>
    </message>
    <message>
        <source>Failed to set newLightMode</source>
        <translation>充電ステータスモードを設定できませんでした</translation>
    </message>
    <message>
        <source>Failed to set newLightSwitch</source>
        <translation>ライトのオン/オフを切り替えられませんでした</translation>
    </message>
    <message>
        <source>Light strip turned on successfully</source>
        <translation>ライトストリップをオンにしました</translation>
    </message>
    <message>
        <source>Light strip turned off successfully</source>
        <translation>ライトストリップをオフにしました</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>スタティック</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>ブリージング</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>スペクトラム</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>ウェーブ</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>フロー</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>グラデーション</translation>
    </message>
</context>
<context>
    <name>STLightingPage</name>
    <message>
        <source>Light strip</source>
        <translation>ライトストリップ</translation>
    </message>
    <message>
        <source>Nameplate light</source>
        <translation>ネームプレートライト</translation>
    </message>
</context>
<context>
    <name>STSettingManager</name>
    <message>
        <source>Failed to read frequency band</source>
        <translation>周波数帯の読み取りに失敗しました</translation>
    </message>
    <message>
        <source>Failed to write frequency band</source>
        <translation>周波数帯の設定に失敗しました</translation>
    </message>
    <message>
        <source>Fail to set screen light</source>
        <translation>画面の明るさの設定に失敗しました</translation>
    </message>
    <message>
        <source>Factory reset successful</source>
        <translation>工場出荷時設定にリセットしました</translation>
    </message>
    <message>
        <source>Factory reset failed</source>
        <translation>工場出荷時設定へのリセットに失敗しました</translation>
    </message>
</context>
<context>
    <name>STSettingPage</name>
    <message>
        <source>Firmware Update</source>
        <translation>ファームウェアのアップデート</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>工場出荷時設定に戻す</translation>
    </message>
    <message>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>カスタマイズした設定はすべて削除されます。工⁠場⁠出⁠荷⁠時設定に戻しますか？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Firmware update log</source>
        <translation>ファームウェアの更新履歴</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>レシーバーの更新履歴</translation>
    </message>
</context>
<context>
    <name>SensorAnglePanel</name>
    <message>
        <source>Sensor angle</source>
        <translation>センサー角度</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdatePopup</name>
    <message>
        <source>New version detected!</source>
        <translation>新しいバージョンが見つかりました！</translation>
    </message>
    <message>
        <source>Hi, would you like to update the Orvane driver software now? This update mainly includes the following features:</source>
        <translation>Orvaneドライバーソフトウェアを今すぐアップデートしますか？今回のアップデートの主な内容は次のとおりです：</translation>
    </message>
    <message>
        <source>Maybe later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>今すぐアップデート</translation>
    </message>
    <message>
        <source>Latest version: </source>
        <translation>最新バージョン: </translation>
    </message>
</context>
<context>
    <name>SrCustomDisplayPanel</name>
    <message>
        <source>*Check to display</source>
        <translation>*チェックすると表示されます</translation>
    </message>
    <message>
        <source>Set Display Duration</source>
        <translation>表示時間を設定</translation>
    </message>
    <message>
        <source>Display duration of %1</source>
        <translation>%1 の表示時間</translation>
    </message>
</context>
<context>
    <name>SrParameterPanel</name>
    <message>
        <source>Wallpaper %1</source>
        <translation>壁紙 %1</translation>
    </message>
</context>
<context>
    <name>SrPicturePanel</name>
    <message>
        <source>Custom Materials</source>
        <translation>カスタム素材</translation>
    </message>
    <message>
        <source>Upload formats only support JPG, PNG, GIF</source>
        <translation>アップロードできる形式は JPG、PNG、GIF のみです</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>画像を追加</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1を削除</translation>
    </message>
</context>
<context>
    <name>SrPlayOrderPanel</name>
    <message>
        <source>*Drag to sort</source>
        <translation>*ドラッグして並べ替え</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>ホーム画面</translation>
    </message>
</context>
<context>
    <name>SrRGBPanel</name>
    <message>
        <source>latest</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>赤の値</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>緑の値</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>青の値</translation>
    </message>
</context>
<context>
    <name>SrTextPanel</name>
    <message>
        <source>Please enter text</source>
        <translation>テキストを入力してください</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>文字サイズ</translation>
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
        <translation>文字色</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Font size: %1</source>
        <translation>文字サイズ：%1</translation>
    </message>
</context>
<context>
    <name>StCustomRGBPanel</name>
    <message>
        <source>End color</source>
        <translation>終了色</translation>
    </message>
    <message>
        <source>Start color</source>
        <translation>開始色</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>赤の値</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>緑の値</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>青の値</translation>
    </message>
</context>
<context>
    <name>StFrequencyBandPanel</name>
    <message>
        <source>Frequency band</source>
        <translation>周波数帯</translation>
    </message>
    <message>
        <source>After adjusting the frequency band, place the mouse on the base to re-pair</source>
        <translation>周波数帯を変更したら、マウスをベースに置いてペアリングし直してください</translation>
    </message>
</context>
<context>
    <name>StFwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>ファームウェアのアップデート</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.</source>
        <translation>アップデート中はマウスを取り外したり、ソフトウェアを終了したりしないでください。アップデートが完了したら、マウスを接続し直してください。</translation>
    </message>
    <message>
        <source>Last version: </source>
        <translation>最新バージョン： </translation>
    </message>
</context>
<context>
    <name>StGradientDirectionPanel</name>
    <message>
        <source>Light Direction</source>
        <translation>ライトの方向</translation>
    </message>
</context>
<context>
    <name>StLightEffectsPanel</name>
    <message>
        <source>Synchronized headphones</source>
        <translation>ヘッドホンと同期</translation>
    </message>
    <message>
        <source>Synchronized station</source>
        <translation>ステーションと同期</translation>
    </message>
    <message>
        <source>Synchronized nameplate light</source>
        <translation>ネームプレートライトと同期</translation>
    </message>
    <message>
        <source>Synchronized light strip</source>
        <translation>ライトストリップと同期</translation>
    </message>
    <message>
        <source>Lighting Effects</source>
        <translation>ライティングエフェクト</translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation>充電ステータス</translation>
    </message>
    <message>
        <source>Display mouse battery priority when checked</source>
        <translation>チェックするとマウスのバッテリー残量を優先して表示します</translation>
    </message>
    <message>
        <source>Ambient Lighting</source>
        <translation>アンビエントライト</translation>
    </message>
    <message>
        <source>Custom priority, no charge lights</source>
        <translation>カスタム効果を優先し、充電ライトは表示しません</translation>
    </message>
    <message>
        <source>Charging Indicator</source>
        <translation>充電インジケーター</translation>
    </message>
    <message>
        <source>Ambient light shows charging status</source>
        <translation>アンビエントライトで充電状態を表示します</translation>
    </message>
    <message>
        <source>Lighting Effects on/off</source>
        <translation>ライティング効果のオン/オフ</translation>
    </message>
</context>
<context>
    <name>StScreenLightSliderPanel</name>
    <message>
        <source>Screen Light</source>
        <translation>画面の明るさ</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Orvane cannot start: HOME is not set and the user account names no home folder. Set HOME and start it again.</source>
        <translation>Orvane を起動できません: HOME が設定されておらず、ユーザーアカウントにもホームフォルダーがありません。HOME を設定してからもう一度起動してください。</translation>
    </message>
    <message>
        <source>Orvane cannot start: DISPLAY is not set, so there is no X display to show its window on.</source>
        <translation>Orvane を起動できません: DISPLAY が設定されていないため、ウィンドウを表示する X ディスプレイがありません。</translation>
    </message>
    <message>
        <source>Orvane cannot start: no X server answers at DISPLAY=%1.</source>
        <translation>Orvane を起動できません: DISPLAY=%1 で応答する X サーバーがありません。</translation>
    </message>
</context>
<context>
    <name>StationOverviewManager</name>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>接続方式</translation>
    </message>
    <message>
        <source>Station firmware version</source>
        <translation>ステーションのファームウェアバージョン</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>ライティング</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Lighting effect</source>
        <translation>ライティング効果</translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation>充電ステータス表示</translation>
    </message>
    <message>
        <source>Charging light</source>
        <translation>充電ランプ</translation>
    </message>
    <message>
        <source>Atmosphere light</source>
        <translation>アンビエントライト</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>画面の明るさ</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>画像の枚数</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>有線</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>ワイヤレス</translation>
    </message>
    <message>
        <source>ble</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Failed to obtain device information</source>
        <translation>デバイス情報の取得に失敗しました</translation>
    </message>
</context>
<context>
    <name>StepButton</name>
    <message>
        <source>Decrease %1</source>
        <translation>%1 を減らす</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減らす</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 を増やす</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>増やす</translation>
    </message>
</context>
<context>
    <name>SurroundPannerPanel</name>
    <message>
        <source>Gain %1</source>
        <translation>%1 ゲイン</translation>
    </message>
</context>
<context>
    <name>SurroundSoundStandardPage</name>
    <message>
        <source>Surround panner</source>
        <translation>サラウンドパンナー</translation>
    </message>
    <message>
        <source>Spatial audio</source>
        <translation>空間オーディオ</translation>
    </message>
    <message>
        <source>Virtual 7.1 surround sound</source>
        <translation>バーチャル7.1サラウンド</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>近距離</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中距離</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>遠距離</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>部屋の種類</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 オン/オフ</translation>
    </message>
</context>
<context>
    <name>SurroundSoundZW5Page</name>
    <message>
        <source>Virtual 7.1 surround sound</source>
        <translation>バーチャル7.1サラウンド</translation>
    </message>
    <message>
        <source>Surround Sound Enhancement</source>
        <translation>サラウンド強化</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>近距離</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中距離</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>遠距離</translation>
    </message>
    <message>
        <source>Gaming 7.1</source>
        <translation>ゲーム7.1</translation>
    </message>
    <message>
        <source>Movie 7.1</source>
        <translation>映画7.1</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>部屋の種類</translation>
    </message>
</context>
<context>
    <name>SyncSurroundPannerSlider</name>
    <message>
        <source>Gain of every channel</source>
        <translation>全チャンネルのゲイン</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>%1 を減らす</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 を増やす</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <source>Factory Config</source>
        <translation>出荷時設定</translation>
    </message>
    <message>
        <source>Switch configuration successful</source>
        <translation>プロファイルを切り替えました</translation>
    </message>
    <message>
        <source>Custom Value</source>
        <translation>カスタム値</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Switch RT successfully</source>
        <translation>RTを切り替えました</translation>
    </message>
    <message>
        <source>Switch DPI successfully</source>
        <translation>DPIを切り替えました</translation>
    </message>
    <message>
        <source>Switching return rate successfully</source>
        <translation>ポーリングレートを切り替えました</translation>
    </message>
</context>
<context>
    <name>TGLSettingPanel</name>
    <message>
        <source>Single-click the key to toggle continuous trigger on/off, while a long press triggers continuously until the key is released</source>
        <translation>キ⁠ー⁠をシ⁠ン⁠グ⁠ル⁠ク⁠リ⁠ッ⁠ク⁠す⁠る⁠と連⁠続⁠入⁠力⁠のオ⁠ン⁠/⁠オ⁠フ⁠を切⁠り⁠替⁠え⁠、長⁠押⁠し⁠す⁠る⁠と離⁠す⁠ま⁠で連⁠続⁠入⁠力⁠し⁠ま⁠す</translation>
    </message>
    <message>
        <source>Toggle switch/Continuous trigger</source>
        <translation>切り替え/連続入力</translation>
    </message>
    <message>
        <source>Long press duration</source>
        <translation>長押し時間</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Use system theme</source>
        <translation>システムのテーマを使用</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>ウィンドウサイズ</translation>
    </message>
    <message>
        <source>(Adjust window display size)</source>
        <translation>(ウィンドウの表示サイズを調整します)</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Homepage Advertisement Display</source>
        <translation>ホーム画面に広告を表示</translation>
    </message>
</context>
<context>
    <name>TravelDistancePage</name>
    <message>
        <source>Key Level Indication</source>
        <translation>押下深度表示</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Illustration is not displayed correctly,is for reference only</source>
        <translation>図⁠は実⁠際⁠の表⁠示⁠と異⁠な⁠る場⁠合⁠があ⁠り⁠ま⁠す⁠。参⁠考⁠用⁠で⁠す</translation>
    </message>
    <message>
        <source>Set trigger stroke</source>
        <translation>作動ストローク設定</translation>
    </message>
    <message>
        <source>Initial trigger stroke</source>
        <translation>初期作動ストローク</translation>
    </message>
    <message>
        <source>RT mode</source>
        <translation>RTモード</translation>
    </message>
    <message>
        <source>Dynamically adjust trigger and reset travel based on the intent of pressing or releasing the key</source>
        <translation>キ⁠ー⁠を押⁠す⁠・⁠離⁠す動⁠き⁠に合⁠わ⁠せ⁠て⁠、作⁠動⁠とリ⁠セ⁠ッ⁠ト⁠のス⁠ト⁠ロ⁠ー⁠ク⁠を動⁠的⁠に調⁠整⁠し⁠ま⁠す</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>底部デッドゾーン</translation>
    </message>
    <message>
        <source>Automatically limit the bottom lift reset stroke to enhance stability and prevent disconnection.</source>
        <translation>底⁠部⁠のリ⁠セ⁠ッ⁠ト⁠ス⁠ト⁠ロ⁠ー⁠ク⁠を自⁠動⁠的⁠に制⁠限⁠し⁠、安⁠定⁠性⁠を高⁠め⁠て入⁠力⁠切⁠れ⁠を防⁠ぎ⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>RT trigger sensitivity</source>
        <translation>RT作動感度</translation>
    </message>
    <message>
        <source>Keys actuate at set sensitivity and can be re-actuated at reset points.</source>
        <translation>キ⁠ー⁠は設⁠定⁠し⁠た感⁠度⁠で作⁠動⁠し⁠、リ⁠セ⁠ッ⁠ト⁠位⁠置⁠か⁠ら再⁠び⁠作⁠動⁠で⁠き⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>RT reset sensitivity</source>
        <translation>RTリセット感度</translation>
    </message>
    <message>
        <source>Reset the key at the set sensitivity.</source>
        <translation>設⁠定⁠し⁠た感⁠度⁠でキ⁠ー⁠をリ⁠セ⁠ッ⁠ト⁠し⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Allows RT sensitivity and trigger distance of less than 0.1mm</source>
        <translation>RT⁠感⁠度⁠と作⁠動⁠距⁠離⁠を0.1mm⁠未⁠満⁠にで⁠き⁠る⁠よ⁠う⁠にす⁠る</translation>
    </message>
    <message>
        <source>When the initial trigger value is less than 0.15mm,false triggering and automatic triggering may occur.Please set it carefully; it is recommended to be greater than 0.15mm.</source>
        <translation>初⁠期⁠作⁠動⁠値⁠が0.15mm⁠未⁠満⁠の場⁠合⁠、誤⁠作⁠動⁠や自⁠動⁠入⁠力⁠が起⁠こ⁠るこ⁠と⁠が⁠あ⁠り⁠ま⁠す⁠。慎⁠重⁠に設⁠定⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。0.15mm⁠よ⁠り大⁠き⁠い⁠値⁠をお⁠す⁠す⁠め⁠し⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>When the RT value is less than 0.1mm, your finger may vibrate slightly causing continuous failure to trigger. Please set it carefully; it is recommended to be greater than 0.1mm.</source>
        <translation>RT⁠値⁠が0.1mm⁠未⁠満⁠の場⁠合⁠、指⁠のわ⁠ず⁠か⁠な震⁠え⁠で作⁠動⁠し⁠続⁠け⁠な⁠いこ⁠と⁠が⁠あ⁠り⁠ま⁠す⁠。慎⁠重⁠に設⁠定⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。0.1mm⁠よ⁠り大⁠き⁠い⁠値⁠をお⁠す⁠す⁠め⁠し⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Same trigger and reset sensitivity</source>
        <translation>ト⁠リ⁠ガ⁠ー⁠とリ⁠セ⁠ッ⁠ト⁠の感⁠度⁠を同⁠じ⁠にす⁠る</translation>
    </message>
    <message>
        <source>Select keys on the keyboard above to set their travel</source>
        <translation>上⁠のキ⁠ー⁠ボ⁠ー⁠ド⁠でキ⁠ー⁠を選⁠択⁠す⁠る⁠と⁠、そ⁠のキ⁠ー⁠ス⁠ト⁠ロ⁠ー⁠ク⁠を設⁠定⁠で⁠き⁠ま⁠す</translation>
    </message>
</context>
<context>
    <name>TrayIconMenu</name>
    <message>
        <source>Open Orvane</source>
        <translation>Orvaneを開く</translation>
    </message>
    <message>
        <source>Reset window size</source>
        <translation>ウィンドウサイズをリセット</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>UltraFastScanningPage</name>
    <message>
        <source>Hyper Core</source>
        <translation>ハイパーコア</translation>
    </message>
    <message>
        <source>Ultra-high frequency power, extreme performance release</source>
        <translation>超⁠高⁠周⁠波⁠パ⁠ワ⁠ー⁠で性⁠能⁠を最⁠大⁠限⁠に発⁠揮</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>ファイア</translation>
    </message>
    <message>
        <source>High-frequency power, unleashing top-tier gaming performance</source>
        <translation>高⁠周⁠波⁠パ⁠ワ⁠ー⁠でト⁠ッ⁠プ⁠ク⁠ラ⁠ス⁠のゲ⁠ー⁠ム⁠性⁠能⁠を発⁠揮</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>スタンダード</translation>
    </message>
    <message>
        <source>Balanced power, efficient performance</source>
        <translation>バ⁠ラ⁠ン⁠ス⁠の取⁠れ⁠た電⁠力⁠と効⁠率⁠的⁠な性⁠能</translation>
    </message>
    <message>
        <source>*Performance mode adjusts the keyboard response speed, more &apos;S&apos; means lower delay.</source>
        <translation>*⁠パ⁠フ⁠ォ⁠ー⁠マ⁠ン⁠ス⁠モ⁠ー⁠ド⁠はキ⁠ー⁠ボ⁠ー⁠ド⁠の応⁠答⁠速⁠度⁠を調⁠整⁠し⁠ま⁠す⁠。「⁠S⁠」⁠が多⁠いほ⁠ど遅⁠延⁠が少⁠な⁠く⁠な⁠り⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>WASD performance: </source>
        <translation>WASD 性能： </translation>
    </message>
    <message>
        <source>Other keys&apos; performance: </source>
        <translation>そ⁠の⁠他⁠のキ⁠ー⁠の性⁠能⁠： </translation>
    </message>
    <message>
        <source>Maximum battery life with light off: </source>
        <translation>ラ⁠イ⁠ト⁠オ⁠フ⁠時⁠の最⁠長⁠バ⁠ッ⁠テ⁠リ⁠ー駆⁠動⁠： </translation>
    </message>
    <message>
        <source>Auto-on for wired or charging</source>
        <translation>有⁠線⁠接⁠続⁠・⁠充⁠電⁠時⁠に自⁠動⁠オ⁠ン</translation>
    </message>
    <message>
        <source>In wireless mode, after connecting the power cable, there is an automatic mode switch with ~5 seconds delay.</source>
        <translation>ワ⁠イ⁠ヤ⁠レ⁠ス⁠モ⁠ー⁠ド⁠で電⁠源⁠ケ⁠ー⁠ブ⁠ル⁠を接⁠続⁠す⁠る⁠と⁠、約 5 秒⁠後⁠にモ⁠ー⁠ド⁠が自⁠動⁠で切⁠り⁠替⁠わ⁠り⁠ま⁠す⁠。</translation>
    </message>
</context>
<context>
    <name>UpdateLogPopup</name>
    <message>
        <source>Driver update log</source>
        <translation>ドライバーの更新履歴</translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation>最新バージョン</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>今すぐアップデート</translation>
    </message>
</context>
<context>
    <name>UpdateOfferPopup</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>今すぐアップデート</translation>
    </message>
</context>
<context>
    <name>UpdatePassword</name>
    <message>
        <source>update password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Please enter the original password</source>
        <translation>現在のパスワードを入力してください</translation>
    </message>
    <message>
        <source>Please enter the newPassword</source>
        <translation>新しいパスワードを入力してください</translation>
    </message>
    <message>
        <source>Please confirm the newPassword</source>
        <translation>新しいパスワードを再入力してください</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>現在のプロファイルをアップロード</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>デバイスモデル</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>プロファイル名</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>UsbReportPanel</name>
    <message>
        <source>USB report</source>
        <translation>USB レポートレート</translation>
    </message>
</context>
<context>
    <name>UserCenter</name>
    <message>
        <source>:）Cloud Backup, Easily Manage Your Configuration Files</source>
        <translation>:）クラウド
バックアップで、
プロファイルを
かんたん管理</translation>
    </message>
    <message>
        <source>Account registration</source>
        <translation>アカウント登録</translation>
    </message>
    <message>
        <source>Account login</source>
        <translation>アカウントログイン</translation>
    </message>
    <message>
        <source>Scan code</source>
        <translation>QRコード</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Account login/Email login</source>
        <translation>アカウント／メールアドレス</translation>
    </message>
    <message>
        <source>password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>forgot password</source>
        <translation>パスワードを忘れた場合</translation>
    </message>
    <message>
        <source>Register Now</source>
        <translation>今すぐ登録</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>パスワード（確認）</translation>
    </message>
    <message>
        <source>email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Return to login</source>
        <translation>ログインに戻る</translation>
    </message>
    <message>
        <source>Use WeChat scan to log in and bind</source>
        <translation>WeChatでスキャンしてログイン・連携</translation>
    </message>
</context>
<context>
    <name>UserConfigure</name>
    <message>
        <source>Bluetooth mode does not support this feature</source>
        <translation>Bluetoothモードではこの機能を使用できません</translation>
    </message>
    <message>
        <source>The device supports this feature in wired mode only</source>
        <translation>この機能は有線モードでのみ使用できます</translation>
    </message>
    <message>
        <source>Log in to upload backups</source>
        <translation>ログインするとバックアップをアップロードできます</translation>
    </message>
    <message>
        <source>Log in to download backups</source>
        <translation>ログインするとバックアップをダウンロードできます</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>プロファイルを追加</translation>
    </message>
    <message>
        <source>%1, picked up: choose a program to bind it to</source>
        <translation>%1 を選択済み：割り当てるプログラムを選んでください</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1、選択中</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1を削除</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1の名前を変更</translation>
    </message>
    <message>
        <source>Upload %1 to the cloud</source>
        <translation>%1をクラウドにアップロード</translation>
    </message>
    <message>
        <source>Download a profile from the cloud</source>
        <translation>クラウドからプロファイルをダウンロード</translation>
    </message>
    <message>
        <source>%1 keeps no profiles: its settings apply as you change them.</source>
        <translation>%1 にはプロファイルがありません。設定は変更するとすぐに反映されます。</translation>
    </message>
    <message>
        <source>%1 has no stored profile yet: its settings apply as you change them.</source>
        <translation>%1 には保存されたプロファイルがまだありません。設定は変更するとすぐに反映されます。</translation>
    </message>
    <message>
        <source>My profile</source>
        <translation>マイプロファイル</translation>
    </message>
</context>
<context>
    <name>UserPopup</name>
    <message>
        <source>Nickname:</source>
        <translation>ニックネーム：</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>アカウント：</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>メール：</translation>
    </message>
    <message>
        <source>Bind Original Account</source>
        <translation>元のアカウントを連携</translation>
    </message>
    <message>
        <source>Bind WeChat</source>
        <translation>WeChatを連携</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message>
        <source>Change password (requires account binding)</source>
        <translation>パスワード変更（アカウント連携が必要）</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>ログアウト</translation>
    </message>
</context>
<context>
    <name>ViewHandler</name>
    <message>
        <source>Switch configuration successful</source>
        <translation>プロファイルを切り替えました</translation>
    </message>
    <message>
        <source>Current configuration</source>
        <translation>現在のプロファイル</translation>
    </message>
    <message>
        <source>Switch RT successfully</source>
        <translation>RTを切り替えました</translation>
    </message>
    <message>
        <source>RT trigger sensitivity</source>
        <translation>ラピッドトリガー感度</translation>
    </message>
    <message>
        <source>Custom Value</source>
        <translation>カスタム値</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Switch DPI successfully</source>
        <translation>DPIを切り替えました</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Switching return rate successfully</source>
        <translation>ポーリングレートを切り替えました</translation>
    </message>
    <message>
        <source>Rate of return</source>
        <translation>ポーリングレート</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Experience now</source>
        <translation>今すぐ始める</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>バージョン %1 の新機能</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Homepage</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>My profile: </source>
        <translation>マイプロファイル: </translation>
    </message>
    <message>
        <source>My profile</source>
        <translation>マイプロファイル</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>新バージョン</translation>
    </message>
    <message>
        <source>user</source>
        <translation>ユーザー</translation>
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
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>ダークテーマ</translation>
    </message>
    <message>
        <source>Light theme</source>
        <translation>ライトテーマ</translation>
    </message>
    <message>
        <source>Software settings</source>
        <translation>ソフトウェア設定</translation>
    </message>
</context>
<context>
    <name>WindowsPointerSpeedSettingPanel</name>
    <message>
        <source>Windows pointer speed setting</source>
        <translation>Windowsのポインター速度設定</translation>
    </message>
</context>
<context>
    <name>WindowsRollerSpeedSettingPanel</name>
    <message>
        <source>Windows roller speed setting</source>
        <translation>Windowsのホイール速度設定</translation>
    </message>
    <message>
        <source>Scroll the entire line</source>
        <translation>行単位でスクロール</translation>
    </message>
    <message>
        <source>Change by the set number of rows per scroll</source>
        <translation>1回のスクロールで設定した行数だけ移動します</translation>
    </message>
    <message>
        <source>Scroll full page</source>
        <translation>ページ単位でスクロール</translation>
    </message>
    <message>
        <source>Scroll one entire page at a time</source>
        <translation>1回のスクロールで1ページ移動します</translation>
    </message>
</context>
<context>
    <name>WirelessSleepTimePanel</name>
    <message>
        <source>Wireless Sleep Time</source>
        <translation>ワ⁠イ⁠ヤ⁠レ⁠ス⁠ス⁠リ⁠ー⁠プ⁠時⁠間</translation>
    </message>
    <message>
        <source>The keyboard will enter sleep mode if not used within the specified time</source>
        <translation>設⁠定⁠し⁠た時⁠間⁠内⁠に使⁠用⁠し⁠な⁠い⁠と⁠、キ⁠ー⁠ボ⁠ー⁠ド⁠はス⁠リ⁠ー⁠プ⁠モ⁠ー⁠ド⁠にな⁠り⁠ま⁠す</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 レベル</translation>
    </message>
</context>
<context>
    <name>Zizivivaz54PerformancePage</name>
    <message>
        <source>Fury gaming</source>
        <translation>フューリーゲーミング</translation>
    </message>
    <message>
        <source>≥20K engine rate
Blazing-fast scanning, extreme performance</source>
        <translation>エンジンレート≥20K
超高速スキャン、極限の性能</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>ゲーミングハイパーコア</translation>
    </message>
    <message>
        <source>≥13K engine rate
Full-throttle esports, power unlocked</source>
        <translation>エンジンレート≥13K
フルスロットルのeスポーツ、性能を解放</translation>
    </message>
    <message>
        <source>≥10K engine rate
Full-throttle esports, power unlocked</source>
        <translation>エンジンレート≥10K
フルスロットルのeスポーツ、性能を解放</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>ハイパーコア</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>ハイパーコアゲーミング、
精密なレスポンス</translation>
    </message>
</context>
<context>
    <name>ZizivivazPerformancePage</name>
    <message>
        <source>(Corded Gaming)</source>
        <translation>(有線ゲーミング)</translation>
    </message>
    <message>
        <source>(Corded
Gaming)</source>
        <translation>(有線
ゲーミング)</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>ゲーミングハイパーコア</translation>
    </message>
    <message>
        <source>Full-speed competition,
performance unleashed</source>
        <translation>全速で勝負、
性能を解き放つ</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>ハイパーコア</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>ハイパーコアゲーミング、
精密なレスポンス</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>ファイア</translation>
    </message>
    <message>
        <source>Master esports with ease</source>
        <translation>eスポーツを軽快に制する</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Esports games mastered with ease</source>
        <translation>eスポーツも余裕でこなす</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>オフィス</translation>
    </message>
    <message>
        <source>Gaming &amp; work,
perfect balance</source>
        <translation>ゲームと仕事を、
完璧なバランスで</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Orvane is already running but did not answer; try again in a moment.</source>
        <translation>Orvane は実行中ですが応答がありません。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
</TS>
