<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AIControlsGridView</name>
    <message>
        <source>Not supported on this device</source>
        <translation>이 장치에서는 지원되지 않습니다</translation>
    </message>
    <message>
        <source>AI shortcuts</source>
        <translation>AI 단축키</translation>
    </message>
</context>
<context>
    <name>AboutTheDriverPage</name>
    <message>
        <source>Driver software update</source>
        <translation>드라이버 소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>업데이트 내역</translation>
    </message>
    <message>
        <source>Current version V</source>
        <translation>현재 버전 V</translation>
    </message>
    <message>
        <source>Start automatically at boot</source>
        <translation>컴퓨터 시작 시 자동 실행</translation>
    </message>
    <message>
        <source>Silent background since startup</source>
        <translation>시작 시 백그라운드에서 실행</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Use an Orvane pop-up</source>
        <translation>Orvane 팝업 사용</translation>
    </message>
    <message>
        <source>Use a Windows pop-up window</source>
        <translation>Windows 팝업 창 사용</translation>
    </message>
    <message>
        <source>Minimize to system tray on close</source>
        <translation>닫을 때 시스템 트레이로 최소화</translation>
    </message>
    <message>
        <source>System tray battery icon color</source>
        <translation>시스템 트레이 배터리 아이콘 색상</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검은색</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <translation>저작권 정보</translation>
    </message>
    <message>
        <source>No update tool installed: updates come through your package manager.</source>
        <translation>업데이트 도구가 설치되어 있지 않습니다. 업데이트는 패키지 관리자를 통해 받으세요.</translation>
    </message>
    <message>
        <source>No system tray on this desktop: closing minimizes the window instead.</source>
        <translation>이 데스크톱에는 시스템 트레이가 없습니다. 창을 닫으면 대신 최소화됩니다.</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>위챗</translation>
    </message>
    <message>
        <source>Douyin</source>
        <translation>더우인</translation>
    </message>
    <message>
        <source>Bilibili</source>
        <translation>빌리빌리</translation>
    </message>
    <message>
        <source>Xiaohongshu</source>
        <translation>샤오훙수</translation>
    </message>
    <message>
        <source>Shows a desktop notification from the tray icon</source>
        <translation>트레이 아이콘에서 데스크톱 알림을 표시합니다</translation>
    </message>
</context>
<context>
    <name>AccountField</name>
    <message>
        <source>Show password</source>
        <translation>비밀번호 표시</translation>
    </message>
</context>
<context>
    <name>AddConfigure</name>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please enter configuration name</source>
        <translation>프로필 이름을 입력하세요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AddCustomLightModePopup</name>
    <message>
        <source>Add custom Lighting Effect</source>
        <translation>사용자 지정 조명 효과 추가</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message>
        <source>Up to 4 Chinese characters or 12 English letters/numbers</source>
        <translation>한자 4자 또는 영문/숫자 12자까지</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>단색</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>그라데이션</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>AddReduceButton</name>
    <message>
        <source>Lines per scroll</source>
        <translation>스크롤당 줄 수</translation>
    </message>
</context>
<context>
    <name>AiAssistantManager</name>
    <message>
        <source>Failed to open AI assistant</source>
        <translation>AI 어시스턴트를 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>AppBindingBar</name>
    <message>
        <source>Games and Apps</source>
        <translation>게임 및 앱</translation>
    </message>
    <message>
        <source>Switching by application is not available in this session</source>
        <translation>이 세션에서는 앱별 전환을 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Add program</source>
        <translation>프로그램 추가</translation>
    </message>
    <message>
        <source>Bindings of %1</source>
        <translation>%1의 연결</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 삭제</translation>
    </message>
    <message>
        <source>Next program</source>
        <translation>다음 프로그램</translation>
    </message>
    <message>
        <source>No programs yet. Press “%1” to choose one, then drag a profile onto it.</source>
        <translation>아직 프로그램이 없습니다. “%1” 버튼을 눌러 프로그램을 고른 다음 프로필을 그 위로 끌어 놓으세요.</translation>
    </message>
</context>
<context>
    <name>AppDetailsPopup</name>
    <message>
        <source>App details</source>
        <translation>앱 세부 정보</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>The archive holds an entry that may not be unpacked: &quot;%1&quot;</source>
        <translation>압축 파일에 풀 수 없는 항목이 있습니다: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The archive cannot be read: it is not a zip file, or it is damaged.</source>
        <translation>압축 파일을 읽을 수 없습니다: zip 파일이 아니거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>압축 파일의 항목이 %1개를 넘습니다.</translation>
    </message>
    <message>
        <source>The archive is damaged: &quot;%1&quot; does not match the size or checksum it records.</source>
        <translation>압축 파일이 손상되었습니다: &quot;%1&quot;이(가) 기록된 크기나 체크섬과 맞지 않습니다.</translation>
    </message>
    <message>
        <source>The archive could not be unpacked to the disk: %1</source>
        <translation>압축 파일을 디스크에 풀 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The archive unpacks to more than %1 MiB.</source>
        <translation>압축 파일을 풀면 %1MiB를 넘습니다.</translation>
    </message>
    <message>
        <source>The archive holds no file.</source>
        <translation>압축 파일에 파일이 없습니다.</translation>
    </message>
</context>
<context>
    <name>AudioEffectControlPanel</name>
    <message>
        <source>frequency band</source>
        <translation>주파수 대역</translation>
    </message>
    <message>
        <source>intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Low frequency band cut off to</source>
        <translation>저음역 차단 주파수</translation>
    </message>
    <message>
        <source>Speaker master volume</source>
        <translation>스피커 마스터 볼륨</translation>
    </message>
</context>
<context>
    <name>AudioSlider</name>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
</context>
<context>
    <name>BasicCharactersPanel</name>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
</context>
<context>
    <name>BatteryLifeCalculatorControl</name>
    <message>
        <source>Battery life calculator</source>
        <translation>배터리 사용 시간 계산기</translation>
    </message>
    <message>
        <source>The battery life is a reference value for continuous use of this performance mode when fully charged,
 and may vary depending on individual usage environments and other factors!</source>
        <translation>배터리 사용 시간은 완충 후 이 성능 모드로 연속 사용할 때의 참고값이며,
 사용 환경 등에 따라 달라질 수 있습니다!</translation>
    </message>
    <message>
        <source>Under the current configuration, the battery life can reach</source>
        <translation>현재 설정에서 배터리 사용 시간</translation>
    </message>
</context>
<context>
    <name>BindOriginalAccount</name>
    <message>
        <source>Bind original account</source>
        <translation>기존 계정 연동</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>BindWeixinImage</name>
    <message>
        <source>Bind WeChat account</source>
        <translation>WeChat 계정 연동</translation>
    </message>
    <message>
        <source>Scan to log in and bind</source>
        <translation>스캔하여 로그인 및 연동</translation>
    </message>
</context>
<context>
    <name>Budget</name>
    <message>
        <source>message from the other computer</source>
        <translation>다른 컴퓨터에서 온 메시지</translation>
    </message>
    <message>
        <source>firmware download</source>
        <translation>펌웨어 다운로드</translation>
    </message>
    <message>
        <source>version file</source>
        <translation>버전 파일</translation>
    </message>
    <message>
        <source>downloaded profile</source>
        <translation>다운로드한 프로필</translation>
    </message>
    <message>
        <source>installer download</source>
        <translation>설치 프로그램 다운로드</translation>
    </message>
    <message>
        <source>server answer</source>
        <translation>서버 응답</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>macro file</source>
        <translation>매크로 파일</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>설정 파일</translation>
    </message>
    <message>
        <source>log file</source>
        <translation>로그 파일</translation>
    </message>
    <message>
        <source>received file set</source>
        <translation>받은 파일 세트</translation>
    </message>
    <message>
        <source>stored profile</source>
        <translation>저장된 프로필</translation>
    </message>
    <message>
        <source>application bindings file</source>
        <translation>애플리케이션 연결 파일</translation>
    </message>
    <message>
        <source>custom effects file</source>
        <translation>사용자 지정 효과 파일</translation>
    </message>
    <message>
        <source>stored file</source>
        <translation>저장된 파일</translation>
    </message>
    <message>
        <source>The %1 is larger than its limit of %2.</source>
        <translation>%1이(가) 한도 %2을(를) 초과합니다.</translation>
    </message>
    <message>
        <source>The %1 holds more than %2 values.</source>
        <translation>%1에 값이 %2개를 초과합니다.</translation>
    </message>
    <message>
        <source>The %1 is nested deeper than %2 levels.</source>
        <translation>%1의 중첩이 %2단계를 초과합니다.</translation>
    </message>
    <message>
        <source>The %1 has more than %2 entries.</source>
        <translation>%1의 항목이 %2개를 초과합니다.</translation>
    </message>
    <message>
        <source>The %1 has more than %2 megapixels.</source>
        <translation>%1이(가) %2메가픽셀을 초과합니다.</translation>
    </message>
    <message>
        <source>pointer settings file</source>
        <translation>포인터 설정 파일</translation>
    </message>
    <message>
        <source>advertisement picture</source>
        <translation>광고 사진</translation>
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
        <translation>%1 감소</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 증가</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1 값</translation>
    </message>
</context>
<context>
    <name>ButtonsDebounceDelayPanel</name>
    <message>
        <source>Button debounce delay(ms)</source>
        <translation>버튼 디바운스 지연(ms)</translation>
    </message>
    <message>
        <source>Press debounce delay</source>
        <translation>누름 디바운스 지연</translation>
    </message>
    <message>
        <source>Lift debounce delay</source>
        <translation>뗌 디바운스 지연</translation>
    </message>
    <message>
        <source>Low anti-shake delay may bring the risk of automatic triggering</source>
        <translation>디바운스 지연이 너무 낮으면 자동으로 입력될 위험이 있습니다</translation>
    </message>
</context>
<context>
    <name>ButtonsPanel</name>
    <message>
        <source>DPI Cycle+</source>
        <translation>DPI 순환+</translation>
    </message>
    <message>
        <source>Disable key</source>
        <translation>버튼 비활성화</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1 복원</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Return Travel Distance</source>
        <translation>키 스트로크로 돌아가기</translation>
    </message>
    <message>
        <source>Press the key from all sides for more accurate calibration.</source>
        <translation>키를 여러 방향에서 눌러 주시면 더 정확하게 보정됩니다.</translation>
    </message>
    <message>
        <source>Switch Calibration</source>
        <translation>스위치 보정</translation>
    </message>
    <message>
        <source> first click the [Start Calibration] button</source>
        <translation> 먼저 [보정 시작] 버튼을 클릭하고</translation>
    </message>
    <message>
        <source> and fully press the keys that need calibration.</source>
        <translation> 보정할 키를 끝까지 눌러 주세요.</translation>
    </message>
    <message>
        <source> When the key turns</source>
        <translation> 키가</translation>
    </message>
    <message>
        <source> green</source>
        <translation> 초록색</translation>
    </message>
    <message>
        <source>, it indicates that the key has been</source>
        <translation>으로 바뀌면 해당 키가</translation>
    </message>
    <message>
        <source> successfully calibrated</source>
        <translation> 보정 완료</translation>
    </message>
    <message>
        <source>.</source>
        <translation>된 것입니다.</translation>
    </message>
    <message>
        <source>After calibration is complete, click the [Save Calibration] button</source>
        <translation>보정이 끝나면 [보정 저장] 버튼을 클릭하세요</translation>
    </message>
    <message>
        <source>Save calibration</source>
        <translation>보정 저장</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>보정 시작</translation>
    </message>
    <message>
        <source>Adaptive calibration</source>
        <translation>적응형 보정</translation>
    </message>
    <message>
        <source>Adaptively correct errors based on the usage environment and habits to ensure stability</source>
        <translation>사용 환경과 습관에 맞춰 오차를 자동으로 보정하여 안정성을 확보합니다</translation>
    </message>
    <message>
        <source>Turning it off may increase the risk of key chattering and accidental activation.</source>
        <translation>끄면 키 채터링과 오작동 위험이 커질 수 있습니다.</translation>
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
        <translation>채널 밸런스</translation>
    </message>
</context>
<context>
    <name>ChannelBalanceZw5</name>
    <message>
        <source>Bass Enhancement</source>
        <translation>저음 강화</translation>
    </message>
    <message>
        <source>Treble Enhancement</source>
        <translation>고음 강화</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 켜기/끄기</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 레벨</translation>
    </message>
</context>
<context>
    <name>CharactersPanel</name>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>확장</translation>
    </message>
    <message>
        <source>You can drag key characters from the character arrangement panel and add them to the function panel on the left</source>
        <translation>문자 배열 패널에서 키 문자를 드래그해 왼쪽 기능 패널에 추가할 수 있습니다</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>문자</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <source>Colour square</source>
        <translation>색상 사각형</translation>
    </message>
    <message>
        <source>%1, saturation %2%. Up and Down change the brightness, Left and Right the saturation</source>
        <translation>%1, 채도 %2%. 상하 키로 밝기, 좌우 키로 채도 변경</translation>
    </message>
</context>
<context>
    <name>ColorText</name>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>하늘색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>보라</translation>
    </message>
</context>
<context>
    <name>ComBoxPairJx</name>
    <message>
        <source>Device ID</source>
        <translation>장치 ID</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>페어링됨</translation>
    </message>
</context>
<context>
    <name>CommonSettingPanel</name>
    <message>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a character from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>위의 가상 키를 클릭한 후 오른쪽에서 문자를 선택하거나, 오른쪽의 문자를 위의 가상 키로 드래그하여 기본 키 매핑을 완료할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>ConfigEngine</name>
    <message>
        <source>Could not save settings: %1</source>
        <translation>설정을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>디스크 공간 부족</translation>
    </message>
    <message>
        <source>It was kept as %1 and the default settings are used.</source>
        <translation>원래 파일은 %1(으)로 보관되었으며 기본 설정이 사용됩니다.</translation>
    </message>
</context>
<context>
    <name>ConfigSetManager</name>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Receiver pairing</source>
        <translation>수신기 페어링</translation>
    </message>
    <message>
        <source>About the driver</source>
        <translation>드라이버 정보</translation>
    </message>
    <message>
        <source>These translations were just completed by the Tolvo community.</source>
        <translation>이 번역은 Tolvo 커뮤니티의 도움으로 완성되었습니다.</translation>
    </message>
    <message>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make tolvo’s user experience more user-friendly.</source>
        <translation>하드웨어 제품이나 드라이버 소프트웨어에 대한 의견이나 문의 사항이 있으시면 언제든지 연락해 주세요. tolvo는 더 편리한 사용자 경험을 위해 계속 개선해 나가겠습니다.</translation>
    </message>
    <message>
        <source>Scan the official WeChat account of tolvo to update tolvo brand news from time to time!</source>
        <translation>tolvo WeChat 공식 계정을 스캔하고 tolvo 브랜드 소식을 수시로 받아 보세요!</translation>
    </message>
    <message>
        <source>Open source license</source>
        <translation>오픈 소스 라이선스</translation>
    </message>
    <message>
        <source>tolvo official website</source>
        <translation>tolvo 공식 웹사이트</translation>
    </message>
    <message>
        <source>These translations were just completed by the Isvel community</source>
        <translation>이 번역은 Isvel 커뮤니티의 도움으로 완성되었습니다</translation>
    </message>
    <message>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make isvel’s user experience more user-friendly.</source>
        <translation>하드웨어 제품이나 드라이버 소프트웨어에 대한 의견이나 문의 사항이 있으시면 언제든지 연락해 주세요. isvel은 더 편리한 사용자 경험을 위해 계속 개선해 나가겠습니다.</translation>
    </message>
    <message>
        <source>Scan the official WeChat account of isvel to update isvel brand news from time to time!</source>
        <translation>isvel WeChat 공식 계정을 스캔하고 isvel 브랜드 소식을 수시로 받아 보세요!</translation>
    </message>
    <message>
        <source>isvel official website</source>
        <translation>isvel 공식 웹사이트</translation>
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
        <translation>컴퓨터 시작 시 자동 실행을 켤 수 없습니다: 자동 실행 항목을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Start automatically at boot could not be switched off: the autostart entry cannot be removed.</source>
        <translation>컴퓨터 시작 시 자동 실행을 끌 수 없습니다: 자동 실행 항목을 제거할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ConfigSetting</name>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Open error log</source>
        <translation>오류 로그 열기</translation>
    </message>
</context>
<context>
    <name>ConfigureManager</name>
    <message>
        <source>Failed to get the current configuration</source>
        <translation>현재 프로필을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set the default configuration</source>
        <translation>기본 프로필을 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set the current configuration</source>
        <translation>현재 프로필을 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to add configuration</source>
        <translation>프로필을 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Number of custom configurations reached the limit</source>
        <translation>사용자 지정 프로필 수가 한도에 도달했습니다</translation>
    </message>
    <message>
        <source>选择应用程序</source>
        <translation>애플리케이션 선택</translation>
    </message>
    <message>
        <source>可执行文件</source>
        <translation>실행 파일</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>无法获取应用程序图标</source>
        <translation>애플리케이션 아이콘을 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>Failed to upload the profile</source>
        <translation>프로필 업로드에 실패했습니다</translation>
    </message>
    <message>
        <source>Succeed to upload the cloud profile path</source>
        <translation>프로필을 클라우드에 업로드했습니다</translation>
    </message>
    <message>
        <source>Failed to upload the cloud profile path</source>
        <translation>프로필을 클라우드에 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to download the profile</source>
        <translation>프로필 다운로드에 실패했습니다</translation>
    </message>
    <message>
        <source>Succeed to write the profile of device</source>
        <translation>프로필을 장치에 적용했습니다</translation>
    </message>
    <message>
        <source>Failed to rename the profile</source>
        <translation>프로필 이름을 변경하지 못했습니다</translation>
    </message>
    <message>
        <source>Succeed to rename the profile</source>
        <translation>프로필 이름을 변경했습니다</translation>
    </message>
    <message>
        <source>Failed to delete the profile</source>
        <translation>프로필을 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Succeed to delete the profile</source>
        <translation>프로필을 삭제했습니다</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
