<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
</context>
<context>
    <name>AddCustomLightModePopup</name>
    <message>
        <source>Add custom Lighting Effect</source>
        <translation>カスタムライティング効果を追加</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>Up to 4 Chinese characters or 12 English letters/numbers</source>
        <translation>漢字4文字または英数字12文字まで</translation>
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
    <name>CalibrationPage</name>
    <message>
        <source>Return Travel Distance</source>
        <translation>ストローク設定に戻る</translation>
    </message>
    <message>
        <source>Press the key from all sides for more accurate calibration.</source>
        <translation>キーをさまざまな方向から押すと、より正確に校正できます。</translation>
    </message>
    <message>
        <source>Switch Calibration</source>
        <translation>スイッチ校正</translation>
    </message>
    <message>
        <source> first click the [Start Calibration] button</source>
        <translation> まず［校正開始］ボタンをクリックし</translation>
    </message>
    <message>
        <source> and fully press the keys that need calibration.</source>
        <translation> 校正するキーを底まで押し込んでください。</translation>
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
        <translation>になれば、そのキーは</translation>
    </message>
    <message>
        <source> successfully calibrated</source>
        <translation> 校正済み</translation>
    </message>
    <message>
        <source>.</source>
        <translation>です。</translation>
    </message>
    <message>
        <source>After calibration is complete, click the [Save Calibration] button</source>
        <translation>校正が終わったら［校正を保存］ボタンをクリックしてください</translation>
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
        <translation>使用環境と使い方に合わせて誤差を自動補正し、安定性を確保します</translation>
    </message>
    <message>
        <source>Turning it off may increase the risk of key chattering and accidental activation.</source>
        <translation>オフにすると、チャタリングや誤作動のリスクが高まる場合があります。</translation>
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
        <translation>デバイスID</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>ペアリング済み</translation>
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
    <name>CustomRGBPanel</name>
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
        <translation>左側で色を選択してください</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>レインボー</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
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
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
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
        <translation>ダイナミックライティング効果を取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to get static lighting effects</source>
        <translation>スタティックライティング効果を取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to get current lighting effect</source>
        <translation>現在のライティング効果を取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to get backlight switch</source>
        <translation>バックライトのオン/オフを取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to switch lighting effect</source>
        <translation>ライティング効果を切り替えられませんでした</translation>
    </message>
    <message>
        <source>Failed to update dynamic lighting effect</source>
        <translation>ダイナミックライティング効果を更新できませんでした</translation>
    </message>
    <message>
        <source>Failed to set backlight switch</source>
        <translation>バックライトのオン/オフを設定できませんでした</translation>
    </message>
    <message>
        <source>Failed to retrieve lighting for each key</source>
        <translation>各キーのライティングを取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to update static lighting effect</source>
        <translation>スタティックライティング効果を更新できませんでした</translation>
    </message>
    <message>
        <source>Setting a blank name is not supported</source>
        <translation>空白の名前は設定できません</translation>
    </message>
    <message>
        <source>Number of custom lighting effects reached the limit</source>
        <translation>カスタムライティング効果の数が上限に達しました</translation>
    </message>
    <message>
        <source>Failed to add custom lighting effect</source>
        <translation>カスタムライティング効果を追加できませんでした</translation>
    </message>
    <message>
        <source>Failed to delete custom lighting effect</source>
        <translation>カスタムライティング効果を削除できませんでした</translation>
    </message>
    <message>
        <source>Please select any key on the keyboard</source>
        <translation>キーボード上のキーを選択してください</translation>
    </message>
    <message>
        <source>Failed to set lighting for the selected keys</source>
        <translation>選択したキーのライティングを設定できませんでした</translation>
    </message>
    <message>
        <source>Failed to get dynamic sidelighting effects</source>
        <translation>サイドライトのダイナミック効果を取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to get current Sidelighting effect</source>
        <translation>現在のサイドライト効果を取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to get SidelightSwitch state</source>
        <translation>サイドライトのオン/オフ状態を取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to update Sidelighting effect</source>
        <translation>サイドライト効果を更新できませんでした</translation>
    </message>
    <message>
        <source>Failed to get Atmospherelighting effects</source>
        <translation>装飾ライト効果を取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to get chargelighting effects</source>
        <translation>充電ライト効果を取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to update charge lighting effect</source>
        <translation>充電ライト効果を更新できませんでした</translation>
    </message>
    <message>
        <source>Failed to update atmosphere lighting effect</source>
        <translation>装飾ライト効果を更新できませんでした</translation>
    </message>
