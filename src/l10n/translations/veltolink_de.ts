<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About VeltoLink</source>
        <translation>Über VeltoLink</translation>
    </message>
    <message id="adbConnected">
        <source>ADB connected</source>
        <translation>ADB verbunden</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="autoUsbRefresh">
        <source>USB auto-refresh</source>
        <translation>Automatische USB-Aktualisierung</translation>
    </message>
    <message id="autoUsbRefreshBody">
        <source>Automatically detect USB connect/disconnect and refresh the device list.</source>
        <translation>USB-Verbindungen und -Trennungen automatisch erkennen und die Geräteliste aktualisieren.</translation>
    </message>
    <message id="autoRefreshRestarted">
        <source>Auto refresh restarted</source>
        <translation>Automatische Aktualisierung neu gestartet</translation>
    </message>
    <message id="autoUsbRefreshPausedAfterNoChanges">
        <source>Auto USB refresh paused after {seconds} seconds with no device changes.</source>
        <translation>Automatische USB-Aktualisierung pausiert, da sich {seconds} Sekunden lang nichts an den Geräten geändert hat.</translation>
    </message>
    <message id="addToDeviceFailed">
        <source>Failed to add to device: {error}</source>
        <translation>Hinzufügen zum Gerät fehlgeschlagen: {error}</translation>
    </message>
    <message id="appsToCloseIfOpen">
        <source>Apps to close (if open)</source>
        <translation>Zu schließende Apps (falls geöffnet)</translation>
    </message>
    <message id="browseLocalFolder">
        <source>Browse local folder</source>
        <translation>Lokalen Ordner wählen</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="changeLog">
        <source>Change Log</source>
        <translation>Änderungsprotokoll</translation>
    </message>
    <message id="closeBlockingApps">
        <source>Close blocking apps</source>
        <translation>Blockierende Apps schließen</translation>
    </message>
    <message id="closeDjiFly">
        <source>Close DJI Fly</source>
        <translation>DJI Fly schließen</translation>
    </message>
    <message id="closeUpdateBanner">
        <source>Close update banner</source>
        <translation>Update-Hinweis schließen</translation>
    </message>
    <message id="closeUsbAppsBody">
        <source>These apps may block USB access:

{list}

Do you want VeltoLink to close them now and continue?</source>
        <translation>Diese Apps blockieren möglicherweise den USB-Zugriff:

{list}

Soll VeltoLink sie jetzt schließen und fortfahren?</translation>
    </message>
    <message id="closeUsbAppsTitle">
        <source>Close USB apps?</source>
        <translation>USB-Apps schließen?</translation>
    </message>
    <message id="confirmAddTitle">
        <source>Confirm add?</source>
        <translation>Hinzufügen bestätigen?</translation>
    </message>
    <message id="confirmAddToDevice">
        <source>Do you want to add this mission to the device?</source>
        <translation>Möchtest du diese Mission zum Gerät hinzufügen?</translation>
    </message>
    <message id="confirmDeleteDeviceMission">
        <source>Do you want to delete this mission from the device?</source>
        <translation>Möchtest du diese Mission vom Gerät löschen?</translation>
    </message>
    <message id="confirmDeleteLocalMission">
        <source>Do you want to delete this local mission?</source>
        <translation>Möchtest du diese lokale Mission löschen?</translation>
    </message>
    <message id="confirmOverwriteBody">
        <source>Do you want to overwrite this mission?</source>
        <translation>Möchtest du diese Mission überschreiben?</translation>
    </message>
    <message id="confirmOverwriteTitle">
        <source>Confirm overwrite?</source>
        <translation>Überschreiben bestätigen?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message id="connectionGuideTitle">
        <source>Connection guide (ADB + MTP + iOS AFC)</source>
        <translation>Verbindungsanleitung (ADB + MTP + iOS AFC)</translation>
    </message>
    <message id="connectionHelp">
        <source>Connection help</source>
        <translation>Hilfe zur Verbindung</translation>
    </message>
    <message id="copyLogs">
        <source>Copy logs</source>
        <translation>Protokoll kopieren</translation>
    </message>
    <message id="copyright">
        <source>© 2026 VeltoLink contributors</source>
        <translation>© 2026 VeltoLink-Mitwirkende</translation>
    </message>
    <message id="daysAgo">
        <source>{value} days ago</source>
        <translation>vor {value} Tagen</translation>
    </message>
    <message id="deleteDeviceMissionFailed">
        <source>Failed to delete device mission: {error}</source>
        <translation>Löschen der Mission auf dem Gerät fehlgeschlagen: {error}</translation>
    </message>
    <message id="deleteDeviceMissionTitle">
        <source>Delete device mission?</source>
        <translation>Mission auf dem Gerät löschen?</translation>
    </message>
    <message id="deleteLocalMissionFailed">
        <source>Failed to delete local mission: {error}</source>
        <translation>Löschen der lokalen Mission fehlgeschlagen: {error}</translation>
    </message>
    <message id="deleteLocalMissionTitle">
        <source>Delete local mission?</source>
        <translation>Lokale Mission löschen?</translation>
    </message>
    <message id="deleteMission">
        <source>Delete mission</source>
        <translation>Mission löschen</translation>
    </message>
    <message id="details">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message id="deviceMissions">
        <source>Device missions</source>
        <translation>Missionen auf dem Gerät</translation>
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
        <translation>Wenn das Gerät nicht erscheint, schließe Apps, die USB-Ressourcen belegen könnten, und klicke erneut auf Aktualisieren.

Zu schließende Apps (falls geöffnet):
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
        <translation>Gerät nicht gefunden?</translation>
    </message>
    <message id="devicesCount">
        <source>Devices: {count}</source>
        <translation>Geräte: {count}</translation>
    </message>
    <message id="djiFlyCloseFailed">
        <source>Unable to close DJI Fly: {error}</source>
        <translation>DJI Fly konnte nicht geschlossen werden: {error}</translation>
    </message>
    <message id="djiFlyCloseSent">
        <source>DJI Fly close command sent.</source>
        <translation>Befehl zum Schließen von DJI Fly gesendet.</translation>
    </message>
    <message id="djiFlyDetectedOpen">
        <source>DJI Fly detected open</source>
        <translation>DJI Fly als geöffnet erkannt</translation>
    </message>
    <message id="djiFlyOpen">
        <source>DJI Fly is open</source>
        <translation>DJI Fly ist geöffnet</translation>
    </message>
    <message id="djiFlyOpenBody">
        <source>DJI Fly was detected as open on the device.

