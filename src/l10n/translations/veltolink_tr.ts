<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About VeltoLink</source>
        <translation>VeltoLink Hakkında</translation>
    </message>
    <message id="adbConnected">
        <source>ADB connected</source>
        <translation>ADB bağlı</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message id="autoUsbRefresh">
        <source>USB auto-refresh</source>
        <translation>Otomatik USB yenileme</translation>
    </message>
    <message id="autoUsbRefreshBody">
        <source>Automatically detect USB connect/disconnect and refresh the device list.</source>
        <translation>USB bağlanma/ayrılmayı otomatik algıla ve cihaz listesini yenile.</translation>
    </message>
    <message id="autoRefreshRestarted">
        <source>Auto refresh restarted</source>
        <translation>Otomatik yenileme yeniden başlatıldı</translation>
    </message>
    <message id="autoUsbRefreshPausedAfterNoChanges">
        <source>Auto USB refresh paused after {seconds} seconds with no device changes.</source>
        <translation>Otomatik USB yenileme, {seconds} saniye boyunca cihazlarda değişiklik olmadığı için duraklatıldı.</translation>
    </message>
    <message id="addToDeviceFailed">
        <source>Failed to add to device: {error}</source>
        <translation>Cihaza eklenemedi: {error}</translation>
    </message>
    <message id="appsToCloseIfOpen">
        <source>Apps to close (if open)</source>
        <translation>Kapatılacak uygulamalar (açıksa)</translation>
    </message>
    <message id="browseLocalFolder">
        <source>Browse local folder</source>
        <translation>Yerel klasöre göz at</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="changeLog">
        <source>Change Log</source>
        <translation>Değişiklik Günlüğü</translation>
    </message>
    <message id="closeBlockingApps">
        <source>Close blocking apps</source>
        <translation>Engelleyen uygulamaları kapat</translation>
    </message>
    <message id="closeDjiFly">
        <source>Close DJI Fly</source>
        <translation>DJI Fly'ı kapat</translation>
    </message>
    <message id="closeUpdateBanner">
        <source>Close update banner</source>
        <translation>Güncelleme bildirimini kapat</translation>
    </message>
    <message id="closeUsbAppsBody">
        <source>These apps may block USB access:

{list}

Do you want VeltoLink to close them now and continue?</source>
        <translation>Bu uygulamalar USB erişimini engelleyebilir:

{list}

VeltoLink bunları şimdi kapatıp devam etsin mi?</translation>
    </message>
    <message id="closeUsbAppsTitle">
        <source>Close USB apps?</source>
        <translation>USB uygulamaları kapatılsın mı?</translation>
    </message>
    <message id="confirmAddTitle">
        <source>Confirm add?</source>
        <translation>Ekleme onaylansın mı?</translation>
    </message>
    <message id="confirmAddToDevice">
        <source>Do you want to add this mission to the device?</source>
        <translation>Bu görevi cihaza eklemek istiyor musunuz?</translation>
    </message>
    <message id="confirmDeleteDeviceMission">
        <source>Do you want to delete this mission from the device?</source>
        <translation>Bu görevi cihazdan silmek istiyor musunuz?</translation>
    </message>
    <message id="confirmDeleteLocalMission">
        <source>Do you want to delete this local mission?</source>
        <translation>Bu yerel görevi silmek istiyor musunuz?</translation>
    </message>
    <message id="confirmOverwriteBody">
        <source>Do you want to overwrite this mission?</source>
        <translation>Bu görevin üzerine yazmak istiyor musunuz?</translation>
    </message>
    <message id="confirmOverwriteTitle">
        <source>Confirm overwrite?</source>
        <translation>Üzerine yazma onaylansın mı?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message id="connectionGuideTitle">
        <source>Connection guide (ADB + MTP + iOS AFC)</source>
        <translation>Bağlantı kılavuzu (ADB + MTP + iOS AFC)</translation>
    </message>
    <message id="connectionHelp">
        <source>Connection help</source>
        <translation>Bağlantı yardımı</translation>
    </message>
    <message id="copyLogs">
        <source>Copy logs</source>
        <translation>Günlükleri kopyala</translation>
    </message>
    <message id="copyright">
        <source>© 2026 VeltoLink contributors</source>
        <translation>© 2026 VeltoLink katkıda bulunanları</translation>
    </message>
    <message id="daysAgo">
        <source>{value} days ago</source>
        <translation>{value} gün önce</translation>
    </message>
    <message id="deleteDeviceMissionFailed">
        <source>Failed to delete device mission: {error}</source>
        <translation>Cihazdaki görev silinemedi: {error}</translation>
    </message>
    <message id="deleteDeviceMissionTitle">
        <source>Delete device mission?</source>
        <translation>Cihazdaki görev silinsin mi?</translation>
    </message>
    <message id="deleteLocalMissionFailed">
        <source>Failed to delete local mission: {error}</source>
        <translation>Yerel görev silinemedi: {error}</translation>
    </message>
    <message id="deleteLocalMissionTitle">
        <source>Delete local mission?</source>
        <translation>Yerel görev silinsin mi?</translation>
    </message>
    <message id="deleteMission">
        <source>Delete mission</source>
        <translation>Görevi sil</translation>
    </message>
    <message id="details">
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Cihaz</translation>
    </message>
    <message id="deviceMissions">
        <source>Device missions</source>
        <translation>Cihazdaki görevler</translation>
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
        <translation>Cihaz görünmüyorsa USB kaynaklarını kullanabilecek uygulamaları kapatın ve yeniden Yenile'ye basın.

Kapatılacak uygulamalar (açıksa):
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
        <translation>Cihaz bulunamadı mı?</translation>
    </message>
    <message id="devicesCount">
        <source>Devices: {count}</source>
        <translation>Cihazlar: {count}</translation>
    </message>
    <message id="djiFlyCloseFailed">
        <source>Unable to close DJI Fly: {error}</source>
        <translation>DJI Fly kapatılamadı: {error}</translation>
    </message>
    <message id="djiFlyCloseSent">
        <source>DJI Fly close command sent.</source>
        <translation>DJI Fly kapatma komutu gönderildi.</translation>
    </message>
    <message id="djiFlyDetectedOpen">
        <source>DJI Fly detected open</source>
        <translation>DJI Fly açık algılandı</translation>
    </message>
    <message id="djiFlyOpen">
        <source>DJI Fly is open</source>
        <translation>DJI Fly açık</translation>
    </message>
    <message id="djiFlyOpenBody">
        <source>DJI Fly was detected as open on the device.

