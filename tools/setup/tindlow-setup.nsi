; The Windows setup: installs Tindlow.exe and tindlow-cli.exe for the current user (no
; administrator rights) into the user's programs folder, and makes the program directory, the
; folder Tindlow works in, where the user chooses (default: Documents\Tindlow). The examples go
; into a program directory that holds no event folders yet; later setups never overwrite the
; user's files there, and uninstalling keeps the program directory.
;
; tools/make_package.py runs it:
;   makensis -DVERSION=1.40 -DBUILD_DIR=... -DSOURCE_DIR=... -DOUT_FILE=... tindlow-setup.nsi
;
; Command line of the setup, besides NSIS's /S (silent) and /D=DIR (programs folder):
;   /PROGRAMDIR=DIR   the program directory
;   /LOGON=0|1        without or with the entry that starts Tindlow at log-on

; 64-bit like the programs it installs (and so that a 64-bit-only Wine runs it too).
Target amd64-unicode
RequestExecutionLevel user
ManifestSupportedOS all
ManifestDPIAware true
SetCompressor /SOLID lzma

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh

!define SETTINGS_KEY "Software\Tindlow"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tindlow"
!define EXAMPLES "${SOURCE_DIR}/examples"

Name "Tindlow ${VERSION}"
OutFile "${OUT_FILE}"
InstallDir "$LOCALAPPDATA\Programs\Tindlow"
BrandingText "Tindlow ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "Tindlow"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Tindlow ${VERSION} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "Tindlow"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright 2026 the Tindlow developers"

Var ProgramDirectory

!define MUI_ICON "${SOURCE_DIR}/src/win32/tindlow.ico"
!define MUI_UNICON "${SOURCE_DIR}/src/win32/tindlow.ico"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_COMPONENTS

!define MUI_PAGE_HEADER_TEXT "$(ProgramDirectoryHeader)"
!define MUI_PAGE_HEADER_SUBTEXT "$(ProgramDirectorySubheader)"
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(ProgramDirectoryText)"
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "$(ProgramDirectoryLabel)"
!define MUI_DIRECTORYPAGE_VARIABLE $ProgramDirectory
!insertmacro MUI_PAGE_DIRECTORY

!insertmacro MUI_PAGE_INSTFILES

!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(StartNow)"
!define MUI_FINISHPAGE_RUN_FUNCTION StartTindlow
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(UninstallKeeps)"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

LangString SectionProgram ${LANG_ENGLISH} "Tindlow"
LangString SectionProgram ${LANG_GERMAN} "Tindlow"
LangString SectionLogOn ${LANG_ENGLISH} "Start Tindlow when I log on"
LangString SectionLogOn ${LANG_GERMAN} "Tindlow bei der Anmeldung starten"
LangString ProgramDirectoryHeader ${LANG_ENGLISH} "Program directory"
LangString ProgramDirectoryHeader ${LANG_GERMAN} "Programmverzeichnis"
LangString ProgramDirectorySubheader ${LANG_ENGLISH} "The folder that holds your event files"
LangString ProgramDirectorySubheader ${LANG_GERMAN} "Der Ordner mit Ihren Ereignisdateien"
LangString ProgramDirectoryText ${LANG_ENGLISH} "Tindlow reads your event files from this folder and keeps its settings, its reminder state and its exports there. A new folder gets the example event files; the files of a folder that Tindlow already uses stay as they are."
LangString ProgramDirectoryText ${LANG_GERMAN} "Tindlow liest Ihre Ereignisdateien aus diesem Ordner und legt dort seine Einstellungen, den Erinnerungsstand und die Exporte ab. Ein neuer Ordner erhält die Beispiel-Ereignisdateien; die Dateien eines Ordners, den Tindlow schon benutzt, bleiben, wie sie sind."
LangString ProgramDirectoryLabel ${LANG_ENGLISH} "Program directory"
LangString ProgramDirectoryLabel ${LANG_GERMAN} "Programmverzeichnis"
LangString StartNow ${LANG_ENGLISH} "Start Tindlow now"
LangString StartNow ${LANG_GERMAN} "Tindlow jetzt starten"
LangString StillRunning ${LANG_ENGLISH} "Tindlow is running. Close every Tindlow window, then choose Retry."
LangString StillRunning ${LANG_GERMAN} "Tindlow läuft. Schließen Sie alle Tindlow-Fenster und wählen Sie dann Wiederholen."
LangString UninstallKeeps ${LANG_ENGLISH} "Tindlow will be removed from your computer. Your program directory with your event files, settings and exports stays where it is."
LangString UninstallKeeps ${LANG_GERMAN} "Tindlow wird von Ihrem Computer entfernt. Ihr Programmverzeichnis mit Ihren Ereignisdateien, Einstellungen und Exporten bleibt, wo es ist."
LangString KeptDirectory ${LANG_ENGLISH} "Kept: the program directory"
LangString KeptDirectory ${LANG_GERMAN} "Behalten: das Programmverzeichnis"
LangString ShortcutDescription ${LANG_ENGLISH} "Reminders of your events"
LangString ShortcutDescription ${LANG_GERMAN} "Erinnerungen an Ihre Ereignisse"

