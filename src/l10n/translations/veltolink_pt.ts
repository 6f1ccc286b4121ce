<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About VeltoLink</source>
        <translation>Sobre o VeltoLink</translation>
    </message>
    <message id="adbConnected">
        <source>ADB connected</source>
        <translation>ADB ligado</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message id="autoUsbRefresh">
        <source>USB auto-refresh</source>
        <translation>Atualização USB automática</translation>
    </message>
    <message id="autoUsbRefreshBody">
        <source>Automatically detect USB connect/disconnect and refresh the device list.</source>
        <translation>Detetar automaticamente a ligação e o desligar de USB e atualizar a lista de dispositivos.</translation>
    </message>
    <message id="autoRefreshRestarted">
        <source>Auto refresh restarted</source>
        <translation>Atualização automática reiniciada</translation>
    </message>
    <message id="autoUsbRefreshPausedAfterNoChanges">
        <source>Auto USB refresh paused after {seconds} seconds with no device changes.</source>
        <translation>Atualização USB automática em pausa após {seconds} segundos sem alterações nos dispositivos.</translation>
    </message>
    <message id="addToDeviceFailed">
        <source>Failed to add to device: {error}</source>
        <translation>Não foi possível adicionar ao dispositivo: {error}</translation>
    </message>
    <message id="appsToCloseIfOpen">
        <source>Apps to close (if open)</source>
        <translation>Apps a fechar (se estiverem abertas)</translation>
    </message>
    <message id="browseLocalFolder">
        <source>Browse local folder</source>
        <translation>Procurar pasta local</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="changeLog">
        <source>Change Log</source>
        <translation>Novidades</translation>
    </message>
    <message id="closeBlockingApps">
        <source>Close blocking apps</source>
        <translation>Fechar apps que bloqueiam</translation>
    </message>
    <message id="closeDjiFly">
        <source>Close DJI Fly</source>
        <translation>Fechar DJI Fly</translation>
    </message>
    <message id="closeUpdateBanner">
        <source>Close update banner</source>
        <translation>Fechar aviso de atualização</translation>
    </message>
    <message id="closeUsbAppsBody">
        <source>These apps may block USB access:

{list}

Do you want VeltoLink to close them now and continue?</source>
        <translation>Estas apps podem bloquear o acesso USB:

{list}

Quer que o VeltoLink as feche agora e continue?</translation>
    </message>
    <message id="closeUsbAppsTitle">
        <source>Close USB apps?</source>
        <translation>Fechar apps USB?</translation>
    </message>
    <message id="confirmAddTitle">
        <source>Confirm add?</source>
        <translation>Confirmar adição?</translation>
    </message>
    <message id="confirmAddToDevice">
        <source>Do you want to add this mission to the device?</source>
        <translation>Quer adicionar esta missão ao dispositivo?</translation>
    </message>
    <message id="confirmDeleteDeviceMission">
        <source>Do you want to delete this mission from the device?</source>
        <translation>Quer eliminar esta missão do dispositivo?</translation>
    </message>
    <message id="confirmDeleteLocalMission">
        <source>Do you want to delete this local mission?</source>
        <translation>Quer eliminar esta missão local?</translation>
    </message>
    <message id="confirmOverwriteBody">
        <source>Do you want to overwrite this mission?</source>
        <translation>Quer substituir esta missão?</translation>
    </message>
    <message id="confirmOverwriteTitle">
        <source>Confirm overwrite?</source>
        <translation>Confirmar substituição?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Ligado</translation>
    </message>
    <message id="connectionGuideTitle">
        <source>Connection guide (ADB + MTP + iOS AFC)</source>
        <translation>Guia de ligação (ADB + MTP + iOS AFC)</translation>
    </message>
    <message id="connectionHelp">
        <source>Connection help</source>
        <translation>Ajuda de ligação</translation>
    </message>
    <message id="copyLogs">
        <source>Copy logs</source>
        <translation>Copiar registos</translation>
    </message>
    <message id="copyright">
        <source>© 2026 VeltoLink contributors</source>
        <translation>© 2026 Colaboradores do VeltoLink</translation>
    </message>
    <message id="daysAgo">
        <source>{value} days ago</source>
        <translation>há {value} dias</translation>
    </message>
    <message id="deleteDeviceMissionFailed">
        <source>Failed to delete device mission: {error}</source>
        <translation>Não foi possível eliminar a missão do dispositivo: {error}</translation>
    </message>
    <message id="deleteDeviceMissionTitle">
        <source>Delete device mission?</source>
        <translation>Eliminar missão do dispositivo?</translation>
    </message>
    <message id="deleteLocalMissionFailed">
        <source>Failed to delete local mission: {error}</source>
        <translation>Não foi possível eliminar a missão local: {error}</translation>
    </message>
    <message id="deleteLocalMissionTitle">
        <source>Delete local mission?</source>
        <translation>Eliminar missão local?</translation>
    </message>
    <message id="deleteMission">
        <source>Delete mission</source>
        <translation>Eliminar missão</translation>
    </message>
    <message id="details">
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="deviceMissions">
        <source>Device missions</source>
        <translation>Missões no dispositivo</translation>
    </message>
    <message id="deviceNotFoundBody">
        <source>If the device does not appear, close apps that may use USB resources and try Refresh again.

Apps to close (if open):
• Google Drive
• Dropbox
• OneDrive
• Apple Preview
• Android File Transfer
• OpenMTP
• Litchi Hub Bridge</source>
        <translation>Se o dispositivo não aparecer, feche as apps que possam usar recursos USB e prima novamente Atualizar.

