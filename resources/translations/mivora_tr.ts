<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Size neyi hatırlatmamızı istediğinizi yazın.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Tekrarlanacak en az bir gün işaretleyin.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Gelecekte bir saat seçin.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Tüm saatler gelecekte olmalı.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Bu hatırlatıcı kaydedilemedi. Farklı bir saat deneyin.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Zaman sayısı: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>zaman yok</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>seçili</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Bir gün seçin ve en az bir zaman ekleyin.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Aynı gündeki bazı zamanlar çakışıyor. Kaydetmek için bunları düzenleyin.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Bir kez açılır: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Her gün: %@ · başlangıç %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Haftalık: %@, %@ · başlangıç %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Tekrar: %@ · Haftalık zaman sayısı: %lld · başlangıç %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Uyku modu açıkken hatırlatıcılar yine çalar.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>Uyku modu açıkken hatırlatıcılar sessiz kalır.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Aşağıya yeni bir gün eklediğinizde ilk zaman olarak kullanılır.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Bir kez: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Her gün: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Haftalık: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Günleri ve zamanları seçin</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Şu an açık · bildirimler sessiz</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Kapalı · zamanlandı</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Yeni hatırlatıcı</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Hatırlatıcı</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>Size neyi hatırlatalım?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Ne zaman</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Tekrar</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Bir kez</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Her gün</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Haftalık</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Bu hatırlatıcının ne sıklıkla tekrarlanacağı.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Saat ekle</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Bu gün başka bir saatte de hatırlat.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Tekrarla</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Bu zamanı kaldır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>Uyku modu yalnızca yukarıdan açtığınızda açılır.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zamanlama</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Otomatik zamanlama</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Otomatik olarak aç ve kapat</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Açılış</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Kapanış</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Hatırlatıcı alarmlarına izin ver</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Zamanlamayı kaydet</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Uyku modu</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Şimdi uyku modu</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>%lld. zaman başlangıcı</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>%lld. zaman bitişi</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Bu gündeki başka bir zamanla çakışıyor</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>%2$@: %1$lld. zamanı kaldır</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Zamanlarını ayarlamak için bir güne dokunun. Nokta, o güne zaman ayarlandığını gösterir.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Henüz zaman yok. Uyku modu bu gün açılmaz.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Tüm günlere kopyala</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Başka bir zaman ekle</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Zaman ekle</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Haftalık zaman sayısı: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>ertesi gün</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Ertesi sabah kapanır.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Aynı gün kapanır.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Yarın</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Pzt</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Çar</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Cum</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Cmt</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Paz</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>İz</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Film şeridi</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Madeni para</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Boşalma</translation>
    </message>
    <message>
        <source>%lld sec</source>
        <translation>%lld sn</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld dk</translation>
    </message>
    <message>
        <source>%llds</source>
        <translation>%lld sn</translation>
    </message>
    <message>
        <source>%lldm</source>
        <translation>%lld dk</translation>
    </message>
    <message>
        <source>%lldm %llds</source>
        <translation>%lld dk %lld sn</translation>
    </message>
    <message>
        <source>could not connect to the server</source>
        <translation>sunucuya bağlanılamadı</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>sunucu bulunamadı</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>istek zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>güvenli bağlantı kurulamadı</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>https olmayan bir adrese yönlendirildi</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>çok fazla yönlendirme</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>akış 5 MB&apos;tan büyük</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>indirme tamamlanmadan kesildi</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>indirme başarısız oldu</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Takvim</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>iCloud Takvim</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Yahoo Takvim</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Hatırlatıcı ekle</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Önceki gün</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Sonraki gün</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Toplantıya katıl</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Bu toplantıya şimdi katılın. Mivora geri sayımı atlar.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Bugün başka toplantı yok</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Yinelenen toplantı</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Sonraki toplantı</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Sonraki toplantı: %@ sonra</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Sonraki toplantı — şimdi başlıyor</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>Bitiş: %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Şu an açık</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Uyku modunu zamanla</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Ayarlar&apos;ı Uyku modu sekmesinde açar</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Bu hatırlatıcıyı Ayarlar&apos;da düzenle</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Hatırlatıcıyı sil</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Bu hatırlatıcıyı sil.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Daha az göster</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Daha fazla göster</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Bu bildirimi gizle</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Güncelleme mevcut</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>%@ sürümü indirilmeye hazır</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Uyku modunu kapat</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Toplantı geri sayımlarının yeniden çalışması için Uyku modunu kapatın.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Toplantı geri sayımları kapalı</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>%@ — şimdi katılmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora bu toplantıyı tarayıcınızda açacak ve geri sayım hatırlatmasını kaldıracak. Toplantı başlamak üzereyken tam ekran uyarı almayacaksınız.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Yine de katıl</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora toplantı bağlantısını açamadı. Bir web tarayıcısının ayarlı olduğunu kontrol edin.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Toplantıyı atla</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Mivora&apos;da atla — bu toplantıyı gizler ve geri sayımını durdurur. Takviminiz değişmez.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Takvimi şimdi yenile</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Mivora&apos;dan çık</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>Uykuda · bitiş %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>Uyku modu açık</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>Açık — %@ önceden uyarı</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Takviminiz izleniyor</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Toplantı yok</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Hatırlatıcılar</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Hatırlatıcı yok</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Ayarlar&apos;ı Hatırlatıcı sekmesinde açar</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Yeni hatırlatıcı formunu açar</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Şimdi</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>sn kaldı</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>dk kaldı</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld sa</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>kaldı</translation>
    </message>
    <message>
        <source>%lldh %lld</source>
        <translation>%lld sa %lld</translation>
    </message>
    <message>
        <source>%lld h %lld min</source>
        <translation>%lld sa %lld dk</translation>
    </message>
    <message>
        <source>%lld h</source>
        <translation>%lld sa</translation>
    </message>
    <message>
        <source>%lld d %lld h</source>
        <translation>%lld g %lld sa</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld g</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Tüm gün</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>Sıradaki · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Sıradaki</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Toplantı planla</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Koyu temaya geç</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Açık temaya geç</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Mivora&apos;yı koyu temaya geçirir</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Mivora&apos;yı açık temaya geçirir</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Koyu tema</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora açık temayı kullanıyor</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora koyu temayı kullanıyor</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Çivit</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Kum</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Adaçayı</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanta</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Taş</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Kâğıt</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Daha fazla bilgi</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>%@ hakkında daha fazla bilgi</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Mivora&apos;yı aç</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Çöp Kutusunu Aç</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Mivora kaldırılsın mı?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Bu işlem Mivora&apos;yı bilgisayarınızdan kaldırır:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>uygulamanın kendisi, kendiniz yüklediyseniz (bir AppImage veya ev klasörünüzdeki bir kopya)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>anahtarlığınızda saklanan takvim URL&apos;si dahil ayarlarınız</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>önbelleğe alınmış takvim verileri ve eklediğiniz sesler</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>Mivora&apos;nın başlangıç uygulamalarındaki kaydı</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Her şey Çöp Kutusuna taşınır. Temizlik biter bitmez Mivora kapanır. Kaldırmayı kalıcı hale getirmek için Çöp Kutusunu boşaltın.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Bu işlem Mivora içinden geri alınamaz.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Kaldırma tamamlanmadı.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora kaldırıldı.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Kaldırma büyük ölçüde tamamlandı.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Mivora&apos;nın verileri kaldırıldı.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Şu öğeler Çöp Kutusuna taşınamadı:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Mivora&apos;nın başlangıç kaydı kaldırılamadı.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Mivora&apos;nın tüm verileri, ayarları ve uygulamanın kendisi Çöp Kutusuna taşındı.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>Uygulamanın kendisi Çöp Kutusuna taşındı.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Mivora&apos;nın verileri temizlendi ancak uygulama otomatik olarak Çöp Kutusuna taşınamadı.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>Uygulama otomatik olarak Çöp Kutusuna taşınamadı.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Tamam&apos;a tıklayın; dosya yöneticisi Mivora seçili olarak açılır, böylece onu Çöp Kutusuna elle taşıyabilirsiniz.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Mivora&apos;nın verileri ve ayarları Çöp Kutusuna taşındı.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Programın kendisi (%@) sisteminizin paket yöneticisi tarafından yüklendi. Onu oradan kaldırın, örneğin &quot;sudo apt remove mivora&quot; ile.</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Programın kendisi bu bilgisayarın tüm kullanıcıları için yüklü. Kaldırmak için şu dosyaları yönetici haklarıyla silin:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Her şeyi kalıcı olarak silmek için Çöp Kutusunu boşaltın.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Bu dosya 10 MB&apos;tan büyük.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora bu dosyayı çalamıyor. MP3, M4A veya WAV deneyin.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Bir ses dosyası seçin</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sesler</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>ÖNİZLEME — KAPATMAK İÇİN HERHANGİ BİR YERE TIKLAYIN VEYA ESC&apos;YE BASIN</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Örnek Toplantı</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>%lld saniye kaldı</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · her toplantıya zamanında</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Şimdi Katıl</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Ekranı gizle</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Toplantıyı reddet</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>TOPLANTI BAŞLIYOR</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Toplantı bağlantısını şimdi açın ve bu geri sayımı kapatın.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Geri sayımı köşede küçük bir pencereciğe küçültün — çalışmaya devam eder.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Bu geri sayımı kapatın ve toplantıyı açmayın.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Anladım</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Ertele</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Bu hatırlatıcıyı kapatın.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>%lld dk sonra yeniden hatırlat.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>HATIRLATICI</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Şimdi katıl</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Reddet</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Tam ekran geri sayıma dönmek için tıklayın.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Bu toplantıyı atlayın ve geri sayımı kapatın.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Genişletmek için tıklayın</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>DAKİKA</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SANİYE</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>Saat %@ hatırlatıcınız</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Mivora ile</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Seçili sesi çal</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Kendi sesinizi ekleyin…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Bu sesi kaldır</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Takvim bağla</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Takvimleriniz</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Takvim URL&apos;nizi yapıştırın</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Takvim adı</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Doğrula</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>%@ talimatları</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Ekran %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Tüm ekranlar</translation>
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
        <translation>Mivora Ayarları</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Mivora&apos;yı kaldır…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Mivora&apos;yı bu bilgisayardan kaldır</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Mivora&apos;yı kaldır</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Sürüm %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Bu yazılım hiçbir garanti verilmeksizin “olduğu gibi” sunulmaktadır.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Google Takvim&apos;i aç</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Outlook Takvim&apos;i aç</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Yahoo Takvim&apos;i aç</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>iCloud Takvim&apos;i aç</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>Sol kenar çubuğunda, &apos;Settings for my calendars&apos; altında istediğiniz takvime tıklayın — çoğu kişinin atladığı adım budur.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>&apos;Integrate calendar&apos; bölümüne kadar aşağı kaydırın.</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>&apos;Secret address in iCal format&apos; altında gösterilen bağlantıyı kopyalayın.</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Ayarlar&apos;ı (sağ üstteki dişli simgesi), ardından Calendar&apos;ı, ardından &apos;Shared calendars&apos;ı açın.</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>&apos;Publish a calendar&apos; altında istediğiniz takvimi seçin ve &apos;Can view all details&apos; olarak ayarlayın.</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Publish&apos;e tıklayın, ardından verdiği ICS bağlantısını kopyalayın.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>Sol kenar çubuğunda istediğiniz takvimi seçin, ardından menüsünü açın (adının yanındaki küçük ok).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Share&apos;i, ardından &apos;Get the iCal link&apos;i seçin.</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Bağlantıyı kopyalayın.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>Sol kenar çubuğunda, imleci istediğiniz takvimin üzerine getirin ve adının yanındaki paylaşma simgesine tıklayın.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>&apos;Public Calendar&apos;ı açın.</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>&apos;Copy Link&apos;e tıklayın.</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Aşağıdaki URL alanına yapıştırın, ardından Doğrula&apos;ya tıklayın.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>takvim</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>URL https:// veya webcal:// ile başlamalı</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Bu takvim zaten listenizde.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Geri sayım</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Mivora&apos;nın izleyeceği takvimleri bağlayın.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>Kaç saniye önceden uyarılmak istersiniz?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Erteleme ve uyarılarla kendi alarmlarınız.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Mivora&apos;nın sessiz kaldığı sessiz saatler.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Geri sayımın nasıl görüneceğini seçin.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Sürüm, emeği geçenler ve Mivora&apos;yı kaldırma.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Bu sayfa yakında geliyor.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Bu takvimi yeniden adlandır</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Henüz takvim yok. Eklemek için yukarıdan bir sağlayıcı seçin.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Alınıyor…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Şimdi yenile</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Kaydedildi. Bulunan etkinlik: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Etkin aralıkta yüklenen toplantı: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Kullanılacak ekranları işaretleyin. Ekran 1 birincil ekranınızdır.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Gösterileceği ekran</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Geri sayım süresi</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Uyarı sesi</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Davranış</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Özel…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Saniye sayısı</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>En fazla %lld–%lld sn (5 dakikaya kadar)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>%lld ile %lld sn arasında bir tam sayı girin.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Geri sayım bitince toplantı URL&apos;sini otomatik aç</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Bu toplantıdaysam geri sayımı atla</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora; Chrome, Chromium, Brave ve Edge&apos;in açık sekmelerini oturum dosyalarından okur ve bunlardan biri zaten bu toplantının katılma bağlantısındaysa tam ekran uyarıyı atlar. Gördüğü sekmeler birkaç saniye geriden gelebilir.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Başka bir toplantıdaysam geri sayımı atla</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Açıkken, herhangi bir tarayıcı sekmesi zaten bir Meet, Zoom, Teams, Webex, BlueJeans veya Whereby görüşmesindeyse Mivora sessiz kalır — böylece yeni bir toplantı, içinde olduğunuz toplantının üzerine açılmaz. Varsayılan olarak kapalı: Mivora bir görüşmedeyken bile sizi sonraki toplantı için uyarır.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Görüşmedeyken tam ekran yerine küçük pencerecik göster</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Siz bir görüşmedeyken bir toplantı başlarsa geri sayım, ekranı kaplamak yerine sağ alt köşede küçük bir pencerecik olarak başlar.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Oturum açılışında Mivora&apos;yı otomatik başlat</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Açıkken Mivora her oturum açışınızda başlar ve sistem tepsisinde sessizce çalışır.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora her toplantıdan %@ önce sizi uyaracak.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>akış geçerli UTF-8 değil</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>akıştaki toplantı sayısı önümüzdeki günler için sınırı (%lld) aşıyor; hiçbiri gösterilmiyor</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>Takvim URL&apos;si ayarlanmadı.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: reddedildi (https değil)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>Takvim URL&apos;si https:// kullanmalı</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Takvim akışı olağandışı büyük (5 MB&apos;tan fazla).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Takvime ulaşılamadı: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Takvim sunucusu HTTP %lld döndürdü.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Takvim akışı geçerli UTF-8 değil.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Takvim akışı, önümüzdeki 60 gün için toplantı sınırını (%lld) aşıyor.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Tam ekran geri sayım önizlemesini aç.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Tema ve renk düzeni</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Renk teması</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>“Renkler”, geri sayımın her saniyesinde farklı bir renk temasına geçer.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Arka planı sıfırla</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Geri sayım önizlemesi</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Bu hatırlatıcıyı düzenle</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Bu hatırlatıcıyı sil</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Hatırlatıcılarınız</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Uyarılar</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Bir hatırlatıcıda Ertele&apos;ye tıkladığınızda hatırlatıcı bu süre sonunda yeniden gelir.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>Listede hatırlatıcı yok.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Yeni hatırlatıcı ekle</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Bir hatırlatıcı göründüğünde aşağıda seçilen sesi çalar.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Toplantıdaysam hatırlatıcıyı atla</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Açıkken, herhangi bir tarayıcı sekmesi bir Meet, Zoom, Teams, Webex, BlueJeans veya Whereby görüşmesindeyken zamanı gelen hatırlatıcı kalıcı olarak atlanır — daha sonra gösterilmez. Yinelenen hatırlatıcılar bir sonraki zamanlarında yine çalar. Varsayılan olarak kapalı.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Toplantıdayken köşede küçük bir bildirim göster</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>Hatırlatıcı tüm ekranı kaplamak yerine sağ alt köşede mesajı, Ertele ve Anladım düğmeleriyle küçük bir kart olarak görünür — böylece görüşme sırasında gözden kaçmaz. “Toplantıdaysam hatırlatıcıyı atla” açıksa kullanılmaz. Toplantı dışında hatırlatıcı her zaman tüm ekranı kaplar.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Erteleme süresi</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 dk</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 dk</translation>
    </message>
    <message>
        <source>no free file name</source>
        <translation>kullanılabilir dosya adı yok</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: takvim akışı değil</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>Bu adres bir takvim akışı döndürmedi. Takvimin ICS bağlantısını kopyalayın.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora ayarlarını okuyamadı.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Dosya “%@” olarak saklandı. Mivora varsayılan ayarlarla başlatıldı.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>“%@” dosyası olduğu gibi bırakıldı. Şimdi yaptığınız değişiklikler kaydedilmeyecek.</translation>
    </message>
</context>
</TS>
