<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Skriv hva du vil bli påminnet om.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Velg minst én dag å gjenta på.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Velg et tidspunkt i fremtiden.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Alle tidspunkter må være i fremtiden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Kunne ikke lagre påminnelsen. Prøv et annet tidspunkt.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Tider: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>ingen tider</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>valgt</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Velg en dag og legg til minst én tid.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Noen tider overlapper på samme dag. Juster dem for å lagre.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Slås på én gang: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Daglig: %@ · fra %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Ukentlig: %@, %@ · fra %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Gjentas: %@ · Tider per uke: %lld · fra %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Starter</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Påminnelser ringer fortsatt når sovemodus er på.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>Påminnelser er stille når sovemodus er på.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Brukes som første tid når du legger til en ny dag nedenfor.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Én gang: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Daglig: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Ukentlig: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Velg dager og tider</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>På nå · varsler dempet</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Av · planlagt</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Ny påminnelse</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Påminnelse</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>Hva vil du bli påminnet om?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Når</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Gjenta</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Én gang</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ukentlig</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Hvor ofte denne påminnelsen skal gjentas.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Legg til tid</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Minn meg også på et annet tidspunkt denne dagen.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Gjenta hver uke</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Fjern denne tiden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>Sovemodus slås bare på når du slår den på ovenfor.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tidsplan</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Automatisk tidsplan</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Slå på og av automatisk</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Slås på</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Slås av</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Tillat påminnelsesalarmer</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Lagre tidsplan</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Sovemodus</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Sovemodus nå</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Tid %lld starter</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Tid %lld slutter</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Overlapper en annen tid denne dagen</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Fjern tid %lld på %@</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Klikk på en dag for å angi tidene. En prikk betyr at dagen har tider.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Ingen tider ennå. Sovemodus slås ikke på denne dagen.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Kopier til alle dager</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Legg til enda en tid</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Legg til en tid</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Tider per uke: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>neste dag</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Slås av neste morgen.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Slås av samme dag.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>I morgen</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Mandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tirsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Fredag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lørdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Søndag</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tir</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ons</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fre</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Lør</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Søn</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Spor</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Filmstart</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Mynt</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Tømming</translation>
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
        <translation>kunne ikke koble til serveren</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>fant ikke serveren</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>forespørselen fikk tidsavbrudd</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>kunne ikke opprette en sikker tilkobling</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>videresendt til en adresse som ikke er https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>for mange videresendinger</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>kalenderen er større enn 5 MB</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>nedlastingen ble avbrutt før den var ferdig</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>nedlastingen mislyktes</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Kalender</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>iCloud-kalender</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Yahoo Kalender</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Legg til en påminnelse</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Forrige dag</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Neste dag</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Bli med i møtet</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Bli med i møtet nå. Mivora hopper over nedtellingen.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Ingen flere møter i dag</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Gjentakende møte</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Neste møte</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Neste møte om %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Neste møte — starter nå</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>Til %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>På nå</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Planlegg sovemodus</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Åpner Innstillinger på fanen Sovemodus</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Rediger denne påminnelsen i Innstillinger</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Slett påminnelse</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Slett denne påminnelsen.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Vis mindre</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Vis mer</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Skjul denne meldingen</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>Versjon %@ er klar til nedlasting</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Slå av</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Slå av sovemodus</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Slå av sovemodus slik at møtenedtellingene går igjen.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Møtenedtellinger er slått av</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Bli med i %@ nå?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora åpner dette møtet i nettleseren og fjerner nedtellingen for det. Du får ikke fullskjermvarselet når det er i ferd med å starte.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Bli med likevel</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora kunne ikke åpne møtelenken. Sjekk at en nettleser er satt opp.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Bli med</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Hopp over møte</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Hopp over i Mivora — skjuler dette møtet og stopper nedtellingen. Kalenderen din endres ikke.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemspråk</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Oppdater kalenderen nå</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Avslutt Mivora</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>Sover til %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>Sovemodus er på</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>På — %@ varsel</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Følger med på kalenderen din</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Ingen møter</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Påminnelser</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Ingen påminnelser</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Åpner Innstillinger på fanen Påminnelse</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Åpner skjemaet for ny påminnelse</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nå</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>s igjen</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>min igjen</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld t</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>igjen</translation>
    </message>
    <message>
        <source>%lldh %lld</source>
        <translation>%lld t %lld</translation>
    </message>
    <message>
        <source>%lld h %lld min</source>
        <translation>%lld t %lld min</translation>
    </message>
    <message>
        <source>%lld h</source>
        <translation>%lld t</translation>
    </message>
    <message>
        <source>%lld d %lld h</source>
        <translation>%lld d %lld t</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld d</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Hele dagen</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>Neste · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Planlegg et møte</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Bytt til mørkt tema</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Bytt til lyst tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lyst</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørkt</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Bytter Mivora til mørkt tema</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Bytter Mivora til lyst tema</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Mørkt tema</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora bruker lyst tema</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora bruker mørkt tema</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salvie</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farger</translation>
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
        <translation>På</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Mer info</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Mer info om %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Åpne Mivora</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Innstillinger…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Åpne papirkurven</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Avinstallere Mivora?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Dette fjerner Mivora fra datamaskinen:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>programmet, hvis du installerte det selv (en AppImage eller en kopi i hjemmemappen din)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>innstillingene dine, inkludert kalender-URL-en som er lagret i nøkkelringen</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>hurtigbufrede kalenderdata og alle lyder du har lagt til</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>Mivoras oppføring i oppstartsprogrammene dine</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Alt flyttes til papirkurven. Mivora avsluttes rett etter at oppryddingen er ferdig. Tøm papirkurven for å gjøre fjerningen permanent.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Dette kan ikke angres fra Mivora.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Avinstallasjonen er ufullstendig.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora er avinstallert.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Avinstallasjonen er nesten fullført.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Mivoras data er fjernet.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Disse elementene kunne ikke flyttes til papirkurven:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Mivoras oppstartsoppføring kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Alle Mivoras data og innstillinger, og selve programmet, er flyttet til papirkurven.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>Selve programmet er flyttet til papirkurven.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Mivoras data er ryddet bort, men programmet kunne ikke flyttes til papirkurven automatisk.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>Programmet kunne ikke flyttes til papirkurven automatisk.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Klikk OK, så åpnes filbehandleren med Mivora merket, slik at du kan flytte det til papirkurven manuelt.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Mivoras data og innstillinger er flyttet til papirkurven.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Selve programmet (%@) ble installert av systemets pakkebehandler. Fjern det der, for eksempel med «sudo apt remove mivora».</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Selve programmet er installert for alle brukere på denne datamaskinen. Slett disse filene med administratorrettigheter for å fjerne det:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Tøm papirkurven for å slette alt permanent.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Avinstaller</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Filen er større enn 10 MB.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora kan ikke spille av den filen. Prøv MP3, M4A eller WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Velg en lydfil</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Lyder</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>FORHÅNDSVISNING — KLIKK HVOR SOM HELST ELLER TRYKK ESC FOR Å LUKKE</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Eksempelmøte</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Sekunder igjen: %lld</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · i tide til hvert møte</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Bli med nå</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Skjul skjermen</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Avslå møte</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>MØTET STARTER</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Åpne møtelenken nå og lukk denne nedtellingen.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Krymp nedtellingen til en liten widget i hjørnet — den fortsetter å gå.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Lukk denne nedtellingen uten å åpne møtet.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Skjønner</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Slumre</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Lukk denne påminnelsen.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Minn meg på igjen om %lld min.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>PÅMINNELSE</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Bli med nå</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Avslå</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Klikk for å hente tilbake nedtellingen i fullskjerm.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Hopp over dette møtet og lukk nedtellingen.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Klikk for å utvide</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>MINUTTER</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SEKUNDER</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>Påminnelsen din kl. %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Drevet av Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Spill av valgt lyd</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Legg til egen lyd…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Fjern denne lyden</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Koble til en kalender</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Kalenderne dine</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Lim inn kalender-URL-en</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Kalendernavn</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Instruksjoner for %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Skjerm %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Alle skjermer</translation>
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
        <translation>Mivora-innstillinger</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Avinstaller Mivora…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Fjern Mivora fra denne datamaskinen</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Avinstaller Mivora</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versjon %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Denne programvaren leveres «som den er», uten noen form for garanti.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Åpne Google Kalender</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Åpne Outlook-kalenderen</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Åpne Yahoo Kalender</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>Åpne iCloud-kalenderen</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>I sidefeltet til venstre, under «Innstillinger for kalenderne mine», klikker du på kalenderen du vil bruke — dette er steget mange går glipp av.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Rull ned til delen «Integrer kalenderen».</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Kopier lenken under «Hemmelig adresse i iCal-format».</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Åpne Innstillinger (tannhjulikonet øverst til høyre), deretter Kalender og så «Delte kalendere».</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>Under «Publiser en kalender» velger du kalenderen og setter den til «Kan se alle detaljer».</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Klikk Publiser, og kopier så ICS-lenken du får.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>Velg kalenderen du vil bruke i sidefeltet til venstre, og åpne menyen (den lille pilen ved siden av navnet).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Velg Del og deretter «Hent iCal-lenke».</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Kopier lenken.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>Hold pekeren over kalenderen du vil bruke i sidefeltet til venstre, og klikk på delingsikonet ved siden av navnet.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Slå på «Offentlig kalender».</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Klikk «Kopier lenke».</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Lim den inn i URL-feltet nedenfor, og klikk så Valider.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>kalender</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>URL-en må begynne med https:// eller webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Denne kalenderen er allerede i listen din.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Nedtelling</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Koble til kalenderne Mivora skal følge med på.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>Hvor mange sekunders forvarsel vil du ha?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Dine egne alarmer, med slumring og varsler.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Stille timer der Mivora ikke lager lyd.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Velg hvordan nedtellingen ser ut.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Versjon, takk og fjerning av Mivora.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Denne siden kommer snart.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Gi nytt navn til denne kalenderen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Ingen kalendere ennå. Velg en leverandør ovenfor for å legge til en.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Henter…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Oppdater nå</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Lagret. Hendelser funnet: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Møter lastet inn i den aktive perioden: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Kryss av for skjermene som skal brukes. Skjerm 1 er hovedskjermen din.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Vis på skjerm</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Nedtellingens lengde</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Varsellyd</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Virkemåte</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Egendefinert…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Antall sekunder</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>%lld–%lld s (opptil 5 minutter)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Skriv inn et heltall mellom %lld og %lld s.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Åpne møte-URL-en automatisk når nedtellingen er ferdig</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Hopp over nedtellingen hvis jeg allerede er i dette møtet</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora leser de åpne fanene i Chrome, Chromium, Brave og Edge fra øktfilene deres og hopper over fullskjermvarselet når en av dem allerede er på møtelenken. Fanene den ser, kan ligge noen sekunder etter.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Hopp over nedtellingen hvis jeg er i et annet møte</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Når dette er på, er Mivora stille hvis en nettleserfane allerede er i en Meet-, Zoom-, Teams-, Webex-, BlueJeans- eller Whereby-samtale — slik at et nytt møte ikke dukker opp over det du allerede er i. Av som standard: Mivora varsler deg om neste møte selv mens du er i en samtale.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Vis en liten widget i stedet for fullskjerm når jeg er i en samtale</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Hvis et møte starter mens du er i en samtale, starter nedtellingen som en liten widget nederst til høyre i stedet for å dekke skjermen.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Start Mivora automatisk ved pålogging</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Når dette er på, starter Mivora hver gang du logger på og ligger diskret i systemstatusfeltet.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora varsler deg %@ før hvert møte.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>kalenderen er ikke gyldig UTF-8</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>kalenderen har flere enn %lld møter de neste dagene; ingen vises</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>Ingen kalender-URL er satt opp.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: avvist (ikke https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>Kalender-URL-en må bruke https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Kalenderen er uvanlig stor (over 5 MB).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Fikk ikke kontakt med kalenderen: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Kalenderserveren svarte med HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Kalenderen er ikke gyldig UTF-8.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Kalenderen har flere enn %lld møter de neste 60 dagene.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Åpne forhåndsvisningen av nedtellingen i fullskjerm.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Tema og fargeskjema</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Fargetema</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>«Farger» bytter til et annet fargetema hvert sekund under nedtellingen.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Tilbakestill bakgrunn</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Forhåndsvisning av nedtellingen</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Rediger denne påminnelsen</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Slett denne påminnelsen</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Dine påminnelser</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Varsler</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Klikker du Slumre, vises påminnelsen igjen etter så lang tid.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>Det er ingen påminnelser i listen.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Legg til ny påminnelse</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Spiller av lyden som er valgt nedenfor når en påminnelse vises.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Hopp over påminnelsen hvis jeg er i et møte</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Når dette er på, hoppes en påminnelse som forfaller mens en nettleserfane er i en Meet-, Zoom-, Teams-, Webex-, BlueJeans- eller Whereby-samtale, over for godt — den vises ikke senere. Gjentakende påminnelser går likevel av ved neste tidspunkt. Av som standard.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Vis en liten melding i hjørnet når jeg er i et møte</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>I stedet for å dekke hele skjermen vises påminnelsen som et lite kort nederst til høyre med meldingen, Slumre og Skjønner — så den ikke blir oversett under en samtale. Brukes ikke hvis «Hopp over påminnelsen hvis jeg er i et møte» er på. Utenfor møter fyller påminnelsen alltid skjermen.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Slumretid</translation>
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
        <translation>ikke noe ledig filnavn</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: ikke en kalenderfeed</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>Denne adressen returnerte ingen kalenderfeed. Kopier kalenderens ICS-lenke.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora kunne ikke lese innstillingene sine.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Filen ble tatt vare på som «%@». Mivora startet med standardinnstillingene.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>Filen «%@» ble latt være som den var. Endringer du gjør nå, blir ikke lagret.</translation>
    </message>
</context>
</TS>
