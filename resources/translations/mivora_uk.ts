<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Введіть, про що вам нагадати.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Позначте принаймні один день для повтору.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Виберіть час у майбутньому.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Кожен час має бути в майбутньому.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Не вдалося зберегти нагадування. Спробуйте інший час.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Значень часу: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>час не задано</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>вибрано</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Виберіть день і додайте принаймні один час.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Деякі проміжки в той самий день перетинаються. Виправте їх, щоб зберегти.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Увімкнеться один раз: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Щодня: %@ · початок: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Щотижня: %@, %@ · початок: %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Повтор: %@ · Значень часу на тиждень: %lld · початок: %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Дата початку</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Нагадування звучатимуть і в режимі сну.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>У режимі сну нагадування не звучать.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Використовується як перший час, коли ви додаєте новий день нижче.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Одноразово: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Щодня: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Щотижня: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Виберіть дні та час</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Увімкнено · сповіщення вимкнено</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Вимкнено · за розкладом</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Нове нагадування</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>Про що вам нагадати?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Коли</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Одноразово</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Щодня</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Щотижня</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Вибірково</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Як часто повторювати це нагадування.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Додати час</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Нагадати ще раз в інший час цього дня.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Повторювати</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Видалити цей час</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>Режим сну вмикається, лише якщо ввімкнути його вище.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Розклад</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Автоматичний розклад</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Вмикати й вимикати автоматично</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Увімкнення</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Вимкнення</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Дозволити сигнали нагадувань</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Зберегти розклад</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Режим сну</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Режим сну зараз</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Час %lld: початок</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Час %lld: кінець</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Перетинається з іншим проміжком цього дня</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Видалити час %lld (%@)</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Натисніть на день, щоб задати для нього час. Крапка означає, що для дня задано час.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Час ще не задано. Цього дня режим сну не ввімкнеться.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Копіювати на всі дні</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Додати ще час</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Додати час</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Значень часу на тиждень: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>наступного дня</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Вимкнеться наступного ранку.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Вимкнеться того ж дня.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понеділок</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вівторок</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Середа</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четвер</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пʼятниця</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Субота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Неділя</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Нд</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типовий</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Слід</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Кіноплівка</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Монета</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Спорожнення</translation>
    </message>
    <message>
        <source>%lld sec</source>
        <translation>%lld с</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld хв</translation>
    </message>
    <message>
        <source>%llds</source>
        <translation>%lld с</translation>
    </message>
    <message>
        <source>%lldm</source>
        <translation>%lld хв</translation>
    </message>
    <message>
        <source>%lldm %llds</source>
        <translation>%lld хв %lld с</translation>
    </message>
    <message>
        <source>could not connect to the server</source>
        <translation>не вдалося підʼєднатися до сервера</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>сервер не знайдено</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>час очікування запиту минув</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>не вдалося встановити захищене зʼєднання</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>переспрямування на адресу без https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>забагато переспрямувань</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>файл календаря більший за 5 МБ</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>завантаження перервалося до завершення</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>не вдалося завантажити</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Календар</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>Календар iCloud</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Yahoo Календар</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Додати нагадування</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Попередній день</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Наступний день</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Приєднатися до зустрічі</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Приєднатися до зустрічі зараз. Mivora пропустить зворотний відлік.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Сьогодні зустрічей більше немає</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Повторювана зустріч</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Наступна зустріч</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Наступна зустріч через %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Наступна зустріч — починається зараз</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>До %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Налаштувати режим сну</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Відкриває налаштування на вкладці «Режим сну»</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Змінити це нагадування в налаштуваннях</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Видалити нагадування</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Видалити це нагадування.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Показати більше</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Приховати це повідомлення</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Доступне оновлення</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>Версія %@ готова до завантаження</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Вимкнути режим сну</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Вимкніть режим сну, щоб зворотний відлік перед зустрічами знову працював.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Зворотний відлік перед зустрічами вимкнено</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Приєднатися до «%@» зараз?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora відкриє цю зустріч у браузері та видалить для неї зворотний відлік. Повноекранного сповіщення перед її початком не буде.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Усе одно приєднатися</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora не вдалося відкрити посилання на зустріч. Перевірте, чи налаштовано веббраузер.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Пропустити зустріч</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Пропустити в Mivora — приховує цю зустріч і зупиняє її зворотний відлік. Ваш календар не зміниться.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Мова системи</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Оновити календар</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Вийти з Mivora</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>Режим сну до %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>Режим сну ввімкнено</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>Увімкнено — відлік %@</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Відстеження календаря</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Немає зустрічей</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Немає нагадувань</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Відкриває налаштування на вкладці «Нагадування»</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Відкриває форму нового нагадування</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Зараз</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>с до початку</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>хв до початку</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld год</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>до початку</translation>
    </message>
    <message>
        <source>%lldh %lld</source>
        <translation>%lld год %lld</translation>
    </message>
    <message>
        <source>%lld h %lld min</source>
        <translation>%lld год %lld хв</translation>
    </message>
    <message>
        <source>%lld h</source>
        <translation>%lld год</translation>
    </message>
    <message>
        <source>%lld d %lld h</source>
        <translation>%lld дн. %lld год</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld дн.</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Увесь день</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>Далі · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Запланувати зустріч</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Перейти на темну тему</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Перейти на світлу тему</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Перемикає Mivora на темну тему</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Перемикає Mivora на світлу тему</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Темна тема</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora використовує світлу тему</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora використовує темну тему</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Індиго</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Пісок</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Шавлія</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Лаванда</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Камінь</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Папір</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Докладніше: %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Відкрити Mivora</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Відкрити Смітник</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Видалити Mivora?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>З компʼютера буде видалено:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>програму, якщо ви встановлювали її самі (AppImage або копія в домашній теці)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>ваші налаштування, зокрема URL календаря, збережений у вʼязці ключів</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>кешовані дані календаря та додані вами звуки</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>запис Mivora в автозапуску</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Усе буде переміщено до Смітника. Mivora завершить роботу одразу після очищення. Очистьте Смітник, щоб видалити все остаточно.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Цю дію не можна скасувати в Mivora.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Видалення не завершено.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora видалено.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Видалення майже завершено.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Дані Mivora видалено.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Не вдалося перемістити до Смітника:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Не вдалося видалити запис автозапуску Mivora.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Усі дані й налаштування Mivora, а також саму програму переміщено до Смітника.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>Саму програму переміщено до Смітника.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Дані Mivora видалено, але програму не вдалося автоматично перемістити до Смітника.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>Програму не вдалося автоматично перемістити до Смітника.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Натисніть OK — відкриється файловий менеджер із виділеною Mivora, і ви зможете вручну перемістити її до Смітника.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Дані й налаштування Mivora переміщено до Смітника.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Саму програму (%@) встановив системний менеджер пакунків. Видаліть її через нього, наприклад командою «sudo apt remove mivora».</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Саму програму встановлено для всіх користувачів цього компʼютера. Щоб видалити її, видаліть ці файли з правами адміністратора:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Щоб остаточно видалити все, очистьте Смітник.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Файл більший за 10 МБ.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora не може відтворити цей файл. Спробуйте MP3, M4A або WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Виберіть звуковий файл</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>ПОПЕРЕДНІЙ ПЕРЕГЛЯД — КЛАЦНІТЬ БУДЬ-ДЕ АБО НАТИСНІТЬ ESC, ЩОБ ЗАКРИТИ</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Приклад зустрічі</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Залишилося секунд: %lld</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · вчасно на кожну зустріч</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Приєднатися</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Сховати екран</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Відхилити зустріч</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>ЗУСТРІЧ ПОЧИНАЄТЬСЯ</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Відкрити посилання на зустріч і закрити цей відлік.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Згорнути відлік у маленький віджет у куті — він триватиме далі.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Закрити цей відлік, не відкриваючи зустріч.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Зрозуміло</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Відкласти</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Закрити це нагадування.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Нагадати знову через %lld хв.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>НАГАДУВАННЯ</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Відхилити</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Натисніть, щоб повернути повноекранний відлік.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Пропустити цю зустріч і закрити відлік.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Натисніть, щоб розгорнути</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>ХВ</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>СЕК</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>Нагадування: %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Працює на Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Відтворити вибраний звук</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Додати власний звук…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Видалити цей звук</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Підключити календар</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Ваші календарі</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Вставте URL календаря</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Назва календаря</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Інструкція: %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Екран %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Усі екрани</translation>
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
        <translation>Налаштування Mivora</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Видалити Mivora…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Видалити Mivora з цього компʼютера</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Видалити Mivora</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Версія %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Це програмне забезпечення надається «як є», без будь-яких гарантій.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Відкрити Google Календар</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Відкрити календар Outlook</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Відкрити Yahoo Календар</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>Відкрити Календар iCloud</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>На лівій бічній панелі в розділі «Налаштування моїх календарів» натисніть потрібний календар — цей крок часто пропускають.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Прокрутіть униз до розділу «Інтеграція календаря».</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Скопіюйте посилання з поля «Секретна адреса у форматі iCal».</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Відкрийте «Параметри» (значок шестірні вгорі праворуч), потім «Календар», потім «Спільні календарі».</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>У розділі «Опублікувати календар» виберіть потрібний календар і встановіть «Може переглядати всі відомості».</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Натисніть «Опублікувати» і скопіюйте отримане посилання ICS.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>На лівій бічній панелі виберіть потрібний календар і відкрийте його меню (маленька стрілка біля назви).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Виберіть «Поділитися», потім «Отримати посилання iCal».</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Скопіюйте посилання.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>На лівій бічній панелі наведіть вказівник на потрібний календар і натисніть значок «Поділитися» біля його назви.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Увімкніть «Загальнодоступний календар».</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Натисніть «Скопіювати посилання».</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Вставте його в поле URL нижче й натисніть «Перевірити».</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>календар</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>URL має починатися з https:// або webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Цей календар уже є у списку.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Відлік</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Підключіть календарі, за якими має стежити Mivora.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>За скільки секунд вас попередити?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Ваші будильники з відкладенням сигналу та сповіщеннями.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Тихі години, коли Mivora мовчить.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Виберіть вигляд зворотного відліку.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Версія, подяки та видалення Mivora.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Ця сторінка незабаром зʼявиться.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Перейменувати цей календар</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Календарів ще немає. Виберіть сервіс вище, щоб додати календар.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Завантаження…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Збережено. Знайдено подій: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Завантажено зустрічей у поточному періоді: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Позначте екрани для показу. Екран 1 — ваш основний екран.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Показувати на екрані</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Тривалість відліку</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Звук сповіщення</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Поведінка</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Інше…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Кількість секунд</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>Діапазон: %lld–%lld с (не більше 5 хвилин)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Введіть ціле число від %lld до %lld с.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Відкривати посилання на зустріч після завершення відліку</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Пропускати відлік, якщо я вже на цій зустрічі</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora зчитує відкриті вкладки Chrome, Chromium, Brave та Edge з їхніх файлів сеансу й пропускає повноекранне сповіщення, якщо одна з них уже відкрита на посиланні для входу на цю зустріч. Відомості про вкладки можуть запізнюватися на кілька секунд.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Пропускати відлік, якщо я на іншій зустрічі</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Якщо ввімкнено, Mivora мовчить, коли будь-яка вкладка браузера вже перебуває у дзвінку Meet, Zoom, Teams, Webex, BlueJeans або Whereby, — щоб нова зустріч не зʼявлялася поверх поточної. Типово вимкнено: Mivora попередить про наступну зустріч навіть під час дзвінка.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Показувати маленький віджет замість повного екрана під час дзвінка</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Якщо зустріч починається під час дзвінка, відлік зʼявляється у вигляді маленького віджета в правому нижньому куті й не закриває екран.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Запускати Mivora автоматично під час входу в систему</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Якщо ввімкнено, Mivora запускається під час кожного входу в систему й непомітно працює в системному лотку.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora попередить вас за %@ до кожної зустрічі.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>файл календаря не в кодуванні UTF-8</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>зустрічей у найближчі дні більше, ніж %lld; жодну не показано</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>URL календаря не задано.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: відхилено (не https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>URL календаря має використовувати https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Файл календаря незвично великий (понад 5 МБ).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Не вдалося звʼязатися з календарем: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Сервер календаря повернув HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Файл календаря не в кодуванні UTF-8.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Зустрічей у календарі на найближчі 60 днів більше, ніж %lld.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Відкрити повноекранний попередній перегляд відліку.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Тема й колірна схема</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Колірна тема</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>Тема «Кольори» щосекунди змінює колірну тему під час відліку.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Скинути фон</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Попередній перегляд відліку</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Змінити це нагадування</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Видалити це нагадування</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Ваші нагадування</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Після натискання «Відкласти» нагадування повернеться через цей час.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>У списку немає нагадувань.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Додати нагадування</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Відтворює вибраний нижче звук, коли зʼявляється нагадування.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Пропускати нагадування, якщо я на зустрічі</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Якщо ввімкнено, нагадування, час якого настає, коли будь-яка вкладка браузера перебуває у дзвінку Meet, Zoom, Teams, Webex, BlueJeans або Whereby, пропускається остаточно — пізніше воно не зʼявиться. Повторювані нагадування все одно спрацюють наступного разу. Типово вимкнено.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Показувати невелике сповіщення в куті, якщо я на зустрічі</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>Замість того щоб закривати весь екран, нагадування зʼявляється як невелика картка в правому нижньому куті з текстом і кнопками «Відкласти» та «Зрозуміло» — тож ви не пропустите його під час дзвінка. Не використовується, якщо ввімкнено «Пропускати нагадування, якщо я на зустрічі». Поза зустрічами нагадування завжди займає весь екран.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Час відкладення</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 хв</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 хв</translation>
    </message>
    <message>
        <source>no free file name</source>
        <translation>немає вільної назви файлу</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: це не календар</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>За цією адресою немає календаря. Скопіюйте посилання ICS календаря.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora не вдалося прочитати свої налаштування.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Файл збережено як «%@». Mivora запущено з типовими налаштуваннями.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>Файл «%@» залишено без змін. Зміни, які ви зараз внесете, не буде збережено.</translation>
    </message>
</context>
</TS>
