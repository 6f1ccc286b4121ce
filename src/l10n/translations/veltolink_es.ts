<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About VeltoLink</source>
        <translation>Acerca de VeltoLink</translation>
    </message>
    <message id="adbConnected">
        <source>ADB connected</source>
        <translation>ADB conectado</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="autoUsbRefresh">
        <source>USB auto-refresh</source>
        <translation>Actualización USB automática</translation>
    </message>
    <message id="autoUsbRefreshBody">
        <source>Automatically detect USB connect/disconnect and refresh the device list.</source>
        <translation>Detecta automáticamente la conexión y desconexión USB y actualiza la lista de dispositivos.</translation>
    </message>
    <message id="autoRefreshRestarted">
        <source>Auto refresh restarted</source>
        <translation>Actualización automática reanudada</translation>
    </message>
    <message id="autoUsbRefreshPausedAfterNoChanges">
        <source>Auto USB refresh paused after {seconds} seconds with no device changes.</source>
        <translation>Actualización USB automática en pausa tras {seconds} segundos sin cambios en los dispositivos.</translation>
    </message>
    <message id="addToDeviceFailed">
        <source>Failed to add to device: {error}</source>
        <translation>No se pudo añadir al dispositivo: {error}</translation>
    </message>
    <message id="appsToCloseIfOpen">
        <source>Apps to close (if open)</source>
        <translation>Apps que debes cerrar (si están abiertas)</translation>
    </message>
    <message id="browseLocalFolder">
        <source>Browse local folder</source>
        <translation>Elegir carpeta local</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="changeLog">
        <source>Change Log</source>
        <translation>Novedades</translation>
    </message>
    <message id="closeBlockingApps">
        <source>Close blocking apps</source>
        <translation>Cerrar apps que bloquean</translation>
    </message>
    <message id="closeDjiFly">
        <source>Close DJI Fly</source>
        <translation>Cerrar DJI Fly</translation>
    </message>
    <message id="closeUpdateBanner">
        <source>Close update banner</source>
        <translation>Cerrar aviso de actualización</translation>
    </message>
    <message id="closeUsbAppsBody">
        <source>These apps may block USB access:

{list}

Do you want VeltoLink to close them now and continue?</source>
        <translation>Estas apps pueden bloquear el acceso USB:

{list}

¿Quieres que VeltoLink las cierre ahora y continúe?</translation>
    </message>
    <message id="closeUsbAppsTitle">
        <source>Close USB apps?</source>
        <translation>¿Cerrar apps USB?</translation>
    </message>
    <message id="confirmAddTitle">
        <source>Confirm add?</source>
        <translation>¿Confirmar añadir?</translation>
    </message>
    <message id="confirmAddToDevice">
        <source>Do you want to add this mission to the device?</source>
        <translation>¿Quieres añadir esta misión al dispositivo?</translation>
    </message>
    <message id="confirmDeleteDeviceMission">
        <source>Do you want to delete this mission from the device?</source>
        <translation>¿Quieres eliminar esta misión del dispositivo?</translation>
    </message>
    <message id="confirmDeleteLocalMission">
        <source>Do you want to delete this local mission?</source>
        <translation>¿Quieres eliminar esta misión local?</translation>
    </message>
    <message id="confirmOverwriteBody">
        <source>Do you want to overwrite this mission?</source>
        <translation>¿Quieres sobrescribir esta misión?</translation>
    </message>
    <message id="confirmOverwriteTitle">
        <source>Confirm overwrite?</source>
        <translation>¿Confirmar sobrescritura?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message id="connectionGuideTitle">
        <source>Connection guide (ADB + MTP + iOS AFC)</source>
        <translation>Guía de conexión (ADB + MTP + iOS AFC)</translation>
    </message>
    <message id="connectionHelp">
        <source>Connection help</source>
        <translation>Ayuda de conexión</translation>
    </message>
    <message id="copyLogs">
        <source>Copy logs</source>
        <translation>Copiar registros</translation>
    </message>
    <message id="copyright">
        <source>© 2026 VeltoLink contributors</source>
        <translation>© 2026 Colaboradores de VeltoLink</translation>
    </message>
    <message id="daysAgo">
        <source>{value} days ago</source>
        <translation>hace {value} días</translation>
    </message>
    <message id="deleteDeviceMissionFailed">
        <source>Failed to delete device mission: {error}</source>
        <translation>No se pudo eliminar la misión del dispositivo: {error}</translation>
    </message>
    <message id="deleteDeviceMissionTitle">
        <source>Delete device mission?</source>
        <translation>¿Eliminar misión del dispositivo?</translation>
    </message>
    <message id="deleteLocalMissionFailed">
        <source>Failed to delete local mission: {error}</source>
        <translation>No se pudo eliminar la misión local: {error}</translation>
    </message>
    <message id="deleteLocalMissionTitle">
        <source>Delete local mission?</source>
        <translation>¿Eliminar misión local?</translation>
    </message>
    <message id="deleteMission">
        <source>Delete mission</source>
        <translation>Eliminar misión</translation>
    </message>
    <message id="details">
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="deviceMissions">
        <source>Device missions</source>
        <translation>Misiones del dispositivo</translation>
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
        <translation>Si el dispositivo no aparece, cierra las apps que puedan usar recursos USB y pulsa de nuevo Actualizar.

