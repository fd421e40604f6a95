<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Kirjuta, mida sulle meelde tuletada.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Märgi vähemalt üks kordumise päev.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Vali tulevikus olev kellaaeg.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Kõik kellaajad peavad olema tulevikus.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Meeldetuletust ei õnnestunud salvestada. Proovi mõnda muud kellaaega.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Kellaaegu: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>kellaaegu pole</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>valitud</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Vali päev ja lisa vähemalt üks kellaaeg.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Mõned kellaajad kattuvad samal päeval. Salvestamiseks paranda need.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Lülitub sisse üks kord: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Iga päev: %@ · algus: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Iga nädal: %@, %@ · algus: %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Kordub: %@ · Kellaaegu nädalas: %lld · algus: %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Kuupäev</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Alguskuupäev</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Meeldetuletused helisevad ka unerežiimi ajal.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>Unerežiimi ajal on meeldetuletused vaigistatud.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Kasutatakse esimese kellaajana, kui lisad allpool uue päeva.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Üks kord: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Iga päev: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Iga nädal: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Vali päevad ja kellaajad</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Sees · teavitused vaigistatud</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Väljas · ajastatud</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Väljas</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Uus meeldetuletus</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Meeldetuletus</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>Mida sulle meelde tuletada?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Millal</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Kellaaeg</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Kordumine</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Üks kord</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Iga päev</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Iga nädal</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Kohandatud</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Kui tihti see meeldetuletus kordub.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Lisa kellaaeg</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Tuleta mulle meelde ka muul kellaajal samal päeval.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Korda</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Eemalda see kellaaeg</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>Unerežiim lülitub sisse ainult siis, kui lülitad selle ülal sisse.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Ajakava</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Automaatne ajakava</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Lülita automaatselt sisse ja välja</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Sisselülitus</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Väljalülitus</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Luba meeldetuletuste häired</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Salvesta ajakava</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Unerežiim</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Unerežiim kohe</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Kellaaeg %lld: algus</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Kellaaeg %lld: lõpp</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Kattub selle päeva teise kellaajaga</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Eemalda kellaaeg %lld (%@)</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Klõpsa päeval, et määrata selle kellaajad. Punkt näitab, et päeval on kellaajad määratud.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Kellaaegu veel pole. Unerežiim ei lülitu sel päeval sisse.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Kopeeri kõigile päevadele</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Lisa veel üks kellaaeg</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Lisa kellaaeg</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Kellaaegu nädalas: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>järgmisel päeval</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Lülitub välja järgmisel hommikul.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Lülitub välja samal päeval.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Täna</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Esmaspäev</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Teisipäev</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Kolmapäev</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Neljapäev</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Reede</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Laupäev</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pühapäev</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Vaikimisi</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Jälg</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Filmilint</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Münt</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Tühjenemine</translation>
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
        <translation>serveriga ei saanud ühendust</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>serverit ei leitud</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>päringu ajalimiit sai täis</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>turvalist ühendust ei saanud luua</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>suunati ümber aadressile, mis pole https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>liiga palju ümbersuunamisi</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>kalendrivoog on suurem kui 5 MB</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>allalaadimine katkes enne lõppu</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>allalaadimine nurjus</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google&apos;i kalender</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>iCloudi kalender</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Yahoo kalender</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Lisa meeldetuletus</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Eelmine päev</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Järgmine päev</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Liitu koosolekuga</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Liitu selle koosolekuga kohe. Mivora jätab pöördloenduse vahele.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Täna rohkem koosolekuid pole</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Korduv koosolek</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Järgmine koosolek</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Järgmine koosolek %@ pärast</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Järgmine koosolek — algab nüüd</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>Kuni %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Sees</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Ajasta unerežiim</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Avab seaded vahekaardil Unerežiim</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Muuda seda meeldetuletust seadetes</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Kustuta meeldetuletus</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Kustuta see meeldetuletus.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Näita vähem</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Näita rohkem</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Peida see teade</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Uuendus on saadaval</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>Versioon %@ on allalaadimiseks valmis</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Lülita välja</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Lülita unerežiim välja</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Lülita unerežiim välja, et koosolekute pöördloendused taas töötaksid.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Koosolekute pöördloendused on välja lülitatud</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Kas liituda kohe koosolekuga „%@”?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora avab selle koosoleku brauseris ja eemaldab selle pöördloenduse. Täisekraani hoiatust enne koosoleku algust ei tule.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Liitu siiski</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora ei saanud koosoleku linki avada. Kontrolli, kas veebibrauser on seadistatud.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Liitu</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Jäta koosolek vahele</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Jäta Mivoras vahele — peidab selle koosoleku ja peatab selle pöördloenduse. Sinu kalendrit ei muudeta.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Süsteemi keel</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Värskenda kalendrit kohe</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Sulge Mivora</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>Unerežiim kuni %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>Unerežiim on sees</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>Sees — pöördloendus %@</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Kalendri jälgimine</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Koosolekuid pole</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Meeldetuletused</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Meeldetuletusi pole</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Avab seaded vahekaardil Meeldetuletus</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Avab uue meeldetuletuse vormi</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nüüd</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>s alguseni</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>min alguseni</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld h</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>alguseni</translation>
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
        <translation>%lld p %lld h</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld p</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Terve päev</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>Järgmisena · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Järgmisena</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Ajasta koosolek</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Välimus</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Lülitu tumedale teemale</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Lülitu heledale teemale</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hele</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tume</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Lülitab Mivora tumedale teemale</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Lülitab Mivora heledale teemale</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Tume teema</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora kasutab heledat teemat</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora kasutab tumedat teemat</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Liiv</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salvei</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Kivi</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Värvid</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Paber</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sees</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Lisateave</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Lisateave: %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Ava Mivora</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Seaded…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Ava prügikast</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Kas desinstallida Mivora?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Arvutist eemaldatakse:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>rakendus, kui installisid selle ise (AppImage või koopia kodukaustas)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>sinu seaded, sh võtmerõngasse salvestatud kalendri URL</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>puhverdatud kalendriandmed ja kõik sinu lisatud helid</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>Mivora kirje käivitusrakendustes</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Kõik teisaldatakse prügikasti. Mivora sulgub kohe pärast puhastuse lõppu. Eemaldamise lõplikuks muutmiseks tühjenda prügikast.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Seda ei saa Mivoras tagasi võtta.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Desinstallimine pole lõpetatud.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora on desinstallitud.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Desinstallimine on peaaegu lõpetatud.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Mivora andmed on eemaldatud.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Neid üksusi ei saanud prügikasti teisaldada:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Mivora käivituskirjet ei saanud eemaldada.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Kõik Mivora andmed, seaded ja rakendus ise on prügikasti teisaldatud.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>Rakendus ise on prügikasti teisaldatud.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Mivora andmed on puhastatud, kuid rakendust ei saanud automaatselt prügikasti teisaldada.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>Rakendust ei saanud automaatselt prügikasti teisaldada.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Klõpsa OK ja avaneb failihaldur, kus Mivora on valitud, et saaksid selle käsitsi prügikasti teisaldada.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Mivora andmed ja seaded on prügikasti teisaldatud.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Programmi ennast (%@) installis sinu süsteemi paketihaldur. Eemalda see sealt, näiteks käsuga „sudo apt remove mivora”.</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Programm ise on installitud kõigile selle arvuti kasutajatele. Selle eemaldamiseks kustuta need failid administraatoriõigustes:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Kõige jäädavaks kustutamiseks tühjenda prügikast.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalli</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>See fail on suurem kui 10 MB.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora ei saa seda faili esitada. Proovi MP3-, M4A- või WAV-faili.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Vali helifail</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Helid</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>EELVAADE — SULGEMISEKS KLÕPSA ÜKSKÕIK KUS VÕI VAJUTA ESC</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Näidiskoosolek</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Järelejäänud sekundid: %lld</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · õigel ajal igale koosolekule</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Liitu kohe</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Peida ekraan</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Keeldu koosolekust</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>KOOSOLEK ALGAB</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Ava koosoleku link kohe ja sulge see pöördloendus.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Vähenda pöördloendus väikeseks vidinaks nurgas — see jätkub.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Sulge see pöördloendus ja ära ava koosolekut.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Selge</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Lükka edasi</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Sulge see meeldetuletus.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Tuleta uuesti meelde %lld min pärast.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>MEELDETULETUS</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Liitu kohe</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Keeldu</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Klõpsa, et tuua täisekraani pöördloendus tagasi.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Jäta see koosolek vahele ja sulge pöördloendus.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Klõpsa laiendamiseks</translation>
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
        <translation>Meeldetuletus: %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Mivora toel</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Heli</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Esita valitud heli</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Lisa oma heli…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Eemalda see heli</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Ühenda kalender</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Sinu kalendrid</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Olek</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Kleebi kalendri URL</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Kalendri nimi</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Kontrolli</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Juhised: %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Ekraan %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Kõik ekraanid</translation>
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
        <translation>Mivora seaded</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Desinstalli Mivora…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Eemalda Mivora sellest arvutist</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Desinstalli Mivora</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versioon %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Seda tarkvara pakutakse „nagu on”, ilma igasuguse garantiita.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Ava Google&apos;i kalender</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Ava Outlooki kalender</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Ava Yahoo kalender</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>Ava iCloudi kalender</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>Klõpsa vasakul külgribal jaotises „Minu kalendrite seaded” soovitud kalendril — see samm jääb sageli tegemata.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Keri alla jaotiseni „Kalendri integreerimine”.</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Kopeeri link, mis on kuvatud jaotises „Salajane aadress iCal-vormingus”.</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Ava Seaded (hammasrattaikoon üleval paremal), siis Kalender ja siis „Ühiskalendrid”.</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>Vali jaotises „Kalendri avaldamine” soovitud kalender ja määra „Saab vaadata kõiki üksikasju”.</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Klõpsa Avalda ja kopeeri saadud ICS-link.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>Vali vasakul külgribal soovitud kalender ja ava selle menüü (väike nool nime kõrval).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Vali Jaga ja siis „Hangi iCal-link”.</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Kopeeri link.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>Vii vasakul külgribal kursor soovitud kalendri kohale ja klõpsa selle nime kõrval olevat jagamisikooni.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Lülita sisse „Avalik kalender”.</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Klõpsa „Kopeeri link”.</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Kleebi see allolevasse URL-i välja ja klõpsa Kontrolli.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>kalender</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>URL peab algama kujul https:// või webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>See kalender on juba sinu loendis.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Pöördloendus</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Ühenda kalendrid, mida Mivora peaks jälgima.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>Mitu sekundit varem soovid hoiatust?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Sinu enda äratused koos edasilükkamise ja hoiatustega.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Vaiksed tunnid, mil Mivora vaikib.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Vali pöördloenduse välimus.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Versioon, tänuavaldused ja Mivora eemaldamine.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>See leht on tulekul.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Nimeta see kalender ümber</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eemalda</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Kalendreid veel pole. Kalendri lisamiseks vali ülal teenusepakkuja.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Toomine…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Värskenda kohe</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Salvestatud. Leitud sündmusi: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Aktiivses ajavahemikus laaditud koosolekuid: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Märgi kasutatavad ekraanid. Ekraan 1 on sinu peaekraan.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Kuva ekraanil</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Pöördloenduse kestus</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Hoiatusheli</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Käitumine</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Kohandatud…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Sekundite arv</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Rakenda</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muuda</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>Vahemik %lld–%lld s (kuni 5 minutit)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Sisesta täisarv vahemikus %lld kuni %lld s.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Ava koosoleku URL automaatselt, kui pöördloendus lõpeb</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Jäta pöördloendus vahele, kui olen juba sellel koosolekul</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora loeb Chrome&apos;i, Chromiumi, Brave&apos;i ja Edge&apos;i avatud vahekaarte nende seansifailidest ja jätab täisekraani hoiatuse vahele, kui mõni neist on juba selle koosoleku liitumislingil. Vahekaartide teave võib mõne sekundi võrra hilineda.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Jäta pöördloendus vahele, kui olen teisel koosolekul</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Kui see on sees, vaikib Mivora, kui mõni brauseri vahekaart on juba Meeti, Zoomi, Teamsi, Webexi, BlueJeansi või Whereby kõnes — et uus koosolek ei ilmuks selle peale, kus juba osaled. Vaikimisi väljas: Mivora hoiatab sind järgmisest koosolekust ka kõne ajal.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Kuva kõne ajal täisekraani asemel väike vidin</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Kui koosolek algab sinu kõne ajal, algab pöördloendus väikese vidinana paremas alanurgas, mitte üle kogu ekraani.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Käivita Mivora sisselogimisel automaatselt</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Kui see on sees, käivitub Mivora igal sisselogimisel ja püsib vaikselt süsteemisalves.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora hoiatab sind %@ enne iga koosolekut.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>kalendrivoog pole kehtiv UTF-8</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>koosolekute arv lähipäevadel ületab %lld; ühtegi ei kuvata</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>Kalendri URL pole seadistatud.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: tagasi lükatud (pole https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>Kalendri URL peab kasutama protokolli https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Kalendrivoog on ebatavaliselt suur (üle 5 MB).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Kalendriga ei saanud ühendust: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Kalendriserver tagastas HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Kalendrivoog pole kehtiv UTF-8.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Koosolekute arv kalendrivoos järgmise 60 päeva jooksul ületab %lld.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Eelvaade</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Ava pöördloenduse eelvaade täisekraanil.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Teema ja värviskeem</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Värviteema</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>„Värvid” vahetab pöördloenduse igal sekundil värviteemat.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Lähtesta taust</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Pöördloenduse eelvaade</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Muuda seda meeldetuletust</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Kustuta see meeldetuletus</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Sinu meeldetuletused</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Hoiatused</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Kui vajutad meeldetuletusel „Lükka edasi”, ilmub see uuesti nii pika aja pärast.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>Loendis pole meeldetuletusi.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Lisa uus meeldetuletus</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Esitab allpool valitud heli, kui meeldetuletus ilmub.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Jäta meeldetuletus vahele, kui olen koosolekul</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Kui see on sees, jäetakse meeldetuletus, mille aeg saabub ajal, kui mõni brauseri vahekaart on Meeti, Zoomi, Teamsi, Webexi, BlueJeansi või Whereby kõnes, lõplikult vahele — seda ei näidata hiljem. Korduvad meeldetuletused annavad siiski märku oma järgmisel ajal. Vaikimisi väljas.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Näita väikest teadet nurgas, kui olen koosolekul</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>Kogu ekraani katmise asemel ilmub meeldetuletus väikese kaardina paremas alanurgas koos sõnumi ning nuppudega „Lükka edasi” ja „Selge” — nii ei jää see kõne ajal märkamata. Ei kehti, kui „Jäta meeldetuletus vahele, kui olen koosolekul” on sees. Väljaspool koosolekuid täidab meeldetuletus alati kogu ekraani.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Edasilükkamise aeg</translation>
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
        <translation>vaba failinime pole</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: pole kalendrivoog</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>See aadress ei tagastanud kalendrivoogu. Kopeeri kalendri ICS-link.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora ei saanud oma seadeid lugeda.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Fail säilitati nimega „%@“. Mivora käivitus vaikeseadetega.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>Fail „%@“ jäeti nii, nagu see oli. Praegu tehtud muudatusi ei salvestata.</translation>
    </message>
</context>
</TS>
