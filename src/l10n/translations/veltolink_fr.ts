<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About VeltoLink</source>
        <translation>À propos de VeltoLink</translation>
    </message>
    <message id="adbConnected">
        <source>ADB connected</source>
        <translation>ADB connecté</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="autoUsbRefresh">
        <source>USB auto-refresh</source>
        <translation>Actualisation USB automatique</translation>
    </message>
    <message id="autoUsbRefreshBody">
        <source>Automatically detect USB connect/disconnect and refresh the device list.</source>
        <translation>Détecte automatiquement le branchement et le débranchement USB et actualise la liste des appareils.</translation>
    </message>
    <message id="autoRefreshRestarted">
        <source>Auto refresh restarted</source>
        <translation>Actualisation automatique relancée</translation>
    </message>
    <message id="autoUsbRefreshPausedAfterNoChanges">
        <source>Auto USB refresh paused after {seconds} seconds with no device changes.</source>
        <translation>Actualisation USB automatique en pause après {seconds} secondes sans changement d'appareil.</translation>
    </message>
    <message id="addToDeviceFailed">
        <source>Failed to add to device: {error}</source>
        <translation>Impossible d'ajouter à l'appareil : {error}</translation>
    </message>
    <message id="appsToCloseIfOpen">
        <source>Apps to close (if open)</source>
        <translation>Apps à fermer (si ouvertes)</translation>
    </message>
    <message id="browseLocalFolder">
        <source>Browse local folder</source>
        <translation>Choisir le dossier local</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="changeLog">
        <source>Change Log</source>
        <translation>Nouveautés</translation>
    </message>
    <message id="closeBlockingApps">
        <source>Close blocking apps</source>
        <translation>Fermer les apps bloquantes</translation>
    </message>
    <message id="closeDjiFly">
        <source>Close DJI Fly</source>
        <translation>Fermer DJI Fly</translation>
    </message>
    <message id="closeUpdateBanner">
        <source>Close update banner</source>
        <translation>Fermer la bannière de mise à jour</translation>
    </message>
    <message id="closeUsbAppsBody">
        <source>These apps may block USB access:

{list}

Do you want VeltoLink to close them now and continue?</source>
        <translation>Ces apps peuvent bloquer l'accès USB :

{list}

Voulez-vous que VeltoLink les ferme maintenant et continue ?</translation>
    </message>
    <message id="closeUsbAppsTitle">
        <source>Close USB apps?</source>
        <translation>Fermer les apps USB ?</translation>
    </message>
    <message id="confirmAddTitle">
        <source>Confirm add?</source>
        <translation>Confirmer l'ajout ?</translation>
    </message>
    <message id="confirmAddToDevice">
        <source>Do you want to add this mission to the device?</source>
        <translation>Voulez-vous ajouter cette mission à l'appareil ?</translation>
    </message>
    <message id="confirmDeleteDeviceMission">
        <source>Do you want to delete this mission from the device?</source>
        <translation>Voulez-vous supprimer cette mission de l'appareil ?</translation>
    </message>
    <message id="confirmDeleteLocalMission">
        <source>Do you want to delete this local mission?</source>
        <translation>Voulez-vous supprimer cette mission locale ?</translation>
    </message>
    <message id="confirmOverwriteBody">
        <source>Do you want to overwrite this mission?</source>
        <translation>Voulez-vous remplacer cette mission ?</translation>
    </message>
    <message id="confirmOverwriteTitle">
        <source>Confirm overwrite?</source>
        <translation>Confirmer le remplacement ?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message id="connectionGuideTitle">
        <source>Connection guide (ADB + MTP + iOS AFC)</source>
        <translation>Guide de connexion (ADB + MTP + iOS AFC)</translation>
    </message>
    <message id="connectionHelp">
        <source>Connection help</source>
        <translation>Aide à la connexion</translation>
    </message>
    <message id="copyLogs">
        <source>Copy logs</source>
        <translation>Copier les journaux</translation>
    </message>
    <message id="copyright">
        <source>© 2026 VeltoLink contributors</source>
        <translation>© 2026 Contributeurs de VeltoLink</translation>
    </message>
    <message id="daysAgo">
        <source>{value} days ago</source>
        <translation>il y a {value} jours</translation>
    </message>
    <message id="deleteDeviceMissionFailed">
        <source>Failed to delete device mission: {error}</source>
        <translation>Impossible de supprimer la mission de l'appareil : {error}</translation>
    </message>
    <message id="deleteDeviceMissionTitle">
        <source>Delete device mission?</source>
        <translation>Supprimer la mission de l'appareil ?</translation>
    </message>
    <message id="deleteLocalMissionFailed">
        <source>Failed to delete local mission: {error}</source>
        <translation>Impossible de supprimer la mission locale : {error}</translation>
    </message>
    <message id="deleteLocalMissionTitle">
        <source>Delete local mission?</source>
        <translation>Supprimer la mission locale ?</translation>
    </message>
    <message id="deleteMission">
        <source>Delete mission</source>
        <translation>Supprimer la mission</translation>
    </message>
    <message id="details">
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message id="deviceMissions">
        <source>Device missions</source>
        <translation>Missions de l'appareil</translation>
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
        <translation>Si l'appareil n'apparaît pas, fermez les apps qui peuvent utiliser les ressources USB et appuyez de nouveau sur Actualiser.

Apps à fermer (si ouvertes) :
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
        <translation>Appareil introuvable ?</translation>
    </message>
    <message id="devicesCount">
        <source>Devices: {count}</source>
        <translation>Appareils : {count}</translation>
    </message>
    <message id="djiFlyCloseFailed">
        <source>Unable to close DJI Fly: {error}</source>
        <translation>Impossible de fermer DJI Fly : {error}</translation>
    </message>
    <message id="djiFlyCloseSent">
        <source>DJI Fly close command sent.</source>
        <translation>Commande de fermeture de DJI Fly envoyée.</translation>
    </message>
    <message id="djiFlyDetectedOpen">
        <source>DJI Fly detected open</source>
        <translation>DJI Fly détectée ouverte</translation>
    </message>
    <message id="djiFlyOpen">
        <source>DJI Fly is open</source>
        <translation>DJI Fly est ouverte</translation>
    </message>
    <message id="djiFlyOpenBody">
        <source>DJI Fly was detected as open on the device.