For more reliable mission transfer, make sure Waypoint mode is not active.

If you want, I can close the app for you.</source>
        <translation>DJI Fly ist auf dem Gerät geöffnet.

Damit die Mission zuverlässiger übertragen wird, stelle sicher, dass der Waypoint-Modus nicht aktiv ist.

Wenn du möchtest, kann ich die App für dich schließen.</translation>
    </message>
    <message id="djiFlyStateCannotVerify">
        <source>DJI Fly state cannot be verified</source>
        <translation>Status von DJI Fly nicht überprüfbar</translation>
    </message>
    <message id="djiFlyUnknown">
        <source>Unable to verify DJI Fly status</source>
        <translation>Status von DJI Fly konnte nicht überprüft werden</translation>
    </message>
    <message id="djiFlyUnknownBody">
        <source>Unable to verify whether DJI Fly is open on this device.

If it is open, we recommend keeping mission/waypoint mode disabled for more reliable transfer.</source>
        <translation>Es konnte nicht überprüft werden, ob DJI Fly auf diesem Gerät geöffnet ist.

Falls ja, empfehlen wir, den Missions-/Waypoint-Modus für eine zuverlässigere Übertragung deaktiviert zu lassen.</translation>
    </message>
    <message id="djiRcNotSupported">
        <source>DJI RC not supported in MTP</source>
        <translation>DJI RC wird über MTP nicht unterstützt</translation>
    </message>
    <message id="djiRcUnsupportedBody">
        <source>This device cannot work with VeltoLink over MTP because DJI RC is locked for mission access.

Some older firmware versions allowed enabling USB debugging in Developer options.
With USB debugging enabled, DJI RC can work with VeltoLink through ADB.</source>
        <translation>Dieses Gerät kann nicht über MTP mit VeltoLink arbeiten, weil DJI RC den Zugriff auf Missionen sperrt.

Einige ältere Firmware-Versionen erlaubten das Aktivieren des USB-Debuggings in den Entwickleroptionen.
Mit aktiviertem USB-Debugging kann DJI RC über ADB mit VeltoLink arbeiten.</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed: {error}</source>
        <translation>Download fehlgeschlagen: {error}</translation>
    </message>
    <message id="downloadLabel">
        <source>Download: {value}</source>
        <translation>Download: {value}</translation>
    </message>
    <message id="downloadPreviewImage">
        <source>Download preview image</source>
        <translation>Vorschaubild herunterladen</translation>
    </message>
    <message id="downloadingAppleComponents">
        <source>Downloading Apple components...</source>
        <translation>Apple-Komponenten werden heruntergeladen...</translation>
    </message>
    <message id="downloadingAppleComponentsPercent">
        <source>Downloading Apple components... {percent}%</source>
        <translation>Apple-Komponenten werden heruntergeladen... {percent} %</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="fileAlreadyExists">
        <source>File already exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message id="fileAlreadyExistsBody">
        <source>The file "{file}" already exists in the local folder.

Choose what to do.</source>
        <translation>Die Datei „{file}“ existiert bereits im lokalen Ordner.

