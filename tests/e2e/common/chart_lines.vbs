' Charts of 30 days and 12 rows built from the settings form, and their lines by the history. Needs
' the globals func, sheet and history.

Dim chartStart, chartCount

Sub BuildChart(settings)
  settings.Choose "SSTab", 3
  settings.Fill "Start_Date", chartStart
  settings.Fill "列数", "30"
  settings.Fill "行数", "12"
  chartCount = chartCount + 1
  Workbench.Answer "シート名入力", "OK", "工程表" & chartCount
  settings.Click "CreatSheet"
End Sub

' A new sheet, made active, with three-click input on and no message to tell.
Sub NewChart(first)
  Dim asked
  chartStart = first
  Workbench.OnWindow "NetWork", "BuildChart"
  func.NetWork_form
  asked = Workbench.Messages
  Set sheet = Application.ActiveSheet
  Set history = HistoryOf(sheet)
  ' The settings form leaves three-click input off.
  If Not CreateObject("Tarvelo.RGBASE").U_LineGet() Then Application.Run "Three_Point_Line"
End Sub

' Marks the line of that history row for redrawing.
Sub MarkRow(row)
  sheet.Shapes(history.Cells(row, 1).Value).Select
  func.AI_SAISAKUZU
End Sub

' Start and end of each line in the history, such as "13:10-13:13 ".
Function Places()
  Dim row
  Places = ""
  For row = 2 To history.UsedRange.Rows.Count
    Places = Places & history.Cells(row, 4).Value & ":" & history.Cells(row, 5).Value & "-" & _
             history.Cells(row, 7).Value & ":" & history.Cells(row, 8).Value & " "
  Next
End Function
