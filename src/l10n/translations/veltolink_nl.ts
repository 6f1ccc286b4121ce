<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About VeltoLink</source>
        <translation>Over VeltoLink</translation>
    </message>
    <message id="adbConnected">
        <source>ADB connected</source>
        <translation>ADB verbonden</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message id="autoUsbRefresh">
        <source>USB auto-refresh</source>
        <translation>USB automatisch vernieuwen</translation>
    </message>
    <message id="autoUsbRefreshBody">
        <source>Automatically detect USB connect/disconnect and refresh the device list.</source>
        <translation>USB aansluiten/loskoppelen automatisch detecteren en de apparatenlijst vernieuwen.</translation>
    </message>
    <message id="autoRefreshRestarted">
        <source>Auto refresh restarted</source>
        <translation>Automatisch vernieuwen hervat</translation>
    </message>
    <message id="autoUsbRefreshPausedAfterNoChanges">
        <source>Auto USB refresh paused after {seconds} seconds with no device changes.</source>
        <translation>Automatisch vernieuwen via USB gepauzeerd na {seconds} seconden zonder wijzigingen aan apparaten.</translation>
    </message>
    <message id="addToDeviceFailed">
        <source>Failed to add to device: {error}</source>
        <translation>Toevoegen aan apparaat mislukt: {error}</translation>
    </message>
    <message id="appsToCloseIfOpen">
        <source>Apps to close (if open)</source>
        <translation>Te sluiten apps (indien geopend)</translation>
    </message>
    <message id="browseLocalFolder">
        <source>Browse local folder</source>
        <translation>Lokale map kiezen</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="changeLog">
        <source>Change Log</source>
        <translation>Wijzigingen</translation>
    </message>
    <message id="closeBlockingApps">
        <source>Close blocking apps</source>
        <translation>Blokkerende apps sluiten</translation>
    </message>
    <message id="closeDjiFly">
        <source>Close DJI Fly</source>
        <translation>DJI Fly sluiten</translation>
    </message>
    <message id="closeUpdateBanner">
        <source>Close update banner</source>
        <translation>Updatemelding sluiten</translation>
    </message>
    <message id="closeUsbAppsBody">
        <source>These apps may block USB access:

{list}

Do you want VeltoLink to close them now and continue?</source>
        <translation>Deze apps kunnen de USB-toegang blokkeren:

{list}

Wil je dat VeltoLink ze nu sluit en doorgaat?</translation>
    </message>
    <message id="closeUsbAppsTitle">
        <source>Close USB apps?</source>
        <translation>USB-apps sluiten?</translation>
    </message>
    <message id="confirmAddTitle">
        <source>Confirm add?</source>
        <translation>Toevoegen bevestigen?</translation>
    </message>
    <message id="confirmAddToDevice">
        <source>Do you want to add this mission to the device?</source>
        <translation>Wil je deze missie aan het apparaat toevoegen?</translation>
    </message>
    <message id="confirmDeleteDeviceMission">
        <source>Do you want to delete this mission from the device?</source>
        <translation>Wil je deze missie van het apparaat verwijderen?</translation>
    </message>
    <message id="confirmDeleteLocalMission">
        <source>Do you want to delete this local mission?</source>
        <translation>Wil je deze lokale missie verwijderen?</translation>
    </message>
    <message id="confirmOverwriteBody">
        <source>Do you want to overwrite this mission?</source>
        <translation>Wil je deze missie overschrijven?</translation>
    </message>
    <message id="confirmOverwriteTitle">
        <source>Confirm overwrite?</source>
        <translation>Overschrijven bevestigen?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message id="connectionGuideTitle">
        <source>Connection guide (ADB + MTP + iOS AFC)</source>
        <translation>Verbindingsgids (ADB + MTP + iOS AFC)</translation>
    </message>
    <message id="connectionHelp">
        <source>Connection help</source>
        <translation>Hulp bij verbinden</translation>
    </message>
    <message id="copyLogs">
        <source>Copy logs</source>
        <translation>Logboek kopiëren</translation>
    </message>
    <message id="copyright">
        <source>© 2026 VeltoLink contributors</source>
        <translation>© 2026 VeltoLink-bijdragers</translation>
    </message>
    <message id="daysAgo">
        <source>{value} days ago</source>
        <translation>{value} dagen geleden</translation>
    </message>
    <message id="deleteDeviceMissionFailed">
        <source>Failed to delete device mission: {error}</source>
        <translation>Verwijderen van missie op apparaat mislukt: {error}</translation>
    </message>
    <message id="deleteDeviceMissionTitle">
        <source>Delete device mission?</source>
        <translation>Missie op apparaat verwijderen?</translation>
    </message>
    <message id="deleteLocalMissionFailed">
        <source>Failed to delete local mission: {error}</source>
        <translation>Verwijderen van lokale missie mislukt: {error}</translation>
    </message>
    <message id="deleteLocalMissionTitle">
        <source>Delete local mission?</source>
        <translation>Lokale missie verwijderen?</translation>
    </message>
    <message id="deleteMission">
        <source>Delete mission</source>
        <translation>Missie verwijderen</translation>
    </message>
    <message id="details">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message id="deviceMissions">
        <source>Device missions</source>
        <translation>Missies op apparaat</translation>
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
        <translation>Als het apparaat niet verschijnt, sluit dan apps die USB-bronnen kunnen gebruiken en klik opnieuw op Vernieuwen.

Te sluiten apps (indien geopend):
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
        <translation>Apparaat niet gevonden?</translation>
    </message>
    <message id="devicesCount">
        <source>Devices: {count}</source>
        <translation>Apparaten: {count}</translation>
    </message>
    <message id="djiFlyCloseFailed">
        <source>Unable to close DJI Fly: {error}</source>
        <translation>Kan DJI Fly niet sluiten: {error}</translation>
    </message>
    <message id="djiFlyCloseSent">
        <source>DJI Fly close command sent.</source>
        <translation>Opdracht om DJI Fly te sluiten verzonden.</translation>
    </message>
    <message id="djiFlyDetectedOpen">
        <source>DJI Fly detected open</source>
        <translation>DJI Fly is geopend</translation>
    </message>
    <message id="djiFlyOpen">
        <source>DJI Fly is open</source>
        <translation>DJI Fly is geopend</translation>
    </message>
    <message id="djiFlyOpenBody">
        <source>DJI Fly was detected as open on the device.

