' For scripts that draw: options that no public method sets, and lines by their three cells.

Sub SetOption(section, key, value)
  CreateObject("WScript.Shell").RegWrite _
      "HKCU\Software\VB and VBA Program Settings\vantorel2000\" & section & "\" & key, CStr(value), "REG_SZ"
End Sub

Function StoredOption(section, key)
  StoredOption = CreateObject("WScript.Shell").RegRead( _
      "HKCU\Software\VB and VBA Program Settings\vantorel2000\" & section & "\" & key)
End Function

' Without the title window, and with no preset in the place of the script's options.
Sub StartWithOwnOptions()
  Dim firstStartNotice
  SetOption "BASE", "fMida", 1
  SetOption "BASE", "ChangeZokusei", -1
  SetOption "BASE", "ZokuseiIndex", 999
  Workbench.StartAddIn
  firstStartNotice = Workbench.Messages
End Sub

' The same with three-click drawing on, and with lines left unnamed.
Sub StartQuietly()
  SetOption "BASE", "ListInput", 0
  StartWithOwnOptions
  Application.Run "Three_Point_Line"
End Sub

' The companion takes a selected cell for a click.
Sub DrawLine(startRow, startColumn, bendRow, endRow, endColumn)
  Dim sheet
  Set sheet = Application.ActiveSheet
  sheet.Cells(startRow, startColumn).Select
  sheet.Cells(bendRow, startColumn + 1).Select
  sheet.Cells(endRow, endColumn).Select
End Sub