Wähle, was geschehen soll.</translation>
    </message>
    <message id="helpAdbBody">
        <source>Use this mode for reliable file operations when USB debugging is available. ADB is usually faster and more stable for mission upload/download.</source>
        <translation>Nutze diesen Modus für zuverlässige Dateioperationen, wenn USB-Debugging verfügbar ist. ADB ist beim Hoch- und Herunterladen von Missionen meist schneller und stabiler.</translation>
    </message>
    <message id="helpAdbBullet1">
        <source>On phone: enable Developer options and USB debugging.</source>
        <translation>Auf dem Smartphone: Entwickleroptionen und USB-Debugging aktivieren.</translation>
    </message>
    <message id="helpAdbBullet2">
        <source>Connect USB and accept the "Allow USB debugging" prompt.</source>
        <translation>USB verbinden und die Abfrage „USB-Debugging zulassen?“ bestätigen.</translation>
    </message>
    <message id="helpAdbBullet3">
        <source>In VeltoLink: press Refresh and select the ADB device.</source>
        <translation>In VeltoLink: auf Aktualisieren klicken und das ADB-Gerät auswählen.</translation>
    </message>
    <message id="helpAdbTitle">
        <source>ADB (Android Debug Bridge)</source>
        <translation>ADB (Android Debug Bridge)</translation>
    </message>
    <message id="helpIosBody">
        <source>For DJI Fly on iPhone/iPad, VeltoLink uses Apple File Sharing through AFC.</source>
        <translation>Für DJI Fly auf iPhone/iPad nutzt VeltoLink die Apple-Dateifreigabe über AFC.</translation>
    </message>
    <message id="helpIosBullet1">
        <source>Connect iPhone via USB and unlock it.</source>
        <translation>iPhone per USB verbinden und entsperren.</translation>
    </message>
    <message id="helpIosBullet2">
        <source>On Windows install iTunes from https://www.apple.com/itunes/download/win64 so Apple Mobile Device Support is present.</source>
        <translation>Unter Windows iTunes von https://www.apple.com/itunes/download/win64 installieren, damit Apple Mobile Device Support vorhanden ist.</translation>
    </message>
    <message id="helpIosBullet3">
        <source>DJI Fly missions are read from Documents/wayline_mission.</source>
        <translation>DJI Fly-Missionen werden aus Documents/wayline_mission gelesen.</translation>
    </message>
    <message id="helpIosTitle">
        <source>iOS (AFC / House Arrest)</source>
        <translation>iOS (AFC / House Arrest)</translation>
    </message>
    <message id="helpMtpBody">
        <source>Use this mode when ADB is unavailable, or for devices/controllers that expose storage via MTP only.</source>
        <translation>Nutze diesen Modus, wenn ADB nicht verfügbar ist, oder für Geräte/Fernsteuerungen, die ihren Speicher nur per MTP bereitstellen.</translation>
    </message>
    <message id="helpMtpBullet1">
        <source>On phone/controller: set USB mode to File transfer (MTP).</source>
        <translation>Auf Smartphone/Fernsteuerung: USB-Modus auf Dateiübertragung (MTP) stellen.</translation>
    </message>
    <message id="helpMtpBullet2">
        <source>Keep screen unlocked while connecting USB.</source>
        <translation>Bildschirm beim Verbinden per USB entsperrt lassen.</translation>
    </message>
    <message id="helpMtpBullet3">
        <source>Press Refresh in VeltoLink and select the MTP device.</source>
        <translation>In VeltoLink auf Aktualisieren klicken und das MTP-Gerät auswählen.</translation>
    </message>
    <message id="helpMtpTitle">
        <source>MTP (Media Transfer Protocol)</source>
        <translation>MTP (Media Transfer Protocol)</translation>
    </message>
    <message id="helpTipsBullet1">
        <source>If MTP does not appear, close apps that can capture USB devices (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</source>
        <translation>Wenn MTP nicht erscheint, schließe Apps, die USB-Geräte belegen können (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</translation>
    </message>
    <message id="helpTipsBullet2">
        <source>Try reconnecting USB cable and avoid hubs/adapters during troubleshooting.</source>
        <translation>Stecke das USB-Kabel neu ein und verzichte bei der Fehlersuche auf Hubs/Adapter.</translation>
    </message>
    <message id="helpTipsBullet3">
        <source>If ADB works but MTP does not, continue with ADB for transfers when possible.</source>
        <translation>Wenn ADB funktioniert, MTP aber nicht, nutze für Übertragungen nach Möglichkeit weiter ADB.</translation>
    </message>
    <message id="helpTipsBullet4">
        <source>If neither mode appears, unplug/replug, unlock device, and press Refresh again.</source>
        <translation>Wenn keiner der Modi erscheint: Kabel ab- und wieder anstecken, Gerät entsperren und erneut auf Aktualisieren klicken.</translation>
    </message>
    <message id="helpTipsTitle">
        <source>Tips and Tricks</source>
        <translation>Tipps und Tricks</translation>
    </message>
    <message id="hideLogs">
        <source>Hide logs</source>
        <translation>Protokoll ausblenden</translation>
    </message>
    <message id="hoursAgo">
        <source>{value} hours ago</source>
        <translation>vor {value} Stunden</translation>
    </message>
    <message id="install">
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message id="installing">
        <source>Installing...</source>
        <translation>Wird installiert...</translation>
    </message>
    <message id="installingDrivers">
        <source>Installing drivers...</source>
        <translation>Treiber werden installiert...</translation>
    </message>
    <message id="iosInstallCompletedTitle">
        <source>iPhone driver installation completed</source>
        <translation>iPhone-Treiber installiert</translation>
    </message>
    <message id="iosInstallFailedBody">
        <source>Automatic installation failed.

{error}</source>
        <translation>Die automatische Installation ist fehlgeschlagen.

{error}</translation>
    </message>
    <message id="iosInstallFailedTitle">
        <source>iPhone driver installation failed</source>
        <translation>Installation der iPhone-Treiber fehlgeschlagen</translation>
    </message>
    <message id="iosInstallRebootRequired">
        <source>A system reboot is required before iPhone USB support is fully available.</source>
        <translation>Ein Neustart des Systems ist nötig, bevor die USB-Unterstützung für das iPhone vollständig verfügbar ist.</translation>
    </message>
    <message id="iosInstallSuccessBody">
        <source>✅ Installation completed successfully.

If iPhone still does not connect, disconnect and reconnect it, tap Trust/Allow on the device, then press Refresh.</source>
        <translation>✅ Installation erfolgreich abgeschlossen.

Wenn sich das iPhone immer noch nicht verbindet, trenne es und schließe es erneut an, tippe auf dem Gerät auf Vertrauen/Erlauben und klicke dann auf Aktualisieren.</translation>
    </message>
    <message id="iosSupportMissingBody">
        <source>An iOS device is connected, but required drivers to communicate with it are missing.

VeltoLink can download and install them for you.</source>
        <translation>Ein iOS-Gerät ist verbunden, aber die zur Kommunikation nötigen Treiber fehlen.

VeltoLink kann sie für dich herunterladen und installieren.</translation>
    </message>
    <message id="iphoneAfcToolsMissing">
        <source>iPhone AFC tools missing in this build</source>
        <translation>iPhone-AFC-Werkzeuge fehlen in diesem Build</translation>
    </message>
    <message id="iphoneSupportRequired">
        <source>iPhone support required</source>
        <translation>iPhone-Unterstützung erforderlich</translation>
    </message>
    <message id="kmzSavedTo">
        <source>KMZ saved to {path}</source>
        <translation>KMZ gespeichert unter {path}</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="latestVersion">
        <source>Latest version: {value}</source>
        <translation>Neueste Version: {value}</translation>
    </message>
    <message id="loadingMissions">
        <source>Loading missions from device...</source>
        <translation>Missionen werden vom Gerät geladen...</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message id="localCount">
        <source>Local: {count}</source>
        <translation>Lokal: {count}</translation>
    </message>
    <message id="localMissions">
        <source>Local missions</source>
        <translation>Lokale Missionen</translation>
    </message>
    <message id="localPath">
        <source>Local path: {path}</source>
        <translation>Lokaler Pfad: {path}</translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation>Protokoll</translation>
    </message>
    <message id="logsCopied">
        <source>Logs copied to clipboard</source>
        <translation>Protokoll in die Zwischenablage kopiert</translation>
    </message>
    <message id="mandatoryUpdateAvailable">
        <source>Mandatory update available</source>
        <translation>Pflicht-Update verfügbar</translation>
    </message>
    <message id="mandatoryUpdateBanner">
        <source>This app version ({currentVersion}) is deprecated and no longer supported. Update available ({version}).</source>
        <translation>Diese App-Version ({currentVersion}) ist veraltet und wird nicht mehr unterstützt. Update verfügbar ({version}).</translation>
    </message>
    <message id="mandatoryUpdateBody">
        <source>An update is required. App behavior may be unstable until updated.</source>
        <translation>Ein Update ist erforderlich. Bis dahin kann die App instabil laufen.</translation>
    </message>
    <message id="minsAgo">
        <source>{value} min ago</source>
        <translation>vor {value} Min.</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Mission</translation>
    </message>
    <message id="missionAddedToDevice">
        <source>Mission added to device</source>
        <translation>Mission zum Gerät hinzugefügt</translation>
    </message>
    <message id="missionSentToDevice">
        <source>Mission sent to device</source>
        <translation>Mission an das Gerät gesendet</translation>
    </message>
    <message id="missionSourceWarning">
        <source>Mission source warning</source>
        <translation>Warnung zur Herkunft der Mission</translation>
    </message>
    <message id="missionsCount">
        <source>Missions: {count}</source>
        <translation>Missionen: {count}</translation>
    </message>
    <message id="mode">
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message id="modifiedAt">
        <source>Modified at: {value}</source>
        <translation>Geändert am: {value}</translation>
    </message>
    <message id="monthsAgo">
        <source>{value} months ago</source>
        <translation>vor {value} Monaten</translation>
    </message>
    <message id="mtpAccessBlockedApplePreviewHint">
        <source>Apple Preview is active: close Preview, then press Refresh.</source>
        <translation>Apple Preview ist aktiv: Vorschau schließen und dann auf Aktualisieren klicken.</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndRefresh">
        <source>Close any apps that may be using USB resources.</source>
        <translation>Schließe alle Apps, die USB-Ressourcen belegen könnten.</translation>
    </message>
    <message id="mtpAccessBlockedReconnectCableNote">
        <source>After closing the apps that may be blocking the USB port, if you still do not see your device, try unplugging and reconnecting the cable.</source>
        <translation>Wenn du dein Gerät nach dem Schließen der Apps, die den USB-Anschluss blockieren könnten, immer noch nicht siehst, ziehe das Kabel ab und stecke es wieder ein.</translation>
    </message>
    <message id="mtpReenumerationHintBody">
        <source>If USB still does not work after closing apps, unplug and reconnect the USB cable, or switch USB mode on the phone (Photo transfer, then File transfer).</source>
        <translation>Wenn USB nach dem Schließen der Apps immer noch nicht funktioniert, stecke das USB-Kabel ab und wieder an oder wechsle auf dem Smartphone den USB-Modus (erst Fotoübertragung, dann Dateiübertragung).</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndAutoRefresh">
        <source>Close any apps that may be using USB resources. With USB auto-refresh active, wait a few seconds for a new detection or press {refresh}.</source>
        <translation>Schließe alle Apps, die USB-Ressourcen belegen könnten. Bei aktiver automatischer USB-Aktualisierung warte einige Sekunden auf eine neue Erkennung oder klicke auf {refresh}.</translation>
    </message>
    <message id="mtpAccessBlockedDetectedProcesses">
        <source>Detected processes that may be locking USB:</source>
        <translation>Erkannte Prozesse, die USB möglicherweise sperren:</translation>
    </message>
    <message id="mtpAccessBlockedIntro">
        <source>VeltoLink can see the USB device, but something is preventing access to it.</source>
        <translation>VeltoLink sieht das USB-Gerät, aber etwas verhindert den Zugriff darauf.</translation>
    </message>
    <message id="mtpAccessBlockedNoProcessIdentified">
        <source>No blocking process was identified automatically.</source>
        <translation>Es wurde automatisch kein blockierender Prozess erkannt.</translation>
    </message>
    <message id="mtpAccessBlockedPtpCameraHint">
        <source>PTPCamera is active: close Preview/Photos/Image Capture, then press Refresh.</source>
        <translation>PTPCamera ist aktiv: Vorschau/Fotos/Digitale Bilder schließen und dann auf Aktualisieren klicken.</translation>
    </message>
    <message id="mtpAccessBlockedUnknownProcess">
        <source>• Unknown process</source>
        <translation>• Unbekannter Prozess</translation>
    </message>
    <message id="mtpUsbOwnerLikelyCause">
        <source>An exclusive USB lock was detected: this is the most likely root cause.</source>
        <translation>Eine exklusive USB-Sperre wurde erkannt: Das ist die wahrscheinlichste Ursache.</translation>
    </message>
    <message id="usbExclusiveOwnerBy">
        <source>Exclusive USB lock holder: {owner}</source>
        <translation>Exklusive USB-Sperre durch: {owner}</translation>
    </message>
    <message id="usbExclusiveOwnerGeneric">
        <source>Exclusive USB lock holder</source>
        <translation>Exklusive USB-Sperre aktiv</translation>
    </message>
    <message id="mtpConnected">
        <source>USB connected</source>
        <translation>USB verbunden</translation>
    </message>
    <message id="mtpDetectedNotAccessible">
        <source>USB device detected, but not accessible</source>
        <translation>USB-Gerät erkannt, aber nicht zugänglich</translation>
    </message>
    <message id="mtpNotReadableShort">
        <source>USB not readable</source>
        <translation>USB nicht lesbar</translation>
    </message>
    <message id="mtpNotReadableTitle">
        <source>USB device not readable</source>
        <translation>USB-Gerät nicht lesbar</translation>
    </message>
    <message id="mtpUnreadableHintBody">
        <source>The selected USB device is visible on USB, but cannot be read with the USB protocol.

Possible causes:
• An app is locking USB access.
• The phone/controller is not in File transfer USB mode.

VeltoLink currently does not detect any USB-blocking apps, so the most likely cause is that the device is not in File Transfer mode.

Please set USB mode to File transfer USB, then press Refresh.
Alternatively, enable USB debugging in the device Developer options and connect via ADB.</source>
        <translation>Das ausgewählte USB-Gerät ist über USB sichtbar, kann aber mit dem USB-Protokoll nicht gelesen werden.

Mögliche Ursachen:
• Eine App sperrt den USB-Zugriff.
• Smartphone/Fernsteuerung ist nicht im USB-Modus Dateiübertragung.

VeltoLink erkennt derzeit keine Apps, die USB blockieren. Am wahrscheinlichsten ist das Gerät daher nicht im Modus Dateiübertragung.

Stelle den USB-Modus auf Dateiübertragung und klicke dann auf Aktualisieren.
Alternativ aktiviere USB-Debugging in den Entwickleroptionen des Geräts und verbinde dich über ADB.</translation>
    </message>
    <message id="nerd">
        <source>Nerd</source>
        <translation>Nerd</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="noKmz">
        <source>No KMZ files found in the selected folder.</source>
        <translation>Keine KMZ-Dateien im ausgewählten Ordner gefunden.</translation>
    </message>
    <message id="noLocalFolder">
        <source>No local folder selected</source>
        <translation>Kein lokaler Ordner ausgewählt</translation>
    </message>
    <message id="connectDeviceToViewMissions">
        <source>Connect a device to view missions.</source>
        <translation>Verbinde ein Gerät, um Missionen anzuzeigen.</translation>
    </message>
    <message id="noMissions">
        <source>No missions found for the selected device.</source>
        <translation>Keine Missionen auf dem ausgewählten Gerät gefunden.</translation>
    </message>
    <message id="nonVeltoMissionBody">
        <source>This mission appears not created with the tools in the Velto ecosystem. Please try Plotwick.</source>
        <translation>Diese Mission wurde offenbar nicht mit den Werkzeugen des Velto-Ökosystems erstellt. Probiere Plotwick aus.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="oneDayAgo">
        <source>1 day ago</source>
        <translation>vor 1 Tag</translation>
    </message>
    <message id="oneHourAgo">
        <source>1 hour ago</source>
        <translation>vor 1 Stunde</translation>
    </message>
    <message id="oneMonthAgo">
        <source>1 month ago</source>
        <translation>vor 1 Monat</translation>
    </message>
    <message id="oneYearAgo">
        <source>1 year ago</source>
        <translation>vor 1 Jahr</translation>
    </message>
    <message id="openSite">
        <source>Open site</source>
        <translation>Website öffnen</translation>
    </message>
    <message id="overwrite">
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message id="path">
        <source>Path: {value}</source>
        <translation>Pfad: {value}</translation>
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
        <translation>Installation wird vorbereitet...</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message id="previewDownloadFailed">
        <source>Preview download failed: {error}</source>
        <translation>Download der Vorschau fehlgeschlagen: {error}</translation>
    </message>
    <message id="previewSaveFailed">
        <source>Preview save failed: {error}</source>
        <translation>Speichern der Vorschau fehlgeschlagen: {error}</translation>
    </message>
    <message id="previewSavedTo">
        <source>Preview saved to {path}</source>
        <translation>Vorschau gespeichert unter {path}</translation>
    </message>
    <message id="proceedMissionTransfer">
        <source>Proceed with mission transfer</source>
        <translation>Mit der Übertragung fortfahren</translation>
    </message>
    <message id="proceedMissionTransferCountdown">
        <source>Proceed with mission transfer ({seconds}s)</source>
        <translation>Mit der Übertragung fortfahren ({seconds} s)</translation>
    </message>
    <message id="refreshDevices">
        <source>Refresh devices</source>
        <translation>Geräte aktualisieren</translation>
    </message>
    <message id="refreshLocalMissions">
        <source>Refresh local missions</source>
        <translation>Lokale Missionen aktualisieren</translation>
    </message>
    <message id="refreshMission">
        <source>Refresh missions</source>
        <translation>Missionen aktualisieren</translation>
    </message>
    <message id="selectDevice">
        <source>Select device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message id="sendToDeviceFailed">
        <source>Failed to send to device: {error}</source>
        <translation>Senden an das Gerät fehlgeschlagen: {error}</translation>
    </message>
    <message id="sendToDeviceOverwrite">
        <source>Send to device (overwrite)</source>
        <translation>An Gerät senden (überschreiben)</translation>
    </message>
    <message id="sendToLocalAdd">
        <source>Send to local missions (add)</source>
        <translation>Zu lokalen Missionen senden (hinzufügen)</translation>
    </message>
    <message id="sensitiveAppsDetected">
        <source>Sensitive apps detected</source>
        <translation>Kritische Apps erkannt</translation>
    </message>
    <message id="sensitiveAppsWarningBody">
        <source>These apps may interfere with USB access:

{list}

For safety, VeltoLink will not force-close them.
Please close them manually to avoid possible data loss.</source>
        <translation>Diese Apps können den USB-Zugriff stören:

{list}

Aus Sicherheitsgründen schließt VeltoLink sie nicht zwangsweise.
Bitte schließe sie selbst, um möglichen Datenverlust zu vermeiden.</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="showLogs">
        <source>Show logs</source>
        <translation>Protokoll anzeigen</translation>
    </message>
    <message id="smart">
        <source>Smart</source>
        <translation>Smart</translation>
    </message>
    <message id="smartModeInfoBody">
        <source>Smart mode automatically selects the best available connection for the connected device and hides everything you do not need for a cleaner interface.</source>
        <translation>Der Smart-Modus wählt automatisch die beste verfügbare Verbindung für das angeschlossene Gerät und blendet alles aus, was du nicht brauchst – für eine aufgeräumtere Oberfläche.</translation>
    </message>
    <message id="smartModeInfoTitle">
        <source>What Smart mode does</source>
        <translation>Was der Smart-Modus macht</translation>
    </message>
    <message id="smartModeInfoTooltip">
        <source>What this setting does</source>
        <translation>Was diese Einstellung macht</translation>
    </message>
    <message id="systemDefault">
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message id="unableOpenMissionDetails">
        <source>Unable to open mission details: {error}</source>
        <translation>Missionsdetails können nicht geöffnet werden: {error}</translation>
    </message>
    <message id="unknownDevice">
        <source>Unknown device</source>
        <translation>Unbekanntes Gerät</translation>
    </message>
    <message id="updateAvailableBody">
        <source>A new update is available.</source>
        <translation>Ein neues Update ist verfügbar.</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message id="updateBannerOptional">
        <source>Update available ({version}). Tap for details/download.</source>
        <translation>Update verfügbar ({version}). Klicken für Details/Download.</translation>
    </message>
    <message id="updateRecommended">
        <source>Update recommended</source>
        <translation>Update empfohlen</translation>
    </message>
    <message id="updateRecommendedBody">
        <source>This app version is no longer supported. Updating is strongly recommended for a better experience.</source>
        <translation>Diese App-Version wird nicht mehr unterstützt. Für ein besseres Erlebnis empfehlen wir dringend ein Update.</translation>
    </message>
    <message id="usbModeCheck">
        <source>USB mode check</source>
        <translation>USB-Modus prüfen</translation>
    </message>
    <message id="mtpModeHintBody">
        <source>The phone is visible, but Android folders are not exposed.

This usually means USB mode is set to Photo transfer (Photo transfer).
On the phone, switch USB mode to File transfer USB.

If already in USB, unlock the phone and accept any USB access prompts.</source>
        <translation>Das Smartphone ist sichtbar, aber die Android-Ordner werden nicht freigegeben.

Meist bedeutet das, dass der USB-Modus auf Fotoübertragung (PTP) steht.
Stelle auf dem Smartphone den USB-Modus auf Dateiübertragung.

Wenn bereits Dateiübertragung eingestellt ist, entsperre das Smartphone und bestätige alle Abfragen zum USB-Zugriff.</translation>
    </message>
    <message id="version">
        <source>Version {value}</source>
        <translation>Version {value}</translation>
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
        <translation>vor {value} Jahren</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="yesCloseApps">
        <source>Yes, close apps</source>
        <translation>Ja, Apps schließen</translation>
    </message>
    <message id="helpIosBullet2NonWindows">
        <source>On this system install usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: usbmuxd, libimobiledevice-utils) so the iPhone can be reached; the app's own afc_courier moves the files.</source>
        <translation>Installiere auf diesem System usbmuxd sowie idevice_id und idevicename von libimobiledevice (Debian: usbmuxd, libimobiledevice-utils), damit das iPhone erreichbar ist; die Dateien überträgt das mitgelieferte afc_courier.</translation>
    </message>
    <message id="iosToolsNeededBody">
        <source>To reach an iPhone or iPad, this system needs usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: sudo apt install usbmuxd libimobiledevice-utils); the files move through afc_courier, which comes with the app.

