<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Įveskite, apie ką jums priminti.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Pažymėkite bent vieną kartojimo dieną.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Pasirinkite laiką ateityje.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Visi laikai turi būti ateityje.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Nepavyko išsaugoti priminimo. Pasirinkite kitą laiką.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Laikų skaičius: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>laikų nėra</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>pasirinkta</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Pasirinkite dieną ir pridėkite bent vieną laiką.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Kai kurie tos pačios dienos laikai persidengia. Pataisykite juos, kad galėtumėte išsaugoti.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Įsijungs vieną kartą: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Kasdien: %@ · pradžia: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Kas savaitę: %@, %@ · pradžia: %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Kartojama: %@ · Laikų skaičius per savaitę: %lld · pradžia: %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Pradžios data</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Įjungus miego režimą, priminimai vis tiek skambės.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>Įjungus miego režimą, priminimai nutildomi.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Naudojamas kaip pirmasis laikas, kai žemiau pridedate naują dieną.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Vieną kartą: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Kasdien: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Kas savaitę: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Pasirinkite dienas ir laikus</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Įjungta · pranešimai nutildyti</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Išjungta · suplanuota</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Išjungta</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Naujas priminimas</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Priminimas</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>Apie ką jums priminti?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kada</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Kartojimas</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Vieną kartą</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Kasdien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Kas savaitę</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pasirinktinai</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Kaip dažnai kartoti šį priminimą.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Pridėti laiką</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Priminti ir kitu laiku tą pačią dieną.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Kartoti</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Pašalinti šį laiką</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Išsaugoti</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>Miego režimas įsijungia tik tada, kai jį įjungiate aukščiau.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tvarkaraštis</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Automatinis tvarkaraštis</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Įjungti ir išjungti automatiškai</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Įsijungia</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Išsijungia</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Leisti priminimų signalus</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Išsaugoti tvarkaraštį</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Miego režimas</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Miego režimas dabar</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Laikas %lld: pradžia</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Laikas %lld: pabaiga</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Persidengia su kitu šios dienos laiku</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Pašalinti laiką %lld (%@)</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Spustelėkite dieną, kad nustatytumėte jos laikus. Taškas reiškia, kad dienai laikai nustatyti.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Laikų dar nėra. Šią dieną miego režimas neįsijungs.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Kopijuoti į visas dienas</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Pridėti dar vieną laiką</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Pridėti laiką</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Laikų skaičius per savaitę: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>kitą dieną</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Išsijungia kitą rytą.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Išsijungia tą pačią dieną.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Šiandien</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Rytoj</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pirmadienis</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Antradienis</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Trečiadienis</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Ketvirtadienis</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Penktadienis</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Šeštadienis</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sekmadienis</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Pr</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Tr</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Kt</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Št</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sk</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Numatytasis</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Pėdsakas</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Kino juosta</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Moneta</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Tuštėjimas</translation>
    </message>
    <message>
        <source>%lld sec</source>
        <translation>%lld sek.</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld min.</translation>
    </message>
    <message>
        <source>%llds</source>
        <translation>%lld s</translation>
    </message>
    <message>
        <source>%lldm</source>
        <translation>%lld min.</translation>
    </message>
    <message>
        <source>%lldm %llds</source>
        <translation>%lld min. %lld s</translation>
    </message>
    <message>
        <source>could not connect to the server</source>
        <translation>nepavyko prisijungti prie serverio</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>serveris nerastas</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>baigėsi užklausos laikas</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>nepavyko užmegzti saugaus ryšio</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>nukreipta į adresą, kuris nėra https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>per daug nukreipimų</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>kalendoriaus srautas didesnis nei 5 MB</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>atsisiuntimas nutrūko nepasibaigęs</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>atsisiųsti nepavyko</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>„Google“ kalendorius</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>„iCloud“ kalendorius</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>„Yahoo“ kalendorius</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendorius</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Pridėti priminimą</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Ankstesnė diena</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Kita diena</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Prisijungti prie susitikimo</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Prisijungti prie šio susitikimo dabar. Mivora praleis atgalinį skaičiavimą.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Šiandien daugiau susitikimų nėra</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Pasikartojantis susitikimas</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Kitas susitikimas</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Kitas susitikimas po %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Kitas susitikimas — prasideda dabar</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>Iki %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Įjungta</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Suplanuoti miego režimą</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Atidaro nustatymus skirtuke „Miego režimas“</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Redaguoti šį priminimą nustatymuose</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Ištrinti priminimą</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Ištrinti šį priminimą.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Rodyti mažiau</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Rodyti daugiau</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Slėpti šį pranešimą</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Yra naujinys</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>Versiją %@ galima atsisiųsti</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Išjungti</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Išjungti miego režimą</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Išjunkite miego režimą, kad atgalinis skaičiavimas prieš susitikimus vėl veiktų.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Atgalinis skaičiavimas prieš susitikimus išjungtas</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Prisijungti prie „%@“ dabar?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora atidarys šį susitikimą naršyklėje ir pašalins jo atgalinį skaičiavimą. Prieš jam prasidedant viso ekrano įspėjimo nebus.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Vis tiek prisijungti</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivorai nepavyko atidaryti susitikimo nuorodos. Patikrinkite, ar nustatyta žiniatinklio naršyklė.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Praleisti susitikimą</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Praleisti Mivoroje — paslepia šį susitikimą ir sustabdo jo atgalinį skaičiavimą. Jūsų kalendorius nekeičiamas.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistemos kalba</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Atnaujinti kalendorių dabar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Išeiti iš Mivoros</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>Miego režimas iki %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>Miego režimas įjungtas</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>Įjungta — atgalinis skaičiavimas %@</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Stebimas kalendorius</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Susitikimų nėra</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Priminimai</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Priminimų nėra</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Atidaro nustatymus skirtuke „Priminimas“</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Atidaro naujo priminimo formą</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Dabar</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>sek. iki pradžios</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>min. iki pradžios</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld val.</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>iki pradžios</translation>
    </message>
    <message>
        <source>%lldh %lld</source>
        <translation>%lld val. %lld</translation>
    </message>
    <message>
        <source>%lld h %lld min</source>
        <translation>%lld val. %lld min.</translation>
    </message>
    <message>
        <source>%lld h</source>
        <translation>%lld val.</translation>
    </message>
    <message>
        <source>%lld d %lld h</source>
        <translation>%lld d. %lld val.</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld d.</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Visą dieną</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>Artimiausias · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Artimiausias</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Suplanuoti susitikimą</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Išvaizda</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Perjungti į tamsiąją temą</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Perjungti į šviesiąją temą</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Šviesi</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tamsi</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Perjungia Mivorą į tamsiąją temą</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Perjungia Mivorą į šviesiąją temą</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Tamsioji tema</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora naudoja šviesiąją temą</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora naudoja tamsiąją temą</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Smėlis</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Šalavijas</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Levanda</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Akmuo</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Spalvos</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Popierius</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Įjungta</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Daugiau informacijos</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Daugiau informacijos: %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Atidaryti Mivorą</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Nustatymai…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Atidaryti šiukšlinę</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Atlikta</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Pašalinti Mivorą?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Iš kompiuterio bus pašalinta:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>programa, jei ją įdiegėte patys („AppImage“ arba kopija namų aplanke)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>jūsų nustatymai, įskaitant raktinėje įrašytą kalendoriaus URL</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>podėlyje esantys kalendoriaus duomenys ir visi jūsų pridėti garsai</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>Mivoros įrašas paleisties programose</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Viskas perkeliama į šiukšlinę. Mivora užsivers iš karto, kai baigsis valymas. Kad pašalinimas būtų galutinis, išvalykite šiukšlinę.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>To negalima atšaukti Mivoroje.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Pašalinimas nebaigtas.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora pašalinta.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Pašalinimas beveik baigtas.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Mivoros duomenys pašalinti.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Šių elementų nepavyko perkelti į šiukšlinę:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Nepavyko pašalinti Mivoros paleisties įrašo.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Visi Mivoros duomenys, nustatymai ir pati programa perkelti į šiukšlinę.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>Pati programa perkelta į šiukšlinę.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Mivoros duomenys išvalyti, tačiau programos nepavyko automatiškai perkelti į šiukšlinę.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>Programos nepavyko automatiškai perkelti į šiukšlinę.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Spustelėkite „Gerai“ ir atsivers failų tvarkyklė su pažymėta Mivora, kad galėtumėte ją rankiniu būdu perkelti į šiukšlinę.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Mivoros duomenys ir nustatymai perkelti į šiukšlinę.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Pati programa (%@) įdiegta jūsų sistemos paketų tvarkykle. Pašalinkite ją ten, pavyzdžiui, komanda „sudo apt remove mivora“.</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Pati programa įdiegta visiems šio kompiuterio naudotojams. Norėdami ją pašalinti, ištrinkite šiuos failus su administratoriaus teisėmis:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Norėdami viską ištrinti visam laikui, išvalykite šiukšlinę.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Failas didesnis nei 10 MB.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora negali atkurti šio failo. Pabandykite MP3, M4A arba WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Pasirinkite garso failą</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Garsai</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>PERŽIŪRA — NORĖDAMI UŽVERTI, SPUSTELĖKITE BET KUR ARBA PASPAUSKITE ESC</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Pavyzdinis susitikimas</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Likusios sekundės: %lld</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · laiku į kiekvieną susitikimą</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Prisijungti dabar</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Slėpti ekraną</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Atmesti susitikimą</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>SUSITIKIMAS PRASIDEDA</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Atidaryti susitikimo nuorodą dabar ir užverti šį atgalinį skaičiavimą.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Sumažinti atgalinį skaičiavimą iki mažo valdiklio kampe — jis tęsis toliau.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Užverti šį atgalinį skaičiavimą ir neatidaryti susitikimo.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Supratau</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Atidėti</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Užverti šį priminimą.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Priminti dar kartą po %lld min.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>PRIMINIMAS</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Prisijungti dabar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Atmesti</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Spustelėkite, kad grąžintumėte viso ekrano atgalinį skaičiavimą.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Praleisti šį susitikimą ir užverti atgalinį skaičiavimą.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Spustelėkite, kad išskleistumėte</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>MIN.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SEK.</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>Priminimas: %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Veikia su Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Garsas</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Paleisti pasirinktą garsą</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Pridėti savo garsą…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Pašalinti šį garsą</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Prijungti kalendorių</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Jūsų kalendoriai</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Būsena</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Įklijuokite kalendoriaus URL</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Kalendoriaus pavadinimas</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Patikrinti</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Instrukcijos: %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Ekranas %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Visi ekranai</translation>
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
        <translation>Mivoros nustatymai</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Pašalinti Mivorą…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Pašalinti Mivorą iš šio kompiuterio</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Pašalinti Mivorą</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versija %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Ši programinė įranga teikiama „tokia, kokia yra“, be jokių garantijų.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Atidaryti „Google“ kalendorių</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Atidaryti „Outlook“ kalendorių</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Atidaryti „Yahoo“ kalendorių</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>Atidaryti „iCloud“ kalendorių</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>Kairiojoje šoninėje juostoje, skiltyje „Mano kalendorių nustatymai“, spustelėkite norimą kalendorių — šį žingsnį žmonės dažnai praleidžia.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Slinkite žemyn iki skilties „Integruoti kalendorių“.</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Nukopijuokite nuorodą, rodomą po „Slaptas adresas iCal formatu“.</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Atidarykite nustatymus (krumpliaračio piktograma viršuje dešinėje), tada „Kalendorius“, tada „Bendrinami kalendoriai“.</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>Skiltyje „Paskelbti kalendorių“ pasirinkite norimą kalendorių ir nustatykite „Gali peržiūrėti visą informaciją“.</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Spustelėkite „Paskelbti“, tada nukopijuokite pateiktą ICS nuorodą.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>Kairiojoje šoninėje juostoje pasirinkite norimą kalendorių, tada atidarykite jo meniu (maža rodyklė šalia pavadinimo).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Pasirinkite „Bendrinti“, tada „Gauti iCal nuorodą“.</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Nukopijuokite nuorodą.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>Kairiojoje šoninėje juostoje užveskite žymeklį ant norimo kalendoriaus ir spustelėkite bendrinimo piktogramą šalia jo pavadinimo.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Įjunkite „Viešas kalendorius“.</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Spustelėkite „Kopijuoti nuorodą“.</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Įklijuokite ją į toliau esantį URL lauką ir spustelėkite „Patikrinti“.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>kalendorius</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>URL turi prasidėti https:// arba webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Šis kalendorius jau yra jūsų sąraše.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Atgalinis skaičiavimas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Prijunkite kalendorius, kuriuos Mivora turi stebėti.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>Kiek sekundžių iš anksto norite būti įspėti?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Jūsų žadintuvai su atidėjimu ir įspėjimais.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Tylos valandos, kai Mivora tyli.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Pasirinkite atgalinio skaičiavimo išvaizdą.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Versija, padėkos ir Mivoros pašalinimas.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Šis puslapis ruošiamas.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Pervadinti šį kalendorių</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Kalendorių dar nėra. Norėdami pridėti, aukščiau pasirinkite teikėją.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Gaunama…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Atnaujinti dabar</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Išsaugota. Rasta įvykių: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Aktyviame laikotarpyje įkelta susitikimų: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Pažymėkite naudotinus ekranus. Ekranas 1 yra jūsų pagrindinis ekranas.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Rodyti ekrane</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Atgalinio skaičiavimo trukmė</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Įspėjimo garsas</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Elgsena</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Pasirinktinai…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Sekundžių skaičius</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Taikyti</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redaguoti</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>Intervalas %lld–%lld sek. (iki 5 minučių)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Įveskite sveikąjį skaičių nuo %lld iki %lld sek.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Pasibaigus atgaliniam skaičiavimui automatiškai atidaryti susitikimo URL</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Praleisti atgalinį skaičiavimą, jei jau dalyvauju šiame susitikime</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora nuskaito atidarytus „Chrome“, „Chromium“, „Brave“ ir „Edge“ skirtukus iš jų seanso failų ir praleidžia viso ekrano įspėjimą, kai kuris nors iš jų jau atidarytas šio susitikimo prisijungimo nuorodoje. Skirtukų informacija gali vėluoti kelias sekundes.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Praleisti atgalinį skaičiavimą, jei dalyvauju kitame susitikime</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Kai įjungta, Mivora tyli, jei kuris nors naršyklės skirtukas jau dalyvauja „Meet“, „Zoom“, „Teams“, „Webex“, „BlueJeans“ ar „Whereby“ skambutyje — kad naujas susitikimas neiššoktų virš to, kuriame jau esate. Numatytai išjungta: Mivora įspės apie kitą susitikimą net ir skambučio metu.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Skambučio metu rodyti mažą valdiklį vietoj viso ekrano</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Jei susitikimas prasideda jums esant skambutyje, atgalinis skaičiavimas pradedamas kaip mažas valdiklis apatiniame dešiniajame kampe, o ne per visą ekraną.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Automatiškai paleisti Mivorą prisijungus</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Kai įjungta, Mivora paleidžiama kiekvieną kartą prisijungus ir tyliai veikia sistemos dėkle.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora įspės jus %@ prieš kiekvieną susitikimą.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>kalendoriaus srautas nėra tinkamas UTF-8</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>susitikimų artimiausiomis dienomis yra daugiau nei %lld; nerodomas nė vienas</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>Nenurodytas kalendoriaus URL.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: atmesta (ne https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>Kalendoriaus URL turi naudoti https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Kalendoriaus srautas neįprastai didelis (daugiau nei 5 MB).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Nepavyko pasiekti kalendoriaus: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Kalendoriaus serveris grąžino HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Kalendoriaus srautas nėra tinkamas UTF-8.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Susitikimų kalendoriaus sraute per artimiausias 60 dienų yra daugiau nei %lld.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Peržiūra</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Atidaryti atgalinio skaičiavimo peržiūrą visame ekrane.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Tema ir spalvų schema</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Spalvų tema</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>„Spalvos“ kiekvieną atgalinio skaičiavimo sekundę perjungia vis kitą spalvų temą.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Atkurti foną</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Atgalinio skaičiavimo peržiūra</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Redaguoti šį priminimą</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Ištrinti šį priminimą</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Jūsų priminimai</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Įspėjimai</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Paspaudus „Atidėti“, priminimas vėl pasirodys po šio laiko.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>Sąraše priminimų nėra.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Pridėti naują priminimą</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Pasirodžius priminimui, paleidžiamas žemiau pasirinktas garsas.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Praleisti priminimą, jei dalyvauju susitikime</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Kai įjungta, priminimas, kurio laikas ateina kuriam nors naršyklės skirtukui dalyvaujant „Meet“, „Zoom“, „Teams“, „Webex“, „BlueJeans“ ar „Whereby“ skambutyje, praleidžiamas visam laikui — vėliau jis nerodomas. Pasikartojantys priminimai vis tiek suveiks kitu savo laiku. Numatytai išjungta.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Rodyti nedidelį pranešimą kampe, kai dalyvauju susitikime</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>Užuot uždengęs visą ekraną, priminimas pasirodo kaip nedidelė kortelė apatiniame dešiniajame kampe su pranešimu ir mygtukais „Atidėti“ bei „Supratau“ — todėl skambučio metu jo nepraleisite. Nenaudojama, jei įjungta „Praleisti priminimą, jei dalyvauju susitikime“. Ne susitikimų metu priminimas visada užima visą ekraną.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Atidėjimo laikas</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 min.</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min.</translation>
    </message>
    <message>
        <source>no free file name</source>
        <translation>nėra laisvo failo pavadinimo</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: tai ne kalendoriaus srautas</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>Šis adresas negrąžino kalendoriaus srauto. Nukopijuokite kalendoriaus ICS nuorodą.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora nepavyko perskaityti savo nustatymų.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Failas išsaugotas kaip „%@“. Mivora paleista su numatytaisiais nustatymais.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>Failas „%@“ paliktas nepakeistas. Dabar atlikti pakeitimai nebus išsaugoti.</translation>
    </message>
</context>
</TS>
