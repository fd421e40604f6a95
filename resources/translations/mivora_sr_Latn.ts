<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Unesite na šta želite da vas podsetimo.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Označite bar jedan dan za ponavljanje.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Izaberite vreme u budućnosti.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Svi termini moraju biti u budućnosti.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Podsetnik nije sačuvan. Pokušajte sa drugim vremenom.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Broj termina: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>nema termina</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>izabrano</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Izaberite dan i dodajte bar jedan termin.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Neki termini se preklapaju istog dana. Ispravite ih da biste sačuvali.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Uključuje se jednom: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Dnevno: %@ · početak: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Nedeljno: %@, %@ · početak: %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Ponavljanje: %@ · Broj termina nedeljno: %lld · početak: %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Datum početka</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Podsetnici će zvoniti i dok je režim spavanja uključen.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>Podsetnici su utišani dok je režim spavanja uključen.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Koristi se kao prvi termin kada ispod dodate novi dan.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Jednom: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Dnevno: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Nedeljno: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Izaberite dane i termine</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Uključeno · obaveštenja utišana</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Isključeno · zakazano</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Isključeno</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Novi podsetnik</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Podsetnik</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>Na šta želite da vas podsetimo?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kada</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Vreme</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ponavljanje</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Jednom</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dnevno</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Nedeljno</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Prilagođeno</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Koliko često se ovaj podsetnik ponavlja.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Dodaj termin</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Podseti me i u drugo vreme ovog dana.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Ponavljaj</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Ukloni ovaj termin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>Režim spavanja se uključuje samo kada ga uključite iznad.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Raspored</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Automatski raspored</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Uključuj i isključuj automatski</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Uključuje se</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Isključuje se</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Dozvoli alarme podsetnika</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Sačuvaj raspored</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Režim spavanja</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Režim spavanja sada</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Termin %lld: početak</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Termin %lld: kraj</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Preklapa se sa drugim terminom ovog dana</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Ukloni termin %lld (%@)</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Kliknite na dan da biste podesili njegove termine. Tačka znači da dan ima podešene termine.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Još nema termina. Režim spavanja se ovog dana neće uključiti.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Kopiraj na sve dane</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Dodaj još jedan termin</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Dodaj termin</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Broj termina nedeljno: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>sledeći dan</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Isključuje se sledećeg jutra.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Isključuje se istog dana.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Danas</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Sutra</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Ponedeljak</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Utorak</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Sreda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Četvrtak</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Petak</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Subota</translation>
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
        <translation>Uto</translation>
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
        <translation>Sub</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Podrazumevano</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trag</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Filmska traka</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Novčić</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Pražnjenje</translation>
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
        <translation>povezivanje sa serverom nije uspelo</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>server nije pronađen</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>isteklo je vreme za zahtev</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>bezbedna veza nije uspostavljena</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>preusmereno na adresu koja nije https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>previše preusmeravanja</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>izvor kalendara je veći od 5 MB</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>preuzimanje je prekinuto pre kraja</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>preuzimanje nije uspelo</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google kalendar</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>iCloud kalendar</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Yahoo kalendar</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendar</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Dodaj podsetnik</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Prethodni dan</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Sledeći dan</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Pridruži se sastanku</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Pridružite se ovom sastanku odmah. Mivora će preskočiti odbrojavanje.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Danas nema više sastanaka</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Ponavljajući sastanak</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Sledeći sastanak</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Sledeći sastanak za %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Sledeći sastanak — počinje sada</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>Do %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Uključeno</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Zakaži režim spavanja</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Otvara Podešavanja na kartici Režim spavanja</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Uredi ovaj podsetnik u Podešavanjima</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Izbriši podsetnik</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Izbriši ovaj podsetnik.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Prikaži manje</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Prikaži više</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Sakrij ovo obaveštenje</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Dostupno je ažuriranje</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>Verzija %@ je spremna za preuzimanje</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Isključi</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Isključi režim spavanja</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Isključite režim spavanja da bi odbrojavanja pre sastanaka ponovo radila.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Odbrojavanja pre sastanaka su isključena</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Pridružiti se sastanku „%@“ sada?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora će otvoriti ovaj sastanak u pregledaču i ukloniti odbrojavanje za njega. Nećete dobiti upozorenje preko celog ekrana pre njegovog početka.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Ipak se pridruži</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora nije mogla da otvori link sastanka. Proverite da li je podešen veb-pregledač.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Pridruži se</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Preskoči sastanak</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Preskoči u Mivori — sakriva ovaj sastanak i zaustavlja njegovo odbrojavanje. Vaš kalendar se ne menja.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Jezik sistema</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Osveži kalendar sada</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Podešavanja</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Zatvori Mivoru</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>Spavanje do %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>Režim spavanja je uključen</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>Uključeno — odbrojavanje %@</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Praćenje kalendara</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Nema sastanaka</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Podsetnici</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Nema podsetnika</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Otvara Podešavanja na kartici Podsetnik</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Otvara obrazac za novi podsetnik</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Sada</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>s do početka</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>min do početka</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld h</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>do početka</translation>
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
        <translation>Ceo dan</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>Sledeće · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Sledeće</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Zakaži sastanak</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Izgled</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Prebaci na tamnu temu</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Prebaci na svetlu temu</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetla</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tamna</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Prebacuje Mivoru na tamnu temu</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Prebacuje Mivoru na svetlu temu</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Tamna tema</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora koristi svetlu temu</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora koristi tamnu temu</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Pesak</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Žalfija</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Kamen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Boje</translation>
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
        <translation>Uključeno</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Više informacija</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Više informacija: %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Otvori Mivoru</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Podešavanja…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Otvori Smeće</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotovo</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Deinstalirati Mivoru?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Sa računara će biti uklonjeno:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>aplikacija, ako ste je sami instalirali (AppImage ili kopija u početnoj fascikli)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>vaša podešavanja, uključujući URL kalendara sačuvan u privesku za ključeve</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>keširani podaci kalendara i svi zvuci koje ste dodali</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>unos Mivore u aplikacijama koje se pokreću pri prijavljivanju</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Sve se premešta u Smeće. Mivora će se zatvoriti odmah nakon čišćenja. Ispraznite Smeće da bi uklanjanje bilo trajno.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Ovo se ne može opozvati iz Mivore.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Deinstalacija nije dovršena.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora je deinstalirana.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Deinstalacija je uglavnom dovršena.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Podaci Mivore su uklonjeni.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Ove stavke nije bilo moguće premestiti u Smeće:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Unos za automatsko pokretanje Mivore nije bilo moguće ukloniti.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Svi podaci i podešavanja Mivore, kao i sama aplikacija, premešteni su u Smeće.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>Sama aplikacija je premeštena u Smeće.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Podaci Mivore su očišćeni, ali aplikaciju nije bilo moguće automatski premestiti u Smeće.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>Aplikaciju nije bilo moguće automatski premestiti u Smeće.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Kliknite na U redu i otvoriće se menadžer datoteka sa izabranom Mivorom kako biste je ručno premestili u Smeće.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Podaci i podešavanja Mivore premešteni su u Smeće.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Sam program (%@) instalirao je menadžer paketa vašeg sistema. Uklonite ga tamo, na primer komandom „sudo apt remove mivora“.</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Sam program je instaliran za sve korisnike ovog računara. Da biste ga uklonili, izbrišite ove datoteke sa administratorskim pravima:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Da biste sve trajno izbrisali, ispraznite Smeće.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstaliraj</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Datoteka je veća od 10 MB.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora ne može da reprodukuje tu datoteku. Pokušajte sa MP3, M4A ili WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Izaberite zvučnu datoteku</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Zvuci</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>PREGLED — KLIKNITE BILO GDE ILI PRITISNITE ESC ZA ZATVARANJE</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Primer sastanka</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Preostale sekunde: %lld</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · na vreme za svaki sastanak</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Pridruži se sada</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Sakrij ekran</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Odbij sastanak</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>SASTANAK POČINJE</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Otvori link sastanka sada i zatvori ovo odbrojavanje.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Smanji odbrojavanje na mali vidžet u uglu — nastavlja da teče.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Zatvori ovo odbrojavanje i ne otvaraj sastanak.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Razumem</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Odloži</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Zatvori ovaj podsetnik.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Podseti me ponovo za %lld min.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>PODSETNIK</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Pridruži se sada</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Kliknite da biste vratili odbrojavanje preko celog ekrana.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Preskoči ovaj sastanak i zatvori odbrojavanje.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Kliknite za proširivanje</translation>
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
        <translation>Podsetnik: %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Pokreće Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Pusti izabrani zvuk</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Dodaj svoj zvuk…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Ukloni ovaj zvuk</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Poveži kalendar</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Vaši kalendari</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Nalepite URL kalendara</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Naziv kalendara</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Proveri</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Uputstvo: %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Ekran %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Svi ekrani</translation>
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
        <translation>Podešavanja Mivore</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Deinstaliraj Mivoru…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Ukloni Mivoru sa ovog računara</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Deinstaliraj Mivoru</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Verzija %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Ovaj softver se pruža „kakav jeste“, bez ikakve garancije.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Otvori Google kalendar</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Otvori Outlook kalendar</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Otvori Yahoo kalendar</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>Otvori iCloud kalendar</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>Na levoj bočnoj traci, u odeljku „Podešavanja mojih kalendara“, kliknite na željeni kalendar — ovaj korak ljudi često preskoče.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Pomerite se nadole do odeljka „Integracija kalendara“.</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Kopirajte link prikazan ispod stavke „Tajna adresa u iCal formatu“.</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Otvorite Podešavanja (ikona zupčanika gore desno), zatim Kalendar, pa „Deljeni kalendari“.</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>U odeljku „Objavljivanje kalendara“ izaberite željeni kalendar i podesite ga na „Može da vidi sve detalje“.</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Kliknite na Objavi, pa kopirajte ICS link koji dobijete.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>Na levoj bočnoj traci izaberite željeni kalendar, pa otvorite njegov meni (mala strelica pored naziva).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Izaberite Deli, pa „Preuzmi iCal link“.</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Kopirajte link.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>Na levoj bočnoj traci postavite pokazivač na željeni kalendar i kliknite na ikonu za deljenje pored njegovog naziva.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Uključite „Javni kalendar“.</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Kliknite na „Kopiraj link“.</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Nalepite ga u polje za URL ispod, pa kliknite na Proveri.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>kalendar</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>URL mora da počinje sa https:// ili webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Ovaj kalendar je već na vašoj listi.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Odbrojavanje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaciji</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Povežite kalendare koje Mivora treba da prati.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>Koliko sekundi ranije želite upozorenje?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Vaši alarmi, sa odlaganjem i upozorenjima.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Tihi sati kada Mivora ćuti.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Izaberite izgled odbrojavanja.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Verzija, zasluge i uklanjanje Mivore.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Ova stranica je u pripremi.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Preimenuj ovaj kalendar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Još nema kalendara. Izaberite dobavljača iznad da biste ga dodali.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Preuzimanje…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Osveži sada</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Sačuvano. Pronađeni događaji: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Sastanci učitani u aktuelnom periodu: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Označite ekrane koje želite da koristite. Ekran 1 je vaš glavni ekran.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Prikaži na ekranu</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Trajanje odbrojavanja</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Zvuk upozorenja</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Ponašanje</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Prilagođeno…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Broj sekundi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Primeni</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>Opseg %lld–%lld s (najviše 5 minuta)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Unesite ceo broj između %lld i %lld s.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Automatski otvori link sastanka kada se odbrojavanje završi</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Preskoči odbrojavanje ako sam već na ovom sastanku</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora čita otvorene kartice pregledača Chrome, Chromium, Brave i Edge iz njihovih datoteka sesije i preskače upozorenje preko celog ekrana kada je neka od njih već na linku za pridruživanje ovom sastanku. Kartice koje vidi mogu kasniti nekoliko sekundi.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Preskoči odbrojavanje ako sam na drugom sastanku</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Kada je uključeno, Mivora ćuti ako je neka kartica pregledača već u pozivu na Meet, Zoom, Teams, Webex, BlueJeans ili Whereby platformi — da se novi sastanak ne bi pojavio preko onog na kom ste već. Podrazumevano isključeno: Mivora će vas upozoriti na sledeći sastanak čak i dok ste u pozivu.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Prikaži mali vidžet umesto celog ekrana kada sam u pozivu</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Ako sastanak počne dok ste u pozivu, odbrojavanje počinje kao mali vidžet u donjem desnom uglu, umesto da prekrije ekran.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Automatski pokreni Mivoru pri prijavljivanju</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Kada je uključeno, Mivora se pokreće pri svakom prijavljivanju i tiho radi u sistemskoj traci.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora će vas upozoriti %@ pre svakog sastanka.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>izvor kalendara nije ispravan UTF-8</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>broj sastanaka u narednim danima premašuje %lld; nijedan nije prikazan</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>URL kalendara nije podešen.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: odbijeno (nije https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>URL kalendara mora da koristi https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Izvor kalendara je neobično velik (preko 5 MB).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Kalendar nije dostupan: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Server kalendara je vratio HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Izvor kalendara nije ispravan UTF-8.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Broj sastanaka u izvoru kalendara u narednih 60 dana premašuje %lld.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Otvori pregled odbrojavanja preko celog ekrana.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Tema i šema boja</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Tema boja</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>Tema „Boje“ menja temu boja svake sekunde odbrojavanja.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Resetuj pozadinu</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Pregled odbrojavanja</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Uredi ovaj podsetnik</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Izbriši ovaj podsetnik</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Vaši podsetnici</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Upozorenja</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Kada na podsetniku kliknete „Odloži“, on se vraća posle ovoliko vremena.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>Na listi nema podsetnika.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Dodaj novi podsetnik</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Pušta zvuk izabran ispod kada se podsetnik pojavi.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Preskoči podsetnik ako sam na sastanku</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Kada je uključeno, podsetnik koji dospe dok je neka kartica pregledača u pozivu na Meet, Zoom, Teams, Webex, BlueJeans ili Whereby platformi trajno se preskače — ne prikazuje se kasnije. Ponavljajući podsetnici se i dalje oglašavaju u sledećem terminu. Podrazumevano isključeno.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Prikaži malo obaveštenje u uglu kada sam na sastanku</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>Umesto da prekrije ceo ekran, podsetnik se pojavljuje kao mala kartica u donjem desnom uglu sa porukom i dugmadima Odloži i Razumem — da ga ne biste propustili tokom poziva. Ne koristi se ako je uključeno „Preskoči podsetnik ako sam na sastanku“. Van sastanaka podsetnik uvek zauzima ceo ekran.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Vreme odlaganja</translation>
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
        <translation>nema slobodnog imena datoteke</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: nije izvor kalendara</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>Ova adresa nije vratila izvor kalendara. Kopirajte ICS link kalendara.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora nije mogla da pročita svoja podešavanja.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Datoteka je sačuvana kao „%@“. Mivora je pokrenuta sa podrazumevanim podešavanjima.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>Datoteka „%@“ je ostavljena kakva jeste. Izmene koje sada napravite neće biti sačuvane.</translation>
    </message>
</context>
</TS>
