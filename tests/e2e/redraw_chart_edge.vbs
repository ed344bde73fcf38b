' Shifts a chain of lines past the chart's last column: the redraw says which line it cut at the
' edge, and which it deleted.
Option Explicit
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/chart_lines.vbs"

Dim func, sheet, history, last, shapes

' Draws a chain of three lines, names the last, and redraws the first eleven columns longer.
Sub ShiftTheChain(secondEnd, thirdEnd)
  shapes = sheet.Shapes.Count
  DrawLine 6, 30, 6, 6, 36
  DrawLine 6, 36, 6, 6, secondEnd
  DrawLine 6, secondEnd, 6, 6, thirdEnd
  sheet.Cells(history.Cells(4, 2).Value, history.Cells(4, 3).Value).Value = "仕上げ"
  last = "図形番号:" & history.Cells(4, 1).Value & "「仕上げ」"
  MarkRow 2
  DrawLine 6, 30, 6, 6, 47
End Sub

Set func = CreateObject("Tarvelo.Func")
StartQuietly
CreateObject("Tarvelo.Toolbar_Style").JitudouNO

' Its days are columns 2 to 61.
NewChart "2027/3/1"
ShiftTheChain 48, 60
Workbench.Expect Places(), "6:47-6:59 6:59-6:61 6:30-6:47 "
Workbench.Expect Workbench.Messages, "注意: 作図範囲を越えた工程ラインを、範囲の端で切りました。 / " & last
Workbench.Expect sheet.Cells(6, 60).Value, "仕上げ", "the name follows the cut line"

NewChart "2027/3/1"
ShiftTheChain 50, 61
Workbench.Expect Places(), "6:47-6:61 6:30-6:47 "
Workbench.Expect Workbench.Messages, "注意: 作図範囲外に出た工程ラインを削除しました。 / " & last
Workbench.Expect sheet.Shapes.Count, shapes + 2, "two lines are left"
Workbench.Assert Application.Interactive And Application.EnableEvents, "Excel is usable"
