<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About VeltoLink</source>
        <translation>Informazioni su VeltoLink</translation>
    </message>
    <message id="adbConnected">
        <source>ADB connected</source>
        <translation>ADB connesso</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message id="autoUsbRefresh">
        <source>USB auto-refresh</source>
        <translation>Aggiornamento USB automatico</translation>
    </message>
    <message id="autoUsbRefreshBody">
        <source>Automatically detect USB connect/disconnect and refresh the device list.</source>
        <translation>Rileva automaticamente collegamento e scollegamento USB e aggiorna l'elenco dei dispositivi.</translation>
    </message>
    <message id="autoRefreshRestarted">
        <source>Auto refresh restarted</source>
        <translation>Aggiornamento automatico riavviato</translation>
    </message>
    <message id="autoUsbRefreshPausedAfterNoChanges">
        <source>Auto USB refresh paused after {seconds} seconds with no device changes.</source>
        <translation>Aggiornamento USB automatico in pausa dopo {seconds} secondi senza modifiche ai dispositivi.</translation>
    </message>
    <message id="addToDeviceFailed">
        <source>Failed to add to device: {error}</source>
        <translation>Impossibile aggiungere al dispositivo: {error}</translation>
    </message>
    <message id="appsToCloseIfOpen">
        <source>Apps to close (if open)</source>
        <translation>App da chiudere (se aperte)</translation>
    </message>
    <message id="browseLocalFolder">
        <source>Browse local folder</source>
        <translation>Sfoglia cartella locale</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Pulisci</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="changeLog">
        <source>Change Log</source>
        <translation>Novità</translation>
    </message>
    <message id="closeBlockingApps">
        <source>Close blocking apps</source>
        <translation>Chiudi app bloccanti</translation>
    </message>
    <message id="closeDjiFly">
        <source>Close DJI Fly</source>
        <translation>Chiudi DJI Fly</translation>
    </message>
    <message id="closeUpdateBanner">
        <source>Close update banner</source>
        <translation>Chiudi avviso di aggiornamento</translation>
    </message>
    <message id="closeUsbAppsBody">
        <source>These apps may block USB access:

{list}

Do you want VeltoLink to close them now and continue?</source>
        <translation>Queste app potrebbero bloccare l'accesso USB:

{list}

Vuoi che VeltoLink le chiuda ora e prosegua?</translation>
    </message>
    <message id="closeUsbAppsTitle">
        <source>Close USB apps?</source>
        <translation>Chiudere le app USB?</translation>
    </message>
    <message id="confirmAddTitle">
        <source>Confirm add?</source>
        <translation>Confermi l'aggiunta?</translation>
    </message>
    <message id="confirmAddToDevice">
        <source>Do you want to add this mission to the device?</source>
        <translation>Vuoi aggiungere questa missione al dispositivo?</translation>
    </message>
    <message id="confirmDeleteDeviceMission">
        <source>Do you want to delete this mission from the device?</source>
        <translation>Vuoi eliminare questa missione dal dispositivo?</translation>
    </message>
    <message id="confirmDeleteLocalMission">
        <source>Do you want to delete this local mission?</source>
        <translation>Vuoi eliminare questa missione locale?</translation>
    </message>
    <message id="confirmOverwriteBody">
        <source>Do you want to overwrite this mission?</source>
        <translation>Vuoi sovrascrivere questa missione?</translation>
    </message>
    <message id="confirmOverwriteTitle">
        <source>Confirm overwrite?</source>
        <translation>Confermi la sovrascrittura?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message id="connectionGuideTitle">
        <source>Connection guide (ADB + MTP + iOS AFC)</source>
        <translation>Guida alla connessione (ADB + MTP + iOS AFC)</translation>
    </message>
    <message id="connectionHelp">
        <source>Connection help</source>
        <translation>Aiuto connessione</translation>
    </message>
    <message id="copyLogs">
        <source>Copy logs</source>
        <translation>Copia log</translation>
    </message>
    <message id="copyright">
        <source>© 2026 VeltoLink contributors</source>
        <translation>© 2026 Collaboratori di VeltoLink</translation>
    </message>
    <message id="daysAgo">
        <source>{value} days ago</source>
        <translation>{value} giorni fa</translation>
    </message>
    <message id="deleteDeviceMissionFailed">
        <source>Failed to delete device mission: {error}</source>
        <translation>Impossibile eliminare la missione dal dispositivo: {error}</translation>
    </message>
    <message id="deleteDeviceMissionTitle">
        <source>Delete device mission?</source>
        <translation>Eliminare la missione dal dispositivo?</translation>
    </message>
    <message id="deleteLocalMissionFailed">
        <source>Failed to delete local mission: {error}</source>
        <translation>Impossibile eliminare la missione locale: {error}</translation>
    </message>
    <message id="deleteLocalMissionTitle">
        <source>Delete local mission?</source>
        <translation>Eliminare la missione locale?</translation>
    </message>
    <message id="deleteMission">
        <source>Delete mission</source>
        <translation>Elimina missione</translation>
    </message>
    <message id="details">
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="deviceMissions">
        <source>Device missions</source>
        <translation>Missioni sul dispositivo</translation>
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
        <translation>Se il dispositivo non compare, chiudi le app che potrebbero usare le risorse USB e premi di nuovo Aggiorna.

App da chiudere (se aperte):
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
        <translation>Dispositivo non trovato?</translation>
    </message>
    <message id="devicesCount">
        <source>Devices: {count}</source>
        <translation>Dispositivi: {count}</translation>
    </message>
    <message id="djiFlyCloseFailed">
        <source>Unable to close DJI Fly: {error}</source>
        <translation>Impossibile chiudere DJI Fly: {error}</translation>
    </message>
    <message id="djiFlyCloseSent">
        <source>DJI Fly close command sent.</source>
        <translation>Comando di chiusura di DJI Fly inviato.</translation>
    </message>
    <message id="djiFlyDetectedOpen">
        <source>DJI Fly detected open</source>
        <translation>DJI Fly risulta aperta</translation>
    </message>
    <message id="djiFlyOpen">
        <source>DJI Fly is open</source>
        <translation>DJI Fly è aperta</translation>
    </message>
    <message id="djiFlyOpenBody">
        <source>DJI Fly was detected as open on the device.