Apps a fechar (se estiverem abertas):
• Google Drive
• Dropbox
• OneDrive
• Apple Preview
• Android File Transfer
• OpenMTP
• Litchi Hub Bridge</translation>
    </message>
    <message id="deviceNotFoundTitle">
        <source>Device not found?</source>
        <translation>Dispositivo não encontrado?</translation>
    </message>
    <message id="devicesCount">
        <source>Devices: {count}</source>
        <translation>Dispositivos: {count}</translation>
    </message>
    <message id="djiFlyCloseFailed">
        <source>Unable to close DJI Fly: {error}</source>
        <translation>Não foi possível fechar o DJI Fly: {error}</translation>
    </message>
    <message id="djiFlyCloseSent">
        <source>DJI Fly close command sent.</source>
        <translation>Comando para fechar o DJI Fly enviado.</translation>
    </message>
    <message id="djiFlyDetectedOpen">
        <source>DJI Fly detected open</source>
        <translation>DJI Fly detetado aberto</translation>
    </message>
    <message id="djiFlyOpen">
        <source>DJI Fly is open</source>
        <translation>O DJI Fly está aberto</translation>
    </message>
    <message id="djiFlyOpenBody">
        <source>DJI Fly was detected as open on the device.

For more reliable mission transfer, make sure Waypoint mode is not active.

If you want, I can close the app for you.</source>
        <translation>O DJI Fly foi detetado aberto no dispositivo.

Para uma transferência da missão mais fiável, certifique-se de que o modo Waypoint não está ativo.

Se quiser, posso fechar a app por si.</translation>
    </message>
    <message id="djiFlyStateCannotVerify">
        <source>DJI Fly state cannot be verified</source>
        <translation>Não é possível verificar o estado do DJI Fly</translation>
    </message>
    <message id="djiFlyUnknown">
        <source>Unable to verify DJI Fly status</source>
        <translation>Não foi possível verificar o estado do DJI Fly</translation>
    </message>
    <message id="djiFlyUnknownBody">
        <source>Unable to verify whether DJI Fly is open on this device.

If it is open, we recommend keeping mission/waypoint mode disabled for more reliable transfer.</source>
        <translation>Não foi possível verificar se o DJI Fly está aberto neste dispositivo.

Se estiver aberto, recomendamos manter o modo missão/waypoint desativado para uma transferência mais fiável.</translation>
    </message>
    <message id="djiRcNotSupported">
        <source>DJI RC not supported in MTP</source>
        <translation>DJI RC não suportado por MTP</translation>
    </message>
    <message id="djiRcUnsupportedBody">
        <source>This device cannot work with VeltoLink over MTP because DJI RC is locked for mission access.

Some older firmware versions allowed enabling USB debugging in Developer options.
With USB debugging enabled, DJI RC can work with VeltoLink through ADB.</source>
        <translation>Este dispositivo não funciona com o VeltoLink por MTP porque o DJI RC bloqueia o acesso às missões.

Algumas versões de firmware mais antigas permitiam ativar a depuração USB nas Opções de programador.
Com a depuração USB ativa, o DJI RC pode funcionar com o VeltoLink através de ADB.</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed: {error}</source>
        <translation>Falha na transferência: {error}</translation>
    </message>
    <message id="downloadLabel">
        <source>Download: {value}</source>
        <translation>Transferência: {value}</translation>
    </message>
    <message id="downloadPreviewImage">
        <source>Download preview image</source>
        <translation>Transferir imagem de pré-visualização</translation>
    </message>
    <message id="downloadingAppleComponents">
        <source>Downloading Apple components...</source>
        <translation>A transferir componentes da Apple...</translation>
    </message>
    <message id="downloadingAppleComponentsPercent">
        <source>Downloading Apple components... {percent}%</source>
        <translation>A transferir componentes da Apple... {percent}%</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message id="fileAlreadyExists">
        <source>File already exists</source>
        <translation>O ficheiro já existe</translation>
    </message>
    <message id="fileAlreadyExistsBody">
        <source>The file "{file}" already exists in the local folder.

Choose what to do.</source>
        <translation>O ficheiro "{file}" já existe na pasta local.