Install them with the package manager, reconnect the device, unlock it and press Refresh.</source>
        <translation>Um ein iPhone oder iPad zu erreichen, braucht dieses System usbmuxd sowie idevice_id und idevicename von libimobiledevice (Debian: sudo apt install usbmuxd libimobiledevice-utils); die Dateien überträgt afc_courier, das mit der App kommt.

Installiere sie mit der Paketverwaltung, verbinde das Gerät erneut, entsperre es und tippe auf Aktualisieren.</translation>
    </message>
    <message id="sendUsageStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Anonyme Nutzungsstatistiken senden</translation>
    </message>
    <message id="licences">
        <source>Licences</source>
        <translation>Lizenzen</translation>
    </message>
    <message id="appleSupportMissingTitle">
        <source>Apple device support missing</source>
        <translation>Apple-Geräteunterstützung fehlt</translation>
    </message>
    <message id="coordinatesNotReadable">
        <source>coordinates not readable</source>
        <translation>Koordinaten nicht lesbar</translation>
    </message>
    <message id="dropOnlyKmzFiles">
        <source>Only KMZ files can be added: {files}</source>
        <translation>Nur KMZ-Dateien können hinzugefügt werden: {files}</translation>
    </message>
    <message id="transferBackingUp">
        <source>Backing up…</source>
        <translation>Sicherung…</translation>
    </message>
    <message id="transferSending">
        <source>Sending…</source>
        <translation>Senden…</translation>
    </message>
    <message id="transferChecking">
        <source>Checking…</source>
        <translation>Prüfen…</translation>
    </message>
    <message id="transferRestoring">
        <source>Restoring…</source>
        <translation>Wiederherstellen…</translation>
    </message>
    <message id="transferRestored">
        <source>The previous version was put back on the device.</source>
        <translation>Die vorherige Version wurde auf dem Gerät wiederhergestellt.</translation>
    </message>
    <message id="transferRestoreFailed">
        <source>Putting the previous version back failed; it is saved at {path}</source>
        <translation>Die vorherige Version konnte nicht zurückgespielt werden; sie ist gespeichert unter {path}</translation>
    </message>
    <message id="overwriteWaypointCounts">
        <source>Waypoints: device {device}, local {local}</source>
        <translation>Wegpunkte: Gerät {device}, lokal {local}</translation>
    </message>
    <message id="waypointsManyWarning">
        <source>This mission has {count} waypoints. DJI Fly is known to become unstable with more than 99 waypoints.</source>
        <translation>Diese Mission hat {count} Wegpunkte. DJI Fly wird bekanntermaßen ab mehr als 99 Wegpunkten instabil.</translation>
    </message>
    <message id="waypointsFarTooManyWarning">
        <source>This mission has {count} waypoints, far more than DJI Fly handles reliably. Consider splitting it.</source>
        <translation>Diese Mission hat {count} Wegpunkte, weit mehr als DJI Fly zuverlässig verarbeitet. Teilen Sie sie besser auf.</translation>
    </message>
    <message id="restorePreviousVersion">
        <source>Restore previous version…</source>
        <translation>Vorherige Version wiederherstellen…</translation>
    </message>
    <message id="restorePreviousVersionTitle">
        <source>Restore previous version</source>
        <translation>Vorherige Version wiederherstellen</translation>
    </message>
    <message id="restorePreviousVersionBody">
        <source>Choose the saved version to put back on the device. The mission on the device now is backed up first.</source>
        <translation>Wählen Sie die gespeicherte Version, die auf das Gerät zurückgespielt werden soll. Die Mission, die jetzt auf dem Gerät ist, wird vorher gesichert.</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message id="missionRestored">
        <source>Previous version restored</source>
        <translation>Vorherige Version wiederhergestellt</translation>
    </message>
    <message id="noMissionBackups">
        <source>No earlier versions of this mission are saved on this computer.</source>
        <translation>Auf diesem Computer sind keine früheren Versionen dieser Mission gespeichert.</translation>
    </message>
    <message id="missionMap">
        <source>Mission map</source>
        <translation>Missionskarte</translation>
    </message>
    <message id="transferCancelledUnchanged">
        <source>Cancelled; the device was not changed.</source>
        <translation>Abgebrochen; das Gerät wurde nicht verändert.</translation>
    </message>
    <message id="transferCancelledRestored">
        <source>Cancelled; the device was restored to the previous version.</source>
        <translation>Abgebrochen; auf dem Gerät wurde die vorherige Version wiederhergestellt.</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message id="transferRunningTitle">
        <source>A transfer is running</source>
        <translation>Eine Übertragung läuft</translation>
    </message>
    <message id="transferRunningCloseBody">
        <source>Closing now stops the transfer: the device keeps its previous mission or gets it back. Close anyway?</source>
        <translation>Beim Schließen wird die Übertragung gestoppt: Das Gerät behält seine vorherige Mission oder erhält sie zurück. Trotzdem schließen?</translation>
    </message>
    <message id="stopAndClose">
        <source>Stop and close</source>
        <translation>Stoppen und schließen</translation>
    </message>
    <message id="transferProgress">
        <source>Transfer progress</source>
        <translation>Übertragungsfortschritt</translation>
    </message>
    <message id="sendRefusedNoWaypoints">
        <source>This mission has no readable waypoints, so it cannot be sent.</source>
        <translation>Diese Mission hat keine lesbaren Wegpunkte und kann nicht gesendet werden.</translation>
    </message>
    <message id="sendRefusedCoordinates">
        <source>This mission writes its coordinates as "lon, lat", which cannot be read, so it cannot be sent.</source>
        <translation>Diese Mission schreibt ihre Koordinaten als "lon, lat", was nicht gelesen werden kann; sie kann nicht gesendet werden.</translation>
    </message>
    <message id="deviceMissionUnreadableTitle">
        <source>Device mission not readable</source>
        <translation>Gerätemission nicht lesbar</translation>
    </message>
    <message id="deviceMissionUnreadableBody">
        <source>The mission file on the device is not a readable waypoint mission. A copy of it was saved on this computer:
{path}