For more reliable mission transfer, make sure Waypoint mode is not active.

If you want, I can close the app for you.</source>
        <translation>DJI Fly risulta aperta sul dispositivo.

Per un trasferimento della missione più affidabile, assicurati che la modalità Waypoint non sia attiva.

Se vuoi, posso chiudere l'app al posto tuo.</translation>
    </message>
    <message id="djiFlyStateCannotVerify">
        <source>DJI Fly state cannot be verified</source>
        <translation>Impossibile verificare lo stato di DJI Fly</translation>
    </message>
    <message id="djiFlyUnknown">
        <source>Unable to verify DJI Fly status</source>
        <translation>Impossibile verificare lo stato di DJI Fly</translation>
    </message>
    <message id="djiFlyUnknownBody">
        <source>Unable to verify whether DJI Fly is open on this device.

If it is open, we recommend keeping mission/waypoint mode disabled for more reliable transfer.</source>
        <translation>Impossibile verificare se DJI Fly è aperta su questo dispositivo.

Se è aperta, per un trasferimento più affidabile ti consigliamo di tenere disattivata la modalità missione/waypoint.</translation>
    </message>
    <message id="djiRcNotSupported">
        <source>DJI RC not supported in MTP</source>
        <translation>DJI RC non supportato via MTP</translation>
    </message>
    <message id="djiRcUnsupportedBody">
        <source>This device cannot work with VeltoLink over MTP because DJI RC is locked for mission access.

Some older firmware versions allowed enabling USB debugging in Developer options.
With USB debugging enabled, DJI RC can work with VeltoLink through ADB.</source>
        <translation>Questo dispositivo non può funzionare con VeltoLink via MTP perché DJI RC blocca l'accesso alle missioni.

Alcune versioni firmware meno recenti permettevano di attivare il debug USB nelle Opzioni sviluppatore.
Con il debug USB attivo, DJI RC può funzionare con VeltoLink tramite ADB.</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed: {error}</source>
        <translation>Download non riuscito: {error}</translation>
    </message>
    <message id="downloadLabel">
        <source>Download: {value}</source>
        <translation>Download: {value}</translation>
    </message>
    <message id="downloadPreviewImage">
        <source>Download preview image</source>
        <translation>Scarica immagine di anteprima</translation>
    </message>
    <message id="downloadingAppleComponents">
        <source>Downloading Apple components...</source>
        <translation>Download dei componenti Apple...</translation>
    </message>
    <message id="downloadingAppleComponentsPercent">
        <source>Downloading Apple components... {percent}%</source>
        <translation>Download dei componenti Apple... {percent}%</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="fileAlreadyExists">
        <source>File already exists</source>
        <translation>Il file esiste già</translation>
    </message>
    <message id="fileAlreadyExistsBody">
        <source>The file "{file}" already exists in the local folder.

Choose what to do.</source>
        <translation>Il file "{file}" esiste già nella cartella locale.