Escolha o que fazer.</translation>
    </message>
    <message id="helpAdbBody">
        <source>Use this mode for reliable file operations when USB debugging is available. ADB is usually faster and more stable for mission upload/download.</source>
        <translation>Use este modo para operações de ficheiros fiáveis quando a depuração USB estiver disponível. O ADB é normalmente mais rápido e estável para enviar e receber missões.</translation>
    </message>
    <message id="helpAdbBullet1">
        <source>On phone: enable Developer options and USB debugging.</source>
        <translation>No telemóvel: ative as Opções de programador e a depuração USB.</translation>
    </message>
    <message id="helpAdbBullet2">
        <source>Connect USB and accept the "Allow USB debugging" prompt.</source>
        <translation>Ligue o USB e aceite o pedido "Permitir depuração USB?".</translation>
    </message>
    <message id="helpAdbBullet3">
        <source>In VeltoLink: press Refresh and select the ADB device.</source>
        <translation>No VeltoLink: prima Atualizar e selecione o dispositivo ADB.</translation>
    </message>
    <message id="helpAdbTitle">
        <source>ADB (Android Debug Bridge)</source>
        <translation>ADB (Android Debug Bridge)</translation>
    </message>
    <message id="helpIosBody">
        <source>For DJI Fly on iPhone/iPad, VeltoLink uses Apple File Sharing through AFC.</source>
        <translation>Para o DJI Fly no iPhone/iPad, o VeltoLink usa a Partilha de ficheiros da Apple através de AFC.</translation>
    </message>
    <message id="helpIosBullet1">
        <source>Connect iPhone via USB and unlock it.</source>
        <translation>Ligue o iPhone por USB e desbloqueie-o.</translation>
    </message>
    <message id="helpIosBullet2">
        <source>On Windows install iTunes from https://www.apple.com/itunes/download/win64 so Apple Mobile Device Support is present.</source>
        <translation>No Windows, instale o iTunes a partir de https://www.apple.com/itunes/download/win64 para que o Apple Mobile Device Support esteja presente.</translation>
    </message>
    <message id="helpIosBullet3">
        <source>DJI Fly missions are read from Documents/wayline_mission.</source>
        <translation>As missões do DJI Fly são lidas de Documents/wayline_mission.</translation>
    </message>
    <message id="helpIosTitle">
        <source>iOS (AFC / House Arrest)</source>
        <translation>iOS (AFC / House Arrest)</translation>
    </message>
    <message id="helpMtpBody">
        <source>Use this mode when ADB is unavailable, or for devices/controllers that expose storage via MTP only.</source>
        <translation>Use este modo quando o ADB não estiver disponível, ou para dispositivos/comandos que só disponibilizam o armazenamento por MTP.</translation>
    </message>
    <message id="helpMtpBullet1">
        <source>On phone/controller: set USB mode to File transfer (MTP).</source>
        <translation>No telemóvel/comando: defina o modo USB como Transferência de ficheiros (MTP).</translation>
    </message>
    <message id="helpMtpBullet2">
        <source>Keep screen unlocked while connecting USB.</source>
        <translation>Mantenha o ecrã desbloqueado enquanto liga o USB.</translation>
    </message>
    <message id="helpMtpBullet3">
        <source>Press Refresh in VeltoLink and select the MTP device.</source>
        <translation>Prima Atualizar no VeltoLink e selecione o dispositivo MTP.</translation>
    </message>
    <message id="helpMtpTitle">
        <source>MTP (Media Transfer Protocol)</source>
        <translation>MTP (Media Transfer Protocol)</translation>
    </message>
    <message id="helpTipsBullet1">
        <source>If MTP does not appear, close apps that can capture USB devices (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</source>
        <translation>Se o MTP não aparecer, feche as apps que possam ocupar dispositivos USB (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</translation>
    </message>
    <message id="helpTipsBullet2">
        <source>Try reconnecting USB cable and avoid hubs/adapters during troubleshooting.</source>
        <translation>Experimente voltar a ligar o cabo USB e evite hubs/adaptadores durante a resolução de problemas.</translation>
    </message>
    <message id="helpTipsBullet3">
        <source>If ADB works but MTP does not, continue with ADB for transfers when possible.</source>
        <translation>Se o ADB funcionar mas o MTP não, continue com o ADB para as transferências sempre que possível.</translation>
    </message>
    <message id="helpTipsBullet4">
        <source>If neither mode appears, unplug/replug, unlock device, and press Refresh again.</source>
        <translation>Se nenhum modo aparecer, desligue e volte a ligar, desbloqueie o dispositivo e prima novamente Atualizar.</translation>
    </message>
    <message id="helpTipsTitle">
        <source>Tips and Tricks</source>
        <translation>Dicas e truques</translation>
    </message>
    <message id="hideLogs">
        <source>Hide logs</source>
        <translation>Ocultar registos</translation>
    </message>
    <message id="hoursAgo">
        <source>{value} hours ago</source>
        <translation>há {value} horas</translation>
    </message>
    <message id="install">
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message id="installing">
        <source>Installing...</source>
        <translation>A instalar...</translation>
    </message>
    <message id="installingDrivers">
        <source>Installing drivers...</source>
        <translation>A instalar controladores...</translation>
    </message>
    <message id="iosInstallCompletedTitle">
        <source>iPhone driver installation completed</source>
        <translation>Instalação dos controladores do iPhone concluída</translation>
    </message>
    <message id="iosInstallFailedBody">
        <source>Automatic installation failed.

{error}</source>
        <translation>A instalação automática falhou.

{error}</translation>
    </message>
    <message id="iosInstallFailedTitle">
        <source>iPhone driver installation failed</source>
        <translation>Falha na instalação dos controladores do iPhone</translation>
    </message>
    <message id="iosInstallRebootRequired">
        <source>A system reboot is required before iPhone USB support is fully available.</source>
        <translation>É necessário reiniciar o sistema para que o suporte USB do iPhone fique totalmente disponível.</translation>
    </message>
    <message id="iosInstallSuccessBody">
        <source>✅ Installation completed successfully.

If iPhone still does not connect, disconnect and reconnect it, tap Trust/Allow on the device, then press Refresh.</source>
        <translation>✅ Instalação concluída com êxito.

Se o iPhone continuar sem ligar, desligue-o e volte a ligá-lo, toque em Confiar/Permitir no dispositivo e depois prima Atualizar.</translation>
    </message>
    <message id="iosSupportMissingBody">
        <source>An iOS device is connected, but required drivers to communicate with it are missing.

VeltoLink can download and install them for you.</source>
        <translation>Está ligado um dispositivo iOS, mas faltam os controladores necessários para comunicar com ele.

O VeltoLink pode transferi-los e instalá-los por si.</translation>
    </message>
    <message id="iphoneAfcToolsMissing">
        <source>iPhone AFC tools missing in this build</source>
        <translation>Ferramentas AFC do iPhone em falta nesta versão</translation>
    </message>
    <message id="iphoneSupportRequired">
        <source>iPhone support required</source>
        <translation>Suporte para iPhone necessário</translation>
    </message>
    <message id="kmzSavedTo">
        <source>KMZ saved to {path}</source>
        <translation>KMZ guardado em {path}</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="latestVersion">
        <source>Latest version: {value}</source>
        <translation>Versão mais recente: {value}</translation>
    </message>
    <message id="loadingMissions">
        <source>Loading missions from device...</source>
        <translation>A carregar missões do dispositivo...</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message id="localCount">
        <source>Local: {count}</source>
        <translation>Locais: {count}</translation>
    </message>
    <message id="localMissions">
        <source>Local missions</source>
        <translation>Missões locais</translation>
    </message>
    <message id="localPath">
        <source>Local path: {path}</source>
        <translation>Caminho local: {path}</translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation>Registos</translation>
    </message>
    <message id="logsCopied">
        <source>Logs copied to clipboard</source>
        <translation>Registos copiados para a área de transferência</translation>
    </message>
    <message id="mandatoryUpdateAvailable">
        <source>Mandatory update available</source>
        <translation>Atualização obrigatória disponível</translation>
    </message>
    <message id="mandatoryUpdateBanner">
        <source>This app version ({currentVersion}) is deprecated and no longer supported. Update available ({version}).</source>
        <translation>Esta versão da app ({currentVersion}) está obsoleta e já não é suportada. Atualização disponível ({version}).</translation>
    </message>
    <message id="mandatoryUpdateBody">
        <source>An update is required. App behavior may be unstable until updated.</source>
        <translation>É necessária uma atualização. A app pode ficar instável até ser atualizada.</translation>
    </message>
    <message id="minsAgo">
        <source>{value} min ago</source>
        <translation>há {value} min</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Missão</translation>
    </message>
    <message id="missionAddedToDevice">
        <source>Mission added to device</source>
        <translation>Missão adicionada ao dispositivo</translation>
    </message>
    <message id="missionSentToDevice">
        <source>Mission sent to device</source>
        <translation>Missão enviada para o dispositivo</translation>
    </message>
    <message id="missionSourceWarning">
        <source>Mission source warning</source>
        <translation>Aviso sobre a origem da missão</translation>
    </message>
    <message id="missionsCount">
        <source>Missions: {count}</source>
        <translation>Missões: {count}</translation>
    </message>
    <message id="mode">
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>Modificada</translation>
    </message>
    <message id="modifiedAt">
        <source>Modified at: {value}</source>
        <translation>Modificada em: {value}</translation>
    </message>
    <message id="monthsAgo">
        <source>{value} months ago</source>
        <translation>há {value} meses</translation>
    </message>
    <message id="mtpAccessBlockedApplePreviewHint">
        <source>Apple Preview is active: close Preview, then press Refresh.</source>
        <translation>O Apple Preview está ativo: feche a Pré-visualização e depois prima Atualizar.</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndRefresh">
        <source>Close any apps that may be using USB resources.</source>
        <translation>Feche as apps que possam estar a usar recursos USB.</translation>
    </message>
    <message id="mtpAccessBlockedReconnectCableNote">
        <source>After closing the apps that may be blocking the USB port, if you still do not see your device, try unplugging and reconnecting the cable.</source>
        <translation>Depois de fechar as apps que possam estar a bloquear a porta USB, se continuar sem ver o dispositivo, experimente desligar e voltar a ligar o cabo.</translation>
    </message>
    <message id="mtpReenumerationHintBody">
        <source>If USB still does not work after closing apps, unplug and reconnect the USB cable, or switch USB mode on the phone (Photo transfer, then File transfer).</source>
        <translation>Se o USB continuar sem funcionar depois de fechar as apps, desligue e volte a ligar o cabo USB, ou mude o modo USB no telemóvel (primeiro Transferência de fotos, depois Transferência de ficheiros).</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndAutoRefresh">
        <source>Close any apps that may be using USB resources. With USB auto-refresh active, wait a few seconds for a new detection or press {refresh}.</source>
        <translation>Feche as apps que possam estar a usar recursos USB. Com a atualização USB automática ativa, aguarde alguns segundos por uma nova deteção ou prima {refresh}.</translation>
    </message>
    <message id="mtpAccessBlockedDetectedProcesses">
        <source>Detected processes that may be locking USB:</source>
        <translation>Processos detetados que podem estar a bloquear o USB:</translation>
    </message>
    <message id="mtpAccessBlockedIntro">
        <source>VeltoLink can see the USB device, but something is preventing access to it.</source>
        <translation>O VeltoLink vê o dispositivo USB, mas algo está a impedir o acesso.</translation>
    </message>
    <message id="mtpAccessBlockedNoProcessIdentified">
        <source>No blocking process was identified automatically.</source>
        <translation>Não foi identificado automaticamente nenhum processo a bloquear.</translation>
    </message>
    <message id="mtpAccessBlockedPtpCameraHint">
        <source>PTPCamera is active: close Preview/Photos/Image Capture, then press Refresh.</source>
        <translation>O PTPCamera está ativo: feche a Pré-visualização/Fotografias/Captura de Imagem e depois prima Atualizar.</translation>
    </message>
    <message id="mtpAccessBlockedUnknownProcess">
        <source>• Unknown process</source>
        <translation>• Processo desconhecido</translation>
    </message>
    <message id="mtpUsbOwnerLikelyCause">
        <source>An exclusive USB lock was detected: this is the most likely root cause.</source>
        <translation>Foi detetado um bloqueio USB exclusivo: esta é a causa mais provável.</translation>
    </message>
    <message id="usbExclusiveOwnerBy">
        <source>Exclusive USB lock holder: {owner}</source>
        <translation>Bloqueio USB exclusivo detido por: {owner}</translation>
    </message>
    <message id="usbExclusiveOwnerGeneric">
        <source>Exclusive USB lock holder</source>
        <translation>Bloqueio USB exclusivo ativo</translation>
    </message>
    <message id="mtpConnected">
        <source>USB connected</source>
        <translation>USB ligado</translation>
    </message>
    <message id="mtpDetectedNotAccessible">
        <source>USB device detected, but not accessible</source>
        <translation>Dispositivo USB detetado, mas inacessível</translation>
    </message>
    <message id="mtpNotReadableShort">
        <source>USB not readable</source>
        <translation>USB ilegível</translation>
    </message>
    <message id="mtpNotReadableTitle">
        <source>USB device not readable</source>
        <translation>Dispositivo USB ilegível</translation>
    </message>
    <message id="mtpUnreadableHintBody">
        <source>The selected USB device is visible on USB, but cannot be read with the USB protocol.

Possible causes:
• An app is locking USB access.
• The phone/controller is not in File transfer USB mode.

VeltoLink currently does not detect any USB-blocking apps, so the most likely cause is that the device is not in File Transfer mode.

Please set USB mode to File transfer USB, then press Refresh.
Alternatively, enable USB debugging in the device Developer options and connect via ADB.</source>
        <translation>O dispositivo USB selecionado está visível por USB, mas não pode ser lido com o protocolo USB.

Causas possíveis:
• Uma app está a bloquear o acesso USB.
• O telemóvel/comando não está no modo USB Transferência de ficheiros.

De momento, o VeltoLink não deteta nenhuma app a bloquear o USB, pelo que a causa mais provável é o dispositivo não estar no modo Transferência de ficheiros.

Defina o modo USB como Transferência de ficheiros e depois prima Atualizar.
Em alternativa, ative a depuração USB nas Opções de programador do dispositivo e ligue-se por ADB.</translation>
    </message>
    <message id="nerd">
        <source>Nerd</source>
        <translation>Nerd</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message id="noKmz">
        <source>No KMZ files found in the selected folder.</source>
        <translation>Não foram encontrados ficheiros KMZ na pasta selecionada.</translation>
    </message>
    <message id="noLocalFolder">
        <source>No local folder selected</source>
        <translation>Nenhuma pasta local selecionada</translation>
    </message>
    <message id="connectDeviceToViewMissions">
        <source>Connect a device to view missions.</source>
        <translation>Ligue um dispositivo para ver as missões.</translation>
    </message>
    <message id="noMissions">
        <source>No missions found for the selected device.</source>
        <translation>Não foram encontradas missões no dispositivo selecionado.</translation>
    </message>
    <message id="nonVeltoMissionBody">
        <source>This mission appears not created with the tools in the Velto ecosystem. Please try Plotwick.</source>
        <translation>Esta missão não parece ter sido criada com as ferramentas do ecossistema Velto. Experimente o Plotwick.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="oneDayAgo">
        <source>1 day ago</source>
        <translation>há 1 dia</translation>
    </message>
    <message id="oneHourAgo">
        <source>1 hour ago</source>
        <translation>há 1 hora</translation>
    </message>
    <message id="oneMonthAgo">
        <source>1 month ago</source>
        <translation>há 1 mês</translation>
    </message>
    <message id="oneYearAgo">
        <source>1 year ago</source>
        <translation>há 1 ano</translation>
    </message>
    <message id="openSite">
        <source>Open site</source>
        <translation>Abrir site</translation>
    </message>
    <message id="overwrite">
        <source>Overwrite</source>
        <translation>Substituir</translation>
    </message>
    <message id="path">
        <source>Path: {value}</source>
        <translation>Caminho: {value}</translation>
    </message>
    <message id="plannerUrlLabel">
        <source>veltolink.app/planner</source>
        <translation>veltolink.app/planner</translation>
    </message>
    <message id="pois">
        <source>POI: {value}</source>
        <translation>POI: {value}</translation>
    </message>
    <message id="preparingInstallation">
        <source>Preparing installation...</source>
        <translation>A preparar a instalação...</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message id="previewDownloadFailed">
        <source>Preview download failed: {error}</source>
        <translation>Falha ao transferir a pré-visualização: {error}</translation>
    </message>
    <message id="previewSaveFailed">
        <source>Preview save failed: {error}</source>
        <translation>Falha ao guardar a pré-visualização: {error}</translation>
    </message>
    <message id="previewSavedTo">
        <source>Preview saved to {path}</source>
        <translation>Pré-visualização guardada em {path}</translation>
    </message>
    <message id="proceedMissionTransfer">
        <source>Proceed with mission transfer</source>
        <translation>Continuar com a transferência</translation>
    </message>
    <message id="proceedMissionTransferCountdown">
        <source>Proceed with mission transfer ({seconds}s)</source>
        <translation>Continuar com a transferência ({seconds} s)</translation>
    </message>
    <message id="refreshDevices">
        <source>Refresh devices</source>
        <translation>Atualizar dispositivos</translation>
    </message>
    <message id="refreshLocalMissions">
        <source>Refresh local missions</source>
        <translation>Atualizar missões locais</translation>
    </message>
    <message id="refreshMission">
        <source>Refresh missions</source>
        <translation>Atualizar missões</translation>
    </message>
    <message id="selectDevice">
        <source>Select device</source>
        <translation>Selecionar dispositivo</translation>
    </message>
    <message id="sendToDeviceFailed">
        <source>Failed to send to device: {error}</source>
        <translation>Falha ao enviar para o dispositivo: {error}</translation>
    </message>
    <message id="sendToDeviceOverwrite">
        <source>Send to device (overwrite)</source>
        <translation>Enviar para o dispositivo (substituir)</translation>
    </message>
    <message id="sendToLocalAdd">
        <source>Send to local missions (add)</source>
        <translation>Enviar para as missões locais (adicionar)</translation>
    </message>
    <message id="sensitiveAppsDetected">
        <source>Sensitive apps detected</source>
        <translation>Apps sensíveis detetadas</translation>
    </message>
    <message id="sensitiveAppsWarningBody">
        <source>These apps may interfere with USB access:

{list}

For safety, VeltoLink will not force-close them.
Please close them manually to avoid possible data loss.</source>
        <translation>Estas apps podem interferir com o acesso USB:

{list}

Por segurança, o VeltoLink não as vai forçar a fechar.
Feche-as manualmente para evitar uma possível perda de dados.</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message id="showLogs">
        <source>Show logs</source>
        <translation>Mostrar registos</translation>
    </message>
    <message id="smart">
        <source>Smart</source>
        <translation>Inteligente</translation>
    </message>
    <message id="smartModeInfoBody">
        <source>Smart mode automatically selects the best available connection for the connected device and hides everything you do not need for a cleaner interface.</source>
        <translation>O modo Inteligente escolhe automaticamente a melhor ligação disponível para o dispositivo ligado e oculta tudo o que não precisa, para uma interface mais limpa.</translation>
    </message>
    <message id="smartModeInfoTitle">
        <source>What Smart mode does</source>
        <translation>O que faz o modo Inteligente</translation>
    </message>
    <message id="smartModeInfoTooltip">
        <source>What this setting does</source>
        <translation>O que faz esta definição</translation>
    </message>
    <message id="systemDefault">
        <source>System default</source>
        <translation>Predefinição do sistema</translation>
    </message>
    <message id="unableOpenMissionDetails">
        <source>Unable to open mission details: {error}</source>
        <translation>Não é possível abrir os detalhes da missão: {error}</translation>
    </message>
    <message id="unknownDevice">
        <source>Unknown device</source>
        <translation>Dispositivo desconhecido</translation>
    </message>
    <message id="updateAvailableBody">
        <source>A new update is available.</source>
        <translation>Está disponível uma nova atualização.</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message id="updateBannerOptional">
        <source>Update available ({version}). Tap for details/download.</source>
        <translation>Atualização disponível ({version}). Clique para ver detalhes/transferir.</translation>
    </message>
    <message id="updateRecommended">
        <source>Update recommended</source>
        <translation>Atualização recomendada</translation>
    </message>
    <message id="updateRecommendedBody">
        <source>This app version is no longer supported. Updating is strongly recommended for a better experience.</source>
        <translation>Esta versão da app já não é suportada. Recomendamos vivamente que atualize para uma melhor experiência.</translation>
    </message>
    <message id="usbModeCheck">
        <source>USB mode check</source>
        <translation>Verificação do modo USB</translation>
    </message>
    <message id="mtpModeHintBody">
        <source>The phone is visible, but Android folders are not exposed.

This usually means USB mode is set to Photo transfer (Photo transfer).
On the phone, switch USB mode to File transfer USB.

If already in USB, unlock the phone and accept any USB access prompts.</source>
        <translation>O telemóvel está visível, mas as pastas do Android não estão disponíveis.

Normalmente isto significa que o modo USB está definido como Transferência de fotos (PTP).
No telemóvel, mude o modo USB para Transferência de ficheiros.

Se já estiver em Transferência de ficheiros, desbloqueie o telemóvel e aceite os pedidos de acesso USB.</translation>
    </message>
    <message id="version">
        <source>Version {value}</source>
        <translation>Versão {value}</translation>
    </message>
    <message id="waypoints">
        <source>Waypoints: {value}</source>
        <translation>Waypoints: {value}</translation>
    </message>
    <message id="wp">
        <source>WP</source>
        <translation>WP</translation>
    </message>
    <message id="yearsAgo">
        <source>{value} years ago</source>
        <translation>há {value} anos</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message id="yesCloseApps">
        <source>Yes, close apps</source>
        <translation>Sim, fechar apps</translation>
    </message>
    <message id="helpIosBullet2NonWindows">
        <source>On this system install usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: usbmuxd, libimobiledevice-utils) so the iPhone can be reached; the app's own afc_courier moves the files.</source>
        <translation>Neste sistema instala o usbmuxd e as ferramentas idevice_id e idevicename do libimobiledevice (Debian: usbmuxd, libimobiledevice-utils) para chegar ao iPhone; os ficheiros passam pelo afc_courier, incluído na app.</translation>
    </message>
    <message id="iosToolsNeededBody">
        <source>To reach an iPhone or iPad, this system needs usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: sudo apt install usbmuxd libimobiledevice-utils); the files move through afc_courier, which comes with the app.

