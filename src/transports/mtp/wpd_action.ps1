# VeltoLink WPD action script.
#
# Runs one action against a portable device through the Windows Shell's This PC folder
# and answers with one line of compact JSON on standard output:
#   {ok:true, data:...}  exit 0     or     {ok:false, error:message}  exit 1
# The action name comes from VELTOLINK_WPD_ACTION, its input from VELTOLINK_WPD_PAYLOAD_B64
# (Base64 of UTF-8 JSON). Input is only ever read as data, never evaluated.
#
# The whole text is handed to PowerShell as one -Command argument, so it contains no
# double quote character (Windows command-line quoting would mangle it) and must stay
# well below the 32767-character command-line limit.

$ErrorActionPreference = 'Stop'
$ProgressPreference = 'SilentlyContinue'
try { [Console]::OutputEncoding = [System.Text.UTF8Encoding]::new($false) } catch { }

# Shell copy flags: no progress window, no confirmations, no folder-creation
# confirmation, no error window.
$CopyFlags = 1556
$StorageNames = @('Internal shared storage', 'Internal storage', 'Phone', 'Tablet', 'Storage',
    'Shared storage')
$AndroidContainerNames = @('Internal shared storage', 'Internal storage', 'Shared storage',
    'Storage', 'Phone', 'Tablet', 'Memoria condivisa interna', 'Memoria interna',
    'Memoria condivisa', 'Archivio interno')
$RemotePrefixes = @('/sdcard/', 'sdcard/', '/storage/emulated/0/', 'storage/emulated/0/',
    '/mnt/sdcard/', 'mnt/sdcard/', '/')
$UuidPattern = '^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$'

# ---- replies ----

function Write-Reply($envelope, [int]$exitCode) {
    $json = ConvertTo-Json -InputObject $envelope -Compress -Depth 8
    [Console]::Out.WriteLine($json)
    [Console]::Out.Flush()
    exit $exitCode
}

function Reply-Ok($data) {
    $envelope = [ordered]@{ ok = $true; data = $data }
    Write-Reply $envelope 0
}

function Reply-Fail([string]$message) {
    $envelope = [ordered]@{ ok = $false; error = $message }
    Write-Reply $envelope 1
}

# ---- input ----

$Action = [Environment]::GetEnvironmentVariable('VELTOLINK_WPD_ACTION')
$Payload = $null
$payloadB64 = [Environment]::GetEnvironmentVariable('VELTOLINK_WPD_PAYLOAD_B64')
if (-not [string]::IsNullOrEmpty($payloadB64)) {
    $payloadJson = [System.Text.Encoding]::UTF8.GetString([Convert]::FromBase64String($payloadB64))
    if (-not [string]::IsNullOrWhiteSpace($payloadJson)) {
        $Payload = ConvertFrom-Json -InputObject $payloadJson
    }
}
if ($null -eq $Payload) { $Payload = New-Object PSObject }

$Shell = $null
$ThisPc = $null
try {
    $Shell = New-Object -ComObject Shell.Application
    $ThisPc = $Shell.NameSpace(17)
} catch {
    $ThisPc = $null
}
if ($null -eq $ThisPc) { Reply-Fail 'Cannot access This PC namespace' }

# ---- path rules ----

function Get-DeviceItem([string]$devicePath) {
    if ([string]::IsNullOrEmpty($devicePath)) { return $null }
    foreach ($item in $ThisPc.Items()) {
        if ([string]::Equals([string]$item.Path, $devicePath, [StringComparison]::Ordinal)) {
            return $item
        }
    }
    return $null
}

