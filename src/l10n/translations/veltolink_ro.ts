<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About VeltoLink</source>
        <translation>Despre VeltoLink</translation>
    </message>
    <message id="adbConnected">
        <source>ADB connected</source>
        <translation>ADB conectat</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message id="autoUsbRefresh">
        <source>USB auto-refresh</source>
        <translation>Reîmprospătare USB automată</translation>
    </message>
    <message id="autoUsbRefreshBody">
        <source>Automatically detect USB connect/disconnect and refresh the device list.</source>
        <translation>Detectează automat conectarea și deconectarea USB și reîmprospătează lista de dispozitive.</translation>
    </message>
    <message id="autoRefreshRestarted">
        <source>Auto refresh restarted</source>
        <translation>Reîmprospătarea automată a fost repornită</translation>
    </message>
    <message id="autoUsbRefreshPausedAfterNoChanges">
        <source>Auto USB refresh paused after {seconds} seconds with no device changes.</source>
        <translation>Reîmprospătarea USB automată a fost întreruptă după {seconds} secunde fără modificări ale dispozitivelor.</translation>
    </message>
    <message id="addToDeviceFailed">
        <source>Failed to add to device: {error}</source>
        <translation>Adăugarea pe dispozitiv a eșuat: {error}</translation>
    </message>
    <message id="appsToCloseIfOpen">
        <source>Apps to close (if open)</source>
        <translation>Aplicații de închis (dacă sunt deschise)</translation>
    </message>
    <message id="browseLocalFolder">
        <source>Browse local folder</source>
        <translation>Alege folderul local</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message id="changeLog">
        <source>Change Log</source>
        <translation>Noutăți</translation>
    </message>
    <message id="closeBlockingApps">
        <source>Close blocking apps</source>
        <translation>Închide aplicațiile care blochează</translation>
    </message>
    <message id="closeDjiFly">
        <source>Close DJI Fly</source>
        <translation>Închide DJI Fly</translation>
    </message>
    <message id="closeUpdateBanner">
        <source>Close update banner</source>
        <translation>Închide bannerul de actualizare</translation>
    </message>
    <message id="closeUsbAppsBody">
        <source>These apps may block USB access:

{list}

Do you want VeltoLink to close them now and continue?</source>
        <translation>Aceste aplicații pot bloca accesul USB:

{list}

Vrei ca VeltoLink să le închidă acum și să continue?</translation>
    </message>
    <message id="closeUsbAppsTitle">
        <source>Close USB apps?</source>
        <translation>Închizi aplicațiile USB?</translation>
    </message>
    <message id="confirmAddTitle">
        <source>Confirm add?</source>
        <translation>Confirmi adăugarea?</translation>
    </message>
    <message id="confirmAddToDevice">
        <source>Do you want to add this mission to the device?</source>
        <translation>Vrei să adaugi această misiune pe dispozitiv?</translation>
    </message>
    <message id="confirmDeleteDeviceMission">
        <source>Do you want to delete this mission from the device?</source>
        <translation>Vrei să ștergi această misiune de pe dispozitiv?</translation>
    </message>
    <message id="confirmDeleteLocalMission">
        <source>Do you want to delete this local mission?</source>
        <translation>Vrei să ștergi această misiune locală?</translation>
    </message>
    <message id="confirmOverwriteBody">
        <source>Do you want to overwrite this mission?</source>
        <translation>Vrei să suprascrii această misiune?</translation>
    </message>
    <message id="confirmOverwriteTitle">
        <source>Confirm overwrite?</source>
        <translation>Confirmi suprascrierea?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Conectat</translation>
    </message>
    <message id="connectionGuideTitle">
        <source>Connection guide (ADB + MTP + iOS AFC)</source>
        <translation>Ghid de conectare (ADB + MTP + iOS AFC)</translation>
    </message>
    <message id="connectionHelp">
        <source>Connection help</source>
        <translation>Ajutor la conectare</translation>
    </message>
    <message id="copyLogs">
        <source>Copy logs</source>
        <translation>Copiază jurnalul</translation>
    </message>
    <message id="copyright">
        <source>© 2026 VeltoLink contributors</source>
        <translation>© 2026 Contribuitorii VeltoLink</translation>
    </message>
    <message id="daysAgo">
        <source>{value} days ago</source>
        <translation>acum {value} zile</translation>
    </message>
    <message id="deleteDeviceMissionFailed">
        <source>Failed to delete device mission: {error}</source>
        <translation>Ștergerea misiunii de pe dispozitiv a eșuat: {error}</translation>
    </message>
    <message id="deleteDeviceMissionTitle">
        <source>Delete device mission?</source>
        <translation>Ștergi misiunea de pe dispozitiv?</translation>
    </message>
    <message id="deleteLocalMissionFailed">
        <source>Failed to delete local mission: {error}</source>
        <translation>Ștergerea misiunii locale a eșuat: {error}</translation>
    </message>
    <message id="deleteLocalMissionTitle">
        <source>Delete local mission?</source>
        <translation>Ștergi misiunea locală?</translation>
    </message>
    <message id="deleteMission">
        <source>Delete mission</source>
        <translation>Șterge misiunea</translation>
    </message>
    <message id="details">
        <source>Details</source>
        <translation>Detalii</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Dispozitiv</translation>
    </message>
    <message id="deviceMissions">
        <source>Device missions</source>
        <translation>Misiuni pe dispozitiv</translation>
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
        <translation>Dacă dispozitivul nu apare, închide aplicațiile care pot folosi resursele USB și apasă din nou Reîmprospătează.

Aplicații de închis (dacă sunt deschise):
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
        <translation>Dispozitivul nu apare?</translation>
    </message>
    <message id="devicesCount">
        <source>Devices: {count}</source>
        <translation>Dispozitive: {count}</translation>
    </message>
    <message id="djiFlyCloseFailed">
        <source>Unable to close DJI Fly: {error}</source>
        <translation>Nu se poate închide DJI Fly: {error}</translation>
    </message>
    <message id="djiFlyCloseSent">
        <source>DJI Fly close command sent.</source>
        <translation>Comanda de închidere a DJI Fly a fost trimisă.</translation>
    </message>
    <message id="djiFlyDetectedOpen">
        <source>DJI Fly detected open</source>
        <translation>DJI Fly este deschisă</translation>
    </message>
    <message id="djiFlyOpen">
        <source>DJI Fly is open</source>
        <translation>DJI Fly este deschisă</translation>
    </message>
    <message id="djiFlyOpenBody">
        <source>DJI Fly was detected as open on the device.