Scegli cosa fare.</translation>
    </message>
    <message id="helpAdbBody">
        <source>Use this mode for reliable file operations when USB debugging is available. ADB is usually faster and more stable for mission upload/download.</source>
        <translation>Usa questa modalità per operazioni sui file affidabili quando il debug USB è disponibile. Di solito ADB è più veloce e stabile per caricare e scaricare le missioni.</translation>
    </message>
    <message id="helpAdbBullet1">
        <source>On phone: enable Developer options and USB debugging.</source>
        <translation>Sul telefono: attiva le Opzioni sviluppatore e il debug USB.</translation>
    </message>
    <message id="helpAdbBullet2">
        <source>Connect USB and accept the "Allow USB debugging" prompt.</source>
        <translation>Collega il cavo USB e accetta la richiesta "Consentire il debug USB?".</translation>
    </message>
    <message id="helpAdbBullet3">
        <source>In VeltoLink: press Refresh and select the ADB device.</source>
        <translation>In VeltoLink: premi Aggiorna e seleziona il dispositivo ADB.</translation>
    </message>
    <message id="helpAdbTitle">
        <source>ADB (Android Debug Bridge)</source>
        <translation>ADB (Android Debug Bridge)</translation>
    </message>
    <message id="helpIosBody">
        <source>For DJI Fly on iPhone/iPad, VeltoLink uses Apple File Sharing through AFC.</source>
        <translation>Per DJI Fly su iPhone/iPad, VeltoLink usa la Condivisione file di Apple tramite AFC.</translation>
    </message>
    <message id="helpIosBullet1">
        <source>Connect iPhone via USB and unlock it.</source>
        <translation>Collega l'iPhone via USB e sbloccalo.</translation>
    </message>
    <message id="helpIosBullet2">
        <source>On Windows install iTunes from https://www.apple.com/itunes/download/win64 so Apple Mobile Device Support is present.</source>
        <translation>Su Windows installa iTunes da https://www.apple.com/itunes/download/win64 in modo che sia presente Apple Mobile Device Support.</translation>
    </message>
    <message id="helpIosBullet3">
        <source>DJI Fly missions are read from Documents/wayline_mission.</source>
        <translation>Le missioni di DJI Fly vengono lette da Documents/wayline_mission.</translation>
    </message>
    <message id="helpIosTitle">
        <source>iOS (AFC / House Arrest)</source>
        <translation>iOS (AFC / House Arrest)</translation>
    </message>
    <message id="helpMtpBody">
        <source>Use this mode when ADB is unavailable, or for devices/controllers that expose storage via MTP only.</source>
        <translation>Usa questa modalità quando ADB non è disponibile o per dispositivi/radiocomandi che espongono la memoria solo via MTP.</translation>
    </message>
    <message id="helpMtpBullet1">
        <source>On phone/controller: set USB mode to File transfer (MTP).</source>
        <translation>Sul telefono/radiocomando: imposta la modalità USB su Trasferimento file (MTP).</translation>
    </message>
    <message id="helpMtpBullet2">
        <source>Keep screen unlocked while connecting USB.</source>
        <translation>Tieni lo schermo sbloccato mentre colleghi il cavo USB.</translation>
    </message>
    <message id="helpMtpBullet3">
        <source>Press Refresh in VeltoLink and select the MTP device.</source>
        <translation>Premi Aggiorna in VeltoLink e seleziona il dispositivo MTP.</translation>
    </message>
    <message id="helpMtpTitle">
        <source>MTP (Media Transfer Protocol)</source>
        <translation>MTP (Media Transfer Protocol)</translation>
    </message>
    <message id="helpTipsBullet1">
        <source>If MTP does not appear, close apps that can capture USB devices (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</source>
        <translation>Se MTP non compare, chiudi le app che possono occupare i dispositivi USB (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</translation>
    </message>
    <message id="helpTipsBullet2">
        <source>Try reconnecting USB cable and avoid hubs/adapters during troubleshooting.</source>
        <translation>Prova a ricollegare il cavo USB ed evita hub/adattatori mentre cerchi il problema.</translation>
    </message>
    <message id="helpTipsBullet3">
        <source>If ADB works but MTP does not, continue with ADB for transfers when possible.</source>
        <translation>Se ADB funziona ma MTP no, quando possibile usa ADB per i trasferimenti.</translation>
    </message>
    <message id="helpTipsBullet4">
        <source>If neither mode appears, unplug/replug, unlock device, and press Refresh again.</source>
        <translation>Se non compare nessuna delle due modalità, scollega e ricollega il cavo, sblocca il dispositivo e premi di nuovo Aggiorna.</translation>
    </message>
    <message id="helpTipsTitle">
        <source>Tips and Tricks</source>
        <translation>Suggerimenti e trucchi</translation>
    </message>
    <message id="hideLogs">
        <source>Hide logs</source>
        <translation>Nascondi log</translation>
    </message>
    <message id="hoursAgo">
        <source>{value} hours ago</source>
        <translation>{value} ore fa</translation>
    </message>
    <message id="install">
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message id="installing">
        <source>Installing...</source>
        <translation>Installazione...</translation>
    </message>
    <message id="installingDrivers">
        <source>Installing drivers...</source>
        <translation>Installazione dei driver...</translation>
    </message>
    <message id="iosInstallCompletedTitle">
        <source>iPhone driver installation completed</source>
        <translation>Installazione dei driver iPhone completata</translation>
    </message>
    <message id="iosInstallFailedBody">
        <source>Automatic installation failed.

{error}</source>
        <translation>Installazione automatica non riuscita.

{error}</translation>
    </message>
    <message id="iosInstallFailedTitle">
        <source>iPhone driver installation failed</source>
        <translation>Installazione dei driver iPhone non riuscita</translation>
    </message>
    <message id="iosInstallRebootRequired">
        <source>A system reboot is required before iPhone USB support is fully available.</source>
        <translation>È necessario riavviare il sistema perché il supporto USB per iPhone sia completamente disponibile.</translation>
    </message>
    <message id="iosInstallSuccessBody">
        <source>✅ Installation completed successfully.

If iPhone still does not connect, disconnect and reconnect it, tap Trust/Allow on the device, then press Refresh.</source>
        <translation>✅ Installazione completata correttamente.

Se l'iPhone non si connette ancora, scollegalo e ricollegalo, tocca Autorizza/Consenti sul dispositivo, poi premi Aggiorna.</translation>
    </message>
    <message id="iosSupportMissingBody">
        <source>An iOS device is connected, but required drivers to communicate with it are missing.

VeltoLink can download and install them for you.</source>
        <translation>È collegato un dispositivo iOS, ma mancano i driver necessari per comunicare con esso.

VeltoLink può scaricarli e installarli per te.</translation>
    </message>
    <message id="iphoneAfcToolsMissing">
        <source>iPhone AFC tools missing in this build</source>
        <translation>Strumenti AFC per iPhone mancanti in questa build</translation>
    </message>
    <message id="iphoneSupportRequired">
        <source>iPhone support required</source>
        <translation>Serve il supporto per iPhone</translation>
    </message>
    <message id="kmzSavedTo">
        <source>KMZ saved to {path}</source>
        <translation>KMZ salvato in {path}</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="latestVersion">
        <source>Latest version: {value}</source>
        <translation>Ultima versione: {value}</translation>
    </message>
    <message id="loadingMissions">
        <source>Loading missions from device...</source>
        <translation>Caricamento delle missioni dal dispositivo...</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message id="localCount">
        <source>Local: {count}</source>
        <translation>Locali: {count}</translation>
    </message>
    <message id="localMissions">
        <source>Local missions</source>
        <translation>Missioni locali</translation>
    </message>
    <message id="localPath">
        <source>Local path: {path}</source>
        <translation>Percorso locale: {path}</translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation>Log</translation>
    </message>
    <message id="logsCopied">
        <source>Logs copied to clipboard</source>
        <translation>Log copiati negli appunti</translation>
    </message>
    <message id="mandatoryUpdateAvailable">
        <source>Mandatory update available</source>
        <translation>Aggiornamento obbligatorio disponibile</translation>
    </message>
    <message id="mandatoryUpdateBanner">
        <source>This app version ({currentVersion}) is deprecated and no longer supported. Update available ({version}).</source>
        <translation>Questa versione dell'app ({currentVersion}) è obsoleta e non è più supportata. Aggiornamento disponibile ({version}).</translation>
    </message>
    <message id="mandatoryUpdateBody">
        <source>An update is required. App behavior may be unstable until updated.</source>
        <translation>È necessario un aggiornamento. L'app potrebbe essere instabile finché non viene aggiornata.</translation>
    </message>
    <message id="minsAgo">
        <source>{value} min ago</source>
        <translation>{value} min fa</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Missione</translation>
    </message>
    <message id="missionAddedToDevice">
        <source>Mission added to device</source>
        <translation>Missione aggiunta al dispositivo</translation>
    </message>
    <message id="missionSentToDevice">
        <source>Mission sent to device</source>
        <translation>Missione inviata al dispositivo</translation>
    </message>
    <message id="missionSourceWarning">
        <source>Mission source warning</source>
        <translation>Avviso sull'origine della missione</translation>
    </message>
    <message id="missionsCount">
        <source>Missions: {count}</source>
        <translation>Missioni: {count}</translation>
    </message>
    <message id="mode">
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>Modificata</translation>
    </message>
    <message id="modifiedAt">
        <source>Modified at: {value}</source>
        <translation>Modificata il: {value}</translation>
    </message>
    <message id="monthsAgo">
        <source>{value} months ago</source>
        <translation>{value} mesi fa</translation>
    </message>
    <message id="mtpAccessBlockedApplePreviewHint">
        <source>Apple Preview is active: close Preview, then press Refresh.</source>
        <translation>Apple Preview è attiva: chiudi Anteprima, poi premi Aggiorna.</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndRefresh">
        <source>Close any apps that may be using USB resources.</source>
        <translation>Chiudi le app che potrebbero usare le risorse USB.</translation>
    </message>
    <message id="mtpAccessBlockedReconnectCableNote">
        <source>After closing the apps that may be blocking the USB port, if you still do not see your device, try unplugging and reconnecting the cable.</source>
        <translation>Dopo aver chiuso le app che potrebbero bloccare la porta USB, se il dispositivo ancora non compare, prova a scollegare e ricollegare il cavo.</translation>
    </message>
    <message id="mtpReenumerationHintBody">
        <source>If USB still does not work after closing apps, unplug and reconnect the USB cable, or switch USB mode on the phone (Photo transfer, then File transfer).</source>
        <translation>Se l'USB non funziona ancora dopo aver chiuso le app, scollega e ricollega il cavo USB oppure cambia la modalità USB sul telefono (prima Trasferimento foto, poi Trasferimento file).</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndAutoRefresh">
        <source>Close any apps that may be using USB resources. With USB auto-refresh active, wait a few seconds for a new detection or press {refresh}.</source>
        <translation>Chiudi le app che potrebbero usare le risorse USB. Con l'aggiornamento USB automatico attivo, attendi qualche secondo per un nuovo rilevamento oppure premi {refresh}.</translation>
    </message>
    <message id="mtpAccessBlockedDetectedProcesses">
        <source>Detected processes that may be locking USB:</source>
        <translation>Processi rilevati che potrebbero bloccare l'USB:</translation>
    </message>
    <message id="mtpAccessBlockedIntro">
        <source>VeltoLink can see the USB device, but something is preventing access to it.</source>
        <translation>VeltoLink vede il dispositivo USB, ma qualcosa ne impedisce l'accesso.</translation>
    </message>
    <message id="mtpAccessBlockedNoProcessIdentified">
        <source>No blocking process was identified automatically.</source>
        <translation>Nessun processo bloccante identificato automaticamente.</translation>
    </message>
    <message id="mtpAccessBlockedPtpCameraHint">
        <source>PTPCamera is active: close Preview/Photos/Image Capture, then press Refresh.</source>
        <translation>PTPCamera è attivo: chiudi Anteprima/Foto/Acquisizione Immagine, poi premi Aggiorna.</translation>
    </message>
    <message id="mtpAccessBlockedUnknownProcess">
        <source>• Unknown process</source>
        <translation>• Processo sconosciuto</translation>
    </message>
    <message id="mtpUsbOwnerLikelyCause">
        <source>An exclusive USB lock was detected: this is the most likely root cause.</source>
        <translation>È stato rilevato un blocco USB esclusivo: è la causa più probabile.</translation>
    </message>
    <message id="usbExclusiveOwnerBy">
        <source>Exclusive USB lock holder: {owner}</source>
        <translation>Blocco USB esclusivo detenuto da: {owner}</translation>
    </message>
    <message id="usbExclusiveOwnerGeneric">
        <source>Exclusive USB lock holder</source>
        <translation>Blocco USB esclusivo attivo</translation>
    </message>
    <message id="mtpConnected">
        <source>USB connected</source>
        <translation>USB connesso</translation>
    </message>
    <message id="mtpDetectedNotAccessible">
        <source>USB device detected, but not accessible</source>
        <translation>Dispositivo USB rilevato, ma non accessibile</translation>
    </message>
    <message id="mtpNotReadableShort">
        <source>USB not readable</source>
        <translation>USB non leggibile</translation>
    </message>
    <message id="mtpNotReadableTitle">
        <source>USB device not readable</source>
        <translation>Dispositivo USB non leggibile</translation>
    </message>
    <message id="mtpUnreadableHintBody">
        <source>The selected USB device is visible on USB, but cannot be read with the USB protocol.

Possible causes:
• An app is locking USB access.
• The phone/controller is not in File transfer USB mode.

VeltoLink currently does not detect any USB-blocking apps, so the most likely cause is that the device is not in File Transfer mode.

Please set USB mode to File transfer USB, then press Refresh.
Alternatively, enable USB debugging in the device Developer options and connect via ADB.</source>
        <translation>Il dispositivo USB selezionato è visibile via USB, ma non può essere letto con il protocollo USB.

Possibili cause:
• Un'app sta bloccando l'accesso USB.
• Il telefono/radiocomando non è in modalità USB Trasferimento file.

Al momento VeltoLink non rileva app che bloccano l'USB, quindi la causa più probabile è che il dispositivo non sia in modalità Trasferimento file.

Imposta la modalità USB su Trasferimento file, poi premi Aggiorna.
In alternativa, attiva il debug USB nelle Opzioni sviluppatore del dispositivo e collegati via ADB.</translation>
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
        <translation>Nessun file KMZ trovato nella cartella selezionata.</translation>
    </message>
    <message id="noLocalFolder">
        <source>No local folder selected</source>
        <translation>Nessuna cartella locale selezionata</translation>
    </message>
    <message id="connectDeviceToViewMissions">
        <source>Connect a device to view missions.</source>
        <translation>Collega un dispositivo per vedere le missioni.</translation>
    </message>
    <message id="noMissions">
        <source>No missions found for the selected device.</source>
        <translation>Nessuna missione trovata sul dispositivo selezionato.</translation>
    </message>
    <message id="nonVeltoMissionBody">
        <source>This mission appears not created with the tools in the Velto ecosystem. Please try Plotwick.</source>
        <translation>Questa missione non sembra creata con gli strumenti dell'ecosistema Velto. Prova Plotwick.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="oneDayAgo">
        <source>1 day ago</source>
        <translation>1 giorno fa</translation>
    </message>
    <message id="oneHourAgo">
        <source>1 hour ago</source>
        <translation>1 ora fa</translation>
    </message>
    <message id="oneMonthAgo">
        <source>1 month ago</source>
        <translation>1 mese fa</translation>
    </message>
    <message id="oneYearAgo">
        <source>1 year ago</source>
        <translation>1 anno fa</translation>
    </message>
    <message id="openSite">
        <source>Open site</source>
        <translation>Apri il sito</translation>
    </message>
    <message id="overwrite">
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message id="path">
        <source>Path: {value}</source>
        <translation>Percorso: {value}</translation>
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
        <translation>Preparazione dell'installazione...</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message id="previewDownloadFailed">
        <source>Preview download failed: {error}</source>
        <translation>Download dell'anteprima non riuscito: {error}</translation>
    </message>
    <message id="previewSaveFailed">
        <source>Preview save failed: {error}</source>
        <translation>Salvataggio dell'anteprima non riuscito: {error}</translation>
    </message>
    <message id="previewSavedTo">
        <source>Preview saved to {path}</source>
        <translation>Anteprima salvata in {path}</translation>
    </message>
    <message id="proceedMissionTransfer">
        <source>Proceed with mission transfer</source>
        <translation>Procedi con il trasferimento</translation>
    </message>
    <message id="proceedMissionTransferCountdown">
        <source>Proceed with mission transfer ({seconds}s)</source>
        <translation>Procedi con il trasferimento ({seconds} s)</translation>
    </message>
    <message id="refreshDevices">
        <source>Refresh devices</source>
        <translation>Aggiorna dispositivi</translation>
    </message>
    <message id="refreshLocalMissions">
        <source>Refresh local missions</source>
        <translation>Aggiorna missioni locali</translation>
    </message>
    <message id="refreshMission">
        <source>Refresh missions</source>
        <translation>Aggiorna missioni</translation>
    </message>
    <message id="selectDevice">
        <source>Select device</source>
        <translation>Seleziona dispositivo</translation>
    </message>
    <message id="sendToDeviceFailed">
        <source>Failed to send to device: {error}</source>
        <translation>Invio al dispositivo non riuscito: {error}</translation>
    </message>
    <message id="sendToDeviceOverwrite">
        <source>Send to device (overwrite)</source>
        <translation>Invia al dispositivo (sovrascrivi)</translation>
    </message>
    <message id="sendToLocalAdd">
        <source>Send to local missions (add)</source>
        <translation>Invia alle missioni locali (aggiungi)</translation>
    </message>
    <message id="sensitiveAppsDetected">
        <source>Sensitive apps detected</source>
        <translation>Rilevate app sensibili</translation>
    </message>
    <message id="sensitiveAppsWarningBody">
        <source>These apps may interfere with USB access:

{list}

For safety, VeltoLink will not force-close them.
Please close them manually to avoid possible data loss.</source>
        <translation>Queste app potrebbero interferire con l'accesso USB:

{list}

Per sicurezza, VeltoLink non le chiuderà forzatamente.
Chiudile manualmente per evitare possibili perdite di dati.</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="showLogs">
        <source>Show logs</source>
        <translation>Mostra log</translation>
    </message>
    <message id="smart">
        <source>Smart</source>
        <translation>Smart</translation>
    </message>
    <message id="smartModeInfoBody">
        <source>Smart mode automatically selects the best available connection for the connected device and hides everything you do not need for a cleaner interface.</source>
        <translation>La modalità Smart sceglie automaticamente la migliore connessione disponibile per il dispositivo collegato e nasconde tutto ciò che non ti serve, per un'interfaccia più pulita.</translation>
    </message>
    <message id="smartModeInfoTitle">
        <source>What Smart mode does</source>
        <translation>Cosa fa la modalità Smart</translation>
    </message>
    <message id="smartModeInfoTooltip">
        <source>What this setting does</source>
        <translation>Cosa fa questa impostazione</translation>
    </message>
    <message id="systemDefault">
        <source>System default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message id="unableOpenMissionDetails">
        <source>Unable to open mission details: {error}</source>
        <translation>Impossibile aprire i dettagli della missione: {error}</translation>
    </message>
    <message id="unknownDevice">
        <source>Unknown device</source>
        <translation>Dispositivo sconosciuto</translation>
    </message>
    <message id="updateAvailableBody">
        <source>A new update is available.</source>
        <translation>È disponibile un nuovo aggiornamento.</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message id="updateBannerOptional">
        <source>Update available ({version}). Tap for details/download.</source>
        <translation>Aggiornamento disponibile ({version}). Clicca per dettagli/download.</translation>
    </message>
    <message id="updateRecommended">
        <source>Update recommended</source>
        <translation>Aggiornamento consigliato</translation>
    </message>
    <message id="updateRecommendedBody">
        <source>This app version is no longer supported. Updating is strongly recommended for a better experience.</source>
        <translation>Questa versione dell'app non è più supportata. Ti consigliamo vivamente di aggiornarla per un'esperienza migliore.</translation>
    </message>
    <message id="usbModeCheck">
        <source>USB mode check</source>
        <translation>Verifica modalità USB</translation>
    </message>
    <message id="mtpModeHintBody">
        <source>The phone is visible, but Android folders are not exposed.

This usually means USB mode is set to Photo transfer (Photo transfer).
On the phone, switch USB mode to File transfer USB.

If already in USB, unlock the phone and accept any USB access prompts.</source>
        <translation>Il telefono è visibile, ma le cartelle Android non sono esposte.

Di solito significa che la modalità USB è impostata su Trasferimento foto (PTP).
Sul telefono, imposta la modalità USB su Trasferimento file.

Se è già in Trasferimento file, sblocca il telefono e accetta le eventuali richieste di accesso USB.</translation>
    </message>
    <message id="version">
        <source>Version {value}</source>
        <translation>Versione {value}</translation>
    </message>
    <message id="waypoints">
        <source>Waypoints: {value}</source>
        <translation>Waypoint: {value}</translation>
    </message>
    <message id="wp">
        <source>WP</source>
        <translation>WP</translation>
    </message>
    <message id="yearsAgo">
        <source>{value} years ago</source>
        <translation>{value} anni fa</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message id="yesCloseApps">
        <source>Yes, close apps</source>
        <translation>Sì, chiudi le app</translation>
    </message>
    <message id="helpIosBullet2NonWindows">
        <source>On this system install usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: usbmuxd, libimobiledevice-utils) so the iPhone can be reached; the app's own afc_courier moves the files.</source>
        <translation>Su questo sistema installa usbmuxd e gli strumenti idevice_id e idevicename di libimobiledevice (Debian: usbmuxd, libimobiledevice-utils) per raggiungere l'iPhone; i file passano per afc_courier, incluso nell'app.</translation>
    </message>
    <message id="iosToolsNeededBody">
        <source>To reach an iPhone or iPad, this system needs usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: sudo apt install usbmuxd libimobiledevice-utils); the files move through afc_courier, which comes with the app.