Replace it anyway?</source>
        <translation>Die Missionsdatei auf dem Gerät ist keine lesbare Wegpunktmission. Eine Kopie wurde auf diesem Computer gespeichert:
{path}

Trotzdem ersetzen?</translation>
    </message>
    <message id="replaceAnyway">
        <source>Replace anyway</source>
        <translation>Trotzdem ersetzen</translation>
    </message>
    <message id="routeNoteNoHeights">
        <source>The file gives no heights: every waypoint flies {height} m above the take-off point.</source>
        <translation>Die Datei enthält keine Höhen: Jeder Wegpunkt wird {height} m über dem Startpunkt angeflogen.</translation>
    </message>
    <message id="routeNoteMissingHeights">
        <source>Waypoints without a height fly {height} m above the take-off point: {points}.</source>
        <translation>Wegpunkte ohne Höhe werden {height} m über dem Startpunkt angeflogen: {points}.</translation>
    </message>
    <message id="routeNoteHeightsFromFirstPoint">
        <source>Heights above sea level were made relative to the first point ({altitude} m above sea level), taken as the take-off point.</source>
        <translation>Höhen über dem Meeresspiegel wurden auf den ersten Punkt ({altitude} m über dem Meer) bezogen, der als Startpunkt gilt.</translation>
    </message>
    <message id="routeNoteHeightsFromTakeOff">
        <source>Heights above sea level were made relative to the take-off altitude of {altitude} m.</source>
        <translation>Höhen über dem Meeresspiegel wurden auf die Starthöhe von {altitude} m bezogen.</translation>
    </message>
    <message id="routeNoteGroundHeights">
        <source>Heights above the ground were taken as heights above the take-off point.</source>
        <translation>Höhen über Grund wurden als Höhen über dem Startpunkt übernommen.</translation>
    </message>
    <message id="routeNoteHeightClamped">
        <source>Heights outside {min} to {max} m were brought within that range at waypoints {points}.</source>
        <translation>Höhen außerhalb von {min} bis {max} m wurden an den Wegpunkten {points} in diesen Bereich gebracht.</translation>
    </message>
    <message id="routeNoteLowHeights">
        <source>Waypoints less than {height} m above the take-off point (check the terrain): {points}.</source>
        <translation>Wegpunkte weniger als {height} m über dem Startpunkt (Gelände prüfen): {points}.</translation>
    </message>
    <message id="routeNoteSpeedClamped">
        <source>Speeds outside {min} to {max} m/s were brought within that range at waypoints {points}.</source>
        <translation>Geschwindigkeiten außerhalb von {min} bis {max} m/s wurden an den Wegpunkten {points} in diesen Bereich gebracht.</translation>
    </message>
    <message id="routeNoteThinned">
        <source>{from} points were thinned to {to} waypoints (tolerance {tolerance} m).</source>
        <translation>{from} Punkte wurden auf {to} Wegpunkte ausgedünnt (Toleranz {tolerance} m).</translation>
    </message>
    <message id="routeNoteToleranceRaised">
        <source>The tolerance was raised to {tolerance} m to keep at most {max} waypoints.</source>
        <translation>Die Toleranz wurde auf {tolerance} m erhöht, um höchstens {max} Wegpunkte zu behalten.</translation>
    </message>
    <message id="routeNoteDetailsThinned">
        <source>Thinning also dropped points with actions, speeds, headings or points of interest: {count}.</source>
        <translation>Das Ausdünnen entfernte auch Punkte mit Aktionen, Geschwindigkeiten, Ausrichtungen oder Points of Interest: {count}.</translation>
    </message>
    <message id="routeNoteActionIgnored">
        <source>Unknown Litchi actions were ignored at waypoints {points}.</source>
        <translation>Unbekannte Litchi-Aktionen wurden an den Wegpunkten {points} ignoriert.</translation>
    </message>
    <message id="routeNoteCurvesIgnored">
        <source>Curved turns were ignored: the drone flies straight to waypoints {points}.</source>
        <translation>Kurven wurden ignoriert: Die Drohne fliegt gerade zu den Wegpunkten {points}.</translation>
    </message>
    <message id="routeNoteRotationIgnored">
        <source>Rotation directions were ignored at waypoints {points}.</source>
        <translation>Drehrichtungen wurden an den Wegpunkten {points} ignoriert.</translation>
    </message>
    <message id="routeNotePhotoIntervalIgnored">
        <source>Photo intervals were ignored at waypoints {points}.</source>
        <translation>Fotointervalle wurden an den Wegpunkten {points} ignoriert.</translation>
    </message>
    <message id="routeNoteGimbalFocusIgnored">
        <source>Keeping the camera on the point of interest was ignored at waypoints {points}.</source>
        <translation>Das Ausrichten der Kamera auf den Point of Interest wurde an den Wegpunkten {points} ignoriert.</translation>
    </message>
    <message id="routeNoteGimbalAtWaypoint">
        <source>The gimbal pitch is set on reaching waypoints {points} instead of changing gradually.</source>
        <translation>Die Gimbalneigung wird beim Erreichen der Wegpunkte {points} gesetzt, statt sich allmählich zu ändern.</translation>
    </message>
    <message id="routeNoteRowsSkipped">
        <source>Rows without a valid latitude and longitude were skipped: {points}.</source>
        <translation>Zeilen ohne gültige Breite und Länge wurden übersprungen: {points}.</translation>
    </message>
    <message id="routeNotePointsSkipped">
        <source>Points with invalid coordinates were skipped: {count}.</source>
        <translation>Punkte mit ungültigen Koordinaten wurden übersprungen: {count}.</translation>
    </message>
    <message id="routeNoteFeetConverted">
        <source>Feet were converted to metres.</source>
        <translation>Fuß wurden in Meter umgerechnet.</translation>
    </message>
    <message id="routeNoteShapesIgnored">
        <source>Shapes other than paths and points were ignored: {count}.</source>
        <translation>Andere Formen als Pfade und Punkte wurden ignoriert: {count}.</translation>
    </message>
    <message id="routeNotePartsJoined">
        <source>{count} paths and points were joined in file order.</source>
        <translation>{count} Pfade und Punkte wurden in Dateireihenfolge verbunden.</translation>
    </message>
    <message id="routeNoteGpxWaypointsIgnored">
        <source>{count} separate waypoints were ignored: the routes and tracks were used.</source>
        <translation>{count} einzelne Wegpunkte wurden ignoriert: Die Routen und Tracks wurden verwendet.</translation>
    </message>
    <message id="routeErrorUnreadable">
        <source>{file} cannot be read as a KML, GPX or Litchi CSV route.</source>
        <translation>{file} kann nicht als KML-, GPX- oder Litchi-CSV-Route gelesen werden.</translation>
    </message>
    <message id="routeErrorNoPoints">
        <source>{file} holds no route points.</source>
        <translation>{file} enthält keine Routenpunkte.</translation>
    </message>
    <message id="routeErrorAlreadyMission">
        <source>{file} is already a DJI waypoint mission: it can be sent as it is.</source>
        <translation>{file} ist bereits eine DJI-Wegpunktmission: Sie kann unverändert gesendet werden.</translation>
    </message>
    <message id="routeErrorCannotOpen">
        <source>{file} cannot be opened.</source>
        <translation>{file} kann nicht geöffnet werden.</translation>
    </message>
    <message id="routeErrorUnknownType">
        <source>{file} is not a .kml, .kmz, .gpx or .csv file.</source>
        <translation>{file} ist keine .kml-, .kmz-, .gpx- oder .csv-Datei.</translation>
    </message>
    <message id="importRoute">
        <source>Import route…</source>
        <translation>Route importieren…</translation>
    </message>
    <message id="importRouteTitle">
        <source>Import route</source>
        <translation>Route importieren</translation>
    </message>
    <message id="importRouteHeight">
        <source>Height where the file gives none</source>
        <translation>Höhe, wo die Datei keine angibt</translation>
    </message>
    <message id="importRouteSpeed">
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message id="importRouteMaxWaypoints">
        <source>Most waypoints</source>
        <translation>Höchstens Wegpunkte</translation>
    </message>
    <message id="importRouteTolerance">
        <source>Thinning tolerance</source>
        <translation>Toleranz beim Ausdünnen</translation>
    </message>
    <message id="importRouteTakeOffGiven">
        <source>Take-off altitude above sea level</source>
        <translation>Starthöhe über dem Meeresspiegel</translation>
    </message>
    <message id="importRouteTakeOffHint">
        <source>Unticked, the first point is taken as the take-off point.</source>
        <translation>Ohne Häkchen gilt der erste Punkt als Startpunkt.</translation>
    </message>
    <message id="importRouteSummary">
        <source>{count} waypoints from {source} points</source>
        <translation>{count} Wegpunkte aus {source} Punkten</translation>
    </message>
    <message id="importRouteNoChanges">
        <source>Nothing was dropped or changed.</source>
        <translation>Nichts wurde entfernt oder geändert.</translation>
    </message>
    <message id="importRouteSave">
        <source>Save to folder</source>
        <translation>Im Ordner speichern</translation>
    </message>
    <message id="importRouteSaved">
        <source>Route saved as {file}</source>
        <translation>Route gespeichert als {file}</translation>
    </message>
    <message id="importRouteFilter">
        <source>Routes (*.kml *.kmz *.gpx *.csv)</source>
        <translation>Routen (*.kml *.kmz *.gpx *.csv)</translation>
    </message>
    <message id="importRouteChanges">
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
</context>
</TS>
