<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About VeltoLink</source>
        <translation>O aplikacji VeltoLink</translation>
    </message>
    <message id="adbConnected">
        <source>ADB connected</source>
        <translation>ADB połączone</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message id="autoUsbRefresh">
        <source>USB auto-refresh</source>
        <translation>Automatyczne odświeżanie USB</translation>
    </message>
    <message id="autoUsbRefreshBody">
        <source>Automatically detect USB connect/disconnect and refresh the device list.</source>
        <translation>Automatycznie wykrywaj podłączenie i odłączenie USB oraz odświeżaj listę urządzeń.</translation>
    </message>
    <message id="autoRefreshRestarted">
        <source>Auto refresh restarted</source>
        <translation>Automatyczne odświeżanie wznowione</translation>
    </message>
    <message id="autoUsbRefreshPausedAfterNoChanges">
        <source>Auto USB refresh paused after {seconds} seconds with no device changes.</source>
        <translation>Automatyczne odświeżanie USB wstrzymane po {seconds} s bez zmian w urządzeniach.</translation>
    </message>
    <message id="addToDeviceFailed">
        <source>Failed to add to device: {error}</source>
        <translation>Nie udało się dodać do urządzenia: {error}</translation>
    </message>
    <message id="appsToCloseIfOpen">
        <source>Apps to close (if open)</source>
        <translation>Aplikacje do zamknięcia (jeśli są otwarte)</translation>
    </message>
    <message id="browseLocalFolder">
        <source>Browse local folder</source>
        <translation>Wybierz folder lokalny</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="changeLog">
        <source>Change Log</source>
        <translation>Lista zmian</translation>
    </message>
    <message id="closeBlockingApps">
        <source>Close blocking apps</source>
        <translation>Zamknij blokujące aplikacje</translation>
    </message>
    <message id="closeDjiFly">
        <source>Close DJI Fly</source>
        <translation>Zamknij DJI Fly</translation>
    </message>
    <message id="closeUpdateBanner">
        <source>Close update banner</source>
        <translation>Zamknij baner aktualizacji</translation>
    </message>
    <message id="closeUsbAppsBody">
        <source>These apps may block USB access:

{list}

Do you want VeltoLink to close them now and continue?</source>
        <translation>Te aplikacje mogą blokować dostęp do USB:

{list}

Czy VeltoLink ma je teraz zamknąć i kontynuować?</translation>
    </message>
    <message id="closeUsbAppsTitle">
        <source>Close USB apps?</source>
        <translation>Zamknąć aplikacje USB?</translation>
    </message>
    <message id="confirmAddTitle">
        <source>Confirm add?</source>
        <translation>Potwierdzić dodanie?</translation>
    </message>
    <message id="confirmAddToDevice">
        <source>Do you want to add this mission to the device?</source>
        <translation>Czy dodać tę misję do urządzenia?</translation>
    </message>
    <message id="confirmDeleteDeviceMission">
        <source>Do you want to delete this mission from the device?</source>
        <translation>Czy usunąć tę misję z urządzenia?</translation>
    </message>
    <message id="confirmDeleteLocalMission">
        <source>Do you want to delete this local mission?</source>
        <translation>Czy usunąć tę misję lokalną?</translation>
    </message>
    <message id="confirmOverwriteBody">
        <source>Do you want to overwrite this mission?</source>
        <translation>Czy nadpisać tę misję?</translation>
    </message>
    <message id="confirmOverwriteTitle">
        <source>Confirm overwrite?</source>
        <translation>Potwierdzić nadpisanie?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message id="connectionGuideTitle">
        <source>Connection guide (ADB + MTP + iOS AFC)</source>
        <translation>Przewodnik połączenia (ADB + MTP + iOS AFC)</translation>
    </message>
    <message id="connectionHelp">
        <source>Connection help</source>
        <translation>Pomoc w połączeniu</translation>
    </message>
    <message id="copyLogs">
        <source>Copy logs</source>
        <translation>Kopiuj logi</translation>
    </message>
    <message id="copyright">
        <source>© 2026 VeltoLink contributors</source>
        <translation>© 2026 Współtwórcy VeltoLink</translation>
    </message>
    <message id="daysAgo">
        <source>{value} days ago</source>
        <translation>{value} dni temu</translation>
    </message>
    <message id="deleteDeviceMissionFailed">
        <source>Failed to delete device mission: {error}</source>
        <translation>Nie udało się usunąć misji z urządzenia: {error}</translation>
    </message>
    <message id="deleteDeviceMissionTitle">
        <source>Delete device mission?</source>
        <translation>Usunąć misję z urządzenia?</translation>
    </message>
    <message id="deleteLocalMissionFailed">
        <source>Failed to delete local mission: {error}</source>
        <translation>Nie udało się usunąć misji lokalnej: {error}</translation>
    </message>
    <message id="deleteLocalMissionTitle">
        <source>Delete local mission?</source>
        <translation>Usunąć misję lokalną?</translation>
    </message>
    <message id="deleteMission">
        <source>Delete mission</source>
        <translation>Usuń misję</translation>
    </message>
    <message id="details">
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message id="deviceMissions">
        <source>Device missions</source>
        <translation>Misje na urządzeniu</translation>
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
        <translation>Jeśli urządzenie się nie pojawia, zamknij aplikacje, które mogą korzystać z zasobów USB, i ponownie kliknij Odśwież.

Aplikacje do zamknięcia (jeśli są otwarte):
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
        <translation>Nie widać urządzenia?</translation>
    </message>
    <message id="devicesCount">
        <source>Devices: {count}</source>
        <translation>Urządzenia: {count}</translation>
    </message>
    <message id="djiFlyCloseFailed">
        <source>Unable to close DJI Fly: {error}</source>
        <translation>Nie można zamknąć DJI Fly: {error}</translation>
    </message>
    <message id="djiFlyCloseSent">
        <source>DJI Fly close command sent.</source>
        <translation>Wysłano polecenie zamknięcia DJI Fly.</translation>
    </message>
    <message id="djiFlyDetectedOpen">
        <source>DJI Fly detected open</source>
        <translation>Wykryto otwartą aplikację DJI Fly</translation>
    </message>
    <message id="djiFlyOpen">
        <source>DJI Fly is open</source>
        <translation>DJI Fly jest otwarta</translation>
    </message>
    <message id="djiFlyOpenBody">
        <source>DJI Fly was detected as open on the device.