For more reliable mission transfer, make sure Waypoint mode is not active.

If you want, I can close the app for you.</source>
        <translation>Cihazda DJI Fly açık olarak algılandı.

Görev aktarımının daha güvenilir olması için Waypoint modunun etkin olmadığından emin olun.

İsterseniz uygulamayı sizin yerinize kapatabilirim.</translation>
    </message>
    <message id="djiFlyStateCannotVerify">
        <source>DJI Fly state cannot be verified</source>
        <translation>DJI Fly durumu doğrulanamıyor</translation>
    </message>
    <message id="djiFlyUnknown">
        <source>Unable to verify DJI Fly status</source>
        <translation>DJI Fly durumu doğrulanamadı</translation>
    </message>
    <message id="djiFlyUnknownBody">
        <source>Unable to verify whether DJI Fly is open on this device.

If it is open, we recommend keeping mission/waypoint mode disabled for more reliable transfer.</source>
        <translation>DJI Fly'ın bu cihazda açık olup olmadığı doğrulanamadı.

Açıksa, daha güvenilir bir aktarım için görev/waypoint modunu kapalı tutmanızı öneririz.</translation>
    </message>
    <message id="djiRcNotSupported">
        <source>DJI RC not supported in MTP</source>
        <translation>DJI RC, MTP üzerinden desteklenmiyor</translation>
    </message>
    <message id="djiRcUnsupportedBody">
        <source>This device cannot work with VeltoLink over MTP because DJI RC is locked for mission access.

Some older firmware versions allowed enabling USB debugging in Developer options.
With USB debugging enabled, DJI RC can work with VeltoLink through ADB.</source>
        <translation>DJI RC görev erişimine kilitli olduğu için bu cihaz VeltoLink ile MTP üzerinden çalışamaz.

Bazı eski yazılım sürümleri Geliştirici seçeneklerinde USB hata ayıklamayı açmaya izin veriyordu.
USB hata ayıklama açıkken DJI RC, VeltoLink ile ADB üzerinden çalışabilir.</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed: {error}</source>
        <translation>İndirme başarısız: {error}</translation>
    </message>
    <message id="downloadLabel">
        <source>Download: {value}</source>
        <translation>İndirme: {value}</translation>
    </message>
    <message id="downloadPreviewImage">
        <source>Download preview image</source>
        <translation>Önizleme görselini indir</translation>
    </message>
    <message id="downloadingAppleComponents">
        <source>Downloading Apple components...</source>
        <translation>Apple bileşenleri indiriliyor...</translation>
    </message>
    <message id="downloadingAppleComponentsPercent">
        <source>Downloading Apple components... {percent}%</source>
        <translation>Apple bileşenleri indiriliyor... %{percent}</translation>
    </message>
    <message id="file">
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message id="fileAlreadyExists">
        <source>File already exists</source>
        <translation>Dosya zaten var</translation>
    </message>
    <message id="fileAlreadyExistsBody">
        <source>The file "{file}" already exists in the local folder.

Choose what to do.</source>
        <translation>"{file}" dosyası yerel klasörde zaten var.

