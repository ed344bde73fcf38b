' A picture of the tab-style toolbar, and one of its tip, for the folder that TARVELO_PICTURES names.
Option Explicit
Workbench.Include "../common/drawing.vbs"

Dim folder, bar

folder = CreateObject("WScript.Shell").Environment("PROCESS")("TARVELO_PICTURES")
If folder = "" Then Workbench.Fail "TARVELO_PICTURES names no folder"

SetOption "BASE", "TBS", 1
StartWithOwnOptions
Set bar = Workbench.Window("ToolBarForm")
bar.Screenshot folder & "/ToolBarForm.png"
bar.Hover "SSTab1", 190, 10
Workbench.Wait 1200
Workbench.Screenshot folder & "/ToolBarForm-tip.png"