Install them with the package manager, reconnect the device, unlock it and press Refresh.</source>
        <translation>Para chegar a um iPhone ou iPad, este sistema precisa do usbmuxd e das ferramentas idevice_id e idevicename do libimobiledevice (Debian: sudo apt install usbmuxd libimobiledevice-utils); os ficheiros passam pelo afc_courier, incluído na app.

Instala-os com o gestor de pacotes, volta a ligar o dispositivo, desbloqueia-o e carrega em Atualizar.</translation>
    </message>
    <message id="sendUsageStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Enviar estatísticas de utilização anónimas</translation>
    </message>
    <message id="licences">
        <source>Licences</source>
        <translation>Licenças</translation>
    </message>
    <message id="appleSupportMissingTitle">
        <source>Apple device support missing</source>
        <translation>Falta o suporte para dispositivos Apple</translation>
    </message>
    <message id="coordinatesNotReadable">
        <source>coordinates not readable</source>
        <translation>coordenadas ilegíveis</translation>
    </message>
    <message id="dropOnlyKmzFiles">
        <source>Only KMZ files can be added: {files}</source>
        <translation>Só é possível adicionar ficheiros KMZ: {files}</translation>
    </message>
    <message id="transferBackingUp">
        <source>Backing up…</source>
        <translation>A criar cópia…</translation>
    </message>
    <message id="transferSending">
        <source>Sending…</source>
        <translation>A enviar…</translation>
    </message>
    <message id="transferChecking">
        <source>Checking…</source>
        <translation>A verificar…</translation>
    </message>
    <message id="transferRestoring">
        <source>Restoring…</source>
        <translation>A restaurar…</translation>
    </message>
    <message id="transferRestored">
        <source>The previous version was put back on the device.</source>
        <translation>A versão anterior foi reposta no dispositivo.</translation>
    </message>
    <message id="transferRestoreFailed">
        <source>Putting the previous version back failed; it is saved at {path}</source>
        <translation>Não foi possível repor a versão anterior; está guardada em {path}</translation>
    </message>
    <message id="overwriteWaypointCounts">
        <source>Waypoints: device {device}, local {local}</source>
        <translation>Pontos de passagem: dispositivo {device}, local {local}</translation>
    </message>
    <message id="waypointsManyWarning">
        <source>This mission has {count} waypoints. DJI Fly is known to become unstable with more than 99 waypoints.</source>
        <translation>Esta missão tem {count} pontos de passagem. O DJI Fly costuma ficar instável com mais de 99.</translation>
    </message>
    <message id="waypointsFarTooManyWarning">
        <source>This mission has {count} waypoints, far more than DJI Fly handles reliably. Consider splitting it.</source>
        <translation>Esta missão tem {count} pontos de passagem, muito mais do que o DJI Fly suporta com fiabilidade. Considere dividi-la.</translation>
    </message>
    <message id="restorePreviousVersion">
        <source>Restore previous version…</source>
        <translation>Restaurar versão anterior…</translation>
    </message>
    <message id="restorePreviousVersionTitle">
        <source>Restore previous version</source>
        <translation>Restaurar versão anterior</translation>
    </message>
    <message id="restorePreviousVersionBody">
        <source>Choose the saved version to put back on the device. The mission on the device now is backed up first.</source>
        <translation>Escolha a versão guardada a repor no dispositivo. É feita primeiro uma cópia da missão que está agora no dispositivo.</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="missionRestored">
        <source>Previous version restored</source>
        <translation>Versão anterior restaurada</translation>
    </message>
    <message id="noMissionBackups">
        <source>No earlier versions of this mission are saved on this computer.</source>
        <translation>Não há versões anteriores desta missão guardadas neste computador.</translation>
    </message>
    <message id="missionMap">
        <source>Mission map</source>
        <translation>Mapa da missão</translation>
    </message>
    <message id="transferCancelledUnchanged">
        <source>Cancelled; the device was not changed.</source>
        <translation>Cancelado; o dispositivo não foi alterado.</translation>
    </message>
    <message id="transferCancelledRestored">
        <source>Cancelled; the device was restored to the previous version.</source>
        <translation>Cancelado; a versão anterior foi restaurada no dispositivo.</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message id="transferRunningTitle">
        <source>A transfer is running</source>
        <translation>Há uma transferência em andamento</translation>
    </message>
    <message id="transferRunningCloseBody">
        <source>Closing now stops the transfer: the device keeps its previous mission or gets it back. Close anyway?</source>
        <translation>Fechar agora interrompe a transferência: o dispositivo mantém a missão anterior ou a recupera. Fechar mesmo assim?</translation>
    </message>
    <message id="stopAndClose">
        <source>Stop and close</source>
        <translation>Parar e fechar</translation>
    </message>
    <message id="transferProgress">
        <source>Transfer progress</source>
        <translation>Progresso da transferência</translation>
    </message>
    <message id="sendRefusedNoWaypoints">
        <source>This mission has no readable waypoints, so it cannot be sent.</source>
        <translation>Esta missão não tem waypoints legíveis, por isso não pode ser enviada.</translation>
    </message>
    <message id="sendRefusedCoordinates">
        <source>This mission writes its coordinates as "lon, lat", which cannot be read, so it cannot be sent.</source>
        <translation>Esta missão escreve as coordenadas como "lon, lat", que não podem ser lidas, por isso não pode ser enviada.</translation>
    </message>
    <message id="deviceMissionUnreadableTitle">
        <source>Device mission not readable</source>
        <translation>Missão do dispositivo ilegível</translation>
    </message>
    <message id="deviceMissionUnreadableBody">
        <source>The mission file on the device is not a readable waypoint mission. A copy of it was saved on this computer:
{path}

