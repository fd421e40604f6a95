<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Mivora</name>
    <message>
        <source>Type what you want to be reminded of.</source>
        <translation>Escreva o que você quer lembrar.</translation>
    </message>
    <message>
        <source>Tick at least one day to repeat on.</source>
        <translation>Marque pelo menos um dia para repetir.</translation>
    </message>
    <message>
        <source>Pick a time in the future.</source>
        <translation>Escolha um horário no futuro.</translation>
    </message>
    <message>
        <source>Every time needs to be in the future.</source>
        <translation>Todos os horários devem estar no futuro.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that reminder. Try a different time.</source>
        <translation>Não foi possível salvar o lembrete. Tente outro horário.</translation>
    </message>
    <message>
        <source>Times: %lld</source>
        <translation>Horários: %lld</translation>
    </message>
    <message>
        <source>no times</source>
        <translation>sem horários</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>selecionado</translation>
    </message>
    <message>
        <source>Pick a day and add at least one time.</source>
        <translation>Escolha um dia e adicione pelo menos um horário.</translation>
    </message>
    <message>
        <source>Some times overlap on the same day. Adjust them to save.</source>
        <translation>Alguns horários se sobrepõem no mesmo dia. Ajuste-os para salvar.</translation>
    </message>
    <message>
        <source>Turns on once: %@, %@</source>
        <translation>Ativa uma vez: %@, %@</translation>
    </message>
    <message>
        <source>Daily: %@ · starts %@</source>
        <translation>Diário: %@ · início %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@ · starts %@</source>
        <translation>Semanal: %@, %@ · início %@</translation>
    </message>
    <message>
        <source>Repeats: %@ · Times per week: %lld · starts %@</source>
        <translation>Repete: %@ · Horários por semana: %lld · início %@</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Starts on</source>
        <translation>Começa em</translation>
    </message>
    <message>
        <source>Reminders will still ring while Sleep mode is on.</source>
        <translation>Os lembretes tocam mesmo com o modo repouso ativado.</translation>
    </message>
    <message>
        <source>Reminders stay silent while Sleep mode is on.</source>
        <translation>Os lembretes ficam em silêncio no modo repouso.</translation>
    </message>
    <message>
        <source>Used as the first time when you add a new day below.</source>
        <translation>Usado como primeiro horário ao adicionar um novo dia abaixo.</translation>
    </message>
    <message>
        <source>Once: %@</source>
        <translation>Uma vez: %@</translation>
    </message>
    <message>
        <source>Daily: %@</source>
        <translation>Diário: %@</translation>
    </message>
    <message>
        <source>Weekly: %@, %@</source>
        <translation>Semanal: %@, %@</translation>
    </message>
    <message>
        <source>Choose days and times</source>
        <translation>Escolha dias e horários</translation>
    </message>
    <message>
        <source>On now · notifications silenced</source>
        <translation>Ativado agora · notificações silenciadas</translation>
    </message>
    <message>
        <source>Off · scheduled</source>
        <translation>Desativado · agendado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Novo lembrete</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>What do you want to be reminded of?</source>
        <translation>O que você quer lembrar?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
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
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diário</translation>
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
        <translation>Com que frequência este lembrete se repete.</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Adicionar horário</translation>
    </message>
    <message>
        <source>Also remind me at another time on this day.</source>
        <translation>Lembrar também em outro horário neste dia.</translation>
    </message>
    <message>
        <source>Repeat it</source>
        <translation>Repetir toda semana</translation>
    </message>
    <message>
        <source>Remove this time</source>
        <translation>Remover este horário</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Sleep mode only turns on when you switch it on above.</source>
        <translation>O modo repouso só é ativado quando você o liga acima.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Agendamento</translation>
    </message>
    <message>
        <source>Automatic schedule</source>
        <translation>Agendamento automático</translation>
    </message>
    <message>
        <source>Turn on and off automatically</source>
        <translation>Ativar e desativar automaticamente</translation>
    </message>
    <message>
        <source>Turns on</source>
        <translation>Ativação</translation>
    </message>
    <message>
        <source>Turns off</source>
        <translation>Desativação</translation>
    </message>
    <message>
        <source>Allow Reminder alarms</source>
        <translation>Permitir alarmes de lembretes</translation>
    </message>
    <message>
        <source>Save schedule</source>
        <translation>Salvar agendamento</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Modo repouso</translation>
    </message>
    <message>
        <source>Sleep mode now</source>
        <translation>Modo repouso agora</translation>
    </message>
    <message>
        <source>Time %lld starts</source>
        <translation>Início do horário %lld</translation>
    </message>
    <message>
        <source>Time %lld ends</source>
        <translation>Fim do horário %lld</translation>
    </message>
    <message>
        <source>Overlaps another time on this day</source>
        <translation>Conflita com outro horário neste dia</translation>
    </message>
    <message>
        <source>Remove time %lld on %@</source>
        <translation>Remover horário %lld (%@)</translation>
    </message>
    <message>
        <source>Tap a day to set its times. A dot means the day has times set.</source>
        <translation>Clique em um dia para definir os horários dele. Um ponto indica que o dia tem horários.</translation>
    </message>
    <message>
        <source>No times yet. Sleep mode won&apos;t turn on this day.</source>
        <translation>Ainda sem horários. O modo repouso não será ativado neste dia.</translation>
    </message>
    <message>
        <source>Copy to all days</source>
        <translation>Copiar para todos os dias</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Adicionar outro horário</translation>
    </message>
    <message>
        <source>Add a time</source>
        <translation>Adicionar um horário</translation>
    </message>
    <message>
        <source>Times per week: %lld</source>
        <translation>Horários por semana: %lld</translation>
    </message>
    <message>
        <source>next day</source>
        <translation>dia seguinte</translation>
    </message>
    <message>
        <source>Turns off the next morning.</source>
        <translation>Desativa na manhã seguinte.</translation>
    </message>
    <message>
        <source>Turns off the same day.</source>
        <translation>Desativa no mesmo dia.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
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
        <translation>Seg</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Ter</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Qua</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Sex</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Traço</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Unloading</source>
        <translation>Esvaziamento</translation>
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
        <translation>não foi possível conectar ao servidor</translation>
    </message>
    <message>
        <source>server not found</source>
        <translation>servidor não encontrado</translation>
    </message>
    <message>
        <source>the request timed out</source>
        <translation>tempo de espera esgotado</translation>
    </message>
    <message>
        <source>a secure connection could not be made</source>
        <translation>não foi possível estabelecer uma conexão segura</translation>
    </message>
    <message>
        <source>redirected to an address that is not https</source>
        <translation>redirecionado para um endereço que não é https</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>redirecionamentos demais</translation>
    </message>
    <message>
        <source>the feed is larger than 5 MB</source>
        <translation>o calendário é maior que 5 MB</translation>
    </message>
    <message>
        <source>the download was cut off before its end</source>
        <translation>o download foi interrompido antes do fim</translation>
    </message>
    <message>
        <source>the download failed</source>
        <translation>o download falhou</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Agenda</translation>
    </message>
    <message>
        <source>iCloud Calendar</source>
        <translation>Calendário do iCloud</translation>
    </message>
    <message>
        <source>Yahoo Calendar</source>
        <translation>Calendário do Yahoo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Add a reminder</source>
        <translation>Adicionar lembrete</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Dia anterior</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Próximo dia</translation>
    </message>
    <message>
        <source>Join meeting</source>
        <translation>Entrar na reunião</translation>
    </message>
    <message>
        <source>Join this meeting now. Mivora will skip the countdown reminder.</source>
        <translation>Entrar nesta reunião agora. O Mivora não mostrará a contagem regressiva.</translation>
    </message>
    <message>
        <source>No more meetings today</source>
        <translation>Não há mais reuniões hoje</translation>
    </message>
    <message>
        <source>Repeating meeting</source>
        <translation>Reunião recorrente</translation>
    </message>
    <message>
        <source>Next meeting</source>
        <translation>Próxima reunião</translation>
    </message>
    <message>
        <source>Next meeting in %@</source>
        <translation>Próxima reunião em %@</translation>
    </message>
    <message>
        <source>Next meeting — starting now</source>
        <translation>Próxima reunião — começa agora</translation>
    </message>
    <message>
        <source>Until %@</source>
        <translation>Até %@</translation>
    </message>
    <message>
        <source>On now</source>
        <translation>Ativado agora</translation>
    </message>
    <message>
        <source>Schedule sleep mode</source>
        <translation>Agendar modo repouso</translation>
    </message>
    <message>
        <source>Opens Settings on the Sleep mode tab</source>
        <translation>Abre as Configurações na aba Modo repouso</translation>
    </message>
    <message>
        <source>Edit this reminder in Settings</source>
        <translation>Editar este lembrete nas Configurações</translation>
    </message>
    <message>
        <source>Delete reminder</source>
        <translation>Excluir lembrete</translation>
    </message>
    <message>
        <source>Delete this reminder.</source>
        <translation>Excluir este lembrete.</translation>
    </message>
    <message>
        <source>See less</source>
        <translation>Ver menos</translation>
    </message>
    <message>
        <source>See more</source>
        <translation>Ver mais</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Ocultar este aviso</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Version %@ is ready to download</source>
        <translation>A versão %@ está pronta para download</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Turn off Sleep mode</source>
        <translation>Desativar modo repouso</translation>
    </message>
    <message>
        <source>Turn off Sleep mode so meeting countdowns run again.</source>
        <translation>Desative o modo repouso para que as contagens regressivas das reuniões voltem a funcionar.</translation>
    </message>
    <message>
        <source>Meeting countdowns are off</source>
        <translation>As contagens regressivas das reuniões estão desativadas</translation>
    </message>
    <message>
        <source>Join %@ now?</source>
        <translation>Entrar em %@ agora?</translation>
    </message>
    <message>
        <source>Mivora will open this meeting in your browser and remove the countdown reminder for it. You won&apos;t get the full-screen alert when it&apos;s about to start.</source>
        <translation>O Mivora vai abrir esta reunião no seu navegador e remover a contagem regressiva dela. Você não receberá o alerta em tela cheia quando ela estiver para começar.</translation>
    </message>
    <message>
        <source>Join anyway</source>
        <translation>Entrar mesmo assim</translation>
    </message>
    <message>
        <source>Mivora couldn&apos;t open the meeting link. Check that a web browser is set up.</source>
        <translation>O Mivora não conseguiu abrir o link da reunião. Verifique se há um navegador configurado.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Skip meeting</source>
        <translation>Ignorar reunião</translation>
    </message>
    <message>
        <source>Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn&apos;t changed.</source>
        <translation>Ignorar no Mivora — oculta esta reunião e para a contagem regressiva. Seu calendário não é alterado.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Refresh calendar now</source>
        <translation>Atualizar calendário agora</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Quit Mivora</source>
        <translation>Sair do Mivora</translation>
    </message>
    <message>
        <source>Sleeping until %@</source>
        <translation>Em repouso até %@</translation>
    </message>
    <message>
        <source>Sleep mode is on</source>
        <translation>O modo repouso está ativado</translation>
    </message>
    <message>
        <source>On — %@ warning</source>
        <translation>Ativado — aviso de %@</translation>
    </message>
    <message>
        <source>Watching your calendar</source>
        <translation>Monitorando seu calendário</translation>
    </message>
    <message>
        <source>No meetings</source>
        <translation>Nenhuma reunião</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>No reminders</source>
        <translation>Nenhum lembrete</translation>
    </message>
    <message>
        <source>Opens Settings on the Reminder tab</source>
        <translation>Abre as Configurações na aba Lembrete</translation>
    </message>
    <message>
        <source>Opens the new reminder form</source>
        <translation>Abre o formulário de novo lembrete</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>sec to go</source>
        <translation>s para começar</translation>
    </message>
    <message>
        <source>min to go</source>
        <translation>min para começar</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld h</translation>
    </message>
    <message>
        <source>to go</source>
        <translation>para começar</translation>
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
        <translation>Dia inteiro</translation>
    </message>
    <message>
        <source>Up next · %@</source>
        <translation>A seguir · %@</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>A seguir</translation>
    </message>
    <message>
        <source>Schedule a meeting</source>
        <translation>Agendar uma reunião</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Mudar para o tema escuro</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Mudar para o tema claro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Switches Mivora to the dark theme</source>
        <translation>Muda o Mivora para o tema escuro</translation>
    </message>
    <message>
        <source>Switches Mivora to the light theme</source>
        <translation>Muda o Mivora para o tema claro</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Tema escuro</translation>
    </message>
    <message>
        <source>Mivora is using the light theme</source>
        <translation>O Mivora usa o tema claro</translation>
    </message>
    <message>
        <source>Mivora is using the dark theme</source>
        <translation>O Mivora usa o tema escuro</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Areia</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Sálvia</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Pedra</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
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
        <translation>Ativado</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Mais informações</translation>
    </message>
    <message>
        <source>More info about %@</source>
        <translation>Mais informações sobre %@</translation>
    </message>
    <message>
        <source>Open Mivora</source>
        <translation>Abrir o Mivora</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Abrir Lixeira</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Uninstall Mivora?</source>
        <translation>Desinstalar o Mivora?</translation>
    </message>
    <message>
        <source>This will remove Mivora from your computer:</source>
        <translation>Isto removerá o Mivora do seu computador:</translation>
    </message>
    <message>
        <source>the application, when you installed it yourself (an AppImage or a copy in your home folder)</source>
        <translation>o aplicativo, se você mesmo o instalou (um AppImage ou uma cópia na sua pasta pessoal)</translation>
    </message>
    <message>
        <source>your settings, including the calendar URL stored in your keyring</source>
        <translation>suas configurações, incluindo a URL do calendário guardada no seu chaveiro</translation>
    </message>
    <message>
        <source>cached calendar data and any sounds you added</source>
        <translation>os dados do calendário em cache e os sons que você adicionou</translation>
    </message>
    <message>
        <source>Mivora&apos;s entry in your startup applications</source>
        <translation>a entrada do Mivora nos aplicativos de inicialização</translation>
    </message>
    <message>
        <source>Everything is moved to the Trash. Mivora will quit immediately after the cleanup finishes. Empty your Trash to make the removal permanent.</source>
        <translation>Tudo é movido para a Lixeira. O Mivora será fechado logo após a limpeza. Esvazie a Lixeira para tornar a remoção permanente.</translation>
    </message>
    <message>
        <source>This cannot be undone from inside Mivora.</source>
        <translation>Isto não pode ser desfeito pelo Mivora.</translation>
    </message>
    <message>
        <source>Uninstall incomplete.</source>
        <translation>Desinstalação incompleta.</translation>
    </message>
    <message>
        <source>Mivora has been uninstalled.</source>
        <translation>O Mivora foi desinstalado.</translation>
    </message>
    <message>
        <source>Uninstall mostly complete.</source>
        <translation>Desinstalação quase concluída.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been removed.</source>
        <translation>Os dados do Mivora foram removidos.</translation>
    </message>
    <message>
        <source>These items could not be moved to the Trash:</source>
        <translation>Não foi possível mover estes itens para a Lixeira:</translation>
    </message>
    <message>
        <source>Mivora&apos;s startup entry could not be removed.</source>
        <translation>Não foi possível remover a entrada de inicialização do Mivora.</translation>
    </message>
    <message>
        <source>All of Mivora&apos;s data, settings, and the application itself have been moved to your Trash.</source>
        <translation>Todos os dados e configurações do Mivora, e o próprio aplicativo, foram movidos para a Lixeira.</translation>
    </message>
    <message>
        <source>The application itself has been moved to your Trash.</source>
        <translation>O próprio aplicativo foi movido para a Lixeira.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data has been cleaned up, but the application could not be moved to the Trash automatically.</source>
        <translation>Os dados do Mivora foram limpos, mas não foi possível mover o aplicativo para a Lixeira automaticamente.</translation>
    </message>
    <message>
        <source>The application could not be moved to the Trash automatically.</source>
        <translation>Não foi possível mover o aplicativo para a Lixeira automaticamente.</translation>
    </message>
    <message>
        <source>Click OK and the file manager will open with Mivora selected so you can move it to the Trash manually.</source>
        <translation>Clique em OK e o gerenciador de arquivos será aberto com o Mivora selecionado para que você possa movê-lo para a Lixeira manualmente.</translation>
    </message>
    <message>
        <source>Mivora&apos;s data and settings have been moved to your Trash.</source>
        <translation>Os dados e configurações do Mivora foram movidos para a Lixeira.</translation>
    </message>
    <message>
        <source>The program itself (%@) was installed by your system&apos;s package manager. Remove it there, for example with &quot;sudo apt remove mivora&quot;.</source>
        <translation>O programa em si (%@) foi instalado pelo gerenciador de pacotes do sistema. Remova-o por lá, por exemplo com “sudo apt remove mivora”.</translation>
    </message>
    <message>
        <source>The program itself is installed for all users of this computer. To remove it, delete these files with administrator rights:</source>
        <translation>O programa em si está instalado para todos os usuários deste computador. Para removê-lo, exclua estes arquivos com permissões de administrador:</translation>
    </message>
    <message>
        <source>To permanently delete everything, empty your Trash.</source>
        <translation>Para excluir tudo permanentemente, esvazie a Lixeira.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>That file is larger than 10 MB.</source>
        <translation>Esse arquivo é maior que 10 MB.</translation>
    </message>
    <message>
        <source>Mivora can&apos;t play that file. Try an MP3, M4A or WAV.</source>
        <translation>O Mivora não consegue reproduzir esse arquivo. Experimente um MP3, M4A ou WAV.</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Escolha um arquivo de som</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE</source>
        <translation>PRÉ-VISUALIZAÇÃO — CLIQUE EM QUALQUER LUGAR OU PRESSIONE ESC PARA FECHAR</translation>
    </message>
    <message>
        <source>Sample Meeting</source>
        <translation>Reunião de exemplo</translation>
    </message>
    <message>
        <source>%lld seconds remaining</source>
        <translation>Segundos restantes: %lld</translation>
    </message>
    <message>
        <source>Mivora · keeping you on time for every meeting</source>
        <translation>Mivora · pontual em todas as reuniões</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>Entrar agora</translation>
    </message>
    <message>
        <source>Hide screen</source>
        <translation>Ocultar tela</translation>
    </message>
    <message>
        <source>Decline meeting</source>
        <translation>Recusar reunião</translation>
    </message>
    <message>
        <source>MEETING STARTING</source>
        <translation>A REUNIÃO VAI COMEÇAR</translation>
    </message>
    <message>
        <source>Open the meeting link now and dismiss this countdown.</source>
        <translation>Abrir o link da reunião agora e fechar esta contagem regressiva.</translation>
    </message>
    <message>
        <source>Shrink the countdown to a small widget in the corner — it keeps running.</source>
        <translation>Reduzir a contagem regressiva a um pequeno widget no canto — ela continua correndo.</translation>
    </message>
    <message>
        <source>Dismiss this countdown and don&apos;t open the meeting.</source>
        <translation>Fechar esta contagem regressiva sem abrir a reunião.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Adiar</translation>
    </message>
    <message>
        <source>Dismiss this reminder.</source>
        <translation>Fechar este lembrete.</translation>
    </message>
    <message>
        <source>Remind me again in %lld min.</source>
        <translation>Lembrar de novo em %lld min.</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>LEMBRETE</translation>
    </message>
    <message>
        <source>Join now</source>
        <translation>Entrar agora</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Click to bring the full-screen countdown back.</source>
        <translation>Clique para voltar à contagem regressiva em tela cheia.</translation>
    </message>
    <message>
        <source>Skip this meeting and dismiss the countdown.</source>
        <translation>Ignorar esta reunião e fechar a contagem regressiva.</translation>
    </message>
    <message>
        <source>Click to expand</source>
        <translation>Clique para expandir</translation>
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
        <translation>Seu lembrete · %@</translation>
    </message>
    <message>
        <source>Powered by Mivora</source>
        <translation>Com tecnologia Mivora</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation>Reproduzir o som selecionado</translation>
    </message>
    <message>
        <source>Add your own sound…</source>
        <translation>Adicionar seu próprio som…</translation>
    </message>
    <message>
        <source>Remove this sound</source>
        <translation>Remover este som</translation>
    </message>
    <message>
        <source>Connect a calendar</source>
        <translation>Conectar um calendário</translation>
    </message>
    <message>
        <source>Your calendars</source>
        <translation>Seus calendários</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Paste your calendar URL</source>
        <translation>Cole a URL do seu calendário</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Nome do calendário</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>%@ Instructions</source>
        <translation>Instruções para %@</translation>
    </message>
    <message>
        <source>Screen %lld</source>
        <translation>Tela %lld</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Todas as telas</translation>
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
        <translation>Configurações do Mivora</translation>
    </message>
    <message>
        <source>Uninstall Mivora…</source>
        <translation>Desinstalar o Mivora…</translation>
    </message>
    <message>
        <source>Remove Mivora from this computer</source>
        <translation>Remover o Mivora deste computador</translation>
    </message>
    <message>
        <source>Uninstall Mivora</source>
        <translation>Desinstalar o Mivora</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versão %@</translation>
    </message>
    <message>
        <source>This software is provided “as is”, without warranty of any kind.</source>
        <translation>Este software é fornecido “como está”, sem garantia de qualquer tipo.</translation>
    </message>
    <message>
        <source>Open Google Calendar</source>
        <translation>Abrir o Google Agenda</translation>
    </message>
    <message>
        <source>Open Outlook Calendar</source>
        <translation>Abrir o Calendário do Outlook</translation>
    </message>
    <message>
        <source>Open Yahoo Calendar</source>
        <translation>Abrir o Calendário do Yahoo</translation>
    </message>
    <message>
        <source>Open iCloud Calendar</source>
        <translation>Abrir o Calendário do iCloud</translation>
    </message>
    <message>
        <source>In the left sidebar, under &apos;Settings for my calendars&apos;, click the calendar you want — this is the step people miss.</source>
        <translation>Na barra lateral esquerda, em &apos;Configurações das minhas agendas&apos;, clique na agenda desejada — este é o passo que muitos esquecem.</translation>
    </message>
    <message>
        <source>Scroll down to the &apos;Integrate calendar&apos; section.</source>
        <translation>Role até a seção &apos;Integrar agenda&apos;.</translation>
    </message>
    <message>
        <source>Copy the link shown under &apos;Secret address in iCal format&apos;.</source>
        <translation>Copie o link em &apos;Endereço secreto no formato iCal&apos;.</translation>
    </message>
    <message>
        <source>Open Settings (the gear icon, top-right), then Calendar, then &apos;Shared calendars&apos;.</source>
        <translation>Abra as Configurações (o ícone de engrenagem, no canto superior direito), depois Calendário e depois &apos;Calendários compartilhados&apos;.</translation>
    </message>
    <message>
        <source>Under &apos;Publish a calendar&apos;, pick the calendar you want and set it to &apos;Can view all details&apos;.</source>
        <translation>Em &apos;Publicar um calendário&apos;, escolha o calendário desejado e defina &apos;Pode ver todos os detalhes&apos;.</translation>
    </message>
    <message>
        <source>Click Publish, then copy the ICS link it gives you.</source>
        <translation>Clique em Publicar e copie o link ICS gerado.</translation>
    </message>
    <message>
        <source>In the left sidebar, select the calendar you want, then open its menu (the small arrow beside its name).</source>
        <translation>Na barra lateral esquerda, selecione o calendário desejado e abra o menu dele (a pequena seta ao lado do nome).</translation>
    </message>
    <message>
        <source>Choose Share, then &apos;Get the iCal link&apos;.</source>
        <translation>Escolha Compartilhar e depois &apos;Obter link do iCal&apos;.</translation>
    </message>
    <message>
        <source>Copy the link.</source>
        <translation>Copie o link.</translation>
    </message>
    <message>
        <source>In the left sidebar, hover over the calendar you want and click the share icon next to its name.</source>
        <translation>Na barra lateral esquerda, passe o ponteiro sobre o calendário desejado e clique no ícone de compartilhar ao lado do nome.</translation>
    </message>
    <message>
        <source>Turn on &apos;Public Calendar&apos;.</source>
        <translation>Ative &apos;Calendário público&apos;.</translation>
    </message>
    <message>
        <source>Click &apos;Copy Link&apos;.</source>
        <translation>Clique em &apos;Copiar link&apos;.</translation>
    </message>
    <message>
        <source>Paste it in the URL field below, then click Validate.</source>
        <translation>Cole-o no campo de URL abaixo e clique em Validar.</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>calendário</translation>
    </message>
    <message>
        <source>URL must start with https:// or webcal://</source>
        <translation>A URL deve começar com https:// ou webcal://</translation>
    </message>
    <message>
        <source>This calendar is already in your list.</source>
        <translation>Este calendário já está na sua lista.</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Contagem regressiva</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Connect the calendars Mivora should watch.</source>
        <translation>Conecte os calendários que o Mivora deve monitorar.</translation>
    </message>
    <message>
        <source>How many seconds of heads-up do you want?</source>
        <translation>Com quantos segundos de antecedência você quer ser avisado?</translation>
    </message>
    <message>
        <source>Your own alarms, with snooze and alerts.</source>
        <translation>Seus próprios alarmes, com adiamento e alertas.</translation>
    </message>
    <message>
        <source>Quiet hours when Mivora stays silent.</source>
        <translation>Horas de silêncio em que o Mivora não toca.</translation>
    </message>
    <message>
        <source>Pick how the countdown looks.</source>
        <translation>Escolha a aparência da contagem regressiva.</translation>
    </message>
    <message>
        <source>Version, credits and removing Mivora.</source>
        <translation>Versão, créditos e remoção do Mivora.</translation>
    </message>
    <message>
        <source>This page is on its way.</source>
        <translation>Esta página está a caminho.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Rename this calendar</source>
        <translation>Renomear este calendário</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>No calendars yet. Pick a provider above to add one.</source>
        <translation>Nenhum calendário ainda. Escolha um provedor acima para adicionar um.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Saved. Events found: %lld</source>
        <translation>Salvo. Eventos encontrados: %lld</translation>
    </message>
    <message>
        <source>Meetings loaded in the active window: %lld</source>
        <translation>Reuniões carregadas no período ativo: %lld</translation>
    </message>
    <message>
        <source>Tick the screens to use. Screen 1 is your primary screen.</source>
        <translation>Marque as telas a usar. A tela 1 é a principal.</translation>
    </message>
    <message>
        <source>Show on screen</source>
        <translation>Mostrar na tela</translation>
    </message>
    <message>
        <source>Countdown duration</source>
        <translation>Duração da contagem regressiva</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Som de alerta</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Comportamento</translation>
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
        <translation>De %lld a %lld s (até 5 minutos)</translation>
    </message>
    <message>
        <source>Enter a whole number between %lld and %lld sec.</source>
        <translation>Digite um número inteiro entre %lld e %lld s.</translation>
    </message>
    <message>
        <source>Open meeting URL automatically when countdown ends</source>
        <translation>Abrir a URL da reunião automaticamente ao fim da contagem regressiva</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m already in this meeting</source>
        <translation>Ignorar a contagem regressiva se eu já estiver nesta reunião</translation>
    </message>
    <message>
        <source>Mivora reads the open tabs of Chrome, Chromium, Brave and Edge from their session files and skips the full-screen alert when one of them is already on this meeting&apos;s join link. The tabs it sees can lag a few seconds behind.</source>
        <translation>O Mivora lê as abas abertas do Chrome, Chromium, Brave e Edge nos arquivos de sessão deles e ignora o alerta em tela cheia quando uma delas já está no link desta reunião. As abas detectadas podem ter alguns segundos de atraso.</translation>
    </message>
    <message>
        <source>Skip the countdown if I&apos;m in another meeting</source>
        <translation>Ignorar a contagem regressiva se eu estiver em outra reunião</translation>
    </message>
    <message>
        <source>When on, Mivora stays silent if any browser tab is already on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call — so a new meeting doesn&apos;t pop up over the one you&apos;re already in. Off by default: Mivora will still alert you about the next meeting even while you&apos;re on a call.</source>
        <translation>Quando ativado, o Mivora fica em silêncio se alguma aba do navegador já estiver em uma chamada do Meet, Zoom, Teams, Webex, BlueJeans ou Whereby — assim uma nova reunião não aparece sobre aquela em que você já está. Desativado por padrão: o Mivora ainda avisará sobre a próxima reunião mesmo durante uma chamada.</translation>
    </message>
    <message>
        <source>Show a small widget instead of full screen when I&apos;m on a call</source>
        <translation>Mostrar um pequeno widget em vez da tela cheia quando eu estiver em uma chamada</translation>
    </message>
    <message>
        <source>If a meeting starts while you are on a call, the countdown begins as a small widget in the bottom-right corner, instead of covering the screen.</source>
        <translation>Se uma reunião começar enquanto você estiver em uma chamada, a contagem regressiva começa como um pequeno widget no canto inferior direito, em vez de cobrir a tela.</translation>
    </message>
    <message>
        <source>Launch Mivora automatically at login</source>
        <translation>Abrir o Mivora automaticamente ao iniciar a sessão</translation>
    </message>
    <message>
        <source>When on, Mivora starts every time you log in and lives quietly in your tray.</source>
        <translation>Quando ativado, o Mivora é aberto sempre que você inicia a sessão e fica discretamente na área de notificação.</translation>
    </message>
    <message>
        <source>Mivora will warn you %@ before each meeting.</source>
        <translation>O Mivora vai avisar você %@ antes de cada reunião.</translation>
    </message>
    <message>
        <source>the feed is not valid UTF-8</source>
        <translation>o calendário não é UTF-8 válido</translation>
    </message>
    <message>
        <source>the feed holds more than %lld meetings in the coming days; none are shown</source>
        <translation>o calendário tem mais de %lld reuniões nos próximos dias; nenhuma é mostrada</translation>
    </message>
    <message>
        <source>No calendar URL configured.</source>
        <translation>Nenhuma URL de calendário configurada.</translation>
    </message>
    <message>
        <source>%@: rejected (not https)</source>
        <translation>%@: recusado (não é https)</translation>
    </message>
    <message>
        <source>%@: HTTP %lld</source>
        <translation>%@: HTTP %lld</translation>
    </message>
    <message>
        <source>Calendar URL must use https://</source>
        <translation>A URL do calendário deve usar https://</translation>
    </message>
    <message>
        <source>Calendar feed is unusually large (over 5 MB).</source>
        <translation>O calendário é grande demais (mais de 5 MB).</translation>
    </message>
    <message>
        <source>Could not reach calendar: %@</source>
        <translation>Não foi possível acessar o calendário: %@</translation>
    </message>
    <message>
        <source>Calendar server returned HTTP %lld.</source>
        <translation>O servidor do calendário retornou HTTP %lld.</translation>
    </message>
    <message>
        <source>Calendar feed is not valid UTF-8.</source>
        <translation>O calendário não é UTF-8 válido.</translation>
    </message>
    <message>
        <source>Calendar feed holds more than %lld meetings in the next 60 days.</source>
        <translation>O calendário tem mais de %lld reuniões nos próximos 60 dias.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>Open the full-screen countdown preview.</source>
        <translation>Abrir a pré-visualização da contagem regressiva em tela cheia.</translation>
    </message>
    <message>
        <source>Theme &amp; color scheme</source>
        <translation>Tema e esquema de cores</translation>
    </message>
    <message>
        <source>Color theme</source>
        <translation>Tema de cores</translation>
    </message>
    <message>
        <source>&quot;Colors&quot; switches to a different color theme every second of the countdown.</source>
        <translation>&apos;Cores&apos; muda para outro tema de cores a cada segundo da contagem regressiva.</translation>
    </message>
    <message>
        <source>Reset background</source>
        <translation>Redefinir fundo</translation>
    </message>
    <message>
        <source>Countdown preview</source>
        <translation>Pré-visualização da contagem regressiva</translation>
    </message>
    <message>
        <source>Edit this reminder</source>
        <translation>Editar este lembrete</translation>
    </message>
    <message>
        <source>Delete this reminder</source>
        <translation>Excluir este lembrete</translation>
    </message>
    <message>
        <source>Your reminders</source>
        <translation>Seus lembretes</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Tapping Snooze on a reminder brings it back after this long.</source>
        <translation>Ao clicar em Adiar, o lembrete volta depois deste tempo.</translation>
    </message>
    <message>
        <source>There are no reminders in the list.</source>
        <translation>Não há lembretes na lista.</translation>
    </message>
    <message>
        <source>Add new reminder</source>
        <translation>Adicionar novo lembrete</translation>
    </message>
    <message>
        <source>Plays the sound chosen below when a reminder appears.</source>
        <translation>Toca o som escolhido abaixo quando um lembrete aparece.</translation>
    </message>
    <message>
        <source>Skip reminder if I&apos;m in a meeting</source>
        <translation>Ignorar o lembrete se eu estiver em uma reunião</translation>
    </message>
    <message>
        <source>When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders still fire at their next time. Off by default.</source>
        <translation>Quando ativado, um lembrete que vence enquanto alguma aba do navegador está em uma chamada do Meet, Zoom, Teams, Webex, BlueJeans ou Whereby é ignorado de vez — ele não aparece depois. Lembretes recorrentes ainda tocam no próximo horário. Desativado por padrão.</translation>
    </message>
    <message>
        <source>Show a small notice in the corner when I&apos;m in a meeting</source>
        <translation>Mostrar um pequeno aviso no canto se eu estiver em uma reunião</translation>
    </message>
    <message>
        <source>Instead of covering the whole screen, the reminder appears as a small card in the bottom-right corner with its message, Snooze and Got it — so it can&apos;t be missed during a call. Not used if “Skip reminder if I&apos;m in a meeting” is on. Outside meetings the reminder always fills the screen.</source>
        <translation>Em vez de cobrir a tela inteira, o lembrete aparece como um pequeno cartão no canto inferior direito com a mensagem, Adiar e Entendi — assim não passa despercebido durante uma chamada. Não é usado se &apos;Ignorar o lembrete se eu estiver em uma reunião&apos; estiver ativado. Fora de reuniões, o lembrete sempre ocupa a tela inteira.</translation>
    </message>
    <message>
        <source>Snooze time</source>
        <translation>Tempo de adiamento</translation>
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
        <translation>nenhum nome de arquivo disponível</translation>
    </message>
    <message>
        <source>%@: not a calendar feed</source>
        <translation>%@: não é um calendário</translation>
    </message>
    <message>
        <source>This address did not return a calendar feed. Copy the calendar&apos;s ICS link.</source>
        <translation>Este endereço não devolveu um calendário. Copie o link ICS do calendário.</translation>
    </message>
    <message>
        <source>Mivora could not read its settings.</source>
        <translation>O Mivora não conseguiu ler suas configurações.</translation>
    </message>
    <message>
        <source>The file was kept as “%@”. Mivora started with its default settings.</source>
        <translation>O arquivo foi mantido como “%@”. O Mivora iniciou com as configurações padrão.</translation>
    </message>
    <message>
        <source>The file “%@” was left as it is. Changes you make now will not be saved.</source>
        <translation>O arquivo “%@” foi deixado como estava. As alterações que você fizer agora não serão salvas.</translation>
    </message>
</context>
</TS>
