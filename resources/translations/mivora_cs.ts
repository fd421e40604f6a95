<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Napište, co chcete připomenout.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Zaškrtněte alespoň jeden den opakování.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Vyberte čas v budoucnosti.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Všechny časy musí být v budoucnosti.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Připomenutí se nepodařilo uložit. Zkuste jiný čas.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Počet časů: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>žádné časy</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>vybráno</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Vyberte den a přidejte alespoň jeden čas.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Některé časy se ve stejný den překrývají. Upravte je, aby šlo uložit.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Zapne se jednou: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Denně: %@ · začátek: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Týdně: %@, %@ · začátek: %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Opakování: %@ · Počet časů za týden: %lld · začátek: %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Začíná dne</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Připomenutí budou zvonit i v režimu spánku.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>V režimu spánku jsou připomenutí ztlumená.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Použije se jako první čas, když níže přidáte nový den.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Jednou: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Denně: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Týdně: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Vyberte dny a časy</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Zapnuto · oznámení ztlumena</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Vypnuto · naplánováno</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Nové připomenutí</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Připomenutí</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>Co chcete připomenout?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kdy</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Opakování</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Jednou</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Denně</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Týdně</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Jak často se má toto připomenutí opakovat.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Přidat čas</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Připomenout i v jiný čas téhož dne.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Odebrat tento čas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>Režim spánku se zapne jen tehdy, když ho zapnete výše.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Automatický plán</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Zapínat a vypínat automaticky</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Zapnutí</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Vypnutí</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Povolit upozornění připomenutí</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Uložit plán</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Režim spánku</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Režim spánku nyní</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Čas %lld: začátek</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Čas %lld: konec</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Překrývá se s jiným časem v tento den</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Odebrat čas %lld (%@)</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Kliknutím na den nastavíte jeho časy. Tečka znamená, že den má nastavené časy.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Zatím žádné časy. Režim spánku se v tento den nezapne.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Kopírovat do všech dnů</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Přidat další čas</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Přidat čas</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Počet časů za týden: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>další den</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Vypne se další ráno.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Vypne se tentýž den.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Zítra</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondělí</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Úterý</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Středa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Čtvrtek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Pátek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Neděle</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Út</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>St</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Čt</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pá</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Stopa</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Filmový pás</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Mince</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Vyprazdňování</translation>
    </message>
    <message>
        <source>%lld sec</source>
        <translation>%lld s</translation>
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
        <translation>nelze se připojit k serveru</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>server nebyl nalezen</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>vypršel časový limit požadavku</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>nelze navázat zabezpečené připojení</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>přesměrováno na adresu bez https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>příliš mnoho přesměrování</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>kalendářový kanál je větší než 5 MB</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>stahování bylo přerušeno před dokončením</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>stahování se nezdařilo</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Kalendář Google</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>Kalendář iCloud</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Kalendář Yahoo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendář</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Přidat připomenutí</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Předchozí den</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Další den</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Připojit se ke schůzce</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Připojit se ke schůzce hned. Mivora vynechá odpočet.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Dnes už žádné schůzky</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Opakovaná schůzka</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Další schůzka</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Další schůzka za %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Další schůzka — právě začíná</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>Do %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Naplánovat režim spánku</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Otevře Nastavení na kartě Režim spánku</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Upravit toto připomenutí v Nastavení</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Smazat připomenutí</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Smazat toto připomenutí.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Zobrazit méně</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Zobrazit více</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Skrýt toto upozornění</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>K dispozici je aktualizace</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>Verze %@ je připravena ke stažení</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Vypnout režim spánku</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Vypněte režim spánku, aby odpočty schůzek znovu běžely.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Odpočty schůzek jsou vypnuté</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Připojit se ke schůzce „%@“?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora otevře tuto schůzku v prohlížeči a odebere pro ni odpočet. Před jejím začátkem se celoobrazovkové upozornění nezobrazí.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Přesto se připojit</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora nemohla otevřít odkaz na schůzku. Zkontrolujte, zda je nastavený webový prohlížeč.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Přeskočit schůzku</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Přeskočit v Mivora — skryje tuto schůzku a zastaví její odpočet. Váš kalendář se nezmění.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Jazyk systému</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Obnovit kalendář</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Ukončit Mivora</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>Spánek do %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>Režim spánku je zapnutý</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>Zapnuto — odpočet %@</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Sledování kalendáře</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Žádné schůzky</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Připomenutí</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Žádná připomenutí</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Otevře Nastavení na kartě Připomenutí</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Otevře formulář nového připomenutí</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nyní</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>s do začátku</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>min do začátku</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld h</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>do začátku</translation>
    </message>
    <message>
        <source>%lldh %lld</source>
        <translation>%lld h %lld</translation>
    </message>
    <message>
        <source>%lld h %lld min</source>
        <translation>%lld h %lld min</translation>
    </message>
    <message>
        <source>%lld h</source>
        <translation>%lld h</translation>
    </message>
    <message>
        <source>%lld d %lld h</source>
        <translation>%lld d %lld h</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld d</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Celý den</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>Následuje · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Následuje</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Naplánovat schůzku</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Přepnout na tmavý motiv</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Přepnout na světlý motiv</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Přepne Mivora na tmavý motiv</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Přepne Mivora na světlý motiv</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Tmavý motiv</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora používá světlý motiv</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora používá tmavý motiv</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Písek</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Šalvěj</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Levandule</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Kámen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papír</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Další informace</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Další informace: %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Otevřít Mivora</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Nastavení…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Otevřít Koš</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Odinstalovat Mivora?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Z počítače bude odstraněno:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>aplikace, pokud jste ji instalovali sami (AppImage nebo kopie v domovské složce)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>vaše nastavení včetně adresy URL kalendáře uložené ve svazku klíčů</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>data kalendáře v mezipaměti a všechny zvuky, které jste přidali</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>položka Mivora v aplikacích spouštěných po přihlášení</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Vše se přesune do Koše. Mivora se ukončí hned po dokončení úklidu. Vysypáním Koše odstranění dokončíte natrvalo.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Tuto akci nelze v Mivora vrátit zpět.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Odinstalace není úplná.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora byla odinstalována.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Odinstalace je téměř dokončena.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Data Mivora byla odstraněna.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Tyto položky se nepodařilo přesunout do Koše:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Položku automatického spuštění Mivora se nepodařilo odstranit.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Všechna data a nastavení Mivora i samotná aplikace byly přesunuty do Koše.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>Samotná aplikace byla přesunuta do Koše.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Data Mivora byla vyčištěna, ale aplikaci se nepodařilo automaticky přesunout do Koše.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>Aplikaci se nepodařilo automaticky přesunout do Koše.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Klikněte na OK a otevře se správce souborů s vybranou aplikací Mivora, abyste ji mohli přesunout do Koše ručně.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Data a nastavení Mivora byly přesunuty do Koše.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Samotný program (%@) byl nainstalován správcem balíčků vašeho systému. Odeberte ho tam, například příkazem „sudo apt remove mivora“.</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Samotný program je nainstalován pro všechny uživatele tohoto počítače. Chcete-li ho odebrat, smažte tyto soubory s právy správce:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Chcete-li vše trvale smazat, vysypte Koš.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Odinstalovat</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Soubor je větší než 10 MB.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora tento soubor nedokáže přehrát. Zkuste MP3, M4A nebo WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Vyberte zvukový soubor</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Zvuky</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>NÁHLED — KLIKNĚTE KAMKOLI NEBO STISKNĚTE ESC PRO ZAVŘENÍ</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Ukázková schůzka</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Zbývající sekundy: %lld</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · včas na každou schůzku</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Připojit se</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Skrýt obrazovku</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Odmítnout schůzku</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>SCHŮZKA ZAČÍNÁ</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Otevřít odkaz na schůzku a zavřít tento odpočet.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Zmenšit odpočet na malý widget v rohu — poběží dál.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Zavřít tento odpočet a schůzku neotevírat.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Rozumím</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Odložit</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Zavřít toto připomenutí.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Připomenout znovu za %lld min.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>PŘIPOMENUTÍ</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Připojit se</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odmítnout</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Kliknutím vrátíte odpočet na celou obrazovku.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Přeskočit tuto schůzku a zavřít odpočet.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Kliknutím rozbalíte</translation>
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
        <translation>Připomenutí: %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Běží na Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Přehrát vybraný zvuk</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Přidat vlastní zvuk…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Odebrat tento zvuk</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Připojit kalendář</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Vaše kalendáře</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Vložte adresu URL kalendáře</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Název kalendáře</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Ověřit</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Návod: %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Obrazovka %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Všechny obrazovky</translation>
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
        <translation>Nastavení Mivora</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Odinstalovat Mivora…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Odebrat Mivora z tohoto počítače</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Odinstalovat Mivora</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Verze %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Tento software je poskytován „tak, jak je“, bez jakékoli záruky.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Otevřít Kalendář Google</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Otevřít Kalendář Outlook</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Otevřít Kalendář Yahoo</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>Otevřít Kalendář iCloud</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>V levém postranním panelu v části „Nastavení mých kalendářů“ klikněte na požadovaný kalendář — tento krok lidé často přehlédnou.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Sjeďte dolů k části „Integrace kalendáře“.</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Zkopírujte odkaz uvedený pod položkou „Tajná adresa ve formátu iCal“.</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Otevřete Nastavení (ikona ozubeného kola vpravo nahoře), pak Kalendář a potom „Sdílené kalendáře“.</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>V části „Publikovat kalendář“ vyberte požadovaný kalendář a nastavte „Může zobrazit všechny podrobnosti“.</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Klikněte na Publikovat a zkopírujte odkaz ICS, který se zobrazí.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>V levém postranním panelu vyberte požadovaný kalendář a otevřete jeho nabídku (malá šipka vedle názvu).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Zvolte Sdílet a pak „Získat odkaz iCal“.</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Zkopírujte odkaz.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>V levém postranním panelu najeďte myší na požadovaný kalendář a klikněte na ikonu sdílení vedle jeho názvu.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Zapněte „Veřejný kalendář“.</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Klikněte na „Kopírovat odkaz“.</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Vložte ho do pole URL níže a klikněte na Ověřit.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>kalendář</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>Adresa URL musí začínat https:// nebo webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Tento kalendář už v seznamu máte.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Odpočet</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Připojte kalendáře, které má Mivora sledovat.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>Kolik sekund předem chcete být upozorněni?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Vlastní budíky s odložením a upozorněními.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Tiché hodiny, kdy Mivora mlčí.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Vyberte vzhled odpočtu.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Verze, autoři a odebrání Mivora.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Tato stránka se připravuje.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Přejmenovat tento kalendář</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Zatím žádné kalendáře. Přidejte kalendář výběrem poskytovatele výše.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Načítání…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Uloženo. Nalezené události: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Schůzky načtené v aktuálním období: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Zaškrtněte obrazovky, které chcete použít. Obrazovka 1 je vaše hlavní obrazovka.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Zobrazit na obrazovce</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Délka odpočtu</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Zvuk upozornění</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Chování</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Vlastní…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Počet sekund</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>Rozsah %lld–%lld s (nejvýše 5 minut)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Zadejte celé číslo od %lld do %lld s.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Po skončení odpočtu automaticky otevřít odkaz na schůzku</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Přeskočit odpočet, pokud už jsem v této schůzce</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora čte otevřené karty prohlížečů Chrome, Chromium, Brave a Edge z jejich souborů relací a celoobrazovkové upozornění vynechá, když je některá z nich už otevřená na odkazu pro připojení k této schůzce. Zjištěný stav karet se může o několik sekund opožďovat.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Přeskočit odpočet, pokud jsem v jiné schůzce</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Je-li zapnuto, Mivora mlčí, pokud je některá karta prohlížeče už v hovoru Meet, Zoom, Teams, Webex, BlueJeans nebo Whereby — nová schůzka se tak nezobrazí přes tu, ve které právě jste. Ve výchozím stavu vypnuto: Mivora vás na další schůzku upozorní i během hovoru.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Během hovoru zobrazit místo celé obrazovky malý widget</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Pokud schůzka začne během hovoru, odpočet se místo zakrytí obrazovky spustí jako malý widget v pravém dolním rohu.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Spouštět Mivora automaticky po přihlášení</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Je-li zapnuto, Mivora se spustí při každém přihlášení a nenápadně běží v oznamovací oblasti.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora vás upozorní %@ před každou schůzkou.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>kalendářový kanál není platné UTF-8</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>počet schůzek v příštích dnech přesahuje %lld; žádné se nezobrazují</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>Není nastavena adresa URL kalendáře.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: odmítnuto (není https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>Adresa URL kalendáře musí používat https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Kalendářový kanál je neobvykle velký (přes 5 MB).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Kalendář není dostupný: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Server kalendáře vrátil HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Kalendářový kanál není platné UTF-8.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Počet schůzek v kalendářovém kanálu v příštích 60 dnech přesahuje %lld.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Otevřít náhled odpočtu na celé obrazovce.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Motiv a barevné schéma</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Barevný motiv</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>„Barvy“ přepínají v každé sekundě odpočtu na jiný barevný motiv.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Obnovit pozadí</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Náhled odpočtu</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Upravit toto připomenutí</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Smazat toto připomenutí</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Vaše připomenutí</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Po kliknutí na „Odložit“ se připomenutí vrátí za tuto dobu.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>V seznamu nejsou žádná připomenutí.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Přidat nové připomenutí</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Přehraje níže vybraný zvuk, když se zobrazí připomenutí.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Přeskočit připomenutí, pokud jsem ve schůzce</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Je-li zapnuto, připomenutí, které nastane, když je některá karta prohlížeče v hovoru Meet, Zoom, Teams, Webex, BlueJeans nebo Whereby, se natrvalo přeskočí — později se nezobrazí. Opakovaná připomenutí se i tak ozvou ve svém dalším čase. Ve výchozím stavu vypnuto.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Zobrazit malé upozornění v rohu, když jsem ve schůzce</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>Místo zakrytí celé obrazovky se připomenutí zobrazí jako malá karta v pravém dolním rohu se zprávou a tlačítky „Odložit“ a „Rozumím“ — během hovoru ho tak nepřehlédnete. Nepoužije se, pokud je zapnuto „Přeskočit připomenutí, pokud jsem ve schůzce“. Mimo schůzky připomenutí vždy vyplní celou obrazovku.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Doba odložení</translation>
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
        <translation>žádný volný název souboru</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: není to kalendářový kanál</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>Tato adresa nevrátila kalendářový kanál. Zkopírujte odkaz ICS kalendáře.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora nemohla načíst své nastavení.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Soubor byl uchován jako „%@“. Mivora se spustila s výchozím nastavením.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>Soubor „%@“ zůstal beze změny. Změny, které nyní provedete, nebudou uloženy.</translation>
    </message>
</context>
</TS>
