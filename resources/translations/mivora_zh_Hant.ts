<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>輸入你想被提醒的事情。</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>請勾選至少一天來重複。</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>請選擇未來的時間。</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>每個時間都必須在未來。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>無法儲存這個提醒。請試試其他時間。</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>時間數：%lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>沒有時間</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>請選擇一天並加入至少一個時段。</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>同一天有時段重疊。請調整後再儲存。</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>開啟一次：%@，%@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>每天：%@ · %@ 起</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>每週：%@，%@ · %@ 起</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>重複：%@ · 每週時段數：%lld · %@ 起</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>開始日期</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>睡眠模式開啟時，提醒仍會響鈴。</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>睡眠模式開啟時，提醒會保持靜音。</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>在下方加入新的一天時，會用作第一個時段。</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>一次：%@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>每天：%@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>每週：%@，%@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>選擇日期與時段</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>目前開啟 · 通知已靜音</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>關閉 · 已排程</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>新增提醒</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>你想被提醒什麼？</translation>
    </message>
    <message>
        <source>When</source>
        <translation>何時</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>一次</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>這個提醒的重複頻率。</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>加入時間</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>在這天的其他時間也提醒我。</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>移除這個時間</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>睡眠模式只會在你於上方開啟時啟用。</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排程</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>自動排程</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>自動開啟和關閉</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>開啟時間</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>關閉時間</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>允許提醒鬧鈴</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>儲存排程</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>睡眠模式</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>立即進入睡眠模式</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>時段 %lld 開始</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>時段 %lld 結束</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>與這天的其他時段重疊</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>移除%2$@的時段 %1$lld</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>點一下某天來設定時段。圓點表示該天已設定時段。</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>尚未設定時段。這天不會開啟睡眠模式。</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>複製到所有日期</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>加入其他時段</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>加入時段</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>每週時段數：%lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>隔天</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>隔天早上關閉。</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>當天關閉。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>週一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>週二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>週三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>週四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>週五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>週六</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>週日</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>片頭倒數</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>硬幣</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>卸載</translation>
    </message>
    <message>
        <source>%lld sec</source>
        <translation>%lld 秒</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld 分鐘</translation>
    </message>
    <message>
        <source>%llds</source>
        <translation>%lld 秒</translation>
    </message>
    <message>
        <source>%lldm</source>
        <translation>%lld 分</translation>
    </message>
    <message>
        <source>%lldm %llds</source>
        <translation>%lld 分 %lld 秒</translation>
    </message>
    <message>
        <source>could not connect to the server</source>
        <translation>無法連線至伺服器</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>找不到伺服器</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>要求逾時</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>無法建立安全連線</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>被重新導向至非 https 的位址</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>重新導向次數過多</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>資料來源超過 5 MB</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>下載在完成前中斷</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google 日曆</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>iCloud 行事曆</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Yahoo 行事曆</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>新增提醒</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>前一天</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>後一天</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>加入會議</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>立即加入這場會議。Mivora 會略過倒數提醒。</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>今天沒有其他會議</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>週期性會議</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>下一場會議</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>下一場會議：%@ 後</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>下一場會議 — 即將開始</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>直到 %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>目前開啟</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>排程睡眠模式</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>在「睡眠模式」分頁開啟設定</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>在設定中編輯這個提醒</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>刪除提醒</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>刪除這個提醒。</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>顯示較少</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>顯示更多</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>隱藏這則通知</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>版本 %@ 已可下載</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>關閉睡眠模式</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>關閉睡眠模式，讓會議倒數重新運作。</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>會議倒數已關閉</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>要立即加入 %@ 嗎？</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora 會在瀏覽器中開啟這場會議，並移除它的倒數提醒。會議即將開始時，你不會收到全螢幕提示。</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>仍要加入</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora 無法開啟會議連結。請確認已設定網頁瀏覽器。</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>略過會議</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>在 Mivora 中略過 — 隱藏這場會議並停止倒數。你的行事曆不會變更。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>立即重新整理行事曆</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>結束 Mivora</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>睡眠至 %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>睡眠模式已開啟</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>開啟 — 提前 %@ 提示</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>正在關注你的行事曆</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>沒有會議</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>沒有提醒</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>在「提醒」分頁開啟設定</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>開啟新增提醒表單</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>秒後開始</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>分鐘後開始</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld 小時</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>後開始</translation>
    </message>
    <message>
        <source>%lldh %lld</source>
        <translation>%lld 小時 %lld 分</translation>
    </message>
    <message>
        <source>%lld h %lld min</source>
        <translation>%lld 小時 %lld 分鐘</translation>
    </message>
    <message>
        <source>%lld h</source>
        <translation>%lld 小時</translation>
    </message>
    <message>
        <source>%lld d %lld h</source>
        <translation>%lld 天 %lld 小時</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld 天</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>接下來 · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>接下來</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>安排會議</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>切換為深色主題</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>切換為淺色主題</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>將 Mivora 切換為深色主題</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>將 Mivora 切換為淺色主題</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>深色主題</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora 正在使用淺色主題</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora 正在使用深色主題</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>靛藍</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>沙色</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>鼠尾草</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>薰衣草</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>岩石</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>多彩</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>紙張</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>更多資訊</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>關於「%@」的更多資訊</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>開啟 Mivora</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>打開垃圾桶</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>要解除安裝 Mivora 嗎？</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>這會從你的電腦移除 Mivora：</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>應用程式本身（如果是你自行安裝的，例如 AppImage 或個人資料夾中的複本）</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>你的設定，包括儲存在鑰匙圈中的行事曆網址</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>快取的行事曆資料以及你加入的所有音效</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>Mivora 在開機啟動應用程式中的項目</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>所有項目都會移至垃圾桶。清理完成後 Mivora 會立即結束。清空垃圾桶即可永久移除。</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>這項操作無法在 Mivora 內復原。</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>解除安裝未完成。</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora 已解除安裝。</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>解除安裝大致完成。</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Mivora 的資料已移除。</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>下列項目無法移至垃圾桶：</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>無法移除 Mivora 的開機啟動項目。</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Mivora 的所有資料、設定及應用程式本身都已移至垃圾桶。</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>應用程式本身已移至垃圾桶。</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Mivora 的資料已清除，但無法自動將應用程式移至垃圾桶。</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>無法自動將應用程式移至垃圾桶。</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>按一下「好」，檔案管理員會開啟並選取 Mivora，方便你手動將它移至垃圾桶。</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Mivora 的資料與設定已移至垃圾桶。</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>程式本身（%@）是由系統的套件管理員安裝的。請從那裡移除，例如使用「sudo apt remove mivora」。</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>程式本身是為這台電腦的所有使用者安裝的。若要移除，請以管理員權限刪除下列檔案：</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>若要永久刪除所有項目，請清空垃圾桶。</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>解除安裝</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>該檔案超過 10 MB。</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora 無法播放該檔案。請試試 MP3、M4A 或 WAV。</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>選擇音效檔案</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>預覽 — 按一下任意處或按 ESC 關閉</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>範例會議</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>剩餘 %lld 秒</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · 讓你準時參加每場會議</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>立即加入</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>隱藏畫面</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>拒絕會議</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>會議即將開始</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>立即開啟會議連結並關閉這個倒數。</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>將倒數縮小為角落的小工具 — 倒數會繼續進行。</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>關閉這個倒數，不開啟會議。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>稍後提醒</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>關閉這個提醒。</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>%lld 分鐘後再提醒我。</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>立即加入</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>按一下以恢復全螢幕倒數。</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>略過這場會議並關閉倒數。</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>按一下以展開</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>%@ 的提醒</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>由 Mivora 提供</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>播放選取的音效</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>加入自己的音效…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>移除這個音效</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>連結行事曆</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>你的行事曆</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>貼上你的行事曆網址</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>行事曆名稱</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>驗證</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>%@ 說明</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>螢幕 %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>所有螢幕</translation>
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
        <translation>Mivora 設定</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>解除安裝 Mivora…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>從這台電腦移除 Mivora</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>解除安裝 Mivora</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>版本 %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>本軟體依「現狀」提供，不附帶任何形式的保證。</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>開啟 Google 日曆</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>開啟 Outlook 行事曆</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>開啟 Yahoo 行事曆</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>開啟 iCloud 行事曆</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>在左側欄的「Settings for my calendars」下，按一下你要的行事曆 — 這是大家最常漏掉的步驟。</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>向下捲動到「Integrate calendar」區段。</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>複製「Secret address in iCal format」下方顯示的連結。</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>開啟 Settings（右上角的齒輪圖示），接著選 Calendar，再選「Shared calendars」。</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>在「Publish a calendar」下，選取你要的行事曆，並設為「Can view all details」。</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>按一下 Publish，然後複製它提供的 ICS 連結。</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>在左側欄選取你要的行事曆，然後開啟它的選單（名稱旁的小箭頭）。</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>選擇 Share，再選「Get the iCal link」。</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>複製連結。</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>在左側欄將指標移到你要的行事曆上，然後按一下名稱旁的分享圖示。</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>開啟「Public Calendar」。</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>按一下「Copy Link」。</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>將它貼到下方的網址欄位，然後按一下「驗證」。</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>網址必須以 https:// 或 webcal:// 開頭</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>這個行事曆已在你的清單中。</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>倒數</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>連結 Mivora 要關注的行事曆。</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>你希望提前幾秒收到提示？</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>你自己的鬧鈴，支援稍後提醒與提示。</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Mivora 保持安靜的勿擾時段。</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>選擇倒數的外觀。</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>版本、致謝與移除 Mivora。</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>這個頁面即將推出。</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>重新命名這個行事曆</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>尚無行事曆。請從上方選擇提供者來新增。</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>正在擷取…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>立即重新整理</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>已儲存。找到的活動：%lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>有效期間內載入的會議：%lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>勾選要使用的螢幕。螢幕 1 是你的主螢幕。</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>顯示於螢幕</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>倒數時間長度</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>提示音效</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>行為</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>自訂…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>秒數</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>最多 %lld–%lld 秒（最長 5 分鐘）</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>請輸入 %lld 到 %lld 秒之間的整數。</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>倒數結束時自動開啟會議網址</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>如果我已在這場會議中，就略過倒數</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora 會從 Chrome、Chromium、Brave 和 Edge 的工作階段檔案讀取開啟的分頁，若其中有分頁已在這場會議的加入連結上，就會略過全螢幕提示。讀取到的分頁可能會延遲幾秒。</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>如果我在其他會議中，就略過倒數</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>開啟後，只要有任何瀏覽器分頁正在進行 Meet、Zoom、Teams、Webex、BlueJeans 或 Whereby 通話，Mivora 就會保持安靜 — 新會議不會跳出來蓋住你正在參加的會議。預設為關閉：即使你在通話中，Mivora 仍會提示下一場會議。</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>通話中時以小工具取代全螢幕顯示</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>如果會議在你通話時開始，倒數會以右下角的小工具開始，而不會覆蓋整個螢幕。</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>登入時自動啟動 Mivora</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>開啟後，Mivora 會在你每次登入時啟動，並安靜地待在系統匣中。</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora 會在每場會議開始前 %@ 提示你。</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>資料來源不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>資料來源在未來幾天內有超過 %lld 場會議；因此不顯示任何會議</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>尚未設定行事曆網址。</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@：已拒絕（非 https）</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>行事曆網址必須使用 https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>行事曆資料來源異常龐大（超過 5 MB）。</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>無法連線至行事曆：%@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>行事曆伺服器傳回 HTTP %lld。</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>行事曆資料來源不是有效的 UTF-8。</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>行事曆資料來源在未來 60 天內有超過 %lld 場會議。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>開啟全螢幕倒數預覽。</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>主題與配色</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>色彩主題</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>「多彩」會在倒數的每一秒切換為不同的色彩主題。</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>重設背景</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>倒數預覽</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>編輯這個提醒</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>刪除這個提醒</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>你的提醒</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>在提醒上按一下「稍後提醒」後，提醒會在這段時間後再次出現。</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>清單中沒有提醒。</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>新增提醒</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>提醒出現時播放下方選取的音效。</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>如果我在會議中，就略過提醒</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>開啟後，若提醒到期時有任何瀏覽器分頁正在進行 Meet、Zoom、Teams、Webex、BlueJeans 或 Whereby 通話，該提醒會被永久略過 — 之後不會再顯示。重複提醒仍會在下一次時間響起。預設為關閉。</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>我在會議中時，在角落顯示小通知</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>提醒不會覆蓋整個螢幕，而是以小卡片顯示在右下角，附上訊息、「稍後提醒」與「知道了」— 通話中也不會錯過。若已開啟「如果我在會議中，就略過提醒」，則不使用此設定。不在會議中時，提醒一律以全螢幕顯示。</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>稍後提醒時間</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 分鐘</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分鐘</translation>
    </message>
    <message>
        <source>no free file name</source>
        <translation>沒有可用的檔案名稱</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@：不是行事曆資料來源</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>這個網址沒有傳回行事曆資料來源。請複製行事曆的 ICS 連結。</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora 無法讀取其設定。</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>檔案已保留為「%@」。Mivora 已使用預設設定啟動。</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>檔案「%@」維持原狀。您現在所做的變更將不會儲存。</translation>
    </message>
</context>
</TS>