For more reliable mission transfer, make sure Waypoint mode is not active.

If you want, I can close the app for you.</source>
        <translation>DJI Fly is geopend op het apparaat.

Zorg voor een betrouwbaardere missieoverdracht dat de Waypoint-modus niet actief is.

Als je wilt, kan ik de app voor je sluiten.</translation>
    </message>
    <message id="djiFlyStateCannotVerify">
        <source>DJI Fly state cannot be verified</source>
        <translation>Status van DJI Fly kan niet worden gecontroleerd</translation>
    </message>
    <message id="djiFlyUnknown">
        <source>Unable to verify DJI Fly status</source>
        <translation>Kan status van DJI Fly niet controleren</translation>
    </message>
    <message id="djiFlyUnknownBody">
        <source>Unable to verify whether DJI Fly is open on this device.

If it is open, we recommend keeping mission/waypoint mode disabled for more reliable transfer.</source>
        <translation>Kan niet controleren of DJI Fly op dit apparaat geopend is.

Als de app geopend is, raden we aan de missie-/waypointmodus uitgeschakeld te laten voor een betrouwbaardere overdracht.</translation>
    </message>
    <message id="djiRcNotSupported">
        <source>DJI RC not supported in MTP</source>
        <translation>DJI RC niet ondersteund via MTP</translation>
    </message>
    <message id="djiRcUnsupportedBody">
        <source>This device cannot work with VeltoLink over MTP because DJI RC is locked for mission access.

Some older firmware versions allowed enabling USB debugging in Developer options.
With USB debugging enabled, DJI RC can work with VeltoLink through ADB.</source>
        <translation>Dit apparaat werkt niet met VeltoLink via MTP, omdat DJI RC de toegang tot missies blokkeert.

Bij sommige oudere firmwareversies kon USB-foutopsporing worden ingeschakeld in de Ontwikkelaarsopties.
Met USB-foutopsporing ingeschakeld werkt DJI RC met VeltoLink via ADB.</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed: {error}</source>
        <translation>Downloaden mislukt: {error}</translation>
    </message>
    <message id="downloadLabel">
        <source>Download: {value}</source>
        <translation>Download: {value}</translation>
    </message>
    <message id="downloadPreviewImage">
        <source>Download preview image</source>
        <translation>Voorbeeldafbeelding downloaden</translation>
    </message>
    <message id="downloadingAppleComponents">
        <source>Downloading Apple components...</source>
        <translation>Apple-onderdelen downloaden...</translation>
    </message>
    <message id="downloadingAppleComponentsPercent">
        <source>Downloading Apple components... {percent}%</source>
        <translation>Apple-onderdelen downloaden... {percent}%</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message id="fileAlreadyExists">
        <source>File already exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message id="fileAlreadyExistsBody">
        <source>The file "{file}" already exists in the local folder.

Choose what to do.</source>
        <translation>Het bestand "{file}" bestaat al in de lokale map.