Apps que debes cerrar (si están abiertas):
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
        <translation>¿No encuentras el dispositivo?</translation>
    </message>
    <message id="devicesCount">
        <source>Devices: {count}</source>
        <translation>Dispositivos: {count}</translation>
    </message>
    <message id="djiFlyCloseFailed">
        <source>Unable to close DJI Fly: {error}</source>
        <translation>No se pudo cerrar DJI Fly: {error}</translation>
    </message>
    <message id="djiFlyCloseSent">
        <source>DJI Fly close command sent.</source>
        <translation>Orden de cierre de DJI Fly enviada.</translation>
    </message>
    <message id="djiFlyDetectedOpen">
        <source>DJI Fly detected open</source>
        <translation>DJI Fly detectada abierta</translation>
    </message>
    <message id="djiFlyOpen">
        <source>DJI Fly is open</source>
        <translation>DJI Fly está abierta</translation>
    </message>
    <message id="djiFlyOpenBody">
        <source>DJI Fly was detected as open on the device.

For more reliable mission transfer, make sure Waypoint mode is not active.

If you want, I can close the app for you.</source>
        <translation>Se ha detectado DJI Fly abierta en el dispositivo.

Para transferir la misión de forma más fiable, asegúrate de que el modo Waypoint no esté activo.

Si quieres, puedo cerrar la app por ti.</translation>
    </message>
    <message id="djiFlyStateCannotVerify">
        <source>DJI Fly state cannot be verified</source>
        <translation>No se puede verificar el estado de DJI Fly</translation>
    </message>
    <message id="djiFlyUnknown">
        <source>Unable to verify DJI Fly status</source>
        <translation>No se pudo verificar el estado de DJI Fly</translation>
    </message>
    <message id="djiFlyUnknownBody">
        <source>Unable to verify whether DJI Fly is open on this device.

If it is open, we recommend keeping mission/waypoint mode disabled for more reliable transfer.</source>
        <translation>No se pudo verificar si DJI Fly está abierta en este dispositivo.

Si lo está, te recomendamos mantener desactivado el modo misión/waypoint para una transferencia más fiable.</translation>
    </message>
    <message id="djiRcNotSupported">
        <source>DJI RC not supported in MTP</source>
        <translation>DJI RC no es compatible con MTP</translation>
    </message>
    <message id="djiRcUnsupportedBody">
        <source>This device cannot work with VeltoLink over MTP because DJI RC is locked for mission access.

Some older firmware versions allowed enabling USB debugging in Developer options.
With USB debugging enabled, DJI RC can work with VeltoLink through ADB.</source>
        <translation>Este dispositivo no puede funcionar con VeltoLink por MTP porque DJI RC bloquea el acceso a las misiones.

Algunas versiones de firmware antiguas permitían activar la depuración USB en las Opciones de desarrollador.
Con la depuración USB activada, DJI RC puede funcionar con VeltoLink mediante ADB.</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed: {error}</source>
        <translation>Error en la descarga: {error}</translation>
    </message>
    <message id="downloadLabel">
        <source>Download: {value}</source>
        <translation>Descarga: {value}</translation>
    </message>
    <message id="downloadPreviewImage">
        <source>Download preview image</source>
        <translation>Descargar imagen de vista previa</translation>
    </message>
    <message id="downloadingAppleComponents">
        <source>Downloading Apple components...</source>
        <translation>Descargando componentes de Apple...</translation>
    </message>
    <message id="downloadingAppleComponentsPercent">
        <source>Downloading Apple components... {percent}%</source>
        <translation>Descargando componentes de Apple... {percent}%</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message id="fileAlreadyExists">
        <source>File already exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message id="fileAlreadyExistsBody">
        <source>The file "{file}" already exists in the local folder.

Choose what to do.</source>
        <translation>El archivo "{file}" ya existe en la carpeta local.

