<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Escribe lo que quieres recordar.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Marca al menos un día para repetir.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Elige una hora futura.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Todas las horas deben ser futuras.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>No se pudo guardar el recordatorio. Prueba con otra hora.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Horarios: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>sin horarios</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>seleccionado</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Elige un día y añade al menos un horario.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Algunos horarios se solapan en el mismo día. Ajústalos para guardar.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Se activa una vez: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Diario: %@ · desde %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Semanal: %@, %@ · desde %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Se repite: %@ · Horarios por semana: %lld · desde %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Empieza el</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Los recordatorios seguirán sonando con el modo reposo activado.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>Los recordatorios no sonarán con el modo reposo activado.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Se usa como primer horario al añadir un día abajo.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Una vez: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Diario: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Semanal: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Elige días y horarios</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Activado · notificaciones silenciadas</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Desactivado · programado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Nuevo recordatorio</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>¿Qué quieres recordar?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>How often this reminder should repeat.</source>
        <translation>Con qué frecuencia se repite este recordatorio.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Añadir hora</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Recordármelo también a otra hora este día.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Repetir cada semana</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Quitar esta hora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>El modo reposo solo se activa cuando lo enciendes arriba.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Programación automática</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Activar y desactivar automáticamente</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Se activa</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Se desactiva</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Permitir alarmas de recordatorios</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Guardar programación</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Modo reposo</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Modo reposo ahora</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Inicio del horario %lld</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Fin del horario %lld</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Se solapa con otro horario de este día</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Quitar horario %lld (%@)</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Elige un día para definir sus horarios. Un punto indica que el día ya tiene horarios.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Aún no hay horarios. El modo reposo no se activará este día.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Copiar a todos los días</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Añadir otro horario</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Añadir un horario</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Horarios por semana: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>día siguiente</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Se desactiva a la mañana siguiente.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Se desactiva el mismo día.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trazo</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Cine</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Vaciado</translation>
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
        <translation>no se pudo conectar con el servidor</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>no se encontró el servidor</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>se agotó el tiempo de espera</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>no se pudo establecer una conexión segura</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>redirigido a una dirección que no es https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>demasiadas redirecciones</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>el calendario supera los 5 MB</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>la descarga se interrumpió antes de terminar</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>la descarga falló</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>Calendario de iCloud</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Calendario de Yahoo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Añadir recordatorio</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Día anterior</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Unirse a la reunión</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Únete ahora a esta reunión. Mivora omitirá la cuenta atrás.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>No hay más reuniones hoy</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Reunión periódica</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Próxima reunión</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Próxima reunión en %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Próxima reunión — empieza ahora</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>Hasta %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Programar el modo reposo</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Abre Ajustes en la pestaña Modo reposo</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Editar este recordatorio en Ajustes</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Eliminar recordatorio</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Eliminar este recordatorio.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Ver menos</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Ver más</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Ocultar este aviso</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>La versión %@ está lista para descargar</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Desactivar el modo reposo</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Desactiva el modo reposo para que vuelvan las cuentas atrás de las reuniones.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>Las cuentas atrás de reuniones están desactivadas</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>¿Unirte ahora a %@?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>Mivora abrirá esta reunión en tu navegador y quitará su cuenta atrás. No recibirás el aviso a pantalla completa cuando esté a punto de empezar.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Unirse igualmente</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>Mivora no pudo abrir el enlace de la reunión. Comprueba que haya un navegador web configurado.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Omitir reunión</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Omitir en Mivora — oculta esta reunión y detiene su cuenta atrás. Tu calendario no cambia.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Actualizar calendario ahora</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Salir de Mivora</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>En reposo hasta %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>El modo reposo está activado</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>Activado — aviso de %@</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Vigilando tu calendario</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Sin reuniones</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Sin recordatorios</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Abre Ajustes en la pestaña Recordatorio</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Abre el formulario de nuevo recordatorio</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>s para empezar</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>min para empezar</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld h</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>para empezar</translation>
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
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>A continuación · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Programar una reunión</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Cambiar al tema oscuro</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Cambiar al tema claro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Cambia Mivora al tema oscuro</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Cambia Mivora al tema claro</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Tema oscuro</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>Mivora usa el tema claro</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>Mivora usa el tema oscuro</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Arena</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salvia</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Piedra</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Más información sobre %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Abrir Mivora</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Abrir Papelera</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>¿Desinstalar Mivora?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Esto quitará Mivora de tu equipo:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>la aplicación, si la instalaste tú (una AppImage o una copia en tu carpeta personal)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>tus ajustes, incluida la URL del calendario guardada en tu llavero</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>los datos del calendario en caché y los sonidos que añadiste</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>la entrada de Mivora en tus aplicaciones de inicio</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Todo se mueve a la Papelera. Mivora se cerrará en cuanto termine la limpieza. Vacía la Papelera para que la eliminación sea definitiva.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Esto no se puede deshacer desde Mivora.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Desinstalación incompleta.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>Mivora se ha desinstalado.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Desinstalación casi completa.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Se han eliminado los datos de Mivora.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Estos elementos no se pudieron mover a la Papelera:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>No se pudo eliminar la entrada de inicio de Mivora.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Todos los datos y ajustes de Mivora, y la propia aplicación, se han movido a la Papelera.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>La propia aplicación se ha movido a la Papelera.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Los datos de Mivora se han limpiado, pero la aplicación no se pudo mover a la Papelera automáticamente.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>La aplicación no se pudo mover a la Papelera automáticamente.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Haz clic en Aceptar y se abrirá el gestor de archivos con Mivora seleccionado para que puedas moverlo a la Papelera manualmente.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Los datos y ajustes de Mivora se han movido a la Papelera.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>El programa (%@) se instaló con el gestor de paquetes del sistema. Desinstálalo desde ahí, por ejemplo con «sudo apt remove mivora».</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>El programa está instalado para todos los usuarios de este equipo. Para quitarlo, elimina estos archivos con permisos de administrador:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Para eliminarlo todo definitivamente, vacía la Papelera.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Ese archivo supera los 10 MB.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>Mivora no puede reproducir ese archivo. Prueba con un MP3, M4A o WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Elige un archivo de sonido</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>VISTA PREVIA — HAZ CLIC EN CUALQUIER PARTE O PULSA ESC PARA CERRAR</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Reunión de ejemplo</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Segundos restantes: %lld</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · para llegar a tiempo a cada reunión</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Unirse ahora</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Ocultar pantalla</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Rechazar reunión</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>LA REUNIÓN EMPIEZA</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Abre ahora el enlace de la reunión y cierra esta cuenta atrás.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Reduce la cuenta atrás a un pequeño widget en la esquina — sigue en marcha.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Cierra esta cuenta atrás sin abrir la reunión.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Cierra este recordatorio.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Recuérdamelo de nuevo en %lld min.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>RECORDATORIO</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Unirse ahora</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Haz clic para volver a la cuenta atrás a pantalla completa.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Omite esta reunión y cierra la cuenta atrás.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Haz clic para ampliar</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>MINUTOS</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SEGUNDOS</translation>
    </message>
    <message>
        <source>Your reminder at %@</source>
        <translation>Tu recordatorio · %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Con la tecnología de Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Reproducir el sonido seleccionado</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Añadir un sonido propio…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Quitar este sonido</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Conectar un calendario</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Tus calendarios</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Pega la URL de tu calendario</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Nombre del calendario</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Instrucciones de %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Pantalla %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Todas las pantallas</translation>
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
        <translation>Ajustes de Mivora</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Desinstalar Mivora…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Quitar Mivora de este equipo</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Desinstalar Mivora</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versión %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Este software se proporciona «tal cual», sin garantía de ningún tipo.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Abrir Google Calendar</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Abrir el calendario de Outlook</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Abrir el calendario de Yahoo</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>Abrir el calendario de iCloud</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>En la barra lateral izquierda, en &apos;Configuración de mis calendarios&apos;, haz clic en el calendario que quieras — este es el paso que más se olvida.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Desplázate hasta la sección &apos;Integrar el calendario&apos;.</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Copia el enlace que aparece en &apos;Dirección secreta en formato iCal&apos;.</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Abre Configuración (el icono del engranaje, arriba a la derecha), luego Calendario y después &apos;Calendarios compartidos&apos;.</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>En &apos;Publicar un calendario&apos;, elige el calendario que quieras y selecciona &apos;Puede ver todos los detalles&apos;.</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Haz clic en Publicar y copia el enlace ICS que aparece.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>En la barra lateral izquierda, selecciona el calendario que quieras y abre su menú (la pequeña flecha junto a su nombre).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Elige Compartir y luego &apos;Obtener enlace iCal&apos;.</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Copia el enlace.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>En la barra lateral izquierda, pasa el puntero sobre el calendario que quieras y haz clic en el icono de compartir junto a su nombre.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Activa &apos;Calendario público&apos;.</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Haz clic en &apos;Copiar enlace&apos;.</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Pégalo en el campo URL de abajo y haz clic en Validar.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>calendario</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>La URL debe empezar por https:// o webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Este calendario ya está en tu lista.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Conecta los calendarios que Mivora debe vigilar.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>¿Con cuántos segundos de antelación quieres el aviso?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Tus propias alarmas, con opción de posponer y avisos.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Horas tranquilas en las que Mivora guarda silencio.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Elige el aspecto de la cuenta atrás.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Versión, créditos y desinstalación de Mivora.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Esta página llegará pronto.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Renombrar este calendario</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Aún no hay calendarios. Elige un proveedor arriba para añadir uno.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Descargando…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Guardado. Eventos encontrados: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Reuniones cargadas en el periodo activo: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Marca las pantallas que quieras usar. La pantalla 1 es la principal.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Mostrar en pantalla</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Duración de la cuenta atrás</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Sonido de aviso</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Comportamiento</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>Number of seconds</source>
        <translation>Número de segundos</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Maximum %lld–%lld sec (up to 5 minutes)</source>
        <translation>De %lld a %lld s (hasta 5 minutos)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Introduce un número entero entre %lld y %lld s.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Abrir automáticamente la URL de la reunión al terminar la cuenta atrás</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Omitir la cuenta atrás si ya estoy en esta reunión</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>Mivora lee las pestañas abiertas de Chrome, Chromium, Brave y Edge en sus archivos de sesión y omite el aviso a pantalla completa si una de ellas ya está en el enlace de esta reunión. Las pestañas que ve pueden ir unos segundos por detrás.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Omitir la cuenta atrás si estoy en otra reunión</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Si está activado, Mivora no avisa cuando alguna pestaña del navegador ya está en una llamada de Meet, Zoom, Teams, Webex, BlueJeans o Whereby — así una nueva reunión no aparece encima de la que ya tienes. Desactivado por defecto: Mivora te avisará de la siguiente reunión aunque estés en una llamada.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Mostrar un pequeño widget en lugar de pantalla completa si estoy en una llamada</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Si una reunión empieza mientras estás en una llamada, la cuenta atrás aparece como un pequeño widget en la esquina inferior derecha en lugar de cubrir la pantalla.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Abrir Mivora automáticamente al iniciar sesión</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Si está activado, Mivora se abre cada vez que inicias sesión y espera discretamente en la bandeja del sistema.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>Mivora te avisará %@ antes de cada reunión.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>el calendario no es UTF-8 válido</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>el calendario tiene más de %lld reuniones en los próximos días; no se muestra ninguna</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>No hay ninguna URL de calendario configurada.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: rechazado (no es https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>La URL del calendario debe usar https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>El calendario es inusualmente grande (más de 5 MB).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>No se pudo acceder al calendario: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>El servidor del calendario devolvió HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>El calendario no es UTF-8 válido.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>El calendario tiene más de %lld reuniones en los próximos 60 días.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Abrir la vista previa de la cuenta atrás a pantalla completa.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Tema y esquema de color</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Tema de color</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>&apos;Colores&apos; cambia a otro tema de color en cada segundo de la cuenta atrás.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Restablecer fondo</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Vista previa de la cuenta atrás</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Editar este recordatorio</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Eliminar este recordatorio</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Tus recordatorios</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Al pulsar Posponer, el recordatorio vuelve a aparecer pasado este tiempo.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>No hay recordatorios en la lista.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Añadir nuevo recordatorio</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Reproduce el sonido elegido abajo cuando aparece un recordatorio.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Omitir el recordatorio si estoy en una reunión</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Si está activado, un recordatorio que vence mientras alguna pestaña del navegador está en una llamada de Meet, Zoom, Teams, Webex, BlueJeans o Whereby se omite definitivamente — no se muestra más tarde. Los recordatorios periódicos vuelven a sonar a su siguiente hora. Desactivado por defecto.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Mostrar un pequeño aviso en la esquina si estoy en una reunión</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>En lugar de cubrir toda la pantalla, el recordatorio aparece como una pequeña tarjeta en la esquina inferior derecha con su mensaje, Posponer y Entendido — así no pasa desapercibido durante una llamada. No se usa si &apos;Omitir el recordatorio si estoy en una reunión&apos; está activado. Fuera de las reuniones, el recordatorio siempre ocupa toda la pantalla.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Tiempo de aplazamiento</translation>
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
        <translation>no hay ningún nombre de archivo libre</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: no es un calendario</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>Esta dirección no devolvió un calendario. Copia el enlace ICS del calendario.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>Mivora no pudo leer su configuración.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>El archivo se conservó como «%@». Mivora se inició con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>El archivo «%@» se dejó como estaba. Los cambios que hagas ahora no se guardarán.</translation>
    </message>
</context>
</TS>