Kies wat je wilt doen.</translation>
    </message>
    <message id="helpAdbBody">
        <source>Use this mode for reliable file operations when USB debugging is available. ADB is usually faster and more stable for mission upload/download.</source>
        <translation>Gebruik deze modus voor betrouwbare bestandsbewerkingen als USB-foutopsporing beschikbaar is. ADB is meestal sneller en stabieler voor het uploaden en downloaden van missies.</translation>
    </message>
    <message id="helpAdbBullet1">
        <source>On phone: enable Developer options and USB debugging.</source>
        <translation>Op de telefoon: schakel Ontwikkelaarsopties en USB-foutopsporing in.</translation>
    </message>
    <message id="helpAdbBullet2">
        <source>Connect USB and accept the "Allow USB debugging" prompt.</source>
        <translation>Sluit USB aan en accepteer de melding 'USB-foutopsporing toestaan?'.</translation>
    </message>
    <message id="helpAdbBullet3">
        <source>In VeltoLink: press Refresh and select the ADB device.</source>
        <translation>In VeltoLink: klik op Vernieuwen en selecteer het ADB-apparaat.</translation>
    </message>
    <message id="helpAdbTitle">
        <source>ADB (Android Debug Bridge)</source>
        <translation>ADB (Android Debug Bridge)</translation>
    </message>
    <message id="helpIosBody">
        <source>For DJI Fly on iPhone/iPad, VeltoLink uses Apple File Sharing through AFC.</source>
        <translation>Voor DJI Fly op iPhone/iPad gebruikt VeltoLink Apple Bestandsdeling via AFC.</translation>
    </message>
    <message id="helpIosBullet1">
        <source>Connect iPhone via USB and unlock it.</source>
        <translation>Sluit de iPhone via USB aan en ontgrendel hem.</translation>
    </message>
    <message id="helpIosBullet2">
        <source>On Windows install iTunes from https://www.apple.com/itunes/download/win64 so Apple Mobile Device Support is present.</source>
        <translation>Installeer op Windows iTunes via https://www.apple.com/itunes/download/win64 zodat Apple Mobile Device Support aanwezig is.</translation>
    </message>
    <message id="helpIosBullet3">
        <source>DJI Fly missions are read from Documents/wayline_mission.</source>
        <translation>DJI Fly-missies worden gelezen uit Documents/wayline_mission.</translation>
    </message>
    <message id="helpIosTitle">
        <source>iOS (AFC / House Arrest)</source>
        <translation>iOS (AFC / House Arrest)</translation>
    </message>
    <message id="helpMtpBody">
        <source>Use this mode when ADB is unavailable, or for devices/controllers that expose storage via MTP only.</source>
        <translation>Gebruik deze modus als ADB niet beschikbaar is, of voor apparaten/controllers die hun opslag alleen via MTP delen.</translation>
    </message>
    <message id="helpMtpBullet1">
        <source>On phone/controller: set USB mode to File transfer (MTP).</source>
        <translation>Op telefoon/controller: zet de USB-modus op Bestandsoverdracht (MTP).</translation>
    </message>
    <message id="helpMtpBullet2">
        <source>Keep screen unlocked while connecting USB.</source>
        <translation>Houd het scherm ontgrendeld tijdens het aansluiten via USB.</translation>
    </message>
    <message id="helpMtpBullet3">
        <source>Press Refresh in VeltoLink and select the MTP device.</source>
        <translation>Klik in VeltoLink op Vernieuwen en selecteer het MTP-apparaat.</translation>
    </message>
    <message id="helpMtpTitle">
        <source>MTP (Media Transfer Protocol)</source>
        <translation>MTP (Media Transfer Protocol)</translation>
    </message>
    <message id="helpTipsBullet1">
        <source>If MTP does not appear, close apps that can capture USB devices (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</source>
        <translation>Als MTP niet verschijnt, sluit dan apps die USB-apparaten kunnen bezetten (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</translation>
    </message>
    <message id="helpTipsBullet2">
        <source>Try reconnecting USB cable and avoid hubs/adapters during troubleshooting.</source>
        <translation>Sluit de USB-kabel opnieuw aan en gebruik tijdens het oplossen van problemen geen hubs/adapters.</translation>
    </message>
    <message id="helpTipsBullet3">
        <source>If ADB works but MTP does not, continue with ADB for transfers when possible.</source>
        <translation>Als ADB werkt maar MTP niet, gebruik dan zo mogelijk ADB voor overdrachten.</translation>
    </message>
    <message id="helpTipsBullet4">
        <source>If neither mode appears, unplug/replug, unlock device, and press Refresh again.</source>
        <translation>Als geen van beide modi verschijnt: koppel los en sluit opnieuw aan, ontgrendel het apparaat en klik opnieuw op Vernieuwen.</translation>
    </message>
    <message id="helpTipsTitle">
        <source>Tips and Tricks</source>
        <translation>Tips en trucs</translation>
    </message>
    <message id="hideLogs">
        <source>Hide logs</source>
        <translation>Logboek verbergen</translation>
    </message>
    <message id="hoursAgo">
        <source>{value} hours ago</source>
        <translation>{value} uur geleden</translation>
    </message>
    <message id="install">
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message id="installing">
        <source>Installing...</source>
        <translation>Installeren...</translation>
    </message>
    <message id="installingDrivers">
        <source>Installing drivers...</source>
        <translation>Stuurprogramma's installeren...</translation>
    </message>
    <message id="iosInstallCompletedTitle">
        <source>iPhone driver installation completed</source>
        <translation>Installatie iPhone-stuurprogramma's voltooid</translation>
    </message>
    <message id="iosInstallFailedBody">
        <source>Automatic installation failed.

{error}</source>
        <translation>Automatische installatie mislukt.

{error}</translation>
    </message>
    <message id="iosInstallFailedTitle">
        <source>iPhone driver installation failed</source>
        <translation>Installatie iPhone-stuurprogramma's mislukt</translation>
    </message>
    <message id="iosInstallRebootRequired">
        <source>A system reboot is required before iPhone USB support is fully available.</source>
        <translation>De computer moet opnieuw worden opgestart voordat USB-ondersteuning voor de iPhone volledig beschikbaar is.</translation>
    </message>
    <message id="iosInstallSuccessBody">
        <source>✅ Installation completed successfully.

If iPhone still does not connect, disconnect and reconnect it, tap Trust/Allow on the device, then press Refresh.</source>
        <translation>✅ Installatie voltooid.

Als de iPhone nog steeds geen verbinding maakt, koppel hem los en sluit hem opnieuw aan, tik op het apparaat op Vertrouw/Sta toe en klik daarna op Vernieuwen.</translation>
    </message>
    <message id="iosSupportMissingBody">
        <source>An iOS device is connected, but required drivers to communicate with it are missing.

VeltoLink can download and install them for you.</source>
        <translation>Er is een iOS-apparaat aangesloten, maar de stuurprogramma's om ermee te communiceren ontbreken.

VeltoLink kan ze voor je downloaden en installeren.</translation>
    </message>
    <message id="iphoneAfcToolsMissing">
        <source>iPhone AFC tools missing in this build</source>
        <translation>iPhone-AFC-hulpprogramma's ontbreken in deze build</translation>
    </message>
    <message id="iphoneSupportRequired">
        <source>iPhone support required</source>
        <translation>iPhone-ondersteuning vereist</translation>
    </message>
    <message id="kmzSavedTo">
        <source>KMZ saved to {path}</source>
        <translation>KMZ opgeslagen in {path}</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="latestVersion">
        <source>Latest version: {value}</source>
        <translation>Nieuwste versie: {value}</translation>
    </message>
    <message id="loadingMissions">
        <source>Loading missions from device...</source>
        <translation>Missies laden van apparaat...</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Lokaal</translation>
    </message>
    <message id="localCount">
        <source>Local: {count}</source>
        <translation>Lokaal: {count}</translation>
    </message>
    <message id="localMissions">
        <source>Local missions</source>
        <translation>Lokale missies</translation>
    </message>
    <message id="localPath">
        <source>Local path: {path}</source>
        <translation>Lokaal pad: {path}</translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation>Logboek</translation>
    </message>
    <message id="logsCopied">
        <source>Logs copied to clipboard</source>
        <translation>Logboek naar klembord gekopieerd</translation>
    </message>
    <message id="mandatoryUpdateAvailable">
        <source>Mandatory update available</source>
        <translation>Verplichte update beschikbaar</translation>
    </message>
    <message id="mandatoryUpdateBanner">
        <source>This app version ({currentVersion}) is deprecated and no longer supported. Update available ({version}).</source>
        <translation>Deze appversie ({currentVersion}) is verouderd en wordt niet meer ondersteund. Update beschikbaar ({version}).</translation>
    </message>
    <message id="mandatoryUpdateBody">
        <source>An update is required. App behavior may be unstable until updated.</source>
        <translation>Een update is vereist. Tot die tijd kan de app instabiel werken.</translation>
    </message>
    <message id="minsAgo">
        <source>{value} min ago</source>
        <translation>{value} min geleden</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Missie</translation>
    </message>
    <message id="missionAddedToDevice">
        <source>Mission added to device</source>
        <translation>Missie toegevoegd aan apparaat</translation>
    </message>
    <message id="missionSentToDevice">
        <source>Mission sent to device</source>
        <translation>Missie naar apparaat verzonden</translation>
    </message>
    <message id="missionSourceWarning">
        <source>Mission source warning</source>
        <translation>Waarschuwing over herkomst missie</translation>
    </message>
    <message id="missionsCount">
        <source>Missions: {count}</source>
        <translation>Missies: {count}</translation>
    </message>
    <message id="mode">
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>Gewijzigd</translation>
    </message>
    <message id="modifiedAt">
        <source>Modified at: {value}</source>
        <translation>Gewijzigd op: {value}</translation>
    </message>
    <message id="monthsAgo">
        <source>{value} months ago</source>
        <translation>{value} maanden geleden</translation>
    </message>
    <message id="mtpAccessBlockedApplePreviewHint">
        <source>Apple Preview is active: close Preview, then press Refresh.</source>
        <translation>Apple Preview is actief: sluit Voorvertoning en klik daarna op Vernieuwen.</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndRefresh">
        <source>Close any apps that may be using USB resources.</source>
        <translation>Sluit alle apps die USB-bronnen kunnen gebruiken.</translation>
    </message>
    <message id="mtpAccessBlockedReconnectCableNote">
        <source>After closing the apps that may be blocking the USB port, if you still do not see your device, try unplugging and reconnecting the cable.</source>
        <translation>Zie je je apparaat nog steeds niet na het sluiten van de apps die de USB-poort kunnen blokkeren, koppel de kabel dan los en sluit hem opnieuw aan.</translation>
    </message>
    <message id="mtpReenumerationHintBody">
        <source>If USB still does not work after closing apps, unplug and reconnect the USB cable, or switch USB mode on the phone (Photo transfer, then File transfer).</source>
        <translation>Werkt USB nog steeds niet na het sluiten van apps, koppel de USB-kabel dan los en sluit hem opnieuw aan, of wissel de USB-modus op de telefoon (eerst Foto-overdracht, dan Bestandsoverdracht).</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndAutoRefresh">
        <source>Close any apps that may be using USB resources. With USB auto-refresh active, wait a few seconds for a new detection or press {refresh}.</source>
        <translation>Sluit alle apps die USB-bronnen kunnen gebruiken. Met automatisch vernieuwen via USB actief wacht je een paar seconden op een nieuwe detectie, of klik je op {refresh}.</translation>
    </message>
    <message id="mtpAccessBlockedDetectedProcesses">
        <source>Detected processes that may be locking USB:</source>
        <translation>Gevonden processen die USB mogelijk blokkeren:</translation>
    </message>
    <message id="mtpAccessBlockedIntro">
        <source>VeltoLink can see the USB device, but something is preventing access to it.</source>
        <translation>VeltoLink ziet het USB-apparaat, maar iets verhindert de toegang ertoe.</translation>
    </message>
    <message id="mtpAccessBlockedNoProcessIdentified">
        <source>No blocking process was identified automatically.</source>
        <translation>Er is automatisch geen blokkerend proces gevonden.</translation>
    </message>
    <message id="mtpAccessBlockedPtpCameraHint">
        <source>PTPCamera is active: close Preview/Photos/Image Capture, then press Refresh.</source>
        <translation>PTPCamera is actief: sluit Voorvertoning/Foto's/Fotolader en klik daarna op Vernieuwen.</translation>
    </message>
    <message id="mtpAccessBlockedUnknownProcess">
        <source>• Unknown process</source>
        <translation>• Onbekend proces</translation>
    </message>
    <message id="mtpUsbOwnerLikelyCause">
        <source>An exclusive USB lock was detected: this is the most likely root cause.</source>
        <translation>Er is een exclusieve USB-vergrendeling gevonden: dit is de meest waarschijnlijke oorzaak.</translation>
    </message>
    <message id="usbExclusiveOwnerBy">
        <source>Exclusive USB lock holder: {owner}</source>
        <translation>Exclusieve USB-vergrendeling door: {owner}</translation>
    </message>
    <message id="usbExclusiveOwnerGeneric">
        <source>Exclusive USB lock holder</source>
        <translation>Exclusieve USB-vergrendeling actief</translation>
    </message>
    <message id="mtpConnected">
        <source>USB connected</source>
        <translation>USB verbonden</translation>
    </message>
    <message id="mtpDetectedNotAccessible">
        <source>USB device detected, but not accessible</source>
        <translation>USB-apparaat gevonden, maar niet toegankelijk</translation>
    </message>
    <message id="mtpNotReadableShort">
        <source>USB not readable</source>
        <translation>USB niet leesbaar</translation>
    </message>
    <message id="mtpNotReadableTitle">
        <source>USB device not readable</source>
        <translation>USB-apparaat niet leesbaar</translation>
    </message>
    <message id="mtpUnreadableHintBody">
        <source>The selected USB device is visible on USB, but cannot be read with the USB protocol.

Possible causes:
• An app is locking USB access.
• The phone/controller is not in File transfer USB mode.

VeltoLink currently does not detect any USB-blocking apps, so the most likely cause is that the device is not in File Transfer mode.

Please set USB mode to File transfer USB, then press Refresh.
Alternatively, enable USB debugging in the device Developer options and connect via ADB.</source>
        <translation>Het geselecteerde USB-apparaat is zichtbaar via USB, maar kan niet worden gelezen met het USB-protocol.

Mogelijke oorzaken:
• Een app blokkeert de USB-toegang.
• De telefoon/controller staat niet in de USB-modus Bestandsoverdracht.

VeltoLink vindt op dit moment geen apps die USB blokkeren, dus waarschijnlijk staat het apparaat niet in de modus Bestandsoverdracht.

Zet de USB-modus op Bestandsoverdracht en klik daarna op Vernieuwen.
Je kunt ook USB-foutopsporing inschakelen in de Ontwikkelaarsopties van het apparaat en verbinden via ADB.</translation>
    </message>
    <message id="nerd">
        <source>Nerd</source>
        <translation>Nerd</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message id="noKmz">
        <source>No KMZ files found in the selected folder.</source>
        <translation>Geen KMZ-bestanden gevonden in de geselecteerde map.</translation>
    </message>
    <message id="noLocalFolder">
        <source>No local folder selected</source>
        <translation>Geen lokale map geselecteerd</translation>
    </message>
    <message id="connectDeviceToViewMissions">
        <source>Connect a device to view missions.</source>
        <translation>Sluit een apparaat aan om missies te bekijken.</translation>
    </message>
    <message id="noMissions">
        <source>No missions found for the selected device.</source>
        <translation>Geen missies gevonden op het geselecteerde apparaat.</translation>
    </message>
    <message id="nonVeltoMissionBody">
        <source>This mission appears not created with the tools in the Velto ecosystem. Please try Plotwick.</source>
        <translation>Deze missie lijkt niet gemaakt met de tools uit het Velto-ecosysteem. Probeer Plotwick eens.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="oneDayAgo">
        <source>1 day ago</source>
        <translation>1 dag geleden</translation>
    </message>
    <message id="oneHourAgo">
        <source>1 hour ago</source>
        <translation>1 uur geleden</translation>
    </message>
    <message id="oneMonthAgo">
        <source>1 month ago</source>
        <translation>1 maand geleden</translation>
    </message>
    <message id="oneYearAgo">
        <source>1 year ago</source>
        <translation>1 jaar geleden</translation>
    </message>
    <message id="openSite">
        <source>Open site</source>
        <translation>Website openen</translation>
    </message>
    <message id="overwrite">
        <source>Overwrite</source>
        <translation>Overschrijven</translation>
    </message>
    <message id="path">
        <source>Path: {value}</source>
        <translation>Pad: {value}</translation>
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
        <translation>Installatie voorbereiden...</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message id="previewDownloadFailed">
        <source>Preview download failed: {error}</source>
        <translation>Downloaden van voorbeeld mislukt: {error}</translation>
    </message>
    <message id="previewSaveFailed">
        <source>Preview save failed: {error}</source>
        <translation>Opslaan van voorbeeld mislukt: {error}</translation>
    </message>
    <message id="previewSavedTo">
        <source>Preview saved to {path}</source>
        <translation>Voorbeeld opgeslagen in {path}</translation>
    </message>
    <message id="proceedMissionTransfer">
        <source>Proceed with mission transfer</source>
        <translation>Doorgaan met missieoverdracht</translation>
    </message>
    <message id="proceedMissionTransferCountdown">
        <source>Proceed with mission transfer ({seconds}s)</source>
        <translation>Doorgaan met missieoverdracht ({seconds} s)</translation>
    </message>
    <message id="refreshDevices">
        <source>Refresh devices</source>
        <translation>Apparaten vernieuwen</translation>
    </message>
    <message id="refreshLocalMissions">
        <source>Refresh local missions</source>
        <translation>Lokale missies vernieuwen</translation>
    </message>
    <message id="refreshMission">
        <source>Refresh missions</source>
        <translation>Missies vernieuwen</translation>
    </message>
    <message id="selectDevice">
        <source>Select device</source>
        <translation>Apparaat kiezen</translation>
    </message>
    <message id="sendToDeviceFailed">
        <source>Failed to send to device: {error}</source>
        <translation>Verzenden naar apparaat mislukt: {error}</translation>
    </message>
    <message id="sendToDeviceOverwrite">
        <source>Send to device (overwrite)</source>
        <translation>Naar apparaat sturen (overschrijven)</translation>
    </message>
    <message id="sendToLocalAdd">
        <source>Send to local missions (add)</source>
        <translation>Naar lokale missies sturen (toevoegen)</translation>
    </message>
    <message id="sensitiveAppsDetected">
        <source>Sensitive apps detected</source>
        <translation>Gevoelige apps gevonden</translation>
    </message>
    <message id="sensitiveAppsWarningBody">
        <source>These apps may interfere with USB access:

{list}

For safety, VeltoLink will not force-close them.
Please close them manually to avoid possible data loss.</source>
        <translation>Deze apps kunnen de USB-toegang verstoren:

{list}

Uit veiligheid sluit VeltoLink ze niet geforceerd af.
Sluit ze zelf om mogelijk gegevensverlies te voorkomen.</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="showLogs">
        <source>Show logs</source>
        <translation>Logboek tonen</translation>
    </message>
    <message id="smart">
        <source>Smart</source>
        <translation>Slim</translation>
    </message>
    <message id="smartModeInfoBody">
        <source>Smart mode automatically selects the best available connection for the connected device and hides everything you do not need for a cleaner interface.</source>
        <translation>De slimme modus kiest automatisch de beste beschikbare verbinding voor het aangesloten apparaat en verbergt alles wat je niet nodig hebt, voor een overzichtelijkere interface.</translation>
    </message>
    <message id="smartModeInfoTitle">
        <source>What Smart mode does</source>
        <translation>Wat de slimme modus doet</translation>
    </message>
    <message id="smartModeInfoTooltip">
        <source>What this setting does</source>
        <translation>Wat deze instelling doet</translation>
    </message>
    <message id="systemDefault">
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message id="unableOpenMissionDetails">
        <source>Unable to open mission details: {error}</source>
        <translation>Kan missiedetails niet openen: {error}</translation>
    </message>
    <message id="unknownDevice">
        <source>Unknown device</source>
        <translation>Onbekend apparaat</translation>
    </message>
    <message id="updateAvailableBody">
        <source>A new update is available.</source>
        <translation>Er is een nieuwe update beschikbaar.</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message id="updateBannerOptional">
        <source>Update available ({version}). Tap for details/download.</source>
        <translation>Update beschikbaar ({version}). Klik voor details/download.</translation>
    </message>
    <message id="updateRecommended">
        <source>Update recommended</source>
        <translation>Update aanbevolen</translation>
    </message>
    <message id="updateRecommendedBody">
        <source>This app version is no longer supported. Updating is strongly recommended for a better experience.</source>
        <translation>Deze appversie wordt niet meer ondersteund. We raden je sterk aan te updaten voor een betere ervaring.</translation>
    </message>
    <message id="usbModeCheck">
        <source>USB mode check</source>
        <translation>USB-modus controleren</translation>
    </message>
    <message id="mtpModeHintBody">
        <source>The phone is visible, but Android folders are not exposed.

This usually means USB mode is set to Photo transfer (Photo transfer).
On the phone, switch USB mode to File transfer USB.

If already in USB, unlock the phone and accept any USB access prompts.</source>
        <translation>De telefoon is zichtbaar, maar de Android-mappen worden niet gedeeld.

Meestal betekent dit dat de USB-modus op Foto-overdracht (PTP) staat.
Zet op de telefoon de USB-modus op Bestandsoverdracht.

Staat deze al op Bestandsoverdracht, ontgrendel dan de telefoon en accepteer eventuele meldingen voor USB-toegang.</translation>
    </message>
    <message id="version">
        <source>Version {value}</source>
        <translation>Versie {value}</translation>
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
        <translation>{value} jaar geleden</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="yesCloseApps">
        <source>Yes, close apps</source>
        <translation>Ja, apps sluiten</translation>
    </message>
    <message id="helpIosBullet2NonWindows">
        <source>On this system install usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: usbmuxd, libimobiledevice-utils) so the iPhone can be reached; the app's own afc_courier moves the files.</source>
        <translation>Installeer op dit systeem usbmuxd en idevice_id en idevicename van libimobiledevice (Debian: usbmuxd, libimobiledevice-utils) zodat de iPhone bereikbaar is; de bestanden gaan via afc_courier, dat met de app wordt meegeleverd.</translation>
    </message>
    <message id="iosToolsNeededBody">
        <source>To reach an iPhone or iPad, this system needs usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: sudo apt install usbmuxd libimobiledevice-utils); the files move through afc_courier, which comes with the app.

