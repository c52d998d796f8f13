<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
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
    <name>ConfigEngine</name>
    <message>
        <source>Could not save settings: %1</source>
        <translation>설정을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>디스크 공간 부족</translation>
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
    <name>CustomRGBPanel</name>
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
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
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
    <name>KBServiceManager</name>
    <message>
        <source>Right-click to deselect</source>
        <translation>마우스 오른쪽 버튼을 클릭하면 선택이 해제됩니다</translation>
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
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>If you want to help us improve the localized translation of your native language, or find an error, or your native language is not here. You can help too with just a few simple steps. Learn more.</source>
        <translation>모국어 번역 개선에 참여하고 싶거나, 번역 오류를 발견했거나, 모국어가 목록에 없다면 몇 가지 간단한 단계만으로 도움을 주실 수 있습니다. 자세히 알아보기.</translation>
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
    <name>QrCodeWeixin</name>
    <message>
        <source>knew</source>
        <translation>확인</translation>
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
</context>
<context>
    <name>main</name>
    <message>
        <source>Orvane is already running but did not answer; try again in a moment.</source>
        <translation>Orvane이 이미 실행 중이지만 응답하지 않습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
</context>
</TS>