Install them with the package manager, reconnect the device, unlock it and press Refresh.</source>
        <translation>Per raggiungere un iPhone o un iPad, questo sistema ha bisogno di usbmuxd e degli strumenti idevice_id e idevicename di libimobiledevice (Debian: sudo apt install usbmuxd libimobiledevice-utils); i file passano per afc_courier, incluso nell'app.

Installali con il gestore pacchetti, ricollega il dispositivo, sbloccalo e premi Aggiorna.</translation>
    </message>
    <message id="sendUsageStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Invia statistiche d'uso anonime</translation>
    </message>
    <message id="licences">
        <source>Licences</source>
        <translation>Licenze</translation>
    </message>
    <message id="appleSupportMissingTitle">
        <source>Apple device support missing</source>
        <translation>Supporto dispositivi Apple mancante</translation>
    </message>
    <message id="coordinatesNotReadable">
        <source>coordinates not readable</source>
        <translation>coordinate non leggibili</translation>
    </message>
    <message id="dropOnlyKmzFiles">
        <source>Only KMZ files can be added: {files}</source>
        <translation>Si possono aggiungere solo file KMZ: {files}</translation>
    </message>
    <message id="transferBackingUp">
        <source>Backing up…</source>
        <translation>Backup in corso…</translation>
    </message>
    <message id="transferSending">
        <source>Sending…</source>
        <translation>Invio…</translation>
    </message>
    <message id="transferChecking">
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
    <message id="transferRestoring">
        <source>Restoring…</source>
        <translation>Ripristino…</translation>
    </message>
    <message id="transferRestored">
        <source>The previous version was put back on the device.</source>
        <translation>La versione precedente è stata rimessa sul dispositivo.</translation>
    </message>
    <message id="transferRestoreFailed">
        <source>Putting the previous version back failed; it is saved at {path}</source>
        <translation>Impossibile rimettere la versione precedente; è salvata in {path}</translation>
    </message>
    <message id="overwriteWaypointCounts">
        <source>Waypoints: device {device}, local {local}</source>
        <translation>Waypoint: dispositivo {device}, locale {local}</translation>
    </message>
    <message id="waypointsManyWarning">
        <source>This mission has {count} waypoints. DJI Fly is known to become unstable with more than 99 waypoints.</source>
        <translation>Questa missione ha {count} waypoint. DJI Fly tende a diventare instabile oltre 99 waypoint.</translation>
    </message>
    <message id="waypointsFarTooManyWarning">
        <source>This mission has {count} waypoints, far more than DJI Fly handles reliably. Consider splitting it.</source>
        <translation>Questa missione ha {count} waypoint, molti più di quanti DJI Fly ne gestisca in modo affidabile. Valuta di dividerla.</translation>
    </message>
    <message id="restorePreviousVersion">
        <source>Restore previous version…</source>
        <translation>Ripristina versione precedente…</translation>
    </message>
    <message id="restorePreviousVersionTitle">
        <source>Restore previous version</source>
        <translation>Ripristina versione precedente</translation>
    </message>
    <message id="restorePreviousVersionBody">
        <source>Choose the saved version to put back on the device. The mission on the device now is backed up first.</source>
        <translation>Scegli la versione salvata da rimettere sul dispositivo. La missione ora sul dispositivo viene prima salvata.</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message id="missionRestored">
        <source>Previous version restored</source>
        <translation>Versione precedente ripristinata</translation>
    </message>
    <message id="noMissionBackups">
        <source>No earlier versions of this mission are saved on this computer.</source>
        <translation>Su questo computer non sono salvate versioni precedenti di questa missione.</translation>
    </message>
    <message id="missionMap">
        <source>Mission map</source>
        <translation>Mappa della missione</translation>
    </message>
    <message id="transferCancelledUnchanged">
        <source>Cancelled; the device was not changed.</source>
        <translation>Annullato; il dispositivo non è stato modificato.</translation>
    </message>
    <message id="transferCancelledRestored">
        <source>Cancelled; the device was restored to the previous version.</source>
        <translation>Annullato; sul dispositivo è stata ripristinata la versione precedente.</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message id="transferRunningTitle">
        <source>A transfer is running</source>
        <translation>Trasferimento in corso</translation>
    </message>
    <message id="transferRunningCloseBody">
        <source>Closing now stops the transfer: the device keeps its previous mission or gets it back. Close anyway?</source>
        <translation>Chiudendo ora il trasferimento si interrompe: il dispositivo mantiene la missione precedente o la riottiene. Chiudere comunque?</translation>
    </message>
    <message id="stopAndClose">
        <source>Stop and close</source>
        <translation>Interrompi e chiudi</translation>
    </message>
    <message id="transferProgress">
        <source>Transfer progress</source>
        <translation>Avanzamento del trasferimento</translation>
    </message>
    <message id="sendRefusedNoWaypoints">
        <source>This mission has no readable waypoints, so it cannot be sent.</source>
        <translation>Questa missione non ha waypoint leggibili, quindi non può essere inviata.</translation>
    </message>
    <message id="sendRefusedCoordinates">
        <source>This mission writes its coordinates as "lon, lat", which cannot be read, so it cannot be sent.</source>
        <translation>Questa missione scrive le coordinate come "lon, lat", che non si possono leggere, quindi non può essere inviata.</translation>
    </message>
    <message id="deviceMissionUnreadableTitle">
        <source>Device mission not readable</source>
        <translation>Missione del dispositivo non leggibile</translation>
    </message>
    <message id="deviceMissionUnreadableBody">
        <source>The mission file on the device is not a readable waypoint mission. A copy of it was saved on this computer:
{path}

