' Clicks the toolbar while the connected lines of a redrawn line are being moved: the clicks do
' nothing, and the lines end where they would have gone without them.
Option Explicit
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/network.vbs"

Dim func, sheet, history, bar, clicked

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
DrawNetwork 2
Workbench.Expect Workbench.Messages, ""

sheet.Shapes(history.Cells(RowOf("A2"), 1).Value).Select
func.AI_SAISAKUZU
Workbench.Expect Workbench.Messages, ""
SetOption "BASE", "ForwardBackward", 0
Workbench.OnWindow "frmSplash", "ClickTheToolbar"
DrawLine 5, 3, 5, 5, 11
Workbench.Assert clicked, "the toolbar was clicked during the redraw"

' Without holidays every connected line moves by the five days that A has grown.
Workbench.Expect ColumnsOf("A2"), "3-11"
Workbench.Expect ColumnsOf("B2"), "11-17"
Workbench.Expect ColumnsOf("C2"), "17-22"
Workbench.Expect ColumnsOf("D2"), "11-17"
Workbench.Expect ColumnsOf("E2"), "17-22"
Workbench.Expect ColumnsOf("F2"), "17-24"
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
