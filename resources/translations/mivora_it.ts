<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Scrivi cosa vuoi ricordare.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Seleziona almeno un giorno di ripetizione.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Scegli un orario futuro.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Tutti gli orari devono essere futuri.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Impossibile salvare il promemoria. Prova un altro orario.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Orari: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>nessun orario</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>selezionato</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Scegli un giorno e aggiungi almeno un orario.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Alcuni orari si sovrappongono nello stesso giorno. Modificali per salvare.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Si attiva una volta: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Ogni giorno: %@ · inizio %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Ogni settimana: %@, %@ · inizio %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Ripetizione: %@ · Orari a settimana: %lld · inizio %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Inizia il</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>I promemoria suoneranno comunque in modalità riposo.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>I promemoria restano silenziosi in modalità riposo.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Usato come primo orario quando aggiungi un nuovo giorno qui sotto.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Una volta: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Ogni giorno: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Ogni settimana: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Scegli giorni e orari</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Attivo ora · notifiche silenziate</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Disattivato · programmato</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Nuovo promemoria</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>Cosa vuoi ricordare?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Ogni quanto si ripete questo promemoria.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Aggiungi orario</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Ricordamelo anche a un altro orario in questo giorno.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Ripeti ogni settimana</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Rimuovi questo orario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>La modalità riposo si attiva solo se la attivi qui sopra.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Programmazione automatica</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Attiva e disattiva automaticamente</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Attivazione</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Disattivazione</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Consenti gli allarmi dei promemoria</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Salva programmazione</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Modalità riposo</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Modalità riposo ora</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Inizio orario %lld</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Fine orario %lld</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Si sovrappone a un altro orario di questo giorno</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Rimuovi orario %lld (%@)</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Fai clic su un giorno per impostarne gli orari. Un punto indica che il giorno ha orari impostati.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Ancora nessun orario. La modalità riposo non si attiverà in questo giorno.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Copia su tutti i giorni</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Aggiungi un altro orario</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Aggiungi un orario</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Orari a settimana: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>giorno dopo</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Si disattiva la mattina dopo.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Si disattiva lo stesso giorno.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Pellicola</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Moneta</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Svuotamento</translation>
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
        <translation>impossibile connettersi al server</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>server non trovato</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>tempo di attesa scaduto</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>impossibile stabilire una connessione sicura</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>reindirizzato a un indirizzo non https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>troppi reindirizzamenti</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>il calendario supera i 5 MB</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>il download si è interrotto prima della fine</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>download non riuscito</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>Calendario iCloud</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Calendario Yahoo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Aggiungi un promemoria</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Giorno precedente</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Giorno successivo</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Partecipa alla riunione</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Partecipa ora a questa riunione. Mivora salterà il conto alla rovescia.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Nessun&apos;altra riunione oggi</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Riunione ricorrente</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Prossima riunione</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Prossima riunione tra %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Prossima riunione — inizia ora</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>Fino alle %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Attivo ora</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Programma la modalità riposo</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Apre Impostazioni nella scheda Modalità riposo</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Modifica questo promemoria in Impostazioni</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Elimina promemoria</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Elimina questo promemoria.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Mostra meno</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Mostra altro</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Nascondi questo avviso</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>La versione %@ è pronta per il download</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Disattiva la modalità riposo</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Disattiva la modalità riposo per riattivare i conti alla rovescia delle riunioni.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>I conti alla rovescia delle riunioni sono disattivati</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Partecipare ora a %@?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora aprirà questa riunione nel browser e rimuoverà il relativo conto alla rovescia. Non riceverai l&apos;avviso a schermo intero quando sta per iniziare.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Partecipa comunque</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora non è riuscito ad aprire il link della riunione. Verifica che sia configurato un browser web.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Salta riunione</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Salta in Mivora — nasconde questa riunione e ferma il conto alla rovescia. Il tuo calendario non cambia.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Aggiorna il calendario ora</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Esci da Mivora</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>A riposo fino alle %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>La modalità riposo è attiva</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>Attivo — preavviso di %@</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Il tuo calendario è monitorato</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Nessuna riunione</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Nessun promemoria</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Apre Impostazioni nella scheda Promemoria</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Apre il modulo per un nuovo promemoria</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Adesso</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>s all&apos;inizio</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>min all&apos;inizio</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld h</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>all&apos;inizio</translation>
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
        <translation>%lld g %lld h</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld g</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>A seguire · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>A seguire</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Pianifica una riunione</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Passa al tema scuro</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Passa al tema chiaro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Imposta Mivora sul tema scuro</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Imposta Mivora sul tema chiaro</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Tema scuro</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora usa il tema chiaro</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora usa il tema scuro</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indaco</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sabbia</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salvia</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Pietra</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Altre info</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Altre info su %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Apri Mivora</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Apri il Cestino</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Disinstallare Mivora?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Mivora verrà rimosso dal tuo computer:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>l&apos;applicazione, se l&apos;hai installata tu (un AppImage o una copia nella tua cartella home)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>le tue impostazioni, incluso l&apos;URL del calendario salvato nel portachiavi</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>i dati del calendario in cache e i suoni che hai aggiunto</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>la voce di Mivora nelle applicazioni all&apos;avvio</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Tutto viene spostato nel Cestino. Mivora si chiuderà subito dopo la pulizia. Svuota il Cestino per rendere definitiva la rimozione.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>L&apos;operazione non si può annullare da Mivora.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Disinstallazione incompleta.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora è stato disinstallato.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Disinstallazione quasi completa.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>I dati di Mivora sono stati rimossi.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Non è stato possibile spostare questi elementi nel Cestino:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Non è stato possibile rimuovere la voce di avvio di Mivora.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Tutti i dati, le impostazioni e l&apos;applicazione stessa di Mivora sono stati spostati nel Cestino.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>L&apos;applicazione stessa è stata spostata nel Cestino.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>I dati di Mivora sono stati ripuliti, ma non è stato possibile spostare automaticamente l&apos;applicazione nel Cestino.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>Non è stato possibile spostare automaticamente l&apos;applicazione nel Cestino.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Fai clic su OK: si aprirà il gestore file con Mivora selezionato, così potrai spostarlo manualmente nel Cestino.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>I dati e le impostazioni di Mivora sono stati spostati nel Cestino.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Il programma stesso (%@) è stato installato dal gestore pacchetti del sistema. Rimuovilo da lì, ad esempio con «sudo apt remove mivora».</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Il programma stesso è installato per tutti gli utenti di questo computer. Per rimuoverlo, elimina questi file con i permessi di amministratore:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Per eliminare tutto definitivamente, svuota il Cestino.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Il file supera i 10 MB.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora non può riprodurre questo file. Prova un MP3, M4A o WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Scegli un file audio</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>ANTEPRIMA — FAI CLIC OVUNQUE O PREMI ESC PER CHIUDERE</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Riunione di esempio</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Secondi rimanenti: %lld</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · puntuale a ogni riunione</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Partecipa ora</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Nascondi schermata</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Rifiuta riunione</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>LA RIUNIONE INIZIA</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Apri ora il link della riunione e chiudi questo conto alla rovescia.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Riduci il conto alla rovescia a un piccolo widget nell&apos;angolo — continua a scorrere.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Chiudi questo conto alla rovescia senza aprire la riunione.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Chiudi questo promemoria.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Ricordamelo di nuovo tra %lld min.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>PROMEMORIA</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Fai clic per tornare al conto alla rovescia a schermo intero.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Salta questa riunione e chiudi il conto alla rovescia.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Fai clic per espandere</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>MINUTI</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDI</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>Il tuo promemoria delle %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Realizzato con Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Riproduci il suono selezionato</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Aggiungi un tuo suono…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Rimuovi questo suono</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Collega un calendario</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>I tuoi calendari</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Incolla l&apos;URL del calendario</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Nome del calendario</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Istruzioni per %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Schermo %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Tutti gli schermi</translation>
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
        <translation>Impostazioni di Mivora</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Disinstalla Mivora…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Rimuovi Mivora da questo computer</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Disinstalla Mivora</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versione %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Questo software è fornito «così com&apos;è», senza garanzie di alcun tipo.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Apri Google Calendar</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Apri il calendario di Outlook</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Apri Calendario Yahoo</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>Apri il calendario di iCloud</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>Nella barra laterale sinistra, in «Impostazioni dei miei calendari», fai clic sul calendario che ti interessa — è il passaggio che molti saltano.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Scorri fino alla sezione «Integra calendario».</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Copia il link sotto «Indirizzo segreto in formato iCal».</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Apri Impostazioni (l&apos;icona a forma di ingranaggio, in alto a destra), poi Calendario, poi «Calendari condivisi».</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>In «Pubblica un calendario», scegli il calendario che ti interessa e impostalo su «Può visualizzare tutti i dettagli».</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Fai clic su Pubblica, poi copia il link ICS che ti viene fornito.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>Nella barra laterale sinistra, seleziona il calendario che ti interessa, poi apri il suo menu (la piccola freccia accanto al nome).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Scegli Condividi, poi «Ottieni link iCal».</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Copia il link.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>Nella barra laterale sinistra, passa il puntatore sul calendario che ti interessa e fai clic sull&apos;icona di condivisione accanto al nome.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Attiva «Calendario pubblico».</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Fai clic su «Copia link».</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Incollalo nel campo URL qui sotto, poi fai clic su Verifica.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>calendario</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>L&apos;URL deve iniziare con https:// o webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Questo calendario è già nel tuo elenco.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Collega i calendari che Mivora deve controllare.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>Con quanti secondi di anticipo vuoi l&apos;avviso?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>I tuoi allarmi, con posticipo e avvisi.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Ore di quiete in cui Mivora resta in silenzio.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Scegli l&apos;aspetto del conto alla rovescia.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Versione, riconoscimenti e rimozione di Mivora.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Questa pagina è in arrivo.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Rinomina questo calendario</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Ancora nessun calendario. Scegli un provider qui sopra per aggiungerne uno.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Recupero in corso…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Salvato. Eventi trovati: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Riunioni caricate nel periodo attivo: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Seleziona gli schermi da usare. Lo schermo 1 è quello principale.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Mostra sullo schermo</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Durata del conto alla rovescia</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Suono di avviso</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizzato…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Numero di secondi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>Da %lld a %lld s (fino a 5 minuti)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Inserisci un numero intero tra %lld e %lld s.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Apri automaticamente l&apos;URL della riunione alla fine del conto alla rovescia</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Salta il conto alla rovescia se sono già in questa riunione</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora legge le schede aperte di Chrome, Chromium, Brave ed Edge dai loro file di sessione e salta l&apos;avviso a schermo intero se una di esse è già sul link di questa riunione. Le schede rilevate possono avere qualche secondo di ritardo.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Salta il conto alla rovescia se sono in un&apos;altra riunione</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Se attiva, Mivora resta in silenzio quando una scheda del browser è già in una chiamata Meet, Zoom, Teams, Webex, BlueJeans o Whereby — così una nuova riunione non compare sopra quella in cui sei già. Disattivata per impostazione predefinita: Mivora ti avviserà della riunione successiva anche durante una chiamata.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Mostra un piccolo widget invece dello schermo intero quando sono in chiamata</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Se una riunione inizia mentre sei in chiamata, il conto alla rovescia parte come piccolo widget nell&apos;angolo in basso a destra, invece di coprire lo schermo.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Avvia Mivora automaticamente all&apos;accesso</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Se attiva, Mivora si avvia a ogni accesso e resta discretamente nell&apos;area di notifica.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora ti avviserà %@ prima di ogni riunione.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>il calendario non è in UTF-8 valido</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>il calendario contiene più di %lld riunioni nei prossimi giorni; non ne viene mostrata nessuna</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>Nessun URL di calendario configurato.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: rifiutato (non https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>L&apos;URL del calendario deve usare https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Il calendario è insolitamente grande (oltre 5 MB).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Impossibile raggiungere il calendario: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Il server del calendario ha restituito HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Il calendario non è in UTF-8 valido.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Il calendario contiene più di %lld riunioni nei prossimi 60 giorni.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Apri l&apos;anteprima del conto alla rovescia a schermo intero.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Tema e schema colori</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Tema colori</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>«Colori» passa a un altro tema colori a ogni secondo del conto alla rovescia.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Ripristina sfondo</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Anteprima del conto alla rovescia</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Modifica questo promemoria</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Elimina questo promemoria</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>I tuoi promemoria</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Premendo Posticipa, il promemoria ricompare dopo questo intervallo.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>Non ci sono promemoria nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Aggiungi nuovo promemoria</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Riproduce il suono scelto qui sotto quando compare un promemoria.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Salta il promemoria se sono in una riunione</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Se attiva, un promemoria che scade mentre una scheda del browser è in una chiamata Meet, Zoom, Teams, Webex, BlueJeans o Whereby viene saltato definitivamente — non viene mostrato più tardi. I promemoria ricorrenti suonano comunque all&apos;orario successivo. Disattivata per impostazione predefinita.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Mostra un piccolo avviso nell&apos;angolo se sono in una riunione</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>Invece di coprire tutto lo schermo, il promemoria compare come un piccolo riquadro nell&apos;angolo in basso a destra con il suo messaggio, Posticipa e Ho capito — così non può sfuggire durante una chiamata. Non si applica se «Salta il promemoria se sono in una riunione» è attiva. Fuori dalle riunioni il promemoria occupa sempre tutto lo schermo.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Durata del posticipo</translation>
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
        <translation>nessun nome di file disponibile</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: non è un calendario</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>Questo indirizzo non ha restituito un calendario. Copia il link ICS del calendario.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora non è riuscito a leggere le sue impostazioni.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Il file è stato conservato come «%@». Mivora è stato avviato con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>Il file «%@» è stato lasciato com’era. Le modifiche che fai ora non verranno salvate.</translation>
    </message>
</context>
</TS>