For more reliable mission transfer, make sure Waypoint mode is not active.

If you want, I can close the app for you.</source>
        <translation>DJI Fly a fost detectată deschisă pe dispozitiv.

Pentru un transfer mai sigur al misiunii, asigură-te că modul Waypoint nu este activ.

Dacă vrei, pot închide aplicația în locul tău.</translation>
    </message>
    <message id="djiFlyStateCannotVerify">
        <source>DJI Fly state cannot be verified</source>
        <translation>Starea DJI Fly nu poate fi verificată</translation>
    </message>
    <message id="djiFlyUnknown">
        <source>Unable to verify DJI Fly status</source>
        <translation>Nu se poate verifica starea DJI Fly</translation>
    </message>
    <message id="djiFlyUnknownBody">
        <source>Unable to verify whether DJI Fly is open on this device.

If it is open, we recommend keeping mission/waypoint mode disabled for more reliable transfer.</source>
        <translation>Nu se poate verifica dacă DJI Fly este deschisă pe acest dispozitiv.

Dacă este deschisă, îți recomandăm să ții modul misiune/waypoint dezactivat pentru un transfer mai sigur.</translation>
    </message>
    <message id="djiRcNotSupported">
        <source>DJI RC not supported in MTP</source>
        <translation>DJI RC nu este acceptat prin MTP</translation>
    </message>
    <message id="djiRcUnsupportedBody">
        <source>This device cannot work with VeltoLink over MTP because DJI RC is locked for mission access.

Some older firmware versions allowed enabling USB debugging in Developer options.
With USB debugging enabled, DJI RC can work with VeltoLink through ADB.</source>
        <translation>Acest dispozitiv nu poate funcționa cu VeltoLink prin MTP, deoarece DJI RC blochează accesul la misiuni.

Unele versiuni mai vechi de firmware permiteau activarea depanării USB din Opțiunile dezvoltatorului.
Cu depanarea USB activată, DJI RC poate funcționa cu VeltoLink prin ADB.</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed: {error}</source>
        <translation>Descărcarea a eșuat: {error}</translation>
    </message>
    <message id="downloadLabel">
        <source>Download: {value}</source>
        <translation>Descărcare: {value}</translation>
    </message>
    <message id="downloadPreviewImage">
        <source>Download preview image</source>
        <translation>Descarcă imaginea de previzualizare</translation>
    </message>
    <message id="downloadingAppleComponents">
        <source>Downloading Apple components...</source>
        <translation>Se descarcă componentele Apple...</translation>
    </message>
    <message id="downloadingAppleComponentsPercent">
        <source>Downloading Apple components... {percent}%</source>
        <translation>Se descarcă componentele Apple... {percent}%</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message id="fileAlreadyExists">
        <source>File already exists</source>
        <translation>Fișierul există deja</translation>
    </message>
    <message id="fileAlreadyExistsBody">
        <source>The file "{file}" already exists in the local folder.

Choose what to do.</source>
        <translation>Fișierul „{file}” există deja în folderul local.