Replace it anyway?</source>
        <translation>Il file della missione sul dispositivo non è una missione waypoint leggibile. Una copia è stata salvata su questo computer:
{path}

Sostituirlo comunque?</translation>
    </message>
    <message id="replaceAnyway">
        <source>Replace anyway</source>
        <translation>Sostituisci comunque</translation>
    </message>
    <message id="routeNoteNoHeights">
        <source>The file gives no heights: every waypoint flies {height} m above the take-off point.</source>
        <translation>Il file non indica altezze: ogni waypoint vola a {height} m sopra il punto di decollo.</translation>
    </message>
    <message id="routeNoteMissingHeights">
        <source>Waypoints without a height fly {height} m above the take-off point: {points}.</source>
        <translation>I waypoint senza altezza volano a {height} m sopra il punto di decollo: {points}.</translation>
    </message>
    <message id="routeNoteHeightsFromFirstPoint">
        <source>Heights above sea level were made relative to the first point ({altitude} m above sea level), taken as the take-off point.</source>
        <translation>Le altezze sul livello del mare sono state rese relative al primo punto ({altitude} m s.l.m.), preso come punto di decollo.</translation>
    </message>
    <message id="routeNoteHeightsFromTakeOff">
        <source>Heights above sea level were made relative to the take-off altitude of {altitude} m.</source>
        <translation>Le altezze sul livello del mare sono state rese relative alla quota di decollo di {altitude} m.</translation>
    </message>
    <message id="routeNoteGroundHeights">
        <source>Heights above the ground were taken as heights above the take-off point.</source>
        <translation>Le altezze dal suolo sono state prese come altezze sopra il punto di decollo.</translation>
    </message>
    <message id="routeNoteHeightClamped">
        <source>Heights outside {min} to {max} m were brought within that range at waypoints {points}.</source>
        <translation>Le altezze fuori dall’intervallo da {min} a {max} m sono state riportate in quell’intervallo ai waypoint {points}.</translation>
    </message>
    <message id="routeNoteLowHeights">
        <source>Waypoints less than {height} m above the take-off point (check the terrain): {points}.</source>
        <translation>Waypoint a meno di {height} m sopra il punto di decollo (controlla il terreno): {points}.</translation>
    </message>
    <message id="routeNoteSpeedClamped">
        <source>Speeds outside {min} to {max} m/s were brought within that range at waypoints {points}.</source>
        <translation>Le velocità fuori dall’intervallo da {min} a {max} m/s sono state riportate in quell’intervallo ai waypoint {points}.</translation>
    </message>
    <message id="routeNoteThinned">
        <source>{from} points were thinned to {to} waypoints (tolerance {tolerance} m).</source>
        <translation>{from} punti sono stati ridotti a {to} waypoint (tolleranza {tolerance} m).</translation>
    </message>
    <message id="routeNoteToleranceRaised">
        <source>The tolerance was raised to {tolerance} m to keep at most {max} waypoints.</source>
        <translation>La tolleranza è stata portata a {tolerance} m per mantenere al massimo {max} waypoint.</translation>
    </message>
    <message id="routeNoteDetailsThinned">
        <source>Thinning also dropped points with actions, speeds, headings or points of interest: {count}.</source>
        <translation>La riduzione ha eliminato anche punti con azioni, velocità, direzioni o punti di interesse: {count}.</translation>
    </message>
    <message id="routeNoteActionIgnored">
        <source>Unknown Litchi actions were ignored at waypoints {points}.</source>
        <translation>Azioni Litchi sconosciute sono state ignorate ai waypoint {points}.</translation>
    </message>
    <message id="routeNoteCurvesIgnored">
        <source>Curved turns were ignored: the drone flies straight to waypoints {points}.</source>
        <translation>Le curve sono state ignorate: il drone vola dritto ai waypoint {points}.</translation>
    </message>
    <message id="routeNoteRotationIgnored">
        <source>Rotation directions were ignored at waypoints {points}.</source>
        <translation>Le direzioni di rotazione sono state ignorate ai waypoint {points}.</translation>
    </message>
    <message id="routeNotePhotoIntervalIgnored">
        <source>Photo intervals were ignored at waypoints {points}.</source>
        <translation>Gli intervalli foto sono stati ignorati ai waypoint {points}.</translation>
    </message>
    <message id="routeNoteGimbalFocusIgnored">
        <source>Keeping the camera on the point of interest was ignored at waypoints {points}.</source>
        <translation>Il mantenimento della fotocamera sul punto di interesse è stato ignorato ai waypoint {points}.</translation>
    </message>
    <message id="routeNoteGimbalAtWaypoint">
        <source>The gimbal pitch is set on reaching waypoints {points} instead of changing gradually.</source>
        <translation>L’inclinazione del gimbal viene impostata al raggiungimento dei waypoint {points} invece di cambiare gradualmente.</translation>
    </message>
    <message id="routeNoteRowsSkipped">
        <source>Rows without a valid latitude and longitude were skipped: {points}.</source>
        <translation>Le righe senza latitudine e longitudine valide sono state saltate: {points}.</translation>
    </message>
    <message id="routeNotePointsSkipped">
        <source>Points with invalid coordinates were skipped: {count}.</source>
        <translation>I punti con coordinate non valide sono stati saltati: {count}.</translation>
    </message>
    <message id="routeNoteFeetConverted">
        <source>Feet were converted to metres.</source>
        <translation>I piedi sono stati convertiti in metri.</translation>
    </message>
    <message id="routeNoteShapesIgnored">
        <source>Shapes other than paths and points were ignored: {count}.</source>
        <translation>Le forme diverse da percorsi e punti sono state ignorate: {count}.</translation>
    </message>
    <message id="routeNotePartsJoined">
        <source>{count} paths and points were joined in file order.</source>
        <translation>{count} percorsi e punti sono stati uniti nell’ordine del file.</translation>
    </message>
    <message id="routeNoteGpxWaypointsIgnored">
        <source>{count} separate waypoints were ignored: the routes and tracks were used.</source>
        <translation>{count} waypoint separati sono stati ignorati: sono stati usati i percorsi e le tracce.</translation>
    </message>
    <message id="routeErrorUnreadable">
        <source>{file} cannot be read as a KML, GPX or Litchi CSV route.</source>
        <translation>{file} non può essere letto come percorso KML, GPX o CSV di Litchi.</translation>
    </message>
    <message id="routeErrorNoPoints">
        <source>{file} holds no route points.</source>
        <translation>{file} non contiene punti del percorso.</translation>
    </message>
    <message id="routeErrorAlreadyMission">
        <source>{file} is already a DJI waypoint mission: it can be sent as it is.</source>
        <translation>{file} è già una missione waypoint DJI: può essere inviata così com’è.</translation>
    </message>
    <message id="routeErrorCannotOpen">
        <source>{file} cannot be opened.</source>
        <translation>Impossibile aprire {file}.</translation>
    </message>
    <message id="routeErrorUnknownType">
        <source>{file} is not a .kml, .kmz, .gpx or .csv file.</source>
        <translation>{file} non è un file .kml, .kmz, .gpx o .csv.</translation>
    </message>
    <message id="importRoute">
        <source>Import route…</source>
        <translation>Importa percorso…</translation>
    </message>
    <message id="importRouteTitle">
        <source>Import route</source>
        <translation>Importa percorso</translation>
    </message>
    <message id="importRouteHeight">
        <source>Height where the file gives none</source>
        <translation>Altezza dove il file non la indica</translation>
    </message>
    <message id="importRouteSpeed">
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message id="importRouteMaxWaypoints">
        <source>Most waypoints</source>
        <translation>Waypoint al massimo</translation>
    </message>
    <message id="importRouteTolerance">
        <source>Thinning tolerance</source>
        <translation>Tolleranza di riduzione</translation>
    </message>
    <message id="importRouteTakeOffGiven">
        <source>Take-off altitude above sea level</source>
        <translation>Quota di decollo sul livello del mare</translation>
    </message>
    <message id="importRouteTakeOffHint">
        <source>Unticked, the first point is taken as the take-off point.</source>
        <translation>Se non selezionata, il primo punto è preso come punto di decollo.</translation>
    </message>
    <message id="importRouteSummary">
        <source>{count} waypoints from {source} points</source>
        <translation>{count} waypoint da {source} punti</translation>
    </message>
    <message id="importRouteNoChanges">
        <source>Nothing was dropped or changed.</source>
        <translation>Nulla è stato eliminato o modificato.</translation>
    </message>
    <message id="importRouteSave">
        <source>Save to folder</source>
        <translation>Salva nella cartella</translation>
    </message>
    <message id="importRouteSaved">
        <source>Route saved as {file}</source>
        <translation>Percorso salvato come {file}</translation>
    </message>
    <message id="importRouteFilter">
        <source>Routes (*.kml *.kmz *.gpx *.csv)</source>
        <translation>Percorsi (*.kml *.kmz *.gpx *.csv)</translation>
    </message>
    <message id="importRouteChanges">
        <source>Changes</source>
        <translation>Modifiche</translation>
    </message>
</context>
</TS>
