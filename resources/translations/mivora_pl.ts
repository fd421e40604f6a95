<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Wpisz treść przypomnienia.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Zaznacz co najmniej jeden dzień powtarzania.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Wybierz godzinę w przyszłości.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Każdy termin musi przypadać w przyszłości.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Nie udało się zapisać przypomnienia. Wybierz inną godzinę.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Terminy: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>brak terminów</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>wybrany</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Wybierz dzień i dodaj co najmniej jeden termin.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Niektóre terminy w tym samym dniu nakładają się. Popraw je, aby zapisać.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Włączy się raz: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Codziennie: %@ · początek: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Co tydzień: %@, %@ · początek: %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Powtarzanie: %@ · Terminy w tygodniu: %lld · początek: %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Od dnia</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Przypomnienia będą dzwonić także w trybie uśpienia.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>W trybie uśpienia przypomnienia są wyciszone.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Używany jako pierwszy termin, gdy dodajesz poniżej nowy dzień.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Jednorazowo: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Codziennie: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Co tydzień: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Wybierz dni i terminy</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Włączony · powiadomienia wyciszone</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Wyłączony · zaplanowany</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Nowe przypomnienie</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Przypomnienie</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>O czym ci przypomnieć?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kiedy</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzanie</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Jednorazowo</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowo</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Jak często to przypomnienie ma się powtarzać.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Dodaj termin</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Przypomnij mi też o innej porze tego dnia.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Powtarzaj</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Usuń ten termin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>Tryb uśpienia włącza się tylko wtedy, gdy włączysz go powyżej.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Harmonogram automatyczny</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Włączaj i wyłączaj automatycznie</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Włączenie</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Wyłączenie</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Zezwalaj na alarmy przypomnień</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Zapisz harmonogram</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Tryb uśpienia</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Tryb uśpienia teraz</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Termin %lld: początek</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Termin %lld: koniec</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Nakłada się na inny termin tego dnia</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Usuń termin %lld (%@)</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Kliknij dzień, aby ustawić jego terminy. Kropka oznacza, że dzień ma ustawione terminy.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Brak terminów. Tryb uśpienia nie włączy się tego dnia.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Kopiuj na wszystkie dni</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Dodaj kolejny termin</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Dodaj termin</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Terminy w tygodniu: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>następnego dnia</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Wyłącza się następnego ranka.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Wyłącza się tego samego dnia.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Jutro</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Cz</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Nd</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Ślad</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Taśma filmowa</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Moneta</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Opróżnianie</translation>
    </message>
    <message>
        <source>%lld sec</source>
        <translation>%lld sek.</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld min</translation>
    </message>
    <message>
        <source>%llds</source>
        <translation>%lld s</translation>
    </message>
    <message>
        <source>%lldm</source>
        <translation>%lld min</translation>
    </message>
    <message>
        <source>%lldm %llds</source>
        <translation>%lld min %lld s</translation>
    </message>
    <message>
        <source>could not connect to the server</source>
        <translation>nie można połączyć się z serwerem</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>nie znaleziono serwera</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>upłynął limit czasu żądania</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>nie można nawiązać bezpiecznego połączenia</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>przekierowano na adres inny niż https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>zbyt wiele przekierowań</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>kanał kalendarza jest większy niż 5 MB</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>pobieranie zostało przerwane przed końcem</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>pobieranie nie powiodło się</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Kalendarz Google</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>Kalendarz iCloud</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Kalendarz Yahoo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Dodaj przypomnienie</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Poprzedni dzień</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Następny dzień</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Dołącz do spotkania</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Dołącz teraz do tego spotkania. Mivora pominie odliczanie.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Dziś nie ma już spotkań</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Spotkanie cykliczne</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Następne spotkanie</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Następne spotkanie za %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Następne spotkanie — zaczyna się teraz</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>Do %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Zaplanuj tryb uśpienia</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Otwiera Ustawienia na karcie Tryb uśpienia</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Edytuj to przypomnienie w Ustawieniach</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Usuń przypomnienie</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Usuń to przypomnienie.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Pokaż mniej</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Pokaż więcej</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Ukryj to powiadomienie</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>Wersja %@ jest gotowa do pobrania</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Wyłącz tryb uśpienia</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Wyłącz tryb uśpienia, aby odliczanie przed spotkaniami znów działało.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Odliczanie przed spotkaniami jest wyłączone</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Dołączyć teraz do „%@”?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora otworzy to spotkanie w przeglądarce i usunie jego odliczanie. Przed rozpoczęciem spotkania nie pojawi się alert na pełnym ekranie.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Dołącz mimo to</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora nie może otworzyć linku do spotkania. Sprawdź, czy przeglądarka internetowa jest skonfigurowana.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Pomiń spotkanie</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Pomiń w Mivora — ukrywa to spotkanie i zatrzymuje jego odliczanie. Kalendarz pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Odśwież kalendarz teraz</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Zakończ Mivora</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>Uśpienie do %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>Tryb uśpienia jest włączony</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>Włączone — odliczanie %@</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Obserwowanie kalendarza</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Brak spotkań</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Brak przypomnień</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Otwiera Ustawienia na karcie Przypomnienie</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Otwiera formularz nowego przypomnienia</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>sek. do startu</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>min do startu</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld h</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>do startu</translation>
    </message>
    <message>
        <source>%lldh %lld</source>
        <translation>%lld h %lld</translation>
    </message>
    <message>
        <source>%lld h %lld min</source>
        <translation>%lld godz. %lld min</translation>
    </message>
    <message>
        <source>%lld h</source>
        <translation>%lld godz.</translation>
    </message>
    <message>
        <source>%lld d %lld h</source>
        <translation>%lld d %lld godz.</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld d</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Cały dzień</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>Następne · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Następne</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Zaplanuj spotkanie</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Przełącz na ciemny motyw</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Przełącz na jasny motyw</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Przełącza Mivora na ciemny motyw</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Przełącza Mivora na jasny motyw</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Ciemny motyw</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora używa jasnego motywu</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora używa ciemnego motywu</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indygo</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Piasek</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Szałwia</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lawenda</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Kamień</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Więcej informacji</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Więcej informacji: %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Otwórz Mivora</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Otwórz Kosz</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Odinstalować Mivora?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Z komputera zostaną usunięte:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>aplikacja, jeśli zainstalowano ją samodzielnie (AppImage lub kopia w folderze domowym)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>ustawienia, w tym adres URL kalendarza zapisany w pęku kluczy</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>dane kalendarza z pamięci podręcznej i dodane przez ciebie dźwięki</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>wpis Mivora w programach uruchamianych przy starcie</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Wszystko zostanie przeniesione do Kosza. Mivora zakończy działanie zaraz po porządkowaniu. Opróżnij Kosz, aby usunąć dane na stałe.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Tej operacji nie można cofnąć z poziomu Mivora.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Dezinstalacja niepełna.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Odinstalowano Mivora.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Dezinstalacja prawie zakończona.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Usunięto dane Mivora.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Tych elementów nie udało się przenieść do Kosza:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Nie udało się usunąć wpisu autostartu Mivora.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Wszystkie dane i ustawienia Mivora oraz sama aplikacja zostały przeniesione do Kosza.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>Sama aplikacja została przeniesiona do Kosza.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Dane Mivora zostały usunięte, ale aplikacji nie udało się automatycznie przenieść do Kosza.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>Nie udało się automatycznie przenieść aplikacji do Kosza.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Kliknij OK, a otworzy się menedżer plików z zaznaczoną aplikacją Mivora, aby można było ręcznie przenieść ją do Kosza.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Dane i ustawienia Mivora zostały przeniesione do Kosza.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Sam program (%@) został zainstalowany przez systemowy menedżer pakietów. Usuń go tam, na przykład poleceniem „sudo apt remove mivora”.</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Sam program jest zainstalowany dla wszystkich użytkowników tego komputera. Aby go usunąć, skasuj te pliki z uprawnieniami administratora:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Aby trwale usunąć wszystko, opróżnij Kosz.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Odinstaluj</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Ten plik jest większy niż 10 MB.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora nie może odtworzyć tego pliku. Spróbuj pliku MP3, M4A lub WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Wybierz plik dźwiękowy</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>PODGLĄD — KLIKNIJ GDZIEKOLWIEK LUB NACIŚNIJ ESC, ABY ZAMKNĄĆ</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Przykładowe spotkanie</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Pozostałe sekundy: %lld</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · punktualnie na każde spotkanie</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Dołącz teraz</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Ukryj ekran</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Odrzuć spotkanie</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>SPOTKANIE SIĘ ZACZYNA</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Otwórz teraz link do spotkania i zamknij to odliczanie.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Zmniejsz odliczanie do małego widżetu w rogu — będzie trwać dalej.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Zamknij to odliczanie bez otwierania spotkania.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Zamknij to przypomnienie.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Przypomnij ponownie za %lld min.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>PRZYPOMNIENIE</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Dołącz teraz</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Kliknij, aby przywrócić odliczanie na pełnym ekranie.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Pomiń to spotkanie i zamknij odliczanie.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Kliknij, aby rozwinąć</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SEK</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>Przypomnienie: %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Obsługiwane przez Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Odtwórz wybrany dźwięk</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Dodaj własny dźwięk…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Usuń ten dźwięk</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Połącz kalendarz</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Twoje kalendarze</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Wklej adres URL kalendarza</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Nazwa kalendarza</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Instrukcje: %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Ekran %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Wszystkie ekrany</translation>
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
        <translation>Ustawienia Mivora</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Odinstaluj Mivora…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Usuń Mivora z tego komputera</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Odinstaluj Mivora</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Wersja %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>To oprogramowanie jest dostarczane w stanie „takim, jakie jest”, bez jakichkolwiek gwarancji.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Otwórz Kalendarz Google</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Otwórz Kalendarz Outlook</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Otwórz Kalendarz Yahoo</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>Otwórz Kalendarz iCloud</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>W lewym panelu, w sekcji „Ustawienia moich kalendarzy”, kliknij wybrany kalendarz — ten krok łatwo przeoczyć.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Przewiń w dół do sekcji „Integracja kalendarza”.</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Skopiuj link widoczny pod nagłówkiem „Tajny adres w formacie iCal”.</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Otwórz Ustawienia (ikona koła zębatego w prawym górnym rogu), następnie Kalendarz, a potem „Kalendarze udostępnione”.</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>W sekcji „Publikowanie kalendarza” wybierz kalendarz i ustaw opcję „Może wyświetlać wszystkie szczegóły”.</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Kliknij Publikuj, a następnie skopiuj wyświetlony link ICS.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>W lewym panelu zaznacz wybrany kalendarz, a następnie otwórz jego menu (mała strzałka obok nazwy).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Wybierz Udostępnij, a następnie „Pobierz link iCal”.</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Skopiuj link.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>W lewym panelu najedź kursorem na wybrany kalendarz i kliknij ikonę udostępniania obok jego nazwy.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Włącz „Kalendarz publiczny”.</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Kliknij „Kopiuj link”.</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Wklej go w pole URL poniżej i kliknij Sprawdź.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>kalendarz</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>Adres URL musi zaczynać się od https:// lub webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Ten kalendarz jest już na liście.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Połącz kalendarze, które Mivora ma obserwować.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>Ile sekund wyprzedzenia potrzebujesz?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Własne alarmy z drzemką i powiadomieniami.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Godziny ciszy, gdy Mivora milczy.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Wybierz wygląd odliczania.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Wersja, autorzy i usuwanie Mivora.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Ta strona jest w przygotowaniu.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Zmień nazwę tego kalendarza</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Brak kalendarzy. Wybierz dostawcę powyżej, aby dodać kalendarz.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Pobieranie…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Odśwież teraz</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Zapisano. Znalezione wydarzenia: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Spotkania wczytane w bieżącym zakresie: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Zaznacz ekrany, których chcesz używać. Ekran 1 to ekran główny.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Pokaż na ekranie</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Czas odliczania</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Dźwięk alertu</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Zachowanie</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Własny…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Liczba sekund</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>Od %lld do %lld sek. (maks. 5 minut)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Wpisz liczbę całkowitą od %lld do %lld sek.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Automatycznie otwieraj link do spotkania po zakończeniu odliczania</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Pomiń odliczanie, jeśli już uczestniczę w tym spotkaniu</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora odczytuje otwarte karty przeglądarek Chrome, Chromium, Brave i Edge z ich plików sesji i pomija alert na pełnym ekranie, gdy jedna z nich jest już otwarta na linku do tego spotkania. Widoczny stan kart może być opóźniony o kilka sekund.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Pomiń odliczanie, jeśli jestem na innym spotkaniu</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Po włączeniu Mivora milczy, jeśli któraś karta przeglądarki jest już w rozmowie Meet, Zoom, Teams, Webex, BlueJeans lub Whereby — dzięki temu nowe spotkanie nie wyskoczy nad tym, w którym już uczestniczysz. Domyślnie wyłączone: Mivora ostrzeże cię o następnym spotkaniu nawet w trakcie rozmowy.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Pokazuj mały widżet zamiast pełnego ekranu, gdy jestem w trakcie rozmowy</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Jeśli spotkanie zaczyna się w trakcie rozmowy, odliczanie pojawi się jako mały widżet w prawym dolnym rogu, zamiast zasłaniać ekran.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Uruchamiaj Mivora automatycznie po zalogowaniu</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Po włączeniu Mivora uruchamia się przy każdym logowaniu i działa dyskretnie w zasobniku systemowym.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora ostrzeże cię %@ przed każdym spotkaniem.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>kanał kalendarza nie jest poprawnym tekstem UTF-8</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>liczba spotkań w najbliższych dniach przekracza %lld; żadne nie jest wyświetlane</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>Nie skonfigurowano adresu URL kalendarza.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: odrzucono (nie https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>Adres URL kalendarza musi używać https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Kanał kalendarza jest nietypowo duży (ponad 5 MB).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Nie można połączyć się z kalendarzem: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Serwer kalendarza zwrócił kod HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Kanał kalendarza nie jest poprawnym tekstem UTF-8.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Liczba spotkań w kanale kalendarza w ciągu najbliższych 60 dni przekracza %lld.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Otwórz podgląd odliczania na pełnym ekranie.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Motyw i schemat kolorów</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Motyw kolorów</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>„Kolory” zmieniają motyw kolorów na inny w każdej sekundzie odliczania.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Przywróć tło</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Podgląd odliczania</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Edytuj to przypomnienie</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Usuń to przypomnienie</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Twoje przypomnienia</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Po kliknięciu „Drzemka” przypomnienie wraca po tym czasie.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>Na liście nie ma przypomnień.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Dodaj nowe przypomnienie</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Odtwarza wybrany poniżej dźwięk, gdy pojawi się przypomnienie.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Pomiń przypomnienie, jeśli jestem na spotkaniu</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Po włączeniu przypomnienie, którego czas nadejdzie, gdy któraś karta przeglądarki jest w rozmowie Meet, Zoom, Teams, Webex, BlueJeans lub Whereby, zostaje pominięte na dobre — nie pojawi się później. Przypomnienia cykliczne i tak zadziałają o swojej następnej porze. Domyślnie wyłączone.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Pokaż małe powiadomienie w rogu, gdy jestem na spotkaniu</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>Zamiast zasłaniać cały ekran, przypomnienie pojawia się jako mała karta w prawym dolnym rogu z treścią oraz przyciskami „Drzemka” i „Rozumiem” — dzięki temu nie przegapisz go w trakcie rozmowy. Nieużywane, jeśli włączono „Pomiń przypomnienie, jeśli jestem na spotkaniu”. Poza spotkaniami przypomnienie zawsze zajmuje cały ekran.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Czas drzemki</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>no free file name</source>
        <translation>brak wolnej nazwy pliku</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: to nie jest kanał kalendarza</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>Ten adres nie zwrócił kanału kalendarza. Skopiuj link ICS kalendarza.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora nie może odczytać swoich ustawień.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Plik zachowano jako „%@”. Mivora uruchomiła się z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>Plik „%@” pozostawiono bez zmian. Zmiany wprowadzone teraz nie zostaną zapisane.</translation>
    </message>
</context>
</TS>
