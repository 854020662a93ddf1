; The Windows setup of Tallyport. The build (packaging/windows/CMakeLists.txt) defines:
;   VERSION       the program version, FILE_VERSION the same as four numbers
;   STAGE         the folder `cmake --install` filled: everything in it is installed
;   FILES         the list of STAGE's files, as TALLYPORT_INSTALL_FILES and
;                 TALLYPORT_UNINSTALL_FILES
;   OUTFILE       the setup to write
;   ICON          the program's logo as an .ico file, the setup's and uninstaller's icon
;                 (optional)
; "/S" installs or uninstalls silently, "/D=FOLDER" (last on the line) picks the folder.

Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "${FILES}"

!define PRODUCT "Tallyport"
!define PUBLISHER "QARN"
; Where the QARN programs record their folders, and where Tallyport looks for its siblings.
!define PRODUCT_KEY "Software\QARN\Tallyport"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tallyport"
!define SHORTCUT_FOLDER "$SMPROGRAMS\QARN"

; The window when the build has it; otherwise a command prompt that shows the command line's
; help in the installed folder.
!if /FileExists "${STAGE}/tallyport.exe"
    !define SHORTCUT "${SHORTCUT_FOLDER}\Tallyport.lnk"
    !define MAIN_PROGRAM "tallyport.exe"
!else
    !define SHORTCUT "${SHORTCUT_FOLDER}\Tallyport Command Line.lnk"
    !define MAIN_PROGRAM "tallyport-cli.exe"
!endif

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
; The folder every QARN program installs into by default.
InstallDir "C:\QARN\Tallyport"
BrandingText "${PUBLISHER} ${PRODUCT} ${VERSION}"

!define MUI_ABORTWARNING
!ifdef ICON
    !define MUI_ICON "${ICON}"
    !define MUI_UNICON "${ICON}"
!endif
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "2026 ${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"

Function .onInit
    SetShellVarContext all
    ; An update goes where the installed version is, unless /D named another folder.
    ReadRegStr $0 HKLM "${PRODUCT_KEY}" "InstalledPath"
    ${If} $0 != ""
    ${AndIf} $INSTDIR == "C:\QARN\Tallyport"
        StrCpy $INSTDIR $0
    ${EndIf}
FunctionEnd

Section "Tallyport"
    !insertmacro TALLYPORT_INSTALL_FILES
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    WriteRegStr HKLM "${PRODUCT_KEY}" "InstalledPath" "$INSTDIR"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${MAIN_PROGRAM}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0

    CreateDirectory "${SHORTCUT_FOLDER}"
    !if "${MAIN_PROGRAM}" == "tallyport.exe"
        CreateShortcut "${SHORTCUT}" "$INSTDIR\tallyport.exe"
    !else
        CreateShortcut "${SHORTCUT}" "$SYSDIR\cmd.exe" '/K ""$INSTDIR\tallyport-cli.exe" --help"'
    !endif
SectionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

; Removes what the setup installed. The settings (Tallyport.ini) and the master projects
; (Project) the program may keep in its folder stay, and so does the folder with them.
Section "Uninstall"
    !insertmacro TALLYPORT_UNINSTALL_FILES
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"

    Delete "${SHORTCUT}"
    RMDir "${SHORTCUT_FOLDER}"

    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "${PRODUCT_KEY}"
    DeleteRegKey /ifempty HKLM "Software\QARN"
SectionEnd
