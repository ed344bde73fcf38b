' For scripts that draw: options that no public method sets, and lines by their three cells.

Sub SetOption(section, key, value)
  CreateObject("WScript.Shell").RegWrite _
      "HKCU\Software\VB and VBA Program Settings\vantorel2000\" & section & "\" & key, CStr(value), "REG_SZ"
End Sub

' Without the title window, and with lines left unnamed.
Sub StartQuietly()
  SetOption "BASE", "fMida", 1
  SetOption "BASE", "ListInput", 0
  Workbench.StartAddIn
End Sub

' The companion takes a selected cell for a click.
Sub DrawLine(startRow, startColumn, bendRow, endRow, endColumn)
  Dim sheet
  Set sheet = Application.ActiveSheet
  sheet.Cells(startRow, startColumn).Select
  sheet.Cells(bendRow, startColumn + 1).Select
  sheet.Cells(endRow, endColumn).Select
End Sub
