' For scripts that draw: options that no public method sets, and lines by their three cells.

Sub SetOption(section, key, value)
  CreateObject("WScript.Shell").RegWrite _
      "HKCU\Software\VB and VBA Program Settings\vantorel2000\" & section & "\" & key, CStr(value), "REG_SZ"
End Sub

Function StoredOption(section, key)
  StoredOption = CreateObject("WScript.Shell").RegRead( _
      "HKCU\Software\VB and VBA Program Settings\vantorel2000\" & section & "\" & key)
End Function

' Takes keys and values in turn.
Sub SetOptions(section, pairs)
  Dim index
  For index = 0 To UBound(pairs) Step 2
    SetOption section, pairs(index), pairs(index + 1)
  Next
End Sub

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

' The same while three-click input is off.
Sub EnterLine(startRow, startColumn, bendRow, endRow, endColumn)
  Dim input, sheet, cell
  Set input = CreateObject("Tarvelo.MouseClick_ThreePoint")
  Set sheet = Application.ActiveSheet
  For Each cell In Array(sheet.Cells(startRow, startColumn), sheet.Cells(bendRow, startColumn), _
                         sheet.Cells(endRow, endColumn))
    cell.Select
    input.GetPoint sheet.Name, cell.Row, cell.Column, cell.Interior.ColorIndex
  Next
End Sub

Function HistoryOf(sheet)
  Set HistoryOf = Application.Sheets(sheet.CodeName & "_描画履歴")
End Function