function Normalize-Remote($path) {
    if ($null -eq $path) { return '' }
    $text = ([string]$path).Replace('\', '/')
    foreach ($prefix in $RemotePrefixes) {
        if ($text.StartsWith($prefix, [StringComparison]::Ordinal)) {
            return $text.Substring($prefix.Length)
        }
    }
    return $text
}

function Split-Segments($path) {
    $normalized = Normalize-Remote $path
    if ([string]::IsNullOrWhiteSpace($normalized)) { return @() }
    return @($normalized.Split('/') | Where-Object { $_ -ne '' })
}

# Parent path and leaf name of a normalised remote path.
function Split-ParentName($path) {
    $normalized = Normalize-Remote $path
    $slash = $normalized.LastIndexOf('/')
    if ($slash -lt 0) { return @('', $normalized) }
    return @($normalized.Substring(0, $slash), $normalized.Substring($slash + 1))
}

function Get-FolderView($item) {
    if ($null -eq $item) { return $null }
    try {
        if (-not $item.IsFolder) { return $null }
        return $item.GetFolder
    } catch {
        return $null
    }
}

function Find-Child($item, [string]$name) {
    $folder = Get-FolderView $item
    if ($null -eq $folder) { return $null }
    try {
        $parsed = $folder.ParseName($name)
        if ($null -ne $parsed) { return $parsed }
    } catch { }
    foreach ($child in $folder.Items()) {
        if ([string]::Equals([string]$child.Name, $name, [StringComparison]::OrdinalIgnoreCase)) {
            return $child
        }
    }
    return $null
}

function Find-StorageContainerForSegment($device, [string]$segment) {
    if ($null -ne (Find-Child $device $segment)) { return $device }
    foreach ($storageName in $StorageNames) {
        $storage = Find-Child $device $storageName
        if ($null -ne $storage -and $null -ne (Find-Child $storage $segment)) { return $storage }
    }
    $folder = Get-FolderView $device
    if ($null -ne $folder) {
        foreach ($child in $folder.Items()) {
            if ($child.IsFolder -and $null -ne (Find-Child $child $segment)) { return $child }
        }
    }
    return $null
}

function Resolve-StartItem([string]$devicePath, $segments) {
    $device = Get-DeviceItem $devicePath
    if ($null -eq $device) { return $null }
    $segments = @($segments)
    if ($segments.Count -eq 0) { return $device }
    if ($null -ne (Find-Child $device $segments[0])) { return $device }
    $container = Find-StorageContainerForSegment $device $segments[0]
    if ($null -ne $container) { return $container }
    return $device
}

function Resolve-Item([string]$devicePath, $remotePath) {
    $segments = @(Split-Segments $remotePath)
    $current = Resolve-StartItem $devicePath $segments
    if ($null -eq $current) { return $null }
    foreach ($segment in $segments) {
        $current = Find-Child $current $segment
        if ($null -eq $current) { return $null }
    }
    return $current
}

function Test-IsFolderItem($item) {
    return ($null -ne $item) -and [bool]$item.IsFolder
}

function Test-AndroidPresence([string]$devicePath) {
    if ([string]::IsNullOrWhiteSpace($devicePath)) { return $false }
    try {
        if (Test-IsFolderItem (Resolve-Item $devicePath 'Android')) { return $true }
    } catch { }
    foreach ($containerName in $AndroidContainerNames) {
        try {
            if (Test-IsFolderItem (Resolve-Item $devicePath ($containerName + '/Android'))) {
                return $true
            }
        } catch { }
    }
    try {
        $folder = Get-FolderView (Get-DeviceItem $devicePath)
        if ($null -eq $folder) { return $false }
        foreach ($child in $folder.Items()) {
            if (-not $child.IsFolder) { continue }
            if ([string]::Equals([string]$child.Name, 'Android', [StringComparison]::OrdinalIgnoreCase)) {
                return $true
            }
            if (Test-IsFolderItem (Find-Child $child 'Android')) { return $true }
        }
    } catch { }
    return $false
}

# Whole seconds since 1970 (UTC) of an item's System.DateModified; $null when unknown.
function Get-UnixSeconds($item) {
    try {
        $value = $item.ExtendedProperty('System.DateModified')
        if ($null -eq $value) { return $null }
        $stamp = [datetime]$value
        if ($stamp.Kind -eq [DateTimeKind]::Unspecified) {
            $stamp = [datetime]::SpecifyKind($stamp, [DateTimeKind]::Local)
        }
        $epoch = [datetime]::new(1970, 1, 1, 0, 0, 0, [DateTimeKind]::Utc)
        $seconds = [math]::Floor(($stamp.ToUniversalTime() - $epoch).TotalSeconds)
        return [int]$seconds
    } catch {
        return $null
    }
}

# Creates the missing folders of a path; the final folder item, or $null.
function Ensure-Dir([string]$devicePath, $path) {
    $segments = @(Split-Segments $path)
    $current = Resolve-StartItem $devicePath $segments
    if ($null -eq $current) { return $null }
    foreach ($segment in $segments) {
        $next = Find-Child $current $segment
        if ($null -eq $next) {
            $folder = Get-FolderView $current
            if ($null -eq $folder) { return $null }
            try { $folder.NewFolder($segment) } catch { return $null }
            Start-Sleep -Milliseconds 150
            $next = Find-Child $current $segment
            if ($null -eq $next) { return $null }
        }
        $current = $next
    }
    return $current
}

function Wait-ChildAbsent($parent, [string]$name, [int]$checks, [int]$intervalMs) {
    for ($i = 0; $i -lt $checks; $i++) {
        if ($null -eq (Find-Child $parent $name)) { return $true }
        Start-Sleep -Milliseconds $intervalMs
    }
    return ($null -eq (Find-Child $parent $name))
}

function Wait-ChildPresent($parent, [string]$name, [int]$checks, [int]$intervalMs) {
    for ($i = 0; $i -lt $checks; $i++) {
        $child = Find-Child $parent $name
        if ($null -ne $child) { return $child }
        Start-Sleep -Milliseconds $intervalMs
    }
    return (Find-Child $parent $name)
}

# Waits until the named child reports the expected size; after the last check the child
# of that name whatever its size, or $null.
function Wait-ChildSize($parent, [string]$name, [long]$expected) {
    for ($i = 0; $i -lt 300; $i++) {
        $child = Find-Child $parent $name
        if ($null -ne $child) {
            $size = $null
            try { $size = $child.ExtendedProperty('System.Size') } catch { }
            $numeric = ($size -is [int]) -or ($size -is [long]) -or ($size -is [double]) -or
                ($size -is [uint32]) -or ($size -is [uint64]) -or ($size -is [decimal])
            if ($numeric -and [decimal]$size -eq [decimal]$expected) { return $child }
        }
        Start-Sleep -Milliseconds 200
    }
    return (Find-Child $parent $name)
}

function Remove-QuietFolder([string]$path) {
    try {
        if (Test-Path -LiteralPath $path) { Remove-Item -LiteralPath $path -Recurse -Force }
    } catch { }
}

# A single file name: not empty, no separator or drive colon, not '.' or '..'. Names the
# device gives are joined onto local folders; any other would reach outside them.
function Test-PlainName([string]$name) {
    if ([string]::IsNullOrEmpty($name)) { return $false }
    if ($name.IndexOfAny([char[]]@('\', '/', ':')) -ge 0) { return $false }
    return -not ($name -eq '.' -or $name -eq '..')
}

function New-TempFolder([string]$prefix) {
    $path = Join-Path ([System.IO.Path]::GetTempPath()) ($prefix + [guid]::NewGuid().ToString())
    New-Item -ItemType Directory -Path $path -Force | Out-Null
    return $path
}

# ---- actions ----

function Invoke-Devices {
    $devices = New-Object System.Collections.ArrayList
    foreach ($item in $ThisPc.Items()) {
        if (-not $item.IsFolder) { continue }
        $path = [string]$item.Path
        if ($path -match '^[A-Za-z]:\\') { continue }
        $name = [string]$item.Name
        if ([string]::IsNullOrWhiteSpace($name)) { continue }
        $entry = [ordered]@{ id = $path; name = $name; hasAndroid = [bool](Test-AndroidPresence $path) }
        [void]$devices.Add($entry)
    }
    Reply-Ok $devices.ToArray()
}

function Invoke-Exists {
    $item = Resolve-Item $Payload.devicePath $Payload.path
    $type = [string]$Payload.type
    if ($null -eq $item) { $exists = $false }
    elseif ($type -eq 'dir') { $exists = [bool]$item.IsFolder }
    elseif ($type -eq 'file') { $exists = -not [bool]$item.IsFolder }
    else { $exists = $true }
    Reply-Ok ([ordered]@{ exists = $exists })
}

function Invoke-ListDirs {
    $names = New-Object System.Collections.ArrayList
    $folder = Get-FolderView (Resolve-Item $Payload.devicePath $Payload.path)
    if ($null -ne $folder) {
        foreach ($child in $folder.Items()) {
            if ($child.IsFolder) { [void]$names.Add([string]$child.Name) }
        }
    }
    Reply-Ok $names.ToArray()
}

function Invoke-Mtime {
    $item = Resolve-Item $Payload.devicePath $Payload.path
    $seconds = $null
    if ($null -ne $item) { $seconds = Get-UnixSeconds $item }
    Reply-Ok ([ordered]@{ unixSeconds = $seconds })
}

function Invoke-Mkdirp {
    $folder = Ensure-Dir $Payload.devicePath $Payload.path
    if ($null -eq $folder) { Reply-Fail 'mkdirp failed' }
    Reply-Ok ([ordered]@{ ok = $true })
}

function Invoke-Rm {
    $item = Resolve-Item $Payload.devicePath $Payload.path
    if ($null -ne $item -and -not $item.IsFolder) { $item.InvokeVerb('delete') }
    Reply-Ok ([ordered]@{ ok = $true })
}

# The item's size in bytes as the device reports it, or $null.
function Get-ItemSize($item) {
    $size = $null
    try { $size = $item.ExtendedProperty('System.Size') } catch { }
    $numeric = ($size -is [int]) -or ($size -is [long]) -or ($size -is [double]) -or
        ($size -is [uint32]) -or ($size -is [uint64]) -or ($size -is [decimal])
    if ($numeric) { return [long]$size }
    return $null
}

function Invoke-Pull {
    $remotePath = [string]$Payload.remotePath
    $item = Resolve-Item $Payload.devicePath $remotePath
    if ($null -eq $item -or $item.IsFolder) { Reply-Fail 'remote file not found' }
    $expected = Get-ItemSize $item
    # No mission is larger than 256 MiB: copying such a file would only fill the disk.
    if ($null -ne $expected -and $expected -gt 268435456) { Reply-Fail 'file larger than 256 MiB' }
    $localPath = [string]$Payload.localPath
    $localDir = [System.IO.Path]::GetDirectoryName($localPath)
    try {
        if (-not (Test-Path -LiteralPath $localDir)) {
            New-Item -ItemType Directory -Path $localDir -Force | Out-Null
        }
    } catch { }
    if (-not (Test-Path -LiteralPath $localDir)) { Reply-Fail 'local folder unavailable' }

    # The Shell copies under the item's own name: copy into a private folder, so no file
    # of that name in the user's folder is met or removed, then move the result in place.
    $staging = New-TempFolder 'veltolink_wpd_pull_'
    $destination = $null
    try { $destination = $Shell.NameSpace($staging) } catch { $destination = $null }
    if ($null -eq $destination) {
        Remove-QuietFolder $staging
        Reply-Fail 'local folder unavailable'
    }
    # With extensions hidden the display name may lack the extension, so the remote leaf
    # name is watched for as well.
    $names = @([string]$item.Name)
    $leaf = (Split-ParentName $remotePath)[1]
    if (-not [string]::IsNullOrEmpty($leaf) -and $names -notcontains $leaf) { $names += $leaf }
    # A device-given name such as '..\x' would find (and move) a file outside the staging
    # folder: such names are never looked for.
    $names = @($names | Where-Object { Test-PlainName $_ })
    if ($names.Count -eq 0) {
        Remove-QuietFolder $staging
        Reply-Fail 'unsafe file name'
    }
    $destination.CopyHere($item, $CopyFlags)

    # CopyHere returns before the copy ends: the file counts as complete once its size has
    # stayed the same over three looks and equals the device item's size (when known).
    $copied = $null
    $lastSize = -1
    $stableLooks = 0
    for ($i = 0; $i -lt 600 -and $null -eq $copied; $i++) {
        $candidate = $null
        foreach ($name in $names) {
            $path = Join-Path $staging $name
            if (Test-Path -LiteralPath $path -PathType Leaf) { $candidate = $path; break }
        }
        if ($null -ne $candidate) {
            $size = -1
            try { $size = [long](Get-Item -LiteralPath $candidate).Length } catch { }
            if ($size -ge 0 -and $size -eq $lastSize) { $stableLooks++ } else { $stableLooks = 0 }
            $lastSize = $size
            if ($stableLooks -ge 2 -and ($null -eq $expected -or $size -eq $expected)) {
                $copied = $candidate
            }
        }
        if ($null -eq $copied) { Start-Sleep -Milliseconds 100 }
    }
    if ($null -eq $copied) {
        Remove-QuietFolder $staging
        Reply-Fail 'copy incomplete'
    }
    try {
        Move-Item -LiteralPath $copied -Destination $localPath -Force
    } catch {
        Remove-QuietFolder $staging
        Reply-Fail 'cannot move the copy into place'
    }
    Remove-QuietFolder $staging
    Reply-Ok ([ordered]@{ ok = $true })
}

function Invoke-Push {
    $devicePath = [string]$Payload.devicePath
    $localPath = [string]$Payload.localPath
    if ([string]::IsNullOrEmpty($localPath) -or -not (Test-Path -LiteralPath $localPath -PathType Leaf)) {
        Reply-Fail 'local file not found'
    }
    $localFile = Get-Item -LiteralPath $localPath
    $localSize = [long]$localFile.Length

    $parts = Split-ParentName $Payload.remotePath
    $parentPath = $parts[0]
    $targetName = $parts[1]
    $parent = Ensure-Dir $devicePath $parentPath
    if ($null -eq $parent) { Reply-Fail 'parent path not found' }
    $parentFolder = Get-FolderView $parent
    if ($null -eq $parentFolder) { Reply-Fail 'parent folder unavailable' }
    if ([string]::IsNullOrWhiteSpace($targetName)) { $targetName = $localFile.Name }

    # Replacing in place: move the old item out to a throw-away local folder (the Shell's
    # delete verb can ask for confirmation on some devices), delete it if it stayed.
    $existing = Find-Child $parent $targetName
    if ($null -ne $existing) {
        $trash = $null
        try {
            $trash = New-TempFolder 'veltolink_wpd_trash_'
            $trashFolder = $Shell.NameSpace($trash)
            if ($null -ne $trashFolder) { $trashFolder.MoveHere($existing, $CopyFlags) }
            [void](Wait-ChildAbsent $parent $targetName 50 100)
        } catch { }
        if ($null -ne $trash) { Remove-QuietFolder $trash }
        $still = Find-Child $parent $targetName
        if ($null -ne $still) {
            try { $still.InvokeVerb('delete') } catch { }
        }
        if (-not (Wait-ChildAbsent $parent $targetName 180 100)) { Reply-Fail 'target delete failed' }
    }

    # The Shell uploads under the source's own name, so a differently named source is
    # first copied to a private folder under the target name.
    $uploadPath = $localPath
    $uploadFolder = $null
    if (-not [string]::Equals($localFile.Name, $targetName, [StringComparison]::OrdinalIgnoreCase)) {
        $uploadFolder = New-TempFolder 'veltolink_wpd_upload_'
        $uploadPath = Join-Path $uploadFolder $targetName
        Copy-Item -LiteralPath $localPath -Destination $uploadPath -Force
    }
    $parentFolder.CopyHere($uploadPath, $CopyFlags)

    $arrived = Wait-ChildPresent $parent $targetName 300 200
    if ($null -eq $arrived -and $null -ne $uploadFolder) {
        $arrived = Wait-ChildPresent $parent ([System.IO.Path]::GetFileName($uploadPath)) 80 100
    }
    if ($null -eq $arrived) { $arrived = Resolve-Item $devicePath $Payload.remotePath }
    if ($null -eq $arrived) {
        if ($null -ne $uploadFolder) { Remove-QuietFolder $uploadFolder }
        Reply-Fail 'copy failed'
    }
    $final = Wait-ChildSize $parent $targetName $localSize
    # The Shell may still be reading the source until the size is right.
    if ($null -ne $uploadFolder) { Remove-QuietFolder $uploadFolder }
    if ($null -eq $final) { Reply-Fail 'copy size mismatch' }
    Reply-Ok ([ordered]@{ ok = $true })
}

function Invoke-ScanDjiMissions {
    $devicePath = [string]$Payload.devicePath
    $roots = New-Object System.Collections.ArrayList
    $seen = @{}
    $candidates = New-Object System.Collections.ArrayList
    foreach ($root in @($Payload.candidateRoots)) {
        if ($null -ne $root) { [void]$candidates.Add((Normalize-Remote ([string]$root))) }
    }
    foreach ($package in @($Payload.packages)) {
        foreach ($folderName in @($Payload.waypointFolderNames)) {
            [void]$candidates.Add('Android/data/' + $package + '/files/' + $folderName)
        }
    }
    foreach ($candidate in $candidates) {
        $root = ([string]$candidate).TrimEnd('/')
        if ([string]::IsNullOrWhiteSpace($root)) { continue }
        $key = $root.ToLowerInvariant()
        if ($seen.ContainsKey($key)) { continue }
        $seen[$key] = $true
        [void]$roots.Add($root)
    }

    $missions = New-Object System.Collections.ArrayList
    foreach ($root in $roots) {
        $rootItem = Resolve-Item $devicePath $root
        $rootFolder = Get-FolderView $rootItem
        if ($null -eq $rootFolder) { continue }
        $previewRoot = Find-Child $rootItem 'map_preview'
        foreach ($child in $rootFolder.Items()) {
            if (-not $child.IsFolder) { continue }
            $uuid = [string]$child.Name
            if ($uuid -cnotmatch $UuidPattern) { continue }
            $missionFile = Find-Child $child ($uuid + '.kmz')
            if ($null -eq $missionFile) { continue }
            $previewPath = $null
            $previewFolder = Find-Child $previewRoot $uuid
            if ($null -ne $previewFolder) {
                foreach ($extension in @('jpg', 'jpeg', 'png')) {
                    if ($null -ne (Find-Child $previewFolder ($uuid + '.' + $extension))) {
                        $previewPath = '/sdcard/' + $root + '/map_preview/' + $uuid + '/' + $uuid + '.' + $extension
                        break
                    }
                }
            }
            $seconds = Get-UnixSeconds $missionFile
            if ($null -eq $seconds) { $seconds = Get-UnixSeconds $child }
            $record = [ordered]@{
                uuid = $uuid
                missionPath = '/sdcard/' + $root + '/' + $uuid + '/' + $uuid + '.kmz'
                previewPath = $previewPath
                previewAvailable = ($null -ne $previewPath)
                unixSeconds = $seconds
                waypointRoot = '/sdcard/' + $root
            }
            [void]$missions.Add($record)
        }
        if ($missions.Count -gt 0) { break }
    }
    Reply-Ok $missions.ToArray()
}

switch -CaseSensitive ($Action) {
    'devices' { Invoke-Devices }
    'exists' { Invoke-Exists }
    'list-dirs' { Invoke-ListDirs }
    'mtime' { Invoke-Mtime }
    'mkdirp' { Invoke-Mkdirp }
    'push' { Invoke-Push }
    'pull' { Invoke-Pull }
    'rm' { Invoke-Rm }
    'scan-dji-missions' { Invoke-ScanDjiMissions }
    default { Reply-Fail ('unknown action: ' + $Action) }
}