For more reliable mission transfer, make sure Waypoint mode is not active.

If you want, I can close the app for you.</source>
        <translation>DJI Fly a été détectée ouverte sur l'appareil.

Pour un transfert de mission plus fiable, vérifiez que le mode Waypoint n'est pas actif.

Si vous le souhaitez, je peux fermer l'app pour vous.</translation>
    </message>
    <message id="djiFlyStateCannotVerify">
        <source>DJI Fly state cannot be verified</source>
        <translation>Impossible de vérifier l'état de DJI Fly</translation>
    </message>
    <message id="djiFlyUnknown">
        <source>Unable to verify DJI Fly status</source>
        <translation>État de DJI Fly impossible à vérifier</translation>
    </message>
    <message id="djiFlyUnknownBody">
        <source>Unable to verify whether DJI Fly is open on this device.

If it is open, we recommend keeping mission/waypoint mode disabled for more reliable transfer.</source>
        <translation>Impossible de vérifier si DJI Fly est ouverte sur cet appareil.

Si elle l'est, nous vous conseillons de laisser le mode mission/waypoint désactivé pour un transfert plus fiable.</translation>
    </message>
    <message id="djiRcNotSupported">
        <source>DJI RC not supported in MTP</source>
        <translation>DJI RC non pris en charge en MTP</translation>
    </message>
    <message id="djiRcUnsupportedBody">
        <source>This device cannot work with VeltoLink over MTP because DJI RC is locked for mission access.

Some older firmware versions allowed enabling USB debugging in Developer options.
With USB debugging enabled, DJI RC can work with VeltoLink through ADB.</source>
        <translation>Cet appareil ne peut pas fonctionner avec VeltoLink en MTP, car la DJI RC bloque l'accès aux missions.

Certaines anciennes versions du firmware permettaient d'activer le débogage USB dans les Options pour les développeurs.
Avec le débogage USB activé, la DJI RC peut fonctionner avec VeltoLink via ADB.</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed: {error}</source>
        <translation>Échec du téléchargement : {error}</translation>
    </message>
    <message id="downloadLabel">
        <source>Download: {value}</source>
        <translation>Téléchargement : {value}</translation>
    </message>
    <message id="downloadPreviewImage">
        <source>Download preview image</source>
        <translation>Télécharger l'image d'aperçu</translation>
    </message>
    <message id="downloadingAppleComponents">
        <source>Downloading Apple components...</source>
        <translation>Téléchargement des composants Apple...</translation>
    </message>
    <message id="downloadingAppleComponentsPercent">
        <source>Downloading Apple components... {percent}%</source>
        <translation>Téléchargement des composants Apple... {percent} %</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message id="fileAlreadyExists">
        <source>File already exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message id="fileAlreadyExistsBody">
        <source>The file "{file}" already exists in the local folder.

Choose what to do.</source>
        <translation>Le fichier « {file} » existe déjà dans le dossier local.