For more reliable mission transfer, make sure Waypoint mode is not active.

If you want, I can close the app for you.</source>
        <translation>Wykryto, że DJI Fly jest otwarta na urządzeniu.

Aby przesłanie misji było bardziej niezawodne, upewnij się, że tryb Waypoint nie jest aktywny.

Jeśli chcesz, mogę zamknąć aplikację za Ciebie.</translation>
    </message>
    <message id="djiFlyStateCannotVerify">
        <source>DJI Fly state cannot be verified</source>
        <translation>Nie można sprawdzić stanu DJI Fly</translation>
    </message>
    <message id="djiFlyUnknown">
        <source>Unable to verify DJI Fly status</source>
        <translation>Nie udało się sprawdzić stanu DJI Fly</translation>
    </message>
    <message id="djiFlyUnknownBody">
        <source>Unable to verify whether DJI Fly is open on this device.

If it is open, we recommend keeping mission/waypoint mode disabled for more reliable transfer.</source>
        <translation>Nie udało się sprawdzić, czy DJI Fly jest otwarta na tym urządzeniu.

Jeśli jest otwarta, zalecamy pozostawienie trybu misji/waypointów wyłączonego, aby przesyłanie było bardziej niezawodne.</translation>
    </message>
    <message id="djiRcNotSupported">
        <source>DJI RC not supported in MTP</source>
        <translation>DJI RC nie jest obsługiwany przez MTP</translation>
    </message>
    <message id="djiRcUnsupportedBody">
        <source>This device cannot work with VeltoLink over MTP because DJI RC is locked for mission access.

Some older firmware versions allowed enabling USB debugging in Developer options.
With USB debugging enabled, DJI RC can work with VeltoLink through ADB.</source>
        <translation>To urządzenie nie może współpracować z VeltoLink przez MTP, ponieważ DJI RC blokuje dostęp do misji.

Niektóre starsze wersje oprogramowania pozwalały włączyć debugowanie USB w Opcjach programisty.
Po włączeniu debugowania USB DJI RC może współpracować z VeltoLink przez ADB.</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed: {error}</source>
        <translation>Pobieranie nie powiodło się: {error}</translation>
    </message>
    <message id="downloadLabel">
        <source>Download: {value}</source>
        <translation>Pobieranie: {value}</translation>
    </message>
    <message id="downloadPreviewImage">
        <source>Download preview image</source>
        <translation>Pobierz obraz podglądu</translation>
    </message>
    <message id="downloadingAppleComponents">
        <source>Downloading Apple components...</source>
        <translation>Pobieranie komponentów Apple...</translation>
    </message>
    <message id="downloadingAppleComponentsPercent">
        <source>Downloading Apple components... {percent}%</source>
        <translation>Pobieranie komponentów Apple... {percent}%</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message id="fileAlreadyExists">
        <source>File already exists</source>
        <translation>Plik już istnieje</translation>
    </message>
    <message id="fileAlreadyExistsBody">
        <source>The file "{file}" already exists in the local folder.

Choose what to do.</source>
        <translation>Plik „{file}” już istnieje w folderze lokalnym.