Elige qué hacer.</translation>
    </message>
    <message id="helpAdbBody">
        <source>Use this mode for reliable file operations when USB debugging is available. ADB is usually faster and more stable for mission upload/download.</source>
        <translation>Usa este modo para operaciones de archivos fiables cuando la depuración USB esté disponible. ADB suele ser más rápido y estable para subir y descargar misiones.</translation>
    </message>
    <message id="helpAdbBullet1">
        <source>On phone: enable Developer options and USB debugging.</source>
        <translation>En el teléfono: activa las Opciones de desarrollador y la depuración USB.</translation>
    </message>
    <message id="helpAdbBullet2">
        <source>Connect USB and accept the "Allow USB debugging" prompt.</source>
        <translation>Conecta el USB y acepta el aviso "¿Permitir depuración USB?".</translation>
    </message>
    <message id="helpAdbBullet3">
        <source>In VeltoLink: press Refresh and select the ADB device.</source>
        <translation>En VeltoLink: pulsa Actualizar y selecciona el dispositivo ADB.</translation>
    </message>
    <message id="helpAdbTitle">
        <source>ADB (Android Debug Bridge)</source>
        <translation>ADB (Android Debug Bridge)</translation>
    </message>
    <message id="helpIosBody">
        <source>For DJI Fly on iPhone/iPad, VeltoLink uses Apple File Sharing through AFC.</source>
        <translation>Para DJI Fly en iPhone/iPad, VeltoLink usa Compartir archivos de Apple mediante AFC.</translation>
    </message>
    <message id="helpIosBullet1">
        <source>Connect iPhone via USB and unlock it.</source>
        <translation>Conecta el iPhone por USB y desbloquéalo.</translation>
    </message>
    <message id="helpIosBullet2">
        <source>On Windows install iTunes from https://www.apple.com/itunes/download/win64 so Apple Mobile Device Support is present.</source>
        <translation>En Windows, instala iTunes desde https://www.apple.com/itunes/download/win64 para que Apple Mobile Device Support esté presente.</translation>
    </message>
    <message id="helpIosBullet3">
        <source>DJI Fly missions are read from Documents/wayline_mission.</source>
        <translation>Las misiones de DJI Fly se leen de Documents/wayline_mission.</translation>
    </message>
    <message id="helpIosTitle">
        <source>iOS (AFC / House Arrest)</source>
        <translation>iOS (AFC / House Arrest)</translation>
    </message>
    <message id="helpMtpBody">
        <source>Use this mode when ADB is unavailable, or for devices/controllers that expose storage via MTP only.</source>
        <translation>Usa este modo cuando ADB no esté disponible o con dispositivos/controles que solo ofrecen su almacenamiento por MTP.</translation>
    </message>
    <message id="helpMtpBullet1">
        <source>On phone/controller: set USB mode to File transfer (MTP).</source>
        <translation>En el teléfono/control: pon el modo USB en Transferencia de archivos (MTP).</translation>
    </message>
    <message id="helpMtpBullet2">
        <source>Keep screen unlocked while connecting USB.</source>
        <translation>Mantén la pantalla desbloqueada mientras conectas el USB.</translation>
    </message>
    <message id="helpMtpBullet3">
        <source>Press Refresh in VeltoLink and select the MTP device.</source>
        <translation>Pulsa Actualizar en VeltoLink y selecciona el dispositivo MTP.</translation>
    </message>
    <message id="helpMtpTitle">
        <source>MTP (Media Transfer Protocol)</source>
        <translation>MTP (Media Transfer Protocol)</translation>
    </message>
    <message id="helpTipsBullet1">
        <source>If MTP does not appear, close apps that can capture USB devices (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</source>
        <translation>Si MTP no aparece, cierra las apps que pueden acaparar los dispositivos USB (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</translation>
    </message>
    <message id="helpTipsBullet2">
        <source>Try reconnecting USB cable and avoid hubs/adapters during troubleshooting.</source>
        <translation>Prueba a reconectar el cable USB y evita hubs/adaptadores mientras buscas el fallo.</translation>
    </message>
    <message id="helpTipsBullet3">
        <source>If ADB works but MTP does not, continue with ADB for transfers when possible.</source>
        <translation>Si ADB funciona pero MTP no, sigue usando ADB para las transferencias cuando sea posible.</translation>
    </message>
    <message id="helpTipsBullet4">
        <source>If neither mode appears, unplug/replug, unlock device, and press Refresh again.</source>
        <translation>Si no aparece ningún modo, desconecta y vuelve a conectar, desbloquea el dispositivo y pulsa de nuevo Actualizar.</translation>
    </message>
    <message id="helpTipsTitle">
        <source>Tips and Tricks</source>
        <translation>Consejos y trucos</translation>
    </message>
    <message id="hideLogs">
        <source>Hide logs</source>
        <translation>Ocultar registros</translation>
    </message>
    <message id="hoursAgo">
        <source>{value} hours ago</source>
        <translation>hace {value} horas</translation>
    </message>
    <message id="install">
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message id="installing">
        <source>Installing...</source>
        <translation>Instalando...</translation>
    </message>
    <message id="installingDrivers">
        <source>Installing drivers...</source>
        <translation>Instalando controladores...</translation>
    </message>
    <message id="iosInstallCompletedTitle">
        <source>iPhone driver installation completed</source>
        <translation>Instalación de controladores de iPhone completada</translation>
    </message>
    <message id="iosInstallFailedBody">
        <source>Automatic installation failed.

{error}</source>
        <translation>La instalación automática ha fallado.

{error}</translation>
    </message>
    <message id="iosInstallFailedTitle">
        <source>iPhone driver installation failed</source>
        <translation>Error al instalar los controladores de iPhone</translation>
    </message>
    <message id="iosInstallRebootRequired">
        <source>A system reboot is required before iPhone USB support is fully available.</source>
        <translation>Hay que reiniciar el sistema para que el soporte USB del iPhone esté disponible por completo.</translation>
    </message>
    <message id="iosInstallSuccessBody">
        <source>✅ Installation completed successfully.

If iPhone still does not connect, disconnect and reconnect it, tap Trust/Allow on the device, then press Refresh.</source>
        <translation>✅ Instalación completada correctamente.

Si el iPhone sigue sin conectarse, desconéctalo y vuelve a conectarlo, toca Confiar/Permitir en el dispositivo y pulsa Actualizar.</translation>
    </message>
    <message id="iosSupportMissingBody">
        <source>An iOS device is connected, but required drivers to communicate with it are missing.

VeltoLink can download and install them for you.</source>
        <translation>Hay un dispositivo iOS conectado, pero faltan los controladores necesarios para comunicarse con él.

VeltoLink puede descargarlos e instalarlos por ti.</translation>
    </message>
    <message id="iphoneAfcToolsMissing">
        <source>iPhone AFC tools missing in this build</source>
        <translation>Faltan las herramientas AFC para iPhone en esta versión</translation>
    </message>
    <message id="iphoneSupportRequired">
        <source>iPhone support required</source>
        <translation>Se necesita soporte para iPhone</translation>
    </message>
    <message id="kmzSavedTo">
        <source>KMZ saved to {path}</source>
        <translation>KMZ guardado en {path}</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="latestVersion">
        <source>Latest version: {value}</source>
        <translation>Última versión: {value}</translation>
    </message>
    <message id="loadingMissions">
        <source>Loading missions from device...</source>
        <translation>Cargando misiones del dispositivo...</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message id="localCount">
        <source>Local: {count}</source>
        <translation>Locales: {count}</translation>
    </message>
    <message id="localMissions">
        <source>Local missions</source>
        <translation>Misiones locales</translation>
    </message>
    <message id="localPath">
        <source>Local path: {path}</source>
        <translation>Ruta local: {path}</translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message id="logsCopied">
        <source>Logs copied to clipboard</source>
        <translation>Registros copiados al portapapeles</translation>
    </message>
    <message id="mandatoryUpdateAvailable">
        <source>Mandatory update available</source>
        <translation>Actualización obligatoria disponible</translation>
    </message>
    <message id="mandatoryUpdateBanner">
        <source>This app version ({currentVersion}) is deprecated and no longer supported. Update available ({version}).</source>
        <translation>Esta versión de la app ({currentVersion}) está obsoleta y ya no tiene soporte. Actualización disponible ({version}).</translation>
    </message>
    <message id="mandatoryUpdateBody">
        <source>An update is required. App behavior may be unstable until updated.</source>
        <translation>Se requiere una actualización. La app puede funcionar de forma inestable hasta que se actualice.</translation>
    </message>
    <message id="minsAgo">
        <source>{value} min ago</source>
        <translation>hace {value} min</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Misión</translation>
    </message>
    <message id="missionAddedToDevice">
        <source>Mission added to device</source>
        <translation>Misión añadida al dispositivo</translation>
    </message>
    <message id="missionSentToDevice">
        <source>Mission sent to device</source>
        <translation>Misión enviada al dispositivo</translation>
    </message>
    <message id="missionSourceWarning">
        <source>Mission source warning</source>
        <translation>Aviso sobre el origen de la misión</translation>
    </message>
    <message id="missionsCount">
        <source>Missions: {count}</source>
        <translation>Misiones: {count}</translation>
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
        <translation>Modificada: {value}</translation>
    </message>
    <message id="monthsAgo">
        <source>{value} months ago</source>
        <translation>hace {value} meses</translation>
    </message>
    <message id="mtpAccessBlockedApplePreviewHint">
        <source>Apple Preview is active: close Preview, then press Refresh.</source>
        <translation>Apple Preview está activa: cierra Vista Previa y pulsa Actualizar.</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndRefresh">
        <source>Close any apps that may be using USB resources.</source>
        <translation>Cierra las apps que puedan estar usando recursos USB.</translation>
    </message>
    <message id="mtpAccessBlockedReconnectCableNote">
        <source>After closing the apps that may be blocking the USB port, if you still do not see your device, try unplugging and reconnecting the cable.</source>
        <translation>Tras cerrar las apps que puedan bloquear el puerto USB, si sigues sin ver el dispositivo, prueba a desconectar y volver a conectar el cable.</translation>
    </message>
    <message id="mtpReenumerationHintBody">
        <source>If USB still does not work after closing apps, unplug and reconnect the USB cable, or switch USB mode on the phone (Photo transfer, then File transfer).</source>
        <translation>Si el USB sigue sin funcionar tras cerrar las apps, desconecta y vuelve a conectar el cable USB, o cambia el modo USB en el teléfono (primero Transferencia de fotos y luego Transferencia de archivos).</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndAutoRefresh">
        <source>Close any apps that may be using USB resources. With USB auto-refresh active, wait a few seconds for a new detection or press {refresh}.</source>
        <translation>Cierra las apps que puedan estar usando recursos USB. Con la actualización USB automática activa, espera unos segundos a una nueva detección o pulsa {refresh}.</translation>
    </message>
    <message id="mtpAccessBlockedDetectedProcesses">
        <source>Detected processes that may be locking USB:</source>
        <translation>Procesos detectados que pueden estar bloqueando el USB:</translation>
    </message>
    <message id="mtpAccessBlockedIntro">
        <source>VeltoLink can see the USB device, but something is preventing access to it.</source>
        <translation>VeltoLink ve el dispositivo USB, pero algo impide acceder a él.</translation>
    </message>
    <message id="mtpAccessBlockedNoProcessIdentified">
        <source>No blocking process was identified automatically.</source>
        <translation>No se ha identificado automáticamente ningún proceso que bloquee.</translation>
    </message>
    <message id="mtpAccessBlockedPtpCameraHint">
        <source>PTPCamera is active: close Preview/Photos/Image Capture, then press Refresh.</source>
        <translation>PTPCamera está activo: cierra Vista Previa/Fotos/Captura de Imagen y pulsa Actualizar.</translation>
    </message>
    <message id="mtpAccessBlockedUnknownProcess">
        <source>• Unknown process</source>
        <translation>• Proceso desconocido</translation>
    </message>
    <message id="mtpUsbOwnerLikelyCause">
        <source>An exclusive USB lock was detected: this is the most likely root cause.</source>
        <translation>Se ha detectado un bloqueo USB exclusivo: es la causa más probable.</translation>
    </message>
    <message id="usbExclusiveOwnerBy">
        <source>Exclusive USB lock holder: {owner}</source>
        <translation>Bloqueo USB exclusivo en manos de: {owner}</translation>
    </message>
    <message id="usbExclusiveOwnerGeneric">
        <source>Exclusive USB lock holder</source>
        <translation>Bloqueo USB exclusivo activo</translation>
    </message>
    <message id="mtpConnected">
        <source>USB connected</source>
        <translation>USB conectado</translation>
    </message>
    <message id="mtpDetectedNotAccessible">
        <source>USB device detected, but not accessible</source>
        <translation>Dispositivo USB detectado, pero no accesible</translation>
    </message>
    <message id="mtpNotReadableShort">
        <source>USB not readable</source>
        <translation>USB no legible</translation>
    </message>
    <message id="mtpNotReadableTitle">
        <source>USB device not readable</source>
        <translation>Dispositivo USB no legible</translation>
    </message>
    <message id="mtpUnreadableHintBody">
        <source>The selected USB device is visible on USB, but cannot be read with the USB protocol.

Possible causes:
• An app is locking USB access.
• The phone/controller is not in File transfer USB mode.

VeltoLink currently does not detect any USB-blocking apps, so the most likely cause is that the device is not in File Transfer mode.

Please set USB mode to File transfer USB, then press Refresh.
Alternatively, enable USB debugging in the device Developer options and connect via ADB.</source>
        <translation>El dispositivo USB seleccionado es visible por USB, pero no se puede leer con el protocolo USB.

Posibles causas:
• Una app está bloqueando el acceso USB.
• El teléfono/control no está en el modo USB Transferencia de archivos.

Ahora mismo VeltoLink no detecta ninguna app que bloquee el USB, así que lo más probable es que el dispositivo no esté en modo Transferencia de archivos.

Pon el modo USB en Transferencia de archivos y pulsa Actualizar.
También puedes activar la depuración USB en las Opciones de desarrollador del dispositivo y conectarte por ADB.</translation>
    </message>
    <message id="nerd">
        <source>Nerd</source>
        <translation>Nerd</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="noKmz">
        <source>No KMZ files found in the selected folder.</source>
        <translation>No hay archivos KMZ en la carpeta seleccionada.</translation>
    </message>
    <message id="noLocalFolder">
        <source>No local folder selected</source>
        <translation>No hay carpeta local seleccionada</translation>
    </message>
    <message id="connectDeviceToViewMissions">
        <source>Connect a device to view missions.</source>
        <translation>Conecta un dispositivo para ver las misiones.</translation>
    </message>
    <message id="noMissions">
        <source>No missions found for the selected device.</source>
        <translation>No hay misiones en el dispositivo seleccionado.</translation>
    </message>
    <message id="nonVeltoMissionBody">
        <source>This mission appears not created with the tools in the Velto ecosystem. Please try Plotwick.</source>
        <translation>Parece que esta misión no se creó con las herramientas del ecosistema Velto. Prueba Plotwick.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="oneDayAgo">
        <source>1 day ago</source>
        <translation>hace 1 día</translation>
    </message>
    <message id="oneHourAgo">
        <source>1 hour ago</source>
        <translation>hace 1 hora</translation>
    </message>
    <message id="oneMonthAgo">
        <source>1 month ago</source>
        <translation>hace 1 mes</translation>
    </message>
    <message id="oneYearAgo">
        <source>1 year ago</source>
        <translation>hace 1 año</translation>
    </message>
    <message id="openSite">
        <source>Open site</source>
        <translation>Abrir sitio web</translation>
    </message>
    <message id="overwrite">
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message id="path">
        <source>Path: {value}</source>
        <translation>Ruta: {value}</translation>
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
        <translation>Preparando la instalación...</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message id="previewDownloadFailed">
        <source>Preview download failed: {error}</source>
        <translation>Error al descargar la vista previa: {error}</translation>
    </message>
    <message id="previewSaveFailed">
        <source>Preview save failed: {error}</source>
        <translation>Error al guardar la vista previa: {error}</translation>
    </message>
    <message id="previewSavedTo">
        <source>Preview saved to {path}</source>
        <translation>Vista previa guardada en {path}</translation>
    </message>
    <message id="proceedMissionTransfer">
        <source>Proceed with mission transfer</source>
        <translation>Continuar con la transferencia</translation>
    </message>
    <message id="proceedMissionTransferCountdown">
        <source>Proceed with mission transfer ({seconds}s)</source>
        <translation>Continuar con la transferencia ({seconds} s)</translation>
    </message>
    <message id="refreshDevices">
        <source>Refresh devices</source>
        <translation>Actualizar dispositivos</translation>
    </message>
    <message id="refreshLocalMissions">
        <source>Refresh local missions</source>
        <translation>Actualizar misiones locales</translation>
    </message>
    <message id="refreshMission">
        <source>Refresh missions</source>
        <translation>Actualizar misiones</translation>
    </message>
    <message id="selectDevice">
        <source>Select device</source>
        <translation>Seleccionar dispositivo</translation>
    </message>
    <message id="sendToDeviceFailed">
        <source>Failed to send to device: {error}</source>
        <translation>Error al enviar al dispositivo: {error}</translation>
    </message>
    <message id="sendToDeviceOverwrite">
        <source>Send to device (overwrite)</source>
        <translation>Enviar al dispositivo (sobrescribir)</translation>
    </message>
    <message id="sendToLocalAdd">
        <source>Send to local missions (add)</source>
        <translation>Enviar a misiones locales (añadir)</translation>
    </message>
    <message id="sensitiveAppsDetected">
        <source>Sensitive apps detected</source>
        <translation>Apps sensibles detectadas</translation>
    </message>
    <message id="sensitiveAppsWarningBody">
        <source>These apps may interfere with USB access:

{list}

For safety, VeltoLink will not force-close them.
Please close them manually to avoid possible data loss.</source>
        <translation>Estas apps pueden interferir con el acceso USB:

{list}

Por seguridad, VeltoLink no las cerrará a la fuerza.
Ciérralas manualmente para evitar una posible pérdida de datos.</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="showLogs">
        <source>Show logs</source>
        <translation>Mostrar registros</translation>
    </message>
    <message id="smart">
        <source>Smart</source>
        <translation>Inteligente</translation>
    </message>
    <message id="smartModeInfoBody">
        <source>Smart mode automatically selects the best available connection for the connected device and hides everything you do not need for a cleaner interface.</source>
        <translation>El modo Inteligente elige automáticamente la mejor conexión disponible para el dispositivo conectado y oculta todo lo que no necesitas para una interfaz más limpia.</translation>
    </message>
    <message id="smartModeInfoTitle">
        <source>What Smart mode does</source>
        <translation>Qué hace el modo Inteligente</translation>
    </message>
    <message id="smartModeInfoTooltip">
        <source>What this setting does</source>
        <translation>Qué hace este ajuste</translation>
    </message>
    <message id="systemDefault">
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message id="unableOpenMissionDetails">
        <source>Unable to open mission details: {error}</source>
        <translation>No se pueden abrir los detalles de la misión: {error}</translation>
    </message>
    <message id="unknownDevice">
        <source>Unknown device</source>
        <translation>Dispositivo desconocido</translation>
    </message>
    <message id="updateAvailableBody">
        <source>A new update is available.</source>
        <translation>Hay una nueva actualización disponible.</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message id="updateBannerOptional">
        <source>Update available ({version}). Tap for details/download.</source>
        <translation>Actualización disponible ({version}). Haz clic para ver detalles/descargar.</translation>
    </message>
    <message id="updateRecommended">
        <source>Update recommended</source>
        <translation>Actualización recomendada</translation>
    </message>
    <message id="updateRecommendedBody">
        <source>This app version is no longer supported. Updating is strongly recommended for a better experience.</source>
        <translation>Esta versión de la app ya no tiene soporte. Te recomendamos encarecidamente actualizar para una mejor experiencia.</translation>
    </message>
    <message id="usbModeCheck">
        <source>USB mode check</source>
        <translation>Comprobación del modo USB</translation>
    </message>
    <message id="mtpModeHintBody">
        <source>The phone is visible, but Android folders are not exposed.

This usually means USB mode is set to Photo transfer (Photo transfer).
On the phone, switch USB mode to File transfer USB.

If already in USB, unlock the phone and accept any USB access prompts.</source>
        <translation>El teléfono es visible, pero no muestra las carpetas de Android.

Normalmente significa que el modo USB está en Transferencia de fotos (PTP).
En el teléfono, cambia el modo USB a Transferencia de archivos.

Si ya está en Transferencia de archivos, desbloquea el teléfono y acepta los avisos de acceso USB.</translation>
    </message>
    <message id="version">
        <source>Version {value}</source>
        <translation>Versión {value}</translation>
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
        <translation>hace {value} años</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message id="yesCloseApps">
        <source>Yes, close apps</source>
        <translation>Sí, cerrar apps</translation>
    </message>
    <message id="helpIosBullet2NonWindows">
        <source>On this system install usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: usbmuxd, libimobiledevice-utils) so the iPhone can be reached; the app's own afc_courier moves the files.</source>
        <translation>En este sistema instala usbmuxd y las herramientas idevice_id e idevicename de libimobiledevice (Debian: usbmuxd, libimobiledevice-utils) para poder llegar al iPhone; los archivos pasan por afc_courier, incluido en la app.</translation>
    </message>
    <message id="iosToolsNeededBody">
        <source>To reach an iPhone or iPad, this system needs usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: sudo apt install usbmuxd libimobiledevice-utils); the files move through afc_courier, which comes with the app.

