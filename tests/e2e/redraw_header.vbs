' Redraws in working days a line whose start is held on the chart's first row: its bend and its
' name stay inside the chart, the header keeps what it holds, and the next redraw still finds the
' days off. A line that hangs on the held start stays, in a plain shift too.
Option Explicit
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/chart_lines.vbs"

Dim func, sheet, history, header, rowsUp, style, mode

' The texts of the three rows above the chart.
Function HeaderText()
  Dim row, column
  HeaderText = ""
  For row = 1 To 3
    For column = 1 To 62
      HeaderText = HeaderText & sheet.Cells(row, column).Text & "|"
    Next
  Next
End Function

Set func = CreateObject("Tarvelo.Func")
StartQuietly
CreateObject("Tarvelo.Toolbar_Style").JitudouYES

' Its rows are 4 to 15, and its days columns 2 to 61, two columns each.
For Each rowsUp In Array(2, 3)
  NewChart "2027/3/1"
  header = HeaderText()
  Workbench.Assert InStr(header, "2027年 3月") > 0, "the month band"
  ' P comes down from the first row to where A starts.
  DrawLine 4, 5, 4, 8, 10
  DrawLine 8, 10, 8, 8, 14
  sheet.Cells(history.Cells(2, 2).Value, history.Cells(2, 3).Value).Value = "準備"
  MarkRow 3
  DrawLine 8 - rowsUp, 10, 8 - rowsUp, 8 - rowsUp, 14
  Workbench.Expect Places(), "4:5-" & 8 - rowsUp & ":10 " & 8 - rowsUp & ":10-" & 8 - rowsUp & ":14 ", _
                   rowsUp & " rows up"
  Workbench.Expect history.Cells(2, 6).Value, 4, rowsUp & " rows up: P's bend stays on the first row"
  Workbench.Expect sheet.Cells(history.Cells(2, 2).Value, history.Cells(2, 3).Value).Value, "準備", _
                   rowsUp & " rows up: P's name"
  Workbench.Expect HeaderText(), header, rowsUp & " rows up: the header"
  Workbench.Expect Workbench.Messages, "", rowsUp & " rows up"
Next

' On the last chart, E spans the weekend of columns 12 to 15, and follows D by its working days.
DrawLine 12, 6, 12, 12, 10
DrawLine 12, 10, 12, 12, 18
MarkRow 4
DrawLine 12, 6, 12, 12, 11
Workbench.Expect Places(), "4:5-5:10 5:10-5:14 12:11-12:19 12:6-12:11 ", "E over the weekend"
Workbench.Expect Workbench.Messages, ""

' Q ends where P starts, and P's start is held on the first row: Q's joint stays, and so does Q, in
' either mode.
Set style = CreateObject("Tarvelo.Toolbar_Style")
For Each mode In Array("plain shift", "in working days")
  If mode = "plain shift" Then style.JitudouNO Else style.JitudouYES
  NewChart "2027/3/1"
  DrawLine 7, 2, 7, 4, 5
  DrawLine 4, 5, 4, 8, 10
  DrawLine 8, 10, 8, 8, 14
  sheet.Cells(history.Cells(2, 2).Value, history.Cells(2, 3).Value).Value = "搬入"
  MarkRow 4
  DrawLine 5, 10, 5, 5, 14
  Workbench.Expect Places(), "7:2-4:5 4:5-5:10 5:10-5:14 ", mode
  Workbench.Expect history.Cells(2, 6).Value, 7, mode & ": Q's bend"
  Workbench.Expect sheet.Cells(history.Cells(2, 2).Value, history.Cells(2, 3).Value).Value, "搬入", _
                   mode & ": Q's name"
  Workbench.Expect Workbench.Messages, "", mode
Next
Workbench.Assert Application.Interactive And Application.EnableEvents, "Excel is usable"