Wybierz, co zrobić.</translation>
    </message>
    <message id="helpAdbBody">
        <source>Use this mode for reliable file operations when USB debugging is available. ADB is usually faster and more stable for mission upload/download.</source>
        <translation>Używaj tego trybu do niezawodnych operacji na plikach, gdy dostępne jest debugowanie USB. ADB jest zwykle szybsze i stabilniejsze przy wysyłaniu i pobieraniu misji.</translation>
    </message>
    <message id="helpAdbBullet1">
        <source>On phone: enable Developer options and USB debugging.</source>
        <translation>Na telefonie: włącz Opcje programisty i debugowanie USB.</translation>
    </message>
    <message id="helpAdbBullet2">
        <source>Connect USB and accept the "Allow USB debugging" prompt.</source>
        <translation>Podłącz USB i zaakceptuj monit „Zezwolić na debugowanie USB?”.</translation>
    </message>
    <message id="helpAdbBullet3">
        <source>In VeltoLink: press Refresh and select the ADB device.</source>
        <translation>W VeltoLink: kliknij Odśwież i wybierz urządzenie ADB.</translation>
    </message>
    <message id="helpAdbTitle">
        <source>ADB (Android Debug Bridge)</source>
        <translation>ADB (Android Debug Bridge)</translation>
    </message>
    <message id="helpIosBody">
        <source>For DJI Fly on iPhone/iPad, VeltoLink uses Apple File Sharing through AFC.</source>
        <translation>W przypadku DJI Fly na iPhonie/iPadzie VeltoLink korzysta z udostępniania plików Apple przez AFC.</translation>
    </message>
    <message id="helpIosBullet1">
        <source>Connect iPhone via USB and unlock it.</source>
        <translation>Podłącz iPhone'a przez USB i odblokuj go.</translation>
    </message>
    <message id="helpIosBullet2">
        <source>On Windows install iTunes from https://www.apple.com/itunes/download/win64 so Apple Mobile Device Support is present.</source>
        <translation>W systemie Windows zainstaluj iTunes ze strony https://www.apple.com/itunes/download/win64, aby był dostępny Apple Mobile Device Support.</translation>
    </message>
    <message id="helpIosBullet3">
        <source>DJI Fly missions are read from Documents/wayline_mission.</source>
        <translation>Misje DJI Fly są odczytywane z Documents/wayline_mission.</translation>
    </message>
    <message id="helpIosTitle">
        <source>iOS (AFC / House Arrest)</source>
        <translation>iOS (AFC / House Arrest)</translation>
    </message>
    <message id="helpMtpBody">
        <source>Use this mode when ADB is unavailable, or for devices/controllers that expose storage via MTP only.</source>
        <translation>Używaj tego trybu, gdy ADB jest niedostępne, lub dla urządzeń/kontrolerów udostępniających pamięć tylko przez MTP.</translation>
    </message>
    <message id="helpMtpBullet1">
        <source>On phone/controller: set USB mode to File transfer (MTP).</source>
        <translation>Na telefonie/kontrolerze: ustaw tryb USB na Przesyłanie plików (MTP).</translation>
    </message>
    <message id="helpMtpBullet2">
        <source>Keep screen unlocked while connecting USB.</source>
        <translation>Nie blokuj ekranu podczas podłączania USB.</translation>
    </message>
    <message id="helpMtpBullet3">
        <source>Press Refresh in VeltoLink and select the MTP device.</source>
        <translation>Kliknij Odśwież w VeltoLink i wybierz urządzenie MTP.</translation>
    </message>
    <message id="helpMtpTitle">
        <source>MTP (Media Transfer Protocol)</source>
        <translation>MTP (Media Transfer Protocol)</translation>
    </message>
    <message id="helpTipsBullet1">
        <source>If MTP does not appear, close apps that can capture USB devices (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</source>
        <translation>Jeśli MTP się nie pojawia, zamknij aplikacje, które mogą przejmować urządzenia USB (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</translation>
    </message>
    <message id="helpTipsBullet2">
        <source>Try reconnecting USB cable and avoid hubs/adapters during troubleshooting.</source>
        <translation>Spróbuj ponownie podłączyć kabel USB i podczas diagnozowania unikaj hubów/przejściówek.</translation>
    </message>
    <message id="helpTipsBullet3">
        <source>If ADB works but MTP does not, continue with ADB for transfers when possible.</source>
        <translation>Jeśli ADB działa, a MTP nie, w miarę możliwości przesyłaj przez ADB.</translation>
    </message>
    <message id="helpTipsBullet4">
        <source>If neither mode appears, unplug/replug, unlock device, and press Refresh again.</source>
        <translation>Jeśli nie pojawia się żaden tryb, odłącz i podłącz ponownie, odblokuj urządzenie i jeszcze raz kliknij Odśwież.</translation>
    </message>
    <message id="helpTipsTitle">
        <source>Tips and Tricks</source>
        <translation>Porady i triki</translation>
    </message>
    <message id="hideLogs">
        <source>Hide logs</source>
        <translation>Ukryj logi</translation>
    </message>
    <message id="hoursAgo">
        <source>{value} hours ago</source>
        <translation>{value} godz. temu</translation>
    </message>
    <message id="install">
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message id="installing">
        <source>Installing...</source>
        <translation>Instalowanie...</translation>
    </message>
    <message id="installingDrivers">
        <source>Installing drivers...</source>
        <translation>Instalowanie sterowników...</translation>
    </message>
    <message id="iosInstallCompletedTitle">
        <source>iPhone driver installation completed</source>
        <translation>Instalacja sterowników iPhone'a zakończona</translation>
    </message>
    <message id="iosInstallFailedBody">
        <source>Automatic installation failed.

{error}</source>
        <translation>Automatyczna instalacja nie powiodła się.

{error}</translation>
    </message>
    <message id="iosInstallFailedTitle">
        <source>iPhone driver installation failed</source>
        <translation>Instalacja sterowników iPhone'a nie powiodła się</translation>
    </message>
    <message id="iosInstallRebootRequired">
        <source>A system reboot is required before iPhone USB support is fully available.</source>
        <translation>Wymagane jest ponowne uruchomienie systemu, zanim obsługa USB iPhone'a będzie w pełni dostępna.</translation>
    </message>
    <message id="iosInstallSuccessBody">
        <source>✅ Installation completed successfully.

If iPhone still does not connect, disconnect and reconnect it, tap Trust/Allow on the device, then press Refresh.</source>
        <translation>✅ Instalacja zakończona pomyślnie.

Jeśli iPhone nadal się nie łączy, odłącz go i podłącz ponownie, stuknij Ufaj/Zezwól na urządzeniu, a następnie kliknij Odśwież.</translation>
    </message>
    <message id="iosSupportMissingBody">
        <source>An iOS device is connected, but required drivers to communicate with it are missing.

VeltoLink can download and install them for you.</source>
        <translation>Podłączono urządzenie iOS, ale brakuje sterowników potrzebnych do komunikacji z nim.

VeltoLink może je pobrać i zainstalować za Ciebie.</translation>
    </message>
    <message id="iphoneAfcToolsMissing">
        <source>iPhone AFC tools missing in this build</source>
        <translation>W tej wersji brakuje narzędzi AFC dla iPhone'a</translation>
    </message>
    <message id="iphoneSupportRequired">
        <source>iPhone support required</source>
        <translation>Wymagana obsługa iPhone'a</translation>
    </message>
    <message id="kmzSavedTo">
        <source>KMZ saved to {path}</source>
        <translation>Zapisano KMZ w {path}</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="latestVersion">
        <source>Latest version: {value}</source>
        <translation>Najnowsza wersja: {value}</translation>
    </message>
    <message id="loadingMissions">
        <source>Loading missions from device...</source>
        <translation>Wczytywanie misji z urządzenia...</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Lokalne</translation>
    </message>
    <message id="localCount">
        <source>Local: {count}</source>
        <translation>Lokalne: {count}</translation>
    </message>
    <message id="localMissions">
        <source>Local missions</source>
        <translation>Misje lokalne</translation>
    </message>
    <message id="localPath">
        <source>Local path: {path}</source>
        <translation>Ścieżka lokalna: {path}</translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation>Logi</translation>
    </message>
    <message id="logsCopied">
        <source>Logs copied to clipboard</source>
        <translation>Logi skopiowane do schowka</translation>
    </message>
    <message id="mandatoryUpdateAvailable">
        <source>Mandatory update available</source>
        <translation>Dostępna obowiązkowa aktualizacja</translation>
    </message>
    <message id="mandatoryUpdateBanner">
        <source>This app version ({currentVersion}) is deprecated and no longer supported. Update available ({version}).</source>
        <translation>Ta wersja aplikacji ({currentVersion}) jest przestarzała i nie jest już wspierana. Dostępna aktualizacja ({version}).</translation>
    </message>
    <message id="mandatoryUpdateBody">
        <source>An update is required. App behavior may be unstable until updated.</source>
        <translation>Wymagana jest aktualizacja. Do czasu aktualizacji aplikacja może działać niestabilnie.</translation>
    </message>
    <message id="minsAgo">
        <source>{value} min ago</source>
        <translation>{value} min temu</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Misja</translation>
    </message>
    <message id="missionAddedToDevice">
        <source>Mission added to device</source>
        <translation>Misja dodana do urządzenia</translation>
    </message>
    <message id="missionSentToDevice">
        <source>Mission sent to device</source>
        <translation>Misja wysłana na urządzenie</translation>
    </message>
    <message id="missionSourceWarning">
        <source>Mission source warning</source>
        <translation>Ostrzeżenie o źródle misji</translation>
    </message>
    <message id="missionsCount">
        <source>Missions: {count}</source>
        <translation>Misje: {count}</translation>
    </message>
    <message id="mode">
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message id="modifiedAt">
        <source>Modified at: {value}</source>
        <translation>Zmodyfikowano: {value}</translation>
    </message>
    <message id="monthsAgo">
        <source>{value} months ago</source>
        <translation>{value} mies. temu</translation>
    </message>
    <message id="mtpAccessBlockedApplePreviewHint">
        <source>Apple Preview is active: close Preview, then press Refresh.</source>
        <translation>Apple Preview jest aktywny: zamknij Podgląd, a następnie kliknij Odśwież.</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndRefresh">
        <source>Close any apps that may be using USB resources.</source>
        <translation>Zamknij aplikacje, które mogą korzystać z zasobów USB.</translation>
    </message>
    <message id="mtpAccessBlockedReconnectCableNote">
        <source>After closing the apps that may be blocking the USB port, if you still do not see your device, try unplugging and reconnecting the cable.</source>
        <translation>Jeśli po zamknięciu aplikacji, które mogą blokować port USB, nadal nie widzisz urządzenia, spróbuj odłączyć i ponownie podłączyć kabel.</translation>
    </message>
    <message id="mtpReenumerationHintBody">
        <source>If USB still does not work after closing apps, unplug and reconnect the USB cable, or switch USB mode on the phone (Photo transfer, then File transfer).</source>
        <translation>Jeśli po zamknięciu aplikacji USB nadal nie działa, odłącz i ponownie podłącz kabel USB albo zmień tryb USB w telefonie (najpierw Przesyłanie zdjęć, potem Przesyłanie plików).</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndAutoRefresh">
        <source>Close any apps that may be using USB resources. With USB auto-refresh active, wait a few seconds for a new detection or press {refresh}.</source>
        <translation>Zamknij aplikacje, które mogą korzystać z zasobów USB. Przy włączonym automatycznym odświeżaniu USB odczekaj kilka sekund na ponowne wykrycie lub kliknij {refresh}.</translation>
    </message>
    <message id="mtpAccessBlockedDetectedProcesses">
        <source>Detected processes that may be locking USB:</source>
        <translation>Wykryte procesy, które mogą blokować USB:</translation>
    </message>
    <message id="mtpAccessBlockedIntro">
        <source>VeltoLink can see the USB device, but something is preventing access to it.</source>
        <translation>VeltoLink widzi urządzenie USB, ale coś blokuje dostęp do niego.</translation>
    </message>
    <message id="mtpAccessBlockedNoProcessIdentified">
        <source>No blocking process was identified automatically.</source>
        <translation>Nie udało się automatycznie wskazać blokującego procesu.</translation>
    </message>
    <message id="mtpAccessBlockedPtpCameraHint">
        <source>PTPCamera is active: close Preview/Photos/Image Capture, then press Refresh.</source>
        <translation>PTPCamera jest aktywny: zamknij Podgląd/Zdjęcia/Pobieranie obrazów, a następnie kliknij Odśwież.</translation>
    </message>
    <message id="mtpAccessBlockedUnknownProcess">
        <source>• Unknown process</source>
        <translation>• Nieznany proces</translation>
    </message>
    <message id="mtpUsbOwnerLikelyCause">
        <source>An exclusive USB lock was detected: this is the most likely root cause.</source>
        <translation>Wykryto wyłączną blokadę USB: to najbardziej prawdopodobna przyczyna.</translation>
    </message>
    <message id="usbExclusiveOwnerBy">
        <source>Exclusive USB lock holder: {owner}</source>
        <translation>Wyłączną blokadę USB trzyma: {owner}</translation>
    </message>
    <message id="usbExclusiveOwnerGeneric">
        <source>Exclusive USB lock holder</source>
        <translation>Aktywna wyłączna blokada USB</translation>
    </message>
    <message id="mtpConnected">
        <source>USB connected</source>
        <translation>USB połączone</translation>
    </message>
    <message id="mtpDetectedNotAccessible">
        <source>USB device detected, but not accessible</source>
        <translation>Wykryto urządzenie USB, ale nie ma do niego dostępu</translation>
    </message>
    <message id="mtpNotReadableShort">
        <source>USB not readable</source>
        <translation>Nie można odczytać USB</translation>
    </message>
    <message id="mtpNotReadableTitle">
        <source>USB device not readable</source>
        <translation>Nie można odczytać urządzenia USB</translation>
    </message>
    <message id="mtpUnreadableHintBody">
        <source>The selected USB device is visible on USB, but cannot be read with the USB protocol.

Possible causes:
• An app is locking USB access.
• The phone/controller is not in File transfer USB mode.

VeltoLink currently does not detect any USB-blocking apps, so the most likely cause is that the device is not in File Transfer mode.

Please set USB mode to File transfer USB, then press Refresh.
Alternatively, enable USB debugging in the device Developer options and connect via ADB.</source>
        <translation>Wybrane urządzenie USB jest widoczne przez USB, ale nie można go odczytać protokołem USB.

Możliwe przyczyny:
• Aplikacja blokuje dostęp do USB.
• Telefon/kontroler nie jest w trybie USB Przesyłanie plików.

VeltoLink nie wykrywa obecnie żadnych aplikacji blokujących USB, więc najbardziej prawdopodobne jest, że urządzenie nie jest w trybie Przesyłanie plików.

Ustaw tryb USB na Przesyłanie plików, a następnie kliknij Odśwież.
Możesz też włączyć debugowanie USB w Opcjach programisty urządzenia i połączyć się przez ADB.</translation>
    </message>
    <message id="nerd">
        <source>Nerd</source>
        <translation>Nerd</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message id="noKmz">
        <source>No KMZ files found in the selected folder.</source>
        <translation>W wybranym folderze nie znaleziono plików KMZ.</translation>
    </message>
    <message id="noLocalFolder">
        <source>No local folder selected</source>
        <translation>Nie wybrano folderu lokalnego</translation>
    </message>
    <message id="connectDeviceToViewMissions">
        <source>Connect a device to view missions.</source>
        <translation>Podłącz urządzenie, aby zobaczyć misje.</translation>
    </message>
    <message id="noMissions">
        <source>No missions found for the selected device.</source>
        <translation>Na wybranym urządzeniu nie znaleziono misji.</translation>
    </message>
    <message id="nonVeltoMissionBody">
        <source>This mission appears not created with the tools in the Velto ecosystem. Please try Plotwick.</source>
        <translation>Wygląda na to, że ta misja nie została utworzona narzędziami z ekosystemu Velto. Wypróbuj Plotwick.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="oneDayAgo">
        <source>1 day ago</source>
        <translation>1 dzień temu</translation>
    </message>
    <message id="oneHourAgo">
        <source>1 hour ago</source>
        <translation>godzinę temu</translation>
    </message>
    <message id="oneMonthAgo">
        <source>1 month ago</source>
        <translation>miesiąc temu</translation>
    </message>
    <message id="oneYearAgo">
        <source>1 year ago</source>
        <translation>rok temu</translation>
    </message>
    <message id="openSite">
        <source>Open site</source>
        <translation>Otwórz stronę</translation>
    </message>
    <message id="overwrite">
        <source>Overwrite</source>
        <translation>Nadpisz</translation>
    </message>
    <message id="path">
        <source>Path: {value}</source>
        <translation>Ścieżka: {value}</translation>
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
        <translation>Przygotowywanie instalacji...</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message id="previewDownloadFailed">
        <source>Preview download failed: {error}</source>
        <translation>Pobieranie podglądu nie powiodło się: {error}</translation>
    </message>
    <message id="previewSaveFailed">
        <source>Preview save failed: {error}</source>
        <translation>Zapisywanie podglądu nie powiodło się: {error}</translation>
    </message>
    <message id="previewSavedTo">
        <source>Preview saved to {path}</source>
        <translation>Zapisano podgląd w {path}</translation>
    </message>
    <message id="proceedMissionTransfer">
        <source>Proceed with mission transfer</source>
        <translation>Kontynuuj przesyłanie misji</translation>
    </message>
    <message id="proceedMissionTransferCountdown">
        <source>Proceed with mission transfer ({seconds}s)</source>
        <translation>Kontynuuj przesyłanie misji ({seconds} s)</translation>
    </message>
    <message id="refreshDevices">
        <source>Refresh devices</source>
        <translation>Odśwież urządzenia</translation>
    </message>
    <message id="refreshLocalMissions">
        <source>Refresh local missions</source>
        <translation>Odśwież misje lokalne</translation>
    </message>
    <message id="refreshMission">
        <source>Refresh missions</source>
        <translation>Odśwież misje</translation>
    </message>
    <message id="selectDevice">
        <source>Select device</source>
        <translation>Wybierz urządzenie</translation>
    </message>
    <message id="sendToDeviceFailed">
        <source>Failed to send to device: {error}</source>
        <translation>Nie udało się wysłać na urządzenie: {error}</translation>
    </message>
    <message id="sendToDeviceOverwrite">
        <source>Send to device (overwrite)</source>
        <translation>Wyślij na urządzenie (nadpisz)</translation>
    </message>
    <message id="sendToLocalAdd">
        <source>Send to local missions (add)</source>
        <translation>Wyślij do misji lokalnych (dodaj)</translation>
    </message>
    <message id="sensitiveAppsDetected">
        <source>Sensitive apps detected</source>
        <translation>Wykryto wrażliwe aplikacje</translation>
    </message>
    <message id="sensitiveAppsWarningBody">
        <source>These apps may interfere with USB access:

{list}

For safety, VeltoLink will not force-close them.
Please close them manually to avoid possible data loss.</source>
        <translation>Te aplikacje mogą zakłócać dostęp do USB:

{list}

Ze względów bezpieczeństwa VeltoLink nie zamknie ich na siłę.
Zamknij je ręcznie, aby uniknąć ewentualnej utraty danych.</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="showLogs">
        <source>Show logs</source>
        <translation>Pokaż logi</translation>
    </message>
    <message id="smart">
        <source>Smart</source>
        <translation>Smart</translation>
    </message>
    <message id="smartModeInfoBody">
        <source>Smart mode automatically selects the best available connection for the connected device and hides everything you do not need for a cleaner interface.</source>
        <translation>Tryb Smart automatycznie wybiera najlepsze dostępne połączenie dla podłączonego urządzenia i ukrywa wszystko, czego nie potrzebujesz, dla przejrzystszego interfejsu.</translation>
    </message>
    <message id="smartModeInfoTitle">
        <source>What Smart mode does</source>
        <translation>Co robi tryb Smart</translation>
    </message>
    <message id="smartModeInfoTooltip">
        <source>What this setting does</source>
        <translation>Co robi to ustawienie</translation>
    </message>
    <message id="systemDefault">
        <source>System default</source>
        <translation>Domyślny systemowy</translation>
    </message>
    <message id="unableOpenMissionDetails">
        <source>Unable to open mission details: {error}</source>
        <translation>Nie można otworzyć szczegółów misji: {error}</translation>
    </message>
    <message id="unknownDevice">
        <source>Unknown device</source>
        <translation>Nieznane urządzenie</translation>
    </message>
    <message id="updateAvailableBody">
        <source>A new update is available.</source>
        <translation>Dostępna jest nowa aktualizacja.</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message id="updateBannerOptional">
        <source>Update available ({version}). Tap for details/download.</source>
        <translation>Dostępna aktualizacja ({version}). Kliknij, aby zobaczyć szczegóły/pobrać.</translation>
    </message>
    <message id="updateRecommended">
        <source>Update recommended</source>
        <translation>Zalecana aktualizacja</translation>
    </message>
    <message id="updateRecommendedBody">
        <source>This app version is no longer supported. Updating is strongly recommended for a better experience.</source>
        <translation>Ta wersja aplikacji nie jest już wspierana. Zdecydowanie zalecamy aktualizację, aby zapewnić lepsze działanie.</translation>
    </message>
    <message id="usbModeCheck">
        <source>USB mode check</source>
        <translation>Sprawdzenie trybu USB</translation>
    </message>
    <message id="mtpModeHintBody">
        <source>The phone is visible, but Android folders are not exposed.

This usually means USB mode is set to Photo transfer (Photo transfer).
On the phone, switch USB mode to File transfer USB.

If already in USB, unlock the phone and accept any USB access prompts.</source>
        <translation>Telefon jest widoczny, ale foldery Androida nie są udostępnione.

Zwykle oznacza to, że tryb USB jest ustawiony na Przesyłanie zdjęć (PTP).
Na telefonie przełącz tryb USB na Przesyłanie plików.

Jeśli jest już ustawione Przesyłanie plików, odblokuj telefon i zaakceptuj monity o dostęp przez USB.</translation>
    </message>
    <message id="version">
        <source>Version {value}</source>
        <translation>Wersja {value}</translation>
    </message>
    <message id="waypoints">
        <source>Waypoints: {value}</source>
        <translation>Waypointy: {value}</translation>
    </message>
    <message id="wp">
        <source>WP</source>
        <translation>WP</translation>
    </message>
    <message id="yearsAgo">
        <source>{value} years ago</source>
        <translation>{value} lat temu</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message id="yesCloseApps">
        <source>Yes, close apps</source>
        <translation>Tak, zamknij aplikacje</translation>
    </message>
    <message id="helpIosBullet2NonWindows">
        <source>On this system install usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: usbmuxd, libimobiledevice-utils) so the iPhone can be reached; the app's own afc_courier moves the files.</source>
        <translation>Zainstaluj w tym systemie usbmuxd oraz idevice_id i idevicename z libimobiledevice (Debian: usbmuxd, libimobiledevice-utils), aby połączyć się z iPhone'em; pliki przenosi dołączony do aplikacji afc_courier.</translation>
    </message>
    <message id="iosToolsNeededBody">
        <source>To reach an iPhone or iPad, this system needs usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: sudo apt install usbmuxd libimobiledevice-utils); the files move through afc_courier, which comes with the app.