Choisissez quoi faire.</translation>
    </message>
    <message id="helpAdbBody">
        <source>Use this mode for reliable file operations when USB debugging is available. ADB is usually faster and more stable for mission upload/download.</source>
        <translation>Utilisez ce mode pour des opérations sur les fichiers fiables lorsque le débogage USB est disponible. ADB est généralement plus rapide et plus stable pour envoyer et récupérer des missions.</translation>
    </message>
    <message id="helpAdbBullet1">
        <source>On phone: enable Developer options and USB debugging.</source>
        <translation>Sur le téléphone : activez les Options pour les développeurs et le débogage USB.</translation>
    </message>
    <message id="helpAdbBullet2">
        <source>Connect USB and accept the "Allow USB debugging" prompt.</source>
        <translation>Branchez l'USB et acceptez la demande « Autoriser le débogage USB ? ».</translation>
    </message>
    <message id="helpAdbBullet3">
        <source>In VeltoLink: press Refresh and select the ADB device.</source>
        <translation>Dans VeltoLink : appuyez sur Actualiser et sélectionnez l'appareil ADB.</translation>
    </message>
    <message id="helpAdbTitle">
        <source>ADB (Android Debug Bridge)</source>
        <translation>ADB (Android Debug Bridge)</translation>
    </message>
    <message id="helpIosBody">
        <source>For DJI Fly on iPhone/iPad, VeltoLink uses Apple File Sharing through AFC.</source>
        <translation>Pour DJI Fly sur iPhone/iPad, VeltoLink utilise le partage de fichiers d'Apple via AFC.</translation>
    </message>
    <message id="helpIosBullet1">
        <source>Connect iPhone via USB and unlock it.</source>
        <translation>Branchez l'iPhone en USB et déverrouillez-le.</translation>
    </message>
    <message id="helpIosBullet2">
        <source>On Windows install iTunes from https://www.apple.com/itunes/download/win64 so Apple Mobile Device Support is present.</source>
        <translation>Sous Windows, installez iTunes depuis https://www.apple.com/itunes/download/win64 afin qu'Apple Mobile Device Support soit présent.</translation>
    </message>
    <message id="helpIosBullet3">
        <source>DJI Fly missions are read from Documents/wayline_mission.</source>
        <translation>Les missions DJI Fly sont lues dans Documents/wayline_mission.</translation>
    </message>
    <message id="helpIosTitle">
        <source>iOS (AFC / House Arrest)</source>
        <translation>iOS (AFC / House Arrest)</translation>
    </message>
    <message id="helpMtpBody">
        <source>Use this mode when ADB is unavailable, or for devices/controllers that expose storage via MTP only.</source>
        <translation>Utilisez ce mode lorsque ADB n'est pas disponible, ou pour les appareils/radiocommandes qui n'exposent leur stockage qu'en MTP.</translation>
    </message>
    <message id="helpMtpBullet1">
        <source>On phone/controller: set USB mode to File transfer (MTP).</source>
        <translation>Sur le téléphone/la radiocommande : réglez le mode USB sur Transfert de fichiers (MTP).</translation>
    </message>
    <message id="helpMtpBullet2">
        <source>Keep screen unlocked while connecting USB.</source>
        <translation>Gardez l'écran déverrouillé pendant le branchement USB.</translation>
    </message>
    <message id="helpMtpBullet3">
        <source>Press Refresh in VeltoLink and select the MTP device.</source>
        <translation>Appuyez sur Actualiser dans VeltoLink et sélectionnez l'appareil MTP.</translation>
    </message>
    <message id="helpMtpTitle">
        <source>MTP (Media Transfer Protocol)</source>
        <translation>MTP (Media Transfer Protocol)</translation>
    </message>
    <message id="helpTipsBullet1">
        <source>If MTP does not appear, close apps that can capture USB devices (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</source>
        <translation>Si MTP n'apparaît pas, fermez les apps qui peuvent accaparer les appareils USB (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</translation>
    </message>
    <message id="helpTipsBullet2">
        <source>Try reconnecting USB cable and avoid hubs/adapters during troubleshooting.</source>
        <translation>Essayez de rebrancher le câble USB et évitez les hubs/adaptateurs pendant le dépannage.</translation>
    </message>
    <message id="helpTipsBullet3">
        <source>If ADB works but MTP does not, continue with ADB for transfers when possible.</source>
        <translation>Si ADB fonctionne mais pas MTP, continuez avec ADB pour les transferts si possible.</translation>
    </message>
    <message id="helpTipsBullet4">
        <source>If neither mode appears, unplug/replug, unlock device, and press Refresh again.</source>
        <translation>Si aucun mode n'apparaît, débranchez puis rebranchez, déverrouillez l'appareil et appuyez de nouveau sur Actualiser.</translation>
    </message>
    <message id="helpTipsTitle">
        <source>Tips and Tricks</source>
        <translation>Trucs et astuces</translation>
    </message>
    <message id="hideLogs">
        <source>Hide logs</source>
        <translation>Masquer les journaux</translation>
    </message>
    <message id="hoursAgo">
        <source>{value} hours ago</source>
        <translation>il y a {value} heures</translation>
    </message>
    <message id="install">
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message id="installing">
        <source>Installing...</source>
        <translation>Installation...</translation>
    </message>
    <message id="installingDrivers">
        <source>Installing drivers...</source>
        <translation>Installation des pilotes...</translation>
    </message>
    <message id="iosInstallCompletedTitle">
        <source>iPhone driver installation completed</source>
        <translation>Installation des pilotes iPhone terminée</translation>
    </message>
    <message id="iosInstallFailedBody">
        <source>Automatic installation failed.

{error}</source>
        <translation>L'installation automatique a échoué.

{error}</translation>
    </message>
    <message id="iosInstallFailedTitle">
        <source>iPhone driver installation failed</source>
        <translation>Échec de l'installation des pilotes iPhone</translation>
    </message>
    <message id="iosInstallRebootRequired">
        <source>A system reboot is required before iPhone USB support is fully available.</source>
        <translation>Un redémarrage du système est nécessaire pour que la prise en charge USB de l'iPhone soit pleinement disponible.</translation>
    </message>
    <message id="iosInstallSuccessBody">
        <source>✅ Installation completed successfully.

If iPhone still does not connect, disconnect and reconnect it, tap Trust/Allow on the device, then press Refresh.</source>
        <translation>✅ Installation terminée avec succès.

Si l'iPhone ne se connecte toujours pas, débranchez-le puis rebranchez-le, touchez Se fier/Autoriser sur l'appareil, puis appuyez sur Actualiser.</translation>
    </message>
    <message id="iosSupportMissingBody">
        <source>An iOS device is connected, but required drivers to communicate with it are missing.

VeltoLink can download and install them for you.</source>
        <translation>Un appareil iOS est connecté, mais les pilotes nécessaires pour communiquer avec lui sont absents.

VeltoLink peut les télécharger et les installer pour vous.</translation>
    </message>
    <message id="iphoneAfcToolsMissing">
        <source>iPhone AFC tools missing in this build</source>
        <translation>Outils AFC pour iPhone absents de cette version</translation>
    </message>
    <message id="iphoneSupportRequired">
        <source>iPhone support required</source>
        <translation>Prise en charge de l'iPhone requise</translation>
    </message>
    <message id="kmzSavedTo">
        <source>KMZ saved to {path}</source>
        <translation>KMZ enregistré dans {path}</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="latestVersion">
        <source>Latest version: {value}</source>
        <translation>Dernière version : {value}</translation>
    </message>
    <message id="loadingMissions">
        <source>Loading missions from device...</source>
        <translation>Chargement des missions de l'appareil...</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message id="localCount">
        <source>Local: {count}</source>
        <translation>Locales : {count}</translation>
    </message>
    <message id="localMissions">
        <source>Local missions</source>
        <translation>Missions locales</translation>
    </message>
    <message id="localPath">
        <source>Local path: {path}</source>
        <translation>Chemin local : {path}</translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message id="logsCopied">
        <source>Logs copied to clipboard</source>
        <translation>Journaux copiés dans le presse-papiers</translation>
    </message>
    <message id="mandatoryUpdateAvailable">
        <source>Mandatory update available</source>
        <translation>Mise à jour obligatoire disponible</translation>
    </message>
    <message id="mandatoryUpdateBanner">
        <source>This app version ({currentVersion}) is deprecated and no longer supported. Update available ({version}).</source>
        <translation>Cette version de l'app ({currentVersion}) est obsolète et n'est plus prise en charge. Mise à jour disponible ({version}).</translation>
    </message>
    <message id="mandatoryUpdateBody">
        <source>An update is required. App behavior may be unstable until updated.</source>
        <translation>Une mise à jour est requise. L'app peut être instable tant qu'elle n'est pas mise à jour.</translation>
    </message>
    <message id="minsAgo">
        <source>{value} min ago</source>
        <translation>il y a {value} min</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Mission</translation>
    </message>
    <message id="missionAddedToDevice">
        <source>Mission added to device</source>
        <translation>Mission ajoutée à l'appareil</translation>
    </message>
    <message id="missionSentToDevice">
        <source>Mission sent to device</source>
        <translation>Mission envoyée à l'appareil</translation>
    </message>
    <message id="missionSourceWarning">
        <source>Mission source warning</source>
        <translation>Avertissement sur l'origine de la mission</translation>
    </message>
    <message id="missionsCount">
        <source>Missions: {count}</source>
        <translation>Missions : {count}</translation>
    </message>
    <message id="mode">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>Modifiée</translation>
    </message>
    <message id="modifiedAt">
        <source>Modified at: {value}</source>
        <translation>Modifiée le : {value}</translation>
    </message>
    <message id="monthsAgo">
        <source>{value} months ago</source>
        <translation>il y a {value} mois</translation>
    </message>
    <message id="mtpAccessBlockedApplePreviewHint">
        <source>Apple Preview is active: close Preview, then press Refresh.</source>
        <translation>Apple Preview est actif : fermez Aperçu, puis appuyez sur Actualiser.</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndRefresh">
        <source>Close any apps that may be using USB resources.</source>
        <translation>Fermez les apps qui peuvent utiliser les ressources USB.</translation>
    </message>
    <message id="mtpAccessBlockedReconnectCableNote">
        <source>After closing the apps that may be blocking the USB port, if you still do not see your device, try unplugging and reconnecting the cable.</source>
        <translation>Après avoir fermé les apps qui peuvent bloquer le port USB, si vous ne voyez toujours pas votre appareil, essayez de débrancher et de rebrancher le câble.</translation>
    </message>
    <message id="mtpReenumerationHintBody">
        <source>If USB still does not work after closing apps, unplug and reconnect the USB cable, or switch USB mode on the phone (Photo transfer, then File transfer).</source>
        <translation>Si l'USB ne fonctionne toujours pas après la fermeture des apps, débranchez et rebranchez le câble USB, ou changez le mode USB sur le téléphone (Transfert de photos, puis Transfert de fichiers).</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndAutoRefresh">
        <source>Close any apps that may be using USB resources. With USB auto-refresh active, wait a few seconds for a new detection or press {refresh}.</source>
        <translation>Fermez les apps qui peuvent utiliser les ressources USB. Avec l'actualisation USB automatique active, attendez quelques secondes une nouvelle détection ou appuyez sur {refresh}.</translation>
    </message>
    <message id="mtpAccessBlockedDetectedProcesses">
        <source>Detected processes that may be locking USB:</source>
        <translation>Processus détectés qui peuvent bloquer l'USB :</translation>
    </message>
    <message id="mtpAccessBlockedIntro">
        <source>VeltoLink can see the USB device, but something is preventing access to it.</source>
        <translation>VeltoLink voit l'appareil USB, mais quelque chose en empêche l'accès.</translation>
    </message>
    <message id="mtpAccessBlockedNoProcessIdentified">
        <source>No blocking process was identified automatically.</source>
        <translation>Aucun processus bloquant n'a été identifié automatiquement.</translation>
    </message>
    <message id="mtpAccessBlockedPtpCameraHint">
        <source>PTPCamera is active: close Preview/Photos/Image Capture, then press Refresh.</source>
        <translation>PTPCamera est actif : fermez Aperçu/Photos/Transfert d'images, puis appuyez sur Actualiser.</translation>
    </message>
    <message id="mtpAccessBlockedUnknownProcess">
        <source>• Unknown process</source>
        <translation>• Processus inconnu</translation>
    </message>
    <message id="mtpUsbOwnerLikelyCause">
        <source>An exclusive USB lock was detected: this is the most likely root cause.</source>
        <translation>Un verrou USB exclusif a été détecté : c'est la cause la plus probable.</translation>
    </message>
    <message id="usbExclusiveOwnerBy">
        <source>Exclusive USB lock holder: {owner}</source>
        <translation>Verrou USB exclusif détenu par : {owner}</translation>
    </message>
    <message id="usbExclusiveOwnerGeneric">
        <source>Exclusive USB lock holder</source>
        <translation>Verrou USB exclusif actif</translation>
    </message>
    <message id="mtpConnected">
        <source>USB connected</source>
        <translation>USB connecté</translation>
    </message>
    <message id="mtpDetectedNotAccessible">
        <source>USB device detected, but not accessible</source>
        <translation>Appareil USB détecté, mais inaccessible</translation>
    </message>
    <message id="mtpNotReadableShort">
        <source>USB not readable</source>
        <translation>USB illisible</translation>
    </message>
    <message id="mtpNotReadableTitle">
        <source>USB device not readable</source>
        <translation>Appareil USB illisible</translation>
    </message>
    <message id="mtpUnreadableHintBody">
        <source>The selected USB device is visible on USB, but cannot be read with the USB protocol.

Possible causes:
• An app is locking USB access.
• The phone/controller is not in File transfer USB mode.

VeltoLink currently does not detect any USB-blocking apps, so the most likely cause is that the device is not in File Transfer mode.

Please set USB mode to File transfer USB, then press Refresh.
Alternatively, enable USB debugging in the device Developer options and connect via ADB.</source>
        <translation>L'appareil USB sélectionné est visible en USB, mais ne peut pas être lu avec le protocole USB.

Causes possibles :
• Une app bloque l'accès USB.
• Le téléphone/la radiocommande n'est pas en mode USB Transfert de fichiers.

VeltoLink ne détecte actuellement aucune app bloquant l'USB : la cause la plus probable est donc que l'appareil n'est pas en mode Transfert de fichiers.

Réglez le mode USB sur Transfert de fichiers, puis appuyez sur Actualiser.
Vous pouvez aussi activer le débogage USB dans les Options pour les développeurs de l'appareil et vous connecter via ADB.</translation>
    </message>
    <message id="nerd">
        <source>Nerd</source>
        <translation>Nerd</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message id="noKmz">
        <source>No KMZ files found in the selected folder.</source>
        <translation>Aucun fichier KMZ trouvé dans le dossier sélectionné.</translation>
    </message>
    <message id="noLocalFolder">
        <source>No local folder selected</source>
        <translation>Aucun dossier local sélectionné</translation>
    </message>
    <message id="connectDeviceToViewMissions">
        <source>Connect a device to view missions.</source>
        <translation>Connectez un appareil pour voir les missions.</translation>
    </message>
    <message id="noMissions">
        <source>No missions found for the selected device.</source>
        <translation>Aucune mission trouvée sur l'appareil sélectionné.</translation>
    </message>
    <message id="nonVeltoMissionBody">
        <source>This mission appears not created with the tools in the Velto ecosystem. Please try Plotwick.</source>
        <translation>Cette mission ne semble pas avoir été créée avec les outils de l'écosystème Velto. Essayez Plotwick.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="oneDayAgo">
        <source>1 day ago</source>
        <translation>il y a 1 jour</translation>
    </message>
    <message id="oneHourAgo">
        <source>1 hour ago</source>
        <translation>il y a 1 heure</translation>
    </message>
    <message id="oneMonthAgo">
        <source>1 month ago</source>
        <translation>il y a 1 mois</translation>
    </message>
    <message id="oneYearAgo">
        <source>1 year ago</source>
        <translation>il y a 1 an</translation>
    </message>
    <message id="openSite">
        <source>Open site</source>
        <translation>Ouvrir le site</translation>
    </message>
    <message id="overwrite">
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message id="path">
        <source>Path: {value}</source>
        <translation>Chemin : {value}</translation>
    </message>
    <message id="plannerUrlLabel">
        <source>veltolink.app/planner</source>
        <translation>veltolink.app/planner</translation>
    </message>
    <message id="pois">
        <source>POI: {value}</source>
        <translation>POI : {value}</translation>
    </message>
    <message id="preparingInstallation">
        <source>Preparing installation...</source>
        <translation>Préparation de l'installation...</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message id="previewDownloadFailed">
        <source>Preview download failed: {error}</source>
        <translation>Échec du téléchargement de l'aperçu : {error}</translation>
    </message>
    <message id="previewSaveFailed">
        <source>Preview save failed: {error}</source>
        <translation>Échec de l'enregistrement de l'aperçu : {error}</translation>
    </message>
    <message id="previewSavedTo">
        <source>Preview saved to {path}</source>
        <translation>Aperçu enregistré dans {path}</translation>
    </message>
    <message id="proceedMissionTransfer">
        <source>Proceed with mission transfer</source>
        <translation>Poursuivre le transfert</translation>
    </message>
    <message id="proceedMissionTransferCountdown">
        <source>Proceed with mission transfer ({seconds}s)</source>
        <translation>Poursuivre le transfert ({seconds} s)</translation>
    </message>
    <message id="refreshDevices">
        <source>Refresh devices</source>
        <translation>Actualiser les appareils</translation>
    </message>
    <message id="refreshLocalMissions">
        <source>Refresh local missions</source>
        <translation>Actualiser les missions locales</translation>
    </message>
    <message id="refreshMission">
        <source>Refresh missions</source>
        <translation>Actualiser les missions</translation>
    </message>
    <message id="selectDevice">
        <source>Select device</source>
        <translation>Choisir un appareil</translation>
    </message>
    <message id="sendToDeviceFailed">
        <source>Failed to send to device: {error}</source>
        <translation>Échec de l'envoi vers l'appareil : {error}</translation>
    </message>
    <message id="sendToDeviceOverwrite">
        <source>Send to device (overwrite)</source>
        <translation>Envoyer vers l'appareil (remplacer)</translation>
    </message>
    <message id="sendToLocalAdd">
        <source>Send to local missions (add)</source>
        <translation>Envoyer vers les missions locales (ajouter)</translation>
    </message>
    <message id="sensitiveAppsDetected">
        <source>Sensitive apps detected</source>
        <translation>Apps sensibles détectées</translation>
    </message>
    <message id="sensitiveAppsWarningBody">
        <source>These apps may interfere with USB access:

{list}

For safety, VeltoLink will not force-close them.
Please close them manually to avoid possible data loss.</source>
        <translation>Ces apps peuvent perturber l'accès USB :

{list}

Par sécurité, VeltoLink ne les fermera pas de force.
Fermez-les manuellement pour éviter toute perte de données.</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="showLogs">
        <source>Show logs</source>
        <translation>Afficher les journaux</translation>
    </message>
    <message id="smart">
        <source>Smart</source>
        <translation>Intelligent</translation>
    </message>
    <message id="smartModeInfoBody">
        <source>Smart mode automatically selects the best available connection for the connected device and hides everything you do not need for a cleaner interface.</source>
        <translation>Le mode Intelligent choisit automatiquement la meilleure connexion disponible pour l'appareil connecté et masque tout ce dont vous n'avez pas besoin, pour une interface plus claire.</translation>
    </message>
    <message id="smartModeInfoTitle">
        <source>What Smart mode does</source>
        <translation>Ce que fait le mode Intelligent</translation>
    </message>
    <message id="smartModeInfoTooltip">
        <source>What this setting does</source>
        <translation>Ce que fait ce réglage</translation>
    </message>
    <message id="systemDefault">
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message id="unableOpenMissionDetails">
        <source>Unable to open mission details: {error}</source>
        <translation>Impossible d'ouvrir les détails de la mission : {error}</translation>
    </message>
    <message id="unknownDevice">
        <source>Unknown device</source>
        <translation>Appareil inconnu</translation>
    </message>
    <message id="updateAvailableBody">
        <source>A new update is available.</source>
        <translation>Une nouvelle mise à jour est disponible.</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message id="updateBannerOptional">
        <source>Update available ({version}). Tap for details/download.</source>
        <translation>Mise à jour disponible ({version}). Cliquez pour les détails/le téléchargement.</translation>
    </message>
    <message id="updateRecommended">
        <source>Update recommended</source>
        <translation>Mise à jour recommandée</translation>
    </message>
    <message id="updateRecommendedBody">
        <source>This app version is no longer supported. Updating is strongly recommended for a better experience.</source>
        <translation>Cette version de l'app n'est plus prise en charge. Nous vous recommandons vivement de la mettre à jour pour une meilleure expérience.</translation>
    </message>
    <message id="usbModeCheck">
        <source>USB mode check</source>
        <translation>Vérification du mode USB</translation>
    </message>
    <message id="mtpModeHintBody">
        <source>The phone is visible, but Android folders are not exposed.

This usually means USB mode is set to Photo transfer (Photo transfer).
On the phone, switch USB mode to File transfer USB.

If already in USB, unlock the phone and accept any USB access prompts.</source>
        <translation>Le téléphone est visible, mais les dossiers Android ne sont pas exposés.

Cela signifie généralement que le mode USB est réglé sur Transfert de photos (PTP).
Sur le téléphone, passez le mode USB sur Transfert de fichiers.

S'il est déjà en Transfert de fichiers, déverrouillez le téléphone et acceptez les demandes d'accès USB.</translation>
    </message>
    <message id="version">
        <source>Version {value}</source>
        <translation>Version {value}</translation>
    </message>
    <message id="waypoints">
        <source>Waypoints: {value}</source>
        <translation>Waypoints : {value}</translation>
    </message>
    <message id="wp">
        <source>WP</source>
        <translation>WP</translation>
    </message>
    <message id="yearsAgo">
        <source>{value} years ago</source>
        <translation>il y a {value} ans</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message id="yesCloseApps">
        <source>Yes, close apps</source>
        <translation>Oui, fermer les apps</translation>
    </message>
    <message id="helpIosBullet2NonWindows">
        <source>On this system install usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: usbmuxd, libimobiledevice-utils) so the iPhone can be reached; the app's own afc_courier moves the files.</source>
        <translation>Sur ce système, installe usbmuxd ainsi que idevice_id et idevicename de libimobiledevice (Debian : usbmuxd, libimobiledevice-utils) pour joindre l'iPhone ; les fichiers passent par afc_courier, fourni avec l'application.</translation>
    </message>
    <message id="iosToolsNeededBody">
        <source>To reach an iPhone or iPad, this system needs usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: sudo apt install usbmuxd libimobiledevice-utils); the files move through afc_courier, which comes with the app.

