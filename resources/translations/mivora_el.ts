<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Γράψτε τι θέλετε να σας υπενθυμιστεί.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Επιλέξτε τουλάχιστον μία ημέρα επανάληψης.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Επιλέξτε μια ώρα στο μέλλον.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Όλες οι ώρες πρέπει να είναι στο μέλλον.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της υπενθύμισης. Δοκιμάστε άλλη ώρα.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Ώρες: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>χωρίς ώρες</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>επιλεγμένη</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Επιλέξτε μια ημέρα και προσθέστε τουλάχιστον μία ώρα.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Κάποιες ώρες επικαλύπτονται την ίδια ημέρα. Διορθώστε τες για να αποθηκεύσετε.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Ενεργοποιείται μία φορά: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Καθημερινά: %@ · έναρξη %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Εβδομαδιαία: %@, %@ · έναρξη %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Επανάληψη: %@ · Ώρες ανά εβδομάδα: %lld · έναρξη %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Οι υπενθυμίσεις θα ηχούν και όταν η λειτουργία ύπνου είναι ενεργή.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>Οι υπενθυμίσεις παραμένουν σιωπηλές όταν η λειτουργία ύπνου είναι ενεργή.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Χρησιμοποιείται ως πρώτη ώρα όταν προσθέτετε νέα ημέρα παρακάτω.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Μία φορά: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Καθημερινά: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Εβδομαδιαία: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Επιλέξτε ημέρες και ώρες</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Ενεργή τώρα · ειδοποιήσεις σε σίγαση</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Ανενεργή · προγραμματισμένη</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργή</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Νέα υπενθύμιση</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Υπενθύμιση</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>Τι θέλετε να σας υπενθυμιστεί;</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Πότε</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Μία φορά</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Καθημερινά</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Εβδομαδιαία</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Πόσο συχνά θα επαναλαμβάνεται αυτή η υπενθύμιση.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Προσθήκη ώρας</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Υπενθύμιση και σε άλλη ώρα αυτή την ημέρα.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Αφαίρεση αυτής της ώρας</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>Η λειτουργία ύπνου ενεργοποιείται μόνο όταν την ενεργοποιήσετε παραπάνω.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Πρόγραμμα</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Αυτόματο πρόγραμμα</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Αυτόματη ενεργοποίηση και απενεργοποίηση</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Να επιτρέπονται οι υπενθυμίσεις</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Αποθήκευση προγράμματος</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Λειτουργία ύπνου</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Λειτουργία ύπνου τώρα</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Ώρα %lld: έναρξη</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Ώρα %lld: λήξη</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Επικαλύπτεται με άλλη ώρα αυτής της ημέρας</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Αφαίρεση ώρας %lld (%@)</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Πατήστε μια ημέρα για να ορίσετε τις ώρες της. Η τελεία σημαίνει ότι η ημέρα έχει ώρες.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Δεν υπάρχουν ώρες. Η λειτουργία ύπνου δεν θα ενεργοποιηθεί αυτή την ημέρα.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Αντιγραφή σε όλες τις ημέρες</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Προσθήκη άλλης ώρας</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Προσθήκη ώρας</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Ώρες ανά εβδομάδα: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>επόμενη ημέρα</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Απενεργοποιείται το επόμενο πρωί.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Απενεργοποιείται την ίδια ημέρα.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Σήμερα</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Αύριο</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Δευτέρα</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Τρίτη</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Τετάρτη</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Πέμπτη</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Παρασκευή</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Σάββατο</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Κυριακή</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Δευ</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Τρί</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Τετ</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Πέμ</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Παρ</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Σάβ</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Κυρ</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Ίχνος</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Φιλμ</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Νόμισμα</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Εκφόρτωση</translation>
    </message>
    <message>
        <source>%lld sec</source>
        <translation>%lld δευτ.</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld λεπ.</translation>
    </message>
    <message>
        <source>%llds</source>
        <translation>%lld δ.</translation>
    </message>
    <message>
        <source>%lldm</source>
        <translation>%lld λ.</translation>
    </message>
    <message>
        <source>%lldm %llds</source>
        <translation>%lld λ. %lld δ.</translation>
    </message>
    <message>
        <source>could not connect to the server</source>
        <translation>δεν ήταν δυνατή η σύνδεση με τον διακομιστή</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>ο διακομιστής δεν βρέθηκε</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>το αίτημα έληξε</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>δεν ήταν δυνατή η ασφαλής σύνδεση</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>ανακατεύθυνση σε διεύθυνση που δεν είναι https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>πάρα πολλές ανακατευθύνσεις</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>η ροή ξεπερνά τα 5 MB</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>η λήψη διακόπηκε πριν ολοκληρωθεί</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>η λήψη απέτυχε</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>iCloud Calendar</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Yahoo Calendar</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Ημερολόγιο</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Προσθήκη υπενθύμισης</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Προηγούμενη ημέρα</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Επόμενη ημέρα</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Συμμετοχή στη σύσκεψη</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Συμμετοχή στη σύσκεψη τώρα. Το Mivora θα παραλείψει την αντίστροφη μέτρηση.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Δεν υπάρχουν άλλες συσκέψεις σήμερα</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Επαναλαμβανόμενη σύσκεψη</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Επόμενη σύσκεψη</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Επόμενη σύσκεψη σε %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Επόμενη σύσκεψη — ξεκινά τώρα</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>Έως %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Ενεργή τώρα</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Προγραμματισμός λειτουργίας ύπνου</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Ανοίγει τις Ρυθμίσεις στην καρτέλα Λειτουργία ύπνου</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Επεξεργασία υπενθύμισης στις Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Διαγραφή υπενθύμισης</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Διαγραφή αυτής της υπενθύμισης.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Λιγότερα</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Περισσότερα</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Απόκρυψη ειδοποίησης</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Διαθέσιμη ενημέρωση</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>Η έκδοση %@ είναι έτοιμη για λήψη</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Απενεργοποίηση λειτουργίας ύπνου</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Απενεργοποιήστε τη λειτουργία ύπνου για να λειτουργούν ξανά οι αντίστροφες μετρήσεις.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Οι αντίστροφες μετρήσεις είναι ανενεργές</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Συμμετοχή στη σύσκεψη %@ τώρα;</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Το Mivora θα ανοίξει τη σύσκεψη στο πρόγραμμα περιήγησης και θα αφαιρέσει την αντίστροφη μέτρησή της. Δεν θα λάβετε την ειδοποίηση πλήρους οθόνης πριν ξεκινήσει.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Συμμετοχή ούτως ή άλλως</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Το Mivora δεν μπόρεσε να ανοίξει τον σύνδεσμο της σύσκεψης. Ελέγξτε ότι έχει ρυθμιστεί πρόγραμμα περιήγησης.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Συμμετοχή</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Παράλειψη σύσκεψης</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Παράλειψη στο Mivora — κρύβει τη σύσκεψη και σταματά την αντίστροφη μέτρηση. Το ημερολόγιό σας δεν αλλάζει.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Προεπιλογή συστήματος</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Ανανέωση ημερολογίου τώρα</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Έξοδος από το Mivora</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>Σε ύπνο έως %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>Η λειτουργία ύπνου είναι ενεργή</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>Ενεργό — ειδοποίηση %@ πριν</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Παρακολούθηση ημερολογίου</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Καμία σύσκεψη</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Υπενθυμίσεις</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Καμία υπενθύμιση</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Ανοίγει τις Ρυθμίσεις στην καρτέλα Υπενθύμιση</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Ανοίγει τη φόρμα νέας υπενθύμισης</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Τώρα</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>δευτ. ακόμη</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>λεπ. ακόμη</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld ώ.</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>ακόμη</translation>
    </message>
    <message>
        <source>%lldh %lld</source>
        <translation>%lld ώ. %lld</translation>
    </message>
    <message>
        <source>%lld h %lld min</source>
        <translation>%lld ώ. %lld λεπ.</translation>
    </message>
    <message>
        <source>%lld h</source>
        <translation>%lld ώ.</translation>
    </message>
    <message>
        <source>%lld d %lld h</source>
        <translation>%lld ημ. %lld ώ.</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld ημ.</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Ολοήμερη</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>Επόμενη · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Επόμενη</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Προγραμματισμός σύσκεψης</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Αλλαγή σε σκούρο θέμα</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Αλλαγή σε ανοιχτό θέμα</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ανοιχτό</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Σκούρο</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Αλλάζει το Mivora σε σκούρο θέμα</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Αλλάζει το Mivora σε ανοιχτό θέμα</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Σκούρο θέμα</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Το Mivora χρησιμοποιεί το ανοιχτό θέμα</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Το Mivora χρησιμοποιεί το σκούρο θέμα</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Λουλακί</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Άμμος</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Φασκόμηλο</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Λεβάντα</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Πέτρα</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Χρώματα</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Χαρτί</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Περισσότερες πληροφορίες</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Περισσότερες πληροφορίες για %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Άνοιγμα του Mivora</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ρυθμίσεις…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Άνοιγμα Κάδου</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Απεγκατάσταση του Mivora;</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Αυτό θα αφαιρέσει το Mivora από τον υπολογιστή σας:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>την εφαρμογή, αν την εγκαταστήσατε εσείς (AppImage ή αντίγραφο στον προσωπικό σας φάκελο)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>τις ρυθμίσεις σας, μαζί με τη διεύθυνση URL του ημερολογίου που είναι αποθηκευμένη στην κλειδοθήκη σας</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>τα αποθηκευμένα δεδομένα ημερολογίου και όσους ήχους προσθέσατε</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>την καταχώριση του Mivora στις εφαρμογές εκκίνησης</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Όλα μεταφέρονται στον Κάδο. Το Mivora θα κλείσει αμέσως μετά την εκκαθάριση. Αδειάστε τον Κάδο για να γίνει οριστική η αφαίρεση.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Αυτό δεν μπορεί να αναιρεθεί μέσα από το Mivora.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Η απεγκατάσταση δεν ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Το Mivora απεγκαταστάθηκε.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Η απεγκατάσταση ολοκληρώθηκε σχεδόν πλήρως.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Τα δεδομένα του Mivora αφαιρέθηκαν.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Δεν ήταν δυνατή η μεταφορά αυτών των στοιχείων στον Κάδο:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Δεν ήταν δυνατή η αφαίρεση της καταχώρισης εκκίνησης του Mivora.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Όλα τα δεδομένα και οι ρυθμίσεις του Mivora, καθώς και η ίδια η εφαρμογή, μεταφέρθηκαν στον Κάδο.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>Η ίδια η εφαρμογή μεταφέρθηκε στον Κάδο.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Τα δεδομένα του Mivora εκκαθαρίστηκαν, αλλά η εφαρμογή δεν μπόρεσε να μεταφερθεί αυτόματα στον Κάδο.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>Η εφαρμογή δεν μπόρεσε να μεταφερθεί αυτόματα στον Κάδο.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Πατήστε OK και η διαχείριση αρχείων θα ανοίξει με επιλεγμένο το Mivora, ώστε να το μεταφέρετε χειροκίνητα στον Κάδο.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Τα δεδομένα και οι ρυθμίσεις του Mivora μεταφέρθηκαν στον Κάδο.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Το ίδιο το πρόγραμμα (%@) εγκαταστάθηκε από τη διαχείριση πακέτων του συστήματός σας. Αφαιρέστε το από εκεί, για παράδειγμα με «sudo apt remove mivora».</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Το ίδιο το πρόγραμμα είναι εγκατεστημένο για όλους τους χρήστες του υπολογιστή. Για να το αφαιρέσετε, διαγράψτε αυτά τα αρχεία με δικαιώματα διαχειριστή:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Για να διαγράψετε οριστικά τα πάντα, αδειάστε τον Κάδο.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Απεγκατάσταση</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Το αρχείο ξεπερνά τα 10 MB.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Το Mivora δεν μπορεί να αναπαραγάγει αυτό το αρχείο. Δοκιμάστε MP3, M4A ή WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Επιλογή αρχείου ήχου</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Ήχοι</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>ΠΡΟΕΠΙΣΚΟΠΗΣΗ — ΚΑΝΤΕ ΚΛΙΚ ΟΠΟΥΔΗΠΟΤΕ Ή ΠΑΤΗΣΤΕ ESC ΓΙΑ ΚΛΕΙΣΙΜΟ</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Δείγμα σύσκεψης</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Απομένουν: %lld δευτ.</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · στην ώρα σας σε κάθε σύσκεψη</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Συμμετοχή τώρα</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Απόκρυψη οθόνης</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Απόρριψη σύσκεψης</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>Η ΣΥΣΚΕΨΗ ΞΕΚΙΝΑ</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Άνοιγμα του συνδέσμου της σύσκεψης τώρα και κλείσιμο της αντίστροφης μέτρησης.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Σμίκρυνση της αντίστροφης μέτρησης σε μικρό widget στη γωνία — συνεχίζει να τρέχει.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Κλείσιμο της αντίστροφης μέτρησης χωρίς άνοιγμα της σύσκεψης.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Αναβολή</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Κλείσιμο αυτής της υπενθύμισης.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Υπενθύμιση ξανά σε %lld λεπ.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>ΥΠΕΝΘΥΜΙΣΗ</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Συμμετοχή τώρα</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Κάντε κλικ για να επανέλθει η αντίστροφη μέτρηση σε πλήρη οθόνη.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Παράλειψη της σύσκεψης και κλείσιμο της αντίστροφης μέτρησης.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Κάντε κλικ για ανάπτυξη</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>ΛΕΠΤΑ</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>ΔΕΥΤΕΡΟΛΕΠΤΑ</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>Η υπενθύμισή σας στις %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Με την υποστήριξη του Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ήχος</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Αναπαραγωγή του επιλεγμένου ήχου</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Προσθήκη δικού σας ήχου…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Αφαίρεση αυτού του ήχου</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Σύνδεση ημερολογίου</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Τα ημερολόγιά σας</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Επικολλήστε τη διεύθυνση URL του ημερολογίου</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Όνομα ημερολογίου</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Επαλήθευση</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Οδηγίες για %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Οθόνη %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Όλες οι οθόνες</translation>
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
        <translation>Ρυθμίσεις Mivora</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Απεγκατάσταση του Mivora…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Αφαίρεση του Mivora από αυτόν τον υπολογιστή</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Απεγκατάσταση του Mivora</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Έκδοση %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Αυτό το λογισμικό παρέχεται «ως έχει», χωρίς καμία εγγύηση.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Άνοιγμα Google Calendar</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Άνοιγμα Outlook Calendar</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Άνοιγμα Yahoo Calendar</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>Άνοιγμα iCloud Calendar</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>Στην αριστερή πλαϊνή στήλη, στην ενότητα &apos;Settings for my calendars&apos;, κάντε κλικ στο ημερολόγιο που θέλετε — αυτό είναι το βήμα που ξεχνούν οι περισσότεροι.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Κάντε κύλιση προς τα κάτω στην ενότητα &apos;Integrate calendar&apos;.</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Αντιγράψτε τον σύνδεσμο κάτω από το &apos;Secret address in iCal format&apos;.</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Ανοίξτε τις Ρυθμίσεις (το εικονίδιο με το γρανάζι, πάνω δεξιά), μετά Calendar και μετά &apos;Shared calendars&apos;.</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>Στην ενότητα &apos;Publish a calendar&apos;, επιλέξτε το ημερολόγιο που θέλετε και ορίστε το σε &apos;Can view all details&apos;.</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Κάντε κλικ στο Publish και αντιγράψτε τον σύνδεσμο ICS που εμφανίζεται.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>Στην αριστερή πλαϊνή στήλη, επιλέξτε το ημερολόγιο που θέλετε και ανοίξτε το μενού του (το μικρό βέλος δίπλα στο όνομά του).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Επιλέξτε Share και μετά &apos;Get the iCal link&apos;.</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Αντιγράψτε τον σύνδεσμο.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>Στην αριστερή πλαϊνή στήλη, τοποθετήστε τον δείκτη στο ημερολόγιο που θέλετε και κάντε κλικ στο εικονίδιο κοινής χρήσης δίπλα στο όνομά του.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Ενεργοποιήστε το &apos;Public Calendar&apos;.</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Κάντε κλικ στο &apos;Copy Link&apos;.</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Επικολλήστε τον στο πεδίο URL παρακάτω και κάντε κλικ στην Επαλήθευση.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>ημερολόγιο</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>Η διεύθυνση URL πρέπει να ξεκινά με https:// ή webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Αυτό το ημερολόγιο υπάρχει ήδη στη λίστα σας.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Αντίστροφη μέτρηση</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Συνδέστε τα ημερολόγια που θα παρακολουθεί το Mivora.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>Πόσα δευτερόλεπτα προειδοποίησης θέλετε;</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Οι δικές σας ειδοποιήσεις, με αναβολή και ηχητικά σήματα.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Ώρες ησυχίας κατά τις οποίες το Mivora δεν ενοχλεί.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Επιλέξτε την εμφάνιση της αντίστροφης μέτρησης.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Έκδοση, συντελεστές και αφαίρεση του Mivora.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Αυτή η σελίδα έρχεται σύντομα.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Μετονομασία ημερολογίου</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Δεν υπάρχουν ακόμη ημερολόγια. Επιλέξτε έναν πάροχο παραπάνω για να προσθέσετε ένα.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Λήψη…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Ανανέωση τώρα</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Αποθηκεύτηκε. Συμβάντα: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Συσκέψεις στο ενεργό διάστημα: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Επιλέξτε τις οθόνες που θα χρησιμοποιηθούν. Η Οθόνη 1 είναι η κύρια οθόνη σας.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Εμφάνιση στην οθόνη</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Διάρκεια αντίστροφης μέτρησης</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Ήχος ειδοποίησης</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Συμπεριφορά</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Προσαρμογή…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Αριθμός δευτερολέπτων</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>Μέγιστο %lld–%lld δευτ. (έως 5 λεπτά)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Εισαγάγετε έναν ακέραιο από %lld έως %lld δευτ.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Αυτόματο άνοιγμα του URL της σύσκεψης στο τέλος της αντίστροφης μέτρησης</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Παράλειψη της αντίστροφης μέτρησης αν είμαι ήδη στη σύσκεψη</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Το Mivora διαβάζει τις ανοιχτές καρτέλες των Chrome, Chromium, Brave και Edge από τα αρχεία συνεδρίας τους και παραλείπει την ειδοποίηση πλήρους οθόνης όταν κάποια από αυτές είναι ήδη στον σύνδεσμο συμμετοχής της σύσκεψης. Οι καρτέλες που βλέπει μπορεί να καθυστερούν λίγα δευτερόλεπτα.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Παράλειψη της αντίστροφης μέτρησης αν είμαι σε άλλη σύσκεψη</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Όταν είναι ενεργό, το Mivora μένει σιωπηλό αν κάποια καρτέλα προγράμματος περιήγησης είναι ήδη σε κλήση Meet, Zoom, Teams, Webex, BlueJeans ή Whereby — ώστε μια νέα σύσκεψη να μην εμφανιστεί πάνω από αυτήν στην οποία βρίσκεστε. Ανενεργό από προεπιλογή: το Mivora θα σας ειδοποιεί για την επόμενη σύσκεψη ακόμη και κατά τη διάρκεια κλήσης.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Μικρό widget αντί για πλήρη οθόνη όταν είμαι σε κλήση</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Αν μια σύσκεψη ξεκινήσει ενώ είστε σε κλήση, η αντίστροφη μέτρηση ξεκινά ως μικρό widget στην κάτω δεξιά γωνία, αντί να καλύψει την οθόνη.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Αυτόματη εκκίνηση του Mivora κατά τη σύνδεση</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Όταν είναι ενεργό, το Mivora ξεκινά κάθε φορά που συνδέεστε και μένει διακριτικά στη γραμμή συστήματος.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Το Mivora θα σας ειδοποιεί %@ πριν από κάθε σύσκεψη.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>η ροή δεν είναι έγκυρο UTF-8</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>η ροή περιέχει περισσότερες από %lld συσκέψεις τις επόμενες ημέρες· δεν εμφανίζεται καμία</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>Δεν έχει οριστεί URL ημερολογίου.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: απορρίφθηκε (όχι https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>Η διεύθυνση URL ημερολογίου πρέπει να χρησιμοποιεί https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Η ροή ημερολογίου είναι ασυνήθιστα μεγάλη (πάνω από 5 MB).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Αδύνατη η πρόσβαση στο ημερολόγιο: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Ο διακομιστής ημερολογίου επέστρεψε HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Η ροή ημερολογίου δεν είναι έγκυρο UTF-8.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Η ροή ημερολογίου περιέχει περισσότερες από %lld συσκέψεις τις επόμενες 60 ημέρες.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Άνοιγμα προεπισκόπησης της αντίστροφης μέτρησης σε πλήρη οθόνη.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Θέμα και χρωματικός συνδυασμός</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Χρωματικό θέμα</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>Το «Χρώματα» αλλάζει χρωματικό θέμα σε κάθε δευτερόλεπτο της αντίστροφης μέτρησης.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Επαναφορά φόντου</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Προεπισκόπηση αντίστροφης μέτρησης</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Επεξεργασία υπενθύμισης</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Διαγραφή υπενθύμισης</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Οι υπενθυμίσεις σας</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Ειδοποιήσεις</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Αν πατήσετε «Αναβολή» σε μια υπενθύμιση, θα εμφανιστεί ξανά μετά από αυτό το διάστημα.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>Δεν υπάρχουν υπενθυμίσεις στη λίστα.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Προσθήκη νέας υπενθύμισης</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Αναπαράγει τον ήχο που επιλέγεται παρακάτω όταν εμφανίζεται μια υπενθύμιση.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Παράλειψη υπενθύμισης αν είμαι σε σύσκεψη</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Όταν είναι ενεργό, μια υπενθύμιση που πρέπει να εμφανιστεί ενώ κάποια καρτέλα προγράμματος περιήγησης είναι σε κλήση Meet, Zoom, Teams, Webex, BlueJeans ή Whereby παραλείπεται οριστικά — δεν εμφανίζεται αργότερα. Οι επαναλαμβανόμενες υπενθυμίσεις εμφανίζονται κανονικά την επόμενη φορά. Ανενεργό από προεπιλογή.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Μικρή ειδοποίηση στη γωνία όταν είμαι σε σύσκεψη</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>Αντί να καλύψει όλη την οθόνη, η υπενθύμιση εμφανίζεται ως μικρή κάρτα στην κάτω δεξιά γωνία με το μήνυμά της και τα κουμπιά Αναβολή και Εντάξει — ώστε να μην τη χάσετε κατά τη διάρκεια κλήσης. Δεν ισχύει αν είναι ενεργή η επιλογή «Παράλειψη υπενθύμισης αν είμαι σε σύσκεψη». Εκτός συσκέψεων η υπενθύμιση καλύπτει πάντα όλη την οθόνη.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Χρόνος αναβολής</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 λεπ.</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 λεπ.</translation>
    </message>
    <message>
        <source>no free file name</source>
        <translation>δεν υπάρχει διαθέσιμο όνομα αρχείου</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: δεν είναι ροή ημερολογίου</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>Αυτή η διεύθυνση δεν επέστρεψε ροή ημερολογίου. Αντιγράψτε τον σύνδεσμο ICS του ημερολογίου.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Το Mivora δεν μπόρεσε να διαβάσει τις ρυθμίσεις του.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Το αρχείο διατηρήθηκε ως «%@». Το Mivora ξεκίνησε με τις προεπιλεγμένες ρυθμίσεις.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>Το αρχείο «%@» έμεινε ως έχει. Οι αλλαγές που κάνετε τώρα δεν θα αποθηκευτούν.</translation>
    </message>
</context>
</TS>
