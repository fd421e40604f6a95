<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Введите, о чём вам напомнить.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Отметьте хотя бы один день для повтора.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Выберите время в будущем.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Каждое время должно быть в будущем.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Не удалось сохранить напоминание. Попробуйте другое время.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Значений времени: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>время не задано</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>выбрано</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Выберите день и добавьте хотя бы одно время.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Некоторые интервалы в один и тот же день пересекаются. Исправьте их, чтобы сохранить.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Включится один раз: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Ежедневно: %@ · начало: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Еженедельно: %@, %@ · начало: %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Повтор: %@ · Значений времени в неделю: %lld · начало: %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Дата начала</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Напоминания будут звучать и в режиме сна.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>В режиме сна напоминания не звучат.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Используется как первое время, когда вы добавляете новый день ниже.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Однократно: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Ежедневно: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Еженедельно: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Выберите дни и время</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Включён · уведомления отключены</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Выключен · по расписанию</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Новое напоминание</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>О чём вам напомнить?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Когда</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Однократно</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Выборочно</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Как часто повторять это напоминание.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Добавить время</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Напомнить ещё раз в другое время этого дня.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Повторять</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Удалить это время</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>Режим сна включается, только если включить его выше.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Автоматическое расписание</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Включать и выключать автоматически</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Включение</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Разрешить сигналы напоминаний</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Сохранить расписание</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Режим сна</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Режим сна сейчас</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Время %lld: начало</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Время %lld: конец</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Пересекается с другим интервалом этого дня</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Удалить время %lld (%@)</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Нажмите на день, чтобы задать для него время. Точка означает, что для дня задано время.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Время пока не задано. В этот день режим сна не включится.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Копировать на все дни</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Добавить ещё время</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Добавить время</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Значений времени в неделю: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>следующий день</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Выключится на следующее утро.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Выключится в тот же день.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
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
        <translation>Вс</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>След</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Кинолента</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Монета</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Убывание</translation>
    </message>
    <message>
        <source>%lld sec</source>
        <translation>%lld сек.</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld мин</translation>
    </message>
    <message>
        <source>%llds</source>
        <translation>%lld с</translation>
    </message>
    <message>
        <source>%lldm</source>
        <translation>%lld мин</translation>
    </message>
    <message>
        <source>%lldm %llds</source>
        <translation>%lld мин %lld с</translation>
    </message>
    <message>
        <source>could not connect to the server</source>
        <translation>не удалось подключиться к серверу</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>сервер не найден</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>время ожидания запроса истекло</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>не удалось установить защищённое соединение</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>перенаправление на адрес без https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>слишком много перенаправлений</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>файл календаря больше 5 МБ</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>загрузка прервалась до завершения</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>загрузка не удалась</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Календарь</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>Календарь iCloud</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Yahoo Календарь</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Добавить напоминание</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Предыдущий день</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Следующий день</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Присоединиться к встрече</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Присоединиться к встрече сейчас. Mivora пропустит обратный отсчёт.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Сегодня встреч больше нет</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Повторяющаяся встреча</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Следующая встреча</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Следующая встреча через %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Следующая встреча — начинается сейчас</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>До %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Включён</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Настроить режим сна</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Открывает настройки на вкладке «Режим сна»</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Изменить это напоминание в настройках</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Удалить напоминание</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Удалить это напоминание.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Показать ещё</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Скрыть это уведомление</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>Версия %@ готова к загрузке</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Выключить режим сна</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Выключите режим сна, чтобы обратный отсчёт перед встречами снова работал.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Обратный отсчёт перед встречами выключен</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Присоединиться к «%@» сейчас?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora откроет эту встречу в браузере и удалит для неё обратный отсчёт. Полноэкранного оповещения перед её началом не будет.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Всё равно присоединиться</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora не удалось открыть ссылку на встречу. Проверьте, настроен ли веб-браузер.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Пропустить встречу</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Пропустить в Mivora — скрывает эту встречу и останавливает её обратный отсчёт. Ваш календарь не изменится.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Обновить календарь</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Выйти из Mivora</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>Режим сна до %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>Режим сна включён</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>Включено — отсчёт %@</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Отслеживание календаря</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Нет встреч</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Нет напоминаний</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Открывает настройки на вкладке «Напоминание»</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Открывает форму нового напоминания</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>сек. до начала</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>мин до начала</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld ч</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>до начала</translation>
    </message>
    <message>
        <source>%lldh %lld</source>
        <translation>%lld ч %lld</translation>
    </message>
    <message>
        <source>%lld h %lld min</source>
        <translation>%lld ч %lld мин</translation>
    </message>
    <message>
        <source>%lld h</source>
        <translation>%lld ч</translation>
    </message>
    <message>
        <source>%lld d %lld h</source>
        <translation>%lld дн. %lld ч</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld дн.</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Весь день</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>Далее · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Запланировать встречу</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Переключиться на тёмную тему</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Переключиться на светлую тему</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Переключает Mivora на тёмную тему</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Переключает Mivora на светлую тему</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Тёмная тема</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora использует светлую тему</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora использует тёмную тему</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Индиго</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Песок</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Шалфей</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Лаванда</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Камень</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Подробнее: %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Открыть Mivora</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Открыть Корзину</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Удалить Mivora?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>С компьютера будет удалено:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>приложение, если вы устанавливали его сами (AppImage или копия в домашней папке)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>ваши настройки, включая URL календаря, сохранённый в связке ключей</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>кэшированные данные календаря и добавленные вами звуки</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>запись Mivora в списке автозапуска</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Всё будет перемещено в Корзину. Mivora завершит работу сразу после очистки. Очистите Корзину, чтобы удалить всё окончательно.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Это действие нельзя отменить в Mivora.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Удаление не завершено.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora удалена.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Удаление почти завершено.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Данные Mivora удалены.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Не удалось переместить в Корзину:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Не удалось удалить запись автозапуска Mivora.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Все данные и настройки Mivora, а также само приложение перемещены в Корзину.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>Само приложение перемещено в Корзину.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Данные Mivora удалены, но приложение не удалось автоматически переместить в Корзину.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>Приложение не удалось автоматически переместить в Корзину.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Нажмите OK — откроется файловый менеджер с выделенной Mivora, и вы сможете вручную переместить её в Корзину.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Данные и настройки Mivora перемещены в Корзину.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Сама программа (%@) установлена системным менеджером пакетов. Удалите её через него, например командой «sudo apt remove mivora».</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Сама программа установлена для всех пользователей этого компьютера. Чтобы удалить её, удалите эти файлы с правами администратора:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Чтобы удалить всё окончательно, очистите Корзину.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Файл больше 10 МБ.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora не может воспроизвести этот файл. Попробуйте MP3, M4A или WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Выберите звуковой файл</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>ПРЕДПРОСМОТР — ЩЁЛКНИТЕ В ЛЮБОМ МЕСТЕ ИЛИ НАЖМИТЕ ESC, ЧТОБЫ ЗАКРЫТЬ</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Пример встречи</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Осталось секунд: %lld</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · вовремя на каждую встречу</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Присоединиться</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Скрыть экран</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Отклонить встречу</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>ВСТРЕЧА НАЧИНАЕТСЯ</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Открыть ссылку на встречу и закрыть этот отсчёт.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Свернуть отсчёт в маленький виджет в углу — он продолжит идти.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Закрыть этот отсчёт, не открывая встречу.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Закрыть это напоминание.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Напомнить снова через %lld мин.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>НАПОМИНАНИЕ</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Нажмите, чтобы вернуть полноэкранный отсчёт.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Пропустить эту встречу и закрыть отсчёт.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Нажмите, чтобы развернуть</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>МИН</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>СЕК</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>Напоминание: %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Работает на Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Воспроизвести выбранный звук</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Добавить свой звук…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Удалить этот звук</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Подключить календарь</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Ваши календари</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Вставьте URL календаря</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Название календаря</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Инструкция: %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Экран %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Все экраны</translation>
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
        <translation>Настройки Mivora</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Удалить Mivora…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Удалить Mivora с этого компьютера</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Удалить Mivora</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Версия %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Это программное обеспечение предоставляется «как есть», без каких-либо гарантий.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Открыть Google Календарь</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Открыть календарь Outlook</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Открыть Yahoo Календарь</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>Открыть Календарь iCloud</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>На левой боковой панели в разделе «Настройки моих календарей» нажмите нужный календарь — этот шаг часто пропускают.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Прокрутите вниз до раздела «Интеграция календаря».</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Скопируйте ссылку из поля «Закрытый адрес в формате iCal».</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Откройте «Параметры» (значок шестерёнки справа вверху), затем «Календарь», затем «Общие календари».</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>В разделе «Опубликовать календарь» выберите нужный календарь и задайте «Может просматривать все сведения».</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Нажмите «Опубликовать» и скопируйте полученную ссылку ICS.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>На левой боковой панели выберите нужный календарь и откройте его меню (маленькая стрелка рядом с названием).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Выберите «Поделиться», затем «Получить ссылку iCal».</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Скопируйте ссылку.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>На левой боковой панели наведите указатель на нужный календарь и нажмите значок «Поделиться» рядом с его названием.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Включите «Общий календарь».</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Нажмите «Скопировать ссылку».</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Вставьте её в поле URL ниже и нажмите «Проверить».</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>календарь</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>URL должен начинаться с https:// или webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Этот календарь уже есть в списке.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Отсчёт</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Подключите календари, за которыми должна следить Mivora.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>За сколько секунд вас предупредить?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Ваши будильники с повтором сигнала и оповещениями.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Тихие часы, когда Mivora молчит.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Выберите вид обратного отсчёта.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Версия, благодарности и удаление Mivora.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Эта страница скоро появится.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Переименовать этот календарь</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Календарей пока нет. Выберите сервис выше, чтобы добавить календарь.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Сохранено. Найдено событий: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Загружено встреч в текущем периоде: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Отметьте экраны для показа. Экран 1 — ваш основной экран.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Показывать на экране</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Длительность отсчёта</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Звук оповещения</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Поведение</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Другое…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Число секунд</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>Диапазон: %lld–%lld сек. (не более 5 минут)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Введите целое число от %lld до %lld сек.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Открывать ссылку на встречу по окончании отсчёта</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Пропускать отсчёт, если я уже на этой встрече</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora считывает открытые вкладки Chrome, Chromium, Brave и Edge из их файлов сеанса и пропускает полноэкранное оповещение, если одна из них уже открыта на ссылке для входа на эту встречу. Сведения о вкладках могут запаздывать на несколько секунд.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Пропускать отсчёт, если я на другой встрече</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Если включено, Mivora молчит, когда какая-либо вкладка браузера уже находится в звонке Meet, Zoom, Teams, Webex, BlueJeans или Whereby, — чтобы новая встреча не всплывала поверх текущей. По умолчанию выключено: Mivora предупредит о следующей встрече даже во время звонка.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Показывать маленький виджет вместо полного экрана во время звонка</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Если встреча начинается во время звонка, отсчёт появляется в виде маленького виджета в правом нижнем углу и не закрывает экран.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Запускать Mivora автоматически при входе в систему</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Если включено, Mivora запускается при каждом входе в систему и незаметно работает в области уведомлений.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora предупредит вас за %@ до каждой встречи.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>файл календаря не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>встреч в ближайшие дни больше, чем %lld; ни одна не показана</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>URL календаря не задан.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: отклонено (не https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>URL календаря должен использовать https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Файл календаря необычно большой (более 5 МБ).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Не удалось связаться с календарём: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Сервер календаря вернул HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Файл календаря не в кодировке UTF-8.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Встреч в календаре на ближайшие 60 дней больше, чем %lld.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Открыть полноэкранный предпросмотр отсчёта.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Тема и цветовая схема</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Цветовая тема</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>Тема «Цвета» меняет цветовую тему каждую секунду отсчёта.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Сбросить фон</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Предпросмотр отсчёта</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Изменить это напоминание</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Удалить это напоминание</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Ваши напоминания</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Оповещения</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>После нажатия «Отложить» напоминание вернётся через это время.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>В списке нет напоминаний.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Добавить напоминание</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Воспроизводит выбранный ниже звук при появлении напоминания.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Пропускать напоминание, если я на встрече</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Если включено, напоминание, срок которого наступает, когда какая-либо вкладка браузера находится в звонке Meet, Zoom, Teams, Webex, BlueJeans или Whereby, пропускается насовсем — позже оно не появится. Повторяющиеся напоминания всё равно сработают в следующий раз. По умолчанию выключено.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Показывать небольшое уведомление в углу, если я на встрече</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>Вместо того чтобы закрывать весь экран, напоминание появляется в виде небольшой карточки в правом нижнем углу с текстом и кнопками «Отложить» и «Понятно» — так его не пропустить во время звонка. Не используется, если включено «Пропускать напоминание, если я на встрече». Вне встреч напоминание всегда занимает весь экран.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Время отсрочки</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 мин</translation>
    </message>
    <message>
        <source>no free file name</source>
        <translation>нет свободного имени файла</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: это не календарь</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>По этому адресу нет календаря. Скопируйте ссылку ICS календаря.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora не удалось прочитать свои настройки.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Файл сохранён как «%@». Mivora запущена с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>Файл «%@» оставлен без изменений. Изменения, сделанные сейчас, не будут сохранены.</translation>
    </message>
</context>
</TS>
