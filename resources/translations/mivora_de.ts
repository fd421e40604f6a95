<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Mivora</name>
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
        <source>Off</source>
        <translation>Aus</translation>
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
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <source>Join now</source>
        <translation>Jetzt beitreten</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Ruhemodus</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>No upcoming meetings</source>
        <translation>Keine anstehenden Meetings</translation>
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
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Leere den Papierkorb, um alles endgültig zu löschen.</translation>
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
</context>
</TS>