Ne yapılacağını seçin.</translation>
    </message>
    <message id="helpAdbBody">
        <source>Use this mode for reliable file operations when USB debugging is available. ADB is usually faster and more stable for mission upload/download.</source>
        <translation>USB hata ayıklama kullanılabildiğinde güvenilir dosya işlemleri için bu modu kullanın. ADB, görev yükleme/indirme için genellikle daha hızlı ve daha kararlıdır.</translation>
    </message>
    <message id="helpAdbBullet1">
        <source>On phone: enable Developer options and USB debugging.</source>
        <translation>Telefonda: Geliştirici seçeneklerini ve USB hata ayıklamayı açın.</translation>
    </message>
    <message id="helpAdbBullet2">
        <source>Connect USB and accept the "Allow USB debugging" prompt.</source>
        <translation>USB'yi bağlayın ve "USB hata ayıklamaya izin verilsin mi?" istemini kabul edin.</translation>
    </message>
    <message id="helpAdbBullet3">
        <source>In VeltoLink: press Refresh and select the ADB device.</source>
        <translation>VeltoLink'te: Yenile'ye basın ve ADB cihazını seçin.</translation>
    </message>
    <message id="helpAdbTitle">
        <source>ADB (Android Debug Bridge)</source>
        <translation>ADB (Android Debug Bridge)</translation>
    </message>
    <message id="helpIosBody">
        <source>For DJI Fly on iPhone/iPad, VeltoLink uses Apple File Sharing through AFC.</source>
        <translation>iPhone/iPad'deki DJI Fly için VeltoLink, AFC üzerinden Apple Dosya Paylaşımı'nı kullanır.</translation>
    </message>
    <message id="helpIosBullet1">
        <source>Connect iPhone via USB and unlock it.</source>
        <translation>iPhone'u USB ile bağlayın ve kilidini açın.</translation>
    </message>
    <message id="helpIosBullet2">
        <source>On Windows install iTunes from https://www.apple.com/itunes/download/win64 so Apple Mobile Device Support is present.</source>
        <translation>Windows'ta Apple Mobile Device Support'un yüklü olması için iTunes'u https://www.apple.com/itunes/download/win64 adresinden yükleyin.</translation>
    </message>
    <message id="helpIosBullet3">
        <source>DJI Fly missions are read from Documents/wayline_mission.</source>
        <translation>DJI Fly görevleri Documents/wayline_mission klasöründen okunur.</translation>
    </message>
    <message id="helpIosTitle">
        <source>iOS (AFC / House Arrest)</source>
        <translation>iOS (AFC / House Arrest)</translation>
    </message>
    <message id="helpMtpBody">
        <source>Use this mode when ADB is unavailable, or for devices/controllers that expose storage via MTP only.</source>
        <translation>ADB kullanılamadığında veya depolamayı yalnızca MTP ile sunan cihazlar/kumandalar için bu modu kullanın.</translation>
    </message>
    <message id="helpMtpBullet1">
        <source>On phone/controller: set USB mode to File transfer (MTP).</source>
        <translation>Telefonda/kumandada: USB modunu Dosya aktarımı (MTP) olarak ayarlayın.</translation>
    </message>
    <message id="helpMtpBullet2">
        <source>Keep screen unlocked while connecting USB.</source>
        <translation>USB'yi bağlarken ekranı kilitsiz tutun.</translation>
    </message>
    <message id="helpMtpBullet3">
        <source>Press Refresh in VeltoLink and select the MTP device.</source>
        <translation>VeltoLink'te Yenile'ye basın ve MTP cihazını seçin.</translation>
    </message>
    <message id="helpMtpTitle">
        <source>MTP (Media Transfer Protocol)</source>
        <translation>MTP (Media Transfer Protocol)</translation>
    </message>
    <message id="helpTipsBullet1">
        <source>If MTP does not appear, close apps that can capture USB devices (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</source>
        <translation>MTP görünmüyorsa USB cihazlarını ele geçirebilen uygulamaları kapatın (Google Drive, Dropbox, OneDrive, Apple Preview, Android File Transfer, OpenMTP).</translation>
    </message>
    <message id="helpTipsBullet2">
        <source>Try reconnecting USB cable and avoid hubs/adapters during troubleshooting.</source>
        <translation>USB kablosunu yeniden takmayı deneyin ve sorun giderirken hub/adaptör kullanmayın.</translation>
    </message>
    <message id="helpTipsBullet3">
        <source>If ADB works but MTP does not, continue with ADB for transfers when possible.</source>
        <translation>ADB çalışıyor ama MTP çalışmıyorsa, mümkün olduğunda aktarımlara ADB ile devam edin.</translation>
    </message>
    <message id="helpTipsBullet4">
        <source>If neither mode appears, unplug/replug, unlock device, and press Refresh again.</source>
        <translation>Hiçbir mod görünmüyorsa kabloyu çıkarıp yeniden takın, cihazın kilidini açın ve yeniden Yenile'ye basın.</translation>
    </message>
    <message id="helpTipsTitle">
        <source>Tips and Tricks</source>
        <translation>İpuçları ve Püf Noktaları</translation>
    </message>
    <message id="hideLogs">
        <source>Hide logs</source>
        <translation>Günlükleri gizle</translation>
    </message>
    <message id="hoursAgo">
        <source>{value} hours ago</source>
        <translation>{value} saat önce</translation>
    </message>
    <message id="install">
        <source>Install</source>
        <translation>Yükle</translation>
    </message>
    <message id="installing">
        <source>Installing...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message id="installingDrivers">
        <source>Installing drivers...</source>
        <translation>Sürücüler yükleniyor...</translation>
    </message>
    <message id="iosInstallCompletedTitle">
        <source>iPhone driver installation completed</source>
        <translation>iPhone sürücü kurulumu tamamlandı</translation>
    </message>
    <message id="iosInstallFailedBody">
        <source>Automatic installation failed.

{error}</source>
        <translation>Otomatik kurulum başarısız oldu.

{error}</translation>
    </message>
    <message id="iosInstallFailedTitle">
        <source>iPhone driver installation failed</source>
        <translation>iPhone sürücü kurulumu başarısız oldu</translation>
    </message>
    <message id="iosInstallRebootRequired">
        <source>A system reboot is required before iPhone USB support is fully available.</source>
        <translation>iPhone USB desteğinin tam olarak kullanılabilmesi için sistemin yeniden başlatılması gerekiyor.</translation>
    </message>
    <message id="iosInstallSuccessBody">
        <source>✅ Installation completed successfully.

If iPhone still does not connect, disconnect and reconnect it, tap Trust/Allow on the device, then press Refresh.</source>
        <translation>✅ Kurulum başarıyla tamamlandı.

iPhone hâlâ bağlanmıyorsa çıkarıp yeniden takın, cihazda Güven/İzin Ver'e dokunun, ardından Yenile'ye basın.</translation>
    </message>
    <message id="iosSupportMissingBody">
        <source>An iOS device is connected, but required drivers to communicate with it are missing.

VeltoLink can download and install them for you.</source>
        <translation>Bir iOS cihazı bağlı, ancak onunla iletişim için gereken sürücüler eksik.

VeltoLink bunları sizin için indirip yükleyebilir.</translation>
    </message>
    <message id="iphoneAfcToolsMissing">
        <source>iPhone AFC tools missing in this build</source>
        <translation>Bu sürümde iPhone AFC araçları eksik</translation>
    </message>
    <message id="iphoneSupportRequired">
        <source>iPhone support required</source>
        <translation>iPhone desteği gerekli</translation>
    </message>
    <message id="kmzSavedTo">
        <source>KMZ saved to {path}</source>
        <translation>KMZ şuraya kaydedildi: {path}</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="latestVersion">
        <source>Latest version: {value}</source>
        <translation>En son sürüm: {value}</translation>
    </message>
    <message id="loadingMissions">
        <source>Loading missions from device...</source>
        <translation>Görevler cihazdan yükleniyor...</translation>
    </message>
    <message id="local">
        <source>Local</source>
        <translation>Yerel</translation>
    </message>
    <message id="localCount">
        <source>Local: {count}</source>
        <translation>Yerel: {count}</translation>
    </message>
    <message id="localMissions">
        <source>Local missions</source>
        <translation>Yerel görevler</translation>
    </message>
    <message id="localPath">
        <source>Local path: {path}</source>
        <translation>Yerel yol: {path}</translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation>Günlükler</translation>
    </message>
    <message id="logsCopied">
        <source>Logs copied to clipboard</source>
        <translation>Günlükler panoya kopyalandı</translation>
    </message>
    <message id="mandatoryUpdateAvailable">
        <source>Mandatory update available</source>
        <translation>Zorunlu güncelleme mevcut</translation>
    </message>
    <message id="mandatoryUpdateBanner">
        <source>This app version ({currentVersion}) is deprecated and no longer supported. Update available ({version}).</source>
        <translation>Bu uygulama sürümü ({currentVersion}) kullanımdan kaldırıldı ve artık desteklenmiyor. Güncelleme mevcut ({version}).</translation>
    </message>
    <message id="mandatoryUpdateBody">
        <source>An update is required. App behavior may be unstable until updated.</source>
        <translation>Güncelleme gerekiyor. Güncellenene kadar uygulama kararsız çalışabilir.</translation>
    </message>
    <message id="minsAgo">
        <source>{value} min ago</source>
        <translation>{value} dk önce</translation>
    </message>
    <message id="mission">
        <source>Mission</source>
        <translation>Görev</translation>
    </message>
    <message id="missionAddedToDevice">
        <source>Mission added to device</source>
        <translation>Görev cihaza eklendi</translation>
    </message>
    <message id="missionSentToDevice">
        <source>Mission sent to device</source>
        <translation>Görev cihaza gönderildi</translation>
    </message>
    <message id="missionSourceWarning">
        <source>Mission source warning</source>
        <translation>Görev kaynağı uyarısı</translation>
    </message>
    <message id="missionsCount">
        <source>Missions: {count}</source>
        <translation>Görevler: {count}</translation>
    </message>
    <message id="mode">
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>Değiştirilme</translation>
    </message>
    <message id="modifiedAt">
        <source>Modified at: {value}</source>
        <translation>Değiştirilme: {value}</translation>
    </message>
    <message id="monthsAgo">
        <source>{value} months ago</source>
        <translation>{value} ay önce</translation>
    </message>
    <message id="mtpAccessBlockedApplePreviewHint">
        <source>Apple Preview is active: close Preview, then press Refresh.</source>
        <translation>Apple Preview etkin: Önizleme'yi kapatın, ardından Yenile'ye basın.</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndRefresh">
        <source>Close any apps that may be using USB resources.</source>
        <translation>USB kaynaklarını kullanıyor olabilecek uygulamaları kapatın.</translation>
    </message>
    <message id="mtpAccessBlockedReconnectCableNote">
        <source>After closing the apps that may be blocking the USB port, if you still do not see your device, try unplugging and reconnecting the cable.</source>
        <translation>USB bağlantı noktasını engelliyor olabilecek uygulamaları kapattıktan sonra cihazınızı hâlâ göremiyorsanız kabloyu çıkarıp yeniden takmayı deneyin.</translation>
    </message>
    <message id="mtpReenumerationHintBody">
        <source>If USB still does not work after closing apps, unplug and reconnect the USB cable, or switch USB mode on the phone (Photo transfer, then File transfer).</source>
        <translation>Uygulamaları kapattıktan sonra USB hâlâ çalışmıyorsa USB kablosunu çıkarıp yeniden takın veya telefondaki USB modunu değiştirin (önce Fotoğraf aktarımı, sonra Dosya aktarımı).</translation>
    </message>
    <message id="mtpAccessBlockedCloseAppsAndAutoRefresh">
        <source>Close any apps that may be using USB resources. With USB auto-refresh active, wait a few seconds for a new detection or press {refresh}.</source>
        <translation>USB kaynaklarını kullanıyor olabilecek uygulamaları kapatın. Otomatik USB yenileme etkinken yeni bir algılama için birkaç saniye bekleyin veya {refresh} düğmesine basın.</translation>
    </message>
    <message id="mtpAccessBlockedDetectedProcesses">
        <source>Detected processes that may be locking USB:</source>
        <translation>USB'yi kilitliyor olabilecek algılanan işlemler:</translation>
    </message>
    <message id="mtpAccessBlockedIntro">
        <source>VeltoLink can see the USB device, but something is preventing access to it.</source>
        <translation>VeltoLink USB cihazını görebiliyor, ancak bir şey cihaza erişimi engelliyor.</translation>
    </message>
    <message id="mtpAccessBlockedNoProcessIdentified">
        <source>No blocking process was identified automatically.</source>
        <translation>Engelleyen bir işlem otomatik olarak belirlenemedi.</translation>
    </message>
    <message id="mtpAccessBlockedPtpCameraHint">
        <source>PTPCamera is active: close Preview/Photos/Image Capture, then press Refresh.</source>
        <translation>PTPCamera etkin: Önizleme/Fotoğraflar/Görüntü Yakalama'yı kapatın, ardından Yenile'ye basın.</translation>
    </message>
    <message id="mtpAccessBlockedUnknownProcess">
        <source>• Unknown process</source>
        <translation>• Bilinmeyen işlem</translation>
    </message>
    <message id="mtpUsbOwnerLikelyCause">
        <source>An exclusive USB lock was detected: this is the most likely root cause.</source>
        <translation>Özel bir USB kilidi algılandı: en olası neden budur.</translation>
    </message>
    <message id="usbExclusiveOwnerBy">
        <source>Exclusive USB lock holder: {owner}</source>
        <translation>Özel USB kilidini tutan: {owner}</translation>
    </message>
    <message id="usbExclusiveOwnerGeneric">
        <source>Exclusive USB lock holder</source>
        <translation>Özel USB kilidi etkin</translation>
    </message>
    <message id="mtpConnected">
        <source>USB connected</source>
        <translation>USB bağlı</translation>
    </message>
    <message id="mtpDetectedNotAccessible">
        <source>USB device detected, but not accessible</source>
        <translation>USB cihazı algılandı, ancak erişilemiyor</translation>
    </message>
    <message id="mtpNotReadableShort">
        <source>USB not readable</source>
        <translation>USB okunamıyor</translation>
    </message>
    <message id="mtpNotReadableTitle">
        <source>USB device not readable</source>
        <translation>USB cihazı okunamıyor</translation>
    </message>
    <message id="mtpUnreadableHintBody">
        <source>The selected USB device is visible on USB, but cannot be read with the USB protocol.

Possible causes:
• An app is locking USB access.
• The phone/controller is not in File transfer USB mode.

VeltoLink currently does not detect any USB-blocking apps, so the most likely cause is that the device is not in File Transfer mode.

Please set USB mode to File transfer USB, then press Refresh.
Alternatively, enable USB debugging in the device Developer options and connect via ADB.</source>
        <translation>Seçilen USB cihazı USB üzerinde görünüyor, ancak USB protokolüyle okunamıyor.

Olası nedenler:
• Bir uygulama USB erişimini kilitliyor.
• Telefon/kumanda Dosya aktarımı USB modunda değil.

VeltoLink şu anda USB'yi engelleyen bir uygulama algılamıyor; bu yüzden en olası neden cihazın Dosya aktarımı modunda olmamasıdır.

USB modunu Dosya aktarımı olarak ayarlayın, ardından Yenile'ye basın.
Alternatif olarak, cihazın Geliştirici seçeneklerinde USB hata ayıklamayı açın ve ADB ile bağlanın.</translation>
    </message>
    <message id="nerd">
        <source>Nerd</source>
        <translation>Nerd</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message id="noKmz">
        <source>No KMZ files found in the selected folder.</source>
        <translation>Seçilen klasörde KMZ dosyası bulunamadı.</translation>
    </message>
    <message id="noLocalFolder">
        <source>No local folder selected</source>
        <translation>Yerel klasör seçilmedi</translation>
    </message>
    <message id="connectDeviceToViewMissions">
        <source>Connect a device to view missions.</source>
        <translation>Görevleri görmek için bir cihaz bağlayın.</translation>
    </message>
    <message id="noMissions">
        <source>No missions found for the selected device.</source>
        <translation>Seçilen cihazda görev bulunamadı.</translation>
    </message>
    <message id="nonVeltoMissionBody">
        <source>This mission appears not created with the tools in the Velto ecosystem. Please try Plotwick.</source>
        <translation>Bu görev Velto ekosistemindeki araçlarla oluşturulmamış görünüyor. Plotwick'i deneyin.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="oneDayAgo">
        <source>1 day ago</source>
        <translation>1 gün önce</translation>
    </message>
    <message id="oneHourAgo">
        <source>1 hour ago</source>
        <translation>1 saat önce</translation>
    </message>
    <message id="oneMonthAgo">
        <source>1 month ago</source>
        <translation>1 ay önce</translation>
    </message>
    <message id="oneYearAgo">
        <source>1 year ago</source>
        <translation>1 yıl önce</translation>
    </message>
    <message id="openSite">
        <source>Open site</source>
        <translation>Siteyi aç</translation>
    </message>
    <message id="overwrite">
        <source>Overwrite</source>
        <translation>Üzerine yaz</translation>
    </message>
    <message id="path">
        <source>Path: {value}</source>
        <translation>Yol: {value}</translation>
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
        <translation>Kurulum hazırlanıyor...</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message id="previewDownloadFailed">
        <source>Preview download failed: {error}</source>
        <translation>Önizleme indirilemedi: {error}</translation>
    </message>
    <message id="previewSaveFailed">
        <source>Preview save failed: {error}</source>
        <translation>Önizleme kaydedilemedi: {error}</translation>
    </message>
    <message id="previewSavedTo">
        <source>Preview saved to {path}</source>
        <translation>Önizleme şuraya kaydedildi: {path}</translation>
    </message>
    <message id="proceedMissionTransfer">
        <source>Proceed with mission transfer</source>
        <translation>Görev aktarımına devam et</translation>
    </message>
    <message id="proceedMissionTransferCountdown">
        <source>Proceed with mission transfer ({seconds}s)</source>
        <translation>Görev aktarımına devam et ({seconds} sn)</translation>
    </message>
    <message id="refreshDevices">
        <source>Refresh devices</source>
        <translation>Cihazları yenile</translation>
    </message>
    <message id="refreshLocalMissions">
        <source>Refresh local missions</source>
        <translation>Yerel görevleri yenile</translation>
    </message>
    <message id="refreshMission">
        <source>Refresh missions</source>
        <translation>Görevleri yenile</translation>
    </message>
    <message id="selectDevice">
        <source>Select device</source>
        <translation>Cihaz seç</translation>
    </message>
    <message id="sendToDeviceFailed">
        <source>Failed to send to device: {error}</source>
        <translation>Cihaza gönderilemedi: {error}</translation>
    </message>
    <message id="sendToDeviceOverwrite">
        <source>Send to device (overwrite)</source>
        <translation>Cihaza gönder (üzerine yaz)</translation>
    </message>
    <message id="sendToLocalAdd">
        <source>Send to local missions (add)</source>
        <translation>Yerel görevlere gönder (ekle)</translation>
    </message>
    <message id="sensitiveAppsDetected">
        <source>Sensitive apps detected</source>
        <translation>Hassas uygulamalar algılandı</translation>
    </message>
    <message id="sensitiveAppsWarningBody">
        <source>These apps may interfere with USB access:

{list}

For safety, VeltoLink will not force-close them.
Please close them manually to avoid possible data loss.</source>
        <translation>Bu uygulamalar USB erişimini etkileyebilir:

{list}

Güvenlik nedeniyle VeltoLink bunları zorla kapatmayacak.
Olası veri kaybını önlemek için lütfen bunları elle kapatın.</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="showLogs">
        <source>Show logs</source>
        <translation>Günlükleri göster</translation>
    </message>
    <message id="smart">
        <source>Smart</source>
        <translation>Akıllı</translation>
    </message>
    <message id="smartModeInfoBody">
        <source>Smart mode automatically selects the best available connection for the connected device and hides everything you do not need for a cleaner interface.</source>
        <translation>Akıllı mod, bağlı cihaz için mevcut en iyi bağlantıyı otomatik olarak seçer ve daha sade bir arayüz için ihtiyacınız olmayan her şeyi gizler.</translation>
    </message>
    <message id="smartModeInfoTitle">
        <source>What Smart mode does</source>
        <translation>Akıllı mod ne yapar</translation>
    </message>
    <message id="smartModeInfoTooltip">
        <source>What this setting does</source>
        <translation>Bu ayar ne yapar</translation>
    </message>
    <message id="systemDefault">
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message id="unableOpenMissionDetails">
        <source>Unable to open mission details: {error}</source>
        <translation>Görev ayrıntıları açılamıyor: {error}</translation>
    </message>
    <message id="unknownDevice">
        <source>Unknown device</source>
        <translation>Bilinmeyen cihaz</translation>
    </message>
    <message id="updateAvailableBody">
        <source>A new update is available.</source>
        <translation>Yeni bir güncelleme mevcut.</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Update available</source>
        <translation>Güncelleme mevcut</translation>
    </message>
    <message id="updateBannerOptional">
        <source>Update available ({version}). Tap for details/download.</source>
        <translation>Güncelleme mevcut ({version}). Ayrıntılar/indirme için tıklayın.</translation>
    </message>
    <message id="updateRecommended">
        <source>Update recommended</source>
        <translation>Güncelleme önerilir</translation>
    </message>
    <message id="updateRecommendedBody">
        <source>This app version is no longer supported. Updating is strongly recommended for a better experience.</source>
        <translation>Bu uygulama sürümü artık desteklenmiyor. Daha iyi bir deneyim için güncellemenizi önemle öneririz.</translation>
    </message>
    <message id="usbModeCheck">
        <source>USB mode check</source>
        <translation>USB modu kontrolü</translation>
    </message>
    <message id="mtpModeHintBody">
        <source>The phone is visible, but Android folders are not exposed.

This usually means USB mode is set to Photo transfer (Photo transfer).
On the phone, switch USB mode to File transfer USB.

If already in USB, unlock the phone and accept any USB access prompts.</source>
        <translation>Telefon görünüyor, ancak Android klasörleri paylaşılmıyor.

Bu genellikle USB modunun Fotoğraf aktarımı (PTP) olarak ayarlandığı anlamına gelir.
Telefonda USB modunu Dosya aktarımı olarak değiştirin.

Zaten Dosya aktarımındaysa telefonun kilidini açın ve USB erişim istemlerini kabul edin.</translation>
    </message>
    <message id="version">
        <source>Version {value}</source>
        <translation>Sürüm {value}</translation>
    </message>
    <message id="waypoints">
        <source>Waypoints: {value}</source>
        <translation>Waypoint'ler: {value}</translation>
    </message>
    <message id="wp">
        <source>WP</source>
        <translation>WP</translation>
    </message>
    <message id="yearsAgo">
        <source>{value} years ago</source>
        <translation>{value} yıl önce</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message id="yesCloseApps">
        <source>Yes, close apps</source>
        <translation>Evet, uygulamaları kapat</translation>
    </message>
    <message id="helpIosBullet2NonWindows">
        <source>On this system install usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: usbmuxd, libimobiledevice-utils) so the iPhone can be reached; the app's own afc_courier moves the files.</source>
        <translation>iPhone'a ulaşabilmek için bu sisteme usbmuxd ile libimobiledevice'ın idevice_id ve idevicename araçlarını kurun (Debian: usbmuxd, libimobiledevice-utils); dosyaları uygulamayla gelen afc_courier taşır.</translation>
    </message>
    <message id="iosToolsNeededBody">
        <source>To reach an iPhone or iPad, this system needs usbmuxd and libimobiledevice's idevice_id and idevicename (Debian: sudo apt install usbmuxd libimobiledevice-utils); the files move through afc_courier, which comes with the app.

