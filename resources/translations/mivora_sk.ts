<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Napíšte, čo si chcete pripomenúť.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Začiarknite aspoň jeden deň opakovania.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Vyberte čas v budúcnosti.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Všetky časy musia byť v budúcnosti.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Pripomienku sa nepodarilo uložiť. Skúste iný čas.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Počet časov: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>žiadne časy</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>vybraté</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Vyberte deň a pridajte aspoň jeden čas.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Niektoré časy sa v ten istý deň prekrývajú. Upravte ich, aby sa dali uložiť.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Zapne sa raz: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Denne: %@ · začiatok: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Týždenne: %@, %@ · začiatok: %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Opakovanie: %@ · Počet časov za týždeň: %lld · začiatok: %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Začína dňa</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Pripomienky budú zvoniť aj v režime spánku.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>V režime spánku sú pripomienky stlmené.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Použije sa ako prvý čas, keď nižšie pridáte nový deň.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Raz: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Denne: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Týždenne: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Vyberte dni a časy</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Zapnuté · upozornenia stlmené</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Vypnuté · naplánované</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuté</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Nová pripomienka</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Pripomienka</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>Čo si chcete pripomenúť?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kedy</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Opakovanie</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Raz</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Denne</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Týždenne</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastné</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Ako často sa má táto pripomienka opakovať.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Pridať čas</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Pripomenúť aj v inom čase v ten istý deň.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Opakovať</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Odstrániť tento čas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>Režim spánku sa zapne, iba ak ho zapnete vyššie.</translation>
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
        <translation>Zapínať a vypínať automaticky</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Zapnutie</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Vypnutie</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Povoliť budíky pripomienok</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Uložiť plán</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Režim spánku</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Režim spánku teraz</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Čas %lld: začiatok</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Čas %lld: koniec</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Prekrýva sa s iným časom v tento deň</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Odstrániť čas %lld (%@)</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Kliknutím na deň nastavíte jeho časy. Bodka znamená, že deň má nastavené časy.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Zatiaľ žiadne časy. Režim spánku sa v tento deň nezapne.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Kopírovať do všetkých dní</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Pridať ďalší čas</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Pridať čas</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Počet časov za týždeň: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>nasledujúci deň</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Vypne sa nasledujúce ráno.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Vypne sa v ten istý deň.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Zajtra</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondelok</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Utorok</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Streda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Štvrtok</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piatok</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Nedeľa</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Ut</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>St</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Št</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pi</translation>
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
        <translation>Predvolené</translation>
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
        <translation>Minca</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Vyprázdňovanie</translation>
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
        <translation>nedá sa pripojiť k serveru</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>server sa nenašiel</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>vypršal časový limit požiadavky</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>nedá sa nadviazať zabezpečené pripojenie</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>presmerované na adresu bez https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>príliš veľa presmerovaní</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>kalendárový kanál je väčší ako 5 MB</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>sťahovanie sa prerušilo pred dokončením</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>sťahovanie zlyhalo</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Kalendár Google</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>Kalendár iCloud</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Kalendár Yahoo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendár</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Pridať pripomienku</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Predchádzajúci deň</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nasledujúci deň</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Pripojiť sa k schôdzi</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Pripojiť sa k schôdzi hneď. Mivora vynechá odpočítavanie.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Dnes už žiadne schôdze</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Opakovaná schôdza</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Ďalšia schôdza</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Ďalšia schôdza o %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Ďalšia schôdza — práve začína</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>Do %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Zapnuté</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Naplánovať režim spánku</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Otvorí Nastavenia na karte Režim spánku</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Upraviť túto pripomienku v Nastaveniach</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Odstrániť pripomienku</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Odstrániť túto pripomienku.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Zobraziť menej</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Zobraziť viac</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Skryť toto oznámenie</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>K dispozícii je aktualizácia</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>Verzia %@ je pripravená na stiahnutie</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Vypnúť</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Vypnúť režim spánku</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Vypnite režim spánku, aby sa odpočítavanie schôdzí znova spúšťalo.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Odpočítavanie schôdzí je vypnuté</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Pripojiť sa k schôdzi „%@“?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora otvorí túto schôdzu v prehliadači a odstráni pre ňu odpočítavanie. Pred jej začiatkom sa upozornenie na celej obrazovke nezobrazí.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Napriek tomu sa pripojiť</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora nemohla otvoriť odkaz na schôdzu. Skontrolujte, či je nastavený webový prehliadač.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Pripojiť</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Preskočiť schôdzu</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Preskočiť v Mivora — skryje túto schôdzu a zastaví jej odpočítavanie. Váš kalendár sa nezmení.</translation>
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
        <translation>Obnoviť kalendár</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Ukončiť Mivora</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>Spánok do %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>Režim spánku je zapnutý</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>Zapnuté — odpočítavanie %@</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Sledovanie kalendára</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Žiadne schôdze</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Pripomienky</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Žiadne pripomienky</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Otvorí Nastavenia na karte Pripomienka</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Otvorí formulár novej pripomienky</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>s do začiatku</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>min do začiatku</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld h</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>do začiatku</translation>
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
        <translation>Celý deň</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>Nasleduje · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Nasleduje</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Naplánovať schôdzu</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Vzhľad</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Prepnúť na tmavý motív</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Prepnúť na svetlý motív</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetlý</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Prepne Mivora na tmavý motív</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Prepne Mivora na svetlý motív</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Tmavý motív</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora používa svetlý motív</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora používa tmavý motív</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Piesok</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Šalvia</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Levanduľa</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Kameň</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farby</translation>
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
        <translation>Zapnuté</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Ďalšie informácie</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Ďalšie informácie: %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Otvoriť Mivora</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Nastavenia…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Otvoriť Kôš</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Odinštalovať Mivora?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Z počítača sa odstráni:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>aplikácia, ak ste ju inštalovali sami (AppImage alebo kópia v domovskom priečinku)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>vaše nastavenia vrátane adresy URL kalendára uloženej vo zväzku kľúčov</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>údaje kalendára vo vyrovnávacej pamäti a všetky zvuky, ktoré ste pridali</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>položka Mivora v aplikáciách spúšťaných po prihlásení</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Všetko sa presunie do Koša. Mivora sa ukončí hneď po dokončení čistenia. Vyprázdnením Koša odstránenie dokončíte natrvalo.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Túto akciu nemožno v Mivora vrátiť späť.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Odinštalovanie nie je úplné.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora bola odinštalovaná.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Odinštalovanie je takmer dokončené.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Údaje Mivora boli odstránené.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Tieto položky sa nepodarilo presunúť do Koša:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Položku automatického spustenia Mivora sa nepodarilo odstrániť.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Všetky údaje a nastavenia Mivora aj samotná aplikácia boli presunuté do Koša.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>Samotná aplikácia bola presunutá do Koša.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Údaje Mivora boli vyčistené, ale aplikáciu sa nepodarilo automaticky presunúť do Koša.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>Aplikáciu sa nepodarilo automaticky presunúť do Koša.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Kliknite na OK a otvorí sa správca súborov s vybratou aplikáciou Mivora, aby ste ju mohli presunúť do Koša ručne.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Údaje a nastavenia Mivora boli presunuté do Koša.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Samotný program (%@) nainštaloval správca balíkov vášho systému. Odstráňte ho tam, napríklad príkazom „sudo apt remove mivora“.</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Samotný program je nainštalovaný pre všetkých používateľov tohto počítača. Ak ho chcete odstrániť, vymažte tieto súbory s právami správcu:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Ak chcete všetko natrvalo vymazať, vyprázdnite Kôš.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Odinštalovať</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Súbor je väčší ako 10 MB.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora tento súbor nedokáže prehrať. Skúste MP3, M4A alebo WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Vyberte zvukový súbor</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Zvuky</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>UKÁŽKA — KLIKNITE KAMKOĽVEK ALEBO STLAČTE ESC NA ZATVORENIE</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Ukážková schôdza</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Zostávajúce sekundy: %lld</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · načas na každú schôdzu</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Pripojiť sa</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Skryť obrazovku</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Odmietnuť schôdzu</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>SCHÔDZA ZAČÍNA</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Otvoriť odkaz na schôdzu a zavrieť toto odpočítavanie.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Zmenšiť odpočítavanie na malý widget v rohu — pobeží ďalej.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Zavrieť toto odpočítavanie a schôdzu neotvárať.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Odložiť</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Zavrieť túto pripomienku.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Pripomenúť znova o %lld min.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>PRIPOMIENKA</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Pripojiť sa</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odmietnuť</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Kliknutím vrátite odpočítavanie na celú obrazovku.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Preskočiť túto schôdzu a zavrieť odpočítavanie.</translation>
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
        <translation>Pripomienka: %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Beží na Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Prehrať vybratý zvuk</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Pridať vlastný zvuk…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Odstrániť tento zvuk</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Pripojiť kalendár</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Vaše kalendáre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Vložte adresu URL kalendára</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Názov kalendára</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Overiť</translation>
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
        <translation>Všetky obrazovky</translation>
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
        <translation>Nastavenia Mivora</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Odinštalovať Mivora…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Odstrániť Mivora z tohto počítača</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Odinštalovať Mivora</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Verzia %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Tento softvér sa poskytuje „tak, ako je“, bez akejkoľvek záruky.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Otvoriť Kalendár Google</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Otvoriť Kalendár Outlook</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Otvoriť Kalendár Yahoo</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>Otvoriť Kalendár iCloud</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>V ľavom bočnom paneli v časti „Nastavenia mojich kalendárov“ kliknite na požadovaný kalendár — tento krok ľudia často prehliadnu.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Posuňte sa nadol do časti „Integrovať kalendár“.</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Skopírujte odkaz uvedený pod položkou „Tajná adresa vo formáte iCal“.</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Otvorte Nastavenia (ikona ozubeného kolieska vpravo hore), potom Kalendár a potom „Zdieľané kalendáre“.</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>V časti „Publikovať kalendár“ vyberte požadovaný kalendár a nastavte „Môže zobraziť všetky podrobnosti“.</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Kliknite na Publikovať a skopírujte zobrazený odkaz ICS.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>V ľavom bočnom paneli vyberte požadovaný kalendár a otvorte jeho ponuku (malá šípka vedľa názvu).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Zvoľte Zdieľať a potom „Získať odkaz iCal“.</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Skopírujte odkaz.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>V ľavom bočnom paneli podržte kurzor nad požadovaným kalendárom a kliknite na ikonu zdieľania vedľa jeho názvu.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Zapnite „Verejný kalendár“.</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Kliknite na „Kopírovať odkaz“.</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Vložte ho do poľa URL nižšie a kliknite na Overiť.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>kalendár</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>Adresa URL musí začínať https:// alebo webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Tento kalendár už v zozname máte.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Odpočítavanie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikácii</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Pripojte kalendáre, ktoré má Mivora sledovať.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>Koľko sekúnd vopred chcete byť upozornení?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Vlastné budíky s odložením a upozorneniami.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Tiché hodiny, keď Mivora mlčí.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Vyberte vzhľad odpočítavania.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Verzia, autori a odstránenie Mivora.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Táto stránka sa pripravuje.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Premenovať tento kalendár</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Zatiaľ žiadne kalendáre. Kalendár pridáte výberom poskytovateľa vyššie.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Načítava sa…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Uložené. Nájdené udalosti: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Schôdze načítané v aktuálnom období: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Začiarknite obrazovky, ktoré chcete použiť. Obrazovka 1 je vaša hlavná obrazovka.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Zobraziť na obrazovke</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Dĺžka odpočítavania</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Zvuk upozornenia</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Správanie</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Vlastné…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Počet sekúnd</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>Rozsah %lld–%lld s (najviac 5 minút)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Zadajte celé číslo od %lld do %lld s.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Po skončení odpočítavania automaticky otvoriť odkaz na schôdzu</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Preskočiť odpočítavanie, ak už som v tejto schôdzi</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora číta otvorené karty prehliadačov Chrome, Chromium, Brave a Edge z ich súborov relácií a upozornenie na celej obrazovke vynechá, keď je niektorá z nich už otvorená na odkaze na pripojenie k tejto schôdzi. Zistený stav kariet môže mať oneskorenie niekoľko sekúnd.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Preskočiť odpočítavanie, ak som v inej schôdzi</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Keď je zapnuté, Mivora mlčí, ak je niektorá karta prehliadača už v hovore Meet, Zoom, Teams, Webex, BlueJeans alebo Whereby — nová schôdza sa tak nezobrazí cez tú, v ktorej práve ste. Predvolene vypnuté: Mivora vás na ďalšiu schôdzu upozorní aj počas hovoru.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Počas hovoru zobraziť namiesto celej obrazovky malý widget</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Ak schôdza začne počas hovoru, odpočítavanie sa namiesto zakrytia obrazovky spustí ako malý widget v pravom dolnom rohu.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Spúšťať Mivora automaticky po prihlásení</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Keď je zapnuté, Mivora sa spustí pri každom prihlásení a nenápadne beží v oblasti oznámení.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora vás upozorní %@ pred každou schôdzou.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>kalendárový kanál nie je platné UTF-8</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>počet schôdzí v nasledujúcich dňoch presahuje %lld; nezobrazuje sa žiadna</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>Nie je nastavená adresa URL kalendára.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: odmietnuté (nie https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>Adresa URL kalendára musí používať https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Kalendárový kanál je nezvyčajne veľký (viac ako 5 MB).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Kalendár nie je dostupný: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Server kalendára vrátil HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Kalendárový kanál nie je platné UTF-8.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Počet schôdzí v kalendárovom kanáli v nasledujúcich 60 dňoch presahuje %lld.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Ukážka</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Otvoriť ukážku odpočítavania na celej obrazovke.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Motív a farebná schéma</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Farebný motív</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>Pri motíve „Farby“ sa farebný motív mení každú sekundu odpočítavania.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Obnoviť pozadie</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Ukážka odpočítavania</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Upraviť túto pripomienku</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Odstrániť túto pripomienku</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Vaše pripomienky</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Upozornenia</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Po kliknutí na „Odložiť“ sa pripomienka vráti po uplynutí tohto času.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>V zozname nie sú žiadne pripomienky.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Pridať novú pripomienku</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Keď sa zobrazí pripomienka, prehrá zvuk vybratý nižšie.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Preskočiť pripomienku, ak som v schôdzi</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Keď je zapnuté, pripomienka, ktorá nastane, kým je niektorá karta prehliadača v hovore Meet, Zoom, Teams, Webex, BlueJeans alebo Whereby, sa natrvalo preskočí — neskôr sa už nezobrazí. Opakované pripomienky sa aj tak spustia v ďalšom termíne. Predvolene vypnuté.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Počas schôdze zobraziť malé oznámenie v rohu</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>Pripomienka sa namiesto zakrytia celej obrazovky zobrazí ako malá karta v pravom dolnom rohu so správou a tlačidlami Odložiť a Rozumiem — počas hovoru ju tak neprehliadnete. Nepoužije sa, ak je zapnuté „Preskočiť pripomienku, ak som v schôdzi“. Mimo schôdzí pripomienka vždy vyplní obrazovku.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Čas odloženia</translation>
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
        <translation>žiadny voľný názov súboru</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: nie je to kalendárový kanál</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>Táto adresa nevrátila kalendárový kanál. Skopírujte odkaz ICS kalendára.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora nemohla načítať svoje nastavenia.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Súbor bol uchovaný ako „%@“. Mivora sa spustila s predvolenými nastaveniami.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>Súbor „%@“ zostal nezmenený. Zmeny, ktoré teraz urobíte, sa neuložia.</translation>
    </message>
</context>
</TS>
