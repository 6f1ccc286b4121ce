/*
 * Gives the WPD backend one set of names for Windows Portable Devices, whichever toolchain builds
 * it. The preprocessor first looks for a pair of system headers, and only when it finds no
 * complete pair does it reach the declarations written out here. Those follow the path of a call:
 * a device is opened with client values, its content interface lists, creates and deletes objects,
 * and the properties and resources interfaces obtained from the content read metadata and bytes.
 * GUIDs and property keys are plain external declarations in ordinary sources and become
 * definitions when INITGUID is in effect. Because the header is read once per translation unit,
 * VELTO_WPD_DEFINE_GUIDS must be set before its first inclusion there.
 */
#pragma once

// The Windows Portable Devices declarations the WPD backend uses.
//
// With the Windows SDK, PortableDeviceApi.h and PortableDevice.h are used as they are and
// the GUIDs and property keys come from PortableDeviceGUIDs.lib. MinGW-w64 ships neither
// header, and its libportabledeviceguids only holds the PortableDeviceTypes GUIDs; for it
// this file declares the interfaces (methods in vtable order, as documented for
// portabledeviceapi.h) and the CLSIDs, IIDs and property keys. They are defined once, in
// wpd_guids.cpp, which includes this file with VELTO_WPD_DEFINE_GUIDS.

#include <windows.h>

#include <ole2.h>
#include <propidl.h>

#if __has_include(<PortableDeviceApi.h>) && __has_include(<PortableDevice.h>)
#include <PortableDevice.h>
#include <PortableDeviceApi.h>
// In this branch everything down to the closing #endif is skipped, so VELTO_WPD_DEFINE_GUIDS has
// no effect.
#define VELTO_WPD_FROM_SDK 1
#elif __has_include(<portabledeviceapi.h>) && __has_include(<portabledevice.h>)
#include <portabledevice.h>
#include <portabledeviceapi.h>
// The lower-case spelling matters on case-sensitive file systems, as when cross-compiling. Both
// headers must be found under the same spelling style; one of each matches neither test and ends
// in the fallback.
#define VELTO_WPD_FROM_SDK 1
#else
// The macro is defined in every branch, so test its value with #if; #ifdef would be true here as
// well.
#define VELTO_WPD_FROM_SDK 0

// IPortableDeviceValues, IPortableDeviceKeyCollection, IPortableDevicePropVariantCollection
// and CLSID_PortableDeviceValues. Included before initguid.h: MinGW's library defines those.
#include <portabledevicetypes.h>

#ifdef VELTO_WPD_DEFINE_GUIDS
#include <initguid.h>
#endif
// Re-evaluated on every inclusion: DEFINE_PROPERTYKEY follows INITGUID.
#include <propkeydef.h>

// ---- Classes -------------------------------------------------------------------------

DEFINE_GUID(CLSID_PortableDevice, 0x728a21c5, 0x3d9e, 0x48d7, 0x98, 0x10, 0x86, 0x48, 0x48, 0xf0,
            0xf4, 0x04);
// The same device class aggregating the free-threaded marshaller.
DEFINE_GUID(CLSID_PortableDeviceFTM, 0xf7c0039a, 0x4762, 0x488a, 0xb4, 0xb3, 0x76, 0x0e, 0xf9, 0xa1,
            0xba, 0x9b);
// Class to create for the key lists that GetValues and the Delete methods of properties and
// resources take.
DEFINE_GUID(CLSID_PortableDeviceKeyCollection, 0xde2d022d, 0x2480, 0x43be, 0x97, 0xf0, 0xd1, 0xfa,
            0x2c, 0xf9, 0x8f, 0x4f);
// Class to create for the object ID lists that the content interface's Delete, Move and Copy take.
DEFINE_GUID(CLSID_PortableDevicePropVariantCollection, 0x08a99e2f, 0x6d6d, 0x4b80, 0xaf, 0x5a, 0xba,
            0xf2, 0xbc, 0xbe, 0x4c, 0xb9);

// ---- Interfaces ----------------------------------------------------------------------

DEFINE_GUID(IID_IPortableDevice, 0x625e2df8, 0x6392, 0x4cf0, 0x9a, 0xd1, 0x3c, 0xfa, 0x5f, 0x17,
            0x77, 0x5c);