Install them with the package manager, reconnect the device, unlock it and press Refresh.</source>
        <translation>Bir iPhone veya iPad'e ulaşmak için bu sistemin usbmuxd ile libimobiledevice'ın idevice_id ve idevicename araçlarına ihtiyacı var (Debian: sudo apt install usbmuxd libimobiledevice-utils); dosyaları uygulamayla gelen afc_courier taşır.

Bunları paket yöneticisiyle kurun, cihazı yeniden bağlayın, kilidini açın ve Yenile'ye basın.</translation>
    </message>
    <message id="sendUsageStatistics">
        <source>Send anonymous usage statistics</source>
        <translation>Anonim kullanım istatistikleri gönder</translation>
    </message>
    <message id="licences">
        <source>Licences</source>
        <translation>Lisanslar</translation>
    </message>
    <message id="appleSupportMissingTitle">
        <source>Apple device support missing</source>
        <translation>Apple aygıt desteği eksik</translation>
    </message>
    <message id="coordinatesNotReadable">
        <source>coordinates not readable</source>
        <translation>koordinatlar okunamıyor</translation>
    </message>
    <message id="dropOnlyKmzFiles">
        <source>Only KMZ files can be added: {files}</source>
        <translation>Yalnızca KMZ dosyaları eklenebilir: {files}</translation>
    </message>
    <message id="transferBackingUp">
        <source>Backing up…</source>
        <translation>Yedekleniyor…</translation>
    </message>
    <message id="transferSending">
        <source>Sending…</source>
        <translation>Gönderiliyor…</translation>
    </message>
    <message id="transferChecking">
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message id="transferRestoring">
        <source>Restoring…</source>
        <translation>Geri yükleniyor…</translation>
    </message>
    <message id="transferRestored">
        <source>The previous version was put back on the device.</source>
        <translation>Önceki sürüm cihaza geri yüklendi.</translation>
    </message>
    <message id="transferRestoreFailed">
        <source>Putting the previous version back failed; it is saved at {path}</source>
        <translation>Önceki sürüm geri yüklenemedi; şurada saklanıyor: {path}</translation>
    </message>
    <message id="overwriteWaypointCounts">
        <source>Waypoints: device {device}, local {local}</source>
        <translation>Ara noktalar: cihaz {device}, yerel {local}</translation>
    </message>
    <message id="waypointsManyWarning">
        <source>This mission has {count} waypoints. DJI Fly is known to become unstable with more than 99 waypoints.</source>
        <translation>Bu görevde {count} ara nokta var. DJI Fly'ın 99'dan fazla ara noktada kararsızlaştığı bilinir.</translation>
    </message>
    <message id="waypointsFarTooManyWarning">
        <source>This mission has {count} waypoints, far more than DJI Fly handles reliably. Consider splitting it.</source>
        <translation>Bu görevde {count} ara nokta var; DJI Fly'ın güvenilir biçimde işleyebileceğinden çok fazla. Bölmeyi düşünün.</translation>
    </message>
    <message id="restorePreviousVersion">
        <source>Restore previous version…</source>
        <translation>Önceki sürümü geri yükle…</translation>
    </message>
    <message id="restorePreviousVersionTitle">
        <source>Restore previous version</source>
        <translation>Önceki sürümü geri yükle</translation>
    </message>
    <message id="restorePreviousVersionBody">
        <source>Choose the saved version to put back on the device. The mission on the device now is backed up first.</source>
        <translation>Cihaza geri yüklenecek kayıtlı sürümü seçin. Cihazdaki mevcut görev önce yedeklenir.</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message id="missionRestored">
        <source>Previous version restored</source>
        <translation>Önceki sürüm geri yüklendi</translation>
    </message>
    <message id="noMissionBackups">
        <source>No earlier versions of this mission are saved on this computer.</source>
        <translation>Bu bilgisayarda bu görevin önceki sürümleri kayıtlı değil.</translation>
    </message>
    <message id="missionMap">
        <source>Mission map</source>
        <translation>Görev haritası</translation>
    </message>
    <message id="transferCancelledUnchanged">
        <source>Cancelled; the device was not changed.</source>
        <translation>İptal edildi; cihaz değiştirilmedi.</translation>
    </message>
    <message id="transferCancelledRestored">
        <source>Cancelled; the device was restored to the previous version.</source>
        <translation>İptal edildi; cihazdaki önceki sürüm geri yüklendi.</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled.</source>
        <translation>İptal edildi.</translation>
    </message>
    <message id="transferRunningTitle">
        <source>A transfer is running</source>
        <translation>Bir aktarım sürüyor</translation>
    </message>
    <message id="transferRunningCloseBody">
        <source>Closing now stops the transfer: the device keeps its previous mission or gets it back. Close anyway?</source>
        <translation>Şimdi kapatmak aktarımı durdurur: cihaz önceki görevini korur veya geri alır. Yine de kapatılsın mı?</translation>
    </message>
    <message id="stopAndClose">
        <source>Stop and close</source>
        <translation>Durdur ve kapat</translation>
    </message>
    <message id="transferProgress">
        <source>Transfer progress</source>
        <translation>Aktarım ilerlemesi</translation>
    </message>
    <message id="sendRefusedNoWaypoints">
        <source>This mission has no readable waypoints, so it cannot be sent.</source>
        <translation>Bu görevde okunabilir yol noktası yok, bu yüzden gönderilemez.</translation>
    </message>
    <message id="sendRefusedCoordinates">
        <source>This mission writes its coordinates as "lon, lat", which cannot be read, so it cannot be sent.</source>
        <translation>Bu görev koordinatlarını okunamayan "lon, lat" biçiminde yazıyor, bu yüzden gönderilemez.</translation>
    </message>
    <message id="deviceMissionUnreadableTitle">
        <source>Device mission not readable</source>
        <translation>Cihazdaki görev okunamıyor</translation>
    </message>
    <message id="deviceMissionUnreadableBody">
        <source>The mission file on the device is not a readable waypoint mission. A copy of it was saved on this computer:
{path}

