' Redraws a line in working days where lines join on a weekend: a line whose joint stays where it
' was stays too.
Option Explicit
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/chart_lines.vbs"

Dim func, sheet, history

' Draws B and C, and A before them when asked, then redraws C a column shorter.
Sub RedrawTheLast(withA)
  If withA Then DrawLine 13, 10, 11, 13, 13
  DrawLine 13, 13, 14, 8, 15
  DrawLine 8, 15, 16, 4, 23
  MarkRow history.UsedRange.Rows.Count
  DrawLine 8, 15, 16, 8, 22
End Sub

Set func = CreateObject("Tarvelo.Func")
StartQuietly
CreateObject("Tarvelo.Toolbar_Style").JitudouYES

' The weekend of 22 and 23 July is columns 10 to 13.
NewChart "2028/7/18"
Workbench.Assert sheet.Cells(13, 10).Interior.ColorIndex <> -4142, "a Saturday off"
Workbench.Assert sheet.Cells(13, 14).Interior.ColorIndex = -4142, "a Monday at work"
RedrawTheLast True
Workbench.Expect Places(), "13:10-13:13 13:13-8:15 8:15-8:22 ", "A and B stay"
Workbench.Expect Workbench.Messages, ""

NewChart "2028/7/18"
RedrawTheLast False
Workbench.Expect Places(), "13:13-8:15 8:15-8:22 ", "B stays"
Workbench.Expect Workbench.Messages, ""

' A line from the weekend's Saturday to the Monday after spans no working day: its joint moves
' within the weekend, and it still ends on the Monday, where the next line starts.
NewChart "2028/7/18"
DrawLine 13, 4, 14, 13, 10
DrawLine 13, 10, 11, 8, 14
DrawLine 8, 14, 9, 4, 20
MarkRow 2
DrawLine 13, 4, 14, 13, 12
Workbench.Expect Places(), "13:12-8:14 8:14-4:20 13:4-13:12 ", "the next line stays"
' And the next line's start, moved back into the weekend, takes the first line back where it was.
MarkRow 3
DrawLine 8, 12, 9, 4, 20
Workbench.Expect Places(), "13:10-8:12 13:4-13:10 8:12-4:20 ", "the first line is back"
Workbench.Expect Workbench.Messages, ""

' There the same columns hold working days.
NewChart "2027/4/26"
RedrawTheLast True
Workbench.Expect Places(), "13:10-13:13 13:13-8:15 8:15-8:22 ", "nothing moves"
Workbench.Expect Workbench.Messages, ""
Workbench.Assert Application.Interactive And Application.EnableEvents, "Excel is usable"