Install them with the package manager, reconnect the device, unlock it and press Refresh.</source>
        <translation>Pour joindre un iPhone ou un iPad, ce système a besoin de usbmuxd ainsi que de idevice_id et idevicename de libimobiledevice (Debian : sudo apt install usbmuxd libimobiledevice-utils) ; les fichiers passent par afc_courier, fourni avec l'application.

Installe-les avec le gestionnaire de paquets, reconnecte l'appareil, déverrouille-le et appuie sur Actualiser.</translation>
    </message>
    <message id="sendUsageStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Envoyer des statistiques d'utilisation anonymes</translation>
    </message>
    <message id="licences">
        <source>Licences</source>
        <translation>Licences</translation>
    </message>
    <message id="appleSupportMissingTitle">
        <source>Apple device support missing</source>
        <translation>Prise en charge des appareils Apple absente</translation>
    </message>
    <message id="coordinatesNotReadable">
        <source>coordinates not readable</source>
        <translation>coordonnées illisibles</translation>
    </message>
    <message id="dropOnlyKmzFiles">
        <source>Only KMZ files can be added: {files}</source>
        <translation>Seuls les fichiers KMZ peuvent être ajoutés : {files}</translation>
    </message>
    <message id="transferBackingUp">
        <source>Backing up…</source>
        <translation>Sauvegarde…</translation>
    </message>
    <message id="transferSending">
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message id="transferChecking">
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message id="transferRestoring">
        <source>Restoring…</source>
        <translation>Restauration…</translation>
    </message>
    <message id="transferRestored">
        <source>The previous version was put back on the device.</source>
        <translation>La version précédente a été remise sur l’appareil.</translation>
    </message>
    <message id="transferRestoreFailed">
        <source>Putting the previous version back failed; it is saved at {path}</source>
        <translation>La remise de la version précédente a échoué ; elle est enregistrée dans {path}</translation>
    </message>
    <message id="overwriteWaypointCounts">
        <source>Waypoints: device {device}, local {local}</source>
        <translation>Points de passage : appareil {device}, local {local}</translation>
    </message>
    <message id="waypointsManyWarning">
        <source>This mission has {count} waypoints. DJI Fly is known to become unstable with more than 99 waypoints.</source>
        <translation>Cette mission compte {count} points de passage. DJI Fly devient souvent instable au-delà de 99.</translation>
    </message>
    <message id="waypointsFarTooManyWarning">
        <source>This mission has {count} waypoints, far more than DJI Fly handles reliably. Consider splitting it.</source>
        <translation>Cette mission compte {count} points de passage, bien plus que DJI Fly ne gère de façon fiable. Pensez à la diviser.</translation>
    </message>
    <message id="restorePreviousVersion">
        <source>Restore previous version…</source>
        <translation>Restaurer la version précédente…</translation>
    </message>
    <message id="restorePreviousVersionTitle">
        <source>Restore previous version</source>
        <translation>Restaurer la version précédente</translation>
    </message>
    <message id="restorePreviousVersionBody">
        <source>Choose the saved version to put back on the device. The mission on the device now is backed up first.</source>
        <translation>Choisissez la version enregistrée à remettre sur l’appareil. La mission actuellement sur l’appareil est d’abord sauvegardée.</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message id="missionRestored">
        <source>Previous version restored</source>
        <translation>Version précédente restaurée</translation>
    </message>
    <message id="noMissionBackups">
        <source>No earlier versions of this mission are saved on this computer.</source>
        <translation>Aucune version antérieure de cette mission n’est enregistrée sur cet ordinateur.</translation>
    </message>
    <message id="missionMap">
        <source>Mission map</source>
        <translation>Carte de la mission</translation>
    </message>
    <message id="transferCancelledUnchanged">
        <source>Cancelled; the device was not changed.</source>
        <translation>Annulé ; l'appareil n'a pas été modifié.</translation>
    </message>
    <message id="transferCancelledRestored">
        <source>Cancelled; the device was restored to the previous version.</source>
        <translation>Annulé ; la version précédente a été restaurée sur l'appareil.</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message id="transferRunningTitle">
        <source>A transfer is running</source>
        <translation>Un transfert est en cours</translation>
    </message>
    <message id="transferRunningCloseBody">
        <source>Closing now stops the transfer: the device keeps its previous mission or gets it back. Close anyway?</source>
        <translation>Fermer maintenant arrête le transfert : l'appareil garde sa mission précédente ou la récupère. Fermer quand même ?</translation>
    </message>
    <message id="stopAndClose">
        <source>Stop and close</source>
        <translation>Arrêter et fermer</translation>
    </message>
    <message id="transferProgress">
        <source>Transfer progress</source>
        <translation>Progression du transfert</translation>
    </message>
    <message id="sendRefusedNoWaypoints">
        <source>This mission has no readable waypoints, so it cannot be sent.</source>
        <translation>Cette mission n'a aucun point de passage lisible ; elle ne peut pas être envoyée.</translation>
    </message>
    <message id="sendRefusedCoordinates">
        <source>This mission writes its coordinates as "lon, lat", which cannot be read, so it cannot be sent.</source>
        <translation>Cette mission écrit ses coordonnées sous la forme "lon, lat", illisible ; elle ne peut pas être envoyée.</translation>
    </message>
    <message id="deviceMissionUnreadableTitle">
        <source>Device mission not readable</source>
        <translation>Mission de l'appareil illisible</translation>
    </message>
    <message id="deviceMissionUnreadableBody">
        <source>The mission file on the device is not a readable waypoint mission. A copy of it was saved on this computer:
{path}

