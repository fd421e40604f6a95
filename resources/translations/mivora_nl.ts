<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Typ waaraan je herinnerd wilt worden.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Kies minstens één dag om op te herhalen.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Kies een tijd in de toekomst.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Elke tijd moet in de toekomst liggen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Kan deze herinnering niet opslaan. Probeer een andere tijd.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Tijden: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>geen tijden</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>geselecteerd</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Kies een dag en voeg minstens één tijd toe.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Sommige tijden overlappen op dezelfde dag. Pas ze aan om op te slaan.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Eenmalig aan: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Dagelijks: %@ · vanaf %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Wekelijks: %@, %@ · vanaf %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Herhaalt: %@ · Tijden per week: %lld · vanaf %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Begint op</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Herinneringen gaan ook af als de slaapmodus aan staat.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>Herinneringen blijven stil als de slaapmodus aan staat.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Wordt gebruikt als eerste tijd wanneer je hieronder een nieuwe dag toevoegt.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Eenmalig: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Dagelijks: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Wekelijks: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Kies dagen en tijden</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Nu aan · meldingen gedempt</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Uit · gepland</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Nieuwe herinnering</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>Waaraan wil je herinnerd worden?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Eenmalig</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Hoe vaak deze herinnering wordt herhaald.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Tijd toevoegen</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Herinner me op deze dag ook op een ander tijdstip.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Elke week herhalen</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Deze tijd verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>De slaapmodus gaat alleen aan als je hem hierboven inschakelt.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Automatische planning</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Automatisch in- en uitschakelen</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Gaat aan</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Gaat uit</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Herinneringsalarmen toestaan</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Planning opslaan</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Slaapmodus</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Slaapmodus nu</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Tijd %lld begint</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Tijd %lld eindigt</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Overlapt met een andere tijd op deze dag</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Tijd %lld op %@ verwijderen</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Klik op een dag om de tijden in te stellen. Een stip betekent dat er tijden zijn ingesteld.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Nog geen tijden. De slaapmodus gaat deze dag niet aan.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Naar alle dagen kopiëren</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Nog een tijd toevoegen</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Tijd toevoegen</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Tijden per week: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>volgende dag</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Gaat de volgende ochtend uit.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Gaat dezelfde dag uit.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Zo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Spoor</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Munt</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Leeglopen</translation>
    </message>
    <message>
        <source>%lld sec</source>
        <translation>%lld sec</translation>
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
        <translation>kan geen verbinding maken met de server</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>server niet gevonden</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>time-out van het verzoek</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>kan geen beveiligde verbinding maken</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>omgeleid naar een adres dat geen https is</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>te veel omleidingen</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>de agenda is groter dan 5 MB</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>de download is voortijdig afgebroken</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>de download is mislukt</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Agenda</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>iCloud-agenda</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Yahoo Agenda</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Herinnering toevoegen</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Vorige dag</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Volgende dag</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Deelnemen aan vergadering</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Neem nu deel aan deze vergadering. Mivora slaat de aftelling over.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Geen vergaderingen meer vandaag</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Terugkerende vergadering</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Volgende vergadering</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Volgende vergadering over %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Volgende vergadering — begint nu</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>Tot %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Nu aan</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Slaapmodus plannen</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Opent Instellingen op het tabblad Slaapmodus</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Deze herinnering bewerken in Instellingen</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Herinnering verwijderen</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Deze herinnering verwijderen.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Minder tonen</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Meer tonen</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Deze melding verbergen</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>Versie %@ staat klaar om te downloaden</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Uitzetten</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Slaapmodus uitzetten</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Zet de slaapmodus uit zodat de aftellingen voor vergaderingen weer lopen.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Aftellingen voor vergaderingen staan uit</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Nu deelnemen aan %@?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora opent deze vergadering in je browser en verwijdert de aftelling ervoor. Je krijgt geen schermvullende melding als de vergadering bijna begint.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Toch deelnemen</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora kan de vergaderlink niet openen. Controleer of er een webbrowser is ingesteld.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Vergadering overslaan</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Overslaan in Mivora — verbergt deze vergadering en stopt de aftelling. Je agenda blijft ongewijzigd.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Agenda nu vernieuwen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Mivora afsluiten</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>Slaapt tot %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>Slaapmodus staat aan</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>Aan — %@ vooraf</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Houdt je agenda in de gaten</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Geen vergaderingen</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Geen herinneringen</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Opent Instellingen op het tabblad Herinnering</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Opent het formulier voor een nieuwe herinnering</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>sec te gaan</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>min te gaan</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld u</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>te gaan</translation>
    </message>
    <message>
        <source>%lldh %lld</source>
        <translation>%lld u %lld</translation>
    </message>
    <message>
        <source>%lld h %lld min</source>
        <translation>%lld u %lld min</translation>
    </message>
    <message>
        <source>%lld h</source>
        <translation>%lld u</translation>
    </message>
    <message>
        <source>%lld d %lld h</source>
        <translation>%lld d %lld u</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld d</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Hele dag</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>Hierna · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Hierna</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Vergadering plannen</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Overschakelen naar het donkere thema</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Overschakelen naar het lichte thema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Zet Mivora in het donkere thema</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Zet Mivora in het lichte thema</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Donker thema</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora gebruikt het lichte thema</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora gebruikt het donkere thema</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Zand</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salie</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Steen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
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
        <translation>Aan</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Meer info</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Meer info over %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Mivora openen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Prullenbak openen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Mivora verwijderen?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Hiermee wordt Mivora van je computer verwijderd:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>de app, als je die zelf hebt geïnstalleerd (een AppImage of een kopie in je persoonlijke map)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>je instellingen, inclusief de agenda-URL die in je sleutelbos is opgeslagen</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>gecachte agendagegevens en alle geluiden die je hebt toegevoegd</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>het item van Mivora in je opstarttoepassingen</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Alles wordt naar de prullenbak verplaatst. Mivora sluit direct nadat het opruimen klaar is. Leeg de prullenbak om het verwijderen definitief te maken.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Dit kan niet vanuit Mivora ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Verwijderen onvolledig.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora is verwijderd.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Verwijderen grotendeels voltooid.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>De gegevens van Mivora zijn verwijderd.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Deze onderdelen konden niet naar de prullenbak worden verplaatst:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Het opstartitem van Mivora kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Alle gegevens en instellingen van Mivora en de app zelf zijn naar de prullenbak verplaatst.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>De app zelf is naar de prullenbak verplaatst.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>De gegevens van Mivora zijn opgeruimd, maar de app kon niet automatisch naar de prullenbak worden verplaatst.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>De app kon niet automatisch naar de prullenbak worden verplaatst.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Klik op OK; het bestandsbeheer opent dan met Mivora geselecteerd, zodat je het zelf naar de prullenbak kunt verplaatsen.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>De gegevens en instellingen van Mivora zijn naar de prullenbak verplaatst.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Het programma zelf (%@) is geïnstalleerd door het pakketbeheer van je systeem. Verwijder het daar, bijvoorbeeld met ‘sudo apt remove mivora’.</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Het programma zelf is geïnstalleerd voor alle gebruikers van deze computer. Verwijder deze bestanden met beheerdersrechten om het te verwijderen:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Leeg de prullenbak om alles definitief te verwijderen.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Dat bestand is groter dan 10 MB.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora kan dat bestand niet afspelen. Probeer een MP3, M4A of WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Kies een geluidsbestand</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Geluiden</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>VOORBEELD — KLIK ERGENS OF DRUK OP ESC OM TE SLUITEN</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Voorbeeldvergadering</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Resterende seconden: %lld</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · op tijd voor elke vergadering</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Nu deelnemen</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Scherm verbergen</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Vergadering afwijzen</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>VERGADERING BEGINT</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Open de vergaderlink nu en sluit deze aftelling.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Verklein de aftelling tot een kleine widget in de hoek — hij loopt door.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Sluit deze aftelling zonder de vergadering te openen.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Begrepen</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Sluimeren</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Sluit deze herinnering.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Herinner me over %lld min opnieuw.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>HERINNERING</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Nu deelnemen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Afwijzen</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Klik om de schermvullende aftelling terug te halen.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Sla deze vergadering over en sluit de aftelling.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Klik om uit te vouwen</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>MINUTEN</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDEN</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>Je herinnering om %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Mogelijk gemaakt door Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Geselecteerd geluid afspelen</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Eigen geluid toevoegen…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Dit geluid verwijderen</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Agenda koppelen</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Je agenda&apos;s</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Plak je agenda-URL</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Agendanaam</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Instructies voor %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Scherm %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Alle schermen</translation>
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
        <translation>Mivora-instellingen</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Mivora verwijderen…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Mivora van deze computer verwijderen</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Mivora verwijderen</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versie %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Deze software wordt geleverd ‘zoals hij is’, zonder enige garantie.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Google Agenda openen</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Outlook-agenda openen</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Yahoo Agenda openen</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>iCloud-agenda openen</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>Klik in de linkerzijbalk onder ‘Instellingen voor mijn agenda&apos;s’ op de gewenste agenda — deze stap wordt vaak overgeslagen.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Scrol omlaag naar het gedeelte ‘Agenda integreren’.</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Kopieer de link onder ‘Geheim adres in iCal-indeling’.</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Open Instellingen (het tandwielpictogram rechtsboven), daarna Agenda en dan ‘Gedeelde agenda&apos;s’.</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>Kies onder ‘Een agenda publiceren’ de gewenste agenda en stel die in op ‘Kan alle details weergeven’.</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Klik op Publiceren en kopieer daarna de ICS-link die je krijgt.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>Selecteer in de linkerzijbalk de gewenste agenda en open het menu ervan (het pijltje naast de naam).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Kies Delen en daarna ‘iCal-link ophalen’.</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Kopieer de link.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>Wijs in de linkerzijbalk de gewenste agenda aan en klik op het deelpictogram naast de naam.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Zet ‘Openbare agenda’ aan.</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Klik op ‘Kopieer link’.</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Plak hem in het URL-veld hieronder en klik op Controleren.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>agenda</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>URL moet beginnen met https:// of webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Deze agenda staat al in je lijst.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Aftelling</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Koppel de agenda&apos;s die Mivora in de gaten moet houden.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>Hoeveel seconden vooraf wil je gewaarschuwd worden?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Je eigen alarmen, met sluimeren en meldingen.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Rustige uren waarin Mivora stil blijft.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Kies hoe de aftelling eruitziet.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Versie, credits en Mivora verwijderen.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Deze pagina komt eraan.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Deze agenda hernoemen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Nog geen agenda&apos;s. Kies hierboven een aanbieder om er een toe te voegen.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Ophalen…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Nu vernieuwen</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Opgeslagen. Gevonden afspraken: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Geladen vergaderingen in de actieve periode: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Vink de schermen aan die je wilt gebruiken. Scherm 1 is je hoofdscherm.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Op scherm tonen</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Duur van de aftelling</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Waarschuwingsgeluid</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Gedrag</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Aangepast…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Aantal seconden</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>%lld–%lld sec (maximaal 5 minuten)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Voer een geheel getal in tussen %lld en %lld sec.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Vergader-URL automatisch openen als de aftelling afloopt</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Aftelling overslaan als ik al in deze vergadering zit</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora leest de open tabbladen van Chrome, Chromium, Brave en Edge uit hun sessiebestanden en slaat de schermvullende melding over als een ervan al op de deelnamelink van deze vergadering staat. De tabbladen die het ziet, kunnen een paar seconden achterlopen.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Aftelling overslaan als ik in een andere vergadering zit</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Als dit aan staat, blijft Mivora stil als een browsertabblad al in een Meet-, Zoom-, Teams-, Webex-, BlueJeans- of Whereby-gesprek zit — zo verschijnt er geen nieuwe vergadering over de vergadering waarin je al zit. Standaard uit: Mivora waarschuwt je ook tijdens een gesprek voor de volgende vergadering.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Kleine widget tonen in plaats van volledig scherm als ik in gesprek ben</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Als een vergadering begint terwijl je in gesprek bent, start de aftelling als kleine widget rechtsonder in plaats van het scherm te bedekken.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Mivora automatisch starten bij inloggen</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Als dit aan staat, start Mivora elke keer dat je inlogt en wacht het rustig in het systeemvak.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora waarschuwt je %@ voor elke vergadering.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>de agenda is geen geldige UTF-8</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>de agenda bevat meer dan %lld vergaderingen in de komende dagen; er worden er geen getoond</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>Geen agenda-URL ingesteld.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: geweigerd (geen https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>Agenda-URL moet https:// gebruiken</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Agenda is ongewoon groot (meer dan 5 MB).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Kan agenda niet bereiken: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Agendaserver gaf HTTP %lld terug.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Agenda is geen geldige UTF-8.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Agenda bevat meer dan %lld vergaderingen in de komende 60 dagen.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Schermvullend voorbeeld van de aftelling openen.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Thema en kleurenschema</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Kleurthema</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>‘Kleuren’ wisselt elke seconde van de aftelling naar een ander kleurthema.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Achtergrond herstellen</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Voorbeeld van de aftelling</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Deze herinnering bewerken</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Deze herinnering verwijderen</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Je herinneringen</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Na een klik op Sluimeren komt de herinnering na deze tijd terug.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>Er staan geen herinneringen in de lijst.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Nieuwe herinnering toevoegen</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Speelt het hieronder gekozen geluid af als er een herinnering verschijnt.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Herinnering overslaan als ik in een vergadering zit</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Als dit aan staat, wordt een herinnering die afgaat terwijl een browsertabblad in een Meet-, Zoom-, Teams-, Webex-, BlueJeans- of Whereby-gesprek zit, definitief overgeslagen — hij wordt later niet getoond. Terugkerende herinneringen gaan op hun volgende tijd gewoon af. Standaard uit.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Een kleine melding in de hoek tonen als ik in een vergadering zit</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>In plaats van het hele scherm te bedekken, verschijnt de herinnering als een kleine kaart rechtsonder met het bericht, Sluimeren en Begrepen — zo mis je hem niet tijdens een gesprek. Niet gebruikt als ‘Herinnering overslaan als ik in een vergadering zit’ aan staat. Buiten vergaderingen vult de herinnering altijd het scherm.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Sluimertijd</translation>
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
        <translation>geen vrije bestandsnaam</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: geen agendafeed</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>Dit adres gaf geen agendafeed terug. Kopieer de ICS-link van de agenda.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora kon zijn instellingen niet lezen.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Het bestand is bewaard als ‘%@’. Mivora is gestart met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>Het bestand ‘%@’ is ongewijzigd gelaten. Wijzigingen die je nu maakt, worden niet bewaard.</translation>
    </message>
</context>
</TS>