Install them with the package manager, reconnect the device, unlock it and press Refresh.</source>
        <translation>Para llegar a un iPhone o iPad, este sistema necesita usbmuxd y las herramientas idevice_id e idevicename de libimobiledevice (Debian: sudo apt install usbmuxd libimobiledevice-utils); los archivos pasan por afc_courier, incluido en la app.

Instálalas con el gestor de paquetes, vuelve a conectar el dispositivo, desbloquéalo y pulsa Actualizar.</translation>
    </message>
    <message id="sendUsageStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Enviar estadísticas de uso anónimas</translation>
    </message>
    <message id="licences">
        <source>Licences</source>
        <translation>Licencias</translation>
    </message>
    <message id="appleSupportMissingTitle">
        <source>Apple device support missing</source>
        <translation>Falta el soporte de dispositivos Apple</translation>
    </message>
    <message id="coordinatesNotReadable">
        <source>coordinates not readable</source>
        <translation>coordenadas no legibles</translation>
    </message>
    <message id="dropOnlyKmzFiles">
        <source>Only KMZ files can be added: {files}</source>
        <translation>Solo se pueden añadir archivos KMZ: {files}</translation>
    </message>
    <message id="transferBackingUp">
        <source>Backing up…</source>
        <translation>Creando copia…</translation>
    </message>
    <message id="transferSending">
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message id="transferChecking">
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message id="transferRestoring">
        <source>Restoring…</source>
        <translation>Restaurando…</translation>
    </message>
    <message id="transferRestored">
        <source>The previous version was put back on the device.</source>
        <translation>Se ha devuelto la versión anterior al dispositivo.</translation>
    </message>
    <message id="transferRestoreFailed">
        <source>Putting the previous version back failed; it is saved at {path}</source>
        <translation>No se pudo devolver la versión anterior; está guardada en {path}</translation>
    </message>
    <message id="overwriteWaypointCounts">
        <source>Waypoints: device {device}, local {local}</source>
        <translation>Puntos de ruta: dispositivo {device}, local {local}</translation>
    </message>
    <message id="waypointsManyWarning">
        <source>This mission has {count} waypoints. DJI Fly is known to become unstable with more than 99 waypoints.</source>
        <translation>Esta misión tiene {count} puntos de ruta. DJI Fly suele volverse inestable con más de 99.</translation>
    </message>
    <message id="waypointsFarTooManyWarning">
        <source>This mission has {count} waypoints, far more than DJI Fly handles reliably. Consider splitting it.</source>
        <translation>Esta misión tiene {count} puntos de ruta, muchos más de los que DJI Fly maneja con fiabilidad. Considere dividirla.</translation>
    </message>
    <message id="restorePreviousVersion">
        <source>Restore previous version…</source>
        <translation>Restaurar versión anterior…</translation>
    </message>
    <message id="restorePreviousVersionTitle">
        <source>Restore previous version</source>
        <translation>Restaurar versión anterior</translation>
    </message>
    <message id="restorePreviousVersionBody">
        <source>Choose the saved version to put back on the device. The mission on the device now is backed up first.</source>
        <translation>Elija la versión guardada que se devolverá al dispositivo. Antes se guarda una copia de la misión que hay ahora en el dispositivo.</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="missionRestored">
        <source>Previous version restored</source>
        <translation>Versión anterior restaurada</translation>
    </message>
    <message id="noMissionBackups">
        <source>No earlier versions of this mission are saved on this computer.</source>
        <translation>No hay versiones anteriores de esta misión guardadas en este equipo.</translation>
    </message>
    <message id="missionMap">
        <source>Mission map</source>
        <translation>Mapa de la misión</translation>
    </message>
    <message id="transferCancelledUnchanged">
        <source>Cancelled; the device was not changed.</source>
        <translation>Cancelado; el dispositivo no se modificó.</translation>
    </message>
    <message id="transferCancelledRestored">
        <source>Cancelled; the device was restored to the previous version.</source>
        <translation>Cancelado; se restauró la versión anterior en el dispositivo.</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message id="transferRunningTitle">
        <source>A transfer is running</source>
        <translation>Hay una transferencia en curso</translation>
    </message>
    <message id="transferRunningCloseBody">
        <source>Closing now stops the transfer: the device keeps its previous mission or gets it back. Close anyway?</source>
        <translation>Si cierras ahora, la transferencia se detiene: el dispositivo conserva su misión anterior o la recupera. ¿Cerrar de todos modos?</translation>
    </message>
    <message id="stopAndClose">
        <source>Stop and close</source>
        <translation>Detener y cerrar</translation>
    </message>
    <message id="transferProgress">
        <source>Transfer progress</source>
        <translation>Progreso de la transferencia</translation>
    </message>
    <message id="sendRefusedNoWaypoints">
        <source>This mission has no readable waypoints, so it cannot be sent.</source>
        <translation>Esta misión no tiene waypoints legibles, por lo que no se puede enviar.</translation>
    </message>
    <message id="sendRefusedCoordinates">
        <source>This mission writes its coordinates as "lon, lat", which cannot be read, so it cannot be sent.</source>
        <translation>Esta misión escribe sus coordenadas como "lon, lat", que no se pueden leer, por lo que no se puede enviar.</translation>
    </message>
    <message id="deviceMissionUnreadableTitle">
        <source>Device mission not readable</source>
        <translation>Misión del dispositivo no legible</translation>
    </message>
    <message id="deviceMissionUnreadableBody">
        <source>The mission file on the device is not a readable waypoint mission. A copy of it was saved on this computer:
{path}

