; The Windows installer of Quendal Linearization, built by makensis (cmake target
; windows-installer). Installs the window for all users (Program Files) or for the current user
; only, a Start-menu entry, the "Open with" entry for density files, the converter on request,
; and an uninstaller.
;
; Defined by the build: PRODUCT_NAME, COMPANY, FILE_VERSION, PRODUCT_VERSION, WINDOW_EXE,
; CONVERTER_EXE, ICON, OUTFILE.
;
; Silent use: installer.exe /S [/AllUsers|/CurrentUser] [/Converter] [/D=FOLDER]
;             uninstall.exe /S (the mode is the one it was installed with)

; A 64-bit installer for the 64-bit programs (and for Wine without its 32-bit half).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define APP_KEY "QuendalLinearization"
!define WINDOW_NAME "quendal-linearization.exe"
!define CONVERTER_NAME "quendal-convert.exe"
!define PROGID "${COMPANY}.QuendalLinearization.Density"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_KEY}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Quendal Linearization"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

Name "${PRODUCT_NAME}"
OutFile "${OUTFILE}"
BrandingText "${COMPANY}"
VIProductVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT_NAME}"
VIAddVersionKey /LANG=1033 "CompanyName" "${COMPANY}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT_NAME} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${FILE_VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${PRODUCT_VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright ${COMPANY}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${WINDOW_NAME}"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Quendal Linearization window" SecWindow
    SectionIn RO
    SetOutPath "$INSTDIR"
    File "/oname=${WINDOW_NAME}" "${WINDOW_EXE}"
    ; The chart writer the window and the converter load when they make a chart, and the font
    ; it labels with, beside the window where the build made them.
    !searchreplace CHART_WRITER_DLL "${WINDOW_EXE}" "${WINDOW_NAME}" "quendal-chart-writer.dll"
    !searchreplace CHART_FONT "${WINDOW_EXE}" "${WINDOW_NAME}" "DejaVuSans.ttf"
    !if /FileExists "${CHART_WRITER_DLL}"
        File "${CHART_WRITER_DLL}"
        File "${CHART_FONT}"
    !endif
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortCut "$SMPROGRAMS\${PRODUCT_NAME}.lnk" "$INSTDIR\${WINDOW_NAME}"

    ; "Open with": Windows matches a file's last extension only, so the entry is offered for
    ; .txt files, density files among them; the default program of .txt stays as it was.
    WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "Density file"
    WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\${WINDOW_NAME},0"
    WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" \
        '"$INSTDIR\${WINDOW_NAME}" "%1"'
    WriteRegStr SHCTX "Software\Classes\.txt\OpenWithProgids" "${PROGID}" ""
    WriteRegStr SHCTX "Software\Classes\Applications\${WINDOW_NAME}\shell\open\command" "" \
        '"$INSTDIR\${WINDOW_NAME}" "%1"'
    WriteRegStr SHCTX "Software\Classes\Applications\${WINDOW_NAME}\SupportedTypes" ".txt" ""
    WriteRegStr SHCTX "Software\Microsoft\Windows\CurrentVersion\App Paths\${WINDOW_NAME}" "" \
        "$INSTDIR\${WINDOW_NAME}"

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${PRODUCT_VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${WINDOW_NAME},0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
        '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section /o "quendal-convert (command-line converter)" SecConverter
    SetOutPath "$INSTDIR"
    File "/oname=${CONVERTER_NAME}" "${CONVERTER_EXE}"
SectionEnd

Function .onInit
    !insertmacro MULTIUSER_INIT
    ; /Converter chooses the converter in a silent installation.
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/Converter" $1
    ${IfNot} ${Errors}
        SectionSetFlags ${SecConverter} ${SF_SELECTED}
    ${EndIf}
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Uninstall"
    Delete "$INSTDIR\${WINDOW_NAME}"
    Delete "$INSTDIR\${CONVERTER_NAME}"
    Delete "$INSTDIR\quendal-chart-writer.dll"
    Delete "$INSTDIR\DejaVuSans.ttf"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT_NAME}.lnk"

    DeleteRegKey SHCTX "Software\Classes\${PROGID}"
    DeleteRegValue SHCTX "Software\Classes\.txt\OpenWithProgids" "${PROGID}"
    DeleteRegKey /ifempty SHCTX "Software\Classes\.txt\OpenWithProgids"
    DeleteRegKey SHCTX "Software\Classes\Applications\${WINDOW_NAME}"
    DeleteRegKey SHCTX "Software\Microsoft\Windows\CurrentVersion\App Paths\${WINDOW_NAME}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
