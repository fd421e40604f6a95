<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Vnesite, na kaj naj vas opomnimo.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Označite vsaj en dan ponavljanja.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Izberite čas v prihodnosti.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Vsi časi morajo biti v prihodnosti.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Opomnika ni bilo mogoče shraniti. Poskusite z drugim časom.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Število časov: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>ni časov</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>izbrano</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Izberite dan in dodajte vsaj en čas.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Nekateri časi na isti dan se prekrivajo. Popravite jih, da lahko shranite.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Vklopi se enkrat: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Dnevno: %@ · začetek: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Tedensko: %@, %@ · začetek: %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Ponavljanje: %@ · Število časov na teden: %lld · začetek: %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Začetni datum</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Opomniki bodo zvonili tudi v načinu spanja.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>V načinu spanja so opomniki utišani.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Uporabi se kot prvi čas, ko spodaj dodate nov dan.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Enkrat: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Dnevno: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Tedensko: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Izberite dneve in čase</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Vklopljeno · obvestila utišana</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Izklopljeno · načrtovano</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Izklopljeno</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Nov opomnik</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Opomnik</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>Na kaj naj vas opomnimo?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kdaj</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ponavljanje</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Enkrat</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dnevno</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Tedensko</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Po meri</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Kako pogosto naj se ta opomnik ponavlja.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Dodaj čas</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Opomni me še ob drugem času na ta dan.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Ponavljaj</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Odstrani ta čas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>Način spanja se vklopi le, če ga vklopite zgoraj.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Urnik</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Samodejni urnik</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Samodejno vklopi in izklopi</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Vklop</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Izklop</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Dovoli alarme opomnikov</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Shrani urnik</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Način spanja</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Način spanja zdaj</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Čas %lld: začetek</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Čas %lld: konec</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Prekriva se z drugim časom na ta dan</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Odstrani čas %lld (%@)</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Kliknite dan, da nastavite njegove čase. Pika pomeni, da ima dan nastavljene čase.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Še ni časov. Način spanja se ta dan ne bo vklopil.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Kopiraj na vse dni</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Dodaj še en čas</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Dodaj čas</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Število časov na teden: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>naslednji dan</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Izklopi se naslednje jutro.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Izklopi se isti dan.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Danes</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Jutri</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Ponedeljek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Torek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Sreda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Četrtek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Petek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Nedelja</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Pon</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Sre</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Čet</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pet</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sob</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Privzeto</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Sled</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Filmski trak</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Kovanec</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Praznjenje</translation>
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
        <translation>povezave s strežnikom ni bilo mogoče vzpostaviti</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>strežnika ni mogoče najti</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>zahteva je potekla</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>varne povezave ni bilo mogoče vzpostaviti</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>preusmeritev na naslov, ki ni https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>preveč preusmeritev</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>vir koledarja je večji od 5 MB</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>prenos se je prekinil pred koncem</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>prenos ni uspel</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Koledar</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>Koledar iCloud</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Koledar Yahoo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Koledar</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Dodaj opomnik</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Prejšnji dan</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Naslednji dan</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Pridruži se sestanku</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Takoj se pridruži temu sestanku. Mivora bo preskočila odštevanje.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Danes ni več sestankov</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Ponavljajoči se sestanek</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Naslednji sestanek</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Naslednji sestanek čez %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Naslednji sestanek — začenja se zdaj</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>Do %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Vklopljeno</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Načrtuj način spanja</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Odpre nastavitve na zavihku Način spanja</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Uredi ta opomnik v nastavitvah</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Izbriši opomnik</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Izbriši ta opomnik.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Pokaži manj</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Pokaži več</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Skrij to obvestilo</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Na voljo je posodobitev</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>Različica %@ je pripravljena za prenos</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Izklopi</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Izklopi način spanja</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Izklopite način spanja, da bo odštevanje pred sestanki spet delovalo.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Odštevanje pred sestanki je izklopljeno</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Se želite zdaj pridružiti sestanku »%@«?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora bo ta sestanek odprla v brskalniku in zanj odstranila odštevanje. Pred začetkom sestanka ne boste dobili celozaslonskega opozorila.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Vseeno se pridruži</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora ni mogla odpreti povezave do sestanka. Preverite, ali je nastavljen spletni brskalnik.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Pridruži se</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Preskoči sestanek</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Preskoči v Mivori — skrije ta sestanek in ustavi njegovo odštevanje. Vaš koledar se ne spremeni.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistemski jezik</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Osveži koledar zdaj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Zapri Mivoro</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>Spanje do %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>Način spanja je vklopljen</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>Vklopljeno — odštevanje %@</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Spremljanje koledarja</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Ni sestankov</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Opomniki</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Ni opomnikov</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Odpre nastavitve na zavihku Opomnik</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Odpre obrazec za nov opomnik</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Zdaj</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>s do začetka</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>min do začetka</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld h</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>do začetka</translation>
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
        <translation>Ves dan</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>Naslednje · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Naslednje</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Načrtuj sestanek</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Videz</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Preklopi na temno temo</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Preklopi na svetlo temo</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetla</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Temna</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Preklopi Mivoro na temno temo</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Preklopi Mivoro na svetlo temo</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Temna tema</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora uporablja svetlo temo</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora uporablja temno temo</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Pesek</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Žajbelj</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Sivka</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Kamen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barve</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papir</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Vklopljeno</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Več informacij</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Več informacij: %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Odpri Mivoro</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Nastavitve …</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Odpri Koš</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Končano</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Želite odstraniti Mivoro?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Iz računalnika bo odstranjeno:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>aplikacija, če ste jo namestili sami (AppImage ali kopija v domači mapi)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>vaše nastavitve, vključno z URL-jem koledarja, shranjenim v zbirki ključev</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>predpomnjeni podatki koledarja in vsi zvoki, ki ste jih dodali</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>vnos Mivore med zagonskimi programi</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Vse bo premaknjeno v Koš. Mivora se bo zaprla takoj po končanem čiščenju. Izpraznite Koš, da bo odstranitev trajna.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Tega ni mogoče razveljaviti znotraj Mivore.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Odstranitev ni dokončana.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora je odstranjena.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Odstranitev je skoraj dokončana.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Podatki Mivore so odstranjeni.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Teh elementov ni bilo mogoče premakniti v Koš:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Zagonskega vnosa Mivore ni bilo mogoče odstraniti.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Vsi podatki in nastavitve Mivore ter sama aplikacija so premaknjeni v Koš.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>Sama aplikacija je premaknjena v Koš.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Podatki Mivore so počiščeni, vendar aplikacije ni bilo mogoče samodejno premakniti v Koš.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>Aplikacije ni bilo mogoče samodejno premakniti v Koš.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Kliknite V redu in odprl se bo upravitelj datotek z izbrano Mivoro, da jo lahko ročno premaknete v Koš.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Podatki in nastavitve Mivore so premaknjeni v Koš.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Sam program (%@) je namestil sistemski upravitelj paketov. Odstranite ga tam, na primer z ukazom »sudo apt remove mivora«.</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Sam program je nameščen za vse uporabnike tega računalnika. Če ga želite odstraniti, izbrišite te datoteke s skrbniškimi pravicami:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Če želite vse trajno izbrisati, izpraznite Koš.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Odstrani</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Datoteka je večja od 10 MB.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora te datoteke ne more predvajati. Poskusite MP3, M4A ali WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Izberite zvočno datoteko</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Zvoki</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>PREDOGLED — ZA ZAPRTJE KLIKNITE KJER KOLI ALI PRITISNITE ESC</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Vzorčni sestanek</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Preostale sekunde: %lld</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · pravočasno na vsak sestanek</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Pridruži se zdaj</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Skrij zaslon</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Zavrni sestanek</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>SESTANEK SE ZAČENJA</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Odpri povezavo do sestanka zdaj in zapri to odštevanje.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Pomanjšaj odštevanje v majhen gradnik v kotu — teče naprej.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Zapri to odštevanje in ne odpri sestanka.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Razumem</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Dremež</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Zapri ta opomnik.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Znova me opomni čez %lld min.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>OPOMNIK</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Pridruži se zdaj</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Zavrni</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Kliknite, da se vrne celozaslonsko odštevanje.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Preskoči ta sestanek in zapri odštevanje.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Kliknite za razširitev</translation>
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
        <translation>Opomnik: %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Poganja Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvok</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Predvajaj izbrani zvok</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Dodaj svoj zvok …</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Odstrani ta zvok</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Povežite koledar</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Vaši koledarji</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Prilepite URL koledarja</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Ime koledarja</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Preveri</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Navodila: %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Zaslon %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Vsi zasloni</translation>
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
        <translation>Nastavitve Mivore</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Odstrani Mivoro …</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Odstrani Mivoro iz tega računalnika</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Odstrani Mivoro</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Različica %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Ta programska oprema je na voljo »takšna, kot je«, brez kakršnega koli jamstva.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Odpri Google Koledar</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Odpri koledar Outlook</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Odpri koledar Yahoo</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>Odpri koledar iCloud</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>V levi stranski vrstici pod »Nastavitve mojih koledarjev« kliknite želeni koledar — ta korak ljudje pogosto spregledajo.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Pomaknite se navzdol do razdelka »Integriraj koledar«.</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Kopirajte povezavo pod »Skrivni naslov v obliki iCal«.</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Odprite Nastavitve (ikona zobnika zgoraj desno), nato Koledar in nato »Koledarji v skupni rabi«.</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>Pod »Objavi koledar« izberite želeni koledar in ga nastavite na »Lahko si ogleda vse podrobnosti«.</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Kliknite Objavi in kopirajte prikazano povezavo ICS.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>V levi stranski vrstici izberite želeni koledar in odprite njegov meni (majhna puščica ob imenu).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Izberite Skupna raba in nato »Pridobi povezavo iCal«.</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Kopirajte povezavo.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>V levi stranski vrstici se z miško postavite na želeni koledar in kliknite ikono za skupno rabo ob njegovem imenu.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Vklopite »Javni koledar«.</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Kliknite »Kopiraj povezavo«.</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Prilepite jo v polje URL spodaj in kliknite Preveri.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>koledar</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>URL se mora začeti s https:// ali webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Ta koledar je že na vašem seznamu.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Odštevanje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Povežite koledarje, ki naj jih Mivora spremlja.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>Koliko sekund vnaprej želite opozorilo?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Vaši alarmi z dremežem in opozorili.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Tihe ure, ko Mivora molči.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Izberite videz odštevanja.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Različica, zasluge in odstranitev Mivore.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Ta stran je v pripravi.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Preimenuj ta koledar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrani</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Še ni koledarjev. Za dodajanje izberite ponudnika zgoraj.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Pridobivanje …</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Osveži zdaj</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Shranjeno. Najdeni dogodki: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Sestanki, naloženi v trenutnem obdobju: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Označite zaslone, ki jih želite uporabiti. Zaslon 1 je vaš glavni zaslon.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Prikaži na zaslonu</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Trajanje odštevanja</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Zvok opozorila</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Vedenje</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Po meri …</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Število sekund</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uporabi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>Obseg %lld–%lld s (največ 5 minut)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Vnesite celo število med %lld in %lld s.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Ob koncu odštevanja samodejno odpri povezavo do sestanka</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Preskoči odštevanje, če sem že na tem sestanku</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora prebere odprte zavihke brskalnikov Chrome, Chromium, Brave in Edge iz njihovih datotek seje in preskoči celozaslonsko opozorilo, ko je eden od njih že na povezavi za pridružitev temu sestanku. Zaznani zavihki lahko zaostajajo nekaj sekund.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Preskoči odštevanje, če sem na drugem sestanku</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Ko je vklopljeno, Mivora molči, če je kateri koli zavihek brskalnika že v klicu Meet, Zoom, Teams, Webex, BlueJeans ali Whereby — tako se nov sestanek ne prikaže čez tistega, na katerem že ste. Privzeto izklopljeno: Mivora vas bo na naslednji sestanek opozorila tudi med klicem.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Med klicem namesto celega zaslona prikaži majhen gradnik</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Če se sestanek začne med klicem, se odštevanje začne kot majhen gradnik v spodnjem desnem kotu, namesto da bi prekrilo zaslon.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Samodejno zaženi Mivoro ob prijavi</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Ko je vklopljeno, se Mivora zažene ob vsaki prijavi in tiho deluje v sistemski vrstici.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora vas bo opozorila %@ pred vsakim sestankom.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>vir koledarja ni veljaven UTF-8</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>število sestankov v prihodnjih dneh presega %lld; noben ni prikazan</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>URL koledarja ni nastavljen.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: zavrnjeno (ni https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>URL koledarja mora uporabljati https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Vir koledarja je nenavadno velik (več kot 5 MB).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Koledarja ni bilo mogoče doseči: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Strežnik koledarja je vrnil HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Vir koledarja ni veljaven UTF-8.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Število sestankov v viru koledarja v naslednjih 60 dneh presega %lld.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Predogled</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Odpri celozaslonski predogled odštevanja.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Tema in barvna shema</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Barvna tema</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>Tema »Barve« vsako sekundo odštevanja preklopi na drugo barvno temo.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Ponastavi ozadje</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Predogled odštevanja</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Uredi ta opomnik</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Izbriši ta opomnik</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Vaši opomniki</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Opozorila</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Ko pri opomniku kliknete »Dremež«, se opomnik vrne po tem času.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>Na seznamu ni opomnikov.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Dodaj nov opomnik</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Ko se prikaže opomnik, predvaja spodaj izbrani zvok.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Preskoči opomnik, če sem na sestanku</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Ko je vklopljeno, se opomnik, ki zapade, medtem ko je kateri koli zavihek brskalnika v klicu Meet, Zoom, Teams, Webex, BlueJeans ali Whereby, dokončno preskoči — pozneje se ne prikaže. Ponavljajoči se opomniki se kljub temu sprožijo ob naslednjem času. Privzeto izklopljeno.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Med sestankom prikaži majhno obvestilo v kotu</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>Namesto da bi prekril cel zaslon, se opomnik prikaže kot majhna kartica v spodnjem desnem kotu s sporočilom ter gumboma Dremež in Razumem — tako ga med klicem ne spregledate. Ne uporablja se, če je vklopljeno »Preskoči opomnik, če sem na sestanku«. Zunaj sestankov opomnik vedno zapolni zaslon.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Čas dremeža</translation>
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
        <translation>ni prostega imena datoteke</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: ni vir koledarja</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>Ta naslov ni vrnil vira koledarja. Kopirajte povezavo ICS koledarja.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora ni mogla prebrati svojih nastavitev.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Datoteka je bila shranjena kot »%@«. Mivora se je zagnala s privzetimi nastavitvami.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>Datoteka »%@« je ostala nespremenjena. Spremembe, ki jih naredite zdaj, ne bodo shranjene.</translation>
    </message>
</context>
</TS>
