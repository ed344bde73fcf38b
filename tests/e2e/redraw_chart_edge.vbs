' Shifts a chain of lines past the chart's last column: the redraw says which line it cut at the
' edge, and which it deleted. A line whose joint stays, on the far edge of the last day, stays.
Option Explicit
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/chart_lines.vbs"

Dim func, sheet, history, last, shapes, style, group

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

' Draws A from column 30 and, where it ends, B up to the far edge of the last day, and names B.
Sub DrawToTheEdge(aEnd, bBendRow)
  DrawLine 6, 30, 6, 6, aEnd
  DrawLine 6, aEnd, bBendRow, 6, 62
  sheet.Cells(history.Cells(3, 2).Value, history.Cells(3, 3).Value).Value = "仕上げ"
  group = history.Cells(3, 1).Value
End Sub

' B is the first line of the history, and is neither drawn again nor renamed.
Sub ExpectBStays(expected, why)
  Workbench.Expect Places(), expected, why
  Workbench.Expect history.Cells(2, 1).Value, group, why & ": B is not drawn again"
  Workbench.Expect sheet.Cells(history.Cells(2, 2).Value, history.Cells(2, 3).Value).Value, _
                   "仕上げ", why & ": B keeps its name"
  Workbench.Expect Workbench.Messages, "", why
End Sub

Set func = CreateObject("Tarvelo.Func")
StartQuietly
Set style = CreateObject("Tarvelo.Toolbar_Style")
style.JitudouNO

' Its days are columns 2 to 61, and a line may end on column 62, the last day's far edge.
NewChart "2027/3/1"
ShiftTheChain 48, 60
Workbench.Expect Places(), "6:47-6:59 6:59-6:62 6:30-6:47 "
Workbench.Expect Workbench.Messages, "注意: 作図範囲を越えた工程ラインを、範囲の端で切りました。 / " & last
Workbench.Expect sheet.Cells(6, 60).Value, "仕上げ", "the name follows the cut line"

' Pushed to start on the last day, the third line is cut there, as a redraw in working days has it.
NewChart "2027/3/1"
ShiftTheChain 50, 61
Workbench.Expect Places(), "6:47-6:61 6:61-6:62 6:30-6:47 "
Workbench.Expect Workbench.Messages, "注意: 作図範囲を越えた工程ラインを、範囲の端で切りました。 / " & last

NewChart "2027/3/1"
ShiftTheChain 51, 61
Workbench.Expect Places(), "6:47-6:62 6:30-6:47 "
Workbench.Expect Workbench.Messages, "注意: 作図範囲外に出た工程ラインを削除しました。 / " & last
Workbench.Expect sheet.Shapes.Count, shapes + 2, "two lines are left"

' A's end, where B starts, stays where it was: A starts later, or is drawn on its own cells again,
' and B may span the last day alone, with its bend a row up.
Dim edgeCase
For Each edgeCase In Array(Array(50, 6, 32), Array(50, 6, 30), Array(61, 5, 32))
  NewChart "2027/3/1"
  DrawToTheEdge edgeCase(0), edgeCase(1)
  MarkRow 2
  DrawLine 6, edgeCase(2), 6, 6, edgeCase(0)
  ExpectBStays "6:" & edgeCase(0) & "-6:62 6:" & edgeCase(2) & "-6:" & edgeCase(0) & " ", _
               "A from " & edgeCase(2) & " to " & edgeCase(0)
Next

' A redraw in working days takes B to the far edge; a plain shift that moves nothing keeps it there.
NewChart "2027/3/1"
style.JitudouYES
DrawLine 6, 30, 6, 6, 50
DrawLine 6, 50, 6, 6, 60
sheet.Cells(history.Cells(3, 2).Value, history.Cells(3, 3).Value).Value = "仕上げ"
group = history.Cells(3, 1).Value
MarkRow 2
DrawLine 6, 30, 6, 6, 56
Workbench.Expect Places(), "6:56-6:62 6:30-6:56 ", "in working days"
Workbench.Expect Workbench.Messages, "注意: 作図範囲を越えた工程ラインを、範囲の端で切りました。 / 図形番号:" & _
                                     group & "「仕上げ」"
group = history.Cells(2, 1).Value
style.JitudouNO
MarkRow 3
DrawLine 6, 30, 6, 6, 56
ExpectBStays "6:56-6:62 6:30-6:56 ", "then by shift"
Workbench.Assert Application.Interactive And Application.EnableEvents, "Excel is usable"