</context>
<context>
    <name>CustomButtonGroup</name>
    <message>
        <source>Frequency band</source>
        <translation>주파수 대역</translation>
    </message>
</context>
<context>
    <name>CustomPopup</name>
    <message>
        <source>Delete Custom Lighting Effect</source>
        <translation>사용자 지정 조명 효과 삭제</translation>
    </message>
    <message>
        <source>Confirm deletion of this lighting effect. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>이 조명 효과를 삭제하시겠습니까? 삭제하면 복구할 수 없으며 다시 추가해야 합니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Do not remind again</source>
        <translation>다시 표시 안 함</translation>
    </message>
</context>
<context>
    <name>CustomProgressBarPopup</name>
    <message>
        <source>Uploading the current configuration file of the current product</source>
        <translation>현재 제품의 설정 파일을 업로드하는 중입니다</translation>
    </message>
    <message>
        <source>Downloading the current configuration file of the current product</source>
        <translation>현재 제품의 설정 파일을 다운로드하는 중입니다</translation>
    </message>
</context>
<context>
    <name>CustomRGBPanel</name>
    <message>
        <source>End color</source>
        <translation>끝 색상</translation>
    </message>
    <message>
        <source>Start color</source>
        <translation>시작 색상</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>Select Color from the Left</source>
        <translation>왼쪽에서 색상을 선택하세요</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>레인보우</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Red channel</source>
        <translation>빨강 채널</translation>
    </message>
    <message>
        <source>Green channel</source>
        <translation>초록 채널</translation>
    </message>
    <message>
        <source>Blue channel</source>
        <translation>파랑 채널</translation>
    </message>
</context>
<context>
    <name>CustomRSSlider</name>
    <message>
        <source>Actuation point</source>
        <translation>작동 지점</translation>
    </message>
</context>
<context>
    <name>CustomRadioButton2</name>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
</context>
<context>
    <name>CustomSpinBox</name>
    <message>
        <source>Number</source>
        <translation>숫자</translation>
    </message>
</context>
<context>
    <name>CustomTGLSlider</name>
    <message>
        <source>Long-press time</source>
        <translation>길게 누르기 시간</translation>
    </message>
</context>
<context>
    <name>CustomToggleButton</name>
    <message>
        <source>On/Off</source>
        <translation>켜기/끄기</translation>
    </message>
</context>
<context>
    <name>CustomUpdateLogPopup</name>
    <message>
        <source>Driver update log</source>
        <translation>드라이버 업데이트 내역</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>항목 없음</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>업데이트 기록</translation>
    </message>
</context>
<context>
    <name>CycleCountBox</name>
    <message>
        <source>Number of repeats</source>
        <translation>반복할 횟수</translation>
    </message>
</context>
<context>
    <name>DKSSettingPanel</name>
    <message>
        <source>A key can achieve up to 4 functions based on press and release levels</source>
        <translation>하나의 키로 누름과 뗌 깊이에 따라 최대 4가지 기능을 실행할 수 있습니다</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Point 1, 0.2mm going down</source>
        <translation>지점 1, 누를 때 0.2mm</translation>
    </message>
    <message>
        <source>Point 2, 3.3mm going down</source>
        <translation>지점 2, 누를 때 3.3mm</translation>
    </message>
    <message>
        <source>Point 3, 3.3mm coming up</source>
        <translation>지점 3, 뗄 때 3.3mm</translation>
    </message>
    <message>
        <source>Point 4, 0.2mm coming up</source>
        <translation>지점 4, 뗄 때 0.2mm</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>키 없음</translation>
    </message>
    <message>
        <source>released at point %1</source>
        <translation>지점 %1에서 해제</translation>
    </message>
    <message>
        <source>Left and Right choose a point, Space drops the held key on it, Up and Down move where its keys are released, Delete removes its last key</source>
        <translation>왼쪽/오른쪽 키로 지점을 고르고, 스페이스 키로 들고 있는 키를 놓고, 위/아래 키로 키를 해제할 위치를 옮기고, Delete 키로 마지막 키를 지웁니다</translation>
    </message>
</context>
<context>
    <name>DPILevelsPanel</name>
    <message>
        <source>DPI Levels</source>
        <translation>DPI 단계</translation>
    </message>
    <message>
        <source>Delete DPI levels</source>
        <translation>DPI 단계 삭제</translation>
    </message>
    <message>
        <source>X %1, Y %2</source>
        <translation>X %1, Y %2</translation>
    </message>
    <message>
        <source>Add DPI level</source>
        <translation>DPI 단계 추가</translation>
    </message>
    <message>
        <source>Delete DPI level %1</source>
        <translation>DPI 단계 %1 삭제</translation>
    </message>
    <message>
        <source>DPI level %1, selected</source>
        <translation>DPI 단계 %1, 선택됨</translation>
    </message>
    <message>
        <source>DPI level %1</source>
        <translation>DPI 단계 %1</translation>
    </message>
</context>
<context>
    <name>DPISettingsPanel</name>
    <message>
        <source>DPI Settings</source>
        <translation>DPI 설정</translation>
    </message>
    <message>
        <source>Independent X and Y settings</source>
        <translation>X축과 Y축 개별 설정</translation>
    </message>
    <message>
        <source>X DPI</source>
        <translation>X축 DPI</translation>
    </message>
    <message>
        <source>Y DPI</source>
        <translation>Y축 DPI</translation>
    </message>
</context>
<context>
    <name>DPISlider</name>
    <message>
        <source>DPI slider</source>
        <translation>DPI 슬라이더</translation>
    </message>
</context>
<context>
    <name>DPIXYSlider</name>
    <message>
        <source>X DPI</source>
        <translation>X축 DPI</translation>
    </message>
    <message>
        <source>Y DPI</source>
        <translation>Y축 DPI</translation>
    </message>
</context>
<context>
    <name>DeleteInfo</name>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DeprecatedZizivivaz54PerformancePage</name>
    <message>
        <source>Fury gaming</source>
        <translation>퓨리 게이밍</translation>
    </message>
    <message>
        <source>≥20K engine rate
Blazing-fast scanning, extreme performance</source>
        <translation>엔진 레이트 ≥20K
초고속 스캔, 극한의 성능</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>게이밍 하이퍼 코어</translation>
    </message>
    <message>
        <source>Full-speed competition,
performance unleashed</source>
        <translation>전속력 경쟁,
성능을 해방하다</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>하이퍼 코어</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>하이퍼 코어 게이밍,
정밀한 반응</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>파이어</translation>
    </message>
    <message>
        <source>Master esports with ease</source>
        <translation>e스포츠를 가볍게 제압</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>오피스</translation>
    </message>
    <message>
        <source>Gaming &amp; work,
perfect balance</source>
        <translation>게임과 업무,
완벽한 균형</translation>
    </message>
</context>
<context>
    <name>DeviceConfigEngine</name>
    <message>
        <source>It was kept as %1; the profile starts again from the device&apos;s settings.</source>
        <translation>원래 파일은 %1(으)로 보관되었으며 프로필은 장치의 현재 설정에서 다시 시작됩니다.</translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <source>Click to enter</source>
        <translation>클릭하여 열기</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>새 버전</translation>
    </message>
    <message>
        <source>station</source>
        <translation>스테이션</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message>
        <source>Device not detected, please reconnect or go to the upper right corner [Settings-Receiver Pairing-Perform Pairing Recognition]</source>
        <translation>장치가 감지되지 않았습니다. 다시 연결하거나 오른쪽 위 [설정 - 수신기 페어링 - 페어링 실행]에서 페어링해 주세요</translation>
    </message>
    <message>
        <source>Device not detected, please try again</source>
        <translation>장치가 감지되지 않았습니다. 다시 시도해 주세요</translation>
    </message>
    <message>
        <source>Previous: %1</source>
        <translation>이전: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>다음: %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 열기</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NEW</translation>
    </message>
    <message>
        <source>%1, battery %2</source>
        <translation>%1, 배터리 %2</translation>
    </message>
    <message>
        <source>%1, charging</source>
        <translation>%1, 충전 중</translation>
    </message>
    <message>
        <source>%1, wired</source>
        <translation>%1, 유선 연결</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>Lighting</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Remap</source>
        <translation>키 매핑</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>Keyboard settings</source>
        <translation>키보드 설정</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>키 스트로크</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>파라미터</translation>
    </message>
    <message>
        <source>Mouse settings</source>
        <translation>마우스 설정</translation>
    </message>
    <message>
        <source>Screen devices</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>Screen playShow</source>
        <translation>슬라이드쇼</translation>
    </message>
    <message>
        <source>Screen Lights</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Station setting</source>
        <translation>스테이션 설정</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>서라운드</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Headphone settings</source>
        <translation>헤드폰 설정</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>사운드 효과</translation>
    </message>
    <message>
        <source>Cross-device</source>
        <translation>크로스 디바이스</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>DongleHsUpGrade</name>
    <message>
        <source>Dongle update</source>
        <translation>리시버 업데이트</translation>
    </message>
    <message>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>업데이트 중에는 리시버를 분리하거나 소프트웨어를 종료하지 마세요.</translation>
    </message>
    <message>
        <source>Last Version: </source>
        <translation>최신 버전: </translation>
    </message>
</context>
<context>
    <name>DongleMsUpGrade</name>
    <message>
        <source>Dongle update</source>
        <translation>리시버 업데이트</translation>
    </message>
    <message>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>업데이트 중에는 리시버를 분리하거나 소프트웨어를 종료하지 마세요.</translation>
    </message>
    <message>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.</source>
        <translation>새 펌웨어가 감지되었습니다. 업그레이드하면 새 드라이버와 더 많은 기능을 사용할 수 있습니다. 자세한 내용은 마우스 설정의 변경 기록을 확인하세요.</translation>
    </message>
    <message>
        <source>Last Version: </source>
        <translation>최신 버전: </translation>
    </message>
</context>
<context>
    <name>DongleStUpGrade</name>
    <message>
        <source>Dongle update</source>
        <translation>리시버 업데이트</translation>
    </message>
    <message>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>업데이트 중에는 리시버를 분리하거나 소프트웨어를 종료하지 마세요.</translation>
    </message>
    <message>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.</source>
        <translation>새 펌웨어가 감지되었습니다. 업데이트하면 새 드라이버와 더 많은 기능을 사용할 수 있습니다. 자세한 내용은 마우스 설정의 업데이트 내역을 확인하세요.</translation>
    </message>
    <message>
        <source>Last Version: </source>
        <translation>최신 버전: </translation>
    </message>
</context>
<context>
    <name>DongleUpGrade</name>
    <message>
        <source>Dongle update</source>
        <translation>리시버 업데이트</translation>
    </message>
    <message>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>업데이트 중에는 리시버를 분리하거나 소프트웨어를 종료하지 마세요.</translation>
    </message>
    <message>
        <source>Last Version: </source>
        <translation>최신 버전: </translation>
    </message>
</context>
<context>
    <name>DownloadConfigPopup</name>
    <message>
        <source>Download selected profile</source>
        <translation>선택한 프로필 다운로드</translation>
    </message>
    <message>
        <source>No cloud profiles yet</source>
        <translation>아직 클라우드 프로필이 없습니다</translation>
    </message>
    <message>
        <source>Confirm download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cloud profiles</source>
        <translation>클라우드 프로필</translation>
    </message>
</context>
<context>
    <name>EQSliderDelegate</name>
    <message>
        <source>Equaliser band %1</source>
        <translation>이퀄라이저 대역 %1</translation>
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
        <translation>키 없음</translation>
    </message>
    <message>
        <source>Space drops the held key here</source>
        <translation>스페이스 키로 들고 있는 키를 여기에 놓습니다</translation>
    </message>
</context>
<context>
    <name>EqPresetSelector</name>
    <message>
        <source>Esports</source>
        <translation>e스포츠</translation>
    </message>
    <message>
        <source>Music effects</source>
        <translation>음악 효과</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Equaliser presets</source>
        <translation>이퀄라이저 프리셋</translation>
    </message>
</context>
<context>
    <name>FirmwareOffer</name>
    <message>
        <source>prompt</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Y45 and Y32 firmware updates are currently not supported on MAC</source>
        <translation>Y45 및 Y32 펌웨어 업데이트는 현재 Mac에서 지원되지 않습니다</translation>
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
    <name>FirmwareOfferCard</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>지금 업데이트</translation>
    </message>
