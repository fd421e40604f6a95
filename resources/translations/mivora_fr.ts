<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Indiquez ce dont vous voulez vous souvenir.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Cochez au moins un jour de répétition.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Choisissez une heure à venir.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Chaque heure choisie doit être à venir.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Impossible d&apos;enregistrer ce rappel. Essayez une autre heure.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Horaires : %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>aucun horaire</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>sélectionné</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Choisissez un jour et ajoutez au moins un horaire.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Certains horaires se chevauchent le même jour. Ajustez-les pour enregistrer.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>S&apos;active une fois : %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Quotidien : %@ · début %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Hebdomadaire : %@, %@ · début %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Répétition : %@ · Horaires par semaine : %lld · début %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Commence le</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Les rappels sonneront quand même en mode sommeil.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>Les rappels restent silencieux en mode sommeil.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Utilisé comme premier horaire quand vous ajoutez un jour ci-dessous.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Une fois : %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Quotidien : %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Hebdomadaire : %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Choisissez les jours et les horaires</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Activé · notifications en sourdine</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Désactivé · programmé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Nouveau rappel</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>De quoi voulez-vous vous souvenir ?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Fréquence de répétition de ce rappel.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Ajouter une heure</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Me le rappeler aussi à une autre heure ce jour-là.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Répéter chaque semaine</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Supprimer cette heure</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>Le mode sommeil ne s&apos;active que si vous l&apos;activez ci-dessus.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programmation</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Programmation automatique</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Activer et désactiver automatiquement</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Désactivation</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Autoriser les alarmes des rappels</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Enregistrer la programmation</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Mode sommeil</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Mode sommeil maintenant</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Début de l&apos;horaire %lld</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Fin de l&apos;horaire %lld</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Chevauche un autre horaire ce jour-là</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Supprimer l&apos;horaire %lld (%@)</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Cliquez sur un jour pour définir ses horaires. Un point indique que le jour a des horaires.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Aucun horaire pour l&apos;instant. Le mode sommeil ne s&apos;activera pas ce jour-là.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Copier sur tous les jours</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Ajouter un autre horaire</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Ajouter un horaire</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Horaires par semaine : %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>lendemain</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Se désactive le lendemain matin.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Se désactive le jour même.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Tracé</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Pellicule</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Écoulement</translation>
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
        <translation>connexion au serveur impossible</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>serveur introuvable</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>délai d&apos;attente dépassé</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>impossible d&apos;établir une connexion sécurisée</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>redirection vers une adresse non https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>trop de redirections</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>le calendrier dépasse 5 Mo</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>le téléchargement a été interrompu avant la fin</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>le téléchargement a échoué</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Agenda</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>Calendrier iCloud</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Agenda Yahoo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Ajouter un rappel</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Rejoindre la réunion</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Rejoindre cette réunion maintenant. Mivora ignorera le compte à rebours.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Plus de réunions aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Réunion périodique</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Prochaine réunion</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Prochaine réunion dans %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Prochaine réunion — commence maintenant</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>Jusqu&apos;à %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Programmer le mode sommeil</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Ouvre les Paramètres sur l&apos;onglet Mode sommeil</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Modifier ce rappel dans les Paramètres</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Supprimer le rappel</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Supprimer ce rappel.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Voir moins</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Voir plus</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Masquer cet avis</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>La version %@ est prête à être téléchargée</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Désactiver le mode sommeil</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Désactiver le mode sommeil pour relancer les comptes à rebours des réunions.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Les comptes à rebours des réunions sont désactivés</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Rejoindre %@ maintenant ?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora va ouvrir cette réunion dans votre navigateur et supprimer son compte à rebours. Vous ne recevrez pas l&apos;alerte plein écran juste avant le début.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Rejoindre quand même</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora n&apos;a pas pu ouvrir le lien de la réunion. Vérifiez qu&apos;un navigateur web est configuré.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Ignorer la réunion</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Ignorer dans Mivora — masque cette réunion et arrête son compte à rebours. Votre calendrier n&apos;est pas modifié.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Actualiser le calendrier</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Quitter Mivora</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>En sommeil jusqu&apos;à %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>Le mode sommeil est activé</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>Activé — préavis de %@</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Surveillance de votre calendrier</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Aucune réunion</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Aucun rappel</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Ouvre les Paramètres sur l&apos;onglet Rappel</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Ouvre le formulaire de nouveau rappel</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>s restantes</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>min restantes</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld h</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>restantes</translation>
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
        <translation>%lld j %lld h</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld j</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>À suivre · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Planifier une réunion</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Passer au thème sombre</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Passer au thème clair</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Passe Mivora au thème sombre</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Passe Mivora au thème clair</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Thème sombre</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora utilise le thème clair</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora utilise le thème sombre</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sable</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Sauge</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavande</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Pierre</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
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
        <translation>Activé</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Plus d&apos;infos</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Plus d&apos;infos sur %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Ouvrir Mivora</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Ouvrir la corbeille</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Désinstaller Mivora ?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Mivora va être supprimé de votre ordinateur :</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>l&apos;application, si vous l&apos;avez installée vous-même (une AppImage ou une copie dans votre dossier personnel)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>vos paramètres, y compris l&apos;URL du calendrier enregistrée dans votre trousseau</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>les données de calendrier en cache et les sons que vous avez ajoutés</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>l&apos;entrée de Mivora dans vos applications au démarrage</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Tout est déplacé dans la corbeille. Mivora se fermera dès la fin du nettoyage. Videz la corbeille pour rendre la suppression définitive.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Cette action est irréversible depuis Mivora.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Désinstallation incomplète.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora a été désinstallé.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Désinstallation presque terminée.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Les données de Mivora ont été supprimées.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Ces éléments n&apos;ont pas pu être déplacés dans la corbeille :</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>L&apos;entrée de démarrage de Mivora n&apos;a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Toutes les données et tous les paramètres de Mivora, ainsi que l&apos;application elle-même, ont été déplacés dans la corbeille.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>L&apos;application elle-même a été déplacée dans la corbeille.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Les données de Mivora ont été nettoyées, mais l&apos;application n&apos;a pas pu être déplacée automatiquement dans la corbeille.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>L&apos;application n&apos;a pas pu être déplacée automatiquement dans la corbeille.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Cliquez sur OK : le gestionnaire de fichiers s&apos;ouvrira avec Mivora sélectionné pour que vous puissiez le déplacer vous-même dans la corbeille.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Les données et les paramètres de Mivora ont été déplacés dans la corbeille.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Le programme lui-même (%@) a été installé par le gestionnaire de paquets de votre système. Supprimez-le depuis celui-ci, par exemple avec « sudo apt remove mivora ».</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Le programme lui-même est installé pour tous les utilisateurs de cet ordinateur. Pour le supprimer, effacez ces fichiers avec les droits d&apos;administrateur :</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Pour tout supprimer définitivement, videz la corbeille.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Ce fichier dépasse 10 Mo.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora ne peut pas lire ce fichier. Essayez un MP3, M4A ou WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Choisir un fichier son</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>APERÇU — CLIQUEZ N&apos;IMPORTE OÙ OU APPUYEZ SUR ÉCHAP POUR FERMER</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Exemple de réunion</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Secondes restantes : %lld</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · à l&apos;heure à chaque réunion</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Rejoindre maintenant</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Masquer l&apos;écran</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Refuser la réunion</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>LA RÉUNION COMMENCE</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Ouvrir le lien de la réunion maintenant et fermer ce compte à rebours.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Réduire le compte à rebours en un petit widget dans le coin — il continue de tourner.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Fermer ce compte à rebours sans ouvrir la réunion.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Fermer ce rappel.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Me le rappeler dans %lld min.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>RAPPEL</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Cliquer pour réafficher le compte à rebours en plein écran.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Ignorer cette réunion et fermer le compte à rebours.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Cliquer pour agrandir</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>MINUTES</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDES</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>Votre rappel de %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Propulsé par Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Écouter le son sélectionné</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Ajouter votre propre son…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Supprimer ce son</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Connecter un calendrier</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Vos calendriers</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Collez l&apos;URL de votre calendrier</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Nom du calendrier</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Instructions pour %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Écran %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Tous les écrans</translation>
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
        <translation>Paramètres de Mivora</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Désinstaller Mivora…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Supprimer Mivora de cet ordinateur</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Désinstaller Mivora</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Ce logiciel est fourni « tel quel », sans garantie d&apos;aucune sorte.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Ouvrir Google Agenda</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Ouvrir le calendrier Outlook</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Ouvrir Agenda Yahoo</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>Ouvrir le calendrier iCloud</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>Dans la barre latérale gauche, sous « Paramètres de mes agendas », cliquez sur l&apos;agenda voulu — c&apos;est l&apos;étape que l&apos;on oublie souvent.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Faites défiler jusqu&apos;à la section « Intégrer l&apos;agenda ».</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Copiez le lien affiché sous « Adresse secrète au format iCal ».</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Ouvrez les Paramètres (l&apos;icône en forme d&apos;engrenage, en haut à droite), puis Calendrier, puis « Calendriers partagés ».</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>Sous « Publier un calendrier », choisissez le calendrier voulu et réglez-le sur « Peut afficher tous les détails ».</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Cliquez sur Publier, puis copiez le lien ICS fourni.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>Dans la barre latérale gauche, sélectionnez le calendrier voulu, puis ouvrez son menu (la petite flèche à côté de son nom).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Choisissez Partager, puis « Obtenir le lien iCal ».</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Copiez le lien.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>Dans la barre latérale gauche, survolez le calendrier voulu et cliquez sur l&apos;icône de partage à côté de son nom.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Activez « Calendrier public ».</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Cliquez sur « Copier le lien ».</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Collez-le dans le champ URL ci-dessous, puis cliquez sur Valider.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>calendrier</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>L&apos;URL doit commencer par https:// ou webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Ce calendrier est déjà dans votre liste.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Connectez les calendriers que Mivora doit surveiller.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>Combien de secondes de préavis souhaitez-vous ?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Vos propres alarmes, avec report et alertes.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Des heures calmes pendant lesquelles Mivora reste silencieux.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Choisissez l&apos;apparence du compte à rebours.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Version, crédits et désinstallation de Mivora.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Cette page arrive bientôt.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Renommer ce calendrier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Aucun calendrier pour l&apos;instant. Choisissez un fournisseur ci-dessus pour en ajouter un.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Récupération…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Enregistré. Événements trouvés : %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Réunions chargées dans la période active : %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Cochez les écrans à utiliser. L&apos;écran 1 est votre écran principal.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Afficher sur l&apos;écran</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Durée du compte à rebours</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Son d&apos;alerte</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personnalisé…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Nombre de secondes</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>De %lld à %lld s (5 minutes max.)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Saisissez un nombre entier entre %lld et %lld s.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Ouvrir automatiquement l&apos;URL de la réunion à la fin du compte à rebours</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Ignorer le compte à rebours si je suis déjà dans cette réunion</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora lit les onglets ouverts de Chrome, Chromium, Brave et Edge dans leurs fichiers de session et ignore l&apos;alerte plein écran si l&apos;un d&apos;eux est déjà sur le lien de cette réunion. Les onglets détectés peuvent avoir quelques secondes de retard.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Ignorer le compte à rebours si je suis dans une autre réunion</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Si cette option est activée, Mivora reste silencieux quand un onglet du navigateur est déjà dans un appel Meet, Zoom, Teams, Webex, BlueJeans ou Whereby — une nouvelle réunion ne s&apos;affiche donc pas par-dessus celle en cours. Désactivée par défaut : Mivora vous alerte de la réunion suivante même pendant un appel.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Afficher un petit widget au lieu du plein écran quand je suis en appel</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Si une réunion commence pendant un appel, le compte à rebours démarre sous forme de petit widget dans le coin inférieur droit au lieu de couvrir l&apos;écran.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Lancer Mivora automatiquement à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Si cette option est activée, Mivora démarre à chaque ouverture de session et reste discrètement dans la zone de notification.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora vous avertira %@ avant chaque réunion.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>le calendrier n&apos;est pas en UTF-8 valide</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>le calendrier contient plus de %lld réunions dans les prochains jours ; aucune n&apos;est affichée</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>Aucune URL de calendrier configurée.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@ : refusé (pas https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@ : HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>L&apos;URL du calendrier doit utiliser https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Le calendrier est anormalement volumineux (plus de 5 Mo).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Impossible de joindre le calendrier : %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Le serveur du calendrier a renvoyé HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Le calendrier n&apos;est pas en UTF-8 valide.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Le calendrier contient plus de %lld réunions dans les 60 prochains jours.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Ouvrir l&apos;aperçu du compte à rebours en plein écran.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Thème et jeu de couleurs</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Thème de couleurs</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>« Couleurs » passe à un autre thème de couleurs à chaque seconde du compte à rebours.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Réinitialiser le fond</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Aperçu du compte à rebours</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Modifier ce rappel</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Supprimer ce rappel</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Vos rappels</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Après un clic sur « Reporter », le rappel revient au bout de ce délai.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>La liste ne contient aucun rappel.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Ajouter un nouveau rappel</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Joue le son choisi ci-dessous quand un rappel s&apos;affiche.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Ignorer le rappel si je suis en réunion</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Si cette option est activée, un rappel qui arrive à échéance pendant qu&apos;un onglet du navigateur est dans un appel Meet, Zoom, Teams, Webex, BlueJeans ou Whereby est ignoré définitivement — il ne s&apos;affiche pas plus tard. Les rappels périodiques se déclenchent quand même à leur prochaine heure. Désactivée par défaut.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Afficher un petit avis dans le coin si je suis en réunion</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>Au lieu de couvrir tout l&apos;écran, le rappel s&apos;affiche sous forme de petite carte dans le coin inférieur droit avec son message, Reporter et Compris — pour ne pas le manquer pendant un appel. Sans effet si « Ignorer le rappel si je suis en réunion » est activé. En dehors des réunions, le rappel occupe toujours tout l&apos;écran.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Durée du report</translation>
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
        <translation>aucun nom de fichier disponible</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@ : ce n&apos;est pas un calendrier</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>Cette adresse n&apos;a pas renvoyé de calendrier. Copiez le lien ICS du calendrier.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora n’a pas pu lire ses réglages.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Le fichier a été conservé sous « %@ ». Mivora a démarré avec ses réglages par défaut.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>Le fichier « %@ » a été laissé tel quel. Les modifications que vous faites maintenant ne seront pas enregistrées.</translation>
    </message>
</context>
</TS>
