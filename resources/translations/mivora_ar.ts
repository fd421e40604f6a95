<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>اكتب ما تريد التذكير به.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>حدّد يومًا واحدًا على الأقل للتكرار.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>اختر وقتًا في المستقبل.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>يجب أن تكون كل الأوقات في المستقبل.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>تعذّر حفظ هذا التذكير. جرّب وقتًا مختلفًا.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>الأوقات: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>لا أوقات</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>محدد</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>اختر يومًا وأضف وقتًا واحدًا على الأقل.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>بعض الأوقات متداخلة في اليوم نفسه. عدّلها لتتمكن من الحفظ.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>يعمل مرة واحدة: %@، %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>يوميًا: %@ · يبدأ %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>أسبوعيًا: %@، %@ · يبدأ %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>التكرار: %@ · الأوقات في الأسبوع: %lld · يبدأ %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>يبدأ في</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>ستظل التذكيرات ترن أثناء تشغيل وضع النوم.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>تبقى التذكيرات صامتة أثناء تشغيل وضع النوم.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>يُستخدم كأول وقت عند إضافة يوم جديد أدناه.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>مرة واحدة: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>يوميًا: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>أسبوعيًا: %@، %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>اختر الأيام والأوقات</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>مفعّل الآن · الإشعارات صامتة</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>متوقف · مجدول</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>تذكير جديد</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>التذكير</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>بمَ تريد أن نذكّرك؟</translation>
    </message>
    <message>
        <source>When</source>
        <translation>الموعد</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>يوميًا</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>أسبوعيًا</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>عدد مرات تكرار هذا التذكير.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>إضافة وقت</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>ذكّرني أيضًا في وقت آخر من هذا اليوم.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>إزالة هذا الوقت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>لا يعمل وضع النوم إلا عند تشغيله أعلاه.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>الجدول</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>جدول تلقائي</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>التشغيل والإيقاف تلقائيًا</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>التشغيل</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>الإيقاف</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>السماح بمنبّهات التذكيرات</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>حفظ الجدول</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>وضع النوم</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>وضع النوم الآن</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>بداية الفترة %lld</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>نهاية الفترة %lld</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>تتداخل مع فترة أخرى في هذا اليوم</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>إزالة الفترة %lld من %@</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>اضغط على يوم لتعيين أوقاته. تعني النقطة أن لليوم أوقاتًا محددة.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>لا أوقات بعد. لن يعمل وضع النوم في هذا اليوم.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>نسخ إلى كل الأيام</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>إضافة وقت آخر</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>إضافة وقت</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>الأوقات في الأسبوع: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>اليوم التالي</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>يتوقف صباح اليوم التالي.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>يتوقف في اليوم نفسه.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>غدًا</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>السبت</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>اثنين</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ثلاثاء</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>أربعاء</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>خميس</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>جمعة</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>سبت</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>أحد</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>أثر</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>شريط فيلم</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>عملة</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>تفريغ</translation>
    </message>
    <message>
        <source>%lld sec</source>
        <translation>%lld ث</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld د</translation>
    </message>
    <message>
        <source>%llds</source>
        <translation>%lld ث</translation>
    </message>
    <message>
        <source>%lldm</source>
        <translation>%lld د</translation>
    </message>
    <message>
        <source>%lldm %llds</source>
        <translation>%lld د %lld ث</translation>
    </message>
    <message>
        <source>could not connect to the server</source>
        <translation>تعذّر الاتصال بالخادم</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>لم يُعثر على الخادم</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>انتهت مهلة الطلب</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>تعذّر إنشاء اتصال آمن</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>إعادة توجيه إلى عنوان ليس https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>عمليات إعادة توجيه كثيرة جدًا</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>حجم الموجز أكبر من 5 MB</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>انقطع التنزيل قبل اكتماله</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>فشل التنزيل</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>تقويم Google</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>تقويم iCloud</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>تقويم Yahoo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>إضافة تذكير</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>اليوم السابق</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>اليوم التالي</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>الانضمام إلى الاجتماع</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>انضم إلى هذا الاجتماع الآن. سيتخطى Mivora تذكير العد التنازلي.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>لا مزيد من الاجتماعات اليوم</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>اجتماع متكرر</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>الاجتماع التالي</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>الاجتماع التالي بعد %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>الاجتماع التالي — يبدأ الآن</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>حتى %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>مفعّل الآن</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>جدولة وضع النوم</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>يفتح الإعدادات على علامة تبويب وضع النوم</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>تعديل هذا التذكير في الإعدادات</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>حذف التذكير</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>احذف هذا التذكير.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>عرض أقل</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>عرض المزيد</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>إخفاء هذا التنبيه</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>الإصدار %@ جاهز للتنزيل</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>إيقاف وضع النوم</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>أوقف وضع النوم لتعمل العدّادات التنازلية للاجتماعات مجددًا.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>العدّ التنازلي للاجتماعات متوقف</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>هل تريد الانضمام إلى %@ الآن؟</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>سيفتح Mivora هذا الاجتماع في متصفحك ويزيل تذكير العد التنازلي الخاص به. لن يظهر لك التنبيه بملء الشاشة عندما يوشك على البدء.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>الانضمام على أي حال</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>تعذّر على Mivora فتح رابط الاجتماع. تحقق من إعداد متصفح ويب.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>انضمام</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>تخطي الاجتماع</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>التخطي في Mivora — يخفي هذا الاجتماع ويوقف العد التنازلي الخاص به. لن يتغير تقويمك.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>تحديث التقويم الآن</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>إنهاء Mivora</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>في وضع النوم حتى %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>وضع النوم مفعّل</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>مفعّل — تنبيه قبل %@</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>جارٍ مراقبة تقويمك</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>لا اجتماعات</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>التذكيرات</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>لا تذكيرات</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>يفتح الإعدادات على علامة تبويب التذكير</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>يفتح نموذج التذكير الجديد</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>ث حتى البدء</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>د حتى البدء</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld س</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>حتى البدء</translation>
    </message>
    <message>
        <source>%lldh %lld</source>
        <translation>%lld س %lld</translation>
    </message>
    <message>
        <source>%lld h %lld min</source>
        <translation>%lld س %lld د</translation>
    </message>
    <message>
        <source>%lld h</source>
        <translation>%lld س</translation>
    </message>
    <message>
        <source>%lld d %lld h</source>
        <translation>%lld ي %lld س</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld ي</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>طوال اليوم</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>التالي · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>جدولة اجتماع</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>التبديل إلى السمة الداكنة</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>التبديل إلى السمة الفاتحة</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>يبدّل Mivora إلى السمة الداكنة</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>يبدّل Mivora إلى السمة الفاتحة</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>السمة الداكنة</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>يستخدم Mivora السمة الفاتحة</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>يستخدم Mivora السمة الداكنة</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>نيلي</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>رملي</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>مريمية</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>لافندر</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>حجري</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>ألوان</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>ورقي</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>On</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>مزيد من المعلومات</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>مزيد من المعلومات عن %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>فتح Mivora</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>فتح سلة المهملات</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>هل تريد إلغاء تثبيت Mivora؟</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>سيؤدي هذا إلى إزالة Mivora من جهاز الكمبيوتر:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>التطبيق، إذا كنت قد ثبّته بنفسك (ملف AppImage أو نسخة في مجلد المنزل)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>إعداداتك، بما فيها عنوان URL للتقويم المحفوظ في حلقة المفاتيح</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>بيانات التقويم المخزنة مؤقتًا وأي أصوات أضفتها</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>إدخال Mivora في تطبيقات بدء التشغيل</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>يُنقل كل شيء إلى سلة المهملات. سيُغلق Mivora فور انتهاء التنظيف. أفرغ سلة المهملات لجعل الإزالة نهائية.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>لا يمكن التراجع عن هذا من داخل Mivora.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>لم يكتمل إلغاء التثبيت.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>تم إلغاء تثبيت Mivora.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>اكتمل إلغاء التثبيت في معظمه.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>تمت إزالة بيانات Mivora.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>تعذّر نقل هذه العناصر إلى سلة المهملات:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>تعذّرت إزالة إدخال بدء التشغيل الخاص بـ Mivora.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>نُقلت كل بيانات Mivora وإعداداته والتطبيق نفسه إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>نُقل التطبيق نفسه إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>نُظّفت بيانات Mivora، لكن تعذّر نقل التطبيق إلى سلة المهملات تلقائيًا.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>تعذّر نقل التطبيق إلى سلة المهملات تلقائيًا.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>انقر «حسنًا» وسيُفتح مدير الملفات مع تحديد Mivora لتتمكن من نقله إلى سلة المهملات يدويًا.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>نُقلت بيانات Mivora وإعداداته إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>ثُبّت البرنامج نفسه (%@) بواسطة مدير الحزم في نظامك. أزِله من هناك، مثلًا باستخدام &quot;sudo apt remove mivora&quot;.</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>البرنامج نفسه مثبّت لجميع مستخدمي هذا الكمبيوتر. لإزالته، احذف هذه الملفات بصلاحيات المسؤول:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>لحذف كل شيء نهائيًا، أفرغ سلة المهملات.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>حجم هذا الملف أكبر من 10 MB.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>لا يستطيع Mivora تشغيل هذا الملف. جرّب MP3 أو M4A أو WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>اختر ملفًا صوتيًا</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>الأصوات</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>معاينة — انقر في أي مكان أو اضغط Esc للإغلاق</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>اجتماع تجريبي</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>الوقت المتبقي: %lld ث</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · في الموعد لكل اجتماع</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>انضم الآن</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>إخفاء الشاشة</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>رفض الاجتماع</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>الاجتماع يبدأ</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>افتح رابط الاجتماع الآن وأغلق هذا العد التنازلي.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>صغّر العد التنازلي إلى أداة صغيرة في الزاوية — يستمر في العمل.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>أغلق هذا العد التنازلي دون فتح الاجتماع.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>فهمت</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>غفوة</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>أغلق هذا التذكير.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>ذكّرني مجددًا بعد %lld د.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>تذكير</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>انضم الآن</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>انقر لإعادة العد التنازلي بملء الشاشة.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>تخطَّ هذا الاجتماع وأغلق العد التنازلي.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>انقر للتوسيع</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>تذكيرك الساعة %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>مدعوم من Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>تشغيل الصوت المحدد</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>إضافة صوت خاص بك…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>إزالة هذا الصوت</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>ربط تقويم</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>تقويماتك</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>الصق عنوان URL للتقويم</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>اسم التقويم</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>تحقّق</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>تعليمات %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>الشاشة %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>كل الشاشات</translation>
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
        <translation>إعدادات Mivora</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>إلغاء تثبيت Mivora…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>إزالة Mivora من هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>إلغاء تثبيت Mivora</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>الإصدار %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>يُقدَّم هذا البرنامج «كما هو» دون أي ضمان من أي نوع.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>فتح تقويم Google</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>فتح تقويم Outlook</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>فتح تقويم Yahoo</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>فتح تقويم iCloud</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>في الشريط الجانبي الأيسر، ضمن &apos;Settings for my calendars&apos;، انقر على التقويم الذي تريده — هذه هي الخطوة التي يغفل عنها الكثيرون.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>مرّر لأسفل إلى قسم &apos;Integrate calendar&apos;.</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>انسخ الرابط الظاهر تحت &apos;Secret address in iCal format&apos;.</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>افتح الإعدادات (رمز الترس أعلى اليمين)، ثم Calendar، ثم &apos;Shared calendars&apos;.</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>ضمن &apos;Publish a calendar&apos;، اختر التقويم الذي تريده واضبطه على &apos;Can view all details&apos;.</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>انقر Publish، ثم انسخ رابط ICS الذي يظهر لك.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>في الشريط الجانبي الأيسر، حدّد التقويم الذي تريده، ثم افتح قائمته (السهم الصغير بجانب اسمه).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>اختر Share، ثم &apos;Get the iCal link&apos;.</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>انسخ الرابط.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>في الشريط الجانبي الأيسر، مرّر المؤشر فوق التقويم الذي تريده وانقر رمز المشاركة بجانب اسمه.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>فعّل &apos;Public Calendar&apos;.</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>انقر &apos;Copy Link&apos;.</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>الصقه في حقل URL أدناه، ثم انقر «تحقّق».</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>تقويم</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>يجب أن يبدأ عنوان URL بـ https:// أو webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>هذا التقويم موجود في قائمتك بالفعل.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>العد التنازلي</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>اربط التقويمات التي سيراقبها Mivora.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>كم ثانية من التنبيه المسبق تريد؟</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>منبّهاتك الخاصة، مع الغفوة والتنبيهات.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>ساعات الهدوء التي يبقى فيها Mivora صامتًا.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>اختر شكل العد التنازلي.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>الإصدار والإسهامات وإزالة Mivora.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>هذه الصفحة قادمة قريبًا.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>إعادة تسمية هذا التقويم</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>لا تقويمات بعد. اختر مزوّدًا أعلاه لإضافة تقويم.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>جارٍ الجلب…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>تحديث الآن</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>تم الحفظ. الأحداث التي وُجدت: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>الاجتماعات المحمّلة في الفترة النشطة: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>حدّد الشاشات المطلوب استخدامها. الشاشة 1 هي شاشتك الرئيسية.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>العرض على الشاشة</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>مدة العد التنازلي</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>صوت التنبيه</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>السلوك</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>مخصص…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>عدد الثواني</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>النطاق من %lld إلى %lld ث (حتى 5 دقائق)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>أدخل عددًا صحيحًا من %lld إلى %lld ث.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>فتح رابط الاجتماع تلقائيًا عند انتهاء العد التنازلي</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>تخطي العد التنازلي إذا كنت في هذا الاجتماع بالفعل</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>يقرأ Mivora علامات التبويب المفتوحة في Chrome وChromium وBrave وEdge من ملفات جلساتها، ويتخطى التنبيه بملء الشاشة عندما تكون إحداها على رابط الانضمام لهذا الاجتماع بالفعل. قد تتأخر علامات التبويب التي يراها بضع ثوانٍ.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>تخطي العد التنازلي إذا كنت في اجتماع آخر</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>عند التفعيل، يبقى Mivora صامتًا إذا كانت أي علامة تبويب في المتصفح على مكالمة Meet أو Zoom أو Teams أو Webex أو BlueJeans أو Whereby — حتى لا يظهر اجتماع جديد فوق الاجتماع الذي أنت فيه. متوقف افتراضيًا: سينبّهك Mivora بالاجتماع التالي حتى أثناء المكالمة.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>عرض أداة صغيرة بدل ملء الشاشة أثناء المكالمة</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>إذا بدأ اجتماع وأنت في مكالمة، يبدأ العد التنازلي كأداة صغيرة في الزاوية السفلية اليمنى بدلًا من تغطية الشاشة.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>تشغيل Mivora تلقائيًا عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>عند التفعيل، يبدأ Mivora في كل مرة تسجّل فيها الدخول ويعمل بهدوء في شريط النظام.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>سينبّهك Mivora قبل كل اجتماع بـ %@.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>الموجز ليس UTF-8 صالحًا</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>يتجاوز عدد الاجتماعات في الموجز الحدَّ (%lld) للأيام القادمة؛ لن يُعرض أيٌّ منها</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>لم يُضبط عنوان URL للتقويم.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: مرفوض (ليس https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>يجب أن يستخدم عنوان URL للتقويم https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>موجز التقويم كبير على غير العادة (أكثر من 5 MB).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>تعذّر الوصول إلى التقويم: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>أعاد خادم التقويم الرمز HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>موجز التقويم ليس UTF-8 صالحًا.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>يتجاوز عدد الاجتماعات في موجز التقويم الحدَّ (%lld) خلال الأيام الستين القادمة.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>افتح معاينة العد التنازلي بملء الشاشة.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>السمة ونظام الألوان</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>سمة الألوان</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>مع «ألوان» تتبدّل سمة الألوان في كل ثانية من العد التنازلي.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>إعادة تعيين الخلفية</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>معاينة العد التنازلي</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>تعديل هذا التذكير</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>حذف هذا التذكير</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>تذكيراتك</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>التنبيهات</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>عند النقر على «غفوة» في تذكير، يعود التذكير بعد هذه المدة.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>لا توجد تذكيرات في القائمة.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>إضافة تذكير جديد</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>يشغّل الصوت المختار أدناه عند ظهور تذكير.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>تخطي التذكير إذا كنت في اجتماع</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>عند التفعيل، يُتخطّى نهائيًا أي تذكير يحين موعده بينما إحدى علامات تبويب المتصفح على مكالمة Meet أو Zoom أو Teams أو Webex أو BlueJeans أو Whereby — ولا يظهر لاحقًا. تظل التذكيرات المتكررة تعمل في موعدها التالي. متوقف افتراضيًا.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>عرض إشعار صغير في الزاوية عندما أكون في اجتماع</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>بدلًا من تغطية الشاشة كلها، يظهر التذكير كبطاقة صغيرة في الزاوية السفلية اليمنى مع رسالته وزرَّي «غفوة» و«فهمت» — حتى لا يفوتك أثناء المكالمة. لا يُستخدم إذا كان خيار «تخطي التذكير إذا كنت في اجتماع» مفعّلًا. خارج الاجتماعات يملأ التذكير الشاشة دائمًا.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>مدة الغفوة</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 د</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 د</translation>
    </message>
    <message>
        <source>no free file name</source>
        <translation>لا يوجد اسم ملف متاح</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: ليس موجز تقويم</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>لم يُرجع هذا العنوان موجز تقويم. انسخ رابط ICS الخاص بالتقويم.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>تعذّر على Mivora قراءة إعداداته.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>احتُفظ بالملف باسم «%@». بدأ Mivora بإعداداته الافتراضية.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>تُرك الملف «%@» كما هو. لن تُحفظ التغييرات التي تجريها الآن.</translation>
    </message>
</context>
</TS>