</context>
<context>
    <name>FirmwareVersionPanel</name>
    <message>
        <source>Current Version: </source>
        <translation>현재 버전: </translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>업데이트 기록</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>새 버전</translation>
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
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <source>Please enter your email address</source>
        <translation>이메일 주소를 입력하세요</translation>
    </message>
    <message>
        <source>Please enter the verification code</source>
        <translation>인증 코드를 입력하세요</translation>
    </message>
    <message>
        <source>Resend(</source>
        <translation>재전송(</translation>
    </message>
    <message>
        <source>Send Code</source>
        <translation>코드 전송</translation>
    </message>
    <message>
        <source>Please enter the new password</source>
        <translation>새 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>FwStartUp</name>
    <message>
        <source>Upgrade failed, please close the window and try again.</source>
        <translation>업데이트에 실패했습니다. 창을 닫고 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>The keyboard may restart during the upgrade process. This is normal and should be ignored.</source>
        <translation>업데이트 중에 키보드가 다시 시작될 수 있습니다. 이는 정상적인 현상이므로 신경 쓰지 않으셔도 됩니다.</translation>
    </message>
    <message>
        <source>Please wait while upgrading, currently </source>
        <translation>업데이트 중입니다. 잠시 기다려 주세요. 현재 </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Upgrade failed. %1</source>
        <translation>업데이트에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
</context>
<context>
    <name>FwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Do not disconnect the keyboard or close the software during the upgrade. Once the update is complete, please reconnect the keyboard.</source>
        <translation>업그레이드 중에는 키보드 연결을 끊거나 소프트웨어를 종료하지 마세요. 업데이트가 완료되면 키보드를 다시 연결하세요.</translation>
    </message>
    <message>
        <source>Last version: </source>
        <translation>최신 버전: </translation>
    </message>
</context>
<context>
    <name>GamePerformancePage</name>
    <message>
        <source>Fury gaming</source>
        <translation>퓨리 게이밍</translation>
    </message>
    <message>
        <source>≥20K engine rate
Blazing-fast scanning, extreme performance</source>
        <translation>엔진 레이트 ≥20K
초고속 스캔, 극한의 성능</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>게이밍 하이퍼 코어</translation>
    </message>
    <message>
        <source>≥13K engine rate
Full-throttle esports, power unlocked</source>
        <translation>엔진 레이트 ≥13K
풀스로틀 e스포츠, 성능 해제</translation>
    </message>
    <message>
        <source>≥10K engine rate
Full-throttle esports, power unlocked</source>
        <translation>엔진 레이트 ≥10K
풀스로틀 e스포츠, 성능 해제</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>하이퍼 코어</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>하이퍼 코어 게이밍,
정밀한 반응</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>파이어</translation>
    </message>
    <message>
        <source>Master esports with ease</source>
        <translation>e스포츠를 가볍게 제압</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>밸런스</translation>
    </message>
    <message>
        <source>Gaming &amp; entertainment,
joy without worries</source>
        <translation>게임과 엔터테인먼트,
걱정 없는 즐거움</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>오피스</translation>
    </message>
    <message>
        <source>Easy work, long-lasting battery</source>
        <translation>편안한 작업, 오래가는 배터리</translation>
    </message>
</context>
<context>
    <name>GeneralProtocalSettings</name>
    <message>
        <source>Communication protocol</source>
        <translation>통신 프로토콜</translation>
    </message>
    <message>
        <source>Efficient protocol turbo</source>
        <translation>고효율 프로토콜</translation>
    </message>
    <message>
        <source>Initial protocol</source>
        <translation>기본 프로토콜</translation>
    </message>
</context>
<context>
    <name>GlassTrackingTechnologyPanel</name>
    <message>
        <source>Glass tracking technology</source>
        <translation>유리 트래킹 기술</translation>
    </message>
    <message>
        <source>Enhance stability of mouse with PAW3955 sensor on glass surface
It is recommended to disable it on non-glass surface</source>
        <translation>PAW3955 센서 마우스의 유리 표면 위 안정성을 높입니다
유리가 아닌 표면에서는 끄는 것을 권장합니다</translation>
    </message>
    <message>
        <source>Enhance stability of mouse with PAW3950 sensor on glass surface
It is recommended to disable it on non-glass surface</source>
        <translation>PAW3950 센서 마우스의 유리 표면 위 안정성을 높입니다
유리가 아닌 표면에서는 끄는 것을 권장합니다</translation>
    </message>
</context>
<context>
    <name>GradientDirectionPanel</name>
    <message>
        <source>Light Direction</source>
        <translation>조명 방향</translation>
    </message>
    <message>
        <source>Up/Down</source>
        <translation>상하</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>좌우</translation>
    </message>
</context>
<context>
    <name>GuideFirstPop</name>
    <message>
        <source>LAN mode</source>
        <translation>LAN 모드</translation>
    </message>
    <message>
        <source>The following conditions must be met to use it in LAN mode</source>
        <translation>LAN 모드로 사용하려면 다음 조건을 충족해야 합니다</translation>
    </message>
    <message>
        <source>Each computer has the driver installed and is in LAN mode.</source>
        <translation>각 컴퓨터에 드라이버가 설치되어 있고 LAN 모드로 설정되어 있어야 합니다.</translation>
    </message>
    <message>
        <source>Simultaneously connected to the same local area network.</source>
        <translation>모든 컴퓨터가 같은 로컬 네트워크에 연결되어 있어야 합니다.</translation>
    </message>
    <message>
        <source>Insert multiple receivers into different computers.</source>
        <translation>여러 개의 수신기를 각각 다른 컴퓨터에 꽂아야 합니다.</translation>
    </message>
    <message>
        <source>Help for use in LAN mode</source>
        <translation>LAN 모드 사용 도움말</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>다음 페이지</translation>
    </message>
</context>
<context>
    <name>GuidePop</name>
    <message>
        <source>Operating Instructions</source>
        <translation>사용 안내</translation>
    </message>
    <message>
        <source>Click </source>
        <translation>클릭 </translation>
    </message>
    <message>
        <source> Adjust the order of icons on each computer</source>
        <translation> 하여 각 컴퓨터 아이콘의 순서를 조정합니다</translation>
    </message>
    <message>
        <source>Cross-screen operation: Move the mouse to the edge of the screen, then move it to another paired computer to perform cross-screen operation.</source>
        <translation>화면 간 이동: 마우스를 화면 가장자리로 옮긴 뒤 계속 밀면 페어링된 다른 컴퓨터로 이동합니다.</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Click the swap button to adjust the order of icons on each computer</source>
        <translation>위치 바꾸기 버튼을 클릭하여 각 컴퓨터 아이콘의 순서를 조정합니다</translation>
    </message>
</context>
<context>
    <name>GuideSecondPop</name>
    <message>
        <source>Offline mode</source>
        <translation>오프라인 모드</translation>
    </message>
    <message>
        <source>The following conditions must be met to use it in offline mode</source>
        <translation>오프라인 모드로 사용하려면 다음 조건을 충족해야 합니다</translation>
    </message>
    <message>
        <source>Insert multiple receivers into different computers</source>
        <translation>여러 개의 수신기를 각각 다른 컴퓨터에 꽂습니다</translation>
    </message>
    <message>
        <source>Each computer needs to complete the process with</source>
        <translation>각 컴퓨터에서</translation>
    </message>
    <message>
        <source> corresponding</source>
        <translation> 해당</translation>
    </message>
    <message>
        <source> receiver</source>
        <translation> 수신기</translation>
    </message>
    <message>
        <source>&apos;s</source>
        <translation>와의</translation>
    </message>
    <message>
        <source> pairing process</source>
        <translation> 페어링 과정을 완료해야 합니다</translation>
    </message>
    <message>
        <source>Help for Offline Mode Usage</source>
        <translation>오프라인 모드 사용 도움말</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>이전 페이지</translation>
    </message>
</context>
<context>
    <name>HpAudioManager</name>
    <message>
        <source>Rock sound</source>
        <translation>록</translation>
    </message>
    <message>
        <source>Big Screen</source>
        <translation>영화관</translation>
    </message>
    <message>
        <source>Immersive Game</source>
        <translation>몰입형 게임</translation>
    </message>
    <message>
        <source>Vinyl</source>
        <translation>바이닐</translation>
    </message>
    <message>
        <source>Vocal Close</source>
        <translation>보컬 근접</translation>
    </message>
    <message>
        <source>Failed to get preset sound effects</source>
        <translation>프리셋 사운드 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Initialization failed. Please try again later</source>
        <translation>초기화에 실패했습니다. 잠시 후 다시 시도해 주세요</translation>
    </message>
    <message>
        <source>Failed to restore preset sound effects</source>
        <translation>프리셋 사운드 효과를 복원하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to save custom sound effects</source>
        <translation>사용자 지정 사운드 효과를 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>success to save custom sound effects</source>
        <translation>사용자 지정 사운드 효과를 저장했습니다</translation>
    </message>
    <message>
        <source>success to delete custom sound effects</source>
        <translation>사용자 지정 사운드 효과를 삭제했습니다</translation>
    </message>
</context>
<context>
    <name>HpAudioPage</name>
    <message>
        <source>EQ adjustment</source>
        <translation>EQ 조정</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Voice Display</source>
        <translation>사운드 효과 이름</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Custom Sound Effect</source>
        <translation>사용자 지정 사운드 효과</translation>
    </message>
</context>
<context>
    <name>HpMicSlider</name>
    <message>
        <source>Decrease %1</source>
        <translation>%1 감소</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 증가</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 레벨</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 켜기/끄기</translation>
    </message>
</context>
<context>
    <name>HpMicrophonePage</name>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Microphone on</source>
        <translation>마이크 켜기</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>노이즈 감소</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>약</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>강</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 켜기/끄기</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 레벨</translation>
    </message>
</context>
<context>
    <name>HpSettingsPage</name>
    <message>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Dongle Firmware Update</source>
        <translation>리시버 펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Firmware update log</source>
        <translation>펌웨어 업데이트 내역</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>리시버 업데이트 내역</translation>
    </message>
</context>
<context>
    <name>HsFwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Do not disconnect the headset or close the software during the upgrade. Once the update is complete, please reconnect the headset.</source>
        <translation>업그레이드 중에는 헤드셋 연결을 해제하거나 소프트웨어를 종료하지 마세요. 업데이트가 완료되면 헤드셋을 다시 연결해 주세요.</translation>
    </message>
    <message>
        <source>Last version: </source>
        <translation>최신 버전: </translation>
    </message>
</context>
<context>
    <name>HttpDownload</name>
    <message>
        <source>The download could not be saved: %1</source>
        <translation>다운로드를 저장할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>HttpServerHandler</name>
    <message>
        <source>The download could not be saved: %1</source>
        <translation>다운로드를 저장할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>HueSlider</name>
    <message>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
</context>
<context>
    <name>KBLightingManager</name>
    <message>
        <source>UnderShaft</source>
        <translation>키 조명</translation>
    </message>
    <message>
        <source>SideLights</source>
        <translation>사이드 라이트</translation>
    </message>
    <message>
        <source>RgbIndicator</source>
        <translation>상태 표시등</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>오로라</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>호흡</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>플래시</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>흐름</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>그라데이션</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>네온</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>비</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>반응형</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>잔물결</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>스네이크</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <source>Starlight</source>
        <translation>별빛</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>웨이브</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>레인보우</translation>
    </message>
    <message>
        <source>BlueSky</source>
        <translation>블루 스카이</translation>
    </message>
    <message>
        <source>LetterV</source>
        <translation>V자</translation>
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
        <translation>레이싱</translation>
    </message>
    <message>
        <source>Failed to get dynamic lighting effects</source>
        <translation>다이내믹 조명 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get static lighting effects</source>
        <translation>정적 조명 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get current lighting effect</source>
        <translation>현재 조명 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get backlight switch</source>
        <translation>백라이트 스위치 상태를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to switch lighting effect</source>
        <translation>조명 효과를 전환하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to update dynamic lighting effect</source>
        <translation>다이내믹 조명 효과를 업데이트하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set backlight switch</source>
        <translation>백라이트 스위치를 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to retrieve lighting for each key</source>
        <translation>키별 조명을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to update static lighting effect</source>
        <translation>정적 조명 효과를 업데이트하지 못했습니다</translation>
    </message>
    <message>
        <source>Setting a blank name is not supported</source>
        <translation>빈 이름은 설정할 수 없습니다</translation>
    </message>
    <message>
        <source>Number of custom lighting effects reached the limit</source>
        <translation>사용자 지정 조명 효과 수가 한도에 도달했습니다</translation>
    </message>
    <message>
        <source>Failed to add custom lighting effect</source>
        <translation>사용자 지정 조명 효과를 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to delete custom lighting effect</source>
        <translation>사용자 지정 조명 효과를 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Please select any key on the keyboard</source>
        <translation>키보드에서 키를 선택하세요</translation>
    </message>
    <message>
        <source>Failed to set lighting for the selected keys</source>
        <translation>선택한 키의 조명을 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get dynamic sidelighting effects</source>
        <translation>사이드 라이트 다이내믹 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get current Sidelighting effect</source>
        <translation>현재 사이드 라이트 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get SidelightSwitch state</source>
        <translation>사이드 라이트 스위치 상태를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to update Sidelighting effect</source>
        <translation>사이드 라이트 효과를 업데이트하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get Atmospherelighting effects</source>
        <translation>장식 조명 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get chargelighting effects</source>
        <translation>충전 표시등 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to update charge lighting effect</source>
        <translation>충전 표시등 효과를 업데이트하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to update atmosphere lighting effect</source>
        <translation>장식 조명 효과를 업데이트하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>KBLightingPage</name>
    <message>
        <source>Keyboard lighting</source>
        <translation>키보드 조명</translation>
    </message>
    <message>
        <source>Status lighting</source>
        <translation>상태 조명</translation>
    </message>
    <message>
        <source>Select All Keys</source>
        <translation>모든 키 선택</translation>
    </message>
    <message>
        <source>Deselect All Keys</source>
        <translation>키 선택 반전</translation>
    </message>
    <message>
        <source>Light Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Light Speed</source>
        <translation>속도</translation>
    </message>
</context>
<context>
    <name>KBPerformanceManager</name>
    <message>
        <source>Failed to get performance mode</source>
        <translation>성능 모드를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set wired automatic entry into super core mode</source>
        <translation>유선 연결 시 하이퍼 코어 자동 전환을 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set &apos;Auto-on for wired or charging&apos;</source>
        <translation>&apos;유선 연결 또는 충전 시 자동 켜기&apos;를 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set &apos;Connect the power cable to turn on&apos;</source>
        <translation>&apos;전원 케이블 연결 시 켜기&apos;를 설정하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>KBRemapManager</name>
    <message>
        <source>Common</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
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
        <translation>매크로</translation>
    </message>
    <message>
        <source>The Fn key cannot be modified</source>
        <translation>Fn 키는 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>The function keys in the factory configuration cannot be modified</source>
        <translation>공장 설정의 기능 키는 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>Please disable the RS function for the </source>
        <translation>다시 매핑하기 전에 </translation>
    </message>
    <message>
        <source> key before remapping it.(RS)</source>
        <translation> 키의 RS 기능을 해제해 주세요.(RS)</translation>
    </message>
    <message>
        <source>Please disable the SOCD function for the </source>
        <translation>다시 매핑하기 전에 </translation>
    </message>
    <message>
        <source> key before remapping it.(SOCD)</source>
        <translation> 키의 SOCD 기능을 해제해 주세요.(SOCD)</translation>
    </message>
    <message>
        <source>Please select any key on the keyboard, then choose the macro function you want to map</source>
        <translation>키보드에서 키를 선택한 후 매핑할 매크로 기능을 선택해 주세요</translation>
    </message>
    <message>
        <source>Failed to set key</source>
        <translation>키 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to get key information</source>
        <translation>키 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>No more than 4 keys can be set as Fn keys.</source>
        <translation>Fn 키로 설정할 수 있는 키는 최대 4개입니다.</translation>
    </message>
    <message>
        <source>Right-click to deselect</source>
        <translation>마우스 오른쪽 버튼을 클릭하면 선택이 해제됩니다</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>왼쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>오른쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Bright +</source>
        <translation>화면 밝게</translation>
    </message>
    <message>
        <source>Bright -</source>
        <translation>화면 어둡게</translation>
    </message>
    <message>
        <source>LED+</source>
        <translation>LED 밝게</translation>
    </message>
    <message>
        <source>LED-</source>
        <translation>LED 어둡게</translation>
    </message>
    <message>
        <source>Volume+</source>
        <translation>볼륨 높이기</translation>
    </message>
    <message>
        <source>Volume-</source>
        <translation>볼륨 낮추기</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <translation>앞으로 버튼</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>뒤로 버튼</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>더블 클릭</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <source>Media player</source>
        <translation>미디어 플레이어</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>메일</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>홈페이지</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>전원</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>절전</translation>
    </message>
    <message>
        <source>Failed to set Roller key</source>
        <translation>노브 할당에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to get Rollerkey information</source>
        <translation>노브 할당 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get device parameters</source>
        <translation>장치 매개변수를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
</context>
<context>
    <name>KBRemapPage</name>
    <message>
        <source>Win Default</source>
        <translation>Win 기본</translation>
    </message>
    <message>
        <source>Win Fn</source>
        <translation>Win Fn</translation>
    </message>
    <message>
        <source>Mac Default</source>
        <translation>Mac 기본</translation>
    </message>
    <message>
        <source>Mac Fn</source>
        <translation>Mac Fn</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Delete macro file</source>
        <translation>매크로 파일 삭제</translation>
    </message>
    <message>
        <source>Confirm deletion of this macro file. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>이 매크로 파일을 삭제하시겠습니까? 삭제하면 복구할 수 없으며 다시 추가해야 합니다.</translation>
    </message>
    <message>
        <source>Rotate Left/</source>
        <translation>왼쪽 회전/</translation>
    </message>
    <message>
        <source>Rotate Right/</source>
        <translation>오른쪽 회전/</translation>
    </message>
    <message>
        <source>Click/</source>
        <translation>누르기/</translation>
    </message>
    <message>
        <source>Scroll Forward/</source>
        <translation>앞으로 스크롤/</translation>
    </message>
    <message>
        <source>Scroll Backward/</source>
        <translation>뒤로 스크롤/</translation>
    </message>
    <message>
        <source>Keys that play this macro go back to their default functions first: %1</source>
        <translation>이 매크로를 재생하는 키는 먼저 기본 기능으로 돌아갑니다: %1</translation>
    </message>
</context>
<context>
    <name>KBScreenPage</name>
    <message>
        <source>ScreenSettings</source>
        <translation>화면 설정</translation>
    </message>
</context>
<context>
    <name>KBServiceManager</name>
    <message>
        <source>Right-click to deselect</source>
        <translation>마우스 오른쪽 버튼을 클릭하면 선택이 해제됩니다</translation>
    </message>
    <message>
        <source>Key %1, assigned %2, selected</source>
        <translation>키 %1, %2 할당됨, 선택됨</translation>
    </message>
    <message>
        <source>Key %1, assigned %2</source>
        <translation>키 %1, %2 할당됨</translation>
    </message>
    <message>
        <source>Key %1, selected</source>
        <translation>키 %1, 선택됨</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>키 %1</translation>
    </message>
</context>
<context>
    <name>KBSetManager</name>
    <message>
        <source>Fail to set wireless sleep time</source>
        <translation>무선 절전 시간을 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Factory reset failed</source>
        <translation>공장 초기화에 실패했습니다</translation>
    </message>
    <message>
        <source>Factory reset successful</source>
        <translation>공장 초기화가 완료되었습니다</translation>
    </message>
</context>
<context>
    <name>KBSettingPage</name>
    <message>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Dongle Firmware Update</source>
        <translation>리시버 펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>Swap WASD</source>
        <translation>WASD 전환</translation>
    </message>
    <message>
        <source>When Swap WASD is enabled, the WASD keys and arrow keys will be switched</source>
        <translation>켜면 WASD 키와 방향키가 서로 바뀝니다</translation>
    </message>
    <message>
        <source>Win Key Lock</source>
        <translation>Win 키 잠금</translation>
    </message>
    <message>
        <source>When enabled, the Win key will be locked and disabled to prevent accidental presses during gameplay</source>
        <translation>켜면 Win 키가 잠겨 게임 중 실수로 누르는 것을 방지합니다</translation>
    </message>
    <message>
        <source>Switch to 6-Key Rollover</source>
        <translation>6키 롤오버로 전환</translation>
    </message>
    <message>
        <source>When enabled, it will switch from N-Key Rollover to 6-Key Rollover to accommodate specific scenarios</source>
        <translation>켜면 특정 환경에 맞추어 N키 롤오버에서 6키 롤오버로 전환됩니다</translation>
    </message>
    <message>
        <source>Travel measurement mode</source>
        <translation>키 이동 거리 측정 모드</translation>
    </message>
    <message>
        <source>Some test methods have slow steps and are easily corrected by the algorithm, resulting in inaccurate test results. This mode can solve such problems and is only recommended to be turned on during testing.</source>
        <translation>일부 측정 방법은 단계가 느려 알고리즘에 의해 보정되기 쉬워 결과가 부정확해질 수 있습니다. 이 모드로 해당 문제를 해결할 수 있으며 테스트할 때만 켜는 것을 권장합니다.</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>모든 개인 설정이 삭제됩니다. 공장 초기화를 진행할까요?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Firmware update log</source>
        <translation>펌웨어 업데이트 기록</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>리시버 업데이트 기록</translation>
    </message>
</context>
<context>
    <name>KBTopPane</name>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>%1, travel %2 mm</source>
        <translation>%1, 트래블 %2 mm</translation>
    </message>
    <message>
        <source>%1, rapid trigger %2 mm, reset %3 mm</source>
        <translation>%1, 래피드 트리거 %2 mm, 리셋 %3 mm</translation>
    </message>
</context>
<context>
    <name>KBTravelDistanceManager</name>
    <message>
        <source>Failed to get device parameters</source>
        <translation>장치 매개변수를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to exit calibration</source>
        <translation>보정을 종료하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get travel information</source>
        <translation>키 스트로크 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set trigger stroke</source>
        <translation>작동 스트로크를 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set actuation sensitivity and reset sensitivity</source>
        <translation>작동 감도와 리셋 감도를 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to activate RT mode switch</source>
        <translation>RT 모드를 켜지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to deactivate RT mode switch</source>
        <translation>RT 모드를 끄지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set DeadZone</source>
        <translation>데드존을 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to write global RT config ID.</source>
        <translation>전역 RT 설정 ID를 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to load global RT config ID.</source>
        <translation>전역 RT 설정 ID를 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to write global RT config info.</source>
        <translation>전역 RT 설정 정보를 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to start calibration</source>
        <translation>보정을 시작하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to save calibration</source>
        <translation>보정을 저장하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>KBTravelDistancePage</name>
    <message>
        <source>Select All Keys</source>
        <translation>전체 선택</translation>
    </message>
    <message>
        <source>Deselect All Keys</source>
        <translation>선택 반전</translation>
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
        <translation>기능 키</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Key combination</source>
        <translation>키 조합</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 2 keys</source>
        <translation>오른쪽 키보드의 문자를 자유롭게 조합할 수 있습니다(최대 2개 키)</translation>
    </message>
    <message>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 3 keys</source>
        <translation>오른쪽 키보드의 문자를 자유롭게 조합할 수 있습니다(최대 3개 키)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>Space chooses the slot the keyboard fills, Delete empties it</source>
        <translation>스페이스 키로 키보드가 채울 칸을 고르고, Delete 키로 비웁니다</translation>
    </message>
</context>
<context>
    <name>KeyFunctionsPanel</name>
    <message>
        <source>Functions</source>
        <translation>기능</translation>
    </message>
</context>
<context>
    <name>KeyScanRatePanel</name>
    <message>
        <source>Key scan rate</source>
        <translation>키 스캔 레이트</translation>
    </message>
</context>
<context>
    <name>KeyboardKeyControl</name>
    <message>
        <source>Click:</source>
        <translation>클릭:</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>키:</translation>
    </message>
    <message>
        <source>Original Key:</source>
        <translation>원래 키:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Long Press:</source>
        <translation>길게 누르기:</translation>
    </message>
    <message>
        <source>%1, rapid trigger %2 mm, reset %3 mm</source>
        <translation>%1, 래피드 트리거 %2 mm, 리셋 %3 mm</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>If you want to help us improve the localized translation of your native language, or find an error, or your native language is not here. You can help too with just a few simple steps. Learn more.</source>
        <translation>모국어 번역 개선에 참여하고 싶거나, 번역 오류를 발견했거나, 모국어가 목록에 없다면 몇 가지 간단한 단계만으로 도움을 주실 수 있습니다. 자세히 알아보기.</translation>
    </message>
</context>
<context>
    <name>LevelSlider</name>
    <message>
        <source>Decrease %1</source>
        <translation>%1 감소</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 증가</translation>
    </message>
</context>
<context>
    <name>LiftOffChoices</name>
    <message>
        <source>Lift-off distance(mm)</source>
        <translation>리프트 오프 거리(mm)</translation>
    </message>
</context>
<context>
    <name>LiftOffDistancePanel</name>
    <message>
        <source>Lift-off distance(mm)</source>
        <translation>리프트 오프 거리(mm)</translation>
    </message>
    <message>
        <source>No height reported</source>
        <translation>보고된 높이 없음</translation>
    </message>
</context>
<context>
    <name>LightBrightnessSlider</name>
    <message>
        <source>Light Brightness</source>
        <translation>조명 밝기</translation>
    </message>
</context>
<context>
    <name>LightSpeedSlider</name>
    <message>
        <source>Light Speed</source>
        <translation>조명 속도</translation>
    </message>
</context>
<context>
    <name>LightingEffectsPanel</name>
    <message>
        <source>Lighting Effects</source>
        <translation>조명 효과</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Decorative light status</source>
        <translation>장식 조명 상태</translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation>충전 상태</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>백라이트</translation>
    </message>
    <message>
        <source>Delete lighting effects</source>
        <translation>조명 효과 삭제</translation>
    </message>
    <message>
        <source>Add lighting effect</source>
        <translation>조명 효과 추가</translation>
    </message>
    <message>
        <source>Delete lighting effect %1</source>
        <translation>조명 효과 %1 삭제</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, 선택됨</translation>
    </message>
    <message>
        <source>Side lights off</source>
        <translation>사이드 라이트 끄기</translation>
    </message>
</context>
<context>
    <name>LinearCorrectionPanel</name>
    <message>
        <source>Linear correction</source>
        <translation>직선 보정</translation>
    </message>
    <message>
        <source>Adjust the track deviation and eliminate offset jitter during linear mouse movement</source>
        <translation>마우스를 직선으로 움직일 때 궤적 편차를 보정하고 흔들림을 없앱니다</translation>
    </message>
</context>
<context>
    <name>ListScrollBar</name>
    <message>
        <source>Scroll %1</source>
        <translation>%1 스크롤</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>User does not exist</source>
        <translation>존재하지 않는 사용자입니다</translation>
    </message>
    <message>
        <source>Incorrect username or password</source>
        <translation>사용자 이름 또는 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>This account is already in use</source>
        <translation>이미 사용 중인 계정입니다</translation>
    </message>
    <message>
        <source>Invalid email format</source>
        <translation>이메일 형식이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Account is frozen or has been deactivated</source>
        <translation>계정이 동결되었거나 비활성화되었습니다</translation>
    </message>
    <message>
        <source>Invalid user group parameter</source>
        <translation>사용자 그룹 매개변수가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Registration failed</source>
        <translation>가입에 실패했습니다</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Username cannot be empty</source>
        <translation>사용자 이름을 입력하세요</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Phone number length cannot exceed 20 characters</source>
        <translation>전화번호는 20자를 초과할 수 없습니다</translation>
    </message>
    <message>
        <source>Email length cannot exceed 50 characters</source>
        <translation>이메일은 50자를 초과할 수 없습니다</translation>
    </message>
    <message>
        <source>Nickname length cannot exceed 50 characters</source>
        <translation>닉네임은 50자를 초과할 수 없습니다</translation>
    </message>
    <message>
        <source>Username length cannot exceed 50 characters</source>
        <translation>사용자 이름은 50자를 초과할 수 없습니다</translation>
    </message>
    <message>
        <source>Password length cannot exceed 20 characters</source>
        <translation>비밀번호는 20자를 초과할 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid platform parameter</source>
        <translation>플랫폼 매개변수가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Verification code cannot be empty</source>
        <translation>인증 코드를 입력하세요</translation>
    </message>
    <message>
        <source>Invalid phone or email format</source>
        <translation>전화번호 또는 이메일 형식이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Phone number already in use</source>
        <translation>이미 사용 중인 전화번호입니다</translation>
    </message>
    <message>
        <source>Username too long</source>
        <translation>사용자 이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>Nickname contains sensitive words</source>
        <translation>닉네임에 부적절한 단어가 포함되어 있습니다</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>변경되었습니다</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>변경에 실패했습니다</translation>
    </message>
    <message>
        <source>New password is the same as the old one</source>
        <translation>새 비밀번호가 기존 비밀번호와 같습니다</translation>
    </message>
    <message>
        <source>You are not a member, please register first</source>
        <translation>회원이 아닙니다. 먼저 가입하세요</translation>
    </message>
    <message>
        <source>The passwords you entered do not match</source>
        <translation>입력한 비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>User login timeout</source>
        <translation>로그인 시간이 만료되었습니다</translation>
    </message>
    <message>
        <source>Incorrect original password</source>
        <translation>기존 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Verification code sent successfully</source>
        <translation>인증 코드를 전송했습니다</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>이메일을 입력하세요</translation>
    </message>
    <message>
        <source>Verification code attempts exceeded (5 times)</source>
        <translation>인증 코드 시도 횟수(5회)를 초과했습니다</translation>
    </message>
    <message>
        <source>Too many attempts, please try again later</source>
        <translation>시도 횟수가 너무 많습니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>System error, please retry</source>
        <translation>시스템 오류입니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>This email is not linked to an account</source>
        <translation>이 이메일에 연결된 계정이 없습니다</translation>
    </message>
    <message>
        <source>This phone number is not linked to an account</source>
        <translation>이 전화번호에 연결된 계정이 없습니다</translation>
    </message>
    <message>
        <source>Exceeded verification code sending limit</source>
        <translation>인증 코드 전송 한도를 초과했습니다</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>인증되었습니다</translation>
    </message>
    <message>
        <source>validation failed</source>
        <translation>인증에 실패했습니다</translation>
    </message>
    <message>
        <source>Incorrect verification code</source>
        <translation>인증 코드가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Account temporarily locked due to excessive attempts</source>
        <translation>시도 횟수 초과로 계정이 일시적으로 잠겼습니다</translation>
    </message>
    <message>
        <source>Already verified, no need to repeat</source>
        <translation>이미 인증되었습니다. 다시 할 필요가 없습니다</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>만료되었습니다</translation>
    </message>
    <message>
        <source>Incorrect verification code: Please enter the correct code you previously verified</source>
        <translation>인증 코드가 올바르지 않습니다: 앞서 인증한 코드를 입력하세요</translation>
    </message>
    <message>
        <source>User ID cannot be empty</source>
        <translation>사용자 ID가 비어 있습니다</translation>
    </message>
    <message>
        <source>User is frozen or deactivated</source>
        <translation>사용자가 동결되었거나 비활성화되었습니다</translation>
    </message>
    <message>
        <source>Failed to fetch WeChat user info</source>
        <translation>WeChat 사용자 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Invalid user</source>
        <translation>유효하지 않은 사용자입니다</translation>
    </message>
    <message>
        <source>WeChat authorization expired</source>
        <translation>WeChat 인증이 만료되었습니다</translation>
    </message>
    <message>
        <source>Data parsing failed</source>
        <translation>데이터 분석에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>로그아웃에 실패했습니다</translation>
    </message>
    <message>
        <source>UpdatePassword Network Error:</source>
        <translation>비밀번호 변경 네트워크 오류:</translation>
    </message>
    <message>
        <source>UpdatePassword response Error:</source>
        <translation>비밀번호 변경 응답 오류:</translation>
    </message>
    <message>
        <source>ReceiveCode network error</source>
        <translation>인증 코드 수신 네트워크 오류</translation>
    </message>
    <message>
        <source>VerificationCode post network error</source>
        <translation>인증 코드 전송 네트워크 오류</translation>
    </message>
    <message>
        <source>FindPassword post network error</source>
        <translation>비밀번호 재설정 전송 네트워크 오류</translation>
    </message>
    <message>
        <source>VerificationCode get network error</source>
        <translation>인증 코드 응답 네트워크 오류</translation>
    </message>
    <message>
        <source>FindPassword get network error</source>
        <translation>비밀번호 재설정 응답 네트워크 오류</translation>
    </message>
    <message>
        <source>Not scanned</source>
        <translation>아직 스캔되지 않았습니다</translation>
    </message>
    <message>
        <source>WeChat login network error</source>
        <translation>WeChat 로그인 네트워크 오류</translation>
    </message>
    <message>
        <source>Network connection failed</source>
        <translation>네트워크 연결에 실패했습니다</translation>
    </message>
    <message>
        <source>Server data error</source>
        <translation>서버 데이터 오류</translation>
    </message>
    <message>
        <source>The account service is not configured.</source>
        <translation>계정 서비스가 구성되지 않았습니다.</translation>
    </message>
    <message>
        <source>No QR code can be shown: the account service is not configured.</source>
        <translation>QR 코드를 표시할 수 없습니다: 계정 서비스가 구성되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>LoginTipPopup</name>
    <message>
        <source>registered successfully！</source>
        <translation>가입되었습니다！</translation>
    </message>
    <message>
        <source>Login succeeded！</source>
        <translation>로그인되었습니다！</translation>
    </message>
    <message>
        <source>Cloud configuration file management</source>
        <translation>클라우드 프로필 관리</translation>
    </message>
</context>
<context>
    <name>MSDpiManager</name>
    <message>
        <source>Failed to get DPI information</source>
        <translation>DPI 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get key information</source>
        <translation>버튼 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set current DPI level</source>
        <translation>현재 DPI 단계를 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Keep at least one DPI level</source>
        <translation>DPI 단계를 하나 이상 남겨야 합니다</translation>
    </message>
    <message>
        <source>Failed to delete DPI level</source>
        <translation>DPI 단계를 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to add DPI level</source>
        <translation>DPI 단계를 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Adding reaches the maximum limit</source>
        <translation>추가할 수 있는 최대 개수에 도달했습니다</translation>
    </message>
    <message>
        <source>Failed to set DPI value</source>
        <translation>DPI 값을 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to independently set DPI for X and Y axes</source>
        <translation>X축과 Y축 DPI를 개별 설정하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>MSPerformanceManager</name>
    <message>
        <source>Failed to get polling rate</source>
        <translation>폴링 레이트를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get Return Rate</source>
        <translation>폴링 레이트를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>获取回报率与模式列表失败</source>
        <translation>폴링 레이트와 모드 목록을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set wired rate of return</source>
        <translation>폴링 레이트를 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>模式和回报率设置失败</source>
        <translation>모드와 폴링 레이트를 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set RFStrengthSwitch</source>
        <translation>RF 강화 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to set key scan rate</source>
        <translation>키 스캔 레이트를 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>설정에 실패했습니다</translation>
    </message>
</context>
<context>
    <name>MSRemapManager</name>
    <message>
        <source>Disable key</source>
        <translation>버튼 비활성화</translation>
    </message>
    <message>
        <source>Failed to get key information</source>
        <translation>버튼 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Only the roller supports roller-related functions</source>
        <translation>휠 관련 기능은 휠에만 지정할 수 있습니다</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports macro functions</source>
        <translation>휠에는 매크로를 지정할 수 없습니다</translation>
    </message>
    <message>
        <source>The roller can&apos;t be set as DPI-related functions</source>
        <translation>휠에는 DPI 관련 기능을 지정할 수 없습니다</translation>
    </message>
    <message>
        <source>The roller can&apos;t be set as Sniper button</source>
        <translation>휠에는 스나이퍼 버튼을 지정할 수 없습니다</translation>
    </message>
    <message>
        <source>The roller can&apos;t be set as Fire button</source>
        <translation>휠에는 연사 버튼을 지정할 수 없습니다</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports DIY function</source>
        <translation>휠에는 DIY 기능을 지정할 수 없습니다</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports Config cycle</source>
        <translation>휠에는 프로필 전환을 지정할 수 없습니다</translation>
    </message>
    <message>
        <source>The roller doesn&apos;t supports Dongle cycle</source>
        <translation>휠에는 리시버 전환을 지정할 수 없습니다</translation>
    </message>
    <message>
        <source>Please retain at least one key as the &quot;Mouse left&quot; function</source>
        <translation>최소 하나의 버튼은 “마우스 왼쪽” 기능으로 유지해 주세요</translation>
    </message>
    <message>
        <source>The combination keys need to be set completely before they can take effect</source>
        <translation>조합 키를 모두 설정해야 적용됩니다</translation>
    </message>
    <message>
        <source>Failed to set key</source>
        <translation>버튼 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Cannot add more standard keyboard keys.</source>
        <translation>더 이상 표준 키보드 키를 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot add more function keys.</source>
        <translation>더 이상 기능 키를 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽 버튼</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>가운데 버튼</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Roller forward</source>
        <translation>휠 위로</translation>
    </message>
    <message>
        <source>Roller back</source>
        <translation>휠 아래로</translation>
    </message>
    <message>
        <source>Roller left</source>
        <translation>휠 왼쪽</translation>
    </message>
    <message>
        <source>Roller right</source>
        <translation>휠 오른쪽</translation>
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
        <translation>DPI 순환+</translation>
    </message>
    <message>
        <source>DPI cycle-</source>
        <translation>DPI 순환-</translation>
    </message>
    <message>
        <source>Fire button</source>
        <translation>연사 버튼</translation>
    </message>
    <message>
        <source>Sniper button</source>
        <translation>스나이퍼 버튼</translation>
    </message>
    <message>
        <source>Macro switch</source>
        <translation>매크로 전환</translation>
    </message>
    <message>
        <source>Profile cycle</source>
        <translation>프로필 전환</translation>
    </message>
    <message>
        <source>Receiver cycle</source>
        <translation>리시버 전환</translation>
    </message>
    <message>
        <source>Light effect switch</source>
        <translation>조명 효과 전환</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시정지</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Volume+</source>
        <translation>볼륨+</translation>
    </message>
    <message>
        <source>Volume-</source>
        <translation>볼륨-</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>메일</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>홈페이지</translation>
    </message>
    <message>
        <source>Browser back</source>
        <translation>브라우저 뒤로</translation>
    </message>
    <message>
        <source>Browser forward</source>
        <translation>브라우저 앞으로</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>컴퓨터 잠금</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>바탕 화면 보기</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>AI Quick Access</source>
        <translation>AI 빠른 실행</translation>
    </message>
    <message>
        <source>AI assistant</source>
        <translation>AI 어시스턴트</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>음성 인식</translation>
    </message>
    <message>
        <source>AI Quick Access Window</source>
        <translation>AI 빠른 실행 창</translation>
    </message>
    <message>
        <source>Tolvo AI assistant</source>
        <translation>Tolvo AI 어시스턴트</translation>
    </message>
    <message>
        <source>Speech recognition</source>
        <translation>음성 인식</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>조합</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>확장</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>AI shortcut key</source>
        <translation>AI 단축키</translation>
    </message>
</context>
<context>
    <name>MSSettingManager</name>
    <message>
        <source>Fail to set wireless sleep time</source>
        <translation>무선 절전 시간 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to set low battery warning</source>
        <translation>배터리 부족 경고 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Factory reset failed</source>
        <translation>공장 초기화에 실패했습니다</translation>
    </message>
    <message>
        <source>Factory reset successful</source>
        <translation>공장 초기화가 완료되었습니다</translation>
    </message>
    <message>
        <source>Important reminder: The receiver firmware needs to be upgraded first!</source>
        <translation>중요 안내: 리시버 펌웨어를 먼저 업그레이드해야 합니다!</translation>
    </message>
    <message>
        <source>To ensure the wireless function remains operational after the upgrade, please ensure to upgrade the receiver firmware to the latest version before proceeding with the mouse firmware upgrade.</source>
        <translation>업그레이드 후에도 무선 기능이 정상 작동하도록 마우스 펌웨어를 업그레이드하기 전에 리시버 펌웨어를 최신 버전으로 업그레이드하세요.</translation>
    </message>
</context>
<context>
    <name>MTSettingPanel</name>
    <message>
        <source>Single-click for one key function, long press for another key function</source>
        <translation>한 번 클릭하면 하나의 기능, 길게 누르면 다른 기능을 실행합니다</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>길게 누르기</translation>
    </message>
    <message>
        <source>Long press duration</source>
        <translation>길게 누르기 시간</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>MacroDefinitionPanel</name>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Selected macro will be overwritten after import</source>
        <translation>가져오면 선택한 매크로를 덮어씁니다</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>할당</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>매크로 목록</translation>
    </message>
    <message>
        <source>Binds the macro to the selected key</source>
        <translation>이 매크로를 선택한 키에 할당합니다</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 이름 변경</translation>
    </message>
    <message>
        <source>Export %1</source>
        <translation>%1 내보내기</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 편집</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 삭제</translation>
    </message>
    <message>
        <source>Bind %1</source>
        <translation>%1 할당</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>Number of macros reached the limit</source>
        <translation>매크로 개수가 한도에 도달했습니다</translation>
    </message>
    <message>
        <source>Failed to add macro</source>
        <translation>매크로를 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Macro name cannot be empty (including spaces, carriage returns, line breaks, or other whitespace characters)</source>
        <translation>매크로 이름은 비워 둘 수 없습니다(공백, 줄 바꿈 등 공백 문자만으로 된 이름 포함)</translation>
    </message>
    <message>
        <source>Failed to modify macro name</source>
        <translation>매크로 이름을 변경하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to delete selected macro</source>
        <translation>선택한 매크로를 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Remapping a blank macro is not supported</source>
        <translation>빈 매크로는 할당할 수 없습니다</translation>
    </message>
    <message>
        <source>Keyboard keys cannot be recorded in this desktop session</source>
        <translation>이 데스크톱 세션에서는 키보드 키를 녹화할 수 없습니다</translation>
    </message>
    <message>
        <source>Select export path</source>
        <translation>내보낼 경로 선택</translation>
    </message>
    <message>
        <source>Succeed to export macros</source>
        <translation>매크로를 내보냈습니다</translation>
    </message>
    <message>
        <source>Failed to export macro &quot;</source>
        <translation>매크로 &quot;</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>&quot;을(를) 내보내지 못했습니다</translation>
    </message>
    <message>
        <source>Invalid JSON format and cannot be parsed</source>
        <translation>JSON 형식이 올바르지 않아 분석할 수 없습니다</translation>
    </message>
    <message>
        <source>This JSON file is not exported from Orvane</source>
        <translation>이 JSON 파일은 Orvane에서 내보낸 파일이 아닙니다</translation>
    </message>
    <message>
        <source>&quot;Macro&quot; key is not included</source>
        <translation>&quot;Macro&quot; 키가 없습니다</translation>
    </message>
    <message>
        <source>&quot;ID&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 객체에 &quot;ID&quot; 키가 없습니다</translation>
    </message>
    <message>
        <source>&quot;Name&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 객체에 &quot;Name&quot; 키가 없습니다</translation>
    </message>
    <message>
        <source>&quot;PlayType&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 객체에 &quot;PlayType&quot; 키가 없습니다</translation>
    </message>
    <message>
        <source>&quot;CycleNumber&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 객체에 &quot;CycleNumber&quot; 키가 없습니다</translation>
    </message>
    <message>
        <source>&quot;IgnoreDelay&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 객체에 &quot;IgnoreDelay&quot; 키가 없습니다</translation>
    </message>
    <message>
        <source>&quot;InfoList&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 객체에 &quot;InfoList&quot; 키가 없습니다</translation>
    </message>
    <message>
        <source>Select import JSON file</source>
        <translation>가져올 JSON 파일 선택</translation>
    </message>
    <message>
        <source>JSON file (*.json)</source>
        <translation>JSON 파일 (*.json)</translation>
    </message>
    <message>
        <source>Failed to read selected JSON file</source>
        <translation>선택한 JSON 파일을 읽지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to import macro</source>
        <translation>매크로를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Succeed to import macro</source>
        <translation>매크로를 가져왔습니다</translation>
    </message>
    <message>
        <source>The macro name in this file is longer than %1 bytes or holds control characters</source>
        <translation>이 파일의 매크로 이름이 %1바이트를 초과하거나 제어 문자를 포함합니다</translation>
    </message>
</context>
<context>
    <name>MacroModel</name>
    <message>
        <source>Recording reaches the maximum length, please delete elements</source>
        <translation>녹화가 최대 길이에 도달했습니다. 항목을 삭제하세요</translation>
    </message>
    <message>
        <source>Recording reaches the maximum length</source>
        <translation>녹화가 최대 길이에 도달했습니다</translation>
    </message>
</context>
<context>
    <name>MacroSettingPopup</name>
    <message>
        <source>Recorded Content</source>
        <translation>녹화 내용</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화 중</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 삭제</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>새 매크로</translation>
    </message>
</context>
<context>
    <name>MagicalSoundEffects</name>
    <message>
        <source>Magical sound effects</source>
        <translation>보이스 체인저</translation>
    </message>
    <message>
        <source>Monster</source>
        <translation>몬스터</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>만화</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>남성</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>여성</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Delete cloud profile</source>
        <translation>클라우드 프로필 삭제</translation>
    </message>
    <message>
        <source>Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.</source>
        <translation>이 클라우드 프로필을 삭제하시겠습니까? 삭제하면 복원할 수 없으며 다시 추가해야 합니다.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Delete keyboard configuration</source>
        <translation>키보드 프로필 삭제</translation>
    </message>
    <message>
        <source>Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered</source>
        <translation>이 프로필을 삭제하시겠습니까? 삭제하면 복구할 수 없으며 다시 추가해야 합니다</translation>
    </message>
    <message>
        <source>Delete mouse configuration</source>
        <translation>마우스 프로필 삭제</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>안내</translation>
    </message>
    <message>
        <source>The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.</source>
        <translation>장치와의 통신이 여러 번 실패했습니다. 장치가 2.4G 모드이고 절전 상태가 아닌지 확인해 주세요.</translation>
    </message>
    <message>
        <source>Confrim</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Device initialization failed. Please try again later.</source>
        <translation>장치 초기화에 실패했습니다. 잠시 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Log out of community account</source>
        <translation>커뮤니티 계정 로그아웃</translation>
    </message>
    <message>
        <source>Confirm logout from community account; re-login required.</source>
        <translation>커뮤니티 계정에서 로그아웃하시겠습니까? 다시 로그인해야 합니다.</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>The current firmware is already the latest version</source>
        <translation>현재 펌웨어가 이미 최신 버전입니다</translation>
    </message>
    <message>
        <source>No updates available</source>
        <translation>사용 가능한 업데이트가 없습니다</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Button settings</source>
        <translation>버튼 설정</translation>
    </message>
    <message>
        <source>Please click the button that needs to be set first</source>
        <translation>먼저 설정할 버튼을 클릭해 주세요</translation>
    </message>
    <message>
        <source>Device communication</source>
        <translation>장치 통신</translation>
    </message>
    <message>
        <source>Device communication failed, please re-plug the device or re-code</source>
        <translation>장치와 통신하지 못했습니다. 장치를 다시 연결하거나 다시 페어링해 주세요</translation>
    </message>
    <message>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. Please connect the mouse to the receiver cable, and click the mouse icon to upgrade after the wired connection. For details, see the update log.</source>
        <translation>새 펌웨어가 감지되었습니다. 업데이트하면 새로운 드라이버 기능 등 더 많은 기능을 사용할 수 있습니다. 마우스를 수신기 케이블에 연결하고, 유선으로 연결되면 마우스 아이콘을 클릭하여 업데이트해 주세요. 자세한 내용은 업데이트 내역을 참고해 주세요.</translation>
    </message>
    <message>
        <source>Please connect to wired mode when upgrading firmware</source>
        <translation>펌웨어를 업데이트할 때는 유선 모드로 연결해 주세요</translation>
    </message>
    <message>
        <source>Save zoom ratio</source>
        <translation>화면 배율 저장</translation>
    </message>
    <message>
        <source>Whether to save the zoom ratio</source>
        <translation>화면 배율을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Input is empty</source>
        <translation>입력값 없음</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot delete default configuration</source>
        <translation>기본 프로필은 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Delete game/app configuration</source>
        <translation>게임/앱 프로필 삭제</translation>
    </message>
    <message>
        <source>Add new configuration package</source>
        <translation>새 프로필 추가</translation>
    </message>
    <message>
        <source>rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>앱 추가</translation>
    </message>
    <message>
        <source>The application already exists</source>
        <translation>이미 추가된 앱입니다</translation>
    </message>
    <message>
        <source>Checking for updates failed: the update tool is not installed. Install new versions with your system&apos;s package manager.</source>
        <translation>업데이트 확인 실패: 업데이트 도구가 설치되어 있지 않습니다. 시스템의 패키지 관리자로 새 버전을 설치하세요.</translation>
    </message>
    <message>
        <source>Checking for updates failed: the update tool did not answer.</source>
        <translation>업데이트 확인 실패: 업데이트 도구가 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>Checking for updates failed: the update server could not be reached.</source>
        <translation>업데이트 확인 실패: 업데이트 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The update could not be started: the update tool is not installed.</source>
        <translation>업데이트를 시작할 수 없습니다: 업데이트 도구가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The update did not finish: the update tool reported an error.</source>
        <translation>업데이트가 완료되지 않았습니다: 업데이트 도구가 오류를 보고했습니다.</translation>
    </message>
    <message>
        <source>Checking for updates failed.</source>
        <translation>업데이트 확인에 실패했습니다.</translation>
    </message>
    <message>
        <source>Checking for updates failed. %1</source>
        <translation>업데이트 확인에 실패했습니다. %1</translation>
    </message>
</context>
<context>
    <name>MenuPopup</name>
    <message>
        <source>modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>coordinate</source>
        <translation>좌표</translation>
    </message>
    <message>
        <source>Event menu</source>
        <translation>이벤트 메뉴</translation>
    </message>
</context>
<context>
    <name>MicrophoneAttribute</name>
    <message>
        <source>Microphone input</source>
        <translation>마이크 입력</translation>
    </message>
    <message>
        <source>Microphone volume monitoring</source>
        <translation>마이크 모니터링</translation>
    </message>
</context>
<context>
    <name>MotionSyncPanel</name>
    <message>
        <source>Motion sync</source>
        <translation>모션 싱크</translation>
    </message>
    <message>
        <source>The mouse movement trajectory undergoes algorithmic correction to enhance its smoothness and tracking stability</source>
        <translation>마우스 이동 궤적을 알고리즘으로 보정하여 부드러움과 트래킹 안정성을 높입니다</translation>
    </message>
</context>
<context>
    <name>MsCrossScreenManager</name>
    <message>
        <source>%1 and %2 more</source>
        <comment>a received file set: its first item and how many others</comment>
        <translation>%1 외 %2개</translation>
    </message>
    <message>
        <source>%1 did not arrive whole (files missing: %2), so nothing was put on the clipboard. What came is in %3</source>
        <translation>%1이(가) 모두 도착하지 않았습니다(누락된 파일: %2). 클립보드에 아무것도 넣지 않았습니다. 도착한 파일은 %3에 있습니다</translation>
    </message>
</context>
<context>
    <name>MsCrossScreenPage</name>
    <message>
        <source>Swap positions</source>
        <translation>위치 바꾸기</translation>
    </message>
    <message>
        <source>Cross-screen settings</source>
        <translation>화면 간 이동 설정</translation>
    </message>
    <message>
        <source>Enable cut feature</source>
        <translation>클립보드 공유 사용</translation>
    </message>
    <message>
        <source>Once enabled, computers paired with the same mouse receiver can share cut and paste content between the computers.</source>
        <translation>사용하면 같은 마우스 수신기와 페어링된 컴퓨터끼리 복사하거나 잘라낸 내용을 공유할 수 있습니다.</translation>
    </message>
    <message>
        <source>Enable cross-screen feature</source>
        <translation>화면 간 이동 사용</translation>
    </message>
    <message>
        <source>Once enabled, select the connected device, and after completing the cross-screen switch, you can share the device&apos;s clipboard functionality.</source>
        <translation>사용하면 연결된 장치를 선택할 수 있으며, 화면 간 전환이 끝나면 해당 장치의 클립보드를 공유할 수 있습니다.</translation>
    </message>
    <message>
        <source>Operating Instructions</source>
        <translation>사용 안내</translation>
    </message>
    <message>
        <source>The computer where the mouse is currently located</source>
        <translation>마우스가 현재 연결된 컴퓨터</translation>
    </message>
    <message>
        <source>LAN mode</source>
        <translation>LAN 모드</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>오프라인 모드</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Paired computers</source>
        <translation>페어링된 컴퓨터</translation>
    </message>
    <message>
        <source>None yet: the computers of this mouse that run this application ask to pair here.</source>
        <translation>아직 없음: 이 마우스를 사용하며 이 앱을 실행하는 컴퓨터가 여기에서 페어링을 요청합니다.</translation>
    </message>
    <message>
        <source>%1 wants to pair</source>
        <translation>%1과(와) 페어링할 수 있습니다</translation>
    </message>
    <message>
        <source>Pair…</source>
        <translation>페어링…</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>등록 해제</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>페어링됨</translation>
    </message>
    <message>
        <source>Wants to pair</source>
        <translation>페어링 가능</translation>
    </message>
    <message>
        <source>Pairing…</source>
        <translation>페어링 중…</translation>
    </message>
    <message>
        <source>Asks to pair</source>
        <translation>페어링 요청 중</translation>
    </message>
    <message>
        <source>Compare the codes</source>
        <translation>코드를 비교하세요</translation>
    </message>
    <message>
        <source>Waiting for confirmation</source>
        <translation>확인 대기 중</translation>
    </message>
    <message>
        <source>Needs a newer Orvane to pair</source>
        <translation>페어링하려면 최신 Orvane이 필요합니다</translation>
    </message>
    <message>
        <source>Pairing with %1…</source>
        <translation>%1과(와) 페어링 중…</translation>
    </message>
    <message>
        <source>Compare the code with %1</source>
        <translation>%1의 코드와 비교하세요</translation>
    </message>
    <message>
        <source>%1 asks to pair</source>
        <translation>%1에서 페어링을 요청합니다</translation>
    </message>
    <message>
        <source>Waiting for %1 to confirm</source>
        <translation>%1의 확인을 기다리는 중</translation>
    </message>
    <message>
        <source>%1 needs a newer Orvane to pair</source>
        <translation>%1과(와) 페어링하려면 최신 Orvane이 필요합니다</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Compare codes…</source>
        <translation>코드 비교…</translation>
    </message>
    <message>
        <source>Cross-screen needs at least two computers for this mouse.</source>
        <translation>크로스 스크린을 사용하려면 이 마우스에 컴퓨터가 두 대 이상 필요합니다.</translation>
    </message>
</context>
<context>
    <name>MsDpiPage</name>
    <message>
        <source>Delete DPI Level</source>
        <translation>DPI 단계 삭제</translation>
    </message>
    <message>
        <source>Confirm deletion of this DPI level. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>이 DPI 단계를 삭제하시겠습니까? 삭제하면 복구할 수 없으며 다시 추가해야 합니다.</translation>
    </message>
</context>
<context>
    <name>MsFwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.</source>
        <translation>업그레이드 중에는 마우스 연결을 끊거나 소프트웨어를 종료하지 마세요. 업데이트가 완료되면 마우스를 다시 연결하세요.</translation>
    </message>
    <message>
        <source>Last version: </source>
        <translation>최신 버전: </translation>
    </message>
</context>
<context>
    <name>MsLowBatteryWarningPanel</name>
    <message>
        <source>Low Battery Warning</source>
        <translation>배터리 부족 경고</translation>
    </message>
    <message>
        <source>The mouse lighting effects will flash frequently to indicate a low battery</source>
        <translation>배터리가 부족하면 마우스 조명이 자주 깜박여 알려 줍니다</translation>
    </message>
</context>
<context>
    <name>MsMacroSettingPanel</name>
    <message>
        <source>Ignore delay between events</source>
        <translation>이벤트 간 지연 무시</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화 중</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>MsOverviewPanel</name>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>스테이션</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>개요</translation>
    </message>
</context>
<context>
    <name>MsParameterManager</name>
    <message>
        <source>Failed to set Motion Sync</source>
        <translation>모션 싱크 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to set Linear Correction</source>
        <translation>직선 보정 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to set Ripple Correction</source>
        <translation>리플 보정 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to set Glass Over</source>
        <translation>유리 모드 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to set Sensor Angle</source>
        <translation>센서 각도 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to set BtnPress Delay</source>
        <translation>누름 디바운스 지연 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to set BtnLift Delay</source>
        <translation>뗌 디바운스 지연 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to set Wireless8KSwitch</source>
        <translation>무선 8K 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to set Silent Height</source>
        <translation>리프트 오프 거리 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to set wired rate of return</source>
        <translation>유선 폴링 레이트 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to set wireless rate of return</source>
        <translation>무선 폴링 레이트 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to set Windows pointer speed</source>
        <translation>Windows 포인터 속도 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to obtain parameter list information</source>
        <translation>매개변수 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get Return Rate</source>
        <translation>폴링 레이트를 가져오지 못했습니다</translation>
    </message>
</context>
<context>
    <name>MsParameterPage</name>
    <message>
        <source>Parameter</source>
        <translation>파라미터</translation>
    </message>
</context>
<context>
    <name>MsPerformanceTestPage</name>
    <message>
        <source>办公模式</source>
        <translation>오피스 모드</translation>
    </message>
    <message>
        <source>均衡模式</source>
        <translation>밸런스 모드</translation>
    </message>
    <message>
        <source>火力模式</source>
        <translation>파이어 모드</translation>
    </message>
    <message>
        <source>超核模式</source>
        <translation>하이퍼 코어 모드</translation>
    </message>
    <message>
        <source>选择回报率</source>
        <translation>폴링 레이트 선택</translation>
    </message>
    <message>
        <source>选择模式</source>
        <translation>모드 선택</translation>
    </message>
    <message>
        <source>无效</source>
        <translation>유효하지 않음</translation>
    </message>
</context>
<context>
    <name>MsProductColorDisplayPanel</name>
    <message>
        <source>Product color display</source>
        <translation>제품 색상</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>블랙</translation>
    </message>
    <message>
        <source>White</source>
        <translation>화이트</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>핑크</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>그린</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>블루</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>그레이</translation>
    </message>
</context>
<context>
    <name>MsRemapPage</name>
    <message>
        <source>Delete macro file</source>
        <translation>매크로 파일 삭제</translation>
    </message>
    <message>
        <source>Confirm deletion of this macro file. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>이 매크로 파일을 삭제하시겠습니까? 삭제하면 복구할 수 없으며 다시 추가해야 합니다.</translation>
    </message>
    <message>
        <source>Disable key</source>
        <translation>키 비활성화</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, 선택됨</translation>
    </message>
    <message>
        <source>%1, assigned %2, selected</source>
        <translation>%1, %2 할당됨, 선택됨</translation>
    </message>
    <message>
        <source>%1, assigned %2</source>
        <translation>%1, %2 할당됨</translation>
    </message>
    <message>
        <source>Mouse buttons</source>
        <translation>마우스 버튼</translation>
    </message>
    <message>
        <source>Buttons that play this macro go back to their default functions first: %1</source>
        <translation>이 매크로를 재생하는 버튼은 먼저 기본 기능으로 돌아갑니다: %1</translation>
    </message>
</context>
<context>
    <name>MsRfStrengthPanel</name>
    <message>
        <source>RF enhanced</source>
        <translation>RF 강화</translation>
    </message>
    <message>
        <source>Enhanced RF switch</source>
        <translation>RF 강화 스위치</translation>
    </message>
</context>
<context>
    <name>MsSettingPage</name>
    <message>
        <source>Factory reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>모든 개인 설정이 삭제됩니다. 공장 초기화를 하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Dongle Firmware Update</source>
        <translation>리시버 펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Firmware update log</source>
        <translation>펌웨어 업데이트 기록</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>리시버 업데이트 기록</translation>
    </message>
</context>
<context>
    <name>MsWirelessSleepTimePanel</name>
    <message>
        <source>Wireless Sleep Time</source>
        <translation>무선 절전 시간</translation>
    </message>
    <message>
        <source>The mouse will enter sleep mode if not used within the specified time</source>
        <translation>지정한 시간 동안 사용하지 않으면 마우스가 절전 모드로 전환됩니다</translation>
    </message>
    <message>
        <source>After turning off, the mouse will no longer automatically enter sleep mode</source>
        <translation>끄면 마우스가 더 이상 자동으로 절전 모드로 전환되지 않습니다</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Ultra Performance Mode uses high power for full-speed scanning. Keep standby time under 15 minutes to save battery.</source>
        <translation>울트라 퍼포먼스 모드는 최고 속도 스캔으로 전력을 많이 사용합니다. 배터리를 아끼려면 대기 시간을 15분 이내로 설정하세요.</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 켜기/끄기</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 수준</translation>
    </message>
</context>
<context>
    <name>OverlayCloseButton</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>OverviewManager</name>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>연결 방식</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>마우스 펌웨어 버전</translation>
    </message>
    <message>
        <source>Dongle firmware version</source>
        <translation>수신기 펌웨어 버전</translation>
    </message>
    <message>
        <source>Keyboard firmware version</source>
        <translation>키보드 펌웨어 버전</translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation>Win 키 잠금</translation>
    </message>
    <message>
        <source>Wireless sleep time</source>
        <translation>무선 절전 시간</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>폴링 레이트</translation>
    </message>
    <message>
        <source>Lighting effect</source>
        <translation>조명 효과</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Number of gears</source>
        <translation>DPI 단계 수</translation>
    </message>
    <message>
        <source>Current gear</source>
        <translation>현재 DPI 단계</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>현재 버전</translation>
    </message>
    <message>
        <source>Window mode</source>
        <translation>창 크기</translation>
    </message>
    <message>
        <source>Automatic startup</source>
        <translation>자동 실행</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Scroll one page</source>
        <translation>한 번에 한 페이지씩 스크롤</translation>
    </message>
    <message>
        <source>Scroll </source>
        <translation>한 번에 </translation>
    </message>
    <message>
        <source> lines</source>
        <translation> 줄 스크롤</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>포인터 속도</translation>
    </message>
    <message>
        <source>Roller speed</source>
        <translation>휠 스크롤 속도</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Adative</source>
        <translation>적응형</translation>
    </message>
    <message>
        <source>Maximum RF</source>
        <translation>최대 출력</translation>
    </message>
    <message>
        <source>true</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>false</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Communication
protocol</source>
        <translation>통신
프로토콜</translation>
    </message>
    <message>
        <source>Key scan rate</source>
        <translation>키 스캔 레이트</translation>
    </message>
    <message>
        <source>RF strategy</source>
        <translation>RF 출력 모드</translation>
    </message>
    <message>
        <source>Motion sync</source>
        <translation>모션 싱크</translation>
    </message>
    <message>
        <source>Linear correction</source>
        <translation>직선 보정</translation>
    </message>
    <message>
        <source>Ripple correction</source>
        <translation>리플 보정</translation>
    </message>
    <message>
        <source>Lift-off distance(mm)</source>
        <translation>리프트 오프 거리(mm)</translation>
    </message>
    <message>
        <source>Buttons press debounce delay</source>
        <translation>버튼 누름 디바운스 시간</translation>
    </message>
    <message>
        <source>Buttons lift debounce delay</source>
        <translation>버튼 뗌 디바운스 시간</translation>
    </message>
    <message>
        <source>Glass track technology</source>
        <translation>유리 표면 트래킹</translation>
    </message>
    <message>
        <source>Sensor angle</source>
        <translation>센서 각도</translation>
    </message>
    <message>
        <source>Sleep time</source>
        <translation>절전 시간</translation>
    </message>
    <message>
        <source>(macro)</source>
        <translation>(매크로)</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>유선</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>무선</translation>
    </message>
    <message>
        <source>ble</source>
        <translation>블루투스</translation>
    </message>
    <message>
        <source>Initial protocol</source>
        <translation>기본 프로토콜</translation>
    </message>
    <message>
        <source>Efficient protocol turbo</source>
        <translation>고효율 프로토콜</translation>
    </message>
</context>
<context>
    <name>OverviewPopup</name>
    <message>
        <source>Failed to obtain device information</source>
        <translation>장치 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>개요</translation>
    </message>
</context>
<context>
    <name>OverviewSection</name>
    <message>
        <source>Basic</source>
        <translation>기본 정보</translation>
    </message>
    <message>
        <source>Under-switch Light</source>
        <translation>스위치 하단 조명</translation>
    </message>
    <message>
        <source>Decorative light</source>
        <translation>장식 조명</translation>
    </message>
    <message>
        <source>Software settings</source>
        <translation>소프트웨어 설정</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>측면 조명</translation>
    </message>
    <message>
        <source>Charging light</source>
        <translation>충전 표시등</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>OLED settings</source>
        <translation>OLED 설정</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>파라미터</translation>
    </message>
    <message>
        <source>Light strip</source>
        <translation>라이트 스트립</translation>
    </message>
    <message>
        <source>Nameplate light</source>
        <translation>네임플레이트 조명</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>화면</translation>
    </message>
</context>
<context>
    <name>PairInfo</name>
    <message>
        <source>Press the 3 mouse buttons [left, middle, right] simultaneously</source>
        <translation>마우스의 버튼 3개 [왼쪽, 가운데, 오른쪽]를 동시에 눌러 주세요</translation>
    </message>
    <message>
        <source>Make sure the keyboard is switched to 2.4g mode;</source>
        <translation>키보드가 2.4G 모드인지 확인한 후</translation>
    </message>
    <message>
        <source>press and hold FN+4 according to the model</source>
        <translation>모델에 따라 FN+4를 길게 누르세요</translation>
    </message>
    <message>
        <source>press and hold FN+R according to the model</source>
        <translation>모델에 따라 FN+R을 길게 누르세요</translation>
    </message>
    <message>
        <source>3 seconds to enter pairing</source>
        <translation>3초 후 페어링 모드로 전환됩니다</translation>
    </message>
    <message>
        <source>Pairing..</source>
        <translation>페어링 중..</translation>
    </message>
    <message>
        <source>Pairing successful!</source>
        <translation>페어링에 성공했습니다!</translation>
    </message>
    <message>
        <source>Pairing failed, please try again</source>
        <translation>페어링에 실패했습니다. 다시 시도해 주세요</translation>
    </message>
</context>
<context>
    <name>PairInfo_JX</name>
    <message>
        <source>Pairing successful!</source>
        <translation>페어링에 성공했습니다!</translation>
    </message>
    <message>
        <source>Pairing failed, please try again</source>
        <translation>페어링에 실패했습니다. 다시 시도해 주세요</translation>
    </message>
</context>
<context>
    <name>PairingPop</name>
    <message>
        <source>Pair computers</source>
        <translation>컴퓨터 페어링</translation>
    </message>
    <message>
        <source>This computer: %1</source>
        <translation>이 컴퓨터: %1</translation>
    </message>
    <message>
        <source>Other computer: %1</source>
        <translation>상대 컴퓨터: %1</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>페어링 코드</translation>
    </message>
    <message>
        <source>Working out the code…</source>
        <translation>코드를 계산하는 중…</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>페어링</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1에 연결하는 중…</translation>
    </message>
    <message>
        <source>%1 has confirmed. Pair only if it shows the same code.</source>
        <translation>%1에서 확인했습니다. 같은 코드가 표시될 때만 페어링하세요.</translation>
    </message>
    <message>
        <source>Pair only if %1 shows the same code, then confirm it there too. Paired computers share their clipboard and follow the mouse.</source>
        <translation>%1에 같은 코드가 표시될 때만 페어링하고 %1에서도 확인하세요. 페어링된 컴퓨터는 클립보드를 공유하고 마우스를 따라 전환됩니다.</translation>
    </message>
    <message>
        <source>Waiting for %1 to confirm</source>
        <translation>%1의 확인을 기다리는 중</translation>
    </message>
    <message>
        <source>%1 needs a newer Orvane to pair</source>
        <translation>%1과(와) 페어링하려면 최신 Orvane이 필요합니다</translation>
    </message>
    <message>
        <source>Paired with %1.</source>
        <translation>%1과(와) 페어링했습니다.</translation>
    </message>
    <message>
        <source>%1 did not pair.</source>
        <translation>%1에서 페어링하지 않았습니다.</translation>
    </message>
    <message>
        <source>Not paired: the code was not confirmed on both computers within 2 minutes.</source>
        <translation>페어링되지 않음: 2분 안에 두 컴퓨터 모두에서 코드가 확인되지 않았습니다.</translation>
    </message>
    <message>
        <source>Not paired: %1 did not follow the pairing exchange.</source>
        <translation>페어링되지 않음: %1이(가) 페어링 절차를 따르지 않았습니다.</translation>
    </message>
    <message>
        <source>Not paired: the connection to %1 was lost.</source>
        <translation>페어링되지 않음: %1과(와)의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>Pairing cancelled.</source>
        <translation>페어링을 취소했습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>PicCarousel</name>
    <message>
        <source>Please select the image to display in the action bar below</source>
        <translation>아래 작업 표시줄에서 표시할 이미지를 선택하세요</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>돌아가기</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Upload screen display</source>
        <translation>화면 표시 업로드</translation>
    </message>
    <message>
        <source>Confirm Replace</source>
        <translation>교체 확인</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>이전 사진</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>다음 사진</translation>
    </message>
    <message>
        <source>空白页可在自定义图片/文字功能中添加显示</source>
        <translation>빈 페이지에는 사용자 지정 이미지/텍스트 기능으로 표시할 내용을 추가할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>PlaybackSettings</name>
    <message>
        <source>Times of cycle</source>
        <translation>반복 횟수</translation>
    </message>
    <message>
        <source>Use the assigned key to switch playback on / off</source>
        <translation>할당된 키로 재생 켜기/끄기 전환</translation>
    </message>
    <message>
        <source>Play when pressed</source>
        <translation>누르고 있는 동안 재생</translation>
    </message>
</context>
<context>
    <name>PollingRatePanel_ZKOLD</name>
    <message>
        <source>OTA type 8000HZ</source>
        <translation>OTA 방식 8000HZ</translation>
    </message>
    <message>
        <source>Enabling OTA 8000HZ reporting rate may cause abnormal mouse operation due to computer configuration and CPU resource usage. Please use it with caution (this function speeds up the native wireless 4K chip to 8K)</source>
        <translation>OTA 8000HZ 폴링 레이트를 켜면 컴퓨터 구성과 CPU 사용량에 따라 마우스가 비정상적으로 동작할 수 있습니다. 신중하게 사용하세요(이 기능은 기본 무선 4K 칩을 8K로 가속합니다)</translation>
    </message>
</context>
<context>
    <name>PresetColumn</name>
    <message>
        <source>Customize</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>RT toggle key</source>
        <translation>RT 전환</translation>
    </message>
</context>
<context>
    <name>ProductColorCard</name>
    <message>
        <source>Black</source>
        <translation>블랙</translation>
    </message>
    <message>
        <source>White</source>
        <translation>화이트</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>핑크</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>그린</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>블루</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>그레이</translation>
    </message>
    <message>
        <source>Product color display</source>
        <translation>제품 색상 표시</translation>
    </message>
</context>
<context>
    <name>ProductColorDisplayPanel</name>
    <message>
        <source>Product color display</source>
        <translation>제품 색상</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>블랙</translation>
    </message>
    <message>
        <source>White</source>
        <translation>화이트</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>핑크</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>그린</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>블루</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>그레이</translation>
    </message>
</context>
<context>
    <name>ProfileSettingPanel</name>
    <message>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a configuration from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>위의 가상 키를 클릭한 후 오른쪽에서 프로필을 선택하거나, 오른쪽 항목을 위의 가상 키로 드래그하여 키 매핑을 완료할 수 있습니다</translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation>이전 프로필</translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation>다음 프로필</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>프로필 %1</translation>
    </message>
    <message>
        <source>It is recommended to set shortcut keys with the same function in multiple configurations at the same time to avoid using shortcut keys to switch from configuration A to configuration B and being unable to use shortcut keys to switch back.</source>
        <translation>여러 프로필에 같은 기능의 단축키를 함께 설정하는 것을 권장합니다. 단축키로 프로필 A에서 B로 전환한 뒤 단축키로 다시 돌아올 수 없는 상황을 막을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>QrCodeWeixin</name>
    <message>
        <source>knew</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>RGBTextField</name>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
</context>
<context>
    <name>RSSettingPanel</name>
    <message>
        <source>RS key binding</source>
        <translation>RS 키 바인딩</translation>
    </message>
    <message>
        <source>Add two keys to bind from the preview above</source>
        <translation>위의 미리 보기에서 바인딩할 두 키를 추가하세요</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>퀵 트리거</translation>
    </message>
    <message>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>활성화하면 RT 기능과 함께 적용됩니다. RT 감도는 &quot;키 스트로크&quot; 페이지에서 조정할 수 있습니다</translation>
    </message>
    <message>
        <source>Actuation point settings</source>
        <translation>작동 지점 설정</translation>
    </message>
    <message>
        <source>Set the actuation points for the two bound keys. When both keys reach the actuation height, the RS function activates. The key closer to bottoming out triggers first, while the other is released. Upon full bottoming out, both keys trigger simultaneously.</source>
        <translation>바인딩한 두 키의 작동 지점을 설정합니다. 두 키가 모두 작동 높이에 도달하면 RS 기능이 작동하며, 바닥에 더 가까운 키가 먼저 입력되고 다른 키는 해제됩니다. 끝까지 누르면 두 키가 동시에 입력됩니다.</translation>
    </message>
</context>
<context>
    <name>RateBar</name>
    <message>
        <source>Polling rate</source>
        <translation>폴링 레이트</translation>
    </message>
</context>
<context>
    <name>ReadDataHandler</name>
    <message>
        <source>Failed to read macros</source>
        <translation>매크로를 읽지 못했습니다</translation>
    </message>
    <message>
        <source>Nothing to export from this device</source>
        <translation>이 장치에는 내보낼 항목이 없습니다</translation>
    </message>
</context>
<context>
    <name>ReadingPlaceholder</name>
    <message>
        <source>Reading…</source>
        <translation>읽는 중…</translation>
    </message>
</context>
<context>
    <name>ReceiverPairingPage</name>
    <message>
        <source>Please select the device paired with the receiver</source>
        <translation>수신기와 페어링할 장치를 선택해 주세요</translation>
    </message>
    <message>
        <source>1. Please connect the product to be paired with a wired connection; 2. After selecting the device that requires the receiver to be paired, click Continue</source>
        <translation>1. 페어링할 제품을 유선으로 연결해 주세요. 2. 수신기와 페어링할 장치를 선택한 후 [계속]을 클릭해 주세요</translation>
    </message>
    <message>
        <source>Device not detected, please try again</source>
        <translation>장치가 감지되지 않았습니다. 다시 시도해 주세요</translation>
    </message>
    <message>
        <source>Continue (Enter key)</source>
        <translation>계속 (Enter 키)</translation>
    </message>
    <message>
        <source>Please follow the steps</source>
        <translation>다음 단계에 따라 진행해 주세요</translation>
    </message>
    <message>
        <source>It is detected that there are currently multiple receivers, please keep only one.</source>
        <translation>수신기가 여러 개 감지되었습니다. 수신기는 하나만 연결해 주세요.</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>1단계</translation>
    </message>
    <message>
        <source>Plug the receiver into the computer</source>
        <translation>수신기를 컴퓨터에 연결해 주세요</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>2단계</translation>
    </message>
    <message>
        <source>Disconnect the wired connection first, 
 turn on the mouse power switch and then turn it on again</source>
        <translation>먼저 유선 연결을 해제하고
 마우스 전원 스위치를 껐다가 다시 켜 주세요</translation>
    </message>
    <message>
        <source>Disconnect the wired connection first, 
 and then switch the keyboard to 2.4G mode</source>
        <translation>먼저 유선 연결을 해제한 후
 키보드를 2.4G 모드로 전환해 주세요</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>블루투스</translation>
    </message>
    <message>
        <source>Connect the mouse in wired mode and plug the receiver into the computer</source>
        <translation>마우스를 유선으로 연결하고 수신기를 컴퓨터에 연결해 주세요</translation>
    </message>
    <message>
        <source>Please select the device ID</source>
        <translation>장치 ID를 선택해 주세요</translation>
    </message>
    <message>
        <source>Please select a device ID first</source>
        <translation>먼저 장치 ID를 선택해 주세요</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>3단계</translation>
    </message>
    <message>
        <source>Disconnect the wired connection</source>
        <translation>유선 연결을 해제해 주세요</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>4단계</translation>
    </message>
    <message>
        <source>Turn off the power, switch to 2.4G mode, then hold the Bluetooth button until the indicator flashes rapidly</source>
        <translation>전원을 끄고 2.4G 모드로 전환한 다음, 표시등이 빠르게 깜박일 때까지 블루투스 버튼을 길게 눌러 주세요</translation>
    </message>
    <message>
        <source>Turn off the power switch and then switch it back to 2.4G while pressing the left, middle, and right buttons</source>
        <translation>전원 스위치를 끈 다음, 왼쪽·가운데·오른쪽 버튼을 누른 상태로 다시 2.4G로 전환해 주세요</translation>
    </message>
</context>
<context>
    <name>RecordedContentPanel</name>
    <message>
        <source>Press Start recording, then type keys, or click and turn the wheel over this area</source>
        <translation>&quot;녹화 시작&quot;을 누른 뒤 키를 입력하거나 이 영역에서 클릭하고 휠을 돌리세요</translation>
    </message>
    <message>
        <source>Press Start Recording, then type keys or click over this area</source>
        <translation>&quot;녹화 시작&quot;을 누른 뒤 키를 입력하거나 이 영역에서 클릭하세요</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>초</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Recorded Content</source>
        <translation>녹화 내용</translation>
    </message>
    <message>
        <source>Delay %1 %2</source>
        <translation>지연 %1 %2</translation>
    </message>
    <message>
        <source>Move X: %1, Y: %2</source>
        <translation>이동 X: %1, Y: %2</translation>
    </message>
    <message>
        <source>Wheel forward</source>
        <translation>휠 앞으로</translation>
    </message>
    <message>
        <source>Wheel back</source>
        <translation>휠 뒤로</translation>
    </message>
    <message>
        <source>Wheel left</source>
        <translation>휠 왼쪽</translation>
    </message>
    <message>
        <source>Wheel right</source>
        <translation>휠 오른쪽</translation>
    </message>
    <message>
        <source>%1 pressed</source>
        <translation>%1 누름</translation>
    </message>
    <message>
        <source>%1 released</source>
        <translation>%1 뗌</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %3개 중 %2번째</translation>
    </message>
</context>
<context>
    <name>RemapGrid</name>
    <message>
        <source>Remap</source>
        <translation>키 매핑</translation>
    </message>
</context>
<context>
    <name>RenamePopup</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>If the name is duplicated, the existing material will be overwritten.</source>
        <translation>같은 이름이 이미 있으면 기존 항목을 덮어씁니다.</translation>
    </message>
</context>
<context>
    <name>RestartInfo</name>
    <message>
        <source>Restart Required</source>
        <translation>다시 시작 필요</translation>
    </message>
    <message>
        <source>To ensure the driver works properly, please restart your computer after installation to use all features. If the issue persists after restart, please contact customer support.</source>
        <translation>드라이버가 정상적으로 작동하고 모든 기능을 사용하려면 설치 후 컴퓨터를 다시 시작해 주세요. 다시 시작한 후에도 문제가 계속되면 고객 지원팀에 문의해 주세요.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
</context>
<context>
    <name>RfStrategyControl</name>
    <message>
        <source>RF strategy</source>
        <translation>RF 출력 모드</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>적응형</translation>
    </message>
    <message>
        <source>Maximum RF</source>
        <translation>최대 출력</translation>
    </message>
    <message>
        <source>Intelligently adjust RF power according to signal strength to save energy</source>
        <translation>신호 세기에 따라 RF 출력을 자동 조절하여 전력을 절약합니다</translation>
    </message>
    <message>
        <source>Full-bar RF signal with boosted power output</source>
        <translation>출력을 높여 항상 최대 신호 세기</translation>
    </message>
</context>
<context>
    <name>RippleCorrectionPanel</name>
    <message>
        <source>Ripple correction</source>
        <translation>리플 보정</translation>
    </message>
    <message>
        <source>Adjust the jitter of the mouse under high DPI to smoothly control the movement speed</source>
        <translation>높은 DPI에서 마우스 흔들림을 보정하여 이동 속도를 부드럽게 제어합니다</translation>
    </message>
</context>
<context>
    <name>SOCDSettingPanel</name>
    <message>
        <source>SOCD key binding</source>
        <translation>SOCD 키 바인딩</translation>
    </message>
    <message>
        <source>Add two keys to bind from the preview above</source>
        <translation>위의 미리 보기에서 바인딩할 두 키를 추가하세요</translation>
    </message>
    <message>
        <source>Subsequently overwrite</source>
        <translation>나중 입력 우선</translation>
    </message>
    <message>
        <source>The key pressed later triggers first, while the key pressed earlier is released. The key pressed earlier must be fully released and pressed again to trigger anew.</source>
        <translation>나중에 누른 키가 먼저 입력되고 먼저 누른 키는 해제됩니다. 먼저 누른 키를 다시 입력하려면 완전히 뗀 후 다시 눌러야 합니다.</translation>
    </message>
    <message>
        <source>Absolute priority trigger</source>
        <translation>절대 우선</translation>
    </message>
    <message>
        <source>One of the keys can be selected for absolute priority triggering. Regardless of the state of the unselected key, the selected key will always trigger first when pressed</source>
        <translation>두 키 중 하나를 절대 우선으로 선택할 수 있습니다. 선택하지 않은 키의 상태와 관계없이 선택한 키를 누르면 항상 먼저 입력됩니다</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>상쇄</translation>
    </message>
    <message>
        <source>When both keys are pressed simultaneously, neither will trigger. Once one key is fully released, the other key will trigger.</source>
        <translation>두 키를 동시에 누르면 어느 쪽도 입력되지 않습니다. 한 키를 완전히 떼면 다른 키가 입력됩니다.</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>퀵 트리거</translation>
    </message>
    <message>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>활성화하면 RT 기능과 함께 적용됩니다. RT 감도는 &quot;키 스트로크&quot; 페이지에서 조정할 수 있습니다</translation>
    </message>
    <message>
        <source>Actuation point settings</source>
        <translation>작동 지점 설정</translation>
    </message>
    <message>
        <source>Set the actuation points for both bound keys. When both keys reach the actuation height, the SOCD function activates</source>
        <translation>바인딩한 두 키의 작동 지점을 설정합니다. 두 키가 모두 작동 높이에 도달하면 SOCD 기능이 작동합니다</translation>
    </message>
    <message>
        <source>Both keys trigger simultaneously when fully bottomed out</source>
        <translation>끝까지 누르면 두 키 동시 입력</translation>
    </message>
</context>
<context>
    <name>SRDisplayManager</name>
    <message>
        <source>HomePage</source>
        <translation>홈 화면</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Failed to add</source>
        <translation>추가 실패</translation>
    </message>
    <message>
        <source>Picture list acquisition exception, unable to add. Please re-enter the driver.</source>
        <translation>이미지 목록을 가져오지 못해 추가할 수 없습니다. 드라이버를 다시 실행해 주세요.</translation>
    </message>
    <message>
        <source>Image upload failed</source>
        <translation>이미지 업로드 실패</translation>
    </message>
    <message>
        <source>Image uploads have reached their maximum</source>
        <translation>업로드할 수 있는 이미지 수가 최대에 도달했습니다</translation>
    </message>
    <message>
        <source>Delete Material</source>
        <translation>소재 삭제</translation>
    </message>
    <message>
        <source>Re-upload required after deletion, Confirm to delete this material</source>
        <translation>삭제 후에는 다시 업로드해야 합니다. 이 소재를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Image naming</source>
        <translation>이미지 이름 지정</translation>
    </message>
    <message>
        <source>Upload and save</source>
        <translation>업로드 후 저장</translation>
    </message>
    <message>
        <source>Unsaved Content Warning</source>
        <translation>저장되지 않은 내용 경고</translation>
    </message>
    <message>
        <source>Switch Page,Unsaved records will be cleared,Would you like to upload the screen display first?</source>
        <translation>페이지를 전환하면 저장되지 않은 내용이 지워집니다. 먼저 화면 표시를 업로드하시겠습니까?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>나가기</translation>
    </message>
    <message>
        <source>Upload Display</source>
        <translation>표시 업로드</translation>
    </message>
    <message>
        <source>Upload Screen Display</source>
        <translation>화면 표시 업로드</translation>
    </message>
    <message>
        <source>Name cannot be the same as the home page name.</source>
        <translation>홈 화면과 같은 이름은 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid picture name</source>
        <translation>유효하지 않은 이미지 이름입니다</translation>
    </message>
    <message>
        <source>Failed to get HomeBackground</source>
        <translation>홈 화면 배경을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get picture list</source>
        <translation>이미지 목록을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get ScreenTime</source>
        <translation>표시 시간을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set HomeBackground</source>
        <translation>홈 화면 배경을 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set setScreenTime</source>
        <translation>표시 시간을 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>The home page cannot be deleted.</source>
        <translation>홈 화면은 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to delete this picture</source>
        <translation>이 이미지를 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set the name.</source>
        <translation>이름을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>The image path is empty.</source>
        <translation>이미지 경로가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Image deleted successfully</source>
        <translation>이미지를 삭제했습니다</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 존재하지 않습니다</translation>
    </message>
    <message>
        <source>Failed to rename this picture</source>
        <translation>이 이미지의 이름을 변경하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to analyze this picture</source>
        <translation>이 이미지를 분석하지 못했습니다</translation>
    </message>
    <message>
        <source>Image uploaded successfully. </source>
        <translation>이미지를 업로드했습니다. </translation>
    </message>
    <message>
        <source>This picture cannot be read.</source>
        <translation>이 사진을 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SRPlayShowManager</name>
    <message>
        <source>Custom Display</source>
        <translation>사용자 지정 표시</translation>
    </message>
    <message>
        <source>Playback Order</source>
        <translation>재생 순서</translation>
    </message>
</context>
<context>
    <name>STLightingManager</name>
    <message>
        <source>Failed to get current lighting effect Model</source>
        <translation>현재 조명 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get current lighting effect</source>
        <translation>현재 조명 효과의 설정값을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get current Singlelighting effect</source>
        <translation>현재 그라데이션 색상을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to switch lighting effect</source>
        <translation>조명 효과를 전환하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to update current Singlelighting effect</source>
        <translation>그라데이션 색상을 업데이트하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to update current lighting effect</source>
        <translation>조명 효과를 업데이트하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to synchronized lighting effect</source>
        <translation>조명 효과를 동기화하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set newLightMode</source>
        <translation>충전 상태 모드를 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set newLightSwitch</source>
        <translation>조명 켜기/끄기를 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Light strip turned on successfully</source>
        <translation>라이트 스트립을 켰습니다</translation>
    </message>
    <message>
        <source>Light strip turned off successfully</source>
        <translation>라이트 스트립을 껐습니다</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>브리딩</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>웨이브</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>플로우</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>플래시</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>그라데이션</translation>
    </message>
</context>
<context>
    <name>STLightingPage</name>
    <message>
        <source>Light strip</source>
        <translation>라이트 스트립</translation>
    </message>
    <message>
        <source>Nameplate light</source>
        <translation>네임플레이트 조명</translation>
    </message>
</context>
<context>
    <name>STSettingManager</name>
    <message>
        <source>Failed to read frequency band</source>
        <translation>주파수 대역을 읽지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to write frequency band</source>
        <translation>주파수 대역을 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Fail to set screen light</source>
        <translation>화면 밝기를 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Factory reset successful</source>
        <translation>공장 초기화가 완료되었습니다</translation>
    </message>
    <message>
        <source>Factory reset failed</source>
        <translation>공장 초기화에 실패했습니다</translation>
    </message>
</context>
<context>
    <name>STSettingPage</name>
    <message>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>모든 개인 설정이 삭제됩니다. 공장 초기화를 진행하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Firmware update log</source>
        <translation>펌웨어 업데이트 내역</translation>
    </message>
    <message>
        <source>Dongle update log</source>
        <translation>리시버 업데이트 내역</translation>
    </message>
</context>
<context>
    <name>SensorAnglePanel</name>
    <message>
        <source>Sensor angle</source>
        <translation>센서 각도</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdatePopup</name>
    <message>
        <source>New version detected!</source>
        <translation>새 버전이 있습니다!</translation>
    </message>
    <message>
        <source>Hi, would you like to update the Orvane driver software now? This update mainly includes the following features:</source>
        <translation>지금 Orvane 드라이버 소프트웨어를 업데이트하시겠습니까? 이번 업데이트의 주요 내용은 다음과 같습니다:</translation>
    </message>
    <message>
        <source>Maybe later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Latest version: </source>
        <translation>최신 버전: </translation>
    </message>
</context>
<context>
    <name>SrCustomDisplayPanel</name>
    <message>
        <source>*Check to display</source>
        <translation>*체크하면 표시됩니다</translation>
    </message>
    <message>
        <source>Set Display Duration</source>
        <translation>표시 시간 설정</translation>
    </message>
    <message>
        <source>Display duration of %1</source>
        <translation>%1 표시 시간</translation>
    </message>
</context>
<context>
    <name>SrParameterPanel</name>
    <message>
        <source>Wallpaper %1</source>
        <translation>배경화면 %1</translation>
    </message>
</context>
<context>
    <name>SrPicturePanel</name>
    <message>
        <source>Custom Materials</source>
        <translation>사용자 지정 소재</translation>
    </message>
    <message>
        <source>Upload formats only support JPG, PNG, GIF</source>
        <translation>JPG, PNG, GIF 형식만 업로드할 수 있습니다</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>이미지 추가</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 삭제</translation>
    </message>
</context>
<context>
    <name>SrPlayOrderPanel</name>
    <message>
        <source>*Drag to sort</source>
        <translation>*드래그하여 정렬</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>홈 화면</translation>
    </message>
</context>
<context>
    <name>SrRGBPanel</name>
    <message>
        <source>latest</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>빨강 값</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>초록 값</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>파랑 값</translation>
    </message>
</context>
<context>
    <name>SrTextPanel</name>
    <message>
        <source>Please enter text</source>
        <translation>텍스트를 입력하세요</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>big</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>글자 색상</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>배경 색상</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Font size: %1</source>
        <translation>글꼴 크기: %1</translation>
    </message>
</context>
<context>
    <name>StCustomRGBPanel</name>
    <message>
        <source>End color</source>
        <translation>끝 색상</translation>
    </message>
    <message>
        <source>Start color</source>
        <translation>시작 색상</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>빨강 값</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>초록 값</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>파랑 값</translation>
    </message>
</context>
<context>
    <name>StFrequencyBandPanel</name>
    <message>
        <source>Frequency band</source>
        <translation>주파수 대역</translation>
    </message>
    <message>
        <source>After adjusting the frequency band, place the mouse on the base to re-pair</source>
        <translation>주파수 대역을 변경한 후 마우스를 베이스에 올려 다시 페어링하세요</translation>
    </message>
</context>
<context>
    <name>StFwUpGrade</name>
    <message>
        <source>Firmware update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.</source>
        <translation>업그레이드 중에는 마우스 연결을 해제하거나 소프트웨어를 종료하지 마세요. 업데이트가 완료되면 마우스를 다시 연결해 주세요.</translation>
    </message>
    <message>
        <source>Last version: </source>
        <translation>최신 버전: </translation>
    </message>
</context>
<context>
    <name>StGradientDirectionPanel</name>
    <message>
        <source>Light Direction</source>
        <translation>조명 방향</translation>
    </message>
</context>
<context>
    <name>StLightEffectsPanel</name>
    <message>
        <source>Synchronized headphones</source>
        <translation>헤드폰과 동기화</translation>
    </message>
    <message>
        <source>Synchronized station</source>
        <translation>스테이션과 동기화</translation>
    </message>
    <message>
        <source>Synchronized nameplate light</source>
        <translation>네임플레이트 조명과 동기화</translation>
    </message>
    <message>
        <source>Synchronized light strip</source>
        <translation>라이트 스트립과 동기화</translation>
    </message>
    <message>
        <source>Lighting Effects</source>
        <translation>조명 효과</translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation>충전 상태</translation>
    </message>
    <message>
        <source>Display mouse battery priority when checked</source>
        <translation>체크하면 마우스 배터리 잔량을 우선 표시합니다</translation>
    </message>
    <message>
        <source>Ambient Lighting</source>
        <translation>앰비언트 조명</translation>
    </message>
    <message>
        <source>Custom priority, no charge lights</source>
        <translation>사용자 지정 우선, 충전 표시등 없음</translation>
    </message>
    <message>
        <source>Charging Indicator</source>
        <translation>충전 표시등</translation>
    </message>
    <message>
        <source>Ambient light shows charging status</source>
        <translation>앰비언트 조명으로 충전 상태를 표시합니다</translation>
    </message>
    <message>
        <source>Lighting Effects on/off</source>
        <translation>조명 효과 켜기/끄기</translation>
    </message>
</context>
<context>
    <name>StScreenLightSliderPanel</name>
    <message>
        <source>Screen Light</source>
        <translation>화면 밝기</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Orvane cannot start: HOME is not set and the user account names no home folder. Set HOME and start it again.</source>
        <translation>Orvane을 시작할 수 없습니다: HOME이 설정되지 않았고 사용자 계정에도 홈 폴더가 없습니다. HOME을 설정한 후 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Orvane cannot start: DISPLAY is not set, so there is no X display to show its window on.</source>
        <translation>Orvane을 시작할 수 없습니다: DISPLAY가 설정되지 않아 창을 표시할 X 디스플레이가 없습니다.</translation>
    </message>
    <message>
        <source>Orvane cannot start: no X server answers at DISPLAY=%1.</source>
        <translation>Orvane을 시작할 수 없습니다: DISPLAY=%1에서 응답하는 X 서버가 없습니다.</translation>
    </message>
</context>
<context>
    <name>StationOverviewManager</name>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>연결 방식</translation>
    </message>
    <message>
        <source>Station firmware version</source>
        <translation>스테이션 펌웨어 버전</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Lighting effect</source>
        <translation>조명 효과</translation>
    </message>
    <message>
        <source>Charging status</source>
        <translation>충전 상태 표시</translation>
    </message>
    <message>
        <source>Charging light</source>
        <translation>충전 표시등</translation>
    </message>
    <message>
        <source>Atmosphere light</source>
        <translation>무드 조명</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>화면 밝기</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>이미지 수</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>유선</translation>
    </message>
    <message>
        <source>Wireless</source>
        <translation>무선</translation>
    </message>
    <message>
        <source>ble</source>
        <translation>블루투스</translation>
    </message>
    <message>
        <source>Failed to obtain device information</source>
        <translation>장치 정보를 가져오지 못했습니다</translation>
    </message>
</context>
<context>
    <name>StepButton</name>
    <message>
        <source>Decrease %1</source>
        <translation>%1 감소</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>감소</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 증가</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>증가</translation>
    </message>
</context>
<context>
    <name>SurroundPannerPanel</name>
    <message>
        <source>Gain %1</source>
        <translation>%1 게인</translation>
    </message>
</context>
<context>
    <name>SurroundSoundStandardPage</name>
    <message>
        <source>Surround panner</source>
        <translation>서라운드 패너</translation>
    </message>
    <message>
        <source>Spatial audio</source>
        <translation>공간 오디오</translation>
    </message>
    <message>
        <source>Virtual 7.1 surround sound</source>
        <translation>가상 7.1 서라운드</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>가까이</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>멀리</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>공간 유형</translation>
    </message>
    <message>
        <source>%1 on/off</source>
        <translation>%1 켜기/끄기</translation>
    </message>
</context>
<context>
    <name>SurroundSoundZW5Page</name>
    <message>
        <source>Virtual 7.1 surround sound</source>
        <translation>가상 7.1 서라운드</translation>
    </message>
    <message>
        <source>Surround Sound Enhancement</source>
        <translation>서라운드 강화</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>가까이</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>멀리</translation>
    </message>
    <message>
        <source>Gaming 7.1</source>
        <translation>게임 7.1</translation>
    </message>
    <message>
        <source>Movie 7.1</source>
        <translation>영화 7.1</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>공간 유형</translation>
    </message>
</context>
<context>
    <name>SyncSurroundPannerSlider</name>
    <message>
        <source>Gain of every channel</source>
        <translation>모든 채널 게인</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>%1 감소</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 증가</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <source>Factory Config</source>
        <translation>공장 기본 설정</translation>
    </message>
    <message>
        <source>Switch configuration successful</source>
        <translation>프로필 전환 완료</translation>
    </message>
    <message>
        <source>Custom Value</source>
        <translation>사용자 지정 값</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Switch RT successfully</source>
        <translation>RT 전환 완료</translation>
    </message>
    <message>
        <source>Switch DPI successfully</source>
        <translation>DPI 전환 완료</translation>
    </message>
    <message>
        <source>Switching return rate successfully</source>
        <translation>폴링 레이트 전환 완료</translation>
    </message>
</context>
<context>
    <name>TGLSettingPanel</name>
    <message>
        <source>Single-click the key to toggle continuous trigger on/off, while a long press triggers continuously until the key is released</source>
        <translation>키를 한 번 클릭하면 연속 입력을 켜고 끄며, 길게 누르면 키를 뗄 때까지 연속 입력합니다</translation>
    </message>
    <message>
        <source>Toggle switch/Continuous trigger</source>
        <translation>토글/연속 입력</translation>
    </message>
    <message>
        <source>Long press duration</source>
        <translation>길게 누르기 시간</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>Use system theme</source>
        <translation>시스템 테마 사용</translation>
    </message>
    <message>
        <source>window size</source>
        <translation>창 크기</translation>
    </message>
    <message>
        <source>(Adjust window display size)</source>
        <translation>(창 표시 크기 조정)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Homepage Advertisement Display</source>
        <translation>홈 화면 광고 표시</translation>
    </message>
</context>
<context>
    <name>TravelDistancePage</name>
    <message>
        <source>Key Level Indication</source>
        <translation>키 눌림 깊이 표시</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Illustration is not displayed correctly,is for reference only</source>
        <translation>그림은 실제와 다를 수 있으며 참고용입니다</translation>
    </message>
    <message>
        <source>Set trigger stroke</source>
        <translation>작동 스트로크 설정</translation>
    </message>
    <message>
        <source>Initial trigger stroke</source>
        <translation>초기 작동 스트로크</translation>
    </message>
    <message>
        <source>RT mode</source>
        <translation>RT 모드</translation>
    </message>
    <message>
        <source>Dynamically adjust trigger and reset travel based on the intent of pressing or releasing the key</source>
        <translation>키를 누르고 떼는 동작에 맞춰 작동 및 리셋 스트로크를 동적으로 조정합니다</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>하단 데드존</translation>
    </message>
    <message>
        <source>Automatically limit the bottom lift reset stroke to enhance stability and prevent disconnection.</source>
        <translation>하단 리셋 스트로크를 자동으로 제한하여 안정성을 높이고 입력 끊김을 방지합니다.</translation>
    </message>
    <message>
        <source>RT trigger sensitivity</source>
        <translation>RT 작동 감도</translation>
    </message>
    <message>
        <source>Keys actuate at set sensitivity and can be re-actuated at reset points.</source>
        <translation>키는 설정한 감도에서 작동하며 리셋 지점에서 다시 작동할 수 있습니다.</translation>
    </message>
    <message>
        <source>RT reset sensitivity</source>
        <translation>RT 리셋 감도</translation>
    </message>
    <message>
        <source>Reset the key at the set sensitivity.</source>
        <translation>설정한 감도로 키를 리셋합니다.</translation>
    </message>
    <message>
        <source>Allows RT sensitivity and trigger distance of less than 0.1mm</source>
        <translation>RT 감도와 작동 거리를 0.1mm 미만으로 허용</translation>
    </message>
    <message>
        <source>When the initial trigger value is less than 0.15mm,false triggering and automatic triggering may occur.Please set it carefully; it is recommended to be greater than 0.15mm.</source>
        <translation>초기 작동값이 0.15mm 미만이면 오작동이나 자동 입력이 발생할 수 있습니다. 신중하게 설정하세요. 0.15mm보다 큰 값을 권장합니다.</translation>
    </message>
    <message>
        <source>When the RT value is less than 0.1mm, your finger may vibrate slightly causing continuous failure to trigger. Please set it carefully; it is recommended to be greater than 0.1mm.</source>
        <translation>RT 값이 0.1mm 미만이면 손가락의 미세한 떨림으로 계속 작동하지 않을 수 있습니다. 신중하게 설정하세요. 0.1mm보다 큰 값을 권장합니다.</translation>
    </message>
    <message>
        <source>Same trigger and reset sensitivity</source>
        <translation>트리거와 리셋 감도 동일하게</translation>
    </message>
    <message>
        <source>Select keys on the keyboard above to set their travel</source>
        <translation>위 키보드에서 키를 선택하면 키 스트로크를 설정할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>TrayIconMenu</name>
    <message>
        <source>Open Orvane</source>
        <translation>Orvane 열기</translation>
    </message>
    <message>
        <source>Reset window size</source>
        <translation>창 크기 초기화</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>UltraFastScanningPage</name>
    <message>
        <source>Hyper Core</source>
        <translation>하이퍼 코어</translation>
    </message>
    <message>
        <source>Ultra-high frequency power, extreme performance release</source>
        <translation>초고주파 파워로 성능을 극한까지 발휘</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>파이어</translation>
    </message>
    <message>
        <source>High-frequency power, unleashing top-tier gaming performance</source>
        <translation>고주파 파워로 최상급 게이밍 성능 발휘</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Balanced power, efficient performance</source>
        <translation>균형 잡힌 전력, 효율적인 성능</translation>
    </message>
    <message>
        <source>*Performance mode adjusts the keyboard response speed, more &apos;S&apos; means lower delay.</source>
        <translation>*성능 모드는 키보드 응답 속도를 조절합니다. &apos;S&apos;가 많을수록 지연이 낮습니다.</translation>
    </message>
    <message>
        <source>WASD performance: </source>
        <translation>WASD 성능: </translation>
    </message>
    <message>
        <source>Other keys&apos; performance: </source>
        <translation>기타 키 성능: </translation>
    </message>
    <message>
        <source>Maximum battery life with light off: </source>
        <translation>조명 끔 최대 배터리 사용 시간: </translation>
    </message>
    <message>
        <source>Auto-on for wired or charging</source>
        <translation>유선 연결 또는 충전 시 자동 켜기</translation>
    </message>
    <message>
        <source>In wireless mode, after connecting the power cable, there is an automatic mode switch with ~5 seconds delay.</source>
        <translation>무선 모드에서 전원 케이블을 연결하면 약 5초 후 모드가 자동으로 전환됩니다.</translation>
    </message>
</context>
<context>
    <name>UpdateLogPopup</name>
    <message>
        <source>Driver update log</source>
        <translation>드라이버 업데이트 내역</translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation>최신 버전</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>지금 업데이트</translation>
    </message>
</context>
<context>
    <name>UpdateOfferPopup</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>지금 업데이트</translation>
    </message>
</context>
<context>
    <name>UpdatePassword</name>
    <message>
        <source>update password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Please enter the original password</source>
        <translation>기존 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Please enter the newPassword</source>
        <translation>새 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Please confirm the newPassword</source>
        <translation>새 비밀번호를 다시 입력하세요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>UploadConfigPopup</name>
    <message>
        <source>Upload the current profile</source>
        <translation>현재 프로필 업로드</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>장치 모델</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>프로필 이름</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>UsbReportPanel</name>
    <message>
        <source>USB report</source>
        <translation>USB 폴링 레이트</translation>
    </message>
</context>
<context>
    <name>UserCenter</name>
    <message>
        <source>:）Cloud Backup, Easily Manage Your Configuration Files</source>
        <translation>:）클라우드 백업으로 프로필을 손쉽게 관리</translation>
    </message>
    <message>
        <source>Account registration</source>
        <translation>계정 가입</translation>
    </message>
    <message>
        <source>Account login</source>
        <translation>계정 로그인</translation>
    </message>
    <message>
        <source>Scan code</source>
        <translation>QR 코드</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>가입</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Account login/Email login</source>
        <translation>계정/이메일 로그인</translation>
    </message>
    <message>
        <source>password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>forgot password</source>
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <source>Register Now</source>
        <translation>지금 가입</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <source>email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Return to login</source>
        <translation>로그인으로 돌아가기</translation>
    </message>
    <message>
        <source>Use WeChat scan to log in and bind</source>
        <translation>WeChat으로 스캔하여 로그인 및 연동</translation>
    </message>
</context>
<context>
    <name>UserConfigure</name>
    <message>
        <source>Bluetooth mode does not support this feature</source>
        <translation>블루투스 모드에서는 이 기능을 지원하지 않습니다</translation>
    </message>
    <message>
        <source>The device supports this feature in wired mode only</source>
        <translation>이 기능은 유선 모드에서만 지원됩니다</translation>
    </message>
    <message>
        <source>Log in to upload backups</source>
        <translation>로그인하면 백업을 업로드할 수 있습니다</translation>
    </message>
    <message>
        <source>Log in to download backups</source>
        <translation>로그인하면 백업을 다운로드할 수 있습니다</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>프로필 추가</translation>
    </message>
    <message>
        <source>%1, picked up: choose a program to bind it to</source>
        <translation>%1 선택됨: 연결할 프로그램을 고르세요</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, 선택됨</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 삭제</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 이름 바꾸기</translation>
    </message>
    <message>
        <source>Upload %1 to the cloud</source>
        <translation>%1을(를) 클라우드에 업로드</translation>
    </message>
    <message>
        <source>Download a profile from the cloud</source>
        <translation>클라우드에서 프로필 다운로드</translation>
    </message>
    <message>
        <source>%1 keeps no profiles: its settings apply as you change them.</source>
        <translation>%1에는 프로필이 없습니다. 설정은 변경하는 즉시 적용됩니다.</translation>
    </message>
    <message>
        <source>%1 has no stored profile yet: its settings apply as you change them.</source>
        <translation>%1에는 아직 저장된 프로필이 없습니다. 설정은 변경하는 즉시 적용됩니다.</translation>
    </message>
    <message>
        <source>My profile</source>
        <translation>내 프로필</translation>
    </message>
</context>
<context>
    <name>UserPopup</name>
    <message>
        <source>Nickname:</source>
        <translation>닉네임:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>계정:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>이메일:</translation>
    </message>
    <message>
        <source>Bind Original Account</source>
        <translation>기존 계정 연동</translation>
    </message>
    <message>
        <source>Bind WeChat</source>
        <translation>WeChat 연동</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Change password (requires account binding)</source>
        <translation>비밀번호 변경 (계정 연동 필요)</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>로그아웃</translation>
    </message>
</context>
<context>
    <name>ViewHandler</name>
    <message>
        <source>Switch configuration successful</source>
        <translation>프로필 전환 완료</translation>
    </message>
    <message>
        <source>Current configuration</source>
        <translation>현재 프로필</translation>
    </message>
    <message>
        <source>Switch RT successfully</source>
        <translation>RT 전환 완료</translation>
    </message>
    <message>
        <source>RT trigger sensitivity</source>
        <translation>래피드 트리거 감도</translation>
    </message>
    <message>
        <source>Custom Value</source>
        <translation>사용자 지정 값</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Switch DPI successfully</source>
        <translation>DPI 전환 완료</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Switching return rate successfully</source>
        <translation>폴링 레이트 전환 완료</translation>
    </message>
    <message>
        <source>Rate of return</source>
        <translation>폴링 레이트</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Experience now</source>
        <translation>지금 시작하기</translation>
    </message>
    <message>
        <source>What&apos;s new in version %1</source>
        <translation>버전 %1의 새로운 기능</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Homepage</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>My profile: </source>
        <translation>내 프로필: </translation>
    </message>
    <message>
        <source>My profile</source>
        <translation>내 프로필</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>새 버전</translation>
    </message>
    <message>
        <source>user</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>다크 테마</translation>
    </message>
    <message>
        <source>Light theme</source>
        <translation>라이트 테마</translation>
    </message>
    <message>
        <source>Software settings</source>
        <translation>소프트웨어 설정</translation>
    </message>
</context>
<context>
    <name>WindowsPointerSpeedSettingPanel</name>
    <message>
        <source>Windows pointer speed setting</source>
        <translation>Windows 포인터 속도 설정</translation>
    </message>
</context>
<context>
    <name>WindowsRollerSpeedSettingPanel</name>
    <message>
        <source>Windows roller speed setting</source>
        <translation>Windows 휠 속도 설정</translation>
    </message>
    <message>
        <source>Scroll the entire line</source>
        <translation>줄 단위로 스크롤</translation>
    </message>
    <message>
        <source>Change by the set number of rows per scroll</source>
        <translation>한 번 스크롤할 때 설정한 줄 수만큼 이동합니다</translation>
    </message>
    <message>
        <source>Scroll full page</source>
        <translation>페이지 단위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll one entire page at a time</source>
        <translation>한 번에 한 페이지씩 스크롤합니다</translation>
    </message>
</context>
<context>
    <name>WirelessSleepTimePanel</name>
    <message>
        <source>Wireless Sleep Time</source>
        <translation>무선 절전 시간</translation>
    </message>
    <message>
        <source>The keyboard will enter sleep mode if not used within the specified time</source>
        <translation>설정한 시간 동안 사용하지 않으면 키보드가 절전 모드로 전환됩니다</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>%1 레벨</translation>
    </message>
</context>
<context>
    <name>Zizivivaz54PerformancePage</name>
    <message>
        <source>Fury gaming</source>
        <translation>퓨리 게이밍</translation>
    </message>
    <message>
        <source>≥20K engine rate
Blazing-fast scanning, extreme performance</source>
        <translation>엔진 레이트 ≥20K
초고속 스캔, 극한의 성능</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>게이밍 하이퍼 코어</translation>
    </message>
    <message>
        <source>≥13K engine rate
Full-throttle esports, power unlocked</source>
        <translation>엔진 레이트 ≥13K
풀스로틀 e스포츠, 성능 해제</translation>
    </message>
    <message>
        <source>≥10K engine rate
Full-throttle esports, power unlocked</source>
        <translation>엔진 레이트 ≥10K
풀스로틀 e스포츠, 성능 해제</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>하이퍼 코어</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>하이퍼 코어 게이밍,
정밀한 반응</translation>
    </message>
</context>
<context>
    <name>ZizivivazPerformancePage</name>
    <message>
        <source>(Corded Gaming)</source>
        <translation>(유선 게이밍)</translation>
    </message>
    <message>
        <source>(Corded
Gaming)</source>
        <translation>(유선
게이밍)</translation>
    </message>
    <message>
        <source>Gaming hyper core</source>
        <translation>게이밍 하이퍼 코어</translation>
    </message>
    <message>
        <source>Full-speed competition,
performance unleashed</source>
        <translation>전속력 경쟁,
성능을 해방하다</translation>
    </message>
    <message>
        <source>Hyper core</source>
        <translation>하이퍼 코어</translation>
    </message>
    <message>
        <source>Hypercore gaming,
precision response</source>
        <translation>하이퍼 코어 게이밍,
정밀한 반응</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>파이어</translation>
    </message>
    <message>
        <source>Master esports with ease</source>
        <translation>e스포츠를 가볍게 제압</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>밸런스</translation>
    </message>
    <message>
        <source>Esports games mastered with ease</source>
        <translation>e스포츠 게임도 여유롭게</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>오피스</translation>
    </message>
    <message>
        <source>Gaming &amp; work,
perfect balance</source>
        <translation>게임과 업무,
완벽한 균형</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Orvane is already running but did not answer; try again in a moment.</source>
        <translation>Orvane이 이미 실행 중이지만 응답하지 않습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
</context>
</TS>