Install them with the package manager, reconnect the device, unlock it and press Refresh.</source>
        <translation>Om een iPhone of iPad te bereiken heeft dit systeem usbmuxd en idevice_id en idevicename van libimobiledevice nodig (Debian: sudo apt install usbmuxd libimobiledevice-utils); de bestanden gaan via afc_courier, dat met de app wordt meegeleverd.

Installeer ze met het pakketbeheer, sluit het apparaat opnieuw aan, ontgrendel het en druk op Vernieuwen.</translation>
    </message>
    <message id="sendUsageStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Anonieme gebruiksstatistieken versturen</translation>
    </message>
    <message id="licences">
        <source>Licences</source>
        <translation>Licenties</translation>
    </message>
    <message id="appleSupportMissingTitle">
        <source>Apple device support missing</source>
        <translation>Ondersteuning voor Apple-apparaten ontbreekt</translation>
    </message>
    <message id="coordinatesNotReadable">
        <source>coordinates not readable</source>
        <translation>coördinaten niet leesbaar</translation>
    </message>
    <message id="dropOnlyKmzFiles">
        <source>Only KMZ files can be added: {files}</source>
        <translation>Alleen KMZ-bestanden kunnen worden toegevoegd: {files}</translation>
    </message>
    <message id="transferBackingUp">
        <source>Backing up…</source>
        <translation>Back-up maken…</translation>
    </message>
    <message id="transferSending">
        <source>Sending…</source>
        <translation>Verzenden…</translation>
    </message>
    <message id="transferChecking">
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message id="transferRestoring">
        <source>Restoring…</source>
        <translation>Herstellen…</translation>
    </message>
    <message id="transferRestored">
        <source>The previous version was put back on the device.</source>
        <translation>De vorige versie is teruggezet op het apparaat.</translation>
    </message>
    <message id="transferRestoreFailed">
        <source>Putting the previous version back failed; it is saved at {path}</source>
        <translation>Het terugzetten van de vorige versie is mislukt; deze staat in {path}</translation>
    </message>
    <message id="overwriteWaypointCounts">
        <source>Waypoints: device {device}, local {local}</source>
        <translation>Waypoints: apparaat {device}, lokaal {local}</translation>
    </message>
    <message id="waypointsManyWarning">
        <source>This mission has {count} waypoints. DJI Fly is known to become unstable with more than 99 waypoints.</source>
        <translation>Deze missie heeft {count} waypoints. DJI Fly wordt bekend instabiel boven 99 waypoints.</translation>
    </message>
    <message id="waypointsFarTooManyWarning">
        <source>This mission has {count} waypoints, far more than DJI Fly handles reliably. Consider splitting it.</source>
        <translation>Deze missie heeft {count} waypoints, veel meer dan DJI Fly betrouwbaar aankan. Overweeg haar te splitsen.</translation>
    </message>
    <message id="restorePreviousVersion">
        <source>Restore previous version…</source>
        <translation>Vorige versie herstellen…</translation>
    </message>
    <message id="restorePreviousVersionTitle">
        <source>Restore previous version</source>
        <translation>Vorige versie herstellen</translation>
    </message>
    <message id="restorePreviousVersionBody">
        <source>Choose the saved version to put back on the device. The mission on the device now is backed up first.</source>
        <translation>Kies de opgeslagen versie die terug op het apparaat moet. Van de missie die nu op het apparaat staat, wordt eerst een back-up gemaakt.</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message id="missionRestored">
        <source>Previous version restored</source>
        <translation>Vorige versie hersteld</translation>
    </message>
    <message id="noMissionBackups">
        <source>No earlier versions of this mission are saved on this computer.</source>
        <translation>Er zijn geen eerdere versies van deze missie op deze computer opgeslagen.</translation>
    </message>
    <message id="missionMap">
        <source>Mission map</source>
        <translation>Missiekaart</translation>
    </message>
    <message id="transferCancelledUnchanged">
        <source>Cancelled; the device was not changed.</source>
        <translation>Geannuleerd; het apparaat is niet gewijzigd.</translation>
    </message>
    <message id="transferCancelledRestored">
        <source>Cancelled; the device was restored to the previous version.</source>
        <translation>Geannuleerd; de vorige versie is op het apparaat teruggezet.</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message id="transferRunningTitle">
        <source>A transfer is running</source>
        <translation>Er loopt een overdracht</translation>
    </message>
    <message id="transferRunningCloseBody">
        <source>Closing now stops the transfer: the device keeps its previous mission or gets it back. Close anyway?</source>
        <translation>Nu sluiten stopt de overdracht: het apparaat houdt zijn vorige missie of krijgt die terug. Toch sluiten?</translation>
    </message>
    <message id="stopAndClose">
        <source>Stop and close</source>
        <translation>Stoppen en sluiten</translation>
    </message>
    <message id="transferProgress">
        <source>Transfer progress</source>
        <translation>Voortgang van de overdracht</translation>
    </message>
    <message id="sendRefusedNoWaypoints">
        <source>This mission has no readable waypoints, so it cannot be sent.</source>
        <translation>Deze missie heeft geen leesbare waypoints en kan daarom niet worden verzonden.</translation>
    </message>
    <message id="sendRefusedCoordinates">
        <source>This mission writes its coordinates as "lon, lat", which cannot be read, so it cannot be sent.</source>
        <translation>Deze missie schrijft haar coördinaten als "lon, lat", wat niet leesbaar is, en kan daarom niet worden verzonden.</translation>
    </message>
    <message id="deviceMissionUnreadableTitle">
        <source>Device mission not readable</source>
        <translation>Apparaatmissie niet leesbaar</translation>
    </message>
    <message id="deviceMissionUnreadableBody">
        <source>The mission file on the device is not a readable waypoint mission. A copy of it was saved on this computer:
{path}