Replace it anyway?</source>
        <translation>O arquivo da missão no dispositivo não é uma missão de waypoints legível. Uma cópia foi salva neste computador:
{path}

Substituir mesmo assim?</translation>
    </message>
    <message id="replaceAnyway">
        <source>Replace anyway</source>
        <translation>Substituir mesmo assim</translation>
    </message>
    <message id="routeNoteNoHeights">
        <source>The file gives no heights: every waypoint flies {height} m above the take-off point.</source>
        <translation>O ficheiro não indica alturas: cada waypoint voa a {height} m acima do ponto de descolagem.</translation>
    </message>
    <message id="routeNoteMissingHeights">
        <source>Waypoints without a height fly {height} m above the take-off point: {points}.</source>
        <translation>Os waypoints sem altura voam a {height} m acima do ponto de descolagem: {points}.</translation>
    </message>
    <message id="routeNoteHeightsFromFirstPoint">
        <source>Heights above sea level were made relative to the first point ({altitude} m above sea level), taken as the take-off point.</source>
        <translation>As alturas acima do nível do mar foram tornadas relativas ao primeiro ponto ({altitude} m acima do nível do mar), tomado como ponto de descolagem.</translation>
    </message>
    <message id="routeNoteHeightsFromTakeOff">
        <source>Heights above sea level were made relative to the take-off altitude of {altitude} m.</source>
        <translation>As alturas acima do nível do mar foram tornadas relativas à altitude de descolagem de {altitude} m.</translation>
    </message>
    <message id="routeNoteGroundHeights">
        <source>Heights above the ground were taken as heights above the take-off point.</source>
        <translation>As alturas acima do solo foram tomadas como alturas acima do ponto de descolagem.</translation>
    </message>
    <message id="routeNoteHeightClamped">
        <source>Heights outside {min} to {max} m were brought within that range at waypoints {points}.</source>
        <translation>As alturas fora de {min} a {max} m foram trazidas para esse intervalo nos waypoints {points}.</translation>
    </message>
    <message id="routeNoteLowHeights">
        <source>Waypoints less than {height} m above the take-off point (check the terrain): {points}.</source>
        <translation>Waypoints a menos de {height} m acima do ponto de descolagem (verifique o terreno): {points}.</translation>
    </message>
    <message id="routeNoteSpeedClamped">
        <source>Speeds outside {min} to {max} m/s were brought within that range at waypoints {points}.</source>
        <translation>As velocidades fora de {min} a {max} m/s foram trazidas para esse intervalo nos waypoints {points}.</translation>
    </message>
    <message id="routeNoteThinned">
        <source>{from} points were thinned to {to} waypoints (tolerance {tolerance} m).</source>
        <translation>{from} pontos foram reduzidos a {to} waypoints (tolerância {tolerance} m).</translation>
    </message>
    <message id="routeNoteToleranceRaised">
        <source>The tolerance was raised to {tolerance} m to keep at most {max} waypoints.</source>
        <translation>A tolerância foi aumentada para {tolerance} m para manter no máximo {max} waypoints.</translation>
    </message>
    <message id="routeNoteDetailsThinned">
        <source>Thinning also dropped points with actions, speeds, headings or points of interest: {count}.</source>
        <translation>A redução também removeu pontos com ações, velocidades, rumos ou pontos de interesse: {count}.</translation>
    </message>
    <message id="routeNoteActionIgnored">
        <source>Unknown Litchi actions were ignored at waypoints {points}.</source>
        <translation>Ações do Litchi desconhecidas foram ignoradas nos waypoints {points}.</translation>
    </message>
    <message id="routeNoteCurvesIgnored">
        <source>Curved turns were ignored: the drone flies straight to waypoints {points}.</source>
        <translation>As curvas foram ignoradas: o drone voa em linha reta até aos waypoints {points}.</translation>
    </message>
    <message id="routeNoteRotationIgnored">
        <source>Rotation directions were ignored at waypoints {points}.</source>
        <translation>As direções de rotação foram ignoradas nos waypoints {points}.</translation>
    </message>
    <message id="routeNotePhotoIntervalIgnored">
        <source>Photo intervals were ignored at waypoints {points}.</source>
        <translation>Os intervalos de fotografia foram ignorados nos waypoints {points}.</translation>
    </message>
    <message id="routeNoteGimbalFocusIgnored">
        <source>Keeping the camera on the point of interest was ignored at waypoints {points}.</source>
        <translation>Manter a câmara no ponto de interesse foi ignorado nos waypoints {points}.</translation>
    </message>
    <message id="routeNoteGimbalAtWaypoint">
        <source>The gimbal pitch is set on reaching waypoints {points} instead of changing gradually.</source>
        <translation>A inclinação do gimbal é definida ao chegar aos waypoints {points} em vez de mudar gradualmente.</translation>
    </message>
    <message id="routeNoteRowsSkipped">
        <source>Rows without a valid latitude and longitude were skipped: {points}.</source>
        <translation>As linhas sem latitude e longitude válidas foram ignoradas: {points}.</translation>
    </message>
    <message id="routeNotePointsSkipped">
        <source>Points with invalid coordinates were skipped: {count}.</source>
        <translation>Os pontos com coordenadas inválidas foram ignorados: {count}.</translation>
    </message>
    <message id="routeNoteFeetConverted">
        <source>Feet were converted to metres.</source>
        <translation>Os pés foram convertidos em metros.</translation>
    </message>
    <message id="routeNoteShapesIgnored">
        <source>Shapes other than paths and points were ignored: {count}.</source>
        <translation>As formas que não são trajetos nem pontos foram ignoradas: {count}.</translation>
    </message>
    <message id="routeNotePartsJoined">
        <source>{count} paths and points were joined in file order.</source>
        <translation>{count} trajetos e pontos foram unidos pela ordem do ficheiro.</translation>
    </message>
    <message id="routeNoteGpxWaypointsIgnored">
        <source>{count} separate waypoints were ignored: the routes and tracks were used.</source>
        <translation>{count} waypoints isolados foram ignorados: foram usadas as rotas e os trilhos.</translation>
    </message>
    <message id="routeErrorUnreadable">
        <source>{file} cannot be read as a KML, GPX or Litchi CSV route.</source>
        <translation>{file} não pode ser lido como rota KML, GPX ou CSV do Litchi.</translation>
    </message>
    <message id="routeErrorNoPoints">
        <source>{file} holds no route points.</source>
        <translation>{file} não contém pontos de rota.</translation>
    </message>
    <message id="routeErrorAlreadyMission">
        <source>{file} is already a DJI waypoint mission: it can be sent as it is.</source>
        <translation>{file} já é uma missão de waypoints DJI: pode ser enviada tal como está.</translation>
    </message>
    <message id="routeErrorCannotOpen">
        <source>{file} cannot be opened.</source>
        <translation>Não é possível abrir {file}.</translation>
    </message>
    <message id="routeErrorUnknownType">
        <source>{file} is not a .kml, .kmz, .gpx or .csv file.</source>
        <translation>{file} não é um ficheiro .kml, .kmz, .gpx ou .csv.</translation>
    </message>
    <message id="importRoute">
        <source>Import route…</source>
        <translation>Importar rota…</translation>
    </message>
    <message id="importRouteTitle">
        <source>Import route</source>
        <translation>Importar rota</translation>
    </message>
    <message id="importRouteHeight">
        <source>Height where the file gives none</source>
        <translation>Altura onde o ficheiro não indica nenhuma</translation>
    </message>
    <message id="importRouteSpeed">
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message id="importRouteMaxWaypoints">
        <source>Most waypoints</source>
        <translation>Máximo de waypoints</translation>
    </message>
    <message id="importRouteTolerance">
        <source>Thinning tolerance</source>
        <translation>Tolerância de redução</translation>
    </message>
    <message id="importRouteTakeOffGiven">
        <source>Take-off altitude above sea level</source>
        <translation>Altitude de descolagem acima do nível do mar</translation>
    </message>
    <message id="importRouteTakeOffHint">
        <source>Unticked, the first point is taken as the take-off point.</source>
        <translation>Sem marcar, o primeiro ponto é tomado como ponto de descolagem.</translation>
    </message>
    <message id="importRouteSummary">
        <source>{count} waypoints from {source} points</source>
        <translation>{count} waypoints a partir de {source} pontos</translation>
    </message>
    <message id="importRouteNoChanges">
        <source>Nothing was dropped or changed.</source>
        <translation>Nada foi removido nem alterado.</translation>
    </message>
    <message id="importRouteSave">
        <source>Save to folder</source>
        <translation>Guardar na pasta</translation>
    </message>
    <message id="importRouteSaved">
        <source>Route saved as {file}</source>
        <translation>Rota guardada como {file}</translation>
    </message>
    <message id="importRouteFilter">
        <source>Routes (*.kml *.kmz *.gpx *.csv)</source>
        <translation>Rotas (*.kml *.kmz *.gpx *.csv)</translation>
    </message>
    <message id="importRouteChanges">
        <source>Changes</source>
        <translation>Alterações</translation>
    </message>
</context>
</TS>
