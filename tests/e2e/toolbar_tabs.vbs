' The tab-style toolbar: its tabs, its padlock, typing, and the way to the mini toolbar.
Option Explicit
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/dragging.vbs"
Dim bar

SetOption "BASE", "TBS", 1
SetOption "BASE", "ToolY", 6000
StartWithOwnOptions
Set bar = Workbench.Window("ToolBarForm")

bar.Hover "SSTab1", 190, 10
bar.Fill "Text4", "2.55"
bar.Keys "{BS}{TAB}"
Workbench.Expect bar.Focus, "Combo2"
Workbench.Expect CreateObject("Tarvelo.RGLINE").LineWeightGet(), 2.5

bar.Click "TOOLBLK(1)"
bar.Hover "SSTab1", 60, 10
Workbench.Expect bar.Value("SSTab1"), 1, "locked against pointing"
bar.Choose "SSTab1", "基本メニュー"
bar.Click "Check2"
Workbench.Expect bar.Value("SSTab1"), 4, "the forms of right-click drawing"
bar.DoubleClick "SSTab1", 560, 10
Workbench.Assert bar.Has("TOOLBLK(1)"), "a double click unlocks"

bar.Drag "SSTab1", 30, 0, 560, 40
Workbench.Expect bar.Left, 30
bar.Drag "SSTab1", 170, 0, 560, 40
DragEveryWay bar, "SSTab1", 560, 40, "ToolX", "ToolY"
DragEveryWay bar, "", 2, 2, "ToolX", "ToolY"
DragEveryWay bar, "Label1", 10, 5, "ToolX", "ToolY"
DragEveryWay bar, "TOOLBLK(1)", 5, 5, "ToolX", "ToolY"

bar.RightClick "SSTab1", 560, 10
Workbench.Expect Workbench.HasWindow("ToolBarForm"), False
Workbench.Expect Application.ActiveSheet.Shapes.Count, 0, "the click did not reach the sheet"
Workbench.Window("ToolBarForm_mini").RightClick "Image1"
Workbench.Expect Workbench.HasWindow("ToolBarForm"), True
