' Redraws one line of a network with a branch, a ring and holidays, in both modes, and then deletes
' lines through their list.
Option Explicit
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/network.vbs"

Dim func, sheet, history, column

Sub Mark(name)
  sheet.Shapes(history.Cells(RowOf(name), 1).Value).Select
  func.AI_SAISAKUZU
End Sub

Sub ReadTheWarning(warning)
  warning.Click "対処方法"
  warning.Click "進む"
  warning.Click "進む"
  Workbench.Expect warning.Text("Command4"), "戻る"
  warning.Click "再作図中止"
End Sub

Sub DeleteTwoLines(dialog)
  Workbench.Expect dialog.Text("Label"), 12
  dialog.Choose "HSList", 1
  dialog.Choose "HSList", 3, "Ctrl"
  dialog.Click "消去"
End Sub

Set func = CreateObject("Tarvelo.Func")
Set sheet = Application.ActiveSheet
sheet.Range("A1:AF24").ColumnWidth = 2
For Each column In Array(8, 9, 15, 16, 22, 23)
  sheet.Range(sheet.Cells(1, column), sheet.Cells(22, column)).Interior.ColorIndex = 38
Next
StartQuietly
DrawNetwork 2
DrawNetwork 13

Workbench.OnWindow "Attention", "ReadTheWarning"
Mark "B2"

Mark "A2"
DrawLine 5, 3, 5, 5, 11
Workbench.Expect ColumnsOf("A2"), "3-11"
Workbench.Expect ColumnsOf("B2"), "11-17", "five working days"
Workbench.Expect ColumnsOf("C2"), "17-20", "four working days"
Workbench.Expect ColumnsOf("F2"), "17-24", "six working days"

CreateObject("Tarvelo.Toolbar_Style").JitudouNO
Mark "A13"
DrawLine 16, 3, 16, 16, 11
Workbench.Expect ColumnsOf("C13"), "17-22", "shifted by five columns"
Workbench.Expect ColumnsOf("F13"), "17-24"

Workbench.OnWindow "History", "DeleteTwoLines"
func.HistryShow
Workbench.Expect sheet.Shapes.Count, 10
Workbench.Expect Workbench.Messages, ""
Workbench.Assert Application.Interactive And Application.EnableEvents, "Excel is usable"