Replace it anyway?</source>
        <translation>Het missiebestand op het apparaat is geen leesbare waypointmissie. Er is een kopie op deze computer opgeslagen:
{path}

Toch vervangen?</translation>
    </message>
    <message id="replaceAnyway">
        <source>Replace anyway</source>
        <translation>Toch vervangen</translation>
    </message>
    <message id="routeNoteNoHeights">
        <source>The file gives no heights: every waypoint flies {height} m above the take-off point.</source>
        <translation>Het bestand bevat geen hoogtes: elk waypoint wordt op {height} m boven het startpunt gevlogen.</translation>
    </message>
    <message id="routeNoteMissingHeights">
        <source>Waypoints without a height fly {height} m above the take-off point: {points}.</source>
        <translation>Waypoints zonder hoogte worden op {height} m boven het startpunt gevlogen: {points}.</translation>
    </message>
    <message id="routeNoteHeightsFromFirstPoint">
        <source>Heights above sea level were made relative to the first point ({altitude} m above sea level), taken as the take-off point.</source>
        <translation>Hoogtes boven zeeniveau zijn omgerekend ten opzichte van het eerste punt ({altitude} m boven zeeniveau), dat als startpunt geldt.</translation>
    </message>
    <message id="routeNoteHeightsFromTakeOff">
        <source>Heights above sea level were made relative to the take-off altitude of {altitude} m.</source>
        <translation>Hoogtes boven zeeniveau zijn omgerekend ten opzichte van de starthoogte van {altitude} m.</translation>
    </message>
    <message id="routeNoteGroundHeights">
        <source>Heights above the ground were taken as heights above the take-off point.</source>
        <translation>Hoogtes boven de grond zijn overgenomen als hoogtes boven het startpunt.</translation>
    </message>
    <message id="routeNoteHeightClamped">
        <source>Heights outside {min} to {max} m were brought within that range at waypoints {points}.</source>
        <translation>Hoogtes buiten {min} tot {max} m zijn bij waypoints {points} binnen dat bereik gebracht.</translation>
    </message>
    <message id="routeNoteLowHeights">
        <source>Waypoints less than {height} m above the take-off point (check the terrain): {points}.</source>
        <translation>Waypoints minder dan {height} m boven het startpunt (controleer het terrein): {points}.</translation>
    </message>
    <message id="routeNoteSpeedClamped">
        <source>Speeds outside {min} to {max} m/s were brought within that range at waypoints {points}.</source>
        <translation>Snelheden buiten {min} tot {max} m/s zijn bij waypoints {points} binnen dat bereik gebracht.</translation>
    </message>
    <message id="routeNoteThinned">
        <source>{from} points were thinned to {to} waypoints (tolerance {tolerance} m).</source>
        <translation>{from} punten zijn uitgedund tot {to} waypoints (tolerantie {tolerance} m).</translation>
    </message>
    <message id="routeNoteToleranceRaised">
        <source>The tolerance was raised to {tolerance} m to keep at most {max} waypoints.</source>
        <translation>De tolerantie is verhoogd tot {tolerance} m om ten hoogste {max} waypoints te houden.</translation>
    </message>
    <message id="routeNoteDetailsThinned">
        <source>Thinning also dropped points with actions, speeds, headings or points of interest: {count}.</source>
        <translation>Het uitdunnen verwijderde ook punten met acties, snelheden, koersen of interessante punten: {count}.</translation>
    </message>
    <message id="routeNoteActionIgnored">
        <source>Unknown Litchi actions were ignored at waypoints {points}.</source>
        <translation>Onbekende Litchi-acties zijn genegeerd bij waypoints {points}.</translation>
    </message>
    <message id="routeNoteCurvesIgnored">
        <source>Curved turns were ignored: the drone flies straight to waypoints {points}.</source>
        <translation>Bochten zijn genegeerd: de drone vliegt recht naar waypoints {points}.</translation>
    </message>
    <message id="routeNoteRotationIgnored">
        <source>Rotation directions were ignored at waypoints {points}.</source>
        <translation>Draairichtingen zijn genegeerd bij waypoints {points}.</translation>
    </message>
    <message id="routeNotePhotoIntervalIgnored">
        <source>Photo intervals were ignored at waypoints {points}.</source>
        <translation>Foto-intervallen zijn genegeerd bij waypoints {points}.</translation>
    </message>
    <message id="routeNoteGimbalFocusIgnored">
        <source>Keeping the camera on the point of interest was ignored at waypoints {points}.</source>
        <translation>De camera op het interessante punt richten is genegeerd bij waypoints {points}.</translation>
    </message>
    <message id="routeNoteGimbalAtWaypoint">
        <source>The gimbal pitch is set on reaching waypoints {points} instead of changing gradually.</source>
        <translation>De gimbalkanteling wordt ingesteld bij het bereiken van waypoints {points} in plaats van geleidelijk te veranderen.</translation>
    </message>
    <message id="routeNoteRowsSkipped">
        <source>Rows without a valid latitude and longitude were skipped: {points}.</source>
        <translation>Rijen zonder geldige breedte- en lengtegraad zijn overgeslagen: {points}.</translation>
    </message>
    <message id="routeNotePointsSkipped">
        <source>Points with invalid coordinates were skipped: {count}.</source>
        <translation>Punten met ongeldige coördinaten zijn overgeslagen: {count}.</translation>
    </message>
    <message id="routeNoteFeetConverted">
        <source>Feet were converted to metres.</source>
        <translation>Voet is omgerekend naar meter.</translation>
    </message>
    <message id="routeNoteShapesIgnored">
        <source>Shapes other than paths and points were ignored: {count}.</source>
        <translation>Andere vormen dan paden en punten zijn genegeerd: {count}.</translation>
    </message>
    <message id="routeNotePartsJoined">
        <source>{count} paths and points were joined in file order.</source>
        <translation>{count} paden en punten zijn in bestandsvolgorde samengevoegd.</translation>
    </message>
    <message id="routeNoteGpxWaypointsIgnored">
        <source>{count} separate waypoints were ignored: the routes and tracks were used.</source>
        <translation>{count} losse waypoints zijn genegeerd: de routes en tracks zijn gebruikt.</translation>
    </message>
    <message id="routeErrorUnreadable">
        <source>{file} cannot be read as a KML, GPX or Litchi CSV route.</source>
        <translation>{file} kan niet worden gelezen als KML-, GPX- of Litchi-CSV-route.</translation>
    </message>
    <message id="routeErrorNoPoints">
        <source>{file} holds no route points.</source>
        <translation>{file} bevat geen routepunten.</translation>
    </message>
    <message id="routeErrorAlreadyMission">
        <source>{file} is already a DJI waypoint mission: it can be sent as it is.</source>
        <translation>{file} is al een DJI-waypointmissie: die kan zo worden verzonden.</translation>
    </message>
    <message id="routeErrorCannotOpen">
        <source>{file} cannot be opened.</source>
        <translation>{file} kan niet worden geopend.</translation>
    </message>
    <message id="routeErrorUnknownType">
        <source>{file} is not a .kml, .kmz, .gpx or .csv file.</source>
        <translation>{file} is geen .kml-, .kmz-, .gpx- of .csv-bestand.</translation>
    </message>
    <message id="importRoute">
        <source>Import route…</source>
        <translation>Route importeren…</translation>
    </message>
    <message id="importRouteTitle">
        <source>Import route</source>
        <translation>Route importeren</translation>
    </message>
    <message id="importRouteHeight">
        <source>Height where the file gives none</source>
        <translation>Hoogte waar het bestand er geen geeft</translation>
    </message>
    <message id="importRouteSpeed">
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message id="importRouteMaxWaypoints">
        <source>Most waypoints</source>
        <translation>Hoogstens waypoints</translation>
    </message>
    <message id="importRouteTolerance">
        <source>Thinning tolerance</source>
        <translation>Tolerantie bij uitdunnen</translation>
    </message>
    <message id="importRouteTakeOffGiven">
        <source>Take-off altitude above sea level</source>
        <translation>Starthoogte boven zeeniveau</translation>
    </message>
    <message id="importRouteTakeOffHint">
        <source>Unticked, the first point is taken as the take-off point.</source>
        <translation>Zonder vinkje geldt het eerste punt als startpunt.</translation>
    </message>
    <message id="importRouteSummary">
        <source>{count} waypoints from {source} points</source>
        <translation>{count} waypoints uit {source} punten</translation>
    </message>
    <message id="importRouteNoChanges">
        <source>Nothing was dropped or changed.</source>
        <translation>Er is niets verwijderd of gewijzigd.</translation>
    </message>
    <message id="importRouteSave">
        <source>Save to folder</source>
        <translation>Opslaan in map</translation>
    </message>
    <message id="importRouteSaved">
        <source>Route saved as {file}</source>
        <translation>Route opgeslagen als {file}</translation>
    </message>
    <message id="importRouteFilter">
        <source>Routes (*.kml *.kmz *.gpx *.csv)</source>
        <translation>Routes (*.kml *.kmz *.gpx *.csv)</translation>
    </message>
    <message id="importRouteChanges">
        <source>Changes</source>
        <translation>Wijzigingen</translation>
    </message>
</context>
</TS>
