<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Skriv vad du vill bli påmind om.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Markera minst en dag att upprepa på.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Välj en tid i framtiden.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Alla tider måste ligga i framtiden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Det gick inte att spara påminnelsen. Prova en annan tid.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Tider: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>inga tider</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>markerad</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Välj en dag och lägg till minst en tid.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Vissa tider överlappar samma dag. Justera dem för att spara.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Aktiveras en gång: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Dagligen: %@ · från %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Varje vecka: %@, %@ · från %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Upprepas: %@ · Tider per vecka: %lld · från %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Börjar</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Påminnelser ringer även när sovläget är på.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>Påminnelser är tysta när sovläget är på.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Används som första tid när du lägger till en ny dag nedan.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>En gång: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Dagligen: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Varje vecka: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Välj dagar och tider</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>På nu · aviseringar tystade</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Av · schemalagt</translation>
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
        <translation>Vad vill du bli påmind om?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>När</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Upprepa</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>En gång</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagligen</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Varje vecka</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Hur ofta påminnelsen ska upprepas.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Lägg till tid</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Påminn mig även vid en annan tid den här dagen.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Upprepa varje vecka</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Ta bort den här tiden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>Sovläget aktiveras bara när du slår på det ovan.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Automatiskt schema</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Slå på och av automatiskt</translation>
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
        <translation>Tillåt påminnelselarm</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Spara schema</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Sovläge</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Sovläge nu</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Tid %lld börjar</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Tid %lld slutar</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Överlappar en annan tid den här dagen</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Ta bort tid %lld på %@</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Klicka på en dag för att ställa in dess tider. En prick betyder att dagen har tider.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Inga tider än. Sovläget slås inte på den här dagen.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Kopiera till alla dagar</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Lägg till ytterligare en tid</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Lägg till en tid</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Tider per vecka: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>nästa dag</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Slås av nästa morgon.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Slås av samma dag.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Idag</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>I morgon</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Måndag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tisdag</translation>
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
        <translation>Lördag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Söndag</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mån</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tis</translation>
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
        <translation>Lör</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sön</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Spår</translation>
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
        <translation>Tömning</translation>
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
        <translation>kunde inte ansluta till servern</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>servern hittades inte</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>tidsgränsen för begäran överskreds</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>kunde inte upprätta en säker anslutning</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>omdirigerad till en adress som inte är https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>för många omdirigeringar</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>kalendern är större än 5 MB</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>nedladdningen avbröts innan den var klar</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>nedladdningen misslyckades</translation>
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
        <translation>Lägg till en påminnelse</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Föregående dag</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nästa dag</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Anslut till mötet</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Anslut till mötet nu. Mivora hoppar över nedräkningen.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Inga fler möten idag</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Återkommande möte</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Nästa möte</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Nästa möte om %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Nästa möte — börjar nu</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>Till %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>På nu</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Schemalägg sovläge</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Öppnar Inställningar på fliken Sovläge</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Redigera påminnelsen i Inställningar</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Radera påminnelse</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Radera den här påminnelsen.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Visa mindre</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Visa mer</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Dölj meddelandet</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>Version %@ är redo att laddas ned</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Stäng av sovläget</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Stäng av sovläget så att mötesnedräkningarna körs igen.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Mötesnedräkningar är avstängda</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Anslut till %@ nu?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora öppnar mötet i webbläsaren och tar bort nedräkningen för det. Du får ingen helskärmsvarning när det är på väg att börja.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Anslut ändå</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora kunde inte öppna möteslänken. Kontrollera att en webbläsare är inställd.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Hoppa över möte</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Hoppa över i Mivora — döljer mötet och stoppar dess nedräkning. Din kalender ändras inte.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemets språk</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Uppdatera kalendern nu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Avsluta Mivora</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>Sover till %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>Sovläget är på</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>På — %@ förvarning</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Bevakar din kalender</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Inga möten</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Påminnelser</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Inga påminnelser</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Öppnar Inställningar på fliken Påminnelse</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Öppnar formuläret för ny påminnelse</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>s kvar</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>min kvar</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld h</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>kvar</translation>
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
        <translation>Heldag</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>Härnäst · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Härnäst</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Planera ett möte</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Byt till mörkt tema</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Byt till ljust tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mörkt</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Byter Mivora till mörkt tema</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Byter Mivora till ljust tema</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Mörkt tema</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora använder ljust tema</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora använder mörkt tema</translation>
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
        <translation>Salvia</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Sten</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Färger</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papper</translation>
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
        <translation>Öppna Mivora</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Inställningar…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Öppna papperskorgen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Avinstallera Mivora?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Detta tar bort Mivora från datorn:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>programmet, om du installerade det själv (en AppImage eller en kopia i din hemmapp)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>dina inställningar, inklusive kalender-URL:en som sparats i nyckelringen</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>cachade kalenderdata och alla ljud du har lagt till</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>Mivoras post bland dina startprogram</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Allt flyttas till papperskorgen. Mivora avslutas direkt när rensningen är klar. Töm papperskorgen för att ta bort allt permanent.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Detta kan inte ångras inifrån Mivora.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Avinstallationen är ofullständig.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora har avinstallerats.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Avinstallationen är nästan klar.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Mivoras data har tagits bort.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>De här objekten kunde inte flyttas till papperskorgen:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Mivoras startpost kunde inte tas bort.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>All data och alla inställningar för Mivora, och själva programmet, har flyttats till papperskorgen.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>Själva programmet har flyttats till papperskorgen.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Mivoras data har rensats, men programmet kunde inte flyttas till papperskorgen automatiskt.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>Programmet kunde inte flyttas till papperskorgen automatiskt.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Klicka på OK så öppnas filhanteraren med Mivora markerat, så att du kan flytta det till papperskorgen manuellt.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Mivoras data och inställningar har flyttats till papperskorgen.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Själva programmet (%@) installerades av systemets pakethanterare. Ta bort det där, till exempel med ”sudo apt remove mivora”.</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Själva programmet är installerat för alla användare på datorn. Ta bort det genom att radera de här filerna med administratörsbehörighet:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Töm papperskorgen för att radera allt permanent.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Avinstallera</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Filen är större än 10 MB.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora kan inte spela upp den filen. Prova MP3, M4A eller WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Välj en ljudfil</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>FÖRHANDSVISNING — KLICKA VAR SOM HELST ELLER TRYCK PÅ ESC FÖR ATT STÄNGA</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Exempelmöte</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Sekunder kvar: %lld</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · i tid till varje möte</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Anslut nu</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Dölj skärmen</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Avböj möte</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>MÖTET BÖRJAR</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Öppna möteslänken nu och stäng nedräkningen.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Krymp nedräkningen till en liten widget i hörnet — den fortsätter att gå.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Stäng nedräkningen utan att öppna mötet.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Uppfattat</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Snooza</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Stäng påminnelsen.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Påminn mig igen om %lld min.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>PÅMINNELSE</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Anslut nu</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Avböj</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Klicka för att visa nedräkningen i helskärm igen.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Hoppa över mötet och stäng nedräkningen.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Klicka för att expandera</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>MINUTER</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SEKUNDER</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>Din påminnelse kl. %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Drivs av Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Spela upp valt ljud</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Lägg till eget ljud…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Ta bort det här ljudet</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Anslut en kalender</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Dina kalendrar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Klistra in kalenderns URL</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Kalendernamn</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validera</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Instruktioner för %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Skärm %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Alla skärmar</translation>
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
        <translation>Inställningar för Mivora</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Avinstallera Mivora…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Ta bort Mivora från datorn</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Avinstallera Mivora</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Programvaran tillhandahålls ”i befintligt skick”, utan garantier av något slag.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Öppna Google Kalender</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Öppna Outlook-kalendern</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Öppna Yahoo Kalender</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>Öppna iCloud-kalendern</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>I vänster sidofält, under ”Inställningar för mina kalendrar”, klickar du på kalendern du vill ha — det är steget som många missar.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Scrolla ned till avsnittet ”Integrera kalender”.</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Kopiera länken under ”Hemlig adress i iCal-format”.</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Öppna Inställningar (kugghjulsikonen uppe till höger), sedan Kalender och sedan ”Delade kalendrar”.</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>Under ”Publicera en kalender” väljer du kalendern och ställer in den på ”Kan visa all information”.</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Klicka på Publicera och kopiera sedan ICS-länken du får.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>Markera kalendern du vill ha i vänster sidofält och öppna sedan dess meny (den lilla pilen bredvid namnet).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Välj Dela och sedan ”Hämta iCal-länk”.</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Kopiera länken.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>Håll pekaren över kalendern du vill ha i vänster sidofält och klicka på delningsikonen bredvid namnet.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Slå på ”Offentlig kalender”.</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Klicka på ”Kopiera länk”.</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Klistra in den i URL-fältet nedan och klicka sedan på Validera.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>kalender</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>URL:en måste börja med https:// eller webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Den här kalendern finns redan i din lista.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Nedräkning</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Anslut kalendrarna som Mivora ska bevaka.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>Hur många sekunders förvarning vill du ha?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Dina egna larm, med snooze och aviseringar.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Tysta timmar då Mivora inte hörs.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Välj hur nedräkningen ser ut.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Version, tack och borttagning av Mivora.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Den här sidan kommer snart.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Byt namn på kalendern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Inga kalendrar än. Välj en leverantör ovan för att lägga till en.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Hämtar…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Uppdatera nu</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Sparat. Hittade händelser: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Inlästa möten i den aktiva perioden: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Markera skärmarna som ska användas. Skärm 1 är din huvudskärm.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Visa på skärm</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Nedräkningens längd</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Varningsljud</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Beteende</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Anpassad…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Antal sekunder</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>%lld–%lld s (högst 5 minuter)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Ange ett heltal mellan %lld och %lld s.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Öppna mötets URL automatiskt när nedräkningen är slut</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Hoppa över nedräkningen om jag redan är med i mötet</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora läser de öppna flikarna i Chrome, Chromium, Brave och Edge från deras sessionsfiler och hoppar över helskärmsvarningen när någon av dem redan är på mötets anslutningslänk. Flikarna som syns kan ligga några sekunder efter.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Hoppa över nedräkningen om jag är med i ett annat möte</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>När detta är på förblir Mivora tyst om någon webbläsarflik redan är i ett Meet-, Zoom-, Teams-, Webex-, BlueJeans- eller Whereby-samtal — så att ett nytt möte inte dyker upp ovanpå det du redan är med i. Av som standard: Mivora varnar dig för nästa möte även när du är i ett samtal.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Visa en liten widget i stället för helskärm när jag är i ett samtal</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Om ett möte börjar medan du är i ett samtal startar nedräkningen som en liten widget i nedre högra hörnet i stället för att täcka skärmen.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Starta Mivora automatiskt vid inloggning</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>När detta är på startar Mivora varje gång du loggar in och ligger diskret i systemfältet.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora varnar dig %@ före varje möte.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>kalendern är inte giltig UTF-8</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>kalendern innehåller fler än %lld möten de närmaste dagarna; inga visas</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>Ingen kalender-URL har angetts.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: avvisad (inte https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>Kalenderns URL måste använda https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Kalendern är ovanligt stor (över 5 MB).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Kunde inte nå kalendern: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Kalenderservern svarade med HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Kalendern är inte giltig UTF-8.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Kalendern innehåller fler än %lld möten de kommande 60 dagarna.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Öppna förhandsvisningen av nedräkningen i helskärm.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Tema och färgschema</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Färgtema</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>”Färger” byter till ett annat färgtema varje sekund under nedräkningen.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Återställ bakgrund</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Förhandsvisning av nedräkningen</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Redigera den här påminnelsen</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Radera den här påminnelsen</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Dina påminnelser</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Klickar du på Snooza visas påminnelsen igen efter så här lång tid.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>Det finns inga påminnelser i listan.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Lägg till ny påminnelse</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Spelar upp ljudet som valts nedan när en påminnelse visas.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Hoppa över påminnelsen om jag är med i ett möte</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>När detta är på hoppas en påminnelse som infaller medan någon webbläsarflik är i ett Meet-, Zoom-, Teams-, Webex-, BlueJeans- eller Whereby-samtal över för gott — den visas inte senare. Återkommande påminnelser går ändå av vid nästa tid. Av som standard.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Visa ett litet meddelande i hörnet när jag är med i ett möte</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>I stället för att täcka hela skärmen visas påminnelsen som ett litet kort i nedre högra hörnet med sitt meddelande, Snooza och Uppfattat — så att den inte missas under ett samtal. Används inte om ”Hoppa över påminnelsen om jag är med i ett möte” är på. Utanför möten fyller påminnelsen alltid skärmen.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Snoozetid</translation>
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
        <translation>inget ledigt filnamn</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: inte ett kalenderflöde</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>Den här adressen gav inget kalenderflöde. Kopiera kalenderns ICS-länk.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora kunde inte läsa sina inställningar.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Filen sparades som ”%@”. Mivora startade med standardinställningarna.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>Filen ”%@” lämnades som den var. Ändringar du gör nu sparas inte.</translation>
    </message>
</context>
</TS>
