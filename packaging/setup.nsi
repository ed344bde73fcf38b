; The setup program. scripts/package.sh lays out the files in STAGE and builds it as SETUP.

Unicode true
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma
AllowSkipFiles off
Name "Tarvelo"
BrandingText "Tarvelo"
OutFile "${SETUP}"

!include MUI2.nsh
!include x64.nsh

; The library looks for its pictures here, so the user gets no choice of folder.
!define FOLDER32 "$PROGRAMFILES32\Tarvelo2002"
!define FOLDER64 "$PROGRAMFILES64\Tarvelo2002"
; For what both widths share. On 32-bit Windows the two folders are the same.
!define HOME "${FOLDER64}"

!define GUIDE "${HOME}\インストールガイド.txt"
!define SCRIPT "${HOME}\companion\Ordelix.vbs"
!define UNINSTALLER "${HOME}\Uninstall.exe"
; Where the script makes this user's add-in, for Excel 2000 and later.
!define ADDIN "$APPDATA\Microsoft\AddIns\Ordelix.xla"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvelo"
!define MENU "$SMPROGRAMS\Tarvelo"
!define ADD_LINK "${MENU}\Excel にアドインを登録.lnk"
!define REMOVE_LINK "${MENU}\Excel からアドインを削除.lnk"
!define GUIDE_LINK "${MENU}\インストールガイド.lnk"

!getdllversion "${STAGE}/win32/Tarvelo.dll" VERSION_
!define VERSION "${VERSION_1}.${VERSION_2}"

; The folder that the lists of files to remove work in.
Var Folder
; What the uninstaller's last page says under its title.
Var FinishNote

!define MUI_WELCOMEPAGE_TEXT "Excel で工程表を描くアドイン Tarvelo をインストールします。$\r$\n\
  32 ビット版と 64 ビット版のどちらの Excel でも使えます。$\r$\n$\r$\n\
  Excel を終了してから [インストール] をクリックして下さい。"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "最後に、Excel にアドインを登録します。登録は Windows のユーザーごとに必要です。\
  $\r$\n$\r$\n後からスタート メニューの [Tarvelo] で登録する事も出来ます。"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Excel にアドインを登録する"
!define MUI_FINISHPAGE_RUN_FUNCTION AddToExcel
!define MUI_FINISHPAGE_SHOWREADME "${GUIDE}"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "インストールガイドを読む"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "Tarvelo をアンインストールします。\
  ブック、設定、「ソルネア保存データ」フォルダーはそのまま残ります。"
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "$FinishNote"
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE Japanese

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_JAPANESE} ProductName "Tarvelo"
VIAddVersionKey /LANG=${LANG_JAPANESE} FileDescription "Tarvelo セットアップ"
VIAddVersionKey /LANG=${LANG_JAPANESE} FileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_JAPANESE} LegalCopyright ""

!macro Fail MESSAGE
  MessageBox MB_ICONSTOP "${MESSAGE}" /SD IDOK
  SetErrorLevel 2
  Abort
!macroend

; Inserts a macro for each width that this Windows runs.
!macro ForEachWidth MACRO
  !insertmacro ${MACRO} 32
  ${If} ${RunningX64}
    !insertmacro ${MACRO} 64
  ${EndIf}
!macroend

; A library that Excel has loaded cannot be opened for writing.
!macro WaitUntilUnused BITS
  ${DoWhile} ${FileExists} "${FOLDER${BITS}}\Tarvelo.dll"
    ClearErrors
    FileOpen $0 "${FOLDER${BITS}}\Tarvelo.dll" a
    ${IfNot} ${Errors}
      FileClose $0
      ${Break}
    ${EndIf}
    ${IfNot} ${Cmd} 'MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "Tarvelo は使用中です。Excel を終了してから [再試行] をクリックして下さい。" /SD IDCANCEL IDRETRY'
      SetErrorLevel 2
      Abort
    ${EndIf}
  ${Loop}
!macroend

; Each width has its own regsvr32, and this program sees the 32-bit one unless it asks otherwise.
!macro Regsvr32 BITS OPTIONS FAILURE
  !if ${BITS} == 64
    ${DisableX64FSRedirection}
  !endif
  StrCpy $0 "?"
  ExecWait '"$WINDIR\System32\regsvr32.exe" ${OPTIONS} "${FOLDER${BITS}}\Tarvelo.dll"' $0
  !if ${BITS} == 64
    ${EnableX64FSRedirection}
  !endif
  ${If} $0 != 0
    !insertmacro ${FAILURE} "${BITS} ビット版" "$\r$\n$\r$\n${FOLDER${BITS}}\Tarvelo.dll（コード $0）"
  ${EndIf}
