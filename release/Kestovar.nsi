; Kestovar's setup: installs for the current user, without administrator
; rights, and removes itself again.
;
;   makensis -INPUTCHARSET UTF8 -DVERSION=a.b.c.d -DSTAGE=DIR -DICON=FILE.ico
;            -DOUTFILE=SETUP.exe [-DSIGN_SCRIPT=FILE] Kestovar.nsi
;
; STAGE holds Kestovar.exe, kvrtool.exe, Readme.txt and Worlds/*.kvr.
; SIGN_SCRIPT, when given, is run on the setup and on the uninstaller with the
; file to sign in place.
;
; Exit codes of the setup and of Uninstall.exe (silent or not):
;   0  done
;   1  cancelled by the user
;   2  failed: the folder, a file or the registry could not be written
;   3  refused: Kestovar is running from the installation; nothing was changed
;
; Uninstall.exe is a copy of this setup. Started under that name in an
; installation it writes the real uninstaller to a temporary folder, runs it
; there on this installation and waits for it, so that the uninstaller's exit
; code is Uninstall.exe's (the uninstaller started on its own would copy itself
; away and end at once). Its own file, and the folder when nothing else is left
; in it, are deleted two seconds after it has ended.
;
; Only the program's own files go: worlds the user saved in its Worlds folder
; stay, and with them the folders; the user's settings stay.

Unicode true

!ifndef VERSION | STAGE | ICON | OUTFILE
  !error "VERSION, STAGE, ICON and OUTFILE must be defined"
!endif

!define PRODUCT "Kestovar"
!define PUBLISHER "Kestovar authors"  ; as in the program's version resource
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestovar"
!define TYPE_ID "Kestovar.Document"
!define EXT ".kvr"

!define EXIT_FAILED 2
!define EXIT_REFUSED 3

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Kestovar"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
ManifestDPIAware true

; The same inputs give the same bytes: no file times, one solid stream.
SetDateSave off
SetCompressor /SOLID lzma
SetOverwrite on
AllowSkipFiles off

!ifdef SIGN_SCRIPT
  !finalize '"${SIGN_SCRIPT}" "%1"'
  !uninstfinalize '"${SIGN_SCRIPT}" "%1"'
!endif

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Kestovar.exe"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (C) ${PUBLISHER}"

; The sample worlds, one "!insertmacro WORLD name" a line, so that the
; uninstaller removes exactly the ones the setup installed.
!tempfile WORLD_LIST
!system 'sh ./world-list.sh "${STAGE}/Worlds" "${WORLD_LIST}"' = 0

Var ShellPath  ; the installed program in the short form the program itself registers

; ReturnAndRestore: with $0, $1 and $2 pushed in that order and the result
; in $2, leaves the result on the stack and the three registers as they were.
!macro ReturnAndRestore
  Exch $2
  Exch
  Pop $1
  Exch
  Pop $0
!macroend

; RunningCheck RESULT: "" when the installed programs can be replaced;
; "running" while one of them runs (its image cannot be opened for writing
; without sharing, on Windows and under Wine alike); "locked" when a file
; cannot be written for another reason.
!macro CheckReplaceable FILE
  ${If} $2 == ""
  ${AndIf} ${FileExists} "$INSTDIR\${FILE}"
    System::Call 'kernel32::CreateFileW(w "$INSTDIR\${FILE}", i 0x40000000, i 0, p 0, i 3, i 0, p 0) i .r0 ?e'
    Pop $1
    ${If} $0 = -1
      ${If} $1 = 32
        StrCpy $2 "running"
      ${Else}
        StrCpy $2 "locked"
      ${EndIf}
    ${Else}
      System::Call 'kernel32::CloseHandle(i r0)'
    ${EndIf}
  ${EndIf}
!macroend
!macro RunningCheck UN
Function ${UN}RunningCheck
  Push $0
  Push $1
  Push $2
  StrCpy $2 ""
  !insertmacro CheckReplaceable Kestovar.exe
  !insertmacro CheckReplaceable kvrtool.exe
  !insertmacro ReturnAndRestore
FunctionEnd
!macroend
!insertmacro RunningCheck ""
!insertmacro RunningCheck "un."

; RefuseWhileRunning: ends the run with EXIT_REFUSED, after saying why unless
; silent, when the installed program is running.
!macro RefuseWhileRunning UN
Function ${UN}RefuseWhileRunning
  Push $0
  Call ${UN}RunningCheck
  Pop $0
  ${If} $0 == "running"
    MessageBox MB_OK|MB_ICONSTOP "Kestovar is running from $INSTDIR.$\r$\nClose Kestovar and try again." /SD IDOK
    SetErrorLevel ${EXIT_REFUSED}
    Quit
  ${ElseIf} $0 == "locked"
    MessageBox MB_OK|MB_ICONSTOP "The files in $INSTDIR cannot be replaced." /SD IDOK
    SetErrorLevel ${EXIT_FAILED}
    Quit
  ${EndIf}
  Pop $0
FunctionEnd
!macroend
!insertmacro RefuseWhileRunning ""
!insertmacro RefuseWhileRunning "un."

; ShellPathOf: the program's path as the program registers it: the short
; form, quoted for a command when even that holds a blank.
!macro ShellPathOf UN
Function ${UN}ShellPathOf
  Push $0
  Push $1
  Push $2
  GetFullPathName /SHORT $ShellPath "$INSTDIR\Kestovar.exe"
  ${If} $ShellPath == ""
    StrCpy $ShellPath "$INSTDIR\Kestovar.exe"
  ${EndIf}
  StrCpy $0 0
  ${Do}
    StrCpy $1 $ShellPath 1 $0
    ${IfThen} $1 == "" ${|} ${ExitDo} ${|}
    ${IfThen} $1 == " " ${|} ${ExitDo} ${|}
    IntOp $0 $0 + 1
  ${Loop}
  ; $1 is " " when the path holds a blank.
  StrCpy $2 $1
  !insertmacro ReturnAndRestore
FunctionEnd
!macroend
!insertmacro ShellPathOf ""
!insertmacro ShellPathOf "un."

Function .onInit
  ; Started as Uninstall.exe in an installation: run the uninstaller.
  ${If} $EXEFILE == "Uninstall.exe"
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $EXEDIR
    ${OrIf} ${FileExists} "$EXEDIR\Kestovar.exe"
      Call RunUninstaller
    ${EndIf}
  ${EndIf}
  ; A folder given with /D= that the setup finds unusable (a file on its
  ; path) would quietly be replaced with the default one: refused instead.
  System::Call 'kernel32::GetCommandLineW() w .r0'
  ${GetOptionsS} $0 "/D=" $1
  ${IfNot} ${Errors}
    StrCpy $2 $1 1 -1
    ${If} $2 == "\"
      StrCpy $1 $1 -1
    ${EndIf}
    ${If} $1 != $INSTDIR
      MessageBox MB_OK|MB_ICONSTOP "Kestovar cannot be installed in $1." /SD IDOK
      SetErrorLevel ${EXIT_FAILED}
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

Function RunUninstaller
  InitPluginsDir
  WriteUninstaller "$PLUGINSDIR\Uninstall.exe"
  StrCpy $1 ""
  ${If} ${Silent}
    StrCpy $1 "/S"
  ${EndIf}
  ClearErrors
  ; _?= runs the uninstaller where it is, on this installation, so it can be waited for.
  ExecWait '"$PLUGINSDIR\Uninstall.exe" $1 _?=$EXEDIR' $0
  ${If} ${Errors}
    StrCpy $0 ${EXIT_FAILED}
  ${EndIf}
  Delete "$PLUGINSDIR\Uninstall.exe"
  ${If} $0 = 0
    ; This program's own file cannot go while it runs (it is open and mapped):
    ; a hidden command deletes it, and the folder if that is then empty, once
    ; this has ended. The paths reach it through the environment, not its text.
    System::Call 'kernel32::SetEnvironmentVariableW(w "KESTOVAR_UNINSTALL_EXE", w "$EXEPATH")'
    System::Call 'kernel32::SetEnvironmentVariableW(w "KESTOVAR_UNINSTALL_DIR", w "$EXEDIR")'
    ; The per-user programs folder too, when that is left empty.
    ${GetParent} "$EXEDIR" $2
    ${If} $2 == "$LOCALAPPDATA\Programs"
      System::Call 'kernel32::SetEnvironmentVariableW(w "KESTOVAR_UNINSTALL_PARENT", w "$2")'
    ${EndIf}
    StrCpy $1 'del /f /q "%KESTOVAR_UNINSTALL_EXE%" & rd "%KESTOVAR_UNINSTALL_DIR%" & rd "%KESTOVAR_UNINSTALL_PARENT%"'
    ExecShell "open" "$SYSDIR\cmd.exe" '/d /c ping -n 3 127.0.0.1 >nul & $1 & ping -n 6 127.0.0.1 >nul & $1' SW_HIDE
  ${EndIf}
  SetErrorLevel $0
  Quit
FunctionEnd

Function DirectoryLeave
  Call RunningCheck
  Pop $0
  ${If} $0 == "running"
    MessageBox MB_OK|MB_ICONSTOP "Kestovar is running from $INSTDIR.$\r$\nClose Kestovar and try again."
    Abort
  ${EndIf}
FunctionEnd

; Association: the keys and values the program writes at start-up, under ROOT\PREFIX.
!macro WriteAssociation ROOT PREFIX QUOTED ICON
  WriteRegStr ${ROOT} "${PREFIX}${TYPE_ID}" "" "${TYPE_ID}"
  WriteRegStr ${ROOT} "${PREFIX}${TYPE_ID}\DefaultIcon" "" "$ShellPath,${ICON}"
  WriteRegStr ${ROOT} "${PREFIX}${TYPE_ID}\shell\open\command" "" '${QUOTED} "%1"'
  WriteRegStr ${ROOT} "${PREFIX}${TYPE_ID}\shell\print\command" "" '${QUOTED} /p "%1"'
  WriteRegStr ${ROOT} "${PREFIX}${TYPE_ID}\shell\printto\command" "" '${QUOTED} /pt "%1" "%2" "%3" "%4"'
  WriteRegStr ${ROOT} "${PREFIX}${EXT}" "" "${TYPE_ID}"
  WriteRegStr ${ROOT} "${PREFIX}${EXT}\ShellNew" "NullFile" ""
!macroend

; RemoveAssociation: the type and the extension under ROOT\PREFIX, where the
; type's open command still names this installation ($0).
!macro RemoveAssociation ROOT PREFIX
  ReadRegStr $1 ${ROOT} "${PREFIX}${TYPE_ID}\shell\open\command" ""
  ${If} $1 == $0
    DeleteRegKey ${ROOT} "${PREFIX}${TYPE_ID}"
    ReadRegStr $1 ${ROOT} "${PREFIX}${EXT}" ""
    ${If} $1 == "${TYPE_ID}"
      DeleteRegValue ${ROOT} "${PREFIX}${EXT}" ""
      DeleteRegKey ${ROOT} "${PREFIX}${EXT}\ShellNew"
      DeleteRegKey /ifempty ${ROOT} "${PREFIX}${EXT}"
    ${EndIf}
  ${EndIf}
!macroend

Section "Kestovar" SecProgram
  SectionIn RO
  Call RefuseWhileRunning

  ; A folder that cannot be written fails here, before anything is installed.
  ClearErrors
  CreateDirectory "$INSTDIR"
  FileOpen $0 "$INSTDIR\Kestovar-setup.tmp" w
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "Kestovar cannot be installed in $INSTDIR: the folder cannot be written." /SD IDOK
    RMDir "$INSTDIR"
    SetErrorLevel ${EXIT_FAILED}
    Abort
  ${EndIf}
  FileClose $0
  Delete "$INSTDIR\Kestovar-setup.tmp"

  ClearErrors
  SetOutPath "$INSTDIR"
  File "${STAGE}\Kestovar.exe"
  File "${STAGE}\kvrtool.exe"
  File "${STAGE}\Readme.txt"
  SetOutPath "$INSTDIR\Worlds"
  !macro WORLD NAME
    File "${STAGE}\Worlds\${NAME}"
  !macroend
  !include "${WORLD_LIST}"
  !macroundef WORLD
  SetOutPath "$INSTDIR"
  CopyFiles /SILENT "$EXEPATH" "$INSTDIR\Uninstall.exe"
  ${If} ${Errors}
    SetErrorLevel ${EXIT_FAILED}
    Abort "The program files could not be written."
  ${EndIf}

  SetShellVarContext current
  ClearErrors
  CreateShortcut "$SMPROGRAMS\Kestovar.lnk" "$INSTDIR\Kestovar.exe" "" "$INSTDIR\Kestovar.exe" 0
  ${If} ${Errors}
    SetErrorLevel ${EXIT_FAILED}
    Abort "The Start-menu shortcut could not be written."
  ${EndIf}

  ; The world-file type for this user. The program writes the same keys
  ; through HKEY_CLASSES_ROOT at every start; Windows sends those writes to
  ; the user's keys once they exist, so the values must agree to the letter.
  Call ShellPathOf
  Pop $0
  StrCpy $1 $ShellPath
  ${If} $0 == " "
    StrCpy $1 '"$ShellPath"'
  ${EndIf}
  ; The program's second icon is the document's.
  System::Call 'shell32::ExtractIconExW(w "$INSTDIR\Kestovar.exe", i -1, p 0, p 0, i 0) i .r2'
  StrCpy $3 0
  ${If} $2 >= 2
    StrCpy $3 1
  ${EndIf}
  ClearErrors
  !insertmacro WriteAssociation HKCU "Software\Classes\" $1 $3
  ${If} ${Errors}
    SetErrorLevel ${EXIT_FAILED}
    Abort "The world-file type could not be registered."
  ${EndIf}
  ; Through HKEY_CLASSES_ROOT too: on Windows these land in the user's keys
  ; just written; Wine keeps HKEY_CLASSES_ROOT apart from the user's classes
  ; and looks a double click up there only.
  !insertmacro WriteAssociation HKCR "" $1 $3
  ClearErrors
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ; The entry in the user's list of installed programs.
  SectionGetSize ${SecProgram} $0
  ${GetSize} "$INSTDIR" "/M=Uninstall.exe /S=0K /G=0" $1 $2 $3
  IntOp $0 $0 + $1
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\Kestovar.exe",0'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${If} ${Errors}
    SetErrorLevel ${EXIT_FAILED}
    Abort "The list of installed programs could not be written."
  ${EndIf}
SectionEnd

Function un.onInit
  Call un.RefuseWhileRunning
FunctionEnd

Section "Uninstall"
  ; The program may have been started since the first look.
  Call un.RefuseWhileRunning

  ; The association goes where it still names this installation; another
  ; program's or another copy's claim stays.
  Call un.ShellPathOf
  Pop $1
  ${If} $1 == " "
    StrCpy $0 '"$ShellPath" "%1"'
  ${Else}
    StrCpy $0 '$ShellPath "%1"'
  ${EndIf}
  !insertmacro RemoveAssociation HKCU "Software\Classes\"
  !insertmacro RemoveAssociation HKCR ""
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ClearErrors
  Delete "$INSTDIR\Kestovar.exe"
  Delete "$INSTDIR\kvrtool.exe"
  Delete "$INSTDIR\Readme.txt"
  !macro WORLD NAME
    Delete "$INSTDIR\Worlds\${NAME}"
  !macroend
  !include "${WORLD_LIST}"
  !macroundef WORLD
  ${If} ${Errors}
    SetErrorLevel ${EXIT_FAILED}
    Abort "Some program files could not be removed."
  ${EndIf}
  ; The user's own worlds keep the folders.
  RMDir "$INSTDIR\Worlds"
  ; Uninstall.exe, running while this runs, removes itself.
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  ; The per-user programs folder the setup may have made, when left empty.
  ${GetParent} "$INSTDIR" $1
  ${If} $1 == "$LOCALAPPDATA\Programs"
    RMDir "$1"
  ${EndIf}

  ; The shortcut and the entry in the list of installed programs, unless
  ; another copy installed since has taken them over.
  ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $1 == $INSTDIR
  ${OrIf} $1 == ""
    SetShellVarContext current
    Delete "$SMPROGRAMS\Kestovar.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd

!delfile "${WORLD_LIST}"
