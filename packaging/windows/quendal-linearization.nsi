; The Windows installer of Quendal Extended Linearization, built by makensis (cmake target
; windows-installer). Installs the window for all users (Program Files) or for the current user
; only, a Start-menu entry, the "Open with" entry for density files, the converter on request
; (its folder on PATH unless declined), and an uninstaller that takes all of it away again.
;
; Defined by the build: PRODUCT_NAME, COMPANY, FILE_VERSION, PRODUCT_VERSION, HELP_URL,
; WINDOW_EXE, CONVERTER_EXE, ICON, OUTFILE.
;
; Silent use: installer.exe /S [/AllUsers|/CurrentUser] [/Converter [/NoPath]] [/D=FOLDER]
;             uninstall.exe /S [/AllUsers|/CurrentUser] (by default the mode it was installed in)

; A 64-bit installer for the 64-bit programs (and for Wine without its 32-bit half).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define APP_KEY "QuendalLinearization"
!define WINDOW_NAME "quendal-linearization.exe"
!define CONVERTER_NAME "quendal-convert.exe"
!define PROGID "${COMPANY}.QuendalLinearization.Density"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_KEY}"
; The installer's own state: the folder, the PATH entry it added, the keys it had to create.
!define PRODUCT_KEY "Software\${COMPANY}\${PRODUCT_NAME}"
!define MADE_KEYS "${PRODUCT_KEY}\Created keys"
!define USER_ENVIRONMENT "Environment"
!define SYSTEM_ENVIRONMENT "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"
; The longest PATH Windows gives a program, in UTF-16 units without the terminator. PATH never
; passes through this installer's own strings (1024 units): it stays in buffers of its own.
!define PATH_MAX_CHARS 32767
!searchparse "${FILE_VERSION}" "" VERSION_MAJOR "." VERSION_MINOR "."

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT_NAME}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${PRODUCT_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallDir"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh
!include WinMessages.nsh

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

Var EnvironmentKey ; the PATH's key in the mode's root: HKCU for one user, HKLM for all
Var EnvironmentRoot ; the same root as a handle, for RegGetValueW
Var ConverterWasSelected ; on the components page, before the last change

; Notes a key this installation is about to create, so that the uninstaller removes it again once
; it is empty; a key that was there before is left to whoever made it.
!macro NoteNewKey KEY
    ClearErrors
    EnumRegKey $0 SHCTX "${KEY}" 0
    ${If} ${Errors}
        WriteRegDWORD SHCTX "${MADE_KEYS}" "${KEY}" 1
    ${EndIf}
!macroend

; The uninstaller's half: removes a noted key when nothing is left in it.
!macro RemoveNotedKey KEY
    ClearErrors
    ReadRegDWORD $0 SHCTX "${MADE_KEYS}" "${KEY}"
    ${IfNot} ${Errors}
        DeleteRegKey /ifempty SHCTX "${KEY}"
    ${EndIf}
!macroend

!macro EnvironmentFunctions UN
    ; The environment key and root of the chosen mode.
    Function ${UN}ChooseEnvironment
        ${If} $MultiUser.InstallMode == "AllUsers"
            StrCpy $EnvironmentKey "${SYSTEM_ENVIRONMENT}"
            ; HKEY_LOCAL_MACHINE, sign-extended as a 64-bit handle
            StrCpy $EnvironmentRoot -2147483646
        ${Else}
            StrCpy $EnvironmentKey "${USER_ENVIRONMENT}"
            StrCpy $EnvironmentRoot -2147483647 ; HKEY_CURRENT_USER
        ${EndIf}
    FunctionEnd

    ; Reads the mode's PATH as it is stored, unexpanded, into a buffer of its own, whatever its
    ; length. In: $R1 the folder. Out: $R0 the buffer (System::Alloc, for FreePath), with room
    ; after the value for a separator and $R1; $R5 the value's length in UTF-16 units; $R3 its
    ; type (1 for REG_SZ, 2 for REG_EXPAND_SZ, 0 when there is none); $R4 "ok", else why not.
    Function ${UN}ReadPath
        Call ${UN}ChooseEnvironment
        StrCpy $R0 0
        StrCpy $R3 0
        StrCpy $R5 0
        StrCpy $R4 "ok"
        StrLen $1 $R1
        ; RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND; no buffer: the type and size only.
        System::Call 'advapi32::RegGetValueW(p $EnvironmentRoot, w "$EnvironmentKey", w "Path", i 0x10000006, *i .r13, p 0, *i .r15) i .r0'
        ${If} $0 = 2 ; ERROR_FILE_NOT_FOUND: no PATH of this mode yet
            StrCpy $R3 0
            StrCpy $R5 0
        ${ElseIf} $0 <> 0
            StrCpy $R4 "the PATH value cannot be read (error $0)"
            Return
        ${EndIf}
        ; The value's bytes with its terminator, then ";", the folder and a terminator of its own.
        IntOp $2 $1 + 2
        IntOp $2 $2 * 2
        IntOp $2 $2 + $R5
        System::Alloc $2
        Pop $R0
        ${If} $R0 P= 0
            StrCpy $R4 "there is no memory for the PATH value"
            Return
        ${EndIf}
        System::Call 'kernel32::lstrcpyW(p $R0, w "")'
        ${If} $R3 <> 0
            System::Call 'advapi32::RegGetValueW(p $EnvironmentRoot, w "$EnvironmentKey", w "Path", i 0x10000006, *i .r13, p $R0, *i r2) i .r0'
            ${If} $0 <> 0 ; ERROR_MORE_DATA among them: changed since it was measured
                StrCpy $R4 "the PATH value cannot be read (error $0)"
                Return
            ${EndIf}
        ${EndIf}
        System::Call 'kernel32::lstrlenW(p $R0) i .r15'
    FunctionEnd

    Function ${UN}FreePath
        ${If} $R0 P<> 0
            System::Free $R0
            StrCpy $R0 0
        ${EndIf}
    FunctionEnd

    ; Writes the buffer $R0 ($R5 units) back as the mode's PATH with the type it had ($R3),
    ; REG_EXPAND_SZ when new, as Windows keeps PATH; tells running programs (Explorer) that the
    ; environment changed. Out: $0 0 when written, else the error.
    Function ${UN}WritePath
        StrCpy $1 $R3
        ${IfThen} $1 = 0 ${|} StrCpy $1 2 ${|}
        IntOp $2 $R5 + 1
        IntOp $2 $2 * 2
        System::Call 'advapi32::RegSetKeyValueW(p $EnvironmentRoot, w "$EnvironmentKey", w "Path", i r1, p $R0, i r2) i .r0'
        ${If} $0 = 0
            SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
        ${EndIf}
    FunctionEnd

    ; In: $R0 the PATH buffer ($R5 units), $R1 a folder. Out: $R6 where the first entry naming
    ; that folder starts (letter case and one trailing backslash aside), in units, or -1; $R7 its
    ; length. Searches ";PATH;" for ";FOLDER;" and ";FOLDER\;", so only whole entries match.
    Function ${UN}FindPathEntry
        StrCpy $R6 -1
        StrCpy $R7 0
        IntOp $2 $R5 + 3
        IntOp $2 $2 * 2
        System::Alloc $2
        Pop $2
        ${IfThen} $2 P= 0 ${|} Return ${|}
        System::Call 'kernel32::lstrcpyW(p r2, w ";")'
        System::Call 'kernel32::lstrcatW(p r2, p $R0)'
        System::Call 'kernel32::lstrcatW(p r2, w ";")'
        StrCpy $3 ";$R1;"
        StrCpy $4 ";$R1\;"
        System::Call 'shlwapi::StrStrIW(p r2, w r3) p .r5'
        System::Call 'shlwapi::StrStrIW(p r2, w r4) p .r6'
        ; In ";PATH;" the match starts at the separator before the entry, one unit early, which
        ; is where the entry starts in PATH itself.
        ${If} $5 P<> 0
            IntPtrOp $R6 $5 - $2
            IntOp $R6 $R6 / 2
            StrLen $R7 $R1
        ${EndIf}
        ${If} $6 P<> 0
            IntPtrOp $7 $6 - $2
            IntOp $7 $7 / 2
            ${If} $R6 < 0
            ${OrIf} $7 < $R6
                StrCpy $R6 $7
                StrLen $R7 $R1
                IntOp $R7 $R7 + 1
            ${EndIf}
        ${EndIf}
        System::Free $2
    FunctionEnd
!macroend
!insertmacro EnvironmentFunctions ""
!insertmacro EnvironmentFunctions "un."

; Appends $INSTDIR to the mode's PATH unless an entry already names it, and notes the entry for
; the uninstaller. Leaves PATH alone, saying why, where it cannot be rewritten safely.
Function AddToPath
    StrCpy $R1 "$INSTDIR"
    StrCpy $R0 0
    ; A folder named with the separator would be two entries.
    ${StrStr} $R4 "$R1" ";"
    ${If} $R4 != ""
        StrCpy $R4 "its name holds a semicolon"
    ${Else}
        Call ReadPath
    ${EndIf}
    ${If} $R4 == "ok"
        Call FindPathEntry
        ${If} $R6 >= 0
            DetailPrint "The converter's folder is on PATH already."
            Call FreePath
            Return
        ${EndIf}
        ; A separator before it unless PATH is empty or ends with one: an empty entry would stop
        ; the search of some programs (Wine's cmd among them) before the converter's folder.
        StrCpy $R8 0
        ${If} $R5 > 0
            IntOp $2 $R5 - 1
            IntOp $2 $2 * 2
            IntPtrOp $2 $R0 + $2
            System::Call '*$2(&i2 .r3)'
            ${If} $3 <> 59 ; ';'
                StrCpy $R8 1
            ${EndIf}
        ${EndIf}
        StrLen $2 $R1
        IntOp $2 $2 + $R8
        IntOp $2 $2 + $R5
        ${If} $2 > ${PATH_MAX_CHARS}
            StrCpy $R4 "PATH would be longer than Windows allows (${PATH_MAX_CHARS} characters)"
        ${EndIf}
    ${EndIf}
    ${If} $R4 != "ok"
        MessageBox MB_OK|MB_ICONEXCLAMATION "$R1 is not put on PATH: $R4." /SD IDOK
        DetailPrint "$R1 is not put on PATH: $R4."
        Call FreePath
        Return
    ${EndIf}
    StrCpy $3 $R1
    ${If} $R8 = 1
        System::Call 'kernel32::lstrcatW(p $R0, w ";")'
    ${EndIf}
    System::Call 'kernel32::lstrcatW(p $R0, w r3)'
    System::Call 'kernel32::lstrlenW(p $R0) i .r15'
    Call WritePath
    Call FreePath
    ${If} $0 <> 0
        MessageBox MB_OK|MB_ICONEXCLAMATION \
            "$R1 is not put on PATH: the PATH value cannot be written (error $0)." /SD IDOK
        DetailPrint "$R1 is not put on PATH: the PATH value cannot be written (error $0)."
        Return
    ${EndIf}
    ${If} $R3 = 0
        WriteRegDWORD SHCTX "${PRODUCT_KEY}" "PathValueCreated" 1
    ${EndIf}
    WriteRegStr SHCTX "${PRODUCT_KEY}" "PathEntry" "$R1"
    WriteRegDWORD SHCTX "${PRODUCT_KEY}" "PathSeparatorAdded" $R8
    DetailPrint "Added to PATH: $R1"
FunctionEnd

Section "${PRODUCT_NAME} window" SecWindow
    SectionIn RO
    ; Before the first key is written, so that the uninstaller knows which of them it made.
    !insertmacro NoteNewKey "Software\${COMPANY}"
    !insertmacro NoteNewKey "Software\Classes"
    !insertmacro NoteNewKey "Software\Classes\.txt"
    !insertmacro NoteNewKey "Software\Classes\.txt\OpenWithProgids"
    !insertmacro NoteNewKey "Software\Classes\Applications"
    !insertmacro NoteNewKey "Software\Microsoft\Windows\CurrentVersion\App Paths"
    !insertmacro NoteNewKey "Software\Microsoft\Windows\CurrentVersion\Uninstall"
    WriteRegStr SHCTX "${PRODUCT_KEY}" "InstallDir" "$INSTDIR"

    ; The installed files, one File line each.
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
    ; The manual's pages, which Help opens without a network and F1 opens first.
    !searchreplace MANUAL_DIR "${WINDOW_EXE}" "${WINDOW_NAME}" "manual"
    !if /FileExists "${MANUAL_DIR}/index.html"
        SetOutPath "$INSTDIR\manual"
        File /r "${MANUAL_DIR}/*"
        SetOutPath "$INSTDIR"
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
    WriteRegStr SHCTX "Software\Classes\Applications\${WINDOW_NAME}" "FriendlyAppName" \
        "${PRODUCT_NAME}"
    WriteRegStr SHCTX "Software\Classes\Applications\${WINDOW_NAME}\shell\open\command" "" \
        '"$INSTDIR\${WINDOW_NAME}" "%1"'
    WriteRegStr SHCTX "Software\Classes\Applications\${WINDOW_NAME}\SupportedTypes" ".txt" ""
    WriteRegStr SHCTX "Software\Microsoft\Windows\CurrentVersion\App Paths\${WINDOW_NAME}" "" \
        "$INSTDIR\${WINDOW_NAME}"
SectionEnd

SectionGroup /e "quendal-convert (command-line converter)" SecConverterGroup
    Section /o "Program" SecConverter
        SetOutPath "$INSTDIR"
        File "/oname=${CONVERTER_NAME}" "${CONVERTER_EXE}"
    SectionEnd

    Section /o "Add its folder to PATH" SecPath
        Call AddToPath
    SectionEnd
SectionGroupEnd

; Last, so that the size counts every installed file.
Section "-Apps entry"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${FILE_VERSION}"
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "VersionMajor" ${VERSION_MAJOR}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "VersionMinor" ${VERSION_MINOR}
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${WINDOW_NAME},0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${HELP_URL}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "HelpLink" "${HELP_URL}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
        '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KB, as Apps shows it, rounded up.
    ${GetSize} "$INSTDIR" "/S=0B" $0 $1 $2
    IntOp $0 $0 + 1023
    IntOp $0 $0 / 1024
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function .onInit
    !insertmacro MULTIUSER_INIT
    ; /Converter chooses the converter in a silent installation, with its folder on PATH unless
    ; /NoPath is given too.
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/Converter" $1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${SecConverter}
        ClearErrors
        ${GetOptions} $0 "/NoPath" $1
        ${If} ${Errors}
            !insertmacro SelectSection ${SecPath}
        ${EndIf}
    ${EndIf}
    Call NoteConverterSelection
FunctionEnd

Function NoteConverterSelection
    StrCpy $ConverterWasSelected 0
    ${If} ${SectionIsSelected} ${SecConverter}
        StrCpy $ConverterWasSelected 1
    ${EndIf}
FunctionEnd

; Choosing the converter puts it on PATH too, which can then be declined; PATH without the
; converter names nothing: choosing it chooses the converter, and leaving the converter out
; leaves PATH alone.
Function .onSelChange
    ${If} ${SectionIsSelected} ${SecConverter}
        ${If} $ConverterWasSelected = 0
            !insertmacro SelectSection ${SecPath}
        ${EndIf}
    ${ElseIf} ${SectionIsSelected} ${SecPath}
        ${If} $ConverterWasSelected = 1
            !insertmacro UnselectSection ${SecPath}
        ${Else}
            !insertmacro SelectSection ${SecConverter}
        ${EndIf}
    ${EndIf}
    Call NoteConverterSelection
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
    ; Started without a mode (from its folder, say): the mode whose Apps entry names this folder.
    ${un.GetParameters} $0
    ClearErrors
    ${un.GetOptions} $0 "/AllUsers" $1
    ${If} ${Errors}
        ClearErrors
        ${un.GetOptions} $0 "/CurrentUser" $1
        ${If} ${Errors}
            ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
            ${If} $1 == $INSTDIR
                Call un.MultiUser.InstallMode.CurrentUser
            ${EndIf}
        ${EndIf}
    ${EndIf}
FunctionEnd

Section "Uninstall"
    ; PATH first: only the entry this installation added, and the value itself where it made it.
    ClearErrors
    ReadRegStr $R1 SHCTX "${PRODUCT_KEY}" "PathEntry"
    ${IfNot} ${Errors}
    ${AndIf} $R1 != ""
        Call un.ReadPath
        ${If} $R4 != "ok"
            DetailPrint "PATH is left as it is: $R4."
        ${Else}
            Call un.FindPathEntry
            ${If} $R6 >= 0
                ; The entry and the one separator that came with it: the one before it where
                ; the installer added that, else the one after it, so that taking away what it
                ; appended gives back PATH as it was.
                ReadRegDWORD $R2 SHCTX "${PRODUCT_KEY}" "PathSeparatorAdded"
                IntOp $R8 $R6 + $R7 ; where the part taken away ends
                ${If} $R2 = 1
                ${AndIf} $R6 > 0
                    IntOp $R6 $R6 - 1
                ${ElseIf} $R8 < $R5
                    IntOp $R8 $R8 + 1
                ${EndIf}
                ; The rest, its terminator with it, moved down over the part taken away.
                IntOp $2 $R6 * 2
                IntPtrOp $2 $R0 + $2
                IntOp $3 $R8 * 2
                IntPtrOp $3 $R0 + $3
                IntOp $4 $R5 - $R8
                IntOp $4 $4 + 1
                IntOp $4 $4 * 2
                System::Call 'kernel32::RtlMoveMemory(p r2, p r3, p r4)'
                IntOp $R8 $R8 - $R6
                IntOp $R5 $R5 - $R8
                ReadRegDWORD $1 SHCTX "${PRODUCT_KEY}" "PathValueCreated"
                ${If} $R5 = 0
                ${AndIf} $1 = 1
                    DeleteRegValue SHCTX "$EnvironmentKey" "Path"
                    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" \
                        /TIMEOUT=5000
                ${Else}
                    Call un.WritePath
                    ${If} $0 <> 0
                        DetailPrint "PATH is left as it is: it cannot be written (error $0)."
                    ${EndIf}
                ${EndIf}
            ${EndIf}
        ${EndIf}
        Call un.FreePath
    ${EndIf}

    ; The installed files, one Delete line each.
    Delete "$INSTDIR\${WINDOW_NAME}"
    Delete "$INSTDIR\${CONVERTER_NAME}"
    Delete "$INSTDIR\quendal-chart-writer.dll"
    Delete "$INSTDIR\DejaVuSans.ttf"
    RMDir /r "$INSTDIR\manual"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT_NAME}.lnk"
    ${If} $MultiUser.InstallMode == "CurrentUser"
        ; The user's programs folder, which the installation may have been the first to need;
        ; where Windows (or Wine) names none, the installer used %LOCALAPPDATA%\Programs.
        GetKnownFolderPath $0 {5CD7AEE2-2219-4A67-B85D-6C9CE15660CB}
        ${If} $0 == ""
            StrCpy $0 "$LOCALAPPDATA\Programs"
        ${EndIf}
        RMDir "$0"
    ${EndIf}

    DeleteRegKey SHCTX "Software\Classes\${PROGID}"
    DeleteRegValue SHCTX "Software\Classes\.txt\OpenWithProgids" "${PROGID}"
    DeleteRegKey SHCTX "Software\Classes\Applications\${WINDOW_NAME}"
    DeleteRegKey SHCTX "Software\Microsoft\Windows\CurrentVersion\App Paths\${WINDOW_NAME}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ; Deepest first: .txt is empty only once OpenWithProgids is gone.
    !insertmacro RemoveNotedKey "Software\Classes\.txt\OpenWithProgids"
    !insertmacro RemoveNotedKey "Software\Classes\.txt"
    !insertmacro RemoveNotedKey "Software\Classes\Applications"
    !insertmacro RemoveNotedKey "Software\Classes"
    !insertmacro RemoveNotedKey "Software\Microsoft\Windows\CurrentVersion\App Paths"
    !insertmacro RemoveNotedKey "Software\Microsoft\Windows\CurrentVersion\Uninstall"
    ClearErrors
    ReadRegDWORD $1 SHCTX "${MADE_KEYS}" "Software\${COMPANY}"
    DeleteRegKey SHCTX "${PRODUCT_KEY}"
    ${IfNot} ${Errors}
        DeleteRegKey /ifempty SHCTX "Software\${COMPANY}"
    ${EndIf}
SectionEnd