!macroend

!macro CopyLibrary BITS
  SetOutPath "${FOLDER${BITS}}"
  File /r "${STAGE}/win${BITS}/*"
!macroend

!macro NotRegistered WIDTH DETAILS
  !insertmacro Fail "${WIDTH}のライブラリを登録出来ませんでした。${DETAILS}"
!macroend

!macro RegisterLibrary BITS
  !insertmacro Regsvr32 ${BITS} "/s" NotRegistered
!macroend

; The uninstaller goes on, or a library that does not load could never be removed.
!macro NotUnregistered WIDTH DETAILS
  MessageBox MB_ICONEXCLAMATION "${WIDTH}のライブラリの登録を解除出来ませんでした。${DETAILS}" /SD IDOK
  SetErrorLevel 2
!macroend

!macro RemoveLibrary BITS
  StrCpy $Folder "${FOLDER${BITS}}"
  ${If} ${FileExists} "$Folder\Tarvelo.dll"
    !insertmacro Regsvr32 ${BITS} "/s /u" NotUnregistered
  ${EndIf}
  !include /CHARSET=UTF8 "${STAGE}/remove_win${BITS}.nsh"
  RMDir "$Folder"
!macroend

Function WriteUninstallEntry
  WriteUninstaller "${UNINSTALLER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayName "Tarvelo"
  WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" UninstallString '"${UNINSTALLER}"'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoModify 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoRepair 1
FunctionEnd

Function CreateStartMenu
  SetShellVarContext all
  CreateDirectory "${MENU}"
  CreateShortcut "${ADD_LINK}" "$WINDIR\System32\wscript.exe" '"${SCRIPT}"'
  CreateShortcut "${REMOVE_LINK}" "$WINDIR\System32\wscript.exe" '"${SCRIPT}" /remove'
  CreateShortcut "${GUIDE_LINK}" "${GUIDE}"
FunctionEnd

; Through Explorer the script runs as the user at the desk, and not as the administrator.
Function AddToExcel
  Exec '"$WINDIR\explorer.exe" "${ADD_LINK}"'
FunctionEnd

Section
  !insertmacro ForEachWidth WaitUntilUnused
  SetOutPath "${HOME}"
  ; First, so that an installation that fails half way can be removed.
  Call WriteUninstallEntry
  File /r "${STAGE}/common/*"
  !insertmacro ForEachWidth CopyLibrary
  !insertmacro ForEachWidth RegisterLibrary
  Call CreateStartMenu
SectionEnd

; Without the library the add-in would fail at each start of Excel. Only this user's can be reached,
; and a silent run starts no Excel. When the add-in stays, because the user cancelled or the script
; failed, the user is told how to take it out: the script and its guide are about to go.
Function un.RemoveFromExcel
  SetShellVarContext current
  StrCpy $FinishNote "$(MUI_UNTEXT_FINISH_SUBTITLE)"
  ${IfNot} ${Silent}
  ${AndIf} ${FileExists} "${ADDIN}"
    StrCpy $0 "?"
    ExecWait '"$WINDIR\System32\wscript.exe" "${SCRIPT}" /remove' $0
    ${If} $0 != 0
    ${AndIf} ${FileExists} "${ADDIN}"
      StrCpy $FinishNote "Tarvelo を削除しました。Excel のアドインは残っています。"
      DetailPrint "Excel のアドインが残っています: ${ADDIN}"
      MessageBox MB_ICONEXCLAMATION "Excel のアドイン Ordelix.xla は削除されずに残っています。$\r$\n\
        このままでは Excel を起動する度にエラーが表示されます。$\r$\n$\r$\n\
        Excel の [オプション] - [アドイン] - [設定]（2003 以前は [ツール] - [アドイン]）で \
        Ordelix のチェックを外してから、次のファイルを削除して下さい。$\r$\n$\r$\n${ADDIN}" /SD IDOK
    ${EndIf}
  ${EndIf}
FunctionEnd

Function un.RemoveStartMenu
  SetShellVarContext all
  Delete "${ADD_LINK}"
  Delete "${REMOVE_LINK}"
  Delete "${GUIDE_LINK}"
  RMDir "${MENU}"
FunctionEnd

Section Uninstall
  !insertmacro ForEachWidth WaitUntilUnused
  Call un.RemoveFromExcel
  !insertmacro ForEachWidth RemoveLibrary
  Call un.RemoveStartMenu
  StrCpy $Folder "${HOME}"
  !include /CHARSET=UTF8 "${STAGE}/remove_common.nsh"
  Delete "${UNINSTALLER}"
  RMDir "${HOME}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
