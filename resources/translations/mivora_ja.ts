<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>リマインドする内容を入力してください。</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>繰り返す曜日を1つ以上選択してください。</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>未来の時刻を選んでください。</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>すべての時刻を未来に設定してください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>このリマインダーを保存できませんでした。別の時刻をお試しください。</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>時刻の数: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>時刻なし</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>曜日を選び、時間帯を1つ以上追加してください。</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>同じ曜日で時間帯が重なっています。調整してから保存してください。</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>1回だけオン: %@、%@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>毎日: %@ · %@から</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>毎週: %@、%@ · %@から</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>繰り返し: %@ · 週あたりの時間帯: %lld · %@から</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>スリープモード中もリマインダーは鳴ります。</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>スリープモード中はリマインダーが鳴りません。</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>下で新しい曜日を追加するときの最初の時間帯になります。</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>1回: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>毎日: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>毎週: %@、%@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>曜日と時間帯を選択</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>現在オン · 通知を停止中</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>オフ · スケジュール済み</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>新規リマインダー</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>何をリマインドしますか?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>1回のみ</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>このリマインダーを繰り返す頻度です。</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>時刻を追加</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>この日の別の時刻にもリマインドします。</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>繰り返す</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>この時刻を削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>スリープモードは上のスイッチでオンにしたときだけ有効になります。</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>自動スケジュール</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>自動的にオン/オフ</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>リマインダーのアラームを許可</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>スケジュールを保存</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>スリープモード</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>今すぐスリープモード</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>時間帯%lldの開始</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>時間帯%lldの終了</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>この曜日の別の時間帯と重なっています</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>%2$@の時間帯%1$lldを削除</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>曜日をタップして時間帯を設定します。ドットは時間帯が設定済みの曜日です。</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>時間帯がありません。この曜日はスリープモードになりません。</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>すべての曜日にコピー</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>時間帯をさらに追加</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>時間帯を追加</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>週あたりの時間帯: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>翌日</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>翌朝にオフになります。</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>同じ日にオフになります。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>トレース</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>フィルムリーダー</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>コイン</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>アンロード</translation>
    </message>
    <message>
        <source>%lld sec</source>
        <translation>%lld秒</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld分</translation>
    </message>
    <message>
        <source>%llds</source>
        <translation>%lld秒</translation>
    </message>
    <message>
        <source>%lldm</source>
        <translation>%lld分</translation>
    </message>
    <message>
        <source>%lldm %llds</source>
        <translation>%lld分%lld秒</translation>
    </message>
    <message>
        <source>could not connect to the server</source>
        <translation>サーバーに接続できませんでした</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>サーバーが見つかりません</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>リクエストがタイムアウトしました</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>安全な接続を確立できませんでした</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>https ではないアドレスにリダイレクトされました</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>リダイレクトが多すぎます</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>フィードが 5 MB を超えています</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>ダウンロードが途中で切断されました</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google カレンダー</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>iCloud カレンダー</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Yahoo カレンダー</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>リマインダーを追加</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>前の日</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>次の日</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>ミーティングに参加</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>このミーティングに今すぐ参加します。Mivora のカウントダウンはスキップされます。</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>今日のミーティングはこれ以上ありません</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>定期ミーティング</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>次のミーティング</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>次のミーティングまで %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>次のミーティング — まもなく開始</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>%@まで</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>現在オン</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>スリープモードをスケジュール</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>設定の「スリープモード」タブを開きます</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>このリマインダーを設定で編集</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>リマインダーを削除</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>このリマインダーを削除します。</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>表示を減らす</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>さらに表示</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>この通知を非表示</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>バージョン %@ をダウンロードできます</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>スリープモードをオフにする</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>スリープモードをオフにすると、ミーティングのカウントダウンが再開します。</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>ミーティングのカウントダウンはオフです</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>%@ に今すぐ参加しますか?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora がこのミーティングをブラウザで開き、カウントダウンを解除します。開始直前の全画面アラートは表示されません。</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>このまま参加</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora はミーティングのリンクを開けませんでした。Web ブラウザが設定されているか確認してください。</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>ミーティングをスキップ</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Mivora でスキップ — このミーティングを非表示にしてカウントダウンを止めます。カレンダーは変更されません。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムのデフォルト</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>カレンダーを今すぐ更新</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Mivora を終了</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>%@までスリープ中</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>スリープモード中</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>オン — %@前に通知</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>カレンダーを監視中</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>ミーティングなし</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>リマインダーなし</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>設定の「リマインダー」タブを開きます</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>新規リマインダーのフォームを開きます</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>秒後</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>分後</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld時間</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>後</translation>
    </message>
    <message>
        <source>%lldh %lld</source>
        <translation>%lld時間%lld分</translation>
    </message>
    <message>
        <source>%lld h %lld min</source>
        <translation>%lld時間%lld分</translation>
    </message>
    <message>
        <source>%lld h</source>
        <translation>%lld時間</translation>
    </message>
    <message>
        <source>%lld d %lld h</source>
        <translation>%lld日%lld時間</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld日</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>次の予定 · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>次の予定</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>ミーティングを予定</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>ダークテーマに切り替える</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>ライトテーマに切り替える</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Mivora をダークテーマに切り替えます</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Mivora をライトテーマに切り替えます</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>ダークテーマ</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora はライトテーマを使用中です</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora はダークテーマを使用中です</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>インディゴ</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>サンド</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>セージ</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>ラベンダー</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>ストーン</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>ペーパー</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>%@の詳細</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Mivora を開く</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>ゴミ箱を開く</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Mivora をアンインストールしますか?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>次のものがコンピュータから削除されます:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>アプリ本体(ご自身でインストールした場合: AppImage またはホームフォルダ内のコピー)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>設定(キーリングに保存されたカレンダー URL を含む)</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>キャッシュされたカレンダーデータと追加したサウンド</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>スタートアップアプリケーション内の Mivora の項目</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>すべてゴミ箱に移動されます。クリーンアップが終わると Mivora はすぐに終了します。完全に削除するにはゴミ箱を空にしてください。</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>この操作は Mivora 内から元に戻せません。</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>アンインストールが完了しませんでした。</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora をアンインストールしました。</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>アンインストールはほぼ完了しました。</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Mivora のデータを削除しました。</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>次の項目をゴミ箱に移動できませんでした:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Mivora のスタートアップ項目を削除できませんでした。</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Mivora のすべてのデータと設定、アプリ本体をゴミ箱に移動しました。</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>アプリ本体をゴミ箱に移動しました。</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Mivora のデータは削除しましたが、アプリを自動でゴミ箱に移動できませんでした。</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>アプリを自動でゴミ箱に移動できませんでした。</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>「OK」をクリックすると、Mivora が選択された状態でファイルマネージャが開きます。手動でゴミ箱に移動してください。</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Mivora のデータと設定をゴミ箱に移動しました。</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>プログラム本体(%@)はシステムのパッケージマネージャでインストールされています。そちらで削除してください(例: &quot;sudo apt remove mivora&quot;)。</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>プログラム本体はこのコンピュータの全ユーザー向けにインストールされています。削除するには、管理者権限で次のファイルを削除してください:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>すべてを完全に削除するには、ゴミ箱を空にしてください。</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>ファイルが 10 MB を超えています。</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora はこのファイルを再生できません。MP3、M4A、WAV をお試しください。</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>サウンドファイルを選択</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>プレビュー — どこかをクリックするか Esc キーを押すと閉じます</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>サンプルミーティング</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>残り %lld 秒</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · すべてのミーティングに遅れずに</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>今すぐ参加</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>画面を隠す</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>ミーティングを辞退</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>ミーティング開始</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>ミーティングのリンクを今すぐ開き、このカウントダウンを閉じます。</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>カウントダウンを隅の小さなウィジェットに縮小します — カウントは続きます。</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>ミーティングを開かずにこのカウントダウンを閉じます。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>このリマインダーを閉じます。</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>%lld分後にもう一度リマインドします。</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>今すぐ参加</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>辞退</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>クリックすると全画面のカウントダウンに戻ります。</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>このミーティングをスキップしてカウントダウンを閉じます。</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>クリックして展開</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>分</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>%@のリマインダー</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Powered by Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>選択したサウンドを再生</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>サウンドを追加…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>このサウンドを削除</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>カレンダーを接続</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>接続中のカレンダー</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>カレンダーの URL を貼り付け</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>カレンダー名</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>%@の手順</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>画面 %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>すべての画面</translation>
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
        <translation>Mivora の設定</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Mivora をアンインストール…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>このコンピュータから Mivora を削除</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Mivora をアンインストール</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>バージョン %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>このソフトウェアは「現状のまま」提供され、いかなる保証もありません。</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Google カレンダーを開く</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Outlook カレンダーを開く</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Yahoo カレンダーを開く</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>iCloud カレンダーを開く</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>左のサイドバーの &apos;Settings for my calendars&apos; で、目的のカレンダーをクリックします — 見落としやすい手順です。</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>&apos;Integrate calendar&apos; セクションまでスクロールします。</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>&apos;Secret address in iCal format&apos; の下に表示されるリンクをコピーします。</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Settings(右上の歯車アイコン)を開き、Calendar、&apos;Shared calendars&apos; の順に進みます。</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>&apos;Publish a calendar&apos; で目的のカレンダーを選び、&apos;Can view all details&apos; に設定します。</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Publish をクリックし、表示された ICS リンクをコピーします。</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>左のサイドバーで目的のカレンダーを選び、メニュー(名前の横の小さな矢印)を開きます。</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Share を選び、&apos;Get the iCal link&apos; を選びます。</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>リンクをコピーします。</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>左のサイドバーで目的のカレンダーにポインタを合わせ、名前の横の共有アイコンをクリックします。</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>&apos;Public Calendar&apos; をオンにします。</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>&apos;Copy Link&apos; をクリックします。</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>下の URL 欄に貼り付けて、「確認」をクリックします。</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>URL は https:// または webcal:// で始まる必要があります</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>このカレンダーはすでにリストにあります。</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Mivora が監視するカレンダーを接続します。</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>何秒前に知らせてほしいですか?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>スヌーズと通知付きの、自分だけのアラーム。</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Mivora が静かにする時間帯。</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>カウントダウンの見た目を選びます。</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>バージョン、クレジット、Mivora の削除。</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>このページは準備中です。</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>このカレンダーの名前を変更</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>カレンダーはまだありません。上のプロバイダを選んで追加してください。</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>取得中…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>保存しました。イベント数: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>対象期間に読み込んだミーティング: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>使用する画面にチェックを入れてください。画面 1 がメイン画面です。</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>表示する画面</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>カウントダウンの長さ</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>通知音</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>カスタム…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>最大 %lld〜%lld 秒(5分まで)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>%lld〜%lld 秒の整数を入力してください。</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>カウントダウン終了時にミーティングの URL を自動で開く</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>すでにこのミーティングに参加中ならカウントダウンをスキップ</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora は Chrome、Chromium、Brave、Edge のセッションファイルから開いているタブを読み取り、いずれかがこのミーティングの参加リンクを開いていれば全画面アラートをスキップします。読み取るタブの情報は数秒遅れることがあります。</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>別のミーティングに参加中ならカウントダウンをスキップ</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>オンにすると、ブラウザのタブで Meet、Zoom、Teams、Webex、BlueJeans、Whereby の通話中であれば Mivora は通知しません — 参加中のミーティングの上に新しいミーティングが表示されることはありません。デフォルトはオフ: 通話中でも Mivora は次のミーティングを通知します。</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>通話中は全画面ではなく小さなウィジェットで表示</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>通話中にミーティングが始まる場合、カウントダウンは画面全体を覆わず、右下隅の小さなウィジェットとして始まります。</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>ログイン時に Mivora を自動で起動</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>オンにすると、ログインするたびに Mivora が起動し、トレイで静かに待機します。</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora は各ミーティングの%@前に通知します。</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>フィードが有効な UTF-8 ではありません</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>今後数日間のミーティングが %lld 件を超えているため、表示していません</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>カレンダーの URL が設定されていません。</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: 拒否されました(https ではありません)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>カレンダーの URL は https:// を使用する必要があります</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>カレンダーフィードが異常に大きいです(5 MB 超)。</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>カレンダーにアクセスできません: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>カレンダーサーバーが HTTP %lld を返しました。</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>カレンダーフィードが有効な UTF-8 ではありません。</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>カレンダーフィードに今後60日間で %lld 件を超えるミーティングがあります。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>全画面のカウントダウンのプレビューを開きます。</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>テーマと配色</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>カラーテーマ</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>「カラー」はカウントダウン中、毎秒別のカラーテーマに切り替わります。</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>背景をリセット</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>カウントダウンのプレビュー</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>このリマインダーを編集</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>このリマインダーを削除</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>リマインダー一覧</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>リマインダーで「スヌーズ」をクリックすると、この時間が経ってから再表示されます。</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>リストにリマインダーはありません。</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>新規リマインダーを追加</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>リマインダーが表示されるときに、下で選んだサウンドを再生します。</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>ミーティング中はリマインダーをスキップ</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>オンにすると、ブラウザのタブで Meet、Zoom、Teams、Webex、BlueJeans、Whereby の通話中に時刻を迎えたリマインダーは完全にスキップされます — 後で表示されることはありません。繰り返しのリマインダーは次回の時刻に通知されます。デフォルトはオフです。</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>ミーティング中は隅に小さな通知を表示</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>画面全体を覆う代わりに、リマインダーはメッセージと「スヌーズ」「了解」ボタン付きの小さなカードとして右下隅に表示されます — 通話中でも見逃しません。「ミーティング中はリマインダーをスキップ」がオンの場合は使われません。ミーティング以外では、リマインダーは常に全画面で表示されます。</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>スヌーズ時間</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1分</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30分</translation>
    </message>
    <message>
        <source>no free file name</source>
        <translation>使用できるファイル名がありません</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: カレンダーのフィードではありません</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>このアドレスはカレンダーのフィードを返しませんでした。カレンダーの ICS リンクをコピーしてください。</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora は設定を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>ファイルは「%@」として保存されています。Mivora は既定の設定で起動しました。</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>ファイル「%@」はそのままです。今行う変更は保存されません。</translation>
    </message>
</context>
</TS>