Install them with the package manager, reconnect the device, unlock it and press Refresh.</source>
        <translation>Aby połączyć się z iPhone'em lub iPadem, ten system potrzebuje usbmuxd oraz idevice_id i idevicename z libimobiledevice (Debian: sudo apt install usbmuxd libimobiledevice-utils); pliki przenosi afc_courier dołączony do aplikacji.

Zainstaluj je menedżerem pakietów, podłącz ponownie urządzenie, odblokuj je i naciśnij Odśwież.</translation>
    </message>
    <message id="sendUsageStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Wysyłaj anonimowe statystyki użycia</translation>
    </message>
    <message id="licences">
        <source>Licences</source>
        <translation>Licencje</translation>
    </message>
    <message id="appleSupportMissingTitle">
        <source>Apple device support missing</source>
        <translation>Brak obsługi urządzeń Apple</translation>
    </message>
    <message id="coordinatesNotReadable">
        <source>coordinates not readable</source>
        <translation>nieczytelne współrzędne</translation>
    </message>
    <message id="dropOnlyKmzFiles">
        <source>Only KMZ files can be added: {files}</source>
        <translation>Można dodawać tylko pliki KMZ: {files}</translation>
    </message>
    <message id="transferBackingUp">
        <source>Backing up…</source>
        <translation>Tworzenie kopii…</translation>
    </message>
    <message id="transferSending">
        <source>Sending…</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message id="transferChecking">
        <source>Checking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message id="transferRestoring">
        <source>Restoring…</source>
        <translation>Przywracanie…</translation>
    </message>
    <message id="transferRestored">
        <source>The previous version was put back on the device.</source>
        <translation>Poprzednia wersja została przywrócona na urządzeniu.</translation>
    </message>
    <message id="transferRestoreFailed">
        <source>Putting the previous version back failed; it is saved at {path}</source>
        <translation>Nie udało się przywrócić poprzedniej wersji; jest zapisana w {path}</translation>
    </message>
    <message id="overwriteWaypointCounts">
        <source>Waypoints: device {device}, local {local}</source>
        <translation>Punkty trasy: urządzenie {device}, lokalnie {local}</translation>
    </message>
    <message id="waypointsManyWarning">
        <source>This mission has {count} waypoints. DJI Fly is known to become unstable with more than 99 waypoints.</source>
        <translation>Ta misja ma {count} punktów trasy. DJI Fly bywa niestabilne przy ponad 99 punktach.</translation>
    </message>
    <message id="waypointsFarTooManyWarning">
        <source>This mission has {count} waypoints, far more than DJI Fly handles reliably. Consider splitting it.</source>
        <translation>Ta misja ma {count} punktów trasy, znacznie więcej, niż DJI Fly niezawodnie obsługuje. Rozważ jej podzielenie.</translation>
    </message>
    <message id="restorePreviousVersion">
        <source>Restore previous version…</source>
        <translation>Przywróć poprzednią wersję…</translation>
    </message>
    <message id="restorePreviousVersionTitle">
        <source>Restore previous version</source>
        <translation>Przywróć poprzednią wersję</translation>
    </message>
    <message id="restorePreviousVersionBody">
        <source>Choose the saved version to put back on the device. The mission on the device now is backed up first.</source>
        <translation>Wybierz zapisaną wersję do przywrócenia na urządzeniu. Misja, która jest teraz na urządzeniu, zostanie najpierw zapisana.</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message id="missionRestored">
        <source>Previous version restored</source>
        <translation>Przywrócono poprzednią wersję</translation>
    </message>
    <message id="noMissionBackups">
        <source>No earlier versions of this mission are saved on this computer.</source>
        <translation>Na tym komputerze nie zapisano wcześniejszych wersji tej misji.</translation>
    </message>
    <message id="missionMap">
        <source>Mission map</source>
        <translation>Mapa misji</translation>
    </message>
    <message id="transferCancelledUnchanged">
        <source>Cancelled; the device was not changed.</source>
        <translation>Anulowano; urządzenie nie zostało zmienione.</translation>
    </message>
    <message id="transferCancelledRestored">
        <source>Cancelled; the device was restored to the previous version.</source>
        <translation>Anulowano; na urządzeniu przywrócono poprzednią wersję.</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message id="transferRunningTitle">
        <source>A transfer is running</source>
        <translation>Trwa przesyłanie</translation>
    </message>
    <message id="transferRunningCloseBody">
        <source>Closing now stops the transfer: the device keeps its previous mission or gets it back. Close anyway?</source>
        <translation>Zamknięcie teraz zatrzyma przesyłanie: urządzenie zachowa poprzednią misję lub ją odzyska. Zamknąć mimo to?</translation>
    </message>
    <message id="stopAndClose">
        <source>Stop and close</source>
        <translation>Zatrzymaj i zamknij</translation>
    </message>
    <message id="transferProgress">
        <source>Transfer progress</source>
        <translation>Postęp przesyłania</translation>
    </message>
    <message id="sendRefusedNoWaypoints">
        <source>This mission has no readable waypoints, so it cannot be sent.</source>
        <translation>Ta misja nie ma czytelnych punktów trasy, więc nie można jej wysłać.</translation>
    </message>
    <message id="sendRefusedCoordinates">
        <source>This mission writes its coordinates as "lon, lat", which cannot be read, so it cannot be sent.</source>
        <translation>Ta misja zapisuje współrzędne jako "lon, lat", czego nie da się odczytać, więc nie można jej wysłać.</translation>
    </message>
    <message id="deviceMissionUnreadableTitle">
        <source>Device mission not readable</source>
        <translation>Misja na urządzeniu jest nieczytelna</translation>
    </message>
    <message id="deviceMissionUnreadableBody">
        <source>The mission file on the device is not a readable waypoint mission. A copy of it was saved on this computer:
{path}