Replace it anyway?</source>
        <translation>Cihazdaki görev dosyası okunabilir bir yol noktası görevi değil. Bir kopyası bu bilgisayara kaydedildi:
{path}

Yine de değiştirilsin mi?</translation>
    </message>
    <message id="replaceAnyway">
        <source>Replace anyway</source>
        <translation>Yine de değiştir</translation>
    </message>
    <message id="routeNoteNoHeights">
        <source>The file gives no heights: every waypoint flies {height} m above the take-off point.</source>
        <translation>Dosyada yükseklik yok: her ara nokta kalkış noktasının {height} m üzerinde uçulur.</translation>
    </message>
    <message id="routeNoteMissingHeights">
        <source>Waypoints without a height fly {height} m above the take-off point: {points}.</source>
        <translation>Yüksekliği olmayan ara noktalar kalkış noktasının {height} m üzerinde uçulur: {points}.</translation>
    </message>
    <message id="routeNoteHeightsFromFirstPoint">
        <source>Heights above sea level were made relative to the first point ({altitude} m above sea level), taken as the take-off point.</source>
        <translation>Deniz seviyesine göre yükseklikler, kalkış noktası sayılan ilk noktaya ({altitude} m deniz seviyesi üzeri) göre hesaplandı.</translation>
    </message>
    <message id="routeNoteHeightsFromTakeOff">
        <source>Heights above sea level were made relative to the take-off altitude of {altitude} m.</source>
        <translation>Deniz seviyesine göre yükseklikler {altitude} m kalkış irtifasına göre hesaplandı.</translation>
    </message>
    <message id="routeNoteGroundHeights">
        <source>Heights above the ground were taken as heights above the take-off point.</source>
        <translation>Yere göre yükseklikler, kalkış noktasına göre yükseklik olarak alındı.</translation>
    </message>
    <message id="routeNoteHeightClamped">
        <source>Heights outside {min} to {max} m were brought within that range at waypoints {points}.</source>
        <translation>{min} ile {max} m dışındaki yükseklikler {points} ara noktalarında bu aralığa getirildi.</translation>
    </message>
    <message id="routeNoteLowHeights">
        <source>Waypoints less than {height} m above the take-off point (check the terrain): {points}.</source>
        <translation>Kalkış noktasının {height} m’den az üzerindeki ara noktalar (araziyi kontrol edin): {points}.</translation>
    </message>
    <message id="routeNoteSpeedClamped">
        <source>Speeds outside {min} to {max} m/s were brought within that range at waypoints {points}.</source>
        <translation>{min} ile {max} m/s dışındaki hızlar {points} ara noktalarında bu aralığa getirildi.</translation>
    </message>
    <message id="routeNoteThinned">
        <source>{from} points were thinned to {to} waypoints (tolerance {tolerance} m).</source>
        <translation>{from} nokta {to} ara noktaya seyreltildi (tolerans {tolerance} m).</translation>
    </message>
    <message id="routeNoteToleranceRaised">
        <source>The tolerance was raised to {tolerance} m to keep at most {max} waypoints.</source>
        <translation>En fazla {max} ara nokta kalması için tolerans {tolerance} m’ye çıkarıldı.</translation>
    </message>
    <message id="routeNoteDetailsThinned">
        <source>Thinning also dropped points with actions, speeds, headings or points of interest: {count}.</source>
        <translation>Seyreltme, eylem, hız, yön veya ilgi noktası olan noktaları da çıkardı: {count}.</translation>
    </message>
    <message id="routeNoteActionIgnored">
        <source>Unknown Litchi actions were ignored at waypoints {points}.</source>
        <translation>{points} ara noktalarındaki bilinmeyen Litchi eylemleri yok sayıldı.</translation>
    </message>
    <message id="routeNoteCurvesIgnored">
        <source>Curved turns were ignored: the drone flies straight to waypoints {points}.</source>
        <translation>Kavisli dönüşler yok sayıldı: drone {points} ara noktalarına düz uçar.</translation>
    </message>
    <message id="routeNoteRotationIgnored">
        <source>Rotation directions were ignored at waypoints {points}.</source>
        <translation>{points} ara noktalarında dönüş yönleri yok sayıldı.</translation>
    </message>
    <message id="routeNotePhotoIntervalIgnored">
        <source>Photo intervals were ignored at waypoints {points}.</source>
        <translation>{points} ara noktalarında fotoğraf aralıkları yok sayıldı.</translation>
    </message>
    <message id="routeNoteGimbalFocusIgnored">
        <source>Keeping the camera on the point of interest was ignored at waypoints {points}.</source>
        <translation>{points} ara noktalarında kamerayı ilgi noktasında tutma yok sayıldı.</translation>
    </message>
    <message id="routeNoteGimbalAtWaypoint">
        <source>The gimbal pitch is set on reaching waypoints {points} instead of changing gradually.</source>
        <translation>Gimbal eğimi kademeli değişmek yerine {points} ara noktalarına varıldığında ayarlanır.</translation>
    </message>
    <message id="routeNoteRowsSkipped">
        <source>Rows without a valid latitude and longitude were skipped: {points}.</source>
        <translation>Geçerli enlem ve boylamı olmayan satırlar atlandı: {points}.</translation>
    </message>
    <message id="routeNotePointsSkipped">
        <source>Points with invalid coordinates were skipped: {count}.</source>
        <translation>Geçersiz koordinatlı noktalar atlandı: {count}.</translation>
    </message>
    <message id="routeNoteFeetConverted">
        <source>Feet were converted to metres.</source>
        <translation>Fit metreye çevrildi.</translation>
    </message>
    <message id="routeNoteShapesIgnored">
        <source>Shapes other than paths and points were ignored: {count}.</source>
        <translation>Yol ve nokta dışındaki şekiller yok sayıldı: {count}.</translation>
    </message>
    <message id="routeNotePartsJoined">
        <source>{count} paths and points were joined in file order.</source>
        <translation>{count} yol ve nokta dosya sırasıyla birleştirildi.</translation>
    </message>
    <message id="routeNoteGpxWaypointsIgnored">
        <source>{count} separate waypoints were ignored: the routes and tracks were used.</source>
        <translation>{count} ayrı ara nokta yok sayıldı: rotalar ve izler kullanıldı.</translation>
    </message>
    <message id="routeErrorUnreadable">
        <source>{file} cannot be read as a KML, GPX or Litchi CSV route.</source>
        <translation>{file} KML, GPX veya Litchi CSV rotası olarak okunamıyor.</translation>
    </message>
    <message id="routeErrorNoPoints">
        <source>{file} holds no route points.</source>
        <translation>{file} hiç rota noktası içermiyor.</translation>
    </message>
    <message id="routeErrorAlreadyMission">
        <source>{file} is already a DJI waypoint mission: it can be sent as it is.</source>
        <translation>{file} zaten bir DJI ara nokta görevi: olduğu gibi gönderilebilir.</translation>
    </message>
    <message id="routeErrorCannotOpen">
        <source>{file} cannot be opened.</source>
        <translation>{file} açılamıyor.</translation>
    </message>
    <message id="routeErrorUnknownType">
        <source>{file} is not a .kml, .kmz, .gpx or .csv file.</source>
        <translation>{file} bir .kml, .kmz, .gpx veya .csv dosyası değil.</translation>
    </message>
    <message id="importRoute">
        <source>Import route…</source>
        <translation>Rota içe aktar…</translation>
    </message>
    <message id="importRouteTitle">
        <source>Import route</source>
        <translation>Rota içe aktar</translation>
    </message>
    <message id="importRouteHeight">
        <source>Height where the file gives none</source>
        <translation>Dosyada yoksa yükseklik</translation>
    </message>
    <message id="importRouteSpeed">
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message id="importRouteMaxWaypoints">
        <source>Most waypoints</source>
        <translation>En fazla ara nokta</translation>
    </message>
    <message id="importRouteTolerance">
        <source>Thinning tolerance</source>
        <translation>Seyreltme toleransı</translation>
    </message>
    <message id="importRouteTakeOffGiven">
        <source>Take-off altitude above sea level</source>
        <translation>Deniz seviyesine göre kalkış irtifası</translation>
    </message>
    <message id="importRouteTakeOffHint">
        <source>Unticked, the first point is taken as the take-off point.</source>
        <translation>İşaretlenmezse ilk nokta kalkış noktası sayılır.</translation>
    </message>
    <message id="importRouteSummary">
        <source>{count} waypoints from {source} points</source>
        <translation>{source} noktadan {count} ara nokta</translation>
    </message>
    <message id="importRouteNoChanges">
        <source>Nothing was dropped or changed.</source>
        <translation>Hiçbir şey çıkarılmadı veya değiştirilmedi.</translation>
    </message>
    <message id="importRouteSave">
        <source>Save to folder</source>
        <translation>Klasöre kaydet</translation>
    </message>
    <message id="importRouteSaved">
        <source>Route saved as {file}</source>
        <translation>Rota {file} olarak kaydedildi</translation>
    </message>
    <message id="importRouteFilter">
        <source>Routes (*.kml *.kmz *.gpx *.csv)</source>
        <translation>Rotalar (*.kml *.kmz *.gpx *.csv)</translation>
    </message>
    <message id="importRouteChanges">
        <source>Changes</source>
        <translation>Değişiklikler</translation>
    </message>
</context>
</TS>
