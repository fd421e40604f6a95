<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Gib ein, woran du erinnert werden möchtest.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Wähle mindestens einen Tag für die Wiederholung.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Wähle eine Uhrzeit in der Zukunft.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Alle Uhrzeiten müssen in der Zukunft liegen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Die Erinnerung konnte nicht gespeichert werden. Versuch es mit einer anderen Uhrzeit.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Zeiten: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>keine Zeiten</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Wähle einen Tag und füge mindestens eine Zeit hinzu.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Einige Zeiten überschneiden sich am selben Tag. Passe sie zum Speichern an.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Einmalig aktiv: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Täglich: %@ · ab %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Wöchentlich: %@, %@ · ab %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Wiederholung: %@ · Zeiten pro Woche: %lld · ab %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Beginnt am</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Erinnerungen klingeln auch im Ruhemodus.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>Erinnerungen bleiben im Ruhemodus stumm.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Wird als erste Zeit verwendet, wenn du unten einen neuen Tag hinzufügst.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Einmalig: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Täglich: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Wöchentlich: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Tage und Zeiten wählen</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Jetzt an · Benachrichtigungen stumm</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Aus · geplant</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Neue Erinnerung</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>Woran möchtest du erinnert werden?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Wie oft diese Erinnerung wiederholt wird.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Uhrzeit hinzufügen</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Erinnere mich an diesem Tag zusätzlich zu einer anderen Uhrzeit.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Wöchentlich wiederholen</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Diese Uhrzeit entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>Der Ruhemodus wird nur aktiv, wenn du ihn oben einschaltest.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Automatischer Zeitplan</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Automatisch ein- und ausschalten</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Beginnt</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Endet</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Erinnerungsalarme zulassen</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Zeitplan speichern</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Ruhemodus</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Ruhemodus jetzt</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Beginn von Zeit %lld</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Ende von Zeit %lld</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Überschneidet sich mit einer anderen Zeit an diesem Tag</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Zeit %lld am %@ entfernen</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Klicke auf einen Tag, um seine Zeiten festzulegen. Ein Punkt zeigt, dass der Tag Zeiten hat.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Noch keine Zeiten. Der Ruhemodus wird an diesem Tag nicht aktiv.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Auf alle Tage kopieren</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Weitere Zeit hinzufügen</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Zeit hinzufügen</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Zeiten pro Woche: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>nächster Tag</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Endet am nächsten Morgen.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Endet am selben Tag.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Startband</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Münze</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Entladen</translation>
    </message>
    <message>
        <source>%lld sec</source>
        <translation>%lld Sek.</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld Min.</translation>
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
        <translation>Verbindung zum Server nicht möglich</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>Server nicht gefunden</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>Zeitüberschreitung der Anfrage</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>keine sichere Verbindung möglich</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>Weiterleitung an eine Adresse ohne https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>zu viele Weiterleitungen</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>der Kalender ist größer als 5 MB</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>der Download wurde vor dem Ende abgebrochen</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>der Download ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Kalender</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>iCloud-Kalender</translation>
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
        <translation>Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Meeting beitreten</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Jetzt diesem Meeting beitreten. Mivora überspringt den Countdown.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Heute keine weiteren Meetings</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Wiederkehrendes Meeting</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Nächstes Meeting</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Nächstes Meeting in %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Nächstes Meeting — beginnt jetzt</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>Bis %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Jetzt an</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Ruhemodus planen</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Öffnet die Einstellungen im Tab „Ruhemodus“</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Diese Erinnerung in den Einstellungen bearbeiten</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Erinnerung löschen</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Diese Erinnerung löschen.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Mehr anzeigen</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Hinweis ausblenden</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>Version %@ steht zum Download bereit</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Ruhemodus ausschalten</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Schalte den Ruhemodus aus, damit Meeting-Countdowns wieder laufen.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Meeting-Countdowns sind aus</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Jetzt %@ beitreten?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora öffnet dieses Meeting in deinem Browser und entfernt den Countdown dafür. Du erhältst keinen Vollbildhinweis, wenn es gleich beginnt.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Trotzdem beitreten</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora konnte den Meeting-Link nicht öffnen. Prüfe, ob ein Webbrowser eingerichtet ist.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Meeting überspringen</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>In Mivora überspringen — blendet dieses Meeting aus und stoppt seinen Countdown. Dein Kalender bleibt unverändert.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Kalender jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Mivora beenden</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>Ruhemodus bis %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>Ruhemodus ist an</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>An — %@ Vorlauf</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Beobachtet deinen Kalender</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Keine Meetings</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Keine Erinnerungen</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Öffnet die Einstellungen im Tab „Erinnerung“</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Öffnet das Formular für eine neue Erinnerung</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>Sek. bis Start</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>Min. bis Start</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld h</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>bis Start</translation>
    </message>
    <message>
        <source>%lldh %lld</source>
        <translation>%lld h %lld</translation>
    </message>
    <message>
        <source>%lld h %lld min</source>
        <translation>%lld Std. %lld Min.</translation>
    </message>
    <message>
        <source>%lld h</source>
        <translation>%lld Std.</translation>
    </message>
    <message>
        <source>%lld d %lld h</source>
        <translation>%lld Tg. %lld Std.</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld Tg.</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>Als Nächstes · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Meeting planen</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Zum dunklen Design wechseln</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Zum hellen Design wechseln</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Schaltet Mivora auf das dunkle Design um</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Schaltet Mivora auf das helle Design um</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Dunkles Design</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora verwendet das helle Design</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora verwendet das dunkle Design</translation>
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
        <translation>Salbei</translation>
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
        <translation>Farben</translation>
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
        <translation>Ein</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Mehr Infos</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Mehr Infos zu %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Mivora öffnen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Papierkorb öffnen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Mivora deinstallieren?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Dadurch wird Mivora von deinem Computer entfernt:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>die Anwendung, wenn du sie selbst installiert hast (ein AppImage oder eine Kopie in deinem Persönlichen Ordner)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>deine Einstellungen, einschließlich der in deinem Schlüsselbund gespeicherten Kalender-URL</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>zwischengespeicherte Kalenderdaten und alle Töne, die du hinzugefügt hast</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>den Eintrag von Mivora in deinen Startprogrammen</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Alles wird in den Papierkorb verschoben. Mivora beendet sich direkt nach der Bereinigung. Leere den Papierkorb, um die Entfernung endgültig zu machen.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Dies kann in Mivora nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Deinstallation unvollständig.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora wurde deinstalliert.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Deinstallation größtenteils abgeschlossen.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Die Daten von Mivora wurden entfernt.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Diese Objekte konnten nicht in den Papierkorb verschoben werden:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Der Starteintrag von Mivora konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Alle Daten und Einstellungen von Mivora sowie die Anwendung selbst wurden in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>Die Anwendung selbst wurde in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Die Daten von Mivora wurden bereinigt, aber die Anwendung konnte nicht automatisch in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>Die Anwendung konnte nicht automatisch in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Klicke auf OK, dann öffnet sich die Dateiverwaltung mit ausgewähltem Mivora, sodass du es von Hand in den Papierkorb verschieben kannst.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Die Daten und Einstellungen von Mivora wurden in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Das Programm selbst (%@) wurde von der Paketverwaltung deines Systems installiert. Entferne es dort, zum Beispiel mit „sudo apt remove mivora“.</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Das Programm selbst ist für alle Benutzer dieses Computers installiert. Lösche zum Entfernen diese Dateien mit Administratorrechten:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Leere den Papierkorb, um alles endgültig zu löschen.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Diese Datei ist größer als 10 MB.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora kann diese Datei nicht abspielen. Versuch es mit MP3, M4A oder WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Tondatei auswählen</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>VORSCHAU — ZUM SCHLIESSEN IRGENDWO KLICKEN ODER ESC DRÜCKEN</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Beispiel-Meeting</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Verbleibende Sekunden: %lld</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · pünktlich zu jedem Meeting</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Jetzt beitreten</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Bildschirm ausblenden</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Meeting ablehnen</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>MEETING BEGINNT</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Meeting-Link jetzt öffnen und diesen Countdown schließen.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Countdown zu einem kleinen Widget in der Ecke verkleinern — er läuft weiter.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Diesen Countdown schließen, ohne das Meeting zu öffnen.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Diese Erinnerung schließen.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>In %lld Min. erneut erinnern.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>ERINNERUNG</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Jetzt beitreten</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Klicken, um den Vollbild-Countdown zurückzuholen.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Dieses Meeting überspringen und den Countdown schließen.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Zum Erweitern klicken</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>MINUTEN</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SEKUNDEN</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>Deine Erinnerung um %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Bereitgestellt von Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Ausgewählten Ton abspielen</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Eigenen Ton hinzufügen…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Diesen Ton entfernen</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Kalender verbinden</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Deine Kalender</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Kalender-URL einfügen</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Kalendername</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Anleitung für %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Bildschirm %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Alle Bildschirme</translation>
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
        <translation>Mivora-Einstellungen</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Mivora deinstallieren…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Mivora von diesem Computer entfernen</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Mivora deinstallieren</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Diese Software wird „wie besehen“ bereitgestellt, ohne jegliche Gewährleistung.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Google Kalender öffnen</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Outlook-Kalender öffnen</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Yahoo Kalender öffnen</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>iCloud-Kalender öffnen</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>Klicke in der linken Seitenleiste unter „Einstellungen für meine Kalender“ auf den gewünschten Kalender — diesen Schritt übersieht man leicht.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Scrolle nach unten zum Abschnitt „Kalender integrieren“.</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Kopiere den Link unter „Privatadresse im iCal-Format“.</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Öffne die Einstellungen (das Zahnradsymbol oben rechts), dann Kalender, dann „Freigegebene Kalender“.</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>Wähle unter „Kalender veröffentlichen“ den gewünschten Kalender und stelle ihn auf „Kann alle Details anzeigen“.</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Klicke auf „Veröffentlichen“ und kopiere dann den angezeigten ICS-Link.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>Wähle in der linken Seitenleiste den gewünschten Kalender und öffne sein Menü (der kleine Pfeil neben dem Namen).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Wähle „Teilen“ und dann „iCal-Link abrufen“.</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Kopiere den Link.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>Zeige in der linken Seitenleiste auf den gewünschten Kalender und klicke auf das Teilen-Symbol neben dem Namen.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Aktiviere „Öffentlicher Kalender“.</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Klicke auf „Link kopieren“.</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Füge ihn unten in das URL-Feld ein und klicke auf „Prüfen“.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>Die URL muss mit https:// oder webcal:// beginnen</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Dieser Kalender ist bereits in deiner Liste.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Verbinde die Kalender, die Mivora beobachten soll.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>Wie viele Sekunden Vorlauf möchtest du?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Deine eigenen Alarme, mit Schlummerfunktion und Hinweisen.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Ruhezeiten, in denen Mivora still bleibt.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Wähle, wie der Countdown aussieht.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Version, Danksagungen und Entfernen von Mivora.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Diese Seite kommt bald.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Diesen Kalender umbenennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Noch keine Kalender. Wähle oben einen Anbieter, um einen hinzuzufügen.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Wird abgerufen…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Gespeichert. Gefundene Termine: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Geladene Meetings im aktuellen Zeitraum: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Wähle die Bildschirme aus. Bildschirm 1 ist dein Hauptbildschirm.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Auf Bildschirm anzeigen</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Countdown-Dauer</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Hinweiston</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Benutzerdefiniert…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Anzahl Sekunden</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>%lld–%lld Sek. (bis zu 5 Minuten)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Gib eine ganze Zahl zwischen %lld und %lld Sek. ein.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Meeting-URL am Ende des Countdowns automatisch öffnen</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Countdown überspringen, wenn ich schon in diesem Meeting bin</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora liest die offenen Tabs von Chrome, Chromium, Brave und Edge aus deren Sitzungsdateien und überspringt den Vollbildhinweis, wenn einer davon bereits den Beitrittslink dieses Meetings geöffnet hat. Die erkannten Tabs können einige Sekunden hinterherhinken.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Countdown überspringen, wenn ich in einem anderen Meeting bin</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Wenn aktiviert, bleibt Mivora still, sobald ein Browsertab bereits in einem Meet-, Zoom-, Teams-, Webex-, BlueJeans- oder Whereby-Anruf ist — so erscheint kein neues Meeting über dem, in dem du gerade bist. Standardmäßig aus: Mivora weist dich auch während eines Anrufs auf das nächste Meeting hin.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Kleines Widget statt Vollbild anzeigen, wenn ich in einem Anruf bin</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Beginnt ein Meeting, während du in einem Anruf bist, startet der Countdown als kleines Widget unten rechts, statt den Bildschirm zu verdecken.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Mivora bei der Anmeldung automatisch starten</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Wenn aktiviert, startet Mivora bei jeder Anmeldung und wartet unauffällig im Infobereich.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora warnt dich %@ vor jedem Meeting.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>der Kalender ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>der Kalender enthält mehr als %lld Meetings in den kommenden Tagen; keines wird angezeigt</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>Keine Kalender-URL eingerichtet.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: abgelehnt (kein https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>Die Kalender-URL muss https:// verwenden</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Der Kalender ist ungewöhnlich groß (über 5 MB).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Kalender nicht erreichbar: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Der Kalenderserver hat HTTP %lld zurückgegeben.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Der Kalender ist kein gültiges UTF-8.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Der Kalender enthält mehr als %lld Meetings in den nächsten 60 Tagen.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Countdown-Vorschau im Vollbild öffnen.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Design &amp; Farbschema</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Farbdesign</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>„Farben“ wechselt in jeder Sekunde des Countdowns zu einem anderen Farbdesign.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Hintergrund zurücksetzen</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Countdown-Vorschau</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Diese Erinnerung bearbeiten</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Diese Erinnerung löschen</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Deine Erinnerungen</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Nach „Später erinnern“ erscheint die Erinnerung nach dieser Zeit erneut.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>Die Liste enthält keine Erinnerungen.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Neue Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Spielt den unten gewählten Ton ab, wenn eine Erinnerung erscheint.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Erinnerung überspringen, wenn ich in einem Meeting bin</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Wenn aktiviert, wird eine Erinnerung, die fällig wird, während ein Browsertab in einem Meet-, Zoom-, Teams-, Webex-, BlueJeans- oder Whereby-Anruf ist, endgültig übersprungen — sie wird nicht später angezeigt. Wiederkehrende Erinnerungen melden sich trotzdem zu ihrem nächsten Termin. Standardmäßig aus.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Kleinen Hinweis in der Ecke zeigen, wenn ich in einem Meeting bin</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>Statt den ganzen Bildschirm zu verdecken, erscheint die Erinnerung als kleine Karte unten rechts mit ihrer Nachricht, „Später erinnern“ und „Verstanden“ — so verpasst du sie während eines Anrufs nicht. Wird nicht verwendet, wenn „Erinnerung überspringen, wenn ich in einem Meeting bin“ aktiviert ist. Außerhalb von Meetings füllt die Erinnerung immer den Bildschirm.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Schlummerzeit</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 Min.</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>no free file name</source>
        <translation>kein freier Dateiname</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: kein Kalender-Feed</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>Diese Adresse liefert keinen Kalender-Feed. Kopiere den ICS-Link des Kalenders.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora konnte seine Einstellungen nicht lesen.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Die Datei wurde als „%@“ aufbewahrt. Mivora wurde mit den Standardeinstellungen gestartet.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>Die Datei „%@“ bleibt unverändert. Änderungen, die du jetzt vornimmst, werden nicht gespeichert.</translation>
    </message>
</context>
</TS>