Alege ce vrei să faci.</translation>
    </message>
    <message id="helpAdbBody">
        <source>Use this mode for reliable file operations when USB debugging is available. ADB is usually faster and more stable for mission upload/download.</source>
        <translation>Folosește acest mod pentru operații sigure cu fișiere atunci când depanarea USB este disponibilă. De obicei ADB este mai rapid și mai stabil la încărcarea și descărcarea misiunilor.</translation>
    </message>
    <message id="helpAdbBullet1">
        <source>On phone: enable Developer options and USB debugging.</source>
        <translation>Pe telefon: activează Opțiunile dezvoltatorului și depanarea USB.</translation>
    </message>
    <message id="helpAdbBullet2">
        <source>Connect USB and accept the "Allow USB debugging" prompt.</source>
        <translation>Conectează USB-ul și acceptă solicitarea „Permiți depanarea USB?”.</translation>
    </message>
    <message id="helpAdbBullet3">
        <source>In VeltoLink: press Refresh and select the ADB device.</source>
        <translation>În VeltoLink: apasă Reîmprospătează și selectează dispozitivul ADB.</translation>
    </message>
    <message id="helpAdbTitle">
        <source>ADB (Android Debug Bridge)</source>
        <translation>ADB (Android Debug Bridge)</translation>
    </message>
    <message id="helpIosBody">
        <source>For DJI Fly on iPhone/iPad, VeltoLink uses Apple File Sharing through AFC.</source>
        <translation>Pentru DJI Fly pe iPhone/iPad, VeltoLink folosește Partajarea fișierelor Apple prin AFC.</translation>
    </message>
    <message id="helpIosBullet1">
        <source>Connect iPhone via USB and unlock it.</source>
        <translation>Conectează iPhone-ul prin USB și deblochează-l.</translation>
    </message>
    <message id="helpIosBullet2">
        <source>On Windows install iTunes from https://www.apple.com/itunes/download/win64 so Apple Mobile Device Support is present.</source>
        <translation>Pe Windows instalează iTunes de la https://www.apple.com/itunes/download/win64, astfel încât Apple Mobile Device Support să fie prezent.</translation>
    </message>
    <message id="helpIosBullet3">
        <source>DJI Fly missions are read from Documents/wayline_mission.</source>
        <translation>Misiunile DJI Fly sunt citite din Documents/wayline_mission.</translation>
    </message>
    <message id="helpIosTitle">
        <source>iOS (AFC / House Arrest)</source>
        <translation>iOS (AFC / House Arrest)</translation>
    </message>
    <message id="helpMtpBody">
        <source>Use this mode when ADB is unavailable, or for devices/controllers that expose storage via MTP only.</source>
        <translation>Folosește acest mod când ADB nu este disponibil sau pentru dispozitive/telecomenzi care își expun memoria doar prin MTP.</translation>
    </message>
    <message id="helpMtpBullet1">
        <source>On phone/controller: set USB mode to File transfer (MTP).</source>
        <translation>Pe telefon/telecomandă: setează modul USB la Transfer de fișiere (MTP).</translation>
    </message>
    <message id="helpMtpBullet2">
        <source>Keep screen unlocked while connecting USB.</source>
        <translation>Ține ecranul deblocat cât timp conectezi USB-ul.</translation>
    </message>
    <message id="helpMtpBullet3">
        <source>Press Refresh in VeltoLink and select the MTP device.</source>
        <translation>Apasă Reîmprospătează în VeltoLink și selectează dispozitivul MTP.</translation>
    </message>
    <message id="helpMtpTitle">
        <source>MTP (Media Transfer Protocol)</source>
        <translation>MTP (Media Transfer Protocol)</translation>
    </message>
    <message id="helpTipsBullet1">
        <source>If MTP does not appear, close apps that can capture USB devices (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</source>
        <translation>Dacă MTP nu apare, închide aplicațiile care pot ocupa dispozitivele USB (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</translation>
    </message>
    <message id="helpTipsBullet2">
        <source>Try reconnecting USB cable and avoid hubs/adapters during troubleshooting.</source>
        <translation>Încearcă să reconectezi cablul USB și evită huburile/adaptoarele cât timp cauți problema.</translation>
    </message>
    <message id="helpTipsBullet3">
        <source>If ADB works but MTP does not, continue with ADB for transfers when possible.</source>
        <translation>Dacă ADB funcționează, dar MTP nu, continuă cu ADB pentru transferuri când este posibil.</translation>
    </message>
    <message id="helpTipsBullet4">
        <source>If neither mode appears, unplug/replug, unlock device, and press Refresh again.</source>
        <translation>Dacă nu apare niciun mod, deconectează și reconectează, deblochează dispozitivul și apasă din nou Reîmprospătează.</translation>
    </message>
    <message id="helpTipsTitle">
        <source>Tips and Tricks</source>
        <translation>Sfaturi și trucuri</translation>
    </message>
    <message id="hideLogs">
        <source>Hide logs</source>
        <translation>Ascunde jurnalul</translation>
    </message>
    <message id="hoursAgo">
        <source>{value} hours ago</source>
        <translation>acum {value} ore</translation>
    </message>
    <message id="install">
        <source>Install</source>
        <translation>Instalează</translation>
    </message>
    <message id="installing">
        <source>Installing...</source>
        <translation>Se instalează...</translation>
    </message>
    <message id="installingDrivers">
        <source>Installing drivers...</source>
        <translation>Se instalează driverele...</translation>
    </message>
    <message id="iosInstallCompletedTitle">
        <source>iPhone driver installation completed</source>
        <translation>Instalarea driverelor iPhone s-a încheiat</translation>
    </message>
    <message id="iosInstallFailedBody">
        <source>Automatic installation failed.

{error}</source>
        <translation>Instalarea automată a eșuat.

{error}</translation>
    </message>
    <message id="iosInstallFailedTitle">
        <source>iPhone driver installation failed</source>
        <translation>Instalarea driverelor iPhone a eșuat</translation>
    </message>
    <message id="iosInstallRebootRequired">
        <source>A system reboot is required before iPhone USB support is fully available.</source>
        <translation>Este necesară o repornire a sistemului înainte ca suportul USB pentru iPhone să fie complet disponibil.</translation>
    </message>
    <message id="iosInstallSuccessBody">
        <source>✅ Installation completed successfully.

If iPhone still does not connect, disconnect and reconnect it, tap Trust/Allow on the device, then press Refresh.</source>
        <translation>✅ Instalarea s-a încheiat cu succes.

Dacă iPhone-ul tot nu se conectează, deconectează-l și reconectează-l, atinge Ai încredere/Permite pe dispozitiv, apoi apasă Reîmprospătează.</translation>
    </message>
    <message id="iosSupportMissingBody">
        <source>An iOS device is connected, but required drivers to communicate with it are missing.

VeltoLink can download and install them for you.</source>
        <translation>Este conectat un dispozitiv iOS, dar lipsesc driverele necesare pentru comunicarea cu acesta.

VeltoLink le poate descărca și instala pentru tine.</translation>
    </message>
    <message id="iphoneAfcToolsMissing">
        <source>iPhone AFC tools missing in this build</source>
        <translation>Instrumentele AFC pentru iPhone lipsesc din această versiune</translation>
    </message>
    <message id="iphoneSupportRequired">
        <source>iPhone support required</source>
        <translation>Este necesar suportul pentru iPhone</translation>
    </message>
    <message id="kmzSavedTo">
        <source>KMZ saved to {path}</source>
        <translation>KMZ salvat în {path}</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message id="latestVersion">
        <source>Latest version: {value}</source>
        <translation>Ultima versiune: {value}</translation>
    </message>
    <message id="loadingMissions">
        <source>Loading missions from device...</source>
        <translation>Se încarcă misiunile de pe dispozitiv...</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message id="localCount">
        <source>Local: {count}</source>
        <translation>Locale: {count}</translation>
    </message>
    <message id="localMissions">
        <source>Local missions</source>
        <translation>Misiuni locale</translation>
    </message>
    <message id="localPath">
        <source>Local path: {path}</source>
        <translation>Cale locală: {path}</translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation>Jurnal</translation>
    </message>
    <message id="logsCopied">
        <source>Logs copied to clipboard</source>
        <translation>Jurnal copiat în clipboard</translation>
    </message>
    <message id="mandatoryUpdateAvailable">
        <source>Mandatory update available</source>
        <translation>Actualizare obligatorie disponibilă</translation>
    </message>
    <message id="mandatoryUpdateBanner">
        <source>This app version ({currentVersion}) is deprecated and no longer supported. Update available ({version}).</source>
        <translation>Această versiune a aplicației ({currentVersion}) este învechită și nu mai este acceptată. Actualizare disponibilă ({version}).</translation>
    </message>
    <message id="mandatoryUpdateBody">
        <source>An update is required. App behavior may be unstable until updated.</source>
        <translation>Este necesară o actualizare. Până atunci aplicația poate funcționa instabil.</translation>
    </message>
    <message id="minsAgo">
        <source>{value} min ago</source>
        <translation>acum {value} min</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Misiune</translation>
    </message>
    <message id="missionAddedToDevice">
        <source>Mission added to device</source>
        <translation>Misiune adăugată pe dispozitiv</translation>
    </message>
    <message id="missionSentToDevice">
        <source>Mission sent to device</source>
        <translation>Misiune trimisă pe dispozitiv</translation>
    </message>
    <message id="missionSourceWarning">
        <source>Mission source warning</source>
        <translation>Avertisment privind sursa misiunii</translation>
    </message>
    <message id="missionsCount">
        <source>Missions: {count}</source>
        <translation>Misiuni: {count}</translation>
    </message>
    <message id="mode">
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>Modificată</translation>
    </message>
    <message id="modifiedAt">
        <source>Modified at: {value}</source>
        <translation>Modificată la: {value}</translation>
    </message>
    <message id="monthsAgo">
        <source>{value} months ago</source>
        <translation>acum {value} luni</translation>
    </message>
    <message id="mtpAccessBlockedApplePreviewHint">
        <source>Apple Preview is active: close Preview, then press Refresh.</source>
        <translation>Apple Preview este activ: închide Previzualizare, apoi apasă Reîmprospătează.</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndRefresh">
        <source>Close any apps that may be using USB resources.</source>
        <translation>Închide aplicațiile care pot folosi resursele USB.</translation>
    </message>
    <message id="mtpAccessBlockedReconnectCableNote">
        <source>After closing the apps that may be blocking the USB port, if you still do not see your device, try unplugging and reconnecting the cable.</source>
        <translation>După ce închizi aplicațiile care pot bloca portul USB, dacă tot nu vezi dispozitivul, încearcă să deconectezi și să reconectezi cablul.</translation>
    </message>
    <message id="mtpReenumerationHintBody">
        <source>If USB still does not work after closing apps, unplug and reconnect the USB cable, or switch USB mode on the phone (Photo transfer, then File transfer).</source>
        <translation>Dacă USB-ul tot nu funcționează după închiderea aplicațiilor, deconectează și reconectează cablul USB sau schimbă modul USB pe telefon (mai întâi Transfer de fotografii, apoi Transfer de fișiere).</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndAutoRefresh">
        <source>Close any apps that may be using USB resources. With USB auto-refresh active, wait a few seconds for a new detection or press {refresh}.</source>
        <translation>Închide aplicațiile care pot folosi resursele USB. Cu reîmprospătarea USB automată activă, așteaptă câteva secunde o nouă detectare sau apasă {refresh}.</translation>
    </message>
    <message id="mtpAccessBlockedDetectedProcesses">
        <source>Detected processes that may be locking USB:</source>
        <translation>Procese detectate care pot bloca USB-ul:</translation>
    </message>
    <message id="mtpAccessBlockedIntro">
        <source>VeltoLink can see the USB device, but something is preventing access to it.</source>
        <translation>VeltoLink vede dispozitivul USB, dar ceva împiedică accesul la el.</translation>
    </message>
    <message id="mtpAccessBlockedNoProcessIdentified">
        <source>No blocking process was identified automatically.</source>
        <translation>Nu a fost identificat automat niciun proces care blochează.</translation>
    </message>
    <message id="mtpAccessBlockedPtpCameraHint">
        <source>PTPCamera is active: close Preview/Photos/Image Capture, then press Refresh.</source>
        <translation>PTPCamera este activ: închide Previzualizare/Poze/Captură imagine, apoi apasă Reîmprospătează.</translation>
    </message>
    <message id="mtpAccessBlockedUnknownProcess">
        <source>• Unknown process</source>
        <translation>• Proces necunoscut</translation>
    </message>
    <message id="mtpUsbOwnerLikelyCause">
        <source>An exclusive USB lock was detected: this is the most likely root cause.</source>
        <translation>A fost detectată o blocare USB exclusivă: aceasta este cauza cea mai probabilă.</translation>
    </message>
    <message id="usbExclusiveOwnerBy">
        <source>Exclusive USB lock holder: {owner}</source>
        <translation>Blocare USB exclusivă deținută de: {owner}</translation>
    </message>
    <message id="usbExclusiveOwnerGeneric">
        <source>Exclusive USB lock holder</source>
        <translation>Blocare USB exclusivă activă</translation>
    </message>
    <message id="mtpConnected">
        <source>USB connected</source>
        <translation>USB conectat</translation>
    </message>
    <message id="mtpDetectedNotAccessible">
        <source>USB device detected, but not accessible</source>
        <translation>Dispozitiv USB detectat, dar inaccesibil</translation>
    </message>
    <message id="mtpNotReadableShort">
        <source>USB not readable</source>
        <translation>USB ilizibil</translation>
    </message>
    <message id="mtpNotReadableTitle">
        <source>USB device not readable</source>
        <translation>Dispozitiv USB ilizibil</translation>
    </message>
    <message id="mtpUnreadableHintBody">
        <source>The selected USB device is visible on USB, but cannot be read with the USB protocol.

Possible causes:
• An app is locking USB access.
• The phone/controller is not in File transfer USB mode.

VeltoLink currently does not detect any USB-blocking apps, so the most likely cause is that the device is not in File Transfer mode.

Please set USB mode to File transfer USB, then press Refresh.
Alternatively, enable USB debugging in the device Developer options and connect via ADB.</source>
        <translation>Dispozitivul USB selectat este vizibil prin USB, dar nu poate fi citit cu protocolul USB.

Cauze posibile:
• O aplicație blochează accesul USB.
• Telefonul/telecomanda nu este în modul USB Transfer de fișiere.

În prezent VeltoLink nu detectează nicio aplicație care blochează USB-ul, așa că, cel mai probabil, dispozitivul nu este în modul Transfer de fișiere.

Setează modul USB la Transfer de fișiere, apoi apasă Reîmprospătează.
Alternativ, activează depanarea USB din Opțiunile dezvoltatorului dispozitivului și conectează-te prin ADB.</translation>
    </message>
    <message id="nerd">
        <source>Nerd</source>
        <translation>Nerd</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message id="noKmz">
        <source>No KMZ files found in the selected folder.</source>
        <translation>Nu s-au găsit fișiere KMZ în folderul selectat.</translation>
    </message>
    <message id="noLocalFolder">
        <source>No local folder selected</source>
        <translation>Niciun folder local selectat</translation>
    </message>
    <message id="connectDeviceToViewMissions">
        <source>Connect a device to view missions.</source>
        <translation>Conectează un dispozitiv pentru a vedea misiunile.</translation>
    </message>
    <message id="noMissions">
        <source>No missions found for the selected device.</source>
        <translation>Nu s-au găsit misiuni pe dispozitivul selectat.</translation>
    </message>
    <message id="nonVeltoMissionBody">
        <source>This mission appears not created with the tools in the Velto ecosystem. Please try Plotwick.</source>
        <translation>Această misiune pare să nu fi fost creată cu instrumentele din ecosistemul Velto. Încearcă Plotwick.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="oneDayAgo">
        <source>1 day ago</source>
        <translation>acum 1 zi</translation>
    </message>
    <message id="oneHourAgo">
        <source>1 hour ago</source>
        <translation>acum 1 oră</translation>
    </message>
    <message id="oneMonthAgo">
        <source>1 month ago</source>
        <translation>acum 1 lună</translation>
    </message>
    <message id="oneYearAgo">
        <source>1 year ago</source>
        <translation>acum 1 an</translation>
    </message>
    <message id="openSite">
        <source>Open site</source>
        <translation>Deschide site-ul</translation>
    </message>
    <message id="overwrite">
        <source>Overwrite</source>
        <translation>Suprascrie</translation>
    </message>
    <message id="path">
        <source>Path: {value}</source>
        <translation>Cale: {value}</translation>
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
        <translation>Se pregătește instalarea...</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Previzualizare</translation>
    </message>
    <message id="previewDownloadFailed">
        <source>Preview download failed: {error}</source>
        <translation>Descărcarea previzualizării a eșuat: {error}</translation>
    </message>
    <message id="previewSaveFailed">
        <source>Preview save failed: {error}</source>
        <translation>Salvarea previzualizării a eșuat: {error}</translation>
    </message>
    <message id="previewSavedTo">
        <source>Preview saved to {path}</source>
        <translation>Previzualizare salvată în {path}</translation>
    </message>
    <message id="proceedMissionTransfer">
        <source>Proceed with mission transfer</source>
        <translation>Continuă transferul misiunii</translation>
    </message>
    <message id="proceedMissionTransferCountdown">
        <source>Proceed with mission transfer ({seconds}s)</source>
        <translation>Continuă transferul misiunii ({seconds} s)</translation>
    </message>
    <message id="refreshDevices">
        <source>Refresh devices</source>
        <translation>Reîmprospătează dispozitivele</translation>
    </message>
    <message id="refreshLocalMissions">
        <source>Refresh local missions</source>
        <translation>Reîmprospătează misiunile locale</translation>
    </message>
    <message id="refreshMission">
        <source>Refresh missions</source>
        <translation>Reîmprospătează misiunile</translation>
    </message>
    <message id="selectDevice">
        <source>Select device</source>
        <translation>Selectează dispozitivul</translation>
    </message>
    <message id="sendToDeviceFailed">
        <source>Failed to send to device: {error}</source>
        <translation>Trimiterea pe dispozitiv a eșuat: {error}</translation>
    </message>
    <message id="sendToDeviceOverwrite">
        <source>Send to device (overwrite)</source>
        <translation>Trimite pe dispozitiv (suprascrie)</translation>
    </message>
    <message id="sendToLocalAdd">
        <source>Send to local missions (add)</source>
        <translation>Trimite la misiunile locale (adaugă)</translation>
    </message>
    <message id="sensitiveAppsDetected">
        <source>Sensitive apps detected</source>
        <translation>Aplicații sensibile detectate</translation>
    </message>
    <message id="sensitiveAppsWarningBody">
        <source>These apps may interfere with USB access:

{list}

For safety, VeltoLink will not force-close them.
Please close them manually to avoid possible data loss.</source>
        <translation>Aceste aplicații pot interfera cu accesul USB:

{list}

Din motive de siguranță, VeltoLink nu le va închide forțat.
Închide-le manual pentru a evita o posibilă pierdere de date.</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message id="showLogs">
        <source>Show logs</source>
        <translation>Afișează jurnalul</translation>
    </message>
    <message id="smart">
        <source>Smart</source>
        <translation>Smart</translation>
    </message>
    <message id="smartModeInfoBody">
        <source>Smart mode automatically selects the best available connection for the connected device and hides everything you do not need for a cleaner interface.</source>
        <translation>Modul Smart alege automat cea mai bună conexiune disponibilă pentru dispozitivul conectat și ascunde tot ce nu îți trebuie, pentru o interfață mai curată.</translation>
    </message>
    <message id="smartModeInfoTitle">
        <source>What Smart mode does</source>
        <translation>Ce face modul Smart</translation>
    </message>
    <message id="smartModeInfoTooltip">
        <source>What this setting does</source>
        <translation>Ce face această setare</translation>
    </message>
    <message id="systemDefault">
        <source>System default</source>
        <translation>Implicit sistem</translation>
    </message>
    <message id="unableOpenMissionDetails">
        <source>Unable to open mission details: {error}</source>
        <translation>Nu se pot deschide detaliile misiunii: {error}</translation>
    </message>
    <message id="unknownDevice">
        <source>Unknown device</source>
        <translation>Dispozitiv necunoscut</translation>
    </message>
    <message id="updateAvailableBody">
        <source>A new update is available.</source>
        <translation>Este disponibilă o actualizare nouă.</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>Actualizare disponibilă</translation>
    </message>
    <message id="updateBannerOptional">
        <source>Update available ({version}). Tap for details/download.</source>
        <translation>Actualizare disponibilă ({version}). Dă clic pentru detalii/descărcare.</translation>
    </message>
    <message id="updateRecommended">
        <source>Update recommended</source>
        <translation>Actualizare recomandată</translation>
    </message>
    <message id="updateRecommendedBody">
        <source>This app version is no longer supported. Updating is strongly recommended for a better experience.</source>
        <translation>Această versiune a aplicației nu mai este acceptată. Îți recomandăm insistent să actualizezi pentru o experiență mai bună.</translation>
    </message>
    <message id="usbModeCheck">
        <source>USB mode check</source>
        <translation>Verificarea modului USB</translation>
    </message>
    <message id="mtpModeHintBody">
        <source>The phone is visible, but Android folders are not exposed.

This usually means USB mode is set to Photo transfer (Photo transfer).
On the phone, switch USB mode to File transfer USB.

If already in USB, unlock the phone and accept any USB access prompts.</source>
        <translation>Telefonul este vizibil, dar folderele Android nu sunt expuse.

De obicei, asta înseamnă că modul USB este setat la Transfer de fotografii (PTP).
Pe telefon, schimbă modul USB la Transfer de fișiere.

Dacă este deja în Transfer de fișiere, deblochează telefonul și acceptă solicitările de acces USB.</translation>
    </message>
    <message id="version">
        <source>Version {value}</source>
        <translation>Versiunea {value}</translation>
    </message>
    <message id="waypoints">
        <source>Waypoints: {value}</source>
        <translation>Waypointuri: {value}</translation>
    </message>
    <message id="wp">
        <source>WP</source>
        <translation>WP</translation>
    </message>
    <message id="yearsAgo">
        <source>{value} years ago</source>
        <translation>acum {value} ani</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message id="yesCloseApps">
        <source>Yes, close apps</source>
        <translation>Da, închide aplicațiile</translation>
    </message>
    <message id="helpIosBullet2NonWindows">
        <source>On this system install usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: usbmuxd, libimobiledevice-utils) so the iPhone can be reached; the app's own afc_courier moves the files.</source>
        <translation>Pe acest sistem instalează usbmuxd și instrumentele idevice_id și idevicename din libimobiledevice (Debian: usbmuxd, libimobiledevice-utils) ca iPhone-ul să poată fi accesat; fișierele trec prin afc_courier, inclus în aplicație.</translation>
    </message>
    <message id="iosToolsNeededBody">
        <source>To reach an iPhone or iPad, this system needs usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: sudo apt install usbmuxd libimobiledevice-utils); the files move through afc_courier, which comes with the app.