// Each IID is written twice: here as numbers and again as the MIDL_INTERFACE string of its
// interface. The two must stay equal. In this one, 0x99, 0x38 is the fourth text group "9938", and
// the remaining six bytes 0xbf to 0x26 are the last group "bf5af477d426".
DEFINE_GUID(IID_IPortableDeviceContent, 0x6a96ed84, 0x7c73, 0x4480, 0x99, 0x38, 0xbf, 0x5a, 0xf4,
            0x77, 0xd4, 0x26);
DEFINE_GUID(IID_IPortableDeviceProperties, 0x7f6d695c, 0x03df, 0x4439, 0xa8, 0x09, 0x59, 0x26, 0x6b,
            0xee, 0xe3, 0xa6);
DEFINE_GUID(IID_IPortableDeviceResources, 0xfd8878ac, 0xd841, 0x4d17, 0x89, 0x1c, 0xe6, 0x82, 0x9c,
            0xdb, 0x69, 0x34);
DEFINE_GUID(IID_IEnumPortableDeviceObjectIDs, 0x10ece955, 0xcf41, 0x4728, 0xbf, 0xa0, 0x41, 0xee,
            0xdf, 0x1b, 0xbf, 0x19);

// clang-format off
// Only passed through as pointers here.
struct IPortableDeviceCapabilities;
struct IPortableDeviceEventCallback;
// Unlike the two types above, these three get full definitions further down, so their methods can
// be called.
struct IPortableDeviceContent;
struct IPortableDeviceProperties;
struct IPortableDeviceResources;

#ifndef __IEnumPortableDeviceObjectIDs_INTERFACE_DEFINED__
#define __IEnumPortableDeviceObjectIDs_INTERFACE_DEFINED__
// MIDL_INTERFACE supplies the struct keyword. Next may return fewer IDs than requested with
// S_FALSE, which SUCCEEDED accepts, so a loop has to look at pcFetched: asking for 10 with 3 left
// gives S_FALSE and 3. The caller frees each returned string with CoTaskMemFree.
MIDL_INTERFACE("10ece955-cf41-4728-bfa0-41eedf1bbf19")
IEnumPortableDeviceObjectIDs : public IUnknown
{
public:
    virtual HRESULT STDMETHODCALLTYPE Next(ULONG cObjects, LPWSTR *pObjIDs, ULONG *pcFetched) = 0;
    virtual HRESULT STDMETHODCALLTYPE Skip(ULONG cObjects) = 0;
    virtual HRESULT STDMETHODCALLTYPE Reset() = 0;
    virtual HRESULT STDMETHODCALLTYPE Clone(IEnumPortableDeviceObjectIDs **ppEnum) = 0;
    virtual HRESULT STDMETHODCALLTYPE Cancel() = 0;
};
#endif

#ifndef __IPortableDeviceProperties_INTERFACE_DEFINED__
#define __IPortableDeviceProperties_INTERFACE_DEFINED__
// Method order is the binary contract. IUnknown takes vtable slots 0 to 2, so
// GetSupportedProperties is slot 3 and GetValues slot 5; swapping or dropping a line would still
// compile but call the wrong function. GetValues and SetValues can succeed only in part and then
// return S_FALSE, so individual values need their own check.
MIDL_INTERFACE("7f6d695c-03df-4439-a809-59266beee3a6")
IPortableDeviceProperties : public IUnknown
{
public:
    virtual HRESULT STDMETHODCALLTYPE GetSupportedProperties(
        LPCWSTR pszObjectID, IPortableDeviceKeyCollection **ppKeys) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPropertyAttributes(
        LPCWSTR pszObjectID, REFPROPERTYKEY Key, IPortableDeviceValues **ppAttributes) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetValues(LPCWSTR pszObjectID,
                                                IPortableDeviceKeyCollection *pKeys,
                                                IPortableDeviceValues **ppValues) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetValues(LPCWSTR pszObjectID,
                                                IPortableDeviceValues *pValues,
                                                IPortableDeviceValues **ppResults) = 0;
    virtual HRESULT STDMETHODCALLTYPE Delete(LPCWSTR pszObjectID,
                                             IPortableDeviceKeyCollection *pKeys) = 0;
    virtual HRESULT STDMETHODCALLTYPE Cancel() = 0;
};
#endif