</context>
<context>
    <name>KBLightingPage</name>
    <message>
        <source>Keyboard lighting</source>
        <translation>キーボードライティング</translation>
    </message>
    <message>
        <source>Status lighting</source>
        <translation>ステータスライティング</translation>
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
    <name>KBServiceManager</name>
    <message>
        <source>Right-click to deselect</source>
        <translation>右クリックで選択を解除</translation>
    </message>
</context>
<context>
    <name>KBTravelDistanceManager</name>
    <message>
        <source>Failed to get device parameters</source>
        <translation>デバイスのパラメーターを取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to exit calibration</source>
        <translation>校正を終了できませんでした</translation>
    </message>
    <message>
        <source>Failed to get travel information</source>
        <translation>ストローク情報を取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to set trigger stroke</source>
        <translation>作動ストロークを設定できませんでした</translation>
    </message>
    <message>
        <source>Failed to set actuation sensitivity and reset sensitivity</source>
        <translation>作動感度とリセット感度を設定できませんでした</translation>
    </message>
    <message>
        <source>Failed to activate RT mode switch</source>
        <translation>RTモードをオンにできませんでした</translation>
    </message>
    <message>
        <source>Failed to deactivate RT mode switch</source>
        <translation>RTモードをオフにできませんでした</translation>
    </message>
    <message>
        <source>Failed to set DeadZone</source>
        <translation>デッドゾーンを設定できませんでした</translation>
    </message>
    <message>
        <source>Failed to write global RT config ID.</source>
        <translation>グローバルRT設定IDを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Failed to load global RT config ID.</source>
        <translation>グローバルRT設定IDを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Failed to write global RT config info.</source>
        <translation>グローバルRT設定を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Failed to start calibration</source>
        <translation>校正を開始できませんでした</translation>
    </message>
    <message>
        <source>Failed to save calibration</source>
        <translation>校正を保存できませんでした</translation>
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
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>If you want to help us improve the localized translation of your native language, or find an error, or your native language is not here. You can help too with just a few simple steps. Learn more.</source>
        <translation>母国語の翻訳の改善に協力したい方、翻訳の誤りを見つけた方、母国語が一覧にない方も、簡単な手順でご協力いただけます。詳しくはこちら。</translation>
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
    <name>QrCodeWeixin</name>
    <message>
        <source>knew</source>
        <translation>閉じる</translation>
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
        <translation>図は実際の表示と異なる場合があります。参考用です</translation>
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
        <translation>キーを押す・離す動きに合わせて、作動とリセットのストロークを動的に調整します</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>底部デッドゾーン</translation>
    </message>
    <message>
        <source>Automatically limit the bottom lift reset stroke to enhance stability and prevent disconnection.</source>
        <translation>底部のリセットストロークを自動的に制限し、安定性を高めて入力切れを防ぎます。</translation>
    </message>
    <message>
        <source>RT trigger sensitivity</source>
        <translation>RT作動感度</translation>
    </message>
    <message>
        <source>Keys actuate at set sensitivity and can be re-actuated at reset points.</source>
        <translation>キーは設定した感度で作動し、リセット位置から再び作動できます。</translation>
    </message>
    <message>
        <source>RT reset sensitivity</source>
        <translation>RTリセット感度</translation>
    </message>
    <message>
        <source>Reset the key at the set sensitivity.</source>
        <translation>設定した感度でキーをリセットします。</translation>
    </message>
    <message>
        <source>Allows RT sensitivity and trigger distance of less than 0.1mm</source>
        <translation>RT感度と作動距離を0.1mm未満にできるようにする</translation>
    </message>
    <message>
        <source>When the initial trigger value is less than 0.15mm,false triggering and automatic triggering may occur.Please set it carefully; it is recommended to be greater than 0.15mm.</source>
        <translation>初期作動値が0.15mm未満の場合、誤作動や自動入力が起こることがあります。慎重に設定してください。0.15mmより大きい値をおすすめします。</translation>
    </message>
    <message>
        <source>When the RT value is less than 0.1mm, your finger may vibrate slightly causing continuous failure to trigger. Please set it carefully; it is recommended to be greater than 0.1mm.</source>
        <translation>RT値が0.1mm未満の場合、指のわずかな震えで作動し続けないことがあります。慎重に設定してください。0.1mmより大きい値をおすすめします。</translation>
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
</context>
<context>
    <name>main</name>
    <message>
        <source>Orvane is already running but did not answer; try again in a moment.</source>
        <translation>Orvane は実行中ですが応答がありません。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
</TS>
