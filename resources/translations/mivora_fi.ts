<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Kirjoita, mistä haluat muistutuksen.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Valitse vähintään yksi toistopäivä.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Valitse tuleva aika.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Kaikkien aikojen on oltava tulevaisuudessa.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Muistutusta ei voitu tallentaa. Kokeile toista aikaa.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Ajat: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>ei aikoja</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>valittu</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Valitse päivä ja lisää vähintään yksi aika.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Jotkin ajat menevät päällekkäin samana päivänä. Säädä niitä, jotta voit tallentaa.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Käynnistyy kerran: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Päivittäin: %@ · alkupäivä %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Viikoittain: %@, %@ · alkupäivä %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Toisto: %@ · Aikoja viikossa: %lld · alkupäivä %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Alkupäivä</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Muistutukset soivat myös lepotilan ollessa päällä.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>Muistutukset ovat hiljaa lepotilan ollessa päällä.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Käytetään ensimmäisenä aikana, kun lisäät alla uuden päivän.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Kerran: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Päivittäin: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Viikoittain: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Valitse päivät ja ajat</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Päällä nyt · ilmoitukset hiljennetty</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Pois · ajastettu</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Uusi muistutus</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Muistutus</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>Mistä haluat muistutuksen?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Milloin</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Toista</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Kerran</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Päivittäin</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Viikoittain</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Mukautettu</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Kuinka usein tämä muistutus toistuu.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Lisää aika</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Muistuta myös toiseen aikaan tänä päivänä.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Toista viikoittain</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Poista tämä aika</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>Lepotila käynnistyy vain, kun kytket sen päälle yllä.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Ajastus</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Automaattinen ajastus</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Kytke päälle ja pois automaattisesti</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Alkaa</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Päättyy</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Salli muistutusten hälytykset</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Tallenna ajastus</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Lepotila</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Lepotila nyt</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Ajan %lld alku</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Ajan %lld loppu</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Menee päällekkäin toisen ajan kanssa tänä päivänä</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Poista aika %lld (%@)</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Napsauta päivää asettaaksesi sen ajat. Piste tarkoittaa, että päivälle on asetettu aikoja.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Ei vielä aikoja. Lepotila ei käynnisty tänä päivänä.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Kopioi kaikille päiville</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Lisää toinen aika</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Lisää aika</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Aikoja viikossa: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>seuraava päivä</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Päättyy seuraavana aamuna.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Päättyy samana päivänä.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Tänään</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Huomenna</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maanantai</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tiistai</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Keskiviikko</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torstai</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Perjantai</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lauantai</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunnuntai</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Ti</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ke</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pe</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>La</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Jälki</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Filmi</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Kolikko</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Tyhjenevä</translation>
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
        <translation>palvelimeen ei saatu yhteyttä</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>palvelinta ei löytynyt</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>pyyntö aikakatkaistiin</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>suojattua yhteyttä ei voitu muodostaa</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>uudelleenohjattu osoitteeseen, joka ei ole https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>liian monta uudelleenohjausta</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>kalenteri on yli 5 Mt</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>lataus katkesi ennen loppua</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>lataus epäonnistui</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google-kalenteri</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>iCloud-kalenteri</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Yahoo-kalenteri</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalenteri</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Lisää muistutus</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Edellinen päivä</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Seuraava päivä</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Liity kokoukseen</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Liity tähän kokoukseen nyt. Mivora ohittaa lähtölaskennan.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Ei enää kokouksia tänään</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Toistuva kokous</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Seuraava kokous</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Seuraava kokous %@ päästä</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Seuraava kokous — alkaa nyt</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>%@ asti</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Päällä nyt</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Ajasta lepotila</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Avaa Asetusten Lepotila-välilehden</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Muokkaa tätä muistutusta Asetuksissa</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Poista muistutus</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Poista tämä muistutus.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Näytä vähemmän</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Näytä lisää</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Piilota tämä ilmoitus</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Päivitys saatavilla</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>Versio %@ on valmis ladattavaksi</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Kytke pois</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Kytke lepotila pois</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Kytke lepotila pois, jotta kokousten lähtölaskennat toimivat taas.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Kokousten lähtölaskennat ovat pois päältä</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Liitytäänkö kokoukseen %@ nyt?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora avaa tämän kokouksen selaimessa ja poistaa sen lähtölaskennan. Et saa koko näytön hälytystä, kun kokous on alkamassa.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Liity silti</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora ei voinut avata kokouslinkkiä. Tarkista, että verkkoselain on määritetty.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Liity</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Ohita kokous</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Ohita Mivorassa — piilottaa tämän kokouksen ja pysäyttää sen lähtölaskennan. Kalenteriasi ei muuteta.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Järjestelmän kieli</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Päivitä kalenteri nyt</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Lopeta Mivora</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>Lepotilassa %@ asti</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>Lepotila on päällä</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>Päällä — varoitus %@ ennen</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Seuraa kalenteriasi</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Ei kokouksia</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Muistutukset</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Ei muistutuksia</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Avaa Asetusten Muistutus-välilehden</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Avaa uuden muistutuksen lomakkeen</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nyt</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>s jäljellä</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>min jäljellä</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld h</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>jäljellä</translation>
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
        <translation>%lld pv %lld h</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld pv</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Koko päivän</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>Seuraavaksi · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Seuraavaksi</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Ajoita kokous</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Ulkoasu</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Vaihda tummaan teemaan</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Vaihda vaaleaan teemaan</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Vaalea</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tumma</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Vaihtaa Mivoran tummaan teemaan</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Vaihtaa Mivoran vaaleaan teemaan</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Tumma teema</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora käyttää vaaleaa teemaa</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora käyttää tummaa teemaa</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Hiekka</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salvia</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Laventeli</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Kivi</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Värit</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Paperi</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Lisätietoja</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Lisätietoja: %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Avaa Mivora</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Asetukset…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Avaa roskakori</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Poistetaanko Mivora?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Tämä poistaa Mivoran tietokoneeltasi:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>sovelluksen, jos asensit sen itse (AppImage tai kopio kotikansiossasi)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>asetuksesi, mukaan lukien avainnippuun tallennetun kalenterin URL-osoitteen</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>välimuistissa olevat kalenteritiedot ja lisäämäsi äänet</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>Mivoran merkinnän käynnistyssovelluksissasi</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Kaikki siirretään roskakoriin. Mivora sulkeutuu heti siivouksen jälkeen. Tyhjennä roskakori, niin poisto on pysyvä.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Tätä ei voi kumota Mivorassa.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Asennuksen poisto jäi kesken.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora on poistettu.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Asennuksen poisto on lähes valmis.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Mivoran tiedot on poistettu.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Näitä kohteita ei voitu siirtää roskakoriin:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Mivoran käynnistysmerkintää ei voitu poistaa.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Kaikki Mivoran tiedot, asetukset ja itse sovellus on siirretty roskakoriin.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>Itse sovellus on siirretty roskakoriin.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Mivoran tiedot on siivottu, mutta sovellusta ei voitu siirtää roskakoriin automaattisesti.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>Sovellusta ei voitu siirtää roskakoriin automaattisesti.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Napsauta OK, niin tiedostonhallinta avautuu Mivora valittuna ja voit siirtää sen roskakoriin itse.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Mivoran tiedot ja asetukset on siirretty roskakoriin.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Itse ohjelma (%@) on asennettu järjestelmän paketinhallinnalla. Poista se sieltä, esimerkiksi komennolla ”sudo apt remove mivora”.</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Itse ohjelma on asennettu kaikille tämän tietokoneen käyttäjille. Poista se poistamalla nämä tiedostot ylläpitäjän oikeuksin:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Tyhjennä roskakori, niin kaikki poistetaan pysyvästi.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Poista asennus</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Tiedosto on yli 10 Mt.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora ei voi toistaa tätä tiedostoa. Kokeile MP3-, M4A- tai WAV-tiedostoa.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Valitse äänitiedosto</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Äänet</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>ESIKATSELU — SULJE NAPSAUTTAMALLA MITÄ TAHANSA KOHTAA TAI PAINAMALLA ESC</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Esimerkkikokous</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Sekunteja jäljellä: %lld</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · ajoissa jokaiseen kokoukseen</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Liity nyt</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Piilota näkymä</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Hylkää kokous</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>KOKOUS ALKAA</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Avaa kokouslinkki nyt ja sulje tämä lähtölaskenta.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Pienennä lähtölaskenta pieneksi widgetiksi nurkkaan — se jatkuu.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Sulje tämä lähtölaskenta avaamatta kokousta.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Selvä</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Torkku</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Sulje tämä muistutus.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Muistuta uudelleen %lld min päästä.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>MUISTUTUS</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Liity nyt</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Hylkää</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Palauta koko näytön lähtölaskenta napsauttamalla.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Ohita tämä kokous ja sulje lähtölaskenta.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Laajenna napsauttamalla</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>MINUUTTIA</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SEKUNTIA</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>Muistutuksesi klo %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Mivoran voimin</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ääni</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Toista valittu ääni</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Lisää oma ääni…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Poista tämä ääni</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Yhdistä kalenteri</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Kalenterisi</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Liitä kalenterisi URL-osoite</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Kalenterin nimi</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Tarkista</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Ohjeet: %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Näyttö %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Kaikki näytöt</translation>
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
        <translation>Mivoran asetukset</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Poista Mivora…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Poista Mivora tästä tietokoneesta</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Poista Mivora</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versio %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Tämä ohjelmisto toimitetaan ”sellaisenaan” ilman minkäänlaista takuuta.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Avaa Google-kalenteri</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Avaa Outlook-kalenteri</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Avaa Yahoo-kalenteri</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>Avaa iCloud-kalenteri</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>Napsauta vasemman sivupalkin kohdassa ”Omien kalenterieni asetukset” haluamaasi kalenteria — tämä vaihe jää usein huomaamatta.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Vieritä alas kohtaan ”Integroi kalenteri”.</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Kopioi linkki kohdasta ”Salainen osoite iCal-muodossa”.</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Avaa Asetukset (rataskuvake oikeassa yläkulmassa), sitten Kalenteri ja sitten ”Jaetut kalenterit”.</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>Valitse kohdassa ”Julkaise kalenteri” haluamasi kalenteri ja aseta sen arvoksi ”Voi tarkastella kaikkia tietoja”.</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Napsauta Julkaise ja kopioi saamasi ICS-linkki.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>Valitse vasemmasta sivupalkista haluamasi kalenteri ja avaa sen valikko (pieni nuoli nimen vieressä).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Valitse Jaa ja sitten ”Hae iCal-linkki”.</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Kopioi linkki.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>Vie osoitin vasemmassa sivupalkissa haluamasi kalenterin päälle ja napsauta nimen vieressä olevaa jakokuvaketta.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Ota käyttöön ”Julkinen kalenteri”.</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Napsauta ”Kopioi linkki”.</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Liitä se alla olevaan URL-kenttään ja napsauta Tarkista.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>kalenteri</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>URL-osoitteen on alettava https:// tai webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Tämä kalenteri on jo luettelossasi.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Lähtölaskenta</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Yhdistä kalenterit, joita Mivora seuraa.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>Kuinka monta sekuntia ennakkovaroitusta haluat?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Omat hälytyksesi torkulla ja ilmoituksilla.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Hiljaiset tunnit, jolloin Mivora on hiljaa.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Valitse lähtölaskennan ulkoasu.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Versio, tekijät ja Mivoran poistaminen.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Tämä sivu on tulossa.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Nimeä kalenteri uudelleen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Ei vielä kalentereita. Lisää kalenteri valitsemalla palveluntarjoaja yltä.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Haetaan…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Päivitä nyt</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Tallennettu. Löydetyt tapahtumat: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Aktiiviselle jaksolle ladatut kokoukset: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Valitse käytettävät näytöt. Näyttö 1 on ensisijainen näyttösi.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Näytä näytöllä</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Lähtölaskennan kesto</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Hälytysääni</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Toiminta</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Mukautettu…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Sekuntien määrä</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>%lld–%lld s (enintään 5 minuuttia)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Anna kokonaisluku väliltä %lld–%lld s.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Avaa kokouksen URL automaattisesti lähtölaskennan päättyessä</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Ohita lähtölaskenta, jos olen jo tässä kokouksessa</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora lukee Chromen, Chromiumin, Braven ja Edgen avoimet välilehdet niiden istuntotiedostoista ja ohittaa koko näytön hälytyksen, kun jokin niistä on jo tämän kokouksen liittymislinkissä. Havaitut välilehdet voivat olla muutaman sekunnin jäljessä.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Ohita lähtölaskenta, jos olen toisessa kokouksessa</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Kun tämä on päällä, Mivora pysyy hiljaa, jos jokin selaimen välilehti on jo Meet-, Zoom-, Teams-, Webex-, BlueJeans- tai Whereby-puhelussa — näin uusi kokous ei ponnahda sen kokouksen päälle, jossa jo olet. Oletuksena pois: Mivora varoittaa seuraavasta kokouksesta myös puhelun aikana.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Näytä pieni widget koko näytön sijaan, kun olen puhelussa</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Jos kokous alkaa puhelun aikana, lähtölaskenta alkaa pienenä widgetinä oikeassa alakulmassa eikä peitä näyttöä.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Käynnistä Mivora automaattisesti kirjautuessa</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Kun tämä on päällä, Mivora käynnistyy aina kirjautuessasi ja odottaa huomaamattomasti ilmoitusalueella.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora varoittaa sinua %@ ennen jokaista kokousta.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>kalenteri ei ole kelvollista UTF-8:aa</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>kalenterissa on yli %lld kokousta lähipäivinä; yhtäkään ei näytetä</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>Kalenterin URL-osoitetta ei ole määritetty.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: hylätty (ei https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>Kalenterin URL-osoitteen on käytettävä https://-muotoa</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Kalenteri on epätavallisen suuri (yli 5 Mt).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Kalenteria ei tavoitettu: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Kalenteripalvelin palautti HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Kalenteri ei ole kelvollista UTF-8:aa.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Kalenterissa on yli %lld kokousta seuraavan 60 päivän aikana.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Avaa lähtölaskennan esikatselu koko näytössä.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Teema ja värimaailma</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Väriteema</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>”Värit” vaihtaa väriteemaa lähtölaskennan joka sekunti.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Palauta tausta</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Lähtölaskennan esikatselu</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Muokkaa tätä muistutusta</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Poista tämä muistutus</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Muistutuksesi</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Ilmoitukset</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Kun painat muistutuksen Torkku-painiketta, se palaa näin pitkän ajan kuluttua.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>Luettelossa ei ole muistutuksia.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Lisää uusi muistutus</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Toistaa alla valitun äänen, kun muistutus tulee näkyviin.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Ohita muistutus, jos olen kokouksessa</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Kun tämä on päällä, muistutus, jonka aika koittaa jonkin selaimen välilehden ollessa Meet-, Zoom-, Teams-, Webex-, BlueJeans- tai Whereby-puhelussa, ohitetaan lopullisesti — sitä ei näytetä myöhemmin. Toistuvat muistutukset hälyttävät silti seuraavana aikanaan. Oletuksena pois.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Näytä pieni ilmoitus nurkassa, kun olen kokouksessa</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>Muistutus ei peitä koko näyttöä, vaan näkyy pienenä korttina oikeassa alakulmassa viestin sekä Torkku- ja Selvä-painikkeiden kanssa — näin se ei jää huomaamatta puhelun aikana. Ei käytössä, jos ”Ohita muistutus, jos olen kokouksessa” on päällä. Kokousten ulkopuolella muistutus täyttää aina näytön.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Torkun kesto</translation>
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
        <translation>vapaata tiedostonimeä ei löytynyt</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: ei ole kalenterisyöte</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>Tämä osoite ei palauttanut kalenterisyötettä. Kopioi kalenterin ICS-linkki.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora ei voinut lukea asetuksiaan.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Tiedosto säilytettiin nimellä ”%@”. Mivora käynnistyi oletusasetuksin.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>Tiedosto ”%@” jätettiin ennalleen. Nyt tekemiäsi muutoksia ei tallenneta.</translation>
    </message>
</context>
</TS>