#ifndef __IPortableDeviceResources_INTERFACE_DEFINED__
#define __IPortableDeviceResources_INTERFACE_DEFINED__
// GetStream opens an object's data under a resource key, WPD_RESOURCE_DEFAULT for the file itself,
// and suggests a transfer buffer size. CreateResource comes after Cancel, in slot 8, and must stay
// there.
MIDL_INTERFACE("fd8878ac-d841-4d17-891c-e6829cdb6934")
IPortableDeviceResources : public IUnknown
{
public:
    virtual HRESULT STDMETHODCALLTYPE GetSupportedResources(
        LPCWSTR pszObjectID, IPortableDeviceKeyCollection **ppKeys) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetResourceAttributes(
        LPCWSTR pszObjectID, REFPROPERTYKEY Key, IPortableDeviceValues **ppResourceAttributes) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetStream(LPCWSTR pszObjectID, REFPROPERTYKEY Key,
                                                const DWORD dwMode, DWORD *pdwOptimalBufferSize,
                                                IStream **ppStream) = 0;
    virtual HRESULT STDMETHODCALLTYPE Delete(LPCWSTR pszObjectID,
                                             IPortableDeviceKeyCollection *pKeys) = 0;
    virtual HRESULT STDMETHODCALLTYPE Cancel() = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateResource(
        IPortableDeviceValues *pResourceAttributes, IStream **ppData,
        DWORD *pdwOptimalWriteBufferSize, LPWSTR *ppszCookie) = 0;
};
#endif

#ifndef __IPortableDeviceContent_INTERFACE_DEFINED__
#define __IPortableDeviceContent_INTERFACE_DEFINED__
// Objects are created in two ways. CreateObjectWithPropertiesOnly returns the new ID at once,
// which suits folders. CreateObjectWithPropertiesAndData returns a stream instead: the caller
// writes the bytes and must call Commit on it, or the object is not completed. Move and Copy
// follow Cancel in the vtable.
MIDL_INTERFACE("6a96ed84-7c73-4480-9938-bf5af477d426")
IPortableDeviceContent : public IUnknown
{
public:
    virtual HRESULT STDMETHODCALLTYPE EnumObjects(const DWORD dwFlags, LPCWSTR pszParentObjectID,
                                                  IPortableDeviceValues *pFilter,
                                                  IEnumPortableDeviceObjectIDs **ppEnum) = 0;
    virtual HRESULT STDMETHODCALLTYPE Properties(IPortableDeviceProperties **ppProperties) = 0;
    virtual HRESULT STDMETHODCALLTYPE Transfer(IPortableDeviceResources **ppResources) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateObjectWithPropertiesOnly(
        IPortableDeviceValues *pValues, LPWSTR *ppszObjectID) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateObjectWithPropertiesAndData(
        IPortableDeviceValues *pValues, IStream **ppData, DWORD *pdwOptimalWriteBufferSize,
        LPWSTR *ppszCookie) = 0;
    virtual HRESULT STDMETHODCALLTYPE Delete(const DWORD dwOptions,
                                             IPortableDevicePropVariantCollection *pObjectIDs,
                                             IPortableDevicePropVariantCollection **ppResults) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetObjectIDsFromPersistentUniqueIDs(
        IPortableDevicePropVariantCollection *pPersistentUniqueIDs,
        IPortableDevicePropVariantCollection **ppObjectIDs) = 0;
    virtual HRESULT STDMETHODCALLTYPE Cancel() = 0;
    virtual HRESULT STDMETHODCALLTYPE Move(IPortableDevicePropVariantCollection *pObjectIDs,
                                           LPCWSTR pszDestinationFolderObjectID,
                                           IPortableDevicePropVariantCollection **ppResults) = 0;
    virtual HRESULT STDMETHODCALLTYPE Copy(IPortableDevicePropVariantCollection *pObjectIDs,
                                           LPCWSTR pszDestinationFolderObjectID,
                                           IPortableDevicePropVariantCollection **ppResults) = 0;
};
#endif