; Tindlow.exe cannot be replaced or removed while it runs: wait for the user to close it.
!macro WaitUntilClosed EXE
    wait_until_closed:
    IfFileExists "${EXE}" 0 closed
    ClearErrors
    FileOpen $0 "${EXE}" a
    IfErrors running
    FileClose $0
    Goto closed
    running:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(StillRunning)" /SD IDCANCEL \
        IDRETRY wait_until_closed
    Abort
    closed:
!macroend

Section "$(SectionProgram)" SectionProgramId
    SectionIn RO
    !insertmacro WaitUntilClosed "$INSTDIR\Tindlow.exe"

    SetOutPath "$INSTDIR"
    File "${BUILD_DIR}/Tindlow.exe"
    File "${BUILD_DIR}/tindlow-cli.exe"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    ; The program directory: the examples only into one without event folders, the files the
    ; user may have changed never overwritten, the manual always the one of this version.
    CreateDirectory "$ProgramDirectory"
    ${IfNot} ${FileExists} "$ProgramDirectory\_SingleEvents\*.*"
    ${AndIfNot} ${FileExists} "$ProgramDirectory\_PeriodicEvents\*.*"
        SetOutPath "$ProgramDirectory\_SingleEvents"
        File "${EXAMPLES}/_SingleEvents/*.csv"
        SetOutPath "$ProgramDirectory\_PeriodicEvents"
        File "${EXAMPLES}/_PeriodicEvents/*.csv"
    ${EndIf}
    SetOverwrite off
    SetOutPath "$ProgramDirectory\_IniFile"
    File "${EXAMPLES}/_IniFile/IniFile.csv"
    SetOutPath "$ProgramDirectory\_UserDocuments"
    File "${EXAMPLES}/_UserDocuments/EventTemplate.xlsx"
    SetOverwrite on
    SetOutPath "$ProgramDirectory\_Help"
    File "${EXAMPLES}/_Help/Help.pdf"
    File "${EXAMPLES}/_Help/Hilfe.pdf"

    ; The shortcuts start Tindlow in the program directory (their working directory is the
    ; output path).
    SetOutPath "$ProgramDirectory"
    CreateShortCut "$SMPROGRAMS\Tindlow.lnk" "$INSTDIR\Tindlow.exe" "" "$INSTDIR\Tindlow.exe" 0 \
        SW_SHOWNORMAL "" "$(ShortcutDescription)"
    Delete "$SMSTARTUP\Tindlow.lnk"

    WriteRegStr HKCU "${SETTINGS_KEY}" "ProgramDirectory" "$ProgramDirectory"
    WriteRegStr HKCU "${SETTINGS_KEY}" "StartAtLogOn" "0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tindlow"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tindlow"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tindlow.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "$(SectionLogOn)" SectionLogOnId
    SetOutPath "$ProgramDirectory"
    CreateShortCut "$SMSTARTUP\Tindlow.lnk" "$INSTDIR\Tindlow.exe" "" "$INSTDIR\Tindlow.exe" 0 \
        SW_SHOWNORMAL "" "$(ShortcutDescription)"
    WriteRegStr HKCU "${SETTINGS_KEY}" "StartAtLogOn" "1"
SectionEnd

Function .onInit
    ReadRegStr $ProgramDirectory HKCU "${SETTINGS_KEY}" "ProgramDirectory"
    ${If} $ProgramDirectory == ""
        StrCpy $ProgramDirectory "$DOCUMENTS\Tindlow"
    ${EndIf}
    ReadRegStr $1 HKCU "${SETTINGS_KEY}" "StartAtLogOn"
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/PROGRAMDIR=" $2
    ${IfNot} ${Errors}
        StrCpy $ProgramDirectory $2
    ${EndIf}
    ClearErrors
    ${GetOptions} $0 "/LOGON=" $2
    ${IfNot} ${Errors}
        StrCpy $1 $2
    ${EndIf}
    ${If} $1 == "0"
        !insertmacro UnselectSection ${SectionLogOnId}
    ${EndIf}
FunctionEnd

Function StartTindlow
    ; Tindlow works in the folder it is started in.
    SetOutPath "$ProgramDirectory"
    Exec '"$INSTDIR\Tindlow.exe"'
FunctionEnd

Function un.onInit
    ReadRegStr $ProgramDirectory HKCU "${SETTINGS_KEY}" "ProgramDirectory"
FunctionEnd

Section "Uninstall"
    !insertmacro WaitUntilClosed "$INSTDIR\Tindlow.exe"
    Delete "$SMPROGRAMS\Tindlow.lnk"
    Delete "$SMSTARTUP\Tindlow.lnk"
    Delete "$INSTDIR\Tindlow.exe"
    Delete "$INSTDIR\tindlow-cli.exe"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "${SETTINGS_KEY}"
    ${If} $ProgramDirectory != ""
        DetailPrint "$(KeptDirectory): $ProgramDirectory"
    ${EndIf}
SectionEnd
