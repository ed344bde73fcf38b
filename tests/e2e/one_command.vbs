' Clicks the toolbar while the connected lines of a redrawn line are being moved: the clicks do
' nothing, and the lines end where they would have gone without them.
Option Explicit
Workbench.Include "shared/drawing.vbs"

Dim func, sheet, history, bar, clicked

Sub DrawNetwork()
  Dim line, row
  ' Start row and column, bend row, end row and column. B to E make a ring.
  For Each line In Array(Array("A", 5, 3, 5, 5, 6), Array("B", 5, 6, 3, 3, 12), _
                         Array("C", 3, 12, 3, 5, 17), Array("D", 5, 6, 7, 7, 12), _
                         Array("E", 7, 12, 7, 5, 17), Array("F", 7, 12, 9, 9, 19))
    DrawLine line(1), line(2), line(3), line(4), line(5)
    Set history = HistoryOf(sheet)
    row = history.UsedRange.Rows.Count
    sheet.Cells(history.Cells(row, 2).Value, history.Cells(row, 3).Value).Value = line(0)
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

' Runs while the progress window is up: the redraw button, a switch that stores a setting, and the
' cell menu's entry that deletes the latest line.
Sub ClickTheToolbar(progress)
  Workbench.Assert Not Application.Interactive, "the redraw is under way"
  bar.Click "Command6"
  bar.Click "Check3"
  Application.Run "LatestLine"
  clicked = True
End Sub

Set func = CreateObject("Tarvelo.Func")
Set sheet = Application.ActiveSheet
sheet.Range("A1:AF24").ColumnWidth = 2
StartQuietly
Set bar = Workbench.Window("ToolBarForm1")
DrawNetwork
Workbench.Expect Workbench.Messages, ""

sheet.Shapes(history.Cells(RowOf("A"), 1).Value).Select
func.AI_SAISAKUZU
Workbench.Expect Workbench.Messages, ""
SetOption "BASE", "ForwardBackward", 0
Workbench.OnWindow "frmSplash", "ClickTheToolbar"
DrawLine 5, 3, 5, 5, 11
Workbench.Assert clicked, "the toolbar was clicked during the redraw"

' Without holidays every connected line moves by the five days that A has grown.
Workbench.Expect ColumnsOf("A"), "3-11"
Workbench.Expect ColumnsOf("B"), "11-17"
Workbench.Expect ColumnsOf("C"), "17-22"
Workbench.Expect ColumnsOf("D"), "11-17"
Workbench.Expect ColumnsOf("E"), "17-22"
Workbench.Expect ColumnsOf("F"), "17-24"
Workbench.Expect sheet.Shapes.Count, 6
Workbench.Expect history.UsedRange.Rows.Count, 7
Workbench.Expect StoredOption("BASE", "ReDrawMSG"), ""
Workbench.Expect StoredOption("BASE", "ForwardBackward"), "0", "the switch was not thrown"
Workbench.Expect Workbench.Messages, ""
Workbench.Expect Workbench.HasWindow("frmSplash"), False
Workbench.Assert Application.Interactive And Application.EnableEvents, "Excel is usable"

' Once the redraw is over, the toolbar answers again.
bar.Click "Check3"
Workbench.Expect StoredOption("BASE", "ForwardBackward"), "-1"
