<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Tulis hal yang ingin Anda ingat.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Centang setidaknya satu hari untuk pengulangan.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Pilih waktu di masa mendatang.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Semua waktu harus di masa mendatang.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Pengingat tidak dapat disimpan. Coba waktu lain.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Waktu: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>tidak ada waktu</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>dipilih</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Pilih satu hari dan tambahkan setidaknya satu waktu.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Beberapa waktu tumpang-tindih pada hari yang sama. Sesuaikan agar dapat disimpan.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Aktif sekali: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Harian: %@ · mulai %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Mingguan: %@, %@ · mulai %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Ulangi: %@ · Waktu per minggu: %lld · mulai %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Mulai pada</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Pengingat tetap berbunyi saat Mode tidur aktif.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>Pengingat tetap senyap saat Mode tidur aktif.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Dipakai sebagai waktu pertama saat Anda menambahkan hari baru di bawah.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Sekali: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Harian: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Mingguan: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Pilih hari dan waktu</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Aktif sekarang · notifikasi disenyapkan</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Nonaktif · terjadwal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Pengingat baru</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Pengingat</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>Apa yang ingin Anda ingat?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kapan</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Waktu</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Sekali</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Harian</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Mingguan</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Kustom</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Seberapa sering pengingat ini diulang.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Tambah waktu</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Ingatkan saya juga pada waktu lain di hari ini.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Hapus waktu ini</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>Mode tidur hanya aktif saat Anda mengaktifkannya di atas.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Jadwal</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Jadwal otomatis</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Aktifkan dan nonaktifkan otomatis</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Izinkan alarm Pengingat</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Simpan jadwal</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Mode tidur</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Mode tidur sekarang</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Waktu %lld mulai</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Waktu %lld berakhir</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Tumpang-tindih dengan waktu lain di hari ini</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Hapus waktu %lld pada %@</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Ketuk hari untuk mengatur waktunya. Titik berarti hari itu sudah punya waktu.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Belum ada waktu. Mode tidur tidak akan aktif pada hari ini.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Salin ke semua hari</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Tambah waktu lain</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Tambah waktu</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Waktu per minggu: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>hari berikutnya</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Nonaktif pada pagi berikutnya.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Nonaktif pada hari yang sama.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hari ini</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Besok</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Senin</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Selasa</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Rabu</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Kamis</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Jumat</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabtu</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Minggu</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Sen</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Sel</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Rab</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Kam</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Jum</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Jejak</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Pita film</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Koin</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Pengosongan</translation>
    </message>
    <message>
        <source>%lld sec</source>
        <translation>%lld dtk</translation>
    </message>
    <message>
        <source>%lld min</source>
        <translation>%lld mnt</translation>
    </message>
    <message>
        <source>%llds</source>
        <translation>%lld dtk</translation>
    </message>
    <message>
        <source>%lldm</source>
        <translation>%lld mnt</translation>
    </message>
    <message>
        <source>%lldm %llds</source>
        <translation>%lld mnt %lld dtk</translation>
    </message>
    <message>
        <source>could not connect to the server</source>
        <translation>tidak dapat terhubung ke server</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>server tidak ditemukan</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>waktu permintaan habis</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>koneksi aman tidak dapat dibuat</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>dialihkan ke alamat yang bukan https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>terlalu banyak pengalihan</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>feed lebih besar dari 5 MB</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>unduhan terputus sebelum selesai</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>unduhan gagal</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Kalender</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>Kalender iCloud</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Kalender Yahoo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Tambah pengingat</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Hari sebelumnya</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Hari berikutnya</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Gabung ke rapat</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Gabung ke rapat ini sekarang. Mivora akan melewati pengingat hitung mundur.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Tidak ada rapat lagi hari ini</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Rapat berulang</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Rapat berikutnya</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Rapat berikutnya dalam %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Rapat berikutnya — dimulai sekarang</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>Hingga %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Aktif sekarang</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Jadwalkan mode tidur</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Membuka Pengaturan di tab Mode tidur</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Edit pengingat ini di Pengaturan</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Hapus pengingat</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Hapus pengingat ini.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Lihat lebih sedikit</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Lihat lainnya</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Sembunyikan pemberitahuan ini</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Pembaruan tersedia</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>Versi %@ siap diunduh</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Nonaktifkan</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Nonaktifkan Mode tidur</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Nonaktifkan Mode tidur agar hitung mundur rapat berjalan lagi.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Hitung mundur rapat nonaktif</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Gabung ke %@ sekarang?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora akan membuka rapat ini di browser Anda dan menghapus pengingat hitung mundurnya. Anda tidak akan mendapat peringatan layar penuh saat rapat akan dimulai.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Tetap gabung</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora tidak dapat membuka link rapat. Pastikan browser web sudah disiapkan.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Gabung</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Lewati rapat</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Lewati di Mivora — menyembunyikan rapat ini dan menghentikan hitung mundurnya. Kalender Anda tidak berubah.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Default sistem</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Segarkan kalender sekarang</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Keluar dari Mivora</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>Tidur hingga %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>Mode tidur aktif</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>Aktif — peringatan %@ sebelumnya</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Memantau kalender Anda</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Tidak ada rapat</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Pengingat</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Tidak ada pengingat</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Membuka Pengaturan di tab Pengingat</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Membuka formulir pengingat baru</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Sekarang</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>dtk lagi</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>mnt lagi</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld j</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>lagi</translation>
    </message>
    <message>
        <source>%lldh %lld</source>
        <translation>%lld j %lld</translation>
    </message>
    <message>
        <source>%lld h %lld min</source>
        <translation>%lld j %lld mnt</translation>
    </message>
    <message>
        <source>%lld h</source>
        <translation>%lld j</translation>
    </message>
    <message>
        <source>%lld d %lld h</source>
        <translation>%lld h %lld j</translation>
    </message>
    <message>
        <source>%lld d</source>
        <translation>%lld h</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Sepanjang hari</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>Berikutnya · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Berikutnya</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Jadwalkan rapat</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Beralih ke tema gelap</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Beralih ke tema terang</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Terang</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Mengalihkan Mivora ke tema gelap</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Mengalihkan Mivora ke tema terang</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Tema gelap</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora menggunakan tema terang</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora menggunakan tema gelap</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Nila</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Pasir</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Sage</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavender</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Batu</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Warna-warni</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Kertas</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Info selengkapnya</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Info selengkapnya tentang %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Buka Mivora</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Pengaturan…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Buka Tempat Sampah</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Copot Mivora?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Tindakan ini akan menghapus Mivora dari komputer Anda:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>aplikasinya, jika Anda memasangnya sendiri (AppImage atau salinan di folder home Anda)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>pengaturan Anda, termasuk URL kalender yang tersimpan di keyring Anda</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>data kalender dalam cache dan suara yang Anda tambahkan</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>entri Mivora di aplikasi startup Anda</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Semuanya dipindahkan ke Tempat Sampah. Mivora akan langsung keluar setelah pembersihan selesai. Kosongkan Tempat Sampah agar penghapusan menjadi permanen.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Tindakan ini tidak dapat diurungkan dari dalam Mivora.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Pencopotan tidak selesai.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora telah dicopot.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Pencopotan hampir selesai.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Data Mivora telah dihapus.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Item berikut tidak dapat dipindahkan ke Tempat Sampah:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Entri startup Mivora tidak dapat dihapus.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Semua data, pengaturan, dan aplikasi Mivora itu sendiri telah dipindahkan ke Tempat Sampah.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>Aplikasinya telah dipindahkan ke Tempat Sampah.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Data Mivora telah dibersihkan, tetapi aplikasinya tidak dapat dipindahkan ke Tempat Sampah secara otomatis.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>Aplikasi tidak dapat dipindahkan ke Tempat Sampah secara otomatis.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Klik OK dan pengelola file akan terbuka dengan Mivora terpilih agar Anda dapat memindahkannya ke Tempat Sampah secara manual.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Data dan pengaturan Mivora telah dipindahkan ke Tempat Sampah.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>Programnya (%@) dipasang oleh pengelola paket sistem Anda. Hapus dari sana, misalnya dengan &quot;sudo apt remove mivora&quot;.</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>Programnya terpasang untuk semua pengguna komputer ini. Untuk menghapusnya, hapus file berikut dengan hak administrator:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Untuk menghapus semuanya secara permanen, kosongkan Tempat Sampah.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Copot</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>File itu lebih besar dari 10 MB.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora tidak dapat memutar file itu. Coba MP3, M4A, atau WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Pilih file suara</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suara</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>PRATINJAU — KLIK DI MANA SAJA ATAU TEKAN ESC UNTUK MENUTUP</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Contoh Rapat</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>%lld detik lagi</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · membuat Anda tepat waktu di setiap rapat</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Gabung Sekarang</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Sembunyikan layar</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Tolak rapat</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>RAPAT DIMULAI</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Buka link rapat sekarang dan tutup hitung mundur ini.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Perkecil hitung mundur menjadi widget kecil di sudut — tetap berjalan.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Tutup hitung mundur ini tanpa membuka rapat.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Mengerti</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Tunda</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Tutup pengingat ini.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Ingatkan lagi dalam %lld mnt.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>PENGINGAT</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Gabung sekarang</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Tolak</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Klik untuk kembali ke hitung mundur layar penuh.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Lewati rapat ini dan tutup hitung mundur.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Klik untuk meluaskan</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>MENIT</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>DETIK</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>Pengingat Anda pukul %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Didukung oleh Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suara</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Putar suara yang dipilih</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Tambahkan suara sendiri…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Hapus suara ini</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Hubungkan kalender</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Kalender Anda</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Tempel URL kalender Anda</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Nama kalender</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validasi</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Petunjuk %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Layar %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Semua layar</translation>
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
        <translation>Pengaturan Mivora</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Copot Mivora…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Hapus Mivora dari komputer ini</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Copot Mivora</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versi %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Perangkat lunak ini disediakan “sebagaimana adanya”, tanpa jaminan apa pun.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Buka Google Kalender</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Buka Kalender Outlook</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Buka Kalender Yahoo</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>Buka Kalender iCloud</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>Di bilah sisi kiri, di bawah &apos;Settings for my calendars&apos;, klik kalender yang Anda inginkan — langkah inilah yang sering terlewat.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Gulir ke bawah ke bagian &apos;Integrate calendar&apos;.</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Salin link yang ditampilkan di bawah &apos;Secret address in iCal format&apos;.</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Buka Settings (ikon roda gigi, kanan atas), lalu Calendar, lalu &apos;Shared calendars&apos;.</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>Di bawah &apos;Publish a calendar&apos;, pilih kalender yang Anda inginkan dan setel ke &apos;Can view all details&apos;.</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Klik Publish, lalu salin link ICS yang diberikan.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>Di bilah sisi kiri, pilih kalender yang Anda inginkan, lalu buka menunya (panah kecil di samping namanya).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Pilih Share, lalu &apos;Get the iCal link&apos;.</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Salin link-nya.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>Di bilah sisi kiri, arahkan kursor ke kalender yang Anda inginkan dan klik ikon bagikan di samping namanya.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Aktifkan &apos;Public Calendar&apos;.</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Klik &apos;Copy Link&apos;.</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Tempel di kolom URL di bawah, lalu klik Validasi.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>kalender</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>URL harus diawali https:// atau webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Kalender ini sudah ada di daftar Anda.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Hitung mundur</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Hubungkan kalender yang harus dipantau Mivora.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>Berapa detik peringatan awal yang Anda inginkan?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Alarm Anda sendiri, dengan tunda dan peringatan.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Jam tenang saat Mivora tidak bersuara.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Pilih tampilan hitung mundur.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Versi, kredit, dan penghapusan Mivora.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Halaman ini segera hadir.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Ganti nama kalender ini</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Belum ada kalender. Pilih penyedia di atas untuk menambahkannya.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Mengambil…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Segarkan sekarang</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Tersimpan. Acara ditemukan: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Rapat yang dimuat dalam rentang aktif: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Centang layar yang akan digunakan. Layar 1 adalah layar utama Anda.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Tampilkan di layar</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Durasi hitung mundur</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Suara peringatan</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Perilaku</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Kustom…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Jumlah detik</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Terapkan</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>Maksimum %lld–%lld dtk (hingga 5 menit)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Masukkan bilangan bulat antara %lld dan %lld dtk.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Buka URL rapat secara otomatis saat hitung mundur selesai</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Lewati hitung mundur jika saya sudah ada di rapat ini</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora membaca tab yang terbuka di Chrome, Chromium, Brave, dan Edge dari file sesinya, lalu melewati peringatan layar penuh jika salah satunya sudah membuka link gabung rapat ini. Tab yang terbaca bisa tertinggal beberapa detik.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Lewati hitung mundur jika saya sedang di rapat lain</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Jika aktif, Mivora tidak bersuara saat ada tab browser yang sedang dalam panggilan Meet, Zoom, Teams, Webex, BlueJeans, atau Whereby — agar rapat baru tidak muncul menutupi rapat yang sedang Anda ikuti. Nonaktif secara default: Mivora tetap memberi tahu Anda tentang rapat berikutnya meski Anda sedang dalam panggilan.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Tampilkan widget kecil, bukan layar penuh, saat saya dalam panggilan</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Jika rapat dimulai saat Anda sedang dalam panggilan, hitung mundur dimulai sebagai widget kecil di sudut kanan bawah, bukan menutupi layar.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Jalankan Mivora otomatis saat login</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Jika aktif, Mivora berjalan setiap kali Anda login dan tinggal dengan tenang di baki sistem.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora akan memperingatkan Anda %@ sebelum setiap rapat.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>feed bukan UTF-8 yang valid</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>feed berisi lebih dari %lld rapat dalam beberapa hari ke depan; tidak ada yang ditampilkan</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>URL kalender belum disetel.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: ditolak (bukan https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>URL kalender harus menggunakan https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>Feed kalender sangat besar (lebih dari 5 MB).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Tidak dapat menjangkau kalender: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>Server kalender mengembalikan HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>Feed kalender bukan UTF-8 yang valid.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>Feed kalender berisi lebih dari %lld rapat dalam 60 hari ke depan.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pratinjau</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Buka pratinjau hitung mundur layar penuh.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Tema &amp; skema warna</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Tema warna</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>“Warna-warni” beralih ke tema warna lain setiap detik hitung mundur.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Atur ulang latar belakang</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Pratinjau hitung mundur</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Edit pengingat ini</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Hapus pengingat ini</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Pengingat Anda</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Peringatan</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Mengeklik Tunda pada pengingat akan memunculkannya lagi setelah selang waktu ini.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>Tidak ada pengingat dalam daftar.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Tambah pengingat baru</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Memutar suara yang dipilih di bawah saat pengingat muncul.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Lewati pengingat jika saya sedang rapat</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Jika aktif, pengingat yang jatuh tempo saat ada tab browser yang sedang dalam panggilan Meet, Zoom, Teams, Webex, BlueJeans, atau Whereby akan dilewati seterusnya — tidak ditampilkan nanti. Pengingat berulang tetap berbunyi pada waktu berikutnya. Nonaktif secara default.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Tampilkan pemberitahuan kecil di sudut saat saya sedang rapat</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>Alih-alih menutupi seluruh layar, pengingat muncul sebagai kartu kecil di sudut kanan bawah dengan pesannya, Tunda, dan Mengerti — agar tidak terlewat selama panggilan. Tidak digunakan jika “Lewati pengingat jika saya sedang rapat” aktif. Di luar rapat, pengingat selalu memenuhi layar.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Waktu tunda</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 mnt</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 mnt</translation>
    </message>
    <message>
        <source>no free file name</source>
        <translation>tidak ada nama file yang tersedia</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: bukan feed kalender</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>Alamat ini tidak mengembalikan feed kalender. Salin link ICS kalender.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora tidak dapat membaca pengaturannya.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>Berkas disimpan sebagai “%@”. Mivora dimulai dengan pengaturan bawaan.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>Berkas “%@” dibiarkan apa adanya. Perubahan yang Anda buat sekarang tidak akan disimpan.</translation>
    </message>
</context>
</TS>