Install them with the package manager, reconnect the device, unlock it and press Refresh.</source>
        <translation>Pentru a accesa un iPhone sau iPad, acest sistem are nevoie de usbmuxd și de instrumentele idevice_id și idevicename din libimobiledevice (Debian: sudo apt install usbmuxd libimobiledevice-utils); fișierele trec prin afc_courier, inclus în aplicație.

Instalează-le cu managerul de pachete, reconectează dispozitivul, deblochează-l și apasă Reîmprospătare.</translation>
    </message>
    <message id="sendUsageStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Trimite statistici de utilizare anonime</translation>
    </message>
    <message id="licences">
        <source>Licences</source>
        <translation>Licențe</translation>
    </message>
    <message id="appleSupportMissingTitle">
        <source>Apple device support missing</source>
        <translation>Lipsește suportul pentru dispozitive Apple</translation>
    </message>
    <message id="coordinatesNotReadable">
        <source>coordinates not readable</source>
        <translation>coordonate ilizibile</translation>
    </message>
    <message id="dropOnlyKmzFiles">
        <source>Only KMZ files can be added: {files}</source>
        <translation>Se pot adăuga doar fișiere KMZ: {files}</translation>
    </message>
    <message id="transferBackingUp">
        <source>Backing up…</source>
        <translation>Se face copia…</translation>
    </message>
    <message id="transferSending">
        <source>Sending…</source>
        <translation>Se trimite…</translation>
    </message>
    <message id="transferChecking">
        <source>Checking…</source>
        <translation>Se verifică…</translation>
    </message>
    <message id="transferRestoring">
        <source>Restoring…</source>
        <translation>Se restaurează…</translation>
    </message>
    <message id="transferRestored">
        <source>The previous version was put back on the device.</source>
        <translation>Versiunea anterioară a fost pusă înapoi pe dispozitiv.</translation>
    </message>
    <message id="transferRestoreFailed">
        <source>Putting the previous version back failed; it is saved at {path}</source>
        <translation>Versiunea anterioară nu a putut fi pusă înapoi; este salvată în {path}</translation>
    </message>
    <message id="overwriteWaypointCounts">
        <source>Waypoints: device {device}, local {local}</source>
        <translation>Puncte de traseu: dispozitiv {device}, local {local}</translation>
    </message>
    <message id="waypointsManyWarning">
        <source>This mission has {count} waypoints. DJI Fly is known to become unstable with more than 99 waypoints.</source>
        <translation>Această misiune are {count} puncte de traseu. DJI Fly devine adesea instabil peste 99.</translation>
    </message>
    <message id="waypointsFarTooManyWarning">
        <source>This mission has {count} waypoints, far more than DJI Fly handles reliably. Consider splitting it.</source>
        <translation>Această misiune are {count} puncte de traseu, mult mai multe decât poate gestiona fiabil DJI Fly. Luați în calcul împărțirea ei.</translation>
    </message>
    <message id="restorePreviousVersion">
        <source>Restore previous version…</source>
        <translation>Restaurează versiunea anterioară…</translation>
    </message>
    <message id="restorePreviousVersionTitle">
        <source>Restore previous version</source>
        <translation>Restaurează versiunea anterioară</translation>
    </message>
    <message id="restorePreviousVersionBody">
        <source>Choose the saved version to put back on the device. The mission on the device now is backed up first.</source>
        <translation>Alegeți versiunea salvată care va fi pusă înapoi pe dispozitiv. Misiunea aflată acum pe dispozitiv este salvată mai întâi.</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Restaurează</translation>
    </message>
    <message id="missionRestored">
        <source>Previous version restored</source>
        <translation>Versiunea anterioară a fost restaurată</translation>
    </message>
    <message id="noMissionBackups">
        <source>No earlier versions of this mission are saved on this computer.</source>
        <translation>Pe acest computer nu sunt salvate versiuni anterioare ale acestei misiuni.</translation>
    </message>
    <message id="missionMap">
        <source>Mission map</source>
        <translation>Harta misiunii</translation>
    </message>
    <message id="transferCancelledUnchanged">
        <source>Cancelled; the device was not changed.</source>
        <translation>Anulat; dispozitivul nu a fost modificat.</translation>
    </message>
    <message id="transferCancelledRestored">
        <source>Cancelled; the device was restored to the previous version.</source>
        <translation>Anulat; pe dispozitiv a fost restaurată versiunea anterioară.</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled.</source>
        <translation>Anulat.</translation>
    </message>
    <message id="transferRunningTitle">
        <source>A transfer is running</source>
        <translation>Un transfer este în curs</translation>
    </message>
    <message id="transferRunningCloseBody">
        <source>Closing now stops the transfer: the device keeps its previous mission or gets it back. Close anyway?</source>
        <translation>Închiderea acum oprește transferul: dispozitivul își păstrează misiunea anterioară sau o primește înapoi. Închideți oricum?</translation>
    </message>
    <message id="stopAndClose">
        <source>Stop and close</source>
        <translation>Oprește și închide</translation>
    </message>
    <message id="transferProgress">
        <source>Transfer progress</source>
        <translation>Progresul transferului</translation>
    </message>
    <message id="sendRefusedNoWaypoints">
        <source>This mission has no readable waypoints, so it cannot be sent.</source>
        <translation>Această misiune nu are waypointuri lizibile, deci nu poate fi trimisă.</translation>
    </message>
    <message id="sendRefusedCoordinates">
        <source>This mission writes its coordinates as "lon, lat", which cannot be read, so it cannot be sent.</source>
        <translation>Această misiune își scrie coordonatele ca "lon, lat", care nu pot fi citite, deci nu poate fi trimisă.</translation>
    </message>
    <message id="deviceMissionUnreadableTitle">
        <source>Device mission not readable</source>
        <translation>Misiunea de pe dispozitiv nu poate fi citită</translation>
    </message>
    <message id="deviceMissionUnreadableBody">
        <source>The mission file on the device is not a readable waypoint mission. A copy of it was saved on this computer:
{path}