#ifndef __IPortableDevice_INTERFACE_DEFINED__
#define __IPortableDevice_INTERFACE_DEFINED__
// Open has to succeed before Content is useful, and its pClientInfo carries the WPD_CLIENT_ values
// defined below. The include-guard macro around each interface is the one MIDL-generated headers
// set, so a header that already defined the interface causes no redefinition.
MIDL_INTERFACE("625e2df8-6392-4cf0-9ad1-3cfa5f17775c")
IPortableDevice : public IUnknown
{
public:
    virtual HRESULT STDMETHODCALLTYPE Open(LPCWSTR pszPnPDeviceID,
                                           IPortableDeviceValues *pClientInfo) = 0;
    virtual HRESULT STDMETHODCALLTYPE SendCommand(const DWORD dwFlags,
                                                  IPortableDeviceValues *pParameters,
                                                  IPortableDeviceValues **ppResults) = 0;
    virtual HRESULT STDMETHODCALLTYPE Content(IPortableDeviceContent **ppContent) = 0;
    virtual HRESULT STDMETHODCALLTYPE Capabilities(IPortableDeviceCapabilities *
                                                   *ppCapabilities) = 0;
    virtual HRESULT STDMETHODCALLTYPE Cancel() = 0;
    virtual HRESULT STDMETHODCALLTYPE Close() = 0;
    virtual HRESULT STDMETHODCALLTYPE Advise(
        const DWORD dwFlags, IPortableDeviceEventCallback *pCallback,
        IPortableDeviceValues *pParameters, LPWSTR *ppszCookie) = 0;
    virtual HRESULT STDMETHODCALLTYPE Unadvise(LPCWSTR pszCookie) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPnPDeviceID(LPWSTR *ppszPnPDeviceID) = 0;
};
#endif

    // clang-format on

    // ---- Constants -----------------------------------------------------------------------

#ifndef WPD_DEVICE_OBJECT_ID
#define WPD_DEVICE_OBJECT_ID L"DEVICE"
#endif

// Values for the dwOptions argument of IPortableDeviceContent::Delete.
enum DELETE_OBJECT_OPTIONS {
    // A folder that still has children is not deleted with this option.
    PORTABLE_DEVICE_DELETE_NO_RECURSION = 0,
    // Removes the object together with everything beneath it.
    PORTABLE_DEVICE_DELETE_WITH_RECURSION = 1
};

// WPD_CLIENT_INFORMATION_PROPERTIES_V1
DEFINE_PROPERTYKEY(WPD_CLIENT_NAME, 0x204D9F0C, 0x2292, 0x4080, 0x9F, 0x42, 0x40, 0x66, 0x4E, 0x70,
                   0xF8, 0x59, 2);
// A property key is a GUID plus a number. The client keys share the GUID and differ only in the
// last argument: 2 for the name, 3 for this one, 4 and 5 for the next two. A mistyped byte
// compiles but names a different property.
DEFINE_PROPERTYKEY(WPD_CLIENT_MAJOR_VERSION, 0x204D9F0C, 0x2292, 0x4080, 0x9F, 0x42, 0x40, 0x66,
                   0x4E, 0x70, 0xF8, 0x59, 3);
DEFINE_PROPERTYKEY(WPD_CLIENT_MINOR_VERSION, 0x204D9F0C, 0x2292, 0x4080, 0x9F, 0x42, 0x40, 0x66,
                   0x4E, 0x70, 0xF8, 0x59, 4);
DEFINE_PROPERTYKEY(WPD_CLIENT_REVISION, 0x204D9F0C, 0x2292, 0x4080, 0x9F, 0x42, 0x40, 0x66, 0x4E,
                   0x70, 0xF8, 0x59, 5);
// Holds the impersonation level granted to the driver, as SECURITY_ flags like those CreateFile
// takes.
DEFINE_PROPERTYKEY(WPD_CLIENT_SECURITY_QUALITY_OF_SERVICE, 0x204D9F0C, 0x2292, 0x4080, 0x9F, 0x42,
                   0x40, 0x66, 0x4E, 0x70, 0xF8, 0x59, 8);

