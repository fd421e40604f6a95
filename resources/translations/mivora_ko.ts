<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>리마인더로 받을 내용을 입력하세요.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>반복할 요일을 하나 이상 선택하세요.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>미래의 시간을 선택하세요.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>모든 시간은 미래여야 합니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>리마인더를 저장할 수 없습니다. 다른 시간을 선택해 보세요.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>시간 수: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>시간 없음</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>요일을 선택하고 시간대를 하나 이상 추가하세요.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>같은 요일에 겹치는 시간대가 있습니다. 저장하려면 조정하세요.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>한 번 켜짐: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>매일: %@ · %@부터</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>매주: %@, %@ · %@부터</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>반복: %@ · 주당 시간대: %lld · %@부터</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>시작일</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>수면 모드가 켜져 있어도 리마인더는 울립니다.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>수면 모드가 켜져 있으면 리마인더가 울리지 않습니다.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>아래에서 새 요일을 추가할 때 첫 번째 시간대로 사용됩니다.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>한 번: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>매일: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>매주: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>요일 및 시간 선택</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>현재 켜짐 · 알림 무음</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>꺼짐 · 예약됨</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>새 리마인더</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>리마인더</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>무엇을 알려 드릴까요?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>시기</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>한 번</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>이 리마인더를 반복할 주기입니다.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>시간 추가</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>이날 다른 시간에도 알려 주세요.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>반복하기</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>이 시간 삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>수면 모드는 위에서 켰을 때만 켜집니다.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>자동 일정</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>자동으로 켜고 끄기</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>켜는 시간</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>끄는 시간</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>리마인더 알람 허용</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>일정 저장</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>수면 모드</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>지금 수면 모드</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>시간대 %lld 시작</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>시간대 %lld 종료</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>이 요일의 다른 시간대와 겹칩니다</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>%2$@ 시간대 %1$lld 삭제</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>요일을 탭하여 시간대를 설정하세요. 점은 시간대가 설정된 요일을 뜻합니다.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>아직 시간대가 없습니다. 이 요일에는 수면 모드가 켜지지 않습니다.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>모든 요일에 복사</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>시간대 추가</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>시간대 추가</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>주당 시간대: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>다음 날</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>다음 날 아침에 꺼집니다.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>같은 날 꺼집니다.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>내일</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>화</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>토</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>트레이스</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>필름 리더</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>코인</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>언로딩</translation>
    </message>
    <message>
        <source>%lld sec</source>
        <translation>%lld초</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld분</translation>
    </message>
    <message>
        <source>%llds</source>
        <translation>%lld초</translation>
    </message>
    <message>
        <source>%lldm</source>
        <translation>%lld분</translation>
    </message>
    <message>
        <source>%lldm %llds</source>
        <translation>%lld분 %lld초</translation>
    </message>
    <message>
        <source>could not connect to the server</source>
        <translation>서버에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>서버를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>요청 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>보안 연결을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>https가 아닌 주소로 리디렉션되었습니다</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>리디렉션이 너무 많습니다</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>피드가 5MB보다 큽니다</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>다운로드가 끝나기 전에 중단되었습니다</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>다운로드에 실패했습니다</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google 캘린더</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>iCloud 캘린더</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Yahoo 캘린더</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>리마인더 추가</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>이전 날</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>다음 날</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>회의 참여</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>지금 이 회의에 참여합니다. Mivora가 카운트다운 알림을 건너뜁니다.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>오늘 남은 회의 없음</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>반복 회의</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>다음 회의</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>다음 회의까지 %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>다음 회의 — 지금 시작</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>%@까지</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>현재 켜짐</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>수면 모드 예약</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>설정의 수면 모드 탭을 엽니다</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>설정에서 이 리마인더 편집</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>리마인더 삭제</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>이 리마인더를 삭제합니다.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>간단히 보기</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>이 알림 숨기기</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>업데이트 가능</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>버전 %@을(를) 다운로드할 수 있습니다</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>수면 모드 끄기</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>회의 카운트다운을 다시 실행하려면 수면 모드를 끄세요.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>회의 카운트다운이 꺼져 있음</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>지금 %@에 참여하시겠습니까?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora가 브라우저에서 이 회의를 열고 카운트다운 알림을 제거합니다. 회의 시작 직전에 전체 화면 알림이 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>그래도 참여</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora에서 회의 링크를 열 수 없습니다. 웹 브라우저가 설정되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참여</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>회의 건너뛰기</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Mivora에서 건너뛰기 — 이 회의를 숨기고 카운트다운을 중지합니다. 캘린더는 변경되지 않습니다.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>지금 캘린더 새로 고침</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Mivora 종료</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>%@까지 수면 중</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>수면 모드 켜짐</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>켜짐 — %@ 전 알림</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>캘린더 확인 중</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>회의 없음</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>리마인더</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>리마인더 없음</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>설정의 리마인더 탭을 엽니다</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>새 리마인더 양식을 엽니다</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>초 남음</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>분 남음</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld시간</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>남음</translation>
    </message>
    <message>
        <source>%lldh %lld</source>
        <translation>%lld시간 %lld분</translation>
    </message>
    <message>
        <source>%lld h %lld min</source>
        <translation>%lld시간 %lld분</translation>
    </message>
    <message>
        <source>%lld h</source>
        <translation>%lld시간</translation>
    </message>
    <message>
        <source>%lld d %lld h</source>
        <translation>%lld일 %lld시간</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld일</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>종일</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>다음 일정 · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>다음 일정</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>회의 예약</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>다크 테마로 전환</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>라이트 테마로 전환</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Mivora를 다크 테마로 전환합니다</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Mivora를 라이트 테마로 전환합니다</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>다크 테마</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora가 라이트 테마를 사용 중입니다</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora가 다크 테마를 사용 중입니다</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>인디고</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>샌드</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>세이지</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>라벤더</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>스톤</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>컬러</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>페이퍼</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>추가 정보</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>%@ 추가 정보</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Mivora 열기</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>휴지통 열기</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Mivora를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>컴퓨터에서 다음 항목이 제거됩니다:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>직접 설치한 경우 애플리케이션(AppImage 또는 홈 폴더의 사본)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>키링에 저장된 캘린더 URL을 포함한 설정</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>캐시된 캘린더 데이터와 추가한 사운드</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>시작 프로그램의 Mivora 항목</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>모든 항목이 휴지통으로 이동됩니다. 정리가 끝나면 Mivora가 바로 종료됩니다. 완전히 제거하려면 휴지통을 비우세요.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Mivora 안에서는 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>제거가 완료되지 않았습니다.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora가 제거되었습니다.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>제거가 대부분 완료되었습니다.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Mivora 데이터가 제거되었습니다.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>다음 항목을 휴지통으로 이동할 수 없습니다:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Mivora 시작 항목을 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Mivora의 모든 데이터와 설정, 애플리케이션이 휴지통으로 이동되었습니다.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>애플리케이션이 휴지통으로 이동되었습니다.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Mivora 데이터는 정리되었지만 애플리케이션을 휴지통으로 자동 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>애플리케이션을 휴지통으로 자동 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>확인을 클릭하면 Mivora가 선택된 상태로 파일 관리자가 열립니다. 직접 휴지통으로 옮기세요.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Mivora 데이터와 설정이 휴지통으로 이동되었습니다.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>프로그램(%@)은 시스템의 패키지 관리자로 설치되었습니다. 패키지 관리자에서 제거하세요. 예: &quot;sudo apt remove mivora&quot;</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>프로그램이 이 컴퓨터의 모든 사용자용으로 설치되어 있습니다. 제거하려면 관리자 권한으로 다음 파일을 삭제하세요:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>모두 영구적으로 삭제하려면 휴지통을 비우세요.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>파일이 10MB보다 큽니다.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora에서 이 파일을 재생할 수 없습니다. MP3, M4A 또는 WAV를 사용해 보세요.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>사운드 파일 선택</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>미리 보기 — 아무 곳이나 클릭하거나 ESC를 눌러 닫기</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>샘플 회의</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>%lld초 남음</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · 모든 회의에 늦지 않도록</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>지금 참여</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>화면 숨기기</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>회의 거절</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>회의 시작</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>지금 회의 링크를 열고 이 카운트다운을 닫습니다.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>카운트다운을 모서리의 작은 위젯으로 축소합니다 — 계속 진행됩니다.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>회의를 열지 않고 이 카운트다운을 닫습니다.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>알겠습니다</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>다시 알림</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>이 리마인더를 닫습니다.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>%lld분 후에 다시 알립니다.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>리마인더</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>지금 참여</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거절</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>클릭하면 전체 화면 카운트다운으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>이 회의를 건너뛰고 카운트다운을 닫습니다.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>클릭하여 펼치기</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>분</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>%@ 리마인더</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Powered by Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>선택한 사운드 재생</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>사운드 추가…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>이 사운드 삭제</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>캘린더 연결</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>내 캘린더</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>캘린더 URL 붙여넣기</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>캘린더 이름</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>검증</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>%@ 안내</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>화면 %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>모든 화면</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Mivora Settings</source>
        <translation>Mivora 설정</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Mivora 제거…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>이 컴퓨터에서 Mivora 제거</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Mivora 제거</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>버전 %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>이 소프트웨어는 어떠한 보증 없이 “있는 그대로” 제공됩니다.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Google 캘린더 열기</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Outlook 캘린더 열기</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Yahoo 캘린더 열기</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>iCloud 캘린더 열기</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>왼쪽 사이드바의 &apos;Settings for my calendars&apos;에서 원하는 캘린더를 클릭하세요 — 많은 사람이 놓치는 단계입니다.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>&apos;Integrate calendar&apos; 섹션까지 아래로 스크롤하세요.</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>&apos;Secret address in iCal format&apos; 아래에 표시된 링크를 복사하세요.</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Settings(오른쪽 위 톱니바퀴 아이콘)를 열고 Calendar, &apos;Shared calendars&apos;를 차례로 여세요.</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>&apos;Publish a calendar&apos;에서 원하는 캘린더를 선택하고 &apos;Can view all details&apos;로 설정하세요.</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Publish를 클릭한 다음 표시되는 ICS 링크를 복사하세요.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>왼쪽 사이드바에서 원하는 캘린더를 선택한 다음 메뉴(이름 옆의 작은 화살표)를 여세요.</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Share를 선택한 다음 &apos;Get the iCal link&apos;를 선택하세요.</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>링크를 복사하세요.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>왼쪽 사이드바에서 원하는 캘린더에 포인터를 올리고 이름 옆의 공유 아이콘을 클릭하세요.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>&apos;Public Calendar&apos;를 켜세요.</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>&apos;Copy Link&apos;를 클릭하세요.</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>아래 URL 필드에 붙여넣은 다음 검증을 클릭하세요.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>URL은 https:// 또는 webcal://로 시작해야 합니다</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>이 캘린더는 이미 목록에 있습니다.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>카운트다운</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Mivora가 확인할 캘린더를 연결하세요.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>몇 초 전에 미리 알려 드릴까요?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>다시 알림과 경고가 있는 나만의 알람.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Mivora가 조용히 있는 시간.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>카운트다운 모양을 선택하세요.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>버전, 크레딧 및 Mivora 제거.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>이 페이지는 준비 중입니다.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>이 캘린더 이름 변경</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>아직 캘린더가 없습니다. 위에서 제공업체를 선택해 추가하세요.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>가져오는 중…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>지금 새로 고침</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>저장됨. 찾은 일정: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>활성 기간에 불러온 회의: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>사용할 화면을 선택하세요. 화면 1이 기본 화면입니다.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>표시할 화면</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>카운트다운 시간</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>알림 소리</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>사용자 지정…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>시간(초)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>범위 %lld–%lld초(최대 5분)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>%lld~%lld초 사이의 정수를 입력하세요.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>카운트다운이 끝나면 회의 URL 자동으로 열기</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>이미 이 회의에 참여 중이면 카운트다운 건너뛰기</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora는 Chrome, Chromium, Brave, Edge의 세션 파일에서 열린 탭을 읽고, 그중 하나가 이미 이 회의의 참여 링크에 있으면 전체 화면 알림을 건너뜁니다. 읽어 오는 탭 정보는 몇 초 늦을 수 있습니다.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>다른 회의에 참여 중이면 카운트다운 건너뛰기</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>켜면 브라우저 탭이 이미 Meet, Zoom, Teams, Webex, BlueJeans 또는 Whereby 통화 중일 때 Mivora가 조용히 있습니다 — 참여 중인 회의 위로 새 회의가 뜨지 않습니다. 기본값은 꺼짐: 통화 중에도 Mivora가 다음 회의를 알려 줍니다.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>통화 중에는 전체 화면 대신 작은 위젯 표시</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>통화 중에 회의가 시작되면 카운트다운이 화면을 덮지 않고 오른쪽 아래 모서리의 작은 위젯으로 시작됩니다.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>로그인 시 Mivora 자동 실행</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>켜면 로그인할 때마다 Mivora가 실행되어 트레이에서 조용히 대기합니다.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora가 각 회의 %@ 전에 알려 드립니다.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>피드가 올바른 UTF-8이 아닙니다</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>앞으로 며칠간 피드의 회의가 %lld개를 넘어 하나도 표시하지 않습니다</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>캘린더 URL이 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: 거부됨(https 아님)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>캘린더 URL은 https://를 사용해야 합니다</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>캘린더 피드가 비정상적으로 큽니다(5MB 초과).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>캘린더에 연결할 수 없음: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>캘린더 서버가 HTTP %lld을(를) 반환했습니다.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>캘린더 피드가 올바른 UTF-8이 아닙니다.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>캘린더 피드에 향후 60일간 %lld개가 넘는 회의가 있습니다.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>전체 화면 카운트다운 미리 보기를 엽니다.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>테마 및 색 구성표</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>색상 테마</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>&apos;컬러&apos;는 카운트다운 동안 매초 다른 색상 테마로 바뀝니다.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>배경 재설정</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>카운트다운 미리 보기</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>이 리마인더 편집</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>이 리마인더 삭제</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>내 리마인더</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>리마인더에서 &apos;다시 알림&apos;을 누르면 이 시간이 지난 후 다시 표시됩니다.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>목록에 리마인더가 없습니다.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>새 리마인더 추가</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>리마인더가 표시될 때 아래에서 선택한 사운드를 재생합니다.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>회의 중이면 리마인더 건너뛰기</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>켜면 브라우저 탭이 Meet, Zoom, Teams, Webex, BlueJeans 또는 Whereby 통화 중일 때 시간이 된 리마인더는 완전히 건너뜁니다 — 나중에 표시되지 않습니다. 반복 리마인더는 다음 시간에 그대로 울립니다. 기본값은 꺼짐입니다.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>회의 중에는 모서리에 작은 알림 표시</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>리마인더가 전체 화면을 덮지 않고 메시지와 &apos;다시 알림&apos;, &apos;알겠습니다&apos; 버튼이 있는 작은 카드로 오른쪽 아래 모서리에 나타납니다 — 통화 중에도 놓치지 않습니다. &apos;회의 중이면 리마인더 건너뛰기&apos;가 켜져 있으면 사용되지 않습니다. 회의 중이 아닐 때는 리마인더가 항상 전체 화면으로 표시됩니다.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>다시 알림 간격</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>no free file name</source>
        <translation>사용 가능한 파일 이름이 없습니다</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: 캘린더 피드가 아닙니다</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>이 주소는 캘린더 피드를 반환하지 않았습니다. 캘린더의 ICS 링크를 복사하세요.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora가 설정을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>파일은 “%@”(으)로 보관되었습니다. Mivora는 기본 설정으로 시작했습니다.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>파일 “%@”은(는) 그대로 두었습니다. 지금 변경하는 내용은 저장되지 않습니다.</translation>
    </message>
</context>
</TS>