Replace it anyway?</source>
        <translation>Fișierul misiunii de pe dispozitiv nu este o misiune cu waypointuri lizibilă. O copie a fost salvată pe acest computer:
{path}

O înlocuiți oricum?</translation>
    </message>
    <message id="replaceAnyway">
        <source>Replace anyway</source>
        <translation>Înlocuiește oricum</translation>
    </message>
    <message id="routeNoteNoHeights">
        <source>The file gives no heights: every waypoint flies {height} m above the take-off point.</source>
        <translation>Fișierul nu indică înălțimi: fiecare punct de traseu este zburat la {height} m deasupra punctului de decolare.</translation>
    </message>
    <message id="routeNoteMissingHeights">
        <source>Waypoints without a height fly {height} m above the take-off point: {points}.</source>
        <translation>Punctele de traseu fără înălțime sunt zburate la {height} m deasupra punctului de decolare: {points}.</translation>
    </message>
    <message id="routeNoteHeightsFromFirstPoint">
        <source>Heights above sea level were made relative to the first point ({altitude} m above sea level), taken as the take-off point.</source>
        <translation>Înălțimile față de nivelul mării au fost raportate la primul punct ({altitude} m deasupra nivelului mării), luat drept punct de decolare.</translation>
    </message>
    <message id="routeNoteHeightsFromTakeOff">
        <source>Heights above sea level were made relative to the take-off altitude of {altitude} m.</source>
        <translation>Înălțimile față de nivelul mării au fost raportate la altitudinea de decolare de {altitude} m.</translation>
    </message>
    <message id="routeNoteGroundHeights">
        <source>Heights above the ground were taken as heights above the take-off point.</source>
        <translation>Înălțimile față de sol au fost luate drept înălțimi deasupra punctului de decolare.</translation>
    </message>
    <message id="routeNoteHeightClamped">
        <source>Heights outside {min} to {max} m were brought within that range at waypoints {points}.</source>
        <translation>Înălțimile din afara intervalului {min}–{max} m au fost aduse în acest interval la punctele de traseu {points}.</translation>
    </message>
    <message id="routeNoteLowHeights">
        <source>Waypoints less than {height} m above the take-off point (check the terrain): {points}.</source>
        <translation>Puncte de traseu la mai puțin de {height} m deasupra punctului de decolare (verificați terenul): {points}.</translation>
    </message>
    <message id="routeNoteSpeedClamped">
        <source>Speeds outside {min} to {max} m/s were brought within that range at waypoints {points}.</source>
        <translation>Vitezele din afara intervalului {min}–{max} m/s au fost aduse în acest interval la punctele de traseu {points}.</translation>
    </message>
    <message id="routeNoteThinned">
        <source>{from} points were thinned to {to} waypoints (tolerance {tolerance} m).</source>
        <translation>{from} puncte au fost rărite la {to} puncte de traseu (toleranță {tolerance} m).</translation>
    </message>
    <message id="routeNoteToleranceRaised">
        <source>The tolerance was raised to {tolerance} m to keep at most {max} waypoints.</source>
        <translation>Toleranța a fost mărită la {tolerance} m pentru a păstra cel mult {max} puncte de traseu.</translation>
    </message>
    <message id="routeNoteDetailsThinned">
        <source>Thinning also dropped points with actions, speeds, headings or points of interest: {count}.</source>
        <translation>Rărirea a eliminat și puncte cu acțiuni, viteze, direcții sau puncte de interes: {count}.</translation>
    </message>
    <message id="routeNoteActionIgnored">
        <source>Unknown Litchi actions were ignored at waypoints {points}.</source>
        <translation>Acțiunile Litchi necunoscute au fost ignorate la punctele de traseu {points}.</translation>
    </message>
    <message id="routeNoteCurvesIgnored">
        <source>Curved turns were ignored: the drone flies straight to waypoints {points}.</source>
        <translation>Virajele curbe au fost ignorate: drona zboară drept spre punctele de traseu {points}.</translation>
    </message>
    <message id="routeNoteRotationIgnored">
        <source>Rotation directions were ignored at waypoints {points}.</source>
        <translation>Direcțiile de rotire au fost ignorate la punctele de traseu {points}.</translation>
    </message>
    <message id="routeNotePhotoIntervalIgnored">
        <source>Photo intervals were ignored at waypoints {points}.</source>
        <translation>Intervalele foto au fost ignorate la punctele de traseu {points}.</translation>
    </message>
    <message id="routeNoteGimbalFocusIgnored">
        <source>Keeping the camera on the point of interest was ignored at waypoints {points}.</source>
        <translation>Menținerea camerei pe punctul de interes a fost ignorată la punctele de traseu {points}.</translation>
    </message>
    <message id="routeNoteGimbalAtWaypoint">
        <source>The gimbal pitch is set on reaching waypoints {points} instead of changing gradually.</source>
        <translation>Înclinarea gimbalului este setată la atingerea punctelor de traseu {points}, nu treptat.</translation>
    </message>
    <message id="routeNoteRowsSkipped">
        <source>Rows without a valid latitude and longitude were skipped: {points}.</source>
        <translation>Rândurile fără latitudine și longitudine valide au fost omise: {points}.</translation>
    </message>
    <message id="routeNotePointsSkipped">
        <source>Points with invalid coordinates were skipped: {count}.</source>
        <translation>Punctele cu coordonate nevalide au fost omise: {count}.</translation>
    </message>
    <message id="routeNoteFeetConverted">
        <source>Feet were converted to metres.</source>
        <translation>Picioarele au fost convertite în metri.</translation>
    </message>
    <message id="routeNoteShapesIgnored">
        <source>Shapes other than paths and points were ignored: {count}.</source>
        <translation>Formele care nu sunt trasee sau puncte au fost ignorate: {count}.</translation>
    </message>
    <message id="routeNotePartsJoined">
        <source>{count} paths and points were joined in file order.</source>
        <translation>{count} trasee și puncte au fost unite în ordinea din fișier.</translation>
    </message>
    <message id="routeNoteGpxWaypointsIgnored">
        <source>{count} separate waypoints were ignored: the routes and tracks were used.</source>
        <translation>{count} puncte separate au fost ignorate: au fost folosite rutele și traseele.</translation>
    </message>
    <message id="routeErrorUnreadable">
        <source>{file} cannot be read as a KML, GPX or Litchi CSV route.</source>
        <translation>{file} nu poate fi citit ca traseu KML, GPX sau CSV Litchi.</translation>
    </message>
    <message id="routeErrorNoPoints">
        <source>{file} holds no route points.</source>
        <translation>{file} nu conține puncte de traseu.</translation>
    </message>
    <message id="routeErrorAlreadyMission">
        <source>{file} is already a DJI waypoint mission: it can be sent as it is.</source>
        <translation>{file} este deja o misiune DJI cu puncte de traseu: poate fi trimisă ca atare.</translation>
    </message>
    <message id="routeErrorCannotOpen">
        <source>{file} cannot be opened.</source>
        <translation>{file} nu poate fi deschis.</translation>
    </message>
    <message id="routeErrorUnknownType">
        <source>{file} is not a .kml, .kmz, .gpx or .csv file.</source>
        <translation>{file} nu este un fișier .kml, .kmz, .gpx sau .csv.</translation>
    </message>
    <message id="importRoute">
        <source>Import route…</source>
        <translation>Importă traseu…</translation>
    </message>
    <message id="importRouteTitle">
        <source>Import route</source>
        <translation>Importă traseu</translation>
    </message>
    <message id="importRouteHeight">
        <source>Height where the file gives none</source>
        <translation>Înălțime unde fișierul nu indică</translation>
    </message>
    <message id="importRouteSpeed">
        <source>Speed</source>
        <translation>Viteză</translation>
    </message>
    <message id="importRouteMaxWaypoints">
        <source>Most waypoints</source>
        <translation>Cel mult puncte de traseu</translation>
    </message>
    <message id="importRouteTolerance">
        <source>Thinning tolerance</source>
        <translation>Toleranța răririi</translation>
    </message>
    <message id="importRouteTakeOffGiven">
        <source>Take-off altitude above sea level</source>
        <translation>Altitudinea de decolare față de nivelul mării</translation>
    </message>
    <message id="importRouteTakeOffHint">
        <source>Unticked, the first point is taken as the take-off point.</source>
        <translation>Nebifat, primul punct este luat drept punct de decolare.</translation>
    </message>
    <message id="importRouteSummary">
        <source>{count} waypoints from {source} points</source>
        <translation>{count} puncte de traseu din {source} puncte</translation>
    </message>
    <message id="importRouteNoChanges">
        <source>Nothing was dropped or changed.</source>
        <translation>Nimic nu a fost eliminat sau modificat.</translation>
    </message>
    <message id="importRouteSave">
        <source>Save to folder</source>
        <translation>Salvează în dosar</translation>
    </message>
    <message id="importRouteSaved">
        <source>Route saved as {file}</source>
        <translation>Traseu salvat ca {file}</translation>
    </message>
    <message id="importRouteFilter">
        <source>Routes (*.kml *.kmz *.gpx *.csv)</source>
        <translation>Trasee (*.kml *.kmz *.gpx *.csv)</translation>
    </message>
    <message id="importRouteChanges">
        <source>Changes</source>
        <translation>Modificări</translation>
    </message>
</context>
</TS>
