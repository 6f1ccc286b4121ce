#include "app/apple_support/apple_support_script.h"

namespace velto::app {

QString appleSupportInstallerScript()
{
    return QStringLiteral(R"PS(param(
  [string]$AppSupportMsi,
  [Parameter(Mandatory = $true)][string]$MobileSupportMsi,
  [Parameter(Mandatory = $true)][string]$LogDirectory
)
$ErrorActionPreference = 'Stop'
$NotSignedByAppleExitCode = 86

# Nothing runs unless Windows vouches that Apple Inc. signed it.
function Assert-SignedByApple([string]$Path) {
  $signature = Get-AuthenticodeSignature -LiteralPath $Path
  $subject = ''
  if ($signature.SignerCertificate) { $subject = $signature.SignerCertificate.Subject }
  $namesApple = $subject -match '(^|,)\s*(CN|O)="?Apple Inc\."?\s*(,|$)'
  if ($signature.Status -ne 'Valid' -or -not $namesApple) {
    $rejection = [ordered]@{ signatureRejected = $Path; status = [string]$signature.Status; subject = $subject }
    [Console]::Out.WriteLine(($rejection | ConvertTo-Json -Compress))
    exit $NotSignedByAppleExitCode
  }
}

$packages = @($MobileSupportMsi)
if ($AppSupportMsi) { $packages += $AppSupportMsi }
foreach ($package in $packages) { Assert-SignedByApple $package }

$identity = [Security.Principal.WindowsIdentity]::GetCurrent()
$principal = New-Object Security.Principal.WindowsPrincipal($identity)
if (-not $principal.IsInRole([Security.Principal.WindowsBuiltInRole]::Administrator)) {
  $arguments = @('-NoProfile', '-ExecutionPolicy', 'Bypass', '-File', "`"$PSCommandPath`"",
    '-MobileSupportMsi', "`"$MobileSupportMsi`"", '-LogDirectory', "`"$LogDirectory`"")
  if ($AppSupportMsi) { $arguments += @('-AppSupportMsi', "`"$AppSupportMsi`"") }
  $child = Start-Process -FilePath 'powershell.exe' -Verb RunAs -WindowStyle Hidden `
    -ArgumentList $arguments -Wait -PassThru
  exit $child.ExitCode
}

New-Item -ItemType Directory -Force -Path $LogDirectory | Out-Null

# A new folder only administrators and the system can change: the user's folder the packages
# came from stays writable by the user (and whatever runs as the user) while msiexec reads.
function New-AdminOnlyFolder {
  $folder = Join-Path (Join-Path $env:SystemRoot 'Temp') ('VeltoLink-' + [guid]::NewGuid())
  $acl = New-Object Security.AccessControl.DirectorySecurity
  $acl.SetAccessRuleProtection($true, $false)
  foreach ($sid in @('S-1-5-32-544', 'S-1-5-18')) {
    $identity = New-Object Security.Principal.SecurityIdentifier($sid)
    $rule = New-Object Security.AccessControl.FileSystemAccessRule($identity, 'FullControl',
      'ContainerInherit,ObjectInherit', 'None', 'Allow')
    $acl.AddAccessRule($rule)
  }
  # Made with its rights in one step, so it is never open to others for a moment.
  [IO.Directory]::CreateDirectory($folder, $acl) | Out-Null
  return $folder
}

function Install-Msi([string]$Package, [string]$LogName, [string]$Label) {
  # Copied where only administrators can write, and checked there right before msiexec: the
  # elevated run trusts nothing it was handed, and nothing can change what it checked.
  $folder = New-AdminOnlyFolder
  try {
    $copy = Join-Path $folder (Split-Path -Leaf $Package)
    Copy-Item -LiteralPath $Package -Destination $copy
    Assert-SignedByApple $copy
    $log = Join-Path $LogDirectory $LogName
    $msiArguments = @('/i', "`"$copy`"", '/qn', '/norestart', '/L*v', "`"$log`"")
    $process = Start-Process -FilePath 'msiexec.exe' -ArgumentList $msiArguments -Wait -PassThru
    $code = $process.ExitCode
  } finally {
    Remove-Item -LiteralPath $folder -Recurse -Force -ErrorAction SilentlyContinue
  }
  if ($code -ne 0 -and $code -ne 3010 -and $code -ne 1641) {
    throw "$Label MSI failed with exit code $code"
  }
  return $code
}

$appExitCode = 0
if ($AppSupportMsi) {
  $appExitCode = Install-Msi $AppSupportMsi 'AppleApplicationSupport64.msi.log' 'AppleApplicationSupport'
}
$mobileExitCode = Install-Msi $MobileSupportMsi 'AppleMobileDeviceSupport64.msi.log' 'AppleMobileDeviceSupport'

$serviceName = 'Apple Mobile Device Service'
$service = Get-Service -Name $serviceName -ErrorAction SilentlyContinue
if ($service -and $service.Status -ne 'Running') {
  try { Start-Service -Name $serviceName } catch { }
  Start-Sleep -Seconds 2
  $service = Get-Service -Name $serviceName -ErrorAction SilentlyContinue
}

$rebootCodes = @(3010, 1641)
$result = [ordered]@{
  appExitCode = $appExitCode
  mobileExitCode = $mobileExitCode
  rebootRequired = (($rebootCodes -contains $appExitCode) -or ($rebootCodes -contains $mobileExitCode))
  serviceExists = [bool]$service
  serviceRunning = [bool]($service -and $service.Status -eq 'Running')
}
[Console]::Out.WriteLine(($result | ConvertTo-Json -Compress))
exit 0
)PS");
}

QString appleSignatureQueryCommand()
{
    return QStringLiteral(
        "$ErrorActionPreference='Stop'; "
        "$s = Get-AuthenticodeSignature -LiteralPath $env:VELTOLINK_SIGNATURE_FILE; "
        "$subject = ''; if ($s.SignerCertificate) { $subject = $s.SignerCertificate.Subject }; "
        "[Console]::Out.WriteLine((@{ status = [string]$s.Status; subject = $subject } | "
        "ConvertTo-Json -Compress))");
}

} // namespace velto::app
