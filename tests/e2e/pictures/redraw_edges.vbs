' A picture of the message that names the lines which a redraw cut at the chart's edge or deleted,
' for the folder that TARVELO_PICTURES names (scripts/screenshots.sh).
Option Explicit
Workbench.Include "../common/drawing.vbs"
Workbench.Include "../common/chart_lines.vbs"

Dim folder, func, sheet, history, column, names, index

folder = CreateObject("WScript.Shell").Environment("PROCESS")("TARVELO_PICTURES")
If folder = "" Then Workbench.Fail "TARVELO_PICTURES names no folder"

Sub TakeMessage(box)
  box.Screenshot folder & "/redraw-edges.png"
  box.Click "OK"
End Sub

Set func = CreateObject("Tarvelo.Func")
StartQuietly
CreateObject("Tarvelo.Toolbar_Style").JitudouNO
NewChart "2027/3/1"

' One line that will be cut, and eleven after it that will leave the chart.
names = Array("内装仕上げ工事（２階東側）", "足場解体", "清掃", "検査", "手直し", "外構", _
              "植栽", "舗装", "照明", "引渡し準備", "書類整理", "完了検査")
DrawLine 6, 30, 6, 6, 36
DrawLine 6, 36, 6, 6, 48
DrawLine 6, 48, 6, 6, 51
For column = 51 To 71 Step 2
  DrawLine 6, column, 6, 6, column + 2
Next
For index = 0 To 11
  sheet.Cells(history.Cells(index + 4, 2).Value, history.Cells(index + 4, 3).Value).Value = names(index)
Next
MarkRow 2
Workbench.OnWindow "注意", "TakeMessage"
DrawLine 6, 30, 6, 6, 47