Replace it anyway?</source>
        <translation>Plik misji na urządzeniu nie jest czytelną misją z punktami trasy. Jego kopię zapisano na tym komputerze:
{path}

Zastąpić mimo to?</translation>
    </message>
    <message id="replaceAnyway">
        <source>Replace anyway</source>
        <translation>Zastąp mimo to</translation>
    </message>
    <message id="routeNoteNoHeights">
        <source>The file gives no heights: every waypoint flies {height} m above the take-off point.</source>
        <translation>Plik nie podaje wysokości: każdy punkt trasy jest przelatywany {height} m nad punktem startu.</translation>
    </message>
    <message id="routeNoteMissingHeights">
        <source>Waypoints without a height fly {height} m above the take-off point: {points}.</source>
        <translation>Punkty trasy bez wysokości są przelatywane {height} m nad punktem startu: {points}.</translation>
    </message>
    <message id="routeNoteHeightsFromFirstPoint">
        <source>Heights above sea level were made relative to the first point ({altitude} m above sea level), taken as the take-off point.</source>
        <translation>Wysokości nad poziomem morza przeliczono względem pierwszego punktu ({altitude} m n.p.m.), przyjętego jako punkt startu.</translation>
    </message>
    <message id="routeNoteHeightsFromTakeOff">
        <source>Heights above sea level were made relative to the take-off altitude of {altitude} m.</source>
        <translation>Wysokości nad poziomem morza przeliczono względem wysokości startu {altitude} m.</translation>
    </message>
    <message id="routeNoteGroundHeights">
        <source>Heights above the ground were taken as heights above the take-off point.</source>
        <translation>Wysokości nad terenem przyjęto jako wysokości nad punktem startu.</translation>
    </message>
    <message id="routeNoteHeightClamped">
        <source>Heights outside {min} to {max} m were brought within that range at waypoints {points}.</source>
        <translation>Wysokości spoza zakresu od {min} do {max} m sprowadzono do tego zakresu w punktach trasy {points}.</translation>
    </message>
    <message id="routeNoteLowHeights">
        <source>Waypoints less than {height} m above the take-off point (check the terrain): {points}.</source>
        <translation>Punkty trasy niżej niż {height} m nad punktem startu (sprawdź teren): {points}.</translation>
    </message>
    <message id="routeNoteSpeedClamped">
        <source>Speeds outside {min} to {max} m/s were brought within that range at waypoints {points}.</source>
        <translation>Prędkości spoza zakresu od {min} do {max} m/s sprowadzono do tego zakresu w punktach trasy {points}.</translation>
    </message>
    <message id="routeNoteThinned">
        <source>{from} points were thinned to {to} waypoints (tolerance {tolerance} m).</source>
        <translation>{from} punktów przerzedzono do {to} punktów trasy (tolerancja {tolerance} m).</translation>
    </message>
    <message id="routeNoteToleranceRaised">
        <source>The tolerance was raised to {tolerance} m to keep at most {max} waypoints.</source>
        <translation>Tolerancję zwiększono do {tolerance} m, aby zachować najwyżej {max} punktów trasy.</translation>
    </message>
    <message id="routeNoteDetailsThinned">
        <source>Thinning also dropped points with actions, speeds, headings or points of interest: {count}.</source>
        <translation>Przerzedzanie usunęło też punkty z akcjami, prędkościami, kursami lub punktami zainteresowania: {count}.</translation>
    </message>
    <message id="routeNoteActionIgnored">
        <source>Unknown Litchi actions were ignored at waypoints {points}.</source>
        <translation>Nieznane akcje Litchi zignorowano w punktach trasy {points}.</translation>
    </message>
    <message id="routeNoteCurvesIgnored">
        <source>Curved turns were ignored: the drone flies straight to waypoints {points}.</source>
        <translation>Zakręty po łuku zignorowano: dron leci prosto do punktów trasy {points}.</translation>
    </message>
    <message id="routeNoteRotationIgnored">
        <source>Rotation directions were ignored at waypoints {points}.</source>
        <translation>Kierunki obrotu zignorowano w punktach trasy {points}.</translation>
    </message>
    <message id="routeNotePhotoIntervalIgnored">
        <source>Photo intervals were ignored at waypoints {points}.</source>
        <translation>Interwały zdjęć zignorowano w punktach trasy {points}.</translation>
    </message>
    <message id="routeNoteGimbalFocusIgnored">
        <source>Keeping the camera on the point of interest was ignored at waypoints {points}.</source>
        <translation>Utrzymywanie kamery na punkcie zainteresowania zignorowano w punktach trasy {points}.</translation>
    </message>
    <message id="routeNoteGimbalAtWaypoint">
        <source>The gimbal pitch is set on reaching waypoints {points} instead of changing gradually.</source>
        <translation>Pochylenie gimbala jest ustawiane po dotarciu do punktów trasy {points}, a nie zmieniane stopniowo.</translation>
    </message>
    <message id="routeNoteRowsSkipped">
        <source>Rows without a valid latitude and longitude were skipped: {points}.</source>
        <translation>Pominięto wiersze bez prawidłowej szerokości i długości geograficznej: {points}.</translation>
    </message>
    <message id="routeNotePointsSkipped">
        <source>Points with invalid coordinates were skipped: {count}.</source>
        <translation>Pominięto punkty z nieprawidłowymi współrzędnymi: {count}.</translation>
    </message>
    <message id="routeNoteFeetConverted">
        <source>Feet were converted to metres.</source>
        <translation>Stopy przeliczono na metry.</translation>
    </message>
    <message id="routeNoteShapesIgnored">
        <source>Shapes other than paths and points were ignored: {count}.</source>
        <translation>Zignorowano kształty inne niż ścieżki i punkty: {count}.</translation>
    </message>
    <message id="routeNotePartsJoined">
        <source>{count} paths and points were joined in file order.</source>
        <translation>{count} ścieżek i punktów połączono w kolejności z pliku.</translation>
    </message>
    <message id="routeNoteGpxWaypointsIgnored">
        <source>{count} separate waypoints were ignored: the routes and tracks were used.</source>
        <translation>Zignorowano {count} osobnych punktów: użyto tras i śladów.</translation>
    </message>
    <message id="routeErrorUnreadable">
        <source>{file} cannot be read as a KML, GPX or Litchi CSV route.</source>
        <translation>Nie można odczytać {file} jako trasy KML, GPX ani CSV Litchi.</translation>
    </message>
    <message id="routeErrorNoPoints">
        <source>{file} holds no route points.</source>
        <translation>{file} nie zawiera punktów trasy.</translation>
    </message>
    <message id="routeErrorAlreadyMission">
        <source>{file} is already a DJI waypoint mission: it can be sent as it is.</source>
        <translation>{file} jest już misją punktów trasy DJI: można ją wysłać bez zmian.</translation>
    </message>
    <message id="routeErrorCannotOpen">
        <source>{file} cannot be opened.</source>
        <translation>Nie można otworzyć {file}.</translation>
    </message>
    <message id="routeErrorUnknownType">
        <source>{file} is not a .kml, .kmz, .gpx or .csv file.</source>
        <translation>{file} nie jest plikiem .kml, .kmz, .gpx ani .csv.</translation>
    </message>
    <message id="importRoute">
        <source>Import route…</source>
        <translation>Importuj trasę…</translation>
    </message>
    <message id="importRouteTitle">
        <source>Import route</source>
        <translation>Importuj trasę</translation>
    </message>
    <message id="importRouteHeight">
        <source>Height where the file gives none</source>
        <translation>Wysokość, gdy plik jej nie podaje</translation>
    </message>
    <message id="importRouteSpeed">
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message id="importRouteMaxWaypoints">
        <source>Most waypoints</source>
        <translation>Najwięcej punktów trasy</translation>
    </message>
    <message id="importRouteTolerance">
        <source>Thinning tolerance</source>
        <translation>Tolerancja przerzedzania</translation>
    </message>
    <message id="importRouteTakeOffGiven">
        <source>Take-off altitude above sea level</source>
        <translation>Wysokość startu nad poziomem morza</translation>
    </message>
    <message id="importRouteTakeOffHint">
        <source>Unticked, the first point is taken as the take-off point.</source>
        <translation>Bez zaznaczenia pierwszy punkt jest punktem startu.</translation>
    </message>
    <message id="importRouteSummary">
        <source>{count} waypoints from {source} points</source>
        <translation>{count} punktów trasy z {source} punktów</translation>
    </message>
    <message id="importRouteNoChanges">
        <source>Nothing was dropped or changed.</source>
        <translation>Nic nie zostało usunięte ani zmienione.</translation>
    </message>
    <message id="importRouteSave">
        <source>Save to folder</source>
        <translation>Zapisz w folderze</translation>
    </message>
    <message id="importRouteSaved">
        <source>Route saved as {file}</source>
        <translation>Trasę zapisano jako {file}</translation>
    </message>
    <message id="importRouteFilter">
        <source>Routes (*.kml *.kmz *.gpx *.csv)</source>
        <translation>Trasy (*.kml *.kmz *.gpx *.csv)</translation>
    </message>
    <message id="importRouteChanges">
        <source>Changes</source>
        <translation>Zmiany</translation>
    </message>
</context>
</TS>