// WPD_OBJECT_PROPERTIES_V1
DEFINE_PROPERTYKEY(WPD_OBJECT_PARENT_ID, 0xEF6B490D, 0x5CD8, 0x437A, 0xAF, 0xFC, 0xDA, 0x8B, 0x60,
                   0xEE, 0x4A, 0x3C, 3);
// The display name, which may lack the extension; WPD_OBJECT_ORIGINAL_FILE_NAME holds the file
// name.
DEFINE_PROPERTYKEY(WPD_OBJECT_NAME, 0xEF6B490D, 0x5CD8, 0x437A, 0xAF, 0xFC, 0xDA, 0x8B, 0x60, 0xEE,
                   0x4A, 0x3C, 4);
// Its value is itself a GUID, such as WPD_OBJECT_FORMAT_UNSPECIFIED below.
DEFINE_PROPERTYKEY(WPD_OBJECT_FORMAT, 0xEF6B490D, 0x5CD8, 0x437A, 0xAF, 0xFC, 0xDA, 0x8B, 0x60,
                   0xEE, 0x4A, 0x3C, 6);
DEFINE_PROPERTYKEY(WPD_OBJECT_CONTENT_TYPE, 0xEF6B490D, 0x5CD8, 0x437A, 0xAF, 0xFC, 0xDA, 0x8B,
                   0x60, 0xEE, 0x4A, 0x3C, 7);
// An unsigned 64-bit value. Read as 32 bits, a file of 4294967296 bytes would appear to have size
// 0.
DEFINE_PROPERTYKEY(WPD_OBJECT_SIZE, 0xEF6B490D, 0x5CD8, 0x437A, 0xAF, 0xFC, 0xDA, 0x8B, 0x60, 0xEE,
                   0x4A, 0x3C, 11);
DEFINE_PROPERTYKEY(WPD_OBJECT_ORIGINAL_FILE_NAME, 0xEF6B490D, 0x5CD8, 0x437A, 0xAF, 0xFC, 0xDA,
                   0x8B, 0x60, 0xEE, 0x4A, 0x3C, 12);
// An OLE date: days since 30 December 1899 with the time as a fraction, so 1.5 is noon on 31
// December. It carries no time zone.
DEFINE_PROPERTYKEY(WPD_OBJECT_DATE_MODIFIED, 0xEF6B490D, 0x5CD8, 0x437A, 0xAF, 0xFC, 0xDA, 0x8B,
                   0x60, 0xEE, 0x4A, 0x3C, 19);

// WPD_RESOURCE_DEFAULT: an object's own bytes.
DEFINE_PROPERTYKEY(WPD_RESOURCE_DEFAULT, 0xE81E79BE, 0x34F0, 0x41BF, 0xB5, 0x3F, 0xF1, 0xA0, 0x6A,
                   0xE8, 0x78, 0x42, 0);

// Content types and formats.
DEFINE_GUID(WPD_CONTENT_TYPE_FOLDER, 0x27E2E392, 0xA111, 0x48E0, 0xAB, 0x0C, 0xE1, 0x77, 0x05, 0xA0,
            0x5F, 0x85);
// Marks objects such as storages, which contain files and folders without being folders
// themselves.
DEFINE_GUID(WPD_CONTENT_TYPE_FUNCTIONAL_OBJECT, 0x99ED0160, 0x17FF, 0x4C44, 0x9D, 0x98, 0x1D, 0x7A,
            0x6F, 0x94, 0x19, 0x21);
DEFINE_GUID(WPD_CONTENT_TYPE_GENERIC_FILE, 0x0085E0A6, 0x8D34, 0x45D7, 0xBC, 0x5C, 0x44, 0x7E, 0x59,
            0xC7, 0x3D, 0x48);
// A value for WPD_OBJECT_FORMAT, not a content type. Like the content types it is a plain GUID,
// hence DEFINE_GUID rather than DEFINE_PROPERTYKEY.
DEFINE_GUID(WPD_OBJECT_FORMAT_UNSPECIFIED, 0x30000000, 0xAE6C, 0x4804, 0x98, 0xBA, 0xC5, 0x7B, 0x46,
            0x96, 0x5F, 0xE7);

#endif // VELTO_WPD_FROM_SDK
