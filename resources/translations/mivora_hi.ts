<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>लिखें कि आप किस बात का रिमाइंडर चाहते हैं।</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>दोहराने के लिए कम से कम एक दिन चुनें।</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>भविष्य का कोई समय चुनें।</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>हर समय भविष्य का होना चाहिए।</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>यह रिमाइंडर सहेजा नहीं जा सका। कोई दूसरा समय आज़माएं।</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>समय: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>कोई समय नहीं</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>चुना गया</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>एक दिन चुनें और कम से कम एक समय जोड़ें।</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>एक ही दिन के कुछ समय आपस में टकरा रहे हैं। सहेजने के लिए उन्हें ठीक करें।</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>एक बार चालू होगा: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>रोज़: %@ · शुरुआत %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>साप्ताहिक: %@, %@ · शुरुआत %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>दोहराव: %@ · प्रति सप्ताह समय: %lld · शुरुआत %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>तारीख</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>शुरुआत</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>स्लीप मोड चालू रहने पर भी रिमाइंडर बजेंगे।</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>स्लीप मोड चालू रहने पर रिमाइंडर शांत रहते हैं।</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>नीचे नया दिन जोड़ने पर पहले समय के रूप में इस्तेमाल होता है।</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>एक बार: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>रोज़: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>साप्ताहिक: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>दिन और समय चुनें</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>अभी चालू · सूचनाएं शांत</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>बंद · शेड्यूल किया गया</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>नया रिमाइंडर</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>रिमाइंडर</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>आप किस बात का रिमाइंडर चाहते हैं?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>कब</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>समय</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>दोहराएं</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>एक बार</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>रोज़</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>साप्ताहिक</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>कस्टम</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>यह रिमाइंडर कितनी बार दोहराया जाए।</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>समय जोड़ें</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>इस दिन किसी और समय पर भी याद दिलाएं।</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>दोहराएं</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>यह समय हटाएं</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>स्लीप मोड तभी चालू होता है जब आप इसे ऊपर चालू करते हैं।</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>शेड्यूल</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>अपने-आप शेड्यूल</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>अपने-आप चालू और बंद करें</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>चालू होगा</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>बंद होगा</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>रिमाइंडर अलार्म की अनुमति दें</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>शेड्यूल सहेजें</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>स्लीप मोड</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>अभी स्लीप मोड</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>समय %lld की शुरुआत</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>समय %lld का अंत</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>इस दिन के किसी दूसरे समय से टकराता है</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>%2$@ का समय %1$lld हटाएं</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>किसी दिन के समय सेट करने के लिए उस पर टैप करें। बिंदु का मतलब है कि उस दिन के समय सेट हैं।</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>अभी कोई समय नहीं। इस दिन स्लीप मोड चालू नहीं होगा।</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>सभी दिनों में कॉपी करें</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>एक और समय जोड़ें</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>समय जोड़ें</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>प्रति सप्ताह समय: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>अगला दिन</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>अगली सुबह बंद होगा।</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>उसी दिन बंद होगा।</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>सोमवार</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>मंगलवार</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>बुधवार</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>गुरुवार</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>शुक्रवार</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>शनिवार</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>रविवार</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>सोम</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>मंगल</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>बुध</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>गुरु</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>शनि</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>रवि</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>ट्रेस</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>फ़िल्म लीडर</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>सिक्का</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>अनलोडिंग</translation>
    </message>
    <message>
        <source>%lld sec</source>
        <translation>%lld सेकंड</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld मिनट</translation>
    </message>
    <message>
        <source>%llds</source>
        <translation>%lld से.</translation>
    </message>
    <message>
        <source>%lldm</source>
        <translation>%lld मि.</translation>
    </message>
    <message>
        <source>%lldm %llds</source>
        <translation>%lld मि. %lld से.</translation>
    </message>
    <message>
        <source>could not connect to the server</source>
        <translation>सर्वर से कनेक्ट नहीं हो सका</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>सर्वर नहीं मिला</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>अनुरोध का समय समाप्त हो गया</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>सुरक्षित कनेक्शन नहीं बन सका</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>ऐसे पते पर रीडायरेक्ट किया गया जो https नहीं है</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>बहुत अधिक रीडायरेक्ट</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>फ़ीड 5 MB से बड़ी है</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>डाउनलोड पूरा होने से पहले रुक गया</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>डाउनलोड विफल रहा</translation>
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
        <translation>कैलेंडर</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>रिमाइंडर जोड़ें</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>पिछला दिन</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>अगला दिन</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>मीटिंग में शामिल हों</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>अभी इस मीटिंग में शामिल हों। Mivora काउंटडाउन रिमाइंडर छोड़ देगा।</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>आज और कोई मीटिंग नहीं</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>दोहराई जाने वाली मीटिंग</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>अगली मीटिंग</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>अगली मीटिंग %@ में</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>अगली मीटिंग — अभी शुरू हो रही है</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>%@ तक</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>अभी चालू</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>स्लीप मोड शेड्यूल करें</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>सेटिंग को स्लीप मोड टैब पर खोलता है</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>इस रिमाइंडर को सेटिंग में बदलें</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>रिमाइंडर मिटाएं</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>यह रिमाइंडर मिटाएं।</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>कम देखें</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>और देखें</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>यह सूचना छिपाएं</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>अपडेट उपलब्ध है</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>वर्शन %@ डाउनलोड के लिए तैयार है</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>स्लीप मोड बंद करें</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>मीटिंग काउंटडाउन फिर से चलाने के लिए स्लीप मोड बंद करें।</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>मीटिंग काउंटडाउन बंद हैं</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>क्या अभी %@ में शामिल होना है?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora इस मीटिंग को आपके ब्राउज़र में खोलेगा और इसका काउंटडाउन रिमाइंडर हटा देगा। मीटिंग शुरू होने से पहले आपको फ़ुल-स्क्रीन अलर्ट नहीं मिलेगा।</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>फिर भी शामिल हों</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora मीटिंग का लिंक नहीं खोल सका। जांचें कि कोई वेब ब्राउज़र सेट है।</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>शामिल हों</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>मीटिंग छोड़ें</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Mivora में छोड़ें — यह मीटिंग छिप जाती है और उसका काउंटडाउन रुक जाता है। आपका कैलेंडर नहीं बदलता।</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>सिस्टम डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>कैलेंडर अभी रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Mivora बंद करें</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>%@ तक स्लीप मोड</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>स्लीप मोड चालू है</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>चालू — %@ पहले चेतावनी</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>आपके कैलेंडर पर नज़र है</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>कोई मीटिंग नहीं</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>रिमाइंडर</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>कोई रिमाइंडर नहीं</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>सेटिंग को रिमाइंडर टैब पर खोलता है</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>नया रिमाइंडर फ़ॉर्म खोलता है</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>अभी</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>सेकंड बाकी</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>मिनट बाकी</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld घं.</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>बाकी</translation>
    </message>
    <message>
        <source>%lldh %lld</source>
        <translation>%lld घं. %lld</translation>
    </message>
    <message>
        <source>%lld h %lld min</source>
        <translation>%lld घं. %lld मि.</translation>
    </message>
    <message>
        <source>%lld h</source>
        <translation>%lld घं.</translation>
    </message>
    <message>
        <source>%lld d %lld h</source>
        <translation>%lld दिन %lld घं.</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld दिन</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>पूरे दिन</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>अगली · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>अगली</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>मीटिंग शेड्यूल करें</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>रूप-रंग</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>डार्क थीम पर जाएं</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>लाइट थीम पर जाएं</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>लाइट</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>डार्क</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Mivora को डार्क थीम पर ले जाता है</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Mivora को लाइट थीम पर ले जाता है</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>डार्क थीम</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora लाइट थीम इस्तेमाल कर रहा है</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora डार्क थीम इस्तेमाल कर रहा है</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>इंडिगो</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>रेत</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>सेज</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>लैवेंडर</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>पत्थर</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>काग़ज़</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>On</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>ज़्यादा जानकारी</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>%@ के बारे में ज़्यादा जानकारी</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Mivora खोलें</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>सेटिंग…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>ट्रैश खोलें</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Mivora अनइंस्टॉल करें?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>इससे Mivora आपके कंप्यूटर से हट जाएगा:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>ऐप्लिकेशन, अगर आपने इसे खुद इंस्टॉल किया था (AppImage या आपके होम फ़ोल्डर में एक कॉपी)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>आपकी सेटिंग, जिनमें आपके कीरिंग में सहेजा गया कैलेंडर URL भी शामिल है</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>कैश किया गया कैलेंडर डेटा और आपकी जोड़ी गई सभी ध्वनियां</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>आपके स्टार्टअप ऐप्लिकेशन में Mivora की एंट्री</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>सब कुछ ट्रैश में ले जाया जाता है। सफ़ाई पूरी होते ही Mivora बंद हो जाएगा। हटाने को स्थायी बनाने के लिए ट्रैश खाली करें।</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>इसे Mivora के अंदर से पहले जैसा नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>अनइंस्टॉल अधूरा रहा।</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora अनइंस्टॉल हो गया है।</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>अनइंस्टॉल लगभग पूरा हुआ।</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Mivora का डेटा हटा दिया गया है।</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>इन आइटम को ट्रैश में नहीं ले जाया जा सका:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Mivora की स्टार्टअप एंट्री हटाई नहीं जा सकी।</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Mivora का सारा डेटा, सेटिंग और खुद ऐप्लिकेशन आपके ट्रैश में ले जाए गए हैं।</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>ऐप्लिकेशन खुद आपके ट्रैश में ले जाया गया है।</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Mivora का डेटा साफ़ कर दिया गया है, लेकिन ऐप्लिकेशन अपने-आप ट्रैश में नहीं ले जाया जा सका।</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>ऐप्लिकेशन अपने-आप ट्रैश में नहीं ले जाया जा सका।</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>ठीक है पर क्लिक करें, फ़ाइल मैनेजर Mivora को चुनकर खुलेगा ताकि आप इसे खुद ट्रैश में ले जा सकें।</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Mivora का डेटा और सेटिंग आपके ट्रैश में ले जाए गए हैं।</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>प्रोग्राम खुद (%@) आपके सिस्टम के पैकेज मैनेजर से इंस्टॉल किया गया था। इसे वहीं से हटाएं, जैसे &quot;sudo apt remove mivora&quot; से।</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>प्रोग्राम खुद इस कंप्यूटर के सभी उपयोगकर्ताओं के लिए इंस्टॉल है। इसे हटाने के लिए, एडमिनिस्ट्रेटर अधिकारों के साथ ये फ़ाइलें मिटाएं:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>सब कुछ स्थायी रूप से मिटाने के लिए ट्रैश खाली करें।</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>अनइंस्टॉल करें</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>वह फ़ाइल 10 MB से बड़ी है।</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora वह फ़ाइल नहीं चला सकता। MP3, M4A या WAV आज़माएं।</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>ध्वनि फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>ध्वनियां</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>प्रीव्यू — बंद करने के लिए कहीं भी क्लिक करें या ESC दबाएं</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>सैंपल मीटिंग</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>%lld सेकंड बाकी</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · हर मीटिंग के लिए आपको समय पर रखता है</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>अभी शामिल हों</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>स्क्रीन छिपाएं</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>मीटिंग अस्वीकार करें</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>मीटिंग शुरू हो रही है</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>मीटिंग का लिंक अभी खोलें और यह काउंटडाउन बंद करें।</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>काउंटडाउन को कोने में छोटे विजेट में बदलें — यह चलता रहता है।</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>यह काउंटडाउन बंद करें और मीटिंग न खोलें।</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>स्नूज़</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>यह रिमाइंडर बंद करें।</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>%lld मिनट बाद फिर याद दिलाएं।</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>रिमाइंडर</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>अभी शामिल हों</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>अस्वीकार करें</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>फ़ुल-स्क्रीन काउंटडाउन वापस लाने के लिए क्लिक करें।</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>यह मीटिंग छोड़ें और काउंटडाउन बंद करें।</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>बड़ा करने के लिए क्लिक करें</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>मिनट</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>सेकंड</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>आपका रिमाइंडर %@ बजे</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Mivora द्वारा संचालित</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>ध्वनि</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>चुनी गई ध्वनि चलाएं</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>अपनी ध्वनि जोड़ें…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>यह ध्वनि हटाएं</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>कैलेंडर कनेक्ट करें</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>आपके कैलेंडर</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>अपना कैलेंडर URL चिपकाएं</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>कैलेंडर का नाम</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>जांचें</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>%@ के निर्देश</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>स्क्रीन %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>सभी स्क्रीन</translation>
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
        <translation>Mivora सेटिंग</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Mivora अनइंस्टॉल करें…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>इस कंप्यूटर से Mivora हटाएं</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Mivora अनइंस्टॉल करें</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>वर्शन %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>यह सॉफ़्टवेयर “जैसा है” उसी रूप में, बिना किसी भी तरह की वारंटी के दिया जाता है।</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Google Calendar खोलें</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Outlook Calendar खोलें</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Yahoo Calendar खोलें</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>iCloud Calendar खोलें</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>बाईं साइडबार में, &apos;Settings for my calendars&apos; के नीचे, अपने चाहे गए कैलेंडर पर क्लिक करें — लोग अक्सर यही कदम भूल जाते हैं।</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>नीचे &apos;Integrate calendar&apos; सेक्शन तक स्क्रॉल करें।</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>&apos;Secret address in iCal format&apos; के नीचे दिखाया गया लिंक कॉपी करें।</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Settings खोलें (ऊपर दाईं ओर गियर आइकॉन), फिर Calendar, फिर &apos;Shared calendars&apos;।</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>&apos;Publish a calendar&apos; के नीचे, अपना कैलेंडर चुनें और उसे &apos;Can view all details&apos; पर सेट करें।</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Publish पर क्लिक करें, फिर मिलने वाला ICS लिंक कॉपी करें।</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>बाईं साइडबार में अपना कैलेंडर चुनें, फिर उसका मेन्यू खोलें (उसके नाम के पास छोटा तीर)।</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Share चुनें, फिर &apos;Get the iCal link&apos;।</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>लिंक कॉपी करें।</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>बाईं साइडबार में, अपने कैलेंडर पर पॉइंटर ले जाएं और उसके नाम के पास शेयर आइकॉन पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>&apos;Public Calendar&apos; चालू करें।</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>&apos;Copy Link&apos; पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>इसे नीचे URL फ़ील्ड में चिपकाएं, फिर जांचें पर क्लिक करें।</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>कैलेंडर</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>URL https:// या webcal:// से शुरू होना चाहिए</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>यह कैलेंडर पहले से आपकी सूची में है।</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>काउंटडाउन</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>वे कैलेंडर कनेक्ट करें जिन पर Mivora नज़र रखे।</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>आप कितने सेकंड पहले चेतावनी चाहते हैं?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>आपके अपने अलार्म, स्नूज़ और अलर्ट के साथ।</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>शांत घंटे, जब Mivora चुप रहता है।</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>चुनें कि काउंटडाउन कैसा दिखे।</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>वर्शन, क्रेडिट और Mivora को हटाना।</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>यह पेज जल्द आ रहा है।</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>इस कैलेंडर का नाम बदलें</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएं</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>अभी कोई कैलेंडर नहीं। जोड़ने के लिए ऊपर कोई प्रोवाइडर चुनें।</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>ला रहा है…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>अभी रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>सहेजा गया। मिले इवेंट: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>सक्रिय अवधि में लोड हुई मीटिंग: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>इस्तेमाल की जाने वाली स्क्रीन चुनें। स्क्रीन 1 आपकी मुख्य स्क्रीन है।</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>इस स्क्रीन पर दिखाएं</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>काउंटडाउन की अवधि</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>अलर्ट ध्वनि</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>व्यवहार</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>कस्टम…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>सेकंड की संख्या</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>अधिकतम %lld–%lld सेकंड (5 मिनट तक)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>%lld से %lld सेकंड के बीच कोई पूर्ण संख्या डालें।</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>काउंटडाउन खत्म होने पर मीटिंग URL अपने-आप खोलें</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>अगर मैं पहले से इस मीटिंग में हूं तो काउंटडाउन छोड़ें</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora Chrome, Chromium, Brave और Edge के खुले टैब उनकी सेशन फ़ाइलों से पढ़ता है और जब इनमें से कोई टैब पहले से इस मीटिंग के जॉइन लिंक पर हो, तो फ़ुल-स्क्रीन अलर्ट छोड़ देता है। उसे दिखने वाले टैब कुछ सेकंड पीछे हो सकते हैं।</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>अगर मैं किसी दूसरी मीटिंग में हूं तो काउंटडाउन छोड़ें</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>चालू होने पर, अगर कोई ब्राउज़र टैब पहले से Meet, Zoom, Teams, Webex, BlueJeans या Whereby कॉल पर है तो Mivora चुप रहता है — ताकि नई मीटिंग उस मीटिंग के ऊपर न आए जिसमें आप पहले से हैं। डिफ़ॉल्ट रूप से बंद: कॉल के दौरान भी Mivora आपको अगली मीटिंग के बारे में अलर्ट करेगा।</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>कॉल पर होने पर फ़ुल स्क्रीन के बजाय छोटा विजेट दिखाएं</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>अगर आप कॉल पर हों और कोई मीटिंग शुरू हो, तो काउंटडाउन स्क्रीन ढकने के बजाय नीचे दाएं कोने में छोटे विजेट के रूप में शुरू होता है।</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>लॉग इन करने पर Mivora अपने-आप शुरू करें</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>चालू होने पर, हर बार लॉग इन करने पर Mivora शुरू होता है और चुपचाप आपकी ट्रे में रहता है।</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora हर मीटिंग से %@ पहले आपको चेतावनी देगा।</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>फ़ीड मान्य UTF-8 नहीं है</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>आने वाले दिनों में फ़ीड में %lld से ज़्यादा मीटिंग हैं; कोई भी नहीं दिखाई गई</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>कोई कैलेंडर URL सेट नहीं है।</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: अस्वीकार किया गया (https नहीं)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>कैलेंडर URL में https:// होना चाहिए</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>कैलेंडर फ़ीड असामान्य रूप से बड़ी है (5 MB से ज़्यादा)।</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>कैलेंडर तक नहीं पहुंच सके: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>कैलेंडर सर्वर ने HTTP %lld लौटाया।</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>कैलेंडर फ़ीड मान्य UTF-8 नहीं है।</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>अगले 60 दिनों में कैलेंडर फ़ीड में %lld से ज़्यादा मीटिंग हैं।</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>प्रीव्यू</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>फ़ुल-स्क्रीन काउंटडाउन प्रीव्यू खोलें।</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>थीम और रंग-योजना</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>रंग थीम</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>“रंग” चुनने पर काउंटडाउन के हर सेकंड रंग थीम बदलती है।</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>बैकग्राउंड रीसेट करें</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>काउंटडाउन प्रीव्यू</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>इस रिमाइंडर को बदलें</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>यह रिमाइंडर मिटाएं</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>आपके रिमाइंडर</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>अलर्ट</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>रिमाइंडर पर स्नूज़ दबाने पर वह इतनी देर बाद फिर आता है।</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>सूची में कोई रिमाइंडर नहीं है।</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>नया रिमाइंडर जोड़ें</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>रिमाइंडर दिखने पर नीचे चुनी गई ध्वनि चलाता है।</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>अगर मैं मीटिंग में हूं तो रिमाइंडर छोड़ें</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>चालू होने पर, अगर किसी रिमाइंडर का समय तब आता है जब कोई ब्राउज़र टैब Meet, Zoom, Teams, Webex, BlueJeans या Whereby कॉल पर है, तो वह हमेशा के लिए छोड़ दिया जाता है — बाद में नहीं दिखता। दोहराए जाने वाले रिमाइंडर अपने अगले समय पर फिर भी बजेंगे। डिफ़ॉल्ट रूप से बंद।</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>मीटिंग में होने पर कोने में छोटी सूचना दिखाएं</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>पूरी स्क्रीन ढकने के बजाय, रिमाइंडर नीचे दाएं कोने में अपने संदेश, स्नूज़ और ठीक है के साथ एक छोटे कार्ड के रूप में दिखता है — ताकि कॉल के दौरान यह छूटे नहीं। “अगर मैं मीटिंग में हूं तो रिमाइंडर छोड़ें” चालू होने पर इसका इस्तेमाल नहीं होता। मीटिंग के बाहर रिमाइंडर हमेशा पूरी स्क्रीन पर दिखता है।</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>स्नूज़ का समय</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 मिनट</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 मिनट</translation>
    </message>
    <message>
        <source>no free file name</source>
        <translation>कोई उपलब्ध फ़ाइल नाम नहीं</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: यह कैलेंडर फ़ीड नहीं है</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>इस पते से कैलेंडर फ़ीड नहीं मिली। कैलेंडर का ICS लिंक कॉपी करें।</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora अपनी सेटिंग नहीं पढ़ सका।</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>फ़ाइल “%@” के रूप में रखी गई है। Mivora अपनी डिफ़ॉल्ट सेटिंग के साथ शुरू हुआ।</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>फ़ाइल “%@” को जैसी थी वैसी छोड़ दिया गया है। अभी किए गए बदलाव सहेजे नहीं जाएँगे।</translation>
    </message>
</context>
</TS>
