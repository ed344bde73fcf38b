' A new user's first minutes with the full-display toolbar, by mouse and keyboard.
Option Explicit
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/dragging.vbs"
Dim bar, sheet, history

Sub ReleaseKey(list)
  Workbench.Expect list.Text("ITI(9)"), "第０５行目"
  Workbench.Answer "確認", "はい"
  list.Click "kaijyo(9)"
  Workbench.Expect list.Text("ITI(9)"), "未設定"
  list.Click "閉じる"
End Sub

SetOption "BASE", "fMida", 1
SetOption "BASE", "ToolX", 6000
SetOption "BASE", "ToolY", 6000
Workbench.StartAddIn
Set sheet = Application.ActiveSheet
Set bar = Workbench.Window("ToolBarForm1")
Workbench.Expect bar.Value("Combo1"), 2, "the first start's preset"
Workbench.Assert Not CBool(bar.Value("Check1")), "three-click drawing starts off"

bar.Choose "Combo1", 4
bar.Keys "+{F10}"
bar.Click "Check8"
Workbench.Expect bar.Text("Combo1"), "任意"
bar.Click "Text4"
bar.Wheel "Text4", 2
Workbench.Expect bar.Text("Text4"), "2"
bar.Fill "Text1", "1x2"
bar.Keys "{ENTER}"
Workbench.Expect bar.Focus, "Text2"
Workbench.Expect StoredOption("LINE", "Kakudo"), "12"

bar.Click "Check1"
Workbench.ClickCell "B8"
Workbench.ClickCell "C4"
Workbench.ClickCell "F4"
Set history = HistoryOf(sheet)
Workbench.Expect sheet.Shapes.Count, 1
Workbench.Assert InStr(history.Cells(2, 9).Value, ",12,2,0,0,12,") > 0, "drawn with the new values"

bar.Click "FKey(10)"
Workbench.Expect bar.Value("Combo1"), 4, "recalled by its box"
bar.Choose "Combo1", 0
bar.Keys "{F10}"
Workbench.Expect bar.Value("Combo1"), 4, "recalled by its key"
Workbench.OnWindow "IppatsuList", "ReleaseKey"
bar.Keys "{HOME}"
Workbench.Expect bar.Value("Combo1"), 4, "Home stays away from the list"

bar.Drag "kabegami", 40, -20, 5, 80
Workbench.Expect StoredOption("BASE", "ToolX"), "6600"
DragEveryWay bar, "kabegami", 5, 80, "ToolX", "ToolY"
DragEveryWay bar, "Label1", 10, 5, "ToolX", "ToolY"

bar.RightClick "Text1"
Workbench.Expect Workbench.HasWindow("ToolBarForm1"), False
DragEveryWay Workbench.Window("ToolBarForm_mini"), "Image1", 23, 23, "ToolMiniX", "ToolMiniY"
Workbench.Window("ToolBarForm_mini").DoubleClick "Image1"
Workbench.Expect Workbench.HasWindow("ToolBarForm_mini"), False
Workbench.Expect Workbench.HasWindow("ToolBarForm1"), True