Replace it anyway?</source>
        <translation>El archivo de la misión en el dispositivo no es una misión de waypoints legible. Se guardó una copia en este ordenador:
{path}

¿Reemplazarlo de todos modos?</translation>
    </message>
    <message id="replaceAnyway">
        <source>Replace anyway</source>
        <translation>Reemplazar de todos modos</translation>
    </message>
    <message id="routeNoteNoHeights">
        <source>The file gives no heights: every waypoint flies {height} m above the take-off point.</source>
        <translation>El archivo no indica alturas: cada punto de ruta vuela a {height} m sobre el punto de despegue.</translation>
    </message>
    <message id="routeNoteMissingHeights">
        <source>Waypoints without a height fly {height} m above the take-off point: {points}.</source>
        <translation>Los puntos de ruta sin altura vuelan a {height} m sobre el punto de despegue: {points}.</translation>
    </message>
    <message id="routeNoteHeightsFromFirstPoint">
        <source>Heights above sea level were made relative to the first point ({altitude} m above sea level), taken as the take-off point.</source>
        <translation>Las alturas sobre el nivel del mar se hicieron relativas al primer punto ({altitude} m sobre el nivel del mar), tomado como punto de despegue.</translation>
    </message>
    <message id="routeNoteHeightsFromTakeOff">
        <source>Heights above sea level were made relative to the take-off altitude of {altitude} m.</source>
        <translation>Las alturas sobre el nivel del mar se hicieron relativas a la altitud de despegue de {altitude} m.</translation>
    </message>
    <message id="routeNoteGroundHeights">
        <source>Heights above the ground were taken as heights above the take-off point.</source>
        <translation>Las alturas sobre el suelo se tomaron como alturas sobre el punto de despegue.</translation>
    </message>
    <message id="routeNoteHeightClamped">
        <source>Heights outside {min} to {max} m were brought within that range at waypoints {points}.</source>
        <translation>Las alturas fuera de {min} a {max} m se ajustaron a ese rango en los puntos de ruta {points}.</translation>
    </message>
    <message id="routeNoteLowHeights">
        <source>Waypoints less than {height} m above the take-off point (check the terrain): {points}.</source>
        <translation>Puntos de ruta a menos de {height} m sobre el punto de despegue (compruebe el terreno): {points}.</translation>
    </message>
    <message id="routeNoteSpeedClamped">
        <source>Speeds outside {min} to {max} m/s were brought within that range at waypoints {points}.</source>
        <translation>Las velocidades fuera de {min} a {max} m/s se ajustaron a ese rango en los puntos de ruta {points}.</translation>
    </message>
    <message id="routeNoteThinned">
        <source>{from} points were thinned to {to} waypoints (tolerance {tolerance} m).</source>
        <translation>{from} puntos se redujeron a {to} puntos de ruta (tolerancia {tolerance} m).</translation>
    </message>
    <message id="routeNoteToleranceRaised">
        <source>The tolerance was raised to {tolerance} m to keep at most {max} waypoints.</source>
        <translation>La tolerancia se aumentó a {tolerance} m para conservar como máximo {max} puntos de ruta.</translation>
    </message>
    <message id="routeNoteDetailsThinned">
        <source>Thinning also dropped points with actions, speeds, headings or points of interest: {count}.</source>
        <translation>La reducción también eliminó puntos con acciones, velocidades, rumbos o puntos de interés: {count}.</translation>
    </message>
    <message id="routeNoteActionIgnored">
        <source>Unknown Litchi actions were ignored at waypoints {points}.</source>
        <translation>Se ignoraron acciones de Litchi desconocidas en los puntos de ruta {points}.</translation>
    </message>
    <message id="routeNoteCurvesIgnored">
        <source>Curved turns were ignored: the drone flies straight to waypoints {points}.</source>
        <translation>Se ignoraron los giros curvos: el dron vuela en línea recta a los puntos de ruta {points}.</translation>
    </message>
    <message id="routeNoteRotationIgnored">
        <source>Rotation directions were ignored at waypoints {points}.</source>
        <translation>Se ignoraron las direcciones de giro en los puntos de ruta {points}.</translation>
    </message>
    <message id="routeNotePhotoIntervalIgnored">
        <source>Photo intervals were ignored at waypoints {points}.</source>
        <translation>Se ignoraron los intervalos de fotos en los puntos de ruta {points}.</translation>
    </message>
    <message id="routeNoteGimbalFocusIgnored">
        <source>Keeping the camera on the point of interest was ignored at waypoints {points}.</source>
        <translation>Se ignoró mantener la cámara en el punto de interés en los puntos de ruta {points}.</translation>
    </message>
    <message id="routeNoteGimbalAtWaypoint">
        <source>The gimbal pitch is set on reaching waypoints {points} instead of changing gradually.</source>
        <translation>La inclinación del gimbal se fija al llegar a los puntos de ruta {points} en lugar de cambiar gradualmente.</translation>
    </message>
    <message id="routeNoteRowsSkipped">
        <source>Rows without a valid latitude and longitude were skipped: {points}.</source>
        <translation>Se omitieron las filas sin latitud y longitud válidas: {points}.</translation>
    </message>
    <message id="routeNotePointsSkipped">
        <source>Points with invalid coordinates were skipped: {count}.</source>
        <translation>Se omitieron los puntos con coordenadas no válidas: {count}.</translation>
    </message>
    <message id="routeNoteFeetConverted">
        <source>Feet were converted to metres.</source>
        <translation>Los pies se convirtieron a metros.</translation>
    </message>
    <message id="routeNoteShapesIgnored">
        <source>Shapes other than paths and points were ignored: {count}.</source>
        <translation>Se ignoraron las formas que no son trayectos ni puntos: {count}.</translation>
    </message>
    <message id="routeNotePartsJoined">
        <source>{count} paths and points were joined in file order.</source>
        <translation>{count} trayectos y puntos se unieron en el orden del archivo.</translation>
    </message>
    <message id="routeNoteGpxWaypointsIgnored">
        <source>{count} separate waypoints were ignored: the routes and tracks were used.</source>
        <translation>Se ignoraron {count} puntos de ruta sueltos: se usaron las rutas y los tracks.</translation>
    </message>
    <message id="routeErrorUnreadable">
        <source>{file} cannot be read as a KML, GPX or Litchi CSV route.</source>
        <translation>{file} no se puede leer como ruta KML, GPX o CSV de Litchi.</translation>
    </message>
    <message id="routeErrorNoPoints">
        <source>{file} holds no route points.</source>
        <translation>{file} no contiene puntos de ruta.</translation>
    </message>
    <message id="routeErrorAlreadyMission">
        <source>{file} is already a DJI waypoint mission: it can be sent as it is.</source>
        <translation>{file} ya es una misión de puntos de ruta DJI: se puede enviar tal cual.</translation>
    </message>
    <message id="routeErrorCannotOpen">
        <source>{file} cannot be opened.</source>
        <translation>No se puede abrir {file}.</translation>
    </message>
    <message id="routeErrorUnknownType">
        <source>{file} is not a .kml, .kmz, .gpx or .csv file.</source>
        <translation>{file} no es un archivo .kml, .kmz, .gpx ni .csv.</translation>
    </message>
    <message id="importRoute">
        <source>Import route…</source>
        <translation>Importar ruta…</translation>
    </message>
    <message id="importRouteTitle">
        <source>Import route</source>
        <translation>Importar ruta</translation>
    </message>
    <message id="importRouteHeight">
        <source>Height where the file gives none</source>
        <translation>Altura donde el archivo no indica ninguna</translation>
    </message>
    <message id="importRouteSpeed">
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message id="importRouteMaxWaypoints">
        <source>Most waypoints</source>
        <translation>Máximo de puntos de ruta</translation>
    </message>
    <message id="importRouteTolerance">
        <source>Thinning tolerance</source>
        <translation>Tolerancia de reducción</translation>
    </message>
    <message id="importRouteTakeOffGiven">
        <source>Take-off altitude above sea level</source>
        <translation>Altitud de despegue sobre el nivel del mar</translation>
    </message>
    <message id="importRouteTakeOffHint">
        <source>Unticked, the first point is taken as the take-off point.</source>
        <translation>Sin marcar, el primer punto se toma como punto de despegue.</translation>
    </message>
    <message id="importRouteSummary">
        <source>{count} waypoints from {source} points</source>
        <translation>{count} puntos de ruta de {source} puntos</translation>
    </message>
    <message id="importRouteNoChanges">
        <source>Nothing was dropped or changed.</source>
        <translation>No se eliminó ni cambió nada.</translation>
    </message>
    <message id="importRouteSave">
        <source>Save to folder</source>
        <translation>Guardar en la carpeta</translation>
    </message>
    <message id="importRouteSaved">
        <source>Route saved as {file}</source>
        <translation>Ruta guardada como {file}</translation>
    </message>
    <message id="importRouteFilter">
        <source>Routes (*.kml *.kmz *.gpx *.csv)</source>
        <translation>Rutas (*.kml *.kmz *.gpx *.csv)</translation>
    </message>
    <message id="importRouteChanges">
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
</context>
</TS>