Replace it anyway?</source>
        <translation>Le fichier de mission sur l'appareil n'est pas une mission de points de passage lisible. Une copie a été enregistrée sur cet ordinateur :
{path}

Le remplacer quand même ?</translation>
    </message>
    <message id="replaceAnyway">
        <source>Replace anyway</source>
        <translation>Remplacer quand même</translation>
    </message>
    <message id="routeNoteNoHeights">
        <source>The file gives no heights: every waypoint flies {height} m above the take-off point.</source>
        <translation>Le fichier ne donne aucune hauteur : chaque point de passage est volé à {height} m au-dessus du point de décollage.</translation>
    </message>
    <message id="routeNoteMissingHeights">
        <source>Waypoints without a height fly {height} m above the take-off point: {points}.</source>
        <translation>Les points de passage sans hauteur sont volés à {height} m au-dessus du point de décollage : {points}.</translation>
    </message>
    <message id="routeNoteHeightsFromFirstPoint">
        <source>Heights above sea level were made relative to the first point ({altitude} m above sea level), taken as the take-off point.</source>
        <translation>Les hauteurs au-dessus du niveau de la mer ont été rapportées au premier point ({altitude} m d’altitude), pris comme point de décollage.</translation>
    </message>
    <message id="routeNoteHeightsFromTakeOff">
        <source>Heights above sea level were made relative to the take-off altitude of {altitude} m.</source>
        <translation>Les hauteurs au-dessus du niveau de la mer ont été rapportées à l’altitude de décollage de {altitude} m.</translation>
    </message>
    <message id="routeNoteGroundHeights">
        <source>Heights above the ground were taken as heights above the take-off point.</source>
        <translation>Les hauteurs au-dessus du sol ont été prises comme hauteurs au-dessus du point de décollage.</translation>
    </message>
    <message id="routeNoteHeightClamped">
        <source>Heights outside {min} to {max} m were brought within that range at waypoints {points}.</source>
        <translation>Les hauteurs hors de {min} à {max} m ont été ramenées dans cette plage aux points de passage {points}.</translation>
    </message>
    <message id="routeNoteLowHeights">
        <source>Waypoints less than {height} m above the take-off point (check the terrain): {points}.</source>
        <translation>Points de passage à moins de {height} m au-dessus du point de décollage (vérifiez le relief) : {points}.</translation>
    </message>
    <message id="routeNoteSpeedClamped">
        <source>Speeds outside {min} to {max} m/s were brought within that range at waypoints {points}.</source>
        <translation>Les vitesses hors de {min} à {max} m/s ont été ramenées dans cette plage aux points de passage {points}.</translation>
    </message>
    <message id="routeNoteThinned">
        <source>{from} points were thinned to {to} waypoints (tolerance {tolerance} m).</source>
        <translation>{from} points ont été réduits à {to} points de passage (tolérance {tolerance} m).</translation>
    </message>
    <message id="routeNoteToleranceRaised">
        <source>The tolerance was raised to {tolerance} m to keep at most {max} waypoints.</source>
        <translation>La tolérance a été portée à {tolerance} m pour garder au plus {max} points de passage.</translation>
    </message>
    <message id="routeNoteDetailsThinned">
        <source>Thinning also dropped points with actions, speeds, headings or points of interest: {count}.</source>
        <translation>La réduction a aussi supprimé des points avec actions, vitesses, caps ou points d’intérêt : {count}.</translation>
    </message>
    <message id="routeNoteActionIgnored">
        <source>Unknown Litchi actions were ignored at waypoints {points}.</source>
        <translation>Des actions Litchi inconnues ont été ignorées aux points de passage {points}.</translation>
    </message>
    <message id="routeNoteCurvesIgnored">
        <source>Curved turns were ignored: the drone flies straight to waypoints {points}.</source>
        <translation>Les virages courbes ont été ignorés : le drone vole en ligne droite vers les points de passage {points}.</translation>
    </message>
    <message id="routeNoteRotationIgnored">
        <source>Rotation directions were ignored at waypoints {points}.</source>
        <translation>Les sens de rotation ont été ignorés aux points de passage {points}.</translation>
    </message>
    <message id="routeNotePhotoIntervalIgnored">
        <source>Photo intervals were ignored at waypoints {points}.</source>
        <translation>Les intervalles de photos ont été ignorés aux points de passage {points}.</translation>
    </message>
    <message id="routeNoteGimbalFocusIgnored">
        <source>Keeping the camera on the point of interest was ignored at waypoints {points}.</source>
        <translation>Le maintien de la caméra sur le point d’intérêt a été ignoré aux points de passage {points}.</translation>
    </message>
    <message id="routeNoteGimbalAtWaypoint">
        <source>The gimbal pitch is set on reaching waypoints {points} instead of changing gradually.</source>
        <translation>L’inclinaison de la nacelle est réglée en atteignant les points de passage {points} au lieu de varier progressivement.</translation>
    </message>
    <message id="routeNoteRowsSkipped">
        <source>Rows without a valid latitude and longitude were skipped: {points}.</source>
        <translation>Les lignes sans latitude et longitude valides ont été ignorées : {points}.</translation>
    </message>
    <message id="routeNotePointsSkipped">
        <source>Points with invalid coordinates were skipped: {count}.</source>
        <translation>Les points aux coordonnées non valides ont été ignorés : {count}.</translation>
    </message>
    <message id="routeNoteFeetConverted">
        <source>Feet were converted to metres.</source>
        <translation>Les pieds ont été convertis en mètres.</translation>
    </message>
    <message id="routeNoteShapesIgnored">
        <source>Shapes other than paths and points were ignored: {count}.</source>
        <translation>Les formes autres que les tracés et les points ont été ignorées : {count}.</translation>
    </message>
    <message id="routeNotePartsJoined">
        <source>{count} paths and points were joined in file order.</source>
        <translation>{count} tracés et points ont été joints dans l’ordre du fichier.</translation>
    </message>
    <message id="routeNoteGpxWaypointsIgnored">
        <source>{count} separate waypoints were ignored: the routes and tracks were used.</source>
        <translation>{count} points isolés ont été ignorés : les itinéraires et traces ont été utilisés.</translation>
    </message>
    <message id="routeErrorUnreadable">
        <source>{file} cannot be read as a KML, GPX or Litchi CSV route.</source>
        <translation>{file} ne peut pas être lu comme itinéraire KML, GPX ou CSV Litchi.</translation>
    </message>
    <message id="routeErrorNoPoints">
        <source>{file} holds no route points.</source>
        <translation>{file} ne contient aucun point d’itinéraire.</translation>
    </message>
    <message id="routeErrorAlreadyMission">
        <source>{file} is already a DJI waypoint mission: it can be sent as it is.</source>
        <translation>{file} est déjà une mission de points de passage DJI : elle peut être envoyée telle quelle.</translation>
    </message>
    <message id="routeErrorCannotOpen">
        <source>{file} cannot be opened.</source>
        <translation>Impossible d’ouvrir {file}.</translation>
    </message>
    <message id="routeErrorUnknownType">
        <source>{file} is not a .kml, .kmz, .gpx or .csv file.</source>
        <translation>{file} n’est pas un fichier .kml, .kmz, .gpx ou .csv.</translation>
    </message>
    <message id="importRoute">
        <source>Import route…</source>
        <translation>Importer un itinéraire…</translation>
    </message>
    <message id="importRouteTitle">
        <source>Import route</source>
        <translation>Importer un itinéraire</translation>
    </message>
    <message id="importRouteHeight">
        <source>Height where the file gives none</source>
        <translation>Hauteur là où le fichier n’en donne pas</translation>
    </message>
    <message id="importRouteSpeed">
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message id="importRouteMaxWaypoints">
        <source>Most waypoints</source>
        <translation>Points de passage au plus</translation>
    </message>
    <message id="importRouteTolerance">
        <source>Thinning tolerance</source>
        <translation>Tolérance de réduction</translation>
    </message>
    <message id="importRouteTakeOffGiven">
        <source>Take-off altitude above sea level</source>
        <translation>Altitude de décollage au-dessus du niveau de la mer</translation>
    </message>
    <message id="importRouteTakeOffHint">
        <source>Unticked, the first point is taken as the take-off point.</source>
        <translation>Non cochée, le premier point est pris comme point de décollage.</translation>
    </message>
    <message id="importRouteSummary">
        <source>{count} waypoints from {source} points</source>
        <translation>{count} points de passage à partir de {source} points</translation>
    </message>
    <message id="importRouteNoChanges">
        <source>Nothing was dropped or changed.</source>
        <translation>Rien n’a été supprimé ni modifié.</translation>
    </message>
    <message id="importRouteSave">
        <source>Save to folder</source>
        <translation>Enregistrer dans le dossier</translation>
    </message>
    <message id="importRouteSaved">
        <source>Route saved as {file}</source>
        <translation>Itinéraire enregistré sous {file}</translation>
    </message>
    <message id="importRouteFilter">
        <source>Routes (*.kml *.kmz *.gpx *.csv)</source>
        <translation>Itinéraires (*.kml *.kmz *.gpx *.csv)</translation>
    </message>
    <message id="importRouteChanges">
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
</context>
</TS>
