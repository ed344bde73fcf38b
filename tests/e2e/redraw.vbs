' Redraws one line of a network with a branch, a ring and holidays, in both modes, and then deletes
' lines through their list.
Option Explicit
Workbench.Include "shared/drawing.vbs"

Dim func, sheet, history, column

Sub DrawNetwork(top)
  Dim line, row
  ' Start row and column, bend row, end row and column. B to E make a ring.
  For Each line In Array(Array("A", 3, 3, 3, 3, 6), Array("B", 3, 6, 1, 1, 12), _
                         Array("C", 1, 12, 1, 3, 17), Array("D", 3, 6, 5, 5, 12), _
                         Array("E", 5, 12, 5, 3, 17), Array("F", 5, 12, 7, 7, 19))
    DrawLine top + line(1), line(2), top + line(3), top + line(4), line(5)
    Set history = Application.Sheets(sheet.CodeName & "_描画履歴")
    row = history.UsedRange.Rows.Count
    sheet.Cells(history.Cells(row, 2).Value, history.Cells(row, 3).Value).Value = line(0) & top
  Next
End Sub

Function RowOf(name)
  For RowOf = 2 To history.UsedRange.Rows.Count
    If sheet.Cells(history.Cells(RowOf, 2).Value, history.Cells(RowOf, 3).Value).Value = name Then Exit Function
  Next
  Workbench.Fail "no line is named " & name
End Function

Function ColumnsOf(name)
  ColumnsOf = history.Cells(RowOf(name), 5).Value & "-" & history.Cells(RowOf(name), 8).Value
End Function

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
